// The web calculator in a real browser: Debian's chromium, headless, driven
// by puppeteer-core over the built site. The page's figures are set beside
// the command line's (the built ridgecal) for the same guide, to the printed
// digit. Speed is measured in the browser and printed, not asserted.
//
//   node web/tests/browser.mjs --site build/web --exe build/release/ridgecal --out build/web-test
import { execFileSync, spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, mkdirSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve, normalize } from 'node:path';
import { parseArgs } from 'node:util';
import puppeteer from 'puppeteer-core';

const { values: args } = parseArgs({ options: { site: { type: 'string' }, exe: { type: 'string' },
  out: { type: 'string' }, browser: { type: 'string', default: '/usr/bin/chromium' } } });
const site = resolve(args.site);
const out = resolve(args.out ?? join(site, '..', 'web-test'));
mkdirSync(out, { recursive: true });

// The command line's output for the same guide.
function cli(...argv) {
  return execFileSync(args.exe, argv, { encoding: 'utf8' });
}
function cliRefusal(...argv) {
  const run = spawnSync(args.exe, argv, { encoding: 'utf8' });
  if (run.status !== 2) throw new Error(`ridgecal ${argv.join(' ')}: exit ${run.status}, expected a refusal`);
  return run.stderr.trim();
}

// The site over HTTP, as a static host serves it.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png' };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = join(site, path === '/' ? 'index.html' : path);
  if (!file.startsWith(site) || !existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = mkdtempSync(join(tmpdir(), 'ridgecal-chromium-'));
const browser = await puppeteer.launch({
  executablePath: args.browser,
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
});

let passed = 0;
let failed = 0;
const figures = {};
async function test(name, body) {
  try {
    await body();
    passed += 1;
    console.log(`ok   ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAIL ${name}\n     ${String(error.stack ?? error).split('\n').join('\n     ')}`);
  }
}
function equal(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected)) {
    throw new Error(`${what}: page ${JSON.stringify(actual)}, command line ${JSON.stringify(expected)}`);
  }
}

async function open(query) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.errors = errors;
  await page.goto(`${origin}/index.html${query}`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return page;
}
const text = (page, id) => page.$eval(`#${id}`, (node) => node.textContent);
async function type(page, id, value) {
  await page.$eval(`#${id}`, (node) => { node.value = ''; });
  await page.type(`#${id}`, value);
}
// Non-blank pixels of a canvas: something was drawn.
const inked = (page, selector) => page.$eval(selector, (canvas) => {
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let count = 0;
  for (let k = 3; k < data.length; k += 4) if (data[k] > 0 && (data[k - 1] < 250 || data[k - 2] < 250)) count += 1;
  return count;
});
const results = ['te10', 'te20', 'ratio', 'te10-status', 'te20-status', 'band', 'zpi', 'zvi', 'zpv',
  'guideWavelength', 'peakPower', 'loss'];
const resultsOf = async (page) => Object.fromEntries(await Promise.all(results.map(async (id) => [id, await text(page, id)])));

// The same guide on the page and on the command line: the cutoffs, the row
// at the page's frequency, and the sweep's CSV byte for byte.
const parityCases = [
  { query: '?size=WRD-750&frequency=10&material=copper&finish=polished', options: ['--size', 'WRD-750'],
    wall: ['--material', 'copper', '--finish', 'polished'], frequency: '10', sweep: ['7.5', '18', '0.5'] },
  { query: '?size=WRD-750&unit=mm&ridges=single&ridgeGap=3.2&frequency=12.5',
    options: ['--size', 'WRD-750', '--unit', 'mm', '--ridges', 'single', '--gap', '3.2'], wall: [],
    frequency: '12.5', sweep: ['4', '20', '0.25'] },
];

let mainPage = null;
for (const c of parityCases) {
  await test(`page equals the command line: ${c.options.join(' ')}`, async () => {
    const page = await open(c.query);
    mainPage ??= page;
    const cutoff = JSON.parse(cli('cutoff', ...c.options, '--format', 'json')).rows[0];
    const row = JSON.parse(cli('sweep', ...c.options, ...c.wall, '--from', c.frequency, '--to', c.frequency,
      '--step', '1', '--format', 'json')).rows[0];
    const shown = await resultsOf(page);
    const s = (x) => (x === null ? '–' : String(x));
    equal(shown.te10, s(cutoff.te10_cutoff), 'TE10 cutoff');
    equal(shown.te20, s(cutoff.te20_cutoff), 'TE20 cutoff');
    equal(shown.ratio, s(cutoff.bandwidth_ratio), 'fc20/fc10');
    equal(shown['te10-status'], cutoff.te10_status, 'TE10 search');
    equal(shown['te20-status'], cutoff.te20_status, 'TE20 search');
    equal(shown.band, row.status, 'status');
    for (const [id, key] of [['zpi', 'z_pi'], ['zvi', 'z_vi'], ['zpv', 'z_pv'], ['guideWavelength', 'guide_wavelength'],
      ['peakPower', 'peak_power'], ['loss', 'loss']]) {
      equal(shown[id], s(row[key]), key);
    }
    const [from, to, step] = c.sweep;
    await type(page, 'sweepFrom', from);
    await type(page, 'sweepTo', to);
    await type(page, 'sweepStep', step);
    const csv = await page.evaluate(() => window.ridgecalPage.csv());
    const expected = cli('sweep', ...c.options, ...c.wall, '--from', from, '--to', to, '--step', step, '--format', 'csv');
    equal(csv, expected, 'sweep CSV');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
    if (page !== mainPage) await page.close();
  });
}

await test('bad input: the refusal beside its field, and no number', async () => {
  const page = await open('?size=WRD-750');
  const cases = [
    { id: 'ridgeGap', typed: '0.5', cli: ['cutoff', '--size', 'WRD-750', '--gap', '0.5'], option: '--gap 0.5: ' },
    { id: 'ridgeWidth', typed: '-0.1', cli: ['cutoff', '--size', 'WRD-750', '--ridge-width=-0.1'], option: '--ridge-width -0.1: ' },
    { id: 'frequency', typed: '-3', cli: ['sweep', '--size', 'WRD-750', '--from=-3', '--to', '4', '--step', '1'], option: '--from -3: ' },
  ];
  for (const c of cases) {
    await type(page, c.id, c.typed);
    const refusal = cliRefusal(...c.cli);
    const reason = refusal.slice(refusal.indexOf(c.option) + c.option.length);
    equal(await text(page, `${c.id}-message`), reason, `${c.id} message`);
    const shown = await resultsOf(page);
    for (const id of ['te10', 'zpv']) equal(shown[id], '', `${id} with bad ${c.id}`);
    const body = await page.$eval('body', (node) => node.innerText);
    if (/NaN|undefined/.test(body)) throw new Error(`the page shows NaN or undefined with ${c.id} ${c.typed}`);
    await type(page, c.id, '');
  }
  await type(page, 'width', '');
  await page.select('#size', '');
  const empty = await text(page, 'width-message');
  if (!empty) throw new Error('no message for an empty width without a size');
  await page.close();
});

await test('sweep plot and design chart draw; a click on the chart picks the cross-section', async () => {
  const page = mainPage;
  await page.waitForSelector('#chart[data-drawn="true"]', { timeout: 30000 });
  const plotInk = await inked(page, '#sweep-plot canvas');
  const chartInk = await inked(page, '#chart');
  if (plotInk < 500) throw new Error(`sweep plot nearly blank (${plotInk} pixels)`);
  if (chartInk < 5000) throw new Error(`design chart nearly blank (${chartInk} pixels)`);
  const before = await resultsOf(page);
  const box = await page.$eval('#chart', (c) => { c.scrollIntoView(); const r = c.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
  await page.mouse.click(box.x + box.w * 0.3, box.y + box.h * 0.3);
  const gap = await page.$eval('#ridgeGap', (node) => node.value);
  const width = await page.$eval('#ridgeWidth', (node) => node.value);
  if (!gap || !width) throw new Error('the click set no gap or ridge width');
  const after = await resultsOf(page);
  if (after.zpv === before.zpv) throw new Error('the click left Z(P,V) unchanged');
  const cutoff = JSON.parse(cli('cutoff', '--size', 'WRD-750', '--gap', gap, '--ridge-width', width, '--format', 'json')).rows[0];
  equal(after.te10, String(cutoff.te10_cutoff), 'TE10 cutoff of the picked guide');
});

await test('a link with the state reproduces the design', async () => {
  const url = mainPage.url();
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  equal(await resultsOf(page), await resultsOf(mainPage), 'results from the link');
  for (const id of ['ridgeGap', 'ridgeWidth', 'frequency', 'sweepFrom', 'material']) {
    equal(await page.$eval(`#${id}`, (n) => n.value), await mainPage.$eval(`#${id}`, (n) => n.value), id);
  }
  await page.close();
});

await test('ridge-gap synthesis finds a gap that gives the target', async () => {
  const page = await open('?size=WRD-750');
  await page.select('#synthKind', 'vi');
  await type(page, 'impedance', '60');
  await page.click('#synth');
  const shown = await text(page, 'synth-result');
  const expected = JSON.parse(cli('synth', '--size', 'WRD-750', '--kind', 'vi', '--impedance', '60', '--format', 'json')).rows[0];
  if (!shown.includes(`Ridge gap ${expected.gap} in`)) throw new Error(`page "${shown}", command line gap ${expected.gap}`);
  await page.close();
});

await test('the full-wave check of WRD-750 finishes and shows its table', async () => {
  const page = await open('?size=WRD-750');
  await page.click('#check');
  await page.waitForSelector('body[data-check-done="true"]', { timeout: 60000 });
  const rows = await page.$$eval('#check-result table.check tbody tr', (trs) => trs.length);
  if (rows < 5) throw new Error(`check table has ${rows} rows`);
  const first = await page.$eval('#check-result table.check tbody tr', (tr) => tr.textContent);
  if (!first.includes('TE10')) throw new Error(`first row: ${first}`);
  await page.waitForSelector('body[data-field-done="true"]', { timeout: 60000 });
  if ((await inked(page, '#field')) < 500) throw new Error('the TE10 field picture is blank');
  figures.check = await page.evaluate(() => window.ridgecalTimings.check[0]);
  await page.close();
});

// Speed, in the browser: printed for the record.
await test('speed figures measured', async () => {
  const page = await open('?size=WRD-750&frequency=10');
  figures.firstResults = await page.evaluate(() => window.ridgecalTimings.firstResults);
  figures.moduleReady = await page.evaluate(() => window.ridgecalTimings.moduleReady);
  for (const f of ['10.5', '11', '11.5', '12']) await type(page, 'frequency', f);
  const edits = await page.evaluate(() => window.ridgecalTimings.edits);
  figures.edit = edits.reduce((a, b) => a + b, 0) / edits.length;
  await page.select('#chartPoints', '200');
  await page.waitForSelector('body[data-chart-points="200"]', { timeout: 60000 });
  figures.chart = await page.evaluate(() => window.ridgecalTimings.chart.find((c) => c.points === 200));
  await page.setViewport({ width: 1200, height: 900 });
  await page.click('#check');
  await page.waitForSelector('body[data-field-done="true"]', { timeout: 60000 });
  await page.screenshot({ path: join(out, 'web-calculator.png'), fullPage: true });
  await page.setViewport({ width: 390, height: 844, isMobile: true });
  await page.screenshot({ path: join(out, 'web-calculator-phone.png'), fullPage: true });
  await page.close();
});

console.log('in-browser figures (ms):');
console.log(`  first results after load      ${figures.firstResults?.toFixed(0)}  (target 1000; the module ready at ${figures.moduleReady?.toFixed(0)})`);
console.log(`  edit to results and plot      ${figures.edit?.toFixed(1)}  (target 50)`);
console.log(`  design chart 200 x 200        ${figures.chart?.total.toFixed(0)}  (computed in ${figures.chart?.compute.toFixed(0)}; target 500)`);
console.log(`  full-wave check of WRD-750    ${figures.check?.total.toFixed(0)}  (solver ${figures.check?.solve.toFixed(0)}; target 2000; then the TE10 field ${figures.check?.field?.toFixed(0)})`);
console.log(`screenshots: ${join(out, 'web-calculator.png')}, ${join(out, 'web-calculator-phone.png')}`);
writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 2));

await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);

// The web calculator in a real browser: Debian's chromium, headless, driven
// by puppeteer-core over the built site. The page's figures are set beside
// the command line's (the built ridgecal) for the same guide and model: its
// table's digits, its words, and its sweep CSV byte for byte; the band
// design panel's table beside `ridgecal design`'s. Only checks
// count; speed and size are measured and printed, never asserted.
//
//   node web/tests/browser.mjs --site build/web --exe build/release/ridgecal --out build/web-test
import { execFileSync, spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, mkdirSync, writeFileSync, existsSync, statSync } from 'node:fs';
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
  return execFileSync(args.exe, argv, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}
function cliWarnings(...argv) {
  const run = spawnSync(args.exe, argv, { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`ridgecal ${argv.join(' ')}: exit ${run.status}`);
  const prefix = `ridgecal ${argv[0]}: warning: `;
  return run.stderr.split('\n').filter((line) => line.startsWith(prefix)).map((line) => line.slice(prefix.length));
}
function cliRefusal(...argv) {
  const run = spawnSync(args.exe, argv, { encoding: 'utf8' });
  if (run.status !== 2) throw new Error(`ridgecal ${argv.join(' ')}: exit ${run.status}, expected a refusal`);
  return run.stderr.trim();
}
// The command line's table as rows of { heading: text }. Cells are set apart
// by two spaces or more (the words inside one by a single space); each
// belongs to the column whose heading it lies under, numbers right-aligned
// to their heading and words left-aligned to it. A column with nothing under
// it in a row is missing from that row.
function spans(line) {
  return [...line.matchAll(/\S+(?: \S+)*/g)].map((m) => ({ text: m[0], start: m.index, end: m.index + m[0].length }));
}
function tableOf(output) {
  const lines = output.split('\n');
  const rule = lines.findIndex((line) => /^-{10,}$/.test(line));
  // The heading's first line; a line of units in parentheses may follow it.
  const heading = lines.slice(0, rule).reverse().find((line) => line.trim() && !line.trim().startsWith('('));
  const columns = spans(heading);
  const overlap = (a, b) => Math.min(a.end, b.end) - Math.max(a.start, b.start);
  const rows = lines.slice(rule + 1).filter((line) => line.trim()).map((line) => {
    const row = {};
    for (const cell of spans(line)) {
      const best = columns.reduce((a, b) => (overlap(cell, b) > overlap(cell, a) ? b : a));
      row[best.text] = cell.text;
    }
    return row;
  });
  return { headings: columns.map((c) => c.text), rows };
}
function cliTable(...argv) {
  return tableOf(cli(...argv)).rows;
}
// `ridgecal design`, whose exit status is 4 when the band cannot be had.
function cliDesign(...argv) {
  const run = spawnSync(args.exe, ['design', ...argv], { encoding: 'utf8' });
  if (run.status !== 0 && run.status !== 4) throw new Error(`ridgecal design ${argv.join(' ')}: exit ${run.status}\n${run.stderr}`);
  return run;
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

const desktop = { width: 1200, height: 900 };
const phone = { width: 390, height: 844, isMobile: true };
async function open(query, viewport = desktop) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.errors = errors;
  await page.goto(`${origin}/index.html${query}`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  await page.waitForSelector('body[data-solving="false"]', { timeout: 60000 });
  return page;
}
function noErrors(page) {
  if (page.errors.length) throw new Error(page.errors.join('\n'));
}
const text = (page, id) => page.$eval(`#${id}`, (node) => node.textContent);
async function type(page, id, value) {
  await page.$eval(`#${id}`, (node) => { node.value = ''; });
  await page.type(`#${id}`, value);
  await page.waitForSelector('body[data-solving="false"]', { timeout: 60000 });
}
async function chooseModel(page, word) {
  await page.click(`#model-choice input[value="${word}"]`);
  await page.waitForSelector(`body[data-model="${word}"][data-solving="false"]`, { timeout: 60000 });
}
// Non-blank pixels of a canvas: something was drawn.
const inked = (page, selector) => page.$eval(selector, (canvas) => {
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let count = 0;
  for (let k = 3; k < data.length; k += 4) if (data[k] > 0 && (data[k - 1] < 250 || data[k - 2] < 250)) count += 1;
  return count;
});
const shownIds = ['te10', 'second', 'second-mode', 'ratio', 'te10-status', 'second-status', 'te10-beside',
  'second-beside', 'second-mode-beside', 'ratio-beside', 'validity', 'source', 'status', 'status-beside', 'z_pi',
  'z_vi', 'z_pv', 'guide_wavelength', 'peak_power', 'loss'];
const resultsOf = async (page) => Object.fromEntries(await Promise.all(shownIds.map(async (id) => [id, await text(page, id)])));

// The page's results beside the command line's cutoff table and its sweep
// table's row at the page's frequency, by the model: by the closed form
// the full wave's figures beside, by the full wave the second mode's.
const cutoffColumns = {
  'closed-form': { te10: 'TE10 cutoff', second: 'TE20 cutoff', ratio: 'fc20/fc10', 'te10-status': 'TE10 search',
    'second-status': 'TE20 search', 'te10-beside': 'FW TE10', 'second-beside': 'FW second',
    'second-mode-beside': 'second mode', 'ratio-beside': 'FW ratio', source: 'full wave from' },
  'full-wave': { te10: 'TE10 cutoff', second: '2nd cutoff', 'second-mode': 'second mode', ratio: 'fc2/fc10',
    'te10-status': 'TE10 search', 'second-status': 'second-mode search', source: 'full wave from' },
};
const sweepColumns = { z_pi: 'Z(P,I)', z_vi: 'Z(V,I)', z_pv: 'Z(P,V)', guide_wavelength: 'guide wl', loss: 'loss',
  peak_power: 'peak power', status: 'status' };
// No value: the page's dash, the command line's hyphen, or no text at all.
const dash = (t) => (t === undefined || t === '' || t === '–' ? '-' : t);

async function samePage(page, c, model) {
  const options = [...c.options, '--model', model];
  const cutoff = cliTable('cutoff', ...options)[0];
  const row = cliTable('sweep', ...options, ...c.wall, '--from', c.frequency, '--to', c.frequency, '--step', '1')[0];
  const shown = await resultsOf(page);
  for (const [id, heading] of Object.entries(cutoffColumns[model])) equal(dash(shown[id]), dash(cutoff[heading]), `${model} ${heading}`);
  for (const [id, heading] of Object.entries(sweepColumns)) equal(dash(shown[id]), dash(row[heading]), `${model} ${heading} at ${c.frequency} GHz`);
  if (model === 'closed-form') equal(shown['status-beside'], row['full wave'], 'the full wave\'s word beside the status');
  else equal(shown['status-beside'], '', 'no word beside the full wave\'s status');
  const [from, to, step] = c.sweep;
  await type(page, 'sweepFrom', from);
  await type(page, 'sweepTo', to);
  await type(page, 'sweepStep', step);
  const csv = await page.evaluate(() => window.ridgecalPage.csv());
  const expected = cli('sweep', ...options, ...c.wall, '--from', from, '--to', to, '--step', step, '--format', 'csv');
  equal(csv, expected, `${model} sweep CSV`);
  for (const id of ['sweepFrom', 'sweepTo', 'sweepStep']) await type(page, id, '');
}

// The same guide on the page and on the command line, by both models.
const singleRidge = { query: '?size=WRD-750&ridges=single&ridgeWidth=0.173&ridgeGap=0.034&frequency=18',
  options: ['--size', 'WRD-750', '--ridges', 'single', '--ridge-width', '0.173', '--gap', '0.034'], wall: [],
  frequency: '18', sweep: ['3', '24', '0.5'] };
const parityCases = [
  { query: '?size=WRD-750&frequency=10&material=copper&finish=polished', options: ['--size', 'WRD-750'],
    wall: ['--material', 'copper', '--finish', 'polished'], frequency: '10', sweep: ['7.5', '18', '0.5'] },
  { query: '?size=WRD-750&unit=mm&ridges=single&ridgeGap=3.2&frequency=12.5',
    options: ['--size', 'WRD-750', '--unit', 'mm', '--ridges', 'single', '--gap', '3.2'], wall: [],
    frequency: '12.5', sweep: ['4', '20', '0.25'] },
  singleRidge,
];

let mainPage = null;
for (const c of parityCases) {
  await test(`page equals the command line by both models: ${c.options.join(' ')}`, async () => {
    const page = await open(c.query);
    await samePage(page, c, 'closed-form');
    await chooseModel(page, 'full-wave');
    await samePage(page, c, 'full-wave');
    await chooseModel(page, 'closed-form');
    noErrors(page);
    if (mainPage) await page.close();
    else mainPage = page;
  });
}

await test('the model switch: the single ridge at 18 GHz is multimode above the full wave\'s second mode', async () => {
  const page = await open(singleRidge.query);
  const second = cliTable('cutoff', ...singleRidge.options, '--model', 'full-wave')[0]['second mode'];
  const multimode = `multimode (above ${second})`;
  equal(await text(page, 'status'), 'single-mode', 'closed form at 18 GHz');
  equal(await text(page, 'status-beside'), multimode, 'the full wave\'s word beside the closed form');
  await chooseModel(page, 'full-wave');
  equal(await text(page, 'status'), multimode, 'full wave at 18 GHz');
  if (!page.url().includes('model=full-wave')) throw new Error(`the address holds no model: ${page.url()}`);
  // A link reproduces the model with the design.
  const again = await open(new URL(page.url()).search);
  equal(await resultsOf(again), await resultsOf(page), 'results from the link');
  await again.close();
  noErrors(page);
  await page.close();
});

await test('the headline band under the full wave: its end, its mode, its ratio, and the plot shaded to it', async () => {
  const page = await open(`${singleRidge.query}&model=full-wave`);
  const json = JSON.parse(cli('cutoff', ...singleRidge.options, '--model', 'full-wave', '--format', 'json')).rows[0];
  const table = cliTable('cutoff', ...singleRidge.options, '--model', 'full-wave')[0];
  equal(await text(page, 'second'), table['2nd cutoff'], 'the band\'s end');
  equal(await text(page, 'second-mode'), json.second_mode, 'the mode that ends the band');
  equal(await text(page, 'ratio'), table['fc2/fc10'], 'the band\'s ratio');
  const shaded = await page.$eval('#sweep-plot', (node) => Number(node.dataset.bandEnd));
  // The plot holds the model's float; JSON its shortest text.
  equal(shaded, Math.fround(json.second_cutoff), 'the sweep plot\'s band end (GHz)');
  if ((await inked(page, '#sweep-plot canvas')) < 500) throw new Error('the sweep plot is nearly blank');
  noErrors(page);
  await page.close();
});

await test('the closed form\'s warnings show without the check, as the command line words them', async () => {
  const page = await open(singleRidge.query);
  const expected = cliWarnings('cutoff', ...singleRidge.options);
  if (!expected.length) throw new Error('the command line gives no warning for the single ridge');
  const shown = await page.$$eval('#warning-list li', (items) => items.map((li) => li.textContent));
  equal(shown, expected, 'warnings');
  if (await page.$eval('#warnings', (node) => node.hidden || node.offsetHeight === 0)) throw new Error('the warnings are hidden');
  await page.select('#size', 'WRD-750');
  await type(page, 'ridgeGap', '');
  await type(page, 'ridgeWidth', '');
  await page.click('input[name="ridges"][value="double"]');
  await page.waitForSelector('body[data-solving="false"]');
  equal(await page.$$eval('#warning-list li', (items) => items.length), cliWarnings('cutoff', '--size', 'WRD-750').length,
    'WRD-750\'s warnings');
  await page.close();
});

await test('a guide outside the atlas under the full wave: solved in the worker, as the command line solves it', async () => {
  const options = ['--size', 'WRD-750', '--ridge-width', '0.03', '--model', 'full-wave'];
  const cutoff = cliTable('cutoff', ...options)[0];
  if (cutoff['full wave from'] !== 'direct solve') throw new Error(`the guide is not outside the atlas: ${cutoff['full wave from']}`);
  const page = await open('?size=WRD-750&ridgeWidth=0.03&frequency=12&model=full-wave');
  const shown = await resultsOf(page);
  for (const [id, heading] of Object.entries(cutoffColumns['full-wave'])) equal(dash(shown[id]), dash(cutoff[heading]), heading);
  const row = cliTable('sweep', ...options, '--from', '12', '--to', '12', '--step', '1')[0];
  for (const [id, heading] of Object.entries(sweepColumns)) equal(dash(shown[id]), dash(row[heading]), `${heading} at 12 GHz`);
  noErrors(page);
  await page.close();
});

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
    for (const id of ['te10', 'z_pv']) equal(shown[id], '', `${id} with bad ${c.id}`);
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

await test('sweep plot and design chart draw, ticked on both axes, every label inside; a click picks the cross-section', async () => {
  const page = mainPage;
  await page.waitForSelector('#chart[data-drawn="true"]', { timeout: 30000 });
  const plotInk = await inked(page, '#sweep-plot canvas');
  const chartInk = await inked(page, '#chart');
  if (plotInk < 500) throw new Error(`sweep plot nearly blank (${plotInk} pixels)`);
  if (chartInk < 5000) throw new Error(`design chart nearly blank (${chartInk} pixels)`);
  const layout = await page.$eval('#chart', (c) => JSON.parse(c.dataset.layout));
  if (layout.xTicks < 3 || layout.yTicks < 3) throw new Error(`axis ticks: ${layout.xTicks} across, ${layout.yTicks} up`);
  for (const l of layout.labels) {
    const b = layout.box;
    if (l.left < b.x || l.right > b.x + b.w || l.top < b.y || l.bottom > b.y + b.h) {
      throw new Error(`contour label "${l.text}" leaves the plot: ${JSON.stringify(l)} in ${JSON.stringify(b)}`);
    }
  }
  const before = await resultsOf(page);
  const box = await page.$eval('#chart', (c) => { c.scrollIntoView(); const r = c.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
  await page.mouse.click(box.x + box.w * 0.3, box.y + box.h * 0.3);
  const gap = await page.$eval('#ridgeGap', (node) => node.value);
  const width = await page.$eval('#ridgeWidth', (node) => node.value);
  if (!gap || !width) throw new Error('the click set no gap or ridge width');
  const after = await resultsOf(page);
  if (after.z_pv === before.z_pv) throw new Error('the click left Z(P,V) unchanged');
  const cutoff = cliTable('cutoff', '--size', 'WRD-750', '--gap', gap, '--ridge-width', width)[0];
  equal(after.te10, cutoff['TE10 cutoff'], 'TE10 cutoff of the picked guide');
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

await test('ridge-gap synthesis: the gap to the table\'s digits, at infinite frequency when "At" is empty, by either model', async () => {
  const page = await open('?size=WRD-750');
  await page.select('#synthKind', 'vi');
  await type(page, 'impedance', '60');
  for (const model of ['closed-form', 'full-wave']) {
    await chooseModel(page, model);
    await page.click('#synth');
    await page.waitForSelector('body[data-synth-done="true"]', { timeout: 60000 });
    const shown = await text(page, 'synth-result');
    const expected = cliTable('synth', '--size', 'WRD-750', '--kind', 'vi', '--impedance', '60', '--model', model)[0];
    const gap = expected['gap d'];
    if (!shown.includes(`Ridge gap ${gap} in`)) throw new Error(`${model}: page "${shown}", command line gap ${gap}`);
    if (!shown.includes('at infinite frequency')) throw new Error(`${model}: "${shown}" does not say where`);
    // The gap as shown is the one used: the design then holds it.
    await page.click('#synth-result button');
    await page.waitForSelector('body[data-solving="false"]');
    equal(await page.$eval('#ridgeGap', (node) => node.value), gap, `${model}: the gap used`);
    await type(page, 'ridgeGap', '');
  }
  noErrors(page);
  await page.close();
});

// The band design panel beside the command line's `design`: the same request
// typed into the panel (through the address) and given as options. The
// panel searches in the worker; its table holds the command line's columns
// and digits, its notes the command line's sentences, and its picture's
// fronts agree with the nearest designs.
const bandCases = [
  { name: '3.5-18 GHz at 50 ohm Z(P,V) at 10 GHz, double ridge', found: true, shot: 'band-design',
    query: '?size=WRD-750&bandFrom=3.5&bandTo=18&bandImpedance=50&bandAt=10&bandRidges=double',
    options: ['--from', '3.5', '--to', '18', '--impedance', '50', '--at', '10', '--ridges', 'double'] },
  { name: '2-18 GHz at 50 ohm, which cannot be had', found: false, shot: 'band-nearest',
    query: '?size=WRD-750&bandFrom=2&bandTo=18&bandImpedance=50',
    options: ['--from', '2', '--to', '18', '--impedance', '50'] },
  { name: 'millimetres, least loss with polished copper, Z(V,I) at 12 GHz, an envelope and a margin', found: true,
    query: '?size=WRD-750&unit=mm&material=copper&finish=polished&bandFrom=6&bandTo=18&bandImpedance=50&bandKind=vi' +
      '&bandAt=12&bandMarginLow=1.1&bandMaxHeight=6&bandMinGap=0.3&bandObjective=loss&bandCount=3',
    options: ['--unit', 'mm', '--material', 'copper', '--finish', 'polished', '--from', '6', '--to', '18', '--impedance',
      '50', '--kind', 'vi', '--at', '12', '--margin-low', '1.1', '--max-height', '6', '--min-gap', '0.3', '--minimize',
      'loss', '--count', '3'] },
];

async function searchBand(page) {
  await page.click('#band-search');
  await page.waitForSelector('body[data-band-done="true"]', { timeout: 60000 });
}
// The panel's table: its headings as the command line's table writes them ("oo" for "∞"), and its rows.
const bandTable = (page) => page.$eval('#band-table-box table', (table) => {
  const headings = [...table.tHead.rows[0].cells].slice(1).map((th) => th.firstChild.textContent.replace('∞', 'oo'));
  const rows = [...table.tBodies[0].rows].map((tr) => [...tr.cells].slice(1).map((td) => td.textContent));
  return { headings, rows };
});
const bandNotes = (page) => page.$$eval('#band-notes li', (items) => items.map((li) => li.textContent));

async function samePanel(page, c) {
  const run = cliDesign(...c.options);
  const expected = tableOf(run.stdout);
  const shown = await bandTable(page);
  equal(shown.headings, expected.headings, `${c.name}: columns`);
  equal(shown.rows.length, expected.rows.length, `${c.name}: rows`);
  shown.rows.forEach((cells, i) => {
    shown.headings.forEach((heading, k) => equal(dash(cells[k]), dash(expected.rows[i][heading]), `${c.name}: row ${i + 1} ${heading}`));
  });
  const prefix = 'ridgecal design: ';
  const notes = run.stderr.split('\n').filter((line) => line.startsWith(prefix)).map((line) => line.slice(prefix.length));
  equal(await bandNotes(page), notes, `${c.name}: notes`);
  const status = /^result: status (.*), dropped/m.exec(run.stdout)[1];
  equal(status === 'found', c.found, `${c.name}: the command line's status`);
  if (!c.found) equal(await text(page, 'band-notes').then((t) => t.split('.')[0]), `Status: ${status}`, `${c.name}: the status`);
  const done = await text(page, 'band-status-text');
  if (!/^Done in \d+\.\d\d s\./.test(done)) throw new Error(`${c.name}: the status after the search: "${done}"`);
  return JSON.parse(cliDesign(...c.options, '--format', 'json').stdout).rows;
}

// The picture's fronts at the target impedance: a ratio per ridge type.
async function frontsAtTarget(page) {
  await page.waitForSelector('body[data-front-done="true"]', { timeout: 60000 });
  const { target, fronts } = await page.evaluate(() => window.ridgecalPage.fronts());
  const at = Object.fromEntries(Object.entries(fronts).map(([ridges, f]) => [ridges, f.ratio[f.impedance.indexOf(target.impedance)]]));
  return { target, at };
}

for (const c of bandCases) {
  await test(`the band design panel equals the command line's design: ${c.name}`, async () => {
    const page = await open(c.query);
    await searchBand(page);
    const rows = await samePanel(page, c);
    const { target, at } = await frontsAtTarget(page);
    equal(Object.keys(at).sort(), ['double', 'single'], `${c.name}: the picture's fronts`);
    if (c.found) {
      // Designs hold the band: the requested point lies under the front of a ridge type searched.
      const ridges = c.options.includes('double') ? ['double'] : ['double', 'single'];
      if (!ridges.some((r) => at[r] >= target.ratio)) throw new Error(`${c.name}: the band ${target.ratio} lies above the fronts ${JSON.stringify(at)}`);
    } else {
      // The widest band at the impedance is the front's at it: the nearest design's F2/F1.
      if (Math.max(at.double, at.single) >= target.ratio) throw new Error(`the band ${target.ratio} lies under a front ${JSON.stringify(at)}`);
      const widest = rows.find((r) => r.status === 'nearest: widest band');
      const ratio = widest.band_high / widest.band_low;
      // The command line's JSON holds floats: about 1e-7 of the ratio.
      if (Math.abs(Math.max(at.double, at.single) / ratio - 1) > 1e-6) {
        throw new Error(`the front at ${target.impedance} ohm: ${JSON.stringify(at)}, the widest band's ratio ${ratio}`);
      }
    }
    figures.band ??= [];
    figures.band.push({ name: c.name, ...(await page.evaluate(() => window.ridgecalTimings.band.at(-1))) });
    if (c.shot) await page.screenshot({ path: join(out, `${c.shot}-desktop.png`), fullPage: true });
    noErrors(page);
    await page.close();
  });
}

await test('a click on a design loads its guide into the calculator, Enter on a focused row too; the results are its own', async () => {
  const c = bandCases[0];
  const page = await open(c.query);
  await searchBand(page);
  const rows = JSON.parse(cliDesign(...c.options, '--format', 'json').stdout).rows;
  const shown = await bandTable(page);
  const loaded = async (i) => {
    const row = rows[i];
    await page.waitForSelector(`body[data-loaded="${i}"][data-solving="false"]`);
    equal(await page.$eval('#size', (node) => node.value), '', `design ${i + 1}: no standard size`);
    equal(await page.$eval('input[name="ridges"]:checked', (node) => node.value), row.ridges, `design ${i + 1}: ridges`);
    equal(await page.$eval('input[name="unit"]:checked', (node) => node.value), 'in', `design ${i + 1}: unit`);
    const fields = { width: 'width', height: 'height', ridgeGap: 'gap', ridgeWidth: 'ridge_width' };
    const typed = {};
    for (const [id, key] of Object.entries(fields)) {
      typed[id] = await page.$eval(`#${id}`, (node) => node.value);
      // Every digit of the design's float, as the command line's JSON and CSV write it.
      equal(Number(typed[id]), row[key], `design ${i + 1}: ${id}`);
    }
    const url = new URL(page.url());
    for (const id of Object.keys(fields)) equal(url.searchParams.get(id), typed[id], `design ${i + 1}: ${id} in the address`);
    return ['--width', typed.width, '--height', typed.height, '--gap', typed.ridgeGap, '--ridge-width', typed.ridgeWidth,
      '--ridges', row.ridges];
  };
  // A click on the second row: the calculator's results, by the closed form, are the command line's for that guide.
  await page.$eval('#band-table-box tbody tr[data-index="1"]', (tr) => tr.scrollIntoView());
  await page.click('#band-table-box tbody tr[data-index="1"]');
  const options = await loaded(1);
  const frequency = await page.$eval('#frequency', (node) => node.value);
  const cutoff = cliTable('cutoff', ...options)[0];
  const point = cliTable('sweep', ...options, '--from', frequency, '--to', frequency, '--step', '1')[0];
  const results = await resultsOf(page);
  for (const [id, heading] of Object.entries(cutoffColumns['closed-form'])) equal(dash(results[id]), dash(cutoff[heading]), `loaded: ${heading}`);
  for (const [id, heading] of Object.entries(sweepColumns)) equal(dash(results[id]), dash(point[heading]), `loaded: ${heading} at ${frequency} GHz`);
  // By the full wave the calculator's band is the row's (the guide's own atlas lookup, the lengths to a float's digits).
  await chooseModel(page, 'full-wave');
  const fullWave = await resultsOf(page);
  const column = (heading) => shown.rows[1][shown.headings.indexOf(heading)];
  equal(fullWave['second-mode'], column('second mode'), 'loaded, by the full wave: the second mode');
  for (const [id, heading] of [['te10', 'TE10 cutoff'], ['second', '2nd cutoff']]) {
    // One in the table's last digit: the lengths typed are the float's, the row's the search's double.
    if (Math.abs(Number(fullWave[id]) - Number(column(heading))) > 1.5e-4) {
      throw new Error(`loaded, by the full wave: ${heading} ${fullWave[id]}, the row's ${column(heading)}`);
    }
  }
  await chooseModel(page, 'closed-form');
  // Enter on the first row, focused from the keyboard.
  await page.focus('#band-table-box tbody tr[data-index="0"]');
  await page.keyboard.press('Enter');
  await loaded(0);
  const marked = await page.$$eval('#band-table-box tbody tr', (trs) => trs.map((tr) => tr.classList.contains('loaded')));
  equal(marked, shown.rows.map((_, i) => i === 0), 'the loaded row marked');
  noErrors(page);
  await page.close();
});

await test('a second search with the lower edge moved: the picture\'s fronts kept, the requested band marked anew', async () => {
  const page = await open(bandCases[0].query);
  await searchBand(page);
  await frontsAtTarget(page);
  const first = await page.evaluate(() => window.ridgecalPage.fronts());
  await type(page, 'bandFrom', '4');
  await searchBand(page);
  const { target, at } = await frontsAtTarget(page);
  const second = await page.evaluate(() => window.ridgecalPage.fronts());
  equal(target.low, '4', 'the requested lower edge');
  equal(target.ratio, 18 / 4, 'the requested band ratio');
  equal(second.fronts, first.fronts, 'the fronts, which do not read the lower edge');
  // Still under the double ridge's front: the search found designs.
  if (!(at.double >= target.ratio)) throw new Error(`the band ${target.ratio} above the double ridge's front ${at.double}`);
  noErrors(page);
  await page.close();
});

await test('band design refusals: the library\'s message beside its field, and no search', async () => {
  const page = await open('?size=WRD-750&bandFrom=3&bandTo=18&bandImpedance=50');
  const band = ['--from', '3', '--to', '18', '--impedance', '50'];
  const cases = [
    { id: 'bandTo', typed: '2', cli: ['--from', '3', '--to', '2', '--impedance', '50'], option: '--to 2: ' },
    { id: 'bandAt', typed: '0', cli: [...band, '--at', '0'], option: '--at 0: ' },
    { id: 'bandMarginLow', typed: '3', cli: [...band, '--margin-low', '3'], option: '--margin-low 3: ' },
    { id: 'bandMinGap', typed: '-1', cli: [...band, '--min-gap', '-1'], option: '--min-gap -1: ' },
    { id: 'bandCount', typed: '51', cli: [...band, '--count', '51'], option: '--count 51: ' },
    // Numbers in the page's unit, as the command line's.
    { id: 'bandWidth', typed: '0.5', also: ['bandMaxWidth', '0.4'], cli: [...band, '--width', '0.5', '--max-width', '0.4'],
      option: '--width 0.5: ' },
  ];
  // A field set as typing leaves it, an input event after (typing nothing sends none).
  const put = async (id, typed) => {
    await page.$eval(`#${id}`, (node, t) => {
      node.value = t;
      node.dispatchEvent(new Event('input', { bubbles: true }));
    }, typed);
  };
  for (const c of cases) {
    const before = await page.$eval(`#${c.id}`, (node) => node.value);
    if (c.also) await type(page, c.also[0], c.also[1]);
    await type(page, c.id, c.typed);
    const refusal = cliRefusal('design', ...c.cli);
    const reason = refusal.slice(refusal.indexOf(c.option) + c.option.length);
    const shown = await text(page, `${c.id}-message`);
    // The count's range is the library's; the command line says a whole number besides.
    if (c.id === 'bandCount' ? !reason.endsWith(shown.replace('must be ', '')) : shown !== reason) {
      throw new Error(`${c.id} ${c.typed}: page "${shown}", command line "${reason}"`);
    }
    equal(await page.$eval(`#${c.id}`, (node) => node.getAttribute('aria-invalid')), 'true', `${c.id} marked`);
    await page.click('#band-search');
    equal(await page.$eval('#band-table-box', (node) => node.childElementCount), 0, `no table with ${c.id} ${c.typed}`);
    equal(await text(page, 'band-status-text'), '', `no search with ${c.id} ${c.typed}`);
    await put(c.id, before);
    if (c.also) await put(c.also[0], '');
    equal(await text(page, `${c.id}-message`), '', `${c.id} ${before} again: no message`);
  }
  // A missing edge is said on a search, not while the field is still empty.
  await put('bandFrom', '');
  equal(await text(page, 'bandFrom-message'), '', 'no message while the lower edge is empty');
  await page.click('#band-search');
  if (!(await text(page, 'bandFrom-message')).startsWith('missing')) throw new Error('no message for a missing lower edge');
  noErrors(page);
  await page.close();
});

for (const c of bandCases.filter((b) => b.shot)) {
  await test(`the band design panel at phone width: nothing cut off, the table scrolling in its own box: ${c.name}`, async () => {
    const page = await open(c.query, phone);
    await searchBand(page);
    await page.waitForSelector('body[data-front-done="true"]', { timeout: 60000 });
    const overflow = await page.evaluate(() => {
      const width = document.documentElement.clientWidth;
      const out = [];
      if (document.documentElement.scrollWidth > width) out.push(`page ${document.documentElement.scrollWidth} wide`);
      const panel = document.querySelector('section[aria-labelledby="band-title"]');
      for (const node of panel.querySelectorAll('input, select, label, button, p, li, canvas, figcaption, .table-box')) {
        const r = node.getBoundingClientRect();
        if (r.width > 0 && (r.right > width + 0.5 || r.left < -0.5)) out.push(`${node.tagName} "${node.textContent.slice(0, 30)}" ${r.left.toFixed(0)}..${r.right.toFixed(0)}`);
      }
      // Each choice's words within its select (the arrow's room beside them).
      const measure = document.createElement('canvas').getContext('2d');
      for (const select of panel.querySelectorAll('select')) {
        const style = getComputedStyle(select);
        measure.font = `${style.fontSize} ${style.fontFamily}`;
        const words = measure.measureText(select.selectedOptions[0].textContent).width;
        const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 16;
        if (words > room) out.push(`select ${select.id}: "${select.selectedOptions[0].textContent}" ${words.toFixed(0)} px in ${room.toFixed(0)}`);
      }
      const box = panel.querySelector('.table-box');
      return { width, out, scrolls: box.scrollWidth > box.clientWidth };
    });
    if (overflow.out.length) throw new Error(`beyond ${overflow.width} px: ${overflow.out.slice(0, 5).join('; ')}`);
    if (!overflow.scrolls) throw new Error('the designs\' table fits a phone: expected it to scroll in its box');
    const panel = await page.$('section[aria-labelledby="band-title"]');
    await panel.screenshot({ path: join(out, `${c.shot}-phone.png`) });
    noErrors(page);
    await page.close();
  });
}

// The check's rows and the picture: the WRD-750 at desktop width, the single
// ridge at phone width. The check's loss is the page's wall's, at the page's
// frequency when one is typed, per foot beside inches and per metre beside
// millimetres, as the command line's check gives it.
const checkCases = [
  { query: '?size=WRD-750', options: ['--size', 'WRD-750'] },
  { query: '?size=WRD-750&unit=mm&frequency=12&material=copper&finish=polished',
    options: ['--size', 'WRD-750', '--unit', 'mm', '--frequency', '12', '--material', 'copper', '--finish', 'polished'] },
];
await test('the full-wave check shows the library\'s rows as the command line\'s check table, and says when it is done', async () => {
  for (const c of checkCases) {
    const page = await open(c.query);
    await page.click('#check');
    await page.waitForSelector('body[data-field-done="true"]', { timeout: 60000 });
    const rows = await page.$$eval('#check-result table.check tbody tr',
      (trs) => trs.map((tr) => [...tr.children].map((cell) => cell.textContent)));
    // The page may hold a frequency the address did not give (a size's own): the check's loss is at it.
    const frequency = await page.$eval('#frequency', (node) => node.value);
    const expected = cliTable('check', ...c.options, ...(frequency && !c.options.includes('--frequency') ? ['--frequency', frequency] : []))
      .filter((r) => r.quantity !== 'warning');
    equal(rows.length, expected.length, `${c.query} rows`);
    const headings = ['quantity', 'unit', 'closed form', 'full wave', 'atlas', 'full-wave error', 'difference', 'threshold', 'status', 'note'];
    rows.forEach((row, i) => {
      headings.forEach((heading, k) => equal(dash(row[k]), dash(expected[i][heading]), `${c.query} row ${i + 1} ${heading}`));
    });
    const status = await text(page, 'check-status');
    if (!/^Done in /.test(status)) throw new Error(`the check's status after the field is drawn: "${status}"`);
    if (c === checkCases[0]) {
      figures.check = await page.evaluate(() => window.ridgecalTimings.check[0]);
      await page.waitForSelector('#chart[data-drawn="true"]', { timeout: 30000 });
      await page.screenshot({ path: join(out, 'wrd750-desktop.png'), fullPage: true });
    }
    noErrors(page);
    await page.close();
  }
});

// The TE10 field picture: the guide's own proportions, and a colour scale.
async function fieldToScale(page, width, height) {
  const shape = await page.$eval('#field', (c) => ({ w: c.width, h: c.height, shown: c.getBoundingClientRect() }));
  const guide = width / height;
  for (const [what, w, h] of [['canvas', shape.w, shape.h], ['as shown', shape.shown.width, shape.shown.height]]) {
    // One pixel of rounding in the height.
    if (Math.abs(w / h - guide) > guide / h) throw new Error(`field picture ${what} ${w} x ${h}, the guide ${width} x ${height}`);
  }
  if ((await inked(page, '#field')) < 500) throw new Error('the TE10 field picture is blank');
  if ((await inked(page, '#field-scale')) < 200) throw new Error('the field has no colour scale');
}

await test('WRD-750 at desktop width: the TE10 field to scale with its colour scale', async () => {
  const page = await open('?size=WRD-750');
  await page.click('#check');
  await page.waitForSelector('body[data-field-done="true"]', { timeout: 60000 });
  await fieldToScale(page, 0.691, 0.321);
  await page.close();
});

await test('the single ridge at phone width: nothing cut off, the check\'s table within the screen', async () => {
  const page = await open(singleRidge.query, phone);
  await page.click('#check');
  await page.waitForSelector('body[data-field-done="true"]', { timeout: 60000 });
  await fieldToScale(page, 0.691, 0.321);
  const overflow = await page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const out = [];
    if (document.documentElement.scrollWidth > width) out.push(`page ${document.documentElement.scrollWidth} wide`);
    for (const node of document.querySelectorAll('#check-result table.check th, #check-result table.check td, table.figures td, table.figures th, canvas')) {
      const r = node.getBoundingClientRect();
      if (r.width > 0 && (r.right > width + 0.5 || r.left < -0.5)) out.push(`${node.tagName} "${node.textContent.slice(0, 30)}" ${r.left.toFixed(0)}..${r.right.toFixed(0)}`);
    }
    return { width, out };
  });
  if (overflow.out.length) throw new Error(`beyond ${overflow.width} px: ${overflow.out.slice(0, 5).join('; ')}`);
  await page.waitForSelector('#chart[data-drawn="true"]', { timeout: 30000 });
  await page.screenshot({ path: join(out, 'single-ridge-phone.png'), fullPage: true });
  noErrors(page);
  await page.close();
});

// The single ridge as a new user sees it at desktop width, for the record.
{
  const page = await open(singleRidge.query);
  await page.click('#check');
  await page.waitForSelector('body[data-field-done="true"]', { timeout: 60000 });
  await page.waitForSelector('#chart[data-drawn="true"]', { timeout: 30000 });
  await page.screenshot({ path: join(out, 'single-ridge-desktop.png'), fullPage: true });
  await page.close();
}

// Speed and size, for the record: measured, printed, not counted.
{
  const page = await open('?size=WRD-750&frequency=10');
  figures.firstResults = await page.evaluate(() => window.ridgecalTimings.firstResults);
  figures.moduleReady = await page.evaluate(() => window.ridgecalTimings.moduleReady);
  for (const f of ['10.5', '11', '11.5', '12']) await type(page, 'frequency', f);
  const edits = await page.evaluate(() => window.ridgecalTimings.edits);
  figures.edit = edits.reduce((a, b) => a + b, 0) / edits.length;
  await page.select('#chartPoints', '200');
  await page.waitForSelector('body[data-chart-points="200"]', { timeout: 60000 });
  figures.chart = await page.evaluate(() => window.ridgecalTimings.chart.find((c) => c.points === 200));
  await page.close();
  const bytes = (name) => statSync(join(site, name)).size;
  figures.module = { wasm: bytes('ridgecal.wasm'), js: bytes('ridgecal.js') };
}

const ms = (x) => (x === undefined ? '-' : x.toFixed(0));
console.log('measured in the browser (ms), and the module\'s size:');
console.log(`  first results after load      ${ms(figures.firstResults)}  (target 600; the module ready at ${ms(figures.moduleReady)})`);
console.log(`  edit to results and plot      ${figures.edit?.toFixed(1)}  (target 50)`);
console.log(`  design chart 200 x 200        ${ms(figures.chart?.total)}  (computed in ${ms(figures.chart?.compute)}; target 500)`);
console.log(`  full-wave check of WRD-750    ${ms(figures.check?.total)}  (solver ${ms(figures.check?.solve)}; target 2000; then the TE10 field ${ms(figures.check?.field)})`);
for (const b of figures.band ?? []) {
  console.log(`  band design: ${b.name}`);
  console.log(`    search to table             ${ms(b.total)}  (target 2000; in the worker ${ms(b.search)}; then the picture's two fronts ${ms(b.front)})`);
}
console.log(`  module                        ${(figures.module.wasm / 1e6).toFixed(2)} MB WebAssembly + ${(figures.module.js / 1e3).toFixed(0)} kB JavaScript  (target 6 MB)`);
console.log(`screenshots in ${out}`);
writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 2));

await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);

// The web calculator: reads the form, asks the module (the library compiled
// to WebAssembly) and shows what it says. Every figure and word on the page
// comes from the module as text, as the command line writes it.
import { readState, writeState, stateFields } from './state.js';
import { drawSweep } from './sweep-plot.js';
import { DesignChart } from './chart.js';
import { showCheck, showField } from './check-view.js';

const form = document.getElementById('design');
const $ = (id) => document.getElementById(id);
const timings = { moduleReady: null, firstResults: null, edits: [], chart: [], check: [] };
window.ridgecalTimings = timings;
// performance.now() counts from the start of the page's load.

const guideFields = ['width', 'height', 'ridgeGap', 'ridgeWidth'];
const pageFields = [...guideFields, 'frequency', 'sweepFrom', 'sweepTo', 'sweepStep', 'impedance', 'synthFrequency',
  'size', 'resistivity', 'roughness'];

function value(name) {
  const radios = document.querySelectorAll(`input[name="${name}"]`);
  if (radios.length > 1) return [...radios].find((r) => r.checked).value;
  return $(name).value.trim();
}

function setValue(name, text) {
  const radios = document.querySelectorAll(`input[name="${name}"]`);
  if (radios.length > 1) {
    for (const r of radios) r.checked = r.value === text;
  } else if ($(name)) {
    $(name).value = text;
  }
}

// The module's input: the form's texts.
function pageInput() {
  return {
    unit: value('unit'), size: value('size'), width: value('width'), height: value('height'),
    ridgeGap: value('ridgeGap'), ridgeWidth: value('ridgeWidth'), ridges: value('ridges'),
    material: value('material'), finish: value('finish'), frequency: value('frequency'),
  };
}

function currentState() {
  const state = {};
  for (const name of stateFields) state[name] = value(name);
  return state;
}

// A message beside each field the module names; none elsewhere.
function showMessages(messages) {
  for (const field of pageFields) {
    const node = $(`${field}-message`);
    if (!node) continue;
    const text = messages[field] ?? '';
    node.textContent = text;
    const input = $(field === 'resistivity' ? 'material' : field === 'roughness' ? 'finish' : field);
    if (input) input.setAttribute('aria-invalid', text ? 'true' : 'false');
  }
}

function hasMessages(messages) { return Object.keys(messages).length > 0; }

function show(id, text) { $(id).textContent = text ?? '–'; }

function clearResults() {
  for (const id of ['te10', 'te20', 'ratio', 'band', 'zpi', 'zvi', 'zpv', 'guideWavelength', 'peakPower', 'loss',
    'te10-status', 'te20-status']) {
    $(id).textContent = '';
  }
}

let module = null;
let chart = null;
let lastResult = null;
let lastSweep = null;

// The sweep's range: as typed, or 0.8·fc10 to 1.2·fc20 in a round step.
function sweepRange(result) {
  const typed = [value('sweepFrom'), value('sweepTo'), value('sweepStep')];
  if (typed.some((t) => t !== '')) return typed;
  const low = result.te10.plotted;
  const high = Number.isFinite(result.te20.plotted) ? result.te20.plotted : 2 * low;
  const from = 0.8 * low;
  const to = 1.2 * high;
  const raw = (to - from) / 150;
  const decade = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((m) => m * decade).find((s) => s >= raw);
  const digits = Math.max(0, -Math.floor(Math.log10(step)));
  return [(Math.floor(from / step) * step).toFixed(digits), (Math.ceil(to / step) * step).toFixed(digits),
    step.toFixed(digits)];
}

function placeholders(result) {
  for (const name of guideFields) $(name).placeholder = result && value('size') ? result.guide[name] ?? '' : '';
  for (const node of document.querySelectorAll('[data-unit]')) {
    node.textContent = result ? result.units[node.dataset.unit] : value('unit');
  }
}

function update() {
  const start = performance.now();
  const input = pageInput();
  const result = module.evaluate(input);
  lastResult = result;
  let messages = { ...result.messages };
  if (hasMessages(result.messages)) {
    clearResults();
    lastSweep = null;
    drawSweep($('sweep-plot'), null);
  } else {
    placeholders(result);
    show('te10', result.te10.frequency);
    show('te20', result.te20.frequency);
    show('te10-status', result.te10.status);
    show('te20-status', result.te20.status);
    show('ratio', result.ratio);
    const p = result.point;
    show('band', p ? p.band : '');
    for (const id of ['zpi', 'zvi', 'zpv', 'guideWavelength', 'peakPower', 'loss']) show(id, p ? p[id] : '');
    const [from, to, step] = sweepRange(result);
    const sweep = module.sweep(input, from, to, step);
    messages = { ...messages, ...sweep.messages };
    lastSweep = hasMessages(sweep.messages) ? null : sweep;
    drawSweep($('sweep-plot'), lastSweep, result, value('unit'));
  }
  showMessages(messages);
  writeState(currentState());
  const took = performance.now() - start;
  if (timings.firstResults === null) timings.firstResults = performance.now();
  else timings.edits.push(took);
  scheduleChart();
}

// The page's input with the size's gap and ridge width where the fields are empty, for the chart's mark.
function chartInput() {
  return { ...pageInput(), placeholderGap: $('ridgeGap').placeholder, placeholderRidgeWidth: $('ridgeWidth').placeholder };
}

// The chart waits for typing to pause: it analyses thousands of guides.
let chartTimer = null;
let chartKey = '';
function scheduleChart() {
  if (!lastResult || hasMessages(lastResult.messages)) return;
  const input = pageInput();
  const key = JSON.stringify([input.unit, input.size, input.width, input.height, input.ridges, value('chartKind'),
    value('chartPoints')]);
  if (key === chartKey) {
    chart.mark(chartInput());
    return;
  }
  clearTimeout(chartTimer);
  chartTimer = setTimeout(() => drawChart(key), 150);
}

function drawChart(key) {
  const input = pageInput();
  const points = Number(value('chartPoints'));
  const start = performance.now();
  const data = module.designChart(input, points, points, value('chartKind'));
  if (hasMessages(data.messages)) return;
  const computed = performance.now();
  chart.draw(data, chartInput(), lastResult.units.length);
  timings.chart.push({ points, compute: computed - start, total: performance.now() - start });
  chartKey = key;
  document.body.dataset.chartPoints = String(points);
}

// A pick on the chart: the gap and ridge width of that cross-section.
function pick(gap, ridgeWidth) {
  setValue('ridgeGap', gap);
  setValue('ridgeWidth', ridgeWidth);
  $('chart-pick').textContent = `Picked ridge gap ${gap} and ridge width ${ridgeWidth} ${lastResult.units.length}.`;
  update();
}

function synthesize() {
  const result = module.synthesize(pageInput(), value('synthKind'), value('impedance'), value('synthFrequency'));
  showMessages({ ...(lastResult?.messages ?? {}), ...result.messages });
  if (hasMessages(result.messages)) {
    $('synth-result').textContent = '';
    return;
  }
  const unit = lastResult?.units?.length ?? value('unit');
  const node = $('synth-result');
  node.textContent = result.found
    ? `Ridge gap ${result.ridgeGap} ${unit} gives ${result.impedance} ohm (${result.status}). `
    : `No gap: ${result.status}.`;
  if (result.found) {
    const use = document.createElement('button');
    use.type = 'button';
    use.textContent = 'Use this gap';
    use.addEventListener('click', () => { setValue('ridgeGap', result.ridgeGap); update(); });
    node.append(use);
  }
}

let worker = null;
function runCheck() {
  const input = pageInput();
  if (hasMessages(module.evaluate(input).messages)) return;
  worker ??= new Worker('check-worker.js');
  const button = $('check');
  button.disabled = true;
  $('check-status').textContent = 'Solving the cross-section…';
  $('check-result').textContent = '';
  $('field').hidden = true;
  delete document.body.dataset.checkDone;
  delete document.body.dataset.fieldDone;
  const start = performance.now();
  worker.onmessage = (event) => {
    const took = performance.now() - start;
    const { result, error, solve, field, fieldSolve } = event.data;
    if (error) {
      button.disabled = false;
      $('check-status').textContent = error;
      return;
    }
    if (field) {
      button.disabled = false;
      timings.check.at(-1).field = fieldSolve;
      showField($('field'), field);
      document.body.dataset.fieldDone = 'true';
      return;
    }
    timings.check.push({ total: took, solve });
    $('check-status').textContent = `Done in ${(took / 1000).toFixed(2)} s; drawing the TE10 field…`;
    showCheck($('check-result'), result);
    document.body.dataset.checkDone = 'true';
  };
  worker.postMessage({ input });
}

function download() {
  if (!lastSweep) return;
  const blob = new Blob([lastSweep.csv], { type: 'text/csv' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = `${value('size') || 'guide'}-sweep.csv`;
  link.click();
  URL.revokeObjectURL(link.href);
}

function option(select, text, label = text) {
  const node = document.createElement('option');
  node.value = text;
  node.textContent = label;
  select.append(node);
}

async function start() {
  module = await createRidgecal();
  timings.moduleReady = performance.now();
  // For the browser tests: the sweep's CSV as the download holds it.
  window.ridgecalPage = { csv: () => lastSweep?.csv ?? null };
  const tables = module.tables();
  for (const size of tables.sizes) option($('size'), size.name, `${size.name} (${size.bandLow}–${size.bandHigh} GHz)`);
  for (const metal of tables.materials) option($('material'), metal);
  for (const finish of tables.finishes) option($('finish'), finish);
  $('version').textContent = tables.version;
  const state = { size: 'WRD-750', material: tables.defaultMaterial, finish: tables.defaultFinish,
    ...readState(location.search) };
  for (const [name, text] of Object.entries(state)) setValue(name, text);
  chart = new DesignChart($('chart'), pick);
  form.addEventListener('input', update);
  form.addEventListener('change', update);
  form.addEventListener('submit', (event) => event.preventDefault());
  for (const id of ['sweepFrom', 'sweepTo', 'sweepStep']) $(id).addEventListener('input', update);
  for (const id of ['chartKind', 'chartPoints']) $(id).addEventListener('change', scheduleChart);
  for (const id of ['synthKind', 'impedance', 'synthFrequency']) $(id).addEventListener('change', () => writeState(currentState()));
  $('synth').addEventListener('click', synthesize);
  $('check').addEventListener('click', runCheck);
  $('csv').addEventListener('click', download);
  update();
  document.body.dataset.ready = 'true';
}

start();

// The web calculator: reads the form, asks the module (the library compiled
// to WebAssembly) and shows what it says. Every figure and word on the page
// comes from the module as text, as the command line writes it; what takes
// a solve (the full-wave check, a guide outside the atlas under the full
// wave, a full-wave synthesis, the design from a band) goes to the worker.
import { readState, writeState, stateFields } from './state.js';
import { drawSweep } from './sweep-plot.js';
import { DesignChart } from './chart.js';
import { showCheck, showField } from './check-view.js';
import { Solver } from './solver.js';
import { showNotes, showDesigns, markLoaded } from './band-view.js';
import { FrontPlot } from './band-plot.js';
import { fillList } from './lists.js';

const form = document.getElementById('design');
const $ = (id) => document.getElementById(id);
const timings = { moduleReady: null, firstResults: null, edits: [], chart: [], check: [], band: [] };
window.ridgecalTimings = timings;
// performance.now() counts from the start of the page's load.

const guideFields = ['width', 'height', 'ridgeGap', 'ridgeWidth'];
const sweepFields = ['sweepFrom', 'sweepTo', 'sweepStep'];
const pageFields = [...guideFields, 'frequency', ...sweepFields, 'impedance', 'synthFrequency', 'size', 'resistivity',
  'roughness', 'model'];
// The band design panel's fields, by the module's BandInput members.
const bandFields = { from: 'bandFrom', to: 'bandTo', impedance: 'bandImpedance', kind: 'bandKind', at: 'bandAt',
  marginLow: 'bandMarginLow', marginHigh: 'bandMarginHigh', ridges: 'bandRidges', width: 'bandWidth',
  height: 'bandHeight', maxWidth: 'bandMaxWidth', maxHeight: 'bandMaxHeight', minGap: 'bandMinGap',
  minRidgeWidth: 'bandMinRidgeWidth', objective: 'bandObjective', count: 'bandCount' };
// The figures at the frequency, by the command line's column keys.
const figureKeys = ['z_pi', 'z_vi', 'z_pv', 'guide_wavelength', 'peak_power', 'loss'];
const shownIds = ['te10', 'te10-beside', 'second', 'second-beside', 'second-mode', 'second-mode-beside', 'ratio',
  'ratio-beside', 'te10-status', 'second-status', 'validity', 'source', 'at-frequency', 'status', 'status-beside',
  'loss-model', ...figureKeys];

function value(name) {
  const radios = document.querySelectorAll(`input[name="${name}"]`);
  if (radios.length > 1) return [...radios].find((r) => r.checked)?.value ?? '';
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

// The module's input: the form's texts and the model.
function pageInput() {
  return {
    unit: value('unit'), size: value('size'), width: value('width'), height: value('height'),
    ridgeGap: value('ridgeGap'), ridgeWidth: value('ridgeWidth'), ridges: value('ridges'),
    material: value('material'), finish: value('finish'), frequency: value('frequency'), model: value('model'),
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

const hasMessages = (messages) => Object.keys(messages).length > 0;

function show(id, text) { $(id).textContent = text ?? '–'; }

function clearResults() {
  for (const id of shownIds) $(id).textContent = '';
  $('warnings').hidden = true;
}

let module = null;
let chart = null;
let solver = null;
let lastResult = null;
let lastSweep = null;
// Counts the page's evaluations: a worker's answer for an older one is dropped.
let generation = 0;

function placeholders(result) {
  for (const name of guideFields) $(name).placeholder = result && value('size') ? result.guide[name] ?? '' : '';
  for (const node of document.querySelectorAll('[data-unit]')) {
    node.textContent = result ? result.units[node.dataset.unit] : value('unit');
  }
  const sweep = result?.sweep;
  for (const [name, key] of [['sweepFrom', 'from'], ['sweepTo', 'to'], ['sweepStep', 'step']]) {
    $(name).placeholder = sweep && !sweep.typed ? sweep[key] : '';
  }
}

// The band, the statuses and the figures at the frequency, by the result's model.
function showResult(result) {
  const closedForm = result.fullWave !== null;
  const band = result.band;
  $('model-heading').textContent = result.modelName;
  $('beside-heading').textContent = closedForm ? 'full wave' : '';
  $('second-label').textContent = closedForm ? 'TE20 cutoff' : 'Second-mode cutoff';
  $('ratio-label').textContent = closedForm ? 'Single-mode band fc20/fc10' : 'Single-mode band fc2/fc10';
  show('te10', band.te10.frequency);
  show('second', band.second.frequency);
  show('second-mode', band.secondMode);
  show('ratio', band.ratio);
  show('te10-status', band.te10.status);
  show('second-status', band.second.status);
  show('validity', result.validity);
  show('source', result.source);
  const fw = result.fullWave;
  for (const [id, text] of [['te10-beside', fw?.te10], ['second-beside', fw?.second],
    ['second-mode-beside', fw?.secondMode], ['ratio-beside', fw?.ratio]]) {
    $(id).textContent = closedForm ? text ?? '–' : '';
  }
  const p = result.point;
  show('at-frequency', value('frequency') || '–');
  show('status', p ? p.status : '');
  $('status-beside').textContent = p && closedForm ? p.fullWave : '';
  for (const key of figureKeys) show(key, p ? p.figures[key] : '');
  $('loss-model').textContent = !closedForm && p ? `by the ${result.lossModel}` : '';
  $('model-note').textContent = result.needsSolve
    ? 'The guide lies outside the full-wave atlas: solving it directly…'
    : closedForm ? 'Figures by the closed form; the full wave\'s band and word beside them.'
      : `Figures by the full wave (${result.source}); the loss by the ${result.lossModel}.`;
  fillList($('warning-list'), result.warnings);
  $('warnings').hidden = result.warnings.length === 0;
  document.body.dataset.model = result.model;
}

// Shows a result of the module's evaluate(): its figures, its sweep and its messages.
function render(result) {
  lastResult = result;
  if (hasMessages(result.messages) && !result.band) {
    clearResults();
    lastSweep = null;
    drawSweep($('sweep-plot'), null);
    placeholders(null);
  } else {
    placeholders(result);
    showResult(result);
    lastSweep = result.sweep;
    drawSweep($('sweep-plot'), lastSweep, result);
  }
  showMessages(result.messages);
  document.body.dataset.solving = result.needsSolve ? 'true' : 'false';
}

// A direct solve of the page's guide in the worker, one at a time: typing
// on while one runs leaves only the latest design to solve next.
let solving = false;
let nextSolve = null;
function solveDirectly(job) {
  if (solving) {
    nextSolve = job;
    return;
  }
  solving = true;
  const done = () => {
    solving = false;
    const next = nextSolve;
    nextSolve = null;
    if (next && next.generation === generation) solveDirectly(next);
  };
  solver.run('evaluate', { input: job.input, range: job.range }).then(({ result }) => {
    if (job.generation === generation) render(result);
    done();
  }, (error) => {
    if (job.generation === generation) {
      showMessages({ model: error });
      document.body.dataset.solving = 'false';
    }
    done();
  });
}

function update() {
  const start = performance.now();
  const input = pageInput();
  const range = sweepFields.map(value);
  generation += 1;
  const result = module.evaluate(input, ...range, false);
  render(result);
  if (result.needsSolve) solveDirectly({ input, range, generation });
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
  if (!lastResult || !lastResult.band) return;
  const input = pageInput();
  const key = JSON.stringify([input.unit, input.size, input.width, input.height, input.ridges, input.model,
    value('chartKind'), value('chartPoints')]);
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

// The synthesis's answer in words: the gap as the table prints it, where, and by which model.
function showSynthesis(result) {
  showMessages({ ...(lastResult?.messages ?? {}), ...result.messages });
  const node = $('synth-result');
  node.textContent = '';
  if (hasMessages(result.messages)) return;
  const unit = lastResult?.units?.length ?? value('unit');
  const kind = $('synthKind').selectedOptions[0].textContent;
  const where = result.atInfinity ? 'at infinite frequency' : `at ${value('synthFrequency')} GHz`;
  node.textContent = result.found
    ? `Ridge gap ${result.ridgeGap} ${unit} gives ${kind} ${result.impedance} ohm ${where} by the ${result.modelName} (${result.status}). `
    : `No gap for ${kind} ${value('impedance')} ohm ${where} by the ${result.modelName}: ${result.status}.`;
  if (result.found) {
    const use = document.createElement('button');
    use.type = 'button';
    use.textContent = 'Use this gap';
    use.addEventListener('click', () => { setValue('ridgeGap', result.ridgeGap); update(); });
    node.append(use);
  }
  document.body.dataset.synthDone = 'true';
}

function synthesize() {
  delete document.body.dataset.synthDone;
  const args = [pageInput(), value('synthKind'), value('impedance'), value('synthFrequency')];
  if (value('model') !== 'full-wave') {
    showSynthesis(module.synthesize(...args));
    return;
  }
  // The full wave's synthesis may solve the guide many times: off the page's thread.
  $('synth-result').textContent = 'Searching by the full wave…';
  solver.run('synthesize', { args }).then(({ result }) => showSynthesis(result),
    (error) => { $('synth-result').textContent = error; });
}

function runCheck() {
  const input = pageInput();
  if (!lastResult?.band) return;
  const button = $('check');
  button.disabled = true;
  $('check-status').textContent = 'Solving the cross-section…';
  $('check-result').textContent = '';
  $('field-figure').hidden = true;
  delete document.body.dataset.checkDone;
  delete document.body.dataset.fieldDone;
  const start = performance.now();
  const failed = (error) => {
    button.disabled = false;
    $('check-status').textContent = error;
  };
  solver.run('check', { input }).then(({ result, solve }) => {
    const took = performance.now() - start;
    timings.check.push({ total: took, solve });
    $('check-status').textContent = `Solved in ${(took / 1000).toFixed(2)} s; drawing the TE10 field…`;
    showCheck($('check-result'), result);
    document.body.dataset.checkDone = 'true';
    return solver.run('field', { input, mode: result.te10 }).then(({ field, fieldSolve }) => {
      timings.check.at(-1).field = fieldSolve;
      showField($('field-figure'), field);
      $('check-status').textContent = `Done in ${((performance.now() - start) / 1000).toFixed(2)} s.`;
      button.disabled = false;
      document.body.dataset.fieldDone = 'true';
    });
  }).catch(failed);
}

// The band design panel's input: its texts, by BandInput's members.
function bandInput() {
  return Object.fromEntries(Object.entries(bandFields).map(([member, id]) => [member, value(id)]));
}

// A message beside each panel field the module names; with `typedOnly`
// (while typing) none for a field still empty.
function showBandMessages(messages, typedOnly = false) {
  for (const id of [...Object.values(bandFields), 'bandSearch']) {
    const text = typedOnly && $(id) && !value(id) ? '' : messages[id] ?? '';
    $(`${id}-message`).textContent = text;
    $(id)?.setAttribute('aria-invalid', text ? 'true' : 'false');
  }
}

// The panel's choices and defaults from the module: the selects, and the
// margins and the count greyed with their defaults and ranges beside.
function bandChoices(choices) {
  for (const kind of choices.kinds) option($('bandKind'), kind.word, kind.label);
  for (const ridges of choices.ridges) option($('bandRidges'), ridges.word, ridges.label);
  for (const objective of choices.objectives) option($('bandObjective'), objective.word, objective.label);
  const d = choices.defaults;
  for (const [id, word] of [['bandKind', d.kind], ['bandRidges', d.ridges], ['bandObjective', d.objective]]) {
    setValue(id, word);
  }
  for (const [id, key] of [['bandMarginLow', 'marginLow'], ['bandMarginHigh', 'marginHigh'], ['bandCount', 'count']]) {
    $(id).placeholder = d[key];
    const [least, most] = choices.ranges[key];
    $(`${id}-range`).textContent = `${least} to ${most}; empty: ${d[key]}`;
  }
}

let bandResult = null;
let front = null;
let frontKey = '';
let searching = false;

function bandStatus(text, working = false) {
  $('band-status-text').textContent = text;
  $('band-progress').hidden = !working;
  $('band-status').setAttribute('aria-busy', working ? 'true' : 'false');
}

// The picture's fronts, one ridge type at a time, in the worker after the
// search; kept while the inputs they read (the kind, "At", the upper edge,
// the margins, the target impedance) are the same, the requested band marked
// anew (its lower edge may have moved).
function drawFronts(page, band, target, entry) {
  const key = JSON.stringify([band.kind, band.at, band.to, band.marginLow, band.marginHigh, band.impedance]);
  if (key === frontKey) {
    front.mark(target);
    document.body.dataset.frontDone = 'true';
    return Promise.resolve();
  }
  frontKey = '';
  front.begin(target);
  const start = performance.now();
  const one = (ridges) => solver.run('bandFront', { page, band, ridges }).then(({ front: f }) => front.add(f));
  return one('double').then(() => one('single')).then(() => {
    entry.front = performance.now() - start;
    frontKey = key;
    $('band-caption').dataset.took = String(entry.front);
    document.body.dataset.frontDone = 'true';
  });
}

function searchBand() {
  if (searching) return;
  const page = pageInput();
  const band = bandInput();
  const messages = module.bandMessages(page, band);
  showBandMessages(messages);
  if (hasMessages(messages)) return;
  searching = true;
  delete document.body.dataset.bandDone;
  delete document.body.dataset.frontDone;
  $('band-search').disabled = true;
  bandStatus('Searching the atlas\'s shapes and solving the best designs directly…', true);
  const start = performance.now();
  const finished = () => {
    searching = false;
    $('band-search').disabled = false;
  };
  solver.run('designBand', { page, band }).then(({ result, search }) => {
    const took = performance.now() - start;
    showBandMessages(result.messages);
    if (hasMessages(result.messages)) {
      bandStatus('');
      finished();
      return null;
    }
    const entry = { total: took, search };
    timings.band.push(entry);
    bandResult = result;
    showNotes($('band-notes'), result);
    showDesigns($('band-table-title'), $('band-table-box'), result, loadDesign);
    $('band-load-hint').hidden = result.rows.length === 0;
    $('band-loaded').textContent = '';
    const done = `Done in ${(took / 1000).toFixed(2)} s.` + (result.found
      ? ` ${result.rows.length} designs hold the band, each confirmed by a direct solve.` : '');
    bandStatus(`${done} Drawing the limit of what ridge guides can do…`, true);
    document.body.dataset.bandDone = 'true';
    return drawFronts(page, band, result.target, entry).then(() => bandStatus(done));
  }).catch((error) => {
    bandStatus(String(error));
  }).finally(finished);
}

// Row i's guide into the calculator, in the unit its lengths were given in:
// the results update and the address holds it.
function loadDesign(i) {
  const row = bandResult.rows[i];
  const g = row.guide;
  setValue('unit', bandResult.unit);
  setValue('size', '');
  setValue('ridges', g.ridges);
  for (const name of guideFields) setValue(name, g[name]);
  update();
  markLoaded($('band-table-box'), i);
  $('band-loaded').textContent = `Design ${i + 1} loaded into the guide (${g.ridges} ridge, width ${g.width}, ` +
    `height ${g.height}, gap ${g.ridgeGap}, ridge width ${g.ridgeWidth} ${bandResult.unit}); its results are above.`;
  document.body.dataset.loaded = String(i);
}

function download() {
  if (!lastSweep) return;
  const blob = new Blob([lastSweep.csv], { type: 'text/csv' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = `${value('size') || 'guide'}-${value('model') || 'closed-form'}-sweep.csv`;
  link.click();
  URL.revokeObjectURL(link.href);
}

function option(select, text, label = text) {
  const node = document.createElement('option');
  node.value = text;
  node.textContent = label;
  select.append(node);
}

// The model switch: a radio per model the module names, in the page's state.
function modelChoice(models) {
  const fieldset = $('model-choice');
  for (const model of models) {
    const label = document.createElement('label');
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'model';
    radio.value = model.word;
    label.append(radio, ` ${model.name}`);
    fieldset.insertBefore(label, $('model-message'));
  }
  fieldset.addEventListener('change', update);
}

async function start() {
  module = await window.ridgecalModule;
  timings.moduleReady = performance.now();
  // For the browser tests: the sweep's CSV as the download holds it, and the band design's picture.
  window.ridgecalPage = {
    csv: () => lastSweep?.csv ?? null,
    // The band design's picture as drawn: each ridge type's front and the requested point.
    fronts: () => ({ target: front.target, fronts: Object.fromEntries(Object.entries(front.fronts).map(([ridges, f]) => [
      ridges, { impedance: Array.from(f.impedance), ratio: Array.from(f.ratio), power: Array.from(f.power) }])) }),
  };
  const tables = module.tables();
  for (const size of tables.sizes) option($('size'), size.name, `${size.name} (${size.bandLow}–${size.bandHigh} GHz)`);
  for (const metal of tables.materials) option($('material'), metal);
  for (const finish of tables.finishes) option($('finish'), finish);
  modelChoice(tables.models);
  bandChoices(module.bandChoices());
  $('version').textContent = tables.version;
  const state = { size: 'WRD-750', material: tables.defaultMaterial, finish: tables.defaultFinish,
    model: tables.models[0].word, ...readState(location.search) };
  for (const [name, text] of Object.entries(state)) setValue(name, text);
  solver = new Solver('worker.js');
  chart = new DesignChart($('chart'), pick);
  form.addEventListener('input', update);
  form.addEventListener('change', update);
  form.addEventListener('submit', (event) => event.preventDefault());
  for (const id of sweepFields) $(id).addEventListener('input', update);
  for (const id of ['chartKind', 'chartPoints']) $(id).addEventListener('change', scheduleChart);
  for (const id of ['synthKind', 'impedance', 'synthFrequency']) $(id).addEventListener('change', () => writeState(currentState()));
  $('synth').addEventListener('click', synthesize);
  $('check').addEventListener('click', runCheck);
  $('csv').addEventListener('click', download);
  front = new FrontPlot($('band-figure'));
  const bandForm = $('band-form');
  bandForm.addEventListener('input', () => {
    showBandMessages(module.bandMessages(pageInput(), bandInput()), true);
    writeState(currentState());
  });
  bandForm.addEventListener('submit', (event) => {
    event.preventDefault();
    searchBand();
  });
  addEventListener('resize', () => { chartKey = ''; scheduleChart(); });
  update();
  document.body.dataset.ready = 'true';
}

start();

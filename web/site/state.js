// The design in the page's address: every input's value as a query
// parameter, so that a link reproduces the design.
export const stateFields = ['model', 'size', 'unit', 'ridges', 'width', 'height', 'ridgeGap', 'ridgeWidth', 'material',
  'finish', 'frequency', 'sweepFrom', 'sweepTo', 'sweepStep', 'chartKind', 'chartPoints', 'synthKind',
  'impedance', 'synthFrequency', 'bandFrom', 'bandTo', 'bandImpedance', 'bandKind', 'bandAt', 'bandMarginLow',
  'bandMarginHigh', 'bandRidges', 'bandWidth', 'bandHeight', 'bandMaxWidth', 'bandMaxHeight', 'bandMinGap',
  'bandMinRidgeWidth', 'bandObjective', 'bandCount'];

export function readState(search) {
  const params = new URLSearchParams(search);
  const state = {};
  for (const name of stateFields) {
    if (params.has(name)) state[name] = params.get(name);
  }
  return state;
}

export function writeState(state) {
  const params = new URLSearchParams();
  for (const name of stateFields) {
    if (state[name] !== undefined && state[name] !== '') params.set(name, state[name]);
  }
  const url = `${location.pathname}?${params}`;
  history.replaceState(null, '', url);
}

// The page's solves off its thread, in a copy of the module of its own: the
// full-wave check and the TE10 field, a guide outside the atlas under the
// full wave, the full wave's synthesis, and the band design's search with
// its picture's fronts. Jobs run one at a time, in order.
/* global createRidgecal */
importScripts('ridgecal.js');
const ready = createRidgecal();
// Points across the TE10 field picture; its rows follow the guide's height.
const fieldPoints = 240;

function messageOf(module, error) {
  const text = typeof error === 'number' ? module.getExceptionMessage?.(error) ?? 'the solver failed' : String(error);
  return `The full-wave solve failed: ${text}`;
}

const jobs = {
  evaluate: (module, { input, range }) => ({ result: module.evaluate(input, ...range, true) }),
  synthesize: (module, { args }) => ({ result: module.synthesize(...args) }),
  check: (module, { input }) => {
    const start = performance.now();
    const result = module.check(input);
    if (Object.keys(result.messages).length) throw new Error(Object.values(result.messages).join('; '));
    return { result, solve: performance.now() - start };
  },
  designBand: (module, { page, band }) => {
    const start = performance.now();
    const result = module.designBand(page, band);
    return { result, search: performance.now() - start };
  },
  bandFront: (module, { page, band, ridges }) => {
    const start = performance.now();
    const front = module.bandFront(page, band, ridges);
    return { front, took: performance.now() - start };
  },
  field: (module, { input, mode }) => {
    const start = performance.now();
    const field = module.modeField(input, mode, fieldPoints);
    return { field, fieldSolve: performance.now() - start };
  },
};

onmessage = async (event) => {
  const module = await ready;
  const { id, job } = event.data;
  try {
    postMessage({ id, ...jobs[job](module, event.data) });
  } catch (error) {
    postMessage({ id, error: messageOf(module, error instanceof Error ? error.message : error) });
  }
};

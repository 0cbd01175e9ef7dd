// The full-wave check off the page's thread: its own copy of the module
// solves the cross-section while the page stays responsive.
/* global createRidgecal */
importScripts('ridgecal.js');
const ready = createRidgecal();
// Points of the TE10 field picture.
const fieldPoints = { nx: 160, ny: 80 };

onmessage = async (event) => {
  const module = await ready;
  try {
    // The table first; then the TE10 field, which solves the guide again.
    const start = performance.now();
    const result = module.check(event.data.input);
    const solve = performance.now() - start;
    if (Object.keys(result.messages).length) {
      postMessage({ error: Object.values(result.messages).join('; ') });
      return;
    }
    postMessage({ result, solve });
    const field = module.modeField(event.data.input, result.te10, fieldPoints.nx, fieldPoints.ny);
    postMessage({ field, fieldSolve: performance.now() - start - solve });
  } catch (error) {
    const text = typeof error === 'number' ? module.getExceptionMessage?.(error) ?? 'the solver failed' : String(error);
    postMessage({ error: `The full-wave check failed: ${text}` });
  }
};

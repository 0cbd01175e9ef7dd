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
    const start = performance.now();
    const result = module.check(event.data.input, fieldPoints.nx, fieldPoints.ny);
    const solve = performance.now() - start;
    if (Object.keys(result.messages).length) {
      postMessage({ error: Object.values(result.messages).join('; ') });
    } else {
      postMessage({ result, solve });
    }
  } catch (error) {
    const text = typeof error === 'number' ? module.getExceptionMessage?.(error) ?? 'the solver failed' : String(error);
    postMessage({ error: `The full-wave check failed: ${text}` });
  }
};

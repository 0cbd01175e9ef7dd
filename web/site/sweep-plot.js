// The frequency sweep: the three impedances (left axis, ohm) and the loss
// (right axis) against frequency, the single-mode band shaded and the TE10
// and TE20 cutoffs marked. Drawn with uPlot.
let plot = null;

const colours = { zpi: '#1f6fb4', zvi: '#2a9d4a', zpv: '#d1495b', loss: '#7a5195', band: 'rgba(42,157,74,0.10)',
  cutoff: '#555' };

function cutoffs(u, result) {
  const ctx = u.ctx;
  const { top, height } = u.bbox;
  const x10 = u.valToPos(result.te10.plotted, 'x', true);
  const x20 = Number.isFinite(result.te20.plotted) ? u.valToPos(result.te20.plotted, 'x', true) : u.bbox.left + u.bbox.width;
  ctx.save();
  ctx.fillStyle = colours.band;
  ctx.fillRect(x10, top, x20 - x10, height);
  ctx.strokeStyle = colours.cutoff;
  ctx.setLineDash([6, 4]);
  ctx.fillStyle = colours.cutoff;
  ctx.font = `${12 * devicePixelRatio}px sans-serif`;
  const marks = [[x10, `TE10 ${result.te10.frequency} GHz`]];
  if (Number.isFinite(result.te20.plotted)) marks.push([x20, `TE20 ${result.te20.frequency} GHz`]);
  for (const [x, label] of marks) {
    ctx.beginPath();
    ctx.moveTo(x, top);
    ctx.lineTo(x, top + height);
    ctx.stroke();
    ctx.fillText(label, x + 4 * devicePixelRatio, top + 14 * devicePixelRatio);
  }
  ctx.restore();
}

// Three times the median of the series on the scale (ohm: Z(P,V); loss), or the data's largest value when smaller.
function capped(u, series, max) {
  const values = u.data[series].filter((v) => v !== null).sort((a, b) => a - b);
  if (!values.length) return max;
  return Math.min(max, 3 * values[Math.floor(values.length / 2)]);
}

function size(node) {
  return { width: Math.max(280, node.clientWidth), height: Math.min(360, Math.max(220, node.clientWidth * 0.5)) };
}

export function drawSweep(node, sweep, result, unit) {
  if (!sweep) {
    if (plot) plot.setData([[], [], [], [], []]);
    node.dataset.drawn = 'false';
    return;
  }
  // uPlot leaves a gap at null (a value with no meaning there, below cutoff).
  const gaps = (values) => Array.from(values, (v) => (Number.isFinite(v) ? v : null));
  const data = [Array.from(sweep.frequency), gaps(sweep.zpi), gaps(sweep.zvi), gaps(sweep.zpv), gaps(sweep.loss)];
  node.result = result;
  if (plot && plot.lossUnit === result.units.loss) {
    plot.setData(data);
  } else {
    if (plot) plot.destroy();
    const opts = {
      ...size(node),
      // The impedances and the loss grow without bound at the TE10 cutoff:
      // the axes end at three times their median, where the band is readable.
      scales: { x: { time: false }, ohm: { range: (u, min, max) => [0, capped(u, 3, max)] },
        loss: { range: (u, min, max) => [0, capped(u, 4, max)] } },
      axes: [
        { label: 'frequency (GHz)' },
        { scale: 'ohm', label: 'impedance (ohm)' },
        { scale: 'loss', side: 1, label: `loss (${result.units.loss})`, grid: { show: false } },
      ],
      series: [
        { label: 'GHz' },
        { label: 'Z(P,I)', scale: 'ohm', stroke: colours.zpi, width: 2 },
        { label: 'Z(V,I)', scale: 'ohm', stroke: colours.zvi, width: 2 },
        { label: 'Z(P,V)', scale: 'ohm', stroke: colours.zpv, width: 2 },
        { label: `loss (${result.units.loss})`, scale: 'loss', stroke: colours.loss, width: 2, dash: [4, 3] },
      ],
      hooks: { drawClear: [(u) => cutoffs(u, node.result)] },
    };
    plot = new uPlot(opts, data, node);
    plot.lossUnit = result.units.loss;
    addEventListener('resize', () => plot.setSize(size(node)));
  }
  node.dataset.drawn = 'true';
  node.dataset.rows = String(sweep.frequency.length);
}

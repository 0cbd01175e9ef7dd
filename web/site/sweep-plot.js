// The frequency sweep: the three impedances (left axis, ohm) and the loss
// (right axis) against frequency, the model's single-mode band shaded and
// its TE10 and band-end cutoffs marked; by the closed form the full wave's
// band end is marked too. Drawn with uPlot.
let plot = null;

const colours = { z_pi: '#1f6fb4', z_vi: '#2a9d4a', z_pv: '#d1495b', loss: '#7a5195', band: 'rgba(42,157,74,0.10)',
  cutoff: '#555', fullWave: '#b35c00' };

// Cutoff marks: the model's TE10 and band end, and by the closed form the full wave's end.
function marksOf(result) {
  const band = result.band;
  const marks = [{ at: band.te10.plotted, label: `TE10 ${band.te10.frequency} GHz`, short: 'TE10', colour: colours.cutoff }];
  // By the closed form the band ends at TE20; by the full wave at the mode named.
  if (Number.isFinite(band.second.plotted)) {
    marks.push({ at: band.second.plotted, label: `${band.secondMode} ${band.second.frequency} GHz`,
      short: band.secondMode, colour: colours.cutoff });
  }
  const fw = result.fullWave;
  if (fw && Number.isFinite(fw.secondPlotted)) {
    marks.push({ at: fw.secondPlotted, label: `full wave: ${fw.secondMode} ${fw.second} GHz`,
      short: `full wave: ${fw.secondMode}`, colour: colours.fullWave });
  }
  return marks;
}

function cutoffs(u, result) {
  if (!result) return;
  const ctx = u.ctx;
  const { left, top, width, height } = u.bbox;
  const x = (ghz) => u.valToPos(ghz, 'x', true);
  const x10 = x(result.band.te10.plotted);
  const end = result.band.second.plotted;
  const x2 = Number.isFinite(end) ? x(end) : left + width;
  ctx.save();
  ctx.beginPath();
  ctx.rect(left, top, width, height);
  ctx.clip();
  ctx.fillStyle = colours.band;
  ctx.fillRect(x10, top, x2 - x10, height);
  ctx.setLineDash([6, 4]);
  const px = devicePixelRatio;
  ctx.font = `${12 * px}px sans-serif`;
  // Each label inside the plot, on the first line where it overlaps no other.
  const taken = [];
  // A narrow plot names the modes alone; the results table has their cutoffs.
  const narrow = width < 420 * px;
  for (const mark of marksOf(result)) {
    const label = narrow ? mark.short : mark.label;
    const at = x(mark.at);
    ctx.strokeStyle = mark.colour;
    ctx.beginPath();
    ctx.moveTo(at, top);
    ctx.lineTo(at, top + height);
    ctx.stroke();
    const text = ctx.measureText(label).width;
    const start = Math.max(left, Math.min(at + 4 * px, left + width - text));
    let line = 0;
    while (taken.some((t) => t.line === line && start < t.end && t.start < start + text)) line += 1;
    taken.push({ line, start, end: start + text + 6 * px });
    ctx.fillStyle = mark.colour;
    ctx.fillText(label, start, top + (14 + 16 * line) * px);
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
  return { width: Math.max(280, node.clientWidth), height: Math.min(360, Math.max(240, node.clientWidth * 0.5)) };
}

// The axes' room for their numbers and labels: less on a phone.
const axisSize = (node) => (node.clientWidth < 500 ? 44 : 56);

export function drawSweep(node, sweep, result) {
  if (!sweep) {
    if (plot) plot.setData([[], [], [], [], []]);
    node.dataset.drawn = 'false';
    return;
  }
  // uPlot leaves a gap at null (a value with no meaning there, below cutoff).
  const gaps = (values) => Array.from(values, (v) => (Number.isFinite(v) ? v : null));
  const c = sweep.columns;
  const data = [Array.from(c.frequency), gaps(c.z_pi), gaps(c.z_vi), gaps(c.z_pv), gaps(c.loss)];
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
        { label: 'frequency (GHz)', size: axisSize(node) - 10 },
        { scale: 'ohm', label: 'impedance (ohm)', size: axisSize(node), labelSize: 20 },
        { scale: 'loss', side: 1, label: `loss (${result.units.loss})`, grid: { show: false }, size: axisSize(node),
          labelSize: 20 },
      ],
      series: [
        { label: 'GHz' },
        { label: 'Z(P,I)', scale: 'ohm', stroke: colours.z_pi, width: 2 },
        { label: 'Z(V,I)', scale: 'ohm', stroke: colours.z_vi, width: 2 },
        { label: 'Z(P,V)', scale: 'ohm', stroke: colours.z_pv, width: 2 },
        { label: `loss (${result.units.loss})`, scale: 'loss', stroke: colours.loss, width: 2, dash: [4, 3] },
      ],
      hooks: { drawClear: [(u) => cutoffs(u, node.result)] },
    };
    plot = new uPlot(opts, data, node);
    plot.lossUnit = result.units.loss;
    addEventListener('resize', () => plot.setSize(size(node)));
  }
  node.dataset.drawn = 'true';
  node.dataset.rows = String(c.frequency.length);
  node.dataset.bandEnd = String(result.band.second.plotted);
}

// The band design panel's picture, drawn with uPlot: what ridge guides can
// do, by the full wave. Above, the widest real single-mode band F2/F1 each
// ridge type holds against impedance at the panel's margins, the requested
// band marked (under a front that ridge type can hold it, above every front
// it cannot); beneath, the peak power at F1 of the designs on the front.
// Each front arrives on its own (a search per impedance) and is drawn as it
// comes.
const colours = { double: '#1f6fb4', single: '#d1495b', target: '#111' };
const fills = { double: 'rgba(31,111,180,0.07)', single: 'rgba(209,73,91,0.07)' };
const order = ['double', 'single'];

const gaps = (values) => Array.from(values, (v) => (Number.isFinite(v) ? v : null));
const sizeOf = (node, height) => ({ width: Math.max(260, node.clientWidth), height });
const axisSize = (node) => (node.clientWidth < 500 ? 44 : 56);

export class FrontPlot {
  constructor(figure) {
    this.figure = figure;
    this.ratioNode = figure.querySelector('#band-ratio-plot');
    this.powerNode = figure.querySelector('#band-power-plot');
    this.plots = [];
    this.fronts = {};
    this.target = null;
    addEventListener('resize', () => {
      for (const [plot, node, height] of this.plots) plot.setSize(sizeOf(node, height));
    });
  }

  // A new picture for the requested band: the fronts come after.
  begin(target) {
    this.target = target;
    this.fronts = {};
    this.figure.hidden = false;
    this.figure.dataset.fronts = '0';
    this.draw();
  }

  // The requested band moved, the fronts the same (they do not read F1).
  mark(target) {
    this.target = target;
    this.draw();
  }

  add(front) {
    this.fronts[front.ridges] = front;
    this.figure.dataset.fronts = String(Object.keys(this.fronts).length);
    this.draw();
  }

  // The impedances of the fronts (every front has the same), and a column per ridge type.
  columns(key, scale = 1) {
    const any = order.map((r) => this.fronts[r]).find(Boolean);
    const z = any ? Array.from(any.impedance) : [];
    return [z, ...order.map((r) => (this.fronts[r] ? gaps(this.fronts[r][key]).map((v) => (v === null ? null : v * scale)) : z.map(() => null)))];
  }

  draw() {
    for (const [plot] of this.plots) plot.destroy();
    this.plots = [];
    const t = this.target;
    const [z, ...ratios] = this.columns('ratio');
    // The requested band: F2/F1 at the target impedance, a point of its own.
    const mark = z.map((v) => (v === t.impedance ? t.ratio : null));
    const largest = Math.max(t.ratio, ...ratios.flat().filter((v) => v !== null));
    const sync = { key: 'band-front' };
    const front = (ridges) => ({ label: `${ridges} ridge`, stroke: colours[ridges], width: 2, fill: fills[ridges],
      points: { show: false } });
    const xAxis = { label: `impedance ${t.kind} ${t.where} (ohm)`, size: axisSize(this.ratioNode) - 10 };
    const ratioPlot = new uPlot({
      ...sizeOf(this.ratioNode, 280),
      cursor: { sync },
      scales: { x: { time: false }, y: { range: () => [1, Math.ceil(largest * 1.1)] } },
      axes: [xAxis, { label: 'widest band F2/F1', size: axisSize(this.ratioNode), labelSize: 20 }],
      series: [
        { label: 'ohm' },
        ...order.map(front),
        { label: `requested ${t.low}–${t.high} GHz at ${t.impedance} ohm`, stroke: colours.target, width: 0,
          paths: () => null, points: { show: true, size: 14, width: 2.5, stroke: colours.target, fill: '#fff' } },
      ],
    }, [z, ...ratios, mark], this.ratioNode);
    const [, ...powers] = this.columns('power');
    const powerPlot = new uPlot({
      ...sizeOf(this.powerNode, 220),
      cursor: { sync },
      scales: { x: { time: false }, y: { distr: 3, log: 10 } },
      axes: [xAxis, { label: 'power at F1 (kW)', size: axisSize(this.powerNode), labelSize: 20 }],
      series: [{ label: 'ohm' }, ...order.map((r) => ({ ...front(r), fill: undefined }))],
    }, [z, ...powers], this.powerNode);
    this.plots = [[ratioPlot, this.ratioNode, 280], [powerPlot, this.powerNode, 220]];
    this.figure.querySelector('figcaption').textContent =
      `What ridge guides can do, by the full wave: the widest single-mode band F2/F1 (TE10 to the real second mode) ` +
      `with margins ${t.marginLow} (TE10) and ${t.marginHigh} (second mode) against ${t.kind} ${t.where}, any ` +
      `width, height, gap and ridge width (the envelope not applied); beneath, the peak power at F1 of those ` +
      `designs, the upper edge at ${t.high} GHz. The requested ${t.low}–${t.high} GHz (${Number(t.ratio.toPrecision(4))}:1) ` +
      `at ${t.impedance} ohm is the ring: under a front, that ridge type can hold the band; above both, it cannot.`;
  }
}

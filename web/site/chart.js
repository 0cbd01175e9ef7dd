// The design chart on a canvas: ridge width s across, ridge gap d up, the
// impedance as colour with labelled contours (solid) and single-mode
// bandwidth ratio contours (dashed), both axes ticked, the page's
// cross-section marked. uPlot draws series, not fields, so the contours are
// traced here by marching squares over the grid.
const margin = { left: 62, right: 14, top: 14, bottom: 44 };
const font = '11px sans-serif';

// Round levels between the grid's least and largest finite value, about `count` of them.
function levels(values, count) {
  let low = Infinity;
  let high = -Infinity;
  for (const v of values) {
    if (Number.isFinite(v)) { low = Math.min(low, v); high = Math.max(high, v); }
  }
  if (!(high > low)) return [];
  const raw = (high - low) / count;
  const decade = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * decade).find((s) => s >= raw);
  const out = [];
  for (let v = Math.ceil(low / step) * step; v <= high && out.length < 4 * count; v += step) out.push(Number(v.toPrecision(6)));
  return out;
}

// Line pieces where the field crosses `level`, one cell at a time, in grid
// coordinates (i across, j up).
function isoline(field, nx, ny, level) {
  const pieces = [];
  const at = (i, j) => field[j * nx + i];
  const cross = (a, b) => (level - a) / (b - a);
  for (let j = 0; j + 1 < ny; ++j) {
    for (let i = 0; i + 1 < nx; ++i) {
      const c = [at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)];
      if (!c.every(Number.isFinite)) continue;
      const points = [];
      const edges = [[0, 1, (t) => [i + t, j]], [1, 2, (t) => [i + 1, j + t]], [3, 2, (t) => [i + t, j + 1]],
        [0, 3, (t) => [i, j + t]]];
      for (const [a, b, place] of edges) {
        if ((c[a] < level) !== (c[b] < level)) points.push(place(cross(c[a], c[b])));
      }
      if (points.length >= 2) pieces.push([points[0], points[1]]);
      if (points.length === 4) pieces.push([points[2], points[3]]);
    }
  }
  return pieces;
}

function colour(t) {
  // Light blue (low impedance) to light orange (high).
  const r = Math.round(200 + 50 * t);
  const g = Math.round(225 - 25 * t);
  const b = Math.round(250 - 110 * t);
  return [r, g, b];
}

const shortText = (x) => String(Number(x.toPrecision(4)));

// Round values from low to high, about `count` of them, for an axis's ticks:
// the step of 1, 2, 2.5 or 5 × 10^n nearest the raw step on a log scale.
function ticks(low, high, count) {
  const raw = (high - low) / count;
  const decade = 10 ** Math.floor(Math.log10(raw));
  const distance = (s) => Math.abs(Math.log(s / raw));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * decade).reduce((a, b) => (distance(b) < distance(a) ? b : a));
  const out = [];
  for (let v = Math.ceil(low / step) * step; v <= high + 1e-9 * step && out.length <= 2 * count; v += step) {
    out.push(Number(v.toPrecision(6)));
  }
  return out;
}

// A label at (x, y) moved inside the box whole, so that no label is
// clipped; its place is added to `placed`.
function labelInside(ctx, box, text, x, y, placed) {
  const width = ctx.measureText(text).width;
  const height = 11;
  const left = Math.min(Math.max(x, box.x + 2), box.x + box.w - width - 2);
  const base = Math.min(Math.max(y, box.y + height + 1), box.y + box.h - 3);
  ctx.fillText(text, left, base);
  placed.push({ text, left, right: left + width, top: base - height, bottom: base });
}

export class DesignChart {
  constructor(canvas, onPick) {
    this.canvas = canvas;
    this.onPick = onPick;
    this.data = null;
    this.cursor = null;
    canvas.addEventListener('click', (event) => this.click(event));
    canvas.addEventListener('keydown', (event) => this.key(event));
  }

  plotBox() {
    const { width, height } = this.canvas;
    return { x: margin.left, y: margin.top, w: width - margin.left - margin.right, h: height - margin.top - margin.bottom };
  }

  draw(data, input, unit) {
    this.data = data;
    this.unit = unit;
    const canvas = this.canvas;
    canvas.width = Math.min(640, Math.max(300, canvas.parentElement.clientWidth - 8));
    canvas.height = Math.round(canvas.width * 0.62);
    const ctx = canvas.getContext('2d');
    const box = this.plotBox();
    const nx = data.ridgeWidth.length;
    const ny = data.gap.length;
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    const finite = data.impedance.filter(Number.isFinite);
    let zmin = Infinity; let zmax = -Infinity;
    for (const v of finite) { zmin = Math.min(zmin, v); zmax = Math.max(zmax, v); }
    const image = ctx.createImageData(nx, ny);
    for (let j = 0; j < ny; ++j) {
      for (let i = 0; i < nx; ++i) {
        const v = data.impedance[j * nx + i];
        const k = ((ny - 1 - j) * nx + i) * 4;
        const [r, g, b] = Number.isFinite(v) ? colour(Math.sqrt((v - zmin) / (zmax - zmin))) : [235, 235, 235];
        image.data.set([r, g, b, 255], k);
      }
    }
    const bitmap = document.createElement('canvas');
    bitmap.width = nx; bitmap.height = ny;
    bitmap.getContext('2d').putImageData(image, 0, 0);
    ctx.imageSmoothingEnabled = true;
    ctx.drawImage(bitmap, box.x, box.y, box.w, box.h);

    const toCanvas = ([i, j]) => [box.x + (i / (nx - 1)) * box.w, box.y + box.h - (j / (ny - 1)) * box.h];
    const trace = (field, level, style, dash) => {
      const pieces = isoline(field, nx, ny, level);
      ctx.strokeStyle = style; ctx.setLineDash(dash); ctx.lineWidth = 1;
      ctx.beginPath();
      for (const [a, b] of pieces) { ctx.moveTo(...toCanvas(a)); ctx.lineTo(...toCanvas(b)); }
      ctx.stroke();
      return pieces;
    };
    ctx.font = font;
    const labels = [];
    for (const level of levels(data.impedance, 8)) {
      const pieces = trace(data.impedance, level, '#333', []);
      if (pieces.length) { const [x, y] = toCanvas(pieces[Math.floor(pieces.length / 2)][0]); ctx.fillStyle = '#111'; labelInside(ctx, box, String(level), x + 2, y - 2, labels); }
    }
    for (const level of levels(data.ratio, 5)) {
      const pieces = trace(data.ratio, level, '#8a2be2', [5, 4]);
      if (pieces.length) { const [x, y] = toCanvas(pieces[Math.floor(pieces.length / 3)][0]); ctx.fillStyle = '#8a2be2'; labelInside(ctx, box, `${level}×`, x + 2, y + 12, labels); }
    }
    ctx.setLineDash([]);
    ctx.strokeStyle = '#444';
    ctx.strokeRect(box.x, box.y, box.w, box.h);
    const { xTicks, yTicks } = this.axes(ctx, box, data, unit);
    // Where the labels and ticks went, for the browser tests.
    canvas.dataset.layout = JSON.stringify({ box, xTicks, yTicks, labels });
    this.base = ctx.getImageData(0, 0, canvas.width, canvas.height);
    this.mark(input);
    canvas.dataset.drawn = 'true';
  }

  // Ticks and labels on both axes, in the page's unit.
  axes(ctx, box, data, unit) {
    const s = data.ridgeWidth; const d = data.gap;
    const xOf = (v) => box.x + ((v - s[0]) / (s[s.length - 1] - s[0])) * box.w;
    const yOf = (v) => box.y + box.h - ((v - d[0]) / (d[d.length - 1] - d[0])) * box.h;
    ctx.fillStyle = '#111';
    ctx.strokeStyle = '#444';
    ctx.font = font;
    ctx.textBaseline = 'top';
    ctx.textAlign = 'center';
    const across = ticks(s[0], s[s.length - 1], Math.max(3, Math.floor(box.w / 70)));
    const up = ticks(d[0], d[d.length - 1], Math.max(3, Math.floor(box.h / 50)));
    for (const v of across) {
      const x = xOf(v);
      ctx.beginPath(); ctx.moveTo(x, box.y + box.h); ctx.lineTo(x, box.y + box.h + 4); ctx.stroke();
      ctx.fillText(shortText(v), x, box.y + box.h + 6);
    }
    ctx.fillText(`ridge width s (${unit})`, box.x + box.w / 2, box.y + box.h + 24);
    ctx.textBaseline = 'middle';
    ctx.textAlign = 'right';
    for (const v of up) {
      const y = yOf(v);
      ctx.beginPath(); ctx.moveTo(box.x - 4, y); ctx.lineTo(box.x, y); ctx.stroke();
      ctx.fillText(shortText(v), box.x - 6, y);
    }
    ctx.save();
    ctx.translate(12, box.y + box.h / 2);
    ctx.rotate(-Math.PI / 2);
    ctx.textAlign = 'center';
    ctx.fillText(`ridge gap d (${unit})`, 0, 0);
    ctx.restore();
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    return { xTicks: across.length, yTicks: up.length };
  }

  // The page's own cross-section and the keyboard cursor, over the chart.
  mark(input = this.input) {
    if (!this.data) return;
    this.input = input;
    const ctx = this.canvas.getContext('2d');
    ctx.putImageData(this.base, 0, 0);
    const box = this.plotBox();
    const s = this.data.ridgeWidth; const d = this.data.gap;
    const gap = Number(input.ridgeGap || input.placeholderGap);
    const width = Number(input.ridgeWidth || input.placeholderRidgeWidth);
    const x = box.x + ((width - s[0]) / (s[s.length - 1] - s[0])) * box.w;
    const y = box.y + box.h - ((gap - d[0]) / (d[d.length - 1] - d[0])) * box.h;
    if (Number.isFinite(x) && Number.isFinite(y)) {
      ctx.strokeStyle = '#000'; ctx.lineWidth = 2;
      ctx.beginPath(); ctx.arc(x, y, 5, 0, 2 * Math.PI); ctx.stroke();
    }
    if (this.cursor) {
      const [i, j] = this.cursor;
      const cx = box.x + (i / (s.length - 1)) * box.w; const cy = box.y + box.h - (j / (d.length - 1)) * box.h;
      ctx.strokeStyle = '#d1495b'; ctx.lineWidth = 2; ctx.strokeRect(cx - 4, cy - 4, 8, 8);
    }
  }

  pickAt(i, j) {
    this.onPick(shortText(this.data.gap[j]), shortText(this.data.ridgeWidth[i]));
  }

  click(event) {
    if (!this.data) return;
    const rect = this.canvas.getBoundingClientRect();
    const box = this.plotBox();
    const px = (event.clientX - rect.left) * (this.canvas.width / rect.width);
    const py = (event.clientY - rect.top) * (this.canvas.height / rect.height);
    const u = (px - box.x) / box.w; const v = (box.y + box.h - py) / box.h;
    if (u < 0 || u > 1 || v < 0 || v > 1) return;
    const i = Math.round(u * (this.data.ridgeWidth.length - 1));
    const j = Math.round(v * (this.data.gap.length - 1));
    this.cursor = [i, j];
    this.pickAt(i, j);
  }

  key(event) {
    if (!this.data) return;
    const nx = this.data.ridgeWidth.length; const ny = this.data.gap.length;
    const step = Math.max(1, Math.round(nx / 25));
    this.cursor ??= [Math.floor(nx / 2), Math.floor(ny / 2)];
    const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step] };
    if (moves[event.key]) {
      const [di, dj] = moves[event.key];
      this.cursor = [Math.min(nx - 1, Math.max(0, this.cursor[0] + di)), Math.min(ny - 1, Math.max(0, this.cursor[1] + dj))];
      event.preventDefault();
      this.mark();
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.pickAt(...this.cursor);
    }
  }
}

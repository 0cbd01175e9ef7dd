// The design chart on a canvas: ridge width s across, ridge gap d up, the
// impedance as colour with labelled contours (solid) and fc20/fc10 contours
// (dashed), the page's cross-section marked. uPlot draws series, not
// fields, so the contours are traced here by marching squares over the grid.
const margin = { left: 56, right: 12, top: 12, bottom: 40 };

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
    ctx.font = '11px sans-serif';
    for (const level of levels(data.impedance, 8)) {
      const pieces = trace(data.impedance, level, '#333', []);
      if (pieces.length) { const [x, y] = toCanvas(pieces[Math.floor(pieces.length / 2)][0]); ctx.fillStyle = '#111'; ctx.fillText(String(level), x + 2, y - 2); }
    }
    for (const level of levels(data.ratio, 5)) {
      const pieces = trace(data.ratio, level, '#8a2be2', [5, 4]);
      if (pieces.length) { const [x, y] = toCanvas(pieces[Math.floor(pieces.length / 3)][0]); ctx.fillStyle = '#8a2be2'; ctx.fillText(`${level}×`, x + 2, y + 12); }
    }
    ctx.setLineDash([]);
    ctx.strokeStyle = '#444';
    ctx.strokeRect(box.x, box.y, box.w, box.h);
    ctx.fillStyle = '#111';
    const sAxis = data.ridgeWidth; const dAxis = data.gap;
    ctx.fillText(shortText(sAxis[0]), box.x, box.y + box.h + 14);
    ctx.fillText(shortText(sAxis[nx - 1]), box.x + box.w - 30, box.y + box.h + 14);
    ctx.fillText(`ridge width s (${unit})`, box.x + box.w / 2 - 50, box.y + box.h + 30);
    ctx.fillText(shortText(dAxis[ny - 1]), 4, box.y + 10);
    ctx.fillText(shortText(dAxis[0]), 4, box.y + box.h);
    ctx.save(); ctx.translate(14, box.y + box.h / 2 + 40); ctx.rotate(-Math.PI / 2); ctx.fillText(`ridge gap d (${unit})`, 0, 0); ctx.restore();
    this.base = ctx.getImageData(0, 0, canvas.width, canvas.height);
    this.mark(input);
    canvas.dataset.drawn = 'true';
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

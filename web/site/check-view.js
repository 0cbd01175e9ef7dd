// The full-wave check's result: the library's rows as one table (the
// compared figures, the band's ratio, the modes), its warnings, and a
// picture of the TE10 field's |E| with its colour scale.
import { fillList } from './lists.js';

const headings = ['quantity', 'unit', 'closed form', 'full wave', 'atlas', 'full-wave error (%)', 'difference (%)',
  'threshold (%)', 'status', 'note'];
const cellsOf = (r) => [r.quantity, r.unit, r.closedForm, r.fullWave, r.atlas, r.fullWaveError, r.difference,
  r.threshold, r.status, r.note];

function rowsTable(rows) {
  const table = document.createElement('table');
  table.className = 'check';
  table.createCaption().textContent = 'Closed form beside the full wave, at infinite frequency';
  const head = table.createTHead().insertRow();
  for (const h of headings) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = h;
    head.append(th);
  }
  const body = table.createTBody();
  for (const r of rows) {
    const tr = body.insertRow();
    if (r.exceeds) tr.className = 'exceeds';
    cellsOf(r).forEach((text, i) => {
      const cell = document.createElement(i === 0 ? 'th' : 'td');
      if (i === 0) cell.scope = 'row';
      // Each cell names its column, for the stacked layout at phone width.
      cell.dataset.label = headings[i];
      cell.textContent = text ?? '–';
      if (text === null || text === '') cell.className = 'none';
      tr.append(cell);
    });
  }
  return table;
}

export function showCheck(node, result) {
  node.textContent = '';
  node.append(rowsTable(result.rows));
  const heading = document.createElement('p');
  heading.textContent = result.warnings.length ? 'Warnings:' : 'No warnings: the closed form agrees within its thresholds.';
  const warnings = document.createElement('ul');
  warnings.className = 'warnings';
  fillList(warnings, result.warnings);
  node.append(heading, warnings);
}

// |E| from 0 (white) to the largest (deep red); metal grey.
const metal = [120, 120, 120];
const shade = (v) => [255, Math.round(255 * (1 - v)), Math.round(255 * (1 - v) * 0.9)];

function drawField(canvas, field, width) {
  const { nx, ny, e } = field;
  const bitmap = document.createElement('canvas');
  bitmap.width = nx;
  bitmap.height = ny;
  const picture = bitmap.getContext('2d');
  const image = picture.createImageData(nx, ny);
  for (let j = 0; j < ny; ++j) {
    for (let i = 0; i < nx; ++i) {
      const v = e[j * nx + i];
      image.data.set([...(Number.isFinite(v) ? shade(v) : metal), 255], ((ny - 1 - j) * nx + i) * 4);
    }
  }
  picture.putImageData(image, 0, 0);
  // The guide's own proportions: height over width as the guide has them.
  canvas.width = width;
  canvas.height = Math.round(width * field.aspect);
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = true;
  ctx.drawImage(bitmap, 0, 0, canvas.width, canvas.height);
}

// The colour bar under the picture: 0 to 1 of the largest |E|, and metal.
function drawScale(canvas, width) {
  canvas.width = width;
  canvas.height = 34;
  const ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  const bar = { x: 0, y: 2, w: Math.round(width * 0.7), h: 12 };
  for (let x = 0; x < bar.w; ++x) {
    const [r, g, b] = shade(x / (bar.w - 1));
    ctx.fillStyle = `rgb(${r},${g},${b})`;
    ctx.fillRect(bar.x + x, bar.y, 1, bar.h);
  }
  ctx.strokeStyle = '#888';
  ctx.strokeRect(bar.x + 0.5, bar.y + 0.5, bar.w - 1, bar.h - 1);
  ctx.fillStyle = '#111';
  ctx.font = '11px sans-serif';
  ctx.textBaseline = 'top';
  ctx.textAlign = 'left';
  ctx.fillText('0', bar.x, bar.y + bar.h + 3);
  ctx.textAlign = 'center';
  ctx.fillText('0.5', bar.x + bar.w / 2, bar.y + bar.h + 3);
  ctx.textAlign = 'right';
  ctx.fillText('1 = largest |E|', bar.x + bar.w, bar.y + bar.h + 3);
  const key = { x: bar.x + bar.w + 12, size: 12 };
  ctx.fillStyle = `rgb(${metal.join(',')})`;
  ctx.fillRect(key.x, bar.y, key.size, key.size);
  ctx.fillStyle = '#111';
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  ctx.fillText('metal', key.x + key.size + 4, bar.y + key.size / 2);
}

export function showField(figure, field) {
  figure.hidden = false;
  const width = Math.max(200, Math.min(480, figure.parentElement.clientWidth - 8));
  drawField(figure.querySelector('#field'), field, width);
  drawScale(figure.querySelector('#field-scale'), width);
  figure.querySelector('figcaption').textContent =
    `|E| of the ${field.type} mode over the cross-section, to scale (${field.nx} × ${field.ny} points).`;
}

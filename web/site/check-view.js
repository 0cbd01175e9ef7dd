// The full-wave check's result: the side-by-side table, the bands, the
// modes, the warnings and a picture of the TE10 field's |E|.
const fixed = (x, digits) => (x === null || x === undefined ? '' : x.toFixed(digits));
// Digits: cutoffs in GHz to 4 decimals, impedances in ohm to 2, differences in percent to 2.
const digitsOf = (figure) => (figure.includes('GHz') ? 4 : 2);

function cell(row, text, header = false) {
  const node = document.createElement(header ? 'th' : 'td');
  node.textContent = text;
  row.append(node);
  return node;
}

function table(caption, headings, rows) {
  const node = document.createElement('table');
  node.className = 'check';
  node.createCaption().textContent = caption;
  const head = node.createTHead().insertRow();
  for (const h of headings) cell(head, h, true).scope = 'col';
  const body = node.createTBody();
  for (const r of rows) {
    const tr = body.insertRow();
    r.forEach((text, i) => { const c = cell(tr, text, i === 0); if (i === 0) c.scope = 'row'; });
  }
  return node;
}

function drawField(canvas, field) {
  const { nx, ny, e } = field;
  const ctx = canvas.getContext('2d');
  const image = ctx.createImageData(nx, ny);
  for (let j = 0; j < ny; ++j) {
    for (let i = 0; i < nx; ++i) {
      const v = e[j * nx + i];
      const k = ((ny - 1 - j) * nx + i) * 4;
      // Metal grey; the field from white (0) to deep red (1).
      const rgb = Number.isFinite(v) ? [255, Math.round(255 * (1 - v)), Math.round(255 * (1 - v) * 0.9)] : [120, 120, 120];
      image.data.set([...rgb, 255], k);
    }
  }
  const bitmap = document.createElement('canvas');
  bitmap.width = nx; bitmap.height = ny;
  bitmap.getContext('2d').putImageData(image, 0, 0);
  canvas.width = Math.min(480, canvas.parentElement.clientWidth - 8);
  canvas.height = Math.round((canvas.width * ny) / nx);
  ctx.imageSmoothingEnabled = true;
  ctx.drawImage(bitmap, 0, 0, canvas.width, canvas.height);
  canvas.hidden = false;
}

export function showField(canvas, field) { drawField(canvas, field); }

export function showCheck(node, result) {
  node.textContent = '';
  node.append(table('Closed form beside the full wave (at infinite frequency)',
    ['figure', 'closed form', 'full wave', '± error', 'difference %', 'status'],
    result.rows.map((r) => [`${r.figure}${r.against ? ` vs ${r.against}` : ''}`, fixed(r.closedForm, digitsOf(r.figure)),
      fixed(r.fullwave, digitsOf(r.figure)), fixed(r.fullwaveError, digitsOf(r.figure) + 2), fixed(r.difference, 2),
      r.exceeds ? `${r.status}, over threshold` : r.status])));
  const band = (name, b) => [name, fixed(b.low, 4), fixed(b.high, 4), fixed(b.ratio, 4), b.second, b.status];
  node.append(table('Single-mode band (GHz)', ['band', 'from', 'to', 'ratio', 'ended by', 'status'],
    [band('closed form', result.modelBand), band('full wave', result.realBand)]));
  node.append(table('Full-wave modes', ['mode', 'cutoff (GHz)', '± error'],
    result.modes.map((m) => [m.type, fixed(m.cutoff, 4), fixed(m.cutoffError, 6)])));
  const warnings = document.createElement('ul');
  warnings.className = 'warnings';
  for (const w of result.warnings) {
    const li = document.createElement('li');
    li.textContent = w;
    warnings.append(li);
  }
  const heading = document.createElement('p');
  heading.textContent = result.warnings.length ? 'Warnings:' : 'No warnings: the closed form agrees within its thresholds.';
  node.append(heading, warnings);
}

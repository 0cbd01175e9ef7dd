// The band design panel's answer: the status and the library's notes in its
// words, and the designs as the command line's `design` table prints them,
// a row per design, each row focusable and loaded into the calculator by a
// click or by Enter.

import { fillList } from './lists.js';

// The status and the notes: what cannot be had, what is offered instead,
// the designs dropped and why.
export function showNotes(node, result) {
  node.textContent = '';
  if (result.found && result.notes.length === 0) return;
  const lead = document.createElement('p');
  lead.className = result.found ? 'band-status' : 'band-status not-had';
  lead.textContent = `Status: ${result.status}.`;
  const list = document.createElement('ul');
  list.className = 'warnings';
  fillList(list, result.notes);
  node.append(lead);
  if (result.notes.length) node.append(list);
}

function headingCell(column) {
  const th = document.createElement('th');
  th.scope = 'col';
  th.title = column.title;
  th.append(column.heading);
  if (column.unit) {
    const unit = document.createElement('span');
    unit.className = 'unit';
    unit.textContent = `(${column.unit})`;
    th.append(document.createElement('br'), unit);
  }
  if (column.words) th.className = 'words';
  return th;
}

// The table under its title (outside the box that scrolls sideways, so that
// it stays within a phone's width); onLoad(i) loads row i's guide.
export function showDesigns(title, box, result, onLoad) {
  box.textContent = '';
  title.textContent = '';
  if (!result.rows.length) return null;
  title.textContent = result.found
    ? 'Designs that hold the band, best first'
    : 'The band cannot be had: the nearest designs';
  const table = document.createElement('table');
  table.className = 'designs';
  table.setAttribute('aria-labelledby', title.id);
  const head = table.createTHead().insertRow();
  const rank = document.createElement('th');
  rank.scope = 'col';
  rank.textContent = '#';
  head.append(rank, ...result.columns.map(headingCell));
  const body = table.createTBody();
  result.rows.forEach((row, i) => {
    const tr = body.insertRow();
    tr.tabIndex = 0;
    tr.dataset.index = String(i);
    if (!row.holdsBand) tr.className = 'nearest';
    const g = row.guide;
    tr.setAttribute('aria-label', `Design ${i + 1}, ${g.ridges} ridge: load it into the calculator`);
    const number = document.createElement('th');
    number.scope = 'row';
    number.textContent = String(i + 1);
    tr.append(number);
    row.cells.forEach((text, k) => {
      const td = document.createElement('td');
      td.textContent = text ?? '–';
      if (result.columns[k].words) td.className = 'words';
      tr.append(td);
    });
    tr.addEventListener('click', () => onLoad(i));
    tr.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        onLoad(i);
      }
    });
  });
  box.append(table);
  return table;
}

// Marks the loaded row.
export function markLoaded(box, index) {
  for (const tr of box.querySelectorAll('tbody tr')) {
    const loaded = tr.dataset.index === String(index);
    tr.classList.toggle('loaded', loaded);
    tr.setAttribute('aria-current', loaded ? 'true' : 'false');
  }
}

// A list of the library's sentences (warnings, notes) as a <ul>'s items.

// Replaces the items of `list` with one <li> per text.
export function fillList(list, texts) {
  list.textContent = '';
  for (const text of texts) {
    const item = document.createElement('li');
    item.textContent = text;
    list.append(item);
  }
}

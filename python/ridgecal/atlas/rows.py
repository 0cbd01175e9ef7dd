"""The atlas's stored quantities and the text of its data rows (see
docs/atlas-format.md): one row per node, each figure to 10 significant digits
and its error to 3."""

import math

from .. import _ridgecal

FORMAT = _ridgecal.atlas_format()
"""The words of the file's format as the library's reader knows them
(docs/atlas-format.md): first_line, leading_columns, quantities,
error_suffix, solved, failed."""

QUANTITIES = FORMAT["quantities"]
"""(name, unit) of each stored figure, in the order of the columns; each is
followed in a row by its estimated error (NAME + ERROR_SUFFIX, same unit)."""

LEADING_COLUMNS = FORMAT["leading_columns"]
"""The columns before the figures: the node (ridges i j k) and its status."""

ERROR_SUFFIX = FORMAT["error_suffix"]
SOLVED = FORMAT["solved"]
FAILED = FORMAT["failed"]

COLUMNS = LEADING_COLUMNS + tuple(
    column for name, _ in QUANTITIES for column in (name, name + ERROR_SUFFIX))
"""The column names of the data rows."""


def number_text(x):
    """The shortest text that reads back to the same double ('1' for 1.0, 'nan')."""
    x = float(x)
    if math.isnan(x):
        return "nan"
    text = repr(x)
    return text[:-2] if text.endswith(".0") else text


FIGURE_DIGITS = 10
"""Significant digits of a stored figure: its rounding, 5e-10 relative, is a
millionth of the tolerance the solves aim at (1e-4 by default)."""

ERROR_DIGITS = 3
"""Significant digits of a figure's estimated error."""


def figure_text(x, digits=FIGURE_DIGITS):
    """A stored figure's text: ``digits`` significant digits ('nan' for none).
    Half the file's size of the shortest exact text, and half its reading time."""
    x = float(x)
    return "nan" if math.isnan(x) else f"{x:.{digits}g}"


def node_key(node):
    """A row's first words: the node's ridge type and indices."""
    return f"{node.ridges} {node.i} {node.j} {node.k}"


def solved_row(node, figures):
    """A solved node's row: ``figures`` maps each quantity's name to its
    (value, error); they are written in QUANTITIES' order, every one of them."""
    missing = [name for name, _ in QUANTITIES if name not in figures]
    unknown = sorted(set(figures) - {name for name, _ in QUANTITIES})
    if missing or unknown:
        raise ValueError(f"a row needs every quantity: missing {missing}, unknown {unknown}")
    return " ".join([node_key(node), SOLVED] + [text for name, _ in QUANTITIES
                                            for text in (figure_text(figures[name][0]),
                                                         figure_text(figures[name][1], ERROR_DIGITS))])


def failed_row(node, reason):
    """A failed node's row: the reason on one line, to the end of it."""
    one_line = " ".join(str(reason).split()) or "no reason given"
    return f"{node_key(node)} {FAILED} {one_line}"

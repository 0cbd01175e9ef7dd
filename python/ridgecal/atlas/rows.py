"""The atlas's stored quantities and the text of its data rows (see
docs/atlas-format.md): one row per node, numbers in the shortest text that
reads back to the same double."""

import math

from .. import _ridgecal

FORMAT = _ridgecal.atlas_format()
"""The words of the file's format as the library's reader knows them
(docs/atlas-format.md): first_line, leading_columns, quantities,
error_suffix, solved, failed."""

QUANTITIES = FORMAT["quantities"]
"""(name, unit) of each stored figure, in the order of the columns; each is
followed in a row by its estimated error (NAME + ERROR_SUFFIX, same unit)."""

ERROR_SUFFIX = FORMAT["error_suffix"]
SOLVED = FORMAT["solved"]
FAILED = FORMAT["failed"]

COLUMNS = FORMAT["leading_columns"] + tuple(
    column for name, _ in QUANTITIES for column in (name, name + ERROR_SUFFIX))
"""The column names of the data rows."""


def number_text(x):
    """The shortest text that reads back to the same double ('1' for 1.0, 'nan')."""
    x = float(x)
    if math.isnan(x):
        return "nan"
    text = repr(x)
    return text[:-2] if text.endswith(".0") else text


def _key(node):
    return f"{node.ridges} {node.i} {node.j} {node.k}"


def solved_row(node, figures):
    """A solved node's row: figures as (value, error) pairs in QUANTITIES' order."""
    if len(figures) != len(QUANTITIES):
        raise ValueError(f"a row needs {len(QUANTITIES)} figures, not {len(figures)}")
    return " ".join([_key(node), SOLVED] + [number_text(v) for pair in figures for v in pair])


def failed_row(node, reason):
    """A failed node's row: the reason on one line, to the end of it."""
    one_line = " ".join(str(reason).split()) or "no reason given"
    return f"{_key(node)} {FAILED} {one_line}"

"""The atlas file's header (docs/atlas-format.md) and a reader of the whole
file, for the figures and the tests."""

import math
from dataclasses import dataclass, field
from typing import Dict, List, Optional, Tuple

import numpy as np

from .grid import AXIS_NAMES, RIDGE_TYPES, Axis, Grid
from .row_rules import number, quoted, row_fault, whole
from .rows import COLUMNS, ERROR_SUFFIX, FAILED, FORMAT, LEADING_COLUMNS, QUANTITIES, SOLVED, number_text

FIRST_LINE = FORMAT["first_line"]
UNITS = dict(QUANTITIES)
MOST_AXIS_NODES = FORMAT["most_axis_nodes"]
MOST_NODES = FORMAT["most_nodes"]
DATA = "data"


def header(grid, made_by, tolerance, modes):
    """The header's lines, up to and including 'data', each ending in a newline."""
    lines = [FIRST_LINE, f"made-by {made_by}", f"solver-tolerance {number_text(tolerance)}",
             f"solver-modes {modes}"]
    for axis in grid.axes:
        spacing = "log" if axis.logarithmic else "linear"
        if axis.listed is not None:
            lines.append(f"axis {axis.name} {spacing} at " + " ".join(number_text(x) for x in axis.listed))
        else:
            lines.append(f"axis {axis.name} {spacing} {number_text(axis.first)} {number_text(axis.last)} {axis.count}")
    lines += [f"quantity {name} {unit}" for name, unit in QUANTITIES]
    lines += ["columns " + " ".join(COLUMNS), DATA]
    return "".join(line + "\n" for line in lines)


@dataclass
class Atlas:
    """An atlas file read back: its header's facts, and per ridge type each
    quantity (and its error) as an array indexed [i, j, k]; nan where the node
    lacks the figure or failed. ``failed`` maps (ridges, i, j, k) to the reason."""

    grid: Grid
    made_by: str
    tolerance: float
    modes: int
    values: Dict[str, Dict[str, np.ndarray]]
    failed: Dict[Tuple[str, int, int, int], str]

    def ratios(self, axis):
        """The node values of axis 0 (b/a), 1 (s/a) or 2 (d/b)."""
        return np.array(self.grid.axes[axis].values())


class AtlasFileError(ValueError):
    """A file the reader refuses: 'FILE: line N: what is wrong', as the
    library's reader says it."""


class _Refusal(Exception):
    """What is wrong at a line, before the file's name is put to it."""

    def __init__(self, line, why):
        super().__init__(f"line {line}: {why}")


def _text(line, n):
    """A line's bytes as text; refuses one that is not UTF-8."""
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        raise _Refusal(n, "not UTF-8 text") from None


def _expect_words(words, count, form, n):
    if len(words) != count:
        raise _Refusal(n, f"expected {quoted(form)}, found {len(words)} words")


def _finite(word, what, n):
    value = number(word)
    if value is None or not math.isfinite(value):
        raise _Refusal(n, f"{what} {quoted(word)} is not a finite number")
    return value


def _whole(word, what, n):
    value = whole(word)
    if value is None:
        raise _Refusal(n, f"{what} {quoted(word)} is not a whole number")
    return value


def _axis(words, index, n):
    """An axis line: 'axis NAME SPACING FIRST LAST COUNT' or 'axis NAME SPACING at V1 .. VN'."""
    listed = len(words) >= 4 and words[3] == "at"
    if not listed:
        _expect_words(words, 6, "axis NAME linear|log FIRST LAST COUNT' or 'axis NAME linear|log at V1 .. VN", n)
    if index >= len(AXIS_NAMES):
        raise _Refusal(n, f"a fourth axis {quoted(words[1])}; the atlas has three")
    if words[1] != AXIS_NAMES[index]:
        raise _Refusal(n, f"axis {quoted(words[1])} where {quoted(AXIS_NAMES[index])} was expected")
    if words[2] not in ("linear", "log"):
        raise _Refusal(n, f"axis spacing {quoted(words[2])} is neither 'linear' nor 'log'")
    logarithmic = words[2] == "log"
    if listed:
        nodes = tuple(_finite(word, "axis node", n) for word in words[4:])
        count = min(len(nodes), MOST_AXIS_NODES + 1)
    else:
        count = _whole(words[5], "axis node count", n)
    if not 1 <= count <= MOST_AXIS_NODES:
        raise _Refusal(n, f"axis node count {count} is not from 1 to {MOST_AXIS_NODES}")
    if listed:
        for m in range(1, len(nodes)):
            if not nodes[m] > nodes[m - 1]:
                raise _Refusal(n, f"axis node {quoted(words[4 + m])} does not exceed the one before it")
        if nodes[0] <= 0.0:
            raise _Refusal(n, f"axis first node {quoted(words[4])} is not positive")
        return Axis(words[1], nodes[0], nodes[-1], count, logarithmic, nodes)
    first = _finite(words[3], "axis first node", n)
    last = _finite(words[4], "axis last node", n)
    if first <= 0.0:
        raise _Refusal(n, f"axis first node {quoted(words[3])} is not positive")
    if (last != first) if count == 1 else (last <= first):
        raise _Refusal(n, f"axis last node {quoted(words[4])} must exceed the first (equal it for a single node)")
    return Axis(words[1], first, last, count, logarithmic)


@dataclass
class _Header:
    """The header's settings as read, each None until its line."""

    made_by: Optional[str] = None
    tolerance: Optional[float] = None
    modes: Optional[int] = None
    axes: List[Axis] = field(default_factory=list)
    quantities: List[str] = field(default_factory=list)  # every quantity line's name, known or not, in order
    columns: bool = False


def _quantity(words, header, n):
    _expect_words(words, 3, "quantity NAME UNIT", n)
    name, unit = words[1], words[2]
    if name in header.quantities:
        raise _Refusal(n, f"quantity {quoted(name)} a second time")
    if name in UNITS and UNITS[name] != unit:
        raise _Refusal(n, f"quantity {quoted(name)} in {quoted(unit)} where its unit is {quoted(UNITS[name])}")
    header.quantities.append(name)


def _columns(words, header, n):
    expected = list(LEADING_COLUMNS) + [c for name in header.quantities for c in (name, name + ERROR_SUFFIX)]
    for c in range(max(len(words) - 1, len(expected))):
        found = quoted(words[c + 1]) if c + 1 < len(words) else "nothing"
        want = quoted(expected[c]) if c < len(expected) else "the end of the line"
        if found != want:
            raise _Refusal(n, f"column {c + 1} is {found} where the quantity lines give {want}")


def _read_header(lines):
    """The header up to its 'data' line: the settings and that line's number."""
    header = _Header()
    for n in range(2, len(lines) + 1):
        words = _text(lines[n - 1], n).split(" ")
        key = words[0]
        if key == DATA:
            _expect_words(words, 1, DATA, n)
            return header, n
        if header.columns:
            raise _Refusal(n, f"{quoted(key)} after the columns line, where 'data' was expected")

        def once(seen):
            if seen:
                raise _Refusal(n, f"a second {quoted(key)} line")

        if key == "made-by":
            once(header.made_by is not None)
            _expect_words(words, 2, "made-by VERSION", n)
            if not words[1]:
                raise _Refusal(n, "made-by names no version")
            header.made_by = words[1]
        elif key == "solver-tolerance":
            once(header.tolerance is not None)
            _expect_words(words, 2, "solver-tolerance X", n)
            header.tolerance = _finite(words[1], "solver tolerance", n)
            if header.tolerance <= 0.0:
                raise _Refusal(n, f"solver tolerance {quoted(words[1])} is not positive")
        elif key == "solver-modes":
            once(header.modes is not None)
            _expect_words(words, 2, "solver-modes N", n)
            header.modes = _whole(words[1], "solver modes", n)
            if header.modes < 1:
                raise _Refusal(n, f"solver modes {quoted(words[1])} is not positive")
        elif key == "axis":
            header.axes.append(_axis(words, len(header.axes), n))
        elif key == "quantity":
            _quantity(words, header, n)
        elif key == "columns":
            _columns(words, header, n)
            header.columns = True
        else:
            raise _Refusal(n, f"unknown header line {quoted(key)}")
    raise _Refusal(len(lines), f"the file ends before its '{DATA}' line")


def _require_complete(header, n):
    """Refuses a header that lacks a line the lookup needs; ``n`` is the data line."""
    def missing(what):
        raise _Refusal(n, f"'{DATA}' before {what}")

    if header.made_by is None:
        missing("a 'made-by' line")
    if header.tolerance is None:
        missing("a 'solver-tolerance' line")
    if header.modes is None:
        missing("a 'solver-modes' line")
    if len(header.axes) < len(AXIS_NAMES):
        missing(f"the axis {quoted(AXIS_NAMES[len(header.axes)])}")
    for name in UNITS:
        if name not in header.quantities:
            missing(f"the quantity {quoted(name)}")
    if not header.columns:
        missing("a 'columns' line")


def _read_row(line, n, header, ridges, index, values, failed):
    """One data row, for node ``index`` (i, j, k) of ridge type ``ridges``: its
    figures into ``values``, or its reason into ``failed``."""
    words = _text(line, n).split(" ")
    key = (ridges, *index)
    if words[:4] != [ridges, *map(str, index)] or len(words) < len(LEADING_COLUMNS):
        raise _Refusal(n, f"a row for node {quoted(' '.join(map(str, key)))} was expected here "
                          "(double ridges first, k fastest)")
    if words[4] == FAILED:
        reason = line.decode("utf-8").split(" ", 5)[5:]
        if not reason or not reason[0].strip(" "):
            raise _Refusal(n, "a failed row without the solver's reason")
        failed[key] = reason[0]
        return
    if words[4] != SOLVED:
        raise _Refusal(n, f"status {quoted(words[4])} is neither {quoted(SOLVED)} nor {quoted(FAILED)}")
    columns = len(LEADING_COLUMNS) + 2 * len(header.quantities)
    if len(words) != columns:
        raise _Refusal(n, f"{len(words)} columns where the columns line names {columns}")
    figures = {}
    for c, name in enumerate(header.quantities):
        if name in UNITS:
            at = len(LEADING_COLUMNS) + 2 * c
            figures[name], figures[name + ERROR_SUFFIX] = words[at], words[at + 1]
    fault = row_fault(ridges, figures)
    if fault:
        raise _Refusal(n, fault)
    for column, word in figures.items():
        values[ridges][column][index] = number(word)


def _read(data) -> Atlas:
    lines = data.split(b"\n")
    if lines[-1] == b"" and len(lines) > 1:
        lines.pop()
    if lines[0] != FIRST_LINE.encode("utf-8"):
        raise _Refusal(1, f"not a ridgecal atlas of this version: the first line must be {quoted(FIRST_LINE)}")
    header, data_line = _read_header(lines)
    _require_complete(header, data_line)
    grid = Grid(*header.axes)
    shape = tuple(axis.count for axis in grid.axes)
    nodes = grid.nodes_per_type
    if nodes > MOST_NODES:
        raise _Refusal(data_line, f"the grid has {nodes} nodes per ridge type, more than {MOST_NODES}")
    rows = lines[data_line:]
    if len(rows) != len(RIDGE_TYPES) * nodes:
        raise _Refusal(data_line, f"{len(rows)} data rows where the grid has {len(RIDGE_TYPES) * nodes} "
                                  f"({len(RIDGE_TYPES)} ridge types × {shape[0]} × {shape[1]} × {shape[2]})")
    values = {r: {c: np.full(shape, np.nan) for c in COLUMNS[len(LEADING_COLUMNS):]} for r in RIDGE_TYPES}
    failed = {}
    for r, line in enumerate(rows):
        index = tuple(int(x) for x in np.unravel_index(r % nodes, shape))  # k fastest
        _read_row(line, data_line + 1 + r, header, RIDGE_TYPES[r // nodes], index, values, failed)
    return Atlas(grid, header.made_by, header.tolerance, header.modes, values, failed)


def read_atlas(path) -> Atlas:
    """Reads an atlas file as the library's reader does, refusing what it
    refuses: another format or version, a header line missing, twice or out
    of place, a row missing, out of place or of another node, a word that is
    no number, a figure that breaks its quantity's rules (row_rules). Raises
    AtlasFileError, 'FILE: line N: what is wrong', or OSError."""
    with open(path, "rb") as f:
        data = f.read()
    try:
        return _read(data)
    except _Refusal as e:
        raise AtlasFileError(f"{path}: {e}") from None


def error_column(name):
    return name + ERROR_SUFFIX

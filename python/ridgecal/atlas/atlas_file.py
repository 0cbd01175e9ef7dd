"""The atlas file's header (docs/atlas-format.md) and a reader of the whole
file, for the figures and the tests."""

from dataclasses import dataclass
from typing import Dict, List, Tuple

import numpy as np

from .grid import RIDGE_TYPES, Grid, make_grid
from .rows import COLUMNS, ERROR_SUFFIX, FAILED, QUANTITIES, SOLVED, number_text

MAGIC = "ridgecal-atlas"
FORMAT_VERSION = 1
DATA = "data"


def header(grid, made_by, tolerance, modes):
    """The header's lines, up to and including 'data', each ending in a newline."""
    lines = [f"{MAGIC} {FORMAT_VERSION}", f"made-by {made_by}", f"solver-tolerance {number_text(tolerance)}",
             f"solver-modes {modes}"]
    for axis in grid.axes:
        spacing = "log" if axis.logarithmic else "linear"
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


def _refuse(path, number, line, why):
    raise ValueError(f"{path}:{number}: {why}: {line[:80]!r}")


def read_atlas(path) -> Atlas:
    """Reads an atlas file; refuses another format or version, or a row that does not fit."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0] != f"{MAGIC} {FORMAT_VERSION}":
        raise ValueError(f"{path}: not a version {FORMAT_VERSION} atlas file")
    facts: Dict[str, List[str]] = {}
    axes = []
    number = 1
    for number, line in enumerate(lines[1:], start=2):
        if line == DATA:
            break
        word, _, rest = line.partition(" ")
        if word == "axis":
            name, spacing, first, last, count = rest.split(" ")
            axes.append(((float(first), float(last), spacing == "log"), int(count)))
        elif word != "quantity":
            facts[word] = rest.split(" ")
    else:
        raise ValueError(f"{path}: no '{DATA}' line")
    if facts.get("columns") != list(COLUMNS):
        raise ValueError(f"{path}: columns differ from this reader's")
    grid = make_grid(tuple(count for _, count in axes), tuple(r for r, _ in axes))
    shape = tuple(axis.count for axis in grid.axes)
    values = {r: {c: np.full(shape, np.nan) for c in COLUMNS[5:]} for r in RIDGE_TYPES}
    failed = {}
    for number, line in enumerate(lines[number:], start=number + 1):
        words = line.split(" ")
        if len(words) < 5 or words[0] not in RIDGE_TYPES:
            _refuse(path, number, line, "not a data row")
        key = (words[0], int(words[1]), int(words[2]), int(words[3]))
        if words[4] == FAILED:
            failed[key] = " ".join(words[5:])
        elif words[4] == SOLVED and len(words) == len(COLUMNS):
            for column, text in zip(COLUMNS[5:], words[5:]):
                values[key[0]][column][key[1:]] = float(text)
        else:
            _refuse(path, number, line, "a row neither solved nor failed")
    return Atlas(grid, facts["made-by"][0], float(facts["solver-tolerance"][0]), int(facts["solver-modes"][0]),
                 values, failed)


def error_column(name):
    return name + ERROR_SUFFIX

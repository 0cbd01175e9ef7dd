"""The atlas's grid: three axes of ratios (b/a, s/a, d/b) and the ridge types,
the nodes in the file's order, and the chunks the build solves them in."""

import math
from dataclasses import dataclass
from typing import List, Optional, Tuple

from .rows import FORMAT

RIDGE_TYPES = FORMAT["ridge_types"]
"""Ridge types in the file's order: double ridges first."""

AXIS_NAMES = FORMAT["axis_names"]
"""The axes' names in the header, in the file's order (b/a, s/a, d/b)."""

LEAST_COUNT = 2
"""Nodes per axis at least: the lookup interpolates between two."""


@dataclass(frozen=True)
class Axis:
    """One axis: ``count`` nodes from ``first`` to ``last``, evenly spaced
    (in the logarithm when ``logarithmic``), or the rising ratios ``listed``
    one by one. The lookup interpolates in the ratio's logarithm on a
    logarithmic axis."""

    name: str
    first: float
    last: float
    count: int
    logarithmic: bool = False
    listed: Optional[Tuple[float, ...]] = None

    def value(self, index):
        """The ratio at node ``index`` (0 .. count - 1); the ends exactly."""
        if self.listed is not None:
            return self.listed[index]
        if index == 0:
            return self.first
        if index == self.count - 1:
            return self.last
        t = index / (self.count - 1)
        if self.logarithmic:
            return math.exp(math.log(self.first) + t * (math.log(self.last) - math.log(self.first)))
        return self.first + t * (self.last - self.first)

    def values(self):
        return [self.value(i) for i in range(self.count)]


@dataclass(frozen=True)
class Grid:
    """The three axes (b/a, s/a, d/b); every node is solved for each ridge type."""

    height: Axis
    ridge_width: Axis
    gap: Axis

    @property
    def axes(self):
        return (self.height, self.ridge_width, self.gap)

    @property
    def nodes_per_type(self):
        return self.height.count * self.ridge_width.count * self.gap.count


@dataclass(frozen=True)
class Node:
    """One cross-section of the grid: its ridge type, indices and ratios."""

    ridges: str
    i: int
    j: int
    k: int
    height_width: float       # b/a
    ridge_width_width: float  # s/a
    gap_height: float         # d/b


# The design space's ranges (b/a, s/a, d/b), and the counts of an evenly
# spaced grid over them when none is given.
SHIPPED_RANGES = ((0.2, 1.0, False), (0.05, 0.9, False), (0.01, 1.0, True))
EVEN_COUNTS = (13, 21, 32)


def _rounded(x):
    """A node ratio to 6 digits, for a header a person can read."""
    return float(f"{x:.6g}")


def _shipped_heights():
    """b/a: evenly in the logarithm, a step of 10.6 %: a TE01-type cutoff goes
    like a/b, and a low guide's modes cross over the shortest spans of b/a."""
    return tuple(_rounded(0.2 * 5 ** (n / 16)) for n in range(17))  # 0.2 .. 1.0


def _shipped_ridge_widths():
    """s/a: four times as dense below 0.175 and twice below 0.3 and above 0.7,
    where a narrow ridge's figures and a wide ridge's impedances bend
    fastest; every 0.04 between, where a single ridge's modes cross."""
    narrowest = [0.05 + 0.015625 * n for n in range(8)]      # 0.05 .. 0.159
    narrow = [0.175 + 0.03125 * n for n in range(5)]         # 0.175 .. 0.3
    middle = [0.3 + 0.04 * n for n in range(1, 11)]          # .. 0.7
    wide = [0.7 + 0.2 * n / 6 for n in range(1, 7)]           # .. 0.9
    return tuple(_rounded(x) for x in narrowest + narrow + middle + wide)


def _shipped_gaps():
    """d/b: evenly in the logarithm up to 0.2 (a deep ridge's figures are near
    power laws of the gap), then every 0.04 up to 1, where a tall guide's
    impedances change fourfold between the nodes of a logarithmic axis."""
    deep = [0.01 * 20 ** (n / 11) for n in range(12)]         # 0.01 .. 0.2
    shallow = [0.2 + 0.04 * n for n in range(1, 21)]          # .. 1.0
    return tuple(_rounded(x) for x in deep + shallow)


def _listed_axis(name, listed, logarithmic):
    return Axis(name, listed[0], listed[-1], len(listed), logarithmic, listed)


def shipped_grid():
    """The shipped atlas's grid: the b/a, s/a and d/b nodes above (17 × 29 ×
    32 per ridge type). Measured: the impedances' interpolation error on the
    13 × 14 × 17 evenly spaced grid reached 4 % at d/b 0.56–1 in tall single
    ridges, and 0.3 % at s/a below 0.2; on 13 × 25 × 32 with b/a every 1/15
    and s/a every 0.067 from 0.3 to 0.7, a single ridge's second mode 1.1 %
    at b/a 0.36, s/a 0.26, d/b 0.03, where three modes of one family bend
    past each other."""
    return Grid(_listed_axis(AXIS_NAMES[0], _shipped_heights(), True),
                _listed_axis(AXIS_NAMES[1], _shipped_ridge_widths(), False),
                _listed_axis(AXIS_NAMES[2], _shipped_gaps(), True))


def make_grid(counts=EVEN_COUNTS, ranges=SHIPPED_RANGES):
    """The grid of ``counts`` nodes per axis over ``ranges`` ((first, last,
    logarithmic) per axis), evenly spaced. Refuses what the lookup could not read."""
    axes = []
    for name, count, (first, last, logarithmic) in zip(AXIS_NAMES, counts, ranges):
        if not isinstance(count, int) or count < LEAST_COUNT:
            raise ValueError(f"axis {name}: count = {count!r}: must be a whole number of at least {LEAST_COUNT}")
        if not (math.isfinite(first) and math.isfinite(last) and 0.0 < first < last):
            raise ValueError(f"axis {name}: from {first!r} to {last!r}: must rise from above 0")
        axes.append(Axis(name, float(first), float(last), count, logarithmic))
    return Grid(*axes)


def listed_grid(listed, logarithmic=tuple(r[2] for r in SHIPPED_RANGES)):
    """The grid of the node ratios ``listed`` per axis (each rising from above 0)."""
    axes = []
    for name, ratios, log in zip(AXIS_NAMES, listed, logarithmic):
        ratios = tuple(float(x) for x in ratios)
        if len(ratios) < LEAST_COUNT or not all(math.isfinite(x) for x in ratios) or ratios[0] <= 0.0 \
                or any(b <= a for a, b in zip(ratios, ratios[1:])):
            raise ValueError(f"axis {name}: nodes {ratios!r}: must be at least {LEAST_COUNT}, rising from above 0")
        axes.append(_listed_axis(name, ratios, log))
    return Grid(*axes)


def nodes(grid) -> List[Node]:
    """Every node in the file's order: double ridges first, then single; i
    (b/a) slowest, k (d/b) fastest."""
    h, s, g = (axis.values() for axis in grid.axes)
    return [Node(ridges, i, j, k, h[i], s[j], g[k])
            for ridges in RIDGE_TYPES
            for i in range(grid.height.count)
            for j in range(grid.ridge_width.count)
            for k in range(grid.gap.count)]


def chunks(all_nodes, size) -> List[Tuple[int, List[Node]]]:
    """The nodes cut into numbered runs of ``size`` (the last shorter)."""
    return [(n, all_nodes[start:start + size]) for n, start in enumerate(range(0, len(all_nodes), size))]

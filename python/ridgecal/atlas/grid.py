"""The atlas's grid: three axes of ratios (b/a, s/a, d/b) and the ridge types,
the nodes in the file's order, and the chunks the build solves them in."""

import math
from dataclasses import dataclass
from typing import List, Tuple

RIDGE_TYPES = ("double", "single")
"""Ridge types in the file's order: double ridges first."""

AXIS_NAMES = ("height/width", "ridge-width/width", "gap/height")
"""The axes' names in the header, in the file's order (b/a, s/a, d/b)."""

LEAST_COUNT = 2
"""Nodes per axis at least: the lookup interpolates between two."""


@dataclass(frozen=True)
class Axis:
    """One axis: ``count`` nodes from ``first`` to ``last``, evenly spaced
    (in the logarithm when ``logarithmic``)."""

    name: str
    first: float
    last: float
    count: int
    logarithmic: bool = False

    def value(self, index):
        """The ratio at node ``index`` (0 .. count - 1); the ends exactly."""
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


# The shipped grid's ranges (b/a, s/a, d/b) and its counts per axis.
SHIPPED_RANGES = ((0.2, 1.0, False), (0.05, 0.9, False), (0.01, 1.0, True))
SHIPPED_COUNTS = (13, 14, 17)


def make_grid(counts=SHIPPED_COUNTS, ranges=SHIPPED_RANGES):
    """The grid of ``counts`` nodes per axis over ``ranges`` ((first, last,
    logarithmic) per axis). Refuses what the lookup could not read."""
    axes = []
    for name, count, (first, last, logarithmic) in zip(AXIS_NAMES, counts, ranges):
        if not isinstance(count, int) or count < LEAST_COUNT:
            raise ValueError(f"axis {name}: count = {count!r}: must be a whole number of at least {LEAST_COUNT}")
        if not (math.isfinite(first) and math.isfinite(last) and 0.0 < first < last):
            raise ValueError(f"axis {name}: from {first!r} to {last!r}: must rise from above 0")
        axes.append(Axis(name, float(first), float(last), count, logarithmic))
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

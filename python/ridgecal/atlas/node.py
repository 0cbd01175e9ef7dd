"""One node of the atlas solved directly, and a chunk of them: the function
each Dask task runs. The library solves the node and sorts its modes into
the stored quantities (``_ridgecal.solve_atlas_node``); every figure is
scale-free, the guide solved at width a = 1 m."""

from .. import _ridgecal
from ..guide import Guide
from .rows import failed_row, solved_row

WIDTH = 1.0
"""m: the width every node is solved at, so that cutoff × a is the cutoff in Hz."""


def node_guide(node):
    """The cross-section of a node, width 1 m."""
    height = node.height_width * WIDTH
    return Guide(WIDTH, height, node.gap_height * height, node.ridge_width_width * WIDTH, node.ridges)


def node_figures(node, modes, tolerance):
    """{quantity name: (value, error)} of a node, in the file's scale-free
    units (NaN for a figure the node does not have). Raises RuntimeError or
    ValueError when the solver refuses the node."""
    return _ridgecal.solve_atlas_node(node.ridges, node.height_width, node.ridge_width_width, node.gap_height,
                                      modes, tolerance)


def solve_node(node, modes, tolerance):
    """The file's row of one node: solved, or failed with the solver's reason."""
    try:
        figures = node_figures(node, modes, tolerance)
    except (RuntimeError, ValueError) as e:  # the solver's refusal, or the guide's
        return failed_row(node, str(e) or type(e).__name__)
    return solved_row(node, figures)


def solve_chunk(chunk_nodes, modes, tolerance, solve=solve_node):
    """The rows of a chunk of nodes, in order: one Dask task."""
    return [solve(node, modes, tolerance) for node in chunk_nodes]

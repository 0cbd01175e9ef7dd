"""One node of the atlas solved by the full-wave check, and a chunk of them:
the function each Dask task runs. Every figure is scale-free: the guide is
solved with width a = 1 m, so a cutoff in Hz is the cutoff × a in Hz·m."""

import math

from ..analysis import DEFAULT_BREAKDOWN_FIELD
from ..fullwave import check
from ..guide import Guide
from .rows import failed_row, solved_row

WIDTH = 1.0
"""m: the width every node is solved at, so that cutoff × a is the cutoff in Hz."""

NAN = float("nan")


def node_guide(node):
    """The cross-section of a node, width 1 m."""
    height = node.height_width * WIDTH
    return Guide(WIDTH, height, node.gap_height * height, node.ridge_width_width * WIDTH, node.ridges)


def _lowest(modes, mode_type):
    """(cutoff, error) in Hz of the lowest mode of the type; nan when none was found."""
    for m in modes:  # ascending cutoff
        if m.type == mode_type:
            return m.cutoff, m.cutoff_error
    return NAN, NAN


def _second(modes):
    """(cutoff, error) in Hz of the real second mode: the lowest mode but TE10,
    of any type, as the check's real band takes it."""
    te10 = next((m for m in modes if m.type == "TE10"), None)
    others = [m for m in modes if m is not te10]
    if te10 is None or not others:
        return NAN, NAN
    return others[0].cutoff, others[0].cutoff_error


def _of_family(modes, te10_family, ordinal):
    """(cutoff, error) in Hz of the mode ``ordinal`` (0: the lowest) of a family:
    TE10's (E across the gap even about the vertical centre plane) or TE20's;
    nan when fewer were found."""
    family = [m for m in modes if m.te10_family == te10_family]
    if len(family) <= ordinal:
        return NAN, NAN
    return family[ordinal].cutoff, family[ordinal].cutoff_error


def _class_second(modes, mode_type):
    """(cutoff, error) in Hz of the mode after the lowest of the type in its
    symmetry class (the parities about both centre planes): a double ridge's
    types are each the lowest of their class. nan in a single ridge (no
    horizontal plane: its families serve) or when none was found."""
    first = next((m for m in modes if m.type == mode_type), None)
    if first is None or first.horizontal_parity == 0:
        return NAN, NAN
    same_class = [m for m in modes
                  if m.te10_family == first.te10_family and m.horizontal_parity == first.horizontal_parity]
    after = same_class.index(first) + 1
    if after >= len(same_class):
        return NAN, NAN
    return same_class[after].cutoff, same_class[after].cutoff_error


def _pair(comparison):
    """(full-wave value, its error) of a comparison; nan for a figure the guide lacks."""
    if comparison is None:
        return NAN, NAN
    return comparison.fullwave, comparison.fullwave_error


def node_figures(result):
    """The stored figures of a node from its check (width 1 m), in the
    order of QUANTITIES, each as (value, error)."""
    field_squared = DEFAULT_BREAKDOWN_FIELD ** 2  # (V/m)²: the check's peak power is at this field; a = 1 m
    peak, peak_error = _pair(result.peak_power)
    return [
        _pair(result.te10_cutoff),
        _lowest(result.modes, "TE20-type"),
        _lowest(result.modes, "TE01-type"),
        _lowest(result.modes, "TE11-type"),
        _second(result.modes),
        _of_family(result.modes, False, 0),
        _of_family(result.modes, True, 1),
        _of_family(result.modes, False, 1),
        _of_family(result.modes, True, 2),
        _class_second(result.modes, "TE20-type"),
        _class_second(result.modes, "TE01-type"),
        _class_second(result.modes, "TE11-type"),
        _pair(result.z_pv),
        _pair(result.z_vi),
        _pair(result.z_pi),
        _pair(result.z_vi_flat_wall),
        _pair(result.z_pi_flat_wall),
        (peak / field_squared, peak_error / field_squared),
        _pair(result.ridge_power_share),
    ]


def solve_node(node, modes, tolerance):
    """The file's row of one node: solved, or failed with the solver's reason."""
    try:
        result = check(node_guide(node), modes=modes, tolerance=tolerance)
    except (RuntimeError, ValueError) as e:  # the solver's refusal, or the guide's
        return failed_row(node, str(e) or type(e).__name__)
    figures = node_figures(result)
    if not all(math.isfinite(v) or math.isnan(v) for pair in figures for v in pair):
        return failed_row(node, "the solver gave an infinite figure")
    return solved_row(node, figures)


def solve_chunk(chunk_nodes, modes, tolerance, solve=solve_node):
    """The rows of a chunk of nodes, in order: one Dask task."""
    return [solve(node, modes, tolerance) for node in chunk_nodes]

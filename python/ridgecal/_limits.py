"""The limits and defaults the Python side shares with the compiled core and
the command line, each read from the binding in this one module.

Some names are not exposed by every build of the binding yet: each such read
carries today's value as a stand-in, marked where it stands, so that the
stand-ins can be deleted together once the binding has the names."""

import math

from . import _ridgecal


def _step_count(start, stop, step):
    """Rows of a range from start to stop in steps of step, stop included when
    a step lands on it within 1e-9 of a step (computed in double)."""
    return int(math.floor((stop - start) / step + 1e-9)) + 1


# until the binding exposes CHECK_DEFAULTS
CHECK_DEFAULTS = dict(getattr(_ridgecal, "CHECK_DEFAULTS", dict(
    modes=6, tolerance=1e-4, cutoff_threshold=0.5, te20_threshold=1.0, impedance_threshold=3.0,
    max_unknowns=400000, time_limit=300.0)))
"""Defaults of the full-wave check's options: modes, tolerance (relative),
thresholds (%), max_unknowns, time_limit (s)."""

MOST_ROWS = getattr(_ridgecal, "MOST_ROWS", 10_000_000)  # until the binding exposes MOST_ROWS
"""Rows of one swept range, and cells of one map, at most."""
MODES_MIN = getattr(_ridgecal, "MODES_MIN", 2)  # until the binding exposes MODES_MIN
MODES_MAX = getattr(_ridgecal, "MODES_MAX", 20)  # until the binding exposes MODES_MAX
"""Full-wave modes a check may ask for: MODES_MIN to MODES_MAX."""
TOLERANCE_MIN = getattr(_ridgecal, "TOLERANCE_MIN", 1e-7)  # until the binding exposes TOLERANCE_MIN
TOLERANCE_MAX = getattr(_ridgecal, "TOLERANCE_MAX", 0.1)  # until the binding exposes TOLERANCE_MAX
"""Relative error a check may aim at on its cutoffs: TOLERANCE_MIN to TOLERANCE_MAX."""

step_count = getattr(_ridgecal, "step_count", _step_count)  # until the binding exposes step_count
"""step_count(start, stop, step): rows of a stepped range, the scripted front ends' rule."""

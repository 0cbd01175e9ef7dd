"""The limits and defaults the Python side shares with the compiled core and
the command line, each read from the binding in this one module."""

from . import _ridgecal

CHECK_DEFAULTS = dict(_ridgecal.CHECK_DEFAULTS)
"""Defaults of the full-wave check's options: modes, tolerance (relative),
thresholds (%), max_unknowns, time_limit (s)."""

MOST_ROWS = _ridgecal.MOST_ROWS
"""Rows of one swept range, and cells of one map, at most."""
BREAKDOWN_FIELD_MAX = _ridgecal.BREAKDOWN_FIELD_MAX
"""The largest breakdown field a peak power is computed for, V/m: above it a
peak power could not be represented, and every call that takes
breakdown_field refuses it."""
MODES_MIN = _ridgecal.MODES_MIN
MODES_MAX = _ridgecal.MODES_MAX
"""Full-wave modes a check may ask for: MODES_MIN to MODES_MAX."""
TOLERANCE_MIN = _ridgecal.TOLERANCE_MIN
TOLERANCE_MAX = _ridgecal.TOLERANCE_MAX
"""Relative error a check may aim at on its cutoffs: TOLERANCE_MIN to TOLERANCE_MAX."""
FIELD_MAP_POINTS_MIN = _ridgecal.FIELD_MAP_POINTS_MIN
FIELD_MAP_POINTS_MAX = _ridgecal.FIELD_MAP_POINTS_MAX
"""Points along each axis of a mode's field map: FIELD_MAP_POINTS_MIN to FIELD_MAP_POINTS_MAX."""

step_count = _ridgecal.step_count
"""step_count(start, stop, step): rows of a stepped range from start to stop,
the rule the command line counts its rows by (2**64 - 1: too many to count)."""

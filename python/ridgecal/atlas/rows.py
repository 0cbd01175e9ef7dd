"""The atlas's stored quantities and the text of its data rows (see
docs/atlas-format.md): one row per node, numbers in the shortest text that
reads back to the same double."""

import math

QUANTITIES = (
    ("te10_cutoff", "Hz*m"),        # TE10 cutoff × width a
    ("te20_cutoff", "Hz*m"),        # lowest TE20-type mode's cutoff × a
    ("te01_cutoff", "Hz*m"),        # lowest TE01-type mode's
    ("te11_cutoff", "Hz*m"),        # lowest TE11-type mode's
    ("z_pv", "ohm"),                # TE10 at infinite frequency
    ("z_vi", "ohm"),                # the (lower) ridge wall's current
    ("z_pi", "ohm"),
    ("z_vi_flat", "ohm"),           # single ridge: the flat wall's current
    ("z_pi_flat", "ohm"),
    ("peak_power", "S"),            # peak power / (E² a²), E at the centre of the gap
    ("ridge_power_share", "1"),     # share of the power under the ridge
)
"""(name, unit) of each stored figure, in the order of the columns; each is
followed in a row by its estimated error (NAME_error, same unit)."""

ERROR_SUFFIX = "_error"
SOLVED = "solved"
FAILED = "failed"

COLUMNS = ("ridges", "i", "j", "k", "status") + tuple(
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

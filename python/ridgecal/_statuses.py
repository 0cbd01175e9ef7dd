"""The status words the Python code itself tests for, each taken from the
binding's table of names by its place (the core's code), never written out:
whatever words the binding gives, the code compares with the same ones. An
unpacking that no longer fits a table fails on import, not silently."""

from . import _ridgecal

BAND_BELOW_CUTOFF, BAND_SINGLE_MODE, BAND_MULTIMODE, BAND_PROPAGATING, BAND_UNKNOWN = _ridgecal.BAND_NAMES
SYNTHESIS_FOUND, SYNTHESIS_ABOVE_REACH, SYNTHESIS_BELOW_REACH = _ridgecal.SYNTHESIS_STATUS_NAMES

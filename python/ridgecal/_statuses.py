"""The status words the Python code itself tests for, each taken from the
binding's table of names by its place (the core's code), never written out:
whatever words the binding gives, the code compares with the same ones. An
unpacking that no longer fits a table fails on import, not silently."""

from . import _ridgecal

BAND_BELOW_CUTOFF, BAND_SINGLE_MODE, BAND_MULTIMODE, BAND_PROPAGATING, BAND_UNKNOWN = _ridgecal.BAND_NAMES
SYNTHESIS_FOUND, SYNTHESIS_ABOVE_REACH, SYNTHESIS_BELOW_REACH = _ridgecal.SYNTHESIS_STATUS_NAMES
(VALIDITY_SINGLE_MODE, VALIDITY_BELOW_CUTOFF, VALIDITY_MULTIMODE_TE20, VALIDITY_MULTIMODE_TE01,
 VALIDITY_MULTIMODE_TE11, VALIDITY_BAND_ENDS_TE20, VALIDITY_BAND_ENDS_TE01, VALIDITY_BAND_ENDS_TE11,
 VALIDITY_OUTSIDE_ATLAS, VALIDITY_NOT_SOLVED, VALIDITY_NOT_KNOWN) = _ridgecal.VALIDITY_NAMES

"""SI factors of the units this field uses, read from the binding (the public
C++ header ridgecal/units.h defines them): a value in the unit times the
factor gives the SI value. guide.py, the figures and ``python3 -m ridgecal``
read them from this module."""

from . import _ridgecal

METRES_PER_INCH = _ridgecal.UNITS["metres_per_inch"]
"""m in one inch."""
METRES_PER_MM = _ridgecal.UNITS["metres_per_millimetre"]
"""m in one millimetre."""
METRES_PER_MICROMETRE = _ridgecal.UNITS["metres_per_micrometre"]
"""m in one micrometre."""
HERTZ_PER_GHZ = _ridgecal.UNITS["hertz_per_gigahertz"]
"""Hz in one GHz."""
OHM_METRES_PER_MICROOHM_CM = _ridgecal.UNITS["ohm_metres_per_micro_ohm_cm"]
"""ohm·m in one µΩ·cm."""

LENGTH_UNITS = {"in": METRES_PER_INCH, "mm": METRES_PER_MM}
"""Metres per unit of the length units the Python front ends take."""

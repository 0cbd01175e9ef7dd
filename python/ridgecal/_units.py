"""SI factors of the units this field uses, each defined once for the Python
side: a value in the unit times the factor gives the SI value.

They are the factors of the public C++ header include/ridgecal/units.h (the
source of these numbers); the binding does not expose them, so they are
written here once, and guide.py, the figures and ``python3 -m ridgecal`` read
them from this module."""

METRES_PER_INCH = 0.0254
"""m in one inch (units.h metresPerInch)."""
METRES_PER_MM = 1e-3
"""m in one millimetre (units.h metresPerMillimetre)."""
METRES_PER_MICROMETRE = 1e-6
"""m in one micrometre (units.h metresPerMicrometre)."""
HERTZ_PER_GHZ = 1e9
"""Hz in one GHz (units.h hertzPerGigahertz)."""
OHM_METRES_PER_MICROOHM_CM = 1e-8
"""ohm·m in one µΩ·cm (units.h ohmMetresPerMicroOhmCm)."""

LENGTH_UNITS = {"in": METRES_PER_INCH, "mm": METRES_PER_MM}
"""Metres per unit of the length units the Python front ends take."""

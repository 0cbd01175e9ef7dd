"""Ridgecal: analysis and synthesis of double- and single-ridge waveguides.

SI units throughout: metres, hertz, ohms, watts, dB/m, ohm·m. Functions take
numpy arrays (or scalars) for the quantities that vary and give arrays of the
same shape; the loops run in compiled code. Where a value has no meaning
(below cutoff, a target out of reach) the float arrays hold NaN and a status
array beside them says why. An input the model cannot take raises
:class:`InvalidInput`, a ``ValueError`` naming the field (``ridge_gap``,
``frequency``, ...) and its value.

Example
-------
>>> import numpy as np, ridgecal
>>> guide = ridgecal.Guide.standard("WRD-750")          # inside dimensions, m
>>> x = ridgecal.analyze(guide)                          # at infinite frequency
>>> print(f"{x.te10_cutoff / 1e9:.3f} GHz, fc20/fc10 {x.bandwidth_ratio:.2f}, Z(P,V) {x.z_pv:.1f} ohm")
6.187 GHz, fc20/fc10 2.98, Z(P,V) 179.1 ohm
>>> f = np.array([5e9, 10e9, 20e9])                      # Hz
>>> sweep = ridgecal.frequency_response(guide, f, wall=ridgecal.Wall.of("copper", "polished"))
>>> list(sweep.band)                                     # the command line's words
['below cutoff', 'single-mode', 'multimode (above TE20)']
>>> sweep.z_pv.round(2)                                  # ohm, NaN below cutoff
array([   nan, 227.92, 188.29])
>>> sweep.gamma[0].round(2), sweep.gamma[1].round(2)     # 1/m: evanescent below cutoff
((76.37+0j), (0.03+164.66j))
>>> gap = ridgecal.synthesize_gap(guide, 50.0, 10e9)     # 50 ohm Z(P,V) at 10 GHz
>>> print(f"{gap.ridge_gap * 1e3:.4f} mm, {gap.status}")
0.7103 mm, found
>>> fig = ridgecal.plot.frequency_sweep(guide, path="wrd750.png")  # doctest: +SKIP

Contents
--------
Guide, Wall                      cross-section (m) and walls (ohm·m, m)
sizes, standard_size             standard double-ridge sizes
materials, material, finishes, finish, default_wall
analyze                          cutoffs, impedances, peak power at infinite frequency
frequency_response               the same at operating frequencies, with loss, gamma and z0
line_parameters                  (gamma, z0) per frequency
synthesize_gap                   ridge gap for a desired impedance
design_grid                      cutoffs and impedances over ridge gap × ridge width
sensitivity                      impedance sensitivity to each dimension
design_for_band, band_limit      designs that hold a band at an impedance; the widest band at each impedance
check, mode_field                full-wave check and a mode's field
atlas_lookup, ATLAS_INFO         the built-in full-wave atlas: interpolated figures, its grid
ridgecal.plot                    matplotlib figures of the above
ridgecal.skrf                    the guide as a scikit-rf medium (needs python3-scikit-rf)
python3 -m ridgecal --help       the same figures from the command line
"""

from . import _ridgecal
from ._errors import InvalidInput
from ._limits import BREAKDOWN_FIELD_MAX
from .atlas import atlas_info, atlas_lookup
from .band_design import BandDesign, BandLimit, band_limit, design_for_band, standard_size_margins
from .analysis import (DB_PER_NEPER, DEFAULT_BREAKDOWN_FIELD, CrossSection, FrequencyResponse, analyze,
                       frequency_response, line_parameters)
from .design import DesignGrid, GapSynthesis, Sensitivity, design_grid, sensitivity, synthesize_gap
from .fullwave import Check, Comparison, Mode, ModeBand, ModeField, check, mode_field
from .guide import Guide, Wall
from .tables import (Finish, Material, StandardSize, default_wall, finish, finishes, material, materials,
                     sizes, standard_size)

__version__ = _ridgecal.VERSION

BAND_NAMES = _ridgecal.BAND_NAMES
"""Names of the band codes: BAND_NAMES[code]."""
CP_STATUS_NAMES = _ridgecal.CP_STATUS_NAMES
"""Names of the circular-polarization status codes."""
CUTOFF_STATUS_NAMES = _ridgecal.CUTOFF_STATUS_NAMES
"""Names of the cutoff status codes (CrossSection.te10_status, te20_status)."""
SYNTHESIS_STATUS_NAMES = _ridgecal.SYNTHESIS_STATUS_NAMES
"""Names of the synthesis status codes (GapSynthesis.status)."""
SENSITIVITY_STATUS_NAMES = _ridgecal.SENSITIVITY_STATUS_NAMES
"""Names of the sensitivity status codes (Sensitivity.status)."""
VALIDITY_NAMES = _ridgecal.VALIDITY_NAMES
"""Names of the full wave's validity codes (FrequencyResponse.validity, CrossSection.validity)."""
FULLWAVE_SOURCE_NAMES = _ridgecal.FULLWAVE_SOURCE_NAMES
MODE_TYPE_NAMES = _ridgecal.MODE_TYPE_NAMES
"""Names of the mode-type codes (``DesignGrid.second_mode_code``): 'TE10', 'TE20-type', ..."""
"""Names of where a section's full-wave figures come from (CrossSection.fullwave_source)."""
MODELS = ("closed-form", "full-wave")
"""The models the analysis and design functions take as ``model``."""

__all__ = [
    "InvalidInput", "Guide", "Wall", "StandardSize", "Material", "Finish",
    "sizes", "standard_size", "materials", "material", "finishes", "finish", "default_wall",
    "CrossSection", "FrequencyResponse", "analyze", "frequency_response", "line_parameters",
    "GapSynthesis", "DesignGrid", "Sensitivity", "synthesize_gap", "design_grid", "sensitivity",
    "Check", "Comparison", "Mode", "ModeBand", "ModeField", "check", "mode_field",
    "atlas_lookup", "atlas_info", "ATLAS_INFO",
    "BandDesign", "BandLimit", "design_for_band", "band_limit", "standard_size_margins",
    "DEFAULT_BREAKDOWN_FIELD", "BREAKDOWN_FIELD_MAX", "DB_PER_NEPER", "BAND_NAMES", "CP_STATUS_NAMES",
    "CUTOFF_STATUS_NAMES", "SYNTHESIS_STATUS_NAMES", "SENSITIVITY_STATUS_NAMES", "VALIDITY_NAMES",
    "FULLWAVE_SOURCE_NAMES", "MODE_TYPE_NAMES", "MODELS",
    "plot",
]


def __getattr__(name):
    # The atlas is read on first use, not at import.
    if name == "ATLAS_INFO":
        return atlas_info()
    # ridgecal.plot imports matplotlib and ridgecal.skrf scikit-rf: only when asked for.
    if name in ("plot", "skrf"):
        import importlib

        return importlib.import_module("." + name, __name__)
    raise AttributeError(f"module 'ridgecal' has no attribute {name!r}")

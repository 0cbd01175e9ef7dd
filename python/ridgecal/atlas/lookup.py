"""The full-wave atlas built into the library: the full-wave solver's figures
solved once on a grid over b/a, s/a and d/b for both ridge types, and
interpolated in microseconds."""

from .. import _ridgecal
from .._arguments import real
from .._arrays import guide_args
from ..analysis import DEFAULT_BREAKDOWN_FIELD


def atlas_lookup(guide, breakdown_field=DEFAULT_BREAKDOWN_FIELD):
    """The atlas's full-wave figures for the guide.

    Parameters
    ----------
    guide : Guide
    breakdown_field : float, optional
        V/m, the field at the centre of the gap the peak power assumes.

    Returns
    -------
    dict
        ``status``: 'inside atlas', 'outside atlas' (a ratio beyond the grid:
        never an extrapolation) or 'atlas node not solved'; every other value
        is None unless inside. ``te10_cutoff``, ``te20_cutoff``,
        ``te01_cutoff``, ``te11_cutoff`` (Hz; a mode type's is None where it
        lies above the modes the atlas solved), ``second_mode`` ('TE20-type',
        'TE01-type' or 'TE11-type': the lowest of them) and
        ``second_cutoff`` (Hz); ``z_pv``, ``z_vi``, ``z_pi`` (ohm, TE10 at
        infinite frequency, current on the ridge's wall), ``z_vi_flat_wall``,
        ``z_pi_flat_wall`` (ohm, single ridge); ``peak_power`` (W) and
        ``ridge_power_share`` (0..1).
    """
    return _ridgecal.atlas_lookup(guide_args(guide), real("breakdown_field", breakdown_field, "V/m"))


def atlas_info():
    """The built-in atlas's grid and settings (also ``ridgecal.ATLAS_INFO``).

    Returns
    -------
    dict
        ``axes``: height/width, ridge-width/width, gap/height, each a dict of
        ``name``, ``first``, ``last``, ``count`` and ``logarithmic``;
        ``solver_tolerance`` (relative), ``solver_modes``, ``made_by`` (the
        version that solved it), ``nodes`` (per ridge type) and
        ``failed_nodes`` (both ridge types).
    """
    return _ridgecal.atlas_info()

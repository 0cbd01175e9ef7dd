"""The full-wave check of a cross-section (finite-element modes of the real
fields, set beside the closed form) and a mode's field for plots."""

from dataclasses import dataclass
from typing import List, Optional

import numpy as np

from . import _ridgecal
from ._arguments import callback, real, whole
from ._arrays import guide_args, walls_args
from ._limits import (CHECK_DEFAULTS, FIELD_MAP_POINTS_MAX, FIELD_MAP_POINTS_MIN, MODES_MAX, MODES_MIN, TOLERANCE_MAX,
                      TOLERANCE_MIN)
from .analysis import CrossSection, _section

_D = CHECK_DEFAULTS

FIRST_MODE_NUMBER = 1
"""The number the check, the command line and the figures give the lowest
mode: they count from 1 (mode 1 = TE10 in most guides), while the ``mode``
index of :func:`mode_field` counts from 0. Index i is mode i + FIRST_MODE_NUMBER."""


@dataclass(frozen=True)
class Mode:
    """A full-wave mode of the cross-section.

    Attributes
    ----------
    cutoff : float
        Hz.
    cutoff_error : float
        Estimated error of the cutoff, Hz.
    type : str
        'TE10', 'TE20-type', 'TE01-type', 'TE11-type', 'TE30-type' or 'higher'.
    te10_family : bool
        E across the gap even about the vertical centre plane.
    horizontal_parity : int
        Double ridge: +1 / -1, Hz even / odd about mid-height; single ridge: 0.
    height_share : float
        Share of the field's variation along the height, 0..1.
    """

    cutoff: float
    cutoff_error: float
    type: str
    te10_family: bool
    horizontal_parity: int
    height_share: float


@dataclass(frozen=True)
class Comparison:
    """One figure of the closed form against the full-wave value.

    Attributes
    ----------
    status : str
        'compared', or 'closed form not known' when the closed form's search
        failed: then closed_form and difference_percent are None, and the
        full-wave side is there all the same; or 'full wave not converged'
        when the full wave's estimated error is above 10 % of its figure
        (the meshes reached the cap first): then fullwave and fullwave_error
        are NaN, and a warning gives the estimate.
    closed_form : float or None
        The closed form's value, in the figure's unit (Hz for cutoffs, ohm
        for impedances).
    fullwave, fullwave_error : float
        The full-wave value and its estimated error, same unit (NaN when not
        converged).
    difference_percent : float or None
        (closed form - full wave) / full wave, %.
    threshold_percent : float or None
        %; above it the check warns. None for a figure the two sides define
        differently (the power under the ridge): a note, never a warning.
    exceeds : bool
        |difference| > threshold; False unless compared.
    against : str
        What the full-wave figure is, e.g. 'TE10', 'current on the ridge wall'.
    """

    status: str
    closed_form: Optional[float]
    fullwave: float
    fullwave_error: float
    difference_percent: Optional[float]
    threshold_percent: Optional[float]
    exceeds: bool
    against: str


@dataclass(frozen=True)
class ModeBand:
    """A single-mode band from the TE10 cutoff to the next mode's.

    Attributes
    ----------
    status : str
        'found'; 'closed form not known' for the model's band when its TE10
        or TE20 cutoff is not known; 'no single-mode band' for the real band
        when a mode lies below TE10 (or ties with it). Unless found, low,
        high and ratio are None.
    low, high : float or None
        Hz.
    second : str
        Type of the mode that ends the band (with no band: the mode below
        TE10), as :attr:`Mode.type`.
    tied_with : str or None
        Type of a mode whose cutoff agrees with the second's within their
        estimated errors: the two are degenerate, not in an order.
    ratio : float or None
        high / low (property).
    """

    status: str
    low: Optional[float]
    high: Optional[float]
    second: str
    tied_with: Optional[str]

    @property
    def ratio(self):
        if self.low is None or self.high is None:
            return None
        return self.high / self.low


@dataclass(frozen=True)
class Check:
    """The full-wave check of a cross-section.

    Attributes
    ----------
    closed_form : CrossSection
        The closed form's analysis of the guide.
    modes : list of Mode
        Full-wave modes, ascending cutoff. TE10 is usually ``modes[0]`` but
        not always: a tall guide can have a TE01-type mode below it; find it
        by its ``type``.
    te10_cutoff : Comparison
        Against the full-wave TE10, wherever it lies; Hz.
    second_cutoff : Comparison
        The closed form's TE20 against the full wave's real second mode,
        whatever its type (``real_band.second`` names it): where each says
        the single-mode band ends; Hz.
    z_pv, z_vi, z_pi : Comparison
        TE10 impedances at infinite frequency, ohm. For a single ridge Z(V,I)
        and Z(P,I) use the ridge wall's current.
    z_vi_flat_wall, z_pi_flat_wall : Comparison or None
        Single ridge: the same against the flat wall's current.
    peak_power : Comparison
        TE10 power at infinite frequency when the field at the centre of the
        gap reaches the closed form's breakdown field, W.
    ridge_power_share : Comparison
        The share of that power flowing under the ridge (within the ridge
        width, over the whole height), 0..1; the difference in percent of it.
        A note without a threshold: the closed form counts the ridge step's
        fringing field with the ridge region, a difference of definition.
    loss : Comparison or None
        The conductor loss at ``loss_frequency``, dB/m: the closed form's
        (None with a ridge of its own wall) against the full wave's, from
        the TE10 field's wall currents; None at or below the TE10 cutoff.
    loss_frequency : float
        Hz.
    wall_phase_shift : float or None
        The full wave's phase shift from the walls' reactance there, rad/m.
    atlas : dict
        The atlas's figures for the guide beside the direct solve's, as
        :func:`ridgecal.atlas_lookup` gives them ('status' says whether the
        guide lies inside it).
    model_band : ModeBand
        TE10 to TE20 by the closed form, when it knows both.
    real_band : ModeBand
        TE10 to the lowest other full-wave mode, whatever its type.
    warnings : list of str
        Plain sentences, most important first.
    """

    closed_form: CrossSection
    modes: List[Mode]
    te10_cutoff: Comparison
    second_cutoff: Comparison
    z_pv: Comparison
    z_vi: Comparison
    z_pi: Comparison
    z_vi_flat_wall: Optional[Comparison]
    z_pi_flat_wall: Optional[Comparison]
    peak_power: Comparison
    ridge_power_share: Comparison
    model_band: ModeBand
    real_band: ModeBand
    atlas: dict
    warnings: List[str]
    loss: Optional[Comparison] = None
    loss_frequency: float = 0.0
    wall_phase_shift: Optional[float] = None


def _comparison(d):
    return None if d is None else Comparison(**d)


def check(guide, modes=_D["modes"], tolerance=_D["tolerance"], cutoff_threshold=_D["cutoff_threshold"],
          te20_threshold=_D["te20_threshold"], impedance_threshold=_D["impedance_threshold"],
          max_unknowns=_D["max_unknowns"], time_limit=_D["time_limit"], progress=None, frequency=None, wall=None,
          ridge_wall=None, loss_threshold=_D["loss_threshold"]):
    """Solves the cross-section with the full-wave mode solver and compares
    the closed form with it.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    modes : int, optional
        Full-wave modes to find, {modes_min} to {modes_max}; default {modes}.
        The check numbers them from 1 (mode 1 the lowest cutoff).
    tolerance : float, optional
        Relative error aimed at on the full-wave cutoffs (no unit),
        {tolerance_min:g} to {tolerance_max:g}; default {tolerance:g}.
    cutoff_threshold, te20_threshold, impedance_threshold : float, optional
        Differences (%) above which the TE10 cutoff, the TE20 cutoff and
        each impedance (and the peak power and its share under the ridge)
        are warned about; defaults {cutoff_threshold:g}, {te20_threshold:g}
        and {impedance_threshold:g} %.
    max_unknowns : int, optional
        The bound on the solver's work: unknowns of the largest eigenproblem
        of one symmetry class, 1000 to 4,000,000. It decides where refinement
        stops, so the result does not depend on the machine or its load.
        Default {max_unknowns:,}.
    time_limit : float, optional
        Seconds; a last guard (default {time_limit:g} s). Passing it raises
        RuntimeError saying so, never returns a smaller result.
    progress : callable, optional
        Called now and then as ``progress(done, stage)`` with the share of
        the work done (0..1) and a stage name. An exception it raises stops
        the check and reaches the caller: a way to cancel.
    frequency : float, optional
        Hz, where the conductor loss is compared; default the geometric
        centre of the real single-mode band.
    wall, ridge_wall : Wall, optional
        The walls of the loss (default :func:`ridgecal.default_wall`), and
        the ridges' own (default ``wall``): the closed form has one wall for
        all, so with a ridge of its own its loss is not known.
    loss_threshold : float, optional
        % above which the loss is warned about; default {loss_threshold:g} %.

    Returns
    -------
    Check
        Modes (Hz), comparisons, bands and warnings as plain objects.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field; also for a guide the solver cannot
        resolve within max_unknowns (naming the dimension too small for the
        mesh, or max_unknowns), before anything is solved.
    RuntimeError
        When the time limit is passed.
    """
    d = _ridgecal.check(guide_args(guide), whole("modes", modes, MODES_MIN, MODES_MAX), real("tolerance", tolerance),
                        real("cutoff_threshold", cutoff_threshold, "%"), real("te20_threshold", te20_threshold, "%"),
                        real("impedance_threshold", impedance_threshold, "%"), real("loss_threshold", loss_threshold, "%"),
                        float("nan") if frequency is None else real("frequency", frequency, "Hz"),
                        walls_args(wall, ridge_wall), whole("max_unknowns", max_unknowns),
                        real("time_limit", time_limit, "s"), callback("progress", progress))
    return Check(
        closed_form=_section(guide, d["closed_form"]),
        modes=[Mode(**m) for m in d["modes"]],
        te10_cutoff=Comparison(**d["te10_cutoff"]),
        second_cutoff=Comparison(**d["second_cutoff"]),
        z_pv=Comparison(**d["z_pv"]),
        z_vi=Comparison(**d["z_vi"]),
        z_pi=Comparison(**d["z_pi"]),
        z_vi_flat_wall=_comparison(d["z_vi_flat_wall"]),
        z_pi_flat_wall=_comparison(d["z_pi_flat_wall"]),
        peak_power=Comparison(**d["peak_power"]),
        ridge_power_share=Comparison(**d["ridge_power_share"]),
        loss=_comparison(d["loss"]),
        loss_frequency=d["loss_frequency"],
        wall_phase_shift=d["wall_phase_shift"],
        model_band=ModeBand(**d["model_band"]),
        real_band=ModeBand(**d["real_band"]),
        atlas=dict(d["atlas"]),
        warnings=list(d["warnings"]),
    )


check.__doc__ = check.__doc__.format(modes_min=MODES_MIN, modes_max=MODES_MAX, tolerance_min=TOLERANCE_MIN,
                                     tolerance_max=TOLERANCE_MAX, **CHECK_DEFAULTS)


@dataclass(frozen=True, eq=False)
class ModeField:
    """A mode's field over the cross-section, for plots.

    Attributes
    ----------
    guide : Guide
    mode : Mode
    x : ndarray, shape (nx,)
        Positions across the width, m, from the left side wall.
    y : ndarray, shape (ny,)
        Positions up the height, m, from the lower broad wall.
    hz : ndarray, shape (ny, nx)
        Longitudinal magnetic field Hz, scaled to a largest magnitude of 1
        (no unit); NaN inside metal.
    e : ndarray, shape (ny, nx)
        Transverse electric field magnitude |E_t|, scaled likewise.
    """

    guide: object
    mode: Mode
    x: np.ndarray
    y: np.ndarray
    hz: np.ndarray
    e: np.ndarray


def mode_field(guide, mode=0, nx=161, ny=81):
    """A mode's Hz and |E| over the whole cross-section.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    mode : int, optional
        Mode index in ascending cutoff from 0 (the lowest: TE10 in most
        guides) to {last}. The index counts from 0 as Python does; the check
        and the figures number modes from 1, so index i is the check's mode
        i + 1, ``check(guide).modes[i]``.
    nx, ny : int, optional
        Grid points across the width and up the height, 2 to 2000.

    Returns
    -------
    ModeField
        x, y in m; hz and e of shape (ny, nx), each scaled to a largest
        magnitude of 1, NaN inside metal.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field; also for a guide the solver cannot
        resolve within its cap on unknowns (naming the dimension), before
        anything is solved.
    RuntimeError
        When the solver's time limit is passed.
    """
    points = (FIELD_MAP_POINTS_MIN, FIELD_MAP_POINTS_MAX)
    d = _ridgecal.mode_field(guide_args(guide), whole("mode", mode), whole("nx", nx, *points), whole("ny", ny, *points))
    return ModeField(guide=guide, mode=Mode(**d["mode"]), x=d["x"], y=d["y"], hz=d["hz"], e=d["e"])


mode_field.__doc__ = mode_field.__doc__.format(last=MODES_MAX - 1)

"""Design from a band: the cross-sections that hold a frequency band single
mode at a target impedance, best first, from the full wave; where the band
cannot be had, the nearest designs. And the limit of what ridge guides can
do: the widest band at each impedance."""

from dataclasses import dataclass
from functools import cached_property

import numpy as np

from . import _ridgecal
from ._arguments import real, reals, whole
from ._arrays import MODE_TYPE_NAMES, DEFAULT_DEFINITION, definition_code, names, walls_args
from ._errors import InvalidInput
from .analysis import DEFAULT_BREAKDOWN_FIELD
from .guide import Guide

BAND_DESIGN_DEFAULTS = _ridgecal.BAND_DESIGN_DEFAULTS
"""The defaults of :func:`design_for_band`: impedance_tolerance (relative),
margin_low, margin_high, count."""
BAND_DESIGN_STATUS_NAMES = _ridgecal.BAND_DESIGN_STATUS_NAMES
VERIFICATION_STATUS_NAMES = _ridgecal.VERIFICATION_STATUS_NAMES
BAND_ROW_KIND_NAMES = _ridgecal.BAND_ROW_KIND_NAMES

# The words the functions take, the library's, each with its code in the
# compiled core; the two ridge types come first among the choices.
_RIDGE_CHOICES = dict(_ridgecal.RIDGE_CHOICE_WORDS)
_RIDGE_TYPES = dict(list(_RIDGE_CHOICES.items())[:2])
_OBJECTIVES = dict(_ridgecal.OBJECTIVE_WORDS)
_RIDGE_TYPE_NAMES = {1: "double", 2: "single"}


def _choice(field, value, choices):
    key = str(value).lower()
    if key not in choices:
        words = list(choices)
        raise InvalidInput(field, value, "", "must be " + ", ".join(f"'{w}'" for w in words[:-1]) +
                           f" or '{words[-1]}'")
    return key


def _length(field, value):
    return None if value is None else real(field, value, "m")


@dataclass(frozen=True, eq=False)
class BandDesign:
    """The designs for a band, best first, one element per row.

    Attributes
    ----------
    status : str
        ``ridgecal.BAND_DESIGN_STATUS_NAMES``: 'found' (the rows hold the
        band, each verified by a direct solve), 'band cannot be had' (no shape
        holds it: the rows are the nearest designs) or 'not confirmed by a
        direct solve'.
    notes : tuple of str
        Plain sentences: what cannot be had, what is offered instead, the
        designs dropped because their direct solve disagreed.
    dropped : int
        Designs dropped by their direct solve.
    kind : ndarray of str
        ``ridgecal.BAND_ROW_KIND_NAMES``: 'holds the band', 'nearest: widest
        band' (the widest band at the target impedance, its upper edge kept
        where the envelope allows) or 'nearest: impedance' (over the band,
        the impedance nearest the target).
    ridges : ndarray of str
        'double' or 'single'.
    width, height, ridge_gap, ridge_width : ndarray
        m.
    band_low, band_high : ndarray
        The band the row is designed for, Hz: the request's, or a nearest
        design's own.
    target_impedance : ndarray
        ohm: the request's, or the nearest impedance.
    te10_cutoff, second_cutoff : ndarray
        Hz, by the full wave (the atlas); the second mode is the real one,
        whatever its type.
    second_mode : ndarray of str
        Its type ('TE20-type', ...).
    margin_low, margin_high : ndarray
        Held against the request's band: F1 / fc10 and F2 / second.
    z_pi, z_vi, z_pv : ndarray
        ohm at the request's frequency (at infinite frequency when that is).
    z_pi_infinite, z_vi_infinite, z_pv_infinite : ndarray
        ohm at infinite frequency.
    peak_power_low_w, peak_power_infinite_w : ndarray
        W at the band's lower edge and at infinite frequency, the gap field at breakdown.
    loss_low_db_per_m, loss_high_db_per_m, largest_loss_db_per_m : ndarray
        dB/m at the band's edges and the largest over it, with the walls given.
    largest_difference : ndarray
        The largest relative difference between the atlas's figures and the
        row's direct solve (cutoffs, the impedance, the peak power), 0..1.
    verification : ndarray of str
        ``ridgecal.VERIFICATION_STATUS_NAMES``; every row shown is 'verified'.
    """

    status: str
    notes: tuple
    dropped: int
    kind: np.ndarray
    ridges: np.ndarray
    width: np.ndarray
    height: np.ndarray
    ridge_gap: np.ndarray
    ridge_width: np.ndarray
    band_low: np.ndarray
    band_high: np.ndarray
    target_impedance: np.ndarray
    te10_cutoff: np.ndarray
    second_cutoff: np.ndarray
    second_mode_code: np.ndarray
    margin_low: np.ndarray
    margin_high: np.ndarray
    z_pi: np.ndarray
    z_vi: np.ndarray
    z_pv: np.ndarray
    z_pi_infinite: np.ndarray
    z_vi_infinite: np.ndarray
    z_pv_infinite: np.ndarray
    peak_power_low_w: np.ndarray
    peak_power_infinite_w: np.ndarray
    loss_low_db_per_m: np.ndarray
    loss_high_db_per_m: np.ndarray
    largest_loss_db_per_m: np.ndarray
    largest_difference: np.ndarray
    verification: np.ndarray

    @property
    def feasible(self):
        """True when the rows hold the band."""
        return self.status == BAND_DESIGN_STATUS_NAMES[0]

    @cached_property
    def second_mode(self):
        return names(self.second_mode_code, MODE_TYPE_NAMES, np.shape(self.second_mode_code))

    def __len__(self):
        return len(self.width)

    def guide(self, row=0):
        """The guide of a row, m.

        Parameters
        ----------
        row : int, optional
            0 for the best.

        Returns
        -------
        Guide
        """
        if not len(self):
            raise InvalidInput("row", row, "", "the design has no rows")
        i = whole("row", row, 0, len(self) - 1)
        return Guide(float(self.width[i]), float(self.height[i]), float(self.ridge_gap[i]),
                     float(self.ridge_width[i]), str(self.ridges[i]))


def design_for_band(low, high, impedance, definition=DEFAULT_DEFINITION, frequency=np.inf,
                    impedance_tolerance=None, margin_low=None, margin_high=None, ridges="both", width=None,
                    height=None, max_width=None, max_height=None, min_gap=None, min_ridge_width=None,
                    objective="power", count=None, wall=None, ridge_wall=None,
                    breakdown_field=DEFAULT_BREAKDOWN_FIELD, jobs=1):
    """The cross-sections that hold a band single mode at a target impedance,
    best first, by the full wave; the command line's ``ridgecal design``.

    For each shape (ridge type, b/a, s/a) the gap is solved to the impedance
    and the width is the one the objective wants within the band's margins
    and the envelope; a pattern search over the shape follows from the best
    of the atlas's grid. Each row is solved directly (the full-wave check)
    before it is shown: a design whose direct solve misses the tolerance or
    loses a margin is dropped and a note says so.

    Parameters
    ----------
    low, high : float
        The band, Hz, low < high.
    impedance : float
        Target impedance, ohm.
    definition : {'pv', 'pi', 'vi'}, optional
        Of the target; default Z(P,V).
    frequency : float, optional
        Hz where the target holds; numpy.inf (default) for infinite frequency.
    impedance_tolerance : float, optional
        Relative: how far a direct solve's impedance may lie from the target,
        and each figure from the atlas's, for a row to be shown; default
        ``BAND_DESIGN_DEFAULTS['impedance_tolerance']`` (0.01).
    margin_low, margin_high : float, optional
        The TE10 cutoff at most low / margin_low (1 to 2, default 1.05); the
        real second mode's at least high / margin_high (0.5 to 1, default 0.95).
    ridges : {'both', 'double', 'single'}, optional
    width, height : float, optional
        A fixed width or height, m.
    max_width, max_height, min_gap, min_ridge_width : float, optional
        Bounds, m: what an envelope and a mill allow.
    objective : {'power', 'loss', 'width'}, optional
        'power' (default; also 'peak-power'): the most peak power at the
        band's lower edge; 'loss': the least conductor loss, the largest over
        the band, with ``wall``; 'width': the narrowest guide.
    count : int, optional
        Rows, 1 to 50; default 5.
    wall, ridge_wall : Wall, optional
        The walls for the loss; default :func:`ridgecal.default_wall`, the
        ridges the housing's.
    breakdown_field : float, optional
        V/m.
    jobs : int, optional
        Threads; the rows do not depend on it.

    Returns
    -------
    BandDesign
        Rows as arrays (empty when nothing holds the band and no nearest
        design is confirmed), the status and the notes.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the argument: ``low``, ``high``, ``impedance``,
        ``frequency``, ``impedance_tolerance``, ``margin_low``, ``objective``, ...
    """
    d_ = BAND_DESIGN_DEFAULTS
    ridge_choice = _choice("ridges", ridges, _RIDGE_CHOICES)
    objective_key = _choice("objective", objective, _OBJECTIVES)
    envelope = (_length("width", width), _length("height", height), _length("max_width", max_width),
                _length("max_height", max_height), _length("min_gap", min_gap),
                _length("min_ridge_width", min_ridge_width))
    d = _ridgecal.design_for_band(
        real("low", low, "Hz"), real("high", high, "Hz"), real("impedance", impedance, "ohm"),
        definition_code(definition), real("frequency", frequency, "Hz"),
        real("impedance_tolerance", d_["impedance_tolerance"] if impedance_tolerance is None else impedance_tolerance),
        real("margin_low", d_["margin_low"] if margin_low is None else margin_low),
        real("margin_high", d_["margin_high"] if margin_high is None else margin_high),
        _RIDGE_CHOICES[ridge_choice], envelope, _OBJECTIVES[objective_key],
        whole("count", d_["count"] if count is None else count), walls_args(wall, ridge_wall),
        real("breakdown_field", breakdown_field, "V/m"), whole("jobs", jobs, 1, 64))
    rows = len(d["width"])
    kinds = names(d["kind"], BAND_ROW_KIND_NAMES, (rows,))
    return BandDesign(
        status=BAND_DESIGN_STATUS_NAMES[d["status"]], notes=tuple(d["notes"]), dropped=int(d["dropped"]),
        kind=kinds,
        ridges=np.array([_RIDGE_TYPE_NAMES[int(c)] for c in d["ridges"]], dtype="<U6"),
        second_mode_code=d["second_mode"],
        verification=names(d["verification"], VERIFICATION_STATUS_NAMES, (rows,)),
        **{k: d[k] for k in ("width", "height", "ridge_gap", "ridge_width", "band_low", "band_high",
                             "target_impedance", "te10_cutoff", "second_cutoff", "margin_low", "margin_high",
                             "z_pi", "z_vi", "z_pv", "z_pi_infinite", "z_vi_infinite", "z_pv_infinite",
                             "peak_power_low_w", "peak_power_infinite_w", "loss_low_db_per_m",
                             "loss_high_db_per_m", "largest_loss_db_per_m", "largest_difference")},
    )


@dataclass(frozen=True, eq=False)
class BandLimit:
    """The widest band a ridge type holds at each impedance. Arrays have the
    impedances' shape; NaN where no shape gives the impedance.

    Attributes
    ----------
    ridges : str
    impedance : ndarray
        ohm.
    high : float
        Hz, the band's upper edge.
    band_ratio : ndarray
        F2 / F1 of the widest band at the margins.
    low : ndarray
        Hz, its lower edge.
    peak_power_low_w : ndarray
        W at the lower edge, the gap field at breakdown.
    width, height, ridge_gap, ridge_width : ndarray
        The design, m.
    """

    ridges: str
    impedance: np.ndarray
    high: float
    band_ratio: np.ndarray
    low: np.ndarray
    peak_power_low_w: np.ndarray
    width: np.ndarray
    height: np.ndarray
    ridge_gap: np.ndarray
    ridge_width: np.ndarray


def band_limit(impedance, high, ridges="double", definition=DEFAULT_DEFINITION, frequency=np.inf,
               margin_low=None, margin_high=None, breakdown_field=DEFAULT_BREAKDOWN_FIELD):
    """The widest real single-mode band a ridge type holds at each impedance,
    by the full wave: the limit of what ridge guides can do.

    Parameters
    ----------
    impedance : float or array_like
        ohm.
    high : float
        The band's upper edge, Hz: the width follows from it, and with the
        width the peak power (the band ratio does not depend on it).
    ridges : {'double', 'single'}, optional
    definition : {'pv', 'pi', 'vi'}, optional
    frequency : float, optional
        Hz where the impedance holds; numpy.inf (default) for infinite frequency.
    margin_low, margin_high : float, optional
        As in :func:`design_for_band`.
    breakdown_field : float, optional
        V/m.

    Returns
    -------
    BandLimit

    Raises
    ------
    InvalidInput
        (a ValueError) naming the argument, and the element for an impedance.
    """
    d_ = BAND_DESIGN_DEFAULTS
    ridge_choice = _choice("ridges", ridges, _RIDGE_TYPES)
    z = reals("impedance", impedance, "ohm")
    shape = z.shape
    flat = np.ascontiguousarray(z).ravel()
    try:
        d = _ridgecal.widest_bands(
            flat, real("high", high, "Hz"), definition_code(definition), real("frequency", frequency, "Hz"),
            real("margin_low", d_["margin_low"] if margin_low is None else margin_low),
            real("margin_high", d_["margin_high"] if margin_high is None else margin_high),
            _RIDGE_CHOICES[ridge_choice], (None,) * 6, real("breakdown_field", breakdown_field, "V/m"))
    except InvalidInput as e:
        if isinstance(e.index, int):
            e.index = None if shape == () else (
                e.index if len(shape) == 1 else tuple(int(i) for i in np.unravel_index(e.index, shape)))
        raise
    out = {k: (v.reshape(shape)[()] if shape == () else v.reshape(shape)) for k, v in d.items()}
    return BandLimit(ridges=ridge_choice, impedance=z if shape else z[()], high=float(high), **out)


def standard_size_margins():
    """The margins each standard size's band holds by the full wave.

    Returns
    -------
    list of (str, float, float)
        (name, F1 / fc10, F2 / second mode), lowest band first.
    """
    return [tuple(row) for row in _ridgecal.standard_size_margins()]

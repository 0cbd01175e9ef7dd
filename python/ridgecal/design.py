"""Design procedures: the ridge gap for a desired impedance, a grid of
cross-sections over ridge gap and ridge width for design charts, and the
sensitivity of an impedance to each dimension."""

from dataclasses import dataclass
from functools import cached_property

import numpy as np

from . import _ridgecal
from ._arguments import full_wave, real
from ._arrays import (BAND_NAMES, MODE_TYPE_NAMES, VALIDITY_NAMES, DEFAULT_DEFINITION, SENSITIVITY_STATUS_NAMES,
                      SYNTHESIS_STATUS_NAMES, as_array, broadcast, call, definition_code, guide_args, names, shaped,
                      walls_args)
from ._statuses import SYNTHESIS_FOUND
from .analysis import DEFAULT_BREAKDOWN_FIELD
from .guide import Guide
from .tables import default_wall


@dataclass(frozen=True, eq=False)
class GapSynthesis:
    """Ridge gaps found for desired impedances.

    Arrays have the broadcast shape of the target impedances, frequencies
    and ridge widths (numpy scalars when all three were scalars).

    Attributes
    ----------
    guide : Guide
        The guide whose width, height and ridge type were kept.
    definition : str
        'pi', 'vi' or 'pv'.
    target : ndarray
        Desired impedances, ohm.
    frequency : ndarray
        Hz.
    ridge_width : ndarray
        m.
    ridge_gap : ndarray
        The gap found, m; NaN unless ``status`` is 'found'.
    impedance : ndarray
        The impedance of the guide with that gap at the frequency, ohm.
    te10_cutoff, te20_cutoff : ndarray
        Cutoffs of the guide with that gap, Hz (te20_cutoff by the full wave
        only where the band ends at a TE20-type mode, else NaN).
    second_cutoff : ndarray
        The cutoff that ends its single-mode band by the model, Hz: TE20 by
        the closed form, the real second mode by the full wave.
    status : ndarray of str
        ``ridgecal.SYNTHESIS_STATUS_NAMES``: 'found'; 'out of reach (needs a
        gap above the height)' (the target exceeds the rectangular guide's
        impedance at f); or 'out of reach (no positive gap is small enough)'.
    """

    guide: Guide
    definition: str
    target: np.ndarray
    frequency: np.ndarray
    ridge_width: np.ndarray
    ridge_gap: np.ndarray
    impedance: np.ndarray
    te10_cutoff: np.ndarray
    te20_cutoff: np.ndarray
    second_cutoff: np.ndarray
    status: np.ndarray

    def guide_at(self, index=()):
        """The synthesized guide of one element.

        Parameters
        ----------
        index : int or tuple, optional
            Element of the result arrays; () for scalar inputs.

        Returns
        -------
        Guide
            With the gap and ridge width found, m. ValueError when that
            element's status is not 'found'.
        """
        status = np.asarray(self.status)[index]
        if status != SYNTHESIS_FOUND:
            raise ValueError(f"no gap at {index}: status {status}")
        return self.guide.replace(ridge_gap=float(np.asarray(self.ridge_gap)[index]),
                                  ridge_width=float(np.asarray(self.ridge_width)[index]))


def synthesize_gap(guide, impedance, frequency, definition=DEFAULT_DEFINITION, ridge_width=None,
                   breakdown_field=DEFAULT_BREAKDOWN_FIELD, model="closed-form"):
    """The ridge gap that gives a desired impedance.

    Parameters
    ----------
    guide : Guide
        Width, height, ridge width and ridge type to keep, m; its ridge_gap
        is not read.
    impedance : float or array_like
        Desired impedance, ohm (positive).
    frequency : float or array_like
        Frequency at which the impedance is wanted, Hz; numpy.inf for the
        impedance at infinite frequency (as the design chart takes it).
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition of the target. Default 'pv', Z(P,V) = V²/2P
        with V across the ridge gap: it is the definition that stays finite
        across the guides the model takes and matches measured impedances
        best, and the gap voltage is the one a coaxial or planar launch sees.
    ridge_width : float or array_like, optional
        Ridge widths, m; default the guide's.
    breakdown_field : float, optional
        V/m, for the peak power of the guides found.
    model : {'closed-form', 'full-wave'}, optional
        'closed-form' (default) or 'full-wave': the gap whose full-wave impedance
        (ohm; the atlas, direct solves outside it) is the target within 1e-6.


    Impedance, frequency and ridge width broadcast against each other.

    Returns
    -------
    GapSynthesis
        ``ridge_gap`` in m (NaN where none), with ``status`` beside.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field and, for arrays, the element.
    """
    code = definition_code(definition)
    args = guide_args(guide)
    s = guide.ridge_width if ridge_width is None else ridge_width
    shape, flat = broadcast(impedance=as_array("impedance", impedance, "ohm"),
                            frequency=as_array("frequency", frequency, "Hz"),
                            ridge_width=as_array("ridge_width", s, "m"))
    d = call(shape, _ridgecal.synthesize, args, code, flat["impedance"], flat["frequency"],
             flat["ridge_width"], real("breakdown_field", breakdown_field, "V/m"), full_wave(model))
    return GapSynthesis(
        guide=guide, definition=str(definition).lower(),
        target=shaped(flat["impedance"], shape),
        frequency=shaped(flat["frequency"], shape),
        ridge_width=shaped(flat["ridge_width"], shape),
        ridge_gap=shaped(d["ridge_gap"], shape),
        impedance=shaped(d["impedance"], shape),
        te10_cutoff=shaped(d["te10_cutoff"], shape),
        te20_cutoff=shaped(d["te20_cutoff"], shape),
        second_cutoff=shaped(d["second_cutoff"], shape),
        status=names(d["status"], SYNTHESIS_STATUS_NAMES, shape),
    )


@dataclass(frozen=True, eq=False)
class DesignGrid:
    """Cross-sections over ridge gap and ridge width (and frequency).

    Arrays have the broadcast shape of the inputs.

    Attributes
    ----------
    guide : Guide
        The guide whose width, height and ridge type were kept.
    definition : str
        Impedance definition of ``z``.
    ridge_gap, ridge_width : ndarray
        m.
    frequency : ndarray or None
        Hz; None for infinite frequency.
    model : str
        'closed-form' or 'full-wave'.
    te10_cutoff, te20_cutoff : ndarray
        Hz; NaN where a search gave up. By the full wave te20_cutoff is NaN
        where the band ends at a mode of another type: read second_cutoff.
    second_cutoff : ndarray
        Hz, the end of the single-mode band by the model: TE20 by the closed
        form, the real second mode (whatever its type) by the full wave.
    second_mode : ndarray of str
        Its type ('TE20-type', 'TE01-type', ...; ``ridgecal.MODE_TYPE_NAMES``).
        Made on first access from ``second_mode_code``.
    second_mode_code : ndarray of int8
        The same as codes into ``ridgecal.MODE_TYPE_NAMES``.
    bandwidth_ratio : ndarray
        second_cutoff / te10_cutoff (property): fc20/fc10 by the closed
        form, the real single-mode band by the full wave.
    z_pi, z_vi, z_pv : ndarray
        Impedances at the frequency (at infinite frequency when it is None),
        ohm; NaN below cutoff.
    z : ndarray
        The impedance of ``definition``, ohm (property).
    peak_power_w : ndarray
        W, gap field at breakdown.
    loss_db_per_m : ndarray or None
        dB/m at the frequency; None at infinite frequency.
    band : ndarray of str or None
        As in :class:`FrequencyResponse` (by the full wave its ``validity``);
        None at infinite frequency.
    band_code : ndarray of int8 or None
        The same as codes into ``ridgecal.BAND_NAMES``.
    validity : ndarray of str
        By the full wave's real modes (``ridgecal.VALIDITY_NAMES``), whatever
        the model: at a frequency as in :class:`FrequencyResponse`; at
        infinite frequency the mode that ends the band ('band ends at
        TE01-type', ...), or 'outside atlas'.
    validity_code : ndarray of int8
        The same as codes.
    """

    guide: Guide
    definition: str
    ridge_gap: np.ndarray
    ridge_width: np.ndarray
    frequency: object
    model: str
    te10_cutoff: np.ndarray
    te20_cutoff: np.ndarray
    second_cutoff: np.ndarray
    second_mode_code: np.ndarray
    z_pi: np.ndarray
    z_vi: np.ndarray
    z_pv: np.ndarray
    peak_power_w: np.ndarray
    loss_db_per_m: object
    band_code: object
    validity_code: np.ndarray

    @cached_property
    def validity(self):
        return names(self.validity_code, VALIDITY_NAMES, np.shape(self.validity_code))

    @cached_property
    def band(self):
        if self.band_code is None:
            return None
        if self.model == "full-wave":
            return self.validity
        return names(self.band_code, BAND_NAMES, np.shape(self.band_code))

    @cached_property
    def second_mode(self):
        return names(self.second_mode_code, MODE_TYPE_NAMES, np.shape(self.second_mode_code))

    @property
    def bandwidth_ratio(self):
        return self.second_cutoff / self.te10_cutoff

    @property
    def z(self):
        return self.impedance(self.definition)

    def impedance(self, definition=DEFAULT_DEFINITION):
        """The impedance of one definition over the grid.

        Parameters
        ----------
        definition : {'pi', 'vi', 'pv'}

        Returns
        -------
        ndarray
            ohm.
        """
        definition_code(definition)
        return getattr(self, "z_" + str(definition).lower())


def design_grid(guide, ridge_gap, ridge_width, frequency=None, wall=None, definition=DEFAULT_DEFINITION,
                breakdown_field=DEFAULT_BREAKDOWN_FIELD, model="closed-form", ridge_wall=None):
    """Cutoffs and impedances of the guide over ridge gaps and ridge widths:
    the numbers behind a design chart.

    Parameters
    ----------
    guide : Guide
        Width, height and ridge type to keep, m.
    ridge_gap : float or array_like
        Ridge gaps, m.
    ridge_width : float or array_like
        Ridge widths, m. Broadcasts against ridge_gap: pass
        ``gap[:, None]`` and ``width[None, :]`` for a gap × width grid.
    frequency : float or array_like, optional
        Hz, broadcast likewise; None (default) for infinite frequency.
    wall : Wall, optional
        Walls for the loss; default :func:`ridgecal.default_wall`.
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition of ``.z``; default Z(P,V).
    breakdown_field : float, optional
        V/m.
    model : {'closed-form', 'full-wave'}, optional
        'closed-form' (default) or 'full-wave': cutoffs (Hz), impedances (ohm), peak
        power (W) and at a frequency the loss (dB/m) from the full-wave atlas;
        a cell outside it is NaN with ``validity`` 'outside atlas' (never
        solved, never extrapolated).
    ridge_wall : Wall, optional
        The ridges' own wall for the loss, full wave only; default ``wall``.


    Returns
    -------
    DesignGrid
        Cutoffs (Hz), bandwidth ratio, impedances (ohm) and peak power (W).

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field and the element.
    """
    definition_code(definition)
    wall = default_wall() if wall is None else wall
    arrays = {"ridge_gap": as_array("ridge_gap", ridge_gap, "m"),
              "ridge_width": as_array("ridge_width", ridge_width, "m")}
    if frequency is not None:
        arrays["frequency"] = as_array("frequency", frequency, "Hz")
    shape, flat = broadcast(**arrays)
    d = call(shape, _ridgecal.design_grid, guide_args(guide), real("breakdown_field", breakdown_field, "V/m"),
             walls_args(wall, ridge_wall),
             flat["ridge_gap"], flat["ridge_width"], flat.get("frequency"), full_wave(model))
    at_frequency = frequency is not None
    return DesignGrid(
        guide=guide, definition=str(definition).lower(),
        ridge_gap=shaped(flat["ridge_gap"], shape),
        ridge_width=shaped(flat["ridge_width"], shape),
        frequency=shaped(flat["frequency"], shape) if at_frequency else None,
        model=str(model).lower(),
        te10_cutoff=shaped(d["te10_cutoff"], shape),
        te20_cutoff=shaped(d["te20_cutoff"], shape),
        second_cutoff=shaped(d["second_cutoff"], shape),
        second_mode_code=shaped(d["second_mode"], shape),
        z_pi=shaped(d["z_pi"], shape),
        z_vi=shaped(d["z_vi"], shape),
        z_pv=shaped(d["z_pv"], shape),
        peak_power_w=shaped(d["peak_power_w"], shape),
        loss_db_per_m=shaped(d["loss_db_per_m"], shape) if at_frequency else None,
        band_code=shaped(d["band"], shape) if at_frequency else None,
        validity_code=shaped(d["validity"], shape),
    )


@dataclass(frozen=True, eq=False)
class Sensitivity:
    """Relative sensitivities of an impedance to the four dimensions: the
    percent change of the impedance per percent change of the dimension
    (each moved by 0.1 %). Arrays have the frequencies' shape.

    Attributes
    ----------
    definition : str
        'pi', 'vi' or 'pv'.
    frequency : ndarray
        Hz.
    te10_cutoff : ndarray
        Hz.
    impedance : ndarray
        The nominal guide's impedance at f, ohm.
    width, height, ridge_gap, ridge_width : ndarray
        %/% (no unit); NaN unless ``status`` is 'computed'.
    status : ndarray of str
        ``ridgecal.SENSITIVITY_STATUS_NAMES``: 'computed', 'below cutoff' (no
        propagation at f), 'near cutoff (a dimension moved by 0.1 % cuts it
        off)' or 'TE10 cutoff not known'.
    """

    definition: str
    frequency: np.ndarray
    te10_cutoff: np.ndarray
    impedance: np.ndarray
    width: np.ndarray
    height: np.ndarray
    ridge_gap: np.ndarray
    ridge_width: np.ndarray
    status: np.ndarray


def sensitivity(guide, frequency, definition=DEFAULT_DEFINITION, model="closed-form"):
    """Sensitivity of an impedance to each dimension of the guide.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    frequency : float or array_like
        Hz.
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition. Default 'pv', Z(P,V): the definition that
        stays finite across the guides the model takes and matches measured
        impedances best (see :func:`synthesize_gap`).
    model : {'closed-form', 'full-wave'}, optional
        'closed-form' (default) or 'full-wave': the full wave's impedances
        (ohm; the atlas, direct solves outside it), each sensitivity (%/%)
        the central difference of moves of 0.1 % up and down.

    Returns
    -------
    Sensitivity
        %/% per dimension, with a status per frequency.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field.
    """
    code = definition_code(definition)
    shape, flat = broadcast(frequency=as_array("frequency", frequency, "Hz"))
    d = call(shape, _ridgecal.sensitivity, guide_args(guide), code, flat["frequency"], full_wave(model))
    return Sensitivity(
        definition=str(definition).lower(),
        frequency=shaped(flat["frequency"], shape),
        **{k: shaped(d[k], shape) for k in ("te10_cutoff", "impedance", "width", "height", "ridge_gap",
                                            "ridge_width")},
        status=names(d["status"], SENSITIVITY_STATUS_NAMES, shape),
    )

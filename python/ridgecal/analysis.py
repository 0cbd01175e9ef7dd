"""Analysis of a cross-section: cutoffs, impedances and peak power at infinite
frequency, and the same at operating frequencies with wavelength, loss and the
line parameters gamma and z0."""

from dataclasses import dataclass
from functools import cached_property

import numpy as np

from . import _ridgecal
from ._arguments import full_wave, real
from ._arrays import (BAND_NAMES, CP_STATUS_NAMES, CUTOFF_STATUS_NAMES, DEFAULT_DEFINITION, FULLWAVE_SOURCE_NAMES,
                      VALIDITY_NAMES, as_array, broadcast, call, definition_code, guide_args, names, off_words,
                      shaped, walls_args)
from ._errors import InvalidInput
from .guide import Guide, Wall
from .tables import default_wall

DEFAULT_BREAKDOWN_FIELD = _ridgecal.DEFAULT_BREAKDOWN_FIELD
"""Breakdown field of dry air at sea level that peak powers assume: 36,830 V/inch, in V/m."""

DB_PER_NEPER = _ridgecal.UNITS["decibels_per_neper"]
"""dB in one neper, 20/ln(10) ≈ 8.686."""

_CP_WALLS = {None: 0, "none": 0, "ridged": 1, "flat": 2}


@dataclass(frozen=True)
class CrossSection:
    """One cross-section at infinite frequency.

    Attributes
    ----------
    guide : Guide
    breakdown_field : float
        Field strength the peak power assumes, V/m.
    te10_cutoff, te20_cutoff : float
        Cutoff frequencies, Hz; NaN when the search gave up. By the full wave
        te20_cutoff is the real second mode's where that is TE20-type, else
        NaN with te20_status 'not the second mode': read ``second_cutoff``.
    te10_wavelength, te20_wavelength : float
        Free-space wavelengths at cutoff, m; NaN likewise.
    te10_status, te20_status : str
        How each cutoff was found (``ridgecal.CUTOFF_STATUS_NAMES``): 'found'
        (the root of the transverse resonance), 'closed form (no ridge)' (the
        rectangular guide's formula), 'search failed' (not known; the values
        are NaN), or by the full wave 'full wave (atlas)', 'full wave (direct
        solve)', 'not the second mode', ...
    step_susceptance : float
        B/Y0 of the ridge step at the TE10 cutoff (no unit).
    z_pi, z_vi, z_pv : float
        Guide impedances Z(P,I), Z(V,I), Z(P,V) at infinite frequency, ohm.
    peak_power_w : float
        Peak power at infinite frequency with the gap field at breakdown, W.
    ridge_power_share : float
        Share of that power carried under the ridge, 0..1.
    second_mode : str
        The mode that ends the single-mode band by the section's model:
        'TE20-type' by the closed form; by the full wave the real second mode
        ('TE20-type', 'TE01-type' or 'TE11-type').
    second_cutoff, second_wavelength : float
        Its cutoff, Hz, and the free-space wavelength there, m: the end of
        the single-mode band by the section's model.
    second_status : str
        How that cutoff was found (``ridgecal.CUTOFF_STATUS_NAMES``).
    fullwave_source : str
        Where the full wave's figures come from (``ridgecal.FULLWAVE_SOURCE_NAMES``):
        'atlas', 'direct solve', or none ('outside atlas', ...).
    validity : str
        Where the single-mode band ends by the full wave's real modes
        (``ridgecal.VALIDITY_NAMES``): 'band ends at TE01-type', ..., or
        'outside atlas'. Whatever the model.
    closed_form_off : str
        The closed form's figures off from the full wave by more than the
        check's thresholds ('closed form off: TE20 cutoff, Z(P,V)'); '' when
        none is, or the section is the full wave's.
    bandwidth_ratio : float
        second_cutoff / te10_cutoff, the single-mode bandwidth ratio by the
        section's model (property): fc20/fc10 by the closed form, the real
        band by the full wave.
    """

    guide: Guide
    breakdown_field: float
    te10_cutoff: float
    te10_wavelength: float
    te10_status: str
    te20_cutoff: float
    te20_wavelength: float
    te20_status: str
    step_susceptance: float
    z_pi: float
    z_vi: float
    z_pv: float
    peak_power_w: float
    ridge_power_share: float
    second_mode: str
    second_cutoff: float
    second_wavelength: float
    second_status: str
    fullwave_source: str
    validity: str
    closed_form_off: str

    @property
    def bandwidth_ratio(self):
        return self.second_cutoff / self.te10_cutoff

    def impedance(self, definition=DEFAULT_DEFINITION):
        """The impedance of one definition at infinite frequency.

        Parameters
        ----------
        definition : {'pi', 'vi', 'pv'}

        Returns
        -------
        float
            ohm.
        """
        definition_code(definition)
        return getattr(self, "z_" + str(definition).lower())


def _section(guide, d):
    d = dict(d)
    d["te10_status"] = CUTOFF_STATUS_NAMES[d["te10_status"]]
    d["te20_status"] = CUTOFF_STATUS_NAMES[d["te20_status"]]
    d["second_status"] = CUTOFF_STATUS_NAMES[d["second_status"]]
    d["fullwave_source"] = FULLWAVE_SOURCE_NAMES[d["fullwave_source"]]
    d["validity"] = VALIDITY_NAMES[d["validity"]]
    return CrossSection(guide=guide, **d)


def analyze(guide, breakdown_field=DEFAULT_BREAKDOWN_FIELD, model="closed-form"):
    """Cutoffs, impedances and peak power of a cross-section at infinite frequency.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    breakdown_field : float, optional
        Field strength across the gap that the peak power assumes, V/m
        (default 36,830 V/inch, dry air at sea level). Peak power scales with
        its square.
    model : {'closed-form', 'full-wave'}, optional
        'closed-form' (default): the transverse-resonance model. 'full-wave':
        cutoffs (Hz), impedances (ohm) and peak power (W) from the full-wave
        atlas, or a direct solve (about a second) for a guide outside it.

    Returns
    -------
    CrossSection
        Cutoffs in Hz, impedances in ohm, peak power in W; NaN where a search
        gave up, with the status beside.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field the model cannot take.
    RuntimeError
        With the full wave outside the atlas, when the solver cannot resolve the guide.
    """
    return _section(guide, _ridgecal.cross_section(guide_args(guide), real("breakdown_field", breakdown_field, "V/m"),
                                                   full_wave(model)))


@dataclass(frozen=True, eq=False)
class FrequencyResponse:
    """A cross-section at many operating frequencies.

    Every array has the shape of the frequencies given (a numpy scalar for a
    scalar). Float arrays hold NaN where a value has no meaning: below the
    TE10 cutoff, or when the TE10 cutoff is not known; ``band`` says which.

    Attributes
    ----------
    section : CrossSection
        The cross-section at infinite frequency (cutoffs, Hz).
    wall : Wall
        The walls the loss assumes.
    definition : str
        The impedance definition of ``z0``: 'pi', 'vi' or 'pv'.
    frequency : ndarray
        Operating frequencies, Hz.
    free_space_wavelength : ndarray
        m.
    guide_wavelength : ndarray
        TE10 guide wavelength, m.
    z_pi, z_vi, z_pv : ndarray
        Guide impedances Z(P,I) = 2P/I², Z(V,I) = V/I and Z(P,V) = V²/2P,
        ohm (V across the gap at the centre, I the broad-wall current).
    peak_power_w : ndarray
        Peak power with the gap field at breakdown, W.
    loss_db_per_m : ndarray
        Conductor attenuation, dB/m: the closed form's, or by the full wave
        its wall integrals' with each wall group's surface impedance
        Zs = K (1 + j) Rs (K the finish's roughness factor).
    wall_phase_shift : ndarray
        By the full wave, the phase shift the walls' reactance adds to beta,
        rad/m (a wall's loss slows the wave as well); NaN by the closed form.
    closed_form_off : ndarray of str
        By the closed form, its figures off from the full wave at each
        frequency (the section's, and the loss where the full wave knows it):
        'closed form off: conductor loss', ...; '' where none is. Made on
        first access from ``closed_form_off_bits``.
    closed_form_off_bits : ndarray of uint16
        The same as bits, one per ``ridgecal.ComparedFigure`` order.
    model : str
        'closed-form' or 'full-wave'.
    band : ndarray of str
        Where each frequency stands by the model, in the command line's
        words. By the closed form (``ridgecal.BAND_NAMES``): 'below cutoff'
        (at or below TE10: nothing propagates), 'single-mode' (between the
        TE10 and TE20 cutoffs), 'multimode (above TE20)', 'propagating (TE20
        cutoff not known)' or 'TE10 cutoff not known'. By the full wave its
        own words, ``validity``: 'multimode (above TE01-type)' names the real
        second mode. Made on first access.
    band_code : ndarray of int8
        The closed form's band as codes: ``ridgecal.BAND_NAMES[code]`` is the
        name (0 below cutoff, 1 single-mode, 2 multimode, 3 propagating, 4 TE10
        cutoff not known); cheaper than strings for masks over long sweeps.
    cp_position : ndarray
        Circular-polarization point, m from the side wall; NaN unless
        ``cp_status`` is 'found'.
    cp_status : ndarray of str
        ``ridgecal.CP_STATUS_NAMES``: 'not requested', 'found', 'below cutoff', 'no point' (the fields do
        not become equal between side wall and ridge edge), 'undefined' or
        'search failed'. Made on first access from ``cp_status_code``.
    cp_status_code : ndarray of int8
        The same as codes into ``ridgecal.CP_STATUS_NAMES``.
    validity : ndarray of str
        Where each frequency stands by the full wave's real modes, whatever
        the model (``ridgecal.VALIDITY_NAMES``): 'single-mode', 'below cutoff',
        'multimode (above TE01-type)' (the mode named is the real second
        mode), ..., or 'outside atlas'. Made on first access from ``validity_code``.
    validity_code : ndarray of int8
        The same as codes into ``ridgecal.VALIDITY_NAMES``.
    te10_cutoff, te20_cutoff, second_cutoff : float
        The section's cutoffs, Hz (properties); second_cutoff ends the
        single-mode band by the model.
    gamma : ndarray of complex
        Propagation constant alpha + j*beta of the guide as a line, 1/m, on
        both sides of the TE10 cutoff, with fields varying as exp(-gamma*z).
        Above cutoff alpha is the conductor loss in Np/m and beta =
        2*pi/guide_wavelength rad/m; below cutoff the guide is an evanescent
        line, gamma = alpha = (2*pi/free_space_wavelength)*sqrt((fc/f)**2 - 1)
        Np/m, real. At f = fc exactly, and where the TE10 cutoff is not
        known, NaN+NaN*j.
    z0_pi, z0_vi, z0_pv : ndarray of complex
        Characteristic impedances of the line, ohm: real above cutoff (the
        impedances above), reactive below, +j*Z_inf/sqrt((fc/f)**2 - 1)
        (inductive, as for exp(-gamma*z)). NaN+NaN*j where gamma is.
    z0 : ndarray of complex
        The one of ``definition`` (property).
    alpha, beta : ndarray
        Real part (Np/m) and imaginary part (rad/m) of gamma (properties).
    """

    section: CrossSection
    wall: Wall
    definition: str
    model: str
    frequency: np.ndarray
    free_space_wavelength: np.ndarray
    guide_wavelength: np.ndarray
    z_pi: np.ndarray
    z_vi: np.ndarray
    z_pv: np.ndarray
    peak_power_w: np.ndarray
    loss_db_per_m: np.ndarray
    band_code: np.ndarray
    cp_position: np.ndarray
    cp_status_code: np.ndarray
    validity_code: np.ndarray
    wall_phase_shift: np.ndarray
    closed_form_off_bits: np.ndarray
    gamma: np.ndarray
    z0_pi: np.ndarray
    z0_vi: np.ndarray
    z0_pv: np.ndarray

    @cached_property
    def validity(self):
        return names(self.validity_code, VALIDITY_NAMES, np.shape(self.validity_code))

    @cached_property
    def band(self):
        if self.model == "full-wave":
            return self.validity
        return names(self.band_code, BAND_NAMES, np.shape(self.band_code))

    @cached_property
    def closed_form_off(self):
        return off_words(self.closed_form_off_bits, self.section.guide.ridges)

    @cached_property
    def cp_status(self):
        return names(self.cp_status_code, CP_STATUS_NAMES, np.shape(self.cp_status_code))

    @property
    def te10_cutoff(self):
        return self.section.te10_cutoff

    @property
    def te20_cutoff(self):
        return self.section.te20_cutoff

    @property
    def second_cutoff(self):
        return self.section.second_cutoff

    def impedance(self, definition=DEFAULT_DEFINITION):
        """The impedance of one definition at every frequency.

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

    @property
    def z0(self):
        return getattr(self, "z0_" + self.definition)

    @property
    def alpha(self):
        return np.real(self.gamma)

    @property
    def beta(self):
        return np.imag(self.gamma)


def frequency_response(guide, frequency, wall=None, definition=DEFAULT_DEFINITION, cp_wall=None,
                       breakdown_field=DEFAULT_BREAKDOWN_FIELD, model="closed-form", ridge_wall=None):
    """A cross-section at operating frequencies: wavelength, impedances, peak
    power, conductor loss and the line parameters gamma and z0.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    frequency : float or array_like
        Operating frequencies, Hz (positive, finite); any shape.
    wall : Wall, optional
        Walls for the loss (resistivity ohm·m, roughness m); default
        :func:`ridgecal.default_wall` (6061 aluminum, smooth).
    ridge_wall : Wall, optional
        The ridges' own wall (faces and sides), a plated ridge in another
        body, say; default ``wall``. Full wave only: the closed form has one
        wall for all and refuses another.
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition of ``z0``. Default 'pv', Z(P,V) = V²/2P with V
        the voltage across the ridge gap: a coaxial or planar launch couples
        to the guide across that gap, so the gap voltage is the one a circuit
        sees; it is the usual definition for matching a ridge guide to a
        circuit. Choose 'pi' for Z(P,I) (power and broad-wall current) or 'vi'
        for Z(V,I).
    cp_wall : {None, 'ridged', 'flat'}, optional
        Broad wall to search for a circular-polarization point: 'ridged' (the
        wall with the ridge, either wall of a double ridge), 'flat' (single
        ridge only) or None for no search.
    breakdown_field : float, optional
        V/m, the gap field the peak power assumes.
    model : {'closed-form', 'full-wave'}, optional
        'full-wave': the cutoff and the impedances at infinite frequency from
        the full-wave atlas (a direct solve outside it), carried to each
        frequency as Z(f) = Z∞·λg/λ (ohm); the loss (dB/m) and the walls'
        phase shift (rad/m, in ``gamma`` too) from its wall integrals; the CP
        point stays the closed form's.

    Returns
    -------
    FrequencyResponse
        Arrays of the frequencies' shape; see its attributes for units and
        the ``band`` and ``cp_status`` values.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field; for a frequency array its ``index``
        is the first element refused.

    Examples
    --------
    >>> g = ridgecal.Guide.standard("WRD-750")
    >>> r = ridgecal.frequency_response(g, np.linspace(7.5e9, 18e9, 22))
    >>> r.z_pv[r.band == "single-mode"]                        # doctest: +SKIP
    """
    wall = default_wall() if wall is None else wall
    definition_code(definition)
    if not (cp_wall is None or isinstance(cp_wall, str)) or cp_wall not in _CP_WALLS:
        raise InvalidInput("cp_wall", cp_wall, "", "must be None, 'ridged' or 'flat'")
    f = as_array("frequency", frequency, "Hz")
    shape, flat = broadcast(frequency=f)
    d = call(shape, _ridgecal.frequency_response, guide_args(guide), real("breakdown_field", breakdown_field, "V/m"),
             walls_args(wall, ridge_wall),
             flat["frequency"], _CP_WALLS[cp_wall], full_wave(model))
    return FrequencyResponse(
        section=_section(guide, d["section"]),
        wall=wall,
        definition=str(definition).lower(),
        model=str(model).lower(),
        frequency=shaped(flat["frequency"], shape),
        free_space_wavelength=shaped(d["free_space_wavelength"], shape),
        guide_wavelength=shaped(d["guide_wavelength"], shape),
        z_pi=shaped(d["z_pi"], shape),
        z_vi=shaped(d["z_vi"], shape),
        z_pv=shaped(d["z_pv"], shape),
        peak_power_w=shaped(d["peak_power_w"], shape),
        loss_db_per_m=shaped(d["loss_db_per_m"], shape),
        band_code=shaped(d["band"], shape),
        cp_position=shaped(d["cp_position"], shape),
        cp_status_code=shaped(d["cp_status"], shape),
        validity_code=shaped(d["validity"], shape),
        wall_phase_shift=shaped(d["wall_phase_shift"], shape),
        closed_form_off_bits=shaped(d["closed_form_off"], shape),
        gamma=shaped(d["gamma"], shape),
        z0_pi=shaped(d["z0_pi"], shape),
        z0_vi=shaped(d["z0_vi"], shape),
        z0_pv=shaped(d["z0_pv"], shape),
    )


def line_parameters(guide, frequency, wall=None, definition=DEFAULT_DEFINITION, model="closed-form",
                    ridge_wall=None):
    """The guide as a transmission line: propagation constant and
    characteristic impedance per frequency, the (gamma, z0) pair that circuit
    and network tools take for a line.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    frequency : float or array_like
        Hz.
    wall : Wall, optional
        Walls for the loss; default :func:`ridgecal.default_wall`.
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition of z0; default Z(P,V), see
        :func:`frequency_response` for why.
    model : {'closed-form', 'full-wave'}, optional
        As :func:`frequency_response`: by the full wave the loss and the
        walls' phase shift come from its wall integrals.
    ridge_wall : Wall, optional
        The ridges' own wall (full wave only); default ``wall``.

    Returns
    -------
    gamma : ndarray of complex
        alpha + j*beta, 1/m: above cutoff alpha (Np/m) from the conductor
        loss and beta = 2*pi / guide wavelength (rad/m), plus by the full
        wave the walls' phase shift; below cutoff the evanescent alpha, real.
        See :class:`FrequencyResponse`.
    z0 : ndarray of complex
        ohm: real above cutoff, reactive (inductive) below.
    """
    r = frequency_response(guide, frequency, wall=wall, definition=definition, model=model, ridge_wall=ridge_wall)
    return r.gamma, r.z0

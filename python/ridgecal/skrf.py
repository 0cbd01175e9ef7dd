"""A ridge waveguide as a scikit-rf medium: lines, cascades and Touchstone
files of ridge-guide sections with the model's propagation constant and
characteristic impedance.

scikit-rf is optional: ``import ridgecal`` works without it; importing this
module needs it (Debian: ``apt-get install python3-scikit-rf``).

Example
-------
>>> import skrf, ridgecal
>>> from ridgecal.skrf import RidgeWaveguide
>>> band = skrf.Frequency(2, 20, 181, "ghz")
>>> wg = RidgeWaveguide(band, ridgecal.Guide.standard("WRD-750"))   # doctest: +SKIP
>>> wg.line(100, "mm")                          # matched: ports at the line's own Z0   # doctest: +SKIP
>>> wg.section(0.1, 50.0).write_touchstone("section")   # between 50-ohm ports  # doctest: +SKIP
"""

try:
    from skrf import Network as _Network
    from skrf.media import Media as _Media
except ImportError as missing:
    raise ImportError("ridgecal.skrf needs scikit-rf, which is not installed "
                      "(Debian: apt-get install python3-scikit-rf)") from missing

import numpy as np

from ._arguments import real
from ._arguments import full_wave
from ._arrays import DEFAULT_DEFINITION, DEFINITION_LABELS, definition_code, guide_args, wall_args
from ._errors import InvalidInput
from ._units import HERTZ_PER_GHZ
from .analysis import line_parameters
from .tables import default_wall


# The units of a line's length as scikit-rf reads them (any case): electrical
# degrees or radians at each frequency, lengths, and delays.
LINE_UNITS = ("deg", "rad", "m", "cm", "mm", "um", "in", "mil", "s", "us", "ns", "ps")


class RidgeWaveguide(_Media):
    """The TE10 mode of a ridge waveguide as a scikit-rf transmission-line
    medium.

    Its ``gamma`` and ``Z0`` are :func:`ridgecal.line_parameters` of the
    guide at the medium's frequencies, passed on unchanged, so that
    ``line()``, ``delay_short()``, cascades (``**``) and Touchstone files
    work as for scikit-rf's own media.

    Parameters
    ----------
    frequency : skrf.Frequency
        Frequencies of the medium, Hz (any unit the Frequency shows).
    guide : Guide
        Cross-section, m.
    wall : Wall, optional
        Walls for the conductor loss (resistivity ohm·m, roughness m);
        default :func:`ridgecal.default_wall`. ``Wall(0, 0)`` for a lossless line.
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition of the characteristic impedance ``Z0``; default
        'pv', Z(P,V) = V²/2P with V across the ridge gap. It is not
        scikit-rf's waveguide wave impedance E/H: a ridge guide's TE10 is a
        quasi-TEM line whose circuit impedance is defined by the power and
        the voltage across the gap, and it is a coax or a stripline joined
        to that gap that sees it; the wave impedance E/H would not match
        such a joint.
    model : {'closed-form', 'full-wave'}, optional
        Which model gives gamma and Z0 (default 'closed-form'). By the full
        wave the cutoff and impedances are the full-wave atlas's, and each
        wall's surface impedance Zs = K (1 + j) Rs gives through the wall
        integrals both the attenuation alpha and the phase shift it adds to
        beta: wall loss slows the wave as well.
    ridge_wall : Wall, optional
        The ridges' own wall (full wave only), a plated ridge in another
        body; default ``wall``.

    The networks the medium makes have their ports at the line's own
    ``Z0``, which varies with frequency: ``line()`` is a matched line.
    :meth:`section` gives a line between ports of one fixed impedance, the
    form a Touchstone file holds (it has one reference impedance for all
    frequencies).

    Attributes
    ----------
    guide : Guide
    wall : Wall
    ridge_wall : Wall
    definition : str
    model : str
    gamma : ndarray of complex
        Propagation constant alpha + j*beta per frequency, 1/m (alpha in
        Np/m, beta in rad/m); as :func:`ridgecal.line_parameters` gives it.
    Z0 : ndarray of complex
        Characteristic impedance per frequency, ohm.

    Raises
    ------
    InvalidInput
        (a ValueError) naming the field, e.g. ``definition``; a frequency
        the model cannot take is refused when gamma or Z0 is first read.
    TypeError
        For a guide that is not a :class:`ridgecal.Guide` or walls that are
        not a :class:`ridgecal.Wall`.
    """

    def __init__(self, frequency, guide, wall=None, definition=DEFAULT_DEFINITION, model="closed-form",
                 ridge_wall=None):
        guide_args(guide)
        wall = default_wall() if wall is None else wall
        wall_args(wall)
        ridge_wall = wall if ridge_wall is None else ridge_wall
        wall_args(ridge_wall)
        definition_code(definition)
        full_wave(model)
        # No port impedance: the ports are at Z0, the line matched.
        _Media.__init__(self, frequency)
        self.guide = guide
        self.wall = wall
        self.ridge_wall = ridge_wall
        self.definition = str(definition).lower()
        self.model = str(model).lower()

    def _line(self):
        """(gamma, Z0) at the medium's frequencies, 1/m and ohm."""
        gamma, z0 = line_parameters(self.guide, np.asarray(self.frequency.f, dtype=float), wall=self.wall,
                                    definition=self.definition, model=self.model, ridge_wall=self.ridge_wall)
        return np.asarray(gamma, dtype=complex), np.asarray(z0, dtype=complex)

    @property
    def gamma(self):
        return self._line()[0]

    @property
    def Z0(self):
        return self._line()[1]

    def line(self, d, unit="deg", **kwargs):
        """scikit-rf's matched line of length ``d`` in ``unit`` (one of
        LINE_UNITS), both checked first: a refusal is an InvalidInput naming
        the argument and the value, not a message from inside scikit-rf.
        Other keyword arguments go to scikit-rf's ``Media.line``."""
        if not isinstance(unit, str) or unit.lower() not in LINE_UNITS:
            raise InvalidInput("unit", unit, "", "must be one of " + ", ".join(LINE_UNITS))
        d = real("d", d, unit)
        return _Media.line(self, d, unit, **kwargs)

    def section(self, length, reference, name=None):
        """A section of the line between two ports of one real impedance, as
        a coax or a stripline joined across the gap at each end would see it.

        Parameters
        ----------
        length : float
            Section length, m.
        reference : float
            Port (reference) impedance, ohm, the same at every frequency:
            e.g. 50.
        name : str, optional
            Name of the network (the Touchstone file's name by default).

        Returns
        -------
        skrf.Network
            2 ports at ``reference`` ohm. With Γ = (Z0 − R)/(Z0 + R) and
            P = exp(−γ·length): S11 = S22 = Γ(1 − P²)/(1 − Γ²P²) and
            S21 = S12 = P(1 − Γ²)/(1 − Γ²P²), the line's reflections at its
            two joints and between them.
        """
        length = real("length", length, "m")
        reference = real("reference", reference, "ohm")
        if not reference > 0:
            raise InvalidInput("reference", reference, "ohm", "must be positive")
        gamma, z0 = self._line()
        # Where the model has no line (NaN) the section has no S-parameters either.
        with np.errstate(invalid="ignore"):
            g = (z0 - reference) / (z0 + reference)
            p = np.exp(-gamma * length)
            denominator = 1.0 - (g * p) ** 2
            s11 = g * (1.0 - p ** 2) / denominator
            s21 = p * (1.0 - g ** 2) / denominator
        s = np.stack([np.stack([s11, s21], axis=-1), np.stack([s21, s11], axis=-1)], axis=-2)
        return _Network(frequency=self.frequency, s=s, z0=reference, name=name)

    def __str__(self):
        f = self.frequency
        g = self.guide
        return (f"Ridge waveguide medium, {g.ridges}-ridge a = {g.width:.4g} m, b = {g.height:.4g} m, "
                f"d = {g.ridge_gap:.4g} m, s = {g.ridge_width:.4g} m, Z0 {DEFINITION_LABELS[self.definition]}; "
                f"{f.f[0] / HERTZ_PER_GHZ:g}-{f.f[-1] / HERTZ_PER_GHZ:g} GHz, {len(f.f)} points")

    def __repr__(self):
        return self.__str__()

"""The cross-section and the walls of a ridge waveguide, in SI units."""

from dataclasses import dataclass
from dataclasses import replace as _replace

from . import _ridgecal
from ._arguments import real
from ._errors import InvalidInput
from ._units import METRES_PER_INCH, METRES_PER_MM

_RIDGES = {"double": 1, "single": 2}


def _scaled(cls, dimensions, unit, metres_per_unit, ridges):
    """The guide of dimensions (width, height, ridge gap, ridge width) in a unit."""
    names = ("width", "height", "ridge_gap", "ridge_width")
    return cls(*(real(n, v, unit) * metres_per_unit for n, v in zip(names, dimensions)), ridges)


@dataclass(frozen=True)
class Guide:
    """Inside dimensions of a ridge waveguide's cross-section, in metres.

    Parameters
    ----------
    width : float
        Broad-wall inside width a, m.
    height : float
        Side-wall inside height b, m.
    ridge_gap : float
        Height d of the gap under the ridge(s), m; 0 < d <= b. A gap equal to
        the height is the rectangular guide without ridges.
    ridge_width : float
        Ridge width s, m; 0 < s < a.
    ridges : {'double', 'single'}
        A ridge centred on each broad wall, or one ridge on one broad wall.

    Every size is at most 1000 m: beyond, the model's peak power and the
    impedances that read it leave single precision. The numbers are checked
    where the guide is used: a function given a guide the model cannot take
    raises :class:`ridgecal.InvalidInput`
    (a ``ValueError``) naming the field. :meth:`validate` checks now.
    """

    width: float
    height: float
    ridge_gap: float
    ridge_width: float
    ridges: str = "double"

    def __post_init__(self):
        if not isinstance(self.ridges, str) or self.ridges not in _RIDGES:
            raise InvalidInput("ridges", self.ridges, "", "must be 'double' or 'single'")
        for name in ("width", "height", "ridge_gap", "ridge_width"):
            object.__setattr__(self, name, real(name, getattr(self, name), "m"))

    @classmethod
    def from_inches(cls, width, height, ridge_gap, ridge_width, ridges="double"):
        """A guide from dimensions in inches.

        Parameters
        ----------
        width, height, ridge_gap, ridge_width : float
            Inside dimensions a, b, d, s, inches.
        ridges : {'double', 'single'}

        Returns
        -------
        Guide
            The same guide in metres.
        """
        return _scaled(cls, (width, height, ridge_gap, ridge_width), "in", METRES_PER_INCH, ridges)

    @classmethod
    def from_mm(cls, width, height, ridge_gap, ridge_width, ridges="double"):
        """A guide from dimensions in millimetres.

        Parameters
        ----------
        width, height, ridge_gap, ridge_width : float
            Inside dimensions a, b, d, s, mm.
        ridges : {'double', 'single'}

        Returns
        -------
        Guide
            The same guide in metres.
        """
        return _scaled(cls, (width, height, ridge_gap, ridge_width), "mm", METRES_PER_MM, ridges)

    @classmethod
    def standard(cls, name):
        """The guide of a standard double-ridge size.

        Parameters
        ----------
        name : str
            Size name, any case, e.g. ``"WRD-750"``.

        Returns
        -------
        Guide
            Its inside dimensions, m. Raises ``InvalidInput`` (field ``size``)
            for an unknown name.
        """
        from .tables import standard_size

        return standard_size(name).guide

    def replace(self, **changes):
        """A copy with some dimensions changed.

        Parameters
        ----------
        **changes
            Any of width, height, ridge_gap, ridge_width (m) and ridges.

        Returns
        -------
        Guide
        """
        return _replace(self, **changes)

    def inches(self):
        """The dimensions in inches.

        Returns
        -------
        tuple of float
            (width, height, ridge_gap, ridge_width), inches.
        """
        return tuple(v / METRES_PER_INCH for v in self._dimensions())

    def validate(self):
        """Checks that the model can take the guide.

        Returns
        -------
        Guide
            The guide itself. Raises ``InvalidInput`` naming the first field
            it cannot take.
        """
        _ridgecal.validate(self._args())
        return self

    def _dimensions(self):
        return (self.width, self.height, self.ridge_gap, self.ridge_width)

    def _args(self):
        return (*self._dimensions(), _RIDGES[self.ridges])


def ridges_name(code):
    """The ridge type's name for the binding's code (1 double, 2 single)."""
    return {v: k for k, v in _RIDGES.items()}[code]


@dataclass(frozen=True)
class Wall:
    """The conducting walls of the guide.

    Parameters
    ----------
    resistivity : float
        Bulk resistivity of the metal, ohm·m. 0 is a perfect conductor (no loss).
    roughness : float
        RMS surface roughness, m.

    See :func:`ridgecal.material`, :func:`ridgecal.finish` and :meth:`of`
    for the tabulated metals and finishes.
    """

    resistivity: float = 0.0
    roughness: float = 0.0

    def __post_init__(self):
        object.__setattr__(self, "resistivity", real("resistivity", self.resistivity, "ohm·m"))
        object.__setattr__(self, "roughness", real("roughness", self.roughness, "m"))

    @classmethod
    def of(cls, material="aluminum", finish="smooth"):
        """Walls of a tabulated metal and surface finish.

        Parameters
        ----------
        material : str
            One of :func:`ridgecal.materials`, e.g. ``"copper"``.
        finish : str
            One of :func:`ridgecal.finishes`, e.g. ``"polished"``.

        Returns
        -------
        Wall
            Resistivity in ohm·m and roughness in m. Raises ``InvalidInput``
            (field ``material`` or ``finish``) for an unknown name.
        """
        from .tables import finish as find_finish
        from .tables import material as find_material

        return cls(find_material(material).resistivity, find_finish(finish).roughness)

    def validate(self):
        """Checks that the model can take the walls.

        Returns
        -------
        Wall
            The walls themselves. Raises ``InvalidInput`` naming the field.
        """
        _ridgecal.validate_wall(self._args())
        return self

    def _args(self):
        return (self.resistivity, self.roughness)

"""Reference tables: the standard double-ridge sizes, wall metals and finishes."""

from dataclasses import dataclass

from . import _ridgecal
from ._errors import InvalidInput
from .guide import Guide, Wall, ridges_name


@dataclass(frozen=True)
class StandardSize:
    """A standard double-ridge size.

    Attributes
    ----------
    name : str
        e.g. ``"WRD-750"``.
    band_low, band_high : float
        Lowest and highest frequency of the size's band, Hz.
    guide : Guide
        Its inside dimensions, m.
    """

    name: str
    band_low: float
    band_high: float
    guide: Guide


@dataclass(frozen=True)
class Material:
    """A wall metal: name and bulk resistivity (ohm·m)."""

    name: str
    resistivity: float


@dataclass(frozen=True)
class Finish:
    """A surface finish: name and RMS roughness (m)."""

    name: str
    roughness: float


def _size(row):
    name, low, high, (a, b, d, s, m) = row
    return StandardSize(name, low, high, Guide(a, b, d, s, ridges_name(m)))


def sizes():
    """The standard double-ridge sizes, lowest band first.

    Returns
    -------
    list of StandardSize
        Name, band edges (Hz) and inside dimensions (m) of each.
    """
    return [_size(row) for row in _ridgecal.sizes()]


def materials():
    """The tabulated wall metals.

    Returns
    -------
    list of Material
        Name and resistivity (ohm·m) of each.
    """
    return [Material(*row) for row in _ridgecal.materials()]


def finishes():
    """The tabulated surface finishes.

    Returns
    -------
    list of Finish
        Name and RMS roughness (m) of each.
    """
    return [Finish(*row) for row in _ridgecal.finishes()]


def _unknown(field, name, known):
    return InvalidInput(field, name, "", f"unknown; known: {', '.join(known)}")


def standard_size(name):
    """A standard double-ridge size by name.

    Parameters
    ----------
    name : str
        Size name, any case, e.g. ``"WRD-750"``.

    Returns
    -------
    StandardSize
        Band edges in Hz, ``.guide`` in metres. Raises ``InvalidInput``
        (a ``ValueError``, field ``size``) for an unknown name.
    """
    row = _ridgecal.find_size(str(name))
    if row is None:
        raise _unknown("size", name, [s.name for s in sizes()])
    return _size(row)


def material(name):
    """A wall metal by name.

    Parameters
    ----------
    name : str
        Any case, e.g. ``"copper"``.

    Returns
    -------
    Material
        Resistivity in ohm·m. Raises ``InvalidInput`` (field ``material``)
        for an unknown name.
    """
    row = _ridgecal.find_material(str(name))
    if row is None:
        raise _unknown("material", name, [m.name for m in materials()])
    return Material(*row)


def finish(name):
    """A surface finish by name.

    Parameters
    ----------
    name : str
        Any case, e.g. ``"polished"``.

    Returns
    -------
    Finish
        RMS roughness in m. Raises ``InvalidInput`` (field ``finish``) for an
        unknown name.
    """
    row = _ridgecal.find_finish(str(name))
    if row is None:
        raise _unknown("finish", name, [f.name for f in finishes()])
    return Finish(*row)


def default_wall():
    """The walls that the interactive program's defaults give.

    Returns
    -------
    Wall
        6061 aluminum, smooth finish (resistivity ohm·m, roughness m).
    """
    return Wall(*_ridgecal.default_wall())

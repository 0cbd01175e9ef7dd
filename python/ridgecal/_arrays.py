"""Array plumbing between the documented functions and the compiled core:
broadcast the varying inputs, flatten them for C++, and give results back in
the inputs' shape (a numpy scalar for scalar inputs, as numpy's own functions
do)."""

import numpy as np

from . import _ridgecal
from ._arguments import reals
from ._errors import InvalidInput

# Impedance definitions by short name, as ridgecal's ImpedanceDefinition
# numbers them, and their headings: the library's words.
DEFINITIONS = dict(_ridgecal.IMPEDANCE_KIND_WORDS)
DEFINITION_LABELS = dict(_ridgecal.IMPEDANCE_KIND_LABELS)
# The definition every function and figure takes unless told otherwise:
# Z(P,V), V the voltage across the gap, the one a coaxial or planar launch
# sees; it stays finite across the guides the model takes and agrees best
# with measured impedances.
DEFAULT_DEFINITION = "pv"


def definition_code(definition):
    """The binding's number of an impedance definition 'pi' | 'vi' | 'pv'."""
    key = str(definition).lower()
    if key not in DEFINITIONS:
        raise InvalidInput("definition", definition, "", "must be 'pi', 'vi' or 'pv'")
    return DEFINITIONS[key]


def as_array(field, value, unit):
    """A float64 array of the value; InvalidInput naming the field if it is not numbers."""
    return reals(field, value, unit)


def broadcast(**arrays):
    """The common shape of the named arrays and each as a flat contiguous array of it."""
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        shapes = ", ".join(f"{k} {a.shape}" for k, a in arrays.items())
        raise ValueError(f"shapes do not broadcast together: {shapes}") from None
    flat = {k: np.ascontiguousarray(np.broadcast_to(a, shape)).ravel() for k, a in arrays.items()}
    return shape, flat


def call(shape, function, *args):
    """Calls the compiled function; an element's error gets its index in `shape`."""
    try:
        return function(*args)
    except InvalidInput as e:
        if isinstance(e.index, int):
            e.index = None if shape == () else (
                e.index if len(shape) == 1 else tuple(int(i) for i in np.unravel_index(e.index, shape)))
        raise


def shaped(flat, shape):
    """The flat result in the inputs' shape; a numpy scalar when the shape is ()."""
    out = np.asarray(flat).reshape(shape)
    return out[()] if shape == () else out


def names(codes, table, shape):
    """Status codes as their names (a string array) in the inputs' shape.

    Copies each name's UCS-4 characters as a row of integers: several times
    faster than numpy's fancy indexing of a string array."""
    table = np.asarray(table)
    rows = table.view(np.uint32).reshape(len(table), -1)
    out = rows[np.asarray(codes, dtype=np.intp).ravel()].view(table.dtype).reshape(shape)
    return out[()] if shape == () else out


BAND_NAMES = _ridgecal.BAND_NAMES
CUTOFF_STATUS_NAMES = _ridgecal.CUTOFF_STATUS_NAMES
CP_STATUS_NAMES = _ridgecal.CP_STATUS_NAMES
SYNTHESIS_STATUS_NAMES = _ridgecal.SYNTHESIS_STATUS_NAMES
SENSITIVITY_STATUS_NAMES = _ridgecal.SENSITIVITY_STATUS_NAMES
VALIDITY_NAMES = _ridgecal.VALIDITY_NAMES
FULLWAVE_SOURCE_NAMES = _ridgecal.FULLWAVE_SOURCE_NAMES
MODE_TYPE_NAMES = _ridgecal.MODE_TYPE_NAMES


def guide_args(guide):
    """The guide as the compiled core takes it; TypeError for anything but a Guide."""
    from .guide import Guide

    if not isinstance(guide, Guide):
        raise TypeError(f"guide must be a ridgecal.Guide, not {type(guide).__name__}")
    return guide._args()


def walls_args(wall, ridge_wall=None):
    """The housing's and the ridges' walls as the compiled core takes them;
    the ridges' are the housing's unless given. ``wall`` None: the default wall."""
    from .tables import default_wall

    wall = default_wall() if wall is None else wall
    return (wall_args(wall), wall_args(wall if ridge_wall is None else ridge_wall))


def off_words(bits, ridges):
    """Closed-form-off bits (an array) as their words ('closed form off: ...'; '' for none)."""
    bits = np.asarray(bits)
    single = ridges == "single"
    table = {int(b): _ridgecal.closed_form_off_words(int(b), single) for b in np.unique(bits)}
    out = np.array([table[int(b)] for b in bits.ravel()], dtype=str).reshape(bits.shape) if bits.size else \
        np.array([], dtype=str).reshape(bits.shape)
    return out[()] if bits.shape == () else out


def wall_args(wall):
    """The walls as the compiled core takes them; TypeError for anything but a Wall."""
    from .guide import Wall

    if not isinstance(wall, Wall):
        raise TypeError(f"wall must be a ridgecal.Wall, not {type(wall).__name__}")
    return wall._args()

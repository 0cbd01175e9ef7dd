"""Checks of the arguments of the public functions, before they reach numpy or
the compiled core: each refusal is an InvalidInput (a ValueError) naming the
argument and the value, never a conversion's own message. One helper per kind
of argument, used by every public function."""

import math
import numbers as _numbers

import numpy as np

from ._errors import InvalidInput

# Counts (modes, grid points, indices) as the compiled core takes them: a C int.
_LEAST_INT = -(2 ** 31)
_MOST_INT = 2 ** 31 - 1

_NUMBERS = "must be a number or an array of numbers"


def _is_real(value):
    """A real number that is not a truth value (True is no frequency)."""
    return isinstance(value, (_numbers.Real, np.number)) and not isinstance(value, (bool, np.bool_)) \
        and not isinstance(value, (complex, np.complexfloating))


def real(field, value, unit=""):
    """One real number as a float. Text ('10e9'), None, truth values and
    complex numbers are refused, and so is an integer beyond a float."""
    if isinstance(value, np.ndarray) and value.ndim == 0:
        value = value[()]
    if not _is_real(value):
        raise InvalidInput(field, value, unit, "must be a single number")
    try:
        return float(value)
    except OverflowError:
        raise InvalidInput(field, value, unit, "outside the range of double precision") from None


def reals(field, value, unit=""):
    """A float64 array of real numbers, of any shape. Text, None, truth
    values, complex numbers and ragged nestings are refused, and so is an
    integer beyond a float."""
    try:
        raw = np.asarray(value)
    except (TypeError, ValueError):
        raise InvalidInput(field, value, unit, _NUMBERS) from None
    kind = raw.dtype.kind
    if kind in "iuf":
        return raw.astype(np.float64, copy=False)
    if kind != "O" or not all(_is_real(v) for v in raw.flat):
        raise InvalidInput(field, value, unit, _NUMBERS)
    try:
        return raw.astype(np.float64)
    except OverflowError:
        raise InvalidInput(field, value, unit, "outside the range of double precision") from None


def whole(field, value, least=_LEAST_INT, most=_MOST_INT):
    """A whole number as an int from least to most (by default, a C int): a
    count or an index. A float is taken only when it is whole (6.0); 2.9, NaN
    and text are refused, not truncated."""
    if isinstance(value, np.ndarray) and value.ndim == 0:
        value = value[()]
    if isinstance(value, (_numbers.Integral, np.integer)) and not isinstance(value, (bool, np.bool_)):
        number = int(value)
    elif _is_real(value) and math.isfinite(float(value)) and float(value).is_integer():
        number = int(float(value))
    else:
        raise InvalidInput(field, value, "", "must be a whole number")
    if not least <= number <= most:
        raise InvalidInput(field, value, "", f"must be a whole number from {least} to {most}")
    return number


def callback(field, value):
    """None or something callable."""
    if value is not None and not callable(value):
        raise InvalidInput(field, value, "", "must be None or a callable")
    return value



# The models a function can take: the closed form (the documented model) or
# the full wave (the atlas; a direct solve outside it). The command line's words.
MODELS = ("closed-form", "full-wave")


def full_wave(model):
    """True for model 'full-wave', False for 'closed-form'; anything else is refused."""
    if not isinstance(model, str) or model.lower() not in MODELS:
        raise InvalidInput("model", model, "", "must be 'closed-form' or 'full-wave'")
    return model.lower() == "full-wave"

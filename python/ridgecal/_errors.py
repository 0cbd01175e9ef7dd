"""The error for an input the model cannot take."""

from decimal import Decimal

# Characters of a value's repr that a message shows at most.
_MOST_SHOWN = 60


def _shown(value):
    """The value as a message shows it: numbers to 6 digits (an integer of any
    size too), anything else by its repr, shortened."""
    if isinstance(value, float):
        return f"{value:.6g}"
    if isinstance(value, int) and not isinstance(value, bool):
        try:
            return f"{float(value):.6g}"
        except OverflowError:
            return f"{Decimal(value).normalize():.6g}"
    text = repr(value)
    return text if len(text) <= _MOST_SHOWN else text[:_MOST_SHOWN - 3] + "..."


class InvalidInput(ValueError):
    """An input the model cannot take: a ``ValueError`` naming the field.

    Attributes
    ----------
    field : str
        The argument or attribute in Python's spelling, e.g. ``"ridge_gap"``,
        ``"frequency"``, ``"resistivity"``.
    value : float or str
        The value given, in the field's SI unit (a name for a look-up).
    unit : str
        That unit (``"m"``, ``"Hz"``, ``"ohm"``, ``"ohm·m"``, ...), or ``""``.
    reason : str
        What is wrong with it.
    index : int or tuple of int or None
        For an array argument, the element that was refused (a tuple for an
        array of more than one dimension); None for a scalar.

    Examples
    --------
    >>> str(err)                                               # doctest: +SKIP
    'ridge_gap = 0.0127 m: must not exceed the height (0.01016 m)'
    """

    def __init__(self, field, value, unit, reason, index=None):
        super().__init__(field, value, unit, reason, index)
        self.field = field
        self.value = value
        self.unit = unit
        self.reason = reason
        self.index = index

    def __str__(self):
        unit = f" {self.unit}" if self.unit else ""
        text = f"{self.field} = {_shown(self.value)}{unit}: {self.reason}"
        if self.index is not None:
            text += f" (at index {self.index})"
        return text

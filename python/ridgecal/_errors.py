"""The error for an input the model cannot take."""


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
        value = f"{self.value:.6g}" if isinstance(self.value, (int, float)) else repr(self.value)
        text = f"{self.field} = {value}{unit}: {self.reason}"
        if self.index is not None:
            text += f" (at index {self.index})"
        return text

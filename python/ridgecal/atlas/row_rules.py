"""The rules of the atlas file's words and of a solved row's figures, as the
library's reader applies them (atlas/reader.cpp, atlas/row_rules.cpp): the
numbers it reads, which nodes hold each figure, its range, its error, and each
symmetry class's modes in order. The rules' facts come from the library
(``_ridgecal.atlas_format()``); the messages are the library reader's, word
for word, so that both readers refuse a file alike."""

import math
import re
from typing import Dict, Optional

from .rows import ERROR_SUFFIX, FORMAT

RULES = FORMAT["rules"]
"""{quantity: {'logarithmic', 'share', 'ridge_types', 'always'}}: the
logarithmic ones are positive, the shares from 0 to 1; only nodes of
'ridge_types' hold it, and every solved one of them when 'always' (else NaN
where its mode lies above the modes solved)."""

CANDIDATES = FORMAT["candidates"]
"""(cutoff, partner, height share) of each symmetry class's candidate for the
second mode: the share present exactly where the cutoff is, the partner only
with it and never below it."""

SHARE_SLACK = FORMAT["share_slack"]
"""How far a share may stray past 0 or 1 by the solver's rounding."""

NAN = "nan"
"""The word of a figure the node does not have: the only spelling of NaN read."""

_DECIMAL = re.compile(r"-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?")
_WHOLE = re.compile(r"-?[0-9]+")
_INT_RANGE = (-2 ** 31, 2 ** 31 - 1)


def quoted(word):
    return f"'{word}'"


def number(word) -> Optional[float]:
    """A decimal number as the library reads one (C++ from_chars): None for
    another spelling, or one beyond a double's range; NaN for 'nan', the only
    non-finite word a reader lets through."""
    if word == NAN:
        return math.nan
    if not _DECIMAL.fullmatch(word):
        return None
    value = float(word)
    mantissa = word.lower().partition("e")[0]
    if math.isinf(value) or (value == 0.0 and mantissa.strip("-.0") != ""):
        return None  # overflows, or a non-zero number that underflows to 0
    return value


def whole(word) -> Optional[int]:
    """A whole number as the library reads one (an int, no sign but '-')."""
    if not _WHOLE.fullmatch(word):
        return None
    value = int(word)
    return value if _INT_RANGE[0] <= value <= _INT_RANGE[1] else None


def figure_fault(word, what):
    """A figure's or an error's word: its fault, or None."""
    if number(word) is None:
        return f"{what} {quoted(word)} is neither a finite number nor 'nan'"
    return None


def _figure_fault(name, ridges, value, error, value_word, error_word):
    rule = RULES[name]
    if math.isnan(value):
        if rule["always"] and ridges in rule["ridge_types"]:
            return f"{name} is 'nan' where every {ridges} ridge has it"
    else:
        if ridges not in rule["ridge_types"]:
            return f"{name} {quoted(value_word)} where no {ridges} ridge has it"
        if rule["logarithmic"] and value <= 0.0:
            return f"{name} {quoted(value_word)} is not positive (it is interpolated in its logarithm)"
        if rule["share"] and not -SHARE_SLACK <= value <= 1.0 + SHARE_SLACK:
            return f"{name} {quoted(value_word)} is not a share from 0 to 1"
    error_name = name + ERROR_SUFFIX
    if math.isnan(value) and not math.isnan(error):
        return f"{error_name} {quoted(error_word)} where {name} is 'nan'"
    if not math.isnan(value) and math.isnan(error):
        return f"{error_name} is 'nan' where {name} has a value"
    if error < 0.0:
        return f"{error_name} {quoted(error_word)} is negative"
    return None


def _candidate_fault(values, words, cutoff, partner, share):
    if math.isnan(values[cutoff]) and not math.isnan(values[share]):
        return f"{share} {quoted(words[share])} where {cutoff} is 'nan'"
    if not math.isnan(values[cutoff]) and math.isnan(values[share]):
        return f"{share} is 'nan' where {cutoff} has a value"
    if math.isnan(values[cutoff]) and not math.isnan(values[partner]):
        return f"{partner} {quoted(words[partner])} where {cutoff} is 'nan'"
    if values[partner] < values[cutoff]:
        return (f"{partner} {quoted(words[partner])} is below {cutoff} {quoted(words[cutoff])}, "
                "the lower mode of its class")
    return None


def row_fault(ridges, words: Dict[str, str]) -> Optional[str]:
    """What is wrong with the figures of a solved row of ridge type
    ``ridges``, given as {column: word} for every quantity and its error in
    the file's column order: the first word that is no figure, then the first rule
    broken in the quantities' order, then in the candidates'; None when none."""
    for column, word in words.items():
        fault = figure_fault(word, column)
        if fault:
            return fault
    values = {column: number(word) for column, word in words.items()}
    for name in RULES:
        error_name = name + ERROR_SUFFIX
        fault = _figure_fault(name, ridges, values[name], values[error_name], words[name], words[error_name])
        if fault:
            return fault
    for cutoff, partner, share in CANDIDATES:
        fault = _candidate_fault(values, words, cutoff, partner, share)
        if fault:
            return fault
    return None

"""Both atlas readers refuse a broken file alike: a table of broken copies of
a small handmade atlas, each refused by the Python reader (read_atlas) and by
the library's reader (the packer the build runs, atlas_pack) with the same
message, 'FILE: line N: what is wrong'; the good file reads in both."""

import math
import os
import subprocess

import pytest

from ridgecal.atlas import AtlasFileError, header, make_grid, nodes, read_atlas
from ridgecal.atlas.row_rules import RULES
from ridgecal.atlas.rows import QUANTITIES, failed_row, solved_row
from ridgecal.cli import main

# The library's reader, as the build runs it; CTest names it.
ATLAS_PACK = os.environ.get("RIDGECAL_ATLAS_PACK")

GRID = make_grid((2, 3, 2))
NAMES = [name for name, _ in QUANTITIES]


def _figures(node):
    """A figure easy to spell in a case: a cutoff, impedance or integral 1 +
    its quantity's index, a share 0.5 (error 0); NaN where the ridge type has none."""
    figures = {}
    for index, name in enumerate(NAMES):
        rule = RULES[name]
        if node.ridges not in rule["ridge_types"]:
            figures[name] = (math.nan, math.nan)
        else:
            figures[name] = (0.5, 0.0) if rule["share"] else (1.0 + index, 1e-7)
    return figures


def _good_lines():
    rows = [failed_row(n, "the mesh cannot resolve the gap") if (n.ridges, n.i, n.j, n.k) == ("single", 1, 2, 0)
            else solved_row(n, _figures(n)) for n in nodes(GRID)]
    return header(GRID, "9.9.9", 1e-4, 8).split("\n")[:-1] + rows


GOOD = _good_lines()
DATA = GOOD.index("data") + 1  # its line number
ROW = DATA + 1  # the first row's: double 0 0 0
SINGLE = ROW + 12  # single 0 0 0
ROWS = len(GOOD) - DATA


def value_word(name):
    """The word (from 0) of a quantity's value in a row."""
    return 5 + 2 * NAMES.index(name)


def set_word(lines, n, w, word):
    """Replaces word w (from 0) of line n (from 1)."""
    words = lines[n - 1].split(" ")
    words[w] = word
    lines[n - 1] = " ".join(words)


def setting(n, w, word):
    return lambda lines: set_word(lines, n, w, word)


def replacing(n, line):
    def change(lines):
        lines[n - 1] = line
    return change


def deleting(n):
    return lambda lines: lines.pop(n - 1)


# (what, the change, its line, what is wrong). A byte that is not UTF-8 is
# written as its surrogate escape ('\udcff': the byte 0xff).
CASES = [
    ("another format", replacing(1, "ridgecal-atlas 3"), 1,
     "not a ridgecal atlas of this version: the first line must be 'ridgecal-atlas 4'"),
    ("an empty file", lambda lines: lines.clear(), 1,
     "not a ridgecal atlas of this version: the first line must be 'ridgecal-atlas 4'"),
    ("no made-by line", deleting(2), DATA - 1, "'data' before a 'made-by' line"),
    ("a second made-by line", lambda lines: lines.insert(2, "made-by 9.9.8"), 3, "a second 'made-by' line"),
    ("an unknown header line", replacing(4, "solver-moods 8"), 4, "unknown header line 'solver-moods'"),
    ("an axis line cut short", replacing(5, "axis height/width linear 0.2 1"), 5,
     "expected 'axis NAME linear|log FIRST LAST COUNT' or 'axis NAME linear|log at V1 .. VN', found 5 words"),
    ("a listed axis that is empty", replacing(6, "axis ridge-width/width linear at"), 6,
     "axis node count 0 is not from 1 to 100000"),
    ("an axis count changed", replacing(5, "axis height/width linear 0.2 1 3"), DATA,
     f"{ROWS} data rows where the grid has 36 (2 ridge types × 3 × 3 × 2)"),
    ("an axis count that is no number", replacing(5, "axis height/width linear 0.2 1 2.0"), 5,
     "axis node count '2.0' is not a whole number"),
    ("a quantity in another unit", replacing(8, "quantity te10_cutoff Hz"), 8,
     "quantity 'te10_cutoff' in 'Hz' where its unit is 'Hz*m'"),
    ("the columns not as the quantity lines", setting(DATA - 1, 6, "te10_error"), DATA - 1,
     "column 6 is 'te10_error' where the quantity lines give 'te10_cutoff'"),
    ("the file ends in the header", lambda lines: lines.__delitem__(slice(DATA - 1, None)), DATA - 1,
     "the file ends before its 'data' line"),
    ("a header line not UTF-8", replacing(2, "made-by 9.9\udcff"), 2, "not UTF-8 text"),
    ("a row missing", deleting(len(GOOD)), DATA,
     f"{ROWS - 1} data rows where the grid has {ROWS} (2 ridge types × 2 × 3 × 2)"),
    ("a row of another node", setting(ROW + 1, 3, "0"), ROW + 1,
     "a row for node 'double 0 0 1' was expected here (double ridges first, k fastest)"),
    ("a node index of -1", setting(ROW + 3, 3, "-1"), ROW + 3,
     "a row for node 'double 0 1 1' was expected here (double ridges first, k fastest)"),
    ("a node index beyond its axis", setting(ROW + 6, 1, "2"), ROW + 6,
     "a row for node 'double 1 0 0' was expected here (double ridges first, k fastest)"),
    ("a row not UTF-8", lambda lines: lines.__setitem__(ROW, lines[ROW] + " \udce2\udc88"), ROW + 1,
     "not UTF-8 text"),
    ("an unknown status", setting(ROW, 4, "converged"), ROW, "status 'converged' is neither 'solved' nor 'failed'"),
    ("a failed row without a reason", replacing(ROW, "double 0 0 0 failed"), ROW,
     "a failed row without the solver's reason"),
    ("a column dropped", lambda lines: lines.__setitem__(ROW - 1, lines[ROW - 1].rsplit(" ", 1)[0]), ROW,
     "52 columns where the columns line names 53"),
    ("a mistyped figure", setting(ROW, value_word("z_pv") + 1, "2.y2e-06"), ROW,
     "z_pv_error '2.y2e-06' is neither a finite number nor 'nan'"),
    ("an infinite figure", setting(ROW, value_word("z_pv"), "inf"), ROW,
     "z_pv 'inf' is neither a finite number nor 'nan'"),
    ("a figure beyond a double", setting(ROW, value_word("z_pv"), "1e400"), ROW,
     "z_pv '1e400' is neither a finite number nor 'nan'"),
    ("a figure below a double's range", setting(ROW, value_word("z_pv"), "1e-400"), ROW,
     "z_pv '1e-400' is neither a finite number nor 'nan'"),
    ("NaN spelled otherwise", setting(ROW, value_word("z_pv"), "NaN"), ROW,
     "z_pv 'NaN' is neither a finite number nor 'nan'"),
    ("a figure every node has, missing", setting(ROW, value_word("te10_cutoff"), "nan"), ROW,
     "te10_cutoff is 'nan' where every double ridge has it"),
    ("a wall integral missing", setting(SINGLE, value_word("ridges_longitudinal"), "nan"), SINGLE,
     "ridges_longitudinal is 'nan' where every single ridge has it"),
    ("a negative cutoff", setting(ROW, value_word("te10_cutoff"), "-4e7"), ROW,
     "te10_cutoff '-4e7' is not positive (it is interpolated in its logarithm)"),
    ("a negative impedance", setting(SINGLE, value_word("z_pi_flat"), "-50"), SINGLE,
     "z_pi_flat '-50' is not positive (it is interpolated in its logarithm)"),
    ("a share above 1", setting(ROW, value_word("ridge_power_share"), "1.5"), ROW,
     "ridge_power_share '1.5' is not a share from 0 to 1"),
    ("a figure no double ridge has", setting(ROW, value_word("z_vi_flat"), "50"), ROW,
     "z_vi_flat '50' where no double ridge has it"),
    ("a figure without its error", setting(ROW, value_word("z_pi") + 1, "nan"), ROW,
     "z_pi_error is 'nan' where z_pi has a value"),
    ("a negative error", setting(ROW, value_word("z_pi") + 1, "-1e-07"), ROW, "z_pi_error '-1e-07' is negative"),
    ("a class's modes out of order", setting(ROW, value_word("te11_class_second_cutoff"), "1"), ROW,
     "te11_class_second_cutoff '1' is below te11_class_first_cutoff '8', the lower mode of its class"),
]


def _text(change):
    lines = list(GOOD)
    change(lines)
    return "".join(line + "\n" for line in lines).encode("utf-8", "surrogateescape")


def _pack(path, tmp_path):
    """The library's reader on the file: (exit status, standard error)."""
    packed = subprocess.run([ATLAS_PACK, str(path), str(tmp_path / "packed.cpp")], capture_output=True, text=True)
    return packed.returncode, packed.stderr


needs_the_library_reader = pytest.mark.skipif(not ATLAS_PACK, reason="RIDGECAL_ATLAS_PACK names atlas_pack (CTest sets it)")


def test_the_good_file_reads(tmp_path):
    path = tmp_path / "good.atlas"
    path.write_bytes(_text(lambda lines: None))
    atlas = read_atlas(path)
    assert atlas.values["double"]["z_pv"][1, 2, 1] == 1.0 + NAMES.index("z_pv")
    assert math.isnan(atlas.values["double"]["z_vi_flat"][0, 0, 0])
    assert atlas.values["single"]["ridge_power_share"][0, 1, 0] == 0.5
    assert atlas.failed == {("single", 1, 2, 0): "the mesh cannot resolve the gap"}


@needs_the_library_reader
def test_the_good_file_packs(tmp_path):
    path = tmp_path / "good.atlas"
    path.write_bytes(_text(lambda lines: None))
    assert _pack(path, tmp_path) == (0, "")


@pytest.mark.parametrize("what, change, line, why", CASES, ids=[case[0] for case in CASES])
def test_the_python_reader_refuses_a_broken_file(what, change, line, why, tmp_path):
    path = tmp_path / "broken.atlas"
    path.write_bytes(_text(change))
    with pytest.raises(AtlasFileError) as refused:
        read_atlas(path)
    assert str(refused.value) == f"{path}: line {line}: {why}"


@needs_the_library_reader
@pytest.mark.parametrize("what, change, line, why", CASES, ids=[case[0] for case in CASES])
def test_the_library_reader_refuses_it_alike(what, change, line, why, tmp_path):
    path = tmp_path / "broken.atlas"
    path.write_bytes(_text(change))
    assert _pack(path, tmp_path) == (1, f"{path}: line {line}: {why}\n")


def test_the_plot_command_names_the_file_and_line(tmp_path, capsys):
    path = tmp_path / "broken.atlas"
    path.write_bytes(_text(setting(ROW, value_word("z_pv"), "nan")))
    assert main(["atlas", "plot", "--atlas", str(path), "--folder", str(tmp_path)]) == 2
    assert capsys.readouterr().err == f"ridgecal: {path}: line {ROW}: z_pv is 'nan' where every double ridge has it\n"


HELD_BY = {"every node": (("double", "single"), True), "every single ridge, no double": (("single",), True),
           "where solved": (("double", "single"), False), "with its cutoff": (None, False),
           "double ridges, where solved": (("double",), False)}


def test_the_format_document_lists_the_librarys_quantities_and_their_rules():
    document = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "atlas-format.md")
    with open(document, encoding="utf-8") as f:
        text = f.read()
    table = text[text.index("## Quantities"):text.index("## Rows")]
    listed = [[cell.strip().strip("`") for cell in line.split("|")[1:4]]
              for line in table.split("\n") if line.startswith("| `")]
    assert [(name, unit) for name, unit, _ in listed] == list(QUANTITIES)
    for name, _, held_by in listed:
        ridge_types, always = HELD_BY[held_by]
        assert RULES[name]["always"] == always, name
        assert ridge_types is None or RULES[name]["ridge_types"] == ridge_types, name

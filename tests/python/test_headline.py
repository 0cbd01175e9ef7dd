"""The real single-mode band is the headline of every front end under the
full wave: for guides whose band ends at a TE01- or TE11-type mode (both
ridge types), the second mode's cutoff, its type and the band's ratio that
the Python module and the command line give agree with a direct solve's, and
no per-type figure stands in for them."""

import json
import subprocess

import numpy as np
import pytest

import ridgecal

# The atlas's second mode is within 0.06 % of a direct solve over 1,000
# random points (README); 0.1 % is that with a margin. The command line
# prints single-precision figures, 6e-8 of them.
ATLAS_TOLERANCE = 1e-3

# (what, width, height, gap, ridge width in inches, ridges): each band ends
# at a mode that is not TE20-type.
GUIDES = [
    ("double, TE01/TE11-type pair", 0.5, 0.4598559, 0.04820444, 0.1496574, "double"),
    ("double, narrow gap, wide band", 1.0, 0.6, 0.02767, 0.2269, "double"),
    ("single, TE01-type below TE11-type", 1.0, 0.5128044, 0.1246771, 0.08599635, "single"),
    ("single, tall", 1.0, 0.8, 0.2, 0.3, "single"),
]


def guide_of(width, height, gap, ridge_width, ridges):
    return ridgecal.Guide.from_inches(width, height, gap, ridge_width, ridges=ridges)


@pytest.fixture(scope="module", params=GUIDES, ids=[g[0] for g in GUIDES])
def case(request):
    what, *dimensions = request.param
    g = guide_of(*dimensions)
    direct = ridgecal.check(g)
    assert direct.real_band.status == "found" and direct.real_band.second != "TE20-type", what
    return dimensions, g, direct


def assert_same_band(what, cutoff, mode, ratio, direct):
    band = direct.real_band
    assert cutoff == pytest.approx(band.high, rel=ATLAS_TOLERANCE), what
    assert mode == band.second, what
    assert ratio == pytest.approx(band.ratio, rel=2 * ATLAS_TOLERANCE), what


def test_python_section_and_grid(case):
    _, g, direct = case
    x = ridgecal.analyze(g, model="full-wave")
    assert x.fullwave_source == "atlas"
    assert_same_band("analyze", x.second_cutoff, x.second_mode, x.bandwidth_ratio, direct)
    assert np.isnan(x.te20_cutoff) and x.te20_status == "not the second mode"
    grid = ridgecal.design_grid(g, g.ridge_gap, g.ridge_width, model="full-wave")
    assert_same_band("design_grid", float(grid.second_cutoff), str(grid.second_mode), float(grid.bandwidth_ratio),
                     direct)


def test_python_band_names_the_real_second_mode(case):
    _, g, direct = case
    above = 1.01 * direct.real_band.high
    r = ridgecal.frequency_response(g, [0.5 * (direct.real_band.low + direct.real_band.high), above],
                                    model="full-wave")
    assert list(r.band) == ["single-mode", f"multimode (above {direct.real_band.second})"]


def run_json(exe, *args):
    done = subprocess.run([exe, *args, "--format", "json"], capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def inch_options(dimensions):
    width, height, gap, ridge_width, ridges = dimensions
    return ["--width", repr(width), "--height", repr(height), "--gap", repr(gap), "--ridge-width", repr(ridge_width),
            "--ridges", ridges]


def test_command_line_cutoff_and_map(case, ridgecal_exe):
    dimensions, _, direct = case
    row = run_json(ridgecal_exe, "cutoff", *inch_options(dimensions), "--model", "full-wave")["rows"][0]
    assert "te20_cutoff" not in row
    assert_same_band("cutoff", row["second_cutoff"] * 1e9, row["second_mode"], row["bandwidth_ratio"], direct)
    width, height, gap, ridge_width, ridges = dimensions
    cell = run_json(ridgecal_exe, "map", "--width", repr(width), "--height", repr(height), "--ridges", ridges,
                    "--gap-from", repr(gap), "--gap-to", repr(gap), "--gap-points", "1",
                    "--ridge-width-from", repr(ridge_width), "--ridge-width-to", repr(ridge_width),
                    "--ridge-width-points", "1", "--model", "full-wave")["rows"][0]
    assert_same_band("map", cell["second_cutoff"] * 1e9, cell["second_mode"], cell["bandwidth_ratio"], direct)
    assert cell["status"] == f"band ends at {direct.real_band.second}"


def test_command_line_sweep_covers_the_real_band(case, ridgecal_exe):
    dimensions, _, direct = case
    rows = run_json(ridgecal_exe, "sweep", *inch_options(dimensions), "--model", "full-wave")["rows"]
    # the default band: up to 0.95 of the real second mode, every row single-mode by the full wave
    assert rows[-1]["frequency"] * 1e9 <= 0.95 * direct.real_band.high * (1 + ATLAS_TOLERANCE)
    assert rows[-1]["frequency"] * 1e9 > 0.8 * direct.real_band.high
    assert {r["status"] for r in rows} == {"single-mode"}


def test_command_line_synth_gives_the_gap_and_its_real_band(case, ridgecal_exe):
    # The guide's own Z(P,V) at infinite frequency as the target: the gap found is the guide's, to the
    # atlas's accuracy, and the row's band is the real one.
    dimensions, g, direct = case
    target = ridgecal.analyze(g, model="full-wave").z_pv
    width, height, _, ridge_width, ridges = dimensions
    row = run_json(ridgecal_exe, "synth", "--width", repr(width), "--height", repr(height), "--ridge-width",
                   repr(ridge_width), "--ridges", ridges, "--impedance", repr(target), "--model", "full-wave")["rows"][0]
    assert row["gap"] == pytest.approx(dimensions[2], rel=1e-4)
    assert_same_band("synth", row["second_cutoff"] * 1e9, row["second_mode"], row["bandwidth_ratio"], direct)


def test_a_guide_on_the_atlas_edge_is_inside_for_every_front_end(ridgecal_exe):
    # 1 x 1 in, gap 0.01 in, ridge 0.05 in: d/b = 0.01 and s/a = 0.05 are the
    # grid's lowest ratio and ridge width, which the command line reaches
    # through single precision (0.0099999998). Every front end takes the
    # atlas's figures there, the same to the command line's six digits.
    g = ridgecal.Guide.from_inches(1.0, 1.0, 0.01, 0.05)
    assert ridgecal.atlas_lookup(g)["status"] == "inside atlas"
    x = ridgecal.analyze(g, model="full-wave")
    assert x.fullwave_source == "atlas"
    options = ["--width", "1", "--height", "1", "--gap", "0.01", "--ridge-width", "0.05", "--model", "full-wave"]
    row = run_json(ridgecal_exe, "cutoff", *options)["rows"][0]
    assert row["fullwave_source"] == "atlas"
    cell = run_json(ridgecal_exe, "map", "--width", "1", "--height", "1", "--gap-from", "0.01", "--gap-to", "0.01",
                    "--gap-points", "1", "--ridge-width-from", "0.05", "--ridge-width-to", "0.05",
                    "--ridge-width-points", "1", "--model", "full-wave")["rows"][0]
    assert cell["status"] != "outside atlas"
    for figure in (row, cell):
        assert figure["te10_cutoff"] * 1e9 == pytest.approx(x.te10_cutoff, rel=1e-6)
        assert figure["second_cutoff"] * 1e9 == pytest.approx(x.second_cutoff, rel=1e-6)

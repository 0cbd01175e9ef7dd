"""Design from a band: the rows as arrays, the same as the command line's; a
band that cannot be had; the refusals; the limit of the ridge types and its
figure."""

import csv
import io
import os
import subprocess

import numpy as np
import pytest

import ridgecal
import ridgecal.plot

FOUND, NOT_FEASIBLE, NOT_VERIFIED = ridgecal.band_design.BAND_DESIGN_STATUS_NAMES
VERIFIED = ridgecal.band_design.VERIFICATION_STATUS_NAMES[0]
HOLDS, WIDEST, NEAREST = ridgecal.band_design.BAND_ROW_KIND_NAMES
INCH = 0.0254


@pytest.fixture(scope="module")
def design():
    """3.5 to 18 GHz at 50 ohm Z(P,V) at 10 GHz, double ridge."""
    return ridgecal.design_for_band(3.5e9, 18e9, 50.0, frequency=10e9, ridges="double")


def test_rows_hold_the_band_at_the_impedance_best_first(design):
    assert design.status == FOUND and design.feasible and len(design) >= 1
    assert list(design.verification) == [VERIFIED] * len(design)
    assert list(design.kind) == [HOLDS] * len(design)
    np.testing.assert_allclose(design.z_pv, 50.0, rtol=1e-6)
    assert np.all(design.te10_cutoff <= 3.5e9 / 1.05) and np.all(design.second_cutoff >= 18e9 / 0.95)
    assert np.all(design.margin_low >= 1.05) and np.all(design.margin_high <= 0.95)
    assert np.all(np.diff(design.peak_power_low_w) <= 0)
    assert np.all(design.largest_difference < 0.01)
    # The impedance at 10 GHz is a TE mode's, carried from infinite frequency.
    np.testing.assert_allclose(design.z_pv, design.z_pv_infinite / np.sqrt(1 - (design.te10_cutoff / 10e9) ** 2),
                               rtol=1e-12)
    g = design.guide(0)
    assert (g.width, g.ridge_gap, g.ridges) == (design.width[0], design.ridge_gap[0], "double")


def test_rows_are_the_command_lines(design):
    exe = os.environ.get("RIDGECAL_EXE")
    if not exe:
        pytest.skip("RIDGECAL_EXE not set")
    out = subprocess.run([exe, "design", "--from", "3.5", "--to", "18", "--impedance", "50", "--at", "10",
                          "--ridges", "double", "--format", "csv"], capture_output=True, text=True, check=True).stdout
    rows = list(csv.DictReader(io.StringIO(out)))
    assert len(rows) == len(design)
    for i, row in enumerate(rows):
        # The command line prints each length as the float of its inches.
        for heading, value in (("width a (in)", design.width), ("gap d (in)", design.ridge_gap)):
            assert float(row[heading]) == pytest.approx(value[i] / INCH, rel=1e-6)
        assert row["status"] == design.verification[i]


def test_a_band_that_cannot_be_had_gives_the_nearest_designs():
    d = ridgecal.design_for_band(2e9, 18e9, 50.0)
    assert d.status == NOT_FEASIBLE and not d.feasible
    assert list(d.kind) == [WIDEST, NEAREST]
    assert d.notes[0].startswith("no double- or single-ridge guide holds 2 GHz to 18 GHz at 50 ohm Z(P,V)")
    # The widest band at 50 ohm keeps 18 GHz and gives up the low end; the
    # nearest impedance over 2 to 18 GHz gives up the impedance.
    assert d.band_high[0] == pytest.approx(18e9) and d.band_low[0] > 2e9
    assert d.z_pv_infinite[0] == pytest.approx(50.0, rel=1e-6)
    assert d.margin_low[1] >= 1.05 and d.margin_high[1] <= 0.95 and d.z_pv_infinite[1] < 50.0
    # The limit of the double ridge at 50 ohm is that widest band.
    limit = ridgecal.band_limit(50.0, 18e9, ridges="double")
    assert limit.band_ratio == pytest.approx(d.band_high[0] / d.band_low[0], rel=1e-9)


@pytest.mark.parametrize("kwargs, field", [
    ({"ridges": "triple"}, "ridges"),
    ({"objective": "speed"}, "objective"),
    ({"low": 20e9}, "high"),
    ({"margin_low": 0.5}, "margin_low"),
    ({"margin_high": 1.5}, "margin_high"),
    ({"impedance_tolerance": 0.5}, "impedance_tolerance"),
    ({"count": 0}, "count"),
    ({"min_gap": -1e-3}, "min_gap"),
    ({"impedance": "fifty"}, "impedance"),
    ({"width": 0.02, "max_width": 0.01}, "width"),
])
def test_refusals_name_the_argument(kwargs, field):
    args = {"low": 8e9, "high": 16e9, "impedance": 40.0}
    args.update(kwargs)
    with pytest.raises(ridgecal.InvalidInput) as refused:
        ridgecal.design_for_band(**args)
    assert refused.value.field == field


def test_a_row_beyond_the_rows_is_refused(design):
    with pytest.raises(ridgecal.InvalidInput) as refused:
        design.guide(len(design))
    assert refused.value.field == "row"


def test_the_widest_band_narrows_as_the_impedance_rises():
    z = np.array([[20.0, 50.0], [100.0, 1e5]])
    limit = ridgecal.band_limit(z, 18e9, ridges="single")
    assert limit.band_ratio.shape == (2, 2)
    ratios = limit.band_ratio.ravel()
    assert ratios[0] > ratios[1] > ratios[2] > 1.0
    assert np.isnan(ratios[3])  # 100 kilohm: no shape gives it
    # Each design's upper edge at 18 GHz with its margin: the band is F2 / F1.
    np.testing.assert_allclose(limit.low.ravel()[:3] * ratios[:3], 18e9, rtol=1e-12)
    with pytest.raises(ridgecal.InvalidInput) as refused:
        ridgecal.band_limit([50.0, -1.0], 18e9)
    assert refused.value.field == "impedance" and refused.value.index == 1


def test_tradeoff_figure_draws_each_front_and_marks_the_target(tmp_path):
    fig = ridgecal.plot.band_tradeoff([20.0, 50.0, 100.0], target=(2e9, 18e9, 50.0), path=tmp_path / "t.png")
    assert (tmp_path / "t.png").stat().st_size > 0
    top, bottom = fig.axes[:2]
    lines = {line.get_gid(): line for ax in (top, bottom) for line in ax.get_lines()}
    assert {"front-double", "front-single", "power-double", "power-single", "target"} <= set(lines)
    # 2 to 18 GHz at 50 ohm lies above both fronts: out of reach.
    target = lines["target"].get_ydata()[0]
    assert target == pytest.approx(9.0)
    for kind in ("double", "single"):
        assert lines[f"front-{kind}"].get_ydata()[1] < target


def test_standard_sizes_margins_follow_the_tables():
    margins = ridgecal.standard_size_margins()
    assert [m[0] for m in margins] == [s.name for s in ridgecal.sizes()]
    assert all(low > 1.0 and high < 1.0 for _, low, high in margins)

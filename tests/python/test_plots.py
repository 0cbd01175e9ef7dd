"""Every figure renders headless, with labelled axes and its markers where
the numbers put them."""

import numpy as np
import pytest

import ridgecal
import ridgecal.plot as rp
from conftest import fullwave_available

GHZ = 1e9


def artist(ax, gid):
    found = [a for a in ax.get_children() if a.get_gid() == gid]
    assert found, f"no artist {gid!r}"
    return found[0]


def test_frequency_sweep_marks_the_cutoffs(wrd750, tmp_path):
    f = np.linspace(5e9, 20e9, 301)
    fig = rp.frequency_sweep(wrd750, f, wall=ridgecal.Wall.of("copper"), path=tmp_path / "sweep.png")
    x = ridgecal.analyze(wrd750)
    top, bottom = fig.axes
    assert top.get_ylabel() == "Guide impedance (Ω)"
    assert bottom.get_ylabel() == "Loss (dB/m)" and bottom.get_xlabel() == "Frequency (GHz)"
    for ax in (top, bottom):
        assert artist(ax, "te10-cutoff").get_xdata()[0] == x.te10_cutoff / GHZ
        assert artist(ax, "te20-cutoff").get_xdata()[0] == x.te20_cutoff / GHZ
        band = artist(ax, "single-mode-band").get_xy()[:, 0]
        assert (band.min(), band.max()) == (x.te10_cutoff / GHZ, x.te20_cutoff / GHZ)
    legend = [t.get_text() for t in top.get_legend().get_texts()]
    assert legend[:3] == ["Z(P,I)", "Z(V,I)", "Z(P,V)"]
    assert f"TE10 cutoff {x.te10_cutoff / GHZ:.3f} GHz" in legend
    # The curves are the sweep's numbers.
    r = ridgecal.frequency_response(wrd750, f, wall=ridgecal.Wall.of("copper"))
    np.testing.assert_array_equal(top.get_lines()[2].get_ydata(), r.z_pv)
    np.testing.assert_array_equal(bottom.get_lines()[0].get_ydata(), r.loss_db_per_m)
    assert (tmp_path / "sweep.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"


def test_synthesis_curve_has_one_curve_per_definition(wrd750, tmp_path):
    z = np.linspace(20, 200, 10)
    fig = rp.synthesis_curve(wrd750, z, 10e9, unit="in", path=tmp_path / "synth.svg")
    ax = fig.axes[0]
    assert ax.get_xlabel() == "Desired impedance (Ω)" and ax.get_ylabel() == "Ridge gap d (in)"
    for key in ("pi", "vi", "pv"):
        line = artist(ax, f"synthesis-{key}")
        np.testing.assert_array_equal(line.get_xdata(), z)
        np.testing.assert_allclose(line.get_ydata(),
                                   ridgecal.synthesize_gap(wrd750, z, 10e9, definition=key).ridge_gap / 0.0254,
                                   rtol=1e-15)
    assert (tmp_path / "synth.svg").read_text().lstrip().startswith("<?xml")


def test_design_chart_marks_the_design(wrd750):
    design = wrd750.replace(ridge_gap=1e-3, ridge_width=6e-3)
    fig = rp.design_chart(wrd750, np.linspace(0.5e-3, 4e-3, 15), np.linspace(2e-3, 12e-3, 17),
                          frequency=10e9, design=design, z_levels=[30, 50, 100])
    ax = fig.axes[0]
    assert ax.get_xlabel() == "Ridge width s (mm)" and ax.get_ylabel() == "Ridge gap d (mm)"
    point = artist(ax, "design-point")
    assert (point.get_xdata()[0], point.get_ydata()[0]) == pytest.approx((6.0, 1.0))
    at = ridgecal.frequency_response(design, 10e9)
    label = point.get_label()
    assert f"Z(P,V) = {at.z_pv:.1f} Ω" in label and f"fc20/fc10 = {at.section.bandwidth_ratio:.3f}" in label
    assert artist(ax, "impedance-contours") and artist(ax, "ratio-contours")


def test_design_chart_hatches_where_the_guide_is_cut_off():
    g = ridgecal.Guide.from_inches(0.9, 0.4, 0.2, 0.2)
    fig = rp.design_chart(g, frequency=5e9, grid=None)
    assert "below TE10 cutoff" in [t.get_text() for t in fig.axes[0].get_legend().get_texts()]


@pytest.mark.skipif(not fullwave_available(), reason="full-wave solver not built")
@pytest.mark.parametrize("ridges", ["double", "single"])
def test_mode_field_draws_the_metal_outline(ridges):
    g = ridgecal.Guide.from_mm(20.0, 10.0, 3.0, 6.0, ridges=ridges)
    fig = rp.mode_field(g, quantity="hz", nx=31, ny=17)
    ax = fig.axes[0]
    assert ax.get_xlabel() == "x (mm)" and ax.get_ylabel() == "y (mm)"
    outline = artist(ax, "metal-outline")
    xs, ys = outline.get_xdata(), outline.get_ydata()
    assert (xs.min(), xs.max(), ys.min(), ys.max()) == pytest.approx((0, 20, 0, 10))
    # The ridge faces, 3 mm apart across the gap; a single ridge faces the top wall.
    edges = np.isclose(xs, 7.0) | np.isclose(xs, 13.0)
    faces = set(np.round(ys[edges], 9)) - {0.0, 10.0}
    assert faces == ({3.5, 6.5} if ridges == "double" else {7.0})
    assert fig.axes[1].get_ylabel() == "Hz (normalised)"

"""Every figure renders headless, with labelled axes and its markers where
the numbers put them, and saves as PNG, PDF or SVG."""

import numpy as np
import pytest

import ridgecal
import ridgecal.plot as rp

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


def overlap(a, b):
    """Whether two display-space boxes overlap by more than a pixel."""
    return a.x0 < b.x1 - 1 and b.x0 < a.x1 - 1 and a.y0 < b.y1 - 1 and b.y0 < a.y1 - 1


@pytest.mark.parametrize("name, magic", [("sweep.png", b"\x89PNG\r\n\x1a\n"), ("sweep.pdf", b"%PDF-"),
                                         ("SWEEP.PDF", b"%PDF-"), ("sweep.svg", b"<?xml")])
def test_figures_save_as_png_pdf_and_svg(wrd750, tmp_path, name, magic):
    path = tmp_path / name
    rp.frequency_sweep(wrd750, np.linspace(5e9, 20e9, 31), path=path)
    data = path.read_bytes()
    assert data.startswith(magic) and len(data) > 5_000


def test_sweep_marks_the_design_frequency_and_keeps_its_legend_off_the_plot(wrd750):
    fig = rp.frequency_sweep(wrd750, np.linspace(5e9, 20e9, 301), design_frequency=10e9)
    fig.canvas.draw()
    for ax in fig.axes:
        assert artist(ax, "design-frequency").get_xdata()[0] == 10.0  # GHz
        # The legend stands clear of the axes, so of every cutoff line in them.
        assert not overlap(ax.get_legend().get_window_extent(), ax.get_window_extent())
    assert "design 10 GHz" in [t.get_text() for t in fig.axes[0].get_legend().get_texts()]
    # Without a design frequency, no mark.
    plain = rp.frequency_sweep(wrd750, np.linspace(5e9, 20e9, 31))
    assert not [a for a in plain.axes[0].get_children() if a.get_gid() == "design-frequency"]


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


@pytest.mark.parametrize("design, gap", [(None, "guide"), (2e-3, 2e-3), (False, None)])
def test_synthesis_curve_marks_the_design_gap_on_each_curve(wrd750, design, gap):
    gap = wrd750.ridge_gap if gap == "guide" else gap
    fig = rp.synthesis_curve(wrd750, np.linspace(20, 300, 15), 10e9, design=design)
    ax = fig.axes[0]
    marked = [a for a in ax.get_children() if a.get_gid() in ("design-point", "design-gap")]
    if gap is None:
        assert not marked
        return
    assert artist(ax, "design-gap").get_ydata()[0] == pytest.approx(gap / 1e-3)
    point = artist(ax, "design-point")
    np.testing.assert_allclose(point.get_ydata(), gap / 1e-3)
    # Each star lies on its curve: the gap synthesized for the star's
    # impedance is the marked gap, within the synthesis's 0.01 % stop.
    for key, z in zip(("pi", "vi", "pv"), point.get_xdata()):
        found = ridgecal.synthesize_gap(wrd750, z, 10e9, definition=key)
        assert found.ridge_gap == pytest.approx(gap, rel=1e-3), key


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


@pytest.mark.parametrize("gaps, scale", [(np.geomspace(0.2e-3, 6e-3, 25), "log"),
                                         (np.linspace(1e-3, 6e-3, 25), "linear")])
def test_design_chart_gap_axis_is_logarithmic_over_a_decade(wrd750, gaps, scale):
    fig = rp.design_chart(wrd750, gaps, np.linspace(2e-3, 12e-3, 21), frequency=10e9)
    assert fig.axes[0].get_yscale() == scale


def test_design_chart_contour_labels_do_not_collide(wrd750):
    # 19 impedance contours, 5 to 50 ohm apart: labelled every one, two
    # labels land on each other; a spread of them leaves each clear.
    z_levels = [20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 250, 300]
    fig = rp.design_chart(wrd750, frequency=10e9, z_levels=z_levels)
    fig.canvas.draw()
    ax = fig.axes[0]
    labels = [t for t in ax.texts if t.get_text()]
    assert len(labels) >= 6
    boxes = [t.get_window_extent() for t in labels]
    for i, a in enumerate(boxes):
        for j in range(i):
            assert not overlap(a, boxes[j]), (labels[i].get_text(), labels[j].get_text())


def test_design_chart_hatches_where_the_guide_is_cut_off():
    g = ridgecal.Guide.from_inches(0.9, 0.4, 0.2, 0.2)
    fig = rp.design_chart(g, frequency=5e9, grid=None)
    assert "below TE10 cutoff" in [t.get_text() for t in fig.axes[0].get_legend().get_texts()]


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


def test_mode_field_numbers_modes_from_one_as_the_check_does(wrd750):
    # Index 0 is the check's mode 1, TE10 in WRD-750.
    fig = rp.mode_field(wrd750, mode=0, nx=21, ny=11)
    assert fig.axes[0].get_title().startswith("Mode 1: TE10,")
    second = ridgecal.check(wrd750, modes=2).modes[1]
    fig = rp.mode_field(wrd750, mode=1, nx=21, ny=11)
    assert fig.axes[0].get_title().startswith(f"Mode 2: {second.type},")

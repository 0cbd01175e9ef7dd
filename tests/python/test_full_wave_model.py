"""model='full-wave' on the analysis and design functions: the real second
mode of a tall guide, a grid cell outside the atlas left empty with its word,
the same refusal for an unknown model everywhere, and the chart's layers."""

import numpy as np
import pytest

import ridgecal

INCH = 0.0254


def tall_guide():
    # b/a = 1.05, above the atlas: a direct solve; its second mode is TE01-type near 5.6 GHz.
    return ridgecal.Guide(width=1.0 * INCH, height=1.05 * INCH, ridge_gap=0.2 * INCH, ridge_width=0.3 * INCH)


def test_tall_guide_full_wave_rows_name_the_te01_type_mode():
    g = tall_guide()
    x = ridgecal.analyze(g, model="full-wave")
    assert x.fullwave_source == "direct solve"
    assert x.second_mode == "TE01-type"
    r = ridgecal.frequency_response(g, [0.5 * (x.te10_cutoff + x.second_cutoff), 1.01 * x.second_cutoff],
                                    model="full-wave")
    assert list(r.validity) == ["single-mode", "multimode (above TE01-type)"]
    # Z(f) = Z∞·λg/λ exactly (rounding only).
    f = 1.01 * x.second_cutoff
    assert r.z_pv[1] == pytest.approx(x.z_pv / np.sqrt(1.0 - (x.te10_cutoff / f) ** 2), rel=1e-12)
    # The closed form's section is not solved: the full wave is only 'outside atlas' beside it.
    assert ridgecal.analyze(g).validity == "outside atlas"


def test_grid_cell_outside_the_atlas_is_nan_with_its_word():
    g = ridgecal.Guide.standard("WRD-750")
    grid = ridgecal.design_grid(g, np.array([1e-3 * g.height, 0.4 * g.height]), g.ridge_width, model="full-wave")
    assert np.isnan(grid.te10_cutoff[0]) and np.isnan(grid.z_pv[0])
    assert grid.validity[0] == "outside atlas"
    assert np.isfinite(grid.z_pv[1]) and grid.validity[1].startswith("band ends at ")


def test_synthesis_by_the_full_wave_meets_its_target():
    g = ridgecal.Guide.standard("WRD-750")
    s = ridgecal.synthesize_gap(g, 50.0, np.inf, model="full-wave")
    assert s.status == "found"
    found = ridgecal.analyze(g.replace(ridge_gap=float(s.ridge_gap)), model="full-wave")
    assert found.z_pv == pytest.approx(50.0, rel=1e-6)


@pytest.mark.parametrize("call", [
    lambda g, m: ridgecal.analyze(g, model=m),
    lambda g, m: ridgecal.frequency_response(g, 10e9, model=m),
    lambda g, m: ridgecal.synthesize_gap(g, 50.0, 10e9, model=m),
    lambda g, m: ridgecal.design_grid(g, g.ridge_gap, g.ridge_width, model=m),
    lambda g, m: ridgecal.sensitivity(g, 10e9, model=m),
])
def test_every_function_takes_the_two_models_and_refuses_others(call):
    g = ridgecal.Guide.standard("WRD-750")
    call(g, "closed-form")
    call(g, "Full-Wave")
    with pytest.raises(ridgecal.InvalidInput, match="model"):
        call(g, "exact")


def test_chart_draws_full_wave_contours():
    pytest.importorskip("matplotlib")
    from ridgecal.plot import design_chart
    fig = design_chart(ridgecal.Guide.standard("WRD-750"))
    gids = {a.get_gid() for a in fig.axes[0].get_children()}
    assert "fullwave-impedance-contours" in gids
    assert "fullwave-impedance-contours" not in {
        a.get_gid() for a in design_chart(ridgecal.Guide.standard("WRD-750"), full_wave=False).axes[0].get_children()}

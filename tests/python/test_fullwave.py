"""The full-wave check and mode fields."""

import numpy as np
import pytest

import ridgecal


def test_check_of_a_standard_size(wrd750):
    stages = []
    c = ridgecal.check(wrd750, progress=lambda done, stage: stages.append((done, stage)))
    assert c.closed_form == ridgecal.analyze(wrd750)
    assert c.modes[0].type == "TE10" and len(c.modes) == 6
    assert [m.cutoff for m in c.modes] == sorted(m.cutoff for m in c.modes)
    # A double ridge is symmetric about mid-height: every mode's Hz is even or
    # odd there, and TE10's is even.
    assert c.modes[0].horizontal_parity == 1 and all(m.horizontal_parity in (1, -1) for m in c.modes)
    # The closed form is good for WRD-750: within the default thresholds.
    assert c.te10_cutoff.fullwave == c.modes[0].cutoff
    assert c.te10_cutoff.closed_form == c.closed_form.te10_cutoff
    assert c.te10_cutoff.status == "compared"
    assert abs(c.te10_cutoff.difference_percent) < 0.5 and not c.te10_cutoff.exceeds
    assert c.second_cutoff.against == "TE20-type" and not c.second_cutoff.exceeds and c.z_vi_flat_wall is None
    assert c.real_band.status == c.model_band.status == "found" and c.real_band.tied_with is None
    assert c.real_band.second == "TE20-type" and c.real_band.ratio == pytest.approx(c.model_band.ratio, rel=0.01)
    # The peak power agrees too; the share under the ridge does not, by a
    # difference of definition (the closed form counts the fringing field of
    # the ridge step with the ridge): a note, with no threshold and no warning.
    assert c.peak_power.status == "compared" and not c.peak_power.exceeds
    assert c.peak_power.fullwave == pytest.approx(c.closed_form.peak_power_w, rel=0.03)
    assert c.ridge_power_share.closed_form == c.closed_form.ridge_power_share
    assert 0.5 < c.ridge_power_share.fullwave < c.ridge_power_share.closed_form < 1
    assert c.ridge_power_share.threshold_percent is None and not c.ridge_power_share.exceeds
    assert c.warnings == []
    assert c.atlas["status"] == "inside atlas" and c.atlas["second_mode"] == "TE20-type"
    assert stages and all(0.0 <= d <= 1.0 for d, _ in stages)


def test_an_exception_from_progress_cancels_the_check(wrd750):
    class Cancelled(Exception):
        pass

    def cancel(done, stage):
        if done > 0.2:
            raise Cancelled(stage)

    with pytest.raises(Cancelled):
        ridgecal.check(wrd750, progress=cancel)


def test_check_warns_when_another_mode_ends_the_band(wrd750):
    # Narrow ridges, small gap: the closed form's TE20 is far above the
    # height's TE01-type mode, which really ends the band.
    g = wrd750.replace(ridge_width=1.8e-3, ridge_gap=0.33e-3)
    c = ridgecal.check(g)
    assert c.real_band.second != "TE20-type"
    assert c.real_band.high < c.model_band.high
    assert c.warnings[0].startswith("second-mode cutoff: the closed form's TE20 at")
    assert f"the full-wave {c.real_band.second}" in c.warnings[0] and "the single-mode band is" in c.warnings[0]


def test_guide_with_a_mode_below_te10_has_no_band(wrd750):
    # Narrow and tall (1 x 3 inch, ridge 0.3, gap 1.2): a TE01-type mode lies
    # below TE10, so TE10 is not modes[0] and there is no single-mode band:
    # no numbers, a status; the ratio is None rather than a division.
    inch = 0.0254
    g = wrd750.replace(width=1 * inch, height=3 * inch, ridge_gap=1.2 * inch, ridge_width=0.3 * inch)
    c = ridgecal.check(g)
    assert c.modes[0].type == "TE01-type"
    te10 = next(m for m in c.modes if m.type == "TE10")
    assert c.te10_cutoff.fullwave == te10.cutoff
    assert c.real_band.status == "no single-mode band"
    assert c.real_band.low is None and c.real_band.high is None and c.real_band.ratio is None
    assert c.model_band.status == "found" and c.model_band.ratio > 1
    assert any("lies below TE10" in w for w in c.warnings)


def test_caps_of_the_solver_are_named_when_refused(wrd750):
    with pytest.raises(ridgecal.InvalidInput) as refused:
        ridgecal.check(wrd750, max_unknowns=10)
    assert refused.value.field == "max_unknowns"
    with pytest.raises(ridgecal.InvalidInput) as refused:
        ridgecal.check(wrd750, time_limit=0.0)
    assert refused.value.field == "time_limit"


def test_single_ridge_compares_both_walls(single_ridge):
    c = ridgecal.check(single_ridge, modes=3)
    assert len(c.modes) == 3
    assert c.z_vi_flat_wall is not None and c.z_pi_flat_wall is not None
    # Two figures, not one copied: in this guide the flat wall carries less
    # of the longitudinal current than the ridge wall, so its Z(V,I) is the higher.
    assert c.z_vi_flat_wall.fullwave > c.z_vi.fullwave


def test_mode_field_grid_and_metal(wrd750):
    f = ridgecal.mode_field(wrd750, mode=0, nx=41, ny=21)
    assert f.x.shape == (41,) and f.y.shape == (21,) and f.hz.shape == f.e.shape == (21, 41)
    assert f.x[0] == pytest.approx(0.0, abs=1e-12) and f.x[-1] == pytest.approx(wrd750.width)
    assert f.mode.type == "TE10"
    assert np.nanmax(np.abs(f.hz)) == pytest.approx(1.0) and np.nanmax(f.e) == pytest.approx(1.0)
    # NaN exactly inside the ridges: at mid-width, above and below the gap.
    centre = np.argmin(abs(f.x - wrd750.width / 2))
    inside_ridge = np.abs(f.y - wrd750.height / 2) > wrd750.ridge_gap / 2 + 1e-9
    assert np.isnan(f.e[inside_ridge, centre]).all() and np.isfinite(f.e[~inside_ridge, centre]).all()

"""Synthesis, design grids and sensitivities."""

import numpy as np
import pytest

import ridgecal


def test_synthesized_gap_gives_the_target(wrd750):
    targets = np.array([20.0, 50.0, 120.0, 200.0])
    r = ridgecal.synthesize_gap(wrd750, targets, 10e9, definition="vi")
    assert list(r.status) == ["found"] * 4
    assert np.all(np.diff(r.ridge_gap) > 0)  # a larger gap, a higher impedance
    # The search stops within 0.01 % of the target; the guide it reports
    # gives exactly the impedance it reports.
    np.testing.assert_allclose(r.impedance, targets, rtol=1e-4)
    for i in range(targets.size):
        g = r.guide_at(i)
        assert g.ridge_gap == r.ridge_gap[i] and g.width == wrd750.width
        at = ridgecal.frequency_response(g, 10e9)
        assert at.z_vi == r.impedance[i]
        assert (at.te10_cutoff, at.te20_cutoff) == (r.te10_cutoff[i], r.te20_cutoff[i])


def test_targets_out_of_reach(wrd750):
    rect = ridgecal.frequency_response(wrd750.replace(ridge_gap=wrd750.height), 10e9)
    # Gaps down to picometres still reach milliohms; 1e-12 ohm is past any gap.
    r = ridgecal.synthesize_gap(wrd750, [1.01 * rect.z_pv, 0.99 * rect.z_pv, 1e-12], 10e9)
    assert list(r.status) == ["above-reach", "found", "below-reach"]
    assert np.isnan(r.ridge_gap[[0, 2]]).all() and r.ridge_gap[1] < wrd750.height
    with pytest.raises(ValueError, match="status above-reach"):
        r.guide_at(0)


def test_synthesis_broadcasts_targets_frequencies_and_ridge_widths(wrd750):
    z = np.array([40.0, 50.0, 60.0])[:, None, None]
    f = np.array([8e9, 12e9])[None, :, None]
    s = np.array([3e-3, 5e-3, 7e-3, 9e-3])[None, None, :]
    r = ridgecal.synthesize_gap(wrd750, z, f, ridge_width=s)
    assert r.ridge_gap.shape == r.status.shape == (3, 2, 4)
    one = ridgecal.synthesize_gap(wrd750, 60.0, 8e9, ridge_width=7e-3)
    assert r.ridge_gap[2, 0, 2] == one.ridge_gap and r.ridge_width[2, 0, 2] == 7e-3
    assert one.ridge_gap.shape == () and one.guide_at().ridge_width == 7e-3


def test_design_grid_elements_are_the_guides_they_name(wrd750):
    gaps = np.array([1e-3, 2e-3, 4e-3])
    widths = np.array([3e-3, 6e-3, 9e-3, 12e-3])
    grid = ridgecal.design_grid(wrd750, gaps[:, None], widths[None, :], frequency=10e9, definition="pi")
    assert grid.z.shape == grid.band.shape == (3, 4)
    for i, j in [(0, 0), (0, 3), (2, 1), (1, 2)]:
        g = wrd750.replace(ridge_gap=gaps[i], ridge_width=widths[j])
        at = ridgecal.frequency_response(g, 10e9)
        assert (grid.ridge_gap[i, j], grid.ridge_width[i, j]) == (gaps[i], widths[j])
        assert (grid.te10_cutoff[i, j], grid.te20_cutoff[i, j]) == (at.te10_cutoff, at.te20_cutoff)
        assert (grid.z[i, j], grid.z_pv[i, j], grid.band[i, j]) == (at.z_pi, at.z_pv, at.band)
        assert grid.loss_db_per_m[i, j] == at.loss_db_per_m
    np.testing.assert_array_equal(grid.bandwidth_ratio, grid.te20_cutoff / grid.te10_cutoff)


def test_design_grid_at_infinite_frequency(wrd750):
    grid = ridgecal.design_grid(wrd750, [1e-3, 3e-3], 5e-3)
    x = ridgecal.analyze(wrd750.replace(ridge_gap=3e-3, ridge_width=5e-3))
    assert grid.frequency is None and grid.band is None and grid.loss_db_per_m is None
    assert (grid.z_pv[1], grid.z_pi[1], grid.peak_power_w[1]) == (x.z_pv, x.z_pi, x.peak_power_w)


def test_sensitivity(wrd750):
    x = ridgecal.analyze(wrd750)
    f = np.array([0.8, 1.00001, 1.6, 2.5]) * x.te10_cutoff
    s = ridgecal.sensitivity(wrd750, f, definition="pv")
    assert list(s.status) == ["below-cutoff", "near-cutoff", "computed", "computed"]
    ok = s.status == "computed"
    for name in ("width", "height", "ridge_gap", "ridge_width"):
        values = getattr(s, name)
        assert np.isfinite(values[ok]).all() and np.isnan(values[~ok]).all(), name
    # A wider gap raises the impedance, a wider ridge lowers it.
    assert np.all(s.ridge_gap[ok] > 0) and np.all(s.ridge_width[ok] < 0)
    np.testing.assert_allclose(s.impedance[ok], ridgecal.frequency_response(wrd750, f[ok]).z_pv, rtol=1e-6)

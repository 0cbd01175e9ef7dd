"""Synthesis, design grids and sensitivities."""

import re

import numpy as np
import pytest

import ridgecal
from conftest import ABOVE_REACH, BELOW_REACH, COMPUTED, FOUND, NEAR_CUTOFF, SENSITIVITY_BELOW_CUTOFF

C = 299_792_458.0  # m/s


def test_synthesized_gap_gives_the_target(wrd750):
    targets = np.array([20.0, 50.0, 120.0, 200.0])
    r = ridgecal.synthesize_gap(wrd750, targets, 10e9, definition="vi")
    assert list(r.status) == [FOUND] * 4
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
    assert list(r.status) == [ABOVE_REACH, FOUND, BELOW_REACH]
    assert np.isnan(r.ridge_gap[[0, 2]]).all() and r.ridge_gap[1] < wrd750.height
    with pytest.raises(ValueError, match=re.escape(f"status {ABOVE_REACH}")):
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


def test_design_grid_runs_along_its_axes(wrd750):
    # Gaps down the rows, ridge widths along the columns: the last row (gap =
    # height) is the rectangular guide, TE10 at c/2a whatever the ridge
    # width; a wider gap raises the impedance and the cutoff, a wider ridge
    # lowers the impedance.
    gaps = np.array([1e-3, 2e-3, 4e-3, wrd750.height])
    widths = np.array([3e-3, 6e-3, 9e-3, 12e-3])
    grid = ridgecal.design_grid(wrd750, gaps[:, None], widths[None, :], frequency=20e9, definition="pi")
    assert grid.z.shape == grid.band.shape == (4, 4)
    np.testing.assert_allclose(grid.te10_cutoff[-1], C / (2 * wrd750.width), rtol=1e-6)  # float32 model
    for values in (grid.z, grid.z_pv, grid.te10_cutoff):
        assert np.all(np.diff(values, axis=0) > 0)
    for values in (grid.z, grid.z_pv):
        assert np.all(np.diff(values[:-1], axis=1) < 0)
    # z follows the definition asked for.
    np.testing.assert_array_equal(grid.z, grid.z_pi)
    assert np.all(grid.z_pi < grid.z_pv)


def test_design_grid_at_infinite_frequency(wrd750):
    grid = ridgecal.design_grid(wrd750, [1e-3, 3e-3], 5e-3)
    x = ridgecal.analyze(wrd750.replace(ridge_gap=3e-3, ridge_width=5e-3))
    assert grid.frequency is None and grid.band is None and grid.loss_db_per_m is None
    assert (grid.z_pv[1], grid.z_pi[1], grid.peak_power_w[1]) == (x.z_pv, x.z_pi, x.peak_power_w)


def test_synthesis_at_infinite_frequency_reads_the_chart(wrd750):
    # The gap found at numpy.inf gives the target at infinite frequency, the
    # impedance the design chart shows: analysing the guide found gives it back
    # within the search's 1 % band.
    r = ridgecal.synthesize_gap(wrd750, [30.0, 50.0, 100.0], np.inf, definition="pi")
    assert list(r.status) == [FOUND] * 3
    for i, target in enumerate([30.0, 50.0, 100.0]):
        x = ridgecal.analyze(r.guide_at(i))
        assert x.z_pi == pytest.approx(target, rel=0.01)
        assert r.impedance[i] == pytest.approx(x.z_pi, rel=1e-6)


def test_sensitivity(wrd750):
    x = ridgecal.analyze(wrd750)
    f = np.array([0.8, 1.00001, 1.6, 2.5]) * x.te10_cutoff
    s = ridgecal.sensitivity(wrd750, f, definition="pv")
    assert list(s.status) == [SENSITIVITY_BELOW_CUTOFF, NEAR_CUTOFF, COMPUTED, COMPUTED]
    ok = s.status == COMPUTED
    for name in ("width", "height", "ridge_gap", "ridge_width"):
        values = getattr(s, name)
        assert np.isfinite(values[ok]).all() and np.isnan(values[~ok]).all(), name
    # A wider gap raises the impedance, a wider ridge lowers it.
    assert np.all(s.ridge_gap[ok] > 0) and np.all(s.ridge_width[ok] < 0)
    np.testing.assert_allclose(s.impedance[ok], ridgecal.frequency_response(wrd750, f[ok]).z_pv, rtol=1e-6)

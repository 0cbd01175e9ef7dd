"""Cross-section analysis and frequency response: values, shapes, statuses."""

import numpy as np
import pytest

import ridgecal

C = 299_792_458.0
# The model computes in single precision: relations between its outputs hold
# to a few float32 ulps (2**-23 ≈ 1.2e-7), not to double precision.
SINGLE = 1e-6


def test_ridgeless_guide_has_the_rectangular_cutoffs(wrd750):
    empty = wrd750.replace(ridge_gap=wrd750.height)
    x = ridgecal.analyze(empty)
    assert x.te10_status == x.te20_status == "closed-form"
    assert x.te10_cutoff == pytest.approx(C / (2 * empty.width), rel=SINGLE)
    assert x.te20_cutoff == pytest.approx(C / empty.width, rel=SINGLE)


def test_ridges_lower_te10_and_widen_the_band(wrd750):
    x = ridgecal.analyze(wrd750)
    empty = ridgecal.analyze(wrd750.replace(ridge_gap=wrd750.height))
    assert x.te10_status == x.te20_status == "found"
    assert x.te10_cutoff < empty.te10_cutoff
    assert x.bandwidth_ratio > 2.5 > empty.bandwidth_ratio
    assert x.z_pi < x.z_vi < x.z_pv  # ohm, ordering of the three definitions
    assert 0 < x.ridge_power_share < 1


def test_frequency_dependence_follows_the_waveguide_dispersion(wrd750):
    # Impedances and guide wavelength scale with 1/sqrt(1 - (fc/f)²), peak
    # power with sqrt(1 - (fc/f)²), from their values at infinite frequency.
    f = np.array([6.5e9, 8e9, 12e9, 17e9])
    r = ridgecal.frequency_response(wrd750, f)
    k = np.sqrt(1 - (r.te10_cutoff / f) ** 2)
    x = r.section
    np.testing.assert_allclose(r.z_pi * k, x.z_pi, rtol=SINGLE)
    np.testing.assert_allclose(r.z_vi * k, x.z_vi, rtol=SINGLE)
    np.testing.assert_allclose(r.z_pv * k, x.z_pv, rtol=SINGLE)
    np.testing.assert_allclose(r.guide_wavelength * k, C / f, rtol=SINGLE)
    np.testing.assert_allclose(r.free_space_wavelength, C / f, rtol=SINGLE)
    np.testing.assert_allclose(r.peak_power_w / k, x.peak_power_w, rtol=SINGLE)


def test_loss_depends_on_the_walls(wrd750):
    f = np.array([8e9, 12e9])
    perfect = ridgecal.frequency_response(wrd750, f, wall=ridgecal.Wall(0.0, 0.0))
    copper = ridgecal.frequency_response(wrd750, f, wall=ridgecal.Wall.of("copper", "polished"))
    steel = ridgecal.frequency_response(wrd750, f, wall=ridgecal.Wall.of("steel", "polished"))
    np.testing.assert_array_equal(perfect.loss_db_per_m, 0.0)
    assert np.all(0 < copper.loss_db_per_m) and np.all(copper.loss_db_per_m < steel.loss_db_per_m)
    # The default is the interactive program's aluminum, smooth.
    default = ridgecal.frequency_response(wrd750, f)
    np.testing.assert_array_equal(default.loss_db_per_m, ridgecal.frequency_response(
        wrd750, f, wall=ridgecal.Wall.of("aluminum", "smooth")).loss_db_per_m)


def test_peak_power_scales_with_the_breakdown_field_squared(wrd750):
    base = ridgecal.frequency_response(wrd750, 10e9)
    double = ridgecal.frequency_response(wrd750, 10e9, breakdown_field=2 * ridgecal.DEFAULT_BREAKDOWN_FIELD)
    assert double.peak_power_w == pytest.approx(4 * base.peak_power_w, rel=1e-12)
    assert double.z_pv == base.z_pv


def test_bands_and_nan_beside_them(wrd750):
    x = ridgecal.analyze(wrd750)
    f = np.array([0.5, 0.999, 1.001, 1.5, 2.9, 3.1]) * x.te10_cutoff
    r = ridgecal.frequency_response(wrd750, f)
    expected = ["below-cutoff", "below-cutoff", "single-mode", "single-mode", "single-mode", "multimode"]
    assert x.te20_cutoff / x.te10_cutoff == pytest.approx(2.98, abs=0.01)
    assert list(r.band) == expected
    assert list(r.band_code) == [ridgecal.BAND_NAMES.index(b) for b in expected]
    below = r.band == "below-cutoff"
    for values in (r.z_pi, r.z_vi, r.z_pv, r.guide_wavelength, r.loss_db_per_m, r.peak_power_w, r.z0):
        assert np.all(np.isnan(values[below])) and np.all(np.isfinite(values[~below]))
    assert np.all(np.isnan(r.gamma[below])) and np.all(np.isfinite(r.gamma[~below]))
    assert np.all(np.isfinite(r.free_space_wavelength))


def test_gamma_and_z0_for_circuit_work(wrd750):
    f = np.linspace(7e9, 18e9, 12)
    wall = ridgecal.Wall.of("brass", "milling")
    r = ridgecal.frequency_response(wrd750, f, wall=wall)
    assert r.definition == "pv"
    np.testing.assert_array_equal(r.z0, r.z_pv)
    np.testing.assert_allclose(r.gamma.real, r.loss_db_per_m / 8.685889638065035, rtol=1e-15)
    np.testing.assert_allclose(r.gamma.imag, 2 * np.pi / r.guide_wavelength, rtol=1e-15)
    gamma, z0 = ridgecal.line_parameters(wrd750, f, wall=wall, definition="PI")
    np.testing.assert_array_equal(gamma, r.gamma)
    np.testing.assert_array_equal(z0, r.z_pi)
    for key in ("pi", "vi", "pv"):
        np.testing.assert_array_equal(ridgecal.frequency_response(wrd750, f, definition=key).z0,
                                      getattr(r, "z_" + key))


@pytest.mark.parametrize("shape", [(), (0,), (7,), (3, 4), (2, 1, 5)])
def test_results_take_the_shape_of_the_frequencies(wrd750, shape):
    f = np.random.default_rng(1).uniform(5e9, 20e9, size=shape)
    r = ridgecal.frequency_response(wrd750, f)
    for name in ("frequency", "guide_wavelength", "z_pi", "z_vi", "z_pv", "loss_db_per_m", "peak_power_w",
                 "band", "band_code", "cp_position", "cp_status", "z0", "gamma"):
        assert np.shape(getattr(r, name)) == shape, name
    if shape == ():
        assert isinstance(r.z_pv, np.floating) and isinstance(r.band, str)
    # Each element is what a scalar call gives.
    for i in np.ndindex(shape):
        one = ridgecal.frequency_response(wrd750, float(f[i]))
        np.testing.assert_array_equal(np.asarray(r.z_pv)[i], one.z_pv)
        assert np.asarray(r.band)[i] == one.band


def test_long_sweeps_split_across_threads_match_scalar_calls(wrd750):
    # 100,000 frequencies are split into chunks on several threads; any
    # element must still be what a call for it alone gives.
    f = np.linspace(5e9, 20e9, 100_001)
    r = ridgecal.frequency_response(wrd750, f, wall=ridgecal.Wall.of("copper", "smooth"))
    for i in (0, 1, 25_000, 50_000, 50_001, 74_999, 99_999, 100_000):
        one = ridgecal.frequency_response(wrd750, f[i], wall=ridgecal.Wall.of("copper", "smooth"))
        got = (r.z_pi[i], r.z_vi[i], r.z_pv[i], r.loss_db_per_m[i], r.peak_power_w[i], r.band_code[i])
        want = (one.z_pi, one.z_vi, one.z_pv, one.loss_db_per_m, one.peak_power_w, one.band_code)
        np.testing.assert_array_equal(got, want)


def test_circular_polarization_points(wrd750, single_ridge):
    r = ridgecal.frequency_response(wrd750, [5e9, 12e9], cp_wall="ridged")
    assert r.cp_status[0] == "below-cutoff" and np.isnan(r.cp_position[0])
    none = ridgecal.frequency_response(wrd750, 12e9)
    assert none.cp_status == "not-requested"
    flat = ridgecal.frequency_response(single_ridge, np.linspace(6e9, 14e9, 5), cp_wall="flat")
    found = flat.cp_status == "found"
    assert np.all((0 < flat.cp_position[found]) & (flat.cp_position[found] < single_ridge.width / 2))
    assert np.all(np.isnan(flat.cp_position[~found]))

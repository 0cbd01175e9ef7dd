"""Cross-section analysis and frequency response: values, shapes, statuses."""

import numpy as np
import pytest

import ridgecal
from conftest import (BELOW_CUTOFF, CLOSED_FORM, CP_BELOW_CUTOFF, CP_FOUND, CP_NOT_REQUESTED, CUTOFF_FOUND,
                      MULTIMODE, SINGLE_MODE)

C = 299_792_458.0  # m/s
MU0 = 4e-7 * np.pi  # H/m
# The model computes in single precision: relations between its outputs hold
# to a few float32 ulps (2**-23 ≈ 1.2e-7), not to double precision.
SINGLE = 1e-6


def test_ridgeless_guide_has_the_rectangular_cutoffs(wrd750):
    empty = wrd750.replace(ridge_gap=wrd750.height)
    x = ridgecal.analyze(empty)
    assert x.te10_status == x.te20_status == CLOSED_FORM
    assert x.te10_cutoff == pytest.approx(C / (2 * empty.width), rel=SINGLE)
    assert x.te20_cutoff == pytest.approx(C / empty.width, rel=SINGLE)


def test_ridges_lower_te10_and_widen_the_band(wrd750):
    x = ridgecal.analyze(wrd750)
    empty = ridgecal.analyze(wrd750.replace(ridge_gap=wrd750.height))
    assert x.te10_status == x.te20_status == CUTOFF_FOUND
    assert x.te10_cutoff < empty.te10_cutoff
    assert x.bandwidth_ratio > 2.5 > empty.bandwidth_ratio
    assert x.z_pi < x.z_vi < x.z_pv  # ohm, ordering of the three definitions
    assert 0 < x.ridge_power_share < 1


# Each quantity at frequency f is its value at infinite frequency times
# k**power, k = sqrt(1 - (fc/f)²): (name, value at infinite frequency, power).
DISPERSION = [
    ("z_pi", lambda x, f: x.z_pi, -1),
    ("z_vi", lambda x, f: x.z_vi, -1),
    ("z_pv", lambda x, f: x.z_pv, -1),
    ("peak_power_w", lambda x, f: x.peak_power_w, 1),
    ("guide_wavelength", lambda x, f: C / f, -1),
    ("free_space_wavelength", lambda x, f: C / f, 0),
]


@pytest.mark.parametrize("name, at_infinity, power", DISPERSION, ids=[d[0] for d in DISPERSION])
def test_frequency_dependence_follows_the_waveguide_dispersion(wrd750, name, at_infinity, power):
    f = np.array([6.5e9, 8e9, 12e9, 17e9])
    r = ridgecal.frequency_response(wrd750, f)
    k = np.sqrt(1 - (r.te10_cutoff / f) ** 2)
    np.testing.assert_allclose(getattr(r, name), at_infinity(r.section, f) * k ** power, rtol=SINGLE)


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
    expected = [BELOW_CUTOFF, BELOW_CUTOFF, SINGLE_MODE, SINGLE_MODE, SINGLE_MODE, MULTIMODE]
    assert x.te20_cutoff / x.te10_cutoff == pytest.approx(2.98, abs=0.01)
    assert list(r.band) == expected
    assert list(r.band_code) == [ridgecal.BAND_NAMES.index(b) for b in expected]
    below = r.band == BELOW_CUTOFF
    for values in (r.z_pi, r.z_vi, r.z_pv, r.guide_wavelength, r.loss_db_per_m, r.peak_power_w):
        assert np.all(np.isnan(values[below])) and np.all(np.isfinite(values[~below]))
    # gamma and z0 (the evanescent line below cutoff) are finite above it.
    assert np.all(np.isfinite(r.gamma[~below])) and np.all(np.isfinite(r.z0[~below]))
    assert np.all(np.isfinite(r.free_space_wavelength))


def test_gamma_of_the_empty_guide_is_the_rectangular_guides(wrd750):
    # Without ridges TE10 is the rectangular guide's: beta = sqrt(k0² − (π/a)²)
    # and, with smooth walls of resistivity rho, the textbook conductor loss
    # alpha = Rs / (eta b sqrt(1 − (fc/f)²)) · (1 + 2b/a (fc/f)²), Rs = sqrt(π f mu0 rho).
    empty = wrd750.replace(ridge_gap=wrd750.height)
    a, b = empty.width, empty.height
    # From 12 GHz, well above fc = 8.54 GHz: near the cutoff beta magnifies
    # the cutoff's float32 rounding by (fc/f)²/(1 − (fc/f)²).
    f = np.array([12e9, 18e9, 30e9, 45e9])
    rho = ridgecal.material("copper").resistivity
    gamma, _ = ridgecal.line_parameters(empty, f, wall=ridgecal.Wall(rho, 0.0))
    fc = C / (2 * a)
    beta = np.sqrt((2 * np.pi * f / C) ** 2 - (np.pi / a) ** 2)
    surface_resistance = np.sqrt(np.pi * f * MU0 * rho)
    alpha = surface_resistance / (MU0 * C * b * np.sqrt(1 - (fc / f) ** 2)) * (1 + 2 * b / a * (fc / f) ** 2)
    np.testing.assert_allclose(gamma.imag, beta, rtol=SINGLE)
    # The model's loss sits a constant ~1e-5 below the formula, the rounding
    # of its single-precision constants; a wrong formula or unit is off by percent.
    np.testing.assert_allclose(gamma.real, alpha, rtol=3e-5)
    # Perfect walls: no loss at all.
    lossless, _ = ridgecal.line_parameters(empty, f, wall=ridgecal.Wall(0.0, 0.0))
    np.testing.assert_array_equal(lossless.real, 0.0)


def test_z0_is_the_impedance_of_the_chosen_definition(wrd750):
    f = np.linspace(7e9, 18e9, 12)
    r = ridgecal.frequency_response(wrd750, f)
    assert r.definition == "pv"
    # Above cutoff the line's z0 is the model's impedance, the same formula in
    # double precision beside the model's single: equal within 1e-6, and real.
    np.testing.assert_allclose(r.z0, r.z_pv, rtol=1e-6)
    for key in ("pi", "vi", "PV"):  # any case
        _, z0 = ridgecal.line_parameters(wrd750, f, definition=key)
        np.testing.assert_allclose(z0, getattr(r, "z_" + key.lower()), rtol=1e-6)
        assert np.all(z0.imag == 0.0)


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
    assert r.cp_status[0] == CP_BELOW_CUTOFF and np.isnan(r.cp_position[0])
    none = ridgecal.frequency_response(wrd750, 12e9)
    assert none.cp_status == CP_NOT_REQUESTED
    flat = ridgecal.frequency_response(single_ridge, np.linspace(6e9, 14e9, 5), cp_wall="flat")
    found = flat.cp_status == CP_FOUND
    assert found.any()
    assert np.all((0 < flat.cp_position[found]) & (flat.cp_position[found] < single_ridge.width / 2))
    assert np.all(np.isnan(flat.cp_position[~found]))

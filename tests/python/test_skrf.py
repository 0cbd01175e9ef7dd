"""The ridge guide as a scikit-rf medium: its gamma against scikit-rf's own
rectangular waveguide, lines and cascades against the line's closed form,
Touchstone files, and the import without scikit-rf."""

import warnings

import numpy as np
import pytest

with warnings.catch_warnings():
    # Debian's scikit-rf imports a scipy namespace that scipy has deprecated.
    warnings.simplefilter("ignore", DeprecationWarning)
    import skrf
from skrf.media import RectangularWaveguide

import ridgecal
from conftest import run_python
from ridgecal.skrf import RidgeWaveguide

# The model computes in single precision: its gamma holds to a few float32
# ulps (2**-23 ≈ 1.2e-7) of an exact value, so 1e-6 relative.
SINGLE = 1e-6
# Relations computed in double from the same gamma and Z0 (a product of
# exponentials, a cascade's matrix algebra): rounding of double only.
DOUBLE = 1e-12


def band(start_ghz, stop_ghz, points):
    return skrf.Frequency(start_ghz, stop_ghz, points, "ghz")


def empty(guide):
    """The guide without ridges: the rectangular guide of its width and height."""
    return guide.replace(ridge_gap=guide.height)


def test_without_ridges_gamma_is_the_rectangular_guides(wrd750):
    # Above the TE10 cutoff (c/2a = 8.54 GHz for WRD-750's 17.55 mm width),
    # from 10 GHz: nearer the cutoff beta = sqrt(k0² − kc²) magnifies the
    # cutoff's float32 rounding by (fc/f)²/(1 − (fc/f)²), 10 times at 9 GHz.
    f = band(10, 40, 61)
    ours = RidgeWaveguide(f, empty(wrd750), wall=ridgecal.Wall(0.0, 0.0))
    theirs = RectangularWaveguide(f, a=wrd750.width, b=wrd750.height)
    np.testing.assert_allclose(ours.gamma, theirs.gamma, rtol=SINGLE)
    # Lossy walls: the same attenuation formula of the empty guide. The two
    # agree to 1e-5 relative (a constant offset from how each rounds its
    # physical constants); a wrong formula or unit would be off by percent.
    rho = ridgecal.material("copper").resistivity
    ours = RidgeWaveguide(f, empty(wrd750), wall=ridgecal.Wall(rho, 0.0))
    theirs = RectangularWaveguide(f, a=wrd750.width, b=wrd750.height, rho=rho)
    np.testing.assert_allclose(ours.gamma.real, theirs.gamma.real, rtol=3e-5)
    np.testing.assert_allclose(ours.gamma.imag, theirs.gamma.imag, rtol=SINGLE)


def test_below_cutoff_the_line_is_evanescent(wrd750):
    # 2 to 7 GHz, below the empty guide's 8.54 GHz cutoff (and far enough
    # that the cutoff's rounding is magnified at most 3 times): gamma is the
    # real sqrt(kc² − k0²) of scikit-rf's guide, and a lossless Z0 is reactive.
    f = band(2, 7, 11)
    ours = RidgeWaveguide(f, empty(wrd750), wall=ridgecal.Wall(0.0, 0.0))
    theirs = RectangularWaveguide(f, a=wrd750.width, b=wrd750.height)
    np.testing.assert_allclose(ours.gamma, theirs.gamma, rtol=SINGLE)
    z0 = ours.Z0
    assert np.all(np.isfinite(z0)) and np.all(np.abs(z0.real) <= SINGLE * np.abs(z0.imag))
    # A 10 mm section then attenuates by exp(−alpha L), without NaN.
    s21 = ours.line(10, "mm").s[:, 1, 0]
    np.testing.assert_allclose(np.abs(s21), np.exp(-theirs.gamma.real * 0.01), rtol=SINGLE)


def test_matched_line_attenuates_and_turns_the_phase(wrd750):
    # 100 mm of WRD-750 in brass above its 6.19 GHz cutoff: |S21| in dB is
    # the model's loss in dB/m times the length and the phase is −beta·L
    # with beta = 2π/guide wavelength, both from frequency_response (the
    # line's beta is that formula in double beside the model's single
    # precision: 1e-6 of up to ~40 rad of phase); the ports at Z0 reflect
    # nothing.
    f = band(6.5, 20, 28)
    wall = ridgecal.Wall.of("brass", "milling")
    length = 0.1
    line = RidgeWaveguide(f, wrd750, wall=wall).line(length * 1e3, "mm")
    r = ridgecal.frequency_response(wrd750, f.f, wall=wall)
    s21 = line.s[:, 1, 0]
    np.testing.assert_allclose(20 * np.log10(np.abs(s21)), -r.loss_db_per_m * length, rtol=DOUBLE)
    turned = np.angle(s21 * np.exp(1j * 2 * np.pi / r.guide_wavelength * length))
    np.testing.assert_allclose(turned, 0.0, atol=SINGLE * 40)  # rad
    np.testing.assert_array_equal(line.s[:, 0, 0], 0.0)
    np.testing.assert_allclose(line.z0[:, 0], r.z_pv, rtol=SINGLE)


def test_cascade_of_two_lines_is_one_line_of_the_summed_length(wrd750):
    wg = RidgeWaveguide(band(6.5, 20, 28), wrd750, wall=ridgecal.Wall.of("aluminum", "extrusion"))
    np.testing.assert_allclose((wg.line(30, "mm") ** wg.line(70, "mm")).s, wg.line(100, "mm").s, atol=DOUBLE)


@pytest.mark.parametrize("definition", ["pv", "pi", "vi"])
def test_z0_is_the_impedance_of_the_chosen_definition(wrd750, definition):
    f = band(7, 18, 12)
    wg = RidgeWaveguide(f, wrd750, definition=definition)
    r = ridgecal.frequency_response(wrd750, f.f, definition=definition)
    np.testing.assert_array_equal(wg.Z0, r.z0)
    np.testing.assert_array_equal(wg.gamma, r.gamma)


def test_the_default_definition_is_z_pv(wrd750):
    f = band(7, 18, 5)
    np.testing.assert_array_equal(RidgeWaveguide(f, wrd750).Z0, ridgecal.frequency_response(wrd750, f.f).z0_pv)


def test_section_between_fixed_ports(wrd750):
    f = band(6.5, 20, 271)
    wg = RidgeWaveguide(f, wrd750, wall=ridgecal.Wall(0.0, 0.0))
    length = 0.1
    s = wg.section(length, 50.0).s
    # Lossless: the section only reflects or passes, |S11|² + |S21|² = 1.
    np.testing.assert_allclose(np.abs(s[:, 0, 0]) ** 2 + np.abs(s[:, 1, 0]) ** 2, 1.0, rtol=DOUBLE)
    # The two joints' reflections cancel where the section is a whole
    # number of half guide wavelengths long, whatever the mismatch.
    turns = wg.gamma.imag * length / np.pi
    half_waves = np.abs(turns - np.round(turns)) < 0.01
    assert half_waves.any() and np.all(np.abs(s[half_waves, 0, 0]) < 0.05)
    assert np.abs(s[:, 0, 0]).max() > 0.5  # 50 ohm on a ~200 ohm line: strong reflections elsewhere
    # Ports at the line's own Z0 reflect nothing: the matched line.
    z0 = wg.Z0.real[100]
    np.testing.assert_allclose(wg.section(length, z0).s[100], wg.line(length, "m").s[100], atol=DOUBLE)


def test_touchstone_write_and_read_back(wrd750, tmp_path):
    wg = RidgeWaveguide(band(6.5, 20, 28), wrd750, wall=ridgecal.Wall.of("copper", "polished"))
    written = wg.section(0.1, 50.0, name="section")
    written.write_touchstone(str(tmp_path / "section"))
    read = skrf.Network(str(tmp_path / "section.s2p"))
    np.testing.assert_allclose(read.f, written.f, rtol=DOUBLE)
    np.testing.assert_allclose(read.s, written.s, rtol=DOUBLE, atol=DOUBLE)
    np.testing.assert_array_equal(read.z0, 50.0)


@pytest.mark.parametrize("arguments, error, field", [
    (dict(definition="zz"), ValueError, "definition"),
    (dict(guide=(0.02, 0.01, 0.004, 0.005)), TypeError, None),
    (dict(wall=1.7e-8), TypeError, None),
])
def test_refusals(wrd750, arguments, error, field):
    with pytest.raises(error) as refused:
        RidgeWaveguide(band(7, 18, 3), **({"guide": wrd750} | arguments))
    if field:
        assert refused.value.field == field


@pytest.mark.parametrize("length, reference, field", [(0.1, 0.0, "reference"), ("10 cm", 50.0, "length")])
def test_section_refusals_name_the_argument(wrd750, length, reference, field):
    with pytest.raises(ridgecal.InvalidInput) as refused:
        RidgeWaveguide(band(7, 18, 3), wrd750).section(length, reference)
    assert refused.value.field == field


@pytest.mark.parametrize("d, unit, message", [
    ("1", "m", "d = '1' m: must be a single number"),
    (None, "mm", "d = None mm: must be a single number"),
    (1.0, "furlong", "unit = 'furlong': must be one of deg, rad, m, cm, mm, um, in, mil, s, us, ns, ps"),
    (1.0, 3, "unit = 3: must be one of deg, rad, m, cm, mm, um, in, mil, s, us, ns, ps"),
])
def test_line_refusals_name_the_argument_and_the_value(wrd750, d, unit, message):
    with pytest.raises(ridgecal.InvalidInput) as refused:
        RidgeWaveguide(band(7, 18, 3), wrd750).line(d, unit)
    assert str(refused.value) == message


def test_line_takes_a_length_in_any_case_of_its_unit(wrd750):
    medium = RidgeWaveguide(band(7, 18, 3), wrd750)
    np.testing.assert_allclose(medium.line(100, "MM").s, medium.line(0.1, "m").s, rtol=DOUBLE, atol=DOUBLE)


def test_ridgecal_imports_without_scikit_rf_and_the_medium_names_the_package():
    # A None in sys.modules makes `import skrf` fail as if it were not installed.
    done = run_python("-c", "import sys; sys.modules['skrf'] = None\n"
                            "import ridgecal, ridgecal.plot\n"
                            "try:\n"
                            "    import ridgecal.skrf\n"
                            "except ImportError as e:\n"
                            "    print(e)\n")
    assert done.returncode == 0, done.stderr
    assert "python3-scikit-rf" in done.stdout
    # And with scikit-rf installed, `import ridgecal` does not load it.
    done = run_python("-c", "import sys, ridgecal; print('skrf' in sys.modules)")
    assert done.stdout.strip() == "False", done.stderr


def test_full_wave_line_carries_the_wall_integrals_loss_and_phase_shift(wrd750):
    # By the full wave the medium's gamma is frequency_response's: alpha the
    # loss from the wall integrals (dB/m = 20 log10(e) Np/m) and beta the
    # guide's 2π/λg plus the walls' phase shift (surface reactance slows the
    # wave). A 100 mm line's |S21| and phase follow from them, in double
    # beside the model's single-precision figures (SINGLE, up to ~40 rad).
    f = band(6.5, 20, 28)
    wall = ridgecal.Wall.of("brass", "milling")
    ridge_wall = ridgecal.Wall.of("silver-plated", "polished")
    length = 0.1
    medium = RidgeWaveguide(f, wrd750, wall=wall, model="full-wave", ridge_wall=ridge_wall)
    r = ridgecal.frequency_response(wrd750, f.f, wall=wall, model="full-wave", ridge_wall=ridge_wall)
    np.testing.assert_array_equal(medium.gamma, r.gamma)
    np.testing.assert_allclose(medium.gamma.real * 20 * np.log10(np.e), r.loss_db_per_m, rtol=SINGLE)
    beta = 2 * np.pi / r.guide_wavelength + r.wall_phase_shift
    np.testing.assert_allclose(medium.gamma.imag, beta, rtol=SINGLE)
    assert np.all(r.wall_phase_shift > 0)
    s21 = medium.line(length * 1e3, "mm").s[:, 1, 0]
    np.testing.assert_allclose(20 * np.log10(np.abs(s21)), -r.loss_db_per_m * length, rtol=SINGLE)
    np.testing.assert_allclose(np.angle(s21 * np.exp(1j * beta * length)), 0.0, atol=SINGLE * 40)  # rad
    # The silver-plated ridges lose less than brass ones would.
    brass = ridgecal.frequency_response(wrd750, f.f, wall=wall, model="full-wave")
    assert np.all(r.loss_db_per_m < brass.loss_db_per_m)

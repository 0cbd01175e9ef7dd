"""Refused inputs: a ValueError (ridgecal.InvalidInput) naming the field in
Python's spelling, with the value and, for arrays, the element."""

import numpy as np
import pytest

import ridgecal

G = ridgecal.Guide.standard("WRD-750")
NAN = float("nan")

REFUSED = [
    # (what, call, field, value in the message)
    ("gap above the height", lambda: ridgecal.analyze(G.replace(ridge_gap=0.0127)), "ridge_gap", "0.0127 m"),
    ("ridge as wide as the guide", lambda: ridgecal.analyze(G.replace(ridge_width=G.width)), "ridge_width", "m"),
    ("zero width", lambda: ridgecal.analyze(G.replace(width=0.0)), "width", "0 m"),
    ("every size times 1e12", lambda: ridgecal.frequency_response(
        ridgecal.Guide(G.width * 1e12, G.height * 1e12, G.ridge_gap * 1e12, G.ridge_width * 1e12), 1e-3),
     "width", "must not exceed the largest size the model computes power and impedances for (1000 m)"),
    ("a width of 2 km", lambda: ridgecal.analyze(
        ridgecal.Guide(2e3, 1e3, 1e3, 1.5e3)), "width", "2000 m"),
    ("negative height", lambda: ridgecal.frequency_response(G.replace(height=-1.0), 1e10), "height", "-1 m"),
    ("zero breakdown field", lambda: ridgecal.analyze(G, breakdown_field=0.0), "breakdown_field", "0 V/m"),
    ("breakdown field beyond the limit", lambda: ridgecal.analyze(G, breakdown_field=1e160), "breakdown_field",
     "1e+160 V/m: must not exceed the largest field a peak power can be represented for (1e+12 V/m)"),
    ("breakdown field beyond the limit, full wave", lambda: ridgecal.analyze(
        G, breakdown_field=1e300, model="full-wave"), "breakdown_field", "1e+300 V/m: must not exceed the largest field"),
    ("breakdown field beyond the limit at a frequency", lambda: ridgecal.frequency_response(
        G, 1e10, breakdown_field=1e13), "breakdown_field", "1e+13 V/m: must not exceed the largest field"),
    ("breakdown field beyond the limit in the atlas", lambda: ridgecal.atlas_lookup(G, breakdown_field=1e160),
     "breakdown_field", "1e+160 V/m: must not exceed the largest field"),
    ("breakdown field beyond the limit in a synthesis", lambda: ridgecal.synthesize_gap(
        G, 50.0, 1e10, breakdown_field=1e13), "breakdown_field", "1e+13 V/m: must not exceed the largest field"),
    ("negative frequency", lambda: ridgecal.frequency_response(G, -1e9), "frequency", "-1e+09 Hz"),
    ("infinite frequency", lambda: ridgecal.frequency_response(G, np.inf), "frequency", "inf Hz"),
    ("negative resistivity", lambda: ridgecal.frequency_response(G, 1e10, wall=ridgecal.Wall(-1e-8, 0.0)),
     "resistivity", "-1e-08 ohm·m"),
    ("NaN roughness", lambda: ridgecal.frequency_response(G, 1e10, wall=ridgecal.Wall(1e-8, NAN)),
     "roughness", "nan m"),
    ("flat CP wall of a double ridge", lambda: ridgecal.frequency_response(G, 1e10, cp_wall="flat"),
     "cp_wall", "a double-ridge guide has no flat broad wall"),
    ("unknown CP wall", lambda: ridgecal.frequency_response(G, 1e10, cp_wall="side"), "cp_wall", "'side'"),
    ("unknown definition", lambda: ridgecal.frequency_response(G, 1e10, definition="zz"), "definition", "'zz'"),
    ("zero target", lambda: ridgecal.synthesize_gap(G, 0.0, 1e10), "impedance", "0 ohm"),
    ("synthesis ridge too wide", lambda: ridgecal.synthesize_gap(G, 50.0, 1e10, ridge_width=0.02),
     "ridge_width", "0.02 m"),
    ("grid gap above the height", lambda: ridgecal.design_grid(G, [1e-3, 9e-3], 4e-3), "ridge_gap", "0.009 m"),
    ("sensitivity frequency", lambda: ridgecal.sensitivity(G, 0.0), "frequency", "0 Hz"),
    ("text for a frequency", lambda: ridgecal.frequency_response(G, "ten GHz"), "frequency", "'ten GHz'"),
    ("mode index", lambda: ridgecal.mode_field(G, mode=25), "mode", "25"),
    ("grid points", lambda: ridgecal.mode_field(G, nx=1), "nx", "1"),
    ("check modes", lambda: ridgecal.check(G, modes=1), "modes", "1"),
    ("plot file type", lambda: ridgecal.plot.frequency_sweep(G, path="sweep.jpg"), "path", "'sweep.jpg'"),
    ("no frequencies to plot", lambda: ridgecal.plot.frequency_sweep(G, frequency=[]), "frequency",
     "frequency = [] Hz: must hold at least one frequency"),
    ("text frequencies to plot", lambda: ridgecal.plot.frequency_sweep(G, frequency=["1e10"]), "frequency",
     "['1e10'] Hz: must be a number or an array of numbers"),
]


@pytest.mark.parametrize("what, call, field, shown", REFUSED, ids=[r[0] for r in REFUSED])
def test_refused_inputs_name_the_field(what, call, field, shown):
    with pytest.raises(ValueError) as err:
        call()
    assert isinstance(err.value, ridgecal.InvalidInput)
    assert err.value.field == field
    assert str(err.value).startswith(f"{field} = ")
    assert shown in str(err.value)


def test_the_largest_breakdown_field_gives_a_finite_peak_power():
    # The largest guide at the largest field: the peak power is still a number.
    big = ridgecal.Guide(1000.0, 500.0, 100.0, 250.0)
    x = ridgecal.analyze(big, breakdown_field=ridgecal.BREAKDOWN_FIELD_MAX)
    assert np.isfinite(x.peak_power_w) and x.peak_power_w > 0
    r = ridgecal.frequency_response(big, 2 * ridgecal.analyze(big).te10_cutoff,
                                    breakdown_field=ridgecal.BREAKDOWN_FIELD_MAX)
    assert np.isfinite(r.peak_power_w) and r.peak_power_w > 0


def test_a_shape_error_names_the_arguments_as_given():
    with pytest.raises(ValueError) as err:
        ridgecal.synthesize_gap(G, [40.0, 50.0], [1e10, 1.1e10, 1.2e10])
    assert str(err.value) == "shapes do not broadcast together: impedance (2,), frequency (3,), ridge_width ()"


def test_the_error_carries_its_parts():
    with pytest.raises(ridgecal.InvalidInput) as err:
        ridgecal.analyze(G.replace(ridge_gap=0.0127))
    e = err.value
    assert (e.field, e.value, e.unit, e.index) == ("ridge_gap", 0.0127, "m", None)
    assert e.reason == "must not exceed the height (0.0081534 m)"
    assert str(e) == "ridge_gap = 0.0127 m: must not exceed the height (0.0081534 m)"


@pytest.mark.parametrize("shape, bad, index", [
    ((10,), [7], 7),
    ((3, 4), [(2, 1), (1, 2)], (1, 2)),  # the first in C order
    ((100_000,), [70_000, 40_001], 40_001),  # several threads: still the lowest index
])
def test_array_errors_give_the_first_element_refused(wrd750, shape, bad, index):
    f = np.full(shape, 10e9)
    for i in bad:
        f[i] = -5.0
    with pytest.raises(ridgecal.InvalidInput) as err:
        ridgecal.frequency_response(wrd750, f)
    assert err.value.field == "frequency" and err.value.value == -5.0
    assert err.value.index == index
    assert str(err.value).endswith(f"(at index {index})")


def test_shapes_that_do_not_broadcast_are_refused(wrd750):
    with pytest.raises(ValueError, match=r"impedance \(3,\).*frequency \(2,\)|target \(3,\).*frequency \(2,\)"):
        ridgecal.synthesize_gap(wrd750, [40.0, 50.0, 60.0], [8e9, 9e9])


def test_anything_but_a_guide_is_a_type_error():
    with pytest.raises(TypeError, match="guide must be a ridgecal.Guide"):
        ridgecal.analyze((0.02, 0.01, 0.004, 0.005, 1))


# Arguments of the wrong kind or beyond what the core takes: each is refused
# before numpy or the compiled core sees it, naming the argument and the
# value, never with a conversion's own words; nothing is truncated or parsed.
BAD_ARGUMENTS = [
    # (what, call, field, fragment of the message)
    ("integer beyond a float", lambda: ridgecal.frequency_response(G, 10**400), "frequency",
     "frequency = 1e+400 Hz: outside the range of double precision"),
    ("integer beyond a float in a list", lambda: ridgecal.frequency_response(G, [1e10, 10**400]), "frequency",
     "outside the range of double precision"),
    ("numeric text for a frequency", lambda: ridgecal.frequency_response(G, "10e9"), "frequency",
     "frequency = '10e9' Hz: must be a number"),
    ("numeric text in a list", lambda: ridgecal.synthesize_gap(G, [50.0, "60"], 1e10), "impedance", "'60'"),
    ("truth value for a frequency", lambda: ridgecal.sensitivity(G, True), "frequency", "True"),
    ("complex frequency", lambda: ridgecal.frequency_response(G, 1e10 + 1j), "frequency", "must be a number"),
    ("no breakdown field", lambda: ridgecal.analyze(G, breakdown_field=None), "breakdown_field",
     "breakdown_field = None V/m: must be a single number"),
    ("text breakdown field", lambda: ridgecal.frequency_response(G, 1e10, breakdown_field="x"), "breakdown_field",
     "'x'"),
    ("numeric text breakdown field", lambda: ridgecal.synthesize_gap(G, 50.0, 1e10, breakdown_field="1e6"),
     "breakdown_field", "'1e6'"),
    ("array breakdown field", lambda: ridgecal.design_grid(G, 1e-3, 4e-3, breakdown_field=[1e6]),
     "breakdown_field", "must be a single number"),
    ("text dimension in inches", lambda: ridgecal.Guide.from_inches("0.691", 0.321, 0.136, 0.173), "width",
     "width = '0.691' in: must be a single number"),
    ("text dimension in mm", lambda: ridgecal.Guide.from_mm(17.5, 8.2, "x", 4.4), "ridge_gap", "'x' mm"),
    ("text dimension in metres", lambda: ridgecal.Guide(0.0175, "0.008", 0.003, 0.004), "height", "'0.008' m"),
    ("text resistivity", lambda: ridgecal.Wall("1.7e-8", 0.0), "resistivity", "'1.7e-8'"),
    ("list for the ridge type", lambda: ridgecal.Guide(0.0175, 0.008, 0.003, 0.004, ["double"]), "ridges",
     "['double']"),
    ("list for the CP wall", lambda: ridgecal.frequency_response(G, 1e10, cp_wall=["flat"]), "cp_wall", "['flat']"),
    ("no mode", lambda: ridgecal.mode_field(G, mode=None), "mode", "mode = None: must be a whole number"),
    ("fractional mode", lambda: ridgecal.mode_field(G, mode=0.5), "mode", "must be a whole number"),
    ("NaN modes", lambda: ridgecal.check(G, modes=NAN), "modes", "modes = nan: must be a whole number"),
    ("fractional modes", lambda: ridgecal.check(G, modes=2.9), "modes", "modes = 2.9: must be a whole number"),
    ("text modes", lambda: ridgecal.check(G, modes="6"), "modes", "'6'"),
    ("modes beyond an int", lambda: ridgecal.check(G, modes=10**20), "modes", "modes = 1e+20: must be a whole number"),
    ("grid points beyond an int", lambda: ridgecal.mode_field(G, nx=10**12), "nx", "nx = 1e+12"),
    ("truth value for grid points", lambda: ridgecal.mode_field(G, ny=True), "ny", "True"),
    ("text tolerance", lambda: ridgecal.check(G, tolerance="1e-4"), "tolerance", "'1e-4'"),
    ("progress not callable", lambda: ridgecal.check(G, progress=5), "progress",
     "progress = 5: must be None or a callable"),
]


@pytest.mark.parametrize("what, call, field, fragment", BAD_ARGUMENTS, ids=[r[0] for r in BAD_ARGUMENTS])
def test_bad_arguments_name_the_argument_and_the_value(what, call, field, fragment):
    with pytest.raises(ridgecal.InvalidInput) as err:
        call()
    assert err.value.field == field
    assert str(err.value).startswith(f"{field} = ")
    assert fragment in str(err.value)


@pytest.mark.parametrize("count", [6, 6.0, np.int64(6), np.array(6)])
def test_whole_counts_of_any_numeric_type_are_taken(count):
    assert ridgecal.mode_field(G, mode=0, nx=count * 2, ny=count).hz.shape == (6, 12)


@pytest.mark.parametrize("frequency", [10**10, np.float32(1e10), np.int64(10**10), [10**10], np.array(1e10)])
def test_numbers_of_any_numeric_type_are_taken(frequency):
    expected = ridgecal.frequency_response(G, 1e10).z_pv
    assert np.all(ridgecal.frequency_response(G, frequency).z_pv == expected)

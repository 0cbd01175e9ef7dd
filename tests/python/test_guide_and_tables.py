"""Guide and Wall types, unit constructors and the reference tables."""

import dataclasses

import pytest

import ridgecal


def test_unit_constructors_agree():
    inches = ridgecal.Guide.from_inches(0.9, 0.4, 0.1, 0.2, ridges="single")
    mm = ridgecal.Guide.from_mm(22.86, 10.16, 2.54, 5.08, ridges="single")
    si = ridgecal.Guide(0.02286, 0.01016, 0.00254, 0.00508, "single")
    for g in (inches, mm):
        assert (g.width, g.height, g.ridge_gap, g.ridge_width) == pytest.approx(
            (si.width, si.height, si.ridge_gap, si.ridge_width), rel=1e-15)
        assert g.ridges == "single"
    assert inches.inches() == pytest.approx((0.9, 0.4, 0.1, 0.2), rel=1e-15)


def test_guide_is_frozen_and_replace_changes_one_field(wrd750):
    with pytest.raises(dataclasses.FrozenInstanceError):
        wrd750.ridge_gap = 0.001
    g = wrd750.replace(ridge_gap=0.001)
    assert g.ridge_gap == 0.001 and g.width == wrd750.width and wrd750.ridge_gap != 0.001


@pytest.mark.parametrize("kwargs, field", [
    (dict(ridges="triple"), "ridges"),
    (dict(width="wide"), "width"),
    (dict(ridge_gap=[1e-3, 2e-3]), "ridge_gap"),
])
def test_guide_refuses_what_is_not_a_guide(kwargs, field):
    args = dict(width=0.02, height=0.01, ridge_gap=0.004, ridge_width=0.005) | kwargs
    with pytest.raises(ValueError) as err:
        ridgecal.Guide(**args)
    assert err.value.field == field


def test_standard_sizes_table():
    sizes = ridgecal.sizes()
    assert [s.name for s in sizes] == ["WRD-250", "WRD-350", "WRD-475", "WRD-500", "WRD-650", "WRD-750",
                                       "WRD-110", "WRD-180"]
    for s in sizes:
        assert s.band_low < s.band_high
        assert s.guide.ridges == "double"
        assert 0 < s.guide.ridge_gap < s.guide.height < s.guide.width
        assert 0 < s.guide.ridge_width < s.guide.width
    # Look-up ignores case and gives the same row; WRD-750 is 0.691 × 0.321 in.
    wrd750 = ridgecal.standard_size("wrd-750")
    assert wrd750 == sizes[5]
    assert wrd750.guide.inches() == pytest.approx((0.691, 0.321, 0.136, 0.173), rel=1e-6)


def test_materials_finishes_and_default_wall():
    assert ridgecal.material("COPPER") == ridgecal.material("copper")
    copper, aluminum = ridgecal.material("copper"), ridgecal.material("aluminum")
    assert 1.5e-8 < copper.resistivity < aluminum.resistivity < 6e-8  # ohm·m
    rough = {f.name: f.roughness for f in ridgecal.finishes()}
    assert set(rough) == {"milling", "extrusion", "grinding", "polished", "smooth"}
    assert all(0 < r < 1e-5 for r in rough.values())  # m
    # Wall.of() with its defaults is the interactive program's default wall.
    assert ridgecal.Wall.of() == ridgecal.default_wall()
    assert ridgecal.Wall.of("copper", "polished") == ridgecal.Wall(copper.resistivity, rough["polished"])


@pytest.mark.parametrize("lookup, name, field", [
    (ridgecal.standard_size, "WRD-999", "size"),
    (ridgecal.material, "unobtainium", "material"),
    (ridgecal.finish, "sandblasted", "finish"),
])
def test_unknown_names_are_refused_with_the_known_ones(lookup, name, field):
    with pytest.raises(ValueError) as err:
        lookup(name)
    assert err.value.field == field
    assert name in str(err.value)
    assert "known:" in str(err.value)


def test_validate_names_the_field(wrd750):
    assert wrd750.validate() is wrd750
    with pytest.raises(ValueError, match=r"^ridge_width = 0\.02 m: must be narrower than the width"):
        wrd750.replace(ridge_width=0.02).validate()
    with pytest.raises(ValueError, match="^roughness = -1e-06 m"):
        ridgecal.Wall(1e-8, -1e-6).validate()

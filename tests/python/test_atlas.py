"""The built-in atlas from Python: SI figures beside the C++ lookup's status
words, None for every value outside, the grid it covers."""

import pytest

import ridgecal


def test_lookup_inside_gives_si_figures_in_the_shape_of_the_check(wrd750):
    a = ridgecal.atlas_lookup(wrd750)
    assert a["status"] == "inside atlas"
    c = ridgecal.analyze(wrd750)
    # the same guide by the closed form: the atlas's cutoff is of its order (Hz, not Hz·m)
    assert a["te10_cutoff"] == pytest.approx(c.te10_cutoff, rel=0.5)
    # the real second mode, its type and the band's ratio; no per-type figure beside it
    assert a["second_mode"] == "TE20-type" and a["second_tied_with"] is None
    assert a["te10_cutoff"] < a["second_cutoff"]
    assert a["bandwidth_ratio"] == pytest.approx(a["second_cutoff"] / a["te10_cutoff"], rel=1e-15)
    assert not {"te20_cutoff", "te01_cutoff", "te11_cutoff"} & set(a)
    assert a["z_pv"] > 0 and a["z_vi_flat_wall"] is None  # a double ridge has no flat wall
    # peak power scales with the square of the breakdown field
    if a["peak_power"] is not None:
        half = ridgecal.atlas_lookup(wrd750, breakdown_field=ridgecal.DEFAULT_BREAKDOWN_FIELD / 2)
        assert half["peak_power"] == pytest.approx(a["peak_power"] / 4)


def test_outside_the_grid_every_value_is_none():
    axes = ridgecal.ATLAS_INFO["axes"]
    lowest_gap = axes[2]["first"]
    guide = ridgecal.Guide(width=0.02, height=0.01, ridge_gap=0.01 * lowest_gap * 0.5, ridge_width=0.005)
    a = ridgecal.atlas_lookup(guide)
    assert a["status"] == "outside atlas"
    assert all(v is None for k, v in a.items() if k != "status")


def test_atlas_info_and_refusals(wrd750):
    info = ridgecal.ATLAS_INFO
    assert [axis["name"] for axis in info["axes"]] == ["height/width", "ridge-width/width", "gap/height"]
    assert info["nodes"] == info["axes"][0]["count"] * info["axes"][1]["count"] * info["axes"][2]["count"]
    assert info["solver_tolerance"] > 0 and info["made_by"]
    with pytest.raises(ridgecal.InvalidInput, match="breakdown_field"):
        ridgecal.atlas_lookup(wrd750, breakdown_field=-1.0)
    with pytest.raises(TypeError):
        ridgecal.atlas_lookup((0.02, 0.01, 0.005, 0.005))

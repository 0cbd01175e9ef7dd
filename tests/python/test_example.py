"""The examples run and write what they say (in-process: each script's
main() with a temporary path)."""

import importlib.util

import numpy as np
import pytest

from conftest import REPOSITORY


def load_example(name="design_study"):
    spec = importlib.util.spec_from_file_location(name, REPOSITORY / "examples" / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def test_design_study(tmp_path, capsys):
    assert load_example().main([str(tmp_path)]) == 0
    out = capsys.readouterr().out
    assert "Z(P,V) 50.000 ohm" in out
    figures = {"design_chart.png", "synthesis_curve.png", "frequency_sweep.png", "mode_field.png"}
    assert "ended by TE20-type" in out
    assert {p.name for p in tmp_path.iterdir()} == figures
    assert all((tmp_path / f).stat().st_size > 10_000 for f in figures)


def test_ridge_line_s2p(tmp_path, capsys):
    import skrf

    out = tmp_path / "wrd750.s2p"
    assert load_example("ridge_line_s2p").main([str(out)]) == 0
    assert str(out) in capsys.readouterr().out
    section = skrf.Network(str(out))
    assert section.f[0] == 2e9 and section.f[-1] == 20e9 and len(section.f) == 181
    np.testing.assert_array_equal(section.z0, 50.0)
    # A passive, reciprocal, symmetric 2-port wherever the guide propagates
    # (above WRD-750's 6.19 GHz cutoff).
    s = section.s[section.f > 6.3e9]
    assert np.all(np.isfinite(s))
    assert np.all(np.abs(s[:, 0, 0]) ** 2 + np.abs(s[:, 1, 0]) ** 2 <= 1.0)
    np.testing.assert_array_equal(s[:, 0, 1], s[:, 1, 0])
    np.testing.assert_array_equal(s[:, 0, 0], s[:, 1, 1])


def test_ridge_line_s2p_wants_an_s2p_path(tmp_path):
    with pytest.raises(SystemExit) as refused:
        load_example("ridge_line_s2p").main([str(tmp_path / "wrd750.txt")])
    assert refused.value.code == 2
    assert not (tmp_path / "wrd750.txt").exists()

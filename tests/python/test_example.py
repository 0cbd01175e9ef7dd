"""The worked design study runs and writes its figures (in-process: the
script's main() with a temporary folder)."""

import importlib.util

from conftest import REPOSITORY, fullwave_available


def load_example():
    spec = importlib.util.spec_from_file_location("design_study", REPOSITORY / "examples" / "design_study.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def test_design_study(tmp_path, capsys):
    assert load_example().main([str(tmp_path)]) == 0
    out = capsys.readouterr().out
    assert "Z(P,V) 50.000 ohm" in out
    figures = {"design_chart.png", "synthesis_curve.png", "frequency_sweep.png"}
    if fullwave_available():
        figures.add("mode_field.png")
        assert "ended by TE20-type" in out
    assert {p.name for p in tmp_path.iterdir()} == figures
    assert all((tmp_path / f).stat().st_size > 10_000 for f in figures)

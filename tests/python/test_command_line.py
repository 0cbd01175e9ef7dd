"""python3 -m ridgecal: a figure per subcommand, refusals with exit status 2.
Run in-process through ridgecal.cli.main, the function the entry point
calls; one run goes through the real `python3 -m ridgecal`."""

import pytest

from ridgecal import cli
from conftest import run_python


def run(argv, capsys):
    """(exit status, stderr) of one command line."""
    try:
        status = cli.main(argv)
    except SystemExit as e:  # argparse's refusals
        status = e.code
    return status, capsys.readouterr().err


@pytest.mark.parametrize("args", [
    ["sweep", "--size", "WRD-750", "--from", "6", "--to", "20", "--step", "0.5", "--material", "copper"],
    ["synth", "--width", "22.86", "--height", "10.16", "--gap", "2.54", "--ridge-width", "5.08", "--unit", "mm",
     "--frequency", "10", "--impedance-from", "20", "--impedance-to", "100", "--impedance-step", "20", "--kind", "pv"],
    ["chart", "--size", "WRD-750", "--ridges", "single", "--frequency", "10", "--gap-from", "0.02", "--gap-to", "0.3",
     "--gap-points", "9", "--ridge-width-from", "0.05", "--ridge-width-to", "0.5", "--ridge-width-step", "0.05"],
], ids=["sweep", "synth", "chart"])
def test_each_subcommand_writes_its_figure(args, tmp_path, capsys):
    out = tmp_path / "figure.png"
    status, err = run([*args, "--plot", str(out)], capsys)
    assert status == 0, err
    assert out.read_bytes()[:4] == b"\x89PNG"


@pytest.mark.parametrize("suffix, magic", [(".pdf", b"%PDF-"), (".svg", b"<?xml")])
def test_figures_in_pdf_and_svg(tmp_path, capsys, suffix, magic):
    out = tmp_path / f"sweep{suffix}"
    status, err = run(["sweep", "--size", "WRD-750", "--points", "41", "--from", "6", "--to", "20",
                       "--frequency", "10", "--plot", str(out)], capsys)
    assert status == 0, err
    assert out.read_bytes().startswith(magic)


def test_field_numbers_modes_from_one(tmp_path, capsys):
    import matplotlib.pyplot as plt

    status, err = run(["field", "--size", "WRD-750", "--mode", "1", "--nx", "21", "--ny", "11",
                       "--plot", str(tmp_path / "field.png")], capsys)
    assert status == 0, err
    assert plt.gcf().axes[0].get_title().startswith("Mode 1: TE10,")


def test_options_describe_the_guide(tmp_path, capsys):
    # --size's dimensions, --gap in mm overriding its gap: the title says so.
    out = tmp_path / "sweep.svg"
    status, err = run(["sweep", "--size", "WRD-750", "--gap", "2.5", "--unit", "mm", "--ridges", "single",
                       "--plot", str(out)], capsys)
    assert status == 0, err
    assert "Single-ridge guide a = 17.551, b = 8.153, d = 2.500, s = 4.394 mm" in out.read_text()


def test_a_chart_of_the_outer_dimensions_spans_its_ranges_without_a_design_point(tmp_path, capsys):
    import matplotlib.pyplot as plt

    status, err = run(["chart", "--width", "0.691", "--height", "0.321", "--gap-from", "0.02", "--gap-to", "0.3",
                       "--gap-step", "0.02", "--ridge-width-from", "0.05", "--ridge-width-to", "0.35",
                       "--ridge-width-points", "7", "--plot", str(tmp_path / "chart.png")], capsys)
    assert status == 0, err
    ax = plt.gcf().axes[0]
    assert not [a for a in ax.get_children() if a.get_gid() == "design-point"]
    assert ax.get_xlabel() == "Ridge width s (in)"
    assert ax.get_xlim() == pytest.approx((0.05, 0.35)) and ax.get_ylim() == pytest.approx((0.02, 0.3))


@pytest.mark.parametrize("args, message", [
    (["sweep", "--size", "WRD-750", "--gap", "0.5"], "ridge_gap = 0.0127 m: must not exceed the height"),
    (["sweep", "--width", "0.9"], "missing --height, --gap, --ridge-width"),
    (["synth", "--size", "WRD-999", "--frequency", "10"], "size = 'WRD-999': unknown"),
    (["sweep", "--size", "WRD-750", "--finish", "mirror"], "finish = 'mirror': unknown"),
    (["chart", "--size", "WRD-750", "--kind", "zz"], "invalid choice: 'zz'"),
    (["chart", "--size", "WRD-750", "--gap-from", "0.02"], "--gap-from and --gap-to go together"),
    (["sweep", "--size", "WRD-750", "--points", "9"], "--points need --from and --to"),
    (["synth", "--size", "WRD-750", "--frequency", "10", "--impedance-from", "90", "--impedance-to", "20"],
     "--impedance-to must not be below --impedance-from"),
    (["sweep", "--size", "WRD-750", "--from", "6", "--to", "20", "--step", "1e-9"],
     "more than the limit of 10,000,000"),
    (["sweep", "--size", "WRD-750", "--from", "6", "--to", "20", "--points", "0"],
     "--points 0: must be from 1 to 10,000,000"),
    (["field", "--size", "WRD-750", "--mode", "0"], "--mode 0: must be from 1 to 20"),
    (["field", "--size", "WRD-750", "--mode", "21"], "--mode 21: must be from 1 to 20"),
])
def test_refusals_exit_2_with_one_message(args, message, tmp_path, capsys):
    out = tmp_path / "x.png"
    status, err = run([*args, "--plot", str(out)], capsys)
    assert status == 2
    assert message in err
    assert not out.exists()


def test_a_figure_file_of_another_type_is_refused(tmp_path, capsys):
    out = tmp_path / "sweep.jpg"
    status, err = run(["sweep", "--size", "WRD-750", "--plot", str(out)], capsys)
    assert status == 2 and "must end in .png, .pdf or .svg (--plot)" in err
    assert not out.exists()


def test_without_a_display_a_file_is_needed(capsys):
    status, err = run(["sweep", "--size", "WRD-750"], capsys)
    assert status == 2 and "give --plot FILE" in err


def test_python_m_ridgecal_passes_on_the_exit_status(tmp_path):
    out = tmp_path / "synth.svg"
    refused = run_python("-m", "ridgecal", "synth", "--size", "WRD-750", "--frequency", "-1", "--plot", str(out))
    assert refused.returncode == 2 and refused.stderr.startswith("ridgecal: frequency = -1e+09 Hz")
    assert not out.exists()

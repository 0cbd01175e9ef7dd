"""The atlas builder on a two-worker local Dask cluster: a tiny atlas built
whole, and built again by a command that is killed after its first chunks and
run once more; the file, its header, the failed nodes and the values against
direct solves."""

import io
import logging
import os
import signal
import subprocess
import sys
import time

import pytest

import ridgecal
from conftest import python_env, run_python
from ridgecal.atlas import build, header, listed_grid, make_grid, read_atlas, shipped_grid
from ridgecal.atlas.rows import ERROR_DIGITS, QUANTITIES, figure_text
from ridgecal.atlas.figures import draw_error_figures
from ridgecal.atlas.progress import Progress
from ridgecal.atlas.work_folder import WorkFolder
from ridgecal.cli import main

distributed = pytest.importorskip("distributed")

# Two nodes per axis, so each node is an end of its axes and a direct solve
# needs no node arithmetic. The smaller gap, 1e-8 of the height, is one the
# solver refuses at once (too small for its mesh at the cap on unknowns): half
# the nodes fail, with the solver's reason, and cost nothing.
COUNTS = (2, 2, 2)
HEIGHTS, RIDGE_WIDTHS, GAPS = (0.4, 0.6), (0.2, 0.4), (1e-8, 0.3)
RANGES = ((*HEIGHTS, False), (*RIDGE_WIDTHS, False), (*GAPS, True))
GRID_OPTIONS = ["--counts", "2", "2", "2", "--height-width", "0.4", "0.6", "--ridge-width-width", "0.2", "0.4",
                "--gap-height", "1e-8", "0.3"]
MODES = 8
NODES = 2 * 8
REFUSAL = "ridge gap 1e-08 of the height is too small for the mesh"

# Seconds the killed build may take to write its first chunk (a cluster's start on a loaded machine).
FIRST_CHUNK_WAIT = 120.0


@pytest.fixture(scope="module")
def cluster():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=logging.ERROR) as c:
        yield c


@pytest.fixture(scope="module")
def reference(cluster, tmp_path_factory):
    """The tiny atlas built whole, one node per chunk, on the two-worker cluster."""
    path = tmp_path_factory.mktemp("reference") / "tiny.atlas"
    with distributed.Client(cluster) as client:
        summary = build(path, make_grid(COUNTS, RANGES), modes=MODES, chunk_size=1, client=client)
    assert summary.nodes == NODES and summary.chunks == NODES
    return path


def test_the_header_is_written_as_the_format_says(reference):
    lines = reference.read_text(encoding="utf-8").split("\n")
    assert lines[:7] == ["ridgecal-atlas 3", f"made-by {ridgecal.__version__}", "solver-tolerance 0.0001",
                         f"solver-modes {MODES}", "axis height/width linear 0.4 0.6 2",
                         "axis ridge-width/width linear 0.2 0.4 2", "axis gap/height log 1e-08 0.3 2"]
    quantities = [line.split(" ")[1:] for line in lines if line.startswith("quantity ")]
    assert quantities == [["te10_cutoff", "Hz*m"], ["te20_cutoff", "Hz*m"], ["te01_cutoff", "Hz*m"],
                          ["te11_cutoff", "Hz*m"], ["second_cutoff", "Hz*m"], ["te20_family_cutoff", "Hz*m"],
                          ["te10_family_second_cutoff", "Hz*m"], ["te20_family_second_cutoff", "Hz*m"],
                          ["te10_family_third_cutoff", "Hz*m"], ["te20_class_second_cutoff", "Hz*m"],
                          ["te01_class_second_cutoff", "Hz*m"], ["te11_class_second_cutoff", "Hz*m"],
                          ["z_pv", "ohm"], ["z_vi", "ohm"], ["z_pi", "ohm"],
                          ["z_vi_flat", "ohm"], ["z_pi_flat", "ohm"], ["peak_power", "S"],
                          ["ridge_power_share", "1"]]
    columns = lines[7 + len(quantities)].split(" ")
    assert columns[:6] == ["columns", "ridges", "i", "j", "k", "status"]
    assert columns[6:] == [c for name, _ in quantities for c in (name, name + "_error")]
    assert lines[8 + len(quantities)] == "data" and lines[-1] == ""
    rows = lines[9 + len(quantities):-1]
    # Double ridges first; i slowest, k fastest.
    assert [r.split(" ")[:4] for r in rows] == [[ridges, str(i), str(j), str(k)] for ridges in ("double", "single")
                                                for i in range(2) for j in range(2) for k in range(2)]
    assert not reference.with_name("tiny.atlas.work").exists()


def test_a_grid_listed_node_by_node_is_written_so_and_read_back(tmp_path):
    grid = listed_grid(((0.2, 0.5, 1.0), (0.05, 0.1, 0.3, 0.9), (0.01, 0.2, 0.24, 1.0)))
    text = header(grid, "9.9.9", 1e-4, MODES)
    assert "axis ridge-width/width linear at 0.05 0.1 0.3 0.9\n" in text
    assert "axis gap/height log at 0.01 0.2 0.24 1\n" in text
    path = tmp_path / "listed.atlas"
    path.write_text(text, encoding="utf-8")
    assert read_atlas(path).grid == grid
    with pytest.raises(ValueError, match="must be at least 2, rising"):
        listed_grid(((0.2, 0.5), (0.3, 0.1), (0.01, 1.0)))


def test_the_shipped_grid_is_denser_where_the_figures_bend():
    grid = shipped_grid()
    h, s, g = grid.height.values(), grid.ridge_width.values(), grid.gap.values()
    assert (len(h), len(s), len(g)) == (17, 29, 32)
    assert (h[0], h[-1], s[0], s[-1], g[0], g[-1]) == (0.2, 1.0, 0.05, 0.9, 0.01, 1.0)  # the design space's ends
    assert grid.height.logarithmic and max(b / a for a, b in zip(h, h[1:])) < 1.11  # b/a steps of 10.6 %
    assert max(b - a for a, b in zip(s, s[1:])) < 0.041 and s[1] - s[0] < 0.02 and s[-1] - s[-2] < 0.035
    assert max(b - a for a, b in zip(g, g[1:]) if a >= 0.2) <= 0.04 + 1e-12  # d/b every 0.04 above 0.2


def test_a_node_the_solver_refuses_is_recorded_with_its_reason(reference):
    rows = reference.read_text(encoding="utf-8").split("data\n")[1].splitlines()
    for row in rows:
        words = row.split(" ")
        if words[3] == "0":  # the gap the solver refuses
            assert words[4] == "failed" and REFUSAL in row, row
        else:
            assert words[4] == "solved" and len(words) == 5 + 2 * len(QUANTITIES), row
    atlas = read_atlas(reference)
    assert len(atlas.failed) == NODES // 2 and all(REFUSAL in reason for reason in atlas.failed.values())


@pytest.mark.parametrize("ridges, i, j", [("double", 1, 0), ("single", 0, 1)])
def test_stored_values_are_the_direct_solves(reference, ridges, i, j):
    # The same solver on the same inputs in a worker as here: the stored text
    # reads back to a direct solve's very doubles, rounded as the file writes them.
    def value(x):
        return float(figure_text(x))

    def error(x):
        return float(figure_text(x, ERROR_DIGITS))

    b, s = HEIGHTS[i], RIDGE_WIDTHS[j]
    c = ridgecal.check(ridgecal.Guide(1.0, b, GAPS[1] * b, s, ridges), modes=MODES)
    lowest = {t: next((m for m in c.modes if m.type == t), None) for t in ("TE20-type", "TE01-type", "TE11-type")}
    stored = {name: v[i, j, 1] for name, v in read_atlas(reference).values[ridges].items()}
    assert stored["te10_cutoff"] == value(c.te10_cutoff.fullwave)  # Hz·m, a = 1 m
    assert stored["te10_cutoff_error"] == error(c.te10_cutoff.fullwave_error)
    for name, mode_type in (("te20_cutoff", "TE20-type"), ("te01_cutoff", "TE01-type"), ("te11_cutoff", "TE11-type")):
        expected = lowest[mode_type]
        assert stored[name] == value(expected.cutoff) if expected else stored[name] != stored[name]
    # the real second mode: the lowest mode but TE10, whatever its type
    assert stored["second_cutoff"] == value(next(m.cutoff for m in c.modes if m.type != "TE10"))
    # the families by the parity of E about the vertical centre plane: TE20's first two, TE10's second and third
    te20_family = [m.cutoff for m in c.modes if not m.te10_family]
    te10_family = [m.cutoff for m in c.modes if m.te10_family]
    assert stored["te20_family_cutoff"] == value(te20_family[0])
    assert stored["te10_family_second_cutoff"] == value(te10_family[1])
    assert stored["te20_family_second_cutoff"] == value(te20_family[1])
    assert stored["te10_family_third_cutoff"] == value(te10_family[2])
    # a double ridge's types with the next mode of their class (the parities about both planes); none in a single ridge
    for name, mode_type in (("te20_class_second_cutoff", "TE20-type"), ("te01_class_second_cutoff", "TE01-type"),
                            ("te11_class_second_cutoff", "TE11-type")):
        first = lowest[mode_type]
        same = [m for m in c.modes if first and (m.te10_family, m.horizontal_parity) ==
                (first.te10_family, first.horizontal_parity)]
        after = same[same.index(first) + 1:] if first and first.horizontal_parity != 0 else []
        assert stored[name] == value(after[0].cutoff) if after else stored[name] != stored[name]
    for name in ("z_pv", "z_vi", "z_pi"):
        z = getattr(c, name)
        assert (stored[name], stored[name + "_error"]) == (value(z.fullwave), error(z.fullwave_error))
    # Peak power per (E² a²), E the breakdown field the check's peak power is at.
    field_squared = ridgecal.DEFAULT_BREAKDOWN_FIELD ** 2
    assert stored["peak_power"] == value(c.peak_power.fullwave / field_squared)
    assert stored["peak_power_error"] == error(c.peak_power.fullwave_error / field_squared)
    assert stored["ridge_power_share"] == value(c.ridge_power_share.fullwave)
    assert 0.0 < stored["ridge_power_share"] < 1.0
    if ridges == "single":
        assert stored["z_vi_flat"] == value(c.z_vi_flat_wall.fullwave)
        assert stored["z_pi_flat"] == value(c.z_pi_flat_wall.fullwave)
    else:
        assert stored["z_vi_flat"] != stored["z_vi_flat"]  # nan: a double ridge has one current


def _chunks_written(work):
    return sorted(work.glob("chunk-*.rows")) if work.exists() else []


def test_a_killed_build_resumes_to_the_identical_file(reference, cluster, tmp_path):
    output, work = tmp_path / "tiny.atlas", tmp_path / "tiny.atlas.work"
    command = [sys.executable, "-m", "ridgecal", "atlas", "build", "--output", str(output), *GRID_OPTIONS,
               "--modes", str(MODES), "--chunk-size", "1"]
    # Its own session, so that the kill reaches the local cluster's worker processes too.
    killed = subprocess.Popen(command + ["--workers", "2"], env=python_env(), start_new_session=True,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + FIRST_CHUNK_WAIT
        while not _chunks_written(work) and killed.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
    finally:
        try:
            os.killpg(killed.pid, signal.SIGKILL)
        except ProcessLookupError:  # it ended by itself: the assertions below say how
            pass
        killed.wait()
    done = len(_chunks_written(work))
    assert not output.exists() and 1 <= done < NODES, "the build was not stopped part way"

    # Run again, this time on the running cluster by its scheduler's address.
    resumed = run_python(*command[1:], "--scheduler", cluster.scheduler_address)
    assert resumed.returncode == 0, resumed.stderr
    assert f"{done} of {NODES} chunks done already" in resumed.stderr
    assert "left" in resumed.stderr and f"wrote {output}: {NODES} nodes, {NODES // 2} failed" in resumed.stderr
    assert output.read_bytes() == reference.read_bytes()
    assert not work.exists()


def test_nodes_lie_where_the_header_says():
    # The lookup places the nodes from the header alone: evenly from FIRST to
    # LAST, in the logarithm for a log axis, the ends exact.
    grid = make_grid((3, 3, 5))
    assert grid.height.values()[::2] == [0.2, 1.0] and grid.ridge_width.values()[::2] == [0.05, 0.9]
    assert (grid.height.values()[1], grid.ridge_width.values()[1]) == pytest.approx((0.6, 0.475), rel=1e-15)
    assert grid.gap.values()[0] == 0.01 and grid.gap.values()[-1] == 1.0
    assert grid.gap.values()[1:4] == pytest.approx([10 ** -1.5, 0.1, 10 ** -0.5], rel=1e-14)


def test_progress_gives_the_time_left_at_this_runs_pace():
    # 4 of 10 chunks were done before; this run does 1 in 10 s: 5 left, 50 s.
    now = [100.0]
    out = io.StringIO()
    progress = Progress(10, 4, out, clock=lambda: now[0], interval=0.0)
    progress.begin()
    now[0] += 10.0
    progress.chunk_done(failed_nodes=2)
    assert out.getvalue() == "atlas: 5/10 chunks (50.0 %), 2 node(s) failed; 10 s elapsed, about 50 s left\n"
    now[0] += 3700.0
    for _ in range(5):
        progress.chunk_done(failed_nodes=0)
    assert out.getvalue().splitlines()[-1] == "atlas: 10/10 chunks (100.0 %), 2 node(s) failed; 1 h 01 min elapsed, done"


def test_a_work_folder_of_another_build_is_refused(tmp_path):
    grid = make_grid(COUNTS, RANGES)
    this = header(grid, ridgecal.__version__, 1e-4, MODES)
    WorkFolder(tmp_path, this, 1, "module A")
    WorkFolder(tmp_path, this, 1, "module A")  # the same build resumes
    for other_header, chunk_size, module in ((header(make_grid((2, 2, 3), RANGES), ridgecal.__version__, 1e-4, MODES),
                                              1, "module A"),
                                             (header(grid, ridgecal.__version__, 1e-5, MODES), 1, "module A"),
                                             (this, 2, "module A"),
                                             (this, 1, "module B")):  # the solver rebuilt, its version unchanged
        with pytest.raises(ValueError, match="made for another grid, solver or chunk size"):
            WorkFolder(tmp_path, other_header, chunk_size, module)


@pytest.mark.parametrize("args, status, words", [
    (["--help"], 0, "--scheduler tcp://HOST:8786"),
    (["--output", "x.atlas", "--counts", "1", "2", "2"], 2, "must be a whole number of at least 2"),
    (["--output", "x.atlas", "--gap-height", "0.5", "0.1"], 2, "must rise from above 0"),
    (["--output", "x.atlas", "--modes", "0"], 2, "--modes 0"),
    (["--output", "x.atlas", "--tolerance", "1"], 2, "--tolerance 1: must be from"),
    (["--output", "x.atlas", "--workers", "2", "--scheduler", "tcp://h:1"], 2, "not allowed with"),
])
def test_build_options(args, status, words, capsys):
    with pytest.raises(SystemExit) as exit_status:
        main(["atlas", "build", *args])
    out = capsys.readouterr()
    assert exit_status.value.code == status and words in out.out + out.err, out.err


def test_the_error_figures_are_drawn_from_the_atlas(reference, tmp_path):
    paths = draw_error_figures(reference, tmp_path)
    assert [os.path.basename(p) for p in paths] == ["atlas-error-double.png", "atlas-error-single.png"]
    assert all(os.path.getsize(p) > 0 for p in paths)

"""The atlas builder on a two-worker local Dask cluster: a tiny atlas built
whole, and built again by a command that is killed after its first chunks and
run once more, with one chunk corrupted by hand; the file, its header, the
failed nodes and the values against direct solves; a table of corrupted
chunks, each solved again."""

import io
import logging
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

import pytest

import ridgecal
from conftest import python_env, run_python
from ridgecal.atlas import build, header, listed_grid, make_grid, read_atlas, shipped_grid
from ridgecal.atlas.rows import ERROR_DIGITS, FORMAT, QUANTITIES, figure_text
from ridgecal.atlas.figures import draw_error_figures
from ridgecal.atlas.progress import Progress
from ridgecal.atlas.build import module_fingerprint
from ridgecal.atlas.grid import chunks, nodes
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
    assert lines[:7] == [FORMAT["first_line"], f"made-by {ridgecal.__version__}", "solver-tolerance 0.0001",
                         f"solver-modes {MODES}", "axis height/width linear 0.4 0.6 2",
                         "axis ridge-width/width linear 0.2 0.4 2", "axis gap/height log 1e-08 0.3 2"]
    quantities = [tuple(line.split(" ")[1:]) for line in lines if line.startswith("quantity ")]
    assert quantities == list(QUANTITIES)  # the library's words, in its order
    assert quantities[0] == ("te10_cutoff", "Hz*m") and ("z_pv", "ohm") in quantities
    failed = [line for line in lines if line.split(" ")[4:5] == ["failed"]]
    assert len(failed) == NODES // 2 and all(REFUSAL in line for line in failed)
    for row in lines[lines.index("data") + 1:]:
        if row:
            words = row.split(" ")
            assert words[4] in ("solved", "failed")
            if words[4] == "solved":
                assert len(words) == 5 + 2 * len(QUANTITIES), row


@pytest.mark.parametrize("ridges, i, j", [("double", 1, 0), ("single", 0, 1)])
def test_stored_values_are_the_direct_solves(reference, ridges, i, j):
    # The same solver on the same inputs in a worker as here: the stored text
    # reads back to a direct solve's very doubles, rounded as the file writes them.
    b, s = HEIGHTS[i], RIDGE_WIDTHS[j]
    direct = ridgecal._ridgecal.solve_atlas_node(ridges, b, s, GAPS[1], MODES, 1e-4)
    stored = {name: v[i, j, 1] for name, v in read_atlas(reference).values[ridges].items()}
    for name, _ in QUANTITIES:
        value, error = direct[name]
        assert stored[name] == float(figure_text(value)) or (value != value and stored[name] != stored[name]), name
        assert stored[name + "_error"] == float(figure_text(error, ERROR_DIGITS)) or error != error, name


@pytest.mark.parametrize("ridges", ["double", "single"])
def test_a_nodes_modes_are_sorted_into_their_symmetry_classes(ridges):
    # The check's modes of one node, sorted here by their parities: each
    # class's lowest mode but TE10 (TE10's class: its second) and the next,
    # with the height share of the first, are what the node stores; a single
    # ridge has no TE01 or TE11 class.
    b, s, g = 0.55, 0.3, 0.1
    c = ridgecal.check(ridgecal.Guide(1.0, b, g * b, s, ridges), modes=MODES)
    stored = ridgecal._ridgecal.solve_atlas_node(ridges, b, s, g, MODES, 1e-4)
    even = 0 if ridges == "single" else 1
    classes = {"te10": (True, even), "te20": (False, even), "te01": (False, -1), "te11": (True, -1)}
    for name, (te10_family, parity) in classes.items():
        modes = [m for m in c.modes if m.type != "TE10"
                 and (m.te10_family, m.horizontal_parity) == (te10_family, parity)]
        first, second = ("second", "third") if name == "te10" else ("first", "second")
        for place, mode in ((first, modes[0] if modes else None), (second, modes[1] if len(modes) > 1 else None)):
            value = stored[f"{name}_class_{place}_cutoff"][0]
            assert value == mode.cutoff if mode else value != value, (name, place)
        share = stored[f"{name}_class_{first}_height_share"][0]
        assert share == modes[0].height_share if modes else share != share, name
    # the real second mode the lookup makes of them is the check's
    second = ridgecal._ridgecal.atlas_node_second_mode(ridges, {k: v[0] for k, v in stored.items()})
    assert second[0] == c.real_band.high and second[1] == c.real_band.second


def _chunks_written(work):
    return sorted(work.glob("chunk-*.rows")) if work.exists() else []


# Chunk 1 of the tiny build, one node a chunk: double 0 0 1, solved.
CORRUPTED_CHUNK = 1


def _reference_rows(reference):
    lines = reference.read_text(encoding="utf-8").split("\n")
    return lines[lines.index("data") + 1:-1]


def _flip_a_digit(row):
    """The row with the last digit of its first figure changed: still a
    number, in range and in the builder's text, so that only the digest tells."""
    words = row.split(" ")
    digit = words[5][-1]
    words[5] = words[5][:-1] + ("1" if digit != "1" else "2")
    return " ".join(words)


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

    # One chunk corrupted by hand: a solved node's row as this build writes it,
    # a digit of a figure changed.
    folder = WorkFolder(work, header(make_grid(COUNTS, RANGES), ridgecal.__version__, 1e-4, MODES), 1,
                        module_fingerprint())
    row = _reference_rows(reference)[CORRUPTED_CHUNK]
    folder.write(CORRUPTED_CHUNK, [row])
    path = work / folder.chunk_name(CORRUPTED_CHUNK)
    path.write_text(path.read_text(encoding="utf-8").replace(row, _flip_a_digit(row)), encoding="utf-8")
    written = {int(path.name[6:12]): path.read_text(encoding="utf-8").split(" ")[4] for path in _chunks_written(work)}
    kept = [number for number, status in written.items() if status == "solved" and number != CORRUPTED_CHUNK]

    # Run again, this time on the running cluster by its scheduler's address.
    resumed = run_python(*command[1:], "--scheduler", cluster.scheduler_address)
    assert resumed.returncode == 0, resumed.stderr
    assert (f"{len(kept)} of {NODES} chunks done already" in resumed.stderr) == bool(kept), resumed.stderr
    assert (f"chunk {CORRUPTED_CHUNK} (chunk-{CORRUPTED_CHUNK:06d}.rows) is solved again: its digest does not "
            "match its rows: changed since this build wrote it") in resumed.stderr
    for number, status in written.items():  # a failed node is solved again
        if status == "failed":
            assert f"chunk {number} (chunk-{number:06d}.rows) is solved again: line 1: node " in resumed.stderr
    assert "left" in resumed.stderr and f"wrote {output}: {NODES} nodes, {NODES // 2} failed" in resumed.stderr
    assert output.read_bytes() == reference.read_bytes()
    assert not work.exists()


def _resigned(folder, number):
    """Writes the chunk's digest anew over its rows as they now are: the rules
    of the rows alone then judge it."""
    path = Path(folder.path) / folder.chunk_name(number)
    rows = path.read_text(encoding="utf-8", errors="surrogateescape").split("\n")[:-2]
    folder.write(number, rows)


def _words(change):
    def corrupt(row):
        words = row.split(" ")
        change(words)
        return " ".join(words)
    return corrupt


def _column(name):
    return 5 + 2 * [q for q, _ in QUANTITIES].index(name)


def _set(name, word):
    return _words(lambda words: words.__setitem__(_column(name), word))


# (what, the row changed, what the rules say of it with its digest written anew:
# None where the digest alone tells).
CORRUPTED_ROWS = [
    ("a flipped digit", _flip_a_digit, None),
    ("nan", _set("te10_cutoff", "nan"), "line 1: te10_cutoff is 'nan' where every double ridge has it"),
    ("inf", _set("z_pv", "inf"), "line 1: z_pv 'inf' is neither a finite number nor 'nan'"),
    ("1e400", _set("peak_power", "1e400"), "line 1: peak_power '1e400' is neither a finite number nor 'nan'"),
    ("a negative impedance", _set("z_vi", "-12.5"),
     "line 1: z_vi '-12.5' is not positive (it is interpolated in its logarithm)"),
    ("a share beyond 1", _set("ridge_power_share", "1.01"), "line 1: ridge_power_share '1.01' is not a share from 0 to 1"),
    ("a column dropped", _words(lambda words: words.pop()),
     f"line 1: {4 + 2 * len(QUANTITIES)} columns where a solved row has {5 + 2 * len(QUANTITIES)}"),
    ("a made-up failed row", lambda row: "double 0 0 1 failed the mesh cannot resolve the gap",
     "line 1: node 'double 0 0 1' failed, and a resumed build solves a failed node again"),
    ("another node's row", lambda row: row.replace("double 0 0 1 ", "double 0 1 1 "),
     "line 1: a row for node 'double 0 0 1' was expected here"),
    ("a figure in another text", _words(lambda words: words.__setitem__(5, words[5] + "0" if "." in words[5]
                                                                        else words[5] + ".0")),
     "line 1: a figure is not in the text the builder writes it in"),
]


@pytest.mark.parametrize("what, corrupt, rules_say", CORRUPTED_ROWS, ids=[case[0] for case in CORRUPTED_ROWS])
def test_a_corrupted_chunk_is_solved_again(reference, what, corrupt, rules_say, tmp_path):
    grid = make_grid(COUNTS, RANGES)
    chunk_nodes = dict(chunks(nodes(grid), 1))[CORRUPTED_CHUNK]
    folder = WorkFolder(tmp_path, header(grid, ridgecal.__version__, 1e-4, MODES), 1, "module A")
    row = _reference_rows(reference)[CORRUPTED_CHUNK]
    folder.write(CORRUPTED_CHUNK, [row])
    assert folder.read(CORRUPTED_CHUNK, chunk_nodes).rows == [row]  # as written: taken back

    path = tmp_path / folder.chunk_name(CORRUPTED_CHUNK)
    path.write_text(path.read_text(encoding="utf-8").replace(row, corrupt(row)), encoding="utf-8")
    kept = folder.read(CORRUPTED_CHUNK, chunk_nodes)
    assert kept.rows is None and kept.fault == "its digest does not match its rows: changed since this build wrote it"
    _resigned(folder, CORRUPTED_CHUNK)
    kept = folder.read(CORRUPTED_CHUNK, chunk_nodes)
    assert (kept.rows, kept.fault) == (([corrupt(row)], None) if rules_say is None else (None, rules_say))


def test_a_chunk_of_another_build_or_place_is_solved_again(reference, tmp_path):
    # Chunk files are tied by their digest to the build file (grid, options,
    # version, solver) and to their number.
    grid = make_grid(COUNTS, RANGES)
    chunk_nodes = dict(chunks(nodes(grid), 1))[CORRUPTED_CHUNK]
    row = _reference_rows(reference)[CORRUPTED_CHUNK]
    this = WorkFolder(tmp_path / "this", header(grid, ridgecal.__version__, 1e-4, MODES), 1, "module A")
    other = WorkFolder(tmp_path / "other", header(grid, ridgecal.__version__, 1e-5, MODES), 1, "module A")
    other.write(CORRUPTED_CHUNK, [row])
    this.write(CORRUPTED_CHUNK + 2, [row])
    os.replace(Path(other.path) / other.chunk_name(CORRUPTED_CHUNK), Path(this.path) / this.chunk_name(CORRUPTED_CHUNK))
    assert this.read(CORRUPTED_CHUNK, chunk_nodes).fault.startswith("its digest does not match")
    os.replace(Path(this.path) / this.chunk_name(CORRUPTED_CHUNK + 2), Path(this.path) / this.chunk_name(CORRUPTED_CHUNK))
    assert this.read(CORRUPTED_CHUNK, chunk_nodes).fault.startswith("its digest does not match")
    (Path(this.path) / this.chunk_name(CORRUPTED_CHUNK)).write_bytes(b"\xff\n")
    assert this.read(CORRUPTED_CHUNK, chunk_nodes).fault == "byte 1 is not UTF-8 text"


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

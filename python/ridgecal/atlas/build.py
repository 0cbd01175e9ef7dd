"""Builds the atlas on Dask distributed: each task solves one chunk of nodes
with the full-wave check; the chunks are written to the work folder as they
finish and the file is put together from them at the end. A build run again
skips the chunks already written that are exactly what their solves wrote,
solves again (and names) any other and any that holds a failed node, and
gives the identical file."""

import hashlib
import logging
from contextlib import contextmanager
from dataclasses import dataclass
from typing import Optional

from .. import _ridgecal
from .._arguments import real, whole
from .._errors import InvalidInput
from .._limits import CHECK_DEFAULTS, MODES_MAX, MODES_MIN, TOLERANCE_MAX, TOLERANCE_MIN
from .atlas_file import header
from .grid import chunks, nodes, shipped_grid
from .node import solve_chunk, solve_node
from .progress import Progress
from .rows import FAILED
from .work_folder import WorkFolder, write_atlas

DEFAULT_MODES = 8
"""Modes per solve, all symmetry classes: enough for the lowest TE20-, TE01-
and TE11-type modes over most of the design space (nan where one lies above them)."""

DEFAULT_CHUNK_SIZE = 8
"""Nodes per Dask task: a few seconds of work, small enough that a killed
build loses little."""

WORK_SUFFIX = ".work"


def default_workers():
    """One worker process per core this process may run on."""
    from dask.system import CPU_COUNT

    return CPU_COUNT


def _worker_version():
    return _ridgecal.VERSION


def module_fingerprint():
    """SHA-256 of the compiled module: a solver rebuilt under the same version
    number must not resume a build that an older one began."""
    with open(_ridgecal.__file__, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def _solve_chunk_on_worker(chunk_nodes, modes, tolerance, solve):
    """A chunk's rows, with the version of the module that solved them."""
    return _worker_version(), solve_chunk(chunk_nodes, modes, tolerance, solve)


@contextmanager
def dask_client(workers=None, scheduler=None):
    """A client of the Dask cluster at ``scheduler``, or of a local cluster of
    ``workers`` single-threaded worker processes (default one per core)."""
    from distributed import Client, LocalCluster

    if scheduler is not None:
        with Client(scheduler) as client:
            yield client
        return
    with LocalCluster(n_workers=workers or default_workers(), threads_per_worker=1, processes=True,
                      dashboard_address=None, silence_logs=logging.ERROR) as cluster:
        with Client(cluster) as client:
            yield client


@dataclass
class BuildSummary:
    nodes: int
    failed_nodes: int
    chunks: int
    chunks_done_before: int


def build(output, grid=None, modes=DEFAULT_MODES, tolerance=CHECK_DEFAULTS["tolerance"],
          chunk_size=DEFAULT_CHUNK_SIZE, workers=None, scheduler=None, client=None, work=None,
          solve=solve_node, stream: Optional[object] = None):
    """Builds (or finishes) the atlas file ``output``.

    Parameters
    ----------
    output : str or path
        The atlas file.
    grid : Grid, optional
        Default the shipped grid (``shipped_grid()``).
    modes, tolerance : int, float
        Modes per solve and the relative error each aims at.
    chunk_size : int
        Nodes per Dask task.
    workers, scheduler, client
        A client to use; else the Dask scheduler at that address; else a local
        cluster of ``workers`` processes (default one per core).
    work : str or path, optional
        The work folder, default ``output`` + '.work'; removed when the file is written.
    solve : callable
        ``solve(node, modes, tolerance)`` -> row; the full-wave check by default.
    stream : file, optional
        Where progress goes (None: nowhere).
    """
    grid = grid or shipped_grid()
    # Refused here, not by every node's solve: an atlas of nodes failed for an option is no atlas.
    modes = whole("modes", modes, MODES_MIN, MODES_MAX)
    tolerance = real("tolerance", tolerance)
    if not TOLERANCE_MIN <= tolerance <= TOLERANCE_MAX:
        raise InvalidInput("tolerance", tolerance, "", f"must lie between {TOLERANCE_MIN:g} and {TOLERANCE_MAX:g}")
    chunk_size = whole("chunk_size", chunk_size, 1)
    made_by = _ridgecal.VERSION
    text = header(grid, made_by, tolerance, modes)
    folder = WorkFolder(work or f"{output}{WORK_SUFFIX}", text, chunk_size, module_fingerprint())
    all_chunks = chunks(nodes(grid), chunk_size)
    kept = {number: folder.read(number, chunk_nodes) for number, chunk_nodes in all_chunks}
    rows = {number: chunk.rows for number, chunk in kept.items()}
    todo = [(number, chunk_nodes) for number, chunk_nodes in all_chunks if rows[number] is None]
    progress = Progress(len(all_chunks), len(all_chunks) - len(todo), stream)
    if progress.done_before:
        progress.say(f"{progress.done_before} of {len(all_chunks)} chunks done already (in {folder.path})")
    for number, chunk in kept.items():
        if chunk.fault:
            progress.say(f"chunk {number} ({folder.chunk_name(number)}) is solved again: {chunk.fault}")
    if todo:
        progress.say(f"solving {sum(len(c) for _, c in todo)} nodes in {len(todo)} chunks of up to {chunk_size}")
        if client is not None:
            _solve(client, todo, modes, tolerance, solve, made_by, text, folder, rows, progress)
        else:
            with dask_client(workers, scheduler) as own:
                _solve(own, todo, modes, tolerance, solve, made_by, text, folder, rows, progress)
    all_rows = [row for number, _ in all_chunks for row in rows[number]]
    write_atlas(output, text, all_rows)
    folder.remove()
    failed = sum(_is_failed(row) for row in all_rows)
    progress.say(f"wrote {output}: {len(all_rows)} nodes, {failed} failed")
    return BuildSummary(len(all_rows), failed, len(all_chunks), progress.done_before)


def _is_failed(row):
    return row.split(" ", 5)[4] == FAILED


def _solve(client, todo, modes, tolerance, solve, made_by, text, folder, rows, progress):
    """Solves the chunks on the cluster, writing each as it finishes."""
    from dask.base import tokenize
    from distributed import KilledWorker, as_completed

    build_token = tokenize(text, solve)
    progress.begin()
    futures = {client.submit(_solve_chunk_on_worker, chunk_nodes, modes, tolerance, solve,
                             key=f"ridgecal-atlas-chunk-{number}-{build_token}"): number
               for number, chunk_nodes in todo}
    try:
        for future in as_completed(futures):
            number = futures[future]
            try:
                version, chunk_rows = future.result()
            except KilledWorker:
                first = dict(todo)[number][0]
                raise RuntimeError(f"chunk {number} (from node {first.ridges} {first.i} {first.j} {first.k}) "
                                   "ended the worker processes that ran it; the chunks written are kept") from None
            if version != made_by:
                raise RuntimeError(f"a Dask worker runs ridgecal {version}, this build {made_by}: "
                                   "every worker needs the same version")
            folder.write(number, chunk_rows)
            rows[number] = chunk_rows
            progress.chunk_done(sum(_is_failed(row) for row in chunk_rows))
    except BaseException:
        client.cancel(list(futures))  # on a shared cluster, leave no work behind
        raise

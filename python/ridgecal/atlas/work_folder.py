"""The build's work folder: one small file of rows per finished chunk, each
written whole or not at all, so that a killed build resumes where it stopped.
A 'build' file holds the header, the chunk size and the solver's build (a
fingerprint of the compiled module) the chunks were made with; a folder made
for another grid, solver or chunk size is refused, not mixed in.

A chunk's file ends in a digest of the build file, the chunk's number and its
rows, and is taken back only when it is exactly what its solve wrote: the
digest matches, each row is its node's, every figure is a number within its
quantity's rules (row_rules) and in the text the builder gives it. A chunk
that holds a failed node is solved again too: a resumed build retries its
failures, and a failure is never taken on a file's word."""

import hashlib
import os
from dataclasses import dataclass
from typing import List, Optional

from .row_rules import number, row_fault
from .rows import COLUMNS, ERROR_SUFFIX, FAILED, LEADING_COLUMNS, QUANTITIES, SOLVED, node_key, solved_row

BUILD_FILE = "build"
DIGEST = "digest"


def _write_atomically(path, text):
    """Writes the file whole or not at all: a temporary file beside it, then a rename."""
    temporary = f"{path}.partial-{os.getpid()}"
    with open(temporary, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
        f.flush()
        os.fsync(f.fileno())
    os.replace(temporary, path)


@dataclass
class KeptChunk:
    """A chunk's file read back: its rows when taken, else why it is not
    (None: no file, the chunk was never finished)."""

    rows: Optional[List[str]] = None
    fault: Optional[str] = None


def _row_fault(row, node):
    """What keeps a chunk's row from being its node's solve as the builder wrote it, or None."""
    key = node_key(node)
    words = row.split(" ")
    if " ".join(words[:4]) != key:
        return f"a row for node '{key}' was expected here"
    if words[4:5] == [FAILED]:
        return f"node '{key}' failed, and a resumed build solves a failed node again"
    if words[4:5] != [SOLVED]:
        return f"status '{' '.join(words[4:5])}' is not '{SOLVED}'"
    if len(words) != len(COLUMNS):
        return f"{len(words)} columns where a solved row has {len(COLUMNS)}"
    figures = dict(zip(COLUMNS[len(LEADING_COLUMNS):], words[len(LEADING_COLUMNS):]))
    fault = row_fault(node.ridges, figures)
    if fault:
        return fault
    parsed = {name: (number(figures[name]), number(figures[name + ERROR_SUFFIX])) for name, _ in QUANTITIES}
    if solved_row(node, parsed) != row:
        return "a figure is not in the text the builder writes it in"
    return None


class WorkFolder:
    """The chunks finished so far of one build (header and chunk size)."""

    def __init__(self, path, header, chunk_size, solver_build=""):
        self.path = str(path)
        self.manifest = f"{header}chunk-size {chunk_size}\nsolver-build {solver_build}\n"
        build_file = os.path.join(self.path, BUILD_FILE)
        if os.path.exists(build_file):
            with open(build_file, encoding="utf-8", errors="replace") as f:
                if f.read() != self.manifest:
                    raise ValueError(f"work folder {self.path}: made for another grid, solver or chunk size "
                                     "(or by another build of the module); remove it to start this build afresh")
        else:
            os.makedirs(self.path, exist_ok=True)
            _write_atomically(build_file, self.manifest)

    @staticmethod
    def chunk_name(number):
        return f"chunk-{number:06d}.rows"

    def _chunk_path(self, number):
        return os.path.join(self.path, self.chunk_name(number))

    def _digest(self, number, rows_text):
        """SHA-256 of the build file, the chunk's number and its rows: a chunk
        changed, moved to another place or taken from another build fails it."""
        return hashlib.sha256(f"{self.manifest}chunk {number}\n{rows_text}".encode("utf-8")).hexdigest()

    def read(self, number, chunk_nodes) -> KeptChunk:
        """The chunk's rows when its file holds exactly what its solve wrote;
        else why not (KeptChunk.fault), or nothing when it has no file."""
        try:
            with open(self._chunk_path(number), "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return KeptChunk()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            return KeptChunk(fault=f"byte {e.start + 1} is not UTF-8 text")
        rows_text, _, last = text[:-1].rpartition("\n")
        rows_text += "\n"
        if not text.endswith("\n") or last != f"{DIGEST} {self._digest(number, rows_text)}":
            return KeptChunk(fault="its digest does not match its rows: changed since this build wrote it")
        rows = rows_text.split("\n")[:-1]
        if len(rows) != len(chunk_nodes):
            return KeptChunk(fault=f"{len(rows)} rows for its {len(chunk_nodes)} nodes")
        for line, (row, node) in enumerate(zip(rows, chunk_nodes), start=1):
            fault = _row_fault(row, node)
            if fault:
                return KeptChunk(fault=f"line {line}: {fault}")
        return KeptChunk(rows=rows)

    def write(self, number, rows):
        """A finished chunk's rows, and the digest that ties them to this build and place."""
        rows_text = "".join(row + "\n" for row in rows)
        _write_atomically(self._chunk_path(number), f"{rows_text}{DIGEST} {self._digest(number, rows_text)}\n")

    def remove(self):
        """Deletes the build's own files, then the folder if nothing else is in it."""
        for name in os.listdir(self.path):
            if name == BUILD_FILE or (name.startswith("chunk-") and ".rows" in name):
                os.remove(os.path.join(self.path, name))
        if not os.listdir(self.path):
            os.rmdir(self.path)


def write_atlas(path, header, rows):
    """The finished atlas file, written whole or not at all."""
    _write_atomically(path, header + "".join(row + "\n" for row in rows))

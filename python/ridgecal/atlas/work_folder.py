"""The build's work folder: one small file of rows per finished chunk, each
written whole or not at all, so that a killed build resumes where it stopped.
A 'build' file holds the header, the chunk size and the solver's build (a
fingerprint of the compiled module) the chunks were made with; a folder made
for another grid, solver or chunk size is refused, not mixed in."""

import os

BUILD_FILE = "build"


def _write_atomically(path, text):
    """Writes the file whole or not at all: a temporary file beside it, then a rename."""
    temporary = f"{path}.partial-{os.getpid()}"
    with open(temporary, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
        f.flush()
        os.fsync(f.fileno())
    os.replace(temporary, path)


class WorkFolder:
    """The chunks finished so far of one build (header and chunk size)."""

    def __init__(self, path, header, chunk_size, solver_build=""):
        self.path = str(path)
        manifest = f"{header}chunk-size {chunk_size}\nsolver-build {solver_build}\n"
        build_file = os.path.join(self.path, BUILD_FILE)
        if os.path.exists(build_file):
            with open(build_file, encoding="utf-8") as f:
                if f.read() != manifest:
                    raise ValueError(f"work folder {self.path}: made for another grid, solver or chunk size "
                                     "(or by another build of the module); remove it to start this build afresh")
        else:
            os.makedirs(self.path, exist_ok=True)
            _write_atomically(build_file, manifest)

    def _chunk_path(self, number):
        return os.path.join(self.path, f"chunk-{number:06d}.rows")

    def rows(self, number, chunk_nodes):
        """The rows of a finished chunk, or None when it is not done (or its
        file does not hold these nodes in order)."""
        try:
            with open(self._chunk_path(number), encoding="utf-8") as f:
                rows = f.read().split("\n")[:-1]
        except FileNotFoundError:
            return None
        keys = [f"{n.ridges} {n.i} {n.j} {n.k} " for n in chunk_nodes]
        if len(rows) != len(keys) or not all(row.startswith(key) for row, key in zip(rows, keys)):
            return None
        return rows

    def write(self, number, rows):
        _write_atomically(self._chunk_path(number), "".join(row + "\n" for row in rows))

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

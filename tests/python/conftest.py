"""Shared fixtures: the guides the tests use, the built programs, and the
status words, taken from the module's tables (by code) so that the tests
follow the words the binding gives."""

import os
import pathlib
import shutil
import subprocess
import sys

# No __pycache__ in the source tree (tests, the example), however pytest is started.
sys.dont_write_bytecode = True

import matplotlib  # noqa: E402

matplotlib.use("Agg")

import matplotlib.pyplot as plt  # noqa: E402
import pytest  # noqa: E402

import ridgecal  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]

BELOW_CUTOFF, SINGLE_MODE, MULTIMODE, PROPAGATING, BAND_UNKNOWN = ridgecal.BAND_NAMES
CUTOFF_FOUND, CLOSED_FORM, CUTOFF_SEARCH_FAILED = ridgecal.CUTOFF_STATUS_NAMES[:3]
CP_NOT_REQUESTED, CP_FOUND, CP_BELOW_CUTOFF, CP_NO_POINT, CP_UNDEFINED, CP_SEARCH_FAILED = ridgecal.CP_STATUS_NAMES
FOUND, ABOVE_REACH, BELOW_REACH = ridgecal.SYNTHESIS_STATUS_NAMES
COMPUTED, SENSITIVITY_BELOW_CUTOFF, NEAR_CUTOFF, SENSITIVITY_UNKNOWN = ridgecal.SENSITIVITY_STATUS_NAMES


@pytest.fixture
def wrd750():
    """The standard WRD-750 double-ridge guide, m."""
    return ridgecal.Guide.standard("WRD-750")


@pytest.fixture
def single_ridge():
    """A single-ridge guide (0.9 × 0.4 in, gap 0.15, ridge 0.3 in)."""
    return ridgecal.Guide.from_inches(0.9, 0.4, 0.15, 0.3, ridges="single")


@pytest.fixture(autouse=True)
def close_figures():
    yield
    plt.close("all")


@pytest.fixture(scope="session")
def ridgecal_exe():
    """The C++ command-line program: $RIDGECAL_EXE (CTest sets it), else skip."""
    exe = os.environ.get("RIDGECAL_EXE") or shutil.which("ridgecal")
    if not exe or not os.path.exists(exe):
        pytest.skip("the ridgecal program is not built (CTest passes its path in RIDGECAL_EXE)")
    return exe


def python_env():
    """The environment of a child interpreter: this package on its path, no display."""
    env = dict(os.environ, MPLBACKEND="Agg")
    env["PYTHONPATH"] = os.pathsep.join(p for p in [str(pathlib.Path(ridgecal.__file__).parents[1]),
                                                    env.get("PYTHONPATH", "")] if p)
    return env


def run_python(*args, cwd=None):
    """Runs `python -m ridgecal` or a script with this interpreter and the package on the path."""
    return subprocess.run([sys.executable, *args], capture_output=True, text=True, env=python_env(), cwd=cwd,
                          timeout=120)


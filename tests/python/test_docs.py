"""What help(ridgecal) shows holds: the module's example runs as written, and
every public function says what it takes and gives."""

import doctest
import inspect

import numpy as np

import ridgecal
import ridgecal.plot


def test_module_example_runs_as_written(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    with np.printoptions(legacy=False):
        result = doctest.testmod(ridgecal, optionflags=doctest.NORMALIZE_WHITESPACE)
    assert result.attempted > 5 and result.failed == 0


def test_public_functions_document_parameters_and_returns():
    functions = [getattr(ridgecal, n) for n in ridgecal.__all__ if inspect.isfunction(getattr(ridgecal, n, None))]
    functions += [getattr(ridgecal.plot, n) for n in ridgecal.plot.__all__]
    assert len(functions) > 15
    for fn in functions:
        doc = inspect.getdoc(fn) or ""
        assert "Returns\n-------" in doc, fn.__name__
        if inspect.signature(fn).parameters:
            assert "Parameters\n----------" in doc, fn.__name__

"""The module gives the values the C++ command line prints for the same inputs.

Both call the same API. `ridgecal sweep --format csv` computes at each
frequency held as a float in GHz and prints every value as the shortest
decimal that reads back to the model's single-precision float, in its output
unit. So the test feeds the CSV's own frequencies (GHz × 1e9, exactly what
the program passes) to ridgecal.frequency_response, converts each result to
the program's unit, and rounds it to float32 as the program does: the two
must agree to one float32 ulp, the precision the model computes in (the
one-ulp margin covers a unit conversion done in another order)."""

import csv
import io
import re
import subprocess

import numpy as np
import pytest

import ridgecal

# Heading -> attribute of FrequencyResponse.
COLUMNS = {
    "frequency": "frequency",
    "free-space wavelength": "free_space_wavelength",
    "guide wavelength": "guide_wavelength",
    "Z(P,I)": "z_pi",
    "Z(V,I)": "z_vi",
    "Z(P,V)": "z_pv",
    "loss": "loss_db_per_m",
    "peak power": "peak_power_w",
}
# SI value -> value in the printed unit.
UNITS = {
    "GHz": lambda v: v / 1e9, "ohm": lambda v: v, "in": lambda m: m / 0.0254, "mm": lambda m: m / 1e-3,
    "dB/ft": lambda v: v * 0.3048, "dB/m": lambda v: v, "kW": lambda w: w / 1e3,
}
# The program's status column starts with the band's name; where the
# module's name still differs from the program's word, the word.
PROGRAM_WORDS = {"below-cutoff": "below cutoff", "unknown": "TE10 cutoff not known"}

# The program reads each dimension as a float in the user's unit, then
# converts it to metres in double: the second case's guide is built the same way.
CASES = [
    (["--size", "WRD-750", "--from", "7.5", "--to", "18", "--step", "0.5"], ridgecal.Guide.standard("WRD-750"),
     ridgecal.default_wall()),
    (["--width", "22.86", "--height", "10.16", "--gap", "3.5", "--ridge-width", "7", "--unit", "mm",
      "--ridges", "single", "--material", "copper", "--finish", "polished", "--from", "4", "--to", "20",
      "--points", "33"],
     ridgecal.Guide(*(float(np.float32(v)) * 1e-3 for v in (22.86, 10.16, 3.5, 7.0)), "single"),
     ridgecal.Wall.of("copper", "polished")),
]


def run_sweep(exe, args):
    done = subprocess.run([exe, "sweep", *args, "--format", "csv"], capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    return list(csv.reader(io.StringIO(done.stdout)))


@pytest.mark.parametrize("args, guide, wall", CASES, ids=["WRD-750 inches", "single ridge mm copper"])
def test_sweep_matches(ridgecal_exe, args, guide, wall):
    header, *rows = run_sweep(ridgecal_exe, args)
    assert rows, "no rows"
    columns = {}
    for i, heading in enumerate(header):
        m = re.fullmatch(r"(.+) \((.+)\)", heading)
        if m and m.group(1) in COLUMNS:
            assert m.group(2) in UNITS, f"unit of {heading!r}"
            columns[COLUMNS[m.group(1)]] = (i, UNITS[m.group(2)])
    assert {"frequency", "z_pi", "z_vi", "z_pv", "loss_db_per_m"} <= set(columns), header

    printed = lambda i: np.array([float(r[i]) if r[i] else np.nan for r in rows])  # noqa: E731
    f = printed(columns["frequency"][0]) * 1e9
    r = ridgecal.frequency_response(guide, f, wall=wall)
    for name, (i, to_unit) in columns.items():
        theirs = printed(i).astype(np.float32)
        ours = np.float32(to_unit(np.asarray(getattr(r, name), dtype=float)))
        np.testing.assert_array_equal(np.isnan(ours), np.isnan(theirs), err_msg=name)
        ok = ~np.isnan(ours)
        ulp = np.spacing(np.abs(theirs[ok]))
        assert np.all(np.abs(ours[ok] - theirs[ok]) <= ulp), name
    status = header.index("status")
    assert all(row[status].startswith(PROGRAM_WORDS.get(band, band)) for row, band in zip(rows, r.band))

#!/usr/bin/python3
"""The command line's CSV and JSON read back by Python's own csv and json
modules, through the real executable: one header row with a unit in every
heading that has one, CRLF line ends, the same rows and values in both
formats (an empty CSV cell exactly where JSON has null), numbers written with
the fewest digits that give back their float, and every row saying where it
stands. A few identities of the model catch a column or a unit mixed up.

    readback.py --exe build/release/ridgecal
"""
import argparse
import csv
import io
import json
import math
import re
import struct
import subprocess
import sys

# Speed of light in the output units: inch·GHz and mm·GHz.
C_IN_GHZ = {"in": 11.802852677, "mm": 299.792458}

CASES = [
    ("cutoff", "cutoff --size WRD-750 --ridges single"),
    ("sweep", "sweep --size WRD-750 --from 5 --to 20 --step 0.25 --cp ridged --material copper"),
    ("sweep-mm", "sweep --size WRD-750 --unit mm --from 5 --to 20 --points 61 --finish milling"),
    ("sweep-single", "sweep --size WRD-750 --ridges single --from 5 --to 20 --step 0.5 --cp flat"),
    ("synth", "synth --size WRD-750 --frequency 10 --kind pv --impedance-from 10 --impedance-to 910 "
              "--impedance-step 30"),
    ("sensitivity", "sensitivity --size WRD-750 --from 6 --to 20 --step 0.5"),
    ("sensitivity-widths", "sensitivity --size WRD-750 --versus ridge-width --frequency 6.3 "
                           "--ridge-width-from 0.05 --ridge-width-to 0.6 --ridge-width-step 0.05"),
    ("map", "map --size WRD-750 --gap-from 0.02 --gap-to 0.321 --gap-points 12 --ridge-width-from 0.05 "
            "--ridge-width-to 0.35 --ridge-width-points 7 --frequency 8"),
    ("map-infinite", "map --size WRD-750 --unit mm --gap-from 0.5 --gap-to 8.1534 --gap-points 5 "
                     "--ridge-width-from 1 --ridge-width-to 9 --ridge-width-step 2"),
    ("sizes", "sizes"),
    ("check", "check --size WRD-750 --ridges single --gap 0.05 --modes 3"),
]

# Where a row at a frequency may stand.
BANDS = {"below cutoff", "single-mode", "multimode (above TE20)"}

failures = []


def fail(case, message):
    failures.append(f"{case}: {message}")


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def shortest_float_text(value):
    """The fewest significant digits that give back this float."""
    for digits in range(1, 10):
        text = "%.*g" % (digits, value)
        if f32(float(text)) == value:
            return digits
    return 9


def significant_digits(text):
    mantissa = re.split("[eE]", text)[0].lstrip("-").replace(".", "").lstrip("0")
    return max(len(mantissa.rstrip("0")), 1)


def run(exe, args):
    done = subprocess.run([exe] + args, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr.decode()


def check_number(case, where, text):
    value = float(text)
    if not math.isfinite(value):
        fail(case, f"{where}: {text} is not finite")
        return None
    single = f32(value)
    if significant_digits(text) != shortest_float_text(single):
        fail(case, f"{where}: {text} is not the shortest text of its float")
    return single


def compare(case, raw_csv, document):
    if not raw_csv.endswith(b"\r\n") or raw_csv.count(b"\n") != raw_csv.count(b"\r\n"):
        fail(case, "CSV lines must end with CRLF")
    table = list(csv.reader(io.StringIO(raw_csv.decode(), newline="")))
    header, rows = table[0], table[1:]
    # The check's warnings are rows in CSV, an array in JSON.
    warnings = document.get("warnings", [])
    if warnings:
        tail = rows[len(rows) - len(warnings):]
        if [row[0] for row in tail] != ["warning"] * len(warnings) or [row[-1] for row in tail] != warnings:
            fail(case, "the CSV does not end with the JSON's warnings as rows")
        rows = rows[: len(rows) - len(warnings)]
    units = document["units"]
    keys = list(document["rows"][0].keys()) if document["rows"] else []
    if len(keys) != len(header):
        fail(case, f"{len(header)} CSV columns, {len(keys)} JSON members")
        return
    for key, heading in zip(keys, header):
        unit = units.get(key)
        if unit is not None and not heading.endswith(f" ({unit})"):
            fail(case, f"heading {heading!r} does not end with the unit {unit!r} of {key}")
        if unit is None and heading.endswith(")") and " (" in heading and key not in ("z_pi", "z_vi", "z_pv"):
            fail(case, f"heading {heading!r} has a unit that JSON does not list for {key}")
    if len(rows) != len(document["rows"]):
        fail(case, f"{len(rows)} CSV rows, {len(document['rows'])} JSON rows")
    for n, (row, member) in enumerate(zip(rows, document["rows"])):
        for key, cell in zip(keys, row):
            value = member[key]
            where = f"row {n} {key}"
            if cell == "":
                if value is not None:
                    fail(case, f"{where}: empty CSV cell but JSON {value!r}")
            elif value is None:
                fail(case, f"{where}: JSON null but CSV {cell!r}")
            elif isinstance(value, str):
                if value != cell:
                    fail(case, f"{where}: CSV {cell!r}, JSON {value!r}")
            else:
                single = check_number(case, where, cell)
                if single is not None and f32(value) != single:
                    fail(case, f"{where}: CSV {cell} and JSON {value} are different floats")


def check_rows(case, document, version):
    if document.get("command") != case.split("-")[0] or document.get("version") != version:
        fail(case, f"command/version {document.get('command')!r} {document.get('version')!r}")
    for member in ("inputs", "units", "rows"):
        if member not in document:
            fail(case, f"no {member!r} in the JSON document")
    rows = document["rows"]
    if not rows:
        fail(case, "no rows")
    length = document["inputs"].get("guide", {}).get("unit", "in")
    for n, row in enumerate(rows):
        status = row.get("status")
        if "frequency" in row and case != "check" and not case.startswith("synth"):
            if status not in BANDS and not status.startswith("near cutoff"):
                fail(case, f"row {n}: status {status!r} does not say where the row stands")
        # Nothing that needs the guide to propagate has a value below cutoff.
        if status == "below cutoff":
            for key in ("guide_wavelength", "z_pi", "z_vi", "z_pv", "loss", "impedance", "to_width", "cp_position"):
                if row.get(key) is not None:
                    fail(case, f"row {n}: {key} = {row[key]} below cutoff")
        if status in ("single-mode", "multimode (above TE20)") and row.get("z_pi") is not None:
            # Z(P,I)·Z(P,V) = Z(V,I)²: the three impedances in their columns.
            if not math.isclose(row["z_pi"] * row["z_pv"], row["z_vi"] ** 2, rel_tol=1e-5):
                fail(case, f"row {n}: Z(P,I)·Z(P,V) is not Z(V,I)²")
        if "free_space_wavelength" in row:
            if not math.isclose(row["free_space_wavelength"] * row["frequency"], C_IN_GHZ[length], rel_tol=1e-6):
                fail(case, f"row {n}: the free-space wavelength is not c/f in {length}")
    if case.startswith("sweep"):
        bands = [row["status"] for row in rows]
        for band in BANDS:
            if band not in bands:
                fail(case, f"the sweep should reach the rows {band!r}")
        fc = [r["frequency"] for r in rows if r["status"] == "single-mode"]
        if fc != sorted(fc):
            fail(case, "rows out of order")
    if case.startswith("synth"):
        statuses = {row["status"] for row in rows}
        if not any(s.startswith("out of reach") for s in statuses) or "single-mode" not in statuses:
            fail(case, f"the synthesis should find gaps and reach targets out of reach: {statuses}")
        for n, row in enumerate(rows):
            if row["gap"] is not None and not math.isclose(row["impedance"], row["target"], rel_tol=0.01):
                fail(case, f"row {n}: the gap gives {row['impedance']} ohm for a target of {row['target']}")
            if row["gap"] is None and row["impedance"] is not None:
                fail(case, f"row {n}: an impedance without a gap")


def check_check(document, stderr):
    warnings = document.get("warnings")
    if not isinstance(warnings, list) or not warnings or not all(isinstance(w, str) for w in warnings):
        fail("check", f"warnings must be a non-empty array of strings: {warnings!r}")
        return
    printed = [line[len("warning: "):] for line in stderr.splitlines() if line.startswith("warning: ")]
    if printed != warnings:
        fail("check", "the warnings on standard error differ from the JSON's")
    quantities = [row["quantity"] for row in document["rows"]]
    for expected in ("TE10 cutoff", "Z(P,V)", "Z(V,I) ridge wall", "Z(P,I) flat wall", "second-mode cutoff",
                     "mode 1"):
        if expected not in quantities:
            fail("check", f"no row {expected!r}")
    if "warning" in quantities:
        fail("check", "JSON gives the warnings in their array, not as rows")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    exe = parser.parse_args().exe
    status, out, _ = run(exe, ["--version"])
    version = out.decode().strip().split(" ")[-1]
    for case, line in CASES:
        args = line.split()
        status_csv, raw_csv, err_csv = run(exe, args + ["--format", "csv"])
        status_json, raw_json, err_json = run(exe, args + ["--format", "json"])
        if status_csv != 0 or status_json != 0:
            fail(case, f"exit {status_csv}/{status_json}: {err_csv}{err_json}")
            continue
        document = json.loads(raw_json.decode())
        compare(case, raw_csv, document)
        check_rows(case, document, version)
        if case == "check":
            check_check(document, err_json)
        elif err_csv or err_json:
            fail(case, f"unexpected standard error: {err_csv}{err_json}")
    print(f"{len(CASES)} cases read back, {len(failures)} failures")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

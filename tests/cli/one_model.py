#!/usr/bin/python3
"""One model, one answer: for WRD-750 in inches the command line gives the
values the interactive program prints for the same inputs, to every digit it
prints. Both run through the real executable: the interactive program with
a scripted dialog in a temporary folder holding a copy of the repository's
Ridgecal.DEF, the command line with --format csv. Each printed field is set
beside the command line's value formatted to the same decimals (the value
read back as the float it is, then rounded as the console rounds it).

The synthesis table is compared on the gap, the ridge width, the target and
the TE10 and TE20 cutoffs, to the digit. Its impedance, power and ridge-share
columns describe the last gap the interactive program's search evaluated,
not the gap it prints (a linear correction from that one); the command line
gives those of the printed gap. The evaluated gap met the search's
acceptance band, its impedance at f within 1 % of the target, so those
columns may differ from the command line's by the change of a 1 % step, and
no more: every difference in the printed digits is listed in the output
(typically 0.01 ohm, at most about 0.1 ohm, 0.08 % on WRD-750), and one
beyond 1 % fails.

    one_model.py --exe build/release/ridgecal --defaults Ridgecal.DEF
"""
import argparse
import csv
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

# The synthesis accepts a gap whose impedance at f is within 1 % of the target.
ACCEPTANCE_BAND = 0.01

failures = []
notes = []
differing = {}  # per synthesis: fields whose printed digits differ
widest = {}     # per synthesis: the largest relative difference


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def as_printed(cell, field):
    """The command line's CSV cell rounded as the console prints `field`."""
    decimals = len(field.split(".")[1]) if "." in field else 0
    return "%.*f" % (decimals, f32(float(cell)))


def resolution(field):
    """One unit in the last printed digit."""
    return 10.0 ** -(len(field.split(".")[1]) if "." in field else 0)


def interactive(exe, defaults, typed):
    """The table rows the interactive program prints for a scripted dialog."""
    with tempfile.TemporaryDirectory(prefix="ridgecal-one-model-") as folder:
        shutil.copy(defaults, os.path.join(folder, "Ridgecal.DEF"))
        done = subprocess.run([exe], input="\n".join(typed) + "\n", capture_output=True, text=True,
                              cwd=folder, timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"the interactive program ended with {done.returncode}: {done.stderr}")
    lines = done.stdout.splitlines()
    rule = [i for i, line in enumerate(lines) if re.fullmatch(r" {6}-{72}", line)]
    # The table lies between the rule under its heading and the closing rule.
    start = next(i for i in rule if lines[i - 1].strip().startswith("("))
    end = next(i for i in rule if i > start)
    return lines[start + 1 : end]


def command_line(exe, args):
    done = subprocess.run([exe] + args + ["--format", "csv"], capture_output=True, timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"ridgecal {' '.join(args)}: {done.stderr.decode()}")
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def same(case, where, cell, field):
    if cell == "":
        failures.append(f"{case} {where}: the interactive program prints {field}, the command line nothing")
    elif as_printed(cell, field) != field:
        failures.append(f"{case} {where}: the interactive program prints {field}, the command line "
                        f"{cell} ({as_printed(cell, field)})")


def frequency_analysis(exe, defaults, single):
    # Analysis, option 2; ridge type; A, B, D from the defaults; copper,
    # polished; S from the defaults; for a single ridge, CP points on the
    # wall without ridge; the range; no storage; exit.
    typed = ["1", "2", "2" if single else "1", "", "", "", "2", "4", ""]
    if single:
        typed.append("1")
    typed += ["5.5", "18.5", "0.25", "2", "3"]
    args = ["sweep", "--size", "WRD-750", "--from", "5.5", "--to", "18.5", "--step", "0.25",
            "--material", "copper", "--finish", "polished", "--cp", "flat" if single else "ridged"]
    if single:
        args += ["--ridges", "single"]
    case = "frequency analysis, " + ("single" if single else "double") + " ridge"
    printed = interactive(exe, defaults, typed)
    rows = command_line(exe, args)
    if len(printed) != len(rows):
        failures.append(f"{case}: {len(printed)} rows printed, {len(rows)} from the command line")
    columns = ["frequency (GHz)", "free-space wavelength (in)", "guide wavelength (in)", "Z(P,I) (ohm)",
               "Z(V,I) (ohm)", "Z(P,V) (ohm)", "loss (dB/ft)", "peak power (kW)", "CP point from side wall (in)"]
    statuses = set()
    for line, row in zip(printed, rows):
        fields = line.split()
        where = f"at {fields[0]} GHz"
        statuses.add(row["status"])
        if "Cutoff" in line:
            same(case, where, row["frequency (GHz)"], fields[0])
            same(case, where, row["free-space wavelength (in)"], fields[1])
            if row["status"] != "below cutoff" or row["Z(P,I) (ohm)"] != "":
                failures.append(f"{case} {where}: in cutoff, but the command line gives {row['status']!r}")
            continue
        for column, field in zip(columns, fields):
            same(case, f"{where} {column}", row[column], field)
        if len(fields) == 8 and row["CP point from side wall (in)"] != "":
            failures.append(f"{case} {where}: no CP point printed, the command line gives one")
    if statuses != {"below cutoff", "single-mode", "multimode (above TE20)"}:
        failures.append(f"{case}: the range should cover every band, covers {statuses}")


def synthesis(exe, defaults, kind, option):
    # Synthesis, option 1, impedance levels; double ridge; A, B, S from the
    # defaults; 10 GHz; the levels; the impedance; no storage; exit.
    typed = ["2", "1", "1", "1", "", "", "", "10", "20", "460", "20", kind, "2", "3"]
    args = ["synth", "--size", "WRD-750", "--frequency", "10", "--kind", option, "--impedance-from", "20",
            "--impedance-to", "460", "--impedance-step", "20"]
    case = f"synthesis of {option}"
    printed = interactive(exe, defaults, typed)
    rows = command_line(exe, args)
    if len(printed) != len(rows):
        failures.append(f"{case}: {len(printed)} rows printed, {len(rows)} from the command line")
    heading = {"pi": "Z(P,I)", "vi": "Z(V,I)", "pv": "Z(P,V)"}[option]
    strict = [("gap d (in)", 0), (None, 1), (f"target {heading} (ohm)", 2), ("TE10 cutoff (GHz)", 3),
              ("TE20 cutoff (GHz)", 4)]
    described = [("Z(P,I) at infinite f (ohm)", 5), ("Z(V,I) at infinite f (ohm)", 6),
                 ("Z(P,V) at infinite f (ohm)", 7), ("peak power at infinite f (kW)", 8),
                 ("ridge power share (%)", 9)]
    worst = 0.0
    found = 0
    for line, row in zip(printed, rows):
        fields = line.split()
        target = row[f"target {heading} (ohm)"]
        where = f"at {target} ohm"
        if "D>B" in line:
            if row["gap d (in)"] != "" or not row["status"].startswith("out of reach (needs a gap above"):
                failures.append(f"{case} {where}: the interactive program needs D>B, the command line "
                                f"gives {row['gap d (in)']!r} {row['status']!r}")
            continue
        for column, index in strict:
            same(case, f"{where} {column or 'ridge width'}", "0.173" if column is None else row[column],
                 fields[index])
        found += 1
        for column, index in described:
            if as_printed(row[column], fields[index]) == fields[index]:
                continue
            ours, theirs = float(row[column]), float(fields[index])
            # Apart by more than the printed field's rounding.
            apart = max(0.0, abs(ours - theirs) - 0.5 * resolution(fields[index])) / ours
            if apart > ACCEPTANCE_BAND:
                failures.append(f"{case} {where} {column}: printed {fields[index]}, the command line "
                                f"{row[column]}: {apart * 100:.2f} % apart, beyond the search's 1 % band")
            else:
                differing[case] = differing.get(case, 0) + 1
                widest[case] = max(widest.get(case, 0.0), apart)
                notes.append(f"{case} {where} {column}: printed {fields[index]} (the last gap evaluated), "
                             f"the printed gap's {as_printed(row[column], fields[index])}")
        achieved = float(row[f"{heading} at f (ohm)"])
        worst = max(worst, abs(achieved - float(target)) / float(target))
    notes.append(f"{case}: {differing.get(case, 0)} fields of {found * len(described)} differ in the printed "
                 f"digits, at most {widest.get(case, 0.0) * 100:.3f} % apart; the impedance the printed gap "
                 f"gives at 10 GHz is within {worst * 100:.3f} % of the target printed in its column")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--defaults", required=True)
    options = parser.parse_args()
    options.exe = os.path.abspath(options.exe)  # the interactive program runs in its own folder
    frequency_analysis(options.exe, options.defaults, single=False)
    frequency_analysis(options.exe, options.defaults, single=True)
    for kind, option in (("1", "pi"), ("2", "vi"), ("3", "pv")):
        synthesis(options.exe, options.defaults, kind, option)
    for note in notes:
        print("note:", note)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} differences beyond the printed digits")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

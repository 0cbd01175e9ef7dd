#!/usr/bin/env python3
"""S-parameters of a 100 mm WRD-750 ridge-guide section, 2 to 20 GHz, as a
Touchstone file.

The section is a scikit-rf line of the ridgecal medium (gamma and Z(P,V)
from the model, aluminum walls) between two 50-ohm ports, as a coax joined
across the gap at each end would see it: the file holds one reference
impedance, so the ports are fixed and the line's own Z0, which falls with
frequency, shows as reflections.

Run from the repository after building (see README), with Debian's python3
and python3-scikit-rf:

    PYTHONPATH=build/release/python /usr/bin/python3 examples/ridge_line_s2p.py /tmp/wrd750.s2p

writes /tmp/wrd750.s2p and prints the insertion loss at a few frequencies.
"""

import argparse
import pathlib
import sys

import numpy as np
import skrf

import ridgecal
from ridgecal.skrf import RidgeWaveguide

SIZE = "WRD-750"
LENGTH = 0.100  # m
START_GHZ, STOP_GHZ, POINTS = 2.0, 20.0, 181
REFERENCE = 50.0  # ohm, the ports


def section():
    """The 100 mm section between 50-ohm ports, a 2-port skrf.Network."""
    medium = RidgeWaveguide(skrf.Frequency(START_GHZ, STOP_GHZ, POINTS, "ghz"), ridgecal.Guide.standard(SIZE))
    return medium.section(LENGTH, REFERENCE, name=f"{SIZE} {LENGTH * 1e3:g} mm")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", type=pathlib.Path, help="the .s2p file to write")
    args = parser.parse_args(argv)
    if args.output.suffix.lower() != ".s2p":
        parser.error(f"output {str(args.output)!r}: must end in .s2p")
    network = section()
    # scikit-rf adds the extension itself.
    network.write_touchstone(str(args.output.with_suffix("")), skrf_comment=False)
    print(f"{args.output}: {SIZE}, {LENGTH * 1e3:g} mm, {START_GHZ:g}-{STOP_GHZ:g} GHz, {POINTS} points, "
          f"ports {REFERENCE:g} ohm")
    for ghz in (8.0, 12.0, 18.0):
        i = int(np.argmin(np.abs(network.f - ghz * 1e9)))
        print(f"  {network.f[i] / 1e9:5.1f} GHz  |S21| {network.s_db[i, 1, 0]:7.3f} dB  "
              f"|S11| {network.s_db[i, 0, 0]:7.3f} dB")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Times the Python module's vectorised calls against a Python loop of
scalar calls: a 1,000,000-point frequency sweep of WRD-750 (loop timed on a
slice and scaled, since a million scalar calls take a while), a 10,000-target
synthesis and a 100 × 100 design grid.

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python_bench.py [--points N]

Best of --repeat runs; the compiled loops use every core (os.cpu_count()).
"""

import argparse
import os
import time

import numpy as np

import ridgecal


def timed(repeat, call):
    """(wall, cpu) seconds of the fastest of `repeat` calls; cpu counts every thread."""
    runs = []
    for _ in range(repeat):
        wall, cpu = time.perf_counter(), time.process_time()
        call()
        runs.append((time.perf_counter() - wall, time.process_time() - cpu))
    return min(runs)


def best(repeat, call):
    """Shortest wall time of `repeat` calls, s."""
    return timed(repeat, call)[0]


def row(what, n, vectorised, loop_per_call):
    wall, cpu = vectorised
    loop = loop_per_call * n
    print(f"{what:<30} {n:>9,} {wall * 1e3:>10.1f} {cpu * 1e3:>9.1f} {wall / n * 1e9:>8.1f} "
          f"{loop:>9.2f} {loop / wall:>8.0f}x")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--points", type=int, default=1_000_000, help="sweep frequencies (default 1,000,000)")
    parser.add_argument("--loop-points", type=int, default=20_000, help="scalar calls timed for the loop")
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()

    guide = ridgecal.Guide.standard("WRD-750")
    wall = ridgecal.Wall.of("copper", "polished")
    f = np.linspace(7.5e9, 18e9, args.points)
    sample = f[:: max(1, args.points // args.loop_points)]

    def loop(values, call):
        return best(1, lambda: [call(v) for v in values]) / len(values)

    print(f"ridgecal {ridgecal.__version__}, numpy {np.__version__}, {os.cpu_count()} cores")
    print(f"load average {os.getloadavg()[0]:.1f}; wall and cpu of the vectorised call, best of {args.repeat}")
    print(f"{'':<30} {'elements':>9} {'wall (ms)':>10} {'cpu (ms)':>9} {'ns/elem':>8} {'loop (s)':>9} "
          f"{'speed-up':>9}")

    sweep = timed(args.repeat, lambda: ridgecal.frequency_response(guide, f, wall=wall))
    per_call = loop(sample, lambda v: ridgecal.frequency_response(guide, v, wall=wall))
    row("frequency_response", f.size, sweep, per_call)
    with_names = timed(args.repeat, lambda: ridgecal.frequency_response(guide, f, wall=wall).band)
    row("  ... and its band names", f.size, with_names, per_call)
    gamma = timed(args.repeat, lambda: ridgecal.line_parameters(guide, f, wall=wall))
    row("line_parameters (gamma, z0)", f.size, gamma, per_call)

    targets = np.linspace(10, 300, 10_000)
    synth = timed(args.repeat, lambda: ridgecal.synthesize_gap(guide, targets, 10e9))
    per_call = loop(targets[::50], lambda z: ridgecal.synthesize_gap(guide, z, 10e9))
    row("synthesize_gap", targets.size, synth, per_call)

    gaps = np.linspace(0.3e-3, 7e-3, 100)[:, None]
    widths = np.linspace(1.5e-3, 14e-3, 100)[None, :]
    grid = timed(args.repeat, lambda: ridgecal.design_grid(guide, gaps, widths, frequency=10e9))
    per_call = loop(list(zip(gaps[::10, 0], widths[0, ::10])),
                    lambda gs: ridgecal.design_grid(guide, gs[0], gs[1], frequency=10e9))
    row("design_grid 100 x 100", gaps.size * widths.size, grid, per_call)
    print(f"loop: a Python loop of scalar calls, timed on {sample.size:,} sweep points, 200 targets and "
          "10 grid points, scaled to the element count")


if __name__ == "__main__":
    main()

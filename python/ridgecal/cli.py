"""``python3 -m ridgecal``: the figures of ridgecal.plot from the command line.

    python3 -m ridgecal sweep --size WRD-750 --from 6 --to 20 --step 0.05 --plot sweep.png
    python3 -m ridgecal synth --size WRD-750 --frequency 10 --zmin 20 --zmax 300 --plot synth.png
    python3 -m ridgecal chart --size WRD-750 --frequency 10 --kind pv --plot chart.png
    python3 -m ridgecal field --size WRD-750 --mode 0 --quantity e --plot field.svg

Exit status: 0 done, 2 an input refused, 1 another failure.
"""

import argparse
import sys

import numpy as np

from ._cli_options import (GHZ, LENGTH_UNITS, add_guide_options, add_output_options, add_wall_options,
                           guide_from, wall_from)
from ._errors import InvalidInput

_KINDS = ["pi", "vi", "pv"]

# The option that gave each field the binding may refuse.
_OPTIONS = {"width": "--width", "height": "--height", "ridge_gap": "--gap", "ridge_width": "--ridge-width",
            "frequency": "--frequency, --from, --to", "impedance": "--zmin, --zmax, --zstep",
            "size": "--size", "material": "--material", "finish": "--finish", "path": "--plot",
            "mode": "--mode", "nx": "--nx", "ny": "--ny"}


def _sweep(args, parser, plot):
    guide = guide_from(args, parser)
    f = None
    if args.start is not None or args.stop is not None:
        if args.start is None or args.stop is None:
            parser.error("--from and --to go together")
        if args.step is not None:
            # Includes --to when the steps land on it (within rounding).
            count = int(np.floor((args.stop - args.start) / args.step + 1e-9)) + 1
            f = (args.start + args.step * np.arange(max(count, 1))) * GHZ
        else:
            f = np.linspace(args.start, args.stop, args.points) * GHZ
    return plot.frequency_sweep(guide, f, wall=wall_from(args), title=args.title, path=args.plot)


def _synth(args, parser, plot):
    guide = guide_from(args, parser)
    if args.zstep is not None:
        count = int(np.floor((args.zmax - args.zmin) / args.zstep + 1e-9)) + 1
        z = args.zmin + args.zstep * np.arange(max(count, 1))
    else:
        z = np.linspace(args.zmin, args.zmax, args.points)
    kinds = args.kind or _KINDS
    return plot.synthesis_curve(guide, z, args.frequency * GHZ, definitions=kinds, unit=_axis_unit(args),
                                title=args.title, path=args.plot)


def _chart(args, parser, plot):
    guide = guide_from(args, parser)
    k = LENGTH_UNITS[args.unit]
    gaps = widths = None
    if args.gap_range:
        gaps = np.linspace(args.gap_range[0], args.gap_range[1], args.points) * k
    if args.ridge_width_range:
        widths = np.linspace(args.ridge_width_range[0], args.ridge_width_range[1], args.points) * k
    if gaps is None or widths is None:
        from .plot.chart import chart_grid

        default_gaps, default_widths = chart_grid(guide, points=args.points)
        gaps = default_gaps if gaps is None else gaps
        widths = default_widths if widths is None else widths
    f = None if args.frequency is None else args.frequency * GHZ
    return plot.design_chart(guide, gaps, widths, frequency=f, definition=args.kind, z_levels=args.levels,
                             unit=_axis_unit(args), title=args.title, path=args.plot)


def _field(args, parser, plot):
    guide = guide_from(args, parser)
    return plot.mode_field(guide, mode=args.mode, quantity=args.quantity, nx=args.nx, ny=args.ny,
                           unit=_axis_unit(args), title=args.title, path=args.plot)


def _axis_unit(args):
    return "mm" if args.unit == "mm" else "in"


def parser():
    p = argparse.ArgumentParser(prog="python3 -m ridgecal",
                                description="Figures of double- and single-ridge waveguides.",
                                epilog="Dimensions in inches unless --unit mm; frequencies in GHz; "
                                       "impedances in ohms.")
    sub = p.add_subparsers(dest="command", required=True, metavar="{sweep,synth,chart,field}")

    s = sub.add_parser("sweep", help="impedances and loss against frequency, cutoffs marked")
    add_guide_options(s)
    add_wall_options(s)
    r = s.add_argument_group("frequencies (GHz; default 0.9 × TE10 cutoff to 1.1 × TE20 cutoff)")
    r.add_argument("--from", dest="start", type=float, metavar="GHZ", help="first frequency")
    r.add_argument("--to", dest="stop", type=float, metavar="GHZ", help="last frequency")
    r.add_argument("--step", type=float, metavar="GHZ", help="frequency step")
    r.add_argument("--points", type=int, default=400, help="number of frequencies without --step (default 400)")
    add_output_options(s)
    s.set_defaults(run=_sweep, parser=s)

    s = sub.add_parser("synth", help="ridge gap against desired impedance")
    add_guide_options(s)
    s.add_argument("--frequency", type=float, required=True, metavar="GHZ", help="frequency of the impedance")
    s.add_argument("--kind", action="append", choices=_KINDS,
                   help="impedance definition, repeatable (default all three)")
    s.add_argument("--zmin", type=float, default=10.0, metavar="OHM", help="lowest desired impedance (default 10)")
    s.add_argument("--zmax", type=float, default=300.0, metavar="OHM", help="highest (default 300)")
    s.add_argument("--zstep", type=float, metavar="OHM", help="impedance step (default: --points values)")
    s.add_argument("--points", type=int, default=59, help="number of impedances without --zstep (default 59)")
    add_output_options(s)
    s.set_defaults(run=_synth, parser=s)

    s = sub.add_parser("chart", help="impedance and fc20/fc10 contours over ridge gap × ridge width")
    add_guide_options(s)
    s.add_argument("--frequency", type=float, metavar="GHZ", help="frequency of the impedance (default infinite)")
    s.add_argument("--kind", choices=_KINDS, default="pv", help="impedance definition (default pv)")
    s.add_argument("--gap-range", type=float, nargs=2, metavar=("MIN", "MAX"), help="ridge gaps, --unit")
    s.add_argument("--ridge-width-range", type=float, nargs=2, metavar=("MIN", "MAX"), help="ridge widths, --unit")
    s.add_argument("--points", type=int, default=41, help="points along each axis (default 41)")
    s.add_argument("--levels", type=float, nargs="+", metavar="OHM", help="impedance contour levels")
    add_output_options(s)
    s.set_defaults(run=_chart, parser=s)

    s = sub.add_parser("field", help="a mode's field over the cross-section (full-wave solver)")
    add_guide_options(s)
    s.add_argument("--mode", type=int, default=0, help="mode index by cutoff, 0 = TE10 (default 0)")
    s.add_argument("--quantity", choices=["e", "hz"], default="e", help="|E| or Hz (default e)")
    s.add_argument("--nx", type=int, default=161, help="grid points across the width (default 161)")
    s.add_argument("--ny", type=int, default=81, help="grid points up the height (default 81)")
    add_output_options(s)
    s.set_defaults(run=_field, parser=s)
    return p


def main(argv=None):
    """Runs one subcommand; returns the exit status."""
    p = parser()
    args = p.parse_args(argv)
    from . import plot  # matplotlib, once the arguments are good

    if args.plot is None and plot._common.plt.get_backend().lower() == "agg":
        args.parser.error("no display to show the figure on: give --plot FILE")
    try:
        args.run(args, args.parser, plot)
    except InvalidInput as e:
        hint = f" ({_OPTIONS[e.field]})" if e.field in _OPTIONS else ""
        print(f"ridgecal: {e}{hint}", file=sys.stderr)
        return 2
    except RuntimeError as e:
        print(f"ridgecal: {e}", file=sys.stderr)
        return 1
    if args.plot is None:
        plot._common.plt.show()
    return 0

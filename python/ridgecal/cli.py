"""``python3 -m ridgecal``: the figures of ridgecal.plot from the command line.

    python3 -m ridgecal sweep --size WRD-750 --from 6 --to 20 --step 0.05 --frequency 10 --plot sweep.pdf
    python3 -m ridgecal synth --size WRD-750 --frequency 10 --impedance-from 20 --impedance-to 300 --plot synth.png
    python3 -m ridgecal chart --size WRD-750 --frequency 10 --kind pv --plot chart.png
    python3 -m ridgecal chart --width 0.691 --height 0.321 --gap-from 0.02 --gap-to 0.3 \
                              --ridge-width-from 0.05 --ridge-width-to 0.5 --frequency 10 --plot chart.svg
    python3 -m ridgecal field --size WRD-750 --mode 1 --quantity e --plot field.pdf
    python3 -m ridgecal atlas build --counts 3 3 3 --workers 2 --output tiny.atlas

Exit status: 0 done, 2 an input refused, 1 another failure.
"""

import argparse
import sys

import numpy as np

from .atlas.cli import add_atlas_parser
from .atlas.cli import run as run_atlas
from ._cli_options import (add_guide_options, add_output_options, add_range_options, add_wall_options,
                           guide_from, range_values, wall_from)
from ._arrays import DEFAULT_DEFINITION, DEFINITIONS
from ._errors import InvalidInput
from ._limits import MODES_MAX
from .fullwave import FIRST_MODE_NUMBER
from ._units import HERTZ_PER_GHZ as GHZ
from ._units import LENGTH_UNITS

_KINDS = list(DEFINITIONS)

# The option that gave each field the binding may refuse.
_OPTIONS = {"width": "--width", "height": "--height", "ridge_gap": "--gap", "ridge_width": "--ridge-width",
            "frequency": "--frequency, --from, --to", "impedance": "--impedance-from, --impedance-to",
            "size": "--size", "material": "--material", "finish": "--finish", "path": "--plot",
            "mode": "--mode", "nx": "--nx", "ny": "--ny", "design_frequency": "--frequency", "design": "--gap"}


def _sweep(args, parser, plot):
    guide = guide_from(args, parser)
    f = range_values(args, parser, "")
    design = None if args.frequency is None else args.frequency * GHZ
    return plot.frequency_sweep(guide, None if f is None else f * GHZ, wall=wall_from(args),
                                design_frequency=design, title=args.title, path=args.plot)


def _synth(args, parser, plot):
    guide = guide_from(args, parser)
    z = range_values(args, parser, "impedance-")
    z = np.linspace(10.0, 300.0, args.impedance_default_points) if z is None else z
    return plot.synthesis_curve(guide, z, args.frequency * GHZ, definitions=args.kind or _KINDS,
                                unit=_axis_unit(args), title=args.title, path=args.plot)


def _chart(args, parser, plot):
    from .plot.chart import chart_grid

    guide, has_design = guide_from(args, parser, outer_only=True)
    k = LENGTH_UNITS[args.unit]
    gaps, widths = range_values(args, parser, "gap-"), range_values(args, parser, "ridge-width-")
    default_gaps, default_widths = chart_grid(guide, points=41)
    gaps = default_gaps if gaps is None else gaps * k
    widths = default_widths if widths is None else widths * k
    f = None if args.frequency is None else args.frequency * GHZ
    return plot.design_chart(guide, gaps, widths, frequency=f, definition=args.kind, z_levels=args.levels,
                             design=None if has_design else False, unit=_axis_unit(args), title=args.title,
                             path=args.plot)


def _field(args, parser, plot):
    guide = guide_from(args, parser)
    if not FIRST_MODE_NUMBER <= args.mode <= MODES_MAX:
        parser.error(f"--mode {args.mode}: must be from {FIRST_MODE_NUMBER} to {MODES_MAX}")
    return plot.mode_field(guide, mode=args.mode - FIRST_MODE_NUMBER, quantity=args.quantity, nx=args.nx,
                           ny=args.ny, unit=_axis_unit(args), title=args.title, path=args.plot)


def _axis_unit(args):
    return "mm" if args.unit == "mm" else "in"


def parser():
    p = argparse.ArgumentParser(prog="python3 -m ridgecal",
                                description="Figures of double- and single-ridge waveguides.",
                                epilog="Dimensions in inches unless --unit mm; frequencies in GHz; "
                                       "impedances in ohms.")
    sub = p.add_subparsers(dest="command", required=True, metavar="{sweep,synth,chart,field,atlas}")

    s = sub.add_parser("sweep", help="impedances and loss against frequency, cutoffs marked")
    add_guide_options(s)
    add_wall_options(s)
    add_range_options(s, "", "frequency", "GHz; default 0.9 × TE10 cutoff to 1.1 × TE20 cutoff", 400)
    s.add_argument("--frequency", type=float, metavar="GHZ", help="design frequency to mark")
    add_output_options(s)
    s.set_defaults(run=_sweep, parser=s)

    s = sub.add_parser("synth", help="ridge gap against desired impedance")
    add_guide_options(s)
    s.add_argument("--frequency", type=float, required=True, metavar="GHZ", help="frequency of the impedance")
    s.add_argument("--kind", action="append", choices=_KINDS,
                   help="impedance definition, repeatable (default all three)")
    add_range_options(s, "impedance-", "target impedance", "ohm; default 59 from 10 to 300", 59)
    add_output_options(s)
    s.set_defaults(run=_synth, parser=s)

    s = sub.add_parser("chart", help="impedance and fc20/fc10 contours over ridge gap × ridge width "
                                     "(the guide's own gap and ridge width marked, when given)")
    add_guide_options(s)
    s.add_argument("--frequency", type=float, metavar="GHZ", help="frequency of the impedance (default infinite)")
    s.add_argument("--kind", choices=_KINDS, default=DEFAULT_DEFINITION,
                   help=f"impedance definition (default {DEFAULT_DEFINITION})")
    add_range_options(s, "gap-", "ridge gap", "--unit; default 4 % to 96 % of the height", 41)
    add_range_options(s, "ridge-width-", "ridge width", "--unit; default 8 % to 80 % of the width", 41)
    s.add_argument("--levels", type=float, nargs="+", metavar="OHM", help="impedance contour levels")
    add_output_options(s)
    s.set_defaults(run=_chart, parser=s)

    s = sub.add_parser("field", help="a mode's field over the cross-section (full-wave solver)")
    add_guide_options(s)
    s.add_argument("--mode", type=int, default=FIRST_MODE_NUMBER, metavar="N",
                   help=f"mode number by cutoff as the check numbers them, {FIRST_MODE_NUMBER} the lowest "
                        f"(TE10 in most guides), to {MODES_MAX} (default {FIRST_MODE_NUMBER})")
    s.add_argument("--quantity", choices=["e", "hz"], default="e", help="|E| or Hz (default e)")
    s.add_argument("--nx", type=int, default=161, help="grid points across the width (default 161)")
    s.add_argument("--ny", type=int, default=81, help="grid points up the height (default 81)")
    add_output_options(s)
    s.set_defaults(run=_field, parser=s)

    add_atlas_parser(sub)
    return p


def main(argv=None):
    """Runs one subcommand; returns the exit status."""
    p = parser()
    args = p.parse_args(argv)
    if args.command == "atlas":
        return run_atlas(args)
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

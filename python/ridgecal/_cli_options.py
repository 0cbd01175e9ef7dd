"""Options shared by the plot subcommands of ``python3 -m ridgecal``, spelt
as the C++ command line spells them: the guide (--size, --width, --height,
--gap, --ridge-width in --unit, --ridges), the walls (--material, --finish),
ranges (--from, --to with --step or --points, under a prefix for other
quantities: --impedance-from, --gap-from, ...), --frequency in GHz and the
impedance definition (--kind)."""

import numpy as np

from ._limits import MOST_ROWS, step_count
from ._figure_formats import extensions_text
from ._units import LENGTH_UNITS
from .guide import Guide, Wall
from .tables import standard_size


def add_guide_options(parser):
    g = parser.add_argument_group("guide (dimensions in --unit, inches by default)")
    g.add_argument("--size", metavar="NAME", help="standard size to start from, e.g. WRD-750")
    g.add_argument("--width", type=float, metavar="A", help="broad-wall inside width a")
    g.add_argument("--height", type=float, metavar="B", help="side-wall inside height b")
    g.add_argument("--gap", type=float, metavar="D", help="ridge gap d")
    g.add_argument("--ridge-width", type=float, metavar="S", help="ridge width s")
    g.add_argument("--unit", choices=sorted(LENGTH_UNITS), default="in", help="unit of the dimensions (default in)")
    g.add_argument("--ridges", choices=["double", "single"], help="ridge type (default double)")


def add_wall_options(parser):
    g = parser.add_argument_group("walls")
    g.add_argument("--material", default="aluminum", help="wall metal (default aluminum): "
                   "silver-plated, copper, gold-plated, aluminum, brass, steel")
    g.add_argument("--finish", default="smooth", help="surface finish (default smooth): "
                   "milling, extrusion, grinding, polished, smooth")


def add_output_options(parser):
    parser.add_argument("--plot", metavar="FILE", help=f"write the figure to FILE ({extensions_text()}); "
                        "without it the figure opens in a window")
    parser.add_argument("--title", help="figure title (default: a description of the guide)")


def add_range_options(parser, prefix, what, unit, points):
    """--<prefix>from, --<prefix>to, --<prefix>step, --<prefix>points."""
    g = parser.add_argument_group(f"{what} range ({unit})")
    dest = prefix.replace("-", "_")
    g.add_argument(f"--{prefix}from", dest=dest + "from", type=float, metavar="X", help=f"first {what}")
    g.add_argument(f"--{prefix}to", dest=dest + "to", type=float, metavar="X", help=f"last {what}")
    g.add_argument(f"--{prefix}step", dest=dest + "step", type=float, metavar="X",
                   help=f"{what} step; --{prefix}to is included when the steps land on it")
    g.add_argument(f"--{prefix}points", dest=dest + "points", type=int, metavar="N",
                   help=f"number of values from --{prefix}from to --{prefix}to, without a step (default {points})")
    parser.set_defaults(**{dest + "default_points": points})


def range_values(args, parser, prefix):
    """The values of a range in the option's unit, or None when --<prefix>from and --<prefix>to are not given."""
    dest = prefix.replace("-", "_")
    start, stop = getattr(args, dest + "from"), getattr(args, dest + "to")
    step, points = getattr(args, dest + "step"), getattr(args, dest + "points")
    if start is None and stop is None:
        if step is not None or points is not None:
            parser.error(f"--{prefix}step and --{prefix}points need --{prefix}from and --{prefix}to")
        return None
    if start is None or stop is None:
        parser.error(f"--{prefix}from and --{prefix}to go together")
    if step is not None and points is not None:
        parser.error(f"--{prefix}step or --{prefix}points, not both")
    if stop < start:
        parser.error(f"--{prefix}to must not be below --{prefix}from")
    if step is not None:
        if not step > 0:
            parser.error(f"--{prefix}step must be positive")
        count = step_count(start, stop, step)
        if count > MOST_ROWS:
            parser.error(f"--{prefix}step {step:g} gives {count:,} values, more than the limit of {MOST_ROWS:,}")
        return start + step * np.arange(count)
    count = points if points is not None else getattr(args, dest + "default_points")
    if not 1 <= count <= MOST_ROWS:
        parser.error(f"--{prefix}points {count}: must be from 1 to {MOST_ROWS:,}")
    return np.linspace(start, stop, count)


def guide_from(args, parser, outer_only=False):
    """The guide the options describe, m: --size's dimensions, each overridden
    by its option. With outer_only, the gap and the ridge width may be left
    out (None is returned beside the guide for "not given")."""
    k = LENGTH_UNITS[args.unit]
    given = {field: getattr(args, option) * k
             for option, field in (("width", "width"), ("height", "height"), ("gap", "ridge_gap"),
                                   ("ridge_width", "ridge_width"))
             if getattr(args, option) is not None}
    inner = args.size or ("ridge_gap" in given and "ridge_width" in given)
    if args.size:
        guide = standard_size(args.size).guide.replace(**given)
    else:
        needed = (("--width", "width"), ("--height", "height"))
        if not outer_only:
            needed += (("--gap", "ridge_gap"), ("--ridge-width", "ridge_width"))
        missing = [o for o, f in needed if f not in given]
        if missing:
            parser.error(f"give --size, or the dimensions (missing {', '.join(missing)})")
        # A chart of the outer dimensions alone: any inside values stand in.
        given.setdefault("ridge_gap", given["height"] / 2)
        given.setdefault("ridge_width", given["width"] / 3)
        guide = Guide(**given)
    if args.ridges:
        guide = guide.replace(ridges=args.ridges)
    return (guide, bool(inner)) if outer_only else guide


def wall_from(args):
    """The walls of --material and --finish."""
    return Wall.of(args.material, args.finish)

"""Options shared by the plot subcommands of ``python3 -m ridgecal``, spelt
as the C++ command line spells them: the guide (--size, --width, --height,
--gap, --ridge-width in --unit, --ridges), the walls (--material, --finish),
frequencies in GHz (--from, --to, --step, --points, --frequency) and the
impedance definition (--kind)."""

from .guide import Guide, Wall
from .tables import standard_size

LENGTH_UNITS = {"in": 0.0254, "mm": 1e-3}
GHZ = 1e9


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
    parser.add_argument("--plot", metavar="FILE", help="write the figure to FILE (.png or .svg); "
                        "without it the figure opens in a window")
    parser.add_argument("--title", help="figure title (default: a description of the guide)")


def guide_from(args, parser):
    """The guide the options describe, m: --size's dimensions, each overridden by its option."""
    k = LENGTH_UNITS[args.unit]
    given = {field: getattr(args, option) * k
             for option, field in (("width", "width"), ("height", "height"), ("gap", "ridge_gap"),
                                   ("ridge_width", "ridge_width"))
             if getattr(args, option) is not None}
    if args.size:
        guide = standard_size(args.size).guide.replace(**given)
    else:
        missing = [o for o, f in (("--width", "width"), ("--height", "height"), ("--gap", "ridge_gap"),
                                  ("--ridge-width", "ridge_width")) if f not in given]
        if missing:
            parser.error(f"give --size, or all four dimensions (missing {', '.join(missing)})")
        guide = Guide(**given)
    if args.ridges:
        guide = guide.replace(ridges=args.ridges)
    return guide


def wall_from(args):
    """The walls of --material and --finish."""
    return Wall.of(args.material, args.finish)

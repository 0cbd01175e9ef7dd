"""``python3 -m ridgecal atlas build|plot``: the atlas built on Dask, and the
figures of the closed form's error drawn from it."""

import argparse
import sys

from .._limits import CHECK_DEFAULTS, MODES_MAX, MODES_MIN, TOLERANCE_MAX, TOLERANCE_MIN
from .build import DEFAULT_CHUNK_SIZE, DEFAULT_MODES, WORK_SUFFIX
from .grid import AXIS_NAMES, EVEN_COUNTS, SHIPPED_RANGES

SHIPPED_ATLAS = "atlas/ridge-guides.atlas"
FIGURE_FOLDER = "docs/images"

_BUILD_EXAMPLES = f"""\
examples:
  the shipped atlas, one worker process per core (resumes when run again):
    python3 -m ridgecal atlas build --output {SHIPPED_ATLAS}
  a tiny atlas, evenly spaced, on two local workers:
    python3 -m ridgecal atlas build --counts 3 3 3 --workers 2 --output tiny.atlas
  on a cluster: 'dask scheduler' on one machine, 'dask worker tcp://HOST:8786 --nworkers -1
  --nthreads 1' on each (every one with this ridgecal on its path), then:
    python3 -m ridgecal atlas build --scheduler tcp://HOST:8786 --output {SHIPPED_ATLAS}

Chunks finished are kept in OUTPUT{WORK_SUFFIX}/ until the file is written; a build killed
and run again with the same options solves only what is left, and any chunk changed since
or holding a failed node (named on stderr), and gives the identical file.
Progress and the time left go to stderr. Exit status: 0 done, 2 an option refused, 1 another failure.
"""

_RANGE_OPTIONS = ("--height-width", "--ridge-width-width", "--gap-height")
_RANGE_DESTS = ("height_width", "ridge_width_width", "gap_height")


def _positive_int(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError(f"{text}: must be at least 1")
    return value


def add_atlas_parser(sub):
    """The 'atlas' subcommand and its own subcommands."""
    a = sub.add_parser("atlas", help="the full-wave atlas: build it on Dask, or draw the closed form's error from it")
    atlas_sub = a.add_subparsers(dest="atlas_command", required=True, metavar="{build,plot}")

    b = atlas_sub.add_parser("build", help="solve the atlas's grid with the full-wave check on a Dask cluster",
                             epilog=_BUILD_EXAMPLES, formatter_class=argparse.RawDescriptionHelpFormatter)
    b.add_argument("--output", required=True, metavar="FILE", help="the atlas file to write")
    b.add_argument("--counts", type=int, nargs=3, metavar=("B/A", "S/A", "D/B"),
                   help="an evenly spaced grid of this many nodes per axis (without it and the ranges: the "
                        f"shipped grid; with a range only: {' '.join(map(str, EVEN_COUNTS))})")
    for option, name, (first, last, logarithmic) in zip(_RANGE_OPTIONS, AXIS_NAMES, SHIPPED_RANGES):
        spacing = "logarithmic" if logarithmic else "linear"
        b.add_argument(option, type=float, nargs=2, metavar=("FIRST", "LAST"),
                       help=f"an evenly spaced grid's range of {name}, {spacing} (default {first:g} to {last:g})")
    b.add_argument("--modes", type=int, default=DEFAULT_MODES,
                   help=f"modes per solve, {MODES_MIN} to {MODES_MAX} (default %(default)s)")
    b.add_argument("--tolerance", type=float, default=CHECK_DEFAULTS["tolerance"],
                   help="relative error each solve aims at (default %(default)g, the check's)")
    where = b.add_mutually_exclusive_group()
    where.add_argument("--workers", type=_positive_int, metavar="N",
                       help="worker processes of the local cluster (default one per core)")
    where.add_argument("--scheduler", metavar="ADDRESS", help="use the Dask cluster of this scheduler instead")
    b.add_argument("--chunk-size", type=_positive_int, default=DEFAULT_CHUNK_SIZE, metavar="N",
                   help="nodes per Dask task (default %(default)s)")
    b.add_argument("--work", metavar="FOLDER", help=f"where finished chunks are kept (default OUTPUT{WORK_SUFFIX})")
    b.set_defaults(run=_build, parser=b)

    p = atlas_sub.add_parser("plot", help="figures of the closed form's error over the design space, per ridge type")
    p.add_argument("--atlas", default=SHIPPED_ATLAS, metavar="FILE", help="atlas file (default %(default)s)")
    p.add_argument("--folder", default=FIGURE_FOLDER, help="where the figures go (default %(default)s)")
    p.add_argument("--format", default="png", choices=["png", "svg", "pdf"], help="(default %(default)s)")
    p.set_defaults(run=_plot, parser=p)


def _build(args):
    from .build import build
    from .grid import make_grid, shipped_grid

    given = [getattr(args, dest) for dest in _RANGE_DESTS]
    if args.counts is None and all(r is None for r in given):
        grid = shipped_grid()
    else:
        ranges = [(*(r or (first, last)), logarithmic) for r, (first, last, logarithmic) in zip(given, SHIPPED_RANGES)]
        try:
            grid = make_grid(tuple(args.counts or EVEN_COUNTS), tuple(ranges))
        except ValueError as e:
            args.parser.error(f"--counts or a range: {e}")
    if not MODES_MIN <= args.modes <= MODES_MAX:
        args.parser.error(f"--modes {args.modes}: must be from {MODES_MIN} to {MODES_MAX}")
    if not TOLERANCE_MIN <= args.tolerance <= TOLERANCE_MAX:
        args.parser.error(f"--tolerance {args.tolerance:g}: must be from {TOLERANCE_MIN:g} to {TOLERANCE_MAX:g}")
    try:
        build(args.output, grid, modes=args.modes, tolerance=args.tolerance, chunk_size=args.chunk_size,
              workers=args.workers, scheduler=args.scheduler, work=args.work, stream=sys.stderr)
    except KeyboardInterrupt:
        print("ridgecal: atlas build interrupted; the same command resumes it", file=sys.stderr)
        return 130
    return 0


def _plot(args):
    from .figures import draw_error_figures

    for path in draw_error_figures(args.atlas, args.folder, args.format):
        print(path)
    return 0


def run(args):
    """Runs an atlas subcommand; returns the exit status."""
    try:
        return args.run(args)
    except ValueError as e:  # an option or a file the build refuses
        print(f"ridgecal: {e}", file=sys.stderr)
        return 2
    except (RuntimeError, OSError) as e:
        print(f"ridgecal: {e}", file=sys.stderr)
        return 1

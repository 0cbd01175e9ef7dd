"""What the figures share: the backend choice, saving, length units, the
metal outline of a cross-section."""

import os
import sys

import matplotlib

from .._arrays import DEFINITION_LABELS
from .._errors import InvalidInput
from .._figure_formats import FIGURE_EXTENSIONS, PNG_DPI, extensions_text
from .._units import HERTZ_PER_GHZ as GHZ
from .._units import LENGTH_UNITS


def _has_display():
    if not sys.platform.startswith("linux"):
        return True
    return bool(os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))


# Without a display (a server, CI, a batch job) draw with Agg, unless the user chose a backend.
if not os.environ.get("MPLBACKEND") and not _has_display():
    matplotlib.use("Agg")

import matplotlib.pyplot as plt  # noqa: E402  (after the backend choice)

IMPEDANCE_COLOURS = {"pi": "tab:blue", "vi": "tab:orange", "pv": "tab:green"}


def new_figure(**kwargs):
    """A pyplot figure (so plt.show() shows it) with the figures' common size."""
    kwargs.setdefault("figsize", (8.0, 5.5))
    kwargs.setdefault("layout", "constrained")
    return plt.figure(**kwargs)


def legend_below(ax, columns=2):
    """Puts an axes' legend under the axes, clear of the curves.

    Parameters
    ----------
    ax : matplotlib.axes.Axes
    columns : int, optional
        Legend columns.

    Returns
    -------
    matplotlib.legend.Legend
    """
    return ax.legend(loc="upper center", bbox_to_anchor=(0.5, -0.11), ncol=columns, fontsize=9,
                     frameon=False)


def legend_beside(ax):
    """Puts an axes' legend to its right, outside it: clear of the curves and
    of marker lines wherever they fall.

    Parameters
    ----------
    ax : matplotlib.axes.Axes

    Returns
    -------
    matplotlib.legend.Legend
    """
    return ax.legend(loc="upper left", bbox_to_anchor=(1.02, 1.0), borderaxespad=0.0, fontsize=9,
                     frameon=False)


def length_scale(unit):
    """Metres per unit of 'mm' or 'in'."""
    if unit not in LENGTH_UNITS:
        raise InvalidInput("unit", unit, "", "must be 'mm' or 'in'")
    return LENGTH_UNITS[unit]


def save(fig, path):
    """Saves the figure as PNG, PDF or SVG by the path's extension.

    Parameters
    ----------
    fig : matplotlib.figure.Figure
    path : str or path-like or None
        File to write; its extension (any case) chooses the format. None
        saves nothing.

    Returns
    -------
    matplotlib.figure.Figure
        The figure. Raises ``InvalidInput`` (field ``path``) for another
        extension, before anything is written.
    """
    if path is None:
        return fig
    ext = os.path.splitext(str(path))[1].lower()
    if ext not in FIGURE_EXTENSIONS:
        raise InvalidInput("path", str(path), "", f"must end in {extensions_text()}")
    fig.savefig(path, format=ext[1:], dpi=PNG_DPI if ext == ".png" else None)
    return fig


def metal_outline(guide):
    """The inside boundary of the metal, a closed polygon, metres.

    Returns
    -------
    x, y : list of float
        Corners counter-clockwise from the lower-left corner. A double ridge
        is centred on both broad walls; a single ridge sits on the lower one.
    """
    a, b, d, s = guide.width, guide.height, guide.ridge_gap, guide.ridge_width
    left, right = (a - s) / 2.0, (a + s) / 2.0
    if guide.ridges == "double":
        low, high = (b - d) / 2.0, (b + d) / 2.0
    else:
        low, high = b - d, b
    pts = [(0, 0), (left, 0), (left, low), (right, low), (right, 0), (a, 0), (a, b)]
    if high < b:
        pts += [(right, b), (right, high), (left, high), (left, b)]
    pts += [(0, b), (0, 0)]
    xs, ys = zip(*pts)
    return list(xs), list(ys)

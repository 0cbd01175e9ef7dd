"""Design chart: contours of impedance and of the single-mode bandwidth
ratio over ridge gap × ridge width."""

import numpy as np

from ..design import design_grid
from ..guide import Guide
from ._common import GHZ, IMPEDANCE_LABELS, legend_below, length_scale, new_figure, save

# Impedance levels by decade: near-even steps on a log scale, as charts of
# impedance against gap read best (the gap sets Z roughly in proportion).
# Finer sets first; the first that gives at most _MOST_LEVELS levels is used.
_STEP_SETS = ([1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5], [1.0, 1.5, 2.0, 3.0, 5.0, 7.5],
              [1.0, 2.0, 5.0], [1.0])
_MOST_LEVELS = 12


def impedance_levels(z):
    """Contour levels (ohm) spanning the finite impedances of a grid."""
    z = z[np.isfinite(z)]
    if z.size == 0:
        return None
    lo, hi = np.percentile(z, [1, 99])
    decades = 10.0 ** np.arange(np.floor(np.log10(lo)), np.ceil(np.log10(hi)) + 1)
    for steps in _STEP_SETS:
        levels = np.outer(decades, steps).ravel()
        levels = levels[(levels >= lo) & (levels <= hi)]
        if levels.size <= _MOST_LEVELS:
            break
    return levels if levels.size else None


def ratio_levels(ratio):
    """fc20/fc10 contour levels over the central 90 % of a grid's ratios."""
    from matplotlib.ticker import MaxNLocator

    r = ratio[np.isfinite(ratio)]
    if r.size == 0:
        return None
    lo, hi = np.percentile(r, [5, 95])
    levels = MaxNLocator(nbins=8, steps=[1, 2, 2.5, 5, 10]).tick_values(lo, hi)
    return levels[(levels >= lo) & (levels <= hi)]


def _tag(contours, gid):
    """Names a contour set's artists (one artist from matplotlib 3.8, a collection per level before)."""
    for artist in ([contours] if hasattr(contours, "set_gid") else contours.collections):
        artist.set_gid(gid)


def chart_grid(guide, ridge_gap=None, ridge_width=None, points=41):
    """Default axes of a chart: gaps 4 %..96 % of the height, ridge widths
    8 %..80 % of the width, `points` each, m."""
    gaps = np.linspace(0.04, 0.96, points) * guide.height if ridge_gap is None else np.asarray(ridge_gap, float)
    widths = (np.linspace(0.08, 0.80, points) * guide.width if ridge_width is None
              else np.asarray(ridge_width, float))
    return gaps.ravel(), widths.ravel()


def design_chart(guide, ridge_gap=None, ridge_width=None, frequency=None, definition="pv",
                 z_levels=None, r_levels=None, design=None, unit="mm", grid=None,
                 title=None, path=None):
    """Contours of impedance and of the fc20/fc10 ratio over ridge width
    (x) and ridge gap (y), with a chosen design point marked.

    Parameters
    ----------
    guide : Guide
        Width, height and ridge type to keep, m.
    ridge_gap, ridge_width : array_like, optional
        1-D axes of the chart, m; default 41 gaps from 4 % to 96 % of the
        height and 41 ridge widths from 8 % to 80 % of the width.
    frequency : float, optional
        Hz at which the impedance is taken; None for infinite frequency.
    definition : {'pv', 'pi', 'vi'}, optional
        Impedance definition of the contours.
    z_levels : sequence of float, optional
        Impedance contour levels, ohm; default 1-1.5-2-2.5-3-4-5-6-7.5 steps
        per decade across the grid's range.
    r_levels : sequence of float, optional
        fc20/fc10 contour levels; default even steps over the central 90 %
        of the grid's ratios.
    design : Guide or (ridge_gap, ridge_width), optional
        Point to mark, m; default the guide's own gap and ridge width. False
        for none.
    unit : {'mm', 'in'}, optional
        Unit of both axes.
    grid : DesignGrid, optional
        A grid already computed by :func:`ridgecal.design_grid` over
        ``ridge_gap[:, None]`` × ``ridge_width[None, :]``; saves recomputing.
    title : str, optional
    path : str or path-like, optional
        Saves the figure there, PNG or SVG by the extension.

    Returns
    -------
    matplotlib.figure.Figure
        Solid contours of impedance (ohm), dashed contours of fc20/fc10,
        the design point as a marker (gid 'design-point').
    """
    definition = str(definition).lower()
    k = length_scale(unit)
    gaps, widths = chart_grid(guide, ridge_gap, ridge_width)
    if grid is None:
        grid = design_grid(guide, gaps[:, None], widths[None, :], frequency=frequency, definition=definition)
    z = grid.impedance(definition)
    ratio = grid.bandwidth_ratio

    fig = new_figure(figsize=(8.0, 6.5))
    ax = fig.subplots()
    xs, ys = widths / k, gaps / k
    z_levels = impedance_levels(z) if z_levels is None else z_levels
    r_levels = ratio_levels(ratio) if r_levels is None else r_levels
    zc = ax.contour(xs, ys, z, levels=z_levels, colors="tab:blue", linewidths=1.3)
    _tag(zc, "impedance-contours")
    ax.clabel(zc, fmt="%g Ω", fontsize=8)
    rc = ax.contour(xs, ys, ratio, levels=r_levels, colors="tab:red", linewidths=1.1, linestyles="--")
    _tag(rc, "ratio-contours")
    ax.clabel(rc, fmt="%g", fontsize=8)
    ax.plot([], [], color="tab:blue", lw=1.3, label=f"{IMPEDANCE_LABELS[definition]} (Ω)")
    ax.plot([], [], color="tab:red", lw=1.1, ls="--", label="fc20 / fc10")
    if grid.band is not None and np.any(grid.band == "below-cutoff"):
        ax.contourf(xs, ys, (grid.band == "below-cutoff").astype(float), levels=[0.5, 1.5],
                    colors="none", hatches=["//"])
        ax.fill([], [], facecolor="none", hatch="//", edgecolor="0.3", label="below TE10 cutoff")

    if design is None:
        design = guide
    if design is not False:
        d, s = (design.ridge_gap, design.ridge_width) if isinstance(design, Guide) else design
        point = design_grid(guide, d, s, frequency=frequency, definition=definition)
        ax.plot([s / k], [d / k], marker="*", ms=15, color="black", mec="white", ls="none",
                gid="design-point",
                label=f"design: d = {d / k:.3f} {unit}, s = {s / k:.3f} {unit}\n"
                      f"{IMPEDANCE_LABELS[definition]} = {float(point.z):.1f} Ω, "
                      f"fc20/fc10 = {float(point.bandwidth_ratio):.3f}")

    ax.set_xlabel(f"Ridge width s ({unit})")
    ax.set_ylabel(f"Ridge gap d ({unit})")
    ax.grid(True, alpha=0.25)
    legend_below(ax)
    where = "infinite frequency" if frequency is None else f"{frequency / GHZ:g} GHz"
    ax.set_title(title if title is not None else
                 f"Design chart at {where}: {guide.ridges}-ridge, a = {guide.width / k:.3f}, "
                 f"b = {guide.height / k:.3f} {unit}")
    return save(fig, path)

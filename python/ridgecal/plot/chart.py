"""Design chart: contours of impedance and of the single-mode bandwidth
ratio over ridge gap × ridge width."""

import numpy as np

from .._arrays import DEFAULT_DEFINITION
from .._statuses import BAND_BELOW_CUTOFF, VALIDITY_BAND_ENDS_TE01
from ..design import design_grid
from ..guide import Guide
from ._common import DEFINITION_LABELS, GHZ, legend_below, length_scale, new_figure, save

# Impedance levels by decade: near-even steps on a log scale, as charts of
# impedance against gap read best (the gap sets Z roughly in proportion).
# Finer sets first; the first that gives at most _MOST_LEVELS levels is used.
_STEP_SETS = ([1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5], [1.0, 1.5, 2.0, 3.0, 5.0, 7.5],
              [1.0, 2.0, 5.0], [1.0])
_MOST_LEVELS = 12
# Labels on at most this many contours of each set, spread over the set, so
# that labels of neighbouring contours do not crowd into one another.
_MOST_LABELLED = 6
# Points of clear line on either side of a contour label.
_LABEL_SPACING = 6
# The gap axis is logarithmic when its largest gap is this many times its smallest.
LOG_AXIS_SPAN = 10.0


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


def labelled_levels(levels, most=_MOST_LABELLED):
    """Every k-th contour level, k the smallest that leaves at most `most`."""
    levels = np.asarray(levels)
    every = max(1, int(np.ceil(levels.size / most)))
    return levels[::every]


def _label(ax, contours, fmt):
    """Labels a spread of a contour set's levels, the line broken around each label."""
    drawn = np.asarray(contours.levels)
    if drawn.size:
        ax.clabel(contours, levels=labelled_levels(drawn), fmt=fmt, fontsize=8, inline=True,
                  inline_spacing=_LABEL_SPACING)


def _log_axis(axis):
    """A logarithmic axis ticked at 1-2-5 steps, read as plain numbers (0.05,
    not 5 × 10⁻²)."""
    from matplotlib.ticker import FuncFormatter, LogLocator, NullFormatter

    axis.axes.set_yscale("log")
    axis.set_major_locator(LogLocator(subs=(1.0, 2.0, 5.0)))
    axis.set_major_formatter(FuncFormatter(lambda value, _: f"{value:g}"))
    axis.set_minor_formatter(NullFormatter())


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


def _full_wave_layers(ax, guide, gaps, widths, xs, ys, frequency, definition, z_levels):
    """The full wave's impedance contours and the region whose real second mode is TE01-type."""
    fw = design_grid(guide, gaps[:, None], widths[None, :], frequency=frequency, definition=definition,
                     model="full-wave")
    z = fw.impedance(definition)
    if np.any(np.isfinite(z)):
        fc = ax.contour(xs, ys, z, levels=z_levels, colors="tab:green", linewidths=1.1, linestyles=":")
        _tag(fc, "fullwave-impedance-contours")
        ax.plot([], [], color="tab:green", lw=1.1, ls=":", label=f"{DEFINITION_LABELS[definition]} full wave (Ω)")
    # The second mode is a property of the cross-section: read at infinite frequency.
    band = fw if frequency is None else design_grid(guide, gaps[:, None], widths[None, :], model="full-wave")
    te01 = band.validity == VALIDITY_BAND_ENDS_TE01
    if np.any(te01):
        shaded = ax.contourf(xs, ys, te01.astype(float), levels=[0.5, 1.5], colors=["tab:orange"], alpha=0.18)
        _tag(shaded, "te01-second-mode")
        ax.fill([], [], facecolor="tab:orange", alpha=0.18, label="second mode TE01-type (full wave)")


def design_chart(guide, ridge_gap=None, ridge_width=None, frequency=None, definition=DEFAULT_DEFINITION,
                 z_levels=None, r_levels=None, design=None, unit="mm", grid=None,
                 title=None, path=None, full_wave=True):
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
    definition : {{'pv', 'pi', 'vi'}}, optional
        Impedance definition of the contours; default Z(P,V), as
        :func:`ridgecal.synthesize_gap` (which says why).
    z_levels : sequence of float, optional
        Impedance contour levels, ohm; default 1-1.5-2-2.5-3-4-5-6-7.5 steps
        per decade across the grid's range.
    r_levels : sequence of float, optional
        fc20/fc10 contour levels; default even steps over the central 90 %
        of the grid's ratios.
    design : Guide or (ridge_gap, ridge_width), optional
        Point to mark, m; default the guide's own gap and ridge width. False
        for none.
    unit : {{'mm', 'in'}}, optional
        Unit of both axes.
    grid : DesignGrid, optional
        A grid already computed by :func:`ridgecal.design_grid` over
        ``ridge_gap[:, None]`` × ``ridge_width[None, :]``; saves recomputing.
    title : str, optional
    path : str or path-like, optional
        Saves the figure there, PNG, PDF or SVG by the extension.
    full_wave : bool, optional
        True (default): the full wave's impedance contours (ohm, from the
        atlas; none outside it) at the same levels, dotted, and the region
        where the real second mode is TE01-type shaded: there the
        single-mode band ends below the closed form's TE20.

    Returns
    -------
    matplotlib.figure.Figure
        Solid contours of impedance (ohm), dashed contours of fc20/fc10,
        the design point as a marker (gid 'design-point'). The gap axis is
        logarithmic when the largest gap is {span:g} or more times the
        smallest (the impedance goes roughly with the gap, so its contours
        spread evenly); at most {labelled} contours of each set carry a label.
        The full wave's contours have gid 'fullwave-impedance-contours', the
        shaded region 'te01-second-mode'.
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
    if ys.size and ys.min() > 0 and ys.max() >= LOG_AXIS_SPAN * ys.min():
        _log_axis(ax.yaxis)
    zc = ax.contour(xs, ys, z, levels=z_levels, colors="tab:blue", linewidths=1.3)
    _tag(zc, "impedance-contours")
    _label(ax, zc, "%g Ω")
    rc = ax.contour(xs, ys, ratio, levels=r_levels, colors="tab:red", linewidths=1.1, linestyles="--")
    _tag(rc, "ratio-contours")
    _label(ax, rc, "%g")
    ax.plot([], [], color="tab:blue", lw=1.3, label=f"{DEFINITION_LABELS[definition]} (Ω)")
    ax.plot([], [], color="tab:red", lw=1.1, ls="--", label="fc20 / fc10")
    if grid.band is not None and np.any(grid.band == BAND_BELOW_CUTOFF):
        ax.contourf(xs, ys, (grid.band == BAND_BELOW_CUTOFF).astype(float), levels=[0.5, 1.5],
                    colors="none", hatches=["//"])
        ax.fill([], [], facecolor="none", hatch="//", edgecolor="0.3", label="below TE10 cutoff")
    if full_wave:
        _full_wave_layers(ax, guide, gaps, widths, xs, ys, frequency, definition, z_levels)

    if design is None:
        design = guide
    if design is not False:
        d, s = (design.ridge_gap, design.ridge_width) if isinstance(design, Guide) else design
        point = design_grid(guide, d, s, frequency=frequency, definition=definition)
        ax.plot([s / k], [d / k], marker="*", ms=15, color="black", mec="white", ls="none",
                gid="design-point",
                label=f"design: d = {d / k:.3f} {unit}, s = {s / k:.3f} {unit}\n"
                      f"{DEFINITION_LABELS[definition]} = {float(point.z):.1f} Ω, "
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


design_chart.__doc__ = design_chart.__doc__.format(span=LOG_AXIS_SPAN, labelled=_MOST_LABELLED)

"""Ridge gap against desired impedance, one curve per impedance definition."""

import numpy as np

from .._arguments import real
from ..analysis import frequency_response
from ..design import synthesize_gap
from ._common import DEFINITION_LABELS, GHZ, IMPEDANCE_COLOURS, length_scale, new_figure, save


def _mark_design(ax, guide, gap, frequency, definitions, k, unit):
    """The given gap as a dotted line across the curves, and a star on each
    curve where the guide with that gap lies (its impedance of the curve's
    definition at the frequency)."""
    at = frequency_response(guide.replace(ridge_gap=gap), frequency)
    z = [float(at.impedance(key)) for key in definitions]
    ax.axhline(gap / k, color="black", ls=":", lw=1.2, gid="design-gap")
    ax.plot(z, [gap / k] * len(z), marker="*", ms=14, color="black", mec="white", ls="none", gid="design-point",
            label=f"design: d = {gap / k:.3f} {unit}")


def synthesis_curve(guide, impedance, frequency, definitions=("pi", "vi", "pv"), unit="mm", design=None,
                    title=None, path=None):
    """Ridge gap that gives each desired impedance at a frequency, one curve
    per impedance definition, with a given gap marked.

    Parameters
    ----------
    guide : Guide
        Width, height, ridge width and ridge type to keep, m.
    impedance : array_like
        Desired impedances, ohm.
    frequency : float
        Hz.
    definitions : sequence of {'pi', 'vi', 'pv'}, optional
        One curve each; default all three.
    unit : {'mm', 'in'}, optional
        Unit of the gap axis.
    design : float or Guide or False, optional
        Ridge gap to mark, m, or a guide whose gap is marked; default the
        guide's own gap, as :func:`design_chart` marks its design point.
        False for none. The mark is a dotted line at the gap (gid
        'design-gap') and a star on each curve at the impedance that gap
        gives (gid 'design-point'; a gap below cutoff has no impedance and
        no star).
    title : str, optional
    path : str or path-like, optional
        Saves the figure there, PNG, PDF or SVG by the extension.

    Returns
    -------
    matplotlib.figure.Figure
        Ridge gap (unit) against desired impedance (ohm); targets out of
        reach leave the curve; the guide's height, the largest gap, is a
        dashed line when the curves come near it; the design gap marked.
    """
    z = np.asarray(impedance, dtype=float).ravel()
    k = length_scale(unit)
    definitions = [str(key).lower() for key in definitions]
    if design is None:
        design = guide
    if design is not False:
        design = real("design", design.ridge_gap if hasattr(design, "ridge_gap") else design, "m")
    fig = new_figure()
    ax = fig.subplots()
    largest = 0.0
    for key in definitions:
        r = synthesize_gap(guide, z, frequency, definition=key)
        ax.plot(z, r.ridge_gap / k, color=IMPEDANCE_COLOURS[key], lw=1.8, marker="o", ms=3,
                label=DEFINITION_LABELS[key], gid=f"synthesis-{key}")
        if np.isfinite(r.ridge_gap).any():
            largest = max(largest, np.nanmax(r.ridge_gap))
    if design is not False:
        _mark_design(ax, guide, design, frequency, definitions, k, unit)
        largest = max(largest, design)
    # The height bounds the gap: shown when the curves come near it.
    top = guide.height if largest == 0.0 or largest > 0.6 * guide.height else largest * 1.1
    if top == guide.height:
        ax.axhline(guide.height / k, color="0.4", ls="--", lw=1,
                   label=f"height b = {guide.height / k:.3f} {unit}", gid="height")
    ax.set_xlabel("Desired impedance (Ω)")
    ax.set_ylabel(f"Ridge gap d ({unit})")
    ax.set_ylim(0.0, top / k * 1.05)
    ax.set_xlim(z.min(), z.max())
    ax.grid(True, alpha=0.3)
    ax.legend(loc="upper left", fontsize=9)
    a, s = guide.width / k, guide.ridge_width / k
    ax.set_title(title if title is not None else
                 f"Ridge gap for a desired impedance at {frequency / GHZ:g} GHz\n"
                 f"{guide.ridges}-ridge, a = {a:.3f}, b = {guide.height / k:.3f}, s = {s:.3f} {unit}")
    return save(fig, path)

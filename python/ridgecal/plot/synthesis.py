"""Ridge gap against desired impedance, one curve per impedance definition."""

import numpy as np

from ..design import synthesize_gap
from ._common import GHZ, IMPEDANCE_COLOURS, IMPEDANCE_LABELS, length_scale, new_figure, save


def synthesis_curve(guide, impedance, frequency, definitions=("pi", "vi", "pv"), unit="mm",
                    title=None, path=None):
    """Ridge gap that gives each desired impedance at a frequency, one curve
    per impedance definition.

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
    title : str, optional
    path : str or path-like, optional
        Saves the figure there, PNG or SVG by the extension.

    Returns
    -------
    matplotlib.figure.Figure
        Ridge gap (unit) against desired impedance (ohm); targets out of
        reach leave the curve; the guide's height, the largest gap, is a
        dashed line when the curves come near it.
    """
    z = np.asarray(impedance, dtype=float).ravel()
    k = length_scale(unit)
    fig = new_figure()
    ax = fig.subplots()
    largest = 0.0
    for key in definitions:
        r = synthesize_gap(guide, z, frequency, definition=key)
        ax.plot(z, r.ridge_gap / k, color=IMPEDANCE_COLOURS[key.lower()], lw=1.8, marker="o", ms=3,
                label=IMPEDANCE_LABELS[key.lower()], gid=f"synthesis-{key.lower()}")
        if np.isfinite(r.ridge_gap).any():
            largest = max(largest, np.nanmax(r.ridge_gap))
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

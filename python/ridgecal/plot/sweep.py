"""Impedances and conductor loss against frequency."""

import numpy as np

from .._arguments import real, reals
from .._errors import InvalidInput
from ..analysis import frequency_response
from .._units import METRES_PER_MICROMETRE, METRES_PER_MM, OHM_METRES_PER_MICROOHM_CM
from ._common import DEFINITION_LABELS, GHZ, IMPEDANCE_COLOURS, legend_beside, new_figure, save


def default_frequencies(guide):
    """400 frequencies from 0.9 × the TE10 cutoff to 1.1 × the TE20 cutoff, Hz."""
    from ..analysis import analyze

    x = analyze(guide)
    if not np.isfinite(x.te10_cutoff):
        raise ValueError("the TE10 cutoff of this guide is not known: give the frequencies")
    high = x.te20_cutoff if np.isfinite(x.te20_cutoff) else 3.0 * x.te10_cutoff
    return np.linspace(0.9 * x.te10_cutoff, 1.1 * high, 400)


def _mark_cutoffs(ax, te10, te20, lo, hi, label):
    """TE10 and TE20 cutoffs as labelled vertical lines, the band between shaded."""
    for name, fc, style in (("TE10", te10, "-"), ("TE20", te20, "--")):
        if np.isfinite(fc):
            ax.axvline(fc / GHZ, color="0.25", linestyle=style, linewidth=1.1,
                       label=f"{name} cutoff {fc / GHZ:.3f} GHz" if label else None,
                       gid=f"{name.lower()}-cutoff")
            if label and lo <= fc <= hi:
                ax.annotate(f" {name} ", xy=(fc / GHZ, 1.0), xycoords=("data", "axes fraction"),
                            ha="center", va="bottom", fontsize=9, color="0.25")
    if np.isfinite(te10):
        right = te20 if np.isfinite(te20) else hi
        ax.axvspan(max(te10, lo) / GHZ, min(right, hi) / GHZ, color="tab:green", alpha=0.08, lw=0,
                   label="single-mode band" if label else None, gid="single-mode-band")


def _mark_design(ax, design_frequency, label):
    """The design frequency as a dotted vertical line."""
    ax.axvline(design_frequency / GHZ, color="black", linestyle=":", linewidth=1.4, gid="design-frequency",
               label=f"design {design_frequency / GHZ:g} GHz" if label else None)


def frequency_sweep(guide, frequency=None, wall=None, design_frequency=None, title=None, path=None):
    """Impedances and conductor loss against frequency, with the TE10 and
    TE20 cutoffs marked, the single-mode band shaded and, when given, the
    design frequency marked.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    frequency : array_like, optional
        Frequencies, Hz; default 400 from 0.9 × the TE10 cutoff to 1.1 × the
        TE20 cutoff.
    wall : Wall, optional
        Walls for the loss; default :func:`ridgecal.default_wall`.
    design_frequency : float, optional
        Hz; marked as a dotted vertical line on both panels (gid
        'design-frequency').
    title : str, optional
        Figure title; default the guide's dimensions.
    path : str or path-like, optional
        Saves the figure there, PNG, PDF or SVG by the extension.

    Returns
    -------
    matplotlib.figure.Figure
        Two panels sharing the frequency axis (GHz): the impedances Z(P,I),
        Z(V,I), Z(P,V) (ohm) above, the loss (dB/m) below. The legends
        stand to the right of the panels, clear of the cutoff lines.
    """
    f = default_frequencies(guide) if frequency is None else reals("frequency", frequency, "Hz").ravel()
    if f.size == 0:
        raise InvalidInput("frequency", frequency, "Hz", "must hold at least one frequency")
    if design_frequency is not None:
        design_frequency = real("design_frequency", design_frequency, "Hz")
    r = frequency_response(guide, f, wall=wall)
    fig = new_figure(figsize=(8.0, 6.5))
    top, bottom = fig.subplots(2, 1, sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    ghz = f / GHZ

    for key in ("pi", "vi", "pv"):
        top.plot(ghz, r.impedance(key), color=IMPEDANCE_COLOURS[key], lw=1.8, label=DEFINITION_LABELS[key])
    # The impedances rise without bound at cutoff: scale to the band above it.
    z = np.concatenate([r.z_pi, r.z_vi, r.z_pv])
    z = z[np.isfinite(z)]
    if z.size:
        top.set_ylim(0.0, min(z.max(), 3.0 * np.nanmax([r.section.z_pi, r.section.z_vi, r.section.z_pv]))
                     * 1.05)
    top.set_ylabel("Guide impedance (Ω)")
    top.grid(True, alpha=0.3)

    bottom.plot(ghz, r.loss_db_per_m, color="tab:red", lw=1.8, label="Conductor loss")
    loss = r.loss_db_per_m[np.isfinite(r.loss_db_per_m)]
    if loss.size:
        bottom.set_ylim(0.0, min(loss.max(), 4.0 * np.median(loss)) * 1.05)
    bottom.set_ylabel("Loss (dB/m)")
    bottom.set_xlabel("Frequency (GHz)")
    bottom.grid(True, alpha=0.3)
    bottom.set_xlim(ghz.min(), ghz.max())

    for ax, label in ((top, True), (bottom, False)):
        _mark_cutoffs(ax, r.te10_cutoff, r.te20_cutoff, f.min(), f.max(), label)
        if design_frequency is not None:
            _mark_design(ax, design_frequency, label)
    legend_beside(top)
    legend_beside(bottom)
    fig.suptitle(title if title is not None else _describe(guide, r.wall))
    return save(fig, path)


def _describe(guide, wall):
    a, b, d, s = (v / METRES_PER_MM for v in (guide.width, guide.height, guide.ridge_gap, guide.ridge_width))
    return (f"{guide.ridges.capitalize()}-ridge guide a = {a:.3f}, b = {b:.3f}, d = {d:.3f}, "
            f"s = {s:.3f} mm\nwalls {wall.resistivity / OHM_METRES_PER_MICROOHM_CM:.3g} µΩ·cm, roughness "
            f"{wall.roughness / METRES_PER_MICROMETRE:.3g} µm RMS")

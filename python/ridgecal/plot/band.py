"""The limit of what ridge guides can do, by the full wave: the widest real
single-mode band against impedance for each ridge type, with the peak power
along that front."""

import numpy as np

from .._arguments import real
from .._arrays import DEFINITION_LABELS, DEFAULT_DEFINITION
from ..band_design import BAND_DESIGN_DEFAULTS, band_limit
from ._common import GHZ, new_figure, save

RIDGE_COLOURS = {"double": "tab:blue", "single": "tab:red"}


def band_tradeoff(impedance=None, high=18e9, ridges=("double", "single"), definition=DEFAULT_DEFINITION,
                  frequency=np.inf, margin_low=None, margin_high=None, target=None, title=None, path=None):
    """The widest single-mode band each ridge type holds at each impedance,
    and the peak power of those designs: what can be had, and what not.

    Parameters
    ----------
    impedance : array_like, optional
        ohm; default 10 to 150 ohm in 2.5-ohm steps.
    high : float, optional
        The band's upper edge, Hz (default 18 GHz): it sets the width, and so
        the peak power; the band ratio does not depend on it.
    ridges : sequence of {'double', 'single'}, optional
        One front each.
    definition : {'pv', 'pi', 'vi'}, optional
    frequency : float, optional
        Hz where the impedance holds; numpy.inf (default) for infinite frequency.
    margin_low, margin_high : float, optional
        The band's margins, as in :func:`ridgecal.design_for_band` (default
        1.05 and 0.95): the band is F2 / F1 with the TE10 cutoff at most
        F1 / margin_low and the real second mode at least F2 / margin_high.
    target : (float, float, float), optional
        A band and impedance to mark, (low Hz, high Hz, ohm): inside a front
        it can be had with that ridge type, above every front it cannot.
    title : str, optional
    path : str or path-like, optional
        Saves the figure there, PNG, PDF or SVG by the extension.

    Returns
    -------
    matplotlib.figure.Figure
        Above, the band ratio F2 / F1 against impedance per ridge type
        (gid 'front-double', 'front-single'), shaded below; beneath, the peak
        power at the band's lower edge of each front's designs, kW (gid
        'power-double', ...); the target a star (gid 'target').
    """
    z = np.arange(10.0, 150.0 + 1e-9, 2.5) if impedance is None else np.asarray(impedance, dtype=float).ravel()
    high = real("high", high, "Hz")
    low_margin = BAND_DESIGN_DEFAULTS["margin_low"] if margin_low is None else margin_low
    high_margin = BAND_DESIGN_DEFAULTS["margin_high"] if margin_high is None else margin_high
    fig = new_figure(figsize=(8.0, 7.0))
    top, bottom = fig.subplots(2, 1, sharex=True, height_ratios=(3, 2))
    for kind in ridges:
        limit = band_limit(z, high, ridges=kind, definition=definition, frequency=frequency,
                           margin_low=low_margin, margin_high=high_margin)
        colour = RIDGE_COLOURS[str(kind)]
        top.plot(z, limit.band_ratio, color=colour, lw=2.0, label=f"{kind} ridge", gid=f"front-{kind}")
        top.fill_between(z, 1.0, limit.band_ratio, color=colour, alpha=0.08, lw=0)
        bottom.plot(z, limit.peak_power_low_w / 1e3, color=colour, lw=1.8, label=f"{kind} ridge",
                    gid=f"power-{kind}")
    label = DEFINITION_LABELS[str(definition).lower()]
    at = "at infinite frequency" if not np.isfinite(frequency) else f"at {frequency / GHZ:g} GHz"
    if target is not None:
        t_low, t_high, t_z = (real("target", v) for v in target)
        top.plot([t_z], [t_high / t_low], marker="*", ms=16, color="black", mec="white", ls="none", gid="target",
                 label=f"{t_low / GHZ:g}–{t_high / GHZ:g} GHz at {t_z:g} Ω")
    top.set_yscale("log")
    top.set_ylim(bottom=1.0)
    top.set_ylabel("Widest single-mode band F2/F1")
    top.yaxis.set_major_formatter("{x:g}")
    top.yaxis.set_minor_formatter("{x:g}")
    top.grid(True, which="both", alpha=0.3)
    top.legend(loc="upper right", fontsize=9)
    bottom.set_yscale("log")
    bottom.set_xlabel(f"Impedance {label} {at} (Ω)")
    bottom.set_ylabel(f"Peak power at F1 (kW)\nupper edge {high / GHZ:g} GHz")
    bottom.grid(True, which="both", alpha=0.3)
    bottom.set_xlim(z.min(), z.max())
    top.set_title(title if title is not None else
                  "What ridge guides can do, by the full wave\n"
                  f"the real single-mode band with margins {low_margin:g} (TE10) and {high_margin:g} (second mode)")
    return save(fig, path)

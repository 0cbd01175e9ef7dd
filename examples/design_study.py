#!/usr/bin/env python3
"""Design study: a double-ridge guide for 50 ohm Z(P,V) at 10 GHz, in the
width and height of WRD-750.

1. Design chart at 10 GHz over ridge gap × ridge width: Z(P,V) contours and
   the single-mode bandwidth ratio fc20/fc10.
2. Along the 50-ohm contour (the gap synthesized for each ridge width), pick
   the widest single-mode band. The closed form models TE10 and TE20 only;
   the height has its own first mode, TE01-type, near c/2b, which ends the
   band first once fc20 rises past it. So the widest real band is where fc20
   meets c/2b: a narrower ridge only raises a TE20 cutoff that no longer
   matters, while its gap (and its power handling) keeps shrinking.
3. Round the ridge width up to 0.01 mm, synthesize its gap exactly, and
   sweep the guide over frequency with copper walls.
4. Check the design with the full-wave solver and draw its TE10 field.

Run from the repository after building (see README):

    PYTHONPATH=build/release/python /usr/bin/python3 examples/design_study.py [FOLDER]

prints the design and writes design_chart.png, synthesis_curve.png,
frequency_sweep.png and mode_field.png to FOLDER (default docs/images/).
"""

import argparse
import math
import pathlib
import sys

import numpy as np

import ridgecal
import ridgecal.plot

TARGET_OHMS = 50.0
FREQUENCY = 10e9  # Hz
DEFINITION = "pv"  # Z(P,V): the gap voltage a coaxial launch sees
SPEED_OF_LIGHT = 299_792_458.0  # m/s
MACHINING_STEP = 1e-5  # m: ridge width rounded up to 0.01 mm
FOUND = ridgecal.SYNTHESIS_STATUS_NAMES[0]  # the synthesis status of a gap found
DEFAULT_FOLDER = pathlib.Path(__file__).resolve().parent.parent / "docs" / "images"


def fifty_ohm_contour(envelope, widths):
    """Gaps that give 50 ohm at 10 GHz for each ridge width, with their cutoffs."""
    return ridgecal.synthesize_gap(envelope, TARGET_OHMS, FREQUENCY, definition=DEFINITION, ridge_width=widths)


def widest_band(envelope):
    """Ridge width (m) of the widest single-mode band on the 50-ohm contour
    whose upper edge is still TE20 (fc20 <= c/2b), single-mode at 10 GHz."""
    te01 = SPEED_OF_LIGHT / (2.0 * envelope.height)

    def best(widths):
        r = fifty_ohm_contour(envelope, widths)
        ratio = r.te20_cutoff / r.te10_cutoff
        usable = (r.status == FOUND) & (r.te10_cutoff < FREQUENCY) & (FREQUENCY < r.te20_cutoff) & \
                 (r.te20_cutoff <= te01)
        if not usable.any():
            sys.exit("no ridge width gives a usable 50-ohm design in this envelope")
        return int(np.argmax(np.where(usable, ratio, -np.inf)))

    # A coarse pass over the whole range, then a fine one between its neighbours.
    coarse = np.linspace(0.08, 0.80, 145) * envelope.width
    i = best(coarse)
    fine = np.linspace(coarse[max(i - 1, 0)], coarse[min(i + 1, coarse.size - 1)], 201)
    return fine[best(fine)]


def mm_in(metres):
    return f"{metres * 1e3:8.4f} mm  ({metres / 0.0254:.4f} in)"


def report(design, sweep_at_f, check, sens):
    x = sweep_at_f.section
    z = {k: float(sweep_at_f.impedance(k)) for k in ("pi", "vi", "pv")}
    te01 = SPEED_OF_LIGHT / (2.0 * design.height)
    gamma = complex(sweep_at_f.gamma)
    lines = [
        f"Double-ridge guide for {TARGET_OHMS:g} ohm Z(P,V) at {FREQUENCY / 1e9:g} GHz, WRD-750 envelope",
        f"  width a       {mm_in(design.width)}",
        f"  height b      {mm_in(design.height)}",
        f"  ridge width s {mm_in(design.ridge_width)}",
        f"  ridge gap d   {mm_in(design.ridge_gap)}",
        f"At {FREQUENCY / 1e9:g} GHz, copper walls, polished:",
        f"  Z(P,V) {z['pv']:.3f} ohm   Z(V,I) {z['vi']:.3f} ohm   Z(P,I) {z['pi']:.3f} ohm",
        f"  guide wavelength {float(sweep_at_f.guide_wavelength) * 1e3:.3f} mm, "
        f"loss {float(sweep_at_f.loss_db_per_m):.4f} dB/m, "
        f"peak power {float(sweep_at_f.peak_power_w) / 1e3:.2f} kW",
        f"  gamma = {gamma.real:.5f} + j{gamma.imag:.3f} 1/m, z0 = {complex(sweep_at_f.z0).real:.3f} ohm",
        f"Single-mode band (closed form): {x.te10_cutoff / 1e9:.3f} to {x.te20_cutoff / 1e9:.3f} GHz, "
        f"fc20/fc10 = {x.bandwidth_ratio:.3f}; TE01-type near c/2b = {te01 / 1e9:.3f} GHz",
        f"Sensitivity of Z(P,V) at {FREQUENCY / 1e9:g} GHz (% per %): a {float(sens.width):+.3f}, "
        f"b {float(sens.height):+.3f}, d {float(sens.ridge_gap):+.3f}, s {float(sens.ridge_width):+.3f}",
    ]
    if check is None:
        lines.append("Full-wave check: not available in this build")
    else:
        band = check.real_band
        if band.status == "found":
            reach = (f"single-mode {band.low / 1e9:.3f} to {band.high / 1e9:.3f} GHz "
                     f"(ratio {band.ratio:.3f}, ended by {band.second})")
        else:
            reach = f"{band.status} ({band.second} at or below TE10)"
        closed = ("not known" if check.z_pv.closed_form is None
                  else f"{check.z_pv.closed_form:.2f} ohm")
        lines.append(f"Full-wave check: {reach}; Z(P,V) at infinite frequency "
                     f"{closed} closed form, {check.z_pv.fullwave:.2f} ohm full wave")
        lines += [f"  warning: {w}" for w in check.warnings]
    return "\n".join(lines)


def draw_chart(envelope, design, folder):
    """The chart at 10 GHz, with the 50-ohm locus from synthesis over it."""
    gaps = np.linspace(0.02, 0.50, 49) * envelope.height
    widths = np.linspace(0.08, 0.80, 49) * envelope.width
    fig = ridgecal.plot.design_chart(
        envelope, gaps, widths, frequency=FREQUENCY, definition=DEFINITION,
        z_levels=[20, 30, 40, 50, 60, 75, 100, 125, 150], r_levels=[2.5, 3, 3.5, 4, 4.5, 5, 6, 8],
        design=design, title="Design chart at 10 GHz, WRD-750 envelope (a = 17.551, b = 8.153 mm)")
    ax = fig.axes[0]
    locus = fifty_ohm_contour(envelope, widths)
    te01 = SPEED_OF_LIGHT / (2.0 * envelope.height)
    real = locus.te20_cutoff <= te01
    ax.plot(widths[real] * 1e3, locus.ridge_gap[real] * 1e3, color="black", lw=2.2,
            label="50 Ω, band ended by TE20")
    ax.plot(widths[~real] * 1e3, locus.ridge_gap[~real] * 1e3, color="black", lw=2.2, ls=":",
            label="50 Ω, band ended by TE01-type (c/2b)")
    ridgecal.plot.legend_below(ax)
    fig.savefig(folder / "design_chart.png", dpi=100)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", nargs="?", type=pathlib.Path, default=DEFAULT_FOLDER,
                        help="folder for the figures (default docs/images/)")
    folder = parser.parse_args(argv).folder
    folder.mkdir(parents=True, exist_ok=True)

    envelope = ridgecal.Guide.standard("WRD-750")  # its width and height; gap and ridge width are ours
    width = widest_band(envelope)
    width = math.ceil(width / MACHINING_STEP - 1e-9) * MACHINING_STEP
    exact = ridgecal.synthesize_gap(envelope, TARGET_OHMS, FREQUENCY, definition=DEFINITION, ridge_width=width)
    design = exact.guide_at()

    walls = ridgecal.Wall.of("copper", "polished")
    at_f = ridgecal.frequency_response(design, FREQUENCY, wall=walls, definition=DEFINITION)
    sens = ridgecal.sensitivity(design, FREQUENCY, definition=DEFINITION)
    try:
        check = ridgecal.check(design)
    except RuntimeError:
        check = None

    draw_chart(envelope, design, folder)
    fig = ridgecal.plot.synthesis_curve(design, np.linspace(10, 150, 57), FREQUENCY)
    fig.axes[0].plot([TARGET_OHMS], [design.ridge_gap * 1e3], marker="*", ms=14, color="black", ls="none",
                     label=f"design: {TARGET_OHMS:g} Ω Z(P,V), d = {design.ridge_gap * 1e3:.4f} mm")
    fig.axes[0].legend(loc="upper left", fontsize=9)
    fig.savefig(folder / "synthesis_curve.png", dpi=100)
    x = at_f.section
    f = np.linspace(0.9 * x.te10_cutoff, 1.1 * min(x.te20_cutoff, 26e9), 500)
    ridgecal.plot.frequency_sweep(design, f, wall=walls, design_frequency=FREQUENCY,
                                  path=folder / "frequency_sweep.png",
                                  title=f"50 Ω design (d = {design.ridge_gap * 1e3:.3f} mm, "
                                        f"s = {design.ridge_width * 1e3:.2f} mm in the WRD-750 envelope), "
                                        "copper, polished")
    if check is not None:
        ridgecal.plot.mode_field(design, mode=0, quantity="e", nx=351, ny=163, path=folder / "mode_field.png")

    print(report(design, at_f, check, sens))
    print(f"Figures in {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Figures of the closed form's error over the design space, per ridge type,
from the atlas: (closed form − full wave) / full wave in % of the band's end
(the closed form's TE20 against the real second mode, whatever its type), of
Z(P,V) and of the conductor loss at 1.5 × the TE10 cutoff (smooth
aluminium), over ridge width × gap at a few heights. Hatched: where the real
second mode is not TE20-type."""

import os

import numpy as np

from .. import _ridgecal
from ..analysis import analyze, frequency_response
from ..tables import default_wall
from ..plot._common import new_figure, plt, save
from .atlas_file import read_atlas
from .grid import RIDGE_TYPES, Node
from .node import node_guide

HEIGHTS_SHOWN = (0.3, 0.5, 0.8)
"""b/a of the slices drawn (the nearest nodes)."""

LEVELS = np.array([-40, -20, -10, -5, -2, -1, 1, 2, 5, 10, 20, 40], dtype=float)
"""% error contour levels; within ±1 % is white."""

SECOND_MODE = "second_mode"
"""The figures' key of the real second mode, which no column holds: the
library's rule makes it from the candidates' columns (``second_modes``)."""

LOSS = "loss"
"""The figures' key of the conductor loss at LOSS_FREQUENCY × the full wave's
TE10 cutoff, from a node's wall integrals (the library's rule)."""

LOSS_FREQUENCY = 1.5
"""× the TE10 cutoff: where the loss is compared, in the band and clear of the cutoff's steep rise."""

# (atlas quantity, closed form's attribute, label)
FIGURES = ((SECOND_MODE, "te20_cutoff", "second-mode cutoff"), ("z_pv", "z_pv", "Z(P,V)"),
           (LOSS, "loss_db_per_m", "loss at 1.5 fc10"))


def second_modes(atlas, ridges):
    """The real second mode at every node [i, j, k] by the library's rule:
    its cutoff (Hz·m, nan where none) and whether it is TE20-type (or tied with one)."""
    values = atlas.values[ridges]
    names = [name for name in values if not name.endswith("_error")]
    shape = values[names[0]].shape
    cutoff = np.full(shape, np.nan)
    te20 = np.zeros(shape, dtype=bool)
    for index in np.ndindex(shape):
        second = _ridgecal.atlas_node_second_mode(ridges, {name: float(values[name][index]) for name in names})
        if second is not None:
            cutoff[index] = second[0]
            te20[index] = "TE20-type" in (second[1], second[2])
    return cutoff, te20


def full_wave_losses(atlas, ridges, wall):
    """The full wave's loss (dB/m) at every node [i, j, k], the node 1 m wide,
    at LOSS_FREQUENCY × its TE10 cutoff; nan where it has none."""
    values = atlas.values[ridges]
    names = [name for name in values if not name.endswith("_error")]
    te10 = values["te10_cutoff"]
    loss = np.full(te10.shape, np.nan)
    for index in np.ndindex(te10.shape):
        if np.isfinite(te10[index]):
            node = {name: float(values[name][index]) for name in names}
            value = _ridgecal.atlas_node_loss(node, LOSS_FREQUENCY * te10[index], wall._args())
            loss[index] = np.nan if value is None else value
    return loss


def closed_form_error(atlas, ridges, quantity, attribute):
    """(closed form − full wave) / full wave, % per node [i, j, k]; nan where either is missing."""
    wall = default_wall()
    if quantity == SECOND_MODE:
        full = second_modes(atlas, ridges)[0]
    elif quantity == LOSS:
        full = full_wave_losses(atlas, ridges, wall)
    else:
        full = atlas.values[ridges][quantity]
    closed = np.full(full.shape, np.nan)
    h, s, g = (atlas.ratios(axis) for axis in range(3))
    te10 = atlas.values[ridges]["te10_cutoff"]
    for (i, j, k), value in np.ndenumerate(full):
        if np.isfinite(value):
            guide = node_guide(Node(ridges, i, j, k, h[i], s[j], g[k]))
            if quantity == LOSS:  # dB/m at the same frequency and wall
                closed[i, j, k] = frequency_response(guide, LOSS_FREQUENCY * te10[i, j, k], wall=wall).loss_db_per_m
            else:
                closed[i, j, k] = getattr(analyze(guide), attribute)  # Hz at a = 1 m, or ohm
    with np.errstate(invalid="ignore"):
        return 100.0 * (closed - full) / full


def _slices(atlas):
    heights = atlas.ratios(0)
    return sorted({int(np.argmin(np.abs(heights - h))) for h in HEIGHTS_SHOWN})


def draw_error_figure(atlas, ridges, path):
    """One ridge type's figure: a row per quantity, a column per height."""
    slices = _slices(atlas)
    s, g = atlas.ratios(1), atlas.ratios(2)
    other_type = ~second_modes(atlas, ridges)[1]
    fig = new_figure(figsize=(3.2 * len(slices) + 1.2, 3.2 * len(FIGURES)))
    grid = fig.subplots(len(FIGURES), len(slices), sharex=True, sharey=True, squeeze=False)
    cmap = plt.get_cmap("RdBu_r")
    norm = plt.matplotlib.colors.BoundaryNorm(LEVELS, cmap.N, extend="both")
    for row, (quantity, attribute, label) in enumerate(FIGURES):
        error = closed_form_error(atlas, ridges, quantity, attribute)
        for col, i in enumerate(slices):
            ax = grid[row][col]
            filled = ax.contourf(s, g, error[i].T, levels=LEVELS, cmap=cmap, norm=norm, extend="both")
            if other_type[i].any():
                region = other_type[i].T.astype(float)
                ax.contourf(s, g, region, levels=[0.5, 1.5], colors="none", hatches=["///"])
                ax.contour(s, g, region, levels=[0.5], colors="k", linewidths=0.8)
            ax.set_yscale("log")
            ax.set_title(f"{label}, b/a = {atlas.ratios(0)[i]:.2f}", fontsize=10)
            if row == len(FIGURES) - 1:
                ax.set_xlabel("ridge width / width  s/a")
            if col == 0:
                ax.set_ylabel("gap / height  d/b")
        fig.colorbar(filled, ax=list(grid[row]), label="closed form − full wave, %", ticks=LEVELS)
    counts = " × ".join(str(axis.count) for axis in atlas.grid.axes)
    fig.suptitle(f"{ridges.capitalize()} ridge: the closed form against the full-wave atlas ({counts} nodes)\n"
                 f"hatched: the real second mode is not TE20-type", fontsize=11)
    save(fig, path)
    plt.close(fig)
    return path


def draw_error_figures(atlas_path, folder, extension="png"):
    """Both ridge types' figures into the folder; returns their paths."""
    atlas = read_atlas(atlas_path)
    os.makedirs(folder, exist_ok=True)
    return [draw_error_figure(atlas, ridges, os.path.join(folder, f"atlas-error-{ridges}.{extension}"))
            for ridges in RIDGE_TYPES]

"""A mode's field over the cross-section with the metal outline."""

import numpy as np

from .._arguments import whole
from .._errors import InvalidInput
from .._units import HERTZ_PER_GHZ
from ..fullwave import FIRST_MODE_NUMBER
from ..fullwave import mode_field as compute_mode_field
from ._common import length_scale, metal_outline, new_figure, save

_QUANTITIES = {"hz": ("hz", "Hz (normalised)", "RdBu_r"), "e": ("e", "|E| (normalised)", "viridis")}


def mode_field(guide, mode=0, quantity="e", nx=161, ny=81, unit="mm", field=None, title=None, path=None):
    """A mode's longitudinal magnetic field Hz or transverse electric field
    magnitude |E| over the cross-section, with the metal outline.

    Parameters
    ----------
    guide : Guide
        Cross-section, m.
    mode : int, optional
        Mode index in ascending cutoff from 0 (the lowest: TE10 in most
        guides), as :func:`ridgecal.mode_field` takes it. The figure numbers
        modes from 1, as the check does: index i is titled "Mode i + 1".
    quantity : {'e', 'hz'}, optional
        |E_t| or Hz, each scaled to a largest magnitude of 1.
    nx, ny : int, optional
        Grid points across the width and up the height.
    unit : {'mm', 'in'}, optional
        Unit of both axes.
    field : ModeField, optional
        A field already computed by :func:`ridgecal.mode_field`.
    title : str, optional
    path : str or path-like, optional
        Saves the figure there, PNG, PDF or SVG by the extension.

    Returns
    -------
    matplotlib.figure.Figure
        The field as a colour map (metal grey), the outline as a black line
        (gid 'metal-outline'), axes in `unit` at equal scale; titled with
        the mode's number from 1, type and cutoff (GHz).
    """
    key = str(quantity).lower()
    if key not in _QUANTITIES:
        raise InvalidInput("quantity", quantity, "", "must be 'e' or 'hz'")
    attr, label, cmap = _QUANTITIES[key]
    k = length_scale(unit)
    if field is None:
        field = compute_mode_field(guide, mode=mode, nx=nx, ny=ny)
    values = np.ma.masked_invalid(getattr(field, attr))

    # About 6 inches of the 8 go to the cross-section, the rest to the colour bar.
    aspect = guide.height / guide.width
    fig = new_figure(figsize=(8.0, max(2.8, 6.0 * aspect + 1.3)))
    ax = fig.subplots()
    ax.set_facecolor("0.82")  # metal: the masked cells show the axes' colour
    limits = (-1.0, 1.0) if key == "hz" else (0.0, 1.0)
    mesh = ax.pcolormesh(field.x / k, field.y / k, values, cmap=cmap, shading="auto",
                         vmin=limits[0], vmax=limits[1])
    xs, ys = metal_outline(guide)
    ax.plot(np.asarray(xs) / k, np.asarray(ys) / k, color="black", lw=2.0, gid="metal-outline")
    ax.set_aspect("equal")
    ax.set_xlabel(f"x ({unit})")
    ax.set_ylabel(f"y ({unit})")
    fig.colorbar(mesh, ax=ax, label=label)
    m = field.mode
    number = whole("mode", mode) + FIRST_MODE_NUMBER
    ax.set_title(title if title is not None else
                 f"Mode {number}: {m.type}, cutoff {m.cutoff / HERTZ_PER_GHZ:.4f} GHz ({label.split(' ')[0]})")
    return save(fig, path)

"""Figures of ridge waveguides (matplotlib). Each function returns the
Figure and, given ``path``, saves it as PNG, PDF or SVG by the extension. Without
a display (and without MPLBACKEND set) they draw with the Agg backend.

frequency_sweep    impedances and loss against frequency, cutoffs marked
synthesis_curve    ridge gap against desired impedance, per definition
design_chart       impedance and fc20/fc10 contours over ridge gap × ridge width
mode_field         a mode's Hz or |E| over the cross-section
band_tradeoff      the widest single-mode band against impedance per ridge type, with peak power
legend_below       moves an axes' legend under it, for figures one adds curves to
"""

from ._common import legend_below
from .band import band_tradeoff
from .chart import design_chart
from .field import mode_field
from .sweep import frequency_sweep
from .synthesis import synthesis_curve

__all__ = ["frequency_sweep", "synthesis_curve", "design_chart", "mode_field", "band_tradeoff", "legend_below"]

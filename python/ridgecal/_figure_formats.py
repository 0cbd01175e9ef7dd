"""The file formats figures are saved in, by extension: one list for
ridgecal.plot and for ``python3 -m ridgecal --plot`` (kept apart from
ridgecal.plot so that the command line can name them before matplotlib is
imported)."""

FIGURE_EXTENSIONS = (".png", ".pdf", ".svg")
"""Extensions a figure's path may end in; matplotlib writes each."""

PNG_DPI = 110
"""Dots per inch of PNG figures (PDF and SVG are vector)."""


def extensions_text():
    """The extensions as prose: '.png, .pdf or .svg'."""
    *first, last = FIGURE_EXTENSIONS
    return f"{', '.join(first)} or {last}"

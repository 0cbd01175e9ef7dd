"""The full-wave atlas: the full-wave check's figures solved once on a grid
over the design space (b/a, s/a, d/b, both ridge types), built on Dask
distributed, and the figures of the closed form's error drawn from it; the
lookup of the atlas built into the library (atlas_lookup, atlas_info).

    python3 -m ridgecal atlas build --output atlas/ridge-guides.atlas
    python3 -m ridgecal atlas plot --atlas atlas/ridge-guides.atlas

See docs/atlas-format.md for the file.
"""

from .atlas_file import Atlas, AtlasFileError, header, read_atlas
from .build import BuildSummary, build, dask_client
from .grid import Axis, Grid, Node, listed_grid, make_grid, nodes, shipped_grid
from .lookup import atlas_info, atlas_lookup
from .node import node_guide, solve_node
from .rows import COLUMNS, QUANTITIES

__all__ = ["Atlas", "AtlasFileError", "Axis", "BuildSummary", "COLUMNS", "Grid", "Node", "QUANTITIES", "atlas_info", "atlas_lookup", "build", "dask_client",
           "header", "listed_grid", "make_grid", "node_guide", "nodes", "read_atlas", "shipped_grid", "solve_node"]

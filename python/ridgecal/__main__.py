"""python3 -m ridgecal: see ridgecal.cli."""

import sys

from .cli import main

sys.exit(main())

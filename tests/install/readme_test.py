#!/usr/bin/python3
"""The README shows what the program does today: its C++ example is the
program the installed-package test builds, and its validity table is the one
tools/validity-table generates with this build.

    readme_test.py SOURCE_DIR RIDGECAL_EXE
"""

import re
import subprocess
import sys
from pathlib import Path


def main():
    source, exe = Path(sys.argv[1]), sys.argv[2]
    readme = (source / "README.md").read_text(encoding="utf-8")
    example = (source / "tests/install/consumer/wrd750.cpp").read_text(encoding="utf-8")
    blocks = re.findall(r"```cpp\n(.*?)```", readme, re.S)
    if example not in blocks:
        print("README.md: no C++ block equals tests/install/consumer/wrd750.cpp")
        return 1
    print("README.md: the C++ example is the one the tests build")
    return subprocess.run([str(source / "tools/validity-table"), "--exe", exe,
                           "--check", str(source / "README.md")]).returncode


if __name__ == "__main__":
    sys.exit(main())

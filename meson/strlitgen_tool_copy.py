#!/usr/bin/env python3
"""Keeps a build's copy of an installed strlitgen, compared by content.

    strlitgen_tool_copy.py TOOL COPY

Copies TOOL to COPY when their bytes differ, and leaves COPY untouched when
they are the same. A build runs COPY, and its outputs depend on it; run at
every build, this makes another strlitgen remake them even when its time
stamp is older than theirs (a package dates its files to its release), while
a tool that only got a new time stamp remakes nothing.
"""

import os
import shutil
import sys


def same_bytes(first, second):
    try:
        if os.path.getsize(first) != os.path.getsize(second):
            return False
    except FileNotFoundError:
        return False
    with open(first, "rb") as a, open(second, "rb") as b:
        while True:
            block = a.read(1 << 16)
            if block != b.read(1 << 16):
                return False
            if not block:
                return True


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: strlitgen_tool_copy.py TOOL COPY")
    tool, copy = sys.argv[1:]
    if not same_bytes(tool, copy):
        # Through a new file, so that a copy being run is never written to.
        new = copy + ".new"
        shutil.copyfile(tool, new)
        shutil.copymode(tool, new)
        os.replace(new, copy)


if __name__ == "__main__":
    main()

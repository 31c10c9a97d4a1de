#!/usr/bin/env python3
"""Records which strlitgen a build converts with, by its content.

    strlitgen_tool_digest.py TOOL OUTPUT

Writes the SHA-256 of TOOL's bytes to OUTPUT, and leaves OUTPUT untouched when
it already holds that digest. Run at every build, with the outputs depending
on OUTPUT: another strlitgen remakes them even when its time stamp is older
than theirs (a package dates its files to its release), and a tool that only
got a new time stamp remakes nothing.
"""

import hashlib
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: strlitgen_tool_digest.py TOOL OUTPUT")
    tool, output = sys.argv[1:]
    digest = hashlib.sha256()
    with open(tool, "rb") as f:
        for block in iter(lambda: f.read(1 << 16), b""):
            digest.update(block)
    line = (digest.hexdigest() + "\n").encode("ascii")
    try:
        with open(output, "rb") as f:
            if f.read() == line:
                return
    except FileNotFoundError:
        pass
    with open(output, "wb") as f:
        f.write(line)


if __name__ == "__main__":
    main()

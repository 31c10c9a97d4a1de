#!/usr/bin/env python3
"""The README's example is what strlitgen does: its blur.cl is the fixture
tests/fixtures/blur.cl, and the output it shows is what strlitgen writes. The
files that docs/ shows whole ("the whole `examples/routes/meson.build`:")
are shown as they are.

Usage: readme_example_test.py STRLITGEN README FIXTURE WORK_DIR
"""

import os
import re
import subprocess
import sys


def main():
    tool, readme, fixture, work = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    shown_input = re.search(r"`blur\.cl`:\n\n```c\n(.*?)```", text, re.S).group(1)
    shown_output = re.search(r"writes `blur\.cl\.inc`:\n\n```c\n(.*?)```", text, re.S).group(1)
    with open(fixture, encoding="utf-8", newline="") as f:
        if f.read() != shown_input:
            sys.exit(f"README's blur.cl differs from {fixture}")
    os.makedirs(work, exist_ok=True)
    output = os.path.join(work, "blur.cl.inc")
    subprocess.run([tool, fixture, output], check=True)
    with open(output, encoding="utf-8", newline="") as f:
        written = f.read()
    if written != shown_output:
        sys.exit(f"strlitgen writes:\n{written}\nREADME shows:\n{shown_output}")
    # The example files that docs/ shows whole are shown as they are, so that
    # they work when copied: each block introduced as "the whole `FILE`".
    root = os.path.dirname(readme)
    shown_whole = 0
    for doc in sorted(os.listdir(os.path.join(root, "docs"))):
        if not doc.endswith(".md"):
            continue
        with open(os.path.join(root, "docs", doc), encoding="utf-8") as f:
            blocks = re.findall(r"whole\s+`([^`]+)`[^\n]*:\n\n```\w*\n(.*?)```", f.read(), re.S)
        for name, block in blocks:
            with open(os.path.join(root, name), encoding="utf-8") as f:
                if f.read() != block:
                    sys.exit(f"docs/{doc} shows {name} otherwise than it is")
            shown_whole += 1
    if shown_whole == 0:
        sys.exit("docs/ shows no example file whole")
    print("the README's example is what strlitgen writes")


if __name__ == "__main__":
    main()

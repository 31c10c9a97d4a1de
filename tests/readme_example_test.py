#!/usr/bin/env python3
"""The README's example is what strlitgen does: its blur.cl is the fixture
tests/fixtures/blur.cl, and the output it shows is what strlitgen writes. Its
Meson block, in docs/meson-make.md, is examples/meson/meson.build, whole.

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
    # The Meson build file is shown whole, so that it works when copied.
    root = os.path.dirname(readme)
    with open(os.path.join(root, "docs", "meson-make.md"), encoding="utf-8") as f:
        shown_meson = re.search(r"```meson\n(.*?)```", f.read(), re.S).group(1)
    meson = os.path.join(root, "examples", "meson", "meson.build")
    with open(meson, encoding="utf-8") as f:
        if f.read() != shown_meson:
            sys.exit(f"docs/meson-make.md's Meson block differs from {meson}")
    print("the README's example is what strlitgen writes")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""README.md's quick start, built as it shows it: tests/quickstart, whose
files hold the README's blocks, is built against the installed package in a
folder whose name a shell would read, its program and checks run, and then
the check fails on a backslash outside quotes, run by the command the README
gives for it, which must show where the text differs and what to do.

Usage: quickstart_test.py SOURCE_DIR PREFIX WORK_DIR
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path


def run(command, cwd, expect_success=True):
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    if (result.returncode == 0) != expect_success:
        sys.exit(f"{' '.join(map(str, command))}: status {result.returncode}\n"
                 f"{result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def main():
    root, prefix, work = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    source = work / "it's (quick) $start & go"
    shutil.copytree(root / "tests" / "quickstart", source)
    shutil.copy(root / "tests" / "fixtures" / "blur.cl", source / "kernels" / "blur.cl")

    # The command the README gives for the check, as it stands there.
    readme = (root / "README.md").read_text(encoding="utf-8")
    section = readme.split("\n## Embed files from CMake\n", 1)[1].split("\n## ", 1)[0]
    found = re.search(r"`(ctest [^`]*)`", section)
    if not found:
        sys.exit("README.md's 'Embed files from CMake' names no ctest command")
    ctest = found.group(1).split()

    run(["cmake", "-S", ".", "-B", "build", "-G", "Ninja", f"-DCMAKE_PREFIX_PATH={prefix}"],
        source)
    run(["cmake", "--build", "build"], source)
    printed = run([source / "build" / "app"], source)
    for name in ("shaders/sky.frag", "kernels/count.cl"):
        text = (source / name).read_text(encoding="utf-8")
        if text + "\n" not in printed:
            sys.exit(f"app does not print {name} as the file holds it")
    run(ctest, source)

    # A character literal's backslash, outside double quotes, on line 7 of
    # the README's blur.cl, at column 13.
    with open(source / "kernels" / "blur.cl", "a", encoding="utf-8") as kernel:
        kernel.write("#define NL '\\n'\n")
    run(["cmake", "--build", "build"], source)
    output = run(ctest, source, expect_success=False)
    shown = ["kernels/blur.cl:7:13: the embedded text differs from the file here\n",
             "  to embed the file as written, keep its backslashes inside double-quoted strings"]
    for line in shown:
        if line not in output:
            sys.exit(f"`{' '.join(ctest)}` does not show {line.strip()}:\n{output}")
    print(f"README.md's quick start builds; `{' '.join(ctest)}` shows where a check fails")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Converts one line longer than 2^31 bytes with the strlitgen binary.

Usage: large_line_test.py STRLITGEN [WORK_DIR]

The line is a double-quoted section whose body repeats x, an escaped quote
and y, and ends in a continuation backslash. It needs about 5 GiB of disk in
WORK_DIR and 6 GiB of memory.
"""

import os
import subprocess
import sys
import tempfile

REPEATS = (1 << 29) + 1       # the line is 4 * REPEATS + 2 = 2^31 + 6 bytes
BODY = b'x\\"y'               # inside the section: x \\\" y, 6 bytes


def main():
    binary = os.path.abspath(sys.argv[1])
    work = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(dir=work) as tmp:
        source = os.path.join(tmp, "in")
        target = os.path.join(tmp, "out")
        chunk = BODY * (1 << 20)
        with open(source, "wb") as f:
            f.write(b'"')
            left = REPEATS
            while left:
                n = min(left, 1 << 20)
                f.write(chunk if n == 1 << 20 else BODY * n)
                left -= n
            f.write(b"\\")
        assert os.path.getsize(source) == 4 * REPEATS + 2 > 1 << 31

        done = subprocess.run([binary, source, target], capture_output=True)
        assert (done.returncode, done.stdout, done.stderr) == (0, b"", b""), done
        os.remove(source)

        # Opening quote, escaped opening quote, each body as x\\\"y, the
        # continuation's closing quote, the line end.
        expected_size = 1 + 2 + 6 * REPEATS + 1 + 1
        size = os.path.getsize(target)
        assert size == expected_size, (size, expected_size)
        converted_body = b'x\\\\\\"y'
        with open(target, "rb") as f:
            head = f.read(15)
            f.seek(-14, os.SEEK_END)
            tail = f.read()
        assert head == b'"\\"' + converted_body * 2, head
        assert tail == converted_body * 2 + b'"\n', tail
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Runs the strlitgen binary on real files and checks what it leaves behind.

Usage: cli_test.py STRLITGEN [--runner CMD] [--windows]

--runner puts a command such as wine in front of the binary. --windows expects
what a Windows build does: CR LF line ends in the output and in messages, and
leaves out the POSIX-only cases (devices, /proc, file size limits).
"""

import argparse
import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

ARGS = None

USAGE = b"Usage: strlitgen input-file output-file\n"
MISSING = object()  # a file that must not exist afterwards


def line_ends(data):
    """The bytes as a text-mode stream on the target writes them."""
    return data.replace(b"\n", b"\r\n") if ARGS.windows else data


class Run:
    def __init__(self, args, cwd, limit_file_size=None, stdin=b""):
        def limit():
            # SIGXFSZ ignored turns the size limit into a plain write error.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))

        command = ARGS.runner + [ARGS.binary] + args
        done = subprocess.run(command, cwd=cwd, input=stdin,
                              capture_output=True, timeout=120,
                              preexec_fn=limit if limit_file_size is not None else None)
        self.status = done.returncode
        self.stdout = done.stdout
        self.stderr = done.stderr


class FileTest(unittest.TestCase):
    """A temporary directory for each test, and checks of what a run left."""

    def setUp(self):
        self.dir_handle = tempfile.TemporaryDirectory()
        self.dir = self.dir_handle.name

    def tearDown(self):
        self.dir_handle.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def contents(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return MISSING

    def check(self, run, status, stderr=b"", files=None):
        self.assertEqual(run.stderr, line_ends(stderr))
        self.assertEqual(run.status, status)
        self.assertEqual(run.stdout, b"")
        for name, expected in (files or {}).items():
            self.assertEqual(self.contents(name), expected, name)


class CaseTable(FileTest):
    # Each case: argument list, files before, exit status, stderr, files after.
    # Output contents are written with LF and checked with the target's line end.
    CASES = [
        ("no_arguments", [], {}, 1, USAGE, {}),
        ("one_argument", ["in"], {"in": b"a"}, 1, USAGE, {"in": b"a"}),
        ("three_arguments", ["in", "out", "more"], {"in": b"a"}, 1, USAGE,
         {"out": MISSING, "more": MISSING}),
        ("help_is_a_path", ["--help", "out"], {}, 1,
         b"Can not read from: --help\n", {"out": MISSING}),
        ("missing_input_keeps_output", ["nope", "out"], {"out": b"keep"}, 1,
         b"Can not read from: nope\n", {"out": b"keep"}),
        ("output_in_missing_directory", ["in", "no/such/out"], {"in": b"a"}, 1,
         b"Can not write to: no/such/out\n", {}),
        ("empty_input", ["in", "out"], {"in": b""}, 0, b"", {"out": b'"\\n"\n'}),
        ("no_line_end", ["in", "out"], {"in": b"a"}, 0, b"", {"out": b'"a\\n"\n'}),
        ("one_line_end", ["in", "out"], {"in": b"a\n"}, 0, b"",
         {"out": b'"a\\n"\n"\\n"\n'}),
        ("two_line_ends", ["in", "out"], {"in": b"a\n\n"}, 0, b"",
         {"out": b'"a\\n"\n"\\n"\n"\\n"\n'}),
        ("last_line_unterminated", ["in", "out"], {"in": b"a\nb"}, 0, b"",
         {"out": b'"a\\n"\n"b\\n"\n'}),
        ("longer_output_truncated", ["in", "out"], {"in": b"a", "out": b"x" * 1000}, 0, b"",
         {"out": b'"a\\n"\n'}),
        ("crlf_input", ["in", "out"],
         {"in": b'#define X \\\r\n  puts("a\\tb");\r\nlast\r'}, 0, b"",
         {"out": b'"#define X "\n"  puts(\\"a\\\\tb\\");\\n"\n"last\r\\n"\n'}),
        # Windows text mode would end the input at the Ctrl-Z byte.
        ("control_bytes_are_data", ["in", "out"], {"in": b"a\x1ab\x00c\x04\nd"}, 0, b"",
         {"out": b'"a\x1ab\x00c\x04\\n"\n"d\\n"\n'}),
        ("byte_order_mark_is_data", ["in", "out"], {"in": b"\xef\xbb\xbfa"}, 0, b"",
         {"out": b'"\xef\xbb\xbfa\\n"\n'}),
        ("directory_as_input", ["dir", "out"], {"dir/": None, "out": b"keep"}, 1,
         b"Can not read from: dir\n", {"out": b"keep"}),
        ("same_path", ["in", "in"], {"in": b"a"}, 1, b"Can not write to: in\n", {"in": b"a"}),
        ("same_file_other_spelling", ["in", "./sub/../in"], {"in": b"a", "sub/": None}, 1,
         b"Can not write to: ./sub/../in\n", {"in": b"a"}),
    ]

    def test_cases(self):
        for name, args, before, status, stderr, after in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as self.dir:
                for file, data in before.items():
                    if file.endswith("/"):
                        os.mkdir(self.path(file))
                    else:
                        self.write(file, data)
                run = Run(args, self.dir)
                # What a successful run wrote comes with the target's line ends.
                if status == 0:
                    after = {f: line_ends(d) for f, d in after.items()}
                self.check(run, status, stderr, after)
                if stderr == USAGE:
                    self.assertEqual(sorted(os.listdir(self.dir)), sorted(before))


class Links(FileTest):
    """Links made on the host; a Windows build sees them through wine."""

    def test_same_file_through_symlink(self):
        self.write("in", b"a")
        os.symlink("in", self.path("link"))
        self.check(Run(["in", "link"], self.dir), 1, b"Can not write to: link\n", {"in": b"a"})

    def test_same_file_through_hard_link(self):
        self.write("in", b"a")
        os.link(self.path("in"), self.path("hard"))
        self.check(Run(["hard", "in"], self.dir), 1, b"Can not write to: in\n", {"in": b"a"})


class PosixOnly(FileTest):
    def setUp(self):
        if ARGS.windows:
            self.skipTest("not on Windows")
        super().setUp()

    def test_devices_are_not_compared(self):
        run = Run(["/dev/stdin", "/dev/stdout"], self.dir, stdin=b'say "hi"')
        self.assertEqual((run.status, run.stderr), (0, b""))
        self.assertEqual(run.stdout, b'"say \\"hi\\"\\n"\n')

    def test_full_device_fails_and_stays(self):
        self.write("in", b"a\nb\n")
        self.check(Run(["in", "/dev/full"], self.dir), 1, b"Can not write to: /dev/full\n")
        self.assertTrue(os.path.exists("/dev/full"))

    def test_write_failure_removes_the_incomplete_output(self):
        # Enough lines to pass the size limit after some have been written.
        self.write("in", b"line\n" * 4000)
        run = Run(["in", "out"], self.dir, limit_file_size=4096)
        self.check(run, 1, b"Can not write to: out\n", {"out": MISSING})

    def test_write_failure_through_symlink_keeps_the_link(self):
        self.write("in", b"line\n" * 4000)
        os.symlink("target", self.path("link"))
        run = Run(["in", "link"], self.dir, limit_file_size=4096)
        self.check(run, 1, b"Can not write to: link\n")
        self.assertTrue(os.path.islink(self.path("link")))

    def test_unreadable_input_after_open(self):
        # /proc/self/mem opens but every read at offset 0 fails.
        self.write("out", b"keep")
        self.check(Run(["/proc/self/mem", "out"], self.dir), 1,
                   b"Can not read from: /proc/self/mem\n", {"out": b"keep"})


class WindowsOnly(FileTest):
    def setUp(self):
        if not ARGS.windows:
            self.skipTest("Windows text mode only")
        super().setUp()

    def test_crlf_and_lf_inputs_convert_alike(self):
        for text in (b'a "b\\c"\r\nd \\\r\ne', b'a "b\\c"\nd \\\ne'):
            with self.subTest(text=text):
                self.write("in", text)
                self.check(Run(["in", "out"], self.dir), 0, b"",
                           {"out": b'"a \\"b\\\\c\\"\\n"\r\n"d "\r\n"e\\n"\r\n'})


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runner", default="")
    parser.add_argument("--windows", action="store_true")
    ARGS, rest = parser.parse_known_args()
    ARGS.binary = os.path.abspath(ARGS.binary)
    ARGS.runner = ARGS.runner.split()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()

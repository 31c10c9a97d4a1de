#!/usr/bin/env python3
"""Runs the strlitgen-build binary on real files, for each of its jobs and for
wrong calls, and checks what it leaves behind.

Usage: build_cli_test.py STRLITGEN_BUILD [--runner CMD] [--windows] [TEST ...]
       build_cli_test.py --list

--runner puts a command such as wine in front of the binary. --windows
expects messages with CR LF line ends, as a Windows build writes them, and
leaves out the file size limit, which is POSIX only. --list prints
the name of every test, one a line, for CTest to run each on its own.
"""

import os
import signal
import subprocess
import sys
import tempfile
import unittest

import listed_tests

ARGS = None
MISSING = object()  # a file that must not exist afterwards

USAGE = (b"strlitgen-build: Usage: strlitgen-build pieces strlitgen-output array-output\n"
         b"strlitgen-build:        strlitgen-build limits list-file stamp-file\n")

# Over the literal limit by one byte: 16,380 bytes and the line feed after the
# last line.
OVER = b"x" * 16380
# At the limit: the continued line's literal loses its backslash and line end.
AT_LIMIT = b"y" * 16380 + b"\\\r\nz"
OVER_MESSAGE = (b"strlitgen: %s: %s:1: the literal of this line is 16381 bytes, and MSVC "
                b"refuses a literal over 16380 (C2026)\n"
                b"  add ARRAY to its strlitgen_generate call for an array of strings within "
                b"MSVC's limits%s\n")
WARNING = b"; -DSTRLITGEN_MSVC_LIMITS_ERROR=ON makes this an error"
STOP_MESSAGE = (b"strlitgen: %d of the texts above would not compile with MSVC; add ARRAY to "
                b"their strlitgen_generate calls for arrays of strings within MSVC's limits, "
                b"or shorten them\n")

# Times for the files, in seconds since the epoch, older to newer.
OLD, MIDDLE, NEW = 1_600_000_000, 1_700_000_000, 1_750_000_000


def limit_file_size(size):
    """Before exec: a file size limit, met as a plain write error."""
    def prepare():
        import resource  # POSIX only
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return prepare


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.dir_handle = tempfile.TemporaryDirectory()
        self.dir = self.dir_handle.name

    def tearDown(self):
        self.dir_handle.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data, time=None):
        with open(self.path(name), "wb") as f:
            f.write(data)
        if time is not None:
            os.utime(self.path(name), (time, time))

    def contents(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return MISSING

    def run_tool(self, args, preexec_fn=None):
        done = subprocess.run(ARGS.runner + [ARGS.binary] + args, cwd=self.dir,
                              capture_output=True, timeout=60, preexec_fn=preexec_fn)
        self.assertEqual(done.stdout, b"")
        return done

    def check(self, run, status, stderr, files=None):
        self.assertEqual(run.stderr, stderr.replace(b"\n", b"\r\n") if ARGS.windows else stderr)
        self.assertEqual(run.returncode, status)
        for name, expected in (files or {}).items():
            self.assertEqual(self.contents(name), expected, name)


class WrongCalls(BuildTest):
    CASES = [
        ("no_arguments", []),
        ("job_alone", ["pieces"]),
        ("one_argument_short", ["pieces", "in"]),
        ("one_argument_more", ["limits", "list", "stamp", "more"]),
        ("unknown_job", ["piece", "in", "out"]),
        ("job_in_other_case", ["Pieces", "in", "out"]),
        ("job_with_more_letters", ["limitsx", "list", "stamp"]),
        ("help", ["--help"]),
    ]

    def run_case(self, args):
        self.write("in", b'"a"\n')
        self.check(self.run_tool(args), 1, USAGE)
        self.assertEqual(os.listdir(self.dir), ["in"])


for _name, _args in WrongCalls.CASES:
    setattr(WrongCalls, "test_" + _name, lambda self, args=_args: self.run_case(args))


class Pieces(BuildTest):
    def test_cuts_and_leaves_no_part(self):
        self.write("in", b'"a\\n"\r\n"' + b"x" * 16381 + b'"\n')
        self.write("out", b"an older, longer output" * 1000)
        self.check(self.run_tool(["pieces", "in", "out"]), 0, b"",
                   {"out": b'"a\\n"\n"' + b"x" * 16364 + b'"\n"' + b"x" * 17 + b'"\n,\n',
                    "out.part": MISSING})

    def test_missing_input_keeps_output(self):
        self.write("out", b"keep")
        self.check(self.run_tool(["pieces", "nope", "out"]), 1,
                   b"strlitgen-build: Can not read from: nope\n", {"out": b"keep"})

    def test_directory_as_input(self):
        os.mkdir(self.path("dir"))
        self.check(self.run_tool(["pieces", "dir", "out"]), 1,
                   b"strlitgen-build: Can not read from: dir\n", {"out": MISSING})

    def test_output_in_missing_directory(self):
        self.write("in", b'"a"\n')
        self.check(self.run_tool(["pieces", "in", "no/out"]), 1,
                   b"strlitgen-build: Can not write to: no/out\n")

    def test_write_failure_leaves_nothing(self):
        if ARGS.windows:
            self.skipTest("POSIX only")
        self.write("in", b'"line"\n' * 4000)
        self.write("out", b"keep")
        run = self.run_tool(["pieces", "in", "out"], preexec_fn=limit_file_size(4096))
        self.check(run, 1, b"strlitgen-build: Can not write to: out\n",
                   {"out": b"keep", "out.part": MISSING})


class Limits(BuildTest):
    def run_limits(self, list_text, texts, list_time=OLD, stamp_time=None):
        """texts: name -> (bytes, time). The stamp exists when it has a time."""
        for name, (data, time) in texts.items():
            self.write(name, data, time)
        self.write("list", list_text, list_time)
        if stamp_time is not None:
            self.write("stamp", b"", stamp_time)
        return self.run_tool(["limits", "list", "stamp"])

    def stamp_time(self):
        return os.stat(self.path("stamp")).st_mtime

    def test_without_stamp_every_text_is_measured(self):
        run = self.run_limits(b"warning big.cl\nerror fine.cl\n",
                              {"big.cl": (OVER, NEW), "fine.cl": (AT_LIMIT, NEW)})
        self.check(run, 0, OVER_MESSAGE % (b"warning", b"big.cl", WARNING))
        self.assertGreater(self.stamp_time(), NEW)

    def test_error_over_a_limit_fails_and_removes_the_stamp(self):
        run = self.run_limits(b"error big.cl\n", {"big.cl": (OVER, NEW)}, stamp_time=MIDDLE)
        self.check(run, 1, OVER_MESSAGE % (b"error", b"big.cl", b"") + STOP_MESSAGE % 1,
                   {"stamp": MISSING})

    def test_stamp_newer_than_a_text_skips_it(self):
        run = self.run_limits(b"error big.cl\nerror new.cl\n",
                              {"big.cl": (OVER, OLD), "new.cl": (OVER, NEW)}, stamp_time=MIDDLE)
        self.check(run, 1, OVER_MESSAGE % (b"error", b"new.cl", b"") + STOP_MESSAGE % 1,
                   {"stamp": MISSING})

    def test_stamp_newer_than_every_text_is_touched(self):
        run = self.run_limits(b"error big.cl\n", {"big.cl": (OVER, OLD)}, stamp_time=MIDDLE)
        self.check(run, 0, b"")
        self.assertGreater(self.stamp_time(), NEW)

    def test_list_newer_than_the_stamp_measures_all(self):
        run = self.run_limits(b"error a.cl\nerror b.cl\n",
                              {"a.cl": (OVER, OLD), "b.cl": (OVER, OLD)},
                              list_time=NEW, stamp_time=MIDDLE)
        self.check(run, 1, OVER_MESSAGE % (b"error", b"a.cl", b"") +
                   OVER_MESSAGE % (b"error", b"b.cl", b"") + STOP_MESSAGE % 2, {"stamp": MISSING})

    def test_text_as_old_as_the_stamp_is_measured(self):
        run = self.run_limits(b"error big.cl\n", {"big.cl": (OVER, MIDDLE)}, stamp_time=MIDDLE)
        self.check(run, 1, OVER_MESSAGE % (b"error", b"big.cl", b"") + STOP_MESSAGE % 1,
                   {"stamp": MISSING})

    def test_path_with_spaces_and_utf8(self):
        name = "核心 kernel.cl"
        run = self.run_limits(b"error " + name.encode() + b"\n", {name: (OVER, NEW)})
        self.check(run, 1, OVER_MESSAGE % (b"error", name.encode(), b"") + STOP_MESSAGE % 1,
                   {"stamp": MISSING})

    def test_missing_text(self):
        run = self.run_limits(b"warning gone.cl\n", {}, stamp_time=MIDDLE)
        self.check(run, 1, b"strlitgen-build: Can not read from: gone.cl\n", {"stamp": MISSING})

    def test_line_that_names_no_kind(self):
        run = self.run_limits(b"error fine.cl\nnote fine.cl\n", {"fine.cl": (AT_LIMIT, NEW)},
                              stamp_time=MIDDLE)
        self.check(run, 1, b'strlitgen-build: Line 2 is not "error PATH" or "warning PATH" in: '
                           b'list\n', {"stamp": MISSING})

    def test_missing_list(self):
        self.check(self.run_tool(["limits", "nope", "stamp"]), 1,
                   b"strlitgen-build: Can not read from: nope\n", {"stamp": MISSING})

    def test_stamp_that_cannot_be_written(self):
        self.write("fine.cl", AT_LIMIT)
        self.write("list", b"error fine.cl\n")
        self.check(self.run_tool(["limits", "list", "no/stamp"]), 1,
                   b"strlitgen-build: Can not write to: no/stamp\n")


def main():
    listed_tests.main(sys.modules[__name__])


if __name__ == "__main__":
    main()

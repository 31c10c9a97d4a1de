#!/usr/bin/env python3
"""Runs the strlitgen binary on real files and checks what it leaves behind.

Usage: cli_test.py STRLITGEN [--runner CMD] [--windows] [--shim LIB [--shim-binary TOOL]] [TEST ...]
       cli_test.py --list

--runner puts a command such as wine in front of the binary. --windows expects
what a Windows build does: CR LF line ends in the output and in messages, and
leaves out the POSIX-only cases (devices, FIFOs, /proc, file size limits).
--shim names tests/shim's library, which makes reads and closes fail on
request; the cases that need it are skipped without it. --shim-binary is the
strlitgen those cases run, when the one under test is linked fully static.
--list prints the name of every group of tests, one a line, for CTest to run each on its
own.
"""

import collections
import os
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

import listed_tests

ARGS = None

USAGE = b"Usage: strlitgen input-file output-file\n"
MISSING = object()  # a file that must not exist afterwards


def line_ends(data):
    """The bytes as a text-mode stream on the target writes them."""
    return data.replace(b"\n", b"\r\n") if ARGS.windows else data


# No test writes more; a regression that loops on writing meets this limit
# instead of filling the disk.
RUNAWAY_FILE_SIZE = 8 << 20


def posix_child(limit_file_size=RUNAWAY_FILE_SIZE):
    """What a POSIX child needs before exec: SIGPIPE and SIGXFSZ ignored, so
    that a closed pipe or the size limit become plain write errors."""
    def prepare():
        import resource  # POSIX only
        signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))
    return prepare


def shim_environment(**failures):
    """The environment for a run with the failure shim loaded."""
    env = dict(os.environ, LD_PRELOAD=ARGS.shim, **failures)
    # A sanitizer build wants its runtime first; the shim only wraps libc.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    return env


def command(args, binary=None):
    return ARGS.runner + [binary or ARGS.binary] + args


Result = collections.namedtuple("Result", "status stdout stderr")


def run_tool(args, cwd, limit_file_size=RUNAWAY_FILE_SIZE, stdin=b"", env=None, binary=None):
    done = subprocess.run(command(args, binary), cwd=cwd, input=stdin, env=env,
                          capture_output=True, timeout=60,
                          preexec_fn=None if ARGS.windows else posix_child(limit_file_size))
    return Result(done.returncode, done.stdout, done.stderr)


def wait_for(condition, what, seconds=30):
    """Polls until condition() holds; fails the test after the deadline."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up after {seconds} s waiting for {what}")
        time.sleep(0.01)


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

    def run_case(self, args, before, status, stderr, after):
        for file, data in before.items():
            if file.endswith("/"):
                os.mkdir(self.path(file))
            else:
                self.write(file, data)
        run = run_tool(args, self.dir)
        # What a successful run wrote comes with the target's line ends.
        if status == 0:
            after = {f: line_ends(d) for f, d in after.items()}
        self.check(run, status, stderr, after)
        if stderr == USAGE:
            self.assertEqual(sorted(os.listdir(self.dir)), sorted(before))


# One test method a row, so that CTest names the row that fails.
for _name, *_row in CaseTable.CASES:
    setattr(CaseTable, "test_" + _name, lambda self, row=_row: self.run_case(*row))


class Links(FileTest):
    """Links made on the host; a Windows build sees them through wine."""

    def test_same_file_through_symlink(self):
        self.write("in", b"a")
        os.symlink("in", self.path("link"))
        self.check(run_tool(["in", "link"], self.dir), 1, b"Can not write to: link\n", {"in": b"a"})

    def test_same_file_through_hard_link(self):
        self.write("in", b"a")
        os.link(self.path("in"), self.path("hard"))
        self.check(run_tool(["hard", "in"], self.dir), 1, b"Can not write to: in\n", {"in": b"a"})


class UnicodePaths(FileTest):
    """Names that no single ANSI code page holds: CJK, Greek with a space, and
    an emoji outside the Basic Multilingual Plane, for files and a folder.
    Messages name them in UTF-8, as given."""

    INPUT = "核心 kernel.cl"
    OUTPUT = "Ωμέγα έξοδος.inc"
    FOLDER = "目录 Ω🙂"

    def test_converts_between_such_names(self):
        os.mkdir(self.path(self.FOLDER))
        self.write(os.path.join(self.FOLDER, "🙂.cl"), b'say "hi"\n')
        run = run_tool([os.path.join(self.FOLDER, "🙂.cl"), os.path.join(self.FOLDER, self.OUTPUT)],
                       self.dir)
        self.check(run, 0, b"", {os.path.join(self.FOLDER, self.OUTPUT):
                                 line_ends(b'"say \\"hi\\"\\n"\n"\\n"\n')})

    def test_missing_input_is_named(self):
        run = run_tool([self.INPUT, self.OUTPUT], self.dir)
        self.check(run, 1, f"Can not read from: {self.INPUT}\n".encode(), {self.OUTPUT: MISSING})

    def test_unwritable_output_is_named(self):
        self.write(self.INPUT, b"a")
        output = self.FOLDER + "/" + self.OUTPUT  # the folder does not exist
        run = run_tool([self.INPUT, output], self.dir)
        self.check(run, 1, f"Can not write to: {output}\n".encode())

    def test_same_file_is_refused(self):
        self.write(self.INPUT, b"a")
        run = run_tool([self.INPUT, "./" + self.INPUT], self.dir)
        self.check(run, 1, f"Can not write to: ./{self.INPUT}\n".encode(), {self.INPUT: b"a"})


class PosixOnly(FileTest):
    def setUp(self):
        if ARGS.windows:
            self.skipTest("not on Windows")
        super().setUp()

    def start(self, args, limit_file_size=RUNAWAY_FILE_SIZE):
        return subprocess.Popen(command(args), cwd=self.dir, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                preexec_fn=posix_child(limit_file_size))

    def finish(self, process):
        try:
            stdout, stderr = process.communicate(timeout=60)
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()
        return Result(process.returncode, stdout, stderr)

    def test_devices_are_not_compared(self):
        run = run_tool(["/dev/stdin", "/dev/stdout"], self.dir, stdin=b'say "hi"')
        self.assertEqual((run.status, run.stderr), (0, b""))
        self.assertEqual(run.stdout, b'"say \\"hi\\"\\n"\n')

    def test_two_paths_to_one_device_are_not_the_same_file(self):
        # Links in this directory, so that no regression can touch the device.
        os.symlink("/dev/null", self.path("null_in"))
        os.symlink("/dev/null", self.path("null_out"))
        self.check(run_tool(["null_in", "null_out"], self.dir), 0)
        self.assertTrue(os.path.islink(self.path("null_out")))

    def test_each_line_is_flushed_as_written(self):
        os.mkfifo(self.path("in"))
        process = self.start(["in", "out"])
        try:
            with open(self.path("in"), "wb", buffering=0) as fifo:
                fifo.write(b'first "line"\n')
                # The input stays open: the second line does not exist yet.
                wait_for(lambda: self.contents("out") == b'"first \\"line\\"\\n"\n',
                         "the first line in the output")
                fifo.write(b"second")
        finally:
            run = self.finish(process)
        self.check(run, 0, b"", {"out": b'"first \\"line\\"\\n"\n"second\\n"\n'})

    def test_write_failure_ends_the_run_at_once(self):
        # The input stays open: a run that went on reading would never end.
        os.mkfifo(self.path("in"))
        process = self.start(["in", "out"], limit_file_size=4)
        with open(self.path("in"), "wb", buffering=0) as fifo:
            fifo.write(b"a line longer than the size limit\n")
            wait_for(lambda: process.poll() is not None, "the run to end")
            run = self.finish(process)
        self.check(run, 1, b"Can not write to: out\n", {"out": MISSING})

    def test_write_failure_removes_the_incomplete_output(self):
        # Enough lines to pass the size limit after some have been written.
        self.write("in", b"line\n" * 4000)
        run = run_tool(["in", "out"], self.dir, limit_file_size=4096)
        self.check(run, 1, b"Can not write to: out\n", {"out": MISSING})

    def test_write_failure_through_symlink_keeps_the_link(self):
        self.write("in", b"line\n" * 4000)
        os.symlink("target", self.path("link"))
        run = run_tool(["in", "link"], self.dir, limit_file_size=4096)
        self.check(run, 1, b"Can not write to: link\n")
        self.assertTrue(os.path.islink(self.path("link")))

    def test_write_failure_to_a_full_device(self):
        self.write("in", b"a\nb\n")
        os.symlink("/dev/full", self.path("full"))
        self.check(run_tool(["in", "full"], self.dir), 1, b"Can not write to: full\n")

    def test_write_failure_on_a_pipe_keeps_the_pipe(self):
        self.write("in", b"line\n" * 100000)
        os.mkfifo(self.path("pipe"))
        process = self.start(["in", "pipe"])
        with open(self.path("pipe"), "rb") as reader:
            self.assertEqual(reader.read(6), b'"line\\')
        run = self.finish(process)
        self.check(run, 1, b"Can not write to: pipe\n")
        self.assertTrue(stat.S_ISFIFO(os.lstat(self.path("pipe")).st_mode))

    def test_unreadable_input_after_open(self):
        # /proc/self/mem opens but every read at offset 0 fails.
        self.write("out", b"keep")
        self.check(run_tool(["/proc/self/mem", "out"], self.dir), 1,
                   b"Can not read from: /proc/self/mem\n", {"out": b"keep"})


class ShimFailures(FileTest):
    """Failures that only a misbehaving file system gives, made by the shim."""

    def setUp(self):
        if ARGS.windows or not ARGS.shim:
            self.skipTest("needs the failure shim (Linux)")
        super().setUp()

    def test_read_error_after_the_output_was_opened(self):
        # The first read fills the stream's buffer with many lines, so the
        # output is open and holds some of them when the second read fails.
        self.write("in", b"line\n" * 20000)
        run = run_tool(["in", "out"], self.dir, env=shim_environment(IO_FAILURE_READS_OK="1"),
                       binary=ARGS.shim_binary)
        self.check(run, 1, b"Can not read from: in\n", {"out": MISSING})

    def test_failed_close_after_good_flushes(self):
        self.write("in", b"a\nb\n")
        run = run_tool(["in", "out"], self.dir, env=shim_environment(IO_FAILURE_FCLOSE="1"),
                       binary=ARGS.shim_binary)
        self.check(run, 1, b"Can not write to: out\n", {"out": MISSING})

    def test_shim_alone_changes_nothing(self):
        self.write("in", b"a\nb")
        run = run_tool(["in", "out"], self.dir, env=shim_environment(), binary=ARGS.shim_binary)
        self.check(run, 0, b"", {"out": b'"a\\n"\n"b\\n"\n'})


class WindowsOnly(FileTest):
    def setUp(self):
        if not ARGS.windows:
            self.skipTest("Windows text mode only")
        super().setUp()

    def test_crlf_and_lf_inputs_convert_alike(self):
        for text in (b'a "b\\c"\r\nd \\\r\ne', b'a "b\\c"\nd \\\ne'):
            with self.subTest(text=text):
                self.write("in", text)
                self.check(run_tool(["in", "out"], self.dir), 0, b"",
                           {"out": b'"a \\"b\\\\c\\"\\n"\r\n"d "\r\n"e\\n"\r\n'})


def main():
    # A fully static strlitgen loads no preloaded library: the shim's tests
    # then run a build of the same code that links the C library shared.
    listed_tests.main(sys.modules[__name__], ["--shim", "--shim-binary"])


if __name__ == "__main__":
    main()

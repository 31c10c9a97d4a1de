#!/usr/bin/env python3
"""Runs the strlitgen-build binary on real files, for each of its jobs and for
wrong calls, and checks what it leaves behind.

Usage: build_cli_test.py STRLITGEN_BUILD [--runner CMD] [--windows] [TEST ...]
       build_cli_test.py --list

--runner puts a command such as wine in front of the binary. --windows
expects messages with CR LF line ends, as a Windows build writes them, and
leaves out the file size limit, which is POSIX only. --list prints
the name of every group of tests, one a line, for CTest to run each on its own.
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
         b"strlitgen-build:        strlitgen-build limits list-file stamp-file\n"
         b"strlitgen-build:        strlitgen-build table header source source-dir build-dir base file...\n"
         b"strlitgen-build:        strlitgen-build check string|array source base... -- file...\n"
         b"strlitgen-build:        strlitgen-build copy from to [from to]...\n")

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

    def absolute(self, name):
        """The file's whole path, links resolved, as the program names it: under
        wine, on the drive Z: that holds the root."""
        path = os.path.realpath(self.path(name))
        return "Z:" + path.replace("/", "\\") if ARGS.windows else path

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
        ("table_without_files", ["table", "t.h", "t.c", ".", ".", "."]),
        ("check_in_another_form", ["check", "strings", "m.c", ".", ".", "--", "in"]),
        ("check_without_files", ["check", "string", "m.c", ".", ".", "--"]),
        ("check_without_dashes", ["check", "string", "m.c", ".", ".", "in"]),
        ("check_with_one_base", ["check", "string", "m.c", ".", "--", "in"]),
        ("copy_without_a_pair", ["copy", "in", "out", "more"]),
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


class Table(BuildTest):
    def make_texts(self):
        os.makedirs(self.path("src/kernels/common"))
        os.mkdir(self.path("build"))
        self.write("src/kernels/offset.h", b"a\n")
        self.write("src/kernels/common/scale.h", b"b\n")

    def table(self, header="build/t.h", base="src/kernels", files=("src/kernels/offset.h",)):
        return self.run_tool(["table", header, "build/t.c", "src", "build", base] + list(files))

    def test_names_below_the_base_and_includes_below_the_source_folder(self):
        self.make_texts()
        self.check(self.table(files=["src/kernels/common/scale.h", "src/kernels/offset.h"]), 0, b"")
        source = self.contents("build/t.c")
        self.assertIn(b'#include "kernels/common/scale.h.inc"\n;\n', source)
        # common/scale.h, then offset.h, in hexadecimal escapes.
        self.assertIn(b'  "\\x63\\x6f\\x6d\\x6d\\x6f\\x6e\\x2f\\x73\\x63\\x61\\x6c\\x65\\x2e\\x68",\n'
                      b'  "\\x6f\\x66\\x66\\x73\\x65\\x74\\x2e\\x68",\n', source)
        self.assertIn(b"enum { t_count = 2 };", self.contents("build/t.h"))

    def test_unchanged_bytes_keep_the_time_stamps(self):
        self.make_texts()
        self.check(self.table(), 0, b"")
        for name in ("build/t.h", "build/t.c"):
            os.utime(self.path(name), (OLD, OLD))
        self.check(self.table(), 0, b"")
        self.assertEqual([os.stat(self.path(n)).st_mtime for n in ("build/t.h", "build/t.c")], [OLD, OLD])
        # Another file list changes the source, and the header with its count.
        self.check(self.table(files=["src/kernels/offset.h", "src/kernels/common/scale.h"]), 0, b"")
        self.assertNotEqual(os.stat(self.path("build/t.c")).st_mtime, OLD)
        self.assertNotEqual(os.stat(self.path("build/t.h")).st_mtime, OLD)

    def test_headers_that_name_no_table(self):
        self.make_texts()
        for header in ("build/9t.h", "build/t-x.h", "build/t.hpp", "build/.h"):
            with self.subTest(header=header):
                self.check(self.table(header=header), 1,
                           b"strlitgen-build: The header is NAME.h, and NAME begins the table's C names: "
                           b"letters, digits and '_', no digit first: " + header.encode() + b"\n")
        self.assertEqual(os.listdir(self.path("build")), [])

    def test_file_outside_the_base(self):
        self.make_texts()
        run = self.table(base="src/kernels/common")
        self.assertEqual(run.returncode, 1)
        self.assertIn(b"strlitgen-build: Not below the table's base folder, so it has no name in the table: ",
                      run.stderr)
        self.assertEqual(os.listdir(self.path("build")), [])

    def test_file_that_cannot_be_read(self):
        # The table reads each file for its line map.
        self.make_texts()
        self.check(self.table(files=["src/kernels/offset.h", "src/kernels/gone.h"]), 1,
                   b"strlitgen-build: Can not read from: " + self.absolute("src/kernels/gone.h").encode() + b"\n")
        self.assertEqual(os.listdir(self.path("build")), [])

    def test_line_maps_and_paths(self):
        self.make_texts()
        self.write("src/kernels/offset.h", b"a\\\nb\\\r\nc\n")
        self.check(self.table(), 0, b"")
        source = self.contents("build/t.c")
        # Lines 1 and 2 end joined; the text has two lines, "abc" and the empty one.
        self.assertIn(b"static const unsigned long text_0_joined[] = {1, 2, 0, 2};\n", source)
        escaped = b"".join(b"\\x%02x" % byte for byte in self.absolute("src/kernels/offset.h").encode())
        self.assertIn(b"#ifdef STRLITGEN_LIVE\nstatic const char* const t_paths[] = {\n  \"" + escaped + b"\",\n",
                      source)

    def test_live_path_where_links_lead(self):
        # As in Bazel's sandbox: the base folder's file is a link into a
        # linked folder; the live path is the file there, the names stay.
        if ARGS.windows:
            self.skipTest("making symbolic links takes a privilege on Windows")
        self.make_texts()
        os.makedirs(self.path("workspace/real"))
        self.write("workspace/real/k.h", b"k\n")
        os.symlink(self.path("workspace/real"), self.path("workspace/linked"))
        os.symlink(self.path("workspace/linked/k.h"), self.path("src/kernels/k.h"))
        self.check(self.table(files=["src/kernels/k.h"]), 0, b"")
        source = self.contents("build/t.c")
        real = os.path.realpath(self.path("workspace/real/k.h")).encode()
        self.assertIn(b"  \"" + b"".join(b"\\x%02x" % byte for byte in real) + b"\",\n", source)
        self.assertIn(b'#include "kernels/k.h.inc"\n', source)
        self.assertIn(b"  \"" + b"".join(b"\\x%02x" % byte for byte in b"k.h") + b"\",\n", source)

    def test_output_no_include_can_name(self):
        if ARGS.windows:
            self.skipTest("Windows names no file with '\"' or '>'")
        self.make_texts()
        self.write('src/kernels/">.h', b"c\n")
        run = self.table(files=['src/kernels/">.h'])
        self.assertEqual(run.returncode, 1)
        self.assertIn(b"""strlitgen-build: No #include can name an output whose name holds both '"' and '>', so rename: """,
                      run.stderr)


class Check(BuildTest):
    def test_files_named_from_the_closest_base(self):
        os.makedirs(self.path("top/app"))
        self.write("top/common.glsl", b"a\n")
        self.write("top/app/k.cl", b"b\n")
        self.check(self.run_tool(["check", "string", "m.c", "top/app", "out/app", "top", "out", "--",
                                  "top/app/k.cl", "top/common.glsl"]), 0, b"")
        source = self.contents("m.c")
        self.assertIn(b'#include "k.cl.inc"\n', source)
        self.assertIn(b'#include "common.glsl.inc"\n', source)
        self.assertIn(b'  {"\\x6b\\x2e\\x63\\x6c", text_0, sizeof text_0 - 1, 1},\n', source)
        self.assertIn(b", text_1, sizeof text_1 - 1, 3},\n", source)

    def test_unchanged_bytes_keep_the_time_stamp(self):
        self.write("k.cl", b"b\n")
        args = ["check", "array", "m.c", ".", ".", "--", "k.cl"]
        self.check(self.run_tool(args), 0, b"")
        os.utime(self.path("m.c"), (OLD, OLD))
        self.check(self.run_tool(args), 0, b"")
        self.assertEqual(os.stat(self.path("m.c")).st_mtime, OLD)

    def test_source_that_cannot_be_written(self):
        self.check(self.run_tool(["check", "string", "no/m.c", ".", ".", "--", "k.cl"]), 1,
                   b"strlitgen-build: Can not write to: no/m.c\n")


class Copy(BuildTest):
    def test_differing_bytes_are_copied_with_the_mode(self):
        self.write("tool", b"new tool", time=OLD)
        os.chmod(self.path("tool"), 0o755)
        self.write("copy", b"old", time=NEW)
        self.check(self.run_tool(["copy", "tool", "copy"]), 0, b"", {"copy": b"new tool", "copy.part": MISSING})
        if not ARGS.windows:
            self.assertEqual(os.stat(self.path("copy")).st_mode & 0o777, 0o755)

    def test_equal_bytes_leave_the_copy_alone(self):
        self.write("tool", b"same", time=NEW)
        self.write("copy", b"same", time=OLD)
        self.check(self.run_tool(["copy", "tool", "copy"]), 0, b"")
        self.assertEqual(os.stat(self.path("copy")).st_mtime, OLD)

    def test_each_pair_in_one_call(self):
        self.write("tool", b"new tool")
        self.write("copy", b"old")
        self.write("engine", b"same", time=NEW)
        self.write("engine copy", b"same", time=OLD)
        self.check(self.run_tool(["copy", "tool", "copy", "engine", "engine copy"]), 0, b"",
                   {"copy": b"new tool", "engine copy": b"same"})
        self.assertEqual(os.stat(self.path("engine copy")).st_mtime, OLD)

    def test_missing_tool_keeps_the_copy(self):
        self.write("copy", b"keep")
        self.check(self.run_tool(["copy", "nope", "copy"]), 1,
                   b"strlitgen-build: Can not read from: nope\n", {"copy": b"keep"})

    def test_missing_folder_names_the_copy(self):
        self.write("tool", b"tool")
        self.check(self.run_tool(["copy", "tool", "gone/copy"]), 1,
                   b"strlitgen-build: Can not write to: gone/copy\n", {"gone": MISSING})


def main():
    listed_tests.main(sys.modules[__name__])


if __name__ == "__main__":
    main()

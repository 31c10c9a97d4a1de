#!/usr/bin/env python3
"""A table that strlitgen-build writes, compiled as C90 and as C++ with every
warning, both as a release build (no STRLITGEN_LIVE) and as a live one, and
run: the release object holds no path of the files, the live one reads a
changed file, and both give the line maps.

Usage: live_table_test.py STRLITGEN STRLITGEN_BUILD CC CXX LIVE_LIBRARY LIVE_INCLUDE WORK_DIR [LINK_FLAGS]

LINK_FLAGS (one argument, split at spaces) are what the build links its
programs with, such as a sanitizer's.
"""

import os
import shutil
import subprocess
import sys
import unittest

ARGS = None
# A folder name found nowhere else, to look for in the objects.
BASE_NAME = "base_Q7zK"
SKY = b"#version 450\nfloat f = 1.0 \\\n  + 2.0;\nvoid main() {}\n"
WARNINGS = ["-Wall", "-Wextra", "-Wpedantic", "-Werror"]
LANGUAGES = {"c": ("CC", ["-x", "c", "-std=c90"]), "cxx": ("CXX", ["-x", "c++", "-std=c++17"])}


def run(args, **kwargs):
    done = subprocess.run(args, capture_output=True, timeout=120, **kwargs)
    if done.returncode != 0:
        raise AssertionError("%s failed:\n%s%s" % (" ".join(args), done.stdout.decode(), done.stderr.decode()))
    return done


class LiveTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = os.path.abspath(ARGS.work)
        shutil.rmtree(cls.work, ignore_errors=True)
        cls.base = os.path.join(cls.work, BASE_NAME)
        cls.out = os.path.join(cls.work, "out")
        os.makedirs(os.path.join(cls.base, "common"))
        os.makedirs(os.path.join(cls.out, "common"))
        cls.write("sky.glsl", SKY)
        cls.write("common/k.cl", b"kernel\n")
        for name in ("sky.glsl", "common/k.cl"):
            run([ARGS.strlitgen, os.path.join(cls.base, name), os.path.join(cls.out, name + ".inc")])
        run([ARGS.strlitgen_build, "table", "shaders.h", "shaders.c", cls.base, cls.out, cls.base,
             os.path.join(cls.base, "sky.glsl"), os.path.join(cls.base, "common/k.cl")], cwd=cls.out)
        # Relative names and no debug information, so that an object holds
        # only what the source makes it hold.
        cls.objects = {}
        for language, (compiler, options) in LANGUAGES.items():
            for live in (False, True):
                name = "table_%s_%s.o" % (language, "live" if live else "release")
                run([getattr(ARGS, compiler.lower())] + options + WARNINGS + ["-I.", "-I" + ARGS.include] +
                    (["-DSTRLITGEN_LIVE"] if live else []) + ["-c", "shaders.c", "-o", name], cwd=cls.out)
                cls.objects[(language, live)] = name
        run([ARGS.cc, "-std=c90"] + WARNINGS + ["-I.", "-c", os.path.join(ARGS.source, "table_main.c"),
                                                 "-o", "main.o"], cwd=cls.out)

    @classmethod
    def write(cls, name, data):
        with open(os.path.join(cls.base, name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(os.path.join(self.out, name), "rb") as f:
            return f.read()

    def program(self, language, live):
        name = "main_%s_%s" % (language, "live" if live else "release")
        run([ARGS.cxx, "main.o", self.objects[(language, live)]] + ([ARGS.library] if live else []) +
            ARGS.link_flags + ["-o", name], cwd=self.out)
        return os.path.join(self.out, name)

    def test_release_objects_hold_no_path(self):
        for (language, live), name in self.objects.items():
            with self.subTest(language=language, live=live):
                found = BASE_NAME.encode() in self.read(name)
                # The live one holds the paths, which shows that the search finds them.
                self.assertEqual(found, live)
        preprocessed = run([ARGS.cc, "-E", "-P", "-I.", "-I" + ARGS.include, "shaders.c"], cwd=self.out).stdout
        self.assertNotIn(BASE_NAME.encode(), preprocessed)
        self.assertIn(b"shaders_joined", preprocessed)

    def test_release_build_gives_the_embedded_texts(self):
        # Linked without the live library: it calls none of it.
        done = run([self.program("c", False), "sky.glsl", "common/k.cl", "none.cl"])
        self.assertEqual(done.stdout.decode(),
                         "live 0\n"
                         "sky.glsl: generation 1, 52 bytes, file sky.glsl, error none\n"
                         "#version 450\nfloat f = 1.0   + 2.0;\nvoid main() {}\n\n"
                         "file lines: 1 2 4 5\n"
                         "common/k.cl: generation 1, 8 bytes, file common/k.cl, error none\n"
                         "kernel\n\n"
                         "file lines: 1 2\n"
                         "none.cl: none, generation 0\n")
        self.assertEqual(done.stderr, b"")

    def test_live_build_reads_the_changed_file(self):
        sky = os.path.join(self.base, "sky.glsl")
        for language in LANGUAGES:
            with self.subTest(language=language):
                program = self.program(language, True)
                try:
                    # The file as it was built: the same bytes, generation 1.
                    done = run([program, "sky.glsl"])
                    self.assertEqual(done.stdout.decode(),
                                     "live 1\n"
                                     "sky.glsl: generation 1, 52 bytes, file %s, error none\n"
                                     "#version 450\nfloat f = 1.0   + 2.0;\nvoid main() {}\n\n"
                                     "file lines: 1 2 4 5\n" % sky)
                    self.write("sky.glsl", b"a \\\n\\\nb\nc\n")
                    done = run([program, "sky.glsl"])
                    self.assertEqual(done.stdout.decode(),
                                     "live 1\n"
                                     "sky.glsl: generation 2, 7 bytes, file %s, error none\n"
                                     "a b\nc\n\n"
                                     "file lines: 1 4 5\n" % sky)
                    # A lone CR: rejected, with the embedded text kept.
                    self.write("sky.glsl", b"ok\nx\ry\n")
                    done = run([program, "sky.glsl"])
                    error = "%s:2: a carriage return that does not end the line, which compilers read as a line end" % sky
                    self.assertEqual(done.stdout.decode().splitlines()[1],
                                     "sky.glsl: generation 1, 52 bytes, file %s, error %s" % (sky, error))
                    self.assertEqual(done.stderr.decode(), "strlitgen: live: %s\n" % error)
                finally:
                    self.write("sky.glsl", SKY)


def main():
    global ARGS
    if len(sys.argv) < 8:
        sys.exit(__doc__)

    class Args:
        pass
    ARGS = Args()
    (ARGS.strlitgen, ARGS.strlitgen_build, ARGS.cc, ARGS.cxx, ARGS.library, ARGS.include,
     ARGS.work) = sys.argv[1:8]
    ARGS.link_flags = sys.argv[8].split() if len(sys.argv) > 8 else []
    ARGS.source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "live")
    unittest.main(argv=[sys.argv[0]], verbosity=2)


if __name__ == "__main__":
    main()

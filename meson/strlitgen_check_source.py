#!/usr/bin/env python3
"""Writes the main source of a strlitgen check program, for Meson and Make.

    strlitgen_check_source.py OUTPUT SOURCE_DIR BUILD_DIR FILE...

The program holds each FILE's output as a string and compares it with the
file, with the comparison in strlitgen_check.c. Each output is included by
the name strlitgen's outputs get in a build: the file's path below SOURCE_DIR
or BUILD_DIR, whichever holds it more closely, with .inc added (a file below
neither by its file name alone). The program names each file the same way,
relative to the first or second directory on its own command line, so that
the source holds no folder of the checkout; run it with SOURCE_DIR and
BUILD_DIR as arguments. OUTPUT ends in .c or .cpp, the language of the
target whose compile the check repeats; it is written only when its bytes
change, so a build with nothing new compiles nothing.
"""

import os
import sys


def c_string(text):
    # Each byte as a hexadecimal escape, which no compiler reads as anything
    # else: not as a quote, a trigraph or a character to transcode.
    return '"' + "".join("\\x%02x" % byte for byte in text.encode("utf-8")) + '"'


def name_of(path, bases):
    """(number of the base directory, path below it); (0, path) if none holds it."""
    path = os.path.abspath(path)
    best = (0, path)
    best_length = -1
    for number, base in enumerate(bases, start=1):
        base = os.path.abspath(base)
        if os.path.commonpath([base, path]) == base and len(base) > best_length:
            best_length = len(base)
            best = (number, os.path.relpath(path, base).replace(os.sep, "/"))
    return best


def include_of(path, source_dir, build_dir):
    """(number of the base directory, name below it, the output's name as an
    #include spells it, quoted) for the file `path`."""
    base, name = name_of(path, [source_dir, build_dir])
    include = (name if base else os.path.basename(path)) + ".inc"
    # #include "..." cannot name a file with a double quote; <...> can,
    # unless the name also holds a >.
    if '"' not in include:
        return base, name, '"' + include + '"'
    if ">" not in include:
        return base, name, "<" + include + ">"
    sys.exit(f"{path}: an output whose name holds both '\"' and '>' cannot be included; "
             "rename the file")


def write_if_changed(output, data):
    try:
        with open(output, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(output, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    output, source_dir, build_dir = sys.argv[1:4]
    texts = []
    entries = []
    for index, path in enumerate(sys.argv[4:]):
        base, name, include = include_of(path, source_dir, build_dir)
        texts.append(f"static const char text_{index}[] =\n#include {include}\n;\n")
        entries.append(f"  {{{c_string(name)}, text_{index}, sizeof text_{index} - 1, {base}}},\n")
    source = (
        "/* Made by strlitgen_check_source.py. */\n"
        '#include "strlitgen_check.h"\n'
        "\n" + "".join(texts) + "\n"
        "static const struct strlitgen_embedded files[] = {\n" + "".join(entries) + "};\n"
        "\n"
        "int main(int argc, char** argv) {\n"
        "  return strlitgen_check_main(argc, argv, files, sizeof files / sizeof files[0]);\n"
        "}\n"
    ).encode("utf-8")
    write_if_changed(output, source)


if __name__ == "__main__":
    main()

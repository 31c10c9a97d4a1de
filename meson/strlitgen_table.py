#!/usr/bin/env python3
"""Writes a table of texts by name, for Meson and Make: the header and source
that strlitgen_generate(... TABLE) writes in CMake, from the same templates.

    strlitgen_table.py HEADER SOURCE SOURCE_DIR BUILD_DIR BASE FILE...

HEADER is <name>.h, where <name>, the table's name, begins its C names:
<name>_count, the arrays <name>_names, <name>_texts and <name>_lengths in the
order of the FILEs, as nvrtcCreateProgram and clCompileProgram take them, and
<name>_find(), which looks a text up by its name. A file's name in the table
is its path relative to the folder BASE, as a kernel's #include writes it.
SOURCE, ending in .c (or .cpp, in a project without C), holds the texts: it
includes each file's output by the name that strlitgen's outputs get in a
build, its path below SOURCE_DIR or BUILD_DIR, whichever holds it more
closely, with .inc added (a file below neither by its file name alone), so it
is compiled in a target that has the outputs. Each file is written only when
its bytes change.
"""

import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from strlitgen_check_source import c_string, include_of, write_if_changed  # noqa: E402

# The templates beside an installed script (<prefix>/share/strlitgen/table),
# or in the source tree.
TEMPLATE_DIRS = [os.path.join(here, "..", "table"), os.path.join(here, "..", "cmake", "table")]


def template(name):
    for folder in TEMPLATE_DIRS:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                return f.read()
    sys.exit(f"strlitgen_table.py: no {name} in " + " or ".join(TEMPLATE_DIRS))


def fill(text, values):
    def value(match):
        if match.group(1) not in values:
            sys.exit(f"strlitgen_table.py: the template holds {match.group(0)}, which it cannot fill")
        return values[match.group(1)]
    return re.sub(r"@([A-Z_]+)@", value, text)


def main():
    if len(sys.argv) < 7:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    header, source, source_dir, build_dir, base = sys.argv[1:6]
    table, extension = os.path.splitext(os.path.basename(header))
    if extension != ".h" or not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", table):
        sys.exit(f"strlitgen_table.py: {header}: the header is <name>.h, and the name begins the "
                 "table's C names, so it takes letters, digits and '_', and no digit first")
    base = os.path.abspath(base)
    texts, names, pointers, lengths = [], [], [], []
    for index, path in enumerate(sys.argv[6:]):
        full = os.path.abspath(path)
        if os.path.commonpath([base, full]) != base:
            sys.exit(f"strlitgen_table.py: {path} is not below {base}, so it has no include name")
        _, _, include = include_of(path, source_dir, build_dir)
        texts.append(f"static const char text_{index}[] =\n#include {include}\n;\n")
        names.append(f"  {c_string(os.path.relpath(full, base).replace(os.sep, '/'))},\n")
        pointers.append(f"  text_{index},\n")
        lengths.append(f"  sizeof text_{index} - 1,\n")
    values = {
        "MADE_FOR": "strlitgen_table.py",
        "TABLE": table,
        "GUARD": table.upper() + "_STRLITGEN_TABLE_H",
        "COUNT": str(len(texts)),
        "TEXTS": "".join(texts),
        "NAMES": "".join(names),
        "POINTERS": "".join(pointers),
        "LENGTHS": "".join(lengths),
    }
    write_if_changed(header, fill(template("strlitgen_table.h.in"), values).encode("utf-8"))
    write_if_changed(source, fill(template("strlitgen_table.c.in"), values).encode("utf-8"))


if __name__ == "__main__":
    main()

"""Writes kernels/big.cl below the folder given: an OpenCL kernel of over 200
KiB for the array form, mostly macros whose lines are continued, so that
pieces end after a continued line, and one line of over 16,380 bytes with
escapes in quotes. big adds 0 + 1 + ... + 2,999 = 4,498,500 to each value
through 3,000 macros, all called by one macro of 3,000 continued lines, and
work-item 0 counts the quotes and backslashes of a string of 2,100 of each."""
import sys
from pathlib import Path

kernels = Path(sys.argv[1]) / "kernels"
kernels.mkdir(parents=True, exist_ok=True)
steps = 3000
lines = ["// Made by tests/gpu/array_project/write_kernel.py."]
for k in range(steps):
    lines += [f"#define STEP_{k}(x) \\", "    ((x) + \\", f"     {k})"]
lines.append('__constant char text[] = "' + 'a\\"b\\\\c ' * 2100 + '";')
# All the steps in one macro, of a continued line each.
lines.append("#define ALL_STEPS(v) \\")
lines += [f"    v = STEP_{k}(v); \\" for k in range(steps)]
lines += [
    "    (void)0",
    "__kernel void big(__global int* values, __global int* counts) {",
    "    size_t i = get_global_id(0);",
    "    int v = values[i];",
    "    ALL_STEPS(v);",
    "    values[i] = v;",
    "    if (i == 0) {",
    "        for (size_t j = 0; j < sizeof text - 1; ++j) {",
    "            if (text[j] == '\"') ++counts[0];",
    # A backslash outside quotes would be read as an escape: by its code.
    "            if (text[j] == 92) ++counts[1];",
    "        }",
    "    }",
    "}",
]
(kernels / "big.cl").write_text("\n".join(lines) + "\n")

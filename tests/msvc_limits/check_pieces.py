"""Checks an output of strlitgen_generate(ARRAY) against the one-string output
beside it (<output>.string), by what a C compiler builds from them: the
pieces joined are the one string's bytes, no literal is over 16,380 bytes and
no piece over 65,535 with its terminating zero. Prints the figures, exits 1
on a fault. Where the text is UTF-8, each literal must be too.

Usage: check_pieces.py OUTPUT WORK_DIR C_COMPILER [OPTION...]"""
import subprocess
import sys
from pathlib import Path

output, work, compiler = Path(sys.argv[1]).resolve(), Path(sys.argv[2]), sys.argv[3:]
work.mkdir(parents=True, exist_ok=True)
lines = output.read_bytes().split(b"\n")
# Each line of the array form is a literal, or the comma that ends a piece.
literals = [line for line in lines if line.startswith(b'"')]
commas = [line for line in lines if line == b","]
# A piece that ends with a continued line: its last literal has no "\n" at
# its end (strlitgen ends every other line with one).
continued_borders = sum(
    1 for before, line in zip(lines, lines[1:]) if line == b"," and not before.endswith(b'\\n"'))

program = b"""#include <stdio.h>
#include <string.h>
static const char one[] =
#include "ONE"
;
static const char* const pieces[] = {
#include "PIECES"
};
static const size_t literal_sizes[] = {
SIZES};
int main(void) {
  size_t i, at = 0, most_piece = 0, most_literal = 0;
  int faults = 0;
  for (i = 0; i < sizeof pieces / sizeof pieces[0]; ++i) {
    size_t size = strlen(pieces[i]) + 1;
    if (size > most_piece) most_piece = size;
    if (at + size - 1 > sizeof one - 1 || memcmp(one + at, pieces[i], size - 1) != 0) {
      printf("piece %u differs from the one string at byte %u\\n", (unsigned)i, (unsigned)at);
      return 1;
    }
    at += size - 1;
  }
  if (at != sizeof one - 1) {
    printf("the pieces hold %u bytes, the one string %u\\n", (unsigned)at,
           (unsigned)(sizeof one - 1));
    return 1;
  }
  for (i = 0; i < sizeof literal_sizes / sizeof literal_sizes[0]; ++i) {
    if (literal_sizes[i] > most_literal) most_literal = literal_sizes[i];
  }
  printf("%u bytes in %u pieces, the largest %u bytes with its zero; "
         "%u literals, the longest %u bytes\\n",
         (unsigned)(sizeof one - 1), (unsigned)(sizeof pieces / sizeof pieces[0]),
         (unsigned)most_piece, (unsigned)(sizeof literal_sizes / sizeof literal_sizes[0]),
         (unsigned)most_literal);
  if (most_piece > 65535) faults = printf("a piece is over 65,535 bytes\\n");
  if (most_literal > 16380) faults = printf("a literal is over 16,380 bytes\\n");
  return faults != 0;
}
"""
program = program.replace(b"ONE", (str(output) + ".string").encode())
program = program.replace(b"PIECES", str(output).encode())
program = program.replace(
    b"SIZES", b"".join(b"  sizeof(" + literal + b") - 1,\n" for literal in literals))
# A compiler that reads the source as UTF-8 reads each literal on its own: a
# character cut in two would be two bad ones.
text_is_utf8 = True
try:
    Path(str(output) + ".string").read_bytes().decode("utf-8")
except UnicodeDecodeError:
    text_is_utf8 = False
cut_characters = 0
if text_is_utf8:
    for literal in literals:
        try:
            literal.decode("utf-8")
        except UnicodeDecodeError:
            cut_characters += 1
if cut_characters:
    print(f"{cut_characters} literals begin or end inside a UTF-8 character")
    sys.exit(1)
source = work / "check_pieces.c"
source.write_bytes(program)
subprocess.run(compiler + ["-w", "-o", str(work / "check_pieces"), str(source)], check=True)
result = subprocess.run([str(work / "check_pieces")], stdout=subprocess.PIPE, text=True)
print(result.stdout, end="")
print(f"{continued_borders} of {len(commas) - 1} borders between pieces after a continued line")
sys.exit(result.returncode)

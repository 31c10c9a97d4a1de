"""Writes the texts of tests/msvc_limits/project into the folder given: each
just under or just over one of MSVC's limits, as the compiled string holds it
(line ends as LF, continued lines joined, a line feed after the last line).
The sizes in the comments are counted from the bytes written here."""
import sys
from pathlib import Path

folder = Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)


def text(lines_of_300_pairs_tail):
    # 300 pairs of a continued line (50 bytes of text, its backslash and CR LF
    # gone) and a line of 99 bytes with a quoted escape (100 with its line
    # feed), then 205 lines of 100: 65,500 bytes, then the last line.
    body = b""
    normal = b'"q\\n"' + b"a" * 94 + b"\r\n"
    for _ in range(300):
        body += b"b" * 50 + b"\\\r\n" + normal
    body += normal * 205
    return body + lines_of_300_pairs_tail


files = {
    # 65,500 + 33 + the last line feed: 65,534 bytes, 65,535 with the zero.
    "string_under.cl": text(b"c" * 33),
    # One more: 65,536 with the zero.
    "string_over.cl": text(b"c" * 34),
    # A literal of 16,379 bytes and its line feed: 16,380.
    "literal_under.cl": b"x" * 16379 + b"\n",
    # 16,381.
    "literal_over.cl": b"y" * 16380 + b"\n",
    # 16,380: the backslash goes, and no line feed comes.
    "literal_continued.cl": b"short\n" + b"z" * 16380 + b"\\\nend",
    # Line 2: 16,381, its CR gone.
    "literal_crlf.cl": b"short\r\n" + b"w" * 16380 + b"\r\n",
}
# Long lines of escapes that the compiler reads, outside quotes and in them,
# trigraphs (one before an escape) and UTF-8, for the array form to cut
# without changing a byte.
unit = (b"c = '\\x41'; d = '\\101'; e = '\\\\'; f = \"\\x41 \\\"q\\\" \\\\\"; "
        b"g = '\\u00e9'; ??/ ??= ??? ??/\\n \xc3\xa9 ")
files["escapes.cl"] = (b"".join(unit * (250 + n) + b"\n" for n in range(3)) +
                       # Where a cut by the bytes alone would fall inside a
                       # trigraph, or inside a character of two bytes.
                       b"??=" * 6000 + b"\n" + b"x" + b"\xc3\xa9" * 9000 + b"\n" + b"short\\\nend\n")
for name, content in files.items():
    (folder / name).write_bytes(content)

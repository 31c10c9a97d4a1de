"""The array form's cut (strlitgen-build pieces) judged by a C compiler, on
texts made to be cut at awkward places: each goes through strlitgen, then
through the cut, and tests/msvc_limits/check_pieces.py compiles both forms
and compares them: the pieces joined are the one string's bytes, no literal
is over 16,380 bytes and no piece over 65,535 with its zero, no UTF-8
character is cut. The cut's own cases, byte for byte, are in
array_pieces_test.cpp.

Usage: pieces_test.py STRLITGEN STRLITGEN_BUILD C_COMPILER WORK_DIR"""
import random
import subprocess
import sys
from pathlib import Path

strlitgen, strlitgen_build, compiler, work = sys.argv[1:5]
work = Path(work)
check_pieces = Path(__file__).resolve().parent / "msvc_limits" / "check_pieces.py"
work.mkdir(parents=True, exist_ok=True)

# Pieces of text that a cut must not split, or that make the compiler's bytes
# differ from the literal's: escapes inside quotes and out, trigraphs, UTF-8
# characters of two to four bytes, the bytes that CMake's lists treat apart,
# and control bytes.
tokens = [
    b"a", b"bc", b" ", b"x = y;", b"\t",
    b'"q\\"uo\\\\te\\n"', b'"\\x41\\101\\u00e9\\U0001F600"', b'"\\\\\\\\"',
    b"\\x41", b"\\x4142z", b"\\0", b"\\777", b"\\u00e9", b"\\U0001F600", b"\\u12", b"\\U0001",
    b"\\q", b"\\\\", b"\\\\\\",
    b"??/", b"??/n", b"??/x41", b"??=", b"???", b"??(", b"?", b"??/\\\\",
    "é".encode(), "中".encode(), "😀".encode(), "é中😀".encode(),
    b"\r", b";", b"[", b"]", b"\\;", b"[[;]]",
    b"\x01", b"\x04\x05", b"\x1f", b"\\\x02",
]


# What no compiler takes, whatever the cut: incomplete universal character
# names, a CR that ends no line, and backslashes that would escape the next
# token's first byte, which may be a double quote. And a zero byte, with
# which the array form's strings would end early (its texts hold none).
unsafe = {b"\\u12", b"\\U0001", b"\r", b"\\\\\\", b"??/", b"??/\\\\", b"\\0"}
tokens = [token for token in tokens if token not in unsafe]


def random_line(generator, length):
    parts = []
    size = 0
    while size < length:
        token = generator.choice(tokens)
        parts.append(token)
        size += len(token)
    # Not a backslash at its end, which would continue the line.
    return b"".join(parts) + b"."


generator = random.Random(30)
texts = {
    # Long lines of everything above, each cut several times.
    "tokens.cl": b"\n".join(random_line(generator, 36000 + n * 97) for n in range(2)) + b"\n",
    # The same, cut where a run of one kind lies: escapes, trigraphs or
    # question marks, UTF-8 characters.
    "runs.cl": b"\n".join([
        b"x" * 16350 + b"\\x41" * 40,
        b"y" * 16355 + b"\\u00e9\\U0001F600" * 20 + b"\\",
        b"z" * 16359 + b"??/" * 40 + b"??=" * 40 + b"?" * 40,
        b"w" * 16361 + "é".encode() * 30 + "😀".encode() * 20,
        b'"' + b"v" * 16358 + b'\\"\\\\' * 30 + b'"',
    ]) + b"\r\n",
    # Over 65,535 bytes of short lines, most of them continued, with lines of
    # a few thousand bytes among them, so that pieces end after a continued
    # line as well as after one that is not.
    "continued.cl": b"".join(
        (b"#define STEP_%d(x) \\\n    ((x) + \\\n     %d)\n" % (k, k) +
         (b'"' + b"p\\n" * (1000 + k) + b'"\n' if k % 40 == 0 else b""))
        for k in range(2400)),
    # 655 lines that make 100 bytes of the string each, one of 34 and the
    # last line feed: 65,535 bytes, one more than a piece holds with its zero.
    "exact.cl": b"".join(b'"' + b"e\\%03d" % k + b"." * 92 + b'"\n' for k in range(655)) +
                b"t" * 33 + b"\n",
}

failures = 0
for name, text in texts.items():
    source = work / name
    source.write_bytes(text)
    output = work / (name + ".inc")
    string = work / (name + ".inc.string")
    subprocess.run([strlitgen, str(source), str(string)], check=True)
    subprocess.run([strlitgen_build, "pieces", str(string), str(output)], check=True)
    made = output.read_bytes().split(b"\n")
    # That each text reaches what it was made for: lines cut into more
    # literals, or pieces that end after a continued line.
    lines = string.read_bytes().count(b"\n")
    literals = sum(1 for line in made if line.startswith(b'"'))
    continued_borders = sum(1 for before, line in zip(made, made[1:])
                            if line == b"," and before.startswith(b'"') and
                            not before.endswith(b'\\n"'))
    if name == "continued.cl":
        reached = continued_borders > 0
    elif name == "exact.cl":
        reached = made.count(b",") == 2
    else:
        reached = literals > lines
    figures = (f"{literals} literals from {lines} lines, {made.count(b',')} pieces, "
               f"{continued_borders} after a continued line")
    if not reached:
        print(f"FAILED: {name}: {figures}: not what the text was made for")
        failures += 1
        continue
    # Trigraphs read and not: the cut keeps ??/ and its escape together.
    for standard in ("-std=c99", "-std=gnu99"):
        judged = subprocess.run([sys.executable, str(check_pieces), str(output),
                                 str(work / (name + standard)), compiler, standard],
                                capture_output=True, text=True)
        if judged.returncode != 0:
            print(f"FAILED: {name} ({standard}): {figures}\n{judged.stdout}{judged.stderr}")
            failures += 1
    print(f"ok: {name}: {figures}; the compiler finds the pieces the text, within the limits")

# strlitgen's output with CR LF line ends, as an editor or a checkout may
# leave a copy of it: the same cut as with LF.
string = work / "runs.cl.inc.string"
crlf = work / "runs_crlf.cl.string"
crlf.write_bytes(string.read_bytes().replace(b"\n", b"\r\n"))
subprocess.run([strlitgen_build, "pieces", str(crlf), f"{crlf}.inc"], check=True)
if Path(f"{crlf}.inc").read_bytes() == (work / "runs.cl.inc").read_bytes():
    print("ok: runs.cl's output with CR LF line ends: the same cut as with LF")
else:
    print("FAILED: runs.cl's output with CR LF line ends")
    failures += 1

sys.exit(1 if failures else 0)

"""The array form's two splitters make the same bytes: cmake/StrlitgenPieces.cmake,
which strlitgen_generate(ARRAY) runs, and bazel/strlitgen_pieces.cpp, which
strlitgen_embed(array = True) runs where there may be no CMake, and, when
given, strlitgen-build's pieces job, which is to take over from both. Texts
made to be cut at awkward places go through strlitgen, then through each
splitter; the outputs must be byte for byte the same. What a compiler builds from the
array form is checked in tests/msvc_limits/run and tests/bazel/run.

Usage: pieces_test.py STRLITGEN STRLITGEN_PIECES CMAKE WORK_DIR [STRLITGEN_BUILD]"""
import random
import subprocess
import sys
from pathlib import Path

strlitgen, pieces, cmake, work = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
strlitgen_build = sys.argv[5] if len(sys.argv) > 5 else None
script = Path(__file__).resolve().parent.parent / "cmake" / "StrlitgenPieces.cmake"
work.mkdir(parents=True, exist_ok=True)

# Pieces of text that a cut must not split, or that make the compiler's bytes
# differ from the literal's: escapes inside quotes and out, complete or not
# (\u12 is \u and text), trigraphs, UTF-8 characters of two to four bytes, a
# lone CR, the bytes that CMake's lists treat apart, and control bytes, which
# the CMake script puts in their place where the text holds none.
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


def random_line(generator, length):
    parts = []
    size = 0
    while size < length:
        token = generator.choice(tokens)
        parts.append(token)
        size += len(token)
    return b"".join(parts)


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
        # Its continuation gone, a backslash ends the literal, which then
        # does not compile; the cut leaves that to the compiler.
        b"u" * 16400 + b"\\\\",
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
    string = work / (name + ".string")
    subprocess.run([strlitgen, str(source), str(string)], check=True)
    from_cmake = work / (name + ".cmake")
    from_program = work / (name + ".program")
    subprocess.run([cmake, f"-DINPUT={string}", f"-DOUTPUT={from_cmake}", "-P", str(script)],
                   check=True)
    subprocess.run([pieces, str(string), str(from_program)], check=True)
    expected = from_cmake.read_bytes().split(b"\n")
    made = from_program.read_bytes().split(b"\n")
    if strlitgen_build:
        from_build = work / (name + ".build")
        subprocess.run([strlitgen_build, "pieces", str(string), str(from_build)], check=True)
        if from_build.read_bytes() != from_program.read_bytes():
            print(f"FAILED: {name}: strlitgen-build pieces differs from {pieces}")
            failures += 1
    # That each text reaches what it was made for: lines cut into more
    # literals, or pieces that end after a continued line.
    lines = string.read_bytes().count(b"\n")
    literals = sum(1 for line in expected if line.startswith(b'"'))
    continued_borders = sum(1 for before, line in zip(expected, expected[1:])
                            if line == b"," and before.startswith(b'"') and
                            not before.endswith(b'\\n"'))
    if name == "continued.cl":
        reached = continued_borders > 0
    elif name == "exact.cl":
        reached = expected.count(b",") == 2
    else:
        reached = literals > lines
    figures = (f"{literals} literals from {lines} lines, {expected.count(b',')} pieces, "
               f"{continued_borders} after a continued line")
    if not reached:
        print(f"FAILED: {name}: {figures}: not what the text was made for")
        failures += 1
    elif made == expected:
        print(f"ok: {name}: {figures}; the same from {'each' if strlitgen_build else 'both'}")
    else:
        failures += 1
        for number, (a, b) in enumerate(zip(expected, made), start=1):
            if a != b:
                print(f"FAILED: {name}: line {number} differs:\n  cmake:   {a[:120]!r}...\n"
                      f"  program: {b[:120]!r}...")
                break
        else:
            print(f"FAILED: {name}: {len(expected)} lines from cmake, {len(made)} from the program")

# strlitgen's output with CR LF line ends, as an editor or a checkout may
# leave a copy of it: the same cut from both.
string = work / "runs.cl.string"
crlf = work / "runs_crlf.cl.string"
crlf.write_bytes(string.read_bytes().replace(b"\n", b"\r\n"))
subprocess.run([cmake, f"-DINPUT={crlf}", f"-DOUTPUT={crlf}.cmake", "-P", str(script)], check=True)
subprocess.run([pieces, str(crlf), f"{crlf}.program"], check=True)
made_from_crlf = [Path(f"{crlf}.cmake").read_bytes(), Path(f"{crlf}.program").read_bytes()]
if strlitgen_build:
    subprocess.run([strlitgen_build, "pieces", str(crlf), f"{crlf}.build"], check=True)
    made_from_crlf.append(Path(f"{crlf}.build").read_bytes())
if all(made == (work / "runs.cl.cmake").read_bytes() for made in made_from_crlf):
    print("ok: runs.cl's output with CR LF line ends: the same as with LF, from " +
          ("each" if strlitgen_build else "both"))
else:
    print("FAILED: runs.cl's output with CR LF line ends")
    failures += 1
sys.exit(1 if failures else 0)

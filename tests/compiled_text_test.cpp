// strlitgen's output for the fixtures, compiled by the real C and C++
// compilers, must hold the fixture's text with continuation lines joined.

#include "compiled_text.h"
#include "strlitgen_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The form users write, so a plain array.
const char cpp_kernel[] =  // NOLINT(modernize-avoid-c-arrays)
#include "fixtures/kernel.cl.inc"
    ;

const char cpp_kernel_crlf[] =  // NOLINT(modernize-avoid-c-arrays)
#include "fixtures/kernel_crlf.cl.inc"
    ;

// The README's example.
const char blur_source[] =  // NOLINT(modernize-avoid-c-arrays)
#include "fixtures/blur.cl.inc"
    ;

const char five_escapes[] =  // NOLINT(modernize-avoid-c-arrays)
#include "fixtures/five_escapes.cl.inc"
    ;

// Written by hand from tests/fixtures/kernel.cl. The char literal '\t' comes
// out as a real tab: character literals are outside any double-quoted section,
// where backslashes pass through as C escapes.
constexpr std::string_view expected =
    "// A small OpenCL-style kernel.\n"
    "#define SQUARE(x)     ((x) * (x))\n"
    "\n"
    "__kernel void report(int n) {\n"
    "    char tab = '\t';\n"
    "    printf(\"n=%d\\tsquare=%d\\n\", n, SQUARE(n));\n"
    "    printf(\"say \\\"hi\\\" \\\\ bye\\n\");\n"
    "}\n"
    "\n";

// As the README says: the text, with the continuation's backslash and line
// end removed, and one line feed more; 140 bytes of file give 139.
TEST(CompiledText, ReadmeExampleHoldsTheTextAndALineFeed) {
  EXPECT_EQ(std::string_view(blur_source, sizeof blur_source - 1),
            "#define RADIUS 2\n"
            "#define CLAMP(x)     min(max((x), 0), 255)\n"
            "__kernel void blur(__global uchar* px) {\n"
            "    printf(\"radius %d\\n\", RADIUS);\n"
            "}\n"
            "\n");
  EXPECT_EQ(sizeof blur_source - 1, 139U);
}

TEST(CompiledText, CppCompilerHoldsTheFixture) {
  EXPECT_EQ(std::string(cpp_kernel, sizeof cpp_kernel - 1), expected);
}

TEST(CompiledText, CCompilerHoldsTheFixture) {
  EXPECT_EQ(std::string(c_kernel, c_kernel_size), expected);
}

TEST(CompiledText, CrLfFixtureHoldsTheSameText) {
  EXPECT_EQ(std::string(cpp_kernel_crlf, sizeof cpp_kernel_crlf - 1), expected);
  EXPECT_EQ(std::string(c_kernel_crlf, c_kernel_crlf_size), expected);
}

// The check that strlitgen_generate(CHECK) builds, on a string the compiler
// built: each of the five escapes it read is reported, in one run, and the
// remedy once, after the first.
TEST(CompiledText, CheckReportsEveryEscapeTheCompilerRead) {
  const std::string path = FIXTURES_DIR "/five_escapes.cl";
  const strlitgen_embedded file{path.c_str(), five_escapes, sizeof five_escapes - 1, 0};
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(strlitgen_check_files(&file, 1, out), 1);
  std::rewind(out);
  std::string printed;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) printed += static_cast<char>(c);
  EXPECT_EQ(std::fclose(out), 0);
  const std::string here = ": the embedded text differs from the file here\n";
  EXPECT_EQ(printed, path + ":3:15" + here +
                         "  file has \"\\n\" (2 bytes), string holds a line feed\n"
                         "  to embed the file as written, keep its backslashes inside "
                         "double-quoted strings: elsewhere the compiler reads them as escapes "
                         "(strlitgen's docs/check.md)\n" +
                         path + ":4:15" + here +
                         "  file has \"\\t\" (2 bytes), string holds a tab\n" + path + ":5:15" +
                         here + "  file has \"\\x41\" (4 bytes), string holds 'A'\n" + path +
                         ":7:15" + here + "  file has \"\\101\" (4 bytes), string holds 'A'\n" +
                         path + ":8:15" + here +
                         "  file has \"\\0\" (2 bytes), string holds the byte 0x00\n");
}

}  // namespace

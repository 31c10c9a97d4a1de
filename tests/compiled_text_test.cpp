// strlitgen's output for the fixtures, compiled by the real C and C++
// compilers, must hold the fixture's text with continuation lines joined.

#include "compiled_text.h"

#include <gtest/gtest.h>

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

}  // namespace

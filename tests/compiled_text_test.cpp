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

/*
 * Tests how a file's path becomes a name below a folder, the name of its output and the operand of
 * an #include, and how bytes become a string literal.
 */
#include "source_names.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct based_case {
  const char* file;
  std::vector<fs::path> bases;
  // Counted from 1 in bases; 0 when no folder holds the file, and path is then the whole path.
  std::size_t base;
  const char* path;
};

TEST(NameFromBases, TheClosestFolderNamesTheFile) {
  const std::vector<based_case> cases = {
      {"/src/kernels/blur.cl", {"/src", "/src/build"}, 1, "kernels/blur.cl"},
      // A build folder inside the source folder holds its files more closely.
      {"/src/build/gen/a.cl", {"/src", "/src/build"}, 2, "gen/a.cl"},
      {"/src/build/gen/a.cl", {"/src/build", "/src"}, 1, "gen/a.cl"},
      {"/elsewhere/a.cl", {"/src", "/src/build"}, 0, "/elsewhere/a.cl"},
      // A folder whose name starts the same holds nothing.
      {"/srcx/a.cl", {"/src"}, 0, "/srcx/a.cl"},
      {"/src/app/../common/n.glsl", {"/src/app", "/b/app", "/src", "/b"}, 3, "common/n.glsl"},
      {"/src/a.cl", {"/src/", "/b"}, 1, "a.cl"},
      {"/src/a.cl", {"/src/./x/..", "/b"}, 1, "a.cl"},
      // A folder is not below itself.
      {"/src", {"/src"}, 0, "/src"},
      {"/src/it's (a) $x & y/\xc3\xa9t\xc3\xa9.cl", {"/src"}, 1, "it's (a) $x & y/\xc3\xa9t\xc3\xa9.cl"},
  };
  for (const based_case& c : cases) {
    // u8path reads the bytes as UTF-8 on every platform, which the name with accents needs.
    const based_name name = name_from_bases(fs::u8path(c.file), c.bases);
    EXPECT_EQ(name.base, c.base) << c.file;
    EXPECT_EQ(name.path, c.path) << c.file;
  }
}

// For made.cl both folders match, and the build folder wins, so no "build/" is left in the name.
TEST(OutputName, BelowTheSourceOrBuildFolderElseTheFileName) {
  EXPECT_EQ(output_name("/p/kernels/blur.cl", "/p", "/p/build"), "kernels/blur.cl");
  EXPECT_EQ(output_name("/p/build/kernels/made.cl", "/p", "/p/build"), "kernels/made.cl");
  EXPECT_EQ(output_name("/other/common/noise.glsl", "/p", "/p/build"), "noise.glsl");
}

TEST(PathBelow, OnlyBelow) {
  EXPECT_EQ(path_below("/p/kernels/common/scale.h", "/p/kernels"), "common/scale.h");
  EXPECT_EQ(path_below("/p/other/scale.h", "/p/kernels"), std::nullopt);
}

// The quoted form can not hold a double quote, nor the angle form a ">", so a name with both has
// no operand.
TEST(IncludeOperand, QuotesUnlessTheNameHoldsAQuote) {
  EXPECT_EQ(include_operand("kernels/blur.cl"), "\"kernels/blur.cl.inc\"");
  EXPECT_EQ(include_operand("a>b.cl"), "\"a>b.cl.inc\"");
  EXPECT_EQ(include_operand("say \"hi\".txt"), "<say \"hi\".txt.inc>");
  EXPECT_EQ(include_operand("\">.txt"), std::nullopt);
}

// A \x escape takes in every hex digit after it. With all bytes escaped, a backslash or the
// closing quote follows each one, so none can run on.
TEST(HexStringLiteral, EveryByteEscaped) {
  EXPECT_EQ(hex_string_literal(""), "\"\"");
  EXPECT_EQ(hex_string_literal("a\"?\\\xff"), "\"\\x61\\x22\\x3f\\x5c\\xff\"");
}

}  // namespace

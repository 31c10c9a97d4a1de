#include "generated_sources.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TableName, CNamesOnly) {
  for (const char* good : {"kernel_headers", "_t", "T9"}) EXPECT_TRUE(is_table_name(good)) << good;
  for (const char* bad : {"", "9t", "a-b", "a.b", "caf\xc3\xa9"}) EXPECT_FALSE(is_table_name(bad)) << bad;
}

TEST(TableSource, TextsNamesAndLengthsInOrder) {
  const std::string source = table_source("t", {{"\"a.h.inc\"", "a.h"}, {"<q\".h.inc>", "q\".h"}});
  const std::string expected_middle =
      "static const char text_0[] =\n#include \"a.h.inc\"\n;\n"
      "static const char text_1[] =\n#include <q\".h.inc>\n;\n"
      "\n"
      "const char* t_names[] = {\n"
      "  \"\\x61\\x2e\\x68\",\n"
      "  \"\\x71\\x22\\x2e\\x68\",\n"
      "};\n"
      "const char* t_texts[] = {\n"
      "  text_0,\n"
      "  text_1,\n"
      "};\n"
      "const size_t t_lengths[] = {\n"
      "  sizeof text_0 - 1,\n"
      "  sizeof text_1 - 1,\n"
      "};\n";
  EXPECT_NE(source.find("#include \"t.h\"\n"), std::string::npos) << source;
  EXPECT_NE(source.find(expected_middle), std::string::npos) << source;
  EXPECT_NE(source.find("const char* t_find(const char* name, size_t* length) {"), std::string::npos);
}

TEST(TableHeader, GuardAndCount) {
  const std::string header = table_header("kernel_headers", 2);
  EXPECT_NE(header.find("#ifndef KERNEL_HEADERS_STRLITGEN_TABLE_H\n#define KERNEL_HEADERS_STRLITGEN_TABLE_H\n"),
            std::string::npos);
  EXPECT_NE(header.find("enum { kernel_headers_count = 2 };\n"), std::string::npos);
  EXPECT_NE(header.find("const char* kernel_headers_find(const char* name, size_t* length);\n"),
            std::string::npos);
}

TEST(CheckSource, StringForm) {
  EXPECT_EQ(check_source(text_form::string, {{"\"k.cl.inc\"", {1, "k.cl"}}, {"\"n.inc\"", {0, "/n"}}}),
            "/* Made by strlitgen-build check. */\n"
            "#include \"strlitgen_check.h\"\n"
            "\n"
            "static const char text_0[] =\n#include \"k.cl.inc\"\n;\n"
            "static const char text_1[] =\n#include \"n.inc\"\n;\n"
            "\n"
            "static const struct strlitgen_embedded files[] = {\n"
            "  {\"\\x6b\\x2e\\x63\\x6c\", text_0, sizeof text_0 - 1, 1},\n"
            "  {\"\\x2f\\x6e\", text_1, sizeof text_1 - 1, 0},\n"
            "};\n"
            "\n"
            "int main(int argc, char** argv) {\n"
            "  return strlitgen_check_main(argc, argv, files, sizeof files / sizeof files[0]);\n"
            "}\n");
}

TEST(CheckSource, ArrayFormJoinsEachText) {
  const std::string source = check_source(text_form::array, {{"\"k.cl.inc\"", {2, "k.cl"}}});
  EXPECT_NE(source.find("static const char* const text_0[] = {\n#include \"k.cl.inc\"\n};\n"),
            std::string::npos) << source;
  EXPECT_NE(source.find("  {\"\\x6b\\x2e\\x63\\x6c\", NULL, 0, 2},\n"), std::string::npos);
  EXPECT_NE(source.find("files[0].text = joined[0] = strlitgen_join(text_0, sizeof text_0 / sizeof text_0[0], "
                        "&files[0].size);\n"),
            std::string::npos);
  EXPECT_NE(source.find("status = strlitgen_check_main(argc, argv, files, 1);"), std::string::npos);
}

}  // namespace

/*
 * Checks the C code that the generator returns as strings: a table's source and header, and the
 * source of the check program. Nothing generated is compiled here; the tests compare exact text,
 * so a change of spacing or order in the generator shows up as a failure. Most look for fragments
 * with find, which leaves the text around them free to change, while the string form of the check
 * program is compared whole. Each test makes its own input and shares no state.
 */
#include "generated_sources.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TableName, CNamesOnly) {
  for (const char* good : {"kernel_headers", "_t", "T9"}) EXPECT_TRUE(is_table_name(good)) << good;
  // A table's name becomes part of C identifiers, so it may not be empty, start with a digit or
  // hold punctuation; the last name ends in a UTF-8 letter, which is refused as well.
  for (const char* bad : {"", "9t", "a-b", "a.b", "caf\xc3\xa9"}) EXPECT_FALSE(is_table_name(bad)) << bad;
}

TEST(TableSource, TextsNamesAndLengthsInOrder) {
  // The second name holds a double quote, so its include takes the <...> form. Each joined array
  // is the entry's list, then a 0, then its last number: {} with 2 gives {0, 2}, and {2, 5} with 4
  // gives {2, 5, 0, 4}.
  const std::string source =
      table_source("t", {{"\"a.h.inc\"", "a.h", "/s/a.h", {}, 2}, {"<q\".h.inc>", "q\".h", "/s/q\".h", {2, 5}, 4}});
  // Names are written byte by byte in hex, so a quote needs no escape of its own: q" begins
  // \x71\x22. The order of the entries is kept in each array, which lets one index serve them all.
  const std::string expected_middle =
      "static const char text_0[] =\n#include \"a.h.inc\"\n;\n"
      "static const unsigned long text_0_joined[] = {0, 2};\n"
      "static const char text_1[] =\n#include <q\".h.inc>\n;\n"
      "static const unsigned long text_1_joined[] = {2, 5, 0, 4};\n"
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
      "};\n"
      "static const unsigned long* const t_joined[] = {\n"
      "  text_0_joined,\n"
      "  text_1_joined,\n"
      "};\n";
  EXPECT_NE(source.find("#include \"t.h\"\n"), std::string::npos) << source;
  EXPECT_NE(source.find(expected_middle), std::string::npos) << source;
  EXPECT_NE(source.find("const char* t_find(const char* name, size_t* length) {"), std::string::npos);
}

// The paths, and the library's calls, only where STRLITGEN_LIVE is defined;
// the embedded answers otherwise.
TEST(TableSource, PathsOnlyInTheLiveBuild) {
  const std::string source = table_source("t", {{"\"a.inc\"", "a", "/s/a", {}, 1}});
  // The path /s/a appears as the bytes 2f 73 2f 61, inside the conditional block together with the
  // table that refers to it.
  EXPECT_NE(source.find("#ifdef STRLITGEN_LIVE\n"
                        "static const char* const t_paths[] = {\n"
                        "  \"\\x2f\\x73\\x2f\\x61\",\n"
                        "};\n"
                        "static struct strlitgen_live_table t_live = {\n"
                        "  1, t_paths, t_texts, t_lengths, t_joined, NULL\n"
                        "};\n"
                        "#endif\n"),
            std::string::npos) << source;
  EXPECT_NE(source.find("#ifdef STRLITGEN_LIVE\n#include \"strlitgen_live.h\"\n#endif\n"), std::string::npos);
  // Without STRLITGEN_LIVE the generation is the constant 1, and both out parameters may be NULL.
  EXPECT_NE(source.find("#ifdef STRLITGEN_LIVE\n"
                        "  return strlitgen_live_text(&t_live, i, length, generation);\n"
                        "#else\n"
                        "  if (length != NULL) *length = t_lengths[i];\n"
                        "  if (generation != NULL) *generation = 1;\n"
                        "  return t_texts[i];\n"
                        "#endif\n"),
            std::string::npos);
  // In the embedded build the lookup answers with the file's name, since the path is not compiled
  // in.
  EXPECT_NE(source.find("#ifdef STRLITGEN_LIVE\n"
                        "  return t_paths[i];\n"
                        "#else\n"
                        "  return t_names[i];\n"
                        "#endif\n"),
            std::string::npos);
}

TEST(TableSource, EveryPathInsideALiveBlock) {
  const std::string source = table_source("t", {{"\"a.inc\"", "a", "/s/a", {}, 1}});
  std::size_t at = 0;
  // Searching from at + 1 steps past the match just examined, so the loop visits each later one
  // and ends.
  while ((at = source.find("t_paths", at + 1)) != std::string::npos) {
    const std::size_t opened = source.rfind("#ifdef STRLITGEN_LIVE", at);
    // "#e" matches both #else and #endif. A use of t_paths is inside the live part if the nearest
    // #ifdef before it comes after the nearest "#e"; a use after #else would have them the other
    // way round and fail.
    const std::size_t closed = source.rfind("#e", at);
    // Stops here because npos is the largest value, so the comparison below would pass without any
    // #ifdef.
    ASSERT_NE(opened, std::string::npos);
    EXPECT_TRUE(closed == std::string::npos || closed < opened) << source.substr(at, 40);
  }
}

TEST(TableHeader, GuardAndCount) {
  const std::string header = table_header("kernel_headers", 2);
  // The guard is the table's name in capitals, so headers of differently named tables can be
  // included together.
  EXPECT_NE(header.find("#ifndef KERNEL_HEADERS_STRLITGEN_TABLE_H\n#define KERNEL_HEADERS_STRLITGEN_TABLE_H\n"),
            std::string::npos);
  // An enum constant can size an array in C, which a const variable there cannot portably do.
  EXPECT_NE(header.find("enum { kernel_headers_count = 2 };\n"), std::string::npos);
  EXPECT_NE(header.find("const char* kernel_headers_find(const char* name, size_t* length);\n"),
            std::string::npos);
}

// The same header for both builds: nothing in it depends on STRLITGEN_LIVE.
TEST(TableHeader, LiveLookupsInBothBuilds) {
  const std::string header = table_header("kernel_headers", 2);
  // Both spellings of the condition are looked for, #ifdef here and defined() next.
  EXPECT_EQ(header.find("#ifdef STRLITGEN_LIVE"), std::string::npos);
  EXPECT_EQ(header.find("defined(STRLITGEN_LIVE)"), std::string::npos);
  for (const char* declaration :
       {"const char* kernel_headers_text(const char* name, size_t* length, unsigned long* generation);\n",
        "unsigned long kernel_headers_generation(const char* name);\n",
        "unsigned long kernel_headers_file_line(const char* name, unsigned long generation, unsigned long line);\n",
        "const char* kernel_headers_file(const char* name);\n", "const char* kernel_headers_error(const char* name);\n",
        "void kernel_headers_check_every(unsigned long milliseconds);\n", "int kernel_headers_is_live(void);\n"}) {
    EXPECT_NE(header.find(declaration), std::string::npos) << declaration;
  }
}

TEST(CheckSource, StringForm) {
  // The number of each pair moves to the end of its entry and the name is written in hex: {1,
  // "k.cl"} ends in 1 and starts \x6b\x2e\x63\x6c.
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
  // An array of strings has no single text at compile time, so the entry starts with NULL and 0
  // and keeps its directory number, 2.
  const std::string source = check_source(text_form::array, {{"\"k.cl.inc\"", {2, "k.cl"}}});
  EXPECT_NE(source.find("static const char* const text_0[] = {\n#include \"k.cl.inc\"\n};\n"),
            std::string::npos) << source;
  EXPECT_NE(source.find("  {\"\\x6b\\x2e\\x63\\x6c\", NULL, 0, 2},\n"), std::string::npos);
  // The join fills in both the text and, through the pointer, its size; it has to run before
  // strlitgen_check_main reads the entry.
  EXPECT_NE(source.find("files[0].text = joined[0] = strlitgen_join(text_0, sizeof text_0 / sizeof text_0[0], "
                        "&files[0].size);\n"),
            std::string::npos);
  EXPECT_NE(source.find("status = strlitgen_check_main(argc, argv, files, 1);"), std::string::npos);
}

}  // namespace

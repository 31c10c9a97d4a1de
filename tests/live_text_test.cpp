#include "live_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct text_case {
  const char* name;
  std::string file;
  std::string text;
  std::vector<unsigned long> joined;
  unsigned long lines;
  unsigned long bad_line;
};

class FileText : public testing::TestWithParam<text_case> {};

// The text as the literals give it to a compiler, the lines that end joined,
// the lines a compiler counts in the text, and the first line a compiler
// would read otherwise than the file holds it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileText,
    testing::Values(
        // The text after the last line end is a line too, and ends in a line feed.
        text_case{"final_line_feed", "a\n", "a\n\n", {}, 2, 0},
        text_case{"crlf_and_no_final_line_end", "a\r\nb", "a\nb\n", {}, 2, 0},
        text_case{"quotes_and_their_backslashes", "x \"q\\\\\" y\n", "x \"q\\\\\" y\n\n", {}, 2, 0},
        text_case{"escapes_inside_quotes_stay", "\"in \\t\"\n", "\"in \\t\"\n\n", {}, 2, 0},
        text_case{"joined_lines", "a\\\n\\\nb\nc\\\r\nd", "ab\ncd\n", {1, 2, 4}, 2, 0},
        // Inside quotes the backslash before the last one is the file's own.
        text_case{"joined_after_quoted_backslash_n", "\"\\n\\\nb", "\"\\nb\n", {1}, 1, 0},
        text_case{"question_marks_that_are_no_trigraph", "a??x ?\?\n", "a??x ??\n\n", {}, 2, 0},
        text_case{"empty_file", "", "\n", {}, 1, 0},
        // What a rebuild would embed otherwise than the file holds it.
        text_case{"backslash_outside_quotes", "ok\na\\tb\n", "ok\n", {}, 1, 2},
        text_case{"lone_cr", "a\rb\n", "", {}, 0, 1},
        text_case{"cr_at_the_end_without_lf", "x\ny\r", "x\n", {}, 1, 2},
        text_case{"trigraph", "a\n\"?\?=\"\n", "a\n", {}, 1, 2},
        // An escaped line feed before a joining backslash: the text has its
        // line feed there, so the map does not join the line.
        text_case{"escaped_line_feed_then_backslash", "a\\n\\\nb\n", "", {}, 0, 1}),
    [](const testing::TestParamInfo<text_case>& info) { return std::string(info.param.name); });

TEST_P(FileText, TextMapAndFirstBadLine) {
  const text_case& c = GetParam();
  const file_text read = read_file_text(c.file);
  EXPECT_EQ(read.joined, c.joined);
  EXPECT_EQ(read.bad_line, c.bad_line);
  EXPECT_EQ(read.problem.empty(), c.bad_line == 0) << read.problem;
  // A rejected file's text is of no use past its bad line, and not compared.
  if (c.bad_line == 0) {
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.lines, c.lines);
  }
}

TEST(FileText, SaysWhatACompilerWouldReadOtherwise) {
  EXPECT_NE(read_file_text("a\\tb").problem.find("backslash outside double quotes"), std::string::npos);
  EXPECT_NE(read_file_text("a\rb").problem.find("carriage return"), std::string::npos);
  EXPECT_NE(read_file_text("?\?/").problem.find("trigraph"), std::string::npos);
}

}  // namespace

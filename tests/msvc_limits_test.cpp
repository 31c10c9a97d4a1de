/*
 * Checks, from three tables, how a text is found too big for MSVC to compile as a string. One
 * table pins what measure_text counts in a text, the next the messages and the number that
 * limits_messages and errors_over make of such measurements, the last how parse_limits_list reads
 * a list of texts. The stages are tested apart: the message cases carry measurements written by
 * hand, so a change in measuring shows in the first table alone. Each table has a case struct, a
 * fixture class, one parameterized test and an instantiation that names the cases.
 */
#include "msvc_limits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "limits_list.hpp"

#include "repeat.hpp"

namespace {

// The text holds the file's bytes before embedding, with carriage returns, continuations and a
// missing last line end as they are. The expected sizes are those of the string made from it: "a"
// becomes "a\n" and a zero, so 3 bytes.
struct measure_case {
  const char* name;
  std::string text;
  text_measure expected;  // string bytes with the zero, longest literal, its line
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it, a failed case would be shown as the raw bytes of the struct.
void PrintTo(const measure_case& c, std::ostream* os) { *os << c.name; }

class MeasureText : public ::testing::TestWithParam<measure_case> {};

// The fields are compared one by one, so that a failure tells which of the three numbers differs.
TEST_P(MeasureText, MeasuresAsTheCompilerBuilds) {
  const text_measure m = measure_text(GetParam().text);
  const text_measure& e = GetParam().expected;
  EXPECT_EQ(m.string_bytes, e.string_bytes);
  EXPECT_EQ(m.longest_literal, e.longest_literal);
  EXPECT_EQ(m.longest_line, e.longest_line);
}

using namespace std::string_literals;

// 655 lines of 100 bytes each with their line feeds: 65,500 bytes.
const std::string lines_of_100 = repeat(repeat("x", 99) + "\n", 655);  // NOLINT(cert-err58-cpp)

// Cases stand on both sides of each limit. In string_at_limit, 65,500 bytes of lines, 33 more, the
// line feed added to the last line and the zero make 65,535. In literal_at_limit, 16,379 bytes and
// a line feed make 16,380. CR LF counts as one byte, so string_over_limit_crlf has the numbers of
// string_over_limit. The lambda makes each name part of a test's name, so a new case needs a
// unique one of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasureText,
    ::testing::Values(
        // strlitgen makes "\n" of an empty file.
        measure_case{"empty", "", {2, 1, 1}},
        measure_case{"no_line_end", "a", {3, 2, 1}},
        measure_case{"line_end_then_empty_line", "a\n", {4, 2, 1}},
        measure_case{"longest_is_the_first_of_equals", "ab\ncd\nx", {9, 3, 1}},
        measure_case{"longest_on_a_later_line", "a\nbcd\nx", {9, 4, 2}},
        measure_case{"crlf_is_one_line_end", "ab\r\ncd", {7, 3, 1}},
        measure_case{"lone_cr_is_data", "a\rb", {5, 4, 1}},
        measure_case{"cr_before_cr_lf_is_data", "a\r\r\nb", {6, 3, 1}},
        // A continued line's literal has neither its backslash nor its line end.
        measure_case{"continued_line", "ab\\\ncdef", {8, 5, 2}},
        measure_case{"continued_line_crlf", "ab\\\r\ncdef", {8, 5, 2}},
        measure_case{"second_backslash_continues", "ab\\\\\nc", {6, 3, 1}},
        measure_case{"backslash_then_cr_is_no_continuation", "ab\\\r", {6, 5, 1}},
        // A backslash that ends the file continues into nothing.
        measure_case{"backslash_at_end_of_file", "abc\\", {4, 3, 1}},
        measure_case{"only_a_backslash", "\\", {1, 0, 0}},
        measure_case{"continued_then_last_empty_line", "ab\\\n", {4, 2, 1}},
        measure_case{"continued_into_backslash_at_end", "ab\\\n\\", {3, 2, 1}},
        measure_case{"literal_one_under_limit", repeat("x", 16378), {16380, 16379, 1}},
        measure_case{"literal_at_limit", "a\n" + repeat("x", 16379), {16383, 16380, 2}},
        measure_case{"literal_over_limit", "a\n" + repeat("x", 16380), {16384, 16381, 2}},
        measure_case{"continued_literal_at_limit", repeat("x", 16380) + "\\\nb",
                     {16383, 16380, 1}},
        measure_case{"literal_at_limit_ending_in_lone_backslash", repeat("x", 16380) + "\\",
                     {16381, 16380, 1}},
        measure_case{"literal_over_limit_crlf", repeat("x", 16380) + "\r\nb", {16384, 16381, 1}},
        measure_case{"string_one_under_limit", lines_of_100 + repeat("x", 32), {65534, 100, 1}},
        measure_case{"string_at_limit", lines_of_100 + repeat("x", 33), {65535, 100, 1}},
        measure_case{"string_over_limit", lines_of_100 + repeat("x", 34), {65536, 100, 1}},
        measure_case{"string_over_limit_crlf",
                     repeat(repeat("x", 99) + "\r\n", 655) + repeat("x", 34), {65536, 100, 1}}),
    [](const ::testing::TestParamInfo<measure_case>& info) { return info.param.name; });

struct messages_case {
  const char* name;
  std::vector<measured_text> texts;
  std::vector<std::string> expected;
  // Counts texts, not messages: a text over both limits adds one, and a warning adds nothing.
  std::size_t errors_over;
};

void PrintTo(const messages_case& c, std::ostream* os) { *os << c.name; }

class LimitsMessages : public ::testing::TestWithParam<messages_case> {};

// The vectors are compared whole, so order matters: texts as given, a text's string message before
// its literal message, and the summary last, present only when some error is over a limit.
TEST_P(LimitsMessages, SaysWhatIsOver) {
  EXPECT_EQ(limits_messages(GetParam().texts), GetParam().expected);
  EXPECT_EQ(errors_over(GetParam().texts), GetParam().errors_over);
}

// The line under each message, written out once for the table.
#define ERROR_REMEDY \
  "\n  add ARRAY to its strlitgen_generate call for an array of strings within MSVC's limits"
// Adjacent literals are joined, so this follows each change to ERROR_REMEDY. The line feed that
// one starts with keeps a message and its remedy in a single element of the expected vector.
#define WARNING_REMEDY ERROR_REMEDY "; -DSTRLITGEN_MSVC_LIMITS_ERROR=ON makes this an error"

INSTANTIATE_TEST_SUITE_P(
    Table, LimitsMessages,
    ::testing::Values(
        messages_case{"none", {}, {}, 0},
        messages_case{"at_both_limits", {{severity::error, "a.cl", {65535, 16380, 3}}}, {}, 0},
        messages_case{
            "string_over_as_warning",
            {{severity::warning, "k/a b.cl", {65536, 100, 1}}},
            {"warning: k/a b.cl: its text is 65536 bytes with the terminating zero, and MSVC "
             "refuses a string over 65535 (C1091)" WARNING_REMEDY},
            0},
        messages_case{
            "literal_over_as_error",
            {{severity::error, "a.cl", {20000, 16381, 7}}},
            {"error: a.cl:7: the literal of this line is 16381 bytes, and MSVC refuses a literal "
             "over 16380 (C2026)" ERROR_REMEDY,
             "1 of the texts above would not compile with MSVC; add ARRAY to their "
             "strlitgen_generate calls for arrays of strings within MSVC's limits, or shorten "
             "them"},
            1},
        // A text over both limits is one text that would not compile.
        messages_case{
            "both_over_and_a_warning",
            {{severity::warning, "w.cl", {70000, 100, 1}},
             {severity::error, "e.cl", {70000, 17000, 2}},
             {severity::error, "fine.cl", {100, 10, 1}}},
            {"warning: w.cl: its text is 70000 bytes with the terminating zero, and MSVC refuses "
             "a string over 65535 (C1091)" WARNING_REMEDY,
             "error: e.cl: its text is 70000 bytes with the terminating zero, and MSVC refuses a "
             "string over 65535 (C1091)" ERROR_REMEDY,
             "error: e.cl:2: the literal of this line is 17000 bytes, and MSVC refuses a literal "
             "over 16380 (C2026)" ERROR_REMEDY,
             "1 of the texts above would not compile with MSVC; add ARRAY to their "
             "strlitgen_generate calls for arrays of strings within MSVC's limits, or shorten "
             "them"},
            1},
        messages_case{
            "two_errors",
            {{severity::error, "a.cl", {65536, 100, 1}}, {severity::error, "b.cl", {65536, 100, 1}}},
            {"error: a.cl: its text is 65536 bytes with the terminating zero, and MSVC refuses a "
             "string over 65535 (C1091)" ERROR_REMEDY,
             "error: b.cl: its text is 65536 bytes with the terminating zero, and MSVC refuses a "
             "string over 65535 (C1091)" ERROR_REMEDY,
             "2 of the texts above would not compile with MSVC; add ARRAY to their "
             "strlitgen_generate calls for arrays of strings within MSVC's limits, or shorten "
             "them"},
            2}),
    [](const ::testing::TestParamInfo<messages_case>& info) { return info.param.name; });

struct list_case {
  const char* name;
  std::string list;
  std::vector<listed_text> expected;
  // Counted from 1; 0 when the whole list could be read.
  std::size_t bad_line;
};

void PrintTo(const list_case& c, std::ostream* os) { *os << c.name; }

// Order matters, and only kind and path are compared. The size check has to come first, since it
// keeps b[i] within range.
bool same_texts(const std::vector<listed_text>& a, const std::vector<listed_text>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].path != b[i].path) return false;
  }
  return true;
}

class ParseLimitsList : public ::testing::TestWithParam<list_case> {};

// The texts are checked for a bad list too, because those read before the bad line are kept.
TEST_P(ParseLimitsList, ReadsTheBuildsList) {
  const limits_list parsed = parse_limits_list(GetParam().list);
  EXPECT_EQ(parsed.bad_line, GetParam().bad_line);
  EXPECT_TRUE(same_texts(parsed.texts, GetParam().expected));
}

// The first space ends the kind and the rest of the line is the path, so "/k/b c [d].cl" keeps its
// space and brackets. Reading stops at the first bad line: "error a", an empty line and "error b"
// give a alone, with bad_line 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLimitsList,
    ::testing::Values(
        list_case{"empty", "", {}, 0},
        list_case{"both_kinds",
                  "error /k/a.cl\nwarning /k/b c [d].cl\n",
                  {{severity::error, "/k/a.cl"}, {severity::warning, "/k/b c [d].cl"}},
                  0},
        list_case{"no_last_line_end", "warning x\xc3\xa9.cl", {{severity::warning, "x\xc3\xa9.cl"}}, 0},
        list_case{"unknown_kind", "error a\nnote b\n", {{severity::error, "a"}}, 2},
        list_case{"no_path", "error \n", {}, 1},
        list_case{"empty_line", "error a\n\nerror b\n", {{severity::error, "a"}}, 2},
        list_case{"kind_without_space", "errora\n", {}, 1}),
    [](const ::testing::TestParamInfo<list_case>& info) { return info.param.name; });

}  // namespace

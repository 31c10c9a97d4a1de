#include "line_conversion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The output line as it lands in the file: the opening quote the driver writes
// and the converted text.
std::string output_line(std::string_view line) { return literal_opening + convert_line(line); }

struct conversion_case {
  const char* name;
  std::string line;
  std::string expected;  // the output line, written out by hand
};

void PrintTo(const conversion_case& c, std::ostream* os) { *os << c.name; }

class ConvertLine : public ::testing::TestWithParam<conversion_case> {};

TEST_P(ConvertLine, WritesTheExpectedLiteral) {
  EXPECT_EQ(output_line(GetParam().line), GetParam().expected);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertLine,
    ::testing::Values(
        conversion_case{"empty", "", R"("\n")"},
        conversion_case{"plain", "int a = 1;", R"("int a = 1;\n")"},
        conversion_case{"escape_in_string", R"(printf("%d\n", a);)",
                        R"x("printf(\"%d\\n\", a);\n")x"},
        conversion_case{"continuation", R"(#define MAX(a, b) \)", R"("#define MAX(a, b) ")"},
        conversion_case{"lone_backslash", R"(\)", R"("")"},
        conversion_case{"backslash_outside_string", R"(a\b)", R"("a\b\n")"},
        conversion_case{"continuation_inside_string", R"("a\)", R"("\"a")"},
        conversion_case{"unterminated_string", R"("unterminated \t)", R"("\"unterminated \\t\n")"},
        conversion_case{"quote_left_open", R"("a)", R"("\"a\n")"},
        conversion_case{"char_literal_untouched", R"(c = '\n';)", R"("c = '\n';\n")"},
        conversion_case{"escaped_quote_mid_string", R"(say "x\"y" now)",
                        R"("say \"x\\\"y\" now\n")"},
        // An escaped quote does not end the section, so what follows it is
        // still escaped as string content.
        conversion_case{"escaped_quotes_stay_inside", R"(say "\"hi\"")",
                        R"("say \"\\\"hi\\\"\"\n")"},
        conversion_case{"escaped_quotes_then_escape", R"x(printf("say \"hi\"\n");)x",
                        R"x("printf(\"say \\\"hi\\\"\\n\");\n")x"},
        // An escaped backslash escapes nothing further: the quote after it
        // closes the section and the \t after that is outside again.
        conversion_case{"escaped_backslash_then_close", R"("a\\" \t "b")",
                        R"("\"a\\\\\" \t \"b\"\n")"},
        // A trailing backslash continues the line even right after an
        // escaping one, as line splicing in C comes before escapes.
        conversion_case{"escaped_backslash_then_continuation", R"("a\\)", R"("\"a\\")"},
        conversion_case{"quote_then_continuation", R"(x = "" \)", R"("x = \"\" ")"},
        // A zero byte after a backslash is data, not the end of the line.
        conversion_case{"zero_after_backslash", "x\\\0y"s, "\"x\\\0y\\n\""s},
        conversion_case{"zero_after_backslash_in_string", "\"x\\\0y\""s,
                        "\"\\\"x\\\\\0y\\\"\\n\""s},
        conversion_case{"other_bytes_copied", "\t\r\x01\x7f\xc3\xa9\x3f\x3f=\0'\"'"s,
                        "\"\t\r\x01\x7f\xc3\xa9\x3f\x3f=\0'\\\"'\\n\""s}),
    [](const ::testing::TestParamInfo<conversion_case>& info) { return info.param.name; });

// A line that ends inside a quoted section leaves the next line outside one:
// its backslash stays single, where inside a section it would be doubled.
TEST(ConvertLineCalls, QuotedSectionEndsWithItsLine) {
  EXPECT_EQ(output_line(R"(x = "a)"), R"("x = \"a\n")");
  EXPECT_EQ(output_line(R"(\b)"), R"("\b\n")");
}

std::string repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Past convert_line_short_line bytes the output buffer is sized by counting
// quotes and backslashes rather than by doubling the line, so these lines,
// made mostly of them, would overrun a miscounted buffer.
TEST(ConvertLineLong, LinesDenseWithEscapesAroundTheCountingBoundary) {
  constexpr std::size_t bound = convert_line_short_line;
  struct dense_case {
    const char* name;
    std::string line;
    std::string expected;
  };
  const std::vector<dense_case> cases = {
      {"quotes, one short of the bound", repeat(R"(")", bound - 1),
       '"' + repeat(R"(\")", bound - 1) + R"(\n")"},
      {"quotes, as many as the bound", repeat(R"(")", bound),
       '"' + repeat(R"(\")", bound) + R"(\n")"},
      {"quotes, one past the bound", repeat(R"(")", bound + 1),
       '"' + repeat(R"(\")", bound + 1) + R"(\n")"},
      {"2500 escaped backslashes in quotes", '"' + repeat(R"(\\)", 2500) + '"',
       R"("\")" + repeat(R"(\\\\)", 2500) + R"(\"\n")"},
      {"3000 tabs in quotes", '"' + repeat(R"(\t)", 3000) + '"',
       R"("\")" + repeat(R"(\\t)", 3000) + R"(\"\n")"},
      {"backslashes outside quotes, one past the bound", repeat(R"(\)", bound + 1),
       '"' + repeat(R"(\)", bound) + '"'},
      {"5000 empty strings", repeat(R"("")", 5000), '"' + repeat(R"(\"\")", 5000) + R"(\n")"},
  };
  for (const dense_case& c : cases) {
    EXPECT_EQ(output_line(c.line), c.expected) << c.name;
  }
}

TEST(ConvertLineLong, EscapesAcrossALongLine) {
  // Long enough that the bulk copies between escapes dominate.
  const std::string body(1 << 20, 'x');
  const std::string line = body + R"(")" + body + R"(\n")" + body + R"(\)";
  const std::string expected = R"(")" + body + R"(\")" + body + R"(\\n\")" + body + R"(")";
  EXPECT_EQ(output_line(line), expected);
}

}  // namespace

#include "array_pieces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "repeat.hpp"

namespace {

// strlitgen's line for a body: the body between double quotes.
std::string in_quotes(std::string_view body) { return "\"" + std::string(body) + "\""; }

struct pieces_case {
  const char* name;
  std::string input;     // strlitgen's output
  std::string expected;  // the array form, built by hand
};

void PrintTo(const pieces_case& c, std::ostream* os) { *os << c.name; }

class ArrayPieces : public ::testing::TestWithParam<pieces_case> {};

TEST_P(ArrayPieces, MakesTheExpectedBytes) {
  // EXPECT_TRUE rather than EXPECT_EQ: a failure would print 64 KiB twice.
  const std::string made = array_pieces(GetParam().input);
  EXPECT_TRUE(made == GetParam().expected)
      << "made " << made.size() << " bytes, expected " << GetParam().expected.size()
      << "; they first differ at byte "
      << std::mismatch(made.begin(), made.end(), GetParam().expected.begin(),
                       GetParam().expected.end()).first - made.begin();
}

using namespace std::string_literals;

// A cut aims at 16,364 bytes, 16 short of the literal limit, and waits past
// that for a place that cuts nothing.
const std::string x_to_aim = repeat("x", 16364);  // NOLINT(cert-err58-cpp)

INSTANTIATE_TEST_SUITE_P(
    Lines, ArrayPieces,
    ::testing::Values(
        pieces_case{"empty_input", "", ",\n"},
        pieces_case{"one_line", "\"a\\n\"\n", "\"a\\n\"\n,\n"},
        pieces_case{"crlf_line_ends", "\"a\\n\"\r\n\"b\"\r\n", "\"a\\n\"\n\"b\"\n,\n"},
        // Without a line end after it, a CR is part of the line.
        pieces_case{"last_line_without_line_end", "\"a\"\n\"b\"\r", "\"a\"\n\"b\"\r\n,\n"},
        pieces_case{"empty_line", "\n", "\n,\n"},
        pieces_case{"line_at_literal_limit", in_quotes(repeat("x", 16380)) + "\n",
                    in_quotes(repeat("x", 16380)) + "\n,\n"},
        pieces_case{"line_over_literal_limit", in_quotes(repeat("x", 16381)) + "\n",
                    in_quotes(x_to_aim) + "\n" + in_quotes(repeat("x", 17)) + "\n,\n"},
        // Each \n makes one byte: 16,380 of them fit.
        pieces_case{"escapes_at_literal_limit", in_quotes(repeat("\\n", 16380)) + "\n",
                    in_quotes(repeat("\\n", 16380)) + "\n,\n"},
        pieces_case{"escapes_over_literal_limit", in_quotes(repeat("\\n", 16381)) + "\n",
                    in_quotes(repeat("\\n", 16364)) + "\n" + in_quotes(repeat("\\n", 17)) + "\n,\n"},
        // \u makes up to 3 bytes: 5,460 of them are 16,380 bytes.
        pieces_case{"u_escapes_at_literal_limit", in_quotes(repeat("\\u00e9", 5460)) + "\n",
                    in_quotes(repeat("\\u00e9", 5460)) + "\n,\n"},
        pieces_case{"u_escapes_over_literal_limit", in_quotes(repeat("\\u00e9", 5461)) + "\n",
                    in_quotes(repeat("\\u00e9", 5454)) + "\n" + in_quotes(repeat("\\u00e9", 7)) +
                        "\n,\n"},
        // Backslashes pair from the left: each "\\" is one byte, never cut.
        pieces_case{"escaped_backslashes_over_literal_limit",
                    in_quotes(repeat("\\\\", 16381)) + "\n",
                    in_quotes(repeat("\\\\", 16364)) + "\n" + in_quotes(repeat("\\\\", 17)) + "\n,\n"},
        // The hexadecimal escape takes every digit; the cut goes before it.
        pieces_case{"cut_before_hex_escape", in_quotes(x_to_aim + "\\x4142" + repeat("y", 20)) + "\n",
                    in_quotes(x_to_aim) + "\n" + in_quotes("\\x4142" + repeat("y", 20)) + "\n,\n"},
        // Past the aim a cut waits for the escape's last digit.
        pieces_case{"hex_escape_takes_every_digit",
                    in_quotes(repeat("x", 16363) + "\\x4142" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16363) + "\\x4142") + "\n" + in_quotes(repeat("y", 20)) +
                        "\n,\n"},
        pieces_case{"octal_escape_takes_three_digits",
                    in_quotes(repeat("x", 16363) + "\\1234" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16363) + "\\123") + "\n" +
                        in_quotes("4" + repeat("y", 20)) + "\n,\n"},
        // After ??/ an escaped backslash goes with it, whole, and what
        // follows is text: x41 is three bytes here, not an escape.
        pieces_case{"trigraph_before_escaped_backslash",
                    in_quotes(repeat("x", 16356) + "?\?/\\\\x41" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16356) + "?\?/\\\\x41y") + "\n" +
                        in_quotes(repeat("y", 19)) + "\n,\n"},
        pieces_case{"cut_before_octal_escape", in_quotes(x_to_aim + "\\1234" + repeat("y", 20)) + "\n",
                    in_quotes(x_to_aim) + "\n" + in_quotes("\\1234" + repeat("y", 20)) + "\n,\n"},
        // A UTF-8 character's continuation bytes stay with its first byte,
        // past the aim.
        pieces_case{"cut_after_two_byte_character",
                    in_quotes(repeat("x", 16363) + "\xc3\xa9" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16363) + "\xc3\xa9") + "\n" + in_quotes(repeat("y", 20)) +
                        "\n,\n"},
        pieces_case{"cut_after_four_byte_character",
                    in_quotes(repeat("x", 16363) + "\xf0\x9f\x98\x80" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16363) + "\xf0\x9f\x98\x80") + "\n" +
                        in_quotes(repeat("y", 20)) + "\n,\n"},
        pieces_case{"cut_after_trigraph", in_quotes(repeat("x", 16363) + "?\?=" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16363) + "?\?=") + "\n" + in_quotes(repeat("y", 20)) + "\n,\n"},
        // ??/ is a backslash where trigraphs are read: it stays with the
        // escape it makes.
        pieces_case{"cut_before_trigraph_escape",
                    in_quotes(repeat("x", 16361) + "?\?/n" + repeat("y", 20)) + "\n",
                    in_quotes(repeat("x", 16361)) + "\n" + in_quotes("?\?/n" + repeat("y", 20)) + "\n,\n"},
        // A continued line's backslash, its continuation gone, escapes
        // nothing; the cut leaves it out.
        pieces_case{"long_line_ending_in_lone_backslash", in_quotes(repeat("u", 16400) + "\\") + "\n",
                    in_quotes(repeat("u", 16364)) + "\n" +
                        in_quotes(repeat("u", 36)) + "\n,\n"}),
    [](const ::testing::TestParamInfo<pieces_case>& info) { return info.param.name; });

// Four literals of 16,380 bytes and one more: a piece holds 65,534 bytes and
// the terminating zero.
std::string four_full_lines() { return repeat(in_quotes(repeat("x", 16380)) + "\n", 4); }

INSTANTIATE_TEST_SUITE_P(
    Pieces, ArrayPieces,
    ::testing::Values(
        pieces_case{"piece_one_under_string_limit", four_full_lines() + in_quotes(repeat("y", 13)) + "\n",
                    four_full_lines() + in_quotes(repeat("y", 13)) + "\n,\n"},
        pieces_case{"piece_at_string_limit", four_full_lines() + in_quotes(repeat("y", 14)) + "\n",
                    four_full_lines() + in_quotes(repeat("y", 14)) + "\n,\n"},
        pieces_case{"piece_over_string_limit", four_full_lines() + in_quotes(repeat("y", 15)) + "\n",
                    four_full_lines() + ",\n" + in_quotes(repeat("y", 15)) + "\n,\n"},
        // The literals cut from one line go into pieces like any others.
        pieces_case{"cut_literals_start_a_piece",
                    four_full_lines() + in_quotes(repeat("z", 16381)) + "\n",
                    four_full_lines() + ",\n" + in_quotes(repeat("z", 16364)) + "\n" +
                        in_quotes(repeat("z", 17)) + "\n,\n"}),
    [](const ::testing::TestParamInfo<pieces_case>& info) { return info.param.name; });

}  // namespace

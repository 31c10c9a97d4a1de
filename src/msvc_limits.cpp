/*
 * Works out how large the string made from a text file gets, and words the complaints when it is
 * too large for MSVC. measure_text takes one pass over the bytes; errors_over and limits_messages
 * take texts already measured and test them through the same two predicates, so the count and the
 * messages agree on what is over. Nothing is printed or kept between calls.
 */
#include "msvc_limits.hpp"

#include <algorithm>

namespace {

// The limits themselves are allowed: 65,534 bytes of text and the terminating zero still pass.
bool over_string_limit(const text_measure& m) { return m.string_bytes > msvc_string_limit; }
bool over_literal_limit(const text_measure& m) { return m.longest_literal > msvc_literal_limit; }

}  // namespace

text_measure measure_text(std::string_view text) {
  // The last line gains a line feed, unless a backslash ends the file.
  const bool ends_in_backslash = !text.empty() && text.back() == '\\';
  if (ends_in_backslash) text.remove_suffix(1);

  text_measure m{0, 0, 0};
  std::uintmax_t literal = 0;
  std::uintmax_t line = 1;
  auto end_literal = [&] {
    if (literal > m.longest_literal) {
      m.longest_literal = literal;
      m.longest_line = line;
    }
    m.string_bytes += literal;
    literal = 0;
    ++line;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // CR LF is one line end.
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    // From here i stands on the LF, so the CR is not counted and the byte before the line end is
    // two back. A CR without an LF counts as an ordinary byte.
    if (crlf) ++i;
    if (text[i] != '\n') {
      ++literal;
      continue;
    }
    // Where the line ends in a backslash, its literal has neither.
    const bool continued = literal > 0 && text[i - (crlf ? 2 : 1)] == '\\';
    // For `ab\` the literal stands at 3 here and drops to 2; for `ab` it goes from 2 to 3 with its
    // line feed.
    if (continued) {
      --literal;
    } else {
      ++literal;
    }
    end_literal();
  }
  // A text that ends in a line feed still has an empty last line: "a\n" makes literals of 2 bytes
  // and 1, and string_bytes comes to 4.
  if (!ends_in_backslash) ++literal;
  end_literal();
  m.string_bytes += 1;  // the terminating zero
  return m;
}

// A text over both limits counts once here, though limits_messages gives it two messages.
std::size_t errors_over(const std::vector<measured_text>& texts) {
  return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [](const measured_text& t) {
    return t.kind == severity::error &&
           (over_string_limit(t.measure) || over_literal_limit(t.measure));
  }));
}

std::vector<std::string> limits_messages(const std::vector<measured_text>& texts) {
  std::vector<std::string> messages;
  for (const measured_text& t : texts) {
    const bool error = t.kind == severity::error;
    const std::string kind = error ? "error" : "warning";
    // Under each message, the way to build the text with MSVC, and under a
    // warning the way to make it an error, as a Linux CI wants.
    std::string remedy =
        "\n  add ARRAY to its strlitgen_generate call for an array of strings within MSVC's "
        "limits";
    if (!error) remedy += "; -DSTRLITGEN_MSVC_LIMITS_ERROR=ON makes this an error";
    if (over_string_limit(t.measure)) {
      std::string message = kind;
      message += ": " + t.path;
      message += ": its text is " + std::to_string(t.measure.string_bytes);
      message += " bytes with the terminating zero, and MSVC refuses a string over ";
      message += std::to_string(msvc_string_limit) + " (C1091)" + remedy;
      messages.push_back(message);
    }
    if (over_literal_limit(t.measure)) {
      std::string message = kind;
      message += ": " + t.path + ":" + std::to_string(t.measure.longest_line);
      message += ": the literal of this line is " + std::to_string(t.measure.longest_literal);
      message += " bytes, and MSVC refuses a literal over ";
      message += std::to_string(msvc_literal_limit) + " (C2026)" + remedy;
      messages.push_back(message);
    }
  }
  if (const std::size_t over = errors_over(texts)) {
    messages.push_back(std::to_string(over) +
                       " of the texts above would not compile with MSVC; add ARRAY to their "
                       "strlitgen_generate calls for arrays of strings within MSVC's limits, or "
                       "shorten them");
  }
  return messages;
}

#include "line_io.hpp"

#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::string> read_all(std::istream& input) {
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    EXPECT_TRUE(read_line(input, line));
    lines.push_back(line);
    if (input.eof()) return lines;
  }
}

TEST(ReadLine, LineEndLayouts) {
  struct layout {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<layout> layouts = {
      {"", {""}},
      {"a", {"a"}},
      {"a\n", {"a", ""}},
      {"a\n\n", {"a", "", ""}},
      {"a\nb", {"a", "b"}},
      // CR LF is a line end; a CR elsewhere, even last in the file, is data.
      {"a\r\nb\r\n", {"a", "b", ""}},
      {"a\rb\r\r\n\r\nc\r", {"a\rb\r", "", "c\r"}},
      {"#define X \\\r\ny", {"#define X \\", "y"}},
      {"x\0y\n"s, {"x\0y"s, ""}},
  };
  for (const layout& l : layouts) {
    std::istringstream input(l.text);
    EXPECT_EQ(read_all(input), l.lines) << "input: " << l.text;
  }
}

// Delivers its text, then fails the way a file stream does on a read error.
class failing_input : public std::streambuf {
 public:
  explicit failing_input(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string text_;
};

TEST(ReadLine, ReadErrorIsNotTheEndOfTheInput) {
  failing_input buffer("first\nsecond");
  std::istream input(&buffer);
  std::string line;
  ASSERT_TRUE(read_line(input, line));
  EXPECT_EQ(line, "first");
  EXPECT_FALSE(read_line(input, line));
}

TEST(WriteOutputLine, FramesAndFlushes) {
  std::ostringstream output;
  ASSERT_TRUE(write_output_line(output, R"(a\n")"));
  ASSERT_TRUE(write_output_line(output, R"(b")"));
  EXPECT_EQ(output.str(), "\"a\\n\"\n\"b\"\n");
}

// Accepts `room` bytes, then refuses every byte, as a full disk does.
class full_output : public std::streambuf {
 public:
  explicit full_output(int room) : room_(room) {}

 protected:
  int_type overflow(int_type ch) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return traits_type::not_eof(ch);
  }

 private:
  int room_;
};

TEST(WriteOutputLine, ReportsAFailedWrite) {
  full_output buffer(6);
  std::ostream output(&buffer);
  EXPECT_TRUE(write_output_line(output, "ab\""));
  EXPECT_FALSE(write_output_line(output, "cd\""));
}

}  // namespace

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

// Bounded, so that a read_line that never reports the last line fails the
// test instead of hanging it.
std::vector<std::string> read_all(std::istream& input) {
  std::vector<std::string> lines;
  std::string line;
  for (int i = 0; i < 100; ++i) {
    const read_result result = read_line(input, line);
    EXPECT_NE(result, read_result::error);
    lines.push_back(line);
    if (result != read_result::line) return lines;
  }
  ADD_FAILURE() << "no last line after 100 reads";
  return lines;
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
  ASSERT_EQ(read_line(input, line), read_result::line);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(read_line(input, line), read_result::error);
}

// Keeps what was written apart from what was flushed.
class flush_recorder : public std::stringbuf {
 public:
  [[nodiscard]] const std::string& flushed() const { return flushed_; }

 protected:
  int sync() override {
    flushed_ = str();
    return 0;
  }

 private:
  std::string flushed_;
};

TEST(WriteOutputLine, FramesAndFlushesEachLine) {
  flush_recorder buffer;
  std::ostream output(&buffer);
  ASSERT_TRUE(write_output_line(output, R"(a\n")"));
  EXPECT_EQ(buffer.flushed(), "\"a\\n\"\n");
  ASSERT_TRUE(write_output_line(output, R"(b")"));
  EXPECT_EQ(buffer.flushed(), "\"a\\n\"\n\"b\"\n");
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

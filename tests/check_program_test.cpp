// The program that strlitgen_generate(CHECK) builds, fed strings written by
// hand for files written by hand: what it prints and its status.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "strlitgen_check.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// One embedded file: what the file holds and what the compiled string holds.
// A file of `missing` is not created; one of `directory` is a folder.
struct entry {
  // The bytes written to disk as they stand, or one of the two markers below in place of contents.
  std::string file;
  // What a compiler would have built from the file: line ends as line feeds, continuations joined,
  // escapes outside double quotes read, and one line feed added at the end. A file of "a b\n" that
  // agrees thus has "a b\n\n" here.
  std::string text;
};
// Both markers are compared with the whole of entry::file, so a case cannot use either of these
// texts as a file's real contents.
constexpr std::string_view missing = "<missing>";
constexpr std::string_view directory = "<directory>";

// One row of the table. The name serves twice, as part of the case's folder and as the end of its
// test name, so it must be unique and made of letters, digits and underscores.
struct check_case {
  const char* name;
  std::vector<entry> files;
  std::string printed;  // {0}, {1}... stand for the files' paths
  // What the check returns: 0 when all the files agree, 1 when one differs or cannot be read.
  int status;
};

// Puts the real paths into an expected report, which the table cannot know because they lie below
// the test's temporary folder. The search starts over from the front after each replacement, so it
// ends only if no path holds its own mark.
std::string with_paths(std::string text, const std::vector<std::string>& paths) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The closing brace is part of the mark, so "{1}" does not match inside "{10}".
    const std::string mark = "{" + std::to_string(i) + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
      text.replace(at, mark.size(), paths[i]);
    }
  }
  return text;
}

std::vector<check_case> all_cases() {
  // The line after the first difference of a report, for what made it.
  const std::string escapes_remedy =
      "  to embed the file as written, keep its backslashes inside double-quoted strings: "
      "elsewhere the compiler reads them as escapes (strlitgen's docs/check.md)\n";
  // Expected where the difference is explained by neither an escape, a trigraph, a lone CR nor a
  // byte outside ASCII: the string then looks like one built from other contents, as with a space
  // where the file has a real tab.
  const std::string rebuild_remedy =
      "  if the file changed after the target was built, build the target again "
      "(strlitgen's docs/check.md)\n";
  // Expected when the byte outside ASCII is on either side: byte_outside_ascii has 0xa9 in the
  // file, string_byte_outside_ascii has 0x81 in the string against a plain 'a' in the file.
  const std::string encoding_remedy =
      "  to embed the file as written, compile the target with the file's encoding as its source "
      "and execution character set (strlitgen's docs/check.md)\n";
  // The file is read a buffer at a time: line ends, continuations and
  // differences on either side of a buffer's end, wherever it lies.
  const std::string long_line(40000, 'a');
  // Lines that end around 16 KiB, the size of the first read.
  std::vector<entry> first_read;
  // The backslash, CR and LF sit at offsets length, length + 1 and length + 2, so the lengths move
  // the 16384 boundary through them. At 16382 it falls between CR and LF, at 16383 between the
  // backslash and CR, and at 16384 just before the backslash; the other lengths put it just
  // outside these places.
  for (std::size_t length = 16380; length < 16386; ++length) {
    const std::string line(length, 'a');
    // File and string start with the same line and then part: the file goes on with a
    // continuation, which leaves nothing in the string, so the two runs of 'a' meet there.
    entry e{line, line};
    e.file += "\\\r\n";
    e.file += line;
    e.file += "\r\n";
    e.text += line;
    // One line feed for the file's CR LF and one for the line feed added at the end.
    e.text += "\n\n";
    first_read.push_back(e);
  }
  // A kernel with five backslashes outside quotes, each read as an escape.
  const entry five_escapes{
      "__kernel void k(__global char* out) {\n"
      "  out[0] = '\\n';\n"
      "  out[1] = '\\t';\n"
      "  int same = 1;\n"
      "  out[2] = '\\\\';\n"
      "  out[3] = '\\x41';\n"
      "  out[4] = '\\0';\n"
      "}\n",
      "__kernel void k(__global char* out) {\n"
      "  out[0] = '\n';\n"
      "  out[1] = '\t';\n"
      "  int same = 1;\n"
      "  out[2] = '\\';\n"
      "  out[3] = 'A';\n"
      "  out[4] = '"s + '\0' + "';\n"
      "}\n\n"};
  // More lines that differ than are printed.
  entry many_escapes;
  // Built in step with the file, so that the expected report follows from the same loop.
  std::string many_printed;
  // Five lines more than the report shows, so that the limit is passed and its closing message
  // appears.
  for (int line = 1; line <= 25; ++line) {
    many_escapes.file += "'\\t'\n";
    many_escapes.text += "'\t'\n";
    if (line <= 20) {
      // Column 2 because the single quote takes column 1 and the backslash follows it.
      many_printed += "{0}:" + std::to_string(line) +
                      ":2: the embedded text differs from the file here\n"
                      "  file has \"\\t\" (2 bytes), string holds a tab\n";
      if (line == 1) many_printed += escapes_remedy;
    }
  }
  // The line feed added at the end, once for the file and not once a line.
  many_escapes.text += "\n";
  many_printed += "{0}: the check stops after 20 differing lines; the rest is not compared\n";
  // Literals with a zero byte carry the s suffix, since a plain literal turned into std::string
  // would end at that byte. A backslash that ends the file joins with the added line feed, so
  // lone_backslash_is_empty expects an empty string. A report starts at the first byte that
  // differs: '\x5c' read as a backslash agrees up to column 2, so the difference is at column 3,
  // where the file has "x5c'" left.
  return {
      // What the file comes back as.
      {"plain_text_and_final_line_feed",
       {{"a b\n", "a b\n\n"}},
       "checked, the embedded text agrees: {0}\n",
       0},
      {"empty_file", {{"", "\n"}}, "checked, the embedded text agrees: {0}\n", 0},
      {"crlf_is_a_line_feed",
       {{"a\r\nb\r\n", "a\nb\n\n"}},
       "checked, the embedded text agrees: {0}\n",
       0},
      {"cr_not_before_lf_is_data",
       {{"a\rb\r", "a\rb\r\n"}},
       "checked, the embedded text agrees: {0}\n",
       0},
      {"continuation_joins_lines",
       {{"#define X \\\n  1\n", "#define X   1\n\n"}},
       "checked, the embedded text agrees: {0}\n",
       0},
      {"continuation_before_crlf",
       {{"a\\\r\nb", "ab\n"}},
       "checked, the embedded text agrees: {0}\n",
       0},
      {"lone_backslash_is_empty", {{"\\", ""}}, "checked, the embedded text agrees: {0}\n", 0},
      {"zero_byte_in_both", {{"a\0b"s, "a\0b\n"s}}, "checked, the embedded text agrees: {0}\n", 0},
      // Where and how a string differs.
      {"string_lacks_the_final_line_feed",
       {{"a", "a"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"<line feed>\" (1 byte), string holds the end of the string\n" +
           rebuild_remedy,
       1},
      {"escape_read_mid_line",
       {{"x = '\\n';\n", "x = '\n';\n\n"}},
       "{0}:1:6: the embedded text differs from the file here\n"
       "  file has \"\\n\" (2 bytes), string holds a line feed\n" +
           escapes_remedy,
       1},
      {"difference_on_a_later_line",
       {{"one\ntwo\tthree\n", "one\ntwo three\n\n"}},
       "{0}:2:4: the embedded text differs from the file here\n"
       "  file has \"\\x09\" (1 byte), string holds ' '\n" +
           rebuild_remedy,
       1},
      {"string_stops_before_the_text",
       {{"abc\n", "ab"}},
       "{0}:1:3: the embedded text differs from the file here\n"
       "  file has \"c\" (1 byte), string holds the end of the string\n" +
           rebuild_remedy,
       1},
      {"string_runs_on_past_the_text",
       {{"ab\n", "ab\n\nzz"}},
       "{0}:2:1: the embedded text differs from the file here\n"
       "  file has ended, string holds 'z'\n" +
           rebuild_remedy,
       1},
      {"lone_backslash_and_a_longer_string",
       {{"\\", "x"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has ended, string holds 'x'\n" +
           rebuild_remedy,
       1},
      {"byte_outside_ascii",
       {{"\xc3\xa9\n", "\xc3\n\n"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"\\xa9\" (1 byte), string holds a line feed\n" +
           encoding_remedy,
       1},
      // Past the first few kilobytes.
      {"long_lines_with_every_line_end",
       {{long_line + "\\\r\n" + long_line + "\r\n" + long_line + "\\\n" + long_line + "\r",
         long_line + long_line + "\n" + long_line + long_line + "\r\n"}},
       "checked, the embedded text agrees: {0}\n",
       0},
      {"line_ends_across_the_first_read", first_read,
       "checked, the embedded text agrees: {0}, {1}, {2}, {3}, {4}, {5}\n", 0},
      {"difference_far_into_a_line",
       {{long_line + "\\n\n", long_line + "\n\n"}},
       "{0}:1:40001: the embedded text differs from the file here\n"
       "  file has \"\\n\" (2 bytes), string holds a line feed\n" +
           escapes_remedy,
       1},
      {"difference_after_long_lines",
       {{long_line + "\r\n" + long_line + "\\\nx\\ty\n",
         long_line + "\n" + long_line + "x\ty\n\n"}},
       "{0}:3:2: the embedded text differs from the file here\n"
       "  file has \"\\t\" (2 bytes), string holds a tab\n" +
           escapes_remedy,
       1},
      // Every line that differs, in one run.
      {"every_differing_line",
       {five_escapes},
       "{0}:2:13: the embedded text differs from the file here\n"
       "  file has \"\\n\" (2 bytes), string holds a line feed\n" +
           escapes_remedy +
           "{0}:3:13: the embedded text differs from the file here\n"
           "  file has \"\\t\" (2 bytes), string holds a tab\n"
           // The string holds one of the two backslashes.
           "{0}:5:14: the embedded text differs from the file here\n"
           "  file has \"\\'\" (2 bytes), string holds '''\n"
           "{0}:6:13: the embedded text differs from the file here\n"
           "  file has \"\\x41\" (4 bytes), string holds 'A'\n"
           "{0}:7:13: the embedded text differs from the file here\n"
           "  file has \"\\0\" (2 bytes), string holds the byte 0x00\n",
       1},
      {"first_difference_of_a_line_and_the_next_line",
       {{"'\\t' '\\n'\nok\\t\n", "'\t' '\n'\nok\t\n\n"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"\\t\" (2 bytes), string holds a tab\n" +
           escapes_remedy +
           "{0}:2:3: the embedded text differs from the file here\n"
           "  file has \"\\t\" (2 bytes), string holds a tab\n",
       1},
      {"differences_around_a_continuation",
       {{"#define A '\\t' \\\n  + 1\nx\\ty\n", "#define A '\t'   + 1\nx\ty\n\n"}},
       "{0}:1:12: the embedded text differs from the file here\n"
       "  file has \"\\t\" (2 bytes), string holds a tab\n" +
           escapes_remedy +
           "{0}:3:2: the embedded text differs from the file here\n"
           "  file has \"\\t\" (2 bytes), string holds a tab\n",
       1},
      {"differences_past_the_first_read",
       {{long_line + "\\t\n" + long_line + "\\n\n" + long_line + "\\t\n",
         long_line + "\t\n" + long_line + "\n\n" + long_line + "\t\n\n"}},
       "{0}:1:40001: the embedded text differs from the file here\n"
       "  file has \"\\t\" (2 bytes), string holds a tab\n" +
           escapes_remedy +
           "{0}:2:40001: the embedded text differs from the file here\n"
           "  file has \"\\n\" (2 bytes), string holds a line feed\n"
           "{0}:3:40001: the embedded text differs from the file here\n"
           "  file has \"\\t\" (2 bytes), string holds a tab\n",
       1},
      {"a_line_the_string_lacks",
       {{"a\nlost\nb\nc\\t\n", "a\nb\nc\t\n\n"}},
       "{0}:2:1: the embedded text differs from the file here\n"
       "  file has \"lost\" (4 bytes), string holds 'b'\n" +
           rebuild_remedy +
           "{0}:4:2: the embedded text differs from the file here\n"
           "  file has \"\\t\" (2 bytes), string holds a tab\n",
       1},
      {"string_ends_after_a_difference",
       {{"a\\t\nb\nc\n", "a\t\nb\n"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"\\t\" (2 bytes), string holds a tab\n" +
           escapes_remedy +
           "{0}:3:1: the embedded text differs from the file here\n"
           "  file has \"c\" (1 byte), string holds the end of the string\n",
       1},
      {"string_with_no_line_to_follow",
       {{"a\\t\nb\n", "a\tzzzzzz\nb\n\n"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"\\t<line feed>\" (3 bytes), string holds a tab\n" +
           escapes_remedy +
           "{0}: the string has no line that could follow this one; the rest is not compared\n",
       1},
      {"at_most_twenty_lines", {many_escapes}, many_printed, 1},
      // Files that cannot be read, and several files in one program.
      {"missing_file", {{std::string(missing), "\n"}}, "{0}: cannot be read\n", 1},
      {"directory", {{std::string(directory), "\n"}}, "{0}: cannot be read\n", 1},
      {"agreeing_files_named_together",
       {{"a\n", "a\n\n"}, {"b", "c\n"}, {"d", "d\n"}},
       "{1}:1:1: the embedded text differs from the file here\n"
       "  file has \"b\" (1 byte), string holds 'c'\n" +
           rebuild_remedy + "checked, the embedded text agrees: {0}, {2}\n",
       1},
      {"no_file_agrees", {{std::string(missing), ""}}, "{0}: cannot be read\n", 1},
      // One remedy a report, after its first difference, for what made that
      // difference; escapes and a rebuild above.
      {"trigraph_read",
       {{"x ?\?= y\n", "x # y\n\n"}},
       "{0}:1:3: the embedded text differs from the file here\n"
       "  file has \"?\?=\" (3 bytes), string holds '#'\n"
       "  to embed the file as written, compile the target without trigraphs (C++17, C23 or "
       "GNU C), or write no \"?\?\" in it (strlitgen's docs/check.md)\n",
       1},
      {"string_byte_outside_ascii",
       {{"a\n", "\x81\n\n"}},
       "{0}:1:1: the embedded text differs from the file here\n"
       "  file has \"a\" (1 byte), string holds the byte 0x81\n" +
           encoding_remedy,
       1},
      {"cr_that_ends_no_line",
       {{"a\rb\n", "a\nb\n\n"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"\\x0d\" (1 byte), string holds a line feed\n"
       "  to embed the file as written, end its lines with LF or CR LF, not a lone CR "
       "(strlitgen's docs/check.md)\n",
       1},
      {"escape_whose_first_byte_the_string_holds",
       {{"'\\x5c'\n", "'\\'\n\n"}},
       "{0}:1:3: the embedded text differs from the file here\n"
       "  file has \"x5c'\" (4 bytes), string holds '''\n" +
           escapes_remedy,
       1},
      {"one_remedy_for_two_files",
       {{"x\\t\n", "x\t\n\n"}, {"y\\t\n", "y\t\n\n"}},
       "{0}:1:2: the embedded text differs from the file here\n"
       "  file has \"\\t\" (2 bytes), string holds a tab\n" +
           escapes_remedy +
           "{1}:1:2: the embedded text differs from the file here\n"
           "  file has \"\\t\" (2 bytes), string holds a tab\n",
       1},
  };
}

// Holds no state: each case makes its own folder and files in the test body, so cases do not
// depend on each other's order.
class CheckProgram : public testing::TestWithParam<check_case> {};

// Writes the case's files, hands them with their strings to strlitgen_check_files, and compares
// the whole report and the status. The report is compared as one text, so an extra line, a lost
// line or another order fails the case.
TEST_P(CheckProgram, PrintsAndExits) {
  const check_case& c = GetParam();
  const fs::path dir = fs::path(testing::TempDir()) / (std::string("strlitgen_check_") + c.name);
  // A run that stopped early leaves its folder behind, because the removal at the end was not
  // reached. Removing a folder that does not exist is no error, so the first run passes here too.
  fs::remove_all(dir);
  fs::create_directories(dir);

  std::vector<std::string> paths;
  std::vector<strlitgen_embedded> files;
  for (std::size_t i = 0; i < c.files.size(); ++i) {
    const entry& e = c.files[i];
    // Stored even for a file that is not created, so that index i means the same file in paths, in
    // c.files and in the marks of the expected report.
    paths.push_back((dir / ("file" + std::to_string(i))).string());
    if (e.file == directory) {
      fs::create_directory(paths.back());
    } else if (e.file != missing) {
      // Binary mode keeps Windows from turning "\n" into "\r\n", which would change the line ends
      // under test. The stream is a temporary, so the file is flushed and closed at the end of
      // this statement, before the check opens it.
      std::ofstream(paths.back(), std::ios::binary) << e.file;
    }
  }
  // A second loop, because files keeps pointers into the strings of paths. Were both filled in one
  // loop, a push_back that reallocates paths could move those strings and leave the earlier
  // pointers dangling.
  for (std::size_t i = 0; i < c.files.size(); ++i) {
    // The size comes from the std::string, so a zero byte inside the text counts as data. The last
    // member is 0 because the path is complete and is not to be joined to a directory from a
    // command line.
    files.push_back({paths[i].c_str(), c.files[i].text.data(), c.files[i].text.size(), 0});
  }

  // Opened for both writing and reading, and deleted by itself when closed, so the report needs no
  // name in the case's folder.
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  const int status = strlitgen_check_files(files.data(), files.size(), out);
  // A stream must be repositioned or flushed between writing and reading; this does it and goes
  // back to the report's first byte.
  std::rewind(out);
  std::string printed;
  // ch is an int so that EOF stays distinct from a byte of 0xff.
  for (int ch = std::fgetc(out); ch != EOF; ch = std::fgetc(out)) printed += static_cast<char>(ch);
  EXPECT_EQ(std::fclose(out), 0);

  // Compared before the status, so a failing case shows the text that explains the status.
  EXPECT_EQ(printed, with_paths(c.printed, paths));
  EXPECT_EQ(status, c.status);
  fs::remove_all(dir);
}

// A test that passed with nothing printed would hide what it checked: a
// report that cannot be written fails the check even when every file agrees.
TEST(CheckProgramReport, LostReportFails) {
  // A plain file directly in the temporary folder; its name differs from the table's folders,
  // which end in a case's name.
  const std::string path = (fs::path(testing::TempDir()) / "strlitgen_check_lost_report").string();
  std::ofstream(path, std::ios::binary) << "a\n";
  const std::string text = "a\n\n";
  // Keeps pointers into path and text, so both must outlive each call below.
  const strlitgen_embedded file{path.c_str(), text.data(), text.size(), 0};
  std::FILE* written = std::tmpfile();
  ASSERT_NE(written, nullptr);
  // The same file passes with a stream that can be written, so the 1 expected below can come only
  // from the lost report.
  EXPECT_EQ(strlitgen_check_files(&file, 1, written), 0);
  EXPECT_EQ(std::fclose(written), 0);
  // Opened for reading only, so every write to it fails.
  std::FILE* lost = std::fopen(path.c_str(), "rb");
  ASSERT_NE(lost, nullptr);
  // The files agree here too, yet the status must be 1 because no line of the report arrived.
  EXPECT_EQ(strlitgen_check_files(&file, 1, lost), 1);
  EXPECT_EQ(std::fclose(lost), 0);
  // Comes after the close because Windows may refuse to delete a file that is still open.
  fs::remove(path);
}

// The program's main names each file from the directory the test gives it,
// and says so when the directories are missing. (On Windows it reads its own
// command line, so these run elsewhere.)
#ifndef _WIN32
TEST(CheckProgramMain, NamesFilesFromTheGivenDirectories) {
  // The space and the parentheses must come through to the opened path and to the report
  // unchanged.
  const fs::path dir = fs::path(testing::TempDir()) / "strlitgen_check_main dir (1)";
  fs::remove_all(dir);
  fs::create_directories(dir / "kernels");
  std::ofstream(dir / "kernels" / "a.cl", std::ios::binary) << "a\n";
  std::ofstream(dir / "b.cl", std::ios::binary) << "b\n";
  // The second file is named by its whole path and so needs no directory from the command line.
  const std::string whole = (dir / "b.cl").string();
  const std::string text = "a\n\n";
  const std::string text_b = "b\n\n";
  // The last member picks the argument that the name is joined to: 2 takes arguments[2], which is
  // dir, and 0 takes the name as it stands.
  const std::array<strlitgen_embedded, 2> files{{{"kernels/a.cl", text.data(), text.size(), 2},
                                                 {whole.c_str(), text_b.data(), text_b.size(), 0}}};
  // Directory 1 fills its place on the command line; neither file refers to it, so it need not
  // exist.
  std::string first = "/nowhere";
  std::string second = dir.string();
  std::string program = "check";
  // Shaped like the argv of a real main, with a null pointer after the last argument. The strings
  // are not const because argv holds pointers to mutable characters.
  std::array<char*, 4> arguments{program.data(), first.data(), second.data(), nullptr};
  // strlitgen_check_main takes no stream and prints to standard output, so the test captures that.
  testing::internal::CaptureStdout();
  // The count of 3 covers the program's name and the two directories, not the closing null
  // pointer.
  const int status = strlitgen_check_main(3, arguments.data(), files.data(), files.size());
  EXPECT_EQ(
      testing::internal::GetCapturedStdout(),
      "checked, the embedded text agrees: " + dir.string() + "/kernels/a.cl, " + whole + "\n");
  EXPECT_EQ(status, 0);
  fs::remove_all(dir);
}

// The file asks for directory 2 while the command line gives one. The message is expected as the
// whole output, so nothing may be reported about a.cl itself, which this test does not create.
TEST(CheckProgramMain, MissingDirectoriesFail) {
  const std::string text = "a\n\n";
  const strlitgen_embedded file{"a.cl", text.data(), text.size(), 2};
  std::string program = "check";
  std::string first = "/nowhere";
  std::array<char*, 3> arguments{program.data(), first.data(), nullptr};
  testing::internal::CaptureStdout();
  // A count of 2 is the program's name and one directory.
  const int status = strlitgen_check_main(2, arguments.data(), &file, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "strlitgen check: needs the 2 directories that the files are named from, on its "
            "command line\n");
  EXPECT_EQ(status, 1);
}
#endif

// Each row becomes a test of its own, such as Table/CheckProgram.PrintsAndExits/empty_file, so one
// case can be run by its name.
INSTANTIATE_TEST_SUITE_P(Table, CheckProgram, testing::ValuesIn(all_cases()),
                         [](const testing::TestParamInfo<check_case>& info) {
                           // Without this function the tests would be numbered; GoogleTest accepts
                           // letters, digits and underscores here and wants no name twice.
                           return std::string(info.param.name);
                         });

}  // namespace

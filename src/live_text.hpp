#ifndef STRLITGEN_LIVE_TEXT_HPP
#define STRLITGEN_LIVE_TEXT_HPP

#include <string>
#include <string_view>
#include <vector>

// A file's text as strlitgen's literals give it to a compiler, for the table
// job (its line map) and the live library (the text itself). Pure: no I/O.
struct file_text {
  // What the literals hold, joined: the bytes a build would embed.
  std::string text;
  // The file's lines (from 1) whose literal ends without a line feed, joined
  // to the next one, ascending.
  std::vector<unsigned long> joined;
  // The text's lines as a compiler that is handed the text numbers them.
  unsigned long lines = 0;
  // The first line whose literal a compiler reads otherwise than the file
  // holds it (0: none), and why.
  unsigned long bad_line = 0;
  std::string problem;
};

// Each line goes through convert_line, as strlitgen writes it, and its literal
// is read back as a compiler reads it.
file_text read_file_text(std::string_view bytes);

#endif  // STRLITGEN_LIVE_TEXT_HPP

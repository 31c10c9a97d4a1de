#ifndef STRLITGEN_LIMITS_LIST_HPP
#define STRLITGEN_LIMITS_LIST_HPP

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "msvc_limits.hpp"

// A text that the build lists for the limits job, and what a text over a
// limit is there.
struct listed_text {
  severity kind;
  std::string path;  // the bytes as listed: UTF-8 where the build writes the list on Windows
};

struct limits_list {
  std::vector<listed_text> texts;
  std::size_t bad_line = 0;  // the first line, from 1, that is not "error PATH" or "warning PATH"
};

// The list the build writes: one text a line, "error PATH" or "warning
// PATH", each line ended by LF (the last one may not be). A path is any
// bytes up to its line end, spaces included.
limits_list parse_limits_list(std::string_view list);

#endif  // STRLITGEN_LIMITS_LIST_HPP

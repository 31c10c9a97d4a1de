#ifndef STRLITGEN_MESSAGES_HPP
#define STRLITGEN_MESSAGES_HPP

#include <filesystem>
#include <string_view>

// Writes `text` and a line end to standard error, and flushes it.
void print_message(std::string_view text);

// Writes `text`, then `path` as it was given on the command line, and a line
// end to standard error, and flushes it. On POSIX the path's bytes go out
// unchanged. On Windows, where paths are UTF-16, it goes out as UTF-8 to a
// file or a pipe, and to a console as the characters themselves.
void print_message(std::string_view text, const std::filesystem::path& path);

#endif  // STRLITGEN_MESSAGES_HPP

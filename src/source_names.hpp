#ifndef STRLITGEN_SOURCE_NAMES_HPP
#define STRLITGEN_SOURCE_NAMES_HPP

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the sources that a build writes around strlitgen's outputs (a table of
// texts, a check program) name files. Every route writes them through
// strlitgen-build, so each rule lives here once. Paths are taken as given:
// absolute ones, normalized lexically; no file is looked at.

// A file named from one of several folders: `base` numbers the folder that
// holds it most closely from 1, and `path` is the file's path below it in
// UTF-8 with '/'; or base 0 and the whole path when none holds it.
struct based_name {
  std::size_t base;
  std::string path;
};
based_name name_from_bases(const std::filesystem::path& file,
                           const std::vector<std::filesystem::path>& bases);

// The name of the file's output without ".inc", as a build places it below
// its include folder: the file's path below source_dir or build_dir,
// whichever holds it more closely (a build folder often lies inside the
// source folder), else the file name alone.
std::string output_name(const std::filesystem::path& file, const std::filesystem::path& source_dir,
                        const std::filesystem::path& build_dir);

// The file's path below `base`, or nothing when it is not below it.
std::optional<std::string> path_below(const std::filesystem::path& file,
                                      const std::filesystem::path& base);

// What follows #include to name the output `name`.inc: "..." cannot name a
// file with a double quote, <...> can, unless the name also holds a '>'; then
// nothing can.
std::optional<std::string> include_operand(std::string_view name);

// A C string literal of the bytes as hexadecimal escapes, which no compiler
// reads as anything else: not as a quote, a trigraph or a character to
// transcode.
std::string hex_string_literal(std::string_view bytes);

#endif  // STRLITGEN_SOURCE_NAMES_HPP

/*
 * Turns paths and bytes into the spellings that generated sources use. output_name and path_below
 * both rest on name_from_bases, which normalizes the file and the folders before it compares them,
 * and differ in what they return when no folder holds the file. Results depend on the arguments
 * alone.
 */
#include "source_names.hpp"

namespace fs = std::filesystem;

namespace {

// Lexically normal, with no trailing separator, which would count as one
// more (empty) element when paths are compared.
fs::path normal(const fs::path& path) {
  fs::path result = path.lexically_normal();
  // The root has no filename either, but no relative path, so it stays whole.
  if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
  return result;
}

std::string utf8(const fs::path& path) {
  // This is a std::string in C++17 and a std::u8string from C++20; copying through iterators
  // serves both.
  const auto text = path.generic_u8string();
  return {text.begin(), text.end()};
}

// The number of elements of `base` when `file` lies below it, else 0.
std::size_t depth_below(const fs::path& file, const fs::path& base) {
  if (base.empty()) return 0;
  auto f = file.begin();
  std::size_t depth = 0;
  for (auto b = base.begin(); b != base.end(); ++b, ++f, ++depth) {
    if (f == file.end() || *f != *b) return 0;
  }
  // The file itself is not below its own path.
  return f == file.end() ? 0 : depth;
}

}  // namespace

based_name name_from_bases(const fs::path& file, const std::vector<fs::path>& bases) {
  const fs::path normal_file = normal(file);
  based_name best{0, utf8(normal_file)};
  std::size_t best_depth = 0;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const fs::path base = normal(bases[i]);
    const std::size_t depth = depth_below(normal_file, base);
    // With bases /p and /p/build, /p/build/gen/a.txt gets depths 2 and 3, the root being an
    // element too, and ends as {2, "gen/a.txt"}. On a tie the earlier base stays.
    if (depth > best_depth) {
      best_depth = depth;
      best = {i + 1, utf8(normal_file.lexically_relative(base))};
    }
  }
  return best;
}

std::string output_name(const fs::path& file, const fs::path& source_dir, const fs::path& build_dir) {
  based_name name = name_from_bases(file, {source_dir, build_dir});
  if (name.base == 0) return utf8(normal(file).filename());
  return name.path;
}

std::optional<std::string> path_below(const fs::path& file, const fs::path& base) {
  based_name name = name_from_bases(file, {base});
  if (name.base == 0) return std::nullopt;
  return name.path;
}

std::optional<std::string> include_operand(std::string_view name) {
  const std::string file = std::string(name) + ".inc";
  if (file.find('"') == std::string::npos) return '"' + file + '"';
  if (file.find('>') == std::string::npos) return '<' + file + '>';
  return std::nullopt;
}

std::string hex_string_literal(std::string_view bytes) {
  static constexpr std::string_view digits = "0123456789abcdef";
  std::string literal = "\"";
  for (const char c : bytes) {
    // A plain char may be negative, and its shift would then index outside `digits`.
    const auto byte = static_cast<unsigned char>(c);
    literal += "\\x";
    literal += digits[byte >> 4];
    literal += digits[byte & 0xf];
  }
  return literal + '"';
}

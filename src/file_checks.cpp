#include "file_checks.hpp"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool same_regular_file(const fs::path& first, const fs::path& second) {
  // One regular file is enough to test: the other, if it is the same file,
  // is regular too. libstdc++ already refuses to compare two devices or
  // pipes; other standard libraries may not, and /dev/stdin to /dev/stdout
  // must still work there.
  std::error_code ec;
  if (!fs::is_regular_file(fs::status(second, ec))) return false;
  return fs::equivalent(first, second, ec) && !ec;
}

void remove_if_regular_file(const fs::path& path) {
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(path, ec))) fs::remove(path, ec);
}

#ifndef STRLITGEN_FILE_CHECKS_HPP
#define STRLITGEN_FILE_CHECKS_HPP

#include <filesystem>

// True when both paths name one existing regular file, however each is
// written: through another spelling, a symbolic link or a hard link. Devices
// and pipes are never the same file here, so /dev/stdin to /dev/stdout works.
bool same_regular_file(const std::filesystem::path& first, const std::filesystem::path& second);

// Removes the file at `path` if it is a regular file itself, so that a failed
// run leaves no truncated output behind. A symbolic link, a device or a pipe
// is left alone. Removal is best effort: a failure here changes nothing in
// what is reported.
void remove_if_regular_file(const std::filesystem::path& path);

#endif  // STRLITGEN_FILE_CHECKS_HPP

/*
 * Peels the severity word off each line of the list with take_prefix and keeps the rest as the
 * path, stopping at the first malformed line and returning the texts before it.
 */
#include "limits_list.hpp"

namespace {

bool take_prefix(std::string_view& line, std::string_view prefix) {
  if (line.substr(0, prefix.size()) != prefix) return false;
  line.remove_prefix(prefix.size());
  return true;
}

}  // namespace

limits_list parse_limits_list(std::string_view list) {
  limits_list parsed;
  std::size_t number = 0;
  while (!list.empty()) {
    ++number;
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    // npos + 1 would wrap to 0 and never shorten the list, so a last line without LF removes all
    // that remains.
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    severity kind;
    if (take_prefix(line, "error ")) {
      kind = severity::error;
    } else if (take_prefix(line, "warning ")) {
      kind = severity::warning;
    } else {
      parsed.bad_line = number;
      return parsed;
    }
    if (line.empty()) {
      parsed.bad_line = number;
      return parsed;
    }
    parsed.texts.push_back({kind, std::string(line)});
  }
  return parsed;
}

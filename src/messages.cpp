#include "messages.hpp"

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

void print_message(std::string_view text) { std::cerr << text << '\n' << std::flush; }

#ifdef _WIN32

namespace {

// Windows' own conversion: without WC_ERR_INVALID_CHARS it writes a
// surrogate without its pair, which NTFS allows in a name, as U+FFFD, so the
// message stays one line of valid UTF-8 (path::u8string() would throw).
std::string to_utf8(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  // 0 for an empty text, as for a failure: nothing to write then.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  }
  return out;
}

// A console shows UTF-8 bytes in its own code page, so it is given the
// characters; the message texts are ASCII.
bool print_to_console(std::string_view text, const std::filesystem::path& path) {
  HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (console == INVALID_HANDLE_VALUE || GetConsoleMode(console, &mode) == 0) return false;
  std::wstring line(text.begin(), text.end());
  line += path.native();
  line += L"\r\n";
  DWORD written = 0;
  return WriteConsoleW(console, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) !=
         0;
}

}  // namespace

void print_message(std::string_view text, const std::filesystem::path& path) {
  std::cerr << std::flush;
  if (print_to_console(text, path)) return;
  std::cerr << text << to_utf8(path.native()) << '\n' << std::flush;
}

#else

void print_message(std::string_view text, const std::filesystem::path& path) {
  std::cerr << text << path.native() << '\n' << std::flush;
}

#endif

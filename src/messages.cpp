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

// UTF-16 to UTF-8 by hand: path::u8string() throws on a surrogate without
// its pair, which NTFS allows in a name. Such a code unit is written as
// U+FFFD, so that the message stays one line of valid UTF-8.
std::string to_utf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low_follows = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (high && low_follows) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[++i]) - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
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

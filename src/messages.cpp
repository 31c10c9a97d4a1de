#include "messages.hpp"

#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

void print_message(std::string_view text) { std::cerr << text << '\n' << std::flush; }

#ifdef _WIN32

namespace {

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
  std::cerr << text << path.u8string() << '\n' << std::flush;
}

#else

void print_message(std::string_view text, const std::filesystem::path& path) {
  std::cerr << text << path.native() << '\n' << std::flush;
}

#endif

// Part of strlitgen_generate(CHECK): each embedded file registers the string
// the compiler built from strlitgen's output, and strlitgen_check.cpp compares
// it with the file.

#ifndef STRLITGEN_CHECK_HPP
#define STRLITGEN_CHECK_HPP

#include <cstddef>
#include <vector>

namespace strlitgen_check {

struct embedded {
  const char* path;  // the file, as strlitgen_generate() found it
  const char* text;  // the string the compiler built
  std::size_t size;  // sizeof the array less its terminating zero
};

inline std::vector<embedded>& files() {
  static std::vector<embedded> all;
  return all;
}

struct registration {
  registration(const char* path, const char* text, std::size_t size) {
    files().push_back(embedded{path, text, size});
  }
};

}  // namespace strlitgen_check

#endif

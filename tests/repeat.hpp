// A text of `times` copies of `piece`: long lines and texts for the tests.
#ifndef STRLITGEN_TESTS_REPEAT_HPP
#define STRLITGEN_TESTS_REPEAT_HPP

#include <cstddef>
#include <string>
#include <string_view>

inline std::string repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

#endif

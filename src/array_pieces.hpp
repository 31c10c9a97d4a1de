#ifndef STRLITGEN_ARRAY_PIECES_HPP
#define STRLITGEN_ARRAY_PIECES_HPP

#include <string>
#include <string_view>

// strlitgen's output (one literal a line, LF or CR LF line ends) as the body
// of an array of strings, each within MSVC's limits, whose concatenation is
// the text that the one-string form holds:
//
//   static const char* kernel[] = {
//   #include "kernel.cl.inc"
//   };
//
// Lines go into a piece while its string stays within msvc_string_limit
// bytes with the terminating zero; each piece is followed by a line holding a
// comma. A line whose literal is over msvc_literal_limit bytes is cut into
// literals that are not, where no escape sequence, trigraph or UTF-8
// character is cut. A literal's bytes are counted as the compiler makes
// them: an escape is one byte, \u and \U the most their character takes in
// UTF-8 (3 and 4). The output's line ends are LF.
//
// Pure: no I/O.
std::string array_pieces(std::string_view strlitgen_output);

#endif  // STRLITGEN_ARRAY_PIECES_HPP

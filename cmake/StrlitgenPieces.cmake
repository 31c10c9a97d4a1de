# strlitgen_generate(... ARRAY): each output holds the text as an array of
# strings, each within MSVC's limits, whose concatenation is exactly the text
# that the one-string form holds:
#
#   static const char* kernel[] = {
#   #include "kernels/big.cl.inc"
#   };
#
# which clCreateProgramWithSource and glShaderSource take as it is, with
# sizeof kernel / sizeof kernel[0] strings. Run with cmake -P, this script
# makes such an output from strlitgen's: INPUT is strlitgen's output, OUTPUT
# the array's. Each of strlitgen's lines is one literal; they go into a piece
# while its string stays within 65,535 bytes with the terminating zero, and a
# line whose literal is over 16,380 bytes is cut into literals that are not,
# at a place where no escape sequence, trigraph or UTF-8 character is cut.
#
# A literal's bytes are counted as the compiler makes them: an escape is one
# byte, \u and \U up to the most their character takes in UTF-8.

cmake_minimum_required(VERSION 3.20)

set(string_limit 65534) # the bytes of a piece, without its terminating zero
set(literal_limit 16380)

file(READ "${INPUT}" content)
string(REPLACE "\r\n" "\n" content "${content}")

# CMake's lists stop at ';', pair '[' with ']', and take a backslash before a
# ';' as part of the item, even where the backslash ends an item (the cut's
# unit ??/\ does): those bytes, and the escape \\ (one byte, whose pairs the
# compiler reads from the left as this does), stand in as control bytes that
# the text does not hold while lines and units are lists' items.
set(marks semicolon_mark open_mark close_mark pair_mark backslash_mark)
foreach(code RANGE 1 31)
  string(ASCII ${code} byte)
  string(FIND "${content}" "${byte}" at)
  if(marks AND at EQUAL -1 AND NOT code EQUAL 10)
    list(POP_FRONT marks mark)
    set(${mark} "${byte}")
  endif()
endforeach()
if(marks)
  message(FATAL_ERROR "strlitgen: ${INPUT} holds nearly every control byte, so the array form "
                      "cannot be cut from it; embed its file without ARRAY")
endif()

# One escape sequence of a literal, as the compiler reads it: the hexadecimal
# and octal ones take every digit they can.
set(hex "[0-9A-Fa-f]")
set(escape_tail "(x${hex}+|[0-7][0-7]?[0-7]?|u${hex}${hex}${hex}${hex}")
string(APPEND escape_tail "|U${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}|.)")
set(escape "${backslash_mark}${escape_tail}")
# Where trigraphs are read, ??/ is a backslash: such a sequence is kept whole
# too, and counted as the bytes it is where they are not.
set(trigraph_escape "\\?\\?/${escape_tail}")

# The bytes an escape sequence stands for, at most.
function(escape_bytes sequence out_bytes)
  if(sequence MATCHES "^${backslash_mark}u")
    set(${out_bytes} 3 PARENT_SCOPE)
  elseif(sequence MATCHES "^${backslash_mark}U")
    set(${out_bytes} 4 PARENT_SCOPE)
  else()
    set(${out_bytes} 1 PARENT_SCOPE)
  endif()
endfunction()

# The bytes of the string that a literal's body (without its quotes) makes.
function(body_bytes body out_bytes)
  string(LENGTH "${body}" bytes)
  string(REGEX MATCHALL "${escape}" sequences "${body}")
  foreach(sequence IN LISTS sequences)
    string(LENGTH "${sequence}" length)
    escape_bytes("${sequence}" made)
    math(EXPR bytes "${bytes} - ${length} + ${made}")
  endforeach()
  set(${out_bytes} ${bytes} PARENT_SCOPE)
endfunction()
string(REPLACE "\\\\" "${pair_mark}" content "${content}")
string(REPLACE "\\" "${backslash_mark}" content "${content}")
string(REPLACE ";" "${semicolon_mark}" content "${content}")
string(REPLACE "[" "${open_mark}" content "${content}")
string(REPLACE "]" "${close_mark}" content "${content}")
string(REGEX REPLACE "\n$" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

# The bytes the marks stand for, in the file.
function(write_out text)
  string(REPLACE "${pair_mark}" "\\\\" text "${text}")
  string(REPLACE "${backslash_mark}" "\\" text "${text}")
  string(REPLACE "${semicolon_mark}" ";" text "${text}")
  string(REPLACE "${open_mark}" "[" text "${text}")
  string(REPLACE "${close_mark}" "]" text "${text}")
  file(APPEND "${OUTPUT}.part" "${text}")
endfunction()

# Adds a literal of `bytes` bytes to the piece being made, after writing that
# piece out if the literal would not fit. Each piece is written when it is
# full, so that no variable grows with the file.
set(piece "")
set(piece_bytes 0)
function(add_literal literal bytes)
  math(EXPR after "${piece_bytes} + ${bytes}")
  if(after GREATER string_limit)
    write_out("${piece},\n")
    set(piece "")
    set(after ${bytes})
  endif()
  set(piece "${piece}${literal}\n" PARENT_SCOPE)
  set(piece_bytes ${after} PARENT_SCOPE)
endfunction()

# Written beside the output, which it becomes when whole: a build stopped on
# the way leaves no output that looks made.
file(WRITE "${OUTPUT}.part" "")
foreach(line IN LISTS lines)
  # strlitgen's line is a double quote, the body, a double quote.
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" body "${line}")
  body_bytes("${body}" bytes)
  if(bytes LESS_EQUAL literal_limit)
    add_literal("${line}" ${bytes})
    continue()
  endif()
  # Cut into literals that fit, unit by unit: an escape sequence or a byte.
  # No cut inside a trigraph, nor before a UTF-8 continuation byte: a cut
  # waits for the next place it may go, for which the cuts aim 16 bytes
  # short of the limit.
  string(REGEX MATCHALL "${escape}|${trigraph_escape}|[^${backslash_mark}]" units "${body}")
  math(EXPR aim "${literal_limit} - 16")
  set(part "")
  set(part_bytes 0)
  set(previous "")
  foreach(unit IN LISTS units)
    set(made 1)
    if(unit MATCHES "^${backslash_mark}")
      escape_bytes("${unit}" made)
    elseif(unit MATCHES "^\\?\\?/")
      string(LENGTH "${unit}" made)
    endif()
    math(EXPR after "${part_bytes} + ${made}")
    if(after GREATER aim)
      string(HEX "${unit}" unit_hex)
      if(NOT (previous STREQUAL "?" AND unit MATCHES "^[?=/'()!<>-]$")
         AND NOT unit_hex MATCHES "^[89ab]")
        add_literal("\"${part}\"" ${part_bytes})
        set(part "")
        set(part_bytes 0)
      endif()
    endif()
    string(APPEND part "${unit}")
    math(EXPR part_bytes "${part_bytes} + ${made}")
    set(previous "${unit}")
  endforeach()
  add_literal("\"${part}\"" ${part_bytes})
endforeach()
write_out("${piece},\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")

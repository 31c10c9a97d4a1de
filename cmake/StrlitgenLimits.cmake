# MSVC's limits on the strings that strlitgen_generate() embeds. MSVC refuses
# a string over 65,535 bytes with its terminating zero after adjacent literals
# are joined (C1091), and a literal over 16,380 single-byte characters before
# that (C2026). Each line of a file becomes one literal.
#
# Included by StrlitgenGenerate.cmake, it adds to each call a build step that
# measures the call's texts before the target's sources compile: on an MSVC
# target a text over a limit stops the build there, before the compiler's own
# error; elsewhere it is a warning, and an error when STRLITGEN_MSVC_LIMITS_ERROR
# is true, so that a build on Linux catches what a Windows build would refuse.
#
# Run with cmake -P, it is that step: FILES names a file that lists the texts,
# one path a line; ERROR is true or false; STAMP is the file it writes when no
# text is over a limit as an error.
#
# A text is measured as CHECK compares it: line ends as LF, a backslash that
# ends a line removed with its line end, a line feed after the last line. What
# CHECK finds the same as the file is so what the compiler builds.

set(_strlitgen_string_limit 65535)
set(_strlitgen_literal_limit 16380)

if(CMAKE_SCRIPT_MODE_FILE)
  # The text's size and its longest literal, with the physical line it comes
  # from, in the variables size, longest and longest_line.
  function(_strlitgen_measure path)
    file(SIZE "${path}" size)
    file(READ "${path}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(LENGTH "${content}" normalized)
    math(EXPR crs "${size} - ${normalized}")
    # A backslash at the end of the file continues the last line into none.
    set(last_line_feed 1)
    if(content MATCHES "\\\\$")
      set(last_line_feed -1)
      string(REGEX REPLACE "\\\\$" "" content "${content}")
    endif()
    string(REGEX MATCHALL "\\\\\n" joined "${content}")
    list(LENGTH joined joined)
    math(EXPR size "${size} - ${crs} - 2 * ${joined} + ${last_line_feed}")
    set(longest 0)
    set(longest_line 0)
    # No literal is longer than the text.
    if(size GREATER _strlitgen_literal_limit)
      # One list item a line, each as long as its literal: a continued line
      # loses its backslash, any other gains its line feed. What would stop
      # CMake's list at the wrong place goes first.
      string(ASCII 1 continued)
      string(REPLACE "\\\n" "${continued}" content "${content}")
      string(REGEX REPLACE "[][;\\\\]" "_" content "${content}")
      string(REPLACE "\n" "_;" content "${content}")
      string(REPLACE "${continued}" ";" content "${content}")
      if(last_line_feed EQUAL 1)
        string(APPEND content "_")
      endif()
      set(number 0)
      foreach(literal IN LISTS content)
        math(EXPR number "${number} + 1")
        string(LENGTH "${literal}" length)
        if(length GREATER longest)
          set(longest ${length})
          set(longest_line ${number})
        endif()
      endforeach()
    endif()
    set(size ${size} PARENT_SCOPE)
    set(longest ${longest} PARENT_SCOPE)
    set(longest_line ${longest_line} PARENT_SCOPE)
  endfunction()

  if(ERROR)
    set(kind "error")
  else()
    set(kind "warning")
  endif()
  set(over 0)
  # Read whole: file(STRINGS) keeps ASCII alone and would cut a path at its
  # first other byte. No name holds a ';' (the call refuses one).
  file(READ "${FILES}" paths)
  string(REGEX REPLACE "\n$" "" paths "${paths}")
  string(REPLACE "\n" ";" paths "${paths}")
  foreach(path IN LISTS paths)
    _strlitgen_measure("${path}")
    math(EXPR with_zero "${size} + 1")
    if(with_zero GREATER _strlitgen_string_limit)
      message("strlitgen: ${kind}: ${path}: its text is ${with_zero} bytes with the terminating "
              "zero, and MSVC refuses a string over ${_strlitgen_string_limit} (C1091)")
      math(EXPR over "${over} + 1")
    endif()
    if(longest GREATER _strlitgen_literal_limit)
      message("strlitgen: ${kind}: ${path}:${longest_line}: the literal of this line is "
              "${longest} bytes, and MSVC refuses a literal over ${_strlitgen_literal_limit} "
              "(C2026)")
      math(EXPR over "${over} + 1")
    endif()
  endforeach()
  if(over AND ERROR)
    message(FATAL_ERROR "strlitgen: ${over} of the texts above would not compile with MSVC; "
                        "shorten them, or split them into several files")
  endif()
  file(TOUCH "${STAMP}")
  return()
endif()

include_guard(GLOBAL)

# The step for one call: its texts are `inputs`.
function(_strlitgen_add_limits target inputs)
  set(error OFF)
  if(CMAKE_C_COMPILER_ID STREQUAL "MSVC" OR CMAKE_CXX_COMPILER_ID STREQUAL "MSVC"
     OR STRLITGEN_MSVC_LIMITS_ERROR)
    set(error ON)
  endif()
  get_property(calls TARGET "${target}" PROPERTY _strlitgen_limits_calls)
  if(NOT calls)
    set(calls 0)
  endif()
  math(EXPR calls "${calls} + 1")
  set_property(TARGET "${target}" PROPERTY _strlitgen_limits_calls ${calls})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.strlitgen/limits_${calls}")
  # Written through a copy, which touches the list only when it changes.
  list(JOIN inputs "\n" listed)
  file(WRITE "${base}.new" "${listed}\n")
  configure_file("${base}.new" "${base}.txt" COPYONLY)
  add_custom_command(OUTPUT "${base}.stamp"
    COMMAND "${CMAKE_COMMAND}" "-DFILES=${base}.txt" "-DERROR=${error}" "-DSTAMP=${base}.stamp"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    DEPENDS ${inputs} "${base}.txt" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    COMMENT "" VERBATIM)
  target_sources("${target}" PRIVATE "${base}.stamp")
endfunction()

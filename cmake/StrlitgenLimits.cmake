# MSVC's limits on the strings that strlitgen_generate() embeds. MSVC refuses
# a string over 65,535 bytes with its terminating zero after adjacent literals
# are joined (C1091), and a literal over 16,380 single-byte characters before
# that (C2026). Each line of a file becomes one literal.
#
# Included by StrlitgenGenerate.cmake, it adds a build step that measures the
# texts before the calling targets' sources compile: on an MSVC target a text
# over a limit stops the build there, before the compiler's own error;
# elsewhere it is a warning, and an error when STRLITGEN_MSVC_LIMITS_ERROR is
# true, so that a build on Linux catches what a Windows build would refuse.
# One step measures every call's texts, so that a build of a thousand calling
# targets with nothing to do checks one stamp, not a thousand.
#
# Run with cmake -P, it is that step: FILES names a file that lists the texts,
# one a line, each as "error <path>" or "warning <path>"; STAMP is the file it
# writes when no text is over a limit as an error. A text is measured when it
# is newer than the stamp, or every text when the list is: a warning is given
# again when its text changes, as a compiler's is.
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

  set(over 0)
  # Read whole: file(STRINGS) keeps ASCII alone and would cut a path at its
  # first other byte. No name holds a ';' (the call refuses one); a bracket
  # would keep CMake's list from splitting there, so it is set aside.
  file(READ "${FILES}" lines)
  string(ASCII 1 open)
  string(ASCII 2 close)
  string(REPLACE "[" "${open}" lines "${lines}")
  string(REPLACE "]" "${close}" lines "${lines}")
  string(REGEX REPLACE "\n$" "" lines "${lines}")
  string(REPLACE "\n" ";" lines "${lines}")
  set(all OFF)
  if("${FILES}" IS_NEWER_THAN "${STAMP}")
    set(all ON)
  endif()
  foreach(line IN LISTS lines)
    string(REPLACE "${open}" "[" line "${line}")
    string(REPLACE "${close}" "]" line "${line}")
    string(FIND "${line}" " " space)
    string(SUBSTRING "${line}" 0 ${space} kind)
    math(EXPR space "${space} + 1")
    string(SUBSTRING "${line}" ${space} -1 path)
    if(NOT all AND NOT "${path}" IS_NEWER_THAN "${STAMP}")
      continue()
    endif()
    _strlitgen_measure("${path}")
    # What to do, under each message: the way to build the text with MSVC, and
    # under a warning the way to make it an error, as a Linux CI wants.
    set(remedy "\n  add ARRAY to its strlitgen_generate call for an array of strings within MSVC's limits")
    if(kind STREQUAL "warning")
      string(APPEND remedy "; -DSTRLITGEN_MSVC_LIMITS_ERROR=ON makes this an error")
    endif()
    math(EXPR with_zero "${size} + 1")
    if(with_zero GREATER _strlitgen_string_limit)
      message("strlitgen: ${kind}: ${path}: its text is ${with_zero} bytes with the terminating "
              "zero, and MSVC refuses a string over ${_strlitgen_string_limit} (C1091)${remedy}")
      if(kind STREQUAL "error")
        math(EXPR over "${over} + 1")
      endif()
    endif()
    if(longest GREATER _strlitgen_literal_limit)
      message("strlitgen: ${kind}: ${path}:${longest_line}: the literal of this line is "
              "${longest} bytes, and MSVC refuses a literal over ${_strlitgen_literal_limit} "
              "(C2026)${remedy}")
      if(kind STREQUAL "error")
        math(EXPR over "${over} + 1")
      endif()
    endif()
  endforeach()
  if(over)
    file(REMOVE "${STAMP}")
    message(FATAL_ERROR "strlitgen: ${over} of the texts above would not compile with MSVC; "
                        "add ARRAY to their strlitgen_generate calls for arrays of strings "
                        "within MSVC's limits, or shorten them")
  endif()
  file(TOUCH "${STAMP}")
  return()
endif()

include_guard(GLOBAL)

# The call's step: `inputs` are the call's texts that exist, which the step of
# the tree measures (StrlitgenGenerate.cmake's _strlitgen_placement() says
# where it goes); `generated_inputs` those that the build makes, which a step
# in the call's target measures, where the command that makes them is known
# with every generator.
function(_strlitgen_add_limits target inputs generated_inputs)
  set(kind warning)
  if(CMAKE_C_COMPILER_ID STREQUAL "MSVC" OR CMAKE_CXX_COMPILER_ID STREQUAL "MSVC"
     OR STRLITGEN_MSVC_LIMITS_ERROR)
    set(kind error)
  endif()
  if(inputs)
    list(TRANSFORM inputs PREPEND "${kind} ")
    get_property(listed GLOBAL PROPERTY _strlitgen_limits_texts SET)
    set_property(GLOBAL APPEND PROPERTY _strlitgen_limits_texts ${inputs})
    get_property(placement GLOBAL PROPERTY _strlitgen_placement)
    if(NOT placement STREQUAL "end")
      if(NOT listed)
        # The top directory is the one still being read when every call has
        # been made.
        cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _strlitgen_add_limits_target)
      endif()
      add_dependencies("${target}" strlitgen_limits)
    endif()
  endif()
  if(generated_inputs)
    get_property(calls TARGET "${target}" PROPERTY _strlitgen_limits_calls)
    if(NOT calls)
      set(calls 0)
    endif()
    math(EXPR calls "${calls} + 1")
    set_property(TARGET "${target}" PROPERTY _strlitgen_limits_calls ${calls})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.strlitgen/limits_${calls}")
    list(TRANSFORM generated_inputs PREPEND "${kind} " OUTPUT_VARIABLE listed)
    _strlitgen_limits_commands("${base}" "${listed}" stamps)
    target_sources("${target}" PRIVATE ${stamps})
  endif()
endfunction()

# The step of the tree, made in the current directory once every call is
# made; its stamps in `out_stamps`, or "" when no call has texts to measure.
function(_strlitgen_limits_of_tree out_stamps)
  get_property(listed GLOBAL PROPERTY _strlitgen_limits_texts)
  set(${out_stamps} "" PARENT_SCOPE)
  if(NOT listed)
    return()
  endif()
  list(REMOVE_DUPLICATES listed)
  _strlitgen_limits_commands("${CMAKE_BINARY_DIR}/CMakeFiles/strlitgen/limits" "${listed}"
                             stamps)
  set(${out_stamps} "${stamps}" PARENT_SCOPE)
endfunction()

function(_strlitgen_add_limits_target)
  _strlitgen_limits_of_tree(stamps)
  add_custom_target(strlitgen_limits DEPENDS ${stamps})
endfunction()

# Commands that measure the texts of the list `listed` ("<kind> <path>"
# items), their stamps in `out_stamps`: base.stamp, or with more texts than
# one command takes, base-2.stamp and on for the texts after the first ones.
function(_strlitgen_limits_commands base listed out_stamps)
  # Make adds each of a rule's prerequisites, one a line in CMake's
  # makefiles, at the end of the list it has so far: a rule with ten thousand
  # takes a tenth of a second to read at every build. So a command measures
  # a thousand texts at most.
  set(most 1000)
  list(LENGTH listed count)
  set(stamps "")
  set(first 0)
  while(first LESS count)
    set(name "${base}")
    if(first GREATER 0)
      math(EXPR number "${first} / ${most} + 1")
      set(name "${base}-${number}")
    endif()
    list(SUBLIST listed ${first} ${most} part)
    set(texts "${part}")
    list(TRANSFORM texts REPLACE "^[a-z]+ " "")
    # Written through a copy, which touches the list only when it changes.
    list(JOIN part "\n" part)
    file(WRITE "${name}.new" "${part}\n")
    configure_file("${name}.new" "${name}.txt" COPYONLY)
    add_custom_command(OUTPUT "${name}.stamp"
      COMMAND "${CMAKE_COMMAND}" "-DFILES=${name}.txt" "-DSTAMP=${name}.stamp"
              -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
      DEPENDS ${texts} "${name}.txt" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
      COMMENT "strlitgen: measuring the texts against MSVC's limits" VERBATIM)
    list(APPEND stamps "${name}.stamp")
    math(EXPR first "${first} + ${most}")
  endwhile()
  set(${out_stamps} "${stamps}" PARENT_SCOPE)
endfunction()

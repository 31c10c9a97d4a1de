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
# The step is strlitgen-build's limits job, which holds the limits and the
# way a text is measured: it reads a file that lists the texts, one a line,
# each as "error <path>" or "warning <path>", and writes a stamp when no text
# is over a limit as an error. A text is measured when it is newer than the
# stamp, or every text when the list is: a warning is given again when its
# text changes, as a compiler's is.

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
  _strlitgen_engine(engine)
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
    list(JOIN part "\n" part)
    _strlitgen_write_if_changed("${name}.txt" "${part}\n")
    add_custom_command(OUTPUT "${name}.stamp"
      COMMAND "${engine}" limits "${name}.txt" "${name}.stamp"
      DEPENDS ${texts} "${name}.txt" "${engine}"
      COMMENT "strlitgen: measuring the texts against MSVC's limits" VERBATIM)
    list(APPEND stamps "${name}.stamp")
    math(EXPR first "${first} + ${most}")
  endwhile()
  set(${out_stamps} "${stamps}" PARENT_SCOPE)
endfunction()

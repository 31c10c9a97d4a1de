# MSVC refuses a string over 65,535 bytes with its zero (C1091), a literal over 16,380 (C2026).
# strlitgen-build's limits job measures texts before their targets compile: an error for MSVC or
# STRLITGEN_MSVC_LIMITS_ERROR, else a warning. One step for all calls: no-op builds check a stamp.

include_guard(GLOBAL)

# `inputs`, which exist, go to the step of the tree (_strlitgen_finish()); `generated_inputs` to a
# step of the target's, where the command that makes them is known with every generator.
function(_strlitgen_add_limits target inputs generated_inputs)
  set(kind warning)
  if("${CMAKE_C_COMPILER_ID}${CMAKE_CXX_COMPILER_ID}" MATCHES "MSVC" OR STRLITGEN_MSVC_LIMITS_ERROR)
    set(kind error)
  endif()
  get_property(placement GLOBAL PROPERTY _strlitgen_placement)
  if(inputs AND NOT placement STREQUAL "end")
    add_dependencies("${target}" strlitgen_limits)
  endif()
  list(TRANSFORM inputs PREPEND "${kind} ")
  set_property(GLOBAL APPEND PROPERTY _strlitgen_limits_texts ${inputs})
  if(generated_inputs)
    set_property(TARGET "${target}" APPEND PROPERTY _strlitgen_limits_calls x)
    get_property(calls TARGET "${target}" PROPERTY _strlitgen_limits_calls)
    list(LENGTH calls calls)
    list(TRANSFORM generated_inputs PREPEND "${kind} ")
    _strlitgen_limits_commands("${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.strlitgen/limits_${calls}"
                               "${generated_inputs}" stamps)
    target_sources("${target}" PRIVATE ${stamps})
  endif()
endfunction()

# Commands that measure `listed` ("<kind> <path>"), stamps (base.stamp, base-2.stamp...) in
# `out_stamps`. A thousand texts each: Make reads a rule of 10,000 prerequisites in 0.1 s.
function(_strlitgen_limits_commands base listed out_stamps)
  _strlitgen_engine(engine)
  list(LENGTH listed count)
  math(EXPR last "${count} - 1")
  set(stamps "")
  foreach(first RANGE 0 ${last} 1000)
    math(EXPR number "${first} / 1000 + 1")
    string(REGEX REPLACE "-1$" "" name "${base}-${number}")
    list(SUBLIST listed ${first} 1000 part)
    list(TRANSFORM part REPLACE "^[a-z]+ " "" OUTPUT_VARIABLE texts)
    list(JOIN part "\n" part)
    _strlitgen_write_if_changed("${name}.txt" "${part}\n")
    add_custom_command(OUTPUT "${name}.stamp"
      COMMAND "${engine}" limits "${name}.txt" "${name}.stamp"
      DEPENDS ${texts} "${name}.txt" "${engine}"
      COMMENT "strlitgen: measuring the texts against MSVC's limits" VERBATIM)
    list(APPEND stamps "${name}.stamp")
  endforeach()
  set(${out_stamps} "${stamps}" PARENT_SCOPE)
endfunction()

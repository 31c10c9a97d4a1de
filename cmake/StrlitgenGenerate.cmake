# strlitgen_generate(TARGET <target> FILES <file>... [OUTPUT_DIR <dir>])
#
# Converts each file with strlitgen at build time into
# <OUTPUT_DIR>/<path relative to CMAKE_CURRENT_SOURCE_DIR>.inc (a file outside
# the source directory keeps its file name alone), adds the outputs to the
# target's sources and OUTPUT_DIR to its private include directories, so that
#
#   static const char text[] =
#   #include "shaders/sky.frag.inc"
#   ;
#
# holds the file's text. OUTPUT_DIR defaults to ${CMAKE_CURRENT_BINARY_DIR}/strlitgen.
# An output is made again when its input or the tool changes.
#
# When cross-compiling, the tool must run on the build host: the cache variable
# STRLITGEN_EXECUTABLE names it, and is looked for on the PATH when unset.

include_guard(GLOBAL)

function(_strlitgen_tool out_command out_depends)
  if(CMAKE_CROSSCOMPILING)
    if(NOT STRLITGEN_EXECUTABLE)
      find_program(STRLITGEN_EXECUTABLE strlitgen
        DOC "strlitgen that runs on the build host, for strlitgen_generate()")
    endif()
    if(NOT STRLITGEN_EXECUTABLE)
      message(FATAL_ERROR
        "strlitgen_generate: cross-compiling needs a strlitgen that runs on this host; "
        "none was found on the PATH. Set STRLITGEN_EXECUTABLE to its path.")
    endif()
    set(${out_command} "${STRLITGEN_EXECUTABLE}" PARENT_SCOPE)
    set(${out_depends} "${STRLITGEN_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET strlitgen::strlitgen)
    message(FATAL_ERROR "strlitgen_generate: there is no strlitgen::strlitgen target; "
                        "use find_package(strlitgen) or add_subdirectory() first")
  endif()
  # A target of this build is depended on by name, which also orders the
  # builds; an installed one by its file.
  get_target_property(built strlitgen::strlitgen ALIASED_TARGET)
  if(built)
    set(${out_depends} "${built}" PARENT_SCOPE)
  else()
    set(${out_depends} "$<TARGET_FILE:strlitgen::strlitgen>" PARENT_SCOPE)
  endif()
  set(${out_command} "$<TARGET_FILE:strlitgen::strlitgen>" PARENT_SCOPE)
endfunction()

function(strlitgen_generate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;OUTPUT_DIR" "FILES")
  if(arg_UNPARSED_ARGUMENTS)
    list(JOIN arg_UNPARSED_ARGUMENTS " " unknown)
    message(FATAL_ERROR "strlitgen_generate: unknown arguments: ${unknown}")
  endif()
  if(NOT arg_TARGET)
    message(FATAL_ERROR "strlitgen_generate: TARGET <target> is required")
  endif()
  if(NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "strlitgen_generate: there is no target named '${arg_TARGET}'")
  endif()
  get_target_property(target_dir "${arg_TARGET}" SOURCE_DIR)
  if(NOT target_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "strlitgen_generate: call it in the directory that defines "
                        "'${arg_TARGET}' (${target_dir}), so its build can run the commands")
  endif()
  if(NOT arg_FILES)
    message(FATAL_ERROR "strlitgen_generate: FILES <file>... is required")
  endif()
  if(NOT arg_OUTPUT_DIR)
    set(arg_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/strlitgen")
  endif()
  get_filename_component(output_dir "${arg_OUTPUT_DIR}" ABSOLUTE
                         BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  _strlitgen_tool(tool tool_depends)

  set(outputs "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(input "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${input}" OR IS_DIRECTORY "${input}")
      message(FATAL_ERROR "strlitgen_generate: no such file: ${file} (looked for ${input})")
    endif()
    cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR "${input}" NORMALIZE inside)
    if(inside)
      file(RELATIVE_PATH name "${CMAKE_CURRENT_SOURCE_DIR}" "${input}")
    else()
      get_filename_component(name "${input}" NAME)
    endif()
    set(output "${output_dir}/${name}.inc")
    get_filename_component(output_parent "${output}" DIRECTORY)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${output_parent}"
      COMMAND "${tool}" "${input}" "${output}"
      MAIN_DEPENDENCY "${input}"
      DEPENDS ${tool_depends}
      COMMENT "strlitgen ${name}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()

  target_sources("${arg_TARGET}" PRIVATE ${outputs})
  target_include_directories("${arg_TARGET}" PRIVATE "${output_dir}")
endfunction()

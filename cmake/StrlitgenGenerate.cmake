# strlitgen_generate(TARGET <target> FILES <file>... [OUTPUT_DIR <dir>] [CHECK])
#
# Converts each file with strlitgen at build time into <OUTPUT_DIR>/<name>.inc,
# adds the outputs to the target's sources and OUTPUT_DIR to its private
# include directories, so that
#
#   static const char text[] =
#   #include "shaders/sky.frag.inc"
#   ;
#
# holds the file's text. <name> is the file's path relative to the current
# source directory, or to the current binary directory for a file generated
# there; any other file keeps its file name alone. OUTPUT_DIR defaults to
# ${CMAKE_CURRENT_BINARY_DIR}/strlitgen/<target>; a relative one is taken
# relative to ${CMAKE_CURRENT_BINARY_DIR}. Two files that would share an output
# stop the configuration. An output is made again when its input or the tool
# changes.
#
# With CHECK, the call also adds a CTest test, strlitgen_check_<target>, whose
# program compiles the outputs and compares each string with its file's text.
#
# When cross-compiling, the tool must run on the build host: the cache variable
# STRLITGEN_EXECUTABLE names it, and is looked for on the PATH when unset.

include_guard(GLOBAL)

function(_strlitgen_tool out_tool)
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
    set(${out_tool} "${STRLITGEN_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET strlitgen::strlitgen)
    message(FATAL_ERROR "strlitgen_generate: there is no strlitgen::strlitgen target; "
                        "use find_package(strlitgen) or add_subdirectory() first")
  endif()
  # As a command, the target's file also orders the builds when the tool is
  # built in this project; as a dependency, it makes the outputs again when
  # the tool changes.
  set(${out_tool} "$<TARGET_FILE:strlitgen::strlitgen>" PARENT_SCOPE)
endfunction()

# The output's name under OUTPUT_DIR, without .inc: the path below the
# current source or binary directory, whichever holds the file more closely
# (a build tree often lies inside the source tree), else the file name.
function(_strlitgen_output_name input out_name)
  get_filename_component(name "${input}" NAME)
  set(closest "")
  foreach(base IN ITEMS "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
    cmake_path(IS_PREFIX base "${input}" NORMALIZE inside)
    string(LENGTH "${base}" length)
    string(LENGTH "${closest}" closest_length)
    if(inside AND length GREATER closest_length)
      set(closest "${base}")
      file(RELATIVE_PATH name "${base}" "${input}")
    endif()
  endforeach()
  set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

# Every output is claimed by one input, across all calls in the project, since
# a second input of the same name would silently take the first one's place.
function(_strlitgen_claim output input)
  get_property(owner GLOBAL PROPERTY "_strlitgen_output:${output}")
  if(owner)
    message(FATAL_ERROR
      "strlitgen_generate: ${input} and ${owner} would both be converted to ${output}. "
      "Give one of the calls its own OUTPUT_DIR, or move the file into the calling "
      "directory, where it keeps its path.")
  endif()
  set_property(GLOBAL PROPERTY "_strlitgen_output:${output}" "${input}")
endfunction()

function(strlitgen_generate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "CHECK" "TARGET;OUTPUT_DIR" "FILES")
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
    set(arg_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/strlitgen/${arg_TARGET}")
  endif()
  get_filename_component(output_dir "${arg_OUTPUT_DIR}" ABSOLUTE
                         BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  if(arg_CHECK AND NOT CMAKE_TESTING_ENABLED)
    message(FATAL_ERROR "strlitgen_generate: CHECK adds a CTest test, and testing is not "
                        "enabled here: call include(CTest) or enable_testing() first")
  endif()

  _strlitgen_tool(tool)

  set(inputs "")
  set(outputs "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(input "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(IS_DIRECTORY "${input}")
      message(FATAL_ERROR "strlitgen_generate: ${file} is a directory; FILES takes files")
    endif()
    if(NOT EXISTS "${input}")
      message(FATAL_ERROR "strlitgen_generate: no such file: ${file} (looked for ${input})")
    endif()
    _strlitgen_output_name("${input}" name)
    set(output "${output_dir}/${name}.inc")
    _strlitgen_claim("${output}" "${input}")
    get_filename_component(output_parent "${output}" DIRECTORY)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${output_parent}"
      COMMAND "${tool}" "${input}" "${output}"
      MAIN_DEPENDENCY "${input}"
      DEPENDS "${tool}"
      COMMENT "strlitgen ${name}"
      VERBATIM)
    list(APPEND inputs "${input}")
    list(APPEND outputs "${output}")
  endforeach()

  target_sources("${arg_TARGET}" PRIVATE ${outputs})
  target_include_directories("${arg_TARGET}" PRIVATE "${output_dir}")
  if(arg_CHECK)
    _strlitgen_add_check("${arg_TARGET}" "${inputs}" "${outputs}")
  endif()
endfunction()

# A program that holds every output of one call as a string, and a test that
# runs it. One source file a file, made from a template, registers its string.
function(_strlitgen_add_check target inputs outputs)
  # Beside this file, in the sources and in the installed package alike.
  set(templates "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check")
  if(NOT CMAKE_CXX_COMPILER_LOADED)
    message(FATAL_ERROR "strlitgen_generate: CHECK builds a C++ program; "
                        "enable the CXX language in the project")
  endif()
  set(name "strlitgen_check_${target}")
  set(number 1)
  while(TARGET "${name}")
    math(EXPR number "${number} + 1")
    set(name "strlitgen_check_${target}_${number}")
  endwhile()

  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources")
  set(sources "${templates}/strlitgen_check.cpp")
  set(index 0)
  foreach(input output IN ZIP_LISTS inputs outputs)
    set(STRLITGEN_CHECK_PATH "${input}")
    set(STRLITGEN_CHECK_INCLUDE "${output}")
    configure_file("${templates}/strlitgen_check_file.cpp.in"
                   "${dir}/file_${index}.cpp" @ONLY)
    list(APPEND sources "${dir}/file_${index}.cpp")
    math(EXPR index "${index} + 1")
  endforeach()
  add_executable("${name}" ${sources})
  target_include_directories("${name}" PRIVATE "${templates}")
  target_compile_features("${name}" PRIVATE cxx_std_11)
  # The outputs are made by the target's build; listed here too, two builds
  # could write them at once.
  add_dependencies("${name}" "${target}")

  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(STATUS "strlitgen_generate: ${name} is built but not run as a test: "
                   "cross-compiling, and CMAKE_CROSSCOMPILING_EMULATOR is not set")
    return()
  endif()
  # A cross-compiled program runs through CMAKE_CROSSCOMPILING_EMULATOR.
  add_test(NAME "${name}" COMMAND "${name}")
endfunction()

# strlitgen_generate(TARGET <target> FILES <file>... [OUTPUT_DIR <dir>]
#                    [OUT_VAR <var>] [CHECK])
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
# there (at configure time, or by an add_custom_command of this directory);
# any other file keeps its file name alone. OUTPUT_DIR defaults to
# ${CMAKE_CURRENT_BINARY_DIR}/strlitgen/<target>; a relative one is taken
# relative to ${CMAKE_CURRENT_BINARY_DIR}. Two files that would share an output
# stop the configuration. OUT_VAR names a variable that receives the outputs.
#
# An output is made again when its input or the tool changes. A strlitgen built
# in this project is a dependency like any other; an installed one is compared
# by content at each build, since a package may give an upgrade an old time
# stamp. With a multi-configuration generator and strlitgen built here, each
# configuration has its outputs in <OUTPUT_DIR>/<config>, made by its own tool.
#
# With CHECK, the call also adds a CTest test, strlitgen_check_<target>, whose
# program compiles the outputs as the target does and compares each string
# with its file's text (check/StrlitgenCheck.cmake).
#
# When cross-compiling, the tool must run on the build host: the cache variable
# STRLITGEN_EXECUTABLE names it, and is looked for on the PATH when unset.

# Before anything else, so that an older CMake says this and not what fails.
if(CMAKE_VERSION VERSION_LESS 3.20)
  message(FATAL_ERROR "strlitgen_generate needs CMake 3.20 or newer, and this is CMake ${CMAKE_VERSION}")
endif()

include_guard(GLOBAL)

# CHECK: _strlitgen_add_check(), beside the sources it builds.
include("${CMAKE_CURRENT_LIST_DIR}/check/StrlitgenCheck.cmake")

# The tool to run, what the outputs depend on for it, and whether it differs
# between configurations (a strlitgen built here with a multi-configuration
# generator), in which case each configuration makes its own outputs.
function(_strlitgen_tool target out_tool out_depends out_per_config)
  set(${out_per_config} OFF PARENT_SCOPE)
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
    set(tool "${STRLITGEN_EXECUTABLE}")
    set(imported ON)
  else()
    if(NOT TARGET strlitgen::strlitgen)
      message(FATAL_ERROR "strlitgen_generate: there is no strlitgen::strlitgen target; "
                          "use find_package(strlitgen) or add_subdirectory() first")
    endif()
    # As a command, the target's file also orders the builds when the tool is
    # built in this project.
    set(tool "$<TARGET_FILE:strlitgen::strlitgen>")
    get_target_property(imported strlitgen::strlitgen IMPORTED)
  endif()
  set(${out_tool} "${tool}" PARENT_SCOPE)
  if(NOT imported)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    set(${out_per_config} ${multi_config} PARENT_SCOPE)
    set(${out_depends} "${tool}" PARENT_SCOPE)
    return()
  endif()
  _strlitgen_tool_copy("${target}" "${tool}" depends)
  set(${out_depends} "${depends}" PARENT_SCOPE)
endfunction()

# The file an imported strlitgen is, as far as configuration can tell.
function(_strlitgen_imported_path out_path)
  if(CMAKE_CROSSCOMPILING)
    set(${out_path} "${STRLITGEN_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  get_target_property(path strlitgen::strlitgen IMPORTED_LOCATION_${config})
  if(NOT path)
    get_target_property(path strlitgen::strlitgen IMPORTED_LOCATION)
  endif()
  if(NOT path)
    get_target_property(configs strlitgen::strlitgen IMPORTED_CONFIGURATIONS)
    if(configs)
      list(GET configs 0 first)
      get_target_property(path strlitgen::strlitgen IMPORTED_LOCATION_${first})
    endif()
  endif()
  if(NOT path OR NOT EXISTS "${path}")
    set(path "")
  endif()
  set(${out_path} "${path}" PARENT_SCOPE)
endfunction()

# A tool from outside the build may be replaced by one with an older time
# stamp: a reproducible package dates its files to its release. So the outputs
# depend on a copy of it that the target refreshes at each build, and only
# when the content differs; the copy's time stamp then says when the tool
# changed. The copy's command runs at every build and is restated: Ninja
# reads the copy's time stamp again (restat, which a byproduct turns on), and
# Make does so after any command. An unchanged tool so costs one comparison
# and converts nothing. One copy a target, made in the target's own build, so
# that Make orders it before the conversions.
#
# With Ninja the outputs do not depend on the copy: Ninja would mark every one
# of them dirty at each build until the comparison had run, and then clean
# them again one by one. Instead the copy is among the files build.ninja
# depends on, which Ninja brings up to date before anything else: a changed
# tool reconfigures the build, and the outputs depend on a stamp named by the
# tool's hash, made then. An unchanged tool costs one comparison and no pass
# over the outputs.
function(_strlitgen_tool_copy target tool out_depends)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.strlitgen")
  set(copy "${dir}/strlitgen${CMAKE_EXECUTABLE_SUFFIX}")
  get_property(depends TARGET "${target}" PROPERTY _strlitgen_tool_depends)
  if(depends)
    set(${out_depends} "${depends}" PARENT_SCOPE)
    return()
  endif()
  set(depends "${copy}")
  file(MAKE_DIRECTORY "${dir}")
  if(CMAKE_GENERATOR STREQUAL "Ninja")
    _strlitgen_imported_path(path)
  endif()
  if(path)
    file(SHA256 "${path}" hash)
    set(depends "${dir}/tool-${hash}")
    if(NOT EXISTS "${depends}")
      file(GLOB stale "${dir}/tool-*")
      if(stale)
        file(REMOVE ${stale})
      endif()
      file(TOUCH "${depends}")
    endif()
    configure_file("${path}" "${copy}" COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${copy}")
    # A target of its own, outside "all", only so that the command is in
    # build.ninja: Ninja runs it before reading the rest.
    add_custom_target("${target}_strlitgen_tool" DEPENDS "${copy}")
  endif()
  set_property(TARGET "${target}" PROPERTY _strlitgen_tool_depends "${depends}")
  set(${out_depends} "${depends}" PARENT_SCOPE)
  # Make runs a process to print each comment, which an empty one saves at
  # every build; Ninja prints the description itself.
  set(comment "strlitgen: is the tool the same?")
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(comment "")
  endif()
  # Ninja runs the comparison at every build because its byproduct is never
  # made; other generators need a symbolic file for it to depend on.
  set(inputs "")
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    set(inputs "${dir}/every_build")
    add_custom_command(OUTPUT "${inputs}" COMMAND "" COMMENT "")
    set_source_files_properties("${inputs}" PROPERTIES SYMBOLIC ON)
  endif()
  if(CMAKE_HOST_UNIX)
    # cmp starts in a fraction of the time that cmake -E takes. Not VERBATIM,
    # so that the build tool's shell sees the ||; CMake still escapes the
    # paths' spaces for it.
    add_custom_command(OUTPUT "${copy}"
      COMMAND cmp -s "${tool}" "${copy}" || cp "${tool}" "${copy}"
      DEPENDS ${inputs} BYPRODUCTS "${dir}/restat" COMMENT "${comment}")
  else()
    add_custom_command(OUTPUT "${copy}"
      COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${tool}" "${copy}"
      DEPENDS ${inputs} BYPRODUCTS "${dir}/restat" COMMENT "${comment}"
      VERBATIM)
  endif()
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
  cmake_parse_arguments(PARSE_ARGV 0 arg "CHECK" "TARGET;OUTPUT_DIR;OUT_VAR" "FILES")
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

  _strlitgen_tool("${arg_TARGET}" tool tool_depends per_config)
  set(config_dirs "")
  set(config_suffix "")
  if(per_config)
    set(config_dirs ${CMAKE_CONFIGURATION_TYPES})
    set(config_suffix "/$<CONFIG>")
  endif()

  set(inputs "")
  set(names "")
  set(outputs "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(input "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # Marks in variables rather than searches of lists, which would make a
    # call with thousands of files take quadratic time.
    if(DEFINED "_strlitgen_listed:${input}")
      message(FATAL_ERROR "strlitgen_generate: ${file} is listed twice in FILES")
    endif()
    set("_strlitgen_listed:${input}" ON)
    # A file that a custom command of this directory makes does not exist yet;
    # named relative, it is looked for in the binary directory too, as
    # add_custom_command places a relative OUTPUT.
    get_source_file_property(generated "${input}" GENERATED)
    if(NOT generated AND NOT EXISTS "${input}" AND NOT IS_ABSOLUTE "${file}")
      get_filename_component(in_binary_dir "${file}" ABSOLUTE
                             BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
      get_source_file_property(generated "${in_binary_dir}" GENERATED)
      if(generated)
        set(input "${in_binary_dir}")
      endif()
    endif()
    if(NOT generated)
      if(IS_DIRECTORY "${input}")
        message(FATAL_ERROR "strlitgen_generate: ${file} is a directory; FILES takes files")
      endif()
      if(NOT EXISTS "${input}")
        message(FATAL_ERROR "strlitgen_generate: no such file: ${file} (looked for ${input})")
      endif()
    endif()
    _strlitgen_output_name("${input}" name)
    set(output "${output_dir}${config_suffix}/${name}.inc")
    if(output MATCHES "#")
      message(FATAL_ERROR "strlitgen_generate: ${file}: CMake cannot name an output with a '#' "
                          "in its path (${output}); rename the file or choose another OUTPUT_DIR")
    endif()
    _strlitgen_claim("${output}" "${input}")
    # Made here rather than by a command at build time, which would start a
    # process for each file.
    get_filename_component(parent "${output_dir}/${name}" DIRECTORY)
    if(NOT DEFINED "_strlitgen_made:${parent}")
      set("_strlitgen_made:${parent}" ON)
      if(per_config)
        foreach(config IN LISTS config_dirs)
          get_filename_component(parent "${output_dir}/${config}/${name}" DIRECTORY)
          file(MAKE_DIRECTORY "${parent}")
        endforeach()
      else()
        file(MAKE_DIRECTORY "${parent}")
      endif()
    endif()
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${tool}" "${input}" "${output}"
      MAIN_DEPENDENCY "${input}"
      DEPENDS "${tool_depends}"
      COMMENT "strlitgen ${name}"
      VERBATIM)
    list(APPEND inputs "${input}")
    list(APPEND names "${name}")
    list(APPEND outputs "${output}")
  endforeach()

  target_sources("${arg_TARGET}" PRIVATE ${outputs})
  target_include_directories("${arg_TARGET}" PRIVATE "${output_dir}${config_suffix}")
  if(arg_CHECK)
    _strlitgen_add_check("${arg_TARGET}" "${inputs}" "${names}" "${output_dir}${config_suffix}")
  endif()
  if(arg_OUT_VAR)
    set(${arg_OUT_VAR} "${outputs}" PARENT_SCOPE)
  endif()
endfunction()

# strlitgen_generate(TARGET <target> FILES <file>... [OUTPUT_DIR <dir>]
#                    [OUT_VAR <var>] [CHECK] [ARRAY]
#                    [TABLE <name> [TABLE_BASE <dir>] [LIVE] [LIVE_CONFIGS <config>...]])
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
# stamp. With a multi-configuration generator each configuration has its
# outputs in <OUTPUT_DIR>/<config>, made by its own tool, and OUT_VAR's paths
# hold $<CONFIG>.
#
# With CHECK, the call also adds a CTest test,
# strlitgen_check_<target>:<first file's name>, whose program compiles the
# outputs as the target does and compares each string with its file's text
# (check/StrlitgenCheck.cmake).
#
# With ARRAY, each output holds its text as an array of strings within
# MSVC's limits instead, cut by strlitgen-build. With TABLE, the call's texts
# are also given by their include names in
# <OUTPUT_DIR>/<name>.h (StrlitgenTable.cmake); with LIVE, or STRLITGEN_LIVE
# set for the project, the table reads each file again when it changes, in the
# configurations LIVE_CONFIGS (or STRLITGEN_LIVE_CONFIGS) names, Debug unless
# told otherwise. The texts are measured
# against MSVC's limits on a string before the target compiles
# (StrlitgenLimits.cmake).
#
# When cross-compiling, the tool must run on the build host: the cache variable
# STRLITGEN_EXECUTABLE names it, and is looked for on the PATH, then beside
# the strlitgen package found (a build host's package, found by strlitgen_DIR).
#
# docs/cmake.md says it for users, with every keyword and error; README.md
# gives the conversion rules ("The rules").

# Before anything else, so that an older CMake says this and not what fails.
if(CMAKE_VERSION VERSION_LESS 3.20)
  message(FATAL_ERROR "strlitgen_generate needs CMake 3.20 or newer, and this is CMake ${CMAKE_VERSION}")
endif()

include_guard(GLOBAL)

# CHECK: _strlitgen_add_check(), beside the sources it builds.
include("${CMAKE_CURRENT_LIST_DIR}/check/StrlitgenCheck.cmake")
# MSVC's limits on a string: _strlitgen_add_limits().
include("${CMAKE_CURRENT_LIST_DIR}/StrlitgenLimits.cmake")
# TABLE: _strlitgen_add_table().
include("${CMAKE_CURRENT_LIST_DIR}/StrlitgenTable.cmake")

# The tool to run, and what the outputs depend on for it.
function(_strlitgen_tool target out_tool out_depends)
  if(CMAKE_CROSSCOMPILING)
    # On the PATH, or beside a package of the build host's that find_package
    # was pointed at (strlitgen_DIR).
    set(package_bin "")
    if(TARGET strlitgen::strlitgen)
      get_target_property(imported strlitgen::strlitgen IMPORTED)
      get_target_property(configs strlitgen::strlitgen IMPORTED_CONFIGURATIONS)
      if(imported AND configs)
        list(GET configs 0 config)
        get_target_property(location strlitgen::strlitgen IMPORTED_LOCATION_${config})
        get_filename_component(package_bin "${location}" DIRECTORY)
      endif()
    endif()
    if(NOT STRLITGEN_EXECUTABLE)
      find_program(STRLITGEN_EXECUTABLE strlitgen PATHS ${package_bin} NO_CMAKE_FIND_ROOT_PATH
        DOC "strlitgen that runs on the build host, for strlitgen_generate()")
    endif()
    if(NOT STRLITGEN_EXECUTABLE)
      message(FATAL_ERROR
        "strlitgen_generate: cross-compiling needs a strlitgen that runs on this host; "
        "none was found on the PATH or beside a strlitgen package. Set STRLITGEN_EXECUTABLE "
        "to its path.")
    endif()
    if(NOT EXISTS "${STRLITGEN_EXECUTABLE}" OR IS_DIRECTORY "${STRLITGEN_EXECUTABLE}")
      message(FATAL_ERROR "strlitgen_generate: STRLITGEN_EXECUTABLE is "
                          "${STRLITGEN_EXECUTABLE}, which is not a file; set it to the "
                          "path of a strlitgen that runs on this host")
    endif()
    set(tool "${STRLITGEN_EXECUTABLE}")
  elseif(TARGET strlitgen::strlitgen)
    # Evaluated by the build for each configuration, as CMAKE_MAP_IMPORTED_CONFIG_*
    # maps it: the file compared is the file that runs.
    set(tool "$<TARGET_FILE:strlitgen::strlitgen>")
    get_target_property(imported strlitgen::strlitgen IMPORTED)
    if(NOT imported)
      # Built here: a dependency like any other, which also orders the builds.
      set(${out_tool} "${tool}" PARENT_SCOPE)
      set(${out_depends} "${tool}" PARENT_SCOPE)
      return()
    endif()
  else()
    message(FATAL_ERROR "strlitgen_generate: there is no strlitgen::strlitgen target; "
                        "use find_package(strlitgen) or add_subdirectory() first")
  endif()
  set(${out_tool} "${tool}" PARENT_SCOPE)

  # A tool from outside the build may be replaced by one with an older time
  # stamp: a reproducible package dates its files to its release. So one
  # target of the build tree refreshes a copy of it, and of strlitgen-build
  # beside it, at each build, and only when the content differs, so that the
  # copies' time stamps say when either program changed: a build runs one
  # comparison, whatever the number of targets. A custom target always runs; its byproduct has Ninja read the
  # copy's time stamp again afterwards (Make does so in each target's build,
  # which starts after it). An unchanged tool so costs one comparison and
  # converts nothing.
  set(dir "${CMAKE_BINARY_DIR}/CMakeFiles/strlitgen")
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    string(APPEND dir "/$<CONFIG>")
  endif()
  _strlitgen_engine(engine)
  set(originals "${tool}" "${engine}")
  set(programs strlitgen strlitgen-build)
  set(copies "${dir}/strlitgen${CMAKE_EXECUTABLE_SUFFIX}"
             "${dir}/strlitgen-build${CMAKE_EXECUTABLE_SUFFIX}")
  set(${out_depends} "${copies}" PARENT_SCOPE)
  _strlitgen_placement(placement)
  get_property(made GLOBAL PROPERTY _strlitgen_copy_folder SET)
  if(NOT made)
    # Among CMake's own files, which go only with the whole build tree.
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES ITEMS "")
      string(REPLACE "$<CONFIG>" "${config}" made "${dir}")
      file(MAKE_DIRECTORY "${made}")
    endforeach()
    set_property(GLOBAL PROPERTY _strlitgen_copy_folder ON)
    if(placement STREQUAL "end")
      # A deferred call reads its arguments when it runs.
      set_property(GLOBAL PROPERTY _strlitgen_compare_tool "${originals}")
      set_property(GLOBAL PROPERTY _strlitgen_compare_copy "${copies}")
    else()
      _strlitgen_comparison_target("${originals}" "${copies}")
    endif()
  endif()
  if(CMAKE_GENERATOR STREQUAL "Ninja")
    # Outputs that depended on the copies would all be marked out of date at
    # each build until the comparison had run, and then be cleared one by
    # one: a pass over every output, target and object of the tree. So with
    # Ninja the copies are among the files build.ninja depends on, which
    # Ninja brings up to date before it reads the rest: the comparison runs
    # then, a changed program reconfigures the build, and the outputs depend
    # on a stamp named by the copies' hashes, made by the configuration.
    get_property(stamp GLOBAL PROPERTY _strlitgen_tool_stamp)
    if(NOT stamp)
      set(hashes "")
      foreach(copy program IN ZIP_LISTS copies programs)
        if(NOT EXISTS "${copy}")
          # The program that the build would run, as far as configuration
          # can tell; a wrong guess costs one more configuration in the
          # first build.
          _strlitgen_guess_tool(${program} guess)
          if(guess)
            # Copied and renamed, not by a process: a tenth of the configure
            # time of a small project.
            file(REMOVE_RECURSE "${dir}/guess")
            file(COPY "${guess}" DESTINATION "${dir}/guess")
            get_filename_component(guess_name "${guess}" NAME)
            file(RENAME "${dir}/guess/${guess_name}" "${copy}")
            file(REMOVE_RECURSE "${dir}/guess")
          endif()
        endif()
        set(hash none)
        if(EXISTS "${copy}")
          file(SHA256 "${copy}" hash)
        endif()
        string(APPEND hashes "${hash}")
      endforeach()
      string(SHA256 hash "${hashes}")
      set(stamp "${dir}/tool-${hash}")
      if(NOT EXISTS "${stamp}")
        file(GLOB stale "${dir}/tool-*")
        if(stale)
          file(REMOVE ${stale})
        endif()
        file(TOUCH "${stamp}")
      endif()
      set_property(GLOBAL PROPERTY _strlitgen_tool_stamp "${stamp}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copies})
    endif()
    set(${out_depends} "${stamp}" PARENT_SCOPE)
  elseif(placement STREQUAL "end")
    # _strlitgen_finish() places it.
  else()
    # Make builds each target's rules apart: the targets are ordered after
    # the comparison. Ninja Multi-Config runs it for the configuration built.
    add_dependencies("${target}" strlitgen_compare_tool)
  endif()
endfunction()

# strlitgen-build, which does the jobs on texts that every route shares (the
# array form's cut, the measure against MSVC's limits), in `out_engine`.
# When cross-compiling it must run on the build host, as the tool does: it
# is looked for beside the tool, in an installation's libexec/strlitgen too.
function(_strlitgen_engine out_engine)
  if(CMAKE_CROSSCOMPILING)
    if(NOT STRLITGEN_BUILD_EXECUTABLE)
      get_filename_component(tool_dir "${STRLITGEN_EXECUTABLE}" DIRECTORY)
      find_program(STRLITGEN_BUILD_EXECUTABLE strlitgen-build
        PATHS "${tool_dir}" "${tool_dir}/../libexec/strlitgen" NO_DEFAULT_PATH
        NO_CMAKE_FIND_ROOT_PATH
        DOC "strlitgen-build that runs on the build host, for strlitgen_generate()")
    endif()
    if(NOT STRLITGEN_BUILD_EXECUTABLE)
      message(FATAL_ERROR
        "strlitgen_generate: cross-compiling needs the strlitgen-build that comes with "
        "${STRLITGEN_EXECUTABLE}; it is neither beside it nor in ../libexec/strlitgen. "
        "Set STRLITGEN_BUILD_EXECUTABLE to its path.")
    endif()
    set(${out_engine} "${STRLITGEN_BUILD_EXECUTABLE}" PARENT_SCOPE)
  elseif(TARGET strlitgen::strlitgen-build)
    set(${out_engine} "$<TARGET_FILE:strlitgen::strlitgen-build>" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "strlitgen_generate: there is no strlitgen::strlitgen-build target; "
                        "this module needs the strlitgen package or sources it came with")
  endif()
endfunction()

# The command that refreshes each of the `copies` of the `originals` where
# their bytes differ, in one process.
function(_strlitgen_copy_commands originals copies out_commands)
  _strlitgen_engine(engine)
  set(command COMMAND "${engine}" copy)
  foreach(original copy IN ZIP_LISTS originals copies)
    list(APPEND command "${original}" "${copy}")
  endforeach()
  set(${out_commands} "${command}" PARENT_SCOPE)
endfunction()

# The comparison as a target of the build tree, strlitgen_compare_tool, after
# the files given after `copies` are made.
function(_strlitgen_comparison_target originals copies)
  _strlitgen_copy_commands("${originals}" "${copies}" commands)
  # Ninja prints a description, or else the command line; Make would start
  # a process to print it.
  set(description "")
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(description "strlitgen: comparing the installed tool with its copy")
  endif()
  add_custom_target(strlitgen_compare_tool ${commands}
    DEPENDS ${ARGN} BYPRODUCTS ${copies} COMMENT "${description}" VERBATIM)
endfunction()

# Where the steps that serve every call of the build tree (the comparison of
# an installed tool, the measure of the texts against MSVC's limits) go, in
# `out_placement`, decided at the first call:
#  ninja  Ninja: each a target of the tree (the comparison run while Ninja
#         brings build.ninja up to date).
#  end    Make, with the first call in the top directory: placed by
#         _strlitgen_finish() once every call is made. Make runs a target of
#         its own at a cost of its own at every build: two runs of make, one
#         of CMake and a line. A project of one calling target in the top
#         directory has the steps in that target's build; any other, both in
#         one target of the tree.
#  apart  Otherwise: each a target of the tree, made at once.
function(_strlitgen_placement out_placement)
  get_property(placement GLOBAL PROPERTY _strlitgen_placement)
  if(NOT placement)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(CMAKE_GENERATOR MATCHES "Ninja")
      set(placement ninja)
    elseif(NOT multi_config AND CMAKE_CURRENT_SOURCE_DIR STREQUAL CMAKE_SOURCE_DIR)
      set(placement end)
      cmake_language(DEFER CALL _strlitgen_finish)
    else()
      set(placement apart)
    endif()
    set_property(GLOBAL PROPERTY _strlitgen_placement ${placement})
  endif()
  set(${out_placement} ${placement} PARENT_SCOPE)
endfunction()

# Run at the end of the top directory: the steps of the tree for Make.
function(_strlitgen_finish)
  get_property(users GLOBAL PROPERTY _strlitgen_users)
  list(REMOVE_DUPLICATES users)
  list(LENGTH users count)
  set(user_dir "")
  if(count EQUAL 1)
    get_target_property(user_dir "${users}" SOURCE_DIR)
  endif()
  _strlitgen_limits_of_tree(stamps)
  get_property(originals GLOBAL PROPERTY _strlitgen_compare_tool)
  get_property(copies GLOBAL PROPERTY _strlitgen_compare_copy)
  if(user_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    if(stamps)
      target_sources("${users}" PRIVATE ${stamps})
    endif()
    if(copies)
      # Made at every build, since they depend on a file that is never made;
      # Make reads the copies' time stamps again after the command.
      list(GET copies 0 dir)
      get_filename_component(dir "${dir}" DIRECTORY)
      add_custom_command(OUTPUT "${dir}/every_build" COMMAND "" COMMENT "")
      set_source_files_properties("${dir}/every_build" PROPERTIES SYMBOLIC ON)
      _strlitgen_copy_commands("${originals}" "${copies}" commands)
      add_custom_command(OUTPUT ${copies} ${commands}
        DEPENDS "${dir}/every_build" COMMENT "" VERBATIM)
      target_sources("${users}" PRIVATE ${copies})
    endif()
    return()
  endif()
  if(copies)
    _strlitgen_comparison_target("${originals}" "${copies}" ${stamps})
    set(steps strlitgen_compare_tool)
  elseif(stamps)
    add_custom_target(strlitgen_limits DEPENDS ${stamps})
    set(steps strlitgen_limits)
  else()
    return()
  endif()
  foreach(user IN LISTS users)
    add_dependencies("${user}" ${steps})
  endforeach()
endfunction()

# The file of strlitgen::<program> that a single-configuration build runs, as
# CMAKE_MAP_IMPORTED_CONFIG_<CONFIG> and the imported configurations give it,
# or "".
function(_strlitgen_guess_tool program out_path)
  set(${out_path} "" PARENT_SCOPE)
  if(CMAKE_CROSSCOMPILING)
    # STRLITGEN_EXECUTABLE or STRLITGEN_BUILD_EXECUTABLE.
    string(TOUPPER "${program}_EXECUTABLE" variable)
    string(REPLACE "-" "_" variable "${variable}")
    set(${out_path} "${${variable}}" PARENT_SCOPE)
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  get_target_property(configs strlitgen::${program} IMPORTED_CONFIGURATIONS)
  set(candidates ${CMAKE_MAP_IMPORTED_CONFIG_${config}})
  if(NOT DEFINED CMAKE_MAP_IMPORTED_CONFIG_${config})
    list(APPEND candidates ${config} ${configs})
  endif()
  foreach(candidate IN LISTS candidates ITEMS "")
    string(TOUPPER "${candidate}" candidate)
    if(candidate)
      set(candidate "_${candidate}")
    endif()
    get_target_property(location strlitgen::${program} IMPORTED_LOCATION${candidate})
    if(location AND EXISTS "${location}")
      set(${out_path} "${location}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The output's name under OUTPUT_DIR, without .inc: the path below the
# current source or binary directory, whichever holds the file more closely
# (a build tree often lies inside the source tree), else the file name.
function(_strlitgen_output_name input out_name)
  get_filename_component(name "${input}" NAME)
  # Both paths are absolute and normalized: a comparison of their heads is
  # cmake_path(IS_PREFIX) in a fraction of its time, paid once per file.
  set(closest_length 0)
  foreach(base IN ITEMS "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
    string(REGEX REPLACE "/$" "" base "${base}")
    string(LENGTH "${base}/" length)
    string(SUBSTRING "${input}" 0 ${length} head)
    if(head STREQUAL "${base}/" AND length GREATER closest_length)
      set(closest_length ${length})
      string(SUBSTRING "${input}" ${length} -1 name)
    endif()
  endforeach()
  set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

# Writes `content` to `path` only when it differs, so that what depends on
# the file is made again only then.
function(_strlitgen_write_if_changed path content)
  file(WRITE "${path}.new" "${content}")
  configure_file("${path}.new" "${path}" COPYONLY)
endfunction()

# Every output is claimed by one input, across all calls in the project, since
# a second input of the same name would silently take the first one's place.
function(_strlitgen_claim output input)
  get_property(owner GLOBAL PROPERTY "_strlitgen_output:${output}")
  if(owner STREQUAL input)
    message(FATAL_ERROR "strlitgen_generate: ${input} is converted to ${output} by an "
                        "earlier call already; name it in one call only")
  elseif(owner)
    message(FATAL_ERROR
      "strlitgen_generate: ${input} and ${owner} would both be converted to ${output}. "
      "Give one of the calls its own OUTPUT_DIR, or move the file into the calling "
      "directory, where it keeps its path.")
  endif()
  set_property(GLOBAL PROPERTY "_strlitgen_output:${output}" "${input}")
endfunction()

# The keyword that `word`, no file, most likely misspells, or "": one that
# differs by few letters, case and underscores aside (CHEK, OUTPUTDIR,
# file). Words with a dot or a slash are taken for file names.
function(_strlitgen_misspelled word keywords out_keyword)
  set(${out_keyword} "" PARENT_SCOPE)
  if(NOT word MATCHES "^[A-Za-z_]+$")
    return()
  endif()
  string(TOUPPER "${word}" a)
  string(REPLACE "_" "" a "${a}")
  string(LENGTH "${a}" a_length)
  set(best_distance 1000)
  foreach(keyword IN LISTS keywords)
    string(REPLACE "_" "" b "${keyword}")
    string(LENGTH "${b}" b_length)
    # Edit distance, one row of the table at a time.
    set(row "")
    foreach(j RANGE ${b_length})
      list(APPEND row ${j})
    endforeach()
    foreach(i RANGE 1 ${a_length})
      math(EXPR i0 "${i} - 1")
      string(SUBSTRING "${a}" ${i0} 1 a_char)
      set(next ${i})
      foreach(j RANGE 1 ${b_length})
        math(EXPR j0 "${j} - 1")
        string(SUBSTRING "${b}" ${j0} 1 b_char)
        list(GET row ${j0} diagonal)
        list(GET row ${j} above)
        list(GET next ${j0} left)
        if(NOT a_char STREQUAL b_char)
          math(EXPR diagonal "${diagonal} + 1")
        endif()
        math(EXPR cost "${above} + 1")
        if(left LESS above)
          math(EXPR cost "${left} + 1")
        endif()
        if(diagonal LESS cost)
          set(cost ${diagonal})
        endif()
        list(APPEND next ${cost})
      endforeach()
      set(row ${next})
    endforeach()
    list(GET row ${b_length} distance)
    # A third of the keyword's letters at most.
    math(EXPR allowed "${b_length} / 3")
    if(distance LESS_EQUAL allowed AND distance LESS best_distance)
      set(best_distance ${distance})
      set(${out_keyword} "${keyword}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(strlitgen_generate)
  set(options CHECK ARRAY LIVE)
  set(one_value_keywords TARGET OUTPUT_DIR OUT_VAR TABLE TABLE_BASE)
  set(multi_value_keywords FILES LIVE_CONFIGS)
  cmake_parse_arguments(PARSE_ARGV 0 arg "${options}" "${one_value_keywords}"
                        "${multi_value_keywords}")
  set(keywords TARGET ${multi_value_keywords} ${one_value_keywords} ${options})
  list(REMOVE_DUPLICATES keywords)
  list(JOIN keywords ", " keyword_list)
  set(keyword_list "The keywords are ${keyword_list}.")
  if(arg_UNPARSED_ARGUMENTS)
    list(JOIN arg_UNPARSED_ARGUMENTS " " unknown)
    list(GET arg_UNPARSED_ARGUMENTS 0 first)
    _strlitgen_misspelled("${first}" "${keywords}" keyword)
    if(keyword)
      set(keyword " (${first} looks like ${keyword})")
    endif()
    message(FATAL_ERROR "strlitgen_generate: unknown arguments: ${unknown}${keyword}. "
                        "${keyword_list}")
  endif()
  # A keyword given an empty value is most often an unset variable.
  foreach(keyword IN ITEMS OUTPUT_DIR OUT_VAR TABLE TABLE_BASE)
    if(keyword IN_LIST ARGV AND "${arg_${keyword}}" STREQUAL "")
      message(FATAL_ERROR "strlitgen_generate: ${keyword} is given an empty value")
    endif()
  endforeach()
  if(NOT arg_TARGET)
    message(FATAL_ERROR "strlitgen_generate: TARGET <target> is required")
  endif()
  if(NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "strlitgen_generate: there is no target named '${arg_TARGET}' "
                        "(define it, with add_executable or add_library, before this call)")
  endif()
  # As target_sources does: an alias stands for its target.
  get_target_property(aliased "${arg_TARGET}" ALIASED_TARGET)
  if(aliased)
    set(arg_TARGET "${aliased}")
  endif()
  get_target_property(type "${arg_TARGET}" TYPE)
  get_target_property(imported "${arg_TARGET}" IMPORTED)
  if(imported OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    if(imported)
      set(type "IMPORTED ${type}")
    endif()
    message(FATAL_ERROR "strlitgen_generate: '${arg_TARGET}' is a target of type ${type}; "
                        "TARGET takes an executable or a library that this project compiles")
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

  if(arg_TABLE_BASE AND NOT arg_TABLE)
    message(FATAL_ERROR "strlitgen_generate: TABLE_BASE goes with TABLE <name>")
  endif()
  if((arg_LIVE OR arg_LIVE_CONFIGS) AND NOT arg_TABLE)
    message(FATAL_ERROR "strlitgen_generate: LIVE goes with TABLE <name>, by whose names "
                        "the program looks its live texts up")
  endif()
  if(arg_TABLE AND arg_ARRAY)
    message(FATAL_ERROR "strlitgen_generate: TABLE gives each text as one string, and ARRAY "
                        "as an array; make the table in a call without ARRAY")
  endif()

  _strlitgen_placement(placement)
  if(placement STREQUAL "end")
    set_property(GLOBAL APPEND PROPERTY _strlitgen_users "${arg_TARGET}")
  endif()
  _strlitgen_tool("${arg_TARGET}" tool tool_depends)
  # With several configurations, each makes its outputs with its own tool:
  # a tool built here, or an installed one mapped per configuration.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(config_suffix "")
  if(multi_config)
    set(config_suffix "/$<CONFIG>")
  endif()

  # The array form is cut by strlitgen-build.
  set(engine "")
  if(arg_ARRAY)
    _strlitgen_engine(engine)
  endif()

  set(inputs "")
  set(source_inputs "")
  set(generated_inputs "")
  set(names "")
  set(outputs "")
  foreach(file IN LISTS arg_FILES)
    if(file MATCHES ";")
      message(FATAL_ERROR "strlitgen_generate: ${file}: CMake cannot carry a ';' in the name "
                          "of a source or an output; rename the file")
    endif()
    get_filename_component(input "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A file made in the binary directory, by configure_file or by a custom
    # command of this directory, which may not exist yet: named relative, it
    # is looked for there too, where both place a relative output.
    get_source_file_property(generated "${input}" GENERATED)
    if(NOT generated AND NOT EXISTS "${input}" AND NOT IS_ABSOLUTE "${file}")
      get_filename_component(in_binary_dir "${file}" ABSOLUTE
                             BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
      get_source_file_property(generated "${in_binary_dir}" GENERATED)
      if(generated OR EXISTS "${in_binary_dir}")
        set(input "${in_binary_dir}")
      endif()
    endif()
    if(NOT generated)
      if(IS_DIRECTORY "${input}")
        message(FATAL_ERROR "strlitgen_generate: ${file} is a directory; FILES takes files")
      endif()
      if(NOT EXISTS "${input}")
        _strlitgen_misspelled("${file}" "${keywords}" keyword)
        if(keyword)
          message(FATAL_ERROR "strlitgen_generate: ${file}, among FILES, is no file and "
                              "looks like the keyword ${keyword} misspelled. ${keyword_list}")
        endif()
        message(FATAL_ERROR "strlitgen_generate: no such file: ${file} (looked for ${input}). "
                            "If a custom command makes it, declare that command before "
                            "this call.")
      endif()
    endif()
    # Marks in variables rather than searches of lists, which would make a
    # call with thousands of files take quadratic time.
    set(listed "_strlitgen_listed:${input}")
    if(DEFINED "${listed}")
      if(file STREQUAL "${${listed}}")
        message(FATAL_ERROR "strlitgen_generate: ${file} is listed twice in FILES")
      endif()
      message(FATAL_ERROR "strlitgen_generate: ${${listed}} and ${file} in FILES are one "
                          "file, ${input}; list it once")
    endif()
    set("${listed}" "${file}")
    _strlitgen_output_name("${input}" name)
    set(output "${output_dir}${config_suffix}/${name}.inc")
    if("${output_dir}/${name}" MATCHES "[#<>]")
      message(FATAL_ERROR "strlitgen_generate: ${file}: CMake cannot name an output with a '#', "
                          "'<' or '>' in its path (${output}); rename the file or choose another "
                          "OUTPUT_DIR")
    endif()
    _strlitgen_claim("${output}" "${input}")
    # Ninja makes an output's folder; Make does not. There, a file in each
    # output folder, which goes when that folder does, is made with the
    # folder before the folder's outputs, and again when the tool changes:
    # the outputs depend on it alone, since each prerequisite of each output
    # is read at every build. Two processes for each folder, and none in a
    # build with nothing to do.
    set(output_depends ${tool_depends})
    if(NOT CMAKE_GENERATOR MATCHES "Ninja")
      get_filename_component(parent "${output}" DIRECTORY)
      set(output_depends "${parent}/.strlitgen-${arg_TARGET}.stamp")
      get_property(marked GLOBAL PROPERTY "_strlitgen_output:${output_depends}" SET)
      if(NOT marked)
        set_property(GLOBAL PROPERTY "_strlitgen_output:${output_depends}" ON)
        add_custom_command(OUTPUT "${output_depends}"
          COMMAND "${CMAKE_COMMAND}" -E make_directory "${parent}"
          COMMAND "${CMAKE_COMMAND}" -E touch "${output_depends}"
          DEPENDS ${tool_depends} COMMENT "" VERBATIM)
      endif()
    endif()
    # The array form is made from the one-string form, which stays beside it.
    set(commands COMMAND "${tool}" "${input}" "${output}")
    if(arg_ARRAY)
      set(commands COMMAND "${tool}" "${input}" "${output}.string"
                   COMMAND "${engine}" pieces "${output}.string" "${output}")
    endif()
    add_custom_command(
      OUTPUT "${output}"
      ${commands}
      MAIN_DEPENDENCY "${input}"
      DEPENDS ${output_depends} ${engine}
      COMMENT "strlitgen ${name}"
      VERBATIM)
    list(APPEND inputs "${input}")
    if(generated)
      list(APPEND generated_inputs "${input}")
    else()
      list(APPEND source_inputs "${input}")
    endif()
    list(APPEND names "${name}")
    list(APPEND outputs "${output}")
  endforeach()

  # Ninja writes the commands in the order of the target's sources. When the
  # comparison finds the tool unchanged, it clears the outputs in that order,
  # and for each one scans the inputs of the file that includes them up to the
  # first one still out of date: outputs included in the order of FILES and
  # cleared from the last cost one step each, not a scan of all of them.
  set(reversed ${outputs})
  list(REVERSE reversed)
  target_sources("${arg_TARGET}" PRIVATE ${reversed})
  target_include_directories("${arg_TARGET}" PRIVATE "${output_dir}${config_suffix}")
  # The array form is within the limits by its making.
  if(NOT arg_ARRAY)
    _strlitgen_add_limits("${arg_TARGET}" "${source_inputs}" "${generated_inputs}")
  endif()
  if(arg_TABLE)
    if(NOT arg_TABLE_BASE)
      set(arg_TABLE_BASE "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set(live_configs "")
    if(arg_LIVE OR arg_LIVE_CONFIGS OR STRLITGEN_LIVE)
      set(live_configs ${arg_LIVE_CONFIGS})
      if(NOT live_configs)
        set(live_configs ${STRLITGEN_LIVE_CONFIGS})
      endif()
      if(NOT live_configs)
        set(live_configs Debug)
      endif()
    endif()
    _strlitgen_add_table("${arg_TARGET}" "${arg_TABLE}" "${arg_TABLE_BASE}" "${inputs}"
                         "${output_dir}" ${live_configs})
  endif()
  if(arg_CHECK)
    _strlitgen_add_check("${arg_TARGET}" "${inputs}" "${names}" "${output_dir}${config_suffix}"
                         "${arg_ARRAY}")
  endif()
  if(arg_OUT_VAR)
    set(${arg_OUT_VAR} "${outputs}" PARENT_SCOPE)
  endif()
endfunction()

# strlitgen_generate(TARGET <target> FILES <file>... [OUTPUT_DIR <dir>] [OUT_VAR <var>] [CHECK]
#                    [ARRAY] [TABLE <name> [TABLE_BASE <dir>] [LIVE] [LIVE_CONFIGS <config>...]])
# converts each file at build time into <OUTPUT_DIR>/<name>.inc (docs/cmake.md). These files only
# wire strlitgen-build's jobs (docs/strlitgen-build.md) into the build.

# Before anything else, so that an older CMake says this and not what fails.
if(CMAKE_VERSION VERSION_LESS 3.20)
  message(FATAL_ERROR "strlitgen_generate needs CMake 3.20 or newer, and this is CMake ${CMAKE_VERSION}")
endif()

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/check/StrlitgenCheck.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/StrlitgenLimits.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/StrlitgenTable.cmake")

# Stops the configuration when the condition before MESSAGE (variables' names, not values) holds.
function(_strlitgen_stop_if)
  cmake_parse_arguments(PARSE_ARGV 0 stop "" "" MESSAGE)
  if(${stop_UNPARSED_ARGUMENTS})
    string(JOIN "" message ${stop_MESSAGE})
    message(FATAL_ERROR "strlitgen_generate: ${message}")
  endif()
endfunction()

# The tool to run, and what the outputs depend on for it.
function(_strlitgen_tool target config_suffix out_tool out_depends)
  if(CMAKE_CROSSCOMPILING)
    # On the PATH, or beside the host's package that strlitgen_DIR names.
    set(package_bin "")
    if(TARGET strlitgen::strlitgen)
      get_target_property(configs strlitgen::strlitgen IMPORTED_CONFIGURATIONS)
      if(configs)
        list(GET configs 0 config)
        get_target_property(location strlitgen::strlitgen IMPORTED_LOCATION_${config})
        get_filename_component(package_bin "${location}" DIRECTORY)
      endif()
    endif()
    if(NOT STRLITGEN_EXECUTABLE)
      find_program(STRLITGEN_EXECUTABLE strlitgen PATHS ${package_bin} NO_CMAKE_FIND_ROOT_PATH
        DOC "strlitgen that runs on the build host, for strlitgen_generate()")
    endif()
    _strlitgen_stop_if(NOT STRLITGEN_EXECUTABLE MESSAGE "cross-compiling needs a strlitgen that "
      "runs on this host; none was found on the PATH or beside a strlitgen package. Set "
      "STRLITGEN_EXECUTABLE to its path.")
    if(NOT EXISTS "${STRLITGEN_EXECUTABLE}" OR IS_DIRECTORY "${STRLITGEN_EXECUTABLE}")
      message(FATAL_ERROR "strlitgen_generate: STRLITGEN_EXECUTABLE is ${STRLITGEN_EXECUTABLE}, "
        "which is not a file; set it to the path of a strlitgen that runs on this host")
    endif()
    set(tool "${STRLITGEN_EXECUTABLE}")
  else()
    _strlitgen_stop_if(NOT TARGET strlitgen::strlitgen MESSAGE "there is no strlitgen::strlitgen "
      "target; use find_package(strlitgen) or add_subdirectory() first")
    # Per configuration, as CMAKE_MAP_IMPORTED_CONFIG_* maps it: the file compared is the one run.
    set(tool "$<TARGET_FILE:strlitgen::strlitgen>")
    get_target_property(imported strlitgen::strlitgen IMPORTED)
  endif()
  set(${out_tool} "${tool}" PARENT_SCOPE)
  if(NOT CMAKE_CROSSCOMPILING AND NOT imported)
    # Built here: a dependency like any other, which also orders the builds.
    set(${out_depends} "${tool}" PARENT_SCOPE)
    return()
  endif()

  # A reproducible package dates its files to its release, so another tool may look older. One step
  # refreshes copies of it and strlitgen-build where their bytes differ; outputs depend on them.
  get_property(placement GLOBAL PROPERTY _strlitgen_placement)
  get_property(depends GLOBAL PROPERTY _strlitgen_tool_depends)
  if(NOT depends)
    set(dir "${CMAKE_BINARY_DIR}/CMakeFiles/strlitgen${config_suffix}")
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES ITEMS "")
      string(REPLACE "$<CONFIG>" "${config}" made "${dir}")
      file(MAKE_DIRECTORY "${made}")
    endforeach()
    _strlitgen_engine(engine)
    set(originals "${tool}" "${engine}")
    set(programs strlitgen strlitgen-build)
    set(depends "${dir}/strlitgen${CMAKE_EXECUTABLE_SUFFIX}"
                "${dir}/strlitgen-build${CMAKE_EXECUTABLE_SUFFIX}")
    set(command COMMAND "${engine}" copy "${tool}" "${dir}/strlitgen${CMAKE_EXECUTABLE_SUFFIX}"
                "${engine}" "${dir}/strlitgen-build${CMAKE_EXECUTABLE_SUFFIX}")
    set_property(GLOBAL PROPERTY _strlitgen_compare_copies "${depends}")
    set_property(GLOBAL PROPERTY _strlitgen_compare_command "${command}")
    if(NOT placement STREQUAL "end")
      _strlitgen_comparison_target()
    endif()
    if(CMAKE_GENERATOR STREQUAL "Ninja")
      # Outputs depending on the copies would be cleared one by one after the comparison, at every
      # build. So build.ninja depends on the copies, which Ninja updates first (a changed program
      # reconfigures), and the outputs on a stamp of their hashes. The first copies are made without
      # a process (a tenth of a small configure) from CMake's guess of the program to run.
      string(TOUPPER "_${CMAKE_BUILD_TYPE}" config)
      string(REGEX REPLACE "^_$" "" config "${config}")
      set(hashes "")
      foreach(copy original program IN ZIP_LISTS depends originals programs)
        if(NOT EXISTS "${copy}" AND NOT CMAKE_CROSSCOMPILING)
          get_target_property(original strlitgen::${program} LOCATION${config})
        endif()
        if(NOT EXISTS "${copy}" AND EXISTS "${original}")
          file(REMOVE_RECURSE "${dir}/guess")
          file(COPY "${original}" DESTINATION "${dir}/guess")
          get_filename_component(name "${original}" NAME)
          file(RENAME "${dir}/guess/${name}" "${copy}")
        endif()
        set(hash none)
        if(EXISTS "${copy}")
          file(SHA256 "${copy}" hash)
        endif()
        string(APPEND hashes "${hash}\n")
      endforeach()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${depends})
      _strlitgen_write_if_changed("${dir}/tool.stamp" "${hashes}")
      set(depends "${dir}/tool.stamp")
    endif()
    set_property(GLOBAL PROPERTY _strlitgen_tool_depends "${depends}")
  endif()
  set(${out_depends} "${depends}" PARENT_SCOPE)
  # Make builds each target's rules apart; Ninja Multi-Config compares the configuration built.
  if(NOT CMAKE_GENERATOR STREQUAL "Ninja" AND NOT placement STREQUAL "end")
    add_dependencies("${target}" strlitgen_compare_tool)
  endif()
endfunction()

# strlitgen-build; when cross-compiling, the host's: beside the tool or in its ../libexec/strlitgen.
function(_strlitgen_engine out_engine)
  if(CMAKE_CROSSCOMPILING)
    if(NOT STRLITGEN_BUILD_EXECUTABLE)
      get_filename_component(tool_dir "${STRLITGEN_EXECUTABLE}" DIRECTORY)
      find_program(STRLITGEN_BUILD_EXECUTABLE strlitgen-build
        PATHS "${tool_dir}" "${tool_dir}/../libexec/strlitgen" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "strlitgen-build that runs on the build host, for strlitgen_generate()")
    endif()
    _strlitgen_stop_if(NOT STRLITGEN_BUILD_EXECUTABLE MESSAGE "cross-compiling needs the "
      "strlitgen-build that comes with ${STRLITGEN_EXECUTABLE}; it is neither beside it nor in "
      "../libexec/strlitgen. Set STRLITGEN_BUILD_EXECUTABLE to its path.")
    set(${out_engine} "${STRLITGEN_BUILD_EXECUTABLE}" PARENT_SCOPE)
  else()
    _strlitgen_stop_if(NOT TARGET strlitgen::strlitgen-build MESSAGE "there is no "
      "strlitgen::strlitgen-build target; this module needs the strlitgen package or sources it "
      "came with")
    set(${out_engine} "$<TARGET_FILE:strlitgen::strlitgen-build>" PARENT_SCOPE)
  endif()
endfunction()

# The comparison as a target of the tree, after the files given.
function(_strlitgen_comparison_target)
  get_property(copies GLOBAL PROPERTY _strlitgen_compare_copies)
  get_property(command GLOBAL PROPERTY _strlitgen_compare_command)
  # Ninja prints a description, or else the command line; Make would start a process to print it.
  set(description "")
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(description "strlitgen: comparing the installed tool with its copy")
  endif()
  add_custom_target(strlitgen_compare_tool ${command}
    DEPENDS ${ARGN} BYPRODUCTS ${copies} COMMENT "${description}" VERBATIM)
endfunction()

# Where the steps serving every call (comparison, limits) go. Make runs a target at a cost of its
# own (two makes, one CMake) at every build: with Make and the first call in the top directory they
# go at its `end`, in its one calling target if alone; else each is a target (`apart`).
function(_strlitgen_placement target)
  get_property(placement GLOBAL PROPERTY _strlitgen_placement)
  if(NOT placement)
    set(placement apart)
    if(CMAKE_GENERATOR MATCHES "Make" AND CMAKE_CURRENT_SOURCE_DIR STREQUAL CMAKE_SOURCE_DIR)
      set(placement end)
    endif()
    set_property(GLOBAL PROPERTY _strlitgen_placement ${placement})
    # The top directory is still being read once every call is made.
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _strlitgen_finish)
  endif()
  if(placement STREQUAL "end")
    set_property(GLOBAL APPEND PROPERTY _strlitgen_users "${target}")
  endif()
endfunction()

function(_strlitgen_finish)
  get_property(listed GLOBAL PROPERTY _strlitgen_limits_texts)
  set(stamps "")
  if(listed)
    list(REMOVE_DUPLICATES listed)
    _strlitgen_limits_commands("${CMAKE_BINARY_DIR}/CMakeFiles/strlitgen/limits" "${listed}" stamps)
  endif()
  get_property(placement GLOBAL PROPERTY _strlitgen_placement)
  get_property(copies GLOBAL PROPERTY _strlitgen_compare_copies)
  # With `apart`, there are none.
  get_property(users GLOBAL PROPERTY _strlitgen_users)
  list(REMOVE_DUPLICATES users)
  set(user_dir "")
  if(users AND NOT users MATCHES ";")
    get_target_property(user_dir "${users}" SOURCE_DIR)
  endif()
  if(user_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    if(copies)
      # Made at every build, after a file that never is; Make reads the copies' times after it.
      set(every_build "${CMAKE_BINARY_DIR}/CMakeFiles/strlitgen/every_build")
      add_custom_command(OUTPUT "${every_build}" COMMAND "" COMMENT "")
      set_source_files_properties("${every_build}" PROPERTIES SYMBOLIC ON)
      get_property(command GLOBAL PROPERTY _strlitgen_compare_command)
      add_custom_command(OUTPUT ${copies} ${command} DEPENDS "${every_build}" COMMENT "" VERBATIM)
    endif()
    target_sources("${users}" PRIVATE ${stamps} ${copies})
    return()
  elseif(copies AND placement STREQUAL "end")
    _strlitgen_comparison_target(${stamps})
    set(step strlitgen_compare_tool)
  elseif(stamps)
    add_custom_target(strlitgen_limits DEPENDS ${stamps})
    set(step strlitgen_limits)
  else()
    return()
  endif()
  foreach(user IN LISTS users)
    add_dependencies("${user}" ${step})
  endforeach()
endfunction()

# Writes `content` to `path` only when it differs, so that what depends on it is made only then.
function(_strlitgen_write_if_changed path content)
  file(WRITE "${path}.new" "${content}")
  configure_file("${path}.new" "${path}" COPYONLY)
endfunction()

# The keyword that `word` likely misspells, or "": case and underscores aside, one it equals but for
# one letter (CHEK, FILE, out_vars), two swapped letters in a long keyword (TRAGET), or a cut tail
# of up to a third (OUTPUT). Words with a dot or a slash are file names.
function(_strlitgen_misspelled word keywords out_keyword)
  set(${out_keyword} "" PARENT_SCOPE)
  if(NOT word MATCHES "^[A-Za-z_]+$")
    return()
  endif()
  string(TOUPPER "${word}" word)
  string(REPLACE "_" "" word "${word}")
  foreach(keyword IN LISTS keywords)
    string(REPLACE "_" "" letters "${keyword}")
    string(LENGTH "${letters}" length)
    math(EXPR kept "${length} - ${length} / 3")
    # At each place: a letter changed, dropped or added there, two swapped, or the rest cut.
    foreach(i RANGE ${length})
      string(SUBSTRING "${letters}" 0 ${i} head)
      string(SUBSTRING "${letters}" ${i} -1 rest)
      string(REGEX REPLACE "^.(.*)" "\\1" tail "${rest}")
      string(REGEX REPLACE "^(${head})(.)(.)(.*)" "\\1\\3\\2\\4" swapped "${letters}")
      if(word MATCHES "^${head}.?${tail}$" OR word MATCHES "^${head}.${rest}$"
         OR (word STREQUAL swapped AND length GREATER 5)
         OR (word STREQUAL head AND i GREATER_EQUAL kept))
        set(${out_keyword} "${keyword}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

function(strlitgen_generate)
  set(options CHECK ARRAY LIVE)
  set(one_value_keywords OUTPUT_DIR OUT_VAR TABLE TABLE_BASE)
  cmake_parse_arguments(PARSE_ARGV 0 arg "${options}" "TARGET;${one_value_keywords}"
                        "FILES;LIVE_CONFIGS")
  set(keywords TARGET FILES ${one_value_keywords} ${options} LIVE_CONFIGS)
  string(REPLACE ";" ", " keyword_list "The keywords are ${keywords}.")
  if(arg_UNPARSED_ARGUMENTS)
    list(JOIN arg_UNPARSED_ARGUMENTS " " unknown)
    list(GET arg_UNPARSED_ARGUMENTS 0 first)
    _strlitgen_misspelled("${first}" "${keywords}" keyword)
    if(keyword)
      set(keyword " (${first} looks like ${keyword})")
    endif()
    message(FATAL_ERROR "strlitgen_generate: unknown arguments: ${unknown}${keyword}. ${keyword_list}")
  endif()
  # A keyword given an empty value is most often an unset variable.
  foreach(keyword IN LISTS one_value_keywords)
    if(keyword IN_LIST ARGV AND "${arg_${keyword}}" STREQUAL "")
      message(FATAL_ERROR "strlitgen_generate: ${keyword} is given an empty value")
    endif()
  endforeach()
  _strlitgen_stop_if(NOT arg_TARGET MESSAGE "TARGET <target> is required")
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
  if(imported)
    set(type "IMPORTED ${type}")
  endif()
  _strlitgen_stop_if(NOT type MATCHES "^(EXECUTABLE|(STATIC|SHARED|MODULE|OBJECT)_LIBRARY)$"
    MESSAGE "'${arg_TARGET}' is a target of type ${type}; TARGET takes an executable or a "
    "library that this project compiles")
  get_target_property(target_dir "${arg_TARGET}" SOURCE_DIR)
  _strlitgen_stop_if(NOT target_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR MESSAGE "call it in the "
    "directory that defines '${arg_TARGET}' (${target_dir}), so its build can run the commands")
  _strlitgen_stop_if(NOT arg_FILES MESSAGE "FILES <file>... is required")
  _strlitgen_stop_if(arg_CHECK AND NOT CMAKE_TESTING_ENABLED MESSAGE "CHECK adds a CTest test, "
    "and testing is not enabled here: call include(CTest) or enable_testing() first")
  _strlitgen_stop_if(arg_TABLE_BASE AND NOT arg_TABLE MESSAGE "TABLE_BASE goes with TABLE <name>")
  _strlitgen_stop_if((arg_LIVE OR arg_LIVE_CONFIGS) AND NOT arg_TABLE MESSAGE "LIVE goes with "
                     "TABLE <name>, by whose names the program looks its live texts up")
  _strlitgen_stop_if(arg_TABLE AND arg_ARRAY MESSAGE "TABLE gives each text as one string, and "
    "ARRAY as an array; make the table in a call without ARRAY")
  if(NOT arg_OUTPUT_DIR)
    set(arg_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/strlitgen/${arg_TARGET}")
  endif()
  get_filename_component(output_dir "${arg_OUTPUT_DIR}" ABSOLUTE
                         BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  # With several configurations, each makes its outputs with its own tool.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(config_suffix "")
  if(multi_config)
    set(config_suffix "/$<CONFIG>")
  endif()
  _strlitgen_placement("${arg_TARGET}")
  _strlitgen_tool("${arg_TARGET}" "${config_suffix}" tool tool_depends)
  _strlitgen_engine(engine)
  # An output's name is its path below the closer of the current source and binary directories, else
  # the file name. Heads of normalized paths compare in a fraction of cmake_path(IS_PREFIX)'s time.
  string(REGEX REPLACE "([^/])$" "\\1/" source_base "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "([^/])$" "\\1/" binary_base "${CMAKE_CURRENT_BINARY_DIR}")
  foreach(list IN ITEMS inputs source_inputs generated_inputs names outputs)
    set(${list} "")
  endforeach()
  foreach(file IN LISTS arg_FILES)
    if(file MATCHES ";")
      message(FATAL_ERROR "strlitgen_generate: ${file}: CMake cannot carry a ';' in the name "
                          "of a source or an output; rename the file")
    endif()
    get_filename_component(input "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # configure_file and custom commands here put a relative output in the binary directory.
    get_source_file_property(generated "${input}" GENERATED)
    if(NOT generated AND NOT EXISTS "${input}" AND NOT IS_ABSOLUTE "${file}")
      get_filename_component(in_binary_dir "${file}" ABSOLUTE
                             BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
      get_source_file_property(generated "${in_binary_dir}" GENERATED)
      if(generated OR EXISTS "${in_binary_dir}")
        set(input "${in_binary_dir}")
      endif()
    endif()
    if(NOT generated AND IS_DIRECTORY "${input}")
      message(FATAL_ERROR "strlitgen_generate: ${file} is a directory; FILES takes files")
    elseif(NOT generated AND NOT EXISTS "${input}")
      _strlitgen_misspelled("${file}" "${keywords}" keyword)
      _strlitgen_stop_if(keyword MESSAGE "${file}, among FILES, is no file and looks like the "
        "keyword ${keyword} misspelled. ${keyword_list}")
      message(FATAL_ERROR "strlitgen_generate: no such file: ${file} (looked for ${input}). "
                          "If a custom command makes it, declare that command before this call.")
    endif()
    # Marks in variables: searches of lists would take quadratic time.
    set(listed "_strlitgen_listed:${input}")
    if(DEFINED "${listed}" AND file STREQUAL "${${listed}}")
      message(FATAL_ERROR "strlitgen_generate: ${file} is listed twice in FILES")
    elseif(DEFINED "${listed}")
      message(FATAL_ERROR "strlitgen_generate: ${${listed}} and ${file} in FILES are one "
                          "file, ${input}; list it once")
    endif()
    set("${listed}" "${file}")
    get_filename_component(name "${input}" NAME)
    set(closest 0)
    foreach(base IN ITEMS "${source_base}" "${binary_base}")
      string(LENGTH "${base}" length)
      string(SUBSTRING "${input}" 0 ${length} head)
      if(head STREQUAL base AND length GREATER closest)
        set(closest ${length})
        string(SUBSTRING "${input}" ${length} -1 name)
      endif()
    endforeach()
    set(output "${output_dir}${config_suffix}/${name}.inc")
    if("${output_dir}/${name}" MATCHES "[#<>]")
      message(FATAL_ERROR "strlitgen_generate: ${file}: CMake cannot name an output with a '#', "
        "'<' or '>' in its path (${output}); rename the file or choose another OUTPUT_DIR")
    endif()
    # A second input of an output's name would silently take the first's place.
    get_property(owner GLOBAL PROPERTY "_strlitgen_output:${output}")
    _strlitgen_stop_if(owner STREQUAL input MESSAGE "${input} is converted to ${output} by an "
      "earlier call already; name it in one call only")
    _strlitgen_stop_if(owner MESSAGE "${input} and ${owner} would both be converted to ${output}. "
      "Give one of the calls its own OUTPUT_DIR, or move the file into the calling directory, "
      "where it keeps its path.")
    set_property(GLOBAL PROPERTY "_strlitgen_output:${output}" "${input}")
    # Unlike Ninja, Make makes no output folder. A stamp in each is made with it and when the tool
    # changes; outputs depend on it alone, as Make reads each output's prerequisites at every build.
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
                   COMMAND "${engine}" pieces "${output}.string" "${output}" DEPENDS "${engine}")
    endif()
    add_custom_command(OUTPUT "${output}" ${commands} MAIN_DEPENDENCY "${input}"
      DEPENDS ${output_depends} COMMENT "strlitgen ${name}" VERBATIM)
    list(APPEND inputs "${input}")
    if(generated)
      list(APPEND generated_inputs "${input}")
    else()
      list(APPEND source_inputs "${input}")
    endif()
    list(APPEND names "${name}")
    list(APPEND outputs "${output}")
  endforeach()

  # Ninja clears unchanged outputs in source order, each time scanning the includer's inputs up to
  # the first out of date: cleared from the last of FILES, each costs a step, not a scan.
  set(reversed ${outputs})
  list(REVERSE reversed)
  target_sources("${arg_TARGET}" PRIVATE ${reversed})
  target_include_directories("${arg_TARGET}" PRIVATE "${output_dir}${config_suffix}")
  # The array form is within the limits by its making.
  if(NOT arg_ARRAY)
    _strlitgen_add_limits("${arg_TARGET}" "${source_inputs}" "${generated_inputs}")
  endif()
  if(arg_TABLE)
    set(live_configs "")
    if(arg_LIVE OR arg_LIVE_CONFIGS OR STRLITGEN_LIVE)
      foreach(configs IN ITEMS "${arg_LIVE_CONFIGS}" "${STRLITGEN_LIVE_CONFIGS}" Debug)
        if(configs AND NOT live_configs)
          set(live_configs ${configs})
        endif()
      endforeach()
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

# strlitgen_generate(... CHECK): a program that holds every output of one call
# as a string, and a CTest test that runs it. Included by
# StrlitgenGenerate.cmake, and installed beside the comparison's sources.
#
# The program has two parts. The comparison (strlitgen_check.c) is ours and
# built with fixed options, never the target's: a project's -Werror,
# sanitizers, style flags or link-time optimization are not for it. The
# generated source that holds the strings reads the outputs as the target
# does: in the target's language, standard and extensions, with its compile
# options, definitions and include directories, and with the link options
# that those need (a sanitizer's or coverage's runtime), but none that
# chooses the program's kind or entry point. The language and standard are read at the end of the
# directory, so a source or a standard set after the call counts.
#
# The generated sources name no folder of the checkout: each file is named
# relative to one of the directories that the test passes on the command
# line, so two checkouts at different paths write the same bytes.

include_guard(GLOBAL)

# The directories a checked file may be named from, in the order the test
# passes them: the program numbers them from 1.
function(_strlitgen_check_bases out_bases)
  set(${out_bases} "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}"
      "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}" PARENT_SCOPE)
endfunction()

# The file as the program names it: below the base directory that holds it
# most closely (a build tree often lies inside the source tree), or by its
# whole path, number 0, if none does.
function(_strlitgen_check_name input bases out_number out_path)
  set(number 0)
  set(path "${input}")
  set(closest_length -1)
  set(index 0)
  foreach(base IN LISTS bases)
    math(EXPR index "${index} + 1")
    cmake_path(IS_PREFIX base "${input}" NORMALIZE inside)
    string(LENGTH "${base}" length)
    if(inside AND length GREATER closest_length)
      set(closest_length ${length})
      set(number ${index})
      file(RELATIVE_PATH path "${base}" "${input}")
    endif()
  endforeach()
  set(${out_number} ${number} PARENT_SCOPE)
  set(${out_path} "${path}" PARENT_SCOPE)
endfunction()

# array: whether the outputs hold the array form, whose strings the program
# joins before it compares them.
#
# The program is strlitgen_check_<target> (_2, _3... for further calls on the
# target), and its test <program>:<first file's include name>: a failing test
# says which call it checks, and `ctest -R strlitgen_check_<target>` still
# runs all of a target's checks. A target's name holds no ':', so no two
# tests share a name.
function(_strlitgen_add_check target inputs names output_dir array)
  set(templates "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  if(CMAKE_C_COMPILER_LOADED)
    set(core_language C)
  elseif(CMAKE_CXX_COMPILER_LOADED)
    set(core_language CXX)
  else()
    message(FATAL_ERROR "strlitgen_generate: CHECK builds a C or C++ program for "
                        "'${target}'; enable C or C++ in the project")
  endif()
  set(name "strlitgen_check_${target}")
  set(number 1)
  while(TARGET "${name}")
    math(EXPR number "${number} + 1")
    set(name "strlitgen_check_${target}_${number}")
  endwhile()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources")
  list(GET names 0 first)
  set(test "${name}:${first}")

  # The program's source is written by strlitgen-build once the target's
  # language is known, at the end of the directory; Make runs a command again
  # only when a file it depends on changes, so the files are listed in one.
  _strlitgen_check_bases(bases)
  set(form string)
  if(array)
    set(form array)
  endif()
  _strlitgen_engine(engine)
  _strlitgen_write_if_changed("${dir}/files.txt" "${bases};${form};${inputs}")
  set(command "${engine}" check ${form} @source@ ${bases} -- ${inputs})

  # The comparison, with no option from the project's directories. A
  # project without C compiles it as C++, which it also is.
  set(core "${templates}/strlitgen_check.c")
  if(core_language STREQUAL "CXX")
    set(core "${dir}/strlitgen_check.cpp")
    configure_file("${templates}/strlitgen_check.c" "${core}" COPYONLY)
  endif()
  add_library("${name}_compare" OBJECT "${core}")
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES LINK_OPTIONS)
    set_property(TARGET "${name}_compare" PROPERTY ${property} "")
  endforeach()
  # Objects that any linker of the project reads: no link-time optimization,
  # whose objects only the compiler that made them can link.
  foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES CMAKE_BUILD_TYPE ITEMS "")
    string(TOUPPER "_${config}" config)
    string(REGEX REPLACE "^_$" "" config "${config}")
    set_property(TARGET "${name}_compare" PROPERTY INTERPROCEDURAL_OPTIMIZATION${config} OFF)
  endforeach()
  foreach(tool CLANG_TIDY CPPCHECK CPPLINT INCLUDE_WHAT_YOU_USE)
    set_property(TARGET "${name}_compare" PROPERTY ${core_language}_${tool} "")
  endforeach()
  target_include_directories("${name}_compare" PUBLIC "${templates}")
  target_compile_options("${name}_compare" PRIVATE
                         "$<IF:$<${core_language}_COMPILER_ID:MSVC>,/W0,-w>")
  target_compile_definitions("${name}_compare" PRIVATE _CRT_SECURE_NO_WARNINGS)
  if(WIN32)
    # For the command line in UTF-8.
    target_link_libraries("${name}_compare" INTERFACE shell32)
  endif()

  # The strings, read as the target reads them. Its usage requirements are
  # read through generator expressions, which take in those of the libraries
  # it links; its libraries themselves are not linked, since an object
  # library among them would bring its code, main() and all.
  add_executable("${name}")
  target_link_libraries("${name}" PRIVATE "${name}_compare")
  _strlitgen_same_kind("$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>" compile_options)
  set_target_properties("${name}" PROPERTIES
    COMPILE_OPTIONS "${compile_options}"
    COMPILE_DEFINITIONS "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>"
    INCLUDE_DIRECTORIES "${output_dir};$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  target_compile_features("${name}" PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_FEATURES>")
  set_property(TARGET "${name}" PROPERTY _strlitgen_command "${command}")
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _strlitgen_finish_check [[${target}]] [[${name}]] [[${dir}]])")
  # The outputs are made by the target's build; listed here too, two builds
  # could write them at once.
  add_dependencies("${name}" "${target}")

  # A target left out of `all`, itself or by a directory on the way up, has
  # its check left out too, and built when the test runs, which builds the
  # target if nothing else did.
  get_target_property(excluded "${target}" EXCLUDE_FROM_ALL)
  set(directory "${CMAKE_CURRENT_SOURCE_DIR}")
  while(NOT excluded AND directory)
    get_directory_property(excluded DIRECTORY "${directory}" EXCLUDE_FROM_ALL)
    get_directory_property(directory DIRECTORY "${directory}" PARENT_DIRECTORY)
  endwhile()
  if(excluded)
    set_property(TARGET "${name}" PROPERTY EXCLUDE_FROM_ALL ON)
    add_test(NAME "${test}:build" COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}"
                                           --target "${name}" --config "$<CONFIG>")
    set_tests_properties("${test}:build" PROPERTIES FIXTURES_SETUP "${name}")
  endif()

  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(STATUS "strlitgen_generate: ${name} is built, but no test ${test} runs it: "
                   "cross-compiling, and CMAKE_CROSSCOMPILING_EMULATOR is not set")
    return()
  endif()
  # A cross-compiled program runs through CMAKE_CROSSCOMPILING_EMULATOR.
  add_test(NAME "${test}" COMMAND "${name}" ${bases})
  if(excluded)
    set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED "${name}")
  endif()
endfunction()

# `options` (a list, or a generator expression that gives one) without those
# that choose a program's kind or its entry point: wmain, WinMain, a GUI
# subsystem, libFuzzer's main. The check is a console program with its own
# main. A list of sanitizers keeps all but libFuzzer.
function(_strlitgen_same_kind options out_options)
  set(kind "^(-municode|-mwindows|[-/]fsanitize=fuzzer|(LINKER:|-Wl$<COMMA>)?[-/](SUBSYSTEM|subsystem|ENTRY|entry):.*)$")
  set(fuzzer_in_a_list "^-fsanitize=(.*$<COMMA>)?fuzzer($<COMMA>.*)?$")
  set(${out_options}
      "$<FILTER:${options},EXCLUDE,${kind}>"
      "$<$<BOOL:$<FILTER:${options},INCLUDE,${fuzzer_in_a_list}>>:-fno-sanitize=fuzzer>"
      PARENT_SCOPE)
endfunction()

# At the end of the directory: the target's language, standard and
# extensions, and the link options given as link items, are final.
function(_strlitgen_finish_check target check dir)
  _strlitgen_target_language("${target}" language)
  set(extension c)
  if(language STREQUAL "CXX")
    set(extension cpp)
  endif()
  set(source "${dir}/strlitgen_check_main.${extension}")
  get_target_property(command "${check}" _strlitgen_command)
  list(TRANSFORM command REPLACE "^@source@$" "${source}")
  list(GET command 0 engine)
  add_custom_command(OUTPUT "${source}" COMMAND ${command}
    DEPENDS "${engine}" "${dir}/files.txt" COMMENT "" VERBATIM)
  target_sources("${check}" PRIVATE "${source}")
  # A text's length is no fault of the target's: C's 4,095 bytes under
  # -Wpedantic, which strlitgen's outputs pass as easily as any literal.
  set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS
    "$<$<${language}_COMPILER_ID:GNU,Clang,AppleClang>:-Wno-overlength-strings>")
  foreach(property ${language}_STANDARD ${language}_STANDARD_REQUIRED ${language}_EXTENSIONS)
    get_property(is_set TARGET "${target}" PROPERTY ${property} SET)
    if(is_set)
      get_property(value TARGET "${target}" PROPERTY ${property})
      set_property(TARGET "${check}" PROPERTY ${property} "${value}")
    else()
      set_property(TARGET "${check}" PROPERTY ${property})
    endif()
  endforeach()
  foreach(tool CLANG_TIDY CPPCHECK CPPLINT INCLUDE_WHAT_YOU_USE)
    set_property(TARGET "${check}" PROPERTY ${language}_${tool} "")
  endforeach()
  _strlitgen_link_flags("${target}" flags)
  _strlitgen_same_kind("$<TARGET_PROPERTY:${target},LINK_OPTIONS>;${flags}" link_options)
  # A WebAssembly program sees the host's files only through this.
  if(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    list(APPEND link_options -sNODERAWFS=1)
  endif()
  set_property(TARGET "${check}" PROPERTY LINK_OPTIONS "${link_options}")
endfunction()

# The compiler flags among the link items of the target and of the libraries
# it links, as in target_link_libraries(coverage INTERFACE --coverage).
function(_strlitgen_link_flags target out_flags)
  set(flags "")
  set(seen "")
  get_target_property(pending "${target}" LINK_LIBRARIES)
  if(NOT pending)
    set(pending "")
  endif()
  list(LENGTH pending left)
  while(left GREATER 0)
    list(POP_FRONT pending item)
    if(item MATCHES "^\\$<LINK_ONLY:([^$<>]*)>$")
      set(item "${CMAKE_MATCH_1}")
    endif()
    # Compiler flags, not libraries or the linker's own options, which order
    # the libraries they stand between.
    if(item MATCHES "^-" AND NOT item MATCHES "^-([lL]|Wl,|Xlinker|framework)")
      list(APPEND flags "${item}")
    elseif(TARGET "${item}" AND NOT item IN_LIST seen)
      list(APPEND seen "${item}")
      get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND pending ${interface})
      endif()
    endif()
    list(LENGTH pending left)
  endwhile()
  list(REMOVE_DUPLICATES flags)
  set(${out_flags} "${flags}" PARENT_SCOPE)
endfunction()

# C++ if the target has a C++ source or links as C++, else C.
function(_strlitgen_target_language target out_language)
  get_target_property(linker_language "${target}" LINKER_LANGUAGE)
  if(linker_language STREQUAL "CXX")
    set(${out_language} CXX PARENT_SCOPE)
    return()
  endif()
  get_target_property(sources "${target}" SOURCES)
  foreach(source IN LISTS sources)
    get_source_file_property(source_language "${source}" LANGUAGE)
    get_filename_component(extension "${source}" LAST_EXT)
    string(REGEX REPLACE "^\\." "" extension "${extension}")
    if(source_language STREQUAL "CXX" OR extension IN_LIST CMAKE_CXX_SOURCE_FILE_EXTENSIONS)
      set(${out_language} CXX PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_language} C PARENT_SCOPE)
endfunction()

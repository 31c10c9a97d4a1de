# strlitgen_generate(... CHECK): a program that holds one call's outputs, and a CTest test that runs
# it. The comparison (strlitgen_check.c) is built without the project's options; the strings are
# compiled and linked as the target's, less what chooses the program's kind. Its sources name files
# below folders the test passes, so two checkouts write the same bytes.

include_guard(GLOBAL)

# The test, <program>:<first include name>, names the failing call (a target's name has no ':');
# `ctest -R strlitgen_check_<target>` runs a target's checks.
function(_strlitgen_add_check target inputs names output_dir array)
  _strlitgen_stop_if(NOT CMAKE_C_COMPILER_LOADED AND NOT CMAKE_CXX_COMPILER_LOADED MESSAGE
    "CHECK builds a C or C++ program for '${target}'; enable C or C++ in the project")
  set(name "strlitgen_check_${target}")
  set(number 1)
  while(TARGET "${name}")
    math(EXPR number "${number} + 1")
    set(name "strlitgen_check_${target}_${number}")
  endwhile()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources")
  list(GET names 0 first)
  set(test "${name}:${first}")
  set(bases "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_SOURCE_DIR}"
      "${CMAKE_BINARY_DIR}")
  set(form string)
  if(array)
    set(form array)
  endif()
  # Make runs a command again only when a file it depends on changes.
  _strlitgen_write_if_changed("${dir}/files.txt" "${bases};${form};${inputs}")

  # A project without C compiles the comparison as C++, which it also is.
  set(language C)
  set(core "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/strlitgen_check.c")
  if(NOT CMAKE_C_COMPILER_LOADED)
    set(language CXX)
    configure_file("${core}" "${dir}/strlitgen_check.cpp" COPYONLY)
    set(core "${dir}/strlitgen_check.cpp")
  endif()
  add_library("${name}_compare" OBJECT "${core}")
  # No link-time optimization: any linker of the project must read it.
  foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES CMAKE_BUILD_TYPE ITEMS "")
    string(TOUPPER "_${config}" config)
    string(REGEX REPLACE "^_$" "" config "${config}")
    set_property(TARGET "${name}_compare" PROPERTY INTERPROCEDURAL_OPTIMIZATION${config} OFF)
  endforeach()
  set_target_properties("${name}_compare" PROPERTIES COMPILE_OPTIONS "" COMPILE_DEFINITIONS ""
                        INCLUDE_DIRECTORIES "" LINK_OPTIONS "")
  target_include_directories("${name}_compare" PUBLIC "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  target_compile_options("${name}_compare" PRIVATE "$<IF:$<${language}_COMPILER_ID:MSVC>,/W0,-w>")
  target_compile_definitions("${name}_compare" PRIVATE _CRT_SECURE_NO_WARNINGS)
  # For the command line in UTF-8.
  target_link_libraries("${name}_compare" INTERFACE "$<$<PLATFORM_ID:Windows>:shell32>")

  # The target's usage requirements, which take in those of the libraries it links; not the
  # libraries, whose objects could bring a main().
  add_executable("${name}")
  target_link_libraries("${name}" PRIVATE "${name}_compare")
  foreach(tool CLANG_TIDY CPPCHECK CPPLINT INCLUDE_WHAT_YOU_USE)
    set_target_properties("${name}" "${name}_compare" PROPERTIES C_${tool} "" CXX_${tool} "")
  endforeach()
  _strlitgen_same_kind("$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>" compile_options)
  set_target_properties("${name}" PROPERTIES
    COMPILE_OPTIONS "${compile_options}"
    COMPILE_DEFINITIONS "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>"
    INCLUDE_DIRECTORIES "${output_dir};$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  target_compile_features("${name}" PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_FEATURES>")
  # The target's language, standard and link items are final at the end of the directory.
  _strlitgen_engine(engine)
  set(command "${engine}" check ${form} @source@ ${bases} -- ${inputs})
  set_property(TARGET "${name}" PROPERTY _strlitgen_command "${command}")
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _strlitgen_finish_check [[${target}]] [[${name}]] [[${dir}]])")
  # The target's build makes the outputs, which two builds could not.
  add_dependencies("${name}" "${target}")

  # A target left out of `all` has its check built when the test runs.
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

# `options` less those choosing the program's kind or entry (wmain, WinMain, GUI, libFuzzer's main).
function(_strlitgen_same_kind options out_options)
  set(kind "^(-municode|-mwindows|[-/]fsanitize=fuzzer|(LINKER:|-Wl$<COMMA>)?[-/](SUBSYSTEM|subsystem|ENTRY|entry):.*)$")
  set(fuzzer_listed "^-fsanitize=(.*$<COMMA>)?fuzzer($<COMMA>.*)?$")
  set(${out_options} "$<FILTER:${options},EXCLUDE,${kind}>"
      "$<$<BOOL:$<FILTER:${options},INCLUDE,${fuzzer_listed}>>:-fno-sanitize=fuzzer>" PARENT_SCOPE)
endfunction()

function(_strlitgen_finish_check target check dir)
  # C++ if the target has a C++ source or links as C++, else C.
  get_target_property(language "${target}" LINKER_LANGUAGE)
  get_target_property(sources "${target}" SOURCES)
  list(TRANSFORM CMAKE_CXX_SOURCE_FILE_EXTENSIONS PREPEND "." OUTPUT_VARIABLE cxx_extensions)
  foreach(source IN LISTS sources)
    get_source_file_property(source_language "${source}" LANGUAGE)
    get_filename_component(extension "${source}" LAST_EXT)
    if(source_language STREQUAL "CXX" OR extension IN_LIST cxx_extensions)
      set(language CXX)
    endif()
  endforeach()
  set(source "${dir}/strlitgen_check_main.cpp")
  if(NOT language STREQUAL "CXX")
    set(language C)
    set(source "${dir}/strlitgen_check_main.c")
  endif()
  get_target_property(command "${check}" _strlitgen_command)
  list(TRANSFORM command REPLACE "^@source@$" "${source}")
  list(GET command 0 engine)
  add_custom_command(OUTPUT "${source}" COMMAND ${command}
    DEPENDS "${engine}" "${dir}/files.txt" COMMENT "" VERBATIM)
  target_sources("${check}" PRIVATE "${source}")
  # C's 4,095 bytes under -Wpedantic: the texts' length is no fault of the target's.
  set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS
    "$<$<${language}_COMPILER_ID:GNU,Clang,AppleClang>:-Wno-overlength-strings>")
  # Unquoted: no value unsets the check's where the target's is unset.
  foreach(property ${language}_STANDARD ${language}_STANDARD_REQUIRED ${language}_EXTENSIONS)
    get_property(value TARGET "${target}" PROPERTY ${property})
    set_property(TARGET "${check}" PROPERTY ${property} ${value})
  endforeach()
  # Compiler flags among the link items of the target and the libraries it links (--coverage); not
  # the linker's, which order the libraries.
  set(flags "")
  set(seen "")
  get_property(pending TARGET "${target}" PROPERTY LINK_LIBRARIES)
  while(NOT "${pending}" STREQUAL "")
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:([^$<>]*)>$" "\\1" item "${item}")
    if(item MATCHES "^-" AND NOT item MATCHES "^-([lL]|Wl,|Xlinker|framework)")
      list(APPEND flags "${item}")
    elseif(TARGET "${item}" AND NOT item IN_LIST seen)
      list(APPEND seen "${item}")
      get_property(interface TARGET "${item}" PROPERTY INTERFACE_LINK_LIBRARIES)
      list(APPEND pending ${interface})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES flags)
  _strlitgen_same_kind("$<TARGET_PROPERTY:${target},LINK_OPTIONS>;${flags}" link_options)
  # A WebAssembly program sees the host's files only through this.
  if(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    list(APPEND link_options -sNODERAWFS=1)
  endif()
  set_property(TARGET "${check}" PROPERTY LINK_OPTIONS "${link_options}")
endfunction()

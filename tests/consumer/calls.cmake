# Small projects that call strlitgen_generate(), one a case, for
# check_calls.cmake. Each case: name | error, ok or built | the calls | a
# pattern that the output must hold (@dir@ stands for the project's directory,
# @source@ for strlitgen's sources). An error case must fail to configure; an
# ok case configures; a built case configures and builds; a stops case
# configures and its build fails. The pattern is looked for in what the
# configuration and the build printed.
set(strlitgen_call_cases
  "no_target|error|strlitgen_generate(FILES present.txt)|TARGET <target> is required"
  "no_files|error|strlitgen_generate(TARGET app)|FILES <file>... is required"
  "target_defined_later|error|strlitgen_generate(TARGET later FILES present.txt)
add_executable(later main.c)|there is no target named 'later' (define it, with add_executable or add_library, before this call)"
  "missing_file|error|strlitgen_generate(TARGET app FILES absent.txt)|no such file: absent.txt"
  "directory_in_files|error|strlitgen_generate(TARGET app FILES sub)|sub is a directory"
  # A word that is no file and resembles a keyword is taken for it, whatever
  # its case; other words stay file names.
  "stray_argument|error|strlitgen_generate(TARGET app OUTPUT dir FILES present.txt)|unknown arguments: OUTPUT dir (OUTPUT looks like OUTPUT_DIR). The keywords are TARGET, FILES, OUTPUT_DIR, OUT_VAR, TABLE, TABLE_BASE, CHECK, ARRAY, LIVE, LIVE_CONFIGS"
  "misspelled_files|error|strlitgen_generate(TARGET app FILE present.txt)|unknown arguments: FILE present.txt (FILE looks like FILES). The keywords are TARGET, FILES, OUTPUT_DIR, OUT_VAR, TABLE, TABLE_BASE, CHECK, ARRAY, LIVE, LIVE_CONFIGS"
  "unknown_word|error|strlitgen_generate(TARGET app FILES present.txt QUIET)|no such file: QUIET"
  "misspelled_check|error|strlitgen_generate(TARGET app FILES present.txt CHEK)|CHEK, among FILES, is no file and looks like the keyword CHECK misspelled. The keywords are TARGET, FILES, OUTPUT_DIR, OUT_VAR, TABLE, TABLE_BASE, CHECK, ARRAY, LIVE, LIVE_CONFIGS"
  "misspelled_output_dir|error|strlitgen_generate(TARGET app FILES present.txt OUTPUTDIR gen)|OUTPUTDIR, among FILES, is no file and looks like the keyword OUTPUT_DIR misspelled"
  "misspelled_out_var|error|strlitgen_generate(TARGET app FILES present.txt out_vars made)|out_vars, among FILES, is no file and looks like the keyword OUT_VAR misspelled"
  "misspelled_target|error|strlitgen_generate(TARGETS app FILES present.txt)|unknown arguments: TARGETS app (TARGETS looks like TARGET)"
  "swapped_letters|error|strlitgen_generate(TRAGET app FILES present.txt)|unknown arguments: TRAGET app (TRAGET looks like TARGET)"
  "inserted_letter|error|strlitgen_generate(TARGET app FILES present.txt CHECCK)|CHECCK, among FILES, is no file and looks like the keyword CHECK misspelled"
  "other_directory|error|add_subdirectory(sub)|call it in the directory that defines 'app'"
  "same_name_outside|error|strlitgen_generate(TARGET app FILES ../outside/a/x.frag ../outside/b/x.frag)|@work@/outside/b/x.frag and @work@/outside/a/x.frag would both be converted to @dir@/build/strlitgen/app/x.frag.inc. Give one of the calls its own OUTPUT_DIR"
  "shared_output_dir|error|add_executable(other main.c)
strlitgen_generate(TARGET app FILES ../outside/a/x.frag OUTPUT_DIR gen)
strlitgen_generate(TARGET other FILES ../outside/b/x.frag OUTPUT_DIR gen)|would both be converted to @dir@/build/gen/x.frag.inc"
  "same_file_twice|error|strlitgen_generate(TARGET app FILES present.txt present.txt)|strlitgen_generate: present.txt is listed twice in FILES"
  "one_file_two_names|error|strlitgen_generate(TARGET app FILES present.txt sub/../present.txt)|strlitgen_generate: present.txt and sub/../present.txt in FILES are one file, @dir@/present.txt"
  "generated_file_two_names|error|add_custom_command(OUTPUT w.txt COMMAND \${CMAKE_COMMAND} -E echo w > w.txt)
strlitgen_generate(TARGET app FILES w.txt \${CMAKE_CURRENT_BINARY_DIR}/w.txt)|strlitgen_generate: w.txt and @dir@/build/w.txt in FILES are one file, @dir@/build/w.txt"
  "same_file_two_calls|error|strlitgen_generate(TARGET app FILES present.txt)
strlitgen_generate(TARGET app FILES present.txt)|strlitgen_generate: @dir@/present.txt is converted to @dir@/build/strlitgen/app/present.txt.inc by an earlier call already"
  "semicolon_in_name|error|string(ASCII 59 semicolon)
file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/a\${semicolon}b.txt\" x)
strlitgen_generate(TARGET app FILES \"a\${semicolon}b.txt\")|b.txt: CMake cannot carry a '"
  "empty_output_dir|error|strlitgen_generate(TARGET app FILES present.txt OUTPUT_DIR \"\${unset}\")|strlitgen_generate: OUTPUT_DIR is given an empty value"
  "empty_out_var|error|strlitgen_generate(TARGET app OUT_VAR \"\" FILES present.txt)|strlitgen_generate: OUT_VAR is given an empty value"
  "unquoted_empty_out_var|error|strlitgen_generate(TARGET app FILES present.txt OUT_VAR \${unset})|strlitgen_generate: OUT_VAR is given an empty value"
  "table_name_not_c|stops|strlitgen_generate(TARGET app FILES present.txt TABLE 9x)|strlitgen-build: The header is NAME.h, and NAME begins the table's C names: letters, digits and '_', no digit first: @dir@/build/strlitgen/app/9x.h"
  "table_base_alone|error|strlitgen_generate(TARGET app FILES present.txt TABLE_BASE sub)|TABLE_BASE goes with TABLE <name>"
  # Live tables: per call (LIVE, LIVE_CONFIGS) or for the project
  # (STRLITGEN_LIVE), the table's source compiled with STRLITGEN_LIVE and the
  # live library linked only in those configurations. The program, run after
  # its build, says which it got.
  "live_alone|error|strlitgen_generate(TARGET app FILES present.txt LIVE)|LIVE goes with TABLE <name>, by whose names the program looks its live texts up"
  "live_configs_alone|error|strlitgen_generate(TARGET app FILES present.txt LIVE_CONFIGS Debug)|LIVE goes with TABLE <name>"
  "live_debug|built|set(CMAKE_BUILD_TYPE Debug)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/live.c [[#include <stdio.h>
#include \"t.h\"
int main(void) { printf(\"live %d, %s\\n\", t_is_live(), t_file(\"present.txt\"))\; return 0\; }
]])
add_executable(user live.c)
strlitgen_generate(TARGET user FILES present.txt TABLE t LIVE)
add_custom_command(TARGET user POST_BUILD COMMAND user)|live 1, @dir@/present.txt"
  "live_other_config|built|set(CMAKE_BUILD_TYPE Debug)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/live.c [[#include <stdio.h>
#include \"t.h\"
int main(void) { printf(\"live %d, %s\\n\", t_is_live(), t_file(\"present.txt\"))\; return 0\; }
]])
add_executable(user live.c)
strlitgen_generate(TARGET user FILES present.txt TABLE t LIVE_CONFIGS RelWithDebInfo)
add_custom_command(TARGET user POST_BUILD COMMAND user)|live 0, present.txt"
  "live_project|built|set(CMAKE_BUILD_TYPE Debug)
set(STRLITGEN_LIVE ON)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/live.c [[#include <stdio.h>
#include \"t.h\"
int main(void) { printf(\"live %d, %s\\n\", t_is_live(), t_file(\"present.txt\"))\; return 0\; }
]])
add_executable(user live.c)
strlitgen_generate(TARGET user FILES present.txt TABLE t)
add_custom_command(TARGET user POST_BUILD COMMAND user)|live 1, @dir@/present.txt"
  # The project's configurations, which leave Debug out.
  "live_project_configs|built|set(CMAKE_BUILD_TYPE Debug)
set(STRLITGEN_LIVE ON)
set(STRLITGEN_LIVE_CONFIGS RelWithDebInfo)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/live.c [[#include <stdio.h>
#include \"t.h\"
int main(void) { printf(\"live %d, %s\\n\", t_is_live(), t_file(\"present.txt\"))\; return 0\; }
]])
add_executable(user live.c)
strlitgen_generate(TARGET user FILES present.txt TABLE t)
add_custom_command(TARGET user POST_BUILD COMMAND user)|live 0, present.txt"
  "live_no_live_library|error|strlitgen_generate(TARGET app FILES present.txt TABLE t LIVE)|strlitgen_generate: LIVE needs the library strlitgen::live, which strlitgen's package and its sources define"
  "outside_table_base|stops|strlitgen_generate(TARGET app FILES present.txt TABLE t TABLE_BASE sub)|strlitgen-build: Not below the table's base folder, so it has no name in the table: @dir@/present.txt"
  # The array form, cut by strlitgen-build while the target builds.
  # A project of C++ alone compiles the table's source as C++.
  "table_cxx|built|file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/use.cpp [[#include \"t.h\"
int main() { return t_find(\"present.txt\", nullptr) ? 0 : 1\; }
]])
add_executable(user use.cpp)
strlitgen_generate(TARGET user FILES present.txt TABLE t)|strlitgen: table t"
  "array_built|built|strlitgen_generate(TARGET app FILES present.txt ARRAY)|strlitgen present.txt"
  # With Make and calls of the array form alone, no text is measured, so no
  # file is written at configure time in the folder of the tool's copies.
  "array_alone_make|built|strlitgen_generate(TARGET app FILES present.txt ARRAY)|strlitgen present.txt"
  "table_and_array|error|strlitgen_generate(TARGET app FILES present.txt TABLE t ARRAY)|TABLE gives each text as one string, and ARRAY as an array"
  "same_table_twice|error|strlitgen_generate(TARGET app FILES present.txt TABLE t)
strlitgen_generate(TARGET app FILES sub/../main.c TABLE t)|two calls make the table @dir@/build/strlitgen/app/t.h"
  # An alias stands for its target; targets that compile nothing are refused.
  "alias_target|ok|add_executable(ns::app ALIAS app)
strlitgen_generate(TARGET ns::app FILES present.txt OUT_VAR made)
get_target_property(sources app SOURCES)
list(JOIN sources \" \" sources)
message(STATUS \"sources: \${sources}\")|sources: main.c @dir@/build/strlitgen/app/present.txt.inc"
  "interface_target|error|add_library(iface INTERFACE)
strlitgen_generate(TARGET iface FILES present.txt)|strlitgen_generate: 'iface' is a target of type INTERFACE_LIBRARY"
  "imported_target|error|add_library(lib STATIC IMPORTED)
strlitgen_generate(TARGET lib FILES present.txt)|strlitgen_generate: 'lib' is a target of type IMPORTED STATIC_LIBRARY"
  "custom_target|error|add_custom_target(docs)
strlitgen_generate(TARGET docs FILES present.txt)|strlitgen_generate: 'docs' is a target of type UTILITY"
  "command_after_the_call|error|strlitgen_generate(TARGET app FILES late.txt)
add_custom_command(OUTPUT late.txt COMMAND \${CMAKE_COMMAND} -E echo w > late.txt)|no such file: late.txt (looked for @dir@/late.txt). If a custom command makes it, declare that command before this call."
  # configure_file places a relative output in the binary directory.
  "configure_file_output|built|configure_file(present.txt configured.txt COPYONLY)
strlitgen_generate(TARGET app FILES configured.txt)|strlitgen configured.txt"
  # Cross-compiling, with programs looked for in an empty sysroot only.
  "cross_without_host_tool|error|set(CMAKE_CROSSCOMPILING ON)
set(CMAKE_FIND_ROOT_PATH /nonexistent-sysroot)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM ONLY)
strlitgen_generate(TARGET app FILES present.txt)|Set STRLITGEN_EXECUTABLE to its path"
  # A stand-in named strlitgen on the PATH is the host tool, and the cache
  # keeps it; strlitgen-build is looked for beside it, or in an
  # installation's libexec/strlitgen.
  "cross_tool_on_path|ok|set(CMAKE_CROSSCOMPILING ON)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen \"#!/bin/sh\\n\")
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/libexec/strlitgen/strlitgen-build \"#!/bin/sh\\n\")
file(CHMOD \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen \${CMAKE_CURRENT_SOURCE_DIR}/libexec/strlitgen/strlitgen-build PERMISSIONS OWNER_READ OWNER_EXECUTE)
set(ENV{PATH} \"\${CMAKE_CURRENT_SOURCE_DIR}/bin:\$ENV{PATH}\")
strlitgen_generate(TARGET app FILES present.txt)
# strlitgen-build is looked for once every call is made.
function(report)
  message(STATUS \"cached: \$CACHE{STRLITGEN_EXECUTABLE} \$CACHE{STRLITGEN_BUILD_EXECUTABLE}\")
endfunction()
cmake_language(DEFER CALL report)|cached: @dir@/bin/strlitgen @dir@/libexec/strlitgen/strlitgen-build"
  # A host tool without strlitgen-build: the texts cannot be measured.
  "cross_without_engine|error|set(CMAKE_CROSSCOMPILING ON)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen \"#!/bin/sh\\n\")
file(CHMOD \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen PERMISSIONS OWNER_READ OWNER_EXECUTE)
set(STRLITGEN_EXECUTABLE \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen)
strlitgen_generate(TARGET app FILES present.txt)|Set STRLITGEN_BUILD_EXECUTABLE to its path"
  "generated_file_keeps_its_path|ok|file(WRITE \${CMAKE_CURRENT_BINARY_DIR}/made/y.txt y)
strlitgen_generate(TARGET app FILES \${CMAKE_CURRENT_BINARY_DIR}/made/y.txt ../outside/a/x.frag)
get_target_property(sources app SOURCES)
list(JOIN sources \" \" sources)
message(STATUS \"sources: \${sources}\")|sources: main.c @dir@/build/strlitgen/app/x.frag.inc @dir@/build/strlitgen/app/made/y.txt.inc"
  "out_var|ok|strlitgen_generate(TARGET app FILES present.txt ../outside/a/x.frag OUT_VAR made)
list(JOIN made \" \" made)
message(STATUS \"made: \${made}\")|made: @dir@/build/strlitgen/app/present.txt.inc @dir@/build/strlitgen/app/x.frag.inc"
  # A file that a command of this directory makes at build time, named by its
  # path or relative to the binary directory: converted once it is made.
  "made_by_a_command|built|add_custom_command(OUTPUT made/z.txt
  COMMAND \${CMAKE_COMMAND} -E copy \${CMAKE_CURRENT_SOURCE_DIR}/present.txt made/z.txt)
add_custom_command(OUTPUT w.txt COMMAND \${CMAKE_COMMAND} -E echo w > w.txt)
strlitgen_generate(TARGET app FILES \${CMAKE_CURRENT_BINARY_DIR}/made/z.txt w.txt)|strlitgen made/z.txt"
  "marked_generated|ok|set_source_files_properties(\${CMAKE_CURRENT_BINARY_DIR}/later.txt PROPERTIES GENERATED ON)
strlitgen_generate(TARGET app FILES \${CMAKE_CURRENT_BINARY_DIR}/later.txt OUT_VAR made)
message(STATUS \"made: \${made}\")|made: @dir@/build/strlitgen/app/later.txt.inc"
  "hash_in_name|error|file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/a#b.txt\" x)
strlitgen_generate(TARGET app FILES \"a#b.txt\")|strlitgen_generate: a#b.txt: CMake cannot name an output with a '#', '<' or '>' in its path"
  "cross_wrong_host_tool|error|set(CMAKE_CROSSCOMPILING ON)
set(STRLITGEN_EXECUTABLE /nonexistent/strlitgen)
strlitgen_generate(TARGET app FILES present.txt)|strlitgen_generate: STRLITGEN_EXECUTABLE is /nonexistent/strlitgen, which is not a file"
  # The package on an older CMake: not found, with the reason.
  "older_cmake_package|ok|include(CMakePackageConfigHelpers)
configure_package_config_file(@source@/cmake/strlitgenConfig.cmake.in pkg/strlitgenConfig.cmake
  INSTALL_DESTINATION pkg)
set(CMAKE_VERSION 3.19.8)
find_package(strlitgen CONFIG QUIET PATHS \${CMAKE_CURRENT_BINARY_DIR}/pkg NO_DEFAULT_PATH)
message(STATUS \"found: \${strlitgen_FOUND}: \${strlitgen_NOT_FOUND_MESSAGE}\")|found: 0: strlitgen needs CMake 3.20 or newer, and this is CMake 3.19.8"
  "older_cmake_package_required|error|include(CMakePackageConfigHelpers)
configure_package_config_file(@source@/cmake/strlitgenConfig.cmake.in pkg/strlitgenConfig.cmake
  INSTALL_DESTINATION pkg)
set(CMAKE_VERSION 3.19.8)
find_package(strlitgen CONFIG REQUIRED PATHS \${CMAKE_CURRENT_BINARY_DIR}/pkg NO_DEFAULT_PATH)|strlitgen needs CMake 3.20 or newer, and this is CMake 3.19.8"
  "older_cmake|error|set(CMAKE_VERSION 3.19.8)
include(@source@/cmake/StrlitgenGenerate.cmake)|strlitgen_generate needs CMake 3.20 or newer, and this is CMake 3.19.8"
  # A source directory inside its binary directory: a file of it is named by
  # its path below the source directory, which holds it more closely.
  "source_inside_binary|ok|set(inner \${CMAKE_CURRENT_BINARY_DIR}/inner)
file(WRITE \${inner}/src/k.txt k)
file(WRITE \${inner}/src/CMakeLists.txt \"add_executable(in \\\${PROJECT_SOURCE_DIR}/main.c)\\nstrlitgen_generate(TARGET in FILES k.txt OUT_VAR made)\\nmessage(STATUS \\\"made: \\\${made}\\\")\\n\")
add_subdirectory(\${inner}/src \${inner})|made: @dir@/build/inner/strlitgen/in/k.txt.inc"
  # CHECK and TABLE write an #include of each output, which could name none
  # with both a double quote and a >; CMake names no output with a > at all.
  "quote_and_angle_check|error|enable_language(CXX)
enable_testing()
set(f [[q\"x>.txt]])
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/\${f} w)
strlitgen_generate(TARGET app FILES \${f} CHECK)|q\"x>.txt: CMake cannot name an output with a '#', '<' or '>' in its path"
  "quote_and_angle_table|error|set(f [[q\"x>.txt]])
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/\${f} w)
strlitgen_generate(TARGET app FILES \${f} TABLE t)|q\"x>.txt: CMake cannot name an output with a '#', '<' or '>' in its path"
  # CHECK: needs testing on; one test a call, named by its program and its
  # first file; while cross-compiling, run only through an emulator.
  "check_without_testing|error|enable_language(CXX)
strlitgen_generate(TARGET app FILES present.txt CHECK)|CHECK adds a CTest test, and testing is not enabled here"
  "check_no_language|error|enable_testing()
strlitgen_generate(TARGET app FILES present.txt CHECK)|strlitgen_generate: CHECK builds a C or C++ program for 'app'"
  "check_tests_named_by_call|ok|enable_language(CXX)
enable_testing()
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/kernels/blur.cl x)
strlitgen_generate(TARGET app FILES kernels/blur.cl present.txt CHECK)
strlitgen_generate(TARGET app FILES ../outside/a/x.frag CHECK)
strlitgen_generate(TARGET app FILES kernels/blur.cl OUTPUT_DIR again CHECK)
get_directory_property(tests TESTS)
list(JOIN tests \" \" tests)
message(STATUS \"tests: \${tests}\")|-- tests: strlitgen_check_app:kernels/blur.cl strlitgen_check_app_2:x.frag strlitgen_check_app_3:kernels/blur.cl --"
  "check_left_out_of_all|ok|enable_language(CXX)
enable_testing()
set_property(TARGET app PROPERTY EXCLUDE_FROM_ALL ON)
strlitgen_generate(TARGET app FILES present.txt CHECK)
get_directory_property(tests TESTS)
list(JOIN tests \" \" tests)
message(STATUS \"tests: \${tests}\")|-- tests: strlitgen_check_app:present.txt strlitgen_check_app:present.txt:build --"
  # A C++ source given by target_sources, whose language CMake has not read
  # yet, has the check compiled as C++ all the same: by its extension.
  "check_cxx_source_by_extension|built|enable_language(CXX)
enable_testing()
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/use.cpp [[int main() { return 0\; }
]])
add_executable(user)
target_sources(user PRIVATE use.cpp)
strlitgen_generate(TARGET user FILES present.txt CHECK)|Linking CXX executable strlitgen_check_user"
  # A link flag that the target has only through a static library's private
  # link, which that library's interface lists as $<LINK_ONLY:...>; the
  # check's program, compiled for coverage as the target is, links only
  # with it.
  "check_link_flag_behind_static_library|built|enable_testing()
target_compile_options(app PRIVATE --coverage)
add_library(coverage INTERFACE)
target_link_libraries(coverage INTERFACE --coverage)
add_library(core STATIC main.c)
target_link_libraries(core PRIVATE coverage)
target_link_libraries(app PRIVATE core)
strlitgen_generate(TARGET app FILES present.txt CHECK)|Linking C executable strlitgen_check_app"
  # A style tool that the project sets does not run on the check's program.
  "check_without_style_tools|built|enable_testing()
set(CMAKE_C_CLANG_TIDY false)
strlitgen_generate(TARGET app FILES present.txt CHECK)|Linking C executable strlitgen_check_app"
  "check_cross_without_emulator|ok|enable_language(CXX)
enable_testing()
set(CMAKE_CROSSCOMPILING ON)
set(STRLITGEN_EXECUTABLE \${CMAKE_COMMAND})
set(STRLITGEN_BUILD_EXECUTABLE \${CMAKE_COMMAND})
strlitgen_generate(TARGET app FILES present.txt CHECK)
get_directory_property(tests TESTS)
message(STATUS \"tests: [\${tests}]\")|strlitgen_generate: strlitgen_check_app is built, but no test strlitgen_check_app:present.txt runs it: cross-compiling, and CMAKE_CROSSCOMPILING_EMULATOR is not set -- tests: []"
  "check_cross_with_emulator|ok|enable_language(CXX)
enable_testing()
set(CMAKE_CROSSCOMPILING ON)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env)
set(STRLITGEN_EXECUTABLE \${CMAKE_COMMAND})
set(STRLITGEN_BUILD_EXECUTABLE \${CMAKE_COMMAND})
strlitgen_generate(TARGET app FILES present.txt CHECK)
get_directory_property(tests TESTS)
message(STATUS \"tests: [\${tests}]\")|tests: [strlitgen_check_app:present.txt]"
)

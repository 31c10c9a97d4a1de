# Small projects that call strlitgen_generate(), one a case, for
# check_calls.cmake. Each case: name | error, ok or built | the calls | a
# pattern that the output must hold (@dir@ stands for the project's directory,
# @source@ for strlitgen's sources). An error case must fail to configure; an
# ok case configures; a built case configures and builds, and the pattern is
# looked for in what both printed.
set(strlitgen_call_cases
  "no_target|error|strlitgen_generate(FILES present.txt)|TARGET <target> is required"
  "no_files|error|strlitgen_generate(TARGET app)|FILES <file>... is required"
  "unknown_target|error|strlitgen_generate(TARGET nope FILES present.txt)|no target named 'nope'"
  "missing_file|error|strlitgen_generate(TARGET app FILES absent.txt)|no such file: absent.txt"
  "directory_in_files|error|strlitgen_generate(TARGET app FILES sub)|sub is a directory"
  "stray_argument|error|strlitgen_generate(TARGET app OUTPUT dir FILES present.txt)|unknown arguments: OUTPUT dir"
  "other_directory|error|add_subdirectory(sub)|call it in the directory that defines 'app'"
  "same_name_outside|error|strlitgen_generate(TARGET app FILES ../outside/a/x.frag ../outside/b/x.frag)|@work@/outside/b/x.frag and @work@/outside/a/x.frag would both be converted to @dir@/build/strlitgen/app/x.frag.inc. Give one of the calls its own OUTPUT_DIR"
  "shared_output_dir|error|add_executable(other main.c)
strlitgen_generate(TARGET app FILES ../outside/a/x.frag OUTPUT_DIR gen)
strlitgen_generate(TARGET other FILES ../outside/b/x.frag OUTPUT_DIR gen)|would both be converted to @dir@/build/gen/x.frag.inc"
  "same_file_twice|error|strlitgen_generate(TARGET app FILES present.txt ./present.txt)|strlitgen_generate: ./present.txt is listed twice in FILES"
  # Cross-compiling, with programs looked for in an empty sysroot only.
  "cross_without_host_tool|error|set(CMAKE_CROSSCOMPILING ON)
set(CMAKE_FIND_ROOT_PATH /nonexistent-sysroot)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM ONLY)
strlitgen_generate(TARGET app FILES present.txt)|Set STRLITGEN_EXECUTABLE to its path"
  # A stand-in named strlitgen on the PATH is the host tool, and the cache keeps it.
  "cross_tool_on_path|ok|set(CMAKE_CROSSCOMPILING ON)
file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen \"#!/bin/sh\\n\")
file(CHMOD \${CMAKE_CURRENT_SOURCE_DIR}/bin/strlitgen PERMISSIONS OWNER_READ OWNER_EXECUTE)
set(ENV{PATH} \"\${CMAKE_CURRENT_SOURCE_DIR}/bin:\$ENV{PATH}\")
strlitgen_generate(TARGET app FILES present.txt)
message(STATUS \"cached: \$CACHE{STRLITGEN_EXECUTABLE}\")|cached: @dir@/bin/strlitgen"
  "generated_file_keeps_its_path|ok|file(WRITE \${CMAKE_CURRENT_BINARY_DIR}/made/y.txt y)
strlitgen_generate(TARGET app FILES \${CMAKE_CURRENT_BINARY_DIR}/made/y.txt ../outside/a/x.frag)
get_target_property(sources app SOURCES)
list(JOIN sources \" \" sources)
message(STATUS \"sources: \${sources}\")|sources: main.c @dir@/build/strlitgen/app/made/y.txt.inc @dir@/build/strlitgen/app/x.frag.inc"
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
strlitgen_generate(TARGET app FILES \"a#b.txt\")|strlitgen_generate: a#b.txt: CMake cannot name an output with a '#' in its path"
  "older_cmake|error|set(CMAKE_VERSION 3.19.8)
include(@source@/cmake/StrlitgenGenerate.cmake)|strlitgen_generate needs CMake 3.20 or newer, and this is CMake 3.19.8"
  # CHECK: needs testing on; one test a call; while cross-compiling, run only
  # through an emulator.
  "check_without_testing|error|enable_language(CXX)
strlitgen_generate(TARGET app FILES present.txt CHECK)|CHECK adds a CTest test, and testing is not enabled here"
  "check_twice_has_two_names|ok|enable_language(CXX)
enable_testing()
strlitgen_generate(TARGET app FILES present.txt CHECK)
strlitgen_generate(TARGET app FILES ../outside/a/x.frag CHECK)
if(TEST strlitgen_check_app AND TEST strlitgen_check_app_2)
  message(STATUS \"two tests\")
endif()|two tests"
  "check_cross_without_emulator|ok|enable_language(CXX)
enable_testing()
set(CMAKE_CROSSCOMPILING ON)
set(STRLITGEN_EXECUTABLE \${CMAKE_COMMAND})
strlitgen_generate(TARGET app FILES present.txt CHECK)
if(NOT TEST strlitgen_check_app)
  message(STATUS \"no test\")
endif()|strlitgen_check_app is built but not run as a test: cross-compiling, and CMAKE_CROSSCOMPILING_EMULATOR is not set -- no test"
  "check_cross_with_emulator|ok|enable_language(CXX)
enable_testing()
set(CMAKE_CROSSCOMPILING ON)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env)
set(STRLITGEN_EXECUTABLE \${CMAKE_COMMAND})
strlitgen_generate(TARGET app FILES present.txt CHECK)
if(TEST strlitgen_check_app)
  message(STATUS \"test added\")
endif()|test added"
)

# Configures small projects that call strlitgen_generate() wrongly, and checks
# that each stops with a message naming the problem.
#
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DTOOL=<a strlitgen binary> -P check_errors.cmake

set(prologue "
cmake_minimum_required(VERSION 3.20)
project(bad_call LANGUAGES NONE)
include(\"${SOURCE_DIR}/cmake/StrlitgenGenerate.cmake\")
add_executable(strlitgen::strlitgen IMPORTED)
set_target_properties(strlitgen::strlitgen PROPERTIES IMPORTED_LOCATION \"${TOOL}\")
add_custom_target(app)
file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/present.txt\" \"x\")
")

# name | the call | a pattern the error must match
set(cases
  "no_target|strlitgen_generate(FILES present.txt)|TARGET <target> is required"
  "no_files|strlitgen_generate(TARGET app)|FILES <file>... is required"
  "unknown_target|strlitgen_generate(TARGET nope FILES present.txt)|no target named 'nope'"
  "missing_file|strlitgen_generate(TARGET app FILES absent.txt)|no such file: absent.txt"
  "stray_argument|strlitgen_generate(TARGET app OUTPUT dir FILES present.txt)|unknown arguments: OUTPUT dir"
  "other_directory|add_subdirectory(sub)|call it in the directory that defines 'app'"
  # Cross-compiling, with programs looked for in an empty sysroot only.
  "cross_without_host_tool|set(CMAKE_CROSSCOMPILING ON)
set(CMAKE_FIND_ROOT_PATH /nonexistent-sysroot)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM ONLY)
strlitgen_generate(TARGET app FILES present.txt)|Set STRLITGEN_EXECUTABLE to its path"
)

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 call)
  list(GET parts 2 pattern)
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/CMakeLists.txt" "${prologue}\n${call}\n")
  file(WRITE "${dir}/sub/CMakeLists.txt" "strlitgen_generate(TARGET app FILES ../present.txt)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${dir}" -B "${dir}/build"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " flat "${out}")
  string(FIND "${flat}" "${pattern}" found)
  if(status EQUAL 0 OR found EQUAL -1)
    string(APPEND failures "${name}: status ${status}, expected '${pattern}' in:\n${out}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()

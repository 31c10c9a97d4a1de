# Configures a small project that calls strlitgen_generate() as one case of
# calls.cmake says, and checks that it stops with the expected message, or
# configures and says what is expected.
#
# cmake -DCASE=<name> -DSOURCE_DIR=... -DWORK_DIR=... -DTOOL=<a strlitgen binary>
#       -DENGINE=<a strlitgen-build binary> -DLIVE=<the live library>
#       -DLIVE_LINK_OPTIONS=<the link options it needs>
#       -DGENERATOR=... -P check_calls.cmake
#
# Without CASE, it configures a project of C and C++ in WORK_DIR/platform,
# once for all the cases, whose compilers each case's build starts with
# (reuse_platform); a case run without it finds them out for itself.

cmake_minimum_required(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/calls.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")

set(platform "${WORK_DIR}/platform")
if(NOT DEFINED CASE)
  file(REMOVE_RECURSE "${platform}")
  file(WRITE "${platform}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)
project(platform LANGUAGES C CXX)
")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${platform}" -B "${platform}/build"
                          -G "${GENERATOR}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the compilers' project did not configure:\n${out}")
  endif()
  return()
endif()

# A case whose name ends in _cxx is a project of C++ alone; in
# _no_language, a project that enables no language (as one of CUDA or
# Fortran alone has neither C nor C++).
set(language C)
set(main main.c)
if(CASE MATCHES "_cxx$")
  set(language CXX)
  set(main main.cpp)
elseif(CASE MATCHES "_no_language$")
  set(language NONE)
endif()
# A case whose name ends in _make is built with Make, which makes no folder
# for a command's output.
set(generator "${GENERATOR}")
if(CASE MATCHES "_make$")
  set(generator "Unix Makefiles")
endif()
# A library built under sanitizers needs their runtimes where it is linked.
separate_arguments(live_link_options NATIVE_COMMAND "${LIVE_LINK_OPTIONS}")
set(prologue "
cmake_minimum_required(VERSION 3.20)
project(call LANGUAGES ${language})
include(\"${SOURCE_DIR}/cmake/StrlitgenGenerate.cmake\")
add_executable(strlitgen::strlitgen IMPORTED)
set_target_properties(strlitgen::strlitgen PROPERTIES IMPORTED_LOCATION \"${TOOL}\")
add_executable(strlitgen::strlitgen-build IMPORTED)
set_target_properties(strlitgen::strlitgen-build PROPERTIES IMPORTED_LOCATION \"${ENGINE}\")
")
# A case whose name ends in _no_live_library has a strlitgen without its
# live library.
if(NOT CASE MATCHES "_no_live_library$")
  string(APPEND prologue "add_library(strlitgen::live STATIC IMPORTED)
set_target_properties(strlitgen::live PROPERTIES IMPORTED_LOCATION \"${LIVE}\"
  INTERFACE_INCLUDE_DIRECTORIES \"${SOURCE_DIR}/src/live\" IMPORTED_LINK_INTERFACE_LANGUAGES CXX
  INTERFACE_LINK_LIBRARIES \"\\$<\\$<LINK_LANGUAGE:C>:stdc++>\"
  INTERFACE_LINK_OPTIONS \"${live_link_options}\")
")
endif()
string(APPEND prologue "add_executable(app ${main})\n")

foreach(case IN LISTS strlitgen_call_cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  if(name STREQUAL CASE)
    list(GET parts 1 expect)
    list(GET parts 2 calls)
    list(GET parts 3 pattern)
  endif()
endforeach()
if(NOT DEFINED calls)
  message(FATAL_ERROR "no case named '${CASE}' in calls.cmake")
endif()

set(dir "${WORK_DIR}/${CASE}")
file(REMOVE_RECURSE "${dir}")
file(WRITE "${dir}/present.txt" "x")
file(WRITE "${dir}/${main}" "int main(void) { return 0; }\n")
file(WRITE "${dir}/../outside/a/x.frag" "a")
file(WRITE "${dir}/../outside/b/x.frag" "b")
file(WRITE "${dir}/sub/CMakeLists.txt" "strlitgen_generate(TARGET app FILES ../present.txt)\n")
string(REPLACE "@source@" "${SOURCE_DIR}" calls "${calls}")
file(WRITE "${dir}/CMakeLists.txt" "${prologue}\n${calls}\n")
reuse_platform("${platform}/build" "${dir}/build")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${dir}" -B "${dir}/build" -G "${generator}"
                        ${platform_args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(configured ${status})
if(expect MATCHES "^(built|stops)$" AND status EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${dir}/build"
                  RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built)
  string(APPEND out "${built}")
endif()
string(REGEX REPLACE "[ \n]+" " " flat "${out}")
string(REPLACE "@dir@" "${dir}" pattern "${pattern}")
string(REPLACE "@work@" "${WORK_DIR}" pattern "${pattern}")
string(FIND "${flat}" "${pattern}" found)
set(wrong_status OFF)
if(expect STREQUAL "error")
  if(configured EQUAL 0)
    set(wrong_status ON)
  endif()
elseif(expect STREQUAL "stops")
  if(NOT configured EQUAL 0 OR status EQUAL 0)
    set(wrong_status ON)
  endif()
elseif(NOT status EQUAL 0)
  set(wrong_status ON)
endif()
if(wrong_status OR found EQUAL -1)
  message(FATAL_ERROR "${CASE}: status ${status}, expected ${expect} and '${pattern}' in:\n${out}")
endif()

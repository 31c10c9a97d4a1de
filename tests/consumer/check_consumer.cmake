cmake_minimum_required(VERSION 3.20)
# ROUTE=prefix installs strlitgen into PREFIX, once, for the other routes.
#
# ROUTE=installed|subdirectory builds examples/embed_shader against strlitgen
# the way a user's project would, with GENERATOR, and checks that the program
# holds the shader, that a build with nothing changed does not run strlitgen,
# and that changing the shader or the tool does, and that its CHECK test
# passes. ROUTE=installed also builds many_targets/, whose four targets in two
# directories share one comparison of the tool.
#
# ROUTE=common holds what does not depend on the generator, with an installed
# strlitgen and Ninja: check_project/, whose CHECK test must name the kernel
# that does not come back exactly, and pass once that kernel is written as the
# README advises; the C and as-the-target CHECK projects; output_dirs/; and a
# package whose configurations are mapped.
#
# cmake -DROUTE=... -DSOURCE_DIR=... -DBUILD_DIR=... -DPREFIX=... -DWORK_DIR=...
#       -DGENERATOR=... -DCXX_COMPILER=... -DVERSION=... -P check_consumer.cmake

include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")

# Builds and checks whether strlitgen ran for `name`. Extra arguments go to
# the build (--config).
function(build_expecting dir name ran why)
  run(${CMAKE_COMMAND} --build "${dir}" ${ARGN})
  string(FIND "${out}" "strlitgen ${name}" found)
  if(ran AND found EQUAL -1)
    message(FATAL_ERROR "${why}, but strlitgen did not run:\n${out}")
  elseif(NOT ran AND NOT found EQUAL -1)
    message(FATAL_ERROR "${why}, but strlitgen ran:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# What a build with nothing to do prints: the build tool's own lines, and
# with an installed strlitgen the comparison's one description, which Ninja
# shows; never a command line.
function(expect_quiet_noop why)
  string(REGEX REPLACE "(^|\n)(ninja: no work to do\\.|\\[[0-9]+/[0-9]+\\] strlitgen: comparing the installed tool with its copy|\\[ *[0-9]+%\\] Built target [^\n]*|[gn]?make\\[[0-9]+\\]: [A-Z][a-z]+ing directory [^\n]*)" "" rest "${out}")
  string(STRIP "${rest}" rest)
  if(NOT rest STREQUAL "")
    message(FATAL_ERROR "${why}: a build with nothing to do printed more than the build "
                        "tool's lines and one of strlitgen's:\n${out}")
  endif()
endfunction()

# Expects `count` matches of `pattern` in the build's output.
function(expect_count pattern count why)
  string(REGEX MATCHALL "${pattern}" found "${out}")
  list(LENGTH found found)
  if(NOT found EQUAL count)
    message(FATAL_ERROR "${why}: ${found} times '${pattern}', expected ${count}:\n${out}")
  endif()
endfunction()

function(expect_no_compile why)
  if(out MATCHES "Building|Linking")
    message(FATAL_ERROR "${why}, but the build compiled:\n${out}")
  endif()
endfunction()

# Runs a project's tests, expecting them to fail, and checks that the output
# holds each of the given texts.
function(expect_ctest_failure dir)
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${dir}" -C Debug --output-on-failure
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "the tests in ${dir} passed, and should not have:\n${out}")
  endif()
  foreach(text IN LISTS ARGN)
    string(FIND "${out}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the tests in ${dir} did not print\n${text}\nin:\n${out}")
    endif()
  endforeach()
endfunction()

if(ROUTE STREQUAL "prefix")
  file(REMOVE_RECURSE "${PREFIX}")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")
  foreach(installed bin/strlitgen share/man/man1/strlitgen.1
          lib/cmake/strlitgen/strlitgenConfig.cmake
          lib/cmake/strlitgen/strlitgenConfigVersion.cmake
          lib/cmake/strlitgen/strlitgenTargets.cmake)
    if(NOT EXISTS "${PREFIX}/${installed}")
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
  endforeach()
  file(STRINGS "${PREFIX}/share/man/man1/strlitgen.1" header LIMIT_COUNT 1)
  # The month of the release, from CHANGELOG.md, and the version.
  if(NOT header MATCHES "^\\.TH STRLITGEN 1 \"(January|February|March|April|May|June|July|August|September|October|November|December) 20[0-9][0-9]\" \"strlitgen ${VERSION}\"")
    message(FATAL_ERROR "the man page does not name a release month and version ${VERSION}: ${header}")
  endif()
  return()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(consumer_args -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(ROUTE STREQUAL "common")
  list(APPEND consumer_args -DCMAKE_PREFIX_PATH=${PREFIX})
  include("${CMAKE_CURRENT_LIST_DIR}/check_common.cmake")
  return()
endif()

file(COPY "${SOURCE_DIR}/examples/embed_shader/" DESTINATION "${WORK_DIR}/src")
if(ROUTE STREQUAL "installed")
  # A copy of its own, whose tool this test replaces; a space in the path,
  # which the build tool must be given quoted.
  set(prefix "${WORK_DIR}/pre fix")
  file(COPY "${PREFIX}/" DESTINATION "${prefix}")
  list(APPEND consumer_args -DCMAKE_PREFIX_PATH=${prefix})
elseif(ROUTE STREQUAL "subdirectory")
  # A copy, so that touching its sources leaves the real ones alone.
  set(tool_source "${WORK_DIR}/strlitgen")
  foreach(part CMakeLists.txt src cmake docs)
    file(COPY "${SOURCE_DIR}/${part}" DESTINATION "${tool_source}")
  endforeach()
  list(APPEND consumer_args -DSTRLITGEN_SOURCE_DIR=${tool_source}
       -DCMAKE_PROJECT_embed_shader_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/unity_report.cmake)
  set(tool_file "${tool_source}/src/line_conversion.cpp")
else()
  message(FATAL_ERROR "ROUTE must be prefix, installed, subdirectory or common")
endif()

set(build "${WORK_DIR}/build")
# The compilers as the build under test found them (reuse_platform).
reuse_platform("${BUILD_DIR}" "${build}")
run(${CMAKE_COMMAND} -S "${WORK_DIR}/src" -B "${build}" ${consumer_args} ${platform_args})
if(ROUTE STREQUAL "subdirectory" AND NOT out MATCHES "strlitgen_core UNITY_BUILD: ON\n")
  message(FATAL_ERROR "strlitgen's targets are not compiled as one unit each in another project:\n${out}")
endif()
set(config_dir "")
set(program "${build}/embed_shader")
set(shader "${WORK_DIR}/src/shaders/sky.frag")
file(READ "${shader}" text)
if(GENERATOR STREQUAL "Ninja Multi-Config")
  # Switching configurations back and forth does nothing once each is built,
  # and each configuration's CHECK test passes.
  build_expecting("${build}" shaders/sky.frag ON "the first Debug build" --config Debug)
  run(${CMAKE_COMMAND} --build "${build}" --config Release)
  foreach(config Debug Release)
    build_expecting("${build}" shaders/sky.frag OFF "${config} again" --config ${config})
    expect_no_compile("${config} again")
    expect_output("${build}/${config}/embed_shader" "${text}\n")
    run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" -C ${config} --output-on-failure)
    if(NOT out MATCHES "strlitgen_check_embed_shader:shaders/sky\\.frag \\.+ +Passed")
      message(FATAL_ERROR "the example's CHECK test did not pass in ${config}:\n${out}")
    endif()
  endforeach()
  # The rest builds the default configuration.
  set(config_dir Debug/)
  set(program "${build}/${config_dir}embed_shader")
else()
  build_expecting("${build}" shaders/sky.frag ON "the first build")
endif()

# The output has one more line than the file has line ends: a last "\n".
expect_output("${program}" "${text}\n")

if(ROUTE STREQUAL "subdirectory" AND EXISTS "${build}/strlitgen/tests")
  message(FATAL_ERROR "strlitgen's own tests were configured inside another project")
endif()

build_expecting("${build}" shaders/sky.frag OFF "nothing changed")

file(APPEND "${shader}" "// touched\n")
build_expecting("${build}" shaders/sky.frag ON "the shader changed")
expect_output("${program}" "${text}// touched\n\n")

# Another tool makes the outputs again: rebuilt from changed sources, or one
# of other bytes put in place of the installed one with every file dated in
# the past, as a reproducible package dates them.
if(ROUTE STREQUAL "installed")
  set(tool "${prefix}/bin/strlitgen")
  # A trailing byte, which an ELF file's loader never reads.
  file(APPEND "${tool}" "\n")
  run(find "${prefix}" -exec touch -h -d 2001-01-01T00:00:00 {} +)
else()
  file(TOUCH "${tool_file}")
endif()
build_expecting("${build}" shaders/sky.frag ON "the tool changed")
build_expecting("${build}" shaders/sky.frag OFF "nothing changed after the tool")
expect_no_compile("nothing changed after the tool")

expect_quiet_noop("nothing changed after the tool")

if(ROUTE STREQUAL "installed")
  # strlitgen-build, which cuts the array form and writes the tables and the
  # checks' sources, is compared by content too.
  file(APPEND "${prefix}/libexec/strlitgen/strlitgen-build" "\n")
  run(find "${prefix}" -exec touch -h -d 2001-01-01T00:00:00 {} +)
  build_expecting("${build}" shaders/sky.frag ON "strlitgen-build changed")
  build_expecting("${build}" shaders/sky.frag OFF "nothing changed after strlitgen-build")
endif()

if(ROUTE STREQUAL "installed")
  # The same bytes with a new time stamp: nothing converted, CMake not run.
  file(TOUCH "${tool}")
  build_expecting("${build}" shaders/sky.frag OFF "only the tool's time stamp changed")
  expect_no_compile("only the tool's time stamp changed")
  if(out MATCHES "Re-running CMake")
    message(FATAL_ERROR "a new time stamp on the tool re-ran CMake:\n${out}")
  endif()
endif()

run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" -C Debug --output-on-failure)
if(NOT out MATCHES "strlitgen_check_embed_shader:shaders/sky\\.frag \\.+ +Passed")
  message(FATAL_ERROR "the example's CHECK test did not pass:\n${out}")
endif()


# A deleted output folder is made again by the build, as the outputs are.
file(REMOVE_RECURSE "${build}/strlitgen/embed_shader")
build_expecting("${build}" shaders/sky.frag ON "the output folder was deleted")
expect_output("${program}" "${text}// touched\n\n")

# Four targets in two directories: one comparison in a build, and each
# target's outputs made again when the tool changes.
if(ROUTE STREQUAL "installed")
  set(project "${WORK_DIR}/many_targets")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/many_targets/" DESTINATION "${project}")
  reuse_platform("${BUILD_DIR}" "${project}/build")
  run(${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${consumer_args} ${platform_args})
  set(config --config Debug)
  run(${CMAKE_COMMAND} --build "${project}/build" ${config})
  expect_count("strlitgen text\\.txt" 4 "the first build")
  set(compare "strlitgen-build\"? copy [^\n]*/bin/strlitgen")
  run(${CMAKE_COMMAND} --build "${project}/build" ${config} -v)
  expect_count("${compare}" 1 "a build with nothing to do")
  expect_count("strlitgen text\\.txt" 0 "a build with nothing to do")
  expect_count("-E (make_directory|touch)" 0 "a build with nothing to do")
  expect_count("StrlitgenLimits" 0 "a build with nothing to do")
  run(${CMAKE_COMMAND} --build "${project}/build" ${config})
  expect_quiet_noop("four targets")
  file(APPEND "${tool}" "\n")
  run(find "${prefix}" -exec touch -h -d 2001-01-01T00:00:00 {} +)
  run(${CMAKE_COMMAND} --build "${project}/build" ${config})
  expect_count("strlitgen text\\.txt" 4 "four targets after the tool changed")
  expect_output("${project}/build/${config_dir}a" "one \"line\"\n\n")
endif()

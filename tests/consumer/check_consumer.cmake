cmake_minimum_required(VERSION 3.20)
# Builds examples/embed_shader against strlitgen the way a user's project
# would, and checks that the program holds the shader, that a build with
# nothing changed does not run strlitgen, and that changing the shader or the
# tool does, and that its CHECK test passes. Then builds check_project/, whose
# CHECK test must name the kernel that does not come back exactly, and pass
# once that kernel is written as the README advises. The installed route also
# builds output_dirs/.
#
# cmake -DROUTE=installed|subdirectory -DSOURCE_DIR=... -DBUILD_DIR=...
#       -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=... -DVERSION=... -P check_consumer.cmake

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

function(expect_no_compile why)
  if(out MATCHES "Building|Linking")
    message(FATAL_ERROR "${why}, but the build compiled:\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/examples/embed_shader/" DESTINATION "${WORK_DIR}/src")
set(consumer_args -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${CXX_COMPILER})

if(ROUTE STREQUAL "installed")
  # A space in the path, which the build tool's shell must be given quoted.
  set(prefix "${WORK_DIR}/pre fix")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
  foreach(installed bin/strlitgen share/man/man1/strlitgen.1
          lib/cmake/strlitgen/strlitgenConfig.cmake
          lib/cmake/strlitgen/strlitgenConfigVersion.cmake
          lib/cmake/strlitgen/strlitgenTargets.cmake)
    if(NOT EXISTS "${prefix}/${installed}")
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
  endforeach()
  file(STRINGS "${prefix}/share/man/man1/strlitgen.1" header LIMIT_COUNT 1)
  # The month of the release, from CHANGELOG.md, and the version.
  if(NOT header MATCHES "^\\.TH STRLITGEN 1 \"(January|February|March|April|May|June|July|August|September|October|November|December) 20[0-9][0-9]\" \"strlitgen ${VERSION}\"")
    message(FATAL_ERROR "the man page does not name a release month and version ${VERSION}: ${header}")
  endif()
  list(APPEND consumer_args -DCMAKE_PREFIX_PATH=${prefix})
elseif(ROUTE STREQUAL "subdirectory")
  # A copy, so that touching its sources leaves the real ones alone.
  set(tool_source "${WORK_DIR}/strlitgen")
  foreach(part CMakeLists.txt src cmake docs)
    file(COPY "${SOURCE_DIR}/${part}" DESTINATION "${tool_source}")
  endforeach()
  list(APPEND consumer_args -DSTRLITGEN_SOURCE_DIR=${tool_source})
  set(tool_file "${tool_source}/src/line_conversion.cpp")
else()
  message(FATAL_ERROR "ROUTE must be installed or subdirectory")
endif()

set(build "${WORK_DIR}/build")
run(${CMAKE_COMMAND} -S "${WORK_DIR}/src" -B "${build}" ${consumer_args})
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
    if(NOT out MATCHES "strlitgen_check_embed_shader \\.+ +Passed")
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

# Another tool makes the outputs again: rebuilt from changed sources, or a
# different build installed over the old one with every file dated in the
# past, as a reproducible package dates them.
if(ROUTE STREQUAL "installed")
  set(changed "${WORK_DIR}/changed_build")
  run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${changed}" -G Ninja -DBUILD_TESTING=OFF
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
  run(${CMAKE_COMMAND} --build "${changed}" --target strlitgen)
  run(${CMAKE_COMMAND} --install "${changed}" --prefix "${prefix}")
  run(find "${prefix}" -exec touch -h -d 2001-01-01T00:00:00 {} +)
else()
  file(TOUCH "${tool_file}")
endif()
build_expecting("${build}" shaders/sky.frag ON "the tool changed")
build_expecting("${build}" shaders/sky.frag OFF "nothing changed after the tool")
expect_no_compile("nothing changed after the tool")

run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" -C Debug --output-on-failure)
if(NOT out MATCHES "strlitgen_check_embed_shader \\.+ +Passed")
  message(FATAL_ERROR "the example's CHECK test did not pass:\n${out}")
endif()

# CHECK on a kernel with '\n' in a character literal and \x41 in a comment.
set(project "${WORK_DIR}/check_project")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/check_project/" DESTINATION "${project}")
run(${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${consumer_args})
run(${CMAKE_COMMAND} --build "${project}/build")
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug --output-on-failure
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(dirty "${project}/kernels/dirty.cl")
set(clean "${project}/kernels/clean.cl")
string(FIND "${out}" "${dirty}:3:50: the embedded text differs from the file here\n  file has \"\\n\" (2 bytes), string holds a line feed\n" named)
string(FIND "${out}" "${clean}:" clean_named)
string(FIND "${out}" "checked, the embedded text agrees: ${clean}\n" clean_checked)
if(status EQUAL 0 OR named EQUAL -1 OR NOT clean_named EQUAL -1 OR clean_checked EQUAL -1)
  message(FATAL_ERROR "CHECK did not report the character literal as expected (status ${status}):\n${out}")
endif()
# As the README advises: a character code for '\n', no backslash in comments.
file(READ "${dirty}" text)
string(REPLACE "'\\n'" "10" text "${text}")
string(REPLACE "\\x41" "x41" text "${text}")
file(WRITE "${dirty}" "${text}")
run(${CMAKE_COMMAND} --build "${project}/build")
run(${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug --output-on-failure)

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

if(ROUTE STREQUAL "installed")
  # A C-only project: its check program is C.
  set(project "${WORK_DIR}/check_project_c")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/check_project_c/" DESTINATION "${project}")
  run(${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${consumer_args})
  run(${CMAKE_COMMAND} --build "${project}/build")
  set(tab "${project}/kernels/tab.cl")
  expect_ctest_failure("${project}/build"
    "${tab}:2:13: the embedded text differs from the file here\n  file has \"\\t\" (2 bytes), string holds a tab\n"
    "checked, the embedded text agrees: ${project}/kernels/clean.cl\n")
  file(READ "${tab}" text)
  string(REPLACE "'\\t'" "9" text "${text}")
  file(WRITE "${tab}" "${text}")
  run(${CMAKE_COMMAND} --build "${project}/build")
  run(${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug --output-on-failure)

  # The check reads the output as the target does: a C99 target sees the
  # trigraph, a C++17 one does not.
  set(project "${WORK_DIR}/check_as_target")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/check_as_target/" DESTINATION "${project}")
  run(${CMAKE_COMMAND} -S "${project}" -B "${project}/build" ${consumer_args})
  run(${CMAKE_COMMAND} --build "${project}/build")
  expect_ctest_failure("${project}/build"
    "${project}/trigraph.cl:2:15: the embedded text differs from the file here\n  file has \"??=\" (3 bytes), string holds '#'\n"
    "${project}/cafe.txt:1:4: the embedded text differs from the file here\n  file has \"\\xc3\\xa9\" (2 bytes), string holds the byte 0xe9\n")
  run(${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug -R strlitgen_check_cxx17 -V)
  if(NOT out MATCHES "checked, the embedded text agrees: [^\n]*trigraph.cl")
    message(FATAL_ERROR "the C++17 check did not find the trigraph file agreeing:\n${out}")
  endif()

  set(project "${WORK_DIR}/output_dirs")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/output_dirs/" DESTINATION "${project}")
  file(GLOB_RECURSE before RELATIVE "${project}" "${project}/*")
  set(absolute "${WORK_DIR}/absolute_output")
  run(${CMAKE_COMMAND} -S "${project}" -B "${WORK_DIR}/output_dirs_build" ${consumer_args}
      -DABSOLUTE_OUTPUT_DIR=${absolute})
  run(${CMAKE_COMMAND} --build "${WORK_DIR}/output_dirs_build")
  foreach(output "${WORK_DIR}/output_dirs_build/gen/relative/text.txt.inc"
                 "${absolute}/text.txt.inc")
    if(NOT EXISTS "${output}")
      message(FATAL_ERROR "no output at ${output}")
    endif()
  endforeach()
  foreach(program relative absolute)
    expect_output("${WORK_DIR}/output_dirs_build/${config_dir}${program}" "say \"hi\"\n\n")
  endforeach()
  file(GLOB_RECURSE after RELATIVE "${project}" "${project}/*")
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the source tree changed: before ${before}, after ${after}")
  endif()
endif()

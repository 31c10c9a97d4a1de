# Included by check_consumer.cmake for ROUTE=common: what does not depend on
# the generator, built once with an installed strlitgen.

# Each project starts with the compilers that the one before found, the first
# with those of the build under test (reuse_platform).
set(last_build "${BUILD_DIR}")
macro(configure_project source build)
  reuse_platform("${last_build}" "${build}")
  run(${CMAKE_COMMAND} -S "${source}" -B "${build}" ${consumer_args} ${platform_args} ${ARGN})
  set(last_build "${build}")
endmacro()

# Copies a project of this folder into the work folder, sets `project` to it,
# and configures and builds it.
macro(build_project name)
  set(project "${WORK_DIR}/${name}")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/${name}/" DESTINATION "${project}")
  configure_project("${project}" "${project}/build")
  run(${CMAKE_COMMAND} --build "${project}/build")
endmacro()

# Once its files are mended, a project builds again and its CHECK passes.
function(expect_check_passes project)
  run(${CMAKE_COMMAND} --build "${project}/build")
  run(${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug --output-on-failure)
endfunction()

# The line after a report's first difference, for what made it.
set(escapes_remedy "  to embed the file as written, keep its backslashes inside double-quoted strings: elsewhere the compiler reads them as escapes (strlitgen's docs/check.md)\n")

# CHECK on a kernel with '\n' in a character literal and \x41 in a comment.
build_project(check_project)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug --output-on-failure
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(dirty "${project}/kernels/dirty.cl")
set(clean "${project}/kernels/clean.cl")
string(FIND "${out}" "${dirty}:3:50: the embedded text differs from the file here\n  file has \"\\n\" (2 bytes), string holds a line feed\n${escapes_remedy}${dirty}:4:21:" named)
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

# A C-only project: its check program is C.
set(project "${WORK_DIR}/check_project_c")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/check_project_c/" DESTINATION "${project}")
configure_project("${project}" "${project}/build")
run(${CMAKE_COMMAND} --build "${project}/build")
set(tab "${project}/kernels/tab.cl")
expect_ctest_failure("${project}/build"
  "${tab}:2:13: the embedded text differs from the file here\n  file has \"\\t\" (2 bytes), string holds a tab\n${escapes_remedy}"
  "checked, the embedded text agrees: ${project}/kernels/clean.cl\n")
file(READ "${tab}" text)
string(REPLACE "'\\t'" "9" text "${text}")
file(WRITE "${tab}" "${text}")
expect_check_passes("${project}")

# The check reads the output as the target does: a C99 target sees the
# trigraph, a C++17 one does not.
build_project(check_as_target)
expect_ctest_failure("${project}/build"
  "${project}/trigraph.cl:2:15: the embedded text differs from the file here\n  file has \"??=\" (3 bytes), string holds '#'\n  to embed the file as written, compile the target without trigraphs (C++17, C23 or GNU C), or write no \"??\" in it (strlitgen's docs/check.md)\n"
  "${project}/cafe.txt:1:4: the embedded text differs from the file here\n  file has \"\\xc3\\xa9\" (2 bytes), string holds the byte 0xe9\n  to embed the file as written, compile the target with the file's encoding as its source and execution character set (strlitgen's docs/check.md)\n")
run(${CMAKE_CTEST_COMMAND} --test-dir "${project}/build" -C Debug -R strlitgen_check_cxx17 -V)
if(NOT out MATCHES "checked, the embedded text agrees: [^\n]*trigraph.cl")
  message(FATAL_ERROR "the C++17 check did not find the trigraph file agreeing:\n${out}")
endif()

set(project "${WORK_DIR}/output_dirs")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/output_dirs/" DESTINATION "${project}")
file(GLOB_RECURSE before RELATIVE "${project}" "${project}/*")
set(absolute "${WORK_DIR}/absolute_output")
configure_project("${project}" "${WORK_DIR}/output_dirs_build" -DABSOLUTE_OUTPUT_DIR=${absolute})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/output_dirs_build")
foreach(output "${WORK_DIR}/output_dirs_build/gen/relative/text.txt.inc"
               "${absolute}/text.txt.inc")
  if(NOT EXISTS "${output}")
    message(FATAL_ERROR "no output at ${output}")
  endif()
endforeach()
foreach(program relative absolute)
  expect_output("${WORK_DIR}/output_dirs_build/${program}" "say \"hi\"\n\n")
endforeach()
file(GLOB_RECURSE after RELATIVE "${project}" "${project}/*")
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the source tree changed: before ${before}, after ${after}")
endif()

# A package with a Debug and a Release strlitgen of different bytes, and a
# project that maps its Debug configuration to Release: the file compared is
# the one that runs, so one build converts and the next does nothing.
set(package "${WORK_DIR}/mapped_package")
file(MAKE_DIRECTORY "${package}")
foreach(config debug release)
  file(COPY_FILE "${PREFIX}/bin/strlitgen" "${package}/strlitgen-${config}")
endforeach()
file(APPEND "${package}/strlitgen-debug" "\n")
file(WRITE "${package}/strlitgenConfig.cmake" "
add_executable(strlitgen::strlitgen IMPORTED)
set_target_properties(strlitgen::strlitgen PROPERTIES
  IMPORTED_CONFIGURATIONS \"DEBUG;RELEASE\"
  IMPORTED_LOCATION_DEBUG \"${package}/strlitgen-debug\"
  IMPORTED_LOCATION_RELEASE \"${package}/strlitgen-release\")
add_executable(strlitgen::strlitgen-build IMPORTED)
set_target_properties(strlitgen::strlitgen-build PROPERTIES
  IMPORTED_CONFIGURATIONS RELEASE
  IMPORTED_LOCATION_RELEASE \"${PREFIX}/libexec/strlitgen/strlitgen-build\")
include(\"${PREFIX}/lib/cmake/strlitgen/StrlitgenGenerate.cmake\")
")
set(project "${WORK_DIR}/mapped")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/output_dirs/" DESTINATION "${project}")
reuse_platform("${last_build}" "${project}/build")
run(${CMAKE_COMMAND} -S "${project}" -B "${project}/build" -G Ninja ${platform_args}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -Dstrlitgen_DIR=${package} -DCMAKE_BUILD_TYPE=Debug
    -DCMAKE_MAP_IMPORTED_CONFIG_DEBUG=Release -DABSOLUTE_OUTPUT_DIR=${project}/absolute_output)
run(${CMAKE_COMMAND} --build "${project}/build" -v)
if(NOT out MATCHES "strlitgen-release" OR out MATCHES "strlitgen-debug")
  message(FATAL_ERROR "the mapped configuration did not run the Release strlitgen:\n${out}")
endif()
run(${CMAKE_COMMAND} --build "${project}/build")
if(out MATCHES "Re-running CMake|strlitgen text|Building|Linking")
  message(FATAL_ERROR "a second build with a mapped configuration did work:\n${out}")
endif()

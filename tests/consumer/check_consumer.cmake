# Builds examples/embed_shader against strlitgen the way a user's project
# would, and checks that the program holds the shader, that changing the
# shader makes it again, and that a build with nothing changed does nothing.
#
# cmake -DROUTE=installed|subdirectory -DSOURCE_DIR=... -DBUILD_DIR=...
#       -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=... -P check_consumer.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_output program expected)
  execute_process(COMMAND ${program} RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} printed (status ${status}):\n[${out}]\nexpected:\n[${expected}]")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/examples/embed_shader/" DESTINATION "${WORK_DIR}/src")
set(consumer_args -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${CXX_COMPILER})

if(ROUTE STREQUAL "installed")
  set(prefix "${WORK_DIR}/prefix")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
  foreach(installed bin/strlitgen share/man/man1/strlitgen.1
          lib/cmake/strlitgen/strlitgenConfig.cmake
          lib/cmake/strlitgen/strlitgenConfigVersion.cmake
          lib/cmake/strlitgen/strlitgenTargets.cmake)
    if(NOT EXISTS "${prefix}/${installed}")
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
  endforeach()
  list(APPEND consumer_args -DCMAKE_PREFIX_PATH=${prefix})
elseif(ROUTE STREQUAL "subdirectory")
  list(APPEND consumer_args -DSTRLITGEN_SOURCE_DIR=${SOURCE_DIR})
else()
  message(FATAL_ERROR "ROUTE must be installed or subdirectory")
endif()

set(build "${WORK_DIR}/build")
run(${CMAKE_COMMAND} -S "${WORK_DIR}/src" -B "${build}" ${consumer_args})
run(${CMAKE_COMMAND} --build "${build}")

# The output has one more line than the file has line ends: a last "\n".
set(shader "${WORK_DIR}/src/shaders/sky.frag")
file(READ "${shader}" text)
expect_output("${build}/embed_shader" "${text}\n")

if(ROUTE STREQUAL "subdirectory" AND EXISTS "${build}/strlitgen/tests")
  message(FATAL_ERROR "strlitgen's own tests were configured inside another project")
endif()

run(${CMAKE_COMMAND} --build "${build}" --verbose)
if(NOT out MATCHES "no work to do")
  message(FATAL_ERROR "a second build with nothing changed did work:\n${out}")
endif()

file(APPEND "${shader}" "// touched\n")
run(${CMAKE_COMMAND} --build "${build}")
if(NOT out MATCHES "strlitgen shaders/sky.frag")
  message(FATAL_ERROR "changing the shader did not run strlitgen:\n${out}")
endif()
expect_output("${build}/embed_shader" "${text}// touched\n\n")

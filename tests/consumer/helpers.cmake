# For the consumer test scripts: run a command or a program and check it.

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

# Finding out what the compilers are takes most of a small project's
# configuration, and is no part of what these tests check. Starts the build
# folder `to` with the platform files of the configured build folder `from`,
# and sets `platform_args` to the option that makes CMake keep them rather
# than find out again; a language that `from` has not enabled, or another
# version of CMake, is found out as usual.
function(reuse_platform from to)
  set(files "${from}/CMakeFiles/${CMAKE_VERSION}")
  set(platform_args "" PARENT_SCOPE)
  if(EXISTS "${files}/CMakeSystem.cmake")
    file(COPY "${files}/" DESTINATION "${to}/CMakeFiles/${CMAKE_VERSION}"
         FILES_MATCHING PATTERN "*.cmake" PATTERN "Compiler*" EXCLUDE)
    set(platform_args -DCMAKE_PLATFORM_INFO_INITIALIZED=1 PARENT_SCOPE)
  endif()
endfunction()

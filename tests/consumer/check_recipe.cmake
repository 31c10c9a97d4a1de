cmake_minimum_required(VERSION 3.20)
# Builds the sky shader example by the README's FetchContent block, runs it,
# and checks what a rebuild does after the shader changes. (Meson and Make
# build examples/routes in tests/routes/run.)
#
# cmake -DRECIPE=fetchcontent -DSOURCE_DIR=... -DBUILD_DIR=...
#       -DWORK_DIR=... -P check_recipe.cmake

include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")

# The repository that FetchContent clones is made from the checkout's files,
# which git alone tells apart from what builds left in the tree; a tree
# unpacked from an archive has none, and is skipped rather than failed.
# (tests/CMakeLists.txt gives CTest the line that marks a skip.) Any other
# failure of git, such as a checkout it does not trust, is a failure.
if(RECIPE STREQUAL "fetchcontent")
  set(skip "")
  find_program(git_program git)
  if(NOT git_program)
    set(skip "git is not installed; FetchContent needs it to clone")
  else()
    # In English, since the message is matched below.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                            "${git_program}" -C "${SOURCE_DIR}" rev-parse --is-inside-work-tree
                    RESULT_VARIABLE status OUTPUT_VARIABLE inside ERROR_VARIABLE error
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(error MATCHES "not a git repository")
      set(skip "SOURCE_DIR (${SOURCE_DIR}) is not a git checkout; FetchContent needs a repository to clone")
    elseif(NOT status EQUAL 0 OR NOT inside STREQUAL "true")
      message(FATAL_ERROR "git rev-parse --is-inside-work-tree in ${SOURCE_DIR} "
                          "gave ${status}:\n${inside}${error}")
    endif()
  endif()
  if(skip)
    # CTest reads this line as a skip; the script fails all the same, so that
    # a skip never counts as a pass where that is not set up.
    message(STATUS "skipped: ${skip}")
    message(FATAL_ERROR "not run: ${skip}")
  endif()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(src "${WORK_DIR}/src")
set(prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
set(path_env "PATH=${prefix}/bin:$ENV{PATH}")

if(RECIPE STREQUAL "fetchcontent")
  file(COPY "${SOURCE_DIR}/examples/embed_shader/main.cpp" "${SOURCE_DIR}/examples/embed_shader/shaders"
       "${CMAKE_CURRENT_LIST_DIR}/fetchcontent/CMakeLists.txt" DESTINATION "${src}")
  # The README's block, word for word.
  file(READ "${SOURCE_DIR}/README.md" readme)
  string(FIND "${readme}" "\n### FetchContent\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md has no '### FetchContent' section")
  endif()
  string(SUBSTRING "${readme}" ${at} -1 readme)
  string(FIND "${readme}" "```cmake\n" start)
  string(SUBSTRING "${readme}" ${start} -1 readme)
  string(LENGTH "```cmake\n" fence)
  string(SUBSTRING "${readme}" ${fence} -1 readme)
  string(FIND "${readme}" "```" end)
  string(SUBSTRING "${readme}" 0 ${end} block)
  file(WRITE "${src}/readme_block.cmake" "${block}")
  # A repository holding the checkout under test as it is on disk, on the
  # branch the block names, reached by URL as a user's would be.
  set(repository "${WORK_DIR}/repository")
  execute_process(COMMAND git -C "${SOURCE_DIR}" -c core.quotePath=false
                          ls-files --cached --others --exclude-standard
                  OUTPUT_VARIABLE files RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
  endif()
  string(REPLACE "\n" ";" files "${files}")
  foreach(file IN LISTS files)
    if(EXISTS "${SOURCE_DIR}/${file}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${file}")
      get_filename_component(folder "${repository}/${file}" DIRECTORY)
      file(COPY "${SOURCE_DIR}/${file}" DESTINATION "${folder}")
    endif()
  endforeach()
  set(git git -C "${repository}" -c user.name=strlitgen-test -c user.email=test@invalid
          -c commit.gpgsign=false -c core.hooksPath=/dev/null)
  run(${git} init -q)
  run(${git} checkout -q -b main)
  run(${git} add -A)
  run(${git} commit -q -m "the checkout under test")
  reuse_platform("${BUILD_DIR}" "${WORK_DIR}/build")
  run(${CMAKE_COMMAND} -S "${src}" -B "${WORK_DIR}/build" -G Ninja ${platform_args}
      "-DSTRLITGEN_GIT_REPOSITORY=file://${repository}")
  if(NOT EXISTS "${WORK_DIR}/build/_deps/strlitgen-src/.git")
    message(FATAL_ERROR "FetchContent did not clone the repository:\n${out}")
  endif()
  set(shader "${src}/shaders/sky.frag")
  set(program "${WORK_DIR}/build/embed_shader")
  set(build_command ${CMAKE_COMMAND} --build "${WORK_DIR}/build")
  set(verbose -v)
else()
  message(FATAL_ERROR "RECIPE must be fetchcontent")
endif()

run(${CMAKE_COMMAND} -E env "${path_env}" ${build_command})
file(READ "${shader}" text)
expect_output("${program}" "${text}\n")

run(${build_command})
if(NOT out MATCHES "no work to do")
  message(FATAL_ERROR "a second build with nothing changed did work:\n${out}")
endif()
file(APPEND "${shader}" "// touched\n")
run(${CMAKE_COMMAND} -E env "${path_env}" ${build_command} ${verbose})
expect_output("${program}" "${text}// touched\n\n")

# Cross-builds strlitgen for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu), e.g.
#   cmake -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# Where qemu-user is installed, the build's tests and CHECK programs run
# through qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(STRLITGEN_QEMU_AARCH64 qemu-aarch64)
if(STRLITGEN_QEMU_AARCH64)
  # -L: the target's dynamic loader and libraries.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STRLITGEN_QEMU_AARCH64} -L /usr/${triple})
endif()

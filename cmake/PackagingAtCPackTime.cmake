# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE), after
# the build.

if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_STRLITGEN_DEBIAN_LAYOUT)
    message(FATAL_ERROR "strlitgen: a .deb is made from a build configured with "
                        "-DSTRLITGEN_DEBIAN_PACKAGE=ON, in Debian's layout; packaging/build makes "
                        "it with the rest")
  endif()
  # A cross-built binary's dependencies, from the target's libraries. The
  # cross toolchain's copies are packaged as <name>-<arch>-cross, built from
  # the same sources as <name>: their versions hold for the real packages.
  if(CPACK_STRLITGEN_TARGET_LIBDIR)
    file(READ "${CPACK_STRLITGEN_BINARY_FILE}" binary)
    set(work "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
    file(MAKE_DIRECTORY "${work}/debian")
    file(WRITE "${work}/debian/control"
         "Source: strlitgen\n\nPackage: strlitgen\nArchitecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}\n")
    execute_process(
      COMMAND dpkg-shlibdeps -O "-l${CPACK_STRLITGEN_TARGET_LIBDIR}" "${binary}"
      WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE depends
      ERROR_VARIABLE errors)
    file(REMOVE_RECURSE "${work}")
    if(NOT status EQUAL 0 OR NOT depends MATCHES "^shlibs:Depends=([^\n]+)")
      message(FATAL_ERROR "strlitgen: dpkg-shlibdeps failed on ${binary}:\n${errors}")
    endif()
    string(REGEX REPLACE "-[a-z0-9]+-cross" "" depends "${CMAKE_MATCH_1}")
    string(REGEX REPLACE ":[a-z0-9]+" "" depends "${depends}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
  endif()
endif()

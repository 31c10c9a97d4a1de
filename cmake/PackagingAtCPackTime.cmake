# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE), after
# the build.

if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_STRLITGEN_DEBIAN_LAYOUT)
    message(FATAL_ERROR "strlitgen: a .deb is made from a build configured with "
                        "-DSTRLITGEN_DEBIAN_PACKAGE=ON, in Debian's layout; packaging/build makes "
                        "it with the rest")
  endif()
  # Each versioned minimum is the package version that brought the highest
  # symbol version the binary references from that library.
  file(READ "${CPACK_STRLITGEN_BINARY_FILE}" binary)
  execute_process(COMMAND "${CPACK_STRLITGEN_DEB_DEPENDS}" "${binary}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE depends ERROR_VARIABLE errors
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR depends STREQUAL "")
    message(FATAL_ERROR "strlitgen: packaging/deb-depends failed on ${binary}:\n${errors}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
endif()

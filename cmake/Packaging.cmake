# CPack settings for strlitgen's packages.
#
#   release build (fully static on Linux)  -> strlitgen-<version>-Linux-<processor>.tar.gz
#   -DSTRLITGEN_DEBIAN_PACKAGE=ON (shared)  -> strlitgen_<version>_<arch>.deb
#   the mingw-w64 cross build              -> strlitgen-<version>-win64.zip
#
# packaging/build makes the Linux ones for amd64 and, cross-compiled, arm64.

set(STRLITGEN_MAINTAINER "strlitgen authors <strlitgen@example.org>"
    CACHE STRING "Maintainer field of the .deb")

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/strlitgen)
if(WIN32)
  set(doc_dir .)
endif()

if(STRLITGEN_DEBIAN_PACKAGE)
  # Debian wants the man page and the changelog compressed without a time
  # stamp, its own copyright format, and a changelog in its own format.
  set(package_dir ${PROJECT_BINARY_DIR}/debian)
  file(READ LICENSE licence)
  string(REGEX REPLACE "^MIT License\n\n" "" licence "${licence}")
  string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
  string(REGEX REPLACE "\n$" "" licence "${licence}")
  string(REPLACE "\n" "\n " licence " ${licence}")
  file(WRITE ${package_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: strlitgen

Files: *
Copyright: 2026 the strlitgen authors
License: Expat
${licence}
")
  string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  # string(TIMESTAMP) honours SOURCE_DATE_EPOCH: packaging/build sets it from
  # the last commit, so two builds of one commit write the same changelog.
  file(WRITE ${package_dir}/changelog
"strlitgen (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}; CHANGELOG.md in the sources lists the changes.

 -- ${STRLITGEN_MAINTAINER}  ${changelog_date}
")
  foreach(file changelog)
    execute_process(COMMAND gzip -9nc ${package_dir}/${file} OUTPUT_FILE ${package_dir}/${file}.gz)
  endforeach()
  execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/strlitgen.1
                  OUTPUT_FILE ${package_dir}/strlitgen.1.gz)
  install(FILES ${package_dir}/copyright ${package_dir}/changelog.gz README.md
          DESTINATION ${doc_dir})
else()
  install(FILES README.md LICENSE CHANGELOG.md DESTINATION ${doc_dir})
endif()
# The reference that README.md links to, where its links lead.
install(DIRECTORY docs/ DESTINATION ${doc_dir}/docs FILES_MATCHING PATTERN "*.md")

set(CPACK_PACKAGE_NAME strlitgen)
set(CPACK_PACKAGE_VENDOR "the strlitgen authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a text file into C string literals, one per line")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Anchored at the sources, so that a checkout under a folder named build*
# still packs.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_pattern}/build[^/]*/" "^${source_pattern}/\\.git/")
# The settings reach cpack as they are written here, backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# One directory at the top of the archives.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
elseif(STRLITGEN_DEBIAN_PACKAGE)
  set(CPACK_GENERATOR DEB)
  # Debian's name for the machine the binary runs on, cross-compiled or not.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STRLITGEN_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends comes from the symbol versions the binary references, for a
  # cross-built binary as for a native one (packaging/deb-depends says how).
  # CPack's settings hold no generator expressions: the binary's path is
  # written to a file for it.
  set(CPACK_STRLITGEN_DEB_DEPENDS "${PROJECT_SOURCE_DIR}/packaging/deb-depends")
  set(CPACK_STRLITGEN_BINARY_FILE "${PROJECT_BINARY_DIR}/strlitgen_binary_path.txt")
  file(GENERATE OUTPUT "${CPACK_STRLITGEN_BINARY_FILE}" CONTENT "$<TARGET_FILE:strlitgen>")
  # The summary is the synopsis line; this is the text under it.
  set(CPACK_PACKAGE_DESCRIPTION "strlitgen reads a text file, such as a GPU kernel, a shader or a script, and
writes one C string literal per line, so that a C or C++ program can include
the file's text as one string at compile time. Double-quoted sections and
continuation lines are understood. A CMake package with strlitgen_generate()
runs it at build time.")
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})
endif()

set(CPACK_STRLITGEN_DEBIAN_LAYOUT ${STRLITGEN_DEBIAN_PACKAGE})
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackagingAtCPackTime.cmake")

include(CPack)

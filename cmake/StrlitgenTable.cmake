# strlitgen_generate(... TABLE <name> [TABLE_BASE <dir>] [LIVE...]): the texts by include name in
# <OUTPUT_DIR>/<name>.h and a source from strlitgen-build's table job (docs/gpu.md, docs/live.md).

include_guard(GLOBAL)

function(_strlitgen_add_table target table base inputs header_dir)
  # An empty base is the current source directory.
  get_filename_component(base "${base}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(header "${header_dir}/${table}.h")
  get_property(made GLOBAL PROPERTY "_strlitgen_table:${header}" SET)
  _strlitgen_stop_if(made MESSAGE "two calls make the table ${header}; give each table a name "
    "of its own")
  set_property(GLOBAL PROPERTY "_strlitgen_table:${header}" ON)
  # The source in C where the project has C, else in C++, which it also is.
  set(source "${header_dir}/${table}.c")
  if(NOT CMAKE_C_COMPILER_LOADED)
    set(source "${header_dir}/${table}.cpp")
  endif()
  _strlitgen_engine(engine)
  # Make runs a command again only when a file it depends on changes.
  _strlitgen_write_if_changed("${header_dir}/${table}.files" "${base};${inputs}")
  add_custom_command(OUTPUT "${header}" "${source}"
    COMMAND "${engine}" table "${header}" "${source}" "${CMAKE_CURRENT_SOURCE_DIR}"
            "${CMAKE_CURRENT_BINARY_DIR}" "${base}" ${inputs}
    DEPENDS "${engine}" "${header_dir}/${table}.files" ${inputs}
    COMMENT "strlitgen: table ${table}" VERBATIM)
  target_sources("${target}" PRIVATE "${header}" "${source}")
  # C's 4,095 bytes under -Wpedantic: the texts' length is no fault of the target's.
  set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS
    "$<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-Wno-overlength-strings>"
    "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Wno-overlength-strings>")
  target_include_directories("${target}" PRIVATE "${header_dir}")
  if(ARGN)
    _strlitgen_stop_if(NOT TARGET strlitgen::live MESSAGE "LIVE needs the library "
      "strlitgen::live, which strlitgen's package and its sources define; this one has none")
    list(JOIN ARGN "," configs)
    set(live "$<CONFIG:${configs}>")
    set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_DEFINITIONS "$<${live}:STRLITGEN_LIVE>")
    # As a property, which takes either form of target_link_libraries the project uses.
    set_property(TARGET "${target}" APPEND PROPERTY LINK_LIBRARIES "$<${live}:strlitgen::live>")
    get_target_property(type "${target}" TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set_property(TARGET "${target}" APPEND PROPERTY INTERFACE_LINK_LIBRARIES
                   "$<LINK_ONLY:$<${live}:strlitgen::live>>")
    endif()
  endif()
endfunction()

# strlitgen_generate(... TABLE <name> [TABLE_BASE <dir>]): the call's texts by
# name, in <OUTPUT_DIR>/<name>.h and a source compiled into the target, made
# from the templates in table/: <name>_count, and the arrays <name>_names,
# <name>_texts and <name>_lengths in the order of FILES, as nvrtcCreateProgram
# (headers, includeNames) and clCompileProgram (header_include_names) take
# them; <name>_find() looks a text up by its name. A file's include name is
# its path relative to TABLE_BASE (relative to the current source directory,
# which it defaults to), as a kernel's #include writes it.
# Included by StrlitgenGenerate.cmake.

include_guard(GLOBAL)

# Stops the configuration unless the keywords can make a table.
function(_strlitgen_table_arguments table base inputs out_names)
  if(NOT table MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "strlitgen_generate: TABLE ${table}: the table's name begins its "
                        "C names, so it takes letters, digits and '_', and no digit first")
  endif()
  get_filename_component(base "${base}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(names "")
  foreach(input IN LISTS inputs)
    cmake_path(IS_PREFIX base "${input}" NORMALIZE inside)
    if(NOT inside)
      message(FATAL_ERROR "strlitgen_generate: ${input} is not below TABLE_BASE ${base}, so "
                          "it has no include name; give it a call of its own")
    endif()
    file(RELATIVE_PATH name "${base}" "${input}")
    list(APPEND names "${name}")
  endforeach()
  set(${out_names} "${names}" PARENT_SCOPE)
endfunction()

# A C string of the bytes as hexadecimal escapes, which no compiler reads as
# anything else.
function(_strlitgen_c_string text out_string)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" hex "${hex}")
  set(${out_string} "\"${hex}\"" PARENT_SCOPE)
endfunction()

# outputs: the call's outputs' names, without .inc, below the target's include
# directory for them; the table's files go into header_dir.
function(_strlitgen_add_table target table include_names outputs header_dir)
  set(texts "")
  set(names "")
  set(pointers "")
  set(lengths "")
  set(index 0)
  foreach(include_name output IN ZIP_LISTS include_names outputs)
    _strlitgen_include("${include_name}" "${output}" include)
    string(APPEND texts "static const char text_${index}[] =\n#include ${include}\n;\n")
    _strlitgen_c_string("${include_name}" name)
    string(APPEND names "  ${name},\n")
    string(APPEND pointers "  text_${index},\n")
    string(APPEND lengths "  sizeof text_${index} - 1,\n")
    math(EXPR index "${index} + 1")
  endforeach()
  get_property(made GLOBAL PROPERTY "_strlitgen_table:${header_dir}/${table}.h" SET)
  if(made)
    message(FATAL_ERROR "strlitgen_generate: two calls make the table ${header_dir}/${table}.h; "
                        "give each table a name of its own")
  endif()
  set_property(GLOBAL PROPERTY "_strlitgen_table:${header_dir}/${table}.h" ON)
  # The C in the templates beside this file, which Bazel's rule fills too.
  set(MADE_FOR "strlitgen_generate(TABLE) for the target ${target}")
  set(TABLE "${table}")
  string(TOUPPER "${table}_STRLITGEN_TABLE_H" GUARD)
  set(COUNT ${index})
  set(TEXTS "${texts}")
  set(NAMES "${names}")
  set(POINTERS "${pointers}")
  set(LENGTHS "${lengths}")
  # The source in C where the project has C, else in C++, which it also is.
  set(extension c)
  if(NOT CMAKE_C_COMPILER_LOADED)
    set(extension cpp)
  endif()
  # configure_file touches a file only when it changes.
  set(templates "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/table")
  configure_file("${templates}/strlitgen_table.h.in" "${header_dir}/${table}.h" @ONLY)
  configure_file("${templates}/strlitgen_table.c.in" "${header_dir}/${table}.${extension}" @ONLY)
  set(source "${header_dir}/${table}.${extension}")
  target_sources("${target}" PRIVATE "${source}")
  # The texts' length is no fault of the target's: C's 4,095 bytes under
  # -Wpedantic, which strlitgen's outputs pass as easily as any literal.
  set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS
    "$<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-Wno-overlength-strings>"
    "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Wno-overlength-strings>")
  target_include_directories("${target}" PRIVATE "${header_dir}")
endfunction()

#ifndef STRLITGEN_GENERATED_SOURCES_HPP
#define STRLITGEN_GENERATED_SOURCES_HPP

#include <string>
#include <vector>

#include "source_names.hpp"

// The C sources that a build writes around strlitgen's outputs. Each is C89
// that is also C++, so that a project compiles it in its own language. Pure:
// no I/O.

// A text of a table: the #include operand of its output, its name in the
// table (a path, as a kernel's #include writes it), the file's absolute path
// in UTF-8, and the line map of its text: the file lines that end joined to
// the next, and the number of the text's lines.
struct table_entry {
  std::string include;
  std::string name;
  std::string path;
  std::vector<unsigned long> joined;
  unsigned long lines;
};

// <table>.h: <table>_count, and the arrays <table>_names, <table>_texts and
// <table>_lengths in the order of the entries, as nvrtcCreateProgram
// (headers, includeNames) and clCompileProgram (header_include_names) take
// them, and <table>_find(), which looks a text up by its name; and the
// lookups of live texts, <table>_text() and the rest, which read each file
// again when the source is compiled with STRLITGEN_LIVE, and give the
// embedded texts otherwise.
std::string table_header(const std::string& table, std::size_t count);
// The source that holds the texts, compiled where the outputs are on the
// include path. Only its STRLITGEN_LIVE part names the files' paths.
std::string table_source(const std::string& table, const std::vector<table_entry>& entries);

// True when `table` can begin C names: letters, digits and '_', no digit
// first.
bool is_table_name(const std::string& table);

// A file that a check program compares: its output's #include operand, and
// the file as the program names it, below the folder numbered `base` on its
// command line.
struct check_entry {
  std::string include;
  based_name file;
};

enum class text_form { string, array };

// The main source of a check program, which holds each output as the target
// would (one string, or the array form, which it joins) and hands them to
// strlitgen_check_main().
std::string check_source(text_form form, const std::vector<check_entry>& entries);

#endif  // STRLITGEN_GENERATED_SOURCES_HPP

// strlitgen-build: the text-level jobs of strlitgen's build integrations, in
// one program that each route runs, so that every route makes the same bytes.
// The first argument names the job:
//
//   strlitgen-build pieces INPUT OUTPUT  strlitgen's output INPUT as the array
//                                        form, in OUTPUT
//   strlitgen-build limits LIST STAMP    the texts that LIST names, measured
//                                        against MSVC's limits; STAMP touched
//                                        when no "error" text is over one
//   strlitgen-build table HEADER SOURCE SOURCE_DIR BUILD_DIR BASE FILE...
//                                        a table of the FILEs' texts by their
//                                        paths below BASE
//   strlitgen-build check string|array SOURCE BASE... -- FILE...
//                                        the main source of a check program
//   strlitgen-build copy FROM TO...      each FROM copied to its TO when
//                                        their bytes differ
//
// docs/strlitgen-build.md is the reference.

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "array_pieces.hpp"
#include "file_checks.hpp"
#include "generated_sources.hpp"
#include "limits_list.hpp"
#include "live_text.hpp"
#include "messages.hpp"
#include "msvc_limits.hpp"
#include "source_names.hpp"

namespace fs = std::filesystem;

namespace {

// Paths in the system's own form, so that Windows can name any file: UTF-16
// there, bytes elsewhere.
using path_char = fs::path::value_type;

constexpr std::string_view program = "strlitgen-build: ";

// Every failed run ends here: its message, naming `named`; then `leftover`
// removed, the file that would otherwise look made (a partial output, or a
// stamp that would let the next build skip the texts); then the status.
int error(std::string_view text, const fs::path& named, const fs::path& leftover) {
  print_message(std::string(program) + std::string(text), named);
  if (!leftover.empty()) remove_if_regular_file(leftover);
  return 1;
}

const std::string_view cannot_read = "Can not read from: ";
const std::string_view cannot_write = "Can not write to: ";

// Binary both ways: Windows text mode would end a file at a Ctrl-Z byte and
// change its line ends.
bool read_file(const fs::path& path, std::string& content) {
  std::ifstream in(path, std::ios::in | std::ios::binary);
  if (!in) return false;
  content.clear();
  std::array<char, 1 << 16> buffer{};
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    content.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  // The end of the input sets failbit too; only badbit means a failed read.
  return !in.bad();
}

bool write_file(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.flush();
  if (!out) return false;
  // A file system may report a lost write only at the close.
  out.close();
  return !out.fail();
}

// Creates the file if need be, and gives it the time of now.
bool touch(const fs::path& path) {
  std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::app);
  if (!out) return false;
  out.close();
  if (out.fail()) return false;
  std::error_code ec;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
  return !ec;
}

// As CMake's IS_NEWER_THAN: equal times, or a file that cannot be looked at,
// count as newer, so that any doubt measures the text again.
bool is_newer_than(const fs::path& first, const fs::path& second) {
  std::error_code first_ec;
  std::error_code second_ec;
  const fs::file_time_type first_time = fs::last_write_time(first, first_ec);
  const fs::file_time_type second_time = fs::last_write_time(second, second_ec);
  return first_ec || second_ec || first_time >= second_time;
}

// Written beside the output, which it becomes when whole: a build stopped on
// the way leaves no output that looks made.
int replace_file(const fs::path& output, std::string_view content) {
  fs::path part = output;
  part += ".part";
  if (!write_file(part, content)) return error(cannot_write, output, part);
  std::error_code ec;
  fs::rename(part, output, ec);
  if (ec) return error(cannot_write, output, part);
  return 0;
}

// A file that already holds the bytes keeps its time stamp, so that what is
// compiled from it is not compiled again.
int write_if_changed(const fs::path& output, std::string_view content) {
  std::string old;
  if (read_file(output, old) && old == content) return 0;
  return replace_file(output, content);
}

using arguments = std::vector<fs::path>;

int pieces_job(const arguments& a) {
  const fs::path& input = a[0];
  std::string text;
  if (!read_file(input, text)) return error(cannot_read, input, {});
  return replace_file(a[1], array_pieces(text));
}

int limits_job(const arguments& a) {
  const fs::path& list_path = a[0];
  const fs::path& stamp = a[1];
  std::string list_text;
  if (!read_file(list_path, list_text)) return error(cannot_read, list_path, stamp);
  const limits_list list = parse_limits_list(list_text);
  if (list.bad_line != 0) {
    return error("Line " + std::to_string(list.bad_line) +
                     R"( is not "error PATH" or "warning PATH" in: )",
                 list_path, stamp);
  }
  // A new list may name texts that the stamp has not seen.
  const bool all = is_newer_than(list_path, stamp);
  std::vector<measured_text> measured;
  for (const listed_text& listed : list.texts) {
    // The build writes the list in UTF-8.
    const fs::path path = fs::u8path(listed.path);
    if (!all && !is_newer_than(path, stamp)) continue;
    std::string text;
    if (!read_file(path, text)) return error(cannot_read, path, stamp);
    measured.push_back({listed.kind, listed.path, measure_text(text)});
  }
  const std::vector<std::string> messages = limits_messages(measured);
  const bool stop = errors_over(measured) != 0;
  // They speak of the user's texts for strlitgen_generate, as "strlitgen";
  // when the build stops, the last one says so.
  for (const std::string& message : messages) print_message("strlitgen: " + message);
  if (stop) {
    remove_if_regular_file(stamp);
    return 1;
  }
  if (!touch(stamp)) return error(cannot_write, stamp, stamp);
  return 0;
}

// The paths as absolute ones, which the names are worked out from; false when
// the current folder cannot be read.
bool make_absolute(arguments& paths) {
  for (fs::path& path : paths) {
    std::error_code ec;
    path = fs::absolute(path, ec);
    if (ec) return false;
  }
  return true;
}

// The #include operand of the file's output in `include`, as a build below
// source_dir and build_dir names it; else the message, and false.
bool include_of(const fs::path& file, const fs::path& source_dir, const fs::path& build_dir,
                std::string& include) {
  const std::optional<std::string> operand = include_operand(output_name(file, source_dir, build_dir));
  if (!operand) {
    error(R"(No #include can name an output whose name holds both '"' and '>', so rename: )", file, {});
    return false;
  }
  include = *operand;
  return true;
}

int table_job(const arguments& a) {
  const fs::path& header = a[0];
  const fs::path& source = a[1];
  arguments dirs(a.begin() + 2, a.begin() + 5);
  arguments files(a.begin() + 5, a.end());
  const std::string table = header.stem().u8string();
  if (header.extension() != ".h" || !is_table_name(table)) {
    return error("The header is NAME.h, and NAME begins the table's C names: letters, digits and '_', "
                 "no digit first: ",
                 header, {});
  }
  if (!make_absolute(dirs) || !make_absolute(files)) return error(cannot_read, ".", {});
  std::vector<table_entry> entries;
  for (const fs::path& file : files) {
    std::string include;
    if (!include_of(file, dirs[0], dirs[1], include)) return 1;
    const std::optional<std::string> name = path_below(file, dirs[2]);
    if (!name) return error("Not below the table's base folder, so it has no name in the table: ", file, {});
    // Read for the text's line map, which the table holds beside the text.
    std::string content;
    if (!read_file(file, content)) return error(cannot_read, file, {});
    file_text text = read_file_text(content);
    // A live program opens the file where the build's link leads (Bazel's
    // sandbox links each input to the workspace), as the sandbox is gone
    // when it runs.
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    if (ec) return error(cannot_read, file, {});
    entries.push_back({include, *name, real.u8string(), std::move(text.joined), text.lines});
  }
  if (const int status = write_if_changed(header, table_header(table, entries.size()))) return status;
  return write_if_changed(source, table_source(table, entries));
}

bool is_name(const path_char* argument, std::string_view name) {
  std::size_t i = 0;
  for (; argument[i] != 0; ++i) {
    if (i == name.size() || argument[i] != static_cast<path_char>(name[i])) return false;
  }
  return i == name.size();
}

int check_job(const arguments& a) {
  const bool array = is_name(a[0].c_str(), "array");
  if (!array && !is_name(a[0].c_str(), "string")) return -1;
  const auto end_of_bases = std::find(a.begin() + 2, a.end(), fs::path("--"));
  arguments bases(a.begin() + 2, end_of_bases);
  if (bases.size() < 2 || end_of_bases == a.end() || end_of_bases + 1 == a.end()) return -1;
  arguments files(end_of_bases + 1, a.end());
  if (!make_absolute(bases) || !make_absolute(files)) return error(cannot_read, ".", {});
  std::vector<check_entry> entries;
  for (const fs::path& file : files) {
    std::string include;
    if (!include_of(file, bases[0], bases[1], include)) return 1;
    entries.push_back({include, name_from_bases(file, bases)});
  }
  return write_if_changed(a[1], check_source(array ? text_form::array : text_form::string, entries));
}

// True when both files hold the same bytes. A build runs this at every
// build, so it reads no further than the first difference.
bool same_bytes(const fs::path& first, const fs::path& second) {
  std::error_code first_ec;
  std::error_code second_ec;
  if (fs::file_size(first, first_ec) != fs::file_size(second, second_ec) || first_ec || second_ec) {
    return false;
  }
  std::ifstream a(first, std::ios::in | std::ios::binary);
  std::ifstream b(second, std::ios::in | std::ios::binary);
  if (!a || !b) return false;
  static std::array<char, 1 << 16> a_block;
  static std::array<char, 1 << 16> b_block;
  for (;;) {
    const std::streamsize a_read = a.rdbuf()->sgetn(a_block.data(), a_block.size());
    const std::streamsize b_read = b.rdbuf()->sgetn(b_block.data(), b_block.size());
    if (a_read != b_read) return false;
    if (a_read <= 0) return true;
    if (std::memcmp(a_block.data(), b_block.data(), static_cast<std::size_t>(a_read)) != 0) return false;
  }
}

// Pairs, so that a build compares all of its programs in one process.
int copy_job(const arguments& a) {
  if (a.size() % 2 != 0) return -1;
  for (std::size_t i = 0; i < a.size(); i += 2) {
    const fs::path& from = a[i];
    const fs::path& to = a[i + 1];
    if (same_bytes(from, to)) continue;
    fs::path part = to;
    part += ".part";
    std::error_code ec;
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      remove_if_regular_file(part);
      // copy_file does not say which side failed.
      const bool readable = std::ifstream(from, std::ios::in | std::ios::binary).is_open();
      return readable ? error(cannot_write, to, {}) : error(cannot_read, from, {});
    }
    fs::rename(part, to, ec);
    if (ec) return error(cannot_write, to, part);
  }
  return 0;
}

struct job {
  std::string_view name;
  std::string_view synopsis;
  std::size_t least;  // arguments after the job's name
  bool more;          // and any number after those
  int (*run)(const arguments&);
};

const std::array<job, 5> jobs = {{
    {"pieces", "strlitgen-output array-output", 2, false, pieces_job},
    {"limits", "list-file stamp-file", 2, false, limits_job},
    {"table", "header source source-dir build-dir base file...", 6, true, table_job},
    {"check", "string|array source base... -- file...", 5, true, check_job},
    {"copy", "from to [from to]...", 2, true, copy_job},
}};

int usage() {
  std::string_view lead = "Usage: ";
  for (const job& j : jobs) {
    print_message(std::string(program) + std::string(lead) + "strlitgen-build " + std::string(j.name) + " " +
                  std::string(j.synopsis));
    lead = "       ";
  }
  return 1;
}

int run(int argc, path_char** argv) {
  if (argc < 2) return usage();
  for (const job& j : jobs) {
    if (!is_name(argv[1], j.name)) continue;
    const auto count = static_cast<std::size_t>(argc - 2);
    if (count < j.least || (count > j.least && !j.more)) return usage();
    // A call that the job's own reading finds wrong gets the usage too.
    const int status = j.run(arguments(argv + 2, argv + argc));
    return status < 0 ? usage() : status;
  }
  return usage();
}

}  // namespace

// Windows hands a program its arguments in UTF-16; the narrow main would get
// them in the ANSI code page, which cannot name every file.
#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) { return run(argc, argv); }
#else
int main(int argc, char* argv[]) { return run(argc, argv); }
#endif

/*
 * Assembles C text in memory: the header and the source of a table of embedded texts, and the main
 * source of a program that checks such texts against their files. The texts themselves do not pass
 * through here; the generated sources pull them in with #include lines, and the loops add names,
 * paths, sizes and line maps around them. An entry's position ties its pieces together, so the
 * parallel arrays must keep one order. The table's source includes the table's header, so a name
 * or signature changed in table_header has to change in table_source too.
 */
#include "generated_sources.hpp"

#include <algorithm>
#include <cctype>

namespace {

// Numbering keeps the C names unique and valid even when entries repeat a name or hold characters
// that no identifier may. Entry 0 becomes text_0, and its line map text_0_joined.
std::string text_name(std::size_t index) { return "text_" + std::to_string(index); }

// Appends each part to `out`, with no temporary strings between them.
template <typename... Parts>
void append(std::string& out, const Parts&... parts) {
  (out.append(parts), ...);
}

}  // namespace

bool is_table_name(const std::string& table) {
  // all_of is true for an empty range, so the empty name needs its own test. The cast keeps a byte
  // above 127 from reaching isdigit as a negative number, which is undefined.
  if (table.empty() || std::isdigit(static_cast<unsigned char>(table[0])) != 0) return false;
  return std::all_of(table.begin(), table.end(), [](char c) {
    // Spelled as ranges because isalpha follows the locale and could let through letters beyond
    // ASCII. kernels_2 passes; 2kernels and my-table do not.
    const bool ascii_letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return ascii_letter || (c >= '0' && c <= '9') || c == '_';
  });
}

// The table name is pasted into identifiers as it stands, so it must already satisfy
// is_table_name. The count has to equal the number of entries given to table_source, whose
// generated _index runs up to the _count constant: a larger one would read past the arrays, a
// smaller one would hide the last texts.
std::string table_header(const std::string& table, std::size_t count) {
  // A table named kernels gets the guard KERNELS_STRLITGEN_TABLE_H, so the headers of two tables,
  // say kernels and shaders, do not shut each other out.
  std::string guard;
  for (const char c : table) guard += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  guard += "_STRLITGEN_TABLE_H";
  const std::string& t = table;
  // Adjacent literals fuse before + is applied, so each + has a std::string on one side; two
  // literals with a + between them would not compile. The count is an enum constant, which C
  // accepts as an array size where a const object would not do. The extern "C" block gives callers
  // in C and C++ the same symbols.
  return "/* Made by strlitgen-build table: texts by the names that a kernel's\n"
         " * #include gives them, in the order they were listed. */\n"
         "#ifndef " + guard + "\n"
         "#define " + guard + "\n"
         "\n"
         "#include <stddef.h>\n"
         "\n"
         "#ifdef __cplusplus\n"
         "extern \"C\" {\n"
         "#endif\n"
         "\n"
         "enum { " + t + "_count = " + std::to_string(count) + " };\n"
         "/* The arrays are not const themselves, since clCompileProgram and\n"
         " * clCreateProgramWithSource take a const char** for them. */\n"
         "extern const char* " + t + "_names[];   /* the include names */\n"
         "extern const char* " + t + "_texts[];   /* the texts, each ending in a zero */\n"
         "extern const size_t " + t + "_lengths[]; /* their lengths without it */\n"
         "\n"
         "/* The text whose include name is `name`, with its length in *length unless\n"
         " * that is null; a null pointer if there is none. */\n"
         "const char* " + t + "_find(const char* name, size_t* length);\n"
         "\n"
         "/* Live texts: where the table's source is compiled with STRLITGEN_LIVE\n"
         " * (and strlitgen's live library linked), each text is read again from its\n"
         " * file when the file changes; elsewhere these give the embedded texts and\n"
         " * open no file. */\n"
         "\n"
         "/* The text of `name` now: in a live build, the file's text once it has\n"
         " * been read (a file is looked at, with one stat, at most once per\n"
         " * " + t + "_check_every() interval); otherwise, and until a good file text\n"
         " * exists, the embedded one. *length and *generation are set unless null.\n"
         " * The generation is 1 for the embedded text and grows by one for each new\n"
         " * text. The pointer stays valid until the program ends. Null for an\n"
         " * unknown name. */\n"
         "const char* " + t + "_text(const char* name, size_t* length, unsigned long* generation);\n"
         "/* The generation that " + t + "_text would give now (one stat at most, in a\n"
         " * live build); 0 for an unknown name. */\n"
         "unsigned long " + t + "_generation(const char* name);\n"
         "/* The file's line (from 1) where line `line` of the text of that\n"
         " * generation begins, as a runtime compiler numbers the text's lines; 0\n"
         " * when there is no such line, name or generation. */\n"
         "unsigned long " + t + "_file_line(const char* name, unsigned long generation, unsigned long line);\n"
         "/* The file's path as the build named it in a live build; the table name\n"
         " * otherwise (a release holds no path). Null for an unknown name. */\n"
         "const char* " + t + "_file(const char* name);\n"
         "/* The last problem with name's file in a live build (unreadable, missing,\n"
         " * emptied, changing while read, or a text that a rebuild would embed\n"
         " * differently, with file:line), or null when there is none; always null\n"
         " * in an embedded build. Valid until the program ends. */\n"
         "const char* " + t + "_error(const char* name);\n"
         "/* Look at the files at most once every `milliseconds` (0, the default: at\n"
         " * every " + t + "_text and " + t + "_generation). */\n"
         "void " + t + "_check_every(unsigned long milliseconds);\n"
         "/* 1 where the table's source was compiled with STRLITGEN_LIVE, else 0. */\n"
         "int " + t + "_is_live(void);\n"
         "\n"
         "#ifdef __cplusplus\n"
         "}\n"
         "#endif\n"
         "\n"
         "#endif\n";
}

// Makes one pass over the entries to fill six fragments, then pastes them into a fixed frame.
// Index i stands for the same text in each of them, which lets one _index result serve the texts,
// lengths, line maps and paths. At least one entry is needed, since C89 has no empty initializer.
std::string table_source(const std::string& table, const std::vector<table_entry>& entries) {
  const std::string& t = table;
  std::string texts;
  std::string names;
  std::string pointers;
  std::string lengths;
  std::string maps;
  std::string paths;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string text = text_name(i);
    // A directive needs a line to itself, hence the line feeds around #include and the semicolon
    // below it. The operand is pasted unescaped, so it must bring its own quotes or angle
    // brackets. The text must stay an array, not a pointer, for the sizeof further down.
    append(texts, "static const char ", text, "[] =\n#include ", entries[i].include, "\n;\n",
           "static const unsigned long ", text, "_joined[] = {");
    for (const unsigned long line : entries[i].joined) append(texts, std::to_string(line), ", ");
    append(texts, "0, ", std::to_string(entries[i].lines), "};\n");
    append(names, "  ", hex_string_literal(entries[i].name), ",\n");
    append(pointers, "  ", text, ",\n");
    // sizeof also counts the closing zero, so a text of two letters and a line feed has sizeof 4
    // and length 3. Unlike strlen, it does not stop at a zero byte inside the text.
    append(lengths, "  sizeof ", text, " - 1,\n");
    append(maps, "  ", text, "_joined,\n");
    append(paths, "  ", hex_string_literal(entries[i].path), ",\n");
  }
  // Each lookup finds the index first; the live build hands it to the
  // library, the embedded one answers from the arrays.
  const std::string index = "  const size_t i = " + t + "_index(name);\n";
  // _index returns the count when no name matches, so comparing with it tells an unknown name. The
  // cast makes both sides of that comparison size_t, as the enum constant is an int in C.
  const std::string unknown = "(size_t)" + t + "_count";
  return "/* Made by strlitgen-build table. The names, and the paths of a live\n"
         " * build, are written as hexadecimal escapes, which no compiler reads as\n"
         " * anything else. A text's line map lists the file's lines that end joined\n"
         " * to the next, then 0, then the number of the text's lines. */\n"
         "#include \"" + t + ".h\"\n"
         "\n"
         "#include <string.h>\n"
         "#ifdef STRLITGEN_LIVE\n"
         "#include \"strlitgen_live.h\"\n"
         "#endif\n"
         "\n" + texts + "\n"
         "const char* " + t + "_names[] = {\n" + names + "};\n"
         "const char* " + t + "_texts[] = {\n" + pointers + "};\n"
         "const size_t " + t + "_lengths[] = {\n" + lengths + "};\n"
         "static const unsigned long* const " + t + "_joined[] = {\n" + maps + "};\n"
         "\n"
         "#ifdef STRLITGEN_LIVE\n"
         "static const char* const " + t + "_paths[] = {\n" + paths + "};\n"
         "static struct strlitgen_live_table " + t + "_live = {\n"
         "  " + std::to_string(entries.size()) + ", " + t + "_paths, " + t + "_texts, " + t + "_lengths, " + t +
         "_joined, NULL\n"
         "};\n"
         "#endif\n"
         "\n"
         "const char* " + t + "_find(const char* name, size_t* length) {\n"
         "  size_t i;\n"
         "  for (i = 0; i < sizeof " + t + "_lengths / sizeof " + t + "_lengths[0]; ++i) {\n"
         "    if (strcmp(" + t + "_names[i], name) == 0) {\n"
         "      if (length != NULL) *length = " + t + "_lengths[i];\n"
         "      return " + t + "_texts[i];\n"
         "    }\n"
         "  }\n"
         "  return NULL;\n"
         "}\n"
         "\n"
         "/* The index of the text named `name`, or the count when there is none. */\n"
         "static size_t " + t + "_index(const char* name) {\n"
         "  size_t i = 0;\n"
         "  while (i < " + unknown + " && strcmp(" + t + "_names[i], name) != 0) ++i;\n"
         "  return i;\n"
         "}\n"
         "\n"
         "const char* " + t + "_text(const char* name, size_t* length, unsigned long* generation) {\n" + index +
         "  if (i == " + unknown + ") return NULL;\n"
         "#ifdef STRLITGEN_LIVE\n"
         "  return strlitgen_live_text(&" + t + "_live, i, length, generation);\n"
         "#else\n"
         "  if (length != NULL) *length = " + t + "_lengths[i];\n"
         "  if (generation != NULL) *generation = 1;\n"
         "  return " + t + "_texts[i];\n"
         "#endif\n"
         "}\n"
         "\n"
         "unsigned long " + t + "_generation(const char* name) {\n" + index +
         "  if (i == " + unknown + ") return 0;\n"
         "#ifdef STRLITGEN_LIVE\n"
         "  return strlitgen_live_generation(&" + t + "_live, i);\n"
         "#else\n"
         "  return 1;\n"
         "#endif\n"
         "}\n"
         "\n"
         "unsigned long " + t + "_file_line(const char* name, unsigned long generation, unsigned long line) {\n" +
         index +
         "  const unsigned long* joined = NULL;\n"
         "  unsigned long file_line = line;\n"
         "  size_t j = 0;\n"
         "  if (i == " + unknown + " || line == 0) return 0;\n"
         "#ifdef STRLITGEN_LIVE\n"
         "  joined = strlitgen_live_joined(&" + t + "_live, i, generation);\n"
         "#else\n"
         "  if (generation == 1) joined = " + t + "_joined[i];\n"
         "#endif\n"
         "  if (joined == NULL) return 0;\n"
         "  while (joined[j] != 0) ++j;\n"
         "  if (line > joined[j + 1]) return 0;\n"
         "  /* Each joined line before the text line's start moves it down by one. */\n"
         "  for (j = 0; joined[j] != 0 && joined[j] < file_line; ++j) ++file_line;\n"
         "  return file_line;\n"
         "}\n"
         "\n"
         "const char* " + t + "_file(const char* name) {\n" + index +
         "  if (i == " + unknown + ") return NULL;\n"
         "#ifdef STRLITGEN_LIVE\n"
         "  return " + t + "_paths[i];\n"
         "#else\n"
         "  return " + t + "_names[i];\n"
         "#endif\n"
         "}\n"
         "\n"
         "const char* " + t + "_error(const char* name) {\n"
         "#ifdef STRLITGEN_LIVE\n" + index +
         "  return i == " + unknown + " ? NULL : strlitgen_live_error(&" + t + "_live, i);\n"
         "#else\n"
         "  (void)name;\n"
         "  return NULL;\n"
         "#endif\n"
         "}\n"
         "\n"
         "void " + t + "_check_every(unsigned long milliseconds) {\n"
         "#ifdef STRLITGEN_LIVE\n"
         "  strlitgen_live_check_every(milliseconds);\n"
         "#else\n"
         "  (void)milliseconds;\n"
         "#endif\n"
         "}\n"
         "\n"
         "int " + t + "_is_live(void) {\n"
         "#ifdef STRLITGEN_LIVE\n"
         "  return 1;\n"
         "#else\n"
         "  return 0;\n"
         "#endif\n"
         "}\n";
}

// The two forms differ in when the whole text exists. The string form has it at compile time; the
// array form must join the pieces at run time, so joins stays empty for the string form. At least
// one entry is needed here too, as the generated arrays may not have size zero.
std::string check_source(text_form form, const std::vector<check_entry>& entries) {
  std::string texts;
  std::string files;
  std::string joins;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string text = text_name(i);
    const std::string index = std::to_string(i);
    const std::string path = hex_string_literal(entries[i].file.path);
    const std::string base = std::to_string(entries[i].file.base);
    // Each included literal becomes an element of its own, so the output must separate its
    // literals with commas; without them the compiler would fuse neighbours into one element.
    if (form == text_form::array) {
      append(texts, "static const char* const ", text, "[] = {\n#include ", entries[i].include, "\n};\n");
      // The joined text does not exist until the program runs, so its pointer and size start as
      // NULL and 0, and the matching join statement sets them.
      append(files, "  {", path, ", NULL, 0, ", base, "},\n");
      // Entry 1 sets files[1].text and joined[1] to the same pointer. The second argument is the
      // number of pieces in text_1, and the size goes to files[1].size. joined keeps the pointer
      // for the later free().
      append(joins, "  files[", index, "].text = joined[", index, "] = strlitgen_join(", text, ", sizeof ", text,
             " / sizeof ", text, "[0], &files[", index, "].size);\n");
    } else {
      append(texts, "static const char ", text, "[] =\n#include ", entries[i].include, "\n;\n");
      append(files, "  {", path, ", ", text, ", sizeof ", text, " - 1, ", base, "},\n");
    }
  }
  // With nothing to join, the table is constant and the program has no memory to free.
  if (form == text_form::string) {
    return "/* Made by strlitgen-build check. */\n"
           "#include \"strlitgen_check.h\"\n"
           "\n" + texts + "\n"
           "static const struct strlitgen_embedded files[] = {\n" + files + "};\n"
           "\n"
           "int main(int argc, char** argv) {\n"
           "  return strlitgen_check_main(argc, argv, files, sizeof files / sizeof files[0]);\n"
           "}\n";
  }
  // Written out as a number because C89 wants a constant size for joined[].
  const std::string count = std::to_string(entries.size());
  // The joins are statements and so follow the declarations, as C89 asks. They run before the
  // first test, so each joined[] slot is set by the time the last loop frees it; free() ignores a
  // null one. status starts as 1 and is replaced when i reaches the count, that is, when no join
  // gave NULL, so a failed join makes the program fail without comparing anything. The freeing
  // waits until after the check because files still points to the joined texts.
  return "/* Made by strlitgen-build check. */\n"
         "#include \"strlitgen_check.h\"\n"
         "\n"
         "#include <stdlib.h>\n"
         "\n" + texts + "\n"
         "int main(int argc, char** argv) {\n"
         "  struct strlitgen_embedded files[] = {\n" + files + "  };\n"
         "  char* joined[" + count + "];\n"
         "  size_t i;\n"
         "  int status = 1;\n" + joins +
         "  for (i = 0; i < " + count + "; ++i) {\n"
         "    if (joined[i] == NULL) break;\n"
         "  }\n"
         "  if (i == " + count + ") status = strlitgen_check_main(argc, argv, files, " + count + ");\n"
         "  for (i = 0; i < " + count + "; ++i) free(joined[i]);\n"
         "  return status;\n"
         "}\n";
}

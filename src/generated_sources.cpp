#include "generated_sources.hpp"

#include <algorithm>
#include <cctype>

namespace {

std::string text_name(std::size_t index) { return "text_" + std::to_string(index); }

// Appends each part to `out`, with no temporary strings between them.
template <typename... Parts>
void append(std::string& out, const Parts&... parts) {
  (out.append(parts), ...);
}

}  // namespace

bool is_table_name(const std::string& table) {
  if (table.empty() || std::isdigit(static_cast<unsigned char>(table[0])) != 0) return false;
  return std::all_of(table.begin(), table.end(), [](char c) {
    const bool ascii_letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return ascii_letter || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string table_header(const std::string& table, std::size_t count) {
  std::string guard;
  for (const char c : table) guard += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  guard += "_STRLITGEN_TABLE_H";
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
         "enum { " + table + "_count = " + std::to_string(count) + " };\n"
         "/* The arrays are not const themselves, since clCompileProgram and\n"
         " * clCreateProgramWithSource take a const char** for them. */\n"
         "extern const char* " + table + "_names[];   /* the include names */\n"
         "extern const char* " + table + "_texts[];   /* the texts, each ending in a zero */\n"
         "extern const size_t " + table + "_lengths[]; /* their lengths without it */\n"
         "\n"
         "/* The text whose include name is `name`, with its length in *length unless\n"
         " * that is null; a null pointer if there is none. */\n"
         "const char* " + table + "_find(const char* name, size_t* length);\n"
         "\n"
         "#ifdef __cplusplus\n"
         "}\n"
         "#endif\n"
         "\n"
         "#endif\n";
}

std::string table_source(const std::string& table, const std::vector<table_entry>& entries) {
  std::string texts;
  std::string names;
  std::string pointers;
  std::string lengths;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string text = text_name(i);
    append(texts, "static const char ", text, "[] =\n#include ", entries[i].include, "\n;\n");
    append(names, "  ", hex_string_literal(entries[i].name), ",\n");
    append(pointers, "  ", text, ",\n");
    append(lengths, "  sizeof ", text, " - 1,\n");
  }
  return "/* Made by strlitgen-build table. The names are written as hexadecimal\n"
         " * escapes, which no compiler reads as anything else. */\n"
         "#include \"" + table + ".h\"\n"
         "\n"
         "#include <string.h>\n"
         "\n" + texts + "\n"
         "const char* " + table + "_names[] = {\n" + names + "};\n"
         "const char* " + table + "_texts[] = {\n" + pointers + "};\n"
         "const size_t " + table + "_lengths[] = {\n" + lengths + "};\n"
         "\n"
         "const char* " + table + "_find(const char* name, size_t* length) {\n"
         "  size_t i;\n"
         "  for (i = 0; i < sizeof " + table + "_lengths / sizeof " + table + "_lengths[0]; ++i) {\n"
         "    if (strcmp(" + table + "_names[i], name) == 0) {\n"
         "      if (length != NULL) *length = " + table + "_lengths[i];\n"
         "      return " + table + "_texts[i];\n"
         "    }\n"
         "  }\n"
         "  return NULL;\n"
         "}\n";
}

std::string check_source(text_form form, const std::vector<check_entry>& entries) {
  std::string texts;
  std::string files;
  std::string joins;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string text = text_name(i);
    const std::string index = std::to_string(i);
    const std::string path = hex_string_literal(entries[i].file.path);
    const std::string base = std::to_string(entries[i].file.base);
    if (form == text_form::array) {
      append(texts, "static const char* const ", text, "[] = {\n#include ", entries[i].include, "\n};\n");
      append(files, "  {", path, ", NULL, 0, ", base, "},\n");
      append(joins, "  files[", index, "].text = joined[", index, "] = strlitgen_join(", text, ", sizeof ", text,
             " / sizeof ", text, "[0], &files[", index, "].size);\n");
    } else {
      append(texts, "static const char ", text, "[] =\n#include ", entries[i].include, "\n;\n");
      append(files, "  {", path, ", ", text, ", sizeof ", text, " - 1, ", base, "},\n");
    }
  }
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
  const std::string count = std::to_string(entries.size());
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

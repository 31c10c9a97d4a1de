#!/usr/bin/env python3
"""strlitgen_generate()'s keywords, as its cmake_parse_arguments call takes
them, against the man page's list and docs/cmake.md.

keywords_test.py SOURCE_DIR
"""

import pathlib
import re
import sys

FUNCTION_FILE = "cmake/StrlitgenGenerate.cmake"
MAN_PAGE = "docs/strlitgen.1.in"
CMAKE_DOC = "docs/cmake.md"


def cmake_arguments(text):
    """The arguments of a CMake command, comments dropped, quotes kept off."""
    text = re.sub(r'#[^\n]*|("(?:\\.|[^"\\])*")', lambda m: m.group(1) or "", text)
    return [quoted[1:-1] if quoted else word
            for quoted, word in re.findall(r'("(?:\\.|[^"\\])*")|([^\s"]+)', text)]


def function_keywords(root):
    """The keywords of strlitgen_generate's cmake_parse_arguments call, its
    lists read from the set() commands before it in the function."""
    text = (root / FUNCTION_FILE).read_text(encoding="utf-8")
    body = re.search(r"^function\(strlitgen_generate\)(.*?)^endfunction\(\)", text,
                     re.MULTILINE | re.DOTALL)
    if not body:
        raise SystemExit(f"{FUNCTION_FILE}: no function(strlitgen_generate)")
    body = body.group(1)
    call = re.search(r"\bcmake_parse_arguments\(([^)]*)\)", body)
    if not call:
        raise SystemExit(f"{FUNCTION_FILE}: strlitgen_generate calls no cmake_parse_arguments")
    variables = {}
    for name, values in re.findall(r"\bset\((\w+)([^)]*)\)", body[:call.start()]):
        variables[name] = ";".join(cmake_arguments(values))

    def expand(argument):
        def value(match):
            if match.group(1) not in variables:
                raise SystemExit(f"{FUNCTION_FILE}: cmake_parse_arguments reads "
                                 f"${{{match.group(1)}}}, which no set() before it gives")
            return variables[match.group(1)]
        return re.sub(r"\$\{(\w+)\}", value, argument)

    arguments = cmake_arguments(call.group(1))
    # The lists follow PARSE_ARGV, its count and the prefix in one form of the
    # call, and the prefix alone in the other.
    lists = arguments[3:6] if arguments[0] == "PARSE_ARGV" else arguments[1:4]
    return {keyword for argument in lists for keyword in expand(argument).split(";") if keyword}


def man_page_keywords(root):
    """The tags of the tagged paragraphs that look like keywords, in the
    sections of the man page that show strlitgen_generate."""
    text = (root / MAN_PAGE).read_text(encoding="utf-8")
    keywords = set()
    for section in re.split(r"^\.SH ", text, flags=re.MULTILINE):
        if "strlitgen_generate" not in section:
            continue
        for tag in re.findall(r"^\.TP[^\n]*\n([^\n]*)", section, re.MULTILINE):
            words = re.sub(r'\\f[BIRP]|"', " ", re.sub(r"^\.\w+", "", tag)).split()
            if words and re.fullmatch(r"[A-Z][A-Z0-9_]*", words[0]):
                keywords.add(words[0])
    return keywords


def main():
    root = pathlib.Path(sys.argv[1])
    taken = function_keywords(root)
    listed = man_page_keywords(root)
    failures = []
    if not taken:
        failures.append(f"{FUNCTION_FILE}: no keywords found in strlitgen_generate's "
                        "cmake_parse_arguments call")
    if not listed:
        failures.append(f"{MAN_PAGE}: no keywords found among the tagged paragraphs "
                        "of the section that shows strlitgen_generate")
    for keyword in sorted(taken - listed):
        failures.append(f"{MAN_PAGE}: does not list {keyword}, which strlitgen_generate takes")
    for keyword in sorted(listed - taken):
        failures.append(f"{MAN_PAGE}: lists {keyword}, which strlitgen_generate does not take")
    doc = (root / CMAKE_DOC).read_text(encoding="utf-8")
    for keyword in sorted(taken):
        # TABLE within TABLE_BASE is not TABLE.
        if not re.search(rf"(?<![\w]){keyword}(?![\w])", doc):
            failures.append(f"{CMAKE_DOC}: does not mention {keyword}, which "
                            "strlitgen_generate takes")
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"{len(taken)} keywords, in the function, the man page and {CMAKE_DOC}: "
          f"{', '.join(sorted(taken))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

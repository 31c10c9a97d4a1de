#!/usr/bin/env python3
"""The documents name only what exists.

- Every relative link in README.md, CONTRIBUTING.md, docs/*.md and the
  examples' README.md files leads to a file that exists, and a link to a
  heading (#...) to a heading of that file.
- Every GIT_TAG they show resolves in the repository the checkout came from,
  as a tag, a branch or a commit (a value in angle brackets is a
  placeholder and is skipped).
- Every `cmake --install` they show strips what it installs.
- README.md's FetchContent block, pasted into a project and configured
  without STRLITGEN_GIT_REPOSITORY, stops with a message that names it.
- Every code block in README.md, docs/*.md and the examples' README.md
  files says, in an HTML comment on the line above its fence, how it is held
  to what it shows (BLOCK_MARK), and holds to it: a reader copies these
  blocks, so none may drift from what the tests build and run.

Usage: docs_test.py SOURCE_DIR WORK_DIR STRLITGEN
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")

# What the comment above a code block may say:
#   whole PATH          the block is the file PATH of this repository, byte
#                       for byte, in tests/ or examples/, which the tests build
#   from PATH           the block's lines stand together in PATH, a file that a
#                       test builds or runs (each line compared without the
#                       spaces around it, as a block may be indented)
#   output of strlitgen PATH
#                       the block is what strlitgen writes for the file PATH
#   run by PATH         the test PATH takes the block from the document itself
#   excerpt: REASON     not run as it stands; REASON says why, and what shows
#                       the same thing instead
BLOCK_MARK = re.compile(r"^\s*<!-- (whole|from|output of strlitgen|run by) (\S+) -->$"
                        r"|^\s*<!-- excerpt: (\S.*\S) -->$")
FENCE = re.compile(r"^(\s*)```")

# A build file shown whole works only with the files its build reads beside
# it, which must be shown whole too.
READ_TOGETHER = [{"meson.build", "meson_options.txt", "meson.options"},
                 {"BUILD.bazel", "WORKSPACE", "MODULE.bazel", ".bazelrc"}]


def documents(root):
    found = [root / "README.md", root / "CONTRIBUTING.md"]
    found += sorted((root / "docs").glob("*.md"))
    found += sorted((root / "examples").glob("*/README.md"))
    return [path for path in found if path.is_file()]


def heading_anchors(path):
    """The anchors GitHub gives a file's headings."""
    anchors = set()
    in_code = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_code = not in_code
        if in_code or not line.startswith("#"):
            continue
        title = line.lstrip("#").strip().lower()
        slug = re.sub(r"[^\w\- ]", "", title).replace(" ", "-")
        anchors.add(slug)
    return anchors


def check_links(root, docs, failures):
    for doc in docs:
        text = doc.read_text(encoding="utf-8")
        for target in LINK.findall(text):
            if re.match(r"[a-z]+:", target):
                continue
            file_part, _, anchor = target.partition("#")
            path = (doc.parent / file_part).resolve() if file_part else doc
            where = f"{doc.relative_to(root)}: link {target}"
            if not path.exists():
                failures.append(f"{where}: no such file")
            elif anchor and anchor not in heading_anchors(path):
                failures.append(f"{where}: no heading #{anchor} in {path.name}")


def check_git_tags(root, docs, failures):
    tags = set()
    for doc in docs:
        for tag in re.findall(r"\bGIT_TAG\s+([^\s)]+)", doc.read_text(encoding="utf-8")):
            if not tag.startswith("<"):
                tags.add((doc.relative_to(root), tag))
    if not tags:
        return
    if subprocess.run(["git", "-C", root, "rev-parse", "--git-dir"],
                      capture_output=True).returncode != 0:
        print(f"skipped: {root} is not a git checkout; GIT_TAG values not resolved")
        return
    for doc, tag in sorted(tags):
        # What a clone of the repository that the checkout came from finds
        # for FetchContent's checkout: a tag, a branch there (a branch of the
        # checkout, or one it tracks), or a commit.
        refs = [f"refs/tags/{tag}", f"refs/heads/{tag}", tag]
        refs += subprocess.run(["git", "-C", root, "for-each-ref", "--format=%(refname)",
                                f"refs/remotes/*/{tag}"],
                               capture_output=True, text=True).stdout.split()
        resolved = any(
            subprocess.run(["git", "-C", root, "rev-parse", "--verify", "--quiet",
                            f"{ref}^{{commit}}"], capture_output=True).returncode == 0
            for ref in refs)
        if not resolved:
            failures.append(f"{doc}: GIT_TAG {tag} does not resolve in the repository")


def check_install_commands(root, docs, failures):
    for doc in docs:
        for line in doc.read_text(encoding="utf-8").splitlines():
            for command in re.findall(r"cmake --install [^`|&;]+", line):
                if "--strip" not in command:
                    failures.append(f"{doc.relative_to(root)}: `{command.strip()}` does not strip")


def check_fetchcontent_unset(root, work, failures):
    readme = (root / "README.md").read_text(encoding="utf-8")
    section = readme.split("\n### FetchContent\n", 1)[1]
    block = section.split("```cmake\n", 1)[1].split("```", 1)[0]
    project = work / "fetchcontent"
    project.mkdir()
    (project / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.20)\nproject(pasted LANGUAGES NONE)\n" + block,
        encoding="utf-8")
    result = subprocess.run(["cmake", "-S", project, "-B", project / "build"],
                            capture_output=True, text=True)
    if result.returncode == 0 or "STRLITGEN_GIT_REPOSITORY" not in result.stderr:
        failures.append("README.md's FetchContent block without STRLITGEN_GIT_REPOSITORY "
                        f"(status {result.returncode}) does not name it:\n{result.stderr}")


def code_blocks(path):
    """(first line number, marker line, block text) of each fenced block, the
    block without the indentation of its fence."""
    lines = path.read_text(encoding="utf-8").split("\n")
    blocks = []
    number = 0
    while number < len(lines):
        fence = FENCE.match(lines[number])
        if not fence:
            number += 1
            continue
        indent = len(fence.group(1))
        end = number + 1
        while end < len(lines) and not FENCE.match(lines[end]):
            end += 1
        body = [line[indent:] if not line[:indent].strip() else line
                for line in lines[number + 1:end]]
        above = lines[number - 1] if number > 0 else ""
        # The paragraph that brings the block in, above its marker.
        last = number - 2
        while last >= 0 and not lines[last].strip():
            last -= 1
        start = last
        while start >= 0 and lines[start].strip():
            start -= 1
        lead = " ".join(lines[start + 1:last + 1])
        blocks.append((number + 1, above, "".join(line + "\n" for line in body), lead))
        number = end + 1
    return blocks


def stands_in(block, text):
    """Whether the block's lines stand together in text, each compared
    without the spaces around it."""
    wanted = [line.strip() for line in block.splitlines()]
    have = [line.strip() for line in text.splitlines()]
    return any(have[i:i + len(wanted)] == wanted for i in range(len(have) - len(wanted) + 1))


def check_blocks(root, docs, tool, work, failures):
    shown_whole = {}
    for doc in docs:
        for number, above, block, lead in code_blocks(doc):
            where = f"{doc.relative_to(root)}:{number}"
            mark = BLOCK_MARK.match(above)
            if not mark:
                failures.append(f"{where}: the block has no comment above it that says how it is "
                                "tested (whole, from, output of strlitgen, run by) or why it is "
                                "an excerpt")
                continue
            kind, target = mark.group(1), mark.group(2)
            claimed = re.search(r"\bwhole\s+`([^`]+)`", lead)
            if claimed and (kind != "whole" or target != claimed.group(1)):
                failures.append(f"{where}: the text calls the block the whole `{claimed.group(1)}`, "
                                "and its comment does not say `whole` of that file")
            if kind is None:
                continue
            path = root / target
            if not path.is_file():
                failures.append(f"{where}: {kind} {target}: no such file")
                continue
            # The folders that the tests build and run.
            if kind in ("whole", "from") and not target.startswith(("tests/", "examples/")):
                failures.append(f"{where}: {target} is in no folder that a test builds")
            text = path.read_text(encoding="utf-8")
            if kind == "whole":
                shown_whole.setdefault(str(path.parent), set()).add(path.name)
                if text != block:
                    failures.append(f"{where}: the block is not the whole {target}")
            elif kind == "from":
                if not stands_in(block, text):
                    failures.append(f"{where}: the block's lines do not stand together in {target}")
            elif kind == "output of strlitgen":
                output = work / "output.inc"
                subprocess.run([tool, path, output], check=True)
                if output.read_text(encoding="utf-8") != block:
                    failures.append(f"{where}: strlitgen writes for {target}:\n"
                                    f"{output.read_text(encoding='utf-8')}")
            elif kind == "run by":
                if doc.name not in text:
                    failures.append(f"{where}: {target} does not take the block from {doc.name}")
    for folder, names in shown_whole.items():
        for together in READ_TOGETHER:
            if names & together:
                for missing in sorted(together - names):
                    if (Path(folder) / missing).exists():
                        failures.append(f"{Path(folder).relative_to(root)}/{missing} is read with "
                                        f"{', '.join(sorted(names & together))}, which the "
                                        "documents show whole, and is not shown")


def main():
    root, work = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    tool = sys.argv[3]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    docs = documents(root)
    failures = []
    check_links(root, docs, failures)
    check_git_tags(root, docs, failures)
    check_install_commands(root, docs, failures)
    check_fetchcontent_unset(root, work, failures)
    shown = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    shown += sorted((root / "examples").glob("*/README.md"))
    check_blocks(root, shown, tool, work, failures)
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(docs)} documents: links, GIT_TAG values, install commands, the "
          "FetchContent block and every code block hold")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The documents name only what exists.

- Every relative link in README.md, CONTRIBUTING.md, docs/*.md and the
  examples' README.md files leads to a file that exists, and a link to a
  heading (#...) to a heading of that file.
- Every GIT_TAG they show resolves in a clone of the repository (a value in
  angle brackets is a placeholder and is skipped).
- Every `cmake --install` they show strips what it installs.
- README.md's FetchContent block, pasted into a project and configured
  without STRLITGEN_GIT_REPOSITORY, stops with a message that names it.

Usage: docs_test.py SOURCE_DIR WORK_DIR
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")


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


def check_git_tags(root, docs, work, failures):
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
    clone = work / "clone"
    subprocess.run(["git", "clone", "-q", "--no-checkout", str(root), str(clone)], check=True)
    for doc, tag in sorted(tags):
        # What FetchContent's checkout finds: a tag, a branch of the remote or
        # a commit.
        resolved = any(
            subprocess.run(["git", "-C", clone, "rev-parse", "--verify", "--quiet",
                            f"{ref}^{{commit}}"], capture_output=True).returncode == 0
            for ref in (f"refs/tags/{tag}", f"refs/remotes/origin/{tag}", tag))
        if not resolved:
            failures.append(f"{doc}: GIT_TAG {tag} does not resolve in a clone")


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


def main():
    root, work = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    docs = documents(root)
    failures = []
    check_links(root, docs, failures)
    check_git_tags(root, docs, work, failures)
    check_install_commands(root, docs, failures)
    check_fetchcontent_unset(root, work, failures)
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(docs)} documents: links, GIT_TAG values, install commands and the "
          "FetchContent block hold")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Prints the sources that the changes since a commit reach, one run-clang-tidy pattern a line.

    tidy-reach.py BUILD SOURCES REV

A source is reached when it changed, or when a file its object depends on changed (a header it
includes, as the build's dependency log records it); every source is reached when .clang-tidy
changed, and then the one pattern printed is SOURCES itself. The changes are those of the working
tree (untracked files included) against the tree of the commit REV, so the reach is the same
whatever merges lie between the two. BUILD is a built tree; SOURCES is the regular expression
that selects the project's sources in its compile database.

Anything that leaves the reach unknown fails with a message and exit status 1: a revision that
is not a commit of this repository (a shallow clone lacks the older ones; .ci/lint fetches the
one it records, whose tree is all the reach needs), git or ninja failing, a missing compile
database, or a project source whose dependencies the build did not record.
"""
import functools
import json
import os
import re
import shlex
import subprocess
import sys

PROGRAM = "clang-tidy.sh"


def fail(message):
    print(f"{PROGRAM}: {message}", file=sys.stderr)
    sys.exit(1)


def run(command, cwd):
    try:
        result = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    except OSError as error:
        fail(f"cannot run {command[0]}: {error}")
    if result.returncode != 0:
        detail = result.stderr.strip() or result.stdout.strip()
        fail(f"'{' '.join(command)}' failed with status {result.returncode}: {detail}")
    return result.stdout


def commit_of(revision, root):
    result = subprocess.run(["git", "rev-parse", "--verify", "--quiet", "--end-of-options",
                             revision + "^{commit}"], cwd=root, capture_output=True, text=True)
    if result.returncode == 0:
        return result.stdout.strip()
    shallow = run(["git", "rev-parse", "--is-shallow-repository"], root).strip() == "true"
    fail(f"'{revision}' is not a commit of this repository"
         + (f" (the clone is shallow: fetch that commit, git fetch --depth 1 origin {revision})"
            if shallow else "")
         + "; cannot tell which sources to check")


def changed_files(commit, root):
    """The paths, from the top of the tree, that differ between the commit and the working tree."""
    names = run(["git", "diff", "--name-only", "--no-renames", "-z", commit, "--"], root)
    names += run(["git", "ls-files", "--others", "--exclude-standard", "-z"], root)
    return {name for name in names.split("\0") if name}


def outputs_of(database_path):
    """Maps each object of the compile database to its source (as run-clang-tidy names it)."""
    try:
        with open(database_path) as f:
            database = json.load(f)
    except (OSError, ValueError) as error:
        fail(f"cannot read the compile database {database_path}: {error}")
    source_of, sources = {}, set()
    for entry in database:
        directory = entry["directory"]
        source = os.path.normpath(os.path.join(directory, entry["file"]))
        sources.add(source)
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        output = entry.get("output")
        if output is None and "-o" in words[:-1]:
            output = words[words.index("-o") + 1]
        if output is not None:
            source_of[os.path.normpath(os.path.join(directory, output))] = source
    return source_of, sources


def dependencies(build, source_of):
    """Maps each source to the files its objects depend on, as the build's dependency log says."""
    log = run(["ninja", "-C", build, "-t", "deps"], build)
    found, source = {}, None
    for line in log.split("\n"):
        if not line.strip():
            source = None
        elif not line.startswith(" "):
            target, _, state = line.partition(": ")
            source = source_of.get(os.path.normpath(os.path.join(build, target)))
            # A stale record predates the object: the dependencies it lists may be out of date.
            if source is not None and state.rstrip().endswith("(STALE)"):
                source = None
            elif source is not None:
                found.setdefault(source, set())
        elif source is not None:
            found[source].add(os.path.normpath(os.path.join(build, line.strip())))
    return found


def main():
    if len(sys.argv) != 4:
        fail("usage: tidy-reach.py BUILD SOURCES REV")
    build, sources_pattern, revision = sys.argv[1:]
    root = run(["git", "rev-parse", "--show-toplevel"], ".").strip()
    build = os.path.abspath(build)
    commit = commit_of(revision, root)
    changed = changed_files(commit, root)
    if ".clang-tidy" in changed:
        print(f"{PROGRAM}: .clang-tidy changed since {revision}; checking every source",
              file=sys.stderr)
        print(sources_pattern)
        return

    source_of, sources = outputs_of(os.path.join(build, "compile_commands.json"))
    project = re.compile(sources_pattern)
    sources = sorted(source for source in sources if project.search(source))
    if not sources:
        fail(f"{build}/compile_commands.json lists no source of the project")
    found = dependencies(build, source_of)
    unknown = [source for source in sources if source not in found]
    if unknown:
        fail(f"the build in {build} recorded no dependencies for {len(unknown)} source(s), "
             f"for example {', '.join(unknown[:3])}; cannot tell whether a change reaches them")

    real_path = functools.lru_cache(maxsize=None)(os.path.realpath)
    changed = {real_path(os.path.join(root, name)) for name in changed}
    reached = [source for source in sources
               if any(real_path(path) in changed for path in [source, *found[source]])]
    print(f"{PROGRAM}: {len(reached)} of {len(sources)} sources reached by the changes since "
          f"{revision}", file=sys.stderr)
    for source in reached:
        print("^" + re.escape(source) + "$")


if __name__ == "__main__":
    main()

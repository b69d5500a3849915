#!/usr/bin/env python3
"""The CI lint step (.ci/lint over scripts/clang-tidy.sh and scripts/tidy-reach.py) in a small
repository of its own, with cmake, ninja and run-clang-tidy stubbed on PATH: which sources it hands
to clang-tidy, and that it fails whenever it cannot tell which sources to check.

The repository's history: the clean commit; a commit that records it in .ci/tidy-clean and changes
B.cpp; then a merge of a side branch that changed A.h (included by A.cpp) with a commit on main
that changed C.cpp. D.cpp includes D.h, which never changes. A shallow clone holds the merge
alone: the step fetches the recorded commit from the clone's remote, or fails naming why not.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPTS = [".ci/lint", "scripts/clang-tidy.sh", "scripts/tidy-reach.py", ".gitignore"]
SOURCES = ["common/A.cpp", "common/B.cpp", "sarn/C.cpp", "sarn/D.cpp"]
INCLUDES = {"common/A.cpp": ["common/A.h"], "sarn/D.cpp": ["sarn/D.h"]}

STUBS = {
    "cmake": "exit 0\n",
    "ninja": """[ -z "${STUB_NINJA_FAILS:-}" ] || { echo "ninja: error: loading deps" >&2; exit 1; }
cat "$STUB_DEPS"
""",
    "run-clang-tidy": """printf '%s\\0' "$@" >"$STUB_TIDY_ARGS"
exit "${STUB_TIDY_STATUS:-0}"
""",
}


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


class LintStepTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = os.path.realpath(tempfile.mkdtemp(prefix="lint-step-"))
        cls.env = dict(os.environ, HOME=cls.work, GIT_CONFIG_NOSYSTEM="1",
                       GIT_CONFIG_GLOBAL=os.devnull, GIT_AUTHOR_NAME="Lint Test",
                       GIT_AUTHOR_EMAIL="lint@test.invalid", GIT_COMMITTER_NAME="Lint Test",
                       GIT_COMMITTER_EMAIL="lint@test.invalid")
        stubs = os.path.join(cls.work, "stubs")
        for name, body in STUBS.items():
            write(os.path.join(stubs, name), "#!/usr/bin/env bash\n" + body, 0o755)
        cls.env["PATH"] = stubs + os.pathsep + cls.env["PATH"]

        origin = cls.origin = os.path.join(cls.work, "origin")
        for name in SCRIPTS:
            os.makedirs(os.path.dirname(os.path.join(origin, name)), exist_ok=True)
            shutil.copy2(os.path.join(TOP, name), os.path.join(origin, name))
        write(os.path.join(origin, "scripts/install-deps.sh"), "#!/bin/sh\nexit 0\n", 0o755)
        write(os.path.join(origin, ".clang-tidy"), "Checks: '-*,bugprone-*'\n")
        for name in SOURCES + ["common/A.h", "sarn/D.h"]:
            write(os.path.join(origin, name), f"// {name}\n")
        write(os.path.join(origin, ".ci/tidy-clean"), "# none yet\n")
        git = cls.git
        git(origin, "init", "-q", "-b", "main")
        cls.commit(origin, "the clean tree")
        clean = git(origin, "rev-parse", "HEAD")
        write(os.path.join(origin, ".ci/tidy-clean"), f"# checked whole\n{clean}\n")
        cls.change(origin, "common/B.cpp")
        git(origin, "checkout", "-q", "-b", "side")
        cls.change(origin, "common/A.h")
        git(origin, "checkout", "-q", "main")
        cls.change(origin, "sarn/C.cpp")
        git(origin, "merge", "-q", "--no-ff", "-m", "merge side", "side")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    @classmethod
    def git(cls, cwd, *arguments):
        return subprocess.run(["git", *arguments], cwd=cwd, env=cls.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    @classmethod
    def commit(cls, cwd, message):
        cls.git(cwd, "add", "-A")
        cls.git(cwd, "commit", "-q", "-m", message)

    @classmethod
    def change(cls, cwd, name):
        with open(os.path.join(cwd, name), "a") as f:
            f.write("// changed\n")
        cls.commit(cwd, f"change {name}")

    def checkout(self, name, shallow=False, recorded_deps=SOURCES, untracked_header=False,
                 remote="origin"):
        """A clone of the origin with a built tree: its compile database and dependency log. The
        shallow one holds the last commit alone; remote names the origin there (None: no remote)."""
        root = os.path.join(self.work, name)
        # A local path would copy the whole history whatever the depth.
        source = "file://" + self.origin if shallow else self.origin
        self.git(self.work, "clone", "-q", *(["--depth", "1"] if shallow else []), source, root)
        if remote is None:
            self.git(root, "remote", "remove", "origin")
        elif remote != "origin":
            self.git(root, "remote", "rename", "origin", remote)
        build = os.path.join(root, "build-tests")
        write(os.path.join(build, "CMakeCache.txt"),
              "".join(f"OMBREL_BUILD_{o}:BOOL=ON\n" for o in ("TESTS", "BENCHMARKS", "TOOLS")))
        database, deps = [], ""
        for index, name in enumerate(SOURCES):
            output = f"objects/{index}.o"
            database.append(f'{{"directory": "{build}", "file": "{root}/{name}", '
                            f'"command": "c++ -o {output} -c {root}/{name}"}}')
            if name not in recorded_deps:
                continue
            # Both forms the log holds: absolute paths, and paths relative to the build.
            includes = [f"../{header}" for header in INCLUDES.get(name, [])]
            if untracked_header and name == "sarn/D.cpp":
                includes.append(f"{root}/sarn/New.h")
            deps += f"{output}: #deps {1 + len(includes)}, deps mtime 1 (VALID)\n"
            deps += "".join(f"    {path}\n" for path in [f"{root}/{name}", *includes]) + "\n"
        write(os.path.join(build, "compile_commands.json"), "[" + ",\n".join(database) + "]\n")
        write(os.path.join(build, "deps.txt"), deps)
        if untracked_header:
            write(os.path.join(root, "sarn/New.h"), "// new\n")
        return root

    def run_step(self, root, command=("bash", ".ci/lint"), **env):
        arguments = os.path.join(root, "tidy-arguments")
        env = dict(self.env, STUB_DEPS=os.path.join(root, "build-tests/deps.txt"),
                   STUB_TIDY_ARGS=arguments, **env)
        result = subprocess.run(list(command), cwd=root, env=env, capture_output=True, text=True)
        checked = None
        if os.path.exists(arguments):
            with open(arguments) as f:
                words = f.read().split("\0")[:-1]
            patterns, skip = [], False
            for word in words:
                if not skip and not word.startswith("-"):
                    patterns.append(word)
                skip = word in ("-p", "-j")
            # What run-clang-tidy would check: the sources that a pattern finds.
            checked = {name for name in SOURCES
                       if any(re.search(p, f"{root}/{name}") for p in patterns)}
        return result, checked

    def test_reach_since_the_recorded_clean_commit(self):
        since_clean = {"common/A.cpp", "common/B.cpp", "sarn/C.cpp"}
        cases = [
            # name, checkout options, file edited in the working tree, environment,
            # sources checked, fails
            ("committed changes on both sides of a merge", {}, None, {}, since_clean, False),
            ("a finding fails the step", {}, None, {"STUB_TIDY_STATUS": "1"}, since_clean, True),
            (".clang-tidy changed: every source", {}, ".clang-tidy", {}, set(SOURCES), False),
            ("uncommitted change to an included header", {}, "sarn/D.h", {},
             since_clean | {"sarn/D.cpp"}, False),
            ("untracked header that a source includes", {"untracked_header": True}, None, {},
             since_clean | {"sarn/D.cpp"}, False),
            # The recorded commit is fetched, alone: its tree is all the reach needs.
            ("shallow clone", {"shallow": True}, None, {}, since_clean, False),
            ("shallow clone whose remote has another name",
             {"shallow": True, "remote": "upstream"}, "sarn/D.h", {},
             since_clean | {"sarn/D.cpp"}, False),
        ]
        for name, options, edited, env, expected, fails in cases:
            with self.subTest(name):
                root = self.checkout(re.sub("[^a-zA-Z]+", "-", name), **options)
                if edited:
                    with open(os.path.join(root, edited), "a") as f:
                        f.write("// edited\n")
                result, checked = self.run_step(root, **env)
                self.assertEqual(result.returncode != 0, fails, result.stderr)
                self.assertEqual(checked, expected, result.stderr)

    def test_fails_when_it_cannot_tell_what_to_check(self):
        missing = "0123456789abcdef0123456789abcdef01234567"
        cases = [
            # name, checkout options, record, command, environment, expected message
            ("recorded commit missing everywhere", {}, missing, None, {},
             f"lacks the commit {missing} that .ci/tidy-clean records as clean, and fetching it "
             "from origin failed"),
            ("recorded commit missing, shallow", {"shallow": True}, missing, None, {},
             "fetching it from origin failed"),
            ("record names no commit", {}, "HEAD~1", None, {}, "names no commit"),
            ("shallow clone without a remote", {"shallow": True, "remote": None}, None, None, {},
             "(this clone is shallow), and it has no remote to fetch it from"),
            ("shallow clone without a remote, before CI builds",
             {"shallow": True, "remote": None}, None, ("bash", ".ci/lint", "--record-only"), {},
             "it has no remote to fetch it from"),
            ("bad OMBREL_TIDY_SINCE", {}, None, ("bash", "scripts/clang-tidy.sh"),
             {"OMBREL_TIDY_SINCE": "no-such-revision", "OMBREL_TIDY_BUILD_DIR": "build-tests"},
             "'no-such-revision' is not a commit"),
            ("dependency lookup fails", {}, None, None, {"STUB_NINJA_FAILS": "1"},
             "ninja: error: loading deps"),
            ("a source without recorded dependencies",
             {"recorded_deps": ["common/A.cpp", "common/B.cpp", "sarn/C.cpp"]}, None, None, {},
             "sarn/D.cpp"),
        ]
        for name, options, record, command, env, message in cases:
            with self.subTest(name):
                root = self.checkout(re.sub("[^a-zA-Z]+", "-", name), **options)
                if record is not None:
                    write(os.path.join(root, ".ci/tidy-clean"), record + "\n")
                result, checked = self.run_step(root, command or ("bash", ".ci/lint"), **env)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(message, result.stderr)
                self.assertIsNone(checked, "clang-tidy ran on a reach that was not known")

    def test_a_shallow_clone_fetches_the_recorded_commit_alone(self):
        root = self.checkout("shallow-record-only", shallow=True)
        with open(os.path.join(root, ".ci/tidy-clean")) as f:
            clean = f.read().split()[-1]
        result, checked = self.run_step(root, ("bash", ".ci/lint", "--record-only"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIsNone(checked)
        self.assertEqual(self.git(root, "rev-parse", clean + "^{commit}"), clean)
        # Neither its parent nor anything between it and the last commit came with it.
        self.assertEqual(self.git(root, "rev-parse", "--is-shallow-repository"), "true")
        self.assertEqual(self.git(root, "rev-list", "--count", "--all", clean), "2")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

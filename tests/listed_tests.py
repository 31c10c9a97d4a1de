"""The command line that cli_test.py and build_cli_test.py share. With
--list, a script prints the names of its groups of tests (its classes), one a
line, for CTest to register each as an entry of its own: one process a group,
since starting Python and its modules costs more than most tests. Otherwise
it takes the binary under test, --runner (a command such as wine in front of
it), --windows and its own options, then the names of the groups or tests to
run."""

import argparse
import os
import sys
import unittest


def group_names(suite):
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            yield from group_names(test)
        else:
            yield test.id().split(".")[1]


def main(module, options=()):
    """Lists or runs the tests of `module`, whose ARGS it sets first; each of
    `options` is a further option taking a path."""
    if sys.argv[1:] == ["--list"]:
        suite = unittest.defaultTestLoader.loadTestsFromModule(module)
        print("\n".join(dict.fromkeys(group_names(suite))))
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runner", default="")
    parser.add_argument("--windows", action="store_true")
    for option in options:
        parser.add_argument(option)
    args, rest = parser.parse_known_args()
    args.binary = os.path.abspath(args.binary)
    args.runner = args.runner.split()
    for option in options:
        name = option.lstrip("-").replace("-", "_")
        setattr(args, name, getattr(args, name) and os.path.abspath(getattr(args, name)))
    module.ARGS = args
    unittest.main(module=module, argv=[sys.argv[0]] + rest, verbosity=2)

#!/usr/bin/env python3
"""Runs the end-to-end scenarios: python3 tests/e2e/run.py [options] [NAME...]

NAME picks scenario classes or single scenarios by (part of) their name, e.g.
`Openbox` or `Openbox.test_drag_moves_by_the_offset`. Exits 0 when every
scenario that ran passed, 1 when one failed, and 77 (ctest's skip code) when
none could run because Xvfb is missing.
"""

import argparse
import os
import shutil
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
ROOT = os.path.dirname(os.path.dirname(HERE))
SKIP = 77


class Result(unittest.TextTestResult):
    """unittest's result, with pending scenarios told apart: their failures
    are expected and their passes are reported, neither fails the run."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.passed = []
        self.pending_failed = []
        self.pending_passed = []
        self._started = {}

    def _reason(self, test):
        return getattr(getattr(test, test._testMethodName, None), "pending_reason", None)

    def startTest(self, test):
        self._started[test] = time.monotonic()
        super().startTest(test)

    def _took(self, test):
        return f"{time.monotonic() - self._started.get(test, time.monotonic()):.1f} s"

    def addSuccess(self, test):
        if self._reason(test):
            self.pending_passed.append(test)
            self.stream.writeln(f"PASSES (pending: drop the marker) {test.id()} [{self._took(test)}]")
        else:
            self.passed.append(test)
            self.stream.writeln(f"ok      {test.id()} [{self._took(test)}]")
        self.stream.flush()

    def addFailure(self, test, err):
        reason = self._reason(test)
        if reason:
            self.pending_failed.append(test)
            self.stream.writeln(f"pending {test.id()}: {reason}")
            self.stream.writeln(f"        now: {err[1]}")
            return
        super(unittest.TextTestResult, self).addFailure(test, err)
        self.stream.writeln(f"FAIL    {test.id()} [{self._took(test)}]\n        {err[1]}")
        self.stream.flush()

    def addError(self, test, err):
        reason = self._reason(test) if isinstance(test, unittest.TestCase) else None
        if reason:
            self.pending_failed.append(test)
            self.stream.writeln(f"pending {test.id()}: {reason}")
            self.stream.writeln(f"        now: {err[0].__name__}: {err[1]}")
            return
        super(unittest.TextTestResult, self).addError(test, err)
        self.stream.writeln(f"ERROR   {test.id()}\n{self._exc_info_to_string(err, test)}")
        self.stream.flush()

    def addSkip(self, test, reason):
        super(unittest.TextTestResult, self).addSkip(test, reason)
        self.stream.writeln(f"skipped {test.id()}: {reason}")
        self.stream.flush()


def select(suite, names):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from select(item, names)
        elif not names or any(n in item.id() for n in names):
            yield item


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/release/velmora"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build/e2e"),
                        help="folder for screenshots and logs (default build/e2e)")
    parser.add_argument("--readme-shots", metavar="DIR",
                        help="instead of the scenarios, make the README's pictures in DIR (docs/screenshots)")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()

    os.environ["VELMORA_BINARY"] = os.path.abspath(args.binary)
    os.environ["VELMORA_E2E_OUT"] = os.path.abspath(args.out)
    if shutil.which("Xvfb") is None:
        print("skipped: the end-to-end scenarios need Xvfb (bash tools/install-deps.sh installs it)")
        return SKIP

    sys.path.insert(0, HERE)
    import harness  # noqa: E402  (reads the variables set above)
    harness.install_signal_handlers()

    loader = unittest.TestLoader()
    pattern = "test_*.py"
    if args.readme_shots:
        os.environ["VELMORA_README_SHOTS"] = os.path.abspath(args.readme_shots)
        pattern = "readme_shots.py"
    everything = loader.discover(HERE, pattern=pattern, top_level_dir=HERE)
    suite = unittest.TestSuite(list(select(everything, args.names)))
    if suite.countTestCases() == 0:
        print(f"no scenario matches {' '.join(args.names)}")
        return 1

    started = time.monotonic()
    runner = unittest.TextTestRunner(stream=sys.stdout, resultclass=Result, verbosity=0)
    try:
        result = runner.run(suite)
    finally:
        harness.PROCESSES.stop_all()
    failed = len(result.failures) + len(result.errors)
    print(f"screenshots and logs: {os.path.abspath(args.out)}; took {time.monotonic() - started:.0f} s")
    if result.pending_failed or result.pending_passed:
        print(f"pending: {len(result.pending_failed)} still failing, {len(result.pending_passed)} now passing")
    print(f"{len(result.passed)} passed, {failed} failed, {len(result.skipped)} skipped")
    if failed:
        return 1
    if not result.passed and not result.pending_passed and result.skipped:
        return SKIP
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Starts Orca (the system's, with the arguments given) with every line of
its debug log written out at once: Orca buffers the file, and a scenario
reads each phrase while Orca runs. Run with the system's Python."""

import runpy
import sys

from orca import debug

_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")

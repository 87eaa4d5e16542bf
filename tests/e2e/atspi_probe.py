#!/usr/bin/env python3
"""Reads a running program's accessible tree from the AT-SPI bus the way a
screen reader does (pyatspi), and performs actions on it. Prints JSON.

  atspi_probe.py tree PID                      the program's tree
  atspi_probe.py do PID ROLE NAME ACTION       performs ACTION on the first
                                               node with that role and name
  atspi_probe.py listen PID                    prints "ready", then one line
                                               for each node of the program
                                               that gains the focus, until
                                               it is ended

Runs as a process of its own, with the session bus of the scenario in its
environment; the end-to-end harness itself needs nothing beyond Python's
standard library.
"""

import json
import sys

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(node, depth=0):
    states = node.getState()
    return {
        "role": node.getRoleName(),
        "name": node.name,
        "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
        "actions": actions(node),
        "children": [describe(c, depth + 1) for c in node if c is not None] if depth < 12 else [],
    }


def find(node, role, name):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def listen(pid):
    """Focus events of the program, as a screen reader hears them."""
    def heard(event):
        try:
            if event.detail1 != 1 or event.source.getApplication().get_process_id() != pid:
                return
            states = event.source.getState()
            print(json.dumps({"role": event.source.getRoleName(), "name": event.source.name,
                              "showing": states.contains(pyatspi.STATE_SHOWING)},
                             ensure_ascii=False), flush=True)
        except Exception as error:  # a node gone meanwhile
            print(json.dumps({"error": str(error)}), flush=True)
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    print("ready", flush=True)
    pyatspi.Registry.start()


def main(argv):
    command, pid = argv[1], int(argv[2])
    if command == "listen":
        listen(pid)
        return 0
    app = application(pid)
    if app is None:
        print(json.dumps({"error": f"no application with process {pid} on the bus"}))
        return 0
    if command == "tree":
        print(json.dumps(describe(app), ensure_ascii=False))
        return 0
    if command == "do":
        role, name, wanted = argv[3], argv[4], argv[5]
        node = find(app, role, name)
        if node is None:
            print(json.dumps({"error": f"no {role} named {name!r}"}, ensure_ascii=False))
            return 0
        names = actions(node)
        if wanted not in names:
            print(json.dumps({"error": f"{role} {name!r} offers {names}, not {wanted}"}, ensure_ascii=False))
            return 0
        done = node.queryAction().doAction(names.index(wanted))
        print(json.dumps({"done": bool(done)}))
        return 0
    print(json.dumps({"error": f"unknown command {command}"}))
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

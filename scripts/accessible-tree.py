#!/usr/bin/python3
# Prints what AT-SPI, a screen reader's view, shows of a running Tarvex window (each shown object's role, name, labels, description, a cell's text) under the first object named NAME (default: all); needs python3-pyatspi and the window started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in a D-Bus session running at-spi-bus-launcher.
import sys

import pyatspi


def labels(node):
    # A combo box is named after its value: what it is for comes from the labels related to it.
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def show(node, depth):
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    line = "  " * depth + "%s \"%s\"" % (node.getRoleName(), node.name)
    related = labels(node)
    if related:
        line += "  labelled by " + " / ".join("\"%s\"" % name for name in related)
    if node.description:
        line += "  described as \"%s\"" % node.description
    if node.getRole() == pyatspi.ROLE_TABLE_CELL:
        try:
            text = node.queryText()
            line += "  reads \"%s\"" % text.getText(0, text.characterCount)
        except NotImplementedError:
            pass
    print(line)
    # A table's cells: the first rows are enough to hear how they are named.
    children = range(node.childCount)
    if node.getRole() == pyatspi.ROLE_TABLE:
        children = range(min(node.childCount, 3 * node.queryTable().nColumns + 3 * 2))
    for i in children:
        child = node.getChildAtIndex(i)
        if child is not None:
            show(child, depth + 1)


def find(node, name):
    if node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else None
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name.lower() != "tarvex":
            continue
        top = find(app, wanted) if wanted else app
        if top is None:
            sys.exit("nothing named %s" % wanted)
        show(top, 0)
        return
    sys.exit("no Tarvex window on the accessibility bus")


main()

#!/usr/bin/python3
"""Looks at the running Tempulin as a screen reader does, over AT-SPI.

Finds the program on the accessibility bus, opens the tile menu through the
top bar's action, presses the entry "Beteiligte Personen" through its action
and sees the menu close and the top bar come back with its text. Then reads
the toolbar button "Start" and its enabled state, where the window has one.

Then opens the program's own popup menus and finds their entries by role and
name, with their enabled state and press action: the projects page's "Neu"
menu (pressing "Neues Projekt erstellen" opens the project dialog), the
projects tree's menu (opened with the keyboard's menu key) and the
evaluation's period menu (pressing "Heute" closes it).

Environment: A11Y_DUMP names a file for the tree as seen with the menu open;
TOP_BAR_TEXT is the text the top bar must show after the entry
(default: any text); REQUIRE_START=1 fails when there is no "Start" button.
The menu is opened through the page's toolbar button "Menü".
"""
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20.0


def fail(message):
    print("a11y: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes under a walk; try again
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def fresh(acc):
    # Names and states change while the program runs; never read a cached one.
    try:
        acc.clear_cache()
    except AttributeError:
        pass
    return acc


def walk(acc, depth=0):
    if acc is None or depth > 40:
        return
    yield fresh(acc)
    for i in range(acc.childCount):
        yield from walk(acc.getChildAtIndex(i), depth + 1)


def dump(app, path):
    """The tree as a screen reader meets it: role, name, the states that matter."""
    def lines(acc, depth):
        if acc is None or depth > 40:
            return
        fresh(acc)
        states = acc.getState()
        marks = [n for s, n in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_FOCUSABLE, "focusable"),
                                (pyatspi.STATE_ENABLED, "enabled"), (pyatspi.STATE_CHECKED, "checked"))
                 if states.contains(s)]
        yield "%s%s '%s' [%s]" % ("  " * depth, acc.getRoleName(), acc.name, " ".join(marks))
        for i in range(acc.childCount):
            yield from lines(acc.getChildAtIndex(i), depth + 1)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines(app, 0)) + "\n")


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tempulin":
            return app
    return None


def find(app, role, name, showing=None):
    for acc in walk(app):
        if acc.getRole() != role or acc.name != name:
            continue
        if showing is None or is_showing(acc) == showing:
            return acc
    return None


def is_showing(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_SHOWING)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail("%s '%s' offers no press action (%s)" % (acc.getRoleName(), acc.name, names))
    action.doAction(names.index("press"))


def subprocess_keys(*names):
    # Real key events on the window that has the keyboard, as a person types them.
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def actions_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i).lower() for i in range(action.nActions)]


def popup_entries(app, what, wanted):
    """The open popup menu holding the entries of wanted (name -> enabled),
    each found by role and name; an enabled entry offers "press", a disabled
    one does not."""
    entries = {}
    for name, enabled in wanted.items():
        entries[name] = wait_for("the entry '%s' of %s" % (name, what),
                                 lambda name=name: find(app, pyatspi.ROLE_MENU_ITEM, name, showing=True))
    menu = fresh(entries[next(iter(wanted))]).parent
    if menu is None or menu.getRole() != pyatspi.ROLE_POPUP_MENU:
        fail("the entries of %s are not in a popup menu (%s)" % (what, menu and menu.getRoleName()))
    listed = [fresh(menu.getChildAtIndex(i)).name for i in range(menu.childCount)]
    for name, enabled in wanted.items():
        if name not in listed:
            fail("%s does not list '%s' (%s)" % (what, name, listed))
        state = fresh(entries[name]).getState()
        if state.contains(pyatspi.STATE_ENABLED) != enabled:
            fail("'%s' of %s should be %s" % (name, what, "enabled" if enabled else "disabled"))
        if ("press" in actions_of(entries[name])) != enabled:
            fail("'%s' of %s offers %s" % (name, what, actions_of(entries[name])))
    print("a11y: %s is a popup menu of %s" % (what, listed))
    return menu, entries


def choose_page(app, menu, entry):
    press(wait_for("the page's button 'Menü'", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Menü", showing=True)))
    wait_for("the tile menu to open", lambda: is_showing(menu))
    press(wait_for("the entry '%s'" % entry, lambda: find(app, pyatspi.ROLE_MENU_ITEM, entry, showing=True)))
    wait_for("the tile menu to close", lambda: not is_showing(menu))


def popup_menus(app, menu):
    choose_page(app, menu, "Projekte und Aufgaben")
    press(wait_for("the toolbar button 'Neu'", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Neu", showing=True)))
    # Nothing is selected in a fresh database: a task cannot be added yet.
    neu, entries = popup_entries(app, "the menu 'Neu'",
                                 {"Neues Projekt erstellen": True, "Neue Aufgabe hinzufügen": False})
    press(entries["Neues Projekt erstellen"])
    wait_for("the menu 'Neu' to close", lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Neues Projekt erstellen",
                                                     showing=True) is None)
    dialog = wait_for("the project dialog", lambda: find(app, pyatspi.ROLE_DIALOG, "Neues Projekt", showing=True))
    press(wait_for("its button 'Abbrechen'", lambda: find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Abbrechen")))
    wait_for("the project dialog to close", lambda: find(app, pyatspi.ROLE_DIALOG, "Neues Projekt",
                                                        showing=True) is None)

    tree = wait_for("the projects tree", lambda: next(
        (a for a in walk(app) if a.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE)
         and a.name == "Projekte" and is_showing(a)), None))
    box = tree.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    wait_for("the tree to have the keyboard", lambda: fresh(tree).getState().contains(pyatspi.STATE_FOCUSED))
    subprocess_keys("Menu")
    popup_entries(app, "the tree's menu", {"Bearbeiten": False, "Nach oben verschieben": False,
                                           "Nach unten verschieben": False, "Löschen": False})
    subprocess_keys("Escape")
    wait_for("the tree's menu to close",
             lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Nach oben verschieben", showing=True) is None)

    choose_page(app, menu, "Auswertungen")
    press(wait_for("the link 'Festen Zeitraum wählen'",
                   lambda: find(app, pyatspi.ROLE_LINK, "Festen Zeitraum wählen", showing=True)))
    periods = ["Heute", "Gestern", "Aktuelle Woche", "Letzte Woche", "Aktueller Monat", "Letzter Monat",
               "Aktuelles Quartal", "Letztes Quartal", "Aktuelles Jahr", "Letztes Jahr", "Alle Erfassungen"]
    _, entries = popup_entries(app, "the period menu", {name: True for name in periods})
    press(entries["Heute"])
    wait_for("the period menu to close", lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Heute", showing=True) is None)


def main():
    app = wait_for("the program on the accessibility bus", program)
    print("a11y: found application '%s'" % app.name)

    top_bar = wait_for("the top bar", lambda: find(app, pyatspi.ROLE_LABEL, "Tempulin", showing=True))
    menu = wait_for("the tile menu", lambda: find(app, pyatspi.ROLE_POPUP_MENU, "Tempulin"))
    if is_showing(menu):
        fail("the tile menu is open after start")

    # The page's toolbar opens the menu.
    press(wait_for("the toolbar button 'Menü'", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Menü", showing=True)))
    wait_for("the tile menu to open", lambda: is_showing(menu))
    entry = wait_for("the entry 'Beteiligte Personen'",
                     lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Beteiligte Personen", showing=True))
    if os.environ.get("A11Y_DUMP"):
        dump(app, os.environ["A11Y_DUMP"])
    print("a11y: menu open; entry '%s' is a %s" % (entry.name, entry.getRoleName()))
    close = find(app, pyatspi.ROLE_PUSH_BUTTON, "Menü schließen", showing=True)
    if close is None:
        fail("the menu's close button is not named")

    press(entry)
    wait_for("the tile menu to close", lambda: not is_showing(menu))
    wanted = os.environ.get("TOP_BAR_TEXT", "")

    def top_bar_back():
        shown = is_showing(top_bar) and fresh(top_bar).name
        return shown and (not wanted or top_bar.name == wanted)

    wait_for("the top bar to show again" + (" with '%s'" % wanted if wanted else ""), top_bar_back)
    print("a11y: top bar shows '%s'" % top_bar.name)

    # Back to the tracking page through the persons page's own "Menü" button
    # and the entry "Tempulin"; there the button "Start" tells whether it can be pressed.
    press(wait_for("the page's button 'Menü'",
                   lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Menü", showing=True)))
    wait_for("the tile menu to open again", lambda: is_showing(menu))
    press(wait_for("the entry 'Tempulin'", lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Tempulin", showing=True)))
    wait_for("the tile menu to close again", lambda: not is_showing(menu))
    start = wait_for("the toolbar button 'Start'",
                     lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Start", showing=True), timeout=10) \
        if os.environ.get("REQUIRE_START") == "1" else find(app, pyatspi.ROLE_PUSH_BUTTON, "Start")
    if start is None:
        print("a11y: no toolbar button 'Start' in this window yet")
    else:
        # A fresh database has no project yet, so Start is disabled there.
        enabled = fresh(start).getState().contains(pyatspi.STATE_ENABLED)
        print("a11y: toolbar button 'Start' is %s" % ("enabled" if enabled else "disabled"))
        if enabled:
            fail("'Start' is enabled in a database without projects")
    popup_menus(app, menu)
    print("a11y: accessible tree checked")


if __name__ == "__main__":
    main()

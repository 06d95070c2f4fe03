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
import sys

import pyatspi

from atspi import actions_of, application, click, find, find_now, fresh, gone, is_showing, keys, press, wait_for


def fail(message):
    print("a11y: " + message, file=sys.stderr)
    sys.exit(1)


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


def popup_entries(app, what, wanted):
    """The open popup menu holding the entries of wanted (name -> enabled),
    each found by role and name; an enabled entry offers "press", a disabled
    one does not."""
    entries = {name: find(app, name, "menu item") for name in wanted}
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


def open_menu(app, menu):
    press(find(app, "Menü", "push button"))
    wait_for("the tile menu to open", lambda: is_showing(menu))


def choose_page(app, menu, entry):
    open_menu(app, menu)
    press(find(app, entry, "menu item"))
    wait_for("the tile menu to close", lambda: not is_showing(menu))


def popup_menus(app, menu):
    choose_page(app, menu, "Projekte und Aufgaben")
    press(find(app, "Neu", "push button"))
    # Nothing is selected in a fresh database: a task cannot be added yet.
    neu, entries = popup_entries(app, "the menu 'Neu'",
                                 {"Neues Projekt erstellen": True, "Neue Aufgabe hinzufügen": False})
    press(entries["Neues Projekt erstellen"])
    gone(app, "Neues Projekt erstellen", "menu item")
    dialog = find(app, "Neues Projekt", "dialog")
    press(find(dialog, "Abbrechen", "push button"))
    gone(app, "Neues Projekt", "dialog")

    tree = find(app, "Projekte", ("tree", "tree table"))
    click(tree)
    wait_for("the tree to have the keyboard", lambda: fresh(tree).getState().contains(pyatspi.STATE_FOCUSED))
    keys("Menu")
    popup_entries(app, "the tree's menu", {"Bearbeiten": False, "Nach oben verschieben": False,
                                           "Nach unten verschieben": False, "Löschen": False})
    keys("Escape")
    gone(app, "Nach oben verschieben", "menu item")

    choose_page(app, menu, "Auswertungen")
    press(find(app, "Festen Zeitraum wählen", "link"))
    periods = ["Heute", "Gestern", "Aktuelle Woche", "Letzte Woche", "Aktueller Monat", "Letzter Monat",
               "Aktuelles Quartal", "Letztes Quartal", "Aktuelles Jahr", "Letztes Jahr", "Alle Erfassungen"]
    _, entries = popup_entries(app, "the period menu", {name: True for name in periods})
    press(entries["Heute"])
    gone(app, "Heute", "menu item")

    # The tile menu's "Import und Export" opens a popup menu of its own.
    choose_page(app, menu, "Import und Export")
    popup_entries(app, "the menu 'Import und Export'", {"Daten importieren…": True, "Alle Daten exportieren": True,
                                                        "Als Kalender exportieren": True})
    keys("Escape")
    gone(app, "Daten importieren…", "menu item")


def main():
    app = application()
    print("a11y: found application '%s'" % app.name)

    top_bar = find(app, "Tempulin", "label")
    menu = find(app, "Tempulin", "popup menu", showing=False)
    if is_showing(menu):
        fail("the tile menu is open after start")

    # The page's toolbar opens the menu.
    open_menu(app, menu)
    entry = find(app, "Beteiligte Personen", "menu item")
    if os.environ.get("A11Y_DUMP"):
        dump(app, os.environ["A11Y_DUMP"])
    print("a11y: menu open; entry '%s' is a %s" % (entry.name, entry.getRoleName()))
    if find_now(app, "Menü schließen", "push button") is None:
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
    choose_page(app, menu, "Tempulin")
    start = find(app, "Start", "push button", timeout=10) if os.environ.get("REQUIRE_START") == "1" \
        else find_now(app, "Start", "push button", showing=False)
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

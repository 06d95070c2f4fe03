#!/usr/bin/python3
"""The program under weston, worked through the accessibility bus alone (no X server,
so no xdotool): "open-menu" waits for the main window, answering the note about the
missing printer, and opens the tile menu with the button "Menü" until its entries show;
"quit" chooses "Beenden" in the open menu."""
import sys

from atspi import application, find, find_now, is_showing, log, press, started, wait_for

ENTRIES = ("Beteiligte Personen", "Projekte und Aufgaben", "Auswertungen", "Einstellungen", "Datensicherung",
           "Beenden")


def open_menu(app):
    window = started(app)
    log("main window:", window.name)
    press(find(app, "Menü", "push button"))
    for name in ENTRIES:
        entry = find(app, name, "menu item")
        wait_for(f"the entry {name!r} to show", lambda: is_showing(entry))
    log("tile menu open with", ", ".join(ENTRIES))


def quit_program(app):
    entry = find_now(app, "Beenden", "menu item")
    if entry is None:
        raise SystemExit("the tile menu is not open")
    # The program ends with this press: nothing of it is left to wait for here.
    press(entry)


def main(args):
    if args == ["open-menu"]:
        open_menu(application())
    elif args == ["quit"]:
        quit_program(application())
    else:
        raise SystemExit(f"usage: {sys.argv[0]} open-menu | quit")


if __name__ == "__main__":
    main(sys.argv[1:])

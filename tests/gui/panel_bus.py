"""The panel icon and the session bus, worked from outside the program.
"tooltip X Y" rests the mouse on the panel icon at X,Y and prints the tooltip
the program shows there; "menu X Y ENTRY" opens the icon's menu with the right
mouse button and chooses the entry; "save-dialog" waits for the save dialog and closes it
with "Abbrechen"; "hold-name NAME" holds the name on the session bus (printing
"held" once it does) until it is killed."""
import subprocess
import sys

import pyatspi

from atspi import application, click, closed, find, gone, has_state, wait_for, window


def tooltip(x, y):
    app = application()
    # Moving onto the icon from outside is what makes Qt time a tooltip.
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + 40), str(y + 40)], check=True)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    tip = find(app, None, "tool tip")
    print(wait_for("the tooltip's text", lambda: tip.name))


def choose_from_menu(x, y, entry):
    app = application()
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "3"], check=True)
    item = find(app, entry, ("menu item", "check menu item"))
    wait_for(f"{entry!r} enabled", lambda: has_state(item, pyatspi.STATE_ENABLED))
    click(item)
    gone(app, entry, ("menu item", "check menu item"))


def cancel_save_dialog():
    dialog = window(application(), "Tempulin")
    click(find(dialog, "Abbrechen", "push button"))
    if not closed(dialog):
        raise SystemExit("the save dialog stayed open")


def hold_name(name):
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SESSION, name, Gio.BusNameOwnerFlags.NONE, None,
                     lambda *_: print("held", flush=True), lambda *_: loop.quit())
    loop.run()


def main(args):
    if args[:1] == ["tooltip"] and len(args) == 3:
        tooltip(int(args[1]), int(args[2]))
    elif args[:1] == ["menu"] and len(args) == 4:
        choose_from_menu(int(args[1]), int(args[2]), args[3])
    elif args == ["save-dialog"]:
        cancel_save_dialog()
    elif args[:1] == ["hold-name"] and len(args) == 2:
        hold_name(args[1])
    else:
        raise SystemExit(f"usage: {sys.argv[0]} tooltip X Y | menu X Y ENTRY | save-dialog | hold-name NAME")


if __name__ == "__main__":
    main(sys.argv[1:])

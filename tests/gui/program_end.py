"""Opens the help window from the welcome panel, brings the main window (its
X window id is the argument) back to the front and chooses "Beenden" in the
tile menu, the menu opened with the mouse and "Beenden", below the fold of a
window at its first height, reached with the key End."""
import subprocess
import sys

import pyatspi

from atspi import BUTTONS, application, click, find, has_state, keys, main_window, wait_for


def main():
    app = application()
    window = wait_for("the main window", lambda: main_window(app))
    click(find(app, "Hilfe aufrufen", "link"))
    find(app, "Tempulin - Hilfe", ("frame", "window", "filler"))
    # The help window may cover the menu button; the main window comes to the front.
    subprocess.run(["xdotool", "windowactivate", "--sync", sys.argv[1]], check=True)
    wait_for("the main window to be active", lambda: has_state(window, pyatspi.STATE_ACTIVE))
    click(find(app, "Menü", BUTTONS))
    menu = find(app, "Tempulin", "popup menu")
    wait_for("the tile menu to have the keyboard", lambda: has_state(menu, pyatspi.STATE_FOCUSED))
    keys("End")
    end = find(app, "Beenden", "menu item")
    wait_for("'Beenden' to have the keyboard", lambda: has_state(end, pyatspi.STATE_FOCUSED))
    # The program ends with this key: nothing of it is left to wait for here.
    keys("Return")


if __name__ == "__main__":
    main()

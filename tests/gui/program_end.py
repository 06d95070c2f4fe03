"""Opens the help window from the welcome panel, brings the main window (its
X window id is the argument) back to the front and chooses "Beenden" in the
tile menu, like a person with the mouse."""
import subprocess
import sys

import pyatspi

from atspi import BUTTONS, application, click, find, has_state, main_window, wait_for


def main():
    app = application()
    window = wait_for("the main window", lambda: main_window(app))
    click(find(app, "Hilfe aufrufen", "link"))
    find(app, "Tempulin - Hilfe", ("frame", "window", "filler"))
    # The help window may cover the menu button; the main window comes to the front.
    subprocess.run(["xdotool", "windowactivate", "--sync", sys.argv[1]], check=True)
    wait_for("the main window to be active", lambda: has_state(window, pyatspi.STATE_ACTIVE))
    click(find(app, "Menü", BUTTONS))
    # The program ends with this click: nothing of it is left to wait for here.
    click(find(app, "Beenden", "menu item"))


if __name__ == "__main__":
    main()

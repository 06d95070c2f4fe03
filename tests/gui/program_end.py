"""Opens the help window from the welcome panel ("--help"), or chooses
"Beenden" in the tile menu ("--quit"), like a person with the mouse."""
import sys

from atspi import application, click, find

BUTTONS = ("push button", "toggle button", "check box")


def main():
    app = application()
    if "--help" in sys.argv:
        click(find(app, "Hilfe aufrufen", "link"))
    elif "--quit" in sys.argv:
        click(find(app, "Menü", BUTTONS))
        click(find(app, "Beenden", "menu item"))


if __name__ == "__main__":
    main()

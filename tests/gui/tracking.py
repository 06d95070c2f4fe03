"""Drives a whole tracked period through the running program: Start, Pause,
Start, Stop, "Ja", the save dialog filled and saved. With "--running" it only
starts a tracking and reports its start line."""
import sys
import time

from atspi import application, click, find, keys, log, text_of, type_text, walk


# Start, Pause and Stop stay down while they hold; depending on how the toolbar
# reports that they are push, toggle or check buttons.
BUTTONS = ("push button", "toggle button", "check box")


def tool_button(app, name):
    return find(app, name, BUTTONS)


def tracked_period(app):
    click(tool_button(app, "Start"))
    time.sleep(2.2)
    click(tool_button(app, "Pause"))
    time.sleep(2.2)
    click(tool_button(app, "Start"))
    time.sleep(1.2)
    click(tool_button(app, "Stop"))
    click(find(app, "Ja", "push button"))

    dialog = find(app, "Tempulin", "dialog")
    project = find(dialog, role="combo box")
    click(project)
    keys("Down", "Return")
    combos = [n for n in _all(dialog, "combo box")]
    click(combos[1])
    keys("Down", "Return")
    memo = find(dialog, "Tätigkeiten", "text")
    click(memo)
    type_text("Entwurf besprochen")
    keys("Return")
    type_text("Angebot geschrieben")
    click(find(dialog, "Speichern", "push button"))
    time.sleep(1)


def _all(root, role):
    for node in walk(root):
        try:
            if node.getRoleName() == role:
                yield node
        except Exception:
            pass


def main():
    app = application()
    if "--running" in sys.argv:
        click(tool_button(app, "Start"))
        time.sleep(1)
        return
    if "--read" in sys.argv:
        for node in _all(app, "label"):
            text = text_of(node)
            if text.startswith("Tempulin gestartet: "):
                print(text)
                return
        raise SystemExit("no start line")
    tracked_period(app)
    log("period tracked and saved")


if __name__ == "__main__":
    main()

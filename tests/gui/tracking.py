"""Drives a whole tracked period through the running program: Start, Pause,
Start, Stop, "Ja", the save dialog filled and saved. With "--running" it only
starts a tracking; "--read" prints the start line; "--stop" stops the tracking
and leaves the save dialog open; "--offered" prints the start the open save
dialog proposes ("dd.MM.yyyy HH:mm") and saves the period."""
import sys
import time

from atspi import application, click, closed, find, keys, log, text_of, type_text, walk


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


def stop_into_the_save_dialog(app):
    click(tool_button(app, "Stop"))
    click(find(app, "Ja", "push button"))
    find(app, "Tempulin", "dialog")


def save_the_offered_period(app):
    dialog = find(app, "Tempulin", "dialog", timeout=30)
    start = " ".join(text_of(find(dialog, name, "spin button")) for name in ("Start", "Start Uhrzeit"))
    click(find(dialog, "Tätigkeiten", "text"))
    type_text("nach dem Absturz")
    click(find(dialog, "Speichern", "push button"))
    if not closed(dialog, 10):
        raise SystemExit("the save dialog stayed open")
    return start


def main():
    app = application()
    if "--running" in sys.argv:
        click(tool_button(app, "Start"))
        time.sleep(1)
        return
    if "--stop" in sys.argv:
        stop_into_the_save_dialog(app)
        return
    if "--offered" in sys.argv:
        print(save_the_offered_period(app))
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

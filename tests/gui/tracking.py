"""Drives a whole tracked period through the running program: Start, Pause,
Start, Stop, "Ja", the save dialog filled and saved. With "--running" it only
starts a tracking; "--read" prints the start line; "--stop" stops the tracking
and leaves the save dialog open; "--offered" prints the start the open save
dialog proposes ("dd.MM.yyyy HH:mm") and saves the period."""
import sys
import time

from atspi import (BUTTONS, application, choose_entry, click, closed, fill, find, find_all, keys, log, text_of,
                   type_text, wait_for, window)


def info_line(app, prefix):
    """The tracker's line that tells its state, once it starts with prefix."""
    return wait_for(f"the tracker to tell {prefix!r}", lambda: next(
        (text_of(n) for n in find_all(app, "label") if text_of(n).startswith(prefix)), None))


def elapsed_label(app):
    return wait_for("the tracker's clock", lambda: next(
        (n for n in find_all(app, "label") if n.description == "Laufzeit der Tempulin"), None))


def start(app):
    click(find(app, "Start", BUTTONS))
    return info_line(app, "Tempulin gestartet: ")


def tracked_period(app):
    # A second on the tracker's own clock, so that the end lies after the start.
    clock = elapsed_label(app)
    start(app)
    wait_for("the tracker's clock to count a second", lambda: text_of(clock) not in ("", "00:00:00"))
    click(find(app, "Pause", BUTTONS))
    info_line(app, "Tempulin angehalten")
    # The entry keeps whole seconds of pause: the pause has to last one.
    paused = time.monotonic()
    wait_for("a second of pause", lambda: time.monotonic() - paused > 1.05)
    start(app)
    click(find(app, "Stop", BUTTONS))
    click(find(app, "Ja", "push button"))

    dialog = window(app, "Tempulin")
    choose_entry(dialog, "Projekt", "Website")
    choose_entry(dialog, "Aufgabe", "Entwurf")
    fill(dialog, "Tätigkeiten", "Entwurf besprochen")
    keys("Return")
    type_text("Angebot geschrieben")
    click(find(dialog, "Speichern", "push button"))
    if not closed(dialog):
        raise SystemExit("the save dialog stayed open")


def stop_into_the_save_dialog(app):
    click(find(app, "Stop", BUTTONS))
    click(find(app, "Ja", "push button"))
    find(app, "Tempulin", "dialog")


def save_the_offered_period(app):
    dialog = window(app, "Tempulin")
    begin = " ".join(text_of(find(dialog, name, "spin button")) for name in ("Start", "Start Uhrzeit"))
    fill(dialog, "Tätigkeiten", "nach dem Absturz")
    click(find(dialog, "Speichern", "push button"))
    if not closed(dialog):
        raise SystemExit("the save dialog stayed open")
    return begin


def main():
    app = application()
    if "--running" in sys.argv:
        start(app)
    elif "--stop" in sys.argv:
        stop_into_the_save_dialog(app)
    elif "--offered" in sys.argv:
        print(save_the_offered_period(app))
    elif "--read" in sys.argv:
        print(info_line(app, "Tempulin gestartet: "))
    else:
        tracked_period(app)
        log("period tracked and saved")


if __name__ == "__main__":
    main()

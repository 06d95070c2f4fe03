"""Works the area, project, person, task and document dialogs of the launcher
like a person: finds each control over AT-SPI by role and name, clicks and
types with xdotool, and writes each dialog's accessible tree and a screenshot
to the output folder. Arguments: output folder, path of the file to link."""
import subprocess
import sys

import pyatspi

from atspi import (application, choose_entry, clean, click, closed, fill, find, focus, focused, fresh, has_state, keys,
                   labelled, log, text_of, type_into, type_text, walk, wait_for, window)


def shot(out, name):
    subprocess.run(["import", "-window", "root", f"{out}/{name}.png"], check=False)


def dump(out, dialog, name):
    with open(f"{out}/{name}-tree.txt", "w", encoding="utf-8") as tree:
        for node in walk(dialog):
            try:
                box = node.queryComponent().getExtents(0)
                tree.write(f"{node.getRoleName()}\t{node.name!r}\t{node.description!r}\t"
                           f"{box.x},{box.y} {box.width}x{box.height}\n")
            except Exception:
                continue


def dialog_named(app, title):
    return window(app, title)


def save(dialog):
    click(find(dialog, "Speichern", "push button"))
    if not closed(dialog):
        raise SystemExit(f"{dialog.name!r} stayed open after Speichern")


def area(app, out):
    dialog = dialog_named(app, "Neuer Bereich")
    fill(dialog, "Bezeichnung", "Entwicklung")
    dump(out, dialog, "area")
    save(dialog)


def project(app, out):
    dialog = dialog_named(app, "Neues Projekt")
    dump(out, dialog, "project")
    shot(out, "project-new")
    click(find(dialog, "Neuen Auftraggeber hinzufügen", "push button"))
    person = dialog_named(app, "Neue Person")
    fill(person, "Firma", "Kunde GmbH")
    save(person)
    client = labelled(dialog, "Auftraggeber, der den Auftrag erteilt", "combo box")
    try:
        wait_for("the new client to be chosen", lambda: clean(fresh(client).name) == "Kunde GmbH", timeout=5)
    except SystemExit:
        raise SystemExit(f"the new client is not selected: {client.name!r}")
    choose_entry(dialog, "Bereich", "Entwicklung")
    fill(dialog, "Projekt-Nummer", "2024-07")
    fill(dialog, "Bezeichnung", "Website \"Neu\"; €")
    focus(find(dialog, "Stundenlohn", "text"))
    keys("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
    type_text("45.50")
    shot(out, "project-filled")
    save(dialog)


def task(app, out):
    dialog = dialog_named(app, "Neue Aufgabe")
    fill(dialog, "Bezeichnung", "Entwurf")
    due = find(dialog, "Fertigstellung bis", "check box")
    click(due)
    wait_for("the due date to be ticked", lambda: has_state(due, pyatspi.STATE_CHECKED))
    dump(out, dialog, "task")
    shot(out, "task-filled")
    save(dialog)


def choose(chooser, field, path):
    """Types the path into the chooser's name field and takes it with Return.
    On a busy machine the window manager may not yet have given the chooser the
    keyboard (hence the click), and the chooser may still have the folder
    selected that the path passed through while it was typed: Return then opens
    that folder instead of taking the file. Like a person, type it again."""
    for _ in range(3):
        focus(field)
        type_into(field, path)
        keys("Return")
        if closed(chooser, 5):
            return
        log("the chooser stayed open after Return; its name field holds", repr(text_of(field)))
        keys("ctrl+a", "BackSpace")
    raise SystemExit(f"the chooser did not take {path!r}")


def document(app, out, path):
    dialog = dialog_named(app, "Dokument")
    click(find(dialog, "Datei wählen", "push button"))
    chooser = dialog_named(app, "Dokument wählen")
    # The file name field has the focus; a whole path is taken as typed.
    field = focused(chooser, "text")
    shot(out, "document-chooser")
    choose(chooser, field, path)
    name = find(dialog, "Bezeichnung", "text")
    wanted = path.rsplit("/", 1)[1].rsplit(".", 1)[0]
    try:
        wait_for("the document's name", lambda: text_of(name) == wanted)
    except SystemExit:
        raise SystemExit(f"document name field holds {text_of(name)!r}, expected {wanted!r}")
    dump(out, dialog, "document")
    shot(out, "document-filled")
    log("document name field:", repr(text_of(name)))
    keys("ctrl+s")
    if not closed(dialog):
        raise SystemExit("the document dialog stayed open after Ctrl+S")


def main():
    out, path = sys.argv[1], sys.argv[2]
    app = application()
    area(app, out)
    project(app, out)
    task(app, out)
    document(app, out, path)


if __name__ == "__main__":
    main()

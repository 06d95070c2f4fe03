"""Works the area, project, person, task and document dialogs of the launcher
like a person: finds each control over AT-SPI by role and name, clicks and
types with xdotool, and writes each dialog's accessible tree and a screenshot
to the output folder. Arguments: output folder, path of the file to link."""
import subprocess
import sys
import time

import pyatspi

from atspi import (application, clean, click, closed, find, focused, keyboard_window, keys, log, text_of,
                   type_text, walk)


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


def labelled(dialog, label, role, timeout=15):
    """The control a screen reader announces with that label: combo boxes are
    named by their current entry, and tied to their label by a relation."""
    end = time.time() + timeout
    while True:
        for node in walk(dialog):
            try:
                if node.getRoleName() != role:
                    continue
                for relation in node.getRelationSet():
                    if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                        continue
                    for i in range(relation.getNTargets()):
                        if clean(relation.getTarget(i).name).rstrip(":") == label:
                            return node
            except Exception:
                continue
        if time.time() > end:
            raise SystemExit(f"no {role} labelled {label!r}")
        time.sleep(0.3)


def dialog_named(app, title):
    return find(app, title, "dialog", timeout=20)


def type_into(field, text):
    """Types the text into the focused field. Should a key still get lost on a
    busy machine, the field is cleared and typed again, and each miss is logged
    with the window that had the keyboard."""
    for _ in range(3):
        type_text(text)
        if text_of(field) == text:
            return
        log("typed", repr(text), "but the field holds", repr(text_of(field)), "; keyboard focus:", keyboard_window())
        keys("ctrl+a", "BackSpace")
    raise SystemExit(f"field holds {text_of(field)!r} after typing {text!r}")


def fill(dialog, name, text, role="text"):
    field = find(dialog, name, role)
    click(field)
    type_into(field, text)
    return field


def choose_first_entry(dialog, name):
    click(labelled(dialog, name, "combo box"))
    keys("Down", "Return")


def area(app, out):
    dialog = dialog_named(app, "Neuer Bereich")
    fill(dialog, "Bezeichnung", "Entwicklung")
    dump(out, dialog, "area")
    click(find(dialog, "Speichern", "push button"))


def project(app, out):
    dialog = dialog_named(app, "Neues Projekt")
    dump(out, dialog, "project")
    shot(out, "project-new")
    click(find(dialog, "Neuen Auftraggeber hinzufügen", "push button"))
    person = dialog_named(app, "Neue Person")
    fill(person, "Firma", "Kunde GmbH")
    click(find(person, "Speichern", "push button"))
    time.sleep(0.5)
    client = labelled(dialog, "Auftraggeber, der den Auftrag erteilt", "combo box")
    if clean(client.name) != "Kunde GmbH":
        raise SystemExit(f"the new client is not selected: {client.name!r}")
    choose_first_entry(dialog, "Bereich")
    fill(dialog, "Projekt-Nummer", "2024-07")
    fill(dialog, "Bezeichnung", "Website \"Neu\"; €")
    rate = find(dialog, "Stundenlohn", "text")
    click(rate)
    keys("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
    type_text("45.50")
    shot(out, "project-filled")
    click(find(dialog, "Speichern", "push button"))


def task(app, out):
    dialog = dialog_named(app, "Neue Aufgabe")
    fill(dialog, "Bezeichnung", "Entwurf")
    click(find(dialog, "Fertigstellung bis", "check box"))
    dump(out, dialog, "task")
    shot(out, "task-filled")
    click(find(dialog, "Speichern", "push button"))


def choose(chooser, field, path):
    """Types the path into the chooser's name field and takes it with Return.
    On a busy machine the window manager may not yet have given the chooser the
    keyboard (hence the click), and the chooser may still have the folder
    selected that the path passed through while it was typed: Return then opens
    that folder instead of taking the file. Like a person, type it again."""
    for _ in range(3):
        click(field)
        type_into(field, path)
        time.sleep(0.5)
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
    field = focused(chooser, "text", timeout=20)
    shot(out, "document-chooser")
    choose(chooser, field, path)
    name = find(dialog, "Bezeichnung", "text")
    wanted = path.rsplit("/", 1)[1].rsplit(".", 1)[0]
    end = time.time() + 20
    while text_of(name) != wanted:
        if time.time() > end:
            raise SystemExit(f"document name field holds {text_of(name)!r}, expected {wanted!r}")
        time.sleep(0.2)
    dump(out, dialog, "document")
    shot(out, "document-filled")
    log("document name field:", repr(text_of(name)))
    keys("ctrl+s")


def main():
    out, path = sys.argv[1], sys.argv[2]
    app = application()
    area(app, out)
    project(app, out)
    task(app, out)
    document(app, out, path)
    time.sleep(0.5)


if __name__ == "__main__":
    main()

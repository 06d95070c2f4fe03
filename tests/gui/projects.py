"""Works the projects page of the running program like a person: opens it from
the tile menu, creates a project and two tasks through the toolbar's "Neu"
menu and the dialogs, moves a task up with the tree's popup menu, collapses
its project, finds the task with the search dialog (which opens the project
again) and moves it down from the keyboard. The database file is given first;
each step is checked there with the sqlite3 shell."""
import subprocess
import sys
import time

import pyatspi

from atspi import application, centre, click, find, keys, log, type_text, walk

ROWS = ("tree item", "table cell", "list item")
BUTTONS = ("push button", "toggle button")


def sql(db, statement):
    return subprocess.run(["sqlite3", db, statement], check=True, capture_output=True, text=True).stdout.strip()


def expect(db, statement, wanted, step):
    got = ""
    for _ in range(25):
        got = sql(db, statement)
        if got == wanted:
            log(f"{step}: {got}")
            return
        time.sleep(0.2)
    raise SystemExit(f"after {step}: {statement!r} gave {got!r}, expected {wanted!r}")


def right_click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "3"], check=True)
    time.sleep(0.5)


def selected_rows(app):
    names = []
    for node in walk(app):
        try:
            if node.getRoleName() in ROWS and node.getState().contains(pyatspi.STATE_SELECTED):
                names.append(node.name)
        except Exception:
            continue
    return names


def create(app, access_key, title, name):
    """"Neu" on the toolbar, an entry of its menu by access key, the dialog filled and saved."""
    click(find(app, "Neu", BUTTONS))
    time.sleep(0.5)
    keys(access_key)
    dialog = find(app, title, "dialog", timeout=20)
    field = find(dialog, "Bezeichnung", "text")
    click(field)
    type_text(name)
    click(find(dialog, "Speichern", "push button"))
    time.sleep(0.5)


def main():
    db = sys.argv[1]
    order = "SELECT group_concat(Bezeichnung, '|') FROM (SELECT Bezeichnung FROM Aufgaben " \
            "WHERE Projekt_ID = 'PR000001' ORDER BY PositionNr)"
    app = application()
    click(find(app, "Menü", BUTTONS))
    click(find(app, "Projekte und Aufgaben", "menu item"))
    find(app, "Projekte", ("tree", "tree table"))
    for name in ("Menü", "Neu", "Bearbeiten", "Löschen", "Suche", "Drucken"):
        find(app, name, BUTTONS)
    # The area filter is named by its label, as screen readers on Linux take it.
    combo = find(app, role="combo box")
    labels = [r.getTarget(i).name for r in combo.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
    if "Bereich:" not in labels:
        raise SystemExit(f"area filter labelled by {labels!r}")

    # "Neues &Projekt erstellen", then "Neue &Aufgabe hinzufügen" twice: the
    # saved rows come back selected, so the second task goes to the same project.
    create(app, "p", "Neues Projekt", "Website")
    expect(db, "SELECT Projekt_ID || '|' || Bezeichnung FROM Projekte", "PR000001|Website", "creating the project")
    if selected_rows(app) != ["Website"]:
        raise SystemExit(f"the new project is not selected: {selected_rows(app)!r}")
    create(app, "a", "Neue Aufgabe", "Entwurf")
    if selected_rows(app) != ["Entwurf"]:
        raise SystemExit(f"the new task is not selected: {selected_rows(app)!r}")
    create(app, "a", "Neue Aufgabe", "Umsetzung")
    expect(db, order, "Entwurf|Umsetzung", "creating the tasks")

    # Move the second task up with the popup menu.
    right_click(find(app, "Umsetzung", ROWS))
    # The popup menu's entries are reached by their access keys: "Nach &oben verschieben".
    keys("o")
    expect(db, order, "Umsetzung|Entwurf", "moving up")

    # Collapse the project again; the search finds the task and opens it.
    click(find(app, "Website", ROWS))
    keys("space")
    time.sleep(0.5)
    click(find(app, "Suche", BUTTONS))
    dialog = find(app, "Suche", "dialog")
    click(find(dialog, "Suchbegriff", "text"))
    type_text("umsetz")
    keys("Return")
    time.sleep(0.5)
    keys("Escape")
    time.sleep(0.5)
    rows = selected_rows(app)
    if rows != ["Umsetzung"]:
        raise SystemExit(f"after searching: selected {rows!r}")
    log("search selected", rows)

    # The popup menu from the keyboard: "Nach &unten verschieben".
    keys("Menu")
    time.sleep(0.5)
    keys("u")
    expect(db, order, "Entwurf|Umsetzung", "moving down")


if __name__ == "__main__":
    main()

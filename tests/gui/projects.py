"""Works the projects page of the running program like a person: opens it from
the tile menu, creates a project and two tasks through the toolbar's "Neu"
menu and the dialogs, moves a task up with the tree's popup menu, collapses
its project, finds the task with the search dialog (which opens the project
again) and moves it down from the keyboard. Then it opens the first task's
details page, adds a time entry by hand through its toolbar and exports the
task's entries as CSV. The database file is given first, the CSV file to write
second; each step is checked there with the sqlite3 shell, the CSV file by its
bytes."""
import subprocess
import sys
import time

import pyatspi

from atspi import application, centre, click, find, focused, keys, log, text_of, type_text, walk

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

    time_entry(app, db)
    csv_export(app, sys.argv[2])


def time_entry(app, db):
    """The task's details page shows on the right; "Neu" in its toolbar opens
    the time-entry dialog, filled from the keyboard: the first section of each
    picker is selected when Tab reaches it, and the digits run on from section
    to section."""
    click(find(app, "Entwurf", ROWS))
    find(app, "Website - Entwurf", "label")
    entries = find(app, "Tempulinen", ("tree", "tree table", "table", "list"))
    click(find(entries.parent, "Neu", BUTTONS))
    dialog = find(app, "Neue Tempulin", "dialog")
    pickers = sorted((n for n in walk(dialog) if n.getRoleName() == "spin button"),
                     key=lambda n: (centre(n)[1], centre(n)[0]))
    if len(pickers) != 5:
        raise SystemExit(f"time-entry dialog has {len(pickers)} pickers")
    if centre(focused(dialog, "spin button")) != centre(pickers[0]):
        raise SystemExit("the start date does not have the focus")
    for digits in ("05032024", "2200", "06032024", "0130", "0015"):
        type_text(digits)
        keys("Tab")
    shown = [text_of(n) for n in pickers]
    if shown != ["05.03.2024", "22:00", "06.03.2024", "01:30", "00:15"]:
        raise SystemExit(f"time-entry dialog shows {shown!r}")
    type_text("Skizzen")
    keys("Return")
    type_text("Logo; Farben")
    click(find(dialog, "Speichern", "push button"))
    # A new entry starts from the current moment; the pickers show no seconds,
    # so the typed times keep that moment's seconds.
    expect(db, "SELECT Erfassung_ID, Aufgabe_ID, VonDatum, substr(VonZeit, 1, 5), BisDatum, "
               "substr(BisZeit, 1, 5), Pause, "
               "replace(Taetigkeiten, char(13, 10), '/') FROM Erfassungen",
           "ZE000001|AG000001|2024-03-05|22:00|2024-03-06|01:30|00:15:00|Skizzen/Logo; Farben",
           "adding a time entry")
    # The list and the page's sums take the new entry in.
    find(app, "Tempulinen (1)", "label")
    find(app, "Arbeitszeit: 03 h 15 min", "label")


def csv_export(app, target):
    """The details page's "Speichern" writes the list with the page's lines above it."""
    entries = find(app, "Tempulinen", ("tree", "tree table", "table", "list"))
    click(find(entries.parent, "Speichern", BUTTONS))
    chooser = find(app, "Daten exportieren...", ("dialog", "file chooser"), timeout=20)
    # The file name field has the focus, holding the offered name.
    focused(chooser, "text")
    keys("ctrl+a")
    type_text(target)
    keys("Return")
    click(find(app, "Nein", "push button", timeout=20))
    wanted = ('"Tempulinen"\r\n""\r\n"Website - Entwurf"\r\n"Keine Beschreibung vorhanden"\r\n'
              '"Keine Fertigstellung angegeben"\r\n"Noch nicht abgeschlossen"\r\n""\r\n'
              '"";"Start";"Ende";"Pause";"Zeit";"T\xe4tigkeiten"\r\n'
              '"1";"05.03.2024 22:00";"06.03.2024 01:30";"00:15";"03:15";"Skizzen/Logo; Farben"\r\n'
              ).encode("cp1252")
    with open(target, "rb") as file:
        got = file.read()
    if got != wanted:
        raise SystemExit(f"CSV file holds {got!r}, expected {wanted!r}")
    log("CSV export:", len(got), "bytes as expected")


if __name__ == "__main__":
    main()

"""Works the projects page of the running program like a person: opens it from
the tile menu, creates a project and two tasks through the toolbar's "Neu"
menu and the dialogs, moves a task up with the tree's popup menu, collapses
its project, finds the task with the search dialog (which opens the project
again) and moves it down from the keyboard. Then it opens the first task's
details page, adds a time entry by hand through its toolbar and exports the
task's entries as CSV. The database file is given first, the CSV file to write
second; each step is checked there with the sqlite3 shell, the CSV file by its
bytes."""
import sys

import pyatspi

from atspi import (BUTTONS, LISTS, ROWS, answer, application, centre, choose_page, click, closed, expect_sql, fill,
                   find, focused, gone, keys, log, right_click, selected_rows, text_of, type_into, type_text, walk,
                   wait_for, window)


def create(app, access_key, title, name):
    """"Neu" on the toolbar, an entry of its menu by access key, the dialog filled and saved."""
    click(find(app, "Neu", BUTTONS))
    find(app, "Neues Projekt erstellen", "menu item")
    keys(access_key)
    dialog = window(app, title)
    fill(dialog, "Bezeichnung", name)
    click(find(dialog, "Speichern", "push button"))
    if not closed(dialog):
        raise SystemExit(f"{title!r} stayed open after Speichern")


def selected(app, names, step):
    wait_for(f"{names!r} selected after {step}", lambda: selected_rows(app) == names)


def move_with_popup(app, access_key):
    """The open popup menu's entry chosen by its access key."""
    find(app, "Nach oben verschieben", "menu item")
    keys(access_key)
    gone(app, "Nach oben verschieben", "menu item")


def main():
    db = sys.argv[1]
    order = "SELECT group_concat(Bezeichnung, '|') FROM (SELECT Bezeichnung FROM Aufgaben " \
            "WHERE Projekt_ID = 'PR000001' ORDER BY PositionNr)"
    app = application()
    choose_page(app, "Projekte und Aufgaben")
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
    expect_sql(db, "SELECT Projekt_ID || '|' || Bezeichnung FROM Projekte", "PR000001|Website",
               "creating the project")
    selected(app, ["Website"], "creating the project")
    create(app, "a", "Neue Aufgabe", "Entwurf")
    selected(app, ["Entwurf"], "creating the first task")
    create(app, "a", "Neue Aufgabe", "Umsetzung")
    expect_sql(db, order, "Entwurf|Umsetzung", "creating the tasks")

    # Move the second task up with the popup menu; its entries are reached by
    # their access keys: "Nach &oben verschieben".
    right_click(find(app, "Umsetzung", ROWS))
    move_with_popup(app, "o")
    expect_sql(db, order, "Umsetzung|Entwurf", "moving up")

    # Collapse the project again; the search finds the task and opens it.
    click(find(app, "Website", ROWS))
    selected(app, ["Website"], "clicking the project")
    keys("space")
    gone(app, "Umsetzung", ROWS)
    click(find(app, "Suche", BUTTONS))
    dialog = window(app, "Suche")
    fill(dialog, "Suchbegriff", "umsetz")
    keys("Return")
    selected(app, ["Umsetzung"], "searching")
    keys("Escape")
    if not closed(dialog):
        raise SystemExit("the search dialog stayed open after Escape")
    selected(app, ["Umsetzung"], "closing the search")
    log("search selected", selected_rows(app))

    # The popup menu from the keyboard: "Nach &unten verschieben".
    keys("Menu")
    move_with_popup(app, "u")
    expect_sql(db, order, "Entwurf|Umsetzung", "moving down")

    time_entry(app, db)
    csv_export(app, sys.argv[2])


def time_entry(app, db):
    """The task's details page shows on the right; "Neu" in its toolbar opens
    the time-entry dialog, filled from the keyboard: the first section of each
    picker is selected when Tab reaches it, and the digits run on from section
    to section."""
    click(find(app, "Entwurf", ROWS))
    find(app, "Website - Entwurf", "label")
    entries = find(app, "Tempulinen", LISTS)
    click(find(entries.parent, "Neu", BUTTONS))
    dialog = window(app, "Neue Tempulin")
    pickers = sorted((n for n in walk(dialog) if n.getRoleName() == "spin button"),
                     key=lambda n: (centre(n)[1], centre(n)[0]))
    if len(pickers) != 5:
        raise SystemExit(f"time-entry dialog has {len(pickers)} pickers")
    if centre(focused(dialog, "spin button")) != centre(pickers[0]):
        raise SystemExit("the start date does not have the focus")
    for digits in ("05032024", "2200", "06032024", "0130", "0015"):
        type_text(digits)
        keys("Tab")
    wanted = ["05.03.2024", "22:00", "06.03.2024", "01:30", "00:15"]
    try:
        wait_for("the typed times", lambda: [text_of(n) for n in pickers] == wanted, timeout=5)
    except SystemExit:
        raise SystemExit(f"time-entry dialog shows {[text_of(n) for n in pickers]!r}")
    type_text("Skizzen")
    keys("Return")
    type_text("Logo; Farben")
    click(find(dialog, "Speichern", "push button"))
    # A new entry starts from the current moment; the pickers show no seconds,
    # so the typed times keep that moment's seconds.
    expect_sql(db, "SELECT Erfassung_ID, Aufgabe_ID, VonDatum, substr(VonZeit, 1, 5), BisDatum, "
                   "substr(BisZeit, 1, 5), Pause, "
                   "replace(Taetigkeiten, char(13, 10), '/') FROM Erfassungen",
               "ZE000001|AG000001|2024-03-05|22:00|2024-03-06|01:30|00:15:00|Skizzen/Logo; Farben",
               "adding a time entry")
    # The list and the page's sums take the new entry in.
    find(app, "Tempulinen (1)", "label")
    find(app, "Arbeitszeit: 03 h 15 min", "label")


def csv_export(app, target):
    """The details page's "Speichern" writes the list with the page's lines above it."""
    entries = find(app, "Tempulinen", LISTS)
    click(find(entries.parent, "Speichern", BUTTONS))
    chooser = window(app, "Daten exportieren...", ("dialog", "file chooser"))
    # The file name field has the focus, holding the offered name.
    field = focused(chooser, "text")
    keys("ctrl+a")
    type_into(field, target)
    keys("Return")
    if not closed(chooser):
        raise SystemExit("the export dialog stayed open")
    answer(app, "Informationen", "Nein")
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

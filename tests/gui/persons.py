"""Works the persons page of the running program like a person: a new person
with Ctrl+N, opened again with a double click and given a company, deleted
with the Delete key. The database file is the argument; the sqlite3 shell
checks it after each step."""
import sys

import pyatspi

from atspi import (ROWS, answer, application, choose_page, click, closed, expect_sql, fill, find, find_all, has_state,
                   keys, wait_for, window)


def row_of(app, text):
    return wait_for(f"a row with {text!r}", lambda: next(
        (n for n in find_all(app, ROWS) if text in (n.name or "")), None))


def save(dialog):
    click(find(dialog, "Speichern", "push button"))
    if not closed(dialog):
        raise SystemExit(f"{dialog.name!r} stayed open after Speichern")


def main():
    db = sys.argv[1]
    app = application()
    choose_page(app, "Beteiligte Personen")
    find(app, "Beteiligte Personen", ("table", "tree table", "list", "tree"))

    # Ctrl+N opens the dialog for a new person; a last name is enough.
    keys("ctrl+n")
    dialog = window(app, "Neue Person")
    fill(dialog, "Nachname", "Muster")
    save(dialog)
    expect_sql(db, "SELECT Person_ID || '|' || PositionNr || '|' || Art || '|' || Nachname || '|' || Land "
                   "FROM Personen", "PN000001|1|0|Muster|Deutschland", "creating")

    # A double click on the new row opens it; the company is added.
    click(row_of(app, "Muster"), repeat=2)
    dialog = window(app, "Person bearbeiten")
    fill(dialog, "Firma", "Beispiel GmbH")
    save(dialog)
    expect_sql(db, "SELECT Person_ID || '|' || Firma || '|' || Nachname FROM Personen",
               "PN000001|Beispiel GmbH|Muster", "editing")

    # The Delete key asks first; "Ja" removes the person.
    row = row_of(app, "Muster")
    click(row)
    wait_for("the row to be selected", lambda: has_state(row, pyatspi.STATE_SELECTED))
    keys("Delete")
    answer(app, "Bestätigen", "Ja")
    expect_sql(db, "SELECT COUNT(*) FROM Personen", "0", "deleting")


if __name__ == "__main__":
    main()

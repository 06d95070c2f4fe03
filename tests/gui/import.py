"""Imports a file through "Import und Export" and "Daten importieren…" in its
popup menu, chosen with the keyboard, as a person does: the path typed
into the file dialog with Return, the preview read like a screen reader reads
it, then "Importieren" and the closing message ("import"); or, for a file
imported before, the preview's summary checked and the window left with
Escape ("again")."""
import sys

from atspi import answer, application, choose_page, closed, find, gone, keys, log, type_text, window


def preview_of(app, path):
    choose_page(app, "Import und Export")
    # The popup opens with its first entry chosen; Down and Up walk it.
    find(app, "Daten importieren…", "menu item")
    keys("Down", "Up", "Return")
    window(app, "Datei für den Import wählen")
    type_text(path)
    keys("Return")
    preview = window(app, "Daten importieren")
    find(preview, "Vorschau")
    return preview


def main():
    path, step = sys.argv[1], sys.argv[2]
    app = application()
    preview = preview_of(app, path)
    summary = find(preview, "5 neue Einträge vom 01.03.2024 bis 27.10.2024; 0 bereits importiert, 1 übersprungen."
                   if step == "import" else
                   "0 neue Einträge; 5 bereits importiert, 1 übersprungen.", "label")
    log("preview:", summary.name)
    if step == "import":
        find(preview, "Kunde-Nord")
        keys("Return")  # "Importieren" is the default button
        answer(app, "Informationen", "OK")
        # the tracking page beneath, built again, now has projects to book on
        gone(app, "Kein Projekt für die Tempulin vorhanden", "label")
    else:
        keys("Escape")
    if not closed(preview):
        raise SystemExit("the preview stayed open")


if __name__ == "__main__":
    main()

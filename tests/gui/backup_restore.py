"""Opens "Datensicherung" from the tile menu of the running program and
either makes a backup ("backup") or restores it ("restore"), answering the
program's questions and messages as a person does. After a restore the
program ends by itself."""
import sys

from atspi import answer, application, choose_page, click, closed, find, window


def backup_dialog(app):
    choose_page(app, "Datensicherung")
    return window(app, "Datensicherung")


def main():
    app = application()
    dialog = backup_dialog(app)
    if sys.argv[1:] == ["backup"]:
        click(find(dialog, "Datenbank sichern", "push button"))
        answer(app, "Bestätigen", "OK")
        answer(app, "Informationen", "OK")
        if not closed(dialog):
            raise SystemExit("the backup dialog stayed open after the backup")
    elif sys.argv[1:] == ["restore"]:
        click(find(dialog, "Wiederherstellen", "push button"))
        answer(app, "Informationen", "OK")  # "Beim Wiederherstellen werden die aktuellen Daten überschrieben!"
        answer(app, "Informationen", "OK")  # done; the program ends
    else:
        raise SystemExit(f"usage: {sys.argv[0]} backup | restore")


if __name__ == "__main__":
    main()

"""Works the invoices like a person: on the projects page the project's popup
menu opens "Eigene Angaben…" (a wrong IBAN is refused, then the details are
saved), then "Rechnung erstellen…": a free line with markup characters is
added, one with a price that is no number is refused, and the invoice is
stored with "Rechnung festschreiben". "Rechnungen…" lists it, and it is saved
again from there as PDF and XRechnung under the name given second. Each step
is checked in the database given first with the sqlite3 shell."""
import sys

from atspi import (BUTTONS, ROWS, answer, application, choose_page, click, closed, expect_sql, fill, find, focused,
                   keys, right_click, type_into, window)


def popup(app, row, access_key, entry):
    """The project row's popup menu, an entry chosen by its access key."""
    right_click(find(app, row, ROWS))
    find(app, entry, "menu item")
    keys(access_key)


def press_button(dialog, name):
    click(find(dialog, name, "push button"))


def own_details(app, db):
    popup(app, "Website", "i", "Eigene Angaben…")
    dialog = window(app, "Eigene Angaben")
    for name, text in (("Name oder Firma", "Jana Beispiel IT"), ("Straße", "Lindenweg 3"), ("PLZ", "04109"),
                       ("Ort", "Leipzig"), ("Steuernummer", "231/123/45678"), ("Kontoinhaber", "Jana Beispiel"),
                       ("IBAN", "DE88 3704 0044 0532 0130 00"), ("Ansprechpartner", "Jana Beispiel"),
                       ("Telefon", "0341 123456"), ("E-Mail", "jana@example.org")):
        fill(dialog, name, text)
    press_button(dialog, "Speichern")
    answer(app, "Informationen", "OK")
    expect_sql(db, "SELECT count(*) FROM sqlite_master WHERE name = 'Eigene_Angaben'", "0", "a wrong IBAN")
    iban = find(dialog, "IBAN", "text")
    click(iban)
    keys("ctrl+a", "BackSpace")
    type_into(iban, "DE89 3704 0044 0532 0130 00")
    press_button(dialog, "Speichern")
    if not closed(dialog):
        raise SystemExit("'Eigene Angaben' stayed open after Speichern")
    expect_sql(db, "SELECT Wert FROM Eigene_Angaben WHERE Schluessel = 'IBAN'", "DE89 3704 0044 0532 0130 00",
               "saving the own details")


def make_invoice(app, db):
    popup(app, "Website", "e", "Rechnung erstellen…")
    dialog = window(app, "Rechnung erstellen")
    find(dialog, "Entwurf", ROWS)
    fill(dialog, "Positionstext", 'Lizenz <Pro> & "Plus"')
    fill(dialog, "Einzelpreis", "49,9x")
    press_button(dialog, "Hinzufügen")
    answer(app, "Informationen", "OK")
    price = find(dialog, "Einzelpreis", "text")
    click(price)
    keys("ctrl+a", "BackSpace")
    type_into(price, "49,99")
    press_button(dialog, "Hinzufügen")
    # Found as a screen reader names it: atspi.py leaves out the "&" of names.
    find(dialog, 'Lizenz <Pro>  "Plus"', ROWS)
    press_button(dialog, "Rechnung festschreiben")
    answer(app, "Bestätigen", "Nein")
    if not closed(dialog):
        raise SystemExit("'Rechnung erstellen' stayed open after storing")
    expect_sql(db, "SELECT group_concat(Text, '|') FROM Rechnungspositionen", 'Entwurf|Lizenz <Pro> & "Plus"',
               "storing the invoice")
    expect_sql(db, "SELECT count(*) FROM Rechnung_Erfassungen", "2", "billing the entries")


def save_again(app, db, target):
    popup(app, "Website", "g", "Rechnungen…")
    dialog = window(app, "Rechnungen")
    number = sys.argv[3]
    click(find(dialog, number, ROWS))
    press_button(dialog, "Speichern...")
    chooser = window(app, "Speichern unter...", ("dialog", "file chooser"))
    field = focused(chooser, "text")
    keys("ctrl+a")
    type_into(field, target)
    keys("Return")
    if not closed(chooser):
        raise SystemExit("the save dialog stayed open")
    answer(app, "Informationen", "OK")
    keys("Escape")
    if not closed(dialog):
        raise SystemExit("'Rechnungen' stayed open after Escape")


def main():
    db, target = sys.argv[1], sys.argv[2]
    app = application()
    choose_page(app, "Projekte und Aufgaben")
    click(find(app, "Website", ROWS))
    own_details(app, db)
    make_invoice(app, db)
    save_again(app, db, target)


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# An invoice made through the real program: own details, the invoice of a
# project's two entries with a free line, stored, reopened from the archive
# and saved as PDF/A-3 (Factur-X) and XRechnung (invoices.py). The files are
# checked with qpdf and the e-invoice checker.
set -euo pipefail
. "$(dirname "$0")/gui_session.sh"
gui_session "$@"

seed_database <<'SQL'
INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Strasse, Plz, Ort, Land)
  VALUES ('PN000001', 1, 2, 'Muster & Söhne GmbH', 'Hauptstraße 5', '10115', 'Berlin', 'Deutschland');
INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, PositionNr, Nummer, Bezeichnung, Stundenlohn)
  VALUES ('PR000001', '', 'PN000001', '', 1, 'P-17', 'Website', '80,00');
INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES ('AG000001', 'PR000001', 1, 'Entwurf');
INSERT INTO Erfassungen VALUES
  ('ZE000001', 'AG000001', '2026-03-02', '09:00:00', '2026-03-02', '11:30:00', '00:15:00', 'a'),
  ('ZE000002', 'AG000001', '2026-03-03', '08:00:00', '2026-03-03', '09:05:00', '00:00:00', 'b');
SQL
skip_welcome

number="RE-$(date +%Y)-0001"
start_program
drive invoices.py "$db" "$home/Rechnung.pdf" "$number"
shot invoices
close_program

expect_db "SELECT Rechnung_Nr || '|' || Netto || '|' || Brutto FROM Rechnungen" "$number|31665|37681"
[ -f "$home/Rechnung.pdf" ] || fail "no PDF written"
[ -f "$home/Rechnung-xrechnung.xml" ] || fail "no XRechnung written"
qpdf --check "$home/Rechnung.pdf" > "$out/invoices-qpdf.txt" || fail "qpdf --check failed: $(cat "$out/invoices-qpdf.txt")"
qpdf --show-attachment=factur-x.xml "$home/Rechnung.pdf" > "$home/factur-x.xml" || fail "the PDF carries no factur-x.xml"
grep -q "<ram:ID>$number</ram:ID>" "$home/factur-x.xml" || fail "the embedded factur-x.xml is not the one of $number"
"$here/../../../shared/einvoice/validate" "$home/Rechnung-xrechnung.xml" > "$out/invoices-validate.txt" \
  || fail "the XRechnung is not valid: $(cat "$out/invoices-validate.txt")"
# Left beside the logs to be looked at (pdftoppm).
cp "$home/Rechnung.pdf" "$out/invoices.pdf"
echo "invoices test passed"

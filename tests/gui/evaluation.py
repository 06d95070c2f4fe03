"""Opens "Auswertungen" in the running program, chooses the project given on
the command line and "Letzter Monat", and exports the legend to the CSV file
given second. Prints the chart's description (its legend) as a screen reader
hears it."""
import os
import sys

from atspi import (BUTTONS, answer, application, choose_page, click, closed, find, find_now, focused, keys,
                   type_into, walk, wait_for, window)


def main():
    project, target = sys.argv[1], sys.argv[2]
    app = application()
    choose_page(app, "Auswertungen")
    click(find(app, project, "list item"))
    chart = wait_for("the chart of the project", lambda: next(
        (n for n in walk(app) if n.name == project and n.getRoleName() != "list item" and n.description), None))
    click(find(app, "Festen Zeitraum wählen", ("label", "link", "push button")))
    # The popup menu's entries are reached by their access keys, as a person would: "&Letzter Monat".
    find(app, "Letzter Monat", "menu item")
    shown = chart.description
    keys("l")
    wait_for("the chart to show last month", lambda: find_now(app, "Letzter Monat", "menu item") is None
             and chart.description != shown)
    click(find(app, "Exportieren", BUTTONS))
    dialog = window(app, "Auswertung exportieren...", ("dialog", "file chooser"))
    # The file name field has the focus, holding the offered name.
    field = focused(dialog, "text")
    keys("ctrl+a")
    type_into(field, target)
    keys("Return")
    if not closed(dialog):
        raise SystemExit("the export dialog stayed open")
    answer(app, "Bestätigen", "Nein")
    wait_for("the CSV file", lambda: os.path.exists(target))
    # The chart is named by its title, the chosen project, and tells its legend.
    print(chart.description)


if __name__ == "__main__":
    main()

"""Opens "Auswertungen" in the running program, chooses the project given on
the command line and "Letzter Monat", and exports the legend to the CSV file
given second. Prints the chart's description (its legend) as a screen reader
hears it."""
import sys
import time

from atspi import application, click, find, keys, type_text, walk


def main():
    project, target = sys.argv[1], sys.argv[2]
    app = application()
    click(find(app, "Menü", ("push button", "toggle button")))
    click(find(app, "Auswertungen", "menu item"))
    click(find(app, project, "list item", timeout=20))
    click(find(app, "Festen Zeitraum wählen", ("label", "link", "push button")))
    # The popup menu's entries are reached by their access keys, as a person would: "&Letzter Monat".
    time.sleep(0.5)
    keys("l")
    time.sleep(0.5)
    click(find(app, "Exportieren", ("push button", "toggle button")))
    dialog = find(app, "Auswertung exportieren...", ("dialog", "file chooser"), timeout=20)
    time.sleep(0.5)
    keys("ctrl+a")
    type_text(target)
    keys("Return")
    click(find(app, "Nein", "push button", timeout=20))
    time.sleep(0.5)
    # The chart is named by its title, the chosen project, and tells its legend.
    for node in walk(app):
        try:
            if node.name == project and node.getRoleName() != "list item" and node.description:
                print(node.description)
        except Exception:
            continue


if __name__ == "__main__":
    main()

"""Finding the running program's controls the way a screen reader does (AT-SPI),
working them like a person with the mouse and the keyboard (xdotool), and
waiting for what the program shows, never for a fixed time.

Controls are found by name (blanks and '&' ignored) and role name; every find
waits until such a control shows. After a click or a key, wait for what it
brings (a window, an entry, a state) before the next step.

Run as a script, "started" waits until the program started by gui_session.sh
shows its main window, answering the note it gives at start without a printer;
"answer TITLE BUTTON" presses the button of the message box with that title."""
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20
BUTTONS = ("push button", "toggle button", "check box")
ROWS = ("tree item", "table cell", "list item")
LISTS = ("tree", "tree table", "table", "list")


def log(*parts):
    print(*parts, file=sys.stderr, flush=True)


def wait_for(what, probe, timeout=TIMEOUT):
    """What probe returns once it is true; the tree may change under a probe,
    which then simply tries again."""
    end = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise SystemExit(f"timed out waiting for {what}")
        time.sleep(0.1)


def fresh(node):
    # Names and states change while the program runs; never read a cached one.
    try:
        node.clear_cache()
    except AttributeError:
        pass
    return node


def application(name="Tempulin", timeout=30):
    """The program on the accessibility bus: the copy gui_session.sh started
    last (TEMPULIN_PID), so that one killed a moment ago is never taken."""
    pid = int(os.environ.get("TEMPULIN_PID", "0"))

    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == name.lower() and pid in (0, app.get_process_id()):
                return app
        return None

    return wait_for(f"the application {name!r} on the accessibility bus", probe, timeout)


def walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    if depth == 0:
        fresh(node)
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


def clean(text):
    return (text or "").replace("&", "").strip()


def is_showing(node):
    state = fresh(node).getState()
    return state.contains(pyatspi.STATE_SHOWING) and not state.contains(pyatspi.STATE_DEFUNCT)


def has_state(node, state):
    return fresh(node).getState().contains(state)


def matches(node, name, role, object_id, showing):
    roles = (role,) if isinstance(role, str) else role
    if role is not None and node.getRoleName() not in roles:
        return False
    if name is not None and clean(node.name) != name:
        return False
    if object_id is not None and object_id not in (node.accessibleId or "", node.name or ""):
        return False
    return not showing or node.getState().contains(pyatspi.STATE_SHOWING)


def find_now(root, name=None, role=None, object_id=None, showing=True):
    """The first such object below root at this moment, or None."""
    for node in walk(root):
        try:
            if matches(node, name, role, object_id, showing):
                return node
        except Exception:
            continue
    return None


def find(root, name=None, role=None, object_id=None, timeout=TIMEOUT, showing=True):
    """The first object below root with that name and role, once it shows."""
    return wait_for(f"{role or 'an object'} named {name!r}",
                    lambda: find_now(root, name, role, object_id, showing), timeout)


def find_all(root, role, showing=True):
    found = []
    for node in walk(root):
        try:
            if matches(node, None, role, None, showing):
                found.append(node)
        except Exception:
            continue
    return found


def gone(root, name=None, role=None, timeout=TIMEOUT):
    """Waits until no such object shows below root any more."""
    wait_for(f"{role or 'the object'} {name!r} to go", lambda: find_now(root, name, role) is None, timeout)


def closed(window, timeout=TIMEOUT):
    """Whether the window closes (or hides) within the timeout."""
    def shut():
        try:
            return not is_showing(window)
        except Exception:  # gone with its program
            return True

    try:
        wait_for("the window to close", shut, timeout)
        return True
    except SystemExit:
        return False


def focused(root, role, timeout=TIMEOUT):
    """The object of that role below root once it has the keyboard focus."""
    return wait_for(f"a {role} below {root.name!r} with the focus", lambda: next(
        (n for n in find_all(root, role) if n.getState().contains(pyatspi.STATE_FOCUSED)), None), timeout)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def steady_centre(node):
    """The control's centre once it stands still on the screen: menus slide
    and fade in, and a click on the way would miss."""
    seen = []

    def probe():
        seen.append(centre(node))
        x, y = seen[-1]
        return x >= 0 and y >= 0 and len(seen) > 1 and seen[-2] == seen[-1] and seen[-1]

    return wait_for(f"{node.name!r} to stand still", probe)


def click(node, button=1, repeat=1):
    x, y = steady_centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(repeat),
                    "--delay", "80", str(button)], check=True)


def right_click(node):
    click(node, button=3)


def press(node):
    """Presses the control through its accessible action, as a screen reader does."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        raise SystemExit(f"{node.getRoleName()} {node.name!r} offers no press action ({names})")
    action.doAction(names.index("press"))


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i).lower() for i in range(action.nActions)]


def keys(*names):
    """Real key events on the window that has the keyboard."""
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def text_of(node):
    try:
        t = fresh(node).queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return node.name


def keyboard_window():
    """The title of the window that has the keyboard, for a log line."""
    found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
    return repr(found.stdout.strip() or found.stderr.strip())


def focus(node):
    """Clicks the control and waits until it has the keyboard. A window the
    window manager is still placing may move under the click: like a person,
    click again."""
    for _ in range(3):
        click(node)
        try:
            return wait_for(f"{node.name!r} to have the keyboard",
                            lambda: has_state(node, pyatspi.STATE_FOCUSED), timeout=5)
        except SystemExit:
            log(f"{node.name!r} did not take the keyboard; keyboard focus:", keyboard_window())
    raise SystemExit(f"{node.name!r} never had the keyboard")


def window(root, title, roles=("dialog",)):
    """The window of that title once it shows and has the keyboard."""
    found = find(root, title, roles)
    wait_for(f"{title!r} to be the active window", lambda: has_state(found, pyatspi.STATE_ACTIVE))
    return found


def type_into(field, text):
    """Types the text into the focused field. Should a key still get lost on a
    busy machine, the field is cleared and typed again, and each miss is logged
    with the window that had the keyboard."""
    for _ in range(3):
        type_text(text)
        try:
            return wait_for(f"{text!r} in the field", lambda: text_of(field) == text, timeout=3)
        except SystemExit:
            pass
        log("typed", repr(text), "but the field holds", repr(text_of(field)), "; keyboard focus:", keyboard_window())
        keys("ctrl+a", "BackSpace")
    raise SystemExit(f"field holds {text_of(field)!r} after typing {text!r}")


def fill(root, name, text, role="text"):
    """The field of that name below root, clicked and typed into."""
    field = find(root, name, role)
    focus(field)
    type_into(field, text)
    return field


def labelled(root, label, role, timeout=TIMEOUT):
    """The control a screen reader announces with that label: combo boxes are
    named by their current entry, and tied to their label by a relation."""
    def probe():
        for node in find_all(root, role):
            for relation in node.getRelationSet():
                if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                    continue
                for i in range(relation.getNTargets()):
                    if clean(relation.getTarget(i).name).rstrip(":") == label:
                        return node
        return None

    return wait_for(f"a {role} labelled {label!r}", probe, timeout)


def choose_entry(root, label, entry):
    """Opens the drop-down list labelled so with a click and clicks the entry;
    waits until the list shows it."""
    combo = labelled(root, label, "combo box")
    click(combo)
    click(find(combo, entry, ("list item", "menu item")))
    wait_for(f"{entry!r} chosen in {label!r}", lambda: clean(fresh(combo).name) == entry)
    return combo


def selected_rows(root):
    return [n.name for n in find_all(root, ROWS) if n.getState().contains(pyatspi.STATE_SELECTED)]


def answer(app, title, button, timeout=TIMEOUT):
    """Presses the button of the message box with that title and waits until it closes."""
    box = find(app, title, ("dialog", "alert"), timeout=timeout)
    press(find(box, button, "push button"))
    if not closed(box):
        raise SystemExit(f"the message {title!r} stayed open after {button!r}")


def choose_page(app, entry):
    """The tile menu opened with the page's button "Menü" and the entry chosen."""
    click(find(app, "Menü", BUTTONS))
    click(find(app, entry, "menu item"))
    gone(app, entry, "menu item")


def sql(db, statement):
    return subprocess.run(["sqlite3", db, statement], check=True, capture_output=True, text=True).stdout.strip()


def expect_sql(db, statement, wanted, step):
    """Waits until the sqlite3 shell reads what the program wrote."""
    got = []

    def probe():
        got[:] = [sql(db, statement)]
        return got[0] == wanted

    try:
        wait_for(step, probe, timeout=10)
    except SystemExit:
        raise SystemExit(f"after {step}: {statement!r} gave {got[0]!r}, expected {wanted!r}")
    log(f"{step}: {wanted}")


def main_window(app):
    """The program's main window at this moment, or None."""
    return next((n for n in find_all(app, "frame") if n.name.startswith("Tempulin (64-bit)")), None)


def started(app):
    """The main window, once it shows; the note about the missing printer is answered on the way."""
    def probe():
        note = find_now(app, "Information", ("dialog", "alert"))
        if note is not None:
            press(find_now(note, "OK", "push button"))
        return main_window(app)

    return wait_for("the main window", probe, timeout=30)


def main(args):
    if args == ["started"]:
        started(application())
    elif len(args) == 3 and args[0] == "answer":
        answer(application(), args[1], args[2])
    else:
        raise SystemExit(f"usage: {sys.argv[0]} started | answer TITLE BUTTON")


if __name__ == "__main__":
    main(sys.argv[1:])

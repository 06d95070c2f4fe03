"""Finding the running program's controls the way a screen reader does (AT-SPI),
and working them like a person with the mouse and the keyboard (xdotool)."""
import subprocess
import sys
import time

import pyatspi


def log(*parts):
    print(*parts, file=sys.stderr, flush=True)


def application(name="Tempulin", timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.3)
    raise SystemExit(f"application {name!r} not on the accessibility bus")


def walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


def clean(text):
    return (text or "").replace("&", "").strip()


def find(root, name=None, role=None, object_id=None, timeout=15, showing=True):
    """The first object below root with that name (blanks and '&' ignored) and role."""
    end = time.time() + timeout
    while True:
        for node in walk(root):
            try:
                roles = (role,) if isinstance(role, str) else role
                if role is not None and node.getRoleName() not in roles:
                    continue
                if name is not None and clean(node.name) != name:
                    continue
                if object_id is not None and object_id not in (node.accessibleId or "", node.name or ""):
                    continue
                if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                return node
            except Exception:
                continue
        if time.time() > end:
            raise SystemExit(f"no {role or 'object'} named {name!r}")
        time.sleep(0.3)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.2)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.2)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return node.name


def keyboard_window():
    """The title of the window that has the keyboard, for a log line."""
    found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
    return repr(found.stdout.strip() or found.stderr.strip())


def closed(window, timeout):
    """Whether the window closes (or hides) within the timeout."""
    end = time.time() + timeout
    while time.time() < end:
        try:
            state = window.getState()
            if state.contains(pyatspi.STATE_DEFUNCT) or not state.contains(pyatspi.STATE_SHOWING):
                return True
        except Exception:
            return True
        time.sleep(0.2)
    return False


def focused(root, role, timeout=10):
    """The object of that role below root once it has the keyboard focus."""
    end = time.time() + timeout
    while time.time() < end:
        for node in walk(root):
            try:
                if node.getRoleName() == role and node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node
            except Exception:
                continue
        time.sleep(0.2)
    raise SystemExit(f"no {role} below {root.name!r} has the focus")

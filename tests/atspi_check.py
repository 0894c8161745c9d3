# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the program's accessible tree over AT-SPI, as a screen reader does, and checks the names,
roles, descriptions, values and the focus path. Run by atspi_test.sh inside its own D-Bus session,
AT-SPI bus and Xvfb, with the program started and its window given the X input focus."""
import subprocess
import sys
import time

import pyatspi

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "quorvanz":
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the AT-SPI bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def by_name(app, role, name):
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.4)


app = find_app()

buttons = {"Start": "Taste S", "Pause": "Taste P", "Reset": "Taste R", "Ende": "Strg+Q",
           "Info": "Taste I", "Simulation": "Taste I", "Moment": "Tasten 1, 2, 3",
           "Bild speichern": "Strg+S", "Tasten": "F1", "Alles zurück": "Strg+R"}
for name, keys in buttons.items():
    node = by_name(app, "push button", name)
    check(node is not None and keys in node.description,
          f"push button {name!r} says its key ({keys})")

# "Vorhersage" stays pressed while the answer is hidden.
nodes = [n for n in walk(app) if n.name == "Vorhersage"]
check(any("Taste V" in n.description for n in nodes),
      f"button 'Vorhersage' says its key (Taste V) (got "
      f"{[(n.getRoleName(), n.description) for n in nodes]!r})")

# The three key moments under "Moment", while its menu is closed.
for name in ("Vorderende am Beobachter", "gleich lange gesehene Teile: gesehene Länge = L K",
             "Hinterende am Beobachter"):
    check(by_name(app, "menu item", name) is not None, f"menu item {name!r} under 'Moment'")

for name in ("Balken", "Rakete", "Auto"):
    check(by_name(app, "radio button", name) is not None, f"radio button {name!r}")

readouts = {"Ruhelänge": " 100 %",
            "Ruhelänge links vom Beobachter": "100,0 %",
            "Ruhelänge rechts vom Beobachter": "0,0 %",
            "gesehene Länge links vom Beobachter": "300,0 %",
            "gesehene Länge rechts vom Beobachter": "0,0 %",
            "gesehene Länge": "300,0 %",
            "Lorentzkontraktion": "60,0 %",
            "v/c": "0,8"}
for name, value in readouts.items():
    node = by_name(app, "text", name)
    text = node.queryText().getText(0, -1) if node is not None else None
    check(text == value, f"read-out {name!r} reads {value!r} (got {text!r})")
    check(node is not None and node.description != "", f"read-out {name!r} has a description")

sliders = {"Ort des Objekts": (5000, "Vorderende bei x = 500 px"),
           "Geschwindigkeit v/c": (80, "v/c = 0,8"),
           "Simulationsgeschwindigkeit": (70, "ein Lauf dauert 3,2 s")}
for name, (value, description) in sliders.items():
    node = by_name(app, "scroll bar", name)
    current = node.queryValue().currentValue if node is not None else None
    check(current == value and node.description == description,
          f"scroll bar {name!r} at {value}, {description!r} "
          f"(got {current}, {node.description if node else None!r})")

check(by_name(app, "label", "ein Lauf dauert 3,2 s") is not None,
      "the run's length beside the pace slider")

page = [n for n in walk(app) if n.name == "Ist die relativistische Längenkontraktion sichtbar?"]
check(bool(page) and "Ruhelänge L 0" in page[0].description, "the info page's words")

# The focus path by keys alone.
check(focused(app) == "Simulation", f"focus on 'Simulation' at start (got {focused(app)!r})")
key("Return")
check(focused(app) == "Start", f"focus on 'Start' on the simulation (got {focused(app)!r})")
key("Tab")
check(focused(app) == "Info", f"Tab: 'Info' (got {focused(app)!r})")
key("Tab")
check(focused(app) == "Lichtwege", f"Tab: 'Lichtwege' (got {focused(app)!r})")
key("Tab")
check(focused(app) == "Pause", f"Tab: 'Pause' (got {focused(app)!r})")
key("space")
check(focused(app) == "Weiter", f"Space on Pause: focus on 'Weiter' (got {focused(app)!r})")
key("i")
check(focused(app) == "Simulation", f"I: the info screen, focus on 'Simulation' (got {focused(app)!r})")

print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)

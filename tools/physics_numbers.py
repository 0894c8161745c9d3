#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every number in the teachers' notes and on the info page, computed independently of the
program's formulas: where an end of the object is seen comes from bisection on the light-cone
condition (the light that reaches the observer now left the end when its distance to him equalled
c times the light's travel time), never from the closed forms 1/(1 - beta) or
sqrt((1 + beta)/(1 - beta)) that the program and the notes use. The program's constants are read
from its headers.

  tools/physics_numbers.py           writes docs/physics.md (English) and docs/physik.md (German)
                                     from tools/physics.md.in and tools/physik.md.in
  tools/physics_numbers.py --check   fails if either note differs from what the templates give,
                                     or if the info page (German source and English translation in
                                     translations/quorvanz_en.ts) shows a number that is not one
                                     computed here, in its place

Units: positions in px of the simulation panel, x grows to the right, the object moves towards
+x, c = 1 px per unit of time.
"""
import html
import math
import re
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def header_constant(path, name):
    text = (ROOT / path).read_text(encoding="utf-8")
    match = re.search(rf"\b{name}\b\s*(?:=|\{{)\s*([0-9.']+)", text)
    if not match:
        sys.exit(f"{path}: no constant {name}")
    return float(match.group(1).replace("'", ""))


REST_LENGTH = header_constant("model/appearance.h", "RestLength")  # L_0 in px, 100 %
OBSERVER_X = header_constant("model/appearance.h", "ObserverX")
START_FRONT = header_constant("model/appearance.h", "StartFront")
END_FRONT = header_constant("model/appearance.h", "EndFront")
STEP = header_constant("run/Schedule.h", "Step")  # px per step
STEP_NS_PER_PACE = header_constant("run/Schedule.h", "StepTimePerPace")
# The position slider counts tenths of a pixel of the front end (ui/Keyboard.cpp, value / 10).
SLIDER_PER_PX = 10
# The space-time diagram draws 3 px of c·t as 1 px down, so light lines rise 1 in 3.
DIAGRAM_TIME_SCALE = 3
BETA = 0.8  # the worked example, the speed the program starts with
PACES = (10, 70, 300)  # the pace slider's smallest, default and largest values


def emission_x(x_now, v):
    """Where an end that is at x_now now (t = 0) and moves at v was when the light that reaches
    the observer now left it: bisection for t < 0 with |observer - x(t)| = -t."""
    def miss(t):  # grows with t: its slope is 1 ± v > 0
        return abs(OBSERVER_X - (x_now + v * t)) + t
    early, late = -1e6, 0.0
    for _ in range(200):
        mid = (early + late) / 2
        if miss(mid) < 0:
            early = mid
        else:
            late = mid
    return x_now + v * (early + late) / 2


def seen_x(x_now, v, light_travel=True):
    return emission_x(x_now, v) if light_travel else x_now


def gamma(beta):
    return 1 / math.sqrt(1 - beta * beta)


def seen_length(beta, contraction, light_travel, approaching):
    """The seen length of the whole object in one model, as a fraction of L_0."""
    measured = REST_LENGTH / gamma(beta) if contraction else REST_LENGTH
    if approaching:
        front = OBSERVER_X - 40
        rear = front - measured
    else:
        rear = OBSERVER_X + 40
        front = rear + measured
    return (seen_x(front, beta, light_travel) - seen_x(rear, beta, light_travel)) / REST_LENGTH


def image_speed(beta, approaching):
    """How fast the seen image of an end moves, in units of c, from two observation times."""
    start = OBSERVER_X - 300 if approaching else OBSERVER_X + 100
    dt = 1.0
    # Observing dt later is observing an end that has moved on by v·dt.
    return (seen_x(start + beta * dt, beta) - seen_x(start, beta)) / dt


def light_speed_image():
    """The speed above which the seen image of an approaching object moves faster than light."""
    low, high = 0.01, 0.99
    for _ in range(60):
        mid = (low + high) / 2
        if image_speed(mid, True) < 1:
            low = mid
        else:
            high = mid
    return (low + high) / 2


def doppler(beta, approaching=True, dilation=True):
    """Received frequency over emitted frequency for a source coming towards the observer (or
    going away from him): two flashes one unit of the source's own time apart, received how far
    apart? Without time dilation (the classical world) a unit of the source's time is one of the
    observer's."""
    g = gamma(beta) if dilation else 1.0
    x0 = OBSERVER_X - 300 if approaching else OBSERVER_X + 100
    t1, x1 = 0.0, x0
    t2, x2 = g, x0 + beta * g  # one unit of proper time is g units of the observer's time
    received1 = t1 + abs(OBSERVER_X - x1)
    received2 = t2 + abs(OBSERVER_X - x2)
    return 1 / (received2 - received1)


def equal_parts(beta):
    """The front end (in the upper row's rest-length picture) at which the observer sees the two
    parts left and right of him equally long, by bisection."""
    g = gamma(beta)

    def measured(real_x):  # the rest-length picture scaled to L_K about the observer line
        return OBSERVER_X + (real_x - OBSERVER_X) / g

    def parts(front):
        rear = front - REST_LENGTH
        left = OBSERVER_X - seen_x(measured(rear), beta)
        right = seen_x(measured(front), beta) - OBSERVER_X
        return left, right

    low, high = OBSERVER_X, OBSERVER_X + REST_LENGTH
    for _ in range(200):
        mid = (low + high) / 2
        left, right = parts(mid)
        if left > right:  # the line cuts too far back: move the object on
            low = mid
        else:
            high = mid
    front = (low + high) / 2
    return front, parts(front)


def equal_parts_events(beta, front):
    """At equal seen parts: how long ago (c·t in px) the light now arriving left the rear and the
    front end, and how far the measured object has moved on since, by bisection on the light
    cone."""
    g = gamma(beta)

    def ago(real_x):
        x_now = OBSERVER_X + (real_x - OBSERVER_X) / g
        return abs(emission_x(x_now, beta) - x_now) / beta  # the end moved v·t since

    rear_ago, front_ago = ago(front - REST_LENGTH), ago(front)
    return rear_ago, front_ago, beta * rear_ago


def number(value, decimals, separator):
    text = f"{value:.{decimals}f}"
    return text.replace(".", separator)


def short(value, decimals, separator):
    """Rounded to `decimals`, without trailing zeros."""
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text.replace(".", separator)


def fraction(value):
    f = Fraction(value).limit_denominator(100)
    if abs(float(f) - value) > 1e-9:
        sys.exit(f"{value} is no simple fraction")
    return str(f)


def values(separator):
    """Every number of the notes and of the info page, formatted for one language."""
    b = BETA
    n = lambda v, d: number(v, d, separator)
    s = lambda v, d=3: short(v, d, separator)
    pct = lambda v: n(100 * v, 1) + " %"
    pct_short = lambda v: s(100 * v, 1) + " %"
    stretch = seen_length(b, True, True, True)
    shrink = seen_length(b, True, True, False)
    front, (left, right) = equal_parts(b)
    left_share = OBSERVER_X - (front - REST_LENGTH)
    steps = (END_FRONT - START_FRONT) / STEP
    run_s = lambda pace: steps * pace * STEP_NS_PER_PACE * 1e-9
    v = {
        "L0": s(REST_LENGTH), "X0": s(OBSERVER_X), "start": s(START_FRONT), "end": s(END_FRONT),
        "step": s(STEP), "steps": s(steps), "step_us": s(STEP_NS_PER_PACE / 1000),
        "ms_per_pace": s(run_s(1) * 1000), "px_per_pct": s(REST_LENGTH / 100, 2),
        "scale": s(DIAGRAM_TIME_SCALE),
        "beta": s(b), "beta2": s(b * b), "one_plus": s(1 + b), "one_minus": s(1 - b),
        "one_minus_beta2": s(1 - b * b),
        "gamma": n(gamma(b), 3), "gamma_frac": fraction(gamma(b)),
        "contraction": s(1 / gamma(b)), "contraction_pct": pct(1 / gamma(b)),
        "contraction_short": pct_short(1 / gamma(b)),
        "S": s(stretch), "S2": s(stretch * stretch), "S_inv": fraction(shrink),
        "D": s(doppler(b)), "D_rec": n(doppler(b, False), 2),
        "D_app2": n(doppler(b), 2),
        "classic_D_app": n(doppler(b, True, False), 2),
        "classic_D_rec": n(doppler(b, False, False), 2),
        "equal_ct": s(equal_parts_events(b, front)[0], 1),
        "equal_ct_front": s(equal_parts_events(b, front)[1], 1),
        "equal_shift": s(equal_parts_events(b, front)[2], 1),
        "equal_shift_pct": pct_short(equal_parts_events(b, front)[2] / REST_LENGTH),
        "app_pct": pct(stretch), "rec_pct": pct(shrink),
        "app_short": pct_short(stretch), "rec_short": pct_short(shrink),
        "classic_app_pct": pct(seen_length(b, False, True, True)),
        "classic_rec_pct": pct(seen_length(b, False, True, False)),
        "classic_app_short": pct_short(seen_length(b, False, True, True)),
        "instant_app_pct": pct(seen_length(b, True, False, True)),
        "instant_rec_pct": pct(seen_length(b, True, False, False)),
        "instant_app_short": pct_short(seen_length(b, True, False, True)),
        "speed_app": n(image_speed(b, True), 2), "speed_rec": n(image_speed(b, False), 2),
        "speed_limit": s(light_speed_image()),
        "equal_left": s(left_share), "equal_front": s(front), "equal_slider": s(front * SLIDER_PER_PX),
        "equal_left_pct": pct(left_share / REST_LENGTH),
        "equal_right_pct": pct(1 - left_share / REST_LENGTH),
        "equal_seen": s(left), "equal_seen_pct": pct(left / REST_LENGTH),
        "equal_sum_pct": pct((left + right) / REST_LENGTH),
        "run_short": s(run_s(PACES[0])), "run_default": s(run_s(PACES[1])),
        "run_long": s(run_s(PACES[2])),
        "pace_short": str(PACES[0]), "pace_default": str(PACES[1]), "pace_long": str(PACES[2]),
    }
    return v


NOTES = {"physics.md": ".", "physik.md": ","}


# Digits a template may hold itself: those of the formulas (1 − β, 2 · r_l, 2/(1 − β)), 45° for
# light at equal scales, and 100 % for the rest length.
TEMPLATE_DIGITS = {"1", "2", "45", "100"}


def typed_numbers(name):
    template = (ROOT / "tools" / (name + ".in")).read_text(encoding="utf-8")
    template = re.sub(r"\{\w+\}|L_\w+|r_\w+", " ", template)
    return [n for n in re.findall(r"\d+(?:[.,]\d+)?", template) if n not in TEMPLATE_DIGITS]


def render(name):
    template = (ROOT / "tools" / (name + ".in")).read_text(encoding="utf-8")
    return template.format(**values(NOTES[name]))


# The info page: each number stands in one of these phrases (German source, English translation);
# a key's name is no number.
INFO_PHRASES = {
    ",": ["β = v/c = {beta}", "= {contraction} · L_0", "nur {contraction_short} der Ruhelänge",
          "bei β = {beta} sind das {app_short} und {rec_short} von L_0",
          "Bei β = {beta} erscheint das Objekt bei Annäherung mit {app_short}, {classic_app_short} "
          "und {instant_app_short} von L_0",
          "Ruhelänge (100 %)",
          "bei β = {beta}: {speed_app} c bei Annäherung, {speed_rec} c beim Entfernen",
          "bei β = {beta} vor je {equal_ct} px Lichtweg",
          "{equal_shift} px ({equal_shift_pct} von L_0)", "(Taste 2)"],
    ".": ["β = v/c = {beta}", "= {contraction} · L_0", "only {contraction_short} of the rest length",
          "at β = {beta} this gives {app_short} and {rec_short} of L_0",
          "At β = {beta} the approaching object appears at {app_short}, {classic_app_short} and "
          "{instant_app_short} of L_0",
          "rest length (100 %)",
          "at β = {beta}: {speed_app} c approaching, {speed_rec} c receding",
          "{equal_ct} px of light path ago for both at β = {beta}",
          "{equal_shift} px ({equal_shift_pct} of L_0)", "(key 2)"],
}


def info_page_sources():
    """The info page's German texts as the program holds them (core/InfoPage.cpp)."""
    code = (ROOT / "core" / "InfoPage.cpp").read_text(encoding="utf-8")
    calls = re.findall(r'QT_TRANSLATE_NOOP\(\s*"InfoPage",((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)', code)
    return ["".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals)) for literals in calls]


def info_page_texts():
    """The info page in German (the program's sources) and in English (their translations)."""
    ts = (ROOT / "translations" / "quorvanz_en.ts").read_text(encoding="utf-8")
    context = re.search(r"<name>InfoPage</name>(.*?)</context>", ts, re.S).group(1)
    pairs = re.findall(r"<source>(.*?)</source>\s*<translation>(.*?)</translation>", context, re.S)
    english = {html.unescape(source): html.unescape(translation) for source, translation in pairs}
    german = info_page_sources()
    missing = [text for text in german if text not in english]
    return {",": "\n".join(german), ".": "\n".join(english.get(t, "") for t in german)}, missing


def check_info_page():
    texts, untranslated = info_page_texts()
    failures = [f"info page: not in the translation file: {text[:60]!r}" for text in untranslated]
    for separator, text in texts.items():
        v = values(separator)
        for phrase in INFO_PHRASES[separator]:
            expected = phrase.format(**v)
            if expected not in text:
                failures.append(f"info page ({separator!r}): missing {expected!r}")
            text = text.replace(expected, " ")
        text = re.sub(r"L_\w+", " ", text)  # L_0, L_K: names, not numbers
        # What is left: the 1 of 1 − β, 1 + β and 1/(…) in the formulas, and nothing else.
        for stray in re.findall(r"\d+(?:[.,]\d+)?", text):
            if stray != "1":
                failures.append(f"info page ({separator!r}): number {stray} not computed here")
    return failures


def main():
    if sys.argv[1:] == ["--check"]:
        failures = []
        for name in NOTES:
            if (ROOT / "docs" / name).read_text(encoding="utf-8") != render(name):
                failures.append(f"docs/{name} is not what tools/{name}.in gives: "
                                "run tools/physics_numbers.py")
            for typed in typed_numbers(name):
                failures.append(f"tools/{name}.in: {typed} typed, not computed")
        failures += check_info_page()
        for failure in failures:
            print("FAIL:", failure)
        print(f"{len(failures)} failed")
        return 1 if failures else 0
    if sys.argv[1:]:
        print(__doc__)
        return 2
    for name in NOTES:
        (ROOT / "docs" / name).write_text(render(name), encoding="utf-8")
        print(f"wrote docs/{name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes tests/app/PanelNumbers.inc: what the panel "Prozkoumat" must read after one revolution
of each orbit, computed here on its own from the published elements and the exact two-body
motion, for tests/app/PanelNumbersTest.cpp.

The elements are typed in again from their sources, not read from the program: the planets' and
Pluto's a and e from E. M. Standish, "Keplerian Elements for Approximate Positions of the Major
Planets" (JPL), table 1 (1800 AD - 2050 AD), their sidereal periods as 360 degrees over that
table's rate of the mean longitude; Halley's comet from JPL Horizons (1P/Halley, JPL#74). The
motion: the mean anomaly M = 2 pi t / P from the perihelion, the equation E - e sin E = M
solved by Newton's method, the position a(cos E - e), b sin E and its time derivative. The area
swept between two times is the focal sector (ab/2)(dE - e d(sin E)). Every number is rounded as
the panel rounds: written to twelve significant digits, then half away from zero.

Run from the repository: python3 tools/panel_numbers.py
"""
import math
from decimal import Decimal, ROUND_HALF_UP

KM_PER_AU = 149597870.7  # IAU 2012
SECONDS_PER_YEAR = 365.25 * 86400.0
DAYS_PER_YEAR = 365.25
AREAS = 6
TICKS = 540            # the T of the default screen's boxes, in its steps
DEFAULT_DT = float.fromhex('0x1.47ae14p-8')   # 0.005 as the single-precision literal it was

# key: (a in au, e, period in Julian years)
BODIES = {
    "merkur": (0.38709927, 0.20563593, 36000 / 149472.67411175),
    "venuse": (0.72333566, 0.00677672, 36000 / 58517.81538729),
    "zeme": (1.00000261, 0.01671123, 36000 / 35999.37244981),
    "mars": (1.52371034, 0.09339410, 36000 / 19140.30268499),
    "jupiter": (5.20288700, 0.04838624, 36000 / 3034.74612775),
    "saturn": (9.53667594, 0.05386179, 36000 / 1222.49362201),
    "uran": (19.18916464, 0.04725744, 36000 / 428.48202785),
    "neptun": (30.06992276, 0.00859048, 36000 / 218.45945325),
    "pluto": (39.48211675, 0.24882730, 36000 / 145.20780515),
    "halley": (17.930, 0.96792, 75.924),
}


def decimal(value, places, sep=","):
    written = Decimal(format(abs(value), ".11e"))
    text = str(written.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP))
    if value < 0 and Decimal(text) != 0:
        text = "-" + text
    return text.replace(".", sep)


def significant(value, digits):
    return decimal(value, places_for(value, digits))


def places_for(value, digits):
    magnitude = 0 if value == 0 else math.floor(math.log10(abs(value)))
    places = min(max(digits - 1 - magnitude, 0), 6)
    rounded = Decimal(decimal(abs(value), places, "."))
    carried = rounded != 0 and rounded.adjusted() > magnitude
    return places - 1 if carried and places > 0 else places


def eccentric_anomaly(e, mean):
    E = mean if e < 0.8 else math.pi
    for _ in range(100):
        E -= (E - e * math.sin(E) - mean) / (1 - e * math.cos(E))
    return E


def motion(a, e, period, t):
    """Position (from the focus) and velocity at time t after the aphelion."""
    mean = math.fmod(math.pi + 2 * math.pi * t / period, 2 * math.pi)
    E = eccentric_anomaly(e, mean)
    b = a * math.sqrt(1 - e * e)
    n = 2 * math.pi / period
    dE = n / (1 - e * math.cos(E))
    return (a * (math.cos(E) - e), b * math.sin(E)), (-a * math.sin(E) * dE, b * math.cos(E) * dE)


def swept(a, e, period, t0, t1):
    """The area the radius sweeps from t0 to t1, the sector of the ellipse at the focus."""
    b = a * math.sqrt(1 - e * e)
    total = 0.0
    steps = 64   # summed in pieces, each within one revolution of E
    for k in range(steps):
        ta = t0 + (t1 - t0) * k / steps
        tb = t0 + (t1 - t0) * (k + 1) / steps
        Ea = eccentric_anomaly(e, math.pi + 2 * math.pi * ta / period)
        Eb = eccentric_anomaly(e, math.pi + 2 * math.pi * tb / period)
        total += a * b / 2 * ((Eb - Ea) - e * (math.sin(Eb) - math.sin(Ea)))
    return total


def czech(number, one, few, many, fraction):
    if "," in number:
        return f"{number} {fraction}"
    return f"{number} {one if number == '1' else few if number in ('2', '3', '4') else many}"


def duration(days):
    if days < 2 * DAYS_PER_YEAR:
        return czech(decimal(days, 1), "den", "dny", "dní", "dne")
    return czech(decimal(days / DAYS_PER_YEAR, 1), "rok", "roky", "let", "roku")


def case(key, a, e, period_years, period_t, real, areas, days_per_period=None, shown_areas=None):
    """The panel's texts: a, e and the period in the orbit's units, the time of the last tick."""
    units = ("au", "au²", "km/s", "au²/rok") if real else ("a", "a²", "a/T", "a²/T")
    period = period_years if real else period_t
    texts = {"lblVystrednost": "Výstřednost: " + decimal(e, 3)}
    if real:
        texts["lblDoba"] = f"a = {significant(a, 5)} au, T = " + czech(
            decimal(period_years, places_for(period_years, 5)), "rok", "roky", "let", "roku")
    elif key == "vychozi":
        texts["lblDoba"] = f"T = 540 kroků, oběh {decimal(period_t, 4)} T"
    else:
        texts["lblDoba"] = "a: velká poloosa, T: oběžná doba"
    spans = shown_areas or [(k / areas * period, (k + 1) / areas * period) for k in range(areas)]
    full = math.pi * a * a * math.sqrt(1 - e * e) * (spans[0][1] - spans[0][0]) / period
    places = places_for(full, 4)
    for i, (t0, t1) in enumerate(spans, 1):
        time = decimal((t1 - t0) / period * period_t, 3) + " T"
        if real:
            time += " · " + duration((t1 - t0) * DAYS_PER_YEAR)
        texts[f"lblCas{i}"] = time
        texts[f"lblVelikost{i}"] = decimal(swept(a, e, period, t0, t1), places) + " " + units[1]
    texts["lblRozdil"] = "Největší rozdíl 0,000 %"
    end = spans[-1][1] if shown_areas is None else period
    (x, y), (vx, vy) = motion(a, e, period, end)
    speed = math.hypot(vx, vy)
    if real:
        speed *= KM_PER_AU / SECONDS_PER_YEAR
    else:
        speed *= period / period_t   # per T
    areal = 0.5 * abs(x * vy - y * vx) * (1 if real else period / period_t)
    texts["lblVzdalenost"] = f"Vzdálenost od Slunce {significant(math.hypot(x, y), 4)} {units[0]}"
    texts["lblRychlostPlanety"] = f"Rychlost {significant(speed, 3)} {units[2]}"
    texts["lblPlosnaRychlost"] = f"Plošná rychlost {significant(areal, 5)} {units[3]}"
    return texts


def main():
    cases = []
    for key, (a, e, period) in BODIES.items():
        cases.append((key, 0.0, AREAS, case(key, a, e, period, 1.0, True, AREAS)))
    for e in (0.0, 0.5, 0.97):
        cases.append(("", e, AREAS, case("", 1.0, e, None, 1.0, False, AREAS)))
    # The default orbit: 1/(2 - v^2) at r = 1, v = 0.5; its period in the boxes' T of 540 steps.
    a_default = 1 / (2 - 0.25)
    period_default = 2 * math.pi * a_default ** 1.5 / (TICKS * DEFAULT_DT)
    cases.append(("vychozi", 0.75, AREAS, case("vychozi", 1.0, 0.75, None, period_default, False, AREAS)))
    # With its three boxes, from the steps after 150, 243 and 480 for 54 steps each, T = 540.
    boxes = [(lower / TICKS, (lower + 54) / TICKS) for lower in (150, 243, 480)]
    cases.append(("vychozi", 0.75, 0, case("vychozi", 1.0, 0.75, None, period_default, False, 3, shown_areas=boxes)))

    out = ["// Generated by tools/panel_numbers.py from the published elements and the exact two-body",
           "// motion; do not edit. {orbit key (empty: no body), eccentricity, areas, {{label, text}…}}"]
    for key, e, areas, texts in cases:
        pairs = ", ".join(f'{{"{k}", "{v}"}}' for k, v in texts.items())
        out.append(f'{{"{key}", {e}, {areas}, {{{pairs}}}}},')
    with open("tests/app/PanelNumbers.inc", "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


main()

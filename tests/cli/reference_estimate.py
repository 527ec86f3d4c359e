#!/usr/bin/env python3
"""Independent reference for `ferravix --estimate --json`.

Reads a project file (and, when given, the settings store the program starts from) and computes
the Energy Estimation page from the published formulas, without any of the program's code:
parameter limits and decimals, the project file reader, the settings loaded at start-up and after
opening, the energy calculation, and the result page with its sorts, paybacks and CO2 line.

  reference_estimate.py PROJECT.BFV [--settings FVX.conf]            prints the expected JSON
  reference_estimate.py PROJECT.BFV [--settings FVX.conf] --check OUT compares OUT with it
  --separators ",." for a locale that writes 1.234,5; --status for the exit status alone

Intermediate results of one formula are carried exactly (fractions) and rounded to a double
where the program stores a result, so the program's own arithmetic is checked, not copied.
"""
import argparse
import configparser
import decimal
import json
import math
import re
import struct
import sys
from fractions import Fraction

from reference_physics import operating_point

DECIMAL, THOUSAND = ".", ","


def single(x):
    """A value kept in single precision, as parameter values are."""
    return struct.unpack("f", struct.pack("f", float(x)))[0]


# --- shown numbers ---------------------------------------------------------------------------

def fixed(decimals, magnitude):
    """The exact value rounded to `decimals` decimals, halves away from zero."""
    exact = decimal.Decimal(magnitude)
    with decimal.localcontext() as context:
        context.prec = 400
        return format(exact.quantize(decimal.Decimal(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_UP), "f")


def grouped(decimals, value):
    """The shown form: fixed decimals, at most three thousands separators counted on the
    unrounded magnitude."""
    negative = value < 0
    magnitude = -value if negative else value
    if not math.isfinite(magnitude):
        return "-0" if negative else "0"
    text = fixed(max(decimals, 0), magnitude)
    integer, _, fraction = text.partition(".")
    count = 3 if magnitude >= 1e9 else 2 if magnitude >= 1e6 else 1 if magnitude >= 1e3 else 0
    length = len(integer)
    for i in range(1, count + 1):
        if length <= 3 * i:
            break
        integer = integer[:length - 3 * i] + THOUSAND + integer[length - 3 * i:]
    shown = integer + (DECIMAL + fraction if decimals >= 1 else "")
    return ("-" if negative else "") + shown


def normalised(text):
    return "".join("." if c == DECIMAL else c for c in text if c != THOUSAND).lstrip(" \t")


def parse_local(text):
    """A typed number: thousands separators dropped, the leading number read (0 when none)."""
    match = re.match(r"\+?(-?(\d+(\.\d*)?|\.\d+))", normalised(text))
    return float(match.group(1)) if match else 0.0


def parse_integer(text):
    match = re.match(r"\+?(-?\d+)", normalised(text))
    return int(match.group(1)) if match else 0


def decimals_of_step(step):
    return 0 if step <= 1 else 1 if step <= 10 else 2 if step <= 100 else 3 if step <= 1000 else 4


# --- the 82 parameters: (min, max, step, default) ---------------------------------------------

DAMPER = [1, 0.7683, 0.5725, 0.4098, 0.2789, 0.1767, 0.1012, 0.049, 0.0179, 0.0033]
VANE = [1, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.0104]
DUTY = [1, 2, 9, 17, 24, 17, 13, 11, 6, 0]


def parameter_limits():
    table = {1: (1, 24, 1, 24), 2: (1, 7, 1, 7), 3: (1, 52, 1, 52), 4: (0, 100, 100, 10),
             5: (0.2, 5000, 10, 150), 6: (50, 100, 10, 95), 7: (50, 100, 10, 97),
             8: (0, 100, 1, 0), 9: (0, 1000000, 1, 12000)}
    for k in range(10):
        table[10 + k] = (0, 100, 1, DUTY[k])
        table[21 + k] = (0, 1, 1000, DAMPER[k])
        table[31 + k] = (0, 1, 1000, VANE[k])
        table[41 + k] = (0, 1, 1000, DAMPER[k])
        table[51 + k] = (0, 1, 1000, 1)
        table[61 + k] = (0, 1, 1000, 1)
    table[20] = (0, 1, 1000, 0.97)
    table.update({71: (0, 1, 1, 0), 72: (0, 1, 1, 0), 73: (0, 1, 1, 1), 74: (0, 100, 1000, 1),
                  75: (0, 1, 1, 0), 76: (0, 100, 1000, 0.705), 77: (0, 100, 1000, 0.419),
                  78: (0, 1000, 100, 0.55), 79: (0, 90, 1, 0), 80: (10, 150, 1, 100), 81: (0, 80, 1, 0),
                  82: (0, 300, 1, 0)})
    return {n: tuple(single(v) for v in limits) for n, limits in table.items()}


LIMITS = parameter_limits()
CURVE_PREFIXES = ["VFDE", "DE", "IVE", "VAE", "C1E", "C2E"]
CURVE_DEFAULTS = [["0.97"] * 10, ["1.000", "0.7683", "0.5725", "0.4098", "0.2789", "0.1767", "0.1012",
                                  "0.049", "0.0179", "0.0033"],
                  ["1.000", "0.81", "0.64", "0.49", "0.36", "0.25", "0.16", "0.091", "0.04", "0.0104"],
                  ["1.000", "0.7683", "0.5725", "0.4098", "0.2789", "0.1767", "0.1012", "0.049", "0.0179",
                   "0.0033"], ["1.000"] * 10, ["1.000"] * 10]


# --- the settings store ---------------------------------------------------------------------

def read_store(path):
    """(sub-key, name) -> text, from the store the program starts from."""
    store = {}
    if not path:
        return store
    parser = configparser.RawConfigParser(strict=False, interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    for section in parser.sections():
        for key, value in parser.items(section):
            parts = [p for p in (section + "/" + key).replace("\\", "/").split("/") if p]
            if len(parts) >= 2:
                store[(parts[-2].upper(), parts[-1])] = value.strip().strip('"')
    return store


def store_number(store, section, name, default):
    text = store.get((section, name), default)
    try:
        if text.strip() != text or not text or any(c not in "0123456789.-+eE" for c in text):
            raise ValueError
        value = float(text)
        if not math.isfinite(value):
            raise ValueError
        return value
    except ValueError:
        return float(default)


def store_flag(store, section, name, default):
    text = store.get((section, name))
    return default if text is None else parse_integer(text) > 0


def store_integer(store, section, name, default):
    text = store.get((section, name))
    if text is None:
        return default
    try:
        return int(text.strip())
    except ValueError:
        return default


def shown_and_read(decimals, value):
    """Shown with `decimals` decimals and read back, as the setup dialog's fields do at start-up."""
    return parse_local(grouped(decimals, value))


# --- the project file -----------------------------------------------------------------------

class NotLoaded(Exception):
    """The file does not load: the program ends with status 2."""


class NotEstimated(Exception):
    """The file loads but has no estimate: status 2 for an application the wizard does not
    open, 3 for a duty cycle that does not total 100."""

    def __init__(self, status):
        super().__init__(status)
        self.status = status


def read_project(path, values):
    """Applies the file to `values` (parameter number -> single); returns what else it named."""
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("cp1252")
    found = {"application": None, "power": None, "currency": None, "incentive": False}
    project = {"custom_currency": None, "info": [], "carbon_source": None, "carbon_weight": None,
               "carbon_title": None}
    section = None
    headers = {"[FILE INFO]": "file", "[APPLICATION]": "application", "[POWER]": "power",
               "[CURRENCY MODE]": "currency", "[CUSTOM CURRENCY]": "custom", "[CARBON FOOTPRINT MODE]": "cfm",
               "[CARBON FOOTPRINT WEIGHT]": "cfw", "[CARBON FOOTPRINT WEIGTH]": "cfw",
               "[CARBON FOOTPRINT TITLE]": "cft", "[INCENTIVE]": "incentive", "[DATA ENERGY SAVER]": "data",
               "[INFO]": "info"}
    for line in text.replace("\r\n", "\n").split("\n"):
        key = line.strip(" ").upper()
        if key in headers:
            section = headers[key]
            continue
        if section == "application" and key in ("FAN", "PUMP", "COOLING TOWER"):
            found["application"] = key
        elif section == "power" and key in ("KW", "HP"):
            found["power"] = key
        elif section == "currency" and key in ("0", "1", "2", "3"):
            found["currency"] = int(key)
        elif section == "custom" and key:
            project["custom_currency"] = line[:5]
        elif section == "cfm" and key in ("0", "1", "2", "3"):
            project["carbon_source"] = int(key)
        elif section == "cfw" and key in ("0", "1"):
            project["carbon_weight"] = int(key)
        elif section == "cft" and key:
            project["carbon_title"] = line[:60]
        elif section == "incentive":
            found["incentive"] = True
        elif section == "info" and len(project["info"]) < 14:
            project["info"].append(line[:60])
        elif section == "data":
            store_parameter_line(key, values)
    if not (found["application"] and found["power"] and found["currency"] is not None):
        raise NotLoaded()
    if not found["incentive"]:
        values[73] = 0.0
    project.update(found)
    return project


# Set when the reader shows a box about a parameter line of a file that still loads: the program
# then finishes but ends with a status of its own (5).
REPLACED = []


def finished_status(page):
    """The status of a run that went through: 6 when a curve value of 0 blanked every figure,
    else 5 when the reader replaced a value, else 0."""
    if page["costList"] and page["costList"][0]["annualCost"] is None:
        return 6
    return 5 if REPLACED else 0


def store_parameter_line(key, values):
    if len(key) < 12 or key[0] != "P" or key[5] != "A" or key[6] != "1" or key[7] != "-" \
            or not key[8:10].isdigit():
        return
    REPLACED.append(key)  # taken back below when the line is stored as it stands
    position = ""
    i = 1
    while i < len(key) and key[i].isdigit():
        position += key[i]
        i += 1
    if i > 4 or key[i] not in ",:=" or not position or int(position) == 0:
        return  # malformed: the program asks, the headless answer skips the line
    value = ""
    j = 11
    while j < len(key) and key[j] in "-.0123456789":
        value += key[j]
        j += 1
    if j >= len(key) or key[j] != ";" or j > 19 or not value:
        return
    number = int(key[8:10])
    if int(position) > 82 or number not in LIMITS:
        return
    read = single(parse_plain(value))
    low, high, _, _ = LIMITS[number]
    # A shut-off head is none (0) or a pump's, from 105 % up.
    if low <= read <= high and not (number == 82 and 0 < read < 105):
        values[number] = read
        REPLACED.pop()


def parse_plain(text):
    try:
        return float(text)
    except ValueError:
        return 0.0


# --- start-up, open, Load_OPT --------------------------------------------------------------

def drive_curve(full_flow, store):
    """The project keeps the drive's efficiency at full flow; the store's drive curve (each value
    not stored taken as its value at full flow) gives its shape below, scaled to it."""
    top = store_number(store, "EFF", "VFDE100", "0.97")
    shape = [shown_and_read(4, store_number(store, "EFF", "VFDE%d" % (100 - 10 * k), repr(top))) for k in range(10)]
    if not shape[0] > 0:
        return [full_flow] * 10
    return [full_flow] + [to_double(Fraction(full_flow) * (Fraction(shape[k]) / Fraction(shape[0])))
                          for k in range(1, 10)]


def settings_in_effect(project_path, store):
    values = {n: limits[3] for n, limits in LIMITS.items()}
    # Start-up: the store's curves, shown with four decimals, and its factors, shown with three,
    # become the parameters.
    for c, prefix in enumerate(CURVE_PREFIXES):
        for k in range(10):
            stored = shown_and_read(4, store_number(store, "EFF", "%s%d" % (prefix, 100 - 10 * k), CURVE_DEFAULTS[c][k]))
            if c == 0 and k == 0:
                values[20] = single(stored)
            elif c > 0:
                values[21 + 10 * (c - 1) + k] = single(stored)
    for number, name, default in ((74, "CBFPCONV", "1.000"), (76, "CBFPCONV1", "0.705"),
                                  (77, "CBFPCONV2", "0.419"), (78, "CBFPCONV3", "0.550")):
        values[number] = single(shown_and_read(3, store_number(store, "CARBONFP", name, default)))
    values[71] = 1.0 if store_flag(store, "EFF", "CUSTOM1", False) else 0.0
    values[72] = 1.0 if store_flag(store, "EFF", "CUSTOM2", False) else 0.0

    project = read_project(project_path, values)
    info = project["info"] + [""] * 12
    mode = project["currency"]
    custom = project["custom_currency"]
    if custom is None:
        custom = store.get(("PROGRAM", "CC"), "-")[:5]
    symbol, subunit = [("\u20ac", "Cents"), ("$", "Cents"), ("\u00a3", "Pence"), (custom, custom + "/100")][mode]
    # The carbon source, its name and the weight unit are the project's where the file names them,
    # as its factors are; what it leaves out stays as start-up read it from the store.
    source = store_integer(store, "CARBONFP", "CFP", 0)
    source = project["carbon_source"] if project["carbon_source"] is not None else source if 0 <= source <= 3 else 0
    weight = store_integer(store, "CARBONFP", "CFPW", 0)
    weight = project["carbon_weight"] if project["carbon_weight"] is not None else weight if weight in (0, 1) else 0
    title = project["carbon_title"]
    if title is None:
        title = store.get(("CARBONFP", "CFPDES"), "")
    return {
        "values": values, "application": project["application"], "kw": project["power"] == "KW",
        "symbol": symbol[:10], "subunit": subunit,
        "curves": [drive_curve(values[20], store)] + [[values[21 + 10 * c + k] for k in range(10)] for c in range(5)],
        "custom": [round(values[71]) != 0, round(values[72]) != 0],
        "titles": [info[10][:30], info[11][:30]],
        "factors": {"coal": values[76], "gas": values[77], "oil": values[78], "custom": values[74]},
        "source": source,
        "weight": weight,
        "source_title": title,
    }


# --- the wizard's fields and the calculation ------------------------------------------------

def field_text(values, number):
    return grouped(decimals_of_step(LIMITS[number][2]), values[number])


def to_double(x):
    return float(x) if isinstance(x, Fraction) else x


def half_away(x):
    scaled = x * 100
    whole = math.floor(abs(scaled) + Fraction(1, 2))
    return float(Fraction(whole if scaled >= 0 else -whole, 100))


def compute(setup):
    v = setup["values"]
    F = Fraction
    hours_per_day = parse_integer(field_text(v, 1))
    days = parse_integer(field_text(v, 2))
    weeks = parse_integer(field_text(v, 3))
    price = to_double(F(parse_local(field_text(v, 4))) / 100)
    power = parse_local(field_text(v, 5))
    efficiency = to_double(F(parse_local(field_text(v, 6))) / 100)
    drive = setup["curves"][0]
    incentive = parse_local(field_text(v, 8))
    cost = parse_local(field_text(v, 9))
    unit = 1.0 if setup["kw"] else 0.7457
    # The drive runs on the system curve H = H0 (s + (1 - s) f^2): f (s + (1 - s) f^2) of full power.
    share_percent = parse_local(field_text(v, 79))
    share = F(share_percent) / 100
    # The real system: every method starts from the motor power at its load; the drive follows the
    # pump curve of the shut-off head down to its minimum speed (reference_physics.py).
    terms = {"load": parse_local(field_text(v, 80)), "minimum": parse_local(field_text(v, 81)),
             "shutoff": parse_local(field_text(v, 82))}
    design = F(power) * F(terms["load"]) / 100
    points = [operating_point(F(10 - k, 10), share, F(terms["shutoff"]) / 100, F(terms["minimum"]) / 100)
              for k in range(10)]
    annual_hours = hours_per_day * days * weeks
    if annual_hours == 8736:
        annual_hours = 8760
    duty_text = [field_text(v, 10 + k)[:5] for k in range(10)]
    duty = [parse_integer(t) for t in duty_text]
    if sum(duty) != 100:
        raise NotEstimated(3)
    hours = [to_double(annual_hours * (F(duty[k]) / 100)) for k in range(10)]
    total_hours = 0.0
    for h in hours:
        total_hours += h
    fan = setup["application"] == "FAN"
    methods = ["vfd", "damper", "vane", "custom1", "custom2"] if fan else ["vfd", "valve", "custom1", "custom2"]
    curve_of = {"damper": 1, "vane": 2, "valve": 3, "custom1": 4, "custom2": 5}
    # A curve value of 0 (or a drive efficiency of 0) stops the calculation: every method's
    # curve is used, the custom controls' too, whether compared or not.
    complete = all(d != 0 for d in drive) and \
        all(setup["curves"][curve_of[m]][k] != 0 for m in methods[1:] for k in range(10))
    if not complete:
        return {"annual_hours": annual_hours, "total_hours": total_hours, "duty": duty, "share": share_percent,
                "terms": terms, "points": points, "complete": False}
    result = {"power": {}, "hour": {}, "year": {}, "annual": {}}
    for m in methods:
        cube = [F(10 - k, 10) ** 3 * design for k in range(10)]
        if m == "vfd":
            steps = [to_double(points[k][4] * design) for k in range(10)]
        else:
            steps = [to_double(cube[k] / F(setup["curves"][curve_of[m]][k])) for k in range(10)]
        # The drive loses at each step what its efficiency curve gives there.
        denominators = [F(efficiency) * F(drive[k]) if m == "vfd" else F(efficiency) for k in range(10)]
        hour = [half_away(F(steps[k]) * F(unit) * F(price) / denominators[k]) for k in range(10)]
        year = [hour[k] * hours[k] for k in range(10)]
        annual = 0.0
        for y in year:
            annual += y
        result["power"][m], result["hour"][m], result["year"][m], result["annual"][m] = steps, hour, year, annual
    no_control = to_double(F(annual_hours) * design / F(efficiency) * F(unit) * F(price))
    return {"annual_hours": annual_hours, "total_hours": total_hours, "duty": duty, "share": share_percent,
            "terms": terms, "points": points, "price": price,
            "motor_power": power, "incentive": incentive, "cost": cost, "no_control": no_control,
            "yearly": round(v[73]) == 0, "complete": True, **result}


# --- the Energy Estimation page -------------------------------------------------------------

def selection_sort(entries, before):
    entries = list(entries)
    for i in range(len(entries) - 1):
        j = i
        for k in range(i + 1, len(entries)):
            if before(entries[k][0], entries[j][0]):
                j = k
        entries[i], entries[j] = entries[j], entries[i]
    return entries


def payback(saving, calc):
    p, i, c = calc["motor_power"], calc["incentive"], calc["cost"]
    if calc["yearly"]:
        y = saving + p * i
        return (grouped(3, c / y) + " Years", False) if y > 0 else ("Never", True)
    if saving > 0:
        net = c - p * i
        return (grouped(3, net / saving) + " Years" if net > 0 else "Immediately", False)
    return ("Never", True)


def estimate(setup):
    if setup["application"] not in ("FAN", "PUMP"):
        raise NotEstimated(2)
    calc = compute(setup)
    if not calc["complete"]:
        return incomplete_page(setup, calc)
    fan = setup["application"] == "FAN"
    names = {"none": "No Speed Control", "vfd": "Variable Speed Drive", "damper": "Outlet Damper Control",
             "vane": "Inlet Vane Control", "valve": "Throttling Valve Control",
             "custom1": setup["titles"][0], "custom2": setup["titles"][1]}
    annual = dict(calc["annual"], none=calc["no_control"])
    compared = (["damper", "vane"] if fan else ["valve"]) + \
        [m for m, on in (("custom1", setup["custom"][0]), ("custom2", setup["custom"][1])) if on]
    listed = selection_sort([(annual[m], m) for m in ["none", "vfd"] + compared], lambda a, b: a < b)
    symbol = setup["symbol"]
    cost_list = [{"method": names[m], "value": symbol + " " + grouped(0, a), "annualCost": a} for a, m in listed]
    savings = [(annual[m] - annual["vfd"], m) for m in ["none"] + compared]
    ranked = selection_sort([(round(s), (s, m)) for s, m in savings], lambda a, b: a > b)
    factor_name = ["coal", "gas", "oil", "custom"][setup["source"]]
    factor = setup["factors"][factor_name]
    rows = []
    for _, (s, m) in ranked:
        text, red = payback(s, calc)
        kwh, co2 = "None", "None"
        if calc["price"] > 0:
            e = s / calc["price"]
            if e >= 0:
                kwh = grouped(0, e)
                w = e * factor
                co2 = grouped(0, w) if w >= 0 else "None"
        rows.append({"method": names[m], "saving": symbol + " " + grouped(0, s), "savingValue": s,
                     "payback": text, "paybackRed": red, "kwh": kwh, "co2": co2})
    weight_label, co2_label = carbon_line(setup)
    overview = [{"method": names[m], "stepPower": calc["power"][m], "stepHourCost": calc["hour"][m],
                 "stepYearCost": calc["year"][m], "annualCost": calc["annual"][m]}
                for _, m in listed if m != "none"]
    return with_real_system({"application": setup["application"], "annualHours": calc["annual_hours"],
                             "totalHours": calc["total_hours"], "dutyCycle": calc["duty"],
                             "staticShare": calc["share"], "costList": cost_list, "rows": rows,
                             "weightLabel": weight_label, "co2Label": co2_label, "overview": overview}, setup, calc)


def terms_in_use(terms):
    return terms["load"] != 100 or terms["minimum"] > 0 or terms["shutoff"] > 0


def warning_lines(setup, calc):
    """Steps with duty held at the minimum speed or run below 40 % of the best-efficiency flow,
    then custom controls compared on a system with a static share."""
    machine = "pump" if setup["application"] == "PUMP" else "fan"
    lines = []
    for k, (_, _, x, _, _, held) in enumerate(calc["points"]):
        if calc["duty"][k] <= 0:
            continue
        flow = grouped(0, 100 - 10 * k)
        if held:
            lines.append("At %s %% flow the drive stays at its minimum speed of %s %%; the rest of the flow is "
                         "bypassed." % (flow, grouped(0, calc["terms"]["minimum"])))
        if x < Fraction(2, 5):
            lines.append("At %s %% flow the %s runs at %s %% of its best-efficiency flow, below the flow %s makers "
                         "allow for steady running." % (flow, machine, grouped(0, float(x * 100)), machine))
    if (setup["custom"][0] or setup["custom"][1]) and calc["share"] > 0:
        lines.append("Custom control curves do not follow the static share; compare them with care.")
    return lines


def with_real_system(page, setup, calc):
    """The terms and the drive's speed and relative efficiency per step where a term other than the
    static share is in use; the warnings wherever there is one."""
    if terms_in_use(calc["terms"]):
        page["motorLoad"] = calc["terms"]["load"]
        page["minimumSpeed"] = calc["terms"]["minimum"]
        page["shutoffHead"] = calc["terms"]["shutoff"]
        for entry in page["overview"]:
            if entry["method"] == "Variable Speed Drive":
                entry["speed"] = [float(p[1]) for p in calc["points"]] if calc["complete"] else None
                entry["relativeEfficiency"] = [float(p[3]) for p in calc["points"]] if calc["complete"] else None
    warnings = warning_lines(setup, calc)
    if warnings:
        page["warnings"] = warnings
    return page


def carbon_line(setup):
    unit = "Kg" if setup["weight"] == 1 else "Lbs"
    factor = setup["factors"][["coal", "gas", "oil", "custom"][setup["source"]]]
    source_text = ["Coal", "Natural Gas", "Oil", setup["source_title"]][setup["source"]]
    return "(" + unit + ")", ("Carbon Dioxide (CO2) savings estimation based on electricity produced from "
                              + source_text + " at " + grouped(3, factor) + " " + unit + " of CO2/kWh")


def incomplete_page(setup, calc):
    """A calculation that stopped: the methods in their unsorted order, every figure "-", and no
    number of an earlier run."""
    fan = setup["application"] == "FAN"
    names = ["Variable Speed Drive"] + (["Outlet Damper Control", "Inlet Vane Control"] if fan
                                        else ["Throttling Valve Control"])
    compared = names[1:] + [t for t, on in zip(setup["titles"], setup["custom"]) if on]
    listed = ["No Speed Control", names[0]] + compared
    weight, line = carbon_line(setup)
    return with_real_system({
            "application": setup["application"], "annualHours": calc["annual_hours"],
            "totalHours": calc["total_hours"], "dutyCycle": calc["duty"], "staticShare": calc["share"],
            "costList": [{"method": m, "value": "-", "annualCost": None} for m in listed],
            "rows": [{"method": m, "saving": "-", "savingValue": None, "payback": "-", "paybackRed": False,
                      "kwh": "-", "co2": "-"} for m in ["No Speed Control"] + compared],
            "weightLabel": weight, "co2Label": line,
            "overview": [{"method": m, "stepPower": None, "stepHourCost": None, "stepYearCost": None,
                          "annualCost": None} for m in listed[1:]]}, setup, calc)


# --- comparison -----------------------------------------------------------------------------

def differences(expected, actual, where="$"):
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return ["%s: expected an object, got %r" % (where, actual)]
        found = []
        for key in expected:
            if key not in actual:
                found.append("%s.%s: missing" % (where, key))
            else:
                found += differences(expected[key], actual[key], "%s.%s" % (where, key))
        return found
    if isinstance(expected, list):
        if not isinstance(actual, list) or len(actual) != len(expected):
            return ["%s: expected %d items, got %r" % (where, len(expected), actual)]
        return [d for i, (e, a) in enumerate(zip(expected, actual)) for d in differences(e, a, "%s[%d]" % (where, i))]
    if expected is None or isinstance(expected, bool) or isinstance(expected, str):
        return [] if expected == actual else ["%s: expected %r, got %r" % (where, expected, actual)]
    if isinstance(actual, (int, float)) and not isinstance(actual, bool) and \
            math.isclose(expected, actual, rel_tol=1e-9, abs_tol=1e-9):
        return []
    return ["%s: expected %r, got %r" % (where, expected, actual)]


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("project")
    arguments.add_argument("--settings")
    arguments.add_argument("--check")
    arguments.add_argument("--separators", default=".,",
                           help="decimal and thousands separator of the shown numbers (default .,)")
    arguments.add_argument("--status", action="store_true",
                           help="print only the exit status the program must give")
    options = arguments.parse_args()
    global DECIMAL, THOUSAND
    DECIMAL, THOUSAND = options.separators[0], options.separators[1]
    try:
        expected = estimate(settings_in_effect(options.project, read_store(options.settings)))
    except NotLoaded:
        expected = 2
    except NotEstimated as refused:
        expected = refused.status
    if options.status:
        print(finished_status(expected) if isinstance(expected, dict) else expected)
        return 0
    if not isinstance(expected, dict):
        print("expected exit status %d, no estimate" % expected, file=sys.stderr)
        return 1
    if not options.check:
        json.dump(expected, sys.stdout, indent=1, ensure_ascii=False)
        print()
        return 0
    with open(options.check, encoding="utf-8") as produced:
        found = differences(expected, json.load(produced))
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Reads back what `ferravix --summary` wrote, as other programs would (Python's csv and json).

  summary_check.py json SUMMARY.json PROJECT.BFV...   every project's estimate against the
      independent reference (reference_estimate.py), a file with the bytes of one before it
      marked as its copy, and the totals against the reference's figures summed by currency,
      each content once
  summary_check.py csv SUMMARY.csv SUMMARY.json       the CSV's rows and totals against the JSON
  summary_check.py sites SUMMARY.json ROOT           each folder directly under ROOT is a site
      whose subtotals are its counted projects summed per currency
  summary_check.py same SUMMARY.json ESTIMATE.json    the one project's estimate is exactly the
      object `--estimate --json` printed
  summary_check.py figures SUMMARY.json PROJECT.BFV... each project's row figures against an
      independent recomputation: the saving against its installed control (else the largest), the
      net investment, and the net present value (to the cent), internal rate of return (to 0.1 %)
      and discounted payback of that saving over the project's life; the totals of those
  summary_check.py order SUMMARY.json KEY [descending] the projects are in the order of
      `--sort KEY`: money within its currency, blanks last, equal ones in path order
"""
import functools
import csv
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import life_money_check as life_money  # noqa: E402
import reference_estimate as reference  # noqa: E402

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)


def close(a, b):
    return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-6)


def currency_of(page):
    return page["costList"][0]["value"].rsplit(" ", 1)[0]


def kilograms(weight, in_kilograms):
    return weight if in_kilograms else weight * 0.45359237


def best_row(page, installed=None):
    """The row a project's figures are against: its installed control's, else the largest saving."""
    installed = installed if installed is not None else page.get("installedControl")
    best = None
    for row in page["rows"]:
        if row["method"] == installed:
            return row
        if best is None or row["savingValue"] > best["savingValue"]:
            best = row
    return best


def setup_of(project):
    try:
        return reference.settings_in_effect(project, reference.read_store(None))
    except reference.NotLoaded:
        return None


def expected_page(project):
    setup = setup_of(project)
    try:
        return reference.estimate(setup) if setup else None
    except reference.NotEstimated:
        return None


def installed_control(project, setup, page):
    """The method the project's line 83 names, as its page names it; none when it names none, or
    one the page does not compare."""
    code = life_money.parameters(project).get(83, 0)
    if code not in (1, 2, 3, 4, 5, 6):
        return None
    name = {1: "No Speed Control", 2: "Outlet Damper Control", 3: "Inlet Vane Control",
            4: "Throttling Valve Control", 5: setup["titles"][0], 6: setup["titles"][1]}[int(code)]
    return name if name in [row["method"] for row in page["rows"]] else None


def payback_reads_as(years, kind, shown):
    """A payback given as a number of years or a kind reads as the page shows it."""
    if shown.endswith(" Years"):
        return kind == "years" and isinstance(years, float) and "{:,.3f} Years".format(years) == shown
    return years is None and kind == {"Immediately": "immediately", "Never": "never", "-": "none"}.get(shown)


def check_paybacks(project):
    page = project.get("estimate")
    if not page:
        check("paybacks" not in project, "%s: paybacks without an estimate" % project["path"])
        return
    paybacks = project.get("paybacks", [])
    check([p["method"] for p in paybacks] == [r["method"] for r in page["rows"]], "%s: payback methods" % project["path"])
    for payback, row in zip(paybacks, page["rows"]):
        check(payback_reads_as(payback["years"], payback["kind"], row["payback"]),
              "%s: payback %r for %r" % (project["path"], payback, row["payback"]))


def check_json(summary_path, projects):
    summary = json.load(open(summary_path, encoding="utf-8"))
    by_path = {p["path"]: p for p in summary["projects"]}
    sums = {}
    first_with = {}
    for project in sorted(projects, key=os.fsencode):
        row = by_path.get(project)
        check(row is not None, "%s: no row" % project)
        if row is None:
            continue
        check_paybacks(row)
        content = open(project, "rb").read()
        if expected_page(project) is not None and content in first_with:
            check(row["status"] == "same as " + first_with[content], "%s: status %r" % (project, row["status"]))
            check("estimate" not in row, "%s: a copy with an estimate" % project)
            continue
        first_with.setdefault(content, project)
        expected = expected_page(project)
        if expected is None:
            check("estimate" not in row, "%s: an estimate for a project that was not estimated" % project)
            continue
        found = reference.differences(expected, row.get("estimate"))
        check(not found, "%s: %s" % (project, found[:3]))
        if row["status"] not in ("ok", "opened with corrections") or expected["rows"][0]["savingValue"] is None:
            continue
        best = best_row(expected, installed_control(project, setup_of(project), expected) or "")
        total = sums.setdefault(currency_of(expected), [0, 0.0, 0.0, 0.0])
        total[0] += 1
        total[1] += best["savingValue"]
        # The page shows the CO2 rounded: the sum of those is within half a unit a project.
        if best["co2"] not in ("None", "-"):
            total[2] += kilograms(int(best["co2"].replace(",", "")), expected["weightLabel"] == "(Kg)")
            total[3] += 0.5
    # One total per currency, its CO2 in kilograms when its projects mix units.
    totals = {t["currency"]: t for t in summary["totals"]}
    check(len(totals) == len(summary["totals"]), "a currency with two totals")
    check(sorted(totals) == sorted(sums), "totals for %s, expected %s" % (sorted(totals), sorted(sums)))
    for currency, (count, saving, co2, slack) in sums.items():
        total = totals.get(currency, {})
        check(total.get("projects") == count, "%s: %r projects, expected %d" % (currency, total.get("projects"), count))
        check(close(total.get("bestSaving", float("nan")), saving),
              "%s: best saving %r, expected %r" % (currency, total.get("bestSaving"), saving))
        co2_kg = kilograms(total.get("co2Saved", float("nan")), total.get("co2Unit") == "Kg")
        check(abs(co2_kg - co2) <= slack + 1e-6, "%s: CO2 %r kg, expected %r" % (currency, co2_kg, co2))


def check_csv(csv_path, summary_path):
    raw = open(csv_path, "rb").read()
    text = raw.decode("utf-8")  # fails on anything but UTF-8
    check(text.endswith("\r\n"), "the last line does not end in CR LF")
    lines = list(csv.reader(open(csv_path, encoding="utf-8", newline="")))
    header, rows = lines[0], lines[1:]
    summary = json.load(open(summary_path, encoding="utf-8"))
    projects = [r for r in rows if r[header.index("Path")] != "Total" and not is_site_total(r[header.index("Path")])]
    totals = [r for r in rows if r[header.index("Path")] == "Total" and r[header.index("Currency")]]
    check(len(projects) == len(summary["projects"]), "%d CSV rows for %d projects" % (len(projects),
                                                                                  len(summary["projects"])))
    check(len(totals) == len(summary["totals"]), "%d CSV totals for %d" % (len(totals), len(summary["totals"])))
    for line, project in zip(projects, summary["projects"]):
        record = dict(zip(header, line))
        check(record["Status"] == project["status"], "%s: status %r" % (project["path"], record["Status"]))
        page = project.get("estimate")
        if not page or project["status"] not in ("ok", "opened with corrections"):
            continue
        for cost in page["costList"]:
            cell = record["Annual cost: " + cost["method"]]
            check(close(float(cell), cost["annualCost"]), "%s: cost %s %r" % (project["path"], cost["method"], cell))
        best = best_row(page)
        check(close(float(record["Best saving"]), best["savingValue"]), "%s: best saving" % project["path"])
        check(record["Best saving against"] == best["method"], "%s: best method" % project["path"])
        # The page shows the energy and CO2 saved rounded; the CSV holds them unrounded.
        for column, shown in (("Energy saved (kWh)", best["kwh"]), ("CO2 saved", best["co2"])):
            if shown not in ("-", "None"):
                check(round(float(record[column])) == int(shown.replace(",", "")),
                      "%s: %s %r, the page shows %s" % (project["path"], column, record[column], shown))
        # A payback in years is a number; one that has none is its kind, as the page shows it.
        for row in page["rows"]:
            cell = record["Payback against " + row["method"]]
            number = cell not in ("Immediately", "Never", "-")
            check(payback_reads_as(float(cell) if number else None,
                                   "years" if number else {"Immediately": "immediately", "Never": "never",
                                                           "-": "none"}[cell], row["payback"]),
                  "%s: payback %r for %r" % (project["path"], cell, row["payback"]))
        check_csv_figures(record, project.get("figures"), project["path"])
    for line, total in zip(totals, summary["totals"]):
        record = dict(zip(header, line))
        check(record["Currency"] == total["currency"], "total currency %r" % record["Currency"])
        check(close(float(record["Best saving"]), total["bestSaving"]), "total best saving")
        check(close(float(record["Energy saved (kWh)"]), total["kwhSaved"]), "total kWh")
        for column, key, decimals in (("Net investment", "netInvestment", 0), ("Net present value", "netPresentValue", 0),
                                      ("Saving against installed control", "savingAgainstInstalled", 0)):
            check(rounded_reads_as(record[column], total[key], decimals), "total %s %r for %r" % (column, record[column],
                                                                                                 total[key]))
        check(record["Internal rate of return (%)"] == "", "a total of the rates of return")


def rounded_reads_as(cell, value, decimals):
    """A CSV figure of the life's money is the number rounded as the window shows it; none is blank."""
    if value is None:
        return cell == ""
    return cell == "%.*f" % (decimals, value) or cell == "%.*f" % (decimals, round(value, decimals))


# The CSV's columns of the installed control and the life against the JSON's figures of the row.
def check_csv_figures(record, figures, path):
    basis = figures["basis"] if figures else ""
    check(record["Saving basis"] == basis, "%s: saving basis %r" % (path, record["Saving basis"]))
    if not figures:
        return
    check(record["Installed control"] == (figures["installedControl"] or ""), "%s: installed control" % path)
    for column, key, decimals in (("Saving against installed control", "savingAgainstInstalled", 0),
                                  ("Net investment", "netInvestment", 0), ("Net present value", "netPresentValue", 0),
                                  ("Internal rate of return (%)", "internalRateOfReturn", 1),
                                  ("Discounted payback", "discountedPayback", 3)):
        kind = figures.get(key + "Kind")
        shown = {"immediately": "Immediately", "never": "Never"}.get(kind, "")
        ok = record[column] == shown if figures[key] is None else rounded_reads_as(record[column], figures[key], decimals)
        check(ok, "%s: %s %r for %r (%s)" % (path, column, record[column], figures[key], kind))


def is_site_total(path_cell):
    return path_cell.startswith("Site total: ")


def check_sites(summary_path, root):
    """Each folder directly under ROOT is a site: its subtotals are its counted projects summed."""
    summary = json.load(open(summary_path, encoding="utf-8"))
    expected = {}
    for project in summary["projects"]:
        page = project.get("estimate")
        relative = os.path.relpath(project["path"], root).split(os.sep)
        if len(relative) < 2 or not page or project["status"] not in ("ok", "opened with corrections"):
            continue
        if page["rows"][0]["savingValue"] is None:
            continue
        total = expected.setdefault((relative[0], currency_of(page)), [0, 0.0])
        total[0] += 1
        total[1] += best_row(page)["savingValue"]
    found = {(site["site"], t["currency"]): [t["projects"], t["bestSaving"]] for site in summary["sites"]
             for t in site["totals"]}
    check(sorted(found) == sorted(expected), "sites %s, expected %s" % (sorted(found), sorted(expected)))
    for key, (count, saving) in expected.items():
        check(found.get(key, [None])[0] == count, "%s: %r projects, expected %d" % (key, found.get(key), count))
        check(key in found and close(found[key][1], saving), "%s: best saving %r, expected %r" % (key, found.get(key), saving))
    names = [site["site"] for site in summary["sites"]]
    check(names == sorted(set(names)), "sites not each once in order: %s" % names)


def check_same(summary_path, estimate_path):
    summary = json.load(open(summary_path, encoding="utf-8"))
    estimate = json.load(open(estimate_path, encoding="utf-8"))
    # --estimate lists the run's message boxes beside the page; a summary row keeps them in its own
    # "messages", one level up.
    # and its exit status; a run that ended early printed those alone and the row has no estimate.
    estimate.pop("messages")
    estimate.pop("status")
    check(len(summary["projects"]) == 1, "%d projects" % len(summary["projects"]))
    check(summary["projects"][0].get("estimate") == (estimate or None), "the estimate differs from --estimate --json")


def expected_figures(project):
    """The row's figures recomputed from the reference's annual costs and the project's own lines."""
    setup = setup_of(project)
    page = expected_page(project)
    if page is None or page["rows"][0]["savingValue"] is None:
        return None, None, None
    installed = installed_control(project, setup, page)
    best = best_row(page, installed or "")
    calc = reference.compute(setup)
    incentive = calc["motor_power"] * calc["incentive"]
    net = calc["cost"] if calc["yearly"] else calc["cost"] - incentive
    figures = {"savingAgainst": best["method"], "saving": best["savingValue"], "installedControl": installed,
               "savingAgainstInstalled": best["savingValue"] if installed else None, "netInvestment": net,
               "netPresentValue": None, "internalRateOfReturn": None, "discountedPayback": None,
               "internalRateOfReturnKind": "not given", "discountedPaybackKind": "not given"}
    years, rate, rise = life_money.life_of(life_money.parameters(project))
    if years:
        yearly = best["savingValue"] + (incentive if calc["yearly"] else 0)
        figures["netPresentValue"] = life_money.npv(net, yearly, years, rate, rise)
        value, kind = life_money.irr(net, yearly, years, rise)
        figures["internalRateOfReturn"], figures["internalRateOfReturnKind"] = value, (kind or "").lower() or None
        value, kind = life_money.discounted_payback(net, yearly, years, rate, rise)
        figures["discountedPayback"], figures["discountedPaybackKind"] = value, (kind or "").lower() or None
    return figures, currency_of(page), best["payback"]


def check_figures(summary_path, projects):
    summary = json.load(open(summary_path, encoding="utf-8"))
    by_path = {p["path"]: p for p in summary["projects"]}
    sums = {}
    tolerance = {"saving": 0.005, "savingAgainstInstalled": 0.005, "netInvestment": 0.005, "netPresentValue": 0.005,
                 "internalRateOfReturn": 0.05, "discountedPayback": 0.05}
    for project in projects:
        expected, currency, payback = expected_figures(project)
        actual = by_path.get(project, {}).get("figures")
        check((expected is None) == (actual is None), "%s: figures %r, expected %r" % (project, actual, expected))
        if expected is None or actual is None:
            continue
        basis = "against the installed control" if expected["installedControl"] else "against the costliest method"
        check(actual["basis"] == basis, "%s: basis %r" % (project, actual["basis"]))
        check(payback_reads_as(actual["payback"], actual.get("paybackKind", "years"), payback),
              "%s: payback %r (%s), the page shows %s" % (project, actual["payback"], actual.get("paybackKind"), payback))
        for key, value in expected.items():
            if key in tolerance and value is not None:
                ok = actual.get(key) is not None and abs(actual[key] - value) <= tolerance[key]
            else:
                ok = actual.get(key) == value
            check(ok, "%s: %s %r, expected %r" % (project, key, actual.get(key), value))
        total = sums.setdefault(currency, {"netInvestment": 0.0, "netPresentValue": None, "savingAgainstInstalled": None})
        for key in total:
            if expected[key] is not None:
                total[key] = (total[key] or 0.0) + expected[key]
    totals = {t["currency"]: t for t in summary["totals"]}
    check(sorted(totals) == sorted(sums), "totals for %s, expected %s" % (sorted(totals), sorted(sums)))
    for currency, expected in sums.items():
        for key, value in expected.items():
            actual = totals.get(currency, {}).get(key)
            ok = actual is None if value is None else actual is not None and abs(actual - value) <= 0.005 * len(projects)
            check(ok, "%s total: %s %r, expected %r" % (currency, key, actual, value))


INFINITY = float("inf")


def order_key(project, key):
    """What `--sort KEY` orders a project by: (group, number or text); None for a blank."""
    figures = project.get("figures")
    if not figures:
        return None
    money = {"investment": "netInvestment", "npv": "netPresentValue", "installed-saving": "savingAgainstInstalled"}
    if key in money:
        value = figures[money[key]]
        return None if value is None else (currency_of(project["estimate"]), value)
    if key == "irr":
        value, kind = figures["internalRateOfReturn"], figures.get("internalRateOfReturnKind")
        return ("", value) if value is not None else None if kind == "not given" else \
            ("", INFINITY if kind == "immediately" else -INFINITY)
    if key == "discounted-payback":
        value, kind = figures["discountedPayback"], figures.get("discountedPaybackKind")
        return ("", value) if value is not None else None if kind == "not given" else \
            ("", -INFINITY if kind == "immediately" else INFINITY)
    text = figures["installedControl"] if key == "installed" else figures["basis"]
    return None if text is None else ("", text)


def check_order(summary_path, key, descending):
    projects = json.load(open(summary_path, encoding="utf-8"))["projects"]

    def before(a, b):
        x, y = order_key(a, key), order_key(b, key)
        if x is None or y is None:
            return (x is None) - (y is None)
        if x[0] != y[0]:
            return -1 if x[0] < y[0] else 1
        if x[1] == y[1]:
            return 0
        return (1 if x[1] < y[1] else -1) if descending else (-1 if x[1] < y[1] else 1)

    in_path_order = sorted(projects, key=lambda p: os.fsencode(p["path"]))
    expected = [p["path"] for p in sorted(in_path_order, key=functools.cmp_to_key(before))]
    check([p["path"] for p in projects] == expected, "--sort %s: %s, expected %s" % (
        key, [os.path.basename(p["path"]) for p in projects], [os.path.basename(p) for p in expected]))
    keys = [order_key(p, key) for p in projects]
    check(None in keys and len({str(k) for k in keys if k is not None}) > 1,
          "--sort %s: the projects should differ in it, some blank" % key)


def main():
    kind, first, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    {"json": lambda: check_json(first, rest), "csv": lambda: check_csv(first, rest[0]),
     "same": lambda: check_same(first, rest[0]), "sites": lambda: check_sites(first, rest[0]),
     "figures": lambda: check_figures(first, rest),
     "order": lambda: check_order(first, rest[0], rest[1:] == ["descending"])}[kind]()
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

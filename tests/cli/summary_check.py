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
"""
import csv
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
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


def best_row(page):
    best = None
    for row in page["rows"]:
        if best is None or row["savingValue"] > best["savingValue"]:
            best = row
    return best


def expected_page(project):
    try:
        return reference.estimate(reference.settings_in_effect(project, reference.read_store(None)))
    except (reference.NotLoaded, reference.NotEstimated):
        return None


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
        best = best_row(expected)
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
    for line, total in zip(totals, summary["totals"]):
        record = dict(zip(header, line))
        check(record["Currency"] == total["currency"], "total currency %r" % record["Currency"])
        check(close(float(record["Best saving"]), total["bestSaving"]), "total best saving")
        check(close(float(record["Energy saved (kWh)"]), total["kwhSaved"]), "total kWh")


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


def main():
    kind, first, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    {"json": lambda: check_json(first, rest), "csv": lambda: check_csv(first, rest[0]),
     "same": lambda: check_same(first, rest[0]), "sites": lambda: check_sites(first, rest[0])}[kind]()
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Independent check of the money over the drive's life that `ferravix --estimate --json` gives.

  life_money_check.py PROJECT.BFV OUT.json
  life_money_check.py --report-line OUT.json PAGE1.txt PAGE1.bbox.html

Reads the drive's cost, the incentive and the life from the project's own lines, takes each
compared method's saving from the JSON's own annual costs (the method's less the drive's, the
drive being the one costed method without a row), and recomputes with plain float arithmetic the
net present value (to the cent), the internal rate of return (to 0.1 %) and the discounted
payback (to 0.1 year). Exits 1 with the differences when any figure is off.

With --report-line, checks the line of page 1 of the report (pdftotext -raw and -bbox) against
the JSON of the same project: none without a life; with one, the years and rates, the method it is
told against (the installed control, else the first row) and its three figures, as the JSON rounds
them, on one line that ends inside the savings box.
"""
import json
import re
import sys

LIMITS = {84: (0, 40), 85: (0, 30), 86: (0, 20)}


def parameters(path):
    values = {}
    with open(path, "rb") as f:
        for line in f.read().decode("latin-1").split("\r\n"):
            m = re.match(r"P\d{3}=A1-(\d\d)=([^;]*);", line)
            if m:
                values[int(m.group(1))] = float(m.group(2))
    return values


def life_of(values):
    """Years, discount rate and price rise as shares; a value out of its range is not given."""
    def given(number):
        value = values.get(number, 0.0)
        low, high = LIMITS[number]
        if not low <= value <= high or (number == 84 and 0 < value < 1):
            return 0.0
        return value
    return int(round(given(84))), given(85) / 100, given(86) / 100


def npv(net, saving, years, rate, rise):
    return -net + sum(saving * (1 + rise) ** (t - 1) / (1 + rate) ** t for t in range(1, years + 1))


def irr(net, saving, years, rise):
    if net <= 0:
        return None, "Immediately"
    if saving <= 0:
        return None, "Never"
    low, high = -0.999999, 1.0
    while npv(net, saving, years, high, rise) > 0:
        high *= 2
    for _ in range(300):
        middle = (low + high) / 2
        if npv(net, saving, years, middle, rise) > 0:
            low = middle
        else:
            high = middle
    return (low + high) / 2 * 100, None


def discounted_payback(net, saving, years, rate, rise):
    if net <= 0:
        return None, "Immediately"
    reached = 0.0
    for t in range(1, years + 1):
        discounted = saving * (1 + rise) ** (t - 1) / (1 + rate) ** t
        if discounted > 0 and reached + discounted >= net:
            return t - 1 + (net - reached) / discounted, None
        reached += discounted
    return None, "Never"


def main():
    values = parameters(sys.argv[1])
    with open(sys.argv[2]) as f:
        out = json.load(f)
    problems = []
    years, rate, rise = life_of(values)
    if years == 0:
        if "life" in out:
            problems.append("a life object without a life")
        return report(problems)
    life = out.get("life")
    if life is None:
        return report(["no life object"])
    if (life["years"], life["discountRate"], life["priceRise"]) != (years, round(rate * 100, 1), round(rise * 100, 1)):
        problems.append(f"life inputs {life['years']}, {life['discountRate']}, {life['priceRise']}")
    rows = [r["method"] for r in out["rows"]]
    annual = {c["method"]: c["annualCost"] for c in out["costList"]}
    drive = [m for m in annual if m not in rows]
    if len(drive) != 1:
        return report([f"cannot tell the drive among {list(annual)}"])
    motor_power, incentive_rate, vfd_cost = values[5], values[8], values[9]
    one_time = round(values.get(73, 1)) != 0
    incentive = motor_power * incentive_rate
    net = vfd_cost - incentive if one_time else vfd_cost
    if [m["method"] for m in life["methods"]] != rows:
        problems.append(f"life methods {[m['method'] for m in life['methods']]}, rows {rows}")
    for method in life["methods"]:
        name = method["method"]
        saving = annual[name] - annual[drive[0]] + (0 if one_time else incentive)
        expected = npv(net, saving, years, rate, rise)
        if abs(method["netPresentValue"] - expected) > 0.005:
            problems.append(f"{name}: net present value {method['netPresentValue']}, expected {expected}")
        value, kind = irr(net, saving, years, rise)
        check(problems, name, "internalRateOfReturn", method, value, kind, 0.05)
        value, kind = discounted_payback(net, saving, years, rate, rise)
        check(problems, name, "discountedPayback", method, value, kind, 0.05)
    return report(problems)


def check(problems, name, key, method, value, kind, tolerance):
    if value is None:
        if method[key] is not None or method.get(key + "Kind") != kind:
            problems.append(f"{name}: {key} {method[key]} ({method.get(key + 'Kind')}), expected none ({kind})")
    elif method[key] is None or abs(method[key] - value) > tolerance or key + "Kind" in method:
        problems.append(f"{name}: {key} {method[key]}, expected {value}")


def report(problems):
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


MM = 72 / 25.4
LINE_LEFT_MM, BOX_RIGHT_MM = 29.0, 194.0  # the line's left and the box's right, from the band's left


def grouped(value, decimals):
    return f"{value:,.{decimals}f}"


def report_line(json_path, text_path, boxes_path):
    with open(json_path) as f:
        out = json.load(f)
    with open(text_path) as f:
        lines = [line for line in f.read().split("\n") if " Over " in line or line.startswith("Over ")]
    life = out.get("life")
    if life is None:
        return report([f"a life line without a life: {lines}"] if lines else [])
    if len(lines) != 1:
        return report([f"{len(lines)} life lines"])
    line = lines[0][lines[0].index("Over "):]
    methods = {m["method"]: m for m in life["methods"]}
    against = out.get("installedControl", out["rows"][0]["method"])
    figures = methods[against]
    years = life["years"]
    start = f"Over {years} year{'s' if years != 1 else ''} at {grouped(life['discountRate'], 1)} %"
    if life["priceRise"]:
        start += f", price rise {grouped(life['priceRise'], 1)} % a year"
    start += f", against {against}: net present value "
    problems = []
    if not line.startswith(start):
        problems.append(f"the line starts \"{line[:len(start)]}\", expected \"{start}\"")
    if not line.endswith(f" {grouped(round(figures['netPresentValue']), 0)}" + line[line.index(", internal"):]):
        problems.append(f"net present value of {against} is not {figures['netPresentValue']:.0f}")
    rate = figures["internalRateOfReturn"]
    if f"internal rate of return {grouped(rate, 1) + ' %' if rate is not None else 'none'}," not in line:
        problems.append(f"internal rate of return of {against} is not {rate}")
    payback = figures["discountedPayback"]
    told = f"{grouped(payback, 1)} years" if payback is not None else figures["discountedPaybackKind"]
    if not line.endswith(f", discounted payback {told}."):
        problems.append(f"the line ends \"{line[-40:]}\", expected the payback {told}")
    with open(boxes_path) as f:
        words = re.findall(r'xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)<', f.read())
    over = [w for w in words if w[3] == "Over"]
    if over:
        left, top = float(over[0][0]), float(over[0][1])
        right = left + (BOX_RIGHT_MM - LINE_LEFT_MM) * MM
        last = max(float(w[2]) for w in words if abs(float(w[1]) - top) < 1)
        if last > right:
            problems.append(f"the line ends at {last:.1f} pt, beyond the box's edge at {right:.1f} pt")
    return report(problems)


if __name__ == "__main__":
    if sys.argv[1] == "--report-line":
        sys.exit(report_line(*sys.argv[2:5]))
    sys.exit(main())

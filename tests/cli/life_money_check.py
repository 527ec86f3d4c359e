#!/usr/bin/env python3
"""Independent check of the money over the drive's life that `ferravix --estimate --json` gives.

  life_money_check.py PROJECT.BFV OUT.json

Reads the drive's cost, the incentive and the life from the project's own lines, takes each
compared method's saving from the JSON's own annual costs (the method's less the drive's, the
drive being the one costed method without a row), and recomputes with plain float arithmetic the
net present value (to the cent), the internal rate of return (to 0.1 %) and the discounted
payback (to 0.1 year). Exits 1 with the differences when any figure is off.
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


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The drive on the real system, worked out apart from the program's code.

Each quantity is carried exactly: rational arithmetic (fractions) throughout, and each square root
to 60 significant digits (decimal) before it goes back into a fraction, far below a cent of any
annual cost. With a static share s (of the design head), a pump (fan) curve of shut-off head k
(0: no curve given) and a minimum speed m, all as fractions:

  speed on the system curve   n(q) = sqrt((s + (k - s) q^2) / k), or q without a curve
  relative efficiency         e(q) = 2x - x^2 with x = q / n(q), or 1 without a curve
  minimum-speed flow          q_min = sqrt((k m^2 - s) / (k - s)) when k m^2 > s, m without a curve
  drive's share of the design shaft power at step q:  q' (s + (1 - s) q'^2) / e(q'), q' = max(q, q_min)

  reference_physics.py S K Q [M]   prints n, x, e and the share for percentages S, K, M and flow Q
"""
import decimal
import sys
from fractions import Fraction

_CONTEXT = decimal.Context(prec=60)


def sqrt(value):
    """The square root of a non-negative fraction, to 60 significant digits."""
    value = Fraction(value)
    if value == 0:
        return Fraction(0)
    root = _CONTEXT.sqrt(_CONTEXT.divide(decimal.Decimal(value.numerator), decimal.Decimal(value.denominator)))
    return Fraction(root)


def speed(q, s, k):
    return sqrt((s + (k - s) * q * q) / k) if k else Fraction(q)


def minimum_flow(s, k, m):
    if not k:
        return Fraction(m)
    return sqrt((k * m * m - s) / (k - s)) if k * m * m > s else Fraction(0)


def operating_point(q, s, k, m):
    """(flow run, speed, x, e, share of the design power, held at the minimum speed)."""
    q = Fraction(q)
    q_min = minimum_flow(s, k, m)
    run = max(q, q_min)
    n = speed(run, s, k)
    x = run / n if k else Fraction(1)
    e = 2 * x - x * x if k else Fraction(1)
    return run, n, x, e, run * (s + (1 - s) * run * run) / e, q < q_min


def main():
    percent = [Fraction(a) / 100 for a in sys.argv[1:]]
    s, k, q = percent[:3]
    m = percent[3] if len(percent) > 3 else Fraction(0)
    _, n, x, e, share, held = operating_point(q, s, k, m)
    print("n = %.4f, x = %.4f, e = %.4f, share = %.4f%s" % (n, x, e, share, ", held" if held else ""))


if __name__ == "__main__":
    main()

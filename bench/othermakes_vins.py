#!/usr/bin/env python3
"""Writes N other-make VINs, one a line, to standard output.

Each VIN keeps the first eleven characters of one of a few real-looking
prefixes (WMI, vehicle attributes, model year, plant) and gets a random
serial and the check digit that the weighted sum gives. Deterministic: the
same N gives the same file.

Usage: bench/othermakes_vins.py [N]
"""
import random
import sys

LETTER_VALUES = dict(zip("ABCDEFGHJKLMNPRSTUVWXYZ",
                         [1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 6, 7, 8, 9]))
WEIGHTS = [8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2]

# Positions 1-8, then 10 and 11 (the check digit is computed).
PREFIXES = [
    ("1HGCM826", "3A"), ("5YJ3E1EA", "KF"), ("JN1AZ4EH", "DM"), ("1N4AL3AP", "FC"),
    ("4T1BF1FK", "CU"), ("2T1BURHE", "EC"), ("JTDKN3DU", "A0"), ("1G1ZD5ST", "GF"),
    ("3VWD17AJ", "EM"), ("KMHD84LF", "EU"), ("KNDJP3A5", "F7"), ("JM1BL1SG", "A1"),
    ("JF1GPAA6", "D8"), ("1C4RJFAG", "FC"), ("2HGFB2F5", "8H"), ("19XFC2F5", "GE"),
    ("5NPE24AF", "FH"), ("WDDGF4HB", "DR"), ("1G1JC5SH", "C4"), ("3N1AB7AP", "HY"),
]


def value(c):
    return int(c) if c.isdigit() else LETTER_VALUES[c]


def with_check_digit(vin):
    total = sum(value(c) * w for c, w in zip(vin, WEIGHTS))
    digit = total % 11
    return vin[:8] + ("X" if digit == 10 else str(digit)) + vin[9:]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    rng = random.Random(17)
    out = []
    for _ in range(count):
        head, year_plant = PREFIXES[rng.randrange(len(PREFIXES))]
        serial = "%06d" % rng.randrange(1000000)
        out.append(with_check_digit(head + "0" + year_plant + serial))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

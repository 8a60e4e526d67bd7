#!/usr/bin/env python3
"""Tells whether a screenshot (binary PPM on stdin) shows the program's icon.

Usage: icon.py < SCREENSHOT.ppm

Exits 0 when the picture holds the icon's three bar colours (blue, lime, red), each in at least
a few pixels, and prints the centre of those pixels as "X Y"; scaled icons blend their edges, so
colours count within a tolerance.
"""

import sys

from bars import near, read_ppm

COLOURS = {"blue": (0, 0, 255), "lime": (0, 255, 0), "red": (255, 0, 0)}
MIN_PIXELS = 4


def main():
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    width, height, pixels = read_ppm(sys.stdin.buffer.read())
    counts = dict.fromkeys(COLOURS, 0)
    sum_x = sum_y = 0
    for i in range(0, width * height * 3, 3):
        px = (pixels[i], pixels[i + 1], pixels[i + 2])
        for name, rgb in COLOURS.items():
            if near(px, rgb, 40):
                counts[name] += 1
                sum_x += (i // 3) % width
                sum_y += (i // 3) // width
    if not all(n >= MIN_PIXELS for n in counts.values()):
        return 1
    total = sum(counts.values())
    print(sum_x // total, sum_y // total)
    return 0


if __name__ == "__main__":
    sys.exit(main())

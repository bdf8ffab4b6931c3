#!/usr/bin/env python3
"""Writes the program's default skin "vorn modern" and the start-up pictures.

data/skins/vorn modern/ gets defaults.cfg, one .ss file per style set (written from a
compact table of looks: every style set names the look it takes and a few changes),
the constants, colours and pictures files, and every picture. data/ gets the
pictures of the start-up (background.png behind the splash, vorn.png the product
logo, loading.png the strip of the loading animation). The pictures of the pages, the
tables and the game screen, and data/ballparks' two default ballpark pictures, come
from skin_page_pictures.py beside this script.

The pictures are simple drawings of our own, written with zlib and struct only, so
the script needs nothing but Python. The fonts are not written here: the build
installs them from Debian's fonts-dejavu-core (see fonts/fonts.list).

Run from the repository root: python3 scripts/make_skin.py
"""
import math
import os
import re
import shutil
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# KWEL_SKIN_DATA writes everything into another data folder instead (the lint checks
# that a fresh run gives the checked-in files byte for byte).
DATA = os.environ.get("KWEL_SKIN_DATA") or os.path.join(ROOT, "data")
SKIN = os.path.join(DATA, "skins", "vorn modern")
# Raise when anything below changes: a raised version makes every installation
# compile the skin once more instead of trusting its skin.bin.
SKIN_VERSION = 15


# ---------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------

def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


class Canvas:
    """An RGBA picture; colours are (r, g, b) or (r, g, b, a) tuples."""

    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        colour = self.rgba(colour)
        self.pixels = [[colour] * width for _ in range(height)]

    @staticmethod
    def rgba(colour):
        return tuple(colour) if len(colour) == 4 else tuple(colour) + (255,)

    def put(self, x, y, colour, cover=1.0):
        if 0 <= x < self.width and 0 <= y < self.height:
            colour = self.rgba(colour)
            if cover >= 1.0 and colour[3] == 255:
                self.pixels[y][x] = colour
                return
            under = self.pixels[y][x]
            a = colour[3] / 255.0 * cover
            out_a = a + under[3] / 255.0 * (1 - a)
            if out_a <= 0:
                return
            rgb = tuple(int(round((colour[i] * a + under[i] * under[3] / 255.0 * (1 - a)) / out_a)) for i in range(3))
            self.pixels[y][x] = rgb + (int(round(out_a * 255)),)

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.put(x, y, colour)

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom):
        span = max(1, y1 - y0 - 1)
        for y in range(max(0, y0), min(self.height, y1)):
            colour = mix(self.rgba(top), self.rgba(bottom), (y - y0) / span)
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r + 0.5:
                    self.put(x, y, colour, min(1.0, r + 0.5 - d))

    def ring(self, cx, cy, r, width, colour):
        for y in range(int(cy - r - 2), int(cy + r + 3)):
            for x in range(int(cx - r - 2), int(cx + r + 3)):
                d = abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r)
                if d <= width / 2 + 0.5:
                    self.put(x, y, colour, min(1.0, width / 2 + 0.5 - d))

    def line(self, x0, y0, x1, y1, width, colour):
        length = max(1e-6, math.hypot(x1 - x0, y1 - y0))
        for y in range(int(min(y0, y1) - width - 1), int(max(y0, y1) + width + 2)):
            for x in range(int(min(x0, x1) - width - 1), int(max(x0, x1) + width + 2)):
                px, py = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / (length * length)))
                d = math.hypot(px - (x0 + t * (x1 - x0)), py - (y0 + t * (y1 - y0)))
                if d <= width / 2 + 0.5:
                    self.put(x, y, colour, min(1.0, width / 2 + 0.5 - d))

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            py = y + 0.5
            crossings = []
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
                if (ay <= py < by) or (by <= py < ay):
                    crossings.append(ax + (py - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                for x in range(max(0, int(round(a))), min(self.width, int(round(b)))):
                    self.put(x, y, colour)

    def blit(self, other, x0, y0):
        for y in range(other.height):
            for x in range(other.width):
                c = other.pixels[y][x]
                if c[3]:
                    self.put(x0 + x, y0 + y, c)

    def crop(self, x0, y0, x1, y1):
        out = Canvas(x1 - x0, y1 - y0)
        out.pixels = [row[x0:x1] for row in self.pixels[y0:y1]]
        return out

    def png(self):
        raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png())


# Block letters, five wide and seven high, for the wordmark and the icons.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    " ": ["00000"] * 7,
}


def draw_text(canvas, text, x, y, cell, colour, gap=1):
    for ch in text:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.rect(x + col * cell, y + row * cell, x + (col + 1) * cell, y + (row + 1) * cell, colour)
        x += (5 + gap) * cell
    return x


def text_width(text, cell, gap=1):
    return len(text) * (5 + gap) * cell - gap * cell


NIGHT = (14, 22, 48)
DUSK = (206, 110, 62)
GRASS = (34, 102, 48)
GRASS_LIGHT = (46, 124, 58)
DIRT = (166, 112, 66)
CHALK = (242, 242, 236)
NAVY = (20, 38, 78)
STEEL = (58, 84, 124)
SKY = (66, 120, 186)
GOLD = (232, 184, 64)


def ballpark(width, height):
    """The ballpark at dusk: a sky fading to the horizon, lights, stands and the field."""
    c = Canvas(width, height)
    horizon = int(height * 0.42)
    c.vertical_gradient(0, 0, width, horizon, NIGHT, DUSK)
    # The stands: a dark band with rows of faint seats.
    stands_top = horizon - int(height * 0.06)
    c.vertical_gradient(0, stands_top, width, horizon + int(height * 0.05), (30, 30, 44), (48, 44, 56))
    for y in range(stands_top + 3, horizon + int(height * 0.05), 4):
        for x in range((y // 4) % 2 * 3, width, 6):
            c.put(x, y, (80, 76, 90))
    # Light towers with their glow.
    for tx in (int(width * 0.12), int(width * 0.88)):
        c.rect(tx - 2, int(height * 0.10), tx + 2, stands_top, (40, 40, 52))
        c.rect(tx - 14, int(height * 0.08), tx + 14, int(height * 0.11), (250, 246, 214))
        for r in range(40, 0, -4):
            c.disc(tx, int(height * 0.095), r, (255, 244, 200, 10))
    # The outfield grass in mowed stripes, then the infield diamond.
    field_top = horizon + int(height * 0.05)
    stripe = max(8, width // 24)
    for x0 in range(0, width, stripe):
        colour = GRASS if (x0 // stripe) % 2 == 0 else GRASS_LIGHT
        c.rect(x0, field_top, x0 + stripe, height, colour)
    # The field seen from behind home plate: the diamond narrows with distance.
    home = (width / 2, height * 0.97)
    second = (width / 2, field_top + (height - field_top) * 0.28)
    first = (width * 0.75, height * 0.66)
    third = (width * 0.25, height * 0.66)
    dirt = [(home[0], home[1] + 30), (first[0] + 40, first[1]), (second[0], second[1] - 24), (third[0] - 40, third[1])]
    c.polygon(dirt, DIRT)
    inner = [(home[0], home[1] - 24), (first[0] - 36, first[1]), (second[0], second[1] + 24), (third[0] + 36, third[1])]
    c.polygon(inner, GRASS)
    # Chalk lines down the foul lines and the bases.
    # Down the foul lines: from home plate through first and third base on to the wall.
    for base in (first, third):
        reach = (home[1] - field_top) / (home[1] - base[1])
        c.line(home[0], home[1], home[0] + (base[0] - home[0]) * reach, field_top, 2, CHALK)
    for bx, by in (first, second, third):
        c.rect(int(bx) - 5, int(by) - 3, int(bx) + 5, int(by) + 3, CHALK)
    c.disc(width / 2, (home[1] + second[1]) / 2 + 10, max(6, width // 60), DIRT)
    c.polygon([(home[0] - 6, home[1] - 6), (home[0] + 6, home[1] - 6), (home[0] + 6, home[1]), (home[0], home[1] + 5),
               (home[0] - 6, home[1])], CHALK)
    return c


def wordmark(cell, colour, shadow):
    text = "VORN"
    w = text_width(text, cell)
    c = Canvas(w + cell * 2, 7 * cell + cell * 2)
    draw_text(c, text, cell, cell, cell, shadow)
    draw_text(c, text, 0, 0, cell, colour)
    return c


def loading_strip(frames=18, size=48):
    """A ball turning once over the frames: its seams move round."""
    strip = Canvas(frames * size, size)
    for f in range(frames):
        cx, cy, r = f * size + size / 2, size / 2, size / 2 - 4
        strip.disc(cx, cy, r, CHALK)
        strip.ring(cx, cy, r, 1.5, (150, 150, 150))
        turn = 2 * math.pi * f / frames
        for side in (-1, 1):
            for k in range(-6, 7):
                a = k / 7.0 * 1.1
                sx = cx + side * r * 0.55 * math.cos(a + turn) * 0.9
                sy = cy + r * 0.8 * math.sin(a)
                if math.cos(a + turn) * side > -0.2:
                    strip.disc(sx, sy, 1.3, (200, 30, 40))
    return strip


def player_silhouette(width=90, height=135):
    c = Canvas(width, height, (208, 212, 218))
    grey = (150, 154, 162)
    c.disc(width / 2, height * 0.33, width * 0.21, grey)
    c.polygon([(width * 0.12, height), (width * 0.18, height * 0.66), (width * 0.5, height * 0.58),
               (width * 0.82, height * 0.66), (width * 0.88, height)], grey)
    return c


# Nine-part frames: every piece of a width x height box with rounded corners.
PIECES = ("top_left", "top_mid", "top_right", "mid_left", "mid_mid", "mid_right", "bottom_left", "bottom_mid",
          "bottom_right")


def rounded_box(size, top, bottom, edge, radius=4):
    c = Canvas(size, size)
    c.vertical_gradient(0, 0, size, size, top, bottom)
    # Cut the corners round and draw the edge.
    for y in range(size):
        for x in range(size):
            dx = max(radius - x - 0.5, x + 0.5 - (size - radius), 0)
            dy = max(radius - y - 0.5, y + 0.5 - (size - radius), 0)
            d = math.hypot(dx, dy)
            if d > radius:
                c.pixels[y][x] = (0, 0, 0, 0)
            elif d > radius - 1.2 or x == 0 or y == 0 or x == size - 1 or y == size - 1:
                c.pixels[y][x] = Canvas.rgba(edge)
    return c


def nine_parts(box, corner):
    """Cuts a box into its nine parts: corners of corner x corner, one-pixel edges."""
    s = box.width
    xs = {"left": (0, corner), "mid": (corner, s - corner), "right": (s - corner, s)}
    ys = {"top": (0, corner), "mid": (corner, s - corner), "bottom": (s - corner, s)}
    out = {}
    for piece in PIECES:
        row, col = piece.split("_")
        (x0, x1), (y0, y1) = xs[col], ys[row]
        out[piece] = box.crop(x0, y0, x1, y1)
    return out


def tab_box(size, top, bottom, edge, radius=5):
    """A tab: rounded at the top, square and open at the bottom."""
    c = rounded_box(size, top, bottom, edge, radius)
    for y in range(size // 2, size):
        for x in range(size):
            c.pixels[y][x] = Canvas.rgba(edge) if x in (0, size - 1) else Canvas.rgba(mix(top, bottom, y / size))
    return c


ICON_SIZE = 32
START_ICON_SIZE = 68


def arc_points(cx, cy, r, a0, a1, steps=24):
    """Points along a circle from angle a0 to a1 (degrees, 0 at the top, clockwise)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return out


def polyline(c, points, width, colour):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        c.line(ax, ay, bx, by, width, colour)


def pictogram(c, kind, cx, cy, s, ink, base):
    """Draws what a button does, in ink on its disc of colour base, inside cx, cy +- s."""
    def p(x, y):
        return (cx + x * s, cy + y * s)

    def poly(points, colour=ink):
        c.polygon([p(x, y) for x, y in points], colour)

    def bar(x0, y0, x1, y1, colour=ink):
        poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def stroke(points, width, colour=ink):
        polyline(c, [p(x, y) for x, y in points], width * s, colour)

    if kind == "home":
        poly([(-0.9, 0.0), (0.0, -0.85), (0.9, 0.0)])
        bar(-0.6, -0.05, 0.6, 0.8)
        bar(-0.18, 0.3, 0.18, 0.8, base)
    elif kind == "mail":
        bar(-0.85, -0.55, 0.85, 0.6)
        stroke([(-0.8, -0.5), (0.0, 0.12), (0.8, -0.5)], 0.16, base)
    elif kind == "search":
        c.ring(cx - 0.15 * s, cy - 0.15 * s, 0.5 * s, 0.2 * s, ink)
        stroke([(0.22, 0.22), (0.75, 0.75)], 0.28)
    elif kind == "setup":
        for k in range(8):
            a = math.radians(k * 45)
            dx, dy = math.sin(a), -math.cos(a)
            ex, ey = math.cos(a), math.sin(a)
            poly([(dx * 0.5 - ex * 0.17, dy * 0.5 - ey * 0.17), (dx * 0.5 + ex * 0.17, dy * 0.5 + ey * 0.17),
                  (dx * 0.88 + ex * 0.13, dy * 0.88 + ey * 0.13), (dx * 0.88 - ex * 0.13, dy * 0.88 - ey * 0.13)])
        c.disc(cx, cy, 0.6 * s, ink)
        c.disc(cx, cy, 0.25 * s, base)
    elif kind == "news":
        bar(-0.75, -0.75, 0.75, 0.75)
        bar(-0.55, -0.55, 0.55, -0.3, base)
        for y in (-0.1, 0.15, 0.4):
            bar(-0.55, y, 0.55, y + 0.1, base)
    elif kind == "stats":
        bar(-0.8, 0.7, 0.8, 0.82)
        bar(-0.65, 0.1, -0.3, 0.7)
        bar(-0.15, -0.3, 0.2, 0.7)
        bar(0.35, -0.75, 0.7, 0.7)
    elif kind == "schedule":
        bar(-0.8, -0.6, 0.8, 0.8)
        bar(-0.65, -0.2, 0.65, 0.65, base)
        for row in range(2):
            for col in range(3):
                x0 = -0.55 + col * 0.42
                y0 = -0.1 + row * 0.38
                bar(x0, y0, x0 + 0.26, y0 + 0.24)
        bar(-0.5, -0.85, -0.35, -0.45)
        bar(0.35, -0.85, 0.5, -0.45)
    elif kind == "transactions":
        stroke([(-0.75, -0.3), (0.45, -0.3)], 0.2)
        poly([(0.3, -0.62), (0.85, -0.3), (0.3, 0.02)])
        stroke([(0.75, 0.35), (-0.45, 0.35)], 0.2)
        poly([(-0.3, 0.03), (-0.85, 0.35), (-0.3, 0.67)])
    elif kind == "pitching":
        c.disc(cx, cy, 0.8 * s, ink)
        polyline(c, arc_points(cx - 1.25 * s, cy, 0.95 * s, 50, 130), 0.12 * s, base)
        polyline(c, arc_points(cx + 1.25 * s, cy, 0.95 * s, 230, 310), 0.12 * s, base)
    elif kind == "lineups":
        for y in (-0.55, 0.0, 0.55):
            c.disc(cx - 0.6 * s, cy + y * s, 0.14 * s, ink)
            bar(-0.3, y - 0.1, 0.8, y + 0.1)
    elif kind == "front_office":
        stroke([(-0.3, -0.35), (-0.3, -0.65), (0.3, -0.65), (0.3, -0.35)], 0.14)
        bar(-0.85, -0.4, 0.85, 0.7)
        bar(-0.85, 0.05, 0.85, 0.15, base)
    elif kind == "continue":
        poly([(-0.45, -0.75), (0.75, 0.0), (-0.45, 0.75)])
    elif kind == "load":
        poly([(-0.85, -0.6), (-0.3, -0.6), (-0.15, -0.4), (0.85, -0.4), (0.85, 0.7), (-0.85, 0.7)])
        bar(-0.85, -0.22, 0.85, -0.1, base)
    elif kind == "new":
        bar(-0.16, -0.75, 0.16, 0.75)
        bar(-0.75, -0.16, 0.75, 0.16)
    elif kind == "quick":
        poly([(0.15, -0.9), (-0.55, 0.12), (-0.05, 0.12), (-0.2, 0.9), (0.55, -0.15), (0.05, -0.15)])
    elif kind == "credits":
        points = []
        for k in range(10):
            r = 0.85 if k % 2 == 0 else 0.36
            a = math.radians(k * 36)
            points.append((r * math.sin(a), -r * math.cos(a) + 0.05))
        poly(points)
    elif kind == "community":
        c.disc(cx - 0.35 * s, cy - 0.3 * s, 0.3 * s, ink)
        c.disc(cx + 0.4 * s, cy - 0.22 * s, 0.26 * s, ink)
        poly([(x * 0.55 - 0.35, 0.75 - abs(math.sin(math.radians(a))) * 0.55)
              for x, a in [(math.cos(math.radians(t)), t) for t in range(0, 181, 15)]])
        poly([(x * 0.45 + 0.38, 0.75 - abs(math.sin(math.radians(a))) * 0.45)
              for x, a in [(math.cos(math.radians(t)), t) for t in range(0, 181, 15)]])
    elif kind == "exit":
        polyline(c, arc_points(cx, cy + 0.05 * s, 0.62 * s, 40, 320), 0.2 * s, ink)
        stroke([(0.0, -0.85), (0.0, -0.05)], 0.2)
    else:
        raise ValueError("no pictogram " + kind)


def icon(kind, colour, size, lit=False, pressed=False):
    """A round button: the disc of its colour and, in white, the picture of what it does."""
    c = Canvas(size, size)
    r = size / 2 - 2
    base = mix(colour, (255, 255, 255), 0.25) if lit else colour
    cy = size / 2 + (1 if pressed else 0)
    c.disc(size / 2, cy, r, base)
    c.ring(size / 2, cy, r, max(1.0, size / 40), (255, 255, 255, 160))
    pictogram(c, kind, size / 2, cy, r * 0.58, (255, 255, 255), base)
    return c


def exit_pill(colour, width, height, lit=False, pressed=False):
    """The start screen's exit button: a pill with its picture at the left end; the
    caption stands in the rest (the style's left gap keeps it clear of the picture)."""
    c = Canvas(width, height)
    base = mix(colour, (255, 255, 255), 0.25) if lit else colour
    r = height / 2 - 1
    dy = 1 if pressed else 0
    c.rect(int(r), 1 + dy, int(width - r), height - 1 + dy, base)
    c.disc(r + 1, height / 2 + dy, r, base)
    c.disc(width - r - 1, height / 2 + dy, r, base)
    pictogram(c, "exit", r + 2, height / 2 + dy, r * 0.62, (255, 255, 255), base)
    return c


EXIT_PILL_SIZE = (131, 35)
# The caption starts right of the pill's picture.
EXIT_CAPTION_GAP = 36


def check_box(checked, lit):
    c = Canvas(14, 14)
    c.rect(0, 0, 14, 14, (90, 100, 120))
    c.rect(1, 1, 13, 13, (255, 255, 255) if not lit else (226, 236, 250))
    if checked:
        c.line(3.5, 7.5, 6, 10.5, 2, (30, 60, 120))
        c.line(6, 10.5, 11, 3.5, 2, (30, 60, 120))
    return c


def arrow(width, height, direction, colour):
    c = Canvas(width, height)
    if direction == "down":
        c.polygon([(0, 0), (width, 0), (width / 2, height)], colour)
    elif direction == "up":
        c.polygon([(0, height), (width, height), (width / 2, 0)], colour)
    else:
        c.polygon([(0, 0), (width, height / 2), (0, height)], colour)
    return c


def magnifier():
    c = Canvas(16, 16)
    c.ring(6.5, 6.5, 4.5, 2, (40, 40, 40))
    c.line(10, 10, 14.5, 14.5, 2.5, (40, 40, 40))
    return c


def frame_piece(width, height, horizontal):
    """The start screen's dark frame: a band that fades out toward the picture."""
    c = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            t = (y / height) if horizontal else (x / width)
            if horizontal is None:
                t = max(x / width, y / height)
            c.pixels[y][x] = NAVY + (int(200 * t * t),)
    return c


# Pictures of the state frames: a look's base name -> state -> (top, bottom, edge).
FRAME_LOOKS = {
    "button": {
        "up": ((244, 246, 250), (206, 214, 226), (110, 124, 150)),
        "over": ((250, 252, 255), (220, 232, 248), (60, 100, 170)),
        "down": ((190, 200, 216), (226, 232, 240), (60, 80, 120)),
        "disabled": ((230, 230, 230), (214, 214, 214), (170, 170, 170)),
    },
    "button_dark": {
        "up": ((70, 92, 130), (34, 52, 86), (18, 28, 52)),
        "over": ((92, 120, 166), (46, 70, 112), (18, 28, 52)),
        "down": ((30, 46, 76), (62, 84, 120), (12, 20, 40)),
        "disabled": ((96, 100, 110), (80, 84, 92), (60, 60, 66)),
    },
    "menu": {
        "up": ((48, 72, 112), (32, 52, 88), (32, 52, 88)),
        "over": ((84, 118, 170), (58, 90, 140), (40, 64, 104)),
        "down": ((28, 44, 74), (40, 62, 98), (24, 38, 66)),
    },
    "bar": {
        "up": ((40, 62, 100), (18, 32, 60), (12, 22, 44)),
    },
}
TAB_LOOKS = {
    "tab": {
        "up": ((214, 222, 234), (186, 198, 216), (110, 124, 150)),
        "over": ((232, 240, 252), (204, 218, 238), (60, 100, 170)),
        "down": ((186, 198, 216), (214, 222, 234), (110, 124, 150)),
    },
    "tab_selected": {
        "up": ((255, 255, 255), (244, 246, 250), (110, 124, 150)),
    },
}
# The icons of the bottom bar's buttons and of the start screen's rows: style-set
# word -> (picture name, picture of what the button does, colour).
BOOKMARK_ICONS = {
    "HOME": ("bm_home", "home", (52, 110, 190)),
    "MAIL": ("bm_mail", "mail", (190, 120, 40)),
    "SEARCH": ("bm_search", "search", (90, 90, 110)),
    "SETUP": ("bm_setup", "setup", (110, 110, 120)),
    "NEWS": ("bm_news", "news", (170, 60, 60)),
    "STATS": ("bm_stats", "stats", (60, 140, 90)),
    "SCHEDULE": ("bm_schedule", "schedule", (70, 100, 160)),
    "TRANSACTIONS": ("bm_transactions", "transactions", (140, 80, 150)),
    "PITCHING": ("bm_pitching", "pitching", (40, 130, 150)),
    "LINEUPS": ("bm_lineups", "lineups", (150, 110, 50)),
    "FRONT_OFFICE": ("bm_front_office", "front_office", (80, 80, 140)),
}
START_ICONS = {
    "CONTINUE_GAME_BUTTON": ("ss_continue", "continue", (46, 130, 70)),
    "LOAD_GAME_BUTTON": ("ss_load", "load", (52, 100, 180)),
    "NEW_GAME_BUTTON": ("ss_new", "new", (200, 140, 40)),
    "QUICK_START_BUTTON": ("ss_quick", "quick", (170, 70, 60)),
    "SETUP_BUTTON": ("ss_setup", "setup", (100, 104, 120)),
    "CREDITS_BUTTON": ("ss_credits", "credits", (120, 80, 150)),
    "COMMUNITY_BUTTON": ("ss_community", "community", (40, 130, 150)),
    "EXIT_BUTTON": ("ss_exit", "exit", (150, 40, 50)),
}


def write_pictures(images):
    """Writes every picture of the skin and answers the named ones for images.cfg."""
    named = {}

    def save(canvas, file_name, name=None):
        canvas.save(os.path.join(images, file_name))
        if name:
            named[name] = file_name

    for look, states in FRAME_LOOKS.items():
        for state, (top, bottom, edge) in states.items():
            stem = look + ("_" + state if state else "")
            for piece, canvas in nine_parts(rounded_box(12, top, bottom, edge), 4).items():
                save(canvas, "%s_%s.png" % (stem, piece))
    for look, states in TAB_LOOKS.items():
        for state, (top, bottom, edge) in states.items():
            for piece, canvas in nine_parts(tab_box(12, top, bottom, edge), 5).items():
                save(canvas, "%s_%s_%s.png" % (look, state, piece))
    for name, kind, colour in BOOKMARK_ICONS.values():
        save(icon(kind, colour, ICON_SIZE), name + "_up.png")
        save(icon(kind, colour, ICON_SIZE, lit=True), name + "_over.png")
        save(icon(kind, colour, ICON_SIZE, pressed=True), name + "_down.png")
    for name, kind, colour in START_ICONS.values():
        if kind == "exit":
            w, h = EXIT_PILL_SIZE
            save(exit_pill(colour, w, h), name + "_up.png")
            save(exit_pill(colour, w, h, lit=True), name + "_over.png")
            save(exit_pill(colour, w, h, pressed=True), name + "_down.png")
            continue
        save(icon(kind, colour, START_ICON_SIZE), name + "_up.png")
        save(icon(kind, colour, START_ICON_SIZE, lit=True), name + "_over.png")
        save(icon(kind, colour, START_ICON_SIZE, pressed=True), name + "_down.png")
    for state, checked, lit in (("up", False, False), ("over", False, True), ("active_up", True, False),
                                ("active_over", True, True)):
        save(check_box(checked, lit), "check_%s.png" % state)

    save(arrow(9, 5, "up", (255, 255, 255)), "sort_ascending.png", "SORT_ASCENDING")
    save(arrow(9, 5, "down", (255, 255, 255)), "sort_descending.png", "SORT_DESCENDING")
    save(arrow(9, 5, "down", (255, 255, 255)), "menu_arrow_down.png", "MENU_ARROW_DOWN")
    save(arrow(9, 5, "up", (255, 255, 255)), "menu_arrow_up.png", "MENU_ARROW_UP")
    save(arrow(5, 9, "right", (0, 0, 0)), "menu_arrow_right_black.png", "MENU_ARROW_RIGHT_BLACK")
    # The menu bar's play menu has no caption: a play sign says what it holds.
    save(arrow(8, 11, "right", (255, 255, 255)), "menu_play.png", "MENU_PLAY")
    save(magnifier(), "global_find.png", "GLOBAL_FIND")
    background = Canvas(256, 192)
    background.vertical_gradient(0, 0, 256, 192, (222, 228, 238), (184, 196, 214))
    save(background, "background_image.png", "BACKGROUND_IMAGE")
    save(player_silhouette(), "default_player_photo.png", "DEFAULT_PLAYER_PHOTO")
    save(ballpark(1024, 768), "bg_startscreen.png", "BG_STARTSCREEN")
    save(frame_piece(170, 170, None), "frame_corner.png", "FRAME_CORNER")
    save(frame_piece(64, 170, True), "frame_bottom.png", "FRAME_BOTTOM")
    save(frame_piece(170, 64, False), "frame_right.png", "FRAME_RIGHT")
    save(wordmark(10, CHALK, (0, 0, 0, 140)), "big_logo.png", "BIG_LOGO")
    return named


def write_startup_pictures():
    splash = Canvas(512, 384)
    splash.vertical_gradient(0, 0, 512, 384, NIGHT, (40, 56, 96))
    splash.save(os.path.join(DATA, "background.png"))
    wordmark(14, CHALK, (0, 0, 0, 150)).save(os.path.join(DATA, "vorn.png"))
    loading_strip().save(os.path.join(DATA, "loading.png"))


# ---------------------------------------------------------------------------
# Style sets
# ---------------------------------------------------------------------------

def argb(rgb, alpha=255):
    return "#%02X%02X%02X%02X" % ((alpha,) + tuple(rgb))


INVISIBLE = "#00000000"
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
BLUE_TEXT = (24, 64, 140)
RED_TEXT = (180, 30, 30)
YELLOW_TEXT = (255, 214, 40)
LINK_OVER = (200, 80, 20)
SELECT = (58, 100, 168)

# Every key the .ss reader requires, with the value a look starts from.
BASE = {
    "image_filename": "",
    "image_path": "$HERE/../../images",
    "shading_type": 0,
    "fg_colour": argb(BLACK),
    "bg_colour": INVISIBLE,
    "fading_colour": INVISIBLE,
    "highlight_colour": argb(SELECT),
    "highlight_text_colour": argb(WHITE),
    "active_colour": argb((44, 80, 140)),
    "visible": 1,
    "shading_flags": 15,
    "font_id": -1,
    "font_x_sz": 12,
    "font_y_sz": 12,
    "border_left_gap": 2,
    "border_right_gap": 2,
    "border_top_gap": 2,
    "border_bottom_gap": 2,
    "cell_left_gap": -1,
    "cell_right_gap": -1,
    "cell_top_gap": -1,
    "cell_bottom_gap": -1,
    "x_spacing": 4,
    "y_spacing": 4,
    "scrollbar_button_width": 15,
    "scrollbar_slider_width": 10,
    "grid_scrollbar_width": 15,
    "grid_two_tone_value": 20,
}
REQUIRED_KEYS = list(BASE)
OPTIONAL_COLOURS = ("active_text_colour", "mouse_over_colour", "mouse_over_text_colour", "flashing_colour",
                    "flashing_text_colour", "underline_colour")
FLAG_ORDER = ("ssf_draw_border ssf_indent_border ssf_outstanding_border ssf_hfading ssf_vfading "
              "ssf_darkened_background ssf_left_justify_text ssf_right_justify_text ssf_top_align_text "
              "ssf_bottom_align_text ssf_use_text_colour_for_outline ssf_shadow_text ssf_inset_text "
              "ssf_chiseled_text ssf_disabled ssf_icon_left ssf_icon_right ssf_icon_top ssf_icon_bottom "
              "ssf_icon_attach_to_text ssf_wrap_text ssf_dont_resize_image ssef_invert_vfading_on_press "
              "ssef_indent_when_active ssef_left_arrow ssef_right_arrow ssef_up_arrow ssef_down_arrow "
              "ssef_auto_depress ssef_auto_actiavte ssef_dont_mask_click ssef_sb_horizontal "
              "ssef_sb_with_buttons ssef_te_password ssef_grid_fix_top_row ssef_grid_two_tone "
              "ssef_grid_type_lines ssef_grid_type_cells ssef_grid_scroll_by_line ssef_grid_no_scrollbar "
              "ssef_grid_only_draw_used_lines ssef_grid_dont_shorten_scrollbar ssef_pb_only_draw_bar "
              "ssef_pb_vertical ssef_pb_no_shading ssef_pb_position_text_on_bar ssef_pb_draw_alt_percentage "
              "ssef_fm_hide_scrolling_arrows").split()
KEY_ORDER = ["name"] + REQUIRED_KEYS[:9] + list(OPTIONAL_COLOURS) + REQUIRED_KEYS[9:14] + ["font_name"] + \
    REQUIRED_KEYS[14:]

# The looks: every style set starts from one of these.
LOOKS = {
    # Plain text on nothing.
    "text": {"font_name": "verdana", "ssf_left_justify_text": 0},
    # A clickable text: the link colour under the pointer; active, it stands in the
    # selection's fill and takes the selection's white, which reads on that blue.
    "link": {"font_name": "verdanab", "mouse_over_text_colour": argb(LINK_OVER),
             "active_text_colour": argb((255, 255, 255)), "ssef_auto_depress": 1},
    # A filled rectangle behind other objects.
    "fill": {"bg_colour": argb((230, 230, 230)), "font_name": "verdana"},
    "blank": {"border_left_gap": 0, "border_right_gap": 0, "border_top_gap": 0, "border_bottom_gap": 0,
              "x_spacing": 0, "y_spacing": 0, "shading_flags": 0},
    # Push buttons on nine-part pictures.
    "button": {"image_filename": "button", "fg_colour": argb((20, 30, 50)), "font_name": "verabd",
               "mouse_over_text_colour": argb((20, 60, 140)), "border_left_gap": 8, "border_right_gap": 8,
               "border_top_gap": 4, "border_bottom_gap": 4, "ssef_auto_depress": 1, "ssef_dont_mask_click": 1},
    "button_dark": {"image_filename": "button_dark", "fg_colour": argb(WHITE), "font_name": "verabd",
                    "mouse_over_text_colour": argb(YELLOW_TEXT), "border_left_gap": 8, "border_right_gap": 8,
                    "border_top_gap": 4, "border_bottom_gap": 4, "ssef_auto_depress": 1,
                    "ssef_dont_mask_click": 1},
    # Icon buttons: the picture is the whole button.
    "icon": {"border_left_gap": 0, "border_right_gap": 0, "border_top_gap": 0, "border_bottom_gap": 0,
             "ssef_auto_depress": 1, "ssef_dont_mask_click": 1, "font_name": "verabd"},
    # Menu buttons of the bars and the pop-up lists.
    "menu_button": {"image_filename": "menu", "fg_colour": argb(WHITE), "font_name": "verabd",
                    # The arrow takes a square of the button's height at its right end: the
                    # right gap keeps a fitted caption clear of it.
                    "mouse_over_text_colour": argb(YELLOW_TEXT), "border_left_gap": 8, "border_right_gap": 18,
                    "border_top_gap": 3, "border_bottom_gap": 3, "ssef_auto_depress": 1,
                    "ssef_dont_mask_click": 1, "ssef_down_arrow": 1},
    # A pop-up's lines are its font's height and its y_spacing tall: the spacing is the
    # gaps its entries keep above and below their text, without which the foot of the
    # letters was cut off (seen on a last line, which no further line covers).
    "popup": {"bg_colour": argb((250, 250, 252)), "shading_type": 3, "fg_colour": argb(BLACK),
              "font_name": "verdana", "ssf_draw_border": 1, "border_left_gap": 1, "border_right_gap": 1,
              "border_top_gap": 1, "border_bottom_gap": 1, "x_spacing": 0, "y_spacing": 4},
    "item": {"bg_colour": argb((250, 250, 252)), "fg_colour": argb(BLACK), "font_name": "verdana",
             "mouse_over_colour": argb(SELECT), "mouse_over_text_colour": argb(WHITE),
             "ssf_left_justify_text": 1, "border_left_gap": 6, "border_right_gap": 6},
    "item_alternate": {"bg_colour": argb((236, 240, 246)), "fg_colour": argb(BLACK), "font_name": "verdana",
                       "mouse_over_colour": argb(SELECT), "mouse_over_text_colour": argb(WHITE),
                       "ssf_left_justify_text": 1, "border_left_gap": 6, "border_right_gap": 6},
    "separator": {"bg_colour": argb((170, 176, 190)), "font_x_sz": 4, "font_y_sz": 4, "border_top_gap": 0,
                  "border_bottom_gap": 0, "font_name": "verdana"},
    "scroll_arrow": {"bg_colour": argb((220, 226, 236)), "shading_type": 4, "ssf_draw_border": 1,
                     "font_name": "verdana"},
    "readout": {"bg_colour": argb(WHITE), "fg_colour": argb(BLACK), "shading_type": 5, "ssf_draw_border": 1,
                "ssf_indent_border": 1, "ssf_left_justify_text": 1, "font_name": "verdana",
                "ssef_down_arrow": 1, "border_left_gap": 4, "border_right_gap": 4},
    "scrollbar": {"bg_colour": argb((226, 230, 238)), "fg_colour": argb((120, 136, 164)),
                  "active_colour": argb((96, 116, 150)), "shading_type": 4, "ssf_draw_border": 1,
                  "ssef_sb_with_buttons": 1, "font_name": "verdana"},
    # Grids and their cells.
    "grid": {"bg_colour": argb(WHITE), "fg_colour": argb((200, 206, 216)), "ssef_grid_type_lines": 1,
             "ssef_grid_scroll_by_line": 1, "border_left_gap": 1, "border_right_gap": 1, "border_top_gap": 1,
             "border_bottom_gap": 1, "x_spacing": 0, "y_spacing": 0, "font_name": "verdana"},
    "cell": {"fg_colour": argb(BLACK), "font_name": "verdana", "font_x_sz": 11, "font_y_sz": 11,
             "border_left_gap": 3, "border_right_gap": 3, "border_top_gap": 1, "border_bottom_gap": 1},
    "heading": {"bg_colour": argb((48, 72, 112)), "fading_colour": argb((28, 46, 80)), "ssf_vfading": 1,
                "fg_colour": argb(WHITE), "font_name": "verabd", "font_x_sz": 11, "font_y_sz": 11,
                "mouse_over_text_colour": argb(YELLOW_TEXT), "border_left_gap": 4, "border_right_gap": 4,
                "ssef_auto_depress": 1},
    # Bars of the shell.
    "bar": {"image_filename": "bar", "fg_colour": argb(WHITE), "font_name": "verabd", "font_x_sz": 14,
            "font_y_sz": 14, "border_left_gap": 6, "border_right_gap": 6},
    "bar_text": {"fg_colour": argb(WHITE), "font_name": "verabd", "font_x_sz": 12, "font_y_sz": 12},
    # Dialogs.
    "dialog": {"bg_colour": argb((238, 240, 244)), "fg_colour": argb(BLACK), "shading_type": 5,
               "ssf_draw_border": 1, "font_name": "verdana", "border_left_gap": 8, "border_right_gap": 8,
               "border_top_gap": 8, "border_bottom_gap": 8, "x_spacing": 8, "y_spacing": 8},
    "dialog_title": {"bg_colour": argb((40, 62, 100)), "fading_colour": argb((18, 32, 60)), "ssf_vfading": 1,
                     "fg_colour": argb(WHITE), "font_name": "verabd", "font_x_sz": 13, "font_y_sz": 13,
                     "border_left_gap": 8, "border_right_gap": 8, "border_top_gap": 4, "border_bottom_gap": 4,
                     "ssf_left_justify_text": 1},
    "edit": {"bg_colour": argb(WHITE), "fg_colour": argb(BLACK), "shading_type": 5, "ssf_draw_border": 1,
             "ssf_indent_border": 1, "ssf_left_justify_text": 1, "font_name": "verdana",
             "border_left_gap": 4, "border_right_gap": 4, "border_top_gap": 3, "border_bottom_gap": 3},
    "check": {"image_filename": "check", "fg_colour": argb(BLACK), "font_name": "verdana",
              "ssf_left_justify_text": 1, "ssef_dont_mask_click": 1},
    "progress": {"bg_colour": argb(WHITE), "fg_colour": argb(BLACK), "active_colour": argb((60, 140, 80)),
                 "shading_type": 5, "ssf_draw_border": 1, "ssf_indent_border": 1, "font_name": "verabd",
                 "ssef_pb_position_text_on_bar": 1},
    "hint": {"bg_colour": argb((255, 250, 210)), "fg_colour": argb(BLACK), "shading_type": 3,
             "ssf_draw_border": 1, "ssf_use_text_colour_for_outline": 1, "font_name": "verdana",
             "font_x_sz": 11, "font_y_sz": 11, "border_left_gap": 4, "border_right_gap": 4},
    # The tabbed panel frame.
    "frame": {"bg_colour": argb((246, 247, 250)), "fg_colour": argb(BLACK), "font_name": "verabd",
              "border_left_gap": 4, "border_right_gap": 4, "border_top_gap": 4, "border_bottom_gap": 4},
    "tab": {"image_filename": "tab", "fg_colour": argb((30, 40, 60)), "font_name": "verabd",
            "mouse_over_text_colour": argb((20, 60, 140)), "border_left_gap": 10, "border_right_gap": 10,
            "border_top_gap": 4, "border_bottom_gap": 3, "ssef_auto_depress": 1, "ssef_dont_mask_click": 1},
    "tab_selected": {"image_filename": "tab_selected", "fg_colour": argb(BLACK), "font_name": "verabd",
                     "border_left_gap": 10, "border_right_gap": 10, "border_top_gap": 4,
                     "border_bottom_gap": 3, "ssef_dont_mask_click": 1},
    "digit": {"bg_colour": argb((12, 12, 12)), "fg_colour": argb(YELLOW_TEXT), "font_name": "veramobd",
              "font_x_sz": 14, "font_y_sz": 14, "shading_type": 5, "ssf_draw_border": 1,
              "ssf_indent_border": 1},
}

# The 229 style sets the framework copies after every skin load.
FRAMEWORK_STYLE_SETS = """
GAME_SCREEN_TOP_BAR GREY_BACKGROUND BLACK_BACKGROUND VERDANA_YELLOW DISPLAY_CELL YELLOW_DIGIT_BIG
BRIGHT_YELLOW_DIGIT_BIG VERDANA_BLUE_BOLD_SMALL_LEFT VERDANA_BLUE_BOLD_SMALL_RIGHT BOOKMARK_BAR_BUTTON_SCHEDULE
BOOKMARK_BAR_SEPARATOR BOOKMARK_BAR_BUTTON_STATS BOOKMARK_BAR_BUTTON_NEWS BOOKMARK_BAR_BUTTON_TRANSACTIONS
BOOKMARK_BAR_HEADLINE BOOKMARK_BAR_BUTTON_HOME BOOKMARK_BAR_BUTTON_PITCHING BOOKMARK_BAR_BUTTON_LINEUPS
BOOKMARK_BAR_BUTTON_SEARCH BOOKMARK_BAR_BUTTON_FRONT_OFFICE CONTINUE_BUTTON BROWSER_NAVIGATION_PAGE_NEXT
BROWSER_NAVIGATION_PAGE_BACK CREDITS_DIALOG_GRID CREDITS_DIALOG_SCROLLBAR CREDITS_DIALOG_LABEL CREDITS_DIALOG_ENTRY
DIALOG_BACKGROUND DIALOG_LABEL DIALOG_BUTTON_NORMAL_MENU DIALOG_MENU_POPUP DIALOG_MENU_ITEM
DIALOG_MENU_ITEM_ALTERNATE DIALOG_MENU_SEPARATOR DIALOG_MENU_SCROLL_UP DIALOG_MENU_SCROLL_DOWN DIALOG_LIST_ITEM
DIALOG_LIST_ITEM_GREYED_OUT DIALOG_LIST_GRID DIALOG_LIST_SCROLLBAR DIALOG_LIST_ITEM_HIGHLIGHTED
PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE PANEL_PROFILE_ENTRY_HIGH_VALUE PANEL_PROFILE_ENTRY_MEDIUM_VALUE
PANEL_PROFILE_ENTRY_LOW_VALUE PANEL_PROFILE_ENTRY_VERY_LOW_VALUE PANEL_PROFILE_ENTRY_LONG_TEXT
PANEL_PROFILE_ENTRY_POSITIVE_CASH PANEL_PROFILE_ENTRY_NEGATIVE_CASH PANEL_PROFILE_ENTRY
PANEL_PROFILE_LABEL_GREYED_OUT GAME_SCREEN_BOTTOM_BUTTON BLACK_TRANSPARENT_BACKGROUND GRID_TITLE_SMALL
GRID_ENTRY_BUTTON_LIGHT GRID_ENTRY_LIGHT GAME_CHECK_BOX GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT
GAME_SCREEN_BOTTOM_FAKE_BUTTON GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT HTML_LIST_BOX_READOUT HTML_LIST_BOX_BUTTON
HTML_LIST_BOX_POPUP HTML_LIST_BOX_SCROLLBAR HTML_LIST_BOX_ITEM_ALTERNATE HTML_LIST_BOX_ITEM
VERDANA_WHITE_BOLD_SMALL VERDANA_WHITE_BOLD BLUE_TRANSPARENT_BACKGROUND VERDANA_BLUE VERDANA_RED_BOLD
VERDANA_RED_BOLD_SMALL VERDANA_BLACK_SMALL_RIGHT TABLE_CELL_YELLOW TABLE_CELL_ORANGE TABLE_CELL_RED
TABLE_CELL_GREEN TABLE_CELL_HIGHLIGHTED_YELLOW TABLE_CELL_HIGHLIGHTED_ORANGE TABLE_CELL_HIGHLIGHTED_RED
TABLE_CELL_HIGHLIGHTED_GREEN VERDANA_RED_BIG_BUTTON VERDANA_BLUE_BIG_BUTTON VERDANA_BLACK_BIG_BUTTON
VERDANA_BLUE_BOLD_WITH_ICON GRID_ENTRY_LEFT_LIGHT BLACK_HYPER_TEXT_SCRIPT WHITE_BACKGROUND GRID_WHITE_FILL_LINES
DIALOG_MENU_BUTTON DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON DIALOG_MENU_ITEM_WITH_ICON DIALOG_LIST_GRID_BIG_BORDER
DIALOG_LAYOUT_GRID BG_STARTSCREEN_SCRIPT STARTSCREEN_BUTTON CONTINUE_GAME_BUTTON LOAD_GAME_BUTTON NEW_GAME_BUTTON
CREDITS_BUTTON COMMUNITY_BUTTON SETUP_BUTTON EXIT_BUTTON QUICK_START_BUTTON PANEL_BUTTON VERDANA_BLACK_BOLD
VERDANA_BLUE_BOLD MENU_BAR_NAVIGATION_PAGE_BACK MENU_BAR_MENU_FAKE_BUTTON CONTINUE_BUTTON_SMALL
MENU_BAR_GLOBAL_FIND_TEXT_EDIT TITLE_BAR_FRAME TITLE_BAR_FRAME_BACKGROUND DEFAULT_THIN_BUTTON DEFAULT_BUTTON
DEFAULT_THIN_BLACK_BUTTON DEFAULT_BLACK_BUTTON BLANK VERDANA_WHITE_SMALL GRID_WHITE VERDANA_BLACK_SMALL_LEFT
TITLE_BAR_CENTRE TITLE_BAR_MAIN TITLE_BAR_SUB MENU_BAR_BACKGROUND MENU_BAR_NAVIGATION_PAGE_NEXT
MENU_BAR_MENU_ITEM_ALTERNATE MENU_BAR_MENU_ITEM MENU_BAR_MENU_BUTTON MENU_BAR_MENU_SEPARATOR MENU_BAR_MENU_POPUP
USER_STATUS_MENU_ITEM USER_STATUS_MENU_ITEM_ALTERNATE USER_STATUS_MENU_POPUP USER_STATUS_MENU_SEPARATOR
DEFAULT_THIN_BLACK DEFAULT_THIN TABLE_CELL_HIGHLIGHTED TABLE_CELL_WITH_ICON_HIGHLIGHTED TABLE_CELL
TABLE_CELL_WITH_ICON TABLE_CELL_HIGH_VALUE WHITE_TRANSPARENT_BACKGROUND GRID_BLANK GRID_BLUE_LINES BOX_STATS DEFAULT
DEFAULT_BLACK DIALOG_BUTTON DIALOG_CHECK_BOX DIALOG_LIST_BOX_BUTTON DIALOG_LIST_BOX_ITEM
DIALOG_LIST_BOX_ITEM_ALTERNATE DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON DIALOG_LIST_BOX_ITEM_WITH_ICON
DIALOG_LIST_BOX_POPUP DIALOG_LIST_BOX_READOUT DIALOG_LIST_BOX_READOUT_HIGHLIGHTED
DIALOG_LIST_BOX_READOUT_WITH_ICON DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED DIALOG_LIST_BOX_SCROLLBAR
DIALOG_TEXT_EDIT GRID_BLUE GRID_BLUE_FILL_LINES GRID_BLUE_LINES_FILL_LINES GRID_ENTRY GRID_ENTRY_BUTTON
GRID_ENTRY_BLUE GRID_ENTRY_BUTTON_BLUE GRID_ENTRY_RED GRID_ENTRY_BUTTON_RED GRID_ENTRY_CYAN GRID_ENTRY_BUTTON_CYAN
GRID_ENTRY_LEFT GRID_ENTRY_RIGHT GRID_ENTRY_SMALL GRID_ENTRY_SMALL_RIGHT GRID_TITLE GRID_TITLE_LEFT
GRID_TITLE_RIGHT GRID_TITLE_SMALL_RIGHT PANEL_ACTION_BUTTON PANEL_BUTTON_SMALL PANEL_FRAME_CENTRE PANEL_MENU_ITEM
PANEL_MENU_ITEM_ALTERNATE PANEL_MENU_POPUP PANEL_MENU_SEPARATOR ROUND_BOX TABLE_SCROLLBAR USER_STATUS_MENU_BUTTON
VERDANA_BLACK_SMALL DIALOG_BUTTON_NO_BORDER DIALOG_LABEL_CENTRE_ALIGNED DIALOG_TEXT_EDIT_HIGHLIGHTED
GRID_ENTRY_GREEN_RIGHT GRID_ENTRY_RED_RIGHT PANEL_BUTTON_MENU PANEL_MENU_ITEM_ALTERNATE_WITH_ICON
PANEL_MENU_ITEM_WITH_ICON TABLE_BACKGROUND VERDANA_BLACK VERDANA_BLACK_BIG VERDANA_BLACK_BOLD_SMALL
VERDANA_BLUE_BOLD_SMALL_BUTTON VERDANA_BLUE_SMALL_BUTTON VERDANA_RED_BOLD_SMALL_BUTTON VERDANA_RED_SMALL_BUTTON
VERDANA_WHITE DIALOG_BUTTON_NORMAL DIALOG_LABEL_LEFT_ALIGNED VERDANA_WHITE_BIG BRIGHT_YELLOW_DIGIT
VERDANA_WHITE_BIG_BOLD VERDANA_YELLOW_BIG_BOLD GAME_TITLE_BAR_MAIN GAME_TITLE_BAR_SUB GAME_SCREEN_PBP_BUTTON
HTML_SCROLLBAR VERDANA_RED_BOLD_SMALL_LEFT INFO_BAR_FRAME BOOKMARK_BAR_BUTTON_MAIL INFO_BAR_NEWS_COUNT
BOOKMARK_BAR_BUTTON_SETUP PANEL_PROFILE_GRID PANEL_PROFILE_TITLE PANEL_PROFILE_LABEL YELLOW_DIGIT
VERDANA_BLUE_SMALL_LEFT
""".split()

PANEL_FRAME_STYLE_SETS = ["PANEL_FRAME_" + n for n in """
BACKGROUND TAB_FIRST TAB_FIRST_SELECTED TAB_MID TAB_MID_SELECTED TAB_LAST TAB_LAST_SELECTED TOP_FIRST TOP_MID
TOP_MID_SELECTED TOP_LAST TOP_NO_TABS_FIRST TOP_NO_TABS_MID TOP_NO_TABS_LAST SUB_FIRST SUB_FIRST_SELECTED SUB_MID
SUB_MID_SELECTED SUB_LAST SUB_LAST_SELECTED TITLE TITLE_SUBS CENTRE CENTRE_SMALL_BORDER CENTRE_HOLDER
CENTRE_HOLDER_SMALL_BORDER BOTTOM_FIRST BOTTOM_MID BOTTOM_LAST BOTTOM_FIRST_HOLDER BOTTOM_MID_HOLDER
BOTTOM_LAST_HOLDER""".split()]
PANEL_FRAME_CONSTANTS = {"PANEL_FRAME_MAIN_TAB_START_X": 8, "PANEL_FRAME_MAIN_TAB_X_GAP": 2,
                         "PANEL_FRAME_SUB_TAB_START_X": 8, "PANEL_FRAME_SUB_TAB_X_GAP": 4}
TEXT_BOX_PREFIXES = ("DIALOG_MESSAGE", "DIALOG_INPUT", "HINT_MESSAGE", "HTML_INPUT", "TABLE_PAGE_SELECTOR_PAGE")
LIST_BOX_WORDS = ("LIST_BOX_READOUT", "LIST_BOX_POPUP", "LIST_BOX_ITEM", "LIST_BOX_ITEM_ALTERNATE",
                  "LIST_BOX_SCROLL_UP", "LIST_BOX_SCROLL_DOWN")
PAGE_SELECTOR_WORDS = ("PAGE_SELECTOR_FIRST_PAGE_BUTTON", "PAGE_SELECTOR_PAGE_BACK_BUTTON",
                       "PAGE_SELECTOR_CURRENT_PAGE_LABEL", "PAGE_SELECTOR_NUM_PAGES_LABEL",
                       "PAGE_SELECTOR_PAGE_NEXT_BUTTON", "PAGE_SELECTOR_LAST_PAGE_BUTTON")
TABLE_HEADINGS = ["TABLE_HEADING_%s%s" % (place, kind) for place in ("ONLY", "FIRST", "MIDDLE", "LAST")
                  for kind in ("", "_SORTING", "_NON_SORTABLE", "_SMALL", "_SMALL_SORTING", "_SMALL_NON_SORTABLE")]

# The style sets the toolkit, the application widgets and the shell name beyond the
# framework's list.
MORE_STYLE_SETS = (
    ["DIALOG_TITLE", "DIALOG_BUTTON_ACKNOWLEDGE", "DIALOG_BUTTON_CANCEL", "DIALOG_BUTTON_POSITIVE_ACTION",
     "DIALOG_BUTTON_NEGATIVE_ACTION", "DIALOG_BUTTON_HELP", "DIALOG_PROGRESS_BAR", "HINT",
     "HYPER_TEXT_BACKGROUND", "HYPER_TEXT_SCRIPT", "HYPER_TEXT_BUTTON", "FLOATING_MENU_POPUP",
     "FLOATING_MENU_TITLE", "FLOATING_MENU_ITEM", "FLOATING_MENU_ITEM_ALTERNATE", "FLOATING_MENU_SEPARATOR",
     "PANEL_MENU_SCROLL_UP", "PANEL_MENU_SCROLL_DOWN", "TABLE_GRID", "TABLE_UPPER_TITLE", "TABLE_LOWER_TITLE"]
    + ["%sTEXT_BOX_%s" % (p, w) for p in [""] + [p + "_" for p in TEXT_BOX_PREFIXES]
       for w in ("BACKGROUND", "WORD", "SCROLLBAR")]
    + PANEL_FRAME_STYLE_SETS + ["DIALOG_" + n for n in PANEL_FRAME_STYLE_SETS]
    + list(LIST_BOX_WORDS) + ["DIALOG_" + w for w in LIST_BOX_WORDS] + ["PANEL_FRAME_" + w for w in LIST_BOX_WORDS]
    + list(PAGE_SELECTOR_WORDS) + ["TABLE_" + w for w in PAGE_SELECTOR_WORDS]
    + TABLE_HEADINGS)


def verdana_look(name):
    """VERDANA_<COLOUR>[_BOLD][_SMALL|_BIG][_LEFT|_RIGHT][_BUTTON][_WITH_ICON]"""
    words = name.split("_")[1:]
    colours = {"BLACK": BLACK, "BLUE": BLUE_TEXT, "RED": RED_TEXT, "WHITE": WHITE, "YELLOW": YELLOW_TEXT}
    look = "link" if "BUTTON" in words else "text"
    style = {"fg_colour": argb(colours[words[0]])}
    style["font_name"] = "verdanab" if "BOLD" in words else "verdana"
    size = 10 if "SMALL" in words else 16 if "BIG" in words else 12
    style["font_x_sz"] = style["font_y_sz"] = size
    if "LEFT" in words:
        style["ssf_left_justify_text"] = 1
    if "RIGHT" in words:
        style["ssf_right_justify_text"] = 1
    if "ICON" in words:
        style["ssf_icon_left"] = 1
    return look, style


BACKGROUND_FILLS = {
    "GREY_BACKGROUND": argb((200, 204, 210)), "BLACK_BACKGROUND": argb(BLACK), "WHITE_BACKGROUND": argb(WHITE),
    "YELLOW_BACKGROUND": argb((255, 244, 190)), "BLUE_BACKGROUND": argb((210, 224, 244)),
    "LIGHT_GREY_BACKGROUND": argb((236, 238, 242)), "BLACK_TRANSPARENT_BACKGROUND": argb(BLACK, 160),
    "BLUE_TRANSPARENT_BACKGROUND": argb((20, 40, 90), 160), "WHITE_TRANSPARENT_BACKGROUND": argb(WHITE, 200),
}
CELL_FILLS = {"YELLOW": (255, 244, 170), "ORANGE": (255, 210, 150), "RED": (250, 180, 180),
              "GREEN": (190, 236, 190)}
ENTRY_COLOURS = {"BLUE": BLUE_TEXT, "RED": RED_TEXT, "CYAN": (0, 130, 150), "GREEN": (20, 130, 40)}


def style_of(name):
    """The look and changes of one style set, by its name."""
    if name in BACKGROUND_FILLS:
        return "fill", {"bg_colour": BACKGROUND_FILLS[name]}
    if name == "BLANK" or name == "GRID_BLANK" or name.endswith("_FAKE_BUTTON") or \
            name.startswith("GAME_SCREEN_BOTTOM_FAKE_BUTTON") or name == "MENU_BAR_MENU_FAKE_BUTTON":
        return "blank", {}
    if name.startswith("VERDANA_"):
        return verdana_look(name)
    if "DIGIT" in name:
        size = 22 if name.endswith("_BIG") else 14
        colour = (255, 240, 120) if name.startswith("BRIGHT") else YELLOW_TEXT
        return "digit", {"font_x_sz": size, "font_y_sz": size, "fg_colour": argb(colour)}
    if name == "HINT":
        return "hint", {}
    if name == "DIALOG_TITLE":
        return "dialog_title", {}
    if name == "TABLE_BACKGROUND":
        return "frame", {"border_left_gap": 2, "border_right_gap": 2, "border_top_gap": 2, "border_bottom_gap": 2}
    if name in ("DIALOG_BACKGROUND", "ROUND_BOX", "BOX_STATS", "DISPLAY_CELL"):
        changes = {"shading_flags": 0xFF} if name == "ROUND_BOX" else {}
        # A dialog has the colour of the pages' boxes: its raised, outlined frame shows
        # where it ends when it stands over one of them.
        if name == "DIALOG_BACKGROUND":
            changes = {"ssf_outstanding_border": 1, "ssf_use_text_colour_for_outline": 1,
                       "fg_colour": argb((40, 62, 100))}
        return "dialog", changes
    if name == "DIALOG_PROGRESS_BAR":
        return "progress", {}
    if name in ("DIALOG_CHECK_BOX", "GAME_CHECK_BOX"):
        return "check", {"fg_colour": argb(WHITE)} if name.startswith("GAME") else {}
    if name.startswith("DIALOG_TEXT_EDIT") or name == "MENU_BAR_GLOBAL_FIND_TEXT_EDIT":
        return "edit", {"bg_colour": argb((255, 250, 220))} if name.endswith("HIGHLIGHTED") else {}
    if name.startswith("BOOKMARK_BAR_BUTTON_"):
        picture = BOOKMARK_ICONS[name[len("BOOKMARK_BAR_BUTTON_"):]][0]
        return "icon", {"image_filename": picture}
    if name == "EXIT_BUTTON":
        return "icon", {"image_filename": START_ICONS[name][0], "fg_colour": argb(WHITE),
                        "border_left_gap": EXIT_CAPTION_GAP, "ssf_left_justify_text": 1}
    if name in START_ICONS:
        return "icon", {"image_filename": START_ICONS[name][0]}
    if name == "STARTSCREEN_BUTTON":
        return "link", {"fg_colour": argb(WHITE), "font_x_sz": 18, "font_y_sz": 18, "ssf_shadow_text": 1,
                        "mouse_over_text_colour": argb(YELLOW_TEXT), "ssf_left_justify_text": 1}
    if name in ("BOOKMARK_BAR_SEPARATOR",):
        return "fill", {"bg_colour": argb((90, 110, 150)), "border_left_gap": 0, "border_right_gap": 0}
    if name in ("BOOKMARK_BAR_HEADLINE", "INFO_BAR_NEWS_COUNT"):
        changes = {"font_x_sz": 11, "font_y_sz": 11}
        if name == "INFO_BAR_NEWS_COUNT":
            changes.update({"bg_colour": argb((200, 40, 40)), "font_x_sz": 9, "font_y_sz": 9})
        return "bar_text", changes
    # The title frame lies over the title (the status lines are its children): see-through.
    if name == "TITLE_BAR_FRAME":
        return "blank", {}
    if name in ("INFO_BAR_FRAME", "MENU_BAR_BACKGROUND", "GAME_SCREEN_TOP_BAR", "TITLE_BAR_FRAME_BACKGROUND"):
        return "bar", {}
    if name.startswith("TITLE_BAR_") or name.startswith("GAME_TITLE_BAR_"):
        part = name.rsplit("_", 1)[1]
        size = {"CENTRE": 20, "MAIN": 20, "SUB": 13}[part]
        changes = {"font_x_sz": size, "font_y_sz": size, "ssf_shadow_text": 1}
        if name.startswith("TITLE_BAR_"):
            # The page title's three scripts cover the whole 80-pixel top area: the gaps
            # put a lone title in the band under the 26-pixel menu bar, and a title with a
            # sub title on two lines there, the main one above.
            changes.update({"CENTRE": {"border_top_gap": 26, "border_bottom_gap": 2},
                            "MAIN": {"border_top_gap": 27, "border_bottom_gap": 29},
                            "SUB": {"border_top_gap": 52, "border_bottom_gap": 9}}[part])
        return "bar_text", changes
    if name.startswith("MENU_BAR_NAVIGATION") or name.startswith("BROWSER_NAVIGATION"):
        arrow_key = "ssef_right_arrow" if name.endswith("NEXT") else "ssef_left_arrow"
        return "menu_button", {arrow_key: 1, "ssef_down_arrow": 0, "border_left_gap": 4, "border_right_gap": 4}
    if name in ("MENU_BAR_MENU_BUTTON", "USER_STATUS_MENU_BUTTON"):
        return "menu_button", {}
    if name.endswith("_SCROLL_UP") or name.endswith("_SCROLL_DOWN"):
        key = "ssef_up_arrow" if name.endswith("UP") else "ssef_down_arrow"
        return "scroll_arrow", {key: 1}
    if name.endswith("_POPUP"):
        return "popup", {}
    if name.endswith("_SEPARATOR"):
        return "separator", {}
    if "_ITEM" in name and not name.startswith("TABLE"):
        look = "item_alternate" if "ALTERNATE" in name else "item"
        changes = {"ssf_icon_left": 1} if name.endswith("WITH_ICON") else {}
        if name.endswith("GREYED_OUT"):
            changes["fg_colour"] = argb((150, 150, 150))
        if name.endswith("HIGHLIGHTED"):
            changes.update({"bg_colour": argb(SELECT), "fg_colour": argb(WHITE)})
        if name == "FLOATING_MENU_TITLE":
            changes.update({"font_name": "verabd"})
        return look, changes
    if name == "FLOATING_MENU_TITLE":
        return "dialog_title", {"ssf_vfading": 0, "font_x_sz": 12, "font_y_sz": 12}
    if "READOUT" in name:
        changes = {"ssf_icon_left": 1} if "WITH_ICON" in name else {}
        if name.endswith("HIGHLIGHTED"):
            changes["bg_colour"] = argb((255, 250, 220))
        return "readout", changes
    if name.endswith("SCROLLBAR"):
        return "scrollbar", {}
    if name.startswith("TABLE_HEADING_"):
        changes = {}
        if "_SMALL" in name:
            changes.update({"font_x_sz": 10, "font_y_sz": 10})
        if name.endswith("_SORTING"):
            changes["fading_colour"] = argb((50, 90, 150))
        if name.endswith("_NON_SORTABLE"):
            changes["ssef_auto_depress"] = 0
        return "heading", changes
    if name.startswith("GRID_TITLE"):
        changes = {"ssef_auto_depress": 0}
        if "SMALL" in name:
            changes.update({"font_x_sz": 10, "font_y_sz": 10})
        if name.endswith("LEFT"):
            changes["ssf_left_justify_text"] = 1
        if name.endswith("RIGHT"):
            changes["ssf_right_justify_text"] = 1
        return "heading", changes
    if name in ("TABLE_UPPER_TITLE", "TABLE_LOWER_TITLE", "PANEL_PROFILE_TITLE"):
        return "heading", {"ssef_auto_depress": 0, "ssf_left_justify_text": 1}
    if name.startswith("TABLE_CELL"):
        changes = {}
        for word, fill in CELL_FILLS.items():
            if name.endswith(word):
                changes["bg_colour"] = argb(fill)
        if "HIGHLIGHTED" in name:
            changes.update({"bg_colour": argb(SELECT), "fg_colour": argb(WHITE)})
        if "WITH_ICON" in name:
            changes["ssf_icon_left"] = 1
        if name.endswith("HIGH_VALUE"):
            changes["fg_colour"] = argb(GRADE_COLOURS["HIGH"])
        return "cell", changes
    if name.startswith("GRID_ENTRY") or name.startswith("PANEL_PROFILE_ENTRY") or \
            name in ("CREDITS_DIALOG_ENTRY", "PANEL_PROFILE_LABEL", "PANEL_PROFILE_LABEL_GREYED_OUT",
                     "CREDITS_DIALOG_LABEL"):
        look = "cell"
        changes = {}
        if "_BUTTON" in name:
            look = "link"
            changes.update({"font_name": "verdana", "font_x_sz": 11, "font_y_sz": 11, "fg_colour": argb(BLUE_TEXT)})
        for word, colour in ENTRY_COLOURS.items():
            if "_" + word in name:
                changes["fg_colour"] = argb(colour)
        if "LIGHT" in name:
            # Greyed, for rows that are past: white vanished on the light row bands.
            changes["fg_colour"] = argb((118, 126, 138))
        if "SMALL" in name:
            changes.update({"font_x_sz": 10, "font_y_sz": 10})
        if "LEFT" in name:
            changes["ssf_left_justify_text"] = 1
        if "RIGHT" in name:
            changes["ssf_right_justify_text"] = 1
        values = {g + "_VALUE": GRADE_COLOURS[g] for g in GRADES}
        values.update({"POSITIVE_CASH": (20, 130, 40), "NEGATIVE_CASH": (190, 30, 30)})
        for word, colour in values.items():
            # Whole words only: "HIGH_VALUE" is no grade of "..._VERY_HIGH_VALUE".
            if name.endswith("_ENTRY_" + word):
                changes["fg_colour"] = argb(colour)
        if name.endswith("LONG_TEXT"):
            changes["ssf_wrap_text"] = 1
        if name == "PANEL_PROFILE_LABEL":
            changes["font_name"] = "verabd"
        # A profile row lays its label over its value's full width: the label keeps to the
        # left, the value to the right, or the two print over each other.
        if name.startswith("PANEL_PROFILE_LABEL"):
            changes["ssf_left_justify_text"] = 1
        if name.startswith("PANEL_PROFILE_ENTRY") and not name.endswith("LONG_TEXT"):
            changes["ssf_right_justify_text"] = 1
        if name.endswith("GREYED_OUT"):
            changes["fg_colour"] = argb((150, 150, 150))
        return look, changes
    if name.startswith("GRID_") or name.endswith("_GRID") or name.endswith("_GRID_BIG_BORDER") or \
            name == "TABLE_GRID":
        changes = {}
        if "BLUE" in name:
            changes["bg_colour"] = argb((226, 234, 246))
        if name.endswith("FILL_LINES"):
            changes.update({"ssef_grid_two_tone": 1})
        if name == "DIALOG_LAYOUT_GRID" or name == "PANEL_PROFILE_GRID":
            changes.update({"bg_colour": INVISIBLE, "ssef_grid_type_lines": 0, "ssef_grid_no_scrollbar": 1})
        if name.endswith("BIG_BORDER"):
            changes.update({"border_left_gap": 4, "border_right_gap": 4, "border_top_gap": 4,
                            "border_bottom_gap": 4})
        return "grid", changes
    if name.startswith("PANEL_FRAME_") or name.startswith("DIALOG_PANEL_FRAME_"):
        return panel_frame_look(name[name.index("PANEL_FRAME_") + len("PANEL_FRAME_"):])
    if name.startswith("HYPER_TEXT_") or name == "BLACK_HYPER_TEXT_SCRIPT":
        if name.endswith("BACKGROUND"):
            return "blank", {"ssf_wrap_text": 1}
        if name.endswith("BUTTON"):
            return "link", {"font_name": "verdana", "fg_colour": argb(BLUE_TEXT)}
        return "text", {}
    if name.startswith("TEXT_BOX_") or "_TEXT_BOX_" in name:
        if name.endswith("BACKGROUND"):
            # A read-only box with no prefix sits on its page's own background.
            if name.startswith(("TEXT_BOX_", "HINT", "DIALOG_MESSAGE")):
                return "blank", {}
            return "edit", {}
        if name.endswith("WORD"):
            return "text", {"ssf_left_justify_text": 1}
    if "PAGE_SELECTOR" in name:
        if name.endswith("LABEL"):
            return "text", {"font_x_sz": 11, "font_y_sz": 11}
        key = "ssef_left_arrow" if ("FIRST" in name or "BACK" in name) else "ssef_right_arrow"
        return "button", {key: 1, "border_left_gap": 3, "border_right_gap": 3}
    if name in ("CONTINUE_BUTTON", "CONTINUE_BUTTON_SMALL", "PANEL_ACTION_BUTTON", "GAME_SCREEN_BOTTOM_BUTTON",
                "GAME_SCREEN_PBP_BUTTON") or "BLACK_BUTTON" in name or name == "HTML_LIST_BOX_BUTTON":
        # A thin button stands in a 14-pixel line (the manager's name above his club's
        # record in the top area), as the thin light buttons do.
        if "THIN" in name:
            return "button_dark", {"border_top_gap": 1, "border_bottom_gap": 1, "font_x_sz": 11, "font_y_sz": 11}
        return "button_dark", {}
    if name == "DIALOG_LIST_BOX_BUTTON":
        # Clear of the arrow's square at the right end, as the menu bar's buttons. The
        # settings rows give a drop-down list a row less one or two pixels (16 or 17 in
        # an 18-pixel row, 15 once a scrolling grid takes back a row's share of the
        # spare pixels): only 2 above and below leave its 12-pixel caption line whole
        # there, where 4 would cut its tallest letters.
        return "button", {"ssef_down_arrow": 1, "border_right_gap": 18, "border_top_gap": 2, "border_bottom_gap": 2}
    if name.endswith("_MENU") or name == "DIALOG_MENU_BUTTON":
        # Clear of the arrow's square at the right end, as the menu bar's buttons.
        return "button", {"ssef_down_arrow": 1, "border_right_gap": 18}
    if "BUTTON" in name:
        changes = {}
        if "THIN" in name or "SMALL" in name:
            changes.update({"border_top_gap": 1, "border_bottom_gap": 1, "font_x_sz": 11, "font_y_sz": 11})
        if name.endswith("NO_BORDER"):
            return "link", {"font_name": "verabd"}
        if name == "DIALOG_BUTTON_POSITIVE_ACTION":
            changes["fg_colour"] = argb((10, 80, 30))
        return "button", changes
    if name.startswith("DIALOG_LABEL") or name.startswith("CREDITS_DIALOG"):
        changes = {}
        if name.endswith("LEFT_ALIGNED"):
            changes["ssf_left_justify_text"] = 1
        return "text", changes
    if name == "BG_STARTSCREEN_SCRIPT":
        return "blank", {}
    if name.startswith("DEFAULT"):
        changes = {"fg_colour": argb(WHITE)} if "BLACK" in name else {}
        if "THIN" in name:
            changes.update({"font_x_sz": 11, "font_y_sz": 11})
        return "text", changes
    return None, None


def panel_frame_look(part):
    if part.startswith("TAB_"):
        return ("tab_selected" if part.endswith("SELECTED") else "tab"), {}
    if part.startswith("SUB_"):
        look = "tab_selected" if part.endswith("SELECTED") else "tab"
        return look, {"font_x_sz": 11, "font_y_sz": 11, "border_top_gap": 2, "border_bottom_gap": 2}
    if part.startswith("TOP_"):
        colour = (255, 255, 255) if part == "TOP_MID_SELECTED" else (110, 124, 150)
        # The frame's title bar is as high as its first top piece, so the end pieces take
        # the title's own height (its 14-pixel text and 4-pixel gaps); the strips between
        # them lie under the title and stay thin.
        height = 22 if part.endswith("FIRST") or part.endswith("LAST") else 2
        return "fill", {"bg_colour": argb(colour), "font_x_sz": 2, "font_y_sz": height, "border_top_gap": 0,
                        "border_bottom_gap": 0}
    if part.startswith("TITLE"):
        return "bar", {"border_top_gap": 4, "border_bottom_gap": 4, "x_spacing": 6}
    if part.startswith("CENTRE"):
        gap = 2 if "SMALL_BORDER" in part else 6
        return "frame", {"bg_colour": argb(WHITE), "border_left_gap": gap, "border_right_gap": gap,
                         "border_top_gap": gap, "border_bottom_gap": gap, "shading_type": 3,
                         "ssf_draw_border": 1}
    if part.startswith("BOTTOM_"):
        return "fill", {"bg_colour": argb((226, 230, 238)), "border_top_gap": 3, "border_bottom_gap": 3,
                        "x_spacing": 6}
    if part == "BACKGROUND":
        return "frame", {}
    if part.startswith("LIST_BOX"):
        return style_of("DIALOG_" + part)
    raise SystemExit("no look for panel frame part " + part)


def all_style_sets():
    names = list(dict.fromkeys(FRAMEWORK_STYLE_SETS + MORE_STYLE_SETS))
    for background in BACKGROUND_FILLS:
        if background not in names:
            names.append(background)
    return names


def group_of(name):
    for prefix, group in (("DIALOG_PANEL_FRAME", "dialog_panel_frame"), ("PANEL_FRAME", "panel_frame"),
                          ("DIALOG", "dialog"), ("TABLE", "table"), ("GRID", "grid"), ("VERDANA", "text"),
                          ("BOOKMARK_BAR", "shell"), ("TITLE_BAR", "shell"), ("MENU_BAR", "shell"),
                          ("INFO_BAR", "shell"), ("USER_STATUS", "shell"), ("PANEL", "panel"),
                          ("GAME", "game"), ("HTML", "html")):
        if name.startswith(prefix):
            return group
    return "common"


def ss_text(name, look, changes):
    values = dict(BASE)
    values.update({k: v for k, v in LOOKS[look].items() if v is not None})
    values.update(changes)
    values["name"] = name
    lines = ["# %s: the %s look." % (name, look.replace("_", " "))]
    for key in KEY_ORDER:
        if key in values:
            lines += [key, "\t%s" % values[key]]
    for key in FLAG_ORDER:
        if values.get(key):
            lines += [key, "\t1"]
    for key in values:
        if key not in KEY_ORDER and key not in FLAG_ORDER and key != "name":
            raise SystemExit("unknown key %s in %s" % (key, name))
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------
# Pages, tables, panels and the game screen
# ---------------------------------------------------------------------------
# The looks the main pages, the list panels, the in-game browser and the live game
# screen name beyond the framework's list; their pictures are drawn by
# skin_page_pictures.py.

def relative_luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast_ratio(a, b):
    la, lb = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# One grade scale, shared by the grid entries, the table cells and the profile
# entries: blue for the best, through green, amber and orange, to red; "no value" is a
# neutral grey. Every colour reads on white and on the highlighted row's fill.
GRADES = ("VERY_HIGH", "HIGH", "MEDIUM", "LOW", "VERY_LOW")
GRADE_COLOURS = {"VERY_HIGH": (20, 80, 190), "HIGH": (0, 115, 40), "MEDIUM": (125, 95, 0), "LOW": (170, 70, 0),
                 "VERY_LOW": (185, 20, 20), "NO": (100, 100, 100)}
HIGHLIGHTED_ROW_FILL = (222, 232, 248)
PBP_FILL = (16, 24, 40)
PBP_TEXT_COLOUR = (236, 236, 228)
SLIDER_FILL = (226, 230, 238)
SLIDER_COLOUR = (44, 64, 104)

PAGE_STYLE_SETS = (
    ["GRID_ENTRY_%s_VALUE" % g for g in GRADES]
    + ["TABLE_CELL_%s_VALUE" % g for g in ("VERY_HIGH", "MEDIUM", "LOW", "VERY_LOW", "NO")]
    + ["TABLE_CELL_HIGHLIGHTED_%s_VALUE" % g for g in GRADES + ("NO",)]
    + ["PANEL_SLIDER", "PBP_TEXT", "VERDANA_WHITE_BP", "HTML_TEXT_BACKGROUND", "HTML_TEXT_SCRIPT",
       "HTML_TEXT_BUTTON"]
    # The tagged texts of the player's history ("BLACK") and of the box score's
    # panels ("BOX_STATS"); the "HTML_INPUT" text boxes and the "PANEL_FRAME" date
    # selectors are among the toolkit's names already.
    + ["BLACK_HYPER_TEXT_BACKGROUND", "BLACK_HYPER_TEXT_BUTTON", "BOX_STATS_HYPER_TEXT_BACKGROUND",
       "BOX_STATS_HYPER_TEXT_SCRIPT", "BOX_STATS_HYPER_TEXT_BUTTON"]
    # The welcome dialog's texts ("WHITE").
    + ["WHITE_HYPER_TEXT_BACKGROUND", "WHITE_HYPER_TEXT_SCRIPT", "WHITE_HYPER_TEXT_BUTTON"])


def grade_of(name):
    word = name[:-len("_VALUE")].rsplit("_", 2)
    word = "_".join(word[-2:]) if word[-2] == "VERY" else word[-1]
    return GRADE_COLOURS[word]


def page_style_of(name):
    """The look and changes of one style set of the pages."""
    if name.startswith("GRID_ENTRY_"):
        return "cell", {"fg_colour": argb(grade_of(name))}
    if name.startswith("TABLE_CELL_HIGHLIGHTED_"):
        return "cell", {"fg_colour": argb(grade_of(name)), "bg_colour": argb(HIGHLIGHTED_ROW_FILL),
                        "font_name": "verdanab"}
    if name.startswith("TABLE_CELL_"):
        return "cell", {"fg_colour": argb(grade_of(name))}
    if name == "PANEL_SLIDER":
        return "scrollbar", {"bg_colour": argb(SLIDER_FILL), "fg_colour": argb(SLIDER_COLOUR),
                             "ssef_sb_horizontal": 1, "ssef_sb_with_buttons": 0}
    if name == "PBP_TEXT":
        return "text", {"bg_colour": argb(PBP_FILL), "fg_colour": argb(PBP_TEXT_COLOUR), "font_x_sz": 11,
                        "font_y_sz": 11, "ssf_left_justify_text": 1, "ssf_top_align_text": 1, "ssf_wrap_text": 1,
                        "border_left_gap": 4, "border_right_gap": 4, "border_top_gap": 3, "border_bottom_gap": 3}
    if name == "VERDANA_WHITE_BP":
        return "text", {"fg_colour": argb(WHITE), "font_name": "verdanab", "font_x_sz": 10, "font_y_sz": 10,
                        "ssf_left_justify_text": 1, "ssf_shadow_text": 1}
    small = {"font_x_sz": 11, "font_y_sz": 11} if name.startswith("BOX_STATS") else {}
    if name.endswith("_BACKGROUND"):
        return "blank", {"ssf_wrap_text": 1}
    if name.endswith("_SCRIPT"):
        return "text", dict(small, ssf_left_justify_text=1)
    if name.endswith("_BUTTON"):
        return "link", dict(small, font_name="verdana", fg_colour=argb(BLUE_TEXT))
    raise SystemExit("no look for page style set " + name)


def check_page_looks():
    """The grade colours stay apart and readable where they are drawn."""
    colours = [GRADE_COLOURS[g] for g in GRADES]
    assert len(set(colours)) == len(colours)
    for colour in GRADE_COLOURS.values():
        for fill in (WHITE, HIGHLIGHTED_ROW_FILL):
            assert contrast_ratio(colour, fill) >= 4.5, (colour, fill)
    assert contrast_ratio(PBP_TEXT_COLOUR, PBP_FILL) >= 4.5
    assert contrast_ratio(SLIDER_COLOUR, SLIDER_FILL) >= 4.5


def write_page_skin(images):
    """Writes the pages' style sets and pictures; answers the named pictures."""
    check_page_looks()
    assert len(PAGE_STYLE_SETS) == 30 and len(set(PAGE_STYLE_SETS)) == 30
    for name in PAGE_STYLE_SETS:
        assert name not in all_style_sets(), name
        look, changes = page_style_of(name)
        write(os.path.join(SKIN, "style_sets", group_of(name), name.lower() + ".ss"), ss_text(name, look, changes))
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import skin_page_pictures
    named = skin_page_pictures.write_page_pictures(sys.modules[__name__], images)
    skin_page_pictures.write_ballparks(sys.modules[__name__], os.path.join(DATA, "ballparks"))
    return named


# ---------------------------------------------------------------------------
# Constants and colours
# ---------------------------------------------------------------------------

LAYOUT_CONSTANTS = [
    ("MIDDLE_AREA_PANEL_X_GAP", 6), ("MIDDLE_AREA_PANEL_Y_GAP", 6), ("PROFILE_PANEL_ROW_HEIGHT", 18),
    ("LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS", 2), ("LOAD_GAME_DIALOG_NUMBER_OF_ROWS", 4),
    ("UPPER_AREA_MENU_BAR_HEIGHT", 26), ("UPPER_AREA_TITLE_LEFT_IMAGE_X_OFFSET", 4),
    ("UPPER_AREA_TITLE_LEFT_IMAGE_Y_OFFSET", 2), ("UPPER_AREA_TITLE_RIGHT_IMAGE_X_OFFSET", 54),
    ("UPPER_AREA_TITLE_RIGHT_IMAGE_Y_OFFSET", 52), ("UPPER_AREA_MENU_BAR_BUTTON_START_X", 8),
    ("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT", 22), ("UPPER_AREA_MENU_BAR_BUTTON_X_GAP", 2),
    ("UPPER_AREA_MENU_BAR_HISTORY_WIDTH", 56), ("UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_WIDTH", 160),
    ("UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_HEIGHT", 20), ("UPPER_AREA_GLOBAL_FIND_X_OFFSET", 190),
    ("UPPER_AREA_GLOBAL_FIND_ICON_X_GAP", 4), ("UPPER_AREA_GLOBAL_FIND_ICON_Y_GAP", 2),
    ("UPPER_AREA_SELECT_LEAGUE_WIDTH", 180), ("UPPER_AREA_SELECT_LEAGUE_X_OFFSET", 400),
    ("UPPER_AREA_SELECT_LEAGUE_Y_OFFSET", 4), ("UPPER_AREA_MANAGER_INFO_WIDTH", 200),
    ("UPPER_AREA_MANAGER_INFO_X_OFFSET", 210), ("UPPER_AREA_MANAGER_INFO_Y_OFFSET", 4),
    ("BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS", 2), ("BOOKMARKS_DIALOG_NUMBER_OF_ROWS", 12),
    ("COACH_FILTER_DIALOG_NUMBER_OF_ROWS", 10), ("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS", 3),
    ("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS", 8), ("UPPER_AREA_TITLE_LEFT_IMAGE_X_SIZE", 75),
    ("UPPER_AREA_TITLE_LEFT_IMAGE_Y_SIZE", 75), ("UPPER_AREA_TITLE_RIGHT_IMAGE_X_SIZE", 25),
    ("UPPER_AREA_TITLE_RIGHT_IMAGE_Y_SIZE", 25), ("UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA", 255),
    ("UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA", 255), ("CREDITS_DIALOG_WIDTH", 520), ("CREDITS_DIALOG_HEIGHT", 420),
    ("CREDITS_DIALOG_NUMBER_OF_ROWS", 16), ("PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS", 10),
    ("SELECT_FILE_DIALOG_WIDTH", 560), ("DIALOG_DEFAULT_CONTROL_HEIGHT", 22), ("CREDITS_DIALOG_TOTAL_TIME", 30000),
    ("PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE", 2),
]
TABLE_CONSTANTS = [("TABLE_DEFAULT_ROW_HEIGHT", 18)]
DIALOG_CONSTANTS = [
    ("MESSAGE_BOX_WIDTH", 440), ("MESSAGE_BOX_HEIGHT", 200), ("PROGRESS_BAR_DIALOG_WIDTH", 420),
    ("PROGRESS_BAR_DIALOG_HEIGHT", 150), ("ENTER_TEXT_DIALOG_WIDTH", 420), ("ENTER_TEXT_DIALOG_HEIGHT", 180),
    ("DIALOG_DEFAULT_CONTROL_WIDTH", 160), ("SELECT_MANAGER_DIALOG_WIDTH", 480), ("SELECT_MANAGER_DIALOG_HEIGHT", 360),
    ("TABLE_FILTERS_DIALOG_WIDTH", 640), ("TABLE_FILTERS_DIALOG_HEIGHT", 440), ("TABLE_VIEWS_DIALOG_WIDTH", 420),
    ("TABLE_VIEWS_DIALOG_HEIGHT", 360), ("TABLE_VIEW_COLUMNS_DIALOG_WIDTH", 560),
    ("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT", 420), ("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM", 720),
    ("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM", 520), ("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE", 900),
    ("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE", 620), ("PLAYER_FILTER_DIALOG_WIDTH", 600),
    ("PLAYER_FILTER_DIALOG_HEIGHT", 440), ("ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH", 640),
    ("ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT", 480),
]
# The application dialogs: stored games, preferences and bookmarks take their sizes
# from the skin; the quick-start description is a "PANEL" hyper text.
APPLICATION_DIALOG_CONSTANTS = [
    ("LOAD_GAME_DIALOG_WIDTH", 560), ("LOAD_GAME_DIALOG_HEIGHT", 420), ("PREFERENCES_DIALOG_WIDTH", 720),
    ("PREFERENCES_DIALOG_HEIGHT", 420), ("BOOKMARKS_DIALOG_WIDTH", 450), ("BOOKMARKS_DIALOG_HEIGHT", 420),
]
APPLICATION_DIALOG_STYLE_SETS = ["PANEL_HYPER_TEXT_BACKGROUND", "PANEL_HYPER_TEXT_SCRIPT", "PANEL_HYPER_TEXT_BUTTON"]


def write_application_dialog_skin():
    """Writes the application dialogs' own style sets and constants."""
    for name in APPLICATION_DIALOG_STYLE_SETS:
        assert name not in all_style_sets() and name not in PAGE_STYLE_SETS, name
        look, changes = page_style_of(name)
        write(os.path.join(SKIN, "style_sets", group_of(name), name.lower() + ".ss"), ss_text(name, look, changes))
    write(os.path.join(SKIN, "constants", "application_dialogs.cfg"),
          cfg("Sizes of the application dialogs.", APPLICATION_DIALOG_CONSTANTS))


AREA_CONSTANTS = [
    ("UPPER_AREA_HEIGHT", 80), ("LOWER_AREA_HEIGHT", 40), ("MIDDLE_AREA_BORDER_LEFT_GAP", 5),
    ("MIDDLE_AREA_BORDER_RIGHT_GAP", 5), ("MIDDLE_AREA_BORDER_TOP_GAP", 5), ("MIDDLE_AREA_BORDER_BOTTOM_GAP", 5),
    ("LOWER_AREA_INFO_BAR_TICKER_Y_OFFSET", 20),
]
TEAM_COLOURS = [
    ("TEAM_COLOR_BLACK", (16, 16, 16)), ("TEAM_COLOR_WHITE", (250, 250, 250)),
    ("TEAM_COLOR_BLUE_1", (0, 40, 104)), ("TEAM_COLOR_BLUE_2", (0, 83, 155)), ("TEAM_COLOR_BLUE_3", (72, 142, 210)),
    ("TEAM_COLOR_CYAN_1", (0, 128, 140)), ("TEAM_COLOR_CYAN_2", (80, 190, 200)),
    ("TEAM_COLOR_GREEN_1", (0, 84, 48)), ("TEAM_COLOR_GREEN_2", (40, 140, 70)),
    ("TEAM_COLOR_PURPLE_1", (80, 40, 120)), ("TEAM_COLOR_RED_1", (196, 24, 48)), ("TEAM_COLOR_RED_2", (170, 20, 40)),
    ("TEAM_COLOR_RED_3", (206, 17, 38)), ("TEAM_COLOR_RED_4", (232, 80, 70)),
    ("TEAM_COLOR_ORANGE_1", (240, 110, 20)), ("TEAM_COLOR_YELLOW_1", (250, 200, 30)),
    ("TEAM_COLOR_YELLOW_2", (255, 236, 120)), ("TEAM_COLOR_GOLD_1", (190, 150, 60)),
    ("TEAM_COLOR_SILVER_1", (170, 176, 184)),
]
TITLE_COLOURS = [("DEFAULT_TITLE_BACKGROUND_COLOUR", (40, 62, 100)), ("DEFAULT_TITLE_TEXT_COLOUR", (22, 34, 60))]

FONTS_LIST = """\
# The skin's fonts: the build copies each one, unmodified, from Debian's
# fonts-dejavu-core (/usr/share/fonts/truetype/dejavu) into this folder under the
# name the style sets use, together with the package's copyright file as
# LICENSE.dejavu. The fonts are never committed. DejaVu fonts are under the
# Bitstream Vera licence (copies may be made and given away freely; a changed font
# must be renamed) with the DejaVu changes in the public domain.
# name.ttf=DejaVu file
vera.ttf=DejaVuSans.ttf
verabd.ttf=DejaVuSans-Bold.ttf
verdana.ttf=DejaVuSans.ttf
verdanab.ttf=DejaVuSans-Bold.ttf
veramobd.ttf=DejaVuSansMono-Bold.ttf
"""


def cfg(comment, pairs):
    lines = ["# " + line for line in comment.split("\n")]
    for key, value in pairs:
        lines += [key, "\t%s" % value]
    return "\n".join(lines) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    assert len(FRAMEWORK_STYLE_SETS) == 229 and len(set(FRAMEWORK_STYLE_SETS)) == 229, len(FRAMEWORK_STYLE_SETS)
    assert len(LAYOUT_CONSTANTS) == 44, len(LAYOUT_CONSTANTS)
    assert len(PANEL_FRAME_STYLE_SETS) == 32
    assert len(TABLE_HEADINGS) == 24
    assert len(TEAM_COLOURS) == 19
    # The written folders are ours entirely: start from nothing so a dropped name
    # leaves no file behind. The fonts' list is the only hand-kept file.
    for sub in ("style_sets", "images", "constants", "colours"):
        shutil.rmtree(os.path.join(SKIN, sub), ignore_errors=True)

    write(os.path.join(SKIN, "defaults.cfg"), cfg(
        "The program's default skin. Written by scripts/make_skin.py; raise skin_version\n"
        "there whenever the skin changes, so every installation compiles it once more.",
        [("skin_version", SKIN_VERSION), ("font_name", "vera"), ("font_x_sz", 12), ("font_y_sz", 12)]))
    write(os.path.join(SKIN, "fonts", "fonts.list"), FONTS_LIST)

    names = all_style_sets()
    for name in names:
        look, changes = style_of(name)
        if look is None:
            raise SystemExit("no look for style set " + name)
        write(os.path.join(SKIN, "style_sets", group_of(name), name.lower() + ".ss"), ss_text(name, look, changes))

    images = os.path.join(SKIN, "images")
    os.makedirs(images, exist_ok=True)
    named = write_pictures(images)
    named.update(write_page_skin(images))
    write(os.path.join(images, "images.cfg"), cfg(
        "The skin's named pictures: file names in this folder. The state pictures of the\n"
        "style sets are found by their names and are not listed here.", sorted(named.items())))

    write(os.path.join(SKIN, "constants", "layout.cfg"),
          cfg("Layout constants the framework reads after every skin load.", LAYOUT_CONSTANTS))
    write(os.path.join(SKIN, "constants", "panel_frame.cfg"),
          cfg("The tabbed panel frame, plain and under the dialogs' prefix.",
              list(PANEL_FRAME_CONSTANTS.items()) + [("DIALOG_" + k, v) for k, v in PANEL_FRAME_CONSTANTS.items()]))
    write(os.path.join(SKIN, "constants", "dialogs.cfg"),
          cfg("Sizes of the dialogs and tables.", DIALOG_CONSTANTS + TABLE_CONSTANTS))
    write_application_dialog_skin()
    write(os.path.join(SKIN, "constants", "screen_areas.cfg"),
          cfg("The screen areas: top and bottom bars and the gaps around the content.", AREA_CONSTANTS))
    write(os.path.join(SKIN, "colours", "colours.cfg"),
          cfg("Team palette colours and the title's defaults.",
              [(k, argb(v)) for k, v in TEAM_COLOURS + TITLE_COLOURS]))

    write_startup_pictures()
    print("%d style sets, %d named pictures" % (len(names), len(named)))


if __name__ == "__main__":
    sys.exit(main())

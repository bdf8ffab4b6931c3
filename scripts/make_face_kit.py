#!/usr/bin/env python3
"""Writes the face kit: data/facegen (control set, average face, the ten models with
their shape bases, expression morphs and textures, the skin detail pictures, the hair
and beard layers, the cap and body templates and the background pictures), and the
shared uniform templates of data/jerseys and data/ballcaps.

Everything is drawn here from our own geometry and fixed random seeds, with nothing
but Python's standard library, so a run gives the same files byte for byte.
data/facegen/FORMATS.md describes every format.

Run from the repository root:
    python3 scripts/make_face_kit.py                 write the kit into data/
    python3 scripts/make_face_kit.py --check DIR     write into DIR and compare with data/
    python3 scripts/make_face_kit.py --validate      check the rules the program relies on
    python3 scripts/make_face_kit.py --preview DIR   render 20 random faces into DIR/preview.png
"""
import math
import os
import random
import re
import shutil
import struct
import sys
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NS, NA, NT = 50, 30, 50          # symmetric shape, asymmetric shape, symmetric texture
NC = NS + NA + NT
FACE_TEX = 512
SMALL_TEX = 128
MODEL_NAMES = ["facehi", "eyelhi", "eyerhi", "baseball_cap_base", "body",
               "teethupper", "teethlower", "jaw", "tongue", "sock"]
HAIR_STYLES = ["short", "buzz", "crew", "wavy", "curly", "long", "receding", "balding",
               "afro", "slicked", "flattop", "shaved"]
BEARD_STYLES = ["stubble", "moustache", "goatee", "chinstrap", "short", "full"]
# The styles of curled hair, and how often (per cent) a new face of each group wears one:
# the darkest group most, the lightest least.
CURLY_STYLES = ["curly", "afro"]
GROUP_CURL = {1: 60, 2: 5, 3: 30, 4: 8}
# The person rules' beard weights, written into face_tables.txt beside the layers.
BEARD_WEIGHTS = [10, 6, 5, 4, 3, 2]
JERSEY_STYLES = ["plain", "pinstripes", "twotone", "vest"]
# Hair colours 1 black, 2 dark brown, 3 brown, 4 blond, 5 grey: base colour of a strand.
HAIR_COLOURS = [(24, 20, 18), (58, 38, 26), (104, 70, 42), (196, 160, 98), (168, 166, 162)]
BEARD_ORIGIN = (26, 272)
BEARD_SIZE = (460, 220)
CAP_LOGO = (76, 254, 64, 64)
JERSEY_LOGO = (280, 344, 140)    # columns 280 - 420 from row 344
BACKGROUND_SIZE = (180, 270)


def clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return a + (b - a) * t


# ---------------------------------------------------------------------------
# Files
# ---------------------------------------------------------------------------

def png_bytes(width, height, rgba):
    """An 8-bit RGBA PNG of rgba (bytes, rows top to bottom). Each row gets the Up
    filter when that gives smaller data, which keeps smooth pictures small."""
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        if row == prev:
            raw += b"\x02" + bytes(stride)
        else:
            raw += b"\x00" + row
        prev = row
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def read_png(data):
    """(width, height, rgba bytes) of a PNG this script wrote (8-bit RGBA)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while True:
        if pos + 12 > len(data):
            raise ValueError("PNG ends inside a chunk")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if pos + 12 + length > len(data):
            raise ValueError("PNG ends inside a chunk")
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("PNG chunk %r fails its CRC" % kind)
        if kind == b"IEND":
            if pos + 12 + length != len(data):
                raise ValueError("bytes after the PNG's end")
            break
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype != 6 or interlace != 0:
                raise ValueError("not 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    try:
        raw = zlib.decompress(idat)
    except zlib.error as e:
        raise ValueError("PNG data: %s" % e)
    stride = width * 4
    if len(raw) != (stride + 1) * height:
        raise ValueError("PNG data does not match its size")
    out = bytearray(stride * height)
    prev = bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(4, stride):
                row[i] = (row[i] + row[i - 4]) & 255
        elif f == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 255
        elif f != 0:
            raise ValueError("PNG filter %d not written by this script" % f)
        out[y * stride:(y + 1) * stride] = row
        prev = row
    return width, height, bytes(out)


class Picture:
    """Float RGBA picture in four flat channel lists (0..255), rows top to bottom."""

    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.w, self.h = width, height
        n = width * height
        self.ch = [[float(colour[i])] * n for i in range(4)]

    def rgba(self):
        n = self.w * self.h
        out = bytearray(n * 4)
        for k in range(4):
            out[k::4] = bytes(int(v + 0.5) if 0 <= v <= 255 else (0 if v < 0 else 255) for v in self.ch[k])
        return bytes(out)

    def paint(self, x0, y0, x1, y1, fn):
        """fn(x, y) -> (r, g, b, a) or None for every pixel centre in the box; the colour
        is laid over with its alpha."""
        r, g, b, a = self.ch
        w = self.w
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(w, x1)):
                c = fn(x + 0.5, y + 0.5)
                if c is None:
                    continue
                al = c[3] / 255.0
                if al <= 0:
                    continue
                i = y * w + x
                if al >= 1:
                    r[i], g[i], b[i], a[i] = c[0], c[1], c[2], 255.0
                else:
                    r[i] += (c[0] - r[i]) * al
                    g[i] += (c[1] - g[i]) * al
                    b[i] += (c[2] - b[i]) * al
                    a[i] = a[i] + (255.0 - a[i]) * al


# --- baseline grey JPEG --------------------------------------------------------

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27,
          20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58,
          59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
          14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALS = list(range(12))
AC_BITS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d]
AC_VALS = [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa]


def huffman_codes(bits, vals):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def jpeg_grey(width, height, grey, quality=70):
    """Baseline JPEG (JFIF, one 8-bit grey component) of grey (bytes, rows top to
    bottom; width and height multiples of 8)."""
    scale = 5000 / quality if quality < 50 else 200 - 2 * quality
    q = [clamp(int((v * scale + 50) / 100), 1, 255) for v in LUMA_Q]
    dc_codes = huffman_codes(DC_BITS, DC_VALS)
    ac_codes = huffman_codes(AC_BITS, AC_VALS)
    cos_t = [[(math.sqrt(0.125) if u == 0 else 0.5) * math.cos((2 * x + 1) * u * math.pi / 16)
              for x in range(8)] for u in range(8)]
    out = bytearray()
    acc, nbits = 0, 0

    def put(code, length):
        nonlocal acc, nbits
        acc = (acc << length) | code
        nbits += length
        while nbits >= 8:
            nbits -= 8
            byte = (acc >> nbits) & 255
            out.append(byte)
            if byte == 255:
                out.append(0)
        acc &= (1 << nbits) - 1

    def magnitude(v):
        a = -v if v < 0 else v
        size = a.bit_length()
        return size, (v if v >= 0 else v + (1 << size) - 1)

    prev_dc = 0
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            rows = [[grey[(by + y) * width + bx + x] - 128.0 for x in range(8)] for y in range(8)]
            tmp = [[sum(c * r for c, r in zip(cu, row)) for cu in cos_t] for row in rows]
            coef = [0] * 64
            for u in range(8):
                cu = cos_t[u]
                for v in range(8):
                    s = sum(cu[y] * tmp[y][v] for y in range(8))
                    coef[u * 8 + v] = int(round(s / q[u * 8 + v]))
            zz = [coef[i] for i in ZIGZAG]
            diff = zz[0] - prev_dc
            prev_dc = zz[0]
            size, bits = magnitude(diff)
            put(*dc_codes[size])
            if size:
                put(bits, size)
            run = 0
            for k in range(1, 64):
                v = zz[k]
                if v == 0:
                    run += 1
                    continue
                while run > 15:
                    put(*ac_codes[0xF0])
                    run -= 16
                size, bits = magnitude(v)
                put(*ac_codes[(run << 4) | size])
                put(bits, size)
                run = 0
            if run:
                put(*ac_codes[0x00])
    if nbits:
        put((1 << (8 - nbits)) - 1, 8 - nbits)

    def segment(marker, body):
        return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body
    head = b"\xFF\xD8" + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    head += segment(0xDB, b"\x00" + bytes(q[i] for i in ZIGZAG))
    head += segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + b"\x01\x11\x00")
    head += segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALS))
    head += segment(0xC4, b"\x10" + bytes(AC_BITS) + bytes(AC_VALS))
    head += segment(0xDA, b"\x01\x01\x00\x00\x3F\x00")
    return head + bytes(out) + b"\xFF\xD9"


# ---------------------------------------------------------------------------
# The head: a lofted surface. Every texture row of the face texture is one horizontal
# cross-section (a superellipse around the head's axis), every column one angle round
# the head, so the texture's layout and the head's features are the same thing.
# ---------------------------------------------------------------------------

HEAD_AXIS_Z = -10.0
# texture row, y, half width, front depth, back depth, superellipse exponent
HEAD_PROFILE = [
    (0, 201.0, 0.5, 0.5, 0.5, 2.0),
    (24, 199.0, 30.0, 33.0, 37.0, 2.0),
    (56, 192.0, 48.0, 54.0, 61.0, 2.0),
    (96, 178.0, 62.0, 71.0, 80.0, 2.0),
    (136, 158.0, 70.0, 83.0, 93.0, 2.1),
    (176, 136.0, 74.0, 90.0, 99.0, 2.2),
    (210, 114.0, 75.5, 92.0, 101.0, 2.4),
    (232, 99.0, 75.0, 90.0, 100.0, 2.5),
    (256, 84.0, 74.0, 88.0, 97.0, 2.5),
    (290, 64.0, 72.0, 89.0, 91.0, 2.5),
    (330, 40.0, 67.0, 88.0, 80.0, 2.4),
    (380, 13.0, 60.0, 84.0, 66.0, 2.3),
    (430, -9.0, 52.0, 77.0, 58.0, 2.2),
    (462, -24.0, 43.0, 68.0, 54.0, 2.1),
    (478, -33.0, 44.0, 56.0, 53.0, 2.0),
    (490, -42.0, 52.0, 48.0, 54.0, 2.0),
    (500, -58.0, 57.0, 49.0, 56.0, 2.0),
    (512, -140.0, 59.0, 50.0, 58.0, 2.0),
]


def profile_at(row):
    """Cross-section of texture row `row` (0..512), cubic between the table's rows."""
    p = HEAD_PROFILE
    for i in range(len(p) - 1):
        if p[i][0] <= row <= p[i + 1][0]:
            a, b = p[i], p[i + 1]
            t = (row - a[0]) / (b[0] - a[0])
            # Catmull-Rom through the neighbours keeps the outline smooth.
            a0 = p[i - 1] if i > 0 else a
            b1 = p[i + 2] if i + 2 < len(p) else b
            out = []
            for k in range(1, 6):
                p0, p1, p2, p3 = a0[k], a[k], b[k], b1[k]
                out.append(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                                  (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t))
            return out
    return list(p[-1][1:])


def theta_of_u(u):
    """Angle round the head (0 the nose, positive toward +x) of texture column u (0..1).
    The front half of the head takes 90 % of the texture's width."""
    d = u - 0.5
    s = 1 if d >= 0 else -1
    d = abs(d)
    if d <= 0.45:
        return s * (d / 0.45) * (math.pi / 2)
    return s * (math.pi / 2 + (d - 0.45) / 0.05 * (math.pi / 2))


def u_of_theta(th):
    s = 1 if th >= 0 else -1
    a = abs(th)
    if a <= math.pi / 2:
        return 0.5 + s * 0.45 * a / (math.pi / 2)
    return 0.5 + s * (0.45 + 0.05 * (a - math.pi / 2) / (math.pi / 2))


def section_radius(th, a, f, b, n):
    c = f if math.cos(th) >= 0 else b
    sx, cz = abs(math.sin(th)) / a, abs(math.cos(th)) / c
    return (sx ** n + cz ** n) ** (-1.0 / n) if sx + cz > 0 else 0.0


def gauss(d2):
    return math.exp(-0.5 * d2) if d2 < 40 else 0.0


def b3(x, y, z, cx, cy, cz, sx, sy, sz):
    dx, dy, dz = (x - cx) / sx, (y - cy) / sy, (z - cz) / sz
    return gauss(dx * dx + dy * dy + dz * dz)


def b2(x, y, cx, cy, sx, sy):
    dx, dy = (x - cx) / sx, (y - cy) / sy
    return gauss(dx * dx + dy * dy)


EYE_X, EYE_Y = 32.0, 86.0
EYE_RADIUS = 11.5
MOUTH_Y = 13.0


def face_relief(x, y, front):
    """Outward displacement (mm) of the face's features at a base surface point:
    nose, brows, cheekbones, lips, chin, and the eye sockets as negative relief."""
    if front <= 0.0:
        return 0.0
    ax = abs(x)
    d = 0.0
    # Nose: a ridge from between the eyes to the tip, the wings beside its base.
    if 28 < y < 100 and ax < 30:
        t = clamp((96 - y) / 50.0, 0.0, 1.0)          # 0 at the bridge, 1 at the tip
        height = 3.0 + 20.0 * t ** 1.4
        below = smoothstep(46, 36, y)                  # the underside of the nose
        width = 6.5 + 5.5 * t
        ridge = height * math.exp(-0.5 * (x / width) ** 2) * (1.0 - below)
        d += ridge
        d += 6.0 * b2(ax, y, 13.5, 44.0, 5.5, 6.0)     # nostril wings
    # Brow ridge and the forehead's gentle curve.
    d += 4.0 * b2(ax, y, 26.0, 103.0, 16.0, 5.5)
    d += 2.0 * b2(ax, y, 0.0, 100.0, 14.0, 8.0)
    # Eye sockets: an almond hollow the eyeball shows through.
    ex, ey = (ax - EYE_X) / 15.5, (y - EYE_Y + 0.8) / 5.2
    e = math.sqrt(ex * ex + ey * ey)
    d -= 13.0 * (1.0 - smoothstep(0.55, 1.6, e))
    # The hollow under the brow outside the almond, and the upper lid's fold.
    d -= 3.0 * b2(ax, y, EYE_X + 2, EYE_Y + 9, 12.0, 4.0)
    # Cheekbones and cheeks.
    d += 4.0 * b2(ax, y, 47.0, 66.0, 13.0, 9.0)
    d += 2.5 * b2(ax, y, 38.0, 40.0, 14.0, 14.0)
    # Upper and lower lip, with the mouth's line between them, and the philtrum.
    d += 5.0 * b2(x, y, 0.0, MOUTH_Y + 5.0, 17.0, 4.2)
    d += 5.5 * b2(x, y, 0.0, MOUTH_Y - 5.0, 15.0, 4.2)
    d -= 2.5 * b2(x, y, 0.0, MOUTH_Y, 20.0, 1.6)
    d -= 2.0 * b2(ax, y, 24.0, MOUTH_Y, 4.0, 6.0)      # mouth corners
    d += 1.2 * b2(x, y, 0.0, 30.0, 4.0, 5.0)
    d -= 2.0 * b2(x, y, 0.0, -5.0, 18.0, 3.5)          # the groove above the chin
    d += 5.0 * b2(x, y, 0.0, -19.0, 15.0, 8.0)         # chin
    return d * front


def head_point(u, row):
    """Base position and outward direction of the head at texture (u, row)."""
    y, a, f, b, n = profile_at(row)
    th = theta_of_u(u)
    r = section_radius(th, a, f, b, n)
    sx, cz = math.sin(th), math.cos(th)
    x, z = r * sx, HEAD_AXIS_Z + r * cz
    # Features only on the face (front, between the ears and from brow to chin).
    front = smoothstep(0.05, 0.45, cz) if row < 500 else 0.0
    rel = face_relief(x, y, front)
    return (x + rel * sx, y, z + rel * cz)


def face_row_of_y(y):
    """Texture row of height y on the face (inverse of the profile, by search)."""
    lo, hi = 0.0, 512.0
    for _ in range(40):
        mid = (lo + hi) / 2
        if profile_at(mid)[0] > y:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


# ---------------------------------------------------------------------------
# Meshes
# ---------------------------------------------------------------------------

class Mesh:
    def __init__(self, name, tex_size):
        self.name = name
        self.tex = tex_size
        self.verts = []        # [x, y, z, u, v]
        self.tris = []
        self.bases = []        # B blocks, each V x (dx, dy, dz) in mm
        self.diff = []         # D blocks
        self.stat = []         # S blocks
        self.layer = 0
        self.parts = {}        # part name -> (first vertex, end vertex), for the fields

    def add_vertex(self, p, u, v):
        self.verts.append([p[0], p[1], p[2], clamp(u, 0.0, 1.0), clamp(v, 0.0, 1.0)])
        return len(self.verts) - 1

    def add_grid(self, rows, cols, point, uv, part=None, wrap=False, flip=False):
        """A rows x cols grid of point(i, j) with texture uv(i, j); its cells become two
        triangles each, wound so that the grid's (i down, j right) side faces out
        (flip for the other side)."""
        first = len(self.verts)
        for i in range(rows):
            for j in range(cols):
                u, v = uv(i, j)
                self.add_vertex(point(i, j), u, v)
        for i in range(rows - 1):
            for j in range(cols - 1):
                a = first + i * cols + j
                b, c, d = a + 1, a + cols, a + cols + 1
                if flip:
                    self.tris += [(a, b, c), (b, d, c)]
                else:
                    self.tris += [(a, c, b), (b, c, d)]
        if part:
            self.parts[part] = (first, len(self.verts))
        return first

    def add_ellipsoid(self, centre, radii, lats, lons, uv, shape=None, part=None):
        """A closed ellipsoid, the pole on +z; triangles face outward. shape(dir) may
        change the unit direction's length (a relief)."""
        first = len(self.verts)
        cx, cy, cz = centre
        for i in range(lats + 1):
            a = math.pi * i / lats
            for j in range(lons + 1):
                b = 2 * math.pi * j / lons
                d = (math.sin(a) * math.cos(b), math.sin(a) * math.sin(b), math.cos(a))
                s = shape(d, i / lats, j / lons) if shape else 1.0
                p = (cx + radii[0] * d[0] * s, cy + radii[1] * d[1] * s, cz + radii[2] * d[2] * s)
                u, v = uv(d, i / lats, j / lons)
                self.add_vertex(p, u, v)
        cols = lons + 1
        for i in range(lats):
            for j in range(lons):
                a = first + i * cols + j
                b, c, d = a + 1, a + cols, a + cols + 1
                self.tris += [(a, b, c), (b, d, c)]
        self.orient_outward(first, centre)
        if part:
            self.parts[part] = (first, len(self.verts))
        return first

    def orient_outward(self, first, centre):
        """Winds every triangle of the vertices from `first` on so its normal points away
        from centre (counter-clockwise seen from outside)."""
        for k, (i0, i1, i2) in enumerate(self.tris):
            if i0 < first:
                continue
            a, b, c = self.verts[i0], self.verts[i1], self.verts[i2]
            n = cross(sub(b, a), sub(c, a))
            m = [(a[q] + b[q] + c[q]) / 3 - centre[q] for q in range(3)]
            if n[0] * m[0] + n[1] * m[1] + n[2] * m[2] < 0:
                self.tris[k] = (i0, i2, i1)

    def encode(self):
        v = len(self.verts)
        out = bytearray(b"VMSH" + bytes([0, 1]))
        out += struct.pack("<HHHHHhHH", v, len(self.tris), len(self.bases), len(self.diff), len(self.stat),
                           self.layer, self.tex, self.tex)
        for p in self.verts:
            out += struct.pack("<5f", *p)
        for t in self.tris:
            out += struct.pack("<3H", *t)
        for block in self.bases + self.diff + self.stat:
            vals = []
            for d in block:
                vals += [clamp(int(round(c * 100)), -32767, 32767) for c in d]
            out += struct.pack("<%dh" % len(vals), *vals)
        return bytes(out)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    n = math.sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2])
    return (a[0] / n, a[1] / n, a[2] / n) if n > 0 else (0.0, 0.0, 0.0)


HEAD_ROWS = ([0, 14, 32, 54, 80, 108, 136, 162, 184, 200, 208, 216, 224] + list(range(230, 279, 4)) +
             list(range(285, 356, 7)) + list(range(362, 403, 5)) + list(range(410, 483, 9)) + [490, 500, 512])


def head_columns():
    """Angles of the head's columns: close together on the face, wide at the back."""
    angles = []
    for k in range(-4, 0):
        angles.append(-math.pi + (k + 4) / 4.0 * (math.pi - math.radians(96)))
    inner = math.radians(42)
    for k in range(12):
        angles.append(-math.radians(96) + k * (math.radians(96) - inner) / 12)
    for k in range(30):
        angles.append(-inner + k * inner / 15)
    for k in range(12):
        angles.append(inner + k * (math.radians(96) - inner) / 12)
    for k in range(5):
        angles.append(math.radians(96) + k / 4.0 * (math.pi - math.radians(96)))
    return angles


# The ears: closed shells on the sides of the head, rim and hollow, tilted back.
EAR_CENTRE = (75.0, 80.0, HEAD_AXIS_Z - 10.0)
EAR_FLARE = math.radians(18)
EAR_PATCH = (2, 340, 22, 490)      # their texture patch: columns 2-22, rows 340-490


def ear_shape(d, lat, lon):
    # d: direction on the unit sphere, pole (+z local) pointing away from the head.
    outer = d[2]
    s = 1.0
    if outer > 0:
        s -= 0.55 * outer ** 2 * (1.0 - 0.5 * abs(d[1]))   # the hollow of the ear
    return s


def ear_point(side, lp):
    """Local ear point (lp: x outward, y up, z forward) to the head's frame."""
    ca, sa = math.cos(EAR_FLARE), math.sin(EAR_FLARE)
    # Tilt the shell back: its outward side turns toward the back of the head.
    ox = lp[0] * ca - lp[2] * sa
    oz = lp[0] * sa + lp[2] * ca
    return (side * (EAR_CENTRE[0] + ox), EAR_CENTRE[1] + lp[1], EAR_CENTRE[2] + oz)


def build_face():
    m = Mesh("facehi", FACE_TEX)
    cols = head_columns()
    # The seam at the back of the head: the last column repeats the first at u = 1.
    us = [u_of_theta(a) for a in cols]
    us[0], us[-1] = 0.0, 1.0
    rows = HEAD_ROWS
    m.add_grid(len(rows), len(cols), lambda i, j: head_point(us[j], rows[i]),
               lambda i, j: (us[j], 1.0 - rows[i] / 512.0), part="head")
    # Ears, each a shell whose texture is the ear patch.
    for side, name in ((1, "ear_left"), (-1, "ear_right")):
        first = len(m.verts)
        lats, lons = 8, 10
        x0, r0, x1, r1 = EAR_PATCH
        for i in range(lats + 1):
            a = math.pi * i / lats
            for j in range(lons + 1):
                b = 2 * math.pi * j / lons
                d = (math.sin(a) * math.cos(b), math.sin(a) * math.sin(b), math.cos(a))
                s = ear_shape(d, i / lats, j / lons)
                # local: x outward (the pole), y up, z forward; 60 mm high, 32 wide, 12 thick
                lp = (6.0 * d[2] * s + 4.0, 31.0 * d[1] * s - 2.0 * d[0], 16.0 * d[0] * s - 3.0 * d[1])
                p = ear_point(side, lp)
                m.add_vertex(p, (x0 + (x1 - x0) * j / lons) / 512.0, 1.0 - (r0 + (r1 - r0) * i / lats) / 512.0)
        cols_e = lons + 1
        for i in range(lats):
            for j in range(lons):
                a = first + i * cols_e + j
                b, c, d = a + 1, a + cols_e, a + cols_e + 1
                m.tris += [(a, b, c), (b, d, c)]
        centre = ear_point(side, (4.0, 0.0, 0.0))
        m.orient_outward(first, centre)
        m.parts[name] = (first, len(m.verts))
    return m


def eye_centre(side):
    """Centre of an eyeball: its front 4 mm behind where the face's surface would be
    without the socket."""
    # The base surface (no relief) at x = EYE_X, y = EYE_Y.
    row = face_row_of_y(EYE_Y)
    y, a, f, b, n = profile_at(row)
    lo, hi = 0.0, math.pi / 2
    for _ in range(40):
        mid = (lo + hi) / 2
        if section_radius(mid, a, f, b, n) * math.sin(mid) < EYE_X:
            lo = mid
        else:
            hi = mid
    r = section_radius(lo, a, f, b, n)
    z = HEAD_AXIS_Z + r * math.cos(lo)
    return (side * EYE_X, EYE_Y, z - 4.0 - EYE_RADIUS)


def build_eye(name, side):
    m = Mesh(name, SMALL_TEX)
    c = eye_centre(side)
    # Front-facing projection: the iris sits in the middle of the eye texture.
    m.add_ellipsoid(c, (EYE_RADIUS, EYE_RADIUS, EYE_RADIUS), 10, 16,
                    lambda d, a, b: (0.5 + 0.46 * d[0], 0.5 + 0.46 * d[1]), part="eye")
    return m


def build_small(name, centre, radii, lats=6, lons=10, bend=0.0):
    m = Mesh(name, SMALL_TEX)
    m.add_ellipsoid(centre, radii, lats, lons, lambda d, a, b: (0.5 + 0.45 * d[0], 0.5 + 0.45 * d[1]), part="all")
    if bend:
        # Curve the shape round the front of the mouth (teeth and gums follow the jaw's arch).
        for p in m.verts:
            dx = p[0] - centre[0]
            p[2] -= bend * (dx / radii[0]) ** 2
    return m


CAP_OFFSET = 4.5
HEAD_CENTRE = (0.0, 112.0, HEAD_AXIS_Z)


def cap_brim_y(th):
    """Height of the cap's lower edge round the head: above the brows in front, above
    the ears at the sides, lower at the back."""
    c = math.cos(th)
    return 132.0 + 8.0 * c if c > 0 else 132.0 + 8.0 * c


def cap_surface(th, s):
    """The cap's crown at angle th and s (0 the top, 1 the lower edge)."""
    u = u_of_theta(th)
    top_row = 0.0
    edge_row = face_row_of_y(cap_brim_y(th))
    row = top_row + (edge_row - top_row) * s
    p = head_point(u, row) if row > 0.5 else (0.0, 201.0, HEAD_AXIS_Z)
    d = sub(p, HEAD_CENTRE)
    length = math.sqrt(d[0] ** 2 + d[1] ** 2 + d[2] ** 2)
    # The front panels stand up from the brow instead of following the skull.
    front = max(0.0, math.cos(th)) ** 2
    off = CAP_OFFSET + 3.0 * (1.0 - s) ** 2 + 7.0 * front * math.sin(math.pi * s) ** 0.8
    k = (length + off) / length
    return (HEAD_CENTRE[0] + d[0] * k, HEAD_CENTRE[1] + d[1] * k, HEAD_CENTRE[2] + d[2] * k)


CAP_PANEL = math.radians(50)
CAP_SCALE = 1.6                   # texels per mm on the front panel


def cap_panel_uv(p):
    col = CAP_LOGO[0] + CAP_LOGO[2] / 2 + p[0] * CAP_SCALE
    row = 330.0 - (p[1] - cap_brim_y(0.0)) * CAP_SCALE
    return col / 512.0, 1.0 - row / 512.0


VISOR_SPAN = math.radians(58)


VISOR_TUCK = 2.5                  # mm the bill starts inside the crown's lower edge


def visor_point(th, rho, lower):
    base = cap_surface(th, 1.0)
    length = 76.0 * math.cos(th / VISOR_SPAN * math.pi / 2) ** 0.6
    out = norm((math.sin(th), 0.0, math.cos(th)))
    # The bill starts a little inside the crown, so that the crown's edge, made of other
    # points round the head than the bill's, leaves no gap for the forehead to show
    # through between them.
    reach = rho * (length + VISOR_TUCK) - VISOR_TUCK
    x = base[0] + out[0] * reach
    z = base[2] + out[2] * reach
    # A baseball cap's bill: pitched down toward its front edge and curved gently down at
    # its sides, so it stands out in front of the crown (a brim that fell away all round
    # would read as a helmet's or a sun hat's).
    y = base[1] - 0.3 * reach - 10.0 * (th / VISOR_SPAN) ** 2 * rho ** 1.3 - (3.0 if lower else 0.0)
    return (x, y, z)


def build_cap():
    m = Mesh("baseball_cap_base", FACE_TEX)
    srows = 16
    # Front panel: front projection, so the logo rectangle stands upright on it.
    n_front = 14
    m.add_grid(srows + 1, n_front + 1,
               lambda i, j: cap_surface(-CAP_PANEL + 2 * CAP_PANEL * j / n_front, i / srows),
               lambda i, j: cap_panel_uv(cap_surface(-CAP_PANEL + 2 * CAP_PANEL * j / n_front, i / srows)),
               part="panel")
    # The rest of the crown round the back, in its own texture region.
    n_back = 20

    def back_th(j):
        return CAP_PANEL + (2 * math.pi - 2 * CAP_PANEL) * j / n_back

    m.add_grid(srows + 1, n_back + 1, lambda i, j: cap_surface(back_th(j), i / srows),
               lambda i, j: ((230 + 270 * j / n_back) / 512.0, 1.0 - (10 + 190 * i / srows) / 512.0),
               part="crown")
    # Visor, top and underside.
    nv, nr = 16, 5

    def vth(j):
        return -VISOR_SPAN + 2 * VISOR_SPAN * j / nv
    m.add_grid(nr + 1, nv + 1, lambda i, j: visor_point(vth(j), i / nr, False),
               lambda i, j: ((8 + 200 * j / nv) / 512.0, 1.0 - (345 + 150 * i / nr) / 512.0),
               part="visor_top", flip=True)
    m.add_grid(nr + 1, nv + 1, lambda i, j: visor_point(vth(j), i / nr, True),
               lambda i, j: ((240 + 200 * j / nv) / 512.0, 1.0 - (345 + 150 * i / nr) / 512.0),
               part="visor_under")
    # The visor's rim closes the gap between its two sides.
    first = len(m.verts)
    for j in range(nv + 1):
        for lower in (False, True):
            m.add_vertex(visor_point(vth(j), 1.0, lower), (240 + 200 * j / nv) / 512.0, 1.0 - 500 / 512.0)
    for j in range(nv):
        a = first + 2 * j
        m.tris += [(a, a + 1, a + 2), (a + 1, a + 3, a + 2)]
    fix_winding(m, first, lambda p: (p[0], 0.0, p[2] - HEAD_AXIS_Z))
    m.parts["visor_rim"] = (first, len(m.verts))
    return m


def fix_winding(m, first, outward):
    """Winds the triangles of vertices from `first` on to face outward(p)."""
    for k, (i0, i1, i2) in enumerate(m.tris):
        if i0 < first:
            continue
        a, b, c = m.verts[i0], m.verts[i1], m.verts[i2]
        n = cross(sub(b, a), sub(c, a))
        mid = [(a[q] + b[q] + c[q]) / 3 for q in range(3)]
        o = outward(mid)
        if n[0] * o[0] + n[1] * o[1] + n[2] * o[2] < 0:
            m.tris[k] = (i0, i2, i1)


BODY_AXIS_Z = -18.0
# y, half width, front depth, back depth, exponent
BODY_PROFILE = [
    (-80.0, 53.0, 44.0, 51.0, 2.0),
    (-85.0, 65.0, 56.0, 62.0, 2.0),
    (-93.0, 86.0, 65.0, 67.0, 2.1),
    (-106.0, 128.0, 81.0, 75.0, 2.3),
    (-128.0, 168.0, 95.0, 86.0, 2.5),
    (-157.0, 196.0, 104.0, 95.0, 2.7),
    (-178.0, 214.0, 111.0, 102.0, 2.8),
    (-205.0, 220.0, 116.0, 106.0, 2.8),
    (-240.0, 218.0, 118.0, 108.0, 2.8),
    (-290.0, 212.0, 117.0, 107.0, 2.8),
    (-360.0, 200.0, 114.0, 104.0, 2.8),
    (-470.0, 180.0, 110.0, 100.0, 2.8),
    (-585.0, 172.0, 108.0, 98.0, 2.8),
]
# The torso goes on to the waist, below every crop of the picture: the renderer frames
# the scene by its whole extent, so this length sets the face's size in the picture.
BODY_FRONT = math.radians(45)
BODY_SCALE = 1.0                  # texels per mm on the chest
CHEST_TOP_Y = -160.0              # the logo's top edge


BODY_ROWS = [0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0,
             10.0, 11.0, 12.0]


def body_point(th, s):
    k = BODY_ROWS[int(round(s))] if isinstance(s, int) else s
    i = min(int(k), len(BODY_PROFILE) - 2)
    t = k - i
    a, b = BODY_PROFILE[i], BODY_PROFILE[i + 1]
    t2 = t * t * (3 - 2 * t) if i < 2 else t
    y, w, f, bk, n = [lerp(a[q], b[q], t2 if q else t) for q in range(5)]
    r = section_radius(th, w, f, bk, n)
    return (r * math.sin(th), y, BODY_AXIS_Z + r * math.cos(th))


def body_front_uv(p):
    col = JERSEY_LOGO[0] + JERSEY_LOGO[2] / 2 + p[0] * BODY_SCALE
    row = JERSEY_LOGO[1] + (CHEST_TOP_Y - p[1]) * BODY_SCALE
    if row > 504:
        # Below every crop: squeezed into the last rows.
        row = 504 + (row - 504) * 0.02
    return col / 512.0, 1.0 - row / 512.0


def build_body():
    m = Mesh("body", FACE_TEX)
    nrows = len(BODY_ROWS) - 1
    nf = 22
    m.add_grid(nrows + 1, nf + 1, lambda i, j: body_point(-BODY_FRONT + 2 * BODY_FRONT * j / nf, BODY_ROWS[i]),
               lambda i, j: body_front_uv(body_point(-BODY_FRONT + 2 * BODY_FRONT * j / nf, BODY_ROWS[i])),
               part="front")
    nb = 24

    def th(j):
        return BODY_FRONT + (2 * math.pi - 2 * BODY_FRONT) * j / nb

    def back_uv(i, j):
        p = body_point(th(j), BODY_ROWS[i])
        return (5 + 190 * j / nb) / 512.0, 1.0 - (10 + min(250.0, (-80.0 - p[1]) * 1.2)) / 512.0
    m.add_grid(nrows + 1, nb + 1, lambda i, j: body_point(th(j), BODY_ROWS[i]), back_uv, part="back")
    return m


# ---------------------------------------------------------------------------
# Shape bases: displacement fields in space (mm per unit at a point), so the face,
# its ears, the jaw and the eyes that sit in it move together. Under the cap and inside
# the collar every field fades out: the cap and the body keep their shape.
# ---------------------------------------------------------------------------

def shape_mask(y):
    return smoothstep(-88.0, -62.0, y) * (1.0 - smoothstep(116.0, 134.0, y))


def radial(x, z):
    return norm((x, 0.0, z - HEAD_AXIS_Z))


def sym(fn):
    """A field defined for the person's left side (x >= 0), mirrored to the right. Its
    sideways part fades out toward the middle line, so the two halves meet without a
    crease."""
    def field(x, y, z):
        ax = abs(x)
        d = fn(ax, y, z)
        k = smoothstep(0.0, 10.0, ax)
        return (d[0] * k if x >= 0 else -d[0] * k, d[1], d[2])
    return field


def scale_about(c, k, s):
    def field(x, y, z):
        w = b3(abs(x), y, z, c[0], c[1], c[2], s, s, s) * k
        side = smoothstep(0.0, 10.0, abs(x)) * (1 if x >= 0 else -1)
        return ((abs(x) - c[0]) * w * side, (y - c[1]) * w, (z - c[2]) * w)
    return field


def named_fields():
    """The first 30 symmetric bases, each with a meaning (value 1 is a typical
    difference between two people)."""
    ec = eye_centre(1)
    f = []
    f.append(lambda x, y, z: (4.5 * x / 75.0 * smoothstep(-60, -20, y), 0.0, 0.0))            # 0 face width
    f.append(lambda x, y, z: (0.0, -6.0 * smoothstep(60, -25, y) * smoothstep(-95, -40, y), 0.0))  # 1 lower face length
    f.append(sym(lambda x, y, z: (5.0 * b3(x, y, z, 52, -4, 20, 22, 22, 45), 0.0,
                                  -1.0 * b3(x, y, z, 52, -4, 20, 22, 22, 45))))                 # 2 jaw width
    f.append(lambda x, y, z: (0.0, -1.0 * b3(x, y, z, 0, -20, 55, 20, 14, 30),
                              6.0 * b3(x, y, z, 0, -20, 55, 20, 14, 30)))                        # 3 chin forward
    f.append(lambda x, y, z: (0.0, -4.0 * b3(x, y, z, 0, 45, 85, 14, 14, 25), 0.0))           # 4 nose length
    f.append(sym(lambda x, y, z: (3.0 * b3(x, y, z, 14, 44, 76, 8, 9, 14), 0.0, 0.0)))         # 5 nose width
    f.append(lambda x, y, z: (0.0, 0.0, 6.0 * b3(x, y, z, 0, 55, 95, 9, 14, 16)))             # 6 nose forward
    f.append(lambda x, y, z: (0.0, 0.0, 3.5 * b3(x, y, z, 0, 82, 82, 8, 10, 16)))             # 7 nose bridge
    f.append(sym(lambda x, y, z: (3.0 * b3(x, y, z, EYE_X, EYE_Y, 60, 15, 13, 30), 0.0, 0.0)))  # 8 eye spacing
    f.append(sym(lambda x, y, z: (0.0, 3.0 * b3(x, y, z, EYE_X, EYE_Y, 60, 17, 13, 30), 0.0)))  # 9 eye height
    f.append(sym(lambda x, y, z: (0.0, -0.6 * b3(x, y, z, 27, 103, 78, 20, 6, 15),
                                  4.0 * b3(x, y, z, 27, 103, 78, 20, 6, 15))))                  # 10 brow ridge
    f.append(sym(lambda x, y, z: (3.0 * b3(x, y, z, 52, 68, 45, 14, 12, 25), 0.0,
                                  2.0 * b3(x, y, z, 52, 68, 45, 14, 12, 25))))                  # 11 cheekbones
    f.append(sym(lambda x, y, z: tuple(4.0 * b3(x, y, z, 45, 33, 50, 17, 17, 25) * c
                                       for c in radial(x, z))))                                 # 12 cheek fullness
    f.append(lambda x, y, z: (0.0, 0.0, 3.0 * b3(x, y, z, 0, MOUTH_Y, 80, 17, 8, 12)))        # 13 lip fullness
    f.append(lambda x, y, z: (4.0 * clamp(x / 24.0, -1, 1) * b3(x, y, z, 0, MOUTH_Y, 75, 24, 9, 20),
                              0.0, 0.0))                                                        # 14 mouth width
    f.append(lambda x, y, z: (0.0, 0.0, -4.0 * b3(x, y, z, 0, 122, 85, 50, 12, 25)))          # 15 forehead slope
    f.append(lambda x, y, z: (0.0, 0.0, 4.0 * smoothstep(0, 60, z) * b2(x, y, 0, 55, 45, 55)))  # 16 face depth
    f.append(lambda x, y, z: (3.0 * x / 55.0 * b2(0, y, 0, -65, 1, 22), 0.0,
                              3.0 * (z - HEAD_AXIS_Z) / 55.0 * b2(0, y, 0, -65, 1, 22)))         # 17 neck thickness
    f.append(scale_about((EAR_CENTRE[0] + 3, EAR_CENTRE[1], EAR_CENTRE[2]), 0.10, 28))        # 18 ear size
    f.append(scale_about(ec, 0.08, 14))                                                        # 19 eye size
    f.append(sym(lambda x, y, z: tuple(3.0 * b3(x, y, z, 45, -2, 35, 17, 14, 30) * c
                                       for c in radial(x, z))))                                 # 20 jowls
    f.append(sym(lambda x, y, z: tuple(3.5 * b3(x, y, z, 50, 20, 35, 24, 24, 35) * c
                                       for c in radial(x, z))))                                 # 21 face fullness
    f.append(lambda x, y, z: (0.0, -3.0 * b3(x, y, z, 0, 22, 80, 18, 9, 20), 0.0))            # 22 upper lip length
    f.append(lambda x, y, z: (0.0, -3.0 * b3(x, y, z, 0, -24, 52, 18, 9, 25), 0.0))           # 23 chin height
    f.append(scale_about((0.0, 50.0, 97.0), 0.14, 9))                                          # 24 nose tip size
    f.append(sym(lambda x, y, z: (2.0 * b3(x, y, z, 14, 45, 78, 6, 6, 9), 0.0,
                                  -1.0 * b3(x, y, z, 14, 45, 78, 6, 6, 9))))                    # 25 nostril flare
    f.append(sym(lambda x, y, z: (0.0, 0.0, -2.5 * b3(x, y, z, EYE_X, EYE_Y + 3, 68, 14, 9, 16))))  # 26 eye depth
    f.append(sym(lambda x, y, z: (2.5 * b3(x, y, z, 68, 112, 10, 12, 18, 30), 0.0, 0.0)))     # 27 temples
    f.append(lambda x, y, z: (0.0, 0.0, -4.0 * b3(x, y, z, 0, 95, -110, 55, 30, 25)))         # 28 back of the head
    f.append(sym(lambda x, y, z: tuple(-2.5 * b3(x, y, z, 50, 40, 40, 11, 13, 25) * c
                                       for c in radial(x, z))))                                 # 29 hollow cheeks
    return f


FACE_SPOTS = [(0, 40), (20, 60), (40, 70), (30, 100), (10, 110), (50, 30), (25, 0), (0, -20), (55, 90),
              (35, -15), (15, 30), (45, 55), (60, 50), (20, 85), (0, 70)]


def random_fields(rng, count, mirrored, size):
    """Smooth bumps of random place, width and direction on the face."""
    out = []
    for _ in range(count):
        sx, sy = FACE_SPOTS[rng.randrange(len(FACE_SPOTS))]
        cx = sx + rng.uniform(-8, 8)
        cy = sy + rng.uniform(-8, 8)
        if not mirrored and rng.random() < 0.5:
            cx = -cx
        s = rng.uniform(10, 24)
        v = norm((rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-0.5, 1.5)))
        amp = rng.uniform(0.6, 1.0) * size

        def fn(x, y, z, cx=cx, cy=cy, s=s, v=v, amp=amp):
            w = amp * b2(x, y, cx, cy, s, s) * smoothstep(-20, 40, z)
            return (v[0] * w, v[1] * w, v[2] * w)
        out.append(sym(fn) if mirrored else fn)
    return out


def asymmetric_fields(rng):
    f = []
    f.append(lambda x, y, z: (2.5 * b3(x, y, z, 0, 55, 90, 10, 18, 20), 0.0, 0.0))            # nose to one side
    f.append(lambda x, y, z: (0.0, 2.0 * b3(x, y, z, EYE_X, EYE_Y, 60, 16, 13, 30), 0.0))     # one eye higher
    f.append(lambda x, y, z: (0.0, 2.0 * b3(x, y, z, 24, MOUTH_Y, 70, 8, 7, 15), 0.0))        # one mouth corner
    f.append(lambda x, y, z: (2.5 * b3(x, y, z, 0, -15, 50, 25, 20, 40), 0.0, 0.0))           # jaw to one side
    f.append(lambda x, y, z: (3.0 * b3(x, y, z, 50, 30, 40, 20, 25, 35), 0.0, 0.0))           # one cheek fuller
    f.append(lambda x, y, z: (2.0 * b3(x, y, z, EAR_CENTRE[0], EAR_CENTRE[1], EAR_CENTRE[2], 20, 30, 25),
                              1.5 * b3(x, y, z, EAR_CENTRE[0], EAR_CENTRE[1], EAR_CENTRE[2], 20, 30, 25), 0.0))
    f += random_fields(rng, NA - len(f), False, 1.8)
    return f


def shape_fields():
    rng = random.Random(1481)
    f = named_fields()
    f += random_fields(rng, NS - len(f), True, 2.5)
    f += asymmetric_fields(rng)
    assert len(f) == NS + NA
    return f


def fill_bases(mesh, fields, rigid_centre=None):
    """The mesh's 80 basis blocks: the fields at each vertex; a rigid part (an eyeball)
    moves as its centre does, and takes the eye size basis as a scaling."""
    for k, fn in enumerate(fields):
        block = []
        if rigid_centre is not None:
            c = rigid_centre
            dc = fn(*c)
            for p in mesh.verts:
                if k == 19:
                    d = fn(p[0], p[1], p[2])
                    block.append((d[0], d[1], d[2]))
                else:
                    block.append(dc)
        else:
            for p in mesh.verts:
                m = shape_mask(p[1])
                if m <= 0:
                    block.append((0.0, 0.0, 0.0))
                    continue
                d = fn(p[0], p[1], p[2])
                block.append((d[0] * m, d[1] * m, d[2] * m))
        mesh.bases.append(block)


# ---------------------------------------------------------------------------
# Expression morphs of the face, the ears-out morph, and the eyes' gaze.
# ---------------------------------------------------------------------------

def face_morphs(mesh):
    V = len(mesh.verts)

    def field_block(fn):
        out = []
        for p in mesh.verts:
            d = fn(p[0], p[1], p[2])
            out.append(d)
        return out

    zero = [(0.0, 0.0, 0.0)] * V
    brows = sym(lambda x, y, z: (-1.5 * b3(x, y, z, 14, 104, 80, 9, 8, 18),
                                 -4.0 * b3(x, y, z, 22, 104, 80, 16, 8, 18) - 2.0 * b3(x, y, z, 20, 96, 75, 14, 5, 18),
                                 1.0 * b3(x, y, z, 14, 104, 80, 10, 8, 18)))
    corners_down = sym(lambda x, y, z: (0.0, -4.0 * b3(x, y, z, 24, MOUTH_Y, 72, 8, 7, 15), -0.8 * b3(x, y, z, 24, MOUTH_Y, 72, 8, 7, 15)))

    def pressed(x, y, z):
        w = b3(x, y, z, 0, MOUTH_Y, 80, 17, 9, 14)
        up = 1 if y < MOUTH_Y else -1
        return (0.0, 1.6 * up * w, -2.0 * w)

    def smile(x, y, z):
        ax = abs(x)
        s = 1 if x >= 0 else -1
        wc = b3(ax, y, z, 23, MOUTH_Y, 70, 9, 8, 16)
        wk = b3(ax, y, z, 40, 42, 55, 14, 12, 25)
        return (s * 3.5 * wc, 5.5 * wc + 2.5 * wk, -2.0 * wc + 1.8 * wk)

    def open_smile(x, y, z):
        d = smile(x, y, z)
        below = smoothstep(MOUTH_Y + 2, MOUTH_Y - 6, y)
        wj = b3(x, y, z, 0, -5, 55, 30, 25, 35) * below
        return (d[0] * 1.2, d[1] * 1.1 - 5.0 * wj, d[2] - 1.0 * wj)

    mesh.diff = [field_block(brows), field_block(corners_down), zero, field_block(pressed),
                 field_block(smile), field_block(open_smile)] + [zero] * 7
    # 13: ears out, the ears turned on their front edge away from the head.
    ears = [(0.0, 0.0, 0.0)] * V
    for name, side in (("ear_left", 1), ("ear_right", -1)):
        a, b = mesh.parts[name]
        hinge_z = EAR_CENTRE[2] + 14.0
        ang = math.radians(22)
        for i in range(a, b):
            p = mesh.verts[i]
            lx, lz = side * p[0] - (EAR_CENTRE[0] - 4.0), p[2] - hinge_z
            nx = lx * math.cos(ang) - lz * math.sin(ang)
            nz = lx * math.sin(ang) + lz * math.cos(ang)
            ears[i] = (side * (nx - lx), 0.0, nz - lz)
    mesh.diff.append(ears)
    assert len(mesh.diff) == 14


def eye_morphs(mesh, centre):
    V = len(mesh.verts)
    mesh.stat.append([(0.0, 0.0, 0.0)] * V)
    ang = math.radians(18)
    for sign in (1, -1):       # 1 gaze left (toward +x), 2 gaze right (toward -x)
        block = []
        for p in mesh.verts:
            lx, lz = p[0] - centre[0], p[2] - centre[2]
            # a turn about the vertical axis through the eyeball's centre
            nx = lx * math.cos(ang) + sign * lz * math.sin(ang)
            nz = -sign * lx * math.sin(ang) + lz * math.cos(ang)
            block.append((nx - lx, 0.0, nz - lz))
        mesh.stat.append(block)


def build_models():
    fields = shape_fields()
    face = build_face()
    fill_bases(face, fields)
    face_morphs(face)
    models = [face]
    for name, side in (("eyelhi", 1), ("eyerhi", -1)):
        eye = build_eye(name, side)
        c = eye_centre(side)
        fill_bases(eye, fields, rigid_centre=c)
        eye_morphs(eye, c)
        models.append(eye)
    models.append(build_cap())
    models.append(build_body())
    models.append(build_small("teethupper", (0.0, MOUTH_Y + 5.0, 62.0), (22.0, 5.0, 7.0), bend=10.0))
    models.append(build_small("teethlower", (0.0, MOUTH_Y - 5.0, 60.0), (20.0, 4.5, 6.5), bend=10.0))
    jaw = build_small("jaw", (0.0, MOUTH_Y - 2.0, 52.0), (27.0, 14.0, 14.0), lats=8, lons=12, bend=8.0)
    fill_bases(jaw, fields)
    models.append(jaw)
    models.append(build_small("tongue", (0.0, MOUTH_Y - 3.0, 48.0), (15.0, 4.0, 16.0)))
    models.append(build_small("sock", (0.0, -300.0, -20.0), (20.0, 20.0, 20.0)))
    return models


# ---------------------------------------------------------------------------
# Textures
# ---------------------------------------------------------------------------

BASE_SKIN = (204, 156, 126)


def face_texel_positions():
    """Base position (no relief) of every face texel: per row its height and the x of
    every column, and the cosine of each column's angle (how much it faces forward)."""
    rows = []
    thetas = [theta_of_u((c + 0.5) / 512.0) for c in range(512)]
    sins = [math.sin(t) for t in thetas]
    coss = [math.cos(t) for t in thetas]
    for r in range(512):
        y, a, f, b, n = profile_at(r + 0.5)
        xs = []
        for c in range(512):
            rad = section_radius(thetas[c], a, f, b, n)
            xs.append(rad * sins[c])
        rows.append((y, xs))
    return rows, coss


def mixc(base, colour, t):
    return (base[0] + (colour[0] - base[0]) * t, base[1] + (colour[1] - base[1]) * t,
            base[2] + (colour[2] - base[2]) * t)


def skin_colour(x, y, front, col, row, noise):
    """The average face's skin at a texel: tone, lips, brows, lids, nostrils and the
    shading of hollows the lighting alone does not give."""
    c = BASE_SKIN
    ax = abs(x)
    n = noise
    c = (c[0] + n, c[1] + n * 0.8, c[2] + n * 0.7)
    if row >= 500 or front <= 0.0:
        # Back of the head, neck: plain skin, a little darker under the jaw.
        if row > 478:
            c = mixc(c, (150, 108, 88), 0.25 * smoothstep(478, 500, row) * max(0.0, front))
        return c
    f = front
    # Under the jaw and chin the skin lies in shade.
    if row > 466:
        c = mixc(c, (150, 106, 86), 0.45 * smoothstep(466, 492, row) * f)
    # Cheeks a little warmer, the forehead a little lighter.
    c = mixc(c, (214, 136, 118), 0.25 * b2(ax, y, 42, 45, 14, 12) * f)
    c = mixc(c, (214, 170, 142), 0.2 * b2(ax, y, 0, 125, 40, 14) * f)
    # Eye sockets: shade in the hollow, lids, lash line and the crease.
    ex, ey = (ax - EYE_X) / 15.5, (y - EYE_Y + 0.8) / 5.2
    e = math.sqrt(ex * ex + ey * ey)
    if e < 2.4:
        c = mixc(c, (150, 104, 90), 0.35 * (1.0 - smoothstep(0.8, 2.2, e)) * f)
        if y > EYE_Y and 0.75 < e < 1.25:
            c = mixc(c, (52, 34, 30), 0.85 * (1.0 - abs(e - 1.0) / 0.25) * f)
        if y < EYE_Y and 0.85 < e < 1.15:
            c = mixc(c, (120, 80, 70), 0.5 * (1.0 - abs(e - 1.0) / 0.15) * f)
        c = mixc(c, (150, 100, 88), 0.3 * b2(ax, y, EYE_X + 2, EYE_Y + 8.5, 12, 1.8) * f)
    # Brows.
    if 88 < y < 114 and 6 < ax < 50:
        t = (ax - 8) / 40.0
        centre = 101.5 + 4.0 * math.sin(math.pi * min(1.0, t * 1.3)) - 2.0 * t
        half = 3.4 * (1.0 - 0.55 * t)
        d = abs(y - centre) / half
        if d < 1.6 and t < 1.0:
            edge = smoothstep(-0.1, 0.15, t) * (1.0 - smoothstep(0.85, 1.0, t))
            c = mixc(c, (58, 40, 30), 0.9 * (1.0 - smoothstep(0.6, 1.5, d)) * edge * f)
    # Nose: the nostrils' shadow, the wings' crease, the tip a little redder.
    c = mixc(c, (60, 30, 26), 0.85 * b2(ax, y, 8.5, 39.0, 3.2, 1.8) * f)
    c = mixc(c, (140, 92, 78), 0.45 * b2(ax, y, 19.5, 44.0, 2.2, 5.5) * f)
    c = mixc(c, (150, 100, 86), 0.3 * b2(x, y, 0.0, 36.0, 10.0, 2.5) * f)
    c = mixc(c, (214, 140, 120), 0.25 * b2(x, y, 0, 52, 8, 6) * f)
    # The folds from the nose to the mouth's corners.
    if 10 < y < 44 and 16 < ax < 36:
        line = ax - (21.0 + (44 - y) * 0.22)
        c = mixc(c, (160, 110, 92), 0.3 * math.exp(-0.5 * (line / 1.6) ** 2) * f)
    # Lips with the cupid's bow, the mouth's line and the shade under the lower lip.
    bow = 1.2 * math.exp(-0.5 * (x / 3.0) ** 2) - 1.0 * math.exp(-0.5 * ((ax - 6) / 3.5) ** 2)
    top = MOUTH_Y + 6.0 - 0.012 * ax * ax - bow
    bottom = MOUTH_Y - 7.0 + 0.014 * ax * ax
    width = 24.0
    if ax < width + 3 and bottom - 3 < y < top + 3:
        inside = smoothstep(top + 0.8, top - 0.8, y) * smoothstep(bottom - 0.8, bottom + 0.8, y)
        inside *= 1.0 - smoothstep(width - 4, width + 1, ax + (0.0 if y < MOUTH_Y else 2.0))
        lip = (176, 96, 92) if y >= MOUTH_Y else (186, 106, 100)
        c = mixc(c, lip, 0.8 * inside * f)
        c = mixc(c, (70, 32, 34), 0.9 * math.exp(-0.5 * ((y - MOUTH_Y) / 0.8) ** 2) *
                 (1.0 - smoothstep(width - 6, width, ax)) * f)
    c = mixc(c, (160, 110, 92), 0.35 * b2(x, y, 0, MOUTH_Y - 12.0, 14, 2.5) * f)
    c = mixc(c, (170, 118, 98), 0.25 * b2(x, y, 0, 24.5, 3.0, 4.0) * f)
    return c


def make_face_texture():
    rng = random.Random(1482)
    positions, coss = face_texel_positions()
    pic = Picture(512, 512, BASE_SKIN + (255,))
    r, g, b, a = pic.ch
    # Faint blotches over the whole skin, on a coarse grid smoothed between its cells.
    grid = [[rng.uniform(-4, 4) for _ in range(17)] for _ in range(17)]
    for row in range(512):
        y, xs = positions[row]
        gy = row / 32.0
        j0 = int(gy)
        ty = gy - j0
        for col in range(512):
            gx = col / 32.0
            i0 = int(gx)
            tx = gx - i0
            noise = lerp(lerp(grid[j0][i0], grid[j0][i0 + 1], tx), lerp(grid[j0 + 1][i0], grid[j0 + 1][i0 + 1], tx), ty)
            front = smoothstep(0.05, 0.45, coss[col])
            c = skin_colour(xs[col], y, front, col, row, noise)
            k = row * 512 + col
            r[k], g[k], b[k] = c
    # The ear patch: the hollow darker, the rim lighter.
    x0, r0, x1, r1 = EAR_PATCH
    for row in range(r0 - 2, r1 + 3):
        t = (row - r0) / float(r1 - r0)
        for col in range(x0 - 2, x1 + 3):
            k = row * 512 + col
            hollow = 1.0 - smoothstep(0.0, 0.35, t)
            c = mixc(BASE_SKIN, (150, 96, 84), 0.45 * hollow)
            c = mixc(c, (214, 146, 126), 0.3 * smoothstep(0.3, 0.6, t) * (1 - smoothstep(0.7, 0.9, t)))
            r[k], g[k], b[k] = c
    return pic


def make_eye_texture():
    pic = Picture(SMALL_TEX, SMALL_TEX, (236, 232, 226, 255))
    rng = random.Random(1483)
    streaks = [rng.uniform(-1, 1) for _ in range(48)]
    R = 0.46 * 5.6 / EYE_RADIUS * 128       # iris radius in texels
    P = 0.46 * 2.5 / EYE_RADIUS * 128

    def fn(x, y):
        dx, dy = x - 64, y - 64
        d = math.hypot(dx, dy)
        if d > R + 1.5:
            # sclera, a little pinker toward the corners
            t = smoothstep(R + 8, 64, d)
            c = mixc((226, 220, 212), (206, 180, 172), t)
            # the upper lid's shadow on the eyeball
            return mixc(c, (150, 130, 122), 0.45 * smoothstep(60, 28, y)) + (255,)
        ang = math.atan2(dy, dx)
        k = int((ang + math.pi) / (2 * math.pi) * 48) % 48
        base = mixc((96, 62, 34), (140, 100, 52), 0.5 + 0.5 * streaks[k] * (d / R))
        base = mixc(base, (40, 26, 18), smoothstep(R * 0.8, R, d))
        if d < P + 1:
            base = mixc(base, (10, 8, 8), clamp(P + 1 - d, 0, 1))
        hl = math.hypot(dx + 5.5, dy + 6)
        if hl < 3.5:
            base = mixc(base, (250, 250, 250), clamp(3.5 - hl, 0, 1) * 0.9)
        edge = clamp(R + 1.5 - d, 0.0, 1.0)
        out = mixc((226, 220, 212), base, edge)
        out = mixc(out, (40, 30, 28), 0.35 * smoothstep(60, 40, y))
        return out + (255,)
    pic.paint(0, 0, 128, 128, fn)
    return pic


def plain_texture(colour, shade=None):
    pic = Picture(SMALL_TEX, SMALL_TEX, tuple(colour) + (255,))
    if shade:
        pic.paint(0, 0, 128, 128, shade)
    return pic


def three(r, g, b):
    """A template pixel weighing the three colours; the sum stays 255."""
    r, g = int(round(r)), int(round(g))
    return (r, g, 255 - r - g, 255)


def cap_template():
    pic = Picture(512, 512, three(255, 0, 0))

    def fn(x, y):
        # visor regions (top and underside) take the visor colour
        if 340 <= y < 512 and (x < 222 or 236 <= x < 446):
            return three(0, 0, 0)
        # the button on the top: in the crown region's first rows, and at the panel's top
        if 230 <= x and y < 22:
            return three(0, 255, 0)
        if math.hypot(x - 108, y - 222) < 7:
            return three(0, 255, 0)
        # stitched seams: silver threads on the crown region, panel edges
        if 230 <= x and y < 210:
            seam = (x - 230) % 45
            if seam < 1.2:
                return three(150, 105, 0)
            # eyelets near the top of each panel
            if 40 < y < 52 and abs(seam - 22) < 3:
                return three(0, 255, 0)
        return None
    pic.paint(0, 0, 512, 512, fn)
    return pic


def body_region(col, row):
    """The body's point at a texel: ('front', x, y) or ('back', theta, y)."""
    if col >= 200:
        return "front", (col + 0.5) - (JERSEY_LOGO[0] + JERSEY_LOGO[2] / 2), CHEST_TOP_Y - ((row + 0.5) - JERSEY_LOGO[1])
    th = BODY_FRONT + ((col + 0.5) - 5) / 190.0 * (2 * math.pi - 2 * BODY_FRONT)
    return "back", th, -80.0 - ((row + 0.5) - 10) / 1.2


def jersey_template(style):
    """Jersey style pictures (and the body's default, style 0): red the pin stripes,
    green the main colour, blue the secondary."""
    pic = Picture(512, 512, three(0, 255, 0))

    def fn(cx, cy):
        kind, a, y = body_region(int(cx), int(cy))
        if kind == "front":
            x = a
            th = math.asin(clamp(x / 190.0, -1, 1))
        else:
            th = a
            x = 200.0 * math.sin(th)
        # arc length round the body, for stripes that continue from front to back
        arc = th * 160.0
        collar = -90.0 - 4.0 * (1.0 - math.cos(th))
        # collar: a band in the secondary colour with a stripe-coloured edge
        if y > collar:
            return three(0, 0, 0)
        if y > collar - 2.5:
            return three(255, 0, 0)
        if style == 0:
            # default: white with blue trim at the shoulders' seam
            s = abs(abs(x) - 150.0)
            if kind == "front" and s < 3 and y < -128:
                return three(0, 0, 0)
            return None
        if style == 2:
            d = (arc % 14.0)
            if d < 2.2:
                return three(255, 0, 0)
            return None
        if style == 3:
            if y > -128.0:
                return three(0, 0, 0)
            if y > -133.0:
                return three(255, 0, 0)
            return None
        if style == 4:
            ax = abs(x) if kind == "front" else 200.0
            edge = 95.0 + (y + 98.0) * -0.25
            if ax > edge or kind == "back" and abs(math.cos(th)) < 0.5:
                return three(0, 0, 0)
            if ax > edge - 4:
                return three(255, 0, 0)
            return None
        # plain: secondary piping down the front's button line
        if kind == "front" and abs(x + 14) < 1.5 and y < collar - 4:
            return three(0, 0, 0)
        return None
    pic.paint(0, 0, 512, 512, fn)
    return pic


# ---------------------------------------------------------------------------
# Control set and texture maps
# ---------------------------------------------------------------------------

T0 = NS + NA        # index of the first texture coefficient

# Shape means of the four groups (named bases only; the rest 0).
GROUP_SHAPE = {
    1: {5: 1.3, 6: -0.6, 7: -1.0, 13: 1.4, 14: 0.5, 2: 0.3, 3: 0.2, 16: -0.2, 10: 0.3, 25: 1.0, 28: -0.5},
    2: {0: 0.6, 7: -1.3, 26: -1.2, 16: -0.9, 10: -0.8, 11: 0.8, 6: -0.5, 13: 0.2, 19: -0.4, 9: 0.2},
    3: {6: 0.5, 4: 0.5, 13: 0.4, 26: 0.4, 0: -0.3, 7: 0.2, 5: 0.3},
    4: {6: 0.6, 7: 0.8, 13: -0.3, 10: 0.4, 16: 0.3, 26: 0.5, 5: -0.2},
}
# Texture means: 0 lightness, 1 paleness, 2 yellow.
GROUP_TEXTURE = {
    1: {0: -3.0, 1: -0.3, 2: 0.3, 4: 1.0},
    2: {0: 0.1, 1: 0.3, 2: 1.0},
    3: {0: -1.45, 1: 0.0, 2: 0.3, 4: 0.4},
    4: {0: 1.15, 1: 1.2, 3: 0.3},
}
# The spread of the lightness within a group: narrow enough that, with the lighting,
# the detail pictures and the other tints added, one group's lightest faces stay darker
# than the next group's darkest, while faces of a group still differ in tone.
GROUP_TEXTURE_SD = {1: 0.13, 2: 0.13, 3: 0.14, 4: 0.11}
AGE_DIR = {20: 0.03, 12: 0.01, 4: 0.015, 18: 0.02, 26: 0.015, 29: 0.012, 13: -0.02, 17: 0.01,
           T0 + 0: -0.004, T0 + 6: 0.02, T0 + 1: -0.005}
GENDER_DIR = {2: -0.8, 10: -1.0, 5: -0.5, 6: -0.4, 3: -0.3, 13: 0.5, 19: 0.5, 17: -0.8, 11: 0.3, 0: -0.3,
              T0 + 7: -0.8, T0 + 3: 0.3, T0 + 0: 0.1}
WEIGHT_DIR = {21: -0.35, 12: -0.25, 20: -0.2, 2: -0.15, 17: -0.3, 29: 0.2, 0: -0.15}


def control_set():
    """means[g][i], sds[g][i] for groups 1-4, and the four direction vectors."""
    means, sds = {}, {}
    for g in (1, 2, 3, 4):
        m = [0.0] * NC
        s = [0.0] * NC
        for i in range(NC):
            if i < 30:
                s[i] = 1.25
            elif i < NS:
                s[i] = 1.0
            elif i < T0:
                s[i] = 0.7
            elif i == T0:
                s[i] = GROUP_TEXTURE_SD[g]
            elif i < T0 + 3:
                s[i] = 0.3
            elif i < T0 + 10:
                # flush, lips, brows, shades: a spread that never turns them green
                s[i] = 0.35
            elif i < T0 + 10:
                s[i] = 0.6
            else:
                s[i] = 0.7
        for k, v in GROUP_SHAPE[g].items():
            m[k] = v
        # every face has a little flush on the cheeks and the nose
        m[T0 + 3] = 0.4
        m[T0 + 9] = 0.3
        for k, v in GROUP_TEXTURE[g].items():
            m[T0 + k] = v
        means[g], sds[g] = m, s
    age = [AGE_DIR.get(i, 0.0) for i in range(NC)]
    gender = [GENDER_DIR.get(i, 0.0) for i in range(NC)]
    mix = [(means[1][i] - means[4][i]) * 0.2 for i in range(NC)]
    weight = [WEIGHT_DIR.get(i, 0.0) for i in range(NC)]
    return means, sds, age, gender, mix, weight


def encode_control_set(cs):
    means, sds, age, gender, mix, weight = cs
    out = bytearray(b"VCTL" + bytes([0, 1]))
    out += struct.pack("<hhh", NS, NA, NT)
    for g in (1, 2, 3, 4):
        out += struct.pack("<%df" % NC, *means[g])
        out += struct.pack("<%df" % NC, *sds[g])
    for vec in (age, gender, mix, weight):
        out += struct.pack("<%df" % NC, *vec)
    return bytes(out)


def decode_control_set(data):
    if data[:4] != b"VCTL" or data[4] not in (0, 1) or data[5] != 1 or len(data) != 6252:
        raise ValueError("kit.ctl: bad header or size")
    e = "<" if data[4] == 0 else ">"
    counts = struct.unpack_from(e + "hhh", data, 6)
    if counts != (NS, NA, NT):
        raise ValueError("kit.ctl: counts %r" % (counts,))
    pos = 12
    means, sds = {}, {}
    for g in (1, 2, 3, 4):
        means[g] = list(struct.unpack_from(e + "%df" % NC, data, pos))
        sds[g] = list(struct.unpack_from(e + "%df" % NC, data, pos + 4 * NC))
        pos += 8 * NC
    vecs = []
    for _ in range(4):
        vecs.append(list(struct.unpack_from(e + "%df" % NC, data, pos)))
        pos += 4 * NC
    return (means, sds) + tuple(vecs)


def cell_blob(cells, cx, cy, sx, sy, colour):
    """Adds a soft blob (texel centre and radii) of colour to a 32 x 32 map."""
    for j in range(32):
        for i in range(32):
            w = b2(i * 16 + 8, j * 16 + 8, cx, cy, sx, sy)
            if w > 0.01:
                c = cells[j][i]
                cells[j][i] = [c[0] + colour[0] * w, c[1] + colour[1] * w, c[2] + colour[2] * w]


def texture_maps():
    """The 50 colour maps (offsets in 8-bit levels per unit, before the halving)."""
    rng = random.Random(1484)
    maps = []

    def empty():
        return [[[0.0, 0.0, 0.0] for _ in range(32)] for _ in range(32)]

    def uniform(colour):
        return [[list(colour) for _ in range(32)] for _ in range(32)]
    maps.append(uniform((45.0, 34.0, 28.0)))                      # 0 lightness
    maps.append(uniform((-2.0, 8.0, 16.0)))                       # 1 paleness
    maps.append(uniform((6.0, 4.0, -10.0)))                       # 2 yellow
    m = empty()                                                   # 3 cheeks' flush
    for s in (1, -1):
        cell_blob(m, 256 + s * 100, 300, 40, 30, (18.0, -4.0, -2.0))
    maps.append(m)
    m = empty()                                                   # 4 lips' tone
    cell_blob(m, 256, 380, 40, 14, (22.0, 18.0, 16.0))
    maps.append(m)
    m = empty()                                                   # 5 brows' darkness
    for s in (1, -1):
        cell_blob(m, 256 + s * 60, 226, 40, 10, (-14.0, -12.0, -10.0))
    maps.append(m)
    m = empty()                                                   # 6 shade under the eyes
    for s in (1, -1):
        cell_blob(m, 256 + s * 62, 272, 26, 12, (-12.0, -12.0, -6.0))
    maps.append(m)
    m = empty()                                                   # 7 beard shadow
    cell_blob(m, 256, 420, 110, 50, (-14.0, -10.0, -4.0))
    cell_blob(m, 256, 350, 50, 10, (-10.0, -8.0, -3.0))
    maps.append(m)
    m = empty()                                                   # 8 forehead's shine
    cell_blob(m, 256, 170, 80, 30, (10.0, 10.0, 10.0))
    maps.append(m)
    m = empty()                                                   # 9 nose's redness
    cell_blob(m, 256, 300, 20, 20, (16.0, -2.0, -2.0))
    maps.append(m)
    while len(maps) < NT:                                         # blotches and tints
        m = empty()
        for _ in range(rng.randint(3, 6)):
            cx, cy = rng.uniform(40, 472), rng.uniform(120, 480)
            s = rng.uniform(20, 60)
            v = rng.uniform(-1, 1)
            cell_blob(m, cx, cy, s, s, (4.0 * v, 3.4 * v + rng.uniform(-0.8, 0.8), 2.8 * v + rng.uniform(-1, 1)))
        maps.append(m)
    return maps


def encode_vtex(maps):
    out = bytearray(b"VTEX" + bytes([0, 1]))
    for m in maps:
        vals = []
        for row in m:
            for c in row:
                vals += [clamp(int(round(v / 2.0)), -127, 127) for v in c]
        out += struct.pack("<%db" % len(vals), *vals)
    return bytes(out)


def decode_vtex(data):
    if data[:4] != b"VTEX" or data[4] not in (0, 1) or data[5] != 1 or len(data) != 6 + NT * 32 * 32 * 3:
        raise ValueError("facehi.vtex: bad header or size")
    vals = struct.unpack_from("<%db" % (NT * 3072), data, 6)
    return [vals[t * 3072:(t + 1) * 3072] for t in range(NT)]


def encode_face(z, age, gender, sym_scale, asym_scale, mix, weight, group, seed, order=0):
    e = "<" if order == 0 else ">"
    out = b"VFC1" + bytes([order, 1, 0, 0])
    out += struct.pack(e + "%dh" % NC, *[clamp(int(round(v * 1000)), -4000, 4000) for v in z])
    out += struct.pack(e + "6h", int(round(age * 10)), int(round(gender * 1000)), int(round(sym_scale * 1000)),
                       int(round(asym_scale * 1000)), int(round(mix * 1000)), int(round(weight * 1000)))
    out += struct.pack(e + "BBI", group, 0, seed) + bytes(14)
    assert len(out) == 300
    return out


def decode_face(data):
    if len(data) != 300 or data[:4] != b"VFC1" or data[4] not in (0, 1) or data[5] != 1:
        raise ValueError("face record: bad header or size")
    e = "<" if data[4] == 0 else ">"
    z = [clamp(v, -4000, 4000) / 1000.0 for v in struct.unpack_from(e + "%dh" % NC, data, 8)]
    age, gender, ss, sa, mix, weight = struct.unpack_from(e + "6h", data, 268)
    group, _, seed = struct.unpack_from(e + "BBI", data, 280)
    if not 1 <= group <= 4:
        raise ValueError("face record: group %d" % group)
    return dict(z=z, age=age / 10.0, gender=gender / 1000.0, sym=ss / 1000.0, asym=sa / 1000.0,
                mix=mix / 1000.0, weight=weight / 1000.0, group=group, seed=seed)


def effective(cs, face):
    means, sds, age_d, gender_d, mix_d, weight_d = cs
    g = face["group"]
    out = []
    for i in range(NC):
        scale = face["asym"] if NS <= i < T0 else face["sym"]
        scale = max(0.01, scale)
        out.append(means[g][i] + face["z"][i] * sds[g][i] * scale + age_d[i] * (face["age"] - 25.0) +
                   gender_d[i] * face["gender"] + mix_d[i] * face["mix"] + weight_d[i] * face["weight"])
    return out


def decode_mesh(data, name="mesh"):
    if data[:4] != b"VMSH" or data[4] not in (0, 1) or data[5] != 1:
        raise ValueError("%s: bad header" % name)
    e = "<" if data[4] == 0 else ">"
    V, T, B, D, S, layer, tw, th = struct.unpack_from(e + "HHHHHhHH", data, 6)
    if not (1 <= V <= 4096 and 1 <= T <= 8192):
        raise ValueError("%s: counts V %d T %d" % (name, V, T))
    size = 22 + 20 * V + 6 * T + 6 * V * (B + D + S)
    if len(data) != size:
        raise ValueError("%s: %d bytes, the counts give %d" % (name, len(data), size))
    flat = struct.unpack_from(e + "%df" % (5 * V), data, 22)
    verts = [list(flat[i * 5:i * 5 + 5]) for i in range(V)]
    pos = 22 + 20 * V
    idx = struct.unpack_from(e + "%dH" % (3 * T), data, pos)
    tris = [idx[i * 3:i * 3 + 3] for i in range(T)]
    pos += 6 * T
    blocks = []
    for _ in range(B + D + S):
        blocks.append(struct.unpack_from(e + "%dh" % (3 * V), data, pos))
        pos += 6 * V
    return dict(V=V, T=T, B=B, D=D, S=S, layer=layer, tex=(tw, th), verts=verts, tris=tris,
                bases=blocks[:B], diff=blocks[B:B + D], stat=blocks[B + D:])


# ---------------------------------------------------------------------------
# Preview: the kit applied in a few lines and drawn by a small software renderer, the
# way the program frames its portraits (360 x 540 frame, the normal 194 x 291 crop).
# ---------------------------------------------------------------------------

FRAME_W, FRAME_H = 360, 540
CROP = (83, 10, 194, 291)


def read_kit(folder):
    fg = os.path.join(folder, "facegen")
    kit = {"cs": decode_control_set(open(os.path.join(fg, "kit.ctl"), "rb").read()),
           "vtex": decode_vtex(open(os.path.join(fg, "facehi.vtex"), "rb").read()),
           "models": [], "tex": {}}
    for name in MODEL_NAMES:
        kit["models"].append(decode_mesh(open(os.path.join(fg, name + ".vmesh"), "rb").read(), name))
        kit["tex"][name] = read_png(open(os.path.join(fg, name + ".png"), "rb").read())
    kit["hair"], kit["beard"] = {}, {}
    for fname in sorted(os.listdir(fg)):
        if fname.startswith("hair_") or fname.startswith("beard_"):
            kind, ident, colour = fname.split("_")[:3]
            kit[kind][(int(ident), int(colour))] = read_png(open(os.path.join(fg, fname), "rb").read())
    kit["jerseys"] = [read_png(open(os.path.join(folder, "jerseys", "default_jersey_%d_%s.png" % (i + 1, n)), "rb").read())
                      for i, n in enumerate(JERSEY_STYLES)]
    kit["backgrounds"] = [read_png(open(os.path.join(fg, "background", f), "rb").read())
                          for f in sorted(os.listdir(os.path.join(fg, "background")))]
    return kit


def deform(mesh, coeffs, diff_vals, stat_vals):
    pts = []
    verts = mesh["verts"]
    shape = coeffs[:NS + NA]
    B = mesh["B"]
    xs = [v[0] for v in verts]
    ys = [v[1] for v in verts]
    zs = [v[2] for v in verts]
    V = len(verts)
    blocks = []
    for k in range(B):
        if abs(shape[k]) > 1e-6:
            blocks.append((shape[k] / 100.0, mesh["bases"][k]))
    for k, val in enumerate(diff_vals):
        if val and k < mesh["D"]:
            blocks.append((val / 100.0, mesh["diff"][k]))
    for k, val in enumerate(stat_vals):
        if val and k < mesh["S"]:
            blocks.append((val / 100.0, mesh["stat"][k]))
    for w, blk in blocks:
        for i in range(V):
            xs[i] += w * blk[3 * i]
            ys[i] += w * blk[3 * i + 1]
            zs[i] += w * blk[3 * i + 2]
    return [(xs[i], ys[i], zs[i]) for i in range(V)]


def vertex_normals(pts, tris):
    ns = [[0.0, 0.0, 0.0] for _ in pts]
    for i0, i1, i2 in tris:
        a, b, c = pts[i0], pts[i1], pts[i2]
        n = norm(cross(sub(b, a), sub(c, a)))
        for i in (i0, i1, i2):
            q = ns[i]
            q[0] += n[0]
            q[1] += n[1]
            q[2] += n[2]
    return [norm(q) for q in ns]


def recolour(tex, c1, c2, c3):
    w, h, px = tex
    out = bytearray(len(px))
    for i in range(0, len(px), 4):
        r, g, b = px[i], px[i + 1], px[i + 2]
        for k in range(3):
            out[i + k] = min(255, (r * c1[k] + g * c2[k] + b * c3[k]) // 255)
        out[i + 3] = min(255, r + g + b)
    return (w, h, out)


def paste(tex, logo, x0, y0):
    w, h, px = tex
    lw, lh, lp = logo
    for y in range(lh):
        for x in range(lw):
            j = (y * lw + x) * 4
            a = lp[j + 3] / 255.0
            if a <= 0:
                continue
            i = ((y0 + y) * w + x0 + x) * 4
            for k in range(3):
                px[i + k] = int(px[i + k] * (1 - a) + lp[j + k] * a)


def make_logo(rng, size, c1, c2):
    """A made-up club logo: a disc with a band and a star-like mark."""
    px = bytearray(size * size * 4)
    kind = rng.randrange(3)
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
            d = math.hypot(dx, dy)
            col, a = None, 0
            if d < 0.48:
                col, a = c1, 255
                if kind == 0 and abs(dy) < 0.09:
                    col = c2
                if kind == 1 and d < 0.3:
                    col = c2
                if kind == 2 and abs(dx) + abs(dy) < 0.28:
                    col = c2
                if d > 0.42:
                    col = c2
            if col:
                i = (y * size + x) * 4
                px[i:i + 4] = bytes(col) + bytes([a])
    return (size, size, px)


def random_face(rng, index):
    group = [1, 2, 3, 4, 4, 4, 1, 3][index % 8] if index < 8 else rng.choice([1, 2, 3, 4])
    z = [clamp(rng.gauss(0, 1), -4, 4) for _ in range(NC)]

    def band(table):
        r = rng.randint(0, 100)
        for hi, lo_v, hi_v in table:
            if r <= hi:
                return rng.randint(lo_v, hi_v) / 1000.0
    gender = -band([(4, 0, 100), (9, 100, 200), (79, 200, 700), (84, 700, 800), (89, 800, 900), (94, 900, 1000),
                    (100, 1000, 1100)])
    scales = [(2, 1200, 1500), (5, 500, 800), (11, 1150, 1250), (17, 750, 850), (47, 1050, 1150), (77, 850, 950),
              (100, 900, 1100)]
    age = rng.choice([21, 23, 25, 26, 28, 30, 31, 33, 35, 38, 44, 52, 58])
    return dict(z=z, age=float(age), gender=gender, sym=band(scales), asym=band(scales), mix=0.0,
                weight=rng.choice([-3.0, -1.5, -0.5, 0.0, 0.5, 1.5, 3.0]), group=group, seed=index)


def render_face(kit, face, rng):
    cs = kit["cs"]
    coeffs = effective(cs, face)
    age = face["age"]
    group = face["group"]
    # Hair, beard, expression and angles as the program draws them.
    style = face.get("style") or rng.randint(1, len(HAIR_STYLES))
    if age > 42 and rng.random() < 0.6:
        hair_colour = 5
    elif group in (1, 2, 3):
        hair_colour = 1 if rng.random() < 0.85 else 2
    else:
        hair_colour = rng.choice([1, 2, 2, 3, 3, 4])
    beard = rng.choice([0, 0, 0, 1, 2, 3, 4, 5, 6])
    hair_colour = face.get("hair_colour", hair_colour)
    beard = face.get("beard", beard)
    r = rng.randint(0, 100)
    smile = rng.randint(0, 100) / 1000.0 if r <= 29 else rng.randint(200, 600) / 1000.0
    open_smile = rng.randint(200, 600) / 1000.0 if r >= 60 else 0.0
    ears = rng.randint(0, 50) / 100.0
    diff = face.get("diff") or [0, 0, 0, 0, smile, open_smile] + [0] * 7 + [ears]
    yaw = 0.0 if rng.random() < 0.5 else rng.randint(-150, 150) / 1000.0
    pitch = 0.3 if rng.random() < 0.5 else rng.randint(280, 320) / 1000.0
    gaze = 0.0 if yaw == 0 else min(0.78, 0.0325 * (int(abs(yaw) / 0.01) + 1))
    stat = [0.0, gaze if yaw < 0 else 0.0, gaze if yaw > 0 else 0.0]
    # Club colours and logo.
    palette = [(200, 30, 40), (20, 40, 120), (10, 90, 50), (240, 160, 20), (90, 20, 110), (30, 30, 30),
               (0, 110, 180), (130, 20, 30), (230, 230, 230)]
    main, second = rng.sample(palette, 2)
    logo_cap = make_logo(rng, 64, second, (250, 250, 250))
    logo_body = make_logo(random.Random(face["seed"] + 99), 120, second, (250, 250, 250))
    cap = recolour(kit["tex"]["baseball_cap_base"], main, (192, 192, 192), second)
    paste(cap, logo_cap, CAP_LOGO[0], CAP_LOGO[1])
    jersey = recolour(kit["jerseys"][rng.randrange(4)], second, (245, 245, 245) if rng.random() < 0.6 else main, main)
    paste(jersey, logo_body, 350 - 60, 344)
    # The face texture on demand.
    offs = [[[0.0, 0.0, 0.0] for _ in range(32)] for _ in range(32)]
    for t in range(NT):
        val = coeffs[T0 + t]
        if abs(val) < 1e-4:
            continue
        m = kit["vtex"][t]
        for j in range(32):
            row = offs[j]
            for i in range(32):
                k = (j * 32 + i) * 3
                q = row[i]
                q[0] += 2 * m[k] * val
                q[1] += 2 * m[k + 1] * val
                q[2] += 2 * m[k + 2] * val
    if age <= 32:
        detail = detail_picture("young", rng.randrange(20))
    elif age <= 50:
        detail = detail_picture("middle", rng.randrange(10))
    else:
        detail = detail_picture("older", rng.randrange(2))
    base = kit["tex"]["facehi"][2]
    hair = kit["hair"].get((style, hair_colour))
    beard_pic = kit["beard"].get((beard, hair_colour)) if beard else None
    cache = {}

    def face_texel(c, r):
        key = r * 512 + c
        v = cache.get(key)
        if v is not None:
            return v
        gx = clamp((c + 0.5) / 16 - 0.5, 0, 31)
        gy = clamp((r + 0.5) / 16 - 0.5, 0, 31)
        i0, j0 = min(int(gx), 30), min(int(gy), 30)
        tx, ty = gx - i0, gy - j0
        d = detail[(r // 2) * 256 + c // 2]
        f = 1.0 + (d - 128) / 128.0
        out = []
        for ch in range(3):
            o = lerp(lerp(offs[j0][i0][ch], offs[j0][i0 + 1][ch], tx), lerp(offs[j0 + 1][i0][ch], offs[j0 + 1][i0 + 1][ch], tx), ty)
            out.append(clamp(clamp(base[key * 4 + ch] + o, 0, 255) * f, 0, 255))
        if hair:
            a = hair[2][key * 4 + 3]
            if a:
                out = [(hair[2][key * 4 + ch] * a + out[ch] * (255 - a)) / 255 for ch in range(3)]
        if beard_pic and 26 <= c < 486 and 272 <= r < 492:
            bk = ((r - 272) * 460 + c - 26) * 4
            a = beard_pic[2][bk + 3]
            if a:
                out = [(beard_pic[2][bk + ch] * a + out[ch] * (255 - a)) / 255 for ch in range(3)]
        cache[key] = out
        return out

    def tex_sampler(tex):
        w, h, px = tex

        def sample(c, r):
            k = (r * w + c) * 4
            return (px[k], px[k + 1], px[k + 2])
        return sample
    samplers = [face_texel] + [tex_sampler(kit["tex"][n]) for n in MODEL_NAMES[1:3]] + \
        [tex_sampler(cap), tex_sampler(jersey)] + [tex_sampler(kit["tex"][n]) for n in MODEL_NAMES[5:]]
    shapes = []
    for i, mesh in enumerate(kit["models"]):
        pts = deform(mesh, coeffs, diff if i == 0 else [], stat if i in (1, 2) else [])
        shapes.append(pts)
    return rasterise(kit, shapes, samplers, yaw, pitch)


def rasterise(kit, shapes, samplers, yaw, pitch):
    allp = [p for s in shapes for p in s]
    lo = [min(p[k] for p in allp) for k in range(3)]
    hi = [max(p[k] for p in allp) for k in range(3)]
    centre = [0.46 * (lo[k] + hi[k]) for k in range(3)]
    size = max(hi[k] - lo[k] for k in range(3))
    s = size * 0.55 * 0.56
    near, far = size * 3.0, size * 5.5
    cy, sy = math.cos(yaw), math.sin(yaw)
    cp, sp = math.cos(pitch), math.sin(pitch)
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rx = [[1, 0, 0], [0, cp, -sp], [0, sp, cp]]
    rot = [[sum(rx[i][k] * ry[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    cx0, cy0, cw, ch = CROP
    zbuf = [1e30] * (cw * ch)
    colour = [None] * (cw * ch)
    for mi, (mesh, pts) in enumerate(zip(kit["models"], shapes)):
        normals = vertex_normals(pts, mesh["tris"])
        tw, th = mesh["tex"]
        proj = []
        for p, n, v in zip(pts, normals, mesh["verts"]):
            q = [p[k] - centre[k] for k in range(3)]
            e = [sum(rot[i][k] * q[k] for k in range(3)) for i in range(3)]
            ze = e[2] - 3.3 * size
            ne = [sum(rot[i][k] * n[k] for k in range(3)) for i in range(3)]
            light = 0.4 + 0.6 * max(0.0, ne[2])
            w = -ze
            if w < near or w > far:
                proj.append(None)
                continue
            X = (near * e[0] / w / s + 1) * 0.5 * FRAME_W
            Y = (1 - near * e[1] / w / (1.5 * s)) * 0.5 * FRAME_H
            proj.append((X - cx0, Y - cy0, w, 1.0 / w, v[3] / w, v[4] / w, light))
        sample = samplers[mi]
        for i0, i1, i2 in mesh["tris"]:
            a, b, c = proj[i0], proj[i1], proj[i2]
            if a is None or b is None or c is None:
                continue
            area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
            if area >= 0:      # clockwise on screen (y down) means counter-clockwise facing us
                continue
            xmin = max(0, int(min(a[0], b[0], c[0])))
            xmax = min(cw - 1, int(max(a[0], b[0], c[0])) + 1)
            ymin = max(0, int(min(a[1], b[1], c[1])))
            ymax = min(ch - 1, int(max(a[1], b[1], c[1])) + 1)
            if xmin > xmax or ymin > ymax:
                continue
            inv = 1.0 / area
            for py in range(ymin, ymax + 1):
                fy = py + 0.5
                for px in range(xmin, xmax + 1):
                    fx = px + 0.5
                    w0 = ((b[0] - fx) * (c[1] - fy) - (b[1] - fy) * (c[0] - fx)) * inv
                    w1 = ((c[0] - fx) * (a[1] - fy) - (c[1] - fy) * (a[0] - fx)) * inv
                    w2 = 1.0 - w0 - w1
                    if w0 < -1e-9 or w1 < -1e-9 or w2 < -1e-9:
                        continue
                    iw = w0 * a[3] + w1 * b[3] + w2 * c[3]
                    depth = 1.0 / iw
                    k = py * cw + px
                    if depth >= zbuf[k]:
                        continue
                    zbuf[k] = depth
                    u = (w0 * a[4] + w1 * b[4] + w2 * c[4]) * depth
                    v = (w0 * a[5] + w1 * b[5] + w2 * c[5]) * depth
                    light = w0 * a[6] + w1 * b[6] + w2 * c[6]
                    col = sample(min(tw - 1, max(0, int(u * tw))), min(th - 1, max(0, int((1 - v) * th))))
                    colour[k] = (col[0] * light, col[1] * light, col[2] * light)
    return colour


def preview(folder, out_dir):
    kit = read_kit(folder)
    rng = random.Random(2027)
    cw, ch = CROP[2], CROP[3]
    cols, rows = 5, 4
    gap = 4
    W, H = cols * (cw + gap) + gap, rows * (ch + gap) + gap
    sheet = bytearray(bytes([40, 40, 44, 255]) * (W * H))
    for n in range(20):
        face = random_face(rng, n)
        pic = render_face(kit, face, rng)
        bg = kit["backgrounds"][n % len(kit["backgrounds"])]
        ox, oy = gap + (n % cols) * (cw + gap), gap + (n // cols) * (ch + gap)
        for y in range(ch):
            for x in range(cw):
                c = pic[y * cw + x]
                if c is None:
                    bx, by = x * bg[0] // cw, y * bg[1] // ch
                    k = (by * bg[0] + bx) * 4
                    c = bg[2][k:k + 3]
                i = ((oy + y) * W + ox + x) * 4
                sheet[i:i + 3] = bytes(int(clamp(v, 0, 255)) for v in c)
        print("face %d: group %d, age %d" % (n + 1, face["group"], face["age"]))
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, "preview.png")
    with open(path, "wb") as f:
        f.write(png_bytes(W, H, bytes(sheet)))
    print("wrote", path)


# ---------------------------------------------------------------------------
# Skin detail pictures (256 x 256 grey over the face texture's layout, mean 128)
# ---------------------------------------------------------------------------

def texel_of(x, y):
    """Face texture column and row of a point (x, y) on the front of the base head."""
    row = face_row_of_y(y)
    _, a, f, b, n = profile_at(row)
    s = 1 if x >= 0 else -1
    lo, hi = 0.0, math.pi / 2
    for _ in range(30):
        mid = (lo + hi) / 2
        if section_radius(mid, a, f, b, n) * math.sin(mid) < abs(x):
            lo = mid
        else:
            hi = mid
    return u_of_theta(s * lo) * 512.0, row


def fold_lines(kind):
    """Creases as polylines of (x, y) on the face with a depth, by age group."""
    lines = []
    if kind == "young":
        return lines
    deep = 1.4 if kind == "middle" else 2.6
    for k in range(3 if kind == "middle" else 4):        # forehead
        y = 112 + 6 * k
        lines.append(([(x, y + 1.5 * math.sin(x / 12.0)) for x in range(-38, 39, 4)], 7 * deep))
    for s in (1, -1):
        # crow's feet
        for k in (-1, 0, 1):
            lines.append(([(s * (EYE_X + 17 + t), EYE_Y + k * (2 + t * 0.5)) for t in range(0, 11, 2)], 6 * deep))
        # nose to mouth
        lines.append(([(s * (17 + t * 0.35 + 0.012 * t * t), 44 - t) for t in range(0, 34, 3)], 9 * deep))
        # under the eyes
        lines.append(([(s * (EYE_X - 12 + t), EYE_Y - 9 - 0.04 * (t - 12) ** 2 * 0.3) for t in range(0, 25, 3)],
                      4 * deep))
        if kind == "older":
            lines.append(([(s * (27 + t * 0.2), 10 - t) for t in range(0, 24, 3)], 8 * deep))       # jowls
            lines.append(([(s * (EYE_X - 12 + t), EYE_Y - 13 - 0.05 * (t - 12) ** 2 * 0.3) for t in range(0, 25, 3)],
                          6 * deep))
    if kind == "older":
        lines.append(([(x, 96.0) for x in range(-6, 7, 3)], 6 * deep))        # between the brows
    return lines


_DETAIL_CACHE = {}


def detail_picture(kind, index):
    key = (kind, index)
    if key in _DETAIL_CACHE:
        return _DETAIL_CACHE[key]
    rng = random.Random({"young": 1500, "middle": 1600, "older": 1700}[kind] + index)
    size = 256
    val = [128.0] * (size * size)
    # Pores and fine shading: a coarse noise field smoothed, and a faint fine grain.
    grid = [[rng.uniform(-5, 5) for _ in range(33)] for _ in range(33)]
    for y in range(size):
        gy = y / 8.0
        j = int(gy)
        ty = gy - j
        g0, g1 = grid[j], grid[j + 1]
        for x in range(size):
            gx = x / 8.0
            i = int(gx)
            tx = gx - i
            val[y * size + x] += lerp(lerp(g0[i], g0[i + 1], tx), lerp(g1[i], g1[i + 1], tx), ty)
    for _ in range(900):
        x, y = rng.randrange(size), rng.randrange(size)
        val[y * size + x] -= rng.uniform(3, 9)
    # Creases, each with a lit edge above it: the distance to the nearest point of the
    # crease's polyline decides the shade, so the joins do not show.
    for pts, depth in fold_lines(kind):
        depth *= rng.uniform(0.8, 1.2)
        tex = [(c / 2, r / 2) for c, r in (texel_of(px, py) for px, py in pts)]
        segs = list(zip(tex, tex[1:]))
        xs = [p[0] for p in tex]
        ys_ = [p[1] for p in tex]
        for y in range(int(min(ys_)) - 3, int(max(ys_)) + 4):
            for x in range(int(min(xs)) - 3, int(max(xs)) + 4):
                if not (0 <= x < size and 0 <= y < size):
                    continue
                best, bdy = 9.0, 0.0
                for (c0, r0), (c1, r1) in segs:
                    seg2 = max(1e-6, (c1 - c0) ** 2 + (r1 - r0) ** 2)
                    t = clamp(((x - c0) * (c1 - c0) + (y - r0) * (r1 - r0)) / seg2, 0, 1)
                    dx, dy = x - (c0 + t * (c1 - c0)), y - (r0 + t * (r1 - r0))
                    d = math.hypot(dx, dy)
                    if d < best:
                        best, bdy = d, dy
                if best < 3:
                    val[y * size + x] -= depth * math.exp(-0.5 * (best / 0.8) ** 2)
                    if bdy < 0:
                        val[y * size + x] += depth * 0.3 * math.exp(-0.5 * ((best - 1.6) / 0.8) ** 2)
    if kind != "young":
        # the neck's creases
        for k in range(2 if kind == "middle" else 4):
            r = 243 + k * 3
            for x in range(90, 166):
                val[r * size + x] -= 5 * (1 if kind == "middle" else 1.8)
    mean = sum(val) / len(val)
    grey = bytes(int(clamp(v - mean + 128, 0, 255) + 0.5) for v in val)
    _DETAIL_CACHE[key] = grey
    return grey


def detail_files():
    out = {}
    for kind, count in (("young", 20), ("middle", 10), ("older", 2)):
        for i in range(count):
            out["facegen/male%s%d.jpg" % (kind, i)] = jpeg_grey(256, 256, detail_picture(kind, i), 60)
    return out


# ---------------------------------------------------------------------------
# Backgrounds (180 x 270)
# ---------------------------------------------------------------------------

def backgrounds():
    W, H = BACKGROUND_SIZE
    out = {}
    rng = random.Random(1900)

    def gradient(top, bottom, fn=None):
        px = bytearray(W * H * 4)
        for y in range(H):
            for x in range(W):
                c = mixc(top, bottom, y / (H - 1))
                if fn:
                    c = fn(x, y, c)
                i = (y * W + x) * 4
                px[i:i + 4] = bytes(int(clamp(v, 0, 255)) for v in c) + b"\xff"
        return bytes(px)

    def vignette(x, y, c):
        d = math.hypot((x - W / 2) / W, (y - H * 0.4) / H)
        k = 1.0 - 0.5 * d
        return (c[0] * k, c[1] * k, c[2] * k)
    out["studio1_grey"] = gradient((150, 152, 156), (96, 98, 102), vignette)
    out["studio2_blue"] = gradient((108, 124, 148), (58, 68, 86), vignette)
    out["studio3_warm"] = gradient((170, 160, 146), (110, 100, 90), vignette)

    def sky(x, y, c):
        cloud = 0.5 + 0.5 * math.sin(x / 23.0 + math.sin(y / 17.0) * 2) * math.sin(y / 31.0 + x / 50.0)
        return mixc(c, (236, 240, 246), 0.35 * cloud * (1 - y / H))
    out["sky"] = gradient((96, 150, 214), (190, 214, 236), sky)
    blobs = [(rng.uniform(0, W), rng.uniform(H * 0.35, H), rng.uniform(8, 18),
              rng.choice([(180, 40, 40), (40, 60, 140), (230, 230, 230), (60, 60, 60), (200, 170, 60)]))
             for _ in range(60)]

    def stands(x, y, c):
        if y < H * 0.3:
            return mixc((120, 150, 190), (160, 170, 180), y / (H * 0.3))
        for bx, by, r, col in blobs:
            d = math.hypot(x - bx, y - by)
            if d < r * 1.8:
                c = mixc(c, col, 0.45 * (1 - d / (r * 1.8)))
        return c
    out["stands"] = gradient((90, 90, 96), (60, 62, 66), stands)

    def dugout(x, y, c):
        band = (y // 30) % 2
        c = (c[0] - 8 * band, c[1] - 8 * band, c[2] - 8 * band)
        if abs(y - 200) < 3:
            c = (150, 150, 140)
        return vignette(x, y, c)
    out["dugout"] = gradient((70, 86, 74), (44, 54, 46), dugout)
    lights = [(25 + 32 * k, 40 + 8 * (k % 2)) for k in range(5)]

    def night(x, y, c):
        for lx, ly in lights:
            d = math.hypot(x - lx, y - ly)
            c = mixc(c, (255, 250, 220), clamp(1.2 * math.exp(-d / 7.0), 0, 1))
        return c
    out["night"] = gradient((10, 14, 34), (34, 40, 70), night)

    def field(x, y, c):
        if y > H * 0.55:
            stripe = 8 * (((x + y // 2) // 20) % 2)
            return (60 + stripe, 120 + stripe, 60 + stripe)
        return c
    out["field"] = gradient((140, 176, 214), (200, 210, 220), field)
    files = {}
    for k, (name, px) in enumerate(sorted(out.items())):
        files["facegen/background/%s.png" % name] = png_bytes(W, H, px)
    return files


# ---------------------------------------------------------------------------
# Hair and beard layers. Each style is one coverage mask and one shade pattern, made
# once and coloured five times.
# ---------------------------------------------------------------------------

def texel_frame():
    """(theta, y) of every face texel, row by row."""
    thetas = [theta_of_u((c + 0.5) / 512.0) for c in range(512)]
    ys = [profile_at(r + 0.5)[0] for r in range(512)]
    return thetas, ys


# Hairlines: the lowest height hair reaches, by angle round the head (0 the forehead).
def hairline(style, th):
    a = abs(th)
    deg = math.degrees(a)
    front = {"receding": 142.0, "balding": 150.0, "afro": 128.0, "long": 130.0}.get(style, 133.0)
    if style == "receding":
        # the temples recede further than the middle
        front += 8.0 * smoothstep(5, 30, deg) * (1 - smoothstep(35, 55, deg))
    if deg < 40:
        y = front + 4.0 * (deg / 40.0) ** 2
    elif deg < 84:
        # the temples, then the sideburn in front of the ear; the head's side turns
        # away from the viewer beyond about 60 degrees, so the sideburn starts before it
        low = 58.0 if style not in ("buzz", "shaved") else 72.0
        y = lerp(front + 4.0, low, smoothstep(40, 57, deg))
    elif deg < 100:
        y = 104.0 if style not in ("long", "afro") else 60.0      # above the ear
    else:
        t = smoothstep(100, 140, deg)
        y = lerp(104.0 if style not in ("long", "afro") else 60.0, 44.0 if style not in ("long",) else 41.0, t)
    if style in ("buzz", "shaved", "crew", "flattop"):
        y = max(y, 52.0)
    return y


def hair_mask(style):
    """alpha (0..255) and shade (0..255, 128 the colour itself) for each texel."""
    thetas, ys = texel_frame()
    rng = random.Random(1800 + HAIR_STYLES.index(style))
    strands = [rng.uniform(-1, 1) for _ in range(600)]
    alpha = bytearray(512 * 512)
    shade = bytearray(512 * 512)
    density = {"buzz": 150, "shaved": 70, "crew": 225, "flattop": 235}.get(style, 250)
    for r in range(331):
        y = ys[r]
        for c in range(512):
            th = thetas[c]
            line = hairline(style, th)
            if style == "balding":
                # a bare crown: only the fringe round the sides and back keeps hair
                deg = math.degrees(abs(th))
                bare_above = lerp(136.0, 160.0, smoothstep(60, 150, deg))
                if y > bare_above:
                    continue
            edge = y - line
            if edge < -1.5:
                continue
            a = density * smoothstep(-1.5, 3.0 if style not in ("buzz", "shaved") else 6.0, edge)
            # strands and curls
            if style in ("curly", "afro"):
                n = math.sin(c * 0.9 + math.sin(r * 0.7) * 2.2) * math.sin(r * 0.8 + math.sin(c * 0.5) * 2.0)
                s = 128 + 34 * n
            elif style == "wavy":
                s = 128 + 26 * strands[int(c + 6 * math.sin(r / 14.0)) % 600] + 14 * math.sin(r / 7.0 + c / 40.0)
            elif style in ("long", "slicked"):
                s = 128 + 30 * strands[int(c + 2 * math.sin(r / 30.0)) % 600]
            else:
                s = 128 + 22 * strands[(c + r // 3) % 600] * strands[(c * 7 + r) % 600]
            # darker at the roots near the hairline, a sheen higher up
            s -= 18 * (1 - smoothstep(0, 10, edge))
            k = r * 512 + c
            alpha[k] = int(clamp(a, 0, 255))
            shade[k] = int(clamp(s, 0, 255)) & 0xF0
    return alpha, shade


def colour_layer(alpha, shade, colour, count):
    """RGBA bytes of a mask in one hair colour; shade 128 gives the colour itself."""
    luts = []
    for k in range(3):
        luts.append(bytes(int(clamp(colour[k] * (0.35 + 0.65 * s / 128.0) + 10 * (s - 128) / 64.0, 0, 255))
                          for s in range(256)))
    out = bytearray(count * 4)
    out[0::4] = shade.translate(luts[0])
    out[1::4] = shade.translate(luts[1])
    out[2::4] = shade.translate(luts[2])
    out[3::4] = alpha
    # No colour where nothing is drawn: keeps the files small and the maths exact.
    return out


def clear_transparent(rgba):
    a = rgba[3::4]
    keep = bytes(255 if v else 0 for v in a)
    for k in range(3):
        rgba[k::4] = bytes(x & m for x, m in zip(rgba[k::4], keep))
    return bytes(rgba)


def hair_files():
    files = {}
    for i, style in enumerate(HAIR_STYLES):
        alpha, shade = hair_mask(style)
        for ci, colour in enumerate(HAIR_COLOURS):
            rgba = clear_transparent(colour_layer(alpha, shade, colour, 512 * 512))
            files["facegen/hair_%d_%d_%s.png" % (i + 1, ci + 1, style)] = png_bytes(512, 512, rgba)
    return files


def beard_mask(style):
    thetas, ys = texel_frame()
    W, H = BEARD_SIZE
    x0, y0 = BEARD_ORIGIN
    rng = random.Random(1850 + BEARD_STYLES.index(style))
    alpha = bytearray(W * H)
    shade = bytearray(W * H)
    grain = [rng.random() for _ in range(64)]
    for by in range(H):
        r = y0 + by
        y = ys[r]
        _, a, f, b, n = profile_at(r + 0.5)
        for bx in range(W):
            c = x0 + bx
            th = thetas[c]
            deg = math.degrees(abs(th))
            if deg > 92:
                continue
            x = section_radius(th, a, f, b, n) * math.sin(th)
            ax = abs(x)
            # the beard's upper edge: the sideburn, across the cheek to beside the nose
            top = lerp(36.0, 76.0, smoothstep(26, 62, ax)) if deg < 80 else 76.0
            low = -44.0 if style == "full" else -38.0
            inside = smoothstep(top + 1.0, top - 3.0, y) * smoothstep(low - 1.0, low + 3.0, y)
            lips = b2(x, y, 0, MOUTH_Y, 24.0, 7.0)
            mouth_hole = smoothstep(0.35, 0.6, lips)
            moustache = (smoothstep(37.0, 33.0, y) * smoothstep(MOUTH_Y + 3.0, MOUTH_Y + 6.0, y) *
                         smoothstep(30.0, 24.0, ax + (MOUTH_Y + 6 - y) * 0.0))
            droop = (smoothstep(31.0, 26.0, ax) * smoothstep(MOUTH_Y + 8, MOUTH_Y + 2, y) * smoothstep(18, 23, ax) *
                     smoothstep(MOUTH_Y - 8, MOUTH_Y - 2, y))
            chin = smoothstep(20.0, 15.0, ax) * smoothstep(MOUTH_Y - 7.0, MOUTH_Y - 11.0, y) * smoothstep(low, low + 3, y)
            jaw = smoothstep(14.0, 8.0, abs(y - (lerp(-36.0, 70.0, smoothstep(10, 72, ax))))) * inside
            g = grain[((bx // 3) * 7 + (by // 3) * 13) % 64]
            if style == "stubble":
                cov = inside * (1 - mouth_hole) * (60 + 50 * g)
            elif style == "moustache":
                cov = max(moustache, droop * 0.9) * 235
            elif style == "goatee":
                cov = max(moustache, droop, chin) * 235 * (1 - mouth_hole * 0.9)
            elif style == "chinstrap":
                cov = max(jaw, chin * 0.9) * 225
            elif style == "short":
                cov = inside * (1 - mouth_hole) * 205
                cov = max(cov, moustache * 215)
            else:
                cov = inside * (1 - mouth_hole) * 245
                cov = max(cov, moustache * 245)
            if cov <= 1:
                continue
            k = by * W + bx
            alpha[k] = int(clamp(cov, 0, 255))
            shade[k] = int(clamp(112 + 40 * (g - 0.5) - (10 if style == "stubble" else 0), 0, 255)) & 0xF0
    return alpha, shade


def beard_files():
    files = {}
    W, H = BEARD_SIZE
    for i, style in enumerate(BEARD_STYLES):
        alpha, shade = beard_mask(style)
        for ci, colour in enumerate(HAIR_COLOURS):
            rgba = clear_transparent(colour_layer(alpha, shade, colour, W * H))
            files["facegen/beard_%d_%d_%s.png" % (i + 1, ci + 1, style)] = png_bytes(W, H, rgba)
    return files


# ---------------------------------------------------------------------------
# The whole kit
# ---------------------------------------------------------------------------

README = """The face kit: what the program's face generator turns a person's stored face into a
portrait with. Every file in this folder (this README and face_tables.txt included),
in ../jerseys and in ../ballcaps is written by scripts/make_face_kit.py from our own
geometry, pictures and fixed random seeds; nothing comes from elsewhere. FORMATS.md
describes the formats and is kept with the script.

To regenerate, from the repository root:
    python3 scripts/make_face_kit.py
The CTest face_kit_data_fresh fails when the committed files differ from what the
script writes; face_kit_data_valid checks the rules the program relies on
(--validate). --preview DIR draws 20 random faces into DIR/preview.png to look at.

Files:
  kit.ctl                the control set: the four groups' means and spreads of the
                         130 face coefficients, and the age, gender, mix and weight
                         directions
  mean.fg                the average face in face-coordinate form (300 bytes)
  facehi.vmesh           the head: face, scalp, neck and ears, with 80 shape bases
                         and 14 expression morphs
  eyelhi.vmesh, eyerhi.vmesh   the eyes, moving with the face, with gaze morphs
  baseball_cap_base.vmesh the cap; body.vmesh neck to waist with the jersey
  teethupper, teethlower, jaw, tongue, sock (.vmesh)   parts inside the mouth and
                         the chest, not seen in a portrait
  <model>.png            each model's texture; facehi.png is the average skin
  facehi.vtex            the skin's colour maps, one per texture coefficient
  maleyoung0-19.jpg, malemiddle0-9.jpg, maleolder0-1.jpg   skin detail by age
  hair_<id>_<colour>_<name>.png   12 hair styles in 5 colours
  beard_<id>_<colour>_<name>.png  6 beards in 5 colours
  baseball_cap_base.png  the cap's template (red: cap colour, green: silver, blue:
                         visor); body.png the jersey of persons without a club
  background/            eight backdrops
  face_tables.txt        the hair style count, the beards' weights and the face
                         groups' curl tendencies new faces are drawn with
"""

JERSEYS_README = """Jersey templates, written by scripts/make_face_kit.py.
default_jersey_<id>_<name>.png: 512 x 512 pictures in the body model's layout; the red
channel weighs a club's pin stripe colour, green its main colour, blue its secondary
colour (red + green + blue = 255, alpha the coverage). The club's logo goes on the
chest, columns 280 to 420 from row 344.
"""

BALLCAPS_README = """Cap textures, written by scripts/make_face_kit.py.
default_ballcap_texture.png: the cap model's texture in its own colours (blue crown
and visor, silver button and seams); the logo rectangle of the front panel is the
64 x 64 square at column 76, row 254.
"""


def face_tables_text():
    lines = ["// Face tables: what new faces are drawn from until the face generator loads its models.",
             "// hair_styles <count>        number of hair style models",
             "// female_faces <0 or 1>      1: new persons get female faces",
             "// beard <model id> <weight>  one line per beard model, in load order; the world's",
             "//                            \"No beard\" frequency competes with the summed weights",
             "// curly_styles <id> ...      the hair styles of curled hair",
             "// hair_curl <group> <per cent>  how often a new face of the group (1-4) wears one",
             "//                            of them; the other styles share the rest evenly",
             "hair_styles %d" % len(HAIR_STYLES),
             "female_faces 0"]
    for i, w in enumerate(BEARD_WEIGHTS):
        lines.append("beard %d %d" % (i + 1, w))
    lines.append("curly_styles " + " ".join(str(HAIR_STYLES.index(n) + 1) for n in CURLY_STYLES))
    for g in sorted(GROUP_CURL):
        lines.append("hair_curl %d %d" % (g, GROUP_CURL[g]))
    return ("\n".join(lines) + "\n").encode()


def picture_png(pic):
    return png_bytes(pic.w, pic.h, pic.rgba())


def generate():
    files = {}
    models = build_models()
    for m in models:
        files["facegen/%s.vmesh" % m.name] = m.encode()
    files["facegen/facehi.png"] = picture_png(make_face_texture())
    eye = picture_png(make_eye_texture())
    files["facegen/eyelhi.png"] = eye
    files["facegen/eyerhi.png"] = eye
    cap = cap_template()
    files["facegen/baseball_cap_base.png"] = picture_png(cap)
    files["facegen/body.png"] = picture_png(jersey_template(0))
    for name, colour in (("teethupper", (236, 230, 212)), ("teethlower", (232, 226, 206)),
                         ("jaw", (196, 110, 110)), ("tongue", (200, 96, 100)), ("sock", (232, 232, 232))):
        files["facegen/%s.png" % name] = picture_png(plain_texture(colour))
    cs = control_set()
    files["facegen/kit.ctl"] = encode_control_set(cs)
    files["facegen/mean.fg"] = encode_face([0.0] * NC, 25.0, -1.0, 1.0, 1.0, 0.0, 0.0, 4, 0)
    files["facegen/facehi.vtex"] = encode_vtex(texture_maps())
    files.update(detail_files())
    files.update(hair_files())
    files.update(beard_files())
    files.update(backgrounds())
    for i, style in enumerate(JERSEY_STYLES):
        files["jerseys/default_jersey_%d_%s.png" % (i + 1, style)] = picture_png(jersey_template(i + 1))
    w, h, px = read_png(files["facegen/baseball_cap_base.png"])
    files["ballcaps/default_ballcap_texture.png"] = png_bytes(w, h, bytes(recolour((w, h, px), (0, 0, 255),
                                                                                   (192, 192, 192), (0, 0, 255))[2]))
    files["jerseys/readme.txt"] = JERSEYS_README.encode()
    files["ballcaps/readme.txt"] = BALLCAPS_README.encode()
    files["facegen/README"] = README.encode()
    files["facegen/face_tables.txt"] = face_tables_text()
    return files


# Files in the kit's folders that the script does not write.
HAND_WRITTEN = {"facegen/FORMATS.md"}
KIT_FOLDERS = ("facegen", "jerseys", "ballcaps")


def write_tree(files, root):
    for rel, data in sorted(files.items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old != data:
            with open(path, "wb") as f:
                f.write(data)


def tree_files(root):
    found = set()
    for folder in KIT_FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, _, names in os.walk(base):
            for n in names:
                found.add(os.path.relpath(os.path.join(dirpath, n), root).replace(os.sep, "/"))
    return found


def check(files, out_dir):
    """Writes the kit into out_dir and compares it with data/ file by file."""
    write_tree(files, out_dir)
    data = os.path.join(ROOT, "data")
    faults = []
    for rel in sorted(files):
        path = os.path.join(data, rel)
        if not os.path.exists(path):
            faults.append("missing from data/: " + rel)
            continue
        with open(path, "rb") as f:
            if f.read() != files[rel]:
                faults.append("differs from what the script writes: data/" + rel)
    for rel in sorted(tree_files(data) - set(files) - HAND_WRITTEN):
        faults.append("not written by the script: data/" + rel)
    if not faults:
        # Nothing to compare by hand: the written copy goes again.
        for folder in KIT_FOLDERS:
            shutil.rmtree(os.path.join(out_dir, folder), ignore_errors=True)
        try:
            os.rmdir(out_dir)
        except OSError:
            pass
    return faults


def main(argv):
    start = time.process_time()
    wall = time.time()
    if "--validate" in argv:
        faults = validate(os.path.join(ROOT, "data"))
        for f in faults:
            print("make_face_kit.py --validate - " + f)
        print("validate: %d fault(s), %.1f s" % (len(faults), time.time() - wall))
        return 1 if faults else 0
    if "--preview" in argv:
        out = argv[argv.index("--preview") + 1]
        preview(os.path.join(ROOT, "data"), out)
        print("preview: %.1f s" % (time.time() - wall))
        return 0
    files = generate()
    if "--check" in argv:
        out = argv[argv.index("--check") + 1]
        faults = check(files, out)
        for f in faults:
            print("make_face_kit.py --check - " + f)
        print("check: %d file(s), %d fault(s), %.1f s cpu" % (len(files), len(faults), time.process_time() - start))
        return 1 if faults else 0
    write_tree(files, os.path.join(ROOT, "data"))
    total = sum(len(d) for d in files.values())
    print("wrote %d files, %.2f MB, in %.1f s cpu (%.1f s)" % (len(files), total / 1e6, time.process_time() - start,
                                                                time.time() - wall))
    return 0


# ---------------------------------------------------------------------------
# Validation: every rule the program's face kit relies on, measured on the files.
# ---------------------------------------------------------------------------

def jpeg_info(data):
    """(width, height, components, mean grey) of a baseline JPEG, the mean from the
    blocks' DC coefficients (the entropy data is decoded, the picture is not)."""
    if data[:2] != b"\xFF\xD8" or data[-2:] != b"\xFF\xD9":
        raise ValueError("no JPEG start or end marker")
    pos, q, tables, frame, scan = 2, {}, {}, None, None
    while pos < len(data):
        if data[pos] != 0xFF:
            raise ValueError("broken marker at %d" % pos)
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        body = data[pos + 4:pos + 2 + length]
        if marker == 0xDB:
            q[body[0] & 15] = [body[1 + i] for i in range(64)]
        elif marker == 0xC4:
            k, bits = body[0], list(body[1:17])
            vals = list(body[17:17 + sum(bits)])
            tables[k] = {(l, c): v for v, (c, l) in huffman_codes(bits, vals).items()}
        elif marker == 0xC0:
            frame = struct.unpack(">BHHB", body[:6])
        elif marker in (0xC1, 0xC2, 0xC3):
            raise ValueError("not a baseline JPEG")
        elif marker == 0xDA:
            scan = pos + 2 + length
            break
        pos += 2 + length
    if frame is None or scan is None:
        raise ValueError("no frame or scan")
    depth, height, width, comps = frame
    end = len(data) - 2
    stream = data[scan:end].replace(b"\xFF\x00", b"\xFF")
    bitpos = [0]
    big = int.from_bytes(stream, "big")
    total = len(stream) * 8

    def bits(n):
        v = (big >> (total - bitpos[0] - n)) & ((1 << n) - 1)
        bitpos[0] += n
        return v

    def decode(table):
        code = 0
        for length in range(1, 17):
            code = (code << 1) | bits(1)
            v = table.get((length, code))
            if v is not None:
                return v
        raise ValueError("bad Huffman code")

    def extend(v, n):
        return v - (1 << n) + 1 if n and v < (1 << (n - 1)) else v
    dc_sum, dc, blocks = 0, 0, (width // 8) * (height // 8)
    for _ in range(blocks):
        n = decode(tables[0x00])
        dc += extend(bits(n), n) if n else 0
        dc_sum += dc
        k = 1
        while k < 64:
            rs = decode(tables[0x10])
            r, n = rs >> 4, rs & 15
            if n == 0:
                if r == 15:
                    k += 16
                    continue
                break
            k += r
            bits(n)
            k += 1
    mean = 128 + dc_sum / blocks * q[0][0] / 8.0
    return width, height, comps, mean


LAYER_NAME = r"^(hair|beard)_(\d+)_(\d+)_([a-z]+)\.png$"


def uv_coverage(mesh, size, facing):
    """Texels of a size x size texture that the mesh's triangles cover with a
    triangle for which facing(normal, centre) holds; other covered texels are 2."""
    cover = bytearray(size * size)
    verts = mesh["verts"]
    for tri in mesh["tris"]:
        a, b, c = (verts[i] for i in tri)
        n = norm(cross(sub(b, a), sub(c, a)))
        mid = [(a[k] + b[k] + c[k]) / 3 for k in range(3)]
        mark = 1 if facing(n, mid) else 2
        pts = [(p[3] * size, (1 - p[4]) * size) for p in (a, b, c)]
        area = (pts[1][0] - pts[0][0]) * (pts[2][1] - pts[0][1]) - (pts[1][1] - pts[0][1]) * (pts[2][0] - pts[0][0])
        if abs(area) < 1e-9:
            continue
        x0, x1 = int(min(p[0] for p in pts)), int(max(p[0] for p in pts)) + 1
        y0, y1 = int(min(p[1] for p in pts)), int(max(p[1] for p in pts)) + 1
        for y in range(max(0, y0), min(size, y1)):
            for x in range(max(0, x0), min(size, x1)):
                fx, fy = x + 0.5, y + 0.5
                w0 = ((pts[1][0] - fx) * (pts[2][1] - fy) - (pts[1][1] - fy) * (pts[2][0] - fx)) / area
                w1 = ((pts[2][0] - fx) * (pts[0][1] - fy) - (pts[2][1] - fy) * (pts[0][0] - fx)) / area
                if w0 >= -1e-6 and w1 >= -1e-6 and 1 - w0 - w1 >= -1e-6:
                    if cover[y * size + x] != 2:
                        cover[y * size + x] = mark
    return cover


def validate(root):
    faults = []
    fg = os.path.join(root, "facegen")

    def read(rel):
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            faults.append("missing: " + rel)
            return None
        with open(path, "rb") as f:
            return f.read()

    # Budgets.
    total = 0
    for rel in tree_files(root):
        size = os.path.getsize(os.path.join(root, rel))
        total += size
        if rel.endswith(".png") and size > 120 * 1000:
            faults.append("%s is %d bytes, over 120 KB" % (rel, size))
    if total > 6 * 1000 * 1000:
        faults.append("the kit's folders hold %d bytes, over 6 MB" % total)

    # Control set and the average face.
    cs = None
    data = read("facegen/kit.ctl")
    if data is not None:
        try:
            cs = decode_control_set(data)
        except ValueError as e:
            faults.append(str(e))
    if cs:
        means, sds = cs[0], cs[1]
        for g in (1, 2, 3, 4):
            if any(not (v > 0) for v in sds[g]):
                faults.append("kit.ctl: group %d has a standard deviation that is not positive" % g)
        for g in (1, 2, 3):
            for h in range(g + 1, 5):
                if max(abs(a - b) for a, b in zip(means[g], means[h])) < 0.1:
                    faults.append("kit.ctl: groups %d and %d have the same means" % (g, h))
    data = read("facegen/mean.fg")
    if data is not None:
        try:
            decode_face(data)
        except ValueError as e:
            faults.append("mean.fg: " + str(e))

    # Models.
    expect = {"facehi": (80, 14, 0, 512), "eyelhi": (80, 0, 3, 128), "eyerhi": (80, 0, 3, 128),
              "baseball_cap_base": (0, 0, 0, 512), "body": (0, 0, 0, 512), "jaw": (80, 0, 0, 128)}
    meshes = {}
    for name in MODEL_NAMES:
        data = read("facegen/%s.vmesh" % name)
        png = read("facegen/%s.png" % name)
        if data is None or png is None:
            continue
        try:
            m = decode_mesh(data, name)
        except (ValueError, struct.error) as e:
            faults.append("%s.vmesh: %s" % (name, e))
            continue
        except Exception as e:
            faults.append("%s.vmesh: %s" % (name, e))
            continue
        meshes[name] = m
        B, D, S, tex = expect.get(name, (0, 0, 0, 128))
        if (m["B"], m["D"], m["S"]) != (B, D, S):
            faults.append("%s.vmesh: B, D, S are %d, %d, %d, not %d, %d, %d" % (name, m["B"], m["D"], m["S"], B, D, S))
        if m["tex"] != (tex, tex):
            faults.append("%s.vmesh: texture size %r, not %d x %d" % (name, m["tex"], tex, tex))
        try:
            w, h, _ = read_png(png)
            if (w, h) != m["tex"]:
                faults.append("%s.png is %d x %d, its mesh says %r" % (name, w, h, m["tex"]))
        except ValueError as e:
            faults.append("%s.png: %s" % (name, e))
        if any(i >= m["V"] for t in m["tris"] for i in t):
            faults.append("%s.vmesh: a triangle index is not below V" % name)
        if any(not (0.0 <= v[3] <= 1.0 and 0.0 <= v[4] <= 1.0) for v in m["verts"]):
            faults.append("%s.vmesh: a texture coordinate outside 0..1" % name)
        if name == "facehi":
            # The symmetric bases move the middle line of the face only up, down, in
            # and out: a sideways step there would tear the two halves apart.
            middle = [i for i, v in enumerate(m["verts"]) if abs(v[0]) < 1e-4 and v[2] > 0]
            for k in range(NS):
                if any(abs(m["bases"][k][3 * i]) > 2 for i in middle):
                    faults.append("facehi.vmesh: symmetric basis %d moves the face's middle line sideways" % k)
            for k in [2] + list(range(6, 13)):
                if any(m["diff"][k]):
                    faults.append("facehi.vmesh: difference morph %d should be zero" % k)
            for k in (0, 1, 3, 4, 5, 13):
                if not any(m["diff"][k]):
                    faults.append("facehi.vmesh: difference morph %d is empty" % k)
        if name in ("eyelhi", "eyerhi"):
            if any(m["stat"][0]) or not any(m["stat"][1]) or not any(m["stat"][2]):
                faults.append("%s.vmesh: statistical morphs must be zero, gaze left, gaze right" % name)
    if "facehi" in meshes:
        faults += face_layout_faults(meshes["facehi"])
        if cs:
            try:
                faults += skin_spread_faults(root, cs)
            except (ValueError, struct.error, OSError) as e:
                faults.append("the groups' skin could not be measured: %s" % e)
    if len(meshes) == len(MODEL_NAMES):
        faults += frame_faults(meshes)
    data = read("facegen/facehi.vtex")
    if data is not None:
        try:
            decode_vtex(data)
        except ValueError as e:
            faults.append(str(e))

    # Detail pictures.
    for kind, count in (("young", 20), ("middle", 10), ("older", 2)):
        for i in range(count):
            data = read("facegen/male%s%d.jpg" % (kind, i))
            if data is None:
                continue
            try:
                w, h, comps, mean = jpeg_info(data)
                if (w, h, comps) != (256, 256, 1) or abs(mean - 128) > 3:
                    faults.append("male%s%d.jpg: %d x %d, %d components, mean %.1f" % (kind, i, w, h, comps, mean))
            except (ValueError, KeyError) as e:
                faults.append("male%s%d.jpg: %s" % (kind, i, e))

    # Hair and beard layers.
    layers = {"hair": {}, "beard": {}}
    for fname in sorted(os.listdir(fg)):
        if fname.startswith("hair_") or fname.startswith("beard_"):
            m = re.match(LAYER_NAME, fname)
            if not m:
                faults.append("%s does not match <kind>_<id>_<colour>_<name>.png" % fname)
                continue
            layers[m.group(1)].setdefault(int(m.group(2)), {})[int(m.group(3))] = (m.group(4), fname)
    for kind, count, size in (("hair", len(HAIR_STYLES), (512, 512)), ("beard", len(BEARD_STYLES), BEARD_SIZE)):
        ids = sorted(layers[kind])
        if ids != list(range(1, count + 1)):
            faults.append("%s ids are %r, not 1 to %d" % (kind, ids, count))
        for ident in ids:
            colours = layers[kind][ident]
            if sorted(colours) != [1, 2, 3, 4, 5]:
                faults.append("%s %d has colours %r, not 1 to 5" % (kind, ident, sorted(colours)))
            if len(set(n for n, _ in colours.values())) != 1:
                faults.append("%s %d has different names in its colours" % (kind, ident))
            for colour, (_, fname) in sorted(colours.items()):
                try:
                    w, h, px = read_png(open(os.path.join(fg, fname), "rb").read())
                except ValueError as e:
                    faults.append("%s: %s" % (fname, e))
                    continue
                if (w, h) != size:
                    faults.append("%s is %d x %d, not %d x %d" % (fname, w, h, size[0], size[1]))
                    continue
                if kind == "hair":
                    last = max((i // 4) // w for i in range(3, len(px), 4) if px[i]) if any(px[3::4]) else 0
                    if last > 330:
                        faults.append("%s has opaque pixels below row 330 (row %d)" % (fname, last))
                elif not any(px[3::4]):
                    faults.append("%s is empty" % fname)
    if BEARD_ORIGIN[0] + BEARD_SIZE[0] > FACE_TEX or BEARD_ORIGIN[1] + BEARD_SIZE[1] > FACE_TEX:
        faults.append("the beard rectangle leaves the face texture")

    # Templates.
    templates = ["facegen/baseball_cap_base.png", "facegen/body.png"]
    jerseys = sorted(f for f in os.listdir(os.path.join(root, "jerseys")) if f.startswith("default_jersey_"))
    ids = []
    for f in jerseys:
        m = re.match(r"^default_jersey_(\d+)_([a-z]+)\.png$", f)
        if not m:
            faults.append("jerseys/%s does not match default_jersey_<id>_<name>.png" % f)
            continue
        ids.append(int(m.group(1)))
        templates.append("jerseys/" + f)
    if sorted(ids) != list(range(1, len(JERSEY_STYLES) + 1)):
        faults.append("jersey ids are %r, not 1 to %d" % (sorted(ids), len(JERSEY_STYLES)))
    for rel in templates:
        data = read(rel)
        if data is None:
            continue
        try:
            w, h, px = read_png(data)
        except ValueError as e:
            faults.append("%s: %s" % (rel, e))
            continue
        if (w, h) != (512, 512):
            faults.append("%s is %d x %d, not 512 x 512" % (rel, w, h))
        if any(px[i] + px[i + 1] + px[i + 2] > 255 for i in range(0, len(px), 4)):
            faults.append("%s has a pixel whose red + green + blue is over 255" % rel)
    for rel in ("ballcaps/default_ballcap_texture.png", "jerseys/readme.txt", "ballcaps/readme.txt",
                "facegen/README", "facegen/FORMATS.md"):
        read(rel)
    if "baseball_cap_base" in meshes:
        x, y, w, h = CAP_LOGO
        cover = uv_coverage(meshes["baseball_cap_base"], 512, lambda n, c: n[2] > 0.5 and abs(c[0]) < 60)
        bad = sum(1 for yy in range(y, y + h) for xx in range(x, x + w) if cover[yy * 512 + xx] != 1)
        if bad:
            faults.append("the cap's logo rectangle has %d texels off the cap's front panel" % bad)
    if "body" in meshes:
        x0, y0, w = JERSEY_LOGO
        cover = uv_coverage(meshes["body"], 512, lambda n, c: n[2] > 0.6 and c[1] < -110)
        bad = sum(1 for yy in range(y0, y0 + 60) for xx in range(x0, x0 + w) if cover[yy * 512 + xx] != 1)
        if bad:
            faults.append("the jersey's logo area has %d texels off the chest" % bad)

    # Backgrounds and the face tables.
    bgs = sorted(os.listdir(os.path.join(fg, "background"))) if os.path.isdir(os.path.join(fg, "background")) else []
    if len(bgs) != 8:
        faults.append("background/ holds %d pictures, not 8" % len(bgs))
    for f in bgs:
        try:
            w, h, _ = read_png(open(os.path.join(fg, "background", f), "rb").read())
        except ValueError as e:
            faults.append("background/%s: %s" % (f, e))
            continue
        if (w, h) != BACKGROUND_SIZE:
            faults.append("background/%s is %d x %d" % (f, w, h))
    data = read("facegen/face_tables.txt")
    if data is not None:
        text = data.decode()
        m = re.search(r"^hair_styles (\d+)$", text, re.M)
        if not m or int(m.group(1)) != len(layers["hair"]):
            faults.append("face_tables.txt: hair_styles is not the number of hair styles")
        beards = [int(b) for b in re.findall(r"^beard (\d+) \d+$", text, re.M)]
        if beards != sorted(layers["beard"]):
            faults.append("face_tables.txt: beard lines %r, the layers have %r" % (beards, sorted(layers["beard"])))
        curly = re.findall(r"^curly_styles((?: \d+)+)$", text, re.M)
        curly_ids = [int(c) for c in curly[0].split()] if len(curly) == 1 else []
        if not curly_ids or any(c not in layers["hair"] for c in curly_ids) or \
                len(set(curly_ids)) == len(layers["hair"]):
            faults.append("face_tables.txt: curly_styles must name some, not all, of the hair styles")
        curls = {int(g): int(c) for g, c in re.findall(r"^hair_curl (\d+) (\d+)$", text, re.M)}
        if sorted(curls) != [1, 2, 3, 4] or any(c > 100 for c in curls.values()):
            faults.append("face_tables.txt: hair_curl needs groups 1-4 with a per cent each")
        elif len(set(curls.values())) < 2:
            faults.append("face_tables.txt: the groups' curl tendencies do not differ")
    return faults


def nearest_uv(mesh, part_range, target):
    best, uv = 1e30, None
    a, b = part_range
    for v in mesh["verts"][a:b]:
        d = (v[0] - target[0]) ** 2 + (v[1] - target[1]) ** 2 + (v[2] - target[2]) ** 2
        if d < best:
            best, uv = d, (v[3] * FACE_TEX, (1 - v[4]) * FACE_TEX)
    return uv


def face_layout_faults(mesh):
    """The face texture's layout, measured on the head's texture coordinates: which
    texel the scalp, eyes, mouth, chin and the beard's and hair's places land on."""
    faults = []
    head = (0, mesh["V"])
    front_z = 200.0

    def on_face(x, y):
        # the frontmost vertex near (x, y)
        best, uv = 1e30, None
        for v in mesh["verts"]:
            d = (v[0] - x) ** 2 + (v[1] - y) ** 2
            if d < 16 and v[2] > 0 and (uv is None or v[2] > best):
                best, uv = v[2], (v[3] * FACE_TEX, (1 - v[4]) * FACE_TEX)
        return uv
    top = max(mesh["verts"], key=lambda v: v[1])
    if (1 - top[4]) * FACE_TEX > 210:
        faults.append("facehi: the crown is not in rows 0-210")
    checks = [("the eyes", (EYE_X, EYE_Y), (220, 270), None),
              ("the mouth", (0.0, MOUTH_Y), (330, 490), "beard"),
              ("the chin", (0.0, -24.0), (330, 490), "beard"),
              ("the upper lip", (0.0, MOUTH_Y + 9), None, "beard"),
              ("a cheek", (42.0, 36.0), None, "beard"),
              ("the jaw line", (48.0, -8.0), None, "beard"),
              ("the forehead's top", (0.0, 130.0), (0, 210), "hair")]
    x0, y0 = BEARD_ORIGIN
    for label, (x, y), rows, layer in checks:
        for side in (1, -1):
            uv = on_face(side * x, y)
            if uv is None:
                faults.append("facehi: no vertex at %s" % label)
                continue
            c, r = uv
            if rows and not rows[0] <= r <= rows[1]:
                faults.append("facehi: %s lie in row %d, not in rows %d-%d" % (label, r, rows[0], rows[1]))
            if layer == "beard" and not (x0 <= c < x0 + BEARD_SIZE[0] and y0 <= r < y0 + BEARD_SIZE[1]):
                faults.append("facehi: %s (texel %d, %d) is outside the beard's rectangle" % (label, c, r))
            if layer == "hair" and r > 330:
                faults.append("facehi: %s is below the hair layers' rows" % label)
    return faults


def skin_spread_faults(root, cs):
    """The four groups' average skin lightness (HSL lightness over the cheeks and the
    forehead of the average face texture with each group's means) must spread over
    at least 60 % of the lightness range."""
    means = cs[0]
    maps = decode_vtex(open(os.path.join(root, "facegen", "facehi.vtex"), "rb").read())
    w, h, px = read_png(open(os.path.join(root, "facegen", "facehi.png"), "rb").read())
    spots = [texel_of(x, y) for x, y in ((40, 45), (-40, 45), (0, 125), (25, 125), (-25, 125), (0, 60))]
    light = {}
    for g in (1, 2, 3, 4):
        total = 0.0
        for c, r in spots:
            c, r = int(c), int(r)
            i, j = min(31, c // 16), min(31, r // 16)
            rgb = []
            for ch in range(3):
                o = sum(2 * maps[t][(j * 32 + i) * 3 + ch] * means[g][T0 + t] for t in range(NT))
                rgb.append(clamp(px[(r * w + c) * 4 + ch] + o, 0, 255))
            total += (max(rgb) + min(rgb)) / 2 / 255.0
        light[g] = total / len(spots)
    spread = max(light.values()) - min(light.values())
    if spread < 0.6:
        return ["the groups' skin lightness spreads over %.0f %% of the range, under 60 %%" % (spread * 100)]
    return []


def frame_faults(meshes):
    """The models of the average face, framed as the renderer frames them, with the
    head tilted and turned as far as faces are drawn: inside the near and far planes,
    and head, cap and shoulders inside the frame."""
    faults = []
    pts = [tuple(v[:3]) for n in MODEL_NAMES for v in meshes[n]["verts"]]
    lo = [min(p[k] for p in pts) for k in range(3)]
    hi = [max(p[k] for p in pts) for k in range(3)]
    centre = [0.46 * (lo[k] + hi[k]) for k in range(3)]
    size = max(hi[k] - lo[k] for k in range(3))
    s = size * 0.55 * 0.56
    for yaw, pitch in ((0.0, 0.3), (0.24, 0.32), (-0.24, 0.28), (0.15, 0.0)):
        cy, sy, cp, sp = math.cos(yaw), math.sin(yaw), math.cos(pitch), math.sin(pitch)
        worst = None
        for name in ("facehi", "eyelhi", "eyerhi", "baseball_cap_base", "body"):
            for v in meshes[name]["verts"]:
                if name == "body" and v[1] < -300:
                    continue
                q = [v[k] - centre[k] for k in range(3)]
                x1, z1 = cy * q[0] + sy * q[2], -sy * q[0] + cy * q[2]
                y2, z2 = cp * q[1] - sp * z1, sp * q[1] + cp * z1
                dist = 3.3 * size - z2
                if not size * 3.0 < dist < size * 5.5:
                    worst = "%s crosses the near or far plane" % name
                    break
                X, Y = 3.0 * size * x1 / dist / s, 3.0 * size * y2 / dist / (1.5 * s)
                if name != "body" and not (-1 < X < 1 and -1 < Y < 1):
                    worst = "%s leaves the frame" % name
                    break
            if worst:
                break
        if worst:
            faults.append("frame (yaw %.2f, pitch %.2f): %s" % (yaw, pitch, worst))
    return faults


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

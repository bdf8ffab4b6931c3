"""Pictures of the main pages, the tables, the panels and the game screen, and the two
default ballpark pictures.

make_skin.py calls write_page_pictures() for the skin's pictures and
write_ballparks() for data/ballparks. Everything is drawn here with the Canvas of
make_skin.py; the ballparks are written as baseline JPEG files by the small encoder
at the end of this file, so nothing but Python is needed and every run writes the
same bytes.
"""
import math
import os
import struct

# (name, file, width, height): every picture of this file with the size the pages
# draw it at. The lint's manifest repeats the names and sizes.
ICON = 16


def page_picture_table():
    rows = []
    for word in ("TIRED", "HOT", "COLD", "EXHAUSTED", "INJURED", "LIGHTLY_INJURED", "SUSPENDED"):
        rows.append(("PLAYER_STATUS_" + word, ICON, ICON))
    for word in ("GREAT", "VERY_GOOD", "GOOD", "UNDECIDED", "UNHAPPY", "VERY_UNHAPPY", "ANGRY"):
        rows.append(("PLAYER_MOOD_" + word, ICON, ICON))
    for word in ("STAR_GOLD", "STAR_HALF_GOLD", "STAR_SILVER", "STAR_HALF_SILVER", "NIS_UNREAD",
                 "NIS_UNREAD_HIGH_PRIORITY"):
        rows.append((word, ICON, ICON))
    rows += [("PLAYER_TRADING_CARD", 186, 276), ("TROPHY", 300, 400), ("BATTER_LEFT", 67, 200),
             ("BATTER_RIGHT", 67, 200)]
    for colour in ("GREEN", "RED", "BLUE", "ORANGE"):
        rows.append(("BALL_" + colour, 16, 16))
    rows += [("BASEBALL", 12, 12), ("BASEBALL_FIELD_SMALL", 280, 234), ("RVX", 61, 21)]
    for side in ("ATTACKING", "DEFENDING"):
        for text in ("", "_TEXT"):
            for picture in ("", "_NO_PICTURE"):
                rows.append(("PLAYER_%s%s%s" % (side, text, picture), 171, 53))
    rows.append(("MENU_ARROW_RIGHT", 5, 9))
    return rows


# Grade colours of the mood faces, best first.
MOOD_COLOURS = {
    "GREAT": (30, 150, 60), "VERY_GOOD": (90, 170, 60), "GOOD": (150, 190, 60), "UNDECIDED": (220, 190, 50),
    "UNHAPPY": (230, 140, 40), "VERY_UNHAPPY": (220, 90, 40), "ANGRY": (200, 30, 30),
}
# How the mouth bends: +1 a full smile, -1 a full frown.
MOOD_SMILES = {"GREAT": 1.0, "VERY_GOOD": 0.7, "GOOD": 0.4, "UNDECIDED": 0.0, "UNHAPPY": -0.4,
               "VERY_UNHAPPY": -0.7, "ANGRY": -1.0}
GOLD_STAR = ((250, 206, 60), (176, 120, 10))
SILVER_STAR = ((214, 220, 228), (116, 124, 136))
BALL_COLOURS = {"GREEN": (40, 170, 60), "RED": (210, 40, 40), "BLUE": (40, 90, 210), "ORANGE": (240, 140, 30)}
# The three weights of a recolouring template: the band takes the first colour (the
# team's), the edge the second.
BAND = (255, 0, 0)
EDGE = (0, 255, 0)


def mood_face(mk, word):
    c = mk.Canvas(ICON, ICON)
    colour = MOOD_COLOURS[word]
    c.disc(8, 8, 7, mk.mix(colour, (0, 0, 0), 0.45))
    c.disc(8, 8, 6.2, colour)
    dark = (30, 24, 20)
    for ex in (5.5, 10.5):
        c.disc(ex, 6, 0.9, dark)
    if word == "ANGRY":
        c.line(4, 3.8, 7, 5, 1, dark)
        c.line(12, 3.8, 9, 5, 1, dark)
    bend = MOOD_SMILES[word]
    points = []
    for i in range(9):
        t = i / 8.0
        x = 4.5 + 7 * t
        y = 11 + bend * 2.2 * (1 - (2 * t - 1) ** 2) - bend * 0.6
        points.append((x, y))
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, 1.1, dark)
    return c


def status_icon(mk, word):
    c = mk.Canvas(ICON, ICON)
    white = (255, 255, 255)
    if word in ("TIRED", "EXHAUSTED"):
        # A battery running down: two bars left when tired, one red bar when exhausted.
        c.rect(1, 4, 14, 13, (60, 60, 70))
        c.rect(2, 5, 13, 12, white)
        c.rect(14, 6, 16, 11, (60, 60, 70))
        if word == "TIRED":
            c.rect(3, 6, 6, 11, (230, 170, 20))
            c.rect(7, 6, 10, 11, (230, 170, 20))
        else:
            c.rect(3, 6, 6, 11, (210, 30, 30))
    elif word == "HOT":
        c.polygon([(8, 1), (13, 8), (12.5, 12), (8, 15), (3.5, 12), (3, 8), (6, 9)], (230, 80, 20))
        c.polygon([(8, 7), (10.5, 11), (8, 14), (5.5, 11)], (255, 210, 60))
    elif word == "COLD":
        blue = (40, 110, 210)
        for k in range(3):
            a = k * math.pi / 3
            c.line(8 - 6.5 * math.cos(a), 8 - 6.5 * math.sin(a), 8 + 6.5 * math.cos(a), 8 + 6.5 * math.sin(a),
                   1.6, blue)
        c.disc(8, 8, 1.8, blue)
    elif word in ("INJURED", "LIGHTLY_INJURED"):
        colour = (200, 20, 30) if word == "INJURED" else (235, 140, 30)
        c.disc(8, 8, 7.3, colour)
        c.rect(6, 3, 10, 13, white)
        c.rect(3, 6, 13, 10, white)
    elif word == "SUSPENDED":
        c.disc(8, 8, 7.3, (90, 90, 100))
        c.rect(3, 7, 13, 10, white)
    return c


def star_points(cx, cy, outer, inner):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star(mk, colours, half):
    fill, edge = colours
    c = mk.Canvas(ICON, ICON)
    outline = star_points(8, 8.6, 7.8, 3.3)
    c.polygon(outline, edge)
    c.polygon(star_points(8, 8.6, 6.3, 2.6), fill)
    if half:
        # The right half is an empty outline: only the edge colour, faint inside.
        empty = mk.Canvas(ICON, ICON)
        empty.polygon(outline, edge)
        empty.polygon(star_points(8, 8.6, 6.3, 2.6), (250, 250, 250, 90))
        for y in range(ICON):
            for x in range(8, ICON):
                c.pixels[y][x] = empty.pixels[y][x]
    return c


def envelope(mk, high_priority):
    c = mk.Canvas(ICON, ICON)
    body = (250, 250, 246)
    edge = (60, 80, 120) if not high_priority else (170, 20, 20)
    c.rect(1, 3, 15, 13, edge)
    c.rect(2, 4, 14, 12, body)
    c.line(2, 4, 8, 9, 1.2, edge)
    c.line(14, 4, 8, 9, 1.2, edge)
    if high_priority:
        c.disc(12.5, 12.5, 3.4, (210, 30, 30))
        c.rect(12, 10, 13, 13, (255, 255, 255))
        c.rect(12, 14, 13, 15, (255, 255, 255))
    return c


def trading_card(mk):
    """A neutral card frame: the photo window, a band for the name and a field for figures."""
    w, h = 186, 276
    c = mk.Canvas(w, h)
    outer = mk.rounded_box(12, (238, 232, 214), (214, 204, 180), (120, 104, 74), radius=5)
    # Stretch the nine parts of a small rounded box over the card.
    parts = mk.nine_parts(outer, 5)
    for y in range(h):
        for x in range(w):
            col = 0 if x < 5 else 2 if x >= w - 5 else 1
            row = 0 if y < 5 else 2 if y >= h - 5 else 1
            piece = parts[mk.PIECES[row * 3 + col]]
            px = x if col == 0 else x - (w - 5) if col == 2 else min(1, piece.width - 1)
            py = y if row == 0 else y - (h - 5) if row == 2 else min(1, piece.height - 1)
            c.pixels[y][x] = piece.pixels[py][px]
    c.vertical_gradient(6, 6, w - 6, h - 6, (246, 242, 230), (226, 218, 198))
    # The photo window, inset.
    c.rect(14, 14, w - 14, 160, (96, 84, 60))
    c.vertical_gradient(16, 16, w - 16, 158, (70, 96, 140), (40, 56, 90))
    # The name band and the figures' field.
    c.rect(10, 166, w - 10, 194, (40, 62, 100))
    c.rect(10, 194, w - 10, 196, (232, 184, 64))
    c.rect(14, 202, w - 14, h - 14, (252, 250, 244))
    for y in range(202 + 17, h - 14, 17):
        c.rect(16, y, w - 16, y + 1, (214, 206, 188))
    return c


def trophy(mk):
    w, h = 300, 400
    c = mk.Canvas(w, h)
    gold, dark, light = (226, 176, 48), (150, 104, 20), (255, 232, 150)
    # The cup: a bowl narrowing to the stem.
    bowl = []
    for k in range(0, 41):
        t = k / 40.0
        bowl.append((150 - 95 * (1 - t ** 2.2), 40 + 170 * t))
    bowl += [(150 + 95 * (1 - (1 - k / 40.0) ** 2.2), 40 + 170 * (1 - k / 40.0)) for k in range(0, 41)]
    c.polygon([(x + 3, y + 3) for x, y in bowl], dark)
    c.polygon(bowl, gold)
    c.rect(52, 36, 248, 48, dark)
    c.rect(50, 32, 250, 44, light)
    # The handles.
    for side in (-1, 1):
        cx = 150 + side * 100
        c.ring(cx, 100, 32, 9, dark)
        c.ring(cx, 98, 32, 7, gold)
    c.polygon(bowl, gold)
    for y in range(60, 200):
        c.put(120, y, light, 0.6)
        c.put(121, y, light, 0.6)
    # Stem, knot and the stepped base.
    c.rect(138, 210, 162, 290, gold)
    c.rect(138, 210, 144, 290, light)
    c.disc(150, 252, 18, gold)
    c.rect(100, 290, 200, 310, dark)
    c.rect(96, 286, 204, 300, gold)
    c.rect(80, 310, 220, 360, (60, 40, 30))
    c.rect(70, 356, 230, 384, (46, 30, 22))
    c.rect(110, 322, 190, 346, light)
    return c


def batter(mk, left):
    """A batter seen from the plate, in the box; the right-hander is the mirror image."""
    w, h = 67, 200
    c = mk.Canvas(w, h)
    uniform, skin, helmet, bat = (236, 236, 240), (200, 150, 110), (30, 46, 90), (170, 120, 60)
    # The right-hander is drawn and mirrored for the left-hander.
    c.polygon([(22, 110), (40, 110), (46, 190), (38, 190), (31, 130), (26, 190), (18, 190)], (180, 180, 188))
    c.polygon([(18, 52), (44, 52), (42, 112), (20, 112)], uniform)
    c.rect(14, 188, 28, 196, (20, 20, 20))
    c.rect(36, 188, 50, 196, (20, 20, 20))
    c.disc(31, 36, 12, skin)
    c.disc(31, 31, 12.5, helmet)
    c.rect(18, 30, 46, 34, helmet)
    c.line(30, 62, 50, 56, 6, uniform)
    c.disc(52, 56, 4, skin)
    c.line(52, 58, 36, 4, 4.5, bat)
    c.disc(36, 5, 3, bat)
    if left:
        c.pixels = [list(reversed(row)) for row in c.pixels]
    return c


def count_ball(mk, colour):
    c = mk.Canvas(16, 16)
    c.disc(8, 8, 7, mk.mix(colour, (0, 0, 0), 0.4))
    c.disc(8, 8, 6, colour)
    c.disc(6, 6, 2.2, mk.mix(colour, (255, 255, 255), 0.6))
    return c


def baseball(mk):
    c = mk.Canvas(12, 12)
    c.disc(6, 6, 5.4, (246, 244, 236))
    c.ring(6, 6, 5.4, 0.8, (150, 150, 150))
    for side in (-1, 1):
        for k in range(-3, 4):
            a = k / 3.0 * 0.9
            c.put(int(6 + side * (2.8 + 0.9 * math.cos(a) - 0.9)), int(6 + 3.2 * math.sin(a)), (200, 30, 40))
    return c


def field_small(mk):
    """The field seen from above, home plate at the bottom, as the live screen's diamond."""
    w, h = 280, 234
    c = mk.Canvas(w, h, (26, 90, 40))
    home = (140, 214)
    reach = 196
    # The outfield: a fan of grass from home plate to the wall.
    fan = [home]
    for k in range(0, 31):
        a = math.radians(45 + 90 * k / 30.0)
        fan.append((home[0] + reach * math.cos(a) * 0.98, home[1] - reach * math.sin(a)))
    c.polygon(fan, (46, 128, 58))
    for k in range(0, 31):
        a = math.radians(45 + 90 * k / 30.0)
        c.disc(home[0] + reach * math.cos(a) * 0.98, home[1] - reach * math.sin(a), 2, (30, 60, 40))
    side = 62
    first = (home[0] + side * 0.7071, home[1] - side * 0.7071)
    second = (home[0], home[1] - side * 1.4142)
    third = (home[0] - side * 0.7071, home[1] - side * 0.7071)
    dirt = (176, 124, 76)
    c.disc(second[0], second[1] + 16, 66, dirt)
    c.polygon([home, (first[0] + 14, first[1]), (second[0], second[1] - 14), (third[0] - 14, third[1])], dirt)
    c.polygon([(home[0], home[1] - 14), (first[0] - 10, first[1]), (second[0], second[1] + 10),
               (third[0] + 10, third[1])], (46, 128, 58))
    c.disc(home[0], home[1] - side * 0.68, 6, dirt)
    c.disc(home[0], home[1] - 2, 12, dirt)
    chalk = (244, 244, 238)
    for base in (first, third):
        dx, dy = base[0] - home[0], base[1] - home[1]
        c.line(home[0], home[1], home[0] + dx * 3.1, home[1] + dy * 3.1, 1.2, chalk)
    for bx, by in (first, second, third):
        c.rect(int(bx) - 3, int(by) - 3, int(bx) + 3, int(by) + 3, chalk)
    c.polygon([(home[0] - 4, home[1] - 4), (home[0] + 4, home[1] - 4), (home[0] + 4, home[1]),
               (home[0], home[1] + 3), (home[0] - 4, home[1])], chalk)
    return c


LOGO_GLYPHS = {
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
}


def rvx_logo(mk):
    """The replay view's broadcaster: three letters on a red plate."""
    c = mk.Canvas(61, 21)
    plate = mk.rounded_box(21, (220, 40, 40), (150, 16, 22), (90, 10, 16), radius=4)
    for y in range(21):
        for x in range(61):
            px = x if x < 10 else 20 - (60 - x) if x > 50 else 10
            c.pixels[y][x] = plate.pixels[y][px]
    x = 10
    for ch in "RVX":
        for row, bits in enumerate(LOGO_GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * 2, 3 + row * 2, x + col * 2 + 2, 3 + row * 2 + 2, (255, 255, 255))
        x += 14
    return c


def player_card(mk, side, with_picture):
    """The background of a field marker: a dark plate, with the photo's window when the
    player's picture is shown (at the left of a batter or runner, the right of a fielder)."""
    w, h = 171, 53
    c = mk.Canvas(w, h)
    plate = mk.rounded_box(16, (30, 36, 50), (12, 16, 26), (200, 204, 214), radius=5)
    for y in range(h):
        for x in range(w):
            px = x if x < 6 else 15 - (w - 1 - x) if x >= w - 6 else 6
            py = y if y < 6 else 15 - (h - 1 - y) if y >= h - 6 else 6
            pixel = plate.pixels[py][px]
            c.pixels[y][x] = pixel[:3] + (pixel[3] * 220 // 255,) if pixel[3] else pixel
    if with_picture:
        x0 = 4 if side == "ATTACKING" else w - 4 - 45
        c.rect(x0, 4, x0 + 45, h - 4, (200, 204, 214))
        c.vertical_gradient(x0 + 1, 5, x0 + 44, h - 5, (90, 100, 120), (60, 66, 82))
    return c


def player_card_text(mk, side, with_picture):
    """The recolouring template over a marker: pure red where the team colour goes (the
    caption band), pure green for the edge under it, nothing elsewhere. No pixel is
    smoothed, so the band is exactly the team colour after recolouring."""
    w, h = 171, 53
    c = mk.Canvas(w, h)
    photo = 49 if with_picture else 0
    x0 = 4 + (photo if side == "ATTACKING" else 0)
    x1 = w - 4 - (photo if side == "DEFENDING" else 0)
    # The band lies under the card's name: at the top of a fielder's card, in the middle
    # of a batter's or runner's, whose name stands beside the photo above his ratings.
    top = 4 if side == "DEFENDING" else 18
    for y in range(top, top + 16):
        for x in range(x0, x1):
            c.pixels[y][x] = BAND + (255,)
    for y in range(top + 16, top + 18):
        for x in range(x0, x1):
            c.pixels[y][x] = EDGE + (255,)
    return c


def write_page_pictures(mk, images):
    """Draws every picture of page_picture_table() into images; answers name -> file."""
    named = {}
    drawings = {}
    for word in MOOD_COLOURS:
        drawings["PLAYER_MOOD_" + word] = mood_face(mk, word)
    for word in ("TIRED", "HOT", "COLD", "EXHAUSTED", "INJURED", "LIGHTLY_INJURED", "SUSPENDED"):
        drawings["PLAYER_STATUS_" + word] = status_icon(mk, word)
    drawings["STAR_GOLD"] = star(mk, GOLD_STAR, False)
    drawings["STAR_HALF_GOLD"] = star(mk, GOLD_STAR, True)
    drawings["STAR_SILVER"] = star(mk, SILVER_STAR, False)
    drawings["STAR_HALF_SILVER"] = star(mk, SILVER_STAR, True)
    drawings["NIS_UNREAD"] = envelope(mk, False)
    drawings["NIS_UNREAD_HIGH_PRIORITY"] = envelope(mk, True)
    drawings["PLAYER_TRADING_CARD"] = trading_card(mk)
    drawings["TROPHY"] = trophy(mk)
    drawings["BATTER_LEFT"] = batter(mk, True)
    drawings["BATTER_RIGHT"] = batter(mk, False)
    for word, colour in BALL_COLOURS.items():
        drawings["BALL_" + word] = count_ball(mk, colour)
    drawings["BASEBALL"] = baseball(mk)
    drawings["BASEBALL_FIELD_SMALL"] = field_small(mk)
    drawings["RVX"] = rvx_logo(mk)
    for side in ("ATTACKING", "DEFENDING"):
        for with_picture, suffix in ((True, ""), (False, "_NO_PICTURE")):
            drawings["PLAYER_%s%s" % (side, suffix)] = player_card(mk, side, with_picture)
            drawings["PLAYER_%s_TEXT%s" % (side, suffix)] = player_card_text(mk, side, with_picture)
    drawings["MENU_ARROW_RIGHT"] = mk.arrow(5, 9, "right", (255, 255, 255))
    for name, width, height in page_picture_table():
        canvas = drawings[name]
        assert (canvas.width, canvas.height) == (width, height), name
        file_name = name.lower() + ".png"
        canvas.save(os.path.join(images, file_name))
        named[name] = file_name
    assert set(drawings) == set(named)
    return named


# ---------------------------------------------------------------------------
# The default ballparks
# ---------------------------------------------------------------------------

# The outfield wall of the default pictures, left to right, through the wall points
# the parks' default ball locations use ("W LL" to "W RL").
WALL = [(0, 262), (55, 196), (155, 171), (317, 159), (466, 163), (579, 180), (640, 236)]
HOME = (326, 418)
FIRST = (446, 334)
SECOND = (320, 262)
THIRD = (200, 334)
MOUND = (322, 344)


def wall_y(x):
    for (x0, y0), (x1, y1) in zip(WALL, WALL[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return WALL[-1][1]


def ballpark_picture(mk, turf):
    w, h = 640, 480
    c = mk.Canvas(w, h)
    grass = (58, 150, 70) if turf else (40, 116, 52)
    grass_light = (64, 160, 76) if turf else (50, 132, 62)
    dirt = (170, 116, 70) if not turf else (150, 100, 64)
    # Stands behind the wall, the wall, the warning track and the grass in stripes.
    for x in range(w):
        top = int(wall_y(x + 0.5))
        for y in range(h):
            if y < top - 10:
                shade = (y * 7 + (x // 5) % 3 * 9) % 40
                c.pixels[y][x] = (52 + shade // 2, 50 + shade // 3, 64 + shade // 2, 255)
            elif y < top - 4:
                c.pixels[y][x] = (24, 64, 42, 255)
            elif y < top + 8:
                c.pixels[y][x] = dirt + (255,)
            else:
                stripe = ((x + 2 * y) // 32) % 2
                c.pixels[y][x] = (grass if stripe == 0 else grass_light) + (255,)
    # The infield: on grass a dirt arc with a grass square inside; on turf only the
    # cut-outs round the bases, the mound and home plate.
    if not turf:
        c.disc(MOUND[0], MOUND[1] - 4, 128, dirt)
        inner = [(HOME[0], HOME[1] - 20), (FIRST[0] - 22, FIRST[1]), (SECOND[0], SECOND[1] + 22),
                 (THIRD[0] + 22, THIRD[1])]
        c.polygon(inner, grass)
        # Foul ground below the lines from home to first and third is grass again.
        for x in range(w):
            for y in range(int(wall_y(x + 0.5)) + 8, h):
                dx, dy = x - HOME[0], y - HOME[1]
                if dy > -0.7 * abs(dx) + 12 and math.hypot(dx, dy) > 30:
                    stripe = ((x + 2 * y) // 32) % 2
                    c.pixels[y][x] = (grass if stripe == 0 else grass_light) + (255,)
    for bx, by in (FIRST, SECOND, THIRD):
        c.disc(bx, by, 16 if turf else 10, dirt)
    c.disc(MOUND[0], MOUND[1], 18, dirt)
    c.disc(HOME[0], HOME[1], 30, dirt)
    chalk = (244, 244, 236)
    for base in (FIRST, THIRD):
        dx, dy = base[0] - HOME[0], base[1] - HOME[1]
        reach = 8.0
        while True:
            ex, ey = HOME[0] + dx * reach, HOME[1] + dy * reach
            if 0 <= ex < w and ey >= wall_y(min(max(ex, 0), w - 1)) + 8:
                break
            reach -= 0.05
        c.line(HOME[0], HOME[1], ex, ey, 2, chalk)
    for bx, by in (FIRST, SECOND, THIRD):
        c.rect(bx - 5, by - 4, bx + 5, by + 4, chalk)
    c.rect(MOUND[0] - 5, MOUND[1] - 1, MOUND[0] + 5, MOUND[1] + 1, chalk)
    c.polygon([(HOME[0] - 7, HOME[1] - 6), (HOME[0] + 7, HOME[1] - 6), (HOME[0] + 7, HOME[1]),
               (HOME[0], HOME[1] + 6), (HOME[0] - 7, HOME[1])], chalk)
    for bx in (-24, 12):
        c.rect(HOME[0] + bx, HOME[1] - 16, HOME[0] + bx + 12, HOME[1] - 15, chalk)
        c.rect(HOME[0] + bx, HOME[1] + 8, HOME[0] + bx + 12, HOME[1] + 9, chalk)
        c.rect(HOME[0] + bx, HOME[1] - 16, HOME[0] + bx + 1, HOME[1] + 9, chalk)
        c.rect(HOME[0] + bx + 11, HOME[1] - 16, HOME[0] + bx + 12, HOME[1] + 9, chalk)
    return c


def write_ballparks(mk, folder):
    os.makedirs(folder, exist_ok=True)
    for name, turf in (("default_grass.jpg", False), ("default_turf.jpg", True)):
        picture = ballpark_picture(mk, turf)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(jpeg(picture, 88))


# ---------------------------------------------------------------------------
# A baseline JPEG encoder (4:4:4, the standard tables of the JPEG specification)
# ---------------------------------------------------------------------------

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14,
          21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53,
          60, 61, 54, 47, 55, 62, 63]
LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22,
          29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103,
          121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
            99, 99, 99, 99, 99] + [99] * 32
DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d], [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14,
    0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65,
    0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9,
    0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
    0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
    0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa])
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], [
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32,
    0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16,
    0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39,
    0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86,
    0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8,
    0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9,
    0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa])


def huffman_codes(table):
    counts, symbols = table
    codes = {}
    code = 0
    k = 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def scaled_table(base, quality):
    scale = 5000 // quality if quality < 50 else 200 - quality * 2
    return [max(1, min(255, (q * scale + 50) // 100)) for q in base]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.bits = 0

    def write(self, code, length):
        self.acc = (self.acc << length) | code
        self.bits += length
        while self.bits >= 8:
            self.bits -= 8
            byte = (self.acc >> self.bits) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.acc &= (1 << self.bits) - 1

    def flush(self):
        if self.bits:
            self.write((1 << (8 - self.bits)) - 1, 8 - self.bits)


COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
       for u in range(8)]


def dct(block):
    rows = [[sum(COS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    return [sum(COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]


def magnitude(value):
    length = abs(value).bit_length()
    bits = value if value >= 0 else value + (1 << length) - 1
    return length, bits


def jpeg(canvas, quality):
    w, h = canvas.width, canvas.height
    tables = [scaled_table(LUMA_Q, quality), scaled_table(CHROMA_Q, quality)]
    dc_codes = [huffman_codes(DC_LUMA), huffman_codes(DC_CHROMA)]
    ac_codes = [huffman_codes(AC_LUMA), huffman_codes(AC_CHROMA)]
    planes = [[0.0] * (w * h) for _ in range(3)]
    for y in range(h):
        row = canvas.pixels[y]
        for x in range(w):
            r, g, b = row[x][:3]
            i = y * w + x
            planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128
            planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b
            planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b
    writer = BitWriter()
    previous = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for component in range(3):
                plane = planes[component]
                block = [plane[min(by + j, h - 1) * w + min(bx + i, w - 1)] for j in range(8) for i in range(8)]
                coefficients = dct(block)
                q = tables[0 if component == 0 else 1]
                zz = [int(round(coefficients[ZIGZAG[k]] / q[ZIGZAG[k]])) for k in range(64)]
                which = 0 if component == 0 else 1
                diff = zz[0] - previous[component]
                previous[component] = zz[0]
                length, bits = magnitude(diff)
                writer.write(*dc_codes[which][length])
                if length:
                    writer.write(bits, length)
                run = 0
                for k in range(1, 64):
                    if zz[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        writer.write(*ac_codes[which][0xF0])
                        run -= 16
                    length, bits = magnitude(zz[k])
                    writer.write(*ac_codes[which][(run << 4) | length])
                    writer.write(bits, length)
                    run = 0
                if run:
                    writer.write(*ac_codes[which][0x00])
    writer.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    out = bytearray(b"\xff\xd8")
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for index, table in enumerate(tables):
        out += segment(0xDB, bytes([index]) + bytes(table[ZIGZAG[k]] for k in range(64)))
    out += segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for cls, index, table in ((0, 0, DC_LUMA), (1, 0, AC_LUMA), (0, 1, DC_CHROMA), (1, 1, AC_CHROMA)):
        out += segment(0xC4, bytes([(cls << 4) | index]) + bytes(table[0]) + bytes(table[1]))
    out += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += writer.out
    out += b"\xff\xd9"
    return bytes(out)

#!/usr/bin/env python3
"""Writes data/database/era_stats.txt, era_modifiers.txt and financials.txt.

The source table below holds the major leagues' season figures, 1975 to 2019, per team
game (runs, home runs, steals, walks, strikeouts) and the league slash line, as the
published season totals give them; season counts are rebuilt from them so that each
line reproduces its published AVG and SLG (OBP within a few points). Years whose totals are given whole (2005,
the calibration season) take them as they are. Rates that no published total gives are
interpolated between anchor years (see ERA_DATA_NOTES.txt beside the files).

Run from the repository root: python3 scripts/make_era_files.py
"""
import math
import os

# year: (teams, team games, R/G, HR/G, SB/G, BB/G, SO/G, AVG, OBP, SLG)
SEASONS = {
    1975: (24, 3868, 4.12, 0.67, 0.60, 3.48, 4.92, .258, .327, .369),
    1976: (24, 3878, 3.99, 0.58, 0.72, 3.30, 4.83, .255, .320, .361),
    1977: (26, 4206, 4.47, 0.87, 0.72, 3.35, 5.02, .264, .329, .401),
    1978: (26, 4204, 4.10, 0.71, 0.69, 3.33, 4.77, .258, .323, .379),
    1979: (26, 4196, 4.46, 0.82, 0.67, 3.34, 4.88, .265, .330, .394),
    1980: (26, 4210, 4.29, 0.73, 0.78, 3.20, 4.84, .265, .326, .388),
    1981: (26, 2788, 4.00, 0.64, 0.73, 3.22, 4.82, .256, .320, .364),
    1982: (26, 4214, 4.30, 0.80, 0.70, 3.19, 5.15, .261, .322, .389),
    1983: (26, 4218, 4.31, 0.77, 0.80, 3.29, 5.17, .261, .323, .389),
    1984: (26, 4210, 4.26, 0.79, 0.74, 3.27, 5.37, .260, .322, .385),
    1985: (26, 4206, 4.33, 0.86, 0.76, 3.37, 5.37, .257, .321, .385),
    1986: (26, 4206, 4.41, 0.91, 0.78, 3.44, 5.79, .258, .325, .394),
    1987: (26, 4210, 4.72, 1.06, 0.85, 3.49, 5.95, .263, .331, .415),
    1988: (26, 4200, 4.14, 0.76, 0.82, 3.20, 5.60, .254, .315, .375),
    1989: (26, 4212, 4.13, 0.73, 0.76, 3.25, 5.53, .254, .318, .373),
    1990: (26, 4210, 4.26, 0.79, 0.79, 3.31, 5.67, .258, .322, .385),
    1991: (26, 4208, 4.31, 0.80, 0.77, 3.38, 5.80, .255, .322, .385),
    1992: (26, 4212, 4.12, 0.72, 0.79, 3.23, 5.59, .256, .320, .377),
    1993: (28, 4538, 4.60, 0.89, 0.72, 3.34, 5.80, .265, .331, .403),
    1994: (28, 3200, 4.92, 1.03, 0.68, 3.47, 6.18, .270, .339, .424),
    1995: (28, 4034, 4.85, 1.01, 0.72, 3.56, 6.30, .267, .338, .417),
    1996: (28, 4534, 5.04, 1.09, 0.72, 3.54, 6.35, .270, .340, .427),
    1997: (28, 4532, 4.77, 1.02, 0.72, 3.43, 6.49, .267, .335, .419),
    1998: (30, 4864, 4.79, 1.04, 0.67, 3.44, 6.56, .266, .335, .420),
    1999: (30, 4856, 5.08, 1.14, 0.73, 3.68, 6.41, .271, .345, .434),
    2000: (30, 4858, 5.14, 1.17, 0.60, 3.75, 6.45, .270, .345, .437),
    2001: (30, 4858, 4.78, 1.12, 0.66, 3.20, 6.67, .264, .332, .427),
    2002: (30, 4852, 4.62, 1.04, 0.59, 3.34, 6.47, .261, .331, .417),
    2003: (30, 4860, 4.73, 1.07, 0.55, 3.27, 6.34, .264, .333, .422),
    2004: (30, 4856, 4.81, 1.12, 0.50, 3.26, 6.55, .266, .335, .428),
    2005: (30, 4862, 4.59, 1.03, 0.53, 3.13, 6.30, .264, .330, .419),
    2006: (30, 4858, 4.86, 1.11, 0.57, 3.24, 6.52, .269, .337, .432),
    2007: (30, 4862, 4.80, 1.02, 0.57, 3.33, 6.62, .268, .336, .423),
    2008: (30, 4856, 4.65, 1.00, 0.57, 3.34, 6.77, .264, .333, .416),
    2009: (30, 4860, 4.61, 1.04, 0.60, 3.46, 6.91, .262, .333, .418),
    2010: (30, 4860, 4.38, 0.95, 0.65, 3.25, 7.06, .257, .325, .403),
    2011: (30, 4858, 4.28, 0.94, 0.68, 3.09, 7.10, .255, .321, .399),
    2012: (30, 4860, 4.32, 1.02, 0.66, 3.03, 7.50, .255, .319, .405),
    2013: (30, 4862, 4.17, 0.96, 0.58, 3.01, 7.57, .253, .318, .396),
    2014: (30, 4860, 4.07, 0.86, 0.57, 2.88, 7.70, .251, .314, .386),
    2015: (30, 4858, 4.25, 1.01, 0.52, 2.90, 7.71, .254, .317, .405),
    2016: (30, 4856, 4.48, 1.16, 0.52, 3.11, 8.03, .255, .322, .417),
    2017: (30, 4860, 4.65, 1.26, 0.52, 3.26, 8.25, .255, .324, .426),
    2018: (30, 4862, 4.45, 1.15, 0.51, 3.25, 8.48, .248, .318, .409),
    2019: (30, 4858, 4.83, 1.39, 0.47, 3.27, 8.81, .252, .323, .435),
}

# Season home-run totals as published (they round better than the per-game figure).
HOME_RUNS = {
    1977: 3644, 1987: 4458, 1996: 4962, 1997: 4640, 1998: 5064, 1999: 5528, 2000: 5693,
    2001: 5458, 2002: 5059, 2003: 5207, 2004: 5451, 2005: 5017, 2006: 5386, 2007: 4957,
    2008: 4878, 2009: 5042, 2010: 4613, 2011: 4552, 2012: 4934, 2013: 4661, 2014: 4186,
    2015: 4909, 2016: 5610, 2017: 6105, 2018: 5585, 2019: 6776,
}

# The calibration season, whole: AB, H, 2B, 3B, HR, BB, HBP, SO.
WHOLE = {2005: (166335, 43991, 8863, 888, 5017, 15207, 1802, 30644)}

# Per team game, between anchor years (linear in between).
ANCHORS = {
    #        1975   1980   1985   1990   1995   2000   2005   2010   2015   2019
    "3B":   (0.27, 0.29, 0.24, 0.22, 0.20, 0.18, 0.18, 0.18, 0.16, 0.14),
    "HBP":  (0.18, 0.17, 0.19, 0.20, 0.28, 0.36, 0.37, 0.33, 0.35, 0.41),
    "SF":   (0.29, 0.29, 0.29, 0.28, 0.28, 0.28, 0.27, 0.26, 0.25, 0.23),
    "SH":   (0.55, 0.50, 0.44, 0.40, 0.34, 0.28, 0.27, 0.32, 0.23, 0.16),
    "CS":   (0.34, 0.37, 0.32, 0.33, 0.30, 0.27, 0.23, 0.23, 0.20, 0.17),
    "GIDP": (0.80, 0.80, 0.78, 0.77, 0.78, 0.80, 0.79, 0.77, 0.74, 0.70),
    "E":    (0.89, 0.80, 0.75, 0.70, 0.70, 0.69, 0.65, 0.59, 0.58, 0.56),
    "WP":   (0.22, 0.22, 0.23, 0.25, 0.28, 0.30, 0.28, 0.31, 0.34, 0.38),
    "BK":   (0.03, 0.04, 0.04, 0.06, 0.05, 0.04, 0.04, 0.04, 0.03, 0.03),
    "PB":   (0.08, 0.08, 0.08, 0.08, 0.07, 0.07, 0.06, 0.06, 0.05, 0.05),
    # Outs made per team game (rain-shortened games and unplayed bottom ninths).
    "OUTS": (26.8, 26.8, 26.8, 26.8, 26.8, 26.8, 26.8, 26.8, 26.8, 26.8),
    # Starters' outs per start.
    "SPO":  (20.4, 19.8, 18.9, 18.3, 17.7, 17.7, 17.7, 18.0, 17.4, 15.6),
    # Outs at bat per game beyond the rule below (runners put out on the bases were
    # fewer before the 1990s).
    "ABFIX": (0.80, 0.70, 0.70, 0.50, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00),
    # Doubles per game, half the weight before 1993 (later seasons rebuild them from SLG).
    "2B":   (1.50, 1.55, 1.60, 1.63, 1.76, 1.87, 1.82, 1.80, 1.79, 1.78),
    # Ground outs / (ground outs + air outs).
    "GB":   (0.54, 0.54, 0.54, 0.53, 0.53, 0.52, 0.52, 0.53, 0.52, 0.47),
}
ANCHOR_YEARS = (1975, 1980, 1985, 1990, 1995, 2000, 2005, 2010, 2015, 2019)
# The one balk year.
BALKS_PER_GAME = {1988: 0.22, 1987: 0.05, 1989: 0.07}

# Published minimum salary and average salary; average attendance per game; average
# ticket price (from 1991 as published, earlier estimated).
MONEY = {
    # year: (minimum, average salary, attendance, ticket)
    1975: (16000, 44676, 15400, 3.00), 1976: (19000, 51501, 16100, 3.10),
    1977: (19000, 76066, 18400, 3.30), 1978: (21000, 99876, 19300, 3.50),
    1979: (21000, 113558, 20700, 3.80), 1980: (30000, 143756, 20400, 4.30),
    1981: (32500, 185651, 19100, 4.60), 1982: (33500, 241497, 21200, 5.00),
    1983: (35000, 289194, 21700, 5.30), 1984: (40000, 329408, 21300, 5.60),
    1985: (60000, 371571, 22300, 5.90), 1986: (60000, 412520, 22600, 6.20),
    1987: (62500, 412454, 24700, 6.60), 1988: (62500, 438729, 25200, 7.00),
    1989: (68000, 497254, 26200, 7.50), 1990: (100000, 597537, 26000, 8.10),
    1991: (100000, 851492, 27000, 8.64), 1992: (109000, 1028667, 26500, 9.41),
    1993: (109000, 1076089, 31000, 9.60), 1994: (109000, 1168263, 31300, 10.45),
    1995: (109000, 1110766, 25000, 10.76), 1996: (109000, 1119981, 26500, 11.32),
    1997: (150000, 1336609, 27900, 12.06), 1998: (170000, 1398831, 29000, 13.58),
    1999: (200000, 1611166, 28900, 14.45), 2000: (200000, 1895630, 29900, 16.22),
    2001: (200000, 2138896, 29900, 17.20), 2002: (200000, 2295649, 28000, 17.85),
    2003: (300000, 2372189, 27800, 18.30), 2004: (300000, 2313535, 30100, 19.82),
    2005: (316000, 2476589, 30800, 21.17), 2006: (327000, 2699292, 31300, 22.21),
    2007: (380000, 2820177, 32700, 22.77), 2008: (390000, 3154845, 32400, 25.40),
    2009: (400000, 3240206, 30200, 26.64), 2010: (400000, 3297828, 30100, 26.74),
    2011: (414000, 3305393, 30200, 26.91), 2012: (480000, 3213479, 30800, 27.48),
    2013: (490000, 3386212, 30500, 27.73), 2014: (500000, 3818923, 30300, 28.94),
    2015: (507500, 3952252, 30400, 28.94), 2016: (507500, 4380000, 30100, 31.00),
    2017: (535000, 4470000, 30000, 32.44), 2018: (545000, 4095686, 28800, 32.99),
    2019: (555000, 4051490, 28200, 33.96),
}
# Estimated: a club's media money (national contracts shared plus local rights) and
# its coaches' average pay, between anchor years.
MONEY_ANCHOR_YEARS = (1975, 1980, 1985, 1990, 1995, 2000, 2005, 2008, 2010, 2015, 2019)
MEDIA = (1600000, 2600000, 6000000, 13000000, 9000000, 15000000, 17500000, 20833333, 22000000,
         28000000, 34000000)
COACH = (30000, 40000, 60000, 85000, 110000, 140000, 175000, 200000, 210000, 250000, 290000)
# The salary tiers (highest first) as shares of the average salary, those of 2008.
TIER_SHARES = [15000000, 10000000, 6000000, 3500000, 1500000, 1000000, 600000, 450000]


def between(anchor_years, values, year):
    for i in range(len(anchor_years) - 1):
        a, b = anchor_years[i], anchor_years[i + 1]
        if a <= year <= b:
            f = (year - a) / (b - a)
            return values[i] + (values[i + 1] - values[i]) * f
    raise ValueError(year)


def rate(name, year):
    if name == "BK" and year in BALKS_PER_GAME:
        return BALKS_PER_GAME[year]
    return between(ANCHOR_YEARS, ANCHORS[name], year)


def season(year):
    teams, g, r_g, hr_g, sb_g, bb_g, so_g, avg, obp, slg = SEASONS[year]
    hbp = round(rate("HBP", year) * g)
    sf = round(rate("SF", year) * g)
    if year in WHOLE:
        ab, h, d, t, hr, bb, hbp, so = WHOLE[year]
    else:
        bb = round(bb_g * g)
        so = round(so_g * g)
        hr = HOME_RUNS.get(year, round(hr_g * g))
        # Outs made at bat: the team's outs less those of sacrifices, caught stealing and
        # the second outs of double plays (the constant from the 2005 totals); the hits
        # follow from the average.
        batting_outs = g * (rate("OUTS", year) - rate("SH", year) - rate("SF", year) - rate("CS", year)
                            - rate("GIDP", year) - 0.08 + rate("ABFIX", year))
        ab = round(batting_outs / (1.0 - avg))
        h = round(avg * ab)
        t = round(rate("3B", year) * g)
        d = round(slg * ab) - h - 2 * t - 3 * hr
        if year < 1993:
            # Halfway between the slugging rebuild and the doubles trend.
            d = round((d + rate("2B", year) * g) / 2)
    s = {"year": year, "teams": teams, "G": g, "AB": ab, "H": h, "2B": d, "3B": t, "HR": hr,
         "BB": bb, "HBP": hbp, "SO": so, "SF": sf}
    s["R"] = round(r_g * g)
    s["SB"] = round(sb_g * g)
    for name in ("SH", "CS", "GIDP", "E", "WP", "BK", "PB"):
        s[name] = round(rate(name, year) * g)
    s["OUTS"] = round(rate("OUTS", year) * g)
    s["SPO"] = round(rate("SPO", year) * g)
    return s


def stats_line(s):
    on_first = s["H"] - s["2B"] - s["3B"] - s["HR"] + s["BB"] + s["HBP"]
    pa = s["AB"] + s["BB"] + s["HBP"] + s["SH"] + s["SF"]
    outs = s["OUTS"]
    # Chances: putouts are the outs, assists about 0.4 of them.
    chances = outs + round(0.4 * outs) + s["E"]
    fpct = (chances - s["E"]) / chances
    bip_outs = s["AB"] - s["H"] - s["SO"] + s["SH"] + s["SF"]
    gb_share = rate("GB", s["year"])
    go = round(gb_share * bip_outs)
    ao = bip_outs - go
    cols = [
        s["year"], s["AB"], s["H"], s["2B"], s["3B"], s["HR"], s["BB"], s["HBP"], s["SO"],  # 0-8
        s["R"], s["SB"], s["SH"], s["SF"], s["GIDP"], s["CS"],  # 9-14
        "%.4f" % ((s["SB"] + s["CS"]) / on_first),  # 15
        "%.4f" % (s["SB"] / (s["SB"] + s["CS"])),  # 16
        s["E"], "%.4f" % fpct, s["G"], pa,  # 17-20
        "%.4f" % (s["GIDP"] / on_first), "1.0000",  # 21-22
        on_first, outs, s["G"], s["SPO"],  # 23-26
        "%.3f" % (s["H"] / s["AB"]),  # 27
        "%.3f" % ((s["H"] + s["BB"] + s["HBP"]) / (s["AB"] + s["BB"] + s["HBP"] + s["SF"])),  # 28
        "%.2f" % (outs / s["G"]),  # 29
        "%.3f" % ((s["H"] + s["2B"] + 2 * s["3B"] + 3 * s["HR"]) / s["AB"]),  # 30
        go, "%.4f" % (go / (go + ao)), ao,  # 31-33
        s["WP"], s["BK"], s["PB"],  # 34-36
        "%.5f" % (s["WP"] / outs), "%.5f" % (s["BK"] / outs), "%.5f" % (s["PB"] / outs),  # 37-39
        "%.5f" % (s["SF"] / (outs - s["SO"])),  # 40
    ]
    return ",".join(str(c) for c in cols)


# How the ratings of a generated league's players are spread as they play a 2005 season
# (batters by plate appearances, pitchers by batters faced): for each rating its mean
# and 39 quantiles. Written by bench/era_sweep_bench.cpp (KWEL_ERA_RATINGS); refresh it
# when the player generator changes.
SPREAD_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "era_rating_spread.txt")


def read_spread():
    spread = {}
    with open(SPREAD_FILE) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.strip().split(",")
            spread[cells[0]] = (float(cells[2]), [float(c) for c in cells[3:]])
    return spread


# The game's conversion of a batter's babip rating into his BABIP.
def batting_babip(rating):
    return rating / 500.0 + 0.1 if rating <= 100 else (rating - 100) / 1000.0 + 0.3


def behind_fielders(fielding):
    """How much more often balls in play fall for hits than the plate appearance's draw
    says behind fielders of the year's fielding modifier, against modern fielders.
    First measured with bench/era_sweep_bench.cpp on the 2005 league, four seeds,
    fielding alone at 0.863 (BABIP +5.7%, an exponent of -0.376). The first seasons of
    worlds made as the new game makes them, 24 worlds each (bench/realism_years_bench.cpp;
    2005 by the new-world realism test), still batted a line that fell with the year's
    fielding with contact made up by that law: AVG +0.0%, -1.0%, -1.4%, -1.3%, -1.7% and
    -2.7% against their lines in 1976, 1987, 2000, 2005, 2008 and 2014 (fielding 0.863
    .. 1.057), 11.6% of AVG for each unit of the log of the modifier, some 12.9% of
    BABIP: the fielders' range and arms reach the balls in play more than the single
    league showed, -0.505 in all. The runners' speed moves it by less than these
    measurements can tell (1.159: +0.0%)."""
    return fielding ** -0.505


def mean(values):
    return sum(values) / len(values)


def solve(convert, values, wanted):
    """The factor on every rating that moves the mean of what they convert to by the
    share wanted (the conversions rise or fall steadily with the rating)."""
    base = mean([convert(v) for v in values])

    def moved(m):
        return mean([convert(min(255.0, max(1.0, v * m))) for v in values]) / base

    low, high = 0.2, 5.0
    rising = moved(high) > moved(low)
    for _ in range(60):
        mid = (low + high) / 2
        if (moved(mid) < wanted) == rising:
            low = mid
        else:
            high = mid
    return (low + high) / 2


def creation_line(s, ref, spread):
    """The year's ten player-creation modifiers (2005, the modern line, is 1.000). A
    league's players are made to describe its reference line, so the year's batting and
    pitching level needs no modifier: gap, power, eye, strikeouts, stuff, movement and
    control are 1.000. Speed and fielding carry what the line does not (steal attempts
    and errors), and contact makes up for what the year's fielders do to balls in play,
    so that they still fall for hits as the year's line says."""
    def steals(x):
        return (x["SB"] + x["CS"]) / (x["H"] - x["2B"] - x["3B"] - x["HR"] + x["BB"] + x["HBP"])

    def errors(x):
        return x["E"] / x["OUTS"]

    # Speed and fielding act through the running game and the fielders, less than in
    # proportion: the square root of the year's ratio.
    speed = math.sqrt(steals(s) / steals(ref))
    fielding = math.sqrt(errors(ref) / errors(s))
    contact = solve(batting_babip, spread["babip"][1], 1.0 / behind_fielders(fielding))
    mods = [contact, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, speed, fielding]
    if s["year"] == ref["year"]:
        mods = [1.0] * len(mods)
    return ",".join([str(s["year"])] + ["%.3f" % m for m in mods])


def money(amount):
    return '"$' + format(int(amount), ",") + '"'


def financials_line(year):
    minimum, average, attendance, ticket = MONEY[year]
    scale = average / MONEY[2008][1]
    cash = round(10000000 * scale, -5)
    coach = round(between(MONEY_ANCHOR_YEARS, COACH, year), -3)
    media = round(between(MONEY_ANCHOR_YEARS, MEDIA, year), -4)
    tiers = []
    for share in TIER_SHARES:
        tiers.append(max(round(share * scale, -3), minimum))
    # Tiers never fall below the minimum and keep their order.
    for i in range(len(tiers) - 2, -1, -1):
        tiers[i] = max(tiers[i], tiers[i + 1])
    cols = [str(year), money(average), money(cash), money(coach), money(minimum)]
    cols += [money(t) for t in tiers]
    cols += [money(media), str(attendance), '"$%.2f"' % ticket]
    return ",".join(cols)


def main():
    out = os.path.join("data", "database")
    seasons = {y: season(y) for y in sorted(SEASONS)}
    ref = seasons[2005]
    with open(os.path.join(out, "era_stats.txt"), "w") as f:
        for y in sorted(seasons):
            f.write(stats_line(seasons[y]) + "\n")
    spread = read_spread()
    with open(os.path.join(out, "era_modifiers.txt"), "w") as f:
        for y in sorted(seasons):
            f.write(creation_line(seasons[y], ref, spread) + "\n")
    with open(os.path.join(out, "financials.txt"), "w") as f:
        for y in sorted(MONEY):
            f.write(financials_line(y) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes ready-made schedule files (.lsdl) for league structures given by their
schedule code, for the patterns the built-in generator cannot make (interleague play,
unbalanced schedules). Each file is named by its code and lands in data/schedules.

A code reads: ILY_ or ILN_ (interleague play or not), BGY_ or BGN_ (balanced or not),
G<games>_, then either T<teams>_ (one balanced scope) or, per sub-league, SL<n>_ and per
division D<n>_T<teams>_, and finally C_.

Teams meet their division rivals more often in an unbalanced schedule; with interleague
play a team meets the other sub-league's division of its own division's number (all of
that sub-league when the division counts differ); a balanced schedule meets every
opponent equally often. Home games are kept as near half of each team's games as the
series allow. Two sub-leagues of three divisions of five with interleague play and 162
games get that shape's own season (fifteen_club_series), every club at home for 81.
The other shapes of two sub-leagues of three divisions with interleague play and 162
games (the big leagues of 1997 and of 1998-2012) play their interleague games as those
seasons did, one series against each club of the paired division (big_league_ideal);
each club is at home for 81 and has an off day at least every 21 days.

Usage: scripts/make_schedules.py CODE [CODE ...]   (or --from FILE, one code a line,
"#" starts a comment line; --out FOLDER writes elsewhere). The preset leagues' codes are
listed in data/schedules/codes.txt:
    scripts/make_schedules.py --from data/schedules/codes.txt
and the imported seasons' codes that the generator cannot fill in
data/schedules/historical_codes.txt.
The output is deterministic: the same code always gives the same file.
"""
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "schedules")

INTERLEAGUE_SHARE = 0.12  # of a team's games, when the league plays interleague games
DIVISION_WEIGHT = 3       # an unbalanced schedule's division rival against another opponent
MOST_DAYS_IN_A_ROW = 20   # game days before an off day, in the big leagues' shapes
LAYOUT_TRIES = 3000       # layouts of such a season, of which the shortest is kept
LAYOUT_JITTER = 3         # games left, by which the layout's order of claims is shaken


class Structure:
    def __init__(self, code):
        self.code = code
        parts = [p for p in code.split("_") if p]
        if len(parts) < 4 or parts[-1] != "C":
            raise ValueError("not a schedule code: " + code)
        self.inter_league = parts[0] == "ILY"
        self.balanced = parts[1] == "BGY"
        if parts[0] not in ("ILY", "ILN") or parts[1] not in ("BGY", "BGN") or not parts[2].startswith("G"):
            raise ValueError("not a schedule code: " + code)
        self.games = int(parts[2][1:])
        self.teams = []  # (sub-league, division) per team, in file order
        rest = parts[3:-1]
        if len(rest) == 1 and rest[0].startswith("T"):
            self.teams = [(0, 0)] * int(rest[0][1:])
        else:
            sub, div = -1, -1
            for token in rest:
                if token.startswith("SL"):
                    sub += 1
                    div = -1
                elif token.startswith("D"):
                    div += 1
                elif token.startswith("T"):
                    self.teams += [(sub, div)] * int(token[1:])
                else:
                    raise ValueError("unknown part " + token + " in " + code)
        if len(self.teams) < 2:
            raise ValueError("a schedule needs two teams: " + code)


def pair_class(s, a, b):
    """0 same division, 1 same sub-league, 2 interleague."""
    if s.teams[a] == s.teams[b]:
        return 0
    if s.teams[a][0] == s.teams[b][0]:
        return 1
    return 2


def interleague_partners(s, a):
    """The other sub-league's teams a team meets: those of the division with its own
    division's number when both sub-leagues have as many divisions, else all of them."""
    sub, div = s.teams[a]
    other = [b for b in range(len(s.teams)) if s.teams[b][0] != sub]
    divisions = {}
    for b in range(len(s.teams)):
        divisions.setdefault(s.teams[b][0], set()).add(s.teams[b][1])
    counts = {len(d) for d in divisions.values()}
    if len(divisions) == 2 and len(counts) == 1:
        return [b for b in other if s.teams[b][1] == div]
    return other


def ideal_games(s):
    """The games each team would like against each opponent, as fractions; a pair's
    value is the mean of both sides' wishes, so that it is symmetric."""
    n = len(s.teams)
    has_inter = s.inter_league and len({t[0] for t in s.teams}) > 1
    ideal = {(a, b): 0.0 for a in range(n) for b in range(a + 1, n)}
    if big_league_sides(s):
        return big_league_ideal(s)
    for a in range(n):
        if s.balanced:
            # Balanced: every opponent the league lets a team meet, equally often.
            opponents = [b for b in range(n) if b != a and (has_inter or pair_class(s, a, b) < 2)]
            for b in opponents:
                ideal[(min(a, b), max(a, b))] += s.games / len(opponents) / 2
            continue
        same = [b for b in range(n) if b != a and pair_class(s, a, b) < 2]
        other = interleague_partners(s, a) if has_inter else []
        inter = round(s.games * INTERLEAGUE_SHARE) if other else 0
        if not same:
            inter = s.games
        weights = {b: (DIVISION_WEIGHT if pair_class(s, a, b) == 0 else 1) for b in same}
        total = sum(weights.values())
        for b in same:
            ideal[(min(a, b), max(a, b))] += (s.games - inter) * weights[b] / total / 2
        for b in other:
            ideal[(min(a, b), max(a, b))] += inter / len(other) / 2
    return ideal


def targets(s):
    """Whole games between each pair, every team reaching exactly the games per team,
    each pair as close to its ideal share as the whole numbers allow."""
    n = len(s.teams)
    ideal = ideal_games(s)
    whole = {pair: int(value) for pair, value in ideal.items()}
    count = [0] * n
    for (a, b), g in whole.items():
        count[a] += g
        count[b] += g

    def key(a, b):
        return (min(a, b), max(a, b))

    def want(a, b):
        """How much a pair lacks of its ideal; pairs the league never plays lack nothing."""
        pair = key(a, b)
        return ideal[pair] - whole[pair] if ideal[pair] > 0 else -1000.0

    # The big leagues' interleague games are fixed; only games within a sub-league fill.
    fixed_inter = big_league_sides(s)

    def open_pair(a, b):
        return not (fixed_inter and pair_class(s, a, b) == 2)

    while True:
        short = [t for t in range(n) if count[t] < s.games]
        if not short:
            break
        a = min(short, key=lambda t: (count[t] - s.games, t))
        partners = [b for b in short if b != a and open_pair(a, b)]
        if partners:
            b = max(partners, key=lambda b: (want(a, b), -b))
            whole[key(a, b)] += 1
            count[a] += 1
            count[b] += 1
            continue
        if s.games - count[a] < 2:
            break  # an odd number of team games in all: one team stays a game short
        # Alone short by two or more: take a game between two others and give each of
        # them a game against this team instead.
        donors = [(b, c) for (b, c), g in whole.items()
                  if g > 0 and a not in (b, c) and open_pair(b, c) and open_pair(a, b) and open_pair(a, c)]
        if not donors:
            break
        b, c = max(donors, key=lambda p: (want(a, p[0]) + want(a, p[1]) - want(p[0], p[1]), -p[0], -p[1]))
        whole[(b, c)] -= 1
        whole[key(a, b)] += 1
        whole[key(a, c)] += 1
        count[a] += 2
    return whole


def balance_homes(s, series):
    """Turns series round (home for away) while that brings the teams' home games
    closer to half their games."""
    home = [0] * len(s.teams)
    for h, _, length in series:
        home[h] += length
    half = s.games / 2
    improved = True
    while improved:
        improved = False
        for item in series:
            h, a, length = item
            before = (home[h] - half) ** 2 + (home[a] - half) ** 2
            after = (home[h] - length - half) ** 2 + (home[a] + length - half) ** 2
            if after < before:
                home[h] -= length
                home[a] += length
                item[0], item[1] = a, h
                improved = True


def even_homes(s, series, rng):
    """After balance_homes, turns series round until every team is at home for exactly
    half its games. balance_homes stops where no single series brings two teams
    closer; here a chain of series turns round whenever that leaves the teams no farther
    from half in all, so that the search walks across such level ground until every team
    is at half."""
    n = len(s.teams)
    if s.games % 2:
        return
    half = s.games // 2
    home = [0] * n
    for h, _, length in series:
        home[h] += length
    of_team = [[] for _ in range(n)]
    for item in series:
        of_team[item[0]].append(item)
        of_team[item[1]].append(item)

    def turned(items):
        change = {}
        for h, a, length in items:
            change[h] = change.get(h, 0) - length
            change[a] = change.get(a, 0) + length
        return change

    def gain(change):
        return sum((home[t] + d - half) ** 2 - (home[t] - half) ** 2 for t, d in change.items())

    for _ in range(400000):
        if all(h == half for h in home):
            return
        # A chain of one to four series: each next one belongs to the far team of the
        # one before, which hosts one of the two and visits in the other, so its home
        # games move by the difference of their lengths only.
        team = rng.randrange(n)
        items = [rng.choice(of_team[team])]
        for _ in range(rng.randrange(4)):
            last = items[-1]
            far = last[1] if last[0] == team else last[0]
            hosting = last[0] == far
            others = [x for x in of_team[far] if (x[0] == far) != hosting and x not in items]
            if not others:
                break
            items.append(rng.choice(others))
            team = far
        change = turned(items)
        if gain(change) <= 0:
            for item in items:
                item[0], item[1] = item[1], item[0]
            for t, d in change.items():
                home[t] += d
    raise ValueError("cannot put every team at home for half its games: " + s.code)


def big_league_series_lengths(games):
    """series_lengths, but a meeting of only three-game series (six, nine, ... games)
    plays one series of four and one of two in place of two of them: a club of the big
    leagues' shape whose series were all of three could only be at home for a multiple of
    three, and one home game more or less could then never move to it or from it."""
    out = series_lengths(games)
    if len(out) >= 2 and set(out) == {3}:
        out[-2:] = [4, 2]
    return out


def series_lengths(games):
    out = []
    while games > 4:
        out.append(3)
        games -= 3
    if games == 4:
        out += [2, 2]
    elif games:
        out.append(games)
    return out


def big_league_sides(s):
    """True for two sub-leagues of three divisions each with interleague play and 162
    games, unbalanced: the big leagues' shape since they first played interleague games."""
    if not s.inter_league or s.balanced or s.games != 162:
        return False
    return sorted(set(s.teams)) == [(sub, div) for sub in (0, 1) for div in (0, 1, 2)]


def paired_division_games(s, a, b):
    """Games between two clubs of paired divisions in the big leagues' shape: one series,
    of four (two of two) when both divisions have four clubs, else of three. A club then
    plays 12 to 18 interleague games, as the seasons 1997-2012 gave their clubs."""
    size = lambda team: sum(1 for t in s.teams if t == s.teams[team])
    return 4 if size(a) == 4 and size(b) == 4 else 3


def big_league_ideal(s):
    """The big leagues' shape: the interleague games fixed by paired_division_games, the
    rest of a club's season within its sub-league, a division rival DIVISION_WEIGHT
    times as often as another club. A sub-league's clubs can fill their seasons among
    themselves only when the interleague games are even in number, and each sub-league
    can host half of them only when not all are three-game series: when they are odd,
    the first clubs of the two smallest paired divisions meet four times, in two series
    of two."""
    n = len(s.teams)
    ideal = {(a, b): 0.0 for a in range(n) for b in range(a + 1, n)}
    for a in range(n):
        for b in range(a + 1, n):
            if pair_class(s, a, b) == 2 and s.teams[a][1] == s.teams[b][1]:
                ideal[(a, b)] = paired_division_games(s, a, b)
    if sum(ideal.values()) % 2:
        size = lambda team: sum(1 for t in s.teams if t == s.teams[team])
        a, b = min((pair for pair, g in ideal.items() if g > 0),
                   key=lambda p: (size(p[0]) * size(p[1]), p[0], p[1]))
        ideal[(a, b)] += 1
    fixed = dict(ideal)
    for a in range(n):
        inter = sum(g for (b, c), g in fixed.items() if a in (b, c))
        same = [b for b in range(n) if b != a and pair_class(s, a, b) < 2]
        weights = {b: (DIVISION_WEIGHT if pair_class(s, a, b) == 0 else 1) for b in same}
        total = sum(weights.values())
        for b in same:
            ideal[(min(a, b), max(a, b))] += (s.games - inter) * weights[b] / total / 2
    return ideal


def fifteen_club_sides(s):
    """True for two sub-leagues of three divisions of five with interleague play and 162
    games, the shape the big leagues have had since they became two leagues of fifteen."""
    if not s.inter_league or s.balanced or s.games != 162:
        return False
    shape = {}
    for team in s.teams:
        shape[team] = shape.get(team, 0) + 1
    return sorted(shape) == [(sub, div) for sub in (0, 1) for div in (0, 1, 2)] and set(shape.values()) == {5}


def fifteen_club_series(s):
    """That shape's own season, as its real schedules since then were drawn: 19 games
    against each division rival (76), 6 or 7 against each other club of the sub-league
    (66), 4 against each club of the other sub-league's division of the same number (20).
    Every club is at home for exactly 81: a division rival hosts 10 of their 19 for two
    rivals and 9 for the other two; of the six 7-game opponents a club hosts 4 for three
    of them; 6 and 4 games split evenly. Series: 19 = 3+3+4 at one park and 3+3+3 at the
    other, 7 = 4 and 3, 6 = 3 and 3, 4 = 2 and 2."""
    slot = {}
    for index, team in enumerate(s.teams):
        slot.setdefault(team, []).append(index)
    series = []

    def add(host, guest, lengths):
        for length in lengths:
            series.append([host, guest, length])

    for sub in (0, 1):
        for div in range(3):
            clubs = slot[(sub, div)]
            for i in range(5):
                for step in (1, 2):
                    a, b = clubs[i], clubs[(i + step) % 5]
                    add(a, b, [3, 3, 4])
                    add(b, a, [3, 3, 3])
        # Between divisions d and d + 1 (mod 3): club i of d meets club j of d + 1 seven
        # times when (j - i) mod 5 is 0, 1 or 2, and hosts four of them for 0 and 1; the
        # cycle of the three divisions gives every club three 4-game home sets.
        for div in range(3):
            first, second = slot[(sub, div)], slot[(sub, (div + 1) % 3)]
            for i in range(5):
                for j in range(5):
                    a, b = first[i], second[j]
                    d = (j - i) % 5
                    if d in (0, 1):
                        add(a, b, [4]), add(b, a, [3])
                    elif d == 2:
                        add(b, a, [4]), add(a, b, [3])
                    else:
                        add(a, b, [3]), add(b, a, [3])
    for div in range(3):
        for a in slot[(0, div)]:
            for b in slot[(1, div)]:
                add(a, b, [2]), add(b, a, [2])
    return series


def schedule(s):
    rng = random.Random(s.code)
    series = []
    if fifteen_club_sides(s):
        series = fifteen_club_series(s)
    else:
        split = big_league_series_lengths if big_league_sides(s) else series_lengths
        for (a, b), g in sorted(targets(s).items()):
            for i, length in enumerate(split(g)):
                home, away = (a, b) if i % 2 == 0 else (b, a)
                series.append([home, away, length])
        balance_homes(s, series)
        if big_league_sides(s):
            even_homes(s, series, rng)
    # The big leagues' seasons also keep their calendar's rule of an off day at least
    # every 21 days; the files of the other shapes were made without it.
    longest_run = MOST_DAYS_IN_A_ROW if big_league_sides(s) else None
    if not big_league_sides(s) or fifteen_club_sides(s):
        return games_of(lay_out(s, series, rng, longest_run))
    # Off days lengthen the season: of many layouts, each with the order of the teams'
    # claims a little shaken, the shortest, so that the season and its playoffs end in
    # their weeks (a season of the major-league preset has 176 days).
    best = None
    for _ in range(LAYOUT_TRIES):
        placed = lay_out(s, [list(item) for item in series], rng, longest_run, LAYOUT_JITTER)
        days = max(start + length - 1 for start, _, _, length in placed)
        if best is None or days < best[0]:
            best = (days, placed)
    return games_of(best[1])


def games_of(placed):
    return [(start + d, home + 1, away + 1) for start, home, away, length in placed for d in range(length)]


def lay_out(s, series, rng, longest_run, jitter=0):
    """The series in calendar order from day 1: each day every team free and rested
    starts its next series, teams with the most games left first (their games left
    shaken by up to jitter). Gives each series as (first day, home, away, length)."""
    rng.shuffle(series)
    n = len(s.teams)
    remaining = [0] * n
    for home, away, length in series:
        remaining[home] += length
        remaining[away] += length
    busy_until = [0] * n
    run_start = [1] * n  # first day of each team's current run of game days
    placed = []  # (first day, home, away, length) of each series
    day = 0

    def rested(team, length):
        if longest_run is None:
            return True
        start = run_start[team] if busy_until[team] == day - 1 else day
        return day + length - start <= longest_run

    while series:
        day += 1
        # Teams with the most games left go first, so that all finish together.
        if jitter:
            series.sort(key=lambda x: rng.random() * jitter - (remaining[x[0]] + remaining[x[1]]))
        else:
            series.sort(key=lambda x: -(remaining[x[0]] + remaining[x[1]]))
        kept = []
        for item in series:
            home, away, length = item
            if busy_until[home] < day and busy_until[away] < day and rested(home, length) and rested(away, length):
                for team in (home, away):
                    if busy_until[team] != day - 1:
                        run_start[team] = day
                placed.append((day, home, away, length))
                busy_until[home] = busy_until[away] = day + length - 1
                remaining[home] -= length
                remaining[away] -= length
            else:
                kept.append(item)
        series = kept
    return placed


def write(s, folder):
    games = schedule(s)
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', "",
             '<SCHEDULE type="%s" inter_league="%d" balanced_games="%d" games_per_team="%d">'
             % (s.code, 1 if s.inter_league else 0, 1 if s.balanced else 0, s.games),
             "\t<GAMES>"]
    for day, home, away in sorted(games):
        time = 1305 if day % 7 == 0 else 1905  # a day game once a week
        lines.append('\t\t<GAME day="%d" time="%d" away="%d" home="%d" />' % (day, time, away, home))
    lines += ["\t</GAMES>", "</SCHEDULE>", ""]
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, s.code + ".lsdl")
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(lines))
    return path


def main(argv):
    codes = []
    folder = OUT
    i = 0
    while i < len(argv):
        if argv[i] == "--from":
            with open(argv[i + 1], encoding="utf-8") as f:
                codes += [line.strip() for line in f if line.strip() and not line.startswith("#")]
            i += 2
        elif argv[i] == "--out":
            folder = argv[i + 1]
            i += 2
        else:
            codes.append(argv[i])
            i += 1
    if not codes:
        print(__doc__)
        return 2
    for code in codes:
        print(write(Structure(code), folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

/*
 * Builds binary files in memory as zero-filled byte vectors, sets chosen offsets through the put_
 * helpers and saves the result. small_league() returns a LEAGUE_FOLDER whose public members a test
 * can change before write(), which stores what files() assembles at that moment. Games, sub-league
 * blocks and rosters refer to teams and players by their 1-based place in the vectors, so the
 * order of the push_back calls matters.
 */
#pragma once
// Writes the seven files of a league folder of the previous generation from their byte
// tables, for the import's tests: every byte the import does not read stays zero. The
// default league is small and made up: two sub-leagues of one division with two teams
// each, two parks, eight players on the rosters, one retired player and a few games.
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data_io/previous_league/previous_league_files.h"
#include "tests/common/test_files.h"

namespace previous_league_writer
{
using BYTES = std::vector<uint8_t>;

// Every other helper ends here, so this one bounds check covers them all: a byte past the end is
// dropped without an error and the vector never grows. A value over 255 keeps its low eight bits.
inline void put_u8(BYTES& b, size_t at, uint32_t v)
{
    if (at < b.size())
        b[at] = static_cast<uint8_t>(v);
}
// Low byte first: 400 is 0x0190 and is stored as 90 01. Bits above the sixteenth are lost.
inline void put_u16(BYTES& b, size_t at, uint32_t v)
{
    put_u8(b, at, v & 0xFF);
    put_u8(b, at + 1, (v >> 8) & 0xFF);
}
inline void put_i32(BYTES& b, size_t at, int32_t v)
{
    // Going through unsigned keeps the two's complement bits and makes the shift well defined: -2
    // becomes FE FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    put_u16(b, at, u & 0xFFFF);
    put_u16(b, at + 2, u >> 16);
}
inline void put_f64(BYTES& b, size_t at, double v)
{
    uint64_t raw = 0;
    // Copies the bit pattern instead of converting the number; the loop then stores it low byte
    // first, whatever the byte order of the host.
    std::memcpy(&raw, &v, sizeof(raw));
    for (size_t i = 0; i < 8; ++i)
        put_u8(b, at + i, static_cast<uint32_t>((raw >> (8 * i)) & 0xFF));
}
// The text and its terminating zero.
inline void put_text(BYTES& b, size_t at, const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
        put_u8(b, at + i, static_cast<uint8_t>(text[i]));
    put_u8(b, at + text.size(), 0);
}

// Record counts: the records written, or no count at all (teams.dat, teams2.dat).
constexpr int32_t COUNT_AS_WRITTEN = INT32_MIN;
// Both markers sit at the bottom of the int32_t range, so any other number, zero and negative ones
// included, can be declared as a count and is written unchanged.
constexpr int32_t NO_COUNT = INT32_MIN + 1;

// What differs between the made-up players; player_record() gives everything else fixed values.
// The position counts from 1, and the pitcher flag is not derived from it, so a pitcher needs both
// set.
struct PLAYER_SPEC
{
    std::string last = "Doe", first = "John", nick;
    std::string nation = "The United States";
    int32_t position = 3; // first base
    bool pitcher = false;
    std::string team = "AA";
};

// The vectors hold bare records without the leading block, which record_file() adds. The league
// and schedule tables are complete files already and go out as they are.
class LEAGUE_FOLDER
{
  public:
    BYTES league = BYTES(PREVIOUS_LEAGUE_FILE_SIZE, 0);
    std::vector<BYTES> teams, teams2, parks, players, retired;
    // One block more than there are days: block 0 belongs to no day, so day 1 starts one full
    // record into the file.
    BYTES schedule = BYTES(static_cast<size_t>(PREVIOUS_SCHEDULE_DAY) * (PREVIOUS_SCHEDULE_DAYS + 1), 0);
    // Declared counts of the counted files.
    int32_t park_count = COUNT_AS_WRITTEN, player_count = COUNT_AS_WRITTEN, retired_count = COUNT_AS_WRITTEN;
    // When false, files() leaves out retired.dat altogether, which differs from a file with no
    // records.
    bool write_retired = true;

    static BYTES team_record() { return BYTES(PREVIOUS_TEAM_RECORD, 0); }
    static BYTES player_record(const PLAYER_SPEC& p)
    {
        BYTES r(PREVIOUS_PLAYER_RECORD, 0);
        // Text is not cut to a field width. The last name has 15 bytes before the first name at
        // 1839, so 14 characters and the zero fit; a longer one would be partly overwritten by the
        // next line.
        put_text(r, 1824, p.last);
        put_text(r, 1839, p.first);
        put_text(r, 1857, p.nick);
        put_u8(r, 1872, 'R');
        put_u8(r, 1873, 'R');
        put_u16(r, 1876, static_cast<uint32_t>(p.position));
        put_u16(r, 1880, 7);
        put_u16(r, 1882, 1975);
        put_u16(r, 1884, 12);
        put_u16(r, 1886, 5);
        put_u16(r, 1898, 4);
        put_u8(r, 1902, p.pitcher ? 1 : 0);
        if (p.pitcher)
            put_u8(r, 2011, 1);
        put_text(r, 11608, p.nation);
        put_u8(r, 11628, 6);
        put_u8(r, 11629, 1);
        put_u16(r, 11632, 200);
        for (int i = 0; i < 20; ++i)
            put_u8(r, 15278 + static_cast<size_t>(i), 50);
        for (int i = 0; i < 16; ++i)
            put_u8(r, 15298 + static_cast<size_t>(i), 50);
        // Position 1 lands on the first byte, so first base (3) sets 15366. Positions 1 to 15 stay
        // clear of the bytes at 15379 to 15381, which are written afterwards.
        put_u8(r, 15364 + static_cast<size_t>(p.position - 1), 60);
        put_u8(r, 15380, 50);
        put_u8(r, 15379, 40);
        put_u8(r, 15381, 30);
        // One batting season with his team.
        const size_t line = 4164;
        put_u16(r, line + 16, 400);
        put_u16(r, line + 18, 110);
        put_u16(r, line + 24, 2004);
        put_u8(r, line + 28, 120);
        put_u8(r, line + 31, 12);
        // The same abbreviation that small_league() puts at offset 300 of the team record, so the
        // season line can be matched to a team by text.
        put_text(r, line + 38, p.team);
        return r;
    }

    // The default league described at the top.
    static LEAGUE_FOLDER small_league()
    {
        LEAGUE_FOLDER f;
        // A reference, so the writes below change the folder that is returned.
        BYTES& l = f.league;
        put_text(l, 0, "Old Time League");
        put_u16(l, 26, 95); // today: the opening day
        put_u16(l, 28, 162);
        put_u16(l, 34, 2005);
        put_u16(l, 40, 95); // 5 April 2005
        put_u16(l, 44, 2);
        put_u8(l, 57, 1);
        put_text(l, 131, "Semis");
        put_text(l, 171, "Finals");
        put_text(l, 311, "Best Pitcher");
        put_text(l, 361, "Best Hitter");
        put_text(l, 411, "Best Rookie");
        put_text(l, 461, "Best Glove");
        const char* subs[2] = {"Eastern", "Western"};
        for (size_t j = 0; j < 2; ++j)
        {
            // Blocks are 174 bytes apart: the first starts at 522, the second at 696.
            const size_t block = 522 + 174 * j;
            put_text(l, block, subs[j]);
            put_u8(l, block + 25, j == 0 ? 'E' : 'W');
            put_u8(l, block + 26, 'L');
            put_text(l, block + 28, std::string(subs[j]) + " Division");
            // Numbers of the two teams in the division: 1 and 2 for the first sub-league, 3 and 4
            // for the second. They match the order in which the teams are pushed below.
            put_u8(l, block + 128, static_cast<uint32_t>(1 + 2 * j));
            put_u8(l, block + 129, static_cast<uint32_t>(2 + 2 * j));
            put_u8(l, block + 168, j == 0 ? 1 : 0);
            put_u8(l, block + 170, 1);
        }
        // This is offset 169 of the second block (696 + 169), a byte the loop does not touch.
        put_u8(l, 865, 1);
        put_i32(l, 880, 5500);
        put_i32(l, 888, 1450);
        put_i32(l, 1036, 50000000);
        put_i32(l, 1440, 0);
        put_i32(l, 1444, 20);
        put_i32(l, 1448, 300000);
        put_f64(l, 1496, 0.295);
        put_u16(l, 1504, 172);
        put_u16(l, 1506, 25);
        put_u16(l, 1508, 40);
        put_u8(l, 1510, 1);
        put_u8(l, 1513, 1);
        put_u16(l, 1554, 3);
        put_u16(l, 1540, 10); // contact 10 percent more
        put_i32(l, 1560, 20000000);
        put_u8(l, 1567, 7);
        put_f64(l, 1576, 6.0);

        const char* names[4][3] = {
            {"Avalon", "Anchors", "AA"}, {"Brookfield", "Bears", "BB"}, {"Cedar Hill", "Comets", "CC"},
            {"Dunmore", "Drifters", "DD"}};
        for (int32_t k = 0; k < 4; ++k)
        {
            BYTES t = team_record();
            put_text(t, 0, names[k][0]);
            put_text(t, 50, names[k][1]);
            put_text(t, 300, names[k][2]);
            put_u8(t, 1630, 5);
            put_u8(t, 1940, 3);
            put_u8(t, 1941, 7);
            put_i32(t, 1944, 1000000);
            put_i32(t, 1948, 2000000);
            put_i32(t, 1976, 5000000);
            put_i32(t, 2004, 12);
            put_u8(t, 2020, static_cast<uint32_t>(k % 2 + 1));
            // Players 2k+1 and 2k+2; the first is active.
            put_u16(t, 2022, static_cast<uint32_t>(2 * k + 1));
            // For the third team (k = 2) the roster is 5 and 6, the fifth and sixth player
            // records. This holds because the inner loop below pushes two players for each team in
            // the same order.
            put_u16(t, 2024, static_cast<uint32_t>(2 * k + 2));
            put_u16(t, 2522, static_cast<uint32_t>(2 * k + 1));
            f.teams.push_back(t);
            BYTES t2(PREVIOUS_TEAM2_RECORD, 0);
            put_i32(t2, 3272, 60);
            put_i32(t2, 3276, 1000000);
            put_i32(t2, 3280, 500000);
            put_i32(t2, 3284, 2008);
            f.teams2.push_back(t2);
            for (int32_t n = 0; n < 2; ++n)
            {
                PLAYER_SPEC p;
                // Four letters of the nickname and the index make each last name distinct: Anch0,
                // Anch1, Bear0 and so on.
                p.last = std::string(names[k][1]).substr(0, 4) + std::to_string(n);
                p.first = n == 0 ? "Al" : "Bo";
                p.position = n == 0 ? 1 : 6;
                p.pitcher = n == 0;
                p.team = names[k][2];
                f.players.push_back(player_record(p));
            }
        }
        for (int32_t k = 0; k < 2; ++k)
        {
            BYTES p(PREVIOUS_PARK_RECORD, 0);
            put_text(p, 0, k == 0 ? "Harbor Field" : "Mill Stadium");
            // The three arrays lie end to end: seven values from 80, seven from 94 and eight from
            // 108, which ends at 124 where the next field starts. The first array runs from 330 to
            // 390 in steps of 10.
            for (size_t i = 0; i < 7; ++i)
            {
                put_u16(p, 80 + 2 * i, 330 + 10 * static_cast<uint32_t>(i));
                put_u16(p, 94 + 2 * i, 10);
            }
            for (size_t i = 0; i < 8; ++i)
                put_u16(p, 108 + 2 * i, k == 0 ? 105 : 95);
            put_u16(p, 124, 2);
            put_u16(p, 130, static_cast<uint32_t>(k));
            put_i32(p, 136, 30000 + 1000 * k);
            f.parks.push_back(p);
        }
        PLAYER_SPEC old;
        old.last = "Oldtimer";
        old.first = "Cy";
        // Kept apart from the players vector, so the roster numbers 1 to 8 are unaffected.
        f.retired.push_back(player_record(old));
        // Day 1 (5 April): AA at BB and CC at DD; day 2: BB at AA.
        f.add_game(1, 0, 2, 1, 5, 4, 2005, 7);
        f.add_game(1, 1, 4, 3, 5, 4, 2005, 0);
        f.add_game(2, 0, 1, 2, 6, 4, 2005, 1);
        return f;
    }

    // A game in day record `day` (1-based), slot `slot`.
    void add_game(int32_t day, int32_t slot, int32_t home, int32_t away, int32_t dd, int32_t mm, int32_t yy,
                  int32_t hour)
    {
        // A day beyond PREVIOUS_SCHEDULE_DAYS gives offsets past the end, and the game is dropped
        // silently. Day 0 would write into the leading block.
        const size_t record = static_cast<size_t>(PREVIOUS_SCHEDULE_DAY) * static_cast<size_t>(day);
        // Slots 0 to 19 keep their bytes below the date at 3924; slot 20 would start at 3932, on
        // the year. Reusing a slot replaces its game.
        const size_t at = record + 12 + 196 * static_cast<size_t>(slot);
        put_u8(schedule, at, static_cast<uint32_t>(home));
        put_u8(schedule, at + 1, static_cast<uint32_t>(away));
        put_u8(schedule, at + 174, static_cast<uint32_t>(hour));
        // The date belongs to the whole day record, so each game of a day writes it again and the
        // last call decides.
        put_i32(schedule, record + 3924, dd);
        put_i32(schedule, record + 3928, mm);
        put_i32(schedule, record + 3932, yy);
    }

    // Record n starts at n * size, provided each record is size bytes long, which is not checked
    // here. Eight players give nine blocks with 8 in the first four bytes; a player_count of 100
    // would declare 100 over the same eight records.
    static std::string record_file(const std::vector<BYTES>& records, size_t size, int32_t count)
    {
        // The first block is not a record; the counted files keep their count in it.
        BYTES out(size, 0);
        if (count != NO_COUNT)
            put_i32(out, 0, count == COUNT_AS_WRITTEN ? static_cast<int32_t>(records.size()) : count);
        for (const BYTES& r : records)
            out.insert(out.end(), r.begin(), r.end());
        return std::string(out.begin(), out.end());
    }

    // Maps file names to raw bytes. The strings are built from iterator ranges, so zero bytes
    // inside them are kept.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> out;
        out["league.dat"] = std::string(league.begin(), league.end());
        out["teams.dat"] = record_file(teams, PREVIOUS_TEAM_RECORD, NO_COUNT);
        out["teams2.dat"] = record_file(teams2, PREVIOUS_TEAM2_RECORD, NO_COUNT);
        out["park.dat"] = record_file(parks, PREVIOUS_PARK_RECORD, park_count);
        out["players.dat"] = record_file(players, PREVIOUS_PLAYER_RECORD, player_count);
        if (write_retired)
            out["retired.dat"] = record_file(retired, PREVIOUS_PLAYER_RECORD, retired_count);
        out["schedule.dat"] = std::string(schedule.begin(), schedule.end());
        return out;
    }

    // Writes just the files in the map: with write_retired off, a retired.dat already in the
    // folder is not removed here.
    void write(const std::string& folder) const
    {
        for (const auto& [name, bytes] : files())
            kwel_test::write_file(folder + "/" + name, bytes);
    }
};
} // namespace previous_league_writer

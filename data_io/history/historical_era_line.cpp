/*
 * Computes a season's era line, a comma-separated row of league totals and rates, from club and
 * player records, and keeps such lines for each game. Totals the records cannot supply are scaled
 * from the nearest shipped line. Stored lines live in one map shared by the whole process, keyed
 * by database and then by year. Storing a line also registers a side file, whose callbacks turn a
 * game's lines into text on saving and replace them on loading.
 */
#include "data_io/history/historical_era_line.h"

#include <algorithm>
#include <cinttypes>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <sstream>

#include "data_io/history/era_files.h"
#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_record.h"
#include "data_io/history/historical_running.h"
#include "model/database/database_side_files.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace historical_era_line_impl
{
// By database; each game's lines by year.
std::map<const DATABASE*, std::map<int32_t, std::string>>& store()
{
    // Keyed by the database's address, so the lines are not part of the DATABASE object and stay
    // until they are erased here. The inner map is ordered by year, which fixes the order of the
    // saved text.
    static std::map<const DATABASE*, std::map<int32_t, std::string>> lines;
    return lines;
}

int32_t year_of(const std::string& line)
{
    // The year is the number that opens the line: "1927,..." gives 1927. Callers take zero or less
    // as a line without a year.
    return parse_leading_long(line);
}

double ratio(double a, double b)
{
    // A zero or negative denominator gives 0, which keeps infinities and NaN out of the written
    // columns.
    return b > 0.0 ? a / b : 0.0;
}

// Column n of a shipped line (0 when it has none).
double column(const std::vector<std::string>& fields, size_t n)
{
    return n < fields.size() ? std::strtod(fields[n].c_str(), nullptr) : 0.0;
}

std::string text_of(const char* format, double value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

std::string count_text(int64_t value)
{
    // Room for the longest 64-bit value: 20 characters with its sign, and the terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%" PRId64, value);
    return buffer;
}

std::string save_text(const DATABASE* database)
{
    return get_imported_era_text(database);
}

void take_loaded(DATABASE* database, const std::string& text)
{
    set_imported_era_text(database, text);
}

// The lines go with the game's save from the first one on, so a game never keeps them
// past its close even where nothing registered the file at start-up.
void ensure_registered()
{
    // Runs for each line stored, so registering has to bear being repeated.
    register_imported_era_lines(true);
}
} // namespace historical_era_line_impl

namespace heli = historical_era_line_impl;

// Sums the club rows first, then the player rows, then fills gaps, and only then derives rates,
// since these use the filled-in totals. Returns false without touching *line or *note when the
// clubs have no at-bats.
bool compute_era_line(int32_t year, const HISTORICAL_SEASON_ROWS& rows, std::string* line, std::string* note)
{
    int64_t games = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0, r = 0, sb = 0, cs = 0, sf = 0,
            e = 0, outs = 0;
    bool hit_batsmen = true, sac_flies = true;
    for (const HISTORICAL_RECORD* row : rows.teams)
    {
        // Negative values count as 0, so one bad field cannot lower the season's sum.
        auto n = [row](int32_t c) { return static_cast<int64_t>(std::max<int32_t>(0, row->field_long(c))); };
        games += n(TEAMS_COL::G);
        ab += n(TEAMS_COL::AB);
        h += n(TEAMS_COL::H);
        d += n(TEAMS_COL::D);
        t += n(TEAMS_COL::T);
        hr += n(TEAMS_COL::HR);
        bb += n(TEAMS_COL::BB);
        hp += n(TEAMS_COL::HP);
        k += n(TEAMS_COL::K);
        r += n(TEAMS_COL::R);
        sb += n(TEAMS_COL::SB);
        // A club that did not count its runners caught had them caught all the same:
        // without them the line's attempts would be its steals alone and every one safe,
        // and the season's turn would scale the league's running by that.
        if (row->field(TEAMS_COL::CS).empty())
            cs += historical_running::estimate_caught_stealing(
                static_cast<double>(n(TEAMS_COL::SB)), static_cast<double>(n(TEAMS_COL::R)),
                static_cast<double>(n(TEAMS_COL::H)), static_cast<double>(n(TEAMS_COL::BB)),
                static_cast<double>(n(TEAMS_COL::HR)));
        else
            cs += n(TEAMS_COL::CS);
        sf += n(TEAMS_COL::SF);
        e += n(TEAMS_COL::E);
        outs += n(TEAMS_COL::OUTS);
        // One club with a blank field is enough to clear the flag, and the whole season's total is
        // then estimated instead of using a partial sum. A written 0 counts as recorded.
        hit_batsmen = hit_batsmen && !row->field(TEAMS_COL::HP).empty();
        sac_flies = sac_flies && !row->field(TEAMS_COL::SF).empty();
    }
    // Also catches a season with no club rows at all.
    if (ab <= 0)
        return false;
    int64_t sh = 0, gdp = 0, wp = 0, bk = 0, gs = 0, pb = 0, po = 0, a = 0, fe = 0;
    for (const HISTORICAL_RECORD* row : rows.batting)
    {
        sh += std::max<int32_t>(0, row->field_long(BATTING_COL::SH));
        gdp += std::max<int32_t>(0, row->field_long(BATTING_COL::GDP));
    }
    for (const HISTORICAL_RECORD* row : rows.pitching)
    {
        wp += std::max<int32_t>(0, row->field_long(PITCHING_COL::WP));
        bk += std::max<int32_t>(0, row->field_long(PITCHING_COL::BK));
        gs += std::max<int32_t>(0, row->field_long(PITCHING_COL::GS));
    }
    for (const HISTORICAL_RECORD* row : rows.fielding)
    {
        po += std::max<int32_t>(0, row->field_long(FIELDING_COL::PO));
        a += std::max<int32_t>(0, row->field_long(FIELDING_COL::A));
        // Kept apart from the clubs' own errors in e: the fielding percentage takes putouts,
        // assists and errors from the same player rows, while the errors column shows the club
        // total.
        fe += std::max<int32_t>(0, row->field_long(FIELDING_COL::E));
        pb += std::max<int32_t>(0, row->field_long(FIELDING_COL::PB));
    }

    // The nearest shipped line lends what the rows cannot give.
    std::string shipped;
    // Stays 0 when no shipped line is found. base is then empty, each column read from it is 0,
    // and the borrowed estimates come out as 0.
    int32_t shipped_year = 0;
    std::vector<std::string> base;
    if (find_shipped_era_stats_line(year, &shipped, &shipped_year))
        base = split_historical_line(shipped);
    std::vector<std::string> borrowed;
    if (!hit_batsmen)
    {
        // Hit batsmen per at-bat in the shipped line, applied to this season: 400 in 80000 at-bats
        // is 0.005, so 40000 at-bats give 200.
        hp = round_to_long(heli::ratio(heli::column(base, 7), heli::column(base, 1)) * ab);
        borrowed.push_back("HBP");
    }
    // Has to come before the sacrifice fly and starter estimates, which both scale by outs. With
    // 40000 at-bats, 10000 hits and 500 caught, it gives 30500.
    if (outs <= 0)
        outs = ab - h + cs; // a season whose club rows lack their outs: the batting outs
    if (!sac_flies)
    {
        // The rate is per out that was not a strikeout. A shipped 300 flies with 80000 outs and
        // 20000 strikeouts is 300 / 60000 = 0.005; 30000 such outs here give 150.
        sf = round_to_long(heli::ratio(heli::column(base, 12), heli::column(base, 24) - heli::column(base, 8)) *
                           static_cast<double>(outs - k));
        borrowed.push_back("SF");
    }
    // No row field is read for the ground-out share or the starters' outs, so both are borrowed in
    // each computed line.
    const double ground_share = heli::column(base, 32);
    borrowed.push_back("ground-out share");
    const int64_t starter_outs = round_to_long(heli::ratio(heli::column(base, 26), heli::column(base, 24)) * outs);
    borrowed.push_back("starters' outs");
    // games adds up each club's own games, so a game between two clubs counts twice, just as it
    // has two starting pitchers.
    if (gs <= 0)
        gs = games;

    const int64_t singles = h - d - t - hr;
    const int64_t on_first = singles + bb + hp;
    const int64_t pa = ab + bb + hp + sh + sf;
    // Strikeouts and runners caught are outs without a batted ball. The floor of 0 covers totals
    // where these exceed the outs.
    const int64_t batted_outs = std::max<int64_t>(0, outs - k - cs);
    // Only the ground outs are rounded; the other column is written as the remainder, so the two
    // always add up to batted_outs.
    const int64_t ground = round_to_long(ground_share * static_cast<double>(batted_outs));
    const int64_t chances = po + a + fe;
    const double fielding_pct = chances > 0 ? static_cast<double>(po + a) / chances : 0.0;
    using heli::count_text;
    using heli::text_of;
    // The order is the format. The positions read from a shipped line above, such as 1 for
    // at-bats, 24 for outs and 32 for the ground share, are the positions written here, so
    // inserting a column means changing those reads too. Slugging adds the extra bases to the
    // hits: 10000 hits with 1500 doubles, 400 triples and 300 homers are 13200 bases, or 0.330
    // over 40000 at-bats.
    const std::string columns[] = {
        count_text(year), count_text(ab), count_text(h), count_text(d), count_text(t), count_text(hr),
        count_text(bb), count_text(hp), count_text(k), count_text(r), count_text(sb), count_text(sh),
        count_text(sf), count_text(gdp), count_text(cs),
        text_of("%.4f", heli::ratio(static_cast<double>(sb + cs), static_cast<double>(on_first))),
        text_of("%.4f", heli::ratio(static_cast<double>(sb), static_cast<double>(sb + cs))), count_text(e),
        text_of("%.4f", fielding_pct), count_text(games), count_text(pa),
        text_of("%.4f", heli::ratio(static_cast<double>(gdp), static_cast<double>(on_first))), "1.0000",
        count_text(on_first), count_text(outs), count_text(gs), count_text(starter_outs),
        text_of("%.3f", heli::ratio(static_cast<double>(h), static_cast<double>(ab))),
        text_of("%.3f", heli::ratio(static_cast<double>(h + bb + hp), static_cast<double>(ab + bb + hp + sf))),
        text_of("%.2f", heli::ratio(static_cast<double>(outs), static_cast<double>(gs))),
        text_of("%.3f", heli::ratio(static_cast<double>(h + d + 2 * t + 3 * hr), static_cast<double>(ab))),
        count_text(ground), text_of("%.4f", ground_share), count_text(batted_outs - ground), count_text(wp),
        count_text(bk), count_text(pb), text_of("%.5f", heli::ratio(static_cast<double>(wp), static_cast<double>(outs))),
        text_of("%.5f", heli::ratio(static_cast<double>(bk), static_cast<double>(outs))),
        text_of("%.5f", heli::ratio(static_cast<double>(pb), static_cast<double>(outs))),
        text_of("%.5f", heli::ratio(static_cast<double>(sf), static_cast<double>(outs - k)))};
    std::string out;
    for (const std::string& c : columns)
    {
        // Testing for an empty string works as the separator rule because the first column, the
        // year, always has text.
        if (!out.empty())
            out.push_back(',');
        out += c;
    }
    *line = out;
    if (note != nullptr)
    {
        std::string text = "era line of " + std::to_string(year) + " computed from its clubs and players";
        // The borrowed columns are named only when a line was found to lend them, as in "; from
        // the line of 1950: HBP, ground-out share, starters' outs".
        if (shipped_year != 0)
        {
            text += "; from the line of " + std::to_string(shipped_year) + ":";
            for (size_t i = 0; i < borrowed.size(); ++i)
                text += (i == 0 ? " " : ", ") + borrowed[i];
        }
        *note = text;
    }
    return true;
}

// Reads the year's rows from the four sources and hands them to the free function of the same
// name. False means either a source that could not be read or a season without at-bats.
bool HISTORICAL_FILES::compute_era_line(int32_t year, std::string* line)
{
    // The inner lambda captures year and field by value, because it is used after the call that
    // made it has returned.
    auto of_year = [year](int32_t field)
    { return [year, field](const HISTORICAL_RECORD& r) { return r.field_year(field) == year; }; };
    std::vector<HISTORICAL_ROW> teams, batting, pitching, fielding;
    if (!read_rows(HISTORICAL_TEAMS, of_year(TEAMS_COL::YEAR), &teams) ||
        !read_rows(HISTORICAL_BATTING, of_year(BATTING_COL::YEAR), &batting) ||
        !read_rows(HISTORICAL_PITCHING, of_year(PITCHING_COL::YEAR), &pitching) ||
        !read_rows(HISTORICAL_FIELDING, of_year(FIELDING_COL::YEAR), &fielding))
        return false;
    // Holds pointers into the four vectors above, which must outlive it and must not grow once the
    // pointers are taken.
    HISTORICAL_SEASON_ROWS rows;
    bool major = false;
    // A first pass finds out whether the year has any AL or NL club. If so, clubs of other leagues
    // are left out of the sums; if not, all clubs are kept, so such a year can still give a line.
    for (const HISTORICAL_ROW& row : teams)
        major = major || row.field_equals(TEAMS_COL::LEAGUE, "AL") || row.field_equals(TEAMS_COL::LEAGUE, "NL");
    for (const HISTORICAL_ROW& row : teams)
        if (!major || row.field_equals(TEAMS_COL::LEAGUE, "AL") || row.field_equals(TEAMS_COL::LEAGUE, "NL"))
            rows.teams.push_back(&row);
    for (const HISTORICAL_ROW& row : batting)
        rows.batting.push_back(&row);
    for (const HISTORICAL_ROW& row : pitching)
        rows.pitching.push_back(&row);
    for (const HISTORICAL_ROW& row : fielding)
        rows.fielding.push_back(&row);
    std::string note;
    // The leading :: is needed, since inside this method the plain name would find the member
    // instead.
    if (!::compute_era_line(year, rows, line, &note))
        return false;
    add_to_log_file("HISTORICAL_FILES::compute_era_line", note.c_str());
    return true;
}

// Stores the line under the year it opens with, replacing an earlier one for that year. A null
// database or a line without a positive year is ignored.
void set_imported_era_line(const DATABASE* database, const std::string& line)
{
    if (database == nullptr)
        return;
    const int32_t year = heli::year_of(line);
    if (year <= 0)
        return;
    heli::ensure_registered();
    heli::store()[database][year] = line;
}

bool find_imported_era_line(const DATABASE* database, int32_t year, std::string* line)
{
    if (database == nullptr)
        return false;
    // Looked up with find rather than [], so asking about a game without lines does not create an
    // entry for it. *line is left alone on false.
    auto it = heli::store().find(database);
    if (it == heli::store().end())
        return false;
    auto found = it->second.find(year);
    if (found == it->second.end())
        return false;
    *line = found->second;
    return true;
}

// Gives one line per year in ascending order, each ended by a newline, which is the form
// set_imported_era_text reads back. A database without lines gives an empty text.
std::string get_imported_era_text(const DATABASE* database)
{
    std::string text;
    if (auto it = heli::store().find(database); it != heli::store().end())
        for (const auto& [year, line] : it->second)
            text += line + "\n";
    return text;
}

void set_imported_era_text(const DATABASE* database, const std::string& text)
{
    // Loading replaces rather than merges: the old lines go first, so an empty text leaves the
    // game with none. If a year occurs twice in the text, the later line wins.
    heli::store().erase(database);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        // getline stops at the newline only; without this, a carriage return from a CRLF file
        // would stay attached to the last column.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line the readers could not take is left out rather than kept half.
        if (line.size() < 1024 && heli::year_of(line) > 0)
            set_imported_era_line(database, line);
    }
}

// Turning it off drops the lines of all databases along with the registration. A line stored
// afterwards registers the file again through ensure_registered.
void register_imported_era_lines(bool on)
{
    if (!on)
    {
        unregister_database_side_file(ERA_STATS_IMPORTED_FILE);
        heli::store().clear();
        return;
    }
    DATABASE_SIDE_FILE file;
    file.name = ERA_STATS_IMPORTED_FILE;
    file.text_to_save = heli::save_text;
    file.take_loaded = heli::take_loaded;
    register_database_side_file(file);
}

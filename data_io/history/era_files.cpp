// The era files: comma-separated tables in $MYCUSTDATA/database, one line per real
// season, that tune a league to that season (creation modifiers, reference totals and
// totals modifiers, ballparks, money rules). They are read, never written, and read
// afresh on every call.
#include "data_io/history/era_files.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_io/history/csv_line_split.h"
#include "data_io/history/historical_era_line.h"
#include "model/database/database.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "util/csv_fields.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace era_files_impl
{
constexpr int16_t ERA_LINE_LIMIT = 1024;
constexpr int16_t FINANCIALS_LINE_LIMIT = 255;

// Opens the era file in $MYCUSTDATA/database (made when missing). A folder that cannot
// be had is logged under the reader's tag; a missing file is not worth a word.
bool open_era_file(const char* tag, const char* file_name, int16_t line_limit, TEXT_FILE* file)
{
    FOLDER folder("$APP");
    if (!folder.set_from_path("$MYCUSTDATA"))
    {
        add_to_log_file(tag, "Error: could not open DMPT_CUST_DATA");
        return false;
    }
    if (!folder.enter("database", true))
    {
        add_to_log_file(tag, "Error: could not open database folder");
        return false;
    }
    if (!folder.open_text_file_into(file_name, 0, false, file))
        return false;
    file->line_limit = line_limit;
    return true;
}

// Calls on_line with each non-empty line (a comma appended, so that every column is
// followed by one) until it answers false or the file ends. A line longer than the
// limit comes as several lines. False when the file could not be read at all.
template <typename ON_LINE>
bool read_era_lines(const char* tag, const char* file_name, int16_t line_limit, ON_LINE on_line)
{
    TEXT_FILE file;
    if (!open_era_file(tag, file_name, line_limit, &file))
        return false;
    char buffer[ERA_LINE_LIMIT];
    while (file.read_line(buffer))
    {
        if (buffer[0] == 0)
            continue;
        KWEL_STRING line(buffer);
        line.append(",");
        if (!on_line(line))
            break;
    }
    file.close();
    return true;
}

int32_t column_long(const KWEL_STRING& line, int32_t n) { return get_csv_field_long(n, line, ","); }
double column_double(const KWEL_STRING& line, int32_t n) { return get_csv_field_double(n, line, ","); }

// What one season's line may hold. The files come from users and downloads: a number
// beyond these (or a negative one, or one that is not finite) is a damaged line, skipped
// with a log line like a line without at-bats. The bounds keep every sum of counts well
// inside 32 bits and every factor a plain number.
// A count of a league's season: some sixty times a modern major league's at-bats.
constexpr int64_t ERA_MAX_SEASON_COUNT = 10000000;
// Creation modifiers and park factors (1.000 = modern, neutral).
constexpr double ERA_MAX_FACTOR = 10.0;
constexpr int64_t ERA_MAX_PARK_CAPACITY = 1000000;
// Fence distances and wall heights, feet.
constexpr int64_t ERA_MAX_PARK_FEET = 1000;
constexpr int64_t ERA_MAX_ATTENDANCE = 10000000;
constexpr double ERA_MAX_TICKET_PRICE = 1000000.0;

bool count_in_bounds(int64_t value, int64_t most) { return value >= 0 && value <= most; }
bool factor_in_bounds(double value) { return std::isfinite(value) && value >= 0.0 && value <= ERA_MAX_FACTOR; }

// Columns first .. last are whole numbers within 0 .. most.
bool counts_in_bounds(const KWEL_STRING& line, int32_t first, int32_t last, int64_t most)
{
    for (int32_t n = first; n <= last; ++n)
        if (!count_in_bounds(column_long(line, n), most))
            return false;
    return true;
}

// Columns first .. last are factors within 0 .. ERA_MAX_FACTOR.
bool factors_in_bounds(const KWEL_STRING& line, int32_t first, int32_t last)
{
    for (int32_t n = first; n <= last; ++n)
        if (!factor_in_bounds(column_double(line, n)))
            return false;
    return true;
}

void log_skipped_line(const char* tag, const KWEL_STRING& line)
{
    const std::string text = "Error: skipped the line of year " + std::to_string(column_long(line, 0)) +
                             ": a number beyond what a season can hold";
    add_to_log_file(tag, text.c_str());
}

// An era line without at-bats describes no season: every rate of it would be 0 / 0.
bool has_at_bats(const KWEL_STRING& line) { return column_long(line, 1) > 0; }

// The eight counts of an era_stats.txt line (at-bats .. strikeouts) within bounds.
bool has_sane_counts(const KWEL_STRING& line) { return counts_in_bounds(line, 1, 8, ERA_MAX_SEASON_COUNT); }

// A line of era_stats.txt that describes a season: at-bats, and counts a season can
// hold. A line with at-bats but a count beyond them is logged.
bool is_season_line(const char* tag, const KWEL_STRING& line)
{
    if (!has_at_bats(line))
        return false;
    if (has_sane_counts(line))
        return true;
    log_skipped_line(tag, line);
    return false;
}

// numerator / divisor into *ratio, only for a divisor above 0 and a finite result.
bool get_ratio(double numerator, double divisor, double* ratio)
{
    if (!(divisor > 0.0))
        return false;
    const double value = numerator / divisor;
    if (!std::isfinite(value))
        return false;
    *ratio = value;
    return true;
}

// modifier *= era / league. Skipped when the league's value is not above 0, when the
// factor is not above 0 (a modifier of 0 could never move again) or when the product
// is not finite: a degenerate season leaves the modifier as it was.
void scale_modifier(double* modifier, double era, double league)
{
    double factor = 0.0;
    if (!std::isfinite(era) || !get_ratio(era, league, &factor) || !(factor > 0.0))
        return;
    const double result = *modifier * factor;
    if (std::isfinite(result))
        *modifier = result;
}

void cap_modifier(double* modifier, double cap)
{
    if (*modifier > cap)
        *modifier = cap;
}

// The fielding counts of one total added to another (thirds of innings carried).
void add_fielding(FIELDING_STATS* total, const FIELDING_STATS& line)
{
    total->g += line.g;
    total->gs += line.gs;
    total->tc += line.tc;
    total->a += line.a;
    total->po += line.po;
    total->e += line.e;
    total->dp += line.dp;
    total->tp += line.tp;
    total->pb += line.pb;
    total->sba += line.sba;
    total->rto += line.rto;
    total->er += line.er;
    total->ip += line.ip;
    total->ipf += line.ipf;
    total->ip += total->ipf / 3;
    total->ipf %= 3;
}

const KWEL_STRING& list_field(const PTRARRAY* fields, int32_t n)
{
    static const KWEL_STRING empty;
    if (fields == nullptr || n < 0 || n >= fields->count || fields->items[n] == nullptr)
        return empty;
    return *static_cast<const KWEL_STRING*>(fields->items[n]);
}

int32_t money_field(const PTRARRAY* fields, int32_t n)
{
    KWEL_STRING text(list_field(fields, n));
    return text.money_to_long(1);
}

long attendance_field(const PTRARRAY* fields) { return std::strtol(list_field(fields, 14).c_str(), nullptr, 10); }

double ticket_field(const PTRARRAY* fields)
{
    KWEL_STRING ticket(list_field(fields, 15));
    return ticket.money_to_double(1.0);
}

// A financials.txt line whose money (columns 2 to 13), attendance and ticket price a
// season can hold: no negative amount (it would turn into four billion dollars), no
// price that is not a number.
bool has_sane_money(const std::string& raw)
{
    std::string copy = raw;
    PTRARRAY* fields = split_csv_line(copy.data());
    bool sane = count_in_bounds(attendance_field(fields), ERA_MAX_ATTENDANCE);
    for (int32_t n = 2; sane && n <= 13; ++n)
        sane = money_field(fields, n) >= 0;
    const double ticket = ticket_field(fields);
    sane = sane && std::isfinite(ticket) && ticket >= 0.0 && ticket <= ERA_MAX_TICKET_PRICE;
    free_string_list(fields);
    return sane;
}

// The year whose line an era reader takes for `year`: the year itself when the file has
// a line of it that passes `valid`, else the nearest year that has one (the earlier of
// two as near), logged; 0 when the file has none.
template <typename VALID>
int32_t choose_era_year(const char* tag, const char* file_name, int16_t line_limit, int32_t year, VALID valid)
{
    int32_t best = 0;
    int64_t distance = -1;
    read_era_lines(tag, file_name, line_limit,
                   [&](const KWEL_STRING& line)
                   {
                       const int32_t line_year = column_long(line, 0);
                       if (line_year <= 0 || !valid(line))
                           return true;
                       const int64_t d = line_year > year ? static_cast<int64_t>(line_year) - year
                                                          : static_cast<int64_t>(year) - line_year;
                       if (distance < 0 || d < distance || (d == distance && line_year < best))
                       {
                           best = line_year;
                           distance = d;
                       }
                       return d != 0;
                   });
    if (best != 0 && best != year)
    {
        const std::string text = std::string(file_name) + " has no line of " + std::to_string(year) + ": the line of " +
                                 std::to_string(best) + " serves";
        add_to_log_file(tag, text.c_str());
    }
    return best;
}

const DATABASE* database_of(const LEAGUE* league)
{
    return database_of_league(league);
}

// The line a historical import computed for the year from its own data, which comes
// before the shipped file's (with the comma every read line ends with).
bool imported_line_of(const LEAGUE* league, int32_t year, KWEL_STRING* line)
{
    std::string text;
    if (!find_imported_era_line(database_of(league), year, &text))
        return false;
    KWEL_STRING candidate(text.c_str());
    candidate.append(",");
    if (!has_at_bats(candidate) || !has_sane_counts(candidate))
        return false;
    *line = candidate;
    return true;
}
} // namespace era_files_impl

bool find_shipped_era_stats_line(int32_t year, std::string* line, int32_t* used_year)
{
    using namespace era_files_impl;
    const int32_t chosen = choose_era_year("find_shipped_era_stats_line", ERA_STATS_FILE, ERA_LINE_LIMIT, year,
                                           [](const KWEL_STRING& l) { return has_at_bats(l) && has_sane_counts(l); });
    if (chosen == 0)
        return false;
    bool found = false;
    read_era_lines("find_shipped_era_stats_line", ERA_STATS_FILE, ERA_LINE_LIMIT,
                   [&](const KWEL_STRING& l)
                   {
                       if (column_long(l, 0) != chosen)
                           return true;
                       std::string text = l.c_str();
                       if (!text.empty() && text.back() == ',')
                           text.pop_back();
                       *line = text;
                       found = true;
                       return false;
                   });
    if (found && used_year != nullptr)
        *used_year = chosen;
    return found;
}

int32_t find_era_modifiers_year(int32_t year)
{
    using namespace era_files_impl;
    return choose_era_year("find_era_modifiers_year", ERA_MODIFIERS_FILE, ERA_LINE_LIMIT, year,
                           [](const KWEL_STRING& line) { return factors_in_bounds(line, 1, 10); });
}

int32_t find_financials_year(int32_t year)
{
    using namespace era_files_impl;
    return choose_era_year("find_financials_year", FINANCIALS_FILE, FINANCIALS_LINE_LIMIT, year,
                           [](const KWEL_STRING& line)
                           {
                               std::string raw(line.c_str());
                               raw.pop_back();
                               return has_sane_money(raw);
                           });
}

void LEAGUE::import_historical_creation_modifiers(bool next_year)
{
    using namespace era_files_impl;
    const int32_t year = choose_era_year("LEAGUE::import_historical_creation_modifiers", ERA_MODIFIERS_FILE,
                                         ERA_LINE_LIMIT, historical_year + (next_year ? 1 : 0),
                                         [](const KWEL_STRING& line) { return factors_in_bounds(line, 1, 10); });
    if (year == 0)
        return;
    read_era_lines("LEAGUE::import_historical_creation_modifiers", ERA_MODIFIERS_FILE, ERA_LINE_LIMIT,
                   [&](const KWEL_STRING& line)
                   {
                       if (column_long(line, 0) != year)
                           return true;
                       if (!factors_in_bounds(line, 1, 10))
                       {
                           log_skipped_line("LEAGUE::import_historical_creation_modifiers", line);
                           return true;
                       }
                       double* modifiers[] = {&player_creation_modifier_contact,  &player_creation_modifier_gap,
                                              &player_creation_modifier_power,    &player_creation_modifier_eye,
                                              &player_creation_modifier_strikeouts, &player_creation_modifier_stuff,
                                              &player_creation_modifier_movement, &player_creation_modifier_control,
                                              &player_creation_modifier_speed,    &player_creation_modifier_fielding};
                       for (int32_t i = 0; i < 10; ++i)
                           *modifiers[i] = column_double(line, i + 1);
                       return false;
                   });
}

void LEAGUE::import_historical_totals()
{
    using namespace era_files_impl;
    KWEL_STRING imported;
    const bool own = imported_line_of(this, historical_year, &imported);
    const int32_t year = own ? historical_year
                             : choose_era_year("LEAGUE::import_historical_totals", ERA_STATS_FILE, ERA_LINE_LIMIT,
                                               historical_year, [](const KWEL_STRING& line)
                                               { return has_at_bats(line) && has_sane_counts(line); });
    if (year == 0)
        return;
    auto take = [&](const KWEL_STRING& line)
                   {
                       if (column_long(line, 0) != year ||
                           !is_season_line("LEAGUE::import_historical_totals", line))
                           return true;
                       league_totals_ab = column_long(line, 1);
                       league_totals_h = column_long(line, 2);
                       league_totals_d = column_long(line, 3);
                       league_totals_t = column_long(line, 4);
                       league_totals_hr = column_long(line, 5);
                       league_totals_bb = column_long(line, 6);
                       league_totals_hp = column_long(line, 7);
                       league_totals_k = column_long(line, 8);
                       // Summed in 64 bits; the bounds above keep the sum within 32.
                       league_totals_pa = static_cast<int32_t>(static_cast<int64_t>(league_totals_ab) +
                                                               league_totals_bb + league_totals_hp);
                       // A line whose at-bats all end in strikeouts or home runs has no
                       // BABIP; the old value is better than an infinite one.
                       double babip = 0.0;
                       if (get_ratio(static_cast<double>(league_totals_h) - league_totals_hr,
                                     static_cast<double>(league_totals_ab) - league_totals_k - league_totals_hr,
                                     &babip))
                           league_totals_babip = babip;
                       return false;
                   };
    if (own)
        take(imported);
    else
        read_era_lines("LEAGUE::import_historical_totals", ERA_STATS_FILE, ERA_LINE_LIMIT, take);
}

void LEAGUE::adjust_total_modifiers()
{
    using namespace era_files_impl;
    // The line an import computed for the year, else the year's shipped line, else the
    // nearest year's (lines without at-bats count as absent).
    KWEL_STRING era;
    const bool own = imported_line_of(this, historical_year, &era);
    const int32_t year = own ? historical_year
                             : choose_era_year("LEAGUE::adjust_total_modifiers", ERA_STATS_FILE, ERA_LINE_LIMIT,
                                               historical_year, [](const KWEL_STRING& line)
                                               { return has_at_bats(line) && has_sane_counts(line); });
    if (year == 0)
        return;
    if (!own)
    read_era_lines("LEAGUE::adjust_total_modifiers", ERA_STATS_FILE, ERA_LINE_LIMIT,
                   [&](const KWEL_STRING& line)
                   {
                       if (column_long(line, 0) != year || !is_season_line("LEAGUE::adjust_total_modifiers", line))
                           return true;
                       era = line;
                       return false;
                   });
    if (era.length() == 0)
        return;

    const double ab_e = column_long(era, 1);
    const double h_e = column_long(era, 2);
    const double d_e = column_long(era, 3);
    const double t_e = column_long(era, 4);
    const double hr_e = column_long(era, 5);
    const double bb_e = column_long(era, 6);
    const double hp_e = column_long(era, 7);
    const double k_e = column_long(era, 8);
    auto c = [&](int32_t n) { return column_double(era, n); };

    const BATTING_STATS& b = position_batting_totals[0];
    if (b.ab <= 0)
        return;

    // Fielding of last season by every active player in this league.
    working_fielding_totals = FIELDING_STATS();
    if (db != nullptr)
    {
        for (int32_t i = 0; i < db->active_players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
            if (player == nullptr)
                continue;
            player->total_fielding_stats_for_year(historical_year - 1, league_id, 0, 0, -1);
            add_fielding(&working_fielding_totals, player->fielding_stats);
        }
    }
    const FIELDING_STATS& f = working_fielding_totals;
    double fpct = 0.0;
    if (f.tc > 0)
        fpct = static_cast<double>(f.tc - f.e) / f.tc;

    // Starting pitchers' outs per start from the clubs' pitching.
    PITCHING_STATS& p = working_pitching_totals;
    p.clear();
    PTRARRAY teams(30);
    get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(teams.items[i]);
        if (team != nullptr)
            p.add(&team->pitching_stats[0]);
    }
    double outs = 3.0 * p.ip + p.ipf;
    double per_start = 0.0;
    if (p.gs > 0 && get_ratio(outs, p.gs, &per_start) && per_start > 0.0)
        scale_modifier(&league_totals_mod_sp_endurance, c(29), per_start);
    cap_modifier(&league_totals_mod_sp_endurance, 3.0);

    // The rest from the league's own pitching total.
    p.clear();
    p.add(&league_pitching_totals);
    outs = 3.0 * p.ip + p.ipf;
    double r = 0.0;
    if (p.ip > 0)
    {
        if (get_ratio(p.wp, outs, &r) && r > 0.0)
            scale_modifier(&league_totals_mod_wild_pitches, c(37), r);
        if (get_ratio(p.bk, outs, &r) && r > 0.0)
            scale_modifier(&league_totals_mod_balks, c(38), r);
        if (get_ratio(f.pb, outs, &r) && r > 0.0)
            scale_modifier(&league_totals_mod_passed_balls, c(39), r);
    }
    if (p.gb > 0 && get_ratio(p.gb, static_cast<double>(p.gb) + p.fb, &r) && r > 0.0)
        scale_modifier(&league_totals_mod_groundballs, c(32), r);
    if (get_ratio(b.sf, outs - p.k, &r) && r > 0.0)
        scale_modifier(&league_totals_mod_sac_flies, c(40), r);

    // Sacrifice bunts per at-bat; a league that never bunted starts afresh at 1.
    if (get_ratio(b.sh, b.ab, &r) && r > 0.0)
    {
        double era_rate = 0.0;
        if (get_ratio(c(11), league_totals_ab, &era_rate))
            scale_modifier(&league_totals_mod_sac_bunts, era_rate, r);
        cap_modifier(&league_totals_mod_sac_bunts, 20.0);
    }
    else
    {
        league_totals_mod_sac_bunts = 1.0;
    }

    // Running game and double plays per time on first base.
    const double on_first = static_cast<double>(b.h) - b.d - b.t - b.hr + b.bb + b.hp;
    if (get_ratio(static_cast<double>(b.sb) + b.cs, on_first, &r) && r > 0.0)
        scale_modifier(&league_totals_mod_sb_attempts, c(15), r);
    cap_modifier(&league_totals_mod_sb_attempts, 20.0);
    if (get_ratio(b.gdp, on_first, &r) && r > 0.0)
        scale_modifier(&league_totals_mod_double_plays, c(21) * c(22), r);
    cap_modifier(&league_totals_mod_double_plays, 10.0);
    if (get_ratio(b.sb, static_cast<double>(b.sb) + b.cs, &r) && r > 0.0)
        scale_modifier(&league_totals_mod_sb_success, c(16), r);

    // Batting rates.
    double era_rate = 0.0;
    if (get_ratio(static_cast<double>(b.h) - b.hr, static_cast<double>(b.ab) - b.hr - b.k, &r) && r > 0.0 &&
        get_ratio(h_e - hr_e, ab_e - hr_e - k_e, &era_rate))
        scale_modifier(&league_totals_mod_h, era_rate, r);
    if (get_ratio(b.d, b.h, &r) && r > 0.0 && get_ratio(d_e, h_e, &era_rate))
        scale_modifier(&league_totals_mod_d, era_rate, r);
    if (get_ratio(b.t, b.h, &r) && r > 0.0 && get_ratio(t_e, h_e, &era_rate))
        scale_modifier(&league_totals_mod_t, era_rate, r);
    struct PER_AT_BAT
    {
        double* modifier;
        double era_count;
        int32_t league_count;
    };
    const PER_AT_BAT per_at_bat[] = {{&league_totals_mod_hr, hr_e, b.hr},
                                     {&league_totals_mod_k, k_e, b.k},
                                     {&league_totals_mod_bb, bb_e, b.bb},
                                     {&league_totals_mod_hp, hp_e, b.hp}};
    for (const PER_AT_BAT& rate : per_at_bat)
        if (rate.league_count > 0)
            scale_modifier(rate.modifier, rate.era_count / ab_e, static_cast<double>(rate.league_count) / b.ab);

    // Errors: the era's error share of chances against the league's.
    if (fpct > 0.0)
        scale_modifier(&league_totals_mod_errors, 1.0 - c(18), 1.0 - fpct);

    // Child leagues play by their parent's totals; amateur leagues keep their own.
    if (db != nullptr && db->world != nullptr)
    {
        const PTRARRAY& leagues = db->world->leagues;
        for (int32_t i = 0; i < leagues.count; ++i)
        {
            auto* child = static_cast<LEAGUE*>(leagues.items[i]);
            if (child != nullptr && child != this && child->parent_league_id == league_id &&
                child->feeder_league_id == 0)
                child->copy_reference_totals(*this);
        }
    }
}

void LEAGUE::import_ballparks(int32_t year)
{
    using namespace era_files_impl;
    if (db == nullptr)
        return;
    read_era_lines(
        "LEAGUE::import_ballparks", ERA_BALLPARKS_FILE, ERA_LINE_LIMIT,
        [&](const KWEL_STRING& line)
        {
            if (column_long(line, 0) != year)
                return true;
            KWEL_STRING text;
            get_csv_field(2, line, text, ",");
            const TEAM* team = db->find_team_by_historical_id(text, league_id, true);
            PARK* park = team != nullptr ? db->get_park(team->park_id) : nullptr;
            if (park == nullptr)
                return true;
            if (!factors_in_bounds(line, 7, 10) || !count_in_bounds(column_long(line, 14), ERA_MAX_PARK_CAPACITY) ||
                !counts_in_bounds(line, 17, 17 + 2 * PARK_DIRECTIONS - 1, ERA_MAX_PARK_FEET))
            {
                log_skipped_line("LEAGUE::import_ballparks", line);
                return true;
            }
            get_csv_field(5, line, park->name, ",");
            park->avg = park->avg_r = park->avg_l = column_double(line, 7);
            park->d = column_double(line, 8);
            park->t = column_double(line, 9);
            park->hr = park->hr_l = park->hr_r = column_double(line, 10);
            park->capacity = column_long(line, 14);
            get_csv_field(15, line, text, ",");
            if (text.equals("r"))
                park->type = 2;
            else if (text.equals("o"))
                park->type = 0;
            else if (text.equals("d"))
                park->type = 1;
            get_csv_field(16, line, text, ",");
            if (text.equals("g"))
                park->turf = false;
            else if (text.equals("t"))
                park->turf = true;
            for (int32_t i = 0; i < PARK_DIRECTIONS; ++i)
            {
                park->distances[i] = static_cast<int16_t>(column_long(line, 17 + i));
                park->wall_heights[i] = static_cast<int16_t>(column_long(line, 24 + i));
            }
            return true;
        });
}

void LEAGUE::import_historical_financials(bool with_attendance)
{
    using namespace era_files_impl;
    std::string year_line;
    std::string before_line;
    bool found = false;
    const int32_t season = choose_era_year("LEAGUE::import_historical_financials", FINANCIALS_FILE,
                                           FINANCIALS_LINE_LIMIT, historical_year,
                                           [](const KWEL_STRING& line)
                                           {
                                               std::string raw(line.c_str());
                                               raw.pop_back();
                                               return has_sane_money(raw);
                                           });
    if (season == 0)
        return;
    read_era_lines("LEAGUE::import_historical_financials", FINANCIALS_FILE, FINANCIALS_LINE_LIMIT,
                   [&](const KWEL_STRING& line)
                   {
                       const int32_t year = column_long(line, 0);
                       // The line as it was in the file, without the comma the reader added.
                       std::string raw(line.c_str());
                       raw.pop_back();
                       if (year != season - 1 && year != season)
                           return true;
                       if (!has_sane_money(raw))
                       {
                           log_skipped_line("LEAGUE::import_historical_financials", line);
                           return true;
                       }
                       if (year == season - 1)
                           before_line = raw;
                       if (year != season)
                           return true;
                       year_line = raw;
                       found = true;
                       return false;
                   });
    if (!found)
        return;
    if (before_line.empty())
        before_line = year_line;

    PTRARRAY* fields = split_csv_line(year_line.data());
    PTRARRAY* before = split_csv_line(before_line.data());

    rules_cash_maximum = static_cast<uint32_t>(money_field(fields, 2));
    rules_average_coach_salary = static_cast<uint32_t>(money_field(fields, 3));
    rules_average_scouting_budget = 10u * rules_average_coach_salary;
    rules_minimum_salary = static_cast<uint32_t>(money_field(fields, 4));

    uint32_t* tiers[] = {&rules_player_salary7, &rules_player_salary6, &rules_player_salary5,
                         &rules_player_salary4, &rules_player_salary3, &rules_player_salary2,
                         &rules_player_salary1, &rules_player_salary0};
    for (int32_t i = 0; i < 8; ++i)
        *tiers[i] = static_cast<uint32_t>(money_field(before, 5 + i));

    int32_t media = round_to_long(money_field(fields, 13) * 1.2);
    if (with_attendance)
        rules_average_attendance = static_cast<uint32_t>(round_to_long(attendance_field(fields) * 1.1));
    rules_average_ticket_price = ticket_field(fields);
    // Media money is set for a 162-game season; shorter and longer seasons are paid
    // by their share of the two together.
    if (rules_schedule_games_per_team != 0 && rules_schedule_games_per_team != 162)
        media = round_to_long(media * 324.0 / (rules_schedule_games_per_team + 162));
    rules_average_media_contract = static_cast<uint32_t>(media);

    free_string_list(fields);
    free_string_list(before);
}

DATABASE* database_of_league(const LEAGUE* league)
{
    for (DATABASE* database : {db_new, db})
        if (database != nullptr && database->world != nullptr)
            for (int32_t i = 0; i < database->world->leagues.count; ++i)
                if (database->world->leagues.items[i] == league)
                    return database;
    return nullptr;
}

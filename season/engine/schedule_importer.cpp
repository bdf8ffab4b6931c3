/*
 * Turns a schedule file into games of the world for a whole league or one of its sub-leagues. The
 * import parses the file into a header and a list of games, then tests both against the league's
 * rules, its teams and the room left in the world's list. The first failed test leaves its message
 * in error_text and ends the run; the league and the world are altered only after the last test.
 * Then the old open games go, the league's start date is settled, and the file's day numbers
 * become calendar dates counted from it, so that order matters. Team numbers in the file are
 * 1-based positions in a sorted team list, which the checks and the creation of games share.
 */
#include "season/engine/schedule_importer.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "util/date_texts.h"
#include "util/log_file.h"

namespace schedule_importer_impl
{
constexpr const char* LOG_TAG = "Import_schedule";
// The highest game type a file may use. Such an entry gives the league its all-star date and never
// becomes a scheduled game, which is why the counts below skip it.
constexpr int16_t ALL_STAR_GAME = 4;
// The day before the all-star game, the day itself and the day after.
constexpr int32_t ALL_STAR_BREAK_DAYS = 3;

// A null league is allowed and logs an empty name, since errors can be reported before the league
// is found.
void log_line(const LEAGUE* league, const std::string& text)
{
    const std::string line = std::string("League = ") + (league != nullptr ? league->name.c_str() : "") + " - " + text;
    add_to_log_file(LOG_TAG, line.c_str());
}

std::string date_text(const CALENDAR_DATE& date)
{
    return get_date_string(date, 2).c_str();
}

// Year, month and day compared; the time of day is not.
bool is_earlier_day(const CALENDAR_DATE& date, const CALENDAR_DATE& reference)
{
    // Strict order: the same day gives false, whatever the times. Each smaller unit counts only
    // when the larger ones are equal.
    if (date.get_year() != reference.get_year())
        return date.get_year() < reference.get_year();
    if (date.get_month() != reference.get_month())
        return date.get_month() < reference.get_month();
    return date.get_day() < reference.get_day();
}

// The all-star date the file leaves open: the Tuesday after the middle of the season.
CALENDAR_DATE default_allstar_date(const CALENDAR_DATE& start, int16_t max_day)
{
    // With max_day 180 the date first lands on day 90. The loop then goes forward zero to six days
    // to weekday 2, and one more day is added, so the result lies between day 91 and day 97. The
    // limit of seven steps keeps the loop finite whatever get_day_of_week answers.
    CALENDAR_DATE date = start;
    date.add_days(max_day / 2 - 1);
    for (int32_t step = 0; step < 7 && date.get_day_of_week() != 2; ++step)
        date.add_days(1);
    date.add_days(1);
    return date;
}
} // namespace schedule_importer_impl

// Only stores what to import; no file is read before import(). A null name becomes an empty
// string, because std::string must not be built from a null pointer.
SCHEDULE_IMPORTER::SCHEDULE_IMPORTER(int32_t league, int16_t scope, const FOLDER& source, const char* name)
    : league_id(league), sub_league(scope), folder(source), file_name(name != nullptr ? name : "")
{
}

// Messages are joined with a space and also go to the log. The league is looked up anew each time,
// so this works before import() has found it, or when there is no database.
void SCHEDULE_IMPORTER::add_error(const std::string& message)
{
    if (!error_text.empty())
        error_text += ' ';
    error_text += message;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    schedule_importer_impl::log_line(league, "Error: " + message);
}

bool SCHEDULE_IMPORTER::import()
{
    using namespace schedule_importer_impl;
    // Results of an earlier run are dropped first, so the same object can import again without
    // mixing two files or their errors.
    teams.clear();
    games.clear();
    header = SCHEDULE_FILE_HEADER{};
    error_text.clear();
    int64_t games_past_limit = 0;
    bool parsed = false;
    {
        // The parser writes straight into games, while its header and its count of games beyond
        // the limit must be copied out before it goes out of scope.
        SCHEDULE_PARSER parser(&games);
        parser.game_limit = WORLD_MAX_SCHEDULED_GAMES;
        parsed = parser.parse_file(folder, file_name.c_str());
        header = parser.header;
        games_past_limit = parser.games_past_limit;
    }
    // A day near the season's end leaves no room for the break; mid-season it is.
    if (header.allstar_game_day >= header.games_per_team - 9)
        header.allstar_game_day = static_cast<int16_t>(header.games_per_team / 2 + 2);
    // A file cut short still yields the games before the cut; a user choosing the file
    // by hand asks that it be whole, since part of a season would replace the season.
    if ((!parsed && whole_file_required) || games.empty())
    {
        // An empty list fails even when parsing succeeded: going on would delete the league's open
        // games and put nothing in their place.
        add_error("Error while parsing the file.");
        return false;
    }
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
    {
        add_error("Invalid league ID.");
        return false;
    }
    // No message is added here, since check_header has already recorded its own.
    if (!check_header(league))
        return false;
    // Must be filled before the checks below and stay unchanged until make_games, which uses the
    // same positions to find the team ids.
    teams = list_schedule_teams(league, sub_league);
    if (header.max_team_number > static_cast<int32_t>(teams.size()))
    {
        add_error("The greatest team ID in the schedule file is greater than the number of teams in your league or "
                  "sub league.");
        return false;
    }
    std::string problem = check_games(league->count_teams(sub_league));
    if (problem.empty())
        problem = check_league_fit(league);
    if (!problem.empty())
    {
        add_error("Error importing schedule file '" + file_name + "' - " + problem);
        return false;
    }
    if (!has_room(games_past_limit))
    {
        add_error("Error importing schedule file '" + file_name + "' - The schedule has more games than the world "
                  "can hold (" + std::to_string(WORLD_MAX_SCHEDULED_GAMES) + ")");
        return false;
    }
    // From here on nothing can fail. Games already played stay: they are history.
    league->delete_scheduled_games(sub_league, true);
    // Has to come before make_games, which counts each game day from league->start_date.
    set_start_date(league);
    make_games(league);
    return true;
}

// Compares the file's claims with the league's settings and stops at the first difference. The
// start day and month must be given together or both left out; a value of zero or less means left
// out.
bool SCHEDULE_IMPORTER::check_header(LEAGUE* league)
{
    if (header.games_per_team != static_cast<int32_t>(league->rules_schedule_games_per_team))
    {
        add_error("The number of 'Games Per Team' is " + std::to_string(header.games_per_team) +
                  ". This does not match the number in your league settings, which is " +
                  std::to_string(league->rules_schedule_games_per_team) + ".");
        return false;
    }
    if (header.balanced_games != (league->rules_schedule_balanced ? 1 : 0))
    {
        add_error("The loaded schedule has a different setting for 'Balanced Games' as the current league.");
        return false;
    }
    if (header.inter_league != (league->rules_schedule_inter_league ? 1 : 0))
    {
        add_error("The loaded schedule has a different setting for 'Interleague' as the current league.");
        return false;
    }
    if (header.type != league->get_schedule_file_code(sub_league).c_str())
    {
        add_error("The loaded schedule has a different structure as the current league.");
        return false;
    }
    if (header.start_day > 0 && header.start_month <= 0)
    {
        add_error("The parameter start_month in the loaded schedule is invalid!");
        return false;
    }
    if (header.start_day <= 0 && header.start_month > 0)
    {
        add_error("The parameter start_day in the loaded schedule is invalid!");
        return false;
    }
    if (header.start_day > 0 && header.start_month > 0 &&
        header.start_day > get_days_in_month(header.start_month, league->start_date.get_year()))
    {
        add_error("The parameter start_day in the loaded schedule is invalid for the given month!");
        return false;
    }
    return true;
}

// A negative scope takes in all sub-leagues. The position in the result plus one is the team
// number used in the file: if division 0 holds ids 12 and 5 and division 1 holds id 3, the list is
// 5, 12, 3 and file team 2 is id 12. Changing the sort order would therefore hand games to the
// wrong teams. A missing league or database gives an empty list.
std::vector<SCHEDULE_TEAM_ENTRY> list_schedule_teams(const LEAGUE* league, int32_t scope)
{
    std::vector<SCHEDULE_TEAM_ENTRY> teams;
    for (int32_t s = 0; league != nullptr && db != nullptr && s < league->sub_leagues.count; ++s)
    {
        if (scope >= 0 && s != scope)
            continue;
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d)
        {
            const DIVISION* division = sub->get_division(d);
            for (int32_t t = 0; division != nullptr && t < division->teams.count; ++t)
            {
                const int32_t id = division->get_team_id(t);
                // Ids without a team are left out, so the list can be shorter than the league's
                // own team count.
                if (db->get_team(id) != nullptr)
                    teams.push_back({static_cast<int16_t>(s), static_cast<int16_t>(d), id});
            }
        }
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const SCHEDULE_TEAM_ENTRY& a, const SCHEDULE_TEAM_ENTRY& b)
                     {
                         if (a.sub_league != b.sub_league)
                             return a.sub_league < b.sub_league;
                         if (a.division != b.division)
                             return a.division < b.division;
                         return a.team_id < b.team_id;
                     });
    return teams;
}

// Returns the first problem found, or an empty string when all games pass. make_games indexes the
// team list with these numbers without testing them again, so both bounds on the team numbers must
// hold here.
std::string SCHEDULE_IMPORTER::check_games(int32_t team_count) const
{
    using namespace schedule_importer_impl;
    const int32_t listed = static_cast<int32_t>(teams.size());
    for (const SCHEDULE_FILE_GAME& game : games)
    {
        if (game.away > team_count || game.home > team_count)
            return "Team ID must not be greater than " + std::to_string(team_count);
        for (const int16_t team : {game.away, game.home})
        {
            // An all-star entry may leave its teams at zero or below, as it never looks up a team.
            if (game.type != ALL_STAR_GAME && team < 1)
                return "Team ID must not be less than 1";
            if (team > listed)
                return "Team ID must not be greater than the number of teams";
        }
        if (game.time < 0)
            return "Time must be greater than or equal to 0";
        if (game.time > 2359)
            return "Time must not be greater than 2359";
        if (game.type < 0)
            return "Game type must not be less than 0";
        if (game.type > ALL_STAR_GAME)
            return "Game type must not be greater than 4";
        if (game.day < 1)
            return "Game day must not be less than 1";
    }
    return std::string();
}

// Days from a season's opening day to its last possible day.
constexpr int32_t longest_season_days = 366;

std::string SCHEDULE_IMPORTER::check_league_fit(const LEAGUE* league) const
{
    using namespace schedule_importer_impl;
    // Counted per team of the league (the team numbers are checked already): the bound
    // is the league's own size, whatever the file claims.
    const int32_t per_team = league->rules_schedule_games_per_team;
    // One element more than there are teams, so the 1-based file numbers index it directly and
    // element 0 stays unused.
    std::vector<int32_t> played(teams.size() + 1, 0);
    for (const SCHEDULE_FILE_GAME& game : games)
    {
        // The all-star game is not part of a team's games. All other types count towards the
        // limit: with 162 games per team, a team's 163rd entry is refused.
        if (game.type == ALL_STAR_GAME)
            continue;
        for (const int16_t team : {game.away, game.home})
            if (team >= 1 && static_cast<size_t>(team) < played.size() && ++played[static_cast<size_t>(team)] > per_team)
                return "Team " + std::to_string(team) + " plays more than the " + std::to_string(per_team) +
                       " games per team of the league";
    }
    // Day 1 is the season's opening day, and a season lasts a year at most (a winter
    // league's runs into the next year, so the year's end is no bound).
    if (header.max_day > longest_season_days)
        return "Game day " + std::to_string(header.max_day) + " lies outside the season (a season lasts at most " +
               std::to_string(longest_season_days) + " days from its opening day)";
    return std::string();
}

// Deleted entries in the world's list count as free slots for the new games. With 1000 entries,
// 200 of them deleted, and 300 new games, added falls to 100 and 1100 is compared with the limit.
// Once added reaches zero the walk stops, since the list need not grow.
bool SCHEDULE_IMPORTER::has_room(int64_t games_past_limit) const
{
    using namespace schedule_importer_impl;
    // A world.dat with more games than this does not load again. The league's own open
    // games, deleted before the new ones come, are not counted as room: only a world
    // within a file's size of that limit can tell the difference.
    int64_t added = games_past_limit;
    for (const SCHEDULE_FILE_GAME& game : games)
        if (game.type != ALL_STAR_GAME)
            ++added;
    const PTRARRAY& list = db->world->scheduled_games;
    int64_t slots = list.count;
    for (int32_t i = 0; i < list.count && added > 0; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(list.items[i]);
        if (game != nullptr && game->deleted)
            --added;
    }
    return slots + std::max<int64_t>(added, 0) <= WORLD_MAX_SCHEDULED_GAMES;
}

void SCHEDULE_IMPORTER::set_start_date(LEAGUE* league) const
{
    using namespace schedule_importer_impl;
    if (league->rules_schedule_auto_adjust_dates)
    {
        // A start weekday of zero or less leaves the league's own weekday rule as it is.
        if (header.start_day_of_week > 0)
        {
            league->rules_schedule_force_start_day = true;
            league->rules_schedule_preferred_start_day = static_cast<uint16_t>(header.start_day_of_week);
        }
        // The preferred date keeps the year of the league's first season: every season's
        // opening day is derived from it (LEAGUE::get_opening_day).
        const int16_t year = league->preferred_start_date.is_set() ? league->preferred_start_date.get_year()
                                                                   : league->start_date.get_year();
        // The day is tested again because the year may differ from the one check_header used: 29
        // February passes there when the league's start date is in a leap year, but is dropped
        // here if the preferred date's year is not. The preferred date then stays as it was.
        if (header.start_day > 0 && header.start_month > 0 && header.start_month <= 12 &&
            header.start_day <= get_days_in_month(header.start_month, year))
        {
            CALENDAR_DATE preferred;
            preferred.set_date_and_time(static_cast<int8_t>(header.start_day),
                                        static_cast<int8_t>(header.start_month), year, 0, 0, 0);
            league->preferred_start_date = preferred;
        }
    }
    // The season the schedule is for: its opening day by the league's rule.
    const CALENDAR_DATE opening_day = league->get_opening_day(league->start_date.get_year());
    // A season cannot open on a day already past.
    const WORLD* world = db->world;
    if (world != nullptr)
    {
        CALENDAR_DATE tomorrow = world->date;
        tomorrow.add_days(1);
        // An opening day of today counts as too late as well; tomorrow is the earliest one
        // accepted.
        if (is_earlier_day(opening_day, tomorrow))
        {
            league->preferred_start_date.set_date(tomorrow.get_day(), tomorrow.get_month(), tomorrow.get_year());
            league->align_start_date();
            // Leaves before the last assignment, which would put the passed opening day back over
            // the date just aligned.
            return;
        }
    }
    league->start_date = opening_day;
}

void SCHEDULE_IMPORTER::make_games(LEAGUE* league)
{
    using namespace schedule_importer_impl;
    const CALENDAR_DATE start = league->start_date;
    const CALENDAR_DATE default_date = default_allstar_date(start, header.max_day);
    // date_open means no all-star date has been settled yet, and add_break means the file gives no
    // all-star day, so room must be made for one. An all-star entry among the games can still
    // clear both, which is why they are acted on only after the loop.
    bool date_open = true;
    bool add_break = header.allstar_game_day <= 0;
    if (header.allstar_game_day == 0 && league->rules_schedule_auto_adjust_dates)
    {
        // Switches the all-star game off, but an all-star entry further down in the file switches
        // it on again.
        league->allstar_game = false;
        league->allstar_date.clear();
        log_line(league, "league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day == 0 -> No ALG!");
    }
    else if (header.allstar_game_day == 0 && league->allstar_game)
    {
        league->allstar_date = default_date;
        log_line(league, "sdl_allstar_game_day == 0 && league->allstar_game && !league->rules.schedule_auto_adjust_dates "
                 "-> ALG date = " +
                 date_text(league->allstar_date));
        date_open = false;
    }
    else if (header.allstar_game_day > 0 && league->rules_schedule_auto_adjust_dates)
    {
        if (league->allstar_game)
        {
            league->allstar_date = start;
            // Day 1 is the start date itself, hence one less is added.
            league->allstar_date.add_days(header.allstar_game_day - 1);
            date_open = false;
        }
        log_line(league, "league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day > 0 -> ALG date = " +
                 date_text(league->allstar_date));
    }

    WORLD* world = db->world;
    CALENDAR_DATE date = start;
    int16_t previous_day = 1;
    std::vector<SCHEDULED_GAME*> made;
    made.reserve(games.size());
    for (const SCHEDULE_FILE_GAME& entry : games)
    {
        // Games of one day share the computed date. A new day is always counted from the start and
        // not from the previous game, so the entries need not be sorted by day. The initial value
        // 1 matches date, which begins as the start date.
        if (entry.day != previous_day)
        {
            date = start;
            date.add_days(entry.day - 1);
            previous_day = entry.day;
        }
        if (entry.type == ALL_STAR_GAME)
        {
            league->allstar_game = true;
            league->allstar_date = date;
            date_open = add_break = false;
            log_line(league, "Schedule file provided a GAME item for the all star game, date = " + date_text(date));
            continue;
        }
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->game_type = entry.type;
        game->home_team = teams[static_cast<size_t>(entry.home - 1)].team_id;
        game->away_team = teams[static_cast<size_t>(entry.away - 1)].team_id;
        game->day = static_cast<uint8_t>(date.get_day());
        game->month = static_cast<uint8_t>(date.get_month());
        game->year = date.get_year();
        game->time = entry.time;
        made.push_back(game);
    }
    world->add_scheduled_games(made);

    // Without an all-star game there is neither a date to fill in nor a break to make.
    if (!league->allstar_game)
        return;
    if (date_open)
    {
        league->allstar_date = default_date;
        log_line(league, "No all star game date provided. Set all star game date to " + date_text(league->allstar_date));
    }
    if (!add_break)
        return;
    // Open games from the day before the all-star game onwards move back three days. With the
    // all-star game on day 92, a game on day 91 goes to day 94 while one on day 90 stays, so days
    // 91 to 93 become free. All later games shift by the same amount, which keeps their order and
    // spacing.
    CALENDAR_DATE break_start = league->allstar_date;
    break_start.subtract_days(1);
    PTRARRAY& list = world->scheduled_games;
    for (int32_t i = 0; i < list.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(list.items[i]);
        // The list holds the games of the whole world, so other leagues, other game types and
        // games already played or deleted must be passed over.
        if (game == nullptr || game->deleted || game->played || game->game_type != 0 ||
            game->league_id != league->league_id)
            continue;
        CALENDAR_DATE when = game->get_date();
        if (!when.is_set() || is_earlier_day(when, break_start))
            continue;
        when.add_days(ALL_STAR_BREAK_DAYS);
        game->day = static_cast<uint8_t>(when.get_day());
        game->month = static_cast<uint8_t>(when.get_month());
        game->year = when.get_year();
    }
    // The games after the break moved in place.
    world->note_schedule_changed();
    log_line(league, "Added 3 days all star break starting on " + date_text(break_start));
}

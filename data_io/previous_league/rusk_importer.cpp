/*
 * Turns a folder of converted baseball files into the past of one league: its seasons, clubs,
 * players, yearly lines, awards and Hall of Fame entries. The league's entry point builds an
 * importer and runs import(), which loads the files into row vectors, builds league years and club
 * seasons, then players, then season awards and feats, and finally saves. The order carries the
 * data: team lookups by year and sub-league lookups use the seasons built first, and awards find
 * players by the historical ids given during loading and player creation. The rows and the
 * per-player indexes into them are shared by the later steps and must stay unchanged after
 * loading.
 */
#include "data_io/previous_league/rusk_importer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/database/player_award.h"
#include "model/generation/player_generation.h"
#include "model/generation/rating_generation.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

const char* const RUSK_IMPORT_COMPLETE = "Import Complete!";
const char* const RUSK_LOAD_FAILED = "Could not load database!";
const char* const RUSK_SAVE_FAILED = "The history was imported, but the game could not be saved!";
// Ends in a space because import() appends the name of the missing file straight after it, giving
// for instance "...the converted files lack teams.csv."
const char* const RUSK_HISTORY_MISSING =
    "The players were imported, but the league history was not: the converted files lack ";

namespace rusk_importer_impl
{
// Saturates instead of wrapping, so a value too large for its field stays at the limit: 40000
// fitted to int16_t becomes 32767, and -5 fitted to uint8_t becomes 0.
template <typename T> T fit(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Counts of the season lines keep their low bits, as the converted lines' fields do.
template <typename T> T low_bits(int32_t value)
{
    // The opposite choice to fit(): an oversized count wraps. 300 stored as uint8_t becomes 44,
    // not 255, so the two helpers are not interchangeable.
    return static_cast<T>(value);
}

std::string clean(std::string_view text, size_t limit)
{
    return clean_historical_text(text, limit);
}

// Makes an owned copy of the field without the cleaning or length limit of clean(), so that it can
// be joined into a lookup key.
std::string text_of(const HISTORICAL_RECORD& row, int32_t k)
{
    return std::string(row.field(k));
}

// Maps the exact award text of a converted line to the game's award number. Text that matches none
// of the four gives 0, which import_player_awards and import_award_history both treat as an award
// to ignore.
int32_t award_of(std::string_view text)
{
    if (text == "Pitcher Award")
        return 4;
    if (text == "Batter Award")
        return 5;
    if (text == "Rookie Award")
        return 6;
    if (text == "Fielder Award")
        return 7;
    return 0;
}

// A player has two language slots, with -1 marking a free one. The first code added takes the
// first free slot, so the order of calls decides which language comes first. A code he already has
// changes nothing, and a third language is dropped.
void add_language(PLAYER* player, int32_t code)
{
    if (player->language_ids0 == code || player->language_ids1 == code)
        return;
    if (player->language_ids0 == -1)
        player->language_ids0 = code;
    else if (player->language_ids1 == -1)
        player->language_ids1 = code;
}

// Orders fielding lines by year, then position, level and league, so the lines of one season stand
// together. The arguments are the stored items themselves, not pointers to them, and the unnamed
// last parameter is there only to fit the sort's callback type.
int32_t compare_fielding_lines(const void* a, const void* b, int32_t)
{
    const auto* x = static_cast<const BASIC_FIELDING_STATS*>(a);
    const auto* y = static_cast<const BASIC_FIELDING_STATS*>(b);
    if (x->year != y->year)
        return x->year < y->year ? -1 : 1;
    if (x->position != y->position)
        return x->position < y->position ? -1 : 1;
    if (x->level_id != y->level_id)
        return x->level_id < y->level_id ? -1 : 1;
    if (x->league_id != y->league_id)
        return x->league_id < y->league_id ? -1 : 1;
    return 0;
}

// Two awards count as the same when league, award number, season and sub-league agree. Team and
// position are not compared, so a player can hold a fielding award only once per season and
// sub-league, even if the positions differ.
bool has_award(const PLAYER* player, int32_t league_id, int32_t award_id, int32_t season, int32_t sub_league)
{
    for (int32_t i = 0; i < player->awards.count; ++i)
        if (const auto* a = static_cast<const PLAYER_AWARD*>(player->awards.items[i]);
            a != nullptr && a->league_id == league_id && a->award_id == award_id && a->season == season &&
            a->sub_league_id == sub_league)
            return true;
    return false;
}

// The rows of an all-star file the folder reader does not know by name (allstars.csv):
// read line by line with the same split, a header line passed over.
bool read_other_allstar_file(const FOLDER& folder, int32_t before_year, std::vector<HISTORICAL_ROW>* rows)
{
    TEXT_FILE file;
    // Three spellings are tried because file names are case-sensitive on some platforms. False is
    // returned only when none of them opens; a file that opens but holds no usable line still
    // counts as read.
    if (!file.open(folder, "allstars.csv", 0, false) && !file.open(folder, "AllStars.csv", 0, false) &&
        !file.open(folder, "ALLSTARS.CSV", 0, false))
        return false;
    file.line_limit = HISTORICAL_LINE_LIMIT;
    // One char more than the line limit, which leaves room for the terminating zero.
    std::vector<char> buffer(HISTORICAL_LINE_LIMIT + 1, 0);
    while (file.read_line(buffer.data()))
    {
        HISTORICAL_ROW row(split_historical_line(std::string(buffer.data())));
        const std::string_view year = row.field(ALLSTAR_COL::YEAR);
        // A line counts as data only if its year field begins with a digit, which drops the
        // header, blank lines and lines with no year.
        if (year.empty() || year[0] < '0' || year[0] > '9')
            continue;
        // The same strict bound as for the standard all-star file: with an import year of 1995,
        // lines up to 1994 are kept. The row is moved, so it must not be used after this point in
        // the loop.
        if (row.field_year(ALLSTAR_COL::YEAR) < before_year)
            rows->push_back(std::move(row));
    }
    file.close();
    return true;
}
} // namespace rusk_importer_impl

namespace rii = rusk_importer_impl;

RUSK_IMPORTER::RUSK_IMPORTER(const FOLDER& from, LEAGUE* target, DATABASE* game)
    : database(game), league(target), folder(from)
{
}

// Covers exits that leave a progress bar open; after a normal run the flag is already false and
// nothing happens.
RUSK_IMPORTER::~RUSK_IMPORTER()
{
    close_progress();
}

// The flag makes this harmless to call more than once, so the failure path, the normal end of a
// step and the destructor can all use it.
void RUSK_IMPORTER::close_progress()
{
    if (progress_open)
        app_hooks().close_progress_bar();
    progress_open = false;
}

// Linear search through the league's years that skips null entries. Null means the league has no
// record of that year, and callers use that to decide whether to create one or to leave a season's
// sub-league unresolved.
LEAGUE_HISTORY* RUSK_IMPORTER::history_of(int32_t year) const
{
    for (int32_t i = 0; i < league->history.count; ++i)
        if (auto* h = static_cast<LEAGUE_HISTORY*>(league->history.items[i]); h != nullptr && h->year == year)
            return h;
    return nullptr;
}

// Finds which club used an abbreviation in a given year, since the same code can belong to
// different clubs over time. 0 stands for no club, both for an empty code and for one that is not
// found, and is stored as such in the yearly lines.
int32_t RUSK_IMPORTER::team_in_year(std::string_view abbr, int32_t year) const
{
    if (abbr.empty())
        return 0;
    const TEAM* team = database->find_team_by_abbr_in_year(KWEL_STRING(std::string(abbr).c_str()), league_id, year, true);
    return team != nullptr ? team->team_id : 0;
}

// Translates a sub-league abbreviation to its number within that one season, as numbers are handed
// out season by season. If the year or the abbreviation is unknown the caller's current value
// comes back, so a row without a usable sub-league inherits the one of the row before it.
int32_t RUSK_IMPORTER::sub_league_of(int32_t year, std::string_view abbr, int32_t current) const
{
    const LEAGUE_HISTORY* h = history_of(year);
    if (h == nullptr)
        return current;
    for (int32_t i = 0; i < h->sub_leagues.count; ++i)
        if (const auto* sub = static_cast<const SUB_LEAGUE*>(h->sub_leagues.items[i]);
            sub != nullptr && std::string_view(sub->abbr.c_str()) == abbr)
            return sub->sub_league_id;
    return current;
}

// Groups the loaded rows by player id so that each player's import needs one map lookup instead of
// a scan of every row. The maps hold pointers into the row vectors: adding to or reordering a
// vector afterwards would leave them dangling, so this runs once all files are read.
void RUSK_IMPORTER::index_rows()
{
    auto index = [](const ROWS& rows, int32_t id_field, BY_PLAYER* out)
    {
        // Emptied first, so pointers from an earlier load cannot survive next to the new ones.
        out->clear();
        for (const HISTORICAL_ROW& row : rows)
            (*out)[std::string(row.field(id_field))].push_back(&row);
    };
    index(batting_records, BATTING_COL::PLAYER_ID, &batting_of);
    index(pitching_records, PITCHING_COL::PLAYER_ID, &pitching_of);
    index(fielding_records, FIELDING_COL::PLAYER_ID, &fielding_of);
    index(award_records, AWARD_COL::PLAYER_ID, &awards_of);
    index(all_star_records, ALLSTAR_COL::PLAYER_ID, &all_stars_of);
}

// Reads all player-related files before anything is built, so that a missing one stops the import
// early. On the way it ties players already in the database to their historical ids, which later
// decides between completing a known player and creating a new one. The team and series files are
// left to import_teams_and_history.
bool RUSK_IMPORTER::load_files()
{
    app_hooks().show_progress_bar(translate("Please wait..."), translate("Loading Database"), 8, false);
    progress_open = true;
    HISTORICAL_FILES files(folder.get_path());
    const int32_t y = import_year;
    // Shared failure path: logs the file together with the reader's own error text, closes the bar
    // and returns false, so that a failed read can be left with a single return statement.
    auto fail = [this, &files](const char* what)
    {
        const std::string text = std::string("RUSK_IMPORTER::load_files - ") + what + ": " + files.get_error();
        add_to_log_file("RUSK_IMPORTER::load_files", text.c_str());
        close_progress();
        return false;
    };
    if (!files.read_rows(HISTORICAL_MASTER, nullptr, &master_records))
        return fail("master.csv");
    // A master file that can be read but is empty is a failure too, since without its lines there
    // would be no players to import.
    if (master_records.empty())
        return fail("master.csv holds no player");
    // The league's players are recognised by birth year and name: every player of that
    // name and year gets the line's id.
    std::map<std::string, std::vector<PLAYER*>> by_name;
    // The key joins birth year, last name and first name, as in "1950|Smith|John". Each key maps
    // to a list because two players can share all three. Deleted players are left out and so never
    // receive an id.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p != nullptr && !p->is_deleted())
            by_name[std::to_string(p->date_of_birth.get_year()) + "|" + p->get_last_name() + "|" +
                    p->get_first_name()]
                .push_back(p);
    for (const HISTORICAL_ROW& row : master_records)
    {
        const std::string key = std::to_string(row.field_long(MASTER_COL::BIRTH_YEAR)) + "|" +
                                rii::text_of(row, MASTER_COL::LAST_NAME) + "|" +
                                rii::text_of(row, MASTER_COL::FIRST_NAME);
        const auto it = by_name.find(key);
        // No match is the normal case for a past player who is not yet in the database;
        // import_player creates him later from the same line.
        if (it == by_name.end())
            continue;
        const std::string id = rii::clean(row.field(MASTER_COL::PLAYER_ID), HISTORICAL_ID_LIMIT);
        for (PLAYER* p : it->second)
            p->historical_id = id.c_str();
    }
    app_hooks().step_progress_bar();
    // The batting, pitching and fielding files are read without a year filter, unlike awards and
    // all-stars. Lines of the import year are needed as well, because import_player_batting and
    // import_player_pitching take the player's historical team from them.
    if (!files.read_rows(HISTORICAL_BATTING, nullptr, &batting_records))
        return fail("batting.csv");
    app_hooks().step_progress_bar();
    if (!files.read_rows(HISTORICAL_PITCHING, nullptr, &pitching_records))
        return fail("pitching.csv");
    app_hooks().step_progress_bar();
    if (!files.read_rows(HISTORICAL_FIELDING, nullptr, &fielding_records))
        return fail("fielding.csv");
    app_hooks().step_progress_bar();
    // Builds a row filter for whichever column holds the year. It is strict, so seasons from the
    // import year onward are left to the game itself.
    auto before = [y](int32_t column) { return [y, column](const HISTORICAL_RECORD& r) { return r.field_year(column) < y; }; };
    if (files.has(HISTORICAL_ALLSTAR))
    {
        if (!files.read_rows(HISTORICAL_ALLSTAR, before(ALLSTAR_COL::YEAR), &all_star_records))
            return fail("allstar.csv");
    }
    else if (!rii::read_other_allstar_file(folder, y, &all_star_records))
        return fail("allstar.csv and allstars.csv");
    app_hooks().step_progress_bar();
    if (!files.read_rows(HISTORICAL_AWARDS, before(AWARD_COL::YEAR), &award_records))
        return fail("awardsplayers.csv");
    app_hooks().step_progress_bar();
    // Only lines marked as inducted, and dated before the import year, are kept. That is why
    // import_award_history can set the Hall of Fame flag for each of these rows without checking
    // again.
    if (!files.read_rows(
            HISTORICAL_HALL_OF_FAME,
            [y](const HISTORICAL_RECORD& r)
            { return r.field_year(HALL_OF_FAME_COL::YEAR) < y && r.field_equals(HALL_OF_FAME_COL::INDUCTED, "Y"); },
            &hall_of_fame_records))
        return fail("halloffame.csv");
    app_hooks().step_progress_bar();
    close_progress();
    // Must come after the last read, because the indexes point into the vectors just filled.
    index_rows();
    return true;
}

// Builds the league's past in two passes. The first walks the team lines and creates years,
// sub-leagues, divisions, clubs where needed and club seasons; the second derives what needs a
// complete season, namely games behind and the final series. If a file is missing, its name goes
// into history_problem and the method returns, and import() still goes on to the players.
void RUSK_IMPORTER::import_teams_and_history()
{
    HISTORICAL_FILES files(folder.get_path());
    const int32_t y = import_year;
    std::vector<HISTORICAL_ROW> franchises, team_rows, series_rows;
    if (!files.read_rows(HISTORICAL_TEAMS_FRANCHISES, nullptr, &franchises))
    {
        history_problem = "teamsfranchises.csv";
        return;
    }
    PTRARRAY teams{64};
    league->get_teams(&teams);
    // When the target is not the global database, the list from the league is thrown away and
    // rebuilt from the target's own undeleted clubs, so that ids are written to the clubs of the
    // database being imported into.
    if (database != db)
    {
        teams.count = 0;
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(database->teams.items[i]);
                t != nullptr && !t->deleted && t->league_id == league_id)
                teams.add(t);
    }
    // Returns a list because more than one club can carry the same abbreviation; each of them is
    // then given the id.
    auto teams_with_abbr = [&teams](std::string_view abbr)
    {
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(teams.items[i]); std::string_view(t->abbr.c_str()) == abbr)
                out.push_back(t);
        return out;
    };
    for (const HISTORICAL_ROW& row : franchises)
    {
        if (!row.field_equals(FRANCHISE_COL::ACTIVE, "Y"))
            continue;
        const std::string id = rii::clean(row.field(FRANCHISE_COL::FRANCHISE), HISTORICAL_ID_LIMIT);
        std::string second = rii::clean(row.field(FRANCHISE_COL::NA_ASSOC), HISTORICAL_ID_LIMIT);
        // A franchise without a second code uses its own id for both, so the franchise id of a
        // matched club is never left empty by an empty column.
        if (second.empty())
            second = id;
        for (TEAM* team : teams_with_abbr(id))
        {
            team->historical_id = id.c_str();
            team->historical_franchise_id = second.c_str();
        }
    }
    // No usable team line counts as a missing file as well: without past seasons there is no
    // history to build.
    if (!files.read_rows(HISTORICAL_TEAMS, [y](const HISTORICAL_RECORD& r) { return r.field_year(TEAMS_COL::YEAR) < y; },
                         &team_rows) ||
        team_rows.empty())
    {
        history_problem = "teams.csv";
        return;
    }
    if (!files.read_rows(HISTORICAL_SERIES_POST,
                         [y](const HISTORICAL_RECORD& r) { return r.field_year(SERIES_POST_COL::YEAR) < y; },
                         &series_rows))
    {
        history_problem = "seriespost.csv";
        return;
    }
    // The franchise code is the key that joins a club's seasons across changes of name and code;
    // the team code stands in when the franchise column is empty.
    auto key_of = [](const HISTORICAL_ROW& row)
    {
        std::string key = rii::clean(row.field(TEAMS_COL::FRANCHISE), HISTORICAL_ID_LIMIT);
        return key.empty() ? rii::clean(row.field(TEAMS_COL::TEAM), HISTORICAL_ID_LIMIT) : key;
    };
    // Runs after the franchise pass and overrides it for clubs whose abbreviation occurs as a team
    // code. If a code occurs in several lines, the last one in the file decides the franchise. It
    // has to finish before the next loop looks clubs up by historical key.
    for (const HISTORICAL_ROW& row : team_rows)
    {
        const std::string code = rii::clean(row.field(TEAMS_COL::TEAM), HISTORICAL_ID_LIMIT);
        for (TEAM* team : teams_with_abbr(code))
        {
            team->historical_id = code.c_str();
            team->historical_franchise_id = key_of(row).c_str();
        }
    }

    // At least 1, so that the index last_round - 1 is valid even for a league with no playoff
    // rounds set. With three rounds the format and name are taken from index 2, the last one.
    const int32_t last_round = std::max<int32_t>(1, league->playoffs.max_round);
    const uint16_t last_best_of = league->playoffs.best_of[last_round - 1];
    const KWEL_STRING last_round_name = league->playoffs.round_names[last_round - 1];
    // Remembers which years the team file covers, so the second pass leaves the league's other
    // years as they are.
    std::set<LEAGUE_HISTORY*> touched;
    for (const HISTORICAL_ROW& row : team_rows)
    {
        const int32_t year = row.field_year(TEAMS_COL::YEAR);
        // The latest year in the team file; import_award_history uses it as the last season to
        // scan for feats.
        last_season = std::max(last_season, year);
        LEAGUE_HISTORY* history = history_of(year);
        if (history == nullptr)
        {
            history = new LEAGUE_HISTORY(league_id);
            history->league_id = league_id;
            history->year = year;
            league->history.add(history);
        }
        touched.insert(history);
        const std::string sub_abbr = rii::clean(row.field(TEAMS_COL::LEAGUE), HISTORICAL_ID_LIMIT);
        SUB_LEAGUE* sub = nullptr;
        // Sub-leagues belong to a single year, so the search covers only this year's list. It
        // stops as soon as one is found.
        for (int32_t i = 0; i < history->sub_leagues.count && sub == nullptr; ++i)
            if (auto* s = static_cast<SUB_LEAGUE*>(history->sub_leagues.items[i]); s->abbr.c_str() == sub_abbr)
                sub = s;
        if (sub == nullptr)
        {
            sub = new SUB_LEAGUE;
            // The number is the position in this year's list: the first abbreviation met gets 0
            // and the second 1. The file's line order therefore decides the numbers, and they need
            // not be the same from year to year.
            sub->sub_league_id = history->sub_leagues.count;
            sub->name = sub_abbr.c_str();
            sub->abbr = sub_abbr.c_str();
            history->sub_leagues.add(sub);
        }
        const std::string division_name = rii::clean(row.field(TEAMS_COL::DIVISION), HISTORICAL_TEAM_TEXT_LIMIT);
        DIVISION* division = nullptr;
        for (int32_t i = 0; i < sub->divisions.count && division == nullptr; ++i)
            if (auto* d = static_cast<DIVISION*>(sub->divisions.items[i]); d->name.c_str() == division_name)
                division = d;
        // Division numbers count from 0 again inside each sub-league. Lines with an empty division
        // name end up together in one unnamed division, which suits seasons played without
        // divisions.
        if (division == nullptr)
        {
            division = new DIVISION;
            division->division_id = sub->divisions.count;
            division->name = division_name.c_str();
            sub->divisions.add(division);
        }
        const std::string key = key_of(row);
        const std::string code = rii::clean(row.field(TEAMS_COL::TEAM), HISTORICAL_ID_LIMIT);
        const HISTORICAL_TEAM_NAME split = split_historical_team_name(row.field(TEAMS_COL::NAME));
        const std::string city = rii::clean(split.city, HISTORICAL_TEAM_TEXT_LIMIT);
        const std::string nickname = rii::clean(split.nickname, HISTORICAL_TEAM_TEXT_LIMIT);
        TEAM* team = database->find_team_by_historical_key(KWEL_STRING(key.c_str()), league_id, true);
        if (team == nullptr)
        {
            // A franchise no current club continues: a deleted club that owns its seasons.
            team = new TEAM(city.c_str(), code.c_str(), nickname.c_str());
            team->historical_id = code.c_str();
            team->historical_franchise_id = key.c_str();
            team->set_background_color(1);
            team->set_text_color(0);
            team->set_default_colours();
            team->sub_league_id = sub->sub_league_id;
            team->league_id = league_id;
            team->level = 1;
            team->nation_id = league->nation_id;
            team->deleted = 1;
            // A club the database refuses is freed here and its line skipped, so no season can
            // refer to a club that does not exist.
            if (database->add_team(team, false) == 0)
            {
                delete team;
                continue;
            }
            database->create_random_team_colours(team);
        }
        // A second run over the same files finds the season and leaves it as it is.
        bool known = false;
        for (int32_t i = 0; i < team->team_histories.count && !known; ++i)
            known = static_cast<TEAM_HISTORY*>(team->team_histories.items[i])->year == year;
        // Skipping here also keeps the season out of the division list and the league totals,
        // which would otherwise count the same club twice.
        if (known)
            continue;
        division->add_team_id(team->team_id);
        auto* season = new TEAM_HISTORY;
        season->year = year;
        season->team_id = team->team_id;
        season->sub_league_id = sub->sub_league_id;
        season->division_id = division->division_id;
        season->league_id = league_id;
        season->name = city.c_str();
        season->nickname = nickname.c_str();
        season->abbr = code.c_str();
        season->record.pos = rii::fit<int16_t>(row.field_long(TEAMS_COL::RANK));
        season->record.g = rii::fit<int16_t>(row.field_long(TEAMS_COL::G));
        season->record.w = rii::fit<int16_t>(row.field_long(TEAMS_COL::W));
        season->record.l = rii::fit<int16_t>(row.field_long(TEAMS_COL::L));
        // Wins over games played rather than over decisions, so ties lower it: 81 wins in 162
        // games give 0.5. Zero games give 0.0 instead of a division by zero.
        season->record.pct = season->record.g > 0 ? static_cast<double>(season->record.w) / season->record.g : 0.0;
        season->finances.attendance = row.field_long(TEAMS_COL::ATTENDANCE);
        // A reference into the new season, so what is written through it lands directly in the
        // club's record.
        BATTING_STATS& b = season->batting_stats;
        b.r = row.field_long(TEAMS_COL::R);
        b.ab = row.field_long(TEAMS_COL::AB);
        b.h = row.field_long(TEAMS_COL::H);
        b.d = row.field_long(TEAMS_COL::D);
        b.t = row.field_long(TEAMS_COL::T);
        b.hr = row.field_long(TEAMS_COL::HR);
        b.bb = row.field_long(TEAMS_COL::BB);
        b.k = row.field_long(TEAMS_COL::K);
        b.sb = row.field_long(TEAMS_COL::SB);
        b.cs = row.field_long(TEAMS_COL::CS);
        b.hp = row.field_long(TEAMS_COL::HP);
        b.sf = row.field_long(TEAMS_COL::SF);
        b.g = season->record.g;
        // Each hit already counts one base in h, so only the extra bases are added: one for a
        // double, two for a triple, three for a home run. With 10 hits, of which 2 doubles, 1
        // triple and 1 homer, that is 10 + 2 + 3 + 2 = 17.
        b.tb = b.h + b.d + 3 * b.hr + 2 * b.t;
        b.calculate_derived();
        PITCHING_STATS& p = season->pitching_stats;
        // Negative outs are raised to zero so the split into innings stays sensible. 4000 outs
        // become 1333 full innings and 1 out left over.
        const int32_t outs = std::max(0, row.field_long(TEAMS_COL::OUTS));
        p.r = row.field_long(TEAMS_COL::RA);
        p.er = row.field_long(TEAMS_COL::ER);
        p.era = row.field_double(TEAMS_COL::ERA);
        p.cg = row.field_long(TEAMS_COL::CG);
        p.sho = row.field_long(TEAMS_COL::SHO);
        p.s = row.field_long(TEAMS_COL::SV);
        p.ip = outs / 3;
        p.ipf = outs % 3;
        p.ha = row.field_long(TEAMS_COL::HA);
        p.hra = row.field_long(TEAMS_COL::HRA);
        p.bb = row.field_long(TEAMS_COL::BBA);
        p.k = row.field_long(TEAMS_COL::SOA);
        p.g = season->record.g;
        // The at-bats and batters faced here are built up from outs and hits, with walks added for
        // batters faced; they are not read from the file. 4000 outs with 1400 hits give 5400
        // at-bats, and 500 walks make it 5900 batters.
        p.ab = outs + p.ha;
        p.bf = p.ha + p.bb + outs;
        // Without outs there are no innings to base rates on, so the step is left out and the
        // earned run average stays as the file gives it.
        if (outs > 0)
            p.calculate_derived();
        season->won_playoffs = row.field_equals(TEAMS_COL::WS_WIN, "Y") ? 1 : 0;
        // Either a division title or a wild card counts as reaching the playoffs; a missing mark
        // in both columns counts as not reaching them.
        season->made_playoffs =
            row.field_equals(TEAMS_COL::DIV_WIN, "Y") || row.field_equals(TEAMS_COL::WC_WIN, "Y") ? 1 : 0;
        team->team_histories.add(season);
        team->team_histories.sort(compare_team_history_by_year, 1);
        // A year can list more sub-leagues than the totals arrays have places. Those beyond the
        // limit keep their clubs and seasons but add nothing to the totals.
        if (sub->sub_league_id < LEAGUE_HISTORY_SUB_LEAGUES)
        {
            history->batting_totals[sub->sub_league_id].add(&b);
            history->batting_totals[sub->sub_league_id].calculate_derived();
            history->pitching_totals[sub->sub_league_id].add(&p);
        }
        if (season->won_playoffs != 0)
            history->playoffs.winner = team->team_id;
        // A past year is stored as having a single playoff round, which takes its length and name
        // from the league's present last round. The values are the same for each club of the year,
        // so setting them again per line does no harm.
        LEAGUE_PLAYOFFS& playoffs = history->playoffs;
        playoffs.round = 1;
        playoffs.max_round = 1;
        for (uint16_t& best_of : playoffs.best_of)
            best_of = last_best_of;
        playoffs.round_names[0] = last_round_name;
        playoffs.round_names[1] = last_round_name;
    }
    // New years were appended in file order, so the list is put back in order of year before the
    // second pass.
    league->history.sort(compare_league_history_by_year, 1);

    for (int32_t i = 0; i < league->history.count; ++i)
    {
        auto* history = static_cast<LEAGUE_HISTORY*>(league->history.items[i]);
        if (touched.count(history) == 0)
            continue;
        // From here on the year is complete, which the steps below need: a division's leader and
        // the sub-leagues of both finalists can only be known once the clubs of the season are in.
        const int32_t year = history->year;
        // Games behind the division's leader, by wins, for each division of the season.
        for (int32_t s = 0; s < history->sub_leagues.count; ++s)
        {
            const auto* sub = static_cast<const SUB_LEAGUE*>(history->sub_leagues.items[s]);
            for (int32_t d = 0; d < sub->divisions.count; ++d)
            {
                const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
                std::vector<TEAM_HISTORY*> seasons;
                // The division holds only club ids, so each club is fetched and searched for its
                // season of this year. A club that cannot be found is passed over.
                for (int32_t t = 0; t < division->teams.count; ++t)
                    if (TEAM* team = database->get_team(division->get_team_id(t)))
                        for (int32_t k = 0; k < team->team_histories.count; ++k)
                            if (auto* h = static_cast<TEAM_HISTORY*>(team->team_histories.items[k]); h->year == year)
                            {
                                seasons.push_back(h);
                                break;
                            }
                if (seasons.empty())
                    continue;
                // The leader is the club with the best wins minus losses; in a tie the first one
                // in the list is taken. At least one season is guaranteed by the check above, so
                // dereferencing the result is valid.
                const TEAM_HISTORY* leader = *std::max_element(
                    seasons.begin(), seasons.end(),
                    [](const TEAM_HISTORY* a, const TEAM_HISTORY* b) { return a->record.w - a->record.l < b->record.w - b->record.l; });
                for (TEAM_HISTORY* h : seasons)
                    h->record.gb = ((leader->record.w - h->record.w) + (h->record.l - leader->record.l)) * 0.5;
            }
        }
        // A year that already has fixtures, such as after an earlier run, gets no second final.
        if (history->playoff_fixtures.count > 0)
            continue;
        for (const HISTORICAL_ROW& row : series_rows)
        {
            // Only the final series is imported; earlier rounds in the file are passed over. The
            // break at the end of the loop body means one fixture per year at most.
            if (row.field_year(SERIES_POST_COL::YEAR) != year || !row.field_equals(SERIES_POST_COL::ROUND, "WS"))
                continue;
            auto* fixture = new PLAYOFF_FIXTURE;
            // Each club takes the slot of its sub-league and brings its own result along,
            // so a winner from the second sub-league listed first still wins.
            const int32_t sides[2][2] = {{SERIES_POST_COL::WINNER, SERIES_POST_COL::WINS},
                                         {SERIES_POST_COL::LOSER, SERIES_POST_COL::LOSSES}};
            for (const auto& side : sides)
            {
                const int32_t id = team_in_year(row.field(side[0]), year);
                const TEAM* team = database->get_team(id);
                if (team == nullptr)
                    continue;
                const auto result = rii::fit<uint8_t>(row.field_long(side[1]));
                // The number given to the club's sub-league in this year picks the slot. Clubs
                // with a number other than 0 or 1 fill neither slot.
                const int32_t s = team->get_history_sub_league_id(year);
                if (s == 0)
                {
                    fixture->team_id0 = static_cast<uint32_t>(id);
                    fixture->result0 = result;
                }
                else if (s == 1)
                {
                    fixture->team_id1 = static_cast<uint32_t>(id);
                    fixture->result1 = result;
                }
            }
            fixture->finished = true;
            fixture->best_of = 7;
            fixture->round = 0;
            // Decided by comparing the two results, not by the file's winner column. If the winner
            // comes from sub-league 1 with 4 wins and the loser from sub-league 0 with 2, result0
            // is 2 and result1 is 4, so team_id1 wins.
            fixture->winner = fixture->result0 > fixture->result1 ? fixture->team_id0 : fixture->team_id1;
            history->playoff_fixtures.add(fixture);
            break;
        }
    }
}

// Runs through the master lines in file order. The bar moves once every ten players, which keeps
// the cost of updating it low next to the import itself.
void RUSK_IMPORTER::import_players()
{
    const int32_t steps = static_cast<int32_t>(master_records.size()) / 10;
    app_hooks().show_progress_bar(translate("Please wait..."), translate("Importing Players"), steps, false);
    progress_open = true;
    for (size_t i = 0; i < master_records.size(); ++i)
    {
        import_player(master_records[i]);
        if (i % 10 == 0)
            app_hooks().step_progress_bar();
    }
    close_progress();
}

// Has two paths. A player who already carries the id is only completed: fielding lines, missing
// teams and selected awards. Otherwise a new player is built from the master line, given his
// yearly lines and generated traits, and marked retired. Null comes back when the line has no id
// or the database does not take the player.
PLAYER* RUSK_IMPORTER::import_player(const HISTORICAL_ROW& master)
{
    const std::string id = rii::clean(master.field(MASTER_COL::PLAYER_ID), HISTORICAL_ID_LIMIT);
    if (id.empty())
        return nullptr;
    if (PLAYER* known = database->find_player_by_historical_id(KWEL_STRING(id.c_str())))
    {
        if (known->retired != 0)
        {
            // The id is saved and put back around the load, so that whatever the load leaves in
            // that field, the player can still be found by the id that brought him here.
            const KWEL_STRING kept = known->historical_id;
            database->load_retired_player(known);
            known->historical_id = kept;
        }
        import_player_fielding(known);
        fill_batting_teams(known);
        fill_pitching_teams(known);
        // False limits the rows from the awards file to numbers 6 and 7 for a player who was
        // already there; all-star selections are added in either case.
        import_player_awards(known, false);
        return known;
    }
    auto* player = new PLAYER;
    player->historical_id = id.c_str();
    int32_t year = master.field_long(MASTER_COL::BIRTH_YEAR);
    int32_t month = master.field_long(MASTER_COL::BIRTH_MONTH);
    int32_t day = master.field_long(MASTER_COL::BIRTH_DAY);
    // 29 February is moved to the 28th, so the date stays valid whatever the birth year, including
    // one filled in below.
    if (day == 29 && month == 2)
        day = 28;
    else
    {
        if (day < 1)
            day = get_random_number(27);
        if (month < 1)
            month = get_random_number(12);
    }
    // A player without a birth year is taken to be 28 in the import year: importing into 1995
    // gives 1967.
    if (year < 1)
        year = import_year - 28;
    player->date_of_birth.set_date(rii::fit<int8_t>(day), rii::fit<int8_t>(month), rii::fit<int16_t>(year));
    CALENDAR_DATE reference;
    reference.set_date(1, 1, rii::fit<int16_t>(import_year));
    // The age is reckoned at 1 January of the import year, not at today's date, and needs the
    // birth date set above.
    player->update_age(reference);
    player->set_first_name(rii::clean(master.field(MASTER_COL::FIRST_NAME), HISTORICAL_NAME_LIMIT).c_str(), database);
    player->set_last_name(rii::clean(master.field(MASTER_COL::LAST_NAME), HISTORICAL_NAME_LIMIT).c_str(), database);
    std::string nick(master.field(MASTER_COL::NICK_NAME));
    // Several nicknames may be separated by semicolons or slashes. Both are brought to one
    // separator and only the first name is kept, so "Red;Lefty" gives "Red". Without a separator,
    // find returns npos and the whole text stays.
    std::replace(nick.begin(), nick.end(), ';', '/');
    nick = rii::clean(nick.substr(0, nick.find('/')), HISTORICAL_NAME_LIMIT);
    // The word NULL is how an empty value can appear in the data, so it must not become a
    // nickname.
    if (!nick.empty() && nick != "NULL")
        player->set_nick_name(nick.c_str(), database);

    std::string country = rii::clean(master.field(MASTER_COL::BIRTH_COUNTRY), HISTORICAL_NAME_LIMIT);
    // The short forms in the file are replaced by full country names, since the lookup below goes
    // by name.
    if (country == "USA")
        country = "The United States";
    else if (country == "D.R.")
        country = "Dominican Republic";
    else if (country == "P.R.")
        country = "Puerto Rico";
    const int32_t usa = database->find_nation_id(KWEL_STRING("The United States"));
    int32_t nation_id = database->find_nation_id(KWEL_STRING(country.c_str()));
    // An unknown or empty country falls back to the United States. If the database does not have
    // that nation either, the id stays 0 and the block on birthplace and languages is skipped.
    if (nation_id == 0)
        nation_id = usa;
    player->nation_id = nation_id;
    if (nation_id != 0)
    {
        const std::string city = rii::clean(master.field(MASTER_COL::BIRTH_CITY), HISTORICAL_NAME_LIMIT);
        player->city_of_birth_id = database->find_city_id(KWEL_STRING(city.c_str()), nation_id);
        const NATION* nation = database->find_nation(nation_id);
        const int32_t canada = database->find_nation_id(KWEL_STRING("Canada"));
        const std::string name = nation != nullptr ? nation->name.c_str() : "";
        // The United States and Canada are tested before the rest of continent 4, because the next
        // branch matches the whole continent and would otherwise take them too. In each branch the
        // first call adds the main language and the random one an optional second.
        if (nation != nullptr && nation->continent_id == 4 && (nation_id == usa || nation_id == canada))
        {
            rii::add_language(player, 0);
            if (get_random_number(5) == 1)
                rii::add_language(player, 1);
        }
        else if (nation != nullptr && nation->continent_id == 4)
        {
            rii::add_language(player, 1);
            if (get_random_bool())
                rii::add_language(player, 0);
        }
        else if (name == "Japan")
        {
            rii::add_language(player, 2);
            if (get_random_bool())
                rii::add_language(player, 0);
        }
        else if (name == "South Korea")
        {
            rii::add_language(player, 3);
            if (get_random_bool())
                rii::add_language(player, 0);
        }
        else
            rii::add_language(player, 0);
    }
    player->uniform_number = static_cast<uint8_t>(get_random_number(99));
    player->hidden_value_1 = get_random_number(10000000);
    player->hidden_value_2 = get_random_number(10000000);
    player->hidden_roll_c = get_random_number(10000000);
    player->hidden_roll_d = get_random_number(10000000);
    const int32_t inches = master.field_long(MASTER_COL::HEIGHT);
    // Inches to whole centimetres: 72 inches are 182.88, stored as 183. A height of 0 means
    // unknown and gets 183, just as an unknown weight below gets 190 pounds.
    player->height = rii::fit<int16_t>(inches != 0 ? round_to_long(inches * 2.54) : 183);
    const int32_t pounds = master.field_long(MASTER_COL::WEIGHT);
    player->weight = rii::fit<int16_t>(pounds != 0 ? pounds : 190);
    // Anything other than L or R, an empty field included, becomes 3. The throwing hand has no
    // third value, so there everything but L becomes 1.
    player->bats = master.field_equals(MASTER_COL::BATS, "L") ? 2 : master.field_equals(MASTER_COL::BATS, "R") ? 1 : 3;
    player->throws = master.field_equals(MASTER_COL::THROWS, "L") ? 2 : 1;
    if (database->add_player(player) == 0)
    {
        // The player was not taken into the database, so he is still owned here and has to be
        // freed. From this check on he must not be deleted.
        delete player;
        return nullptr;
    }
    // Kept so that import_award_history can take exactly these players off the active list at the
    // end.
    created_players.push_back(player);
    // The yearly lines come first because the later steps work from them: the generators get a
    // player with seasons and position, and set_fielding_experience counts the games in his
    // fielding lines.
    import_player_batting(player);
    import_player_pitching(player);
    import_player_fielding(player);
    generate_bunting_and_hitter_type(player);
    generate_injury_proneness(player, 1);
    generate_service_time(player, league);
    CREATION_MODIFIERS modifiers;
    // If the league cannot be found in this database, the modifiers keep the defaults of their
    // type.
    if (const LEAGUE* l = database->get_league(league_id))
    {
        modifiers.contact = l->player_creation_modifier_contact;
        modifiers.gap = l->player_creation_modifier_gap;
        modifiers.power = l->player_creation_modifier_power;
        modifiers.eye = l->player_creation_modifier_eye;
        modifiers.strikeouts = l->player_creation_modifier_strikeouts;
        modifiers.stuff = l->player_creation_modifier_stuff;
        modifiers.movement = l->player_creation_modifier_movement;
        modifiers.control = l->player_creation_modifier_control;
        modifiers.speed = l->player_creation_modifier_speed;
        modifiers.fielding = l->player_creation_modifier_fielding;
        modifiers.endurance = l->player_creation_modifier_endurance;
    }
    generate_pitch_repertoire(player, false, modifiers);
    generate_personality(player);
    import_player_awards(player, true);
    set_fielding_experience(player);
    player->ethnicity = 0;
    // Retired, yet he is not taken off the active list here: the scan for feats in
    // import_award_history walks that list and removes him afterwards.
    player->retired = 1;
    player->draft_league_id = league_id;
    return player;
}

// Adds one yearly batting line per converted row, so a season split between two clubs gives two
// lines. A player without rows is left as he is.
void RUSK_IMPORTER::import_player_batting(PLAYER* player)
{
    const auto it = batting_of.find(player->historical_id.c_str());
    if (it == batting_of.end())
        return;
    for (const HISTORICAL_ROW* row : it->second)
    {
        const int32_t season = row->field_year(BATTING_COL::YEAR);
        // The club of his first stint in the import year becomes his historical team. Only an
        // empty value is filled, so batting has priority and import_player_pitching supplies it
        // only if no batting row did.
        if (player->historical_team_id.length() == 0 && season == import_year && row->field_long(BATTING_COL::STINT) == 1)
            player->historical_team_id = rii::clean(row->field(BATTING_COL::TEAM), HISTORICAL_ID_LIMIT).c_str();
        auto* line = new BASIC_BATTING_STATS;
        line->year = rii::fit<int16_t>(season);
        line->team_id = team_in_year(row->field(BATTING_COL::TEAM), season);
        line->league_id = league_id;
        line->level_id = 1;
        // Split 1 is also what import_award_history looks for when it collects a player's seasons;
        // lines with a different number would not be scanned for feats.
        line->split_id = 1;
        line->g = rii::low_bits<int16_t>(row->field_long(BATTING_COL::G));
        line->ab = rii::low_bits<int16_t>(row->field_long(BATTING_COL::AB));
        line->r = rii::low_bits<int16_t>(row->field_long(BATTING_COL::R));
        line->h = rii::low_bits<int16_t>(row->field_long(BATTING_COL::H));
        line->d = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::D));
        line->t = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::T));
        line->hr = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::HR));
        line->rbi = rii::low_bits<int16_t>(row->field_long(BATTING_COL::RBI));
        line->sb = rii::low_bits<int16_t>(row->field_long(BATTING_COL::SB));
        line->cs = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::CS));
        line->bb = rii::low_bits<int16_t>(row->field_long(BATTING_COL::BB));
        line->k = rii::low_bits<int16_t>(row->field_long(BATTING_COL::K));
        line->ibb = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::IBB));
        line->hp = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::HP));
        line->sh = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::SH));
        line->sf = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::SF));
        line->gdp = rii::low_bits<uint8_t>(row->field_long(BATTING_COL::GDP));
        // Plate appearances are not read but summed: 60 walks, 500 at-bats, 2 and 5 sacrifices and
        // 3 hit by pitch give 570. Intentional walks are left out of the sum because they are
        // already among the walks.
        line->pa = rii::low_bits<int16_t>(line->bb + line->ab + line->sh + line->sf + line->hp);
        player->yearly_batting_records.add(line);
    }
}

// The pitching counterpart of import_player_batting, with one line per converted row. Innings, and
// where missing the batters faced, are derived, and at-bats against follow from them.
void RUSK_IMPORTER::import_player_pitching(PLAYER* player)
{
    const auto it = pitching_of.find(player->historical_id.c_str());
    if (it == pitching_of.end())
        return;
    for (const HISTORICAL_ROW* row : it->second)
    {
        const int32_t season = row->field_year(PITCHING_COL::YEAR);
        if (player->historical_team_id.length() == 0 && season == import_year &&
            row->field_long(PITCHING_COL::STINT) == 1)
            player->historical_team_id = rii::clean(row->field(PITCHING_COL::TEAM), HISTORICAL_ID_LIMIT).c_str();
        auto* line = new BASIC_PITCHING_STATS;
        line->year = rii::fit<int16_t>(season);
        line->team_id = team_in_year(row->field(PITCHING_COL::TEAM), season);
        line->league_id = league_id;
        line->level_id = 1;
        line->split_id = 1;
        auto f = [row](int32_t k) { return row->field_long(k); };
        // The decltype takes the width from the field itself, so the conversion stays right if a
        // field's type changes.
        line->w = rii::low_bits<decltype(line->w)>(f(PITCHING_COL::W));
        line->l = rii::low_bits<decltype(line->l)>(f(PITCHING_COL::L));
        line->g = rii::low_bits<uint8_t>(f(PITCHING_COL::G));
        line->gs = rii::low_bits<decltype(line->gs)>(f(PITCHING_COL::GS));
        line->cg = rii::low_bits<decltype(line->cg)>(f(PITCHING_COL::CG));
        line->sho = rii::low_bits<decltype(line->sho)>(f(PITCHING_COL::SHO));
        line->s = rii::low_bits<decltype(line->s)>(f(PITCHING_COL::S));
        const int32_t outs = f(PITCHING_COL::OUTS);
        // The file counts outs, the game full innings plus leftover outs: 601 outs become 200
        // innings and 1 out.
        line->ip = rii::low_bits<decltype(line->ip)>(outs / 3);
        line->ipf = rii::low_bits<decltype(line->ipf)>(outs % 3);
        line->ha = rii::low_bits<decltype(line->ha)>(f(PITCHING_COL::HA));
        line->er = rii::low_bits<decltype(line->er)>(f(PITCHING_COL::ER));
        line->hra = rii::low_bits<decltype(line->hra)>(f(PITCHING_COL::HRA));
        line->bb = rii::low_bits<decltype(line->bb)>(f(PITCHING_COL::BB));
        line->k = rii::low_bits<decltype(line->k)>(f(PITCHING_COL::K));
        line->iw = rii::low_bits<decltype(line->iw)>(f(PITCHING_COL::IW));
        line->wp = rii::low_bits<decltype(line->wp)>(f(PITCHING_COL::WP));
        line->hp = rii::low_bits<decltype(line->hp)>(f(PITCHING_COL::HP));
        line->bk = rii::low_bits<decltype(line->bk)>(f(PITCHING_COL::BK));
        line->bf = rii::low_bits<decltype(line->bf)>(f(PITCHING_COL::BF));
        line->gf = rii::low_bits<decltype(line->gf)>(f(PITCHING_COL::GF));
        line->r = rii::low_bits<decltype(line->r)>(f(PITCHING_COL::R));
        line->sh = rii::low_bits<decltype(line->sh)>(f(PITCHING_COL::SH));
        line->sf = rii::low_bits<decltype(line->sf)>(f(PITCHING_COL::SF));
        // A zero means the file has no count of batters faced, so it is estimated from outs, hits,
        // walks and hit batters. 200 innings and 1 out, 180 hits, 60 walks and 5 hit batters give
        // 600 + 1 + 180 + 60 + 5 = 846. This must come before the at-bats, which are taken from
        // it.
        if (line->bf == 0)
            line->bf = rii::low_bits<decltype(line->bf)>(line->iw + line->ipf + line->ha + line->bb + line->hp +
                                                         3 * line->ip);
        // At-bats against: every batter faced but those who walked, were hit or
        // sacrificed.
        line->ab = rii::low_bits<decltype(line->ab)>(line->bf - line->hp - line->bb - line->sh - line->sf);
        player->yearly_pitching_records.add(line);
    }
}

// Adds one line per converted fielding row, then settles the player's position if he has none, and
// sorts the lines. The last two steps also run for a player without any row in the file.
void RUSK_IMPORTER::import_player_fielding(PLAYER* player)
{
    const auto it = fielding_of.find(player->historical_id.c_str());
    if (it != fielding_of.end())
        for (const HISTORICAL_ROW* row : it->second)
        {
            const int32_t season = row->field_year(FIELDING_COL::YEAR);
            auto* line = new BASIC_FIELDING_STATS;
            line->year = rii::fit<int16_t>(season);
            line->team_id = team_in_year(row->field(FIELDING_COL::TEAM), season);
            line->league_id = league_id;
            line->level_id = 1;
            line->split_id = 0;
            line->position = rii::fit<int16_t>(position_from_text(row->field(FIELDING_COL::POSITION)));
            line->g = rii::fit<int16_t>(row->field_long(FIELDING_COL::G));
            const int32_t gs = row->field_long(FIELDING_COL::GS);
            // Zero starts are read as not recorded, and the games played are used instead.
            line->gs = rii::fit<int16_t>(gs != 0 ? gs : line->g);
            const int32_t outs = row->field_long(FIELDING_COL::OUTS);
            line->ip = rii::fit<int16_t>(outs / 3);
            line->ipf = rii::fit<int16_t>(outs % 3);
            line->po = rii::fit<int16_t>(row->field_long(FIELDING_COL::PO));
            line->a = rii::fit<int16_t>(row->field_long(FIELDING_COL::A));
            line->e = rii::fit<int16_t>(row->field_long(FIELDING_COL::E));
            line->dp = rii::fit<int16_t>(row->field_long(FIELDING_COL::DP));
            line->pb = rii::fit<int16_t>(row->field_long(FIELDING_COL::PB));
            line->tc = rii::fit<int16_t>(line->a + line->po + line->e);
            // A line with no full inning gets eight innings per game as an estimate, so 100 games
            // become 800 innings. This also applies when only one or two outs are recorded.
            if (line->ip == 0)
                line->ip = rii::fit<int16_t>(line->g * 8);
            player->yearly_fielding_records.add(line);
        }
    // Only a player without a position gets one, so that of a player already in the game is kept.
    // Eleven counters cover positions 0 to 10, and the range test in the loop guards the array.
    if (player->position == 0)
    {
        int32_t games[11] = {};
        for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
                l->position >= 0 && l->position <= 10)
                games[l->position] += l->g;
        // Pitching is the starting candidate and another position must have strictly more games to
        // replace it: with 30 games each at positions 1 and 7, he stays at 1. A player with no
        // games at 1 to 10 keeps 0.
        int32_t best = games[1] > 0 ? 1 : 0, most = games[1] > 0 ? games[1] : 0;
        for (int32_t p = 2; p <= 10; ++p)
            if (games[p] > most)
            {
                best = p;
                most = games[p];
            }
        player->position = static_cast<uint8_t>(best);
        if (best == 1)
            player->role = 11;
    }
    player->yearly_fielding_records.sort(rii::compare_fielding_lines, 1);
}

// For players already in the database, whose batting lines may have been stored without a club.
// Lines that have a team are never changed, so the first row with a known club takes all the open
// lines of its season and a second club that year finds none left.
void RUSK_IMPORTER::fill_batting_teams(PLAYER* player)
{
    // Each converted line gives its team to the team-less lines of its own season.
    const auto it = batting_of.find(player->historical_id.c_str());
    if (it == batting_of.end())
        return;
    for (const HISTORICAL_ROW* row : it->second)
    {
        const int32_t season = row->field_year(BATTING_COL::YEAR);
        const int32_t team = team_in_year(row->field(BATTING_COL::TEAM), season);
        if (team == 0)
            continue;
        for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
            if (auto* l = static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
                l->team_id == 0 && l->year == season)
                l->team_id = team;
    }
}

// Does for pitching lines what fill_batting_teams does for batting lines, with the same rule that
// the first known club of a season wins.
void RUSK_IMPORTER::fill_pitching_teams(PLAYER* player)
{
    const auto it = pitching_of.find(player->historical_id.c_str());
    if (it == pitching_of.end())
        return;
    for (const HISTORICAL_ROW* row : it->second)
    {
        const int32_t season = row->field_year(PITCHING_COL::YEAR);
        const int32_t team = team_in_year(row->field(PITCHING_COL::TEAM), season);
        if (team == 0)
            continue;
        for (int32_t i = 0; i < player->yearly_pitching_records.count; ++i)
            if (auto* l = static_cast<BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[i]);
                l->team_id == 0 && l->year == season)
                l->team_id = team;
    }
}

// Turns the games in the fielding lines into experience and a final position for a newly created
// player, and returns that position. It overrides the choice made in import_player_fielding, but
// counts only positions 1 to 9.
int32_t RUSK_IMPORTER::set_fielding_experience(PLAYER* player)
{
    int32_t games[11] = {};
    for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
        if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
            l->position >= 0 && l->position <= 10)
            games[l->position] += l->g;
    for (int32_t k = 1; k <= 9; ++k)
        if (games[k] > 10)
            player->fielding_experience[k] = 200;
    int32_t most = 0;
    if (games[1] > 0)
    {
        player->position = 1;
        most = games[1];
    }
    // Any game in the field outweighs position 10 here: with 100 games at 10 and 5 at 3, the
    // player becomes a 3. With no games at 1 to 9, the earlier position stays.
    for (int32_t k = 2; k <= 9; ++k)
        if (games[k] > most)
        {
            player->position = static_cast<uint8_t>(k);
            most = games[k];
        }
    // The array holds positions 0 to 9; a designated hitter keeps no experience byte.
    if (player->position < 10)
        player->fielding_experience[player->position] = 200;
    return player->position;
}

// Adds the player's own award entries from the award and all-star rows, skipping those he already
// has. For a player who was in the database before, created is false and only award numbers 6 and
// 7 are taken from the award rows.
bool RUSK_IMPORTER::import_player_awards(PLAYER* player, bool created)
{
    // Shared by both loops and by the lambda, which reads it at the time of the call. It must
    // therefore be updated before add() runs, and it carries over from row to row when a
    // sub-league cannot be resolved.
    int32_t s = 0;
    auto add = [&](int32_t award_id, int32_t season, int32_t position, uint8_t month)
    {
        if (rii::has_award(player, league_id, award_id, season, s))
            return;
        auto* award = new PLAYER_AWARD;
        award->league_id = league_id;
        award->team_id = 0;
        award->sub_league_id = static_cast<uint8_t>(s);
        award->award_id = static_cast<uint8_t>(award_id);
        award->year = rii::fit<int16_t>(season);
        award->season = rii::fit<int16_t>(season);
        award->position = static_cast<uint8_t>(position);
        award->day = 1;
        award->month = month;
        player->awards.add(award);
    };
    const std::string id = player->historical_id.c_str();
    if (const auto it = awards_of.find(id); it != awards_of.end())
        for (const HISTORICAL_ROW* row : it->second)
        {
            const int32_t season = row->field_year(AWARD_COL::YEAR);
            const int32_t award_id = rii::award_of(row->field(AWARD_COL::AWARD));
            int32_t position = 0;
            // Without a record of the season there are no sub-leagues to look up, so the last
            // number is kept and the position stays 0.
            if (history_of(season) != nullptr)
            {
                s = sub_league_of(season, row->field(AWARD_COL::LEAGUE), s);
                position = player->get_main_position_in_year(season);
            }
            if (award_id != 0 && (created || award_id == 6 || award_id == 7))
                add(award_id, season, position, 11);
        }
    if (const auto it = all_stars_of.find(id); it != all_stars_of.end())
        for (const HISTORICAL_ROW* row : it->second)
        {
            const int32_t season = row->field_year(ALLSTAR_COL::YEAR);
            if (history_of(season) != nullptr)
                s = sub_league_of(season, row->field(ALLSTAR_COL::LEAGUE), s);
            // All-star selections are award 9 and dated to July, the awards above to November.
            // They are added for new and known players alike.
            add(9, season, 0, 7);
        }
    return true;
}

// Fills the league-wide side of the awards: winners and all-stars of each past year, Hall of Fame
// marks and statistical feats. It runs after the players are imported, because rows are matched to
// players by historical id and the feats are counted from their yearly lines.
void RUSK_IMPORTER::import_award_history()
{
    std::map<int32_t, std::vector<const HISTORICAL_ROW*>> awards_in, all_stars_in;
    for (const HISTORICAL_ROW& row : award_records)
        awards_in[row.field_year(AWARD_COL::YEAR)].push_back(&row);
    for (const HISTORICAL_ROW& row : all_star_records)
        all_stars_in[row.field_year(ALLSTAR_COL::YEAR)].push_back(&row);
    for (int32_t i = 0; i < league->history.count; ++i)
    {
        auto* h = static_cast<LEAGUE_HISTORY*>(league->history.items[i]);
        // Years from the import year on belong to the running game and are not touched.
        if (h == nullptr || h->year >= import_year)
            continue;
        const int32_t season = h->year;
        int32_t s = 0;
        // Indexing a map with a year that has no rows yields an empty list, so such a year passes
        // through without a special case.
        for (const HISTORICAL_ROW* row : awards_in[season])
        {
            PLAYER* p = database->find_player_by_historical_id(KWEL_STRING(std::string(row->field(AWARD_COL::PLAYER_ID)).c_str()));
            if (p == nullptr)
                continue;
            s = sub_league_of(season, row->field(AWARD_COL::LEAGUE), s);
            // A year can have more sub-leagues than the arrays have places, so the number is
            // checked before it is used as an index.
            if (s < 0 || s >= LEAGUE_HISTORY_SUB_LEAGUES)
                continue;
            // Clamped because it indexes the fielding winners, and the player's main position may
            // lie outside that array.
            const int32_t position = std::clamp(p->get_main_position_in_year(season), 0, LEAGUE_HISTORY_FIELDERS - 1);
            switch (rii::award_of(row->field(AWARD_COL::AWARD)))
            {
            case 4:
                h->best_pitcher_id[s] = p->id;
                break;
            case 5:
                h->best_hitter_id[s] = p->id;
                break;
            case 6:
                h->best_rookie_id[s] = p->id;
                break;
            case 7:
                h->best_fielder_id[s][position] = p->id;
                break;
            default:
                break;
            }
        }
        // One counter per sub-league and year gives the next free all-star place. Selections
        // beyond the size of the array are counted but not stored.
        int32_t counters[LEAGUE_HISTORY_SUB_LEAGUES] = {};
        s = 0;
        for (const HISTORICAL_ROW* row : all_stars_in[season])
        {
            PLAYER* p = database->find_player_by_historical_id(KWEL_STRING(std::string(row->field(ALLSTAR_COL::PLAYER_ID)).c_str()));
            if (p == nullptr)
                continue;
            s = sub_league_of(season, row->field(ALLSTAR_COL::LEAGUE), s);
            if (s < 0 || s >= LEAGUE_HISTORY_SUB_LEAGUES)
                continue;
            if (counters[s] < LEAGUE_HISTORY_ALL_STARS)
                h->all_stars[s][counters[s]] = p->id;
            ++counters[s];
        }
    }
    // The rows were already limited to inductions before the import year when they were loaded, so
    // being listed is enough.
    for (const HISTORICAL_ROW& row : hall_of_fame_records)
        if (PLAYER* p = database->find_player_by_historical_id(KWEL_STRING(std::string(row.field(HALL_OF_FAME_COL::PLAYER_ID)).c_str())))
        {
            p->hall_of_fame = 1;
            p->inducted = rii::fit<int16_t>(row.field_year(HALL_OF_FAME_COL::YEAR));
        }

    // Accomplishments already recorded, so that a second run adds none again.
    std::set<std::tuple<int32_t, int32_t, int32_t>> recorded;
    for (int32_t i = 0; i < league->accomplishments.count; ++i)
        if (const auto* a = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[i]))
            recorded.emplace(a->accomplishment_type, a->player_id, a->value1);
    auto record = [&](uint8_t type, int32_t player_id, int32_t team_id, int32_t season)
    {
        // The emplace succeeds only for a new combination of type, player and season, so checking
        // and remembering are a single step.
        if (recorded.emplace(type, player_id, season).second)
            league->add_accomplishment(type, player_id, team_id, rii::fit<int16_t>(season), 0, 0, 0, 0, 0);
    };
    // The pointers are copied, so the scan does not depend on the active list staying the same
    // while it runs.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database->active_players.count; ++i)
        players.push_back(static_cast<PLAYER*>(database->active_players.items[i]));
    for (PLAYER* p : players)
    {
        if (p == nullptr)
            continue;
        // Only the seasons he has lines of in the league can hold a feat; the last
        // converted season is scanned too.
        const int32_t first = p->date_of_birth.get_year() + 15;
        // A set, so a season with both batting and pitching lines, or with several clubs, is
        // examined once.
        std::set<int32_t> seasons;
        for (int32_t i = 0; i < p->yearly_batting_records.count; ++i)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[i]);
                l->league_id == league_id && l->split_id == 1)
                seasons.insert(l->year);
        for (int32_t i = 0; i < p->yearly_pitching_records.count; ++i)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[i]);
                l->league_id == league_id && l->split_id == 1)
                seasons.insert(l->year);
        for (const int32_t j : seasons)
        {
            if (j < first || j > last_season)
                continue;
            // The two calls leave their results in the player's batting_stats and pitching_stats,
            // which the tests below read. They must run anew for each season, and they overwrite
            // the totals of the season before.
            p->total_batting_stats_for_year(j, league_id, 0, 1, -1, 0);
            p->total_pitching_stats_for_year(j, league_id, 0, 1, -1, 0);
            // The limits are inclusive, so exactly 20 wins, 50 home runs or 150 runs batted in are
            // enough. One season can earn more than one feat.
            if (p->pitching_stats.w >= 20)
                record(8, p->id, p->pitching_stats.team_id, j);
            if (p->batting_stats.hr >= 50)
                record(6, p->id, p->batting_stats.team_id, j);
            if (p->batting_stats.rbi >= 150)
                record(7, p->id, p->batting_stats.team_id, j);
        }
    }
    // The past players are retired: once their seasons are counted they leave the
    // active list.
    for (PLAYER* p : created_players)
        database->remove_active_player(p);
}

// Runs the whole import and returns the message to show. The club history comes before the
// players, whose lines look up teams by year, and the award history comes last because it needs
// both.
KWEL_STRING RUSK_IMPORTER::import()
{
    // Checked before anything is read, since the steps below use all three without testing them
    // again.
    if (database == nullptr || league == nullptr || database->world == nullptr)
        return KWEL_STRING(RUSK_LOAD_FAILED);
    // Both values are set before load_files, which filters by the import year, and the later steps
    // use the league id for their lookups and new records.
    league_id = league->league_id;
    import_year = league->season_year;
    database->historical_import_options.start_year = import_year;
    database->historical_import_options.league_id = league_id;
    // Stops without saving; ids already given to players while loading exist only in memory at
    // this point.
    if (!load_files())
        return KWEL_STRING(RUSK_LOAD_FAILED);
    import_teams_and_history();
    import_players();
    import_award_history();
    // Saved even when the club history is incomplete, so the imported players are kept.
    const bool saved = database->save_database(false);
    // A missing history file takes precedence over the plain messages. If saving failed as well,
    // that text is added after a semicolon, so neither problem hides the other.
    if (!history_problem.empty())
        return KWEL_STRING((std::string(RUSK_HISTORY_MISSING) + history_problem + (saved ? "." : "; " + std::string(RUSK_SAVE_FAILED))).c_str());
    return KWEL_STRING(saved ? RUSK_IMPORT_COMPLETE : RUSK_SAVE_FAILED);
}

// The league's own entry to the converted history: one importer lives for the call.
KWEL_STRING LEAGUE::import_rusk_history(const FOLDER& folder, DATABASE* database)
{
    RUSK_IMPORTER importer(folder, this, database);
    return importer.import();
}

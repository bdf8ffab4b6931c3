// The import of one real club of a past season into a league of a running game: the
// club with its name, city, park, colours and logo, and the players who batted or
// pitched for it that season, rated on their lines around it and signed.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/kwel_string.h"

namespace historical_team_import_impl
{
// Clubs named after their state play in one of its cities.
struct STATE_CITY
{
    const char* state;
    const char* city;
};
// The name must match exactly: "Texas" gives Arlington, while a name that is not listed passes
// through city_of unchanged. The result serves only to look up the city id; the club itself keeps
// "Texas" as its name.
constexpr STATE_CITY STATE_CITIES[] = {{"Texas", "Arlington"},        {"Florida", "Miami"},
                                       {"California", "Los Angeles"}, {"Colorado", "Denver"},
                                       {"Minnesota", "Minneapolis"}};

std::string city_of(const std::string& name)
{
    for (const STATE_CITY& s : STATE_CITIES)
        if (name == s.state)
            return s.city;
    return name;
}

std::string clean(std::string_view text, size_t limit) { return clean_historical_text(text, limit); }
} // namespace historical_team_import_impl

namespace htii = historical_team_import_impl;

// Reads everything the import needs into the importer's members without making a game object. The
// order matters: the batting and pitching passes collect `player_ids`, and the fielding, honours
// and master reads after them filter on that set. `year` must be set before the call. False means
// that a read failed, or that the club, its player lines or its master rows were not found.
bool HISTORICAL_IMPORTER::select_team_players(const std::string& team_code)
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const int32_t y = year;
    HISTORICAL_FILES csv(o.source_folder.get_path());
    HISTORICAL_DATABASE_FILE packed;
    show_progress("Loading Database", 4);
    HISTORICAL_RECORD_READER* files = open_records(&csv, &packed);
    if (files == nullptr)
        return false;

    team_rows.clear();
    if (!files->read_rows(
            HISTORICAL_TEAMS,
            [&](const HISTORICAL_RECORD& r)
            {
                return r.field_year(TEAMS_COL::YEAR) == y && r.field_equals(TEAMS_COL::TEAM, team_code) &&
                       (r.field_equals(TEAMS_COL::LEAGUE, "AL") || r.field_equals(TEAMS_COL::LEAGUE, "NL"));
            },
            &team_rows))
        return fail(files->get_error());
    if (team_rows.empty())
    {
        char text[128];
        std::snprintf(text, sizeof(text), "HISTORICAL_IMPORTER::import_historical_teams - no club %s in %d",
                      htii::clean(team_code, HISTORICAL_ID_LIMIT).c_str(), static_cast<int>(y));
        return fail(text);
    }
    app_hooks().step_progress_bar();

    // Who batted or pitched for the club that season; all his lines of the window.
    player_ids.clear();
    // The row test does two jobs in one pass: it notes the ids of the club's players and keeps the
    // rows of the window. Whether a row's player belongs to the club may show only further down
    // the file, so the rows of all players within 25 years are kept for now, for 1927 those from
    // 1902 to 1952. The club is tested only for the id, so a player's seasons with other clubs
    // stay in.
    auto read_lines = [&](HISTORICAL_SOURCE source, HISTORICAL_RECORD_SET& set, int32_t year_field, int32_t id_field,
                          int32_t team_field)
    {
        set.rows.clear();
        if (!files->read_rows(
                source,
                [&, year_field, id_field, team_field](const HISTORICAL_RECORD& r)
                {
                    const int32_t row_year = r.field_year(year_field);
                    if (row_year == y && r.field_equals(team_field, team_code))
                        player_ids.insert(std::string(r.field(id_field)));
                    return row_year >= y - 25 && row_year <= y + 25;
                },
                &set.rows))
            return fail(files->get_error());
        return true;
    };
    if (!read_lines(HISTORICAL_BATTING, batting, BATTING_COL::YEAR, BATTING_COL::PLAYER_ID, BATTING_COL::TEAM) ||
        !read_lines(HISTORICAL_PITCHING, pitching, PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID, PITCHING_COL::TEAM))
        return false;
    if (player_ids.empty())
        return fail("HISTORICAL_IMPORTER::import_historical_teams - the club has no player line that season");
    // Only the club's players' lines are kept.
    for (HISTORICAL_RECORD_SET* set : {&batting, &pitching})
    {
        std::vector<HISTORICAL_ROW> kept;
        for (HISTORICAL_ROW& row : set->rows)
            if (player_ids.count(std::string(row.field(0))) != 0)
                kept.push_back(std::move(row));
        set->rows = std::move(kept);
        set->index(0);
    }
    app_hooks().step_progress_bar();

    // By now the ids are known, so rows of other players are dropped while reading. `honour` ends
    // the window at the season itself: for 1927, fielding runs from 1902 to 1952 but awards from
    // 1902 to 1927.
    auto read = [&](HISTORICAL_SOURCE source, HISTORICAL_RECORD_SET& set, int32_t year_field, int32_t id_field,
                    bool honour)
    {
        set.rows.clear();
        if (!files->read_rows(
                source,
                [&, year_field, id_field, honour](const HISTORICAL_RECORD& r)
                {
                    const int32_t row_year = r.field_year(year_field);
                    return row_year >= y - 25 && row_year <= (honour ? y : y + 25) &&
                           player_ids.count(std::string(r.field(id_field))) != 0;
                },
                &set.rows))
            return fail(files->get_error());
        set.index(id_field);
        return true;
    };
    if (!read(HISTORICAL_FIELDING, fielding, FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID, false) ||
        !read(HISTORICAL_FIELDING_OF, outfield, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID, false))
        return false;
    // The second set of records is read only when the option asks for it; a failure in one of its
    // four reads then fails the whole selection.
    if (use_neutralized_stats &&
        (!read(HISTORICAL_BATTING2, neutral_batting, BATTING_COL::YEAR, BATTING_COL::PLAYER_ID, false) ||
         !read(HISTORICAL_PITCHING2, neutral_pitching, PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID, false) ||
         !read(HISTORICAL_FIELDING2, neutral_fielding, FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID, false) ||
         !read(HISTORICAL_FIELDING_OF2, neutral_outfield, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID, false)))
        return false;
    app_hooks().step_progress_bar();
    // Honours only up to the season: a later one is not won yet at the age he comes with.
    if (!read(HISTORICAL_ALLSTAR, allstars, ALLSTAR_COL::YEAR, ALLSTAR_COL::PLAYER_ID, true) ||
        !read(HISTORICAL_AWARDS, awards, AWARD_COL::YEAR, AWARD_COL::PLAYER_ID, true))
        return false;
    hall_of_fame.rows.clear();
    // There is no lower bound on the year here, unlike the other honours, but an election after
    // the season is left out, as are rows not inducted or not in the "Player" category.
    if (!files->read_rows(
            HISTORICAL_HALL_OF_FAME,
            [&](const HISTORICAL_RECORD& r)
            {
                return r.field_year(HALL_OF_FAME_COL::YEAR) <= y && r.field_equals(HALL_OF_FAME_COL::INDUCTED, "Y") &&
                       r.field_equals(HALL_OF_FAME_COL::CATEGORY, "Player") &&
                       player_ids.count(std::string(r.field(HALL_OF_FAME_COL::PLAYER_ID))) != 0;
            },
            &hall_of_fame.rows))
        return fail(files->get_error());
    hall_of_fame.index(HALL_OF_FAME_COL::PLAYER_ID);
    master_rows.clear();
    // Players are later made from these rows, one for each, so a man with lines for the club but
    // no master row is not created.
    if (!files->read_rows(
            HISTORICAL_MASTER,
            [this](const HISTORICAL_RECORD& r) { return player_ids.count(std::string(r.field(MASTER_COL::PLAYER_ID))) != 0; },
            &master_rows))
        return fail(files->get_error());
    if (master_rows.empty())
        return fail("HISTORICAL_IMPORTER::import_historical_teams - the club's players are not in the master file");
    app_hooks().step_progress_bar();
    close_progress();
    return true;
}

// Takes back what a failed import has made so far, going by `created_players`, `team_id` and
// `created_parks`. Players are deleted first, while their club still exists, then the club leaves
// its division and the database, and the parks go last. It clears those members at the end, so
// nothing is left to undo twice.
void HISTORICAL_IMPORTER::undo_team_import()
{
    for (PLAYER* p : created_players)
        database->delete_player(p);
    created_players.clear();
    database->invalidate_free_slot_hints();
    if (TEAM* team = database->get_team(team_id))
    {
        if (LEAGUE* league = database->get_league(team->league_id))
            for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            {
                auto* sub = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[s]);
                for (int32_t d = 0; d < sub->divisions.count; ++d)
                {
                    auto* division = static_cast<DIVISION*>(sub->divisions.items[d]);
                    // The list owns its ids as separate heap integers, so each is freed before its
                    // slot goes. Walking backwards keeps the indices still to be visited valid
                    // when remove_at closes the gap.
                    for (int32_t i = division->teams.count - 1; i >= 0; --i)
                        if (division->get_team_id(i) == team_id)
                        {
                            delete static_cast<int32_t*>(division->teams.items[i]);
                            division->teams.remove_at(i);
                        }
                }
            }
        // The club was added last: its slot goes with it, so ids stay as they were.
        if (database->teams.count == team_id)
        {
            database->teams.remove_at(team_id - 1);
            delete team;
        }
        else
            team->deleted = 1;
    }
    // Newest first, so that each park can be the last slot when its turn comes. With parks 41 and
    // 42 at the end, removing 42 makes 41 the last and it can go too; the other way round 41 would
    // only be marked deleted. Ids count from 1, hence the slot `*it - 1`.
    for (auto it = created_parks.rbegin(); it != created_parks.rend(); ++it)
        if (PARK* park = database->get_park(*it))
        {
            if (database->parks.count == *it)
            {
                database->parks.remove_at(*it - 1);
                delete park;
            }
            else
                park->deleted = 1;
        }
    created_parks.clear();
    team_id = 0;
}

// Makes the club in the chosen division, then its park, logo and players, and last its staff and
// finances. The league and division are checked and the records read first. From the moment the
// club is in the database, each failure goes through undo_team_import before it returns false. A
// `target_league_id` of 0 means the current league; `sub_league` counts from 0.
bool HISTORICAL_IMPORTER::import_historical_teams(int32_t target_league_id, const std::string& team_code,
                                                  int32_t sub_league, int32_t division_index)
{
    if (database == nullptr || database->world == nullptr)
        return fail("HISTORICAL_IMPORTER::import_historical_teams - no game to import into");
    // The scope lasts until the function returns, so it spans the reading, the making and an undo
    // alike.
    APP_BATCH_SCOPE batch;
    year = database->historical_import_options.start_year;
    if (target_league_id == 0)
        target_league_id = database_persistence_hooks().get_current_league_id(database);
    LEAGUE* league = database->get_league(target_league_id);
    if (league == nullptr)
        return fail("HISTORICAL_IMPORTER::import_historical_teams - no league to import into");
    auto* sub = sub_league >= 0 && sub_league < league->sub_leagues.count
                    ? static_cast<SUB_LEAGUE*>(league->sub_leagues.items[sub_league])
                    : nullptr;
    DIVISION* division = sub != nullptr ? sub->get_division(division_index) : nullptr;
    if (division == nullptr)
        return fail("HISTORICAL_IMPORTER::import_historical_teams - the league has no such sub-league or division");
    // Everything is read before anything is made: a club the files cannot give leaves
    // the game as it was.
    if (!select_team_players(team_code))
        return false;
    league_id = league->league_id;
    database->historical_import_options.league_id = league_id;

    // If several rows match the club and season, the last one read is used. The list cannot be
    // empty here, as select_team_players fails on that.
    const HISTORICAL_ROW& row = team_rows.back();
    const HISTORICAL_TEAM_NAME split =
        split_historical_team_name(row.field(TEAMS_COL::NAME), names_of_franchise(row.field(TEAMS_COL::FRANCHISE)));
    const std::string city = htii::clean(split.city, HISTORICAL_TEAM_TEXT_LIMIT);
    // The season travels with the club: the Yankees of 1927 are "Yankees 1927".
    const std::string nickname =
        htii::clean(split.nickname, HISTORICAL_TEAM_TEXT_LIMIT) + " " + std::to_string(year);
    const std::string code = htii::clean(row.field(TEAMS_COL::TEAM), HISTORICAL_ID_LIMIT);
    auto* team = new TEAM(city.c_str(), historical_team_abbreviation(row).c_str(), nickname.c_str());
    team->historical_id = code.c_str();
    team->historical_franchise_id = htii::clean(row.field(TEAMS_COL::FRANCHISE), HISTORICAL_ID_LIMIT).c_str();
    team->set_background_color(1);
    team->set_text_color(0);
    team->level = 1;
    team->league_id = league_id;
    team->sub_league_id = sub_league;
    // The nation is found first because the city is looked up within it. The test uses the club's
    // city as named, so every club but those of Toronto and Montreal is placed in the United
    // States.
    team->nation_id = database->find_nation_id(
        KWEL_STRING(city == "Toronto" || city == "Montreal" ? "Canada" : "The United States"));
    team->city_id = database->find_city_id(KWEL_STRING(htii::city_of(city).c_str()), team->nation_id);
    // Until this succeeds the club belongs to this function, which deletes it on failure.
    // Afterwards the database holds it under `team_id`, and undo_team_import is the way to remove
    // it.
    team_id = database->add_team(team, false);
    if (team_id == 0)
    {
        delete team;
        return fail("HISTORICAL_IMPORTER::import_historical_teams - cannot add the club");
    }
    if (!division->add_team_id(team_id))
    {
        undo_team_import();
        return fail("HISTORICAL_IMPORTER::import_historical_teams - cannot place the club");
    }
    team->park_id = add_club_park(row);
    if (team->park_id == 0)
    {
        undo_team_import();
        return fail("HISTORICAL_IMPORTER::import_historical_teams - cannot add the club's park");
    }
    // Only a club without a logo to load gets a random one, with colours to go with it;
    // randomize_team_colours then runs in both cases.
    if (!database->load_team_logo(team, false))
    {
        database->create_random_team_logo(team);
        team->set_default_colours();
        database->create_random_team_colours(team);
    }
    database->randomize_team_colours(team);

    import_league_averages(false);
    sum_game_fielding();
    const int32_t world_year = database->world->date.get_year();
    for (const HISTORICAL_ROW& master : master_rows)
    {
        PLAYER* player = create_player(master);
        if (player == nullptr)
        {
            undo_team_import();
            return fail("HISTORICAL_IMPORTER::import_historical_teams - cannot add a player");
        }
        // Fielding is rated and the player scouted before his birth date is moved, while it still
        // fits the years of his records.
        rate_player_fielding(player);
        scout_player(player->id, -1, false, true);
        // He comes in at the age he had in the club's season.
        const int32_t born = player->date_of_birth.get_year() + world_year - year;
        player->date_of_birth.set_date(player->date_of_birth.get_day(), player->date_of_birth.get_month(),
                                       static_cast<int16_t>(born));
        player->update_age(database->world->date);
        player->calculate_values(nullptr, nullptr, false, false);
        team->sign_free_agent(player, nullptr, 0, false, false, false);
    }
    // These steps work on the club as a whole, so they wait until the last player is signed.
    team->hire_staff_for_vacancies(0);
    team->run_computer_manager(false, false);
    league->create_initial_contracts(team);
    league->compute_team_finances(team);
    created_count = static_cast<int32_t>(created_players.size());
    return true;
}

// Runs one import with an importer that lives only for this call. Returns the new club's id, or 0
// on failure, which no club can have since ids start at 1. `error` may be null; otherwise it is
// overwritten on success as well, so the result and not the text tells whether the import worked.
int32_t run_historical_team_import(DATABASE* database, int32_t league_id, const std::string& team_code,
                                   int32_t sub_league, int32_t division, std::string* error)
{
    HISTORICAL_IMPORTER importer(database);
    const bool ok = importer.import_historical_teams(league_id, team_code, sub_league, division);
    if (error != nullptr)
        *error = importer.get_error();
    return ok ? importer.get_team_id() : 0;
}

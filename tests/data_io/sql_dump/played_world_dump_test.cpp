// The dump of a league made as a new game makes it and played for a month: every table
// holds the world's count of rows in each form, and the hostile names come out escaped
// exactly as each form escapes them. A disabled case writes the three forms for
// scripts/sql_dump_check, which loads them into MariaDB, SQLite and Python's csv module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/sql_dump/automatic_dumps.h"
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/scheduled_game.h"
#include "model/world/division.h"
#include "model/world/league_event.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"
#include "tests/common/test_files.h"
#include "tests/data_io/sql_dump/played_world.h"

namespace
{
using played_world::PlayedWorldTest;

// Non-null entries of a list.
int32_t entries(const PTRARRAY& list)
{
    int32_t count = 0;
    // A list's count covers its slots, and a slot may be null, so the slots are looked at one by
    // one: three slots with one null count as 2.
    for (int32_t i = 0; i < list.count; ++i)
        count += list.items[i] != nullptr ? 1 : 0;
    return count;
}

// The players', clubs', managers', coaches' and games' tables, counted from the model.
void add_people_and_game_rows(std::map<std::string, int32_t>& rows)
{
    // These tables hold one row for each player who is neither deleted nor hidden, so a single
    // pass raises all eight together.
    const char* player_tables[] = {"players", "players_batting", "players_pitching", "players_fielding",
                                   "players_roster_status", "players_contract", "players_contract_extension",
                                   "players_value"};
    // Each table is paired with a pointer to the PLAYER list that feeds it, so one loop can count
    // every kind of record through player->*list. A table added here is both zeroed and counted.
    const std::pair<const char*, PTRARRAY PLAYER::*> record_tables[] = {
        {"players_career_batting_stats", &PLAYER::yearly_batting_records},
        {"players_game_batting", &PLAYER::game_batting_lines},
        {"players_individual_batting_stats", &PLAYER::batter_vs_pitcher_records},
        {"players_at_bat_batting_stats", &PLAYER::plate_appearance_records},
        {"players_career_pitching_stats", &PLAYER::yearly_pitching_records},
        {"players_game_pitching_stats", &PLAYER::game_pitching_lines},
        {"players_career_fielding_stats", &PLAYER::yearly_fielding_records},
        {"players_awards", &PLAYER::awards},
        {"players_streak", &PLAYER::streaks},
        {"players_league_leader", &PLAYER::league_leaders},
    };
    // The zeros matter: the test walks this map, so a table without a key would not be checked,
    // while a key at 0 demands a file with no rows.
    for (const char* table : player_tables)
        rows[table] = 0;
    for (const auto& [table, list] : record_tables)
        rows[table] = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        // Hidden keeps a player out of the one-row tables only. His records are still counted
        // below, so the record tables can name players that the players table lacks.
        if (player->hidden == 0)
            for (const char* table : player_tables)
                ++rows[table];
        // Must come before the lists are counted, since records not yet loaded would make the
        // expected numbers too low.
        player->load_records_if_needed();
        for (const auto& [table, list] : record_tables)
            rows[table] += entries(player->*list);
    }
    const char* team_tables[] = {"teams", "team_batting_stats", "team_pitching_stats", "team_bullpen_pitching_stats",
                                 "team_starting_pitching_stats", "team_fielding_stats_stats", "team_record",
                                 "team_financials", "team_last_financials", "team_roster_staff"};
    // One row per history entry of a club in each of these tables: a club with two entries adds 2
    // to all six, a club with none adds nothing.
    const char* history_tables[] = {"team_history", "team_history_batting_stats", "team_history_pitching_stats",
                                    "team_history_fielding_stats_stats", "team_history_record",
                                    "team_history_financials"};
    for (const char* table : team_tables)
        rows[table] = 0;
    for (const char* table : history_tables)
        rows[table] = 0;
    rows["team_affiliations"] = rows["team_roster"] = 0;
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(db->teams.items[i]);
        if (team == nullptr || team->deleted)
            continue;
        for (const char* table : team_tables)
            ++rows[table];
        for (const char* table : history_tables)
            rows[table] += entries(team->team_histories);
        // Only ids above 0 are affiliates; an empty slot gives no row.
        for (int32_t slot = 0; slot < TEAM_MAX_AFFILIATES; ++slot)
            rows["team_affiliations"] += team->affiliates[slot] > 0 ? 1 : 0;
        // Each comparison adds 0 or 1, so a row stands for a place on a list and not for a player.
        // Someone on the roster, the active roster and the forty-man roster gives three rows.
        for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
            rows["team_roster"] += (team->roster[slot] > 0) + (team->active_roster[slot] > 0) +
                                   (team->forty_man_roster[slot] > 0) + (team->disabled_list[slot] > 0);
    }
    const char* manager_tables[] = {"human_manager_history", "human_manager_history_batting_stats",
                                    "human_manager_history_pitching_stats",
                                    "human_manager_history_fielding_stats_stats", "human_manager_history_record",
                                    "human_manager_history_financials"};
    rows["human_managers"] = 0;
    for (const char* table : manager_tables)
        rows[table] = 0;
    for (int32_t i = 0; i < db->human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(db->human_managers.items[i]);
        if (manager == nullptr || manager->is_deleted())
            continue;
        // A manager without history still has his own row here and adds nothing to the six history
        // tables.
        ++rows["human_managers"];
        for (const char* table : manager_tables)
            rows[table] += entries(manager->history);
    }
    rows["coaches"] = 0;
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(db->coaches.items[i]); coach != nullptr && !coach->is_deleted())
            ++rows["coaches"];
    rows["games"] = rows["games_score"] = 0;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]); game != nullptr && !game->deleted)
        {
            ++rows["games"];
            // Two rows for each inning, with the innings capped at 39: a nine-inning game gives 18
            // rows, one of 41 innings gives 78. A game not yet played counts in games alone.
            if (game->played && game->innings > 0)
                rows["games_score"] += 2 * (game->innings < 39 ? game->innings : 39);
        }
}

// Rows each table of this dump must hold, counted from the world itself.
std::map<std::string, int32_t> expected_rows()
{
    // The keys matter as much as the numbers, because the test reads one file for each key.
    // Together with add_people_and_game_rows they come to 61, the number of tables write_dump
    // demands.
    std::map<std::string, int32_t> rows;
    const WORLD& world = *db->world;
    for (const char* table :
         {"leagues", "league_events", "league_history", "league_history_all_star", "league_history_batting_stats",
          "league_history_pitching_stats", "league_history_fielding_stats", "league_playoff_fixtures",
          "league_playoffs", "sub_leagues", "divisions", "team_relations", "nations", "cities", "parks"})
        rows[table] = 0;
    // Events hang on the world and not on a league, so they are counted once here, whatever the
    // state of the leagues.
    for (int32_t i = 0; i < world.events.count; ++i)
        rows["league_events"] += world.events.items[i] != nullptr ? 1 : 0;
    for (int32_t i = 0; i < world.leagues.count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.items[i]);
        if (league == nullptr || league->deleted)
            continue;
        ++rows["leagues"];
        // Each league that is not deleted has one playoffs row, even before it has any fixtures.
        ++rows["league_playoffs"];
        rows["league_playoff_fixtures"] += league->playoff_fixtures.count;
        int32_t subs = 0;
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            if (const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]))
            {
                ++subs;
                ++rows["sub_leagues"];
                for (int32_t d = 0; d < sub->divisions.count; ++d)
                    if (const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]))
                    {
                        ++rows["divisions"];
                        // One row per club in a division: two divisions of four give the 8 the
                        // test asks for.
                        rows["team_relations"] += division->teams.count;
                    }
            }
        // The cap applies to the history rows only, after every sub-league has been counted for
        // its own table. It also bounds the index s into all_stars below. With three sub-leagues
        // and one history record, sub_leagues gets 3 rows but league_history gets 2.
        subs = subs > 2 ? 2 : subs;
        for (int32_t h = 0; h < league->history.count; ++h)
            if (const auto* record = static_cast<const LEAGUE_HISTORY*>(league->history.items[h]))
                for (int32_t s = 0; s < subs; ++s)
                {
                    for (const char* table : {"league_history", "league_history_batting_stats",
                                              "league_history_pitching_stats", "league_history_fielding_stats"})
                        ++rows[table];
                    // Unlike the four tables above, which get a row per record and sub-league,
                    // this one gets a row per filled slot, so empty slots leave it shorter.
                    for (int32_t slot = 0; slot < LEAGUE_HISTORY_ALL_STARS; ++slot)
                        rows["league_history_all_star"] += record->all_stars[s][slot] > 0 ? 1 : 0;
                }
    }
    for (int32_t i = 0; i < world.nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world.nations.items[i]))
        {
            ++rows["nations"];
            for (int32_t c = 0; c < nation->cities.count; ++c)
                rows["cities"] += nation->cities.items[c] != nullptr ? 1 : 0;
        }
    for (int32_t i = 0; i < db->parks.count; ++i)
        if (const auto* park = static_cast<const PARK*>(db->parks.items[i]); park != nullptr && park->deleted == 0)
            ++rows["parks"];
    // Adds the remaining tables to the same map; it sets its own keys to zero first, and none of
    // them is counted above.
    add_people_and_game_rows(rows);
    return rows;
}

// Statements (SQL forms) or data lines (CSV, where quoted line breaks stay in a field).
int32_t count_rows(const std::string& text, DUMP_FORMAT format)
{
    if (format != DUMP_FORMAT_CSV)
    {
        int32_t count = 0;
        // After the first statement a match has to start on a new line, so the words "insert into
        // " inside a value on the same line are not counted. Searching from at + 1 steps past the
        // match just found.
        for (size_t at = text.find("insert into "); at != std::string::npos; at = text.find("\ninsert into ", at + 1))
            ++count;
        return count;
    }
    int32_t lines = 0;
    bool quoted = false;
    for (char c : text)
    {
        // A doubled quote flips the flag twice and leaves it as it was, so fields with escaped
        // quotes need no special case. The hostile city's line break falls between its quotes and
        // does not end the row.
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            ++lines;
    }
    // A file with only its header gives 0. An empty text gives -1, which equals no expected count
    // and so fails the comparison.
    return lines - 1; // the header
}

class PlayedWorldDump : public PlayedWorldTest
{
  protected:
    // Returns void because gtest's ASSERT macros, which leave the function on failure, can only be
    // used in one that does.
    void write_dump(const FOLDER& folder, DUMP_FORMAT format, const DUMP_OPTIONS& options)
    {
        // Anything that is neither Access nor MySQL takes the CSV profile, so a new format needs
        // its own branch here.
        const char* profile = format == DUMP_FORMAT_ACCESS  ? DUMP_PROFILE_STANDARD_ACCESS
                              : format == DUMP_FORMAT_MYSQL ? DUMP_PROFILE_STANDARD_MYSQL
                                                            : DUMP_PROFILE_STANDARD_CSV;
        DB_DUMP_ENGINE engine(profile, format, folder, options, db);
        ASSERT_EQ(engine.dump(), 1);
        ASSERT_TRUE(engine.get_result().is_complete());
        ASSERT_EQ(engine.get_result().tables_written, 61);
    }
};

TEST_F(PlayedWorldDump, EveryFormHoldsTheWorldsRowsAndEscapesTheHostileNames)
{
    std::string error;
    ASSERT_TRUE(make_world(25, &error)) << error << " " << last_error();
    ASSERT_GT(db->players.count, 8 * 25);
    // Counted once, before the first dump, and held against all three forms, so a dump that added
    // or removed rows in the model would show up in the forms after it.
    const std::map<std::string, int32_t> rows = expected_rows();
    // Fixed numbers taken from the league's shape. They check expected_rows itself, which would
    // otherwise be compared only with the dump.
    EXPECT_EQ(rows.at("leagues"), 1);
    EXPECT_EQ(rows.at("team_relations"), 8);
    EXPECT_EQ(rows.at("divisions"), 2);
    EXPECT_EQ(rows.at("parks"), 8);

    DUMP_OPTIONS options;
    options.drop_table = true;
    // MySQL doubles the single quote and the backslash, writes the line break as \r\n and byte 1A
    // as \Z, and leaves the tab raw. Access and CSV enclose in double quotes and double only those
    // inside. In the park's name the byte DD comes out as UTF-8 C3 9D, and the marked code 0141 as
    // C5 81.
    const struct
    {
        DUMP_FORMAT format;
        const char* extension;
        const char* league;
        const char* city;
        const char* park;
    } forms[] = {
        {DUMP_FORMAT_MYSQL, ".mysql.sql", "'x''); DROP TABLE leagues; --'", "'Back\\\\slash\\r\\nNew line\tTab\\Z'",
         "'\xC3\x9Dves \"Park\", the \xC5\x81od'"},
        {DUMP_FORMAT_ACCESS, ".access.sql", "\"x'); DROP TABLE leagues; --\"", "\"Back\\slash\r\nNew line\tTab\x1A\"",
         "\"\xC3\x9Dves \"\"Park\"\", the \xC5\x81od\""},
        {DUMP_FORMAT_CSV, ".csv", "\"x'); DROP TABLE leagues; --\"", "\"Back\\slash\r\nNew line\tTab\x1A\"",
         "\"\xC3\x9Dves \"\"Park\"\", the \xC5\x81od\""},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.extension);
        // All three forms go to the same folder; their extensions keep the files apart.
        write_dump(*db->import_export_folder, form.format, options);
        const std::string folder = db->import_export_folder->get_path();
        for (const auto& [table, count] : rows)
        {
            const std::string text = kwel_test::read_file(folder + "/" + table + form.extension);
            EXPECT_EQ(count_rows(text, form.format), count) << table;
            EXPECT_EQ(text.find('\0'), std::string::npos) << table;
        }
        EXPECT_NE(kwel_test::read_file(folder + "/leagues" + form.extension).find(form.league), std::string::npos);
        EXPECT_NE(kwel_test::read_file(folder + "/cities" + form.extension).find(form.city), std::string::npos);
        EXPECT_NE(kwel_test::read_file(folder + "/parks" + form.extension).find(form.park), std::string::npos);
    }
    // The MySQL leagues file begins with the drop and the create of its 162 columns and
    // its key (161 commas between the columns, one before the key).
    const std::string leagues = kwel_test::read_file(std::string(db->import_export_folder->get_path()) +
                                                     "/leagues.mysql.sql");
    EXPECT_EQ(leagues.substr(0, 50), "DROP TABLE IF EXISTS `leagues`;\nCREATE TABLE `leag");
    // Counts only up to the first insert, since the values bring commas of their own. This relies
    // on the file holding at least one insert, which the league's single row provides.
    EXPECT_EQ(std::count(leagues.begin(), leagues.begin() + leagues.find(";\ninsert"), ','), 162);
}

// A function rather than a value, because install_automatic_dumps takes a callback that supplies
// the options.
DUMP_OPTIONS options_with_drop()
{
    DUMP_OPTIONS options;
    options.drop_table = true;
    return options;
}

// Plays on to the first of the next month through the real day step with the hook
// start-up installs; answers the dated folder of the month just ended ("" when none).
std::string play_into_next_month()
{
    // Installed only now, so the month make_world played ran without the hook. It is taken out
    // again after the loop, on a failed day too, so that it does not stay in place for later
    // tests.
    install_automatic_dumps(options_with_drop);
    std::string folder;
    // Forty days is longer than any month, so a first of the month is reached unless a day fails
    // to run. In that case the name stays empty and the callers' ASSERT stops the test.
    for (int32_t day = 0; day < 40 && folder.empty(); ++day)
    {
        if (!db->world->simulate_day(false))
            break;
        const CALENDAR_DATE& date = db->world->date;
        // The date has already moved on when the day step returns, so the month wanted is the one
        // before it. On 1 May that is month 4 of the same year; on 1 January it is month 12 of the
        // year before.
        if (date.get_day() == 1)
            folder = get_automatic_dump_folder_name(false, date.get_month() == 1 ? 12 : date.get_month() - 1,
                                                    date.get_month() == 1 ? date.get_year() - 1 : date.get_year());
    }
    install_automatic_dumps(nullptr);
    return folder;
}

TEST_F(PlayedWorldDump, TheDayStepWritesTheMonthlyDumpOfTheMonthJustEnded)
{
    std::string error;
    ASSERT_TRUE(make_world(25, &error)) << error << " " << last_error();
    // Has to be set before the play below, because the dump is made inside the day step that ends
    // the month.
    db->world->monthly_dump_mysql = 1;
    const std::string folder = play_into_next_month();
    ASSERT_FALSE(folder.empty());
    const std::string path = std::string(db->game_folder->get_path()) + "/dump/" + folder;
    int32_t count = 0;
    const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&count);
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string text = kwel_test::read_file(path + "/" + steps[i].table + ".mysql.sql");
        // rfind with position 0 can match only at the very start, so this is a starts-with test;
        // an empty file fails it.
        EXPECT_EQ(text.rfind(std::string("DROP TABLE IF EXISTS `") + steps[i].table + "`;\nCREATE TABLE", 0), 0u)
            << steps[i].table;
    }
    // The schedule does not change after the dump within the day.
    EXPECT_EQ(count_rows(kwel_test::read_file(path + "/games.mysql.sql"), DUMP_FORMAT_MYSQL),
              expected_rows().at("games"));
    EXPECT_GT(count_rows(kwel_test::read_file(path + "/players_game_batting.mysql.sql"), DUMP_FORMAT_MYSQL), 1000);
    // What the dump wrote back, the clubs' uniform colours, is the game's own now, and
    // the game saved after it opens and saves again to the same bytes.
    int32_t coloured = 0;
    // A club adds 1 only when all five colours are set. One colour left at 0 on any club makes the
    // sum fall short of the teams' row count, which skips deleted clubs in the same way.
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]); team != nullptr && !team->deleted)
            coloured += team->ballcaps_main_color != 0 && team->ballcaps_visor_color != 0 &&
                        team->jersey_main_color != 0 && team->jersey_secondary_color != 0 &&
                        team->jersey_pin_stripes_color != 0;
    EXPECT_EQ(coloured, expected_rows().at("teams"));
    EXPECT_EQ(new_world_runner::save_reopen_save(saved_games, &error), std::vector<std::string>{}) << error;
}

// Writes the three forms of the played world's dump for scripts/sql_dump_check into
// $KWEL_DUMP_OUT: mysql/ (with DROP), access/ (without DROP, so SQLite can load it into
// an empty database), csv/, and expected.txt with each table's rows and the hostile
// names' bytes in hexadecimal.
TEST_F(PlayedWorldDump, DISABLED_WritesTheFormsForTheCheckScript)
{
    const char* out = std::getenv("KWEL_DUMP_OUT");
    ASSERT_NE(out, nullptr);
    std::string error;
    ASSERT_TRUE(make_world(25, &error)) << error << " " << last_error();
    // The names decay to const char*, so the three tuples have one type and can stand in a single
    // braced list despite their different lengths.
    for (const auto& [name, format, drop] : {std::tuple{"mysql", DUMP_FORMAT_MYSQL, true},
                                             std::tuple{"access", DUMP_FORMAT_ACCESS, false},
                                             std::tuple{"csv", DUMP_FORMAT_CSV, false}})
    {
        const std::string path = std::string(out) + "/" + name;
        // The directory is made first, so that the path given to the FOLDER already exists.
        std::filesystem::create_directories(path);
        FOLDER folder;
        ASSERT_TRUE(folder.set_from_absolute_path(path.c_str()));
        DUMP_OPTIONS options;
        options.drop_table = drop;
        write_dump(folder, format, options);
    }
    std::ostringstream expected;
    // Written before the play goes on below: these counts belong to the three dumps just made, and
    // further days would change them.
    for (const auto& [table, count] : expected_rows())
        expected << "rows " << table << " " << count << "\n";
    const auto hex = [](const std::string& bytes) {
        std::string text;
        char two[3];
        // The unsigned type matters: as a negative char, the byte DD would widen to FFFFFFDD and
        // be cut to the wrong two digits. The buffer holds two digits and the closing zero, so
        // "x'" becomes 7827.
        for (unsigned char c : bytes)
        {
            std::snprintf(two, sizeof two, "%02X", c);
            text += two;
        }
        return text;
    };
    // As stored in UTF-8.
    expected << "name leagues name " << hex(played_world::HOSTILE_LEAGUE) << "\n";
    expected << "name nations name " << hex(played_world::HOSTILE_NATION) << "\n";
    expected << "name cities name " << hex(played_world::HOSTILE_CITY) << "\n";
    // The park alone is spelled out in its converted form, since its constant holds a single-byte
    // letter and a marked code. The other three names are plain ASCII, whose bytes are the same in
    // UTF-8.
    expected << "name parks name " << hex("\xC3\x9Dves \"Park\", the \xC5\x81od") << "\n";
    kwel_test::write_file(std::string(out) + "/expected.txt", expected.str());
    // The day step's own monthly dump of the month the play runs into, for a load of
    // every table under the server's strict mode.
    db->world->monthly_dump_mysql = 1;
    const std::string month = play_into_next_month();
    ASSERT_FALSE(month.empty());
    // Without options, copy takes the files directly in the folder and creates the target, but
    // throws if a file is already there. A repeated run therefore needs an output folder without
    // an earlier auto_mysql.
    std::filesystem::copy(std::string(db->game_folder->get_path()) + "/dump/" + month, std::string(out) + "/auto_mysql");
}
} // namespace

// The full default-profile dump of a league a user has after a season: eight clubs made
// as a new game makes them, one run by a human manager, played through the playoffs
// into the off-season, so that awards, streaks, leaders, the season's histories and the
// players the computer managers traded are all in it. The game is saved and opened
// from disk for each dump with the generator seeded, since a dump writes back ages and
// colours and may draw a visor colour: two dumps of two fresh copies are the same bytes,
// and each form equals its golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/basic_batting_stats.h"
#include "model/teams/team.h"
#include "model/players/game_recording_lookup.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/test_files.h"
#include "tests/data_io/sql_dump/played_world.h"

namespace
{
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_OFFSEASON = 4;
constexpr int32_t GAMES_PER_TEAM = 40;

class PlayedSeasonDump : public played_world::PlayedWorldTest
{
  protected:
    int32_t traded_player = 0;
    int32_t traded_slot = 0;

    // The season's records carry their year, as start-up's answers give it.
    void SetUp() override
    {
        PlayedWorldTest::SetUp();
        install_game_recording_answers();
    }
    void TearDown() override
    {
        reset_game_recording_lookup();
        PlayedWorldTest::TearDown();
    }

    // Two computer clubs swap a player each, as their managers' deal would: the first
    // pair of their active rosters' players whose deal both clubs can carry.
    bool trade_two_players()
    {
        TEAM* clubs[2] = {};
        int32_t found = 0;
        for (int32_t t = 1; t <= db->teams.count && found < 2; ++t)
            if (TEAM* team = db->get_team(t);
                team != nullptr && !team->deleted && team->league_id == league_id && team->human_team == 0)
                clubs[found++] = team;
        if (found < 2)
            return false;
        TRADE* trade = nullptr;
        for (int32_t first = 0; first < 25 && trade == nullptr; ++first)
            for (int32_t second = 0; second < 25 && trade == nullptr; ++second)
            {
                auto* candidate = new TRADE(clubs[0]->team_id, clubs[1]->team_id);
                if (candidate->add_player(clubs[0]->active_roster[first]) &&
                    candidate->add_player(clubs[1]->active_roster[second]) && candidate->is_still_valid())
                {
                    trade = candidate;
                    traded_slot = first;
                }
                else
                    delete candidate;
            }
        if (trade == nullptr)
            return false;
        db->add_trade(trade);
        trade->date = db->world->date;
        trade->submitted = trade->answered = trade->accepted = 1;
        traded_player = clubs[0]->active_roster[traded_slot];
        return trade->execute() && db->get_player(traded_player)->team_id == clubs[1]->team_id;
    }

    // Plays from opening day until the league's off-season has begun; two weeks into
    // the regular season two clubs trade.
    bool play_the_season(std::string* error)
    {
        int32_t season_days = 0;
        for (int32_t day = 0; day < 500; ++day)
        {
            const uint8_t state = db->get_league(league_id)->league_state;
            if (state == STATE_OFFSEASON)
                return true;
            if (state == STATE_REGULAR_SEASON && ++season_days == 14 && !trade_two_players())
            {
                *error = "the trade was not made";
                return false;
            }
            if (!db->world->simulate_day(false))
            {
                *error = "a day did not run";
                return false;
            }
        }
        *error = "the season did not end";
        return false;
    }

    // The dump of the game as saved in one form, each table headed by its name.
    std::vector<std::pair<std::string, std::string>> dump_of_the_saved_game(DUMP_FORMAT format, std::string* error)
    {
        std::vector<std::pair<std::string, std::string>> tables;
        if (!new_world_runner::reopen(error))
            return tables;
        seed_random_generator(1987);
        const char* profile = format == DUMP_FORMAT_ACCESS  ? DUMP_PROFILE_STANDARD_ACCESS
                              : format == DUMP_FORMAT_MYSQL ? DUMP_PROFILE_STANDARD_MYSQL
                                                            : DUMP_PROFILE_STANDARD_CSV;
        DUMP_OPTIONS options;
        options.drop_table = format != DUMP_FORMAT_CSV;
        DB_DUMP_ENGINE engine(profile, format, *db->import_export_folder, options, db);
        if (engine.dump() != 1 || !engine.get_result().is_complete() || engine.get_result().tables_written != 61)
        {
            *error = "the dump was not complete";
            return tables;
        }
        int32_t count = 0;
        const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&count);
        const std::string folder = db->import_export_folder->get_path();
        for (int32_t i = 0; i < count; ++i)
            tables.emplace_back(steps[i].table, kwel_test::read_file(folder + "/" + steps[i].table +
                                                                     get_dump_file_extension(format)));
        return tables;
    }
};

// The tables of a game's single plate appearances, game lines and innings: thousands of
// rows a season that the golden file holds as a count and a digest, where every other
// table of the CSV form is held whole.
bool is_per_game_table(const std::string& table)
{
    return table == "players_at_bat_batting_stats" || table == "players_game_batting" ||
           table == "players_game_pitching_stats" || table == "players_individual_batting_stats" ||
           table == "games_score";
}

// FNV-1a, 64 bits: a digest that a changed byte anywhere changes.
std::string digest(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

int32_t line_count(const std::string& text)
{
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
}

// The golden form of a dump: the CSV form's tables whole but for the per-game ones; the
// SQL forms, whose value texts the small fixture's golden files check, as counts and
// digests of every table.
std::string golden_text(const std::vector<std::pair<std::string, std::string>>& tables, bool whole)
{
    std::string text;
    for (const auto& [table, content] : tables)
    {
        text += "=== " + table + "\n";
        if (whole && !is_per_game_table(table))
            text += content;
        else
            text += "lines " + std::to_string(line_count(content)) + " digest " + digest(content) + "\n";
    }
    return text;
}

// Players who played for two clubs of the league in the season just played.
int32_t players_with_two_clubs_this_season(int32_t year)
{
    int32_t traded = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        player->load_records_if_needed();
        std::set<int32_t> clubs;
        for (int32_t r = 0; r < player->yearly_batting_records.count; ++r)
            if (const auto* record = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[r]);
                record != nullptr && record->year == year && record->team_id > 0)
                clubs.insert(record->team_id);
        traded += clubs.size() > 1 ? 1 : 0;
    }
    return traded;
}

TEST_F(PlayedSeasonDump, TheDumpOfAPlayedSeasonIsTheSameFromTwoCopiesAndEqualsItsGolden)
{
    std::string error;
    ASSERT_TRUE(make_league(GAMES_PER_TEAM, &error)) << error << " " << last_error();
    ASSERT_NE(hand_first_club_to_a_manager(), nullptr);
    const int32_t year = db->world->date.get_year();
    ASSERT_TRUE(play_the_season(&error)) << error << " " << last_error();
    give_hostile_names();

    // What the world holds: the season's awards, streaks and leaders, its
    // histories, the manager and a player the clubs traded.
    int32_t awards = 0, streaks = 0, leaders = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(db->players.items[i]); player != nullptr && !player->is_deleted())
        {
            player->load_records_if_needed();
            awards += player->awards.count;
            streaks += player->streaks.count;
            leaders += player->league_leaders.count;
        }
    EXPECT_GT(awards, 0);
    EXPECT_GT(streaks, 0);
    EXPECT_GT(leaders, 0);
    EXPECT_GT(db->get_league(league_id)->history.count, 0);
    EXPECT_GT(players_with_two_clubs_this_season(year), 0);
    EXPECT_NE(db->get_player(traded_player)->last_team_id, 0);
    ASSERT_TRUE(db->save_database(false)) << last_error();

    const struct
    {
        DUMP_FORMAT format;
        const char* golden;
    } forms[] = {
        {DUMP_FORMAT_MYSQL, "played_season.mysql.txt"},
        {DUMP_FORMAT_ACCESS, "played_season.access.txt"},
        {DUMP_FORMAT_CSV, "played_season.csv.txt"},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.golden);
        const auto first = dump_of_the_saved_game(form.format, &error);
        ASSERT_EQ(first.size(), 61u) << error;
        const auto second = dump_of_the_saved_game(form.format, &error);
        ASSERT_EQ(second.size(), 61u) << error;
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_TRUE(first[i].second == second[i].second) << first[i].first << " differs between two copies";
        if (form.format == DUMP_FORMAT_CSV)
        {
            std::map<std::string, std::string> by_name(first.begin(), first.end());
            // The manager's apostrophe stays as typed; every one of the 58 boards has its
            // leader in the sub-league; one history line per club and one for the manager.
            EXPECT_NE(by_name["human_managers"].find("\"O'Hara\""), std::string::npos);
            EXPECT_GE(line_count(by_name["players_league_leader"]) - 1, 58);
            EXPECT_EQ(line_count(by_name["team_history"]) - 1, 8);
            EXPECT_EQ(line_count(by_name["human_manager_history"]) - 1, 1);
            EXPECT_GT(line_count(by_name["players_awards"]) - 1, 0);
        }
        const std::string text = golden_text(first, form.format == DUMP_FORMAT_CSV);
        const std::string path = kwel_test::source_folder() + "/tests/data_io/sql_dump/golden/" + form.golden;
        if (std::getenv("KWEL_UPDATE_GOLDEN") != nullptr)
            kwel_test::write_file(path, text);
        EXPECT_TRUE(text == kwel_test::read_file(path)) << "differs from " << path;
    }
}
} // namespace

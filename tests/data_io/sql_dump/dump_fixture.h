/*
 * Builds a small linked game world before each test and gives the tests the paths where a dump
 * reads its settings and leaves its output. SetUp lets the base fixture open the game first, then
 * adds objects that refer to one another by plain integer ids, such as a team's city_id or a
 * league's nation_id. Nothing here checks those ids, so a changed one must be changed wherever it
 * is used. A derived fixture adds to this world after SetUp, runs a dump and reads the result back
 * with read_export.
 */
#pragma once
// The fixture league of the game tests, open as a game with its folders, grown into a
// small world for the dump: a nation with three cities (one nobody was born in), a
// second nation nobody refers to, one sub-league with one division holding both teams,
// two history years (all-star slots 4, 9 and 12 filled), a playoff series, an event, a
// deleted league and a deleted park. Its names carry the hostile cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/test_files.h"
#include "tests/sim/engine/game_fixture.h"

namespace dump_fixture
{
// Names that try to end a literal, break a line or smuggle a statement.
constexpr const char* HOSTILE_LEAGUE = "x'); DROP TABLE leagues; --";
constexpr const char* HOSTILE_NATION = "Quote \" and 'apostrophe'";
constexpr const char* HOSTILE_CITY = "Back\\slash\r\nNew line\tTab";
// A hex escape takes in each hex digit that follows it. These end only because v, the comma and o
// are not hex digits; a letter from a to f in that place would join the escape and change the
// byte.
constexpr const char* HOSTILE_PARK = "\xDDves \"Park\", the \x01,0141\x01od";

class DumpTest : public game_fixture::GameFixture
{
  protected:
    LEAGUE* deleted_league = nullptr;

    void SetUp() override
    {
        // The base has to run first, because database, league, teams and park, used from here on,
        // come from it.
        GameFixture::SetUp();
        database->game_loaded = 1;
        ASSERT_TRUE(database->create_folder_tree());
        league->name = HOSTILE_LEAGUE;
        league->abbr = "FXL";
        league->nation_id = 1;
        league->trade_deadline_date.set_date(31, 7, 2011);

        auto* nation = new NATION();
        nation->nation_id = 1;
        nation->name = HOSTILE_NATION;
        nation->abbreviation = "QAA";
        const char* city_names[] = {HOSTILE_CITY, "Riverton", "Nowhere"};
        // The second pass gives city 2, Riverton, at latitude 41.5 with 2000 people. City 1 is the
        // birthplace of player 1, city 2 is home to the teams, and city 3 stays without a
        // reference.
        for (int32_t i = 0; i < 3; ++i)
        {
            auto* city = new CITY();
            city->city_id = i + 1;
            city->name = city_names[i];
            city->latitude = 40.5 + i;
            city->population = 1000 * (i + 1);
            nation->add_city(city);
        }
        database->world->nations.add(nation);
        auto* other = new NATION();
        other->nation_id = 2;
        other->name = "Faraway";
        other->abbreviation = "FAR";
        database->world->nations.add(other);
        for (TEAM* team : teams)
        {
            team->nation_id = 1;
            team->city_id = 2;
        }
        PLAYER* first = database->get_player(1);
        // A failed assertion leaves only this function: a derived SetUp would still go on, though
        // GoogleTest then skips the test body.
        ASSERT_NE(first, nullptr);
        first->nation_id = 1;
        first->city_of_birth_id = 1;

        auto* sub = new SUB_LEAGUE();
        sub->sub_league_id = 0;
        sub->name = "Only Conference";
        sub->abbr = "OC";
        auto* division = new DIVISION();
        division->division_id = 0;
        division->name = "North";
        division->add_team_id(teams[0]->team_id);
        division->add_team_id(teams[1]->team_id);
        sub->divisions.add(division);
        league->sub_leagues.add(sub);

        for (int32_t year : {2009, 2010})
        {
            auto* history = new LEAGUE_HISTORY(league->league_id);
            history->year = year;
            history->best_hitter_id[0] = 3;
            // The filled slots are not adjacent and each id differs from its slot number (slot 9
            // holds id 6), so a mix-up of slot and id shows in the output.
            history->all_stars[0][4] = 5;
            history->all_stars[0][9] = 6;
            history->all_stars[0][12] = 7;
            history->batting_totals[0].year = static_cast<int16_t>(year);
            history->batting_totals[0].ab = 5500;
            history->batting_totals[0].avg = 0.2625;
            history->pitching_totals[0].era = 4.125;
            history->fielding_totals[0].position = 6;
            history->fielding_totals[0].pct = 0.975;
            league->history.add(history);
        }
        auto* fixture = new PLAYOFF_FIXTURE();
        fixture->team_id0 = 1;
        fixture->team_id1 = 2;
        // The largest unsigned 32-bit value; written through a signed 32-bit type it would come
        // out as -1.
        fixture->winner = 4294967295u;
        fixture->best_of = 7;
        league->playoff_fixtures.add(fixture);
        // At 47 characters the text is well past thirty, so a length limit on this column shows.
        league->playoffs.round_names[0] = "A round name much longer than thirty characters";
        // The largest unsigned 16-bit value; a signed 16-bit type would turn it into -1.
        league->playoffs.best_of[0] = 65535;

        auto* event = new LEAGUE_EVENT();
        event->league_id = league->league_id;
        event->start_date.set_date(1, 4, 2011);
        event->type = 12;
        event->name = "Opening Day";
        database->world->events.add(event);

        deleted_league = new LEAGUE();
        deleted_league->league_id = 2;
        deleted_league->deleted = true;
        deleted_league->nation_id = 2; // only a deleted league refers to Faraway
        // The sub-league gives the deleted league something of its own that could wrongly reach
        // the dump.
        deleted_league->sub_leagues.add(new SUB_LEAGUE());
        database->world->leagues.add(deleted_league);

        park->name = HOSTILE_PARK;
        park->park_id = 1;
        park->nation_id = 1;
        park->distances[0] = 320;
        park->distances[6] = 315;
        auto* gone = new PARK();
        gone->park_id = 2;
        gone->deleted = 1;
        database->parks.add(gone);
    }

    std::string export_path(const std::string& file) const
    {
        return std::string(database->import_export_folder->get_path()) + "/" + file;
    }
    std::string settings_path(const std::string& file) const
    {
        return std::string(database->settings_folder->get_path()) + "/" + file;
    }
    // Tells only that the file is there; an empty file counts as exported too.
    bool exported(const std::string& file) const { return std::filesystem::exists(export_path(file)); }
    std::string read_export(const std::string& file) const { return kwel_test::read_file(export_path(file)); }
};
} // namespace dump_fixture

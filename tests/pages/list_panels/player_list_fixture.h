/*
 * Builds a throwaway database and a player list panel on top of it, so a test can state a filter
 * as plain rows and compare the result with one string. SetUp replaces the global db and fills it,
 * make() then creates the panel of the wanted type, and listed() turns rows into a filter, runs it
 * and joins the names it finds. A test has to call make() before listed(), which uses the panel
 * unchecked. The list's selectors and results are static members of the panel class, so they are
 * reset before and after each test.
 */
#pragma once
// A player list over a small fixture: a league of level 1 with one club, two nations,
// and seven players (last names Smith, Smithson, Smithsonian, Jordan, Anderman and
// Nunez with accents in UTF-8 and in Latin-1; ages 20 to 30; positions, roles, college
// flags), on a headless screen with a recording of the error boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/rating_scales.h"

namespace player_list_fixture
{
// Filled by position in the test tables: {7, TABLE_FILTER_IS_BETWEEN, "", 21, 24, 1, 0} is an
// enabled condition on ages 21 to 24, joined by And. Reordering the members would silently change
// those rows.
struct CONDITION
{
    int16_t id;
    uint8_t type;
    const char* text;
    // The second number is the other bound of Is Between; rows of other types leave it 0.
    double first, second;
    uint8_t enabled;
    // Joins this condition to the one before it, not to the one after: flags 0, 1, 0 mean (A or B)
    // and C.
    uint8_t logical_or;
};

class PLAYER_LIST_FIXTURE : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken when the fixture is constructed, before SetUp replaces db, so TearDown can put the
    // earlier database back.
    DATABASE* saved = db;
    std::unique_ptr<PANEL_FRAME> frame;
    PTRARRAY players{100};
    // The same seven pointers that SetUp adds to players, kept for access by index: 0 is Smith, 3
    // Jordan, 4 Anderman, 6 the Latin-1 Nunez.
    std::vector<PLAYER*> fixture;

    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        const std::string custom = kwel_test::make_temp_folder("custdata");
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        // Paths through $MYCUSTDATA lead to a temporary folder until TearDown removes the
        // variable.
        set_path_variable("$MYCUSTDATA", folder);
        PLAYER_LIST_PANEL::reset_list_state();
        db = new DATABASE("filter.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        db->world->leagues.add(league);
        auto* america = new NATION();
        america->nation_id = 1;
        america->name = "United States of America";
        db->world->nations.add(america);
        auto* canada = new NATION();
        canada->nation_id = 2;
        canada->name = "Canada";
        db->world->nations.add(canada);
        auto* team = new TEAM("Club", "CLB", "");
        db->add_team(team, false);
        team->league_id = 1;
        club = team->team_id;
        frame = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 0, 319, 239, "Players", nullptr, 0, -1, 0,
                                              0, nullptr, nullptr, 0, 0);
        // last name, age, position, role, college, nation, on the club
        const struct
        {
            // The Nunez literals are split before "ez" because e is a hex digit and would extend
            // the escape in front of it.
            const char* last;
            int16_t age;
            uint8_t position, role, college;
            int32_t nation;
            bool on_club;
        } rows[] = {
            {"Smith", 20, 2, 0, 0, 1, true},         {"Smithson", 22, 1, 11, 0, 1, true},
            {"Smithsonian", 24, 6, 0, 1, 2, true},   {"Jordan", 25, 8, 0, 0, 2, true},
            {"Anderman", 27, 1, 13, 1, 1, false},    {"N\xC3\xBA\xC3\xB1" "ez", 30, 3, 0, 0, 2, false},
            {"N\xFA\xF1" "ez", 28, 10, 0, 1, 1, false},
        };
        for (const auto& row : rows)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_first_name("Al", db);
            p->set_last_name(row.last, db);
            p->league_id = 1;
            p->position = row.position;
            p->role = row.role;
            p->college = row.college;
            p->nation_id = row.nation;
            // Players off the club keep team 0 but still belong to league 1.
            p->team_id = row.on_club ? club : 0;
            players.add(p);
            fixture.push_back(p);
        }
    }
    void TearDown() override
    {
        // The panel goes before the frame it was given a pointer to, and both go before the
        // database whose players it lists.
        panel.reset();
        frame.reset();
        PLAYER_LIST_PANEL::reset_list_state();
        delete db;
        db = saved;
        HEADLESS_GUI::TearDown();
        reset_gui_skin();
        remove_path_variable("$MYCUSTDATA");
    }
    // Can be called again within a test for another list type. It sets only the ages anew;
    // weights, ratings and grades are for the test to set afterwards.
    void make(uint8_t type)
    {
        panel = std::make_unique<PLAYER_LIST_PANEL>(0, 0, 319, 219, type, &players, 0, frame.get(), 0, 0);
        // The construction prepared the players; the ages are the fixture's own.
        const int16_t ages[] = {20, 22, 24, 25, 27, 30, 28};
        // The bound is the fixture's size, so a player added to fixture also needs an entry in
        // ages.
        for (size_t i = 0; i < fixture.size(); ++i)
            fixture[i]->age = ages[i];
    }
    // Last names of the listed players, in order, "|"-joined; Núñez in either form as "Nunez".
    std::string listed(const std::vector<CONDITION>& conditions)
    {
        TABLE_FILTER filter;
        for (const CONDITION& c : conditions)
        {
            TABLE_FILTER_CONDITION condition;
            condition.id = c.id;
            condition.type = c.type;
            condition.set_text(c.text);
            condition.value = c.first;
            condition.secondary_value = c.second;
            condition.enabled = c.enabled;
            condition.logical_or = c.logical_or;
            filter.add_condition(condition);
        }
        // Replaces the contents of the static listed_players, which the loop below reads.
        panel->filter_players(filter);
        std::string names;
        for (int32_t i = 0; i < PLAYER_LIST_PANEL::listed_players.count; ++i)
        {
            const auto* p = static_cast<PLAYER*>(PLAYER_LIST_PANEL::listed_players.items[i]);
            std::string last = p->get_last_name();
            // Any name starting with N is folded to "Nunez", so a new fixture player with another
            // N name would be hidden by this.
            if (last[0] == 'N' && last != "Nunez")
                last = "Nunez";
            names += (names.empty() ? "" : "|") + last;
        }
        return names;
    }
    RECORDING_HOOKS hooks;
    std::unique_ptr<PLAYER_LIST_PANEL> panel;
    int32_t club = 0;
};

} // namespace player_list_fixture

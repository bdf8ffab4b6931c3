// A new world starts in its year's way of holding players: in a season whose clubs held
// their players by the reserve clause, a top league of made-up players keeps the players
// made for its clubs instead of dealing them out in an inaugural draft; from free agency
// on, and for leagues that bring their own players, the draft stays. The year's answer
// is read from the era data, the nearest year's for a year the file does not hold.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "data_io/creation/new_world.h"
#include "data_io/creation/reserve_clause.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_fixture.h"

namespace
{
using new_world_fixture::one_division;

class ReserveClause : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void TearDown() override
    {
        reset_new_world_services();
        NEW_WORLD_TEST::TearDown();
    }

    void write_era_file(const std::string& text)
    {
        std::filesystem::create_directories(paths.custom + "/database");
        std::ofstream(paths.custom + "/database/" + ERA_RESERVE_CLAUSE_FILE) << text;
    }
};

TEST_F(ReserveClause, TheYearsLineOrTheNearestSaysWhetherClubsHeldTheirPlayers)
{
    const std::string era = "1975,1\n1976,1\n1977,0\n2019,0\n";
    const struct
    {
        const char* file;
        int32_t year;
        bool binds;
    } cases[] = {
        {era.c_str(), 1976, true},
        {era.c_str(), 1977, false},
        {era.c_str(), 2008, false},        // nearest 2019
        {era.c_str(), 1950, true},         // before the file: its first year
        {era.c_str(), 2030, false},        // after it: its last
        {"1976,1\n1978,0\n", 1977, true},  // as near both ways: the earlier year
        {"1976,7\n1977,0\n", 1976, false}, // a damaged line is passed over
        {"1976,1\n\n\n1977,0\n", 1977, false},
        {"", 1976, false},
        {nullptr, 1976, false}, // no file
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove(paths.custom + "/database/" + ERA_RESERVE_CLAUSE_FILE);
        if (c.file != nullptr)
            write_era_file(c.file);
        EXPECT_EQ(season_binds_players_to_clubs(c.year), c.binds)
            << (c.file != nullptr ? c.file : "(no file)") << " year " << c.year;
    }
}

// Only the steps that set up the draft run; no players, parks or files are made.
NEW_WORLD_SERVICES draft_only_services()
{
    NEW_WORLD_SERVICES s = new_world_services();
    s.load_weather = s.create_missing_parks = s.create_schedules = s.read_league_eras =
        s.generate_fictional_teams = s.create_missing_logos = s.generate_pictures =
            s.populate_nations = [](DATABASE*) {};
    s.copy_templates_and_images = [](DATABASE*, bool) {};
    s.save_game = s.save_big_files = [](DATABASE*) { return true; };
    s.reopen_game = [] { return true; };
    s.create_initial_contracts = s.compute_team_finances = s.compute_league_values = [](LEAGUE*) {};
    s.scout_player = [](PLAYER*) {};
    s.run_computer_manager = [](TEAM*) {};
    return s;
}

// The shipped era data: the reserve clause held through 1976, free agency from 1977. A
// league that comes in after the year is set takes its era's tick, the one the new game
// page and the new world runner give it; the world is then built as its ticks say, the
// user's tick after the era's too.
TEST_F(ReserveClause, ANewWorldDealsItsClubsOutByDraftOnlyWherePlayersCouldLeave)
{
    copy_shipped_data(false);
    enum USER
    {
        LEAVES,
        TICKS,
        CLEARS
    };
    const struct
    {
        int32_t year;
        bool historical;
        USER user;
        bool tick; // the tick the era leaves
        bool draft;
    } cases[] = {
        {1976, false, LEAVES, false, false}, {1975, false, LEAVES, false, false}, {1960, false, LEAVES, false, false},
        {1977, false, LEAVES, true, true},   {2008, false, LEAVES, true, true},   {1976, true, LEAVES, true, true},
        {1976, false, TICKS, false, true},   {2008, false, CLEARS, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.year << (c.historical ? " historical" : "") << " user " << c.user);
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        db_new->world->start_year = c.year;
        const int32_t top = db_new->create_fictional_league_structure(one_division(4), 0, 1, 0, nullptr);
        const int32_t minor = db_new->create_fictional_league_structure(one_division(4), top, 2, 0, nullptr);
        ASSERT_TRUE(top != 0 && minor != 0);
        LEAGUE* league = db_new->get_league(top);
        ASSERT_TRUE(league->start_fantasy_draft);
        league->historical_year = static_cast<int16_t>(c.year);
        league->historical_league = c.historical;
        // The year decides the top league's tick alone.
        LEAGUE* farm = db_new->get_league(minor);
        const bool farm_tick = farm->start_fantasy_draft;
        const bool binds = season_binds_players_to_clubs(c.year);
        for (LEAGUE* made : {league, farm})
            give_inaugural_draft_tick(*made, binds, made->start_fantasy_draft);
        EXPECT_EQ(league->start_fantasy_draft, c.tick);
        EXPECT_EQ(farm->start_fantasy_draft, farm_tick);
        if (c.user != LEAVES)
        {
            league->start_fantasy_draft = c.user == TICKS;
            league->next_draft_type = league->start_fantasy_draft ? 1 : 0;
        }
        db = db_new;
        db_new = nullptr;
        new_world_services() = draft_only_services();

        std::string error;
        ASSERT_TRUE(build_new_world(&error)) << error;
        league = db->get_league(top);
        EXPECT_EQ(league->start_fantasy_draft, c.draft);
        EXPECT_EQ(league->next_draft_type, c.draft ? 1 : 0);
        EXPECT_EQ(db->world->has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, top), c.draft);
        reset_databases();
    }
}
} // namespace

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
TEST(LeagueExpansionDraft, ASecondStartLeavesOnePairOfEventsFromToday)
{
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    db = new DATABASE("expansion.lg");
    db->world = new WORLD();
    db->world->date.set_date(10, 11, 2012);
    auto* league = new LEAGUE();
    league->league_id = 100;
    db->world->leagues.add(league);
    league->start_expansion_draft();
    db->world->date.set_date(20, 11, 2012);
    league->start_expansion_draft();
    int32_t lists = 0, drafts = 0;
    for (int32_t i = 0; i < db->world->events.count; ++i)
    {
        const auto* event = static_cast<const LEAGUE_EVENT*>(db->world->events.items[i]);
        if (event == nullptr || event->deleted)
            continue;
        if (event->type == LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS)
        {
            ++lists;
            EXPECT_EQ(event->start_date.get_day(), 21);
        }
        if (event->type == LEAGUE_EVENT_EXPANSION_DRAFT)
        {
            ++drafts;
            EXPECT_EQ(event->start_date.get_day(), 22);
        }
    }
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(drafts, 1);
    EXPECT_EQ(league->next_draft_type, 2);
    EXPECT_EQ(league->expansion_draft.rounds, 35);
    EXPECT_EQ(league->expansion_draft.current_round, 1);
    delete db;
    db = saved;
    database_test_paths::remove_database_test_paths();
}
} // namespace

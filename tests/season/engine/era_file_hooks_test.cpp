// When the season engine reads the era files: the turn of the season, the published
// draft pool, the start of the offseason and the close of the books, each read only
// under the league's switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/engine/era_file_hooks.h"
#include "tests/season/engine/season_league_fixture.h"

namespace era_file_hooks_test
{
using namespace season_league_fixture;

// Writes down every reader the engine asks for, with its league and argument.
class RECORDING_ERA_FILES final : public ERA_FILE_HOOKS
{
  public:
    std::vector<std::string> calls;
    // Last season's attendance of this club as each money reading found it.
    const TEAM* watched = nullptr;
    std::vector<int32_t> attendance_seen;
    void import_historical_creation_modifiers(LEAGUE& league, bool next_year) override
    {
        calls.push_back("modifiers " + std::to_string(league.league_id) + (next_year ? " next" : " this") +
                        " year " + std::to_string(league.historical_year));
    }
    void import_historical_totals(LEAGUE& league) override
    {
        calls.push_back("totals " + std::to_string(league.league_id) + " year " +
                        std::to_string(league.historical_year));
    }
    void adjust_total_modifiers(LEAGUE& league) override
    {
        calls.push_back("adjust " + std::to_string(league.league_id) + " year " +
                        std::to_string(league.historical_year));
    }
    void import_ballparks(LEAGUE& league, int32_t year) override
    {
        calls.push_back("ballparks " + std::to_string(league.league_id) + " " + std::to_string(year));
    }
    void recalculate_ratings_from_stats(LEAGUE& league, bool at_turn) override
    {
        calls.push_back("ratings " + std::to_string(league.league_id) + (at_turn ? " at the turn" : " first"));
    }
    void import_historical_financials(LEAGUE& league, bool with_attendance) override
    {
        calls.push_back("financials " + std::to_string(league.league_id) + (with_attendance ? " 1" : " 0"));
        if (watched != nullptr)
            attendance_seen.push_back(watched->last_finances.attendance);
    }
};

class EraFileHooks : public SeasonLeagueTest
{
  protected:
    RECORDING_ERA_FILES era;
    WORLD* world = nullptr;

    void SetUp() override
    {
        SeasonLeagueTest::SetUp();
        world = database->world;
        world->date = make_date(1, 2, 2012);
        league->historical_year = 2011;
        league->rules_amateur_draft = true; // no fictional free agents in the offseason
        install_era_file_hooks(&era);
    }
    void TearDown() override
    {
        reset_era_file_hooks();
        SeasonLeagueTest::TearDown();
    }

    // Runs one event of the league today; the events it lays out are dropped again.
    std::vector<std::string> run_event(int32_t type)
    {
        era.calls.clear();
        world->add_event(world->date, type, league->league_id, "Event");
        world->process_todays_events();
        for (int32_t i = 0; i < world->events.count; ++i)
            static_cast<LEAGUE_EVENT*>(world->events.items[i])->deleted = true;
        return era.calls;
    }
};

TEST_F(EraFileHooks, TheTurnOfTheSeasonReadsTheNewYearByTheLeaguesSwitches)
{
    struct CASE
    {
        const char* name;
        int32_t parent;
        bool adjust;
        bool recalc;
        bool historical;
        bool modifiers;
        std::vector<std::string> calls;
    } cases[] = {
        {"nothing on", 0, false, false, false, false, {}},
        {"adjusting top league", 0, true, true, true, false, {"adjust 100 year 2012"}},
        {"recalculated ratings", 0, false, true, false, false, {"totals 100 year 2012"}},
        {"historical league", 0, false, false, true, false, {"totals 100 year 2012"}},
        {"creation modifiers", 0, false, false, false, true, {"modifiers 100 this year 2012"}},
        {"minor league adjusting", 300, true, false, false, true,
         {"totals 100 year 2012", "modifiers 100 this year 2012"}},
        {"minor league recalculating", 300, false, true, true, false, {}},
    };
    for (const CASE& c : cases)
    {
        league->historical_year = 2011;
        league->parent_league_id = c.parent;
        league->rules_adjust_totals_modifiers = c.adjust;
        league->rules_recalc_ratings = c.recalc;
        league->historical_league = c.historical;
        league->rules_import_creation_modifiers = c.modifiers;
        EXPECT_EQ(run_event(LEAGUE_EVENT_PRESEASON), c.calls) << c.name;
    }
}

TEST_F(EraFileHooks, ThePublishedDraftPoolTakesNextYearsCreationModifiers)
{
    EXPECT_TRUE(run_event(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED).empty());
    league->rules_import_creation_modifiers = true;
    EXPECT_EQ(run_event(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED),
              std::vector<std::string>{"modifiers 100 next year 2011"});
}

// The ratings follow as the turn's rebuild, which adds the window's seasons as played.
TEST_F(EraFileHooks, AHistoricalLeagueTakesNextYearsParksWhenTheOffseasonStarts)
{
    league->season_year = 2011;
    EXPECT_TRUE(run_event(LEAGUE_EVENT_OFFSEASON).empty());
    league->historical_league = true;
    EXPECT_EQ(run_event(LEAGUE_EVENT_OFFSEASON),
              (std::vector<std::string>{"ballparks 100 2012", "ratings 100 at the turn"}));
}

TEST_F(EraFileHooks, TheBooksCloseBetweenTheYearsMoneyRulesAndItsAttendance)
{
    struct CASE
    {
        bool financials;
        bool import;
        std::vector<std::string> calls;
    } cases[] = {
        {true, true, {"financials 100 0", "financials 100 1"}},
        {true, false, {}},
        {false, true, {}},
    };
    for (const CASE& c : cases)
    {
        era.calls.clear();
        league->rules_financials = c.financials;
        league->rules_import_financials = c.import;
        league->rules_fa_minimum_years = 6;
        league->run_yearly_organisation_routines();
        EXPECT_EQ(era.calls, c.calls) << c.financials << c.import;
    }
    // The first reading comes before the books close (last season not yet copied),
    // the second after.
    league->rules_financials = true;
    league->rules_import_financials = true;
    teams[0]->finances.attendance = 4321;
    teams[0]->last_finances.attendance = 0;
    era.watched = teams[0];
    league->run_yearly_organisation_routines();
    EXPECT_EQ(era.attendance_seen, (std::vector<int32_t>{0, 4321}));
}
} // namespace era_file_hooks_test

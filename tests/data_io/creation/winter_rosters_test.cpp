// A club's regulars of one season open the next on its active roster. The preset
// structure of the major league and its minors, made as a new game makes it (seed 1,
// the first world of the list), plays its first season, the winter (free agency, the
// Rule 5 draft, trades, the year's turn, spring training) and the next opening day
// through the day step with the season work start-up installs. Of the major league's
// players with 300 plate appearances or 100 innings in the first season who are still
// with their organisation, healthy and not retired on the second opening day, at least
// 90% are on their club's active roster (seed 1: 362 of 385); the rest are reported by
// where they are. The active rosters' mean batting and pitching ratings on the second
// opening day are no more than 2% below the first's. The run takes about 20 seconds
// (the realism tests' program is optimised and unsanitized). The worlds of seeds 1-24
// bring back 96.5% of those regulars to their active rosters on the second opening day,
// one world scattering by 1.1% (bench/realism_years_bench.cpp, "regulars back"), so
// every one of them passes the 90% and no seed was chosen for it.
//
// The winter once sent about a third of them down: each club's Rule 5 picks were the
// players who fit its 40-man roster rather than its active one, and since a Rule 5
// draftee must stay active, up to eight weak draftees a club pushed its regulars to the
// minors until rosters expanded.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data_io/history/era_file_hooks.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace winter_rosters_test
{
constexpr int32_t MAL = 1;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t PITCHER = 1;
constexpr int32_t REGULAR_PLATE_APPEARANCES = 300;
constexpr int32_t REGULAR_INNINGS = 100;

struct REGULAR
{
    int32_t id;
    int32_t club;
};

// The mean batting (contact, power, eye) of the league's active hitters and pitching
// (stuff, movement, control) of its active pitchers.
struct ROSTER_RATINGS
{
    double batting = 0;
    double pitching = 0;
};

ROSTER_RATINGS measure_active_rosters(int32_t league_id)
{
    double batting = 0, pitching = 0;
    int32_t hitters = 0, pitchers = 0;
    for (int32_t t = 1; t <= db->teams.count; ++t)
    {
        const TEAM* team = db->get_team(t);
        if (team == nullptr || team->deleted || team->league_id != league_id || team->allstar_team)
            continue;
        for (int32_t id : team->active_roster)
            if (const PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
            {
                if (p->position == PITCHER)
                {
                    const PITCHING_RATINGS& r = p->pitching_ratings_overall;
                    pitching += (r.stuff + r.movement + r.control) / 3.0;
                    ++pitchers;
                }
                else
                {
                    const BATTING_RATINGS& r = p->batting_ratings_overall;
                    batting += (r.contact + r.power + r.eye) / 3.0;
                    ++hitters;
                }
            }
    }
    return {hitters > 0 ? batting / hitters : 0, pitchers > 0 ? pitching / pitchers : 0};
}

std::vector<REGULAR> list_regulars(int32_t league_id)
{
    std::vector<REGULAR> regulars;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
        const TEAM* team = p != nullptr ? db->get_team(p->team_id) : nullptr;
        if (team == nullptr || team->league_id != league_id || team->allstar_team)
            continue;
        p->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
        const int32_t plate_appearances = p->batting_stats.pa;
        p->total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
        if (plate_appearances >= REGULAR_PLATE_APPEARANCES || p->pitching_stats.ip >= REGULAR_INNINGS)
            regulars.push_back({p->id, team->team_id});
    }
    return regulars;
}

class WinterRosters : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        reset_data_versions();
        // As the program's start-up arranges them.
        install_era_file_readers(true);
        install_start_up_season_work();
        seed_random_generator(1);
    }

    void TearDown() override
    {
        remove_start_up_season_work();
        install_era_file_readers(false);
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }
};

TEST_F(WinterRosters, LastSeasonsRegularsOpenTheNextSeasonOnTheirClubsActiveRosters)
{
    std::string error;
    ASSERT_TRUE(new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
        << error << " " << last_error();
    std::vector<REGULAR> regulars;
    ROSTER_RATINGS first_opening_day;
    uint8_t state_before = db->get_league(MAL)->league_state;
    int32_t openings = 0;
    for (int32_t day = 0; day < 800; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        const LEAGUE* league = db->get_league(MAL);
        const uint8_t state = league->league_state;
        if (state == STATE_REGULAR_SEASON && state_before != STATE_REGULAR_SEASON && ++openings == 2)
            break;
        if (state == STATE_REGULAR_SEASON && state_before != STATE_REGULAR_SEASON)
            first_opening_day = measure_active_rosters(MAL);
        // The clubs' season lines hold until the offseason clears them.
        if (state_before == STATE_REGULAR_SEASON && state != STATE_REGULAR_SEASON && regulars.empty())
            regulars = list_regulars(MAL);
        state_before = state;
    }
    ASSERT_EQ(openings, 2) << "the second season did not open";
    ASSERT_GT(regulars.size(), 300u);

    int32_t kept = 0, on_active = 0;
    std::map<std::string, int32_t> elsewhere;
    for (const REGULAR& r : regulars)
    {
        const PLAYER* p = db->get_player(r.id);
        if (p == nullptr || p->retired || p->organization_id != r.club || p->is_on_dl || p->injury_is_injured)
            continue;
        ++kept;
        if (db->get_team(r.club)->is_on_active_roster(r.id))
        {
            ++on_active;
            continue;
        }
        const TEAM* team = db->get_team(p->team_id);
        ++elsewhere[team == nullptr ? "no team" : team->team_id == r.club ? "off the active roster"
                                                                           : "level " + std::to_string(team->level)];
    }
    std::string report = std::to_string(on_active) + " of " + std::to_string(kept) + " on the active roster";
    for (const auto& [where, count] : elsewhere)
        report += "; " + std::to_string(count) + " " + where;
    const ROSTER_RATINGS second_opening_day = measure_active_rosters(MAL);
    char ratings[160];
    std::snprintf(ratings, sizeof ratings, "; batting %.1f then %.1f, pitching %.1f then %.1f",
                  first_opening_day.batting, second_opening_day.batting, first_opening_day.pitching,
                  second_opening_day.pitching);
    report += ratings;
    std::printf("%s\n", report.c_str());
    RecordProperty("winter_rosters", report);
    ASSERT_GT(kept, 0);
    EXPECT_GE(on_active, 0.9 * kept) << report;
    // The winter's fault showed as weaker active rosters (the hitters' contact 100 on the
    // last day of the year, 86 on opening day). The rosters come out stronger instead:
    // seed 1 bats 88.7 then 91.4 and pitches 109.0 then 112.4, the first season's young
    // reserves growing into the talent they were made below (see the created-world
    // test). That rise belongs to the players' making and development, not to the
    // winter's moves, so only a fall is held here.
    EXPECT_GE(second_opening_day.batting, 0.98 * first_opening_day.batting) << report;
    EXPECT_GE(second_opening_day.pitching, 0.98 * first_opening_day.pitching) << report;
}
} // namespace winter_rosters_test

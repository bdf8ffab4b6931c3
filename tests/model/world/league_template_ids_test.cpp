// A template league's ids rewritten through the maps of a template load: the league's
// own fields, its structure, its history and its accomplishments, each by the rule of
// the maps (0 stays 0, the first pair of an old id wins, an id no pair holds stays).
#include <gtest/gtest.h>

#include "model/database/league_accomplishment.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/template_id_map.h"

namespace
{
// Owns the four maps while view() only hands out their addresses. The object must therefore
// outlive each view, and pairs added later are seen through it too.
struct MAPS
{
    TEMPLATE_ID_MAP teams, leagues, nations, players;
    TEMPLATE_ID_MAPS view() const
    {
        TEMPLATE_ID_MAPS v;
        v.teams = &teams;
        v.leagues = &leagues;
        v.nations = &nations;
        v.players = &players;
        return v;
    }
};

// Puts all teams into one division. The caller gets the new sub-league and passes it on to a
// league or a history entry.
SUB_LEAGUE* sub_league_with(std::initializer_list<int32_t> teams)
{
    auto* sub = new SUB_LEAGUE();
    auto* division = new DIVISION();
    for (int32_t id : teams)
        division->add_team_id(id);
    sub->divisions.add(division);
    return sub;
}

TEST(LeagueTemplateIds, TheFirstPairOfAnOldIdWinsAndZeroAndUnknownIdsStay)
{
    MAPS maps;
    // The new id comes first and the old one second. Old id 7 is listed twice and becomes 12, not
    // 15, and the pair for old id 0 must have no effect on the empty feeder id.
    maps.leagues.add_pair(12, 7);
    maps.leagues.add_pair(15, 7);
    maps.leagues.add_pair(99, 0);
    maps.nations.add_pair(4, 1);
    LEAGUE league;
    league.parent_league_id = 7;
    league.feeder_league_id = 0;
    league.nation_id = 1;
    league.allstar_team_id0 = 55;
    league.remap_template_ids(maps.view());
    EXPECT_EQ(12, league.parent_league_id);
    EXPECT_EQ(0, league.feeder_league_id) << "0 is never looked up";
    EXPECT_EQ(4, league.nation_id);
    EXPECT_EQ(55, league.allstar_team_id0) << "no pair holds it";
    // The feeder id is 16 bits, compared as the signed number it is.
    LEAGUE feeder;
    feeder.feeder_league_id = -3;
    // If the 16 bits were read as unsigned, -3 would turn into 65533 and miss this pair.
    maps.leagues.add_pair(300, -3);
    feeder.remap_template_ids(maps.view());
    EXPECT_EQ(300, feeder.feeder_league_id);
}

TEST(LeagueTemplateIds, StructureHistoryAndAccomplishmentsFollowTheMaps)
{
    MAPS maps;
    // Teams 1 to 4 become 101 to 104, so each expected value below is the old id plus 100.
    for (int32_t t = 1; t <= 4; ++t)
        maps.teams.add_pair(100 + t, t);
    maps.players.add_pair(140, 40);
    maps.leagues.add_pair(101, 1);
    LEAGUE league;
    league.sub_leagues.add(sub_league_with({1, 2}));
    league.sub_leagues.add(sub_league_with({3, 4}));
    auto* entry = new LEAGUE_HISTORY();
    entry->league_id = 1;
    // The filled cells lie away from the start of their arrays, so a walk that handles only the
    // first index would leave a 40 behind.
    entry->best_hitter_id[1] = 40;
    entry->best_fielder_id[0][9] = 40;
    entry->all_stars[1][29] = 40;
    entry->all_stars[0][0] = 41; // no pair: stays
    entry->best_manager_id[0] = 40; // a coach, not a player: stays
    entry->playoffs.winner = 3;
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = 1;
    fixture->team_id1 = 4;
    fixture->winner = 4;
    entry->playoff_fixtures.add(fixture);
    // A history entry keeps its own copy of the structure, separate from the league's current one,
    // and its team 2 has to become 102 as well.
    entry->sub_leagues.add(sub_league_with({2}));
    league.history.add(entry);
    // An empty cell in the history, as in the accomplishments below, must be stepped over. It
    // comes after the real entry, whose ids are still expected to change.
    league.history.add(nullptr);
    auto* feat = new LEAGUE_ACCOMPLISHMENT();
    feat->player_id = 40;
    feat->team_id = 3;
    league.accomplishments.add(feat);
    league.accomplishments.add(nullptr);

    league.remap_template_ids(maps.view());

    // Looks only into the first division, which is enough because sub_league_with builds just one.
    // The list is a parameter so that the league's structure and that of the history entry can be
    // read alike.
    auto team_at = [](PTRARRAY& subs, int s, int t)
    {
        auto* sub = static_cast<SUB_LEAGUE*>(subs.items[s]);
        return static_cast<DIVISION*>(sub->divisions.items[0])->get_team_id(t);
    };
    EXPECT_EQ(101, team_at(league.sub_leagues, 0, 0));
    EXPECT_EQ(104, team_at(league.sub_leagues, 1, 1));
    EXPECT_EQ(101, entry->league_id);
    EXPECT_EQ(140, entry->best_hitter_id[1]);
    EXPECT_EQ(140, entry->best_fielder_id[0][9]);
    EXPECT_EQ(140, entry->all_stars[1][29]);
    EXPECT_EQ(41, entry->all_stars[0][0]);
    EXPECT_EQ(40, entry->best_manager_id[0]);
    EXPECT_EQ(103, entry->playoffs.winner);
    EXPECT_EQ(101u, fixture->team_id0);
    EXPECT_EQ(104u, fixture->team_id1);
    EXPECT_EQ(104u, fixture->winner);
    EXPECT_EQ(102, team_at(entry->sub_leagues, 0, 0));
    EXPECT_EQ(140, feat->player_id);
    EXPECT_EQ(103, feat->team_id);
}

TEST(LeagueTemplateIds, WithoutMapsNothingChanges)
{
    LEAGUE league;
    league.parent_league_id = 7;
    league.nation_id = 3;
    league.sub_leagues.add(sub_league_with({5}));
    // A default set of maps names none, so the lookups must cope with missing maps and leave the
    // ids as they are.
    league.remap_template_ids(TEMPLATE_ID_MAPS{});
    EXPECT_EQ(7, league.parent_league_id);
    EXPECT_EQ(3, league.nation_id);
    EXPECT_EQ(5, static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league.sub_leagues.items[0])->divisions.items[0])
                     ->get_team_id(0));
}
} // namespace

// Clubs, divisions and sub-leagues taken out and clubs moved: the sub-leagues left are
// renumbered (their clubs' standings groups, the designated hitter and the playoff
// format follow), a removed club leaves nothing behind that names it, and a moved club
// sheds or keeps its parent, affiliates and season by where it goes and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/game_result.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/trades/draft_pick.h"
#include "model/trades/trade.h"
#include "model/trades/traded_pick.h"
#include "model/world/division.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "tests/model/teams/organization_fixture.h"

namespace league_structure_changes_test
{
using organization_fixture::OrganizationTest;

// The tests build a league with set_structure, change it through LEAGUE, then read the clubs,
// players and games back through pointers taken before the change. That works because removed
// clubs, trades and games are expected to stay as objects with their deleted flag set, so a change
// that freed them at once would break these tests.
class LeagueStructureChangesTest : public OrganizationTest
{
  protected:
    // Sub-leagues of one division each, given as team ids; the flag sets the DH.
    void set_structure(LEAGUE* target, const std::vector<std::pair<std::vector<int32_t>, bool>>& subs)
    {
        // Whatever structure the league had is dropped first, so the list given is the whole new
        // shape. Clubs left out of it keep their old sub_league_id, since only the listed ones are
        // rewritten below.
        free_sub_league_list(&target->sub_leagues);
        for (size_t s = 0; s < subs.size(); ++s)
        {
            auto* sub = new SUB_LEAGUE();
            // The id has to equal the position in the list; the renumbering checks compare the two
            // after a removal.
            sub->sub_league_id = static_cast<int32_t>(s);
            sub->designated_hitter = subs[s].second;
            auto* division = new DIVISION();
            for (int32_t id : subs[s].first)
            {
                division->add_team_id(id);
                // Membership is held twice, as an id in the division and as a number on the club,
                // and both must agree. Each id must belong to a club already in the database, as
                // the result of get_team is used unchecked.
                database->get_team(id)->sub_league_id = static_cast<int32_t>(s);
            }
            sub->divisions.add(division);
            target->sub_leagues.add(sub);
        }
        // This comes last because the playoff format is worked out from the sub-leagues and
        // divisions, which must all be in place by then.
        target->reset_playoffs();
    }
    TEAM* add_club(const char* name)
    {
        TEAM* team = add_team(name, 1, 0, 1);
        add_player(team, true);
        return team;
    }
    SCHEDULED_GAME* add_game(int32_t home, int32_t away, bool played)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->played = played ? 1 : 0;
        // The game is handed to the world, yet the pointer stays in use: tests read its deleted
        // flag after a club has been removed.
        database->world->add_scheduled_game(game);
        return game;
    }
    // Every player linked to the removed club, by any id.
    void expect_nothing_names(int32_t team_id, const std::string& where)
    {
        // Sweeps each list that can refer to a club by id: players, other clubs, trades, scheduled
        // games, Rule 5 places, traded picks and the league's own club list. A new kind of
        // reference to a club needs its own loop here.
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
            if (p == nullptr)
                continue;
            EXPECT_NE(p->team_id, team_id) << where << ": player " << p->id;
            EXPECT_NE(p->organization_id, team_id) << where << ": player " << p->id;
            EXPECT_NE(p->claimed_team_id, team_id) << where << ": player " << p->id;
        }
        // Team ids start at 1, so the loop runs up to and including the count. Deleted clubs are
        // passed over, among them the removed one, which is still in the database.
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* other = database->get_team(t); other != nullptr && !other->deleted)
            {
                EXPECT_NE(other->parent_team_id, team_id) << where << ": team " << t;
                for (int32_t a : other->affiliates)
                    EXPECT_NE(a, team_id) << where << ": team " << t;
            }
        for (int32_t i = 0; i < database->trades.count; ++i)
        {
            const TRADE* trade = static_cast<const TRADE*>(database->trades.items[i]);
            // An entry passes if the slot is empty, the trade is deleted, or neither side is the
            // club. A deleted trade may go on holding the id.
            EXPECT_TRUE(trade == nullptr || trade->deleted ||
                        (trade->team_ids[0] != team_id && trade->team_ids[1] != team_id))
                << where;
        }
        for (int32_t i = 0; i < database->world->scheduled_games.count; ++i)
        {
            const auto* g = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.items[i]);
            // Played games are let through although they may name the club, because they are kept
            // as records; only games still to be played must be gone or belong to others.
            EXPECT_TRUE(g == nullptr || g->deleted || g->played ||
                        (g->home_team != team_id && g->away_team != team_id))
                << where;
        }
        const LEAGUE* major = league(1);
        for (int32_t i = 0; i < major->rule_5_draft.picks.count; ++i)
            EXPECT_NE(static_cast<const DRAFT_PICK*>(major->rule_5_draft.picks.items[i])->team_id, team_id)
                << where;
        for (int32_t i = 0; i < major->draft.traded_picks.count; ++i)
        {
            const auto* pick = static_cast<const TRADED_PICK*>(major->draft.traded_picks.items[i]);
            EXPECT_TRUE(pick->from_team_id != team_id && pick->to_team_id != team_id) << where;
        }
        PTRARRAY teams(8);
        major->get_teams(&teams);
        for (int32_t i = 0; i < teams.count; ++i)
            EXPECT_NE(static_cast<TEAM*>(teams.items[i])->team_id, team_id) << where;
    }
};

TEST_F(LeagueStructureChangesTest, TheSubLeaguesLeftAreRenumberedWithTheirClubsDhAndPlayoffs)
{
    // The flag starts on the last sub-league only, so it shows whether it travelled with its
    // clubs. With three, the flags are false, false, true; taking out index 1 leaves false, true.
    // Index 5 of two names nothing, and both must remain.
    struct CASE
    {
        const char* what;
        int32_t sub_leagues;
        int32_t removed;
        std::vector<bool> dh_left; // the designated hitter of the sub-leagues left, in order
    } cases[] = {
        {"first of three", 3, 0, {false, true}}, {"middle of three", 3, 1, {false, true}},
        {"second of two", 2, 1, {false}},        {"first of two", 2, 0, {true}},
        {"out of range", 2, 5, {false, true}},
    };
    for (const CASE& c : cases)
    {
        // Sub-league s holds two clubs; the last one plays with the designated hitter.
        std::vector<std::pair<std::vector<int32_t>, bool>> subs;
        // Indexed by the original sub-league number, so the clubs can still be found once the
        // league has dropped or renumbered its sub-leagues.
        std::vector<std::vector<TEAM*>> clubs;
        for (int32_t s = 0; s < c.sub_leagues; ++s)
        {
            const std::string name = std::string(c.what) + " " + std::to_string(s);
            clubs.push_back({add_club((name + "a").c_str()), add_club((name + "b").c_str())});
            subs.push_back({{clubs.back()[0]->team_id, clubs.back()[1]->team_id}, s == c.sub_leagues - 1});
        }
        LEAGUE* major = league(1);
        set_structure(major, subs);
        const uint16_t mode = major->playoffs.play_off_mode;
        major->remove_sub_league_teams(c.removed);

        // An index past the end removes nothing: 5 of 2 leaves 2, while 1 of 3 leaves 2.
        const int32_t left = c.removed < c.sub_leagues ? c.sub_leagues - 1 : c.sub_leagues;
        ASSERT_EQ(major->sub_leagues.count, left) << c.what;
        // The expected new number, which moves on only past a sub-league that stayed. For the
        // middle of three, the old 0 stays 0, the old 1 is skipped and the old 2 becomes 1.
        int32_t index = 0;
        for (int32_t s = 0; s < c.sub_leagues; ++s)
        {
            if (s == c.removed)
            {
                for (const TEAM* gone : clubs[static_cast<size_t>(s)])
                    EXPECT_TRUE(gone->deleted) << c.what;
                continue;
            }
            EXPECT_EQ(major->get_sub_league(index)->sub_league_id, index) << c.what;
            // The standings group is asked for by the new number and must hold exactly the two
            // clubs, so a club left with its old number shows up as a wrong count.
            PTRARRAY standings(4);
            major->get_sub_league_teams(&standings, index);
            ASSERT_EQ(standings.count, 2) << c.what;
            for (const TEAM* kept : clubs[static_cast<size_t>(s)])
            {
                EXPECT_FALSE(kept->deleted) << c.what;
                EXPECT_EQ(kept->sub_league_id, index) << c.what;
                EXPECT_EQ(major->sub_league_uses_dh(kept->sub_league_id),
                          c.dh_left[static_cast<size_t>(index)])
                    << c.what;
            }
            ++index;
        }
        // The playoff format is the one a league of this shape and mode gets from scratch.
        LEAGUE fresh;
        // The mode is set before set_structure, whose last step resets the playoffs, so that both
        // formats are worked out under the same mode.
        fresh.playoffs.play_off_mode = mode;
        std::vector<std::pair<std::vector<int32_t>, bool>> kept;
        for (int32_t s = 0; s < c.sub_leagues; ++s)
            if (s != c.removed)
                kept.push_back(subs[static_cast<size_t>(s)]);
        // This also writes the kept clubs' sub_league_id, with the numbers they should already
        // have. It has to follow the checks above, or it would hide a club that was not
        // renumbered.
        set_structure(&fresh, kept);
        EXPECT_EQ(major->playoffs.max_round, fresh.playoffs.max_round) << c.what;
        EXPECT_EQ(major->playoffs.num_wild_cards, fresh.playoffs.num_wild_cards) << c.what;
        free_sub_league_list(&fresh.sub_leagues);
        // Empties the league for the next case, going from the back so that a removal does not
        // shift the indexes still to come.
        for (int32_t s = major->sub_leagues.count - 1; s >= 0; --s)
            major->remove_sub_league_teams(s);
        EXPECT_EQ(major->sub_leagues.count, 0) << c.what;
    }
}

TEST_F(LeagueStructureChangesTest, ARemovedDivisionFreesItsClubsAffiliatesPlayersStaffAndEverythingNamingThem)
{
    LEAGUE* major = league(1);
    TEAM* other = add_club("Other");
    TEAM* third = add_club("Third");
    // Sub-league 0 holds the two clubs to be removed and sub-league 1 the two that stay, so each
    // list below can mix references to both.
    set_structure(major,
                  {{{top->team_id, other->team_id}, false}, {{rival->team_id, third->team_id}, false}});
    auto* gm = new COACH();
    database->add_coach(gm);
    gm->assign_to_team(top->team_id, top->team_id, 1);
    top->general_manager = gm->id;
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->team_id = top->team_id;
    top->human_id = manager->id;
    top->human_team = 1;
    // A trade waiting on waivers, a rival player the club claimed, games, picks and a
    // Rule 5 order naming the club.
    PLAYER* given = database->get_player(top->roster[0]);
    PLAYER* taken = database->get_player(rival->roster[0]);
    // The trade ties a player of each club together, and the rival's one is put on waivers for it.
    // Removing the club must cancel the trade and also lift the waivers from a player who stays in
    // the league.
    auto* trade = new TRADE(top->team_id, rival->team_id);
    trade->player_ids[0][0] = given->id;
    trade->player_ids[1][0] = taken->id;
    trade->waiting_for_waivers = 1;
    database->add_trade(trade);
    taken->is_on_waivers = 1;
    taken->days_on_waivers_left = 2;
    PLAYER* claimed = database->get_player(rival->roster[1]);
    claimed->claimed_team_id = top->team_id;
    // Three games tell the cases apart: one played by the club, one it has yet to play, and one
    // between two clubs that stay.
    SCHEDULED_GAME* played = add_game(top->team_id, rival->team_id, true);
    SCHEDULED_GAME* open = add_game(rival->team_id, top->team_id, false);
    SCHEDULED_GAME* others = add_game(rival->team_id, third->team_id, false);
    major->draft.add_traded_pick(rival->team_id, top->team_id, 2, false);
    major->rule_5_draft.league_id = 1;
    // The order is drawn up while all four clubs are in the league, so the removed ones have
    // places in it that must be taken out.
    major->rule_5_draft.set_up_order();
    const int32_t high_a_players = 10;
    // The ids are copied before the removal, because the club's roster cannot be counted on to
    // list its players afterwards. All forty slots must be filled, as each id is looked up and
    // used without a null check.
    const std::vector<int32_t> top_players(top->roster, top->roster + 40);

    // Only the division goes: its sub-league stays in the list with no divisions, which is why
    // get_sub_league(0) is still asked for below.
    major->remove_division_teams(0, 0);

    EXPECT_TRUE(top->deleted);
    EXPECT_TRUE(other->deleted);
    EXPECT_FALSE(rival->deleted);
    ASSERT_EQ(major->get_sub_league(0)->divisions.count, 0);
    // The affiliates stand on their own with their players.
    for (TEAM* affiliate : {high_a, low_a})
    {
        EXPECT_EQ(affiliate->parent_team_id, 0);
        int32_t own = 0;
        // Zero marks an empty roster slot. The count of players found makes sure the affiliate
        // kept its whole roster, since an emptied one would pass the organization check.
        for (int32_t id : affiliate->roster)
            if (const PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
            {
                EXPECT_EQ(p->organization_id, affiliate->team_id);
                ++own;
            }
        EXPECT_EQ(own, high_a_players);
    }
    for (int32_t id : top_players)
    {
        const PLAYER* p = database->get_player(id);
        EXPECT_EQ(p->team_id, 0);
        EXPECT_TRUE(p->free_agent);
    }
    // Every slot must be zero, so the released players are not still held by the club's forty-man
    // list.
    EXPECT_EQ(std::count(top->forty_man_roster, top->forty_man_roster + TEAM_ROSTER_SIZE, 0),
              TEAM_ROSTER_SIZE);
    EXPECT_TRUE(gm->free_agent);
    EXPECT_EQ(gm->team_id, 0);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_TRUE(trade->deleted);
    EXPECT_FALSE(taken->is_on_waivers);
    EXPECT_EQ(claimed->claimed_team_id, 0);
    EXPECT_FALSE(played->deleted) << "a played game stays for the records";
    EXPECT_TRUE(open->deleted);
    EXPECT_FALSE(others->deleted) << "the games of clubs still here stay";
    // Two clubs remain, so 20 places are ten for each of them.
    EXPECT_EQ(major->rule_5_draft.picks.count, 20) << "a place a round for each club left";
    expect_nothing_names(top->team_id, "top");
    expect_nothing_names(other->team_id, "other");
    expect_invariants(false, "after the removal");
}

// A removed club's offers are withdrawn, answered ones the daily withdrawal is done with
// too: the next offer takes the first of their slots, as a search of every offer finds.
TEST_F(LeagueStructureChangesTest, ARemovedClubsAnsweredOffersFreeTheirSlotsForTheNextOffer)
{
    LEAGUE* major = league(1);
    set_structure(major, {{{top->team_id}, false}, {{rival->team_id}, false}});
    PLAYER* wanted = database->get_player(rival->roster[0]);
    // Files an offer through the database, which gives it its id, and attaches it to the player.
    // The date is forty days before the world's, so that the offer is already old when the
    // withdrawal of stale offers runs.
    const auto offer_from = [&](const TEAM* club, bool answered)
    {
        auto* offer = new CONTRACT_OFFER();
        offer->init(wanted->id, club->team_id, CONTRACT_OFFER_EXTENSION, true);
        CALENDAR_DATE made = database->world->date;
        made.subtract_days(40);
        offer->stamp_date(made);
        offer->submitted = 1;
        offer->answered = answered ? 1 : 0;
        database->add_contract_offer(offer);
        wanted->attach_contract_offer(offer);
        return offer;
    };
    // Ten of the rival's answered offers, then the top club's, then the rival's again.
    for (int32_t i = 0; i < 10; ++i)
        offer_from(rival, true);
    // The ten offers before it hold ids 1 to 10, so this one is 11 in slot 10, and the one after
    // it is 12. A next offer numbered 11 therefore proves the slot was reused: appending would
    // give 13, and wrongly freeing the rival's answered offers would give 1.
    CONTRACT_OFFER* removed_clubs = offer_from(top, true);
    offer_from(rival, true);
    database->withdraw_stale_contract_offers();
    ASSERT_EQ(wanted->contract_offers.count, 0) << "every offer answered and off his list";

    major->remove_sub_league_teams(0);

    ASSERT_TRUE(top->deleted);
    EXPECT_NE(removed_clubs->withdrawn, 0);
    // Asked before the next offer is made, since that offer takes the slot. The removed club's
    // offer is not read again after this.
    EXPECT_EQ(database->find_first_withdrawn_offer_slot(), removed_clubs->offer_id - 1);
    EXPECT_EQ(offer_from(rival, false)->offer_id, 11);
}

// One move: which club goes where, the state of the league it enters, and whether its season
// survives. In these cases the season is kept when the target state is 2 and cleared when it is 0
// or 1.
struct MOVE_CASE
{
    const char* what;
    bool minor_into_top; // the High affiliate into league 1; else the top club into league 2
    uint8_t target_state;
    bool season_kept;
};

// Each move starts from the fixture's organisation as built.
class LeagueMoveTest : public LeagueStructureChangesTest, public ::testing::WithParamInterface<MOVE_CASE>
{
};

INSTANTIATE_TEST_SUITE_P(
    Moves, LeagueMoveTest,
    ::testing::Values(MOVE_CASE{"an affiliate into the top league before the season", true, 1, false},
                      MOVE_CASE{"an affiliate into the top league during the season", true, 2, true},
                      MOVE_CASE{"a top club into a minor league before the season", false, 0, false},
                      MOVE_CASE{"a top club into a minor league during the season", false, 2, true}));

TEST_P(LeagueMoveTest, AMovedClubShedsOrKeepsItsTiesAndSeasonByWhereAndWhenItGoes)
{
    const MOVE_CASE& c = GetParam();
    {
        LEAGUE* major = league(1);
        LEAGUE* minor = league(2);
        // The top league gets an empty second sub-league with the designated hitter, so the
        // affiliate has somewhere to go whose number and rule both differ from the first.
        set_structure(major, {{{top->team_id, rival->team_id}, false}, {{}, true}});
        set_structure(minor, {{{high_a->team_id}, false}});
        TEAM* moved = c.minor_into_top ? high_a : top;
        LEAGUE* from = c.minor_into_top ? minor : major;
        LEAGUE* to = c.minor_into_top ? major : minor;
        // The state is set on the league being entered, before the move, because it decides
        // whether the record and game results are kept.
        to->league_state = c.target_state;
        moved->record.w = 30;
        moved->game_results.add(new GAME_RESULT());
        auto* coach = new COACH();
        database->add_coach(coach);
        // The coach starts in the old league, so finding him in the new one afterwards shows that
        // the move took the staff along.
        coach->assign_to_team(moved->team_id, moved->team_id, from->league_id);
        moved->manager = coach->id;

        // The move is called on the league the club leaves, with the target league, the sub-league
        // and then the division. The affiliate goes to sub-league 1, the top club to sub-league 0.
        from->move_team(moved->team_id, to->league_id, c.minor_into_top ? 1 : 0, 0);

        EXPECT_EQ(moved->league_id, to->league_id) << c.what;
        EXPECT_EQ(moved->level, to->league_level) << c.what;
        EXPECT_EQ(moved->sub_league_id, c.minor_into_top ? 1 : 0) << c.what;
        EXPECT_EQ(major->sub_league_uses_dh(moved->sub_league_id), c.minor_into_top) << c.what;
        PTRARRAY old_list(4);
        from->get_teams(&old_list);
        for (int32_t i = 0; i < old_list.count; ++i)
            EXPECT_NE(old_list.items[i], moved) << c.what;
        PTRARRAY new_list(4);
        to->get_teams(&new_list);
        // Exactly one entry is required, so both a club missing from the new league and one listed
        // twice fail.
        EXPECT_EQ(std::count(new_list.items, new_list.items + new_list.count, static_cast<void*>(moved)), 1)
            << c.what;
        if (c.minor_into_top)
        {
            // The tie is stored at both ends, as the affiliate's parent id and in the parent's
            // affiliate list, and both must be cleared.
            EXPECT_EQ(high_a->parent_team_id, 0) << c.what;
            EXPECT_EQ(std::count(std::begin(top->affiliates), std::end(top->affiliates), high_a->team_id), 0)
                << c.what;
            for (int32_t id : high_a->roster)
                if (const PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
                {
                    EXPECT_EQ(p->organization_id, high_a->team_id) << c.what;
                }
        }
        else
        {
            // A top club entering a minor league gives up its whole organisation, so both
            // affiliates lose their parent, including the one that is in neither structure built
            // above.
            EXPECT_FALSE(top->has_affiliates()) << c.what;
            EXPECT_EQ(low_a->parent_team_id, 0) << c.what;
            EXPECT_EQ(high_a->parent_team_id, 0) << c.what;
        }
        // The 30 wins and the single game result set before the move stand or fall together: 30
        // and 1 when the season is kept, 0 and 0 otherwise.
        EXPECT_EQ(moved->record.w, c.season_kept ? 30 : 0) << c.what;
        EXPECT_EQ(moved->game_results.count, c.season_kept ? 1 : 0) << c.what;
        for (int32_t id : moved->roster)
            if (const PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
            {
                EXPECT_EQ(p->league_id, to->league_id) << c.what;
            }
        EXPECT_EQ(coach->league_id, to->league_id) << c.what;
        expect_invariants(false, c.what);
    }
}
} // namespace league_structure_changes_test

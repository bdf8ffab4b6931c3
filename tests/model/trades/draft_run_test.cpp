// Whole drafts run by the computer: an inaugural draft of 30 organisations, a serpentine
// first-year draft with traded picks, the lost pick of a full club, draft lists, the
// pool rule of a human's pick, and a draft saved halfway and reopened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/players/player_comparators.h"
#include "model/teams/draft_list.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "platform/message.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/teams/gm_world.h"
#include "tests/model/trades/draft_fixture.h"

namespace draft_run_test
{
using draft_fixture::DRAFT_SHAPE;

class DraftRunTest : public draft_fixture::DraftTest
{
  protected:
    // Every roster place of every team names a different player; each drafted player
    // stands on the roster of his drafting club's organisation.
    void expect_each_player_once() const
    {
        std::map<int32_t, int32_t> team_of;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* team = database->get_team(t))
                for (int32_t id : team->roster)
                    if (id != 0)
                    {
                        EXPECT_TRUE(team_of.emplace(id, t).second) << "player " << id << " on two rosters";
                    }
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
            if (player == nullptr || player->draft_team_id == 0)
                continue;
            auto found = team_of.find(player->id);
            ASSERT_NE(found, team_of.end()) << "drafted player " << player->id << " on no roster";
            const TEAM* team = database->get_team(found->second);
            const int32_t organization = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
            EXPECT_EQ(organization, player->draft_team_id) << "player " << player->id;
        }
    }

    // A draft-log line: an optional tab, "Round R, Pick P - <a href=...>...</a>: " and
    // the pick's text. False when the line has another form.
    static bool read_pick_line(const std::string& text, int32_t* round, int32_t* pick)
    {
        const char* s = text.c_str();
        if (*s == '\t')
            ++s;
        char round_digits[10] = "", pick_digits[10] = "";
        int link = -1;
        if (std::sscanf(s, "Round %9[0-9], Pick %9[0-9] - <a href=%n", round_digits, pick_digits, &link) !=
                2 ||
            link < 0)
            return false;
        const std::string rest(s + link);
        const size_t end = rest.rfind("</a>: ");
        if (end == std::string::npos || end + 6 >= rest.size())
            return false;
        *round = std::atoi(round_digits);
        *pick = std::atoi(pick_digits);
        return true;
    }

    // (round, displayed pick) of each draft-log line, in order.
    std::vector<std::pair<int32_t, int32_t>> logged_picks() const
    {
        std::vector<std::pair<int32_t, int32_t>> picks;
        for (const std::string& text : draft_log())
        {
            int32_t round = 0, pick = 0;
            const bool read = read_pick_line(text, &round, &pick);
            EXPECT_TRUE(read) << text;
            if (read)
                picks.emplace_back(round, pick);
        }
        return picks;
    }

    int32_t count_drafted() const
    {
        int32_t drafted = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
                player != nullptr && player->draft_team_id != 0)
                ++drafted;
        return drafted;
    }
};

TEST_F(DraftRunTest, InauguralDraftOfThirtyOrganisationsRunsToItsLastRound)
{
    build(DRAFT_SHAPE{.clubs = 30, .affiliates = true, .pool = 200, .seed = 11});
    DRAFT& draft = league->expansion_draft;
    draft.type = 1;
    draft.mode = 1;
    draft.rounds = 6;
    draft.set_up_order();
    draft.run_to_end();

    EXPECT_EQ(draft.finished, 1);
    EXPECT_EQ(draft.run_pool_order, nullptr) << "what a run knows of its pool ends with it";
    EXPECT_EQ(draft.run_pick_player, nullptr);
    EXPECT_EQ(draft.current_round, 7) << "ended with the last round";
    EXPECT_EQ(count_drafted(), 180);
    expect_each_player_once();
    const auto logged = logged_picks();
    ASSERT_EQ(logged.size(), 180u);
    for (size_t i = 0; i < logged.size(); ++i)
        EXPECT_EQ(logged[i],
                  std::make_pair(static_cast<int32_t>(i / 30) + 1, static_cast<int32_t>(i % 30) + 1));
    // The second round's first pick belongs to the club that picked last in round 1.
    const TEAM* last_of_first = database->get_team(draft.find_pick(30, 1)->team_id);
    const std::string text = last_of_first->day_all_transactions_text.c_str();
    EXPECT_NE(text.find(" inaugural draft (Round 1,  Pick 30, 30th overall Pick)."), std::string::npos)
        << text;
    EXPECT_NE(text.find(" inaugural draft (Round 2,  Pick 1, 31st overall Pick)."), std::string::npos)
        << text;
    // The players nobody took become free agents, no longer eligible.
    int32_t left = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
            player->draft_team_id == 0 && player->team_id == 0)
        {
            ++left;
            EXPECT_EQ(player->draft_eligible, 0);
            EXPECT_EQ(player->free_agent, 1);
        }
    EXPECT_EQ(left, 20);
    EXPECT_FALSE(league->show_draft_pool);
}

TEST_F(DraftRunTest, SerpentineFirstYearDraftWithTradedPicksRunsUntilThePoolIsEmpty)
{
    build(DRAFT_SHAPE{.clubs = 20, .affiliates = true, .pool = 50, .seed = 5});
    DRAFT& draft = league->draft;
    draft.mode = 1;
    draft.rounds = 5;
    draft.set_up_order();
    const std::vector<int32_t> order = round_order(draft, 1);
    draft.add_traded_pick(order[4], order[0], 1, false);  // protected, fifth of 20: stays
    draft.add_traded_pick(order[12], order[1], 1, false); // protected, 13th of 20: moves
    draft.add_traded_pick(order[5], order[6], 2, true);   // a trade: moves
    draft.apply_traded_picks(true);
    const int32_t on_pick_18 = draft.find_pick(18, 2)->team_id;
    EXPECT_EQ(draft.find_pick(5, 1)->team_id, order[4]);
    EXPECT_EQ(draft.find_pick(13, 1)->team_id, order[1]);
    EXPECT_EQ(draft.find_pick(6, 2)->team_id, order[6]);
    draft.run_to_end();

    EXPECT_EQ(draft.finished, 1);
    EXPECT_EQ(draft.pool.count, 0);
    EXPECT_EQ(draft.current_round, 3) << "ended in round 3, where the pool ran dry";
    EXPECT_EQ(count_drafted(), 50);
    expect_each_player_once();
    const auto logged = logged_picks();
    ASSERT_EQ(logged.size(), 50u);
    EXPECT_EQ(logged[22], std::make_pair(2, 3));
    // The third pick of round 2 is the entry with pick 18: shown as pick 3, 23rd overall.
    const PLAYER* third = nullptr;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
            player->draft_round == 2 && player->draft_pick == 18)
            third = player;
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->draft_team_id, on_pick_18);
    EXPECT_EQ(third->draft_league_id, 1);
    EXPECT_EQ(third->draft_year, 2010);
    EXPECT_EQ(third->years_protected_from_rule_5, third->age <= 18 ? 5 : 4);
    const TEAM* club = database->get_team(on_pick_18);
    const std::string text = club->day_all_transactions_text.c_str();
    EXPECT_NE(text.find(" first-year player draft (Round 2,  Pick 3, 23rd overall Pick)."), std::string::npos)
        << text;
    // A first-year draftee joins the club's affiliate, whose log names the pick too.
    EXPECT_EQ(third->organization_id, club->team_id);
    const std::string farm_text = database->get_team(club->affiliates[0])->day_all_transactions_text.c_str();
    EXPECT_NE(farm_text.find(" first-year player draft (Round 2,  Pick 3, 23rd overall Pick)."),
              std::string::npos)
        << farm_text;
}

// The amateur league the draft takes its players from keeps playing: its club fills the
// places its roster lacks with the players nobody drafted, the best first, and leaves a
// place open that no one left fits.
TEST_F(DraftRunTest, TheFedLeagueFillsItsOpenPlacesWithThePlayersNobodyDrafted)
{
    build(DRAFT_SHAPE{.clubs = 4, .pool = 40, .seed = 11});
    LEAGUE* college = add_league(3, 0, 1);
    college->league_level = 9;
    college->feeder_league_id = static_cast<int16_t>(league->league_id);
    TEAM* amateur = add_team("College", 3, 0);
    DIVISION* division = new DIVISION();
    college->get_sub_league(0)->divisions.add(division);
    division->add_team_id(amateur->team_id);
    DRAFT& draft = league->draft;
    draft.rounds = 2;
    draft.set_up_order();
    draft.run_to_end();
    ASSERT_EQ(draft.finished, 1);

    std::vector<const PLAYER*> joined;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
            player != nullptr && player->team_id == amateur->team_id)
            joined.push_back(player);
    ASSERT_FALSE(joined.empty()) << "the college signed nobody";
    EXPECT_LT(joined.size(), 32u) << "eight of forty were drafted; the rest cannot all fit";
    for (const PLAYER* player : joined)
    {
        EXPECT_FALSE(player->free_agent);
        EXPECT_EQ(player->draft_team_id, 0) << "a drafted player stays with his club";
        EXPECT_EQ(std::count(amateur->roster, amateur->roster + TEAM_ROSTER_SIZE, player->id), 1);
    }
    const std::string text = amateur->day_all_transactions_text.c_str();
    EXPECT_NE(text.find(" joins the team."), std::string::npos) << text;
    // A second fill finds no open place it could fill better: nobody more signs.
    EXPECT_FALSE(amateur->fill_roster_with_free_agents());
}

TEST_F(DraftRunTest, AFullComputerClubLosesItsPickAndThePlayerStaysWithHisOrganisation)
{
    build(DRAFT_SHAPE{.clubs = 3, .affiliates = true});
    TEAM* expansion = clubs[0];
    expansion->expansion_team = 1;
    fill_roster(expansion, 200);
    fill_roster(database->get_team(expansion->affiliates[0]), 25);
    PLAYER* player = add_roster_player(clubs[1]);
    DRAFT& draft = league->expansion_draft;
    draft.type = 2;
    draft.rounds = 2;
    draft.set_up_order();
    ASSERT_EQ(draft.get_team_id_on_the_clock(), expansion->team_id);
    draft.build_pool();
    ASSERT_TRUE(draft.is_in_pool(player->id));

    draft.assign_player(player);
    EXPECT_EQ(player->organization_id, clubs[1]->team_id);
    EXPECT_EQ(player->team_id, clubs[1]->team_id);
    EXPECT_EQ(std::count(clubs[1]->roster, clubs[1]->roster + TEAM_ROSTER_SIZE, player->id), 1);
    EXPECT_EQ(draft.last_drafted_player_id, 0);
    const std::vector<std::string> log = draft_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0],
              "\tRound 1, Pick 1 - " + std::string(expansion->get_html_link(true).c_str()) + ": No Pick!");
    EXPECT_EQ(std::string(clubs[1]->day_all_transactions_text.c_str()).find("got drafted"),
              std::string::npos);
    EXPECT_EQ(draft.current_round, 2) << "the draft moves on";
}

TEST_F(DraftRunTest, AHumanPickTakesOnlyAPoolPlayerTheLeagueAllows)
{
    build(DRAFT_SHAPE{.clubs = 4, .pool = 8});
    DRAFT& draft = league->draft;
    draft.rounds = 2;
    draft.set_up_order();
    draft.build_pool();
    PLAYER* rostered = add_roster_player(clubs[1]);
    const int32_t on_clock = draft.get_team_id_on_the_clock();
    EXPECT_FALSE(draft.draft_player(rostered->id));
    EXPECT_FALSE(draft.draft_player(999999));
    EXPECT_EQ(rostered->organization_id, clubs[1]->team_id);
    EXPECT_EQ(draft.current_pick, 1);

    PLAYER* pooled = static_cast<PLAYER*>(draft.pool.items[0]);
    EXPECT_TRUE(draft.draft_player(pooled->id));
    EXPECT_EQ(pooled->organization_id, on_clock);
    EXPECT_EQ(pooled->draft_team_id, on_clock);
    EXPECT_FALSE(draft.is_in_pool(pooled->id));
    EXPECT_EQ(draft.current_pick, 2);
    EXPECT_EQ(draft.started, 1);
}

TEST_F(DraftRunTest, ADraftListPickDropsTheChainedEntriesOfItsPosition)
{
    build(DRAFT_SHAPE{.clubs = 2, .pool = 10});
    DRAFT& draft = league->draft;
    draft.rounds = 3;
    draft.set_up_order();
    draft.build_pool();
    TEAM* team = draft.get_team_on_the_clock();
    PLAYER* gone = add_roster_player(clubs[0] == team ? clubs[1] : clubs[0]);
    const int32_t ids[] = {gone->id, static_cast<PLAYER*>(draft.pool.items[3])->id,
                           static_cast<PLAYER*>(draft.pool.items[4])->id,
                           static_cast<PLAYER*>(draft.pool.items[5])->id,
                           static_cast<PLAYER*>(draft.pool.items[6])->id};
    const uint8_t flags[] = {1, 1, 1, 0, 0};
    for (int32_t rank = 5; rank >= 1; --rank) // stored out of order: the rank decides
    {
        DRAFT_LIST* entry = new DRAFT_LIST();
        entry->player_id = ids[rank - 1];
        entry->list_key = 1;
        entry->rank = rank;
        entry->flag = flags[rank - 1];
        team->draft_lists.add(entry);
    }
    draft.make_computer_pick();
    EXPECT_EQ(database->get_player(ids[1])->draft_team_id, team->team_id);
    std::set<int32_t> left;
    for (int32_t i = 0; i < team->draft_lists.count; ++i)
    {
        const DRAFT_LIST* entry = static_cast<const DRAFT_LIST*>(team->draft_lists.items[i]);
        left.insert(entry->player_id);
        EXPECT_EQ(entry->flag, 0) << entry->player_id;
    }
    EXPECT_EQ(left, (std::set<int32_t>{ids[0], ids[1], ids[4]}));
}

// The run's entries name the pool's players in the pool's order with the position code
// and kind their records give, and every order the run keeps, less the players dropped
// since it was kept, holds the pool's players in what a fresh sort by its value gives.
void expect_run_orders_match_the_pool(const DRAFT& draft, int32_t picks)
{
    ASSERT_EQ(draft.run_entries.size(), static_cast<size_t>(draft.pool.count)) << "pick " << picks;
    for (int32_t i = 0; i < draft.pool.count; ++i)
    {
        const DRAFT_RUN_ENTRY& entry = draft.run_entries[static_cast<size_t>(i)];
        const PLAYER* player = static_cast<const PLAYER*>(draft.pool.items[i]);
        ASSERT_EQ(entry.player, player) << "pick " << picks;
        EXPECT_EQ(entry.code, player->position == 1 ? player->role : player->position);
        EXPECT_EQ(entry.pitcher, player->position == 1);
    }
    for (const DRAFT_RUN_ORDER& order : draft.run_orders)
    {
        EXPECT_NE(order.member, draft.run_pool_order);
        std::vector<void*> sorted(draft.pool.items, draft.pool.items + draft.pool.count);
        const PLAYER_COMPARATOR compare = get_player_value_comparator(order.member, false);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [compare](void* a, void* b) { return compare(a, b, 0) < 0; });
        const std::set<const PLAYER*> gone(
            draft.run_dropped.begin() + static_cast<std::ptrdiff_t>(order.dropped), draft.run_dropped.end());
        std::vector<void*> kept;
        for (const DRAFT_RUN_ENTRY& entry : order.entries)
            if (gone.count(entry.player) == 0)
                kept.push_back(entry.player);
        ASSERT_EQ(kept, sorted) << "pick " << picks;
    }
}

// Within a run a pick drops only its own player from the pool and keeps the order the
// pool was last put in: after every pick the pool is what a full prune leaves, in the
// order of the value the draft remembers.
void expect_run_pool_after_each_pick_as_a_full_prune_leaves(DRAFT& draft, int32_t type)
{
    draft.type = type;
    draft.mode = 1;
    draft.rounds = 12;
    draft.set_up_order();
    draft.build_pool();
    EXPECT_EQ(draft.run_pool_order, nullptr) << "a rebuilt pool is in the database's order";
    draft.run_pool_active = true;
    int32_t picks = 0;
    int32_t ordered = 0;
    int32_t restored_orders = 0;
    int16_t PLAYER_VALUES::*last_order = nullptr;
    std::vector<int16_t PLAYER_VALUES::*> seen_orders;
    while (!draft.finished && draft.get_team_on_the_clock() != nullptr)
    {
        draft.make_computer_pick();
        ++picks;
        // The draft's end lets the players nobody took go.
        if (draft.finished)
            break;
        const std::vector<void*> kept(draft.pool.items, draft.pool.items + draft.pool.count);
        draft.prune_pool();
        ASSERT_EQ(std::vector<void*>(draft.pool.items, draft.pool.items + draft.pool.count), kept)
            << "pick " << picks;
        if (draft.run_pool_order == nullptr)
            continue;
        ++ordered;
        expect_run_orders_match_the_pool(draft, picks);
        const bool seen =
            std::find(seen_orders.begin(), seen_orders.end(), draft.run_pool_order) != seen_orders.end();
        if (draft.run_pool_order != last_order && last_order != nullptr && seen)
            ++restored_orders;
        if (!seen)
            seen_orders.push_back(draft.run_pool_order);
        last_order = draft.run_pool_order;
        const PLAYER_COMPARATOR compare = get_player_value_comparator(draft.run_pool_order, false);
        for (int32_t i = 1; i < draft.pool.count; ++i)
            ASSERT_LE(compare(draft.pool.items[i - 1], draft.pool.items[i], 0), 0) << "pick " << picks;
    }
    draft.run_pool_active = false;
    EXPECT_EQ(picks, 96);
    if (type == 1)
    {
        EXPECT_GT(restored_orders, 0) << "the rounds return to an order the run kept";
    }
    EXPECT_GT(ordered, picks / 2);
    draft.build_pool();
    EXPECT_EQ(draft.run_pool_order, nullptr);
}

TEST_F(DraftRunTest, AnInauguralRunsPoolAfterEachPickIsWhatAFullPruneLeaves)
{
    build(DRAFT_SHAPE{.clubs = 8, .affiliates = true, .pool = 160, .seed = 13});
    expect_run_pool_after_each_pick_as_a_full_prune_leaves(league->expansion_draft, 1);
}

TEST_F(DraftRunTest, AFirstYearRunsPoolAfterEachPickIsWhatAFullPruneLeaves)
{
    build(DRAFT_SHAPE{.clubs = 8, .affiliates = true, .pool = 160, .seed = 17});
    expect_run_pool_after_each_pick_as_a_full_prune_leaves(league->draft, 0);
}

// A run keeps its pool between picks; picks made one at a time rebuild it from the
// database. Both must take the same players.
struct RUN_SHAPE
{
    int32_t type = 0;
    int32_t clubs = 6;
    int32_t pool = 40;
    int32_t rounds = 8;
    uint32_t seed = 21;
};

class DRAFT_RUN final : public draft_fixture::DraftTest
{
  public:
    void TestBody() override {}
    // The draft of each drafted player, and the next draw after the draft.
    int32_t next_draw = 0;
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> run(bool whole_run, const RUN_SHAPE& shape = {})
    {
        build(DRAFT_SHAPE{.clubs = shape.clubs, .affiliates = true, .pool = shape.pool, .seed = shape.seed});
        DRAFT& draft = shape.type == 0 ? league->draft : league->expansion_draft;
        draft.type = shape.type;
        draft.rounds = static_cast<int16_t>(shape.rounds);
        draft.mode = 1;
        draft.set_up_order();
        if (whole_run)
            draft.run_to_end();
        else
        {
            draft.build_pool();
            while (!draft.finished)
                draft.make_computer_pick();
        }
        std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> picks;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
                player->draft_team_id)
                picks[player->id] = {player->draft_round, player->draft_pick, player->draft_team_id};
        next_draw = get_random_number(1000000);
        TearDown();
        return picks;
    }
};

TEST(DraftRunPoolTest, ARunTakesThePlayersThatPickByPickRebuildsTake)
{
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> whole, single;
    {
        DRAFT_RUN runner;
        whole = runner.run(true);
    }
    {
        DRAFT_RUN runner;
        single = runner.run(false);
    }
    EXPECT_EQ(whole.size(), 40u);
    EXPECT_EQ(whole, single);
}

// A run reads the kind and position of its pool players from its own entries and puts
// back the orders its rounds return to; picks made one at a time read every record and
// sort afresh. Over drafts of random pools both take the same players at the same picks
// and leave the generator at the same draw.
TEST(DraftRunPoolTest, RunsOfRandomPoolsTakeThePlayersThatPickByPickRebuildsTake)
{
    for (const RUN_SHAPE& shape : {RUN_SHAPE{.type = 1, .clubs = 6, .pool = 220, .rounds = 30, .seed = 5},
                                   RUN_SHAPE{.type = 1, .clubs = 4, .pool = 150, .rounds = 28, .seed = 31},
                                   RUN_SHAPE{.type = 0, .clubs = 6, .pool = 120, .rounds = 12, .seed = 8}})
    {
        std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> whole, single;
        int32_t whole_draw = 0;
        int32_t single_draw = 0;
        {
            DRAFT_RUN runner;
            whole = runner.run(true, shape);
            whole_draw = runner.next_draw;
        }
        {
            DRAFT_RUN runner;
            single = runner.run(false, shape);
            single_draw = runner.next_draw;
        }
        EXPECT_GT(whole.size(), static_cast<size_t>(shape.clubs * shape.rounds / 2)) << "seed " << shape.seed;
        EXPECT_EQ(whole, single) << "seed " << shape.seed;
        EXPECT_EQ(whole_draw, single_draw) << "seed " << shape.seed;
    }
}

// The kept orders and entries belong to one run: a prune that drops a player forgets
// them (the choice reads the records again), and the run's end and a rebuilt pool leave
// none behind.
TEST_F(DraftRunTest, ARunsKeptOrdersGoWithAPoolChangedOtherwiseAndWithTheRun)
{
    build(DRAFT_SHAPE{.clubs = 6, .affiliates = true, .pool = 120, .seed = 19});
    DRAFT& draft = league->expansion_draft;
    draft.type = 1;
    draft.mode = 1;
    draft.rounds = 30;
    draft.set_up_order();
    draft.build_pool();
    draft.run_pool_active = true;
    while (!draft.finished && draft.run_orders.empty())
        draft.make_computer_pick();
    ASSERT_FALSE(draft.finished);
    ASSERT_FALSE(draft.run_entries.empty());
    // A pool player retires between picks.
    PLAYER* leaving = static_cast<PLAYER*>(draft.pool.items[draft.pool.count / 2]);
    leaving->retired = 1;
    draft.prune_pool();
    EXPECT_TRUE(draft.run_entries.empty());
    EXPECT_TRUE(draft.run_orders.empty());
    for (int32_t i = 0; i < draft.pool.count; ++i)
        EXPECT_NE(draft.pool.items[i], leaving);
    // The next picks read the records and keep orders again, without him.
    const int16_t round = draft.current_round;
    while (!draft.finished && draft.current_round < round + 3)
        draft.make_computer_pick();
    ASSERT_FALSE(draft.finished);
    EXPECT_EQ(leaving->draft_team_id, 0);
    if (draft.run_pool_order != nullptr)
        expect_run_orders_match_the_pool(draft, -1);
    draft.run_pool_active = false;
    draft.build_pool();
    EXPECT_TRUE(draft.run_entries.empty());
    EXPECT_TRUE(draft.run_orders.empty());
    // A whole run ends with nothing kept.
    draft.run_to_end();
    EXPECT_TRUE(draft.run_entries.empty());
    EXPECT_TRUE(draft.run_orders.empty());
    EXPECT_EQ(draft.run_pool_order, nullptr);
}

// The stored bytes of a draft record.
std::vector<uint8_t> draft_bytes(DRAFT& draft)
{
    MESSAGE message;
    EXPECT_TRUE(draft.put_to_data_device(&message));
    return std::vector<uint8_t>(message.get_data(), message.get_data() + message.get_size());
}

TEST_F(DraftRunTest, ADraftSavedHalfwayReopensAndSavesTheSameBytes)
{
    build(DRAFT_SHAPE{.clubs = 10, .affiliates = true, .pool = 45, .seed = 3});
    DRAFT& draft = league->draft;
    draft.mode = 1;
    draft.rounds = 6;
    draft.set_up_order();
    draft.add_traded_pick(clubs[2]->team_id, clubs[3]->team_id, 3, true);
    draft.run_until_round_end();
    ASSERT_EQ(draft.current_round, 2);
    ASSERT_FALSE(draft.finished);
    const std::vector<uint8_t> stored = draft_bytes(draft);
    database->rebuild_active_players();
    // A game built in memory is settled by its first load; from then on a save of the
    // reopened game gives the bytes it was opened from.
    const std::string game = saved_games + "/league.lg/";
    std::map<std::string, database_game_fixture::Bytes> saves[2];
    for (int32_t round_trip = 0; round_trip < 3; ++round_trip)
    {
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        if (round_trip > 0)
            for (const std::string& name : database_game_fixture::game_file_names())
                saves[round_trip - 1][name] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(game + name), name);
        reset_txt_file_cache();
        reset_databases();
        database = new DATABASE("league.lg");
        db = database;
        txt_file_cache = new TXT_FILE_CACHE(50);
        ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_NE(database->get_league(1), nullptr);
        EXPECT_EQ(draft_bytes(database->get_league(1)->draft), stored) << "round trip " << round_trip;
    }
    for (const std::string& name : database_game_fixture::game_file_names())
        EXPECT_TRUE(saves[0][name] == saves[1][name]) << name;
    DRAFT& reopened = database->get_league(1)->draft;
    EXPECT_EQ(reopened.current_round, 2);
    EXPECT_EQ(reopened.current_pick, 10) << "serpentine: round 2 starts at the last pick";
    EXPECT_EQ(reopened.traded_picks.count, 1);

    // The reopened draft goes on to its end.
    reopened.run_to_end();
    EXPECT_EQ(reopened.finished, 1);
    EXPECT_EQ(count_drafted(), 45);
    expect_each_player_once();
}
} // namespace draft_run_test

namespace draft_run_test
{
// A Rule 5 draft saved after its first round: the reopened game holds the same draft,
// saves the same bytes again, and goes on to the end with every player on one roster.
TEST_F(DraftRunTest, ARule5DraftSavedAfterItsFirstRoundReopensSavesTheSameBytesAndGoesOn)
{
    build(DRAFT_SHAPE{.clubs = 6, .affiliates = true, .pool = 0, .seed = 5});
    for (int32_t t = 1; t <= database->teams.count; ++t)
        database->get_team(t)->fill_roster_with_generated_players();
    for (int32_t t = 1; t <= database->teams.count; ++t)
        database->get_team(t)->run_computer_manager(false, false);
    gm_world::fill_value_levels(database, league);
    // Half of every organisation unprotected; every fourth of the players its affiliates
    // hold is rated like a regular, so that the first round surely finds players who
    // would make another club's active roster whatever the generator drew.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]);
            p != nullptr && p->organization_id != 0)
        {
            p->years_protected_from_rule_5 = p->id % 2 == 0 ? 0 : 99;
            const TEAM* club = database->get_team(p->team_id);
            if (p->id % 4 != 0 || club == nullptr || club->parent_team_id == 0)
                continue;
            for (BATTING_RATINGS* set : {&p->batting_ratings_overall, &p->batting_ratings_vsr,
                                         &p->batting_ratings_vsl, &p->batting_ratings_talent})
            {
                set->contact = set->gap = set->eye = set->strikeouts = set->babip = 170;
                set->power = 170;
            }
            for (PITCHING_RATINGS* set : {&p->pitching_ratings_overall, &p->pitching_ratings_vsr,
                                          &p->pitching_ratings_vsl, &p->pitching_ratings_talent})
                set->stuff = set->movement = set->control = 170;
        }
    RULE5_DRAFT& draft = league->rule_5_draft;
    draft.league_id = 1;
    draft.rounds = 4;
    draft.set_up_order_by_record();
    draft.run_until_round_end();
    ASSERT_FALSE(draft.finished) << "the first round took nobody";
    ASSERT_EQ(draft.current_round, 2);
    const auto rule5_bytes = [](RULE5_DRAFT& d)
    {
        MESSAGE message;
        EXPECT_TRUE(d.put_to_data_device(&message));
        return std::vector<uint8_t>(message.get_data(), message.get_data() + message.get_size());
    };
    const std::vector<uint8_t> stored = rule5_bytes(draft);
    database->rebuild_active_players();
    const std::string game = saved_games + "/league.lg/";
    std::map<std::string, database_game_fixture::Bytes> saves[2];
    for (int32_t round_trip = 0; round_trip < 3; ++round_trip)
    {
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        if (round_trip > 0)
            for (const std::string& name : database_game_fixture::game_file_names())
                saves[round_trip - 1][name] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(game + name), name);
        reset_txt_file_cache();
        reset_databases();
        database = new DATABASE("league.lg");
        db = database;
        txt_file_cache = new TXT_FILE_CACHE(50);
        ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_NE(database->get_league(1), nullptr);
        EXPECT_EQ(rule5_bytes(database->get_league(1)->rule_5_draft), stored) << "round trip " << round_trip;
    }
    for (const std::string& name : database_game_fixture::game_file_names())
        EXPECT_TRUE(saves[0][name] == saves[1][name]) << name;

    RULE5_DRAFT& reopened = database->get_league(1)->rule_5_draft;
    EXPECT_EQ(reopened.current_round, 2);
    EXPECT_EQ(reopened.current_pick, 1);
    EXPECT_EQ(reopened.eligible.count, 0) << "the list of borrowed players is not stored";
    reopened.run_to_end();
    EXPECT_EQ(reopened.finished, 1);
    // Every Rule 5 pick of both halves stands on his new club's active roster.
    int32_t taken = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
            p != nullptr && p->must_be_active)
        {
            ++taken;
            const TEAM* team = database->get_team(p->team_id);
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->parent_team_id, 0) << "player " << p->id;
            EXPECT_TRUE(team->is_on_active_roster(p->id)) << "player " << p->id;
        }
    EXPECT_GT(taken, 1);
    expect_each_player_once();
}
} // namespace draft_run_test

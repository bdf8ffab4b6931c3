// The kept judgements of players: a second ask gives the same values without judging
// again, and any change of what a judgement reads (a rating, a birthday, the statistics
// part, the coach's preferences, another coach) judges afresh, always equal to judging
// directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/teams/team_judged_values.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace
{
class TeamJudgedValuesTest : public team_gm_fixture::TeamGmTest
{
  protected:
    COACH* coach = nullptr;

    void SetUp() override
    {
        TeamGmTest::SetUp();
        reset_judged_values();
        coach = add_coach();
        top->general_manager = coach->id;
    }
    void TearDown() override
    {
        reset_judged_values();
        TeamGmTest::TearDown();
    }

    COACH* add_coach()
    {
        auto* added = new COACH();
        database->add_coach(added);
        added->favor_speed_to_power = 2;
        added->favor_avg_to_obp = -1;
        added->favor_defense_to_offense = 1;
        added->favor_pitching_to_hitting = 3;
        added->favor_veterans_to_prospects = -2;
        return added;
    }

    // The values the coach's judgement gives, worked out directly.
    static PLAYER_VALUES judged_directly(const COACH* by, PLAYER* player)
    {
        PLAYER_VALUES values;
        player->calculate_values(by, &values, false, false);
        return values;
    }

    static void expect_same(const PLAYER_VALUES& a, const PLAYER_VALUES& b, const std::string& where)
    {
        const std::vector<int16_t PLAYER_VALUES::*> fields = {
            &PLAYER_VALUES::offensive_value,     &PLAYER_VALUES::offensive_value_talent,
            &PLAYER_VALUES::offensive_value_vsl, &PLAYER_VALUES::offensive_value_vsr,
            &PLAYER_VALUES::pitching_value,      &PLAYER_VALUES::pitching_value_talent,
            &PLAYER_VALUES::pitching_value_vsl,  &PLAYER_VALUES::pitching_value_vsr,
            &PLAYER_VALUES::overall_value,       &PLAYER_VALUES::overall_value_vsl,
            &PLAYER_VALUES::overall_value_vsr,   &PLAYER_VALUES::talent_value,
            &PLAYER_VALUES::career_value,        &PLAYER_VALUES::leadoff_value_vsl,
            &PLAYER_VALUES::leadoff_value_vsr,   &PLAYER_VALUES::running_value,
            &PLAYER_VALUES::stealing_value,      &PLAYER_VALUES::stats_value,
            &PLAYER_VALUES::stats_value2,        &PLAYER_VALUES::stats_mod,
            &PLAYER_VALUES::ratings_value};
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(a.*fields[i], b.*fields[i]) << where << ": field " << i;
        EXPECT_EQ(a.season_performance, b.season_performance) << where;
    }
};

TEST_F(TeamJudgedValuesTest, ASecondAskIsAnsweredFromTheKeptJudgement)
{
    for (PLAYER* player : {add_hitter(top, 6, 120), add_pitcher(top, 11, 110)})
    {
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        top->calculate_player_value(coach->id, player, false);
        const PLAYER_VALUES first = player->team_values;
        player->team_values.overall_value = -7; // the callers scribble on their copy
        top->calculate_player_value(coach->id, player, false);
        const JUDGED_VALUE_COUNTS after = get_judged_value_counts();
        EXPECT_EQ(after.judged - before.judged, 1);
        EXPECT_EQ(after.reused - before.reused, 1);
        expect_same(player->team_values, first, "again");
        expect_same(player->team_values, judged_directly(coach, player), "directly");
    }
}

TEST_F(TeamJudgedValuesTest, EveryChangeOfWhatAJudgementReadsJudgesAfresh)
{
    COACH* other = add_coach();
    other->favor_veterans_to_prospects = 3;
    struct CASE
    {
        const char* name;
        bool pitcher;
        std::function<void(PLAYER*)> change;
        int32_t judge_by = 0; // 0: the club's coach, 1: another coach
        // New statistics parts alone: the blended figures are worked out again.
        bool blends = false;
    };
    const std::vector<CASE> cases = {
        {"contact", false, [](PLAYER* p) { p->batting_ratings_overall.contact += 15; }},
        {"talent power", false, [](PLAYER* p) { p->batting_ratings_talent.power += 20; }},
        {"speed", false, [](PLAYER* p) { p->running_ratings.speed += 30; }},
        {"fielding", false, [](PLAYER* p) { p->fielding_ratings.infield_range += 40; }},
        {"birthday", false, [](PLAYER* p) { ++p->age; }},
        {"statistics part", false, [](PLAYER* p) { p->values.stats_value += 90; }, 0, true},
        {"stuff", true, [](PLAYER* p) { p->pitching_ratings_overall.stuff += 15; }},
        {"endurance", true, [](PLAYER* p) { p->pitching_ratings_misc.endurance = 120; }},
        {"pitching statistics part", true, [](PLAYER* p) { p->values.stats_value2 += 90; }, 0, true},
        {"pitcher's birthday", true, [](PLAYER* p) { p->age += 3; }},
        {"coach's preference", false, [this](PLAYER*) { coach->favor_speed_to_power = -4; }},
        {"another coach", true, [](PLAYER*) {}, 1},
    };
    for (const CASE& c : cases)
    {
        coach->favor_speed_to_power = 2;
        PLAYER* player = c.pitcher ? add_pitcher(top, 11, 100) : add_hitter(top, 6, 100);
        top->calculate_player_value(coach->id, player, false);
        const PLAYER_VALUES before_change = player->team_values;
        c.change(player);
        const COACH* judge = c.judge_by == 0 ? coach : other;
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        top->calculate_player_value(judge->id, player, false);
        EXPECT_EQ(get_judged_value_counts().judged - before.judged, c.blends ? 0 : 1) << c.name;
        EXPECT_EQ(get_judged_value_counts().blended - before.blended, c.blends ? 1 : 0) << c.name;
        expect_same(player->team_values, judged_directly(judge, player), c.name);
        auto sum = [](const PLAYER_VALUES& v)
        {
            return v.overall_value + v.talent_value + v.running_value + v.career_value + v.pitching_value +
                   v.offensive_value;
        };
        EXPECT_NE(sum(player->team_values), sum(before_change)) << c.name << ": the change should show";
    }
}

// A player whose statistics part was never worked out gets it worked out by every
// judgement until it is; the kept judgement never skips that.
TEST_F(TeamJudgedValuesTest, APlayerWithoutHisStatisticsPartIsJudgedAfreshAndGetsIt)
{
    PLAYER* player = add_hitter(top, 4, 110);
    top->calculate_player_value(coach->id, player, false);
    player->stats_value_cached = 0;
    player->values.stats_value = 321; // stale: the judgement works it out again
    const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
    top->calculate_player_value(coach->id, player, false);
    EXPECT_EQ(get_judged_value_counts().judged - before.judged, 1);
    EXPECT_EQ(player->stats_value_cached, 1);
    EXPECT_NE(player->values.stats_value, 321);
    const PLAYER_VALUES direct = judged_directly(coach, player);
    EXPECT_EQ(player->team_values.overall_value, direct.overall_value);
    EXPECT_EQ(player->team_values.offensive_value, direct.offensive_value);
}

// A signing moves the player between clubs; a judgement after it is the one a fresh
// judgement gives, and one after his ratings changed on the new club too.
TEST_F(TeamJudgedValuesTest, AfterASigningTheJudgementIsTheFreshOne)
{
    PLAYER* player = add_free_agent(5);
    player->batting_ratings_overall = player->batting_ratings_vsl =
        player->batting_ratings_vsr = {120, 110, 100, 100, 5, 130, 100};
    player->batting_ratings_talent = player->batting_ratings_overall;
    player->calculate_values(nullptr, nullptr, false, false);
    top->calculate_player_value(coach->id, player, false);
    ASSERT_TRUE(top->sign_free_agent(player, nullptr, 0, false, false, false));
    top->calculate_player_value(coach->id, player, false);
    expect_same(player->team_values, judged_directly(coach, player), "signed");
    player->batting_ratings_overall.eye += 25;
    top->calculate_player_value(coach->id, player, false);
    expect_same(player->team_values, judged_directly(coach, player), "signed and developed");
}
// Every club of a draft, or every club weighing a free agent, judges the same player:
// more coaches than a player has own places for. Each coach's judgement is still kept
// (handed on when his place gives way), the right one goes to each coach, and the
// player's regular judges find theirs again after the others.
TEST_F(TeamJudgedValuesTest, ManyCoachesOfOnePlayerEachKeepTheirJudgement)
{
    PLAYER* player = add_hitter(top, 6, 120);
    std::vector<COACH*> coaches{coach};
    for (int32_t i = 1; i < 12; ++i)
    {
        COACH* judge = add_coach();
        judge->favor_speed_to_power = i % 9 - 4;
        judge->favor_veterans_to_prospects = 4 - i % 9;
        coaches.push_back(judge);
    }
    for (int32_t round = 0; round < 3; ++round)
        for (const COACH* judge : coaches)
        {
            const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
            top->calculate_player_value(judge->id, player, false);
            const JUDGED_VALUE_COUNTS after = get_judged_value_counts();
            const std::string where =
                "round " + std::to_string(round) + ", coach " + std::to_string(judge->id);
            EXPECT_EQ(after.judged - before.judged, round == 0 ? 1 : 0) << where;
            expect_same(player->team_values, judged_directly(judge, player), where);
        }
    // His own club's coach, asked daily, between asks of the others.
    for (const COACH* judge : coaches)
    {
        top->calculate_player_value(judge->id, player, false);
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        top->calculate_player_value(coach->id, player, false);
        EXPECT_EQ(get_judged_value_counts().reused - before.reused, 1);
        expect_same(player->team_values, judged_directly(coach, player), "own coach");
    }
}
// The daily pass over every player and the weekly league values work out each player's
// own values without a coach through the kept judgement: the same values as working
// them out, judged afresh only when something they read changed.
TEST_F(TeamJudgedValuesTest, APlayersOwnValuesWithoutACoachComeFromTheKeptJudgement)
{
    for (PLAYER* player : {add_hitter(top, 6, 120), add_pitcher(top, 11, 110)})
    {
        player->calculate_values(nullptr, nullptr, false, false);
        const PLAYER_VALUES worked_out = player->values;
        judge_player_values(nullptr, 0, player, &player->values);
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        judge_player_values(nullptr, 0, player, &player->values);
        EXPECT_EQ(get_judged_value_counts().reused - before.reused, 1);
        expect_same(player->values, worked_out, "unchanged");

        ++player->age;
        judge_player_values(nullptr, 0, player, &player->values);
        const PLAYER_VALUES kept = player->values;
        player->calculate_values(nullptr, nullptr, false, false);
        expect_same(kept, player->values, "a year older");
    }
}
} // namespace

namespace
{
// Judgements asked in a random order by random judges (no coach, several coaches, one
// coach object without an id) between random changes of everything a judgement reads,
// over players with their own places and one whose id is past them: every answer is the
// one judging directly gives, and enough of them come from the kept judgements for the
// comparison to mean something.
TEST_F(TeamJudgedValuesTest, KeptJudgementsMatchFreshOnesThroughRandomChanges)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 4; ++i)
    {
        players.push_back(add_hitter(top, 2 + i, 90 + 10 * i));
        players.push_back(add_pitcher(top, i % 2 == 0 ? 11 : 12, 95 + 10 * i));
    }
    PLAYER* beyond = add_hitter(top, 8, 115);
    const int32_t beyond_id = beyond->id;
    beyond->id = 300000; // past the players' own places: the map keeps his
    players.push_back(beyond);
    std::vector<COACH*> coaches{coach};
    for (int32_t i = 0; i < 5; ++i)
        coaches.push_back(add_coach());
    COACH unnumbered;
    unnumbered.favor_pitching_to_hitting = -2;
    const std::vector<int32_t> hitting_positions = {2, 3, 4, 5, 6, 7, 8, 9};

    uint32_t state = 12345;
    auto draw = [&state](int32_t n)
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(n));
    };
    const JUDGED_VALUE_COUNTS start = get_judged_value_counts();
    for (int32_t round = 0; round < 4000; ++round)
    {
        PLAYER* p = players[static_cast<size_t>(draw(static_cast<int32_t>(players.size())))];
        const int32_t action = draw(20);
        if (action < 12)
        {
            // A judgement: without a coach into his own values, or by a coach into the club's copy.
            const int32_t pick = draw(static_cast<int32_t>(coaches.size()) + 2);
            const COACH* judge = pick == 0   ? nullptr
                                 : pick == 1 ? &unnumbered
                                             : coaches[static_cast<size_t>(pick - 2)];
            const int32_t judge_id = judge == nullptr || judge == &unnumbered ? 0 : judge->id;
            const PLAYER_VALUES direct = judged_directly(judge, p);
            PLAYER_VALUES* target = judge == nullptr && draw(2) == 0 ? &p->values : &p->team_values;
            target->overall_value = -9; // whatever was there goes
            judge_player_values(judge, judge_id, p, target);
            expect_same(*target, direct, "round " + std::to_string(round));
            continue;
        }
        switch (action)
        {
        case 12:
            p->batting_ratings_vsl.power = static_cast<int16_t>(60 + draw(120));
            break;
        case 13:
            p->pitching_ratings_talent.movement = static_cast<uint8_t>(60 + draw(120));
            break;
        case 14:
            p->fielding_ratings.catcher_arm = static_cast<uint8_t>(draw(200));
            break;
        case 15:
            p->age = static_cast<int16_t>(19 + draw(20));
            break;
        case 16:
            p->values.stats_value = static_cast<int16_t>(draw(900));
            break;
        case 17:
            p->values.season_performance = draw(7) - 3.0;
            break;
        case 18:
            if (p->position != POSITION_PITCHER)
                p->position = static_cast<uint8_t>(hitting_positions[static_cast<size_t>(draw(8))]);
            break;
        default:
            coaches[static_cast<size_t>(draw(static_cast<int32_t>(coaches.size())))]->favor_speed_to_power =
                draw(9) - 4;
            break;
        }
    }
    beyond->id = beyond_id;
    const JUDGED_VALUE_COUNTS end = get_judged_value_counts();
    EXPECT_GT(end.reused - start.reused, 400);
    EXPECT_GT(end.judged - start.judged, 1000);
}

// A player's judgement without a coach and his coaches' judgements are kept apart: each
// judge finds his own again after the others asked, whichever asked last.
TEST_F(TeamJudgedValuesTest, TheJudgementWithoutACoachAndTheCoachesAreKeptApart)
{
    COACH* other = add_coach();
    other->favor_pitching_to_hitting = -3;
    for (PLAYER* player : {add_hitter(top, 6, 120), add_pitcher(top, 11, 110)})
    {
        PLAYER_VALUES uncoached;
        PLAYER_VALUES by_coach;
        PLAYER_VALUES by_other;
        judge_player_values(nullptr, 0, player, &uncoached);
        judge_player_values(coach, coach->id, player, &by_coach);
        judge_player_values(other, other->id, player, &by_other);
        ASSERT_NE(uncoached.overall_value, by_coach.overall_value);
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        for (int32_t round = 0; round < 3; ++round)
        {
            PLAYER_VALUES again;
            judge_player_values(other, other->id, player, &again);
            expect_same(again, by_other, "the other coach");
            judge_player_values(nullptr, 0, player, &again);
            expect_same(again, uncoached, "without a coach");
            judge_player_values(coach, coach->id, player, &again);
            expect_same(again, by_coach, "the club's coach");
        }
        EXPECT_EQ(get_judged_value_counts().judged - before.judged, 0);
        EXPECT_EQ(get_judged_value_counts().reused - before.reused, 9);
    }
}
} // namespace

namespace
{
// A hitter's season performance moves with nearly every game he plays; a judgement only
// copies it, so a new one is handed out with the kept figures instead of judging again.
TEST_F(TeamJudgedValuesTest, ANewSeasonPerformanceIsHandedOutWithoutJudgingAgain)
{
    PLAYER* player = add_hitter(top, 6, 120);
    for (const COACH* judge : {static_cast<const COACH*>(nullptr), static_cast<const COACH*>(coach)})
    {
        PLAYER_VALUES values;
        player->values.season_performance = 1.5;
        judge_player_values(judge, judge != nullptr ? judge->id : 0, player, &values);
        player->values.season_performance = -4.25;
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        judge_player_values(judge, judge != nullptr ? judge->id : 0, player, &values);
        EXPECT_EQ(get_judged_value_counts().reused - before.reused, 1);
        EXPECT_EQ(values.season_performance, -4.25);
        expect_same(values, judged_directly(judge, player), judge != nullptr ? "a coach" : "no coach");
    }
}
} // namespace

namespace
{
// Kept judgements are found by player id, but an id that now names another player (ids
// remapped, another game opened) never hands that player the first one's judgement:
// what the judgement read is compared, not the id.
TEST_F(TeamJudgedValuesTest, APlayerUnderAnotherPlayersIdIsJudgedAsHimself)
{
    PLAYER* first = add_hitter(top, 6, 130);
    PLAYER* second = add_hitter(top, 4, 80);
    PLAYER* pitcher = add_pitcher(top, 11, 120);
    for (const COACH* judge : {static_cast<const COACH*>(nullptr), static_cast<const COACH*>(coach)})
    {
        const int32_t judge_id = judge != nullptr ? judge->id : 0;
        PLAYER_VALUES values;
        for (PLAYER* player : {first, second, pitcher})
            judge_player_values(judge, judge_id, player, &values);
        const int32_t first_id = first->id;
        first->id = second->id;
        second->id = pitcher->id;
        pitcher->id = first_id;
        for (PLAYER* player : {first, second, pitcher})
        {
            judge_player_values(judge, judge_id, player, &values);
            expect_same(values, judged_directly(judge, player), "under another id");
        }
        pitcher->id = second->id;
        second->id = first->id;
        first->id = first_id;
    }
}
} // namespace

namespace
{
// Within a steady window a judgement found equal to its inputs once is handed out again
// without reading them; what may still happen in one (a new position, a player or a
// coach joining the game, another coach asking) is noticed, and each answer is the one
// judging directly gives.
TEST_F(TeamJudgedValuesTest, ASteadyWindowHandsOutCheckedJudgementsAndNoticesWhatMayHappenInIt)
{
    COACH* other = add_coach();
    other->favor_defense_to_offense = -3;
    struct CASE
    {
        const char* name;
        bool pitcher;
        std::function<void(PLAYER*)> happen;
        bool other_judges = false;
    };
    const std::vector<CASE> cases = {
        {"a new position", false, [](PLAYER* p) { p->position = p->position == 4 ? 6 : 4; }},
        {"a pitcher made a hitter", true, [](PLAYER* p) { p->position = 3; }},
        {"a player joins", false, [this](PLAYER*) { add_hitter(top, 5, 90); }},
        {"a coach joins", true, [this](PLAYER*) { add_coach(); }},
        {"another coach asks", false, [](PLAYER*) {}, true},
    };
    for (const CASE& c : cases)
    {
        PLAYER* player = c.pitcher ? add_pitcher(top, 11, 105) : add_hitter(top, 6, 105);
        const STEADY_JUDGEMENT_INPUTS steady;
        top->calculate_player_value(coach->id, player, false);
        JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        top->calculate_player_value(coach->id, player, false);
        EXPECT_EQ(get_judged_value_counts().unchecked - before.unchecked, 1) << c.name;
        expect_same(player->team_values, judged_directly(coach, player), c.name);

        c.happen(player);
        const COACH* judge = c.other_judges ? other : coach;
        before = get_judged_value_counts();
        top->calculate_player_value(judge->id, player, false);
        EXPECT_EQ(get_judged_value_counts().unchecked - before.unchecked, 0) << c.name;
        expect_same(player->team_values, judged_directly(judge, player), c.name);
        // Checked again, it is handed out unchecked from then on.
        before = get_judged_value_counts();
        top->calculate_player_value(judge->id, player, false);
        EXPECT_EQ(get_judged_value_counts().unchecked - before.unchecked, 1) << c.name;
        expect_same(player->team_values, judged_directly(judge, player), c.name);
    }
}

// What a window's routines may not write is written between windows (the players' day,
// the games, the events, the pages): a judgement checked in one window is checked again
// in the next and outside any, so every change shows.
TEST_F(TeamJudgedValuesTest, AChangeBetweenSteadyWindowsIsNoticed)
{
    struct CASE
    {
        const char* name;
        bool pitcher;
        std::function<void(PLAYER*)> change;
        bool blends = false; // new statistics parts alone
    };
    const std::vector<CASE> cases = {
        {"contact", false, [](PLAYER* p) { p->batting_ratings_overall.contact += 25; }},
        {"birthday", false, [](PLAYER* p) { p->age += 2; }},
        {"statistics part", false, [](PLAYER* p) { p->values.stats_value += 90; }, true},
        {"stuff", true, [](PLAYER* p) { p->pitching_ratings_overall.stuff += 25; }},
        {"coach's preference", true, [this](PLAYER*) { coach->favor_pitching_to_hitting = -4; }},
    };
    for (const bool next_window : {true, false})
        for (const CASE& c : cases)
        {
            coach->favor_pitching_to_hitting = 3;
            PLAYER* player = c.pitcher ? add_pitcher(top, 11, 100) : add_hitter(top, 6, 100);
            {
                const STEADY_JUDGEMENT_INPUTS steady;
                top->calculate_player_value(coach->id, player, false);
                top->calculate_player_value(coach->id, player, false);
                judge_player_values(nullptr, 0, player, &player->values);
                judge_player_values(nullptr, 0, player, &player->values);
            }
            c.change(player);
            std::optional<STEADY_JUDGEMENT_INPUTS> steady;
            if (next_window)
                steady.emplace();
            const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
            top->calculate_player_value(coach->id, player, false);
            PLAYER_VALUES uncoached;
            judge_player_values(nullptr, 0, player, &uncoached);
            const JUDGED_VALUE_COUNTS after = get_judged_value_counts();
            const std::string where = std::string(c.name) + (next_window ? ", next window" : ", no window");
            EXPECT_EQ(after.unchecked - before.unchecked, 0) << where;
            EXPECT_GE(c.blends ? after.blended - before.blended : after.judged - before.judged, 1) << where;
            expect_same(player->team_values, judged_directly(coach, player), where);
            expect_same(uncoached, judged_directly(nullptr, player), where);
        }
}

// A player deleted within a window gives his id to the next player joining: that one is
// judged as himself, whatever was kept under the id.
TEST_F(TeamJudgedValuesTest, APlayerTakingADeletedPlayersIdInASteadyWindowIsJudgedAsHimself)
{
    for (const COACH* judge : {static_cast<const COACH*>(nullptr), static_cast<const COACH*>(coach)})
    {
        const int32_t judge_id = judge != nullptr ? judge->id : 0;
        const STEADY_JUDGEMENT_INPUTS steady;
        PLAYER* gone = add_hitter(top, 6, 130);
        PLAYER_VALUES values;
        judge_player_values(judge, judge_id, gone, &values);
        judge_player_values(judge, judge_id, gone, &values);
        const PLAYER_VALUES gone_values = values;
        const int32_t id = gone->id;
        database->delete_player(gone);
        PLAYER* joined = add_hitter(top, 6, 70); // the record of the one gone is freed
        ASSERT_EQ(joined->id, id);
        joined->calculate_values(nullptr, nullptr, false, false);
        judge_player_values(judge, judge_id, joined, &values);
        EXPECT_NE(values.overall_value, gone_values.overall_value);
        expect_same(values, judged_directly(judge, joined), judge != nullptr ? "a coach" : "no coach");
    }
}

// Judgements by random judges in and out of steady windows opened and closed at random,
// with the changes a window may hold (positions, players and coaches joining) made
// anywhere and the others only between windows: every answer is the direct one, and
// enough of them are handed out unchecked for the comparison to mean something.
TEST_F(TeamJudgedValuesTest, SteadyWindowsMatchFreshJudgementsThroughRandomChanges)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 4; ++i)
    {
        players.push_back(add_hitter(top, 2 + i, 90 + 10 * i));
        players.push_back(add_pitcher(top, 11, 95 + 10 * i));
    }
    std::vector<COACH*> coaches{coach};
    for (int32_t i = 0; i < 3; ++i)
        coaches.push_back(add_coach());
    uint32_t state = 777;
    auto draw = [&state](int32_t n)
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(n));
    };
    std::optional<STEADY_JUDGEMENT_INPUTS> steady;
    const JUDGED_VALUE_COUNTS start = get_judged_value_counts();
    for (int32_t round = 0; round < 4000; ++round)
    {
        PLAYER* p = players[static_cast<size_t>(draw(static_cast<int32_t>(players.size())))];
        // Windows last some fifty asks, mostly by the players' usual judges.
        const int32_t action = draw(100);
        if (action < 85)
        {
            const int32_t pick = draw(4);
            const COACH* judge = pick == 0   ? nullptr
                                 : pick == 1 ? coach
                                 : pick == 2 ? coaches[1]
                                             : coaches[static_cast<size_t>(draw(static_cast<int32_t>(coaches.size())))];
            const PLAYER_VALUES direct = judged_directly(judge, p);
            PLAYER_VALUES values;
            judge_player_values(judge, judge != nullptr ? judge->id : 0, p, &values);
            expect_same(values, direct, "round " + std::to_string(round));
            continue;
        }
        switch (action)
        {
        case 85:
        case 86:
            if (steady)
                steady.reset();
            else
                steady.emplace();
            break;
        case 87:
            // As the depth charts do: the new position, then his values at it.
            p->position = p->position == 1 ? static_cast<uint8_t>(2 + draw(8))
                                           : static_cast<uint8_t>(draw(3) == 0 ? 1 : 2 + draw(8));
            p->calculate_values(nullptr, nullptr, false, false);
            break;
        case 88:
            if (draw(2) == 0)
                players.push_back(add_hitter(top, 2 + draw(8), 80 + draw(40)));
            else
                coaches.push_back(add_coach());
            break;
        default:
            // The rest only while no window is open, as the day's routines promise.
            if (steady)
                break;
            if (action < 91)
                p->batting_ratings_vsr.contact = static_cast<uint8_t>(60 + draw(120));
            else if (action < 93)
                p->pitching_ratings_overall.control = static_cast<uint8_t>(60 + draw(120));
            else if (action < 95)
                p->age = static_cast<int16_t>(19 + draw(20));
            else if (action < 97)
                p->values.stats_value2 = static_cast<int16_t>(draw(900));
            else if (action < 99)
                p->fielding_ratings.outfield_range = static_cast<uint8_t>(draw(200));
            else
                coaches[static_cast<size_t>(draw(static_cast<int32_t>(coaches.size())))]
                    ->favor_veterans_to_prospects = draw(9) - 4;
            break;
        }
    }
    steady.reset();
    const JUDGED_VALUE_COUNTS end = get_judged_value_counts();
    EXPECT_GT(end.unchecked - start.unchecked, 300);
    EXPECT_GT(end.judged - start.judged, 300);
}
} // namespace

namespace
{
// By year ten most ids the world ever gave belong to retired men. The kept places follow
// the men asked for now: those of men no longer asked for give way as new men come, and
// a man whose place moves on that way keeps his own judgement, also one handed out
// unchecked within a steady window. Three records carry every id: ids are what places
// are kept by.
TEST_F(TeamJudgedValuesTest, KeptPlacesFollowTheMenJudgedNowAndMoveWithThem)
{
    PLAYER* hitter = add_hitter(top, 6, 130);
    PLAYER* pitcher = add_pitcher(top, 11, 120);
    // Plays the men who come and go; a hitter of the same position as the one watched, so
    // that handing out his judgement for the other's would show.
    PLAYER* stand_in = add_hitter(top, 6, 70);
    for (PLAYER* p : {hitter, pitcher, stand_in})
        p->calculate_values(nullptr, nullptr, false, false);
    const int32_t stand_in_id = stand_in->id;
    ASSERT_LT(std::max({hitter->id, pitcher->id, stand_in_id}), 1000);

    PLAYER_VALUES values;
    const auto ask = [&](PLAYER* p)
    {
        judge_player_values(nullptr, 0, p, &values);
        judge_player_values(coach, coach->id, p, &values);
    };
    const auto ask_as = [&](int32_t id)
    {
        stand_in->id = id;
        ask(stand_in);
    };
    const STEADY_JUDGEMENT_INPUTS steady;
    constexpr int32_t GONE = 3000;
    for (int32_t id = 1000; id < 1000 + GONE; ++id)
        ask_as(id);
    ask(hitter);
    ask(pitcher);

    // New men join a few at a time; every man of now is asked for on each pass.
    constexpr int32_t PASSES = 60;
    constexpr int32_t JOINING = 64;
    for (int32_t pass = 1; pass <= PASSES; ++pass)
    {
        for (int32_t id = 10000; id < 10000 + pass * JOINING; ++id)
            ask_as(id);
        ask(hitter);
        ask(pitcher);
    }
    stand_in->id = stand_in_id;

    // Two places a man (without a coach, and his coach's): the men of now alone.
    const int64_t men_now = PASSES * JOINING + 2;
    EXPECT_LE(get_judged_value_counts().kept, 2 * men_now);

    for (PLAYER* p : {hitter, pitcher})
    {
        const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
        judge_player_values(nullptr, 0, p, &values);
        expect_same(values, judged_directly(nullptr, p), "no coach, after his place moved");
        judge_player_values(coach, coach->id, p, &values);
        expect_same(values, judged_directly(coach, p), "his coach, after his place moved");
        EXPECT_EQ(get_judged_value_counts().unchecked - before.unchecked, 2) << p->position;
    }
}
} // namespace

namespace
{
// The statistics parts' refresh moves nearly every man's parts and nothing else a
// judgement reads: the kept judgement's blended figures (the offensive or pitching
// value, the overall and the career value) are worked out again from what it noted,
// each equal to judging afresh, for hitters and pitchers, with a coach and without, in
// one part or all three, and again after a second refresh.
TEST_F(TeamJudgedValuesTest, NewStatisticsPartsAloneBlendTheKeptJudgementAgain)
{
    struct CASE
    {
        const char* name;
        std::function<void(PLAYER*)> refresh;
        bool hitter_shows = true; // a hitter's figures blend in no pitching part
    };
    const std::vector<CASE> cases = {
        {"statistics part", [](PLAYER* p) { p->values.stats_value += 120; }},
        {"pitching statistics part", [](PLAYER* p) { p->values.stats_value2 -= 70; }, false},
        {"their weight", [](PLAYER* p) { p->values.stats_mod = static_cast<int16_t>(p->values.stats_mod + 25); }},
        {"all three", [](PLAYER* p)
         {
             p->values.stats_value -= 45;
             p->values.stats_value2 += 33;
             p->values.stats_mod = static_cast<int16_t>(p->values.stats_mod > 40 ? 15 : 60);
         }},
    };
    for (const bool pitcher : {false, true})
        for (const COACH* judge : {static_cast<const COACH*>(nullptr), static_cast<const COACH*>(coach)})
            for (const CASE& c : cases)
            {
                const int32_t judge_id = judge != nullptr ? judge->id : 0;
                // Young, so that the career value's talent term shows too.
                PLAYER* player = pitcher ? add_pitcher(top, 11, 115) : add_hitter(top, 6, 115);
                player->age = 22;
                player->calculate_values(nullptr, nullptr, false, false);
                const std::string where = std::string(c.name) + (pitcher ? ", pitcher" : ", hitter") +
                                          (judge != nullptr ? ", a coach" : ", no coach");
                PLAYER_VALUES values;
                judge_player_values(judge, judge_id, player, &values);
                for (int32_t refresh = 1; refresh <= 2; ++refresh)
                {
                    const PLAYER_VALUES before_refresh = values;
                    c.refresh(player);
                    const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
                    judge_player_values(judge, judge_id, player, &values);
                    const JUDGED_VALUE_COUNTS after = get_judged_value_counts();
                    EXPECT_EQ(after.blended - before.blended, 1) << where;
                    EXPECT_EQ(after.judged - before.judged, 0) << where;
                    expect_same(values, judged_directly(judge, player), where);
                    const auto blended = [](const PLAYER_VALUES& v)
                    { return v.offensive_value + v.pitching_value + v.overall_value + v.career_value; };
                    if (pitcher || c.hitter_shows)
                    {
                        EXPECT_NE(blended(values), blended(before_refresh)) << where << ": the refresh should show";
                    }
                    // Blended again, it is kept as it is now.
                    judge_player_values(judge, judge_id, player, &values);
                    EXPECT_EQ(get_judged_value_counts().blended - after.blended, 0) << where;
                    expect_same(values, judged_directly(judge, player), where);
                }
            }
}
} // namespace

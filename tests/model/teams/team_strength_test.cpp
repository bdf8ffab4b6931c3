// The computer general manager's team evaluations: the needs of the active roster as
// one table against the league's levels (the bullpen and closer against their own
// levels), the strength of a list with its quotas, trading-block discount and injured
// players, the protection list's shares, and the rotation's look-ahead at its edges.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/people/coach.h"
#include "model/teams/team_judged_values.h"
#include "model/teams/team_needs.h"
#include "model/world/scheduled_game.h"
#include "tests/model/teams/team_gm_fixture.h"
#include "util/random_numbers.h"

namespace team_strength_test
{
using team_gm_fixture::TeamGmTest;

class TeamStrengthTest : public TeamGmTest
{
  protected:
    std::vector<PLAYER*> fielders;  // positions 2..10, index position - 2
    std::vector<PLAYER*> starters;  // five, equal
    std::vector<PLAYER*> relievers; // six, equal (one becomes the closer)

    // An active roster of one equal hitter per position code 2..10, five starters and six relievers.
    void build_needs_roster()
    {
        clear_groups(top);
        for (int32_t position = 2; position <= 10; ++position)
            fielders.push_back(add_hitter(top, position, 120));
        for (int32_t k = 0; k < 5; ++k)
            starters.push_back(add_pitcher(top, 11, 120));
        for (int32_t k = 0; k < 6; ++k)
            relievers.push_back(add_pitcher(top, k == 5 ? 13 : 12, 100));
        top->pitching_staff.rotation_size = 5;
    }

    void add_game(int32_t team_id, const CALENDAR_DATE& date)
    {
        SCHEDULED_GAME* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->home_team = team_id;
        game->away_team = rival->team_id;
        game->day = static_cast<uint8_t>(date.get_day());
        game->month = static_cast<uint8_t>(date.get_month());
        game->year = date.get_year();
        database->world->add_scheduled_game(game);
    }
};

// Each rated place's level set so its average sits at a chosen share of it; the
// rating must follow the place's band table.
TEST_F(TeamStrengthTest, NeedsFollowTheBandsOfEachPlaceAgainstItsOwnLevel)
{
    build_needs_roster();
    LEAGUE* major = league(1);
    const int32_t hitter_value = fielders[0]->values.overall_value;
    const int32_t starter_value = starters[0]->values.overall_value;
    const int32_t reliever_value = relievers[0]->values.pitching_value;
    ASSERT_GT(hitter_value, 0);
    ASSERT_GT(starter_value, 0);
    ASSERT_GT(reliever_value, 0);
    ASSERT_TRUE(starters[0]->is_starter_capable(1));
    ASSERT_FALSE(relievers[0]->is_starter_capable(1));

    struct CASE
    {
        int32_t index;
        double share; // the place's average over its level
        int16_t expected;
    };
    const CASE cases[] = {
        {2, 0.60, -3},  {3, 0.80, -2}, {4, 0.90, -1},  {5, 1.00, 0},   {6, 1.10, 1},
        {7, 1.20, 2},   {8, 1.30, 3},  {9, 0.96, 0},   {11, 0.85, -3}, {11, 1.10, 2},
        {12, 0.91, -2}, {12, 1.20, 3}, {13, 0.60, -3}, {13, 1.00, 0},  {12, 1.0, 0},
    };
    for (const CASE& c : cases)
    {
        const int32_t average =
            c.index == 11 ? starter_value : (c.index >= 12 ? reliever_value : hitter_value);
        for (int16_t& level : major->position_value_avg)
            level = 0;
        // Every place at its average except the one under test; entry 1 stays 0.
        for (int32_t k = 2; k <= 13; ++k)
            major->position_value_avg[k] =
                static_cast<int16_t>(k == 11 ? starter_value : (k >= 12 ? reliever_value : hitter_value));
        major->position_value_avg[c.index] = static_cast<int16_t>(average / c.share + 0.5);
        TEAM_NEEDS needs;
        needs.team_id = 99;
        top->rate_position_needs(&needs);
        EXPECT_EQ(needs.ratings[c.index], c.expected) << "index " << c.index << " share " << c.share;
        EXPECT_EQ(needs.team_id, 0);
        for (int32_t k : {0, 1, 10})
            EXPECT_EQ(needs.ratings[k], 0) << k;
    }
}

TEST_F(TeamStrengthTest, NeedsRateAnUncoveredPositionAndSurviveOddRotationSizes)
{
    build_needs_roster();
    clear_groups(rival);
    LEAGUE* major = league(1);
    fill_levels_from_players(major);
    // The shortstop leaves: his place averages 0 against a level above 0.
    top->active_roster[4] = 0;
    TEAM_NEEDS needs;
    top->rate_position_needs(&needs);
    EXPECT_EQ(needs.ratings[6], -3);
    EXPECT_EQ(needs.ratings[5], 0);
    EXPECT_EQ(needs.ratings[12], 0);
    EXPECT_EQ(needs.ratings[13], 0);

    top->pitching_staff.rotation_size = 0;
    top->rate_position_needs(&needs);
    EXPECT_EQ(needs.ratings[11], 0);
    // A stored size past the six slots counts six places: five starters fill five of them.
    top->pitching_staff.rotation_size = 9;
    top->rate_position_needs(&needs);
    EXPECT_EQ(needs.ratings[11], -3); // 5/6 of the level
}

// The needs and the roster's strength take each player's own values from the judgement
// kept without a coach: a change since the last rating must be seen, and every value
// and rating must be what judging each player afresh gives.
TEST_F(TeamStrengthTest, NeedsSeeRatingsChangedSinceTheLastRating)
{
    build_needs_roster();
    fill_levels_from_players(league(1));
    reset_judged_values();
    std::vector<PLAYER*> roster = fielders;
    roster.insert(roster.end(), starters.begin(), starters.end());
    roster.insert(roster.end(), relievers.begin(), relievers.end());
    for (PLAYER* p : roster)
    {
        // Statistics parts worked out: the kept judgement may answer.
        p->stats_value_cached = 1;
        p->stats_value2_cached = 1;
    }
    struct CHANGE
    {
        const char* name;
        std::function<void()> apply;
    };
    const CHANGE changes[] = {
        {"nothing", [] {}},
        {"shortstop's contact", [this] { fielders[4]->batting_ratings_overall.contact += 60; }},
        {"starter's stuff", [this] { starters[0]->pitching_ratings_overall.stuff += 60; }},
        {"closer's stuff", [this] { relievers[5]->pitching_ratings_overall.stuff -= 60; }},
        {"catcher's age", [this] { fielders[0]->age += 9; }},
    };
    TEAM_NEEDS kept;
    top->rate_position_needs(&kept);
    for (const CHANGE& change : changes)
    {
        change.apply();
        top->rate_position_needs(&kept);
        for (PLAYER* p : roster)
        {
            // The old way: each player's own values worked out directly.
            PLAYER_VALUES direct;
            p->calculate_values(nullptr, &direct, false, false);
            EXPECT_EQ(p->values.overall_value, direct.overall_value) << change.name << " " << p->id;
            EXPECT_EQ(p->values.pitching_value, direct.pitching_value) << change.name << " " << p->id;
            EXPECT_EQ(p->values.offensive_value, direct.offensive_value) << change.name << " " << p->id;
            EXPECT_EQ(p->values.talent_value, direct.talent_value) << change.name << " " << p->id;
        }
        const int32_t kept_strength = top->compute_roster_strength();
        // Nothing kept: the needs and the strength from fresh judgements.
        reset_judged_values();
        TEAM_NEEDS fresh;
        top->rate_position_needs(&fresh);
        for (int32_t k = 0; k < TEAM_NEEDS_ENTRIES; ++k)
            EXPECT_EQ(kept.ratings[k], fresh.ratings[k]) << change.name << " " << k;
        reset_judged_values();
        EXPECT_EQ(kept_strength, top->compute_roster_strength()) << change.name;
    }
    // The changes moved the values the needs are rated from.
    EXPECT_NE(fielders[4]->values.overall_value, fielders[3]->values.overall_value);
    EXPECT_NE(starters[0]->values.pitching_value, starters[1]->values.pitching_value);
    reset_judged_values();
}

TEST_F(TeamStrengthTest, StrengthOfEmptyInjuredAndBlockedLists)
{
    PTRARRAY list;
    EXPECT_EQ(top->compute_team_strength(&list, 0), 0);
    clear_groups(top);
    PLAYER* catcher = add_hitter(top, 2, 120);
    list.add(catcher);
    const int32_t full = top->compute_team_strength(&list, 0);
    EXPECT_EQ(full, catcher->judged_overall_before_adjustment);
    EXPECT_GT(full, 0);
    EXPECT_EQ(catcher->was_on_active, 1);

    catcher->trade_status = 2;
    EXPECT_EQ(top->compute_team_strength(&list, 0), round_to_long(0.7 * full));
    // On another organisation's block he counts in full.
    catcher->organization_id = rival->team_id;
    EXPECT_EQ(top->compute_team_strength(&list, 0), full);

    catcher->injury_left = 30;
    EXPECT_EQ(top->compute_team_strength(&list, 0), 0);
    catcher->injury_left = 29;
    EXPECT_EQ(top->compute_team_strength(&list, 0), full);
}

// 40 equal first basemen: one regular, one designated hitter when the sub-league uses
// one, four bench infielders, and the fill up to 27 places; the rest count nothing.
// The strength takes the club's judgements from those kept: whatever changed since the
// last one (a rating, an age, the general manager or his preferences) is seen, and each
// strength and judged value equals the one worked out with nothing kept.
TEST_F(TeamStrengthTest, StrengthSeesWhatChangedSinceTheLastJudgement)
{
    build_needs_roster();
    reset_judged_values();
    const auto add_coach = [this](int8_t speed, int8_t pitching)
    {
        auto* added = new COACH();
        database->add_coach(added);
        added->favor_speed_to_power = speed;
        added->favor_pitching_to_hitting = pitching;
        added->favor_veterans_to_prospects = -2;
        return added;
    };
    COACH* first = add_coach(2, 3);
    COACH* second = add_coach(-3, -2);
    top->general_manager = first->id;
    PTRARRAY list;
    for (std::vector<PLAYER*>* group : {&fielders, &starters, &relievers})
        for (PLAYER* p : *group)
        {
            // Statistics parts worked out: a kept judgement may answer.
            p->stats_value_cached = 1;
            p->stats_value2_cached = 1;
            list.add(p);
        }
    struct CHANGE
    {
        const char* name;
        std::function<void()> apply;
    };
    const CHANGE changes[] = {
        {"nothing", [] {}},
        {"shortstop's contact", [this] { fielders[4]->batting_ratings_overall.contact += 60; }},
        {"starter's stuff", [this] { starters[0]->pitching_ratings_overall.stuff += 60; }},
        {"catcher's age", [this] { fielders[0]->age += 9; }},
        {"another general manager", [this, second] { top->general_manager = second->id; }},
        {"his preferences", [second] { second->favor_pitching_to_hitting = 3; }},
        {"no general manager", [this] { top->general_manager = 0; }},
    };
    for (int32_t kind = 0; kind <= 2; ++kind)
        top->compute_team_strength(&list, kind);
    for (const CHANGE& change : changes)
    {
        change.apply();
        for (int32_t kind = 0; kind <= 2; ++kind)
        {
            const int32_t kept = top->compute_team_strength(&list, kind);
            std::vector<PLAYER_VALUES> kept_values;
            for (int32_t i = 0; i < list.count; ++i)
                kept_values.push_back(static_cast<PLAYER*>(list.items[i])->team_values);
            if (kind == 0)
            {
                // Each player's value before the keep adjustment is his general
                // manager's judgement, worked out directly.
                const COACH* gm =
                    top->general_manager > 0 ? database->get_coach(top->general_manager) : nullptr;
                for (int32_t i = 0; i < list.count; ++i)
                {
                    PLAYER* p = static_cast<PLAYER*>(list.items[i]);
                    PLAYER_VALUES direct;
                    p->calculate_values(gm, &direct, false, false);
                    EXPECT_EQ(p->judged_overall_before_adjustment,
                              p->position == 1 ? direct.pitching_value : direct.overall_value)
                        << change.name << " " << i;
                }
            }
            // Nothing kept: every player judged afresh, as the strength always did.
            reset_judged_values();
            EXPECT_EQ(kept, top->compute_team_strength(&list, kind)) << change.name << " kind " << kind;
            for (int32_t i = 0; i < list.count; ++i)
            {
                const PLAYER_VALUES& fresh = static_cast<PLAYER*>(list.items[i])->team_values;
                const PLAYER_VALUES& was = kept_values[static_cast<size_t>(i)];
                EXPECT_EQ(was.overall_value, fresh.overall_value)
                    << change.name << " kind " << kind << " " << i;
                EXPECT_EQ(was.pitching_value, fresh.pitching_value)
                    << change.name << " kind " << kind << " " << i;
                EXPECT_EQ(was.offensive_value, fresh.offensive_value)
                    << change.name << " kind " << kind << " " << i;
                EXPECT_EQ(was.talent_value, fresh.talent_value)
                    << change.name << " kind " << kind << " " << i;
                EXPECT_EQ(was.career_value, fresh.career_value)
                    << change.name << " kind " << kind << " " << i;
            }
        }
    }
    reset_judged_values();
}

// A trade's evaluation rates each organisation in all three kinds at once: each strength
// is the one the kind alone gives, and the players are left as rating kinds 0, 1 and 2
// in turn leaves them (their judged values with the keep factor once and the potential's
// aged talent, the working fields), under a general manager and without one, with
// veterans past 30, a man on his club's block and an injured one.
TEST_F(TeamStrengthTest, TheThreeKindsAtOnceAreEachKindInTurn)
{
    build_needs_roster();
    auto* gm = new COACH();
    database->add_coach(gm);
    gm->favor_veterans_to_prospects = 3;
    gm->favor_pitching_to_hitting = -2;
    PTRARRAY list;
    for (std::vector<PLAYER*>* group : {&fielders, &starters, &relievers})
        for (PLAYER* p : *group)
            list.add(p);
    fielders[1]->age = 34;
    starters[2]->age = 37;
    fielders[3]->trade_status = 2;
    relievers[1]->injury_dl_left = 40;
    fielders[5]->mlb_service_years = 6;
    starters[0]->mlb_service_years = 10;
    const auto working = [&]
    {
        std::vector<std::vector<int32_t>> fields;
        for (int32_t i = 0; i < list.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(list.items[i]);
            const PLAYER_VALUES& v = p->team_values;
            fields.push_back({v.overall_value, v.offensive_value, v.pitching_value, v.talent_value,
                              v.pitching_value_talent, v.career_value, p->judged_overall_before_adjustment,
                              p->was_on_active, p->best_position_work});
        }
        return fields;
    };
    for (const int32_t manager : {gm->id, 0})
    {
        top->general_manager = manager;
        std::array<int32_t, 3> alone{};
        for (int32_t kind = 0; kind <= 2; ++kind)
            alone[static_cast<size_t>(kind)] = top->compute_team_strength(&list, kind);
        const auto left_alone = working();
        for (int32_t i = 0; i < list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            p->team_values = PLAYER_VALUES{};
            p->judged_overall_before_adjustment = -1;
            p->best_position_work = -1;
        }
        EXPECT_EQ(top->compute_team_strengths(&list), alone) << "manager " << manager;
        EXPECT_EQ(working(), left_alone) << "manager " << manager;
        EXPECT_NE(alone[0], alone[2]);
    }
    reset_judged_values();
}

TEST_F(TeamStrengthTest, StrengthCountsTheQuotaPlacesOnly)
{
    clear_groups(top);
    PTRARRAY list;
    for (int32_t k = 0; k < 40; ++k)
        list.add(add_hitter(top, 3, 120));
    LEAGUE* major = league(1);
    major->strategy_rotation_size = 5;
    major->strategy_relievers = 0;
    major->strategy_pitcher_endurance = 0;
    major->rules_active_roster_limit = 25;
    const int32_t strength = top->compute_team_strength(&list, 0);
    const int32_t v = static_cast<PLAYER*>(list.items[0])->judged_overall_before_adjustment;
    ASSERT_GT(v, 0);
    // No sub-league here: no designated hitter, 26 more by the bench and the fill.
    EXPECT_EQ(strength, v + 26 * (v / 4));
}

TEST_F(TeamStrengthTest, ProtectionListSharesAndHumanTeams)
{
    LEAGUE* major = league(1);
    clear_groups(top);
    clear_groups(high_a);
    clear_groups(low_a);
    PLAYER* best_hitter = add_hitter(top, 6, 150);
    PLAYER* other_hitter = add_hitter(top, 7, 100);
    PLAYER* starter = add_pitcher(high_a, 11, 150);
    PLAYER* reliever = add_pitcher(low_a, 12, 150);
    PLAYER* young = add_hitter(low_a, 8, 60);
    young->age = 20;
    young->batting_ratings_talent.contact = 200;
    for (PLAYER* p : {best_hitter, other_hitter, starter, reliever, young})
        p->draft_protected = 1; // stale marks are cleared first

    major->rules_protected_players = 1;
    top->fill_protection_list();
    EXPECT_EQ(best_hitter->draft_protected, 1);
    for (PLAYER* p : {other_hitter, starter, reliever, young})
        EXPECT_EQ(p->draft_protected, 0);
    EXPECT_EQ(top->protection_list_submitted, 1);
    // Handed in: a second call changes nothing.
    major->rules_protected_players = 5;
    top->fill_protection_list();
    EXPECT_EQ(starter->draft_protected, 0);

    // c = 5: hitters 2, starters 1, relievers 1, young 1 - everyone here.
    top->protection_list_submitted = 0;
    top->human_team = 1;
    top->fill_protection_list();
    for (PLAYER* p : {best_hitter, other_hitter, starter, reliever, young})
        EXPECT_EQ(p->draft_protected, 1);
    EXPECT_EQ(top->protection_list_submitted, 0);

    top->protection_list_required = 1;
    best_hitter->draft_protected = 0;
    top->fill_protection_list();
    EXPECT_EQ(best_hitter->draft_protected, 0);
}

// Within each place's quota a player counts in full, past it by half: one per
// position, the rotation less one (at least one), four relievers and one closer.
TEST_F(TeamStrengthTest, RosterStrengthHalvesPlayersPastTheirQuota)
{
    clear_groups(top);
    PLAYER* shortstop = add_hitter(top, 6, 150);
    PLAYER* backup = add_hitter(top, 6, 100);
    PLAYER* ace = add_pitcher(top, 11, 150);
    PLAYER* second = add_pitcher(top, 11, 120);
    PLAYER* closer = add_pitcher(top, 13, 110);
    const int32_t fielders = shortstop->values.overall_value + backup->values.overall_value / 2;
    top->pitching_staff.rotation_size = 1;
    EXPECT_EQ(top->compute_roster_strength(), fielders + ace->values.pitching_value +
                                                  second->values.pitching_value / 2 +
                                                  closer->values.pitching_value);
    top->pitching_staff.rotation_size = 3;
    EXPECT_EQ(top->compute_roster_strength(), fielders + ace->values.pitching_value +
                                                  second->values.pitching_value +
                                                  closer->values.pitching_value);
}

TEST_F(TeamStrengthTest, RunningStrategiesByStealingAndRunningValues)
{
    clear_groups(top);
    PLAYER* runner = add_hitter(top, 8, 100);
    struct CASE
    {
        bool historical;
        int16_t stealing, running;
        int32_t expected_stealing, expected_running;
        uint8_t expected_override;
    };
    // Outside a historical league the fastest get no green light of their own: their
    // speed and stealing already make them run, and a lift there only moved the league's
    // held total of steals to its leaders.
    const CASE cases[] = {
        {true, 45, 170, 9, 9, 0}, {true, 46, 171, 1, 1, 1}, {true, 81, 221, 5, 4, 1},
        {true, 0, 200, -2, 2, 0}, {true, 60, 201, 3, 3, 1}, {false, 81, 191, 9, 2, 0},
        {false, 66, 0, 9, 9, 0},  {false, 65, 0, 9, 9, 0},  {false, 120, 0, 9, 9, 0},
        {false, 0, 0, 9, 9, 0},
    };
    for (const CASE& c : cases)
    {
        league(1)->historical_league = c.historical;
        runner->strategy_stealing = runner->strategy_running = 9; // 9: left alone
        runner->strategy_override_team = 0;
        runner->values.stealing_value = c.stealing;
        runner->values.running_value = c.running;
        top->set_player_running_strategies();
        EXPECT_EQ(runner->strategy_stealing, c.expected_stealing) << c.stealing;
        EXPECT_EQ(runner->strategy_running, c.expected_running) << c.running;
        EXPECT_EQ(runner->strategy_override_team, c.expected_override) << c.stealing;
    }
}

TEST_F(TeamStrengthTest, ProbableStarterGuardsItsRotationAndLooksAhead)
{
    clear_groups(top);
    std::vector<PLAYER*> rotation;
    for (int32_t k = 0; k < 6; ++k)
    {
        rotation.push_back(add_pitcher(top, 11, 120));
        top->pitching_staff.rotation[k] = rotation[k]->id;
    }
    TEAM_PITCHING_STAFF& staff = top->pitching_staff;
    struct CASE
    {
        int32_t size, next, days, mode;
        int32_t expected_slot; // 0: no starter
    };
    const CASE cases[] = {
        {0, 1, 0, 1, 0},                   // no rotation
        {0, 1, 3, 0, 0},  {5, 0, 0, 1, 1}, // next starter 0 reads as the first slot
        {5, 9, 0, 1, 1},                   // outside the rotation too
        {9, 6, 0, 1, 6},                   // size read as six
        {5, 3, -1, 1, 0},                  // no day behind today
        {5, 3, 0, 1, 3},  {5, 3, 4, 1, 3}, // strict order, no games: the rotation does not move
    };
    for (const CASE& c : cases)
    {
        staff.rotation_size = static_cast<uint8_t>(c.size);
        staff.next_starter = static_cast<uint8_t>(c.next);
        staff.rotation_mode = static_cast<uint8_t>(c.mode);
        const int32_t expected = c.expected_slot == 0 ? 0 : rotation[c.expected_slot - 1]->id;
        EXPECT_EQ(top->get_probable_starter(c.days), expected)
            << "size " << c.size << " next " << c.next << " days " << c.days << " mode " << c.mode;
    }

    // Strict order with games today and the day after tomorrow: two turns in three days.
    CALENDAR_DATE day = database->world->date;
    add_game(top->team_id, day);
    day.add_days(2);
    add_game(top->team_id, day);
    staff.rotation_size = 5;
    staff.next_starter = 5;
    staff.rotation_mode = 1;
    EXPECT_EQ(top->get_probable_starter(3), rotation[1]->id);
    EXPECT_EQ(staff.next_starter, 5); // a look-ahead changes nothing

    // Most rested: today's starter (slot 1) pitches, slot 2 threw two days ago and slot
    // 3 is hurt, so tomorrow the first slot rested since entry 1 is slot 4.
    staff.rotation_mode = 0;
    staff.next_starter = 1;
    rotation[1]->fatigue_pitches[4] = 90;
    rotation[2]->injury_is_injured = 1;
    EXPECT_EQ(top->get_probable_starter(1), rotation[3]->id);
    EXPECT_EQ(rotation[1]->fatigue_pitches[4], 90);
    // A day-to-day injury leaves him available.
    rotation[2]->injury_dtd_injury = 1;
    EXPECT_EQ(top->get_probable_starter(1), rotation[2]->id);
    // A one-man rotation rests nobody: its only slot starts every day.
    staff.rotation_size = 1;
    EXPECT_EQ(top->get_probable_starter(2), rotation[0]->id);
}
} // namespace team_strength_test

/*
 * Checks how a player's fatigue, availability and list status follow from a few raw fields.
 * Position players are driven by fatigue_points, pitchers by the six daily counts in
 * fatigue_pitches together with endurance and a league context. The context is either passed
 * straight to get_fatigue_in or supplied to get_fatigue by a lookup installed for the whole
 * process, so a test that installs one must put the previous one back. The availability and status
 * tests run tables in which every case changes a new, healthy player.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/players/player.h"

namespace player_status_test
{
// Gives a shortstop, so fatigue is read from fatigue_points and not from pitch counts. The tests'
// thresholds go with the age and work ethic passed here: 210 points is the last rested value for
// age 30 and work ethic 100.
void make_position_player(PLAYER* p, int16_t age, uint8_t work_ethic, uint16_t points)
{
    p->position = POSITION_SHORTSTOP;
    p->age = age;
    p->personality_work_ethic = work_ethic;
    p->fatigue_points = points;
}

// Days run from oldest to newest: d0 is five days ago, d4 yesterday, and the last slot is today.
void set_pitches(PLAYER* p, uint16_t d0, uint16_t d1, uint16_t d2, uint16_t d3, uint16_t d4,
                 uint16_t today)
{
    const uint16_t days[6] = {d0, d1, d2, d3, d4, today};
    for (int32_t i = 0; i < 6; i++)
        p->fatigue_pitches[i] = days[i];
}

// The limit itself still counts as rested: 210 points give 100 percent, and 211 already make him
// tired. Beyond it readiness falls with the points, so 260, which is 50 over, leaves 75 percent.
TEST(PlayerStatusFatigue, PositionPlayerThresholdAndReadiness)
{
    PLAYER p;
    make_position_player(&p, 30, 100, 210);
    EXPECT_FALSE(p.get_fatigue(false).tired);
    EXPECT_DOUBLE_EQ(p.get_fatigue(false).percent, 100.0);
    p.fatigue_points = 211;
    EXPECT_TRUE(p.is_tired());
    p.fatigue_points = 260;
    EXPECT_DOUBLE_EQ(p.get_fatigue(false).percent, 75.0);
    // Far past the limit the percentage stops at 0 and does not go negative.
    p.fatigue_points = 60000;
    EXPECT_DOUBLE_EQ(p.get_fatigue(false).percent, 0.0);
}

// Twenty pitches on each of the last four days, today included, leave 1 of a maximum of 41. The
// bound is checked as 1 * 5 <= 41 to stay in whole numbers.
TEST(PlayerStatusFatigue, RelieverAfterFourDaysInARowKeepsAtMostAFifth)
{
    PLAYER p;
    p.position = POSITION_PITCHER;
    p.role = ROLE_RELIEVER;
    p.pitching_ratings_misc.endurance = 40;
    set_pitches(&p, 0, 0, 20, 20, 20, 20);
    const PLAYER_FATIGUE f = p.get_fatigue(false);
    EXPECT_EQ(f.maximum, 41);
    EXPECT_EQ(f.current, 1);
    EXPECT_LE(f.current * 5, f.maximum);
    EXPECT_TRUE(f.tired);

    // With no pitches in any slot the same reliever is back at his maximum, so nothing but the six
    // counts held him down.
    set_pitches(&p, 0, 0, 0, 0, 0, 0);
    const PLAYER_FATIGUE rested = p.get_fatigue(false);
    EXPECT_EQ(rested.current, rested.maximum);
    EXPECT_DOUBLE_EQ(rested.percent, 100.0);
    EXPECT_FALSE(rested.tired);
}

// The 100 pitches sit in today's slot and take the whole maximum of 103, although fewer than 103
// were thrown.
TEST(PlayerStatusFatigue, StarterWhoThrewTodayIsSpent)
{
    PLAYER p;
    p.position = POSITION_PITCHER;
    p.role = ROLE_STARTER;
    p.pitching_ratings_misc.endurance = 100;
    set_pitches(&p, 0, 0, 0, 0, 0, 100);
    const PLAYER_FATIGUE f = p.get_fatigue(false);
    EXPECT_EQ(f.maximum, 103);
    EXPECT_EQ(f.current, 0);
    EXPECT_TRUE(f.tired);
    // Five days later he is fully rested again.
    set_pitches(&p, 100, 0, 0, 0, 0, 0);
    EXPECT_FALSE(p.get_fatigue(false).tired);
}

// Runs the same tendency through both routes: handed over directly, then returned by the installed
// lookup. Both must give 115, against 103 for this starter without a league.
TEST(PlayerStatusFatigue, LeagueTendencyWidensTheStarterAndLookupIsUsed)
{
    PLAYER p;
    p.position = POSITION_PITCHER;
    p.role = ROLE_STARTER;
    p.pitching_ratings_misc.endurance = 100;
    PLAYER_FATIGUE_CONTEXT high;
    high.has_league = true;
    high.endurance_tendency = 2;
    // F = 0.3 + 1.15 + 0.2 = 1.65; X = round(50 * 0.3 * 1.65) = 25; U = 115.
    EXPECT_EQ(p.get_fatigue_in(high, false).maximum, 115);

    // Installing returns the lookup that was active before. It is kept because the setting
    // outlives this test.
    PLAYER_FATIGUE_LOOKUP before = install_player_fatigue_lookup(
        [](const PLAYER*) {
            PLAYER_FATIGUE_CONTEXT c;
            c.has_league = true;
            c.endurance_tendency = 2;
            return c;
        });
    EXPECT_EQ(p.get_fatigue(false).maximum, 115);
    // Back on the earlier lookup the maximum drops to 103 again, which also shows that the widened
    // value was not stored in the player.
    install_player_fatigue_lookup(before);
    EXPECT_EQ(p.get_fatigue(false).maximum, 103);
}

// A position player's readiness is the same whatever his club's league and doctor say,
// and they are not looked up for him.
TEST(PlayerStatusFatigue, APositionPlayersReadinessAsksNoLookup)
{
    // Static, so that the lambda can count without a capture.
    static int32_t lookups = 0;
    PLAYER_FATIGUE_LOOKUP before = install_player_fatigue_lookup(
        [](const PLAYER*)
        {
            ++lookups;
            PLAYER_FATIGUE_CONTEXT c;
            c.has_league = true;
            c.endurance_tendency = 2;
            return c;
        });
    // The opposite tendency to the one the lookup returns. If a position player's fatigue used the
    // context at all, the two could not agree.
    PLAYER_FATIGUE_CONTEXT other;
    other.has_league = true;
    other.endurance_tendency = -2;
    for (const int32_t points : {0, 150, 210, 400})
    {
        PLAYER p;
        p.position = 6;
        p.fatigue_points = static_cast<uint16_t>(points);
        lookups = 0;
        const PLAYER_FATIGUE fatigue = p.get_fatigue(false);
        EXPECT_EQ(lookups, 0) << points;
        for (const PLAYER_FATIGUE_CONTEXT& context : {other, PLAYER_FATIGUE_CONTEXT{}})
        {
            const PLAYER_FATIGUE expected = p.get_fatigue_in(context, false);
            EXPECT_EQ(fatigue.current, expected.current) << points;
            EXPECT_EQ(fatigue.maximum, expected.maximum) << points;
            EXPECT_EQ(fatigue.percent, expected.percent) << points;
            EXPECT_EQ(fatigue.tired, expected.tired) << points;
        }
    }
    // The pitcher is the counter-check: the same counter moves by exactly one for him, so the
    // zeros above do not come from a lookup that was never installed.
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    lookups = 0;
    pitcher.get_fatigue(false);
    EXPECT_EQ(lookups, 1);
    install_player_fatigue_lookup(before);
}

// Each case starts from a rested 25-year-old, so the one condition set by prepare decides the
// answer. Fatigue blocks him only when the caller asks for the check; use in the current game,
// injury and suspension block him even without it.
TEST(PlayerStatusAvailability, EachBlockingCondition)
{
    struct CASE
    {
        const char* name;
        void (*prepare)(PLAYER*);
        bool check_fatigue;
        bool expected;
    };
    const CASE cases[] = {
        {"healthy and rested", [](PLAYER*) {}, true, true},
        {"already used", [](PLAYER* p) { p->game.used_in_current_game = 1; }, false, false},
        {"tired, checked", [](PLAYER* p) { p->fatigue_points = 1000; }, true, false},
        {"tired, not checked", [](PLAYER* p) { p->fatigue_points = 1000; }, false, true},
        {"injured", [](PLAYER* p) { p->injury_is_injured = 1; }, false, false},
        {"day-to-day, mild",
         [](PLAYER* p) {
             // A day-to-day injury still sets the general injured flag, so the effect must be
             // weighed before that flag rules him out. An effect of 20 is the highest shown that
             // lets him play; 21 does not.
             p->injury_is_injured = 1;
             p->injury_dtd_injury = 1;
             p->dtd_injury_effect = 20;
         },
         false, true},
        {"day-to-day, severe",
         [](PLAYER* p) {
             p->injury_is_injured = 1;
             p->injury_dtd_injury = 1;
             p->dtd_injury_effect = 21;
         },
         false, false},
        {"suspended", [](PLAYER* p) { p->suspended = 1; }, false, false},
    };
    for (const CASE& c : cases)
    {
        PLAYER p;
        make_position_player(&p, 25, 100, 0);
        c.prepare(&p);
        EXPECT_EQ(p.is_available_to_play(c.check_fatigue), c.expected) << c.name;
    }
}

// Where several conditions hold, one code wins, and the cases with two or more flags fix that
// order. The fatigue cases rely on age 30: 260 points mean 75 percent, under the 80 percent line
// but above the 40 percent one.
TEST(PlayerStatusList, StatusCodesInPriorityOrder)
{
    struct CASE
    {
        const char* name;
        void (*prepare)(PLAYER*);
        uint16_t expected;
    };
    const CASE cases[] = {
        {"nothing", [](PLAYER*) {}, PLAYER_STATUS_NONE},
        {"day-to-day beats all",
         [](PLAYER* p) {
             p->injury_is_injured = 1;
             p->injury_dtd_injury = 1;
             p->hot = 1;
             p->fatigue_points = 1000;
         },
         PLAYER_STATUS_INJURED_DTD},
        {"injured", [](PLAYER* p) { p->injury_is_injured = 1; }, PLAYER_STATUS_INJURED},
        {"below 40 percent", [](PLAYER* p) { p->fatigue_points = 400; }, PLAYER_STATUS_VERY_TIRED},
        {"below 80 percent", [](PLAYER* p) { p->fatigue_points = 260; }, PLAYER_STATUS_TIRED},
        {"draft reserve before hot",
         [](PLAYER* p) {
             p->draft_reserve = 1;
             p->hot = 1;
         },
         PLAYER_STATUS_DRAFT_RESERVE},
        {"hot before cold",
         [](PLAYER* p) {
             p->hot = 1;
             p->cold = 1;
         },
         PLAYER_STATUS_HOT},
        {"cold", [](PLAYER* p) { p->cold = 1; }, PLAYER_STATUS_COLD},
    };
    for (const CASE& c : cases)
    {
        PLAYER p;
        make_position_player(&p, 30, 100, 0);
        // Starts from a code that no case expects, so even the "nothing" case passes only if the
        // update really writes the status.
        p.status_code = 99;
        c.prepare(&p);
        p.update_list_status();
        EXPECT_EQ(p.status_code, c.expected) << c.name;
    }
}
} // namespace player_status_test

// The look over a person's club before its game day: which days and clubs it stops, the
// words it stops with, and that a problem is told once until it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "model/people/human_manager.h"
#include "model/trades/trade.h"
#include "season/engine/human_roster_check.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"
#include "util/pending_alert.h"

namespace human_roster_check_test
{
using namespace season_league_fixture;

// Position codes run on from here: 2 is the catcher, 3 first base, 4 second base, 6 shortstop, 7
// left field and 9 right field.
constexpr uint8_t PITCHER = 1;
constexpr int16_t SPRING_TRAINING_GAME = 2;
// Follows the last problem line of each notice. The tests compare the whole text, so its line
// breaks and wording count too.
constexpr const char* OFFER =
    "\n\nDo you want the computer manager to set up your roster, lineups and pitching staff "
    "now? Otherwise you are taken to the roster page.";

// Gives the person one club with a legal roster on a game day. Tests then spoil the roster and ask
// `check_today` what the check says. The pending alert and the memory of what was told live
// outside the fixture, so both are cleared before and after each test; otherwise a problem told in
// one test could stay silent in the next.
class HumanRosterCheckTest : public SeasonLeagueTest
{
  protected:
    WORLD* world = nullptr;
    TEAM* club = nullptr; // Gamma, at home on 5 April (regular season) and 20 May (playoffs)
    // Index i plays position 2 + i % 8, so index 1 is the first baseman, 4 the shortstop and 8 the
    // second catcher, who sits on the bench.
    std::vector<PLAYER*> hitters;
    std::vector<PLAYER*> pitchers;

    void SetUp() override
    {
        SeasonLeagueTest::SetUp();
        reset_pending_alert();
        reset_roster_check_memory();
        world = database->world;
        world->date = make_date(5, 4, SEASON, 12);
        club = teams[2];
        club->human_team = 1;
        // Ties the club to the manager whose settings, such as vacation and computer control, the
        // cases change.
        club->human_id = database->current_manager->id;
        // 14 hitters and 11 pitchers make 25, exactly the limit the notices name, so one man fewer
        // is already a shortage.
        set_roster(9 + 5, 11);
    }

    void TearDown() override
    {
        reset_roster_check_memory();
        reset_pending_alert();
        SeasonLeagueTest::TearDown();
    }

    // The club's active roster: the hitters hold catcher to right field in that order
    // (then the bench), every lineup has them at those places and the pitcher batting
    // ninth.
    void set_roster(int32_t hitter_count, int32_t pitcher_count)
    {
        // Only the slots are emptied: players made by an earlier call stay in the database, and
        // every call makes new ones.
        std::fill(std::begin(club->active_roster), std::end(club->active_roster), 0);
        hitters.clear();
        pitchers.clear();
        int32_t slot = 0;
        for (int32_t i = 0; i < hitter_count + pitcher_count; ++i)
        {
            PLAYER* player = roster_player_fixture::add_roster_player(*database, *club, LEAGUE_ID);
            const bool pitches = i >= hitter_count;
            // Hitters 0 to 7 get codes 2 to 9, then the count starts over: hitter 8 is a catcher
            // again and hitter 9 a first baseman.
            player->position = pitches ? PITCHER : static_cast<uint8_t>(2 + i % 8);
            (pitches ? pitchers : hitters).push_back(player);
            // Slots fill from the front without gaps, so a roster of 25 uses 0 to 24 and leaves
            // the later ones free.
            club->active_roster[slot++] = player->id;
        }
        for (auto& lineup : club->lineups)
        {
            for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                lineup[spot] = TEAM_LINEUP_SPOT{};
            // With fewer than eight hitters, the places left over keep their cleared spots and
            // count as holes in the lineup.
            for (int32_t spot = 0; spot < 8 && spot < static_cast<int32_t>(hitters.size()); ++spot)
                lineup[spot] = {hitters[static_cast<size_t>(spot)]->id, static_cast<uint8_t>(2 + spot)};
            if (!pitchers.empty())
                lineup[8] = {pitchers[0]->id, PITCHER};
        }
    }

    // The player leaves the active roster (traded, sent down) and stays in the lineups.
    void take_off_active(const PLAYER* player)
    {
        // The slot is zeroed where it stands and nobody moves up, so the list may have gaps
        // between players.
        for (int32_t& id : club->active_roster)
            if (id == player->id)
                id = 0;
    }

    // Both kinds set the injured flag. Only the day-to-day flag and the length, 3 against 30, tell
    // them apart, so a check that read the first flag alone would count knocks as injuries.
    void injure(PLAYER* player, bool day_to_day)
    {
        player->injury_is_injured = 1;
        player->injury_dtd_injury = day_to_day ? 1 : 0;
        player->injury_left = day_to_day ? 3 : 30;
    }

    // Asked for anew on every call, because a case may point `club` at another team during its
    // set-up.
    std::string name() const { return club->get_name(true).c_str(); }

    // What a check of today leaves: "" when the day goes on, else the notice's text.
    std::string check_today(GAME_PLAYED_BY played_by = GAME_PLAYED_BY::USER)
    {
        // An alert left by an earlier check would look like one from this check, so it is cleared
        // first.
        reset_pending_alert();
        const bool goes_on = check_human_rosters_before_games(*world, played_by);
        const PENDING_ALERT& alert = get_pending_alert();
        EXPECT_EQ(goes_on, !alert.pending) << "a stop always leaves its notice";
        if (goes_on)
            return "";
        // Checked on every stop: the notice has to be the roster kind and carry this club's id,
        // the same id an answer is noted under.
        EXPECT_EQ(alert.kind, NOTICE_KIND_ROSTER_SET_UP);
        EXPECT_EQ(alert.object_id, club->team_id);
        // The manager answers the box, as he must for the notice to count as told.
        if (answer)
            note_roster_notice_answered(club->team_id);
        return alert.text.c_str();
    }
    // Set to false, it leaves the notice unanswered, so the same problem stops the next check as
    // well.
    bool answer = true;
};

// Declared early because a case's `set_up` takes the fixture by reference, while the fixture is
// defined after the cases' type.
class RosterCheckCases;

// One row of the table: a change made to the legal roster from SetUp, and the exact text expected
// after it.
struct ROSTER_CHECK_CASE
{
    // Also turned into the test's name with everything but letters and digits dropped, so two
    // names must still differ after that.
    const char* name;
    std::function<void(RosterCheckCases&)> set_up;
    // The problem told, with "%s" for the club's name; nullptr when the day goes on.
    const char* problem;
    // Who plays the games: the live screen (Play Game, Manage) or the engine (auto-play).
    GAME_PLAYED_BY played_by = GAME_PLAYED_BY::USER;
};

// Takes an index into `roster_check_cases` as its parameter. The set-ups are lambdas outside the
// class and cannot reach protected members, hence the public methods that pass their calls on.
class RosterCheckCases : public HumanRosterCheckTest, public ::testing::WithParamInterface<int>
{
  public:
    void roster(int32_t hitter_count, int32_t pitcher_count) { set_roster(hitter_count, pitcher_count); }
    void off_active(const PLAYER* player) { take_off_active(player); }
    void hurt(PLAYER* player, bool day_to_day) { injure(player, day_to_day); }
    PLAYER* hitter(size_t i) { return hitters[i]; }
    PLAYER* pitcher(size_t i) { return pitchers[i]; }
    TEAM* the_club() { return club; }
    TEAM* other_club() { return teams[0]; }
    // The person runs a farm club of Gamma in a minor league of 24 players, with this
    // many hitters and pitchers active and a game today; Gamma is the computer's.
    void run_farm_club(int32_t hitter_count, int32_t pitcher_count)
    {
        auto* minor = new LEAGUE();
        minor->league_id = LEAGUE_ID + 1;
        minor->parent_league_id = LEAGUE_ID;
        minor->name = "Farm League";
        minor->abbr = "FL";
        // One below the 25 of the parent league, so the farm cases show whose limit is applied: 13
        // + 11 = 24 is full here but would be short there.
        minor->rules_active_roster_limit = 24;
        database->world->leagues.add(minor);
        TEAM* farm = database->get_team(database->add_team(new TEAM("Farm", "FRM", "Foxes"), false));
        farm->league_id = minor->league_id;
        farm->parent_team_id = club->team_id;
        farm->level = 2;
        farm->human_team = 1;
        farm->human_id = club->human_id;
        // The parent has a game today too. Handing it to the computer leaves the farm club as the
        // only one of the person's that can stop the day.
        club->human_team = 0;
        club->human_id = 0;
        auto* game = new SCHEDULED_GAME();
        game->league_id = minor->league_id;
        game->home_team = farm->team_id;
        // 5 April is the date SetUp gives the world, so the farm club's game falls on the day
        // being checked.
        game->day = 5;
        game->month = 4;
        game->year = SEASON;
        world->add_scheduled_game(game);
        // Has to come before `set_roster`, which fills whatever `club` points to; the expected
        // name and the id in the notice follow the farm club from here as well.
        club = farm;
        set_roster(hitter_count, pitcher_count);
    }
    PLAYER* add_to(TEAM* team)
    {
        return roster_player_fixture::add_roster_player(*database, *team, LEAGUE_ID);
    }
    LEAGUE* the_league() { return league; }
    WORLD* the_world() { return world; }
    HUMAN_MANAGER* manager() { return database->current_manager; }
};

// Built on the first call and kept. The suite is instantiated while the program's globals are
// still being set up, and a static inside a function is sure to exist by then, whatever the order
// of the files.
const std::vector<ROSTER_CHECK_CASE>& roster_check_cases()
{
    static const std::vector<ROSTER_CHECK_CASE> cases = {
        {"a full roster and lineups", [](RosterCheckCases&) {}, nullptr},
        {"the winter left sixteen",
         [](RosterCheckCases& c)
         {
             // 10 + 6 = 16. Injured players stay in that count and are only mentioned beside it.
             // Pitcher 0 also stands in every lineup, yet his injury adds no line about a missing
             // position.
             c.roster(10, 6);
             for (size_t i : {0u, 1u, 2u})
                 c.hurt(c.pitcher(i), false);
         },
         "%s has only 16 players on the active roster (6 pitchers, 3 injured); the limit is 25."},
        {"a day-to-day knock is no injury here",
         [](RosterCheckCases& c)
         {
             // 10 + 1 = 11 players. The single pitcher also brings out the singular "1 pitcher" in
             // the text.
             c.roster(10, 1);
             c.hurt(c.pitcher(0), true);
         },
         "%s has only 11 players on the active roster (1 pitcher, 0 injured); the limit is 25."},
        {"the first baseman was traded from the lineups",
         [](RosterCheckCases& c)
         {
             // One man over, so that taking the first baseman off leaves 26 - 1 = 25 and the hole
             // in the lineup is the only problem to tell.
             c.roster(15, 11);
             c.off_active(c.hitter(1));
         },
         "%s has a position missing in its lineup: First Base."},
        {"short and a lineup hole", [](RosterCheckCases& c) { c.off_active(c.hitter(5)); },
         "%s has only 24 players on the active roster (11 pitchers, 0 injured); the limit is 25.\n"
         "%s has a position missing in its lineup: Left Field."},
        {"a trade whose player received waits designated for assignment",
         [](RosterCheckCases& c)
         {
             // Both rules are set before the trade is carried out, since they are what the
             // incoming player's treatment is to follow.
             c.the_league()->rules_dfa_period_length = 10;
             c.the_league()->rules_secondary_roster_limit = 40;
             PLAYER* incoming = c.add_to(c.other_club());
             incoming->position = 6;
             TRADE trade;
             // Side 0 is the person's club and side 1 the partner; the first index of `player_ids`
             // is the side that gives the player up.
             trade.team_ids[0] = c.the_club()->team_id;
             trade.team_ids[1] = c.other_club()->team_id;
             // Hitter 8 is in no lineup, as only the first eight are, so his leaving makes the
             // roster 25 - 1 = 24 without opening a position.
             trade.player_ids[0][0] = c.hitter(8)->id; // the bench catcher
             trade.player_ids[1][0] = incoming->id;
             // A failure here leaves only the lambda; the test still goes on to compare the
             // notice.
             ASSERT_TRUE(trade.carry_out());
             EXPECT_EQ(incoming->organization_id, c.the_club()->team_id);
             EXPECT_EQ(incoming->designated_for_assignment, 1) << "held off the active roster";
         },
         "%s has only 24 players on the active roster (11 pitchers, 0 injured); the limit is 25."},
        {"lineups the computer sets are not looked at",
         [](RosterCheckCases& c)
         {
             // The same hole as in the first baseman's case. Only the manager's control setting
             // differs, so it alone accounts for the silence.
             c.roster(15, 11);
             c.off_active(c.hitter(1));
             c.manager()->computer_control[1] = 1;
         },
         nullptr},
        {"a September roster of 25 under the expanded limit",
         [](RosterCheckCases& c) { c.the_league()->rosters_expanded = true; }, nullptr},
        {"a playoff game counts",
         [](RosterCheckCases& c)
         {
             // Short by nine, so silence on this date would mean that the playoff game was not
             // counted.
             c.roster(10, 6);
             c.the_world()->date = make_date(20, 5, SEASON, 12);
         },
         "%s has only 16 players on the active roster (6 pitchers, 0 injured); the limit is 25."},
        {"a spring-training game does not",
         [](RosterCheckCases& c)
         {
             c.roster(10, 6);
             // Every game is changed, not just today's, so no game that counts is left for the
             // club on any date.
             for (int32_t i = 0; i < c.the_world()->scheduled_games.count; ++i)
                 static_cast<SCHEDULED_GAME*>(c.the_world()->scheduled_games.items[i])->game_type =
                     SPRING_TRAINING_GAME;
         },
         nullptr},
        {"a day without his game",
         [](RosterCheckCases& c)
         {
             // The roster is just as short as in the cases that stop; the day after the home game
             // is what lets this one go on.
             c.roster(10, 6);
             c.the_world()->date = make_date(6, 4, SEASON, 12);
         },
         nullptr},
        {"a game already played",
         [](RosterCheckCases& c)
         {
             c.roster(10, 6);
             for (int32_t i = 0; i < c.the_world()->scheduled_games.count; ++i)
                 static_cast<SCHEDULED_GAME*>(c.the_world()->scheduled_games.items[i])->played = 1;
         },
         nullptr},
        {"a farm club full at its own league's limit",
         [](RosterCheckCases& c) { c.run_farm_club(13, 11); }, nullptr},
        {"a farm club short of its own league's limit",
         [](RosterCheckCases& c) { c.run_farm_club(12, 11); },
         "%s has only 23 players on the active roster (11 pitchers, 0 injured); the limit is 24."},
        {"the manager on vacation",
         [](RosterCheckCases& c)
         {
             c.roster(10, 6);
             c.manager()->on_vacation = 1;
         },
         nullptr},
        // Hitter 4 is the shortstop of every lineup.
        {"a regular out hurt in a game he plays on the live screen",
         [](RosterCheckCases& c) { c.hurt(c.hitter(4), false); },
         "%s has a position missing in its lineup: Shortstop."},
        {"a regular out hurt in a game the engine plays, which puts the next man in",
         [](RosterCheckCases& c) { c.hurt(c.hitter(4), false); }, nullptr, GAME_PLAYED_BY::ENGINE},
        {"a regular day-to-day plays on the live screen", [](RosterCheckCases& c) { c.hurt(c.hitter(4), true); },
         nullptr},
        {"a place the roster moves emptied stops the engine's games too",
         [](RosterCheckCases& c)
         {
             // 26 - 1 = 25 again, which keeps the count legal. The engine replaces a hurt regular,
             // but a place whose man has left the active roster is told whoever plays the game.
             c.roster(15, 11);
             c.off_active(c.hitter(1));
         },
         "%s has a position missing in its lineup: First Base.", GAME_PLAYED_BY::ENGINE},
        {"a club the computer runs",
         [](RosterCheckCases& c)
         {
             c.roster(10, 6);
             c.the_club()->human_team = 0;
         },
         nullptr},
    };
    return cases;
}

// Fills in every "%s", as a text with two problems names the club twice. The search goes on from
// where the name was just put, so the name itself must not contain "%s".
std::string with_name(const char* problem, const std::string& name)
{
    std::string text = problem;
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at))
        text.replace(at, 2, name);
    return text;
}

TEST_P(RosterCheckCases, StopsOnlyAPersonsClubShortBeforeAGameThatCounts)
{
    const ROSTER_CHECK_CASE& c = roster_check_cases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    // Runs after SetUp, on a roster that is legal until the case changes it.
    c.set_up(*this);
    const std::string told = check_today(c.played_by);
    if (c.problem == nullptr)
        EXPECT_EQ(told, "");
    else
        EXPECT_EQ(told, with_name(c.problem, name()) + OFFER);
}

// The end of the range is exclusive and taken from the table's size, so a new row becomes a test
// without a change here.
INSTANTIATE_TEST_SUITE_P(HumanRosterCheck, RosterCheckCases,
                         ::testing::Range(0, static_cast<int>(roster_check_cases().size())),
                         [](const ::testing::TestParamInfo<int>& info)
                         {
                             // GoogleTest accepts no spaces or hyphens in a parameter's name: "the
                             // winter left sixteen" becomes "thewinterleftsixteen".
                             std::string name;
                             for (const char ch :
                                  std::string(roster_check_cases()[static_cast<size_t>(info.param)].name))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

TEST_F(HumanRosterCheckTest, AProblemIsToldOnceAndAgainOnlyWhenItGetsWorseOrComesBack)
{
    set_roster(10, 6);
    injure(pitchers[0], false);
    const std::string sixteen =
        name() +
        " has only 16 players on the active roster (6 pitchers, 1 injured); the limit "
        "is 25." +
        OFFER;
    EXPECT_EQ(check_today(), sixteen);
    EXPECT_EQ(check_today(), "") << "told twice without a change";
    // Better, or the same in other words: he chose to play on, and is left to it.
    pitchers[0]->injury_is_injured = 0;
    EXPECT_EQ(check_today(), "") << "an injury healed";
    PLAYER* called_up = roster_player_fixture::add_roster_player(*database, *club, LEAGUE_ID);
    called_up->position = PITCHER;
    // Slot 30 lies beyond the 16 in use, so he joins without pushing anyone out and the roster
    // grows to 17.
    club->active_roster[30] = called_up->id;
    EXPECT_EQ(check_today(), "") << "one player more, still short";
    // Worse: one more pitcher lost is told, and so is a position the lineups lost.
    take_off_active(called_up);
    // 17 - 2 = 15 players and five pitchers, worse than the 16 and six told before. The last
    // pitcher is taken because pitcher 0 is in the lineups and could bring a second problem into
    // the text.
    take_off_active(pitchers[5]);
    EXPECT_EQ(check_today(),
              name() +
                  " has only 15 players on the active roster (5 pitchers, 0 injured); the limit "
                  "is 25." +
                  OFFER);
    EXPECT_EQ(check_today(), "");
    // Hitter 2 holds code 4, second base. His leaving makes the count worse, 14, and opens the
    // position, so both lines are expected, in this order.
    take_off_active(hitters[2]);
    EXPECT_EQ(check_today(),
              name() +
                  " has only 14 players on the active roster (5 pitchers, 0 injured); the limit "
                  "is 25.\n" +
                  name() + " has a position missing in its lineup: Second Base." + OFFER);
    // Mended, then short again: told again.
    set_roster(14, 11);
    // The check has to see the legal roster here; after that, the same shortage is told as a new
    // one.
    EXPECT_EQ(check_today(), "");
    set_roster(10, 6);
    const std::string again = name() +
                              " has only 16 players on the active roster (6 pitchers, 0 injured); the limit "
                              "is 25." +
                              OFFER;
    // Sixteen is what was told at the very start, so only the mending in between makes it news
    // again.
    EXPECT_EQ(check_today(), again);
    // A game opened afresh has told nothing yet.
    reset_roster_check_memory();
    EXPECT_EQ(check_today(), again);
}

// A box that went away unanswered (a menu's auto-play run, the page changed under it)
// has told nothing: every next game day stops with it again until he answers it or the
// roster is legal.
TEST_F(HumanRosterCheckTest, AnUnansweredNoticeStopsEveryNextDayUntilAnsweredOrMended)
{
    set_roster(10, 6);
    const std::string sixteen = name() +
                                " has only 16 players on the active roster (6 pitchers, 0 injured); the limit "
                                "is 25." +
                                OFFER;
    answer = false;
    EXPECT_EQ(check_today(), sixteen);
    // Nothing about the roster changed between the checks, so the missing answer alone brings the
    // notice back.
    EXPECT_EQ(check_today(), sixteen) << "an unanswered box counted as told";
    EXPECT_EQ(check_today(), sixteen);
    set_roster(14, 11);
    EXPECT_EQ(check_today(), "");
    set_roster(10, 6);
    EXPECT_EQ(check_today(), sixteen);
    answer = true;
    // It stops once more, because `check_today` notes the answer only after the check has run; the
    // next call is the first to profit from it.
    EXPECT_EQ(check_today(), sixteen);
    EXPECT_EQ(check_today(), "") << "answered, and nothing got worse";
    // An answer for another club marks nothing of this one.
    reset_roster_check_memory();
    // Keeps `check_today` from noting an answer itself, so the call for the other id is the only
    // one made after the reset.
    answer = false;
    EXPECT_EQ(check_today(), sixteen);
    // Had this counted for any club, the next check would pass in silence.
    note_roster_notice_answered(club->team_id + 1000);
    EXPECT_EQ(check_today(), sixteen);
}
} // namespace human_roster_check_test

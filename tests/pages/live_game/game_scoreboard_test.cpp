// The scoreboards' rules: the line-score cell of every situation, the nine columns of a
// long game, the inning text, and the box's title, series and home-run texts built from
// a prepared game of the schedule fixture.
#include <gtest/gtest.h>

#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "sim/engine/game.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

// What decides a cell is where its half stands against the half being played. With the 5th inning
// in progress, a half already over shows its number even when that is 0, the half in progress
// stays blank until a run scores, and later halves are blank.
TEST(LineScoreCell, EachSituationShowsWhatTheBoardSays)
{
    SCHEDULED_GAME s;
    s.innings = 5;
    // The arrays count innings from 0 while get_line_score_cell takes them from 1, so element 1 is
    // the 2nd inning and element 4 the 5th.
    s.line_score0[1] = 2; // away scored 2 in the 2nd
    s.line_score1[4] = 1; // home has 1 in the 5th
    struct CASE
    {
        int32_t batting, team, inning;
        bool over;
        const char* text;
        bool highlight;
    };
    const CASE cases[] = {
        {0, 0, 2, false, "2", false}, // an earlier inning
        {0, 1, 3, false, "0", false}, // an earlier inning without runs
        {0, 0, 5, false, "", false},  // the away half in progress, no run yet
        {0, 1, 5, false, "", false},  // the home half still to come
        {1, 0, 5, false, "0", false}, // the away half is over
        {1, 1, 5, false, "1", true},  // the home half in progress with a run
        {1, 1, 6, false, "", false},  // a later inning
    };
    for (const CASE& c : cases)
    {
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails in every case.
        bool highlight = !c.highlight;
        EXPECT_EQ(c.text, get_line_score_cell(s, c.batting, c.over, c.team, c.inning, &highlight))
            << c.batting << " " << c.team << " " << c.inning;
        EXPECT_EQ(c.highlight, highlight);
    }
    // A finished game the home side led: its unneeded last half is an "X"; a home side
    // that lost shows its 0.
    s.innings = 9;
    s.runs0 = 2;
    s.runs1 = 3;
    // Batting 0 with the game over means play ended after the away half of the 9th. The home side
    // led 3 to 2 and never batted, so its cell is "X". A null highlight pointer is accepted.
    EXPECT_EQ("X", get_line_score_cell(s, 0, true, 1, 9, nullptr));
    EXPECT_EQ("0", get_line_score_cell(s, 0, true, 0, 9, nullptr));
    s.runs1 = 1;
    // Now the home side has lost 2 to 1 and batting is 1: its half was played, so it reads 0 and
    // not "X".
    EXPECT_EQ("0", get_line_score_cell(s, 1, true, 1, 9, nullptr));
}

TEST(LineScoreCell, NineColumnsFollowALongGame)
{
    EXPECT_EQ(1, get_first_line_score_inning(1));
    EXPECT_EQ(1, get_first_line_score_inning(9));
    // The window slides so that the latest inning stays in the ninth column: 10 innings show 2 to
    // 10, and 12 show 4 to 12.
    EXPECT_EQ(2, get_first_line_score_inning(10));
    EXPECT_EQ(4, get_first_line_score_inning(12));
    EXPECT_EQ("Top 1", get_inning_text(0, false, 1));
    EXPECT_EQ("Btm 12", get_inning_text(1, false, 12));
    // Once the game is over the half is dropped: batting 1 gives "Final 9", not "Btm 9".
    EXPECT_EQ("Final 9", get_inning_text(1, true, 9));
}

// Opens a live game for each test and keeps plain pointers into it. Switching tabs puts another
// page in area 3, so a test that does so must fetch page again before TearDown uses it.
class ScoreboardBox : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        simulate_until(make_date(2, 4, 2010));
        scheduled = games_today().front();
        ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
        // The dynamic_cast yields null when some other page stands in the area, and the check
        // below stops before page->game is read.
        page = dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
        ASSERT_NE(page, nullptr);
        game = page->game;
    }
    void TearDown() override
    {
        // A fatal failure in SetUp skips the test body but still runs TearDown, so page can be
        // null here.
        if (page != nullptr)
            page->handle(page->cancel_button, GAME_CANCEL, 0);
        reset_game_page_state();
        SchedulePagesTest::TearDown();
    }
    SCHEDULED_GAME* scheduled = nullptr;
    GAME_PAGE* page = nullptr;
    GAME* game = nullptr;
};

TEST_F(ScoreboardBox, TitlesSeriesAndHomeRunsReadAsTheGameIs)
{
    // The fixture's two sub-leagues: a game within one names it.
    const bool same = game->teams[0]->sub_league_id == game->teams[1]->sub_league_id;
    EXPECT_EQ(same ? std::string(league->get_sub_league(game->teams[1]->sub_league_id)->name.c_str()) + " Game"
                   : std::string("Interleague Game"),
              get_scoreboard_title(*game));
    const int32_t before = game->teams[1]->sub_league_id;
    // Picks an id that differs from the visitors': 0 turns into 1, anything else into 0. The clubs
    // are then in different sub-leagues whatever game was scheduled.
    game->teams[1]->sub_league_id = game->teams[0]->sub_league_id == 0 ? 1 : 0;
    EXPECT_EQ("Interleague Game", get_scoreboard_title(*game));
    game->teams[1]->sub_league_id = before;
    // The change goes through the schedule entry, yet the title is asked of the engine's game,
    // which must therefore read its type from that entry.
    scheduled->game_type = GAME_TYPE_SPRING_TRAINING;
    EXPECT_EQ("Spring Training Game", get_scoreboard_title(*game));
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    // No statistics of single games kept: no home runs listed.
    const int32_t detail = league->stats_detail;
    league->stats_detail = 0;
    EXPECT_EQ("HR - None", get_home_run_text(*game));
    league->stats_detail = detail;
    EXPECT_EQ("", get_series_text(*game)) << "a regular-season game has no series";
    // The box on a rectangle: its inning reads the game's, its count starts at 0.
    WM_SCRIPT* box = page->create_scoreboard(0, 0, 355, 140, game);
    // The test deletes the returned box itself, after the label has been read.
    ASSERT_NE(box, nullptr);
    ASSERT_NE(page->inning_label, nullptr);
    EXPECT_STREQ("Top 1", page->inning_label->text.value.text);
    delete box;
}
} // namespace

namespace
{
TEST(LivePictureGeometry, FitsFourByThreeAndPlacesTheDecisionButtons)
{
    int32_t w = 0, h = 0;
    fit_live_picture(997 - 357, 602 - 122, &w, &h);
    EXPECT_EQ(640, w);
    EXPECT_EQ(480, h);
    // Here the width is the limit: 443 wide allows 443 * 3 / 4 = 332 high, below the 480
    // available.
    fit_live_picture(800 - 357, 602 - 122, &w, &h);
    EXPECT_EQ(443, w);
    EXPECT_EQ(332, h);
    struct CASE
    {
        int32_t height, k, x, y;
    };
    // Buttons fill the left column downwards, 23 apart, then go on at x 176. A height of 76 holds
    // one row, so button 1 already moves right; 77 holds two, and 120 holds three, so button 3 is
    // the first on the right.
    const CASE cases[] = {{76, 1, 176, 28},  {77, 1, 8, 51},    {120, 0, 8, 28},  {120, 1, 8, 51},
                          {120, 2, 8, 74},   {120, 3, 176, 28}, {120, 4, 176, 51}};
    for (const CASE& c : cases)
    {
        int32_t x = 0, y = 0;
        place_decision_button(c.k, c.height, &x, &y);
        EXPECT_EQ(c.x, x) << c.height << " " << c.k;
        EXPECT_EQ(c.y, y) << c.height << " " << c.k;
    }
}

TEST_F(ScoreboardBox, QuickPlayOffersTheInningsStillToComeUntilTheNinth)
{
    game->not_started = 0;
    for (const int32_t inning : {8, 9})
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        page->panel_frame->selected_id = GAME_TAB_BROADCAST;
        // Setting selected_id and passing the frame to handle stands in for a click on the tab;
        // show_area then brings up the resulting page.
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
        manager->show_area(3);
        page = dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->controls_panel, nullptr);
        ASSERT_NE(page->pbp_box, nullptr);
        EXPECT_FALSE(page->pbp_box->visible) << "the play-by-play box waits for a play";
        int32_t offered = 0;
        // Slots of innings that are not offered stay null.
        for (int32_t n = 0; n < 10; ++n)
            if (page->quick_play_inning_buttons[n] != nullptr)
            {
                ++offered;
                EXPECT_EQ(89, page->quick_play_inning_buttons[n]->user_data_1);
            }
        // In the 8th only one later inning is left to offer; in the 9th there is none.
        EXPECT_EQ(inning == 8 ? 1 : 0, offered) << "inning " << inning;
    }
    // Puts the game back to its unstarted first inning and returns to the options tab, so that
    // TearDown cancels from the state SetUp left.
    scheduled->innings = 1;
    game->not_started = 1;
    page->panel_frame->selected_id = GAME_TAB_OPTIONS;
    page->handle(page->panel_frame, 0, 0);
    manager->show_area(3);
    page = dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
}
} // namespace

namespace
{
TEST(MatchupPanelWords, PitcherStatusByPitchesAgainstHisLimit)
{
    // The limit itself still counts as OK, and 120 against 100 is the last Tired value.
    EXPECT_EQ("OK (100 Pitches thrown)", get_pitcher_status_text(100, 100));
    EXPECT_EQ("Tired (101 Pitches thrown)", get_pitcher_status_text(101, 100));
    EXPECT_EQ("Tired (120 Pitches thrown)", get_pitcher_status_text(120, 100));
    EXPECT_EQ("Exhausted (121 Pitches thrown)", get_pitcher_status_text(121, 100));
    // One pitch against a limit of 0 is already Exhausted, so the Tired range is not a fixed 20
    // pitches above the limit. The singular "Pitch" is checked too.
    EXPECT_EQ("Exhausted (1 Pitch thrown)", get_pitcher_status_text(1, 0));
}

TEST_F(ScoreboardBox, TheShortMatchupPanelSwitchesBetweenBatterAndPitcherWithoutPlayers)
{
    game->not_started = 0;
    // No batter or pitcher yet: the blocks show their zeros and names stay empty.
    game->current_batter = nullptr;
    game->current_pitcher = nullptr;
    page->panel_frame->selected_id = GAME_TAB_BROADCAST;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
    manager->show_area(3);
    // Looks the page up afresh at each call, because tab switches and rebuilds can replace it.
    auto current = [&] { return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page)); };
    page = current();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->matchup_inner, nullptr);
    const bool tall = page->matchup_panel->height > 277;
    auto switch_caption = [&]() -> std::string
    {
        // Without a switch button the caption is empty, which is what the tall panel expects.
        WM_BUTTON* b = find_button(page->matchup_inner, GAME_MATCHUP_SWITCH);
        return b != nullptr ? std::string(b->get_text()) : std::string();
    };
    if (tall)
        EXPECT_EQ("", switch_caption()) << "a tall panel shows both players";
    else
    {
        // The caption names the player a click would bring up, so "Show Pitcher" means the batter
        // is showing.
        EXPECT_EQ("Show Pitcher", switch_caption());
        page->handle(find_button(page->matchup_inner, GAME_MATCHUP_SWITCH), GAME_MATCHUP_SWITCH, 0);
        // The switch takes effect in the next frame, so a frame runs before the caption is read
        // again.
        manager->run_frame(false);
        page = current();
        EXPECT_EQ("Show Batter", switch_caption());
        // No button is passed this time: the command alone must be enough to switch back.
        page->handle(nullptr, GAME_MATCHUP_SWITCH, 0);
        manager->run_frame(false);
        page = current();
        EXPECT_EQ("Show Pitcher", switch_caption());
    }
    game->not_started = 1;
    page->panel_frame->selected_id = GAME_TAB_OPTIONS;
    page->handle(page->panel_frame, 0, 0);
    manager->show_area(3);
    page = current();
}
} // namespace

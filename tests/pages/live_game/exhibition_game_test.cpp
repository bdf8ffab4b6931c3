// "Play Exhibition Game" headless on the schedule fixture's world: the dialog's choices as
// a table (Play only with two different clubs, each in its chosen league; the home list
// never offers the away club; a club dropped when its league changes), the exhibition
// played on the live page from "Options & Preview" at night to its end through the loop
// at "Instant", counting in no regular-season total, and a game that cannot be prepared
// taken off the schedule with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "dialogs/league/exhibition_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "model/players/player.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/platform_clock.h"
#include "sim/engine/game.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

class ExhibitionGameTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        register_live_game_screen();
        set_milliseconds_clock(1000);
        simulate_until(make_date(2, 4, 2010));
        league_id = database->get_team(games_today().front()->home_team)->league_id;
        local_user.current_league_id = league_id;
        game_view_settings.pbp_speed = PBP_SPEED_INSTANT;
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        reset_game_page_state();
        reset_platform_clock();
        page_base_services().open_live_game = nullptr;
        local_user.current_league_id = 0;
        SchedulePagesTest::TearDown();
    }
    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    // Two clubs that do not meet today: the home clubs of today's first two games.
    std::vector<int32_t> idle_clubs()
    {
        std::vector<int32_t> clubs;
        for (SCHEDULED_GAME* g : games_today())
            if (clubs.size() < 2)
                clubs.push_back(g->home_team);
        return clubs;
    }
    int32_t league_id = 0;
};

TEST_F(ExhibitionGameTest, PlayWaitsForTwoDifferentClubsEachInItsLeague)
{
    EXHIBITION_DIALOG dialog;
    EXPECT_EQ(league_id, dialog.away_league_id);
    EXPECT_EQ(league_id, dialog.home_league_id);
    EXPECT_EQ(0, dialog.away_team_id);
    EXPECT_EQ(0, dialog.home_team_id);
    ASSERT_NE(dialog.play_button, nullptr);
    EXPECT_FALSE(dialog.play_button->enabled);
    ASSERT_NE(dialog.lists[EXHIBITION_DIALOG::AWAY_TEAM_COMMAND], nullptr);
    EXPECT_EQ(0, dialog.lists[EXHIBITION_DIALOG::AWAY_TEAM_COMMAND]->selected_value) << "No Team Selected";
    const auto clubs = get_exhibition_team_entries(league_id, 0);
    ASSERT_GE(clubs.size(), 3u);
    // The clubs by name, then id.
    for (size_t i = 1; i < clubs.size(); ++i)
        EXPECT_LE(std::string(database->get_team(clubs[i - 1].second)->name.c_str()),
                  std::string(database->get_team(clubs[i].second)->name.c_str()));
    const int32_t a = clubs[0].second, b = clubs[1].second, c = clubs[2].second;
    struct STEP
    {
        int32_t command, value;
        int32_t away_league, home_league, away, home;
        bool play;
    };
    const STEP steps[] = {
        {EXHIBITION_DIALOG::AWAY_TEAM_COMMAND, a, league_id, league_id, a, 0, false},
        // The same club cannot be both: the home choice is refused.
        {EXHIBITION_DIALOG::HOME_TEAM_COMMAND, a, league_id, league_id, a, 0, false},
        {EXHIBITION_DIALOG::HOME_TEAM_COMMAND, b, league_id, league_id, a, b, true},
        // An away club equal to the home club drops the home club.
        {EXHIBITION_DIALOG::AWAY_TEAM_COMMAND, b, league_id, league_id, b, 0, false},
        {EXHIBITION_DIALOG::HOME_TEAM_COMMAND, c, league_id, league_id, b, c, true},
        // A league change drops the club of the old league.
        {EXHIBITION_DIALOG::HOME_LEAGUE_COMMAND, 0, league_id, 0, b, 0, false},
        {EXHIBITION_DIALOG::HOME_LEAGUE_COMMAND, league_id, league_id, league_id, b, 0, false},
        {EXHIBITION_DIALOG::HOME_TEAM_COMMAND, a, league_id, league_id, b, a, true},
        // Choosing the league already chosen keeps the club.
        {EXHIBITION_DIALOG::AWAY_LEAGUE_COMMAND, league_id, league_id, league_id, b, a, true},
    };
    for (const STEP& s : steps)
    {
        dialog.choose(s.command, s.value);
        dialog.monitor();
        EXPECT_EQ(s.away_league, dialog.away_league_id) << s.command << "=" << s.value;
        EXPECT_EQ(s.home_league, dialog.home_league_id) << s.command << "=" << s.value;
        EXPECT_EQ(s.away, dialog.away_team_id) << s.command << "=" << s.value;
        EXPECT_EQ(s.home, dialog.home_team_id) << s.command << "=" << s.value;
        EXPECT_EQ(s.play, dialog.may_play()) << s.command << "=" << s.value;
        EXPECT_EQ(s.play, dialog.play_button->enabled) << s.command << "=" << s.value;
        // The home list never offers the away club.
        for (const auto& [text, id] : get_exhibition_team_entries(dialog.home_league_id, dialog.away_team_id))
            EXPECT_NE(dialog.away_team_id, id);
    }
    // A league without clubs: the list holds "No Team Selected" alone.
    EXPECT_TRUE(get_exhibition_team_entries(999999, 0).empty());
    // The league list: every league that is not deleted, with its level.
    const auto leagues = get_exhibition_league_entries();
    ASSERT_FALSE(leagues.empty());
    EXPECT_EQ(league_id, leagues.front().second);
    EXPECT_NE(std::string::npos, leagues.front().first.find(" ("));
}

TEST_F(ExhibitionGameTest, AnExhibitionPlaysOnTheLivePageAtNightAndCountsInNoSeasonTotal)
{
    const std::vector<int32_t> idle = idle_clubs();
    ASSERT_GE(idle.size(), 2u) << "two games today";
    TEAM* away = database->get_team(idle[0]);
    TEAM* home = database->get_team(idle[1]);
    const TEAM_RECORD away_before = away->record, home_before = home->record;
    PLAYER* hitter = database->get_player(home->game_lineup[0].player_id);
    int32_t hitter_ab = -1;
    if (hitter != nullptr)
    {
        hitter->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
        hitter_ab = hitter->batting_stats.ab;
    }
    const int32_t games_before = database->world->scheduled_games.count;
    auto* dialog = new EXHIBITION_DIALOG();
    manager->get_area_container(0)->add_top_level_object(dialog, false);
    dialog->choose(EXHIBITION_DIALOG::AWAY_TEAM_COMMAND, away->team_id);
    dialog->choose(EXHIBITION_DIALOG::HOME_TEAM_COMMAND, home->team_id);
    dialog->setup();
    ASSERT_TRUE(dialog->play_button->enabled);
    ASSERT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              EXHIBITION_DIALOG::handle_callback(dialog->play_button, reinterpret_cast<intptr_t>(dialog),
                                                 EXHIBITION_DIALOG::PLAY_COMMAND));
    // The page manager deletes the dialog on that answer.
    delete dialog;
    manager->show_area(3);
    GAME_PAGE* p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->game, nullptr);
    EXPECT_EQ(GAME_TAB_OPTIONS, p->mode);
    SCHEDULED_GAME* scheduled = p->game->scheduled_game;
    ASSERT_NE(scheduled, nullptr);
    EXPECT_LE(scheduled->game_id, games_before + 1);
    EXPECT_EQ(GAME_TYPE_EXHIBITION, scheduled->game_type);
    EXPECT_EQ(1900, scheduled->time);
    EXPECT_EQ(database->world->date.get_day(), scheduled->day);
    EXPECT_EQ(database->world->date.get_month(), scheduled->month);
    EXPECT_EQ(home->team_id, scheduled->home_team);
    EXPECT_EQ(away->team_id, scheduled->away_team);
    EXPECT_EQ(1, scheduled->exhibition_flag0);
    EXPECT_EQ(1, scheduled->exhibition_flag1);
    // Played to its end on the page's loop.
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->start_button, GAME_START, 0));
    manager->show_area(3);
    for (int32_t i = 0; i < 200000 && page()->mode != GAME_TAB_BOX_SCORES; ++i)
    {
        if (page()->waiting)
            set_last_key('x');
        if (page()->is_decision_awaited())
            push_typed_char('1');
        manager->run_frame(false);
        manager->show_area(3);
        advance_milliseconds_clock(5);
    }
    p = page();
    ASSERT_EQ(GAME_TAB_BOX_SCORES, p->mode) << "phase " << p->phase << " waiting " << p->waiting << " playing "
                                            << p->playing
                                            << " box " << (p->message_box != nullptr) << " pitches "
                                            << p->game->pitches.count << " inning " << p->game->get_inning()
                                            << " top " << top_level_list.size() << " " << typeid(*top_level_list.front()).name() << " visible " << top_level_list.front()->visible;
    ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, p->handle(p->leave_button, GAME_LEAVE, 0));
    EXPECT_EQ(1, scheduled->played);
    EXPECT_EQ(away_before.w, away->record.w);
    EXPECT_EQ(away_before.l, away->record.l);
    EXPECT_EQ(home_before.w, home->record.w);
    EXPECT_EQ(home_before.l, home->record.l);
    if (hitter != nullptr)
    {
        hitter->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
        EXPECT_EQ(hitter_ab, hitter->batting_stats.ab) << "no regular-season at-bat";
    }
}

TEST_F(ExhibitionGameTest, AGameThatCannotBePreparedLeavesTheScheduleAndSaysSo)
{
    // The live screen refuses the game, as it does for an illegal roster.
    page_base_services().open_live_game = [](SCHEDULED_GAME*) { return static_cast<int32_t>(WM_RESULT_NOTHING); };
    const std::vector<int32_t> idle = idle_clubs();
    ASSERT_GE(idle.size(), 2u);
    EXHIBITION_DIALOG dialog;
    dialog.choose(EXHIBITION_DIALOG::AWAY_TEAM_COMMAND, idle[0]);
    dialog.choose(EXHIBITION_DIALOG::HOME_TEAM_COMMAND, idle[1]);
    const size_t errors = hooks.errors.size();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, dialog.play());
    ASSERT_EQ(errors + 1, hooks.errors.size());
    EXPECT_EQ(0u, hooks.errors.back().find("EXHIBITION_DIALOG::play - "));
    for (int32_t i = 0; i < database->world->scheduled_games.count; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.items[i]);
            g != nullptr && g->game_type == GAME_TYPE_EXHIBITION)
        {
            EXPECT_NE(0, g->deleted) << "the exhibition left the schedule";
        }
    EXPECT_EQ(nullptr, page());
}
} // namespace

// The live game page headless on the schedule fixture's world: the game it owns goes
// from page to page with every tab click and is deleted once, by "Cancel Game" or by the
// page released while holding it; the options column's choices as one table; the delay
// step; the view settings kept in user.dat; the position lists; the lineup tab's drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/drag_and_drop.h"
#include "app/framework/local_user.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/schedule_page_commands.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_sound.h"
#include "model/players/player.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "tests/app/program_driver.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "model/world/park.h"
#include "platform/image.h"
#include "util/rating_scales.h"
#include "app/framework/page_base.h"
#include "model/world/league.h"
#include "season/engine/human_roster_check.h"
#include "util/pending_alert.h"

namespace
{
using namespace schedule_pages_fixture;

class GamePageTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        simulate_until(make_date(2, 4, 2010));
        scheduled = games_today().front();
        club = database->get_team(scheduled->away_team);
        human->team_id = club->team_id;
        club->human_team = 1;
        club->human_id = human->id;
    }
    void TearDown() override
    {
        reset_game_page_state();
        SchedulePagesTest::TearDown();
    }
    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    GAME_PAGE* open()
    {
        EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
        return page();
    }
    // A tab clicked in the frame: the page of that tab, shown.
    GAME_PAGE* click_tab(GAME_PAGE* p, int32_t tab)
    {
        p->panel_frame->selected_id = tab;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->panel_frame, 0, 0));
        EXPECT_EQ(p->game, nullptr) << "the game left the page";
        manager->show_area(3);
        return page();
    }
    SCHEDULED_GAME* scheduled = nullptr;
    TEAM* club = nullptr;
};

TEST_F(GamePageTest, TheGameTravelsWithEveryTabAndCancelDeletesItOnce)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* game = p->game;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GAME_TAB_OPTIONS, p->mode);
    EXPECT_NE(p->cancel_button, nullptr);
    ASSERT_NE(p->start_button, nullptr);
    EXPECT_TRUE(p->start_button->enabled);
    const int32_t innings = scheduled->innings;
    for (int32_t tab : {GAME_TAB_TEAM_STATS, GAME_TAB_AWAY_LINEUP, GAME_TAB_HOME_LINEUP, GAME_TAB_OPTIONS})
    {
        p = click_tab(p, tab);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(game, p->game) << "tab " << tab;
        EXPECT_EQ(tab, p->mode);
        EXPECT_EQ(tab, last_game_tab);
        // A rebuild of the same page keeps it too.
        manager->request_rebuild(3);
        manager->show_area(3);
        EXPECT_EQ(game, page()->game);
    }
    (void)innings;
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, p->handle(p->cancel_button, GAME_CANCEL, 0));
    EXPECT_EQ(nullptr, p->game);
    EXPECT_EQ(0, scheduled->played);
    EXPECT_EQ(0, scheduled->innings) << "the schedule is as it was before the game was built";
    // The page left behind owns nothing; ASan sees the game freed exactly once.
}

TEST_F(GamePageTest, APageReleasedWhileItOwnsAGameDeletesIt)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->game, nullptr);
    // The next page registered in the area releases this one with its game.
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    manager->show_area(3);
    EXPECT_EQ(0, scheduled->innings);
    EXPECT_EQ(nullptr, page()->game);
}

TEST_F(GamePageTest, DelayStepGivesEachSpeedAndModeItsWait)
{
    struct CASE
    {
        int32_t speed, mode, before, expected;
    };
    const CASE cases[] = {{PBP_SPEED_INSTANT, DELAY_PER_LINE, 500, 0},      {PBP_SPEED_VERY_FAST, DELAY_PER_LINE, 0, 200},
                          {PBP_SPEED_VERY_FAST, DELAY_PER_CHARACTER, 0, 5}, {PBP_SPEED_NORMAL, DELAY_PER_LINE, 0, 1000},
                          {PBP_SPEED_VERY_SLOW, DELAY_PER_LINE, 0, 1800},  {PBP_SPEED_VERY_SLOW, DELAY_PER_CHARACTER, 0, 65},
                          {PBP_SPEED_CUSTOM, DELAY_PER_LINE, 777, 777},    {PBP_SPEED_CUSTOM, DELAY_PER_CHARACTER, 99999, 60000}};
    for (const CASE& c : cases)
        EXPECT_EQ(c.expected, derive_delay_ms(c.speed, c.mode, c.before)) << c.speed << "/" << c.mode;
    EXPECT_EQ(0, parse_delay_text("  -12x"));
    EXPECT_EQ(0, parse_delay_text(""));
    EXPECT_EQ(60000, parse_delay_text("99999999999"));
    EXPECT_EQ(350, parse_delay_text("  350ms"));
}

TEST_F(GamePageTest, AFreshProfileStartsAtTheScreensStartValuesAndEveryChoiceRoundTrips)
{
    LOCAL_USER fresh;
    GAME_VIEW_SETTINGS s;
    read_game_view_settings(fresh, s);
    EXPECT_EQ(PBP_SPEED_VERY_FAST, s.pbp_speed);
    EXPECT_EQ(DELAY_PER_LINE, s.delay_mode);
    EXPECT_FALSE(s.short_pbp || s.big_pbp_box || s.ball_animation || s.show_player_photos || s.show_field_header ||
                 s.pause_after_each_play || s.pitcher_warmup_rule || s.simulate_world_in_background);
    EXPECT_TRUE(s.game_sound);
    // Every setting changed, written into user.dat, read back by a new profile.
    GAME_VIEW_SETTINGS changed;
    changed.pitcher_warmup_rule = changed.short_pbp = changed.big_pbp_box = changed.ball_animation = true;
    changed.pbp_speed = PBP_SPEED_CUSTOM;
    changed.delay_mode = DELAY_PER_CHARACTER;
    changed.delay_ms = 1234;
    changed.simulate_world_in_background = changed.pause_after_each_play = true;
    changed.show_player_photos = changed.show_field_header = changed.matchup_shows_pitcher = true;
    changed.game_sound = false;
    write_game_view_settings(changed, local_user);
    const FOLDER folder = database_test_paths::folder_at_path(saved_games);
    ASSERT_TRUE(save_local_user_to(folder, local_user));
    LOCAL_USER reread;
    ASSERT_TRUE(load_local_user_from(folder, reread));
    GAME_VIEW_SETTINGS back;
    read_game_view_settings(reread, back);
    EXPECT_TRUE(back.pitcher_warmup_rule && back.short_pbp && back.big_pbp_box && back.ball_animation &&
                back.simulate_world_in_background && back.pause_after_each_play && back.show_player_photos &&
                back.show_field_header && back.matchup_shows_pitcher);
    EXPECT_EQ(PBP_SPEED_CUSTOM, back.pbp_speed);
    EXPECT_EQ(DELAY_PER_CHARACTER, back.delay_mode);
    EXPECT_EQ(1234, back.delay_ms);
    EXPECT_FALSE(back.game_sound);
    // The engine's switches follow the record read at start-up.
    load_game_view_settings();
    EXPECT_EQ(1, game_short_pbp_switch);
    EXPECT_EQ(1, game_warmup_rule_switch);
    EXPECT_FALSE(game_sound_enabled);
    EXPECT_EQ(1234, game_view_settings.delay_ms) << "Custom keeps the stored delay";
    reset_game_view_settings();
    apply_game_view_switches(game_view_settings);
}

TEST_F(GamePageTest, TheOptionsColumnsChoicesWriteTheirFieldsAndRebuildWhereTheyShould)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* game = p->game;
    GAME_OPTIONS& o = *game->options;
    const int32_t away = 0, home = 1; // the user runs the visitors only
    struct CASE
    {
        int32_t command, team, value;
        bool rebuilds;
    };
    const CASE cases[] = {{GAME_OPTION_OFFENSE, away, 0, false},      {GAME_OPTION_PITCHING, away, 0, false},
                          {GAME_OPTION_DEFENSE, away, 0, false},      {GAME_OPTION_PBP_SPEED, 0, PBP_SPEED_SLOW, true},
                          {GAME_OPTION_DELAY_MODE, 0, 1, true},       {GAME_OPTION_PHOTOS, 0, 1, false},
                          {GAME_OPTION_HEADER, 0, 1, false},          {GAME_OPTION_WARMUP, 0, 1, false},
                          {GAME_OPTION_PBP_DETAIL, 0, 1, true},       {GAME_OPTION_ANIMATION, 0, 1, false},
                          {GAME_OPTION_PBP_BOX, 0, 1, true},          {GAME_OPTION_BACKGROUND, 0, 1, false},
                          {GAME_OPTION_SOUND, 0, 0, true}};
    for (const CASE& c : cases)
    {
        manager->get_area(3)->rebuild_request = false;
        EXPECT_EQ(WM_RESULT_NOTHING, p->apply_option_choice(c.command, c.team, c.value, nullptr)) << c.command;
        EXPECT_EQ(c.rebuilds, manager->get_area(3)->rebuild_request) << c.command;
    }
    EXPECT_EQ(0, o.manual_batting[away]);
    EXPECT_EQ(0, game->manual_batting[away]);
    EXPECT_EQ(0, o.manual_pitching[away]);
    EXPECT_EQ(0, game->manual_pitching[away]);
    EXPECT_EQ(0, o.manual_positioning[away]);
    EXPECT_EQ(0, game->manual_positioning[away]);
    const GAME_VIEW_SETTINGS& s = game_view_settings;
    EXPECT_EQ(PBP_SPEED_SLOW, s.pbp_speed);
    EXPECT_EQ(DELAY_PER_CHARACTER, s.delay_mode);
    EXPECT_TRUE(s.show_player_photos && s.show_field_header && s.pitcher_warmup_rule && s.short_pbp && s.big_pbp_box &&
                s.simulate_world_in_background);
    EXPECT_FALSE(s.ball_animation) << "the big box switches the animation off";
    EXPECT_FALSE(s.game_sound);
    EXPECT_EQ(1, o.live_display) << "the warm-up rule reaches the game";
    EXPECT_EQ(1, local_user.live_game_option_3) << "each choice is kept in the profile";
    // The home side is the computer's: its lists decide nothing, and a stale one does
    // not either.
    o.manual_batting[home] = 0;
    p->apply_option_choice(GAME_OPTION_OFFENSE, home, 1, nullptr);
    EXPECT_EQ(0, o.manual_batting[home]);
    // The designated hitter of a regular-season game is not the user's to change.
    const uint8_t dh = o.designated_hitter;
    p->apply_option_choice(GAME_OPTION_DH, 0, dh != 0 ? 0 : 1, nullptr);
    EXPECT_EQ(dh, o.designated_hitter);
    // The typed delay.
    p->apply_option_choice(GAME_OPTION_DELAY_MS, 0, 0, "  -12x");
    EXPECT_EQ(0, s.delay_ms);
    p->apply_option_choice(GAME_OPTION_DELAY_MS, 0, 0, "450");
    EXPECT_EQ(450, s.delay_ms);
    // Substitutions to the computer before the first pitch: the lineup is the computer's
    // again and the manual lineup flag follows.
    EXPECT_EQ(WM_RESULT_NOTHING, p->apply_option_choice(GAME_OPTION_SUBSTITUTIONS, away, 0, nullptr));
    EXPECT_EQ(0, o.manual_substitutions[away]);
    EXPECT_EQ(0, o.manual_lineup[away]);
    EXPECT_TRUE(game->validate_lineup(away, false));
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

TEST_F(GamePageTest, PositionListsOfferWhatTheGameAllows)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* game = p->game;
    auto values = [](WM_LIST_BOX* list)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list->row_count; ++i)
            if (WM_BUTTON* row = list->popup_menu->get_item(i))
                out.push_back(static_cast<int32_t>(row->user_data_2));
        return out;
    };
    game->dh_in_use = 1;
    WM_LIST_BOX* list = p->create_position_list(0, 2);
    EXPECT_EQ((std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}), values(list)) << "before a game with the DH";
    delete list;
    game->not_started = 0;
    list = p->create_position_list(0, 10);
    EXPECT_EQ((std::vector<int32_t>{10}), values(list)) << "a DH in the game stays one";
    EXPECT_FALSE(list->enabled);
    delete list;
    game->dh_in_use = 0;
    list = p->create_position_list(0, 3);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}), values(list)) << "in a game without the DH";
    delete list;
    game->not_started = 1;
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

TEST_F(GamePageTest, ABenchPlayerDroppedOnASpotOfTheUsersLineupTakesIt)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    p = click_tab(p, GAME_TAB_AWAY_LINEUP);
    ASSERT_NE(p, nullptr);
    WM_SCREEN_OBJECT* spot = p->lineup_name_buttons[4] != nullptr ? static_cast<WM_SCREEN_OBJECT*>(p->lineup_name_buttons[4])
                                                                   : p->lineup_cells[4];
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(DROP_GAME_BATTING_PLACE, p->find_drop_place(spot).kind);
    EXPECT_EQ(3, p->find_drop_place(spot).row);
    TEAM* team = p->game->teams[0];
    // A player of the club outside the lineup.
    int32_t bench = 0;
    for (int32_t i = 0; i < team->player_list.count && bench == 0; ++i)
        if (auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
            player != nullptr && !team->is_in_game_lineup(player->id) && player->id != team->game_starting_pitcher_id)
            bench = player->id;
    ASSERT_GT(bench, 0);
    DROP_SCENE scene;
    scene.full_screen = p;
    const DROP_OUTCOME out = dispatch_drop(scene, nullptr, spot, 10, 10, bench, 0);
    EXPECT_TRUE(out.rebuild);
    EXPECT_EQ(bench, team->game_lineup[3].player_id);
    EXPECT_TRUE(keep_list_state) << "the rebuilt tab keeps the list as the user had it";
    manager->run_frame(false);
    p = page();
    ASSERT_NE(p->lineup_name_buttons[4], nullptr);
    EXPECT_EQ(bench, p->lineup_name_buttons[4]->user_data_2) << "spot 4 shows him after the rebuild";
    EXPECT_FALSE(keep_list_state);
    // A starting pitcher of the list dropped onto the pitcher's box.
    p = page();
    int32_t pitcher = 0;
    for (int32_t i = 0; i < team->player_list.count && pitcher == 0; ++i)
        if (auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
            player != nullptr && player->position == 1 && !team->is_in_game_lineup(player->id) &&
            player->id != team->game_starting_pitcher_id)
            pitcher = player->id;
    ASSERT_GT(pitcher, 0);
    WM_SCREEN_OBJECT* box = p->lineup_name_buttons[10] != nullptr ? static_cast<WM_SCREEN_OBJECT*>(p->lineup_name_buttons[10])
                                                                  : p->lineup_cells[10];
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(DROP_PITCHER_BOX, p->find_drop_place(box).kind);
    EXPECT_TRUE(dispatch_drop(scene = DROP_SCENE{nullptr, 0, p}, nullptr, box, 10, 10, pitcher, 0).rebuild);
    EXPECT_EQ(pitcher, team->game_starting_pitcher_id);
    manager->run_frame(false);
    p = page();
    // A position chosen in spot 1's list: the spot that held it gives it up.
    ASSERT_NE(p->position_lists[1], nullptr);
    int32_t other = -1;
    for (int32_t k = 1; k < 9 && other < 0; ++k)
        if (team->game_lineup[k].player_id > 0 && team->game_lineup[k].position >= 2)
            other = k;
    ASSERT_GE(other, 1);
    const uint8_t wanted = team->game_lineup[other].position;
    p->position_lists[1]->select_value(wanted, true);
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(p->position_lists[1], GAME_POSITION_LIST + 0, GAME_POSITION_LIST + 0));
    EXPECT_EQ(wanted, team->game_lineup[0].position);
    EXPECT_EQ(0, team->game_lineup[other].position);
    EXPECT_TRUE(lineups_changed);
    // A drop on the computer's side is refused with the page's own box.
    p = click_tab(p, GAME_TAB_HOME_LINEUP);
    WM_SCREEN_OBJECT* their_spot = p->lineup_name_buttons[4] != nullptr
                                       ? static_cast<WM_SCREEN_OBJECT*>(p->lineup_name_buttons[4])
                                       : p->lineup_cells[4];
    const DROP_OUTCOME refused = dispatch_drop(scene = DROP_SCENE{nullptr, 0, p}, nullptr, their_spot, 10, 10, bench, 0);
    EXPECT_EQ("Information", refused.title);
    EXPECT_NE(p->message_box, nullptr);
    // A list left over from the visitors' tab changes nothing on the home side's page.
    const uint8_t home_first = p->game->teams[1]->game_lineup[0].position;
    WM_LIST_BOX* stale = p->create_position_list(0, 5);
    stale->select_value(6, true);
    p->handle(stale, GAME_POSITION_LIST + 0, GAME_POSITION_LIST + 0);
    EXPECT_EQ(home_first, p->game->teams[1]->game_lineup[0].position) << "the computer's lineup is not the user's";
    delete stale;
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}
} // namespace

namespace
{
class GamePageInGame : public GamePageTest
{
};

// Every text of the object and below it, grid cells included.
std::vector<std::string> all_texts(WM_SCREEN_OBJECT* root)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    program_driver::collect(root, all);
    std::vector<std::string> out;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* b = dynamic_cast<WM_BUTTON*>(o))
            out.emplace_back(b->get_text());
        else if (auto* l = dynamic_cast<WM_SCRIPT*>(o))
            out.emplace_back(l->text.value.text != nullptr ? l->text.value.text : "");
    return out;
}

TEST_F(GamePageInGame, TheBroadcastTabsCountHeaderReadsTheGame)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* game = p->game;
    // As the game loop leaves it in the bottom of the 3rd: the away side scored 2 in the 2nd.
    // Started as "Start Game" starts it: a side with a hole in its lineup (no pitcher on
    // the mound) would be shown its lineup tab first.
    game->start_game();
    scheduled->innings = 3;
    scheduled->line_score0[1] = 2;
    scheduled->runs0 = 2;
    scheduled->hits0 = 4;
    game->batting_side = 1;
    game->fielding_side = 0;
    game->balls = 3;
    game->strikes = 1;
    game->outs = 2;
    p = click_tab(p, GAME_TAB_BROADCAST);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->inning_label, nullptr);
    EXPECT_EQ(GAME_TAB_BROADCAST, p->mode);
    EXPECT_STREQ("Btm 3", p->inning_label->text.value.text);
    EXPECT_STREQ("3", p->balls_label->text.value.text);
    EXPECT_STREQ("1", p->strikes_label->text.value.text);
    EXPECT_STREQ("2", p->outs_label->text.value.text);
    EXPECT_STREQ("2", p->inning_run_labels[0][1]->text.value.text);
    EXPECT_STREQ("0", p->inning_run_labels[0][2]->text.value.text) << "the away half of the 3rd is over";
    EXPECT_STREQ("", p->inning_run_labels[1][2]->text.value.text) << "no home run yet";
    EXPECT_STREQ("2", p->run_labels[0]->text.value.text);
    EXPECT_STREQ("4", p->hit_labels[0]->text.value.text);
    // The game is still one the page may cancel only before its first pitch.
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(nullptr, GAME_CANCEL, 0));
    EXPECT_EQ(game, p->game);
    game->not_started = 1;
    scheduled->line_score0[1] = 0;
    scheduled->runs0 = scheduled->hits0 = 0;
    p = click_tab(p, GAME_TAB_OPTIONS);
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

// A side's lineup tab while it bats names the pitcher it has in the game: after its
// starter was relieved in the half before, the reliever.
TEST_F(GamePageInGame, TheSideAtBatShowsItsRelieverAsCurrentPitcher)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* game = p->game;
    game->start_game();
    TEAM* away = game->teams[0];
    PLAYER* starter = database->get_player(away->game_starting_pitcher_id);
    ASSERT_NE(starter, nullptr);
    PLAYER* reliever = nullptr;
    for (int32_t i = 0; i < away->player_list.count && reliever == nullptr; ++i)
        if (auto* q = static_cast<PLAYER*>(away->player_list.items[i]);
            q != nullptr && q != starter && q->position == POSITION_PITCHER)
            reliever = q;
    ASSERT_NE(reliever, nullptr);
    // The away side relieved its starter in the field, and bats now.
    game->change_pitcher(0, reliever, false);
    game->batting_side = 0;
    game->fielding_side = 1;
    game->current_pitcher = database->get_player(game->teams[1]->game_starting_pitcher_id);
    p = click_tab(p, GAME_TAB_AWAY_LINEUP);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->lineup_name_buttons[10], nullptr);
    EXPECT_STREQ(reliever->get_full_name(false).c_str(), p->lineup_name_buttons[10]->get_text());
    game->not_started = 1;
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

TEST_F(GamePageInGame, HostileNamesShowAsTyped)
{
    club->name = "<b>A&B</b>";
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    const std::string tab = std::string("<b>A&B</b>") + " Lineup & Starting Pitcher";
    EXPECT_TRUE(has_text(all_texts(p->panel_frame), tab));
    p = click_tab(p, GAME_TAB_AWAY_LINEUP);
    EXPECT_TRUE(has_text(all_texts(p->panel_frame), tab));
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}
} // namespace

namespace
{
TEST(LineupPanelWords, WarmUpStatesAndSlotLabels)
{
    const struct
    {
        int32_t count;
        const char* text;
    } words[] = {{0, "Cold"}, {4, "Cold"}, {5, "Warming up"}, {14, "Warming up"}, {15, "Ready"}, {20, "Ready"}};
    for (const auto& w : words)
        EXPECT_STREQ(w.text, get_warm_up_text(w.count)) << w.count;
    GAME game(nullptr, nullptr);
    PLAYER runner, other;
    bool title = false;
    // Before the first pitch every slot is numbered in the title style.
    EXPECT_STREQ("3", get_lineup_slot_label(game, 0, 3, &runner, &title));
    EXPECT_TRUE(title);
    game.not_started = 0;
    game.batting_side = 0;
    game.lineup_spot[0] = 4;
    game.runner_on[1] = &runner;
    // The batter due up, a runner on second, an empty slot, another player.
    EXPECT_STREQ("5", get_lineup_slot_label(game, 0, 5, &other, &title));
    EXPECT_TRUE(title);
    EXPECT_STREQ("2nd", get_lineup_slot_label(game, 0, 3, &runner, &title));
    EXPECT_TRUE(title);
    EXPECT_STREQ("7", get_lineup_slot_label(game, 0, 7, nullptr, &title));
    EXPECT_FALSE(title);
    EXPECT_STREQ("8", get_lineup_slot_label(game, 0, 8, &other, &title));
    EXPECT_FALSE(title);
    // The fielding side's runner marks mean nothing.
    EXPECT_STREQ("3", get_lineup_slot_label(game, 1, 3, &runner, &title));
}
} // namespace

namespace
{
// The schedule page's links: "Manage" opens only a game of a club the user runs,
// "Watch Game" any game of today; a day already played opens nothing.
TEST_F(GamePageTest, TheScheduleLinksOpenOnlyWhatTheUserMayPlay)
{
    new LEAGUE_SCHEDULE_PAGE();
    auto* schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    const std::vector<SCHEDULED_GAME*> today = games_today();
    SCHEDULED_GAME* others = nullptr;
    for (SCHEDULED_GAME* g : today)
        if (g->away_team != club->team_id && g->home_team != club->team_id)
            others = g;
    ASSERT_NE(others, nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, schedule->handle_page(nullptr, SCHEDULE_BAND_MANAGE + others->game_id, 0));
    EXPECT_EQ(nullptr, page());
    EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, schedule->handle_page(nullptr, SCHEDULE_BAND_WATCH_GAME + others->game_id, 0));
    GAME_PAGE* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(others, p->game->scheduled_game);
    EXPECT_EQ(0, p->game->options->manual_lineup[0] + p->game->options->manual_lineup[1]) << "nobody's club is the user's";
    p->handle(p->cancel_button, GAME_CANCEL, 0);
    // A game of another day is not today's to play.
    scheduled->day = static_cast<uint8_t>(scheduled->day + 1);
    EXPECT_EQ(nullptr, find_playable_game(scheduled->game_id));
    scheduled->day = static_cast<uint8_t>(scheduled->day - 1);
    scheduled->played = 1;
    EXPECT_EQ(nullptr, find_playable_game(scheduled->game_id));
    scheduled->played = 0;
}
} // namespace

namespace
{
bool hidden(const WM_SCREEN_OBJECT* o)
{
    return o != nullptr && !o->visible;
}

// The broadcast tab in the 3rd inning: every player on the field on his card, the empty
// bases and slot 5 without one, the name labels hidden and the fence distances shown.
TEST_F(GamePageInGame, TheBroadcastTabPutsEveryPlayerOnHisCard)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* game = p->game;
    game->start_game();
    scheduled->innings = 3;
    game->batting_side = 0;
    game->fielding_side = 1;
    PLAYER* pitcher = game->get_fielding_player(1);
    ASSERT_NE(pitcher, nullptr);
    PLAYER* batter = game->current_batter;
    ASSERT_NE(batter, nullptr);
    // A switch hitter against a left-hander bats right: his card stands at the righty
    // point and shows what he hits against left-handers.
    pitcher->throws = 2;
    batter->bats = 3;
    game->batter_bats_left = 0;
    PLAYER* runner = game->teams[0]->game_position_player[3];
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner, batter);
    game->runner_on[1] = runner;
    // The fixture's clubs have no ballpark: the game gets one with the default spots.
    PARK park;
    park.set_default_geometry(false);
    const int16_t fences[7] = {330, 372, 385, 404, 381, 367, 325};
    std::copy(std::begin(fences), std::end(fences), park.distances);
    game->park = &park;
    p = click_tab(p, GAME_TAB_BROADCAST);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->live_panel, nullptr);
    EXPECT_EQ(p->player_cards[0], nullptr);
    ASSERT_NE(p->player_cards[1], nullptr);
    EXPECT_EQ(p->player_cards[2], nullptr) << "nobody on first";
    EXPECT_NE(p->player_cards[3], nullptr) << "the runner on second";
    EXPECT_EQ(p->player_cards[4], nullptr) << "nobody on third";
    EXPECT_EQ(p->player_cards[5], nullptr);
    for (int32_t index = 6; index <= 14; ++index)
        EXPECT_NE(p->player_cards[index], nullptr) << index;
    for (int32_t index = 0; index < 15; ++index)
        EXPECT_TRUE(p->overlay_labels[index] == nullptr || hidden(p->overlay_labels[index])) << index;
    // The card as the builder makes it once the report gave him these ratings (the
    // page sets the shown ratings from the report as it builds).
    batter->shown_batting_vsl.contact = 180;
    batter->shown_batting_vsr.contact = 20;
    WM_SCRIPT* card = p->create_batter_card(park.batter_right_x, park.batter_right_y, -1, false);
    ASSERT_NE(card, nullptr);
    const int32_t scale = rating_display_settings.player_actual_scale;
    const std::vector<std::string> batter_texts = all_texts(card);
    EXPECT_TRUE(has_text(batter_texts, get_rating_scale_string(180, scale, nullptr)));
    EXPECT_FALSE(has_text(batter_texts, get_rating_scale_string(20, scale, nullptr)));
    delete card;
    // The pitcher's name button says which hand he throws with; every other fielder's
    // starts with a blank.
    for (int32_t position = 1; position <= 9; ++position)
    {
        std::string caption;
        for (const std::string& text : all_texts(p->player_cards[5 + position]))
            if (text.find(game->get_fielding_player(position)->get_short_name(true).c_str()) != std::string::npos)
                caption = text;
        ASSERT_FALSE(caption.empty()) << position;
        if (position == 1)
            EXPECT_EQ(caption.substr(0, 4), "LHP ");
        else
            EXPECT_EQ(caption[0], ' ') << position;
    }
    // The fence distances on the wall, the seventh 28 picture pixels left of its point.
    for (int32_t k = 0; k < 7; ++k)
    {
        WM_SCRIPT* distance = p->overlay_labels[15 + k];
        ASSERT_NE(distance, nullptr) << k;
        EXPECT_TRUE(distance->visible) << k;
        EXPECT_STREQ(std::to_string(park.distances[k]).c_str(), distance->text.value.text);
        int32_t X = 0, Y = 0;
        p->place_field_point(park.ball_location_x[79 + k] - (k == 6 ? 28 : 0), park.ball_location_y[79 + k], &X, &Y);
        EXPECT_EQ(distance->x - p->live_panel->x, X) << k;
        EXPECT_EQ(distance->y - p->live_panel->y, Y) << k;
    }
    // A card let go over the picture is a drop on the picture, which moves the park's
    // spot of its player by the drag (the rule's own tests scale it).
    ASSERT_NE(p->live_overlay, nullptr);
    EXPECT_TRUE(p->find_drop_place(p->live_overlay).is(DROP_PICTURE));
    EXPECT_TRUE(p->find_drop_place(p->field_view).is(DROP_PICTURE));
    EXPECT_FALSE(p->find_drop_place(p->player_cards[6]).is(DROP_PICTURE));
    p = page();
    game->runner_on[1] = nullptr;
    game->park = nullptr;
    game->not_started = 1;
    scheduled->innings = 0;
    p = click_tab(p, GAME_TAB_OPTIONS);
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

// A right click on a player's name opens the player action menu for him; an id that is
// nobody's opens nothing.
TEST_F(GamePageInGame, ARightClickOnANameOpensThePlayerActionMenu)
{
    static int32_t asked = 0;
    asked = 0;
    auto& services = page_base_services();
    auto* before = services.open_player_action_menu;
    services.open_player_action_menu = [](int32_t id, int32_t) { asked = id; };
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    PLAYER* player = p->game->get_fielding_player(1) != nullptr ? p->game->get_fielding_player(1)
                                                                : p->game->get_lineup_player(0, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(nullptr, -1006, 999999));
    EXPECT_EQ(asked, 0);
    p->handle(nullptr, -1006, player->id);
    EXPECT_EQ(asked, player->id);
    services.open_player_action_menu = before;
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

// A 100 x 120 picture on a card: inside the circle about (45, 58) it shows, outside it
// is transparent; the batter's frame starts a row lower than the fielder's.
TEST(FieldCardPhoto, TheCircleCutsThePictureAndFramesIt)
{
    IMAGE picture;
    picture.set_size(100, 120);
    picture.clear(0xFF3366CCu, true);
    for (const int32_t top_row : {11, 10})
    {
        IMAGE out;
        cut_card_photo(picture, top_row, &out);
        ASSERT_EQ(out.get_width(), 90);
        ASSERT_EQ(out.get_height(), 100);
        COLOUR centre = 0, corner = 0, below_rim = 0;
        out.get_pixel(45, static_cast<int16_t>(58 - top_row), &centre);
        out.get_pixel(0, 0, &corner);
        // The circle's lowest row, 58 + 43, lies inside the frame only from row 11 on
        // by one row: just under it the picture is cut away.
        out.get_pixel(45, static_cast<int16_t>(58 + 45 - top_row), &below_rim);
        EXPECT_EQ(centre >> 24, 0xFFu) << top_row;
        EXPECT_EQ(centre & 0xFFFFFFu, 0x3366CCu) << top_row;
        EXPECT_EQ(corner >> 24, 0u) << top_row;
        if (58 + 45 - top_row < 100)
        {
            EXPECT_EQ(below_rim >> 24, 0u) << top_row;
        }
    }
}
} // namespace

namespace
{
// A club of the user's that would take the field short is stopped on the way onto the
// live page as on a day played by auto-play: the notice that offers the computer's
// set-up, once; the next try opens the game.
TEST_F(GamePageTest, AShortRosterIsToldWithTheSetUpBeforeTheGameOpensOnce)
{
    reset_roster_check_memory();
    reset_pending_alert();
    int32_t active = 0;
    for (const int32_t id : club->active_roster)
        active += id > 0 ? 1 : 0;
    LEAGUE* league = database->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    league->rules_active_roster_limit = static_cast<int16_t>(active + 1);
    EXPECT_EQ(WM_RESULT_NOTHING, open_live_game(find_playable_game(scheduled->game_id)));
    ASSERT_TRUE(is_pending_alert());
    EXPECT_EQ(get_pending_alert().kind, NOTICE_KIND_ROSTER_SET_UP);
    EXPECT_NE(get_pending_alert().text.find(" players on the active roster"), -1) << get_pending_alert().text.c_str();
    EXPECT_EQ(page(), nullptr) << "no game page before the user answered";
    get_pending_alert().pending = false;
    // Unanswered, the box stops the next try again; answered, the game opens.
    EXPECT_EQ(WM_RESULT_NOTHING, open_live_game(find_playable_game(scheduled->game_id)));
    EXPECT_EQ(page(), nullptr);
    get_pending_alert().pending = false;
    note_roster_notice_answered(club->team_id);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
    reset_roster_check_memory();
    reset_pending_alert();
}
} // namespace

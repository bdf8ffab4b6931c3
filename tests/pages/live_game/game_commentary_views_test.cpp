// What a user reads of a live game: the schedule fixture's game played through the
// page's loop headless, and at every play the lines the play-by-play box shows (only
// what is drawn: every object on the way shown), in the box's normal and big sizes, on
// the broadcast and the webcast tab; the game log tab's page, read with a strict parser,
// telling every plate appearance so far during the game and after it; and the in-game
// log taking every line while the dump switch is on.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "html/browser_panel.h"
#include "model/players/player.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "reports/games/report_box_score_hooks.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_box_score_hooks.h"
#include "sim/playbyplay/game_commentary.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/reports/strict_html.h"
#include "tests/text/english_xml_lint.h"
#include "text/text_engine.h"
#include "text/template_cache.h"
#include "util/open_game.h"

namespace
{
using namespace schedule_pages_fixture;

// The texts a user sees of the object: nothing of a hidden object nor of anything
// inside it (the paint walk stops there too).
void collect_shown_texts(WM_SCREEN_OBJECT* object, std::vector<std::string>& out)
{
    if (object == nullptr || !object->visible)
        return;
    if (auto* button = dynamic_cast<WM_BUTTON*>(object))
        out.emplace_back(button->get_text());
    else if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
        out.emplace_back(label->text.value.text != nullptr ? label->text.value.text : "");
    for (WM_SCREEN_OBJECT* child : object->get_children())
        collect_shown_texts(child, out);
    // A grid draws the cells of its visible rows, which are not its children.
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        for (int32_t r = grid->first_visible_row; r <= grid->last_visible_row && r < grid->row_count; ++r)
            if (const WM_GRID_ROW* row = grid->get_row(r))
                for (WM_SCREEN_OBJECT* cell : row->cells)
                    collect_shown_texts(cell, out);
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class GameCommentaryViewsTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        reset_platform_poll_state();
        set_milliseconds_clock(1000);
        simulate_until(make_date(2, 4, 2010));
        scheduled = games_today().front();
        TEAM* club = database->get_team(scheduled->away_team);
        human->team_id = club->team_id;
        club->human_team = 1;
        club->human_id = human->id;
        game_view_settings.pbp_speed = PBP_SPEED_INSTANT;
        game_view_settings.delay_ms = 0;
        install_report_box_score_hooks();
        install_database_open_game_hooks();
        // The box score and game log pages are made from the shipped templates.
        const std::filesystem::path target = paths.custom + "/templates";
        std::filesystem::create_directories(target);
        for (const auto& entry : std::filesystem::directory_iterator(kwel_test::source_folder() + "/data/templates"))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), target / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        clear_templates();
        // The commentary the program tells: the shipped text file.
        english_xml_lint::load_shipped_file(paths.custom);
    }
    void TearDown() override
    {
        reset_text_engine();
        game_dump_commentary_switch = 0;
        manager->close_all_dialogs(true);
        install_game_box_score_hooks(nullptr);
        install_open_game_hooks(nullptr);
        clear_templates();
        reset_game_page_state();
        reset_platform_clock();
        reset_platform_poll_state();
        set_typed_char_buffer(get_typed_char_capacity());
        get_last_key();
        SchedulePagesTest::TearDown();
    }
    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    // "Start Game" pressed, and the game watched: the computer runs both sides.
    GAME_PAGE* start(int32_t tab)
    {
        EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
        GAME_PAGE* p = page();
        if (p == nullptr)
            return nullptr;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->start_button, GAME_START, 0));
        manager->show_area(3);
        p = page();
        if (p == nullptr)
            return nullptr;
        for (int32_t side = 0; side < 2; ++side)
            p->game->manual_batting[side] = p->game->manual_pitching[side] = 0;
        return tab == GAME_TAB_BROADCAST ? p : show_tab(tab);
    }
    GAME_PAGE* show_tab(int32_t tab)
    {
        GAME_PAGE* p = page();
        p->panel_frame->selected_id = tab;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->panel_frame, 0, 0));
        manager->show_area(3);
        p = page();
        EXPECT_EQ(tab, p->mode);
        return p;
    }
    void frame()
    {
        manager->run_frame(false);
        manager->show_area(3);
    }
    // The batters of the plate appearances played, in order, and for each the lines the
    // box showed while its plays were told; stops after `wanted` plate appearances or
    // at the game's end.
    struct TOLD
    {
        std::vector<std::string> batters;
        std::vector<std::vector<std::string>> lines;
        // Plays whose latest line was scrolled out of the box while the page waited.
        int32_t latest_hidden = 0;
    };
    TOLD watch(int32_t wanted)
    {
        TOLD told;
        std::vector<std::string> current;
        // A plate appearance is its batter and how many he had had before it; one that
        // saw no pitch (a pinch hitter came in for him) is none.
        const PLAYER* batter = nullptr;
        int32_t before = -1;
        bool pitched = false;
        for (int32_t i = 0; i < 400000 && static_cast<int32_t>(told.batters.size()) < wanted; ++i)
        {
            GAME_PAGE* p = page();
            if (p == nullptr || p->mode > GAME_TAB_WEBCAST)
            {
                if (batter != nullptr && pitched)
                {
                    told.batters.emplace_back(batter->get_short_name(true).c_str());
                    told.lines.push_back(current);
                }
                break;
            }
            const GAME* g = p->game;
            pitched = pitched || p->phase == 6;
            if (!p->playing && g->current_batter != nullptr &&
                (g->current_batter != batter || g->current_batter->game.game_plate_appearances != before))
            {
                if (batter != nullptr && pitched)
                {
                    told.batters.emplace_back(batter->get_short_name(true).c_str());
                    told.lines.push_back(current);
                    current.clear();
                }
                batter = g->current_batter;
                before = batter->game.game_plate_appearances;
                pitched = false;
            }
            if (p->waiting)
            {
                EXPECT_TRUE(p->pbp_box != nullptr && p->pbp_box->visible) << "a play is told with its box shown";
                std::vector<std::string> shown;
                collect_shown_texts(p->pbp_grid, shown);
                for (const std::string& text : shown)
                    if (!text.empty())
                        current.push_back(text);
                const WM_GRID* grid = p->pbp_grid;
                if (grid != nullptr && grid->row_count > 0 &&
                    (grid->row_count - 1 < grid->first_visible_row || grid->row_count - 1 > grid->last_visible_row))
                    ++told.latest_hidden;
                set_last_key('x');
            }
            frame();
            advance_milliseconds_clock(5);
        }
        return told;
    }
    // The game log tab's page: its file, read strictly.
    strict_html::PAGE read_game_log_page(GAME_PAGE* p)
    {
        bool browser = false;
        for (WM_SCREEN_OBJECT* child : p->panel_frame->get_content()->get_children())
            browser = browser || dynamic_cast<BROWSER_PANEL*>(child) != nullptr;
        EXPECT_TRUE(browser) << "the tab shows the page in the in-game browser";
        const std::string name = "log_" + std::to_string(scheduled->game_id) + ".html";
        const std::string path = database->html_game_logs_folder->get_path(name.c_str());
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        const strict_html::PAGE page = strict_html::read(read_file(path));
        EXPECT_TRUE(page.errors.empty()) << (page.errors.empty() ? "" : page.errors.front());
        return page;
    }
    // Every plate appearance starts at no balls and no strikes, and the page tells
    // each pitch with the count before it ("0-0: Called Strike").
    static int32_t count_plate_appearances(const std::string& text)
    {
        int32_t n = 0;
        for (size_t at = text.find("0-0: "); at != std::string::npos; at = text.find("0-0: ", at + 1))
            ++n;
        return n;
    }
    SCHEDULED_GAME* scheduled = nullptr;
};

struct VIEW_CASE
{
    const char* name;
    int32_t tab;
    bool big_box;
};

class GameCommentaryBoxTest : public GameCommentaryViewsTest, public ::testing::WithParamInterface<VIEW_CASE>
{
};

// Every plate appearance is told in the box the user sees, at least one line each, on
// both tabs and in both sizes of the box: the big one from the top of the tab over the
// picture or the at-bat view, the normal one under them.
TEST_P(GameCommentaryBoxTest, EveryPlateAppearanceIsToldInTheShownPlayByPlayBox)
{
    const VIEW_CASE& c = GetParam();
    game_view_settings.big_pbp_box = c.big_box;
    GAME_PAGE* p = start(c.tab);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->pbp_box, nullptr);
    EXPECT_EQ(c.big_box ? 0 : p->field_height, p->pbp_box->y - p->panel_frame->get_content()->y);
    const TOLD told = watch(12);
    ASSERT_EQ(12u, told.batters.size());
    for (size_t i = 0; i < told.lines.size(); ++i)
        EXPECT_FALSE(told.lines[i].empty()) << "plate appearance " << i + 1 << " of " << told.batters[i]
                                            << " showed no line";
    // The latest line is the one in view: the box follows the play, the first pitch's
    // greeting lines included.
    EXPECT_EQ(0, told.latest_hidden) << "plays whose last line lay outside the box";
}

INSTANTIATE_TEST_SUITE_P(BothTabsBothSizes, GameCommentaryBoxTest,
                         ::testing::Values(VIEW_CASE{"BroadcastNormal", GAME_TAB_BROADCAST, false},
                                           VIEW_CASE{"BroadcastBig", GAME_TAB_BROADCAST, true},
                                           VIEW_CASE{"WebcastNormal", GAME_TAB_WEBCAST, false},
                                           VIEW_CASE{"WebcastBig", GAME_TAB_WEBCAST, true}),
                         [](const ::testing::TestParamInfo<VIEW_CASE>& info) { return std::string(info.param.name); });

// The game log tab shows the log of the game so far, every plate appearance in it,
// during the game and again, whole, after it.
TEST_F(GameCommentaryViewsTest, TheGameLogTabTellsEveryPlateAppearanceDuringAndAfterTheGame)
{
    GAME_PAGE* p = start(GAME_TAB_BROADCAST);
    ASSERT_NE(p, nullptr);
    const TOLD first = watch(10);
    ASSERT_EQ(10u, first.batters.size());
    p = show_tab(GAME_TAB_GAME_LOG);
    const strict_html::PAGE during = read_game_log_page(p);
    EXPECT_EQ(10, count_plate_appearances(during.text)) << during.text;

    p = show_tab(GAME_TAB_BROADCAST);
    TOLD rest = watch(1000);
    ASSERT_EQ(GAME_TAB_BOX_SCORES, page()->mode) << "the game did not end";
    p = show_tab(GAME_TAB_GAME_LOG);
    const strict_html::PAGE after = read_game_log_page(p);

    EXPECT_EQ(static_cast<int32_t>(first.batters.size() + rest.batters.size()), count_plate_appearances(after.text))
        << after.text;
}

// With the dump switch on the lines told also go to the in-game log of the open game,
// one a line, the events parted by a rule.
TEST_F(GameCommentaryViewsTest, TheInGameLogTakesTheLinesToldWhileTheDumpSwitchIsOn)
{
    game_dump_commentary_switch = 1;
    GAME_PAGE* p = start(GAME_TAB_BROADCAST);
    ASSERT_NE(p, nullptr);
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
    ASSERT_NE(folder, nullptr);
    const std::string path = folder->get_path(IN_GAME_LOG_NAME);
    std::filesystem::remove(path);
    // The first half-inning.
    const int32_t side = p->game->batting_side;
    for (int32_t i = 0; i < 100000 && page()->game->batting_side == side; ++i)
    {
        if (page()->waiting)
            set_last_key('x');
        frame();
        advance_milliseconds_clock(5);
    }
    ASSERT_NE(side, page()->game->batting_side);
    const std::string log = read_file(path);
    int32_t rules = 0, lines = 0;
    for (size_t at = 0; at < log.size();)
    {
        const size_t end = std::min(log.find('\n', at), log.size());
        const std::string line = log.substr(at, end - at);
        (line == "-----------" ? rules : lines) += line.empty() ? 0 : 1;
        at = end + 1;
    }
    EXPECT_GT(rules, 3) << log;
    EXPECT_GT(lines, 2) << log;
}

// A tab shown after a plate appearance's last play was told and before its end was
// booked keeps that end: the next pitch goes to the next batter, with the outs of the
// play counted.
TEST_F(GameCommentaryViewsTest, ATabShownBetweenAPlayAndItsEndKeepsTheEnd)
{
    GAME_PAGE* p = start(GAME_TAB_BROADCAST);
    ASSERT_NE(p, nullptr);
    int32_t i = 0;
    for (; i < 100000 && !(page()->phase == 6 && !page()->playing && page()->game->pa_finished != 0); ++i)
    {
        if (page()->waiting)
            set_last_key('x');
        frame();
        advance_milliseconds_clock(5);
    }
    ASSERT_LT(i, 100000);
    const PLAYER* finished = page()->game->current_batter;
    const int32_t outs = page()->game->outs;
    show_tab(GAME_TAB_GAME_LOG);
    p = show_tab(GAME_TAB_BROADCAST);
    for (i = 0; i < 100 && page()->phase != 5; ++i)
        frame();
    ASSERT_EQ(5, page()->phase);
    EXPECT_NE(finished, page()->game->current_batter);
    EXPECT_TRUE(page()->game->outs == 0 || page()->game->outs >= outs);
}

} // namespace

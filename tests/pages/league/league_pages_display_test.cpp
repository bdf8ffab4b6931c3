// The standings and statistics pages in the program's window on a private X server with
// the shipped skin (1280 x 1024): two sub-leagues of two divisions of four clubs, one
// games-behind tie broken by name. Each row's name and W-L cells read back from the
// server equal the program's own rendering of the expected club's row, in order; a click
// ticks "Show League Leaders"; a click on a club's name opens its team page; on the
// statistics page a click on "Pitching Leaders" shows the pitching boards.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/app_test_install.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/skin/shipped_skin.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/sub_league.h"
#include "pages/league/league_standings_page.h"
#include "pages/league_stats/leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/shell/shell_pages.h"
#include "platform/platform_poll.h"
#include "platform/x_test_support.h"
#include "tests/common/recording_hooks.h"
#include "tests/sim/engine/game_fixture_league.h"

namespace
{
// A second connection to the X server, apart from the program's own. Input is sent and pixels are
// read through it, so the test sees what the server holds and not what the program believes.
Display* peer = nullptr;
std::vector<int32_t> opened_teams;

// Stands in the program's window opener. The peer connects only after the window has opened, and a
// failure of either makes the start fail.
bool open_window_and_peer(const WINDOW_DESCRIPTION& description)
{
    if (!open_window(description, 0))
        return false;
    peer = XOpenDisplay(nullptr);
    return peer != nullptr;
}

// Runs the real program loop instead of a headless manager. SetUp starts the program and swaps in
// the fixture game; after that click_at sends input through the peer, frames() lets the program
// react, and window_pixels and drawn_pixels give the two sides of each comparison.
class LeaguePagesOnDisplay : public app_test::APP_INSTALL
{
  protected:
    game_fixture::FIXTURE_LEAGUE fixture;

    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        APP_INSTALL::SetUp();
        // An existing skin folder is removed first, so that no older file mixes with the shipped
        // ones.
        std::filesystem::remove_all(data + "/skins/vorn modern");
        kwel_test::install_shipped_skin(data, "vorn modern");
        // Must be set before start(), which has to find this opener for the peer to be connected.
        app_window_opener = open_window_and_peer;
        install_shell();
        ASSERT_TRUE(start()) << problem.c_str();
        // Created here and not as a plain member, which would be constructed before SetUp and so
        // before start() had run.
        boxes_ = std::make_unique<RECORDING_HOOKS>();
        set_idle_wait(0);
        local_user.show_start_dialog = 0;
        APP_FRAMEWORK::logo_displaying();
        APP_FRAMEWORK::create_starting_pages();
        app_page_manager->show_area(app_page_manager->current_area_index);
        // The database left by the start is replaced. The pointer is cleared as well, so nothing
        // can reach the deleted object while the fixture builds; the lines below rely on build()
        // having set db again.
        delete db;
        db = nullptr;
        fixture.build(new DATABASE("display.lg"));
        fixture.league->name = "Display League";
        db->game_loaded = 1;
        db->create_folder_tree();
        build_structure();
        local_user.current_league_id = 1;
        LEAGUE_STANDINGS_PAGE::show_leaders = false;
        LEAGUE_STATS_PAGE::settings.reset();
        opened_teams.clear();
        register_page_opener(3,
                             [](const int32_t* values, int32_t count)
                             {
                                 // Only the first value is kept, with 0 for a call without values.
                                 opened_teams.push_back(count > 0 ? values[0] : 0);
                                 return true;
                             });
        // Comes after the structure and the current league are set, so the game areas are first
        // shown with a complete league.
        shell_services().switch_to_game_areas();
        frames(3);
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped early, so the peer may never have been opened.
        if (peer != nullptr)
            XCloseDisplay(peer);
        peer = nullptr;
        LEAGUE_STANDINGS_PAGE::show_leaders = false;
        LEAGUE_STATS_PAGE::settings.reset();
        reset_shell();
        reset_databases();
        // Released after the shell and the databases are reset, so messages from those steps still
        // go to the recorder.
        boxes_.reset();
        APP_INSTALL::TearDown();
    }
    TEAM* club(const char* name, int16_t w, int16_t l)
    {
        auto* team = new TEAM(name, name, "");
        db->add_team(team, false);
        team->league_id = 1;
        team->level = 1;
        team->record.w = w;
        team->record.l = l;
        team->record.g = static_cast<int16_t>(w + l);
        team->record.pct = team->record.g > 0 ? static_cast<double>(w) / team->record.g : 0.0;
        return team;
    }
    // Clubs are stored in the order given, which is deliberately not the order of the standings;
    // the page has to sort them.
    void division(SUB_LEAGUE* sub, const char* name, const std::vector<TEAM*>& clubs)
    {
        auto* d = new DIVISION();
        d->name = name;
        for (TEAM* t : clubs)
        {
            d->add_team_id(t->team_id);
            t->sub_league_id = sub->sub_league_id;
        }
        sub->divisions.add(d);
    }
    void build_structure()
    {
        auto* east = new SUB_LEAGUE();
        east->name = "East";
        fixture.league->sub_leagues.add(east);
        auto* west = new SUB_LEAGUE();
        west->name = "West";
        // East keeps the id of a new SUB_LEAGUE, and West needs a different one because division()
        // copies it into each club.
        west->sub_league_id = 1;
        fixture.league->sub_leagues.add(west);
        // "Bay" and "Cove" tie at two games behind: the name puts Bay first.
        division(east, "North",
                 {club("Cove", 10, 10), club("Able", 12, 8), club("Bay", 10, 10), club("Dale", 6, 14)});
        // Games behind is half the sum of the differences in wins and losses. Behind Hill (12-8),
        // Fern at 11-9 is (1 + 1) / 2 = 1 back, Echo at 9-11 is 3 back and Glen at 8-12 is 4 back.
        division(east, "South",
                 {club("Echo", 9, 11), club("Fern", 11, 9), club("Glen", 8, 12), club("Hill", 12, 8)});
        division(west, "Coast",
                 {club("Iris", 5, 5), club("Jade", 6, 4), club("Kent", 4, 6), club("Lark", 7, 3)});
        division(west, "Plain",
                 {club("Moor", 3, 7), club("Nile", 7, 3), club("Oak", 5, 5), club("Pike", 6, 4)});
        fixture.league->rules_schedule_games_per_team = 162;
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // The round trip brings events that the server already holds for the program into its
            // queue before the poll reads them.
            XSync(get_x_display(), False);
            platform_poll();
            APP_FRAMEWORK::run_gui_frame();
            // Waits until the server has carried out the drawing requests of this frame; otherwise
            // the peer could read the window before they took effect.
            XSync(get_x_display(), False);
        }
    }
    void click_at(int px, int py)
    {
        // The motion event goes first so that the program knows where the pointer is before the
        // button goes down. Coordinates are relative to the window, and the real pointer does not
        // move.
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer;
        e.xmotion.window = get_x_window();
        e.xmotion.root = DefaultRootWindow(peer);
        e.xmotion.x = px;
        e.xmotion.y = py;
        e.xmotion.same_screen = True;
        XSendEvent(peer, get_x_window(), False, PointerMotionMask, &e);
        // Makes sure the server has handled the event before the program polls; the two
        // connections have no order between them otherwise.
        XSync(peer, False);
        frames(2);
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonPress, 1, px, py);
        XSync(peer, False);
        // Press and release are kept in separate frames, so the program sees the button held down
        // before it comes up.
        frames(2);
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonRelease, 1, px, py);
        XSync(peer, False);
        frames(3);
    }
    // Aims at the centre: an object at x = 100 with width 21 is clicked at 110.
    void click(const WM_SCREEN_OBJECT* o) { click_at(o->x + o->width / 2, o->y + o->height / 2); }
    // The rectangle's pixels as the server shows them and as the program drew them.
    std::vector<uint32_t> window_pixels(int x, int y, int w, int h)
    {
        std::vector<uint32_t> out;
        XImage* image = XGetImage(peer, get_x_window(), x, y, static_cast<unsigned>(w),
                                  static_cast<unsigned>(h), AllPlanes, ZPixmap);
        if (image == nullptr)
            return out;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu);
        XDestroyImage(image);
        return out;
    }
    static std::vector<uint32_t> drawn_pixels(int x, int y, int w, int h)
    {
        // Same row by row order and same 24-bit mask as window_pixels, so the two vectors can be
        // compared directly.
        std::vector<uint32_t> out;
        const IMAGE* screen = get_screen_image(0);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(screen->get_pixel(static_cast<int16_t>(x + i), static_cast<int16_t>(y + j)) &
                              0xFFFFFFu);
        return out;
    }
    template <typename PAGE> PAGE* shown_page()
    {
        app_page_manager->set_current_area(AREA_CONTENT);
        // Null when the current page is of another type, which the callers check with an
        // assertion.
        return dynamic_cast<PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    std::vector<WM_GRID*> grids(WM_SCREEN_OBJECT* root)
    {
        std::vector<WM_GRID*> out;
        // Walks the tree with its own stack; the root must not be null.
        std::vector<WM_SCREEN_OBJECT*> stack = {root};
        while (!stack.empty())
        {
            WM_SCREEN_OBJECT* o = stack.back();
            stack.pop_back();
            if (auto* g = dynamic_cast<WM_GRID*>(o))
                out.push_back(g);
            for (WM_SCREEN_OBJECT* c : o->children)
                stack.push_back(c);
        }
        // The walk finds grids in no useful order, so they are sorted from left to right. Grids
        // with the same x have no fixed order between them.
        std::sort(out.begin(), out.end(), [](const WM_GRID* a, const WM_GRID* b) { return a->x < b->x; });
        return out;
    }
    std::unique_ptr<RECORDING_HOOKS> boxes_;
};

// One test: the window opens once a process.
TEST_F(LeaguePagesOnDisplay, StandingsRowsReadBackTheBoxTicksANameOpensItsClubAndTheTabsSwitch)
{
    const int32_t values[1] = {1};
    ASSERT_TRUE(open_page_with_values(LEAGUE_STANDINGS_PAGE::PAGE_ID, values, 1));
    frames(6);
    auto* page = shown_page<LEAGUE_STANDINGS_PAGE>();
    ASSERT_NE(page, nullptr);
    std::vector<WM_GRID*> g = grids(page->panel_frame);
    ASSERT_EQ(g.size(), 2u);
    // The outer index is the sub-league from left to right, the inner one the grid row. Rows 0 and
    // 5 hold no club, and the empty strings make the loop skip them.
    const std::vector<std::vector<std::string>> expected = {
        {"", "Able", "Bay", "Cove", "Dale", "", "Hill", "Fern", "Echo", "Glen"},
        {"", "Lark", "Jade", "Iris", "Kent", "", "Nile", "Pike", "Oak", "Moor"}};
    const std::vector<std::vector<std::string>> records = {
        {"", "12-8", "10-10", "10-10", "6-14", "", "12-8", "11-9", "9-11", "8-12"},
        {"", "7-3", "6-4", "5-5", "4-6", "", "7-3", "6-4", "5-5", "3-7"}};
    for (size_t s = 0; s < 2; ++s)
        for (int32_t r = 0; r < 10; ++r)
        {
            if (expected[s][static_cast<size_t>(r)].empty())
                continue;
            SCOPED_TRACE(expected[s][static_cast<size_t>(r)]);
            auto* name = dynamic_cast<WM_BUTTON*>(g[s]->get_cell(0, r));
            ASSERT_NE(name, nullptr);
            // Searching backwards from position 0 tests for a prefix, so the caption may carry
            // more text after the club's name.
            EXPECT_EQ(name->caption.rfind(expected[s][static_cast<size_t>(r)], 0), 0u) << name->caption;
            auto text = [&](int16_t c)
            {
                auto* l = dynamic_cast<WM_SCRIPT*>(g[s]->get_cell(c, r));
                return l != nullptr && l->text.value.text != nullptr ? std::string(l->text.value.text) : "";
            };
            // Columns 1 and 2 hold wins and losses, so "12" and "8" are joined to "12-8".
            EXPECT_EQ(text(1) + "-" + text(2), records[s][static_cast<size_t>(r)]);
            // The band of the name and the W-L cells, as the server shows it.
            int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, l1 = 0, t1 = 0, r2 = 0, b2 = 0;
            ASSERT_TRUE(g[s]->get_cell_area(0, r, &x1, &y1, &x2, &y2));
            ASSERT_TRUE(g[s]->get_cell_area(2, r, &l1, &t1, &r2, &b2));
            // Cell edges are inclusive, hence the + 1: from 10 to 109 is 100 pixels. Only the
            // right edge of the losses cell is used; the left edge and the height come from the
            // name cell.
            const int w = r2 - x1 + 1, h = y2 - y1 + 1;
            // Guards against a collapsed cell, where comparing next to nothing would succeed.
            ASSERT_GT(w, 10);
            ASSERT_GT(h, 4);
            const std::vector<uint32_t> shown = window_pixels(x1, y1, w, h);
            EXPECT_EQ(shown, drawn_pixels(x1, y1, w, h));
            // Not an empty band: the text is there.
            std::set<uint32_t> colours(shown.begin(), shown.end());
            EXPECT_GT(colours.size(), 1u);
        }
    // The switch: a click on the box ticks it, read back from the window.
    ASSERT_NE(page->leaders_box, nullptr);
    WM_BUTTON* box = page->leaders_box->box;
    const std::vector<uint32_t> before = window_pixels(box->x, box->y, box->width, box->height);
    click(box);
    frames(3);
    EXPECT_TRUE(LEAGUE_STANDINGS_PAGE::show_leaders);
    // Page and box are fetched again in case the click rebuilt the page, which would leave the old
    // pointers dangling.
    page = shown_page<LEAGUE_STANDINGS_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->leaders_box->checked);
    box = page->leaders_box->box;
    EXPECT_NE(window_pixels(box->x, box->y, box->width, box->height), before);
    // The leaders layout: the two leaders boxes, then the compact tables; a club's name
    // opens its team page.
    g = grids(page->panel_frame);
    ASSERT_EQ(g.size(), 4u);
    // Row 0 holds no club, so row 1 of the first compact table is Able, the leader of the North
    // division.
    auto* able = dynamic_cast<WM_BUTTON*>(g[2]->get_cell(0, 1));
    ASSERT_NE(able, nullptr);
    click(able);
    ASSERT_EQ(opened_teams.size(), 1u);
    // The recorder opened nothing, so the button still exists and its user_data_2 can be compared
    // with the first value passed to the opener.
    EXPECT_EQ(opened_teams[0], able->user_data_2);
    // The league pages report nothing (the fixture game lacks the text and template
    // files other parts of the program look for).
    for (const std::string& e : boxes_->errors)
        EXPECT_NE(e.rfind("LEAGUE_", 0), 0u) << e;
    // The statistics page: a click on its "Pitching Leaders" tab shows the pitching boards.
    const int32_t stats_values[2] = {1, 1};
    // The values are the league id and the tab, which is why the page is expected on tab 1 below.
    ASSERT_TRUE(open_page_with_values(LEAGUE_STATS_PAGE::PAGE_ID, stats_values, 2));
    app_page_manager->show_area(AREA_CONTENT);
    frames(6);
    auto* stats = shown_page<LEAGUE_STATS_PAGE>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->tab_item_id, 1);
    WM_BUTTON* pitching = nullptr;
    std::vector<WM_SCREEN_OBJECT*> stack = {stats->panel_frame};
    while (!stack.empty())
    {
        // The tab has no member to reach it by, so the button is looked up by its caption anywhere
        // under the frame.
        WM_SCREEN_OBJECT* o = stack.back();
        stack.pop_back();
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->caption == "Pitching Leaders")
            pitching = b;
        for (WM_SCREEN_OBJECT* c : o->children)
            stack.push_back(c);
    }
    ASSERT_NE(pitching, nullptr);
    click(pitching);
    frames(4);
    // Fetched again after the click, as with the standings page. The tab id, the subtitle and the
    // menu caption must then all have changed together.
    stats = shown_page<LEAGUE_STATS_PAGE>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->tab_item_id, 2);
    EXPECT_EQ(stats->get_sub_title(), "Player Statistics - Pitching Leaders");
    ASSERT_NE(stats->players_menu, nullptr);
    EXPECT_EQ(stats->players_menu->caption, "Players: Qualified Starting Pitchers");
}
} // namespace

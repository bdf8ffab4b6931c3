// The player page in a real window: the shipped skin at 1280 x 1024 on a private X
// server with the program's top area, bottom bar and content area; a second client
// clicks a player's name in a news line and in the team page's roster list, the
// "Ratings", "Batting Stats" and "Contract & Status" tabs and the next and previous
// buttons at the points the frame's layout gives, and reads the window back with
// XGetImage against the program's own rendering.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <memory>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin_display.h"
#include "code/config_file.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "pages/player/player_header_rows.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_stat_grid.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/page_link.h"

namespace player_page_display_test
{
using namespace kwel_test;
// The window opens at exactly this size, so layout coordinates taken from screen objects can be
// used unchanged both as click points and as positions to read back from the window.
constexpr int16_t W = 1280, H = 1024;

// A news line naming the player, in the content area.
class NEWS_LINE_PAGE : public WM_PAGE_BASE
{
  public:
    // The id is kept because create() needs it later to build the link. The page therefore has to
    // be constructed after the player it names has his id.
    NEWS_LINE_PAGE(WM_PAGE_MANAGER* m, int32_t player_id)
        : WM_PAGE_BASE(AREA_CONTENT, m, false, true, 1), id(player_id)
    {
    }
    void create(WM_PAGE_MANAGER*) override
    {
        text = new HYPER_TEXT(nullptr, 10, 10, 400, 60, nullptr);
        // In the angle brackets the shown words stand before the colon and the link target after
        // it. With id 7 the markup is "<Al Hitter:player#7>", and the resulting button reads "Al
        // Hitter" and leads to that player's page.
        text->set_text(
            ("Yesterday <Al Hitter:player#" + std::to_string(id) + "> hit two home runs.").c_str());
        add_object(text, true);
    }
    int32_t id;
    HYPER_TEXT* text = nullptr;
};

// Each test gets a fresh manager, database, team and three players from SetUp, and TearDown takes
// them apart again because much of this lives in globals. Helpers send input through the peer_
// connection, let the program run frames, and then compare the window's pixels with the program's
// own screen image.
class PlayerPageOnDisplay : public SHIPPED_SKIN_DISPLAY<>
{
  protected:
    // Member initialisers run before SetUp, so the test folders are registered before the database
    // is created.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    std::unique_ptr<WM_PAGE_MANAGER> manager_;
    NEWS_LINE_PAGE* news = nullptr;
    // Filled in the same order as listed_players: index 0 is the right fielder, 1 the catcher and
    // 2 the pitcher. The pointers are for lookup, and the fixture does not delete the players
    // through them.
    PLAYER* players[3] = {};
    TEAM* team = nullptr;

    void SetUp() override
    {
        open_shipped_skin_window(W, H, "player_page_display", true);
        // When the display is not ready, manager_, news, team and players stay null. That is why
        // each test repeats this check before touching them and why TearDown tests manager_ before
        // using it.
        if (!ready())
            return;
        manager_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        // The global is a plain pointer to the object manager_ owns, so TearDown has to null it
        // once the manager is gone.
        app_page_manager = manager_.get();
        APP_FRAMEWORK::layout_screen_areas();
        // The tests share one process, so state left in globals by an earlier test is cleared
        // first. The shell and the link factory are installed after the resets, so that these
        // start from a clean state.
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_shell();
        reset_player_page_state();
        install_shell();
        install_page_link_factory(make_page_from_link);
        page_history = new BROWSER_HISTORY();

        db = new DATABASE("player_page_display.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 7, 2007);
        db->game_loaded = 1;
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2007;
        league->name = "Major League";
        db->world->leagues.add(league);
        team = new TEAM("Alpha", "ABC", "Nick");
        db->add_team(team, false);
        team->league_id = 1;
        auto* me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = team->team_id;
        set_current_human_manager(db, me);
        const char* names[] = {"Hitter", "Mate", "Arm"};
        // With the role set below, these positions give the title prefixes the tests expect: 9
        // gives "RF", 2 gives "C", and 1 with role 12 gives "MR".
        const uint8_t positions[] = {9, 2, 1};
        for (int i = 0; i < 3; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_first_name("Al", db);
            p->set_last_name(names[i], db);
            p->position = positions[i];
            p->uniform_number = static_cast<uint8_t>(10 + i);
            p->role = positions[i] == 1 ? 12 : 0;
            p->team_id = team->team_id;
            p->league_id = 1;
            // The values are 60, 120 and 180, which fit in uint8_t. A fifth player would reach 300
            // and wrap to 44, so the formula needs changing if the list grows that far.
            p->shown_batting_overall.contact = static_cast<uint8_t>(60 + 60 * i);
            players[i] = p;
            // The next and previous buttons walk this shared list, so the order of insertion
            // decides which player follows which.
            PLAYER_LIST_PANEL::listed_players.add(p);
        }
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager_->show_area(AREA_TOP);
        manager_->show_area(AREA_BOTTOM_BAR);
        // This comes after the player loop because the link text carries the first player's id.
        news = new NEWS_LINE_PAGE(manager_.get(), players[0]->id);
        manager_->show_area(AREA_CONTENT);
        // Both globals are set before the first frames run, so what the tests later probe is drawn
        // under the same shading setting.
        shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
        frames(3);
    }
    void TearDown() override
    {
        // The list holds plain pointers to the players, so it is emptied before the database goes
        // away.
        PLAYER_LIST_PANEL::listed_players.clear();
        if (manager_ != nullptr)
            manager_->close_all_dialogs(true);
        // The loop walks a copy of top_level_list, so a destructor that takes its object out of
        // the list cannot upset the iteration. Objects marked not_owned are left alone.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager_.reset();
        app_page_manager = nullptr;
        delete db;
        db = saved;
        free_browser_histories();
        // The same resets run again here so that no later test finds globals pointing at pages or
        // lists of this one.
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_shell();
        reset_player_page_state();
        install_page_link_factory(nullptr);
        // The window is closed after the pages and the manager are destroyed, so it is still there
        // while they go.
        close_shipped_skin_window();
        database_test_paths::remove_database_test_paths();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            manager_->run_frame(true);
            // The pixels are read over a different connection. Waiting for the server to finish
            // this connection's drawing requests keeps the peer from reading the window before the
            // frame has arrived.
            XSync(get_x_display(), False);
        }
    }
    void flush()
    {
        // The order matters. The first sync makes the server handle the events the peer sent, the
        // second brings them into the program's own queue, and the poll then takes them from
        // there. False keeps the queued events instead of discarding them.
        XSync(peer_, False);
        XSync(get_x_display(), False);
        platform_poll();
    }
    // Motion, press and release are each delivered and followed by a frame, so the program sees
    // the pointer arrive, the button go down and the button come up as separate steps. The
    // coordinates are relative to the window.
    void click(int px, int py)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer_;
        e.xmotion.window = window_;
        e.xmotion.root = DefaultRootWindow(peer_);
        e.xmotion.x = px;
        e.xmotion.y = py;
        e.xmotion.same_screen = True;
        XSendEvent(peer_, window_, False, PointerMotionMask, &e);
        flush();
        frames(1);
        send_x_button_event(peer_, window_, ButtonPress, 1, px, py);
        flush();
        frames(1);
        send_x_button_event(peer_, window_, ButtonRelease, 1, px, py);
        flush();
        // The extra frames give a page opened by the click time to be built and drawn before a
        // test looks at it.
        frames(3);
    }
    void click_middle(const WM_SCREEN_OBJECT* o) { click(o->x + o->width / 2, o->y + o->height / 2); }
    uint32_t window_pixel(int x, int y)
    {
        // XGetImage can return null on failure. The value returned then has bits set above the low
        // 24, while real pixels are masked to 24 bits, so a failed read can never count as a
        // match.
        XImage* image = XGetImage(peer_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0xDEADBEEF;
        const uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
        XDestroyImage(image);
        return p;
    }
    // The window shows what the program drew: every probed pixel of the rectangle.
    int count_matching(const WM_SCREEN_OBJECT* o)
    {
        const IMAGE* screen = get_screen_image(0);
        int same = 0;
        for (int j = 1; j < 6; ++j)
            for (int i = 1; i < 6; ++i)
            {
                // The probes sit at one to five sixths of each side, giving 25 points that avoid
                // the borders. For a width of 120 the offsets are 20, 40, 60, 80 and 100. A result
                // of 25 therefore means that each probe matched.
                const int x = o->x + o->width * i / 6, y = o->y + o->height * j / 6;
                same += window_pixel(x, y) ==
                        (screen->get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0xFFFFFFu);
            }
        return same;
    }
    // Colours of the rectangle's rows as the window shows them, one probe per row band.
    std::set<uint32_t> band_colours(const WM_GRID* grid)
    {
        std::set<uint32_t> colours;
        // Probing runs down a single column three pixels in from the left. A grid 20 high is read
        // at offsets 2, 5, 8, 11, 14 and 17, and one of height 4 or less gives an empty set.
        for (int y = grid->y + 2; y < grid->y + grid->height - 2; y += 3)
            colours.insert(window_pixel(grid->x + 3, y));
        return colours;
    }
    PLAYER_PAGE* shown()
    {
        // get_current_page() answers for the current area, so the content area is selected first.
        // The result is null when another kind of page is there. Tests call this again after a
        // click because the click may have put a new page in place.
        manager_->set_current_area(AREA_CONTENT);
        return dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    WM_SCREEN_OBJECT* tab_button(PLAYER_PAGE* page, int32_t id)
    {
        for (int32_t i = 0; i < page->frame->tab_buttons.count; ++i)
        {
            // The cast is unchecked, so tab_buttons must hold nothing but buttons. The tab's id is
            // in user_data_2, and a hidden button is passed over, so null also means that the
            // tab's row is not showing.
            auto* b = static_cast<WM_BUTTON*>(page->frame->tab_buttons.items[i]);
            if (b->user_data_2 == id && b->visible)
                return b;
        }
        return nullptr;
    }
    WM_BUTTON* title_button(PLAYER_PAGE* page, int32_t command)
    {
        // The title objects may include things other than buttons, so the dynamic cast filters
        // them out. Here the command is in user_data_1, unlike the tab id above.
        for (int32_t i = 0; i < page->frame->title_objects.count; ++i)
            if (auto* b = dynamic_cast<WM_BUTTON*>(
                    static_cast<WM_SCREEN_OBJECT*>(page->frame->title_objects.items[i])))
                if (b->user_data_1 == command)
                    return b;
        return nullptr;
    }
    // The widest grid of the frame: the tab's table or rating boxes.
    WM_GRID* widest_grid(PLAYER_PAGE* page)
    {
        WM_GRID* best = nullptr;
        // This looks at direct children of the content only. The strict comparison keeps the first
        // of several equally wide grids, and the result is null when there is no grid.
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
            if (auto* g = dynamic_cast<WM_GRID*>(o);
                g != nullptr && (best == nullptr || g->width > best->width))
                best = g;
        return best;
    }
};

TEST_F(PlayerPageOnDisplay, ANameOpensThePageWhoseTabsAndBrowseButtonsWorkByClicks)
{
    if (!ready())
        return;
    ASSERT_NE(news->text, nullptr);
    WM_BUTTON* name = nullptr;
    // The link is found as a button among the text's children. The loop keeps the last one it
    // meets, which is enough because the news line has a single link.
    for (WM_SCREEN_OBJECT* o : news->text->get_background()->get_children())
        if (auto* b = dynamic_cast<WM_BUTTON*>(o))
            name = b;
    ASSERT_NE(name, nullptr);
    click_middle(name);
    PLAYER_PAGE* page = shown();
    ASSERT_NE(page, nullptr) << "the name opens the player page";
    EXPECT_EQ(page->user_id, players[0]->id);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->frame->selected_id, PLAYER_TAB_PROFILE);
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(upper_area_page->title_main, nullptr);
    EXPECT_STREQ(upper_area_page->title_main->text.value.text, "RF Al Hitter (#10)");

    for (int32_t tab : {PLAYER_TAB_RATINGS, PLAYER_TAB_BATTING, PLAYER_TAB_CONTRACT})
    {
        WM_SCREEN_OBJECT* button = tab_button(page, tab);
        if (button == nullptr && tab == PLAYER_TAB_CONTRACT)
            button = tab_button(page, PLAYER_TAB_PROFILE); // its row shows once the main tab is chosen
        ASSERT_NE(button, nullptr) << tab;
        click_middle(button);
        page = shown();
        ASSERT_NE(page, nullptr) << tab;
        // This second click is needed only when the first one went to the main tab as a fallback.
        // If the contract button was already visible, the first click has selected it.
        if (tab == PLAYER_TAB_CONTRACT && page->frame->selected_id != PLAYER_TAB_CONTRACT)
        {
            WM_SCREEN_OBJECT* sub = tab_button(page, PLAYER_TAB_CONTRACT);
            ASSERT_NE(sub, nullptr);
            click_middle(sub);
            page = shown();
            ASSERT_NE(page, nullptr);
        }
        EXPECT_EQ(page->frame->selected_id, tab);
        WM_GRID* grid = widest_grid(page);
        ASSERT_NE(grid, nullptr) << tab;
        // The grid's bands as the window shows them are what the program drew.
        EXPECT_EQ(count_matching(grid), 25) << tab;
        // Its title, row bands and lines: more than one colour down its left edge.
        EXPECT_GE(band_colours(grid).size(), 2u) << tab;
    }

    // Next shows the next player of the list and titles the page after him.
    WM_BUTTON* next = title_button(page, PLAYER_COMMAND_NEXT);
    ASSERT_NE(next, nullptr);
    click_middle(next);
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, players[1]->id);
    EXPECT_STREQ(upper_area_page->title_main->text.value.text, "C Al Mate (#11)");
    EXPECT_EQ(count_matching(upper_area_page->title_main), 25);
    // Previous twice from the second: the first, then round to the last.
    for (PLAYER* expected : {players[0], players[2]})
    {
        // The button is looked up again in each round, since the click before it may have replaced
        // the page and its frame.
        WM_BUTTON* previous = title_button(page, PLAYER_COMMAND_PREVIOUS);
        ASSERT_NE(previous, nullptr);
        click_middle(previous);
        page = shown();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->user_id, expected->id);
    }
    EXPECT_STREQ(upper_area_page->title_main->text.value.text, "MR Al Arm (#12)");
}

TEST_F(PlayerPageOnDisplay, TheWheelBringsLaterSeasonsWithTheirLabels)
{
    if (!ready())
        return;
    // The years 1880 to 2009 give 130 records, which have to be added before the page is
    // constructed. With the header, the blank row and three summary rows that makes 135 rows, so
    // the last index is 134.
    for (int16_t year = 1880; year < 2010; ++year)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->team_id = team->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->ab = 400;
        players[0]->yearly_batting_records.add(line);
    }
    new PLAYER_PAGE(players[0]->id, PLAYER_TAB_BATTING);
    manager_->show_area(AREA_CONTENT);
    frames(3);
    PLAYER_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    PLAYER_STAT_GRID* grid = nullptr;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* g = dynamic_cast<PLAYER_STAT_GRID*>(o))
            grid = g;
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->row_count, 135); // header, 130 seasons, blank, TOTAL, 162 Game AVG, Career Highs
    ASSERT_LT(grid->last_visible_row + grid->page_rows + 1, 134) << "the table must be longer than two pages";
    EXPECT_EQ(grid->get_cell(0, 134), nullptr) << "a line out of view has no labels yet";
    const int cx = grid->x + grid->width / 2, cy = grid->y + grid->height / 2;
    // Button 5 is the wheel turned down in X. Each notch gets its own frame, and the limit of 200
    // stops the loop if the table does not scroll, in which case the assertion after it fails.
    for (int i = 0; i < 200 && grid->last_visible_row < 134; ++i)
    {
        send_x_button_event(peer_, window_, ButtonPress, 5, cx, cy);
        send_x_button_event(peer_, window_, ButtonRelease, 5, cx, cy);
        flush();
        frames(1);
    }
    ASSERT_EQ(grid->last_visible_row, 134);
    auto* label = dynamic_cast<WM_SCRIPT*>(grid->get_cell(0, 134));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->text.value.text, "Career Highs");
    frames(2);
    EXPECT_EQ(count_matching(label), 25);
}
TEST_F(PlayerPageOnDisplay, ANameInTheTeamRosterListOpensHisPageAndNextFollowsThatList)
{
    if (!ready())
        return;
    // The list tables keep their files in the game's custom data folder.
    FOLDER custom_database = database_test_paths::folder_at_path(paths.custom);
    custom_database.enter("database", true);
    for (int i = 0; i < 3; ++i)
    {
        team->roster[i] = players[i]->id;
        team->active_roster[i] = players[i]->id;
    }
    // SetUp had already put three players in this list. Clearing it makes the count of 3 checked
    // below prove that the roster page filled it.
    PLAYER_LIST_PANEL::listed_players.clear();
    new TEAM_PAGE(team->team_id, team_page::TAB_ROSTER, 0);
    manager_->show_area(AREA_CONTENT);
    frames(3);
    manager_->set_current_area(AREA_CONTENT);
    auto* team_page = dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(team_page, nullptr);
    ASSERT_NE(team_page->player_list_panel, nullptr);
    TABLE* table = team_page->player_list_panel->table;
    ASSERT_NE(table, nullptr);
    // The roster list shows the whole active roster and is the list the page browses.
    ASSERT_EQ(PLAYER_LIST_PANEL::listed_players.count, 3);
    // The name button of the catcher, as the roster list lays it out.
    WM_BUTTON* name = nullptr;
    // The outer loop ends after the first row with a match. Invisible or zero-width buttons are
    // passed over because a click needs a real area to land on.
    for (int32_t row = 0; row < table->get_row_count() && name == nullptr; ++row)
        for (int16_t column = 0; column < table->get_columns(); ++column)
            if (auto* b = dynamic_cast<WM_BUTTON*>(table->get_cell_object(column, row)))
                if (b->user_data_1 == -1005 && b->user_data_2 == players[1]->id && b->visible && b->width > 0)
                    name = b;
    ASSERT_NE(name, nullptr) << "the roster list names the catcher with a button";
    EXPECT_EQ(count_matching(name), 25) << "the name is on the window";
    click_middle(name);
    PLAYER_PAGE* page = shown();
    ASSERT_NE(page, nullptr) << "the roster name opens the player page";
    EXPECT_EQ(page->user_id, players[1]->id);
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(upper_area_page->title_main, nullptr);
    EXPECT_STREQ(upper_area_page->title_main->text.value.text, "C Al Mate (#11)");
    EXPECT_EQ(count_matching(upper_area_page->title_main), 25);
    WM_GRID* grid = widest_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(count_matching(grid), 25);
    // The personal details box shows the skin's photo at the left of its rows, on the
    // window as the program drew it.
    VORN_PROFILE_PANEL_GRID* details = nullptr;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o); panel != nullptr && details == nullptr)
            details = panel;
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->rows, 18);
    ASSERT_NE(details->photo, nullptr);
    EXPECT_GT(details->photo->width, 0);
    EXPECT_EQ(count_matching(details->photo), 25);
    WM_SCRIPT* label = details->get_row_label(1);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->border_left_gap, details->photo->width) << "the labels stand right of the photo";
    EXPECT_EQ(count_matching(details), 25);

    // Next goes on in the order the roster list showed.
    int32_t at = -1;
    for (int32_t i = 0; i < PLAYER_LIST_PANEL::listed_players.count; ++i)
        if (PLAYER_LIST_PANEL::listed_players.items[i] == players[1])
            at = i;
    ASSERT_GE(at, 0);
    // The expected player is worked out from the list itself, so the test does not depend on how
    // the roster is sorted. The remainder handles the end of the list: at index 2 of 3, (2 + 1) %
    // 3 gives 0.
    const auto* following = static_cast<const PLAYER*>(
        PLAYER_LIST_PANEL::listed_players.items[(at + 1) % PLAYER_LIST_PANEL::listed_players.count]);
    WM_BUTTON* next = title_button(page, PLAYER_COMMAND_NEXT);
    ASSERT_NE(next, nullptr);
    click_middle(next);
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, following->id);
}
} // namespace player_page_display_test

namespace player_page_display_test
{
// The commissioner's editor in the window: a click puts the caret into the BABIP field
// against right-handers, Backspace clears it key by key and "175" typed key by key is
// stored as it is typed; the frame after the last key shows the preview's new hits.
TEST_F(PlayerPageOnDisplay, ACommissionerTypesARatingByKeysAndThePreviewFollowsTheNextFrame)
{
    if (!ready())
        return;
    PLAYER* player = players[0];
    // All three ratings start at 80, well away from the 175 typed later, so the preview has a
    // clear change to show. They are set before the page reads them.
    player->batting_ratings_vsr.babip = 80;
    player->batting_ratings_vsl.babip = 80;
    player->batting_ratings_overall.babip = 80;
    // The mode is switched on before the page is constructed, because the test opens it directly
    // on the editor tab.
    db->current_manager->set_commissioner_mode(true);
    new PLAYER_PAGE(player->id, PLAYER_TAB_EDITOR);
    manager_->show_area(AREA_CONTENT);
    frames(3);
    PLAYER_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->frame->selected_id, PLAYER_TAB_EDITOR);
    WM_TEXT_EDIT* babip = nullptr;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int16_t c = 0; c < 12; ++c)
                    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell(c, r));
                        edit != nullptr && edit->user_data_1 == 349)
                        babip = edit;
    ASSERT_NE(babip, nullptr);
    // The size is checked before element 1 is used, and ASSERT ends the test here if the label is
    // missing.
    ASSERT_GE(page->editor_batting_labels.size(), 2u);
    ASSERT_NE(page->editor_batting_labels[1], nullptr);
    // The text is copied into a string because the preview may rewrite the label, and a bare
    // pointer could then show the new text on both sides of the comparison.
    const std::string hits_before = page->editor_batting_labels[1]->text.value.text;

    // The click lands four pixels inside the right edge, towards the end of the field.
    click(babip->x + babip->width - 4, babip->y + babip->height / 2);
    const auto key = [&](KeySym symbol)
    {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = peer_;
        e.xkey.window = window_;
        e.xkey.root = DefaultRootWindow(peer_);
        e.xkey.same_screen = True;
        // The server's key map turns the symbol into a keycode. The modifier state stays zero from
        // the initialisation, so the digits must be reachable without Shift.
        e.xkey.keycode = XKeysymToKeycode(peer_, symbol);
        XSendEvent(peer_, window_, False, KeyPressMask, &e);
        e.xkey.type = KeyRelease;
        XSendEvent(peer_, window_, False, KeyReleaseMask, &e);
        flush();
        frames(1);
    };
    // End puts the caret behind the last digit so that Backspace removes it: "80" becomes "8" and
    // then empty. The remaining rounds are spare and also press Backspace in an empty field.
    for (int i = 0; i < 4; ++i)
        key(XK_End), key(XK_BackSpace);
    for (KeySym digit : {XK_1, XK_7, XK_5})
        key(digit);
    EXPECT_STREQ(babip->text.c_str(), "175");
    // No confirming key is sent, so this shows that typing alone stores the value in the player.
    EXPECT_EQ(player->batting_ratings_vsr.babip, 175);
    const std::string hits_after = page->editor_batting_labels[1]->text.value.text;
    EXPECT_NE(hits_after, hits_before);
    EXPECT_EQ(hits_after.find("nan"), std::string::npos);
    // The window shows the label the program drew for it.
    EXPECT_EQ(count_matching(page->editor_batting_labels[1]), 25);
}
} // namespace player_page_display_test

namespace player_page_display_test
{
// The window's pixels of the rectangle that are exactly the colour.
int count_colour(Display* peer, Window window, const WM_SCREEN_OBJECT* o, uint32_t colour)
{
    int found = 0;
    // The channels are packed as red, green and blue from high to low, so 200, 10, 10 becomes
    // 0xC80A0A. The colour passed in must have a zero top byte or nothing will match.
    for (const X_RGB& p : grab_window_rgb(peer, window, o->x, o->y, o->width, o->height))
        found += static_cast<uint32_t>((p.r << 16) | (p.g << 8) | p.b) == colour;
    return found;
}

// The header in the window: the nation's flag (a red 20 x 12 picture) beside the
// nationality, and the shipped skin's mood icon beside the morale.
TEST_F(PlayerPageOnDisplay, TheHeaderShowsTheNationsFlagAndTheMoodIcon)
{
    if (!ready())
        return;
    auto* nation = new NATION();
    nation->nation_id = 5;
    nation->name = "Redland";
    nation->flag.set_size(20, 12);
    // The corners 19 and 11 are the last column and row of the 20 x 12 flag. The opaque red here
    // is the 0xC80A0A counted in the window further down.
    nation->flag.fill_rect(0, 0, 19, 11, make_colour(255, 200, 10, 10), false);
    db->world->nations.add(nation);
    players[0]->nation_id = 5;
    // The morale setting, like the player's nation, is in place before the page is built, since
    // the rows searched below are made from them.
    db->world->morale_system = 1;
    new PLAYER_PAGE(players[0]->id, PLAYER_TAB_PROFILE);
    manager_->show_area(AREA_CONTENT);
    frames(3);
    PLAYER_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    WM_BUTTON* nationality = nullptr;
    WM_SCRIPT* morale = nullptr;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o))
            for (int16_t r = 1; r < panel->rows; ++r)
            {
                // The nationality is recognised by the command on its button, while the morale is
                // found through its label's text, since its value is a plain script.
                WM_SCREEN_OBJECT* value = panel->get_row_object(r);
                if (auto* b = dynamic_cast<WM_BUTTON*>(value); b != nullptr && b->user_data_1 == -1012)
                    nationality = b;
                const WM_SCRIPT* label = panel->get_row_label(r);
                if (label != nullptr && label->text.value.text != nullptr &&
                    std::string(label->text.value.text) == "Morale")
                    morale = dynamic_cast<WM_SCRIPT*>(value);
            }
    ASSERT_NE(nationality, nullptr);
    ASSERT_NE(morale, nullptr);
    // The flag's red fills its picture wherever the button's row lets it show.
    EXPECT_GE(count_colour(peer_, window_, nationality, 0xC80A0Au), 100);
    // The mood icon: its most common opaque colour shows in the morale value's box.
    const IMAGE* icon = get_gui_skin().get_image(get_mood_text(players[0]->calculate_morale()).icon);
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(icon->get_width(), 0);
    std::map<uint32_t, int> colours;
    for (int16_t y = 0; y < icon->get_height(); ++y)
        for (int16_t x = 0; x < icon->get_width(); ++x)
            if (const COLOUR c = icon->get_pixel(x, y); (c >> 24) == 0xFF)
                ++colours[c & 0xFFFFFFu];
    ASSERT_FALSE(colours.empty());
    const auto most = std::max_element(colours.begin(), colours.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // Half of the icon's count is enough, which allows for some of it being covered or cut off.
    // With 41 pixels of the colour, 20 must be found.
    EXPECT_GE(count_colour(peer_, window_, morale, most->first), most->second / 2)
        << std::hex << most->first;
}
} // namespace player_page_display_test

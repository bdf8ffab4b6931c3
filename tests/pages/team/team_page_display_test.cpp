// The team page on a private X server with the shipped skin at 1280 x 1024: the
// lineups overview read back at points computed from its layout, a roster name
// dragged onto lineup 0's empty spot 4 with events sent to the window, his action menu
// opened with the second button, and the spot still his once the game was saved
// through the whole-save path, closed and opened again from disk. A tab click and a
// menu command rebuild the page from their own widgets (the sanitizer build watches).
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin_display.h"
#include "code/config_file.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/player_action_menu.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page_commands.h"
#include "platform/image_cache.h"
#include "platform/platform_poll.h"
#include "platform/x_test_support.h"
#include "tests/pages/team/team_page_fixture.h"

namespace
{
using namespace kwel_test;
// The window, the manager's background and the clipping in pixels() all use this size. The
// pointer's resting place (5, H - 5) comes out at (5, 1019).
constexpr int16_t W = 1280, H = 1024;

// Input goes in as X events sent over peer_, and pictures are read back over peer_ too, while
// records and widgets are inspected directly in memory. A test therefore alternates between
// sending, running frames and looking. Widget pointers hold only until the page is rebuilt, so the
// tests copy ids, texts and coordinates first and ask current() for the page again afterwards.
class TeamPageOnDisplay : public SHIPPED_SKIN_DISPLAY<organization_fixture::OrganizationTest>
{
  protected:
    // Without a usable window this stops right after the ready() check, leaving manager_ and user
    // null. Each test repeats that check before it touches either of them.
    void SetUp() override
    {
        // The base comes first because top, database and paths, used further down, are its members
        // or are filled by it.
        OrganizationTest::SetUp();
        open_shipped_skin_window(W, H, "team_page_skin", true);
        if (!ready())
            return;
        FOLDER custom_database = database_test_paths::folder_at_path(paths.custom);
        custom_database.enter("database", true);
        manager_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager_->backgrounds[0].set_size(W, H);
        manager_->backgrounds[0].clear(COLOUR_BLACK, true);
        // The global only borrows the manager; manager_ owns it, and TearDown clears the two
        // together.
        app_page_manager = manager_.get();
        // These settings live outside the fixture object and would carry over from an earlier
        // test. TearDown makes the same calls, so a test that fails halfway leaves nothing behind
        // either.
        reset_page_base_state();
        reset_page_registry();
        reset_team_page_settings();
        reset_drag_and_drop_state();
        PLAYER_LIST_PANEL::reset_list_state();
        page_history = new BROWSER_HISTORY();
        // The builder does nothing, so the top and bottom areas exist but get no widgets from
        // here. What the tests click and measure is in the content area or in popups.
        manager_->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager_->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager_->show_area(AREA_TOP);
        manager_->show_area(AREA_BOTTOM_BAR);
        register_team_page();
        install_drag_handler(APP_FRAMEWORK::handle_drag_and_drop);
        // Message boxes are recorded in team_page_fixture::boxes instead of being shown. A test
        // that needs the real box to click on sets this back to nullptr itself.
        page_base_services().make_box = team_page_fixture::record_box;
        user = std::make_unique<HUMAN_MANAGER>();
        user->id = 1;
        user->team_id = top->team_id;
        user->set_commissioner_mode(false);
        // The database gets a raw pointer while user keeps ownership, so the pointer has to be
        // taken out again before the databases go.
        database->current_manager = user.get();
        const char* names[] = {"Abe", "Ben", "Cal", "Dan", "Eli", "Fox", "Gus", "Hal", "Ike", "Jay"};
        // First names repeat every ten players and last names carry the index, so i = 13 becomes
        // "Dan Player13" and no two full names are equal. The loop needs the first 40 roster
        // entries to be filled.
        for (int32_t i = 0; i < 40; ++i)
        {
            PLAYER* p = database->get_player(top->roster[i]);
            p->set_first_name(names[i % 10], database);
            p->set_last_name(("Player" + std::to_string(i)).c_str(), database);
        }
        // With all four lineups empty, every spot shows its empty label, which the first test
        // measures and drops a name onto.
        for (int32_t L = 0; L < 4; ++L)
            top->clear_lineup(L);
        shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
    }
    void TearDown() override
    {
        // The manager object belongs to the fixture, so the database must let go of it before the
        // base class tears the database down.
        if (database != nullptr)
            database->current_manager = nullptr;
        install_drag_handler(nullptr);
        // The manager is destroyed while app_page_manager still points at it, so code run by the
        // destruction can still find the global; it is cleared directly afterwards.
        manager_.reset();
        app_page_manager = nullptr;
        // The loop runs over a copy because deleting a widget may change top_level_list, which
        // would invalidate iterators into the live list. Objects marked not_owned belong to
        // someone else and are left alone.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_team_page_settings();
        reset_drag_and_drop_state();
        PLAYER_LIST_PANEL::reset_list_state();
        // SetUp does not set this function pointer, so a maker put in during a test would stay for
        // the next one if it were not put back here.
        PLAYER_LIST_PANEL::cell_maker = &make_plain_player_cell;
        // The window closes after the widgets are gone, and the base, which SetUp started first,
        // is torn down last.
        close_shipped_skin_window();
        OrganizationTest::TearDown();
    }

    // One turn of the page manager, then a wait until the server has carried out the drawing
    // requests. Without the XSync a picture fetched over peer_ could be older than the frame,
    // since the server does not order requests between separate connections.
    void frame()
    {
        manager_->run_frame(true);
        XSync(get_x_display(), False);
    }
    // The order matters. The first XSync makes sure the server has handled the event sent over
    // peer_, the second brings it into the program's own queue, and only then can platform_poll
    // find it. False keeps the queued events; True would throw them away.
    void flush()
    {
        XSync(peer_, False);
        XSync(get_x_display(), False);
        platform_poll();
    }
    // Sends a pointer move without moving the real pointer. The coordinates are relative to the
    // window, and Button1Mask in the state is what marks the move as made with the first button
    // down.
    void motion(int x, int y, bool held)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer_;
        e.xmotion.window = window_;
        e.xmotion.root = DefaultRootWindow(peer_);
        e.xmotion.x = x;
        e.xmotion.y = y;
        e.xmotion.state = held ? Button1Mask : 0;
        e.xmotion.same_screen = True;
        XSendEvent(peer_, window_, False, PointerMotionMask, &e);
        flush();
    }
    // The type is ButtonPress or ButtonRelease and which is the X button number, 1 for the first
    // and 3 for the one that opens action menus. No frame is run here; the caller does that.
    void button(int type, unsigned which, int x, int y)
    {
        send_x_button_event(peer_, window_, type, which, x, y);
        flush();
    }
    // The move comes first so that the widget under the point knows about the pointer before the
    // press. Each event gets a frame of its own, so press and release are never handled in the
    // same one.
    void click(int x, int y, unsigned which = 1)
    {
        motion(x, y, false);
        frame();
        button(ButtonPress, which, x, y);
        frame();
        button(ButtonRelease, which, x, y);
        frame();
    }
    // Two moves with the button held lie between press and release: one halfway, one at the
    // target. From (100, 200) to (300, 400) the pointer passes (200, 300). The frame before the
    // release lets the target see the pointer before the drop happens.
    void drag(int x1, int y1, int x2, int y2)
    {
        motion(x1, y1, false);
        frame();
        button(ButtonPress, 1, x1, y1);
        frame();
        motion((x1 + x2) / 2, (y1 + y2) / 2, true);
        frame();
        motion(x2, y2, true);
        frame();
        button(ButtonRelease, 1, x2, y2);
        frame();
    }
    // Counts exact matches on the low 24 bits, so the top byte of the colour does not matter. A
    // failed fetch gives -1, which fails the "greater than" checks as well as a comparison with 1.
    // The rectangle must lie inside the window, as X refuses one that sticks out.
    int count(int x, int y, int w, int h, COLOUR colour)
    {
        XImage* image = XGetImage(peer_, window_, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return -1;
        int n = 0;
        // Each comparison adds 0 or 1 to the sum.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                n += (static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
        XDestroyImage(image);
        return n;
    }
    // Tab 16 is the lineups overview. The pointer returned by new is not kept; the page is fetched
    // back through current(), so the caller gets what the content area really holds. Unlike
    // show_tab, this leaves the pointer where it was.
    TEAM_PAGE* show_lineups()
    {
        new TEAM_PAGE(top->team_id, 16, 0);
        manager_->set_current_area(AREA_CONTENT);
        manager_->show_area(AREA_CONTENT);
        frame();
        frame();
        return current();
    }
    // The content area is made current first because the page is looked up without naming an area.
    // The result is null when the page there is not a TEAM_PAGE, and the tests check for that
    // before going on.
    TEAM_PAGE* current()
    {
        manager_->set_current_area(AREA_CONTENT);
        return dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // A roster list name button of a player who bats in no lineup.
    WM_BUTTON* roster_name(TEAM_PAGE* page)
    {
        // Goes through the table row by row and returns the first visible button with some width
        // that can be dragged. Its drag_user_data_1 is the player's id. Null means the list offers
        // no such button.
        TABLE* table = page->player_list_panel->table;
        for (int32_t row = 0; row < table->get_row_count(); ++row)
            for (int16_t column = 0; column < table->get_columns(); ++column)
                if (auto* b = dynamic_cast<WM_BUTTON*>(table->get_cell_object(column, row)))
                    if (b->drag_callback != nullptr && b->visible && b->width > 0)
                        return b;
        return nullptr;
    }
    // The colour most of the object's pixels show on the server.
    uint32_t mode(const WM_SCREEN_OBJECT* object)
    {
        XImage* image = XGetImage(peer_, window_, object->x, object->y, static_cast<unsigned>(object->width),
                                  static_cast<unsigned>(object->height), AllPlanes, ZPixmap);
        // Real colours are masked to 24 bits, so this value can never be mistaken for one and an
        // equality check against a skin colour fails.
        if (image == nullptr)
            return 0xDEADBEEF;
        std::map<uint32_t, int> seen;
        for (int j = 0; j < object->height; ++j)
            for (int i = 0; i < object->width; ++i)
                ++seen[static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu];
        XDestroyImage(image);
        uint32_t best = 0;
        int most = -1;
        // The map is walked in ascending colour order and only a larger count replaces the best,
        // so on a tie the lower colour value wins: 0x101010 beats 0x202020 at 50 pixels each.
        for (const auto& [colour, n] : seen)
            if (n > most)
            {
                best = colour;
                most = n;
            }
        return best;
    }
    // Pixels of the style's text colour inside the object: its caption drawn.
    int text_pixels(const WM_SCREEN_OBJECT* object, const char* style)
    {
        // Only pixels of exactly the style's colour count, so a caption in a hover colour or a
        // blended edge adds nothing. That is why the pointer is moved away before placed names are
        // measured.
        return count(object->x, object->y, object->width, object->height,
                     get_gui_skin().get_style_set(style).fg_colour);
    }

    // The object's pixels as the server shows them, clipped to the window (empty when
    // nothing of it is inside).
    std::vector<uint32_t> pixels(const WM_SCREEN_OBJECT* object)
    {
        std::vector<uint32_t> out;
        // XGetImage fails for a rectangle that leaves the window, hence the clipping. An object at
        // x = -10 with width 50 is read from x = 0 with w = 40.
        const int x = std::max<int>(object->x, 0), y = std::max<int>(object->y, 0);
        const int w = std::min<int>(object->x + object->width, W) - x;
        const int h = std::min<int>(object->y + object->height, H) - y;
        if (w <= 0 || h <= 0)
            return out;
        XImage* image = XGetImage(peer_, window_, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return out;
        // The pixels are stored row by row, so two results are equal only if size, order and every
        // colour agree.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu);
        XDestroyImage(image);
        return out;
    }
    // Pixels of the object that differ from its most common colour: its text drawn.
    int ink(const WM_SCREEN_OBJECT* object)
    {
        // Of 1000 pixels with 930 in the commonest colour, 70 are ink. Borders and blended edges
        // count as well, unlike in text_pixels, and an object outside the window gives 0.
        const std::vector<uint32_t> all = pixels(object);
        std::map<uint32_t, int> seen;
        for (uint32_t p : all)
            ++seen[p];
        int most = 0;
        for (const auto& [colour, n] : seen)
            most = std::max(most, n);
        return static_cast<int>(all.size()) - most;
    }
    // Frames until the condition holds, for at most the wall-clock limit (a loaded
    // machine draws slowly; a missed step must not hang the run).
    template <typename F> bool frames_until(F done, int limit_ms = 30000)
    {
        // The condition is tested before the first frame and once after each later one, so it may
        // count frames itself, as settle does. A steady clock keeps the limit independent of
        // changes to the system time.
        const auto start = std::chrono::steady_clock::now();
        while (!done())
        {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limit_ms))
                return false;
            frame();
        }
        return true;
    }
    // Frames until the object stays where it is, inside the window.
    bool settle(const WM_SCREEN_OBJECT* object)
    {
        // The starting values match no position inside the window. An object resting at (100, 200)
        // gives still = 0 on the first look and reaches 10 on the eleventh.
        int still = 0, last_x = -1, last_y = -1;
        const bool ok = frames_until(
            [&]
            {
                // Any movement, or a moment of being hidden, starts the count again from zero.
                still = object->visible && object->x == last_x && object->y == last_y ? still + 1 : 0;
                last_x = object->x;
                last_y = object->y;
                // Ten equal frames are not enough on their own: an object waiting left of or above
                // the window also stands still, but cannot be clicked there.
                return still >= 10 && object->x >= 0 && object->y >= 0;
            });
        // Whatever is still marked for redrawing is drawn now and waited for, so that pixels read
        // next show the object at rest.
        manager_->draw_dirty_rectangles();
        XSync(get_x_display(), False);
        return ok;
    }
    // The newest visible message box, once it has come to rest.
    MESSAGE_BOX* settled_box()
    {
        MESSAGE_BOX* box = nullptr;
        frames_until(
            [&]
            {
                // The loop does not stop at the first match, so the last visible box in the list
                // is the one taken.
                for (WM_SCREEN_OBJECT* o : top_level_list)
                    if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                        box = b;
                return box != nullptr;
            });
        // No box appeared within the time limit. The null goes back to the test, which reports it.
        if (box == nullptr)
            return nullptr;
        int still = 0, last_x = -1, last_y = -1;
        // The result is not used: a box that never comes to rest is still returned after the
        // limit, and the caller's own checks decide.
        frames_until(
            [&]
            {
                still = box->x == last_x && box->y == last_y ? still + 1 : 0;
                last_x = box->x;
                last_y = box->y;
                // It slides in from above the window before it rests.
                return still >= 10 && box->y >= 0;
            });
        manager_->draw_dirty_rectangles();
        XSync(get_x_display(), False);
        return box;
    }
    // Like show_lineups for any tab, but the pointer is then parked in the bottom left corner so
    // that no widget shows its hover colour. Pictures taken after this can be compared with each
    // other.
    TEAM_PAGE* show_tab(int32_t tab)
    {
        new TEAM_PAGE(top->team_id, tab, 0);
        manager_->set_current_area(AREA_CONTENT);
        manager_->show_area(AREA_CONTENT);
        frame();
        frame();
        motion(5, H - 5, false);
        frame();
        return current();
    }
    // The small list of the Transactions overview that shows the group.
    SMALL_PLAYER_LIST_PANEL* list_of_group(TEAM_PAGE* page, int32_t group)
    {
        // A null page gives a null list, and name_in accepts a null list in turn, so the two can
        // be chained in a waiting loop while the page is being replaced.
        for (int32_t i = 0; page != nullptr && i < page->roster_group_count; ++i)
            if (page->get_list_panel_group(i) == group)
                return page->roster_group_panels[i];
        return nullptr;
    }
    // The name button of the player in a small list.
    WM_BUTTON* name_in(SMALL_PLAYER_LIST_PANEL* list, int32_t player_id)
    {
        // Row 0 is passed over and column 1 holds the name. A player_id of 0 accepts anyone, which
        // gives the first name shown. Rows scrolled out of sight are skipped because a click at
        // their coordinates would hit something else.
        for (int32_t row = 1; list != nullptr && row < static_cast<int32_t>(list->grid->rows.size()); ++row)
            if (auto* b = dynamic_cast<WM_BUTTON*>(list->grid->get_cell(1, row)))
                if (b->visible && b->width > 0 && list->grid->is_row_visible(row) &&
                    (player_id == 0 || b->drag_user_data_1 == player_id))
                    return b;
        return nullptr;
    }
    void centre_drag(const WM_SCREEN_OBJECT* from, const WM_SCREEN_OBJECT* to)
    {
        // All coordinates are worked out before the drag starts. The drop may rebuild the page and
        // delete both widgets, so neither is read again afterwards.
        drag(from->x + from->width / 2, from->y + from->height / 2, to->x + to->width / 2,
             to->y + to->height / 2);
        frame();
    }
    void centre_click(const WM_SCREEN_OBJECT* object, unsigned which = 1)
    {
        // As in centre_drag, the object is read only before the click, so it may be deleted by
        // what the click sets off.
        click(object->x + object->width / 2, object->y + object->height / 2, which);
    }
    // Two more affiliates beside the fixture's Triple A and Single A clubs.
    void add_two_affiliates()
    {
        add_league(5, 1, 3);
        add_league(6, 1, 6);
        TEAM* double_a = add_team("Double", 5, 1, 3);
        TEAM* rookie = add_team("Rookie", 6, 1, 6);
        // These take places 2 and 3 beside the fixture's own clubs. The sort at the end may
        // reorder the places, so affiliates are identified later by team id.
        top->affiliates[2] = double_a->team_id;
        top->affiliates[3] = rookie->team_id;
        for (int32_t i = 0; i < 6; ++i)
        {
            add_player(double_a, true);
            add_player(rookie, true);
        }
        league(1)->rules_waiver_period_length = 3;
        league(1)->rules_dfa_period_length = 10;
        // In the order a loaded game keeps them: Triple A first.
        top->sort_affiliates_by_level(database);
    }
    // Every DATABASE, TEAM and PLAYER pointer taken before this call is stale after it, apart from
    // top, database and db, which are set anew. Ids stay valid. A failed ASSERT here leaves only
    // this helper, so the caller has to look at HasFatalFailure before going on.
    void reopen_game()
    {
        database->game_loaded = 1;
        database->create_folder_tree();
        ASSERT_TRUE(database->save_database(false));
        new TEAM_PAGE(0, 1, 0); // the page of the closed game goes
        manager_->show_area(AREA_CONTENT);
        frame();
        // The manager object is not part of what is reloaded: it is detached here and given to the
        // new database at the end.
        database->current_manager = nullptr;
        reset_databases();
        // What a game's opening forgets.
        reset_team_page_settings();
        clear_player_action_question();
        // Both globals must name the same new object, since either may be used to reach the game.
        database = new DATABASE("league.lg");
        db = database;
        ASSERT_TRUE(database->open_database());
        // The team is found by its id, 1, because the old pointer died with the old database.
        top = database->get_team(1);
        ASSERT_NE(top, nullptr);
        database->current_manager = user.get();
    }

    // Owns what app_page_manager points at. Both members stay null when there is no window.
    std::unique_ptr<WM_PAGE_MANAGER> manager_;
    std::unique_ptr<HUMAN_MANAGER> user;
};

// Goes from the screen to the record and back: the drop must change lineups, the rebuilt page must
// show the name, and after reopening the same name must appear at the same place with the same
// number of text pixels.
TEST_F(TeamPageOnDisplay, ARosterNameDraggedOntoSpotFourBatsThereAndStaysThereAfterTheGameIsReopened)
{
    if (!ready())
        return;
    TEAM_PAGE* page = show_lineups();
    ASSERT_NE(page, nullptr);
    // Both indexes count from zero, so spot 4 of lineup 0 is [0][3].
    ASSERT_NE(page->lineup_empty_labels[0][3], nullptr);
    // The bands: the empty spots show the grid's own colour, the header row is darker
    // and carries its caption in the title colour.
    const uint32_t grid_colour = get_gui_skin().get_style_set("GRID_BLUE").bg_colour & 0xFFFFFFu;
    for (int32_t L = 0; L < 4; ++L)
    {
        for (int32_t s = 0; s < 9; ++s)
            EXPECT_EQ(mode(page->lineup_empty_labels[L][s]), grid_colour) << L << " " << s;
        WM_SCREEN_OBJECT* header = page->lineup_grids[L]->get_cell(2, 0);
        ASSERT_NE(header, nullptr);
        const uint32_t dark = mode(header);
        // Only the red part is tested, so a header of 0x203040 passes with 0x20. The failure value
        // of mode(), 0xDEADBEEF, has 0xAD there and fails the check.
        EXPECT_LT((dark >> 16) & 0xFF, 0x80u) << std::hex << dark;
        EXPECT_GT(text_pixels(header, "GRID_TITLE_SMALL"), 5) << L;
    }
    WM_BUTTON* name = roster_name(page);
    ASSERT_NE(name, nullptr);
    // The id is copied now because the drop rebuilds the page and this button goes with it.
    const int32_t batter = static_cast<int32_t>(name->drag_user_data_1);
    WM_SCREEN_OBJECT* spot = page->lineup_empty_labels[0][3];
    drag(name->x + name->width / 2, name->y + name->height / 2, spot->x + spot->width / 2,
         spot->y + spot->height / 2);
    frame();
    EXPECT_EQ(top->lineups[0][3].player_id, batter);
    page = current();
    ASSERT_NE(page, nullptr);
    // The pointer away, so no name shows its hover colour.
    motion(5, H - 5, false);
    frame();
    WM_BUTTON* placed = page->lineup_name_buttons[0][3];
    ASSERT_NE(placed, nullptr);
    // Copied into a string of its own, so it can still be compared once the database it came from
    // has been closed.
    const std::string shown = database->get_player(batter)->get_full_name(false).c_str();
    EXPECT_EQ(std::string(placed->get_text()), shown);
    const int shown_pixels = text_pixels(placed, "GRID_ENTRY_BUTTON");
    // Makes sure something was really drawn; otherwise the comparison after reopening could pass
    // with zero on both sides.
    EXPECT_GT(shown_pixels, 5);

    // Kept as plain numbers because the widget does not survive the reopening.
    const int16_t placed_x = placed->x, placed_y = placed->y;

    // The second button opens his action menu, titled with his name.
    click(placed->x + placed->width / 2, placed->y + placed->height / 2, 3);
    // The whole list is searched and counted, since one press must open exactly one menu.
    PLAYER_ACTION_MENU* menu = nullptr;
    int32_t menus = 0;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* m = dynamic_cast<PLAYER_ACTION_MENU*>(o))
        {
            menu = m;
            ++menus;
        }
    EXPECT_EQ(menus, 1);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->title, nullptr);
    // The title's text may be null, and a std::string must not be built from a null pointer.
    EXPECT_EQ(std::string(menu->title->text.value.text != nullptr ? menu->title->text.value.text : ""),
              shown);
    EXPECT_EQ(menu->base.player_id, batter);
    // Closed, it stays closed: the second button opened it once.
    menu->close_request = true;
    frame();
    frame();
    // The list is searched again instead of asking menu, which may have been deleted in the two
    // frames since the close request.
    bool menu_shown = false;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        menu_shown = menu_shown || (dynamic_cast<PLAYER_ACTION_MENU*>(o) != nullptr && o->visible);
    EXPECT_FALSE(menu_shown);

    // Saved through the whole-save path, closed, opened again from disk.
    database->game_loaded = 1;
    // The same steps as reopen_game, except that the team page settings and the pending question
    // are left as they are.
    database->create_folder_tree();
    ASSERT_TRUE(database->save_database(false));
    new TEAM_PAGE(0, 1, 0); // the page of the closed game goes
    manager_->show_area(AREA_CONTENT);
    frame();
    database->current_manager = nullptr;
    reset_databases();
    database = new DATABASE("league.lg");
    db = database;
    ASSERT_TRUE(database->open_database());
    top = database->get_team(1);
    ASSERT_NE(top, nullptr);
    database->current_manager = user.get();
    page = show_lineups();
    ASSERT_NE(page, nullptr);
    // show_lineups does not move the pointer, and a name under it would be counted in another
    // colour than before.
    motion(5, H - 5, false);
    frame();
    EXPECT_EQ(top->lineups[0][3].player_id, batter);
    placed = page->lineup_name_buttons[0][3];
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(std::string(placed->get_text()), shown);
    EXPECT_EQ(placed->x, placed_x);
    EXPECT_EQ(placed->y, placed_y);
    EXPECT_EQ(text_pixels(placed, "GRID_ENTRY_BUTTON"), shown_pixels);
    // The button's commonest colour is the grid's own, so the name sits on the band without a
    // background of its own.
    EXPECT_EQ(mode(placed), grid_colour);
}

TEST_F(TeamPageOnDisplay, ATabClickAndAMenuCommandRebuildFromTheirOwnWidgets)
{
    if (!ready())
        return;
    TEAM_PAGE* page = show_lineups();
    ASSERT_NE(page, nullptr);
    // "Pitching" among the frame's main tab buttons.
    WM_BUTTON* pitching = nullptr;
    // The tab is found by its caption, not by its place in the row. The static_cast checks nothing
    // and relies on the list holding buttons only.
    for (int32_t i = 0; i < page->panel_frame->tab_buttons.count; ++i)
    {
        auto* b = static_cast<WM_BUTTON*>(page->panel_frame->tab_buttons.items[i]);
        if (std::string(b->get_text()) == "Pitching")
            pitching = b;
    }
    ASSERT_NE(pitching, nullptr);
    click(pitching->x + pitching->width / 2, pitching->y + pitching->height / 2);
    frame();
    page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, 11);
    // This is static, so it outlives the page that the click replaced; SetUp and TearDown reset it
    // through reset_list_state.
    EXPECT_EQ(PLAYER_LIST_PANEL::list_position, 1);
    // "Clear Pitching Staff" from the Action menu rebuilds the page under its own line.
    top->pitching_staff.rotation[0] = top->roster[0];
    page = current();
    ASSERT_NE(page->action_menu, nullptr);
    WM_MENU* action = page->action_menu;
    click(action->x + action->width / 2, action->y + action->height / 2);
    ASSERT_NE(action->popup_menu, nullptr);
    WM_GRID* lines = action->popup_menu->get_grid();
    WM_BUTTON* clear = nullptr;
    // The line is recognised by its command number, so its caption and place in the menu may
    // change without breaking the test.
    for (int32_t row = 0; row < static_cast<int32_t>(lines->rows.size()); ++row)
        if (auto* b = dynamic_cast<WM_BUTTON*>(lines->get_cell(0, row)))
            if (b->user_data_1 == team_page::CMD_CLEAR_STAFF)
                clear = b;
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(action->popup_menu->visible);
    // The command rebuilds the page that owns this menu while the click is still being handled.
    // From here on action, lines and clear may point to deleted widgets, so the page is fetched
    // again.
    click(clear->x + clear->width / 2, clear->y + clear->height / 2);
    frame();
    // A 0 stands for an empty place. The place was filled just before the menu was opened, so the
    // 0 shows that the command did its work.
    EXPECT_EQ(top->pitching_staff.rotation[0], 0);
    page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, 11);
}

TEST_F(TeamPageOnDisplay, AStrategySliderDraggedWritesItsNumberAndASmallListDragAsksThenMoves)
{
    if (!ready())
        return;
    top->league_id = 1;
    // A default strategy gives the slider its known starting point, and the two settings below
    // choose the entry [0][0] that the checks read.
    top->manager_strategies[0][0] = TEAM_STRATEGY();
    team_page_settings().strategy_inning_group = 0;
    team_page_settings().strategy_score_situation = 0;
    new TEAM_PAGE(top->team_id, 22, 0);
    manager_->set_current_area(AREA_CONTENT);
    manager_->show_area(AREA_CONTENT);
    frame();
    frame();
    TEAM_PAGE* page = current();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->strategy_sliders.empty());
    WM_SCROLLBAR* bar = page->strategy_sliders[0]->scroll_bar;
    ASSERT_NE(bar, nullptr);
    // The drag runs from the middle to two pixels before the right end, for a width of 100 from 50
    // to 98. A very narrow bar would leave no distance to drag.
    ASSERT_GT(bar->width, 20);
    // From the middle (0) to the right end: "Frequently".
    drag(bar->x + bar->width / 2, bar->y + bar->height / 2, bar->x + bar->width - 2,
         bar->y + bar->height / 2);
    frame();
    // Only the direction is checked, as the exact number depends on the width of the bar.
    EXPECT_GT(top->manager_strategies[0][0].stealing, 0);

    // The Transactions overview: an active roster name dragged onto the Low affiliate's list.
    league(1)->rules_waiver_period_length = 3;
    league(1)->rules_dfa_period_length = 10;
    new TEAM_PAGE(top->team_id, 5, 0);
    manager_->show_area(AREA_CONTENT);
    frame();
    frame();
    page = current();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->roster_group_count, 3);
    ASSERT_EQ(page->get_list_panel_group(2), 9);
    WM_GRID* active = page->roster_group_panels[0]->grid;
    ASSERT_NE(active, nullptr);
    WM_BUTTON* name = nullptr;
    // The loop ends with the first name that is in view, using the same conditions as name_in.
    for (int32_t row = 1; row < static_cast<int32_t>(active->rows.size()) && name == nullptr; ++row)
        if (auto* b = dynamic_cast<WM_BUTTON*>(active->get_cell(1, row)))
            if (b->visible && b->width > 0 && active->is_row_visible(row))
                name = b;
    ASSERT_NE(name, nullptr);
    const int32_t mover = static_cast<int32_t>(name->drag_user_data_1);
    const SMALL_PLAYER_LIST_PANEL* low = page->roster_group_panels[2];
    drag(name->x + name->width / 2, name->y + name->height / 2, low->x + low->width / 2,
         low->y + low->height / 2);
    frame();
    // The page asked its question (this fixture records the box); the answer moves him.
    EXPECT_EQ(pending_action.person_id, mover);
    EXPECT_EQ(pending_action.action_id, 146);
    ASSERT_FALSE(team_page_fixture::boxes.empty());
    EXPECT_EQ(team_page_fixture::boxes.back().title, "Question");
    // The recorded box has no button to click, so the test gives the answer itself by carrying out
    // the pending action.
    perform_pending_player_action(3, pending_action, true);
    frame();
    frame();
    EXPECT_EQ(database->get_player(mover)->team_id, low_a->team_id);
    EXPECT_TRUE(low_a->is_on_active_roster(mover));
    // A new page is built so that the list is filled from the changed rosters, not left over from
    // the page that asked the question.
    new TEAM_PAGE(top->team_id, 5, 0);
    manager_->show_area(AREA_CONTENT);
    frame();
    page = current();
    ASSERT_NE(page, nullptr);
    bool listed = false;
    const SMALL_PLAYER_LIST_PANEL* shown = page->roster_group_panels[2];
    for (int32_t i = 0; i < shown->players.count; ++i)
        listed = listed || static_cast<PLAYER*>(shown->players.items[i])->id == mover;
    EXPECT_TRUE(listed);
}

TEST_F(TeamPageOnDisplay, AMoveToTripleAAChartSubstituteAndASliderAreThereAgainAfterTheGameIsReopened)
{
    if (!ready())
        return;
    // This lasts for this test only, as SetUp installs the recorder again for the next one.
    page_base_services().make_box = nullptr; // the real question box
    add_two_affiliates();
    // Every entry of chart 0 is emptied, so the substitute and his starts found later can only
    // come from this test's own steps.
    for (int32_t p = 0; p < TEAM_DEPTH_CHART_ENTRIES; ++p)
        top->depth_charts[0][p] = TEAM_DEPTH_CHART_ENTRY();
    top->manager_strategies[0][0] = TEAM_STRATEGY();

    // The Transactions overview: an active roster name dragged onto the Triple A list.
    TEAM_PAGE* page = show_tab(5);
    ASSERT_NE(page, nullptr);
    const int32_t triple_a = SMALL_LIST_FIRST_AFFILIATE;
    // The id is taken while high_a is valid; after the reopening only the number can be used.
    const int32_t triple_a_id = high_a->team_id;
    ASSERT_EQ(top->affiliates[0], high_a->team_id);
    SMALL_PLAYER_LIST_PANEL* aaa = list_of_group(page, triple_a);
    ASSERT_NE(aaa, nullptr);
    WM_BUTTON* name = name_in(page->roster_group_panels[0], 0);
    ASSERT_NE(name, nullptr);
    const int32_t mover = static_cast<int32_t>(name->drag_user_data_1);
    centre_drag(name, aaa);
    MESSAGE_BOX* box = settled_box();
    ASSERT_NE(box, nullptr) << "the move asks first";
    // The question alone must not move him: the record still names the old team until OK is
    // clicked.
    EXPECT_EQ(database->get_player(mover)->team_id, top->team_id);
    WM_BUTTON* ok = nullptr;
    // The button is picked by its kind, so the order of the buttons in the box does not matter.
    for (int32_t i = 0; i < box->record_count; ++i)
        if (box->records[i].kind == DIALOG_BUTTON_POSITIVE)
            ok = box->records[i].button;
    ASSERT_NE(ok, nullptr);
    // On the server: the box's face and its OK caption drawn.
    EXPECT_GT(ink(box), 200);
    EXPECT_GT(ink(ok), 10);
    EXPECT_EQ(std::string(ok->get_text()), "OK");
    centre_click(ok);
    ASSERT_TRUE(frames_until([&] { return database->get_player(mover)->team_id == high_a->team_id; }));
    // The record changes before the page does, so this is a second wait. Each look fetches the
    // page again and leaves the newest one in page for the lines below.
    ASSERT_TRUE(frames_until(
        [&]
        {
            page = current();
            return page != nullptr && name_in(list_of_group(page, triple_a), mover) != nullptr;
        }));
    motion(5, H - 5, false);
    frame();
    // Looked up once more because the frames run since the wait may have replaced the row.
    WM_BUTTON* row = name_in(list_of_group(page, triple_a), mover);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(std::string(row->get_text()).find(database->get_player(mover)->get_last_name()),
              std::string::npos)
        << row->get_text();
    EXPECT_GT(ink(row), 5);
    // The picture and position are copied as values to be compared after the reopening, when this
    // widget is gone.
    const std::vector<uint32_t> row_pixels = pixels(row);
    const int16_t row_x = row->x, row_y = row->y;

    // The versus-RHP chart: a roster name onto the shortstop's "Substitute 1", then
    // "Ev. 10th Game" from his "Starts" list.
    page = show_tab(18);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* roster = roster_name(page);
    ASSERT_NE(roster, nullptr);
    const int32_t substitute = static_cast<int32_t>(roster->drag_user_data_1);
    // The arguments are chart, position, place within the position and which widget is wanted:
    // false gives the place to drop on, true the name shown in it.
    WM_SCREEN_OBJECT* slot = page->drop_targets[TEAM_PAGE::get_depth_target_index(0, 6, 1, false)];
    ASSERT_NE(slot, nullptr);
    centre_drag(roster, slot);
    EXPECT_EQ(top->depth_charts[0][6].utility1.player_id, substitute);
    page = current();
    ASSERT_NE(page, nullptr);
    auto* starts = dynamic_cast<WM_LIST_BOX*>(page->depth_chart_grids[0]->get_cell(3, 5));
    ASSERT_NE(starts, nullptr);
    centre_click(starts);
    ASSERT_NE(starts->popup_menu, nullptr);
    WM_BUTTON* tenth = nullptr;
    // The loop is bounded and accepts null lines, so a short list ends in the ASSERT below instead
    // of a bad access.
    for (int32_t r = 0; r < 20 && tenth == nullptr; ++r)
        if (WM_BUTTON* line = starts->popup_menu->get_item(r); line != nullptr && line->user_data_2 == 10)
            tenth = line;
    ASSERT_NE(tenth, nullptr);
    // The centre of the line is computed at the moment of the click, so a popup still moving would
    // be missed.
    ASSERT_TRUE(settle(starts->popup_menu));
    centre_click(tenth);
    frame();
    EXPECT_EQ(top->depth_charts[0][6].utility1.starts, 10);
    // The tab is built anew, so the list shows what was stored and not what the click left in the
    // old widget.
    page = show_tab(18);
    starts = dynamic_cast<WM_LIST_BOX*>(page->depth_chart_grids[0]->get_cell(3, 5));
    ASSERT_NE(starts, nullptr);
    EXPECT_EQ(starts->selected_value, 10);
    EXPECT_GT(ink(starts), 5);
    const std::vector<uint32_t> starts_pixels = pixels(starts);

    // The strategy tab: the first slider dragged to its right end.
    page = show_tab(22);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->strategy_sliders.empty());
    WM_SCROLLBAR* bar = page->strategy_sliders[0]->scroll_bar;
    ASSERT_NE(bar, nullptr);
    const std::vector<uint32_t> bar_before = pixels(bar);
    drag(bar->x + bar->width / 2, bar->y + bar->height / 2, bar->x + bar->width - 2,
         bar->y + bar->height / 2);
    frame();
    const int32_t stealing = top->manager_strategies[0][0].stealing;
    EXPECT_GT(stealing, 0);
    // Again a new page: the thumb's picture now follows from the stored number, which makes it
    // comparable with the one after reopening.
    page = show_tab(22);
    bar = page->strategy_sliders[0]->scroll_bar;
    const std::vector<uint32_t> bar_after = pixels(bar);
    EXPECT_NE(bar_after, bar_before) << "the thumb moved on the screen";

    // Saved, closed and opened again from disk: in the records and on the screen.
    reopen_game();
    // The ASSERTs inside reopen_game end only that function. Without this check the test would go
    // on with a game that did not open.
    if (HasFatalFailure())
        return;
    // The records are checked before the screen, which tells a failure in saving or loading from
    // one in drawing.
    EXPECT_EQ(database->get_player(mover)->team_id, triple_a_id);
    EXPECT_TRUE(database->get_team(triple_a_id)->is_on_active_roster(mover));
    EXPECT_EQ(top->depth_charts[0][6].utility1.player_id, substitute);
    EXPECT_EQ(top->depth_charts[0][6].utility1.starts, 10);
    EXPECT_EQ(top->manager_strategies[0][0].stealing, stealing);
    page = show_tab(5);
    row = name_in(list_of_group(page, triple_a), mover);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->x, row_x);
    EXPECT_EQ(row->y, row_y);
    // Every pixel must agree, which works because show_tab parked the pointer both times.
    EXPECT_TRUE(pixels(row) == row_pixels);
    page = show_tab(18);
    starts = dynamic_cast<WM_LIST_BOX*>(page->depth_chart_grids[0]->get_cell(3, 5));
    ASSERT_NE(starts, nullptr);
    EXPECT_EQ(starts->selected_value, 10);
    EXPECT_TRUE(pixels(starts) == starts_pixels);
    page = show_tab(22);
    EXPECT_TRUE(pixels(page->strategy_sliders[0]->scroll_bar) == bar_after);
}

// Under the sanitizers: a menu entry that opens another page from the menu's own line, a
// chart name dropped from its own button onto a place of the page the drop rebuilds, and
// a slider whose page is rebuilt while its thumb is held.
TEST_F(TeamPageOnDisplay, AMenuActionADropAndASliderOutliveThePagesTheyRebuild)
{
    if (!ready())
        return;
    for (int32_t p = 0; p < TEAM_DEPTH_CHART_ENTRIES; ++p)
        top->depth_charts[0][p] = TEAM_DEPTH_CHART_ENTRY();
    const int32_t catcher = top->active_roster[2];
    top->depth_charts[0][2].starter = catcher;
    TEAM_PAGE* page = show_tab(18);
    ASSERT_NE(page, nullptr);
    // The catcher's own name onto his position's "Substitute 2".
    WM_SCREEN_OBJECT* from = page->drop_targets[TEAM_PAGE::get_depth_target_index(0, 2, 0, true)];
    WM_SCREEN_OBJECT* to = page->drop_targets[TEAM_PAGE::get_depth_target_index(0, 2, 2, false)];
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    centre_drag(from, to);
    frame();
    // The drop moves the player and does not copy him: he appears as second substitute and the
    // starter's place falls back to 0.
    EXPECT_EQ(top->depth_charts[0][2].utility2.player_id, catcher);
    EXPECT_EQ(top->depth_charts[0][2].starter, 0);

    // His action menu's "Strategy" answers 10: the player strategy tab replaces the page.
    page = current();
    ASSERT_NE(page, nullptr);
    // The place now holds a name, so the name widget is asked for with true; the drop itself went
    // to the place, with false.
    WM_SCREEN_OBJECT* placed = page->drop_targets[TEAM_PAGE::get_depth_target_index(0, 2, 2, true)];
    ASSERT_NE(placed, nullptr);
    centre_click(placed, 3);
    PLAYER_ACTION_MENU* menu = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* m = dynamic_cast<PLAYER_ACTION_MENU*>(o))
            menu = m;
    ASSERT_NE(menu, nullptr);
    WM_BUTTON* strategy = nullptr;
    for (int32_t r = 0; r < 60 && strategy == nullptr; ++r)
        if (WM_BUTTON* line = menu->get_item(r); line != nullptr && line->user_data_2 == 9)
            strategy = line;
    ASSERT_NE(strategy, nullptr);
    // The menu must be at rest before the line's centre is computed for the click.
    ASSERT_TRUE(settle(menu));
    centre_click(strategy);
    // The page opened by the menu line may arrive some frames later, so the test waits for tab 23
    // and fails after the time limit.
    ASSERT_TRUE(frames_until(
        [&]
        {
            TEAM_PAGE* shown = current();
            return shown != nullptr && shown->tab_item_id == 23;
        }));
    EXPECT_EQ(current()->strategy_player_id, catcher);
    frame();
    // Searched through the list because menu itself may have been deleted together with the page
    // change.
    for (WM_SCREEN_OBJECT* o : top_level_list)
        EXPECT_FALSE(dynamic_cast<PLAYER_ACTION_MENU*>(o) != nullptr && o->visible) << "the menu went";

    // A slider held while its page is rebuilt, then moved and let go.
    page = show_tab(22);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->strategy_sliders.empty());
    WM_SCROLLBAR* bar = page->strategy_sliders[0]->scroll_bar;
    // Plain numbers are kept because the rebuild below deletes the bar; the later events must not
    // be computed from it.
    const int x = bar->x + bar->width / 2, y = bar->y + bar->height / 2;
    motion(x, y, false);
    frame();
    button(ButtonPress, 1, x, y);
    frame();
    motion(x + 10, y, true);
    frame();
    // The rebuild comes while the button is down and the thumb is being dragged. The move and
    // release that follow reach a page whose held thumb no longer exists, and a use of the old
    // widget would show up in a sanitizer run.
    manager_->request_rebuild(AREA_CONTENT);
    frame();
    frame();
    motion(x + 40, y, true);
    frame();
    button(ButtonRelease, 1, x + 40, y);
    frame();
    page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, 22);
}
} // namespace

namespace
{
// The front office in the window: the Finances view's ticket price typed key by key,
// then Advanced Info, its three columns drawn as the program drew them, and back to
// Finances, where the price typed shows.
TEST_F(TeamPageOnDisplay, ATicketPriceTypedByKeysShowsAgainAfterAdvancedInfo)
{
    if (!ready())
        return;
    league(1)->rules_financials = true;
    database->world->financial_coefficient = 1.0;
    // The starting price differs from the one typed, so finding 24.5 later proves that the keys
    // arrived.
    top->finances.ticket_price = 9.0;
    const auto open_tab = [&](int32_t tab)
    {
        new TEAM_PAGE(top->team_id, tab, 0);
        manager_->set_current_area(AREA_CONTENT);
        manager_->show_area(AREA_CONTENT);
        frame();
        frame();
        return current();
    };
    // The field is found by its command number in the grids directly under the content, looking at
    // the first five columns of each row. Null is returned when the tab has no such field.
    const auto price_field = [](TEAM_PAGE* page) -> WM_TEXT_EDIT*
    {
        for (WM_SCREEN_OBJECT* o : page->panel_frame->get_content()->get_children())
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int16_t c = 0; c < 5; ++c)
                        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell(c, r));
                            edit != nullptr && edit->user_data_1 == team_page::CMD_TICKET_PRICE)
                            return edit;
        return nullptr;
    };
    TEAM_PAGE* page = open_tab(team_page::TAB_FINANCES);
    ASSERT_NE(page, nullptr);
    WM_TEXT_EDIT* price = price_field(page);
    ASSERT_NE(price, nullptr);
    // A click three pixels inside the right edge gives the field the keyboard before any key is
    // sent.
    click(price->x + price->width - 3, price->y + price->height / 2);
    // Sends press and release from the same event, changing only the type. No modifier is set, so
    // this works for symbols that need no shift. The frame afterwards lets the field take in one
    // key before the next comes.
    const auto key = [&](KeySym symbol)
    {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = peer_;
        e.xkey.window = window_;
        e.xkey.root = DefaultRootWindow(peer_);
        e.xkey.same_screen = True;
        e.xkey.keycode = XKeysymToKeycode(peer_, symbol);
        XSendEvent(peer_, window_, False, KeyPressMask, &e);
        e.xkey.type = KeyRelease;
        XSendEvent(peer_, window_, False, KeyReleaseMask, &e);
        flush();
        frame();
    };
    // End before every BackSpace makes sure the deletion happens behind the last character. Twelve
    // rounds empty a text of up to twelve characters.
    for (int i = 0; i < 12; ++i)
        key(XK_End), key(XK_BackSpace);
    for (KeySym k : {XK_2, XK_4, XK_period, XK_5, XK_0})
        key(k);
    // The text "24.50" is 24.5 as a number, and 24.5 has an exact binary form.
    EXPECT_DOUBLE_EQ(top->finances.ticket_price, 24.5);

    page = open_tab(team_page::TAB_ADVANCED);
    ASSERT_NE(page, nullptr);
    int32_t grids = 0;
    for (WM_SCREEN_OBJECT* o : page->panel_frame->get_content()->get_children())
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
        {
            ++grids;
            // The window shows the grid as the program drew it, point for point.
            const IMAGE* screen = get_screen_image(0);
            // Samples a 5 by 5 net of points inside the grid. With x = 10 and width 300 the
            // columns are 60, 110, 160, 210 and 260. Each point compares the server's pixel with
            // the program's own screen image, and a failed fetch (-1) does not count as equal.
            int same = 0;
            for (int j = 1; j < 6; ++j)
                for (int i = 1; i < 6; ++i)
                {
                    const int x = grid->x + grid->width * i / 6, y = grid->y + grid->height * j / 6;
                    same += count(x, y, 1, 1, screen->get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y))) == 1;
                }
            EXPECT_EQ(same, 25);
        }
    EXPECT_EQ(grids, 3);

    page = open_tab(team_page::TAB_FINANCES);
    ASSERT_NE(page, nullptr);
    price = price_field(page);
    ASSERT_NE(price, nullptr);
    // Searching for part of the text leaves room for a currency sign or a trailing zero, as in
    // "24.50".
    EXPECT_NE(std::string(price->text.c_str()).find("24.5"), std::string::npos) << price->text.c_str();
}
} // namespace

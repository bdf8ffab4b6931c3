// The report browser page in the program's window on a private X server, with the
// shipped skin at 1024 x 768 and the areas start-up builds: a box score of the open game
// read back with XGetImage where the laid-out tree put its head text, its head row's fill
// and its totals row's border; wheel steps move the rows 20 px each; a click on a player
// link writes his page afresh from the open game and shows it; Back shows the box score
// again with the same rows at the same pixels, Forward the player again; on a statistics
// page a sortable head's click reorders the rows on the screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/app_test_install.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/skin/shipped_skin.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_grid.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"
#include "model/database/database.h"
#include "pages/shell/browser_page.h"
#include "pages/shell/shell_pages.h"
#include "platform/image.h"
#include "platform/platform_poll.h"
#include "platform/x_test_support.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/open_game.h"

namespace browser_page_display_test
{
namespace fs = std::filesystem;

struct GAME_BUILDER : database_game_fixture::DatabaseGameTest
{
    using DatabaseGameTest::build_game;
};

Display* peer = nullptr;

bool open_program_window(const WINDOW_DESCRIPTION& asked)
{
    WINDOW_DESCRIPTION description = asked;
    description.width = 1024;
    description.height = 768;
    if (!open_window(description, 0))
        return false;
    peer = XOpenDisplay(nullptr);
    return peer != nullptr;
}

HTML_ELEMENT_NODE* find_node(HTML_ELEMENT_NODE* node, const std::function<bool(HTML_ELEMENT_NODE*)>& wanted)
{
    if (node == nullptr)
        return nullptr;
    if (wanted(node))
        return node;
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        if (HTML_ELEMENT_NODE* hit = find_node(node->get_child(i), wanted))
            return hit;
    return nullptr;
}

// What a label shows, in the program's text form.
std::string label_string(const WM_SCRIPT* label)
{
    std::string buffer(label->text.get_text_length() + 1, '\0');
    label->text.to_text(label->text.value, buffer.data(), buffer.size());
    return buffer.c_str();
}

// The labels the node and its descendants made, in tree order.
void collect_labels(HTML_ELEMENT_NODE* node, std::vector<WM_SCRIPT*>& labels)
{
    for (int32_t i = 0; i < node->scripts.count; ++i)
        labels.push_back(static_cast<WM_SCRIPT*>(static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i])));
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        collect_labels(node->get_child(i), labels);
}

std::string text_of(HTML_ELEMENT_NODE* node)
{
    std::vector<WM_SCRIPT*> labels;
    collect_labels(node, labels);
    std::string text;
    for (const WM_SCRIPT* label : labels)
        text += label_string(label);
    return text;
}

WM_SCRIPT* first_label(HTML_ELEMENT_NODE* node)
{
    std::vector<WM_SCRIPT*> labels;
    collect_labels(node, labels);
    return labels.empty() ? nullptr : labels.front();
}

HTML_LINK* find_link(HTML_ELEMENT_NODE* node, const char* target_end)
{
    HTML_LINK* found = nullptr;
    find_node(node,
              [&](HTML_ELEMENT_NODE* n)
              {
                  for (int32_t i = 0; i < n->buttons.count && found == nullptr; ++i)
                  {
                      auto* link =
                          dynamic_cast<HTML_LINK*>(static_cast<WM_SCREEN_OBJECT*>(n->buttons.items[i]));
                      const std::string target = link != nullptr ? link->link_target.c_str() : "";
                      const std::string end = target_end;
                      if (target.size() >= end.size() &&
                          target.compare(target.size() - end.size(), end.size(), end) == 0)
                          found = link;
                  }
                  return found != nullptr;
              });
    return found;
}

const WM_SCREEN_OBJECT* find_object(const WM_SCREEN_OBJECT* object,
                                    const std::function<bool(const WM_SCREEN_OBJECT*)>& wanted)
{
    if (object == nullptr)
        return nullptr;
    if (wanted(object))
        return object;
    for (const WM_SCREEN_OBJECT* child : object->get_children())
        if (const WM_SCREEN_OBJECT* hit = find_object(child, wanted))
            return hit;
    return nullptr;
}

class BrowserPageOnDisplay : public app_test::APP_INSTALL
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        APP_INSTALL::SetUp();
        fs::remove_all(data + "/skins/vorn modern");
        kwel_test::install_shipped_skin(data, "vorn modern");
        // The report templates and the text engine's files, as installed.
        for (const char* folder : {"templates", "text"})
            if (!fs::exists(data + "/" + folder))
                fs::create_directory_symlink(kwel_test::source_folder() + "/data/" + folder,
                                             data + "/" + folder);
        app_window_opener = open_program_window;
        install_shell();
        ASSERT_TRUE(start()) << problem.c_str();
        boxes_ = std::make_unique<RECORDING_HOOKS>();
        set_idle_wait(0);
        local_user.show_start_dialog = 0;
        APP_FRAMEWORK::logo_displaying();
        APP_FRAMEWORK::create_starting_pages();
        app_page_manager->show_area(app_page_manager->current_area_index);
        // The small game of the database tests, saved and opened as the Load Game
        // dialog opens a game.
        delete db;
        db = new DATABASE("league.lg");
        GAME_BUILDER::build_game(*db);
        db->game_loaded = 1;
        db->create_folder_tree();
        ASSERT_TRUE(db->save_database(true)) << (boxes_->errors.empty() ? "" : boxes_->errors.back());
        delete db;
        db = new DATABASE("league.lg");
        ASSERT_TRUE(db->open_database());
        request_rebuild_of_every_area();
        // What the Load Game dialog does next: the game's starting page with the top
        // area and the bottom bar.
        ASSERT_NE(shell_services().open_starting_page, nullptr);
        shell_services().open_starting_page();
        frames(5);
        // A box score of the site, as a played game leaves it (its first player link
        // names player 1 of this game).
        html = get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path();
        if (!fs::exists(html + "/styles.css"))
            fs::copy_file(kwel_test::source_folder() + "/data/templates/styles.css", html + "/styles.css");
        fs::create_directories(html + "/box_scores");
        fs::copy_file(kwel_test::source_folder() + "/tests/reports/golden/box_score_12_innings.html",
                      html + "/box_scores/game_box_1.html", fs::copy_options::overwrite_existing);
        fs::remove(html + "/players/player_1.html");
        frames(3);
    }
    void TearDown() override
    {
        if (peer != nullptr)
            XCloseDisplay(peer);
        peer = nullptr;
        reset_shell();
        reset_databases();
        boxes_.reset();
        APP_INSTALL::TearDown();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            XSync(peer, False);
            XSync(get_x_display(), False);
            platform_poll();
            APP_FRAMEWORK::run_gui_frame();
            XSync(get_x_display(), False);
        }
    }
    void pointer_to(int px, int py)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer;
        e.xmotion.window = get_x_window();
        e.xmotion.root = DefaultRootWindow(peer);
        e.xmotion.x = px;
        e.xmotion.y = py;
        e.xmotion.same_screen = True;
        XSendEvent(peer, get_x_window(), False, PointerMotionMask, &e);
        frames(2);
    }
    void press(unsigned button, int px, int py)
    {
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonPress, button, px, py);
        frames(2);
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonRelease, button, px, py);
        frames(3);
    }
    uint32_t pixel(int px, int py)
    {
        XImage* image = XGetImage(peer, get_x_window(), px, py, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0xDEADBEEF;
        const uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
        XDestroyImage(image);
        return p;
    }
    int count_colour(int x, int y, int w, int h, uint32_t colour)
    {
        XImage* image = XGetImage(peer, get_x_window(), x, y, static_cast<unsigned>(w),
                                  static_cast<unsigned>(h), AllPlanes, ZPixmap);
        if (image == nullptr)
            return -1;
        int n = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                n += (static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu) == colour ? 1 : 0;
        XDestroyImage(image);
        return n;
    }
    // The window as the server shows it, saved under the build folder for a look.
    void save_screenshot(const char* name)
    {
        XImage* image = XGetImage(peer, get_x_window(), 0, 0, 1024, 768, AllPlanes, ZPixmap);
        if (image == nullptr)
            return;
        IMAGE picture(1024, 768);
        for (int16_t y = 0; y < 768; ++y)
        {
            COLOUR* row = picture.get_row(y);
            for (int16_t x = 0; x < 1024; ++x)
                row[x] = 0xFF000000u | (static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
        }
        XDestroyImage(image);
        const std::string folder_path = fs::current_path().string() + "/test_work/browser_page_display";
        fs::create_directories(folder_path);
        FOLDER folder = kwel_test::folder_at(folder_path);
        picture.save_png_file(&folder, name);
    }
    // The browser panel the content area shows.
    BROWSER_PANEL* current_panel() const
    {
        const WM_SCREEN_OBJECT* found =
            find_object(app_page_manager->get_area_container(AREA_CONTENT), [](const WM_SCREEN_OBJECT* o)
                        { return dynamic_cast<const BROWSER_PANEL*>(o) != nullptr; });
        return const_cast<BROWSER_PANEL*>(static_cast<const BROWSER_PANEL*>(found));
    }
    BROWSER_PAGE* shown_page() const { return dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page()); }
    BROWSER* shown_browser() const
    {
        BROWSER_PANEL* panel = current_panel();
        return panel != nullptr ? panel->get_browser() : nullptr;
    }
    HTML_ELEMENT_NODE* body() const
    {
        BROWSER* browser = shown_browser();
        return browser != nullptr && browser->get_parser() != nullptr ? browser->get_parser()->get_body()
                                                                      : nullptr;
    }
    // Frames until the browser shows the file.
    bool wait_for_file(const char* name)
    {
        return kwel_test::wait_until(
            6000,
            [&]
            {
                FOLDER folder;
                KWEL_STRING file;
                return !BROWSER_PANEL::reload_requested && shown_browser() != nullptr && body() != nullptr &&
                       get_last_browser_page(&folder, &file) && std::string(file.c_str()) == name;
            },
            [&] { frames(1); });
    }
    // The window's rows of the first head cell of every data table, where the
    // laid-out tree puts them now.
    std::vector<int> head_rows_on_screen()
    {
        std::vector<int> rows;
        find_node(body(),
                  [&](HTML_ELEMENT_NODE* n)
                  {
                      if (n->element_type == HTML_TR && n->get_child_count() > 0)
                          if (WM_SCRIPT* label = first_label(n->get_child(0)))
                              rows.push_back(label->y);
                      return false;
                  });
        return rows;
    }

    void sort_on_statistics_page();

    std::string html;
    std::unique_ptr<RECORDING_HOOKS> boxes_;
};

// On a statistics page of a played league, a sortable head's click reorders the rows
// on the screen.
void BrowserPageOnDisplay::sort_on_statistics_page()
{
    // A statistics page of a played league, one folder below the sheet.
    fs::create_directories(html + "/leagues");
    fs::copy_file(kwel_test::source_folder() + "/tests/reports/golden/league_stats_played_hostile.html",
                  html + "/leagues/league_1_stats.html", fs::copy_options::overwrite_existing);
    FOLDER leagues = kwel_test::folder_at(html + "/leagues");
    ASSERT_TRUE(open_browser_page(leagues, "league_1_stats.html"));
    app_page_manager->show_all_areas(AREA_CONTENT);
    ASSERT_TRUE(wait_for_file("league_1_stats.html"));
    frames(3);
    HTML_LINK* head = nullptr;
    find_node(body(),
              [&](HTML_ELEMENT_NODE* n)
              {
                  for (int32_t i = 0; i < n->buttons.count && head == nullptr; ++i)
                  {
                      auto* link =
                          dynamic_cast<HTML_LINK*>(static_cast<WM_SCREEN_OBJECT*>(n->buttons.items[i]));
                      if (link != nullptr && link->data_command == HTML_LINK_SORT &&
                          std::string(link->get_text()) == "HR")
                          head = link;
                  }
                  return head != nullptr;
              });
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->owner_node, nullptr);
    // The link's text run stands in the head cell, the cell in the head row.
    HTML_ELEMENT_NODE* head_cell = head->owner_node;
    while (head_cell != nullptr && head_cell->element_type != HTML_TD)
        head_cell = head_cell->parent;
    ASSERT_NE(head_cell, nullptr);
    HTML_ELEMENT_NODE* head_row = head_cell->parent;
    ASSERT_NE(head_row, nullptr);
    HTML_ELEMENT_NODE* table = head_row->parent;
    int column = -1;
    for (int32_t i = 0; i < head_row->get_child_count(); ++i)
        if (head_row->get_child(i) == head_cell)
            column = i;
    ASSERT_GE(column, 0);
    // The wheel brings the table into view.
    {
        WM_GRID* grid = current_panel()->get_grid();
        const int wx = grid->x + grid->width / 2, wy = grid->y + grid->height / 2;
        pointer_to(wx, wy);
        // Down until the head stands in the view's upper half or the page's end is reached.
        int last = -1;
        for (int step = 0; step < 200 && head->y > grid->y + grid->height / 2 &&
                           current_panel()->get_scroll_position() != last;
             ++step)
        {
            last = current_panel()->get_scroll_position();
            press(5, wx, wy);
        }
        ASSERT_GE(head->y, grid->y);
        ASSERT_LT(head->y + head->height, grid->y + grid->height) << "the head is in view";
    }
    // The table's rows as the screen stacks them: (y, team, home runs).
    struct ROW
    {
        int y;
        std::string team;
        int value;
    };
    auto rows_on_screen = [&]()
    {
        std::vector<ROW> rows;
        bool below = false;
        for (int32_t i = 0; i < table->get_child_count(); ++i)
        {
            HTML_ELEMENT_NODE* row = table->get_child(i);
            if (row == head_row)
            {
                below = true;
                continue;
            }
            // The sortable block: the rows below the head that neither end it nor keep
            // their place (Total, Average).
            if (!below || row->element_type != HTML_TR || row->get_child_count() <= column ||
                (row->style != nullptr && row->style->sort_kind < 0))
                continue;
            WM_SCRIPT* label = first_label(row->get_child(column));
            if (label == nullptr)
                continue;
            rows.push_back(
                {label->y, text_of(row->get_child(0)), std::atoi(text_of(row->get_child(column)).c_str())});
        }
        std::sort(rows.begin(), rows.end(), [](const ROW& a, const ROW& b) { return a.y < b.y; });
        return rows;
    };
    const std::vector<ROW> before = rows_on_screen();
    ASSERT_GE(before.size(), 2u);
    const int first_row_y = before.front().y;
    std::vector<uint32_t> strip_before;
    for (int x = head->x - 300; x < head->x + 200; x += 5)
        strip_before.push_back(pixel(std::clamp(x, 0, 1023), first_row_y + 4));

    const int hx = head->x + head->width / 2, hy = head->y + head->height / 2;
    // The first click may find the rows already in its direction: the second reverses.
    std::vector<ROW> after;
    bool moved = false;
    for (int click = 0; click < 2 && !moved; ++click)
    {
        pointer_to(hx, hy);
        press(1, hx, hy);
        frames(3);
        after = rows_on_screen();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            moved = moved || before[i].value != after[i].value;
    }
    ASSERT_TRUE(moved) << "a click changed the order";
    const bool down = std::is_sorted(after.begin(), after.end(),
                                     [](const ROW& a, const ROW& b) { return a.value > b.value; });
    const bool up = std::is_sorted(after.begin(), after.end(),
                                   [](const ROW& a, const ROW& b) { return a.value < b.value; });
    EXPECT_TRUE(down || up) << "ordered by the clicked column";
    std::vector<uint32_t> strip_after;
    for (int x = head->x - 300; x < head->x + 200; x += 5)
        strip_after.push_back(pixel(std::clamp(x, 0, 1023), first_row_y + 4));
    EXPECT_NE(strip_after, strip_before) << "the screen shows another first row";
    save_screenshot("statistics_sorted.png");
    EXPECT_TRUE(boxes_->errors.empty()) << boxes_->errors.front();
}

TEST_F(BrowserPageOnDisplay, BoxScoreScrollsFollowsAPlayerLinkAndComesBackWhereItWasAndAHeadClickSorts)
{
    FOLDER boxes = kwel_test::folder_at(html + "/box_scores");
    ASSERT_TRUE(open_browser_page(boxes, "game_box_1.html"));
    // As a menu or link callback ends: its result shows the areas with their new pages.
    app_page_manager->show_all_areas(AREA_CONTENT);
    ASSERT_TRUE(wait_for_file("game_box_1.html"));
    frames(3);
    BROWSER_PANEL* panel = current_panel();
    ASSERT_NE(panel, nullptr);
    WM_GRID* grid = panel->get_grid();
    ASSERT_NE(grid, nullptr);
    WM_MANAGER* content = app_page_manager->get_area_container(AREA_CONTENT);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->visible);
    EXPECT_EQ(get_screen_width(0), 1024);
    EXPECT_EQ(get_screen_height(0), 768);

    // The head row of the batting table: white bold text on the dark fill.
    HTML_ELEMENT_NODE* head = find_node(body(),
                                        [](HTML_ELEMENT_NODE* n) {
                                            return n->element_type == HTML_TR && n->get_child_count() > 5 &&
                                                   text_of(n->get_child(1)) == "AB";
                                        });
    ASSERT_NE(head, nullptr);
    WM_SCRIPT* ab = first_label(head->get_child(1));
    ASSERT_NE(ab, nullptr);
    save_screenshot("box_score.png");
    EXPECT_GT(count_colour(ab->x, ab->y, ab->width, ab->height, 0xFFFFFF), 3) << "the head's text colour";
    EXPECT_EQ(pixel(ab->x - 1, ab->y + ab->height / 2), 0x15203Eu) << "the head row's fill";
    // The totals row's 1 px top border in the head's colour, the row's own fill below it.
    HTML_ELEMENT_NODE* totals = find_node(body(),
                                          [](HTML_ELEMENT_NODE* n) {
                                              return n->element_type == HTML_TR && n->get_child_count() > 1 &&
                                                     text_of(n->get_child(0)) == "Totals";
                                          });
    ASSERT_NE(totals, nullptr);
    WM_SCRIPT* label = first_label(totals->get_child(1));
    ASSERT_NE(label, nullptr);
    HTML_ELEMENT_NODE* cell = totals->get_child(1);
    ASSERT_GT(cell->border_scripts.count, 0) << "the totals cells draw a top border";
    auto* strip = static_cast<WM_SCREEN_OBJECT*>(cell->border_scripts.items[0]);
    EXPECT_EQ(strip->height, 1);
    if (strip->y >= grid->y && strip->y < grid->y + grid->height)
    {
        EXPECT_EQ(pixel(label->x + label->width / 2, strip->y), 0x15203Eu) << "the 1 px border";
        EXPECT_NE(pixel(label->x + label->width / 2, strip->y + 2), 0x15203Eu) << "only 1 px";
    }

    // Two wheel steps down over the page: every row 40 px higher.
    const std::vector<int> rows_before = head_rows_on_screen();
    ASSERT_GT(rows_before.size(), 20u);
    const int wheel_x = grid->x + grid->width / 2, wheel_y = grid->y + grid->height / 2;
    pointer_to(wheel_x, wheel_y);
    press(5, wheel_x, wheel_y);
    press(5, wheel_x, wheel_y);
    frames(3);
    const std::vector<int> rows_after = head_rows_on_screen();
    ASSERT_EQ(rows_after.size(), rows_before.size());
    for (size_t i = 0; i < rows_before.size(); ++i)
        EXPECT_EQ(rows_after[i], rows_before[i] - 40) << "row " << i;
    EXPECT_EQ(panel->get_scroll_position(), 40);
    // What the screen shows at the head's new place moved with it.
    EXPECT_GT(count_colour(ab->x, ab->y, ab->width, ab->height, 0xFFFFFF), 3);
    // Player 1's link, scrolled to where a narrow view stacks the teams one under the
    // other: his page is written from the open game and shown.
    HTML_LINK* link = find_link(body(), "players/player_1.html");
    ASSERT_NE(link, nullptr);
    for (int step = 0; step < 40 && link->y + link->height >= grid->y + grid->height; ++step)
    {
        press(5, wheel_x, wheel_y);
        frames(2);
    }
    const int32_t left_at = panel->get_scroll_position();
    const std::vector<int> rows_left = head_rows_on_screen();
    // The browser and its grid are built anew for every page: keep their places.
    // A row of the page in view: the head's, or the link's where the head scrolled away.
    const int scrolled_ab_y =
        ab->y >= grid->y ? ab->y + ab->height / 2 : link->y + link->height / 2;
    const int grid_x = grid->x, grid_y = grid->y, grid_height = grid->height;
    std::vector<uint32_t> strip_before;
    for (int x = grid_x + 10; x < grid_x + 400; x += 7)
        strip_before.push_back(pixel(x, scrolled_ab_y));
    ASSERT_GE(link->y, grid_y);
    ASSERT_LT(link->y + link->height, grid_y + grid_height) << "the link is in view";
    const int link_x = link->x + link->width / 2, link_y = link->y + link->height / 2;
    ASSERT_FALSE(fs::exists(html + "/players/player_1.html"));
    pointer_to(link_x, link_y);
    press(1, link_x, link_y);
    ASSERT_TRUE(wait_for_file("player_1.html"));
    frames(3);
    ASSERT_TRUE(fs::exists(html + "/players/player_1.html"));
    const std::string written = kwel_test::read_file(html + "/players/player_1.html");
    EXPECT_NE(written.find("Abel"), std::string::npos) << "the open game's player 1";
    EXPECT_EQ(current_panel()->get_scroll_position(), 0) << "a new page starts at its top";
    EXPECT_NE(text_of(body()).find("Abel"), std::string::npos) << "the shown page names him";

    // Back: the box score at the place it was left, the same pixels on the same rows.
    // The top area's Back button, clicked as the user clicks it.
    const WM_SCREEN_OBJECT* back =
        find_object(app_page_manager->get_area_container(AREA_TOP),
                    [](const WM_SCREEN_OBJECT* o) { return o->user_data_1 == -1001; });
    ASSERT_NE(back, nullptr);
    pointer_to(back->x + back->width / 2, back->y + back->height / 2);
    press(1, back->x + back->width / 2, back->y + back->height / 2);
    ASSERT_TRUE(wait_for_file("game_box_1.html"));
    frames(4);
    EXPECT_EQ(current_panel()->get_scroll_position(), left_at);
    EXPECT_EQ(head_rows_on_screen(), rows_left);
    std::vector<uint32_t> strip_back;
    for (int x = grid_x + 10; x < grid_x + 400; x += 7)
        strip_back.push_back(pixel(x, scrolled_ab_y));
    EXPECT_EQ(strip_back, strip_before);
    save_screenshot("box_score_after_back.png");

    // Forward: the player's page again, from its top.
    const WM_SCREEN_OBJECT* forward =
        find_object(app_page_manager->get_area_container(AREA_TOP),
                    [](const WM_SCREEN_OBJECT* o) { return o->user_data_1 == -1002; });
    ASSERT_NE(forward, nullptr);
    pointer_to(forward->x + forward->width / 2, forward->y + forward->height / 2);
    press(1, forward->x + forward->width / 2, forward->y + forward->height / 2);
    ASSERT_TRUE(wait_for_file("player_1.html"));
    frames(3);
    EXPECT_EQ(current_panel()->get_scroll_position(), 0);
    EXPECT_NE(text_of(body()).find("Abel"), std::string::npos);
    save_screenshot("player_page.png");

    // The server keeps one window per run of the fixture: the statistics page's sort
    // goes on in it.
    sort_on_statistics_page();
    EXPECT_TRUE(boxes_->errors.empty()) << boxes_->errors.front();
}

} // namespace browser_page_display_test

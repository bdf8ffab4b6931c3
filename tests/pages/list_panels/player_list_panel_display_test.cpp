// The player list panel in a real window: a page embeds a panel of 300 players; a
// second X client clicks the "Age" heading (the youngest first, a second click the
// oldest), reads the first row back from the window and turns the wheel over the rows.
#include <X11/Xutil.h>

#include <memory>
#include <string>
#include <vector>

#include "code/config_file.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/folder.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace player_list_panel_display_test
{
// Shows a list of 300 players in an X window and checks it both through the widget objects and
// through the pixels the server holds. The fixture prepares the skin, the global database and the
// players first, because the page only keeps pointers to the player array and the frame and hands
// them to the panel when it is created. Input travels as X events, so each click or wheel turn
// needs calls of frame() before its result can be read. The skin, the database pointer and the
// panel's static list state are shared by the whole process, so TearDown resets or restores them.
class LIST_PAGE : public WM_PAGE_BASE
{
  public:
    LIST_PAGE(WM_PAGE_MANAGER* m, PTRARRAY* players, PANEL_FRAME* frame)
        : WM_PAGE_BASE(2, m, false, true, 1), players(players), frame(frame)
    {
    }
    // The panel pointer stays null until this runs, which is why the test asserts it before it
    // goes through table().
    void create(WM_PAGE_MANAGER*) override
    {
        panel = new PLAYER_LIST_PANEL(0, 0, 319, 239, PLAYER_LIST_TEAM, players, 0, frame, 0, 0);
        add_object(panel, false);
    }
    PTRARRAY* players;
    PANEL_FRAME* frame;
    PLAYER_LIST_PANEL* panel = nullptr;
};

class PlayerListPanelOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken while the fixture is constructed, before SetUp puts its own database in the global
    // pointer.
    DATABASE* saved = db;
    std::unique_ptr<PANEL_FRAME> panel_frame;
    PTRARRAY players{300};
    LIST_PAGE* page = nullptr;
    CONFIG_FILE settings;
    int8_t screen_font = 0;
    int16_t glyph_width = 0, glyph_height = 0;

    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        // Returning here does not stop the test body, so the test makes the same check before it
        // touches the page.
        if (!ready())
            return;
        reset_gui_skin();
        reset_skin_database_state();
        // The test skin's sort pictures: red for the ascending arrow, blue for the other.
        kwel_test::install_test_skin(kwel_test::make_temp_folder("skin"));
        // The cast assigns just the FOLDER base of the settings, which gives them a temporary
        // folder before init names the file.
        static_cast<FOLDER&>(settings) = kwel_test::folder_at(kwel_test::make_temp_folder("config"));
        settings.init("app", true);
        // The skin sets the screen's text font; the screen outlives the test.
        const IMAGE* screen = get_screen_image(0);
        // These must be read before the skin is loaded below, or TearDown would put back the test
        // skin's font.
        screen_font = screen->get_default_font_id();
        glyph_width = screen->get_default_glyph_width();
        glyph_height = screen->get_default_glyph_height();
        ASSERT_TRUE(get_gui_skin().load("test", &settings, false, nullptr, nullptr));
        FOLDER folder;
        folder.set_from_absolute_path(kwel_test::make_temp_folder("custdata").c_str());
        set_path_variable("$MYCUSTDATA", folder);
        PLAYER_LIST_PANEL::reset_list_state();
        db = new DATABASE("display.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        db->world->leagues.add(league);
        // Ages 20 to 39, fifteen players of each; the first names order each age.
        for (int32_t i = 0; i < 300; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_first_name("Al", db);
            p->set_last_name(("P" + std::to_string(1000 + i)).c_str(), db);
            // Birthdays on 1 January have passed by 1 July 2012, so the age is 2012 minus the
            // year: i = 0 gives 1973 and age 39, i = 19 gives 1992 and age 20.
            p->date_of_birth.set_date(1, 1, static_cast<int16_t>(1973 + i % 20));
            players.add(p);
        }
        // The frame must exist before the page, which passes its plain pointer on to the panel.
        panel_frame = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 0, 319, 239, "Players", nullptr, 0,
                                                    -1, 0, 0, nullptr, nullptr, 0, 0);
        page = new LIST_PAGE(manager_.get(), &players, panel_frame.get());
        frame();
        frame();
    }
    void TearDown() override
    {
        if (IMAGE* screen = get_screen_image(0))
        {
            screen->set_default_font_id(screen_font);
            screen->set_default_glyph_size(glyph_width, glyph_height);
        }
        DISPLAY_GUI::TearDown();
        // The frame goes after the base teardown because the panel was built with a plain pointer
        // to it.
        panel_frame.reset();
        PLAYER_LIST_PANEL::reset_list_state();
        delete db;
        db = saved;
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        remove_path_variable("$MYCUSTDATA");
    }
    TABLE* table() const { return page->panel->table; }
    // Turns the column id 7 into its place in the current view, which is what the cell lookups
    // take; -1 means the view does not show it.
    int16_t age_column() const
    {
        for (int16_t p = 0; p < table()->get_columns(); ++p)
            if (table()->current_view.get_column(p)->id == 7)
                return p;
        return -1;
    }
    // A missing cell, a cell that is not a WM_SCRIPT and a null text all give an empty string, so
    // an empty result does not tell them apart.
    std::string cell_text(int16_t column, int32_t row) const
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(table()->get_cell_object(column, row));
        return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
    }
    // The pixels of the first row's age cell as the server shows them.
    std::vector<uint32_t> first_age_cell_pixels()
    {
        WM_SCREEN_OBJECT* cell = table()->get_cell_object(age_column(), 0);
        std::vector<uint32_t> pixels;
        // An empty result stands for a cell that cannot be read; the test rules it out before it
        // compares two readings.
        if (cell == nullptr || cell->width <= 0 || cell->height <= 0)
            return pixels;
        XImage* image = XGetImage(peer_, window_, cell->x, cell->y, static_cast<unsigned>(cell->width),
                                  static_cast<unsigned>(cell->height), AllPlanes, ZPixmap);
        if (image == nullptr)
            return pixels;
        // Row by row from the top left. The mask keeps the low 24 bits, so a server's unused high
        // byte cannot make equal colours differ.
        for (int j = 0; j < cell->height; ++j)
            for (int i = 0; i < cell->width; ++i)
                pixels.push_back(static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu);
        XDestroyImage(image);
        return pixels;
    }
    // Pixels of the colour in the Age heading as the server shows it.
    int arrow_pixels(COLOUR colour)
    {
        // Row 0 of the grid is the heading, while row 0 of get_cell_object is the first player. A
        // missing heading gives -1, so a check for exactly 0 pixels fails on it too.
        WM_SCREEN_OBJECT* heading = table()->get_grid()->get_cell(age_column(), 0);
        return heading != nullptr
                   ? count_colour(heading->x, heading->y, heading->width, heading->height, colour)
                   : -1;
    }
    // Looks the heading up anew for each click, since a sort may replace the grid's cells. A
    // failed assertion here leaves this helper only, not the test that called it.
    void click_age_heading()
    {
        WM_SCREEN_OBJECT* heading = table()->get_grid()->get_cell(age_column(), 0);
        ASSERT_NE(heading, nullptr);
        click(heading->x + heading->width / 2, heading->y + heading->height / 2);
        frame();
        frame();
    }
};

TEST_F(PlayerListPanelOnDisplay, AClickOnAgeSortsAndTheWheelScrollsTheRows)
{
    if (!ready())
        return;
    ASSERT_NE(page->panel, nullptr);
    ASSERT_NE(table(), nullptr);
    ASSERT_GE(age_column(), 0);
    click_age_heading();
    const TABLE_VIEW_COLUMN* key = table()->current_view.get_sort_column(0);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->id, 7);
    // The test does not fix which direction comes first. If sort_reversed is 1 after the first
    // click, red must show and blue must not, and the second click must bring blue.
    const bool first_ascending = key->sort_reversed != 0;
    EXPECT_GT(arrow_pixels(first_ascending ? COLOUR(0xFF0000) : COLOUR(0x0000FF)), 0)
        << "the sort picture shows";
    EXPECT_EQ(arrow_pixels(first_ascending ? COLOUR(0x0000FF) : COLOUR(0xFF0000)), 0);
    const std::string first_click = cell_text(age_column(), 0);
    const std::vector<uint32_t> first_pixels = first_age_cell_pixels();
    click_age_heading();
    const std::string second_click = cell_text(age_column(), 0);
    const std::vector<uint32_t> second_pixels = first_age_cell_pixels();
    EXPECT_GT(arrow_pixels(first_ascending ? COLOUR(0x0000FF) : COLOUR(0xFF0000)), 0) << "the arrow turns";
    // One click lists the youngest (20 on the world's date) first, the other the oldest.
    EXPECT_TRUE((first_click == "20" && second_click == "39") ||
                (first_click == "39" && second_click == "20"))
        << first_click << " then " << second_click;
    // Ties the flag to the rows: a nonzero sort_reversed goes with the youngest on top.
    EXPECT_EQ(table()->current_view.get_sort_column(0)->sort_reversed != 0 ? "20" : "39", second_click);
    // Without this, an unreadable first cell would differ from a readable second one and the
    // comparison would pass for nothing.
    ASSERT_FALSE(first_pixels.empty());
    EXPECT_NE(first_pixels, second_pixels) << "the window shows the other age";

    // Wheel notches over the rows scroll the grid.
    WM_GRID* grid = table()->get_grid();
    WM_SCREEN_OBJECT* cell = table()->get_cell_object(age_column(), 0);
    ASSERT_NE(cell, nullptr);
    const int32_t before = grid->get_offset();
    // The pointer is moved over the rows and a frame run first, so that the wheel events arrive
    // with the pointer already there.
    send_motion(cell->x + 2, cell->y + 2, false);
    frame();
    // X reports a wheel notch downwards as a press of button 5.
    send_button(ButtonPress, 5, cell->x + 2, cell->y + 2);
    send_button(ButtonPress, 5, cell->x + 2, cell->y + 2);
    frame();
    frame();
    // Only the direction is checked, so the number of rows per notch may change.
    EXPECT_GT(grid->get_offset(), before);
}
} // namespace player_list_panel_display_test

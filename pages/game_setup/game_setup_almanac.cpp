// The game setup page's Almanac Options: the yearly archive of the report site and the
// six automatic dumps of the season, each switch stored the moment it is clicked and each
// dump's profile edited behind the commissioner's gate.
#include <iterator>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/translation.h"

namespace game_setup_almanac_impl
{
// The kind decides how create_almanac_options fills a table row: a heading, note or empty row is
// just a label in column 0, while a switch or profile row can also get a button in column 1. Only
// ROW_SWITCH rows are found by find_switch, so only they can change a world flag.
enum ALMANAC_ROW_KIND : uint8_t
{
    ROW_HEADING,
    ROW_NOTE,
    ROW_EMPTY,
    ROW_SWITCH, // a check box of a world flag, and the button of its profile when it has one
    ROW_PROFILE_LOAD,
};

// One line of the grid. The fields after the caption default to null or 0, so label rows name only
// their kind and caption.
struct ALMANAC_ROW
{
    ALMANAC_ROW_KIND kind;
    const char* caption;
    // A pointer to member, so the same table entry serves to read the flag when the page is built
    // and to write it on a click. It is null outside ROW_SWITCH rows and must not be applied to a
    // world there.
    uint8_t WORLD::*flag = nullptr;
    int32_t command = 0;        // the check box's, or the load button's
    int32_t button_command = 0; // the "Edit Profile" button's (0: none)
};

// The order here is the order on screen, as each entry takes the next grid row. A dump's profile
// button sends its switch's command plus 1: the monthly CSV switch is 4025, its button 4026. The
// archive switch breaks that pattern (4043 and 546), which is why the button command is stored
// instead of computed.
constexpr ALMANAC_ROW ROWS[] = {
    {ROW_HEADING, "Almanac Options"},
    {ROW_SWITCH, "Archive HTML reports annually", &WORLD::archive_reports_annually, GAME_SETUP_ARCHIVE_REPORTS,
     GAME_SETUP_EDIT_ALMANAC_PROFILE},
    {ROW_NOTE, "The almanac will be generated on December 31st."},
    {ROW_NOTE, "Alternately, you can start the almanac manually from the Game menu."},
    {ROW_EMPTY, ""},
    {ROW_PROFILE_LOAD, "Standard profile 'complete almanac'", nullptr, GAME_SETUP_LOAD_COMPLETE_ALMANAC},
    {ROW_PROFILE_LOAD, "Standard profile 'box scores & game logs only'", nullptr, GAME_SETUP_LOAD_SMALL_ALMANAC},
    {ROW_EMPTY, ""},
    {ROW_HEADING, "Automatic Data Dump Options"},
    {ROW_SWITCH, "Monthly data dump to CSV file", &WORLD::monthly_dump_csv, GAME_SETUP_MONTHLY_DUMP_CSV,
     GAME_SETUP_MONTHLY_DUMP_CSV + 1},
    {ROW_SWITCH, "Monthly data dump to Access file", &WORLD::monthly_dump_access, GAME_SETUP_MONTHLY_DUMP_ACCESS,
     GAME_SETUP_MONTHLY_DUMP_ACCESS + 1},
    {ROW_SWITCH, "Monthly data dump to MySQL file", &WORLD::monthly_dump_mysql, GAME_SETUP_MONTHLY_DUMP_MYSQL,
     GAME_SETUP_MONTHLY_DUMP_MYSQL + 1},
    {ROW_EMPTY, ""},
    {ROW_SWITCH, "Yearly data dump to CSV file", &WORLD::yearly_dump_csv, GAME_SETUP_YEARLY_DUMP_CSV,
     GAME_SETUP_YEARLY_DUMP_CSV + 1},
    {ROW_SWITCH, "Yearly data dump to Access file", &WORLD::yearly_dump_access, GAME_SETUP_YEARLY_DUMP_ACCESS,
     GAME_SETUP_YEARLY_DUMP_ACCESS + 1},
    {ROW_SWITCH, "Yearly data dump to MySQL file", &WORLD::yearly_dump_mysql, GAME_SETUP_YEARLY_DUMP_MYSQL,
     GAME_SETUP_YEARLY_DUMP_MYSQL + 1},
};

// Matches the check box's command only: 4025 finds the monthly CSV row, but 4026, its profile
// button, gives null, as do the two profile loads.
const ALMANAC_ROW* find_switch(int32_t command)
{
    for (const ALMANAC_ROW& row : ROWS)
        if (row.kind == ROW_SWITCH && row.command == command)
            return &row;
    return nullptr;
}
} // namespace game_setup_almanac_impl

// Builds the grid in the left half of the section from ROWS, reading the flags as they stand now.
// Without a section frame or a world it adds nothing.
void GAME_SETUP_PAGE::create_almanac_options()
{
    using namespace game_setup_almanac_impl;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (section_frame == nullptr || world == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = section_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t R = game_setup_row_height();
    const int16_t widths[2] = {3, 1};
    // Whole rows that fit, but at least one: with H = 401 and R = 20 it is 400 / 20 = 20, with H =
    // 15 the division gives 0 and 1 is used.
    const auto visible = static_cast<int16_t>((H - 1) / R > 0 ? (H - 1) / R : 1);
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W / 2), static_cast<int16_t>(H - 1), 2, widths, visible,
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    auto button = [&](int32_t row, const char* caption, int32_t command)
    {
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_new_cell_corners(1, row, &x1, &y1, &x2, &y2);
        auto* b = new WM_BUTTON(x1, y1, x2, y2, skin.get_style_set("PANEL_BUTTON_SMALL"), translate(caption), nullptr,
                                page_handle_callback, command, 0, WM_CLICK_RELEASE);
        // A button that could only do nothing for this user is shown greyed, not left to
        // ignore his click.
        b->set_enabled((is_game_setup_command_wired(command, GAME_SETUP_HANDLE_PAGE) ||
                        is_game_setup_command_wired(command, GAME_SETUP_HANDLE_CALLBACK)) &&
                       (command != GAME_SETUP_EDIT_ALMANAC_PROFILE || may_edit_almanac_settings()));
        // A null result means the grid did not take the button, so it is deleted here or it would
        // leak.
        if (grid->set_cell(1, row, b) == nullptr)
            delete b;
    };
    int32_t row = 0;
    for (const ALMANAC_ROW& r : ROWS)
    {
        switch (r.kind)
        {
        case ROW_HEADING:
            grid->new_cell_label(0, row, translate(r.caption), skin.get_style_set("PANEL_PROFILE_TITLE"));
            break;
        case ROW_NOTE:
        case ROW_EMPTY:
            // An empty caption bypasses translate, so a spacer row needs no text entry.
            grid->new_cell_label(0, row, r.caption[0] != '\0' ? translate(r.caption) : "", entry);
            break;
        case ROW_SWITCH:
        {
            WM_SCRIPT* holder = grid->new_cell_label(0, row, "", entry);
            auto* box = new WM_CHECK_BOX(2, 1, skin.get_style_set("DIALOG_CHECK_BOX"), translate(r.caption),
                                         page_handle_callback, r.command, 0);
            box->set_checked(world->*r.flag != 0);
            // The box goes inside the cell's label; when no label was made, nothing else holds the
            // box and it is freed.
            if (holder != nullptr)
                holder->add_object(box, true);
            else
                delete box;
            if (r.button_command != 0)
                button(row, "Edit Profile", r.button_command);
            break;
        }
        case ROW_PROFILE_LOAD:
            grid->new_cell_label(0, row, translate(r.caption), entry);
            button(row, "Load Profile", r.command);
            break;
        }
        // Spacer rows count too, which keeps the grid row equal to the entry's index in ROWS.
        ++row;
    }
    grid->update_visible_rows();
    section_frame->add_object(grid, true);
}

// Stores one switch in the world, found through the same table that built the boxes. An unknown
// command, a missing world or a locked one leaves the flag as it was, and the result is the same
// in every case.
WM_RESULT_CODE GAME_SETUP_PAGE::set_dump_switch(WM_SCREEN_OBJECT* object, int32_t command)
{
    using namespace game_setup_almanac_impl;
    const ALMANAC_ROW* row = find_switch(command);
    WORLD* world = db != nullptr ? db->world : nullptr;
    if (row == nullptr || world == nullptr || world->is_locked())
        return WM_RESULT_NOTHING;
    // The box holds its new state; a command without the box turns the switch over.
    const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
    // With a box the flag becomes exactly 1 or 0. Without one, a null object included, any
    // non-zero flag becomes 0 and 0 becomes 1.
    world->*row->flag = box != nullptr ? (box->checked ? 1 : 0) : (world->*row->flag != 0 ? 0 : 1);
    return WM_RESULT_NOTHING;
}

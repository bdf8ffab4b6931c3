/*
 * Builds one of two credit tabs as a single grid in a panel frame, and changes tabs by making a
 * whole new page. create_page makes the frame and then fills the grid for credits_tab; both tab
 * builders share make_grid and set_columns and write their rows at fixed numbers. handle_page
 * receives the tab and logo clicks through page_handle_callback, while monitor_page watches the
 * key queue for F1.
 */
#include "pages/shell/credits_page.h"

#include "app/framework/app_framework.h"
#include "dialogs/application/product_settings.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "pages/shell/static_info_page.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/file_operations.h"

int32_t credits_page_help_request[2] = {0, 0};

namespace credits_page_impl
{
constexpr int32_t HELP_ID = 40;
constexpr int32_t KEY_F1 = 67;
constexpr int32_t COMMAND_LOGO = 1;

// Rows of the Credits tab: heading (or null), name, styles.
struct CREDIT_ROW
{
    // Grid row, set by hand; a number left out gives a blank line.
    int32_t row;
    // Must point at a string, because build_credits_tab reads its first character; an empty one
    // lists a further name under the heading above.
    const char* heading;
    const char* name;
};
// Rows 3, 7 and 9 stay free to part the groups, and the last entry at row 10 keeps clear of the
// archive line at row 12.
constexpr CREDIT_ROW team_rows[] = {
    {1, "Lead Developers", "Ada Whitfield"},
    {2, "", "Ruben Castellano"},
    {4, "Additional Coding", "Mira Okafor"},
    {5, "", "Tomasz Brandt"},
    {6, "", "Elena Sorvino"},
    {8, "Artwork", "Kenji Arakawa"},
    {10, "Product Manager", "Hal Bertram"},
};
// The loop in build_credits_tab has the count 5 written out, so a longer list needs that limit and
// the rows after 19 looked at too.
constexpr const char* engine_lines[] = {"FreeType font engine (Freeware)", "IJG Jpeg image engine (Freeware)",
                                        "Zlib compression library (Freeware)",
                                        "libpng Png image engine (Freeware)", "expat XML parser (Freeware)"};
constexpr const char* special_thanks[8] = {
    "Our families",         "The league historians", "The translators",   "The skin artists",
    "The forum moderators", "The beta coordinators", "The statisticians", "Everyone who reported a bug"};
constexpr const char* very_special_thanks[3] = {"The players of every season", "The fans in the stands",
                                                "You, for playing"};

WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
} // namespace credits_page_impl

namespace cpi = credits_page_impl;

CREDITS_PAGE::CREDITS_PAGE(int32_t tab) : PAGE_BASE(40), credits_tab(tab) {}

CREDITS_PAGE::CREDITS_PAGE(PAGE_LINK* link) : PAGE_BASE(40)
{
    // The class name must stay the same text that write_to_page_link passes, as the two calls are
    // a pair.
    read_info_page_user_id(link, "CREDITS_PAGE", &user_id);
    credits_tab = 1;
}

bool make_credits_page(PAGE_LINK& link)
{
    new CREDITS_PAGE(&link);
    return true;
}

bool CREDITS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_info_page_user_id(link, "CREDITS_PAGE", user_id);
    return true;
}

void CREDITS_PAGE::create_page()
{
    // The ids 1 and 2 are the values credits_tab takes and the ones selected_id hands back in
    // handle_page, so these places must agree.
    PANEL_FRAME_TAB tabs[2];
    tabs[0].set(translate("Credits"), 0, 1, 0, 0);
    tabs[1].set(translate("Special Thanks"), 0, 2, 0, 0);
    const int16_t w = get_width();
    const int16_t h = get_height();
    credits_frame =
        new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                        nullptr, tabs, 2, credits_tab, 0, 0, nullptr, cpi::page_callback, 0, 0);
    if (credits_frame == nullptr)
        fatal_error("%s", "CREDITS_PAGE::create_page - unable to create panel frame");
    add_object(credits_frame, true);
    // A tab value other than 1 falls through to the thanks tab.
    if (credits_tab == 1)
        build_credits_tab();
    else
        build_special_thanks_tab();
    if (!set_title("Credits", credits_frame->get_selected_caption(), "Credits"))
        error_msgbox("CREDITS_PAGE::create_page - unable to set title");
}

namespace credits_page_impl
{
// Makes the empty grid in the left half of the frame's content, starting with one column over its
// full width. The skin's gap and one pixel come off before halving: a content width of 801 and a
// gap of 10 give (801 - 10 - 1) / 2 = 395.
WM_GRID* make_grid(PANEL_FRAME* frame)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t G = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    const int16_t right = static_cast<int16_t>((W - G - 1) / 2);
    const int16_t widths[1] = {right};
    auto* grid = new WM_GRID(0, 0, right, static_cast<int16_t>(H - 1), 0, 1, widths,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    frame->add_object(grid, true);
    return grid;
}

// Splits the grid into equal columns; count must be 1 or 2, since the width array has two entries.
// Integer division drops the remainder: a grid 395 wide gives two columns of 197, and count 1
// gives the full 395.
void set_columns(WM_GRID* grid, int16_t count)
{
    const int16_t half = static_cast<int16_t>(grid->width / count);
    const int16_t widths[2] = {half, half};
    grid->set_columns(count, widths);
}
} // namespace credits_page_impl

void CREDITS_PAGE::build_credits_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    grid = cpi::make_grid(credits_frame);
    grid->new_cell_label(0, 0, translate("VORN Team"), skin.get_style_set("GRID_TITLE"));
    // Two columns serve the heading and name pairs; the builder goes back to one afterwards so
    // that the long lines get the full width.
    cpi::set_columns(grid, 2);
    for (const cpi::CREDIT_ROW& r : cpi::team_rows)
    {
        // An empty heading bypasses translate and still gets a label, so the left cell of a
        // continued group is filled too.
        grid->new_cell_label(0, r.row, r.heading[0] != 0 ? translate(r.heading) : "",
                             skin.get_style_set("PANEL_PROFILE_LABEL"));
        grid->new_cell_label(1, r.row, r.name, skin.get_style_set("GRID_ENTRY_RIGHT"));
    }
    cpi::set_columns(grid, 1);
    grid->new_cell_label(0, 12, translate("Historical statistics from the public baseball archive"),
                         skin.get_style_set("PANEL_PROFILE_LABEL"));
    grid->new_cell_label(0, 13, "https://vorn-baseball.example.org/archive/",
                         skin.get_style_set("GRID_ENTRY"));
    grid->new_cell_label(0, 15, translate("Faces modelled with the face-modelling kit"),
                         skin.get_style_set("PANEL_PROFILE_LABEL"));
    grid->new_cell_label(0, 16, translate("Built on the KWEL platform library"),
                         skin.get_style_set("PANEL_PROFILE_LABEL"));
    grid->new_cell_label(0, 17, translate("by the KWEL platform developers"),
                         skin.get_style_set("PANEL_PROFILE_LABEL"));
    grid->new_cell_label(0, 18, translate("Platform Abstraction Uses:"), skin.get_style_set("GRID_ENTRY"));
    for (int32_t i = 0; i < 5; ++i)
        grid->new_cell_label(0, 19 + i, translate(cpi::engine_lines[i]), skin.get_style_set("GRID_ENTRY"));
    grid->update_visible_rows();
    // The logo of the platform library: a small picture drawn here, no file.
    WM_MANAGER* centre = credits_frame->get_content();
    // The picture ends 8 pixels left of the centre line and 4 above the bottom. In a content area
    // of 800 by 600 it starts at x 192 and y 516 and takes 200 by 80 pixels.
    logo =
        new WM_IMAGE(static_cast<int16_t>(centre->width / 2 - 208), static_cast<int16_t>(centre->height - 84),
                     200, 80, true, cpi::page_callback, cpi::COMMAND_LOGO, 0, 2);
    // The image gets its size before the fills. Each fill paints over the one before, with both
    // corners included: a dark ground, a light field inset by 6 pixels, then a dark bar from row
    // 30 to row 49.
    logo->image.set_size(200, 80);
    logo->image.fill_rect(0, 0, 199, 79, make_colour(255, 40, 62, 100), false);
    logo->image.fill_rect(6, 6, 193, 73, make_colour(255, 235, 235, 240), false);
    logo->image.fill_rect(12, 30, 187, 49, make_colour(255, 40, 62, 100), false);
    credits_frame->add_object(logo, true);
}

void CREDITS_PAGE::build_special_thanks_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    grid = cpi::make_grid(credits_frame);
    grid->new_cell_label(0, 0, translate("Beta Testing and Text Team"), skin.get_style_set("GRID_TITLE"));
    cpi::set_columns(grid, 2);
    // Names fill left then right, two to a row from row 1. Index 0 lands in column 0 of row 1,
    // index 1 in column 1 of row 1, and the last, index 70, alone in row 36; row 37 stays blank
    // before the title at 38.
    for (int32_t i = 0; i < 71; ++i)
    {
        const std::string name = "Tester " + std::to_string(i + 1);
        grid->new_cell_label(static_cast<int16_t>(i % 2), 1 + i / 2, name.c_str(),
                             skin.get_style_set("GRID_ENTRY"));
    }
    cpi::set_columns(grid, 1);
    grid->new_cell_label(0, 38, translate("Special Thanks"), skin.get_style_set("GRID_TITLE"));
    // Eight names take rows 39 to 46, right up to the next title at 47; an added name would need
    // every later row moved down.
    for (int32_t i = 0; i < 8; ++i)
        grid->new_cell_label(0, 39 + i, cpi::special_thanks[i], skin.get_style_set("GRID_ENTRY"));
    grid->new_cell_label(0, 47, translate("Very Special Thanks"), skin.get_style_set("GRID_TITLE"));
    for (int32_t i = 0; i < 3; ++i)
        grid->new_cell_label(0, 48 + i, cpi::very_special_thanks[i], skin.get_style_set("GRID_ENTRY"));
    grid->update_visible_rows();
}

WM_RESULT_CODE CREDITS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t)
{
    // The null test keeps a command without an object from matching a frame that has not been made
    // yet.
    if (object != nullptr && object == credits_frame)
    {
        new CREDITS_PAGE(credits_frame->selected_id);
        return WM_RESULT_SHOW_AREAS;
    }
    if (command == cpi::COMMAND_LOGO)
        open_document_default(PRODUCT_PLATFORM_LIBRARY_ADDRESS);
    return WM_RESULT_NOTHING;
}

// Looks at the last key without removing it, so keys other than F1 stay queued for others. The
// queue is released on both paths, and before the help opens, so it is not held during that call.
WM_RESULT_CODE CREDITS_PAGE::monitor_page()
{
    take_key_queue();
    if (peek_last_key() == cpi::KEY_F1)
    {
        get_last_key();
        release_key_queue();
        credits_page_help_request[0] = cpi::HELP_ID;
        credits_page_help_request[1] = credits_tab;
        APP_FRAMEWORK::open_help_for_id(cpi::HELP_ID, credits_tab, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

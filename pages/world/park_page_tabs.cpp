// The ballpark page's tabs: the profile editor and the pictures and coordinates, each
// beside the picture box whose markers are dragged to place the fielders, batters and
// runners.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/database/weather.h"
#include "model/world/nation.h"
#include "model/world/nation_flags.h"
#include "model/world/world.h"
#include "model/world/park.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_commands.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace park_page_tabs_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Skin constants are narrowed to 16 bits here because the widget constructors take their
// coordinates as int16_t.
int16_t gap()
{
    return static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
}

int16_t row_height()
{
    const auto r = static_cast<int16_t>(get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // A skin that gives no positive row height falls back to 20, so the grids are not built with
    // rows of zero or negative height.
    return r > 0 ? r : 20;
}

// A null source gives an empty widget of size 0 by 0, so a caller may pass the result of a skin
// lookup unchecked. The pixels are copied into the widget's own image, which is why the marker
// code can pass a local IMAGE that goes out of scope right after the call.
WM_IMAGE* image_of(const IMAGE* source, int16_t x, int16_t y)
{
    const int16_t w = source != nullptr ? static_cast<int16_t>(source->get_width()) : 0;
    const int16_t h = source != nullptr ? static_cast<int16_t>(source->get_height()) : 0;
    auto* image = new WM_IMAGE(x, y, w, h, true, nullptr, 0, 0, 0);
    if (w > 0 && h > 0)
    {
        image->image.set_size(w, h);
        image->image.blit(source, 0, 0, 0, 0, w, h, BLIT_MODE_COPY);
    }
    return image;
}

// The grid of a tab: as wide as the centre less the picture box and the gap.
WM_GRID* make_grid(PANEL_FRAME* frame)
{
    // The frame must already have its content area, because the grid takes both its width and its
    // height from it. If the centre is 300 wider than the picture and the gap is 10, the grid gets
    // 290. If the centre is only 100 wider, the result of 90 is raised to 120, and the grid and
    // picture together then exceed the centre.
    WM_MANAGER* centre = frame->get_content();
    // (A screen narrower than the picture still gets a usable grid.)
    const auto width = static_cast<int16_t>(std::max(120, centre->width - PARK_PICTURE_WIDTH - gap()));
    // The grid starts with a single column. The tabs call set_columns again before each section
    // that needs another split, so the order of those calls and the cells after them matters.
    const int16_t one[1] = {1};
    // The corners are inclusive, hence the "- 1" on width and height.
    return new WM_GRID(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(centre->height - 1), row_height(), 1,
                       one, style("GRID_BLUE_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
}

// Takes the untranslated text and translates it itself, unlike label() below.
void header(WM_GRID* grid, int32_t row, const char* text)
{
    grid->new_cell_label(0, row, translate(text), style("GRID_TITLE_LEFT"));
}

// Shows the text exactly as given, since some captions are built at run time or are location
// codes. A caller with a fixed English caption has to pass it through translate() first.
void label(WM_GRID* grid, int16_t column, int32_t row, const char* text)
{
    grid->new_cell_label(column, row, text, style("PANEL_PROFILE_LABEL"));
}

// A text field in a cell; it reports every change or only Enter.
WM_TEXT_EDIT* field(WM_GRID* grid, int16_t column, int32_t row, const std::string& text, int32_t command,
                    int32_t index, bool every_change)
{
    // The cell's corners depend on the column split in force, so set_columns for the section has
    // to come before this call. The corners count as inclusive: a cell from 100 to 199 gives an
    // edit 100 wide.
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_new_cell_corners(column, row, &x1, &y1, &x2, &y2);
    // The command tells the page which kind of value was edited and the index which one of that
    // kind, such as the marker, direction, month or hit location. A field with no siblings passes
    // 0.
    auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(x2 - x1 + 1), 40, text.c_str(), style("DIALOG_TEXT_EDIT"),
                                  page_handle_callback, command, index);
    // With false the page hears of the edit only on Enter, which suits values whose half-typed
    // form should not be applied. Sections built that way say so in their headings.
    edit->notify_changes = every_change;
    grid->set_cell(column, row, edit);
    return edit;
}

// Puts an empty list box in the cell and returns it. The caller adds the items first and then
// selects the current value, as the selection is made by item value.
WM_LIST_BOX* list(WM_GRID* grid, int16_t column, int32_t row, int32_t command)
{
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_new_cell_corners(column, row, &x1, &y1, &x2, &y2);
    auto* box = new WM_LIST_BOX(0, 0, static_cast<int16_t>(x2 - x1), static_cast<int16_t>(y2 - y1), 0, 0, nullptr, -1,
                                style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                                &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr,
                                nullptr, page_handle_callback, command, 0, nullptr);
    grid->set_cell(column, row, box);
    return box;
}

// "Select Ballpark to edit" and the list of the parks not deleted; answers the next row.
int32_t add_park_list(WM_GRID* grid, int32_t row, const PARK* shown, int32_t slot_limit)
{
    header(grid, row++, "Select Ballpark to edit");
    WM_LIST_BOX* parks = list(grid, 0, row++, PARK_COMMAND_SELECT_PARK);
    // The limit counts slots of the park array and not parks shown, so empty and deleted slots use
    // it up too. With a limit of 10 and two deleted parks among the first ten slots, at most eight
    // parks are listed.
    for (int32_t i = 0; i < db->parks.count && i < slot_limit; ++i)
        if (const auto* park = static_cast<const PARK*>(db->parks.items[i]); park != nullptr && park->deleted == 0)
            parks->add_item(park->name.c_str(), park->park_id);
    // Items carry the park id rather than the slot number, so gaps in the array do not shift the
    // selection.
    parks->select_value(shown->park_id, true);
    return row;
}

// The picture file names of the park; answers the next row.
int32_t add_picture_files(WM_GRID* grid, int32_t row, const PARK& park)
{
    // The two headings need the full width, so the grid goes back to one column before it is split
    // into caption, file name and button.
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    header(grid, row++, "Ballpark Picture Files");
    header(grid, row++, "Must be located in /data/ballparks");
    const int16_t files[3] = {4, 6, 1};
    grid->set_columns(3, files);
    // The table holds references to the park's own strings, not copies, so it must not outlive the
    // park. It is used only within this call.
    const struct
    {
        const char* caption;
        const KWEL_STRING& file;
        const char* hint;
        int32_t command;
    } pictures[2] = {{"Daytime Picture", park.picture, "Load daytime picture", PARK_COMMAND_DAY_PICTURE},
                     {"Night Picture", park.picture_night, "Load night picture", PARK_COMMAND_NIGHT_PICTURE}};
    for (const auto& p : pictures)
    {
        label(grid, 0, row, translate(p.caption));
        grid->new_cell_label(1, row, p.file.c_str(), style("GRID_ENTRY_LEFT"));
        // Only who may change the park may load a picture for it.
        if (PARK_PAGE::may_edit())
            if (WM_BUTTON* load = grid->new_cell_button(2, row, "...", style("GRID_ENTRY_BUTTON"), page_handle_callback,
                                                        p.command, 0, WM_CLICK_RELEASE))
                load->set_hint_text(translate(p.hint));
        ++row;
    }
    return row;
}

std::string factor_text(double value)
{
    // The std::string takes its copy while the temporary returned by get_double_string still
    // exists. Returning the bare character pointer instead would leave it dangling.
    return get_double_string(value, 3).c_str();
}
} // namespace park_page_tabs_impl

namespace ppti = park_page_tabs_impl;

// Builds one fielder's marker from back to front: the card, the coloured band, the ball and last
// the name button. Only that button is made draggable, and it carries the position as its drag id,
// so the position must be the same number that indexes positions_x and positions_y.
WM_SCREEN_OBJECT* PARK_PAGE::create_defending_marker(int16_t x, int16_t y, int32_t position)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* card = new WM_SCRIPT(x, y, static_cast<int16_t>(x + PARK_MARKER_WIDTH - 1),
                               static_cast<int16_t>(y + PARK_MARKER_HEIGHT - 1), skin.get_style_set("BLANK"), "");
    // The card picture is passed without a null check because image_of accepts null.
    card->add_object(ppti::image_of(skin.get_image("PLAYER_DEFENDING"), 0, 0), true);
    if (const IMAGE* text = skin.get_image("PLAYER_DEFENDING_TEXT"))
    {
        IMAGE band;
        // The band is recoloured on a local copy, since the skin's image is shared by all markers
        // and is only handed out as const. image_of copies the pixels once more, so the band may
        // be destroyed at the end of this block.
        band.copy_from(*text);
        band.reset_clip();
        band.recolour(skin.get_colour("TEAM_COLOR_BLUE_1"), skin.get_colour("TEAM_COLOR_WHITE"), COLOUR_INVISIBLE, false);
        card->add_object(ppti::image_of(&band, 0, 0), true);
    }
    // The ball stands 30 pixels in from the right edge here, while the attackers' cards have it at
    // the left.
    if (const IMAGE* token = skin.get_image("BASEBALL"))
        card->add_object(ppti::image_of(token, static_cast<int16_t>(PARK_MARKER_WIDTH - 30), 20), true);
    auto* handle = new WM_BUTTON(8, 1, 130, 19, skin.get_style_set("DEFAULT"),
                                 get_position_name_string(static_cast<uint32_t>(position), true, false).c_str(), nullptr,
                                 nullptr, 0, 0, WM_CLICK_RELEASE);
    // Drag ids 1 to 9 belong to the fielders; the attackers' ids start above them.
    make_draggable(handle, position, 0);
    card->add_object(handle, true);
    return card;
}

// The kind is -2 for the left-handed batter, -1 for the right-handed one and 0 upwards for the
// runner on each base. The card is built in the same order as a fielder's, with its own images and
// colours.
WM_SCREEN_OBJECT* PARK_PAGE::create_attacking_marker(int16_t x, int16_t y, int32_t kind)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* card = new WM_SCRIPT(x, y, static_cast<int16_t>(x + PARK_MARKER_WIDTH - 1),
                               static_cast<int16_t>(y + PARK_MARKER_HEIGHT - 1), skin.get_style_set("BLANK"), "");
    card->add_object(ppti::image_of(skin.get_image("PLAYER_ATTACKING"), 0, 0), true);
    if (const IMAGE* text = skin.get_image("PLAYER_ATTACKING_TEXT"))
    {
        IMAGE band;
        band.copy_from(*text);
        band.reset_clip();
        band.recolour(skin.get_colour("TEAM_COLOR_RED_1"), skin.get_colour("TEAM_COLOR_WHITE"), COLOUR_INVISIBLE, false);
        card->add_object(ppti::image_of(&band, 0, 0), true);
    }
    if (const IMAGE* token = skin.get_image("BASEBALL"))
        card->add_object(ppti::image_of(token, 10, 20), true);
    // The caption comes from the attackers' table. The loop does not stop at a match, so the last
    // row with this kind would win if two rows shared it.
    const char* caption = "";
    for (const PARK_ATTACKER_ROW& a : park_attackers)
        if (a.kind == kind)
            caption = a.caption;
    auto* handle = new WM_BUTTON(51, 15, 165, 38, skin.get_style_set("DEFAULT"), translate(caption), nullptr, nullptr, 0,
                                 0, WM_CLICK_RELEASE);
    // Adding 12 moves the kinds past the fielders' ids: -2 becomes 10, -1 becomes 11 and the
    // runner on the first base, kind 0, becomes 12. Whatever decodes a drop has to subtract the
    // same 12.
    make_draggable(handle, kind + 12, 0);
    card->add_object(handle, true);
    return card;
}

// Builds the picture and everything that can be dragged on it, either the hit locations or the
// players. The markers are children of the box and the picture lies at its corner 0, 0, so the
// park's stored coordinates are used as they are, without adding x.
void PARK_PAGE::create_picture_box(int16_t x, const char* hint_style, bool ball_locations)
{
    // The page must have a current park by now; it is dereferenced without a check here and in
    // each tab.
    PARK& park = *current_park;
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(x, 0, static_cast<int16_t>(x + PARK_PICTURE_WIDTH - 1),
                              static_cast<int16_t>(PARK_PICTURE_HEIGHT - 1), skin.get_style_set("BLACK_BACKGROUND"), "");
    panel_frame->add_object(box, true);
    // A park with no loaded picture still gets the box and its markers, on the box's plain
    // background.
    if (park.picture_image.get_width() > 0 && park.picture_image.get_height() > 0)
        box->add_object(ppti::image_of(&park.picture_image, 0, 0), true);
    if (ball_locations)
    {
        // One square a location at its top-left corner, sized to its code.
        for (int32_t code = 0; code < PARK_HIT_LOCATIONS; ++code)
        {
            auto* square = new WM_BUTTON(park.ball_location_x[code], park.ball_location_y[code], -1, -1,
                                         skin.get_style_set("VERDANA_WHITE_BP"), PARK::get_hit_location_label(code),
                                         nullptr, nullptr, 0, 0, WM_CLICK_RELEASE);
            // The offset keeps the location ids in a range of their own, so that a drop can be
            // told apart by id alone. Location code 0 has the id PARK_DRAG_FIRST_BALL_LOCATION
            // itself.
            make_draggable(square, PARK_DRAG_FIRST_BALL_LOCATION + code, 0);
            box->add_object(square, true);
        }
        box->add_object(new WM_SCRIPT(4, 444, -1, -1, skin.get_style_set("VERDANA_WHITE_BP"),
                                      translate("Move locations via drag & drop!")),
                        true);
        box->add_object(new WM_SCRIPT(4, 464, -1, -1, skin.get_style_set("VERDANA_WHITE_BP"),
                                      translate("The upper left corner of a location square indicates the exact location.")),
                        true);
    }
    else
    {
        // The kinds -2 and -1 must match the left and right coordinates passed with them, because
        // the drag id made from the kind is all that identifies the batter later.
        box->add_object(create_attacking_marker(park.batter_left_x, park.batter_left_y, -2), true);
        box->add_object(create_attacking_marker(park.batter_right_x, park.batter_right_y, -1), true);
        for (int32_t base = 0; base < PARK_BASES; ++base)
            box->add_object(create_attacking_marker(park.bases_x[base], park.bases_y[base], base), true);
        // Positions run from 1 to 9 and index the coordinate arrays directly, so slot 0 is not
        // read here.
        for (int32_t position = 1; position <= 9; ++position)
            box->add_object(create_defending_marker(park.positions_x[position], park.positions_y[position], position),
                            true);
        box->add_object(new WM_SCRIPT(4, 464, -1, -1, skin.get_style_set(hint_style),
                                      translate("Move positions via drag & drop!")),
                        true);
    }
    // The overlay has the same rectangle as the picture box, so a point measured from its corner
    // is also a point in the picture. It is added to the frame after the box and therefore lies
    // over it. The member is replaced each time a picture box is built.
    drop_overlay = new WM_SCRIPT(x, 0, static_cast<int16_t>(x + PARK_PICTURE_WIDTH - 1),
                                 static_cast<int16_t>(PARK_PICTURE_HEIGHT - 1), skin.get_style_set("BLANK"), "");
    panel_frame->add_object(drop_overlay, true);
}

// Lays out the grid of typed coordinates beside the picture. Both sides read the same park fields,
// so the numbers in the grid and the places of the markers agree whenever the tab is built.
void PARK_PAGE::create_pictures_tab()
{
    PARK& park = *current_park;
    WM_GRID* grid = ppti::make_grid(panel_frame);
    // This list walks the whole park array, while the profile tab stops at a fixed number of
    // slots.
    int32_t row = ppti::add_park_list(grid, 0, &park, db->parks.count);
    row = ppti::add_picture_files(grid, row, park);
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    ppti::header(grid, row++, "Player Coordinates (Hit ENTER after editing)");
    const int16_t three[3] = {3, 2, 2};
    grid->set_columns(3, three);
    // The first two titles of this line leave row unchanged and only the last one advances it, as
    // all three share one row.
    ppti::header(grid, row, "Player");
    grid->new_cell_label(1, row, translate("X Coordinate"), ppti::style("GRID_TITLE_LEFT"));
    grid->new_cell_label(2, row++, translate("Y Coordinate"), ppti::style("GRID_TITLE_LEFT"));
    // Adds one line of caption, X and Y and moves the shared row on by one, with the increment in
    // the last cell. Both fields carry the same index and differ only in the command, so the index
    // alone names the marker.
    auto coordinates = [&](const std::string& caption, int32_t index, int16_t x, int16_t y)
    {
        ppti::label(grid, 0, row, caption.c_str());
        ppti::field(grid, 1, row, std::to_string(x), PARK_COMMAND_MARKER_X, index, false);
        ppti::field(grid, 2, row++, std::to_string(y), PARK_COMMAND_MARKER_Y, index, false);
    };
    // A fielder's row index is simply his position, 1 to 9.
    for (int32_t p = 1; p <= 9; ++p)
        coordinates(get_position_string(static_cast<uint8_t>(p), false).c_str(), p, park.positions_x[p],
                    park.positions_y[p]);
    // Bases are stored from 0 but named from 1, so base 0 is shown with the ordinal of 1. The
    // runners and batters use the PARK_ROW constants as row index, which is separate from the kind
    // + 12 used for dragging.
    for (int32_t base = 0; base < PARK_BASES; ++base)
        coordinates(std::string(translate("Runner on ")) + get_ordinal_number_string(base + 1).c_str(),
                    PARK_ROW_FIRST_RUNNER + base, park.bases_x[base], park.bases_y[base]);
    coordinates(translate("Righty Batter"), PARK_ROW_RIGHT_BATTER, park.batter_right_x, park.batter_right_y);
    coordinates(translate("Lefty Batter"), PARK_ROW_LEFT_BATTER, park.batter_left_x, park.batter_left_y);
    // Called once all cells are in place and before the grid joins the frame, as in the other
    // tabs.
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    // The box begins one gap to the right of the grid. If the centre is 300 wider than the picture
    // and the gap is 10, the grid takes 290 and the box starts at 300, so its right edge meets
    // that of the centre.
    create_picture_box(static_cast<int16_t>(grid->width + ppti::gap()), "VERDANA_WHITE_BP");
}

// Lays out the editable profile in sections, each with its own column split, and adds the picture
// box with the player markers. The fields hold only text; edits reach the park through the
// commands they report.
void PARK_PAGE::create_profile_tab()
{
    PARK& park = *current_park;
    WM_GRID* grid = ppti::make_grid(panel_frame);
    // The first 1023 slots, as the park list of the profile has always held.
    int32_t row = ppti::add_park_list(grid, 0, &park, 1023);
    ppti::header(grid, row++, "Basic Information");
    const int16_t two[2] = {2, 3};
    grid->set_columns(2, two);
    ppti::label(grid, 0, row, translate("Ballpark Name"));
    ppti::field(grid, 1, row++, park.name.c_str(), PARK_COMMAND_NAME, 0, true);
    ppti::label(grid, 0, row, translate("Type"));
    WM_LIST_BOX* types = ppti::list(grid, 1, row++, PARK_COMMAND_TYPE);
    for (const PARK_CHOICE& c : park_types)
        types->add_item(translate(c.caption), c.value);
    // Selecting comes after the loop, because the value to select must already be among the items.
    types->select_value(park.type, true);
    ppti::label(grid, 0, row, translate("Surface"));
    WM_LIST_BOX* surfaces = ppti::list(grid, 1, row++, PARK_COMMAND_SURFACE);
    for (const PARK_CHOICE& c : park_surfaces)
        surfaces->add_item(translate(c.caption), c.value);
    // The flag is turned into 1 or 0 to match the item values of the surface list.
    surfaces->select_value(park.turf ? 1 : 0, true);
    ppti::label(grid, 0, row, translate("Capacity"));
    ppti::field(grid, 1, row++, std::to_string(park.capacity), PARK_COMMAND_CAPACITY, 0, true);
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    ppti::header(grid, row++, "Ballpark Factors (Hit ENTER after editing)");
    grid->set_columns(2, two);
    // One table drives all factor rows, so adding a factor means one more line here and a command
    // for it. The heading's advice about Enter applies to the left and right values; the doubles
    // and triples fields report every change.
    const struct
    {
        const char* caption;
        int32_t command; // 0: the derived value as a label
        double value;
        bool every_change;
    } factors[] = {
        {"AVG Overall", 0, park.avg, false},
        {"AVG LHB", PARK_COMMAND_AVG_L, park.avg_l, false},
        {"AVG RHB", PARK_COMMAND_AVG_R, park.avg_r, false},
        {"Doubles", PARK_COMMAND_DOUBLES, park.d, true},
        {"Triples", PARK_COMMAND_TRIPLES, park.t, true},
        {"Home Runs Overall", 0, park.hr, false},
        {"Home Runs LHB", PARK_COMMAND_HR_L, park.hr_l, false},
        {"Home Runs RHB", PARK_COMMAND_HR_R, park.hr_r, false},
    };
    for (const auto& f : factors)
    {
        ppti::label(grid, 0, row, translate(f.caption));
        // The overall values have no command and become plain labels, so they cannot be typed
        // over.
        if (f.command == 0)
            grid->new_cell_label(1, row++, ppti::factor_text(f.value).c_str(), ppti::style("GRID_ENTRY_LEFT"));
        else
            ppti::field(grid, 1, row++, ppti::factor_text(f.value), f.command, 0, f.every_change);
    }
    const int16_t three[3] = {3, 2, 2};
    grid->set_columns(3, three);
    ppti::header(grid, row, "Direction");
    grid->new_cell_label(1, row, translate("Distance (ft)"), ppti::style("GRID_TITLE_LEFT"));
    grid->new_cell_label(2, row++, translate("Wall Height (ft)"), ppti::style("GRID_TITLE_LEFT"));
    // The index d links the direction's caption, its distance and its wall height, so the three
    // arrays must keep the same order.
    for (int32_t d = 0; d < PARK_DIRECTIONS; ++d)
    {
        ppti::label(grid, 0, row, translate(park_directions[d]));
        ppti::field(grid, 1, row, std::to_string(park.distances[d]), PARK_COMMAND_DISTANCE, d, true);
        ppti::field(grid, 2, row++, std::to_string(park.wall_heights[d]), PARK_COMMAND_WALL_HEIGHT, d, true);
    }
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    create_picture_box(static_cast<int16_t>(grid->width + ppti::gap()), "VERDANA_WHITE");
}

// Has the same layout as the pictures tab, but lists the hit locations and asks the picture box
// for location squares instead of players.
void PARK_PAGE::create_ball_locations_tab()
{
    PARK& park = *current_park;
    WM_GRID* grid = ppti::make_grid(panel_frame);
    int32_t row = ppti::add_park_list(grid, 0, &park, db->parks.count);
    row = ppti::add_picture_files(grid, row, park);
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    ppti::header(grid, row++, "Ball Coordinates (Hit ENTER after editing)");
    const int16_t three[3] = {3, 2, 2};
    grid->set_columns(3, three);
    ppti::header(grid, row, "Location");
    grid->new_cell_label(1, row, translate("X Coordinate"), ppti::style("GRID_TITLE_LEFT"));
    grid->new_cell_label(2, row++, translate("Y Coordinate"), ppti::style("GRID_TITLE_LEFT"));
    // The code is the index into both coordinate arrays, the source of the label and the index
    // reported by the fields. The picture box adds the same code to its first drag id, which ties
    // each row to its square.
    for (int32_t code = 0; code < PARK_HIT_LOCATIONS; ++code)
    {
        ppti::label(grid, 0, row, PARK::get_hit_location_label(code));
        ppti::field(grid, 1, row, std::to_string(park.ball_location_x[code]), PARK_COMMAND_BALL_X, code, false);
        ppti::field(grid, 2, row++, std::to_string(park.ball_location_y[code]), PARK_COMMAND_BALL_Y, code, false);
    }
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    create_picture_box(static_cast<int16_t>(grid->width + ppti::gap()), "VERDANA_WHITE_BP", true);
}

// This tab has no picture box. The left grid edits the park's own climate, and the right one
// offers the stored weather records of a chosen nation to copy from.
void PARK_PAGE::create_weather_tab()
{
    PARK& park = *current_park;
    WM_MANAGER* centre = panel_frame->get_content();
    // With a centre of 1000 and a gap of 10, half is 490: the left grid covers 0 to 489 and the
    // right one runs from 500 to 999.
    const auto half = static_cast<int16_t>(centre->width / 2 - ppti::gap());
    const int16_t one[1] = {1};
    auto* left = new WM_GRID(0, 0, static_cast<int16_t>(half - 1), static_cast<int16_t>(centre->height - 1),
                             ppti::row_height(), 1, one, ppti::style("GRID_BLUE_LINES"), ppti::style("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    int32_t row = ppti::add_park_list(left, 0, &park, db->parks.count);
    const int16_t three[3] = {1, 1, 1};
    left->set_columns(3, three);
    ppti::header(left, row, "Month");
    left->new_cell_label(1, row, translate("AVG Temperature \u00b0F"), ppti::style("GRID_TITLE_LEFT"));
    left->new_cell_label(2, row++, translate("AVG Chance of Rain (%)"), ppti::style("GRID_TITLE_LEFT"));
    // Months are stored from 0 to PARK_MONTHS - 1, but get_month_string counts from 1, hence the
    // month + 1. The fields report the index counted from 0.
    for (int32_t month = 0; month < PARK_MONTHS; ++month)
    {
        ppti::label(left, 0, row, get_month_string(static_cast<uint8_t>(month + 1), true).c_str());
        ppti::field(left, 1, row, std::to_string(park.temperature[month]), PARK_COMMAND_TEMPERATURE, month, true);
        ppti::field(left, 2, row++, std::to_string(park.rain[month]), PARK_COMMAND_RAIN, month, true);
    }
    // Leaves one row empty between the months and the wind.
    ++row;
    const int16_t two[2] = {1, 1};
    left->set_columns(2, two);
    ppti::label(left, 0, row, translate("Average Wind Speed (MPH)"));
    ppti::field(left, 1, row++, std::to_string(park.wind), PARK_COMMAND_WIND, 0, true);
    ppti::label(left, 0, row, translate("Average Wind Direction"));
    WM_LIST_BOX* directions = ppti::list(left, 1, row++, PARK_COMMAND_WIND_DIRECTION);
    // The item value is the direction number itself, the same number the park stores, so the
    // stored value can be selected directly.
    for (int32_t d = 0; d < WIND_DIRECTION_COUNT; ++d)
        directions->add_item(get_wind_direction_string(static_cast<uint8_t>(d), true).c_str(), d);
    directions->select_value(park.wind_direction, true);
    left->update_visible_rows();
    panel_frame->add_object(left, true);

    const auto x = static_cast<int16_t>(half + ppti::gap());
    auto* right = new WM_GRID(x, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                              ppti::row_height(), 1, one, ppti::style("GRID_BLUE_LINES"), ppti::style("TABLE_SCROLLBAR"),
                              nullptr, 0, 0);
    // This grid uses fixed rows: 0 for the title, 1 for the nation list, and the records from 2
    // on.
    ppti::header(right, 0, "Select Weather Data (will overwrite current ballpark weather data!)");
    right->set_columns(2, two);
    ppti::label(right, 0, 1, translate("Select Nation"));
    WM_LIST_BOX* nations = ppti::list(right, 1, 1, PARK_COMMAND_WEATHER_NATION);
    // The flags have to be loaded before the list is filled, because the loop below copies each
    // flag into its entry and leaves out those without pixels.
    load_missing_nation_flags(db->world);
    // A sorted copy: the world's own list keeps its order.
    std::vector<const NATION*> sorted;
    for (int32_t i = 0; db->world != nullptr && i < db->world->nations.count; ++i)
        if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]))
            sorted.push_back(n);
    // The comparison goes byte by byte, so capitals sort before small letters and accented letters
    // after the plain alphabet. Nations with the same name keep the world's order, because the
    // sort is stable.
    std::stable_sort(sorted.begin(), sorted.end(), [](const NATION* a, const NATION* b)
                     { return std::strcmp(a->name.c_str(), b->name.c_str()) < 0; });
    for (const NATION* n : sorted)
        if (WM_BUTTON* entry = nations->add_item(n->name.c_str(), n->nation_id);
            entry != nullptr && n->flag.get_width() > 0 && n->flag.get_height() > 0)
            entry->icon.copy_from(n->flag);
    nations->select_value(weather_nation_id, true);
    right->set_columns(1, one);
    int32_t record_row = 2;
    // Every record listed belongs to the chosen nation, so its name is looked up once before the
    // loop.
    const std::string nation_name = db->get_nation_name_or_blank(weather_nation_id).c_str();
    // The list ends when the grid has no rows left, even if more records match. With a row limit
    // of 100 the records fill rows 2 to 99, which makes 98 of them.
    for (int32_t i = 0; i < db->weather.count && record_row < right->row_limit; ++i)
    {
        const auto* w = static_cast<const WEATHER*>(db->weather.items[i]);
        if (w == nullptr || w->deleted || w->nation_id != weather_nation_id)
            continue;
        std::string caption;
        // A missing city or region is left out together with its comma, so a record with both
        // reads "City, Region, Nation" and one without a region reads "City, Nation".
        if (w->city.length() > 0)
            caption.append(w->city.c_str()).append(", ");
        if (w->region.length() > 0)
            caption.append(w->region.c_str()).append(", ");
        caption.append(nation_name);
        // The button carries the record's id and not its slot, since the skipped records make row
        // and slot numbers differ.
        right->new_cell_button(0, record_row++, caption.c_str(), ppti::style("GRID_ENTRY_BUTTON"), page_handle_callback,
                               PARK_COMMAND_WEATHER_RECORD, w->weather_id, WM_CLICK_RELEASE);
    }
    right->update_visible_rows();
    panel_frame->add_object(right, true);
    panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, ppti::style("PANEL_ACTION_BUTTON"),
                                                 translate("Re-Import Weather Database"), nullptr, page_handle_callback,
                                                 PARK_COMMAND_ASK_REIMPORT, 0, WM_CLICK_RELEASE));
}

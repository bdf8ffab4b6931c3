/*
 * Lets the user edit a team's seven colours, its logos and textures, the jersey style and the
 * beard rule. The colours are held in colours[]; every edit ends in apply_colour_edit, which
 * brings the hex field, the number fields and the preview into line and writes the colours to the
 * team at once. The grid's controls and the child dialogs report to the static handle_callback
 * with the dialog's address, while the dialog's own Help, OK and Cancel go to
 * handle_owner_callback, which finds the dialog through open_dialog. What a child dialog was
 * opened for is kept in static members until its answer arrives, so one child of a kind can be
 * pending at a time.
 */
#include "dialogs/application/team_color_dialog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/person_face_tools.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/select_colour.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/database/team_logo_names.h"
#include "model/faces/face_layers.h"
#include "model/faces/face_picture_updates.h"
#include "model/faces/face_pictures.h"
#include "model/faces/myfacegen.h"
#include "model/faces/rgba_texture.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/file_operations.h"
#include "util/random_numbers.h"
#include "util/standard_folders.h"

// The row whose "Select" opened the colour picker, -1 for none. The picker's answer carries just
// the dialog and PICKER_OK, so the row has to be remembered here.
int32_t TEAM_COLOR_DIALOG::picker_row = -1;
// The full command of the "Load" button that opened the file chooser (LOAD_FIRST plus the slot), 0
// when none is pending.
int32_t TEAM_COLOR_DIALOG::load_kind = 0;
// The full command of the "Regenerate" button whose question is open (REGENERATE_FIRST plus the
// slot), not the slot itself; -1 when none is pending.
int32_t TEAM_COLOR_DIALOG::regenerate_kind = -1;
// The picker on screen, read when its OK arrives and cleared by both of its closing buttons. It is
// not deleted through this pointer.
SELECT_COLOUR* TEAM_COLOR_DIALOG::open_picker = nullptr;
// The dialog made by make_for_team, which handle_owner_callback needs because its buttons carry 0
// as owner.
TEAM_COLOR_DIALOG* TEAM_COLOR_DIALOG::open_dialog = nullptr;

namespace team_color_dialog_impl
{
using GETTER = int32_t (*)(TEAM*);
using SETTER = void (*)(TEAM*, int32_t);
// Ties one colour row to the team's getter and setter, so loading, storing and labelling can run
// over one table.
struct COLOUR_ROW
{
    const char* title;
    GETTER get;
    SETTER set;
};
// The order is part of the logic: the index is the row in colours[] and the offset in the command
// numbers. Rows 0 and 1 work without Facegen, rows 2 and 3 colour the cap and rows 4 to 6 the
// jersey. A row moved here needs the tests on these indices in setup() and handle_callback changed
// as well.
const COLOUR_ROW COLOUR_ROWS[TEAM_COLOR_DIALOG::COLOUR_ROWS] = {
    {"Team color", [](TEAM* t) { return t->get_background_color(); },
     [](TEAM* t, int32_t c) { t->set_background_color(c); }},
    {"Team text color", [](TEAM* t) { return t->get_text_color(); }, [](TEAM* t, int32_t c) { t->set_text_color(c); }},
    {"Ballcap main color", [](TEAM* t) { return t->get_cap_main_color(); },
     [](TEAM* t, int32_t c) { t->set_cap_main_color(c); }},
    {"Ballcap visor color", [](TEAM* t) { return t->get_cap_visor_color(); },
     [](TEAM* t, int32_t c) { t->set_cap_visor_color(c); }},
    {"Jersey main color", [](TEAM* t) { return t->get_jersey_main_color(); },
     [](TEAM* t, int32_t c) { t->set_jersey_main_color(c); }},
    {"Jersey secondary color", [](TEAM* t) { return t->get_jersey_secondary_color(); },
     [](TEAM* t, int32_t c) { t->set_jersey_secondary_color(c); }},
    {"Jersey pin stripes color", [](TEAM* t) { return t->get_jersey_pin_stripes_color(); },
     [](TEAM* t, int32_t c) { t->set_jersey_pin_stripes_color(c); }},
};

constexpr int16_t TOP_COLUMNS[7] = {8, 5, 4, 3, 3, 3, 4};
// Relative widths. Each group of title, Find, Load and Regenerate adds up to 7 + 5 + 5 + 9 = 26,
// so the three groups line up with the three equal picture columns below them.
constexpr int16_t LOGO_COLUMNS[12] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 5, 5, 9};
// The last group has other buttons, but 7 + 7 + 6 + 6 is again 26, which keeps the thirds aligned.
constexpr int16_t TEXTURE_COLUMNS[12] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 7, 6, 6};
constexpr int16_t THREE_COLUMNS[3] = {1, 1, 1};
constexpr int16_t FOOT_COLUMNS[5] = {3, 1, 3, 1, 3};
constexpr int16_t PICTURE_ROW_HEIGHT = 150;

struct BUTTON
{
    const char* caption;
    intptr_t command;
    const char* hint;
};
constexpr const char* FIND_HINT =
    "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find anything.";
constexpr const char* LOAD_HINT =
    "Select a file manually. It will automatically be copied to your database folder and renamed.";
// The title of the file chooser and the key it is given for the recent paths, one pair per kind of
// picture.
struct LOAD_KIND
{
    const char* title;
    const char* key;
};
// Indexed by slot: 0 team logo, 1 cap logo, 2 jersey logo, 3 cap texture, 4 jersey texture. The
// regenerate hints and questions and the Find, Load and Regenerate commands count in the same
// order.
constexpr LOAD_KIND LOAD_KINDS[5] = {
    {"Select team logo file...", "TEAMLOGO"},         {"Select caps logo file...", "CAPSLOGO"},
    {"Select jerseys logo file...", "JERSEYSLOGO"},   {"Select caps texture file...", "CAPSTEXTURE"},
    {"Select jerseys texture file...", "JERSEYSTEXTURE"},
};
constexpr int32_t CHOOSER_HELP_ID = 1026;
constexpr const char* REGENERATE_HINTS[5] = {
    "Deletes the currently used file from disk and generates a new default logo.",
    "Deletes the currently used file from disk and generates a new default cap logo.",
    "Deletes the currently used file from disk and loads a new file or a default file.",
    "Deletes the currently used file from disk and generates a new cap texture using the current colors.",
    "Deletes the currently used file from disk and generates a new jersey texture using the current colors.",
};
constexpr const char* REGENERATE_QUESTIONS[5] = {
    "Do you really want to delete the current team logo and regenerate it using the current colors?",
    "Do you really want to delete the current cap logo and regenerate it using the current colors?",
    "Do you really want to delete the current jersey logo and regenerate it using the current colors?",
    "Do you really want to delete the current cap texture and regenerate it using the current colors?",
    "Do you really want to delete the current jersey texture and regenerate it using the current colors?",
};
// Indexed by the zoom setting, 0 to 3; ANGLE_NAMES is indexed by the angle setting in the same
// way.
constexpr const char* ZOOM_NAMES[4] = {"'Zoom in'", "'No zoom'", "'Zoom out'", "'Random zoom'"};
constexpr const char* ANGLE_NAMES[4] = {"'Random'", "'From the right'", "'From the left'", "'Straight'"};
constexpr const char* NOT_AVAILABLE_TEXT =
    "This function is not available right now. This is typically because either Facegen is disabled on your "
    "machine, or you have elected not to use fictional faces.";


// True for exactly six hex digits without a leading #: "1A2B3C" passes, "FFF" and null do not.
bool is_hex_text(const char* text)
{
    if (text == nullptr || std::strlen(text) != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// An empty text becomes "0", more than three characters "255"; else the number is held to
// 0..255 and written back.
void normalise_number_field(WM_TEXT_EDIT* field)
{
    if (field == nullptr)
        return;
    if (field->text.length() == 0)
    {
        field->set_text("0");
        return;
    }
    // Decided by length before any parsing, so a long number can't overflow the short. It also
    // means that "0007" becomes 255.
    if (field->text.length() > 3)
    {
        field->set_text("255");
        return;
    }
    short value = 0;
    // Text that doesn't start with a number counts as 0, while "12a" reads as 12 and is written
    // back without the letter.
    if (std::sscanf(field->text.c_str(), "%hd", &value) != 1)
        value = 0;
    value = static_cast<short>(value < 0 ? 0 : value > 255 ? 255 : value);
    char text[8];
    std::snprintf(text, sizeof text, "%hd", value);
    // Text that is already in its plain form is left alone; "07" is replaced by "7".
    if (std::strcmp(text, field->text.c_str()) != 0)
        field->set_text(text);
}

// Reads a field with the same 0 to 255 limits but without changing its text. A null field or one
// without a number gives 0.
int32_t read_number_field(const WM_TEXT_EDIT* field)
{
    short value = 0;
    if (field == nullptr || std::sscanf(field->text.c_str(), "%hd", &value) != 1)
        return 0;
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

} // namespace team_color_dialog_impl

namespace tcdi = team_color_dialog_impl;

// Forgets the pending state without deleting the picker or the dialog.
void TEAM_COLOR_DIALOG::reset_state()
{
    picker_row = -1;
    load_kind = 0;
    regenerate_kind = -1;
    open_picker = nullptr;
    open_dialog = nullptr;
}

// Creates the dialog and records it in open_dialog. Its buttons are given 0 as owner, so without
// that record OK would have no dialog whose colours it could store. A second call replaces the
// record.
TEAM_COLOR_DIALOG* TEAM_COLOR_DIALOG::make_for_team(int32_t team_id)
{
    auto* dialog = new TEAM_COLOR_DIALOG(team_id, "Help", 0, HELP_COMMAND, "OK", 0, OK_COMMAND, "Cancel", 0,
                                         CANCEL_COMMAND, handle_owner_callback);
    open_dialog = dialog;
    return dialog;
}

// Answers the dialog's own three buttons. The control and owner arguments are not used; the dialog
// comes from open_dialog.
WM_RESULT_CODE TEAM_COLOR_DIALOG::handle_owner_callback(WM_SCREEN_OBJECT*, intptr_t, intptr_t command)
{
    switch (command)
    {
    case HELP_COMMAND:
        APP_FRAMEWORK::open_help_for_id(HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    case OK_COMMAND:
        // The colours have to be stored before open_dialog is cleared, since that pointer is the
        // way to the dialog.
        if (open_dialog != nullptr)
            open_dialog->store_colours();
        open_dialog = nullptr;
        // Every page shows the club's new colours (the team page its title bar).
        request_rebuild_of_every_area();
        return WM_RESULT_DELETE_TOP_LEVEL;
    case CANCEL_COMMAND:
        open_dialog = nullptr;
        return WM_RESULT_DELETE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}

// Prepares the scratch player for the preview, loads the team's colours and builds the controls.
// Without a database, a team or a scratch player it reports the error and returns before setup(),
// so the grid and its fields stay unbuilt.
TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t team_id, const char* help_caption, intptr_t help_owner,
                                     intptr_t help_command, const char* ok_caption, intptr_t ok_owner,
                                     intptr_t ok_command, const char*, intptr_t, intptr_t, WM_CALLBACK callback)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, WIDTH, HEIGHT, translate("Team Colors, Logos and Uniforms"), help_caption,
                  help_owner, help_command, DIALOG_BUTTON_HELP, ok_caption, ok_owner, ok_command,
                  DIALOG_BUTTON_POSITIVE, callback, callback)
{
    // Asked once and kept, so the enabled fields, the hidden controls and the later command checks
    // of this dialog agree with each other.
    facegen_available = is_facegen_available();
    if (db == nullptr)
    {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid db object");
        return;
    }
    team = db->get_team(team_id);
    if (team == nullptr)
    {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid team id");
        return;
    }
    PLAYER* temp = get_temp_player();
    if (temp == nullptr)
    {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - unable to create g_temp_player");
        return;
    }
    // The scratch player is shared, so his birth date and team are set again for each dialog. The
    // date comes before update_age, which works out his age as of today.
    temp->date_of_birth.set_date(15, 3, 1977);
    CALENDAR_DATE today;
    today.set_to_now();
    temp->update_age(today);
    temp->personality_work_ethic = 100;
    temp->team_id = team->team_id;
    // Must run before setup(): setup() passes each row through apply_colour_edit, which writes
    // colours[] back to the team and would replace the team's colours with whatever stood there.
    for (int k = 0; k < COLOUR_ROWS; ++k)
        colours[k] = static_cast<COLOUR>(tcdi::COLOUR_ROWS[k].get(team));
    if (!setup())
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - unable to setup");
}

TEAM_COLOR_DIALOG::~TEAM_COLOR_DIALOG()
{
    team = nullptr;
    // The preview's face is a scratch face: it is never saved with the game, and the
    // scratch player holds no pointer into a game that may be closed before he is used
    // again.
    if (g_temp_player != nullptr)
        g_temp_player->drop_face();
    // Covers a dialog that is destroyed without its OK or Cancel having cleared the pointer.
    if (open_dialog == this)
        open_dialog = nullptr;
    if (current_dialog == this)
        current_dialog = nullptr;
}

// Builds the grid from top to bottom, then fills it. The calls that set columns or row height
// apply to the cells made after them, so their place between the rows matters. Returns false
// without a container or a team.
bool TEAM_COLOR_DIALOG::setup()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr || team == nullptr)
        return false;
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    grid = new WM_GRID(0, 0, static_cast<int16_t>(box->width - 1), static_cast<int16_t>(box->height - 1), 0, 7,
                       tcdi::TOP_COLUMNS, skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"),
                       nullptr, 0, 0);
    grid->row_limit = -1;
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
    const WM_STYLE_SET& entry_left = skin.get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& small = skin.get_style_set("PANEL_BUTTON_SMALL");
    const WM_STYLE_SET& edit = skin.get_style_set("DIALOG_TEXT_EDIT");
    // Makes a small button that reports to handle_callback with this dialog. A null from set_cell
    // means the grid didn't take it, so it is deleted here; otherwise it is left to the grid.
    auto button = [&](int16_t column, int32_t row, const char* caption, intptr_t command, const char* hint) {
        auto* b = new WM_BUTTON(0, 0, -1, -1, small, caption, hint, handle_callback, me, command, WM_CLICK_RELEASE);
        if (grid->set_cell(column, row, b) == nullptr)
            delete b;
    };
    grid->new_cell_label(0, 0, " ", entry);
    const char* titles[7] = {"Color", " ", "HTML code", "Red #", "Green #", "Blue #", "Preview"};
    // The blank title is passed on as it is instead of going through translate().
    for (int16_t c = 0; c < 7; ++c)
        grid->new_cell_label(c, 1, titles[c][0] == ' ' ? " " : translate(titles[c]), title);
    for (int k = 0; k < COLOUR_ROWS; ++k)
    {
        // Two rows stand above the colours, so row 0 of the table lands in grid row 2 and row 6 in
        // grid row 8, just before the blank row 9.
        const int32_t row = 2 + k;
        grid->new_cell_label(0, row, translate(tcdi::COLOUR_ROWS[k].title), entry_left);
        button(1, row, "Select", SELECT_FIRST + k, nullptr);
        // The two team colours can be edited without Facegen; the cap and jersey colours can't.
        const bool editable = k < 2 || facegen_available;
        // Created empty; apply_colour_edit fills it at the end of setup(). The member pointer is
        // set only if the grid took the field, so users of html_fields check for null.
        auto* html = new WM_TEXT_EDIT(0, 0, 0, 6, "", edit, handle_callback, me, HTML_FIRST + k);
        html->notify_changes = true;
        html->enabled = editable;
        if (grid->set_cell(2, row, html) == nullptr)
            delete html;
        else
            html_fields[k] = html;
        for (int c = 0; c < 3; ++c)
        {
            // The command encodes both colour part and row: blue (c = 2) of row 3 is RED_FIRST +
            // 203. handle_callback takes it apart by the same formula.
            auto* field = new WM_TEXT_EDIT(0, 0, 0, 3, "", edit, handle_callback, me, RED_FIRST + 100 * c + k);
            field->notify_changes = true;
            field->enabled = editable;
            if (grid->set_cell(static_cast<int16_t>(3 + c), row, field) == nullptr)
                delete field;
            else
                rgb_fields[k][c] = field;
        }
        colour_previews[k] = grid->new_cell_label(6, row, " ", entry_left);
    }
    grid->new_cell_label(0, 9, " ", entry_left);
    grid->set_columns(12, tcdi::LOGO_COLUMNS);
    const char* logo_titles[3] = {"Team logo", "Cap logo", "Jersey logo"};
    for (int g = 0; g < 3; ++g)
    {
        // Four columns per logo: the third one starts at column 8, with its buttons in columns 9
        // to 11.
        const int16_t c = static_cast<int16_t>(4 * g);
        grid->new_cell_label(c, 10, translate(logo_titles[g]), title);
        button(static_cast<int16_t>(c + 1), 10, "Find", FIND_FIRST + g, tcdi::FIND_HINT);
        button(static_cast<int16_t>(c + 2), 10, "Load", LOAD_FIRST + g, tcdi::LOAD_HINT);
        button(static_cast<int16_t>(c + 3), 10, "Regenerate", REGENERATE_FIRST + g, tcdi::REGENERATE_HINTS[g]);
    }
    const WM_STYLE_SET& white = skin.get_style_set("WHITE_BACKGROUND");
    grid->set_columns(3, tcdi::THREE_COLUMNS);
    // The tall row is meant for the pictures alone; the height is set back to 0 before the next
    // row.
    grid->set_row_height(tcdi::PICTURE_ROW_HEIGHT);
    for (int16_t c = 0; c < 3; ++c)
        picture_cells[c] = grid->new_cell_label(c, 11, " ", white);
    grid->set_row_height(0);
    grid->new_cell_label(0, 12, " ", entry_left);
    grid->set_columns(12, tcdi::TEXTURE_COLUMNS);
    grid->new_cell_label(0, 13, translate("Cap"), title);
    button(1, 13, "Find", FIND_FIRST + 3, tcdi::FIND_HINT);
    button(2, 13, "Load", LOAD_FIRST + 3, tcdi::LOAD_HINT);
    button(3, 13, "Regenerate", REGENERATE_FIRST + 3, tcdi::REGENERATE_HINTS[3]);
    grid->new_cell_label(4, 13, translate("Jersey"), title);
    button(5, 13, "Find", FIND_FIRST + 4, tcdi::FIND_HINT);
    button(6, 13, "Load", LOAD_FIRST + 4, tcdi::LOAD_HINT);
    button(7, 13, "Regenerate", REGENERATE_FIRST + 4, tcdi::REGENERATE_HINTS[4]);
    grid->new_cell_label(8, 13, translate("Preview"), title);
    // REFRESH_PREVIEW closes the command range that starts at FIND_FIRST, so handle_callback
    // treats it like a Find button: the offset picks the picture to refresh.
    button(9, 13, "Refresh", REFRESH_PREVIEW, "Generate new picture");
    button(10, 13, "Zoom", ZOOM, "Change the zoom.");
    button(11, 13, "Angle", ANGLE, "Change the angle of view.");
    grid->set_columns(3, tcdi::THREE_COLUMNS);
    grid->set_row_height(tcdi::PICTURE_ROW_HEIGHT);
    // Cells 3 to 5 follow the logos' cells 0 to 2: cap texture, jersey texture and the preview.
    for (int16_t c = 0; c < 3; ++c)
        picture_cells[3 + c] = grid->new_cell_label(c, 14, " ", white);
    grid->set_row_height(0);
    grid->new_cell_label(0, 15, " ", entry_left);
    grid->set_columns(5, tcdi::FOOT_COLUMNS);
    const char* no_items[1] = {""};
    jersey_style_list = grid->new_cell_list_box(
        0, 16, 0, no_items, -1, skin.get_style_set("DIALOG_LIST_BOX_READOUT"), skin.get_style_set("DIALOG_LIST_BOX_POPUP"),
        &skin.get_style_set("DIALOG_LIST_BOX_ITEM"), &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
        handle_callback, me, JERSEY_STYLE_LIST, nullptr);
    if (jersey_style_list != nullptr)
    {
        // Entries carry the style's id, not its position in the list; -1 stands for a jersey that
        // follows no listed style.
        jersey_style_list->add_item("(Uses custom jersey)", -1);
        for (int32_t i = 0; i < get_jersey_style_count(); ++i)
            if (const JERSEY_STYLE* style = get_jersey_style(i))
                jersey_style_list->add_item(("Jersey style: " + std::string(style->name.c_str())).c_str(),
                                            style->id);
        // Called after the entries are in the list, so that the team's style has an entry to be
        // shown by.
        show_jersey_style();
        // Without Facegen the list and the beard box are still created but hidden, whereas the
        // button for the member pictures is left out.
        jersey_style_list->visible = facegen_available;
    }
    beards_box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "Allow beards for team members",
                                  handle_callback, me, BEARDS);
    beards_box->set_checked(team->allow_beards != 0);
    beards_box->visible = facegen_available;
    // If the grid doesn't take the box, it is deleted and the pointer cleared, which the BEARDS
    // command checks.
    if (grid->set_cell(2, 16, beards_box) == nullptr)
    {
        delete beards_box;
        beards_box = nullptr;
    }
    if (facegen_available)
        button(4, 16, "Update this team's member pictures", UPDATE_MEMBERS, nullptr);
    grid->update_visible_rows();
    add_object(grid, true);
    // Puts an empty image view into each picture cell. This has to happen before the refresh_image
    // calls below, which need somewhere to show their pictures.
    for (int p = 0; p < PICTURES; ++p)
        if (picture_cells[p] != nullptr)
        {
            auto* view = new WM_IMAGE(0, 0, 1, 1, true, nullptr, 0, 0, 0);
            picture_cells[p]->add_object(view, true);
            picture_views[p] = view;
        }
    // Source 0 means that no field was edited, so all fields and the preview of the row are filled
    // from colours[].
    for (int k = 0; k < COLOUR_ROWS; ++k)
        apply_colour_edit(k, 0);
    for (int p = 0; p < PICTURES; ++p)
        refresh_image(p, false, false);
    set_button_enabled(DIALOG_BUTTON_HELP, true);
    set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
    set_button_enabled(DIALOG_BUTTON_CANCEL, true);
    return true;
}

// Writes all rows, not just an edited one, so colours[] must hold a valid colour for each row
// whenever this runs.
void TEAM_COLOR_DIALOG::write_colours_to_team()
{
    if (team == nullptr)
        return;
    for (int k = 0; k < COLOUR_ROWS; ++k)
        tcdi::COLOUR_ROWS[k].set(team, static_cast<int32_t>(colours[k]));
}

bool TEAM_COLOR_DIALOG::store_colours()
{
    write_colours_to_team();
    return true;
}

// Takes over one edit and spreads it to the row's other controls. source tells where the new value
// is: 0 in colours[] already, 1 in the hex field, 2 to 4 in the red, green or blue field. Returns
// false, with nothing changed, for a row out of range or a hex text that isn't complete.
bool TEAM_COLOR_DIALOG::apply_colour_edit(int32_t row, int32_t source)
{
    if (row < 0 || row >= COLOUR_ROWS)
        return false;
    COLOUR c = colours[row];
    if (source == 1)
    {
        WM_TEXT_EDIT* html = html_fields[row];
        // While the user is still typing, a text such as "FF0" is refused here and the last
        // complete colour stays in force.
        if (html == nullptr || !tcdi::is_hex_text(html->text.c_str()))
            return false;
        const std::string code = "#" + std::string(html->text.c_str());
        parse_colour(&c, code.c_str());
        // The hex text has no alpha part, so the colour is made fully opaque; the number fields do
        // the same below.
        c |= 0xFF000000u;
    }
    else if (source >= 2 && source <= 4)
    {
        // Red, green and blue lie at bits 16, 8 and 0. Setting green (source 3) to 255 in FF102030
        // gives shift 8, clears the 20 and yields FF10FF30.
        const int shift = 16 - 8 * (source - 2);
        const COLOUR value = static_cast<COLOUR>(tcdi::read_number_field(rgb_fields[row][source - 2]));
        c = (c & ~(0xFFu << shift)) | (value << shift) | 0xFF000000u;
    }
    colours[row] = c;
    char text[16];
    // Alpha is masked off, and leading zeros are kept so that the text always has the six digits
    // is_hex_text asks for.
    std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(c & 0xFFFFFFu));
    // Rewritten only when different. The comparison minds case, so a typed "ffaa00" turns into
    // "FFAA00".
    if (html_fields[row] != nullptr && std::strcmp(html_fields[row]->text.c_str(), text) != 0)
        html_fields[row]->set_text(text);
    for (int k = 0; k < 3; ++k)
    {
        // The number field being edited keeps its own text; handle_callback has put it in order
        // before the call.
        if (rgb_fields[row][k] == nullptr || source == 2 + k)
            continue;
        std::snprintf(text, sizeof text, "%d", static_cast<int>((c >> (16 - 8 * k)) & 0xFFu));
        rgb_fields[row][k]->set_text(text);
    }
    if (colour_previews[row] != nullptr)
    {
        colour_previews[row]->set_colours(c, colour_previews[row]->text_colour, c, false);
        colour_previews[row]->redraw();
    }
    // The team gets the colour with the edit, not first with OK, so a picture refreshed right
    // afterwards can use it.
    write_colours_to_team();
    return true;
}

// Tells the user that a command needs Facegen. The box's OK comes back to handle_callback as
// INFORMATION_OK, which closes the box and leaves this dialog open.
void TEAM_COLOR_DIALOG::show_not_available()
{
    const DIALOG_BOX_BUTTON ok[1] = {{"OK", INFORMATION_OK, DIALOG_BUTTON_POSITIVE}};
    open_dialog_box(this, &get_gui_skin(), "Function not available", tcdi::NOT_AVAILABLE_TEXT, ok, 1,
                    handle_callback, reinterpret_cast<intptr_t>(this));
}

void TEAM_COLOR_DIALOG::show_information(const char* text)
{
    const DIALOG_BOX_BUTTON ok[1] = {{"OK", INFORMATION_OK, DIALOG_BUTTON_POSITIVE}};
    open_dialog_box(this, &get_gui_skin(), translate("Information"), text, ok, 1, handle_callback,
                    reinterpret_cast<intptr_t>(this));
}

// Asks before a picture file is deleted. command must lie between REGENERATE_FIRST and
// REGENERATE_LAST, because its offset indexes the questions: REGENERATE_FIRST + 3 asks about the
// cap texture. Nothing is deleted until QUESTION_YES arrives and reads regenerate_kind.
void TEAM_COLOR_DIALOG::ask_regenerate(intptr_t command)
{
    regenerate_kind = static_cast<int32_t>(command);
    const DIALOG_BOX_BUTTON buttons[3] = {{"Help", 24000000, DIALOG_BUTTON_HELP},
                                          {"Yes", QUESTION_YES, DIALOG_BUTTON_POSITIVE},
                                          {"No", QUESTION_NO, DIALOG_BUTTON_CANCEL}};
    open_dialog_box(this, &get_gui_skin(), translate("Question"),
                    translate(tcdi::REGENERATE_QUESTIONS[command - REGENERATE_FIRST]), buttons, 3, handle_callback,
                    reinterpret_cast<intptr_t>(this));
}

// Routes the commands of the grid and of the child dialogs. Help is answered first, then the
// numbered ranges of the colour rows, then the single commands, then the ranges of the picture
// buttons. WM_RESULT_CLOSE_TOP_LEVEL is returned for the buttons of child dialogs; this dialog's
// own closing goes through handle_owner_callback.
WM_RESULT_CODE TEAM_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT* control, intptr_t dialog_word, intptr_t command)
{
    auto* dialog = reinterpret_cast<TEAM_COLOR_DIALOG*>(dialog_word);
    // Help needs no dialog: the picker's and the chooser's topics are fixed.
    if (command == PICKER_HELP || command == CHOOSER_HELP || is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(command == PICKER_HELP   ? PICKER_HELP_ID
                                        : command == CHOOSER_HELP ? tcdi::CHOOSER_HELP_ID
                                                                  : static_cast<int32_t>(command),
                                        0, 0);
        return WM_RESULT_NOTHING;
    }
    if (dialog == nullptr)
    {
        error_msgbox("TEAM_COLOR_DIALOG::handle_callback - invalid dialog");
        return WM_RESULT_NOTHING;
    }
    // Used after changes that may show on the pages behind the dialog; does nothing without a page
    // manager.
    auto rebuild = [] {
        if (app_page_manager != nullptr)
            app_page_manager->request_rebuild(-1);
    };
    if (command >= HTML_FIRST && command < HTML_FIRST + COLOUR_ROWS)
    {
        const int32_t row = static_cast<int32_t>(command - HTML_FIRST);
        if (WM_TEXT_EDIT* html = dialog->html_fields[row])
        {
            // A letter that is no hex digit becomes F where it was typed.
            std::string text(html->text.c_str());
            bool changed = false;
            for (char& ch : text)
                if (!std::isxdigit(static_cast<unsigned char>(ch)))
                {
                    ch = 'F';
                    changed = true;
                }
            if (changed)
            {
                // The replacement keeps the text's length, so the saved cursor position still fits
                // and typing goes on where it was.
                const int16_t cursor = html->cursor;
                html->set_text(text.c_str());
                html->cursor = cursor;
            }
        }
        // The page is recreated once the code is complete; a partial code changes nothing.
        return dialog->apply_colour_edit(row, 1) ? WM_RESULT_RECREATE_PAGE : WM_RESULT_NOTHING;
    }
    for (int c = 0; c < 3; ++c)
    {
        // The red, green and blue ranges lie 100 apart, which keeps them from overlapping as long
        // as there are fewer than 100 colour rows.
        const intptr_t first = RED_FIRST + 100 * c;
        if (command >= first && command < first + COLOUR_ROWS)
        {
            const int32_t row = static_cast<int32_t>(command - first);
            // Has to come first: apply_colour_edit reads this field but doesn't rewrite it, so
            // "999" would stay visible only if it weren't corrected here to 255.
            tcdi::normalise_number_field(dialog->rgb_fields[row][c]);
            return dialog->apply_colour_edit(row, 2 + c) ? WM_RESULT_RECREATE_PAGE : WM_RESULT_NOTHING;
        }
    }
    if (command >= SELECT_FIRST && command < SELECT_FIRST + COLOUR_ROWS)
    {
        const int32_t row = static_cast<int32_t>(command - SELECT_FIRST);
        picker_row = row;
        // The "Select" buttons stay enabled without Facegen, so cap and jersey rows are turned
        // away here with a message.
        if (row >= 2 && !dialog->facegen_available)
        {
            dialog->show_not_available();
            return WM_RESULT_NOTHING;
        }
        // The picker's buttons carry this dialog's address, which brings their commands back to
        // this method.
        auto* picker = new SELECT_COLOUR("Select color...", "Help", dialog_word, PICKER_HELP, "OK", dialog_word,
                                         PICKER_OK, "Cancel", dialog_word, PICKER_CANCEL, handle_callback);
        open_picker = picker;
        picker->set_colour(dialog->colours[row]);
        dialog->add_top_level_object(picker, false);
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case PICKER_OK:
        // The chosen colour is read while the picker still exists; returning
        // WM_RESULT_CLOSE_TOP_LEVEL ends it.
        if (open_picker != nullptr && picker_row >= 0 && picker_row < COLOUR_ROWS)
        {
            dialog->colours[picker_row] = open_picker->get_colour();
            // Source 0 refreshes every field of the row. Then a cap row (2 or 3) redraws picture 3
            // and a jersey row (4 to 6) picture 4; the two team colours redraw neither.
            dialog->apply_colour_edit(picker_row, 0);
            // The uniform wears the new colour at once.
            if (picker_row >= 2 && dialog->facegen_available)
                dialog->refresh_image(picker_row <= 3 ? 3 : 4, false, true);
        }
        picker_row = -1;
        open_picker = nullptr;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // The picker's colour is copied on OK alone, so cancelling needs no undo.
    case PICKER_CANCEL:
        picker_row = -1;
        open_picker = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PICKER_HELP:
        APP_FRAMEWORK::open_help_for_id(PICKER_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    case ZOOM:
    case ANGLE:
    {
        if (!dialog->facegen_available)
        {
            dialog->show_not_available();
            return WM_RESULT_NOTHING;
        }
        FACEGEN_SETTINGS& settings = facegen_settings();
        // A reference into the Facegen settings, so the step below changes the setting itself and
        // outlasts this dialog.
        int32_t& value = command == ZOOM ? settings.zoom : settings.angle;
        // Zoom steps forward, 0, 1, 2, 3 and back to 0. Adding 3 modulo 4 makes the angle step
        // backward, 0, 3, 2, 1. A value outside 0 to 3 is left alone and gets no message, as it
        // has no name in the tables.
        if (value >= 0 && value <= 3)
            value = command == ZOOM ? (value + 1) % 4 : (value + 3) % 4;
        // Picture 5 is the preview.
        dialog->refresh_image(5, true, true);
        if (value >= 0 && value <= 3)
        {
            const std::string text =
                std::string(translate(command == ZOOM ? "The zoom has been set to " : "The angle of view has been set to ")) +
                (command == ZOOM ? tcdi::ZOOM_NAMES[value] : tcdi::ANGLE_NAMES[value]);
            dialog->show_information(text.c_str());
        }
        return WM_RESULT_NOTHING;
    }
    case QUESTION_YES:
        if (regenerate_kind >= REGENERATE_FIRST && regenerate_kind <= REGENERATE_LAST)
        {
            // Turns the remembered command back into a slot: REGENERATE_FIRST + 1 gives 1, the cap
            // logo.
            const int32_t slot = regenerate_kind - static_cast<int32_t>(REGENERATE_FIRST);
            FOLDER* folder = nullptr;
            KWEL_STRING name;
            // A slot without a file, or whose file doesn't exist, counts as nothing to delete. If
            // deleting fails the user is told, and the picture is refreshed all the same.
            if (dialog->get_slot_file(slot, &folder, &name) && does_file_exist(name.c_str(), *folder) &&
                !folder->delete_file(name.c_str()))
                error_msgbox(("Sorry, could not delete the file '" + std::string(name.c_str()) +
                              "'. Maybe it's write-protected or in use?")
                                 .c_str());
            dialog->refresh_image(slot, true, true);
        }
        // Cleared so that a later answer can't act on this slot again.
        regenerate_kind = -1;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case QUESTION_NO:
        regenerate_kind = -1;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case UPDATE_MEMBERS:
        dialog->update_member_pictures();
        rebuild();
        return WM_RESULT_NOTHING;
    case JERSEY_STYLE_LIST:
        dialog->apply_jersey_style(true);
        return WM_RESULT_NOTHING;
    case INFORMATION_OK:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case BEARDS:
        // Stored in the team at once as 1 or 0, without waiting for OK.
        if (dialog->team != nullptr && dialog->beards_box != nullptr)
            dialog->team->allow_beards = dialog->beards_box->checked ? 1 : 0;
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    if (command >= FIND_FIRST && command <= REFRESH_PREVIEW)
    {
        // Find for the team logo works without Facegen; the other pictures and the preview need
        // it. Load and Regenerate below follow the same rule, each with the first command of its
        // range as the exception.
        if (command > FIND_FIRST && !dialog->facegen_available)
        {
            dialog->show_not_available();
            return WM_RESULT_NOTHING;
        }
        dialog->refresh_image(static_cast<int32_t>(command - FIND_FIRST), true, true);
        rebuild();
        return WM_RESULT_NOTHING;
    }
    if (command >= REGENERATE_FIRST && command <= REGENERATE_LAST)
    {
        if (command > REGENERATE_FIRST && !dialog->facegen_available)
            dialog->show_not_available();
        else
            dialog->ask_regenerate(command);
        return WM_RESULT_NOTHING;
    }
    if (command >= LOAD_FIRST && command <= LOAD_LAST)
    {
        if (command > LOAD_FIRST && !dialog->facegen_available)
        {
            dialog->show_not_available();
            return WM_RESULT_NOTHING;
        }
        // The chooser's answer is a plain CHOOSER_LOAD, so the kind of picture is remembered here
        // until then.
        load_kind = static_cast<int32_t>(command);
        const tcdi::LOAD_KIND& kind = tcdi::LOAD_KINDS[command - LOAD_FIRST];
        // Must run before the chooser is built, which is handed standard_folders and their count.
        init_standard_folders();
        const DIALOG_BUTTON_SPEC buttons[3] = {
            {"Help", dialog_word, CHOOSER_HELP, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
            {"Load", dialog_word, CHOOSER_LOAD, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
            {"Cancel", dialog_word, CHOOSER_CANCEL, DIALOG_BUTTON_CANCEL, handle_callback, 0, 0}};
        const FOLDER start("$MYCUSTDATA");
        // The chooser is given one key per kind of picture, so the recent paths of, say, cap logos
        // and jersey textures are kept under separate entries.
        auto* chooser = new SELECT_FILE_DIALOG(&get_gui_skin(), translate(kind.title), start, "",
                                               SELECT_FILE_IMAGES_ONLY | SELECT_FILE_RESTORE_LAST_FOLDER, nullptr,
                                               &get_recent_paths_config(), kind.key, buttons, 3, standard_folders,
                                               standard_folder_count);
        if (chooser == nullptr)
            fatal_error("%s", "TEAM_COLOR_DIALOG::handle_callback - unable to create select file dialog");
        dialog->add_top_level_object(chooser, false);
        return WM_RESULT_NOTHING;
    }
    if (command == CHOOSER_HELP)
    {
        APP_FRAMEWORK::open_help_for_id(tcdi::CHOOSER_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    if (command == CHOOSER_CANCEL)
    {
        load_kind = 0;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == CHOOSER_LOAD)
    {
        // No pointer to the chooser is kept, so it is found from the button that was pressed. If
        // that isn't a file chooser the cast gives null, and nothing is imported.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(control));
        if (chooser != nullptr && load_kind >= LOAD_FIRST && load_kind <= LOAD_LAST)
        {
            const FOLDER folder(chooser->current_folder);
            const std::string name = chooser->get_selected_path(nullptr);
            chooser->store_selected_path();
            // Passes the full load command, not the slot, so import_file has to take off
            // LOAD_FIRST itself.
            dialog->import_file(load_kind, folder, name.c_str());
            rebuild();
        }
        // Reset whether or not a file was imported, so the next choice starts without a pending
        // kind.
        load_kind = 0;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE TEAM_COLOR_DIALOG::monitor()
{
    // The key is looked at first and removed only if it is F1, so any other key is still there for
    // DIALOG_BASE::monitor.
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

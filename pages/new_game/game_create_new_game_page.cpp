/*
 * Builds the page on which a new game is set up, and turns the finished setup into the open game.
 * The left panel holds the game's name, year, leagues and options, the right one five tabs for the
 * selected league, and both edit db_new while db stays untouched. Controls report either through
 * page_callback to handle_page or, carrying the page's address, through handle_callback to
 * handle_command; tab settings go to handle_tab_callback. Changes that alter the layout ask for a
 * rebuild, which fills both panels from db_new again. Starting is only requested by the manager
 * dialog: monitor picks the request up and start_game checks, saves, swaps db and builds the
 * world.
 */
#include "pages/new_game/game_create_new_game_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/blank_game.h"
#include "data_io/creation/new_world.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "data_io/previous_league/previous_league_import.h"
#include "app/framework/app_globals.h"
#include "dialogs/application/select_file_dialog.h"
#include "dialogs/league/import_historical_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/load_template_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/new_manager_defaults.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page_commands.h"
#include "pages/new_game/game_options_tab.h"
#include "pages/new_game/names_tab.h"
#include "pages/new_game/options_tab.h"
#include "pages/new_game/rules_tab.h"
#include "pages/new_game/strategy_tab.h"
#include "pages/new_game/wizard/wizard_dialog.h"
#include "pages/new_game/wizard/wizard_historical.h"
#include "pages/new_game/structure_tab.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/standard_folders.h"

// Set by the manager dialog's start command and taken back by monitor, which does the starting
// outside the dialog's callback.
bool start_new_game_requested = false;
// Gates the constructor's wizard argument: with this off, a page asked to open the wizard opens
// without it.
bool always_open_wizard = false;
// Read when a standard league's box is ticked, so changing it later leaves leagues already added
// as they are.
bool keep_real_team_names = true;

void reset_new_game_flags()
{
    start_new_game_requested = false;
    always_open_wizard = false;
    keep_real_team_names = true;
}

namespace new_game_page_impl
{
constexpr int32_t MANAGER_HOME_PAGE_ID = 5;
constexpr int32_t DATABASE_INFO_PAGE_ID = 1;
// Used for the game's name field and for the template name dialog alike; changing it changes both
// limits.
constexpr int16_t NAME_LENGTH = 28;
constexpr int16_t YEAR_LENGTH = 50;

// Letters, digits, the blank, "@" and the punctuation a game name may hold; nothing
// that a file name or a path treats specially.
bool game_name_filter(uint16_t c)
{
    // Codes from 0xC0 up pass as a block, which lets accented letters such as 0xE9 through; those
    // from 0x80 to 0xBF fall to the list below and are refused.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0xC0)
        return true;
    // The cast keeps the comparison unsigned whatever the sign of char. A slash, a backslash, a
    // quote or an asterisk is not in the list and ends at the false below.
    for (const char* p = " @!#$%()+-.:;=[]_{}~"; *p != 0; ++p)
        if (c == static_cast<uint8_t>(*p))
            return true;
    return false;
}

// Neither a sign nor a decimal point can be typed, but the field can still be emptied, so the
// year's reader may be handed an empty text.
bool digits_filter(uint16_t c)
{
    return c >= '0' && c <= '9';
}

// For controls that carry the command as their first value. Those made with handle_callback carry
// the page first and the command second, so the two callbacks cannot be exchanged without swapping
// the values too.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// The page's address as a control's user value; handle_callback and handle_tab_callback cast it
// back. It is a bare address, so it holds good only as long as the page exists.
intptr_t self(GAME_CREATE_NEW_GAME_PAGE* page)
{
    return reinterpret_cast<intptr_t>(page);
}

// Width and height are sizes, while the widget takes its last column and row: a menu 110 wide runs
// from 0 to 109. The caption is translated here, so callers pass the untranslated text.
WM_MENU* make_menu(const char* caption, int16_t width, int16_t height)
{
    auto* menu =
        new WM_MENU(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                    translate(caption), WM_MENU_ABOVE, style("PANEL_ACTION_BUTTON"),
                    style("PANEL_MENU_POPUP"), &style("PANEL_MENU_ITEM"), &style("PANEL_MENU_ITEM_ALTERNATE"),
                    &style("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, &style("PANEL_MENU_ITEM"));
    return menu;
}

// The command goes in as the first user value because page_callback reads it there; these buttons
// therefore end in handle_page.
WM_BUTTON* make_action_button(const char* caption, int32_t command, int16_t width, int16_t height)
{
    return new WM_BUTTON(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                         style("PANEL_ACTION_BUTTON"), translate(caption), nullptr, page_callback, command, 0,
                         WM_CLICK_RELEASE);
}
} // namespace new_game_page_impl

namespace ngp = new_game_page_impl;

GAME_CREATE_NEW_GAME_PAGE::GAME_CREATE_NEW_GAME_PAGE(int32_t league_id, bool wizard, int32_t league_tab_id,
                                                     int32_t setup_tab_id, bool open_import)
    : PAGE_BASE(NEW_GAME_PAGE_ID), selected_league_id(league_id), league_tab(league_tab_id),
      setup_tab(setup_tab_id)
{
    ::reset_structure(&structure);
    // Both the caller and the user's setting must want the wizard. The flag is only noted here;
    // monitor opens the wizard once the page is running.
    open_wizard = wizard && always_open_wizard;
    open_previous_league_import = open_import;
}

GAME_CREATE_NEW_GAME_PAGE::~GAME_CREATE_NEW_GAME_PAGE()
{
    // A tab's page takes this one's place: what the year field knew of the leagues' own
    // ticks goes on to it.
    end_year_edit();
}

// The leading :: picks the free function. Without it the name would find this method, which takes
// no argument, and the call would not compile.
void GAME_CREATE_NEW_GAME_PAGE::reset_structure()
{
    ::reset_structure(&structure);
}

// Takes the selected league's present layout into the page's own copy. It has to run again after
// the selection changes, since the tabs and the adding of minor leagues work from that copy.
void GAME_CREATE_NEW_GAME_PAGE::read_structure()
{
    ::read_structure(get_selected_league(), &structure);
}

// The selection is kept as an id and looked up at each use, so no pointer is left over when a
// league is removed. Id 0 means that none is selected and gives null, as does having no game in
// the making.
LEAGUE* GAME_CREATE_NEW_GAME_PAGE::get_selected_league()
{
    return db_new != nullptr && selected_league_id > 0 ? db_new->get_league(selected_league_id) : nullptr;
}

// Covers the content area, which holds both panels. A page that has no manager skips the request.
void GAME_CREATE_NEW_GAME_PAGE::request_page_rebuild()
{
    if (WM_PAGE_MANAGER* m = manager)
        m->request_rebuild(AREA_CONTENT);
}

void GAME_CREATE_NEW_GAME_PAGE::show_box(const char* text, int32_t help_id)
{
    show_box(translate("Error!"), text, help_id);
}

// Every box this page shows through show_box leaves its text and help id behind on the page; the
// title is not kept.
void GAME_CREATE_NEW_GAME_PAGE::show_box(const char* title, const char* text, int32_t help_id)
{
    last_box_text = text;
    last_box_help = help_id;
    message_box_ok_help(title, text, help_id);
}

void GAME_CREATE_NEW_GAME_PAGE::open_template_dialog()
{
    if (db_new == nullptr || db_new->world == nullptr)
        return;
    // Cleared before the dialog opens, so that a value found by monitor afterwards comes from this
    // loading and not from an earlier one.
    local_user.template_loaded = 0;
    add_dialog(new LOAD_TEMPLATE_DIALOG(0, &get_gui_skin()), 0);
}

void GAME_CREATE_NEW_GAME_PAGE::open_template_name_dialog()
{
    const DIALOG_BUTTON_SPEC buttons[2] = {
        {translate("Save Template"), NEW_GAME_SAVE_TEMPLATE_OK, 0, DIALOG_BUTTON_POSITIVE, ngp::page_callback, 0, 0},
        {translate("Cancel"), NEW_GAME_TEMPLATE_NAME_CANCEL, 0, DIALOG_BUTTON_CANCEL, ngp::page_callback, 0, 0}};
    // An empty name is let through by the dialog itself; save_template then hands it to the name
    // check like another text.
    auto* dialog = new ENTER_TEXT_DIALOG(&get_gui_skin(), translate("Enter Template Name (i.e. \"my_template\")"),
                                         translate("Template:"), nullptr, "", ngp::NAME_LENGTH,
                                         ENTER_TEXT_ALLOW_EMPTY, buttons, 2, 0);
    add_dialog(dialog, 0);
}

// The answer tells handle_page whether to close the name dialog, not whether a template was
// written. A refused name gives false and the dialog stays; a save that fails after the check
// shows its box and still gives true.
bool GAME_CREATE_NEW_GAME_PAGE::save_template(WM_SCREEN_OBJECT* button)
{
    // A button outside a text dialog gives null here, and the name is then taken as empty.
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(find_dialog_of_button(button));
    const std::string typed = dialog != nullptr && dialog->get_text() != nullptr ? dialog->get_text() : "";
    // A name that could reach outside the templates folder, or hide the file, is
    // refused before anything is written; the name dialog stays for another try.
    if (const char* problem = DATABASE::check_template_name(typed.c_str()))
    {
        show_box(translate(problem), 20000013);
        return false;
    }
    KWEL_STRING name(typed.c_str());
    if (db_new != nullptr && db_new->save_world_template(name))
        show_box(translate("Information"), translate("Saved template successfully!"), 20000004);
    else
        show_box(translate("Could not save template! File already exists?"), 20000013);
    return true;
}

// One edit lasts over a run of keystrokes. Typing 1998 applies "1", "19", "199" and "1998" in turn
// to the same object, made from the game as it stood before the first key, so the passing years do
// not become the starting point for the next one.
START_YEAR_EDIT* GAME_CREATE_NEW_GAME_PAGE::begin_year_edit()
{
    // The ticks known belong to the game being made; another one starts afresh.
    if (ticks_game != db_new)
    {
        // Both lines go together: clearing the ticks without noting the game would clear them
        // again at each call.
        own_draft_ticks.clear();
        ticks_game = db_new;
    }
    if (!year_edit)
        year_edit = std::make_unique<START_YEAR_EDIT>(db_new, own_draft_ticks);
    return year_edit.get();
}

// The ticks are copied out before the reset, which destroys the object holding them. With no edit
// open nothing changes, so callers may call this without asking first.
void GAME_CREATE_NEW_GAME_PAGE::end_year_edit()
{
    if (year_edit)
        own_draft_ticks = year_edit->own_draft_ticks();
    year_edit.reset();
}

// Runs at each rebuild of the page, not just the first. The widget pointers are dropped before
// building, because those of the previous build no longer count and some tabs do not make these
// widgets at all.
void GAME_CREATE_NEW_GAME_PAGE::create_page()
{
    // Null tells create_options_panel that there is no panel to remove. Left standing, the pointer
    // of the last build would be handed to remove_object.
    setup_panel = nullptr;
    // A rebuild ends the run of typing: the next year typed starts from the game with whatever
    // changes led to the rebuild.
    end_year_edit();
    // The boxes exist only on the Create Game tab; handle_command tests each for null before
    // comparing it.
    for (WM_CHECK_BOX*& box : standard_league_boxes)
        box = nullptr;
    name_field = nullptr;
    year_field = nullptr;
    create_options_panel();
    build_league_panel();
    if (!set_title("Create New Game", "Create and start a new VORN Game", nullptr))
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::create_page - unable to set title");
}

// Can be called by itself to renew the left panel while the right one stays, as after_tab_change
// does when a league's name is typed. In that case the old panel is still there and has to go
// first.
void GAME_CREATE_NEW_GAME_PAGE::create_options_panel()
{
    if (setup_panel != nullptr)
    {
        remove_object(setup_panel, true, true);
        setup_panel = nullptr;
    }
    const int16_t w = get_width();
    const int16_t h = get_height();
    setup_tabs[0].set(translate("Create Game"), 0, NEW_GAME_SETUP_TAB_CREATE, 0, 0);
    setup_tabs[1].set(translate("Game Options"), 0, NEW_GAME_SETUP_TAB_OPTIONS, 0, 0);
    // The right edge, w / 3 + 60, is also where the league panel starts. For a page 1200 wide this
    // panel runs from 0 to 460 and the league panel from 460 to 1199; change both places together.
    setup_panel = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w / 3 + 60),
                                  static_cast<int16_t>(h - 1), nullptr, setup_tabs, 2, setup_tab, 0,
                                  PANEL_FRAME_BOTTOM_HOLDER, nullptr, ngp::page_callback, 0, 0);
    if (setup_panel == nullptr)
        fatal_error("%s", "GAME_CREATE_NEW_GAME_PAGE::create_page - unable to create panel frame");
    add_object(setup_panel, true);
    // The bindings name controls of the panel just replaced. They are emptied even when the Create
    // Game tab is built, so that no control is looked up among old ones.
    options_grid.clear();
    if (setup_tab == NEW_GAME_SETUP_TAB_CREATE)
        build_create_game_tab();
    else if (setup_tab == NEW_GAME_SETUP_TAB_OPTIONS && db_new != nullptr)
    {
        // The table is filled before the tab is built because the tab takes its rows from it, and
        // it stays on the page because handle_tab_callback dispatches through it later.
        options_table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(make_game_options_rows());
        build_game_options_tab(setup_panel, make_tab_context(), options_table.get_rows(), &options_grid,
                               handle_tab_callback, ngp::self(this));
    }
    const int16_t bh = static_cast<int16_t>(get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT") + 4);
    WM_MENU* templates = ngp::make_menu("Templates", 110, bh);
    templates->add_command(translate("Load World Template"), ngp::page_callback, NEW_GAME_LOAD_TEMPLATE, 0, false);
    templates->add_command(translate("Save this Setup as Template"), ngp::page_callback, NEW_GAME_SAVE_TEMPLATE, 0,
                           true);
    setup_panel->add_bottom_object(templates);
    setup_panel->add_bottom_object(ngp::make_action_button("Cancel", NEW_GAME_CANCEL, 90, bh));
    start_button = ngp::make_action_button("Start Game", NEW_GAME_START, 110, bh);
    // The button's state is settled here and not updated elsewhere. Adding the first league or
    // removing the last must therefore lead to a rebuild, or the button would keep its old state.
    start_button->set_enabled(!get_included_leagues(db_new).empty());
    setup_panel->add_bottom_object(start_button);
}

// Lays the tab out from top to bottom in row heights R plus fixed gaps. With R = 20 the name row
// starts at 0, the year row at 24, the wizard button at 48, the standard leagues at 70, the two
// add buttons at 298 and 320, and the league list at 344. A new item shifts the offsets of those
// below it.
void GAME_CREATE_NEW_GAME_PAGE::build_create_game_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = setup_panel->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const auto R = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // The second column takes the odd pixel: a width of 401 is split into 200 and 201, so the two
    // always add up to W.
    const int16_t half[2] = {static_cast<int16_t>(W / 2), static_cast<int16_t>(W - W / 2)};
    const intptr_t me = ngp::self(this);

    // Places a caption and its field side by side as a grid of one row; top is the only thing that
    // differs in position between the name and the year.
    auto caption_row = [&](int16_t top, const char* caption, WM_TEXT_EDIT* field)
    {
        auto* grid =
            new WM_GRID(0, top, static_cast<int16_t>(W - 1), static_cast<int16_t>(top + R - 1), 2, half, 1,
                        skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
        grid->new_cell_label(0, 0, translate(caption), skin.get_style_set("PANEL_PROFILE_TITLE"));
        if (grid->set_cell(1, 0, field) == nullptr)
            delete field;
        setup_panel->add_object(grid, true);
    };
    name_field = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(W / 2 - 1), ngp::NAME_LENGTH,
                                  db_new != nullptr ? db_new->game_title : "",
                                  skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, me, NEW_GAME_NAME);
    name_field->char_filter = ngp::game_name_filter;
    // With this set the name reaches the game while it is typed, through NEW_GAME_NAME, so there
    // is no confirming step for it and Start Game reads the title directly.
    name_field->notify_changes = true;
    caption_row(0, "Enter Game Name :", name_field);
    // Without a world there is no year to show and the field starts empty, rather than with a 0
    // that would look like a choice.
    const std::string year = db_new != nullptr && db_new->world != nullptr
                                 ? std::to_string(db_new->world->start_year)
                                 : std::string();
    year_field =
        new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(W / 2 - 1), ngp::YEAR_LENGTH, year.c_str(),
                         skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, me, NEW_GAME_START_YEAR);
    year_field->char_filter = ngp::digits_filter;
    year_field->notify_changes = true;
    caption_row(static_cast<int16_t>(R + 4), "Enter Starting Year :", year_field);

    auto* wizard = new WM_BUTTON(0, static_cast<int16_t>(2 * R + 8), static_cast<int16_t>(W - 1),
                                 static_cast<int16_t>(3 * R + 8), skin.get_style_set("PANEL_BUTTON"),
                                 translate("Add League via Wizard"), nullptr, handle_callback, me,
                                 NEW_GAME_OPEN_WIZARD, WM_CLICK_RELEASE);
    setup_panel->add_object(wizard, true);

    const int16_t one[1] = {W};
    // The grid's height fits its eleven rows exactly: from 2R + 30 to 13R + 30 is 11R. The first
    // row holds the caption, so the leagues start at row 1.
    auto* boxes = new WM_GRID(0, static_cast<int16_t>(2 * R + 30), static_cast<int16_t>(W - 1),
                              static_cast<int16_t>(13 * R + 30), 1, one, 11, skin.get_style_set("GRID_BLUE"),
                              skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    boxes->new_cell_label(0, 0, translate("Add Standard Leagues"), skin.get_style_set("PANEL_PROFILE_TITLE"));
    for (int32_t i = 0; i < STANDARD_LEAGUE_ROW_COUNT; ++i)
    {
        // The check box sits inside an empty label cell, which gives it the entry's look. Should
        // the label not be made, the box becomes the cell itself.
        WM_SCRIPT* holder = boxes->new_cell_label(0, 1 + i, "", skin.get_style_set("GRID_ENTRY_SMALL_RIGHT"));
        auto* box = new WM_CHECK_BOX(2, 1, skin.get_style_set("DIALOG_CHECK_BOX"),
                                     translate(get_standard_league_row(i).caption), handle_callback, me,
                                     NEW_GAME_STANDARD_LEAGUE);
        // The tick is read from the game and not remembered by the page, so it also shows a league
        // that was added or removed by another way.
        box->set_checked(is_standard_row_present(db_new, i));
        if (holder != nullptr)
            holder->add_object(box, true);
        else
            boxes->set_cell(0, 1 + i, box);
        // The boxes share one command, so this array is how handle_command finds the row of a
        // click.
        standard_league_boxes[i] = box;
    }
    boxes->update_visible_rows();
    setup_panel->add_object(boxes, true);

    auto* historical = new WM_BUTTON(0, static_cast<int16_t>(13 * R + 38), static_cast<int16_t>(W - 1),
                                     static_cast<int16_t>(14 * R + 38), skin.get_style_set("PANEL_BUTTON"),
                                     translate("Add Historical Major League"), nullptr, handle_callback, me,
                                     NEW_GAME_ADD_HISTORICAL, WM_CLICK_RELEASE);
    setup_panel->add_object(historical, true);
    auto* fictional = new WM_BUTTON(0, static_cast<int16_t>(13 * R + 60), static_cast<int16_t>(W - 1),
                                    static_cast<int16_t>(14 * R + 60), skin.get_style_set("PANEL_BUTTON"),
                                    translate("Add Fictional League"), nullptr, handle_callback, me,
                                    NEW_GAME_ADD_FICTIONAL, WM_CLICK_RELEASE);
    setup_panel->add_object(fictional, true);

    const int16_t list_top = static_cast<int16_t>(13 * R + 84);
    // The rows that fit below the list's top. With H = 600 and R = 20 this is (600 - 260 - 85) /
    // 20 = 12. The test on R avoids a division by zero, and the grid below is given at least one
    // row.
    const int32_t rows = R > 0 ? (H - 13 * R - 85) / R : 1;
    auto* list = new WM_GRID(0, list_top, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 1, one,
                             static_cast<int16_t>(rows > 1 ? rows : 1), skin.get_style_set("GRID_BLUE"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    list->new_cell_label(0, 0, translate("All Included Leagues (click to edit)"),
                         skin.get_style_set("PANEL_PROFILE_TITLE"));
    int32_t row = 1;
    for (LEAGUE* league : get_included_leagues(db_new))
    {
        const std::string caption = make_league_list_caption(*league);
        // The league's id travels inside the command: league 7 sends NEW_GAME_SELECT_LEAGUE + 7,
        // and the handler subtracts the base again. An id beyond NEW_GAME_SELECT_LEAGUE_LAST would
        // not be recognized.
        auto* button =
            new WM_BUTTON(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(R - 1),
                          skin.get_style_set("GRID_ENTRY_BUTTON"), caption.c_str(), nullptr, handle_callback,
                          me, NEW_GAME_SELECT_LEAGUE + league->league_id, WM_CLICK_RELEASE);
        // A null answer means that the grid did not take the button, which then has no owner and
        // is freed here.
        if (list->set_cell(0, row, button) == nullptr)
            delete button;
        ++row;
    }
    // Goes on from the first free row. With 12 rows and 3 leagues, rows 4 to 11 get blanks; with
    // more leagues than rows the loop does nothing.
    for (; row < rows; ++row)
        list->new_cell_label(0, row, " ", skin.get_style_set("GRID_ENTRY_LEFT"));
    list->update_visible_rows();
    setup_panel->add_object(list, true);
}

void GAME_CREATE_NEW_GAME_PAGE::build_league_panel()
{
    const int16_t w = get_width();
    const int16_t h = get_height();
    const char* captions[5] = {"Structure", "Names & Affiliations", "Rules", "Options",
                               "Strategy & Equivalencies"};
    // The ids run from 1 to 5 in the order of the captions. The chosen one comes back as
    // league_tab, which picks the tab in build_league_tab, so the captions cannot be reordered
    // alone.
    for (int32_t i = 0; i < 5; ++i)
        league_tabs[i].set(translate(captions[i]), 0, i + 1, 0, 0);
    league_panel =
        new PANEL_FRAME(&get_gui_skin(), static_cast<int16_t>(w / 3 + 60), 0, static_cast<int16_t>(w - 1),
                        static_cast<int16_t>(h - 1), nullptr, league_tabs, 5, league_tab, 0,
                        PANEL_FRAME_BOTTOM_HOLDER, nullptr, ngp::page_callback, 0, 0);
    if (league_panel == nullptr)
        fatal_error("%s", "GAME_CREATE_NEW_GAME_PAGE::create_page - unable to create panel frame");
    add_object(league_panel, true);
    LEAGUE* league = get_selected_league();
    // With nothing selected the panel keeps its tabs but gets neither menus nor contents, which
    // need a league to work on.
    if (league == nullptr)
    {
        league_panel->set_title(translate("No League Selected"), nullptr);
        return;
    }
    const int16_t bh = static_cast<int16_t>(get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT") + 4);
    WM_MENU* action = ngp::make_menu("Action", 90, bh);
    action->add_command(translate("Delete this League"), ngp::page_callback, NEW_GAME_DELETE_LEAGUE, 0,
                        false);
    action->add_command(translate("Randomize Cities"), ngp::page_callback, NEW_GAME_RANDOM_CITIES, 0, true);
    action->add_command(translate("Random Team Nicknames"), ngp::page_callback, NEW_GAME_RANDOM_NICKNAMES, 0,
                        false);
    league_panel->add_bottom_object(action);
    // Only a league without a parent is offered minor leagues, so the menu cannot hang one minor
    // league below another.
    if (league->parent_league_id == 0)
    {
        WM_MENU* minor = ngp::make_menu("Add Minor League", 140, bh);
        // The minor-league lines reach the page's own callback, which needs the page.
        auto add = [&](const char* text, int32_t command, bool separator)
        {
            if (WM_BUTTON* line = minor->add_command(text, handle_callback, command, 0, separator))
            {
                // add_command was given the command as the first value, but handle_callback
                // expects the page there and the command second. Without these two lines the
                // command number would be cast to a page address.
                line->user_data_1 = ngp::self(this);
                line->user_data_2 = command;
            }
        };
        add(translate("All Levels"), NEW_GAME_ALL_MINOR_LEVELS, false);
        // Each level sends NEW_GAME_FIRST_MINOR_LEVEL plus its number, so level 3 sends the base
        // plus 3. The results must stay between NEW_GAME_ALL_MINOR_LEVELS and
        // NEW_GAME_HIGH_SCHOOL_FEEDER, the range handle_command tests. Only the first level asks
        // for a separator.
        for (int32_t level = 2; level <= 6; ++level)
            add(get_league_level_string(static_cast<uint32_t>(level), true).c_str(),
                NEW_GAME_FIRST_MINOR_LEVEL + level, level == 2);
        add(translate("College Feeder League"), NEW_GAME_COLLEGE_FEEDER, true);
        add(translate("High School Feeder League"), NEW_GAME_HIGH_SCHOOL_FEEDER, false);
        league_panel->add_bottom_object(minor);
    }
    const std::string title = std::string(translate("Selected League: ")) + league->name.c_str();
    league_panel->set_title(title.c_str(), nullptr);
    build_league_tab();
}

// Made afresh for each build and each callback, so it carries the game and selection of that
// moment. The structure goes in as a pointer: what a tab changes there, it changes on the page.
NEW_GAME_TAB_CONTEXT GAME_CREATE_NEW_GAME_PAGE::make_tab_context()
{
    NEW_GAME_TAB_CONTEXT context;
    context.game = db_new;
    context.league_id = selected_league_id;
    context.structure = &structure;
    return context;
}

void GAME_CREATE_NEW_GAME_PAGE::build_league_tab()
{
    // Emptied before the test for a league, so that with none selected no binding of the previous
    // tab is left to be found.
    tab_grid.clear();
    tab_table = {};
    if (get_selected_league() == nullptr)
        return;
    // Must come before the rows are made, since the context points at this structure and the rows
    // are made from the context.
    read_structure();
    const NEW_GAME_TAB_CONTEXT context = make_tab_context();
    const intptr_t me = ngp::self(this);
    // Each case works in the same order: fill tab_table, then build the tab from the table's rows.
    // The table remains for handle_tab_callback, which needs the same rows to carry out a change.
    switch (league_tab)
    {
    case NEW_GAME_LEAGUE_TAB_STRUCTURE:
    {
        tab_table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(make_structure_rows(context));
        build_structure_tab(league_panel, context, tab_table.get_rows(), &tab_grid, handle_tab_callback, me);
        break;
    }
    case NEW_GAME_LEAGUE_TAB_NAMES:
        tab_table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(make_names_rows(context));
        build_names_tab(league_panel, context, tab_table.get_rows(), &tab_grid, handle_tab_callback, me);
        break;
    case NEW_GAME_LEAGUE_TAB_RULES:
        tab_table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(make_rules_rows(context));
        build_rules_tab(league_panel, context, tab_table.get_rows(), &tab_grid, handle_tab_callback, me);
        break;
    case NEW_GAME_LEAGUE_TAB_OPTIONS:
        // Runs before the rows are made, so the controls are built from the corrected options.
        correct_league_options(get_selected_league());
        tab_table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(make_options_rows(context));
        build_options_tab(league_panel, context, tab_table.get_rows(), &tab_grid, handle_tab_callback, me);
        break;
    case NEW_GAME_LEAGUE_TAB_STRATEGY:
        tab_table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(make_strategy_rows(context));
        build_strategy_tab(league_panel, context, tab_table.get_rows(), &tab_grid, handle_tab_callback, me);
        break;
    default:
        break;
    }
}

// Does what a setting's own row cannot do from within the table: show the message it left in the
// context, ask a question, or renew the other panel.
void GAME_CREATE_NEW_GAME_PAGE::after_tab_change(int32_t command, const NEW_GAME_TAB_CONTEXT& context)
{
    if (!context.message.empty())
        show_box(context.message.c_str(), 0);
    // Choosing the year imports nothing yet. The answer arrives in handle_page as
    // STRATEGY_IMPORT_CONFIRM, and only there are the settings overwritten.
    if (league_tab == NEW_GAME_LEAGUE_TAB_STRATEGY && command == STRATEGY_IMPORT_YEAR)
        message_box_ok_cancel(translate("Question"),
                              translate("ARE YOU SURE?\nThis will import historical strategy-, financial- and "
                                        "player creation modifier-settings!"),
                              STRATEGY_IMPORT_CONFIRM, STRATEGY_IMPORT_CANCEL, 20000048);
    if (league_tab == NEW_GAME_LEAGUE_TAB_NAMES && command == NAMES_LEAGUE_NAME)
    {
        // The league list and the panel title show the name as it is typed.
        create_options_panel();
        if (const LEAGUE* league = get_selected_league())
        {
            const std::string title = std::string(translate("Selected League: ")) + league->name.c_str();
            league_panel->set_title(title.c_str(), nullptr);
        }
    }
}

// Serves the settings of both panels. The game options are looked up first, then the league tab; a
// control bound in neither is ignored. The same context goes to the dispatch and to
// after_tab_change, which is how a message gets from one to the other.
WM_RESULT_CODE GAME_CREATE_NEW_GAME_PAGE::handle_tab_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t)
{
    auto* self = reinterpret_cast<GAME_CREATE_NEW_GAME_PAGE*>(page);
    if (object == nullptr || self == nullptr || db_new == nullptr)
        return WM_RESULT_NOTHING;
    NEW_GAME_TAB_CONTEXT context = self->make_tab_context();
    if (self->options_grid.find(object) != nullptr)
    {
        const SETTING_CHANGE change =
            dispatch_setting_control(self->options_table, self->options_grid, context, object, db_new);
        if (change.rebuild)
            self->request_page_rebuild();
        return WM_RESULT_NOTHING;
    }
    const SETTING_BINDING* binding = self->tab_grid.find(object);
    if (binding == nullptr)
        return WM_RESULT_NOTHING;
    // Copied out before the dispatch, so that what follows does not depend on the binding still
    // being there.
    const int32_t command = binding->command;
    const SETTING_CHANGE change = dispatch_setting_control(self->tab_table, self->tab_grid, context, object, db_new);
    if (!change.found)
        return WM_RESULT_NOTHING;
    self->after_tab_change(command, context);
    // Asked for last and only if the setting wants it, since many changes need no new layout and a
    // rebuild would replace the control in use.
    if (change.rebuild)
        self->request_page_rebuild();
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GAME_CREATE_NEW_GAME_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word,
                                                      intptr_t)
{
    // A click on a tab reports the panel itself as the object, so the panels are tested before the
    // command is looked at.
    if (object != nullptr && object == league_panel)
    {
        // A tab change makes a whole new page. The selection and the other panel's tab are handed
        // on; the wizard and import arguments are false, or each click on a tab could open them
        // again.
        new GAME_CREATE_NEW_GAME_PAGE(selected_league_id, false, league_panel->selected_id, setup_tab, false);
        return WM_RESULT_SHOW_AREAS;
    }
    if (object != nullptr && object == setup_panel)
    {
        new GAME_CREATE_NEW_GAME_PAGE(selected_league_id, false, league_tab, setup_panel->selected_id, false);
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(command_word);
    switch (command)
    {
    case NEW_GAME_START:
    {
        // Only the name is checked at this point, to spare the user the manager dialog for
        // nothing. start_game repeats this check and adds the one of the whole game, as both can
        // still change.
        const NEW_GAME_PROBLEM name = check_new_game_name(db_new != nullptr ? db_new->game_title : "");
        if (name.failed())
        {
            show_box(name.text.c_str(), name.help_id);
            return WM_RESULT_NOTHING;
        }
        open_manager_dialog();
        return WM_RESULT_NOTHING;
    }
    case NEW_GAME_DELETE_LEAGUE:
        if (db_new != nullptr && get_selected_league() != nullptr)
            db_new->remove_league(selected_league_id, true);
        // The id is cleared because its league is gone; the recreated page then shows that none is
        // selected.
        selected_league_id = 0;
        return WM_RESULT_RECREATE_PAGE;
    case NEW_GAME_RANDOM_CITIES:
        // A league found here also proves that db_new is set, so the call needs no test of its
        // own.
        if (get_selected_league() != nullptr)
            db_new->assign_team_cities(selected_league_id);
        return WM_RESULT_RECREATE_PAGE;
    case NEW_GAME_RANDOM_NICKNAMES:
        if (get_selected_league() != nullptr)
            db_new->assign_random_nicknames(selected_league_id);
        return WM_RESULT_RECREATE_PAGE;
    case STRATEGY_IMPORT_CONFIRM:
    {
        // The question closes now; the answer's box opens on the next frame, so that
        // closing the question cannot close it.
        pending_information = import_strategy_settings(get_selected_league(), strategy_import_year);
        request_page_rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case NEW_GAME_LOAD_TEMPLATE:
        open_template_dialog();
        return WM_RESULT_NOTHING;
    case NEW_GAME_SAVE_TEMPLATE:
        open_template_name_dialog();
        return WM_RESULT_NOTHING;
    case NEW_GAME_SAVE_TEMPLATE_OK:
        return save_template(object) ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    case NEW_GAME_TEMPLATE_NAME_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NEW_GAME_CANCEL:
        if (shell_services().enable_menus != nullptr)
            shell_services().enable_menus(true);
        // Opened from the start screen, the page has nothing behind it in the game's
        // pages (no game may be open at all): the start screen takes the user back.
        if (new_game_from_start_screen && shell_services().show_start_screen != nullptr)
        {
            new_game_from_start_screen = false;
            shell_services().show_start_screen();
            // Showing the areas now would bring the hidden game areas back over it.
            return WM_RESULT_NOTHING;
        }
        open_page_with_values(ngp::DATABASE_INFO_PAGE_ID, nullptr, 0);
        return WM_RESULT_SHOW_AREAS;
    default:
        // The same range and subtraction as in handle_command. Here the page is recreated through
        // the result code instead of a requested rebuild.
        if (command >= NEW_GAME_SELECT_LEAGUE && command <= NEW_GAME_SELECT_LEAGUE_LAST)
        {
            selected_league_id = command - NEW_GAME_SELECT_LEAGUE;
            read_structure();
            return WM_RESULT_RECREATE_PAGE;
        }
        return WM_RESULT_NOTHING;
    }
}

// Relies on handle_command having made sure of db_new and its world. Confirming the chooser leads
// to the options dialog, and that one to import_historical_league.
void GAME_CREATE_NEW_GAME_PAGE::open_historical_folder_chooser()
{
    // The chooser starts where the wizard's does: the folder of the last import, else the
    // sample of the historical database the program ships, else the program's own data.
    // A folder without the database's files (the file system's root, where a league
    // without a path of its own leaves the import) is never the start.
    const FOLDER start = get_wizard_historical_start_folder(db_new);
    // The import's source folder is changed only if the start folder really holds the teams file;
    // otherwise it keeps its value until the chooser is confirmed.
    if (HISTORICAL_FILES(start.get_path()).has(HISTORICAL_TEAMS))
        db_new->historical_import_options.source_folder = start;
    init_standard_folders();
    const intptr_t me = ngp::self(this);
    // These buttons carry the page and then the command, as handle_callback wants; those of the
    // template name dialog use page_callback and carry the command alone.
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {translate("Help"), me, NEW_GAME_HISTORICAL_HELP, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
        {translate("Confirm"), me, NEW_GAME_HISTORICAL_FOLDER_CONFIRM, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
        {translate("Cancel"), me, NEW_GAME_HISTORICAL_FOLDER_CANCEL, DIALOG_BUTTON_CANCEL, handle_callback, 0, 0}};
    auto* chooser = new SELECT_FILE_DIALOG(
        &get_gui_skin(), translate("Select MASTER.CSV or HISTORICAL_DATABASE.ODB file from database folder..."),
        start, "master.csv", SELECT_FILE_RESTORE_LAST_FOLDER, nullptr, &get_recent_paths_config(), "DATABASE",
        buttons, 3, standard_folders, standard_folder_count);
    if (chooser == nullptr)
        fatal_error("%s", "GAME_CREATE_NEW_GAME_PAGE::handle_callback - unable to create select file dialog");
    add_dialog(chooser, 0);
}

// Reports its outcome in a box and in the answer. On failure the selection stays where it was, and
// the rebuild is asked for either way.
bool GAME_CREATE_NEW_GAME_PAGE::import_historical_league()
{
    if (db_new == nullptr || db_new->world == nullptr)
        return false;
    std::string error, note;
    const int32_t league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error, &note);
    const bool ok = league_id != 0;
    if (ok)
    {
        selected_league_id = league_id;
        const HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
        // When the season's statistics are kept, that season counts as played and the game starts
        // in the next one: start year 1998 gives 1999 with them and 1998 without.
        const int32_t year = o.start_year + (o.keep_season_statistics != 0 ? 1 : 0);
        // The world starts in the imported season; the other leagues' dates follow.
        START_YEAR_EDIT(db_new).apply(std::to_string(year).c_str());
        // An edit still open from the year field began before this league existed. Ending it makes
        // the next typed year start from the game with the league in it.
        end_year_edit();
        // A season the program has no figures of plays on another year's: say which.
        if (!note.empty())
            show_box(translate("Information"), note.c_str(), 30000005);
    }
    else
        show_box(translate("The historical league import failed!"), 30000005);
    read_structure();
    request_page_rebuild();
    return ok;
}

void GAME_CREATE_NEW_GAME_PAGE::open_previous_league_chooser()
{
    // The earlier generation kept its leagues beside the program's own folders: the
    // chooser starts as high above them as the folder may go.
    FOLDER start("$APP");
    start.set_from_path("$MYBASE");
    // The condition does the work: each call moves one folder up, and the loop ends when one
    // answers false.
    while (start.go_to_parent())
    {
    }
    init_standard_folders();
    const intptr_t me = ngp::self(this);
    // Cancel shares the historical chooser's command, which does nothing but close the dialog on
    // top.
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {translate("Help"), me, NEW_GAME_PREVIOUS_LEAGUE_HELP, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
        {translate("Confirm"), me, NEW_GAME_PREVIOUS_LEAGUE_CONFIRM, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
        {translate("Cancel"), me, NEW_GAME_HISTORICAL_FOLDER_CANCEL, DIALOG_BUTTON_CANCEL, handle_callback, 0, 0}};
    // Only league.dat can be chosen (the fixed name is the chooser's extension); the
    // steps read the other six files beside it.
    auto* chooser = new SELECT_FILE_DIALOG(
        &get_gui_skin(), translate("Select LEAGUE.DAT file from VORN 6 league folder..."), start, "league.dat",
        SELECT_FILE_RESTORE_LAST_FOLDER | SELECT_FILE_FIXED_FILE_NAME, "league.dat", &get_recent_paths_config(), "VORN6",
        buttons, 3, standard_folders, standard_folder_count);
    if (chooser == nullptr)
        fatal_error("%s", "GAME_CREATE_NEW_GAME_PAGE::handle_callback - unable to create select file dialog");
    add_dialog(chooser, 0);
}

void GAME_CREATE_NEW_GAME_PAGE::import_previous_league(WM_SCREEN_OBJECT* button)
{
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(button));
    // Also covers a button that is not in a file chooser: without a folder there is nothing to
    // import, and no box is shown.
    if (chooser == nullptr || db_new == nullptr || db_new->world == nullptr)
        return;
    chooser->store_selected_path();
    std::string message;
    // Taken before the import moves the world's start year to the imported season, so
    // that the other leagues' dates, games and events follow it.
    START_YEAR_EDIT other_leagues(db_new);
    const int32_t league_id = run_previous_league_import(chooser->current_folder, db_new, &message);
    // Id 0 means that no league came in; selection, dates and structure are then left alone. The
    // message below is shown in both cases, so it has to tell success from failure by its text.
    if (league_id != 0)
    {
        selected_league_id = league_id;
        other_leagues.apply(std::to_string(db_new->world->start_year).c_str());
        end_year_edit();
        read_structure();
    }
    request_page_rebuild();
    show_box(translate("Information"), translate(message.c_str()), 30000004);
}

// The pointer is kept so that the start command can read the typed names. Both ways out of the
// dialog set it back to null.
void GAME_CREATE_NEW_GAME_PAGE::open_manager_dialog()
{
    if (db_new == nullptr)
        return;
    manager_dialog = new ADD_MANAGER_DIALOG(&get_gui_skin(), false, db_new, "Add Human Manager to Game",
                                            "Start Game", ngp::self(this), NEW_GAME_MANAGERS_START, "Cancel",
                                            ngp::self(this), NEW_GAME_MANAGERS_CANCEL, handle_callback);
    add_dialog(manager_dialog, 0);
}

// The entry for controls that carry the page's address. The values come as numbers, so a control
// made with its two values swapped would pass the null test and still be cast wrongly.
WM_RESULT_CODE GAME_CREATE_NEW_GAME_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page,
                                                          intptr_t command)
{
    auto* self = reinterpret_cast<GAME_CREATE_NEW_GAME_PAGE*>(page);
    if (object == nullptr || self == nullptr)
    {
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    return self->handle_command(object, static_cast<int32_t>(command));
}

WM_RESULT_CODE GAME_CREATE_NEW_GAME_PAGE::handle_command(WM_SCREEN_OBJECT* object, int32_t command)
{
    // This one test lets the branches below use db_new and its world without asking again.
    if (db_new == nullptr || db_new->world == nullptr)
        return WM_RESULT_NOTHING;
    if (command == NEW_GAME_STANDARD_LEAGUE)
    {
        for (int32_t i = 0; i < STANDARD_LEAGUE_ROW_COUNT; ++i)
            if (standard_league_boxes[i] != nullptr &&
                (object == standard_league_boxes[i] || object == standard_league_boxes[i]->box ||
                 object == standard_league_boxes[i]->label))
            {
                // The box already shows its new state when the command arrives: ticked means add,
                // unticked means remove.
                if (standard_league_boxes[i]->checked)
                {
                    selected_league_id = add_standard_row(db_new, i, keep_real_team_names, begin_year_edit());
                    // A year typed next begins its edit with the new leagues and their events.
                    end_year_edit();
                    read_structure();
                }
                else
                {
                    remove_standard_row(db_new, i);
                    // Unticking clears the selection whichever league was selected, so the league
                    // panel comes back empty.
                    selected_league_id = 0;
                }
                request_page_rebuild();
                break;
            }
        return WM_RESULT_NOTHING;
    }
    // Taken before the switch, as these commands form a range and not single values.
    if (command >= NEW_GAME_SELECT_LEAGUE && command <= NEW_GAME_SELECT_LEAGUE_LAST)
    {
        selected_league_id = command - NEW_GAME_SELECT_LEAGUE;
        read_structure();
        request_page_rebuild();
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case NEW_GAME_NAME:
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object))
            db_new->set_game_title(field->text.c_str());
        return WM_RESULT_NOTHING;
    case NEW_GAME_START_YEAR:
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object))
        {
            // The edit is left open for the next key, and no rebuild is asked for: create_page
            // would replace the field under the user's cursor and end the edit.
            begin_year_edit()->apply(field->text.c_str());
        }
        return WM_RESULT_NOTHING;
    case NEW_GAME_ADD_FICTIONAL:
        reset_structure();
        // An id of 0 leaves the selection as it was. The edit is ended in either case, so that a
        // year typed next starts with the new league included.
        if (const int32_t id = add_default_fictional_league(db_new, begin_year_edit()); id != 0)
            selected_league_id = id;
        end_year_edit();
        request_page_rebuild();
        return WM_RESULT_NOTHING;
    case NEW_GAME_ADD_HISTORICAL:
        open_historical_folder_chooser();
        return WM_RESULT_NOTHING;
    case NEW_GAME_OPEN_WIZARD:
        open_wizard_on_new_game();
        return WM_RESULT_NOTHING;
    case NEW_GAME_HISTORICAL_HELP:
        APP_FRAMEWORK::open_help_for_id(1026, 0, 0);
        return WM_RESULT_NOTHING;
    case NEW_GAME_HISTORICAL_FOLDER_CANCEL:
    case NEW_GAME_HISTORICAL_OPTIONS_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NEW_GAME_HISTORICAL_FOLDER_CONFIRM:
    {
        // The path is stored before current_folder is read. If the button belongs to no file
        // chooser, the source folder set earlier is used for the options dialog.
        if (auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object)))
        {
            chooser->store_selected_path();
            db_new->historical_import_options.source_folder = chooser->current_folder;
        }
        add_dialog(new IMPORT_HISTORICAL_DIALOG(db_new, 0, translate("Historical League Import Options"),
                                                translate("Import League"), ngp::self(this),
                                                NEW_GAME_HISTORICAL_IMPORT, translate("Cancel"), ngp::self(this),
                                                NEW_GAME_HISTORICAL_OPTIONS_CANCEL, handle_callback),
                   0);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case NEW_GAME_HISTORICAL_IMPORT:
        // The answer is not needed: the options dialog closes after a failure as well, and the
        // import has shown its own box by then.
        import_historical_league();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NEW_GAME_PREVIOUS_LEAGUE_HELP:
        APP_FRAMEWORK::open_help_for_id(1026, 0, 0);
        return WM_RESULT_NOTHING;
    case NEW_GAME_PREVIOUS_LEAGUE_CONFIRM:
        import_previous_league(object);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NEW_GAME_MANAGERS_CANCEL:
        manager_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NEW_GAME_MANAGERS_START:
        if (manager_dialog != nullptr)
        {
            // Must come before the names are read below, so that text still standing in the fields
            // counts. The names are then kept as the defaults for a new manager.
            manager_dialog->take_typed_names();
            if (manager_dialog->get_selected_manager() != nullptr)
            {
                new_manager_defaults.first_name = manager_dialog->get_first_name();
                new_manager_defaults.last_name = manager_dialog->get_last_name();
            }
            manager_dialog->close(false);
        }
        manager_dialog = nullptr;
        // Starting replaces db and opens another page, which should not happen inside a callback
        // of a dialog of this page. monitor finds the flag after this has returned.
        start_new_game_requested = true;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        break;
    }
    // The minor-league commands are tested as one range and passed on whole; add_minor_leagues
    // tells a single level from all of them.
    if (command >= NEW_GAME_ALL_MINOR_LEVELS && command <= NEW_GAME_HIGH_SCHOOL_FEEDER)
    {
        // Read just before use, as the structure is handed to add_minor_leagues and has to be that
        // of the league selected now.
        read_structure();
        const int32_t id = add_minor_leagues(db_new, selected_league_id, command, structure);
        if (id != 0)
            selected_league_id = id;
        request_page_rebuild();
    }
    return WM_RESULT_NOTHING;
}

// Called again and again while the page is up, so each one-time task here has a flag or text that
// is cleared before the task is done. The start comes last because it may leave the page.
WM_RESULT_CODE GAME_CREATE_NEW_GAME_PAGE::monitor()
{
    // A loaded template has every area built again, the bars with their menus on; they
    // stay off while a game is being made (switching them off again changes nothing).
    if (local_user.template_loaded != 0 && shell_services().enable_menus != nullptr)
        shell_services().enable_menus(false);
    if (!pending_information.empty())
    {
        const std::string text = std::move(pending_information);
        // A moved-from string may hold anything, so it is emptied by hand; otherwise the box could
        // open again on the next frame.
        pending_information.clear();
        show_box(translate("Information"), text.c_str(), 0);
    }
    // The start screen's import: the chooser once, on the page's first frame.
    if (open_previous_league_import)
    {
        open_previous_league_import = false;
        open_previous_league_chooser();
    }
    // "Always open wizard when creating a new game": once, on the page's first frame.
    if (open_wizard)
    {
        open_wizard = false;
        open_wizard_on_new_game();
    }
    if (start_new_game_requested)
    {
        // Cleared before the attempt: a start that is refused is not tried again on each frame but
        // waits for the user to ask once more.
        start_new_game_requested = false;
        if (start_game())
        {
            const int32_t values[2] = {-1, 1};
            open_page_with_values(ngp::MANAGER_HOME_PAGE_ID, values, 2);
            APP_FRAMEWORK::free_recent_page_links();
            if (WM_PAGE_MANAGER* m = manager)
            {
                // The bars lie outside the content area and still show the state before the start,
                // so each needs its own request.
                m->request_rebuild(AREA_TOP);
                m->request_rebuild(AREA_BOTTOM_BAR);
            }
            return WM_RESULT_SHOW_AREAS + 1;
        }
    }
    return WM_RESULT_NOTHING;
}

// Up to the swap of db a refusal leaves both the open game and the setup as they were, and the
// user can correct it on this page. After the swap there is no way back: a failure ends with no
// game open and the start screen.
bool GAME_CREATE_NEW_GAME_PAGE::start_game()
{
    if (db_new == nullptr || db_new->world == nullptr)
        return false;
    NEW_GAME_PROBLEM problem = check_new_game_name(db_new->game_title);
    // The whole game is checked only once its name has passed, so the user is shown one problem at
    // a time, the name first.
    if (!problem.failed())
        problem = check_new_game(db_new);
    if (problem.failed())
    {
        show_box(problem.text.c_str(), problem.help_id);
        return false;
    }
    // The open game is saved before anything of it is given up; one that cannot be
    // saved stays open, and the new game waits on its page.
    DATABASE* previous = db;
    // The save is tried only for a game that is really loaded. A database without a loaded game
    // skips it and is freed below all the same.
    if (previous != nullptr && previous->game_loaded && !previous->save_database(false))
    {
        show_box(translate("The open game could not be saved, so the new game was not started."), 0);
        return false;
    }
    if (previous != nullptr)
    {
        previous->close_database();
        previous->game_loaded = 0;
        delete previous;
    }
    db = db_new;
    // From here on only db owns the game. The null also stops handle_command and
    // handle_tab_callback from changing it through controls that are still on the screen.
    db_new = nullptr;
    WORLD* world = db->world;
    world->date.set_year(static_cast<int16_t>(world->start_year));
    // A copy, because set_game_title would otherwise be given the very text it is about to
    // replace.
    const std::string title = db->game_title;
    db->set_game_title(title.c_str());
    db->game_loaded = 1;
    db->create_folder_tree();
    // Kept apart from the game because the failure path deletes db first and needs the name
    // afterwards to remove the folder.
    const KWEL_STRING folder_name = db->game_name;
    std::string error;
    if (!build_new_world(&error))
    {
        // Nothing half-made is left behind: the folder goes, no game is open, and the
        // start screen says why.
        if (db != nullptr)
        {
            db->game_loaded = 0;
            delete db;
            db = nullptr;
        }
        FOLDER saved_games;
        APP_FRAMEWORK::open_saved_games_folder(&saved_games);
        delete_folder(saved_games, folder_name.c_str(), true);
        if (shell_services().enable_menus != nullptr)
            shell_services().enable_menus(true);
        if (shell_services().show_start_screen != nullptr)
            shell_services().show_start_screen();
        last_box_text = std::string(translate("The new game could not be created: ")) + error;
        error_msgbox(last_box_text.c_str());
        return false;
    }
    // Comes before the current manager and league are chosen, since it may move the world on by
    // days or offer jobs.
    finish_first_day();
    HUMAN_MANAGER* first = nullptr;
    // Finds the first manager who is there and not deleted; the condition on first ends the loop.
    // If there is none, null is passed on as the current manager.
    for (int32_t i = 0; i < db->human_managers.count && first == nullptr; ++i)
        if (auto* m = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]);
            m != nullptr && !m->is_deleted())
            first = m;
    set_current_human_manager(db, first);
    local_user.last_game_name = db->game_name;
    // The manager's league is preferred. One without a league has id 0, and the world's first
    // league is used instead; with no leagues either, the id stays 0.
    int32_t league_id = first != nullptr ? first->league_id : 0;
    if (league_id == 0 && db->world->leagues.count > 0)
        if (const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[0]))
            league_id = league->league_id;
    local_user.current_league_id = league_id;
    if (shell_services().enable_menus != nullptr)
        shell_services().enable_menus(true);
    return true;
}

// Either plays two days or offers jobs to the managers, never both. What decides is whether a
// manager who already has a club is in a league whose next_draft_type is 1.
void GAME_CREATE_NEW_GAME_PAGE::finish_first_day()
{
    if (db == nullptr || db->world == nullptr)
        return;
    bool draft_first = false;
    // The loop stops at the first such league, so a later manager cannot turn the answer back to
    // false. Managers who are deleted or have no club do not count.
    for (int32_t i = 0; i < db->human_managers.count && !draft_first; ++i)
    {
        const auto* m = static_cast<const HUMAN_MANAGER*>(db->human_managers.items[i]);
        if (m == nullptr || m->is_deleted() || m->team_id <= 0)
            continue;
        const LEAGUE* league = db->get_league(m->league_id);
        draft_first = league != nullptr && league->next_draft_type == 1;
    }
    if (draft_first)
    {
        db->world->simulate_day(true);
        db->world->simulate_day(true);
    }
    else
        db->world->offer_manager_jobs();
}

// Remembers where the page was opened from, so that Cancel returns to the start screen instead of
// a page of a game that may not be open.
bool new_game_from_start_screen = false;

void open_new_game_page(bool open_import, bool from_start_screen)
{
    new_game_from_start_screen = from_start_screen;
    if (shell_services().enable_menus != nullptr)
        shell_services().enable_menus(false);
    // Has to come before the page, whose panels are filled from the new game.
    create_blank_game();
    // The wizard is asked for only when the import is not, so the two dialogs never compete for
    // the page's first frame.
    new GAME_CREATE_NEW_GAME_PAGE(0, !open_import, NEW_GAME_LEAGUE_TAB_STRUCTURE, NEW_GAME_SETUP_TAB_CREATE,
                                  open_import);
}

namespace new_game_page_impl
{
// The page is made before the areas are switched, so that they have it to show. The same order
// holds for the import below.
WM_RESULT_CODE start_new_custom_game(const SHELL_COMMAND_CALL&)
{
    APP_FRAMEWORK::draw_background_image(true);
    open_new_game_page(false, true);
    if (shell_services().switch_to_game_areas != nullptr)
        shell_services().switch_to_game_areas();
    return WM_RESULT_SHOW_AREAS + 1;
}

WM_RESULT_CODE start_previous_league_import(const SHELL_COMMAND_CALL&)
{
    APP_FRAMEWORK::draw_background_image(true);
    open_new_game_page(true, true);
    if (shell_services().switch_to_game_areas != nullptr)
        shell_services().switch_to_game_areas();
    return WM_RESULT_SHOW_AREAS + 1;
}

// The game areas are already up when the menu is used, so neither the background nor the switch of
// areas is needed here.
WM_RESULT_CODE create_new_game_from_menu(const SHELL_COMMAND_CALL&)
{
    open_new_game_page(false);
    return WM_RESULT_SHOW_AREAS + 1;
}
} // namespace new_game_page_impl

void register_new_game_commands()
{
    register_shell_command(SHELL_START_SCREEN, 3, ngp::start_new_custom_game);
    register_shell_command(SHELL_START_SCREEN, 16, ngp::start_previous_league_import);
    register_shell_command(SHELL_MAIN_MENU, 32, ngp::create_new_game_from_menu);
}

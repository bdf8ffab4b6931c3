/*
 * Builds and rebuilds the game setup page: a tabbed frame for the chosen section and, in League
 * Setup, a second frame beside it for the chosen league. The league, tab and section ids decide
 * what is drawn; they come from a page link or from the opener's values and go back into a link in
 * the same order. create_page starts each build by clearing the widget pointers, then fills them
 * through the create_ methods and puts the scroll positions back last. Requests for a rebuild note
 * those positions first, because the grids holding them are replaced. Work that has to wait for
 * the next frame, such as the league wizard, is flagged and picked up in monitor_page.
 */
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/wizard/wizard_dialog.h"

#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/shell/static_info_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/page_link.h"

namespace game_setup_page_impl
{
constexpr int32_t KEY_F1 = 67;
constexpr const char* CLASS_NAME = "GAME_SETUP_PAGE";
constexpr const char* FRAME_ERROR = "GAME_SETUP_PAGE::create_page - unable to create panel frame";
} // namespace game_setup_page_impl

namespace gspi = game_setup_page_impl;

// A league of level 1 or lower shows its bare name; from level 2 on the level's text follows in
// brackets, so that leagues on different levels can be told apart in the list.
std::string make_game_setup_league_caption(const LEAGUE& league)
{
    std::string caption = league.name.c_str();
    if (league.league_level > 1)
        caption += std::string(" (") + get_league_level_string(league.league_level, false).c_str() + ")";
    return caption;
}

GAME_SETUP_PAGE::GAME_SETUP_PAGE(PAGE_LINK* link) : PAGE_BASE(GAME_SETUP_PAGE_ID)
{
    // Without a link or a readable user id nothing further is read, and the three ids stay at
    // their defaults.
    if (link == nullptr || !read_info_page_user_id(link, gspi::CLASS_NAME, &user_id))
        return;
    // The later values only mark the link failed when short; the page then keeps 0.
    int32_t value = 0;
    // The value is taken over only after a successful read, so a short link cannot put an earlier
    // value into the wrong field.
    if (link->read_long(&value))
        league_id = value;
    if (link->read_long(&value))
        tab_id = value;
    if (link->read_long(&value))
        section_id = value;
}

GAME_SETUP_PAGE::GAME_SETUP_PAGE(int32_t league_id_in, int32_t tab_id_in, int32_t section_id_in)
    : PAGE_BASE(GAME_SETUP_PAGE_ID), league_id(league_id_in), tab_id(tab_id_in), section_id(section_id_in)
{
}

GAME_SETUP_PAGE::~GAME_SETUP_PAGE() = default;

// The order user id, league, tab, section is the format that the link constructor reads back. A
// value added or moved here must be added or moved there too, or a reopened page lands on the
// wrong league or tab.
bool GAME_SETUP_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_info_page_user_id(link, gspi::CLASS_NAME, user_id);
    link->write_long(static_cast<uint32_t>(league_id));
    link->write_long(static_cast<uint32_t>(tab_id));
    link->write_long(static_cast<uint32_t>(section_id));
    return true;
}

// Gives null without a database or for an id of 0 or less, so callers must check the result before
// using it.
LEAGUE* GAME_SETUP_PAGE::get_league() const
{
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

void GAME_SETUP_PAGE::read_league_structure()
{
    // Never more than the record's two sub-leagues of fifty divisions.
    read_structure(get_league(), &structure);
}

int64_t GAME_SETUP_PAGE::get_settings_scroll_key() const
{
    // Packs the three ids into one number so that a single comparison tells whether the same view
    // is shown again. Section 1, tab 2 and league 5 give 0x10200000005: the section from bit 40
    // up, the tab in eight bits from bit 32, the league in the low 32. The unsigned cast keeps a
    // negative league id from spreading its sign over the upper fields.
    return (static_cast<int64_t>(section_id) << 40) | (static_cast<int64_t>(tab_id & 0xFF) << 32) |
           static_cast<uint32_t>(league_id);
}

void GAME_SETUP_PAGE::keep_settings_scroll()
{
    // With no first grid, or with no key noted for it, there is no position to keep, and whatever
    // was kept earlier is left alone.
    if (settings_grids[0] == nullptr || settings_scroll_key < 0)
        return;
    // Uses the key the grids were built under, not one made from the ids now: a handler may
    // already have switched league or tab before asking for the rebuild, and the old positions
    // must not be put on the new view.
    kept_scroll_key = settings_scroll_key;
    for (int32_t i = 0; i < 2; ++i)
        kept_scroll[i] = settings_grids[i] != nullptr ? settings_grids[i]->get_offset() : 0;
}

void GAME_SETUP_PAGE::restore_settings_scroll()
{
    const int64_t key = get_settings_scroll_key();
    // Notes which view the new grids belong to, for the next keep_settings_scroll; -1 marks that
    // there are none.
    settings_scroll_key = settings_grids[0] != nullptr ? key : -1;
    if (kept_scroll_key != key)
    {
        // Another view is shown now, so the kept positions are dropped rather than saved for a
        // later return to the old one.
        kept_scroll_key = -1;
        return;
    }
    // Kept positions serve one rebuild only; clearing the key stops a later build from using them
    // again.
    kept_scroll_key = -1;
    for (int32_t i = 0; i < 2; ++i)
        if (WM_GRID* grid = settings_grids[i]; grid != nullptr && kept_scroll[i] > 0)
        {
            const int32_t maximum = grid->scroll.get_maximum();
            // The scroll bar's value counts the opposite way from the kept offset, hence the
            // subtraction: a maximum of 30 and an offset of 12 give 18. If the rebuilt grid has a
            // maximum of only 8, the result of -4 is raised to 0. The inner max keeps the upper
            // bound from falling below the lower one, which std::clamp does not allow.
            grid->scroll.set_value(std::clamp(maximum - kept_scroll[i], 0, std::max(maximum, 0)));
            grid->update_visible_rows();
        }
}

void GAME_SETUP_PAGE::request_rebuild()
{
    // Has to come before the rebuild is requested, while the old grids can still be asked for
    // their offsets.
    keep_settings_scroll();
    // While the page has no area of its own (-1), the manager's current area is rebuilt instead.
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area == -1 ? manager->current_area_index : area));
}

void GAME_SETUP_PAGE::request_rebuild_all()
{
    keep_settings_scroll();
    if (manager == nullptr)
        return;
    for (int16_t a = 0; a < manager->area_count; ++a)
        manager->request_rebuild(a);
}

// League Setup gives each tab its own help, numbered from 100 so as to stay apart from small
// section ids: tab 3 asks for 103. The other sections use their id directly.
void GAME_SETUP_PAGE::get_page_help(int32_t* help_number, int32_t* sub_number) const
{
    *help_number = GAME_SETUP_PAGE_ID;
    *sub_number = section_id == GAME_SETUP_SECTION_LEAGUE_SETUP ? 100 + tab_id : section_id;
}

WM_RESULT_CODE GAME_SETUP_PAGE::monitor_page()
{
    // "Add League" asked for the league creation wizard: it opens once, on this frame.
    if (wizard_pending)
    {
        // Cleared before the wizard opens, so the request is spent even if this method runs again
        // while the wizard is up.
        wizard_pending = false;
        open_wizard_on_open_game();
    }
    if (new_password_prompt_pending)
        open_new_password_prompt();
    // Rule changes of this frame that move rosters: the computer managers run once now,
    // however many changes asked for them.
    run_requested_league_computer_managers(db);
    // Every path out of here has to release the key queue again, the early return for help
    // included.
    take_key_queue();
    // Help waits while a top level window is open: help_requested stays set and is served in the
    // first frame after the list is empty.
    if ((peek_last_key() == gspi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        // Takes the key out of the queue; otherwise the same F1 would be found again in the next
        // frame and open help once more.
        get_last_key();
        release_key_queue();
        int32_t help = 0;
        int32_t sub = 0;
        get_page_help(&help, &sub);
        APP_FRAMEWORK::open_help_for_id(help, sub, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

void GAME_SETUP_PAGE::create_page()
{
    // The area was cleared: nothing built before is left.
    section_frame = nullptr;
    // These pointers are only filled again if the chosen section builds the widget, so code that
    // uses them later must expect null.
    league_frame = nullptr;
    league_list = nullptr;
    add_league_button = nullptr;
    import_export_menu = nullptr;
    functions_menu = nullptr;
    minor_league_menu = nullptr;
    names_grid = nullptr;
    function_buttons.clear();
    settings_grids[0] = nullptr;
    settings_grids[1] = nullptr;
    // A locked online league shows nothing until the commissioner's password is given,
    // but a manager's own copy shows him the settings that are his: his Online Options.
    if (db != nullptr && db->world != nullptr && db->world->is_locked())
    {
        if (!shows_own_settings_only())
            return;
        // Overrides whatever section a link or a tab click asked for, so no other section can be
        // reached on a locked world.
        section_id = GAME_SETUP_SECTION_ONLINE;
    }
    create_setup_menus();
    if (section_id == GAME_SETUP_SECTION_LEAGUE_SETUP)
        create_league_panel();
    // Must stay last: the grid pointers were reset above, so any grids to scroll exist only after
    // the calls before this one.
    restore_settings_scroll();
}

void GAME_SETUP_PAGE::create_setup_menus()
{
    // create_page has already reset the pointer, so this removes a frame only when the menus are
    // built again on their own.
    if (section_frame != nullptr)
    {
        remove_object(section_frame, true, true);
        section_frame = nullptr;
    }
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = get_width();
    const int16_t h = get_height();
    const bool league_setup = section_id == GAME_SETUP_SECTION_LEAGUE_SETUP;
    const bool own_only = shows_own_settings_only();
    int32_t count = 0;
    for (const GAME_SETUP_SECTION_ROW& row : game_setup_section_rows)
    {
        // League Setup's own frame is narrow: it offers only the way back to Global Setup.
        if (league_setup && row.id != GAME_SETUP_SECTION_GLOBAL_SETUP && row.id != GAME_SETUP_SECTION_LEAGUE_SETUP)
            continue;
        if (own_only && row.id != GAME_SETUP_SECTION_ONLINE)
            continue;
        // Only kept rows advance count, so the tabs stay packed at the front of the array and
        // count is the number handed to the frame.
        section_tabs[count++].set(translate(row.caption), 0, row.id, 0, 0);
    }
    // In League Setup this frame ends at a third of the width, where create_league_panel starts
    // the other one; the two must use the same fraction. With a width of 900 both meet at 300.
    const int16_t right = static_cast<int16_t>(league_setup ? w / 3 : w - 1);
    section_frame = new PANEL_FRAME(&skin, 0, 0, right, static_cast<int16_t>(h - 1), nullptr, section_tabs, count,
                                    section_id, 0, PANEL_FRAME_BOTTOM_HOLDER, nullptr, page_handle_callback, 0, 0);
    if (section_frame == nullptr)
        fatal_error("%s", gspi::FRAME_ERROR);
    add_object(section_frame, true);
    const char* caption = "";
    for (const GAME_SETUP_SECTION_ROW& row : game_setup_section_rows)
        if (row.id == section_id)
            caption = translate(row.caption);
    const std::string link_title = std::string(translate("Setup - ")) + caption;
    if (!set_title(translate("Game Setup"), caption, link_title.c_str()))
        error_msgbox("GAME_SETUP_PAGE::create_page - unable to set title");
    // A section that matches none of these branches gets its frame and title but no content.
    if (league_setup)
        create_league_column();
    else if (section_id == GAME_SETUP_SECTION_ALMANAC)
        create_almanac_options();
    else if (section_id == GAME_SETUP_SECTION_ONLINE)
        create_online_options();
    else if (section_id == GAME_SETUP_SECTION_GLOBAL_SETUP || section_id == GAME_SETUP_SECTION_PLAYER_PICTURE ||
             section_id == GAME_SETUP_SECTION_AI)
        create_world_section();
}

void GAME_SETUP_PAGE::create_league_column()
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = section_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t R = game_setup_row_height();
    const int16_t one[1] = {1};
    // Counts the whole rows that fit, but never fewer than one: a height of 401 with rows of 20
    // gives 20, and a height of 15 still gives 1.
    const auto visible = static_cast<int16_t>((H - 1) / R > 0 ? (H - 1) / R : 1);
    league_list = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 1, one, visible,
                              skin.get_style_set("GRID_BLUE_FILL_LINES"), skin.get_style_set("TABLE_SCROLLBAR"),
                              nullptr, 0, 0);
    league_list->new_cell_label(0, 0, translate("Select League:"), skin.get_style_set("PANEL_PROFILE_TITLE"));
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    // Row 0 holds the heading. The row counts separately from the league index, so skipped leagues
    // leave no gaps in the list.
    int32_t row = 1;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.items[i]);
        // The league id is added to GAME_SETUP_SELECT_LEAGUE to make the button's command, so an
        // id beyond the reserved range is left out; its command would fall outside the numbers set
        // aside for selecting leagues.
        if (league == nullptr || league->deleted || league->league_id <= 0 ||
            league->league_id > GAME_SETUP_SELECT_LEAGUE_LAST - GAME_SETUP_SELECT_LEAGUE)
            continue;
        const std::string text = make_game_setup_league_caption(*league);
        auto* button = new WM_BUTTON(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(R - 1),
                                     skin.get_style_set("GRID_ENTRY_BUTTON"), text.c_str(), nullptr, handle_callback,
                                     me, GAME_SETUP_SELECT_LEAGUE + league->league_id, WM_CLICK_RELEASE);
        // The grid did not take the button, so it still belongs to this method and is freed here;
        // the row is used up all the same.
        if (league_list->set_cell(0, row, button) == nullptr)
            delete button;
        ++row;
    }
    league_list->update_visible_rows();
    section_frame->add_object(league_list, true);

    const auto bh = static_cast<int16_t>(R + 4);
    if (WM_MENU* templates = make_game_setup_menu("Templates", 110, bh))
    {
        // Keeps a separator from being drawn above the menu's first line when the rows before it
        // were left out.
        bool first = true;
        for (const GAME_SETUP_MENU_ROW& entry : game_setup_template_rows)
        {
            if (!has_game_setup_command(entry.command, GAME_SETUP_HANDLE_PAGE))
                continue;
            // Two separate checks are at work: a row whose command is not known to this handler is
            // skipped, while one that is known but not wired is shown disabled.
            if (WM_BUTTON* line = templates->add_command(translate(entry.caption), page_handle_callback,
                                                         entry.command, 0, entry.separator_before && !first))
                line->set_enabled(is_game_setup_command_wired(entry.command, GAME_SETUP_HANDLE_PAGE));
            first = false;
        }
        section_frame->add_bottom_object(templates);
    }
    if (has_game_setup_command(GAME_SETUP_ADD_LEAGUE, GAME_SETUP_HANDLE_CALLBACK))
    {
        add_league_button =
            new WM_BUTTON(0, 0, 99, static_cast<int16_t>(bh - 1), skin.get_style_set("PANEL_ACTION_BUTTON"),
                          translate("Add League"), nullptr, handle_callback, me, GAME_SETUP_ADD_LEAGUE,
                          WM_CLICK_RELEASE);
        add_league_button->set_enabled(is_game_setup_command_wired(GAME_SETUP_ADD_LEAGUE, GAME_SETUP_HANDLE_CALLBACK));
        section_frame->add_bottom_object(add_league_button);
    }
}

void GAME_SETUP_PAGE::create_league_panel()
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // With no league chosen yet, the world's first one is taken. This has to happen before
    // get_league, and it changes the page's own league_id, so the scroll key and a written link
    // carry the chosen league too.
    if (league_id == 0 && world != nullptr && world->leagues.count > 0)
        if (const auto* first = static_cast<const LEAGUE*>(world->leagues.items[0]))
            league_id = first->league_id;
    LEAGUE* league = get_league();
    const int16_t w = get_width();
    const int16_t h = get_height();
    for (int32_t i = 0; i < 6; ++i)
        league_tabs[i].set(translate(league_setup_tab_rows[i].caption), 0, league_setup_tab_rows[i].id, 0, 0);
    league_frame = new PANEL_FRAME(&get_gui_skin(), static_cast<int16_t>(w / 3), 0, static_cast<int16_t>(w - 1),
                                   static_cast<int16_t>(h - 1), nullptr, league_tabs, 6, tab_id, 0,
                                   PANEL_FRAME_BOTTOM_HOLDER, nullptr, page_handle_callback, 0, 0);
    if (league_frame == nullptr)
        fatal_error("%s", gspi::FRAME_ERROR);
    add_object(league_frame, true);
    if (league == nullptr)
    {
        // The frame and its tabs are still shown, but without menus or tab content, since
        // everything below needs a league.
        league_frame->set_title(translate("No League Selected"), nullptr);
        return;
    }
    add_league_menus(*league);
    const std::string title = std::string(translate("Selected League: ")) + league->name.c_str();
    league_frame->set_title(title.c_str(), nullptr);
    // Read afresh on each build and before the tab is made, so that the tab finds the structure of
    // the league now selected.
    read_league_structure();
    if (tab_id == LEAGUE_SETUP_TAB_STRUCTURE)
        create_structure_tab(*league);
    else if (tab_id == LEAGUE_SETUP_TAB_NAMES)
        create_names_tab(*league);
    else if (tab_id == LEAGUE_SETUP_TAB_RULES || tab_id == LEAGUE_SETUP_TAB_OPTIONS ||
             tab_id == LEAGUE_SETUP_TAB_STRATEGY)
        create_settings_tab(*league);
    else if (tab_id == LEAGUE_SETUP_TAB_FUNCTIONS)
        create_general_functions();
}

void GAME_SETUP_PAGE::add_league_menus(LEAGUE& league)
{
    const auto bh = static_cast<int16_t>(game_setup_row_height() + 4);
    // Taken once and shared by all the menus below, so that presence, text and enabling are judged
    // on the same state.
    const GAME_SETUP_MENU_STATE state = get_game_setup_menu_state(league);
    // Fills one menu and returns how many lines it really got; the caller uses 0 to drop the menu.
    // A line that could not be added is not counted, so it brings no separator either.
    auto fill = [&](WM_MENU* menu, const GAME_SETUP_MENU_ROW* rows, int32_t count, GAME_SETUP_HANDLER handler)
    {
        int32_t added = 0;
        for (int32_t i = 0; i < count; ++i)
        {
            const GAME_SETUP_MENU_ROW& entry = rows[i];
            if (!has_game_setup_command(entry.command, handler) || !is_menu_row_present(entry, state))
                continue;
            const std::string text = make_menu_row_text(entry, league, state);
            WM_BUTTON* line =
                handler == GAME_SETUP_HANDLE_PAGE
                    ? menu->add_command(text.c_str(), page_handle_callback, entry.command, 0,
                                        entry.separator_before && added > 0)
                    : menu->add_command(text.c_str(), handle_callback, entry.command, 0,
                                        entry.separator_before && added > 0);
            if (line == nullptr)
                continue;
            if (handler == GAME_SETUP_HANDLE_CALLBACK)
            {
                // handle_callback finds the page in the first value and the command in the second,
                // the same layout the league buttons are constructed with. Lines for
                // page_handle_callback do not get these values.
                line->user_data_1 = reinterpret_cast<intptr_t>(this);
                line->user_data_2 = entry.command;
            }
            // A line needs both: a wired command and a league state that allows it.
            line->set_enabled(is_game_setup_command_wired(entry.command, handler) &&
                              is_menu_row_enabled(entry, state));
            ++added;
        }
        return added;
    };
    struct MENU
    {
        const char* caption;
        int16_t width;
        const GAME_SETUP_MENU_ROW* rows;
        int32_t count;
        GAME_SETUP_HANDLER handler;
        WM_MENU** kept;
    };
    // The last column names the field that remembers the menu; null means that no field on this
    // page keeps it.
    const MENU menus[] = {
        {"Import/Export", 110, game_setup_import_export_rows, game_setup_import_export_row_count,
         GAME_SETUP_HANDLE_PAGE, &import_export_menu},
        {"Player/Coach Pictures", 150, game_setup_picture_rows, game_setup_picture_row_count,
         GAME_SETUP_HANDLE_PAGE, nullptr},
        {"Functions", 100, game_setup_function_rows, game_setup_function_row_count, GAME_SETUP_HANDLE_PAGE,
         &functions_menu},
        {"Add Minor League", 140, game_setup_minor_league_rows, game_setup_minor_league_row_count,
         GAME_SETUP_HANDLE_CALLBACK, &minor_league_menu},
    };
    for (const MENU& m : menus)
    {
        // "Add Minor League" belongs to top leagues only.
        if (m.rows == game_setup_minor_league_rows && league.parent_league_id != 0)
            continue;
        WM_MENU* menu = make_game_setup_menu(m.caption, m.width, bh);
        if (menu == nullptr)
            continue;
        // A menu none of whose entries has a command yet is left out altogether.
        if (fill(menu, m.rows, m.count, m.handler) == 0)
        {
            // The menu has not been given to the frame yet, so it has to be freed here.
            delete menu;
            continue;
        }
        // Set only for a menu that survives, so the field stays null instead of pointing to a
        // deleted one.
        if (m.kept != nullptr)
            *m.kept = menu;
        league_frame->add_bottom_object(menu);
    }
}

void register_game_setup_page()
{
    register_page_maker(GAME_SETUP_PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new GAME_SETUP_PAGE(&link);
                            return true;
                        });
    register_page_opener(GAME_SETUP_PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // Values come in the order league, tab, section, and those left out
                             // count as 0: the two values 12 and 3 open tab 3 of league 12 in
                             // section 0.
                             new GAME_SETUP_PAGE(count >= 1 ? values[0] : 0, count >= 2 ? values[1] : 0,
                                                 count >= 3 ? values[2] : 0);
                             return true;
                         });
}

// The player page's frame: the tab lists, the title with the team's colours, the
// browse buttons, the menus of the title bar and the bottom holder, and the choice of
// the tab builder.
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/person_face_tools.h"
#include "app/framework/person_picture_menu.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/team_palette.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "reports/person/player_report.h"
#include "util/open_game.h"
#include "util/vocabulary_texts.h"

namespace player_page_frame_impl
{
// One line of the tab menu before the season year is known. fill_tab_list turns these rows into
// the frame's entries, and build_selected_tab switches on the id of the entry that was picked.
struct TAB_ROW
{
    // Exactly one of caption and year_suffix is set in each row below; fill_tab_list reads
    // year_suffix only when caption is null.
    const char* caption; // null: the year caption of year_suffix
    const char* year_suffix;
    // 0 for a heading of the menu, 1 for a line under the heading before it.
    int32_t level;
    // Not unique: a heading shares its id with one of the lines under it, so picking "Batting
    // Stats" or "Career Batting Stats" opens the same tab, 5.
    int32_t id;
};
// The rows of the tab menu; the real-life rows and the editor are chosen by the player
// and the manager.
constexpr TAB_ROW first_rows[] = {
    {"Profile", nullptr, 0, 1},
    {"Profile", nullptr, 1, 1},
    {"Contract & Status", nullptr, 1, 2},
    {"Scouting Reports", nullptr, 1, 3},
    {"Ratings", nullptr, 0, 4},
    {"Batting Stats", nullptr, 0, 5},
    {"Career Batting Stats", nullptr, 1, 5},
    {nullptr, " Batting Splits", 1, 6},
    {nullptr, " Game Log", 1, 7},
    {"Batting vs. Pitchers", nullptr, 1, 8},
    {"Streaks", nullptr, 1, 9},
    {"Pitching Stats", nullptr, 0, 10},
    {"Career Pitching Stats", nullptr, 1, 10},
    {nullptr, " Pitching Splits", 1, 11},
    {nullptr, " Opponents Batting Splits", 1, 12},
    {nullptr, " Game Log", 1, 13},
    {"Streaks", nullptr, 1, 14},
    {"Fielding Stats", nullptr, 0, 15},
    {nullptr, " Fielding Stats", 1, 15},
    {"Career Fielding Stats", nullptr, 1, 16},
};
// Added as one block or not at all, so the heading does not stand without its lines.
constexpr TAB_ROW real_life_rows[] = {
    {"Real Life Stats", nullptr, 0, 17},      {"Real Batting", nullptr, 1, 17},
    {"Real Pitching", nullptr, 1, 18},        {"Real Fielding", nullptr, 1, 19},
    {"Neutralized Batting", nullptr, 1, 20},  {"Neutralized Pitching", nullptr, 1, 21},
    {"Neutralized Fielding", nullptr, 1, 22},
};
constexpr TAB_ROW last_rows[] = {
    {"History", nullptr, 0, 23},
    {"Accomplishments", nullptr, 1, 23},
    {"News involving Player", nullptr, 1, 24},
    {"RVX Player Page", nullptr, 0, 25},
};
// Added for a commissioner only; create_page also turns the editor's id back to the profile for
// anyone else, as a link can still carry it.
constexpr TAB_ROW editor_row = {"Editor", nullptr, 0, 26};
// The full list fills this exactly: 20 first rows, 7 real-life rows, 4 last rows and the editor
// make 32. A new row in any table needs a higher value here, since fill_tab_list does not check
// the room it writes to.
constexpr int32_t MAX_TABS = 32;

constexpr const char* ethnicity_names[] = {"African", "Asian", "East Indian", "Caucasian", "Hispanic"};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// The shared look of the page's drop-down menus. Menus of the title bar open below their button,
// those of the bottom holder above it, so the popup stays over the page.
WM_MENU* make_holder_menu(const char* caption, int32_t placement, const char* button_style)
{
    auto* menu =
        new WM_MENU(0, 0, -1, -1, caption, placement, style(button_style), style("PANEL_MENU_POPUP"),
                    &style("PANEL_MENU_ITEM"), &style("PANEL_MENU_ITEM_ALTERNATE"),
                    &style("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, &style("PANEL_MENU_ITEM"));
    return menu;
}

// Does nothing for a null button, and a skin without the image leaves the button as it was. The
// image is copied, so the icon does not depend on the skin's own object.
void set_arrow(WM_BUTTON* button, const char* image_name)
{
    if (button == nullptr)
        return;
    if (const IMAGE* image = get_gui_skin().get_image(image_name))
        button->icon.copy_from(*image);
}

// Null when no game is open or no manager is current, so each caller tests it before asking for
// rights or a team.
HUMAN_MANAGER* current_manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

// The tail of a scout's menu line. Without a report by this scout (-1 for the VSA report) the text
// is empty and the line ends after the name.
std::string report_date_text(int32_t player_id, int32_t scout_id)
{
    const SCOUTING_REPORT* report = db->find_scouting_report(player_id, scout_id);
    if (report == nullptr)
        return std::string();
    return std::string(" - ") + translate("Published: ") +
           report->date.get_text_relative_to_today(2, true, nullptr);
}

// The manager's organisation's top team, or null.
const TEAM* organisation_of(const HUMAN_MANAGER* manager)
{
    // Climbs one level: a manager of a farm club gets the parent club. A parent id that finds no
    // team falls back to the manager's own team, and a null manager gives null.
    const TEAM* team = manager != nullptr ? db->get_team(manager->team_id) : nullptr;
    if (team != nullptr && team->parent_team_id > 0)
        if (const TEAM* parent = db->get_team(team->parent_team_id))
            return parent;
    return team;
}
} // namespace player_page_frame_impl

namespace ppf = player_page_frame_impl;

// Writes the entries in menu order and answers how many it wrote. The caller supplies the array,
// which needs room for MAX_TABS entries when both flags are set: 24 rows plain, 25 with the
// editor, 31 with the real-life rows, 32 with both.
int32_t PLAYER_PAGE::fill_tab_list(PANEL_FRAME_TAB* tabs, int32_t year, bool real_life, bool editor)
{
    int32_t n = 0;
    const auto add = [&](const ppf::TAB_ROW& row)
    {
        // The suffix brings its own leading space: year 2030 with " Game Log" gives "2030 Game
        // Log".
        const std::string caption =
            row.caption != nullptr ? std::string(row.caption) : std::to_string(year) + row.year_suffix;
        set_panel_frame_tab(&tabs[n++], caption.c_str(), row.level, row.id, -1, 0);
    };
    for (const ppf::TAB_ROW& row : ppf::first_rows)
        add(row);
    if (real_life)
        for (const ppf::TAB_ROW& row : ppf::real_life_rows)
            add(row);
    for (const ppf::TAB_ROW& row : ppf::last_rows)
        add(row);
    if (editor)
        add(ppf::editor_row);
    return n;
}

// Settles whose report the ratings are read from and applies it to the player. It tries the scout
// shown last, then the organisation's head scout, then its other scouts, and at last -1. The
// choice is static, so it carries over to the next player: if scout 57 was shown but has no report
// on this player and head scout 12 has one, 12 is shown now and stays the first choice from here
// on.
void PLAYER_PAGE::choose_shown_scout(PLAYER* player)
{
    // 0 means nothing chosen yet. -1 is no coach, so it skips the lookup; any other id must still
    // name one, as a coach may have left the database since. The report is applied last, only for
    // an id that passed, and an answer of 0 means there was none to apply.
    if (shown_scout_id != 0 && (shown_scout_id == -1 || db->get_coach(shown_scout_id) != nullptr) &&
        apply_scouting_report(player->id, shown_scout_id) != 0)
        return;
    const HUMAN_MANAGER* manager = ppf::current_manager();
    if (const TEAM* team = ppf::organisation_of(manager))
    {
        const int32_t director = team->get_head_scout_id();
        if (director > 0 && apply_scouting_report(player->id, director) != 0)
        {
            shown_scout_id = director;
            return;
        }
        // The first of these with a report on the player wins, so their order is a ranking. Empty
        // places hold no positive id and are passed over.
        for (int32_t scout : {team->scouts0, team->scouts1, team->scouts2, team->scouts3, team->scouts4})
        {
            if (scout > 0 && apply_scouting_report(player->id, scout) != 0)
            {
                shown_scout_id = scout;
                return;
            }
        }
    }
    // The last resort, reached without a team or when none of its scouts has a report on the
    // player. The result is not tested because nothing is left to try.
    shown_scout_id = -1;
    apply_scouting_report(player->id, -1);
}

// Adds the neighbours in the browsing list to the title bar: the next player's name and arrow,
// then the back arrow and the previous name. In this order the two arrows follow each other, with
// a name on either side. Name and arrow of a pair send the same command.
void PLAYER_PAGE::build_title_and_browse_buttons(PLAYER* player)
{
    // A page opened without a browsing list, or for a player who has no place in it, gets no
    // buttons.
    if (browse_list != nullptr && browse_position >= 0 && browse_list->count > 0)
    {
        // The names sit on the title bar's dark fill: white, as its other captions.
        const int32_t n = browse_list->count;
        PLAYER* next = get_next_player();
        // A step that leads back to the shown player is no step, so he is not offered as his own
        // neighbour.
        if (next != nullptr && next != player)
        {
            frame->add_title_object(
                new WM_BUTTON(0, 0, 100, -1, ppf::style("VERDANA_WHITE"), next->get_short_name(true).c_str(),
                              nullptr, page_handle_callback, PLAYER_COMMAND_NEXT, 0, WM_CLICK_RELEASE));
            frame->add_title_object(new WM_BUTTON(0, 0, -1, -1, ppf::style("BROWSER_NAVIGATION_PAGE_NEXT"),
                                                  "   ", nullptr, page_handle_callback, PLAYER_COMMAND_NEXT,
                                                  0, WM_CLICK_RELEASE));
        }
        PLAYER* previous = n > 1 ? get_previous_player() : nullptr;
        if (previous != nullptr && previous != player)
        {
            frame->add_title_object(new WM_BUTTON(0, 0, -1, -1, ppf::style("BROWSER_NAVIGATION_PAGE_BACK"),
                                                  "   ", nullptr, page_handle_callback,
                                                  PLAYER_COMMAND_PREVIOUS, 0, WM_CLICK_RELEASE));
            auto* name = new WM_BUTTON(0, 0, -1, -1, ppf::style("VERDANA_WHITE"),
                                       previous->get_short_name(true).c_str(), nullptr, page_handle_callback,
                                       PLAYER_COMMAND_PREVIOUS, 0, WM_CLICK_RELEASE);
            name->button_flags |= WM_BUTTON_RIGHT;
            frame->add_title_object(name);
        }
    }
}

// The title bar's choice of scout. The caption names the scout that choose_shown_scout settled on,
// so that must have run first; the menu itself offers only the VSA report and the head scout's.
// Another scout of the team can therefore stand in the caption without a line of his own.
void PLAYER_PAGE::create_scouting_menu(PLAYER* player)
{
    if (db->world == nullptr || db->world->complete_scouting_system == 0)
        return;
    std::string caption = translate("Ratings Scouted by: ");
    const COACH* shown = shown_scout_id > 0 ? db->get_coach(shown_scout_id) : nullptr;
    caption +=
        shown != nullptr ? std::string(shown->get_full_name(false).c_str()) : std::string(translate("VSA"));
    // Both 0 and -1 are looked up as -1, to match the VSA name that the caption falls back to.
    caption += ppf::report_date_text(player->id, shown_scout_id > 0 ? shown_scout_id : -1);
    WM_MENU* menu = ppf::make_holder_menu(caption.c_str(), WM_MENU_BELOW, "PANEL_ACTION_BUTTON");
    if (menu == nullptr)
        fatal_error("TABLE::create_scouting_menu - unable to create filter menu");
    const std::string vsa = std::string(translate("VSA")) + ppf::report_date_text(player->id, -1);
    menu->add_command(vsa.c_str(), page_handle_callback, PLAYER_COMMAND_SHOW_VSA, 0, false);
    if (const TEAM* team = ppf::organisation_of(ppf::current_manager()))
    {
        const int32_t director_id = team->get_head_scout_id();
        const COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr;
        // Offered only with a report on this player; without one choose_shown_scout would pass him
        // over and the choice would have no effect.
        if (director != nullptr && db->find_scouting_report(player->id, director_id) != nullptr)
        {
            const std::string line = std::string(director->get_full_name(false).c_str()) +
                                     translate(" (Scouting Director)") +
                                     ppf::report_date_text(player->id, director_id);
            // The coach id travels inside the command number (base + 12 for coach 12), so commands
            // above the base are taken by coach ids and the value stays 0.
            menu->add_command(line.c_str(), page_handle_callback,
                              PLAYER_COMMAND_SHOW_SCOUT_BASE + director_id, 0, true);
        }
    }
    ppf::set_arrow(menu, "MENU_ARROW_DOWN");
    frame->add_title_object(menu);
}

// Adds the menus that change the player: his position and, if he is on a team, his uniform number.
// Without the right to control him neither is built.
void PLAYER_PAGE::create_additional_holder_area_menus(PLAYER* player)
{
    const HUMAN_MANAGER* manager = ppf::current_manager();
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    // A commissioner may change anyone. Another manager needs the player to be on a team that he
    // controls, so a player without a team is open to the commissioner alone.
    const bool may_control = commissioner || (manager != nullptr && player->team_id > 0 &&
                                              manager->can_control_team(player->team_id));
    if (!may_control)
        return;
    WM_MENU* position =
        ppf::make_holder_menu(translate("Set Position to..."), WM_MENU_ABOVE, "PANEL_ACTION_BUTTON");
    if (position == nullptr)
        fatal_error(
            "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    // Position 1 is left out: a pitcher is set by his role, 11 to 13, the same values create_page
    // shows in the title. The chosen number is sent as the command's value.
    for (int32_t p = 2; p <= 13; ++p)
        position->add_command(get_position_string(static_cast<uint8_t>(p), false).c_str(),
                              page_handle_callback, PLAYER_COMMAND_SET_POSITION, p, p == 11);
    ppf::set_arrow(position, "MENU_ARROW_UP");
    holder_menu = position;
    frame->add_bottom_object(position);
    TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    // Reached by a commissioner looking at a player without a team: there is no roster to compare
    // numbers with, so only the position menu is shown.
    if (team == nullptr)
        return;
    WM_MENU* numbers =
        ppf::make_holder_menu(translate("Select Uniform Number..."), WM_MENU_ABOVE, "PANEL_ACTION_BUTTON");
    if (numbers == nullptr || numbers->popup_menu == nullptr)
        fatal_error(
            "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    // Built once here, ahead of the hundred questions the loops below put to the team.
    team->build_roster_player_list();
    // Ten submenus of ten numbers, "Range 0 to 9" up to "Range 90 to 99", so that the popup stays
    // short.
    for (int32_t start = 0; start <= 90; start += 10)
    {
        const std::string caption =
            "Range " + std::to_string(start) + " to " + std::to_string(start + 9) + " ... ";
        WM_MENU* range =
            numbers->popup_menu->add_submenu(caption.c_str(), false, true, &ppf::style("PANEL_MENU_ITEM"),
                                             &ppf::style("PANEL_MENU_ITEM_ALTERNATE"));
        // A range that could not be made is left out and the others are still offered.
        if (range == nullptr)
            continue;
        ppf::set_arrow(range, "MENU_ARROW_RIGHT");
        // Taken numbers are not listed, so a range with no free number opens empty.
        for (int32_t number = start; number <= start + 9; ++number)
            if (team->is_uniform_number_free(number, player))
                range->add_command(std::to_string(number).c_str(), page_handle_callback,
                                   PLAYER_COMMAND_UNIFORM_NUMBER, number, false);
    }
    // Placed after the ranges are in, when the popup has its final lines.
    numbers->place_floating_menu();
    ppf::set_arrow(numbers, "MENU_ARROW_UP");
    // Replaces the position menu set above: the member holds the last holder menu built, which is
    // the position menu only for a player without a team.
    holder_menu = numbers;
    frame->add_bottom_object(numbers);
}

// Fills the title bar's scouting menu and the bottom holder. The order of the calls is the order
// of the objects in the holder: action, position and number, picture, shortlist, card. create_page
// skips it for the news tab, whose frame is made without a holder.
void PLAYER_PAGE::create_holder_area_menus(PLAYER* player)
{
    // Only these two tabs get the scouting menu.
    if (tab_item_id == PLAYER_TAB_PROFILE || tab_item_id == PLAYER_TAB_RATINGS)
        create_scouting_menu(player);
    // Goes to the framework's handler, which does not know this page, so the player id is sent
    // along. The buttons with the page's handler send 0, as the page knows its player.
    auto* action = new WM_BUTTON(0, 0, -1, -1, ppf::style("PANEL_ACTION_BUTTON"), translate("Action"),
                                 nullptr, APP_FRAMEWORK::global_handle_callback, PLAYER_COMMAND_ACTIONS,
                                 player->id, WM_CLICK_RELEASE);
    ppf::set_arrow(action, "MENU_ARROW_UP");
    frame->add_bottom_object(action);
    create_additional_holder_area_menus(player);
    if (is_facegen_available())
    {
        picture_menu = create_person_picture_menu("PLAYER_PAGE::create_page - unable to create the picture_menu");
        frame->add_bottom_object(picture_menu);
    }
    const HUMAN_MANAGER* manager = ppf::current_manager();
    // Caption and command both follow this one test, so the button says what it will do. Without a
    // current manager it reads "Shortlist".
    const bool listed = manager != nullptr && manager->has_item_with_id(player->id);
    auto* shortlist =
        new WM_BUTTON(0, 0, -1, -1, ppf::style("PANEL_ACTION_BUTTON"),
                      translate(listed ? "Unshortlist" : "Shortlist"), nullptr, page_handle_callback,
                      listed ? PLAYER_COMMAND_UNSHORTLIST : PLAYER_COMMAND_SHORTLIST, 0, WM_CLICK_RELEASE);
    frame->add_bottom_object(shortlist);
    // The card is a debugging and commissioner's view, as the command is.
    if (is_player_command_allowed(PLAYER_COMMAND_PLAYER_CARD, 0, player))
        frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, ppf::style("PANEL_ACTION_BUTTON"), translate("Card"),
                                               nullptr, page_handle_callback, PLAYER_COMMAND_PLAYER_CARD, 0,
                                               WM_CLICK_RELEASE));
}

// Builds the whole page from the player id and the tab. The steps depend on each other: the scout
// is applied before any ratings are shown, the tab list exists before the frame that points into
// it, the frame before the buttons and the title that need it, and the tab's content comes last.
void PLAYER_PAGE::create_page()
{
    // These point at objects of the build before. They are cleared ahead of the early returns, so
    // a page without its player is left with null pointers rather than stale ones.
    frame = nullptr;
    holder_menu = nullptr;
    picture_menu = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    // No open game, or an id that finds no player: the page stays empty, without a frame.
    if (player == nullptr)
        return;
    choose_shown_scout(player);
    // A choice of an opponent that no longer exists reads as all teams.
    if (player_stats_opponent != 0 && db->get_team(player_stats_opponent) == nullptr)
        player_stats_opponent = 0;
    // The year in the tab captions: that of the league's season for a player in a league, else
    // that of the world's date, or 0 without a world.
    int32_t year = db->world != nullptr ? db->world->date.get_year() : 0;
    if (player->league_id > 0)
        year = db->get_league_season_year(player->league_id);
    const HUMAN_MANAGER* manager = ppf::current_manager();
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    // The tab can come from a link made while the manager was commissioner. The list built below
    // has no editor entry for others, so the tab is changed before the frame is told to select it.
    if (!commissioner && tab_item_id == PLAYER_TAB_EDITOR)
        tab_item_id = PLAYER_TAB_PROFILE;
    const bool real_life = player->real_batting_records.count > 0 || player->real_fielding_records.count > 0;
    // A member and not a local array because the frame keeps a pointer into it: it has to last as
    // long as the frame does. On the first build it is null, which delete[] accepts.
    delete[] tab_list;
    tab_list = new PANEL_FRAME_TAB[ppf::MAX_TABS];
    tab_count = fill_tab_list(tab_list, year, real_life, commissioner);

    // A page that has no size yet is built at 640 x 480.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                            nullptr, tab_list, tab_count, tab_item_id, -1,
                            tab_item_id == PLAYER_TAB_NEWS ? 0 : PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                            page_handle_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("PLAYER_PAGE::create_page - unable to create panel frame");
    // The page owns the frame from the start, so a refused title leaves nothing behind.
    add_object(frame, true);
    frame->right_callback = APP_FRAMEWORK::global_handle_callback;
    frame->right_user_data_1 = PLAYER_COMMAND_BACK;
    frame->right_user_data_2 = 0;

    build_title_and_browse_buttons(player);
    // The short position, or the role of a pitcher; the name and the number.
    const uint8_t shown_position =
        player->position == 1 && player->role >= 11 && player->role <= 13 ? player->role : player->position;
    const std::string main_title = std::string(get_position_string(shown_position, false).c_str()) + " " +
                                   player->get_full_name(true).c_str() + " (#" +
                                   std::to_string(static_cast<unsigned>(player->uniform_number)) + ")";
    // Read from the frame, so the subtitle is the caption of the entry it really selected, year
    // included.
    const std::string sub_title = frame->get_selected_caption();
    const std::string link_title = std::string(player->get_short_name(true).c_str()) + " " + sub_title;
    // Kept for a player without a team; set_title then also gets no images.
    COLOUR colour_1 = COLOUR_INVISIBLE, colour_2 = COLOUR_INVISIBLE;
    const TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    if (team != nullptr)
    {
        // Team colours are stored as 0xRRGGBB and become opaque: 0x1A2B3C gives red 26, green 43,
        // blue 60 with alpha 255.
        const auto rgb = [](int32_t c)
        {
            return make_colour(255, (static_cast<uint32_t>(c) >> 16) & 0xFF,
                               (static_cast<uint32_t>(c) >> 8) & 0xFF, static_cast<uint32_t>(c) & 0xFF);
        };
        // The background comes first because the text colour is judged against it.
        colour_2 = rgb(team->get_background_color());
        // The club's text colour where it reads on its background, else white or black.
        colour_1 = get_readable_team_text_colour(rgb(team->get_text_color()), colour_2);
    }
    // The team's logo, and its organisation's (or its own again); none without a team.
    const IMAGE* images[3] = {nullptr, nullptr, nullptr};
    // A logo of width 0 counts as none. Slot 0 stays null in every case, and a parent club without
    // a logo is shown with the team's own.
    if (team != nullptr && team->get_logo_image().get_width() > 0)
    {
        images[1] = &team->get_logo_image();
        const TEAM* parent = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : nullptr;
        images[2] =
            parent != nullptr && parent->get_logo_image().get_width() > 0 ? &parent->get_logo_image() : &team->get_logo_image();
    }
    // When the title is refused the page stops here, with a frame but without menus or tab
    // content.
    if (!set_title(main_title.c_str(), sub_title.c_str(), link_title.c_str(), colour_1, colour_2,
                   team != nullptr ? images : nullptr))
    {
        error_msgbox("PLAYER_PAGE::create_page - unable to set title");
        return;
    }
    if (tab_item_id != PLAYER_TAB_NEWS)
        create_holder_area_menus(player);
    build_selected_tab();
}

// Makes a page used only for its tab builders. The profile tab is just a start value: build_tab_in
// takes the tab from the host's frame each time.
PLAYER_PAGE* PLAYER_PAGE::make_view_builder(int32_t player_id)
{
    // Without a page manager the page registers in no area: the screen that hosts its
    // tabs stays the page of its area.
    WM_PAGE_MANAGER* saved = app_page_manager;
    app_page_manager = nullptr;
    auto* builder = new PLAYER_PAGE(player_id, PLAYER_TAB_PROFILE);
    // Put back at once, as the manager is shared by the whole program and other pages made later
    // have to find it.
    app_page_manager = saved;
    return builder;
}

// Lends the host's frame to the tab builders for the length of one call. Title, browse buttons and
// holder menus are not built here; they remain the host's matter. Without a player or a host it
// does nothing.
void PLAYER_PAGE::build_tab_in(PANEL_FRAME* host)
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || host == nullptr)
        return;
    frame = host;
    // Kept in step with the frame, so that code reading the page's own tab sees the one being
    // built.
    tab_item_id = host->selected_id;
    choose_shown_scout(player);
    build_selected_tab();
    // The frame belongs to the host page.
    frame = nullptr;
}

// Calls the builder of the selected tab. It goes by the frame's selection, so the same switch
// serves the page's own frame and a borrowed one; frame must not be null. Several tabs share a
// builder and differ only in its flags.
void PLAYER_PAGE::build_selected_tab()
{
    switch (frame->selected_id)
    {
    case PLAYER_TAB_PROFILE:
        create_profile_tab();
        break;
    case PLAYER_TAB_CONTRACT:
        create_contract_status_tab();
        break;
    case PLAYER_TAB_SCOUTING_REPORTS:
        create_scouting_reports_tab();
        break;
    case PLAYER_TAB_RATINGS:
        create_ratings_tab();
        break;
    case PLAYER_TAB_BATTING:
        create_batting_stats_tab(false, false);
        break;
    case PLAYER_TAB_PITCHING:
        create_pitching_stats_tab(false, false);
        break;
    // The first flag asks for all years: off for the season's table, on for the career and for
    // each real-life fielding tab.
    case PLAYER_TAB_FIELDING_SEASON:
        create_fielding_stats_tab(false, false, false);
        break;
    case PLAYER_TAB_FIELDING_CAREER:
        create_fielding_stats_tab(true, false, false);
        break;
    case PLAYER_TAB_REAL_BATTING:
        create_batting_stats_tab(true, false);
        break;
    case PLAYER_TAB_REAL_PITCHING:
        create_pitching_stats_tab(true, false);
        break;
    case PLAYER_TAB_REAL_FIELDING:
        create_fielding_stats_tab(true, true, false);
        break;
    // Neutralized figures are a form of the real-life ones, so both flags are set.
    case PLAYER_TAB_NEUTRAL_BATTING:
        create_batting_stats_tab(true, true);
        break;
    case PLAYER_TAB_NEUTRAL_PITCHING:
        create_pitching_stats_tab(true, true);
        break;
    case PLAYER_TAB_NEUTRAL_FIELDING:
        create_fielding_stats_tab(true, true, true);
        break;
    case PLAYER_TAB_HISTORY:
        create_awards_tab();
        break;
    case PLAYER_TAB_BATTING_GAME_LOG:
        create_batting_game_log_tab();
        break;
    case PLAYER_TAB_BATTING_VS_PITCHERS:
        create_batting_vs_pitchers_tab();
        break;
    case PLAYER_TAB_HITTING_STREAKS:
        create_hitting_streaks_tab();
        break;
    case PLAYER_TAB_PITCHING_GAME_LOG:
        create_pitching_game_log_tab();
        break;
    case PLAYER_TAB_PITCHING_STREAKS:
        create_pitching_streaks_tab();
        break;
    case PLAYER_TAB_BATTING_VS_TEAM:
        create_batting_vs_team_tab();
        break;
    case PLAYER_TAB_OPPONENTS_VS_TEAM:
        create_opponents_batting_vs_team_tab();
        break;
    case PLAYER_TAB_PITCHING_VS_TEAM:
        create_pitching_vs_team_tab();
        break;
    case PLAYER_TAB_EDITOR:
        create_editor_tab();
        break;
    case PLAYER_TAB_NEWS:
        create_news_tab();
        break;
    // Without the folder of the open game the tab stays empty.
    case PLAYER_TAB_REPORT_PAGE:
        // The news network's page of the player, written now and shown inside the page.
        if (const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_PLAYERS))
        {
            // A host can supply its own function to decide whether the report has to be written
            // again. Without one it is written at each build, so a rebuild shows the player as he
            // is now.
            const KWEL_STRING file =
                view_options.report_page != nullptr ? view_options.report_page(user_id) : make_player_report(user_id);
            // The browser takes the size of the frame's content area as it is at this moment; the
            // frame then owns the panel.
            WM_SCREEN_OBJECT* centre = frame->get_content();
            frame->add_object(new BROWSER_PANEL(0, 0, centre->get_width(), centre->get_height(), *folder,
                                                file, frame, false, false, false),
                              true);
        }
        break;
    default:
        // A tab this build does not know shows the header alone.
        create_player_header();
        break;
    }
}

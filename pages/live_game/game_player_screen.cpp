// The player screen over a game: a click on any player's name during a game shows his
// views (the player page's own tabs, built by the player page's builders into this
// page's frame) without leaving the live game screen. "RETURN TO GAME" builds the game's
// last tab again. The game does not move on while a player is shown.
#include <filesystem>
#include <string>
#include <system_error>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/teams/team.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_page_commands.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "reports/person/player_report.h"
#include "util/open_game.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace game_player_screen_impl
{
constexpr int32_t MAX_VIEWS = 40;

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// One line of the view menu: a fixed caption, or the season year with a suffix.
struct VIEW_ROW
{
    const char* caption;
    const char* year_suffix;
    int32_t level; // 0 a main entry, 1 a sub entry
    int32_t id;
};

// The player page's tabs but for what does not belong over a game: his news, the
// neutralised figures and the editor.
constexpr VIEW_ROW first_rows[] = {
    {"Profile", nullptr, 0, PLAYER_TAB_PROFILE},
    {"Profile", nullptr, 1, PLAYER_TAB_PROFILE},
    {"Contract & Status", nullptr, 1, PLAYER_TAB_CONTRACT},
    {"Scouting Reports", nullptr, 1, PLAYER_TAB_SCOUTING_REPORTS},
    {"Ratings", nullptr, 0, PLAYER_TAB_RATINGS},
    {"Batting Stats", nullptr, 0, PLAYER_TAB_BATTING},
    {"Career Batting Stats", nullptr, 1, PLAYER_TAB_BATTING},
    {nullptr, " Batting Splits", 1, PLAYER_TAB_BATTING_VS_TEAM},
    {nullptr, " Game Log", 1, PLAYER_TAB_BATTING_GAME_LOG},
    {"Batting vs. Pitchers", nullptr, 1, PLAYER_TAB_BATTING_VS_PITCHERS},
    {"Streaks", nullptr, 1, PLAYER_TAB_HITTING_STREAKS},
    {"Pitching Stats", nullptr, 0, PLAYER_TAB_PITCHING},
    {"Career Pitching Stats", nullptr, 1, PLAYER_TAB_PITCHING},
    {nullptr, " Pitching Splits", 1, PLAYER_TAB_PITCHING_VS_TEAM},
    {nullptr, " Opponents Batting Splits", 1, PLAYER_TAB_OPPONENTS_VS_TEAM},
    {nullptr, " Game Log", 1, PLAYER_TAB_PITCHING_GAME_LOG},
    {"Streaks", nullptr, 1, PLAYER_TAB_PITCHING_STREAKS},
    {"Fielding Stats", nullptr, 0, PLAYER_TAB_FIELDING_SEASON},
    {nullptr, " Fielding Stats", 1, PLAYER_TAB_FIELDING_SEASON},
    {"Career Fielding Stats", nullptr, 1, PLAYER_TAB_FIELDING_CAREER},
};
constexpr VIEW_ROW real_life_rows[] = {
    {"Real Life Stats", nullptr, 0, PLAYER_TAB_REAL_BATTING},
    {"Real Life Batting", nullptr, 1, PLAYER_TAB_REAL_BATTING},
    {"Real Life Pitching", nullptr, 1, PLAYER_TAB_REAL_PITCHING},
    {"Real Life Fielding", nullptr, 1, PLAYER_TAB_REAL_FIELDING},
};
constexpr VIEW_ROW last_rows[] = {
    {"History", nullptr, 0, PLAYER_TAB_HISTORY},
    {"Accomplishments", nullptr, 1, PLAYER_TAB_HISTORY},
    {"RVX Player Page", nullptr, 0, PLAYER_TAB_REPORT_PAGE},
};

// " - Published: <date>" of the scout's report on the player, empty without one.
std::string published_text(int32_t player_id, int32_t scout_id)
{
    const SCOUTING_REPORT* report = db != nullptr ? db->find_scouting_report(player_id, scout_id) : nullptr;
    if (report == nullptr)
        return std::string();
    return std::string(" - ") + translate("Published: ") + report->date.get_text_relative_to_today(2, true, nullptr);
}

// The organisation's top club of the human manager, or null.
const TEAM* manager_organisation()
{
    const HUMAN_MANAGER* human = db != nullptr ? db->current_manager : nullptr;
    const TEAM* team = human != nullptr && human->team_id > 0 ? db->get_team(human->team_id) : nullptr;
    if (team != nullptr && team->parent_team_id > 0)
        if (const TEAM* parent = db->get_team(team->parent_team_id))
            return parent;
    return team;
}
} // namespace game_player_screen_impl

namespace gpsi = game_player_screen_impl;

int32_t fill_game_player_views(PANEL_FRAME_TAB* views, const PLAYER& player)
{
    // The year is read at every build: the season may have turned since the last one.
    int32_t year = db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0;
    if (db != nullptr && player.league_id > 0)
        year = db->get_league_season_year(player.league_id);
    const bool real_life = player.real_batting_records.count > 0 || player.real_pitching_records.count > 0;
    int32_t n = 0;
    const auto add = [&](const gpsi::VIEW_ROW& row)
    {
        const std::string caption =
            row.caption != nullptr ? std::string(translate(row.caption)) : std::to_string(year) + row.year_suffix;
        set_panel_frame_tab(&views[n++], caption.c_str(), row.level, row.id, -1, 0);
    };
    for (const gpsi::VIEW_ROW& row : gpsi::first_rows)
        add(row);
    if (real_life)
        for (const gpsi::VIEW_ROW& row : gpsi::real_life_rows)
            add(row);
    for (const gpsi::VIEW_ROW& row : gpsi::last_rows)
        add(row);
    return n;
}

WM_MENU* make_game_player_scouting_menu(const PLAYER& player, int32_t scout_id)
{
    GUI_SKIN& skin = get_gui_skin();
    std::string caption = translate("Ratings Scouted by: ");
    const COACH* scout = scout_id > 0 && db != nullptr ? db->get_coach(scout_id) : nullptr;
    if (scout != nullptr)
        caption += std::string(scout->get_full_name(false).c_str()) + gpsi::published_text(player.id, scout_id);
    else
        caption += translate("VSA");
    auto* menu = new WM_MENU(0, 0, -1, -1, caption.c_str(), 0, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "TABLE::create_scouting_menu - unable to create filter menu");
    const std::string vsa = std::string(translate("VSA")) + gpsi::published_text(player.id, -1);
    menu->add_command(vsa.c_str(), page_handle_callback, GAME_SCOUT_VSA, 0, false);
    menu->place_floating_menu();
    if (const TEAM* team = gpsi::manager_organisation())
        if (const int32_t head = team->get_head_scout_id(); head > 0)
            if (const COACH* coach = db->get_coach(head))
                if (db->find_scouting_report(player.id, head) != nullptr)
                {
                    const std::string line =
                        std::string(coach->get_full_name(false).c_str()) + gpsi::published_text(player.id, head);
                    menu->add_command(line.c_str(), page_handle_callback, GAME_SCOUT_FIRST + head,
                                      0, true);
                    menu->place_floating_menu();
                }
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        menu->icon.set_size(arrow->get_width(), arrow->get_height());
        menu->icon.blit(arrow, 0, 0, 0, 0, arrow->get_width(), arrow->get_height(), BLIT_MODE_COPY);
    }
    return menu;
}

void GAME_PAGE::create_player_screen()
{
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr)
        return;
    // The views read the shown ratings: those of the chosen scout, or the league's
    // own (VSA) when he has no report on this player. The choice itself stays, so the
    // next player and the game's own panels are seen through the chosen scout again.
    int32_t view_scout_id = shown_scout_id;
    if (view_scout_id <= 0 || apply_scouting_report(player->id, view_scout_id) == 0)
    {
        view_scout_id = -1;
        apply_scouting_report(player->id, -1);
    }
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width();
    const int32_t H = get_height();
    static PANEL_FRAME_TAB views[gpsi::MAX_VIEWS];
    const int32_t count = fill_game_player_views(views, *player);
    bool known = false;
    for (int32_t i = 0; i < count; ++i)
        known = known || views[i].id == mode;
    if (!known)
        mode = PLAYER_TAB_PROFILE;
    create_player_title_bar(*player);
    panel_frame = new PANEL_FRAME(&skin, 0, 36, gpsi::to16(W - 1), gpsi::to16(H - 27), nullptr, views, count, mode,
                                  -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr, page_handle_callback, 0, 0);
    if (panel_frame == nullptr)
        fatal_error("%s", "GAME_PAGE::create_page - unable to create panel frame");
    // A right click on the frame goes back to the game, like its button.
    panel_frame->right_callback = page_handle_callback;
    panel_frame->right_user_data_1 = GAME_RETURN;
    panel_frame->right_user_data_2 = 0;
    add_object(panel_frame, true);
    create_player_bottom_strip();
    const uint8_t shown_position =
        player->position == 1 && player->role >= 11 && player->role <= 13 ? player->role : player->position;
    const std::string title = std::string(get_position_string(shown_position, false).c_str()) + " " +
                              player->get_full_name(true).c_str() + " (#" +
                              std::to_string(static_cast<unsigned>(player->uniform_number)) + ")";
    panel_frame->set_title(title.c_str(), nullptr);
    // Whose ratings the profile and the ratings show is chosen where they are read.
    if (mode == PLAYER_TAB_PROFILE || mode == PLAYER_TAB_RATINGS)
    {
        auto* menu = make_game_player_scouting_menu(*player, view_scout_id);
        panel_frame->add_title_object(menu);
        scouting_menu = menu;
    }
    const WM_STYLE_SET& action = skin.get_style_set("PANEL_ACTION_BUTTON");
    if (const HUMAN_MANAGER* human = db->current_manager)
    {
        const bool listed = human->has_item_with_id(player->id);
        shortlist_button =
            new WM_BUTTON(0, 0, -1, -1, action, translate(listed ? "Unshortlist" : "Shortlist"), nullptr,
                          page_handle_callback, listed ? PLAYER_COMMAND_UNSHORTLIST : PLAYER_COMMAND_SHORTLIST, 0, 2);
        if (shortlist_button == nullptr)
            fatal_error("%s", "GAME_PAGE::create_page - unable to create a button");
        panel_frame->add_bottom_object(shortlist_button);
    }
    return_button = new WM_BUTTON(0, 0, -1, -1, action, translate("RETURN TO GAME"), nullptr, page_handle_callback,
                                  GAME_RETURN, 0, 2);
    panel_frame->add_bottom_object(return_button);
    if (mode == PLAYER_TAB_HISTORY)
    {
        create_awards_view();
        return;
    }
    if (player_views == nullptr || player_views->user_id != player_id)
    {
        delete player_views;
        player_views = PLAYER_PAGE::make_view_builder(player_id);
        if (player_views != nullptr)
            player_views->view_options = get_game_player_view_options();
    }
    // The opponents' splits read the game's index, made once for the game; a game over
    // has dropped it, and the views walk the players then.
    player_views->view_options.opponent_index = get_opponent_index();
    // The player page's builders read its own scout choice: lend them this screen's.
    const int32_t page_scout = PLAYER_PAGE::shown_scout_id;
    PLAYER_PAGE::shown_scout_id = view_scout_id;
    player_views->build_tab_in(panel_frame);
    player_views->view_options.opponent_index = nullptr;
    PLAYER_PAGE::shown_scout_id = page_scout;
}

KWEL_STRING get_game_player_report_page(int32_t player_id)
{
    // The name the report writer gives the page; the page written before (by the report
    // site or an earlier visit) is shown as it is, so a view built at every pitch writes
    // nothing.
    const std::string name = "player_" + std::to_string(player_id) + ".html";
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_PLAYERS);
    std::error_code error;
    if (folder != nullptr && std::filesystem::is_regular_file(folder->get_path(name.c_str()), error))
        return KWEL_STRING(name.c_str());
    return make_player_report(player_id);
}

PLAYER_VIEW_OPTIONS get_game_player_view_options()
{
    PLAYER_VIEW_OPTIONS options;
    // Over a game: a player in it has no rest to show, a tie is no loss.
    options.health.dl_no_days_left = "On DL, eligible for return";
    options.health.fully_rested = "Completely Rested";
    options.health.rest_only_out_of_game = true;
    options.game_log.tie = "Tie";
    options.season_table.name_level_totals = true;
    options.season_table.total_shows_last_team = true;
    options.fielding_table.level_as_batting = true;
    options.fielding_table.whole_cera = true;
    // A long career against pitchers stays one quick screen during a game.
    options.max_pitcher_rows = 1024;
    options.morale_details = false;
    options.report_page = get_game_player_report_page;
    return options;
}

std::string get_game_player_title_text()
{
    if (db == nullptr)
        return std::string();
    // The folder name without its extension.
    std::string text = db->game_name.c_str();
    text.erase(text.size() >= 3 ? text.size() - 3 : 0);
    text += " - ";
    if (const HUMAN_MANAGER* human = db->current_manager)
    {
        text += human->get_short_name(true).c_str();
        if (human->team_id > 0 && db->get_team(human->team_id) != nullptr)
            text += std::string(" (") + db->get_team_name(human->team_id, true).c_str() + ")";
    }
    return text;
}

void GAME_PAGE::create_player_title_bar(const PLAYER& player)
{
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width();
    auto* bar = new WM_SCRIPT(0, 0, gpsi::to16(W - 1), 31, skin.get_style_set("GAME_SCREEN_TOP_BAR"), "");
    add_object(bar, true);
    title_bar = bar;
    const std::string game_text = get_game_player_title_text();
    auto* game_label = new WM_SCRIPT(gpsi::to16(W - 500), 0, gpsi::to16(W - 8), 31, skin.get_style_set("DEFAULT"),
                                     game_text.c_str());
    game_label->label_flags = (game_label->label_flags & ~WM_LABEL_LEFT) | WM_LABEL_RIGHT;
    bar->add_object(game_label, true);
    title_game_label = game_label;
    auto* name_label = new WM_SCRIPT(22, 4, gpsi::to16(W - 1), 31, skin.get_style_set("VERDANA_BLACK"),
                                     player.get_full_name(false).c_str());
    name_label->label_flags = (name_label->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
    bar->add_object(name_label, true);
    title_name_label = name_label;
}

void GAME_PAGE::create_player_bottom_strip()
{
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width();
    const int32_t H = get_height();
    add_object(new WM_SCRIPT(0, gpsi::to16(H - 24), 24, gpsi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT"), ""),
               true);
    add_object(new WM_SCRIPT(12, gpsi::to16(H - 24), gpsi::to16(W - 13), gpsi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON"), ""),
               true);
    auto* back = new WM_BUTTON(12, gpsi::to16(H - 24), -1, gpsi::to16(H - 1),
                               skin.get_style_set("GAME_SCREEN_BOTTOM_BUTTON"), translate("RETURN TO GAME"), nullptr,
                               page_handle_callback, GAME_RETURN, 0, 2);
    add_object(back, true);
    strip_return_button = back;
    add_object(new WM_SCRIPT(gpsi::to16(W - 25), gpsi::to16(H - 24), gpsi::to16(W - 1), gpsi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT"), ""),
               true);
}

WM_RESULT_CODE GAME_PAGE::handle_player_screen(WM_SCREEN_OBJECT* object, int32_t command, int32_t value)
{
    // The frame's right click sends "RETURN TO GAME"; any other event of it is a view
    // chosen in its menu.
    if (object != nullptr && object == panel_frame && command != GAME_RETURN)
    {
        hand_over(panel_frame->selected_id, player_id);
        return WM_RESULT_SHOW_AREAS;
    }
    switch (command)
    {
    case GAME_RETURN:
        hand_over(last_game_tab, 0);
        return WM_RESULT_SHOW_AREAS;
    case -1005:
        if (value > 0 && db != nullptr && db->get_player(value) != nullptr)
        {
            hand_over(PLAYER_TAB_PROFILE, value);
            return WM_RESULT_SHOW_AREAS;
        }
        return WM_RESULT_NOTHING;
    case PLAYER_COMMAND_SHORTLIST:
    case PLAYER_COMMAND_UNSHORTLIST:
        if (db != nullptr && db->current_manager != nullptr)
        {
            if (command == PLAYER_COMMAND_SHORTLIST)
                db->current_manager->add_to_shortlist(player_id);
            else
                db->current_manager->remove_from_shortlist(player_id);
        }
        return WM_RESULT_RECREATE_PAGE;
    case GAME_SCOUT_VSA:
        shown_scout_id = -1;
        return WM_RESULT_RECREATE_PAGE;
    default:
        if (command >= GAME_SCOUT_FIRST && command <= GAME_SCOUT_LAST)
        {
            shown_scout_id = command - GAME_SCOUT_FIRST;
            return WM_RESULT_RECREATE_PAGE;
        }
        return WM_RESULT_NOTHING;
    }
}

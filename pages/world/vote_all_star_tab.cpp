// The all-star tab of the vote page: the league's two all-star teams edited in place
// (their rosters are the selection) and announced by FINISH instead of by the league's
// all-star selection event.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "platform/translation.h"
#include "season/engine/allstar_game.h"
#include "season/news/league_event_news.h"
#include "util/vocabulary_texts.h"

namespace vote_all_star_tab_impl
{
constexpr uint8_t PITCHER = 1;

// A k of 0 takes the first team id and any other k the second. An id of zero or less means the
// league has no such team yet and gives null, so both callers test the result before using it.
TEAM* all_star_team(const LEAGUE& league, int32_t k)
{
    const int32_t id = k == 0 ? league.allstar_team_id0 : league.allstar_team_id1;
    return id > 0 ? db->get_team(id) : nullptr;
}

// The short position, or the pitcher's role ("SP", "RP", "CL").
std::string position_of(const PLAYER& player)
{
    // Both branches end in c_str() so that the conditional has one type. The text is copied into
    // the returned std::string before the temporaries behind it are destroyed.
    return player.position == PITCHER ? get_pitcher_role_string(player.role, false).c_str()
                                      : get_position_string(player.position, false).c_str();
}

// Rebuilds the team's player_list before reading its count, so the number follows the roster as
// edited on the page. The team must not be null.
int32_t count_players(TEAM* team)
{
    team->build_roster_player_list();
    return team->player_list.count;
}

// Expects active_roster to be filled already. The active player list comes first, ahead of the
// lineups, depth charts and pitching staff.
void set_up_team(TEAM& team)
{
    team.build_active_roster_player_list();
    team.build_all_lineups(false);
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        team.build_depth_chart(chart, false, false);
    team.build_pitching_staff(false, false);
}
} // namespace vote_all_star_tab_impl

namespace vasti = vote_all_star_tab_impl;

// The ballot needs both a date inside the lead time and an announcement event still pending for
// this league. The opening day itself does not count: if the lead were 10 days and the game on 15
// July, opens would be 5 July and the ballot would first show on 6 July. add_all_star_news deletes
// the event, which closes the ballot again.
bool VOTE_PAGE::is_all_star_vote_open(const LEAGUE* league) const
{
    if (league == nullptr || db == nullptr || db->world == nullptr)
        return false;
    // A copy, because subtract_days changes the date it is called on and the league's own date
    // must stay put.
    CALENDAR_DATE opens = league->allstar_date;
    opens.subtract_days(VOTE_ALL_STAR_LEAD_DAYS);
    return db->world->date.is_after(opens) &&
           db->world->has_pending_event(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, league->league_id);
}

void VOTE_PAGE::create_all_star_ballot()
{
    LEAGUE* league = get_league();
    if (league == nullptr)
        return;
    if (!is_all_star_vote_open(league))
    {
        show_closed_text(VOTE_ALL_STAR_CLOSED_TEXT);
        return;
    }
    vote_open = true;
    create_player_list();
    // One missing id is enough to have the teams created. This has to come before the loop below,
    // which skips a side whose team cannot be found.
    if (league->allstar_team_id0 == 0 || league->allstar_team_id1 == 0)
        create_allstar_teams(*league);
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const auto G = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // The boxes fill the lower half, two side by side. With W 1000, H 600 and G 10, top is 310,
    // box_w 490 and box_h 290; the first box spans x 0 to 489 and the second 510 to 999, leaving a
    // gap of 2 * G.
    const int16_t top = static_cast<int16_t>(H / 2 + G);
    const int16_t box_w = static_cast<int16_t>(W / 2 - G);
    const int16_t box_h = static_cast<int16_t>(H - top);
    const int16_t widths[2] = {4, 1};
    // Counts the boxes drawn, not the sides. If the first team is missing, the second takes the
    // left place, while its drop zone and Remove command still go by k.
    int32_t placed = 0;
    for (int32_t k = 0; k < 2; ++k)
    {
        TEAM* team = vasti::all_star_team(*league, k);
        if (team == nullptr)
            continue;
        team->build_roster_player_list();
        const auto x = static_cast<int16_t>(placed++ * (box_w + 2 * G));
        auto* box = new WM_SCRIPT(x, top, static_cast<int16_t>(x + box_w - 1), static_cast<int16_t>(H - 1),
                                  skin.get_style_set("BOX_STATS"), "");
        panel_frame->add_object(box, true);
        box->add_object(new WM_SCRIPT(4, 24, static_cast<int16_t>(box_w - 5), static_cast<int16_t>(box_h - 5),
                                      skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                        true);
        box->add_object(new WM_SCRIPT(8, 2, static_cast<int16_t>(box_w - 9), 21, skin.get_style_set("DEFAULT"),
                                      team->get_name(true).c_str()),
                        true);
        auto* grid = new WM_GRID(4, 24, static_cast<int16_t>(box_w - 5), static_cast<int16_t>(box_h - 5), 0, 2,
                                 widths, skin.get_style_set("GRID_BLANK"), skin.get_style_set("TABLE_SCROLLBAR"),
                                 nullptr, 0, 0);
        box->add_object(grid, true);
        // The drop hint takes row 0, so player i stands in row i + 1.
        grid->new_cell_label(0, 0, translate(VOTE_ALL_STAR_DROP_TEXT), skin.get_style_set("VERDANA_BLACK"));
        const WM_STYLE_SET& style = skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON");
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(team->player_list.items[i]);
            std::string text = vasti::position_of(*player) + " " + player->get_full_name(false).c_str();
            // A player without a club gets no comma and abbreviation after his name.
            if (player->team_id > 0)
                text.append(", ").append(db->get_team_abbr(player->team_id).c_str());
            // The name goes to the application's global callback, while Remove goes to the page's
            // own, with a command that tells which of the two teams loses the player.
            grid->new_cell_button(0, i + 1, text.c_str(), style, APP_FRAMEWORK::global_handle_callback,
                                  VOTE_GLOBAL_OPEN_PLAYER, player->id, WM_CLICK_RELEASE);
            grid->new_cell_button(1, i + 1, translate("Remove"), style, page_handle_callback,
                                  k == 0 ? VOTE_COMMAND_REMOVE_ALL_STAR_0 : VOTE_COMMAND_REMOVE_ALL_STAR_1,
                                  player->id, WM_CLICK_RELEASE);
        }
        grid->update_visible_rows();
        // The drop zone lies over the whole box, its rows included.
        allstar_drop_zones[k] = new WM_SCRIPT(x, top, static_cast<int16_t>(x + box_w - 1), static_cast<int16_t>(H - 1),
                                              skin.get_style_set("BLANK"), "");
        panel_frame->add_object(allstar_drop_zones[k], true);
    }
    auto action = [&](const char* caption, int32_t command)
    {
        panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                                     translate(caption), nullptr, page_handle_callback, command, 0,
                                                     WM_CLICK_RELEASE));
    };
    action("FINISH", VOTE_COMMAND_ASK_ALL_STAR_FINISH);
    action("Ask Computer", VOTE_COMMAND_ALL_STAR_COMPUTER);
}

void VOTE_PAGE::fill_allstar_teams_by_computer()
{
    if (LEAGUE* league = get_league())
        select_allstars(*league, false);
}

// Returns false with nothing announced when the league, the world or a team is missing, or a team
// has fewer than VOTE_ALL_STAR_MINIMUM players. Otherwise it announces both teams, then retires
// the event and moves the date on.
bool VOTE_PAGE::add_all_star_news()
{
    LEAGUE* league = get_league();
    if (league == nullptr || db == nullptr || db->world == nullptr)
        return false;
    TEAM* teams[2] = {vasti::all_star_team(*league, 0), vasti::all_star_team(*league, 1)};
    // Both teams are checked before either is announced, so a refused finish leaves no
    // award, history line or news behind.
    for (TEAM* team : teams)
        if (team == nullptr || vasti::count_players(team) < VOTE_ALL_STAR_MINIMUM)
            return false;
    for (int32_t k = 0; k < 2; ++k)
    {
        TEAM& team = *teams[k];
        // Copies slot by slot, and an empty roster slot leaves the active slot as it was. It must
        // run before set_up_team, which works from the active roster.
        for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
            if (team.roster[slot] != 0)
                team.active_roster[slot] = team.roster[slot];
        vasti::set_up_team(team);
        league->add_to_news_log((std::string(team.name.c_str()) + translate(" All-Star Game Selections announced:")).c_str());
        // A reference to the league's stored text, cleared first because the loop below only
        // appends to it.
        KWEL_STRING& roster_text = k == 0 ? league->allstar_text0 : league->allstar_text1;
        roster_text.clear();
        // With a single sub-league both teams' awards are filed under 0; otherwise the second
        // team's go under 1.
        const int32_t sub_league = league->sub_leagues.count == 1 ? 0 : k;
        for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
        {
            PLAYER* player = team.roster[slot] != 0 ? db->get_player(team.roster[slot]) : nullptr;
            // A player without a club stays on the team but gets no award, roster line or news.
            if (player == nullptr || player->team_id == 0)
                continue;
            player->give_award(league->league_id, sub_league, VOTE_AWARD_TYPE_ALL_STAR, 0);
            const std::string position = vasti::position_of(*player);
            const std::string club = db->get_team_abbr(player->team_id).c_str();
            roster_text.append(position.c_str()).append(" ").append(player->get_link_markup(false));
            roster_text.append(" (").append(club.c_str()).append(")\n");
            const std::string line = position + " " + player->get_html_link_string().c_str() + " (" + club + ")";
            league->add_to_news_log(line.c_str());
            if (TEAM* own = db->get_team(player->team_id))
            {
                const std::string news = position + " " + player->get_html_link_string().c_str() +
                                         translate(" was selected to the ") + league->name.c_str() +
                                         translate(" All-Star Game.");
                own->add_team_news(news.c_str(), false);
            }
        }
    }
    // Done only after both teams are announced, since the pending event is what keeps the ballot
    // open.
    db->world->delete_events(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, league->league_id);
    post_league_event_message(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, league);
    // Moves the date to the same day next year, 15 July 2030 becoming 15 July 2031, and
    // is_all_star_vote_open counts its lead from there. The message above is posted while the old
    // date still stands.
    league->allstar_date.set_year(static_cast<int16_t>(league->allstar_date.get_year() + 1));
    return true;
}

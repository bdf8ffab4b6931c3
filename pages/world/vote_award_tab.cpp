// The award tab of the vote page: the player list over five ballot boxes, and the finish
// that turns the first places into awards, history lines and news.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/core/wm_page_manager.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "platform/translation.h"
#include "season/news/season_award_news.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace vote_award_tab_impl
{
// The award vote opens only while league_state equals this value; is_award_vote_open and
// create_award_ballots both compare against it and must agree.
constexpr int32_t LEAGUE_STATE_OFFSEASON = 4;
constexpr int32_t OVERALL = 1;

// How many sub-leagues vote. Counts of 0 and 1 give one ballot, and 2 or more give two, so a
// league with three sub-leagues votes only for its first two. Both the drawing and the finish loop
// over this number, so every place that is checked also has a button.
int32_t ballot_leagues(const LEAGUE& league)
{
    return league.sub_leagues.count >= 2 ? 2 : 1;
}

// A missing sub-league gives an empty heading instead of a null dereference, as can happen when a
// league without sub-leagues still gets its one ballot.
std::string sub_league_name(const LEAGUE& league, int32_t s)
{
    const SUB_LEAGUE* sub = league.get_sub_league(s);
    return sub != nullptr ? sub->name.c_str() : "";
}

std::string box_title(const LEAGUE& league, int32_t award)
{
    switch (award)
    {
    case VOTE_AWARD_HITTER:
        return league.hitter_award_name.c_str();
    case VOTE_AWARD_PITCHER:
        return league.pitcher_award_name.c_str();
    case VOTE_AWARD_ROOKIE:
        return league.rookie_award_name.c_str();
    case VOTE_AWARD_DEFENSE:
        return league.defense_award_name.c_str();
    default:
        // The league holds no name of its own for the custom award.
        return translate(VOTE_CUSTOM_AWARD_DEFAULT);
    }
}

// "Name" and, with a club, ", ABBR".
std::string name_and_club(const PLAYER& player)
{
    std::string text = player.get_full_name(false).c_str();
    if (player.team_id > 0)
        text.append(", ").append(db->get_team_abbr(player.team_id).c_str());
    return text;
}

// Rows count from 0, labels from 1. Row 0 is "1" in the three-place awards, while in the defense
// award it is the text of position 1, so defense rows stand for positions 1 to 9 in order.
std::string place_label(int32_t award, int32_t row)
{
    return award == VOTE_AWARD_DEFENSE ? get_position_string(static_cast<uint8_t>(row + 1), false).c_str()
                                       : std::to_string(row + 1);
}

// Puts the place label where the translated text has "%n". A translation without that mark is
// shown unchanged, because replacing at npos would throw.
std::string empty_place_text(int32_t award, int32_t row)
{
    std::string text = translate(VOTE_EMPTY_PLACE_TEXT);
    const size_t at = text.find("%n");
    if (at != std::string::npos)
        text.replace(at, 2, place_label(award, row));
    return text;
}

// Null when the player has no club or the database finds none for his id, so callers must test the
// result.
TEAM* team_of(const PLAYER& player)
{
    return player.team_id > 0 ? db->get_team(player.team_id) : nullptr;
}

// The season totals live in the player and each call overwrites them. The list filter and the
// computer's vote leave them narrowed to one sub-league; -1 here totals them without that limit
// before the award news is posted.
void refresh_totals(PLAYER& player, int32_t league_id)
{
    player.total_pitching_stats_this_season(league_id, 0, 0, OVERALL, -1);
    player.total_batting_stats_this_season(league_id, 0, 0, OVERALL, -1);
}
} // namespace vote_award_tab_impl

namespace vati = vote_award_tab_impl;

// A null league counts as closed. handle_page asks this again when a command arrives, since the
// vote may have ended after the button was drawn: once awards_given is set, a second finish does
// nothing.
bool VOTE_PAGE::is_award_vote_open(const LEAGUE* league) const
{
    return league != nullptr && !league->awards_given && league->league_state == vati::LEAGUE_STATE_OFFSEASON;
}

// Needs panel_frame, so create_page calls it after the frame is made. It draws from the ballot and
// changes none of its places, so it can run again after each drop or computer vote.
void VOTE_PAGE::create_award_ballots()
{
    LEAGUE* league = get_league();
    if (league == nullptr)
        return;
    // Tested before the season state, so that a league whose awards are given reads as over,
    // whatever state it is in.
    if (league->awards_given)
    {
        show_closed_text(VOTE_AWARD_OVER_TEXT);
        return;
    }
    if (league->league_state != vati::LEAGUE_STATE_OFFSEASON)
    {
        show_closed_text(VOTE_AWARD_OFFSEASON_TEXT);
        return;
    }
    // Set only after both checks. Until then find_drop_place finds nothing and get_vote_mode
    // returns 0, so a closed tab takes no drops.
    vote_open = true;
    create_player_list();
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const auto G = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // The player list ends at H / 2 - 1, so the boxes start one gap below the middle.
    const int16_t top = static_cast<int16_t>(H / 2 + G);
    // Five boxes leave four gaps between them. With W = 1020 and G = 5 each box is 1000 / 5 = 200
    // wide; they start at 0, 205, 410, 615 and 820, and the last ends at 1019.
    const int16_t box_w = static_cast<int16_t>((W - 4 * G) / VOTE_AWARD_COUNT);
    const int16_t box_h = static_cast<int16_t>(H - top);
    const int32_t leagues = vati::ballot_leagues(*league);
    const int16_t one[1] = {1};
    for (int32_t b = 0; b < VOTE_AWARD_COUNT; ++b)
    {
        const VOTE_AWARD_BOX& spec = vote_award_boxes[b];
        const auto x = static_cast<int16_t>(b * (box_w + G));
        auto* box = new WM_SCRIPT(x, top, static_cast<int16_t>(x + box_w - 1), static_cast<int16_t>(H - 1),
                                  skin.get_style_set("BOX_STATS"), "");
        panel_frame->add_object(box, true);
        box->add_object(new WM_SCRIPT(4, 24, static_cast<int16_t>(box_w - 5), static_cast<int16_t>(box_h - 5),
                                      skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                        true);
        box->add_object(new WM_SCRIPT(8, 2, static_cast<int16_t>(box_w - 9), 21, skin.get_style_set("DEFAULT"),
                                      vati::box_title(*league, spec.award).c_str()),
                        true);
        auto* grid = new WM_GRID(4, 24, static_cast<int16_t>(box_w - 5), static_cast<int16_t>(box_h - 5), 0, 1, one,
                                 skin.get_style_set("GRID_BLANK"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0,
                                 0);
        box->add_object(grid, true);
        // One heading row comes before the places. With three places the second sub-league's
        // heading is in row 4 and its places are in rows 5 to 7.
        const int32_t rows_a_league = spec.places + 1;
        for (int32_t s = 0; s < leagues; ++s)
        {
            const int32_t first = s * rows_a_league;
            grid->new_cell_label(0, first, vati::sub_league_name(*league, s).c_str(),
                                 skin.get_style_set("VERDANA_BLACK"));
            for (int32_t row = 0; row < spec.places; ++row)
            {
                // An id of 0 is an empty place. An id whose player is no longer in the database is
                // drawn as empty too, though the ballot keeps the id.
                const int32_t id = ballot.places[spec.award][s][row];
                const PLAYER* player = id > 0 ? db->get_player(id) : nullptr;
                WM_BUTTON* button = nullptr;
                if (player != nullptr)
                {
                    const std::string text = spec.award == VOTE_AWARD_DEFENSE
                                                 ? vati::place_label(spec.award, row) + ": " + vati::name_and_club(*player)
                                                 : vati::place_label(spec.award, row) + ") " + vati::name_and_club(*player);
                    button = grid->new_cell_button(0, first + 1 + row, text.c_str(),
                                                   skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                                   APP_FRAMEWORK::global_handle_callback, VOTE_GLOBAL_OPEN_PLAYER, id,
                                                   WM_CLICK_RELEASE);
                    // Only a filled place can be dragged from; the value carried is the player's
                    // id.
                    make_draggable(button, id, VOTE_DRAG_SOURCE_BALLOT);
                }
                else
                    button = grid->new_cell_button(0, first + 1 + row, vati::empty_place_text(spec.award, row).c_str(),
                                                   skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), nullptr, 0, 0,
                                                   WM_CLICK_RELEASE);
                // Empty places are stored as well, because find_drop_place recognises a drop
                // target by comparing widget pointers with this table.
                ballot_widgets[spec.award][s][row] = button;
            }
        }
        grid->update_visible_rows();
    }
    auto action = [&](const char* caption, int32_t command)
    {
        panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                                     translate(caption), nullptr, page_handle_callback, command, 0,
                                                     WM_CLICK_RELEASE));
    };
    // This only asks. The awards are given when the question is confirmed and
    // VOTE_COMMAND_AWARD_FINISH reaches handle_page.
    action("FINISH", VOTE_COMMAND_ASK_AWARD_FINISH);
    action("Ask Computer", VOTE_COMMAND_AWARD_COMPUTER);
}

// Returns false with nothing changed when a required place is empty or its player is gone.
// Required are the first places of the hitter, pitcher and rookie awards and all nine defense
// positions, in each voting sub-league. The caller checks that the vote is open.
bool VOTE_PAGE::finish_award_voting()
{
    LEAGUE* league = get_league();
    if (league == nullptr || db == nullptr || db->world == nullptr)
        return false;
    const int32_t leagues = vati::ballot_leagues(*league);
    // The whole ballot is checked before anything is given.
    for (int32_t s = 0; s < leagues; ++s)
    {
        // Index 0 is first place; second and third places are neither required nor read here.
        for (int32_t award : {VOTE_AWARD_HITTER, VOTE_AWARD_PITCHER, VOTE_AWARD_ROOKIE})
            if (db->get_player(ballot.places[award][s][0]) == nullptr)
                return false;
        for (int32_t position = 0; position < 9; ++position)
            if (db->get_player(ballot.places[VOTE_AWARD_DEFENSE][s][position]) == nullptr)
                return false;
    }
    // Must stay behind the checks above: a refused ballot would otherwise lose the league's award
    // events.
    for (int32_t type : {LEAGUE_EVENT_HITTER_AWARD, LEAGUE_EVENT_PITCHER_AWARD, LEAGUE_EVENT_ROOKIE_AWARD,
                         LEAGUE_EVENT_DEFENSE_AWARD})
        db->world->delete_events(type, league->league_id);
    // Closes the vote: from here is_award_vote_open is false and the tab shows its closing text.
    league->awards_given = true;
    const int32_t id = league->league_id;
    using NEWS = void (*)(PLAYER*, TEAM*, LEAGUE*, int32_t);
    // Ties each ballot row to the award type stored with the player and to the function that posts
    // its news.
    const struct
    {
        int32_t award;
        int32_t type;
        NEWS news;
    } winners[3] = {{VOTE_AWARD_HITTER, VOTE_AWARD_TYPE_HITTER, post_hitter_award_news},
                    {VOTE_AWARD_PITCHER, VOTE_AWARD_TYPE_PITCHER, post_pitcher_award_news},
                    {VOTE_AWARD_ROOKIE, VOTE_AWARD_TYPE_ROOKIE, post_rookie_award_news}};
    for (int32_t s = 0; s < leagues; ++s)
    {
        for (const auto& w : winners)
        {
            // Not tested for null, because the check at the top has already found this player.
            PLAYER* player = db->get_player(ballot.places[w.award][s][0]);
            vati::refresh_totals(*player, id);
            // News needs a club. A winner without one still receives the award below.
            if (TEAM* team = vati::team_of(*player))
                w.news(player, team, league, s);
            player->give_award(id, s, w.type, 0);
        }
        // The custom award is optional: an empty place is skipped, and a winner gets the award
        // without news.
        if (PLAYER* custom = ballot.places[VOTE_AWARD_CUSTOM][s][0] > 0
                                 ? db->get_player(ballot.places[VOTE_AWARD_CUSTOM][s][0])
                                 : nullptr)
            custom->give_award(id, s, VOTE_AWARD_TYPE_CUSTOM, 0);
        // Collects one line for each position, so the nine defense winners share a single news
        // item per sub-league.
        std::string text = "\n";
        for (int32_t position = 1; position <= 9; ++position)
        {
            PLAYER* player = db->get_player(ballot.places[VOTE_AWARD_DEFENSE][s][position - 1]);
            text.append(get_position_name_string(static_cast<uint32_t>(position), true, false).c_str());
            text.append(": ").append(player->get_link_markup(true).c_str()).append(" (");
            if (const TEAM* team = vati::team_of(*player))
                text.append(team->get_link_markup(true, false).c_str());
            text.append(")\n");
            // Position 1 is stored in slot 0. The position goes along as the last argument, where
            // the other awards pass 0, and tells the nine defense awards apart.
            player->give_award(id, s, VOTE_AWARD_TYPE_DEFENSE, position);
        }
        post_defense_award_news(text.c_str(), league, s);
    }
    return true;
}

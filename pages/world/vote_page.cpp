/*
 * Builds the voting page of the current league and routes its commands, with one tab for the
 * season awards and one for the all-star teams. create_page makes the frame and selectors and
 * then, if this user may vote, the chosen tab's ballot. handle_page changes the filters or the
 * vote and mostly asks for the page to be recreated, so widgets are short-lived while the ballot
 * and the file-level filters carry the state between builds. Drops find their target through the
 * stored widget pointers, and the page link saves the tab, the ballot and the extra lists in a
 * fixed order.
 */
#include "pages/world/vote_page.h"

#include <algorithm>
#include <string>

#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/world/vote_page_commands.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/page_link.h"

// These filters lie outside the page so that they outlive it, for instance when a tab click makes
// a new one. Accepted values are 0 to 2.
int32_t vote_qualify_filter = 0;
bool vote_rookies_only = false;
// Index of the sub-league whose players are listed; -1 lists both.
int32_t vote_sub_league_filter = 0;

void reset_vote_page_settings()
{
    vote_qualify_filter = 0;
    vote_rookies_only = false;
    vote_sub_league_filter = 0;
}

namespace vote_page_impl
{
// Refilled by each create_page, so the captions are translated anew every time.
PANEL_FRAME_TAB tabs[2];

// The link's places in their stored order: for each sub-league the hitter, pitcher,
// rookie and custom award's place 1, then their place 2, then place 3.
constexpr int32_t THREE_PLACE_AWARDS = 4;

// Makes a title menu without items; the caller adds the commands. The arrow is copied into the
// menu's own icon, which must be sized first, and a skin without that image just leaves the menu
// without an arrow.
WM_MENU* make_selector(const char* caption)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, VOTE_SELECTOR_WIDTH, -1, caption, 0, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "VOTE_PAGE::create_page - unable to create selector menu");
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        menu->icon.set_size(arrow->get_width(), arrow->get_height());
        menu->icon.blit(arrow, 0, 0, 0, 0, arrow->get_width(), arrow->get_height(), BLIT_MODE_COPY);
    }
    return menu;
}

// The caption shows the current value. The offset shifts values to caption indexes: with an offset
// of 1, a value of -1 takes captions[0]. An index outside 0 to 2 or a null entry gives an empty
// caption.
WM_MENU* make_table_selector(const VOTE_SELECTOR& selector, int32_t value)
{
    const int32_t index = value + selector.caption_offset;
    const char* caption = index >= 0 && index < 3 && selector.captions[index] != nullptr ? selector.captions[index] : "";
    WM_MENU* menu = make_selector(translate(caption));
    // The last argument is true for every second item, which gives the rows their alternating
    // look.
    for (int32_t i = 0; i < selector.item_count; ++i)
        menu->add_command(translate(selector.items[i].caption), page_handle_callback, selector.command,
                          selector.items[i].value, i % 2 == 1);
    return menu;
}

// Succeeds only if the read itself worked and the link reports no failure; the caller then stops
// reading.
bool read_value(PAGE_LINK* link, int32_t* value)
{
    return link->read_long(value) && !link->has_failed();
}
} // namespace vote_page_impl

namespace vpi = vote_page_impl;

VOTE_PAGE::VOTE_PAGE(int32_t tab) : PAGE_BASE(PAGE_ID)
{
    user_id = get_current_league_id();
    tab_item_id = tab;
}

// Restores a page from its link, reading in exactly the order write_to_page_link writes; a change
// to one needs the same change in the other. The defaults come first, so a link that ends early
// still leaves a usable page with whatever was read.
VOTE_PAGE::VOTE_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    user_id = get_current_league_id();
    tab_item_id = VOTE_TAB_AWARDS;
    int32_t league = 0;
    if (link == nullptr || !read_league_link_long(link, "VOTE_PAGE", "user id", &league))
        return;
    user_id = league;
    // create_page takes its league from the current league id again, so without this the page
    // would show the league that was current before.
    set_current_league_id(league);
    if (!read_league_link_long(link, "VOTE_PAGE", "tab item id", &tab_item_id))
        return;
    // An id that no longer names a player becomes 0, an empty place.
    auto resolve = [](int32_t id) { return id > 0 && db != nullptr && db->get_player(id) != nullptr ? id : 0; };
    // Every place is read into its slot until the first value that cannot be read.
    for (int32_t s = 0; s < DROP_AWARD_LEAGUES; ++s)
        for (int32_t place = 0; place < 3; ++place)
            for (int32_t award = 0; award < vpi::THREE_PLACE_AWARDS; ++award)
            {
                // The award runs fastest, then the place, then the sub-league. With 3 places of 4
                // awards, 12 values belong to a sub-league, so award 0 at place index 2 of
                // sub-league 1 follows 12 + 8 = 20 others.
                int32_t id = 0;
                if (!vpi::read_value(link, &id))
                    return;
                ballot.places[award][s][place] = resolve(id);
            }
    for (int32_t s = 0; s < DROP_AWARD_LEAGUES; ++s)
        for (int32_t position = 0; position < 9; ++position)
        {
            int32_t id = 0;
            if (!vpi::read_value(link, &id))
                return;
            ballot.places[VOTE_AWARD_DEFENSE][s][position] = resolve(id);
        }
    // A count is bounded by the players of the game; a cut list keeps what was read.
    const int32_t players = db != nullptr ? db->players.count : 0;
    for (PTRARRAY& list : extra_selection_lists)
    {
        int32_t count = 0;
        // A bad count ends the reading altogether, since the start of the next list can no longer
        // be found. Without a database the limit is 0, so the loop below never reaches db.
        if (!vpi::read_value(link, &count) || count < 0 || count > players)
            return;
        for (int32_t i = 0; i < count; ++i)
        {
            int32_t id = 0;
            if (!vpi::read_value(link, &id))
                return;
            // Ids without a player are skipped, so the list can end up shorter than its stored
            // count.
            if (PLAYER* player = id > 0 ? db->get_player(id) : nullptr)
                list.add(player);
        }
    }
}

VOTE_PAGE::~VOTE_PAGE()
{
    // The lists point at the database's players; only their arrays are the page's.
    for (PTRARRAY& list : extra_selection_lists)
        list.clear();
    qualified_players.clear();
}

// The counterpart of the link constructor. Each extra list is written as its count followed by
// that many player ids, which is how the reader knows where the next list begins.
bool VOTE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "VOTE_PAGE", "write_to_page_link", "user id", user_id);
    if (!link->write_long(tab_item_id))
    {
        error_msgbox("VOTE_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    for (int32_t s = 0; s < DROP_AWARD_LEAGUES; ++s)
        for (int32_t place = 0; place < 3; ++place)
            for (int32_t award = 0; award < vpi::THREE_PLACE_AWARDS; ++award)
                link->write_long(ballot.places[award][s][place]);
    for (int32_t s = 0; s < DROP_AWARD_LEAGUES; ++s)
        for (int32_t position = 0; position < 9; ++position)
            link->write_long(ballot.places[VOTE_AWARD_DEFENSE][s][position]);
    for (const PTRARRAY& list : extra_selection_lists)
    {
        link->write_long(list.count);
        // The entries are dereferenced untested, so these lists must never hold a null player.
        for (int32_t i = 0; i < list.count; ++i)
            link->write_long(static_cast<const PLAYER*>(list.items[i])->id);
    }
    return true;
}

// Outside online league mode everyone may vote. In online mode only a current manager who is
// commissioner may, and having no current manager means no.
bool VOTE_PAGE::may_vote()
{
    if (db == nullptr || db->world == nullptr || db->world->online_league_mode == 0)
        return true;
    return db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// user_id holds the league's id here. The result is null without a database or when the league is
// not found, so callers test it.
LEAGUE* VOTE_PAGE::get_league() const
{
    return db != nullptr ? db->get_league(user_id) : nullptr;
}

// Forgets the widgets of the previous build without deleting them. A pointer left over could match
// a new object in find_drop_place and send a drop to the wrong place. vote_open falls back to
// false until a ballot is really drawn.
void VOTE_PAGE::clear_widgets()
{
    panel_frame = nullptr;
    player_list_panel = nullptr;
    vote_open = false;
    for (auto& award : ballot_widgets)
        for (auto& league : award)
            for (WM_SCREEN_OBJECT*& widget : league)
                widget = nullptr;
    allstar_drop_zones[0] = allstar_drop_zones[1] = nullptr;
}

// Runs again for each rebuild. The ballot is not reset here, so votes survive a filter change. The
// frame is made before the league is looked up, because the message for a missing league needs a
// frame to stand in.
void VOTE_PAGE::create_page()
{
    clear_widgets();
    user_id = get_current_league_id();
    for (int32_t i = 0; i < 2; ++i)
        vpi::tabs[i].set(translate(vote_tab_entries[i].caption), 0, vote_tab_entries[i].id, -1, 0);
    panel_frame = make_league_page_frame(this, "VOTE_PAGE::create_page - unable to create panel frame", nullptr,
                                         vpi::tabs, 2, tab_item_id, PANEL_FRAME_BOTTOM_HOLDER, page_handle_callback);
    LEAGUE* league = get_league();
    if (league == nullptr)
    {
        // A current league that is gone: the frame says so, the program goes on.
        show_league_gone(panel_frame, "VOTE_PAGE::create_page - invalid league id");
        return;
    }
    const std::string title = std::string(league->name.c_str()) + translate(" Voting");
    if (!set_league_page_title(this, league, title.c_str(), title.c_str(), title.c_str()))
    {
        error_msgbox("VOTE_PAGE::create_page - unable to set title");
        return;
    }
    // The filter may come from a league with more sub-leagues: a 1 becomes 0 in a league that has
    // only one. The value -1 passes unchanged.
    if (vote_sub_league_filter >= league->sub_leagues.count)
        vote_sub_league_filter = 0;
    add_selectors(league);
    // Returns before a ballot is created, so vote_open stays false and drops are refused too.
    if (!may_vote())
    {
        show_closed_text(tab_item_id == VOTE_TAB_AWARDS ? VOTE_AWARD_OVER_TEXT : VOTE_ALL_STAR_CLOSED_TEXT);
        return;
    }
    if (tab_item_id == VOTE_TAB_AWARDS)
        create_award_ballots();
    else
        create_all_star_ballot();
}

// The sub-league menu appears only with exactly two sub-leagues; the other two selectors are
// always added.
void VOTE_PAGE::add_selectors(LEAGUE* league)
{
    panel_frame->add_title_object(vpi::make_table_selector(vote_qualify_selector, vote_qualify_filter));
    panel_frame->add_title_object(vpi::make_table_selector(vote_players_selector, vote_rookies_only ? 1 : 0));
    if (league->sub_leagues.count != 2)
        return;
    const SUB_LEAGUE* chosen = league->get_sub_league(vote_sub_league_filter);
    // A negative filter, or a sub-league that cannot be found, is captioned as both.
    const std::string caption = std::string(translate(VOTE_LEAGUE_CAPTION)) +
                                (vote_sub_league_filter < 0 || chosen == nullptr ? translate(VOTE_LEAGUE_BOTH)
                                                                                 : chosen->name.c_str());
    WM_MENU* menu = vpi::make_selector(caption.c_str());
    menu->add_command(translate(VOTE_LEAGUE_BOTH), page_handle_callback, VOTE_COMMAND_SUB_LEAGUE, -1, false);
    // "Both" is the first row, so the alternate look falls on sub-league 0.
    for (int32_t s = 0; s < 2; ++s)
        if (const SUB_LEAGUE* sub = league->get_sub_league(s))
            menu->add_command(sub->name.c_str(), page_handle_callback, VOTE_COMMAND_SUB_LEAGUE, s, s == 0);
    panel_frame->add_title_object(menu);
}

void VOTE_PAGE::show_closed_text(const char* text)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t widths[1] = {1};
    // Rows of a line each: the text stands at the top as the grid's title row.
    const auto rows = static_cast<int16_t>(std::max(1, centre->height / 20));
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             1, widths, rows, skin.get_style_set("GRID_BLUE_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate(text), skin.get_style_set("GRID_TITLE"));
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
}

// Builds the list with the qualify and rookie filters, then narrows it to the chosen sub-league.
// The narrowing is skipped for both sub-leagues and for leagues with fewer than two.
void VOTE_PAGE::fill_qualified_players(LEAGUE* league)
{
    qualified_players.clear();
    league->build_qualified_player_list(&qualified_players, vote_qualify_filter, vote_rookies_only, -1);
    if (vote_sub_league_filter < 0 || league->sub_leagues.count < 2)
        return;
    // Only who batted or pitched in the chosen sub-league this season.
    int32_t kept = 0;
    // Compacts the array in place. kept never passes i, so no unread entry is overwritten and the
    // order stays. If the second and fourth of five players have no games, the others move to
    // slots 0, 1 and 2 and the count becomes 3.
    for (int32_t i = 0; i < qualified_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(qualified_players.items[i]);
        // The totals must be refreshed before the games are read, as they may still stand for
        // another sub-league. They remain narrowed to this one afterwards.
        player->total_batting_stats_this_season(league->league_id, 0, 0, 1, vote_sub_league_filter);
        player->total_pitching_stats_this_season(league->league_id, 0, 0, 1, vote_sub_league_filter);
        if (player->batting_stats.g > 0 || player->pitching_stats.g > 0)
            qualified_players.items[kept++] = player;
    }
    qualified_players.count = kept;
}

// The list fills the upper half of the content area. The panel is handed a pointer to the page's
// own qualified_players, so the list is filled before the panel is made.
void VOTE_PAGE::create_player_list()
{
    LEAGUE* league = get_league();
    if (league == nullptr)
        return;
    fill_qualified_players(league);
    WM_MANAGER* centre = panel_frame->get_content();
    player_list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                              static_cast<int16_t>(centre->height / 2 - 1), PLAYER_LIST_LEAGUE,
                                              &qualified_players, 0, panel_frame, 0, 0);
    panel_frame->add_object(player_list_panel, true);
}

// The help request is served first; when it was handled, the base page does nothing more in this
// pass.
WM_RESULT_CODE VOTE_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

// Finished votes change awards, rosters or news that other areas may be showing, so every existing
// area is asked to rebuild. The returned code then closes the question that led here.
WM_RESULT_CODE VOTE_PAGE::rebuild_all()
{
    if (manager != nullptr)
        for (int16_t area = 0; area < manager->area_count; ++area)
            if (manager->get_area(area) != nullptr)
                manager->request_rebuild(area);
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// Works in three steps: a click on a frame tab, then the list filters, then commands that change
// the vote. The filters come before the permission check, so a user who may not vote can still set
// them.
WM_RESULT_CODE VOTE_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value_word)
{
    if (object != nullptr && object == panel_frame)
    {
        // Changing tabs makes a new page for the selected tab; the pointer is not kept here.
        if (new VOTE_PAGE(panel_frame->selected_id) == nullptr)
            fatal_error("%s", "VOTE_PAGE::handle_page - unable to create VOTE_PAGE");
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(command_word);
    const auto value = static_cast<int32_t>(value_word);
    switch (command)
    {
    case VOTE_COMMAND_QUALIFY:
        // A value out of range leaves the filter as it was, and the page is recreated all the
        // same.
        if (value >= 0 && value <= 2)
            vote_qualify_filter = value;
        return WM_RESULT_RECREATE_PAGE;
    case VOTE_COMMAND_ROOKIES:
        vote_rookies_only = value == 1;
        return WM_RESULT_RECREATE_PAGE;
    case VOTE_COMMAND_SUB_LEAGUE:
        if (value >= -1 && value <= 1)
            vote_sub_league_filter = value;
        return WM_RESULT_RECREATE_PAGE;
    default:
        break;
    }
    // Everything below changes the vote: only where this user may vote and the tab's
    // vote is open.
    LEAGUE* league = get_league();
    if (league == nullptr || !may_vote())
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case VOTE_COMMAND_AWARD_COMPUTER:
        // Checked again here because the button may have been drawn while the vote was still open.
        if (!is_award_vote_open(league))
            return WM_RESULT_NOTHING;
        compute_computer_votes();
        return WM_RESULT_RECREATE_PAGE;
    case VOTE_COMMAND_ALL_STAR_COMPUTER:
        if (!is_all_star_vote_open(league))
            return WM_RESULT_NOTHING;
        fill_allstar_teams_by_computer();
        return WM_RESULT_RECREATE_PAGE;
    // Both questions share this code. The box gets the matching finish command for OK and the
    // cancel command otherwise, and either comes back to this method. Whether the vote is open is
    // tested on confirmation, not when asking.
    case VOTE_COMMAND_ASK_AWARD_FINISH:
    case VOTE_COMMAND_ASK_ALL_STAR_FINISH:
        message_box_ok_cancel(
            translate("Question"),
            translate(command == VOTE_COMMAND_ASK_AWARD_FINISH
                          ? "ARE YOU SURE? This will finish the award voting and update news & history."
                          : "ARE YOU SURE? This will finish the allstar voting and update news & history."),
            command == VOTE_COMMAND_ASK_AWARD_FINISH ? VOTE_COMMAND_AWARD_FINISH : VOTE_COMMAND_ALL_STAR_FINISH,
            VOTE_COMMAND_CANCEL, 0);
        return WM_RESULT_NOTHING;
    case VOTE_COMMAND_AWARD_FINISH:
        // A vote closed in the meantime only closes the question.
        if (!is_award_vote_open(league))
            return WM_RESULT_CLOSE_TOP_LEVEL;
        if (!finish_award_voting())
        {
            // A failed finish has given no awards, so the ballot stays as it was and the user can
            // fill the gaps and try again.
            message_box_ok_help(translate("Error"), translate("Not every position is filled properly!"), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        return rebuild_all();
    case VOTE_COMMAND_ALL_STAR_FINISH:
        if (!is_all_star_vote_open(league))
            return WM_RESULT_CLOSE_TOP_LEVEL;
        if (!add_all_star_news())
        {
            message_box_ok_help(translate("Error"), translate("Not every team is filled properly!"), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        return rebuild_all();
    case VOTE_COMMAND_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case VOTE_COMMAND_REMOVE_ALL_STAR_0:
    case VOTE_COMMAND_REMOVE_ALL_STAR_1:
    {
        // The command picks the all-star team and the value is the player's id. An id that is not
        // positive, or a missing team or player, changes nothing.
        TEAM* team = db->get_team(command == VOTE_COMMAND_REMOVE_ALL_STAR_0 ? league->allstar_team_id0
                                                                             : league->allstar_team_id1);
        PLAYER* player = value > 0 ? db->get_player(value) : nullptr;
        if (team == nullptr || player == nullptr)
            return WM_RESULT_NOTHING;
        team->remove_player_from_rosters(player, true, true);
        return WM_RESULT_RECREATE_PAGE;
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

// Turns the widget under a drop into a place by comparing pointers, the all-star zones first and
// then the award places. Without a match, or while no vote is open, the default DROP_PLACE comes
// back. Null slots in the tables cannot match, because a null object has already been turned away.
DROP_PLACE VOTE_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    DROP_PLACE place;
    if (object == nullptr || !vote_open)
        return place;
    for (int32_t k = 0; k < 2; ++k)
        if (allstar_drop_zones[k] != nullptr && object == allstar_drop_zones[k])
        {
            place.kind = DROP_ALLSTAR_BOX;
            place.group = k;
            return place;
        }
    for (int32_t award = 0; award < DROP_AWARD_COUNT; ++award)
        for (int32_t s = 0; s < DROP_AWARD_LEAGUES; ++s)
            for (int32_t row = 0; row < AWARD_BALLOT::count_places(award); ++row)
                if (ballot_widgets[award][s][row] == object)
                {
                    place.kind = DROP_AWARD_PLACE;
                    // Tells an occupied place from an empty one, so the caller knows whether a
                    // drop meets a player.
                    place.named = ballot.places[award][s][row] != 0;
                    place.group = award;
                    place.column = s;
                    place.row = row;
                    return place;
                }
    return place;
}

// 0 means no drops, 1 the award vote and 2 the all-star vote. The two getters below build on it,
// so at most one of them returns something at a time.
int32_t VOTE_PAGE::get_vote_mode() const
{
    // Drops reach the rules only on a tab whose vote this user may give now.
    if (!vote_open || !may_vote())
        return 0;
    return tab_item_id == VOTE_TAB_AWARDS ? 1 : 2;
}

// Null outside an open all-star vote; on the award tab the mode is 1, and the league is withheld
// although it exists.
LEAGUE* VOTE_PAGE::get_drop_league()
{
    return get_vote_mode() == 2 ? get_league() : nullptr;
}

// Hands out the page's own ballot, so changes made through the pointer show at the next rebuild.
// Null unless the award vote is open to this user.
AWARD_BALLOT* VOTE_PAGE::get_award_ballot()
{
    return get_vote_mode() == 1 ? &ballot : nullptr;
}

// Registers two ways to make the page: from a saved link, and from a list of values whose first
// entry is the tab.
void register_vote_page()
{
    register_page_maker(VOTE_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new VOTE_PAGE(&link);
                            return true;
                        });
    register_page_opener(VOTE_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // Without values the awards tab opens, the same default the link
                             // constructor uses.
                             new VOTE_PAGE(values != nullptr && count >= 1 ? values[0] : VOTE_TAB_AWARDS);
                             return true;
                         });
}

// The player action menu's entries outside the roster moves, carried out on the player
// bound to an action base. Each re-checks, at the moment it acts, that the entry is
// still offered and that the current manager may take it on that team.
#include <algorithm>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/trade.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"

namespace player_action_callback_impl
{
constexpr int32_t MORALE_SHOPPED_AROUND = 28;
constexpr int32_t TRANSACTIONS_PAGE = 18, SHOP_A_PLAYER_TAB = 9;

// Null while no database is open, so callers test the result before using it.
HUMAN_MANAGER* current_user()
{
    return db != nullptr ? db->current_manager : nullptr;
}

// A non-null user already implies an open database, which is why get_team is called without a test
// of db. A manager without a club, team_id 0 or less, gives null.
TEAM* current_user_team()
{
    HUMAN_MANAGER* u = current_user();
    return u != nullptr && u->team_id > 0 ? db->get_team(u->team_id) : nullptr;
}

void show_action_box(const char* title, const char* text, int32_t help_id)
{
    // The box needs a current page that is a PAGE_BASE; with no page or another kind the message
    // is dropped silently. Callers pass the untranslated English, since both strings are
    // translated here.
    if (auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page()))
        page->message_box_ok_help(translate(title), translate(text), help_id);
}

// The pitching ids 12 to 31: the role and the slot within it.
bool pitching_slot_of(int32_t id, int32_t* role, int32_t* slot)
{
    struct GROUP
    {
        int32_t first, last, role;
    };
    // The ranges are inclusive and join up without gaps, and the slot is the distance from the
    // first id: 24 falls in 22 to 25, so it means middle relief, slot 2. The length of each range
    // must match the count role_slots gives for that role.
    static constexpr GROUP GROUPS[] = {{12, 17, TEAM_ROLE_ROTATION}, {18, 19, TEAM_ROLE_SPOT_STARTER},
                                       {20, 21, TEAM_ROLE_MOP_UP},   {22, 25, TEAM_ROLE_MIDDLE_RELIEF},
                                       {26, 29, TEAM_ROLE_SETUP},    {30, 31, TEAM_ROLE_CLOSER}};
    for (const GROUP& g : GROUPS)
        if (id >= g.first && id <= g.last)
        {
            *role = g.role;
            *slot = id - g.first;
            return true;
        }
    // The outputs stay untouched for an id outside 12 to 31, so the caller may use them only after
    // true.
    return false;
}

// Gives the team's own slot array for the role, not a copy, and its length through count. An
// unknown role yields null and 0, which place_in_pitching_staff takes as nothing to do.
int32_t* role_slots(TEAM* team, int32_t role, int32_t* count)
{
    TEAM_PITCHING_STAFF& s = team->pitching_staff;
    switch (role)
    {
    case TEAM_ROLE_ROTATION:
        // The comma operator stores the count first and then returns the array.
        return *count = 6, s.rotation;
    case TEAM_ROLE_SPOT_STARTER:
        return *count = 2, s.spot_starters;
    case TEAM_ROLE_MOP_UP:
        return *count = 2, s.mop_up;
    case TEAM_ROLE_MIDDLE_RELIEF:
        return *count = 4, s.middle_relief;
    case TEAM_ROLE_SETUP:
        return *count = 4, s.setup;
    case TEAM_ROLE_CLOSER:
        return *count = 2, s.closers;
    default:
        return *count = 0, nullptr;
    }
}

// The menu puts a pitcher into a slot by the rule the drops use: one holding a slot of
// the role swaps with the target's occupant, anyone else takes the slot; a new spot
// starter starts at 20 per cent.
void place_in_pitching_staff(TEAM* team, int32_t player_id, int32_t role, int32_t slot)
{
    int32_t count = 0;
    int32_t* slots = role_slots(team, role, &count);
    if (slots == nullptr || slot < 0 || slot >= count)
        return;
    // Minus one means he holds no slot of this role; a slot he holds in another role is not looked
    // for here.
    int32_t old_slot = -1;
    for (int32_t k = 0; k < count; ++k)
        if (slots[k] == player_id)
            old_slot = k;
    // Choosing the slot he already has changes nothing.
    if (old_slot == slot)
        return;
    // A swap needs both a slot to give up and an occupant in the target, where 0 counts as empty.
    // Holding slot 1 and choosing an occupied slot 4 exchanges the two pitchers; if slot 4 is
    // empty, he is simply set there.
    if (old_slot >= 0 && slots[slot] > 0)
        team->move_pitching_staff_player(role, old_slot, player_id, role, slot);
    else
        team->set_pitching_staff_slot(role, player_id, slot);
    // Only a pitcher who held no spot starter slot gets the starting percentage; for one who
    // changes slots within the role, this function writes no percentage.
    if (role == TEAM_ROLE_SPOT_STARTER && old_slot < 0)
        team->pitching_staff.spot_start_pct[slot] = 20;
}
} // namespace player_action_callback_impl

namespace paci = player_action_callback_impl;

// The rights test here is on the bound player's team, whereas handle_callback tests the user's own
// club for these ids. A player of a club the user doesn't control therefore passes there and is
// stopped here, with his status unchanged.
bool PLAYER_ACTION_BASE::set_trade_status(int32_t id)
{
    if (player == nullptr || id < 126 || id > 128)
        return false;
    if (!current_user_may_act(team, PLAYER_ACTION_RIGHTS + id))
        return false;
    // The status is the id's offset: 126 stores 0, 127 stores 1 and 128 stores 2.
    player->trade_status = static_cast<uint8_t>(id - 126);
    if (id == 128 && team != nullptr)
    {
        std::string text = translate("Put %n on the trading block.");
        const size_t at = text.find("%n");
        // A translation without the placeholder is used as it stands; otherwise the two characters
        // of the first %n give way to the player's link.
        if (at != std::string::npos)
            text.replace(at, 2, player->get_html_link_string().c_str());
        team->add_team_news(text.c_str(), true);
    }
    return true;
}

// Finds the other club, fetches the trade with it, empties both sides and adds the player. False
// covers both a refusal and a question just asked, so a caller can't take it as a final no.
bool PLAYER_ACTION_BASE::trade_with(int32_t id, bool confirmed)
{
    if (player == nullptr || team == nullptr || db == nullptr)
        return false;
    TEAM* own = paci::current_user_team();
    if (own == nullptr)
        return false;
    int32_t other_id = 0;
    if (id == 123)
    {
        // A farm player is traded by his organisation: if his team's parent is club 7, the trade
        // is with club 7. A player without a club leaves the id at 0 and the call ends below.
        const TEAM* his = db->get_team(player->team_id);
        other_id = his == nullptr ? 0 : his->parent_team_id > 0 ? his->parent_team_id : his->team_id;
    }
    else
    {
        // The first other club of the team's league (its organisation for an affiliate).
        for (int32_t i = 0; i < db->teams.count && other_id == 0; ++i)
        {
            const auto* t = static_cast<const TEAM*>(db->teams.items[i]);
            // Deleted teams, all-star teams and the player's own team are no trading partners; the
            // first team that passes ends the loop, because it makes other_id non-zero.
            if (t == nullptr || t->deleted != 0 || t->allstar_team != 0 || t == team ||
                t->league_id != team->league_id)
                continue;
            other_id = t->parent_team_id > 0 ? t->parent_team_id : t->team_id;
        }
    }
    if (other_id <= 0)
        return false;
    // This may be a trade the user has been preparing, not a blank one, hence the question and the
    // clearing that follow.
    TRADE* trade = db->get_or_create_trade(own->team_id, other_id);
    if (trade == nullptr)
        return false;
    // Trading him away starts afresh: an offer already built with that club is cleared
    // only once the user says so.
    if (id == 124 && !confirmed && (trade->offers_anything(0) || trade->offers_anything(1)))
    {
        // Nothing has been changed when the question goes out; the existing offer survives unless
        // the action is run again with confirmed set.
        ask(124, 124, 0,
            std::string(
                translate("Do you want to clear the trade you are preparing with this team and offer ")) +
                name() + "?");
        return false;
    }
    // Both sides lose their players, draft picks and cash, so nothing from an earlier offer stays
    // in the new one. Id 123 gets here without a question.
    for (int32_t side = 0; side < 2; ++side)
    {
        std::fill(std::begin(trade->player_ids[side]), std::end(trade->player_ids[side]), 0);
        std::fill(std::begin(trade->draft_pick_rounds[side]), std::end(trade->draft_pick_rounds[side]), 0);
        trade->cash[side] = 0;
    }
    // He must be added after the clearing, which would otherwise wipe him out again.
    trade->add_player(player_id);
    // The transactions page on its "Initiate Trade" tab with that trade.
    const int32_t values[3] = {8, trade->id, 0};
    open_page_with_values(18, values, 3);
    return true;
}

// Written as a list of exceptions: a new id counts as changing, and so gets the rights test in
// handle_callback, until it is named here.
bool PLAYER_ACTION_BASE::is_changing_action(int32_t id)
{
    return id != 1 && id != 4 && id != 6 && id != 9;
}

// Checks that the entry is offered, then the rights, then runs the one branch for the id. Branches
// that open a page return at once with WM_RESULT_SHOW_AREAS, failed ones return WM_RESULT_NOTHING,
// and the rest reach the rebuild request at the end.
WM_RESULT_CODE PLAYER_ACTION_BASE::handle_callback(WM_SCREEN_OBJECT*, intptr_t base_word, intptr_t id_word)
{
    using namespace paci;
    // Set before any check, so a refused click leaves the flag set too.
    PLAYER_LIST_PANEL::page_rebuild_flag = 1;
    auto* base = reinterpret_cast<PLAYER_ACTION_BASE*>(base_word);
    if (base == nullptr)
    {
        error_msgbox("PLAYER_ACTION_BASE::handle_callback - invalid player action base");
        return WM_RESULT_NOTHING;
    }
    const int32_t id = static_cast<int32_t>(id_word);
    // What was offered may have changed since the menu opened, and so may the manager.
    if (!base->is_action_available(id))
        return WM_RESULT_NOTHING;
    // The user's own club answers for what he does for himself, and for a player of no
    // club (a free agent or a retired player, whose entries are the commissioner's).
    // A draft pick is the club's on the clock; trades, shop-arounds and the draft lists
    // are the user's own club's (a player traded for is another club's).
    const bool for_himself = id == 2 || id == 3 || id == 5 || id == 8 || id == 122 || id == 116 ||
                             (id >= 123 && id <= 128) || id == 166 || id == 167 || base->team == nullptr;
    // Looked up once and kept, so the club checked for rights and the pick made below belong to
    // the same draft.
    DRAFT* draft = id == 7 ? get_shown_action_draft() : nullptr;
    // Without a shown draft the acting club is null, which the rights test refuses, so id 7 can't
    // go further.
    TEAM* acting = id == 7       ? (draft != nullptr ? draft->get_team_on_the_clock() : nullptr)
                   : for_himself ? current_user_team()
                                 : base->team;
    // Entries that only open a page skip this test and rest on the availability check alone.
    if (is_changing_action(id) && !current_user_may_act(acting, PLAYER_ACTION_RIGHTS + id))
        return WM_RESULT_NOTHING;
    PLAYER* player = base->player;
    TEAM* team = base->team;
    HUMAN_MANAGER* user = current_user();
    bool all_areas = false;
    int32_t role = 0, slot = 0;
    // Depth chart ids don't say which chart they mean; the tab shown at the moment of the click
    // decides it.
    const int32_t tab = team_page_settings().shown_tab;
    if (id == 4 || id == 6)
    {
        // The contract page: a new offer (4) or an extension (6), on its first tab.
        const int32_t values[3] = {base->player_id, id == 6 ? 1 : 0, 1};
        open_page_with_values(34, values, 3);
        return WM_RESULT_SHOW_AREAS;
    }
    if (id == 9)
    {
        // The team page's player strategy tab with this player chosen.
        const int32_t values[3] = {base->team_id, 23, base->player_id};
        open_page_with_values(3, values, 3);
        return WM_RESULT_SHOW_AREAS;
    }
    if (id == 2 || id == 3)
    {
        if (user == nullptr)
            return WM_RESULT_NOTHING;
        if (id == 2)
            user->add_to_shortlist(base->player_id);
        else
            user->remove_from_shortlist(base->player_id);
    }
    else if (id == 7)
    {
        // A pick that fails returns before the page is told to forget its selected player, so the
        // selection stays.
        if (draft == nullptr || !draft->draft_player(base->player_id))
            return WM_RESULT_NOTHING;
        if (player_action_screens().clear_selected_player != nullptr)
            player_action_screens().clear_selected_player();
    }
    else if (id == 8)
    {
        TRADE* trade = get_shown_action_trade();
        if (trade == nullptr)
            return WM_RESULT_NOTHING;
        if (!trade->add_player(base->player_id))
        {
            show_action_box(
                "Error!",
                "The player could not be added to the trade! Maybe he is already included in this "
                "trade or one that has been submitted, or he will be a free agent soon. Also, the "
                "maximum number of players in a trade is 10 per team.",
                30000043);
            return WM_RESULT_NOTHING;
        }
    }
    else if (id == 166 || id == 167)
    {
        TEAM* own = current_user_team();
        // The count is both a gate and an argument: 0 means that no draft list is on screen, and
        // nothing is edited.
        const int32_t lists = get_shown_draft_list_count();
        if (own == nullptr || lists <= 0)
            return WM_RESULT_NOTHING;
        if (id == 166)
            own->remove_player_from_draft_lists(base->player_id);
        else
            own->put_player_on_draft_list(base->player_id, 0, 0, lists);
    }
    else if (id == 5)
    {
        TEAM* own = current_user_team();
        if (own == nullptr || player == nullptr ||
            !own->sign_free_agent(player, nullptr, 0, false, false, false))
        {
            show_action_box("Attention!", "Your roster is full!", 30000045);
            return WM_RESULT_NOTHING;
        }
        show_action_box("Information", "You have signed the player!", 0);
        all_areas = true;
    }
    else if ((id == 10 || id == 11) && player != nullptr)
    {
        // In memory only: the next whole save writes him with the rest of the game.
        player->hall_of_fame = id == 10 ? 1 : 0;
        // Id 10 records the game's current year; id 11, or a missing world, records 0.
        player->inducted = id == 10 && db->world != nullptr ? static_cast<int16_t>(db->world->date.get_year())
                                                            : static_cast<int16_t>(0);
    }
    else if (pitching_slot_of(id, &role, &slot))
    {
        if (team == nullptr)
            return WM_RESULT_NOTHING;
        place_in_pitching_staff(team, base->player_id, role, slot);
    }
    else if (id == 32)
    {
        if (team != nullptr)
            team->remove_from_pitching_staff(base->player_id);
    }
    else if (id >= 33 && id <= 72)
    {
        if (team == nullptr)
            return WM_RESULT_NOTHING;
        // Each lineup takes ten ids, nine spots and a removal. Id 57 is 24 past 33, so lineup 2,
        // spot 4; id 42 is 9 past it, so it removes him from lineup 0.
        const int32_t lineup = (id - 33) / 10;
        const int32_t spot = (id - 33) % 10;
        if (spot == 9)
            team->remove_from_lineup(lineup, base->player_id);
        else
            team->set_lineup_spot(lineup, base->player_id, spot);
    }
    else if (id >= 73 && id <= 109)
    {
        // Tab 18 shows chart 0, tab 19 chart 1 and so on; a tab outside the charts ends the action
        // before a chart is touched.
        const int32_t chart = tab - 18;
        if (team == nullptr || chart < 0 || chart >= TEAM_CHART_COUNT)
            return WM_RESULT_NOTHING;
        // Id 109 has to be split off first, as the formula below would give it position 11. Ids 73
        // to 108 are nine positions, 2 to 10, with four ranks each: 86 is 13 past 73, so position
        // 5, rank 1.
        if (id == 109)
            for (int32_t p = 2; p <= 10; ++p)
                team->remove_from_depth_chart_entry(chart, p, base->player_id, true);
        else
            team->set_depth_chart_player(chart, (id - 73) / 4 + 2, base->player_id, (id - 73) % 4);
    }
    else if (id == 116)
    {
        TEAM* own = current_user_team();
        // A user without a club or a head scout gets 0, and no scouting is started.
        const int32_t scout = own != nullptr ? own->get_head_scout_id() : 0;
        if (scout > 0)
            scout_player(base->player_id, scout, false, false);
    }
    else if (id == 122)
    {
        TEAM* own = current_user_team();
        if (own == nullptr || player == nullptr || !own->claim_player_off_waivers(player))
            show_action_box("Attention!", "Your claim was rejected!", 30000044);
        else
            show_action_box(
                "Information",
                "Your claim has been accepted! However, the player will remain on waivers until the end of "
                "his waiver period, during which time the waiving team might pull him back, or another team "
                "might claim him. If your claim is approved by the Commissioner's Office after that time, "
                "you "
                "will receive a notification to that effect.",
                30000072);
        // Accepted or rejected, a claim has only shown its box, and no rebuild is requested.
        return WM_RESULT_NOTHING;
    }
    else if (id == 123 || id == 124)
    {
        // False may mean that the question about clearing an offer is now waiting, so the current
        // page is left in place.
        return base->trade_with(id, false) ? WM_RESULT_SHOW_AREAS : WM_RESULT_NOTHING;
    }
    else if (id == 125)
    {
        if (player == nullptr || user == nullptr)
            return WM_RESULT_NOTHING;
        // The same player shopped again today costs nothing more: his offers stand.
        TEAM_PAGE_SETTINGS& settings = team_page_settings();
        // Only the last player shopped is remembered. Shopping one player, then a second, then the
        // first again is charged three times, while repeating the same one is charged once.
        if (settings.shopped_player_id != base->player_id)
        {
            player->apply_morale_event(MORALE_SHOPPED_AROUND);
            // The counter stops at 0; the morale event above applies whether or not anything was
            // left.
            if (user->shop_around_left > 0)
                --user->shop_around_left;
            // The stored offers belong to the player shopped before, so they are dropped together
            // with the change of player.
            settings.shopped_player_id = base->player_id;
            settings.shop_offers_fielded = false;
            settings.shop_offers.clear();
        }
        const int32_t values[3] = {SHOP_A_PLAYER_TAB, 0, base->player_id};
        open_page_with_values(TRANSACTIONS_PAGE, values, 3);
        return WM_RESULT_SHOW_AREAS;
    }
    else if (id >= 126 && id <= 128)
    {
        base->set_trade_status(id);
    }
    else if (id >= 129 && id <= 165)
    {
        // False means refused or waiting for an answer. The organisation's contracts are checked
        // only after a move that was really carried out here.
        if (!base->perform_action(id, 0, false))
            return WM_RESULT_NOTHING;
        if (TEAM* organization = db->get_team(base->organization_id))
            organization->check_organization_contracts();
    }
    else if (id == 168)
    {
        if (player == nullptr)
            return WM_RESULT_NOTHING;
        // Released to free agency first, then retired and out of the active players.
        if (TEAM* his = player->team_id > 0 ? db->get_team(player->team_id) : nullptr)
            his->make_free_agent(player);
        player->retired = 1;
        player->add_history_line(translate("Retired from professional baseball."));
        // Running from the end keeps the indexes still to be visited valid when an entry is
        // removed.
        for (int32_t i = db->active_players.count - 1; i >= 0; --i)
            if (db->active_players.items[i] == player)
                db->active_players.remove_at(i);
        show_action_box(
            "Information",
            "The player is now retired. You can find him in the list of retired players, under the league "
            "history section.",
            30000042);
    }
    else if (id == 169)
    {
        if (player == nullptr)
            return WM_RESULT_NOTHING;
        player->add_history_line(translate("Retired from retirement."));
        show_action_box("Information",
                        "The player is now unretired. You can find him in the free agents list.", 30000041);
        if (player->records_loaded == 0)
            db->load_retired_player(player);
        db->return_player_from_retirement(player);
        player->free_agent = 1;
        player->retired_record_offset = 0;
        // His age is brought up to the game's current date on his return; without a world there is
        // no date to use.
        if (db->world != nullptr)
            player->update_age(db->world->date);
    }
    else if (id == 170)
    {
        if (player == nullptr)
            return WM_RESULT_NOTHING;
        const TEAM* own = current_user_team();
        // The coach is generated for the league of the user's club, or the player's own league
        // when the user has none.
        LEAGUE* league = db->get_league(own != nullptr ? own->league_id : player->league_id);
        COACH* coach = db->generate_coach(2, league, false, false, player);
        // Tested before the player is marked or given a history line, so a failed generation
        // leaves him unchanged.
        if (coach == nullptr)
            return WM_RESULT_NOTHING;
        db->add_coach(coach);
        player->turned_coach = 1;
        player->add_history_line(translate("Started a coaching career."));
        show_action_box("Information",
                        "The player is now available as a bench coach in the available personnel screen.", 0);
        all_areas = true;
    }
    else if (id == 171)
    {
        if (player == nullptr)
            return WM_RESULT_NOTHING;
        // The base outlives this call's player, so its pointer is cleared before the deletion; the
        // local copy still names him for delete_player.
        base->player = nullptr;
        db->delete_player(player);
        all_areas = true;
    }
    else
        return WM_RESULT_NOTHING;
    // Signing, turning coach and deleting redraw every area, other completed actions only the
    // content area. Without a page manager the change stands and nothing is redrawn.
    if (app_page_manager != nullptr)
    {
        if (all_areas)
            for (int16_t area = 0; area < app_page_manager->area_count; ++area)
                app_page_manager->request_rebuild(area);
        else
            app_page_manager->request_rebuild(AREA_CONTENT);
    }
    return WM_RESULT_NOTHING;
}

/*
 * Decides which player actions the user may choose, words them for menus, and carries out the
 * roster moves among them. PLAYER_ACTION_BASE::set_player turns ids into the player, team,
 * organization and league that the other methods work on. A move that needs a yes passes through
 * perform_action twice: unconfirmed, it checks the rules and ends in refuse or ask;
 * perform_pending_player_action then takes the answer, checks its token and the manager's rights,
 * and runs the move again with the answer as the confirmed flag. The open question, message
 * function and screen hooks are shared by all action objects, so a new question replaces the one
 * before.
 */
#include "pages/list_panels/player_action_base.h"

#include <algorithm>
#include <cmath>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "pages/list_panels/coach_action_base.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

namespace player_action_base_impl
{
// While this is null, refuse falls back to a message box on the content page.
PLAYER_ACTION_MESSAGE show_message = nullptr;
// The one question still waiting for its answer; token 0 means that none is open.
PLAYER_ACTION_QUESTION question;
PLAYER_ACTION_SCREENS screens;
// A screen hook is asked for its draft, trade or list count only while the content area shows the
// matching one of these pages.
constexpr int32_t DRAFT_PAGE_ID = 28, TRANSACTIONS_PAGE_ID = 18;

constexpr int32_t LEAGUE_STATE_OFFSEASON = 4;
constexpr int32_t EVENT_FILING = 17;
// Ids 146 to 165 stand for slots 0 to 19 of the organization's affiliates array: the id minus 146
// is the index.
constexpr int32_t FIRST_AFFILIATE_MOVE = 146;
constexpr int32_t LAST_AFFILIATE_MOVE = 165;

// The content page, to show a refusal on.
PAGE_BASE* content_page()
{
    if (app_page_manager == nullptr)
        return nullptr;
    WM_PAGE_MANAGER* m = app_page_manager;
    // The page is looked up with the content area selected, and the caller's area must be put back
    // afterwards: is_full_screen reads the same index and would otherwise answer for the wrong
    // area.
    const int16_t saved = m->current_area_index;
    m->set_current_area(AREA_CONTENT);
    // A page of another class yields null here, which content_page_id reports as page 0.
    auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page());
    m->set_current_area(saved);
    return page;
}

int32_t content_page_id()
{
    PAGE_BASE* page = content_page();
    return page != nullptr ? page->page_id : 0;
}

bool is_full_screen()
{
    return app_page_manager != nullptr && app_page_manager->current_area_index == AREA_FULL_SCREEN;
}

HUMAN_MANAGER* user()
{
    return db != nullptr ? db->current_manager : nullptr;
}

TEAM* user_team()
{
    HUMAN_MANAGER* u = user();
    // A non-null manager can only have come from a non-null db, so db is used here without a test
    // of its own.
    return u != nullptr && u->team_id > 0 ? db->get_team(u->team_id) : nullptr;
}

bool is_commissioner()
{
    HUMAN_MANAGER* u = user();
    return u != nullptr && u->is_commissioner();
}

bool controls(int32_t team_id)
{
    HUMAN_MANAGER* u = user();
    // Team 0 stands for no team and is never controlled, whatever the manager's rights.
    return u != nullptr && team_id != 0 && u->can_control_team(team_id);
}

// Another league drafts the players of this one (a college or high-school league).
inline bool league_is_drafted_from(int32_t league_id)
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
    {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
        // Leagues without a feeder may hold 0 in this field, so league id 0 must not count as a
        // match.
        if (other != nullptr && other->feeder_league_id == league_id && league_id != 0)
            return true;
    }
    return false;
}

// The league at the top of the league's tree.
inline const LEAGUE* top_league_of(int32_t league_id)
{
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    // The limit of 16 steps ends the climb even if the parent links form a ring. A parent id that
    // leads to no league stops it at the last league found.
    for (int32_t depth = 0; league != nullptr && league->parent_league_id > 0 && depth < 16; ++depth)
    {
        const LEAGUE* parent = db->get_league(league->parent_league_id);
        if (parent == nullptr)
            break;
        league = parent;
    }
    return league;
}

// The tab the team page shows, read from the page on screen.
int32_t shown_team_tab();
} // namespace player_action_base_impl

#include "pages/team/team_page_settings.h"

namespace player_action_base_impl
{
int32_t shown_team_tab()
{
    return team_page_settings().shown_tab;
}
} // namespace player_action_base_impl

using namespace player_action_base_impl;

PLAYER_ACTION_SCREENS& player_action_screens()
{
    return screens;
}

void reset_player_action_screens()
{
    screens = PLAYER_ACTION_SCREENS();
}

DRAFT* get_shown_action_draft()
{
    // The hook is called only while the draft page is in the content area, so callers must be
    // ready for null on other pages.
    return screens.shown_draft != nullptr && content_page_id() == DRAFT_PAGE_ID ? screens.shown_draft()
                                                                                : nullptr;
}

TRADE* get_shown_action_trade()
{
    return screens.shown_trade != nullptr && content_page_id() == TRANSACTIONS_PAGE_ID ? screens.shown_trade()
                                                                                       : nullptr;
}

int32_t get_shown_draft_list_count()
{
    if (screens.shown_draft_list_count == nullptr || content_page_id() != TRANSACTIONS_PAGE_ID)
        return 0;
    // A negative count from the hook is reported as 0, so callers can simply test for more than 0.
    return std::max(0, screens.shown_draft_list_count());
}

// ---------------------------------------------------------------------------------------
// Rights

bool may_act(const HUMAN_MANAGER* manager, const TEAM* club, int32_t action)
{
    // A missing club is refused before the commissioner test, so even a commissioner needs one to
    // act on.
    if (manager == nullptr || club == nullptr)
        return false;
    // Apart from 176, the codes here are action ids shifted by PLAYER_ACTION_RIGHTS: 10 and 11 for
    // the Hall of Fame, 168 to 171 for retiring, unretiring, turning into a coach and deleting.
    // For these the club itself plays no part in the decision; for other codes the manager must
    // control it.
    const bool commissioner_only =
        action == 176 || action == PLAYER_ACTION_RIGHTS + 10 || action == PLAYER_ACTION_RIGHTS + 11 ||
        (action >= PLAYER_ACTION_RIGHTS + 168 && action <= PLAYER_ACTION_RIGHTS + 171);
    if (commissioner_only)
        return manager->is_commissioner();
    return manager->can_control_team(club->team_id);
}

bool current_user_may_act(const TEAM* club, int32_t action)
{
    return may_act(user(), club, action);
}

void install_player_action_message(PLAYER_ACTION_MESSAGE show)
{
    show_message = show;
}

PLAYER_ACTION_QUESTION& player_action_question()
{
    return question;
}

void clear_player_action_question()
{
    // The counter last_token is left alone, so the next question gets a new number and a late
    // answer to the cleared one does not match it.
    question.token = 0;
    question.manager_id = 0;
}

// ---------------------------------------------------------------------------------------
// Set-up, availability and texts

void PLAYER_ACTION_BASE::set_player(int32_t new_player_id, int32_t new_team_id, int32_t new_context)
{
    player_id = new_player_id;
    team_id = new_team_id;
    context = new_context;
    player = db != nullptr ? db->get_player(player_id) : nullptr;
    // Team id 0 asks for the player's own team. A caller that passes another id keeps it, so
    // team_id and player->team_id may differ.
    if (team_id == 0 && player != nullptr)
        team_id = player->team_id;
    team = db != nullptr ? db->get_team(team_id) : nullptr;
    // Both are reset first, so that an object set to a new player whose team is not found keeps
    // nothing of the last one. perform_action refuses to run while league is null.
    organization_id = 0;
    league = nullptr;
    if (team != nullptr)
    {
        // A team without a parent is its own organization. For example, team 45 with parent 3
        // gives organization 3, while team 3 with parent 0 gives 3 as well.
        organization_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
        // The league is that of the parent club, not of the affiliate, so waiver, option and
        // roster rules for a minor leaguer are those of the league his organization plays in.
        const TEAM* top = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : team;
        if (top != nullptr)
            league = db->get_league(top->league_id);
    }
}

bool PLAYER_ACTION_BASE::is_out_of_options() const
{
    // With three options used he is out of them only if none was used this year: the third option
    // still covers further moves in the year it was spent. A null league gives false, but the
    // player must not be null once the league rules use options.
    return league != nullptr && league->rules_minor_league_options && player->options_used == 3 &&
           player->option_used_this_year == 0;
}

bool PLAYER_ACTION_BASE::has_cleared_waivers() const
{
    // Cleared means still listed on waivers, with no claim and no days left. With 2 days left or a
    // claiming team set it is false, and so it is for a player who was never placed on waivers.
    // The player must not be null.
    return player->is_on_waivers != 0 && player->claimed_team_id == 0 && player->days_on_waivers_left == 0;
}

// The tests run from general to narrow: actions that also serve retired players, then those tied
// to a tab or to a shown draft or trade, then signing and trading, and last the roster moves
// inside the user's own organization. An id that matches no test is not available.
bool PLAYER_ACTION_BASE::is_action_available(int32_t id) const
{
    if (player == nullptr || db == nullptr)
        return false;
    HUMAN_MANAGER* u = user();
    const bool full = is_full_screen();
    const bool commissioner = is_commissioner();
    const int32_t page = content_page_id();
    const bool draft_page = page == 28 || page == 35;
    // These cases must come before the test for retirement below, because inducting into the Hall
    // of Fame, unretiring and turning into a coach are meant for retired players.
    switch (id)
    {
    case 1:
        return !full;
    case 2:
        return u != nullptr && !u->has_item_with_id(player_id);
    case 3:
        return u != nullptr && u->has_item_with_id(player_id);
    case 10:
        return !full && commissioner && player->retired != 0 && player->hall_of_fame == 0;
    case 11:
        return !full && commissioner && player->retired != 0 && player->hall_of_fame != 0;
    case 168:
        return !full && !draft_page && commissioner && player->retired == 0;
    case 169:
        return !full && commissioner && player->retired != 0;
    case 170:
        return !full && !draft_page && commissioner && player->retired != 0 && player->turned_coach == 0;
    case 171:
        return !full && !draft_page && commissioner && player->free_agent != 0;
    default:
        break;
    }
    // From here on a retired player is offered nothing, so the tests below need not look at
    // retirement again.
    if (player->retired != 0)
        return false;
    const int32_t tab = shown_team_tab();
    if (id == 9)
        return !full && controls(team_id) && player->free_agent == 0 && !player->is_deleted();
    if (id >= 12 && id <= 32)
        return controls(team_id) && context == 3 && tab == 11;
    if (id >= 33 && id <= 72)
    {
        // Each lineup owns a block of ten ids: nine spots and one removal. Id 57 gives (57 - 33) /
        // 10 = 2, so it is offered on tab 14. Tab 16 accepts the ids of all four lineups.
        const int32_t lineup = (id - 33) / 10;
        return controls(team_id) && context == 3 && (tab == 12 + lineup || tab == 16);
    }
    if (id >= 73 && id <= 109)
        return controls(team_id) && context == 3 && tab >= 18 && tab <= 21;
    TEAM* mine = user_team();
    if (id == 7)
    {
        const DRAFT* draft = get_shown_action_draft();
        const TEAM* on_the_clock =
            draft != nullptr && draft->finished == 0 ? draft->get_team_on_the_clock() : nullptr;
        // The test for null comes first, because a user without a team also has a null team and
        // would otherwise match a draft with nobody on the clock. A commissioner may pick for
        // whichever team is on the clock.
        return player->free_agent != 0 && on_the_clock != nullptr && (commissioner || on_the_clock == mine);
    }
    if (id == 8)
    {
        const TRADE* trade = get_shown_action_trade();
        // A player already listed in the trade is not offered a second time.
        return trade != nullptr && !trade->lists_player(player_id) && db->can_trade_player(player_id);
    }
    if (id == 166 || id == 167)
        return get_shown_draft_list_count() > 0;
    // The user's team must be the top of an organization for signing, claiming, trading and roster
    // moves; a manager of an affiliate is offered none of them.
    const bool mine_is_organization = mine != nullptr && mine->parent_team_id == 0;
    const LEAGUE* my_league = mine != nullptr ? db->get_league(mine->league_id) : nullptr;
    const bool online = db->world != nullptr && db->world->online_league_mode != 0;
    switch (id)
    {
    case 4:
    case 5:
    case 6:
    {
        if (full || !mine_is_organization || my_league == nullptr)
            return false;
        // An extension needs a player of the user's own organization, a league with financials,
        // and no extension agreed already.
        if (id == 6)
            return player->organization_id == mine->team_id && my_league->rules_financials &&
                   player->contract_extension.get_years() == 0;
        // In an online league, signing without a contract offer is left to the commissioner.
        if (id == 5 && online && !commissioner)
            return false;
        // The comparison with the id splits the two actions: 4 needs a league with financials and
        // 5 one without, so the two are never offered together.
        return player->free_agent != 0 && player->draft_eligible == 0 &&
               my_league->rules_financials == (id == 4) &&
               my_league->is_player_allowed(player_id, mine->team_id, false) &&
               player->may_sign_with_league(my_league->league_id);
    }
    case 116:
    {
        const COACH* head_scout =
            mine != nullptr && mine->head_scout > 0 ? db->get_coach(mine->head_scout) : nullptr;
        return db->world != nullptr && db->world->complete_scouting_system != 0 && head_scout != nullptr;
    }
    case 122:
        // A claim is possible only while waiver days remain, and not for a player of the user's
        // own organization, whether he is on the club or on an affiliate.
        return !full && mine_is_organization && my_league != nullptr && player->is_on_waivers != 0 &&
               player->days_on_waivers_left > 0 && team_id != mine->team_id &&
               organization_id != mine->team_id &&
               my_league->is_player_allowed(player_id, mine->team_id, false);
    case 123:
    {
        if (full || mine == nullptr || player->free_agent != 0 || online || !mine_is_organization)
            return false;
        // Both sides are judged by the league at the top of their tree, so the trading rules of a
        // minor league play no part.
        const LEAGUE* my_top = top_league_of(mine->league_id);
        const LEAGUE* his_top = top_league_of(player->league_id);
        if (my_top == nullptr || his_top == nullptr || !my_top->rules_trading || !his_top->rules_trading)
            return false;
        // One of the two leagues barring trades with other leagues is enough to rule the trade
        // out, unless both clubs belong to the same league.
        if ((!my_top->rules_trades_other_leagues || !his_top->rules_trades_other_leagues) &&
            mine->league_id != his_top->league_id)
            return false;
        return player->team_id > 0 && player->team_id != mine->team_id &&
               player->organization_id != mine->team_id;
    }
    case 124:
    case 125:
    {
        if (full || mine == nullptr || player->free_agent != 0)
            return false;
        // Shopping a player around uses up a limited number of tries; at 0 only the plain trade
        // remains.
        if (id == 125 && (u == nullptr || u->shop_around_left == 0))
            return false;
        return !online && mine_is_organization && my_league != nullptr && my_league->rules_trading &&
               player->organization_id != 0 && player->organization_id == mine->team_id;
    }
    default:
        break;
    }
    if (id >= 126 && id <= 128)
    {
        // The trade status marks stay available in online leagues, unlike the trades of 123 to
        // 125. The right is tested against the player's organization rather than team_id.
        return !full && mine_is_organization && my_league != nullptr && my_league->rules_trading &&
               player->organization_id != 0 && controls(player->organization_id);
    }
    if (id < 129 || id > 165)
        return false;
    // The user must run the team itself or its parent club. This also holds for a commissioner,
    // whose wider rights are not looked at here.
    if (full || !mine_is_organization || team == nullptr ||
        (mine->team_id != team_id && mine->team_id != organization_id))
        return false;
    TEAM* organization = db->get_team(organization_id);
    const LEAGUE* organization_league =
        organization != nullptr ? db->get_league(organization->league_id) : nullptr;
    switch (id)
    {
    case 129:
        return true;
    case 130:
        // Without a period for designated players in the league rules, the move does not exist
        // there.
        if (organization_id > 0 &&
            (organization_league == nullptr || organization_league->rules_dfa_period_length == 0))
            return false;
        return player->designated_for_assignment == 0;
    case 131:
        return player->is_on_waivers == 0 && league != nullptr && league->rules_waiver_period_length != 0;
    case 132:
        // Irrevocable waivers can be withdrawn only until another team has claimed the player;
        // revocable ones even after a claim. perform_action adds a further bar for designated
        // players.
        return player->is_on_waivers != 0 &&
               (player->irrevocable_waivers == 0 || player->claimed_team_id == 0);
    case 135:
        return player->designated_for_assignment == 0 && league != nullptr &&
               league->rules_waiver_period_length != 0;
    case 138:
        // Being on the 60-day disabled list rules this out, and so does a 40-man roster without
        // room or a league whose secondary roster limit is 0.
        return player->designated_for_assignment == 0 && player->is_on_dl60 == 0 && organization_id > 0 &&
               organization != nullptr && !organization->is_forty_man_roster_over_limit() &&
               player->is_on_secondary == 0 && organization_league != nullptr &&
               organization_league->rules_secondary_roster_limit != 0;
    case 139:
        // Removal needs cleared waivers, or a league that has no waivers at all. This is the same
        // test as has_cleared_waivers, joined with the rule for leagues where the period is 0.
        return player->is_on_secondary != 0 &&
               ((player->is_on_waivers != 0 && player->claimed_team_id == 0 &&
                 player->days_on_waivers_left == 0) ||
                (league != nullptr && league->rules_waiver_period_length == 0));
    case 140:
    {
        const LEAGUE* own = db->get_league(team->league_id);
        // The reserve roster is for leagues that limit the active roster but have no 40-man
        // roster, and for clubs without affiliates to send a player to.
        return team->parent_team_id == 0 && !team->has_affiliates() && own != nullptr &&
               own->rules_secondary_roster_limit == 0 && own->rules_active_roster_limit != 0 &&
               (player->is_active != 0 || player->is_on_dl != 0);
    }
    case 141:
        return player->is_active == 0 && organization != nullptr &&
               !organization->is_active_roster_over_limit();
    case 142:
    {
        const LEAGUE* own = db->get_league(team->league_id);
        // Only a player of the user's own top club can go on the disabled list; perform_action
        // refuses minor leaguers for the same reason.
        return mine != nullptr && player->team_id == mine->team_id && team->parent_team_id == 0 &&
               own != nullptr && !league_is_drafted_from(own->league_id) && player->is_on_dl == 0 &&
               player->injury_is_injured != 0;
    }
    default:
        break;
    }
    if (id >= FIRST_AFFILIATE_MOVE && id <= LAST_AFFILIATE_MOVE)
    {
        const TEAM* own = db->get_team(player->team_id);
        // An empty affiliate slot holds no positive id and leaves the affiliate null, so that
        // entry is not offered.
        const int32_t affiliate_id =
            organization != nullptr ? organization->affiliates[id - FIRST_AFFILIATE_MOVE] : 0;
        const TEAM* affiliate = affiliate_id > 0 ? db->get_team(affiliate_id) : nullptr;
        // The team he already plays for is left out as a target.
        return organization != nullptr && own != nullptr && affiliate != nullptr && affiliate != own;
    }
    // Ids 133, 134, 136, 137, 143 and 144 end here as unavailable: they serve as question ids or
    // answers and are not offered as actions.
    return false;
}

// Tries the fixed texts, then the numbered spots, the depth chart and the affiliate moves. An id
// without a text, or an affiliate move whose teams cannot be found, gives a dash.
KWEL_STRING PLAYER_ACTION_BASE::get_action_text(int32_t id) const
{
    // The removal entries 32, 42, 52, 62, 72 and 109 are the last ids of their blocks, which is
    // why the numbered ranges below stop one short of them.
    static constexpr struct
    {
        int32_t id;
        const char* text;
    } fixed[] = {
        {1, "Open Player Profile"},
        {2, "Shortlist Player"},
        {3, "Unshortlist Player"},
        {4, "Offer Contract"},
        {5, "Sign Player"},
        {6, "Offer Extension"},
        {7, "Draft Player"},
        {8, "Add Player to Trade"},
        {9, "Set Game Strategy"},
        {10, "Induct Player to HoF"},
        {11, "Remove Player from HoF"},
        {32, "Remove from Pitching Staff"},
        {42, "Remove from Lineup vs. RHP"},
        {52, "Remove from Lineup vs. LHP"},
        {62, "Remove from Lineup vs. RHP+DH"},
        {72, "Remove from Lineup vs. LHP+DH"},
        {109, "Remove from Depth Chart"},
        {116, "Request Scouting Report"},
        {122, "Claim Player"},
        {123, "Trade for Player"},
        {124, "Trade away Player"},
        {125, "Shop Player Around"},
        {126, "Set Status to 'Available'"},
        {127, "Set Status to 'Untouchable'"},
        {128, "Set Status to 'On the Block'"},
        {129, "Release"},
        {130, "Designate for Assignment"},
        {131, "Waive Player"},
        {132, "Remove from Waivers"},
        {135, "Waive & Designate for Assignment"},
        {138, "Place on Secondary (40-Man) Roster"},
        {139, "Remove from 40-Man Roster"},
        {140, "Send to Reserve Roster"},
        {141, "Place on Active Roster"},
        {142, "Place on Disabled List"},
        {166, "Remove from all Draft Lists"},
        {167, "Add to all Draft Lists"},
        {168, "RETIRE Player"},
        {169, "UNRETIRE Player"},
        {170, "Turn into Coach"},
        {171, "DELETE Player"},
    };
    for (const auto& entry : fixed)
        if (entry.id == id)
            return KWEL_STRING(translate(entry.text));
    static constexpr struct
    {
        int32_t first, last;
        const char* stem;
    } numbered[] = {
        {12, 17, "Rotation Spot #"},   {18, 19, "Spot Starter #"},    {20, 21, "Mopup Reliever #"},
        {22, 25, "Middle Reliever #"}, {26, 29, "Setup Reliever #"},  {30, 31, "Closer #"},
        {33, 41, "Insert into Spot "}, {43, 51, "Insert into Spot "}, {53, 61, "Insert into Spot "},
        {63, 71, "Insert into Spot "},
    };
    // The number shown restarts at 1 in each range: id 28 lies in 26 to 29 and becomes 28 - 26 + 1
    // = 3, a third setup reliever.
    for (const auto& range : numbered)
        if (id >= range.first && id <= range.last)
            return KWEL_STRING(
                (std::string(translate(range.stem)) + std::to_string(id - range.first + 1)).c_str());
    if (id >= 73 && id <= 108)
    {
        // Each position has four ids, a starter and three utility places. Id 79 gives (79 - 73) %
        // 4 = 2 and so utility number 2; id 77 gives 0, the starter at first base.
        const int32_t slot = (id - 73) % 4;
        if (slot == 0)
            return KWEL_STRING(translate("Insert a Starter"));
        return KWEL_STRING(
            (std::string(translate("Insert as Utility ")) + "#" + std::to_string(slot)).c_str());
    }
    if (id >= FIRST_AFFILIATE_MOVE && id <= LAST_AFFILIATE_MOVE && db != nullptr && player != nullptr)
    {
        const TEAM* organization = db->get_team(organization_id);
        const TEAM* own = db->get_team(player->team_id);
        const int32_t affiliate_id =
            organization != nullptr ? organization->affiliates[id - FIRST_AFFILIATE_MOVE] : 0;
        const TEAM* affiliate = affiliate_id > 0 ? db->get_team(affiliate_id) : nullptr;
        if (organization == nullptr || own == nullptr || affiliate == nullptr)
            return KWEL_STRING("-");
        // A larger level number means a lower league. A move from level 1 to level 2 is a
        // demotion, from 3 to 2 a promotion, and between equal levels he is merely sent.
        const char* verb = own->level < affiliate->level    ? "Demote "
                           : own->level == affiliate->level ? "Send "
                                                            : "Promote ";
        // The pieces stand as they are joined, two blanks after the verb and after "to".
        std::string text = std::string(translate(verb)) + translate(" to ") + " " +
                           get_league_level_string(static_cast<uint32_t>(affiliate->level), true).c_str() +
                           " " + affiliate->get_name(false).c_str();
        return KWEL_STRING(text.c_str());
    }
    return KWEL_STRING("-");
}

KWEL_STRING PLAYER_ACTION_BASE::get_submenu_title(int32_t id) const
{
    // The key is the first id of each submenu, so other ids of these blocks do not find their
    // title: 12 gives the rotation title, 13 does not.
    static constexpr struct
    {
        int32_t id;
        const char* title;
    } titles[] = {
        {12, "Insert into Rotation"},
        {18, "Insert as Spot Starter"},
        {20, "Insert as Mopup Reliever"},
        {22, "Insert as Middle Reliever"},
        {26, "Insert as Setup Reliever"},
        {30, "Insert as Closer"},
        {33, "Insert into Lineup vs. RHP"},
        {43, "Insert into Lineup vs. LHP"},
        {53, "Insert into Lineup vs. RHP+DH"},
        {63, "Insert into Lineup vs. LHP+DH"},
        {73, "Insert at Catcher"},
        {77, "Insert at First Base"},
        {81, "Insert at Second Base"},
        {85, "Insert at Third Base"},
        {89, "Insert at Shortstop"},
        {93, "Insert at Left Field"},
        {97, "Insert at Center Field"},
        {101, "Insert at Right Field"},
        {105, "Insert at Designated Hitter"},
    };
    for (const auto& entry : titles)
        if (entry.id == id)
            return KWEL_STRING(translate(entry.title));
    // Trades and transactions differ from the table above: whichever id of the range comes first
    // in the menu, the title is the same.
    if (id >= 123 && id <= 128)
        return KWEL_STRING(translate("Trade Options"));
    if (id >= 129 && id <= 165)
        return KWEL_STRING(translate("Transaction"));
    return KWEL_STRING(" ");
}

// ---------------------------------------------------------------------------------------
// Roster moves

std::string PLAYER_ACTION_BASE::name() const
{
    // The characters are copied into the returned string within this statement, before a temporary
    // full name would go away. Without a player the name is empty.
    return player != nullptr ? player->get_full_name(false).c_str() : "";
}

// Takes untranslated texts and translates them itself. The result is false so that a rule check
// can show its reason and leave in one statement.
bool PLAYER_ACTION_BASE::refuse(const char* title, const char* text, int32_t help_id) const
{
    // With neither a message function nor a content page the refusal is silent, but the move is
    // still not made.
    if (show_message != nullptr)
        show_message(translate(title), translate(text), help_id);
    else if (PAGE_BASE* page = content_page())
        page->message_box_ok_help(translate(title), translate(text), help_id);
    return false;
}

// Records the question instead of showing it: the pending record holds what is needed to run the
// action later, and the token ties the answer to this question. The caller finds the record in
// pending_action.
bool PLAYER_ACTION_BASE::ask(int32_t action, int32_t question_id, int32_t argument,
                             const std::string& text) const
{
    pending_action.action_id = action;
    pending_action.team_id = team_id;
    pending_action.person_id = player_id;
    pending_action.value = argument;
    pending_action.question = true;
    pending_action.question_text = text.c_str();
    // The question id rides in the action id for the special questions (133, 136, 142).
    if (question_id != action)
        pending_action.action_id = question_id;
    // Every question gets a new number, which makes the one before it stale. If the counter wraps
    // round to 0 it is advanced once more, because 0 means that no question is open.
    question.token = ++question.last_token;
    if (question.token == 0)
        question.token = ++question.last_token;
    HUMAN_MANAGER* u = user();
    // The answer counts only if this manager is still in charge when it arrives; id 0 records that
    // there was none.
    question.manager_id = u != nullptr ? u->id : 0;
    pending_action.token = question.token;
    // False tells the caller that nothing has been done yet, just as after a refusal.
    return false;
}

// Adds what the club still owes on release: the unplayed share of this season, the later contract
// years and an agreed extension. Years are counted from 0, so the last year of a contract of n
// years is n - 1.
int64_t PLAYER_ACTION_BASE::compute_release_expense() const
{
    if (player == nullptr || db == nullptr)
        return 0;
    const TEAM* organization = db->get_team(organization_id);
    const LEAGUE* own_league = organization != nullptr ? db->get_league(organization->league_id) : nullptr;
    if (organization == nullptr || own_league == nullptr)
        return 0;
    const PLAYER_CONTRACT& k = player->contract;
    const int32_t n = k.get_years();
    const int32_t y = k.current_year;
    const int32_t games = own_league->rules_schedule_games_per_team;
    int64_t expense = 0;
    const int64_t salary = k.get_salary(y);
    // Without a major league contract, or with no salary this year, the current contract adds
    // nothing, not even for later years. An extension is still counted further down.
    if (k.is_major != 0 && salary > 0)
    {
        const bool offseason = own_league->league_state == LEAGUE_STATE_OFFSEASON;
        const bool filing_pending =
            db->world != nullptr && db->world->has_pending_event(EVENT_FILING, own_league->league_id);
        // This holds only for the last contract year, in the offseason, while the filing event is
        // still to come.
        if (offseason && filing_pending && k.season_year <= own_league->season_year && y == n - 1)
        {
            // Nothing: he leaves with the filing anyway.
        }
        else
        {
            // A season of no games costs nothing of it; games played past the schedule count 0.
            if (games > 0)
            {
                // With 162 games, 100 played and a salary of 8,100,000, 62 games are left and the
                // share is 62 * 8,100,000 / 162 = 3,100,000.
                const int64_t left = std::max<int64_t>(games - organization->record.g, 0);
                expense = static_cast<int64_t>(std::llround(static_cast<double>(left) * salary / games));
            }
            // Once the filing is past, the current contract year is owed in full. After a complete
            // schedule the share above is 0, so this line alone brings in that salary.
            if (offseason && !filing_pending)
                expense += salary;
            for (int32_t later = y + 1; later <= n - 1; ++later)
            {
                // A last year that is the team's option is not owed. With four years and current
                // year 1, years 2 and 3 are added, or only year 2 if the last is such an option.
                if (later == n - 1 && k.last_year_team_option != 0)
                    break;
                expense += k.get_salary(later);
            }
        }
    }
    // The extension stands outside the filing exception above, so it is owed even when the current
    // contract costs nothing.
    const PLAYER_CONTRACT& e = player->contract_extension;
    if (e.is_major != 0 && e.get_years() >= 1)
    {
        expense += e.get_total_value();
        // The total includes the option year, which is taken out again by the same rule as for the
        // current contract.
        if (e.last_year_team_option != 0)
            expense -= e.get_salary(e.get_years() - 1);
    }
    return expense;
}

// Handles four starting points in order: designated for assignment, on the disabled list, already
// with the club, and on an affiliate. The order matters because a designated or disabled player
// may also belong to the club and would otherwise skip the checks for his state. The league must
// not be null, which perform_action has checked.
bool PLAYER_ACTION_BASE::perform_active(TEAM* o)
{
    PLAYER* p = player;
    // A limit of 0 means the league has no 40-man roster, and the steps that need a place on it
    // are skipped.
    const bool forty_limit = league->rules_secondary_roster_limit != 0;
    if (p->designated_for_assignment != 0)
    {
        // Step one may add him to the 40-man roster; only that place is undone on failure.
        bool added = false;
        if (!o->is_on_40_man_roster(p->id) && forty_limit)
        {
            if (!o->add_to_40_man_roster(p))
                return refuse("Attention", "Could not put player on the secondary (40-man) roster!",
                              30000058);
            added = true;
        }
        if (o->add_to_active_roster(p))
            return true;
        if (added && p->designated_for_assignment != 0)
            o->remove_from_40_man_roster(p);
        return refuse("Attention", "An error occurred, the active roster is full.", 30000060);
    }
    if (p->is_on_dl != 0)
    {
        // Days left on the list hold him there even when the injury has healed.
        if (p->injury_dl_left != 0)
            return refuse("Attention", "This player is not yet eligible to come off the DL.", 30000055);
        if (!o->is_on_40_man_roster(p->id) && forty_limit && !o->add_to_40_man_roster(p))
            return refuse("Attention",
                          "The player is not on the secondary (40-man) roster, he cannot be activated!",
                          30000061);
        // The active place comes first and the disabled list is left only once it is won, so a
        // full roster does not take him off the list.
        if (o->add_to_active_roster(p))
        {
            o->activate_from_disabled_list(p);
            return true;
        }
        return refuse("Attention", "An error occurred, the active roster is full.", 30000060);
    }
    if (p->team_id == o->team_id)
    {
        if (o->add_to_active_roster(p))
            return true;
        return refuse("Attention", "An error occurred, the active roster is full.", 30000060);
    }
    if (!o->is_on_40_man_roster(p->id) && forty_limit && !o->add_to_40_man_roster(p))
        return refuse(
            "Attention",
            "This player cannot be put on the active roster, he is not on the secondary (40-man) roster "
            "and this roster is full.",
            30000059);
    const bool pitcher = p->position == 1;
    // The limit is tested before he is added, so reaching it already refuses: with a limit of 4, a
    // club that has 4 foreign hitters gets no fifth. A limit of 0 means there is none.
    if (!pitcher && league->rules_foreigner_hitter_limit != 0 &&
        p->is_foreigner_for(league->league_id, o->team_id) &&
        o->count_foreign_hitters_on_active_roster() >= league->rules_foreigner_hitter_limit)
        return refuse("Attention", "The limit of foreign hitters on the active roster is already reached.",
                      30000062);
    if (pitcher && league->rules_foreigner_pitcher_limit != 0 &&
        p->is_foreigner_for(league->league_id, o->team_id) &&
        o->count_foreign_pitchers_on_active_roster() >= league->rules_foreigner_pitcher_limit)
        return refuse("Attention", "The limit of foreign pitchers on the active roster is already reached.",
                      30000062);
    if (o->promote_player(p, o->team_id))
        return true;
    return refuse("Attention", "An error occurred, the active roster is full.", 30000060);
}

bool PLAYER_ACTION_BASE::perform_affiliate_move(int32_t id, int32_t argument, bool confirmed, TEAM* o)
{
    PLAYER* p = player;
    TEAM* own = db->get_team(p->team_id);
    // The id must lie between 146 and 165, since it indexes the array directly; perform_action
    // lets no other through.
    const int32_t affiliate_id = o->affiliates[id - FIRST_AFFILIATE_MOVE];
    TEAM* affiliate = affiliate_id > 0 ? db->get_team(affiliate_id) : nullptr;
    if (own == nullptr || affiliate == nullptr)
        return false;
    // Ends in the question mark because the text is used only to close the questions below.
    const std::string where =
        std::string(get_league_level_string(static_cast<uint32_t>(affiliate->level), true).c_str()) + " " +
        affiliate->get_name(false).c_str() + "?";
    // A player who is active, designated or on the disabled list leaves the major league club, so
    // the demotion rules apply. Others are already in the minors and move between affiliates
    // without them.
    if (p->is_active != 0 || p->designated_for_assignment != 0 || p->is_on_dl != 0)
    {
        const bool waivers = league->rules_waiver_period_length != 0;
        // A major league contract normally ties him to the 40-man roster; having cleared waivers
        // lifts that.
        if (league->rules_secondary_roster_limit != 0 && p->contract.is_major != 0 &&
            !o->is_on_40_man_roster(p->id) && !has_cleared_waivers())
            return refuse(
                "Information",
                "This player has to be on the 40-man roster because he has a major league contract!",
                30000067);
        if (p->must_be_active != 0)
            return refuse("Information",
                          "This player has to be on the active roster or on the 15-day DL the entire season.",
                          30000048);
        // A disabled player may be sent down only when he is healed and has no days left on the
        // list.
        if (p->is_on_dl != 0 && (p->injury_is_injured != 0 || p->injury_dl_left != 0))
            return refuse("Information", "This player isn't eligible to come off the DL yet!", 30000055);
        if (p->is_on_dl == 0 && p->injury_is_injured != 0)
            return refuse("Information", "This player is injured, put him on the DL instead!", 30000047);
        if (p->contract.is_major != 0)
        {
            if (waivers)
            {
                // Out of options, he must have cleared waivers. For example, a player not on
                // waivers is refused here, and so is one with 1 day left; at 0 days without a
                // claim he passes.
                if (is_out_of_options() && !has_cleared_waivers())
                    return refuse("Information",
                                  "The player is out of option years and has to clear waivers before he can "
                                  "be demoted!",
                                  30000050);
                // With options left he need not go through waivers, but once placed on them he
                // cannot be sent down until they have run out unclaimed.
                if (!is_out_of_options() && p->is_on_waivers != 0 &&
                    (p->claimed_team_id != 0 || p->days_on_waivers_left != 0))
                    return refuse("Information", "The player has to clear waivers first!", 30000069);
            }
            // The player's own refusal is asked for only with a major league contract; others
            // cannot object.
            if (p->refuses_demotion(o->team_id))
                return refuse("Information", "The player refuses to be demoted!", 30000039);
        }
        // The checks above run both before the question and after the answer, so a change in
        // between, such as an injury, still stops the move.
        if (!confirmed)
            return ask(id, id, argument,
                       std::string(translate("Do you really want to demote ")) + name() + translate(" to ") +
                           where);
        o->demote_player(p, affiliate->team_id);
        return true;
    }
    if (!confirmed)
    {
        const char* verb = own->level < affiliate->level    ? "Do you really want to demote "
                           : own->level == affiliate->level ? "Do you really want to send "
                                                            : "Do you really want to promote ";
        return ask(id, id, argument, std::string(translate(verb)) + name() + translate(" to ") + where);
    }
    // A move between two teams of one level counts as a promotion.
    if (own->level < affiliate->level)
        own->demote_player(p, affiliate->team_id);
    else
        own->promote_player(p, affiliate->team_id);
    return true;
}

// Returns true only when a move was carried out. False covers a refusal, a question just asked and
// missing data, so callers must not read it as an error.
bool PLAYER_ACTION_BASE::perform_action(int32_t id, int32_t argument, bool confirmed)
{
    if (league == nullptr || player == nullptr || db == nullptr)
        return false;
    TEAM* o = db->get_team(organization_id);
    if (o == nullptr)
        return false;
    // The contracts are brought under check before any rule is tested, on the asking pass as well
    // as the confirmed one.
    o->check_organization_contracts();
    PLAYER* p = player;
    const bool waivers = league->rules_waiver_period_length != 0;
    switch (id)
    {
    case 129:
    {
        HUMAN_MANAGER* u = user();
        const TEAM* mine = user_team();
        if (!is_commissioner() && mine != nullptr && mine->parent_team_id != 0)
            return refuse("Information", "You cannot release players as a minor league GM!", 30000046);
        (void)u;
        if (confirmed)
        {
            o->release_player(p, true);
            return true;
        }
        std::string text = std::string(translate("Do you really want to release ")) + name() + "?";
        // The cost is mentioned only if there is one and the injury does not end his career.
        const int64_t expense = compute_release_expense();
        if (expense > 0 && p->injury_career_ending == 0)
        {
            std::string sentence = " This will add %c to your player expenses!";
            // The amount is capped at INT32_MAX, because a plain cast of a larger 64-bit sum would
            // show a wrong figure.
            const int32_t shown = static_cast<int32_t>(std::min<int64_t>(expense, INT32_MAX));
            // The sentence must keep its %c mark: without it find returns npos and replace throws.
            sentence.replace(sentence.find("%c"), 2, db->format_money(shown, true).c_str());
            text += sentence;
        }
        return ask(129, 129, argument, text);
    }
    case 130:
    case 135:
        // Only players of the top club are sent to the disabled list instead; an injured minor
        // leaguer can still be designated.
        if (p->injury_is_injured != 0 && p->team_id == o->team_id)
            return refuse("Information", "The player is injured, put him on the DL instead!", 30000047);
        if (p->must_be_active != 0)
            return refuse("Information",
                          "This player has to be on the active roster or on the 15-day DL the entire season.",
                          30000048);
        // Action 135 does both steps at once and leaves before the tests below, which demand that
        // a player be on waivers first.
        if (id == 135)
        {
            if (confirmed)
            {
                // Waivers become irrevocable when he is out of options. He is put on waivers
                // before he is designated.
                o->place_on_waivers(p, is_out_of_options());
                o->designate_for_assignment(p);
                return true;
            }
            if (is_out_of_options())
                return ask(135, 135, argument,
                           std::string(translate("Do you really want to waive and designate ")) + name() +
                               translate(" for assignment?") +
                               translate(" (Player will be put on irrevocable waivers!)"));
            return ask(135, 136, argument, "");
        }
        // In a league without waivers this rule and the next do not apply, and he can be
        // designated at once.
        if (o->is_on_40_man_roster(p->id) && p->is_on_waivers == 0 && waivers)
            return refuse("Information",
                          "The player has to be put on waivers first, he is on the 40-man roster!", 30000049);
        if (p->contract.is_major != 0 && waivers && is_out_of_options() && p->is_on_waivers == 0)
            return refuse("Information",
                          "The player is out of option years and has to be put on waivers first!", 30000050);
        if (confirmed)
        {
            o->designate_for_assignment(p);
            return true;
        }
        return ask(130, 130, argument,
                   std::string(translate("Do you really want to designate ")) + name() +
                       translate(" for assignment?"));
    case 131:
        if (p->is_on_waivers != 0)
            return refuse("Information", "The player is already on waivers!", 30000051);
        if (confirmed)
        {
            o->place_on_waivers(p, is_out_of_options());
            return true;
        }
        if (is_out_of_options())
            return ask(131, 131, argument,
                       std::string(translate("Do you really want to place ")) + name() + translate(" on ") +
                           translate(" irrevocable waivers?"));
        // A player with options left gets the special question 133. Placing him is then either
        // 131, without the recall mark, or 134, which sets it.
        return ask(131, 133, argument, "");
    case 132:
        if (p->is_on_waivers == 0)
            return refuse("Information", "The player is not on waivers!", 30000052);
        // A designated player stays on waivers until he clears, even if they are revocable; a
        // claim or remaining days keep him there.
        if (p->designated_for_assignment != 0 && (p->claimed_team_id != 0 || p->days_on_waivers_left != 0))
            return refuse(
                "Information",
                "The player is designated for assignment, he cannot be removed from waivers until he clears!",
                30000053);
        if (p->irrevocable_waivers != 0 && p->claimed_team_id != 0)
            return refuse("Information",
                          "The player cannot be removed from waivers since he is on irrevocable waivers!",
                          30000054);
        if (confirmed)
        {
            // All five fields are cleared together, so no days, claim or irrevocable mark outlasts
            // the removal.
            p->is_on_waivers = 0;
            p->days_on_waivers_left = 0;
            p->days_on_waivers = 0;
            p->claimed_team_id = 0;
            p->irrevocable_waivers = 0;
            return true;
        }
        return ask(132, 132, argument,
                   std::string(translate("Do you want to remove ")) + name() + translate(" from waivers?"));
    case 134:
    case 137:
    case 143:
    case 144:
        // These ids only act on a yes. Without one they leave the switch and end in the refusal at
        // the bottom.
        if (!confirmed)
            break;
        if (id == 134)
            o->place_on_waivers(p, is_out_of_options());
        else if (id == 137)
        {
            o->place_on_waivers(p, is_out_of_options());
            o->designate_for_assignment(p);
        }
        else
        {
            // The two disabled list moves differ only in this flag, which is true for 144. They
            // return here so that the recall mark below stays with the waiver moves 134 and 137.
            o->place_on_disabled_list(p, id == 144);
            return true;
        }
        p->waiver_recall = 1;
        return true;
    case 140:
        if (p->is_on_dl != 0 && p->injury_dl_left != 0)
            return refuse("Attention", "This player is not yet eligible to come off the DL.", 30000055);
        if (confirmed)
        {
            o->place_on_reserve_roster(p);
            return true;
        }
        return ask(140, 140, argument,
                   std::string(translate("Do you want to put ")) + name() +
                       translate(" on the reserve roster?"));
    case 142:
        if (p->injury_is_injured == 0)
            return refuse("Attention", "This player is not injured, he cannot be put on the DL!", 30000056);
        if (p->team_id != o->team_id)
            return refuse("Attention", "The DL is not for minor league players!", 30000057);
        // Action 142 only asks, even when confirmed is set; the placement itself is made under 143
        // or 144.
        return ask(142, 142, argument,
                   std::string(translate("Do you want to put ")) + name() + translate(" on the DL?"));
    case 138:
        if (p->is_on_secondary != 0)
            return refuse("Information", "This player is already on the 40-man roster!", 30000063);
        if (confirmed)
        {
            // Availability was judged when the menu was built, so the roster may have filled
            // since; a failed addition is reported rather than ignored.
            if (o->add_to_40_man_roster(p))
                return true;
            return refuse("Attention", "An error occurred, the 40-man roster is full.", 30000064);
        }
        return ask(138, 138, argument,
                   std::string(translate("Do you really want to put ")) + name() +
                       translate(" on the 40-man roster?"));
    case 139:
        // The refusals go from what he must do first to what only waivers can solve, and the first
        // that fits is the one shown.
        if (p->is_active != 0)
            return refuse(
                "Attention",
                "This player is still on the active roster, please demote him first before removing him from "
                "the 40-man roster!",
                30000065);
        // The 15-day list keeps its place on the 40-man roster, while a player on the 60-day list
        // passes this test.
        if (p->is_on_dl != 0 && p->is_on_dl60 == 0)
            return refuse("Attention",
                          "This player is on the 15-day DL, he needs to stay on the 40-man roster!",
                          30000066);
        if (p->contract.is_major != 0 && p->designated_for_assignment == 0)
            return refuse(
                "Attention",
                "This player has a major league contract, he cannot be taken off the 40-man roster, he must "
                "be released or designated for assignment.",
                30000067);
        if (p->refuses_secondary_roster_removal())
            return refuse("Attention", "This player refuses to be taken off the secondary (40-man) roster!",
                          30000068);
        // In a league with waivers, clearing them is the last condition before the question. With
        // a period of 0 it is skipped.
        if (waivers && !has_cleared_waivers())
            return refuse(
                "Attention",
                "This player has to clear waivers before he can be taken off the secondary (40-man) roster. "
                "Suggestion: Put the player on waivers and designate him for assignment.",
                30000069);
        if (confirmed)
        {
            o->remove_from_40_man_roster(p);
            return true;
        }
        return ask(139, 139, argument,
                   std::string(translate("Do you really want remove ")) + name() +
                       translate(" from the 40-man roster?"));
    case 141:
        // Activation asks nothing: it is carried out or refused on the first call, whatever the
        // confirmed flag says.
        return perform_active(o);
    default:
        if (id >= FIRST_AFFILIATE_MOVE && id <= LAST_AFFILIATE_MOVE)
            return perform_affiliate_move(id, argument, confirmed, o);
        break;
    }
    // Reached by ids without a case and by the answer-only moves that came without a yes.
    return refuse("Information", "Invalid transaction!", 30000070);
}

// ---------------------------------------------------------------------------------------
// The answer of a question

void perform_pending_player_action(int32_t page_id, const PENDING_ACTION& action, bool confirmed)
{
    // The coach actions share the pending record and its token.
    if (action.action_id >= COACH_ACTION_FIRST && action.action_id <= COACH_ACTION_LAST)
    {
        perform_pending_coach_action(page_id, action, confirmed);
        return;
    }
    // The answer acts only on its own question: the token it carries must be the one
    // asked last, of the manager still in charge.
    const uint32_t token = question.token;
    // The token and manager are copied before the question is cleared. Clearing it ahead of the
    // checks makes every answer count once: a repeated or rejected one finds token 0.
    const int32_t asked_of = question.manager_id;
    clear_player_action_question();
    HUMAN_MANAGER* u = user();
    if (token == 0 || action.token != token || u == nullptr || u->id != asked_of)
        return;
    // Trading a player away lies outside the roster moves below, so it is handled by trade_with
    // and not by perform_action.
    if (action.action_id == 124)
    {
        PLAYER_ACTION_BASE away(action.person_id, action.team_id, page_id);
        if (confirmed && current_user_may_act(away.team, PLAYER_ACTION_RIGHTS + 124))
            away.trade_with(124, true);
        return;
    }
    if (action.action_id < 129 || action.action_id > 165)
        return;
    // The player, team and league are looked up again from the ids, not kept as pointers from the
    // time of asking. A team that has gone since is null, and the rights test then refuses.
    PLAYER_ACTION_BASE base(action.person_id, action.team_id, page_id);
    // The rights are tested again because they may have changed while the question was open.
    if (!current_user_may_act(base.team, PLAYER_ACTION_RIGHTS + action.action_id))
        return;
    if (base.perform_action(action.action_id, action.value, confirmed))
    {
        // The contracts are checked a second time after a move that went through, as the check at
        // the start of perform_action saw the rosters before it. A true result also means that db
        // was not null.
        if (TEAM* organization = db->get_team(base.organization_id))
            organization->check_organization_contracts();
    }
}

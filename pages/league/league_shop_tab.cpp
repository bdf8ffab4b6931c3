// The transactions page's "Shop a Player" tab: the manager drops one of his players on
// the box, the computer-run organisations answer with one-for-one offers, and "Trade"
// takes one of them to the trade screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/trades/trade_strength_memory.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/shop_offers.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/list_panels/star_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace league_shop_tab_impl
{
// Outlives the page: the roster panel gets its address, and the group chosen there is still set
// when the tab is built again.
SMALL_LIST_STATE roster_cell;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Tries the skin's constant, then the grid's own row height, then 20. Zero must not come out,
// because the message grid of the tab divides by this height.
int16_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (r > 0)
        return static_cast<int16_t>(r);
    const int16_t fallback = get_grid_row_height(style("GRID_BLANK"), nullptr);
    return fallback > 0 ? fallback : 20;
}

HUMAN_MANAGER* user()
{
    return db != nullptr ? db->current_manager : nullptr;
}

// The role replaces the position only for position 1 with a role from 11 to 13. Position 1 with
// role 12 gives 12, position 1 with role 0 stays 1, and position 6 with role 12 stays 6.
uint8_t position_code(const PLAYER& p)
{
    return p.position == 1 && p.role >= 11 && p.role <= 13 ? p.role : p.position;
}

// Judges one league only. A deal between two leagues needs the permission of both, so
// list_shop_candidates tests the manager's own league separately.
bool may_trade_across(const LEAGUE* league)
{
    return league != nullptr && !league->deleted && league->rules_trading && league->rules_trades_other_leagues;
}

// Keeps the strengths each organisation could field before any deal while one fielding
// runs: nothing trades during it, so every candidate deal of a club starts from the same
// three ratings, and only the "after" side needs rating per deal.
class FIELDING_STRENGTH_MEMORY
{
  public:
    FIELDING_STRENGTH_MEMORY() : before(install_trade_strength_memory(&memory)) {}
    // The former memory is put back before the members are destroyed, so the installed pointer
    // does not outlast the object it names.
    ~FIELDING_STRENGTH_MEMORY() { install_trade_strength_memory(before); }
    // A copy would put the former memory back a second time, while the installed pointer still
    // named the first object.
    FIELDING_STRENGTH_MEMORY(const FIELDING_STRENGTH_MEMORY&) = delete;
    FIELDING_STRENGTH_MEMORY& operator=(const FIELDING_STRENGTH_MEMORY&) = delete;

  private:
    // Must be declared ahead of before: members are built in this order, and the initialiser of
    // before already hands out the address of memory.
    TRADE_STRENGTH_MEMORY memory;
    TRADE_STRENGTH_MEMORY* before;
};

void add_picture(WM_SCREEN_OBJECT* parent, int16_t x, int16_t y, PLAYER* p)
{
    auto* picture = new WM_IMAGE(x, y, 26, 38, true, nullptr, 0, 0, 0);
    APP_FRAMEWORK::load_person_picture(p, &picture->image, true);
    parent->add_object(picture, true);
}
} // namespace league_shop_tab_impl

namespace lsti = league_shop_tab_impl;

// Up to age 26 a player counts for the better of his overall and talent values, from 27 on for the
// overall value alone. With overall 40 and talent 60 he is worth 60 at 26 and 40 at 27.
int32_t get_shop_value(const PLAYER& player)
{
    const int32_t overall = player.values.overall_value;
    return player.age <= 26 ? std::max<int32_t>(overall, player.values.talent_value) : overall;
}

// Answers the clubs in database order. The fielding and the tab both call this, so the offers on
// screen follow the order in which the clubs were asked. A missing team or database gives an empty
// list.
std::vector<TEAM*> list_shop_candidates(const TEAM* own)
{
    std::vector<TEAM*> out;
    if (own == nullptr || db == nullptr)
        return out;
    const LEAGUE* own_league = db->get_league(own->league_id);
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        auto* t = static_cast<TEAM*>(db->teams.items[i]);
        // Only top-level clubs that the computer runs are asked; affiliates, all-star teams and
        // human teams drop out here.
        if (t == nullptr || t->deleted || t->parent_team_id != 0 || t->allstar_team || t == own || t->human_team)
            continue;
        // A club of the same league needs no trading test here, since the tab has already turned
        // away a league without trading. Other leagues need the consent of both sides.
        if (t->league_id == own->league_id)
            out.push_back(t);
        else if (own_league != nullptr && own_league->rules_trades_other_leagues &&
                 lsti::may_trade_across(db->get_league(t->league_id)))
            out.push_back(t);
    }
    return out;
}

// Rebuilds the team's own player_list on the way, so anything read from that list earlier is out
// of date afterwards. The team must not be null.
std::vector<PLAYER*> list_organization_by_career(TEAM* team)
{
    std::vector<PLAYER*> players;
    team->build_organization_player_list();
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(team->player_list.items[i]))
            players.push_back(p);
    // Best career value first, with the higher id first among equals. Without the second key equal
    // players could change places, as std::sort does not keep their order, and that could change
    // which of them fall under the limit of five offers.
    std::sort(players.begin(), players.end(),
              [](const PLAYER* a, const PLAYER* b)
              {
                  if (a->values.career_value != b->values.career_value)
                      return a->values.career_value > b->values.career_value;
                  return a->id > b->id;
              });
    return players;
}

// Tries the shopped player against each player of each candidate club, one for one, and collects
// the ids of those whose deal passes the value window, the trade rules and both evaluations. A
// club gives at most five. An unknown player or a missing team gives an empty list before any
// progress bar is opened.
std::vector<int32_t> field_shop_offers(int32_t player_id, const TEAM* own, bool with_progress)
{
    std::vector<int32_t> offers;
    const PLAYER* shopped = db != nullptr ? db->get_player(player_id) : nullptr;
    if (shopped == nullptr || own == nullptr)
        return offers;
    const std::vector<TEAM*> candidates = list_shop_candidates(own);
    const int32_t v = get_shop_value(*shopped);
    // Both bounds are rounded and then excluded. A value of 50 gives 40 and 65, so 41 to 64
    // qualify; 33 gives 26 and 43, so 27 to 42 do. At 0 or 1 the bounds coincide and nobody
    // qualifies.
    const int64_t low = std::llround(v * 0.8);
    const int64_t high = std::llround(v * 1.3);
    if (with_progress)
        APP_FRAMEWORK::show_progress_bar("Please wait...", "Fielding Offers...", static_cast<int32_t>(candidates.size()),
                                         false);
    const lsti::FIELDING_STRENGTH_MEMORY strengths_before_any_deal;
    for (TEAM* candidate : candidates)
    {
        // One trade object serves all pairings of a club, with the manager's team as the first
        // side.
        TRADE trade(own->team_id, candidate->team_id);
        int32_t made = 0;
        for (PLAYER* p : list_organization_by_career(candidate))
        {
            const int32_t u = get_shop_value(*p);
            // The window first: nothing is judged for a player outside it.
            if (u <= low || u >= high)
                continue;
            // Without clearing, the players of the previous pairing would still be in the deal.
            // The rules are checked before the evaluation, so a forbidden deal is not rated at
            // all.
            clear_trade_offer(&trade);
            if (!trade.add_player(player_id) || !trade.add_player(p->id) || !trade.check_allowed(false))
                continue;
            // The two sides have different limits: the first may go down to -1, the second has to
            // be above zero. Results of -1 and 1 pass, while 0 and 0 fail.
            if (trade.evaluate(0) < -1 || trade.evaluate(1) <= 0)
                continue;
            offers.push_back(p->id);
            // Only accepted deals count towards the five. As the players come by career value,
            // these are the club's five highest ones that pass.
            if (++made >= 5)
                break;
        }
        // Steps once per club, with or without an offer, to match the number of clubs the bar was
        // opened with.
        if (with_progress)
            APP_FRAMEWORK::step_progress_bar();
    }
    if (with_progress)
        APP_FRAMEWORK::close_progress_bar();
    return offers;
}

void LEAGUE_TRANSACTIONS_PAGE::set_selected_player(int32_t player_id)
{
    shopped_player = player_id;
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // Choosing the same player again keeps the offers already fielded. Another player, or 0 for
    // none, drops them, and the tab fields anew when it is next built with a player.
    if (settings.shopped_player_id != player_id)
    {
        settings.shopped_player_id = player_id;
        settings.shop_offers_fielded = false;
        settings.shop_offers.clear();
    }
}

// Answers null unless this is tab 9 and a manager who may use the trade screens is present. The
// view is loaded afresh on each call, so a change made through the pointer only lasts once
// store_shop_requests has run.
int32_t* LEAGUE_TRANSACTIONS_PAGE::get_shop_requests_left()
{
    HUMAN_MANAGER* u = lsti::user();
    if (tab_item_id != 9 || u == nullptr || !may_use_trade_screens())
        return nullptr;
    // The drop rule counts in 32 bits; the manager's stored count is written back at the
    // next frame.
    shop_requests_view = u->shop_around_left;
    shop_requests_pending = true;
    return &shop_requests_view;
}

void LEAGUE_TRANSACTIONS_PAGE::store_shop_requests()
{
    // Without a pending request the view may be old, and writing it would overwrite a newer count.
    if (!shop_requests_pending)
        return;
    shop_requests_pending = false;
    // Clamped because the stored count has 8 bits: -1 is kept as 0, where a bare cast would make
    // it 255, and 300 becomes 255.
    if (HUMAN_MANAGER* u = lsti::user())
        u->shop_around_left = static_cast<uint8_t>(std::clamp<int32_t>(shop_requests_view, 0, 255));
}

// Builds the tab from top to bottom: first the cases that show only a message, then the scout menu
// in the title, the selected player and the roster on the left, and the offers on the right.
// Fielding happens in the middle of this, and only when the shared settings hold no result for the
// player.
void LEAGUE_TRANSACTIONS_PAGE::create_shop_a_player_tab()
{
    // This tab has no trade of its own, so one left over from the trade screen must not stay
    // current.
    current_trade = nullptr;
    current_trade_id = 0;
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t R = lsti::row_height();
    HUMAN_MANAGER* u = lsti::user();
    TEAM* own = u != nullptr && u->team_id > 0 ? db->get_team(u->team_id) : nullptr;
    const LEAGUE* league = own != nullptr ? db->get_league(own->league_id) : nullptr;
    const WORLD* world = db->world;
    // Shows a single message in place of the tab. Its one row takes about half the centre height,
    // cut to whole rows: H 410 and R 24 give 205 / 24 = 8 rows, so 192. A very low frame still
    // gets one row.
    auto guard = [&](const char* text)
    {
        static const int16_t one[1] = {1};
        const int32_t height = std::max(R, ((H / 2) / R) * R);
        auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(height - 1),
                                 static_cast<int16_t>(height), 1, one, lsti::style("GRID_BLUE_LINES"),
                                 lsti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        grid->new_cell_label(0, 0, translate(text), lsti::style("GRID_TITLE"));
        panel_frame->add_object(grid, true);
    };
    // A team is found only through a manager, so past this test both own and u are set. The league
    // may still be null, which is why the later tests ask for it again.
    if (own == nullptr || (league != nullptr && !league->rules_trading))
        return guard("You do not manage a team or your league does not allow trading!");
    // A passed deadline closes the tab only in a league whose waiver period length is 0.
    if (league != nullptr && league->trading_deadline && league->rules_waiver_period_length == 0)
        return guard("The trading deadline has passed!");
    if (world != nullptr && world->online_league_mode != 0 && !u->is_commissioner())
        return guard("You are not the commish!");

    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // The choice of a ratings source is offered only when the world scouts. The command carries
    // the coach id, or -1 for the first entry.
    if (world != nullptr && world->complete_scouting_system != 0)
    {
        std::string caption = translate("Ratings Scouted by: ");
        // A source whose coach can no longer be found is captioned like no source at all.
        const COACH* source = settings.ratings_source >= 1 ? db->get_coach(settings.ratings_source) : nullptr;
        caption += source != nullptr ? source->get_full_name(false).c_str() : "VSA";
        auto* menu = new WM_MENU(0, 0, -1, -1, caption.c_str(), WM_MENU_BELOW, lsti::style("PANEL_ACTION_BUTTON"),
                                 lsti::style("PANEL_MENU_POPUP"), &lsti::style("PANEL_MENU_ITEM"),
                                 &lsti::style("PANEL_MENU_ITEM_ALTERNATE"), &lsti::style("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr, nullptr);
        menu->add_command("VSA", page_handle_callback, COMMAND_CHOOSE_SCOUT, -1, false);
        const int32_t head = own->get_head_scout_id();
        if (const COACH* scout = head > 0 ? db->get_coach(head) : nullptr)
        {
            menu->add_command((std::string(scout->get_full_name(false).c_str()) + translate(" (Scouting Director)")).c_str(),
                              page_handle_callback, COMMAND_CHOOSE_SCOUT, head, true);
        }
        menu->place_floating_menu();
        if (const IMAGE* arrow = get_gui_skin().get_image("MENU_ARROW_DOWN"))
            menu->icon.copy_from(*arrow);
        panel_frame->add_title_object(menu);
    }

    const int32_t X = lsti::style("PANEL_FRAME_CENTRE").x_spacing;
    const int32_t G = get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP");
    // Width of the left half: W 1000 and X 4 give 496, so the boxes run from 0 to 495 and the
    // offers start G further on.
    const int32_t L = W / 2 - X;
    auto* logo_box = new WM_SCRIPT(0, 0, static_cast<int16_t>(L - 1), 59, lsti::style("BOX_STATS"), "");
    panel_frame->add_object(logo_box, true);
    if (own->get_logo_image().has_pixels())
    {
        auto* logo = new WM_IMAGE(static_cast<int16_t>(logo_box->width - 40), 22, 38, 38, true, nullptr, 0, 0, 0);
        // The picture needs its full size before the copy, since the pixels are copied into it at
        // their original scale.
        logo->image.set_size(own->get_logo_image().get_width(), own->get_logo_image().get_height());
        logo->image.blit(&own->get_logo_image(), 0, 0, 0, 0, own->get_logo_image().get_width(), own->get_logo_image().get_height(),
                         BLIT_MODE_COPY);
        logo_box->add_object(logo, true);
    }
    auto* box = new WM_SCRIPT(0, 0, static_cast<int16_t>(L - 1), 59, lsti::style("BOX_STATS"), "");
    panel_frame->add_object(box, true);
    box->add_object(new WM_SCRIPT(22, 0, -1, 19, lsti::style("DEFAULT"), translate("Selected Player")), true);
    PLAYER* shopped = shopped_player > 0 ? db->get_player(shopped_player) : nullptr;
    // Once traded away he is no longer on offer.
    if (shopped != nullptr && shopped->organization_id != own->team_id)
    {
        // Only the page's own choice is cleared here; the offers kept in the settings stay until
        // another player is chosen or fielded.
        shopped_player = 0;
        shopped = nullptr;
    }
    // An id that no longer finds a player is dropped too, so the box asks for a new one.
    if (shopped_player > 0 && shopped == nullptr)
        shopped_player = 0;
    if (shopped != nullptr)
    {
        std::string name = get_position_name_string(lsti::position_code(*shopped), false, false).c_str();
        // Only the letters A to Z are lowered. Other bytes of a translated name, such as accented
        // letters, are left as they are.
        for (char& c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        const std::string caption = std::to_string(shopped->age) + translate("-year old ") + name + " " +
                                    shopped->get_full_name(true).c_str();
        box->add_object(new WM_BUTTON(34, 24, -1, -1, lsti::style("VERDANA_BLUE_BIG_BUTTON"), caption.c_str(), nullptr,
                                      APP_FRAMEWORK::global_handle_callback, -1005, shopped->id, WM_CLICK_RELEASE),
                        true);
        lsti::add_picture(box, 2, 22, shopped);
        // The number goes in after the translation, so the text looked up stays the same for any
        // count and a language may place %n where it likes. A translation without %n is shown
        // unchanged.
        std::string left = translate("You may shop %n more player(s) today.");
        const size_t at = left.find("%n");
        if (at != std::string::npos)
            left.replace(at, 2, std::to_string(u->shop_around_left));
        box->add_object(new WM_SCRIPT(34, static_cast<int16_t>(box->height - 14), -1, -1,
                                      lsti::style("VERDANA_BLACK_SMALL_LEFT"), left.c_str()),
                        true);
    }
    else
        box->add_object(new WM_SCRIPT(6, 24, -1, -1, lsti::style("VERDANA_BLACK_BIG"),
                                      translate(u->shop_around_left > 0 ? "Please drag & drop a player here!"
                                                                        : "You may not shop any more players today!")),
                        true);
    // Covers the same rectangle as the two boxes and is added after both, so the order of these
    // calls has to stay.
    shop_drop_label = new WM_SCRIPT(0, 0, static_cast<int16_t>(L - 1), 59, lsti::style("BLANK"), " ");
    panel_frame->add_object(shop_drop_label, true);
    SMALL_LIST_STATE& cell = lsti::roster_cell;
    // Only a state without a group gets the active list; a group chosen earlier is kept.
    if (cell.group == 0)
        cell.group = SMALL_LIST_ACTIVE;
    auto* roster = new SMALL_PLAYER_LIST_PANEL(0, 64, static_cast<int16_t>(L), static_cast<int16_t>(H - 1), own,
                                               settings.ratings_source, &cell, nullptr, 0, 0);
    panel_frame->add_object(roster, true);
    roster_panels[0] = roster;

    auto* right = new WM_SCRIPT(static_cast<int16_t>(G + L), 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                                lsti::style("BOX_STATS"), "");
    panel_frame->add_object(right, true);
    right->add_object(new WM_SCRIPT(22, 0, -1, 19, lsti::style("DEFAULT"), translate("Offers by other Teams")), true);
    // With nobody on offer the right side keeps just its heading, and no offers grid is made.
    if (shopped == nullptr)
        return;
    static const int16_t one[1] = {1};
    static const int16_t eight[8] = {-30, 4, 1, 1, -8, 2, 2, 2};
    offers_grid = new WM_GRID(4, 24, static_cast<int16_t>(right->width - 2), static_cast<int16_t>(right->height - 2),
                              static_cast<int16_t>(R), 1, one, lsti::style("GRID_BLANK"), lsti::style("TABLE_SCROLLBAR"),
                              nullptr, 0, 0);
    offers_grid->row_limit = -1;
    // Fielding goes through the whole organisation of every candidate club, so its result is kept
    // for later builds of the page. The flag is tested rather than the list, because an empty list
    // is a result too and must not start the search again.
    if (!settings.shop_offers_fielded || settings.shopped_player_id != shopped->id)
    {
        settings.shopped_player_id = shopped->id;
        settings.shop_offers = field_shop_offers(shopped->id, own, true);
        settings.shop_offers_fielded = true;
    }
    const std::vector<int32_t>& offers = settings.shop_offers;
    int32_t row = 0;
    if (!db->can_trade_player(shopped->id))
        offers_grid->new_cell_label(0, row, "The player is either already included in a pending offer or will be a "
                                             "free agent soon!",
                                    lsti::style("VERDANA_BLACK"));
    else if (!offers.empty())
    {
        // The columns are set before the cells of the heading, which takes row 0; the offers then
        // start at row 1.
        offers_grid->set_columns(8, eight);
        const WM_STYLE_SET& head = lsti::style("VERDANA_BLACK_BOLD_SMALL");
        offers_grid->new_cell_label(1, 0, "Player", head);
        offers_grid->new_cell_label(2, 0, "Pos", head);
        offers_grid->new_cell_label(3, 0, "Age", head);
        offers_grid->new_cell_label(5, 0, "Overall", head);
        offers_grid->new_cell_label(6, 0, "Potential", head);
        row = 1;
    }
    else
        offers_grid->new_cell_label(0, row, "No team offers a one-for-one trade!", lsti::style("VERDANA_BLACK"));
    const int32_t scout = settings.ratings_source;
    const bool dashes = are_view_grades_withheld(scout);
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    const int32_t ability_league = league != nullptr ? league->league_id : 0;
    // Ability is graded for the team's own league, potential for its parent league if it has one.
    // A league 205 under 100 uses 205 and 100; if league 100 cannot be found, potential uses 0.
    int32_t potential_league = ability_league;
    if (league != nullptr && league->parent_league_id != 0)
        potential_league = db->get_league(league->parent_league_id) != nullptr ? league->parent_league_id : 0;
    // The settings keep player ids without their clubs, so the clubs are walked again to group the
    // offers under a heading. A player who has since left the candidate clubs finds no row.
    for (TEAM* candidate : list_shop_candidates(own))
    {
        bool first = true;
        for (PLAYER* p : list_organization_by_career(candidate))
        {
            if (std::find(offers.begin(), offers.end(), p->id) == offers.end())
                continue;
            // Must come before the grades are read below, so that they follow the chosen ratings
            // source.
            apply_scouting_report(p->id, scout);
            // The heading waits for the club's first offer, so clubs without one leave no empty
            // heading.
            if (first)
            {
                offers_grid->set_columns(1, one);
                offers_grid->set_row_height(static_cast<int16_t>(R));
                offers_grid->new_cell_label(0, row++, (std::string(candidate->get_name(true).c_str()) + " offers: ").c_str(),
                                            lsti::style("VERDANA_BLACK"));
                first = false;
            }
            // The heading row has switched the grid to one column and the normal height; each
            // player row sets eight columns and the height for the picture again.
            offers_grid->set_columns(8, eight);
            offers_grid->set_row_height(40);
            auto* holder = offers_grid->new_cell_label(0, row, "", lsti::style("BLANK"));
            if (holder != nullptr)
                lsti::add_picture(holder, 0, 0, p);
            offers_grid->new_cell_button(1, row, p->get_full_name(false).c_str(),
                                         lsti::style("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                         APP_FRAMEWORK::global_handle_callback, -1005, p->id, WM_CLICK_RELEASE);
            offers_grid->new_cell_label(2, row, get_position_string(lsti::position_code(*p), false).c_str(),
                                        lsti::style("VERDANA_BLACK"));
            offers_grid->new_cell_label(3, row, std::to_string(p->age).c_str(), lsti::style("VERDANA_BLACK"));
            int16_t trade_column = 7;
            // Withheld grades are tested first, so dashes appear whatever display the world uses.
            // Otherwise 1 shows numbers and 0 shows stars.
            if (dashes)
            {
                offers_grid->new_cell_label(5, row, "-", lsti::style("VERDANA_BLACK"));
                offers_grid->new_cell_label(6, row, "-", lsti::style("VERDANA_BLACK"));
            }
            else if (display == 1)
            {
                const int32_t a = p->get_ability_grade(ability_league);
                const int32_t b = p->get_potential_grade(potential_league);
                offers_grid->new_cell_label(5, row, std::to_string(a).c_str(), get_grade_style(a));
                offers_grid->new_cell_label(6, row, std::to_string(b).c_str(), get_grade_style(b));
            }
            else if (display == 0)
            {
                const int32_t a = p->get_ability_grade(ability_league);
                const int32_t b = p->get_potential_grade(potential_league);
                offers_grid->set_cell(5, row, new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(a), true,
                                                             &lsti::style("VERDANA_BLACK"), nullptr, 0, 0));
                offers_grid->set_cell(6, row, new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(b), false,
                                                             &lsti::style("VERDANA_BLACK"), nullptr, 0, 0));
            }
            else
                trade_column = 5;
            // The command's value is the id of the player offered, from which the handler can tell
            // the rows apart.
            offers_grid->new_cell_button(trade_column, row, translate("Trade"),
                                         lsti::style("VERDANA_BLUE_BOLD_SMALL_BUTTON"), page_handle_callback,
                                         COMMAND_TRADE_FOR_OFFER, p->id, WM_CLICK_RELEASE);
            // With a heading in row 0 and two offers from the first club, its name is in row 1,
            // the players in 2 and 3, and the next club's name in 4.
            ++row;
        }
    }
    right->add_object(offers_grid, true);
    // A value of -1 means there is no position to go back to. The position can only be restored
    // now that the rows exist, and the visible rows are updated after the scroll value has
    // changed.
    if (offers_scroll_position != -1)
    {
        offers_grid->scroll.set_value(offers_scroll_position);
        offers_grid->update_visible_rows();
    }
}

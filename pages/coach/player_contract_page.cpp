/*
 * Runs the page on which a manager builds, edits and submits a contract offer to a player.
 * create_page builds the frame, the bottom buttons and the selected tab; handle_page then receives
 * the controls' commands, checks that the offer is still the manager's own and open, and passes
 * edits to apply_offer_edit. That method changes only the offer, and its result tells handle_page
 * whether to refresh the summary, recreate the page or both. current_offer and information_text
 * are the shared state: without the first, or with the second filled, offer commands do nothing.
 * Pages are made from a saved link or from plain numbers, through the two functions registered at
 * the end.
 */
#include "pages/coach/player_contract_page.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/team_palette.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/coach/offer_summary.h"
#include "pages/coach/player_contract_page_commands.h"
#include "pages/shell/shell_pages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/page_link.h"
#include "util/random_numbers.h"

namespace player_contract_page_impl
{
constexpr int32_t KEY_F1 = 67;
constexpr intptr_t GLOBAL_FORWARD = -1001;
constexpr intptr_t GLOBAL_OPEN_PLAYER = -1005;

HUMAN_MANAGER* current_manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

bool is_commissioner()
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->is_commissioner();
}

// Ids of 0 and below stand for no league and give null without a lookup.
LEAGUE* league_of(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

// The top of a league's chain of parents (bounded, so a broken chain cannot loop).
LEAGUE* top_league(int32_t id)
{
    LEAGUE* league = league_of(id);
    for (int32_t guard = 0; league != nullptr && league->parent_league_id > 0 && guard < 16; ++guard)
    {
        LEAGUE* parent = league_of(league->parent_league_id);
        // A parent id that finds no league ends the climb at the last league found, not at null.
        if (parent == nullptr)
            break;
        league = parent;
    }
    return league;
}

// year counts from 1 and is not checked here; the caller must keep it within 1 to
// PLAYER_CONTRACT_MAX_YEARS, or the table is indexed out of range.
int32_t* salary_field(CONTRACT_OFFER* offer, int32_t year)
{
    return &(offer->*player_contract_salary_members[year - 1]);
}

// Takes 64 bits so that the caller's sum cannot overflow before it is limited. Subtracting past
// zero stops at 0.
int32_t clamp_money(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX));
}

// A money edit's text as a stored amount (the database's reading, in 32 bits); false
// when the text reads as a negative amount.
bool read_money(const char* text, int32_t* out)
{
    // The target is written in both cases: a negative amount is stored as 0 and reported by false,
    // which tells the caller that the edit's text no longer matches the stored value.
    KWEL_STRING copy(text != nullptr ? text : "");
    const int32_t amount = db != nullptr ? db->parse_money(copy) : static_cast<int32_t>(std::atol(copy.c_str()));
    *out = std::max<int32_t>(amount, 0);
    return amount >= 0;
}

// The leading decimal number of a text (0 when none) within an int16 field's range.
int16_t read_short(const char* text)
{
    // "600" gives 600, "-5" gives 0 and "70000" gives 32767. Reading in 64 bits first lets the
    // clamp see the real size before the value is narrowed.
    if (text == nullptr)
        return 0;
    errno = 0;
    const long long v = std::strtoll(text, nullptr, 10);
    return static_cast<int16_t>(std::clamp<long long>(v, 0, 32767));
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

int32_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return r > 0 ? r : 20;
}

// One step button of a salary row. A row's command is base plus its year, and apply_offer_edit
// finds the amount again by base.
struct STEP_BUTTON
{
    const char* caption;
    int32_t base;
    int32_t amount; // in the shown currency; negative subtracts
};
constexpr STEP_BUTTON STEP_BUTTONS[6] = {
    {"+ $1m", CONTRACT_COMMAND_PLUS_1M, 1000000},       {"+ $100k", CONTRACT_COMMAND_PLUS_100K, 100000},
    {"+ $10k", CONTRACT_COMMAND_PLUS_10K, 10000},       {"- $10k", CONTRACT_COMMAND_MINUS_10K, -10000},
    {"- $100k", CONTRACT_COMMAND_MINUS_100K, -100000}, {"- $1m", CONTRACT_COMMAND_MINUS_1M, -1000000},
};

struct MOOD
{
    int32_t from;
    const char* word;
};
// Sorted from the highest floor down, because the first match wins: 76 gives "Very Good" and 75
// gives "Good". A new step must go in at its place, and the INT32_MIN entry must stay last to
// catch the rest.
constexpr MOOD MOODS[7] = {{91, "Great"},        {76, "Very Good"}, {56, "Good"},  {41, "Normal"},
                           {31, "Unhappy"},      {11, "Very Unhappy"}, {INT32_MIN, "Angry"}};
} // namespace player_contract_page_impl

namespace pcpi = player_contract_page_impl;

const char* get_contract_mood_word(int32_t morale)
{
    for (const pcpi::MOOD& m : pcpi::MOODS)
        if (morale >= m.from)
            return m.word;
    return "Angry";
}

// Reads player id, offer kind and tab in the order write_to_page_link writes them; both must
// change together. A failed read marks the link as failed and returns early, so the page object
// exists but has no photo loaded, and only what was read before the failure is set.
PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE(PAGE_LINK& link) : PAGE_BASE(CONTRACT_PAGE_ID)
{
    int32_t id = -1;
    uint8_t kind = 0;
    if (!link.read_long(&id) || !link.read_byte(&kind) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
    // Any nonzero kind becomes 1, so later comparisons meet only two values.
    offer_kind = kind != 0 ? 1 : 0;
    int32_t tab = 1;
    if (!link.read_long(&tab) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    load_photo();
}

PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE(int32_t player_id, uint8_t kind, int32_t tab)
    : PAGE_BASE(CONTRACT_PAGE_ID)
{
    user_id = player_id;
    offer_kind = kind != 0 ? 1 : 0;
    tab_item_id = tab;
    load_photo();
}

PLAYER_CONTRACT_PAGE::~PLAYER_CONTRACT_PAGE() = default;

// A failure on the id or the kind is fatal, since the page could not be found again without them.
// A failure on the tab is only reported, and the method still returns true.
bool PLAYER_CONTRACT_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || !link->write_byte(offer_kind) || link->has_failed())
        fatal_error("PLAYER_CONTRACT_PAGE::write_to_page_link - unable to write user id to page link");
    // Always the offer tab: a page reopened from the history starts on the offer.
    if (!link->write_long(1u) || link->has_failed())
        error_msgbox("PLAYER_CONTRACT_PAGE::write_to_page_link - unable to write tab item id from page link");
    return true;
}

void PLAYER_CONTRACT_PAGE::load_photo()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player != nullptr)
        APP_FRAMEWORK::load_person_picture(player, &photo, true);
}

// Each path must release the key queue it took, and does so before help opens or the base class
// runs. A help request that meets an open dialog stays set and is tried again on a later call.
WM_RESULT_CODE PLAYER_CONTRACT_PAGE::monitor()
{
    take_key_queue();
    const bool f1 = peek_last_key() == pcpi::KEY_F1;
    // Help waits while a dialog or pop-up is open: the key is theirs.
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        // The key was only peeked at, so it is removed here once it is acted on. A request that
        // came through help_requested leaves the queue as it is.
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(CONTRACT_PAGE_ID, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

// Null without a database, a manager or a club, which handle_page takes as a reason to ignore
// offer commands.
TEAM* PLAYER_CONTRACT_PAGE::manager_team() const
{
    const HUMAN_MANAGER* manager = pcpi::current_manager();
    return manager != nullptr && manager->team_id > 0 && db != nullptr ? db->get_team(manager->team_id) : nullptr;
}

// Applies one command to the given offer and touches no page member, so the caller does the
// redrawing. text serves the edit fields and value the lists and check marks; a value outside a
// command's range leaves the offer unchanged where the command checks it.
OFFER_EDIT_RESULT PLAYER_CONTRACT_PAGE::apply_offer_edit(CONTRACT_OFFER* offer, int32_t command, const char* text,
                                                         int32_t value, double currency_factor)
{
    if (offer == nullptr)
        return OFFER_EDIT_RESULT::NOTHING;
    // Salary commands carry their year in the last two digits: 1203 would split into base 1200 and
    // year 3. Commands with year 0, or a base outside the salary range, go on to the switch, so a
    // single command must not be numbered where it would read as a salary row and year.
    const int32_t base = command / 100 * 100;
    const int32_t year = command - base;
    if (base >= CONTRACT_COMMAND_SALARY && base <= CONTRACT_COMMAND_MINUS_1M && year >= 1 &&
        year <= PLAYER_CONTRACT_MAX_YEARS)
    {
        int32_t* salary = pcpi::salary_field(offer, year);
        if (base == CONTRACT_COMMAND_SALARY)
        {
            // A negative entry was stored as 0, so the page is rebuilt to replace the text still
            // standing in the edit.
            const bool kept = pcpi::read_money(text, salary);
            return kept ? OFFER_EDIT_RESULT::REFRESH_SUMMARY : OFFER_EDIT_RESULT::REFRESH_AND_REBUILD;
        }
        for (const pcpi::STEP_BUTTON& b : pcpi::STEP_BUTTONS)
            if (b.base == base)
            {
                // The step is in shown currency and the salary in stored units, so it is divided
                // by the factor: at 0.5, "+ $100k" adds 200,000 stored, which shows as $100,000. A
                // factor of 0 or below counts as 1, which avoids a division by zero.
                const double factor = currency_factor > 0.0 ? currency_factor : 1.0;
                const int64_t step = round_to_long(static_cast<double>(b.amount) / factor);
                *salary = pcpi::clamp_money(static_cast<int64_t>(*salary) + step);
                return OFFER_EDIT_RESULT::REBUILD;
            }
        return OFFER_EDIT_RESULT::NOTHING;
    }
    switch (command)
    {
    case CONTRACT_COMMAND_YEARS:
        // Out-of-range counts are refused, not clamped. Shortening the contract leaves the later
        // salaries stored; the sums skip them, and they count again if the years are raised.
        if (value < 1 || value > PLAYER_CONTRACT_MAX_YEARS)
            return OFFER_EDIT_RESULT::NOTHING;
        offer->years = static_cast<uint8_t>(value);
        return OFFER_EDIT_RESULT::REBUILD;
    case CONTRACT_COMMAND_TYPE:
        if (value == 1)
        {
            if (offer->is_major == 0)
            {
                // Back from a minor-league choice: the first season and league as a
                // fresh offer has them, so the salary rows name real seasons.
                CONTRACT_OFFER fresh;
                fresh.init(offer->player_id, offer->contract_team_id, offer->offer_kind, true);
                offer->season_year = fresh.season_year;
                offer->contract_league_id = fresh.contract_league_id;
            }
            offer->is_major = 1;
        }
        else
        {
            // The assignment below resets the contract part as a whole. The two ids are put back
            // because handle_page ignores commands for an offer whose team or player does not
            // match. The season and league are not kept, which is why the way back to a major
            // league offer fetches them afresh.
            const int32_t team_id = offer->contract_team_id;
            const int32_t player_id = offer->player_id;
            static_cast<PLAYER_CONTRACT&>(*offer) = PLAYER_CONTRACT();
            offer->is_major = 0;
            offer->contract_team_id = team_id;
            offer->player_id = player_id;
        }
        return OFFER_EDIT_RESULT::REBUILD;
    case CONTRACT_COMMAND_NO_TRADE:
        offer->no_trade = value == 1 ? 1 : 0;
        return OFFER_EDIT_RESULT::REFRESH_SUMMARY;
    case CONTRACT_COMMAND_OPTION:
        // 0 is no option, 1 the team's, 2 the player's and 3 both, which the summary calls a
        // mutual option.
        if (value < 0 || value > 3)
            return OFFER_EDIT_RESULT::NOTHING;
        offer->last_year_team_option = (value == 1 || value == 3) ? 1 : 0;
        offer->last_year_player_option = (value == 2 || value == 3) ? 1 : 0;
        return OFFER_EDIT_RESULT::REFRESH_SUMMARY;
    case CONTRACT_COMMAND_MINIMUM_PA:
        offer->minimum_pa = pcpi::read_short(text);
        return OFFER_EDIT_RESULT::REFRESH_SUMMARY;
    case CONTRACT_COMMAND_MINIMUM_IP:
        offer->minimum_ip = pcpi::read_short(text);
        return OFFER_EDIT_RESULT::REFRESH_SUMMARY;
    case CONTRACT_COMMAND_MINIMUM_PA_BONUS:
    case CONTRACT_COMMAND_MINIMUM_IP_BONUS:
    case CONTRACT_COMMAND_PITCHER_AWARD_BONUS:
    case CONTRACT_COMMAND_HITTER_AWARD_BONUS:
    {
        // The four bonus edits differ only in the field they fill; a negative entry becomes 0 and
        // forces a rebuild, as with salaries.
        int32_t* field = command == CONTRACT_COMMAND_MINIMUM_PA_BONUS   ? &offer->minimum_pa_bonus
                         : command == CONTRACT_COMMAND_MINIMUM_IP_BONUS ? &offer->minimum_ip_bonus
                         : command == CONTRACT_COMMAND_PITCHER_AWARD_BONUS ? &offer->cyyoung_bonus
                                                                           : &offer->mvp_bonus;
        return pcpi::read_money(text, field) ? OFFER_EDIT_RESULT::REFRESH_SUMMARY
                                             : OFFER_EDIT_RESULT::REFRESH_AND_REBUILD;
    }
    default:
        return OFFER_EDIT_RESULT::NOTHING;
    }
}

// Overwrites the offer's terms with what the player asks for, or with an empty minor league deal
// if he would accept one. Nothing is submitted; handle_page recreates the page so the controls
// show the new terms.
bool PLAYER_CONTRACT_PAGE::meet_demand(PLAYER* player, CONTRACT_OFFER* offer, int32_t team_id, uint8_t kind)
{
    if (player == nullptr || offer == nullptr)
        return false;
    CONTRACT_OFFER demand;
    if (player->would_accept_minor_league_contract(team_id, false))
    {
        demand.init(player->id, team_id, kind, false);
        demand.is_major = 0;
    }
    else
        demand = kind == CONTRACT_OFFER_EXTENSION ? player->get_extension_demand(team_id)
                                                  : player->get_contract_demand(team_id);
    // The contract terms only: the offer keeps its id, date, state and count.
    static_cast<PLAYER_CONTRACT&>(*offer) = static_cast<const PLAYER_CONTRACT&>(demand);
    offer->offer_kind = kind;
    return true;
}

// Returns the first reason that forbids a new offer, or an empty text when talks are open. The
// order decides which message is seen when several apply. shown is filled only for a pending or
// favoured offer, so it may be null beside a refusal.
std::string PLAYER_CONTRACT_PAGE::find_offer_refusal(PLAYER* player, int32_t team_id, uint8_t kind, bool online,
                                                     CONTRACT_OFFER** shown)
{
    if (shown != nullptr)
        *shown = nullptr;
    if (player == nullptr)
        return std::string();
    if (kind == CONTRACT_OFFER_EXTENSION)
    {
        // The running year counts as left: in a 5-year contract, current_year 3 leaves 2 and
        // passes, while current_year 2 leaves 3 and is refused. An extension already agreed
        // refuses as well.
        const int32_t left = static_cast<int32_t>(player->contract.years) - player->contract.current_year;
        if (left > 2 || player->contract_extension.years > 0)
            return translate("The player is not in his last or next to last contract year.");
        // With two years left, a player of 33 or younger needs both attachment and morale at 50 or
        // more to listen; at 34 this test no longer applies.
        if (left == 2 && player->age <= 33 &&
            (player->get_team_attachment(team_id) <= 49 || player->calculate_morale() <= 49))
            return translate("This player will not listen to offers until he is in his last contract year.");
        if (player->will_test_free_agency(team_id))
            return translate(
                "The player has indicated that he will test free agency and will not listen to any offers.");
    }
    if (player->has_pending_offer_from(team_id, kind))
    {
        if (shown != nullptr)
            *shown = player->find_pending_offer_from(team_id, kind);
        return translate(
            "You have recently submitted an offer. Please wait for the response before you make a new offer.");
    }
    // Online, a favoured offer does not block a new one, so this test is skipped there.
    if (!online && player->has_best_offer_from(team_id))
    {
        if (shown != nullptr && db != nullptr)
            *shown = db->get_contract_offer(player->best_contract_offer_id);
        return translate("The player already favors your last offer, you can not make a different offer now.");
    }
    if (player->refuses_offers_from(team_id))
        return translate("The player refuses to negotiate with you.");
    return std::string();
}

// Tab changes are handled first, before the offer checks, so the tabs work even when no offer can
// be edited. After that the order is ownership, refusal, submit, submitted state and edits; each
// check relies on the ones before it.
WM_RESULT_CODE PLAYER_CONTRACT_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    if (object != nullptr && object == frame)
    {
        new PLAYER_CONTRACT_PAGE(user_id, offer_kind, frame->selected_id); // the content area owns it
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(user_data_1);
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    TEAM* team = manager_team();
    // The controls that send these stand only over the manager's own open offer; a
    // command from elsewhere, or after the manager lost his club, changes nothing.
    if (player == nullptr || team == nullptr || current_offer == nullptr || current_offer->is_withdrawn() ||
        current_offer->contract_team_id != team->team_id || current_offer->player_id != player->id)
        return WM_RESULT_NOTHING;
    // A refusal shows an offer for reading only.
    if (!information_text.empty())
        return WM_RESULT_NOTHING;
    if (command == CONTRACT_COMMAND_SUBMIT)
    {
        // The enabling rules again, as they stand now.
        if (current_offer->submitted != 0)
            return WM_RESULT_NOTHING;
        const HUMAN_MANAGER* manager = pcpi::current_manager();
        // Composes the whole summary again instead of trusting the button's state, because money
        // and approval may have changed since the page was drawn.
        const OFFER_SUMMARY check =
            compose_offer_summary(player, current_offer, offer_kind, team, pcpi::league_of(team->league_id),
                                  pcpi::league_of(manager != nullptr ? manager->league_id : 0), pcpi::is_commissioner());
        if (!check.submit_enabled)
            return WM_RESULT_NOTHING;
        player->register_contract_offer(current_offer);
        return WM_RESULT_RECREATE_PAGE;
    }
    if (current_offer->submitted != 0)
        return WM_RESULT_NOTHING;
    if (command == CONTRACT_COMMAND_MEET_DEMAND)
        return meet_demand(player, current_offer, team->team_id, offer_kind) ? WM_RESULT_RECREATE_PAGE
                                                                             : WM_RESULT_NOTHING;
    // text points into the edit's own string, so it is valid only while that control lives; the
    // edit is applied before any rebuild is asked for. A list's selection replaces the value sent
    // with the command.
    const char* text = nullptr;
    int32_t value = static_cast<int32_t>(user_data_2);
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
        text = edit->text.c_str();
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
        value = list->selected_value;
    // db needs no test here: the player was found through it, and a null player has already
    // returned.
    const double factor = db->get_financial_coefficient();
    switch (apply_offer_edit(current_offer, command, text, value, factor))
    {
    case OFFER_EDIT_RESULT::NOTHING:
        return WM_RESULT_NOTHING;
    case OFFER_EDIT_RESULT::REFRESH_SUMMARY:
        // Only the summary is made anew, so the control being edited stays in place.
        create_offer_summary();
        return WM_RESULT_NOTHING;
    case OFFER_EDIT_RESULT::REBUILD:
        return WM_RESULT_RECREATE_PAGE;
    case OFFER_EDIT_RESULT::REFRESH_AND_REBUILD:
        create_offer_summary();
        return WM_RESULT_RECREATE_PAGE;
    }
    return WM_RESULT_NOTHING;
}

// Drops the pointers and texts of an earlier build first, so that an early return leaves nulls and
// not stale pointers. A leftover information_text would also keep handle_page refusing commands.
void PLAYER_CONTRACT_PAGE::create_page()
{
    frame = nullptr;
    summary_box = nullptr;
    submit_button = nullptr;
    meet_demand_button = nullptr;
    profile_button = nullptr;
    current_offer = nullptr;
    summary_text.clear();
    information_text.clear();
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr)
        return;
    // Static, so the array outlives this call and is shared by all pages of this kind; the
    // captions are set again on each build.
    static PANEL_FRAME_TAB tabs[2];
    tabs[0].set(translate("Contract Offer"), 0, CONTRACT_TAB_OFFER, 0, 0);
    tabs[1].set(translate("Scouting Reports"), 0, CONTRACT_TAB_SCOUTING, 0, 0);
    // A page without a size yet is built at 640 by 480. The frame takes inclusive edges, hence the
    // minus 1.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                            nullptr, tabs, 2, tab_item_id, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                            page_handle_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("PLAYER_CONTRACT_PAGE::create_page - unable to create panel frame");
    // The page owns the frame from the start, so a refused title leaves nothing behind.
    add_object(frame, true);
    frame->right_callback = APP_FRAMEWORK::global_handle_callback;
    frame->right_user_data_1 = pcpi::GLOBAL_FORWARD;
    frame->right_user_data_2 = 0;

    const std::string main_title = player->get_full_name(true).c_str();
    const std::string sub_title = std::string(player->get_short_name(true).c_str()) + " ";
    const std::string link_title = sub_title + frame->get_selected_caption();
    COLOUR colour_1 = COLOUR_INVISIBLE, colour_2 = COLOUR_INVISIBLE;
    const TEAM* club = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    // The first entry stays null. The second is the club's logo and the third its parent club's,
    // or the club's own again when there is no parent logo. A club without a logo leaves all three
    // null.
    const IMAGE* images[3] = {nullptr, nullptr, nullptr};
    if (club != nullptr)
    {
        // Unpacks a colour held as 0xRRGGBB and makes it opaque: 0x1A2B3C gives 26, 43 and 60.
        const auto rgb = [](int32_t c)
        {
            return make_colour(255, (static_cast<uint32_t>(c) >> 16) & 0xFF, (static_cast<uint32_t>(c) >> 8) & 0xFF,
                               static_cast<uint32_t>(c) & 0xFF);
        };
        colour_2 = rgb(club->get_background_color());
        // The club's text colour where it reads on its background, else white or black.
        colour_1 = get_readable_team_text_colour(rgb(club->get_text_color()), colour_2);
        if (club->get_logo_image().get_width() > 0)
        {
            images[1] = &club->get_logo_image();
            const TEAM* parent = club->parent_team_id > 0 ? db->get_team(club->parent_team_id) : nullptr;
            images[2] =
                parent != nullptr && parent->get_logo_image().get_width() > 0 ? &parent->get_logo_image() : &club->get_logo_image();
        }
    }
    if (!set_title(main_title.c_str(), sub_title.c_str(), link_title.c_str(), colour_1, colour_2,
                   club != nullptr ? images : nullptr))
    {
        error_msgbox("PLAYER_CONTRACT_PAGE::create_page - unable to set title");
        return;
    }
    submit_button = new WM_BUTTON(0, 0, -1, -1, pcpi::style("PANEL_ACTION_BUTTON"), translate("Submit Offer"),
                                  nullptr, page_handle_callback, CONTRACT_COMMAND_SUBMIT, 0, WM_CLICK_RELEASE);
    submit_button->set_enabled(false);
    frame->add_bottom_object(submit_button);
    meet_demand_button = new WM_BUTTON(0, 0, -1, -1, pcpi::style("PANEL_ACTION_BUTTON"), translate("Meet Demand"),
                                       nullptr, page_handle_callback, CONTRACT_COMMAND_MEET_DEMAND, 0,
                                       WM_CLICK_RELEASE);
    meet_demand_button->set_enabled(false);
    frame->add_bottom_object(meet_demand_button);
    // Goes to the application's global callback, not to handle_page, so it works without an
    // editable offer.
    auto* profile = profile_button = new WM_BUTTON(0, 0, -1, -1, pcpi::style("PANEL_ACTION_BUTTON"), translate("Go to Player Profile"),
                                  nullptr, APP_FRAMEWORK::global_handle_callback, pcpi::GLOBAL_OPEN_PLAYER, player->id,
                                  WM_CLICK_RELEASE);
    frame->add_bottom_object(profile);
    // The buttons are made before the tab's content, so they exist while it is being built.
    if (frame->selected_id == CONTRACT_TAB_OFFER)
        create_offer_builder();
    else if (frame->selected_id == CONTRACT_TAB_SCOUTING)
        create_scouting_report();
}

// Fills the builder's area with a message in place of the offer controls. Storing it in
// information_text is what makes handle_page treat the offer as read-only. The frame and the
// builder's left edge, width and row count must be set before the call.
void PLAYER_CONTRACT_PAGE::show_information(const char* message)
{
    const int16_t one[1] = {1};
    const int32_t r = pcpi::row_height();
    // Edges are inclusive: left 10 and width 300 end at 309.
    auto* box = new WM_GRID(static_cast<int16_t>(builder_left), 0,
                            static_cast<int16_t>(builder_left + builder_width - 1),
                            static_cast<int16_t>(r * builder_rows - 1), 1, one, static_cast<int16_t>(builder_rows),
                            pcpi::style("GRID_BLUE_LINES_FILL_LINES"), pcpi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    box->new_cell_label(0, 0, translate("Information"), pcpi::style("GRID_TITLE_LEFT"));
    box->new_cell_label(0, 1, message, pcpi::style("PANEL_PROFILE_LABEL"));
    frame->add_object(box, true);
    information_text = message;
}

namespace player_contract_page_impl
{
// True means only that a page was made. A link that could not be read is reported by its own
// failed mark, set in the constructor.
bool make_contract_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new PLAYER_CONTRACT_PAGE(link); // the content area owns it
    return true;
}

// The navigation's way: the player, the offer kind (0 or 1) and the tab.
bool open_contract_page(const int32_t* values, int32_t count)
{
    // Only the player id is required. A missing or unknown kind becomes 0 and a missing or unknown
    // tab the offer tab: {12, 1} opens player 12 with kind 1 on the offer.
    if (app_page_manager == nullptr || values == nullptr || count < 1)
        return false;
    const uint8_t kind = count >= 2 && values[1] == 1 ? 1 : 0;
    const int32_t tab = count >= 3 && values[2] == CONTRACT_TAB_SCOUTING ? CONTRACT_TAB_SCOUTING : CONTRACT_TAB_OFFER;
    new PLAYER_CONTRACT_PAGE(values[0], kind, tab);
    return true;
}
} // namespace player_contract_page_impl

// Has to run before the page can be asked for by its id, whether from a saved link or by the
// navigation.
void register_player_contract_page()
{
    register_page_maker(CONTRACT_PAGE_ID, pcpi::make_contract_page);
    register_page_opener(CONTRACT_PAGE_ID, pcpi::open_contract_page);
}

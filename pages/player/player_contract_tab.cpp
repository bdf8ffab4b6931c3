// The contract and status tab.
#include <algorithm>
#include <string>

#include "gui/app/panel_frame.h"
#include "app/framework/local_user.h"
#include "gui/app/table.h"
#include "model/mail/mail_message.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "pages/list_panels/message_list_panel.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/world/league.h"
#include "pages/player/player_contract_rows.h"
#include "pages/player/player_page.h"
#include "pages/player/player_panel_grid.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace player_contract_tab_impl
{
// Builds the contract, extension and roster status rows of a player and lays out the two tabs that
// show his contract and his messages. The row builders read the player and the rules of his
// league, use the small helpers to append styled lines, and return early when the rest would not
// apply. create_contract_status_tab places their results in three grids beside the player header.
// The news tab works apart from them: it collects messages into player_messages, settles the
// selection, and then builds the list and shows the message.
const std::vector<int16_t> one = {1};
const std::vector<int16_t> halves = {1, 1};
const std::vector<int16_t> third = {1, 2};

// Translates the text itself, as message and remark do, so callers pass the untranslated English.
void title(STAT_LINES* lines, const char* text)
{
    lines->push_back({{{translate(text), "GRID_TITLE_LEFT"}}, one});
}
void message(STAT_LINES* lines, const char* text)
{
    lines->push_back({{{translate(text), "GRID_ENTRY"}}, one});
}
void remark(STAT_LINES* lines, const char* text)
{
    lines->push_back({{{translate(text), "GRID_ENTRY_RIGHT"}}, one});
}
// Unlike title, this translates nothing: labels and values are often joined from translated pieces
// and numbers, so the caller has to translate them.
void row(STAT_LINES* lines, const std::string& label, const std::string& value,
         const std::vector<int16_t>& columns = halves)
{
    lines->push_back({{{label, "PANEL_PROFILE_LABEL"}, {value, "GRID_ENTRY_RIGHT"}}, columns});
}

// Without a database there is no currency format, and the bare number is shown.
std::string money(int32_t amount)
{
    return db != nullptr ? db->format_money(amount, true).c_str() : std::to_string(amount);
}

// Zero and one both take the singular: 1 gives "1 Year", 3 gives "3 Years".
std::string years_text(int32_t n)
{
    return std::to_string(n) + translate(n <= 1 ? " Year" : " Years");
}

std::string option_tag(const PLAYER_CONTRACT& c)
{
    // Both flags together must be tested first, or a mutual option would read as a team option.
    if (c.last_year_team_option != 0 && c.last_year_player_option != 0)
        return translate("Mutual Opt.");
    if (c.last_year_team_option != 0)
        return translate("Team Opt.");
    if (c.last_year_player_option != 0)
        return translate("Player Opt.");
    return std::string();
}

// Contract years past the tenth hold no salary: a stored count above ten reads ten.
int32_t contract_years(const PLAYER_CONTRACT& c)
{
    // Twelve stored years read as ten, so the salary loops stop at get_salary(9). Rows that report
    // the length of the deal use c.years directly.
    return std::min<int32_t>(c.years, PLAYER_CONTRACT_MAX_YEARS);
}

// The clause rows; false when none was shown.
bool add_clauses(STAT_LINES* lines, const PLAYER_CONTRACT& c, bool extension)
{
    bool any = false;
    // The comma keeps the row and the flag in one statement under the if, here and below.
    // Splitting them without braces would set the flag for every contract.
    if (c.no_trade != 0)
        row(lines, translate("NO TRADE CLAUSE"), ""), any = true;
    // The required plate appearances decide whether the row appears, not the amount of the bonus;
    // the innings row below follows the same rule.
    if (c.minimum_pa > 0)
        row(lines,
            std::string(translate("Bonus for min. ")) + std::to_string(c.minimum_pa) + translate(" PA"),
            money(c.minimum_pa_bonus)),
            any = true;
    if (c.minimum_ip > 0)
        row(lines,
            std::string(translate("Bonus for min. ")) + std::to_string(c.minimum_ip) + translate(" IP"),
            money(c.minimum_ip_bonus)),
            any = true;
    // The extension flag changes the wording of the two award rows and nothing else.
    if (c.mvp_bonus > 0)
        row(lines, translate(extension ? "Best Hitter Award Bonus" : "Hitter Award Bonus"),
            money(c.mvp_bonus)),
            any = true;
    if (c.cyyoung_bonus > 0)
        row(lines, translate(extension ? "Best Pitcher Award Bonus" : "Pitcher Award Bonus"),
            money(c.cyyoung_bonus)),
            any = true;
    return any;
}

// The league whose rules apply: the league's parent when it has one.
LEAGUE* rules_league_of(int32_t league_id)
{
    // Goes up one level and no further. The result is null when there is no database or either
    // league is not found, so callers must test it.
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league != nullptr && league->parent_league_id > 0)
        return db->get_league(league->parent_league_id);
    return league;
}
} // namespace player_contract_tab_impl

namespace pct = player_contract_tab_impl;

STAT_LINES build_contract_information_lines(PLAYER& player)
{
    STAT_LINES lines;
    pct::title(&lines, "Contract Information");
    const PLAYER_CONTRACT& c = player.contract;
    // Free agency is tested before the contract, so whatever terms are still stored for a free
    // agent are not shown.
    if (player.free_agent != 0)
    {
        pct::message(&lines, "Free Agent!");
        return lines;
    }
    if (c.is_major == 0)
    {
        pct::message(&lines, "Minor League Contract");
        return lines;
    }
    const int32_t years = pct::contract_years(c);
    pct::row(&lines, translate("Contract Type"), translate("Major League Contract"));
    // The first season counts as a year of the contract, hence the minus one: three years from
    // 2006 expire after 2008.
    pct::row(&lines, translate("Expires"),
             std::string(translate("After ")) + std::to_string(c.season_year + years - 1) +
                 translate(" Season"));
    // current_year counts from zero, so this holds in the last year: a three-year contract meets
    // it at current_year 2. Only then does the renewal or arbitration remark say what comes next.
    if (LEAGUE* rules = pct::rules_league_of(player.league_id);
        rules != nullptr && c.current_year + 1 == c.years)
    {
        if (rules->is_pre_arbitration(player.id))
            pct::remark(&lines, "(Contract gets automatically renewed)");
        else if (rules->is_arbitration_eligible(player.id))
            pct::remark(&lines, "(New contract through arbitration)");
    }
    pct::row(&lines, translate("Signed prior to"), std::to_string(c.season_year) + translate(" Season"));
    pct::row(&lines, translate("Total Value when signed"), pct::money(c.get_total_value()));
    pct::row(&lines, translate("Total Years when signed"), pct::years_text(c.years));
    pct::title(&lines, "Remaining Salaries");
    // Starts at the current year, so seasons already behind him are left out: signed in 2006 for
    // three years and now at current_year 1, the rows are 2007 and 2008. The option tag goes on
    // the last row because the option concerns the last year.
    for (int32_t i = c.current_year; i < years; ++i)
        pct::row(&lines, std::to_string(c.season_year + i) + translate(" Season"),
                 (i == years - 1 ? pct::option_tag(c) : std::string()) + " " + pct::money(c.get_salary(i)),
                 pct::third);
    pct::title(&lines, "Additional Clauses & Incentives");
    // A false result means no clause row was written, and "None" fills the section instead.
    if (!pct::add_clauses(&lines, c, false))
        pct::row(&lines, translate("None"), "");
    return lines;
}

STAT_LINES build_contract_extension_lines(const PLAYER& player)
{
    STAT_LINES lines;
    pct::title(&lines, "Contract Extension Information");
    const PLAYER_CONTRACT& c = player.contract_extension;
    // Zero years is the mark of no extension. It is tested before is_major so that an empty record
    // does not read as a minor league contract.
    if (c.years == 0)
    {
        pct::message(&lines, "NO EXTENSION SIGNED");
        return lines;
    }
    if (c.is_major == 0)
    {
        pct::message(&lines, "Minor League Contract");
        return lines;
    }
    const int32_t years = pct::contract_years(c);
    pct::row(&lines, translate("Contract Type"), translate("Major League Contract"));
    pct::row(&lines, translate("Total Value"), pct::money(c.get_total_value()));
    pct::row(&lines, translate("Total Years"), pct::years_text(c.years));
    pct::title(&lines, "Salaries");
    // Seasons are named by ordinal here instead of by calendar year. n counts from one and the
    // salaries from zero, so the first season reads get_salary(0).
    for (int32_t n = 1; n <= years; ++n)
        pct::row(&lines, std::string(get_ordinal_number_string(n).c_str()) + translate(" Season"),
                 (n == years ? pct::option_tag(c) : std::string()) + " " + pct::money(c.get_salary(n - 1)));
    pct::title(&lines, "Additional Clauses & Incentives");
    // The result is not used here, so without clauses the heading stands alone.
    pct::add_clauses(&lines, c, true);
    return lines;
}

// Rows run from those that need no league to those that depend on single rules. Each rule switched
// off in the league drops its own row, and a missing league or switched-off financials end the
// list early.
STAT_LINES build_roster_status_lines(PLAYER& p)
{
    STAT_LINES lines;
    pct::title(&lines, "Roster Status Information");
    // The blank first entry lets the values 1 to 9 index the table directly.
    constexpr const char* expectations[] = {"",
                                            "No expectations in general",
                                            "Expects to be in the starting lineup",
                                            "Expects spot in the starting rotation",
                                            "Expects bullpen assignment",
                                            "Expects to be the closer",
                                            "Expects to be a bench player",
                                            "Expects a spot on the top of the lineup",
                                            "Expects a spot in the middle of the lineup ",
                                            "Expects to play in the majors"};
    // The range test protects the table; a value outside 1 to 9 leaves the row with an empty text.
    pct::row(&lines, translate("Player Expectation"),
             p.expectation >= 1 && p.expectation <= 9 ? translate(expectations[p.expectation]) : "",
             pct::third);
    LEAGUE* rules = db != nullptr ? db->get_league(p.league_id) : nullptr;
    if (rules != nullptr && rules->parent_league_id > 0)
        rules = db->get_league(rules->parent_league_id);
    // A player whose present league gives no rules is judged by the league he was in last, again
    // through its parent.
    if (rules == nullptr)
        rules = pct::rules_league_of(p.last_league_id);
    const auto none = [&]() { pct::row(&lines, translate("No matching league found!"), ""); };
    if (rules == nullptr)
    {
        none();
        return lines;
    }
    if (rules->rules_trading)
    {
        constexpr const char* statuses[] = {"Available", "Untouchable", "On Trading Block"};
        pct::row(&lines, translate("Trade Availability"),
                 p.trade_status <= 2 ? translate(statuses[p.trade_status]) : "");
    }
    // Trade availability stands above this test because it does not depend on financials; all rows
    // below it do.
    if (!rules->rules_financials)
    {
        none();
        return lines;
    }
    const int32_t m = p.mlb_service_years;
    const int32_t day_rule = rules->rules_min_service_days;
    const auto years_days = [](int32_t years, int32_t days) {
        return std::to_string(years) + translate(" Year(s)") + ", " + std::to_string(days) +
               translate(" Days");
    };
    // Total days less the days already counted as full years. With 170 days to a year, 2 years and
    // 400 days in total read "2 Year(s), 60 Days". The secondary roster row uses the same sum.
    pct::row(&lines, translate("Major League Service Time"),
             years_days(m, p.mlb_service_days - m * day_rule));
    pct::row(&lines, translate("Major League Service Time This Year"),
             std::to_string(p.mlb_service_days_this_year) + translate(" Days"));
    if (rules->rules_secondary_roster_limit != 0)
        pct::row(&lines, translate("Time on Secondary Roster"),
                 years_days(p.secondary_service_years,
                            p.secondary_service_days - p.secondary_service_years * day_rule));
    // The days of this year are stored apart here, so nothing is subtracted.
    pct::row(&lines, translate("Time as a Professional"),
             years_days(p.pro_service_years, p.pro_service_days_this_year));
    if (rules->rules_rule_5)
    {
        std::string value;
        // Too few professional years outranks the secondary roster. With 4 protected years a
        // player with 3 is ineligible, and one with 4 is protected only if he is on that roster.
        if (p.pro_service_years < p.years_protected_from_rule_5)
            value = std::string(translate("Ineligible")) + translate("(less than ") +
                    std::to_string(p.years_protected_from_rule_5) + translate(" pro years)");
        else if (p.is_on_secondary != 0)
            value = translate("Protected (on secondary roster)");
        else
            value = translate("ELIGIBLE");
        pct::row(&lines, translate("Rule 5 Draft Eligibility"), value);
    }
    if (p.is_on_waivers != 0)
    {
        std::string value;
        const int32_t d = p.days_on_waivers_left;
        // A claim is shown ahead of the countdown, since it decides where he goes. db needs no
        // test here: rules was found through it.
        if (p.claimed_team_id > 0)
            value = std::string(translate("Claimed by ")) +
                    db->get_team_name(p.claimed_team_id, false).c_str() + ", " + std::to_string(d) +
                    translate(" Day(s) left");
        else if (d == 0)
            value = translate("CLEARED WAIVERS");
        else if (d == 1)
            value = translate("Clears waivers tomorrow");
        else
            value = std::string(translate("Clears waivers in ")) + std::to_string(d) + translate(" days");
        // Added to whichever wording was chosen above.
        if (p.irrevocable_waivers != 0)
            value += translate(" (Irrevocable)");
        pct::row(&lines, translate("Waiver Status"), value);
    }
    if (rules->rules_minor_league_options)
    {
        const int32_t u = p.options_used;
        std::string value;
        // The third option is the last: while it is in use this year he is in his last option
        // year, afterwards he is out of them. With one used, two are left.
        if (u == 3)
            value = translate(p.option_used_this_year != 0 ? "Last option year" : "Out of option years");
        else if (u > 3)
            value = translate("Out of option years");
        else
            value = std::to_string(3 - u) + translate(" option year(s) left");
        pct::row(&lines, translate("Minor League Options"), value);
    }
    const int32_t a = rules->rules_salary_arbitration_minimum_years;
    const int32_t f = rules->rules_fa_minimum_years;
    // A minimum of zero leaves out the arbitration status and the estimate together.
    if (a != 0)
    {
        // The order of the tests matters, as each relies on the ones before it. With a = 3 and f =
        // 6: 0 and 1 years are not yet eligible, 2 possibly after this season, 3 and 4 eligible in
        // the offseason, 5 eligible but possibly a free agent, and from 6 on a free agent when the
        // contract ends.
        const char* value = m < a - 1    ? "Not yet eligible"
                            : m == a - 1 ? "Not yet, but possibly eligible after this season"
                            : m < f - 1  ? "Arbitration eligible in offseason"
                            : m == f - 1 ? "Eligible, but possibly free agent after season!"
                                         : "Not eligible, free agent after contract expires!";
        pct::row(&lines, translate("Salary Arbitration Status"), translate(value));
        // Covers the year before eligibility up to the last one before free agency, 2 to 5 in the
        // example above.
        if (a - 1 <= m && m < f)
        {
            // A scratch contract, cleared before the league fills it in; its first salary is the
            // estimate shown.
            PLAYER_CONTRACT estimate;
            estimate.clear();
            rules->make_renewal_contract(&p, &estimate);
            pct::row(&lines, translate("Arbitration Estimate"), pct::money(estimate.salary0));
        }
    }
    const int32_t mf = rules->rules_minor_league_fa_minimum_years;
    // Concerns a minor league contract that has run its full length with nothing signed to follow.
    // Here current_year must have reached years, while the free agent row below already appears in
    // the last year.
    if (mf != 0 && p.is_on_secondary == 0 && p.contract.is_major == 0 &&
        p.contract.current_year >= p.contract.years && p.contract_extension.years == 0)
    {
        // Either count is enough: professional years less those on the secondary roster, or less
        // those in the majors. With a minimum of 6, 7 professional, 2 secondary and 1 major league
        // year give 5 and 6, and the 6 makes him eligible.
        const bool eligible =
            !(p.pro_service_years - p.secondary_service_years < mf && p.pro_service_years - m < mf);
        pct::row(&lines, translate("Minor League Free Agency Eligibility"),
                 translate(eligible ? "Eligible after this season" : "Not eligible"));
    }
    // Compensation is shown only where the league has both an amateur draft and the compensation
    // rule, and only for a player with no extension signed.
    if (rules->is_free_agency_eligible(p.id) && p.contract.current_year + 1 >= p.contract.years &&
        p.contract_extension.years == 0 && rules->rules_amateur_draft && rules->rules_fa_compensation)
    {
        constexpr const char* types[] = {"No Compensation", "Type C", "Type B", "Type A"};
        const int32_t type = rules->get_free_agent_type(p.id);
        // The type is the index into the table; a value outside it leaves the text empty.
        pct::row(&lines, translate("Free Agent Type after Season"),
                 type >= 0 && type <= 3 ? translate(types[type]) : "");
    }
    return lines;
}

void PLAYER_PAGE::create_contract_status_tab()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    // The header has to be created first, because content_width and panel_rows are read below for
    // the space beside it.
    create_player_header();
    GUI_SKIN& skin = get_gui_skin();
    const WM_STYLE_SET& centre = skin.get_style_set("PANEL_FRAME_CENTRE");
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    const int32_t rh = player_row_height();
    // Kept in a local because content_width is overwritten a few lines down, and the layout still
    // needs the earlier value.
    const int32_t w0 = content_width;
    const int32_t x0 = centre.x_spacing + w0;
    // Splits the rest of the centre into two columns with a gap before each. With cw 1000, w0 300
    // and spacing 4, the first column starts at 304 and is 346 wide, and the second starts at 654.
    const int32_t w1 = (cw - w0) / 2 - centre.x_spacing;
    content_x = x0;
    content_width = w1;
    const int32_t r = panel_rows;
    // Builds, fills and adds one grid. At least one row is asked for, since the division for the
    // lower grid can give zero or less in a low frame.
    const auto grid =
        [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rows, const STAT_LINES& lines)
    {
        const int16_t one[] = {1};
        auto* g =
            new WM_GRID(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                        static_cast<int16_t>(y2), 1, one, static_cast<int16_t>(std::max<int32_t>(1, rows)),
                        skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                        skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        fill_stat_grid(g, lines, 0);
        frame->add_object(g, true);
    };
    grid(x0, 0, x0 + w1, r * rh, r, build_contract_information_lines(*player));
    grid(x0 + w1 + centre.x_spacing, 0, cw - 1, r * rh, r, build_contract_extension_lines(*player));
    // The status grid starts below the two upper ones and takes the height that remains, in whole
    // rows.
    content_y = rh * r + centre.y_spacing;
    content_x = x0;
    grid(x0, content_y, cw - 1, ch - 1, (ch - 1 - content_y) / rh, build_roster_status_lines(*player));
}

void PLAYER_PAGE::create_news_tab()
{
    // Emptied before the checks, so a return without a database or frame leaves no messages from
    // an earlier call.
    player_messages.clear();
    if (db == nullptr || frame == nullptr)
        return;
    db->collect_player_messages(&player_messages, user_id, message_filter);
    // The first message is chosen when nothing is selected yet (0), and an empty list sets -1. A
    // selection made earlier is kept.
    if (player_messages.count > 0 && selected_message_id == 0)
        selected_message_id = static_cast<const MAIL_MESSAGE*>(player_messages.items[0])->message_id;
    else if (player_messages.count == 0)
        selected_message_id = -1;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = frame->get_centre_width();
    const int16_t rows = static_cast<int16_t>(news_list_rows());
    int16_t row_height = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    if (row_height <= 0)
        row_height = 20;
    // The list is given the address of player_messages, which is why the messages are not held in
    // a local.
    auto* list = new MESSAGE_LIST_PANEL(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(rows * row_height),
                                        MESSAGE_LIST_NEWS, &player_messages, local_user.list_panel_setting, frame,
                                        selected_message_id);
    message_list_panel = list;
    frame->add_object(list, true);
    // Affects the title alone: a filter outside 10 to 15 takes the label of folder 10, while the
    // messages were collected with the filter as it is.
    const int32_t folder = message_filter >= 10 && message_filter <= 15 ? message_filter : 10;
    const std::string title = std::string(translate("Filter: ")) + translate(get_message_folder_label(folder));
    if (list->table != nullptr)
        list->table->set_title(title.c_str(), nullptr);
    // Comes last, once the selection and the list are in place.
    show_message();
}

int32_t PLAYER_PAGE::news_list_rows() const
{
    // Half the centre, less the list's heading and count line, in whole rows.
    GUI_SKIN& skin = get_gui_skin();
    const int32_t h = frame != nullptr ? frame->get_centre_height() : 0;
    const int32_t gap = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // The fallback of 20 must match the one in create_news_tab, which multiplies these rows by its
    // own row height.
    int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (row_height <= 0)
        row_height = 20;
    // With h 600, gap 5 and rows of 20: 594 / 2 is 297, less 22 is 275, which gives 13 rows.
    const int32_t rows = ((h - gap - 1) / 2 - 22) / row_height;
    // A low or missing frame makes the sum negative, and the list then gets no rows.
    return rows > 0 ? rows : 0;
}

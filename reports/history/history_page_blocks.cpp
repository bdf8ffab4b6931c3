/*
 * Builds the framing blocks of a history page, each along the same path: fetch a report template,
 * fill its placeholders, append it to the open page. The two sub-menus first render their entries
 * through small link or text templates, then put the results into numbered slots of a menu
 * template. The number of a page kind or leaderboard group decides both the file name behind a
 * link and which entry stands as plain text. A missing block template raises a message box and
 * drops that block alone. Blocks land in the order the caller asks for them.
 */
#include "reports/history/history_page_blocks.h"

#include <string>

#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/app_hooks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace history_page_blocks_impl
{
struct SL_PAGE
{
    const char* word;
    const char* caption;
};

// Indexed by kind minus one, so the order must follow SL_PAGE_KIND: kind 4, the fielders, reads
// SL_PAGES[3]. The upper bound 9 is written out in both getters and in the link loop of
// add_sl_page_sub_menu, and a new row needs all three raised.
constexpr SL_PAGE SL_PAGES[] = {
    {"stats", "Stats & Leaders"},
    {"batters", "Batting Register"},
    {"pitchers", "Pitching Register"},
    {"fielders", "Fielding Register"},
    {"posleaders", "Positional Leaderboards"},
    {"rookies", "Rookies"},
    {"draft", "Drafted Players"},
    {"transactions", "Transactions Log"},
    {"injuries", "Injury Log"},
};

// Captions of leaderboard groups 2 to 9, found at group minus two: group 2 gives C and group 9
// gives RF.
constexpr const char* POSITION_CAPTIONS[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// A filled entry of a menu: plain text for the page shown, a link for the others.
std::string menu_entry(TEMPLATES_ENGINE* link, TEMPLATES_ENGINE* text, bool current, const std::string& url,
                       const char* caption)
{
    TEMPLATES_ENGINE* entry = current ? text : link;
    // Without its template an entry becomes empty text, so the menu still appears with that slot
    // blank.
    if (entry == nullptr)
        return std::string();
    // The same two templates serve all entries of a menu, so the values of the previous entry go
    // first.
    entry->clear_values();
    if (!current)
        entry->set_value("URL", url.c_str());
    entry->set_escaped_value("Text", caption);
    // Returned as a std::string copy, because the next entry refills the same template.
    return entry->get_work_buffer();
}

// The link of a target of the sub-league menu.
std::string sl_page_url(int32_t kind, int32_t league_id, int32_t sub_league, int32_t year)
{
    const std::string l = std::to_string(league_id), y = std::to_string(year);
    // Transactions and injuries cover the whole league, so their names leave the sub-league out.
    // League 100, sub-league 1, year 2030 gives league_100_transactions_0_2030.html, while the
    // batters of the same place give sl_batters_100_1_2030.html.
    if (kind == SL_PAGE_TRANSACTIONS)
        return "../history/league_" + l + "_transactions_0_" + y + ".html";
    if (kind == SL_PAGE_INJURIES)
        return "../history/league_" + l + "_injuries_" + y + ".html";
    return std::string("../history/sl_") + get_sl_page_word(kind) + "_" + l + "_" +
           std::to_string(static_cast<int16_t>(sub_league)) + "_" + y + ".html";
}

std::string leaderboards_url(int32_t league_id, int32_t sub_league, int32_t group)
{
    return "../history/league_" + std::to_string(league_id) + "_" + std::to_string(sub_league) + "_" +
           std::to_string(group) + "_leaderboards.html";
}
} // namespace history_page_blocks_impl

const char* get_sl_page_word(int32_t kind)
{
    return kind >= 1 && kind <= 9 ? history_page_blocks_impl::SL_PAGES[kind - 1].word : "";
}

const char* get_sl_page_caption(int32_t kind)
{
    return kind >= 1 && kind <= 9 ? history_page_blocks_impl::SL_PAGES[kind - 1].caption : "";
}

// The result points into the sub-league's own string, so it holds only until that abbreviation
// changes or the sub-league goes away.
const char* get_history_sub_league_abbr(LEAGUE* league, SUB_LEAGUE* sub_league)
{
    if (sub_league == nullptr)
        return "";
    if (sub_league->abbr.length() == 0 && league != nullptr)
        sub_league->abbr = league->abbr;
    return sub_league->abbr.c_str();
}

void add_history_menu(DATA_FILE* file, int32_t league_id)
{
    TEMPLATES_ENGINE* menu = history_page_blocks_impl::take("history_page_menu.tpl");
    if (menu == nullptr)
    {
        error_msgbox("add_history_menu - could not load template");
        return;
    }
    menu->set_value("LEAGUE_ID", std::to_string(league_id).c_str());
    append_history_block(menu, file);
}

void add_history_title(DATA_FILE* file, const char* title)
{
    TEMPLATES_ENGINE* line = history_page_blocks_impl::take("history_title_line.tpl");
    if (line == nullptr)
    {
        error_msgbox("add_history_title - could not load template");
        return;
    }
    line->set_escaped_value("TITLE", title ? title : "");
    append_history_block(line, file);
}

void add_history_title_and_subtitle(DATA_FILE* file, const char* title, const char* subtitle)
{
    TEMPLATES_ENGINE* line = history_page_blocks_impl::take("history_title_line2.tpl");
    if (line == nullptr)
    {
        error_msgbox("add_history_title_and_subtitle - could not load template");
        return;
    }
    line->set_escaped_value("TITLE", title ? title : "");
    line->set_escaped_value("SUBTITLE", subtitle ? subtitle : "");
    append_history_block(line, file);
}

void add_history_hint(DATA_FILE* file, const char* text)
{
    TEMPLATES_ENGINE* line = history_page_blocks_impl::take("history_hint_line.tpl");
    if (line == nullptr)
    {
        error_msgbox("add_history_hint - could not load template");
        return;
    }
    line->set_escaped_value("HINT", text ? text : "");
    append_history_block(line, file);
}

void add_sl_page_sub_menu(DATA_FILE* file, LEAGUE* league, const SUB_LEAGUE*, int32_t sub_league, int32_t year,
                          int32_t kind)
{
    using namespace history_page_blocks_impl;
    if (league == nullptr)
        return;
    TEMPLATES_ENGINE* menu =
        take(league->sub_leagues.count < 2 ? "history_sl_sub_menu1.tpl" : "history_sl_sub_menu2.tpl");
    if (menu == nullptr)
    {
        error_msgbox("add_sl_page_sub_menu - could not load template");
        return;
    }
    TEMPLATES_ENGINE* link = take("history_sl_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = take("history_sl_sub_menu_text.tpl");
    const std::string l = std::to_string(league->league_id), y = std::to_string(year);
    for (int32_t i = 0; i < league->sub_leagues.count; ++i)
    {
        SUB_LEAGUE* entry = league->get_sub_league(i);
        // A sub-league that is not found is skipped without renumbering: later ones keep the slot
        // of their own index.
        if (entry == nullptr)
            continue;
        const char* abbr = get_history_sub_league_abbr(league, entry);
        const std::string url = std::string("../history/sl_") + get_sl_page_word(kind) + "_" + l + "_" +
                                std::to_string(static_cast<int16_t>(i)) + "_" + y + ".html";
        const std::string filled = menu_entry(link, text, i == sub_league, url, abbr);
        menu->set_value(("SL" + std::to_string(static_cast<int16_t>(i))).c_str(), filled.c_str());
    }
    // These links keep the sub-league and year of the page shown, so the reader changes only the
    // kind of page.
    for (int32_t j = 1; j <= 9; ++j)
    {
        const std::string filled = menu_entry(link, text, j == kind,
                                              sl_page_url(j, league->league_id, sub_league, year),
                                              get_sl_page_caption(j));
        menu->set_value(("Link" + std::to_string(j)).c_str(), filled.c_str());
    }
    append_history_block(menu, file);
}

void add_leaderboard_sub_menu(DATA_FILE* file, LEAGUE* league, const SUB_LEAGUE* sub_league_entry,
                              int32_t sub_league, int32_t group)
{
    using namespace history_page_blocks_impl;
    if (league == nullptr)
        return;
    TEMPLATES_ENGINE* menu = take("history_leaderboard_sub_menu.tpl");
    if (menu == nullptr)
    {
        error_msgbox("add_sl_page_sub_menu - could not load template");
        return;
    }
    TEMPLATES_ENGINE* link = take("history_leaderboard_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = take("history_leaderboard_sub_menu_text.tpl");
    TEMPLATES_ENGINE* delim = take("history_leaderboard_sub_menu_delim.tpl");
    // A negative sub-league counts as the first one, for the links as well as for the highlighted
    // entry.
    const int32_t s = sub_league < 0 ? 0 : sub_league;
    if (group > 9)
        return;
    // Group 1 is the board of one sub-league and needs that sub-league to exist. The pointer
    // serves this test alone; the loop below fetches its own entries.
    if (group == 1 && sub_league_entry == nullptr)
    {
        sub_league_entry = s < league->sub_leagues.count ? league->get_sub_league(s) : nullptr;
        if (sub_league_entry == nullptr)
            return;
    }
    for (int32_t i = 0; i < league->sub_leagues.count; ++i)
    {
        SUB_LEAGUE* entry = league->get_sub_league(i);
        if (entry == nullptr)
            continue;
        // Set on reaching the second sub-league, so a league with a single one gets no delimiter.
        if (i == 1 && delim != nullptr)
            menu->set_value("Delim", delim->get_work_buffer());
        const std::string filled = menu_entry(link, text, i == s && group == 1,
                                              leaderboards_url(league->league_id, i, 1),
                                              get_history_sub_league_abbr(league, entry));
        menu->set_value(("SL" + std::to_string(static_cast<int16_t>(i))).c_str(), filled.c_str());
    }
    menu->set_value("Link0", menu_entry(link, text, group == 0, leaderboards_url(league->league_id, s, 0),
                                        "Regular Season")
                                 .c_str());
    // Position boards link with sub-league 0 whatever the current one is, unlike the regular
    // season link above, which keeps it.
    for (int32_t j = 2; j <= 9; ++j)
    {
        const std::string filled =
            menu_entry(link, text, j == group, leaderboards_url(league->league_id, 0, j), POSITION_CAPTIONS[j - 2]);
        menu->set_value(("Link" + std::to_string(j)).c_str(), filled.c_str());
    }
    append_history_block(menu, file);
}

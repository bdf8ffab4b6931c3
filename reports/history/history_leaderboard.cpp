/*
 * Turns a statistic id into a list category and a number format, then writes a ranked table of the
 * best lines. The rows come from the run's cache of the league, or from a cache made for this one
 * page when no run is on. They arrive already ordered and cut to length, so the page just formats,
 * ranks and marks them. The format also affects the ranks, because ties are judged on the printed
 * text.
 */
#include "reports/history/history_leaderboard.h"

#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_cache.h"
#include "reports/history/history_catalogue.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/log_file.h"
#include "util/number_texts.h"

namespace history_leaderboard_impl
{
enum VALUE_FORMAT : uint8_t
{
    D4,     // .3664
    D2Z,    // two decimals, no leading zero
    D3,     // three decimals
    D2,     // two decimals
    INT,    // the whole part
    IPS,    // innings and outs of one season as a tenth: 245.2
    IPC,    // innings "." outs of a career total: 2810.1
    PCT100, // the rate times 100, two decimals
};

struct STAT_ROW
{
    int16_t id;
    int16_t category;
    VALUE_FORMAT season;
    VALUE_FORMAT career;
};

// Team statistics have no row, which is how their category comes out as 0. The two formats differ
// for innings: 210 prints a season from its value but a career from innings and outs, and 309
// prints whole innings for a season.
constexpr STAT_ROW STATS[] = {
    {101, 526, D4, D4},   {102, 527, D4, D4},   {103, 528, D4, D4},   {104, 533, D4, D4},   {105, 536, D2Z, D2Z},
    {106, 501, INT, INT}, {107, 504, INT, INT}, {108, 515, INT, INT}, {109, 505, INT, INT}, {110, 507, INT, INT},
    {111, 508, INT, INT}, {112, 509, INT, INT}, {113, 510, INT, INT}, {114, 511, INT, INT}, {115, 514, INT, INT},
    {116, 512, INT, INT}, {117, 513, INT, INT}, {118, 516, INT, INT}, {119, 506, INT, INT}, {201, 634, D3, D3},
    {202, 603, INT, INT}, {203, 604, INT, INT}, {204, 605, D4, D4},   {205, 607, INT, INT}, {206, 601, INT, INT},
    {207, 602, INT, INT}, {208, 657, INT, INT}, {209, 659, INT, INT}, {210, 612, IPS, IPC}, {211, 615, INT, INT},
    {212, 619, INT, INT}, {213, 625, INT, INT}, {214, 624, INT, INT}, {215, 647, D3, D3},   {216, 646, D3, D3},
    {217, 648, D3, D3},   {218, 651, D2, D2},   {219, 642, D3, D3},   {220, 637, D4, D4},   {221, 638, D4, D4},
    {222, 639, D4, D4},   {223, 640, D4, D4},   {301, 701, INT, INT}, {302, 702, INT, INT}, {303, 704, INT, INT},
    {304, 705, INT, INT}, {305, 703, INT, INT}, {306, 707, INT, INT}, {307, 706, INT, INT}, {308, 709, D4, D4},
    {309, 714, INT, IPC}, {310, 710, D3, D3},   {311, 715, INT, INT}, {312, 712, INT, INT}, {313, 713, PCT100, PCT100},
};

// Indexed by position - 2, so position 6 reads entry 4, "Shortstops". The eight entries match the
// range 2 to 9 that the page lets through.
constexpr const char* GROUP_CAPTIONS[] = {"Catchers",   "First Basemen",  "Second Basemen",  "Third Basemen",
                                          "Shortstops", "Left Fielders", "Center Fielders", "Right Fielders"};
constexpr int32_t ROWS_SHOWN = 100;

const STAT_ROW* find_stat(int32_t id)
{
    for (const STAT_ROW& row : STATS)
        if (row.id == id)
            return &row;
    return nullptr;
}

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

} // namespace history_leaderboard_impl

int32_t get_history_leaderboard_category(int32_t stat_id)
{
    const auto* row = history_leaderboard_impl::find_stat(stat_id);
    return row ? row->category : 0;
}

// The returned pointer should be copied before the next call, as the page does by storing it in a
// string. An id without a row gives an empty text.
const char* format_history_leaderboard_value(int32_t stat_id, bool single_season, double value, int32_t ip,
                                             int32_t ipf)
{
    using namespace history_leaderboard_impl;
    const STAT_ROW* row = find_stat(stat_id);
    if (row == nullptr)
        return "";
    switch (single_season ? row->season : row->career)
    {
    case D4:
        return double_to_string_4_no_lead_zero(value);
    case D2Z:
        return double_to_string_2_no_lead_zero(value);
    case D3:
        return double_to_string_3(value);
    case D2:
        return double_to_string_2(value);
    case IPS:
        return double_to_string_1(value);
    case IPC:
    {
        // Static so that the text outlives the return; the next career innings value overwrites
        // it. This format ignores value and uses ip and ipf: 2810 and 1 give "2810.1".
        static std::string text;
        text = std::to_string(ip) + "." + std::to_string(ipf);
        return text.c_str();
    }
    case PCT100:
        // A rate of 0.345 is printed as 34.50.
        return double_to_string_2(value * 100.0);
    case INT:
    default:
        // The cast drops the fraction and does not round: 45.9 prints as 45.
        return long_to_string(static_cast<int32_t>(value));
    }
}

bool make_history_league_leaderboard(DATA_FILE* file, int32_t league_id, int32_t group, int32_t stat_id,
                                     bool single_season)
{
    using namespace history_leaderboard_impl;
    // The name lookup for single-season rows further down uses db without a test and relies on
    // this one.
    LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return false;
    // Groups such as 0, 1 or 10 become position 0, which has no caption and asks the cache for the
    // whole league.
    const int32_t position = group >= 2 && group <= 9 ? group : 0;
    const std::string caption = position > 0 ? GROUP_CAPTIONS[position - 2] : "";
    const std::string title = caption + (single_season ? " Single Season" : " Career");
    const std::string subtitle = std::string(get_history_stat_name(stat_id).c_str()) + " Leaderboard";
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, title.c_str(), subtitle.c_str());
    add_history_hint(file, "* Indicates Hall of Fame, # indicates active Player");
    TEMPLATES_ENGINE* start = take("history_leaderboard_table_start.tpl");
    TEMPLATES_ENGINE* line = take("history_leaderboard_table_line.tpl");
    TEMPLATES_ENGINE* end = take("history_leaderboard_table_end.tpl");
    if (start != nullptr)
    {
        start->clear_values();
        start->set_escaped_value("STATSTEXT", get_history_stat_abbr(stat_id).c_str());
        start->set_value("LEAGUE_ID", std::to_string(league_id).c_str());
        start->set_value("TYPE", std::to_string(static_cast<int16_t>(position)).c_str());
        start->set_value("STATS", std::to_string(static_cast<int16_t>(stat_id)).c_str());
        // These two values name the other kind of list, not the one shown: a single-season page
        // gets "career" and "Career".
        start->set_value("SEASONLOWER", single_season ? "career" : "season");
        start->set_value("SEASONUPPER", single_season ? "Career" : "Season");
        append_history_block(start, file);
    }
    const int32_t category = get_history_leaderboard_category(stat_id);
    if (category == 0)
    {
        // The category table covers the player ids of the catalogue, so a known id that gets here
        // is a team statistic. Neither case returns: the page goes on with no rows and still gets
        // its end block.
        if (is_history_stat_id(stat_id))
            add_to_log_file("make_history_league_leaderboard",
                            ("a team statistic has no player leaderboard: " + std::to_string(stat_id)).c_str());
        else
            error_msgbox("make_history_league_leaderboard - unknown stats type");
    }
    // The lists are sorts of the run's cache of the league's lines; a page asked for
    // alone totals what it needs and drops it.
    std::vector<HISTORY_LEADER_ROW> rows;
    if (category != 0)
    {
        HISTORY_CACHE* cache = get_history_cache(league);
        std::unique_ptr<HISTORY_CACHE> own;
        if (cache == nullptr)
        {
            // The page's own cache ends with this block, while rows is declared outside it and
            // keeps the copied lines for the loop below.
            own = std::make_unique<HISTORY_CACHE>(league);
            cache = own.get();
        }
        cache->get_leaders(&rows, category, position, single_season, ROWS_SHOWN);
    }
    std::string previous;
    int32_t rank = 0;
    bool shade = true;
    for (size_t i = 0; line != nullptr && i < rows.size(); ++i)
    {
        const HISTORY_LEADER_ROW& row = rows[i];
        const PLAYER* player = row.player;
        std::string name, year;
        const std::string value =
            format_history_leaderboard_value(stat_id, single_season, row.value, row.ip, row.ipf);
        if (single_season)
        {
            // A single-season row is named by its id, so it can do without a player object; the
            // marks below test for null for that reason. A career row must carry a player, as the
            // other branch uses it directly.
            name = db->get_player_name(row.player_id, false).c_str();
            year = std::to_string(static_cast<int16_t>(row.first_year));
        }
        else
        {
            name = player->get_full_name(false).c_str();
            year = std::to_string(row.first_year) + "-" + std::to_string(row.last_year);
        }
        // Rows with the same printed text share a rank, even if their raw values differ further
        // down. The next different text takes its place in the list: .3664, .3664 and .3650 rank
        // 1, 1 and 3.
        if (value != previous)
            rank = static_cast<int32_t>(i) + 1;
        previous = value;
        if (player != nullptr && player->hall_of_fame)
            name += "*";
        if (player != nullptr && player->retired == 0)
            name += "#";
        // CLASS is set on every second row only, so without clearing, the "g" of a shaded row
        // would carry over to the plain row after it.
        line->clear_values();
        line->set_value("RANK", std::to_string(rank).c_str());
        line->set_value("PLAYER_ID", std::to_string(row.player_id).c_str());
        line->set_escaped_value("PLAYER_NAME", name.c_str());
        line->set_value("VALUE", value.c_str());
        line->set_value("PA", "");
        line->set_value("YEAR", year.c_str());
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
    }
    if (end != nullptr)
    {
        end->clear_values();
        append_history_block(end, file);
    }
    return true;
}

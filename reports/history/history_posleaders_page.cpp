/*
 * Writes one sub-league's leaderboard page for one season: a section for each position from 2 to
 * 9, each with twenty boxes of up to five players. The table BOXES drives it: its codes go to the
 * league, which fills one list a box, and box_text turns each list into text that the row template
 * collects four at a time. The values printed are read from the players' own working totals, so a
 * section has to be finished before the next position's lists are built.
 */
#include "reports/history/history_posleaders_page.h"

#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace history_posleaders_page_impl
{
enum VALUE_FORMAT : uint8_t
{
    D3N,
    D1,
    INT,
};

struct BOX
{
    const char* caption;
    // The code both ranks and prints: it goes into codes for build_leader_lists and is read again
    // by get_player_stat_value, so a box shows the statistic it was sorted by.
    int32_t category;
    VALUE_FORMAT format;
};

// Page order, left to right and four to a row: entries 0 to 3 make the first row of a section, 4
// to 7 the second. The count, the codes and the lists all follow from this table.
constexpr BOX BOXES[] = {
    {"Batting Average", 526, D3N},
    {"On-Base Pct", 527, D3N},
    {"Slugging Pct", 528, D3N},
    {"OPS", 533, D3N},
    {"VORP", 536, D1},
    {"Games", 501, INT},
    {"At-Bats", 504, INT},
    {"Runs", 515, INT},
    {"Hits", 505, INT},
    {"Total Bases", 507, INT},
    {"Singles", 508, INT},
    {"Doubles", 509, INT},
    {"Triples", 510, INT},
    {"Home Runs", 511, INT},
    {"RBIs", 514, INT},
    {"Stolen Bases", 512, INT},
    {"Caught Stealing", 513, INT},
    {"Walks", 516, INT},
    {"Hit by Pitch", 518, INT},
    {"Strikeouts", 506, INT},
};
constexpr int32_t BOX_COUNT = static_cast<int32_t>(std::size(BOXES));
constexpr int32_t SHOWN = 5, BOXES_PER_ROW = 4;
constexpr int32_t CATCHER = 2, RIGHT_FIELD = 9;

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

void append_cleared(TEMPLATES_ENGINE* t, DATA_FILE* file)
{
    if (t == nullptr)
        return;
    t->clear_values();
    append_history_block(t, file);
}

// Reads the player's current working totals, so the result belongs to whatever season and position
// were totalled last.
std::string value_text(const PLAYER& player, const BOX& box)
{
    const double value = get_player_stat_value(&player, box.category);
    switch (box.format)
    {
    case D3N:
        return double_to_string_3_no_lead_zero(value);
    case D1:
        return double_to_string_1(value);
    case INT:
    default:
        return long_to_string(round_to_long(value));
    }
}

// Looked up once for the page and shared by its eight sections. A pointer may be null, and the
// block of that template is then left out.
struct TEMPLATES
{
    TEMPLATES_ENGINE* section_start = take("history_posleaders_section_start.tpl");
    TEMPLATES_ENGINE* row = take("history_posleaders_line.tpl");
    TEMPLATES_ENGINE* box_start = take("history_posleaders_box_start.tpl");
    TEMPLATES_ENGINE* box_line = take("history_posleaders_box_line.tpl");
    TEMPLATES_ENGINE* box_end = take("history_posleaders_box_end.tpl");
    TEMPLATES_ENGINE* section_end = take("history_posleaders_section_end.tpl");
};

// One box: its caption and its first five, those level with the first in bold.
std::string box_text(const TEMPLATES& t, const BOX& box, const PTRARRAY& list, int32_t year)
{
    std::string text;
    text.reserve(2048);
    if (t.box_start != nullptr)
    {
        t.box_start->clear_values();
        t.box_start->set_value("Category", box.caption);
        text += t.box_start->get_work_buffer();
    }
    std::string previous;
    int32_t distinct = 0;
    // A null entry is skipped but still uses up one of the five places, so the box then shows
    // fewer lines.
    for (int32_t i = 0; t.box_line != nullptr && i < SHOWN && i < list.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(list.items[i]);
        if (player == nullptr)
            continue;
        const std::string value = value_text(*player, box);
        // Counts different texts, not players: .312, .312, .305 gives 1, 1, 2, so the first two
        // lines are bold. Values that differ only past the printed digits count as level.
        if (distinct == 0 || value != previous)
            ++distinct;
        previous = value;
        const TEAM* team = db->get_team(player->batting_stats.team_id);
        t.box_line->clear_values();
        t.box_line->set_value("Player_ID", long_to_string(player->id));
        t.box_line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
        t.box_line->set_escaped_value("Team_Name",
                                      team != nullptr ? team->get_abbr_in_year(year).c_str() : " ");
        t.box_line->set_value("Value", value.c_str());
        if (i % 2 == 0)
            t.box_line->set_value("CLASS", "g");
        if (distinct == 1)
        {
            t.box_line->set_value("LINKCLASS", "bold");
            t.box_line->set_value("Bold", "b");
        }
        else
            t.box_line->set_value("LINKCLASS", "a1");
        text += t.box_line->get_work_buffer();
    }
    if (t.box_end != nullptr)
    {
        t.box_end->clear_values();
        text += t.box_end->get_work_buffer();
    }
    return text;
}
} // namespace history_posleaders_page_impl

bool make_history_sub_league_posleaders(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_posleaders_page_impl;
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr || sub_league < 0 || sub_league >= league->sub_leagues.count)
        return false;
    SUB_LEAGUE* entry = league->get_sub_league(sub_league);
    if (entry == nullptr)
        return false;
    add_history_menu(file, league_id);
    const std::string title = std::string(long_to_string(year)) + " " + entry->name.c_str();
    add_history_title_and_subtitle(file, title.c_str(), "Positional Leaderboards");
    add_sl_page_sub_menu(file, league, entry, sub_league, year, SL_PAGE_POSLEADERS);
    const TEMPLATES t;
    if (TEMPLATES_ENGINE* start = take("history_posleaders_table_start.tpl"))
    {
        start->clear_values();
        start->set_value("Title", "Positional Leaderboards");
        append_history_block(start, file);
    }
    // Index b means the same statistic in codes, targets, lists and BOXES; keep the four in step.
    int32_t codes[BOX_COUNT];
    for (int32_t b = 0; b < BOX_COUNT; ++b)
        codes[b] = BOXES[b].category;
    for (int32_t position = CATCHER; position <= RIGHT_FIELD; ++position)
    {
        if (t.section_start != nullptr)
        {
            t.section_start->clear_values();
            t.section_start->set_value(
                "Position", get_position_name_string(static_cast<uint32_t>(position), true, true).c_str());
            append_history_block(t.section_start, file);
        }
        // Each player of the position is totalled once for the section's twenty lists,
        // and his working totals hold that season until the next position.
        std::vector<std::unique_ptr<PTRARRAY>> lists;
        // Plain pointers for the call below, while lists keeps ownership. Each PTRARRAY has its
        // own allocation, so growing the vector does not move it, and all twenty are freed when
        // the position is done.
        std::vector<PTRARRAY*> targets;
        for (int32_t b = 0; b < BOX_COUNT; ++b)
        {
            lists.push_back(std::make_unique<PTRARRAY>(100));
            targets.push_back(lists.back().get());
        }
        league->build_leader_lists(targets.data(), codes, BOX_COUNT, sub_league, position, 0, year, false,
                                   nullptr, SHOWN);
        int32_t slot = 0;
        // Box 0 goes to Box1 and box 3 to Box4, then the row is written and slot returns to 0; box
        // 4 clears the row and starts again at Box1.
        for (int32_t b = 0; t.row != nullptr && b < BOX_COUNT; ++b)
        {
            if (slot == 0)
                t.row->clear_values();
            ++slot;
            t.row->set_value(("Box" + std::to_string(slot)).c_str(),
                             box_text(t, BOXES[b], *lists[static_cast<size_t>(b)], year).c_str());
            if (slot == BOXES_PER_ROW)
            {
                append_history_block(t.row, file);
                slot = 0;
            }
        }
        // Writes a part-filled last row. Twenty boxes make five full rows and leave slot at 0;
        // with 22, slot would be 2 here and Box3 and Box4 would stay unset. Without a row template
        // slot never leaves 0, so the null pointer is not touched.
        if (slot > 0)
            append_history_block(t.row, file);
        append_cleared(t.section_end, file);
    }
    append_cleared(take("history_posleaders_table_end.tpl"), file);
    return true;
}

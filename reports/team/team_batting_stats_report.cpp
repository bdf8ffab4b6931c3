/*
 * Builds a team's batting page and supplies the pieces that other team statistics pages reuse:
 * opening the file, the chooser row, the player cells, the innings text and the season's player
 * list. A page starts in open_team_stats_page, which hands back the team, the page template and an
 * open file. The players are then collected, totalled for one split, sorted and turned into rows
 * that pile up in one table string. That string goes into the page template, which is written out
 * and closed. The totals pass through each player's own batting_stats, so they must be used before
 * that player is totalled again.
 */
#include "reports/team/team_batting_stats_report.h"

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/people/person.h"
#include "model/players/batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace team_batting_stats_report_impl
{
constexpr int32_t ROW_POSITION_PITCHER = 1;

// One setting for the whole program: it holds until it is set again, and fill_stats_data_header
// reads it anew for each chooser row.
bool own_options_only = false;

// Builds a single entry that is already selected. The text goes in as markup exactly as given, so
// it has to be ready for HTML.
KWEL_STRING get_option(int32_t value, const char* text)
{
    KWEL_STRING html("<option value=\"");
    html.append(long_to_string(value));
    html.append("\" selected=\"1\">");
    html.append(text);
    html.append("</option>");
    return html;
}

// Turns the totals now held in the player's batting_stats into one row, so the split must have
// been totalled beforehand. The same template object serves row after row, hence the clearing at
// the start. The caller reads the work buffer before the next call.
void set_row(TEMPLATES_ENGINE* line, PLAYER* player, bool& first_kind)
{
    const BATTING_STATS& s = player->batting_stats;
    line->clear_values();
    // LINE alternates 1, 2, 1, 2 down the table. The flag belongs to the caller, so it flips only
    // when a row is really made and skipped players do not break the pattern.
    line->set_value("LINE", first_kind ? "1" : "2", 1);
    first_kind = !first_kind;
    set_team_stats_row_player(line, player, true);
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", s.g},     {"AB", s.ab},   {"R", s.r},
                  {"H", s.h},     {"2B", s.d},    {"3B", s.t},
                  {"HR", s.hr},   {"RBI", s.rbi}, {"TB", s.tb},
                  {"BB", s.bb},   {"K", s.k},     {"SB", s.sb},
                  {"CS", s.cs},   {"GS", s.gs},   {"SF", s.sf},
                  {"SH", s.sh},   {"HBP", s.hp},  {"IBB", s.ibb},
                  {"GDP", s.gdp}, {"TPA", s.pa},  {"NP", s.pitches_seen},
                  {"XBH", s.ebh}};
    for (const auto& count : counts)
        line->set_number(count.name, count.value);
    // The rates are formatted one by one because their number of decimals and the treatment of a
    // leading zero differ from column to column.
    line->set_value("SBP", double_to_string_1_no_lead_zero(s.sbp));
    line->set_value("TAVG", double_to_string_3_no_lead_zero(s.tavg));
    line->set_value("ISO", double_to_string_3_no_lead_zero(s.iso));
    line->set_value("RC", double_to_string_1(s.rc));
    line->set_value("RC27", double_to_string_2(s.rc27));
    line->set_value("WS", double_to_string_1(s.ws));
    line->set_value("VORP", double_to_string_1(s.vorp));
    line->set_value("AVG", double_to_string_3_no_lead_zero(s.avg));
    line->set_value("OBP", double_to_string_3_no_lead_zero(s.obp));
    line->set_value("SLG", double_to_string_3_no_lead_zero(s.slg));
    line->set_value("OPS", double_to_string_3_no_lead_zero(s.ops));
}

// A player's address, name (as the page writes it) and row position are the same on
// every statistics page of his club: within a run they are made once.
struct ROW_PLAYER_TEXTS
{
    std::string url;
    std::string name_html;
    std::string position;
};

// Fills one kept entry; set_team_stats_row_player passes this function to its store, which calls
// it when a player has no entry yet.
void make_row_player_texts(const PLAYER* player, ROW_PLAYER_TEXTS* texts)
{
    // The file name ends up inside a link address, so it is percent-encoded, while the name below
    // is shown as text and is HTML-escaped instead.
    texts->url = percent_encode_file_name(player->get_html_file_name()).c_str();
    // What set_escaped_value would store.
    texts->name_html = get_html_escaped_text(player->get_full_name(false).c_str());
    texts->position = get_player_row_position_text(player).c_str();
}
} // namespace team_batting_stats_report_impl

void set_stats_pages_own_options_only(bool own_only)
{
    team_batting_stats_report_impl::own_options_only = own_only;
}

bool get_stats_pages_own_options_only()
{
    return team_batting_stats_report_impl::own_options_only;
}

void fill_stats_data_header(TEMPLATES_ENGINE* data_header, int32_t team_id, const char* family, int32_t set,
                            int32_t split, const char* colspan, bool batting)
{
    using namespace team_batting_stats_report_impl;
    const std::string id = std::to_string(team_id);
    const std::string stats = std::string("_") + family + "_stats_";
    data_header->clear_values();
    data_header->set_value("COLSPAN", colspan);
    // The single quotes are part of the value. For team 7, batting, set 0 and split 3 this gives
    // '../teams/team_7_batting_stats_TOKEN_3.html', and SPLITURL gives
    // '../teams/team_7_batting_stats_0_TOKEN.html'. Both must follow the naming in
    // open_team_stats_page, or the lists lead to pages that do not exist.
    data_header->set_value("SETURL",
                           ("'../teams/team_" + id + stats + "TOKEN_" + std::to_string(split) + ".html'").c_str());
    data_header->set_value("SPLITURL",
                           ("'../teams/team_" + id + stats + std::to_string(set) + "_TOKEN.html'").c_str());
    if (own_options_only)
    {
        data_header->set_value("SET_OPTIONS", get_option(set, get_stats_set_string(set).c_str()).c_str());
        data_header->set_value(
            "SPLIT_OPTIONS",
            get_option(split, get_stats_split_string(static_cast<uint8_t>(split)).c_str()).c_str());
    }
    else
    {
        data_header->set_value("SET_OPTIONS",
                               get_stats_set_options_string(static_cast<int16_t>(set), batting).c_str());
        data_header->set_value("SPLIT_OPTIONS",
                               get_stats_split_options_string(static_cast<int16_t>(split), batting).c_str());
    }
}

// On success the caller owns the rest of the sequence: write the page, close the file, then call
// finish_report_maker. On failure that last call has already been made here, so the caller must
// not repeat it.
DATA_FILE* open_team_stats_page(int32_t team_id, const char* family, int32_t set, int32_t* split,
                                KWEL_STRING* file_name, TEAM** team, TEMPLATES_ENGINE** page)
{
    // The name is made before split 0 becomes 1 below. Asked for split 0, team 7's basic batting
    // page is named team_7_batting_stats_0_0.html but shows the totals of split 1.
    const std::string name = "team_" + std::to_string(team_id) + "_" + family + "_stats_" + std::to_string(set) +
                             "_" + std::to_string(*split) + ".html";
    *file_name = KWEL_STRING(name.c_str());
    report_file_needs_update();
    if (*split == 0)
        *split = 1;
    *team = db ? db->get_team(team_id) : nullptr;
    if (!*team)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team report!");
        finish_report_maker();
        return nullptr;
    }
    FOLDER folder;
    // A failure here or above leaves *page untouched, so a caller may use it only after a non-null
    // file has come back.
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder))
    {
        finish_report_maker();
        return nullptr;
    }
    const std::string template_name = std::string("team_") + family + "_stats_report_page.tpl";
    *page = get_template(template_name.c_str(), true, TEMPLATE_KIND_REPORT);
    add_head_bits(*page);
    DATA_FILE* file = *page ? (*page)->open_target_file(folder, name.c_str()) : nullptr;
    if (!file)
        finish_report_maker();
    return file;
}

// Adds to whatever the array already holds, so callers pass an empty one. The entries are the
// database's own player objects, not copies: totals written through them are seen by everyone else
// who uses those players.
void collect_team_season_players(int32_t team_id, PTRARRAY* players)
{
    if (db == nullptr || players == nullptr)
        return;
    // A report run walks the players once for every team.
    if (get_report_run_team_players(team_id, players))
        return;
    // Reached only when the report run's index did not supply the list. The null test must come
    // first in the condition, since the other tests use the player.
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player && !player->retired && !player->is_deleted() && player->has_played_for_team_in_year(team_id, 0))
            players->add(player);
    }
}

void set_team_stats_row_player(TEMPLATES_ENGINE* line, const PLAYER* player, bool with_position)
{
    using namespace team_batting_stats_report_impl;
    // The store is static and keyed by the player's address, so batting and fielding rows share
    // one entry. That is why the position text is made even when the first caller does not want
    // it.
    static REPORT_RUN_KEPT<const PLAYER*, ROW_PLAYER_TEXTS> kept;
    const ROW_PLAYER_TEXTS& texts = kept.get(player, make_row_player_texts);
    line->set_value("PLAYER_URL", texts.url.data(), static_cast<int32_t>(texts.url.size()));
    // The name was escaped when the entry was made, so it is set as it stands. Escaping it again
    // would turn an "&amp;" into "&amp;amp;".
    line->set_value("PLAYER_NAME", texts.name_html.data(), static_cast<int32_t>(texts.name_html.size()));
    if (with_position)
        line->set_value("PLAYER_POSITION", texts.position.data(),
                        static_cast<int32_t>(texts.position.size()));
}

// Joins the two numbers without any arithmetic: 45 and 2 give "45.2", meaning 45 and two thirds.
// The thirds are not carried over, so the caller passes them already reduced to 0, 1 or 2.
void set_innings_value(TEMPLATES_ENGINE* line, const char* name, int32_t whole, int32_t thirds)
{
    char text[2 * LONG_TEXT_SIZE];
    char* end = write_long_text(text, whole);
    *end++ = '.';
    end = write_long_text(end, thirds);
    line->set_value(name, text, static_cast<int32_t>(end - text));
}

KWEL_STRING get_player_row_position_text(const PLAYER* player)
{
    using namespace team_batting_stats_report_impl;
    if (player == nullptr)
        return KWEL_STRING("-");
    if (player->position == ROW_POSITION_PITCHER)
        return get_pitcher_role_string(player->role, false);
    // Position 1 has been answered above, so 2 to 10 remain: 10 still gets its text, while 0 and
    // 11 give "-".
    if (player->position < 2 || player->position > 10)
        return KWEL_STRING("-");
    return get_position_string(player->position, false);
}

KWEL_STRING make_team_batting_stats_report(int32_t team_id, int32_t set, int32_t split)
{
    using namespace team_batting_stats_report_impl;
    KWEL_STRING file_name;
    TEAM* team = nullptr;
    TEMPLATES_ENGINE* page = nullptr;
    // From here on split is at least 1 if 0 was passed, while file_name keeps the 0. The title,
    // totals and chooser links of such a page therefore all speak of split 1.
    DATA_FILE* file = open_team_stats_page(team_id, "batting", set, &split, &file_name, &team, &page);
    if (!file)
        return file_name;
    if (file)
    {
        const bool basic = set == 0;
        // Each of these templates is tested before use, so one that cannot be had leaves out its
        // part of the table and the rest of the page is still written.
        TEMPLATES_ENGINE* data_header =
            get_template("team_batting_stats_report_data_header.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* header = get_template(basic ? "team_batting_stats_report_basic_header.tpl"
                                                      : "team_batting_stats_report_expanded_header.tpl",
                                                true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* line = get_template(basic ? "team_batting_stats_report_basic_line.tpl"
                                                    : "team_batting_stats_report_expanded_line.tpl",
                                              true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* footer =
            get_template("team_batting_stats_report_footer.tpl", true, TEMPLATE_KIND_REPORT);
        const KWEL_STRING set_name = get_stats_set_string(set);
        const KWEL_STRING split_name = get_stats_split_string(static_cast<uint8_t>(split));
        std::string title = set_name.c_str();
        title.append(" Batting Stats Report - Split: ").append(split_name.c_str());
        set_team_page_head(page, team, title.c_str());

        KWEL_STRING table("", REPORT_CONTENT_RESERVE);
        if (data_header)
        {
            fill_stats_data_header(data_header, team_id, "batting", set, split, basic ? "18" : "17", true);
            table.append(data_header->get_work_buffer());
        }
        if (header)
            table.append(header->get_work_buffer());

        PTRARRAY players(64);
        collect_team_season_players(team_id, &players);
        // Totals are filled for the whole list before sorting, because both the order by at bats
        // and the rows depend on them.
        for (int32_t i = 0; i < players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(players.items[i]);
            fill_team_batting_total(player, team_id, split);
        }
        players.sort(compare_players_by_at_bats, 0);
        bool first_kind = true;
        for (int32_t i = 0; line && i < players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(players.items[i]);
            // Either count is enough for a row: one game without a plate appearance is listed, but
            // no games and no plate appearances is not.
            if (player->batting_stats.g <= 0 && player->batting_stats.pa <= 0)
                continue;
            set_row(line, player, first_kind);
            table.append(line->get_work_buffer());
        }
        if (footer)
            table.append(footer->get_work_buffer());
        // The table is set only once it is complete, and the page is written before its file is
        // closed.
        page->set_value("STATS_TABLE", table.c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}

/*
 * Writes a league's calendar as an HTML table with one row per day and one column per team, the
 * cell showing that day's opponent. create_schedule_grid collects the columns and the dated games,
 * and when marks are held it first compares their print with the one remembered for the page.
 * write_grid then sorts the games by day and uses the columns as the state of the current row:
 * enter_game fills them and write_row prints and empties them. Failed writes gather in
 * GRID_TEMPLATES::written, which decides how the page is remembered.
 */
#include "reports/league/schedule_grid_page.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"

namespace schedule_grid_page_impl
{
constexpr int8_t DATE_FORM_NUMERIC = 2;
// A non-breaking space in HTML, so that a cell without an opponent still has content.
constexpr const char* NO_GAME = "&#160;";

// The team and its abbreviation stay the same for the whole page. The other three fields describe
// one day: enter_game sets them and write_row resets them.
struct COLUMN
{
    int32_t team_id = 0;
    std::string abbr; // escaped
    std::string text; // the day's opponent, escaped
    bool has_game = false;
    bool home = false;
};

// Fetches its templates when an object is made, through the member initializers. A pointer may be
// null, which put tolerates. written is mutable because the writing functions take this struct as
// const.
struct GRID_TEMPLATES
{
    TEMPLATES_ENGINE* header = get("league_schedule_grid_header.tpl");
    TEMPLATES_ENGINE* data_header = get("league_schedule_grid_data_header.tpl");
    TEMPLATES_ENGINE* row_start = get("league_schedule_grid_row_start.tpl");
    TEMPLATES_ENGINE* headline = get("league_schedule_grid_data_cell_headline.tpl");
    TEMPLATES_ENGINE* empty = get("league_schedule_grid_data_cell_empty.tpl");
    TEMPLATES_ENGINE* home = get("league_schedule_grid_data_cell_home.tpl");
    TEMPLATES_ENGINE* away = get("league_schedule_grid_data_cell_away.tpl");
    TEMPLATES_ENGINE* offday = get("league_schedule_grid_data_cell_offday.tpl");
    TEMPLATES_ENGINE* row_end = get("league_schedule_grid_row_end.tpl");
    TEMPLATES_ENGINE* data_footer = get("league_schedule_grid_data_footer.tpl");
    TEMPLATES_ENGINE* footer = get("league_schedule_grid_footer.tpl");
    static TEMPLATES_ENGINE* get(const char* name) { return get_template(name, true, TEMPLATE_KIND_REPORT); }
    // Whether every piece went into the file.
    mutable bool written = true;
};

// Appends the template, cleared, with VALUE when one is given (already HTML).
void put(const GRID_TEMPLATES& t, TEMPLATES_ENGINE* engine, DATA_FILE* file, const char* value = nullptr)
{
    if (!engine)
        return;
    // The same template serves many cells, so the VALUE of an earlier cell must not remain when
    // none is given.
    engine->clear_values();
    if (value)
        engine->set_value("VALUE", value);
    // The flag only goes from true to false, so one failed piece marks the whole page.
    if (!engine->append_buffer_to_file(file))
        t.written = false;
}

// Lists the teams found in the league's divisions, grouped by sub-league and division and ordered
// by team id within a division. A team that stands in no division gets no column.
std::vector<COLUMN> get_columns(const LEAGUE* league)
{
    struct KEY
    {
        int32_t sub_league, division, team;
    };
    std::vector<KEY> keys;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        if (const SUB_LEAGUE* sub_league = league->get_sub_league(s))
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (const DIVISION* division = sub_league->get_division(d))
                    for (int32_t t = 0; t < division->teams.count; ++t)
                        keys.push_back({s, d, division->get_team_id(t)});
    // The loops already deliver sub-leagues and divisions in order, so what the sort changes is
    // the order of teams in a division: ids 12 and 3 of one division become 3 and 12.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const KEY& a, const KEY& b)
                     {
                         if (a.sub_league != b.sub_league)
                             return a.sub_league < b.sub_league;
                         if (a.division != b.division)
                             return a.division < b.division;
                         return a.team < b.team;
                     });
    std::vector<COLUMN> columns;
    for (const KEY& key : keys)
    {
        COLUMN column;
        column.team_id = key.team;
        // Escaped once here, as both the headline and the opponents' cells pass the text to put,
        // which inserts it unescaped.
        column.abbr = get_html_escaped_string(db->get_team_abbr(key.team)).c_str();
        columns.push_back(column);
    }
    return columns;
}

// Turns a date into a number that sorts like the date: 9 April 2024 gives 20240000 + 400 + 9 =
// 20240409. This holds because month and day each stay below 100.
int32_t day_key(int32_t year, int32_t month, int32_t day)
{
    return year * 10000 + month * 100 + day;
}

// Writes the row of one day and leaves the columns empty for the next, so a further call without
// enter_game in between gives a row of off-days.
void write_row(const GRID_TEMPLATES& t, DATA_FILE* file, const CALENDAR_DATE& date,
               std::vector<COLUMN>& columns)
{
    put(t, t.row_start, file);
    put(t, t.empty, file, long_to_string(date.get_month()));
    put(t, t.empty, file, long_to_string(date.get_day()));
    for (COLUMN& column : columns)
    {
        // has_game decides on the off-day cell, not the text: a game whose opponent has no column
        // has an empty text and still gets its home or away cell.
        if (!column.has_game)
            put(t, t.offday, file, NO_GAME);
        else
            put(t, column.home ? t.home : t.away, file, column.text.empty() ? NO_GAME : column.text.c_str());
        column.text.clear();
        column.has_game = false;
        column.home = false;
    }
    put(t, t.row_end, file);
}

// Enters one game into the cells of both its teams. It needs two passes, because a team's cell
// shows the abbreviation held in the other team's column, which may lie on either side of it.
void enter_game(const SCHEDULED_GAME* game, std::vector<COLUMN>& columns)
{
    const COLUMN* home = nullptr;
    const COLUMN* away = nullptr;
    for (const COLUMN& column : columns)
    {
        if (column.team_id == game->home_team)
            home = &column;
        if (column.team_id == game->away_team)
            away = &column;
    }
    for (COLUMN& column : columns)
    {
        if (column.team_id == game->away_team)
        {
            column.has_game = true;
            column.home = false;
            // An opponent from outside the columns leaves the text empty. A second game on the
            // same day overwrites the cell.
            column.text = home ? home->abbr : "";
        }
        else if (column.team_id == game->home_team)
        {
            column.has_game = true;
            column.home = true;
            column.text = away ? away->abbr : "";
        }
    }
}

// The league's dated games that are not deleted, in the schedule's order.
std::vector<const SCHEDULED_GAME*> collect_games(const LEAGUE* league)
{
    std::vector<const SCHEDULED_GAME*> games;
    const PTRARRAY& all = db->world->scheduled_games;
    for (int32_t i = 0; i < all.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(all.items[i]);
        // All three date parts have to be set, since write_grid builds its rows from them. The
        // type of game is not looked at, so games of all types can appear.
        if (game && game->league_id == league->league_id && !game->deleted && game->day != 0 &&
            game->month != 0 && game->year != 0)
            games.push_back(game);
    }
    return games;
}

// The templates of GRID_TEMPLATES and the head bits. A piece added there belongs here too, or a
// change to it would not show in the print.
constexpr const char* PAGE_TEMPLATES[] = {
    "league_schedule_grid_header.tpl",          "league_schedule_grid_data_header.tpl",
    "league_schedule_grid_row_start.tpl",       "league_schedule_grid_data_cell_headline.tpl",
    "league_schedule_grid_data_cell_empty.tpl", "league_schedule_grid_data_cell_home.tpl",
    "league_schedule_grid_data_cell_away.tpl",  "league_schedule_grid_data_cell_offday.tpl",
    "league_schedule_grid_row_end.tpl",         "league_schedule_grid_data_footer.tpl",
    "league_schedule_grid_footer.tpl",          "head_bits.tpl",
};

// Everything the page shows but the world's date: its templates and frame, the league,
// the clubs' columns and every game's day and sides.
void make_page_print(const LEAGUE* league, uint64_t templates_print, const std::vector<COLUMN>& columns,
                     const std::vector<const SCHEDULED_GAME*>& games, uint64_t out[2])
{
    // Shared by all calls and cleared first, so nothing from another league's page gets into this
    // print.
    static PAGE_PRINT print;
    print.clear();
    print.add(static_cast<int64_t>(templates_print));
    print.add(int64_t{league->league_id});
    print.add(league->name.c_str());
    print.add(league->logo_file.c_str());
    add_page_frame_to_print(print, league->league_id);
    print.add(static_cast<int64_t>(columns.size()));
    for (const COLUMN& column : columns)
    {
        print.add(int64_t{column.team_id});
        print.add(column.abbr);
    }
    print.add(static_cast<int64_t>(games.size()));
    // The games go in as the schedule holds them, before any sorting. Two games of a team on one
    // day that change places therefore change the print, as they change the cell.
    for (const SCHEDULED_GAME* game : games)
    {
        print.add(int64_t{day_key(game->year, game->month, game->day)});
        // The home id fills the upper half and the away id the lower. The cast to unsigned keeps a
        // negative away id from spreading its sign bits over the home id.
        print.add(int64_t{game->home_team} << 32 | static_cast<uint32_t>(game->away_team));
    }
    print.finish(out);
}

// Takes its lists by value, because it sorts the games and uses the columns as working state for
// the rows.
void write_grid(const GRID_TEMPLATES& t, DATA_FILE* file, std::vector<COLUMN> columns,
                std::vector<const SCHEDULED_GAME*> games)
{
    put(t, t.data_header, file);
    put(t, t.row_start, file);
    // Two headings for the month and day cells with which write_row begins a row; the teams'
    // headings follow in the order of the columns.
    put(t, t.headline, file, "M");
    put(t, t.headline, file, "D");
    for (const COLUMN& column : columns)
        put(t, t.headline, file, column.abbr.c_str());
    put(t, t.row_end, file);

    // Date order; games of one day keep the schedule's order, so the later of two games of
    // a team on one day is the one its cell shows.
    std::stable_sort(games.begin(), games.end(),
                     [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
                     { return day_key(a->year, a->month, a->day) < day_key(b->year, b->month, b->day); });
    // Without games there is no first day, and front() below must not be called on an empty list.
    // The heading row has been written by then.
    if (games.empty())
        return;
    // The day whose games are being gathered in the columns; its row is written only when a game
    // of another day arrives or the games end.
    CALENDAR_DATE row;
    row.set_date(static_cast<int8_t>(games.front()->day), static_cast<int8_t>(games.front()->month),
                 games.front()->year);
    for (const SCHEDULED_GAME* game : games)
    {
        const int32_t key = day_key(game->year, game->month, game->day);
        if (key != day_key(row.get_year(), row.get_month(), row.get_day()))
        {
            // For games on the 1st, 1st and 4th, both first games fill one row. The game on the
            // 4th then writes the row of the 1st, the loop adds off-day rows for the 2nd and 3rd,
            // and the new row starts at the 4th.
            write_row(t, file, row, columns);
            for (row.add_days(1); day_key(row.get_year(), row.get_month(), row.get_day()) < key;
                 row.add_days(1))
                write_row(t, file, row, columns);
            row.set_date(static_cast<int8_t>(game->day), static_cast<int8_t>(game->month), game->year);
        }
        enter_game(game, columns);
    }
    // The last day has no later game to trigger its row, so it is written here.
    write_row(t, file, row, columns);
}
} // namespace schedule_grid_page_impl

KWEL_STRING create_schedule_grid(int32_t league_id)
{
    using namespace schedule_grid_page_impl;
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!league || !db->world)
        return KWEL_STRING("");
    const std::string name = "league_" + std::to_string(league_id) + "_schedule_grid.html";
    KWEL_STRING file_name(name.c_str());
    FOLDER folder;
    // When no update is needed, or the folder is not to be had, the file name is still returned
    // and nothing is written.
    if (report_file_needs_update() && get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        // Within a run holding marks, a page whose print is the one its file was last
        // written with is left as it stands. The templates' print fills and clears the
        // templates, so it comes before the page's values.
        const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
        const uint64_t templates_print =
            set_marks
                ? get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))
                : 0;
        std::vector<COLUMN> columns = get_columns(league);
        std::vector<const SCHEDULED_GAME*> games = collect_games(league);
        uint64_t page_print[2] = {};
        const int64_t key = get_report_page_key(REPORT_SCHEDULE_REPORT_GRID_PAGE, league_id);
        std::string path;
        // Outside such a run, neither print nor path is made and nothing is remembered.
        if (set_marks)
        {
            make_page_print(league, templates_print, columns, games, page_print);
            path = folder.get_path(name.c_str());
            if (report_page_stands(key, page_print, path))
            {
                finish_report_maker();
                return file_name;
            }
        }
        GRID_TEMPLATES t;
        add_head_bits(t.header);
        DATA_FILE* file = t.header ? t.header->open_target_file(folder, name.c_str()) : nullptr;
        // The file could not be opened, so the print is remembered as not written.
        if (!file && set_marks)
            remember_report_page(key, page_print, path, false);
        if (file)
        {
            const std::string title =
                std::string("Schedule Grid ") + get_world_date_text(DATE_FORM_NUMERIC).c_str();
            t.header->set_value(
                "LEAGUE_TITLE_BAR",
                make_league_title_bar(league, get_world_date_text(DATE_FORM_NUMERIC).c_str(), title.c_str())
                    .c_str());
            t.header->set_escaped_value("TITLE", title.c_str());
            t.header->set_escaped_value("LEAGUE_NAME", league->name.c_str());
            t.header->set_value("LEAGUE_ID", long_to_string(league_id));
            t.header->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
            // Appended directly, because put would clear the values just set. The footer is
            // handled in the same way further down.
            if (!t.header->append_buffer_to_file(file))
                t.written = false;
            // Both lists are given away here and must not be used afterwards; the print was taken
            // from them before.
            write_grid(t, file, std::move(columns), std::move(games));
            put(t, t.data_footer, file);
            if (t.footer)
            {
                t.footer->clear_values();
                set_page_footer_and_bottom_line(t.footer);
                if (!t.footer->append_buffer_to_file(file))
                    t.written = false;
            }
            // The header template opened the file and closes it as well. A failure in closing
            // counts like a failed piece, so the page is remembered after this step.
            if (!t.header->close_target_file(file))
                t.written = false;
            if (set_marks)
                remember_report_page(key, page_print, path, t.written);
        }
    }
    finish_report_maker();
    return file_name;
}

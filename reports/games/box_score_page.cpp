#include "reports/games/box_score_page.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_notes.h"
#include "reports/games/box_score_recap.h"
#include "season/news/name_links.h"
#include "sim/engine/game.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/file_operations.h"
#include "util/kept_game_file.h"
#include "util/log_file.h"
#include "util/open_game.h"
#include "util/tagged_text.h"

namespace box_score_page_impl
{
enum BASIC_TEMPLATE : int32_t
{
    PAGE = 0,
    SCOREBOARD = 4,
    TEAM_NAME_HOME = 5,
    TEAM_NAME_HOME_LEADING = 6,
    TEAM_NAME_VISITOR = 7,
    TEAM_NAME_VISITOR_LEADING = 8,
    COLUMN_TITLE = 9,
    COLUMN_VALUE_HOME = 10,
    COLUMN_VALUE_VISITOR = 11,
    RECAP = 12,
    BATTING_HEADER = 13,
    BATTING_LINE = 14,
    BATTING_TOTALS = 15,
    BATTING_FOOTER = 16,
    PITCHING_HEADER = 21,
    PITCHING_LINE = 22,
    PITCHING_FOOTER = 23,
    LEAGUE_TITLE_BAR = 28,
    LEAGUE_TITLE_BAR_LOGO = 29,
};
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;
constexpr int32_t TEAM_TEXT_RESERVE = 32768;
constexpr int32_t GAME_NOTES_RESERVE = 4096;

std::string escaped(const char* text)
{
    return get_html_escaped_string(KWEL_STRING(text)).c_str();
}

// "Name Nickname", or the name alone without a nickname.
std::string get_team_display_name(const TEAM* team)
{
    if (!team)
        return std::string();
    std::string name = team->name.c_str();
    if (team->nickname.length() > 0)
        name.append(" ").append(team->nickname.c_str());
    return name;
}

std::string get_matchup_text(const GAME* game)
{
    std::string text = get_team_display_name(game->teams[0]);
    text.append(" ").append(translate("at")).append(" ");
    text.append(get_team_display_name(game->teams[1]));
    return text;
}

// The digits go straight into the value's own buffer: a box score sets some two hundred
// numbers.
void set_int(TEMPLATES_ENGINE* engine, const char* name, int32_t value)
{
    engine->set_number(name, value);
}

// A club's parts of the page that its template and one text of the club make alone (the
// tables' headers with its name, the line score's name cells and logo), kept by club
// from one of its games to the next: a part stands while its template's text and the
// club's text read as they did when it was made.
enum CLUB_PART : int32_t
{
    CLUB_BATTING_HEADER,
    CLUB_PITCHING_HEADER,
    CLUB_VISITOR_NAME_CELL,
    CLUB_VISITOR_LEADING_NAME_CELL,
    CLUB_HOME_NAME_CELL,
    CLUB_HOME_LEADING_NAME_CELL,
    CLUB_LOGO,
    CLUB_PARTS
};

struct KEPT_CLUB_PART
{
    uint64_t serial = 0; // the template's text it was made from; 0: none
    std::string source;  // the club's text it was made of
    std::string text;
};

struct KEPT_CLUB_PARTS
{
    std::vector<std::array<KEPT_CLUB_PART, CLUB_PARTS>> by_team;
};

KEPT_CLUB_PARTS& kept_club_parts()
{
    static KEPT_CLUB_PARTS parts;
    return parts;
}

// The club's kept part, or null where it cannot be kept (no club, an id out of range).
KEPT_CLUB_PART* find_club_part(const TEAM* team, CLUB_PART part)
{
    constexpr int32_t MOST_TEAMS = 1 << 14;
    if (team == nullptr || team->team_id <= 0 || team->team_id >= MOST_TEAMS)
        return nullptr;
    auto& by_team = kept_club_parts().by_team;
    const auto at = static_cast<size_t>(team->team_id);
    if (at >= by_team.size())
        by_team.resize(at + 1);
    return &by_team[at][static_cast<size_t>(part)];
}

// The part as the engine makes it with the club's text in the named value; made again
// where the kept one's template or text moved.
template <typename MAKE>
const std::string& get_club_part(const TEAM* team, CLUB_PART part, TEMPLATES_ENGINE* engine,
                                 const std::string& source, MAKE make, std::string* made)
{
    KEPT_CLUB_PART* kept = find_club_part(team, part);
    const uint64_t serial = engine->get_text_serial();
    if (kept != nullptr && serial != 0 && kept->serial == serial && kept->source == source)
        return kept->text;
    make(engine, source);
    const char* text = engine->get_work_buffer();
    if (kept == nullptr || serial == 0)
    {
        made->assign(text);
        return *made;
    }
    kept->serial = serial;
    kept->source = source;
    kept->text.assign(text);
    return kept->text;
}

// A league's title bar before and after the game's title, kept by league from one page
// to the next: the bar is the league's name and logo and the page's kind around the
// matchup, and only the matchup moves between a league's games. The parts stand while
// the bar's and the logo's templates read as they did when they were made and the
// league's name and logo file read what they read then; a bar that does not show its
// title exactly once is made whole every time.
struct KEPT_TITLE_BAR
{
    uint64_t bar_serial = 0; // the bar template's text they were made from; 0: none
    uint64_t logo_serial = 0; // the logo template's, 0 for a league without a logo
    std::string name;
    std::string logo_file;
    std::string before;
    std::string after;
};

struct KEPT_TITLE_BARS
{
    std::vector<KEPT_TITLE_BAR> by_league;
};

KEPT_TITLE_BARS& kept_title_bars()
{
    static KEPT_TITLE_BARS bars;
    return bars;
}

KEPT_TITLE_BAR* find_title_bar(const LEAGUE* league)
{
    constexpr int32_t MOST_LEAGUES = 1 << 12;
    if (league->league_id <= 0 || league->league_id >= MOST_LEAGUES)
        return nullptr;
    auto& by_league = kept_title_bars().by_league;
    const auto at = static_cast<size_t>(league->league_id);
    if (at >= by_league.size())
        by_league.resize(at + 1);
    return &by_league[at];
}

// The bar make_league_title_bar makes for the box scores of the league and the game's
// title, in made.
const std::string& get_title_bar(const LEAGUE* league, const std::string& title, std::string* made)
{
    constexpr const char* KIND = "Box Scores";
    const TEMPLATES_ENGINE* bar = TEMPLATES_ENGINE::load_template_from_cache(LEAGUE_TITLE_BAR);
    const bool logo = league->logo_file.length() > 0;
    const TEMPLATES_ENGINE* logo_template = logo ? TEMPLATES_ENGINE::load_template_from_cache(LEAGUE_TITLE_BAR_LOGO) : nullptr;
    const uint64_t bar_serial = bar != nullptr ? bar->get_text_serial() : 0;
    const uint64_t logo_serial = logo_template != nullptr ? logo_template->get_text_serial() : 0;
    KEPT_TITLE_BAR* kept = bar_serial != 0 && (!logo || logo_serial != 0) ? find_title_bar(league) : nullptr;
    const char* name = league->name.c_str();
    const char* logo_file = league->logo_file.c_str();
    if (kept != nullptr && !(kept->bar_serial == bar_serial && kept->logo_serial == logo_serial &&
                             kept->name == name && kept->logo_file == logo_file))
    {
        // The mark stands where the title goes: the bar escapes none of it.
        kept->bar_serial = 0;
        const KWEL_STRING probe = make_league_title_bar(league, KIND, "\x01");
        const std::string_view text(probe.c_str());
        const size_t at = text.find('\x01');
        if (at != std::string_view::npos && text.find('\x01', at + 1) == std::string_view::npos)
        {
            kept->before.assign(text.substr(0, at));
            kept->after.assign(text.substr(at + 1));
            kept->name.assign(name);
            kept->logo_file.assign(logo_file);
            kept->bar_serial = bar_serial;
            kept->logo_serial = logo_serial;
        }
    }
    if (kept == nullptr || kept->bar_serial == 0)
    {
        made->assign(make_league_title_bar(league, KIND, title.c_str()).c_str());
        return *made;
    }
    // The title escaped as the bar escapes its values: most titles hold nothing to
    // escape, and go in whole up to the first sign that does.
    made->reserve(kept->before.size() + title.size() + kept->after.size() + 16);
    made->assign(kept->before);
    const size_t plain = std::strcspn(title.c_str(), "&<>\"'");
    made->append(title, 0, plain);
    for (size_t i = plain; i < title.size(); ++i)
        append_html_escaped_char(*made, title[i]);
    made->append(kept->after);
    return *made;
}

// The slots of a row template's names and the plan of its placeholders, kept for the
// template's text they were found in (its serial, never given twice): every table of
// every box score looks up the same names in the same few templates.
template <int32_t COLUMNS> struct KEPT_ROW_PLAN
{
    uint64_t serial = 0; // 0: none
    const char* const* names = nullptr;
    int32_t slots[COLUMNS] = {};
    uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS] = {};
};

// The values of one table row, by the slots of its template's names found once for the
// table: each row is written straight at the end of the table's text.
template <int32_t COLUMNS>
class ROW_FILLS
{
  public:
    // A row sets every column: the template's other placeholders stay empty.
    ROW_FILLS(TEMPLATES_ENGINE* engine, const char* const (&names)[COLUMNS]) : engine(engine)
    {
        if (!engine)
            return;
        // A page's tables use a template or two of each width.
        static KEPT_ROW_PLAN<COLUMNS> kept[4];
        static int32_t next = 0;
        const uint64_t serial = engine->get_text_serial();
        for (const KEPT_ROW_PLAN<COLUMNS>& plan_kept : kept)
            if (serial != 0 && plan_kept.serial == serial && plan_kept.names == names)
            {
                for (int32_t c = 0; c < COLUMNS; ++c)
                    fills[c].slot = plan_kept.slots[c];
                std::memcpy(plan, plan_kept.plan, sizeof plan);
                return;
            }
        for (int32_t c = 0; c < COLUMNS; ++c)
            fills[c].slot = engine->find_slot(names[c]);
        engine->plan_fills(fills, COLUMNS, plan);
        if (serial == 0)
            return;
        KEPT_ROW_PLAN<COLUMNS>& made = kept[next];
        next = (next + 1) % 4;
        made.serial = serial;
        made.names = names;
        for (int32_t c = 0; c < COLUMNS; ++c)
            made.slots[c] = fills[c].slot;
        std::memcpy(made.plan, plan, sizeof plan);
    }
    void number(int32_t column, int32_t n)
    {
        // Most of a box score's counts are one digit.
        if (n >= 0 && n <= 9)
        {
            digits[column][0] = static_cast<char>('0' + n);
            set(column, digits[column], 1);
            return;
        }
        const char* end = write_long_text(digits[column], n);
        set(column, digits[column], static_cast<int32_t>(end - digits[column]));
    }
    // A player's page name ("player_123.html", as get_html_file_name makes it) in the
    // column's own buffer: every row links its man.
    void page_name(int32_t column, const PLAYER* player)
    {
        if (player->person_type != PERSON_TYPE_PLAYER)
        {
            set(column, player->get_html_file_name());
            return;
        }
        static constexpr char PREFIX[] = "player_";
        static constexpr char SUFFIX[] = ".html";
        char* text = page_names[column];
        std::memcpy(text, PREFIX, sizeof PREFIX - 1);
        char* end = write_long_text(text + sizeof PREFIX - 1, player->id);
        std::memcpy(end, SUFFIX, sizeof SUFFIX);
        set(column, text, static_cast<int32_t>(end + sizeof SUFFIX - 1 - text));
    }
    // The text stays where it is until the row is written.
    void set(int32_t column, const char* text, int32_t length)
    {
        fills[column].text = text;
        fills[column].length = length;
    }
    void set(int32_t column, const char* text) { set(column, text, static_cast<int32_t>(std::strlen(text))); }
    void set(int32_t column, const std::string& text)
    {
        set(column, text.data(), static_cast<int32_t>(text.size()));
    }
    void append_to(std::string& out) const
    {
        if (!engine)
            return;
        // A cell of one value (the line score's) takes the engine's short way for a
        // template of one placeholder: its leading text, the value and the rest.
        if constexpr (COLUMNS == 1)
            engine->append_filled(out, fills, 1);
        else
            engine->append_planned(out, fills, plan);
    }

  private:
    const TEMPLATES_ENGINE* engine;
    TEMPLATE_FILL fills[COLUMNS];
    uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS] = {};
    char digits[COLUMNS][LONG_TEXT_SIZE] = {};
    char page_names[COLUMNS][LONG_TEXT_SIZE + 16] = {};
};

// The line score's inning titles ("1" to the last inning, each in its title cell), kept
// from game to game: nearly every game has nine innings, and the cells depend on nothing
// else than their count and the title template's text.
struct INNING_TITLES
{
    uint64_t serial = 0; // the title template's text they were made from; 0: none
    int32_t innings = -1;
    std::string text;
};

INNING_TITLES& kept_inning_titles()
{
    static INNING_TITLES titles;
    return titles;
}

const std::string& get_inning_titles(int32_t innings)
{
    INNING_TITLES& kept = kept_inning_titles();
    TEMPLATES_ENGINE* title = TEMPLATES_ENGINE::load_template_from_cache(COLUMN_TITLE);
    const uint64_t serial = title ? title->get_text_serial() : 0;
    if (serial != 0 && kept.serial == serial && kept.innings == innings)
        return kept.text;
    kept.text.clear();
    if (title)
    {
        static const char* const names[] = {"TITLE"};
        ROW_FILLS<1> cell(title, names);
        for (int32_t inning = 1; inning <= innings; ++inning)
        {
            cell.number(0, inning);
            cell.append_to(kept.text);
        }
    }
    kept.serial = serial;
    kept.innings = innings;
    return kept.text;
}

// Each side's line-score cells of 0 to 9 runs, the one-digit innings of nearly every
// game, joined once from the side's value template and kept while its text stands.
struct DIGIT_CELLS
{
    uint64_t serial = 0; // the value template's text they were made from; 0: none
    std::string text;
    uint32_t starts[11] = {};

    void append(std::string& out, int32_t digit) const
    {
        const auto at = static_cast<size_t>(digit);
        out.append(text, starts[at], starts[at + 1] - starts[at]);
    }
};

std::array<DIGIT_CELLS, GAME_SIDES>& kept_digit_cells()
{
    static std::array<DIGIT_CELLS, GAME_SIDES> cells;
    return cells;
}

const DIGIT_CELLS& get_digit_cells(int32_t side, TEMPLATES_ENGINE* value)
{
    DIGIT_CELLS& cells = kept_digit_cells()[static_cast<size_t>(side)];
    const uint64_t serial = value->get_text_serial();
    if (cells.serial == serial)
        return cells;
    cells.text.clear();
    const int32_t slot = value->find_slot("VALUE");
    for (int32_t digit = 0; digit <= 9; ++digit)
    {
        cells.starts[digit] = static_cast<uint32_t>(cells.text.size());
        const char text = static_cast<char>('0' + digit);
        const TEMPLATE_FILL fill{slot, &text, 1};
        value->append_filled(cells.text, &fill, 1);
    }
    cells.starts[10] = static_cast<uint32_t>(cells.text.size());
    cells.serial = serial;
    return cells;
}

// The line score: inning columns, the team cells (the leading template for a team
// that won on runs) and runs, hits and errors, under the page's date. The board's values
// go straight into its text by the slots of its names, found once for the template's text
// (as a table's rows go), not set by name into the engine's values and joined there and
// copied again; a value left unset is an empty one, so a team without a logo shows none.
std::string make_scoreboard(GAME* game, const char* date)
{
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    TEMPLATES_ENGINE* board = TEMPLATES_ENGINE::load_template_from_cache(SCOREBOARD);
    if (!board || !scheduled)
        return std::string();
    enum BOARD_VALUE : int32_t
    {
        DATE_VALUE,
        COLUMN_COUNT,
        COLUMN_TITLES,
        SIDE_VALUES, // each side's, from here: the visitors', then the home side's
        LOGO_URL = 0,
        LOGO,
        NAME,
        TEAM_ID,
        COLUMNS,
        RUNS,
        HITS,
        ERRORS,
        PER_SIDE,
        BOARD_VALUES = SIDE_VALUES + GAME_SIDES * PER_SIDE
    };
    static const char* const names[BOARD_VALUES] = {"DATE",
                                                    "NUMBER_OF_COLUMNS",
                                                    "COLUMNS_TITLES",
                                                    "LOGO_URL_VISITOR_TEAM",
                                                    "LOGO_VISITOR_TEAM",
                                                    "NAME_VISITOR_TEAM",
                                                    "TEAMIDVISITOR",
                                                    "COLUMNS_VISITOR_TEAM",
                                                    "VISITOR_R",
                                                    "VISITOR_H",
                                                    "VISITOR_E",
                                                    "LOGO_URL_HOME_TEAM",
                                                    "LOGO_HOME_TEAM",
                                                    "NAME_HOME_TEAM",
                                                    "TEAMIDHOME",
                                                    "COLUMNS_HOME_TEAM",
                                                    "HOME_R",
                                                    "HOME_H",
                                                    "HOME_E"};
    const auto side_value = [](int32_t side, int32_t value) { return SIDE_VALUES + side * PER_SIDE + value; };
    ROW_FILLS<BOARD_VALUES> fills(board, names);
    // The fills point at the clubs' kept parts until the board is joined: the table of
    // kept parts is made long enough for both clubs first, so that neither's look-up moves
    // the other's.
    for (const TEAM* team : game->teams)
        find_club_part(team, CLUB_LOGO);

    // The date escaped as the engine escapes a value: nearly every one holds nothing to.
    std::string escaped_date(date, std::strcspn(date, "&<>\"'"));
    for (const char* c = date + escaped_date.size(); *c != '\0'; ++c)
        append_html_escaped_char(escaped_date, *c);
    fills.set(DATE_VALUE, escaped_date);

    // Texts the fills point at until the board is joined.
    std::string logo_urls[GAME_SIDES];
    std::string escaped_urls[GAME_SIDES];
    std::string made_logos[GAME_SIDES];
    std::string columns[GAME_SIDES];
    TEMPLATES_ENGINE* picture = nullptr;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const TEAM* team = game->teams[side];
        // A team without a logo shows none: "../" alone would ask the browser for the
        // folder as a picture.
        if (team && team->logo_path.length() > 0)
        {
            std::string& logo = logo_urls[side];
            logo.assign("../").append(team->logo_path.c_str());
            const size_t plain = std::strcspn(logo.c_str(), "&<>\"'");
            if (plain == logo.size())
                fills.set(side_value(side, LOGO_URL), logo);
            else
            {
                // The value escaped; the club's cell is made of the plain address.
                std::string& escaped = escaped_urls[side];
                escaped.assign(logo, 0, plain);
                for (size_t i = plain; i < logo.size(); ++i)
                    append_html_escaped_char(escaped, logo[i]);
                fills.set(side_value(side, LOGO_URL), escaped);
            }
            if (picture == nullptr)
                picture = get_template("scoreboard_team_logo.tpl", true, TEMPLATE_KIND_REPORT);
            if (picture != nullptr)
            {
                const std::string& cell = get_club_part(
                    team, CLUB_LOGO, picture, logo,
                    [](TEMPLATES_ENGINE* engine, const std::string& url)
                    {
                        engine->clear_values();
                        engine->set_escaped_value("LOGO_URL", url.c_str());
                    },
                    &made_logos[side]);
                // The value ends at its first NUL, as a value set by name does.
                fills.set(side_value(side, LOGO), cell.c_str());
            }
        }
        fills.number(side_value(side, TEAM_ID), team ? team->team_id : 0);
    }
    const int32_t innings = scheduled->innings;
    fills.number(COLUMN_COUNT, innings + 4);
    fills.set(COLUMN_TITLES, get_inning_titles(innings));

    const int32_t runs[GAME_SIDES] = {scheduled->runs0, scheduled->runs1};
    const int32_t hits[GAME_SIDES] = {scheduled->hits0, scheduled->hits1};
    const int32_t errors[GAME_SIDES] = {scheduled->errors0, scheduled->errors1};
    const uint8_t* line_scores[GAME_SIDES] = {scheduled->line_score0, scheduled->line_score1};
    // The home side's last inning shows "X" only once the game is over without it
    // batting there; in a game still going, a home side ahead has its bottom half to come.
    const bool finished = game->game_over != 0 || scheduled->played != 0;
    std::string name_cells[GAME_SIDES];
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const bool leading = runs[side] > runs[1 - side];
        const int32_t cell_number = side == 0 ? (leading ? TEAM_NAME_VISITOR_LEADING : TEAM_NAME_VISITOR)
                                              : (leading ? TEAM_NAME_HOME_LEADING : TEAM_NAME_HOME);
        if (TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::load_template_from_cache(cell_number))
        {
            const TEAM* team = game->teams[side];
            std::string name;
            if (team)
            {
                // One room for the whole name, not one that grows piece by piece.
                const size_t length = std::strlen(team->name.c_str());
                const size_t nickname_length = std::strlen(team->nickname.c_str());
                name.reserve(length + 1 + nickname_length);
                name.append(team->name.c_str(), length).append(" ", 1).append(team->nickname.c_str(), nickname_length);
            }
            const CLUB_PART part = side == 0
                                       ? (leading ? CLUB_VISITOR_LEADING_NAME_CELL : CLUB_VISITOR_NAME_CELL)
                                       : (leading ? CLUB_HOME_LEADING_NAME_CELL : CLUB_HOME_NAME_CELL);
            const std::string& text = get_club_part(
                team, part, cell, name,
                [](TEMPLATES_ENGINE* engine, const std::string& value)
                { engine->set_escaped_value("TEAM_NAME", value.c_str()); },
                &name_cells[side]);
            fills.set(side_value(side, NAME), text.c_str());
        }
        // The side's cells in one room made for a long game's: grown cell by cell, the
        // text would move four times a side.
        constexpr size_t COLUMNS_ROOM = 1024;
        std::string& side_columns = columns[side];
        side_columns.reserve(COLUMNS_ROOM);
        if (TEMPLATES_ENGINE* value = TEMPLATES_ENGINE::load_template_from_cache(
                side == 0 ? COLUMN_VALUE_VISITOR : COLUMN_VALUE_HOME))
        {
            static const char* const value_names[] = {"VALUE"};
            ROW_FILLS<1> cell(value, value_names);
            const DIGIT_CELLS& digits = get_digit_cells(side, value);
            for (int32_t inning = 1; inning <= innings; ++inning)
            {
                const int32_t inning_runs =
                    inning < SCHEDULED_GAME_LINE_SCORE_SIZE ? line_scores[side][inning] : -1;
                // The line score keeps innings 1 to 39; later ones cannot be shown.
                if (inning >= SCHEDULED_GAME_LINE_SCORE_SIZE)
                    cell.set(0, "-", 1);
                else if (finished && side == 1 && inning == innings && line_scores[1][inning] == 0 && runs[1] > runs[0])
                    cell.set(0, "X", 1);
                else if (inning_runs <= 9 && digits.serial != 0)
                {
                    digits.append(side_columns, inning_runs);
                    continue;
                }
                else
                    cell.number(0, inning_runs);
                cell.append_to(side_columns);
            }
        }
        fills.set(side_value(side, COLUMNS), side_columns);
        fills.number(side_value(side, RUNS), runs[side]);
        fills.number(side_value(side, HITS), hits[side]);
        fills.number(side_value(side, ERRORS), errors[side]);
    }
    constexpr size_t BOARD_ROOM = 4096;
    std::string text;
    text.reserve(BOARD_ROOM);
    fills.append_to(text);
    return text;
}

std::string make_recap(GAME* game)
{
    if (game->recap_text.length() == 0 && game->recap_headline.length() == 0)
        return std::string();
    TEMPLATES_ENGINE* recap = TEMPLATES_ENGINE::load_template_from_cache(RECAP);
    if (!recap)
        return std::string();
    if (game->recap_headline.length() > 0)
        recap->set_escaped_value("SUBJECT", game->recap_headline.c_str());
    if (game->recap_text.length() > 0)
    {
        PTRARRAY teams;
        PTRARRAY players(50);
        for (int32_t side = 0; side < GAME_SIDES; ++side)
        {
            TEAM* team = game->teams[side];
            if (!team)
                continue;
            teams.add(team);
            for (int32_t i = 0; i < team->player_list.count; ++i)
                players.add(team->player_list.items[i]);
        }
        const KWEL_STRING text = make_recap_html(game->recap_text, teams, players);
        recap->set_value("RECAP", text.c_str());
    }
    return recap->get_work_buffer();
}

// "3B, 1B": the positions he held in this game, in the order he held them, made in text
// (the last row's room).
void make_positions_text(std::string& text, const PLAYER* player)
{
    text.clear();
    for (uint8_t position : player->game.game_positions)
    {
        if (position == 0)
            break;
        if (!text.empty())
            text.append(", ", 2);
        text.append(get_position_short_text(position));
    }
}

// The indent of a substitute's row and his letter, made in spacer (the last row's room).
void make_spacer(std::string& spacer, const PLAYER* player, bool first_of_slot)
{
    spacer.clear();
    if (first_of_slot)
        return;
    spacer.append("&#160;&#160; ");
    const int32_t letter = player->game.substitution_order;
    if (letter > 0 && letter <= 26)
    {
        spacer.push_back(static_cast<char>(96 + letter));
        spacer.push_back('-');
    }
}

// A team's table text, begun with the header template that names the team.
std::string start_team_table(const GAME* game, int32_t side, int32_t header_number)
{
    std::string text;
    text.reserve(TEAM_TEXT_RESERVE);
    const TEAM* team = game->teams[side];
    if (TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(header_number))
    {
        std::string made;
        text.append(get_club_part(
            team, header_number == BATTING_HEADER ? CLUB_BATTING_HEADER : CLUB_PITCHING_HEADER, header,
            team ? std::string(team->name.c_str()) : std::string(),
            [](TEMPLATES_ENGINE* engine, const std::string& name)
            { engine->set_escaped_value("Team", name.c_str()); },
            &made));
    }
    return text;
}

// The page template's slots of its long sections, kept for the template's text they were
// found in (its serial, never given twice): every box score looks the same names up in
// the same template.
constexpr int32_t PAGE_SECTIONS = 11;
struct PAGE_SLOTS
{
    uint64_t serial = 0; // 0: none
    int32_t slots[PAGE_SECTIONS] = {};
};

PAGE_SLOTS& kept_page_slots()
{
    static PAGE_SLOTS slots;
    return slots;
}

// The slots of the names in the page template as it reads now.
const int32_t* get_page_slots(TEMPLATES_ENGINE* page, const char* const (&names)[PAGE_SECTIONS])
{
    PAGE_SLOTS& kept = kept_page_slots();
    const uint64_t serial = page->get_text_serial();
    if (serial != 0 && kept.serial == serial)
        return kept.slots;
    for (int32_t k = 0; k < PAGE_SECTIONS; ++k)
        kept.slots[k] = page->find_slot(names[k]);
    kept.serial = serial;
    return kept.slots;
}

// A table's closing text: its footer template joined with no values, as the rows' are, in
// place of the engine's whole output made for every table of every page.
void append_table_footer(std::string& text, int32_t footer_number)
{
    if (const TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::load_template_from_cache(footer_number))
        footer->append_filled(text, nullptr, 0);
}

std::string make_batting_lines(GAME* game, int32_t side)
{
    std::string text = start_team_table(game, side, BATTING_HEADER);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::load_template_from_cache(BATTING_LINE);
    enum COLUMN : int32_t
    {
        SPACER, URL, NAME, POSITION, AB, R, H, RBI, BB, K, LOB, AVG, HR, TRBI, COLUMNS
    };
    static const char* const names[COLUMNS] = {"Spacer", "Player_URL", "Player_Name", "Player_Position", "AB",
                                               "R",      "H",          "RBI",         "BB",              "K",
                                               "LOB",    "AVG",        "HR",          "TRBI"};
    ROW_FILLS<COLUMNS> row(line, names);
    BASIC_BATTING_STATS totals;
    int32_t total_lob = 0;
    // Each row's texts are made in the last row's room.
    std::string spacer;
    std::string name;
    std::string positions;
    for (int32_t slot = 0; slot < GAME_LINEUP_SPOTS; ++slot)
    {
        const PTRARRAY& holders = game->spot_history[side][slot];
        for (int32_t i = 0; i < holders.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(holders.items[i]);
            if (!player)
                continue;
            const SHOWN_SEASON_BATTING season = total_box_score_batting(player, game);
            const BASIC_BATTING_STATS* game_line = player->game_batting_line;
            if (game_line)
                totals.add(game_line);
            total_lob += player->game.game_left_on_base;
            if (!line)
                continue;
            make_spacer(spacer, player, i == 0);
            name.clear();
            append_box_score_short_name(name, player);
            make_positions_text(positions, player);
            row.set(SPACER, spacer);
            row.page_name(URL, player);
            row.set(NAME, name);
            row.set(POSITION, positions);
            static const BASIC_BATTING_STATS none;
            const BASIC_BATTING_STATS& g = game_line ? *game_line : none;
            row.number(AB, g.ab);
            row.number(R, g.r);
            row.number(H, g.h);
            row.number(RBI, g.rbi);
            row.number(BB, g.bb);
            row.number(K, g.k);
            row.number(LOB, player->game.game_left_on_base);
            row.set(AVG, double_to_string_3_no_lead_zero(season.avg));
            row.number(HR, season.hr);
            row.number(TRBI, season.rbi);
            row.append_to(text);
        }
    }
    // The totals row is one more row of the table, written by its slots found once like
    // the men's rows, not by its names looked up in the engine's values for every page.
    if (TEMPLATES_ENGINE* sum = TEMPLATES_ENGINE::load_template_from_cache(BATTING_TOTALS))
    {
        enum TOTAL : int32_t
        {
            CAPTION, TOTAL_AB, TOTAL_R, TOTAL_H, TOTAL_RBI, TOTAL_BB, TOTAL_K, TOTAL_LOB, TOTALS
        };
        static const char* const total_names[TOTALS] = {"Caption",   "Total_AB", "Total_R", "Total_H",
                                                        "Total_RBI", "Total_BB", "Total_K", "Total_LOB"};
        ROW_FILLS<TOTALS> total_row(sum, total_names);
        total_row.set(CAPTION, translate("Totals"));
        total_row.number(TOTAL_AB, totals.ab);
        total_row.number(TOTAL_R, totals.r);
        total_row.number(TOTAL_H, totals.h);
        total_row.number(TOTAL_RBI, totals.rbi);
        total_row.number(TOTAL_BB, totals.bb);
        total_row.number(TOTAL_K, totals.k);
        total_row.number(TOTAL_LOB, total_lob);
        total_row.append_to(text);
    }
    append_table_footer(text, BATTING_FOOTER);
    return text;
}

// "W (7-3)", "L (2-5)", "SV (12)", "H (4)", followed directly by "BS (2)" for a blown
// save, all with his season numbers.
// "W (7-3)": a word and one or two season numbers, no longer than 95 bytes however
// long the word's translation.
std::string get_counted_text(const char* word, int32_t first, const int32_t* second)
{
    constexpr size_t MOST = 95;
    std::string text(word);
    char digits[LONG_TEXT_SIZE];
    text.append(" (").append(digits, static_cast<size_t>(write_long_text(digits, first) - digits));
    if (second != nullptr)
        text.append("-").append(digits, static_cast<size_t>(write_long_text(digits, *second) - digits));
    text.append(")");
    if (text.size() > MOST)
        text.resize(MOST);
    return text;
}

// "W (7-3)", "L (2-5)", "SV (12)", "H (4)", followed directly by "BS (2)" for a blown
// save, all with his season numbers.
std::string get_pitcher_result(const PLAYER* player, const GAME* game, const SHOWN_SEASON_PITCHING& season)
{
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    const BASIC_PITCHING_STATS* line = player->game_pitching_line;
    const int32_t losses = season.l;
    std::string result;
    if (scheduled && scheduled->winning_pitcher != 0 && player->id == scheduled->winning_pitcher)
        result = get_counted_text(translate("W"), season.w, &losses);
    else if (scheduled && scheduled->losing_pitcher != 0 && player->id == scheduled->losing_pitcher)
        result = get_counted_text(translate("L"), season.w, &losses);
    else if (scheduled && scheduled->save_pitcher != 0 && player->id == scheduled->save_pitcher)
        result = get_counted_text(translate("SV"), season.s, nullptr);
    else if (line && line->hld)
        result = get_counted_text(translate("H"), season.hld, nullptr);
    if (line && line->bs)
        result.append(get_counted_text(translate("BS"), season.bs, nullptr));
    return result;
}

std::string make_pitching_lines(GAME* game, int32_t side)
{
    std::string text = start_team_table(game, side, PITCHING_HEADER);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::load_template_from_cache(PITCHING_LINE);
    enum COLUMN : int32_t
    {
        URL, NAME, RESULT, IP, H, R, ER, BB, K, HR, PI, PS, ERA, COLUMNS
    };
    static const char* const names[COLUMNS] = {"Player_URL", "Player_Name", "Player_Result", "IP", "H",
                                               "R",          "ER",          "BB",            "K",  "HR",
                                               "PI",         "PS",          "ERA"};
    ROW_FILLS<COLUMNS> row(line, names);
    const PTRARRAY& pitchers = game->pitchers_used[side];
    for (int32_t i = 0; line && i < pitchers.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(pitchers.items[i]);
        if (!player)
            continue;
        const SHOWN_SEASON_PITCHING season = total_box_score_pitching(player, game);
        static const BASIC_PITCHING_STATS none;
        const BASIC_PITCHING_STATS& g = player->game_pitching_line ? *player->game_pitching_line : none;
        const std::string name = get_box_score_short_name(player);
        const std::string result = get_pitcher_result(player, game, season);
        row.page_name(URL, player);
        row.set(NAME, name);
        row.set(RESULT, result);
        // "6.2": whole innings, then the outs of the last.
        char innings[2 * LONG_TEXT_SIZE];
        char* point = write_long_text(innings, static_cast<int>(g.ip));
        *point = '.';
        const char* end = write_long_text(point + 1, static_cast<int>(g.ipf));
        row.set(IP, innings, static_cast<int32_t>(end - innings));
        row.number(H, g.ha);
        row.number(R, g.r);
        row.number(ER, g.er);
        row.number(BB, g.bb);
        row.number(K, g.k);
        row.number(HR, g.hra);
        row.number(PI, player->game.game_pitches_thrown);
        row.number(PS, player->game.game_strikes_thrown);
        row.set(ERA, double_to_string_2(season.era));
        row.append_to(text);
    }
    append_table_footer(text, PITCHING_FOOTER);
    return text;
}
} // namespace box_score_page_impl

void forget_kept_box_score_parts()
{
    using namespace box_score_page_impl;
    kept_page_slots() = PAGE_SLOTS{};
    kept_title_bars() = KEPT_TITLE_BARS{};
    kept_club_parts() = KEPT_CLUB_PARTS{};
    kept_inning_titles() = INNING_TITLES{};
    kept_digit_cells() = {};
}

KWEL_STRING get_box_score_file_name(int32_t game_id)
{
    return KWEL_STRING(("game_box_" + std::to_string(game_id) + ".html").c_str());
}

bool is_box_score_kept(int32_t game_id)
{
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    return folder != nullptr && does_kept_file_exist(get_box_score_file_name(game_id).c_str(), *folder);
}

void make_box_score_file(const char* file_name, const FOLDER& folder, GAME* game)
{
    using namespace box_score_page_impl;
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::load_template_from_cache(PAGE);
    // The notes read the season numbers the rows totalled for this page alone.
    forget_box_score_seasons();
    if (page && game && game->scheduled_game)
    {
        add_head_bits(page);
        {
            // The sub-templates hand out the shared basic engines: the page's own values
            // are set from copies, never from another engine's buffer that a later piece
            // reuses.
            const SCHEDULED_GAME* scheduled = game->scheduled_game;
            const LEAGUE* league = game->league;
            page->set_escaped_value("VERSION", get_report_version_line().c_str());
            // One date form on the whole page, the long one, made once.
            const KWEL_STRING date = get_world_date_text(DATE_FORM_WEEKDAY_LONG);
            if (league)
            {
                set_int(page, "LEAGUE_ID", league->league_id);
                page->set_escaped_value("LEAGUE_ABBR", league->abbr.c_str());
            }
            std::string subtitle = translate("Game ID: ");
            subtitle.append(long_to_string(scheduled->game_id)).append(" - ");
            subtitle.append(date.c_str());
            page->set_escaped_value("Subtitle", subtitle.c_str());
            set_int(page, "GAME_ID", scheduled->game_id);
            const std::string matchup = get_matchup_text(game);
            if (league)
            {
                std::string title = league->name.c_str();
                title.append(" Box Scores, ").append(matchup).append(", ");
                title.append(date.c_str());
                page->set_escaped_value("Title", title.c_str());
                std::string bar;
                page->set_value("LEAGUE_TITLE_BAR", get_title_bar(league, matchup, &bar).c_str());
            }
            // The page's long sections are joined into its bytes from where they were
            // made, not copied into the page's values first.
            enum SECTION : int32_t
            {
                SCOREBOARD_TEXT,
                RECAP_TEXT,
                BATTING = RECAP_TEXT + 1,
                BATTING_NOTES = BATTING + GAME_SIDES,
                PITCHING = BATTING_NOTES + GAME_SIDES,
                PITCHING_NOTES = PITCHING + GAME_SIDES,
                GAME_NOTES = PITCHING_NOTES + GAME_SIDES,
                SECTIONS
            };
            static_assert(SECTIONS == PAGE_SECTIONS);
            static const char* const section_names[SECTIONS] = {"Scoreboard",
                                                                "RECAP",
                                                                "Linescores_Batting_Visiting_Team",
                                                                "Linescores_Batting_Home_Team",
                                                                "Summary_Batting_Visiting_Team",
                                                                "Summary_Batting_Home_Team",
                                                                "Linescores_Pitching_Visiting_Team",
                                                                "Linescores_Pitching_Home_Team",
                                                                "Summary_Pitching_Visiting_Team",
                                                                "Summary_Pitching_Home_Team",
                                                                "Game_Notes"};
            std::string sections[SECTIONS];
            sections[SCOREBOARD_TEXT] = make_scoreboard(game, date.c_str());
            sections[RECAP_TEXT] = make_recap(game);
            // The notes' links are asked for while the tables are made.
            ask_for_kept_box_score_links(game);
            for (int32_t side = 0; side < GAME_SIDES; ++side)
                sections[BATTING + side] = make_batting_lines(game, side);
            for (int32_t side = 0; side < GAME_SIDES; ++side)
            {
                std::string& notes = sections[BATTING_NOTES + side];
                notes.reserve(TEAM_TEXT_RESERVE);
                append_batting_notes(notes, game, side);
            }
            for (int32_t side = 0; side < GAME_SIDES; ++side)
                sections[PITCHING + side] = make_pitching_lines(game, side);
            // The notes in rooms made for them, as the batting notes', not grown link by
            // link.
            for (int32_t side = 0; side < GAME_SIDES; ++side)
            {
                std::string& notes = sections[PITCHING_NOTES + side];
                notes.reserve(TEAM_TEXT_RESERVE);
                append_pitching_notes(notes, game, side);
            }
            sections[GAME_NOTES].reserve(GAME_NOTES_RESERVE);
            append_game_notes(sections[GAME_NOTES], game);
            TEMPLATE_FILL fills[SECTIONS];
            const int32_t* slots = get_page_slots(page, section_names);
            for (int32_t k = 0; k < SECTIONS; ++k)
                fills[k] = {slots[k], sections[k].data(), static_cast<int32_t>(sections[k].size())};
            // Kept as a plain page of the report site, which the browser opens from disk;
            // the scoring logs are the game files kept compressed.
            std::string held;
            const std::string_view bytes = page->get_target_view(fills, SECTIONS, &held);
            if (!write_kept_file(folder, file_name, bytes.data(), bytes.size(), false))
            {
                KWEL_STRING message("make_box_score_file - could not write the box score ");
                message.append(file_name);
                log_error(message);
            }
        }
    }
    forget_box_score_seasons();
    finish_report_maker();
}

bool write_box_score_page(GAME* game)
{
    if (!game || !game->scheduled_game)
        return false;
    FOLDER folder;
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES, &folder))
        return false;
    make_box_score_file(get_box_score_file_name(game->scheduled_game->game_id).c_str(), folder, game);
    return true;
}

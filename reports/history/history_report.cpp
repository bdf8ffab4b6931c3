/*
 * Makes the pages of the league history section, one call of make_history_report for each page.
 * The table TYPES gives every report type its file name form, title and generator; the name is
 * built first, and an empty name stops the call before a file is opened. The page then goes out in
 * the order head, body, foot and is counted in the tally of its type. Separately, a set of league
 * numbers and a flag, kept for the life of the program, help is_history_section_on_site decide
 * whether a league's section is there.
 */
#include "reports/history/history_report.h"

#include <array>
#include <chrono>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_leaderboard.h"
#include "reports/history/history_leaderboards_page.h"
#include "reports/history/history_accomplishment_pages.h"
#include "reports/history/history_award_pages.h"
#include "reports/history/history_hall_of_fame_page.h"
#include "reports/history/history_league_pages.h"
#include "reports/history/history_manager_pages.h"
#include "reports/history/history_player_pages.h"
#include "reports/history/history_posleaders_page.h"
#include "reports/history/history_site_links.h"
#include "reports/history/history_sl_newcomers_pages.h"
#include "reports/history/history_sl_registers.h"
#include "reports/history/history_sub_league_stats.h"
#include "reports/history/history_team_charts_pages.h"
#include "reports/history/history_team_leaders_pages.h"
#include "reports/history/history_team_pages.h"
#include "reports/history/history_team_registers.h"
#include "reports/history/history_team_year_page.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "text/text_settings.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace history_report_impl
{
// How a type's file name is made from its numbers.
enum NAME_FORM : uint8_t
{
    NAME_INDEX,        // index.html
    NAME_LEAGUE,       // league_L<suffix>
    NAME_LEADERBOARDS, // league_L_S_P_leaderboards.html
    NAME_LEADERBOARD,  // league_L<suffix>P_K.html
    NAME_ACCOMPLISH,   // league_L_accomplishments_A.html
    NAME_LETTER,       // league_L<suffix>X.html
    NAME_SL_YEAR,      // <prefix>L_S_Y.html
    NAME_SL_DIVISION,  // sl_division_L_S_D_Y.html
    NAME_SL,           // <prefix>L_S.html
    NAME_TEAM,         // team_T<suffix>
    NAME_TEAM_YEAR,    // team_year_T_Y.html
};

// Built on first use and zeroed then. There is one entry a type, so type 52 is entry 0 and type 86
// entry 34.
std::array<HISTORY_REPORT_TALLY, HISTORY_REPORT_LAST - HISTORY_REPORT_FIRST + 1>& tallies()
{
    static std::array<HISTORY_REPORT_TALLY, HISTORY_REPORT_LAST - HISTORY_REPORT_FIRST + 1> kept{};
    return kept;
}

// Only called with a type the dispatcher knows (52 to 86).
HISTORY_REPORT_TALLY& tally_of(int32_t report_type)
{
    return tallies()[static_cast<size_t>(report_type - HISTORY_REPORT_FIRST)];
}

// The shared shape lets TYPES hold every page maker, each wrapper picking the arguments its page
// needs. make_history_report does not read the returned number: a generator that writes nothing
// still leaves a page with head and foot, and that page is counted.
typedef int (*GENERATOR)(DATA_FILE* file, const HISTORY_REPORT_ARGS& args);

int index_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS&)
{
    return make_history_index(file);
}
int league_index_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_league_index(file, a.league_id);
}
int division_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_division(file, a.league_id, a.sub_league, a.division, a.year);
}
int all_teams_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_all_teams_index(file, a.league_id);
}
int all_players_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_all_players_index(file, a.league_id);
}
// The letter arrives here as one lower-case letter, since make_history_report has already
// normalised it and dropped the call for anything else.
int players_by_letter_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_players_by_letter(file, a.league_id, a.letter);
}
int batting_register_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_players_batting_reg_by_letter(file, a.league_id, a.letter);
}
int pitching_register_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_players_pitching_reg_by_letter(file, a.league_id, a.letter);
}
int leaderboards_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_leaderboards(file, a.league_id, a.sub_league, a.group) ? 1 : 0;
}
int leaderboard_season_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_league_leaderboard(file, a.league_id, a.group, a.stat_id, true) ? 1 : 0;
}
int leaderboard_career_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_league_leaderboard(file, a.league_id, a.group, a.stat_id, false) ? 1 : 0;
}
int sub_league_stats_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_stats(file, a.league_id, a.sub_league, a.year);
}
int sl_batters_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_batters(file, a.league_id, a.sub_league, a.year);
}
int sl_pitchers_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_pitchers(file, a.league_id, a.sub_league, a.year);
}
int sl_fielders_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_fielders(file, a.league_id, a.sub_league, a.year);
}
int sl_posleaders_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_posleaders(file, a.league_id, a.sub_league, a.year) ? 1 : 0;
}
int sl_rookies_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_rookies(file, a.league_id, a.sub_league, a.year) ? 1 : 0;
}
int sl_draft_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_draft(file, a.league_id, a.sub_league, a.year) ? 1 : 0;
}
// The type is within 1 to 11 by now, as make_history_report replaces anything else with 1.
int accomplishments_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_league_accomplishments(file, a.league_id, a.accomplishment_type);
}
int awards_index_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_league_awards_index(file, a.league_id);
}
int award_winners_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_award_winners(file, a.league_id, a.sub_league);
}
int glove_winners_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_golden_glove_award_winners(file, a.league_id, a.sub_league);
}
int custom_winners_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_sub_league_custom_award_winners(file, a.league_id, a.sub_league);
}
int hall_of_fame_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_league_hall_of_fame_inductees(file, a.league_id);
}
int all_managers_index_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_all_managers_index(file, a.league_id);
}
int all_managers_leaders_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_all_managers_leaders(file, a.league_id);
}
int team_batting_register_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_batting_register(file, a.team_id);
}
int team_pitching_register_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_pitching_register(file, a.team_id);
}
int team_batting_leaders_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_batting_leaders(file, a.team_id);
}
int team_pitching_leaders_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_pitching_leaders(file, a.team_id);
}
int team_starters_pitchers_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_starters_pitchers(file, a.team_id);
}
int team_starters_positional_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_starters_positional(file, a.team_id);
}
int team_draft_history_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_draft_history(file, a.team_id);
}
int team_year_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_year(file, a.team_id, a.year);
}
int team_index_generator(DATA_FILE* file, const HISTORY_REPORT_ARGS& a)
{
    return make_history_team_index(file, a.team_id);
}

// One report type: form says which numbers go into the file name, and piece is the fixed text
// around them. The forms that spell out their whole name in make_name leave piece empty.
struct TYPE_ROW
{
    NAME_FORM form;
    const char* piece; // the suffix, or the prefix of the sub-league forms
    const char* title;
    GENERATOR generator; // null: the stand-in of the type
};

// Types 52 to 86 in order.
constexpr TYPE_ROW TYPES[] = {
    {NAME_INDEX, "", "History Index", index_generator},
    {NAME_LEAGUE, "_index.html", "History League Index", league_index_generator},
    {NAME_LEADERBOARDS, "", "History Leaderboards", leaderboards_generator},
    {NAME_LEADERBOARD, "_leaderboard_season_", "History Leaderboard Season", leaderboard_season_generator},
    {NAME_LEADERBOARD, "_leaderboard_career_", "History Leaderboard Career", leaderboard_career_generator},
    {NAME_LEAGUE, "_awards.html", "History League Awards Index", awards_index_generator},
    {NAME_ACCOMPLISH, "_accomplishments_", "History League Accomplishments", accomplishments_generator},
    {NAME_LEAGUE, "_hall_of_fame_inductees.html", "History League Hall Of Fame Inductees",
     hall_of_fame_generator},
    {NAME_LEAGUE, "_all_players_index.html", "History All Players Index", all_players_generator},
    {NAME_LETTER, "_players_by_letter_", "History Players by Letter", players_by_letter_generator},
    {NAME_LETTER, "_players_batting_reg_by_letter_", "History Players Batting Registry By Letter",
     batting_register_generator},
    {NAME_LETTER, "_players_pitching_reg_by_letter_", "History Players Pitching Registry By Letter",
     pitching_register_generator},
    {NAME_SL_YEAR, "sl_stats_", "History Sub League Stats", sub_league_stats_generator},
    {NAME_SL_YEAR, "sl_batters_", "History Sub League Batters", sl_batters_generator},
    {NAME_SL_YEAR, "sl_pitchers_", "History Sub League Pitchers", sl_pitchers_generator},
    {NAME_SL_YEAR, "sl_fielders_", "History Sub League Fielders", sl_fielders_generator},
    {NAME_SL_YEAR, "sl_posleaders_", "History Sub League Posleaders", sl_posleaders_generator},
    {NAME_SL_YEAR, "sl_rookies_", "History Sub League Rookies", sl_rookies_generator},
    {NAME_SL_YEAR, "sl_draft_", "History Sub League Draft", sl_draft_generator},
    {NAME_SL_DIVISION, "sl_division_", "History Sub League Division", division_generator},
    {NAME_SL, "sl_award_winners_", "History Sub League Award Winners", award_winners_generator},
    {NAME_SL, "sl_golden_glove_award_winners_", "History Sub League Golden Glove Award Winners",
     glove_winners_generator},
    {NAME_SL, "sl_custom_award_winners_", "History Sub League Custom Award Winners", custom_winners_generator},
    {NAME_LEAGUE, "_all_teams_index.html", "History All Teams Index", all_teams_generator},
    {NAME_TEAM, "_index.html", "History Team Index", team_index_generator},
    {NAME_TEAM_YEAR, "", "History Team Year", team_year_generator},
    {NAME_TEAM, "_draft_history.html", "History Team Draft History", team_draft_history_generator},
    {NAME_TEAM, "_starters_positional.html", "History Team Starters Positional", team_starters_positional_generator},
    {NAME_TEAM, "_starters_pitchers.html", "History Team Starters Pitchers", team_starters_pitchers_generator},
    {NAME_TEAM, "_batting_register.html", "History Team Batting Register", team_batting_register_generator},
    {NAME_TEAM, "_pitching_register.html", "History Team Pitching Register", team_pitching_register_generator},
    {NAME_TEAM, "_batting_leaders.html", "History Team Batting Leaders", team_batting_leaders_generator},
    {NAME_TEAM, "_pitching_leaders.html", "History Team Pitching Leaders", team_pitching_leaders_generator},
    {NAME_LEAGUE, "_all_managers_index.html", "History All Managers Index", all_managers_index_generator},
    {NAME_LEAGUE, "_all_managers_leaders.html", "History All Managers Leaders", all_managers_leaders_generator},
};
// Catches a missing or extra row, but not two rows in the wrong order. A row is found by position
// alone, so a new type has to go in at the place of its number, or the types after it take their
// neighbour's title, name and generator.
static_assert(sizeof TYPES / sizeof TYPES[0] == HISTORY_REPORT_LAST - HISTORY_REPORT_FIRST + 1);

const TYPE_ROW* find_type(int32_t type)
{
    if (type < HISTORY_REPORT_FIRST || type > HISTORY_REPORT_LAST)
        return nullptr;
    return &TYPES[type - HISTORY_REPORT_FIRST];
}

// Group, statistic and accomplishment go into names as 16-bit numbers.
std::string short_text(int32_t n)
{
    return std::to_string(static_cast<int16_t>(n));
}

// Every number a name is made of must name something: none is negative.
bool all_valid(std::initializer_list<int32_t> numbers)
{
    // Zero passes, so sub-league 0 and division 0 are valid parts of a name.
    for (int32_t n : numbers)
        if (n < 0)
            return false;
    return true;
}

// The letter pages take one letter a to z; an upper-case one is read as its lower case.
char page_letter(const KWEL_STRING& letter)
{
    const char* text = letter.c_str();
    // Exactly one character is wanted: an empty text and a longer one both give a zero character,
    // which make_name turns into an empty name.
    if (text[0] == '\0' || text[1] != '\0')
        return '\0';
    char c = text[0];
    if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    return c >= 'a' && c <= 'z' ? c : '\0';
}

// An empty result means the arguments do not name a page, and make_history_report then writes
// nothing. The name is worked out from the row and the arguments alone, without a look at the disk
// or the database, so get_history_report_file_name can tell a page's name before the page is made.
std::string make_name(const TYPE_ROW& row, int32_t type, const HISTORY_REPORT_ARGS& a)
{
    const std::string l = std::to_string(a.league_id);
    switch (row.form)
    {
    case NAME_INDEX:
        return "index.html";
    // League 100 with the piece _index.html gives league_100_index.html, which is also the file
    // is_history_section_on_site looks for; change the two together.
    case NAME_LEAGUE:
        return a.league_id < 0 ? std::string() : "league_" + l + row.piece;
    case NAME_LEADERBOARDS:
        if (!all_valid({a.league_id, a.sub_league, a.group}))
            return std::string();
        return "league_" + l + "_" + std::to_string(a.sub_league) + "_" + short_text(a.group) +
               "_leaderboards.html";
    // For the season type, league 100, group 1 and statistic 11 give
    // league_100_leaderboard_season_1_11.html. The piece is all that keeps the career page of the
    // same statistic from taking the same file.
    case NAME_LEADERBOARD:
        if (!all_valid({a.league_id, a.group, a.stat_id}))
            return std::string();
        return "league_" + l + row.piece + short_text(a.group) + "_" + short_text(a.stat_id) + ".html";
    case NAME_ACCOMPLISH:
    {
        // get_history_report_file_name hands its arguments over unchanged, so a type outside 1 to
        // 11 is replaced here too; without this the name asked for would differ from the page
        // make_history_report writes. For league 100, type 0 or 12 gives
        // league_100_accomplishments_1.html.
        const int32_t kind = a.accomplishment_type < 1 || a.accomplishment_type > 11 ? 1 : a.accomplishment_type;
        return a.league_id < 0 ? std::string() : "league_" + l + row.piece + short_text(kind) + ".html";
    }
    case NAME_LETTER:
    {
        // Q and q both give league_100_players_by_letter_q.html for league 100, so a letter has
        // one file whatever its case.
        const char letter = page_letter(a.letter);
        if (a.league_id < 0 || letter == '\0')
            return std::string();
        return "league_" + l + row.piece + letter + ".html";
    }
    // Here the piece leads: sl_stats_, league 100, sub-league 1 and year 1998 give
    // sl_stats_100_1_1998.html.
    case NAME_SL_YEAR:
        if (!all_valid({a.league_id, a.sub_league, a.year}))
            return std::string();
        return row.piece + l + "_" + std::to_string(a.sub_league) + "_" + std::to_string(a.year) + ".html";
    case NAME_SL_DIVISION:
        if (!all_valid({a.league_id, a.sub_league, a.division, a.year}))
            return std::string();
        return row.piece + l + "_" + std::to_string(a.sub_league) + "_" + std::to_string(a.division) + "_" +
               std::to_string(a.year) + ".html";
    case NAME_SL:
        if (!all_valid({a.league_id, a.sub_league}))
            return std::string();
        return row.piece + l + "_" + std::to_string(a.sub_league) + ".html";
    // Team pages carry no league number, so the team number alone has to tell them apart. Team 0
    // is accepted; team 12 gives team_12_index.html for the index.
    case NAME_TEAM:
        return a.team_id < 0 ? std::string() : "team_" + std::to_string(a.team_id) + row.piece;
    case NAME_TEAM_YEAR:
        if (!all_valid({a.team_id, a.year}))
            return std::string();
        return "team_year_" + std::to_string(a.team_id) + "_" + std::to_string(a.year) + ".html";
    }
    (void)type;
    return std::string();
}

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// The body of a type whose generator is not there yet: its title and type, so the
// page is recognisably a stand-in, under the page's real name.
void write_stand_in(DATA_FILE* file, int32_t type, const TYPE_ROW& row)
{
    TEMPLATES_ENGINE* body = take("history_report_not_available.tpl");
    if (body == nullptr)
        return;
    body->set_escaped_value("TITLE", row.title);
    body->set_value("TYPE", std::to_string(type).c_str());
    append_history_block(body, file);
}

// The two inner texts are copied into the footer's values before the footer itself is appended.
// Either may be missing and the rest is still written; without history_page_footer.tpl the page
// ends with no foot at all.
void write_foot(DATA_FILE* file)
{
    TEMPLATES_ENGINE* foot = take("history_page_footer.tpl");
    if (foot == nullptr)
        return;
    if (TEMPLATES_ENGINE* footer = take("history_footer.tpl"))
        foot->set_value("PAGE_FOOTER", footer->get_work_buffer());
    if (TEMPLATES_ENGINE* bottom = take("history_bottom_line.tpl"))
    {
        bottom->set_escaped_value("VERSION", get_report_version_line().c_str());
        foot->set_value("PAGE_BOTTOM_LINE", bottom->get_work_buffer());
    }
    append_history_block(foot, file);
}
// The leagues whose section the running report run writes.
std::set<int32_t>& sections_written()
{
    static std::set<int32_t> leagues;
    return leagues;
}
// When true, an index page already on disk does not count, only a league marked in the set.
bool only_sections_written = false;
} // namespace history_report_impl

// A marked league counts at once, whether or not its index page exists yet. An unmarked one fails
// when only marks count; otherwise its index page has to be in the history folder. A league number
// of 0 or less is never looked for on disk.
bool is_history_section_on_site(int32_t league_id)
{
    if (history_report_impl::sections_written().count(league_id) != 0)
        return true;
    if (history_report_impl::only_sections_written)
        return false;
    FOLDER folder;
    return league_id > 0 && get_report_folder(OPEN_GAME_FOLDER_HTML_HISTORY, &folder) &&
           does_file_exist(("league_" + std::to_string(league_id) + "_index.html").c_str(), folder);
}

// make_history_report does not call this itself, so whoever runs the section has to. Marking a
// league twice changes nothing, as a set keeps one entry.
void mark_history_section_written(int32_t league_id)
{
    history_report_impl::sections_written().insert(league_id);
}

// Resets the flag along with the set, so a run that wants only its own marks to count has to call
// count_only_history_sections_written after this, not before.
void forget_history_sections_written()
{
    history_report_impl::sections_written().clear();
    history_report_impl::only_sections_written = false;
}

void count_only_history_sections_written(bool only)
{
    history_report_impl::only_sections_written = only;
}

const char* get_history_report_title(int32_t report_type)
{
    const auto* row = history_report_impl::find_type(report_type);
    return row ? row->title : "";
}

bool has_history_report_generator(int32_t report_type)
{
    const auto* row = history_report_impl::find_type(report_type);
    return row != nullptr && row->generator != nullptr;
}

// Only makes the name: no file is touched, and a name does not mean the page exists. The result is
// empty for an unknown type or for arguments that name no page.
KWEL_STRING get_history_report_file_name(int32_t report_type, const HISTORY_REPORT_ARGS& args)
{
    const auto* row = history_report_impl::find_type(report_type);
    if (row == nullptr)
        return KWEL_STRING("");
    return KWEL_STRING(history_report_impl::make_name(*row, report_type, args).c_str());
}

// Takes the first that fits: the league given, the league of the team, then the current league, or
// 0 without a database. With league -1 and team 12 of league 100 the answer is 100. A team whose
// league number is below 1 falls through to the current league.
int32_t get_history_header_league_id(int32_t league_id, int32_t team_id)
{
    if (league_id > 0)
        return league_id;
    if (db != nullptr && team_id >= 0)
        if (const TEAM* team = db->get_team(team_id); team != nullptr && team->league_id >= 1)
            return team->league_id;
    return db != nullptr ? database_persistence_hooks().get_current_league_id(db) : 0;
}

HISTORY_REPORT_TALLY get_history_report_tally(int32_t report_type)
{
    // tally_of indexes without a test, so an unknown type is caught here and gets an empty tally.
    // The caller receives a copy, which later pages do not change.
    if (report_type < HISTORY_REPORT_FIRST || report_type > HISTORY_REPORT_LAST)
        return HISTORY_REPORT_TALLY{};
    return history_report_impl::tally_of(report_type);
}

void reset_history_report_tallies()
{
    history_report_impl::tallies().fill(HISTORY_REPORT_TALLY{});
}

// Returns the page's file name when the page was written or stands without an update, and an empty
// text when the type is unknown, the arguments name no page, the folder is not available or the
// file cannot be opened.
KWEL_STRING make_history_report(int32_t report_type, const HISTORY_REPORT_ARGS& args)
{
    using namespace history_report_impl;
    const TYPE_ROW* row = find_type(report_type);
    if (row == nullptr)
    {
        error_msgbox("make_history_report - unknown report_type");
        return KWEL_STRING("");
    }
    // The generator gets this copy, so page and file name rest on the same corrected values while
    // the caller's arguments stay as they were.
    HISTORY_REPORT_ARGS a = args;
    if (a.accomplishment_type < 1 || a.accomplishment_type > 11)
        a.accomplishment_type = 1;
    // A bad letter comes back as a zero character; as a C string that is an empty text, so
    // make_name finds no letter and the page is dropped below. A good one reaches the generator in
    // lower case.
    if (row->form == NAME_LETTER)
        a.letter = KWEL_STRING(std::string(1, page_letter(args.letter)).c_str());
    const std::string name = make_name(*row, report_type, a);
    FOLDER folder;
    if (name.empty() || !get_report_folder(OPEN_GAME_FOLDER_HTML_HISTORY, &folder))
        return KWEL_STRING("");
    // A page that needs no update stands as it is and keeps its name.
    bool written = !report_file_needs_update();
    if (!written)
    {
        const auto started = std::chrono::steady_clock::now();
        TEMPLATES_ENGINE* head = take("history_page_header.tpl");
        // The head template opens the file and closes it again below, so head must stay valid for
        // the whole page. If the template is missing, file is null and the call ends with an empty
        // name.
        DATA_FILE* file = head ? head->open_target_file(folder, name.c_str()) : nullptr;
        if (file != nullptr)
        {
            // The values of the head go in before it is appended; one set after that would come
            // too late for this page.
            add_head_bits(head);
            head->set_escaped_value("TITLE", row->title);
            if (TEMPLATES_ENGINE* wide = take("history_header_wide.tpl"))
            {
                const int32_t league_id = get_history_header_league_id(a.league_id, a.team_id);
                wide->set_value("LEAGUE_ID", std::to_string(league_id).c_str());
                wide->set_escaped_value("LEAGUE_ABBR", db ? db->get_league_abbr(league_id).c_str() : "");
                head->set_value("PAGE_HEADER_WIDE", wide->get_work_buffer());
            }
            append_history_block(head, file);
            if (row->generator != nullptr)
                row->generator(file, a);
            else
                write_stand_in(file, report_type, *row);
            write_foot(file);
            head->close_target_file(file);
            written = true;
            HISTORY_REPORT_TALLY& tally = tally_of(report_type);
            ++tally.pages;
            // The time covers everything from the lookup of the head template to the closing of
            // the file, and adds up over the pages of the type until reset_history_report_tallies.
            tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
    }
    // Comes last because head is in use until the file is closed. It runs for a skipped page as
    // well, so template pointers must not be kept from one page to the next.
    if (!text_settings.cache_templates)
        clear_templates();
    return KWEL_STRING(written ? name.c_str() : "");
}

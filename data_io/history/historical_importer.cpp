/*
 * Builds a league of one past season out of a historical database folder and takes it back if a
 * later step fails. run_historical_import makes one importer per request and turns its outcome
 * into an id or a count. For a league, load_league_files first fills the importer's record sets,
 * then create_league_structure makes the league, its clubs, parks and era line, and the players
 * follow. What is created is noted in members as it goes, which is what undo works from. The free
 * functions split club names, total fielding lines and set fielding ratings.
 */
#include "data_io/history/historical_importer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "data_io/history/era_files.h"
#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_files.h"
#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace historical_importer_impl
{
// A count taken into a narrower field keeps the field's maximum rather than wrapping.
template <typename T> T saturate(int64_t value)
{
    // For int16_t, 40000 becomes 32767 and -40000 becomes -32768. T must fit within int64_t: the
    // maximum of a uint64_t would turn into -1 in the cast.
    if (value > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// Text from a file, cut to its limit and stripped of control bytes, so that nothing
// read can break a line of a report, a box or a stored record.
std::string clean_text(std::string_view text, size_t limit) { return clean_historical_text(text, limit); }

// Names the rule below gets wrong, with the split they should have.
struct NAME_FIX
{
    const char* full;
    const char* city;
    const char* nickname;
};
// Names the word walk would cut wrong; the full name always comes back whole.
constexpr NAME_FIX NAME_FIXES[] = {
    {"Los Angeles Angels of Anaheim", "Los Angeles", "Angels of Anaheim"},
    {"Houston Colt 45s", "Houston", "Colt 45s"},
};

// Last words that belong together with the word before them: "Boston Red Sox" gives the nickname
// "Red Sox", not "Sox". No entry holds a blank, so a nickname already joined does not match again.
constexpr const char* KEEP_WORD_BEFORE[] = {"Rays", "Jays", "Citys", "Stockings", "Caps", "Sox", ".45's"};

// Gives the length of the season's schedule from a table of year spans, both ends included: 1918
// gives 154, 1919 gives 140 and 1920 gives 154 again. The spans follow each other without a gap,
// so a new one must take its years out of its neighbours.
int32_t games_per_team(int32_t y)
{
    struct SPAN
    {
        int32_t first, last, games;
    };
    static constexpr SPAN spans[] = {
        {0, 1871, 30},       {1872, 1873, 50},  {1874, 1878, 60},  {1879, 1882, 84},  {1883, 1883, 98},
        {1884, 1885, 112},   {1886, 1887, 126}, {1888, 1892, 154}, {1893, 1897, 132}, {1898, 1899, 154},
        {1900, 1903, 140},   {1904, 1918, 154}, {1919, 1919, 140}, {1920, 1960, 154}, {1961, 99999, 162},
    };
    for (const SPAN& s : spans)
        if (y >= s.first && y <= s.last)
            return s.games;
    return 162;
}


} // namespace historical_importer_impl

namespace hii = historical_importer_impl;

// Adds one line to a running total and works the rates out again from the summed counts, since
// rates cannot be added themselves. The year, club, league, level, split and position are taken
// from the latest line, so the lines given to one total should agree in them.
void add_league_fielding(FIELDING_STATS& total, const BASIC_FIELDING_STATS& line)
{
    total.year = line.year;
    total.team_id = line.team_id;
    total.league_id = line.league_id;
    total.level_id = line.level_id;
    total.split_id = line.split_id;
    total.position = line.position;
    total.g += line.g;
    total.gs += line.gs;
    total.tc += line.tc;
    total.a += line.a;
    total.po += line.po;
    total.e += line.e;
    total.dp += line.dp;
    total.tp += line.tp;
    total.pb += line.pb;
    total.sba += line.sba;
    total.rto += line.rto;
    total.er += line.er;
    total.ip += line.ip;
    total.ipf += line.ipf;
    // ip holds whole innings and ipf the thirds. 10 and 2 plus 5 and 2 make 15 and 4, which is
    // carried to 16 and 1. One carry is enough as long as both sides come in with at most 2
    // thirds.
    if (total.ipf > 2)
    {
        total.ip += 1;
        total.ipf -= 3;
    }
    const double innings = total.ip + total.ipf / 3.0;
    // Without innings the range and cera keep the values they had, which avoids a division by
    // zero. 300 putouts and assists in 900 innings give a range of 3.0.
    if (innings > 0)
    {
        total.range = (total.po + total.a) * 9.0 / innings;
        total.cera = total.er * 9.0 / innings;
    }
    // The cast keeps this from being an integer division, which would give 0 for every value below
    // 1. The same goes for rtop.
    if (total.tc > 0)
        total.pct = static_cast<double>(total.tc - total.e) / total.tc;
    if (total.sba > 0)
        total.rtop = static_cast<double>(total.rto) / total.sba;
}


// Takes the last word as the nickname, joined with the word before it where KEEP_WORD_BEFORE says
// so, and the words in front as the city. "Boston Red Sox" starts with "Sox", becomes "Red Sox"
// and leaves "Boston". The fixed names are tried first.
HISTORICAL_TEAM_NAME split_historical_team_name(std::string_view full_name)
{
    for (const hii::NAME_FIX& fix : hii::NAME_FIXES)
        if (full_name == fix.full)
            return {fix.city, fix.nickname};
    std::string text(full_name);
    text.push_back(' ');
    // Rejoins a "45 s" that was torn apart: "Houston Colt 45 s" becomes "Houston Colt 45s" and
    // then matches its entry in the second pass over the fixes, which allows for the blank
    // appended above.
    if (const size_t at = text.find("45 s"); at != std::string::npos)
        text.replace(at, 4, "45s");
    for (const hii::NAME_FIX& fix : hii::NAME_FIXES)
        if (text == std::string(fix.full) + " ")
            return {fix.city, fix.nickname};
    std::vector<std::string> words;
    size_t start = 0;
    // Two blanks in a row, and the one appended at the end, produce empty words. They stay in the
    // list, so the steps below have to pass over them.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ')
        {
            words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    HISTORICAL_TEAM_NAME result;
    // The search for the nickname starts at the seventh word at the latest, and one word less than
    // the list holds is the highest index. For "Boston Red Sox" the list has four entries, the
    // last one empty, so it starts at 3 and steps back to 2.
    const int32_t top = std::min<int32_t>(6, static_cast<int32_t>(words.size()) - 1);
    int32_t n = top;
    for (; n >= 1 && words[static_cast<size_t>(n)].empty(); --n)
    {
    }
    // The walk stops before word 0, which is kept for the city. An empty name reaches the last
    // return, with both parts empty.
    if (n < 1)
    {
        // A one-word name is the club's city alone, not a club without a name.
        for (const std::string& w : words)
            if (!w.empty())
                return {w, std::string()};
        return result;
    }
    result.nickname = words[static_cast<size_t>(n)];
    // After joining, n moves down to the word taken in, so the loop that builds the city stops in
    // front of it.
    while (std::find(std::begin(hii::KEEP_WORD_BEFORE), std::end(hii::KEEP_WORD_BEFORE), result.nickname) !=
           std::end(hii::KEEP_WORD_BEFORE))
    {
        result.nickname.insert(0, " ");
        int32_t lower = n - 1;
        for (; lower >= 1 && words[static_cast<size_t>(lower)].empty(); --lower)
        {
        }
        if (lower < 1)
            return result; // the walk ran out: no city
        result.nickname.insert(0, words[static_cast<size_t>(lower)]);
        n = lower;
    }
    for (int32_t i = 0; i < n; ++i)
        if (!words[static_cast<size_t>(i)].empty())
        {
            if (!result.city.empty())
                result.city.push_back(' ');
            result.city += words[static_cast<size_t>(i)];
        }
    return result;
}

// Uses the other names of the franchise to find where the city ends: the leading words that a name
// shares with another are the city. Without any shared word it falls back to the rule that goes by
// the last word.
HISTORICAL_TEAM_NAME split_historical_team_name(std::string_view full_name,
                                                const std::vector<std::string>& franchise_names)
{
    // Splits at blanks and, unlike the other overload, drops empty words. The views point into the
    // text passed in, so they must not outlive it.
    auto words_of = [](std::string_view text)
    {
        std::vector<std::string_view> words;
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == ' ')
            {
                if (i > start)
                    words.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        return words;
    };
    const std::vector<std::string_view> words = words_of(full_name);
    // The fewest words shared with any other name that shares one at all: "Boston Red Caps"
    // beside "Boston Red Stockings" and "Boston Beaneaters" is a Boston club, not a "Boston
    // Red" one. Each name keeps at least one word of nickname.
    size_t shared = 0;
    for (const std::string& other_name : franchise_names)
    {
        // The name itself would share all its words and says nothing about the city.
        if (other_name == full_name)
            continue;
        const std::vector<std::string_view> other = words_of(other_name);
        size_t k = 0;
        while (k < words.size() && k < other.size() && words[k] == other[k])
            ++k;
        // Caps the count so that both names keep a nickname. "Los Angeles Angels of Anaheim"
        // beside "Los Angeles Angels" shares 3 words, cut to 2, which gives "Los Angeles" and
        // "Angels of Anaheim". For an empty other name the subtraction wraps to a huge number, but
        // k is 0 then and remains the smallest.
        k = std::min({k, words.size() - std::min<size_t>(words.size(), 1), other.size() - 1});
        // "Boston Red Caps" shares 2 words with "Boston Red Stockings" and 1 with "Boston
        // Beaneaters", so shared ends at 1. Names that share nothing are left out, or the minimum
        // would drop to 0.
        if (k > 0 && (shared == 0 || k < shared))
            shared = k;
    }
    if (shared == 0)
        return split_historical_team_name(full_name);
    HISTORICAL_TEAM_NAME result;
    for (size_t i = 0; i < words.size(); ++i)
    {
        std::string& part = i < shared ? result.city : result.nickname;
        if (!part.empty())
            part.push_back(' ');
        part += words[i];
    }
    return result;
}

// Prefers the reference code and takes the club code when that is empty. This is the text shown
// for the club; player lines are matched by the club code instead.
std::string historical_team_abbreviation(const HISTORICAL_ROW& row)
{
    const std::string_view code = row.field(TEAMS_COL::REFERENCE_CODE);
    return clean_historical_text(code.empty() ? row.field(TEAMS_COL::TEAM) : code, HISTORICAL_ID_LIMIT);
}

// Returns a reference, so an unknown franchise gets a static empty list rather than a temporary.
// The lists are filled by load_league_files for the season's franchises.
const std::vector<std::string>& HISTORICAL_IMPORTER::names_of_franchise(std::string_view franchise) const
{
    static const std::vector<std::string> none;
    const auto found = franchise_names.find(std::string(franchise));
    return found != franchise_names.end() ? found->second : none;
}

// Matches the exact upper-case text and gives 1 for "P" up to 9 for "RF". Anything else, "OF" and
// "DH" included, gives 10, which set_fielding_ratings_for_position handles in its default case.
int32_t position_from_text(std::string_view text)
{
    static constexpr const char* texts[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int32_t i = 0; i < 9; ++i)
        if (text == texts[i])
            return i + 1;
    return 10;
}

// Sets the ratings of the position's own group, infield, outfield or catcher, and leaves the
// others, so calls for several positions add up. Within the infield or outfield group the last
// call wins.
void set_fielding_ratings_for_position(PLAYER* player, int32_t position, double q)
{
    if (player == nullptr)
        return;
    FIELDING_RATINGS& f = player->fielding_ratings;
    // r rounds the product before adding, t adds and then cuts off the fraction: t(5, 10) with q
    // at 2.75 gives 23. The result goes into a byte, and with q from 0 to 14 every formula below
    // stays within 255, the largest being 17 * 14 + 15 = 253.
    auto r = [q](double factor, int32_t add) { return static_cast<uint8_t>(round_to_long(factor * q) + add); };
    auto t = [q](double factor, double add) { return static_cast<uint8_t>(static_cast<int32_t>(factor * q + add)); };
    switch (position)
    {
    case 1:
        f.infield_range = r(6, 10);
        f.infield_error = r(6, 10);
        f.infield_arm = r(6, 30);
        f.turn_doubleplay = r(6, 10);
        break;
    case 2:
        f.catcher_ability = r(17, 15);
        f.catcher_arm = r(17, 15);
        break;
    case 3:
        f.infield_range = r(10, 5);
        f.infield_error = r(10, 5);
        f.infield_arm = t(5, 10);
        f.turn_doubleplay = t(4, 10);
        break;
    case 4:
        f.infield_range = r(9, 40);
        f.infield_error = r(13, 40);
        f.infield_arm = r(12, 20);
        f.turn_doubleplay = r(13, 70);
        break;
    case 5:
        f.infield_range = r(9, 50);
        f.infield_error = r(11, 40);
        f.infield_arm = r(12, 80);
        f.turn_doubleplay = r(10, 30);
        break;
    case 6:
        // The base values differ by position, so the same q counts for more at one than at
        // another: with q at 4 the range is 110 here and 76 at position 4.
        f.infield_range = r(10, 70);
        f.infield_error = r(12, 70);
        f.infield_arm = r(11, 70);
        f.turn_doubleplay = r(11, 70);
        break;
    case 7:
    case 9:
        f.outfield_range = r(7, 40);
        f.outfield_arm = r(13, 40);
        f.outfield_error = r(13, 40);
        break;
    case 8:
        f.outfield_range = r(9, 90);
        f.outfield_arm = r(11, 40);
        f.outfield_error = r(12, 40);
        break;
    default:
        // A range of 0 stands for a group not rated yet. Testing it keeps this case from
        // overwriting ratings that an earlier call set for a real position.
        if (f.infield_range == 0)
        {
            f.infield_range = static_cast<uint8_t>(get_random_number(20));
            f.infield_error = static_cast<uint8_t>(get_random_number(20));
            f.infield_arm = static_cast<uint8_t>(get_random_number(20));
            f.turn_doubleplay = static_cast<uint8_t>(get_random_number(20));
        }
        if (f.outfield_range == 0)
        {
            f.outfield_range = static_cast<uint8_t>(get_random_number(20));
            f.outfield_arm = static_cast<uint8_t>(get_random_number(20));
            f.outfield_error = static_cast<uint8_t>(get_random_number(20));
        }
        break;
    }
}

// Stores row numbers by player id in file order. The numbers become wrong once rows changes, so
// the set has to be indexed again after each load.
void HISTORICAL_RECORD_SET::index(int32_t id_field)
{
    by_player.clear();
    for (size_t i = 0; i < rows.size(); ++i)
        by_player[std::string(rows[i].field(id_field))].push_back(static_cast<int32_t>(i));
}

// An unknown id gives an empty list. The pointers lead into rows and hold until that vector is
// changed.
std::vector<const HISTORICAL_RECORD*> HISTORICAL_RECORD_SET::of_player(const std::string& id) const
{
    std::vector<const HISTORICAL_RECORD*> out;
    if (auto it = by_player.find(id); it != by_player.end())
        for (const int32_t i : it->second)
            out.push_back(&rows[static_cast<size_t>(i)]);
    return out;
}

// A null database is accepted here; import_league reports it as an error.
HISTORICAL_IMPORTER::HISTORICAL_IMPORTER(DATABASE* target) : database(target)
{
    if (database != nullptr)
    {
        use_neutralized_stats = database->historical_import_options.current_ratings_basis == 1;
        year = database->historical_import_options.start_year;
    }
}

// Ends a progress bar left open by an early return.
HISTORICAL_IMPORTER::~HISTORICAL_IMPORTER()
{
    close_progress();
}

// Closes a bar that is still open before showing the next, so that the hooks' show and close calls
// stay paired.
void HISTORICAL_IMPORTER::show_progress(const char* message, int32_t steps)
{
    close_progress();
    app_hooks().show_progress_bar(translate("Please wait..."), translate(message), steps, false);
    progress_open = true;
}

void HISTORICAL_IMPORTER::close_progress()
{
    if (progress_open)
        app_hooks().close_progress_bar();
    progress_open = false;
}

// Keeps the first error, which is the one nearest the cause: a caller that fails again on the way
// out does not replace it. The log line repeats that first text as well, not the new one.
bool HISTORICAL_IMPORTER::fail(const std::string& text)
{
    if (error.empty())
        error = text;
    add_to_log_file("HISTORICAL_IMPORTER", error.c_str());
    close_progress();
    return false;
}

// Gives the season's club of that code, or 0 when there is none.
int32_t HISTORICAL_IMPORTER::team_of_code(std::string_view code) const
{
    auto it = team_by_code.find(std::string(code));
    return it != team_by_code.end() ? it->second : 0;
}

// Goes from code and year, as in "ABC/1950", to the franchise and from there to its club in the
// imported season, so a club that changed its code is still found. When the franchise has no club
// in this season the result is 0, without trying the code alone, because another franchise may
// carry that code now.
int32_t HISTORICAL_IMPORTER::team_of_code(std::string_view code, int32_t line_year) const
{
    const auto franchise = franchise_of_code_year.find(std::string(code) + "/" + std::to_string(line_year));
    if (franchise == franchise_of_code_year.end())
        return team_of_code(code);
    const auto team = team_by_franchise.find(franchise->second);
    return team != team_by_franchise.end() ? team->second : 0;
}

// Runs the import in order: load, structure, averages, history, players, awards. A failed load
// returns at once because nothing has been made yet, while a failure in the structure or the
// players goes through undo.
bool HISTORICAL_IMPORTER::import_league()
{
    if (database == nullptr || database->world == nullptr)
        return fail("HISTORICAL_IMPORTER::import_league - no database to import into");
    APP_BATCH_SCOPE batch;
    // Read again from the options, so a start year set after the constructor ran is the one used.
    year = database->historical_import_options.start_year;
    // Everything is read and checked before anything is made, so a folder that cannot
    // give the season leaves the database as it was.
    if (!load_league_files())
        return false;
    names_before = static_cast<size_t>(database->names.count);
    if (!create_league_structure())
    {
        undo();
        return false;
    }
    import_league_averages(false);
    const bool complete_history = database->historical_import_options.complete_history != 0;
    if (complete_history)
        import_league_history();
    if (!import_players())
    {
        undo();
        return false;
    }
    if (complete_history)
        import_award_history();
    if (LEAGUE* league = database->get_league(league_id))
        league->rules_recalc_years = 1;
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    // The option values are wider than these fields; a limit of 40000 is stored as 32767 instead
    // of wrapping to a negative number.
    database->world->adjust_hitters_at_bats = hii::saturate<int16_t>(o.hitters_adjust_limit);
    database->world->weaken_hitters_at_bats = hii::saturate<int16_t>(o.hitters_weaken_limit);
    database->world->adjust_pitchers_innings = hii::saturate<int16_t>(o.pitchers_adjust_limit);
    database->world->weaken_pitchers_innings = hii::saturate<int16_t>(o.pitchers_weaken_limit);
    return true;
}

// Takes back what the created lists and the league id name, then empties them, so that a second
// call finds nothing to remove. Players leave the active list and are marked deleted; their
// objects are not freed here.
void HISTORICAL_IMPORTER::undo()
{
    for (PLAYER* player : created_players)
    {
        database->remove_active_player(player);
        player->set_deleted(true);
    }
    database->invalidate_free_slot_hints();
    for (const int32_t id : created_parks)
        if (PARK* park = database->get_park(id))
            park->deleted = 1;
    // create_league_structure sets the id back to 0 when it fails before the league has joined the
    // world, and then there is no league to remove.
    if (league_id != 0)
        database->remove_league(league_id, true);
    created_players.clear();
    created_parks.clear();
    created_teams.clear();
    // The whole text is restored rather than one line removed, so a line the game already had for
    // this year comes back too.
    if (era_line_set)
        set_imported_era_text(database, era_text_before);
    era_line_set = false;
    league_id = 0;
    database->historical_import_options.league_id = 0;
}

// A packed file takes precedence over the CSV files. If it exists but does not load, the import
// fails instead of turning to the CSV files. The pointer returned is one of the two arguments, so
// both must live as long as the reader is used.
HISTORICAL_RECORD_READER* HISTORICAL_IMPORTER::open_records(HISTORICAL_FILES* csv, HISTORICAL_DATABASE_FILE* packed)
{
    const std::string folder = csv->get_folder();
    if (!HISTORICAL_DATABASE_FILE::exists_in(folder))
        return csv;
    if (!packed->load(folder))
    {
        fail(packed->get_error());
        return nullptr;
    }
    used_packed_file = true;
    return packed;
}

// The order of the reads matters. Batting and pitching decide who is imported by filling
// player_ids; the fielding, honours and master reads filter by that set and so have to come later.
// The readers are local, so everything needed afterwards is copied into members.
bool HISTORICAL_IMPORTER::load_league_files()
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const int32_t y = year;
    const bool h = o.complete_history != 0;
    // A folder with a packed file is read from it; otherwise from its CSV files.
    HISTORICAL_FILES csv(o.source_folder.get_path());
    HISTORICAL_DATABASE_FILE packed;
    show_progress("Loading Database", 0);
    HISTORICAL_RECORD_READER* reader = open_records(&csv, &packed);
    if (reader == nullptr)
        return false;
    HISTORICAL_RECORD_READER& files = *reader;

    // The season's clubs: its American and National League rows; a season before
    // those leagues existed takes all its rows into the National League.
    std::vector<HISTORICAL_ROW> season;
    if (!files.read_rows(
            HISTORICAL_TEAMS, [y](const HISTORICAL_RECORD& r) { return r.field_year(TEAMS_COL::YEAR) == y; }, &season))
        return fail(files.get_error());
    team_rows.clear();
    // Once the season has an AL or NL row, the rows of other leagues are left out.
    for (HISTORICAL_ROW& row : season)
        if (row.field_equals(TEAMS_COL::LEAGUE, "AL") || row.field_equals(TEAMS_COL::LEAGUE, "NL"))
            team_rows.push_back(row);
    if (team_rows.empty())
        for (HISTORICAL_ROW& row : season)
        {
            // A row may have fewer fields than the layout, so it is widened before the league is
            // written into it.
            row.fields.resize(std::max<size_t>(row.fields.size(), TEAMS_COL::COUNT));
            row.fields[TEAMS_COL::LEAGUE] = "NL";
            team_rows.push_back(row);
        }
    if (team_rows.empty())
    {
        char text[96];
        std::snprintf(text, sizeof(text), "Teams.csv: no club of %d", static_cast<int>(y));
        return fail(text);
    }
    // Every name the season's franchises carried, from their other seasons' rows.
    // The same pass ties every club code of every year to its franchise.
    franchise_names.clear();
    franchise_of_code_year.clear();
    team_by_franchise.clear();
    {
        std::unordered_set<std::string> wanted;
        for (const HISTORICAL_ROW& row : team_rows)
            wanted.emplace(row.field(TEAMS_COL::FRANCHISE));
        std::vector<HISTORICAL_ROW> seasons;
        // A failure of this second pass is not an error. The maps then stay empty, club names are
        // split by their last word and team_of_code goes by the code alone.
        if (files.read_rows(
                HISTORICAL_TEAMS,
                [](const HISTORICAL_RECORD& r) { return !r.field(TEAMS_COL::FRANCHISE).empty(); }, &seasons))
            for (const HISTORICAL_ROW& row : seasons)
            {
                // Ties are recorded for every franchise, not just the season's, so that a code of
                // a franchise without a club this season is recognised as such. emplace keeps the
                // first row if a code and year occur twice.
                franchise_of_code_year.emplace(std::string(row.field(TEAMS_COL::TEAM)) + "/" +
                                                   std::to_string(row.field_year(TEAMS_COL::YEAR)),
                                               std::string(row.field(TEAMS_COL::FRANCHISE)));
                if (wanted.count(std::string(row.field(TEAMS_COL::FRANCHISE))) == 0)
                    continue;
                std::vector<std::string>& names = franchise_names[std::string(row.field(TEAMS_COL::FRANCHISE))];
                const std::string name(row.field(TEAMS_COL::NAME));
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
    }
    app_hooks().step_progress_bar();

    // For 1950 wide accepts 1925 to 1975, and past accepts 1925 to 1950. With the complete history
    // the lower bound falls away in both.
    auto wide = [y, h](int32_t row_year) { return row_year <= y + 25 && (h || row_year >= y - 25); };
    auto past = [y, h](int32_t row_year) { return row_year <= y && (h || row_year >= y - 25); };
    // A player is imported for a line in the season itself or, with the complete history, in an
    // earlier year. Lines of later years are kept for players but do not bring anyone in.
    auto player_rule = [this, y, h](const HISTORICAL_RECORD& r, int32_t year_field, int32_t id_field)
    {
        const int32_t row_year = r.field_year(year_field);
        if (row_year == y || (h && row_year < y))
            player_ids.insert(std::string(r.field(id_field)));
    };
    // Loads one record set afresh, indexes it by player and advances the progress bar. On failure
    // the error is already stored, so the callers just return false.
    auto read = [&](HISTORICAL_SOURCE source, HISTORICAL_RECORD_SET& set,
                    const std::function<bool(const HISTORICAL_RECORD&)>& keep, int32_t id_field)
    {
        set.rows.clear();
        if (!files.read_rows(source, keep, &set.rows))
            return fail(files.get_error());
        set.index(id_field);
        app_hooks().step_progress_bar();
        return true;
    };
    // The filter it returns also collects player ids while it tests the rows. It refers to locals
    // of this function, so it must not be kept beyond it.
    auto line_keep = [&](int32_t year_field, int32_t id_field)
    {
        return [&, year_field, id_field](const HISTORICAL_RECORD& r)
        {
            if (!wide(r.field_year(year_field)))
                return false;
            player_rule(r, year_field, id_field);
            return true;
        };
    };
    // With the complete history, rows up to the season are kept for everybody; later rows, and all
    // rows without it, need a player already in player_ids.
    auto fielding_keep = [&](int32_t year_field, int32_t id_field)
    {
        return [&, year_field, id_field](const HISTORICAL_RECORD& r)
        {
            const int32_t row_year = r.field_year(year_field);
            return wide(row_year) && ((h && row_year <= y) || player_ids.count(std::string(r.field(id_field))) != 0);
        };
    };
    auto honour_keep = [&](int32_t year_field, int32_t id_field)
    {
        return [&, year_field, id_field](const HISTORICAL_RECORD& r)
        { return past(r.field_year(year_field)) && (h || player_ids.count(std::string(r.field(id_field))) != 0); };
    };

    player_ids.clear();
    // The || runs the reads from left to right and stops at the first failure.
    if (!read(HISTORICAL_BATTING, batting, line_keep(BATTING_COL::YEAR, BATTING_COL::PLAYER_ID), BATTING_COL::PLAYER_ID) ||
        !read(HISTORICAL_PITCHING, pitching, line_keep(PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID),
              PITCHING_COL::PLAYER_ID))
        return false;
    if (player_ids.empty())
    {
        char text[96];
        std::snprintf(text, sizeof(text), "Batting.csv, Pitching.csv: no player line of %d", static_cast<int>(y));
        return fail(text);
    }
    if (!read(HISTORICAL_FIELDING, fielding, fielding_keep(FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID),
              FIELDING_COL::PLAYER_ID) ||
        !read(HISTORICAL_FIELDING_OF, outfield, fielding_keep(FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID),
              FIELDING_OF_COL::PLAYER_ID))
        return false;
    // The neutralized files are required once the ratings are based on them. Their batting and
    // pitching reads use a plain year filter, because player_ids is complete by now and they must
    // not add to it.
    if (use_neutralized_stats)
    {
        auto plain = [&](int32_t year_field)
        { return [&, year_field](const HISTORICAL_RECORD& r) { return wide(r.field_year(year_field)); }; };
        if (!read(HISTORICAL_BATTING2, neutral_batting, plain(BATTING_COL::YEAR), BATTING_COL::PLAYER_ID) ||
            !read(HISTORICAL_PITCHING2, neutral_pitching, plain(PITCHING_COL::YEAR), PITCHING_COL::PLAYER_ID) ||
            !read(HISTORICAL_FIELDING2, neutral_fielding, fielding_keep(FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID),
                  FIELDING_COL::PLAYER_ID) ||
            !read(HISTORICAL_FIELDING_OF2, neutral_outfield,
                  fielding_keep(FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID), FIELDING_OF_COL::PLAYER_ID))
            return false;
    }
    // Hall of Fame rows are not limited to the chosen players or to the 25 years: every player
    // inducted by the season is kept.
    if (!read(HISTORICAL_ALLSTAR, allstars, honour_keep(ALLSTAR_COL::YEAR, ALLSTAR_COL::PLAYER_ID),
              ALLSTAR_COL::PLAYER_ID) ||
        !read(HISTORICAL_AWARDS, awards, honour_keep(AWARD_COL::YEAR, AWARD_COL::PLAYER_ID), AWARD_COL::PLAYER_ID) ||
        !read(
            HISTORICAL_HALL_OF_FAME, hall_of_fame,
            [y](const HISTORICAL_RECORD& r)
            {
                return r.field_year(HALL_OF_FAME_COL::YEAR) <= y && r.field_equals(HALL_OF_FAME_COL::INDUCTED, "Y") &&
                       r.field_equals(HALL_OF_FAME_COL::CATEGORY, "Player");
            },
            HALL_OF_FAME_COL::PLAYER_ID))
        return false;
    history_team_rows.clear();
    series_rows.clear();
    if (h)
    {
        // The past is an extra: a folder without its club or series file still gives
        // the season, only without its history.
        const int32_t last = last_history_season();
        const bool teams_read = files.read_rows(
            HISTORICAL_TEAMS,
            [last](const HISTORICAL_RECORD& r)
            {
                return r.field_year(TEAMS_COL::YEAR) <= last &&
                       (r.field_equals(TEAMS_COL::LEAGUE, "AL") || r.field_equals(TEAMS_COL::LEAGUE, "NL"));
            },
            &history_team_rows);
        // Clubs and series are kept or dropped together, so the history is not built from half its
        // data. Series before 1903 are left out.
        const bool series_read =
            teams_read && !history_team_rows.empty() &&
            files.read_rows(
                HISTORICAL_SERIES_POST,
                [last](const HISTORICAL_RECORD& r)
                {
                    const int32_t row_year = r.field_year(SERIES_POST_COL::YEAR);
                    return row_year <= last && row_year > 1902;
                },
                &series_rows);
        if (!series_read)
        {
            if (!history_team_rows.empty())
                add_to_log_file("HISTORICAL_IMPORTER::load_league_files", files.get_error().c_str());
            history_team_rows.clear();
            series_rows.clear();
        }
    }
    master_rows.clear();
    // Read last, since the set of players is final by now and only their rows are kept.
    if (!files.read_rows(
            HISTORICAL_MASTER,
            [this](const HISTORICAL_RECORD& r) { return player_ids.count(std::string(r.field(MASTER_COL::PLAYER_ID))) != 0; },
            &master_rows))
        return fail(files.get_error());
    close_progress();
    return true;
}

// Makes the club's park and hands it to the database, which holds it from then on. If the database
// refuses it, the park is deleted here and the result is 0.
int32_t HISTORICAL_IMPORTER::add_club_park(const HISTORICAL_RECORD& row)
{
    auto* park = new PARK;
    park->init_default_park(0, database);
    park->name = hii::clean_text(row.field(TEAMS_COL::PARK), HISTORICAL_PARK_NAME_LIMIT).c_str();
    // The file gives a percentage: 105 becomes 1.05, used alike for every hit type and for both
    // batting sides. An empty or zero factor, or one above 1000, becomes 1.0.
    double factor = row.field_long(TEAMS_COL::PARK_FACTOR) / 100.0;
    if (factor <= 0.0 || factor > 10.0)
        factor = 1.0; // a club row without a park factor plays in a neutral park
    park->avg = park->avg_l = park->avg_r = park->d = park->t = park->hr = park->hr_r = park->hr_l = factor;
    const int32_t park_id = database->add_park(park);
    if (park_id == 0)
    {
        delete park;
        return 0;
    }
    created_parks.push_back(park_id);
    return park_id;
}

// Makes the league, its two sub-leagues, the clubs with their parks, the divisions, the rules and
// the era line. The league joins the world only after all clubs are placed; until then these
// objects belong to this function.
bool HISTORICAL_IMPORTER::create_league_structure()
{
    WORLD* world = database->world;
    HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const int32_t y = year;
    auto* league = new LEAGUE;
    char name[48];
    std::snprintf(name, sizeof(name), "Major League %d", static_cast<int>(y));
    league->name = name;
    league->abbr = "ML";
    league->league_level = 1;
    league->historical_league = true;
    league->start_fantasy_draft = false;
    // No upper stop: a world with every id from 100 on taken still gets a league.
    int32_t id = 100;
    while (database->get_league(id) != nullptr)
        ++id;
    league->league_id = id;
    league_id = id;
    // The id is stored in the importer and in the options. undo uses the first and resets both.
    o.league_id = id;
    league->nation_id = database->find_nation_id(KWEL_STRING("The United States"));
    // Designated hitters begin with 1973 and apply to the American League alone; the National
    // stays without them in every year.
    designated_hitter = y >= 1973;
    auto* american = new SUB_LEAGUE;
    american->sub_league_id = 0;
    american->name = "American";
    american->abbr = "AL";
    american->designated_hitter = designated_hitter;
    auto* national = new SUB_LEAGUE;
    national->sub_league_id = 1;
    national->name = "National";
    national->abbr = "NL";
    national->designated_hitter = false;
    SUB_LEAGUE* subs[2] = {american, national};

    // Club ids gathered by sub-league and division. The first index has to agree with subs and
    // with the sub_league_id values, 0 for American and 1 for National.
    std::vector<int32_t> placed[2][3];
    const int32_t usa = league->nation_id;
    const int32_t canada = database->find_nation_id(KWEL_STRING("Canada"));
    for (const HISTORICAL_ROW& row : team_rows)
    {
        const HISTORICAL_TEAM_NAME split = split_historical_team_name(
            row.field(TEAMS_COL::NAME), names_of_franchise(row.field(TEAMS_COL::FRANCHISE)));
        const std::string city = hii::clean_text(split.city, HISTORICAL_TEAM_TEXT_LIMIT);
        const std::string nickname = hii::clean_text(split.nickname, HISTORICAL_TEAM_TEXT_LIMIT);
        // The club code keys the player lines; the club shows its reference code.
        const std::string code = hii::clean_text(row.field(TEAMS_COL::TEAM), HISTORICAL_ID_LIMIT);
        auto* team = new TEAM(city.c_str(), historical_team_abbreviation(row).c_str(), nickname.c_str());
        team->historical_id = code.c_str();
        team->historical_franchise_id = hii::clean_text(row.field(TEAMS_COL::FRANCHISE), HISTORICAL_ID_LIMIT).c_str();
        team->set_background_color(1);
        team->set_text_color(0);
        team->level = 1;
        team->league_id = id;
        // Canadian clubs are known by the exact city text. The nation also goes into the search
        // for the city id.
        team->nation_id = city == "Toronto" || city == "Montreal" ? canada : usa;
        team->city_id = database->find_city_id(KWEL_STRING(city.c_str()), team->nation_id);
        // Anything but "AL" goes to the National League, which fits the rows that
        // load_league_files relabels "NL". A division other than "C" or "W", an empty one
        // included, counts as the eastern one.
        const int32_t sub = row.field_equals(TEAMS_COL::LEAGUE, "AL") ? 0 : 1;
        const int32_t division = row.field_equals(TEAMS_COL::DIVISION, "C")   ? 1
                                 : row.field_equals(TEAMS_COL::DIVISION, "W") ? 2
                                                                              : 0;
        team->sub_league_id = sub;
        const int32_t team_id = database->add_team(team, false);
        // The league and sub-leagues are not in the world yet, so they are deleted by hand here
        // together with the refused club. league_id goes back to 0 so that undo does not look for
        // a league.
        if (team_id == 0)
        {
            delete team;
            delete american;
            delete national;
            delete league;
            league_id = 0;
            return fail("HISTORICAL_IMPORTER::create_league_structure - cannot add a club");
        }
        created_teams.push_back(team_id);
        team_by_code.emplace(code, team_id);
        team_by_franchise.emplace(team->historical_franchise_id.c_str(), team_id);
        placed[sub][division].push_back(team_id);
        team->set_default_colours();
        // A club whose park cannot be added stays in the league with the park id it was created
        // with.
        if (const int32_t park_id = add_club_park(row); park_id != 0)
            team->park_id = park_id;
    }
    static const char* division_names[3] = {"Eastern Division", "Central Division", "Western Division"};
    for (int32_t s = 0; s < 2; ++s)
    {
        int32_t next_id = 1;
        // A single eastern group is simply the whole league, so its division gets an empty name.
        // "Eastern Division" is used when there is another beside it.
        const bool several = !placed[s][1].empty() || !placed[s][2].empty();
        for (int32_t d = 0; d < 3; ++d)
        {
            if (placed[s][d].empty())
                continue;
            auto* division = new DIVISION;
            // Ids run without gaps within a sub-league: with clubs in the east and west only, the
            // western division gets 2, not 3.
            division->division_id = next_id++;
            division->name = d == 0 && !several ? "" : division_names[d];
            for (const int32_t team_id : placed[s][d])
                division->add_team_id(team_id);
            subs[s]->divisions.add(division);
        }
        // From here the league holds the sub-league. One without clubs is added as well, with no
        // divisions.
        league->sub_leagues.add(subs[s]);
    }

    league->set_default_totals();
    world->leagues.add(league);
    // The league list has just changed, so the database's cached lookup is dropped before the
    // league is used further.
    database->clear_league_cache();
    world->hidden_players = 0;

    // These rules depend on the season: the number of games comes from the year table,
    // inter-league play starts with 1997 and the balanced schedule ends with 1969.
    league->rules_schedule_games_per_team = static_cast<uint16_t>(hii::games_per_team(y));
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_inter_league = y > 1996;
    league->rules_schedule_balanced = y <= 1969;
    league->rules_rule_5 = false;
    league->rules_minor_league_options = false;
    league->rules_trading = true;
    league->rules_financials = true;
    league->rules_amateur_draft = true;
    league->rules_fa_compensation = true;
    league->rules_average_attendance = 30000;
    league->rules_minimum_salary = 380000;
    // The eight salary levels run from lowest to highest and are paired by index with the fields
    // below, so both arrays must keep the same order.
    const uint32_t tiers[8] = {400000, 600000, 1000000, 1500000, 3500000, 7000000, 12000000, 16000000};
    uint32_t* tier_fields[8] = {&league->rules_player_salary0, &league->rules_player_salary1,
                                &league->rules_player_salary2, &league->rules_player_salary3,
                                &league->rules_player_salary4, &league->rules_player_salary5,
                                &league->rules_player_salary6, &league->rules_player_salary7};
    for (int32_t i = 0; i < 8; ++i)
        *tier_fields[i] = tiers[i];
    league->rules_average_coach_salary = 200000;
    league->rules_average_media_contract = 25000000;
    league->rules_cash_maximum = 10000000;
    league->rules_average_ticket_price = 15.0;
    league->rules_media_contract_fixed = false;
    league->rules_owner_decides_budget = true;
    league->rules_revenue_sharing = 1;
    league->rules_active_roster_limit = 25;
    league->rules_secondary_roster_limit = 0;
    league->rules_expanded_roster_limit = 0;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    league->rules_min_service_days = 172;
    league->rules_fa_minimum_years = 6;
    league->rules_minor_league_fa_minimum_years = 6;
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_foreigner_limit = 0;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    league->rules_historical_import_rookies = y <= 2004;
    league->rules_amateur_draft_rounds = 30;
    league->draft.rounds = 30;
    league->rules_draft_pool_rounds = 10;
    league->rules_spring_training = true;
    // Just the early seasons get this value here; later ones keep what the league was created
    // with.
    if (y <= 1900)
        league->rules_protected_players = 12;
    league->rules_auto_expand = true;
    // The real expansions are followed with an expansion draft, which the user may turn
    // off.
    league->rules_hold_expansion_draft = true;
    league->rules_expansion_draft_locked = false;
    league->rules_roles_from_real_stats = true;
    league->rules_import_creation_modifiers = true;
    league->rules_import_financials = true;
    league->historical_year = static_cast<int16_t>(y);
    char expression[FOLDER_PATH_SIZE];
    o.source_folder.make_path_expression(expression);
    league->historical_import_path = expression;

    league->import_historical_creation_modifiers(false);
    league->import_historical_financials(true);

    league->rules_allow_ghost_players = true;
    league->rules_auto_adjust_strategy = true;
    league->rules_ratings_on_neutralized_stats = use_neutralized_stats;
    league->rules_rookie_fielding_base = o.fielding_basis;
    league->strategy_defensive_substitutions = 0;
    league->set_era_rules();
    if (y <= 1900)
        league->start_fantasy_draft = true;
    league->rules_recalc_ratings = true;
    league->rules_adjust_totals_modifiers = true;
    league->rules_recalc_years = 0;
    league->logo_file = "Major League Baseball";
    league->set_default_season_dates(static_cast<int16_t>(y));

    const int32_t first_divisions = american->divisions.count;
    // Judged by the American League's divisions: three give mode 1, two give mode 0.
    league->playoffs.play_off_mode =
        (first_divisions % 2 == 1 && first_divisions > 2) ||
                (league->sub_leagues.count == 1 && first_divisions == 1)
            ? 1
            : 0;
    // Called for its effect on the playoffs, as its result is not used. It has to come before
    // max_round is read.
    league->get_playoff_rounds();
    // Later lines override earlier ones for the first series: with fewer than three rounds 1920
    // gets 7 and then 9, while 1975 gets 7 and then 5.
    if (league->playoffs.max_round < 3)
        league->playoffs.best_of[0] = 7;
    if (y >= 1969 && y <= 1983)
        league->playoffs.best_of[0] = 5;
    if ((y >= 1919 && y <= 1921) || y == 1903)
        league->playoffs.best_of[0] = 9;
    // The season's own line, from its clubs and players, is the league's era line.
    HISTORICAL_SEASON_ROWS season;
    // The rows are passed as pointers into the importer's own lists, which must not change until
    // the line has been computed.
    for (const HISTORICAL_ROW& row : team_rows)
        season.teams.push_back(&row);
    // The record sets span many years around the season, so the rows of this year have to be
    // picked out.
    auto of_season = [y](const HISTORICAL_RECORD_SET& set, int32_t year_field, std::vector<const HISTORICAL_RECORD*>* out)
    {
        for (const HISTORICAL_ROW& row : set.rows)
            if (row.field_year(year_field) == y)
                out->push_back(&row);
    };
    of_season(batting, BATTING_COL::YEAR, &season.batting);
    of_season(pitching, PITCHING_COL::YEAR, &season.pitching);
    of_season(fielding, FIELDING_COL::YEAR, &season.fielding);
    std::string era_line, note;
    if (compute_era_line(y, season, &era_line, &note))
    {
        // The old text must be taken before the new line is stored, since it is what undo puts
        // back. The flag tells undo that there is something to restore.
        era_text_before = get_imported_era_text(database);
        era_line_set = true;
        set_imported_era_line(database, era_line);
        add_to_log_file("HISTORICAL_IMPORTER::create_league_structure", note.c_str());
    }
    // What the rows cannot give (and the whole line when they give none) comes from the
    // nearest year the program ships figures for; the user is told which.
    std::string shipped;
    int32_t used = 0;
    // Just the year used matters here, not the shipped line itself. When the season has shipped
    // figures of its own no note is made; otherwise its wording depends on whether a line could be
    // computed from the rows.
    if (find_shipped_era_stats_line(y, &shipped, &used) && used != y)
        era_note = (era_line_set ? translate("The era line of ") + std::to_string(y) +
                                       translate(" was computed from the season's own clubs and players. Figures "
                                                 "they cannot give are those of ")
                                 : std::string(translate("The season's era figures are those of "))) +
                   std::to_string(used) + translate(", the nearest year with shipped figures.");
    // Comes after the season's line is stored, because the era readers take the game's own line
    // before the shipped one.
    league->import_historical_totals();
    // The importer's batting level of the year, and the year's errors on the league.
    import_league_averages(true);
    if (database == db_new)
    {
        world->player_pictures_for = 0;
        world->coach_pictures_for = 0;
    }
    return true;
}

// Runs one import with an importer of its own. The result is a player id, a number of created
// players or a league id, depending on the kind, and 0 on failure. Both error and note may be
// null; note is emptied first and filled only by a league import that succeeded.
int32_t run_historical_import(int32_t kind, DATABASE* database, std::string* error, std::string* note)
{
    if (note != nullptr)
        note->clear();
    if (kind == HISTORICAL_IMPORT_PLAYER)
    {
        HISTORICAL_IMPORTER importer(database);
        const bool ok = importer.import_historical_players();
        if (error != nullptr)
            *error = importer.get_error();
        return ok ? importer.get_player_id() : 0;
    }
    if (kind == HISTORICAL_IMPORT_DRAFT_POOL || kind == HISTORICAL_IMPORT_ROOKIES)
    {
        HISTORICAL_IMPORTER importer(database);
        const bool ok = importer.create_draft_pool(kind == HISTORICAL_IMPORT_ROOKIES);
        if (error != nullptr)
            *error = importer.get_error();
        // A pool import that succeeds without creating anyone also returns 0, so the error text is
        // needed to tell this from a failure.
        return ok ? importer.get_created_count() : 0;
    }
    if (kind != HISTORICAL_IMPORT_LEAGUE)
    {
        if (error != nullptr)
            *error = "run_historical_import - this kind of import is not part of the program yet";
        return 0;
    }
    HISTORICAL_IMPORTER importer(database);
    const bool ok = importer.import_league();
    if (error != nullptr)
        *error = importer.get_error();
    if (ok && note != nullptr)
        *note = importer.get_era_note();
    return ok ? importer.get_league_id() : 0;
}

std::string clean_historical_text(std::string_view text, size_t limit)
{
    std::string out;
    for (const char c : text)
    {
        // The limit counts the bytes kept, so dropped control bytes do not use it up.
        if (out.size() >= limit)
            break;
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would be
        // negative and be dropped as control bytes.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out.push_back(c);
    }
    return out;
}

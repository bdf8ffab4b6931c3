/*
 * Turns the CSV sources of one folder into rows of a fixed column layout. The constructor takes
 * the folder's file names once, find_file matches a source against that list, and read_rows
 * chooses the file or files and passes them to read_file. There every line goes through plain_line
 * and the splitter; the first line decides whether columns are placed by name or taken by
 * position, and the keep test decides which rows are copied out. Errors go through fail, which
 * stores the text for get_error, logs it and returns false.
 */
#include "data_io/history/historical_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <tuple>

#include "data_io/history/historical_columns.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "util/log_file.h"

namespace historical_files_impl
{
// One named column of a header line: its name and the position it takes. An optional
// column may be missing from the header (its field reads empty); every other one must
// be there.
struct NAMED_COLUMN
{
    // Compared without regard to ASCII case, but written as it stands here in the "no column"
    // error.
    const char* name;
    int32_t position;
    bool optional = false;
};

constexpr NAMED_COLUMN MASTER_COLUMNS[] = {
    {"playerID", MASTER_COL::PLAYER_ID},     {"birthYear", MASTER_COL::BIRTH_YEAR},
    {"birthMonth", MASTER_COL::BIRTH_MONTH}, {"birthDay", MASTER_COL::BIRTH_DAY},
    {"birthCountry", MASTER_COL::BIRTH_COUNTRY}, {"birthCity", MASTER_COL::BIRTH_CITY},
    {"nameFirst", MASTER_COL::FIRST_NAME},   {"nameLast", MASTER_COL::LAST_NAME},
    {"nameNick", MASTER_COL::NICK_NAME, true}, {"weight", MASTER_COL::WEIGHT},
    {"height", MASTER_COL::HEIGHT},          {"bats", MASTER_COL::BATS},
    {"throws", MASTER_COL::THROWS},          {"debut", MASTER_COL::DEBUT, true},
};
// Serves batting.csv and batting2.csv alike, so a column made required here is required of both
// files. The same holds for the pitching table and its two files.
constexpr NAMED_COLUMN BATTING_COLUMNS[] = {
    {"playerID", BATTING_COL::PLAYER_ID}, {"yearID", BATTING_COL::YEAR}, {"stint", BATTING_COL::STINT},
    {"teamID", BATTING_COL::TEAM},        {"lgID", BATTING_COL::LEAGUE, true}, {"G", BATTING_COL::G},
    {"AB", BATTING_COL::AB},              {"R", BATTING_COL::R},       {"H", BATTING_COL::H},
    {"2B", BATTING_COL::D},               {"3B", BATTING_COL::T},      {"HR", BATTING_COL::HR},
    {"RBI", BATTING_COL::RBI},            {"SB", BATTING_COL::SB},     {"CS", BATTING_COL::CS},
    {"BB", BATTING_COL::BB},              {"SO", BATTING_COL::K},      {"IBB", BATTING_COL::IBB},
    {"HBP", BATTING_COL::HP},             {"SH", BATTING_COL::SH},     {"SF", BATTING_COL::SF},
    {"GIDP", BATTING_COL::GDP},
};
constexpr NAMED_COLUMN PITCHING_COLUMNS[] = {
    {"playerID", PITCHING_COL::PLAYER_ID}, {"yearID", PITCHING_COL::YEAR}, {"stint", PITCHING_COL::STINT},
    {"teamID", PITCHING_COL::TEAM},       {"lgID", PITCHING_COL::LEAGUE, true}, {"W", PITCHING_COL::W},
    {"L", PITCHING_COL::L},               {"G", PITCHING_COL::G},     {"GS", PITCHING_COL::GS},
    {"CG", PITCHING_COL::CG},             {"SHO", PITCHING_COL::SHO}, {"SV", PITCHING_COL::S},
    {"IPouts", PITCHING_COL::OUTS},       {"H", PITCHING_COL::HA},    {"ER", PITCHING_COL::ER},
    {"HR", PITCHING_COL::HRA},            {"BB", PITCHING_COL::BB},   {"SO", PITCHING_COL::K},
    {"BAOpp", PITCHING_COL::BAOPP, true}, {"ERA", PITCHING_COL::ERA, true}, {"IBB", PITCHING_COL::IW},
    {"WP", PITCHING_COL::WP},             {"HBP", PITCHING_COL::HP},  {"BK", PITCHING_COL::BK},
    {"BFP", PITCHING_COL::BF},            {"GF", PITCHING_COL::GF},   {"R", PITCHING_COL::R},
    {"SH", PITCHING_COL::SH},             {"SF", PITCHING_COL::SF},   {"GIDP", PITCHING_COL::DP},
};
// Used for fielding.csv, fielding2.csv and fieldingofsplit.csv. The split file needs the required
// columns too, although read_rows takes just the player, year, stint, position and games from it.
constexpr NAMED_COLUMN FIELDING_COLUMNS[] = {
    {"playerID", FIELDING_COL::PLAYER_ID}, {"yearID", FIELDING_COL::YEAR}, {"stint", FIELDING_COL::STINT},
    {"teamID", FIELDING_COL::TEAM},       {"lgID", FIELDING_COL::LEAGUE, true}, {"POS", FIELDING_COL::POSITION},
    {"G", FIELDING_COL::G},               {"GS", FIELDING_COL::GS},   {"InnOuts", FIELDING_COL::OUTS},
    {"PO", FIELDING_COL::PO},             {"A", FIELDING_COL::A},     {"E", FIELDING_COL::E},
    {"DP", FIELDING_COL::DP},             {"PB", FIELDING_COL::PB, true},
    {"SB", FIELDING_COL::SB, true},       {"CS", FIELDING_COL::CS, true},
};
// read_rows builds rows of this layout by hand, as player, year, stint, left, centre and right
// field games. If the positions in FIELDING_OF_COL change, that list has to change with them.
constexpr NAMED_COLUMN FIELDING_OF_COLUMNS[] = {
    {"playerID", FIELDING_OF_COL::PLAYER_ID}, {"yearID", FIELDING_OF_COL::YEAR}, {"stint", FIELDING_OF_COL::STINT},
    {"Glf", FIELDING_OF_COL::LF},             {"Gcf", FIELDING_OF_COL::CF},      {"Grf", FIELDING_OF_COL::RF},
};
constexpr NAMED_COLUMN ALLSTAR_COLUMNS[] = {
    {"playerID", ALLSTAR_COL::PLAYER_ID}, {"yearID", ALLSTAR_COL::YEAR}, {"lgID", ALLSTAR_COL::LEAGUE},
};
constexpr NAMED_COLUMN AWARD_COLUMNS[] = {
    {"playerID", AWARD_COL::PLAYER_ID}, {"awardID", AWARD_COL::AWARD}, {"yearID", AWARD_COL::YEAR},
    {"lgID", AWARD_COL::LEAGUE},        {"tie", AWARD_COL::TIE, true}, {"notes", AWARD_COL::NOTES, true},
};
// The id column is hofID in older releases, playerID in the current one (handled apart).
constexpr NAMED_COLUMN HALL_OF_FAME_COLUMNS[] = {
    {"yearID", HALL_OF_FAME_COL::YEAR},
    {"inducted", HALL_OF_FAME_COL::INDUCTED},
    {"category", HALL_OF_FAME_COL::CATEGORY},
};
// The reference code may be absent from a header; historical_team_abbreviation then falls back to
// teamID.
constexpr NAMED_COLUMN TEAMS_COLUMNS[] = {
    {"yearID", TEAMS_COL::YEAR},      {"lgID", TEAMS_COL::LEAGUE},      {"teamID", TEAMS_COL::TEAM},
    {"franchID", TEAMS_COL::FRANCHISE}, {"divID", TEAMS_COL::DIVISION}, {"Rank", TEAMS_COL::RANK},
    {"G", TEAMS_COL::G},              {"W", TEAMS_COL::W},              {"L", TEAMS_COL::L},
    {"DivWin", TEAMS_COL::DIV_WIN},   {"WCWin", TEAMS_COL::WC_WIN},     {"WSWin", TEAMS_COL::WS_WIN},
    {"R", TEAMS_COL::R},              {"AB", TEAMS_COL::AB},            {"H", TEAMS_COL::H},
    {"2B", TEAMS_COL::D},             {"3B", TEAMS_COL::T},             {"HR", TEAMS_COL::HR},
    {"BB", TEAMS_COL::BB},            {"SO", TEAMS_COL::K},             {"SB", TEAMS_COL::SB},
    {"CS", TEAMS_COL::CS},            {"HBP", TEAMS_COL::HP},           {"SF", TEAMS_COL::SF},
    {"RA", TEAMS_COL::RA},            {"ER", TEAMS_COL::ER},            {"ERA", TEAMS_COL::ERA},
    {"CG", TEAMS_COL::CG},            {"SHO", TEAMS_COL::SHO},          {"SV", TEAMS_COL::SV},
    {"IPouts", TEAMS_COL::OUTS},      {"HA", TEAMS_COL::HA},            {"HRA", TEAMS_COL::HRA},
    {"BBA", TEAMS_COL::BBA},          {"SOA", TEAMS_COL::SOA},          {"E", TEAMS_COL::E},
    {"DP", TEAMS_COL::DP},            {"name", TEAMS_COL::NAME},        {"park", TEAMS_COL::PARK},
    {"attendance", TEAMS_COL::ATTENDANCE}, {"BPF", TEAMS_COL::PARK_FACTOR},
    {"teamIDBR", TEAMS_COL::REFERENCE_CODE, true},
};
constexpr NAMED_COLUMN SERIES_POST_COLUMNS[] = {
    {"yearID", SERIES_POST_COL::YEAR},        {"round", SERIES_POST_COL::ROUND},
    {"teamIDwinner", SERIES_POST_COL::WINNER}, {"teamIDloser", SERIES_POST_COL::LOSER},
    {"wins", SERIES_POST_COL::WINS},          {"losses", SERIES_POST_COL::LOSSES},
};
// This source has no year column, so its first entry does a second job: a first line whose first
// field is "franchID" is taken as the header. Another column must not be put before it.
constexpr NAMED_COLUMN FRANCHISE_COLUMNS[] = {
    {"franchID", FRANCHISE_COL::FRANCHISE}, {"franchName", FRANCHISE_COL::NAME},
    {"active", FRANCHISE_COL::ACTIVE},      {"NAassoc", FRANCHISE_COL::NA_ASSOC},
};

// What read_file needs to know about one source: its accepted file names, its columns, how to tell
// a header and how wide a row is.
struct SOURCE_INFO
{
    const char* file;       // lower-case name
    const char* other_file; // a second accepted name, or null
    std::span<const NAMED_COLUMN> columns;
    int32_t year_column;    // the column a header line fails to read as a number
    // The width of a row built from a header. It must be greater than every position in columns,
    // because read_file indexes the row by those positions.
    int32_t column_count;
};

// The table is indexed by the enum value, so its entries stand in the order of HISTORICAL_SOURCE;
// a source added to the enum needs its entry at the same place. The index is not checked here.
const SOURCE_INFO& info(HISTORICAL_SOURCE source)
{
    static const SOURCE_INFO table[HISTORICAL_SOURCE_COUNT] = {
        {"people.csv", "master.csv", MASTER_COLUMNS, 0, MASTER_COL::COUNT},
        {"batting.csv", nullptr, BATTING_COLUMNS, BATTING_COL::YEAR, BATTING_COL::COUNT},
        {"pitching.csv", nullptr, PITCHING_COLUMNS, PITCHING_COL::YEAR, PITCHING_COL::COUNT},
        {"fielding.csv", nullptr, FIELDING_COLUMNS, FIELDING_COL::YEAR, FIELDING_COL::COUNT},
        {"fieldingof.csv", nullptr, FIELDING_OF_COLUMNS, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::COUNT},
        {"fieldingofsplit.csv", nullptr, FIELDING_COLUMNS, FIELDING_COL::YEAR, FIELDING_COL::COUNT},
        {"batting2.csv", nullptr, BATTING_COLUMNS, BATTING_COL::YEAR, BATTING_COL::COUNT},
        {"pitching2.csv", nullptr, PITCHING_COLUMNS, PITCHING_COL::YEAR, PITCHING_COL::COUNT},
        {"fielding2.csv", nullptr, FIELDING_COLUMNS, FIELDING_COL::YEAR, FIELDING_COL::COUNT},
        {"fieldingof2.csv", nullptr, FIELDING_OF_COLUMNS, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::COUNT},
        {"allstarfull.csv", "allstar.csv", ALLSTAR_COLUMNS, ALLSTAR_COL::YEAR, ALLSTAR_COL::COUNT},
        {"awardsplayers.csv", nullptr, AWARD_COLUMNS, AWARD_COL::YEAR, AWARD_COL::COUNT},
        {"halloffame.csv", nullptr, HALL_OF_FAME_COLUMNS, HALL_OF_FAME_COL::YEAR, HALL_OF_FAME_COL::COUNT},
        {"teams.csv", nullptr, TEAMS_COLUMNS, TEAMS_COL::YEAR, TEAMS_COL::COLUMNS},
        {"teamsfranchises.csv", nullptr, FRANCHISE_COLUMNS, -1, FRANCHISE_COL::COUNT},
        {"seriespost.csv", nullptr, SERIES_POST_COLUMNS, SERIES_POST_COL::YEAR, SERIES_POST_COL::COUNT},
    };
    return table[source];
}

// Changes ASCII letters alone and leaves other bytes as they are, so the result does not depend on
// the locale.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Looks at the start of the text only: after blanks and one sign there must be a digit. "1954" and
// " -3x" pass, while "yearID" and an empty text do not.
bool is_number(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Where each column of the file goes: its position, or -1 for a column not read.
struct COLUMN_MAP
{
    // Set when the first line names the columns. While it is false, fields keep the order they
    // have in the file.
    bool header = false;
    std::vector<int32_t> target;
    // Tells read_file to take the last character off the id in position 0.
    bool strip_id_suffix = false;
};

// A line as the reader gave it, without what no databank file holds: a NUL ends it, as it
// ends a C string (a damaged file must not carry the bytes after it into a field), and
// other control characters are dropped. The text reader keeps both as characters of
// their own, so this walks its characters rather than its bytes.
std::string plain_line(const char* internal)
{
    // Lines of printable ASCII, nearly all of a databank, are taken as they are.
    const char* end = internal;
    // A NUL is below 0x20 as well, so this stops at the end of the text at the latest. Stopping
    // there means that the whole line was printable.
    while (static_cast<unsigned char>(*end) >= 0x20 && static_cast<unsigned char>(*end) < 0x7F)
        ++end;
    if (*end == 0)
        return std::string(internal, end);
    std::string out;
    // The flags carry the state of an escape run from one character to the next. Reading and
    // writing have one each, because a dropped character can make the two differ.
    bool run_in = false, run_out = false;
    for (const char* cursor = internal;;)
    {
        const int32_t c = get_next_internal_char(cursor, run_in);
        if (c <= 0)
            break;
        // Control characters are removed, not replaced: a tab between "a" and "b" leaves "ab".
        if (c < 32 || c == 127)
            continue;
        append_internal_char(out, c, run_out);
    }
    // A run still open after the last character has to be closed, or the text would end in the
    // middle of it.
    if (run_out)
        out += TEXT_ESCAPE_RUN;
    return out;
}
} // namespace historical_files_impl

namespace hfi = historical_files_impl;

std::vector<std::string> split_historical_line(const std::string& line)
{
    std::vector<std::string> fields;
    split_historical_line_into(line, &fields);
    return fields;
}

// Walks the line once and flips quoted at each double quote. The line a,"b,c",d gives "a", "b/c"
// and "d". A doubled quote flips the state twice and vanishes, and a quote left open makes the
// rest of the line one field.
void split_historical_line_into(std::string_view line, std::vector<std::string>* fields)
{
    // The strings of the list are reused, so that reading a file allocates little.
    size_t count = 0;
    // Hands out the next string of the list, emptied, and adds one when the list is used up.
    // Adding may move the strings, so a pointer from an earlier call must not be used afterwards;
    // the loop replaces its pointer each time.
    auto next_field = [&]() -> std::string&
    {
        if (count == fields->size())
            fields->emplace_back();
        std::string& field = (*fields)[count++];
        field.clear();
        return field;
    };
    // Taking the first field before the loop is what gives an empty line its one empty field.
    std::string* field = &next_field();
    bool quoted = false;
    for (const char c : line)
    {
        if (c == '"')
        {
            quoted = !quoted;
            continue;
        }
        if (c == ',' && !quoted)
        {
            field = &next_field();
            continue;
        }
        if (field->size() < static_cast<size_t>(HISTORICAL_LINE_LIMIT - 1))
            field->push_back(c == ',' ? '/' : c);
    }
    // Removes strings left over from an earlier, longer line, so that the size of the list is the
    // number of fields of this one.
    fields->resize(count);
}

// Uses the error-code forms of the directory calls, so a folder that cannot be listed leaves names
// empty instead of throwing. Sorting makes find_file's choice independent of the listing order
// when two names differ only in case.
HISTORICAL_FILES::HISTORICAL_FILES(std::string folder_path) : folder(std::move(folder_path))
{
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        if (it->is_regular_file(code))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
}

// The accepted names form the outer loop, so people.csv wins over master.csv wherever the two
// stand in the list. The name is returned as the folder spells it. Files added after construction
// are not seen.
std::string HISTORICAL_FILES::find_file(HISTORICAL_SOURCE source) const
{
    if (source < 0 || source >= HISTORICAL_SOURCE_COUNT)
        return {};
    const hfi::SOURCE_INFO& s = hfi::info(source);
    for (const char* wanted : {s.file, s.other_file})
        if (wanted != nullptr)
            for (const std::string& name : names)
                if (hfi::lower(name) == wanted)
                    return name;
    return {};
}

bool HISTORICAL_FILES::fail(const std::string& text)
{
    error = text;
    add_to_log_file("HISTORICAL_FILES", text.c_str());
    return false;
}

// Kept rows are appended to *rows, which is not emptied first. With FieldingOF nothing is appended
// until both files have been read without error.
bool HISTORICAL_FILES::read_rows(HISTORICAL_SOURCE source, const std::function<bool(const HISTORICAL_RECORD&)>& keep,
                                 std::vector<HISTORICAL_ROW>* rows)
{
    error.clear();
    const std::string name = find_file(source);
    if (name.empty())
        return fail(std::string(hfi::info(source).file) + ": no such file");
    if (source != HISTORICAL_FIELDING_OF)
        return read_file(source, name, keep, rows);

    // FieldingOF gives the outfield split of a season's "OF" row; the current releases
    // keep it in FieldingOFsplit (one row per field) from 1954 on instead.
    std::vector<HISTORICAL_ROW> all;
    // Read without the filter: keep is applied at the end, so that rows built from the split file
    // pass the same test as the rows read here.
    if (!read_file(source, name, nullptr, &all))
        return false;
    const std::string split_name = find_file(HISTORICAL_FIELDING_OF_SPLIT);
    if (!split_name.empty())
    {
        std::vector<HISTORICAL_ROW> split;
        if (!read_file(HISTORICAL_FIELDING_OF_SPLIT, split_name, nullptr, &split))
            return false;
        using KEY = std::tuple<std::string, int32_t, int32_t>;
        // The player, year and stint that FieldingOF already covers. Split rows with such a key
        // are skipped below, or that outfield season would appear twice.
        std::set<KEY> present;
        for (const HISTORICAL_ROW& row : all)
            present.emplace(std::string(row.field(FIELDING_OF_COL::PLAYER_ID)), row.field_year(FIELDING_OF_COL::YEAR),
                            row.field_long(FIELDING_OF_COL::STINT));
        std::map<KEY, std::array<int64_t, 3>> games;
        // The map iterates in key order, so this list remembers the order in which keys first
        // appeared; the added rows then follow the split file.
        std::vector<KEY> order;
        for (const HISTORICAL_ROW& row : split)
        {
            const std::string_view position = row.field(FIELDING_COL::POSITION);
            // Other positions get -1 and are passed over. An "LF" row of 40 games and a "CF" row
            // of 12 with the same key end up as 40, 12 and 0.
            const int32_t slot = position == "LF" ? 0 : position == "CF" ? 1 : position == "RF" ? 2 : -1;
            if (slot < 0)
                continue;
            KEY key{std::string(row.field(FIELDING_COL::PLAYER_ID)), row.field_year(FIELDING_COL::YEAR),
                    row.field_long(FIELDING_COL::STINT)};
            if (present.count(key) != 0)
                continue;
            auto [it, added] = games.try_emplace(key, std::array<int64_t, 3>{0, 0, 0});
            if (added)
                order.push_back(key);
            it->second[static_cast<size_t>(slot)] += row.field_long(FIELDING_COL::G);
        }
        for (const KEY& key : order)
        {
            const std::array<int64_t, 3>& g = games[key];
            HISTORICAL_ROW row({std::get<0>(key), std::to_string(std::get<1>(key)), std::to_string(std::get<2>(key)),
                                std::to_string(g[0]), std::to_string(g[1]), std::to_string(g[2])});
            all.push_back(std::move(row));
        }
    }
    for (HISTORICAL_ROW& row : all)
        if (!keep || keep(row))
            rows->push_back(std::move(row));
    return true;
}

// Makes one pass over one file and appends the rows kept. A column lacking in the header is found
// on the first line, so that failure leaves *rows unchanged.
bool HISTORICAL_FILES::read_file(HISTORICAL_SOURCE source, const std::string& name,
                                 const std::function<bool(const HISTORICAL_RECORD&)>& keep,
                                 std::vector<HISTORICAL_ROW>* rows)
{
    const hfi::SOURCE_INFO& s = hfi::info(source);
    FOLDER place;
    if (!place.set_from_absolute_path(folder.c_str()))
        return fail(name + ": the folder cannot be opened");
    TEXT_FILE file;
    if (!file.open(place, name.c_str(), 0, false))
        return fail(name + ": cannot be opened");
    file.line_limit = HISTORICAL_LINE_LIMIT;
    // Its size is tied to line_limit above: change the two together, since read_line is given just
    // a bare pointer.
    std::vector<char> buffer(HISTORICAL_LINE_LIMIT + 1, 0);
    hfi::COLUMN_MAP map;
    bool first = true;
    std::vector<std::string> fields;
    HISTORICAL_ROW row;
    while (file.read_line(buffer.data()))
    {
        split_historical_line_into(hfi::plain_line(buffer.data()), &fields);
        if (first)
        {
            first = false;
            // The first line is data when its year field starts like a number: "1954" is data,
            // "yearID" a header. A line too short to reach that field counts as a header as well.
            const int32_t test_column = s.year_column;
            const bool header = test_column < 0
                                    ? hfi::lower(fields.empty() ? std::string() : fields[0]) == hfi::lower(s.columns[0].name)
                                    : !hfi::is_number(static_cast<size_t>(test_column) < fields.size()
                                                          ? std::string_view(fields[static_cast<size_t>(test_column)])
                                                          : std::string_view());
            if (header)
            {
                map.header = true;
                map.target.assign(fields.size(), -1);
                std::vector<std::string> lowered;
                for (const std::string& f : fields)
                    lowered.push_back(hfi::lower(f));
                // Gives the leftmost column of that name that no position has claimed yet, or -1.
                // When a header repeats a name, the first occurrence is therefore the one read.
                auto find = [&](const char* wanted) -> int32_t
                {
                    const std::string w = hfi::lower(wanted);
                    for (size_t i = 0; i < lowered.size(); ++i)
                        if (lowered[i] == w && map.target[i] < 0)
                            return static_cast<int32_t>(i);
                    return -1;
                };
                // The id is looked up before the table's columns because it has two possible
                // names. Just the hofID form carries the extra last character, so stripping is
                // switched on for that one alone.
                if (source == HISTORICAL_HALL_OF_FAME)
                {
                    int32_t id = find("playerID");
                    if (id < 0)
                    {
                        id = find("hofID");
                        map.strip_id_suffix = id >= 0;
                    }
                    if (id < 0)
                    {
                        file.close();
                        return fail(name + ": no column playerID");
                    }
                    map.target[static_cast<size_t>(id)] = HALL_OF_FAME_COL::PLAYER_ID;
                }
                for (const hfi::NAMED_COLUMN& column : s.columns)
                {
                    const int32_t at = find(column.name);
                    if (at >= 0)
                        map.target[static_cast<size_t>(at)] = column.position;
                    else if (!column.optional)
                    {
                        file.close();
                        return fail(name + ": no column " + column.name);
                    }
                }
                // A header yields no row. Without a header the first line falls through and is
                // handled as data like the rest.
                continue;
            }
            map.strip_id_suffix = source == HISTORICAL_HALL_OF_FAME;
        }
        // The row is built in place of the last one; only a row kept is copied out.
        if (map.header)
        {
            // Every field is emptied first, so nothing of the previous line shows through, and an
            // optional column not in the file reads as empty.
            row.fields.resize(static_cast<size_t>(s.column_count));
            for (std::string& f : row.fields)
                f.clear();
            // A line shorter than the header leaves its remaining columns empty; fields beyond the
            // header are ignored.
            for (size_t i = 0; i < fields.size() && i < map.target.size(); ++i)
                if (map.target[i] >= 0)
                    row.fields[static_cast<size_t>(map.target[i])].swap(fields[i]);
        }
        else
            row.fields.swap(fields);
        // Turns an id such as "abcde01h" into "abcde01". An empty id is left alone, since pop_back
        // on an empty string is undefined.
        if (map.strip_id_suffix && !row.fields.empty() && !row.fields[0].empty())
            row.fields[0].pop_back();
        if (!keep || keep(row))
            rows->push_back(row);
    }
    file.close();
    return true;
}

// The CSV exchange files the game reads back: the three statistics files and a roster
// file. A file is read and checked whole before anything changes: a short row, a
// malformed or out-of-range number, or a player id that names no player gives an error
// text in the form "DATABASE::method - problem" and leaves the game as it was.
//
// Rows are checked one at a time as they are read, and read again from the file's bytes
// to be applied, so that memory stays that of the file and one row whatever the number
// of rows, and a bad row is refused before the next is even read.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data_io/csv/csv_exchange_file.h"
#include "data_io/csv/player_exchange_columns.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "util/random_numbers.h"
#include "util/safe_file_name.h"

namespace
{
constexpr int64_t I16_LOW = -32768, I16_HIGH = 32767, U8_HIGH = 255, I32_LOW = -2147483647 - 1,
                  I32_HIGH = 2147483647;

// The columns of one statistics file after the player id, the names, the year and the
// team: how many there are and each one's range.
struct STATS_FILE
{
    const char* name;
    const char* progress;
    int32_t columns; // the last column of a row
};
constexpr STATS_FILE BATTING = {"player_batting_stats.csv", "Importing Batting Stats", 27};
constexpr STATS_FILE PITCHING = {"player_pitching_stats.csv", "Importing Pitching Stats", 45};
constexpr STATS_FILE FIELDING = {"player_fielding_stats.csv", "Importing Fielding Stats", 18};

// Ranges of the batting columns 6 to 26 (their fields' widths).
constexpr int64_t BATTING_HIGH[] = {I16_HIGH, I16_HIGH, I16_HIGH, I16_HIGH, I16_HIGH, U8_HIGH,  U8_HIGH,
                                    U8_HIGH,  I16_HIGH, I16_HIGH, I16_HIGH, U8_HIGH,  I16_HIGH, U8_HIGH,
                                    I16_HIGH, U8_HIGH,  U8_HIGH,  U8_HIGH,  U8_HIGH,  U8_HIGH,  I16_HIGH};

struct PARSED_ROW
{
    PLAYER* player = nullptr;
    int64_t values[48] = {}; // by column
    double real = 0.0;       // vorp
    int64_t ip = 0, ipf = 0; // innings of an ip column
};

std::string row_error(const char* method, const char* file, const std::string& problem)
{
    return std::string("DATABASE::") + method + " - " + file + " " + problem;
}

// Innings written as whole innings, a point and the outs of the unfinished one; outs of
// three or more carry into the innings (12.35 is 12 innings and 4 outs, so 13.1).
bool read_innings(const CSV_ROW& row, int32_t column, int64_t* ip, int64_t* ipf, std::string* problem)
{
    double x = 0.0;
    if (!read_csv_real(row, column, &x, problem))
        return false;
    if (x < 0.0 || x > 30000.0)
    {
        *problem = "line " + std::to_string(row.line) + " column " + std::to_string(column) + ": innings " +
                   csv_field(row, column) + " are out of range";
        return false;
    }
    const double whole = std::trunc(x);
    // The digits after the point as written: 12.35 holds 3.5 outs, which rounds to 4,
    // though 0.35 in binary is a little less.
    const int64_t outs = round_to_long((x - whole) * 10.0 + 1e-9);
    *ip = static_cast<int64_t>(whole) + outs / 3;
    *ipf = outs % 3;
    return true;
}

// Checks and parses one row of a statistics file.
bool parse_stats_row(DATABASE& database, const CSV_ROW& row, const STATS_FILE& file, PARSED_ROW* parsed,
                     std::string* error)
{
    std::string problem;
    PARSED_ROW& out = *parsed;
    out = PARSED_ROW();
    if (static_cast<int32_t>(row.fields.size()) < file.columns)
    {
        *error = row_error("import_stats_csv", file.name,
                           "line " + std::to_string(row.line) + ": " + std::to_string(row.fields.size()) +
                               " fields, " + std::to_string(file.columns) + " expected");
        return false;
    }
    int64_t id = 0;
    if (!read_csv_integer(row, 1, I32_LOW, I32_HIGH, &id, &problem))
    {
        *error = row_error("import_stats_csv", file.name, problem);
        return false;
    }
    if (id < 1 || id > database.players.count || database.players.items[id - 1] == nullptr)
    {
        *error = row_error("import_stats_csv", file.name,
                           "line " + std::to_string(row.line) + ": no player has the id " + std::to_string(id));
        return false;
    }
    out.player = static_cast<PLAYER*>(database.players.items[id - 1]);
    bool ok = read_csv_integer(row, 4, I16_LOW, I16_HIGH, &out.values[4], &problem) &&
              read_csv_integer(row, 5, I32_LOW, I32_HIGH, &out.values[5], &problem);
    if (&file == &BATTING)
    {
        for (int32_t c = 6; ok && c <= 26; ++c)
            ok = read_csv_integer(row, c, 0, BATTING_HIGH[c - 6], &out.values[c], &problem);
        ok = ok && read_csv_real(row, 27, &out.real, &problem);
    }
    else if (&file == &PITCHING)
    {
        for (int32_t c = 6; ok && c <= 44; ++c)
        {
            if (c == 11)
            {
                ok = read_innings(row, 11, &out.ip, &out.ipf, &problem);
                continue;
            }
            // ha, r, er, bb, k, bf, ab, tb and gb, fb, pitches, run support are 16-bit.
            const bool wide = (c >= 12 && c <= 15) || (c >= 17 && c <= 19) || c == 24 || c >= 41;
            ok = read_csv_integer(row, c, 0, wide ? I16_HIGH : U8_HIGH, &out.values[c], &problem);
        }
        ok = ok && read_csv_real(row, 45, &out.real, &problem);
    }
    else
    {
        for (int32_t c = 6; ok && c <= 18; ++c)
        {
            if (c == 9)
                ok = read_innings(row, 9, &out.ip, &out.ipf, &problem);
            else
                ok = read_csv_integer(row, c, 0, I16_HIGH, &out.values[c], &problem);
        }
    }
    if (!ok)
    {
        *error = row_error("import_stats_csv", file.name, problem);
        return false;
    }
    return true;
}

// Opens a statistics file and checks every row of it, one at a time; the error text of
// the first bad row (or of a file that does not open) otherwise.
bool check_stats_file(DATABASE& database, const FOLDER& folder, const STATS_FILE& file, CSV_ROW_READER* reader,
                      std::string* error)
{
    std::string problem;
    if (!reader->open(folder, file.name, "DATABASE::import_stats_csv", &problem))
    {
        if (problem.find("could not open") != std::string::npos)
            *error = std::string("ERROR: Could not open file:\n ") + folder.get_path(file.name);
        else
            *error = problem;
        return false;
    }
    CSV_ROW row;
    PARSED_ROW parsed;
    while (reader->next(&row, &problem))
        if (!parse_stats_row(database, row, file, &parsed, error))
            return false;
    if (!problem.empty())
    {
        *error = problem;
        return false;
    }
    return true;
}

// League and level of a record from its team; level 1 and no league for an unknown team.
template <typename RECORD>
void place_record(DATABASE& database, RECORD* record, int64_t team_id)
{
    const TEAM* team = team_id >= 1 ? database.get_team(static_cast<int32_t>(team_id)) : nullptr;
    if (team != nullptr)
    {
        record->league_id = team->league_id;
        record->level_id = static_cast<uint8_t>(team->level);
    }
    else
        record->level_id = 1;
}

template <typename RECORD>
void free_records(PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i)
        delete static_cast<RECORD*>(list.items[i]);
    list.clear();
}

void drop_yearly_records(PLAYER& player)
{
    free_records<BASIC_BATTING_STATS>(player.yearly_batting_records);
    free_records<BASIC_PITCHING_STATS>(player.yearly_pitching_records);
    free_records<BASIC_FIELDING_STATS>(player.yearly_fielding_records);
}

void apply_batting(DATABASE& database, const PARSED_ROW& row)
{
    auto* b = new BASIC_BATTING_STATS();
    b->split_id = 1;
    b->year = static_cast<int16_t>(row.values[4]);
    b->team_id = static_cast<int32_t>(row.values[5]);
    place_record(database, b, row.values[5]);
    const int64_t* v = row.values;
    b->g = static_cast<int16_t>(v[6]);
    b->gs = static_cast<int16_t>(v[7]);
    b->pa = static_cast<int16_t>(v[8]);
    b->ab = static_cast<int16_t>(v[9]);
    b->h = static_cast<int16_t>(v[10]);
    b->d = static_cast<uint8_t>(v[11]);
    b->t = static_cast<uint8_t>(v[12]);
    b->hr = static_cast<uint8_t>(v[13]);
    b->rbi = static_cast<int16_t>(v[14]);
    b->r = static_cast<int16_t>(v[15]);
    b->sb = static_cast<int16_t>(v[16]);
    b->cs = static_cast<uint8_t>(v[17]);
    b->bb = static_cast<int16_t>(v[18]);
    b->hp = static_cast<uint8_t>(v[19]);
    b->k = static_cast<int16_t>(v[20]);
    b->sh = static_cast<uint8_t>(v[21]);
    b->sf = static_cast<uint8_t>(v[22]);
    b->gdp = static_cast<uint8_t>(v[23]);
    b->ibb = static_cast<uint8_t>(v[24]);
    b->ci = static_cast<uint8_t>(v[25]);
    b->pitches_seen = static_cast<int16_t>(v[26]);
    b->vorp = row.real;
    row.player->yearly_batting_records.add(b);
}

void apply_pitching(DATABASE& database, const PARSED_ROW& row)
{
    auto* s = new BASIC_PITCHING_STATS();
    s->split_id = 1;
    s->year = static_cast<int16_t>(row.values[4]);
    s->team_id = static_cast<int32_t>(row.values[5]);
    place_record(database, s, row.values[5]);
    const int64_t* v = row.values;
    const auto u8 = [&](int32_t c) { return static_cast<uint8_t>(v[c]); };
    const auto i16 = [&](int32_t c) { return static_cast<int16_t>(v[c]); };
    s->g = u8(6);
    s->gs = u8(7);
    s->w = u8(8);
    s->l = u8(9);
    s->s = u8(10);
    s->ip = static_cast<int16_t>(row.ip);
    s->ipf = static_cast<uint8_t>(row.ipf);
    s->ha = i16(12);
    s->r = i16(13);
    s->er = i16(14);
    s->bb = i16(15);
    s->hp = u8(16);
    s->k = i16(17);
    s->bf = i16(18);
    s->ab = i16(19);
    s->sa = u8(20);
    s->da = u8(21);
    s->ta = u8(22);
    s->hra = u8(23);
    s->tb = i16(24);
    s->sh = u8(25);
    s->sf = u8(26);
    s->ci = u8(27);
    s->iw = u8(28);
    s->bk = u8(29);
    s->wp = u8(30);
    s->dp = u8(31);
    s->qs = u8(32);
    s->svo = u8(33);
    s->bs = u8(34);
    s->ra = u8(35);
    s->cg = u8(36);
    s->sho = u8(37);
    s->hld = u8(38);
    s->sb = u8(39);
    s->cs = u8(40);
    s->gb = i16(41);
    s->fb = i16(42);
    s->pi = i16(43);
    s->rs = i16(44);
    s->vorp = row.real;
    // His statistics-adjusted values are worked out afresh from the new records.
    row.player->stats_value_cached = 0;
    row.player->stats_value2_cached = 0;
    row.player->yearly_pitching_records.add(s);
}

void apply_fielding(DATABASE& database, const PARSED_ROW& row)
{
    auto* f = new BASIC_FIELDING_STATS();
    f->split_id = 1;
    f->year = static_cast<int16_t>(row.values[4]);
    f->team_id = static_cast<int32_t>(row.values[5]);
    place_record(database, f, row.values[5]);
    const int64_t* v = row.values;
    const auto i16 = [&](int32_t c) { return static_cast<int16_t>(v[c]); };
    f->position = i16(6);
    f->g = i16(7);
    f->gs = i16(8);
    f->ip = static_cast<int16_t>(row.ip);
    f->ipf = static_cast<int16_t>(row.ipf);
    f->tc = i16(10);
    f->po = i16(11);
    f->a = i16(12);
    f->e = i16(13);
    f->dp = i16(14);
    f->tp = i16(15);
    f->pb = i16(16);
    f->sba = i16(17);
    f->rto = i16(18);
    row.player->yearly_fielding_records.add(f);
}

// Reads the checked file again from its first row and applies every row.
void apply_rows(DATABASE& database, CSV_ROW_READER& reader, const STATS_FILE& file,
                void (*apply)(DATABASE&, const PARSED_ROW&))
{
    const int32_t rows = reader.get_rows_read();
    app_hooks().show_progress_bar(translate("Please wait..."), translate(file.progress), rows / 50, false);
    reader.rewind();
    CSV_ROW row;
    PARSED_ROW parsed;
    std::string problem;
    std::string error;
    // The same bytes as checked: every row parses again.
    for (int32_t i = 0; reader.next(&row, &problem) && parse_stats_row(database, row, file, &parsed, &error); ++i)
    {
        apply(database, parsed);
        if (i % 50 == 0)
            app_hooks().step_progress_bar();
    }
    app_hooks().close_progress_bar();
}
} // namespace

KWEL_STRING DATABASE::import_stats_csv()
{
    if (game_folder == nullptr)
        return KWEL_STRING("ERROR!");
    const FOLDER& folder = *game_folder;
    // All three files are read and checked before any record is dropped.
    CSV_ROW_READER readers[3];
    const STATS_FILE* files[3] = {&BATTING, &PITCHING, &FIELDING};
    for (int32_t f = 0; f < 3; ++f)
    {
        std::string error;
        if (!check_stats_file(*this, folder, *files[f], &readers[f], &error))
            return KWEL_STRING(error.c_str());
    }
    // Retired players are read in full first, so their stored records go with the rest.
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.items[i]))
        {
            get_player(i + 1);
            drop_yearly_records(*player);
        }
    apply_rows(*this, readers[0], BATTING, apply_batting);
    apply_rows(*this, readers[1], PITCHING, apply_pitching);
    apply_rows(*this, readers[2], FIELDING, apply_fielding);
    // Every player's records were replaced: kept season totals and who played for which
    // league this season must be found again.
    season_line_clock().note_records_arrived(0);
    return KWEL_STRING("Import COMPLETE!");
}

namespace
{
struct ROSTER_ROW
{
    PLAYER* player = nullptr;
    const CSV_ROW* row = nullptr;
    int64_t values[79] = {};
};

// Ranges of the roster columns that hold numbers (0 for a text column).
bool roster_range(int32_t column, int64_t* low, int64_t* high)
{
    *low = 0;
    switch (column)
    {
    case 1:
    case 2:
    case 9: *low = I32_LOW; *high = I32_HIGH; return true;
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 10: return false;
    case 11:
    case 12:
    case 16:
    case 17:
    case 19: *low = I16_LOW; *high = I16_HIGH; return true;
    case 13:
    case 14: *low = -128; *high = 127; return true;
    default: break;
    }
    *high = U8_HIGH;
    if (column >= 20)
    {
        int32_t count = 0;
        const PLAYER_EXCHANGE_COLUMN* columns = get_player_rating_columns(&count);
        if (columns[column - 20].word != nullptr)
        {
            *low = I16_LOW;
            *high = I16_HIGH;
        }
    }
    return true;
}

void set_if_present(const ROSTER_ROW& r, int32_t column, int16_t* target)
{
    if (!csv_field_is_empty(*r.row, column))
        *target = static_cast<int16_t>(r.values[column]);
}

void set_if_present(const ROSTER_ROW& r, int32_t column, uint8_t* target)
{
    if (!csv_field_is_empty(*r.row, column))
        *target = static_cast<uint8_t>(r.values[column]);
}

void set_if_present(const ROSTER_ROW& r, int32_t column, int8_t* target)
{
    if (!csv_field_is_empty(*r.row, column))
        *target = static_cast<int8_t>(r.values[column]);
}

// Checks and parses one roster row (r then points at row); the error text otherwise.
bool parse_roster_row(DATABASE& database, const CSV_ROW& row, const char* file, ROSTER_ROW* parsed,
                      std::string* error)
{
    ROSTER_ROW& r = *parsed;
    r = ROSTER_ROW();
    r.row = &row;
    if (row.fields.size() < 2)
    {
        *error = row_error("import_rosters_csv", file, "line " + std::to_string(row.line) + ": no team id");
        return false;
    }
    std::string problem;
    for (int32_t c = 1; c <= 78; ++c)
    {
        int64_t low = 0, high = 0;
        if (roster_range(c, &low, &high) && !read_csv_integer(row, c, low, high, &r.values[c], &problem))
        {
            *error = row_error("import_rosters_csv", file, problem);
            return false;
        }
    }
    const int64_t id = r.values[1];
    r.player = id >= 1 && id <= database.players.count ? static_cast<PLAYER*>(database.players.items[id - 1]) : nullptr;
    if (r.player == nullptr)
    {
        *error = row_error("import_rosters_csv", file,
                           "line " + std::to_string(row.line) + ": no player has the id " + std::to_string(id));
        return false;
    }
    return true;
}
} // namespace

KWEL_STRING DATABASE::import_rosters_csv(LEAGUE* league, const KWEL_STRING& file_name, const FOLDER& folder)
{
    if (league == nullptr || world == nullptr)
        return KWEL_STRING("ERROR!");
    // The name picked names a file of that folder, never a path out of it.
    const KWEL_STRING safe = make_safe_file_name(file_name.c_str());
    CSV_ROW_READER reader;
    std::string problem;
    if (!reader.open(folder, safe.c_str(), "DATABASE::import_rosters_csv", &problem))
    {
        if (problem.find("could not open") != std::string::npos)
            return KWEL_STRING((std::string("ERROR: Could not open file:\n ") + folder.get_path(safe.c_str())).c_str());
        return KWEL_STRING(problem.c_str());
    }
    CSV_ROW row;
    ROSTER_ROW r;
    std::string error;
    while (reader.next(&row, &problem))
        if (!parse_roster_row(*this, row, safe.c_str(), &r, &error))
            return KWEL_STRING(error.c_str());
    if (!problem.empty())
        return KWEL_STRING(problem.c_str());
    const int32_t rows = reader.get_rows_read();
    // Every row is good: from here on each is read again from the same bytes and applied.
    auto each_row = [&](auto&& apply) {
        reader.rewind();
        for (int32_t i = 0; reader.next(&row, &problem) && parse_roster_row(*this, row, safe.c_str(), &r, &error); ++i)
            apply(i);
    };

    const uint8_t paused_before = suppress_transaction_lines;
    suppress_transaction_lines = 1;
    app_hooks().show_progress_bar(translate("Please wait..."), translate("Importing Rosters"), rows / 50, false);
    const uint16_t service_unit = league->rules_min_service_days;
    int32_t rating_count = 0;
    const PLAYER_EXCHANGE_COLUMN* rating_columns = get_player_rating_columns(&rating_count);
    // The moves first, each with its club's computer manager; then what the rows say of
    // each player, so that no later club's roster work changes a value the file gave.
    each_row([&](int32_t i) {
        PLAYER* player = get_player(r.player->id); // a retired player is read in full
        const int32_t team_id = static_cast<int32_t>(r.values[2]);
        TEAM* organisation = get_team(player->organization_id);
        if (team_id != 0)
        {
            if (organisation != nullptr)
                organisation->remove_player_from_organization(player, false, false);
            if (TEAM* target = get_team(team_id))
            {
                target->add_player_to_organization(player);
                target->run_computer_manager(false, false);
            }
        }
        else if (organisation != nullptr)
            organisation->remove_player_from_organization(player, true, false);
        if (i % 50 == 0)
            app_hooks().step_progress_bar();
    });
    each_row([&](int32_t) {
        PLAYER* player = r.player;
        player->set_last_name(csv_field(row, 4).c_str(), this);
        player->set_first_name(csv_field(row, 5).c_str(), this);
        player->set_nick_name(csv_field(row, 6).c_str(), this);
        set_if_present(r, 7, &player->uniform_number);
        {
            // month/day/year; missing parts are 0.
            int32_t parts[3] = {0, 0, 0};
            const std::string& text = csv_field(row, 8);
            size_t at = 0;
            for (int32_t p = 0; p < 3 && at <= text.size(); ++p)
            {
                const size_t slash = text.find('/', at);
                parts[p] = std::atoi(text.substr(at, slash == std::string::npos ? std::string::npos : slash - at).c_str());
                if (slash == std::string::npos)
                    break;
                at = slash + 1;
            }
            player->date_of_birth.set_date(static_cast<int8_t>(parts[1]), static_cast<int8_t>(parts[0]),
                                           static_cast<int16_t>(parts[2]));
            player->update_age(world->date);
        }
        player->nation_id = static_cast<int32_t>(r.values[9]);
        const std::string& city = csv_field(row, 10);
        player->city_of_birth_id =
            city.size() < 2 ? 0 : find_city_id(KWEL_STRING(city.c_str()), player->nation_id);
        set_if_present(r, 11, &player->height);
        set_if_present(r, 12, &player->weight);
        set_if_present(r, 13, &player->bats);
        if (player->bats < 1 || player->bats > 3)
            player->bats = 1;
        set_if_present(r, 14, &player->throws);
        if (player->throws < 1 || player->throws > 2)
            player->throws = 1;
        set_if_present(r, 15, &player->position);
        if (player->position != 1)
            player->role = 0;
        else if (player->role == 0)
            player->role = 12;
        set_if_present(r, 16, &player->mlb_service_days);
        if (!csv_field_is_empty(row, 17) && service_unit != 0)
            player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / service_unit);
        set_if_present(r, 17, &player->secondary_service_days);
        if (!csv_field_is_empty(row, 18) && service_unit != 0)
            player->secondary_service_years = static_cast<uint8_t>(player->secondary_service_days / service_unit);
        set_if_present(r, 18, &player->pro_service_years);
        set_if_present(r, 19, &player->options_used);
        for (int32_t c = 0; c < rating_count; ++c)
        {
            const PLAYER_EXCHANGE_COLUMN& column = rating_columns[c];
            if (column.byte != nullptr)
                set_if_present(r, column.column, column.byte(*player));
            else
                set_if_present(r, column.column, column.word(*player));
        }
        player->best_position_memo.held = false;
        player->store_rating_ratios();
        player->apply_rating_ratios();
        player->calculate_values(nullptr, nullptr, false, false);
        player->batting_talent_target = player->batting_ratings_talent;
        player->pitching_talent_target.stuff = player->pitching_ratings_talent.stuff;
        player->pitching_talent_target.control = player->pitching_ratings_talent.control;
        player->pitching_talent_target.movement = player->pitching_ratings_talent.movement;
        // Records whose league no longer exists are given this league.
        const auto repair = [&](PTRARRAY& list, auto* kind) {
            using RECORD = std::remove_pointer_t<decltype(kind)>;
            for (int32_t k = 0; k < list.count; ++k)
                if (auto* record = static_cast<RECORD*>(list.items[k]);
                    record != nullptr && get_league(record->league_id) == nullptr)
                    record->league_id = league->league_id;
        };
        repair(player->yearly_batting_records, static_cast<BASIC_BATTING_STATS*>(nullptr));
        repair(player->yearly_pitching_records, static_cast<BASIC_PITCHING_STATS*>(nullptr));
        repair(player->yearly_fielding_records, static_cast<BASIC_FIELDING_STATS*>(nullptr));
    });
    app_hooks().close_progress_bar();
    league->compute_league_values();
    suppress_transaction_lines = paused_before;
    return KWEL_STRING("Import COMPLETE!");
}

// The player stages of the historical league import: each player of the season from his
// master record, his batting, pitching and fielding lines, his place on his club, and
// his fielding ratings against the league's fielding of the season.
#include <algorithm>
#include <limits>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/historical_running.h"
#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/player_award.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"
#include "util/random_numbers.h"

namespace historical_players_impl
{
// Reads a count and holds it to the range of the field it goes into, where a plain cast would
// wrap: 300 becomes 255 in a uint8_t, and -5 becomes 0.
template <typename T> T count(const HISTORICAL_RECORD& r, int32_t k)
{
    const int64_t value = r.field_long(k);
    if (value > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}
// The same limit for values worked out here and not read from a field. Callers add up in 64 bits
// first, so the sum itself cannot overflow before it is held.
template <typename T> T fit(int64_t value)
{
    if (value > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// Drops control characters and cuts the text to the limit. Dropped characters do not count toward
// it, and bytes above 0x7F stay, since the comparison is unsigned.
std::string clean(std::string_view text, size_t limit)
{
    std::string out;
    for (const char c : text)
    {
        if (out.size() >= limit)
            break;
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out.push_back(c);
    }
    return out;
}

// Gives the game's name for the databank's short forms. The match is exact, and nullptr tells the
// caller to look the country up under its own text.
const char* nation_name_of(std::string_view text)
{
    static constexpr struct
    {
        const char* text;
        const char* nation;
    } table[] = {{"USA", "The United States"},
                 {"CAN", "Canada"},
                 {"V.I.", "Virgin Islands"},
                 {"D.R.", "Dominican Republic"},
                 {"P.R.", "Puerto Rico"}};
    for (const auto& row : table)
        if (text == row.text)
            return row.nation;
    return nullptr;
}

// A person has two language slots, and -1 marks a free one. A language he has already is not
// entered twice, and a third one is dropped. The first call therefore decides which language
// stands in the first slot.
void add_language(PERSON* person, int32_t code)
{
    if (person->language_ids0 == code || person->language_ids1 == code)
        return;
    if (person->language_ids0 == -1)
        person->language_ids0 = code;
    else if (person->language_ids1 == -1)
        person->language_ids1 = code;
}

// Looks the text up before adding it, so players with the same name share one entry. The kind
// matters only for a new entry: 0 is a first name, 1 a last name, anything else a nickname.
PERSON_NAME* name_entry(DATABASE* database, const std::string& text, int32_t kind)
{
    if (PERSON_NAME* found = database->find_name_entry(KWEL_STRING(text.c_str()), false))
        return found;
    switch (kind)
    {
    case 0:
        return database->add_first_name(text.c_str());
    case 1:
        return database->add_last_name(text.c_str());
    default:
        return database->add_nick_name(text.c_str());
    }
}

// Sets what the plain and the split outfield lines have in common; the position and the counts are
// left to the caller.
void fill_fielding_line(BASIC_FIELDING_STATS* line, int32_t year, int32_t team_id, int32_t league_id)
{
    line->year = fit<int16_t>(year);
    line->team_id = team_id;
    line->league_id = league_id;
    line->level_id = 1;
    line->split_id = 0;
}
} // namespace historical_players_impl

namespace hpi = historical_players_impl;

// Builds one player from his master record, adds him to the database and only then hangs his
// lines, awards and ratings on him. Returns nullptr when the database does not take him. His
// fielding is rated later by rate_player_fielding, which needs the league's totals.
PLAYER* HISTORICAL_IMPORTER::create_player(const HISTORICAL_RECORD& master)
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    auto* player = new PLAYER;
    player->historical_id = hpi::clean(master.field(MASTER_COL::PLAYER_ID), HISTORICAL_ID_LIMIT).c_str();

    // Birth date: a leap day is taken as 28 February in every year; what the record
    // lacks is drawn (the day before the month) or put 28 years before the season.
    int32_t birth_year = master.field_long(MASTER_COL::BIRTH_YEAR);
    int32_t month = master.field_long(MASTER_COL::BIRTH_MONTH);
    int32_t day = master.field_long(MASTER_COL::BIRTH_DAY);
    if (day == 29 && month == 2)
        day = 28;
    else
    {
        if (day < 1)
            day = get_random_number(27);
        if (month < 1)
            month = get_random_number(12);
    }
    if (birth_year < 1)
        birth_year = o.start_year - 28;
    player->date_of_birth.set_date(hpi::fit<int8_t>(day), hpi::fit<int8_t>(month), hpi::fit<int16_t>(birth_year));
    CALENDAR_DATE season_start;
    // The age is the one on 1 January of the season: a player born in June 1960 is 24 for 1985.
    season_start.set_date(1, 1, hpi::fit<int16_t>(o.start_year));
    player->update_age(season_start);

    const std::string first = hpi::clean(master.field(MASTER_COL::FIRST_NAME), HISTORICAL_NAME_LIMIT);
    const std::string last = hpi::clean(master.field(MASTER_COL::LAST_NAME), HISTORICAL_NAME_LIMIT);
    player->set_first_name_entry(hpi::name_entry(database, first, 0));
    player->set_last_name_entry(hpi::name_entry(database, last, 1));
    // Only the first of several nicknames is kept. Semicolons become slashes so that one search
    // finds either separator: "Red;Lefty/Ace" gives "Red". Without a separator the whole text
    // stays. The word NULL in the record counts as no nickname.
    std::string nick(master.field(MASTER_COL::NICK_NAME));
    std::replace(nick.begin(), nick.end(), ';', '/');
    nick = hpi::clean(nick.substr(0, nick.find('/')), HISTORICAL_NAME_LIMIT);
    if (!nick.empty() && nick != "NULL")
        player->set_nick_name_entry(hpi::name_entry(database, nick, 2));

    const std::string country(master.field(MASTER_COL::BIRTH_COUNTRY));
    const char* mapped = hpi::nation_name_of(country);
    int32_t nation_id = database->find_nation_id(KWEL_STRING(mapped != nullptr ? mapped : country.c_str()));
    // An id of 0 means the nation was not found, and the United States stand in. Should they be
    // missing too, the id stays 0 and the city and the languages are left alone.
    const int32_t usa = database->find_nation_id(KWEL_STRING("The United States"));
    if (nation_id == 0)
        nation_id = usa;
    player->nation_id = nation_id;
    if (nation_id != 0)
    {
        const std::string city = hpi::clean(master.field(MASTER_COL::BIRTH_CITY), HISTORICAL_NAME_LIMIT);
        player->city_of_birth_id = database->find_city_id(KWEL_STRING(city.c_str()), nation_id);
        const NATION* nation = database->find_nation(nation_id);
        const int32_t canada = database->find_nation_id(KWEL_STRING("Canada"));
        // North America (the Caribbean with it) and South America.
        const bool americas = nation != nullptr && (nation->continent_id == 4 || nation->continent_id == 6);
        const std::string name = nation != nullptr ? nation->name.c_str() : "";
        if (americas && (nation_id == usa || nation_id == canada))
        {
            // In each of these branches the first call gives the language every player of the
            // group has; the second is drawn, so only some get it. Here one value out of five
            // gives it, in the branches below it is an even draw.
            hpi::add_language(player, 0);
            if (get_random_number(5) == 1)
                hpi::add_language(player, 1);
        }
        else if (americas)
        {
            hpi::add_language(player, 1);
            if (get_random_bool())
                hpi::add_language(player, 0);
        }
        else if (name == "Japan")
        {
            hpi::add_language(player, 2);
            if (get_random_bool())
                hpi::add_language(player, 0);
        }
        else if (name == "South Korea")
        {
            hpi::add_language(player, 3);
            if (get_random_bool())
                hpi::add_language(player, 0);
        }
        else
            hpi::add_language(player, 0);
    }

    player->uniform_number = static_cast<uint8_t>(get_random_number(99));
    player->hidden_value_1 = get_random_number(10000000);
    player->hidden_value_2 = get_random_number(10000000);
    player->hidden_roll_c = get_random_number(10000000);
    player->hidden_roll_d = get_random_number(10000000);

    const int32_t inches = master.field_long(MASTER_COL::HEIGHT);
    // The record has inches and the game keeps whole centimetres: 72 inches, also used where the
    // height is missing, are 182.88 and become 183.
    player->height = hpi::fit<int16_t>(round_to_long((inches != 0 ? inches : 72) * 2.54));
    const int32_t pounds = master.field_long(MASTER_COL::WEIGHT);
    player->weight = hpi::fit<int16_t>(pounds != 0 ? pounds : 190);
    // Batting is 2 for left, 1 for right and 3 for anything else, a blank field included. Throwing
    // has no third case: whatever is not left counts as right.
    player->bats = master.field_equals(MASTER_COL::BATS, "L") ? 2 : master.field_equals(MASTER_COL::BATS, "R") ? 1 : 3;
    player->throws = master.field_equals(MASTER_COL::THROWS, "L") ? 2 : 1;

    // From here on the database holds the player. When it refuses him he is still owned here and
    // must be deleted.
    if (database->add_player(player) == 0)
    {
        delete player;
        return nullptr;
    }
    // Listed as soon as he is in the database, so that a later failure of the import can take him
    // out again.
    created_players.push_back(player);
    // The order counts. Batting comes before pitching, so the club of his batting line is the one
    // kept when both name one. Fielding settles his position and the pitcher's role before the
    // ratings are calculated.
    import_batting_lines(player);
    import_pitching_lines(player);
    import_player_fielding(player);
    import_player_awards(player);
    calculate_potential_ratings(player);
    calculate_current_ratings(player);
    finish_player_ratings(player);
    player->draft_league_id = o.league_id;
    // The seasons the game has not played yet leave his shown lines (the season itself
    // too unless its statistics are kept); his real and neutral lines stay whole.
    for (PTRARRAY* list : {&player->yearly_batting_records, &player->yearly_pitching_records})
        for (int32_t i = list->count - 1; i >= 0; --i)
        {
            // The list holds untyped pointers, so each entry is cast to the type of its own list,
            // for the year and for the delete. Going from the end keeps the indexes still to come
            // valid when one is removed.
            const int32_t line_year = list == &player->yearly_batting_records
                                          ? static_cast<const BASIC_BATTING_STATS*>(list->items[i])->year
                                          : static_cast<const BASIC_PITCHING_STATS*>(list->items[i])->year;
            // This comes after the ratings, which are calculated while the later seasons are still
            // in the lists. His fielding lines are not cut here: import_players still has to sum
            // the season from them, and rate_player_fielding drops them afterwards.
            if (line_year > year || (line_year == year && o.keep_season_statistics == 0))
            {
                if (list == &player->yearly_batting_records)
                    delete static_cast<BASIC_BATTING_STATS*>(list->items[i]);
                else
                    delete static_cast<BASIC_PITCHING_STATS*>(list->items[i]);
                list->remove_at(i);
            }
        }
    // A player brought into a game already running gets his ethnic group now, as the
    // game's new players do: left unset, the next load would draw one and the game would
    // no longer save the bytes it loaded. A new game draws them once it is built.
    if (database != db_new && player->ethnicity == 0)
        player->ethnicity = static_cast<int16_t>(database->pick_random_ethnicity(-1, player->nation_id));
    return player;
}

// Turns his batting rows into lines, the real ones in the first pass and the neutral ones, if
// used, in the second. Strikeouts missing up to 1912 are filled from his outs: 400 at-bats with
// 100 hits give 300 * 0.146 = 43.8, so 44. A line that has strikeouts, or no outs at bat, is left
// as it is.
void HISTORICAL_IMPORTER::import_batting_lines(PLAYER* player)
{
    const std::string id = player->historical_id.c_str();
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        if (pass == 1 && !use_neutralized_stats)
            break;
        const HISTORICAL_RECORD_SET& set = pass == 0 ? batting : neutral_batting;
        for (const HISTORICAL_RECORD* r : set.of_player(id))
        {
            const int32_t line_year = r->field_year(BATTING_COL::YEAR);
            // His club of the season is the one of his first stint, taken from the real lines
            // alone and never replaced once set.
            if (pass == 0 && (player->historical_team_id.length() == 0) && line_year == year &&
                r->field_long(BATTING_COL::STINT) == 1)
                player->historical_team_id = hpi::clean(r->field(BATTING_COL::TEAM), HISTORICAL_ID_LIMIT).c_str();
            auto* line = new BASIC_BATTING_STATS;
            line->year = hpi::fit<int16_t>(line_year);
            line->level_id = 1;
            line->split_id = 1;
            line->league_id = league_id;
            line->team_id = team_of_code(r->field(BATTING_COL::TEAM), line_year);
            // Each count is held to the width of its field, so the template type must follow the
            // type of the member it is assigned to.
            line->g = hpi::count<int16_t>(*r, BATTING_COL::G);
            line->ab = hpi::count<int16_t>(*r, BATTING_COL::AB);
            line->r = hpi::count<int16_t>(*r, BATTING_COL::R);
            line->h = hpi::count<int16_t>(*r, BATTING_COL::H);
            line->d = hpi::count<uint8_t>(*r, BATTING_COL::D);
            line->t = hpi::count<uint8_t>(*r, BATTING_COL::T);
            line->hr = hpi::count<uint8_t>(*r, BATTING_COL::HR);
            line->rbi = hpi::count<int16_t>(*r, BATTING_COL::RBI);
            line->sb = hpi::count<int16_t>(*r, BATTING_COL::SB);
            line->cs = hpi::count<uint8_t>(*r, BATTING_COL::CS);
            line->bb = hpi::count<int16_t>(*r, BATTING_COL::BB);
            line->k = hpi::count<int16_t>(*r, BATTING_COL::K);
            line->ibb = hpi::count<uint8_t>(*r, BATTING_COL::IBB);
            line->hp = hpi::count<uint8_t>(*r, BATTING_COL::HP);
            line->sh = hpi::count<uint8_t>(*r, BATTING_COL::SH);
            line->sf = hpi::count<uint8_t>(*r, BATTING_COL::SF);
            line->gdp = hpi::count<uint8_t>(*r, BATTING_COL::GDP);
            // The early seasons kept no strikeouts: the era's share of outs fills them.
            if (line->k == 0 && line_year <= 1912 && line->ab > line->h)
                line->k = hpi::fit<int16_t>(round_to_long((line->ab - line->h) * 0.146));
            // Intentional walks are not added, because the walks contain them already.
            line->pa = hpi::fit<int16_t>(static_cast<int64_t>(line->ab) + line->bb + line->sh + line->sf + line->hp);
            if (pass == 0)
            {
                player->yearly_batting_records.add(line);
                // The real line is a separate object. create_player later deletes shown lines of
                // seasons not yet played, and a shared pointer would take the real ones with them.
                auto* copy = new BASIC_BATTING_STATS(*line);
                player->real_batting_records.add(copy);
            }
            else
                player->neutral_batting_records.add(line);
        }
    }
}

// Does for pitching what import_batting_lines does for batting: a shown and a real line from each
// real row, and a neutral line from each neutral row when those are used.
void HISTORICAL_IMPORTER::import_pitching_lines(PLAYER* player)
{
    const std::string id = player->historical_id.c_str();
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        if (pass == 1 && !use_neutralized_stats)
            break;
        const HISTORICAL_RECORD_SET& set = pass == 0 ? pitching : neutral_pitching;
        for (const HISTORICAL_RECORD* r : set.of_player(id))
        {
            const int32_t line_year = r->field_year(PITCHING_COL::YEAR);
            // Takes effect only where his batting rows named no club for the season.
            if (pass == 0 && (player->historical_team_id.length() == 0) && line_year == year &&
                r->field_long(PITCHING_COL::STINT) == 1)
                player->historical_team_id = hpi::clean(r->field(PITCHING_COL::TEAM), HISTORICAL_ID_LIMIT).c_str();
            auto* line = new BASIC_PITCHING_STATS;
            line->year = hpi::fit<int16_t>(line_year);
            line->level_id = 1;
            line->split_id = 1;
            line->league_id = league_id;
            line->team_id = team_of_code(r->field(PITCHING_COL::TEAM), line_year);
            line->w = hpi::count<uint8_t>(*r, PITCHING_COL::W);
            line->l = hpi::count<uint8_t>(*r, PITCHING_COL::L);
            line->g = hpi::count<uint8_t>(*r, PITCHING_COL::G);
            line->gs = hpi::count<uint8_t>(*r, PITCHING_COL::GS);
            line->cg = hpi::count<uint8_t>(*r, PITCHING_COL::CG);
            line->sho = hpi::count<uint8_t>(*r, PITCHING_COL::SHO);
            line->s = hpi::count<uint8_t>(*r, PITCHING_COL::S);
            // The record counts outs, the line whole innings and the thirds left over: 640 outs
            // are 213 innings and 1 third. A negative count is taken as none, which also keeps the
            // remainder between 0 and 2.
            const int64_t outs = std::max<int64_t>(0, r->field_long(PITCHING_COL::OUTS));
            line->ip = hpi::fit<int16_t>(outs / 3);
            line->ipf = static_cast<uint8_t>(outs % 3);
            line->ha = hpi::count<int16_t>(*r, PITCHING_COL::HA);
            line->er = hpi::count<int16_t>(*r, PITCHING_COL::ER);
            line->hra = hpi::count<uint8_t>(*r, PITCHING_COL::HRA);
            line->bb = hpi::count<int16_t>(*r, PITCHING_COL::BB);
            line->k = hpi::count<int16_t>(*r, PITCHING_COL::K);
            line->iw = hpi::count<uint8_t>(*r, PITCHING_COL::IW);
            line->wp = hpi::count<uint8_t>(*r, PITCHING_COL::WP);
            line->hp = hpi::count<uint8_t>(*r, PITCHING_COL::HP);
            line->bk = hpi::count<uint8_t>(*r, PITCHING_COL::BK);
            line->bf = hpi::count<int16_t>(*r, PITCHING_COL::BF);
            line->gf = hpi::count<uint8_t>(*r, PITCHING_COL::GF);
            line->r = hpi::count<int16_t>(*r, PITCHING_COL::R);
            line->sh = hpi::count<uint8_t>(*r, PITCHING_COL::SH);
            line->sf = hpi::count<uint8_t>(*r, PITCHING_COL::SF);
            line->dp = hpi::count<uint8_t>(*r, PITCHING_COL::DP);
            line->fb = hpi::count<int16_t>(*r, PITCHING_COL::FB);
            line->gb = hpi::count<int16_t>(*r, PITCHING_COL::GB);
            // Batters faced are estimated only when the row has none. This must stand before the
            // at-bats, which are counted down from them: 900 batters less 5 hit, 60 walked, 10
            // sacrifice hits and 5 sacrifice flies are 820.
            if (line->bf == 0)
                line->bf = hpi::fit<int16_t>(3 * static_cast<int64_t>(line->ip) + line->ipf + line->ha + line->bb +
                                             line->iw + line->hp);
            // The databank's walks hold the intentional ones already; sacrifices are no
            // at-bats either.
            line->ab = hpi::fit<int16_t>(static_cast<int64_t>(line->bf) - line->hp - line->bb - line->sh - line->sf);
            if (pass == 0)
            {
                player->yearly_pitching_records.add(line);
                // A copy of its own, as with the batting lines, so that it outlives the shown one.
                player->real_pitching_records.add(new BASIC_PITCHING_STATS(*line));
            }
            else
                player->neutral_pitching_records.add(line);
        }
    }
}

// Turns his fielding rows into lines, dividing a general outfield row among the three fields by
// the games he played in each, and then finds his primary position from the real lines. The
// neutral pass adds lines but has no say in the position.
void HISTORICAL_IMPORTER::import_player_fielding(PLAYER* player)
{
    const std::string id = player->historical_id.c_str();
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        if (pass == 1 && !use_neutralized_stats)
            break;
        const HISTORICAL_RECORD_SET& lines = pass == 0 ? fielding : neutral_fielding;
        const std::vector<const HISTORICAL_RECORD*> splits = (pass == 0 ? outfield : neutral_outfield).of_player(id);
        // The common end of every line: it works out the total chances, fills in missing innings
        // and files the line in the lists of the pass. The caller must have set the assists,
        // putouts, errors and games before, and must not use the line as its own afterwards.
        auto keep = [&](BASIC_FIELDING_STATS* line)
        {
            line->tc = hpi::fit<int16_t>(static_cast<int64_t>(line->a) + line->po + line->e);
            // A line without whole innings is given eight for each game, so 100 games count as 800
            // innings. Without this it would have no weight in the ranges, which are divided by
            // innings.
            if (line->ip == 0)
                line->ip = hpi::fit<int16_t>(static_cast<int64_t>(line->g) * 8);
            if (pass == 0)
            {
                player->yearly_fielding_records.add(line);
                player->real_fielding_records.add(new BASIC_FIELDING_STATS(*line));
            }
            else
                player->neutral_fielding_records.add(line);
        };
        for (const HISTORICAL_RECORD* r : lines.of_player(id))
        {
            const int32_t line_year = r->field_year(FIELDING_COL::YEAR);
            const int32_t stint = r->field_long(FIELDING_COL::STINT);
            const int32_t team_id = team_of_code(r->field(FIELDING_COL::TEAM), line_year);
            if (r->field_equals(FIELDING_COL::POSITION, "OF"))
            {
                const int64_t games = r->field_long(FIELDING_COL::G);
                for (const HISTORICAL_RECORD* split : splits)
                {
                    // A split belongs to the row of the same year and stint. An outfield row that
                    // finds none adds no line.
                    if (split->field_year(FIELDING_OF_COL::YEAR) != line_year ||
                        split->field_long(FIELDING_OF_COL::STINT) != stint)
                        continue;
                    const int32_t fields[3] = {FIELDING_OF_COL::LF, FIELDING_OF_COL::CF, FIELDING_OF_COL::RF};
                    for (int32_t f = 0; f < 3; ++f)
                    {
                        const int64_t n = split->field_long(fields[f]);
                        // A field he did not play gets no line.
                        if (n < 1)
                            continue;
                        // An "OF" row without games gives its fields their games alone.
                        const double share = games > 0 ? static_cast<double>(n) / games : 0.0;
                        // Scales a count by the field's share of the row's games: with 30 of 120
                        // games in left, 200 putouts give left 50. Each part is rounded by itself,
                        // so the three need not add up exactly to the row.
                        auto part = [&](int32_t k) { return round_to_long(r->field_long(k) * share); };
                        auto* line = new BASIC_FIELDING_STATS;
                        hpi::fill_fielding_line(line, line_year, team_id, league_id);
                        // The order of the fields array gives the position: 7 for left, 8 for
                        // centre, 9 for right.
                        line->position = static_cast<int16_t>(7 + f);
                        line->g = hpi::fit<int16_t>(n);
                        line->gs = hpi::fit<int16_t>(part(FIELDING_COL::GS));
                        // The outs are scaled before they are split into innings and thirds, so
                        // the thirds stay within 0 to 2: a quarter of 3000 outs is 750, which is
                        // 250 innings.
                        const int64_t outs = part(FIELDING_COL::OUTS);
                        line->ip = hpi::fit<int16_t>(outs / 3);
                        line->ipf = hpi::fit<int16_t>(outs % 3);
                        line->po = hpi::fit<int16_t>(part(FIELDING_COL::PO));
                        line->a = hpi::fit<int16_t>(part(FIELDING_COL::A));
                        line->e = hpi::fit<int16_t>(part(FIELDING_COL::E));
                        line->dp = hpi::fit<int16_t>(part(FIELDING_COL::DP));
                        line->pb = hpi::fit<int16_t>(part(FIELDING_COL::PB));
                        keep(line);
                    }
                }
                continue;
            }
            auto* line = new BASIC_FIELDING_STATS;
            hpi::fill_fielding_line(line, line_year, team_id, league_id);
            line->position = static_cast<int16_t>(position_from_text(r->field(FIELDING_COL::POSITION)));
            line->g = hpi::count<int16_t>(*r, FIELDING_COL::G);
            line->gs = hpi::count<int16_t>(*r, FIELDING_COL::GS);
            const int64_t outs = std::max<int64_t>(0, r->field_long(FIELDING_COL::OUTS));
            // Where the row has no outs, keep puts its estimate from the games in place of the 0.
            line->ip = hpi::fit<int16_t>(outs / 3);
            line->ipf = hpi::fit<int16_t>(outs % 3);
            line->po = hpi::count<int16_t>(*r, FIELDING_COL::PO);
            line->a = hpi::count<int16_t>(*r, FIELDING_COL::A);
            line->e = hpi::count<int16_t>(*r, FIELDING_COL::E);
            line->dp = hpi::count<int16_t>(*r, FIELDING_COL::DP);
            line->pb = hpi::count<int16_t>(*r, FIELDING_COL::PB);
            // Steals against him: those that made it and those he threw out.
            const int16_t caught = hpi::count<int16_t>(*r, FIELDING_COL::CS);
            // The attempts are the steals added to the runners caught: 60 stolen and 30 caught
            // make 90 attempts, of which he threw out 30.
            line->rto = caught;
            line->sba = hpi::fit<int16_t>(static_cast<int64_t>(hpi::count<int16_t>(*r, FIELDING_COL::SB)) + caught);
            keep(line);
        }
        // Only the real lines, complete after the first pass, decide the position; the neutral
        // ones would count his games a second time.
        if (pass == 1)
            break;
        // The primary position: the most games over the whole career, ties to the
        // lower position; the designated hitter can win.
        int64_t games[11] = {};
        for (int32_t i = 0; i < player->real_fielding_records.count; ++i)
        {
            const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player->real_fielding_records.items[i]);
            if (line->position >= 0 && line->position <= 10)
                games[line->position] += line->g;
        }
        // The pitcher is the one to beat, and a later position must have strictly more games,
        // which is what gives ties to the lower number. Games at position 0 are never compared. A
        // player without games anywhere stays at 0, which rate_player_fielding turns into first
        // base.
        int32_t best = games[1] > 0 ? 1 : 0;
        int64_t most = games[1] > 0 ? games[1] : 0;
        for (int32_t p = 2; p <= 10; ++p)
            if (games[p] > most)
            {
                best = p;
                most = games[p];
            }
        player->position = static_cast<uint8_t>(best);
        // Only a man whose primary position is pitcher is given a role here.
        if (best == 1)
            player->role = 11;
    }
}

// Works in three rounds that cannot be merged: it creates every player, then sums the league's
// fielding from all of them, then rates each one against those sums. Rating a player while others
// are still missing would measure him against part of the league.
bool HISTORICAL_IMPORTER::import_players()
{
    LEAGUE* league = database->get_league(league_id);
    if (league == nullptr)
        return fail("HISTORICAL_IMPORTER::import_players - the league is missing");
    show_progress("Importing Players", static_cast<int32_t>(master_rows.size() / 10));
    std::vector<PLAYER*> imported;
    for (size_t i = 0; i < master_rows.size(); ++i)
    {
        PLAYER* player = create_player(master_rows[i]);
        if (player == nullptr)
            return fail("HISTORICAL_IMPORTER::import_players - cannot add a player");
        // He starts as a free agent. The flag is read again after the club had its chance to take
        // him, and the league is set here only if he is still free.
        player->free_agent = 1;
        imported.push_back(player);
        // The club comes from the code found in his batting or pitching rows; no code, or a code
        // without a team, leaves him without one.
        const int32_t team_id = (player->historical_team_id.length() == 0) ? 0 : team_of_code(player->historical_team_id.c_str());
        TEAM* team = team_id != 0 ? database->get_team(team_id) : nullptr;
        if (team != nullptr)
            team->add_player_to_organization(player);
        if (player->free_agent)
            player->league_id = league_id;
        // No club code means that no first-stint batting or pitching line of the season was found.
        // He stays in the database as retired, off the active list, and the rounds below pass him
        // over.
        if ((player->historical_team_id.length() == 0))
        {
            player->retired = 1;
            database->remove_active_player(player);
        }
        if (i % 10 == 0)
            app_hooks().step_progress_bar();
    }
    show_progress("Calculating Player Ratings", 0);
    // The totals are added to, so whatever an earlier import left must be cleared first.
    for (FIELDING_STATS& total : league_fielding)
        total = FIELDING_STATS();
    league_catcher_throws = FIELDING_STATS();
    for (PLAYER* player : imported)
    {
        if (player->retired)
            continue;
        for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
        {
            const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
            // The league is measured by the imported season alone, whatever basis the players' own
            // sums use. The lines of the season are still there, since they are dropped only in
            // the rating round.
            if (line->year == year && line->position >= 0 && line->position <= 10)
                add_league_fielding(league_fielding[line->position], *line);
        }
        // The catchers' throwing over the seasons each catcher's own is summed over.
        add_catcher_throws(use_neutralized_stats ? player->neutral_fielding_records : player->yearly_fielding_records);
    }
    // The league's plays per nine innings at each position, worked out after the last player is
    // added. A position without innings is left out of the division.
    for (int32_t p = 1; p <= 9; ++p)
        if (league_fielding[p].ip != 0)
            league_fielding[p].range =
                (league_fielding[p].a + league_fielding[p].po + league_fielding[p].dp) * 9.0 / league_fielding[p].ip;
    // Must follow the sums above, as rating a player also deletes his shown fielding lines of the
    // season and later ones.
    for (PLAYER* player : imported)
        if (!player->retired)
            rate_player_fielding(player);
    // Cleared after use, so that a later call of rate_player_fielding falls back on the catchers'
    // line of league_fielding and not on the throwing of this import.
    league_catcher_throws = FIELDING_STATS();
    close_progress();
    return true;
}

// Adds the steal attempts and the runners caught of one player's catching lines to the league's.
// It uses the same basis of seasons as his own sums, so the two shares can be compared.
void HISTORICAL_IMPORTER::add_catcher_throws(const PTRARRAY& lines)
{
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.items[i]);
        if (line->position == 2 && in_fielding_basis(line->year))
        {
            league_catcher_throws.sba += line->sba;
            league_catcher_throws.rto += line->rto;
        }
    }
}

// Tells whether a season counts for the fielding ratings: with 1985 imported, basis 0 takes 1985,
// basis 1 takes 1984 to 1986, and basis 2 takes every season. An unknown basis takes none, which
// leaves the sums empty.
bool HISTORICAL_IMPORTER::in_fielding_basis(int32_t line_year) const
{
    switch (database->historical_import_options.fielding_basis)
    {
    case 0:
        return line_year == year;
    case 1:
        return line_year >= year - 1 && line_year <= year + 1;
    case 2:
        return true;
    default:
        return false;
    }
}

// Rates one player's fielding from two sums over the same seasons: the rated one, neutral if those
// lines are used, tells how well he fielded, and the real one how much he played where. League
// totals must be ready. It settles his position, his experience, one infield or pitching rating,
// the catcher's, one outfield rating and the outfield arm.
void HISTORICAL_IMPORTER::rate_player_fielding(PLAYER* player)
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    FIELDING_STATS rated[14];
    FIELDING_STATS played[14];
    auto sum = [&](const PTRARRAY& list, FIELDING_STATS* totals)
    {
        for (int32_t i = 0; i < list.count; ++i)
        {
            const auto* line = static_cast<const BASIC_FIELDING_STATS*>(list.items[i]);
            // The limit follows the 14 slots of the two arrays, not the 0 to 10 used for the
            // league.
            if (line->position < 0 || line->position > 13)
                continue;
            if (in_fielding_basis(line->year))
                add_league_fielding(totals[line->position], *line);
        }
    };
    // Both sums are taken before the later seasons are deleted below, so they may include seasons
    // the game has yet to play.
    sum(use_neutralized_stats ? player->neutral_fielding_records : player->yearly_fielding_records, rated);
    sum(player->yearly_fielding_records, played);

    // Step 2: the primary position of a fielder.
    if (player->position != 1)
    {
        // His games in the seasons of the basis can replace the career position, ties again going
        // to the lower number. The designated hitter is not in the loop, so one with any games in
        // the field is moved there. Without such games the old position stays, and 0 becomes first
        // base.
        int32_t best = player->position;
        int32_t most = 0;
        for (int32_t p = 2; p <= 9; ++p)
            if (played[p].g > most)
            {
                most = played[p].g;
                best = p;
            }
        if (best == 0)
            best = 3;
        player->position = static_cast<uint8_t>(best);
    }
    uint8_t* experience = player->fielding_experience;
    const int32_t primary = player->position;
    auto set_experience = [&](int32_t p, int32_t value)
    {
        // The player keeps no experience as designated hitter.
        if (p >= 0 && p < 10)
            experience[p] = static_cast<uint8_t>(value);
    };
    // Answers 0 for a position without a slot, to match set_experience, which ignores one.
    auto get_experience = [&](int32_t p) -> int32_t
    { return p >= 0 && p < 10 ? experience[p] : 0; };
    // The primary position has full experience whatever its share of games; the loop below skips
    // it so as not to lower it.
    set_experience(primary, 200);

    // Step 4: the seasons the game has not played yet leave his shown lines.
    for (int32_t i = player->yearly_fielding_records.count - 1; i >= 0; --i)
    {
        // Deletes the line before its slot goes, and walks from the end so that removal does not
        // disturb the indexes still to come. The real and neutral lists have objects of their own
        // and are not touched.
        auto* line = static_cast<BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
        if (line->year > year || (line->year == year && o.keep_season_statistics == 0))
        {
            delete line;
            player->yearly_fielding_records.remove_at(i);
        }
    }
    for (int32_t p = 1; p <= 9; ++p)
        if (rated[p].ip > 0)
            rated[p].range = (rated[p].a + rated[p].po + rated[p].dp) * 9.0 / rated[p].ip;

    int64_t rated_games = 0;
    for (int32_t p = 1; p <= 9; ++p)
        rated_games += rated[p].g;
    // Experience follows the share of games at a position. Of 150 games, 6 at second base are 0.04
    // and give 0; 30 are 0.2 and give 30 * 666 / 150, so 133; 45 are 0.3 and give the full 200.
    // The factor 666 makes the middle range end near 200, without a jump. With no rated games the
    // other positions keep what they had.
    if (rated_games > 0)
        for (int32_t p = 0; p <= 10; ++p)
        {
            if (p == primary)
                continue;
            const double share = static_cast<double>(played[p].g) / rated_games;
            if (share < 0.05)
                set_experience(p, 0);
            else if (share < 0.3)
                set_experience(p, round_to_long(played[p].g * 666.0 / rated_games));
            else
                set_experience(p, 200);
        }

    // Puts his range beside the league's: equal gives 0.15 * 33.3 = 4.995, the value also used
    // when the league has no range, and a tenth better gives 8.325. The limits of 1 and 11 are
    // reached at about 0.88 and 1.18 of the league's range.
    auto quality_at = [&](int32_t p)
    { return std::clamp((league_fielding[p].range == 0.0 ? 4.995 : (rated[p].range / league_fielding[p].range - 0.85) * 33.3), 1.0, 11.0); };
    // Goes from shortstop down to first base and then the pitcher, and rates the first position
    // with enough experience alone: the loop ends there. Catcher and outfield are rated separately
    // below.
    for (const int32_t p : {6, 5, 4, 3, 1})
    {
        // More than 100 takes a share of about 0.15 of his games, or the primary position itself.
        if (get_experience(p) <= 100)
            continue;
        double q = quality_at(p);
        // Fewer than 20 games say little, so they cannot give more than a little above the middle.
        if (p >= 3 && played[p].g <= 19)
            q = std::min(q, 6.0);
        // A pitcher's limit rises with his innings: 50 innings allow at most 7, 100 at most 8, and
        // from 150 on only the general limit of 11 holds.
        if (p == 1)
        {
            const int32_t innings = played[1].ip;
            if (innings <= 19)
                q = std::min(q, 5.0);
            else if (innings <= 39)
                q = std::min(q, 6.0);
            else if (innings <= 79)
                q = std::min(q, 7.0);
            else if (innings <= 119)
                q = std::min(q, 8.0);
            else if (innings <= 149)
                q = std::min(q, 9.0);
        }
        set_fielding_ratings_for_position(player, p, q);
        break;
    }
    // Anyone with rated games as catcher gets the rating, even if his primary position is another.
    if (rated[2].g > 0)
    {
        double q = 5.0;
        const FIELDING_STATS& league_c = league_fielding[2];
        if (league_c.range != 0.0 && league_c.ip > 0 && league_c.a > 0)
        {
            // Assists per nine innings take the place of range for a catcher. As many as the
            // league gives (1.0 - 0.5) * 10 = 5, and a fifth more gives 7.
            const double mine = rated[2].ip > 0 ? rated[2].a * 9.0 / rated[2].ip : 0.0;
            const double theirs = league_c.a * 9.0 / league_c.ip;
            q = std::clamp((mine / theirs - 0.5) * 10.0, 1.0, 11.0);
        }
        // A league whose catchers made no assists gives no measure: the middle quality.
        // His throwing over the seasons rated against the league's over the same ones.
        FIELDING_STATS league_throws = league_c;
        // Replaces only the attempts and the runners caught. Without a sum of throws over the
        // basis, those of league_fielding remain.
        if (league_catcher_throws.sba > 0)
        {
            league_throws.sba = league_catcher_throws.sba;
            league_throws.rto = league_catcher_throws.rto;
        }
        // The quality goes in by pointer and can come back changed, so the limit for few games has
        // to follow this call.
        historical_running::catcher_throwing_quality(rated[2], league_throws, &q);
        if (played[2].g <= 19)
            q = std::min(q, 6.0);
        set_fielding_ratings_for_position(player, 2, q);
        // The runners run against the arm of the club's catcher: his on the made players'
        // scale. A man who caught now and then keeps the arm of the quality alone.
        if (player->position == 2)
            player->fielding_ratings.catcher_arm = static_cast<uint8_t>(historical_running::catcher_arm_from_quality(q));
    }
    // The choice of the field goes by games really played, while the quality in it comes from the
    // rated sums.
    const int32_t lf = played[7].g, cf = played[8].g, rf = played[9].g;
    // The scale is that of quality_at, but the bonus of 3 is added before the limits apply: a left
    // fielder of average range who also played centre gets 7.995, or 6 if he had fewer than 20
    // games in left.
    auto outfield = [&](int32_t p, int32_t games, bool plus)
    {
        double q = league_fielding[p].range == 0.0 ? 4.995 : (rated[p].range / league_fielding[p].range - 0.85) * 33.3;
        if (plus)
            q += 3;
        q = std::clamp(q, 1.0, 11.0);
        if (games <= 19)
            q = std::min(q, 6.0);
        set_fielding_ratings_for_position(player, p, q);
    };
    // One field alone is rated, the one he played most. Ties go to centre first and then to left.
    // The corner fields get the bonus if he played any centre; a man without outfield games gets
    // no rating here.
    if (cf >= 1 && cf >= lf && cf >= rf)
        outfield(8, cf, false);
    else if (lf > 0 && lf >= cf && lf >= rf)
        outfield(7, lf, cf > 0);
    else if (rf > 0 && rf >= lf && rf >= cf)
        outfield(9, rf, cf > 0);

    // The arm is judged over the three fields together.
    FIELDING_STATS of;
    for (const int32_t p : {7, 8, 9})
    {
        of.tc += rated[p].tc;
        of.a += rated[p].a;
        of.g += rated[p].g;
    }
    // The arm comes from assists per chance, and needs more than 100 chances. With 12 assists in
    // 300 chances the base is 128 + 40 = 168. Under 100 games it is scaled down: 80 games give 168
    // * 0.7, so 118. A base of 100 or less is not reduced. The result lies between 40 and 250,
    // which fits the byte.
    if (of.tc > 100)
    {
        int32_t base = std::min(round_to_long(3200.0 * of.a / of.tc) + 40, 250);
        int32_t arm = base;
        if (base <= 100)
            arm = std::max(base, 40);
        else if (of.g < 100)
            arm = std::max(round_to_long(base * (of.g / 200.0 + 0.3)), 40);
        player->fielding_ratings.outfield_arm = static_cast<uint8_t>(arm);
    }
    // Every player is given the lowest quality at position 10, whatever he played.
    set_fielding_ratings_for_position(player, 10, 1);
}

namespace historical_players_impl
{
// The award texts of the databank and what the game keeps them as.
struct AWARD_TEXT
{
    // Compared as a whole and by case, so a text that differs in any letter is not recognised.
    const char* text;
    uint8_t award_id;
};
// Several texts may lead to the same id, but no text may stand here twice: import_player_awards
// does not stop at the first match and would add the award once for each.
constexpr AWARD_TEXT AWARD_TEXTS[] = {
    {"Daskin", 4}, {"Cy Young Award", 4}, {"MVP", 5}, {"Most Valuable Player", 5}, {"Rookie of the Year", 6},
    {"Gold Glove", 7},
};

// An outfield award that names no field is put down to centre, as the game's positions have no
// general outfield. Other notes are read as they are, and 0 means no position.
uint8_t award_position(std::string_view notes)
{
    if (notes == "OF")
        return 8;
    return historical_award_position(notes);
}
} // namespace historical_players_impl

// Returns 0 for a text the game keeps no award for, so 0 must not be used as an id in the table.
uint8_t historical_award_id(std::string_view text)
{
    for (const historical_players_impl::AWARD_TEXT& known : historical_players_impl::AWARD_TEXTS)
        if (text == known.text)
            return known.award_id;
    return 0;
}

// The place in the list plus one is the position number: "P" gives 1, "SS" gives 6 and "RF" gives
// 9. Anything else, "OF" included, gives 0.
uint8_t historical_award_position(std::string_view notes)
{
    static constexpr const char* texts[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (uint8_t i = 0; i < 9; ++i)
        if (notes == texts[i])
            return static_cast<uint8_t>(i + 1);
    return 0;
}

// Adds his awards, his all-star selections and his place in the hall of fame from the record sets.
// Awards and selections pass the test of the season; texts outside the table add nothing.
void HISTORICAL_IMPORTER::import_player_awards(PLAYER* player)
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const std::string id = player->historical_id.c_str();
    // Honours of the seasons before the import year; the year's own only with its
    // statistics, as the game has not played it otherwise.
    auto counts = [&](int32_t award_year) { return award_year < year || (award_year == year && o.keep_season_statistics); };
    // The player's list takes the new award. The league "NL" becomes the second subleague and
    // every other text the first. The source gives no day, so it is set to the first of the month
    // passed in.
    auto add = [&](uint8_t award_id, int32_t award_year, std::string_view league, uint8_t position, uint8_t month)
    {
        auto* award = new PLAYER_AWARD;
        award->league_id = league_id;
        award->team_id = 0;
        award->sub_league_id = league == "NL" ? 1 : 0;
        award->award_id = award_id;
        award->year = hpi::fit<int16_t>(award_year);
        // Copied from the year already held to its range, so the two cannot differ.
        award->season = award->year;
        award->position = position;
        award->day = 1;
        award->month = month;
        player->awards.add(award);
    };
    // These awards are dated to November, the all-star selections below to July, with an id of
    // their own and no position.
    for (const HISTORICAL_RECORD* r : awards.of_player(id))
    {
        const std::string_view text = r->field(AWARD_COL::AWARD);
        const int32_t award_year = r->field_year(AWARD_COL::YEAR);
        for (const hpi::AWARD_TEXT& known : hpi::AWARD_TEXTS)
            if (text == known.text && counts(award_year))
                add(known.award_id, award_year, r->field(AWARD_COL::LEAGUE), hpi::award_position(r->field(AWARD_COL::NOTES)),
                    11);
    }
    for (const HISTORICAL_RECORD* r : allstars.of_player(id))
        if (const int32_t award_year = r->field_year(ALLSTAR_COL::YEAR); counts(award_year))
            add(9, award_year, r->field(ALLSTAR_COL::LEAGUE), 0, 7);
    // Inducted by the season imported (the rows were chosen so).
    for (const HISTORICAL_RECORD* r : hall_of_fame.of_player(id))
    {
        // With more than one row the last one decides the year of his induction.
        player->hall_of_fame = 1;
        player->inducted = hpi::fit<int16_t>(r->field_year(HALL_OF_FAME_COL::YEAR));
    }
}

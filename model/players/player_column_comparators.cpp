// One comparator per player list column. Most are one field of the player in its own
// width and sign, then the person-name order; the keys that cost a computation (age,
// morale, fielding at a position, looked-up texts and levels) are worked out once per
// sort into the players' sort scratch, so a comparison only reads two numbers.
//
// A sort of a whole list does not call the comparators: a list of tens of thousands of
// players compared pairwise spends its time on cache misses into the players and on
// accent folding in every name comparison. The names are ranked once (each distinct
// text folded and ranked a single time), each player's whole order is written into a
// small row of keys, and the rows are sorted stably; the keys encode the column's
// comparator exactly, ties included, so the order is the one the comparator gives.
#include "model/players/player_column_comparators.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "platform/text_codecs.h"

namespace player_column_comparators_impl
{
const PLAYER* P(const void* item)
{
    return static_cast<const PLAYER*>(item);
}

// The template of most columns: the key in its own type, then the names with the
// same argument.
template <auto KEY> int32_t by_key_then_name(const void* a, const void* b, int32_t ascending)
{
    const int32_t r = compare_keys(KEY(P(a)), KEY(P(b)), ascending);
    return r != 0 ? r : compare_players_by_name(a, b, ascending);
}

// The key alone: equal keys give 0.
template <auto KEY> int32_t by_key_only(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(KEY(P(a)), KEY(P(b)), ascending);
}

// The key, then the person id in the same direction (the grades).
template <auto KEY> int32_t by_key_then_id(const void* a, const void* b, int32_t ascending)
{
    const int32_t r = compare_keys(KEY(P(a)), KEY(P(b)), ascending);
    return r != 0 ? r : compare_keys(P(a)->id, P(b)->id, ascending);
}

// A key whose 0 means none: none first under both arguments, equal keys by name A to Z.
template <auto KEY> int32_t none_first_then_name(const void* a, const void* b, int32_t ascending)
{
    const auto ka = KEY(P(a));
    const auto kb = KEY(P(b));
    if ((ka == 0) != (kb == 0))
        return ka == 0 ? -1 : 1;
    const int32_t r = compare_keys(ka, kb, ascending);
    return r != 0 ? r : compare_players_by_name(a, b, 0);
}

// Popularity with "Disliked" (7) below "Unknown".
int32_t popularity_key(uint8_t level)
{
    return level == 7 ? -1 : level;
}

const char* text_or_empty(const char* text)
{
    return text != nullptr ? text : "";
}

// The salary of the running year of a major league contract; a contract that has run
// out or holds no years counts 0, and the year index stays within the ten salaries.
int32_t salary_key(const PLAYER* p)
{
    const PLAYER_CONTRACT& c = p->contract;
    if (c.is_major == 0)
        return 0;
    const int32_t year = std::clamp<int32_t>(c.current_year, 0, 9);
    if (c.years == 0 || year >= c.years)
        return 0;
    return c.get_salary(year);
}

// The prepared key of a sort: sort_score, filled by prepare_player_column_keys.
int32_t prepared(const PLAYER* p)
{
    return p->sort_score;
}

int32_t compare_text_rank(const void* a, const void* b, int32_t ascending)
{
    int32_t r = compare_keys(P(a)->sort_score, P(b)->sort_score, 1);
    if (r == 0)
        r = compare_players_by_name(a, b, ascending);
    return ascending != 0 ? -r : r;
}

int32_t compare_nickname(const void* a, const void* b, int32_t ascending)
{
    // Without a nickname entry a player reads "zzzz"; an entry with an empty text reads "".
    auto key = [](const PLAYER* p)
    { return p->nick_name != nullptr ? text_or_empty(p->get_nick_name()) : "zzzz"; };
    const int32_t r = compare_ignoring_accents(key(P(a)), key(P(b)), false);
    return ascending != 0 ? -r : r;
}

int32_t compare_by_position_code(const void* a, const void* b, int32_t ascending)
{
    return compare_players_by_position(a, b, ascending);
}

// Ages the cell shows: whole years from the birth date to the world's date.
int16_t shown_age(const PLAYER* p)
{
    if (db == nullptr || db->world == nullptr || p->date_of_birth.get_year() == 0)
        return p->age;
    return p->date_of_birth.get_years_until(db->world->date);
}

int32_t league_level_of_team(const PLAYER* p)
{
    const TEAM* team = db != nullptr ? db->get_team(p->team_id) : nullptr;
    const LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    return league != nullptr ? league->league_level : 0;
}

std::string column_text(const PLAYER* p, int32_t column_id)
{
    if (db == nullptr)
        return "";
    switch (column_id)
    {
    case 19:
        return db->get_team(p->team_id) != nullptr
                   ? std::string(text_or_empty(db->get_team_name(p->team_id, false).c_str()))
                   : std::string(" ");
    case 20:
        return db->get_team(p->team_id) != nullptr
                   ? std::string(text_or_empty(db->get_team_abbr(p->team_id).c_str()))
                   : std::string("-");
    case 21:
        return db->get_league(p->league_id) != nullptr
                   ? std::string(text_or_empty(db->get_league_name(p->league_id).c_str()))
                   : std::string(" ");
    default:
        return db->get_league(p->league_id) != nullptr
                   ? std::string(text_or_empty(db->get_league_abbr(p->league_id).c_str()))
                   : std::string(" ");
    }
}

// Contract standing: 0 first under each argument's order, then the names.
int32_t contract_rank(const PLAYER* p, const LEAGUE* league, bool ascending)
{
    const bool pre = league->is_pre_arbitration(p->id);
    const bool arbitration = !pre && league->is_arbitration_eligible(p->id);
    if (ascending)
        return pre ? 0 : (arbitration ? 1 : 2);
    return arbitration ? 0 : (pre ? 1 : 2);
}

// The birth moment as one number: a later date is the younger person.
int64_t birth_key(const PLAYER* p)
{
    const CALENDAR_DATE& d = p->date_of_birth;
    return (static_cast<int64_t>(d.get_year()) * 13 + d.get_month()) * 32 * 86400 +
           static_cast<int64_t>(d.get_day()) * 86400 + d.get_hour() * 3600 + d.get_minute() * 60 +
           d.get_second();
}

// One player's place in a sort as four keys, compared in turn (smallest first); equal
// rows keep their order, as the comparators' ties do under the stable merge sort.
struct SORT_ROW
{
    double value = 0.0;
    int64_t key = 0;
    int64_t name = 0;
    int64_t last = 0;
    void* item = nullptr;
};

bool row_before(const SORT_ROW& x, const SORT_ROW& y)
{
    if (x.value != y.value)
        return x.value < y.value;
    if (x.key != y.key)
        return x.key < y.key;
    if (x.name != y.name)
        return x.name < y.name;
    return x.last < y.last;
}

// The name ranks of one player: last name then first name, and the reverse (the
// first-name column); equal ranks for names the accent-folding comparison holds equal.
struct NAME_RANKS
{
    int64_t last_first = 0;
    int64_t first_last = 0;
};

using SORT_ROW_FILL = void (*)(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending);

// A key in the comparator's direction: nonzero puts the smallest first.
int64_t directed(int64_t key, int32_t ascending)
{
    return ascending != 0 ? key : -key;
}

// The person-name order with the argument: A to Z with 0, then the larger id first.
void fill_names(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    row.name = ascending != 0 ? -names.last_first : names.last_first;
    row.last = -static_cast<int64_t>(p->id);
}

// A key whose 0 means none, packed so that none comes first whatever the direction.
int64_t none_first(int64_t key, int32_t ascending)
{
    return key == 0 ? 0 : 1000 + directed(key, ascending);
}

template <auto KEY> void fill_key_then_name(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    static_assert(std::is_integral_v<decltype(KEY(p))>);
    row.key = directed(static_cast<int64_t>(KEY(p)), ascending);
    fill_names(row, p, names, ascending);
}

template <auto KEY> void fill_key_only(SORT_ROW& row, const PLAYER* p, const NAME_RANKS&, int32_t ascending)
{
    row.key = directed(static_cast<int64_t>(KEY(p)), ascending);
}

template <auto KEY> void fill_key_then_id(SORT_ROW& row, const PLAYER* p, const NAME_RANKS&, int32_t ascending)
{
    row.key = directed(static_cast<int64_t>(KEY(p)), ascending);
    row.name = directed(p->id, ascending);
}

template <auto KEY>
void fill_none_first_then_name(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    row.key = none_first(static_cast<int64_t>(KEY(p)), ascending);
    fill_names(row, p, names, 0);
}

void fill_first_name(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    row.name = ascending != 0 ? -names.first_last : names.first_last;
    row.last = -static_cast<int64_t>(p->id);
}

void fill_role(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    fill_none_first_then_name<[](const PLAYER* q) { return q->role; }>(row, p, names, ascending);
}

void fill_position(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    fill_role(row, p, names, ascending);
    row.value = static_cast<double>(directed(p->position, ascending));
}

// The team and league texts: the whole comparison is turned round by the argument, the
// name tie-break included, so the names read A to Z both ways.
void fill_text_rank(SORT_ROW& row, const PLAYER* p, const NAME_RANKS& names, int32_t ascending)
{
    row.key = ascending != 0 ? -static_cast<int64_t>(p->sort_score) : p->sort_score;
    row.name = names.last_first;
    row.last = ascending != 0 ? p->id : -static_cast<int64_t>(p->id);
}

struct COLUMN_ENTRY
{
    int16_t id;
    PLAYER_COLUMN_COMPARATOR comparator;
    SORT_ROW_FILL fill = nullptr; // the comparator's order as keys; null: sorted by the comparator
};

#define KEY(expr)                                                                                           \
    by_key_then_name<[](const PLAYER* p) { return expr; }>,                                                 \
        fill_key_then_name<[](const PLAYER* p) { return expr; }>
#define PREPARED by_key_then_name<&prepared>, fill_key_then_name<&prepared>
#define KEY_ONLY(expr)                                                                                      \
    by_key_only<[](const PLAYER* p) { return expr; }>, fill_key_only<[](const PLAYER* p) { return expr; }>
#define KEY_THEN_ID(expr)                                                                                   \
    by_key_then_id<[](const PLAYER* p) { return expr; }>, fill_key_then_id<[](const PLAYER* p) { return expr; }>

// Every column id with its comparator, in id order.
constexpr COLUMN_ENTRY columns[] = {
    {1, &compare_players_by_first_name, &fill_first_name},
    {2, &compare_players_by_name, &fill_names},
    {3, &compare_nickname},
    {4, &compare_players_by_name, &fill_names},
    {5, &compare_players_by_name, &fill_names},
    {6, &compare_persons_by_birth_date, fill_key_then_name<&birth_key>},
    {7, PREPARED},
    {8, KEY(p->city_of_birth_id)},
    {9, KEY(p->nation_id)},
    {10, KEY(p->height)},
    {11, KEY(p->weight)},
    {12, KEY(p->bats)},
    {13, KEY(p->throws)},
    {14, KEY(p->bats)},
    {15, KEY(p->throws)},
    {16, &compare_by_position_code, &fill_position},
    {17, &compare_players_by_role, &fill_role},
    {18, KEY(p->experience)},
    {19, &compare_text_rank, &fill_text_rank},
    {20, &compare_text_rank, &fill_text_rank},
    {21, &compare_text_rank, &fill_text_rank},
    {22, &compare_text_rank, &fill_text_rank},
    {23, by_key_only<&prepared>, fill_key_only<&prepared>},
    {24, by_key_only<&prepared>, fill_key_only<&prepared>},
    {25, KEY_ONLY(static_cast<int16_t>(p->list_status_code))},
    {26, by_key_only<&prepared>, fill_key_only<&prepared>},
    {27, KEY_ONLY(popularity_key(p->national_pop))},
    {28, KEY_ONLY(popularity_key(p->local_pop))},
    {29, KEY_THEN_ID(p->list_ability_grade)},
    {30, KEY_THEN_ID(p->list_potential_grade)},
    {31, none_first_then_name<[](const PLAYER* p) { return p->uniform_number; }>,
     fill_none_first_then_name<[](const PLAYER* p) { return p->uniform_number; }>},
    {32, KEY(p->personality_leader)},
    {33, KEY(p->personality_loyalty)},
    {34, KEY(p->personality_play_for_winner)},
    {35, KEY(p->personality_greed)},
    {36, KEY(p->personality_work_ethic)},
    {37, KEY(p->personality_intelligence)},
    {101, KEY(p->shown_batting_overall.contact)},
    {102, KEY(p->shown_batting_overall.gap)},
    {103, KEY(p->shown_batting_overall.power)},
    {104, KEY(p->shown_batting_overall.eye)},
    {105, KEY(p->shown_batting_overall.strikeouts)},
    {106, KEY(p->shown_batting_vsl.contact)},
    {107, KEY(p->shown_batting_vsl.gap)},
    {108, KEY(p->shown_batting_vsl.power)},
    {109, KEY(p->shown_batting_vsl.eye)},
    {110, KEY(p->shown_batting_vsl.strikeouts)},
    {111, KEY(p->shown_batting_vsr.contact)},
    {112, KEY(p->shown_batting_vsr.gap)},
    {113, KEY(p->shown_batting_vsr.power)},
    {114, KEY(p->shown_batting_vsr.eye)},
    {115, KEY(p->shown_batting_vsr.strikeouts)},
    {116, KEY(p->shown_batting_talent.contact)},
    {117, KEY(p->shown_batting_talent.gap)},
    {118, KEY(p->shown_batting_talent.power)},
    {119, KEY(p->shown_batting_talent.eye)},
    {120, KEY(p->shown_batting_talent.strikeouts)},
    {201, KEY(p->shown_pitching_overall.stuff)},
    {202, KEY(p->shown_pitching_overall.movement)},
    {203, KEY(p->shown_pitching_overall.control)},
    {204, KEY(p->shown_pitching_vsl.stuff)},
    {205, KEY(p->shown_pitching_vsl.movement)},
    {206, KEY(p->shown_pitching_vsl.control)},
    {207, KEY(p->shown_pitching_vsr.stuff)},
    {208, KEY(p->shown_pitching_vsr.movement)},
    {209, KEY(p->shown_pitching_vsr.control)},
    {210, KEY(p->shown_pitching_talent.stuff)},
    {211, KEY(p->shown_pitching_talent.movement)},
    {212, KEY(p->shown_pitching_talent.control)},
    {213, KEY(p->shown_pitching_misc.velocity)},
    {214, KEY(p->shown_pitching_misc.endurance)},
    {216, KEY(p->shown_pitching_misc.ground_fly)},
    {217, KEY(p->shown_pitching_misc.hold)},
    {301, KEY(p->shown_fielding_ratings.infield_range)},
    {302, KEY(p->shown_fielding_ratings.infield_arm)},
    {303, KEY(p->shown_fielding_ratings.turn_doubleplay)},
    {304, KEY(p->shown_fielding_ratings.infield_error)},
    {305, KEY(p->shown_fielding_ratings.outfield_range)},
    {306, KEY(p->shown_fielding_ratings.outfield_arm)},
    {307, KEY(p->shown_fielding_ratings.outfield_error)},
    {308, KEY(p->shown_fielding_ratings.catcher_arm)},
    {309, KEY(p->shown_fielding_ratings.catcher_ability)},
    {311, PREPARED},
    {312, PREPARED},
    {313, PREPARED},
    {314, PREPARED},
    {315, PREPARED},
    {316, PREPARED},
    {317, PREPARED},
    {318, PREPARED},
    {319, PREPARED},
    {401, KEY(p->shown_running_ratings.speed)},
    {402, KEY(p->shown_running_ratings.stealing)},
    {403, KEY(p->shown_running_ratings.baserunning)},
    {801, &compare_players_by_salary, fill_key_then_name<&salary_key>},
    {802, nullptr}, // years left: below, it needs the contract-status tie-break
    {803, KEY(p->contract.get_total_value())},
    {804, KEY(p->contract.get_years())},
    {805, KEY(p->contract_extension.get_total_value())},
    {806, KEY(p->contract_extension.get_years())},
    {807, KEY(p->mlb_service_years)},
    {808, KEY(p->mlb_service_days)},
    {809, KEY(p->secondary_service_days)},
    {810, KEY(p->secondary_service_years)},
    {811, KEY(p->pro_service_years)},
    {812, KEY(p->options_used)},
};

#undef KEY
#undef PREPARED
#undef KEY_ONLY
#undef KEY_THEN_ID

int32_t compare_years_left(const void* a, const void* b, int32_t ascending)
{
    auto left = [](const PLAYER* p)
    { return static_cast<int32_t>(p->contract.years) - std::clamp<int32_t>(p->contract.current_year, 0, 9); };
    const int32_t r = compare_keys(left(P(a)), left(P(b)), ascending);
    return r != 0 ? r : compare_players_by_contract_status(a, b, ascending);
}

bool is_text_column(int32_t column_id)
{
    return (column_id >= 1 && column_id <= 5) || (column_id >= 19 && column_id <= 22);
}

SORT_ROW_FILL column_fill(int32_t column_id)
{
    const auto* end = std::end(columns);
    const auto* found = std::lower_bound(std::begin(columns), end, column_id,
                                         [](const COLUMN_ENTRY& e, int32_t id) { return e.id < id; });
    return found != end && found->id == column_id ? found->fill : nullptr;
}

// The spelling of every byte as one code in the spellings' order (a one-letter
// spelling before the two-letter ones that begin with it, as the byte-wise comparison
// of the spellings has it): codes 1 up, so a text becomes a string of codes compared
// byte by byte.
const std::array<uint8_t, 256>& spelling_codes()
{
    static const std::array<uint8_t, 256> codes = []
    {
        std::array<std::pair<uint16_t, int32_t>, 255> spellings{};
        char scratch[2];
        for (int32_t b = 1; b < 256; ++b)
        {
            const char* spelling = latin1_to_ascii(static_cast<uint8_t>(b), scratch);
            const auto first = static_cast<uint8_t>(spelling[0]);
            const auto second = first != 0 ? static_cast<uint8_t>(spelling[1]) : 0;
            spellings[static_cast<size_t>(b - 1)] = {static_cast<uint16_t>(first << 8 | second), b};
        }
        std::sort(spellings.begin(), spellings.end());
        std::array<uint8_t, 256> out{};
        uint8_t next = 0;
        for (size_t i = 0; i < spellings.size(); ++i)
        {
            if (i == 0 || spellings[i].first != spellings[i - 1].first)
                ++next;
            out[static_cast<size_t>(spellings[i].second)] = next;
        }
        return out;
    }();
    return codes;
}

// A name text folded into codes: where its codes lie, and the first eight as a number.
struct FOLDED_TEXT
{
    uint64_t prefix = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
    int32_t slot = 0;
};

// Every distinct name text of the list ranked once by the accent-folding order: a
// player's names become two numbers, and texts the order holds equal share a rank.
std::vector<NAME_RANKS> rank_names(const PTRARRAY& players)
{
    std::unordered_map<const char*, int32_t> slot_of;
    slot_of.reserve(static_cast<size_t>(players.count) / 2 + 16);
    std::vector<const char*> texts;
    std::vector<std::pair<int32_t, int32_t>> slots(static_cast<size_t>(players.count));
    auto slot = [&](const char* text)
    {
        const auto [where, added] = slot_of.try_emplace(text_or_empty(text), static_cast<int32_t>(texts.size()));
        if (added)
            texts.push_back(where->first);
        return where->second;
    };
    for (int32_t i = 0; i < players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(players.items[i]);
        slots[static_cast<size_t>(i)] = {slot(p->get_last_name()), slot(p->get_first_name())};
    }
    // Each text folded once into a byte string whose plain byte order is the
    // accent-folding order: every byte becomes the code of its spelling, and position is
    // set against position as there. The first eight codes, read as one number, settle
    // most comparisons.
    const std::array<uint8_t, 256>& code = spelling_codes();
    std::string bytes;
    std::vector<FOLDED_TEXT> folded(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        FOLDED_TEXT& key = folded[i];
        key.slot = static_cast<int32_t>(i);
        key.offset = static_cast<uint32_t>(bytes.size());
        for (const char* c = texts[i]; *c != 0; ++c)
            bytes.push_back(static_cast<char>(code[static_cast<uint8_t>(*c)]));
        key.length = static_cast<uint32_t>(bytes.size()) - key.offset;
        for (uint32_t k = 0; k < 8; ++k)
            key.prefix = (key.prefix << 8) |
                         (k < key.length ? static_cast<uint8_t>(bytes[key.offset + k]) : 0u);
    }
    const char* base = bytes.data();
    auto order = [base](const FOLDED_TEXT& x, const FOLDED_TEXT& y)
    {
        if (x.prefix != y.prefix)
            return x.prefix < y.prefix;
        if (x.length <= 8 || y.length <= 8)
            return x.length < y.length;
        const uint32_t common = std::min(x.length, y.length) - 8;
        const int r = std::memcmp(base + x.offset + 8, base + y.offset + 8, common);
        return r != 0 ? r < 0 : x.length < y.length;
    };
    std::sort(folded.begin(), folded.end(), order);
    std::vector<int64_t> rank(texts.size());
    int64_t current = 0;
    for (size_t k = 0; k < folded.size(); ++k)
    {
        if (k > 0 && order(folded[k - 1], folded[k]))
            ++current;
        rank[static_cast<size_t>(folded[k].slot)] = current;
    }
    std::vector<NAME_RANKS> names(static_cast<size_t>(players.count));
    for (size_t i = 0; i < names.size(); ++i)
    {
        const int64_t last = rank[static_cast<size_t>(slots[i].first)];
        const int64_t first = rank[static_cast<size_t>(slots[i].second)];
        names[i] = {(last << 32) | first, (first << 32) | last};
    }
    return names;
}

// Sorts through rows of keys when the column has them; false when it has not (or a
// statistic holds a NaN, which the comparator calls equal to everything), and the
// caller sorts through the comparator.
bool sort_by_rows(PTRARRAY* players, int32_t column_id, int32_t argument)
{
    const bool statistic = column_id >= 501 && column_id <= 717;
    const SORT_ROW_FILL fill = statistic ? nullptr : column_fill(column_id);
    if (!statistic && fill == nullptr)
        return false;
    for (int32_t i = 0; i < players->count; ++i)
        if (players->items[i] == nullptr)
            return false;
    const std::vector<NAME_RANKS> names = rank_names(*players);
    std::vector<SORT_ROW> rows(static_cast<size_t>(players->count));
    for (int32_t i = 0; i < players->count; ++i)
    {
        SORT_ROW& row = rows[static_cast<size_t>(i)];
        const auto* p = static_cast<const PLAYER*>(players->items[i]);
        row.item = players->items[i];
        if (!statistic)
        {
            fill(row, p, names[static_cast<size_t>(i)], argument);
            continue;
        }
        const double value = get_player_stat_value(p, column_id);
        if (value != value)
            return false;
        row.value = argument != 0 ? value : -value;
        row.key = directed(get_player_stat_thirds(p, column_id), argument);
        fill_names(row, p, names[static_cast<size_t>(i)], argument);
    }
    std::stable_sort(rows.begin(), rows.end(), &row_before);
    for (int32_t i = 0; i < players->count; ++i)
        players->items[i] = rows[static_cast<size_t>(i)].item;
    return true;
}
} // namespace player_column_comparators_impl

int32_t compare_players_by_first_name(const void* a, const void* b, int32_t ascending)
{
    using player_column_comparators_impl::P;
    using player_column_comparators_impl::text_or_empty;
    const PLAYER* x = P(a);
    const PLAYER* y = P(b);
    if (x == y)
        return 0;
    int32_t r = compare_ignoring_accents(text_or_empty(x->get_first_name()),
                                         text_or_empty(y->get_first_name()), false);
    if (r == 0)
        r = compare_ignoring_accents(text_or_empty(x->get_last_name()), text_or_empty(y->get_last_name()),
                                     false);
    if (r != 0)
        return ascending != 0 ? -r : r;
    return x->id > y->id ? -1 : (x->id < y->id ? 1 : 0);
}

int32_t compare_players_by_role(const void* a, const void* b, int32_t ascending)
{
    return player_column_comparators_impl::none_first_then_name<[](const PLAYER* p) { return p->role; }>(
        a, b, ascending);
}

int32_t compare_players_by_position(const void* a, const void* b, int32_t ascending)
{
    using player_column_comparators_impl::P;
    const int32_t r = compare_keys(P(a)->position, P(b)->position, ascending);
    return r != 0 ? r : compare_players_by_role(a, b, ascending);
}

int32_t compare_players_by_salary(const void* a, const void* b, int32_t ascending)
{
    return player_column_comparators_impl::by_key_then_name<&player_column_comparators_impl::salary_key>(
        a, b, ascending);
}

int32_t compare_players_by_team_name(const void* a, const void* b, int32_t ascending)
{
    using namespace player_column_comparators_impl;
    const std::string x = column_text(P(a), 19);
    const std::string y = column_text(P(b), 19);
    int32_t r = std::strcmp(x.c_str(), y.c_str());
    r = r < 0 ? -1 : (r > 0 ? 1 : 0);
    if (r == 0)
        r = compare_players_by_name(a, b, ascending);
    return ascending != 0 ? -r : r;
}

int32_t compare_persons_by_birth_date(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const PERSON*>(a);
    const auto* y = static_cast<const PERSON*>(b);
    auto key = [](const CALENDAR_DATE& d)
    {
        return (static_cast<int64_t>(d.get_year()) * 13 + d.get_month()) * 32 * 86400 +
               static_cast<int64_t>(d.get_day()) * 86400 + d.get_hour() * 3600 + d.get_minute() * 60 +
               d.get_second();
    };
    // A later birth date is the younger person; 0 lists the youngest first.
    const int32_t r = compare_keys(key(x->date_of_birth), key(y->date_of_birth), ascending);
    return r != 0 ? r : compare_players_by_name(a, b, ascending);
}

int32_t compare_players_by_contract_status(const void* a, const void* b, int32_t ascending)
{
    using namespace player_column_comparators_impl;
    const LEAGUE* la = db != nullptr ? db->get_league(P(a)->league_id) : nullptr;
    const LEAGUE* lb = db != nullptr ? db->get_league(P(b)->league_id) : nullptr;
    if (la == nullptr || lb == nullptr)
        return compare_players_by_name(a, b, ascending);
    const int32_t r =
        compare_keys(contract_rank(P(a), la, ascending != 0), contract_rank(P(b), lb, ascending != 0), 1);
    return r != 0 ? r : compare_players_by_name(a, b, ascending);
}

int32_t compare_players_by_true_endurance(const void* a, const void* b, int32_t ascending)
{
    return player_column_comparators_impl::by_key_then_name<[](const PLAYER* p) {
        return p->pitching_ratings_misc.endurance;
    }>(a, b, ascending);
}

PLAYER_COLUMN_COMPARATOR player_column_comparator(int32_t column_id)
{
    using namespace player_column_comparators_impl;
    if (column_id == 802)
        return &compare_years_left;
    if (column_id >= 501 && column_id <= 717)
        return get_player_stat_comparator(column_id);
    const auto* end = std::end(columns);
    const auto* found = std::lower_bound(std::begin(columns), end, column_id,
                                         [](const COLUMN_ENTRY& e, int32_t id) { return e.id < id; });
    return found != end && found->id == column_id ? found->comparator : nullptr;
}

void prepare_player_column_keys(const PTRARRAY& players, int32_t column_id)
{
    using namespace player_column_comparators_impl;
    auto each = [&players](auto key)
    {
        for (int32_t i = 0; i < players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(players.items[i]))
                p->sort_score = key(p);
    };
    if (column_id == 7)
        each([](PLAYER* p) { return static_cast<int32_t>(shown_age(p)); });
    else if (column_id == 26)
        each([](PLAYER* p) { return p->calculate_morale(); });
    else if (column_id >= 311 && column_id <= 319)
        each(
            [column_id](PLAYER* p)
            {
                return static_cast<int32_t>(
                    p->get_shown_fielding_rating_at(static_cast<int16_t>(column_id - 310), true));
            });
    else if (column_id == 23 || column_id == 24)
        each([](PLAYER* p) { return league_level_of_team(p); });
    else if (column_id >= 19 && column_id <= 22)
    {
        // Each distinct text once, ranked byte-wise; a player's key is his text's rank.
        std::vector<std::string> texts;
        std::unordered_map<int32_t, std::string> by_id;
        std::vector<std::string> of_player(static_cast<size_t>(players.count));
        for (int32_t i = 0; i < players.count; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(players.items[i]);
            if (p == nullptr)
                continue;
            const int32_t id = column_id <= 20 ? p->team_id : p->league_id;
            auto found = by_id.find(id);
            if (found == by_id.end())
                found = by_id.emplace(id, column_text(p, column_id)).first;
            of_player[static_cast<size_t>(i)] = found->second;
            texts.push_back(found->second);
        }
        std::sort(texts.begin(), texts.end(),
                  [](const std::string& x, const std::string& y)
                  { return std::strcmp(x.c_str(), y.c_str()) < 0; });
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        for (int32_t i = 0; i < players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(players.items[i]))
            {
                const std::string& text = of_player[static_cast<size_t>(i)];
                p->sort_score =
                    static_cast<int32_t>(std::lower_bound(texts.begin(), texts.end(), text,
                                                          [](const std::string& x, const std::string& y)
                                                          { return std::strcmp(x.c_str(), y.c_str()) < 0; }) -
                                         texts.begin());
            }
    }
}

int32_t get_player_column_sort_argument(int32_t column_id, uint8_t ascending)
{
    if (player_column_comparators_impl::is_text_column(column_id))
        return ascending != 0 ? 0 : 1;
    return ascending;
}

bool sort_players_by_column(PTRARRAY* players, int32_t column_id, uint8_t ascending)
{
    const PLAYER_COLUMN_COMPARATOR comparator = player_column_comparator(column_id);
    if (players == nullptr || comparator == nullptr)
        return false;
    prepare_player_column_keys(*players, column_id);
    const int32_t argument = get_player_column_sort_argument(column_id, ascending);
    if (!player_column_comparators_impl::sort_by_rows(players, column_id, argument))
        players->sort(comparator, argument);
    return true;
}

// Where a new fictional person comes from: nation, name languages, names, ethnicity and
// city of birth; and the random and placeholder names the generators give people.
#include <cstring>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/people/person.h"
#include "model/database/person_name.h"
#include "model/generation/player_generation.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace database_birthplace_impl
{
// Where the people of one nation come from: the first row whose bound the draw of
// 1..10000 does not exceed; a null name is any nation of the world.
struct ORIGIN_ROW
{
    // Bounds are cumulative and must rise down the table, so a row's share is its bound minus the
    // one before it. The largest bound, 10000, fits in 16 bits.
    int16_t bound;
    const char* nation;
};

// A draw of 6999 still gives the home nation and 7000 the Dominican Republic, whose share is 7869
// - 6999 = 870 in 10000, or 8.7%. The last row takes 9950 to 10000, 51 draws. Changing one bound
// moves the share of the following row too.
constexpr ORIGIN_ROW UNITED_STATES_ORIGINS[] = {{6999, "The United States"},
                                                {7869, "Dominican Republic"},
                                                {8599, "Venezuela"},
                                                {9009, "Puerto Rico"},
                                                {9439, "Mexico"},
                                                {9569, "Canada"},
                                                {9649, "Cuba"},
                                                {9719, "Japan"},
                                                {9789, "Panama"},
                                                {9829, "Australia"},
                                                {9859, "South Korea"},
                                                {9879, "Germany"},
                                                {9889, "Aruba"},
                                                {9899, "England"},
                                                {9909, "The Netherlands"},
                                                {9919, "Italy"},
                                                {9929, "Spain"},
                                                {9949, "Taiwan"},
                                                {10000, nullptr}};
// Draws 9000 to 9499 give The United States (5%), 9500 to 9859 South Korea (3.6%), 9860 to 9959
// Taiwan (1%), and the last 41 any nation, which can be Japan again.
constexpr ORIGIN_ROW JAPAN_ORIGINS[] = {
    {8999, "Japan"}, {9499, "The United States"}, {9859, "South Korea"}, {9959, "Taiwan"}, {10000, nullptr}};
constexpr ORIGIN_ROW SOUTH_KOREA_ORIGINS[] = {
    {9499, "South Korea"}, {9599, "The United States"}, {9899, "Japan"}, {9959, "Taiwan"}, {10000, nullptr}};
constexpr ORIGIN_ROW TAIWAN_ORIGINS[] = {
    {9499, "Taiwan"}, {9599, "The United States"}, {9799, "Japan"}, {9959, "South Korea"}, {10000, nullptr}};

// Language ids (positions in the database's language list) some origins bring along.
constexpr int32_t LANGUAGE_ENGLISH = 0;
constexpr int32_t LANGUAGE_SPANISH = 1;
constexpr int32_t LANGUAGE_JAPANESE = 2;

// A missing world counts as no nations, which lets pick_any_nation return before nation_at
// dereferences the world pointer.
int32_t nation_count(const DATABASE* database)
{
    return database->world != nullptr ? database->world->nations.count : 0;
}

// Makes no checks: the world must exist and index must lie in 0..count-1, so call nation_count
// first.
NATION* nation_at(const DATABASE* database, int32_t index)
{
    return static_cast<NATION*>(database->world->nations.items[index]);
}

// Any nation of the world, drawn uniformly; 0 without nations.
int32_t pick_any_nation(const DATABASE* database)
{
    const int32_t count = nation_count(database);
    if (count == 0)
        return 0;
    // The draw starts at 1 and the array at 0, hence the -1; the same shift is used for the other
    // uniform picks here.
    const NATION* nation = nation_at(database, get_random_number(count) - 1);
    return nation != nullptr ? nation->nation_id : 0;
}

// A nation of the continent, drawn uniformly; 0 when the continent has none.
int32_t pick_nation_of_continent(const DATABASE* database, int32_t continent_id)
{
    PTRARRAY list(10);
    database->get_nations_of_continent(&list, continent_id);
    if (list.count == 0)
        return 0;
    return static_cast<NATION*>(list.items[get_random_number(list.count) - 1])->nation_id;
}

// Scans from the top and stops at the first bound that is not below the draw, so the order of the
// rows matters. N is deduced from the array, so tables of different lengths work without passing a
// count.
template <size_t N> int32_t pick_origin(const DATABASE* database, const ORIGIN_ROW (&rows)[N], int32_t draw)
{
    for (const ORIGIN_ROW& row : rows)
        if (draw <= row.bound)
            return row.nation != nullptr ? database->find_nation_id(KWEL_STRING(row.nation))
                                         : pick_any_nation(database);
    // Reached only by a draw above the last bound; with draws of 1..10000 and tables ending at
    // 10000, the loop has already returned.
    return pick_any_nation(database);
}

// An exact, case-sensitive comparison. A null nation or a nation without a name text matches
// nothing, so generate_birthplace can pass an unresolved home nation through its chain of name
// tests.
bool has_name(const NATION* nation, const char* name)
{
    return nation != nullptr && nation->name.get_text() != nullptr &&
           std::strcmp(nation->name.get_text(), name) == 0;
}

// The nation of a team of the league drawn uniformly; the league's own nation when it
// has no teams. The league's teams are those of the game it belongs to (the game under
// creation while a new world is built).
int32_t pick_team_nation(const DATABASE* database, const LEAGUE* league)
{
    // Drawing a team instead of a nation weights nations by their number of teams: with three
    // teams from one nation and one from another, the first is picked 75% of the time.
    PTRARRAY teams(100);
    if (database == db_new)
        league->fill_team_list(&teams);
    else
        league->get_teams(&teams);
    if (teams.count == 0)
        return league->nation_id;
    const TEAM* team = static_cast<const TEAM*>(teams.items[get_random_number(teams.count) - 1]);
    return team != nullptr ? team->nation_id : league->nation_id;
}

// The weighted draw from one name list: the entry at which the running weight reaches
// a draw of 1..total; null when the total is 0 or no entry reaches it.
PERSON_NAME* draw_weighted_name(const PTRARRAY& list, int32_t total)
{
    // The total must be the sum of the weights in the list. With weights 5, 3, 2 and total 10, a
    // draw of 6 passes the first entry (5) and stops at the second (8). If the total were larger
    // than the sum, high draws would run off the end and give null.
    const int32_t r = get_random_number(total);
    if (r <= 0)
        return nullptr;
    // Wider than the draw so that adding up many weights cannot overflow.
    int64_t sum = 0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        PERSON_NAME* entry = static_cast<PERSON_NAME*>(list.items[i]);
        if (entry == nullptr)
            continue;
        sum += entry->weight;
        if (sum >= r)
            return entry;
    }
    return nullptr;
}

// A uniform draw among all first (or all last) names that may be drawn.
PERSON_NAME* draw_any_name(const DATABASE* database, bool first)
{
    // Weights are ignored here, unlike in draw_weighted_name. The candidates are collected anew
    // from the whole name list on each call, so the cost grows with that list.
    PTRARRAY candidates(1000);
    for (int32_t i = 0; i < database->names.count; ++i)
    {
        PERSON_NAME* entry = static_cast<PERSON_NAME*>(database->names.items[i]);
        if (entry != nullptr && !entry->is_nick_name && !entry->is_excluded &&
            (entry->is_first_name != 0) == first)
            candidates.add(entry);
    }
    if (candidates.count == 0)
        return nullptr;
    return static_cast<PERSON_NAME*>(candidates.items[get_random_number(candidates.count) - 1]);
}

// Returns the first entry with exactly this text, whether it is a first name, last name or
// nickname, and even if it is excluded from random draws.
PERSON_NAME* find_name_from_start(const DATABASE* database, const char* text)
{
    for (int32_t i = 0; i < database->names.count; ++i)
    {
        PERSON_NAME* entry = static_cast<PERSON_NAME*>(database->names.items[i]);
        if (entry != nullptr && entry->text.get_text() != nullptr &&
            std::strcmp(entry->text.get_text(), text) == 0)
            return entry;
    }
    return nullptr;
}
} // namespace database_birthplace_impl

// Mind the order of the outputs: second comes before primary, and swapping them still compiles.
// Both stay 0, the id of English, when the nation is null or has no language percentages.
// Otherwise second equals primary except in one case of 50, where it is drawn again and may still
// come out the same.
void pick_languages(const NATION* nation, int32_t* second, int32_t* primary)
{
    *second = 0;
    *primary = 0;
    if (nation == nullptr || nation->language_pct_total <= 0)
        return;
    // Walks the running percentages: with 70 and 30 and a total of 100, a draw of 70 gives the
    // first language and 71 the second. Should the percentages add up to less than the total, a
    // draw beyond them falls back to the first language.
    auto draw = [nation]()
    {
        const int32_t r = get_random_number(nation->language_pct_total);
        int32_t running = 0;
        for (int32_t i = 0; i < NATION_LANGUAGES; ++i)
        {
            running += nation->language_ids_pct[i];
            if (running >= r)
                return nation->language_ids[i];
        }
        return nation->language_ids[0];
    };
    *primary = draw();
    *second = get_random_number(50) != 1 ? *primary : draw();
}

void add_person_language(PERSON* person, int32_t language_id)
{
    // A language the person already has is ignored, so callers can add the same id twice without
    // using up both slots.
    if (person == nullptr || person->language_ids0 == language_id || person->language_ids1 == language_id)
        return;
    // A negative id marks a free slot. The first slot fills before the second, and once both are
    // taken a further language is silently dropped, so the order of calls decides which languages
    // are kept.
    if (person->language_ids0 < 0)
        person->language_ids0 = language_id;
    else if (person->language_ids1 < 0)
        person->language_ids1 = language_id;
}

// With a league, the nation comes from its teams or from pick_random_nation; without one, from
// nation_id through the origin tables or the continent rules. Continents 4 and 6 keep the home
// nation for draws up to 8999 and otherwise take a nation of the same continent. Languages, names,
// ethnicity and city then follow from the nation chosen.
void DATABASE::generate_birthplace(PERSON* person, int32_t nation_id, LEAGUE* league)
{
    using namespace database_birthplace_impl;
    if (person == nullptr)
        return;
    person->ethnicity = 0;
    NATION* home = find_nation(nation_id);
    int32_t chosen = 0;
    int32_t second = 0;
    int32_t primary = 0;

    if (league != nullptr)
    {
        // A league with a parent and no feeder league uses its parent's teams and foreigner
        // percentage. If the parent cannot be found, the league itself is kept.
        if (league->parent_league_id != 0 && league->feeder_league_id == 0)
            if (LEAGUE* parent = get_league(league->parent_league_id))
                league = parent;
        // With a foreigner percentage of 30, draws 31 to 100 take a team's nation and 1 to 30 a
        // random one; at 0 a team's nation is always used.
        if (get_random_number(100) > league->foreigner_percentage)
            chosen = pick_team_nation(this, league);
        else
            chosen = pick_random_nation(nation_id);
        const NATION* nation = find_nation(chosen);
        pick_languages(nation, &second, &primary);
        add_person_language(person, primary);
        // Half of the people also get the nation's first listed language; when that is already
        // their primary one, the call changes nothing.
        if (get_random_bool() && nation != nullptr)
            add_person_language(person, nation->language_ids[0]);
    }
    else
    {
        if (has_name(home, "The United States"))
        {
            // Added before the origin is drawn, so half of these people get English wherever they
            // come from, and it takes a slot ahead of the origin's own language.
            if (get_random_bool())
                add_person_language(person, LANGUAGE_ENGLISH);
            chosen = pick_origin(this, UNITED_STATES_ORIGINS, get_random_number(10000));
            const NATION* picked = find_nation(chosen);
            if (has_name(picked, "Dominican Republic"))
                add_person_language(person, LANGUAGE_SPANISH);
        }
        else if (has_name(home, "Japan"))
        {
            // Drawn before the coin toss below; swapping the two would give different people from
            // the same random sequence.
            const int32_t draw = get_random_number(10000);
            if (get_random_bool())
                add_person_language(person, LANGUAGE_JAPANESE);
            chosen = pick_origin(this, JAPAN_ORIGINS, draw);
        }
        else if (has_name(home, "South Korea"))
            chosen = pick_origin(this, SOUTH_KOREA_ORIGINS, get_random_number(10000));
        else if (has_name(home, "Taiwan"))
            chosen = pick_origin(this, TAIWAN_ORIGINS, get_random_number(10000));
        else if (home != nullptr && (home->continent_id == 6 || home->continent_id == 4))
            chosen = get_random_number(10000) > 8999 ? pick_nation_of_continent(this, home->continent_id)
                                                     : nation_id;
        else if (home != nullptr && home->continent_id == 3)
        {
            // About 80% stay in the home nation, 15% (8000 to 9499) come from The United States
            // and 5% from a nation of the continent, which may be the home nation again.
            const int32_t draw = get_random_number(10000);
            if (draw <= 7999)
                chosen = nation_id;
            else if (draw <= 9499)
                chosen = find_nation_id(KWEL_STRING("The United States"));
            else
                chosen = pick_nation_of_continent(this, 3);
        }
        else
            chosen = home != nullptr ? nation_id : 0;
        // A chosen id of 0 that finds no nation leaves both languages at 0. The primary language
        // is added last here, so it is dropped if the branches above have already filled both
        // slots.
        pick_languages(find_nation(chosen), &second, &primary);
        add_person_language(person, primary);
    }
    person->nation_id = chosen;

    // The first name follows the second language and the last name the primary one, so a mixed
    // name is possible only when the two differ. A negative id becomes a huge unsigned value and
    // fails the range check, which leads to a draw from names of any language.
    assign_random_name(person, static_cast<uint32_t>(second), static_cast<uint32_t>(primary), false);
    person->pick_ethnicity(primary);

    // Without a nation or cities the function ends here, and the city of birth keeps its earlier
    // value.
    const NATION* nation = find_nation(chosen);
    if (nation == nullptr || nation->cities.count == 0)
        return;
    // Cities are weighted by population, but the draw runs over the whole nation's. With a nation
    // of 100 and cities of 40 and 20, draws 1 to 40 give the first city, 41 to 60 the second, and
    // 61 to 100 reach neither.
    const int32_t c = get_random_number(nation->population);
    int64_t running = 0;
    const CITY* birth_city = nullptr;
    for (int32_t i = 0; i < nation->cities.count; ++i)
    {
        const CITY* city = nation->get_city(i);
        if (city == nullptr)
            continue;
        running += city->population;
        if (running >= c)
        {
            birth_city = city;
            break;
        }
    }
    // Draws beyond the cities' combined population go to the first city, which raises its share:
    // from 40% to 80% in the example above.
    if (birth_city == nullptr)
        birth_city = nation->get_city(0);
    if (birth_city != nullptr)
        person->city_of_birth_id = birth_city->city_id;
}

void DATABASE::assign_random_name(PERSON* person, uint32_t first_name_language, uint32_t last_name_language,
                                  bool with_nick_name)
{
    using namespace database_birthplace_impl;
    if (person == nullptr)
        return;
    // The range check comes first because the id indexes the array in the second half of the
    // condition.
    const bool own_first = first_name_language < static_cast<uint32_t>(DATABASE_NAME_LANGUAGES) &&
                           first_names_by_language[first_name_language].count > 0;
    // A language list that has entries but a total weight of 0 gives null; the draw from any
    // language is not tried then.
    PERSON_NAME* first = own_first ? draw_weighted_name(first_names_by_language[first_name_language],
                                                        first_name_weights[first_name_language])
                                   : draw_any_name(this, true);
    if (first != nullptr)
        person->set_first_name_entry(first);
    // A failed draw leaves the name the person had before, so the placeholder is used only if that
    // id is 0 or above 20000000.
    if (person->first_name_id == 0 || person->first_name_id > 20000000)
        if (PERSON_NAME* entry = add_first_name("Joe"))
            person->set_first_name_entry(entry);

    // Tested separately from the first name, so one name can come from its language's list while
    // the other is drawn from any language.
    const bool own_last = last_name_language < static_cast<uint32_t>(DATABASE_NAME_LANGUAGES) &&
                          last_names_by_language[last_name_language].count > 0;
    PERSON_NAME* last = own_last ? draw_weighted_name(last_names_by_language[last_name_language],
                                                      last_name_weights[last_name_language])
                                 : draw_any_name(this, false);
    if (last != nullptr)
        person->set_last_name_entry(last);
    if (person->last_name_id == 0)
        if (PERSON_NAME* entry = add_last_name("Nobody"))
            person->set_last_name_entry(entry);

    if (!with_nick_name)
        return;
    // Nicknames are not split by language: the draw covers the whole name list, whatever languages
    // were passed in.
    PTRARRAY nick_names(100);
    int32_t total = 0;
    for (int32_t i = 0; i < names.count; ++i)
    {
        PERSON_NAME* entry = static_cast<PERSON_NAME*>(names.items[i]);
        if (entry != nullptr && entry->is_nick_name && !entry->is_excluded)
        {
            nick_names.add(entry);
            // Summed over just the entries added to the list, so the total matches what
            // draw_weighted_name will run through.
            total += entry->weight;
        }
    }
    if (nick_names.count == 0)
        return;
    if (PERSON_NAME* nick = draw_weighted_name(nick_names, total))
        person->set_nick_name_entry(nick);
}

// The ids of the placeholder entries are remembered in the database, so the text search normally
// runs once and later calls look the entries up by id.
void DATABASE::assign_unknown_name(PERSON* person)
{
    using namespace database_birthplace_impl;
    if (person == nullptr)
        return;
    // An id of -1 means that no placeholder has been remembered yet.
    PERSON_NAME* first = default_first_name_id != -1 ? get_name_entry(default_first_name_id) : nullptr;
    PERSON_NAME* last = default_last_name_id != -1 ? get_name_entry(default_last_name_id) : nullptr;
    // If either entry is missing, both are searched for again and both ids replaced, so the
    // remembered pair stays together.
    if (first == nullptr || last == nullptr)
    {
        // An entry already in the list is reused, and a new one is added only when the text is not
        // found, which avoids duplicates.
        last = find_name_from_start(this, "Unknown");
        if (last == nullptr)
            last = add_last_name("Unknown");
        first = find_name_from_start(this, "Joe");
        if (first == nullptr)
            first = add_first_name("Joe");
        default_last_name_id = last != nullptr ? last->id : -1;
        default_first_name_id = first != nullptr ? first->id : -1;
    }
    person->set_first_name_entry(first);
    person->set_last_name_entry(last);
}

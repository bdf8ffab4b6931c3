/*
 * Builds and checks the leagues of a game that is about to be created: it adds and removes preset,
 * fictional and minor leagues, moves their dates when the start year changes, and tests whether
 * the game may start. The functions work directly on the DATABASE they are given, and their shared
 * state is its world with the lists of leagues, events and scheduled games. While the year field
 * is being edited, a START_YEAR_EDIT holds the values from before the edit, and newly built
 * leagues are passed to it so that a later year can be worked out from their own values. The two
 * checks return the first problem found, or a default NEW_GAME_PROBLEM when there is none.
 */
#include "pages/new_game/new_game_setup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/framework/app_framework.h"
#include "data_io/creation/preset_league.h"
#include "data_io/creation/reserve_clause.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/safe_file_name.h"

namespace new_game_setup_impl
{
// parse_year gives 0 below this range and caps above it, while check_new_game refuses a world
// outside it. The refusal text there spells out 1800 and 3000, so it has to change together with
// these two. Both limits fit the int16_t that the dates take.
constexpr int32_t FIRST_YEAR = 1800;
constexpr int32_t LAST_YEAR = 3000;

constexpr int32_t japan_ids[] = {2, 12};
constexpr int32_t korea_ids[] = {4};
constexpr int32_t taiwan_ids[] = {5};
constexpr int32_t cuba_ids[] = {7};
constexpr int32_t mexico_ids[] = {6};
constexpr int32_t dominican_ids[] = {61};
constexpr int32_t mexico_winter_ids[] = {64};
constexpr int32_t puerto_rico_ids[] = {62};
constexpr int32_t venezuela_ids[] = {63};

// Callers pick a row by its position, so reordering the table changes what an index means. The
// last value is the number of ids the loops read and must match the array: the second row has 2
// because japan_ids holds two leagues. The first id also stands for the whole row in
// is_standard_row_present and as add_standard_row's result.
const STANDARD_LEAGUE_ROW rows[STANDARD_LEAGUE_ROW_COUNT] = {
    {"Major American League", MAJOR_LEAGUE_STRUCTURE_IDS, MAJOR_LEAGUE_STRUCTURE_SIZE},
    {"Japan Professional Baseball League", japan_ids, 2},
    {"Korean Baseball Organization", korea_ids, 1},
    {"Taiwan Professional Baseball League", taiwan_ids, 1},
    {"Cuban Baseball League", cuba_ids, 1},
    {"Mexican Baseball League", mexico_ids, 1},
    {"Dominican Winter League", dominican_ids, 1},
    {"Mexican Winter League", mexico_winter_ids, 1},
    {"Puerto Rican Winter League", puerto_rico_ids, 1},
    {"Venezuelan Winter League", venezuela_ids, 1},
};

// The list holds untyped pointers and a slot may be null, so callers test the result. The index is
// not checked here.
LEAGUE* league_at(WORLD* world, int32_t i)
{
    return static_cast<LEAGUE*>(world->leagues.items[i]);
}

// Gives a pointer into the league itself, so that remember_new_leagues can read a date and apply
// can write it back through the same index. The index must be 0 to 4, and the order matters to
// both: saved.dates[1] is the draft date because this array says so.
CALENDAR_DATE* league_date(LEAGUE& league, int32_t which)
{
    CALENDAR_DATE* dates[5] = {&league.roster_expand_date, &league.draft_date, &league.trade_deadline_date,
                               &league.rule_5_draft_date, &league.allstar_date};
    return dates[which];
}

std::string full_name(const HUMAN_MANAGER& manager)
{
    return std::string(manager.get_first_name()) + " " + manager.get_last_name();
}

// The text is translated first and the name is added after it untouched, so a text that is used
// with a name must end where the name belongs.
NEW_GAME_PROBLEM problem(const char* text, int32_t help_id, const std::string& name = std::string())
{
    NEW_GAME_PROBLEM p;
    p.text = std::string(translate(text)) + name;
    p.help_id = help_id;
    return p;
}

// New leagues take the era's draft tick of the world's year. While the year field is
// being edited it takes them, so that it knows their own ticks when a later year
// crosses the reserve clause's line back.
void take_era_draft_ticks(DATABASE* game, const std::vector<int32_t>& built, START_YEAR_EDIT* year_edit)
{
    if (game == nullptr || game->world == nullptr)
        return;
    // The edit has to see the leagues before the era's tick is written over their own, so it does
    // the whole job and the code below is left out.
    if (year_edit != nullptr)
    {
        year_edit->take_new_leagues(built);
        return;
    }
    const bool binds = season_binds_players_to_clubs(game->world->start_year);
    for (const int32_t id : built)
        if (LEAGUE* league = game->get_league(id))
            give_inaugural_draft_tick(*league, binds, league->start_fantasy_draft);
}

// Adds up the teams of the divisions; a null division slot adds nothing. Divisions of 5 and 4
// teams give 9, which check_new_game refuses as uneven.
int32_t count_sub_league_teams(const SUB_LEAGUE& sub_league)
{
    int32_t teams = 0;
    for (int32_t d = 0; d < sub_league.divisions.count; ++d)
        if (const auto* division = static_cast<const DIVISION*>(sub_league.divisions.items[d]))
            teams += division->teams.count;
    return teams;
}
} // namespace new_game_setup_impl

namespace ngs = new_game_setup_impl;

// The starting shape is 2 sub-leagues of 2 divisions with 4 teams, 16 teams in all. The slots
// beyond those counts are filled too, so a sub-league or division added to the shape later already
// has a team count: 2 for a third division.
void reset_structure(NEW_LEAGUE_STRUCTURE* structure)
{
    *structure = NEW_LEAGUE_STRUCTURE{};
    structure->sub_league_count = 2;
    for (int32_t s = 0; s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s)
    {
        structure->division_count[s] = 2;
        for (int32_t d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            structure->team_count[s][d] = d < 2 ? 4 : 2;
    }
}

// Reads a league's shape back, cut to the structure's maximum sizes so that the fixed arrays are
// not overrun. A null league gives the default-constructed structure, not the shape that
// reset_structure makes.
void read_structure(const LEAGUE* league, NEW_LEAGUE_STRUCTURE* structure)
{
    *structure = NEW_LEAGUE_STRUCTURE{};
    if (league == nullptr)
        return;
    const int32_t subs = league->sub_leagues.count < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES
                             ? league->sub_leagues.count
                             : LEAGUE_STRUCTURE_MAX_SUB_LEAGUES;
    structure->sub_league_count = subs;
    for (int32_t s = 0; s < subs; ++s)
    {
        const auto* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
        // A null sub-league counts as having 0 divisions, which also keeps the loop below from
        // reading through the null pointer.
        const int32_t divisions = sub_league == nullptr ? 0
                                  : sub_league->divisions.count < LEAGUE_STRUCTURE_MAX_DIVISIONS
                                      ? sub_league->divisions.count
                                      : LEAGUE_STRUCTURE_MAX_DIVISIONS;
        structure->division_count[s] = divisions;
        for (int32_t d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
        {
            const auto* division =
                d < divisions ? static_cast<const DIVISION*>(sub_league->divisions.items[d]) : nullptr;
            // Division slots past the real ones get 2 teams, as in reset_structure, while a null
            // division inside the count gets 0. Three divisions of 5 teams read as 5, 5, 5 and
            // then 2 for the remaining slots.
            structure->team_count[s][d] =
                d < divisions ? (division != nullptr ? division->teams.count : 0) : 2;
        }
    }
}

// Takes the snapshot that apply works from, so it must be made before the year is changed. The
// database pointer is kept and used by later calls, so the database has to outlive this object.
// Without a world nothing is saved and the other methods leave the game as it is.
START_YEAR_EDIT::START_YEAR_EDIT(DATABASE* edited, const std::map<int32_t, bool>& own_draft_ticks)
    : game(edited), known_draft_ticks(own_draft_ticks)
{
    WORLD* world = game != nullptr ? game->world : nullptr;
    if (world == nullptr)
        return;
    old_year = world->start_year;
    world_date = world->date;
    remember_new_leagues();
    for (int32_t i = 0; i < world->scheduled_games.count; ++i)
    {
        const auto* scheduled = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.items[i]);
        // A null slot still gets an entry, which keeps the positions and the count in step with
        // the world's list.
        game_years.push_back(scheduled != nullptr ? scheduled->year : 0);
    }
    // Null events are skipped here, so the saved entry carries its own list index for apply to
    // find the event again.
    for (int32_t i = 0; i < world->events.count; ++i)
        if (const auto* event = static_cast<const LEAGUE_EVENT*>(world->events.items[i]))
            events.push_back(EVENT_DATE{i, event->start_date, event->name});
}

// Saves the leagues that have no entry yet. It can be called repeatedly: a league already known
// keeps its first snapshot, because by then apply may have changed the dates in the league itself.
void START_YEAR_EDIT::remember_new_leagues()
{
    WORLD* world = game != nullptr ? game->world : nullptr;
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (LEAGUE* league = ngs::league_at(world, i))
        {
            bool known = false;
            for (const LEAGUE_DATES& saved : leagues)
                known = known || saved.league_id == league->league_id;
            if (known)
                continue;
            LEAGUE_DATES saved;
            saved.league_id = league->league_id;
            for (int32_t d = 0; d < 5; ++d)
                saved.dates[d] = *ngs::league_date(*league, d);
            saved.preferred_start = league->preferred_start_date;
            saved.historical_year = league->historical_year;
            // A league an earlier field of the page already gave the era's tick keeps its
            // own from then.
            const auto own = known_draft_ticks.find(league->league_id);
            saved.drafts = own != known_draft_ticks.end() ? own->second : league->start_fantasy_draft;
            leagues.push_back(saved);
        }
}

// Reads the year from text that may be half typed. 0 means no usable year: null, empty, no leading
// digit, or below 1800, so "195" on the way to "1950" gives 0. Reading stops at the first
// character that is not a digit, and "20245" is capped to 3000.
int32_t START_YEAR_EDIT::parse_year(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return 0;
    long year = 0;
    // Further digits are still read past but no longer added once the value reaches 100000. It
    // therefore stays below 1000000 and cannot overflow, however long the text is.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (year < 100000)
            year = year * 10 + (*p - '0');
    if (year < ngs::FIRST_YEAR)
        return 0;
    return static_cast<int32_t>(year > ngs::LAST_YEAR ? ngs::LAST_YEAR : year);
}

// Moves the world to the typed year and returns the year now in force, or 0 without a world.
// Unfinished text changes nothing and returns the current year. Dates are worked out from the
// snapshot and not from the last call's result, so calling this after every keystroke does not add
// up shifts.
int32_t START_YEAR_EDIT::apply(const char* text)
{
    WORLD* world = game != nullptr ? game->world : nullptr;
    if (world == nullptr)
        return 0;
    const int32_t year = parse_year(text);
    if (year == 0)
        return world->start_year;
    const auto new_year = static_cast<int16_t>(year);
    // A league added while the field was being edited moves with the others.
    remember_new_leagues();
    // The era file is read once for each of the two years, not once for each league.
    const bool binds = season_binds_players_to_clubs(year);
    // Must be worked out before start_year is overwritten below, since it compares the old year's
    // rule with the new one's.
    const bool crosses_reserve_clause = season_binds_players_to_clubs(world->start_year) != binds;
    world->start_year = year;
    // Leagues are looked up again by id because one may have been removed since it was saved; its
    // entry is then passed over.
    for (const LEAGUE_DATES& saved : leagues)
        if (LEAGUE* league = game->get_league(saved.league_id))
        {
            for (int32_t d = 0; d < 5; ++d)
            {
                CALENDAR_DATE date = saved.dates[d];
                date.set_year(new_year);
                *ngs::league_date(*league, d) = date;
            }
            // The start date is aligned after the new preferred date is in place, since the
            // alignment belongs to that date. A league without a preferred date skips both.
            if (saved.preferred_start.is_set())
            {
                CALENDAR_DATE preferred = saved.preferred_start;
                preferred.set_year(new_year);
                league->preferred_start_date = preferred;
                league->align_start_date();
            }
            // A historical league keeps the season it was saved with, whatever year the game
            // starts in; the others follow the start year.
            league->historical_year = league->historical_league ? saved.historical_year : new_year;
            // Within the same era the tick is not touched, so a choice made in the league
            // meanwhile stays. On a crossing, the league's saved own tick is handed over, so that
            // crossing back can restore it.
            if (crosses_reserve_clause)
                give_inaugural_draft_tick(*league, binds, saved.drafts);
        }
    // Stops at the shorter of the two lists: games added after the snapshot are not moved, and a
    // list that has shrunk is not read past its end.
    for (size_t i = 0; i < game_years.size() && static_cast<int32_t>(i) < world->scheduled_games.count; ++i)
        if (auto* scheduled = static_cast<SCHEDULED_GAME*>(world->scheduled_games.items[i]))
            scheduled->year = new_year;
    const std::string old_text = std::to_string(old_year);
    const std::string new_text = std::to_string(year);
    for (const EVENT_DATE& saved : events)
        if (saved.index < world->events.count)
            if (auto* event = static_cast<LEAGUE_EVENT*>(world->events.items[saved.index]))
            {
                CALENDAR_DATE date = saved.date;
                // Events are shifted by the difference instead of being set to the new year, so
                // one that falls in the following year stays there. With an old year of 2024 and a
                // new one of 1950, an event in 2025 moves to 1951.
                date.set_year(static_cast<int16_t>(saved.date.get_year() + year - old_year));
                event->start_date = date;
                // The saved name is put back first because the replacement looks for the old year.
                // After one call the name already reads 1950, and a search for 2024 would no
                // longer find anything.
                event->name = saved.text;
                event->name.replace(old_text.c_str(), new_text.c_str());
            }
    CALENDAR_DATE date = world_date;
    date.set_year(new_year);
    world->date = date;
    return year;
}

// Takes over leagues that were just built, while their start_fantasy_draft still holds the build's
// own value. Call it before anything gives them the era's tick.
void START_YEAR_EDIT::take_new_leagues(const std::vector<int32_t>& built)
{
    WORLD* world = game != nullptr ? game->world : nullptr;
    if (world == nullptr)
        return;
    // Gives leagues the field has not seen an entry first, so that the loop below finds one for
    // them.
    remember_new_leagues();
    const bool binds = season_binds_players_to_clubs(world->start_year);
    // A row ticked again builds its leagues again under the ids the field already knows:
    // their own ticks are the new builds'.
    for (LEAGUE_DATES& saved : leagues)
        if (std::find(built.begin(), built.end(), saved.league_id) != built.end())
            if (LEAGUE* league = game->get_league(saved.league_id))
            {
                // The own tick has to be saved before the next call, which may overwrite it in the
                // league.
                saved.drafts = league->start_fantasy_draft;
                give_inaugural_draft_tick(*league, binds, saved.drafts);
            }
}

// Starts from the ticks handed to the constructor and lets the saved leagues override them. The
// result has the form the constructor takes, so the next edit can be given it and does not mistake
// an era's tick for a league's own.
std::map<int32_t, bool> START_YEAR_EDIT::own_draft_ticks() const
{
    std::map<int32_t, bool> ticks = known_draft_ticks;
    for (const LEAGUE_DATES& saved : leagues)
        ticks[saved.league_id] = saved.drafts;
    return ticks;
}

const STANDARD_LEAGUE_ROW& get_standard_league_row(int32_t index)
{
    return ngs::rows[index];
}

// The row's first league decides. For the second row that is league 2; whether league 12 is there
// makes no difference.
bool is_standard_row_present(DATABASE* game, int32_t index)
{
    return game != nullptr && index >= 0 && index < STANDARD_LEAGUE_ROW_COUNT &&
           game->get_league(ngs::rows[index].league_ids[0]) != nullptr;
}

// Builds the leagues of the row that are not in the game yet; those already there keep their names
// and ticks. Returns the row's first id even if nothing was built, and 0 for a null game or an
// index outside the table.
int32_t add_standard_row(DATABASE* game, int32_t index, bool keep_real_team_names, START_YEAR_EDIT* year_edit)
{
    if (game == nullptr || index < 0 || index >= STANDARD_LEAGUE_ROW_COUNT)
        return 0;
    const STANDARD_LEAGUE_ROW& row = ngs::rows[index];
    std::vector<int32_t> built;
    // An id goes on the list when its build succeeded, so the steps below act on new leagues
    // alone.
    for (int32_t i = 0; i < row.count; ++i)
        if (game->get_league(row.league_ids[i]) == nullptr &&
            build_preset_league(game, row.league_ids[i]) != nullptr)
            built.push_back(row.league_ids[i]);
    if (!keep_real_team_names)
        for (int32_t id : built)
            game->assign_random_nicknames(id);
    ngs::take_era_draft_ticks(game, built, year_edit);
    return row.league_ids[0];
}

void remove_standard_row(DATABASE* game, int32_t index)
{
    if (game == nullptr || index < 0 || index >= STANDARD_LEAGUE_ROW_COUNT)
        return;
    const STANDARD_LEAGUE_ROW& row = ngs::rows[index];
    // Leagues are tested one by one because part of a row may already be gone.
    for (int32_t i = 0; i < row.count; ++i)
        if (game->get_league(row.league_ids[i]) != nullptr)
            game->remove_league(row.league_ids[i], true);
}

int32_t add_default_fictional_league(DATABASE* game, START_YEAR_EDIT* year_edit)
{
    if (game == nullptr)
        return 0;
    NEW_LEAGUE_STRUCTURE shape;
    reset_structure(&shape);
    // Parent 0 and level 1 make a league that stands on its own at the top level. A result of 0
    // means no league was made, and then there is no tick to give.
    const int32_t id = game->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    if (id != 0)
        ngs::take_era_draft_ticks(game, {id}, year_edit);
    return id;
}

// Command 10 builds a whole set of minor leagues and returns the parent's id. Commands 11 to 21
// build one league and return its own id. 0 means the parent does not exist or the command is out
// of range.
int32_t add_minor_leagues(DATABASE* game, int32_t parent_id, int32_t command,
                          const NEW_LEAGUE_STRUCTURE& shape)
{
    if (game == nullptr || game->get_league(parent_id) == nullptr)
        return 0;
    if (command == 10)
    {
        // One league for each level from 2 to 6, five in all, with the same shape and the same
        // parent.
        for (uint8_t level = 2; level <= 6; ++level)
            game->create_fictional_league_structure(shape, parent_id, level, 0, nullptr);
        return parent_id;
    }
    if (command < 11 || command > 21)
        return 0;
    // The level is the command's distance from 11: command 13 builds level 2, 20 builds level 9
    // and 21 builds level 10.
    return game->create_fictional_league_structure(shape, parent_id, static_cast<uint8_t>(command - 11), 0,
                                                   nullptr);
}

// Runs the tests in order and returns the first that fails, so the user sees one problem at a
// time. It also writes to the game: it can reset the start year, clear passwords and align the
// leagues' start dates.
NEW_GAME_PROBLEM check_new_game(DATABASE* game)
{
    using ngs::problem;
    WORLD* world = game != nullptr ? game->world : nullptr;
    if (world == nullptr)
        return problem("No leagues have been included!", 30000025);
    if (world->start_year < ngs::FIRST_YEAR || world->start_year > ngs::LAST_YEAR)
    {
        world->start_year = ngs::FIRST_YEAR;
        return problem("No start years before 1800 or after 3000 are allowed!", 30000024);
    }
    if (world->leagues.count == 0)
        return problem("No leagues have been included!", 30000025);
    // Deleted managers stay in the list, so its count alone does not show whether anyone is left
    // to play.
    int32_t managers = 0;
    for (int32_t i = 0; i < game->human_managers.count; ++i)
        if (const auto* m = static_cast<const HUMAN_MANAGER*>(game->human_managers.items[i]);
            m && !m->is_deleted())
            ++managers;
    if (managers == 0)
        return problem("No human managers have been added!", 30000026);
    for (int32_t i = 0; i < game->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(game->human_managers.items[i]);
        if (manager == nullptr || manager->is_deleted() || !manager->use_password)
            continue;
        if (manager->password.length() == 0)
            return problem("This manager wants to use a password but has not entered one: ", 30000027,
                           ngs::full_name(*manager));
        if (std::strcmp(manager->password.c_str(), manager->password_confirmation.c_str()) != 0)
        {
            // Both entries are cleared so that the manager types them again. Until he does, the
            // next check stops at the empty password above.
            manager->password = "";
            manager->password_confirmation = "";
            return problem(
                "This manager wants to use a password but the confirmation password does not match: ",
                30000027, ngs::full_name(*manager));
        }
    }
    // A manager may not start on a club whose league was deleted after he chose it.
    for (int32_t i = 0; i < game->human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(game->human_managers.items[i]);
        // A team id of 0 or less means he has no club, which is allowed here.
        if (manager == nullptr || manager->is_deleted() || manager->team_id <= 0)
            continue;
        const TEAM* team = game->get_team(manager->team_id);
        if (team == nullptr || team->deleted || game->get_league(team->league_id) == nullptr)
            return problem("This manager's team is no longer part of the game: ", 30000026,
                           ngs::full_name(*manager));
    }
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        const LEAGUE* league = ngs::league_at(world, i);
        if (league == nullptr || league->deleted)
            continue;
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        {
            const auto* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
            if (sub_league == nullptr || sub_league->divisions.count == 0)
                continue;
            // The total of the sub-league has to be even, not each division: 5 and 5 teams pass, 5
            // and 4 do not.
            if (ngs::count_sub_league_teams(*sub_league) % 2 != 0)
                return problem(
                    "An uneven number of teams has been found in a sub-league.\nOnly an even number of "
                    "teams is allowed within a sub-leagues!\nThe error occurred in this league: ",
                    30000010, league->name.c_str());
        }
    }
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        LEAGUE* league = ngs::league_at(world, i);
        if (league == nullptr)
            continue;
        // The preferred date keeps its day and month but takes the start year, and the start date
        // is aligned to it before the test below reads it. Deleted leagues go through this too and
        // are left out just after.
        league->preferred_start_date.set_date(league->preferred_start_date.get_day(),
                                              league->preferred_start_date.get_month(),
                                              static_cast<int16_t>(world->start_year));
        league->align_start_date();
        if (league->deleted)
            continue;
        // January 6 is refused and January 7 is the first day that passes.
        if (league->start_date.get_month() == 1 && league->start_date.get_day() <= 6)
            return problem(
                "A league cannot have a start date before January the 7th!\nThe error occurred in this "
                "league: ",
                30000012, league->name.c_str());
        if (league->sub_leagues.count > 1)
        {
            const auto* first = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[0]);
            const auto* second = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[1]);
            if (first != nullptr && second != nullptr && first->divisions.count != second->divisions.count)
                return problem(
                    "Both subleagues have to have the same number of divisions!\nThe error occurred in "
                    "this league: ",
                    30000013, league->name.c_str());
        }
    }
    return NEW_GAME_PROBLEM{};
}

// Tests the typed title itself first, then whether its folder is already there. The folder name is
// what is compared, so two titles that lead to the same folder name count as the same game.
NEW_GAME_PROBLEM check_new_game_name(const char* title)
{
    const char* refused = check_typed_file_name(title != nullptr ? title : "");
    if (refused != nullptr)
        return ngs::problem(refused, 30000023);
    const KWEL_STRING folder_name = DATABASE::make_game_folder_name(title);
    FOLDER saved_games;
    APP_FRAMEWORK::open_saved_games_folder(&saved_games);
    FILE_INFO info;
    if (saved_games.get_file_info(folder_name.c_str(), &info))
        return ngs::problem("A game with the same name already exists!", 30000023);
    return NEW_GAME_PROBLEM{};
}

// The pointers belong to the world, so the list must not be used after a league has been removed.
// It is empty without a game or world.
std::vector<LEAGUE*> get_included_leagues(DATABASE* game)
{
    std::vector<LEAGUE*> list;
    if (game == nullptr || game->world == nullptr)
        return list;
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        if (LEAGUE* league = ngs::league_at(game->world, i); league != nullptr && !league->deleted)
            list.push_back(league);
    return list;
}

std::string make_league_list_caption(const LEAGUE& league)
{
    std::string caption = league.name.c_str();
    // Levels 0 and 1 show the plain name; from level 2 on, the level's text follows in brackets.
    if (league.league_level > 1)
        caption += std::string(" (") + get_league_level_string(league.league_level, true).c_str() + ")";
    return caption;
}

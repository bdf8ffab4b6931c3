// A historical league that follows the real seasons takes the coming season's clubs from
// its historical folder when its offseason starts: new names and cities, parks renamed
// with their park factor, new clubs with a park, staff, books and affiliates, clubs that
// stopped playing taken out, the divisions rebuilt, and the season's length, playoffs and
// all-star game as the era had them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace historical_club_changes_impl
{
// The real data stops here.
constexpr int32_t LAST_CLOSING_SEASON = 2007;
constexpr size_t PLACEMENT_ENTRIES = 10;

// A comma inside a field would end it in the club files' own line form: it becomes "/".
std::string field_text(const HISTORICAL_ROW& row, int32_t column, size_t limit)
{
    std::string text = clean_historical_text(row.field(column), limit);
    std::replace(text.begin(), text.end(), ',', '/');
    return text;
}

void set_park_factors(PARK& park, double factor)
{
    park.avg = park.avg_l = park.avg_r = park.d = park.t = park.hr = park.hr_r = park.hr_l = factor;
}

void set_nation_and_city(DATABASE& database, TEAM& team)
{
    const std::string city = team.name.c_str();
    team.nation_id = database.find_nation_id(
        KWEL_STRING(city == "Toronto" || city == "Montreal" ? "Canada" : "The United States"));
    team.city_id = database.find_city_id(team.name, team.nation_id);
}

void renew_logo(DATABASE& database, TEAM& team)
{
    team.set_default_colours();
    database.create_random_team_colours(&team);
    database.create_random_team_logo(&team);
    database.randomize_team_colours(&team);
}

// A club of the league without a real franchise of its own, not yet taken by another
// row of the season, whose city and nickname are the real club's; null when none.
TEAM* find_unclaimed_club(const std::vector<TEAM*>& clubs, const std::vector<TEAM*>& taken, const std::string& city,
                          const std::string& nickname)
{
    for (TEAM* club : clubs)
        if (club->historical_franchise_id.length() == 0 &&
            std::find(taken.begin(), taken.end(), club) == taken.end() && city == club->name.c_str() &&
            nickname == club->nickname.c_str())
            return club;
    return nullptr;
}

// Games a team played in the closing season's era.
int32_t games_per_team(int32_t year)
{
    struct SPAN
    {
        int32_t last_year;
        int32_t games;
    };
    static const SPAN SPANS[] = {{1870, 30},   {1872, 50},   {1877, 60},   {1881, 84},   {1882, 98},
                                 {1884, 112},  {1886, 126},  {1891, 154},  {1896, 132},  {1898, 154},
                                 {1902, 140},  {1917, 154},  {1918, 140},  {1959, 154}};
    for (const SPAN& span : SPANS)
        if (year <= span.last_year)
            return span.games;
    return 162;
}
} // namespace historical_club_changes_impl

void apply_historical_club_changes(DATABASE* database, LEAGUE& league)
{
    using namespace historical_club_changes_impl;
    const int32_t year = league.historical_year;
    // The league's own operations (its clubs, new clubs, their books) act on the open game.
    if (database == nullptr || database != db || database->world == nullptr || year > LAST_CLOSING_SEASON)
        return;
    FOLDER folder;
    if (league.historical_import_path.length() == 0 || !folder.set_from_path(league.historical_import_path.c_str()))
        return;
    HISTORICAL_FILES csv(folder.get_path());
    HISTORICAL_DATABASE_FILE packed;
    HISTORICAL_RECORD_READER* files = &csv;
    if (HISTORICAL_DATABASE_FILE::exists_in(csv.get_folder()))
    {
        if (!packed.load(csv.get_folder()))
            return;
        files = &packed;
    }
    std::vector<HISTORICAL_ROW> season;
    if (!files->read_rows(
            HISTORICAL_TEAMS,
            [year](const HISTORICAL_RECORD& r) { return r.field_year(TEAMS_COL::YEAR) == year + 1; }, &season))
        return;
    std::vector<const HISTORICAL_ROW*> rows;
    for (const HISTORICAL_ROW& row : season)
    {
        // A row of the season without its league is a damaged file: nothing changes.
        if (row.field(TEAMS_COL::LEAGUE).empty())
            return;
        if (row.field_equals(TEAMS_COL::LEAGUE, "AL") || row.field_equals(TEAMS_COL::LEAGUE, "NL"))
            rows.push_back(&row);
    }
    if (rows.empty())
        return;
    // Every name each franchise carried, so the clubs split as the league's import split them.
    std::unordered_map<std::string, std::vector<std::string>> franchise_names;
    {
        std::vector<HISTORICAL_ROW> all;
        if (files->read_rows(HISTORICAL_TEAMS, [](const HISTORICAL_RECORD&) { return true; }, &all))
            for (const HISTORICAL_ROW& row : all)
            {
                std::vector<std::string>& names = franchise_names[std::string(row.field(TEAMS_COL::FRANCHISE))];
                if (const std::string name(row.field(TEAMS_COL::NAME));
                    std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
    }

    PTRARRAY present{32};
    league.get_teams(&present);
    std::vector<TEAM*> old_teams;
    for (int32_t i = 0; i < present.count; ++i)
    {
        auto* team = static_cast<TEAM*>(present.items[i]);
        team->expansion_team = 0;
        old_teams.push_back(team);
    }
    std::vector<TEAM*> seen;
    std::vector<TEAM*> new_teams;
    std::vector<int32_t> buckets[2][3];

    for (const HISTORICAL_ROW* row : rows)
    {
        // Split as the league's import split it, so that a club whose real name stays keeps
        // its name in the game.
        const HISTORICAL_TEAM_NAME split = split_historical_team_name(
            field_text(*row, TEAMS_COL::NAME, 200), franchise_names[std::string(row->field(TEAMS_COL::FRANCHISE))]);
        const HISTORICAL_TEAM_NAME name{clean_historical_text(split.city, HISTORICAL_TEAM_TEXT_LIMIT),
                                        clean_historical_text(split.nickname, HISTORICAL_TEAM_TEXT_LIMIT)};
        const std::string code = field_text(*row, TEAMS_COL::TEAM, HISTORICAL_ID_LIMIT);
        const std::string franchise = field_text(*row, TEAMS_COL::FRANCHISE, HISTORICAL_ID_LIMIT);
        const double factor = std::atof(std::string(row->field(TEAMS_COL::PARK_FACTOR)).c_str()) / 100.0;
        TEAM* team = database->find_team_by_historical_key(KWEL_STRING(franchise.c_str()), league.league_id, false);
        // A club the user added by hand under the real club's name (an expansion before
        // its season) becomes that club: a second one of the same name would join beside
        // it and his own would leave the league.
        if (team == nullptr)
            team = find_unclaimed_club(old_teams, seen, name.city, name.nickname);
        if (team != nullptr)
        {
            if (team->historical_franchise_id.length() == 0)
                team->historical_franchise_id = franchise.c_str();
            const std::string old_name = team->name.c_str();
            const std::string old_nickname = team->nickname.c_str();
            team->name = name.city.c_str();
            team->nickname = name.nickname.c_str();
            team->abbr = historical_team_abbreviation(*row).c_str();
            set_nation_and_city(*database, *team);
            if (!database->load_team_logo(team, false) && (old_name != name.city || old_nickname != name.nickname))
                renew_logo(*database, *team);
            team->historical_id = code.c_str();
            if (PARK* park = database->get_park(team->park_id))
            {
                park->name = field_text(*row, TEAMS_COL::PARK, HISTORICAL_PARK_NAME_LIMIT).c_str();
                set_park_factors(*park, factor);
            }
        }
        else
        {
            team = new TEAM(name.city.c_str(), historical_team_abbreviation(*row).c_str(), name.nickname.c_str());
            team->historical_id = code.c_str();
            team->historical_franchise_id = franchise.c_str();
            team->set_background_color(1);
            team->third_color = 2;
            team->set_text_color(0);
            team->level = 1;
            team->league_id = league.league_id;
            set_nation_and_city(*database, *team);
            team->expansion_team = 1;
            if (!database->load_team_logo(team, false))
                renew_logo(*database, *team);
            if (database->add_team(team, false) == 0)
            {
                delete team;
                continue;
            }
            new_teams.push_back(team);
            auto* park = new PARK();
            park->init_default_park(0, database);
            park->name = field_text(*row, TEAMS_COL::PARK, HISTORICAL_PARK_NAME_LIMIT).c_str();
            set_park_factors(*park, factor);
            team->park_id = database->add_park(park);
            park->assign_weather(database);
            team->hire_staff_for_vacancies(0);
            league.set_up_new_team_finances(team, NEW_TEAM_FINANCES_HISTORICAL);
        }
        seen.push_back(team);
        const int32_t sub_league = row->field_equals(TEAMS_COL::LEAGUE, "AL") ? 0 : 1;
        const int32_t bucket = row->field_equals(TEAMS_COL::DIVISION, "C")   ? 1
                               : row->field_equals(TEAMS_COL::DIVISION, "W") ? 2
                                                                              : 0;
        buckets[sub_league][bucket].push_back(team->team_id);
        team->sub_league_id = sub_league;
    }

    // Clubs that no longer play leave, and their affiliates leave their leagues.
    for (TEAM* team : old_teams)
    {
        if (std::find(seen.begin(), seen.end(), team) != seen.end())
            continue;
        team->deleted = 1;
        const PTRARRAY& leagues = database->world->leagues;
        for (int32_t l = 0; l < leagues.count; ++l)
        {
            auto* other = static_cast<LEAGUE*>(leagues.items[l]);
            if (other == nullptr)
                continue;
            PTRARRAY members{32};
            other->get_teams(&members);
            for (int32_t i = 0; i < members.count; ++i)
            {
                const auto* member = static_cast<const TEAM*>(members.items[i]);
                if (member->parent_team_id == team->team_id)
                    other->remove_team(member->team_id);
            }
        }
    }

    // The divisions as the coming season has them; the new clubs take the expansion's
    // placements in the order the divisions meet them, the last entry first.
    std::vector<EXPANSION_TEAM_ENTRY> placements(std::max(PLACEMENT_ENTRIES, new_teams.size()));
    size_t next_entry = new_teams.size();
    for (int32_t i = 0; i < league.sub_leagues.count; ++i)
        league.get_sub_league(i)->free_divisions();
    for (int32_t i = 0; i < 2; ++i)
    {
        SUB_LEAGUE* sub_league = league.get_sub_league(i);
        if (sub_league == nullptr)
            continue;
        if (year == 1972 && i == 0)
            sub_league->designated_hitter = true;
        static const char* const NAMES[] = {"Eastern Division", "Central Division", "Western Division"};
        for (int32_t bucket = 0; bucket < 3; ++bucket)
        {
            if (buckets[i][bucket].empty())
                continue;
            auto* division = new DIVISION();
            division->division_id = sub_league->divisions.count;
            division->name =
                bucket > 0 || !buckets[i][1].empty() || !buckets[i][2].empty() ? NAMES[bucket] : "";
            for (int32_t id : buckets[i][bucket])
            {
                division->add_team_id(id);
                const TEAM* team = database->get_team(id);
                if (team != nullptr && team->expansion_team && next_entry > 0)
                    placements[--next_entry].target_division = division->division_id + 100 * i;
            }
            sub_league->divisions.add(division);
        }
    }

    if (year == 1900)
        league.rules_protected_players = 25;
    league.rules_schedule_games_per_team = static_cast<uint16_t>(games_per_team(year));
    if (year <= 1899)
        league.regenerate_schedule_next_season = 1;

    LEAGUE_PLAYOFFS& playoffs = league.playoffs;
    playoffs.best_of[0] = 5;
    playoffs.best_of[1] = 7;
    playoffs.best_of[2] = 7;
    const SUB_LEAGUE* first = league.get_sub_league(0);
    const int32_t divisions = first != nullptr ? first->divisions.count : 0;
    playoffs.play_off_mode =
        (divisions > 2 && divisions % 2 == 1) || (league.sub_leagues.count == 1 && divisions == 1) ? 1 : 0;
    league.get_playoff_rounds();
    if (playoffs.max_round < 3)
        playoffs.best_of[0] = 7;
    if (year >= 1968 && year <= 1982)
        playoffs.best_of[0] = 5;
    if (year == 1902 || (year >= 1918 && year <= 1920))
        playoffs.best_of[0] = 9;
    if (year > 1931)
    {
        league.allstar_game = true;
        league.auto_schedule_allstar = true;
    }

    if (new_teams.empty())
        return;
    league.regenerate_schedule_next_season = 1;
    league.reset_playoffs();
    placements.resize(new_teams.size());
    league.regenerate_schedules(new_teams, placements, false);
    if (league.rules_hold_expansion_draft)
        league.start_expansion_draft();
}

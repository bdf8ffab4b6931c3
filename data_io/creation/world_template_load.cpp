// Loading a world template into a database: the game under creation of a new game, or
// the open game. Everything the template brings gets a free id of the target, every id
// stored inside it is rewritten to match, and every date moves to the target's year.
//
// Templates are exchanged between users, so the file is read whole into objects of its
// own before anything of the target changes: a count that is negative or asks for more
// records than the bytes left could hold, a record that does not read whole, or a file
// cut short refuses the template and leaves the target exactly as it was. Texts of the
// template that become file names (logos, park pictures) are made safe, and a league's
// historical import path is kept only as a path under one of the program's folders.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/scouting_set.h"
#include "model/database/weather.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/template_id_map.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "util/rating_scales.h"
#include "util/safe_file_name.h"

namespace world_template_load_impl
{
constexpr int32_t current_mark = 2008;
constexpr int32_t previous_mark = 20071;
constexpr int32_t progress_steps = 31;
constexpr int32_t scouting_players_per_step = 50;

// What reading the template's world changes of the program as a whole (the data
// versions the record readers follow, the rating scales, the old-format and
// historical-check flags): taken before and put back after, so the target game goes on
// with its own.
class READING_STATE
{
  public:
    READING_STATE()
        : ratings(rating_display_settings), scouting_format(scouting_report_world_format_version),
          old_format(is_old_data_format()), check_historical(get_check_historical_database())
    {
        for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
            versions[entry] = get_data_version(entry);
    }
    ~READING_STATE()
    {
        for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
            set_data_version(entry, versions[entry]);
        rating_display_settings = ratings;
        scouting_report_world_format_version = scouting_format;
        set_old_data_format(old_format);
        set_check_historical_database(check_historical);
    }
    READING_STATE(const READING_STATE&) = delete;
    READING_STATE& operator=(const READING_STATE&) = delete;

  private:
    int32_t versions[WORLD_DATA_VERSION_KEPT + 1] = {};
    RATING_DISPLAY_SETTINGS ratings;
    int32_t scouting_format;
    bool old_format;
    bool check_historical;
};

// Everything read from the file, owned until it is merged.
struct TEMPLATE_CONTENTS
{
    std::unique_ptr<WORLD> world;
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<PLAYER>> players;
    std::vector<std::unique_ptr<COACH>> coaches;
    std::vector<std::unique_ptr<PARK>> parks;
    std::vector<std::unique_ptr<WEATHER>> climates;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<SCOUTING_SET>> scouting_sets;
};

// The ten maps of one load: the nine kinds of objects, and the cities of the nations
// merged into one of the target (by old nation and old city id).
struct LOAD_MAPS
{
    TEMPLATE_ID_MAP parks, teams, players, leagues, names, coaches, games, nations, climates;
    std::unordered_map<int64_t, int32_t> cities;

    TEMPLATE_ID_MAPS view() const
    {
        TEMPLATE_ID_MAPS maps;
        maps.teams = &teams;
        maps.leagues = &leagues;
        maps.nations = &nations;
        maps.players = &players;
        maps.games = &games;
        maps.names = &names;
        maps.parks = &parks;
        maps.coaches = &coaches;
        maps.climates = &climates;
        return maps;
    }
    static int64_t city_key(int32_t nation_id, int32_t city_id)
    {
        return (static_cast<int64_t>(nation_id) << 32) | static_cast<uint32_t>(city_id);
    }
    // The city id in the target of a city of the template's nation.
    int32_t map_city(int32_t old_nation_id, int32_t city_id) const
    {
        const auto found = cities.find(city_key(old_nation_id, city_id));
        return found != cities.end() ? found->second : city_id;
    }
};

// A count read from the file: refused when negative or when the records it announces
// could not fit in the bytes left (each takes at least one).
bool read_count(DATA_FILE* file, int32_t* count)
{
    return file->read_long(count) && !file->has_failed() && *count >= 0 && *count <= file->get_bytes_left();
}

template <typename T, typename MAKE, typename READ>
bool read_records(DATA_FILE* file, std::vector<std::unique_ptr<T>>& into, MAKE make, READ read)
{
    int32_t count = 0;
    if (!read_count(file, &count))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<T> record(make());
        if (!read(*record) || file->has_failed())
            return false;
        into.push_back(std::move(record));
    }
    return true;
}

// The data versions the template's world announces must be ones this program reads.
bool versions_readable()
{
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        if (get_data_version(entry) > get_newest_data_version(entry))
            return false;
    return true;
}

bool read_template(DATA_FILE* file, TEMPLATE_CONTENTS& in, APP_HOOKS& bar)
{
    bar.set_progress_bar_message("Loading World");
    bar.step_progress_bar();
    in.world = std::make_unique<WORLD>();
    set_check_historical_database(false);
    if (!in.world->get_from_data_device(file) || file->has_failed() || !versions_readable())
        return false;
    const bool reduced_teams = in.world->get_format_version() <= 3;
    const int32_t team_version = get_data_version(DATA_VERSION_TEAMS);
    const int32_t player_version = get_data_version(DATA_VERSION_PLAYERS);
    const int32_t park_version = get_data_version(DATA_VERSION_PARKS);

    bar.set_progress_bar_message("Loading Teams");
    bar.step_progress_bar();
    if (!read_records(file, in.teams, [] { return new TEAM("", "", ""); },
                      [&](TEAM& t) { return t.read_team_record(file, team_version, reduced_teams); }))
        return false;
    bar.set_progress_bar_message("Loading Players");
    bar.step_progress_bar();
    if (!read_records(file, in.players, [] { return new PLAYER(); },
                      [&](PLAYER& p) { return p.get_from_data_device_version(file, player_version); }))
        return false;
    bar.set_progress_bar_message("Loading Coaches");
    bar.step_progress_bar();
    if (!read_records(file, in.coaches, [] { return new COACH(); },
                      [&](COACH& c) { return c.get_from_data_device(file); }))
        return false;
    bar.set_progress_bar_message("Loading Parks");
    bar.step_progress_bar();
    if (!read_records(file, in.parks, [] { return new PARK(); },
                      [&](PARK& p) { return p.read_record(file, park_version); }))
        return false;
    if (!read_records(file, in.climates, [] { return new WEATHER(); },
                      [&](WEATHER& w) { return w.get_from_data_device(file); }))
        return false;
    bar.set_progress_bar_message("Loading Names");
    bar.step_progress_bar();
    int32_t name_count = 0;
    if (!read_count(file, &name_count))
        return false;
    // The bar moves twenty times through the names, whatever their number.
    const int32_t interval = name_count / 20 > 0 ? name_count / 20 : 1;
    for (int32_t p = 0; p < name_count; ++p)
    {
        if ((p + 1) % interval == 0 && (p + 1) / interval <= 20)
            bar.step_progress_bar();
        auto entry = std::make_unique<PERSON_NAME>();
        if (!entry->get_from_data_device(file) || file->has_failed())
            return false;
        in.names.push_back(std::move(entry));
    }
    if (name_count < 20)
        for (int32_t i = name_count > 0 ? name_count / interval : 0; i < 20; ++i)
            bar.step_progress_bar();
    bar.set_progress_bar_message("Loading Scouting Sets");
    bar.step_progress_bar();
    return read_records(file, in.scouting_sets, [] { return new SCOUTING_SET(); },
                        [&](SCOUTING_SET& s) { return s.get_from_data_device(file); });
}

// --- texts of the template that name files or folders ---

void make_safe_picture_name(KWEL_STRING& name)
{
    if (name.length() > 0)
        name = make_safe_file_name(name.c_str());
}

// A historical database folder is kept only as a path under one of the program's
// path variables ("$NAME/..." without ".." steps); anything else is cleared.
bool is_path_expression(const char* path)
{
    if (path == nullptr || path[0] != '$')
        return false;
    const char* c = path + 1;
    const char* name_start = c;
    while ((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_')
        ++c;
    if (c == name_start || (*c != 0 && *c != '/'))
        return false;
    const std::string rest(c);
    if (rest.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= rest.size())
    {
        size_t end = rest.find('/', start);
        if (end == std::string::npos)
            end = rest.size();
        if (rest.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void shift_date(CALENDAR_DATE& date, int32_t years)
{
    if (years != 0)
        date.set_year(static_cast<int16_t>(date.get_year() + years));
}

// The first occurrence of the year in the text becomes the target year.
void replace_first_year(KWEL_STRING& text, int32_t from, int32_t to)
{
    if (from == to)
        return;
    std::string s = text.c_str();
    const std::string old_year = std::to_string(from);
    const size_t at = s.find(old_year);
    if (at == std::string::npos)
        return;
    s.replace(at, old_year.size(), std::to_string(to));
    text = s.c_str();
}

bool same_text(const KWEL_STRING& a, const KWEL_STRING& b)
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

// A nation of the template that the target holds by name brings the cities the target's
// nation lacks: its population must still fit once they join. Checked before the merge,
// which cannot fail, so a template that would overflow one is refused with the target
// untouched. False, with the problem named, for the first nation that would not fit.
bool check_merged_populations(const WORLD& world, const TEMPLATE_CONTENTS& in, std::string* problem)
{
    const PTRARRAY& nations = in.world->nations;
    for (int32_t i = 0; i < nations.count; ++i)
    {
        const auto* nation = static_cast<const NATION*>(nations.items[i]);
        if (nation == nullptr)
            continue;
        const NATION* same = nullptr;
        for (int32_t k = 0; k < world.nations.count && same == nullptr; ++k)
            if (auto* existing = static_cast<const NATION*>(world.nations.items[k]);
                existing != nullptr && same_text(existing->name, nation->name))
                same = existing;
        if (same == nullptr)
            continue;
        int64_t added = 0;
        for (int32_t k = 0; k < nation->cities.count; ++k)
        {
            const auto* city = static_cast<const CITY*>(nation->cities.items[k]);
            if (city == nullptr)
                continue;
            bool matched = false;
            for (int32_t c = 0; c < same->cities.count && !matched; ++c)
                if (auto* own = static_cast<const CITY*>(same->cities.items[c]);
                    own != nullptr && same_text(own->name, city->name) && same_text(own->region, city->region))
                    matched = true;
            if (!matched)
                added += city->population;
        }
        if (!same->can_add_population(added))
        {
            *problem = std::string("DATABASE::load_world_template - the cities of ") + nation->name.c_str() +
                       " would take its population past " + std::to_string(NATION::max_population);
            return false;
        }
    }
    return true;
}

// --- the merge: nothing in it can fail ---

class MERGE
{
  public:
    MERGE(DATABASE& target, TEMPLATE_CONTENTS& in, bool creation, APP_HOOKS& bar)
        : target(target), world(*target.world), in(in), creation(creation), bar(bar)
    {
    }
    void run();

  private:
    void take_leagues();
    void take_nations();
    void take_teams();
    void take_players();
    void take_coaches();
    void take_parks();
    void take_climates();
    void take_names();
    void take_scouting_sets();
    void take_games_and_events();
    void remap_people_and_clubs();

    DATABASE& target;
    WORLD& world;
    TEMPLATE_CONTENTS& in;
    bool creation;
    APP_HOOKS& bar;
    LOAD_MAPS maps;
    int32_t years = 0; // T - Y
    int32_t template_year = 0;
    int32_t target_year = 0;
    std::vector<LEAGUE*> new_leagues;
    std::vector<TEAM*> new_teams;
    std::vector<PLAYER*> new_players;
    std::vector<COACH*> new_coaches;
    std::vector<int32_t*> pool_cells; // hidden-player cells of the template's nations
};

void MERGE::run()
{
    WORLD& from = *in.world;
    template_year = from.date.get_year();
    if (creation)
    {
        world.copy_settings_from(from);
        world.date.set_year(static_cast<int16_t>(template_year));
        world.start_year = template_year;
    }
    target_year = world.date.get_year();
    years = target_year - template_year;
    take_leagues();
    take_nations();
    take_teams();
    take_players();
    take_coaches();
    take_parks();
    take_climates();
    take_names();
    take_scouting_sets();
    take_games_and_events();
    remap_people_and_clubs();
    world.nations.sort(&compare_nations_by_short_name, 1);
    for (int32_t i = 0; i < world.nations.count; ++i)
        if (auto* nation = static_cast<NATION*>(world.nations.items[i]))
            nation->import_flag_image();
    target.clear_league_cache();
    target.invalidate_free_slot_hints();
    target.rebuild_active_players();
}

void MERGE::take_leagues()
{
    PTRARRAY& leagues = in.world->leagues;
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        auto* league = static_cast<LEAGUE*>(leagues.items[i]);
        if (league == nullptr)
            continue;
        const int32_t old_id = league->league_id;
        league->league_id = get_free_league_id(&world);
        maps.leagues.add_pair(league->league_id, old_id);
        if (!world.leagues.add(league))
        {
            delete league;
            continue;
        }
        new_leagues.push_back(league);
        for (CALENDAR_DATE* date : {&league->start_date, &league->preferred_start_date, &league->draft_date,
                                    &league->rule_5_draft_date, &league->roster_expand_date,
                                    &league->trade_deadline_date, &league->allstar_date})
            shift_date(*date, years);
        league->season_year = league->season_year + years != 0 ? league->season_year + years : target_year;
        if (!is_path_expression(league->historical_import_path.c_str()))
            league->historical_import_path = "";
    }
    leagues.clear();
}

void MERGE::take_nations()
{
    PTRARRAY& nations = in.world->nations;
    for (int32_t i = 0; i < nations.count; ++i)
    {
        auto* nation = static_cast<NATION*>(nations.items[i]);
        if (nation == nullptr)
            continue;
        const int32_t old_id = nation->nation_id;
        NATION* same = nullptr;
        for (int32_t k = 0; k < world.nations.count && same == nullptr; ++k)
            if (auto* existing = static_cast<NATION*>(world.nations.items[k]);
                existing != nullptr && same_text(existing->name, nation->name))
                same = existing;
        if (same != nullptr)
        {
            // The target's nation stays, and the template's cities become its cities:
            // one of the same name is that city, any other joins the nation.
            maps.nations.add_pair(same->nation_id, old_id);
            int32_t next_city_id = 0;
            for (int32_t k = 0; k < same->cities.count; ++k)
                if (auto* city = static_cast<CITY*>(same->cities.items[k]); city != nullptr)
                    next_city_id = city->city_id > next_city_id ? city->city_id : next_city_id;
            for (int32_t k = 0; k < nation->cities.count; ++k)
            {
                auto* city = static_cast<CITY*>(nation->cities.items[k]);
                if (city == nullptr)
                    continue;
                CITY* match = nullptr;
                for (int32_t c = 0; c < same->cities.count && match == nullptr; ++c)
                    if (auto* own = static_cast<CITY*>(same->cities.items[c]);
                        own != nullptr && same_text(own->name, city->name) && same_text(own->region, city->region))
                        match = own;
                const int32_t old_city_id = city->city_id;
                if (match == nullptr)
                {
                    nation->cities.items[k] = nullptr;
                    city->city_id = ++next_city_id;
                    city->nation_id = same->nation_id;
                    if (!same->add_city(city))
                    {
                        delete city;
                        continue;
                    }
                    match = city;
                }
                maps.cities[LOAD_MAPS::city_key(old_id, old_city_id)] = match->city_id;
            }
            // Its hidden players are born there: they join the pool of the nation kept.
            for (int32_t k = 0; k < nation->player_pool.count; ++k)
                if (auto* cell = static_cast<int32_t*>(nation->player_pool.items[k]);
                    cell != nullptr && same->player_pool.add(cell))
                {
                    nation->player_pool.items[k] = nullptr;
                    pool_cells.push_back(cell);
                }
            delete nation;
        }
        else if (world.nations.add(nation))
        {
            for (int32_t k = 0; k < nation->player_pool.count; ++k)
                if (auto* cell = static_cast<int32_t*>(nation->player_pool.items[k]))
                    pool_cells.push_back(cell);
            nation->nation_id = world.nations.count;
            for (int32_t k = 0; k < nation->cities.count; ++k)
                if (auto* city = static_cast<CITY*>(nation->cities.items[k]))
                    city->nation_id = nation->nation_id;
            maps.nations.add_pair(nation->nation_id, old_id);
        }
        else
            delete nation;
    }
    nations.clear();
}

void MERGE::take_teams()
{
    for (std::unique_ptr<TEAM>& team : in.teams)
    {
        const int32_t old_id = team->team_id;
        make_safe_picture_name(team->logo_file);
        if (!target.teams.add(team.get()))
            continue;
        TEAM* added = team.release();
        added->team_id = target.teams.count;
        maps.teams.add_pair(added->team_id, old_id);
        new_teams.push_back(added);
    }
}

void MERGE::take_players()
{
    for (std::unique_ptr<PLAYER>& player : in.players)
    {
        const int32_t old_id = player->id;
        if (!target.players.add(player.get()))
            continue;
        PLAYER* added = player.release();
        added->id = target.players.count;
        added->retired_record_offset = 0;
        added->records_loaded = 1;
        ++target.player_additions;
        maps.players.add_pair(added->id, old_id);
        new_players.push_back(added);
    }
}

void MERGE::take_coaches()
{
    for (std::unique_ptr<COACH>& coach : in.coaches)
    {
        const int32_t old_id = coach->id;
        if (!target.coaches.add(coach.get()))
            continue;
        COACH* added = coach.release();
        added->id = target.coaches.count;
        ++target.coach_additions;
        maps.coaches.add_pair(added->id, old_id);
        new_coaches.push_back(added);
    }
}

void MERGE::take_parks()
{
    for (std::unique_ptr<PARK>& park : in.parks)
    {
        const int32_t old_id = park->park_id;
        make_safe_picture_name(park->picture);
        make_safe_picture_name(park->picture_night);
        park->nation_id = maps.nations.map(park->nation_id);
        if (!target.parks.add(park.get()))
            continue;
        PARK* added = park.release();
        added->park_id = target.parks.count;
        maps.parks.add_pair(added->park_id, old_id);
    }
}

void MERGE::take_climates()
{
    for (std::unique_ptr<WEATHER>& climate : in.climates)
    {
        bool known = false;
        for (int32_t i = 0; i < target.weather.count && !known; ++i)
            if (auto* own = static_cast<WEATHER*>(target.weather.items[i]))
                known = same_text(own->region, climate->region) && same_text(own->city, climate->city);
        if (known)
            continue;
        const int32_t old_id = climate->weather_id;
        climate->nation_id = maps.nations.map(climate->nation_id);
        if (!target.weather.add(climate.get()))
            continue;
        WEATHER* added = climate.release();
        added->weather_id = target.weather.count;
        maps.climates.add_pair(added->weather_id, old_id);
    }
}

void MERGE::take_names()
{
    // The pool indexed by text (first entry of each text): a template of tens of
    // thousands of names would otherwise search the whole pool for every one.
    std::unordered_map<std::string, int32_t> by_text;
    by_text.reserve(static_cast<size_t>(target.names.count) + in.names.size());
    for (int32_t i = 0; i < target.names.count; ++i)
        if (auto* entry = static_cast<PERSON_NAME*>(target.names.items[i]))
            by_text.emplace(entry->text.c_str(), entry->id);
    for (size_t p = 0; p < in.names.size(); ++p)
    {
        std::unique_ptr<PERSON_NAME>& entry = in.names[p];
        const int32_t old_id = entry->id;
        if (p < static_cast<size_t>(target.names.count))
            if (auto* same_place = static_cast<PERSON_NAME*>(target.names.items[p]);
                same_place != nullptr && same_text(same_place->text, entry->text))
            {
                maps.names.add_pair(same_place->id, old_id);
                continue;
            }
        if (const auto found = by_text.find(entry->text.c_str()); found != by_text.end())
        {
            maps.names.add_pair(found->second, old_id);
            continue;
        }
        if (!target.names.add(entry.get()))
            continue;
        PERSON_NAME* added = entry.release();
        added->id = target.names.count;
        by_text.emplace(added->text.c_str(), added->id);
        maps.names.add_pair(added->id, old_id);
        const int32_t group = added->name_group;
        if (group >= 0 && group < DATABASE_NAME_LANGUAGES && added->is_nick_name == 0)
        {
            if (added->is_first_name != 0)
            {
                target.first_names_by_language[group].add(added);
                target.first_name_weights[group] += added->weight;
            }
            else
            {
                target.last_names_by_language[group].add(added);
                target.last_name_weights[group] += added->weight;
            }
        }
    }
}

void MERGE::take_scouting_sets()
{
    for (std::unique_ptr<SCOUTING_SET>& set : in.scouting_sets)
    {
        set->owner_id = maps.coaches.map(set->owner_id);
        for (int32_t i = 0; i < set->reports.count; ++i)
            if (auto* report = static_cast<SCOUTING_REPORT*>(set->reports.items[i]))
            {
                if (report->scout_id > 0)
                    report->scout_id = maps.coaches.map(report->scout_id);
                report->player_id = maps.players.map(report->player_id);
                report->team_id = maps.teams.map(report->team_id);
            }
        if (target.scouting_sets.add(set.get()))
            set.release();
    }
}

void MERGE::take_games_and_events()
{
    PTRARRAY& games = in.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr)
            continue;
        if (!world.scheduled_games.add(game))
        {
            delete game;
            continue;
        }
        const int32_t old_id = game->game_id;
        game->game_id = world.scheduled_games.count;
        maps.games.add_pair(game->game_id, old_id);
        game->year = static_cast<int16_t>(game->year + years);
        game->home_team = maps.teams.map(game->home_team);
        game->away_team = maps.teams.map(game->away_team);
        game->league_id = maps.leagues.map(game->league_id);
        for (int32_t* pitcher :
             {&game->winning_pitcher, &game->losing_pitcher, &game->save_pitcher, &game->starter0, &game->starter1})
            *pitcher = maps.players.map(*pitcher);
    }
    games.clear();
    world.note_schedule_changed();

    PTRARRAY& events = in.world->events;
    for (int32_t i = 0; i < events.count; ++i)
    {
        auto* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        if (event == nullptr)
            continue;
        if (!world.events.add(event))
        {
            delete event;
            continue;
        }
        event->league_id = maps.leagues.map(event->league_id);
        replace_first_year(event->name, event->start_date.get_year(), event->start_date.get_year() + years);
        shift_date(event->start_date, years);
    }
    events.clear();
}

void MERGE::remap_people_and_clubs()
{
    const TEMPLATE_ID_MAPS view = maps.view();
    bar.set_progress_bar_message("Assigning Player IDs");
    bar.step_progress_bar();
    for (PLAYER* player : new_players)
    {
        player->city_of_birth_id = maps.map_city(player->nation_id, player->city_of_birth_id);
        shift_date(player->date_of_birth, years);
        player->update_age(world.date);
        player->remap_ids(view);
    }
    // The nations' pools of hidden players the template brought name its players.
    for (int32_t* cell : pool_cells)
        *cell = maps.players.map(*cell);
    bar.set_progress_bar_message("Assigning Coach IDs");
    bar.step_progress_bar();
    for (COACH* coach : new_coaches)
    {
        coach->city_of_birth_id = maps.map_city(coach->nation_id, coach->city_of_birth_id);
        shift_date(coach->date_of_birth, years);
        coach->update_age(world.date);
        coach->remap_ids(view);
    }
    bar.set_progress_bar_message("Assigning Team IDs");
    bar.step_progress_bar();
    for (TEAM* team : new_teams)
    {
        team->city_id = maps.map_city(team->nation_id, team->city_id);
        team->remap_template_ids(view);
    }
    bar.set_progress_bar_message("Assigning Team IDs");
    bar.step_progress_bar();
    bar.set_progress_bar_message("Assigning League IDs");
    bar.step_progress_bar();
    std::unordered_map<int32_t, bool> leagues_with_players;
    for (int32_t i = 0; i < target.players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(target.players.items[i]))
            leagues_with_players[player->league_id] = true;
    for (LEAGUE* league : new_leagues)
    {
        if (leagues_with_players.count(league->league_id) != 0)
            league->players_supplied = true;
        league->remap_template_ids(view);
    }
    for (TEAM* team : new_teams)
        if (LEAGUE* league = target.get_league(team->league_id))
            team->level = league->league_level;
}
} // namespace world_template_load_impl

bool DATABASE::load_world_template(const char* file_name)
{
    using namespace world_template_load_impl;
    // The dialog hands over a name of its listing; nothing else is opened.
    if (world == nullptr || file_name == nullptr || file_name[0] == 0 || file_name[0] == '.' ||
        std::strchr(file_name, '/') != nullptr)
        return false;
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter("world_templates", true))
        return false;
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    int32_t mark = 0;
    if (!file->read_long(&mark) || (mark != current_mark && mark != previous_mark))
    {
        close_data_file(file);
        return false;
    }
    const bool creation = this == db_new;
    APP_HOOKS& bar = app_hooks();
    TEMPLATE_CONTENTS contents;
    bool ok;
    {
        const READING_STATE restore_after;
        if (mark == previous_mark)
            set_old_data_format(true);
        bar.show_progress_bar("Please wait, loading template...", "Initializing", progress_steps, false);
        ok = read_template(file, contents, bar);
    }
    ok = close_data_file(file) && ok;
    std::string problem;
    if (ok && !check_merged_populations(*world, contents, &problem))
    {
        error_msgbox(problem.c_str());
        ok = false;
    }
    if (!ok)
    {
        bar.close_progress_bar();
        return false;
    }
    MERGE(*this, contents, creation, bar).run();
    finalize_load();
    bar.close_progress_bar();
    if (!creation)
    {
        // The open game's scouting association reports on everybody, the template's
        // players included.
        const int32_t count = active_players.count;
        bar.show_progress_bar("Please wait...", "VSA Scouting Players", count / scouting_players_per_step, false);
        for (int32_t i = 0; i < count; ++i)
        {
            if (i % scouting_players_per_step == 0)
                bar.step_progress_bar();
            if (const auto* player = static_cast<const PLAYER*>(active_players.items[i]))
                scout_player(player->id, SCOUTING_REPORT_VSA_SCOUT_ID, false, false);
        }
        bar.close_progress_bar();
    }
    return true;
}

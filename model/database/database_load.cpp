// Opening a game: the folder tree, then every data file of the game folder read back
// into the database. A load validates while it reads: counts are bounded by the bytes
// left, and any record that fails makes the whole load fail with a clear error, so a
// damaged game is never taken for a sound one. game_loaded stays clear after a failed
// load, and nothing is then ever saved over the files that did not load.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/database/database.h"
#include "model/database/database_file_listener.h"
#include "model/teams/team_keys.h"
#include "model/database/database_save_records.h"
#include "model/database/database_save_set.h"
#include "model/database/database_side_files.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/database/person_ethnicity.h"
#include "model/people/person_face.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/database/record_table.h"
#include "model/database/scouting_set.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/database/weather.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "model/world/world_data_versions.h"
#include "model/people/scouting_report.h"
#include "util/rating_scales.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/platform_clock.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"

namespace database_load_impl
{
// A record takes at least this many bytes, so no count can ask for more records than
// the bytes left in the file could hold.
constexpr int32_t smallest_record_size = 1;
// More delivery records than any game could hold: a count above it is a damaged file.
constexpr int32_t max_stored_recipients = 1 << 24;
// The version of options.dat this program writes (it has no entry in world.dat's list).
constexpr int32_t options_data_version = 2;

// What a load changes of the program as a whole: the data versions every record
// reader consults, the rating scales, the world format scouting reports are read with,
// the old-format flag and the current league. Taken before a load and put back when it
// fails, so a damaged game opened beside another leaves that one exactly as it was.
class PROGRAM_STATE
{
  public:
    explicit PROGRAM_STATE(DATABASE* database)
        : database(database), ratings(rating_display_settings),
          scouting_format(scouting_report_world_format_version), old_format(is_old_data_format()),
          league_id(database_persistence_hooks().get_current_league_id(database))
    {
        for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
            versions[entry] = get_data_version(entry);
    }
    void restore() const
    {
        for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
            set_data_version(entry, versions[entry]);
        rating_display_settings = ratings;
        scouting_report_world_format_version = scouting_format;
        set_old_data_format(old_format);
        database_persistence_hooks().set_current_league_id(database, league_id);
    }

  private:
    DATABASE* database;
    int32_t versions[WORLD_DATA_VERSION_KEPT + 1] = {};
    RATING_DISPLAY_SETTINGS ratings;
    int32_t scouting_format;
    bool old_format;
    int32_t league_id;
};

// Opens a data file of the game and reads its header (headed files) or its plain
// count; the version in the header becomes the one in force for its kind (entry 0:
// none). Null, with the file closed, when anything is wrong.
DATA_FILE* open_game_file(DATABASE* database, const char* name, int32_t version_entry, int32_t* version,
                          int32_t* count)
{
    *count = 0;
    *version = version_entry > 0 ? get_data_version(version_entry) : 1;
    if (database->game_folder == nullptr)
        return nullptr;
    DATA_FILE* file = database->game_folder->open_data_file(name, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return nullptr;
    bool ok;
    if (get_database_load_state(database).headed_files)
    {
        int16_t byte_order = 0;
        ok = database->read_dat_header(file, name, version, count, &byte_order) &&
             *version <= (version_entry > 0 ? get_newest_data_version(version_entry) : options_data_version);
        if (ok)
        {
            database->file_byte_order = byte_order;
            if (version_entry > 0)
                set_data_version(version_entry, *version);
        }
    }
    else
        ok = file->read_long(count);
    if (ok && (*count < 0 || *count > (file->get_size() - file->get_position()) / smallest_record_size))
        ok = false;
    if (!ok)
        close_data_file(file);
    return file;
}

// The plain loader: every record of the file appended to the array. False at the first
// record that cannot be read whole (the records read so far stay in the array). Records
// of a fixed size give a tighter bound: the count may ask for no more of them than the
// bytes left hold, nor for more than max_count.
template <typename T, typename MAKE>
bool load_records(DATABASE* database, const char* name, int32_t version_entry, bool optional, PTRARRAY& array,
                  MAKE make, int32_t record_size = smallest_record_size, int32_t max_count = INT32_MAX)
{
    if (optional && (database->game_folder == nullptr || !does_file_exist(name, *database->game_folder)))
        return true;
    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_game_file(database, name, version_entry, &version, &count);
    if (file == nullptr)
        return false;
    if ((count > 0 && !has_database_stored_form<T>) || count > max_count ||
        count > (file->get_size() - file->get_position()) / record_size)
    {
        close_data_file(file);
        return false;
    }
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        T* record = make();
        if constexpr (has_database_stored_form<T>)
            ok = record->get_from_data_device(file) && !file->has_failed();
        if (!ok || !array.add(record))
        {
            delete record;
            ok = false;
        }
    }
    close_data_file(file);
    return ok;
}

// One step of load_database.
struct LOAD_STEP
{
    const char* progress_text; // null: no text and no step of its own
    bool (DATABASE::*loader)();
    const char* failure;
};
constexpr LOAD_STEP load_steps[] = {
    {"Loading Nations", &DATABASE::load_nations, "DATABASE::load_database - could not load nations file"},
    {"Loading Names", &DATABASE::load_names, "DATABASE::load_database - could not load names file"},
    {nullptr, &DATABASE::load_ethnicities, "DATABASE::load_database - could not load ethnicities file"},
    {"Loading Teams", &DATABASE::load_teams, "DATABASE::load_database - could not load teams file"},
    {"Loading Ballparks", &DATABASE::load_parks, "DATABASE::load_database - could not load ballparks file"},
    {"Loading Weather Data", &DATABASE::load_weather, "DATABASE::load_database - could not load weather file"},
    {"Loading Injuries", &DATABASE::load_injuries_txt, nullptr},
    {nullptr, &DATABASE::load_off_field_injuries_txt,
     "DATABASE::load_database - could not load off-fields injuries file"},
    {"Loading Coaches", &DATABASE::load_coaches, "DATABASE::load_database - could not load coaches file"},
    {"Loading Players", &DATABASE::load_players, "DATABASE::load_database - could not load players file"},
    {"Loading Scouting Sets", &DATABASE::load_scouting_sets,
     "DATABASE::load_database - could not load scouting file"},
    {"Loading Managers", &DATABASE::load_human_managers, "DATABASE::load_database - could not load managers file"},
    {"Loading Contract Offers", &DATABASE::load_contract_offers,
     "DATABASE::load_database - could not load offers file"},
    {"Loading Trades", &DATABASE::load_trades, "DATABASE::load_database - could not load trades file"},
    {"Loading Messages", &DATABASE::load_messages, "DATABASE::load_database - could not load messages file"},
    {"Loading Faces", &DATABASE::load_faces, "DATABASE::load_database - could not load faces file"},
};

// Whether offer a was made after offer b (date, then time of day).
bool is_later_offer(const CONTRACT_OFFER* a, const CONTRACT_OFFER* b)
{
    const CALENDAR_DATE& x = a->offer_date;
    const CALENDAR_DATE& y = b->offer_date;
    const int32_t keys_a[6] = {x.get_year(), x.get_month(), x.get_day(), x.get_hour(), x.get_minute(), x.get_second()};
    const int32_t keys_b[6] = {y.get_year(), y.get_month(), y.get_day(), y.get_hour(), y.get_minute(), y.get_second()};
    for (int32_t i = 0; i < 6; ++i)
        if (keys_a[i] != keys_b[i])
            return keys_a[i] > keys_b[i];
    return false;
}

// The person a face belongs to: the first live one of the list with that id.
PERSON* find_face_owner(const PTRARRAY& persons, int32_t id)
{
    for (int32_t i = 0; i < persons.count; ++i)
    {
        PERSON* person = static_cast<PERSON*>(persons.items[i]);
        if (person != nullptr && !person->is_deleted() && person->id == id)
            return person;
    }
    return nullptr;
}

// Resolves the name ids of every person into entries of the pool.
void link_person_names(DATABASE* database, PTRARRAY& persons)
{
    for (int32_t i = 0; i < persons.count; ++i)
        if (PERSON* person = static_cast<PERSON*>(persons.items[i]))
        {
            person->first_name = database->get_name_entry(person->first_name_id);
            person->last_name = database->get_name_entry(person->last_name_id);
            person->nick_name = database->get_name_entry(person->nick_name_id);
        }
}
} // namespace database_load_impl

// --- opening ---

bool DATABASE::open_database()
{
    using namespace database_load_impl;
    // A conversion that fails after the load went through must leave the program as
    // it was, like a load that fails.
    const PROGRAM_STATE before(this);
    copy_report_files = is_old_data_format() ? 1 : 0;
    set_old_data_format(false);
    const bool timed = are_performance_tests_enabled();
    const uint32_t started_msec = timed ? get_milliseconds() : 0;
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait, loading database...", "Initializing", 18, false);
    create_folder_tree();
    // A save that was killed is finished or swept away before anything is read.
    // Then every file is checked against the checksums the save gave it: a file damaged
    // on disk since is refused before its data is used (and written back).
    std::string problem = "could not finish the last save of the game";
    if (game_folder == nullptr || !finish_database_commit(game_folder->path_text(), &problem) ||
        !check_database_sums(game_folder->path_text(), &problem))
    {
        bar.close_progress_bar();
        error_msgbox(("DATABASE::open_database - " + problem).c_str());
        return false;
    }
    DATABASE_PERSISTENCE_HOOKS& hooks = database_persistence_hooks();
    hooks.prepare_load(this);
    default_reserve_size = 1;
    const bool loaded = load_database();
    default_reserve_size = 50;
    if (!loaded)
    {
        bar.close_progress_bar();
        set_old_data_format(false);
        return false;
    }
    const int32_t shown = hooks.get_current_league_id(this);
    if ((shown == 0 || get_league(shown) == nullptr) && world->leagues.count > 0)
        hooks.set_current_league_id(this, static_cast<LEAGUE*>(world->leagues.items[0])->league_id);
    world->nations.sort(&compare_nations_by_short_name, 0);
    refill_waiver_wires();
    game_loaded = 1;
    // Days simulated after the last save left lines in the history files; cut them.
    const CALENDAR_DATE loaded_date = world->date;
    world->check_date_simulated(loaded_date);
    load_almanac_list();
    if (world->league_file_name.length() == 0)
        world->league_file_name = game_name;
    hooks.finish_open(this);
    forget_cached_best_positions();
    if (timed)
        log_load_time(get_milliseconds() - started_msec);
    bar.close_progress_bar();

    // A game of an older format is rewritten in the current one at once. It is saved
    // into a copy of its folder that replaces the original only once the save went
    // through, so a failure leaves the old game as it was.
    const bool convert = is_old_data_format() || !get_database_load_state(this).headed_files;
    set_old_data_format(false);
    if (convert && !convert_old_game())
    {
        before.restore();
        return false;
    }
    if (DATABASE_FILE_LISTENER* listener = get_database_file_listener())
        listener->game_opened(*this);
    return true;
}

bool DATABASE::load_database()
{
    using namespace database_load_impl;
    game_loaded = 0;
    APP_HOOKS& bar = app_hooks();
    const PROGRAM_STATE before(this);
    auto fail = [&bar, &before](const char* text) {
        before.restore();
        bar.close_progress_bar();
        error_msgbox(text);
        return false;
    };
    DATABASE_LOAD_STATE& state = get_database_load_state(this);
    state = DATABASE_LOAD_STATE();

    bar.set_progress_bar_message("Loading Leagues");
    bar.step_progress_bar();
    if (!load_world())
        return fail("DATABASE::load_database - could not load world file");
    state.headed_files = world->get_format_version() >= 5;
    if (!state.headed_files)
        for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
            set_data_version(entry, 1);

    if (game_folder != nullptr && does_file_exist("options.dat", *game_folder))
    {
        DATABASE_PERSISTENCE_HOOKS& hooks = database_persistence_hooks();
        hooks.set_current_league_id(this, 0);
        int32_t version = 0;
        int32_t count = 0;
        DATA_FILE* file = open_game_file(this, "options.dat", 0, &version, &count);
        int32_t league_id = 0;
        const bool ok = file != nullptr && file->read_long(&league_id);
        close_data_file(file);
        if (!ok)
            return fail("DATABASE::load_database - could not load options file");
        options_league_id = league_id;
        hooks.set_current_league_id(this, league_id);
    }

    for (const LOAD_STEP& step : load_steps)
    {
        if (step.progress_text != nullptr)
        {
            bar.set_progress_bar_message(step.progress_text);
            bar.step_progress_bar();
        }
        if (!(this->*step.loader)() && step.failure != nullptr)
            return fail(step.failure);
    }
    link_person_names(this, players);
    link_person_names(this, coaches);
    link_person_names(this, human_managers);

    std::string side_problem;
    if (!load_database_side_files(this, &side_problem))
    {
        side_problem = "DATABASE::load_database - " + side_problem;
        return fail(side_problem.c_str());
    }

    bar.set_progress_bar_message("Checking Database");
    bar.step_progress_bar();
    check_database();
    world->settle_ftp_password();
    world->member_copy = world->load_member_copy_mark(game_name.c_str()) ? 1 : 0;
    // A manager's copy keeps his login in his private file, not in its own files.
    if (world->member_copy != 0)
        for (int32_t i = 0; i < human_managers.count; ++i)
        {
            auto* manager = static_cast<HUMAN_MANAGER*>(human_managers.items[i]);
            std::string hash;
            if (manager != nullptr && manager->password.length() == 0 &&
                read_own_login_hash(world->league_file_name.c_str(), manager->id, &hash))
                manager->password = hash.c_str();
        }
    bar.set_progress_bar_message("Finalizing");
    bar.step_progress_bar();
    database_persistence_hooks().finalize_load(this);
    return true;
}

bool DATABASE::load_world()
{
    if (game_folder == nullptr)
        return false;
    DATA_FILE* file = game_folder->open_data_file("world.dat", DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    clear_league_cache();
    delete world;
    world = new WORLD();
    const bool ok = world->get_from_data_device(file) && !file->has_failed();
    close_data_file(file);
    // The league pictures, unless the caller reads the game only to rewrite it.
    if (ok && make_missing_team_logos != 0)
        for (int32_t i = 0; i < world->leagues.count; ++i)
            if (auto* league = static_cast<LEAGUE*>(world->leagues.items[i]); league != nullptr)
            {
                FOLDER logos("$MYCUSTDATA");
                if (!(html_images_folder != nullptr && league->load_logo(html_images_folder)) &&
                    logos.enter("logos", false))
                    league->load_logo(&logos);
            }
    return ok;
}

// --- the loaders of the files ---

bool DATABASE::load_nations()
{
    using namespace database_load_impl;
    if (world == nullptr)
        return false;
    if (game_folder == nullptr || !does_file_exist("nations2.dat", *game_folder))
        return database_persistence_hooks().load_nations_txt(this);
    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_game_file(this, "nations2.dat", DATA_VERSION_NATIONS2, &version, &count);
    if (file == nullptr)
        return false;
    get_database_load_state(this).nations2_version = version;
    bool ok = count <= world->nations.count;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        NATION* nation = static_cast<NATION*>(world->nations.items[i]);
        ok = nation != nullptr && nation->read_nations2_record(file) && !file->has_failed();
        if (!ok)
            break;
        // Shares are per mille: one outside 0..1000 is a damaged record, and the sum
        // is taken in 64 bits so no stored value can wrap it.
        int64_t sum = 0;
        for (int32_t share : nation->ethnicity_pct)
        {
            ok = ok && share >= 0 && share <= 1000;
            sum += share;
        }
        if (!ok)
            break;
        if (sum < 1000)
            nation->ethnicity_pct[2] = static_cast<int32_t>(1000 - sum) + nation->ethnicity_pct[2];
    }
    close_data_file(file);
    return ok;
}

bool DATABASE::load_names()
{
    using namespace database_load_impl;
    clear_name_pool();
    // Thousands of short names: no spare room in their strings.
    const int32_t reserve = default_reserve_size;
    default_reserve_size = 0;
    const bool ok = load_records<PERSON_NAME>(this, "names.dat", DATA_VERSION_NAMES, false, names,
                                              [] { return new PERSON_NAME(); });
    default_reserve_size = reserve > 0 ? reserve : 0;
    for (int32_t i = 0; i < names.count; ++i)
    {
        PERSON_NAME* entry = static_cast<PERSON_NAME*>(names.items[i]);
        if (entry->text.length() == 0)
            entry->text = entry->is_first_name ? "Joe" : "Smith";
        if (entry->name_group < 0 || entry->name_group >= DATABASE_NAME_LANGUAGES || entry->is_nick_name ||
            entry->is_excluded)
            continue;
        if (entry->is_first_name)
        {
            first_names_by_language[entry->name_group].add(entry);
            first_name_weights[entry->name_group] += entry->weight;
        }
        else
        {
            last_names_by_language[entry->name_group].add(entry);
            last_name_weights[entry->name_group] += entry->weight;
        }
    }
    return ok;
}

bool DATABASE::load_ethnicities()
{
    using namespace database_load_impl;
    free_ethnicities();
    if (game_folder == nullptr || !does_file_exist("ethnicities.dat", *game_folder))
    {
        load_ethnicities_txt();
        return true;
    }
    const int32_t reserve = default_reserve_size;
    default_reserve_size = 0;
    const bool ok = load_records<PERSON_ETHNICITY>(this, "ethnicities.dat", DATA_VERSION_ETHNICITIES, false,
                                                   ethnicities, [] { return new PERSON_ETHNICITY(); });
    default_reserve_size = reserve > 0 ? reserve : 0;
    return ok;
}

bool DATABASE::load_teams()
{
    using namespace database_load_impl;
    free_teams();
    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_game_file(this, "teams.dat", DATA_VERSION_TEAMS, &version, &count);
    if (file == nullptr)
        return false;
    const bool reduced = world != nullptr && world->get_format_version() <= 3;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        TEAM* team = new TEAM("", "", "");
        ok = team->read_team_record(file, version, reduced) && !file->has_failed() && teams.add(team);
        if (!ok)
            delete team;
        // A team whose palette was never set keeps it unset for the logo pass.
        else if (!team->deleted &&
                 !(team->background_color == 1 && team->third_color == 2 && team->text_color == 0))
            team->normalize_colors();
        if (ok)
            team->load_logo_image(html_images_folder, make_missing_team_logos != 0, this);
    }
    close_data_file(file);
    if (!ok)
        return false;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team->league_id > 0)
            if (LEAGUE* league = get_league(team->league_id))
                team->level = league->league_level;
    }
    // Organisations are walked from their top club down.
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.items[i])->sort_affiliates_by_level(this);
    return true;
}

bool DATABASE::load_parks()
{
    using namespace database_load_impl;
    free_parks();
    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_game_file(this, "parks.dat", DATA_VERSION_PARKS, &version, &count);
    if (file == nullptr)
        return false;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        PARK* park = new PARK();
        ok = park->read_record(file, version) && !file->has_failed() && parks.add(park);
        if (!ok)
            delete park;
        else if (park->temperature[0] == 0)
            park->assign_weather(this);
    }
    close_data_file(file);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team != nullptr && team->park_id > parks.count)
            team->park_id = 1;
    }
    return ok;
}

bool DATABASE::load_weather()
{
    using namespace database_load_impl;
    free_weather();
    if (game_folder == nullptr || !does_file_exist("weather.dat", *game_folder))
    {
        load_weather_txt();
        for (int32_t i = 0; i < parks.count; ++i)
            if (PARK* park = static_cast<PARK*>(parks.items[i]))
                park->assign_weather(this);
        return true;
    }
    return load_records<WEATHER>(this, "weather.dat", DATA_VERSION_WEATHER, false, weather,
                                 [] { return new WEATHER(); });
}

bool DATABASE::load_coaches()
{
    using namespace database_load_impl;
    free_coaches();
    if (!load_records<COACH>(this, "coaches.dat", DATA_VERSION_COACHES, false, coaches, [] { return new COACH(); }))
        return false;
    // Offers are ranked by a value computed from the clubs as they stand, not stored.
    for (int32_t i = 0; i < coaches.count; ++i)
        if (COACH* coach = static_cast<COACH*>(coaches.items[i]))
            coach->rank_contract_offers();
    // A coach without a club has no scouting work to carry on.
    for (int32_t i = 0; i < coaches.count; ++i)
        if (COACH* coach = static_cast<COACH*>(coaches.items[i]); coach != nullptr && coach->team_id == 0)
        {
            coach->current_task.busy = 0;
            coach->current_task.type = 0;
            coach->current_task.data = 0;
        }
    // A club's staff belong to it, whatever the coach records say.
    PTRARRAY staff(20);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
        if (team == nullptr)
            continue;
        staff.clear();
        team->get_staff_members(&staff, this);
        for (int32_t k = 0; k < staff.count; ++k)
        {
            COACH* coach = static_cast<COACH*>(staff.items[k]);
            coach->team_id = team->team_id;
            coach->league_id = team->league_id;
            coach->organization_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
        }
    }
    return true;
}

bool DATABASE::load_scouting_sets()
{
    using namespace database_load_impl;
    free_scouting_sets();
    return load_records<SCOUTING_SET>(this, "scouting.dat", DATA_VERSION_SCOUTING, true, scouting_sets,
                                      [] { return new SCOUTING_SET(); });
}

bool DATABASE::load_trades()
{
    using namespace database_load_impl;
    free_trades();
    return load_records<TRADE>(this, "trades.dat", DATA_VERSION_TRADES, true, trades, [] { return new TRADE(); },
                               TRADE_STORED_SIZE, TRADE_MAX_COUNT);
}

bool DATABASE::load_human_managers()
{
    using namespace database_load_impl;
    free_human_managers();
    if (!load_records<HUMAN_MANAGER>(this, "human_managers.dat", DATA_VERSION_HUMAN_MANAGERS, true, human_managers,
                                     [] { return new HUMAN_MANAGER(); }))
        return false;
    for (int32_t k = 1; k <= human_managers.count; ++k)
    {
        HUMAN_MANAGER* manager = static_cast<HUMAN_MANAGER*>(human_managers.items[k - 1]);
        if (TEAM* team = get_team(manager->team_id))
        {
            if (manager->league_id == 0)
                manager->league_id = team->league_id;
            if (manager->organization_id == 0)
                manager->organization_id = team->parent_team_id > 0 ? team->parent_team_id : team->team_id;
        }
        if (world != nullptr && k == world->current_manager_id)
            current_manager = manager;
    }
    if (current_manager == nullptr && human_managers.count > 0)
        current_manager = static_cast<HUMAN_MANAGER*>(human_managers.items[0]);
    if (current_manager == nullptr)
    {
        if (HUMAN_MANAGER* manager = database_persistence_hooks().make_default_manager(this))
        {
            add_human_manager(manager);
            current_manager = manager;
        }
    }
    if (current_manager != nullptr && current_manager->league_id > 0)
        database_persistence_hooks().set_current_league_id(this, current_manager->league_id);
    return true;
}

namespace database_load_impl
{
// An offer nobody answered in two months is dropped.
// The days an offer stays on its player's list.
constexpr int32_t OFFER_LISTED_DAYS = 30;

bool is_stale_contract_offer(const CONTRACT_OFFER& offer, int32_t age)
{
    return !offer.answered && age > 60;
}

#ifndef NDEBUG
// What the daily withdrawal's mark of a settled offer stands on: it is withdrawn, or
// answered and on no list of its player.
bool stays_settled(const DATABASE& database, const CONTRACT_OFFER* offer)
{
    if (offer == nullptr || offer->withdrawn)
        return true;
    if (!offer->answered)
        return false;
    const PLAYER* player = offer->player_id > 0 && offer->player_id <= database.players.count
                               ? static_cast<const PLAYER*>(database.players.items[offer->player_id - 1])
                               : nullptr;
    if (player != nullptr)
        for (int32_t j = 0; j < player->contract_offers.count; ++j)
            if (player->contract_offers.items[j] == offer)
                return false;
    return true;
}
#endif
} // namespace database_load_impl

void DATABASE::withdraw_stale_contract_offers()
{
    using database_load_impl::is_stale_contract_offer;
    using database_load_impl::OFFER_LISTED_DAYS;
    if (world == nullptr)
        return;
    reserve_contract_offer_marks(static_cast<size_t>(contract_offers.count));
#ifndef NDEBUG
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (contract_offers_settled[static_cast<size_t>(i)] != 0)
            assert(database_load_impl::stays_settled(*this, static_cast<const CONTRACT_OFFER*>(contract_offers.items[i])) &&
                   "a settled contract offer was sent again or put back on a player's list");
#endif
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        if (contract_offers_settled[static_cast<size_t>(i)] != 0)
            continue;
        auto* offer = static_cast<CONTRACT_OFFER*>(contract_offers.items[i]);
        if (offer == nullptr)
            continue;
        if (offer->withdrawn)
        {
            set_contract_offer_settled(i, OFFER_SETTLED_WITHDRAWN);
            continue;
        }
        const int32_t age = world->date.get_days_since(offer->offer_date);
        // Reading a save attaches no offer older than 30 days to its player: one still
        // listed here would be withdrawn with his other offers later and free its slot
        // for the next offer, where the reopened game's stays taken.
        const bool stale = is_stale_contract_offer(*offer, age);
        if (!stale && age <= OFFER_LISTED_DAYS)
            continue;
        if (stale)
            offer->withdrawn = 1;
        PLAYER* player = offer->player_id > 0 && offer->player_id <= players.count
                             ? static_cast<PLAYER*>(players.items[offer->player_id - 1])
                             : nullptr;
        if (player != nullptr)
            for (int32_t j = player->contract_offers.count - 1; j >= 0; --j)
                if (player->contract_offers.items[j] == offer)
                    player->contract_offers.remove_at(j);
        // Off his list and answered (or withdrawn), it asks nothing more of this walk
        // whatever the date: an unanswered one stays looked at until it goes stale.
        if (offer->withdrawn || offer->answered)
            set_contract_offer_settled(i, offer->withdrawn ? OFFER_SETTLED_WITHDRAWN : OFFER_SETTLED_ANSWERED);
    }
}

bool DATABASE::load_contract_offers()
{
    using namespace database_load_impl;
    free_contract_offers();
    if (!load_records<CONTRACT_OFFER>(this, "offers.dat", DATA_VERSION_OFFERS, true, contract_offers,
                                      [] { return new CONTRACT_OFFER(); }))
        return false;
    index_contract_offers_by_club();
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(contract_offers.items[i]);
        const int32_t age = world != nullptr ? world->date.get_days_since(offer->offer_date) : 0;
        if (is_stale_contract_offer(*offer, age))
        {
            offer->withdrawn = 1;
            continue;
        }
        if (offer->withdrawn || age > OFFER_LISTED_DAYS)
            continue;
        if (offer->player_id <= 0 || offer->player_id > players.count)
            continue;
        PLAYER* player = get_player(offer->player_id);
        if (player == nullptr || (!player->free_agent && offer->offer_kind == CONTRACT_OFFER_NEW_CONTRACT))
            continue;
        // Of one team's offers to one player only the newest stays attached.
        bool attach = true;
        for (int32_t j = 0; j < player->contract_offers.count;)
        {
            CONTRACT_OFFER* listed = static_cast<CONTRACT_OFFER*>(player->contract_offers.items[j]);
            if (listed->contract_team_id != offer->contract_team_id)
            {
                ++j;
                continue;
            }
            if (is_later_offer(listed, offer))
            {
                attach = false;
                ++j;
                continue;
            }
            player->contract_offers.remove_at(j);
            listed->withdrawn = 1;
        }
        if (attach)
            player->contract_offers.add(offer);
        else
            offer->withdrawn = 1;
    }
    return true;
}

bool DATABASE::load_messages()
{
    using namespace database_load_impl;
    free_messages();
    if (game_folder == nullptr || !does_file_exist("messages.dat", *game_folder))
        return true;
    // A messages.dat that cannot be read fails the load: taking it as empty would let
    // the next save write the mail away.
    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_game_file(this, "messages.dat", DATA_VERSION_MESSAGES, &version, &count);
    if (file == nullptr)
        return false;
    const int32_t message_size =
        MAIL_MESSAGE_STORED_SIZE - (version >= MAIL_MESSAGE_TEXT_CHANGED_VERSION ? 0 : 1);
    // The load step reports the failure; a count the bytes left cannot hold is one.
    bool ok = count <= get_device_bytes_left(file) / message_size;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        MAIL_MESSAGE* message = new MAIL_MESSAGE();
        ok = read_database_record(message, file) && messages.add(message);
        if (!ok)
            delete message;
    }
    int32_t recipient_count = 0;
    ok = ok &&
         read_record_count(file, &recipient_count, max_stored_recipients, MESSAGE_RECIPIENT_STORED_SIZE);
    for (int32_t i = 0; ok && i < recipient_count; ++i)
    {
        MESSAGE_RECIPIENT* recipient = new MESSAGE_RECIPIENT();
        ok = read_database_record(recipient, file) && message_recipients.add(recipient);
        if (!ok)
            delete recipient;
    }
    close_data_file(file);
    if (!ok)
        return false;
    // Subjects and bodies: a message without its text file keeps empty texts.
    FOLDER texts(*game_folder);
    if (!texts.enter("messages", true))
        return false;
    for (int32_t i = 0; i < messages.count; ++i)
        if (MAIL_MESSAGE* message = static_cast<MAIL_MESSAGE*>(messages.items[i]))
            message->load_text_file(texts);
    return true;
}

bool DATABASE::load_faces()
{
    using namespace database_load_impl;
    free_faces();
    if (game_folder == nullptr || !does_file_exist("faces.dat", *game_folder))
        return true;
    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_game_file(this, "faces.dat", DATA_VERSION_FACES, &version, &count);
    if (file == nullptr)
        return false;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        PERSON_FACE* face = new PERSON_FACE(0, 0);
        ok = face->get_from_data_device_version(file, version) && !file->has_failed();
        PERSON* owner = nullptr;
        if (ok && !face->is_deleted() && face->person_id >= 0)
        {
            if (face->person_type == 0)
                owner = find_face_owner(players, face->person_id);
            else if (face->person_type == 1)
                owner = find_face_owner(coaches, face->person_id);
            else if (face->person_type == 2)
            {
                owner = find_face_owner(human_managers, face->person_id);
                if (owner == nullptr)
                    owner = find_face_owner(coaches, face->person_id);
            }
        }
        if (owner != nullptr && faces.add(face))
            owner->face = face;
        else
            delete face;
    }
    close_data_file(file);
    return ok;
}

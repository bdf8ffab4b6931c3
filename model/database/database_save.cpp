// The game folder and saving a game. A save never destroys the previous one: every file
// goes to a temporary name in the game folder, and only when every file was written,
// flushed and closed whole are they renamed into place. Until then the game in memory
// is not changed by the save either (what the save learns is applied after the renames).
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_file_listener.h"
#include "model/database/passwords_set_aside.h"
#include "model/teams/team_keys.h"
#include "model/database/database_save_records.h"
#include "model/database/database_save_set.h"
#include "model/database/database_side_files.h"
#include "model/database/file_checksum.h"
#include "model/database/injury.h"
#include "model/database/person_ethnicity.h"
#include "model/database/person_name.h"
#include "model/database/scouting_set.h"
#include "model/database/shipped_style_sheets.h"
#include "model/database/weather.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"
#include "util/txt_file_cache.h"

namespace database_save_impl
{
DATA_FILE* open_plain(const FOLDER& folder, const char* temporary_name)
{
    return folder.open_data_file(temporary_name, DATA_FILE_CREATE, DATA_FILE_MARKER);
}
DATABASE_SAVE_FILE_OPENER file_opener = open_plain;

DATABASE_PERSISTENCE_HOOKS default_hooks;
DATABASE_PERSISTENCE_HOOKS* hooks = &default_hooks;
DATABASE_FILE_LISTENER* file_listener = nullptr;

// One save at a time runs (main thread); it belongs to one database.
const DATABASE* saving_database = nullptr;
DATABASE_SAVE_SET* saving_set = nullptr;

bool save_and_close(DATABASE* database, int32_t)
{
    return database->save_database(true);
}

// The sub-folders of a game, in the order of DATABASE's members, with their paths.
struct SUB_FOLDER
{
    FOLDER* DATABASE::*member;
    const char* path;
};
constexpr SUB_FOLDER sub_folders[] = {
    {&DATABASE::news_folder, "news"},
    {&DATABASE::html_folder, "news/pages"},
    {&DATABASE::html_players_folder, "news/pages/players"},
    {&DATABASE::html_teams_folder, "news/pages/teams"},
    {&DATABASE::html_coaches_folder, "news/pages/coaches"},
    {&DATABASE::html_leagues_folder, "news/pages/leagues"},
    {&DATABASE::html_box_scores_folder, "news/pages/box_scores"},
    {&DATABASE::html_game_logs_folder, "news/pages/game_logs"},
    {&DATABASE::html_reports_folder, "news/pages/reports"},
    {&DATABASE::html_temp_folder, "news/pages/temp"},
    {&DATABASE::html_history_folder, "news/pages/history"},
    {&DATABASE::html_images_folder, "news/pages/images"},
    {&DATABASE::html_scripts_folder, "news/pages/scripts"},
    {&DATABASE::txt_leagues_folder, "news/txt/leagues"},
    {&DATABASE::txt_teams_folder, "news/txt/teams"},
    {&DATABASE::txt_players_folder, "news/txt/players"},
    {&DATABASE::replays_folder, "replays"},
    {&DATABASE::messages_folder, "messages"},
    {&DATABASE::import_export_folder, "import_export"},
    {&DATABASE::temp_folder, "temp"},
    {&DATABASE::ballcaps_folder, "ballcaps"},
    {&DATABASE::jerseys_folder, "jerseys"},
    {&DATABASE::settings_folder, "settings"},
};

// A game saved before its pages had their own folder kept them in news/html, the folder
// a user opens in a browser, where box scores linked to pages nobody wrote. They move
// once, whole, by one rename, so its box scores still show; news/html is from then on
// only ever a whole site.
void move_pages_of_older_game(const FOLDER& game)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path news = fs::path(game.get_path()) / "news";
    const fs::file_status old_pages = fs::symlink_status(news / "html", failed);
    if (!fs::is_directory(old_pages) || fs::exists(fs::symlink_status(news / "pages", failed)))
        return;
    fs::rename(news / "html", news / "pages", failed);
    if (failed)
        error_msgbox(("DATABASE::create_folder_tree - could not move news/html to news/pages: " +
                      failed.message()).c_str());
}

// Enters each "/"-separated component, creating what is missing.
bool enter_path(FOLDER& folder, const char* path)
{
    char component[FOLDER_PATH_SIZE];
    const char* start = path;
    while (*start)
    {
        const char* end = std::strchr(start, '/');
        size_t length = end ? static_cast<size_t>(end - start) : std::strlen(start);
        if (length >= sizeof(component))
            return false;
        std::memcpy(component, start, length);
        component[length] = 0;
        if (!folder.enter(component, true))
            return false;
        start += length;
        if (*start == '/')
            ++start;
    }
    return true;
}

void copy_when_missing(const FOLDER& source, const FOLDER& target, const char* name, bool always)
{
    if (always || !does_file_exist(name, target))
        source.copy_file(name, target, name);
}

// The bytes of a file, or nothing when it cannot be read.
bool read_bytes(const FOLDER& folder, const char* name, std::string* out)
{
    std::ifstream in(folder.get_path(name), std::ios::binary);
    if (!in)
        return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The game folder's style sheet follows the program's: copied when missing, replaced
// when it is a sheet the program shipped before (its user never edited it), kept when
// it is anything else (his own edits).
void refresh_style_sheet(const FOLDER& templates, const FOLDER& html, const char* name, bool always)
{
    std::string shipped, kept;
    if (always || !does_file_exist(name, html))
    {
        templates.copy_file(name, html, name);
        return;
    }
    if (!read_bytes(templates, name, &shipped) || !read_bytes(html, name, &kept) || kept == shipped)
        return;
    if (is_shipped_style_sheet(kept))
        templates.copy_file(name, html, name);
}

// One step of the saver table of save_database.
struct SAVE_STEP
{
    const char* progress_text; // null: no text and no step of its own
    bool (DATABASE::*saver)();
    const char* failure;
};
constexpr SAVE_STEP save_steps[] = {
    {"Saving Names", &DATABASE::save_names, "DATABASE::save_database - could not save names file"},
    {nullptr, &DATABASE::save_ethnicities, "DATABASE::save_database - could not save ethnicities file"},
    {"Saving Players", &DATABASE::save_players, "DATABASE::save_database - could not save players file"},
    {"Saving Coaches", &DATABASE::save_coaches, "DATABASE::save_database - could not save coaches file"},
    {"Saving Teams", &DATABASE::save_teams, "DATABASE::save_database - could not save teams file"},
    {"Saving Weather", &DATABASE::save_weather, "DATABASE::save_database - could not save weather file"},
    {"Saving Ballparks", &DATABASE::save_parks, "DATABASE::save_database - could not save ballparks file"},
    {"Saving Nation Data", &DATABASE::save_nations, "DATABASE::save_database - could not save nations file"},
    {"Saving Leagues", &DATABASE::save_world, "DATABASE::save_database - could not save leagues file"},
    {"Saving Scouting Sets", &DATABASE::save_scouting_sets,
     "DATABASE::save_database - could not save scouting file"},
    {"Saving Contract Offers", &DATABASE::save_contract_offers,
     "DATABASE::save_database - could not save offers file"},
    {"Saving Trades", &DATABASE::save_trades, "DATABASE::save_database - could not save trades file"},
    {"Saving Messages", &DATABASE::save_messages, "DATABASE::save_database - could not save messages file"},
    {"Saving Managers", &DATABASE::save_human_managers,
     "DATABASE::save_database - could not save managers file"},
    {"Saving News", nullptr, nullptr},
    {"Saving Faces", &DATABASE::save_faces, "DATABASE::save_database - could not save faces file"},
    {nullptr, &DATABASE::save_injuries, "DATABASE::save_database - could not save injuries file"},
};

bool write_options(DATABASE* database, DATABASE_SAVE_SET& set)
{
    DATA_FILE* file = set.create("options.dat");
    if (file == nullptr)
        return false;
    bool ok = database->write_dat_header(file, "options.dat", 2, 1) &&
              file->write_long(hooks->get_current_league_id(database));
    ok = set.finish(file) && ok;
    if (!ok)
        set.mark_failed();
    return ok;
}
} // namespace database_save_impl

// --- seams ---

DATABASE_SAVE_FILE_OPENER install_database_save_file_opener(DATABASE_SAVE_FILE_OPENER opener)
{
    DATABASE_SAVE_FILE_OPENER before = database_save_impl::file_opener;
    database_save_impl::file_opener = opener != nullptr ? opener : database_save_impl::open_plain;
    return before;
}

int32_t DATABASE_PERSISTENCE_HOOKS::get_current_league_id(const DATABASE* database)
{
    return database != nullptr ? database->options_league_id : 0;
}

void DATABASE_PERSISTENCE_HOOKS::set_current_league_id(DATABASE* database, int32_t league_id)
{
    if (database != nullptr)
        database->options_league_id = league_id;
}

DATABASE_PERSISTENCE_HOOKS* install_database_persistence_hooks(DATABASE_PERSISTENCE_HOOKS* hooks)
{
    DATABASE_PERSISTENCE_HOOKS* before = database_save_impl::hooks;
    database_save_impl::hooks = hooks != nullptr ? hooks : &database_save_impl::default_hooks;
    return before == &database_save_impl::default_hooks ? nullptr : before;
}

DATABASE_PERSISTENCE_HOOKS& database_persistence_hooks()
{
    return *database_save_impl::hooks;
}

DATABASE_FILE_LISTENER* install_database_file_listener(DATABASE_FILE_LISTENER* listener)
{
    DATABASE_FILE_LISTENER* before = database_save_impl::file_listener;
    database_save_impl::file_listener = listener;
    return before;
}

DATABASE_FILE_LISTENER* get_database_file_listener()
{
    return database_save_impl::file_listener;
}

void install_database_saver()
{
    install_database_save_hook(database_save_impl::save_and_close);
}

// --- the set of files of one save ---

std::string make_database_temporary_name(const char* name)
{
    return std::string(name) + ".saving";
}

// Sums the bytes of one file as they go to it; a write anywhere but at the end so far
// (a seek back, a gap) leaves the file to be measured by reading it.
struct DATABASE_SAVE_SET::WRITE_MEASURE
{
    FILE_CHECKSUM sum;
    int64_t size = 0;
    bool in_order = true;
    const DATA_FILE* file = nullptr; // the file being written, until it is finished
    bool finished = false;           // closed with every byte in the file
    bool superseded = false;         // the name was made again since

    static void note(void* context, int64_t raw_offset, const uint8_t* bytes, int32_t length)
    {
        auto* measure = static_cast<WRITE_MEASURE*>(context);
        if (!measure->in_order || raw_offset != measure->size || length < 0)
        {
            measure->in_order = false;
            return;
        }
        measure->sum.add(bytes, static_cast<size_t>(length));
        measure->size += length;
    }
};

DATABASE_SAVE_SET::DATABASE_SAVE_SET(const FOLDER& target) : folder(target)
{
    // A save this one would otherwise overwrite half-way is finished first: the
    // temporaries of a committed save must never be replaced while its record stands.
    if (!finish_database_commit(folder.path_text(), &problem))
        failed = true;
}

DATABASE_SAVE_SET::~DATABASE_SAVE_SET()
{
    if (!committed)
        abandon();
}

DATA_FILE* DATABASE_SAVE_SET::create(const char* name)
{
    // A set that failed writes nothing more: when the last save could not be finished,
    // its temporaries stay exactly as they are.
    if (failed)
        return nullptr;
    std::string temporary = make_database_temporary_name(name);
    // A temporary left by a crashed save (or a link planted under its name) goes
    // first: the save never writes through an existing entry.
    folder.delete_file(temporary.c_str());
    DATA_FILE* file = database_save_impl::file_opener(folder, temporary.c_str());
    if (file == nullptr)
    {
        failed = true;
        return nullptr;
    }
    if (!holds(name))
        names.emplace_back(name);
    // A file made again for the same name is summed afresh. Earlier measures stay for the
    // set's life: a file still open goes on telling its own.
    for (auto& [measured_name, earlier] : write_measures)
    {
        if (measured_name == name)
            earlier->superseded = true;
        if (earlier->file == file)
            earlier->file = nullptr;
    }
    auto measure = std::make_unique<WRITE_MEASURE>();
    measure->file = file;
    if (file->set_write_watcher(&WRITE_MEASURE::note, measure.get()))
        write_measures.emplace_back(name, std::move(measure));
    // A file abandoned unfinished may have left its address behind.
    std::erase_if(open_files, [file](const auto& entry) { return entry.first == file; });
    open_files.emplace_back(file, temporary);
    return file;
}

bool DATABASE_SAVE_SET::finish(DATA_FILE*& file)
{
    if (file == nullptr)
        return false;
    std::string temporary;
    for (size_t i = 0; i < open_files.size(); ++i)
        if (open_files[i].first == file)
        {
            temporary = open_files[i].second;
            open_files.erase(open_files.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    WRITE_MEASURE* measured = nullptr;
    for (auto& entry : write_measures)
        if (entry.second->file == file)
        {
            measured = entry.second.get();
            measured->file = nullptr;
        }
    if (!close_data_file(file))
    {
        failed = true;
        return false;
    }
    if (measured != nullptr)
        measured->finished = true;
    if (!temporary.empty())
        start_database_file_writeback(std::string(folder.path_text()) + "/" + temporary);
    return true;
}

bool DATABASE_SAVE_SET::holds(const char* name) const
{
    for (const std::string& held : names)
        if (held == name)
            return true;
    return false;
}

std::string DATABASE_SAVE_SET::add_folder_file(const FOLDER& other_folder, const char* name)
{
    std::string temporary = make_database_temporary_name(name);
    other_folder.delete_file(temporary.c_str());
    const auto [first, end] = folder_files_by_name.equal_range(name);
    for (auto at = first; at != end; ++at)
        if (folder_files[at->second].folder.is_same_folder(other_folder))
            return temporary;
    folder_files_by_name.emplace(name, folder_files.size());
    folder_files.push_back({other_folder, name});
    return temporary;
}

bool DATABASE_SAVE_SET::commit()
{
    if (failed || committed)
        return false;
    const std::string game = folder.path_text();
    std::vector<std::string> entries = names;
    for (const FOLDER_FILE& file : folder_files)
    {
        // Only files of the game's folder and of its own sub-folders go with the commit.
        const std::string path = file.folder.path_text();
        if (path == game)
        {
            entries.push_back(file.name);
            continue;
        }
        if (path.size() <= game.size() + 1 || path.compare(0, game.size(), game) != 0 || path[game.size()] != '/')
        {
            failed = true;
            return false;
        }
        entries.push_back(path.substr(game.size() + 1) + "/" + file.name);
    }
    std::vector<DATABASE_WRITTEN_FILE> written;
    for (const auto& [name, measure] : write_measures)
        if (measure->finished && measure->in_order && !measure->superseded)
            written.push_back({name, measure->size, measure->sum.finish()});
    if (!commit_database_files(game, entries, record_written, written, kept))
    {
        failed = true;
        return false;
    }
    committed = true;
    for (std::function<void()>& action : after_commit)
        action();
    after_commit.clear();
    return true;
}

void DATABASE_SAVE_SET::abandon()
{
    if (record_written)
    {
        // The record stands for these temporaries: the next open renames them.
        names.clear();
        folder_files.clear();
        folder_files_by_name.clear();
        after_commit.clear();
        return;
    }
    for (const std::string& name : names)
    {
        std::string temporary = make_database_temporary_name(name.c_str());
        folder.delete_file(temporary.c_str());
    }
    for (const FOLDER_FILE& file : folder_files)
        file.folder.delete_file(make_database_temporary_name(file.name.c_str()).c_str());
    names.clear();
    folder_files.clear();
    folder_files_by_name.clear();
    after_commit.clear();
}

DATABASE_SAVE_SET* get_database_save_set(const DATABASE* database)
{
    return database_save_impl::saving_database == database ? database_save_impl::saving_set : nullptr;
}

void set_database_save_set(const DATABASE* database, DATABASE_SAVE_SET* set)
{
    database_save_impl::saving_database = set != nullptr ? database : nullptr;
    database_save_impl::saving_set = set;
}

DATABASE_LOAD_STATE& get_database_load_state(DATABASE* database)
{
    if (!database->load_state)
        database->load_state = std::make_shared<DATABASE_LOAD_STATE>();
    return *database->load_state;
}

// --- SAVER_SCOPE ---

DATABASE_SAVER_SCOPE::DATABASE_SAVER_SCOPE(DATABASE* database)
{
    set = get_database_save_set(database);
    if (set == nullptr && database->game_folder != nullptr)
    {
        own = std::make_unique<DATABASE_SAVE_SET>(*database->game_folder);
        set = own.get();
    }
}

bool DATABASE_SAVER_SCOPE::end(bool ok)
{
    if (set == nullptr)
        return false;
    if (!ok)
        set->mark_failed();
    if (own)
    {
        if (ok && own->commit())
            return true;
        own->abandon();
        return false;
    }
    return ok && !set->has_failed();
}

// --- folders ---

bool DATABASE::create_game_folder()
{
    delete game_folder;
    game_folder = new FOLDER();
    if (!game_folder->set_from_path("$SAVEDGAMES", true))
        return false;
    return game_folder->enter(game_name.c_str(), true);
}

bool DATABASE::create_folder_tree()
{
    using namespace database_save_impl;
    delete game_folder;
    game_folder = new FOLDER();
    bool have_game = game_folder->set_from_path("$SAVEDGAMES", true) && game_folder->enter(game_name.c_str(), true);
    if (have_game)
        move_pages_of_older_game(*game_folder);
    for (const SUB_FOLDER& sub : sub_folders)
    {
        FOLDER*& slot = this->*sub.member;
        delete slot;
        slot = new FOLDER(*game_folder);
        if (have_game)
            enter_path(*slot, sub.path);
    }
    delete photos_folder;
    photos_folder = new FOLDER();
    if (photos_folder->set_from_path("$MYCUSTDATA"))
        photos_folder->enter("photos", true);
    if (!have_game)
        return true;

    FOLDER custom;
    if (!custom.set_from_path("$MYCUSTDATA"))
        return true;
    FOLDER ballcaps(custom);
    if (ballcaps.enter("ballcaps"))
    {
        copy_when_missing(ballcaps, *ballcaps_folder, "default_ballcap_texture.png", false);
        copy_when_missing(ballcaps, *ballcaps_folder, "readme.txt", false);
    }
    FOLDER templates(custom);
    if (templates.enter("templates"))
    {
        refresh_style_sheet(templates, *html_folder, "styles.css", copy_report_files != 0);
        FOLDER images(templates);
        if (images.enter("images"))
            copy_report_images(images, *html_images_folder, copy_report_files != 0);
        FOLDER scripts(templates);
        if (scripts.enter("scripts"))
            copy_sorttable_js(scripts, *html_scripts_folder, copy_report_files != 0);
    }
    FOLDER pictures(custom);
    if (pictures.enter("pictures"))
        copy_when_missing(pictures, *html_images_folder, "default_player_photo.jpg", copy_report_files != 0);
    return true;
}

// --- saving ---

bool DATABASE::save_database(bool close_after_saving)
{
    using namespace database_save_impl;
    // Nothing is written for a database without a loaded game: its files on disk (a
    // game that failed to load, or none) must stay as they are.
    if (!game_loaded)
        return false;
    // The files on disk are the world as it stood when the watched game opened; writing
    // the half-played game would count it again when it is played after a reopening.
    if (watched_game_open)
    {
        if (close_after_saving)
            close_database();
        return true;
    }
    if (game_folder == nullptr && !create_game_folder())
    {
        error_msgbox("DATABASE::save_database - could not create the game folder");
        return false;
    }
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait, saving database...", "Initializing", 19, false);

    DATABASE_SAVE_SET set(*game_folder);
    set_database_save_set(this, &set);
    const char* failure = nullptr;
    const std::string unfinished = "DATABASE::save_database - " + set.get_problem();
    if (set.has_failed())
        failure = unfinished.c_str();
    else if (!write_options(this, set))
        failure = "DATABASE::save_database - could not save options file";
    else
    {
        hooks->save_page_links(this);
        if (world != nullptr)
            world->current_manager_id = current_manager != nullptr ? current_manager->id : 0;
        check_database();
        forget_cached_best_positions();
        refill_waiver_wires();
        forget_last_active_rosters();
        // The active players are listed in the order they joined, which a new player
        // taking a deleted player's slot leaves out of id order; a reopened game lists
        // them by id, and the daily walk (and the week's development share by place in
        // the list) must take them alike in the game kept open.
        rebuild_active_players();
        for (const SAVE_STEP& step : save_steps)
        {
            if (step.progress_text != nullptr)
            {
                bar.set_progress_bar_message(step.progress_text);
                bar.step_progress_bar();
            }
            if (step.saver == nullptr)
            {
                flush_txt_file_cache();
                continue;
            }
            if (!(this->*step.saver)() || set.has_failed())
            {
                failure = step.failure;
                break;
            }
        }
    }
    std::string side_problem;
    if (failure == nullptr && !save_database_side_files(this, &side_problem))
    {
        side_problem = "DATABASE::save_database - " + side_problem;
        failure = side_problem.c_str();
    }
    set_database_save_set(this, nullptr);
    if (failure == nullptr && !set.commit())
        failure = "DATABASE::save_database - could not replace the saved files";
    if (failure != nullptr)
    {
        const bool decided = set.is_record_written();
        set.abandon();
        bar.close_progress_bar();
        error_msgbox(failure, decided ? "The save is completed when the game is next opened."
                                      : "The previous save of the game is unchanged.");
        return false;
    }
    // What is kept beside the files goes with this save, before a close forgets it.
    if (file_listener != nullptr)
        file_listener->game_saved(*this);
    if (close_after_saving)
    {
        bar.set_progress_bar_message("Closing Database");
        bar.step_progress_bar();
        close_database();
    }
    bar.close_progress_bar();
    return true;
}

bool DATABASE::save_names()
{
    return save_database_records<PERSON_NAME>(this, "names.dat", DATA_VERSION_NAMES, 2, names);
}

bool DATABASE::save_ethnicities()
{
    return save_database_records<PERSON_ETHNICITY>(this, "ethnicities.dat", DATA_VERSION_ETHNICITIES, 2, ethnicities);
}

bool DATABASE::save_coaches()
{
    return save_database_records<COACH>(this, "coaches.dat", DATA_VERSION_COACHES, COACH_DATA_VERSION, coaches);
}

bool DATABASE::save_teams()
{
    return save_database_records<TEAM>(this, "teams.dat", DATA_VERSION_TEAMS, TEAM_DATA_VERSION, teams);
}

bool DATABASE::save_weather()
{
    return save_database_records<WEATHER>(this, "weather.dat", DATA_VERSION_WEATHER, 2, weather);
}

bool DATABASE::save_parks()
{
    return save_database_records<PARK>(this, "parks.dat", DATA_VERSION_PARKS, PARK_DATA_VERSION, parks);
}

bool DATABASE::save_scouting_sets()
{
    return save_database_records<SCOUTING_SET>(this, "scouting.dat", DATA_VERSION_SCOUTING, 2, scouting_sets);
}

bool DATABASE::save_contract_offers()
{
    return save_database_records<CONTRACT_OFFER>(this, "offers.dat", DATA_VERSION_OFFERS, 2, contract_offers);
}

bool DATABASE::save_trades()
{
    return save_database_records<TRADE>(this, "trades.dat", DATA_VERSION_TRADES, 2, trades);
}

namespace
{
// Every login of a manager's copy in his private file, where the copy's loads take it from.
bool keep_member_logins_private(const DATABASE& database)
{
    const char* league = database.world->league_file_name.c_str();
    for (int32_t i = 0; i < database.human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database.human_managers.items[i]);
        if (manager == nullptr || manager->password.length() == 0)
            continue;
        std::string kept;
        if ((!read_own_login_hash(league, manager->id, &kept) || kept != manager->password.c_str()) &&
            !save_own_login_hash(league, manager->id, manager->password.c_str()))
            return false;
    }
    return true;
}
} // namespace

bool DATABASE::save_human_managers()
{
    // A manager's copy of an online league holds no login hash in its files (nothing to
    // attack offline): his login lives in his private file. Should that file not take it,
    // the hash stays in the copy rather than being lost.
    if (world != nullptr && world->member_copy != 0 && keep_member_logins_private(*this))
    {
        PASSWORDS_SET_ASIDE aside(this);
        return save_database_records<HUMAN_MANAGER>(this, "human_managers.dat", DATA_VERSION_HUMAN_MANAGERS, 4,
                                                    human_managers);
    }
    return save_database_records<HUMAN_MANAGER>(this, "human_managers.dat", DATA_VERSION_HUMAN_MANAGERS, 4, human_managers);
}

bool DATABASE::save_nations()
{
    if (world == nullptr)
        return false;
    DATABASE_SAVER_SCOPE scope(this);
    if (scope.set == nullptr)
        return false;
    DATA_FILE* file = scope.set->create("nations2.dat");
    if (file == nullptr)
        return scope.end(false);
    const int32_t count = world->nations.count;
    bool ok = write_dat_header(file, "nations2.dat", get_database_load_state(this).nations2_version, count);
    for (int32_t i = 0; ok && i < count; ++i)
    {
        NATION* nation = static_cast<NATION*>(world->nations.items[i]);
        ok = nation != nullptr && nation->write_nations2_record(file) && !file->has_failed();
    }
    ok = scope.set->finish(file) && ok;
    return scope.end(ok);
}

bool DATABASE::save_world()
{
    if (world == nullptr)
        return false;
    DATABASE_SAVER_SCOPE scope(this);
    if (scope.set == nullptr)
        return false;
    DATA_FILE* file = scope.set->create("world.dat");
    if (file == nullptr)
        return scope.end(false);
    bool ok = write_database_record(world, file);
    ok = scope.set->finish(file) && ok;
    return scope.end(ok);
}

bool DATABASE::save_messages()
{
    DATABASE_SAVER_SCOPE scope(this);
    if (scope.set == nullptr)
        return false;
    // The text files go beside messages.dat's temporary under temporary names of their
    // own, so they are replaced together with it or not at all.
    FOLDER texts(scope.set->get_folder());
    if (!texts.enter("messages", true))
        return scope.end(false);
    DATA_FILE* file = scope.set->create("messages.dat");
    if (file == nullptr)
        return scope.end(false);
    const int32_t count = messages.count;
    const int32_t recipient_count = message_recipients.count;
    set_data_version(DATA_VERSION_MESSAGES, MAIL_MESSAGE_TEXT_CHANGED_VERSION);
    bool ok = write_dat_header(file, "messages.dat", MAIL_MESSAGE_TEXT_CHANGED_VERSION, count);
    // Empty slots are written as placeholders so every id stays its record's place;
    // they go into the array only once the save has succeeded.
    std::vector<int32_t> filled_messages;
    std::vector<int32_t> filled_recipients;
    // Messages whose text file this save writes: their flag is stored as it will stand
    // once the files are in place (clear), so a save of an unchanged game repeats
    // messages.dat byte for byte.
    std::vector<std::pair<int32_t, MAIL_MESSAGE*>> texts_written;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        MAIL_MESSAGE* message = static_cast<MAIL_MESSAGE*>(messages.items[i]);
        MAIL_MESSAGE blank;
        if (message == nullptr)
        {
            blank.message_id = i + 1;
            filled_messages.push_back(i);
        }
        const MAIL_MESSAGE& record = message != nullptr ? *message : blank;
        uint8_t stored_text_changed = record.text_changed;
        if (record.text_changed)
        {
            const std::string name = record.get_text_file_name();
            const std::string temporary = scope.set->add_folder_file(texts, name.c_str());
            ok = record.write_text_file(texts, temporary.c_str());
            if (!ok)
                break;
            stored_text_changed = 0;
            texts_written.emplace_back(i, message);
        }
        else if (message != nullptr)
            // Its text file stays as it is: the checksum list goes on naming it.
            scope.set->keep(("messages/" + record.get_text_file_name()).c_str());
        ok = record.put_record(file, stored_text_changed) && !file->has_failed();
    }
    ok = ok && file->write_long(static_cast<uint32_t>(recipient_count));
    for (int32_t i = 0; ok && i < recipient_count; ++i)
    {
        MESSAGE_RECIPIENT* recipient = static_cast<MESSAGE_RECIPIENT*>(message_recipients.items[i]);
        if (recipient == nullptr)
        {
            MESSAGE_RECIPIENT blank;
            blank.id = i + 1;
            ok = write_database_record(&blank, file);
            filled_recipients.push_back(i);
        }
        else
            ok = write_database_record(recipient, file);
    }
    ok = scope.set->finish(file) && ok;
    if (ok)
        scope.set->after_commit.push_back([this, filled_messages, filled_recipients, texts_written]() {
            for (int32_t i : filled_messages)
                if (i < messages.count && messages.items[i] == nullptr)
                {
                    MAIL_MESSAGE* blank = new MAIL_MESSAGE();
                    blank->message_id = i + 1;
                    messages.items[i] = blank;
                }
            for (const auto& [i, message] : texts_written)
                if (i < messages.count && messages.items[i] != nullptr &&
                    (message == nullptr || messages.items[i] == message))
                    static_cast<MAIL_MESSAGE*>(messages.items[i])->text_changed = 0;
            for (int32_t i : filled_recipients)
                if (i < message_recipients.count && message_recipients.items[i] == nullptr)
                {
                    MESSAGE_RECIPIENT* blank = new MESSAGE_RECIPIENT();
                    blank->id = i + 1;
                    message_recipients.items[i] = blank;
                }
        });
    return scope.end(ok);
}

bool DATABASE::save_faces()
{
    DATABASE_SAVER_SCOPE scope(this);
    if (scope.set == nullptr)
        return false;
    DATA_FILE* file = scope.set->create("faces.dat");
    if (file == nullptr)
        return scope.end(false);
    auto is_saved = [](const PERSON_FACE* face) {
        return face != nullptr && !face->is_deleted() && face->person_id >= 0 && face->person_type <= 2;
    };
    int32_t count = 0;
    for (int32_t i = 0; i < faces.count; ++i)
        if (is_saved(static_cast<PERSON_FACE*>(faces.items[i])))
            ++count;
    set_data_version(DATA_VERSION_FACES, PERSON_FACE_DATA_VERSION);
    bool ok = write_dat_header(file, "faces.dat", PERSON_FACE_DATA_VERSION, count);
    for (int32_t i = 0; ok && i < faces.count; ++i)
    {
        PERSON_FACE* face = static_cast<PERSON_FACE*>(faces.items[i]);
        if (is_saved(face))
            ok = write_database_record(face, file);
    }
    ok = scope.set->finish(file) && ok;
    return scope.end(ok);
}

bool DATABASE::save_injuries()
{
    if (game_folder == nullptr)
        return false;
    DATABASE_SAVER_SCOPE scope(this);
    if (scope.set == nullptr)
        return false;
    DATA_FILE* file = scope.set->create("injuries.dat");
    if (file == nullptr)
        return scope.end(false);
    bool ok = file->write_long(static_cast<uint32_t>(injuries.count));
    for (int32_t i = 0; ok && i < injuries.count; ++i)
    {
        INJURY* injury = static_cast<INJURY*>(injuries.items[i]);
        ok = injury != nullptr && injury->put_to_data_device(file) && !file->has_failed();
    }
    ok = scope.set->finish(file) && ok;
    return scope.end(ok);
}

#include "text/template_cache.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "util/log_file.h"
#include "util/open_game.h"

PTRARRAY g_template_cache(500);
PTRARRAY g_basic_templates(50);

namespace template_cache_impl
{
constexpr const char* BASIC_TEMPLATE_FILES[BASIC_TEMPLATE_COUNT] = {
    "boxscores_page.tpl",
    "page_header_wide.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
    "scoreboard.tpl",
    "scoreboard_column_team_name_home.tpl",
    "scoreboard_column_team_name_home_leading.tpl",
    "scoreboard_column_team_name_visitor.tpl",
    "scoreboard_column_team_name_visitor_leading.tpl",
    "scoreboard_column_title.tpl",
    "scoreboard_column_value_home.tpl",
    "scoreboard_column_value_visitor.tpl",
    "boxscores_recap.tpl",
    "linescores_batting_header.tpl",
    "linescores_batting_line.tpl",
    "linescores_batting_totals.tpl",
    "linescores_batting_footer.tpl",
    "linescores_summary_title.tpl",
    "linescores_summary_text.tpl",
    "linescores_summary_player.tpl",
    "linescores_summary_caption.tpl",
    "linescores_pitching_header.tpl",
    "linescores_pitching_line.tpl",
    "linescores_pitching_footer.tpl",
    "game_notes_title.tpl",
    "game_notes_text.tpl",
    "game_notes_playername.tpl",
    "game_notes_caption.tpl",
    "league_title_bar.tpl",
    "league_title_bar_logo.tpl",
};

void delete_engines(PTRARRAY& list, const char* what)
{
    double total = 0.0;
    const int32_t count = list.count;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* engine = static_cast<TEMPLATES_ENGINE*>(list.items[i]);
        if (!engine)
            continue;
        total += engine->get_memory_size();
        delete engine;
    }
    list.free_all();
    char line[160];
    std::snprintf(line, sizeof line, "%s Number of items: %ld. Total buffer size: %.0f", what,
                  static_cast<long>(count), total);
    add_to_log_file("clear_templates", line);
}
}  // namespace template_cache_impl

const char* get_basic_template_file_name(int32_t number)
{
    if (number < 0 || number >= BASIC_TEMPLATE_COUNT)
        return nullptr;
    return template_cache_impl::BASIC_TEMPLATE_FILES[number];
}

namespace template_cache_impl
{
// The cached templates by lower-cased name, so a report run's tens of thousands of
// look-ups do not each walk the whole cache; kept up to date as templates are added,
// built again when the cache was emptied.
struct NAME_INDEX
{
    std::unordered_map<std::string, TEMPLATES_ENGINE*> by_name;
    int32_t indexed = 0;
    void* last = nullptr;

    static const std::string& key(const char* name)
    {
        static std::string k;
        k.clear();
        for (const char* p = name; *p; ++p)
            k.push_back(*p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p);
        return k;
    }
    // Pages ask by the same names row after row, many of them made afresh each time
    // ("player_report_career_" + kind + ...) and not always in the letter case the
    // engine was first asked by: a slot keeps the name as it was asked and the engine
    // found for it, and answers when the same text is asked again while the cache is as
    // the index saw it. A slot is chosen by the name's length and its first and last
    // bytes, so a name made again finds it; stale slots are told by the generation.
    static constexpr size_t RECENT_NAME = 64;
    struct RECENT
    {
        char name[RECENT_NAME] = {};
        TEMPLATES_ENGINE* engine = nullptr;
        uint32_t generation = 0;
    };
    // A report run asks for a few hundred templates: enough slots that few of them
    // share one.
    static constexpr size_t RECENT_SLOTS = 1024;
    RECENT recent[RECENT_SLOTS];
    uint32_t generation = 1;

    bool is_current(const PTRARRAY& cache) const
    {
        return cache.count >= indexed && (indexed == 0 || cache.items[indexed - 1] == last);
    }
    static size_t slot_of(const char* name)
    {
        const size_t length = std::strlen(name);
        uint64_t head = 0;
        uint64_t tail = 0;
        const size_t part = length < 8 ? length : 8;
        std::memcpy(&head, name, part);
        std::memcpy(&tail, name + length - part, part);
        uint64_t hash = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xFF51AFD7ED558CCDull) ^ length;
        hash ^= hash >> 29;
        hash *= 0xC4CEB9FE1A85EC53ull;
        return static_cast<size_t>(hash >> 54) % RECENT_SLOTS;
    }
    void forget()
    {
        by_name.clear();
        indexed = 0;
        last = nullptr;
        ++generation;
    }
    TEMPLATES_ENGINE* find(const PTRARRAY& cache, const char* name)
    {
        RECENT& slot = recent[slot_of(name)];
        if (slot.engine != nullptr && slot.generation == generation && is_current(cache) &&
            std::strcmp(slot.name, name) == 0)
            return slot.engine;
        TEMPLATES_ENGINE* found = find_by_name(cache, name);
        // Longer names go the long way every time.
        if (found != nullptr && std::strlen(name) < RECENT_NAME)
        {
            std::strcpy(slot.name, name);
            slot.engine = found;
            slot.generation = generation;
        }
        return found;
    }
    TEMPLATES_ENGINE* find_by_name(const PTRARRAY& cache, const char* name)
    {
        if (!is_current(cache))
            forget();
        for (; indexed < cache.count; ++indexed)
        {
            auto* engine = static_cast<TEMPLATES_ENGINE*>(cache.items[indexed]);
            if (const char* cached = engine->get_template_file_name())
                by_name.emplace(key(cached), engine);
            last = engine;
        }
        auto it = by_name.find(key(name));
        // The index only proposes: the cache's own comparison decides.
        if (it != by_name.end() && compare_no_case(it->second->get_template_file_name(), name) == 0)
            return it->second;
        return nullptr;
    }
};
NAME_INDEX name_index;

// What a cached engine was read from: the folders it was looked for in (the open game's
// and the data folder), the file's path, size and change time. Engines stay cached
// across single pages; after each page the next request of an engine checks its file
// once (one stat while the folders are the same), and a template edited since, or now
// found elsewhere (another game, another data folder), is read again.
struct SOURCE_STAMP
{
    std::string folders;
    std::string path;
    int64_t size = -1;
    int64_t changed_ns = -1;
    uint64_t inode = 0;
    TEMPLATE_KIND kind = TEMPLATE_KIND_REPORT;
    uint32_t checked = 0;
    bool same_file(const SOURCE_STAMP& o) const
    {
        return path == o.path && size == o.size && changed_ns == o.changed_ns && inode == o.inode;
    }
};
std::unordered_map<const TEMPLATES_ENGINE*, SOURCE_STAMP> stamps;
uint32_t check_round = 1;
int32_t checks_held = 0;
bool check_waiting = false;
// The folders templates are looked for in, worked out once per check round, and the
// open game's own folder of templates when it has one.
uint32_t folders_round = 0;
std::string round_folders;
std::string round_own_folder;

const std::string& current_folders()
{
    if (folders_round != check_round)
    {
        folders_round = check_round;
        const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
        round_folders = game != nullptr ? game->path_text() : std::string();
        round_folders += '|';
        round_folders += FOLDER("$MYCUSTDATA").path_text();
        round_own_folder.clear();
        struct stat info{};
        if (game != nullptr)
            if (std::string own = std::string(game->path_text()) + "/templates";
                ::stat(own.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                round_own_folder = std::move(own);
        // A game's own folder made or taken away sends every template to be looked for.
        round_folders += round_own_folder.empty() ? "|" : "|own";
    }
    return round_folders;
}

// Whether a template read from elsewhere now has a copy in the game's own folder, which
// comes first.
bool has_new_own_copy(const SOURCE_STAMP& stamp, const char* file_name)
{
    if (round_own_folder.empty() || stamp.kind == TEMPLATE_KIND_HELP || stamp.kind == TEMPLATE_KIND_HELP_2)
        return false;
    if (stamp.path.size() > round_own_folder.size() && stamp.path.starts_with(round_own_folder) &&
        stamp.path[round_own_folder.size()] == '/')
        return false;
    struct stat info{};
    return ::stat((round_own_folder + '/' + file_name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void stat_file(SOURCE_STAMP& stamp)
{
    struct stat info{};
    if (!stamp.path.empty() && ::stat(stamp.path.c_str(), &info) == 0)
    {
        stamp.size = static_cast<int64_t>(info.st_size);
        stamp.changed_ns = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        stamp.inode = static_cast<uint64_t>(info.st_ino);
    }
    else
    {
        stamp.size = stamp.changed_ns = -1;
        stamp.inode = 0;
    }
}

SOURCE_STAMP stamp_of(const char* file_name, TEMPLATE_KIND kind)
{
    SOURCE_STAMP stamp;
    stamp.kind = kind;
    stamp.checked = check_round;
    stamp.folders = current_folders();
    stamp.path = TEMPLATES_ENGINE::locate_template_file(file_name, kind);
    stat_file(stamp);
    return stamp;
}

void remember(TEMPLATES_ENGINE* engine, TEMPLATE_KIND kind)
{
    stamps[engine] = stamp_of(engine->get_template_file_name(), kind);
    engine->set_checked_round(check_round);
}

// Once per check round: the engine read again when its file changed or moved.
void check_source(TEMPLATES_ENGINE* engine)
{
    if (engine->get_checked_round() == check_round)
        return;
    auto it = stamps.find(engine);
    if (it == stamps.end())
        return;
    engine->set_checked_round(check_round);
    if (it->second.checked == check_round)
        return;
    SOURCE_STAMP now;
    if (it->second.folders == current_folders() && !it->second.path.empty())
    {
        // The same folders: only the file itself can have changed, unless the game's own
        // copy was put in beside it or, gone, leaves the data folder's in its place.
        now = it->second;
        now.checked = check_round;
        stat_file(now);
        if (now.size < 0 || has_new_own_copy(now, engine->get_template_file_name()))
            now = stamp_of(engine->get_template_file_name(), it->second.kind);
    }
    else
        now = stamp_of(engine->get_template_file_name(), it->second.kind);
    if (!now.same_file(it->second))
    {
        const KWEL_STRING name(engine->get_template_file_name());
        engine->load_template_file(name.c_str(), now.kind);
        // A file that went away is looked for again next time.
        if (now.size < 0)
            now = stamp_of(name.c_str(), now.kind);
    }
    it->second = now;
}
} // namespace template_cache_impl

void request_template_check()
{
    using namespace template_cache_impl;
    if (checks_held > 0)
    {
        check_waiting = true;
        return;
    }
    ++check_round;
}

void hold_template_checks(bool hold)
{
    using namespace template_cache_impl;
    checks_held += hold ? 1 : (checks_held > 0 ? -1 : 0);
    if (checks_held == 0 && check_waiting)
    {
        check_waiting = false;
        ++check_round;
    }
}

TEMPLATES_ENGINE* get_template(const char* file_name, bool add_to_cache, TEMPLATE_KIND kind)
{
    if (!file_name)
        return nullptr;
    if (TEMPLATES_ENGINE* known = template_cache_impl::name_index.find(g_template_cache, file_name))
    {
        template_cache_impl::check_source(known);
        known->clear_values();
        return known;
    }
    for (int32_t i = 0; i < g_template_cache.count; ++i)
    {
        auto* engine = static_cast<TEMPLATES_ENGINE*>(g_template_cache.items[i]);
        if (compare_no_case(engine->get_template_file_name(), file_name) == 0)
        {
            template_cache_impl::check_source(engine);
            engine->clear_values();
            return engine;
        }
    }
    auto* engine = new TEMPLATES_ENGINE();
    engine->load_template_file(file_name, kind);
    // A template that did not load is cached as well, so it is not read (and reported)
    // again on every request; its check reads it once it exists.
    if (add_to_cache)
    {
        g_template_cache.add(engine);
        template_cache_impl::remember(engine, kind);
    }
    return engine;
}

bool load_templates()
{
    for (int32_t n = g_basic_templates.count; n < BASIC_TEMPLATE_COUNT; ++n)
    {
        auto* engine = new TEMPLATES_ENGINE();
        if (!engine->load_template_file(template_cache_impl::BASIC_TEMPLATE_FILES[n], TEMPLATE_KIND_REPORT))
        {
            delete engine;
            return false;
        }
        g_basic_templates.add(engine);
        template_cache_impl::remember(engine, TEMPLATE_KIND_REPORT);
    }
    return true;
}

TEMPLATES_ENGINE* TEMPLATES_ENGINE::load_template_from_cache(int32_t number)
{
    if (number >= g_basic_templates.count)
    {
        if (g_basic_templates.count > 0)
        {
            error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates");
            return nullptr;
        }
        if (!load_templates())
        {
            error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - could not load templates");
            return nullptr;
        }
    }
    if (number < 0 || number >= g_basic_templates.count)
        return nullptr;
    auto* engine = static_cast<TEMPLATES_ENGINE*>(g_basic_templates.items[number]);
    template_cache_impl::check_source(engine);
    engine->clear_values();
    return engine;
}

bool clear_templates()
{
    // The index goes with the engines it points to.
    template_cache_impl::name_index.forget();
    template_cache_impl::stamps.clear();
    template_cache_impl::delete_engines(g_template_cache, "Deleting template objects.");
    template_cache_impl::delete_engines(g_basic_templates, "Deleting basic template objects.");
    return true;
}

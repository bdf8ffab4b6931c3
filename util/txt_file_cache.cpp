#include "util/txt_file_cache.h"

#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/open_game.h"
#include "util/replacing_file.h"
#include "util/tagged_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

int32_t max_txt_file_cache_size = TXT_FILE_CACHE_DEFAULT_SIZE;
TXT_FILE_CACHE* txt_file_cache = nullptr;

namespace
{
uint64_t history_writes = 0;
}

uint64_t get_history_write_count()
{
    return history_writes;
}

void count_history_write()
{
    ++history_writes;
}

namespace txt_file_cache_impl
{
constexpr TXT_FILE_TYPE first_kind = TXT_FILE_LEAGUE_TRANSACTIONS;
constexpr TXT_FILE_TYPE last_kind = TXT_FILE_PLAYER_HISTORY;

// Name pattern and folder of each kind, from the first kind on.
struct KIND_ROW
{
    const char* pattern;
    OPEN_GAME_FOLDER folder;
};
constexpr KIND_ROW kinds[] = {
    {"league_%ld_transactions.txt", OPEN_GAME_FOLDER_TXT_LEAGUES},
    {"league_%ld_all_transactions.txt", OPEN_GAME_FOLDER_TXT_LEAGUES},
    {"league_%ld_news.txt", OPEN_GAME_FOLDER_TXT_LEAGUES},
    {"league_%ld_injuries.txt", OPEN_GAME_FOLDER_TXT_LEAGUES},
    {"league_%ld_draft_log.txt", OPEN_GAME_FOLDER_TXT_LEAGUES},
    {"team_%ld_transactions.txt", OPEN_GAME_FOLDER_TXT_TEAMS},
    {"team_%ld_all_transactions.txt", OPEN_GAME_FOLDER_TXT_TEAMS},
    {"team_%ld_news.txt", OPEN_GAME_FOLDER_TXT_TEAMS},
    {"team_%ld_injuries.txt", OPEN_GAME_FOLDER_TXT_TEAMS},
    {"team_%ld_development.txt", OPEN_GAME_FOLDER_TXT_TEAMS},
    {"player_%ld_history.txt", OPEN_GAME_FOLDER_TXT_PLAYERS},
};

bool is_known_kind(TXT_FILE_TYPE type)
{
    return type >= first_kind && type <= last_kind;
}

const KIND_ROW& get_kind(TXT_FILE_TYPE type)
{
    return kinds[type - first_kind];
}

// The bound copies of the cache: the game folder, then the three history folders.
constexpr int32_t bound_folder_count = 4;
int32_t get_bound_slot(OPEN_GAME_FOLDER folder)
{
    switch (folder)
    {
    case OPEN_GAME_FOLDER_TXT_LEAGUES:
        return 1;
    case OPEN_GAME_FOLDER_TXT_TEAMS:
        return 2;
    case OPEN_GAME_FOLDER_TXT_PLAYERS:
        return 3;
    default:
        return 0;
    }
}

// Buffer of the one file object a flush writes through: each group is a few lines, so
// a small buffer is enough and is allocated once for the life of the cache.
constexpr int32_t flush_buffer_size = 16384;

// A text needs converting when it holds bytes above 0x7F or escape runs; plain ASCII
// is its own UTF-8.
bool is_plain_ascii(const char* text, int32_t* length)
{
    const char* c = text;
    bool plain = true;
    for (; *c; ++c)
        if (static_cast<uint8_t>(*c) >= 0x80 || *c == TEXT_ESCAPE_RUN)
            plain = false;
    *length = static_cast<int32_t>(c - text);
    return plain;
}

void append_two_digits(char*& out, int32_t value)
{
    if (value <= 9)
        *out++ = '0';
    out += std::sprintf(out, "%hd", static_cast<short>(value));
}

struct GROUP_STATE
{
    std::unordered_map<uint64_t, int32_t> last_of_group; // key -> last item index seen
    std::vector<int32_t> next_in_group;                  // item index -> next of its group, -1
    std::vector<char> keep;                              // item index -> not written, kept
};

uint64_t make_group_key(TXT_FILE_TYPE type, int32_t id)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32) | static_cast<uint32_t>(id);
}

// The year goes in front of the extension: league_3_transactions_2007.txt.
std::string make_archived_name(const char* current, int32_t year)
{
    int length = static_cast<int>(std::strlen(current));
    int stem = length > 4 ? length - 4 : 0;
    char buffer[160];
    std::snprintf(buffer, sizeof(buffer), "%.*s_%ld%s", stem, current, static_cast<long>(year),
                  current + stem);
    return buffer;
}

GROUP_STATE& get_group_state()
{
    static GROUP_STATE state;
    return state;
}

TEMP_STRING_RING& get_ring()
{
    static TEMP_STRING_RING ring;
    return ring;
}
} // namespace txt_file_cache_impl

void set_max_txt_file_cache_size(int32_t value)
{
    max_txt_file_cache_size =
        (value < 1 || value > TXT_FILE_CACHE_MAX_SIZE) ? TXT_FILE_CACHE_DEFAULT_SIZE : value;
}

bool get_txt_file_name(TXT_FILE_TYPE type, int32_t id, int32_t year, KWEL_STRING& name)
{
    using namespace txt_file_cache_impl;
    if (!is_known_kind(type))
        return false;
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), get_kind(type).pattern, static_cast<long>(id));
    name = year != 0 ? make_archived_name(buffer, year).c_str() : buffer;
    return true;
}

const FOLDER* get_txt_file_folder(TXT_FILE_TYPE type)
{
    using namespace txt_file_cache_impl;
    if (!is_known_kind(type))
        return nullptr;
    return get_open_game_folder(get_kind(type).folder);
}

// ------------------------------------------------------------------ TXT_FILE_CACHE_ITEM

TXT_FILE_CACHE_ITEM::~TXT_FILE_CACHE_ITEM()
{
    std::free(text);
    text = nullptr;
    size = 0;
}

int32_t TXT_FILE_CACHE_ITEM::get_length() const
{
    return length;
}

void TXT_FILE_CACHE_ITEM::swap(TXT_FILE_CACHE_ITEM& other)
{
    std::swap(type, other.type);
    std::swap(id, other.id);
    std::swap(text, other.text);
    std::swap(size, other.size);
    std::swap(written, other.written);
    std::swap(kept, other.kept);
    std::swap(free, other.free);
    std::swap(length, other.length);
}

void TXT_FILE_CACHE_ITEM::clear()
{
    if (text)
        text[0] = '\0';
    length = 0;
    written = false;
    kept = false;
    free = true;
}

bool TXT_FILE_CACHE_ITEM::init(TXT_FILE_TYPE new_type, int32_t new_id, const CALENDAR_DATE* date,
                               const char* new_text)
{
    using namespace txt_file_cache_impl;
    if (new_text == nullptr)
        return true;
    if (new_text[0] == '\0')
    {
        type = TXT_FILE_CLEARED;
        id = 0;
        free = true;
        written = false;
        if (text)
            text[0] = '\0';
        length = 0;
        return true;
    }

    // Lines go to disk as UTF-8, the encoding the history readers decode.
    int32_t n = 0;
    std::string converted;
    const char* source = new_text;
    if (!is_plain_ascii(new_text, &n))
    {
        converted = convert_internal_to_utf8(new_text);
        source = converted.c_str();
        n = static_cast<int32_t>(converted.size());
    }

    // Room for eight date digits, the TAB, the "\n" and the terminator.
    int32_t needed = n + 11;
    if (text == nullptr)
    {
        int32_t wanted = needed < TXT_FILE_CACHE_MIN_BUFFER ? TXT_FILE_CACHE_MIN_BUFFER : needed;
        char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(wanted)));
        if (buffer == nullptr)
        {
            error_msgbox("TXT_FILE_CACHE_ITEM::init - could not create buffer", nullptr);
            return false;
        }
        text = buffer;
        size = wanted;
    }
    else if (size <= n + 10)
    {
        char* buffer = static_cast<char*>(std::realloc(text, static_cast<size_t>(needed)));
        if (buffer == nullptr)
        {
            error_msgbox("TXT_FILE_CACHE_ITEM::init - could not reallocate buffer", nullptr);
            return false;
        }
        text = buffer;
        size = needed;
    }

    type = new_type;
    id = new_id;
    written = false;
    free = false;

    char* out = text;
    if (date)
    {
        out += std::sprintf(out, "%hd", static_cast<short>(date->get_year()));
        append_two_digits(out, date->get_month());
        append_two_digits(out, date->get_day());
    }
    *out++ = '\t';
    std::memcpy(out, source, static_cast<size_t>(n));
    out += n;
    *out++ = '\n';
    *out = '\0';
    length = static_cast<int32_t>(out - text);
    return true;
}

// ------------------------------------------------------------------ TXT_FILE_CACHE

TXT_FILE_CACHE::TXT_FILE_CACHE(int32_t wanted)
{
    if (wanted < 1)
        wanted = max_txt_file_cache_size;
    if (wanted < 1 || wanted > TXT_FILE_CACHE_MAX_SIZE)
        wanted = TXT_FILE_CACHE_DEFAULT_SIZE;
    items = new (std::nothrow) TXT_FILE_CACHE_ITEM[static_cast<size_t>(wanted)];
    if (items == nullptr)
    {
        wanted = TXT_FILE_CACHE_FALLBACK_SIZE;
        items = new TXT_FILE_CACHE_ITEM[static_cast<size_t>(wanted)];
    }
    capacity = wanted;
    count = -1;
    bound_folders = new FOLDER[txt_file_cache_impl::bound_folder_count];
    flush_file = new DATA_FILE(txt_file_cache_impl::flush_buffer_size);
}

TXT_FILE_CACHE::~TXT_FILE_CACHE()
{
    flush_txt_file_cache();
    drop_kept_lines("TXT_FILE_CACHE::~TXT_FILE_CACHE - unwritten lines lost");

    int32_t used = 0;
    double total = 0;
    double largest = 0;
    for (int32_t i = 0; i < capacity; ++i)
    {
        if (!items[i].free)
            ++used;
        total += items[i].size;
        if (items[i].size > largest)
            largest = items[i].size;
    }
    char line[256];
    std::snprintf(
        line, sizeof(line),
        "Deleting text file cache. Number of items: %ld. Total buffer size: %.f. Max buffer size: %.f",
        static_cast<long>(used), total, largest);
    add_to_log_file("TXT_FILE_CACHE", line);

    delete[] items;
    delete[] bound_folders;
    delete flush_file;
}

const char* TXT_FILE_CACHE::get_bound_game_path() const
{
    return (bound && count >= 0) ? bound_folders[0].path_text() : "";
}

bool TXT_FILE_CACHE::bind_to_open_game()
{
    const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
    const FOLDER* leagues = get_open_game_folder(OPEN_GAME_FOLDER_TXT_LEAGUES);
    const FOLDER* teams = get_open_game_folder(OPEN_GAME_FOLDER_TXT_TEAMS);
    const FOLDER* players = get_open_game_folder(OPEN_GAME_FOLDER_TXT_PLAYERS);
    if (!is_game_open() || !game || !leagues || !teams || !players)
    {
        bound = false;
        return false;
    }
    bound_folders[0] = *game;
    bound_folders[1] = *leagues;
    bound_folders[2] = *teams;
    bound_folders[3] = *players;
    bound = true;
    return true;
}

void TXT_FILE_CACHE::drop_item(int32_t index, const char* why)
{
    KWEL_STRING message(why);
    log_error(message, items[index].text);
    items[index].clear();
}

bool TXT_FILE_CACHE::add_line_to_txt_file(TXT_FILE_TYPE type, int32_t id, const CALENDAR_DATE* date,
                                          const char* text)
{
    if (text == nullptr)
        return true;
    if (text[0] == '\0')
    {
        error_msgbox("TXT_FILE_CACHE::add_line_to_txt_file - empty text", nullptr);
        return true;
    }

    // The queued lines belong to the game they were queued for: when another game is
    // open now (or none), they are written out before this line is taken.
    if (count >= 0)
    {
        const FOLDER* game = is_game_open() ? get_open_game_folder(OPEN_GAME_FOLDER_GAME) : nullptr;
        if (!bound || game == nullptr || std::strcmp(game->path_text(), bound_folders[0].path_text()) != 0)
        {
            flush_txt_file_cache();
            // Lines the former game's folders would not take cannot follow it any more.
            drop_kept_lines(
                "TXT_FILE_CACHE::add_line_to_txt_file - dropped unwritten lines of a game no longer open");
        }
    }

    if (count >= capacity)
        flush_txt_file_cache();
    if (count >= capacity)
    {
        // A line of an unknown kind stopped the flush. It can never be written, and
        // keeping it would block every later line: drop such lines and write the rest.
        for (int32_t i = 0; i < count; ++i)
            if (!items[i].free && !txt_file_cache_impl::is_known_kind(items[i].type))
                drop_item(i, "TXT_FILE_CACHE::add_line_to_txt_file - dropped line of unknown txt file type");
        flush_txt_file_cache();
        if (count >= capacity)
        {
            // Every queued line waits for a file that will not take it.
            log_error(
                KWEL_STRING(
                    "TXT_FILE_CACHE::add_line_to_txt_file - cache full of unwritten lines, line dropped"),
                text);
            return true;
        }
    }

    if (count < 0)
    {
        if (!bind_to_open_game())
        {
            log_error(KWEL_STRING("TXT_FILE_CACHE::add_line_to_txt_file - no open game for line"), text);
            return true;
        }
        count = 0;
    }
    if (items[count].init(type, id, date, text))
        ++count;
    else
        items[count].clear();
    return true;
}

void TXT_FILE_CACHE::flush_txt_file_cache()
{
    using namespace txt_file_cache_impl;
    if (count < 0)
        return;
    count_history_write();

    // Chain the items of each file in queue order, so each group is found without
    // walking the whole queue again.
    GROUP_STATE& groups = get_group_state();
    groups.last_of_group.clear();
    groups.next_in_group.assign(static_cast<size_t>(count), -1);
    groups.keep.assign(static_cast<size_t>(count), 0);
    for (int32_t i = count - 1; i >= 0; --i)
    {
        const TXT_FILE_CACHE_ITEM& item = items[i];
        if (item.free || item.written)
            continue;
        uint64_t key = make_group_key(item.type, item.id);
        auto found = groups.last_of_group.find(key);
        if (found != groups.last_of_group.end())
        {
            groups.next_in_group[static_cast<size_t>(i)] = found->second;
            found->second = i;
        }
        else
            groups.last_of_group.emplace(key, i);
    }

    // A history folder that is gone (a game folder deleted beneath the program) would
    // make every file of it wait through all retries: its lines fail at once instead.
    bool folder_exists[bound_folder_count] = {};
    for (int32_t slot = 0; slot < bound_folder_count; ++slot)
        folder_exists[slot] = bound && FOLDER::is_folder(bound_folders[slot].path_text());

    for (int32_t i = 0; i < count; ++i)
    {
        TXT_FILE_CACHE_ITEM& first = items[i];
        if (first.free || first.written)
            continue;
        if (!is_known_kind(first.type))
        {
            error_msgbox("TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file type", nullptr);
            for (int32_t k = 0; k < i; ++k)
                if (groups.keep[static_cast<size_t>(k)])
                    items[k].written = false;
            return;
        }
        const KIND_ROW& kind = get_kind(first.type);
        char name[128];
        std::snprintf(name, sizeof(name), kind.pattern, static_cast<long>(first.id));
        int32_t slot = get_bound_slot(kind.folder);
        const FOLDER& folder = bound_folders[slot];

        bool open = folder_exists[slot] && open_group_file(folder, name, first.kept);
        // Where the file ended before this flush: a failed write is cut back to it, so
        // the kept lines go out whole at the next flush and nothing is written twice.
        int32_t old_size = open ? flush_file->get_size() : 0;
        bool write_failed = !open;
        for (int32_t j = i; j >= 0; j = groups.next_in_group[static_cast<size_t>(j)])
        {
            TXT_FILE_CACHE_ITEM& item = items[j];
            if (!write_failed && flush_file->write(item.text, item.get_length()) != item.get_length())
                write_failed = true;
            item.written = true;
        }
        if (open)
        {
            // Bytes still in the buffer reach the disk only here.
            bool closed = flush_file->close() && !flush_file->has_failed();
            if (!closed)
                write_failed = true;
            if (write_failed)
                ::truncate(folder.get_path(name), static_cast<off_t>(old_size));
        }
        if (write_failed)
        {
            for (int32_t j = i; j >= 0; j = groups.next_in_group[static_cast<size_t>(j)])
                groups.keep[static_cast<size_t>(j)] = 1;
            report_flush_failure(
                open ? "TXT_FILE_CACHE::flush_txt_file_cache - could not write line to target file: "
                     : "TXT_FILE_CACHE::flush_txt_file_cache - could not open target file for writing: ",
                name);
        }
    }

    // Lines that could not be written stay queued, in their order, for the next flush.
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        if (groups.keep[static_cast<size_t>(i)])
        {
            items[i].written = false;
            items[i].kept = true;
            if (i != kept)
                items[kept].swap(items[i]);
            ++kept;
        }
    }
    for (int32_t i = kept; i < count; ++i)
        items[i].clear();
    if (kept > 0)
        count = kept;
    else
    {
        count = -1;
        bound = false;
        failure_reported = false;
    }
}

bool TXT_FILE_CACHE::open_group_file(const FOLDER& folder, const char* name, bool failed_before)
{
    if (!failed_before)
        return open_data_file_savely_into(folder, name, SAVELY_UPDATE, true, flush_file);
    // A file that already failed is tried once: waiting through the retries again at
    // every flush of a simulated day would stall it.
    flush_file->clear_failed();
    if (folder.open_data_file_into(name, SAVELY_UPDATE, 0, flush_file))
        return true;
    return !does_file_exist(name, folder) && folder.open_data_file_into(name, SAVELY_CREATE, 0, flush_file);
}

void TXT_FILE_CACHE::report_flush_failure(const char* problem, const char* name)
{
    KWEL_STRING message(problem);
    message.append(name);
    if (failure_reported)
    {
        log_error(message);
        return;
    }
    // Shown once: a disk that stays full would otherwise raise a box at every flush of
    // a simulated day. The box returns when a flush has written everything again.
    failure_reported = true;
    message.append(" (its lines are kept for the next try)");
    report_error(message);
}

void TXT_FILE_CACHE::drop_kept_lines(const char* why)
{
    if (count < 0)
        return;
    char line[64];
    std::snprintf(line, sizeof(line), "%ld lines", static_cast<long>(count));
    log_error(KWEL_STRING(why), line);
    for (int32_t i = 0; i < count; ++i)
        items[i].clear();
    count = -1;
    bound = false;
    failure_reported = false;
}

// ------------------------------------------------------------------ free functions

void flush_txt_file_cache()
{
    if (txt_file_cache)
        txt_file_cache->flush_txt_file_cache();
}

void reset_txt_file_cache()
{
    delete txt_file_cache;
    txt_file_cache = nullptr;
    max_txt_file_cache_size = TXT_FILE_CACHE_DEFAULT_SIZE;
}

bool add_line_to_txt_file(TXT_FILE_TYPE type, int32_t id, int32_t year)
{
    KWEL_STRING name;
    if (!get_txt_file_name(type, id, year, name))
    {
        error_msgbox("add_line_to_txt_file - unknown txt file type", nullptr);
        return false;
    }
    // A player's history is never kept per season.
    if (type == TXT_FILE_PLAYER_HISTORY)
    {
        year = 0;
        get_txt_file_name(type, id, 0, name);
    }
    // Lines still queued for the file belong before it is started afresh.
    flush_txt_file_cache();
    const FOLDER* folder = get_txt_file_folder(type);
    if (folder == nullptr)
        return true;
    count_history_write();
    TEXT_FILE* file = folder->open_text_file(name.c_str(), 1, false);
    close_text_file(file);
    return true;
}

bool rename_txt_file(TXT_FILE_TYPE type, int32_t id, int32_t year)
{
    KWEL_STRING current;
    if (!get_txt_file_name(type, id, 0, current))
    {
        error_msgbox("rename_txt_file - unknown txt file type", nullptr);
        return false;
    }
    // The season's queued lines belong in the file that is archived now.
    flush_txt_file_cache();
    const FOLDER* folder = get_txt_file_folder(type);
    if (folder == nullptr || !does_file_exist(current.c_str(), *folder))
        return true;
    count_history_write();

    KWEL_STRING archived(txt_file_cache_impl::make_archived_name(current.c_str(), year).c_str());
    if (does_file_exist(archived.c_str(), *folder) && !folder->delete_file(archived.c_str()))
        log_error(KWEL_STRING("rename_txt_file - could not delete old/existing target file"),
                  archived.c_str());

    if (does_file_exist(current.c_str(), *folder))
    {
        if (folder->rename_file(current.c_str(), *folder, archived.c_str()))
            return true;
        log_error(KWEL_STRING("rename_txt_file - could not rename text file"), current.c_str());
        return false;
    }
    log_error(KWEL_STRING("rename_txt_file - source file not found"), current.c_str());
    return false;
}

KWEL_STRING read_player_history(int32_t person_id)
{
    using namespace txt_file_cache_impl;
    // The player's latest lines may still be queued.
    flush_txt_file_cache();

    KWEL_STRING result("", 16384);
    KWEL_STRING name;
    get_txt_file_name(TXT_FILE_PLAYER_HISTORY, person_id, 0, name);
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    TEXT_FILE* file = folder ? folder->open_text_file(name.c_str(), 0, false) : nullptr;
    if (file != nullptr)
    {
        constexpr int16_t line_limit = 4096;
        file->line_limit = line_limit;
        std::vector<char> buffer(line_limit);
        std::string line;
        std::string previous_date;
        bool first_entry = true;
        for (;;)
        {
            // A line longer than the limit comes in pieces; join them first.
            line.clear();
            bool got = false;
            while (file->read_line(buffer.data()))
            {
                got = true;
                line += buffer.data();
                if (file->line_was_complete())
                    break;
            }
            if (!got)
                break;
            if (line.size() < 9 || (line[8] != ' ' && line[8] != '\t'))
                continue;
            std::string date_text = line.substr(0, 8);
            if (date_text == previous_date)
            {
                if (!first_entry)
                    result.append(" ... ");
            }
            else
            {
                if (!previous_date.empty())
                    result.append("\n");
                int year = std::atoi(date_text.substr(0, 4).c_str());
                int month = std::atoi(date_text.substr(4, 2).c_str());
                int day = std::atoi(date_text.substr(6, 2).c_str());
                CALENDAR_DATE date;
                date.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month),
                              static_cast<int16_t>(year));
                const char* shown =
                    date.get_text_relative_to_today(DATE_FORMAT_MDY_DIGITS, true, &get_ring());
                result.append(shown ? shown : "");
                result.append(": ");
                previous_date = date_text;
            }
            KWEL_STRING event(line.c_str() + 9);
            convert_html_links_to_tagged_text(event);
            result.append(event);
            first_entry = false;
        }
        close_text_file(file);
    }
    if (result.length() == 0)
        result = translate("No history data found");
    return result;
}

namespace txt_file_cache_impl
{
// A history write that failed has been shown; the next ones are logged until one works.
bool history_write_failure_shown = false;
} // namespace txt_file_cache_impl

KWEL_STRING read_player_history_for_editing(int32_t person_id, bool* too_long)
{
    using namespace txt_file_cache_impl;
    flush_txt_file_cache();
    if (too_long != nullptr)
        *too_long = false;
    std::string text;
    KWEL_STRING name;
    get_txt_file_name(TXT_FILE_PLAYER_HISTORY, person_id, 0, name);
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    TEXT_FILE* file = folder ? folder->open_text_file(name.c_str(), 0, false) : nullptr;
    if (file != nullptr)
    {
        constexpr int16_t line_limit = 4096;
        file->line_limit = line_limit;
        std::vector<char> buffer(line_limit);
        std::string line;
        for (;;)
        {
            line.clear();
            bool got = false;
            while (file->read_line(buffer.data()))
            {
                got = true;
                line += buffer.data();
                if (file->line_was_complete())
                    break;
            }
            if (!got)
                break;
            if (const size_t tab = line.find('\t'); tab != std::string::npos)
                line[tab] = ' ';
            text += line;
            text += "\n";
        }
        close_text_file(file);
    }
    if (too_long != nullptr)
        *too_long = text.size() > static_cast<size_t>(PLAYER_HISTORY_EDIT_LIMIT);
    return KWEL_STRING(text.c_str());
}

bool write_player_history(int32_t person_id, const char* text)
{
    using namespace txt_file_cache_impl;
    // Lines still queued for the file would otherwise be appended after the new text.
    flush_txt_file_cache();
    KWEL_STRING name;
    get_txt_file_name(TXT_FILE_PLAYER_HISTORY, person_id, 0, name);
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    TEXT_FILE* file = folder != nullptr ? begin_replacing_text_file(*folder, name.c_str()) : nullptr;
    count_history_write();
    bool ok = file != nullptr;
    // The text file writes the internal text as UTF-8, like the lines the cache appends.
    if (ok && text != nullptr && *text != '\0')
        ok = file->write_text(text);
    if (file != nullptr)
        ok = finish_replacing_text_file(*folder, name.c_str(), file) && ok;
    if (ok)
    {
        history_write_failure_shown = false;
        return true;
    }
    KWEL_STRING message("TXT_FILE_CACHE::write_player_history - unable to write ");
    message.append(name);
    if (!history_write_failure_shown)
    {
        history_write_failure_shown = true;
        report_error(message);
    }
    else
        log_error(message);
    return false;
}

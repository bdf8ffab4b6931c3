/*
 * Puts checks, retries and messages around the calls of FOLDER and DATA_FILE. Opening goes through
 * open_data_file_savely_into, which uses does_file_exist to tell a missing file from a blocked one
 * and lets the main loop run between attempts; stamp_menu_images opens its pictures the same way.
 * Of the path functions, some only cut texts while others move a FOLDER step by step. The static
 * buffers and the installed caption style provider are shared state: a later find_text or
 * get_folder_part overwrites what the earlier call left.
 */
#include "util/file_operations.h"

#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/desktop.h"
#include "platform/drive_list.h"
#include "platform/file_presence.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/image.h"
#include "platform/include/colour.h"
#include "platform/kwel_string.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/text_codecs.h"
#include "util/log_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace file_operations_impl
{
constexpr int32_t find_text_size = 512;
char find_text_a[find_text_size];
char find_text_b[find_text_size];
char folder_part[FOLDER_PATH_SIZE];
MENU_CAPTION_STYLE_PROVIDER caption_style_provider = nullptr;

// Keeps the main loop turning while a retry waits, so the window stays alive.
void wait_with_main_loop(uint32_t milliseconds)
{
    uint32_t start = get_milliseconds();
    while (get_milliseconds() - start < milliseconds)
    {
        platform_poll();
        // Without a window the step returns at once; do not spin the processor.
        struct timespec pause = {0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

bool is_path_separator(char c)
{
    return c == '/' || c == '\\';
}

// The drive name before the first ":" of a text ("" when it holds none).
std::string get_drive_name(const char* text)
{
    const char* colon = std::strchr(text, ':');
    return colon ? std::string(text, static_cast<size_t>(colon - text)) : std::string();
}

// The first letter of a byte's plain spelling, so accented letters match plain ones.
char fold_accent_for_find_text(uint8_t c)
{
    char scratch[2];
    const char* spelling = latin1_to_ascii(c, scratch);
    // One byte in gives one char out, even when the spelling has several letters, so a position in
    // the folded text is also the position in the original.
    return spelling && spelling[0] ? spelling[0] : static_cast<char>(c);
}

bool equals_no_case(const std::string& a, const std::string& b)
{
    return compare_no_case(a.c_str(), b.c_str()) == 0;
}
} // namespace file_operations_impl

// A held listing answers 1 for present and 0 for absent; a negative answer sends the question on
// to the file system. There the test is a real opening, so a file that cannot be opened for
// reading counts as missing.
bool does_file_exist(const char* name, const FOLDER& folder)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    // A report run asks for the same pictures and files page after page: its listing
    // answers without opening anything.
    if (const int held = find_held_file_presence(folder, name); held >= 0)
        return held == 1;
    // A small buffer: only the opening matters.
    DATA_FILE file(DATA_FILE_MIN_BUFFER_SIZE);
    if (!folder.open_data_file_into(name, DATA_FILE_READ, 0, &file))
        return false;
    file.close();
    return true;
}

bool create_empty_file(const FOLDER& folder, const KWEL_STRING& name)
{
    DATA_FILE file(DATA_FILE_MIN_BUFFER_SIZE);
    if (!folder.open_data_file_into(name.c_str(), DATA_FILE_CREATE, 0, &file) || !file.close())
    {
        error_msgbox("create_empty_file - could not create target file", nullptr);
        return false;
    }
    return true;
}

// Tries once, adapts the mode or clears the way, then retries. The file must be closed on entry;
// an open or null one, like an empty name, gives false without message or wait.
bool open_data_file_savely_into(const FOLDER& folder, const char* name, int32_t mode, bool quiet, DATA_FILE* file)
{
    if (file == nullptr || file->is_open() || name == nullptr || name[0] == '\0')
        return false;
    file->clear_failed();
    // Without this test a missing file would go through all the retries and end in an error
    // message.
    if (mode == SAVELY_READ && !does_file_exist(name, folder))
        return false;
    if (folder.open_data_file_into(name, mode, 0, file))
        return true;

    // When an update finds no readable file, the retries run as SAVELY_CREATE. When the file is
    // there, mode and content stay as they are and only the opening is repeated.
    if (mode == SAVELY_UPDATE && !does_file_exist(name, folder))
    {
        folder.delete_file(name);
        mode = SAVELY_CREATE;
    }
    else if (mode == SAVELY_CREATE)
        folder.delete_file(name);

    // With the attempt above that makes six openings. A pause follows the last failure too, so a
    // file that stays blocked holds the caller for about 5 * 400 ms = 2 seconds.
    for (int32_t attempt = 0; attempt < SAVELY_RETRIES; ++attempt)
    {
        if (folder.open_data_file_into(name, mode, 0, file))
            return true;
        file_operations_impl::wait_with_main_loop(SAVELY_RETRY_PAUSE_MS);
    }

    KWEL_STRING message("open_data_file_savely - could not open file '");
    message.append(folder.get_display_name()).append("/").append(name).append("'");
    if (quiet)
        log_error(message);
    else
        report_error(message);
    return false;
}

// The caller owns the DATA_FILE returned. After a failure it is deleted here, so null leaves
// nothing to close.
DATA_FILE* open_data_file_savely(const FOLDER& folder, const char* name, int32_t mode, bool quiet)
{
    DATA_FILE* file = new DATA_FILE(-1);
    if (!open_data_file_savely_into(folder, name, mode, quiet, file))
    {
        delete file;
        return nullptr;
    }
    return file;
}

bool get_file_modification_time(const char* name, const FOLDER& folder, int32_t* seconds)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    FILE_INFO info;
    if (!folder.get_file_info(name, &info))
        return false;
    if (seconds)
        *seconds = info.modified;
    return true;
}

bool get_file_date(const char* name, const FOLDER& folder, CALENDAR_DATE& date)
{
    date.clear();
    int32_t seconds = 0;
    if (!get_file_modification_time(name, folder, &seconds))
        return false;
    time_t t = static_cast<time_t>(seconds);
    struct tm local;
    if (localtime_r(&t, &local) == nullptr)
        return false;
    // struct tm counts months from 0 and years from 1900: tm_mon 3 and tm_year 107 become April
    // 2007.
    date.set_date_and_time(static_cast<int8_t>(local.tm_mday), static_cast<int8_t>(local.tm_mon + 1),
                           static_cast<int16_t>(local.tm_year + 1900), static_cast<int8_t>(local.tm_hour),
                           static_cast<int8_t>(local.tm_min), static_cast<int8_t>(local.tm_sec));
    return true;
}

bool get_first_file_name(const FOLDER& folder, KWEL_STRING& name, const KWEL_STRING& filter, int32_t match)
{
    name = "";
    FOLDER_SCAN* scan = folder.begin_scan(filter.c_str(), false, match, false);
    if (scan == nullptr)
        return false;
    bool found = false;
    FOLDER_SCAN_ENTRY entry;
    while (scan->get_next_entry(&entry))
    {
        if (!entry.info.is_folder)
        {
            name = entry.name;
            found = true;
            // Leaves the loop by break rather than return, so that the scan is destroyed on both
            // ways out.
            break;
        }
    }
    scan->destroy();
    return found;
}

int32_t count_files_in_folder(const FOLDER& folder, const char* filter)
{
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    folder.get_entry_list(false, false, false, &entries, &count, filter, FOLDER_MATCH_END_NO_CASE, 100, 50);
    int32_t files = 0;
    for (int32_t i = 0; i < count; ++i)
        if (!entries[i].is_folder)
            ++files;
    free_entry_list(&entries);
    return files;
}

void get_file_extension(const char* name, KWEL_STRING& extension)
{
    extension = "";
    if (name == nullptr)
        return;
    const char* dot = std::strrchr(name, '.');
    if (dot)
        extension = dot + 1;
}

// Expects a bare file name, since the last dot is sought in the whole text: "a.tar.gz" gives "gz",
// but "v1.2/readme" gives "2/readme". The result points into name and lives only as long as it.
const char* find_file_extension(const char* name)
{
    if (name == nullptr)
        return "";
    const char* dot = std::strrchr(name, '.');
    return dot ? dot + 1 : "";
}

const char* get_file_name_from_path(const char* path)
{
    if (path == nullptr)
        return "";
    const char* name = path;
    for (const char* c = path; *c; ++c)
        if (file_operations_impl::is_path_separator(*c))
            name = c + 1;
    return name;
}

char* get_folder_part(const char* path)
{
    char* buffer = file_operations_impl::folder_part;
    buffer[0] = '\0';
    if (path == nullptr)
        return buffer;
    std::snprintf(buffer, FOLDER_PATH_SIZE, "%s", path);
    char* last = nullptr;
    for (char* c = buffer; *c; ++c)
        if (file_operations_impl::is_path_separator(*c))
            last = c;
    // A separator in first place has no text before it, so "/c.txt" gives "" and not "/".
    if (last == nullptr || last == buffer)
        buffer[0] = '\0';
    else
        *last = '\0';
    return buffer;
}

// Sets a starting point, selects the drive, then enters one name after another. The folder's old
// position matters only for which top it climbs to, not for how deep it stood.
bool open_folder_from_path(const char* path, FOLDER& folder, bool create)
{
    using namespace file_operations_impl;
    if (path == nullptr || path[0] == '\0')
        return false;
    char buffer[FOLDER_PATH_SIZE];
    std::snprintf(buffer, sizeof(buffer), "%s", path);

    if (buffer[0] == '/')
    {
        // An absolute path names its place from the root, wherever the folder was.
        if (!folder.set_from_absolute_path("/"))
        {
            folder.set_from_path("$MYBASE");
            return false;
        }
    }
    else
    {
        while (folder.go_to_parent())
        {
        }
    }

    const char* rest = buffer;
    const char* colon = std::strchr(buffer, ':');
    if (colon)
    {
        std::string wanted = get_drive_name(buffer);
        std::string current = get_drive_name(folder.path_text());
        if (!wanted.empty() && !current.empty() && !equals_no_case(wanted, current))
        {
            int16_t drives = get_drive_list_count();
            for (int16_t i = 0; i < drives; ++i)
            {
                const char* entry_name = get_drive_list_entry_name(i);
                if (entry_name && get_drive_name(entry_name) == wanted)
                {
                    get_drive_list_entry_path(&folder, i);
                    break;
                }
            }
        }
        // The drive name is not a folder to enter: for "C:data/help" the names entered are "data"
        // and "help".
        rest = colon + 1;
    }

    std::string name;
    for (const char* c = rest;; ++c)
    {
        // The terminator counts as a separator, so the last name is entered before the loop ends.
        // Empty names are skipped, which makes "a//b" the same as "a/b".
        if (*c == '\0' || *c == '/' || *c == '\\' || *c == ':')
        {
            if (!name.empty() && !folder.enter(name.c_str(), create))
            {
                // Never leave the caller in a half-entered folder.
                folder.set_from_path("$MYBASE");
                return false;
            }
            name.clear();
            if (*c == '\0')
                break;
        }
        else
            name += *c;
    }
    return true;
}

// Unlike open_folder_from_path this starts at the folder's present place and does not reset it on
// failure. Names after a failed step are taken from wherever the folder then is, so on false do
// not rely on its position.
bool move_folder_along(FOLDER& folder, const char* relative_path, bool create)
{
    if (relative_path == nullptr)
        return false;
    const char* c = relative_path;
    if (*c == '/')
        ++c;
    bool ok = true;
    std::string name;
    for (;; ++c)
    {
        if (*c == '\0' || *c == '/')
        {
            if (name == "..")
            {
                if (!folder.go_to_parent())
                    ok = false;
            }
            else if (!name.empty())
            {
                if (!folder.enter(name.c_str(), create))
                    ok = false;
            }
            name.clear();
            if (*c == '\0')
                break;
        }
        else
            name += *c;
    }
    return ok;
}

bool copy_folder_path(const FOLDER& source, FOLDER& target)
{
    target = source;
    return true;
}

// Folds both texts in the same way and searches with strstr: without exact, "run" in "Home Run"
// gives 5. An empty part is found at 0.
int16_t find_text(const char* text, const char* part, bool exact)
{
    using namespace file_operations_impl;
    if (text == nullptr || part == nullptr)
        return -1;
    auto fold = [exact](const char* in, char* out) {
        int32_t n = 0;
        for (; in[n] && n < find_text_size - 1; ++n)
        {
            char c = fold_accent_for_find_text(static_cast<uint8_t>(in[n]));
            if (!exact)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out[n] = c;
        }
        out[n] = '\0';
    };
    fold(text, find_text_a);
    fold(part, find_text_b);
    const char* hit = std::strstr(find_text_a, find_text_b);
    return hit ? static_cast<int16_t>(hit - find_text_a) : static_cast<int16_t>(-1);
}

void escape_file_name(KWEL_STRING& name)
{
    char* text = name.get_buffer();
    if (text == nullptr)
        return;
    // strchr would also find the terminator, but the loop ends before *c can be zero.
    for (char* c = text; *c; ++c)
        if (std::strchr("\t\n\r\"'/\\:*?<>|&,", *c))
            *c = '_';
}

void open_document_default(const char* path)
{
    open_document(nullptr, path);
}

bool delete_obsolete_help_templates()
{
    FOLDER folder("$MYCUSTDATA");
    // A folder that cannot be entered is taken to hold no old templates, and failed deletions
    // below are not reported either.
    if (!folder.enter("help") || !folder.enter("templates"))
        return true;
    static const char* const obsolete[] = {
        "helpb_league_players_by_letter_a.tpl",
        "helpb_league_players_batting_reg_by_letter_a.tpl",
        "helpb_league_players_pitching_reg_by_letter_a.tpl",
        "help_import_vorn6_league_complete.tpl",
        "help_import_06_game.tpl",
    };
    for (const char* name : obsolete)
        folder.delete_file(name);
    return true;
}

bool report_file_needs_update()
{
    return true;
}

int16_t compare_string_items(const KWEL_STRING& a, const KWEL_STRING& b)
{
    if (!a.has_buffer() || !b.has_buffer())
        return static_cast<int16_t>(a.has_buffer() ? 1 : (b.has_buffer() ? -1 : 0));
    // strcmp promises only a sign; cutting its int straight to int16_t could lose it, as 65536
    // would become 0.
    int result = std::strcmp(a.get_text(), b.get_text());
    return static_cast<int16_t>(result < 0 ? -1 : (result > 0 ? 1 : 0));
}

// Handing back the previous provider lets a caller install its own for a time and restore the old
// one.
MENU_CAPTION_STYLE_PROVIDER install_menu_caption_style_provider(MENU_CAPTION_STYLE_PROVIDER provider)
{
    MENU_CAPTION_STYLE_PROVIDER previous = file_operations_impl::caption_style_provider;
    file_operations_impl::caption_style_provider = provider;
    return previous;
}

// The caption becomes part of the stored picture, so a second call on the same folder draws on top
// of the first caption.
bool stamp_menu_images(const FOLDER& folder, const KWEL_STRING& caption)
{
    static const char* const names[] = {"menu.jpg", "menu_wide.jpg"};
    MENU_CAPTION_STYLE style;
    if (file_operations_impl::caption_style_provider)
        file_operations_impl::caption_style_provider(&style);
    const COLOUR text_colour = COLOUR_WHITE;

    bool result = false;
    for (const char* name : names)
    {
        DATA_FILE* file = open_data_file_savely(folder, name, SAVELY_READ, true);
        if (file == nullptr)
            continue;
        IMAGE image;
        bool loaded = image.load_jpeg(file);
        close_data_file(file);
        if (!loaded || !image.has_pixels())
            continue;

        image.draw_text_with_effects(10, 48, text_colour, style.background, style.underline, style.font, 15, 15,
                                     caption.c_str(), 0, -1);

        // The picture is replaced only once its new form is wholly on disk.
        std::string temporary = std::string(name) + ".tmp";
        // Reset only once a picture is ready to be saved: after "menu.jpg" succeeds, a missing
        // "menu_wide.jpg" leaves the answer true, but a failed save of it makes the answer false.
        result = false;
        file = open_data_file_savely(folder, temporary.c_str(), SAVELY_CREATE, true);
        if (file == nullptr)
            continue;
        bool saved = image.save_jpeg(file, 90);
        // The file is closed before it is renamed, and a failed close counts as a failed save.
        if (!close_data_file(file))
            saved = false;
        if (saved && folder.rename_file(temporary.c_str(), folder, name))
            result = true;
        else
            folder.delete_file(temporary.c_str());
    }
    return result;
}

/*
 * Copies, renames and picks files within FOLDERs, splits paths, opens links, imports pictures and
 * stores a history text for each player. The scans and entry lists taken from a FOLDER are
 * released before the function that asked for them returns. The two history functions meet in one
 * file per player and first flush the lines still queued for the open game, so that file and queue
 * stay in step. Some functions change the strings passed to them, so a caller that needs the old
 * text must keep a copy.
 */
#include "util/folder_utilities.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/desktop.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/image.h"
#include "platform/include/colour.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "util/file_operations.h"
#include "util/list_texts.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

const char* const REPORT_IMAGE_FILES[REPORT_IMAGE_COUNT] = {
    "bg_bottom.jpg", "bg_menu.gif",   "bplogo.jpg",          "dot1.jpg",        "menu.jpg",
    "menu_wide.jpg", "pixel.gif",     "rvx_bg.jpg",          "rvx_box.png",     "rvx_logo_bottom.jpg",
    "tie_hitter.jpg", "tie_pitcher.jpg", "ba_logo.jpg"};
const char* const SORTTABLE_SCRIPT_FILE = "sorttable.js";

namespace folder_utilities_impl
{
constexpr int32_t HISTORY_LINE_LIMIT = 4096;
constexpr int32_t HISTORY_TEXT_RESERVE = 16384;

// begin_scan answers null both for an unreadable folder and for one without visible
// entries; only the first is a failure of a copy.
bool is_readable_folder(const char* path)
{
    DIR* dir = opendir(path);
    if (dir == nullptr)
        return false;
    closedir(dir);
    return true;
}

bool file_exists_in(const FOLDER& folder, const char* name)
{
    FILE_INFO info;
    return folder.get_file_info(name, &info) && !info.is_folder;
}

std::string to_lower_text(const char* text)
{
    std::string out = text ? text : "";
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The plain, visible files of the folder whose names end with the suffix (case
// ignored), in listing order.
std::vector<std::string> list_files_with_suffix(const FOLDER& folder, const KWEL_STRING& suffix)
{
    std::vector<std::string> names;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    folder.get_entry_list(false, false, false, &entries, &count, suffix.c_str(), FOLDER_MATCH_END_NO_CASE, 20, 20);
    for (int32_t i = 0; i < count; ++i)
        if (!entries[i].is_folder)
            names.emplace_back(entries[i].name);
    free_entry_list(&entries);
    return names;
}

// A text shorter than the prefix simply compares unequal. An empty prefix would match every name,
// so the callers rule it out beforehand.
bool begins_with(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

void copy_listed_files(const char* const* names, int32_t count, const FOLDER& source, const FOLDER& target,
                       bool overwrite)
{
    for (int32_t i = 0; i < count; ++i)
    {
        if (!overwrite && file_exists_in(target, names[i]))
            continue;
        source.copy_file(names[i], target, names[i]);
    }
}

bool is_digits(const std::string& piece, bool hex)
{
    for (char c : piece)
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
            return false;
    return true;
}
} // namespace folder_utilities_impl

// Walks one folder and calls itself for its subfolders. The first file that cannot be copied ends
// the whole run, because false passes up through the levels; files copied by then stay in the
// target.
bool copy_folder(const FOLDER& source, const FOLDER& target, bool quiet, bool overwrite)
{
    using namespace folder_utilities_impl;
    FOLDER_SCAN* scan = source.begin_scan(nullptr, false, 0, false);
    if (scan == nullptr)
        return is_readable_folder(source.path_text());

    bool result = true;
    bool show_progress = true;
    FOLDER_SCAN_ENTRY entry;
    while (result && scan->get_next_entry(&entry))
    {
        // A link could lead out of the tree (or round in a circle): never followed.
        if (entry.info.is_link)
            continue;
        if (entry.info.is_folder)
        {
            // Copies are moved into the subfolder, so source and target still stand at this level
            // for the next entry. The target's subfolder is created on entering, which is why even
            // an empty one arrives.
            FOLDER sub_source(source);
            FOLDER sub_target(target);
            if (sub_source.enter(entry.name, false) && sub_target.enter(entry.name, true))
            {
                result = copy_folder(sub_source, sub_target, quiet, overwrite);
                // The nested copy may have put its own folder into the progress message, so this
                // folder's name is due again before its next file.
                show_progress = true;
            }
            continue;
        }
        if (show_progress && !quiet)
        {
            std::string text = std::string("Copying folder '") + source.get_display_name() + "'...";
            app_hooks().set_progress_bar_message(text.c_str());
        }
        show_progress = false;
        if (!overwrite && file_exists_in(target, entry.name))
            continue;
        if (!source.copy_file(entry.name, target, entry.name))
        {
            result = false;
            break;
        }
        // Octal 0700 gives the owner reading, writing and execution and everyone else nothing. A
        // file skipped above keeps its mode.
        target.set_file_mode(entry.name, 0700);
    }
    scan->destroy();
    return result;
}

// Only the exact spelling of part is replaced, although the listing ignores case: with ".htm" and
// ".html", "index.htm" becomes "index.html" while "INDEX.HTM" stays.
void rename_matching_files(FOLDER& folder, const char* part, const char* replacement, const KWEL_STRING& keep,
                           bool overwrite)
{
    using namespace folder_utilities_impl;
    // An empty part would be found at position 0 of every name and put the replacement in front of
    // it.
    if (part == nullptr || replacement == nullptr || *part == '\0')
        return;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    folder.get_entry_list(false, false, false, &entries, &count, part, FOLDER_MATCH_END_NO_CASE, 20, 20);
    for (int32_t i = 0; i < count; ++i)
    {
        const FOLDER_ENTRY& e = entries[i];
        if (e.is_folder || e.hidden || e.read_only || e.is_link)
            continue;
        // keep is one text in which the whole file name is sought, so "data.txt" in it protects
        // "data.txt" and also "a.txt".
        if (keep.length() > 0 && keep.find(e.name, 0, false) >= 0)
            continue;
        std::string name = e.name;
        size_t at = name.find(part);
        if (at == std::string::npos)
            continue;
        std::string new_name = name.substr(0, at) + replacement + name.substr(at + std::strlen(part));
        if (new_name.empty() || new_name == name)
            continue;
        FILE_INFO info;
        if (folder.get_file_info(new_name.c_str(), &info))
        {
            if (!overwrite || info.is_folder)
                continue;
            if (!folder.delete_file(new_name.c_str()))
                continue;
        }
        folder.rename_file(name.c_str(), folder, new_name.c_str());
    }
    free_entry_list(&entries);
}

// Answers the file after current, going round at the end: with "p_1.jpg", "p_2.jpg" and "p_3.jpg",
// current "P_3.jpg" gives index (2 + 1) % 3 = 0, so "p_1.jpg". An empty or unknown current gives
// the first file, and no match or an empty prefix gives "". prefix and current are lowered in the
// caller's own strings, and the answer is in lower case too.
KWEL_STRING get_next_file_name(const FOLDER& folder, KWEL_STRING& prefix, const KWEL_STRING& suffix,
                               KWEL_STRING& current)
{
    using namespace folder_utilities_impl;
    std::vector<std::string> listed = list_files_with_suffix(folder, suffix);
    prefix.to_lower();
    std::string lower_prefix = prefix.c_str();
    std::vector<std::string> taken;
    if (!lower_prefix.empty())
        for (const std::string& name : listed)
        {
            std::string lower = to_lower_text(name.c_str());
            if (begins_with(lower, lower_prefix))
                taken.push_back(lower);
        }
    if (taken.empty())
        return KWEL_STRING("");
    // Sorting makes the round independent of the listing order. It goes by characters, not by
    // numbers, so "p_10.jpg" comes before "p_2.jpg".
    std::sort(taken.begin(), taken.end(),
              [](const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
    if (current.length() > 0)
    {
        current.to_lower();
        for (size_t i = 0; i < taken.size(); ++i)
            if (taken[i] == current.c_str())
                return KWEL_STRING(taken[(i + 1) % taken.size()].c_str());
    }
    return KWEL_STRING(taken.front().c_str());
}

KWEL_STRING get_random_file_name(const FOLDER& folder, KWEL_STRING& prefix, const KWEL_STRING& suffix)
{
    using namespace folder_utilities_impl;
    std::vector<std::string> listed = list_files_with_suffix(folder, suffix);
    prefix.to_lower();
    std::string lower_prefix = prefix.c_str();
    std::vector<std::string> matching;
    if (!lower_prefix.empty())
        for (const std::string& name : listed)
            if (begins_with(to_lower_text(name.c_str()), lower_prefix))
                matching.push_back(name);
    if (matching.empty())
        return KWEL_STRING("");
    // A single match needs no draw, so no random number is used up.
    if (matching.size() == 1)
        return KWEL_STRING(matching.front().c_str());
    int32_t k = get_random_number(static_cast<int32_t>(matching.size()));
    if (k < 1)
        k = 1;
    if (k > static_cast<int32_t>(matching.size()))
        k = static_cast<int32_t>(matching.size());
    return KWEL_STRING(matching[static_cast<size_t>(k - 1)].c_str());
}

// The outputs may be null. The path is copied first, so name or extension may be the same string
// as path. "a/b/pic.v2.jpg" moves the folder into a and then b and gives "pic.v2.jpg" and "jpg".
bool split_path(const KWEL_STRING& path, FOLDER* folder, KWEL_STRING* name, KWEL_STRING* extension)
{
    static char folder_text[FOLDER_PATH_SIZE];
    std::string text = path.c_str();
    size_t separator = text.find_last_of("/\\");
    if (folder != nullptr)
    {
        std::string part = separator == std::string::npos ? std::string() : text.substr(0, separator);
        if (part.size() > sizeof(folder_text) - 1)
            part.resize(sizeof(folder_text) - 1);
        std::memcpy(folder_text, part.c_str(), part.size() + 1);
        // The folder moves from its present position, and a leading slash does not take it to the
        // root. Failed steps are not reported: the function answers true regardless.
        move_folder_along(*folder, folder_text, false);
    }
    if (name != nullptr)
        *name = (separator == std::string::npos ? text : text.substr(separator + 1)).c_str();
    if (extension != nullptr)
    {
        size_t dot = text.find_last_of('.');
        *extension = dot == std::string::npos ? "" : text.substr(dot + 1).c_str();
    }
    return true;
}

// Rewrites the caller's string in place: "file:C:\a\b" first becomes "file:C:/a/b" and then
// "file:C//a/b". Links without "file:" keep their colons.
void open_link(KWEL_STRING& link)
{
    char* text = link.get_buffer();
    if (text == nullptr)
        return;
    for (char* p = text; *p; ++p)
        if (*p == '\\')
            *p = '/';
    if (std::strstr(text, "file:") != nullptr)
    {
        size_t length = std::strlen(text);
        // Starts at 5 to leave the colon of "file:" alone, which takes the link to begin with that
        // word.
        for (size_t i = 5; i < length; ++i)
            if (text[i] == ':')
                text[i] = '/';
    }
    // The desktop layer refuses anything but web, mail and our own file links.
    open_url_in_browser(text);
}

void copy_report_images(const FOLDER& source, const FOLDER& target, bool overwrite)
{
    folder_utilities_impl::copy_listed_files(REPORT_IMAGE_FILES, REPORT_IMAGE_COUNT, source, target, overwrite);
}

void copy_sorttable_js(const FOLDER& source, const FOLDER& target, bool overwrite)
{
    const char* const names[1] = {SORTTABLE_SCRIPT_FILE};
    folder_utilities_impl::copy_listed_files(names, 1, source, target, overwrite);
}

// Stores the picture and then reads up to three colours from its source name. A PNG is copied as
// it is, a JPEG is decoded and saved as PNG, and any other extension ends in the error message.
// Outputs for which no colour is found stay unchanged.
bool import_picture_file(const FOLDER& source, const char* source_name, const FOLDER& target,
                         const char* target_name, uint32_t* first_colour, uint32_t* second_colour,
                         uint32_t* third_colour)
{
    using namespace folder_utilities_impl;
    bool ok = false;
    if (source_name != nullptr && target_name != nullptr)
    {
        const char* dot = std::strrchr(source_name, '.');
        std::string extension = to_lower_text(dot ? dot + 1 : "");
        if (extension == "png")
            ok = source.copy_file(source_name, target, target_name);
        else if (extension == "jpg" || extension == "jpeg")
        {
            IMAGE picture;
            DATA_FILE* in = source.open_data_file(source_name, DATA_FILE_READ, 0);
            if (in != nullptr)
            {
                bool loaded = picture.load_jpeg(in);
                close_data_file(in);
                if (loaded)
                {
                    DATA_FILE* out = target.open_data_file(target_name, DATA_FILE_CREATE, 0);
                    if (out != nullptr)
                    {
                        bool saved = picture.save_png(out);
                        // close_data_file stands first so that the file is closed even when saving
                        // failed; a half-written target is then deleted.
                        ok = close_data_file(out) && saved;
                        if (!ok)
                            target.delete_file(target_name);
                    }
                }
            }
        }
    }
    if (!ok)
    {
        error_msgbox("Couldn't save the file! Probably the file is in use or write-protected?");
        return false;
    }

    std::string name = source_name;
    // Turning the dot into "_" parts the last colour from the extension:
    // "team_255000000_00FF00.png" gives "team", "255000000", "00FF00" and "png", hence red 255
    // first and #00FF00 second.
    std::replace(name.begin(), name.end(), '.', '_');
    PTRARRAY pieces(10, 0);
    split_string(name.c_str(), "_", &pieces);
    uint32_t* outputs[3] = {first_colour, second_colour, third_colour};
    int found = 0;
    for (int32_t i = 0; i < pieces.count && found < 3; ++i)
    {
        std::string piece = static_cast<KWEL_STRING*>(pieces.items[i])->c_str();
        bool have = false;
        COLOUR colour = 0;
        // Nine digits are three decimal numbers of three digits, each below 256, so "300000000" is
        // no colour. Checking for digits first keeps std::stoi from throwing.
        if (piece.size() == 9 && is_digits(piece, false))
        {
            int red = std::stoi(piece.substr(0, 3));
            int green = std::stoi(piece.substr(3, 3));
            int blue = std::stoi(piece.substr(6, 3));
            if (red < 256 && green < 256 && blue < 256)
            {
                colour = make_colour(255, static_cast<uint32_t>(red), static_cast<uint32_t>(green),
                                     static_cast<uint32_t>(blue));
                have = true;
            }
        }
        else if (piece.size() == 6 && is_digits(piece, true))
        {
            std::string text = "#" + piece;
            for (char& c : text)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            parse_colour(&colour, text.c_str());
            have = true;
        }
        if (have)
        {
            if (outputs[found] != nullptr)
                *outputs[found] = colour;
            // Counts even when the output is null, so a caller who wants only the second colour
            // still gets the second.
            ++found;
        }
    }
    for (int32_t i = 0; i < pieces.count; ++i)
        delete static_cast<KWEL_STRING*>(pieces.items[i]);
    pieces.clear();
    return true;
}

void save_player_history_text(int32_t player_id, const KWEL_STRING& text)
{
    // Lines still queued for this game would otherwise be appended after the new text.
    flush_history_for_open_game();
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_TXT_PLAYERS);
    if (folder == nullptr)
        return;
    // Player 42 gives "player_42_history.txt"; load_player_history_text has to build the same
    // name.
    std::string name = std::string("player_") + long_to_temp_string(player_id).c_str() + "_history.txt";
    TEXT_FILE* file = folder->open_text_file(name.c_str(), 1, false);
    if (file == nullptr)
        return;
    file->line_limit = folder_utilities_impl::HISTORY_LINE_LIMIT;
    file->write_text(text.c_str());
    close_text_file(file);
}

// Without an open game folder or a history file the answer is an empty text, which a caller cannot
// tell from an empty file.
KWEL_STRING load_player_history_text(int32_t player_id)
{
    using namespace folder_utilities_impl;
    KWEL_STRING result("", HISTORY_TEXT_RESERVE);
    flush_history_for_open_game();
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_TXT_PLAYERS);
    if (folder == nullptr)
        return result;
    std::string name = std::string("player_") + long_to_temp_string(player_id).c_str() + "_history.txt";
    TEXT_FILE* file = folder->open_text_file(name.c_str(), 0, false);
    if (file == nullptr)
        return result;
    file->line_limit = HISTORY_LINE_LIMIT;
    std::vector<char> line(HISTORY_LINE_LIMIT + 1, 0);
    while (file->read_line(line.data()))
    {
        // Only the first tab of a line becomes a space; further tabs stay. A line feed follows
        // each line read, the last one too.
        char* tab = std::strchr(line.data(), '\t');
        if (tab != nullptr)
            *tab = ' ';
        result.append(line.data());
        result.append("\n");
    }
    close_text_file(file);
    return result;
}

#pragma once
// Small file and folder operations the whole program shares on top of FOLDER and
// DATA_FILE: testing and creating files, opening a data file with retries, moving a
// folder to a path, cutting names and paths into pieces, finding a text regardless of
// case and accents, making a text safe as a file name, and two chores of the data
// folders.
//
// Main thread only. find_text and get_folder_part work in static buffers: a result of
// get_folder_part is valid until its next call.
#include <cstdint>

class CALENDAR_DATE;
class DATA_FILE;
class FOLDER;
class KWEL_STRING;

// Modes of open_data_file_savely (as FOLDER::open_data_file).
constexpr int32_t SAVELY_READ = 0;   // read an existing file
constexpr int32_t SAVELY_CREATE = 1; // write a new file
constexpr int32_t SAVELY_UPDATE = 2; // read and write; created when missing

// Further attempts of open_data_file_savely and the pause after each.
constexpr int32_t SAVELY_RETRIES = 5;
constexpr int32_t SAVELY_RETRY_PAUSE_MS = 400;

// False for a null or empty name; otherwise whether the file opens for reading.
bool does_file_exist(const char* name, const FOLDER& folder);
// Creates (or empties) the file; "create_empty_file - could not create target file"
// through error_msgbox and false when it cannot.
bool create_empty_file(const FOLDER& folder, const KWEL_STRING& name);
// Opens a data file without byte-order marker, retrying five times with a pause of
// 400 ms (the main loop keeps running) after a failure. Reading a missing file answers
// null at once without a message. After the last failure the problem is logged (and
// shown unless quiet) and null is returned. Close with close_data_file. An update
// starts at the end of the data, so it appends.
DATA_FILE* open_data_file_savely(const FOLDER& folder, const char* name, int32_t mode, bool quiet);
// The same into a closed DATA_FILE of the caller's (whose buffer is reused from file to
// file); its failed flag is cleared first. Close it with DATA_FILE::close.
bool open_data_file_savely_into(const FOLDER& folder, const char* name, int32_t mode, bool quiet, DATA_FILE* file);
// The file's modification time in seconds since 1970; false for a null or empty name
// or a file whose information cannot be read.
bool get_file_modification_time(const char* name, const FOLDER& folder, int32_t* seconds);
// The file's modification time as a local date and time; the date is cleared first.
bool get_file_date(const char* name, const FOLDER& folder, CALENDAR_DATE& date);
// The first file (not folder) of the listing with the filter; name "" and false when
// there is none.
bool get_first_file_name(const FOLDER& folder, KWEL_STRING& name, const KWEL_STRING& filter, int32_t match);
// Files of the folder that pass the filter (hidden ones left out).
int32_t count_files_in_folder(const FOLDER& folder, const char* filter);
// The text after the last "." of the name, or "".
void get_file_extension(const char* name, KWEL_STRING& extension);
// Pointer to the text after the last "." of the name, or to "".
const char* find_file_extension(const char* name);
// Pointer to the part after the last slash or backslash (the whole path without one).
const char* get_file_name_from_path(const char* path);
// The path up to its last slash or backslash, in a static buffer; "" when there is no
// separator or the only one is the first character.
char* get_folder_part(const char* path);
// Moves the folder to the path: a path beginning with "/" is absolute (from the file
// system's root); any other is taken below the top the folder can reach by going up
// (the home folder). Names are separated by slashes, backslashes or colons; a drive
// name before a ":" selects that drive. On a failed step the folder is left at
// $MYBASE and the answer is false.
bool open_folder_from_path(const char* path, FOLDER& folder, bool create);
// Follows "/"-separated names from the folder: ".." goes up, any other name enters
// (created when create is set). Every step is tried; false when any failed.
bool move_folder_along(FOLDER& folder, const char* relative_path, bool create);
// Gives the target the source's position; always true.
bool copy_folder_path(const FOLDER& source, FOLDER& target);
// Position of part in text, ignoring accents (and case unless exact), or -1. Both texts
// are cut at 511 characters.
int16_t find_text(const char* text, const char* part, bool exact);
// In place: tab, line feed, carriage return, " ' / \ : * ? < > | & and comma become "_".
void escape_file_name(KWEL_STRING& name);
// Opens a file or link with the desktop's default program.
void open_document_default(const char* path);
// Removes help templates of former versions from $MYCUSTDATA/help/templates; true.
bool delete_obsolete_help_templates();
// Whether a report page must be written anew: always.
bool report_file_needs_update();
// strcmp order of two strings; one without text sorts first.
int16_t compare_string_items(const KWEL_STRING& a, const KWEL_STRING& b);
// How stamp_menu_images draws its caption: the background and underline colours of
// the toolkit's shared text settings (COLOUR values; null for none) and the skin's
// standard font slot. The toolkit installs its own provider when a skin is loaded;
// until then: no background, no underline, the built-in sans serif.
struct MENU_CAPTION_STYLE
{
    const uint32_t* background = nullptr;
    const uint32_t* underline = nullptr;
    int8_t font = 10;
};
typedef void (*MENU_CAPTION_STYLE_PROVIDER)(MENU_CAPTION_STYLE* style);
// Installs the provider (null restores the default); answers the one before.
MENU_CAPTION_STYLE_PROVIDER install_menu_caption_style_provider(MENU_CAPTION_STYLE_PROVIDER provider);

// Writes the caption (white, 15 by 15 pixels, at 10, 48) into "menu.jpg" and then
// "menu_wide.jpg" of the folder; a missing or unreadable image is passed over. Each is
// written to a temporary name and renamed into place, so a failed write keeps the old
// picture. The result of the last save attempted (false when none was written).
bool stamp_menu_images(const FOLDER& folder, const KWEL_STRING& caption);

#pragma once
// FOLDER: an absolute folder position reached from a path expression such as
// "$USERDATA/config" or "$APPDATA/images". Code and stored data never name a folder by
// an absolute path; they name it by an expression that begins with a path variable, so
// saved data survives a move of the installation or of the user's home.
//
// The path variables are the built-in ones ($APP, $BASE, $SYSAPP, $INSTDATA, $APPDATA,
// $USERDATA, $USERPREFS, $TEMP, $ROOTn, $FONTDATA, $ICONDATA, $HERE; case ignored) and
// the ones the application registers at start-up with set_path_variable (matched
// exactly and before the built-in ones).
//
// Main thread only. Texts returned as const char* live in shared buffers that the next
// call of the same function overwrites.
#include "platform/data_device_client.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

class DATA_FILE;
class TEXT_FILE;
class FOLDER_SCAN;
struct FILE_INFO;
struct FOLDER_ENTRY;

// Size of a folder's path and of a path expression, terminator included.
constexpr int32_t FOLDER_PATH_SIZE = 2048;

// Platform id byte of a stored folder: a path expression follows.
constexpr uint8_t FOLDER_STORED_EXPRESSION = 255;
// Platform id byte of a raw absolute path written on this platform (Intel Linux).
constexpr uint8_t FOLDER_STORED_THIS_PLATFORM = 1;

// The application's path name, given to set_base_path at start-up. The per-user folders
// derive from it: HOME/.<name>/data, HOME/.<name>/config, /tmp/<name>, /opt/<name>/...
// The "/" makes nested folders below each of those places.
extern const char* const APPLICATION_PATH_NAME;

class FOLDER : public DATA_DEVICE_CLIENT
{
  public:
    // Positioned at $APP.
    FOLDER();
    // Positioned by set_from_path (expression, create_folders, here) with the other
    // flags false.
    explicit FOLDER(const char* expression, bool create_folders = false, const FOLDER* here = nullptr);
    FOLDER(const FOLDER& other);
    FOLDER& operator=(const FOLDER& other);

    // Stored form: one platform-id byte (255: an expression follows) and a 2048-byte
    // zero-terminated field. A stored expression is outside input: it may only name a
    // known variable and step down from it; anything else (a raw path, an unknown
    // variable, a ".." step) positions the folder at $APP and answers false. A folder
    // that does not exist on this machine loads as $APP with true.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    virtual ~FOLDER();

    // Resolves an expression: "$VAR" optionally followed by "/"-separated components,
    // or ".." steps relative to the current position. ".." goes to the parent, any other
    // component enters a sub-folder (created when create_folders is set). The variable's
    // own folder is created when create_variable_folder is set; no_fallback refuses the
    // fallback places. A failure inside the components leaves the folder at the last
    // position reached; a bad start leaves it at $APP. An unknown variable name is fatal
    // (0x0C): code only names variables that exist.
    bool set_from_path(const char* expression, bool create_folders = false, const FOLDER* here = nullptr,
                       bool create_variable_folder = false, bool no_fallback = false);
    // Positions the folder at one variable's folder ("$USERDATA", "$ROOT2", ...).
    // An unknown name is fatal error 0x0C.
    bool set(const char* name, bool create = false, const FOLDER* here = nullptr, bool no_fallback = false);
    // One system place: 0 the program's folder, 1 /opt/APPNAME/bin, 2 /opt/APPNAME/data,
    // 3 /opt/APPNAME/shared, 4 HOME/.APPNAME/data, 5 HOME/.APPNAME/config (with the link
    // in HOME/Documents), 6 the temporary folder. A null name means the program's name.
    bool set_system_folder(int32_t kind, const char* application_name, bool create);
    // Moves into the sub-folder name: one path component (not empty, not "." or "..",
    // no "/"). With create a missing one is made (mode 0777 less the umask). False
    // leaves the folder where it was.
    bool enter(const char* name, bool create = false);
    // Drops the last component; refused at HOME, at the $TEMP folder and at the root.
    bool go_to_parent();
    // The path exists and is a folder (links followed).
    static bool is_folder(const char* absolute_path);
    // Takes the path when it is an existing folder.
    bool set_from_absolute_path(const char* absolute_path);
    // Positions at the program's folder and copies the program file's name into the
    // buffer (HOME and "KWEL Application" when the program file cannot be found).
    void set_to_program_folder(char* name_buffer, size_t buffer_size);
    // The path, followed by "/" and the file name when one is given; "/" for the root.
    // Shared buffer.
    const char* get_path(const char* file_name = nullptr) const;
    // The folder as a path expression into a buffer of FOLDER_PATH_SIZE bytes: relative
    // to base ("$HERE/../x") when a base is given, else absolute ("$USERDATA/x").
    void make_path_expression(char* buffer, const FOLDER* base = nullptr) const;
    void make_absolute_path_expression(char* buffer) const;
    void make_relative_path_expression(char* buffer, const FOLDER& base) const;
    // The absolute path an expression names, touching no folder. Shared buffer.
    static const char* expand_path_expression(const char* expression, const char* file_name = nullptr);

    // Files in this folder. Modes of data files: 0 read ("rb"), 1 create ("wb"),
    // 2 update ("r+b", created when missing). Byte order -1: the file's first byte is the
    // byte-order marker; any other value is the device's swap flag, no marker.
    // Null on failure; close with close_data_file.
    DATA_FILE* open_data_file(const char* name, int32_t mode, int32_t byte_order = -1,
                              bool gzip = false) const;
    bool open_data_file_into(const char* name, int32_t mode, int32_t byte_order, DATA_FILE* file,
                             bool gzip = false) const;
    // A stdio stream on path + "/" + name; "r+b" ("r+") creates a missing file with
    // "wb" ("w"). Null for a null or empty name or mode. Close with close_file_stream.
    FILE* open_file(const char* name, const char* mode) const;
    // Text files in this folder (see platform/text_file.h): mode 0 read, 1 write,
    // 2 append; utf16 asks for UTF-16 when writing starts at the beginning of the file.
    // Null (false) on failure; close with close_text_file.
    TEXT_FILE* open_text_file(const char* name, int32_t mode, bool utf16 = false) const;
    bool open_text_file_into(const char* name, int32_t mode, bool utf16, TEXT_FILE* file) const;

    // Listings. The scan returns entries sorted as alphasort does; null when the folder
    // cannot be read or is empty. match: see FOLDER_SCAN. Destroy with
    // FOLDER_SCAN::destroy.
    FOLDER_SCAN* begin_scan(const char* filter, bool show_hidden, int32_t match, bool filter_folders) const;
    // Collects the sub-folders (folders true) or the files (false) into a growable
    // array; free it with free_entry_list. Folders always pass the filter.
    void get_entry_list(bool folders, bool show_hidden, bool append, FOLDER_ENTRY** entries, int32_t* count,
                        const char* filter, int32_t match, int32_t initial_size, int32_t grow_step) const;

    // File operations. Every name is one component inside this folder (not empty, not
    // "." or "..", no "/"); anything else is refused with false. Symbolic links are
    // handled as links: copied as links, removed as links, never followed by the
    // recursive removals.
    bool get_file_info(const char* name, FILE_INFO* info) const;
    bool set_file_mode(const char* name, uint32_t mode) const;
    // Moves the file into target under new_name (the same name when null), replacing a
    // file of that name there.
    bool rename_file(const char* name, const FOLDER& target, const char* new_name = nullptr) const;
    // Copies the file's bytes into target under new_name, replacing a file of that name.
    bool copy_file(const char* name, const FOLDER& target, const char* new_name) const;
    // Removes the file (or an empty folder, or a link).
    bool delete_file(const char* name) const;
    // Removes the sub-folder; with_contents empties it first.
    bool remove_folder(const char* name, bool with_contents) const;
    // Removes everything inside the sub-folder (hidden entries too); never creates it.
    // True even when single removals fail; false when the sub-folder does not exist.
    bool empty_folder(const char* name) const;
    // A name "%08X" + suffix that is neither a file nor a folder here; false when the
    // buffer is shorter than the suffix plus 9 characters.
    bool make_unique_file_name(char* buffer, int16_t buffer_size, const char* suffix) const;
    bool is_same_folder(const FOLDER& other) const;
    // "Home", "Temp", "File System" or the last component. Shared buffer.
    const char* get_display_name() const;

    // The absolute path without a trailing "/" ("/" for the root).
    const char* path_text() const { return path[0] ? path : "/"; }

    // Resolution with the outside-input rules of stored expressions (see
    // get_from_data_device): unknown names and ".." steps are refused, not fatal. For
    // any expression read from a file before it reaches set_from_path.
    bool set_from_stored_expression(const char* expression);

  protected:
    // The absolute path, zero-terminated, without a trailing "/" (except the root "/");
    // empty stands for the root.
    char path[FOLDER_PATH_SIZE];

  private:
    friend bool get_drive_list_entry_path(FOLDER* folder, int16_t index);
    friend int16_t get_drive_list_index(FOLDER* folder);
    friend class FOLDER_SCAN;
    bool set_variable(const char* name, bool create, const FOLDER* here, bool no_fallback,
                      bool unknown_is_fatal, bool* known);
    void set_raw_path(const char* absolute_path);
};

// Registers a path variable (names are matched exactly, case counts); an entry of the
// same name gets the new folder. A null name replaces the first unnamed entry or adds
// one.
void set_path_variable(const char* name, const FOLDER& folder);
// Removes the entry of that name (or the first unnamed entry for null).
void remove_path_variable(const char* name);

// The base override: $APP and the application name used for the /opt and home places.
// A null name is stored as empty, which makes the system places fall back at once.
void set_base_path(const FOLDER& folder, const char* application_name);
void clear_base_path();
// Copies the override out; false when none is set.
bool get_base_path(FOLDER* folder, char* name_buffer, int32_t buffer_size);
void set_icon_path(const FOLDER& folder);
void clear_icon_path();
bool get_icon_path(FOLDER* folder);

// Writes the default places of the built-in variables to the "Default Path Trace".
void print_default_paths();
// The font system tells when it is ready: the first resolution after that traces the
// default paths once.
void note_font_system_started(bool started);

// The program's own variables, registered at start-up in this order: $MYBASE (the
// installation folder), $MYBASEDATA (its "data" folder, or the parent's; also
// registered as $APPDATA), $MYAPPDATA ($USERDATA, created with its "config" folder),
// $MYCUSTDATA (the folder that holds "database"), $MYUSERDATA (the folder that holds
// "saved_games") and $SAVEDGAMES (its "saved_games" folder).
struct PROGRAM_PATHS_SETUP
{
    // The installation folder; null for the folder of the program file.
    const FOLDER* base_folder = nullptr;
    // The application path name for the base override; null for APPLICATION_PATH_NAME.
    const char* application_name = nullptr;
    // Absolute paths from the user's "paths" settings (path_cust_data,
    // path_user_data); null or empty when not set. They are opened, never created.
    const char* cust_data_path = nullptr;
    const char* user_data_path = nullptr;
};
// Sets the base override and registers the variables above. On failure answers false
// with the problem in the system's error form in problem (when given); the
// application stops then.
bool register_program_path_variables(const PROGRAM_PATHS_SETUP& setup, char* problem = nullptr,
                                     size_t problem_size = 0);

// Forgets every registered variable, both overrides and the trace flag (tests).
void reset_path_variables();

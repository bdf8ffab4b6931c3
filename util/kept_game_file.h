#pragma once
// The game's kept box scores and game logs: written once when their game ends, read
// whenever a page, the report site, the almanac or an upload needs them. A season of
// every league keeps tens of thousands of logs, so those are stored compressed (gzip
// format) under their name with ".gz" added; the callers name them by their plain name.
// A file kept plain (a box score, or a log of a game saved before) is read as it is.
//
// Main thread only (the folders' path buffer is shared, and so are the folders the
// writes hold open).
#include <cstddef>
#include <string>

class FOLDER;

// The stored name of a kept file.
std::string get_kept_file_stored_name(const char* name);
// Writes length bytes of data as the kept file name in folder: into a temporary, then
// renamed to the stored name (a file of that name from an earlier season removed just
// before), the other form of the name removed. Compressed unless told otherwise: a box
// score is a page of the report site, which the user's browser opens from disk, so it
// stays plain; the game logs are the program's own texts. False when a write or the
// rename fails: nothing changed, but for the earlier file when the rename itself failed.
bool write_kept_file(const FOLDER& folder, const char* name, const char* data, size_t length, bool compressed = true);
// What write_kept_plain_text_file did.
enum class KEPT_TEXT_WRITE
{
    WRITTEN,
    FAILED,   // as write_kept_file's false
    NOT_PLAIN // the text holds a byte past ASCII or the other byte named: nothing written
};
// Writes the text compressed, as write_kept_file does, when it is plain: ASCII without
// the byte `other`. The packer meets every byte value the text holds, so the text needs no
// look of its own to tell; a text that is not plain is left for its caller to convert.
KEPT_TEXT_WRITE write_kept_plain_text_file(const FOLDER& folder, const char* name, const char* data, size_t length,
                                           char other);
// Starts (true) or ends (false) a run of writes, such as a day's games, in which each
// folder is looked at once by its path and its stamps taken once at the end; holds nest.
// Another writer's change of a folder during the hold is seen by the next hold's writes.
void hold_kept_folder_looks(bool hold);
// Lets go of the folders the kept files were last written into (held open, with what
// they were seen to hold).
void forget_kept_folders();
// The whole text of the kept file (the compressed one, else a plain one); false when
// neither reads whole or the text would pass limit bytes.
bool read_kept_file(const FOLDER& folder, const char* name, std::string* text, size_t limit = 64u << 20);
// Whether the kept file is there, in either form.
bool does_kept_file_exist(const char* name, const FOLDER& folder);
// Removes both forms; true when none is left.
bool delete_kept_file(const FOLDER& folder, const char* name);
// A plain copy under its plain name in target, for a site a browser opens from disk or
// a peer reads: the almanac, the uploaded site, the league files.
bool copy_kept_file_expanded(const FOLDER& source, const char* name, const FOLDER& target);
// The folder the desktop's browser opens the file from: its own, or for a kept file
// stored compressed the game's pages temp folder holding a plain copy, from where its
// links to the other pages (../players/...) still lead. False, shown as folder, when no
// copy could be made.
bool get_browsable_folder(const FOLDER& folder, const char* name, FOLDER* shown);

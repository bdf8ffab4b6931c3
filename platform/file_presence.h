#pragma once
// Which files a folder holds, answered from one listing per folder while a long run of
// look-ups is held (a report run asks for the same logos, photos, box scores and history
// files on page after page, and every failing open is a trip to the kernel).
//
// While held, the first question about a folder lists it once; later questions about it
// are answered from memory. The folder's own file operations (FOLDER::open_file for
// writing, copy_file, rename_file, delete_file, empty_folder, remove_folder) keep the
// listings true as they change a folder, so a file the run writes or copies is found
// by the next question. Outside a hold nothing is kept and nothing is answered. Main
// thread only: a hold is taken by a run on the main thread, and the helpers that write
// files in parallel (a save's) finish within their call, never during a hold.
class FOLDER;

// Starts (true) or ends (false) a hold; holds nest. Every start and every end forgets
// what was listed, so a hold never answers from a listing taken before it.
void hold_file_presence(bool hold);
bool is_file_presence_held();

// The held answer for a plain name in the folder: 1 present, 0 absent, -1 not known
// (no hold, a name with "/", a folder that could not be listed, or an entry that is
// neither a file nor a link to one: the caller opens it as it would without the hold).
int find_held_file_presence(const FOLDER& folder, const char* name);

// The folder's file operations tell what they changed. name may be null or hold "/":
// every listing is then forgotten. A link a copy made (regular false) is resolved the
// ordinary way when asked.
void note_file_created(const char* folder_path, const char* name, bool regular = true);
void note_file_removed(const char* folder_path, const char* name);
void forget_file_presence();

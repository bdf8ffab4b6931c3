#pragma once
// Whole-file gzip compression and expansion through zlib (default level). Archives are
// compressed as a separate step: a tar file is written, then compressed beside itself.
//
// Both fail, leaving no partial output behind, when the source cannot be opened or any
// read, write or close fails. Main thread only.
class FOLDER;

// Writes the folder's file compressed under its name with ".gz" added, beside it; the
// file itself stays.
bool gzip_file(const char* name, const FOLDER* folder);
// Expands the gzip file of the folder into another file of the same folder. False for a
// null name, equal names, a source that is not a readable gzip file (a missing one
// touches nothing) or a truncated one.
bool ungzip_file(const char* gzip_name, const char* target_name, const FOLDER* folder);

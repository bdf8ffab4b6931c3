#pragma once
// Unpacking a league archive that a manager's copy fetched from the league's server:
// outside input, so it goes into a fresh staging folder and only what a league archive
// may hold is taken. At the root the data files a save writes, below it files with
// plain names ([A-Za-z0-9_.-] and inner blanks, no leading ".") in the folders the league files come
// from (news/html/images, news/txt/leagues, news/txt/teams, news/txt/players,
// news/html/box_scores, replays, messages), and those folders themselves. Links,
// devices, absolute names, ".." and any other name refuse the whole archive, as does a
// declared size past the budget, checked before anything of the entry is written.
//
// Main thread only.
#include <cstdint>
#include <string>

class FOLDER;

struct LEAGUE_ARCHIVE_BUDGET
{
    int64_t file_limit = int64_t{1} << 30;  // one file
    int64_t total_limit = int64_t{4} << 30; // every file together
    int32_t entry_limit = 500000;           // entries of any kind
};

// Whether a league archive may hold an entry of this name (a folder when is_folder).
bool is_league_archive_entry_allowed(const std::string& name, bool is_folder);

// Unpacks the tar file of the source folder into the staging folder. False, with the
// reason in error, at the first refused or broken entry; the caller then discards the
// staging folder whole. file_count: the files written.
bool unpack_league_archive(const char* tar_name, const FOLDER& source, const FOLDER& staging,
                           const LEAGUE_ARCHIVE_BUDGET& budget, std::string* error, int32_t* file_count);

#pragma once
// One add-on a server offers: a tar archive (gzipped or not) and where it installs.
#include <string>

struct ADDON_FILE
{
    std::string title;
    std::string description;
    std::string host;
    std::string path;       // folder of the file on the host (may be empty)
    std::string name;       // file name, trimmed
    std::string target;     // "$custdata" (or empty), "$userdata", "$basedata", "$leaguedata",
                            // "$leagueimage" or "$leagueimages", case ignored
    std::string forumlink;
    std::string sha256;     // optional: the archive's digest as 64 hex characters
    bool downloaded = false; // a file of that name is in the downloads folder
    std::string extension;
    std::string base_name;  // the name without its archive ending; empty for other names
    bool compressed = false;

    // Works out extension, base name and compressed from the name.
    void set_archive_kind();
};

#pragma once
// Where a TABLE keeps its state and its saved views and filters: three files in one
// folder (the list panels use "$MYCUSTDATA/tables" and names such as "all_players",
// "all_players_views" and "all_players_filters"), or three memory devices. An empty
// name (a null device) stores nothing of that part.
//
// Main thread only.
#include <string>

#include "platform/folder.h"

class MESSAGE;

struct TABLE_STORAGE
{
    // A null folder means "$TEMP"; null names store nothing.
    static TABLE_STORAGE files(const FOLDER* folder, const char* state, const char* views,
                               const char* filters);
    static TABLE_STORAGE devices(MESSAGE* state, MESSAGE* views, MESSAGE* filters);
    // Files in "$MYCUSTDATA/tables", made when missing; without that folder nothing is
    // stored.
    static TABLE_STORAGE in_tables_folder(const char* state, const char* views, const char* filters);

    // Both tables keep that list in the same file.
    bool shares_views_with(const TABLE_STORAGE& other) const;
    bool shares_filters_with(const TABLE_STORAGE& other) const;

    FOLDER folder{"$TEMP"};
    std::string state_name;
    std::string views_name;
    std::string filters_name;
    MESSAGE* state_device = nullptr;
    MESSAGE* views_device = nullptr;
    MESSAGE* filters_device = nullptr;
};

// "$MYCUSTDATA/tables", created when missing; false when it cannot be reached.
bool get_tables_folder(FOLDER* folder);

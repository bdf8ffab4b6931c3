#pragma once
// The pages the application remembers by their links: the current, home and default
// page links, the recent pages (at most 15, newest first), the bookmarks (in the
// user's order) and the page history that Back and Next walk. The recent pages and the
// bookmarks, with the home and default links, are kept per game in
// page_links/recent_page_links and page_links/bookmark_page_links of the game folder.
//
// Every list keeps its own copies; equal means PAGE_LINK::is_equal (page id and data).
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "util/page_link.h"

class FOLDER;

constexpr int32_t RECENT_PAGE_LINK_LIMIT = 15;

struct PAGE_LINK_LISTS
{
    PAGE_LINK current_link;
    PAGE_LINK home_link;
    PAGE_LINK default_link;
    std::vector<PAGE_LINK> recent;
    std::vector<PAGE_LINK> bookmarks;
    // Set while a page is rebuilt from the history (Back or Next).
    bool back_or_forward = false;
    // Page builders keep their lists' current views (set by Back and Next).
    bool keep_list_state = false;
    // The game's file of each list did not read whole when it was read: it may still
    // mean something to the user, so the next write moves it aside as
    // "<name>.unreadable" instead of writing over it.
    bool recent_unreadable = false;
    bool bookmarks_unreadable = false;
};

extern PAGE_LINK_LISTS page_link_lists;
void reset_page_link_lists();

// Writers and readers of the two files into any folder (the game's page_links folder
// in the program). The save form writes under temporary_name and leaves the rename to
// its caller; the alone form writes a temporary and renames it into place.
bool write_recent_page_links(const FOLDER& folder, const char* file_name);
bool write_bookmark_page_links(const FOLDER& folder, const char* file_name);
// Replace the lists with what the file holds; a missing file keeps them. A damaged
// file keeps the links read before the damage, reports it, and is marked unreadable.
void read_recent_page_links(const FOLDER& folder);
void read_bookmark_page_links(const FOLDER& folder);




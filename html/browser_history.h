#pragma once
// BROWSER_HISTORY: the back and forward list of what the user has seen: content pages,
// named by their PAGE_LINK, and HTML files shown in a browser, named by folder and file.
// Each entry remembers which browser showed it and how far it was scrolled, so going
// back restores the place. One application-wide list (page_history) and one for each
// of the three kinds of browser panel that keep their own.
//
// A list holds at most 100 entries; adding cuts everything newer than the cursor,
// adds nothing when it repeats the newest entry, and leaves the cursor on the newest.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "util/page_link.h"

class PAGE_BASE;

constexpr int32_t BROWSER_HISTORY_LIMIT = 100;

// What a browser shows, as an entry records it: its id, the file's folder and name
// (relative to the folder) and its scroll position (-1 unknown).
struct BROWSER_SHOWN
{
    int32_t browser_id = -1;
    FOLDER folder;
    KWEL_STRING file_name;
    int32_t scroll_position = -1;
};

class BROWSER_HISTORY_ENTRY
{
  public:
    // A page entry; with a browser also a file entry.
    BROWSER_HISTORY_ENTRY(const PAGE_LINK& link, const BROWSER_SHOWN* browser, PAGE_BASE* page);
    // A file entry of a browser panel (no page link).
    BROWSER_HISTORY_ENTRY(const BROWSER_SHOWN* browser, PAGE_BASE* page);
    void set_file_name(const char* text);
    // The folder's path joined with the file name; empty without a file name.
    std::string get_full_path() const;

    FOLDER folder;
    KWEL_STRING file_name;
    int32_t scroll_position = -1;
    uint8_t is_file = 0;
    uint8_t is_page = 0;
    PAGE_LINK page_link;
    int32_t browser_id = -1;
    PAGE_BASE* page = nullptr;  // not owned

  private:
    void take_browser(const BROWSER_SHOWN* browser);
};

class BROWSER_HISTORY
{
  public:
    BROWSER_HISTORY() = default;
    BROWSER_HISTORY(const BROWSER_HISTORY&) = delete;
    BROWSER_HISTORY& operator=(const BROWSER_HISTORY&) = delete;

    void clear();
    BROWSER_HISTORY_ENTRY* add_entry(const PAGE_LINK& link, const BROWSER_SHOWN* browser, PAGE_BASE* page);
    BROWSER_HISTORY_ENTRY* add_browser_entry(const BROWSER_SHOWN* browser, PAGE_BASE* page);
    bool go_forward();
    bool go_back();
    BROWSER_HISTORY_ENTRY* get_current_entry() const;
    int32_t get_current_scroll_position() const;
    int32_t get_current_browser_id() const;
    bool is_current_file_entry() const;
    bool is_current_page_entry() const;
    bool get_current_page_link(PAGE_LINK* link) const;
    // Null without entry.
    const char* get_current_file_name() const;
    bool update_page_link(const PAGE_LINK& link, const BROWSER_HISTORY_ENTRY* entry);
    bool set_scroll_position(int32_t browser_id, int32_t value);
    // The first entry of page_history, then of the panel lists, shown by the browser.
    static void store_scroll_position(int32_t browser_id, int32_t value);

    int32_t get_count() const { return static_cast<int32_t>(entries.size()); }
    int32_t get_cursor() const { return cursor; }
    BROWSER_HISTORY_ENTRY* get_entry(int32_t index) const;

  private:
    void cut_after_cursor();
    BROWSER_HISTORY_ENTRY* append(std::unique_ptr<BROWSER_HISTORY_ENTRY> entry);
    std::vector<std::unique_ptr<BROWSER_HISTORY_ENTRY>> entries;
    int32_t cursor = -1;
};

// The application-wide list (made with the basic game data) and the panel lists (null
// while no such panel has been built).
extern BROWSER_HISTORY* page_history;
extern BROWSER_HISTORY* panel_history_1;
extern BROWSER_HISTORY* panel_history_2;
extern BROWSER_HISTORY* panel_history_3;
// Deletes all four lists.
void free_browser_histories();

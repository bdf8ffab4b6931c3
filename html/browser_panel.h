#pragma once
// BROWSER_PANEL: what pages and dialogs embed to show report pages: one BROWSER in a
// fixed rectangle inside a scrolling grid, Back and Forward in the host's frame when
// the panel keeps a private history, and the clicks of its links turned into actions.
//
// A panel never loads a second page into its browser: every change of page (a followed
// link, Back, Forward) stores the page to show in the state all panels share and raises
// the reload flag; the next panel monitor puts its browser aside and builds a new one on
// that page (so a link's click never deletes the link under its own callback).
// Main thread only.
#include <cstdint>

#include "gui/core/wm_screen_object.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class BROWSER;
class BROWSER_PANEL;
class BROWSER_HISTORY;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_SCRIPT;

// Back and Forward of the three panels with a private history.
enum : int32_t
{
    BROWSER_PANEL_GAME_FORWARD = 10,
    BROWSER_PANEL_GAME_BACK = 11,
    BROWSER_PANEL_HELP_FORWARD = 12,
    BROWSER_PANEL_HELP_BACK = 13,
    BROWSER_PANEL_RECAP_FORWARD = 14,
    BROWSER_PANEL_RECAP_BACK = 15,
};

// The link of the page being shown, for the entries an ordinary panel adds to the
// application history (the application installs it; without one the link is empty).
typedef bool (*BROWSER_PANEL_PAGE_LINK_SOURCE)(PAGE_LINK* link);

// Told when a followed link, Back or Forward put a page of another title in the panel,
// for a host whose heading names the page it shows (user data: the host's own word).
typedef void (*BROWSER_PANEL_TITLE_FOLLOWER)(BROWSER_PANEL* panel, intptr_t user_data);

class BROWSER_PANEL : public WM_SCREEN_OBJECT
{
  public:
    // The rectangle of the browser relative to the panel, the first page (unless a
    // requested one waits), the host's frame (or null: no buttons) and which private
    // history the panel keeps (the first set wins; none: the application history).
    BROWSER_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, const FOLDER& folder,
                  const KWEL_STRING& file, PANEL_FRAME* frame, bool help, bool game, bool recap);
    ~BROWSER_PANEL() override;
    BROWSER_PANEL(const BROWSER_PANEL&) = delete;
    BROWSER_PANEL& operator=(const BROWSER_PANEL&) = delete;

    // Builds the pending page's browser when one waits (recording it unless it came
    // from Back or Forward), then the base's monitor.
    WM_RESULT_CODE monitor() override;

    // The buttons' callback (user data: the panel and the command), also the follower
    // of the page's links, pictures and lists. Always 0.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);

    BROWSER* get_browser() const { return browser; }
    WM_GRID* get_grid() const { return grid; }
    const KWEL_STRING& get_title() const { return title; }
    // The host to tell when the shown page's title changes (null: nobody).
    void set_title_follower(BROWSER_PANEL_TITLE_FOLLOWER follower, intptr_t user_data)
    {
        title_follower = follower;
        title_follower_data = user_data;
    }
    // The private history the panel records into, or null.
    BROWSER_HISTORY* get_private_history() const;
    // The grid's scroll position (pixels above the view), 0 without a page.
    int32_t get_scroll_position() const;

    // The state all panels share: the page the next browser shows and whether one is
    // waiting; a start page for the next panel built (set by the application's Back
    // and Forward); whether the coming page comes from a history (then not recorded),
    // with the browser id and scroll position it takes.
    static FOLDER& pending_folder();
    static KWEL_STRING pending_file;
    static bool reload_requested;
    static FOLDER& requested_folder();
    static KWEL_STRING requested_file;
    static bool navigating_history;
    static int32_t reused_browser_id;
    static int32_t restore_scroll_position;
    static BROWSER_PANEL* live_panel; // the newest panel while it lives
    static BROWSER_PANEL_PAGE_LINK_SOURCE page_link_source;

    // Resolves a report link (lower-cased in place: callers pass a copy): the history
    // text lines are written out first, then the page is written afresh from the current
    // game and becomes the pending page. A link that names nothing changes nothing.
    static void open_report_link(KWEL_STRING& link);
    // The link a drop-down list follows: its command text with the first "TOKEN"
    // replaced by the chosen value.
    static KWEL_STRING make_list_box_link(const char* command, int32_t value);
    // What a click on a page's link, picture or list does: a sortable head sorts its
    // table, an address leaves through the desktop's opener, any other target goes to
    // open_report_link. Always 0.
    static int32_t follow_html_link(WM_SCREEN_OBJECT* object, intptr_t node, intptr_t command);

    // The laid-out documents of the last pages left (at most two), so that Back or
    // Forward to one of them shows it again without a new parse and layout; one is
    // taken only by the browser id it had, for a file unchanged since (size and
    // modification time) and a view of the same size. Freed here (the style cache's
    // and the program's end call it).
    static void free_kept_pages();
    static int32_t get_kept_page_count();
    // Frees the document last pushed out of the kept ones; panels call it in the frame
    // after the one that opened a page.
    static void release_left_page();
    static bool has_left_page_to_release();

  private:
    // Builds the browser, grid and content on the pending page.
    void build_browser();
    // Stores the scroll position in the browser's history entry and deletes it all.
    void destroy_browser();
    void record_page();
    // Takes the kept document for the pending page and this view, if there is one.
    bool take_kept_page(int32_t id, int16_t view_w, int16_t view_h);
    void add_buttons();

    KWEL_STRING title;
    BROWSER_PANEL_TITLE_FOLLOWER title_follower = nullptr;
    intptr_t title_follower_data = 0;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    PANEL_FRAME* frame = nullptr;
    BROWSER* browser = nullptr;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* content = nullptr;
    bool page_loaded = false;
    int16_t shown_view_w = 0, shown_view_h = 0;
    int64_t file_size = -1, file_mtime_ns = -1;
    KWEL_STRING shown_path; // the file the browser shows, as it was stamped
    bool uses_help_history = false;
    bool uses_game_history = false;
    bool uses_recap_history = false;
};

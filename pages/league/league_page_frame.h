#pragma once
// What every league page shares: the link head (the league id as the page's user id, in
// the link device's byte order), the look-up of the league shown, the tabbed frame over
// the whole page, the title with the league's logo, the message of a league that no
// longer exists and the help key. Each page class keeps only what is its own.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_types.h"

class LEAGUE;
class PAGE_BASE;
class PAGE_LINK;
class PANEL_FRAME;
struct PANEL_FRAME_TAB;
class WM_STYLE_SET;

// The text a league page shows in its frame when its league is gone.
extern const char* const LEAGUE_GONE_TEXT;

// Reads one int32 of the link into value; a failed read is reported as
// "<class>::<class> - unable to read <what> from page link" and answers false.
bool read_league_link_long(PAGE_LINK* link, const char* class_name, const char* what, int32_t* value);
// Writes one int32; a failed write ends the program with
// "<class>::<method> - unable to write <what> to page link".
void write_league_link_long(PAGE_LINK* link, const char* class_name, const char* method, const char* what,
                            int32_t value);

// The current league id, and the league it names (null when there is none).
int32_t get_current_league_id();
void set_current_league_id(int32_t league_id);
LEAGUE* get_current_league();

// The page's frame from (0, 0) to (width - 1, height - 1) of the page, added to the page.
// A frame that cannot be made ends the program with "<class>::create_page - unable to
// create panel frame" (or the text given).
PANEL_FRAME* make_league_page_frame(PAGE_BASE* page, const char* failure_text, const char* title,
                                    PANEL_FRAME_TAB* tabs, int32_t tab_count, int32_t selected_id,
                                    uint8_t flags, WM_CALLBACK callback, bool reduce_by_one = true);

// A league that no longer exists: the frame shows LEAGUE_GONE_TEXT and the error log gets
// the text given (one line); the program goes on.
void show_league_gone(PANEL_FRAME* frame, const char* log_text);

// PAGE_BASE::set_title with the default colours, no left image and the league's logo as
// centre and right image (none without a league).
bool set_league_page_title(PAGE_BASE* page, const LEAGUE* league, const char* main_title,
                           const char* sub_title, const char* link_title);

// The help key of a league page's monitor: F1 or the main menu's help request, with no
// dialog open, opens the page help (page id, sub id) and answers true; the monitor then
// returns 0 without PAGE_BASE::monitor. The typed-key queue is held for the call.
bool serve_league_page_help(int32_t page_id, int32_t sub_id);

// The style of a 20-to-80 grade in a grid cell (up to 30 very low, 31-45 low, 46-60
// medium, 61-75 high, above 75 very high); the grade is taken as a 16-bit number.
const char* get_grade_style_name(int32_t grade);
const WM_STYLE_SET& get_grade_style_set(int32_t grade);

// Opens a league page from a team name, a player name or a menu: the makers and openers
// of pages 13, 15, 17 and 18 in the page registry.
void register_league_pages();

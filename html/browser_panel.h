#pragma once
// BROWSER_PANEL: what pages and dialogs embed to show report pages. A panel never loads
// a second page into its browser: every change of page (a followed link, Back, Forward)
// stores the page to show in the state all panels share and raises the reload flag; the
// next panel monitor builds a new browser on it. Main thread only.
#include <cstdint>

#include "platform/folder.h"
#include "platform/kwel_string.h"

class HTML_LINK;
class WM_SCREEN_OBJECT;

class BROWSER_PANEL
{
  public:
    // The page the next browser shows, and whether one is waiting.
    static FOLDER& pending_folder();
    static KWEL_STRING pending_file;
    static bool reload_requested;

    // Resolves a report link (lower-cased in place: callers pass a copy): the history
    // text lines are written out first, then the page is written afresh from the current
    // game and becomes the pending page. A link that names nothing changes nothing.
    static void open_report_link(KWEL_STRING& link);
    // The link a drop-down list follows: its command text with the first "TOKEN"
    // replaced by the chosen value.
    static KWEL_STRING make_list_box_link(const char* command, int32_t value);
    // What a click on a link of a page does: a sortable head sorts its table in the
    // newest browser, an address leaves through the desktop's opener, any other target
    // goes to open_report_link. Always 0.
    static int32_t follow_html_link(WM_SCREEN_OBJECT* object, intptr_t node, intptr_t command);
};

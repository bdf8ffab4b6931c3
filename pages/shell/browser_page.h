#pragma once
// BROWSER_PAGE: the content page (page id 26) that shows one file of the report site
// inside the program. It holds only the file's folder and name; its browser panel does
// the loading, layout and link handling, and records the further pages itself.
#include "app/framework/page_base.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class BROWSER_PANEL;
class IMAGE;
class PAGE_LINK;

class BROWSER_PAGE : public PAGE_BASE
{
  public:
    BROWSER_PAGE(const FOLDER& folder, const KWEL_STRING& file_name);
    // From the link's data: the folder's record, then the file name's.
    explicit BROWSER_PAGE(PAGE_LINK& link);
    ~BROWSER_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    WM_RESULT_CODE monitor_page() override;
    void create_page() override;

    KWEL_STRING html_filename;
    FOLDER html_disk_manager;
    BROWSER_PANEL* browser_panel = nullptr; // the frame's child once added
};

// Shows the file on a new browser page in the content area; false when no page manager
// runs.
bool open_browser_page(const FOLDER& folder, const char* file_name);
// For a page whose heading names the page its browser panel shows: once a followed link,
// Back or Forward of the panel shows another page, the heading names that one. The recent
// pages keep the link the page was opened by (the page rebuilt from it shows its first
// file), so only the heading moves. Images: the title's pictures, null for none.
bool follow_shown_page_title(PAGE_BASE* page, const BROWSER_PANEL* panel, const IMAGE* const images[3]);
// Registers page 26's maker, the navigation's browser-page opener and the "Open in
// external Browser..." command's source of the report shown.
void register_browser_page();

#pragma once
// LEAGUE_NEWS_PAGE (page id 14): a league's news desk. "Read News" lists the league's
// messages newest first under a filter and shows the one picked; "Write / Edit News" is
// the article editor below the same list; "League Events" lists the league's calendar;
// "League Reports" shows one of the league's report pages in the browser. Article text
// is the user's own and is shown as plain text; the report writers escape it.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class BROWSER_PANEL;
class LEAGUE;
class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class PANEL_FRAME;
class WM_CHECK_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class TEXT_BOX_BASE;
struct PANEL_FRAME_TAB;

class LEAGUE_NEWS_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 14;
    enum : int32_t
    {
        TAB_READ = 1,
        TAB_WRITE = 2,
        TAB_EVENTS = 3,
        TAB_REPORTS = 4,
        // The editor's commands.
        COMMAND_SEND = 1,
        COMMAND_SEND_TO_OWNERS = 2,
        COMMAND_ADD_ARTICLE = 3,
        COMMAND_ASK_DELETE = 4,
        COMMAND_DELETE = 5,
        COMMAND_BODY_CHANGED = 6,
        COMMAND_SUBJECT_CHANGED = 7,
        COMMAND_INSERT_LINKS = 8,
        COMMAND_FILTER_FIRST = 10,
        COMMAND_FILTER_LAST = 15,
        COMMAND_REPORT_FIRST = 101,
        COMMAND_REPORT_LAST = 125,
        COMMAND_MINOR_AWARDS = 1,
    };
    // The report shown on tab 4 (101 to 125) and the minor-awards switch: one of each for
    // every news page of the run.
    static int32_t report_choice;
    static bool list_minor_awards;

    LEAGUE_NEWS_PAGE(int32_t tab_item_id, int32_t message_id);
    explicit LEAGUE_NEWS_PAGE(PAGE_LINK* link);
    ~LEAGUE_NEWS_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* box, intptr_t page, intptr_t command);
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    void show_message();
    void create_article_editor();

    static const PANEL_FRAME_TAB* get_tab_list(int32_t* count);
    // The list's height for the frame's centre height (multiples of the row height).
    static int16_t get_list_height(int16_t centre_height, int16_t y_gap, int16_t row_height);
    // Whether the report menu offers the report for the league.
    static bool offers_report(const LEAGUE* league, int32_t command);
    // Writes the report page and answers its file name.
    static KWEL_STRING make_report(int32_t command, int32_t league_id);
    // Discards the article being written and not sent.
    void discard_new_article();

    int32_t user_id = -1;
    int32_t message_id = 0;
    int32_t message_filter = 10;
    int32_t tab_item_id = TAB_READ;
    PTRARRAY message_list{10};
    PANEL_FRAME* panel_frame = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_CHECK_BOX* minor_awards_box = nullptr;
    BROWSER_PANEL* browser_panel = nullptr;
    MAIL_MESSAGE* new_article = nullptr;
    MAIL_MESSAGE* edited_article = nullptr;
    WM_SCRIPT* editor = nullptr;
    WM_TEXT_EDIT* subject_edit = nullptr;
    TEXT_BOX_BASE* body_box = nullptr;

  private:
    void create_message_list_tab(LEAGUE* league);
    void create_events_tab(LEAGUE* league);
    void create_reports_tab(LEAGUE* league);
    WM_RESULT_CODE handle_article(int32_t command, WM_SCREEN_OBJECT* object);
    // Flags the page for building again and answers the code that says so.
    WM_RESULT_CODE rebuild_now();
    int16_t list_bottom() const;
};

void open_league_news_page(const int32_t* values, int32_t count);

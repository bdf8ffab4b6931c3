#pragma once
// HELP_ENGINE: the one object behind the in-game help. It owns the three help folders
// under $MYCUSTDATA/help (the built pages, their content templates, downloaded images),
// the page-name table that turns the help numbers of pages, tabs, dialogs, messages and
// player actions into help file names, and the name conversions of misc/conversions.txt.
// It builds help and manual pages from their templates on request and shows them, in the
// help window or in the desktop's browser (HELP_DISPLAY_HOOKS reach both).
//
// Main thread only; the table is read-only once filled.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"

class WM_SCREEN_OBJECT;

struct HELP_PAGE_ENTRY
{
    int32_t id = 0;
    std::string name;
    std::vector<HELP_PAGE_ENTRY> children;
};

struct HELP_CONVERSION
{
    std::string from;
    std::string to;
};

// The kind of a help request: who asks and what is shown.
enum HELP_KIND : int32_t
{
    HELP_KIND_DIALOG = 1,  // a dialog or a named topic: attached to the owner
    HELP_KIND_PAGE = 2,    // a content page: attached to the page's screen area
    HELP_KIND_INDEX = 3,   // the help index
    HELP_KIND_BROWSER = 5, // a browser panel
};

// Where the help links of the pages lead without an online manual: the local table of
// contents.
constexpr const char* HELP_MANUAL_URL = "toc.html";
constexpr const char* HELP_HOMEPAGE_URL = "https://vorn-baseball.example.org/cms/index.php?page=vorn-baseball";
constexpr const char* HELP_FAQ_URL = "https://vorn-baseball.example.org/board/vorn-9-faq/";
constexpr const char* HELP_SUPPORT_URL = "https://vorn-baseball.example.org/board/vorn-9-technical-support/";
constexpr const char* HELP_MANUAL_BASE_URL = "https://vorn-baseball.example.org/documentation/vorn9/";

class HELP_ENGINE
{
  public:
    // Positions and creates the three folders, reads the conversions.
    HELP_ENGINE();
    ~HELP_ENGINE() = default;
    HELP_ENGINE(const HELP_ENGINE&) = delete;
    HELP_ENGINE& operator=(const HELP_ENGINE&) = delete;

    // The fixed table and the player actions; once, right after construction.
    void load_page_names();
    void load_conversions();
    // Numbers to name when name is empty, else name to numbers (first matches win; what
    // finds nothing stays as the caller set it).
    void lookup_page_name(std::string& name, int32_t& help_number, int32_t& sub_number) const;

    // The builders: each writes its page into help_folder and answers the page's file
    // name (also when nothing could be written).
    std::string make_help_page(int32_t help_number, int32_t sub_number, std::string& name) const;
    std::string make_browser_help_page(std::string& name) const;
    std::string make_extended_help_page(std::string& name) const;
    std::string make_manual_page(std::string& name) const;
    // The start-up check: rebuilds every help page without help_index.html and every
    // manual page without toc.html.
    void check_help_files() const;
    // Refreshes a content template from the online manual (help_manual_source.h) when
    // the online mode and the template's age ask for it, with the images the page shows;
    // the note says where the content came from. The name may be converted
    // (conversions.txt). Without a manual host nothing is downloaded.
    std::string fetch_online_manual_page(std::string& template_name, const FOLDER& page_folder,
                                         const FOLDER& image_folder) const;

    // Shows help for a request (see HELP_KIND); topic may be null.
    void show_help(WM_SCREEN_OBJECT* owner, HELP_KIND kind, int32_t help_number, int32_t sub_number,
                   int32_t extra_number, const char* topic) const;
    void show_page_help(WM_SCREEN_OBJECT* page, int32_t help_number, int32_t sub_number, int32_t extra_number) const;
    void show_page_help_topic(WM_SCREEN_OBJECT* page, const char* topic) const;
    void show_dialog_help(WM_SCREEN_OBJECT* dialog, int32_t help_number, int32_t sub_number,
                          int32_t extra_number) const;
    void show_help_topic(WM_SCREEN_OBJECT* owner, const char* topic) const;
    void show_help_index(WM_SCREEN_OBJECT* owner) const;
    void show_browser_help(WM_SCREEN_OBJECT* browser_panel) const;

    // The help name of a browser page file: "helpb_" + the name without digits, "__"
    // folded and ".html" removed; "helpb_history_index" for the history section's index.
    static std::string make_browser_help_name(const char* file_name, bool in_history_folder);
    // A help name from outside (a link, a browser file, a topic) is used only when it
    // is made of letters, digits, ".", "_" and "-", is not "." or "..", and not longer
    // than 200 characters.
    static bool is_safe_help_name(const std::string& name);

    const std::vector<HELP_PAGE_ENTRY>& get_page_names() const { return page_names; }
    const std::vector<HELP_CONVERSION>& get_conversions() const { return conversions; }
    const FOLDER& get_help_folder() const { return help_folder; }
    const FOLDER& get_templates_folder() const { return templates_folder; }
    const FOLDER& get_images_folder() const { return images_folder; }

  private:
    enum class FRAME_SET
    {
        help,
        manual
    };
    enum class STUB_KIND
    {
        help,
        browser,
        manual,
        none
    };
    std::string build_page(std::string page_file, std::string content_template, const std::string& title,
                           FRAME_SET frames, STUB_KIND stub, const std::string& toc_template) const;

    std::vector<HELP_PAGE_ENTRY> page_names;
    // Set while the start-up check rebuilds the pages.
    mutable bool offline_check = false;
    FOLDER help_folder;
    FOLDER templates_folder;
    FOLDER images_folder;
    std::vector<HELP_CONVERSION> conversions;
};

// The application's help engine; null before start-up made it and after shutdown.
extern HELP_ENGINE* help_engine;

#pragma once
// The in-game browser: its number, its own list of style rules, and the module lists
// shared by every browser (the browsers that exist and the linked style sheet's rules).
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class HTML_LINK;
class HTML_PARSER;
class HTML_STYLE_SET;
class WM_SCREEN_OBJECT;

// A descendant rule ready to match against every element of a page: its element names
// as type numbers (-1 any element; a name the engine does not know matches none), its
// classes as the sheet wrote them. Rules with a pseudo-class match no element and are
// left out.
extern PTRARRAY html_style_cache;
namespace browser_impl
{
// Counts the times the shared sheet was emptied: a list of its rules made before is stale.
extern uint32_t style_cache_generation;
} // namespace browser_impl

// The most ancestor compounds a descendant rule may have; a longer rule matches nothing.
constexpr size_t HTML_MAX_CONTEXT_COMPOUNDS = 32;

struct HTML_CONTEXT_COMPOUND
{
    int32_t element = -1;
    std::string class_name;
};

struct HTML_CONTEXT_RULE
{
    const HTML_STYLE_SET* rule = nullptr;
    int32_t element = -1;
    std::string class_name;
    // The compounds of the ancestors, outermost first: an element matches when they
    // stand in this order among its ancestors (not necessarily next to each other).
    std::vector<HTML_CONTEXT_COMPOUND> context;
};

class BROWSER
{
  public:
    // id: the number asked for (a page rebuilt from its history entry asks for the
    // entry's number); a negative one takes the next value of the shared counter.
    explicit BROWSER(int32_t id = -1);
    BROWSER(const BROWSER&) = delete;
    BROWSER& operator=(const BROWSER&) = delete;
    // Deletes its style rules and leaves open_browsers.
    virtual ~BROWSER();

    // The style rule at the index of the browser's own list, or null. Index 0 is the
    // default body rule made by the constructor.
    HTML_STYLE_SET* get_style(int16_t index);
    // The click callback of the browser's background: no command.
    static int32_t empty_callback(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2);
    int32_t get_id() const { return id; }
    // A kept document shown again as a new visit takes the next number of the shared
    // counter, as a new browser would (the history's entries of its first visit keep
    // theirs and find no document any more).
    void take_next_id();
    // Whether a sort click re-stacked one of the page's tables.
    bool was_sorted() const { return sorted; }

    // The page core: its rules, its title and its parsed, laid-out tree.
    // A new rule of kind 34, appended to the shared cache (global: the page then uses
    // the shared sheet) or the browser's list.
    HTML_STYLE_SET* add_style_rule(bool global);
    // Whether the page links the sheet the shared cache holds. Only such a page is
    // styled by it: a page with its own style element alone (the help pages) must not
    // take the report site's rules because a report page was shown before it.
    void set_uses_shared_sheet(bool uses);
    bool get_uses_shared_sheet() const { return uses_shared_sheet; }
    // The first rule for tag and class (own rules, then the shared cache when the page
    // links it, then class-only rules), or null. A rule with a pseudo-class matches
    // only that one.
    HTML_STYLE_SET* find_style_rule(const char* tag, const char* class_name, const char* pseudo_class);
    // find_style_rule of the type's name with no class and no pseudo-class, looked up by
    // the type number.
    HTML_STYLE_SET* find_type_style_rule(uint32_t type);
    // The descendant rules ("tr.hd td") of the shared sheet, then the page's own, in
    // their order.
    // Asked for every element of a page: the check that the list still stands is inline.
    const std::vector<HTML_CONTEXT_RULE>& get_context_rules()
    {
        if (context_generation == browser_impl::style_cache_generation && context_own_count == style_rules.count &&
            context_own_last == last_rule_of(style_rules) && context_cache_count == html_style_cache.count &&
            context_cache_last == last_rule_of(html_style_cache))
            return context_rules;
        return make_context_rules();
    }
    // Changes each time get_context_rules makes its list anew.
    uint32_t get_context_rules_version() const { return context_rules_version; }
    // Empties the title and the browser's own rules (the default body rule is made
    // again); the page no longer uses the shared sheet.
    void clear_page_styles();
    void set_title(const char* text) { title = text ? text : ""; }
    const KWEL_STRING& get_title() const { return title; }
    void set_view_width(int32_t width) { view_width = width; }
    int32_t get_view_width() const { return view_width; }
    // Reads the file into the page tree (the previous page is released first).
    bool parse_file(const FOLDER& folder, const KWEL_STRING& file_name);
    // The folder and file of the page parse_file read last (empty before any; the help
    // engine names the help of a browser page after them).
    const FOLDER& get_shown_folder() const { return shown_folder; }
    const KWEL_STRING& get_shown_file() const { return shown_file; }
    // Parses a page held in memory (tests, generated pages).
    bool parse_text(const char* text);
    // Lays the tree out to the view width and hands its screen objects to content.
    void layout_page(WM_SCREEN_OBJECT* content, int32_t view_height);
    HTML_PARSER* get_parser() { return parser; }
    // Sorts the table of a sortable head's link by its column: the block of rows right
    // below the head row moves; a second click on the same head reverses the order.
    void sort_table(const HTML_LINK* link);
    // Shows the named page: an address is handed to the desktop (nothing is shown), a
    // page the report writer recorded too long is moved aside for the outside browser
    // and its short page shown, any other name is parsed from folder and laid out into
    // content. True only when a page was built; then it is the last browser page.
    bool load_page(const FOLDER& folder, const char* file_name, WM_SCREEN_OBJECT* content, int32_t view_height);
    // 1 when the laid-out page is at least as high as the view minus 1.
    uint8_t get_needs_scrolling() const { return needs_scrolling; }

  protected:
    static void* last_rule_of(const PTRARRAY& list) { return list.count > 0 ? list.items[list.count - 1] : nullptr; }
    const std::vector<HTML_CONTEXT_RULE>& make_context_rules();
    // find_style_rule's search itself, without its memo of recent answers.
    HTML_STYLE_SET* find_style_rule_in_lists(const char* tag, const char* class_name, const char* pseudo_class);
    int32_t id = 0;
    PTRARRAY style_rules;  // HTML_STYLE_SET records of the page's own style elements, owned
    std::vector<HTML_CONTEXT_RULE> context_rules;
    int32_t context_own_count = -1, context_cache_count = -1;
    void* context_own_last = nullptr;
    void* context_cache_last = nullptr;
    uint32_t context_generation = 0;
    uint32_t context_rules_version = 0;
    KWEL_STRING title;
    FOLDER shown_folder;
    KWEL_STRING shown_file;
    int32_t view_width = 800;
    HTML_PARSER* parser = nullptr;
    uint8_t needs_scrolling = 0;
    bool uses_shared_sheet = false;
    bool sorted = false;
};

// The browsers that exist, in the order of their creation (the browser panel appends).
extern PTRARRAY open_browsers;
// The rules of the linked style sheet, shared by all browsers that link it, and the
// full path of the sheet they were read from (empty while none was read).
extern PTRARRAY html_style_cache;
extern KWEL_STRING html_style_cache_sheet;
// Whether a browser other than `except` shows a page styled by the shared sheet.
bool is_html_style_cache_in_use(const BROWSER* except);

// The most recently created browser that still exists, or null.
BROWSER* get_newest_open_browser();
// Deletes the records of html_style_cache and empties it (and forgets its sheet).
void free_html_style_cache();
// The sortable head clicked last and the direction of the next sort; a new page forgets
// the head (its links are gone), the direction stays.
extern const HTML_LINK* html_last_sort_link;
extern bool html_sort_descending;
void forget_html_sort_link();
// The folder and file of the last page a browser loaded (for "Open in external
// Browser..."); false while no load succeeded since the last browser was made.
bool get_last_browser_page(FOLDER* folder, KWEL_STRING* file_name);
// Records a page shown again from a document kept since its load as the last one loaded.
void set_last_browser_page(const FOLDER& folder, const char* file_name);
// Sets the next number the shared browser counter hands out (tests; 0 at start).
void reset_browser_id_counter(int32_t next = 0);

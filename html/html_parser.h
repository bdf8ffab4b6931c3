#pragma once
// The strict reader of the program's own HTML pages: one pass over the file held in
// memory, a fixed vocabulary of element types, an explicit stack of open elements and
// a table of which open element may hold which new one.
#include "html/html_node_list.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class BROWSER;
class HTML_ELEMENT_NODE;
class HTML_STYLE_SET;

// Limits that keep a broken or hostile file within bounded time and memory.
constexpr int32_t HTML_MAX_ATTRIBUTES = 50;
constexpr int32_t HTML_MAX_OPEN_ELEMENTS = 256;
constexpr int32_t HTML_MAX_COLSPAN = 1000;
constexpr int32_t HTML_MAX_ROW_CELLS = 1000;
constexpr int32_t HTML_MAX_SHEET_RULES = 10000;
constexpr int64_t HTML_MAX_FILE_SIZE = 64LL * 1024 * 1024;
// One slot per element type and one for every other number.
constexpr size_t HTML_PARSER_STYLE_SLOTS = 35;

// What one parse met that the page's markup should not hold.
struct HTML_PARSE_RECORD
{
    int32_t errors = 0;              // parse-error reports (shown or not)
    int32_t unknown_tags = 0;
    int32_t reparented = 0;          // elements dropped for want of an allowed parent
    int32_t dropped_text = 0;        // runs of text no element could hold
    int32_t dropped_attributes = 0;  // attributes past the limit
    int32_t too_deep = 0;            // start tags past the open-element limit
    int32_t unclosed = 0;            // end tags with no open element
    std::string first_deviation;     // what the first of them was, for messages
};

class HTML_PARSER
{
  public:
    explicit HTML_PARSER(BROWSER* owner);
    ~HTML_PARSER();
    HTML_PARSER(const HTML_PARSER&) = delete;
    HTML_PARSER& operator=(const HTML_PARSER&) = delete;

    void reset();
    // Reads and parses the file; see the .cpp for the missing-file road.
    bool parse(const FOLDER& document_folder, const KWEL_STRING& file_name);
    // Parses a page held in memory (UTF-8); the folder resolves its linked sheet.
    bool parse_text(const char* text, size_t length);

    void start_tag(char* name, char** attributes, int32_t count);
    void end_tag(const char* name);
    void end_tag(uint32_t type);
    static bool follows_inline_item(const HTML_ELEMENT_NODE* node);
    void add_text(const char* run, bool blank_only);
    HTML_ELEMENT_NODE* find_parent_node(uint32_t type);
    bool is_element_open(uint32_t type) const;
    void apply_styles(HTML_ELEMENT_NODE* node, char** attributes, int32_t count);
    void read_style_sheet(const char* text, bool global);
    void read_css_file(const char* reference);

    HTML_ELEMENT_NODE* get_root() const { return root; }
    HTML_ELEMENT_NODE* get_head() const { return head; }
    HTML_ELEMENT_NODE* get_style_node() const { return style; }
    HTML_ELEMENT_NODE* get_body() const { return body; }
    const HTML_PARSE_RECORD& get_record() const { return record; }
    // Whether some picture was read straight inside a link: only then does the layout
    // walk the tree to make such pairs one linked picture.
    bool holds_linked_images() const { return linked_images; }
    FOLDER& get_folder() { return folder; }

  private:
    void tokenize(char* buffer, size_t length);
    void report_parse_error(const char* text, const char* detail = nullptr);
    void note_deviation(const std::string& what);
    void close_implicit_span();

    BROWSER* owner;
    HTML_ELEMENT_NODE* root = nullptr;
    HTML_ELEMENT_NODE* head = nullptr;
    HTML_ELEMENT_NODE* style = nullptr;
    HTML_ELEMENT_NODE* body = nullptr;
    HTML_NODE_LIST stack;
    bool implicit_span = false;
    // The container whose last text was blanks only (dropped), until its next child.
    const HTML_ELEMENT_NODE* blank_dropped_in = nullptr;
    void take_dropped_blank(HTML_ELEMENT_NODE* node, const HTML_ELEMENT_NODE* parent);
    bool linked_images = false;
    bool in_comment = false;
    bool bold_pending = false;
    bool show_errors = true;
    int32_t quote_mode = 0;
    FOLDER folder;
    HTML_PARSE_RECORD record;
    // For each descendant rule, how many of its ancestor compounds (outermost first)
    // the chain from the root down to a node matches, for the nodes from the root to
    // the parent styled last: the chain's nodes in order and one answer per rule and
    // node. Elements under the same ancestors
    // share the answers; a deleted node or a change of the rules forgets them.
    const uint8_t* find_context_answers(const HTML_ELEMENT_NODE* parent);
    void forget_context_answers();
    std::vector<const HTML_ELEMENT_NODE*> context_chain;
    std::vector<const HTML_ELEMENT_NODE*> context_missing;
    std::vector<uint8_t> context_answers;
    uint32_t context_answers_version = 0;
    size_t context_answers_rules = 0;
    // Computed styles shared by the elements whose style inputs are the same: the
    // element type, the parent's record and type, the open bold, the attributes, the
    // descendant rules' answers above and the rules in force (a statistics page has
    // tens of thousands of cells and a handful of distinct styles). The records are
    // the parser's until the tree goes; a node writes to its own copy.
    bool make_style_key(const HTML_ELEMENT_NODE* node, char** attributes, int32_t count);
    // The shared record for the node's inputs, or null; keyed tells whether the record
    // computed for the node may be shared under them (share_style).
    HTML_STYLE_SET* find_style_for(const HTML_ELEMENT_NODE* node, char** attributes, int32_t count, bool* keyed);
    // The shared record for the key just made, or null.
    HTML_STYLE_SET* find_shared_style();
    size_t get_last_style_slot() const;
    // The node's record, just computed, becomes the one shared under the key.
    void share_style(HTML_ELEMENT_NODE* node);
    void free_shared_styles();
    void set_class_attribute(HTML_ELEMENT_NODE* node, char** attributes, int32_t count);
    std::vector<HTML_STYLE_SET*> shared_styles;
    std::unordered_map<std::string, HTML_STYLE_SET*> shared_style_index;
    std::string style_key;
    // The last answer for each element type.
    struct LAST_STYLE
    {
        std::string key;
        HTML_STYLE_SET* style = nullptr;
    };
    LAST_STYLE last_styles[HTML_PARSER_STYLE_SLOTS];
    // The last answer for each element type without attributes while no descendant
    // rules are in force, by its inputs themselves.
    struct QUICK_STYLE
    {
        const HTML_STYLE_SET* parent_style;
        uint32_t parent_type;
        uint32_t generation;
        uint32_t rules_version;
        bool bold;
        HTML_STYLE_SET* style;
    };
    QUICK_STYLE quick_styles[HTML_PARSER_STYLE_SLOTS] = {};
    bool key_plain = false;
    QUICK_STYLE quick_asked = {};
    // Counts the style sheets read, so a record computed before a sheet is never the
    // answer after it.
    uint32_t style_generation = 0;
};

// Writes the page shown in place of a missing one and answers its file name (empty when
// none could be written). The report layer's maker is installed here at start-up;
// without one the shipped not-available page is used.
typedef KWEL_STRING (*HTML_NOT_FOUND_PAGE_MAKER)(const char* folder_path, const char* file_name,
                                                 const FOLDER& target, bool help);
HTML_NOT_FOUND_PAGE_MAKER install_html_not_found_page_maker(HTML_NOT_FOUND_PAGE_MAKER maker);

#pragma once
// One node of a parsed HTML page: its element type, text, link and style, its place
// and size after layout, and the labels and link buttons made to show it.
#include "platform/kwel_string.h"
#include "html/html_node_list.h"
#include "platform/ptrarray.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class HTML_BACKGROUND;
class HTML_IMAGE;
class HTML_LINK;
class HTML_LIST_BOX;
class HTML_STYLE_SET;
class HTML_TABLE;
class FIXED_SIZE_WM_SCRIPT;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// Element type numbers; ul and ol are one type.
enum HTML_ELEMENT_TYPE : uint32_t
{
    HTML_DOCUMENT = 0, HTML_HEAD, HTML_STYLE, HTML_TITLE, HTML_BODY, HTML_TABLE_ELEMENT, HTML_TR, HTML_TD,
    HTML_A, HTML_IMG, HTML_SPAN, HTML_B, HTML_I, HTML_U, HTML_DIV, HTML_P, HTML_H1, HTML_H2, HTML_H3, HTML_H4,
    HTML_H5, HTML_H6, HTML_BR, HTML_HR, HTML_LINK_ELEMENT, HTML_SELECT, HTML_OPTION, HTML_SCRIPT, HTML_FORM,
    HTML_UL, HTML_LI, HTML_THEAD, HTML_TBODY, HTML_TFOOT, HTML_ELEMENT_TYPE_COUNT
};

// "document", "head", ... "tfoot"; "UNKNOWN" for any other number.
const char* get_html_element_type_name(uint32_t type);
// The type whose name that is, ignoring case (HTML_ELEMENT_TYPE_COUNT for "UNKNOWN",
// the name of every other number); -2 for any other name.
int32_t get_html_element_type_of_name(const char* name);

// The width every page is laid out to (the view's), and the one style set every HTML
// label, panel and link is measured and built with.
extern int32_t html_layout_width;
WM_STYLE_SET& get_html_working_style_set();
// Forgets the measured gaps of labels and blanks, and the advances of fonts no longer
// loaded as they were measured (a new browser's pages start from these).
void forget_html_text_gaps();
// The working style's get_text_size of " ", remembered while its font and gaps stay.
void get_html_working_blank_size(int16_t* width, int16_t* height);
// Set when a page reached the 30,000-pixel limit of screen objects during layout.
extern bool html_layout_overflow;

// Whether elements of the type carry a style record (document, head, style, title, b,
// i, u, script and form do not).
bool html_element_has_style(uint32_t type);

class HTML_ELEMENT_NODE
{
  public:
    // Without with_style the record is left to the parser (which may share one).
    HTML_ELEMENT_NODE(uint32_t element_type, FOLDER* folder, bool with_style = true);
    ~HTML_ELEMENT_NODE();
    HTML_ELEMENT_NODE(const HTML_ELEMENT_NODE&) = delete;
    HTML_ELEMENT_NODE& operator=(const HTML_ELEMENT_NODE&) = delete;
    // Nodes come from a pool of fixed-size blocks: a statistics page makes 60,000 of them.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    // Tree building.
    void assign_parent(HTML_ELEMENT_NODE* new_parent);
    void remove_from_parent();
    void append_text(const char* more);
    int16_t apply_start_style(bool bold);
    // Decodes character references and collapses blanks in the text.
    void trim_text();
    void replace_nbsp();
    const char* get_type_name() const { return get_html_element_type_name(element_type); }
    // The style record to write to: a record shared with other elements is copied
    // first, so the others keep theirs.
    HTML_STYLE_SET* get_own_style();
    // The alignments the layout places the node by: the style record's until the first
    // hand-down (inherit_alignment), the node's own from then on.
    int32_t get_text_alignment() const;
    int32_t get_vertical_alignment() const;

    // Accessors.
    int32_t get_child_count() const { return children.count; }
    HTML_ELEMENT_NODE* get_child(int32_t i) const { return static_cast<HTML_ELEMENT_NODE*>(children.items[i]); }
    int32_t get_padding_left() const;
    int32_t get_padding_right() const;
    int32_t get_padding_top() const;
    int32_t get_padding_bottom() const;
    int32_t get_margin_bottom() const;
    int32_t get_horizontal_padding() const;
    int32_t get_vertical_padding() const;
    int32_t get_left_edge() const;
    int32_t get_screen_x_of() const;
    int32_t get_screen_y_of() const;
    HTML_ELEMENT_NODE* find_child_of_type(uint32_t type) const;
    HTML_ELEMENT_NODE* find_cell_content(int32_t column) const;
    void start_new_line();

    // Table cells.
    int32_t get_spanned_width();
    int32_t get_cell_width();
    void place_row_cells(HTML_TABLE* cells_table);

    // Screen objects.
    int32_t measure_font(bool set_line_height);
    // measure_font(true) with the working style's blank size already known.
    void set_font_measures(int16_t blank_width, int16_t blank_height);
    FIXED_SIZE_WM_SCRIPT* create_text_script(const char* caption);
    HTML_LINK* create_html_link(const char* target, const char* caption);
    void add_panel_script();
    void add_border_scripts(WM_STYLE_SET* style_set, WM_SCREEN_OBJECT* content);
    void inherit_alignment(int32_t align, int32_t valign);
    void compute_free_width();
    void place_screen_objects();
    void create_screen_objects(WM_SCREEN_OBJECT* content);
    // The four steps above in one walk down the tree (inherit_alignment, then
    // place_screen_objects, add_panel_script and create_screen_objects); the nodes
    // that draw border strips are listed in tree order for add_own_border_scripts.
    void finish_screen_objects(int32_t align, int32_t valign, WM_SCREEN_OBJECT* content,
                               std::vector<HTML_ELEMENT_NODE*>* bordered);
    // The node's own border strips (add_border_scripts: the node's and its descendants').
    void add_own_border_scripts(WM_STYLE_SET* style_set, WM_SCREEN_OBJECT* content);
    bool has_border_strips() const;
    // Moves the node's and its descendants' screen objects (and border strips) down by dy.
    void move_screen_objects(int32_t dy);

    // Layout.
    int32_t layout(HTML_TABLE* in_table, int32_t row, int32_t column);
    void stretch_width(int32_t minimum);
    void stretch_height(int32_t minimum);
    void break_line();
    void close_block();
    void merge_linked_images();

    // One line per node with its geometry, to the trace stream (and into out when given).
    void dump(int32_t depth, KWEL_STRING* out = nullptr) const;

    // What every walk of the tree (layout, placing, handing over) reads comes first, so a
    // node's walk touches few cache lines; what only some nodes use follows.
    HTML_ELEMENT_NODE* parent = nullptr;
    HTML_NODE_LIST children;
    uint32_t element_type;
    uint8_t width_fixed = 0;
    uint8_t height_fixed = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t screen_x = 0;
    int16_t screen_y = 0;
    HTML_TABLE* table = nullptr;
    int16_t row_index = 0;
    int16_t column_index = 0;
    int16_t colspan = 1;
    HTML_ELEMENT_NODE* spanned_by = nullptr;
    HTML_STYLE_SET* style = nullptr;
    // 1 while the style record belongs to the parser (elements with the same style
    // inputs share one); written only through get_own_style then, except where the
    // layout settles a record's unset sides, which every sharer settles alike (from the
    // record itself and its table's record, which the sharers' tables share too).
    uint8_t style_shared = 0;
    // The node's alignments once handed down (the record may be shared, so the hand-down
    // does not write to it).
    uint8_t alignment_taken = 0;
    int8_t own_text_alignment = 0;
    int8_t own_vertical_alignment = 0;
    uint8_t own_text_align_unset = 1;
    uint8_t own_vertical_align_unset = 1;
    int16_t width = 0;
    int16_t height = 0;
    int16_t content_height = 0;
    int16_t max_width = -1;
    int16_t percent_width = -1;
    // Set by the table's layout: its rows' cells stand one under another.
    bool stacked_columns = false;
    uint8_t has_nbsp = 0;
    // 1 once the node's labels and buttons were handed to the page's content object: the
    // node then never touches them again, even to read their attached flag, since the
    // content object may already have deleted them.
    uint8_t objects_handed_over = 0;
    uint8_t row_sort_kind = 0;
    // 1 when blanks the parser dropped stood between this node and the one before it:
    // its first piece keeps its gap from the piece before.
    uint8_t blank_before = 0;
    int16_t cursor_x = -1;
    // Where the last text piece of this line ended (-1: none, or something else came
    // after it): a piece placed right there shares the gap at its side with it.
    int16_t text_end_x = -1;
    uint8_t text_end_blank = 0; // that piece ended with a blank
    int16_t cursor_y = -1;
    int16_t space_width = 0;
    int16_t line_height = 0;
    uint16_t font_height = 0;
    int16_t free_width = -1;
    KWEL_STRING text;
    HTML_NODE_LIST scripts;
    HTML_NODE_LIST buttons;
    KWEL_STRING link;
    uint8_t selected = 0;
    KWEL_STRING id;
    // The element's class attribute (the style rules of its descendants look at it).
    KWEL_STRING class_attribute;
    HTML_TABLE* own_table = nullptr;
    // The border strips drawn for the node; the page's content object owns them.
    HTML_NODE_LIST border_scripts;
    // The img picture or the li bullet (the node's until handed over), and the tiled
    // background made when the screen objects are handed over (the content's at once).
    HTML_IMAGE* image = nullptr;
    HTML_BACKGROUND* background = nullptr;
    // The drop-down list of a select (the node's until handed over).
    HTML_LIST_BOX* list_box = nullptr;
    FOLDER* folder = nullptr;
    int16_t sort_group = 0;
    float sort_value = 0.0f;
    // The clicked column's cell as text, for the sorts of texts, dates, money, heights
    // and positions.
    KWEL_STRING sort_text;

  private:
    void inherit_own_alignment(int32_t align, int32_t valign, int32_t* hand_align, int32_t* hand_valign);
    void place_own_screen_objects();
    // The same with the sum of the ancestors' places given.
    void place_own_screen_objects_at(int32_t ancestors_x, int32_t ancestors_y);
    void finish_screen_objects_at(int32_t align, int32_t valign, WM_SCREEN_OBJECT* content,
                                  std::vector<HTML_ELEMENT_NODE*>* bordered, int32_t ancestors_x,
                                  int32_t ancestors_y);
    void add_own_panel_script();
    void hand_over_own_objects(WM_SCREEN_OBJECT* content);
    void enter(HTML_TABLE* in_table, int32_t row, int32_t column, bool set_column);
    int32_t layout_body();
    int32_t layout_list();
    int32_t layout_list_item();
    int32_t layout_image();
    int32_t layout_select();
    void create_background_tiles(WM_SCREEN_OBJECT* content);
    // A side-by-side columns table (class "columns") too narrow for its columns: its
    // cells are laid out one under another in the table's one column.
    bool needs_stacked_columns() const;
    // A cell's room for its content: its share of its table where it has one.
    void limit_to_share_of_table();
    int32_t layout_table();
    int32_t layout_row();
    int32_t layout_cell();
    // The text run shared by spans, paragraphs, links and sortable heads; kind 0 plain
    // labels, 1 paragraph, 2 link, 3 sort link.
    int32_t layout_text_run(int32_t kind);
    void place_piece(WM_SCREEN_OBJECT* object, int32_t kind, int32_t side_gaps, char first, bool ends_with_blank);
    void finish_inline_item(int32_t outer_width, int32_t outer_height);
};

// Decodes the character reference at in ("&amp;", "&#8212;", "&#x41;" ...) into out in
// the internal text form; answers the bytes it used, 0 when in starts no reference.
size_t decode_html_reference(const char* in, size_t left, std::string* out, uint8_t* nbsp);
// Every reference of an attribute value decoded.
std::string decode_html_references(const char* text);

// The decimal number right after the first occurrence of key in text, or 0.
int32_t get_number_after(const char* text, const char* key);

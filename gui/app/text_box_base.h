#pragma once
// TEXT_BOX_BASE: the program's text area. It shows a text inside a skinned rectangle,
// breaks it into lines at word boundaries, colours parts of it through colour tags
// ("<NAME:colour#VALUE>", VALUE a 32-bit colour), keeps link tags as unbreakable units
// and scrolls when the lines do not fit. Each line is a row of a grid and each run of
// one colour on a line one TEXT_BOX_WORD, ended by an empty line-end word.
//
// Text indices, the maximum length and positions are 32-bit. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/text_box_word.h"
#include "gui/core/wm_screen_object.h"
#include "platform/ptrarray.h"

class GUI_SKIN;
class WM_GRID;
class WM_SCRIPT;
class WM_STYLE_SET;

enum TEXT_BOX_FLAGS : int16_t
{
    TEXT_BOX_MULTI_LINE = 0x001,
    TEXT_BOX_SELECTABLE = 0x002,
    TEXT_BOX_EDITABLE = 0x004,
    TEXT_BOX_CONTEXT_MENU = 0x008,
    TEXT_BOX_AUTO_REPLACE = 0x010,
    TEXT_BOX_PASSWORD = 0x020,
    TEXT_BOX_NOTIFY_CHANGES = 0x040,
    TEXT_BOX_ENTER_CONFIRMS = 0x080,
    TEXT_BOX_LITERAL = 0x100,
};

// A place in the laid-out text: the word's column in its row, the row, the x offset
// inside the word and the character offset inside it. Column -1: no position.
struct TEXT_POSITION
{
    int32_t column = -1;
    int32_t row = -1;
    int32_t x = -1;
    int32_t offset = -1;
};

// One change of the text as the undo history keeps it: at the index, removed was
// replaced by inserted. Undo puts removed back; redo does the change again.
struct TEXT_EDIT
{
    int32_t at = 0;
    std::string removed;
    std::string inserted;
};

// The program-wide auto-replace list (empty at start; the program adds none itself).
struct TEXT_REPLACEMENT
{
    std::string from;
    std::string to;
};
// Overwrites the entry with the same from text, else appends (each text cut to 256).
void add_text_replacement(const char* from, const char* to);
// Removes the first entry with that from text, keeping the order.
void remove_text_replacement(const char* from);
std::vector<TEXT_REPLACEMENT>& get_text_replacements();

// A tag read by the last layout, each part at most 1023 characters.
struct TEXT_BOX_TAG
{
    std::string name;
    std::string kind;
    std::string value;
};

class TEXT_BOX_BASE : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive rectangle. max_length 0 or less means 256; allowed_characters null
    // allows all. Lays nothing out: the first monitor call does.
    TEXT_BOX_BASE(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom, const char* text,
                  int32_t max_length, const char* allowed_characters, int16_t flags, const char* style_prefix,
                  WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    ~TEXT_BOX_BASE() override;

    // Copies the text (null: empty; max_length grows to it), lays out, caret to the end.
    void set_text(const char* new_text);
    // Overwrites every character of the text with zeros before emptying it, and drops
    // the undo history. A password box does this when it is destroyed.
    void wipe_text();
    void set_enabled(bool on);
    // Rebuilds the lines from text.
    void layout();
    // A subclass may show a link tag as its own object; the base shows the NAME.
    virtual WM_SCREEN_OBJECT* create_link_object(const TEXT_BOX_TAG& tag, COLOUR colour, bool enabled_flag);

    WM_RESULT_CODE monitor() override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    bool can_take_focus() override;
    void set_focus() override;

    // ---- Editing ---------------------------------------------------------------------
    // Each answers the callback's result when it fired the callback, else 0.
    WM_RESULT_CODE copy();
    WM_RESULT_CODE cut();
    WM_RESULT_CODE paste();
    WM_RESULT_CODE undo();
    WM_RESULT_CODE redo();
    WM_RESULT_CODE select_all();
    // The edit menu's items: command 1 undo, 2 redo, 3 cut, 4 copy, 5 paste, 6 select all.
    static WM_RESULT_CODE menu_callback(WM_SCREEN_OBJECT* item, intptr_t command, intptr_t box);

    // Positions: each gives the new one in out and whether it moved.
    bool next_position(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    bool previous_position(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    bool next_word_position(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    bool previous_word_position(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    bool position_above(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    bool position_below(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    bool end_position(const TEXT_POSITION& from, TEXT_POSITION* out) const;
    TEXT_POSITION position_of_index(int32_t index) const;
    TEXT_POSITION position_at_point(int16_t px, int16_t py) const;
    // The text index of a position (-1 for none).
    int32_t index_of(const TEXT_POSITION& position) const;

    void set_caret(const TEXT_POSITION& position);
    void show_caret();
    void hide_caret();
    void update_selection(const TEXT_POSITION& position, bool extend);
    void highlight_selection();
    void clear_highlights();
    // What goes to and comes from the clipboard: control characters but the newline
    // out, carriage returns as newlines, and unless literal the colour tags out and the
    // text cut at a "<" that begins no whole tag.
    std::string clean_text(const std::string& raw) const;
    bool has_selection() const { return selection_start.column != -1; }
    // True while an editable box has the focus: BackSpace, the arrows and Ctrl+letters
    // are then its own, and page and bar shortcuts leave them alone.
    static bool is_editing_focused();

    // Read access for owners and tests.
    const std::string& get_text() const { return text; }
    WM_GRID* get_grid() const { return grid; }
    int32_t get_line_count() const;
    TEXT_BOX_WORD* get_word(int32_t row, int32_t column) const;
    int32_t get_word_count(int32_t row) const;
    int16_t get_text_width() const { return text_width; }

    GUI_SKIN* skin = nullptr;
    std::string style_prefix;
    std::string text;
    int32_t max_length = 256;
    std::string allowed_characters;
    bool has_allowed_characters = false;
    int16_t flags = 0;
    WM_SCRIPT* background = nullptr;
    WM_GRID* grid = nullptr;
    int16_t text_width = 0;
    std::vector<TEXT_BOX_TAG> tag_records;
    TEXT_POSITION caret;
    TEXT_POSITION selection_start;
    TEXT_POSITION selection_end;
    bool start_is_active = false;
    // The changes, oldest first; undo_position is how many of them the text holds now
    // (-1: all of them, the normal state while editing).
    std::vector<TEXT_EDIT> undo_list;
    int32_t undo_position = -1;
    uint8_t enabled = 1;
    uint8_t enter_pressed = 0;
    uint8_t layout_pending = 1;

  private:
    void caret_to_end();
    // Replaces count characters at the index (recorded for undo unless a password box),
    // lays out and puts the caret after the inserted text.
    void replace_text(int32_t at, int32_t count, const std::string& inserted, bool record);
    WM_RESULT_CODE notify_change();
    bool is_editable() const { return (flags & TEXT_BOX_EDITABLE) != 0; }
    bool is_selectable() const { return (flags & TEXT_BOX_SELECTABLE) != 0; }
    void selection_step(const TEXT_POSITION& target, bool extend);
    void move_caret(const TEXT_POSITION& target);
    void collapse_selection(bool to_start);
    void remove_selection();
    bool whole_text_selected() const;
    TEXT_POSITION moving_end() const;
    TEXT_POSITION last_line_end() const;
    WM_RESULT_CODE handle_keys();
    WM_RESULT_CODE type_character(uint8_t c);
    void open_edit_menu(int16_t px, int16_t py);
    bool in_text_area(int16_t px, int16_t py) const;
    int32_t word_left(int32_t row, int32_t column) const;
    bool point_in_row(int32_t row, int32_t target_x, TEXT_POSITION* out) const;
    bool prev_left = false, prev_right = false;
    int16_t prev_x = -1, prev_y = -1;
    bool left_outside = false, right_outside = false;
    int32_t left_up_frames = 0, right_up_frames = 0;
    bool had_focus = false;
    bool is_multi_line() const { return (flags & TEXT_BOX_MULTI_LINE) != 0; }
};

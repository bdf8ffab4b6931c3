#pragma once
// WM_TEXT_WIN: a read-only window of text paragraphs. It keeps the newest paragraphs
// in a ring, word-wraps them into display lines for its width, shows as many lines as
// fit with a vertical scroll bar once they overflow, lets the user select text with
// the mouse, and calls its callback when a line that carries a link text is clicked.
// The line ring is as large as the paragraph ring, so the oldest lines give way to
// newer ones: the window also serves as a log.
//
// Display lines point into their paragraph's text and own nothing. Widths are summed
// glyph by glyph from a per-window table of byte advances, so laying out a paragraph
// and finding the column under the pointer take one pass over the text.
//
// Drawing is in wm_text_win_render.cpp. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_value.h"
#include "platform/image_frame_set.h"

class FOLDER;
class WM_SCROLLBAR;

// Bits of WM_TEXT_WIN::text_flags.
enum : uint16_t
{
    WM_TW_INDENTED_BORDER = 0x001,
    WM_TW_RAISED_BORDER = 0x002,
    WM_TW_LEFT_JUSTIFY = 0x004,
    WM_TW_RIGHT_JUSTIFY = 0x008,
    WM_TW_TOP_ALIGN = 0x010,
    WM_TW_BOTTOM_ALIGN = 0x020,
    WM_TW_DARKENED = 0x040,
    WM_TW_HFADING = 0x080,
    WM_TW_VFADING = 0x100,
    WM_TW_SHADOW_TEXT = 0x200,
    WM_TW_INSET_TEXT = 0x400,
    WM_TW_CHISELED_TEXT = 0x800,
};

class WM_TEXT_WIN : public WM_SCREEN_OBJECT
{
  public:
    // The colour form: the window's own background is not drawn; the scroll bar is
    // built from the three colours with buttons of scroll_bar_width.
    WM_TEXT_WIN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t extra_gap, int16_t ring_size,
                int16_t scroll_bar_width, const COLOUR& active_colour, const COLOUR& background_colour,
                const COLOUR& text_colour, bool selectable, bool visible, WM_CALLBACK callback,
                intptr_t user_data_1, intptr_t user_data_2);
    // The style form.
    WM_TEXT_WIN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style,
                const WM_STYLE_SET& scroll_bar_style, int16_t ring_size, bool selectable, WM_CALLBACK callback,
                intptr_t user_data_1, intptr_t user_data_2);
    ~WM_TEXT_WIN() override;

    // Adds one paragraph per line of the text (a CR or an LF each end one). False for a
    // null text, and when scroll bars are not allowed and the lines overflow the page.
    bool add_text(const char* text, const char* link_text, const COLOUR& colour, bool refresh_now,
                  bool allow_scroll_bar);
    // Adds every line of the text file; true when at least one line was read.
    bool load_text_file(const FOLDER& folder, const char* file_name, const COLOUR& colour);
    void clear();
    void clear_selection();
    // The selected text, lines joined by spaces, cut to fit size bytes with its closing
    // zero; empty without a selection. Returns buffer.
    char* get_selected_text(char* buffer, int32_t size) const;
    bool set_background_image(const char* folder_path, const char* image_name, const WM_STYLE_SET* style);
    bool set_background_image_from_folder(const FOLDER* folder, const char* image_name, const WM_STYLE_SET* style);
    void release_background_image() { background.release(); }
    bool has_background_image() const { return background.is_loaded(); }
    // The character column of a display line under a pointer x.
    int16_t column_at(int16_t line_index, int16_t pointer_x);

    // Read-only views for owners and tests.
    int16_t get_line_count() const { return line_count; }
    int16_t get_paragraph_count() const { return paragraph_count; }
    int16_t get_ring_size() const { return ring_size; }
    int16_t get_page_last() const { return page_last; }
    // The display line at a ring index: its text (to the end of its paragraph), the
    // characters shown, its link text and colour; null text for an empty entry.
    const char* get_line_text(int16_t index) const;
    int16_t get_line_length(int16_t index) const;
    const char* get_line_link(int16_t index) const;
    COLOUR get_line_colour(int16_t index) const;
    // The paragraph at a ring index (null when empty).
    const char* get_paragraph_text(int16_t index) const;
    // The ring index of the n-th line held, oldest first; -1 outside.
    int16_t get_line_index(int16_t n) const;
    // The ring index of the first line shown.
    int16_t get_first_shown_line() const;
    // The ring index of the line under a pointer y, or -1 where no line is drawn.
    int16_t get_line_at(int16_t pointer_y) const;
    WM_SCROLLBAR* get_scroll_bar() const { return scroll_bar; }
    bool has_selection() const { return selection_start_line != -1; }

    WM_RESULT_CODE monitor() override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    bool can_take_focus() override { return false; }
    void render() override;

    WM_VALUE scroll_value;
    double scroll_step = 0.0;
    const char* clicked_link = nullptr;
    bool show_from_top = false;
    bool selectable = false;
    bool left_held = false;
    bool right_held = false;
    bool left_released = false;
    bool right_released = false;
    int16_t anchor_x = -1;
    int16_t anchor_y = -1;
    int16_t anchor_line = -1;
    int16_t selection_start_line = -1;
    int16_t selection_start_column = -1;
    int16_t selection_end_line = -1;
    int16_t selection_end_column = -1;
    int16_t selection_anchor_line = -1;
    int16_t selection_anchor_column = -1;
    COLOUR bg_colour = COLOUR_INVISIBLE;
    COLOUR fading_colour = COLOUR_INVISIBLE;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t gap_left = 0;
    int16_t gap_right = 0;
    int16_t gap_top = 0;
    int16_t gap_bottom = 0;
    uint16_t text_flags = WM_TW_INDENTED_BORDER | WM_TW_LEFT_JUSTIFY;
    uint16_t shading_flags = 0x000F;

  private:
    struct PARAGRAPH
    {
        std::string text;
        std::string link;
        COLOUR colour = 0xFF000000u;
        bool used = false;
    };
    struct LINE
    {
        const char* text = nullptr;
        const char* link = nullptr;
        COLOUR colour = 0xFF000000u;
        int16_t shown = 0;
    };

    void initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t ring, bool is_selectable,
                    const COLOUR& background_colour, const COLOUR& second_colour, uint8_t font, int16_t font_width,
                    int16_t font_height, uint16_t window_flags, uint16_t box_flags, const WM_STYLE_SET& bar_style,
                    int16_t left, int16_t right, int16_t top, int16_t bottom);
    void add_paragraph(const char* text, size_t length, const char* link_text, const COLOUR& colour);
    // Lays out a paragraph from its text; true when the lines overflow the page while
    // scroll bars are not allowed (or when this call made the scroll bar).
    bool add_line(const char* text, const char* link_text, const COLOUR& colour, bool allow_scroll_bar);
    void rewrap();
    void create_scroll_bar();
    void update_scroll_bar();
    void remove_scroll_bar();
    void update_page_last();
    void refresh_if_visible();
    // Advance of one byte of text in the window's font.
    int32_t char_width(unsigned char c);
    int16_t line_height() const { return font_y_sz > 0 ? font_y_sz : 1; }
    int16_t scroll_bar_width() const;
    // Age of a line entry: 0 for the oldest line held.
    int16_t line_age(int16_t index) const;
    // Rows drawn and the vertical offset of the block of lines.
    int16_t get_rows_shown() const;
    int16_t get_block_offset() const;
    bool is_line_selected(int16_t index) const;
    void render_background(IMAGE* screen);
    void render_line(IMAGE* screen, int16_t index, int16_t top, int16_t flags);
    int16_t get_mapped_text_flags() const;

    std::unique_ptr<PARAGRAPH[]> paragraphs;
    std::unique_ptr<LINE[]> lines;
    WM_SCROLLBAR* scroll_bar = nullptr;
    int16_t line_next = 0;
    int16_t line_count = 0;
    int16_t paragraph_next = 0;
    int16_t paragraph_count = 0;
    int16_t page_last = 0;
    int16_t ring_size = 0;
    // The left button as the last monitor pass saw it: a press counts only where it began.
    bool left_was_down = false;
    int16_t glyph_widths[256];
    IMAGE_FRAME_SET background;
    WM_STYLE_SET scroll_style;
};

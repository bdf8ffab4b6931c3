#pragma once
// The style record of the HTML engine: the CSS values of one drawn element or of one
// style rule (a rule also carries its selector: element, class and pseudo-class).
#include "platform/kwel_string.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Element kinds the record's initial values depend on.
constexpr int32_t HTML_STYLE_ELEMENT_BODY = 4;
constexpr int32_t HTML_STYLE_ELEMENT_TD = 7;
constexpr int32_t HTML_STYLE_ELEMENT_LI = 30;
constexpr int32_t HTML_STYLE_ELEMENT_RULE = 34;

class WM_STYLE_SET;

// The normal and the bold HTML font ids (the skin's "vera" and "verabd"), set whenever a
// browser is built.
extern uint8_t html_normal_font;
extern uint8_t html_bold_font;

// The pixel size of a CSS font size N: 12 for 11, else N x 1.1 truncated; 6..96.
int16_t scale_font_size(int32_t n);

class HTML_STYLE_SET
{
  public:
    explicit HTML_STYLE_SET(int32_t element_type);
    // Records come from a pool of fixed-size blocks, one per element of a page.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    // Applies "name: value; ..." declarations (color, background-color, text-align,
    // vertical-align, font-weight, font-size, width, background-image,
    // background-repeat, paddings, margins, borders). Unknown ones are ignored.
    void read_declarations(const char* text);
    // Copies this record into target: as a matched rule (full) or as a parent's
    // inheritance (not full: no background, paddings or margins).
    void inherit_into(HTML_STYLE_SET* target, int32_t source_type, int32_t target_type, bool full) const;
    // The body rule's or a link rule's values, without looking at the set flags.
    void copy_into(HTML_STYLE_SET* target) const;
    // Colours, font and sizes into a toolkit style set.
    void copy_to_style_set(WM_STYLE_SET* style) const;
    // Only what the rule declares, over the target's values.
    void merge_declared_into(HTML_STYLE_SET* target) const;
    void read_background_shorthand(const std::string& value);
    void read_border_shorthand(const std::string& name, const std::string& value);
    void set_bold(bool on);
    void set_font_size(int32_t size);
    void set_cell_padding(int32_t value);
    void set_cell_spacing(int32_t value);

    KWEL_STRING element;       // rules: the selector's element ("" for a class-only rule)
    KWEL_STRING class_name;    // rules: the selector's class
    KWEL_STRING pseudo_class;  // rules: the text after ':' ("link", "hover" ...)
    // Rules of a descendant selector ("table.calendar tr.hd td"): the compounds the
    // element must stand inside, outermost first, one blank apart ("table.calendar
    // tr.hd"). Such a rule is never an element's own rule; its declared properties go
    // over the element's style after it.
    bool has_context = false;
    KWEL_STRING context;
    bool text_colour_unset = true;
    bool bold_unset = true;
    bool font_size_unset = true;
    bool background_unset = true;
    bool text_align_unset = true;
    bool vertical_align_unset = true;
    int16_t pixel_width = -1;
    int16_t padding_top = -1, padding_bottom = -1, padding_left = -1, padding_right = -1;
    int16_t margin_top = -1, margin_bottom = -1, margin_left = -1, margin_right = -1;
    // Whether a padding or margin side is still unset (negative): a record shared by
    // many elements is settled by the first of them, and the rest need only look.
    bool has_unsettled_sides() const
    {
        return (padding_top | padding_bottom | padding_left | padding_right | margin_top | margin_bottom |
                margin_left | margin_right) < 0;
    }
    int16_t cell_spacing = -1;
    int16_t cell_padding = -1;
    int16_t list_indent = 0;
    bool border_solid_top = false, border_solid_bottom = false, border_solid_left = false,
         border_solid_right = false;
    uint32_t border_colour_top = 0xFFECE9D8, border_colour_bottom = 0xFFECE9D8,
             border_colour_left = 0xFFECE9D8, border_colour_right = 0xFFECE9D8;
    int16_t border_width_top = 0, border_width_bottom = 0, border_width_left = 0, border_width_right = 0;
    bool border_unset = true;
    bool bold = false;
    int32_t text_alignment = 0;      // 0 not given, 1 left, 2 right, 3 center
    int32_t vertical_alignment = 0;  // 0 not given, 4 top, 5 bottom, 6 middle
    KWEL_STRING background_picture;
    bool repeat_x = true, repeat_y = true;
    uint8_t font = html_normal_font;
    uint32_t text_colour = 0xFF000000;
    uint32_t background_colour = 0x00000000;
    uint32_t hover_colour = 0;
    int16_t font_x_size = 12, font_y_size = 12;
    int16_t sort_kind = 0;
};

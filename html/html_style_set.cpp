/*
 * Turns CSS text into the fields of a style record and carries those fields from one record to
 * another. read_declarations cuts the text into name and value pairs and stores each known one,
 * handing the background and border shorthands to their own readers. A stored value is marked as
 * given either by clearing an unset flag or by replacing the -1 a length starts with. Those marks
 * steer merge_declared_into and, in part, inherit_into, while copy_into ignores them, so a new
 * property needs its mark kept in step with its value. copy_to_style_set is the way out to the
 * toolkit. The records themselves live in a block pool shared by the whole program.
 */
#include "html/html_style_set.h"

#include "gui/core/wm_style_set.h"
#include "html/html_block_pool.h"
#include "html/html_table.h"
#include "platform/include/colour.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

// Both ids are read at the moment a record is constructed or set_bold runs. A record built earlier
// keeps the id it took then, so these have to be set before the first style is made.
uint8_t html_normal_font = 0;
uint8_t html_bold_font = 0;

namespace
{
// Gives back an owned string and not a view, because the callers pass c_str() on to strcasecmp and
// strtol, which need a terminating null that a slice of the declaration text does not have. Text
// of nothing but blanks comes back empty.
std::string trimmed(std::string_view text)
{
    size_t a = 0;
    size_t b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t' || text[a] == '\n' || text[a] == '\r'))
        ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t' || text[b - 1] == '\n' || text[b - 1] == '\r'))
        --b;
    return std::string(text.substr(a, b - a));
}

// A length from a style: decimal digits from the start (a unit after them is
// ignored), clamped to the pixels a page can hold.
int16_t read_length(const std::string& value)
{
    // strtol yields 0 when no digits lead, and the clamp turns negatives into 0, so "12px" gives
    // 12 while "auto" and "-5px" both give 0. The result is therefore never negative and cannot be
    // mistaken for the -1 that means not given.
    long n = std::strtol(value.c_str(), nullptr, 10);
    return static_cast<int16_t>(std::clamp<long>(n, 0, HTML_MAX_PIXELS));
}

// Ignores case, so "BOLD" and "Center" are accepted like their lower-case forms.
bool equals(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// CSS shorthand of one to four lengths split at single blanks: top, right, bottom, left.
bool read_box(const std::string& value, int16_t* top, int16_t* right, int16_t* bottom, int16_t* left)
{
    // Four lengths are the most a box can have; the fifth slot exists only to notice that there
    // are too many.
    std::string parts[5];
    int count = 0;
    size_t start = 0;
    while (count < 5)
    {
        size_t blank = value.find(' ', start);
        parts[count++] = value.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    // The outputs have not been touched yet, so a value with five or more parts leaves all four
    // sides as they were.
    if (count == 5)
        return false;
    int16_t v[4];
    for (int i = 0; i < count; ++i)
        v[i] = read_length(parts[i]);
    // The loop above runs at least once and five parts have been turned away, so count is 1 to 4
    // and default means four. "4px 8px" gives top and bottom 4, right and left 8; "1px 2px 3px"
    // gives top 1, right and left 2, bottom 3.
    switch (count)
    {
    case 1: *top = *right = *bottom = *left = v[0]; break;
    case 2: *top = *bottom = v[0]; *right = *left = v[1]; break;
    case 3: *top = v[0]; *right = *left = v[1]; *bottom = v[2]; break;
    default: *top = v[0]; *right = v[1]; *bottom = v[2]; *left = v[3]; break;
    }
    return true;
}
} // namespace

namespace
{
// The record size rounded up to the next multiple of 16: 200 bytes would take a block of 208, and
// 208 would stay 208.
constexpr size_t style_block = (sizeof(HTML_STYLE_SET) + 15) / 16 * 16;
HTML_BLOCK_POOL<style_block> style_pool;
} // namespace

// The pool's blocks fit exactly this class. A derived class that inherits this operator asks for
// another size and is served by the global allocator instead.
void* HTML_STYLE_SET::operator new(size_t size)
{
    return size == sizeof(HTML_STYLE_SET) ? style_pool.take() : ::operator new(size);
}

// Has to make the same choice by size as operator new, otherwise a block would go back to an
// allocator it did not come from.
void HTML_STYLE_SET::operator delete(void* block, size_t size)
{
    if (size == sizeof(HTML_STYLE_SET))
        style_pool.give(block);
    else
        ::operator delete(block);
}

int16_t scale_font_size(int32_t n)
{
    // The clamp comes after the scaling: 14 becomes 15.4 and then 15, 2 becomes 2 and is raised to
    // 6, 90 becomes 99 and is cut to 96.
    int32_t size = n == 11 ? 12 : static_cast<int32_t>(static_cast<double>(n) * 1.1);
    return static_cast<int16_t>(std::clamp(size, 6, 96));
}

// The member initialisers in the class have already run, so only the differences of an element
// kind are set here. The unset flags stay true, which keeps these values from counting as declared
// when merge_declared_into looks at them.
HTML_STYLE_SET::HTML_STYLE_SET(int32_t element_type)
{
    if (element_type == HTML_STYLE_ELEMENT_LI)
        list_indent = 12;
    if (element_type == HTML_STYLE_ELEMENT_TD)
        vertical_alignment = 6;  // middle, still marked as not given
    if (element_type == HTML_STYLE_ELEMENT_BODY)
        background_colour = 0xFFFFFFFF;
}

// The flag and the font id change together, since drawing styles receive only the font id.
// bold_unset is left to the caller: read_declarations clears it, whereas merge_declared_into uses
// this on a target without touching it.
void HTML_STYLE_SET::set_bold(bool on)
{
    bold = on;
    font = on ? html_bold_font : html_normal_font;
}

// Expects pixels, not a CSS size; read_declarations passes the number through scale_font_size
// first. Width and height of the font are kept equal.
void HTML_STYLE_SET::set_font_size(int32_t size)
{
    font_x_size = font_y_size = static_cast<int16_t>(std::clamp(size, 6, 96));
}

// Overwrites the four padding sides as well as the cell value, so sides declared earlier are lost.
// A negative argument becomes 0, which counts as a given padding, unlike the initial -1.
void HTML_STYLE_SET::set_cell_padding(int32_t value)
{
    int16_t v = static_cast<int16_t>(std::clamp(value, 0, HTML_MAX_PIXELS));
    padding_top = padding_bottom = padding_left = padding_right = cell_padding = v;
}

// The spacing is stored as the record's margins too, replacing all four, in the same way as
// set_cell_padding does for the paddings.
void HTML_STYLE_SET::set_cell_spacing(int32_t value)
{
    int16_t v = static_cast<int16_t>(std::clamp(value, 0, HTML_MAX_PIXELS));
    margin_top = margin_bottom = margin_left = margin_right = cell_spacing = v;
}

void HTML_STYLE_SET::read_background_shorthand(const std::string& value)
{
    // "background: #15203E", "background: url(x.png) repeat-x #FFFFFF": the colour and
    // the picture; the other parts keep their own declarations' meaning.
    size_t start = 0;
    while (start < value.size())
    {
        size_t blank = value.find(' ', start);
        std::string part =
            value.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        // Moving start to the end of the value is what finishes the loop after the last part.
        // Several blanks in a row produce empty parts, which are skipped.
        start = blank == std::string::npos ? value.size() : blank + 1;
        if (part.empty())
            continue;
        if (part.compare(0, 4, "url(") == 0)
        {
            // Drops "url(" and then everything from the closing bracket on, so "url(x.png)" leaves
            // "x.png". A missing bracket is tolerated and the rest of the part is taken.
            std::string picture = part.substr(4);
            size_t close = picture.find(')');
            if (close != std::string::npos)
                picture.erase(close);
            background_picture = picture.c_str();
        }
        else if (equals(part, "repeat-x"))
            repeat_x = true, repeat_y = false;
        else if (equals(part, "repeat-y"))
            repeat_x = false, repeat_y = true;
        else if (equals(part, "no-repeat"))
            repeat_x = false, repeat_y = false;
        else if (part[0] == '#' || std::isalpha(static_cast<unsigned char>(part[0])))
        {
            COLOUR colour = background_colour;
            parse_colour(&colour, part.c_str());
            // The top byte is forced to FF so that the background is drawn opaque: 0x0015203E
            // becomes 0xFF15203E.
            background_colour = colour | 0xFF000000u;
            background_unset = false;
        }
    }
}

// Collects the parts first and writes them to the sides afterwards, because the width a side gets
// can depend on a style word that comes later in the text. The name must be "border" or one of the
// four side names in the table below.
void HTML_STYLE_SET::read_border_shorthand(const std::string& name, const std::string& value)
{
    // "border-top: 1px solid #15203E": a width, a style and a colour in any order.
    int16_t width = -1;
    // Three states: -1 no style word seen, 0 a word that draws no line, 1 solid. With width also
    // starting at -1, a part that was not written leaves the side's present value alone.
    int solid = -1;
    bool coloured = false;
    COLOUR colour = 0xFF000000u;
    size_t start = 0;
    while (start < value.size())
    {
        size_t blank = value.find(' ', start);
        std::string part =
            value.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        start = blank == std::string::npos ? value.size() : blank + 1;
        if (part.empty())
            continue;
        if (std::isdigit(static_cast<unsigned char>(part[0])))
            width = read_length(part);
        else if (equals(part, "solid"))
            solid = 1;
        else if (equals(part, "none") || equals(part, "hidden") || equals(part, "dashed") ||
                 equals(part, "dotted"))
            solid = 0;
        else
        {
            parse_colour(&colour, part.c_str());
            coloured = true;
        }
    }
    const bool all = equals(name, "border");
    // The table holds pointers into this record, so the loop below writes straight to its fields
    // and the four sides share one piece of code.
    struct SIDE
    {
        const char* name;
        bool* solid;
        uint32_t* colour;
        int16_t* width;
    } sides[] = {{"border-top", &border_solid_top, &border_colour_top, &border_width_top},
                 {"border-bottom", &border_solid_bottom, &border_colour_bottom, &border_width_bottom},
                 {"border-left", &border_solid_left, &border_colour_left, &border_width_left},
                 {"border-right", &border_solid_right, &border_colour_right, &border_width_right}};
    for (const SIDE& side : sides)
    {
        if (!all && !equals(name, side.name))
            continue;
        if (solid >= 0)
            *side.solid = solid == 1;
        if (coloured)
            *side.colour = colour | 0xFF000000u;
        if (width >= 0)
            *side.width = width;
        else if (solid == 1)
            *side.width = 1;
    }
    border_unset = false;
}

// Lays a rule over a style that is already filled in: a property the rule did not declare keeps
// the target's value. That sets it apart from inherit_into, which copies colour, font and boldness
// without asking the flags. A null target is ignored.
void HTML_STYLE_SET::merge_declared_into(HTML_STYLE_SET* target) const
{
    if (!target)
        return;
    // Goes through set_bold so that the target's font id follows its boldness. A declared "normal"
    // arrives here as well and turns bold off.
    if (!bold_unset)
        target->set_bold(bold);
    if (!font_size_unset)
        target->font_x_size = font_x_size, target->font_y_size = font_y_size;
    if (!text_colour_unset)
        target->text_colour = text_colour;
    if (!background_unset)
    {
        target->background_colour = background_colour;
        target->background_unset = false;
    }
    if (!text_align_unset)
    {
        target->text_alignment = text_alignment;
        target->text_align_unset = false;
    }
    if (!vertical_align_unset)
    {
        target->vertical_alignment = vertical_alignment;
        target->vertical_align_unset = false;
    }
    if (!border_unset)
    {
        // A side the rule left at width 0 and not solid keeps the element's own.
        auto side = [](bool solid, uint32_t colour, int16_t width, bool& t_solid, uint32_t& t_colour,
                       int16_t& t_width)
        {
            if (!solid && width == 0)
                return;
            t_solid = solid;
            t_colour = colour;
            t_width = width;
        };
        side(border_solid_top, border_colour_top, border_width_top, target->border_solid_top,
             target->border_colour_top, target->border_width_top);
        side(border_solid_bottom, border_colour_bottom, border_width_bottom, target->border_solid_bottom,
             target->border_colour_bottom, target->border_width_bottom);
        side(border_solid_left, border_colour_left, border_width_left, target->border_solid_left,
             target->border_colour_left, target->border_width_left);
        side(border_solid_right, border_colour_right, border_width_right, target->border_solid_right,
             target->border_colour_right, target->border_width_right);
        target->border_unset = false;
    }
    // Negative means not given, so a declared padding of 0 is still copied and can remove the
    // target's own.
    auto copy_set = [](int16_t from, int16_t& to)
    {
        if (from >= 0)
            to = from;
    };
    copy_set(padding_top, target->padding_top);
    copy_set(padding_bottom, target->padding_bottom);
    copy_set(padding_left, target->padding_left);
    copy_set(padding_right, target->padding_right);
    if (pixel_width > 0)
        target->pixel_width = pixel_width;
}

// Applies the declarations in the order written, so a later one overrides an earlier one for the
// same field: "padding: 4px; padding-left: 9px" ends with 9 on the left and 4 elsewhere. Fields
// not mentioned keep what they had, and a null text changes nothing.
void HTML_STYLE_SET::read_declarations(const char* text)
{
    if (!text)
        return;
    std::string_view all(text);
    size_t start = 0;
    // start may equal the size, which gives an empty last piece that is skipped for want of a
    // colon. After the last piece start is size + 1 and the loop ends, so text without a final
    // semicolon is read in full.
    while (start <= all.size())
    {
        size_t end = all.find(';', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view piece = all.substr(start, end - start);
        start = end + 1;
        // Only the first colon separates name and value, so a later one, as in "background-image:
        // url(a:b.png)", stays part of the value.
        size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            continue;  // a declaration without a value says nothing
        std::string name = trimmed(piece.substr(0, colon));
        std::string value = trimmed(piece.substr(colon + 1));
        if (name.empty())
            continue;
        COLOUR colour = 0;
        if (equals(name, "color"))
        {
            parse_colour(&text_colour, value.c_str());
            text_colour_unset = false;
        }
        else if (equals(name, "background"))
            read_background_shorthand(value);
        else if (equals(name, "border") || equals(name, "border-top") || equals(name, "border-bottom") ||
                 equals(name, "border-left") || equals(name, "border-right"))
            read_border_shorthand(name, value);
        else if (equals(name, "background-color"))
        {
            colour = background_colour;
            parse_colour(&colour, value.c_str());
            background_colour = colour | 0xFF000000u;
            background_unset = false;
        }
        else if (equals(name, "text-align"))
        {
            // 0 stands for a word that is not known here. "justify" thus leaves both the alignment
            // and its flag alone, and an alignment given earlier remains in force.
            int32_t a = equals(value, "left") ? 1 : equals(value, "right") ? 2 : equals(value, "center") ? 3 : 0;
            if (a)
            {
                text_alignment = a;
                text_align_unset = false;
            }
        }
        else if (equals(name, "vertical-align"))
        {
            int32_t a = equals(value, "top") ? 4 : equals(value, "bottom") ? 5 : equals(value, "middle") ? 6 : 0;
            if (a)
            {
                vertical_alignment = a;
                vertical_align_unset = false;
            }
        }
        else if (equals(name, "font-weight"))
        {
            // The flag is cleared for "normal" too, since not being bold is a declaration of its
            // own that must reach the target in merge_declared_into. Other values, numbers such as
            // 700 among them, are ignored.
            if (equals(value, "bold"))
                set_bold(true), bold_unset = false;
            else if (equals(value, "normal"))
                set_bold(false), bold_unset = false;
        }
        else if (equals(name, "font-size"))
        {
            long n = std::strtol(value.c_str(), nullptr, 10);
            if (n > 0)
            {
                // Cut to 1000 before the cast because a long can exceed 32 bits. Nothing is lost
                // by it: 1000 already scales to 1100 and ends at the limit of 96. Sizes without
                // leading digits, such as "large", never get here.
                set_font_size(scale_font_size(static_cast<int32_t>(std::min<long>(n, 1000))));
                font_size_unset = false;
            }
        }
        else if (equals(name, "width"))
        {
            int16_t n = read_length(value);
            // read_length would take "50%" as 50 pixels, so percentages are sifted out by their
            // sign. A width of 0 is ignored as well, and pixel_width stays at -1 until a real
            // width is given.
            if (n > 0 && value.find('%') == std::string::npos)
                pixel_width = n;
        }
        else if (equals(name, "background-image"))
        {
            std::string v = value;
            size_t u = v.find("url(");
            if (u != std::string::npos)
                v.erase(u, 4);
            size_t close = v.find(')');
            if (close != std::string::npos)
                v.erase(close, 1);
            background_picture = v.c_str();
        }
        else if (equals(name, "background-repeat"))
        {
            if (equals(value, "repeat-x"))
                repeat_x = true, repeat_y = false;
            else if (equals(value, "repeat-y"))
                repeat_x = false, repeat_y = true;
            else if (equals(value, "no-repeat"))
                repeat_x = false, repeat_y = false;
        }
        else if (equals(name, "padding-top"))
            padding_top = read_length(value);
        else if (equals(name, "padding-bottom"))
            padding_bottom = read_length(value);
        else if (equals(name, "padding-left"))
            padding_left = read_length(value);
        else if (equals(name, "padding-right"))
            padding_right = read_length(value);
        else if (equals(name, "margin-top"))
            margin_top = read_length(value);
        else if (equals(name, "margin-bottom"))
            margin_bottom = read_length(value);
        else if (equals(name, "margin-left"))
            margin_left = read_length(value);
        else if (equals(name, "margin-right"))
            margin_right = read_length(value);
        else if (equals(name, "padding"))
            read_box(value, &padding_top, &padding_right, &padding_bottom, &padding_left);
        else if (equals(name, "margin"))
            read_box(value, &margin_top, &margin_right, &margin_bottom, &margin_left);
        else if (equals(name, "border-width"))
        {
            // Each border property also clears border_unset, because merge_declared_into and
            // inherit_into skip all border fields while that flag is true.
            border_width_top = border_width_bottom = border_width_left = border_width_right = read_length(value);
            border_unset = false;
        }
        else if (equals(name, "border-top-width"))
            border_width_top = read_length(value), border_unset = false;
        else if (equals(name, "border-bottom-width"))
            border_width_bottom = read_length(value), border_unset = false;
        else if (equals(name, "border-left-width"))
            border_width_left = read_length(value), border_unset = false;
        else if (equals(name, "border-right-width"))
            border_width_right = read_length(value), border_unset = false;
        else if (equals(name, "border-color"))
        {
            parse_colour(&border_colour_top, value.c_str());
            parse_colour(&border_colour_bottom, value.c_str());
            parse_colour(&border_colour_left, value.c_str());
            parse_colour(&border_colour_right, value.c_str());
            border_unset = false;
        }
        else if (equals(name, "border-top-color"))
            parse_colour(&border_colour_top, value.c_str()), border_unset = false;
        else if (equals(name, "border-bottom-color"))
            parse_colour(&border_colour_bottom, value.c_str()), border_unset = false;
        else if (equals(name, "border-left-color"))
            parse_colour(&border_colour_left, value.c_str()), border_unset = false;
        else if (equals(name, "border-right-color"))
            parse_colour(&border_colour_right, value.c_str()), border_unset = false;
        else if (equals(name, "border-style"))
        {
            bool solid = equals(value, "solid");
            // There is one flag per side, so a style is either "solid" or no line at all.
            border_solid_top = border_solid_bottom = border_solid_left = border_solid_right = solid;
            border_unset = false;
        }
        else if (equals(name, "border-top-style"))
            border_solid_top = equals(value, "solid"), border_unset = false;
        else if (equals(name, "border-bottom-style"))
            border_solid_bottom = equals(value, "solid"), border_unset = false;
        else if (equals(name, "border-left-style"))
            border_solid_left = equals(value, "solid"), border_unset = false;
        else if (equals(name, "border-right-style"))
            border_solid_right = equals(value, "solid"), border_unset = false;
    }
}

// Used for two jobs, told apart by full. Text colour, boldness, font, font sizes and sort_kind are
// always copied, without looking at the flags; alignment and borders pass only if this record was
// given them. The target's own declarations therefore have to be applied after this call, or they
// would be overwritten.
void HTML_STYLE_SET::inherit_into(HTML_STYLE_SET* target, int32_t source_type, int32_t target_type, bool full) const
{
    if (!target)
        return;
    target->bold = bold;
    if (full)
    {
        target->background_colour = background_colour;
        target->background_unset = false;
    }
    target->text_colour = text_colour;
    // Sources of type 5 and 6 keep their alignment to themselves; the target then stays with what
    // it had.
    if (source_type != 5 && source_type != 6)
    {
        if (!text_align_unset)
        {
            target->text_alignment = text_alignment;
            target->text_align_unset = false;
        }
        if (!vertical_align_unset)
        {
            target->vertical_alignment = vertical_alignment;
            target->vertical_align_unset = false;
        }
    }
    // Targets of type 10 and 15 to 21 take no borders from another record.
    bool no_border_target = target_type == 10 || (target_type >= 15 && target_type <= 21);
    // The target's border_unset is not changed here. A target that declared no border of its own
    // therefore does not hand the copied one on when it becomes the source of a later call.
    if (!border_unset && !no_border_target)
    {
        target->border_solid_top = border_solid_top;
        target->border_solid_bottom = border_solid_bottom;
        target->border_solid_left = border_solid_left;
        target->border_solid_right = border_solid_right;
        target->border_colour_top = border_colour_top;
        target->border_colour_bottom = border_colour_bottom;
        target->border_colour_left = border_colour_left;
        target->border_colour_right = border_colour_right;
        target->border_width_top = border_width_top;
        target->border_width_bottom = border_width_bottom;
        target->border_width_left = border_width_left;
        target->border_width_right = border_width_right;
    }
    if (full)
    {
        auto copy_set = [](int16_t from, int16_t& to) {
            if (from >= 0)
                to = from;
        };
        copy_set(padding_top, target->padding_top);
        copy_set(padding_bottom, target->padding_bottom);
        copy_set(padding_left, target->padding_left);
        copy_set(padding_right, target->padding_right);
        copy_set(margin_top, target->margin_top);
        copy_set(margin_bottom, target->margin_bottom);
        copy_set(margin_left, target->margin_left);
        copy_set(margin_right, target->margin_right);
        copy_set(cell_spacing, target->cell_spacing);
        copy_set(cell_padding, target->cell_padding);
        // A rule's width and background picture belong to the elements it matches.
        if (pixel_width > 0)
            target->pixel_width = pixel_width;
        // The picture has no unset flag; an empty name means none was given. The repeat flags go
        // along only with a picture, so a rule without one does not disturb how the target's
        // picture is tiled.
        if (background_picture.c_str()[0] != 0)
        {
            target->background_picture = background_picture;
            target->repeat_x = repeat_x;
            target->repeat_y = repeat_y;
        }
    }
    target->sort_kind = sort_kind;
    target->font = font;
    target->font_x_size = font_x_size;
    target->font_y_size = font_y_size;
}

// Overwrites unconditionally, so a side still at -1 here becomes -1 in the target. Borders,
// alignment, width, picture and the target's unset flags are left out. Of the copies between
// records this is the only one that carries hover_colour.
void HTML_STYLE_SET::copy_into(HTML_STYLE_SET* target) const
{
    if (!target)
        return;
    target->bold = bold;
    target->cell_spacing = cell_spacing;
    target->cell_padding = cell_padding;
    target->padding_top = padding_top;
    target->padding_bottom = padding_bottom;
    target->padding_left = padding_left;
    target->padding_right = padding_right;
    target->margin_top = margin_top;
    target->margin_bottom = margin_bottom;
    target->margin_left = margin_left;
    target->margin_right = margin_right;
    target->background_colour = background_colour;
    target->text_colour = text_colour;
    target->hover_colour = hover_colour;
    target->font = font;
    target->font_x_size = font_x_size;
    target->font_y_size = font_y_size;
}

// Boldness has no field of its own on the toolkit side and travels in the font id, which set_bold
// keeps in step. Other fields of the style set are not touched.
void HTML_STYLE_SET::copy_to_style_set(WM_STYLE_SET* style) const
{
    if (!style)
        return;
    style->fg_colour = text_colour;
    style->bg_colour = background_colour;
    style->mouse_over_text_colour = hover_colour;
    style->font_id = font;
    style->font_x_sz = font_x_size;
    style->font_y_sz = font_y_size;
}

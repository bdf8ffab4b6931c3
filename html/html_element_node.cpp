#include "html/html_element_node.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "html/html_block_pool.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_list_box.h"
#include "html/html_style_set.h"
#include "html/html_table.h"
#include "platform/app_hooks.h"
#include "platform/text_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

int32_t html_layout_width = 800;
bool html_layout_overflow = false;

WM_STYLE_SET& get_html_working_style_set()
{
    static WM_STYLE_SET style;
    return style;
}

namespace
{
constexpr const char* type_names[HTML_ELEMENT_TYPE_COUNT] = {
    "document", "head", "style", "title", "body", "table", "tr", "td", "a", "img", "span", "b", "i", "u", "div", "p",
    "h1", "h2", "h3", "h4", "h5", "h6", "br", "hr", "link", "select", "option", "script", "form", "ul", "li",
    "thead", "tbody", "tfoot"};


// Decodes one numeric reference body (digits after "&#" or "&#x") of any length into
// a code point; values past Unicode, surrogates and 0 become U+FFFD.
int32_t decode_number(const char* digits, size_t count, bool hex)
{
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i)
    {
        int d = hex ? (std::isdigit(static_cast<unsigned char>(digits[i])) ? digits[i] - '0'
                                                                            : (std::tolower(digits[i]) - 'a' + 10))
                    : digits[i] - '0';
        value = value * (hex ? 16 : 10) + d;
        if (value > 0x10FFFF)
            return 0xFFFD;
    }
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    return static_cast<int32_t>(value);
}
} // namespace

size_t decode_html_reference(const char* in, size_t left, std::string* out, uint8_t* nbsp)
{
    if (left < 3 || in[0] != '&')
        return 0;
    const char* rest = in + 1;
    --left;
    auto put_char = [&](int32_t c) {
        // A decoded character joins the text in the internal form; one past Latin-1 as
        // an escape run of its own.
        bool run = false;
        append_internal_char(*out, c, run);
        if (run)
            out->push_back(TEXT_ESCAPE_RUN);
        if (c == 160 && nbsp)
            *nbsp = 1;
    };
    static const struct
    {
        const char* name;
        int32_t value;
    } named[] = {{"nbsp", 160}, {"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}};
    for (const auto& n : named)
    {
        size_t length = std::strlen(n.name);
        if (left > length && std::strncmp(rest, n.name, length) == 0 && rest[length] == ';')
        {
            put_char(n.value);
            return length + 2;
        }
    }
    if (rest[0] != '#')
        return 0;
    bool hex = rest[1] == 'x' || rest[1] == 'X';
    size_t start = hex ? 2 : 1;
    size_t end = start;
    while (end < left && (hex ? std::isxdigit(static_cast<unsigned char>(rest[end]))
                              : std::isdigit(static_cast<unsigned char>(rest[end]))))
        ++end;
    if (end == start || end >= left || rest[end] != ';')
        return 0;
    put_char(decode_number(rest + start, end - start, hex));
    return end + 2;
}

std::string decode_html_references(const char* text)
{
    std::string out;
    if (!text)
        return out;
    size_t length = std::strlen(text);
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        size_t used = text[i] == '&' ? decode_html_reference(text + i, length - i, &out, nullptr) : 0;
        if (used > 0)
            i += used - 1;
        else
            out.push_back(text[i]);
    }
    return out;
}

namespace
{
constexpr size_t node_block = (sizeof(HTML_ELEMENT_NODE) + 15) / 16 * 16;
HTML_BLOCK_POOL<node_block> node_pool;
} // namespace

void* HTML_ELEMENT_NODE::operator new(size_t size)
{
    return size == sizeof(HTML_ELEMENT_NODE) ? node_pool.take() : ::operator new(size);
}

void HTML_ELEMENT_NODE::operator delete(void* block, size_t size)
{
    if (size == sizeof(HTML_ELEMENT_NODE))
        node_pool.give(block);
    else
        ::operator delete(block);
}

bool html_element_has_style(uint32_t type)
{
    return !(type <= 3 || (type >= 11 && type <= 13) || type == 27 || type == 28);
}

const char* get_html_element_type_name(uint32_t type)
{
    return type < HTML_ELEMENT_TYPE_COUNT ? type_names[type] : "UNKNOWN";
}

int32_t get_html_element_type_of_name(const char* name)
{
    for (uint32_t type = 0; type < HTML_ELEMENT_TYPE_COUNT; ++type)
        if (strcasecmp(name, type_names[type]) == 0)
            return static_cast<int32_t>(type);
    return strcasecmp(name, "UNKNOWN") == 0 ? static_cast<int32_t>(HTML_ELEMENT_TYPE_COUNT) : -2;
}

HTML_ELEMENT_NODE::HTML_ELEMENT_NODE(uint32_t type, FOLDER* in_folder, bool with_style)
    : element_type(type), folder(in_folder)
{
    if (with_style && html_element_has_style(type))
        style = new HTML_STYLE_SET(static_cast<int32_t>(type));
}

HTML_STYLE_SET* HTML_ELEMENT_NODE::get_own_style()
{
    if (style && style_shared)
    {
        style = new HTML_STYLE_SET(*style);
        style_shared = 0;
    }
    return style;
}

HTML_ELEMENT_NODE::~HTML_ELEMENT_NODE()
{
    // Last child first; each leaves the list before it goes, so the list never names a
    // deleted node.
    while (children.count > 0)
    {
        HTML_ELEMENT_NODE* child = get_child(children.count - 1);
        --children.count;
        delete child;
    }
    delete own_table;
    if (!style_shared)
        delete style;
    for (int32_t i = 0; i < scripts.count && !objects_handed_over; ++i)
    {
        auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(scripts.items[i]);
        if (!label->attached)
            delete label;
    }
    if (image && !objects_handed_over && !image->attached)
        delete image;
    if (list_box && !objects_handed_over && !list_box->attached)
        delete list_box;
    for (int32_t i = 0; i < buttons.count && !objects_handed_over; ++i)
    {
        auto* button = static_cast<HTML_LINK*>(buttons.items[i]);
        if (!button->attached)
            delete button;
    }
    children.free_all();
    scripts.free_all();
    buttons.free_all();
    border_scripts.free_all();
}

void HTML_ELEMENT_NODE::assign_parent(HTML_ELEMENT_NODE* new_parent)
{
    if (!new_parent)
    {
        error_msgbox("HTML_ELEMENT_NODE::assign_parent - missing parameter");
        return;
    }
    parent = new_parent;
    // A parent with many children grows its list in ever larger steps, so a page of
    // 100,000 items is not copied over and over.
    if (new_parent->children.count >= new_parent->children.grow_step * 8 && new_parent->children.grow_step < 1024)
        new_parent->children.grow_step = static_cast<int16_t>(std::min(new_parent->children.grow_step * 8, 1024));
    new_parent->children.add(this);
    if (new_parent->max_width > 0)
        max_width = static_cast<int16_t>(new_parent->max_width - new_parent->get_horizontal_padding());
    if (new_parent->width_fixed && (max_width < 0 || max_width > new_parent->width))
        max_width = static_cast<int16_t>(new_parent->width - new_parent->get_horizontal_padding());
    if (space_width == 0)
        space_width = new_parent->space_width;
    if (line_height == 0)
        line_height = new_parent->line_height;
    if (font_height == 0)
        font_height = new_parent->font_height;
}

void HTML_ELEMENT_NODE::remove_from_parent()
{
    if (!parent)
        return;
    for (int32_t i = parent->children.count - 1; i >= 0; --i)
    {
        if (parent->children.items[i] == this)
        {
            parent->children.remove_at(i);
            break;
        }
    }
}

void HTML_ELEMENT_NODE::append_text(const char* more)
{
    if (!more)
        return;
    // A node's first run (most nodes get one only) is copied in at its own size.
    if (!text.has_buffer())
    {
        text = more;
        return;
    }
    // Text arrives in many small runs: the buffer grows by doubling, so a node fed
    // 100,000 runs is not copied 100,000 times.
    int64_t needed = static_cast<int64_t>(text.length()) + static_cast<int64_t>(std::strlen(more)) + 1;
    if (needed > text.get_capacity() && needed < INT32_MAX / 2)
        text.reserve(static_cast<int32_t>(std::max<int64_t>(needed, 2LL * text.get_capacity())));
    text.append(more);
}

int16_t HTML_ELEMENT_NODE::apply_start_style(bool bold)
{
    if (!style)
        return bold ? 1 : 0;
    if (bold && !style->bold)
        get_own_style()->set_bold(true);
    if (style->pixel_width > 0)
    {
        width = style->pixel_width;
        width_fixed = 1;
    }
    return style->pixel_width;
}

void HTML_ELEMENT_NODE::trim_text()
{
    const char* in = text.get_text();
    if (!in || !in[0])
        return;
    size_t length = std::strlen(in);
    // Most runs (a number, a name) hold nothing to decode, collapse or drop: they stay
    // as they are without being copied.
    bool plain = true;
    for (size_t i = 0; i < length && plain; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        plain = c >= 32 ? (c != '&' && !(c == ' ' && i > 0 && in[i - 1] == ' ')) : c == '\t';
    }
    if (plain)
        return;
    std::string out;
    out.reserve(length);
    bool last_white = false;
    bool in_run = false;  // inside an escape run of the internal form
    for (size_t i = 0; i < length; ++i)
    {
        char c = in[i];
        if (c == TEXT_ESCAPE_RUN)
        {
            in_run = !in_run;
            out.push_back(c);
            last_white = false;
            continue;
        }
        if (in_run)
        {
            out.push_back(c);
            continue;
        }
        if (c == '&')
        {
            size_t used = decode_html_reference(in + i, length - i, &out, &has_nbsp);
            if (used > 0)
            {
                last_white = false;
                i += used - 1;
                continue;
            }
            // An "&" that starts no reference is plain text (AT&T).
            out.push_back('&');
            last_white = false;
            continue;
        }
        if (c == ' ')
        {
            if (!last_white)
            {
                out.push_back(' ');
                last_white = true;
            }
            continue;
        }
        if (c == '\n')
        {
            if (!last_white)
            {
                out.push_back('\n');
                last_white = true;
            }
            else if (!out.empty() && out.back() == ' ')
                out.back() = '\n';
            else
                out.push_back('\n');
            continue;
        }
        if (static_cast<unsigned char>(c) < 32 && c != '\t')
            continue;  // control characters carry nothing a page shows
        out.push_back(c);
        last_white = false;
    }
    text = out.c_str();
}

void HTML_ELEMENT_NODE::replace_nbsp()
{
    char* buffer = text.get_buffer();
    bool in_run = false;
    for (char* p = buffer; p && *p; ++p)
    {
        if (*p == TEXT_ESCAPE_RUN)
            in_run = !in_run;
        else if (!in_run && static_cast<unsigned char>(*p) == 160)
            *p = ' ';
    }
}

int32_t HTML_ELEMENT_NODE::get_padding_left() const { return style && style->padding_left > 0 ? style->padding_left : 0; }
int32_t HTML_ELEMENT_NODE::get_padding_right() const
{
    return style && style->padding_right > 0 ? style->padding_right : 0;
}
int32_t HTML_ELEMENT_NODE::get_padding_top() const { return style && style->padding_top > 0 ? style->padding_top : 0; }
int32_t HTML_ELEMENT_NODE::get_padding_bottom() const
{
    return style && style->padding_bottom > 0 ? style->padding_bottom : 0;
}
int32_t HTML_ELEMENT_NODE::get_margin_bottom() const
{
    return style && style->margin_bottom > 0 ? style->margin_bottom : 0;
}
int32_t HTML_ELEMENT_NODE::get_horizontal_padding() const { return get_padding_left() + get_padding_right(); }
int32_t HTML_ELEMENT_NODE::get_vertical_padding() const { return get_padding_top() + get_padding_bottom(); }
int32_t HTML_ELEMENT_NODE::get_left_edge() const
{
    return get_padding_left() + (element_type == HTML_LI && style ? style->list_indent : 0);
}

int32_t HTML_ELEMENT_NODE::get_screen_x_of() const
{
    int32_t sum = 0;
    for (const HTML_ELEMENT_NODE* n = this; n; n = n->parent)
        sum += n->x;
    return sum;
}

int32_t HTML_ELEMENT_NODE::get_screen_y_of() const
{
    int32_t sum = 0;
    for (const HTML_ELEMENT_NODE* n = this; n; n = n->parent)
        sum += n->y;
    return sum;
}

HTML_ELEMENT_NODE* HTML_ELEMENT_NODE::find_child_of_type(uint32_t type) const
{
    for (int32_t i = 0; i < children.count; ++i)
    {
        if (get_child(i)->element_type == type)
            return get_child(i);
    }
    return nullptr;
}

HTML_ELEMENT_NODE* HTML_ELEMENT_NODE::find_cell_content(int32_t column) const
{
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* child = get_child(i);
        if (child->column_index != column)
            continue;
        if (child->element_type != HTML_TR && child->element_type != HTML_TD)
            return child;
        for (int32_t k = 0; k < child->children.count; ++k)
        {
            HTML_ELEMENT_NODE* inner = child->get_child(k);
            if (inner->element_type != HTML_TR && inner->element_type != HTML_TD)
                return inner;
        }
    }
    return nullptr;
}

void HTML_ELEMENT_NODE::start_new_line()
{
    int32_t left = get_padding_left();
    if (cursor_x != left)
    {
        cursor_y = static_cast<int16_t>(std::min(cursor_y + line_height, HTML_MAX_PIXELS));
        cursor_x = static_cast<int16_t>(left);
        line_height = static_cast<int16_t>(font_height);
    }
}

int32_t HTML_ELEMENT_NODE::get_spanned_width()
{
    if (!parent || parent->element_type != HTML_TR)
        return 0;
    int32_t sum = 0;
    for (int32_t i = 0; i < parent->children.count; ++i)
    {
        HTML_ELEMENT_NODE* cell = parent->get_child(i);
        if (cell->element_type != HTML_TD || (cell != this && cell->spanned_by != this))
            continue;
        if (cell->table)
            sum += cell->table->get_column_width(cell->column_index);
    }
    return sum;
}

int32_t HTML_ELEMENT_NODE::get_cell_width()
{
    if (element_type == HTML_TD && !spanned_by && colspan >= 2)
        return get_spanned_width();
    return width;
}

void HTML_ELEMENT_NODE::place_row_cells(HTML_TABLE* cells_table)
{
    if (parent != nullptr && parent->stacked_columns)
    {
        int32_t running_y = 0;
        for (int32_t i = 0; i < children.count; ++i)
        {
            HTML_ELEMENT_NODE* cell = get_child(i);
            if (cell->element_type != HTML_TD)
                continue;
            cell->width = cells_table->get_column_width(0);
            cell->content_height = cell->height;
            cell->x = 0;
            cell->y = static_cast<int16_t>(std::min(running_y, HTML_MAX_PIXELS));
            running_y += cell->height;
        }
        height = static_cast<int16_t>(std::min(running_y, HTML_MAX_PIXELS));
        return;
    }
    int32_t running_x = 0;
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* cell = get_child(i);
        if (cell->element_type != HTML_TD)
            continue;
        cell->width = cells_table->get_column_width(i);
        cell->content_height = cell->height;
        cell->height = height;
        cell->y = 0;
        cell->x = static_cast<int16_t>(std::min(running_x, HTML_MAX_PIXELS));
        running_x += cell->width;
    }
}

int32_t get_number_after(const char* text, const char* key)
{
    if (!text || !key)
        return 0;
    const char* found = std::strstr(text, key);
    if (!found)
        return 0;
    long n = std::strtol(found + std::strlen(key), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(n, INT32_MIN, INT32_MAX));
}

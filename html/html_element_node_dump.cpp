// The element tree dump: one line per node with the geometry the layout gave it, for
// inspecting a laid-out page by hand.
#include "html/html_element_node.h"

#include "gui/core/wm_script.h"
#include "html/html_link.h"
#include "html/html_style_set.h"
#include "html/html_table.h"
#include "util/log_file.h"

#include <string>

namespace
{
void add(std::string& line, const char* key, int32_t value)
{
    line += ' ';
    line += key;
    line += std::to_string(value);
}

void add_box(std::string& line, const char* key, const HTML_STYLE_SET* s, bool margins)
{
    line += ' ';
    line += key;
    int32_t v[4] = {0, 0, 0, 0};
    if (s)
    {
        v[0] = margins ? s->margin_top : s->padding_top;
        v[1] = margins ? s->margin_bottom : s->padding_bottom;
        v[2] = margins ? s->margin_left : s->padding_left;
        v[3] = margins ? s->margin_right : s->padding_right;
    }
    line += std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
            std::to_string(v[3]);
}

template <typename T> void add_objects(std::string& line, const HTML_NODE_LIST& list)
{
    for (int32_t i = 0; i < list.count; ++i)
    {
        const T* o = static_cast<const T*>(list.items[i]);
        line += " r" + std::to_string(i) + "=" + std::to_string(o->node_x) + "/" + std::to_string(o->node_y);
        line += " a" + std::to_string(i) + "=" + std::to_string(o->screen_x) + "/" + std::to_string(o->screen_y);
    }
}
} // namespace

void HTML_ELEMENT_NODE::dump(int32_t depth, KWEL_STRING* out) const
{
    std::string line(depth >= 0 ? static_cast<size_t>(depth) + 1 : 0, ' ');
    line += get_type_name();
    const HTML_STYLE_SET* s = style;
    int32_t va = get_vertical_alignment();
    int32_t ha = get_text_alignment();
    auto place = [&]() {
        add(line, "xr=", x);
        add(line, "yr=", y);
        add(line, "xa=", screen_x);
        add(line, "ya=", screen_y);
    };
    switch (element_type)
    {
    case HTML_TITLE: line += std::string(" (") + text.c_str() + ")"; break;
    case HTML_BODY:
        add(line, "w=", width), add(line, "h=", height), add_box(line, "p=", s, false), add_box(line, "m=", s, true);
        place();
        add(line, "rh=", line_height);
        break;
    case HTML_TABLE_ELEMENT:
        if (!own_table)
            break;
        add(line, "c=", own_table->get_column_count());
        add_box(line, "p=", s, false), add_box(line, "m=", s, true);
        add(line, "mw=", max_width), add(line, "w=", width);
        for (int32_t i = 0; i < own_table->get_column_count(); ++i)
            line += " w" + std::to_string(i) + "=" + std::to_string(own_table->get_raw_column_width(i));
        add(line, "h=", height);
        place();
        add_objects<FIXED_SIZE_WM_SCRIPT>(line, scripts);
        add(line, "va=", va), add(line, "ha=", ha);
        break;
    case HTML_TR:
    case HTML_TD:
        add(line, "mw=", max_width), add(line, "w=", width), add(line, "h=", height);
        if (element_type == HTML_TD)
            add(line, "ch=", content_height);
        add_box(line, "p=", s, false), add_box(line, "m=", s, true);
        place();
        add_objects<FIXED_SIZE_WM_SCRIPT>(line, scripts);
        add(line, "va=", va), add(line, "ha=", ha);
        break;
    case HTML_A:
        line += std::string(" (") + text.c_str() + ")";
        add(line, "mw=", max_width), add(line, "w=", width), add(line, "h=", height);
        add_box(line, "p=", s, false), add_box(line, "m=", s, true);
        add_objects<HTML_LINK>(line, buttons);
        add(line, "rh=", line_height), add(line, "ha=", ha);
        break;
    case HTML_IMG:
        add(line, "w=", width), add(line, "h=", height);
        place();
        add(line, "ha=", ha);
        break;
    case HTML_SPAN: case HTML_P: case HTML_H1: case HTML_H2: case HTML_H3: case HTML_H4: case HTML_H5: case HTML_H6:
        line += std::string(" (") + text.c_str() + ")";
        add(line, "mw=", max_width), add(line, "w=", width), add(line, "h=", height);
        add_box(line, "p=", s, false), add_box(line, "m=", s, true);
        add_objects<FIXED_SIZE_WM_SCRIPT>(line, scripts);
        add(line, "va=", va), add(line, "ha=", ha);
        break;
    case HTML_UL:
    case HTML_LI:
        add(line, "mw=", max_width), add(line, "w=", width), add(line, "h=", height);
        add_box(line, "p=", s, false), add_box(line, "m=", s, true);
        place();
        break;
    default: break;
    }
    line += "\n";
    if (out)
        out->append(line.c_str());
    else
        trace(line.c_str());
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->dump(depth + 2, out);
}

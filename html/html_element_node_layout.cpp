// Layout of the element tree: the per-type dispatch, the pen and lines, stretching
// widths and heights up the tree, bodies and lists, and the screen objects.
#include "html/html_element_node.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_list_box.h"
#include "html/html_style_set.h"
#include "html/html_table.h"
#include "platform/app_hooks.h"
#include "platform/image.h"

#include <algorithm>
#include <cstring>

int32_t HTML_ELEMENT_NODE::measure_font(bool set_line_height)
{
    if (style)
    {
        int16_t w = 0;
        int16_t h = 0;
        get_html_working_blank_size(&w, &h);
        space_width = static_cast<int16_t>(w - 1);
        font_height = static_cast<uint16_t>(std::max<int16_t>(h, 0));
        if (set_line_height && style->font_y_size >= 0)
            font_height = static_cast<uint16_t>(style->font_y_size);
    }
    line_height = static_cast<int16_t>(font_height);
    return font_height;
}

void HTML_ELEMENT_NODE::set_font_measures(int16_t blank_width, int16_t blank_height)
{
    if (style)
    {
        space_width = static_cast<int16_t>(blank_width - 1);
        font_height = static_cast<uint16_t>(std::max<int16_t>(blank_height, 0));
        if (style->font_y_size >= 0)
            font_height = static_cast<uint16_t>(style->font_y_size);
    }
    line_height = static_cast<int16_t>(font_height);
}

FIXED_SIZE_WM_SCRIPT* HTML_ELEMENT_NODE::create_text_script(const char* caption)
{
    auto* label = new FIXED_SIZE_WM_SCRIPT(0, 0, -1, -1, get_html_working_style_set(), caption);
    measure_font(true);
    return label;
}

HTML_LINK* HTML_ELEMENT_NODE::create_html_link(const char* target, const char* caption)
{
    WM_STYLE_SET& working = get_html_working_style_set();
    if (!style || style->hover_colour == 0)
        working.mouse_over_text_colour = 0xFF0000FF;
    auto* button = new HTML_LINK(working, caption);
    button->set_link_target(target);
    measure_font(true);
    return button;
}

void HTML_ELEMENT_NODE::inherit_own_alignment(int32_t align, int32_t valign, int32_t* hand_align,
                                              int32_t* hand_valign)
{
    *hand_align = 0;
    *hand_valign = 0;
    if (style)
    {
        if (!alignment_taken)
        {
            own_text_alignment = static_cast<int8_t>(style->text_alignment);
            own_vertical_alignment = static_cast<int8_t>(style->vertical_alignment);
            own_text_align_unset = style->text_align_unset ? 1 : 0;
            own_vertical_align_unset = style->vertical_align_unset ? 1 : 0;
            alignment_taken = 1;
        }
        if (align != 0 && own_text_align_unset)
        {
            own_text_alignment = static_cast<int8_t>(align);
            own_text_align_unset = 0;
        }
        if (valign != 0 && own_vertical_align_unset)
        {
            own_vertical_alignment = static_cast<int8_t>(valign);
            own_vertical_align_unset = 0;
        }
        uint32_t t = element_type;
        if (t == HTML_A || t == HTML_SPAN || (t >= HTML_DIV && t <= HTML_H6))
        {
            *hand_align = own_text_alignment;
            *hand_valign = own_vertical_alignment;
        }
        else if (t == HTML_TR || t == HTML_TD)
        {
            *hand_align = own_text_alignment;
            *hand_valign = own_vertical_alignment;
            own_text_alignment = 0;
            own_vertical_alignment = 0;
        }
    }
}

int32_t HTML_ELEMENT_NODE::get_text_alignment() const
{
    return alignment_taken ? own_text_alignment : style ? style->text_alignment : 0;
}

int32_t HTML_ELEMENT_NODE::get_vertical_alignment() const
{
    return alignment_taken ? own_vertical_alignment : style ? style->vertical_alignment : 0;
}

void HTML_ELEMENT_NODE::inherit_alignment(int32_t align, int32_t valign)
{
    int32_t hand_align = 0;
    int32_t hand_valign = 0;
    inherit_own_alignment(align, valign, &hand_align, &hand_valign);
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->inherit_alignment(hand_align, hand_valign);
}

void HTML_ELEMENT_NODE::compute_free_width()
{
    int32_t w = get_cell_width();
    int32_t free = w;
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* child = get_child(i);
        // A run broken over lines starts at its first piece and is as wide as its pieces
        // together: its right edge is that of the piece reaching farthest right, or the
        // run would count as running past the cell and push every line out of its left side.
        int32_t right = child->x + child->width;
        if (child->scripts.count + child->buttons.count > 0)
        {
            right = 0;
            for (int32_t k = 0; k < child->scripts.count; ++k)
            {
                const auto* label = static_cast<const FIXED_SIZE_WM_SCRIPT*>(child->scripts.items[k]);
                right = std::max<int32_t>(right, label->node_x + label->width);
            }
            for (int32_t k = 0; k < child->buttons.count; ++k)
            {
                const auto* button = static_cast<const HTML_LINK*>(child->buttons.items[k]);
                right = std::max<int32_t>(right, button->node_x + button->width);
            }
        }
        if (w - right < free)
            free = w - right - get_padding_right();
    }
    free_width = html_px(free);
}

void HTML_ELEMENT_NODE::place_own_screen_objects()
{
    place_own_screen_objects_at(parent ? parent->get_screen_x_of() : 0, parent ? parent->get_screen_y_of() : 0);
}

void HTML_ELEMENT_NODE::place_own_screen_objects_at(int32_t ancestors_x, int32_t ancestors_y)
{
    for (int32_t i = 0; i < scripts.count; ++i)
    {
        auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(scripts.items[i]);
        label->screen_x = html_px(label->node_x + ancestors_x);
        label->screen_y = html_px(label->node_y + ancestors_y);
    }
    for (int32_t i = 0; i < buttons.count; ++i)
    {
        auto* button = static_cast<HTML_LINK*>(buttons.items[i]);
        button->screen_x = html_px(button->node_x + ancestors_x);
        button->screen_y = html_px(button->node_y + ancestors_y);
    }
    if (image)
    {
        image->screen_x = html_px(image->node_x + ancestors_x);
        image->screen_y = html_px(image->node_y + ancestors_y);
    }
    if (list_box)
    {
        list_box->screen_x = html_px(list_box->node_x + ancestors_x);
        list_box->screen_y = html_px(list_box->node_y + ancestors_y);
    }
    screen_x = html_px(ancestors_x + x);
    screen_y = html_px(ancestors_y + y);
    if (parent && style)
    {
        HTML_ELEMENT_NODE* p = parent;
        int32_t dx = 0;
        int32_t dy = 0;
        auto cell_width = [&]() -> int32_t {
            if (p->element_type != HTML_TD)
                return p->width;
            if (p->colspan < 2)
            {
                int32_t w = table ? table->get_column_width(column_index) : 0;
                return w < 1 ? p->width : w;
            }
            return p->get_spanned_width();
        };
        const int32_t text_alignment = get_text_alignment();
        if (text_alignment == 3)
        {
            if (p->element_type == HTML_TD)
            {
                int32_t cw = cell_width();
                if (p->children.count > 1)
                {
                    if (p->free_width == -1)
                        p->compute_free_width();
                    dx = p->free_width / 2;
                }
                else
                    dx = p->free_width == -1 ? (cw - p->get_padding_right() - width) / 2 : p->free_width / 2;
            }
            else
                dx = p->free_width == -1 ? (p->width - p->get_padding_right() - width) / 2 : p->free_width / 2;
        }
        else if (text_alignment == 2)
        {
            int32_t cw = cell_width();
            if (p->element_type == HTML_TD && p->free_width == -1)
                p->compute_free_width();
            int32_t room = cw - width - p->get_horizontal_padding();
            dx = (p->free_width == -1 || p->free_width >= room) ? room : p->free_width;
        }
        int32_t h = p->element_type == HTML_TD ? p->content_height : height;
        const int32_t vertical_alignment = get_vertical_alignment();
        if (vertical_alignment == 6)
            dy = (p->height - h) / 2;
        else if (vertical_alignment == 5)
            dy = p->height - h;
        if (dx != 0 || dy != 0)
        {
            x = html_px(x + dx);
            y = html_px(y + dy);
            screen_x = html_px(screen_x + dx);
            screen_y = html_px(screen_y + dy);
            for (int32_t i = 0; i < scripts.count; ++i)
            {
                auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(scripts.items[i]);
                label->node_x = html_px(label->node_x + dx), label->screen_x = html_px(label->screen_x + dx);
                label->node_y = html_px(label->node_y + dy), label->screen_y = html_px(label->screen_y + dy);
            }
            for (int32_t i = 0; i < buttons.count; ++i)
            {
                auto* button = static_cast<HTML_LINK*>(buttons.items[i]);
                button->node_x = html_px(button->node_x + dx), button->screen_x = html_px(button->screen_x + dx);
                button->node_y = html_px(button->node_y + dy), button->screen_y = html_px(button->screen_y + dy);
            }
        }
    }
}

void HTML_ELEMENT_NODE::place_screen_objects()
{
    place_own_screen_objects();
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->place_screen_objects();
}

void HTML_ELEMENT_NODE::add_own_panel_script()
{
    uint32_t t = element_type;
    bool boxed = t == HTML_TABLE_ELEMENT || t == HTML_TR || t == HTML_TD;
    if (style && boxed && !spanned_by && style->background_colour > 0x00FFFFFFu &&
        (!parent || !parent->style || parent->style->background_colour != style->background_colour))
    {
        if (scripts.count > 0)
            error_msgbox("HTML_ELEMENT_NODE::add_panel_script - node should not have any scripts");
        WM_STYLE_SET& working = get_html_working_style_set();
        working.bg_colour = style->background_colour;
        auto* panel = FIXED_SIZE_WM_SCRIPT::make(0, 0, -1, -1, working, "");
        int32_t w = (t == HTML_TD && colspan >= 2) ? get_spanned_width() : width;
        panel->set_fixed_size(html_px(std::max(w, 0)), html_px(std::max<int32_t>(height, 0)), false);
        panel->screen_x = screen_x;
        panel->screen_y = screen_y;
        scripts.add(panel);
    }
}

void HTML_ELEMENT_NODE::add_panel_script()
{
    add_own_panel_script();
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->add_panel_script();
}

void HTML_ELEMENT_NODE::add_own_border_scripts(WM_STYLE_SET* style_set, WM_SCREEN_OBJECT* content)
{
    if (style && element_type != HTML_TR && content && style_set)
    {
        int32_t w = (element_type == HTML_TD && !spanned_by && colspan >= 2) ? get_spanned_width() : width;
        int32_t lw = style->border_width_left;
        int32_t rw = style->border_width_right;
        int32_t tw = style->border_width_top;
        int32_t bw = style->border_width_bottom;
        auto strip = [&](bool solid, int32_t side_width, COLOUR colour, int32_t sw, int32_t sh, int32_t sx,
                         int32_t sy) {
            if (!solid || side_width <= 0)
                return;
            style_set->bg_colour = colour;
            auto* label = new FIXED_SIZE_WM_SCRIPT(0, 0, -1, -1, *style_set, "");
            label->set_fixed_size(html_px(sw), html_px(sh), false);
            label->move_to(html_px(sx), html_px(sy));
            label->screen_x = html_px(sx);
            label->screen_y = html_px(sy);
            label->attached = 1;
            content->add_object(label, true);
            border_scripts.add(label);
        };
        strip(style->border_solid_top, tw, style->border_colour_top, w + lw + rw, tw, screen_x - lw, screen_y - tw);
        strip(style->border_solid_bottom, bw, style->border_colour_bottom, w + lw + rw, bw, screen_x - lw,
              screen_y + height);
        strip(style->border_solid_left, lw, style->border_colour_left, lw, tw + height + bw, screen_x - lw,
              screen_y - tw);
        strip(style->border_solid_right, rw, style->border_colour_right, rw, tw + height + bw, screen_x + w,
              screen_y - tw);
    }
}

bool HTML_ELEMENT_NODE::has_border_strips() const
{
    return style && element_type != HTML_TR &&
           ((style->border_solid_top && style->border_width_top > 0) ||
            (style->border_solid_bottom && style->border_width_bottom > 0) ||
            (style->border_solid_left && style->border_width_left > 0) ||
            (style->border_solid_right && style->border_width_right > 0));
}

void HTML_ELEMENT_NODE::add_border_scripts(WM_STYLE_SET* style_set, WM_SCREEN_OBJECT* content)
{
    add_own_border_scripts(style_set, content);
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->add_border_scripts(style_set, content);
}

void HTML_ELEMENT_NODE::hand_over_own_objects(WM_SCREEN_OBJECT* content)
{
    // Few elements have a background picture: the others do not call to find that out.
    const bool tiled = style != nullptr && style->background_picture.c_str()[0] != '\0';
    if (element_type == HTML_BODY && content && tiled)
        create_background_tiles(content);
    if (element_type != HTML_BODY && content)
    {
        objects_handed_over = 1;
        for (int32_t i = 0; i < scripts.count; ++i)
        {
            auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(scripts.items[i]);
            if (label->attached)
                continue;
            // A label of the page is in no screen object yet: it takes its place without
            // queueing repaints of the screen's rectangles at the page's coordinates.
            if (label->get_object_count() == 0)
                label->x = label->screen_x, label->y = label->screen_y;
            else
                label->move_to(label->screen_x, label->screen_y);
            label->attached = 1;
            content->add_object(label, true);
        }
        // Over the node's own fill, under its links and picture.
        if (tiled)
            create_background_tiles(content);
        if (image && !image->attached)
        {
            image->move_to(image->screen_x, image->screen_y);
            image->attached = 1;
            content->add_object(image, true);
        }
        if (list_box && !list_box->attached)
        {
            list_box->move_to(list_box->screen_x, list_box->screen_y);
            list_box->attached = 1;
            content->add_object(list_box, true);
        }
        for (int32_t i = 0; i < buttons.count; ++i)
        {
            auto* button = static_cast<HTML_LINK*>(buttons.items[i]);
            if (button->attached)
                continue;
            button->move_to(button->screen_x, button->screen_y);
            button->attached = 1;
            content->add_object(button, true);
        }
    }
}

void HTML_ELEMENT_NODE::create_screen_objects(WM_SCREEN_OBJECT* content)
{
    hand_over_own_objects(content);
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->create_screen_objects(content);
}

void HTML_ELEMENT_NODE::finish_screen_objects(int32_t align, int32_t valign, WM_SCREEN_OBJECT* content,
                                              std::vector<HTML_ELEMENT_NODE*>* bordered)
{
    finish_screen_objects_at(align, valign, content, bordered, parent ? parent->get_screen_x_of() : 0,
                             parent ? parent->get_screen_y_of() : 0);
}

void HTML_ELEMENT_NODE::finish_screen_objects_at(int32_t align, int32_t valign, WM_SCREEN_OBJECT* content,
                                                 std::vector<HTML_ELEMENT_NODE*>* bordered, int32_t ancestors_x,
                                                 int32_t ancestors_y)
{
    // Each step reads of the other nodes only what the steps before it in this order
    // left there (the parent's places, the earlier siblings' shifted places), so the
    // walk gives what the four walks one after another give.
    int32_t hand_align = 0;
    int32_t hand_valign = 0;
    inherit_own_alignment(align, valign, &hand_align, &hand_valign);
    // The sums of the ancestors' places go down the walk (a node's place is final once
    // its own step ran), so no node adds up its ancestors again.
    place_own_screen_objects_at(ancestors_x, ancestors_y);
    add_own_panel_script();
    hand_over_own_objects(content);
    if (bordered && has_border_strips())
        bordered->push_back(this);
    const int32_t own_x = ancestors_x + x;
    const int32_t own_y = ancestors_y + y;
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->finish_screen_objects_at(hand_align, hand_valign, content, bordered, own_x, own_y);
}

// ---- layout ----

void HTML_ELEMENT_NODE::enter(HTML_TABLE* in_table, int32_t row, int32_t column, bool set_column)
{
    table = in_table;
    row_index = static_cast<int16_t>(row);
    if (set_column)
        column_index = static_cast<int16_t>(column);
    if (style && style->has_unsettled_sides())
    {
        int16_t* sides[] = {&style->padding_top,  &style->padding_bottom, &style->padding_left,
                            &style->padding_right, &style->margin_top,    &style->margin_bottom,
                            &style->margin_left,   &style->margin_right};
        for (int16_t* side : sides)
            *side = std::max<int16_t>(*side, 0);
    }
    if (parent)
    {
        x = parent->cursor_x;
        y = parent->cursor_y;
    }
    if (cursor_x < 0)
        cursor_x = html_px(get_left_edge());
    if (cursor_y < 0)
        cursor_y = html_px(get_padding_top());
}

void HTML_ELEMENT_NODE::limit_to_share_of_table()
{
    const HTML_ELEMENT_NODE* row = parent;
    const HTML_ELEMENT_NODE* table_node = row != nullptr ? row->parent : nullptr;
    // Stacked parts each take the whole width.
    if (width_fixed || table_node == nullptr || table_node->max_width <= 0 || table_node->stacked_columns)
        return;
    const int32_t cells = row->children.count;
    // A cell given a share of its table ("70%"), or one of the side-by-side columns of
    // a columns table, lays its content out within that share, so content sized to the
    // whole ("100%") does not push its neighbours out of the view.
    int32_t percent = percent_width >= 1 && percent_width < 100 ? percent_width : 0;
    if (percent == 0 && cells > 1 &&
        (table_node->own_table != nullptr ? table_node->own_table->columns_class
                                          : std::strstr(table_node->class_attribute.c_str(), "columns") != nullptr))
        percent = 100 / cells;
    if (percent == 0)
        return;
    const int32_t spacing = table_node->style != nullptr ? std::max<int32_t>(table_node->style->cell_spacing, 0) : 0;
    const int32_t room = table_node->max_width - spacing * (cells + 1);
    const int32_t share = std::max<int32_t>(1, percent * room / 100);
    max_width = html_px(max_width > 0 ? std::min<int32_t>(max_width, share) : share);
}

int32_t HTML_ELEMENT_NODE::layout(HTML_TABLE* in_table, int32_t row, int32_t column)
{
    if (HTML_ELEMENT_NODE* p = parent)
    {
        if (p->max_width > 0)
            max_width = html_px(p->max_width - p->get_horizontal_padding());
        if (p->width_fixed && (max_width < 0 || max_width > p->width))
        {
            if (p->element_type == HTML_TD && p->colspan > 1)
                max_width = p->max_width;
            else
                max_width = html_px(p->width - p->get_horizontal_padding());
        }
        if (space_width == 0)
            space_width = p->space_width;
        if (line_height == 0)
            line_height = p->line_height;
        if (font_height == 0)
            font_height = p->font_height;
        if (style && p->style && p->style->sort_kind > 0 && style->sort_kind != p->style->sort_kind)
            get_own_style()->sort_kind = p->style->sort_kind;
    }
    switch (element_type)
    {
    case HTML_BODY: return layout_body();
    case HTML_TABLE_ELEMENT: enter(in_table, row, column, true); return layout_table();
    case HTML_TR: enter(in_table, row, column, false); return layout_row();
    case HTML_TD: table = in_table, row_index = static_cast<int16_t>(row), column_index = static_cast<int16_t>(column);
        limit_to_share_of_table();
        return layout_cell();
    case HTML_A: enter(in_table, row, column, true); return layout_text_run(2);
    case HTML_SPAN:
        enter(in_table, row, column, true);
        return layout_text_run(style && style->sort_kind > 0 ? 3 : 0);
    case HTML_P: case HTML_H1: case HTML_H2: case HTML_H3: case HTML_H4: case HTML_H5: case HTML_H6:
        enter(in_table, row, column, true);
        // A paragraph under a sortable head shows its text as sort links.
        return layout_text_run(style && style->sort_kind > 0 ? 3 : 1);
    case HTML_UL: return layout_list();
    case HTML_LI: enter(in_table, row, column, false); return layout_list_item();
    case HTML_IMG: enter(in_table, row, column, true); return layout_image();
    case HTML_SELECT: enter(in_table, row, column, true); return layout_select();
    default: return 0;
    }
}

void HTML_ELEMENT_NODE::stretch_width(int32_t minimum)
{
    HTML_ELEMENT_NODE* n = this;
    int32_t w = minimum;
    while (n)
    {
        if (n->element_type == HTML_TD)
        {
            if (n->width < w && !n->width_fixed)
                n->width = html_px(w);
            // A cell's given width is its least: a picture wider than it widens its column
            // rather than lying over the next cell.
            else if (n->width < w && n->colspan <= 1 && n->table && n->table->is_column_fixed(n->column_index))
            {
                n->width = html_px(w);
                n->table->widen_fixed_column(n->column_index, n->width);
            }
            if (n->table)
                n->table->set_min_column_width(n->column_index, n->width, n->colspan);
            return;
        }
        if (n->element_type == HTML_TR)
        {
            if (n->width < w && !n->width_fixed)
                n->width = html_px(w);
            return;
        }
        if (n->element_type != HTML_TABLE_ELEMENT && !n->parent)
            return;
        if (n->width < w && !n->width_fixed)
            n->width = html_px(w);
        HTML_ELEMENT_NODE* p = n->parent;
        if (!p)
            return;
        w = n->width + p->cursor_x + p->get_padding_right();
        n = p;
    }
}

void HTML_ELEMENT_NODE::stretch_height(int32_t minimum)
{
    HTML_ELEMENT_NODE* n = this;
    int32_t h = minimum;
    while (n)
    {
        if (n->element_type == HTML_TR)
        {
            if (n->height < h)
                n->height = html_px(h);
            return;
        }
        if (n->element_type != HTML_TABLE_ELEMENT && !n->parent)
            return;
        if (n->height < h)
            n->height = html_px(h);
        HTML_ELEMENT_NODE* p = n->parent;
        if (!p)
            return;
        h = n->height + p->cursor_y + n->get_margin_bottom() + p->get_padding_bottom();
        n = p;
    }
}

void HTML_ELEMENT_NODE::break_line()
{
    int32_t left = get_left_edge();
    if (cursor_x == left)
        stretch_height(height + line_height);
    int32_t next_y = cursor_y + line_height;
    if (next_y >= HTML_MAX_PIXELS)
        html_layout_overflow = true;
    cursor_y = html_px(next_y);
    cursor_x = html_px(left);
    text_end_x = -1;
    line_height = static_cast<int16_t>(font_height);
}

void HTML_ELEMENT_NODE::close_block()
{
    text_end_x = -1;
    cursor_x = html_px(get_left_edge());
    cursor_y = html_px(cursor_y + line_height);
    line_height = static_cast<int16_t>(font_height);
}

void HTML_ELEMENT_NODE::finish_inline_item(int32_t outer_width, int32_t outer_height)
{
    int32_t h = std::max<int32_t>(outer_height, line_height);
    stretch_width(outer_width);
    stretch_height(h);
    if (parent)
    {
        parent->text_end_x = -1;
        if (parent->line_height < h)
            parent->line_height = html_px(h + get_margin_bottom());
        parent->space_width = std::max(parent->space_width, space_width);
        int32_t next_x = parent->cursor_x + outer_width;
        if (next_x >= HTML_MAX_PIXELS)
            html_layout_overflow = true;
        parent->cursor_x = html_px(next_x);
    }
}

int32_t HTML_ELEMENT_NODE::layout_body()
{
    if (style)
    {
        style->copy_to_style_set(&get_html_working_style_set());
        int16_t* paddings[] = {&style->padding_top, &style->padding_bottom, &style->padding_left, &style->padding_right};
        for (int16_t* side : paddings)
            if (*side < 0)
                *side = 5;
        int16_t* margins[] = {&style->margin_top, &style->margin_bottom, &style->margin_left, &style->margin_right};
        for (int16_t* side : margins)
            *side = std::max<int16_t>(*side, 0);
    }
    x = 0;
    y = 0;
    if (cursor_x < 0)
        cursor_x = html_px(get_padding_left());
    if (cursor_y < 0)
        cursor_y = html_px(get_padding_top());
    width = html_px(width - get_horizontal_padding());
    html_layout_width -= get_horizontal_padding();
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->layout(nullptr, 0, 0);
    return 1;
}

int32_t HTML_ELEMENT_NODE::layout_list()
{
    if (parent)
        parent->start_new_line();
    enter(table, row_index, 0, false);
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->layout(table, row_index, column_index);
    if (parent)
    {
        HTML_ELEMENT_NODE* p = parent;
        if (p->line_height < height)
            p->line_height = html_px(height + get_margin_bottom());
        p->space_width = std::max(p->space_width, space_width);
        p->cursor_x = html_px(p->cursor_x + width);
        if (p->cursor_x != p->get_padding_left())
        {
            p->cursor_y = html_px(p->cursor_y + p->line_height);
            p->cursor_x = html_px(p->get_padding_left());
            p->line_height = static_cast<int16_t>(p->font_height);
        }
    }
    return 1;
}

int32_t HTML_ELEMENT_NODE::layout_list_item()
{
    // The bullet sits at the pen and takes no room: the content starts after the indent.
    if (link.length() > 0 && folder && parent)
    {
        IMAGE picture;
        if (load_html_picture(*folder, link.c_str(), false, &picture))
        {
            delete image;
            image = new HTML_IMAGE(0, 0, picture.get_width(), picture.get_height());
            image->image.copy_from(picture);
            image->node_x = parent->cursor_x;
            image->node_y = parent->cursor_y;
        }
    }
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->layout(table, row_index, column_index);
    if (parent)
    {
        HTML_ELEMENT_NODE* p = parent;
        if (p->line_height < height)
            p->line_height = html_px(height + get_margin_bottom());
        p->space_width = std::max(p->space_width, space_width);
        p->cursor_x = html_px(p->cursor_x + width);
        p->break_line();
    }
    return 1;
}

void HTML_ELEMENT_NODE::merge_linked_images()
{
    if (element_type == HTML_A && children.count == 1 && get_child(0)->element_type == HTML_IMG &&
        get_child(0)->children.count == 0)
    {
        HTML_ELEMENT_NODE* img = get_child(0);
        element_type = HTML_IMG;
        text = link;
        link = img->link;
        percent_width = img->percent_width;
        width = img->width;
        width_fixed = img->width_fixed;
        height = img->height;
        height_fixed = img->height_fixed;
        if (style && img->style)
        {
            get_own_style()->text_alignment = img->style->text_alignment;
            style->text_align_unset = img->style->text_align_unset;
        }
        img->remove_from_parent();
        delete img;
    }
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->merge_linked_images();
}

// Table layout: cells report the width their content needs to their columns, the
// columns are spread to the table's width, spanning cells widen the columns they
// cover, and rows and cells are placed.
#include "html/html_element_node.h"

#include "html/html_style_set.h"
#include "html/html_table.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace html_element_node_table_impl
{
// Tables of side-by-side parts on the report pages, by class, and the least room their
// parts need beside each other: a box score's two teams ("columns"), a home page's news
// and its side boxes ("home"). In a narrower view the parts stack one under another,
// so the later ones never run off the right edge of the view.
constexpr struct
{
    const char* word;
    int32_t least_room;
} side_by_side_tables[] = {{"columns", 1080}, {"home", 1100}};

bool has_class_word(const char* classes, const char* word)
{
    const size_t n = std::strlen(word);
    for (const char* at = classes; (at = std::strstr(at, word)) != nullptr; at += n)
        if ((at == classes || at[-1] == ' ') && (at[n] == 0 || at[n] == ' '))
            return true;
    return false;
}
} // namespace html_element_node_table_impl

bool HTML_ELEMENT_NODE::needs_stacked_columns() const
{
    using namespace html_element_node_table_impl;
    int32_t least_room = 0;
    for (const auto& kind : side_by_side_tables)
        if (has_class_word(class_attribute.c_str(), kind.word))
            least_room = kind.least_room;
    if (least_room == 0)
        return false;
    int32_t most_cells = 0;
    for (int32_t i = 0; i < children.count; ++i)
        if (get_child(i)->element_type == HTML_TR)
            most_cells = std::max<int32_t>(most_cells, get_child(i)->children.count);
    const int32_t room = max_width > 0 ? max_width : html_layout_width;
    return most_cells >= 2 && room < least_room;
}

int32_t HTML_ELEMENT_NODE::layout_table()
{
    HTML_ELEMENT_NODE* p = parent;
    stacked_columns = needs_stacked_columns();
    if (style)
    {
        if (style->cell_padding < 0)
            get_own_style()->cell_padding = 2;
        if (style->cell_spacing < 0)
            get_own_style()->cell_spacing = 0;
    }
    if (p)
    {
        // The table starts on a line of its own (from its parent's pen before it).
        p->start_new_line();
        x = p->cursor_x;
        y = p->cursor_y;
    }
    cursor_x = 0;
    cursor_y = 0;
    if (p)
        p->line_height = static_cast<int16_t>(p->font_height);
    delete own_table;
    own_table = new HTML_TABLE();
    own_table->cell_padding = style ? style->cell_padding : 2;
    own_table->cell_spacing = style ? style->cell_spacing : 0;
    own_table->current_row = 0;
    own_table->columns_class = std::strstr(class_attribute.c_str(), "columns") != nullptr;
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* row = get_child(i);
        if (row->element_type != HTML_TR)
            continue;
        own_table->set_current_row(i);
        row->layout(own_table, i, 0);
    }
    int32_t total = own_table->get_total_width();
    int32_t target = -1;
    if (width_fixed && total < width)
        target = width;
    else if (percent_width >= 1)
    {
        int32_t base = max_width != 0 ? max_width : (p ? p->width : 0);
        int32_t t = percent_width * base / 100;
        if (t > total)
            target = t;
    }
    else if (!width_fixed && total > html_layout_width)
        target = html_layout_width;
    if (target >= 0)
        own_table->spread_to_width(target);
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* row = get_child(i);
        if (row->element_type != HTML_TR)
            continue;
        for (int32_t k = 0; k < row->children.count; ++k)
        {
            HTML_ELEMENT_NODE* cell = row->get_child(k);
            if (cell->element_type == HTML_TD && cell->colspan > 1 && !cell->spanned_by)
            {
                own_table->set_min_span_width(cell->column_index, cell->width, cell->colspan);
                cell->width = html_px(own_table->get_span_width(cell->column_index, cell->colspan));
            }
        }
    }
    int32_t t = own_table->get_total_width();
    stretch_width(t);
    // The rows are placed first: a row of stacked columns is as tall as its cells together.
    int32_t running_y = 0;
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* row = get_child(i);
        if (row->element_type != HTML_TR)
            continue;
        row->x = 0;
        row->width = width;
        row->y = html_px(running_y);
        row->place_row_cells(own_table);
        running_y += row->height;
        if (running_y >= HTML_MAX_PIXELS)
            html_layout_overflow = true;
    }
    stretch_height(running_y);
    if (p)
    {
        if (p->line_height < height)
            p->line_height = html_px(height + get_margin_bottom());
        p->close_block();
    }
    return 1;
}

int32_t HTML_ELEMENT_NODE::layout_row()
{
    HTML_ELEMENT_NODE* t = parent;
    cursor_x = 0;
    cursor_y = 0;
    if (t && t->width_fixed)
    {
        width_fixed = 1;
        width = t->width;
    }
    if (style && style->sort_kind == -1)
        row_sort_kind = 2;
    else if (style && style->sort_kind == -2)
        row_sort_kind = 3;
    if (t)
        t->line_height = static_cast<int16_t>(t->font_height);
    if (table)
        table->current_column = 0;
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* cell = get_child(i);
        if (cell->element_type != HTML_TD || !table)
            continue;
        // Stacked columns all stand in the table's one column, one under another.
        const int32_t column = t != nullptr && t->stacked_columns ? 0 : i;
        table->set_current_column(column);
        cell->layout(table, row_index, column);
    }
    if (t)
        t->break_line();
    return 1;
}

int32_t HTML_ELEMENT_NODE::layout_cell()
{
    HTML_ELEMENT_NODE* r = parent;
    int32_t cell_padding = table && table->cell_padding > 0 ? table->cell_padding : 0;
    if (style && style->has_unsettled_sides())
    {
        // Settled in place even when shared: the cells sharing the record stand in
        // tables sharing one record, so each would settle the same values (and the
        // later ones find nothing left to settle).
        int16_t* paddings[] = {&style->padding_top, &style->padding_bottom, &style->padding_left, &style->padding_right};
        for (int16_t* side : paddings)
            if (*side < 0)
                *side = static_cast<int16_t>(cell_padding);
        int16_t* margins[] = {&style->margin_top, &style->margin_bottom, &style->margin_left, &style->margin_right};
        for (int16_t* side : margins)
            *side = std::max<int16_t>(*side, 0);
    }
    if (r)
    {
        x = r->cursor_x;
        y = r->cursor_y;
        // What the cells before it took of the row's room is not this cell's: its lines
        // wrap within the rest, so an article's text beside its picture column stays
        // inside its table instead of running that column's width past it.
        const int32_t left = r->max_width > 0 ? r->max_width - r->get_horizontal_padding() - r->cursor_x : 0;
        if (r->cursor_x > 0 && left > 0 && (max_width <= 0 || max_width > left))
            max_width = html_px(left);
    }
    cursor_x = html_px(get_padding_left());
    cursor_y = html_px(get_padding_top());
    if (!table)
        return 1;
    if (width > 0)
        table->set_min_column_width(column_index, width, colspan);
    if (width_fixed)
        table->fix_column(column_index, width);
    else if (table->is_column_fixed(column_index))
    {
        width_fixed = 1;
        width = table->get_fixed_width(column_index);
    }
    if (r)
        r->line_height = static_cast<int16_t>(r->font_height);
    // A cell starts its own flow at its own line height: it took the row's, which the
    // cell before had raised to its whole height, so a cell beside a picture put its
    // second line below the picture, and the day cells of a calendar stepped down one by one.
    if (r)
        line_height = static_cast<int16_t>(font_height > 0 ? font_height : r->font_height);
    for (int32_t i = 0; i < children.count; ++i)
        get_child(i)->layout(table, row_index, column_index);
    if (r)
    {
        if (r->line_height < height)
            r->line_height = height;
        r->cursor_x = html_px(r->cursor_x + table->get_column_width(column_index));
    }
    return 1;
}

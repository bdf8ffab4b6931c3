// The sort of a report table by a click on a sortable column head: only the unbroken
// block of rows right below the head row, with as many cells as the head row, changes
// order; every other row keeps its place, and "hsi" rows keep their ordinal place among
// the re-stacked ones. The tree is not laid out again: the rows' screen objects move.
#include "html/browser.h"

#include "gui/core/wm_script.h"
#include "html/html_element_node.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_list_box.h"
#include "html/table_sort_comparators.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

const HTML_LINK* html_last_sort_link = nullptr;
bool html_sort_descending = false;

namespace
{
constexpr uint8_t ROW_HOLDS_SORT_LINKS = 1;
constexpr uint8_t ROW_ENDS_BLOCK = 2;
constexpr uint8_t ROW_KEEPS_PLACE = 3;
} // namespace

void HTML_ELEMENT_NODE::move_screen_objects(int32_t dy)
{
    if (dy == 0)
        return;
    std::vector<HTML_ELEMENT_NODE*> stack{this};
    while (!stack.empty())
    {
        HTML_ELEMENT_NODE* node = stack.back();
        stack.pop_back();
        node->screen_y = static_cast<int16_t>(node->screen_y + dy);
        for (int32_t i = 0; i < node->scripts.count; ++i)
        {
            auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
            label->screen_y = static_cast<int16_t>(label->screen_y + dy);
            label->move_to(label->get_x(), static_cast<int16_t>(label->get_y() + dy));
        }
        for (int32_t i = 0; i < node->buttons.count; ++i)
        {
            auto* button = static_cast<HTML_LINK*>(node->buttons.items[i]);
            button->screen_y = static_cast<int16_t>(button->screen_y + dy);
            button->move_to(button->get_x(), static_cast<int16_t>(button->get_y() + dy));
        }
        for (int32_t i = 0; i < node->border_scripts.count; ++i)
        {
            auto* strip = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->border_scripts.items[i]);
            strip->screen_y = static_cast<int16_t>(strip->screen_y + dy);
            strip->move_to(strip->get_x(), static_cast<int16_t>(strip->get_y() + dy));
        }
        if (node->image)
        {
            node->image->screen_y = static_cast<int16_t>(node->image->screen_y + dy);
            node->image->move_to(node->image->get_x(), static_cast<int16_t>(node->image->get_y() + dy));
        }
        if (node->list_box)
        {
            node->list_box->screen_y = static_cast<int16_t>(node->list_box->screen_y + dy);
            node->list_box->move_to(node->list_box->get_x(), static_cast<int16_t>(node->list_box->get_y() + dy));
        }
        if (node->background)
        {
            node->background->screen_y = static_cast<int16_t>(node->background->screen_y + dy);
            node->background->move_to(node->background->get_x(),
                                      static_cast<int16_t>(node->background->get_y() + dy));
        }
        for (int32_t i = 0; i < node->children.count; ++i)
            stack.push_back(node->get_child(i));
    }
}

void BROWSER::sort_table(const HTML_LINK* link)
{
    if (!link || !link->owner_node)
        return;
    sorted = true;
    TABLE_ROW_COMPARATOR comparator = get_table_row_comparator(link->sort_kind);
    if (!comparator)
        return;
    HTML_ELEMENT_NODE* table = nullptr;
    HTML_ELEMENT_NODE* head = nullptr;
    HTML_ELEMENT_NODE* cell = nullptr;
    for (HTML_ELEMENT_NODE* n = link->owner_node; n && !table; n = n->parent)
    {
        if (n->element_type == HTML_TD && !cell && !head)
            cell = n;
        else if (n->element_type == HTML_TR && !head)
            head = n;
        else if (n->element_type == HTML_TABLE_ELEMENT)
            table = n;
    }
    if (!table || !head)
        return;
    const int32_t column = cell ? cell->column_index : link->owner_node->column_index;

    std::vector<HTML_ELEMENT_NODE*> fixed;
    for (int32_t i = 0; i < table->get_child_count(); ++i)
    {
        HTML_ELEMENT_NODE* row = table->get_child(i);
        row->sort_group = 0;
        row->sort_value = 0.0f;
        row->sort_text = "";
        if (row->row_sort_kind == ROW_KEEPS_PLACE)
        {
            row->sort_group = row->row_index;
            fixed.push_back(row);
        }
    }

    int32_t g = 0;
    int32_t block_group = -1;
    int32_t head_width = 0;
    int32_t top = -1;
    bool in_block = false;
    for (int32_t i = 0; i < table->get_child_count(); ++i)
    {
        HTML_ELEMENT_NODE* row = table->get_child(i);
        if (row->row_sort_kind == ROW_KEEPS_PLACE)
        {
            if (!in_block)
                ++g;
        }
        else if (!in_block)
            row->sort_group = static_cast<int16_t>(std::min(g++, 32767));
        else if (row->row_sort_kind != ROW_HOLDS_SORT_LINKS && row->row_sort_kind != ROW_ENDS_BLOCK &&
                 row->get_child_count() == head_width)
        {
            row->sort_group = static_cast<int16_t>(std::min(g, 32767));
            top = top < 0 ? row->screen_y : std::min<int32_t>(top, row->screen_y);
            HTML_ELEMENT_NODE* content = row->find_cell_content(column);
            const char* text = content ? content->text.c_str() : "";
            if (link->sort_kind == TABLE_SORT_NUMBER)
                row->sort_value = text[0] ? std::strtof(text, nullptr) : 0.0f;
            else
                row->sort_text = text;
        }
        else
        {
            ++g;
            row->sort_group = static_cast<int16_t>(std::min(g++, 32767));
            in_block = false;
        }
        if (row == head)
        {
            in_block = true;
            block_group = g;
            head_width = row->get_child_count();
        }
    }

    if (link == html_last_sort_link)
        html_sort_descending = !html_sort_descending;
    html_last_sort_link = link;
    if (top < 0)
        return; // no row below the head to sort
    table->children.sort(comparator, html_sort_descending ? 1 : 0);

    // Stack the block again from its top, letting each kept row into its ordinal place.
    // Places count from the head row's own, so a kept row stays where it was laid out
    // also below a caption row.
    int32_t y = top;
    int32_t place = head->row_index + 1;
    auto move_row = [&](HTML_ELEMENT_NODE* row)
    {
        row->move_screen_objects(y - row->screen_y);
        y += row->height;
        ++place;
    };
    for (int32_t i = 0; i < table->get_child_count(); ++i)
    {
        HTML_ELEMENT_NODE* row = table->get_child(i);
        for (HTML_ELEMENT_NODE* kept : fixed)
        {
            if (kept->sort_group == place)
            {
                move_row(kept);
                kept->sort_group = -1;
                break;
            }
        }
        if (row->row_sort_kind == ROW_KEEPS_PLACE)
            continue;
        if (row->sort_group == block_group)
            move_row(row);
    }
}

void forget_html_sort_link()
{
    html_last_sort_link = nullptr;
}

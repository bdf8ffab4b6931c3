// A select laid out as a drop-down list of its options with a value.
#include "html/html_element_node.h"

#include "gui/core/wm_style_set.h"
#include "html/html_list_box.h"
#include "html/html_style_set.h"
#include "html/html_table.h"

#include <algorithm>
#include <cstdlib>

// Turns the node's option children into a drop-down list box, reselects the marked option and sets
// the box on the parent's current line; without a parent it returns 0 and builds nothing.
int32_t HTML_ELEMENT_NODE::layout_select()
{
    HTML_ELEMENT_NODE* p = parent;
    if (!p)
        return 0;
    if (style)
        style->copy_to_style_set(&get_html_working_style_set());
    if (width <= 0)
        width = 100;
    if (height <= 0)
        height = 20;
    const int16_t w = html_px(std::min<int32_t>(width, std::max<int32_t>(html_layout_width, 1)));
    // The node owns its list box, so laying it out again replaces the earlier one.
    delete list_box;
    list_box = new HTML_LIST_BOX(w, height, reinterpret_cast<intptr_t>(this));
    // On a select, link holds the change action; on an option, it holds the number parsed below.
    list_box->change_action = link;
    bool any_selected = false;
    int32_t chosen = 0;
    for (int32_t i = 0; i < children.count; ++i)
    {
        HTML_ELEMENT_NODE* option = get_child(i);
        if (option->element_type != HTML_OPTION || option->link.length() == 0)
            continue;
        const long value = std::strtol(option->link.c_str(), nullptr, 10);
        // Where long is 64 bits, "3000000000" becomes 2147483647 instead of wrapping negative;
        // text without a leading number gives 0.
        const int32_t v = static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
        list_box->add_item(option->text.c_str(), v);
        if (option->selected)
        {
            any_selected = true;
            // The last selected option wins; any_selected is separate because 0 is a valid value.
            chosen = v;
        }
    }
    if (any_selected)
        list_box->select_value(chosen, true);
    list_box->node_x = html_px(p->cursor_x + get_padding_left());
    list_box->node_y = html_px(p->cursor_y + get_padding_top());
    finish_inline_item(list_box->get_width() + get_horizontal_padding(),
                       list_box->get_height() + get_vertical_padding());
    return 1;
}

/*
 * Sets up a select's drop-down with named skin styles and sends its clicks through
 * HTML_LINK::on_click, so lists and links share one follower.
 */
#include "html/html_list_box.h"

#include "gui/skin/gui_skin.h"
#include "html/html_link.h"

namespace
{
const WM_STYLE_SET& skin_style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}
} // namespace

// The box starts at 0, so a width of 100 is passed on as 99.
HTML_LIST_BOX::HTML_LIST_BOX(int16_t width, int16_t height, intptr_t node)
    : WM_LIST_BOX(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), 0, 0, nullptr, -1,
                  skin_style("HTML_LIST_BOX_READOUT"), 0, skin_style("HTML_LIST_BOX_POPUP"), 0,
                  &skin_style("HTML_LIST_BOX_ITEM"), HTML_LINK::on_click, node, 41,
                  &skin_style("HTML_LIST_BOX_ITEM_ALTERNATE"), nullptr)
{
}

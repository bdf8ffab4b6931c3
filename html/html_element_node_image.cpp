// Pictures in the layout: an img's picture at its given or own size, the spacer
// pixel.gif, and a node's tiled background.
#include "html/html_element_node.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_style_set.h"
#include "html/html_table.h"
#include "platform/image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
// Pictures never grow past this height whatever a page asks (the width stops at the view).
constexpr int32_t HTML_PICTURE_MAX_HEIGHT = 2048;

bool ends_with(const char* text, const char* tail)
{
    const size_t n = std::strlen(text), m = std::strlen(tail);
    return n >= m && std::strcmp(text + n - m, tail) == 0;
}
} // namespace

int32_t HTML_ELEMENT_NODE::layout_image()
{
    HTML_ELEMENT_NODE* p = parent;
    if (!p)
        return 0;
    WM_STYLE_SET& working = get_html_working_style_set();
    if (style)
        style->copy_to_style_set(&working);
    if (ends_with(link.c_str(), "pixel.gif"))
    {
        // A spacer: room of the given size, no file read.
        auto* label = new FIXED_SIZE_WM_SCRIPT(0, 0, -1, -1, working, "");
        label->set_fixed_size(std::max<int16_t>(width, 0), std::max<int16_t>(height, 0), true);
        label->node_x = p->cursor_x;
        label->node_y = p->cursor_y;
        scripts.add(label);
        finish_inline_item(width, height);
        return 1;
    }
    if (link.length() == 0 || !folder)
        return 0;
    IMAGE picture;
    if (!load_html_picture(*folder, link.c_str(), true, &picture))
        return 0;
    const int64_t pw = picture.get_width(), ph = picture.get_height();
    int64_t w = pw, h = ph;
    if (width_fixed && width > 0)
    {
        w = width;
        h = height_fixed && height > 0 ? height : w * ph / pw;
    }
    else if (height_fixed && height > 0)
    {
        h = height;
        w = h * pw / ph;
    }
    // Never wider than the view nor taller than the picture limit, keeping the shape.
    const int64_t max_w = std::max<int32_t>(html_layout_width, 1);
    if (w > max_w)
    {
        h = h * max_w / w;
        w = max_w;
    }
    if (h > HTML_PICTURE_MAX_HEIGHT)
    {
        w = w * HTML_PICTURE_MAX_HEIGHT / h;
        h = HTML_PICTURE_MAX_HEIGHT;
    }
    w = std::max<int64_t>(w, 1);
    h = std::max<int64_t>(h, 1);
    if (w != pw || h != ph)
        picture.resample(static_cast<int16_t>(w), static_cast<int16_t>(h), true);
    delete image;
    image = new HTML_IMAGE(0, 0, picture.get_width(), picture.get_height());
    image->image.copy_from(picture);
    if (text.length() > 0)
    {
        // An a merged with its only picture: a click follows the link.
        image->link_target = text;
        image->click_flags = WM_IMAGE_FIRE_ON_RELEASE;
        image->callback = HTML_LINK::on_click;
        image->user_data_1 = reinterpret_cast<intptr_t>(this);
        image->user_data_2 = 24;
    }
    image->node_x = p->cursor_x;
    image->node_y = p->cursor_y;
    finish_inline_item(picture.get_width(), picture.get_height());
    return 1;
}

void HTML_ELEMENT_NODE::create_background_tiles(WM_SCREEN_OBJECT* content)
{
    if (!content || !style || style->background_picture.c_str()[0] == '\0' || !folder || background)
        return;
    IMAGE picture;
    if (!load_html_picture(*folder, style->background_picture.c_str(), false, &picture))
        return;
    int32_t w = width;
    if (element_type == HTML_TD && !spanned_by && colspan > 1)
        w = get_spanned_width();
    if (w <= 0 || height <= 0)
        return;
    background = new HTML_BACKGROUND(screen_x, screen_y, html_px(w), height, style->repeat_x != 0,
                                     style->repeat_y != 0);
    background->picture.copy_from(picture);
    background->screen_x = screen_x;
    background->screen_y = screen_y;
    content->add_object(background, true);
}

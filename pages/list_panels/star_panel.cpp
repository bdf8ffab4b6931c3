#include "pages/list_panels/star_panel.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_image.h"
#include "platform/app_hooks.h"
#include "util/random_numbers.h"

STAR_PANEL::STAR_PANEL(int16_t l, int16_t t, int16_t r, int16_t b, double count, bool is_gold,
                       const WM_STYLE_SET* style, WM_CALLBACK click, intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(true)
{
    x = l;
    y = t;
    stars = count;
    gold = is_gold;
    left = 0;
    top = 0;
    right = static_cast<int16_t>(r - l);
    bottom = static_cast<int16_t>(b - t);
    background_style = style;
    callback = click;
    user_data_1 = data_1;
    user_data_2 = data_2;
    kind_flags |= STAR_PANEL_KIND;
    if (!create_objects())
        error_msgbox("STAR_PANEL::STAR_PANEL - unable to create objects");
}

void STAR_PANEL::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == right - left + 1 && new_height == bottom - top + 1)
        return;
    right = static_cast<int16_t>(left + new_width - 1);
    bottom = static_cast<int16_t>(top + new_height - 1);
    width = new_width;
    height = new_height;
    create_objects();
}

bool STAR_PANEL::create_objects()
{
    GUI_SKIN& skin = get_gui_skin();
    const IMAGE* full = skin.get_image(gold ? "STAR_GOLD" : "STAR_SILVER");
    const IMAGE* half = skin.get_image(gold ? "STAR_HALF_GOLD" : "STAR_HALF_SILVER");
    while (!children.empty())
        remove_object(children.back(), true, false);
    static const WM_STYLE_SET plain;
    background =
        new WM_SCRIPT(left, top, right, bottom, background_style != nullptr ? *background_style : plain, "");
    if (background == nullptr)
    {
        error_msgbox("STAR_PANEL::create_objects - invalid background script");
        return false;
    }
    add_object(background, true);
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    const int32_t dx = right - left;
    const int32_t dy = bottom - top;
    if (dx <= 0 || dy <= 0)
        return true;
    int32_t fifth = dx / 5;
    // A star's picture leaves a transparent pixel at each side, so five stars smaller
    // than their picture may stand that much closer than their boxes: a column narrowed
    // by a pixel or two (a list's scroll bar takes its room from the columns) keeps the
    // stars the other lists show, instead of a size less that the scaler draws far smaller.
    // A skin without the picture is measured as the shipped one (16 pixels).
    const int32_t picture_width = full != nullptr && full->get_width() > 0 ? full->get_width() : 16;
    const bool closer = (dx + 2) / 5 > fifth && fifth < picture_width;
    if (closer)
        fifth = (dx + 2) / 5;
    const int32_t size = dy >= fifth ? fifth : dy;
    const int32_t top_offset = dy >= fifth ? (dy - fifth) / 2 : 0;
    const int32_t left_offset = closer ? 0 : dx / 2 - round_to_long(size * 2.5);
    const int32_t pitch4 = closer ? dx + 1 - size : 4 * size;
    const int32_t count = round_to_long(stars);
    for (int32_t i = 0; i < count; ++i)
    {
        auto* star =
            new WM_IMAGE(static_cast<int16_t>(left_offset + i * pitch4 / 4), static_cast<int16_t>(top_offset),
                         static_cast<int16_t>(size), static_cast<int16_t>(size), true, nullptr, 0, 0, 0);
        const IMAGE* picture = i + 1 <= stars ? full : half;
        if (picture != nullptr)
            star->image.copy_from(*picture);
        background->add_object(star, true);
    }
    return true;
}

bool is_star_panel(const WM_SCREEN_OBJECT* object)
{
    return object != nullptr && (object->kind_flags & STAR_PANEL_KIND) == STAR_PANEL_KIND;
}

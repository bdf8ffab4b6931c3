/*
 * Lets the user set an integer with a scroll bar. The bar moves a WM_VALUE owned by the slider,
 * and handle_callback copies that number to the caller's target only after its permission checks
 * pass. The target is not owned and must outlive the slider.
 */
#include "pages/list_panels/panel_slider.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_value.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "pages/list_panels/player_action_base.h"
#include "platform/fatal_error.h"

PANEL_SLIDER::PANEL_SLIDER(GUI_SKIN* skin_, int16_t left_, int16_t top_, int16_t right_, int16_t bottom_,
                           int32_t* target_, int32_t minimum_, int32_t maximum_, uint8_t enabled_,
                           const char* prefix, WM_CALLBACK callback_, intptr_t user_data_1_,
                           intptr_t user_data_2_)
    : WM_SCREEN_OBJECT(true, callback_, user_data_1_, user_data_2_), skin(skin_), left(left_), top(top_),
      right(right_), bottom(bottom_), target(target_), minimum(minimum_), maximum(maximum_), enabled(enabled_)
{
    // Keeps at most 255 characters. A null prefix leaves the string empty, and create_objects then
    // asks for the style set without one.
    if (prefix != nullptr)
        style_prefix = std::string(prefix).substr(0, 255);
    value = new WM_VALUE();
    value->type = INT_S32_TYPE;
    value->set_long(value->minimum, minimum);
    value->set_long(value->maximum, maximum);
    // A number outside the range is taken as it stands; the bar shows it at its end.
    value->value.s32 = target != nullptr ? *target : 0;
    background = new WM_SCRIPT(left, top, right, bottom, get_gui_skin().get_style_set("BLANK"), "");
    if (background == nullptr)
        fatal_error("PANEL_SLIDER::PANEL_SLIDER - unable to create background script");
    add_object(background, true);
    if (!create_objects())
        show_error_printf("PANEL_SLIDER::PANEL_SLIDER - unable to create objects");
}

PANEL_SLIDER::~PANEL_SLIDER()
{
    // Focus and press are given up before any child is destroyed.
    drop_focus_and_press();
    // The bar moves the value: it goes with the children before the value is freed.
    for (WM_SCREEN_OBJECT* child : std::vector<WM_SCREEN_OBJECT*>(children))
        remove_object(child, true, false);
    scroll_bar = nullptr;
    background = nullptr;
    if (value != nullptr)
    {
        value->free_text();
        delete value;
        value = nullptr;
    }
}

bool PANEL_SLIDER::create_objects()
{
    GUI_SKIN& look = skin != nullptr ? *skin : get_gui_skin();
    const WM_STYLE_SET& style =
        look.get_style_set("PANEL_SLIDER", style_prefix.empty() ? nullptr : style_prefix.c_str());
    if (background == nullptr)
    {
        show_error_printf("PANEL_SLIDER::create_objects - invalid background script");
        return false;
    }
    for (WM_SCREEN_OBJECT* child : std::vector<WM_SCREEN_OBJECT*>(background->children))
        background->remove_object(child, true, false);
    // Only the bar is replaced. The value object stays, so a rebuild keeps the current number and
    // range.
    scroll_bar = nullptr;
    // The bar's coordinates are relative to the background and inclusive: left 20 and right 119
    // give 0 to 99.
    scroll_bar =
        new WM_SCROLLBAR(0, 0, static_cast<int16_t>(right - left), static_cast<int16_t>(bottom - top), value,
                         style, handle_callback, reinterpret_cast<intptr_t>(this), 0);
    // The flag is set after the bar has been built, so a visible bar is refreshed to take it up.
    scroll_bar->enabled = enabled != 0;
    if (scroll_bar->visible)
        scroll_bar->refresh();
    background->add_object(scroll_bar, true);
    return true;
}

WM_RESULT_CODE PANEL_SLIDER::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t)
{
    if (object == nullptr)
    {
        show_error_printf("PANEL_SLIDER::handle_callback - invalid object");
        return 0;
    }
    auto* slider = reinterpret_cast<PANEL_SLIDER*>(owner);
    if (slider == nullptr)
    {
        show_error_printf("PANEL_SLIDER::handle_callback - internal error: no slider");
        return 0;
    }
    // Without a target the slider still shows a bar, starting at 0, but moves are not stored and
    // the owner's callback is not fired.
    if (slider->target == nullptr || slider->value == nullptr)
        return 0;
    // A page left over from another manager, or a team no longer his, changes nothing.
    if (slider->guard_team_id != 0)
    {
        const TEAM* team = db != nullptr ? db->get_team(slider->guard_team_id) : nullptr;
        if (!current_user_may_act(team, 0))
            return 0;
    }
    if (slider->commissioner_only)
    {
        const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
        if (user == nullptr || !user->is_commissioner())
            return 0;
    }
    *slider->target = slider->value->get_long(slider->value->value);
    // A page that must check or show more than the number hears of the move.
    return slider->fire_callback();
}

void PANEL_SLIDER::resize(int16_t new_width, int16_t new_height, bool)
{
    // An unchanged size returns early, which spares the bar from being destroyed and built again.
    if (new_width == right - left + 1 && new_height == bottom - top + 1)
        return;
    // The top left corner stays put and the edges are inclusive: left 10 with a new width of 100
    // gives right 109.
    right = static_cast<int16_t>(left + new_width - 1);
    bottom = static_cast<int16_t>(top + new_height - 1);
    create_objects();
}

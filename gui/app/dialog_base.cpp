/*
 * Gives dialogs their common frame: up to three buttons along the bottom and a container above
 * them that receives the children. The constructors all end in build, which copies the button
 * specs into records, orders and places the buttons and sets the focus. A click reaches
 * handle_button_callback, which locks the action buttons and then calls the owner; monitor sends
 * Escape, Return and F1 down the same path by firing the button. The shared current_dialog names
 * the dialog that was monitored last, and process uses it to tell when an answered dialog may have
 * its buttons back.
 */
#include "gui/app/dialog_base.h"

#include <utility>

#include "gui/app/text_box_base.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "platform/keyboard_handler.h"

// Called for help when a dialog has no help button of its own; while it is null such a dialog
// shows no help.
void (*dialog_help_hook)(DIALOG_BASE* dialog) = nullptr;
// Asking may use the request up, so monitor calls it last in its condition, after it knows that no
// key is waiting and that this is the newest dialog.
bool (*take_help_request_hook)() = nullptr;

// Walks the top-level list from its end, and the first visible dialog found decides. Hidden
// dialogs and objects that are no dialogs are passed over; with no visible dialog at all the
// answer is true.
bool DIALOG_BASE::is_newest_dialog() const
{
    for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
    {
        const auto* dialog = dynamic_cast<const DIALOG_BASE*>(*it);
        if (dialog != nullptr && dialog->visible)
            return dialog == this;
    }
    return true;
}
// Set by monitor and cleared by the destructor, so it does not outlive the dialog it points to.
DIALOG_BASE* current_dialog = nullptr;

namespace dialog_base_impl
{
GUI_SKIN& skin_of(GUI_SKIN* skin) { return skin != nullptr ? *skin : get_gui_skin(); }

const WM_STYLE_SET* background_style(GUI_SKIN* skin)
{
    static int32_t slot = -1;
    return &skin_of(skin).get_style_set("DIALOG_BACKGROUND", nullptr, &slot);
}

const WM_STYLE_SET* title_style(GUI_SKIN* skin)
{
    static int32_t slot = -1;
    return &skin_of(skin).get_style_set("DIALOG_TITLE", nullptr, &slot);
}

// The order is fixed by button_style_index, whose results index this table, and named_style keeps
// one slot for each entry. A new style needs a change in all three places.
constexpr const char* const style_names[] = {"DIALOG_BUTTON_NORMAL",          "DIALOG_BUTTON_ACKNOWLEDGE",
                                             "DIALOG_BUTTON_CANCEL",          "DIALOG_BUTTON_POSITIVE_ACTION",
                                             "DIALOG_BUTTON_NEGATIVE_ACTION", "DIALOG_BUTTON_HELP"};

const WM_STYLE_SET& named_style(GUI_SKIN* skin, int index)
{
    static int32_t slots[6] = {-1, -1, -1, -1, -1, -1};
    return skin_of(skin).get_style_set(style_names[index], nullptr, &slots[index]);
}

// The style of a button by its kind; a cancel button looks like a cancel only beside a
// negative action, else (and always alone) like the negative action.
int button_style_index(DIALOG_BUTTON_KIND kind, bool has_negative)
{
    switch (kind)
    {
    case DIALOG_BUTTON_ACKNOWLEDGE: return 1;
    case DIALOG_BUTTON_CANCEL: return has_negative ? 2 : 4;
    case DIALOG_BUTTON_POSITIVE: return 3;
    case DIALOG_BUTTON_NEGATIVE: return 4;
    case DIALOG_BUTTON_HELP: return 5;
    // A further action comes here as well: it looks like a normal button although is_action counts
    // it as an action.
    default: return 0;
    }
}

// Only a negative size asks for the default; 0 is kept as given.
int16_t size_or(int16_t value, int16_t fallback) { return value < 0 ? fallback : value; }

// Relies on the order of the enum: a kind placed between the positive and the further one would
// count as an action too.
bool is_action(DIALOG_BUTTON_KIND kind) { return kind >= DIALOG_BUTTON_POSITIVE && kind <= DIALOG_BUTTON_FURTHER; }
} // namespace dialog_base_impl

namespace dbi = dialog_base_impl;

// Keeps the base class call the same in every constructor. A negative width becomes 400 and a
// negative height 200.
#define DIALOG_BASE_WM_DIALOG(skin, x, y, width, height, title)                                                    \
    WM_DIALOG(x, y, dbi::size_or(width, 400), dbi::size_or(height, 200), title, dbi::background_style(skin),        \
              dbi::title_style(skin), nullptr, nullptr)

DIALOG_BASE::DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title)
    : DIALOG_BASE_WM_DIALOG(skin, x, y, width, height, title)
{
    build(skin, nullptr, 0, false);
}

DIALOG_BASE::DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                         const char* caption, intptr_t user_data_1, intptr_t user_data_2, DIALOG_BUTTON_KIND kind,
                         WM_CALLBACK callback)
    : DIALOG_BASE_WM_DIALOG(skin, x, y, width, height, title)
{
    const DIALOG_BUTTON_SPEC spec[1] = {{caption, user_data_1, user_data_2, kind, callback, 0, 0}};
    build(skin, spec, 1, false);
}

DIALOG_BASE::DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                         const char* caption_1, intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1,
                         const char* caption_2, intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2,
                         WM_CALLBACK callback_1, WM_CALLBACK callback_2)
    : DIALOG_BASE_WM_DIALOG(skin, x, y, width, height, title)
{
    const DIALOG_BUTTON_SPEC spec[2] = {{caption_1, data_1a, data_1b, kind_1, callback_1, 0, 0},
                                        {caption_2, data_2a, data_2b, kind_2, callback_2, 0, 0}};
    build(skin, spec, 2, false);
}

DIALOG_BASE::DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                         const char* caption_1, intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1,
                         const char* caption_2, intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2,
                         const char* caption_3, intptr_t data_3a, intptr_t data_3b, DIALOG_BUTTON_KIND kind_3,
                         WM_CALLBACK callback_1, WM_CALLBACK callback_2, WM_CALLBACK callback_3)
    : DIALOG_BASE_WM_DIALOG(skin, x, y, width, height, title)
{
    const DIALOG_BUTTON_SPEC spec[3] = {{caption_1, data_1a, data_1b, kind_1, callback_1, 0, 0},
                                        {caption_2, data_2a, data_2b, kind_2, callback_2, 0, 0},
                                        {caption_3, data_3a, data_3b, kind_3, callback_3, 0, 0}};
    build(skin, spec, 3, false);
}

DIALOG_BASE::DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                         const DIALOG_BUTTON_SPEC* buttons, int32_t count, bool extended)
    : DIALOG_BASE_WM_DIALOG(skin, x, y, width, height, title)
{
    build(skin, buttons, count, extended);
}

#undef DIALOG_BASE_WM_DIALOG

DIALOG_BASE::~DIALOG_BASE()
{
    // Without this the pointer would dangle. Clearing it also lets an answered dialog underneath
    // see in process that it is no longer the current one, and enable its buttons again.
    if (current_dialog == this)
        current_dialog = nullptr;
}

// The width left for content once the border and cell gaps of both sides are gone: 400 with four
// gaps of 5 gives 380.
int16_t DIALOG_BASE::client_width() const
{
    const WM_STYLE_SET& s = background_style;
    return static_cast<int16_t>(width - s.border_left_gap - s.border_right_gap - s.cell_left_gap - s.cell_right_gap);
}

// The lower edge of the content, on which the buttons stand: a height of 200 with a title of 24
// and bottom gaps of 4 and 6 gives 166.
int16_t DIALOG_BASE::client_bottom() const
{
    return static_cast<int16_t>(height - get_title_height() - background_style.border_bottom_gap -
                                background_style.cell_bottom_gap);
}

void DIALOG_BASE::build(GUI_SKIN* skin, const DIALOG_BUTTON_SPEC* buttons, int32_t count, bool extended)
{
    // A missing array means no buttons whatever the count says, and specs after the third are
    // ignored.
    if (buttons == nullptr || count < 0)
        count = 0;
    if (count > 3)
        count = 3;
    record_count = count;
    for (int32_t i = 0; i < count; ++i)
    {
        BUTTON_RECORD& r = records[i];
        r.caption = buttons[i].caption;
        r.user_data_1 = buttons[i].user_data_1;
        r.user_data_2 = buttons[i].user_data_2;
        r.kind = buttons[i].kind;
        r.callback = buttons[i].callback;
        // A later button without a callback takes that of the first button given. This has to
        // happen before order_buttons, which may move another record to the front.
        if (i > 0 && r.callback == nullptr)
            r.callback = records[0].callback;
    }
    // If either of the first two buttons has kind 0, the caller's order stands.
    if (count >= 2 && records[0].kind != 0 && records[1].kind != 0)
        order_buttons();
    bool has_negative = false;
    for (int32_t i = 0; i < count; ++i)
        has_negative = has_negative || records[i].kind == DIALOG_BUTTON_NEGATIVE;
    if (count == 1)
        has_negative = false;
    for (int32_t i = 0; i < count; ++i)
    {
        BUTTON_RECORD& r = records[i];
        const int style = dbi::button_style_index(r.kind, has_negative);
        r.style_name = dbi::style_names[style];
        // The button reports to handle_button_callback with the dialog as its data; the owner's
        // callback and data stay in the record until then.
        r.button = new WM_BUTTON(0, 0, -1, -1, dbi::named_style(skin, style), r.caption, nullptr,
                                 handle_button_callback, reinterpret_cast<intptr_t>(this), 0, 2);
    }
    // Has to follow the creation of the buttons, because the places are worked out from their
    // widths and heights.
    place_buttons();
    for (int32_t i = 0; i < count; ++i)
    {
        WM_DIALOG::add_object(records[i].button, true);
        records[i].button->focusable = true;
        if (extended)
        {
            // The words follow the buttons' places, not the order they were given in.
            records[i].button->right_user_data_1 = buttons[i].word_a;
            records[i].button->right_user_data_2 = buttons[i].word_b;
        }
    }
    container = new WM_MANAGER(true);
    int16_t container_height = client_bottom();
    // With buttons, the container ends one spacing above them: a bottom of 166, a button height of
    // 24 and a spacing of 6 leave 136. Without buttons it gets the full height.
    if (count > 0)
        container_height = static_cast<int16_t>(container_height - records[0].button->height -
                                                background_style.y_spacing);
    container->resize(client_width(), container_height, false);
    // The base class is named on purpose: container is already set, so this class's own add_object
    // would try to put the container into itself.
    WM_DIALOG::add_object(container, true);
    // The rightmost positive button gets the focus, or the last button if none is positive. A
    // single button is not given the focus here.
    int32_t focus = -1;
    if (count == 2)
        focus = records[1].kind == DIALOG_BUTTON_POSITIVE ? 1 : records[0].kind == DIALOG_BUTTON_POSITIVE ? 0 : 1;
    else if (count == 3)
        focus = records[2].kind == DIALOG_BUTTON_POSITIVE   ? 2
                : records[1].kind == DIALOG_BUTTON_POSITIVE ? 1
                : records[0].kind == DIALOG_BUTTON_POSITIVE ? 0
                                                            : 2;
    if (focus >= 0)
        records[focus].button->set_focus();
}

// Moves a positive button behind the first cancel or negative one that follows it. Positive,
// negative, cancel becomes negative, positive, cancel in the first round and negative, cancel,
// positive in the second.
void DIALOG_BASE::order_buttons()
{
    // The last record has nothing after it to change places with, so it is not examined.
    const int32_t examined = record_count == 3 ? 2 : 1;
    for (int32_t i = 0; i < examined; ++i)
    {
        if (records[i].kind != DIALOG_BUTTON_POSITIVE)
            continue;
        for (int32_t j = i + 1; j < record_count; ++j)
            if (records[j].kind == DIALOG_BUTTON_CANCEL || records[j].kind == DIALOG_BUTTON_NEGATIVE)
            {
                std::swap(records[i], records[j]);
                break;
            }
    }
}

// Works from the right edge. With a client width of 380, a spacing of 10 and buttons 80 wide, two
// buttons stand at 200 and 290, and three at 10, 200 and 290.
void DIALOG_BASE::place_buttons()
{
    const int16_t cw = client_width();
    const int16_t s = background_style.x_spacing;
    const int16_t bottom = client_bottom();
    auto put = [&](int32_t i, int32_t bx) {
        WM_BUTTON* b = records[i].button;
        b->move_to(static_cast<int16_t>(bx), static_cast<int16_t>(bottom - b->height));
    };
    if (record_count == 1)
        put(0, (cw - records[0].button->width) / 2);
    else if (record_count == 2)
    {
        const int32_t w1 = records[0].button->width, w2 = records[1].button->width;
        put(1, cw - s - w2);
        // A help button in first place goes to the left edge, apart from the answer on the right.
        put(0, records[0].kind == DIALOG_BUTTON_HELP ? s : cw - s - w2 - s - w1);
    }
    else if (record_count == 3)
    {
        const int32_t w2 = records[1].button->width, w3 = records[2].button->width;
        put(0, s);
        put(1, cw - s - w3 - s - w2);
        put(2, cw - s - w3);
    }
}

WM_RESULT_CODE DIALOG_BASE::handle_button_callback(WM_SCREEN_OBJECT* button, intptr_t dialog, intptr_t)
{
    auto* self = reinterpret_cast<DIALOG_BASE*>(dialog);
    if (self == nullptr || button == nullptr)
        return 0;
    for (int32_t i = 0; i < self->record_count; ++i)
    {
        BUTTON_RECORD& r = self->records[i];
        if (r.button != button)
            continue;
        // The action buttons are locked before the owner is called, so that a second click or key
        // cannot answer again while the callback is at work. Cancel, acknowledge and help leave
        // them enabled.
        if (dbi::is_action(r.kind))
        {
            self->set_button_enabled(DIALOG_BUTTON_POSITIVE, false);
            self->set_button_enabled(DIALOG_BUTTON_NEGATIVE, false);
            self->set_button_enabled(DIALOG_BUTTON_FURTHER, false);
        }
        self->answered = true;
        // This method reads nothing of the dialog once the owner's callback has returned. A button
        // without a callback gives 0.
        return r.callback != nullptr ? r.callback(r.button, r.user_data_1, r.user_data_2) : 0;
    }
    return 0;
}

// Goes through the button rather than straight to the owner, so a key locks the action buttons
// just as a click does. The index must be that of an existing record.
WM_RESULT_CODE DIALOG_BASE::fire(int32_t index)
{
    return records[index].button->fire_callback();
}

WM_RESULT_CODE DIALOG_BASE::monitor()
{
    current_dialog = this;
    const int32_t key = peek_last_key();
    // Finds a button even when it is disabled. It tells whether the dialog has such a button at
    // all, which decides on the fallbacks for Escape and F1.
    auto first_of = [&](DIALOG_BUTTON_KIND kind) {
        for (int32_t i = 0; i < record_count; ++i)
            if (records[i].kind == kind && records[i].button != nullptr)
                return i;
        return -1;
    };
    auto first_enabled_of = [&](DIALOG_BUTTON_KIND kind) {
        for (int32_t i = 0; i < record_count; ++i)
            if (records[i].kind == kind && records[i].button != nullptr && records[i].button->enabled)
                return i;
        return -1;
    };
    int32_t target = -1;
    bool taken = false;
    if (key == PC_KEY_ESCAPE)
    {
        taken = true;
        // Only enabled buttons answer a key, as press_button does, so a key cannot give
        // an answer a second time.
        const bool has_cancel = first_of(DIALOG_BUTTON_CANCEL) >= 0;
        target = has_cancel ? first_enabled_of(DIALOG_BUTTON_CANCEL) : first_enabled_of(DIALOG_BUTTON_ACKNOWLEDGE);
    }
    else if (key == PC_KEY_F1)
    {
        taken = true;
        target = first_enabled_of(DIALOG_BUTTON_HELP);
    }
    else if (key == PC_KEY_RETURN)
    {
        taken = true;
        target = first_enabled_of(DIALOG_BUTTON_POSITIVE);
    }
    // The key is removed even if no button answers it, so Return or Escape does not reach the
    // controls behind a disabled button. Removing it before fire also keeps it from whatever the
    // callback opens.
    if (taken)
        get_last_key();
    if (target >= 0)
        return fire(target);
    // A disabled help button still counts as one here, so the general help does not step in for
    // it.
    if (key == PC_KEY_F1 && first_of(DIALOG_BUTTON_HELP) < 0 && dialog_help_hook != nullptr)
    {
        dialog_help_hook(this);
        return WM_RESULT_NOTHING;
    }
    // The main menu's "HELP (F1)" made while this dialog is the newest one: the pages
    // under it are not asked while it is open, so it answers as for F1 and the request is
    // gone in this frame instead of opening help once the dialog has closed.
    if (key == 0 && take_help_request_hook != nullptr && is_newest_dialog() && take_help_request_hook())
    {
        const int32_t help = first_enabled_of(DIALOG_BUTTON_HELP);
        if (help >= 0)
            return fire(help);
        if (first_of(DIALOG_BUTTON_HELP) < 0 && dialog_help_hook != nullptr)
            dialog_help_hook(this);
        return WM_RESULT_NOTHING;
    }
    return WM_DIALOG::monitor();
}

WM_RESULT_CODE DIALOG_BASE::process(bool top_level)
{
    // The buttons stay locked while the answered dialog is still the current one. Once another
    // dialog has been monitored, such as a question opened by the callback, or current_dialog has
    // been cleared, they are enabled again. The test stands before the base call because
    // monitoring this dialog makes it the current one again.
    if (current_dialog != this && answered)
    {
        set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
        set_button_enabled(DIALOG_BUTTON_NEGATIVE, true);
        set_button_enabled(DIALOG_BUTTON_FURTHER, true);
        answered = false;
    }
    return WM_DIALOG::process(top_level);
}

void DIALOG_BASE::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    // The differences are taken before the base class changes the size, as they would be 0
    // afterwards.
    const int16_t dw = static_cast<int16_t>(new_width - width);
    const int16_t dh = static_cast<int16_t>(new_height - height);
    WM_DIALOG::resize(new_width, new_height, resize_children);
    for (int32_t i = 0; i < record_count; ++i)
    {
        WM_BUTTON* b = records[i].button;
        if (b == nullptr)
            continue;
        // A single button moves by half the difference and so stays centred: from 400 to 460 it
        // moves 30. A help button in first place keeps to the left edge.
        int16_t mx = dw;
        if (record_count == 1)
            mx = static_cast<int16_t>(dw / 2);
        else if (i == 0 && records[0].kind == DIALOG_BUTTON_HELP)
            mx = 0;
        b->move_to(static_cast<int16_t>(b->x + mx), static_cast<int16_t>(b->y + dh));
    }
    if (container != nullptr)
        container->resize(static_cast<int16_t>(container->width + dw), static_cast<int16_t>(container->height + dh),
                          resize_children);
}

// Once build has made the container, children go into it and not beside the buttons, so relative
// positions count from the area above the buttons.
void DIALOG_BASE::add_object(WM_SCREEN_OBJECT* child, bool relative)
{
    if (container != nullptr)
        container->add_object(child, relative);
    else
        WM_DIALOG::add_object(child, relative);
}

void DIALOG_BASE::remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative)
{
    // The buttons belong to the dialog itself and not to the container, so they are not reached
    // from here.
    if (container != nullptr)
        container->remove_object(child, delete_it, relative);
    else
        WM_DIALOG::remove_object(child, delete_it, relative);
}

// Applies to every button of the kind, and does nothing if the dialog has none.
void DIALOG_BASE::set_button_enabled(DIALOG_BUTTON_KIND kind, bool enabled)
{
    for (int32_t i = 0; i < record_count; ++i)
        if (records[i].kind == kind && records[i].button != nullptr)
            records[i].button->set_enabled(enabled);
}

// Returns how many buttons have the kind, disabled ones included, so it can be used as a yes or no
// as well.
int32_t DIALOG_BASE::has_button(DIALOG_BUTTON_KIND kind) const
{
    int32_t n = 0;
    for (int32_t i = 0; i < record_count; ++i)
        if (records[i].kind == kind && records[i].button != nullptr)
            ++n;
    return n;
}

void DIALOG_BASE::set_button_text(DIALOG_BUTTON_KIND kind, const char* text)
{
    for (int32_t i = 0; i < record_count; ++i)
        if (records[i].kind == kind && records[i].button != nullptr)
            records[i].button->set_text(text != nullptr ? text : "", false);
}

// Fires the first enabled button of the kind, with the same effect as a click. It returns 0 if
// there is none, which a callback may return too.
WM_RESULT_CODE DIALOG_BASE::press_button(DIALOG_BUTTON_KIND kind)
{
    for (int32_t i = 0; i < record_count; ++i)
        if (records[i].kind == kind && records[i].button != nullptr && records[i].button->enabled)
            return records[i].button->fire_callback();
    return 0;
}

// The dialog argument is not used: the new box is not added to any dialog here, so the caller has
// to do that.
TEXT_BOX_BASE* DIALOG_BASE::new_text_box(DIALOG_BASE*, GUI_SKIN* skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                         const char* text, int32_t max_length, const char* allowed, int16_t flags,
                                         const char* style_prefix, WM_CALLBACK callback, intptr_t user_data_1,
                                         intptr_t user_data_2)
{
    return new TEXT_BOX_BASE(&dbi::skin_of(skin), x1, y1, x2, y2, text, max_length, allowed, flags, style_prefix,
                             callback, user_data_1, user_data_2);
}

// For dialogs whose controls need Return and Escape themselves. The key is only peeked at and
// stays for them, whereas the usual monitor would remove it and fire a button.
WM_RESULT_CODE DIALOG_BASE::monitor_leaving_return_and_escape_to_controls()
{
    const int32_t key = peek_last_key();
    if (key == PC_KEY_RETURN || key == PC_KEY_ESCAPE)
    {
        // Done here because this path goes round DIALOG_BASE::monitor, which otherwise marks the
        // dialog as current for process.
        current_dialog = this;
        return WM_DIALOG::monitor();
    }
    // The class is named so that an override of monitor can call this method without calling
    // itself again.
    return DIALOG_BASE::monitor();
}

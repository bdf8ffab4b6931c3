/*
 * Runs a one-line text field that is polled: each monitor call looks at the mouse, moves the
 * focus, and passes at most one key to handle_key and one character to handle_char. Both edit the
 * shared text, cursor and selection, then report through the callback, whose result travels back
 * out of monitor. The cursor is a position between characters, from 0 to the length. The selection
 * is two such positions, in either order, with -1 in both for none. Code that reads keys must hold
 * a use of the key queue.
 */
#include "gui/core/wm_text_edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>

#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"
#include "platform/folder.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"

// ---- Character filters -------------------------------------------------------------------

namespace
{
// Plain ASCII ranges whatever the locale, so accented letters are refused by every filter built on
// this.
bool is_letter(uint16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(uint16_t c) { return c >= '0' && c <= '9'; }
// strchr would find the set's closing zero for c = 0, and it narrows its argument to a char, so
// 0x12E would match '.'; the two tests in front rule both out.
bool is_one_of(uint16_t c, const char* set) { return c != 0 && c < 128 && std::strchr(set, c) != nullptr; }

// Keys still pending from before a field was built that would act on it at once.
constexpr int32_t editing_keys[] = {PC_KEY_RETURN, PC_KEY_HOME, PC_KEY_LEFT, PC_KEY_RIGHT, PC_KEY_END, PC_KEY_DELETE};

// Holds one use of the shared typed-character queue for a scope.
struct KEY_QUEUE_USE
{
    // Uses nest: monitor holds one while set_focus takes another, so each take needs exactly one
    // release, on early returns too. Copying is off because a copy would release a use it never
    // took.
    KEY_QUEUE_USE() { take_key_queue(); }
    ~KEY_QUEUE_USE() { release_key_queue(); }
    KEY_QUEUE_USE(const KEY_QUEUE_USE&) = delete;
    KEY_QUEUE_USE& operator=(const KEY_QUEUE_USE&) = delete;
};
} // namespace

// Judges one character without its position, so "1-+." passes; whoever reads the number must still
// check the whole text.
bool text_filter_number(uint16_t c) { return is_digit(c) || is_one_of(c, ".-+"); }
bool text_filter_name_digits(uint16_t c) { return is_letter(c) || is_digit(c) || is_one_of(c, " '-") || c == 127; }
bool text_filter_letters(uint16_t c) { return is_letter(c) || is_one_of(c, "'-") || c == 127; }
bool text_filter_name(uint16_t c) { return is_letter(c) || is_one_of(c, " '-") || c == 127; }
// Only shapes what may be typed; a name reaches the disk through the file-name
// escaping function whatever this lets through.
bool text_filter_file_name(uint16_t c)
{
    // Neither kind of slash is in the set, while dots and colons pass and are left to the
    // escaping.
    return is_letter(c) || is_digit(c) || is_one_of(c, " !#$%()+-.:;=[]_{}~@");
}

// ---- Construction ------------------------------------------------------------------------

WM_TEXT_EDIT::WM_TEXT_EDIT(int16_t x_, int16_t y_, int16_t width_, int16_t max_length_, const char* initial,
                           const WM_STYLE_SET& style, WM_CALLBACK callback_, intptr_t user_data_1_,
                           intptr_t user_data_2_)
    : WM_SCREEN_OBJECT(style.visible != 0, callback_, user_data_1_, user_data_2_)
{
    shading_type = style.shading_type;
    kind_flags |= WM_KIND_TEXT_EDIT;
    background_image.set_cache(&get_image_cache());
    const uint32_t s = style.style_flags;
    // Style bits that map one to one onto drawing bits. The two border kinds stay outside the
    // table because each also needs ssf_draw_border.
    static constexpr struct
    {
        uint32_t style;
        uint16_t draw;
    } flag_table[] = {
        {ssf_icon_left, WM_TE_ICON_LEFT},         {ssf_icon_right, WM_TE_ICON_RIGHT},
        {ssf_icon_top, WM_TE_ICON_TOP},           {ssf_icon_bottom, WM_TE_ICON_BOTTOM},
        {ssf_dont_resize_image, WM_TE_KEEP_IMAGE_SIZE}, {ssf_darkened_background, WM_TE_DARKENED},
    };
    if ((s & ssf_draw_border) && (s & ssf_indent_border))
        draw_flags |= WM_TE_INDENTED_BORDER;
    if ((s & ssf_draw_border) && (s & ssf_outstanding_border))
        draw_flags |= WM_TE_RAISED_BORDER;
    for (const auto& f : flag_table)
        if (s & f.style)
            draw_flags |= f.draw;
    if (style.extended_flags & ssef_te_password)
        draw_flags |= WM_TE_PASSWORD;

    // Held until the constructor ends, because the loop that drops pending keys reads the queue.
    KEY_QUEUE_USE queue;
    IMAGE* screen = get_target_image();
    // Unset font values are replaced by the screen's present defaults here, once; a later change
    // of those defaults doesn't reach this field.
    font_id = style.font_id == 255 ? screen->get_default_font_id() : static_cast<int8_t>(style.font_id);
    font_x_size = style.font_x_sz == -1 ? screen->get_default_glyph_width() : style.font_x_sz;
    font_y_size = style.font_y_sz == -1 ? screen->get_default_glyph_height() : style.font_y_sz;
    // An unset gap becomes the width of the shading border, so the text starts just inside it.
    const int16_t border = get_border_width(shading_type);
    left_gap = style.border_left_gap == -1 ? border : style.border_left_gap;
    right_gap = style.border_right_gap == -1 ? border : style.border_right_gap;
    top_gap = style.border_top_gap == -1 ? border : style.border_top_gap;
    bottom_gap = style.border_bottom_gap == -1 ? border : style.border_bottom_gap;
    x = x_;
    y = y_;
    width = width_;
    // The height follows from the font, not from the caller: gaps of 3 and 3 with a 16-high font
    // give 22.
    height = static_cast<int16_t>(bottom_gap + top_gap + font_y_size);
    max_length = max_length_;
    focusable = true;
    // Must follow max_length, which cuts the initial text. It also puts the cursor at the end.
    set_text(initial);

    text_colour = style.fg_colour;
    background_colour = style.bg_colour;
    cursor_colour = style.fg_colour;
    // A fallback derived from the text colour and then kept apart from a visible background. A
    // visible highlight_colour of the style replaces it below.
    get_contrast_colour(&selection_colour, text_colour);
    if (get_alpha(background_colour) != 0)
        make_colours_distinct(&selection_colour, background_colour, false);

    // Stops at the first pending key that isn't in the list, which stays for its own reader.
    // Without this loop a Return that opened the page, for example, could confirm the new field at
    // once.
    while (std::find(std::begin(editing_keys), std::end(editing_keys), peek_last_key()) != std::end(editing_keys))
        get_last_key();

    if (style.get_image_filename() != nullptr)
        load_image(style.image_path, style.get_image_filename(), &style);
    // Only visible style colours override the values set above, so these tests must come after the
    // defaults.
    if (get_alpha(style.border_colour) != 0)
        border_colour = style.border_colour;
    if (get_alpha(style.active_text_colour) != 0)
        cursor_colour = style.active_text_colour;
    if (get_alpha(style.highlight_colour) != 0)
        selection_colour = style.highlight_colour;
}

WM_TEXT_EDIT::~WM_TEXT_EDIT()
{
    // The focus must not keep pointing at a field that no longer exists.
    drop_focus_and_press();
}

// ---- Text, selection and images ------------------------------------------------------------

void WM_TEXT_EDIT::clamp_selection()
{
    // A shorter text must not leave the selection pointing past its end.
    if (!has_selection())
        return;
    // With the text cut to 5 characters, a selection from 2 to 8 becomes 2 to 5, while one from 6
    // to 8 shrinks to 5 and 5 and is dropped.
    selection_start = std::min(selection_start, length());
    selection_end = std::min(selection_end, length());
    if (selection_start == selection_end)
        selection_start = selection_end = -1;
}

// Replaces the text without calling the callback; code that wants the change reported calls notify
// afterwards, as the undo shortcut does.
void WM_TEXT_EDIT::set_text(const char* new_text)
{
    text = new_text != nullptr ? new_text : "";
    // remove_range takes both ends inclusive: with a limit of 5 and 8 characters, 5 to 7 go. A
    // negative limit skips the cut here, but typing and pasting then add nothing.
    if (max_length >= 0 && length() > max_length)
        text.remove_range(max_length, length() - 1);
    cursor = length();
    clamp_selection();
    refresh();
}

// Zero and negative limits are ignored. The cursor moves to the end even when nothing had to be
// cut.
void WM_TEXT_EDIT::set_max_length(int16_t n)
{
    if (n <= 0)
        return;
    max_length = n;
    if (length() > n)
        text.remove_range(n, length() - 1);
    cursor = length();
    clamp_selection();
    refresh();
}

void WM_TEXT_EDIT::clear_selection()
{
    if (!has_selection())
        return;
    refresh();
    selection_start = selection_end = -1;
}

void WM_TEXT_EDIT::select_all()
{
    // The ends are compared by minimum and maximum because a selection made backwards has its
    // start after its end. The cursor stays where it is.
    if (length() == 0 || (std::min(selection_start, selection_end) == 0 &&
                          std::max(selection_start, selection_end) == length()))
        return;
    selection_start = 0;
    selection_end = length();
    refresh();
}

// Removes the characters and moves the cursor, but leaves redrawing and reporting to the caller.
// Without a selection both ends are -1 and nothing changes.
void WM_TEXT_EDIT::delete_selection()
{
    const int16_t a = std::min(selection_start, selection_end);
    const int16_t b = std::max(selection_start, selection_end);
    // With 2 to 6 selected, a cursor at 4 goes to 2, one at 9 goes to 5 (four characters fewer
    // before it), and one at 1 stays.
    if (a < cursor)
        cursor = static_cast<int16_t>(a + cursor - std::min(b, cursor));
    if (b > a)
        text.remove_range(a, b - 1);
    selection_start = selection_end = -1;
}

bool WM_TEXT_EDIT::load_image(const char* folder_path, const char* name, const WM_STYLE_SET* style)
{
    return load_box_frames(&background_image, folder_path, name, style);
}

bool WM_TEXT_EDIT::load_image_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* style)
{
    return load_box_frames_from_folder(&background_image, folder, name, style);
}

// ---- Measuring ----------------------------------------------------------------------------

int16_t WM_TEXT_EDIT::text_width(const char* t, int16_t count)
{
    return get_target_image()->get_text_width(font_id, font_x_size, font_y_size, t, count);
}

// Finds the first character to show so that the cursor remains in view. Characters are dropped
// from the front until the rest fits or the cursor is at most n places from the start. With room
// 100, "W" 10 wide (n = 10), cursor 15 and 15 characters of 8 pixels, the rest shrinks from 120 to
// 96 and the result is 3.
int16_t WM_TEXT_EDIT::get_first_shown_char()
{
    const int32_t room = width - 1 - (left_gap + right_gap);
    // A font without "W" counts it 1 wide rather than dividing by zero.
    const int32_t w = std::max<int32_t>(text_width("W"), 1);
    const int32_t n = room / w;
    int16_t s = 0;
    if (n < cursor)
        for (;;)
        {
            if (text_width(text.c_str() + s) <= room)
                break;
            ++s;
            if (s + n >= cursor || s >= length())
                break;
        }
    return s;
}

// Turns a screen column into a cursor position. Left of the text area gives 0 even when the text
// is scrolled, and right of it gives the length, so a drag that reaches a gap selects as far as
// that end.
int16_t WM_TEXT_EDIT::char_index_at(int16_t px)
{
    if (px < x + left_gap)
        return 0;
    if (px >= x + width - right_gap)
        return length();
    const int16_t s = get_first_shown_char();
    const int32_t target = px - (x + left_gap);
    const int32_t count = length() - s;
    int32_t k = 0, previous = 0, w = 0;
    // Glyph advances add up, so a running sum measures each prefix in one step
    // instead of measuring every prefix again from its start.
    const char* t = text.c_str() + s;
    while (k < count && w < target)
    {
        previous = w;
        w += text_width(t + k, 1);
        ++k;
    }
    // Picks the nearer edge of the character that was hit, the right one on a tie. With 8-pixel
    // characters, target 18 lies between 16 and 24 and gives 2; target 20 gives 3. Past the last
    // character the difference is negative, so the result is the end of the text.
    if (k == 0 || w - target <= target - previous)
        return static_cast<int16_t>(s + k);
    return static_cast<int16_t>(s + k - 1);
}

// ---- Focus and input ----------------------------------------------------------------------

void WM_TEXT_EDIT::set_focus()
{
    KEY_QUEUE_USE queue;
    const bool had_focus = focused_object == this;
    WM_SCREEN_OBJECT::set_focus();
    // Goes on only when the focus has really been gained, so focusing again neither selects
    // everything anew nor replaces the undo text.
    if (had_focus || focused_object != this)
        return;
    if (length() == 0)
        undo_text = text;
    else
    {
        select_all();
        // The one undo step: the text as it was when the field got the focus.
        undo_text = text;
    }
}

WM_RESULT_CODE WM_TEXT_EDIT::notify()
{
    // Zero means nothing to report; monitor passes any other result on. Return calls the callback
    // directly and so doesn't depend on notify_changes.
    return notify_changes ? fire_callback() : 0;
}

// While shift is held, selection_start stays as the anchor and selection_end goes with the cursor.
// Moving without shift drops the selection.
void WM_TEXT_EDIT::move_cursor(int32_t key, bool shift, bool control)
{
    const int16_t len = length();
    const char* t = text.c_str();
    if (key == PC_KEY_LEFT || key == PC_KEY_RIGHT)
    {
        if (shift && !has_selection())
            selection_start = cursor;
        if (key == PC_KEY_RIGHT)
        {
            if (cursor < len)
                ++cursor;
            // The single step before this loop leaves a space the cursor stands on. In "ab cd",
            // control and right go from 0 to 2, then to 5; control and left go from 5 back to 2.
            if (control)
                while (cursor < len && t[cursor] != ' ')
                    ++cursor;
        }
        else
        {
            if (cursor > 0)
                --cursor;
            if (control)
                while (cursor > 0 && t[cursor] != ' ')
                    --cursor;
        }
        if (shift)
        {
            selection_end = cursor;
            if (selection_start == selection_end)
                selection_start = selection_end = -1;
        }
        else
            selection_start = selection_end = -1;
    }
    else
    {
        // Only Home and End get here, so whatever isn't Home goes to the end.
        const int16_t to = key == PC_KEY_HOME ? 0 : len;
        if (!shift)
        {
            cursor = to;
            selection_start = selection_end = -1;
        }
        else
        {
            if (!has_selection())
                selection_start = cursor;
            cursor = selection_end = to;
            if (selection_start == to)
                selection_start = selection_end = -1;
        }
    }
    refresh();
}

WM_RESULT_CODE WM_TEXT_EDIT::handle_key(bool shift, bool control)
{
    // Looks without taking: a key is removed only in the cases that handle it, so other keys stay
    // in the queue.
    const int32_t key = peek_last_key();
    WM_RESULT_CODE r = 0;
    switch (key)
    {
    case PC_KEY_RIGHT:
    case PC_KEY_LEFT:
    case PC_KEY_HOME:
    case PC_KEY_END:
        // Taken even in a password field, where it has no effect; left in place, it would be seen
        // again at the next call.
        get_last_key();
        if (!(draw_flags & WM_TE_PASSWORD))
            move_cursor(key, shift, control);
        break;
    case PC_KEY_RETURN:
        // Acts once the key is let go, so holding it confirms once.
        if (is_key_down(PC_KEY_RETURN))
            break;
        get_last_key();
        // True only during the callback, which can thereby tell a confirmation from a change of
        // text. The callback must not destroy the field, since members are still written after it
        // returns.
        return_pressed = true;
        r = fire_callback();
        return_pressed = false;
        refresh();
        break;
    case PC_KEY_DELETE:
        get_last_key();
        if (has_selection())
        {
            delete_selection();
            r = notify();
            refresh();
        }
        else if (cursor < length())
        {
            // Both ends are inclusive, so this removes the one character to the right of the
            // cursor.
            text.remove_range(cursor, cursor);
            r = notify();
            refresh();
        }
        break;
    default:
        break;
    }
    return r;
}

WM_RESULT_CODE WM_TEXT_EDIT::handle_char(bool control)
{
    // One character per call at most; zero means none was waiting.
    const uint8_t c = read_typed_char();
    if (c == 0)
        return 0;
    WM_RESULT_CODE r = 0;
    const char lower = static_cast<char>(std::tolower(c));
    // 8 is backspace: it removes the selection if there is one, otherwise the character left of
    // the cursor, and reports nothing at the start of the text.
    if (c == 8)
    {
        if (has_selection())
            delete_selection();
        else if (cursor > 0)
        {
            text.remove_range(cursor - 1, cursor - 1);
            --cursor;
        }
        else
            return 0;
        r = notify();
        refresh();
        return r;
    }
    // Zero was ruled out above, which matters because strchr would match the closing zero. Control
    // with a letter outside this list goes on as ordinary typing.
    if (control && std::strchr("cxvaz", lower) != nullptr)
    {
        const int16_t a = std::min(selection_start, selection_end);
        const int16_t b = std::max(selection_start, selection_end);
        switch (lower)
        {
        case 'c':
            if (has_selection())
                text.substring(a, b - 1).copy_to_clipboard();
            break;
        case 'x':
            if (has_selection())
            {
                text.substring(a, b - 1).copy_to_clipboard();
                delete_selection();
                r = notify();
                refresh();
            }
            break;
        case 'v':
        {
            // The selection goes first, so the room worked out below includes the characters it
            // frees.
            if (has_selection())
            {
                delete_selection();
                refresh();
            }
            KWEL_STRING pasted("");
            pasted.set_from_clipboard();
            std::string kept;
            for (const char* p = pasted.c_str(); *p != '\0'; ++p)
                if (char_filter == nullptr || char_filter(static_cast<uint8_t>(*p)))
                    kept += *p;
            // Measured after filtering, so refused characters take up no room. With a limit of 10
            // and 7 characters present, pasting "abcde" inserts "abc".
            const size_t room = static_cast<size_t>(std::max(0, max_length - length()));
            if (kept.size() > room)
                kept.resize(room);
            if (!kept.empty())
            {
                text.insert(KWEL_STRING(kept.c_str()), cursor);
                cursor = static_cast<int16_t>(cursor + kept.size());
            }
            r = notify();
            refresh();
            break;
        }
        case 'a':
            select_all();
            refresh();
            break;
        case 'z':
        {
            // undo_text itself stays as it is, so repeating the shortcut gives the same text
            // again; edits made since the focus was gained are not kept.
            const KWEL_STRING saved(undo_text);
            set_text(saved.c_str());
            select_all();
            r = notify();
            refresh();
            break;
        }
        }
        return r;
    }
    // Control codes and 127 are dropped before the filter is asked, even if the filter would
    // accept them.
    if (c < 32 || c == 127)
        return 0;
    if (char_filter != nullptr && !char_filter(c))
        return 0;
    // Done before the length test, so a character typed over a selection gets in even when the
    // field is full.
    if (has_selection())
    {
        delete_selection();
        refresh();
    }
    if (length() < max_length)
    {
        const char one[2] = {static_cast<char>(c), '\0'};
        text.insert(KWEL_STRING(one), cursor);
        ++cursor;
        r = notify();
        refresh();
    }
    return r;
}

WM_RESULT_CODE WM_TEXT_EDIT::monitor()
{
    KEY_QUEUE_USE queue;
    const bool password = (draw_flags & WM_TE_PASSWORD) != 0;
    // A password field and a field without the focus keep no selection from one call to the next.
    if (has_selection() && (password || focused_object != this))
    {
        refresh();
        selection_start = selection_end = -1;
        refresh();
    }
    if (!enabled || !visible)
    {
        // Forgets a drag in progress, so it isn't resumed from an old column when the field is
        // enabled or shown again.
        drag_anchor_x = -1;
        return 0;
    }
    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    // The base class may have reported something or the field may have been hidden meanwhile;
    // either way no input is handled in this call.
    if (r != 0 || !visible)
        return r;

    const int16_t mx = get_mouse_x(), my = get_mouse_y();
    const bool down = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    const bool inside = contains_point(mx, my);
    // Acts only when the button changes state, so holding it down doesn't count as further clicks.
    if (down != button_was_down)
    {
        button_was_down = down;
        if (!down)
            drag_anchor_x = -1;
        else if (inside)
        {
            const bool had_focus = focused_object == this;
            set_focus();
            // The click that gives the focus leaves the whole text selected by set_focus; only a
            // click in a field that already had it places the cursor.
            if (had_focus)
            {
                selection_start = selection_end = -1;
                cursor = char_index_at(mx);
                refresh();
            }
            set_typed_char_buffer(get_typed_char_capacity());
        }
    }

    if (focused_object == this)
    {
        if (down && inside)
        {
            // The first call with the button down only notes the column. Nothing is selected until
            // the mouse leaves that column, so a plain click keeps the cursor it set.
            if (drag_anchor_x == -1)
                drag_anchor_x = mx;
            else if (mx != drag_anchor_x)
            {
                // The anchor is converted to a position only while no start is set: moving the
                // cursor can scroll the text, and the same column would then mean another
                // character.
                if (selection_start == -1)
                    selection_start = char_index_at(drag_anchor_x);
                selection_end = cursor = char_index_at(mx);
                if (selection_start == selection_end)
                    selection_start = selection_end = -1;
                refresh();
            }
        }
        const bool shift = is_key_down(PC_KEY_LEFT_SHIFT) || is_key_down(PC_KEY_RIGHT_SHIFT);
        const bool control = is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL);
        // The key is handled before the character, and a character's non-zero result replaces the
        // key's.
        if (WM_RESULT_CODE k = handle_key(shift, control); k != 0)
            r = k;
        if (WM_RESULT_CODE c = handle_char(control); c != 0)
            r = c;
    }
    // Depends only on the mouse being over the field, so the shape is requested without the focus
    // too.
    if (inside && page_manager != nullptr && set_mouse_cursor(5, true))
        page_manager->pointer_shape_request = 5;
    return r;
}

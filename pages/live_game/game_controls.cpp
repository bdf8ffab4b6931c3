// The broadcast tabs' ballpark picture and the controls under it: the controls box with
// the logos, the alignment lists, the decision buttons and the pitch-mode switch, the
// Quick-Play strip along the bottom and the play-by-play box. Everything the game loop
// shows or hides as the game goes on is made hidden here.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace game_controls_impl
{
// Layout sums are done in 32 bits and narrowed only when a widget takes them. The cast checks
// nothing, so a coordinate has to lie within -32768 to 32767 by the time it gets here.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// The label joins its parent here, and the returned pointer is for callers that change or fill it
// later. Zero is a real label_flags value that some callers pass, so a negative number is what
// means "keep the flags the label was made with".
WM_SCRIPT* box_label(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b, const char* style,
                     const char* text, int32_t flags = -1)
{
    auto* label = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set(style), text);
    if (flags >= 0)
        label->label_flags = static_cast<uint32_t>(flags);
    parent->add_object(label, true);
    return label;
}

// With a null or zero-width source the widget is still made and added, only without a picture.
// Callers can therefore pass the logo of a missing team as null and still get a pointer they can
// keep.
WM_IMAGE* picture(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t w, int32_t h, const IMAGE* source)
{
    auto* image = new WM_IMAGE(to16(x), to16(y), to16(w), to16(h), true, nullptr, 0, 0, 0);
    if (source != nullptr && source->get_width() > 0)
        image->image.copy_from(*source);
    parent->add_object(image, true);
    return image;
}

// The caption is the untranslated text, since these tables are compile-time constants.
// alignment_list translates it when it fills a list.
struct ENTRY
{
    const char* caption;
    int32_t value;
};
// The values are what the list matches against the game's infield_positioning. The table's length
// is passed by hand where the list is made, so a new entry needs that count raised as well.
constexpr ENTRY INFIELD[] = {{"Infield Normal", 1}, {"Infield In", 2},       {"Corners In", 3},
                             {"Third Baseman In", 4}, {"First Baseman In", 5}, {"Guard Lines", 6},
                             {"Shift Left", 7},      {"Shift Right", 8}};
constexpr ENTRY OUTFIELD[] = {{"Outfield Normal", 1}, {"Outfield In", 2}, {"Outfield Deep", 3}};

// The list is returned without a parent: the caller adds it to the controls box and hides it. The
// entries have to be exactly count long or longer, as the loop has no other end.
WM_LIST_BOX* alignment_list(int32_t l, int32_t r, int32_t command, const ENTRY* entries, int32_t count, int32_t value)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* list = new WM_LIST_BOX(to16(l), 0, to16(r), 20, 0, 0, nullptr, -1, skin.get_style_set("HTML_LIST_BOX_BUTTON"),
                                 skin.get_style_set("HTML_LIST_BOX_POPUP"), 0,
                                 &skin.get_style_set("HTML_LIST_BOX_ITEM"),
                                 &skin.get_style_set("HTML_LIST_BOX_ITEM_ALTERNATE"),
                                 &skin.get_style_set("HTML_LIST_BOX_READOUT"),
                                 &skin.get_style_set("HTML_LIST_BOX_SCROLLBAR"), page_handle_callback, command, 0,
                                 nullptr);
    for (int32_t i = 0; i < count; ++i)
        list->add_item(translate(entries[i].caption), entries[i].value);
    // Selecting goes by value and not by row, so it comes after the items are in the list.
    list->select_value(value, true);
    return list;
}
} // namespace game_controls_impl

namespace gci = game_controls_impl;

// Finds the largest 4:3 picture that fits the room given. For 800 by 480 the height allows a width
// of 640, which is less than 800, so the result is 640 by 480. For 600 by 480 the width is the
// tighter side, and the result is 600 by 450.
void fit_live_picture(int32_t width, int32_t height, int32_t* live_width, int32_t* live_height)
{
    const double aspect = 4.0 / 3.0;
    if (width < round_to_long(height * aspect))
    {
        *live_width = width;
        *live_height = round_to_long(width / aspect);
    }
    else
    {
        *live_height = height;
        *live_width = round_to_long(height * aspect);
    }
}

// Gives button k its place by walking from slot 0, down a column in steps of 23 and then 168 to
// the right, back at the top row. With h = 100, slots 0 to 2 stand at y 28, 51 and 74; the next
// would need 74 + 23 + 21 = 118, which is not below 96, so slot 3 goes to x 176, y 28.
void place_decision_button(int32_t k, int32_t h, int32_t* x, int32_t* y)
{
    int32_t bx = 8, by = 28;
    for (int32_t i = 1; i <= k; ++i)
    {
        if (i == 1)
        {
            // A box under 77 pixels high has room for one row only, so the second button goes
            // beside the first. The general step below draws the line at the same height: 28 + 23
            // + 21 = 72 is below h - 4 only from h = 77 on.
            if (h < 77)
                bx = 176;
            else
                by = 51;
        }
        else if (by + 23 + 21 < h - 4)
            by += 23;
        else
        {
            bx += 168;
            by = 28;
        }
    }
    *x = bx;
    *y = by;
}

// Builds the ballpark picture from back to front: the park, then the header with logos and names,
// then the cards, the ball and the overlay. It also sets field_width and field_height, which
// create_game_controls uses to put its boxes under the picture, so it comes first on a tab that
// has both.
void GAME_PAGE::create_live_panel()
{
    using namespace gci;
    if (game == nullptr || panel_frame == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    int32_t w = 0, h = 0;
    // The panel starts at x 355 and has a pixel of border on both sides of the picture, which
    // makes 357; 122 pixels of height are kept for the boxes below. A centre of 1157 by 722 leaves
    // 800 by 600, which is exactly 4:3 and used whole.
    fit_live_picture(CW - 357, CH - 122, &w, &h);
    field_width = w;
    field_height = h;
    // Screen pixels per unit of a 640 by 480 field: an 800 by 600 picture gives 1.25 both ways.
    // The two can differ slightly, as the picture's sides are rounded to whole pixels.
    field_x_scale = w / 640.0;
    field_y_scale = h / 480.0;
    GUI_SKIN& skin = get_gui_skin();
    live_panel = new WM_SCRIPT(355, 0, to16(w + 357), to16(h + 2), skin.get_style_set("GREY_BACKGROUND"), "");
    box_label(live_panel, 0, 0, w + 2, 73, "WHITE_BACKGROUND", "");
    panel_frame->add_object(live_panel, true);
    field_view = picture(live_panel, 1, 1, w, h, game->park != nullptr ? &game->park->picture_image : nullptr);
    if (game_view_settings.show_field_header)
    {
        box_label(live_panel, 1, 1, w, 73, "BLUE_TRANSPARENT_BACKGROUND", "");
        const TEAM* away = game->teams[0];
        const TEAM* home = game->teams[1];
        picture(live_panel, 1, 1, 72, 72, away != nullptr ? &away->get_logo_image() : nullptr);
        live_panel->add_object(APP_FRAMEWORK::create_white_background(73, 1, 73, 73), true);
        picture(live_panel, w - 70, 1, 72, 72, home != nullptr ? &home->get_logo_image() : nullptr);
        live_panel->add_object(APP_FRAMEWORK::create_white_background(to16(w - 71), 1, to16(w - 71), 73), true);
        picture(live_panel, w / 2 - 30, 15, 61, 21, skin.get_image("RVX"));
        box_label(live_panel, w / 2 - 70, 58, w / 2 + 70, 72, "VERDANA_WHITE_BOLD_SMALL", translate("RVX Live"), 0);
        live_panel->add_object(APP_FRAMEWORK::create_white_background(1, 73, to16(w + 1), 73), true);
        for (int32_t t = 0; t < GAME_SIDES; ++t)
        {
            const TEAM* team = game->teams[t];
            if (team == nullptr)
                continue;
            // Both name boxes are 185 pixels wide and stand just inside their side's logo. With w
            // = 800 the away names run from 73 to 258 and the home names from 543 to 728.
            const int32_t x1 = t == 0 ? 73 : w - 257, x2 = t == 0 ? 258 : w - 72;
            // Names shown as typed.
            box_label(live_panel, x1, 14, x2, -1, "GAME_TITLE_BAR_MAIN", team->name.c_str(), 0);
            box_label(live_panel, x1, 40, x2, -1, "GAME_TITLE_BAR_SUB", team->nickname.c_str(), 0);
        }
    }
    // A finished game keeps the still picture and its header. The cards, the ball and the overlay
    // are not made for it, so their members are not set by this call.
    if (game->game_over != 0)
        return;
    create_field_cards();
    ball_marker = box_label(live_panel, 0, 0, 50, 12, "VERDANA_WHITE", "", 4);
    picture(ball_marker, 0, 0, 12, 12, skin.get_image("BASEBALL"));
    // The ball's picture stays shown inside the marker, which a flight shows.
    ball_marker->hide(false, false);
    // The overlay covers the same rectangle as live_panel but belongs to the frame and not to the
    // panel. It is added last, so that it lies over the picture and all that the picture holds.
    live_overlay = new WM_SCRIPT(355, 0, to16(w + 357), to16(h + 2), skin.get_style_set("BLANK"), "");
    panel_frame->add_object(live_overlay, true);
}

// Makes the controls box, the Quick-Play strip and the play-by-play box in one go, with the parts
// that come and go hidden. Later code needs only to show, hide and relabel them through the
// members set here.
void GAME_PAGE::create_game_controls()
{
    using namespace gci;
    if (game == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    // A tab without the live picture has no size to go by, so the same fit is worked out here and
    // the boxes start at the same height. A size that is already set is kept, and the field scales
    // are left alone.
    if (field_width <= 0 || field_height <= 0)
    {
        int32_t w = 0, h = 0;
        fit_live_picture(CW - 357, CH - 122, &w, &h);
        field_width = w;
        field_height = h;
    }
    for (WM_BUTTON*& b : decision_buttons)
        b = nullptr;
    pitch_mode_button = nullptr;
    // The webcast has the whole width for its box, while the other tabs end it with the picture
    // above.
    const int32_t right = mode == GAME_TAB_WEBCAST ? CW - 1 : field_width + 356;
    controls_panel = new WM_SCRIPT(355, to16(field_height), to16(right), to16(CH - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(controls_panel, true);
    const int32_t w = controls_panel->width, h = controls_panel->height;
    // The logos are squares of at most 150 pixels, centred in the space under the 20-pixel title
    // row. With h = 200, d is 150 and logo_y is 30 / 2 + 20 = 35, which leaves 15 pixels above and
    // below.
    const int32_t d = h < 150 ? h : 150;
    const int32_t logo_y = (h - 20 - d) / 2 + 20;
    picture(controls_panel, w - 2 * d, logo_y, d, d, game->teams[0] != nullptr ? &game->teams[0]->get_logo_image() : nullptr);
    picture(controls_panel, w - d, logo_y, d, d, game->teams[1] != nullptr ? &game->teams[1]->get_logo_image() : nullptr);
    // The frame and the dark band are added after the logos and so lie over them, which turns the
    // logos into a dimmed background for the buttons.
    box_label(controls_panel, 0, 0, w - 1, h - 1, "BOX_STATS", "");
    box_label(controls_panel, 2, 21, w - 3, h - 3, "BLACK_TRANSPARENT_BACKGROUND", "");
    box_label(controls_panel, 22, 0, -1, 20, "DEFAULT", translate("Game Controls"), 4);
    defense_label = box_label(controls_panel, w - 408, 0, w - 2, 20, "DEFAULT", translate("Defense:"), 4);
    // The list opens on the alignment the game has now. The literal 8, like the 3 for the
    // outfield, is the length of its table.
    infield_menu = alignment_list(w - 304, w - 154, GAME_INFIELD_MENU, INFIELD, 8, game->infield_positioning);
    controls_panel->add_object(infield_menu, true);
    // The second argument is true here but false for the ball marker and the play-by-play box,
    // whose contents have to stay shown inside them.
    infield_menu->hide(false, true);
    outfield_menu = alignment_list(w - 150, w, GAME_OUTFIELD_MENU, OUTFIELD, 3, game->outfield_positioning);
    controls_panel->add_object(outfield_menu, true);
    outfield_menu->hide(false, true);
    const WM_STYLE_SET& pbp_button = skin.get_style_set("GAME_SCREEN_PBP_BUTTON");
    // All ten buttons are made at their places without a caption and with command 0. Whoever shows
    // one has to give it both first. The places depend on the box's height, so they hold only for
    // this build of the page.
    for (int32_t k = 0; k < 10; ++k)
    {
        int32_t x = 0, y = 0;
        place_decision_button(k, h, &x, &y);
        auto* b = new WM_BUTTON(to16(x), to16(y), to16(x + 160), to16(y + 22), pbp_button, "", nullptr,
                                page_handle_callback, 0, 0, 2);
        controls_panel->add_object(b, true);
        b->hide(false, true);
        decision_buttons[k] = b;
    }
    pitch_mode_button = new WM_BUTTON(0, 0, -1, 22, pbp_button,
                                      translate(game->pitch_by_pitch_mode != 0 ? "Switch to pitch-by-pitch mode"
                                                                               : "Switch to one-pitch mode"),
                                      nullptr, page_handle_callback, GAME_PITCH_MODE, 0, 2);
    // A right edge of -1 lets the button size itself to its caption, so its width is known only
    // now. It is moved before it joins the panel, so these coordinates count from the panel's own
    // corner.
    pitch_mode_button->move_to(to16(w - 8 - pitch_mode_button->width), to16(h - 8 - pitch_mode_button->height));
    controls_panel->add_object(pitch_mode_button, true);
    pitch_mode_button->hide(false, true);

    const int32_t W = get_width(), H = get_height();
    // The strip belongs to the page itself and not to the frame, so it is placed by the page's
    // size. A finished game gets none, and the button members below are not set for it.
    if (game->game_over == 0)
    {
        add_object(new WM_SCRIPT(0, to16(H - 32), 24, to16(H - 1),
                                 skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT"), ""),
                   true);
        add_object(new WM_SCRIPT(20, to16(H - 32), to16(W - 1), to16(H - 1),
                                 skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON"), ""),
                   true);
        add_object(new WM_SCRIPT(20, to16(H - 32), to16(W - 1), to16(H - 1),
                                 skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT"), ""),
                   true);
        auto* heading = new WM_SCRIPT(20, to16(H - 32), -1, -1, skin.get_style_set("BOOKMARK_BAR_HEADLINE"),
                                      translate("Quick-Play..."));
        add_object(heading, true);
        int32_t x = 20 + heading->width;
        const WM_STYLE_SET& bottom = skin.get_style_set("GAME_SCREEN_BOTTOM_BUTTON");
        // Adds a button at x and moves x on by the width the caption gave it, so the order of the
        // calls is the order on the strip. It works on x by reference, which keeps the label and
        // filler added between calls in line too.
        auto quick = [&](const char* caption, int32_t command)
        {
            auto* b = new WM_BUTTON(to16(x), to16(H - 32), -1, to16(H - 1), bottom, caption, nullptr,
                                    page_handle_callback, command, 0, 2);
            add_object(b, true);
            x += b->width;
            return b;
        };
        at_bat_button = quick(translate("At Bat (SPACE or Enter)"), 72);
        half_inning_button = quick(translate("Half Inning"), 71);
        inning_button = quick(translate("Inning"), 70);
        game_button = quick(translate("GAME"), 73);
        const int32_t inning = game->get_inning();
        // The array is indexed by the inning's own number, up to 9. The innings already reached
        // get no button, so their slots have to be null.
        for (WM_BUTTON*& b : quick_play_inning_buttons)
            b = nullptr;
        // From the ninth inning on there is no later regular inning to jump to, and the label is
        // left out along with the buttons.
        if (inning <= 8)
        {
            auto* to = new WM_SCRIPT(to16(x), to16(H - 32), -1, -1, skin.get_style_set("BOOKMARK_BAR_HEADLINE"),
                                     translate("Quick-Play to:"));
            add_object(to, true);
            x += to->width;
            for (int32_t n = inning + 1; n <= 9; ++n)
            {
                // The command carries the target inning as 80 + n. In the 6th inning the buttons
                // are 7th, 8th and 9th with commands 87, 88 and 89.
                WM_BUTTON* b = quick(get_ordinal_number_string(n).c_str(), 80 + n);
                b->hide(false, true);
                quick_play_inning_buttons[n] = b;
            }
        }
        add_object(new WM_SCRIPT(to16(x), to16(H - 32), to16(W - 1), to16(H - 1),
                                 skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT"), ""),
                   true);
        // Hidden only after the whole strip is laid out, as each button's width sets where the
        // next one starts.
        for (WM_BUTTON* b : {at_bat_button, half_inning_button, inning_button, game_button})
            b->hide(false, true);
    }

    // Unless the big box is chosen, this is the very rectangle of the controls box, so the two
    // take turns on the same spot. The big one reaches up to the top of the frame and covers the
    // picture's place as well.
    const int32_t top = game_view_settings.big_pbp_box ? 0 : field_height;
    pbp_box = new WM_SCRIPT(355, to16(top), to16(right), to16(CH - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(pbp_box, true);
    const int32_t pw = pbp_box->width, ph = pbp_box->height;
    box_label(pbp_box, 2, 21, pw - 3, ph - 3, "BLACK_TRANSPARENT_BACKGROUND", "");
    box_label(pbp_box, 22, 0, -1, 20, "DEFAULT", translate("Play-by-Play"), 4);
    const int16_t one[1] = {1};
    // The row count follows the type size: a box 122 pixels high has 98 for lines, which gives 6
    // rows of 15 pixels or 5 rows of 19 in large text. It never falls below one, however low the
    // box is.
    pbp_grid = new WM_GRID(4, 24, to16(pw - 8), to16(ph - 3), 1, one,
                           to16(std::max<int32_t>(1, (ph - 24) / (large_text ? 19 : 15))),
                           skin.get_style_set("GRID_BLANK"), skin.get_style_set("HTML_SCROLLBAR"), nullptr, 0, 0);
    pbp_box->add_object(pbp_grid, true);
    // The prompt is a hint in the box's title row, right of "Play-by-Play": what the page
    // waits for once a play is told (placed again when it is shown).
    const char* prompt = get_continue_prompt(game_view_settings.pause_after_each_play, true);
    continue_button = new WM_BUTTON(0, 1, -1, 19, skin.get_style_set("HINT"), translate(prompt), nullptr,
                                    page_handle_callback, 300, 0, 2);
    pbp_box->add_object(continue_button, true);
    // This button is already in the box when it is moved, so the box's own x and y are added,
    // unlike the pitch-mode button, which is moved before it is added.
    continue_button->move_to(to16(pbp_box->x + pw - 4 - continue_button->width), to16(pbp_box->y + 1));
    continue_button->hide(false, true);
    // Only the box is hidden: its band, heading and lines stay shown inside it, so the
    // box brings them back whenever it is shown again.
    pbp_box->hide(false, false);
}

#include "dialogs/application/select_colour.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"

const COLOUR SELECT_COLOUR::SWATCHES[SELECT_COLOUR::SWATCH_COUNT] = {
    0xFF000000u, 0xFF808080u, 0xFF800000u, 0xFF808000u, 0xFF008000u, 0xFF008080u, 0xFF000080u, 0xFF800080u,
    0xFFC0C0C0u, 0xFFFF0000u, 0xFFFFFF00u, 0xFF00FF00u, 0xFF00FFFFu, 0xFF0000FFu, 0xFFFF00FFu, 0xFFFFFFFFu,
};

namespace select_colour_impl
{
struct FIELD_ROW
{
    const char* label;
    int16_t label_x;
    int16_t field_x;
    intptr_t command;
    int row;
};
// Left column red, green, blue; right column hue, saturation, level.
constexpr FIELD_ROW FIELD_ROWS[6] = {
    {"Red:", 10, 70, SELECT_COLOUR::RED_COMMAND, 0},
    {"Hue:", 144, 240, SELECT_COLOUR::HUE_COMMAND, 0},
    {"Green:", 10, 70, SELECT_COLOUR::GREEN_COMMAND, 1},
    {"Saturation:", 144, 240, SELECT_COLOUR::SATURATION_COMMAND, 1},
    {"Blue:", 10, 70, SELECT_COLOUR::BLUE_COMMAND, 2},
    {"Level:", 144, 240, SELECT_COLOUR::LEVEL_COMMAND, 2},
};

// The two small crossing outlines that mark a point; XOR keeps what is below readable.
void xor_marker(IMAGE& image, int x, int y)
{
    auto xor_pixel = [&image](int px, int py) {
        if (px < 0 || py < 0 || px >= image.get_width() || py >= image.get_height())
            return;
        COLOUR* row = image.get_row(static_cast<int16_t>(py));
        row[px] ^= 0x00FFFFFFu;
    };
    auto xor_outline = [&](int x1, int y1, int x2, int y2) {
        for (int px = x1; px <= x2; ++px)
        {
            xor_pixel(px, y1);
            if (y2 != y1)
                xor_pixel(px, y2);
        }
        for (int py = y1 + 1; py < y2; ++py)
        {
            xor_pixel(x1, py);
            if (x2 != x1)
                xor_pixel(x2, py);
        }
    };
    xor_outline(x - 5, y, x + 6, y + 1);
    xor_outline(x, y - 5, x + 1, y + 6);
}

uint8_t clamp_byte(int value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}
} // namespace select_colour_impl

namespace sci = select_colour_impl;

SELECT_COLOUR::SELECT_COLOUR(const char* title, const char* help_caption, intptr_t help_owner,
                             intptr_t help_command, const char* ok_caption, intptr_t ok_owner, intptr_t ok_command,
                             const char* cancel_caption, intptr_t cancel_owner, intptr_t cancel_command,
                             WM_CALLBACK callback)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, WIDTH, HEIGHT, title, help_caption, help_owner, help_command,
                  DIALOG_BUTTON_HELP, ok_caption, ok_owner, ok_command, DIALOG_BUTTON_POSITIVE, cancel_caption,
                  cancel_owner, cancel_command, DIALOG_BUTTON_NEGATIVE, callback, callback, callback)
{
    if (!setup())
        error_msgbox("SELECT_COLOUR::SELECT_COLOUR - unable to setup");
}

SELECT_COLOUR::~SELECT_COLOUR()
{
    if (current_dialog == this)
        current_dialog = nullptr;
}

int16_t SELECT_COLOUR::frame_width() const
{
    const int16_t m = get_border_width(1);
    return m < 0 ? 0 : m;
}

bool SELECT_COLOUR::setup()
{
    if (get_container() == nullptr)
        return false;
    GUI_SKIN& skin = get_gui_skin();
    alpha = static_cast<uint8_t>(SWATCHES[0] >> 24);
    red = green = blue = 0;
    double a = 0.0;
    argb_to_ahsl(SWATCHES[0], &a, &hue, &saturation, &level);
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    for (int i = 0; i < SWATCH_COUNT; ++i)
    {
        const int16_t x = static_cast<int16_t>(10 + (i % 4) * 41);
        const int16_t y = static_cast<int16_t>(10 + (i / 4) * 40);
        auto* swatch = new WM_BUTTON(x, y, static_cast<int16_t>(x + 30), static_cast<int16_t>(y + 30), SWATCHES[i],
                                     COLOUR_BLACK, "", 0, 0, 0, handle_callback, me,
                                     static_cast<intptr_t>(SWATCHES[i]), true, WM_CLICK_PRESS | WM_CLICK_RELEASE);
        add_object(swatch, true);
    }
    hs_field = new WM_IMAGE(170, 10, 150, 150, true, handle_callback, me, FIELD_COMMAND,
                            WM_IMAGE_FIRE_ON_PRESS | WM_IMAGE_FIRE_ON_RELEASE);
    level_bar = new WM_IMAGE(330, 10, 30, 150, true, handle_callback, me, BAR_COMMAND,
                             WM_IMAGE_FIRE_ON_PRESS | WM_IMAGE_FIRE_ON_RELEASE);
    add_object(hs_field, true);
    add_object(level_bar, true);
    const WM_STYLE_SET& label_style = skin.get_style_set("DIALOG_LABEL");
    const WM_STYLE_SET& edit_style = skin.get_style_set("DIALOG_TEXT_EDIT");
    int16_t row_y[3] = {170, 0, 0};
    for (int i = 0; i < 6; ++i)
    {
        const sci::FIELD_ROW& r = sci::FIELD_ROWS[i];
        const int16_t y = row_y[r.row];
        auto* label = new WM_SCRIPT(r.label_x, static_cast<int16_t>(y + 2), -1, -1, label_style, r.label);
        add_object(label, true);
        auto* field = new WM_TEXT_EDIT(r.field_x, y, 50, 3, "", edit_style, handle_callback, me, r.command);
        field->notify_changes = true;
        add_object(field, true);
        fields[r.command - RED_COMMAND] = field;
        // The next row stands below the right column's field (hue, then saturation).
        if (r.label_x != 10 && r.row < 2)
            row_y[r.row + 1] = static_cast<int16_t>(y + field->height + 10);
    }
    preview = new WM_IMAGE(312, 180, 48, 48, true, nullptr, 0, 0, 0);
    add_object(preview, true);
    refresh();
    return true;
}

void SELECT_COLOUR::set_colour(COLOUR colour)
{
    alpha = static_cast<uint8_t>(colour >> 24);
    red = static_cast<uint8_t>(colour >> 16);
    green = static_cast<uint8_t>(colour >> 8);
    blue = static_cast<uint8_t>(colour);
    refresh();
}

void SELECT_COLOUR::set_rgb(uint8_t r, uint8_t g, uint8_t b)
{
    red = r;
    green = g;
    blue = b;
    refresh();
}

COLOUR SELECT_COLOUR::get_colour() const
{
    return (static_cast<COLOUR>(alpha) << 24) | (static_cast<COLOUR>(red) << 16) |
           (static_cast<COLOUR>(green) << 8) | blue;
}

void SELECT_COLOUR::apply_hsl()
{
    COLOUR c = 0;
    ahsl_to_argb(&c, alpha / 255.0, hue, saturation, level);
    red = static_cast<uint8_t>(c >> 16);
    green = static_cast<uint8_t>(c >> 8);
    blue = static_cast<uint8_t>(c);
    refresh();
}

void SELECT_COLOUR::refresh()
{
    const COLOUR colour = get_colour();
    double a = 0.0;
    argb_to_ahsl(colour, &a, &hue, &saturation, &level);
    const int m = frame_width();
    if (hs_field != nullptr)
    {
        IMAGE& image = hs_field->image;
        if (image.get_width() != hs_field->width || image.get_height() != hs_field->height)
            image.set_size(hs_field->width, hs_field->height);
        const int w = hs_field->width - 2 * m;
        const int h = hs_field->height - 2 * m;
        for (int r = 0; r < h; ++r)
        {
            COLOUR* row = image.get_row(static_cast<int16_t>(m + r));
            for (int c = 0; c < w; ++c)
            {
                COLOUR p = 0;
                ahsl_to_argb(&p, 1.0, static_cast<double>(c) / w, static_cast<double>(r) / h, 0.5);
                row[m + c] = p;
            }
        }
        sci::xor_marker(image, m + static_cast<int>(w * hue), m + static_cast<int>(h * saturation));
        hs_field->redraw();
    }
    if (level_bar != nullptr)
    {
        IMAGE& image = level_bar->image;
        if (image.get_width() != level_bar->width || image.get_height() != level_bar->height)
            image.set_size(level_bar->width, level_bar->height);
        const int w = level_bar->width - 2 * m;
        const int h = level_bar->height - 2 * m;
        for (int r = 0; r < h; ++r)
        {
            COLOUR p = 0;
            ahsl_to_argb(&p, 1.0, hue, saturation, static_cast<double>(r) / h);
            COLOUR* row = image.get_row(static_cast<int16_t>(m + r));
            for (int c = 0; c < w; ++c)
                row[m + c] = p;
        }
        sci::xor_marker(image, m + w / 2, m + static_cast<int>(h * level));
        level_bar->redraw();
    }
    if (preview != nullptr)
    {
        IMAGE& image = preview->image;
        const int16_t w = preview->width;
        const int16_t h = preview->height;
        if (image.get_width() != w || image.get_height() != h)
            image.set_size(w, h);
        if (alpha == 255)
            image.fill_rect(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), colour, false);
        else
        {
            // A translucent colour is shown over a grid so its see-through part is visible.
            image.fill_rect(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), COLOUR_WHITE, false);
            constexpr COLOUR GRID = 0xFFACACACu;
            for (int k = 1; k <= 3; ++k)
            {
                const int16_t yy = static_cast<int16_t>(k * h / 4);
                const int16_t xx = static_cast<int16_t>(k * w / 4);
                image.fill_rect(0, static_cast<int16_t>(yy - 1), static_cast<int16_t>(w - 1),
                                static_cast<int16_t>(yy + 1), GRID, false);
                image.fill_rect(static_cast<int16_t>(xx - 1), 0, static_cast<int16_t>(xx + 1),
                                static_cast<int16_t>(h - 1), GRID, false);
            }
            image.fill_rect(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), colour, true);
        }
        preview->redraw();
    }
    const int values[6] = {red,
                           static_cast<int>(hue * 255),
                           green,
                           static_cast<int>(saturation * 255),
                           blue,
                           static_cast<int>(level * 255)};
    for (int i = 0; i < 6; ++i)
        if (fields[i] != nullptr)
        {
            char text[8];
            std::snprintf(text, sizeof text, "%hd", static_cast<short>(values[i]));
            fields[i]->set_text(text);
        }
}

int16_t SELECT_COLOUR::read_field(WM_TEXT_EDIT* field)
{
    if (field->text.length() == 0)
        field->set_text("0");
    short value = 0;
    if (std::sscanf(field->text.c_str(), "%hd", &value) != 1)
        value = 0;
    return value;
}

WM_RESULT_CODE SELECT_COLOUR::handle_callback(WM_SCREEN_OBJECT* control, intptr_t picker_word, intptr_t command)
{
    auto* picker = reinterpret_cast<SELECT_COLOUR*>(picker_word);
    if (picker == nullptr || control == nullptr)
        return WM_RESULT_NOTHING;
    if (auto* swatch = dynamic_cast<WM_BUTTON*>(control))
    {
        // The colour changes when the click is let go, never on the press alone.
        if (swatch->fired_by_release)
            picker->set_colour(static_cast<COLOUR>(command));
        return WM_RESULT_NOTHING;
    }
    const int m = picker->frame_width();
    if (command == FIELD_COMMAND || command == BAR_COMMAND)
    {
        auto* image = static_cast<WM_IMAGE*>(control);
        const int px = image->click_x;
        const int py = image->click_y;
        if (px == -1 || py == -1)
        {
            picker->apply_hsl();
            return WM_RESULT_NOTHING;
        }
        const int w = image->width;
        const int h = image->height;
        if (px < m || py < m || px > w - m || py > h - m)
            return WM_RESULT_NOTHING;
        if (command == FIELD_COMMAND)
        {
            picker->hue = static_cast<double>(px - m) / (w - 2 * m);
            picker->saturation = static_cast<double>(py - m) / (h - 2 * m);
        }
        else
            picker->level = static_cast<double>(py - m) / (h - 2 * m);
        picker->apply_hsl();
        return WM_RESULT_NOTHING;
    }
    if (command < RED_COMMAND || command > LEVEL_COMMAND)
        return WM_RESULT_NOTHING;
    WM_TEXT_EDIT* field = picker->fields[command - RED_COMMAND];
    if (field == nullptr)
        return WM_RESULT_NOTHING;
    const int16_t value = read_field(field);
    switch (command)
    {
    case RED_COMMAND:
        picker->red = sci::clamp_byte(value);
        picker->apply_rgb();
        break;
    case GREEN_COMMAND:
        picker->green = sci::clamp_byte(value);
        picker->apply_rgb();
        break;
    case BLUE_COMMAND:
        picker->blue = sci::clamp_byte(value);
        picker->apply_rgb();
        break;
    case HUE_COMMAND:
        picker->hue = value / 255.0;
        picker->apply_hsl();
        break;
    case SATURATION_COMMAND:
        picker->saturation = value / 255.0;
        picker->apply_hsl();
        break;
    default:
        picker->level = value / 255.0;
        picker->apply_hsl();
        break;
    }
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE SELECT_COLOUR::monitor()
{
    return DIALOG_BASE::monitor();
}

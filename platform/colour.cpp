// Colour texts, template recolouring, darkening and the colour-model conversions.
#include "platform/include/colour.h"
#include "platform/hex_digit.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/debug_stream.h"
#include "platform/platform_status.h"

// Turns colour texts into packed alpha, red, green and blue values, blends and recolours them, and
// converts them to and from two other models. parse_colour picks the model from prefix and
// keyword, reads the numbers with the colour_impl helpers and passes AHSL and ACMYK ones to their
// converters. The limit below is shared state: blend_with_weight reads it on each call with a
// non-zero weight, so a new value lasts until reset_opaque_alpha_limit runs.
uint8_t opaque_alpha_limit = 250;

void reset_opaque_alpha_limit()
{
    opaque_alpha_limit = 250;
}

namespace colour_impl
{
// Truncates a real toward zero and keeps the low 8 bits; values no colour text can
// produce (not finite, or absurdly large) give 0 instead of undefined behaviour.
uint32_t truncate_to_byte(double v)
{
    if (!std::isfinite(v) || v > 1e15 || v < -1e15)
        return 0;
    // The signed step is needed because a negative real cannot be converted straight to an
    // unsigned type: -1.0 becomes 255 here.
    return static_cast<uint32_t>(static_cast<int64_t>(v)) & 0xFFu;
}

bool starts_with_keyword(const char* text, const char* keyword)
{
    for (; *keyword; ++text, ++keyword)
    {
        char c = *text;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != *keyword)
            return false;
    }
    return true;
}

// A two-character hexadecimal group at `p` (the text may end inside it): 0 when it
// does not start with a digit, the first digit alone when the second is not one.
uint32_t read_hex_group(const char* p)
{
    const int hi = hex_digit_value(p[0]);
    if (hi < 0)
        return 0;
    const int lo = hex_digit_value(p[1]);
    if (lo < 0)
        return static_cast<uint32_t>(hi);
    return static_cast<uint32_t>(hi * 16 + lo);
}

// The groups are read at fixed offsets; those past the end of the text count as 0.
void read_hex_groups(const char* p, double* values, int count)
{
    size_t len = std::strlen(p);
    for (int k = 0; k < count; ++k)
    {
        size_t at = static_cast<size_t>(k) * 2;
        values[k] = at < len ? static_cast<double>(read_hex_group(p + at)) : 0.0;
    }
}

void skip_blanks(const char*& p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
}

// One 16-bit integer; no digits reads as 0.
int16_t read_int16(const char* p)
{
    skip_blanks(p);
    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }
    uint32_t v = 0;
    while (*p >= '0' && *p <= '9')
    {
        // The mask keeps the value modulo 65536, so a long run of digits cannot overflow: 70000
        // reads as 4464.
        v = (v * 10 + static_cast<uint32_t>(*p - '0')) & 0xFFFFu;
        ++p;
    }
    if (negative)
        v = (0u - v) & 0xFFFFu;
    return static_cast<int16_t>(static_cast<uint16_t>(v));
}

// One decimal real, read the same whatever the user's locale (the text comes from
// files); no digits reads as 0.
double read_real(const char* p)
{
    skip_blanks(p);
    // from_chars accepts a minus sign but no leading plus, which would otherwise make the number
    // read as 0.
    if (*p == '+')
        ++p;
    double v = 0.0;
    const char* end = p + std::strlen(p);
    const std::from_chars_result r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec != std::errc())
        return 0.0;
    return v;
}

// Comma-separated numbers; missing ones count as 0. Integers for "%" and "&", reals
// for "@".
void read_number_list(const char* p, bool reals, double* values, int count)
{
    for (int k = 0; k < count; ++k)
    {
        if (p == nullptr)
        {
            values[k] = 0.0;
            continue;
        }
        values[k] = reals ? read_real(p) : static_cast<double>(read_int16(p));
        // Whatever follows the number up to the comma is skipped. "50,,20" gives 50, 0, 20, and a
        // null pointer then marks the list's end.
        p = std::strchr(p, ',');
        if (p != nullptr)
            ++p;
    }
}

// A bad darkening percentage goes to the platform's own trace stream when it is on.
void report_darken_failure()
{
    DEBUG_STREAM& stream = get_platform_debug_stream();
    if (stream.is_enabled())
        stream.write_if_enabled("include/colour", 212, get_last_status_message());
}
} // namespace colour_impl

// Leaves the output as it was for an unknown prefix or a plain "#" text without a leading digit;
// elsewhere unreadable numbers count as 0.
void parse_colour(COLOUR* out, const char* text)
{
    if (out == nullptr || text == nullptr)
        return;
    const char prefix = text[0];
    if (prefix != '#' && prefix != '%' && prefix != '&' && prefix != '@')
        return;

    enum
    {
        MODEL_ARGB,
        MODEL_AHSL,
        MODEL_ACMYK
    } model = MODEL_ARGB;
    const char* p = text + 1;
    if (colour_impl::starts_with_keyword(p, "ACMYK"))
    {
        model = MODEL_ACMYK;
        p += 5;
    }
    else if (colour_impl::starts_with_keyword(p, "AHSL"))
    {
        model = MODEL_AHSL;
        p += 4;
    }
    colour_impl::skip_blanks(p);

    double v[5] = {0, 0, 0, 0, 0};
    if (prefix == '#')
    {
        if (model == MODEL_AHSL)
        {
            colour_impl::read_hex_groups(p, v, 4);
            ahsl_to_argb(out, v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0);
        }
        else if (model == MODEL_ACMYK)
        {
            colour_impl::read_hex_groups(p, v, 5);
            acmyk_to_argb(out, v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0, v[4] / 255.0);
        }
        else
        {
            if (hex_digit_value(p[0]) < 0)
                return;
            uint32_t value = 0;
            for (const char* q = p; hex_digit_value(*q) >= 0; ++q)
                value = (value << 4) | static_cast<uint32_t>(hex_digit_value(*q));
            // Six digits or fewer carry no alpha: the colour is opaque.
            if (std::strlen(p) <= 6)
                value |= 0xFF000000u;
            *out = value;
        }
        return;
    }

    const bool reals = prefix == '@';
    const double scale = prefix == '%' ? 100.0 : prefix == '&' ? 255.0 : 1.0;
    if (model == MODEL_AHSL)
    {
        colour_impl::read_number_list(p, reals, v, 4);
        ahsl_to_argb(out, v[0] / scale, v[1] / scale, v[2] / scale, v[3] / scale);
    }
    else if (model == MODEL_ACMYK)
    {
        colour_impl::read_number_list(p, reals, v, 5);
        acmyk_to_argb(out, v[0] / scale, v[1] / scale, v[2] / scale, v[3] / scale, v[4] / scale);
    }
    else
    {
        colour_impl::read_number_list(p, reals, v, 4);
        uint32_t bytes[4];
        for (int k = 0; k < 4; ++k)
        {
            // Multiplying before dividing keeps precision in whole numbers, and the fraction is
            // dropped: 50 gives 12750 / 100 = 127. A 16-bit input cannot overflow the product.
            if (prefix == '%')
                bytes[k] = static_cast<uint32_t>(static_cast<int32_t>(v[k]) * 255 / 100) & 0xFFu;
            else if (prefix == '&')
                bytes[k] = static_cast<uint32_t>(static_cast<int32_t>(v[k])) & 0xFFu;
            else
                bytes[k] = colour_impl::truncate_to_byte(v[k] * 255.0);
        }
        *out = make_colour(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
}

COLOUR blend_with_weight(COLOUR* pixel, const COLOUR& colour, uint8_t weight)
{
    if (weight == 0)
        return *pixel;
    // Weights from the limit up replace the pixel outright, alpha included; at the default, 250 to
    // 255 do so.
    if (weight >= opaque_alpha_limit)
        *pixel = colour;
    else
        *pixel = mix_colour_channels(*pixel, colour, weight);
    return *pixel;
}

// The pixel comes in as a mask: its red, green and blue weigh colour1, colour2 and colour3, and
// its alpha is not read. It goes out as the blended colour.
COLOUR blend_colour(COLOUR* pixel, const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3)
{
    // x (*) y = floor(x * y / 255)
    auto weigh = [](uint32_t x, uint32_t y) { return static_cast<uint8_t>(x * y / 255u); };
    const uint32_t wr = get_red(*pixel), wg = get_green(*pixel), wb = get_blue(*pixel);
    const uint32_t a1 = get_alpha(colour1), a2 = get_alpha(colour2), a3 = get_alpha(colour3);
    // Stays 0, transparent black, when no colour has both a weight and an alpha above zero.
    COLOUR result = 0;
    if (wr > 0 && a1 != 0)
    {
        result = colour1;
        uint32_t g = weigh(wr, a1);
        if (a2 != 0)
        {
            blend_with_weight(&result, colour2, weigh(wg, a2));
            g += wg;
        }
        if (a3 != 0)
        {
            blend_with_weight(&result, colour3, weigh(wb, a3));
            g += wb;
        }
        // The sum replaces the alpha left by blending. Without the cap the shift would lose high
        // bits, and 300 would end as alpha 44.
        result = (result & 0x00FFFFFFu) | ((g > 255 ? 255u : g) << 24);
    }
    else if (wg > 0 && a2 != 0)
    {
        result = colour2;
        uint32_t g = weigh(wg, a2);
        if (a3 != 0)
        {
            blend_with_weight(&result, colour3, weigh(wb, a3));
            g += wb;
        }
        result = (result & 0x00FFFFFFu) | ((g > 255 ? 255u : g) << 24);
    }
    else if (wb > 0 && a3 != 0)
    {
        result = (colour3 & 0x00FFFFFFu) | (static_cast<uint32_t>(weigh(wb, a3)) << 24);
    }
    *pixel = result;
    return result;
}

COLOUR darken_colour(COLOUR* colour, int8_t percent)
{
    if (percent < -100 || percent > 100)
    {
        // The status must be set before the report, which takes its text from the last status.
        set_last_status(STATUS_DARKEN_PERCENT_INVALID, nullptr);
        colour_impl::report_darken_failure();
        return *colour;
    }
    const COLOUR c = *colour;
    const int32_t keep = 100 - percent;
    auto scale = [keep](uint32_t v)
    {
        // Percent 25 turns 200 into 75 * 200 / 100 = 150; percent -50 gives 300, held at 255.
        const int32_t r = keep * static_cast<int32_t>(v) / 100;
        return static_cast<uint32_t>(r < 0 ? 0 : r > 255 ? 255 : r);
    };
    *colour = (c & 0xFF000000u) | (scale((c >> 16) & 0xFFu) << 16) | (scale((c >> 8) & 0xFFu) << 8) |
              scale(c & 0xFFu);
    set_last_status(STATUS_NO_ERROR, nullptr);
    return *colour;
}

void argb_to_ahsl(COLOUR colour, double* alpha, double* hue, double* saturation, double* lightness)
{
    const double r = get_red(colour) / 255.0;
    const double g = get_green(colour) / 255.0;
    const double b = get_blue(colour) / 255.0;
    const double mx = std::fmax(r, std::fmax(g, b));
    const double mn = std::fmin(r, std::fmin(g, b));
    const double l = (mx + mn) / 2.0;
    double h = 0.0, s = 0.0;
    const double d = mx - mn;
    // Greys have no spread between channels and keep hue and saturation 0. A spread above zero
    // also keeps the divisors below from being zero.
    if (d > 0.0)
    {
        s = l <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
        // The exact comparison works because fmax returns one of its arguments. Red starts at 0,
        // green at 2, blue at 4 sixths.
        if (mx == r)
            h = (g - b) / d;
        else if (mx == g)
            h = 2.0 + (b - r) / d;
        else
            h = 4.0 + (r - g) / d;
        h /= 6.0;
        // Reds leaning to blue come out negative and wrap round: red 1, green 0, blue 0.5 gives
        // -0.5 / 6, stored as about 0.917.
        if (h < 0.0)
            h += 1.0;
    }
    if (alpha)
        *alpha = get_alpha(colour) / 255.0;
    if (hue)
        *hue = h;
    if (saturation)
        *saturation = s;
    if (lightness)
        *lightness = l;
}

void ahsl_to_argb(COLOUR* out, double alpha, double hue, double saturation, double lightness)
{
    auto clamp01 = [](double v) { return v > 1.0 ? 1.0 : v < 0.0 ? 0.0 : v; };
    hue = clamp01(hue);
    saturation = clamp01(saturation);
    lightness = clamp01(lightness);
    const double e = hue * 360.0;
    // One weight per channel, from 0 to 2. At 90 degrees they are 0.5, 1.5 and 0, which the cap at
    // 1 below makes 0.5, 1 and 0.
    double w[3];
    if (e < 120.0)
    {
        w[0] = (120.0 - e) / 60.0;
        w[1] = e / 60.0;
        w[2] = 0.0;
    }
    else if (e < 240.0)
    {
        w[0] = 0.0;
        w[1] = (240.0 - e) / 60.0;
        w[2] = (e - 120.0) / 60.0;
    }
    else
    {
        w[0] = (e - 240.0) / 60.0;
        w[1] = 0.0;
        w[2] = (360.0 - e) / 60.0;
    }
    uint32_t bytes[3];
    for (int k = 0; k < 3; ++k)
    {
        const double x = (1.0 - saturation) + 2.0 * saturation * std::fmin(w[k], 1.0);
        // Both formulas give 127.5 * x at lightness 0.5; below it the colour fades to black, above
        // it to white. Pure red at lightness 0.25 gives 255 * 0.25 * 2 = 127.5, cut to 127.
        const double v =
            lightness < 0.5 ? 255.0 * lightness * x : 255.0 * (2.0 * lightness - 1.0 + x * (1.0 - lightness));
        bytes[k] = colour_impl::truncate_to_byte(v);
    }
    *out = make_colour(colour_impl::truncate_to_byte(255.0 * alpha), bytes[0], bytes[1], bytes[2]);
}

void acmyk_to_argb(COLOUR* out, double alpha, double cyan, double magenta, double yellow, double black)
{
    // Equals 255 * (1 - black) * (1 - c): with black 0.5 and c 0.5 the channel is 63.75, cut to
    // 63.
    auto channel = [black](double c)
    { return colour_impl::truncate_to_byte(255.0 * (1.0 - black - c * (1.0 - black))); };
    *out = make_colour(colour_impl::truncate_to_byte(255.0 * alpha), channel(cyan), channel(magenta),
                       channel(yellow));
}

COLOUR tint_colour(COLOUR pixel, COLOUR colour)
{
    const int32_t lc = (get_red(colour) + get_green(colour) + get_blue(colour)) / 3;
    const int32_t lp = (get_red(pixel) + get_green(pixel) + get_blue(pixel)) / 3;
    int32_t ch[3] = {get_red(colour), get_green(colour), get_blue(colour)};
    for (int32_t& c : ch)
    {
        // A brighter pixel moves channels towards 255: from mean 50 to 100, a channel of 100
        // becomes 100 + 155 * 50 / 205 = 137. Here lc is below 255, so the divisor is not zero.
        if (lc < lp)
            c = c + (255 - c) * (lp - lc) / (255 - lc);
        else
            c = lc == 0 ? 0 : c * lp / lc;
    }
    return (pixel & 0xFF000000u) | make_colour(0, static_cast<uint32_t>(ch[0]), static_cast<uint32_t>(ch[1]),
                                               static_cast<uint32_t>(ch[2]));
}

void argb_to_acmyk(COLOUR colour, double* alpha, double* cyan, double* magenta, double* yellow, double* black)
{
    const double r = get_red(colour) / 255.0;
    const double g = get_green(colour) / 255.0;
    const double b = get_blue(colour) / 255.0;
    // The brightest channel sets the black share; part then measures each ink against what is
    // left. Red 255 alone gives black 0, cyan 0, magenta 1 and yellow 1.
    const double k = std::fmin(1.0 - r, std::fmin(1.0 - g, 1.0 - b));
    // Pure black would divide by zero below; it is all key and no colour.
    const double rest = 1.0 - k;
    auto part = [k, rest](double channel) { return rest > 0.0 ? (1.0 - channel - k) / rest : 0.0; };
    if (alpha)
        *alpha = get_alpha(colour) / 255.0;
    if (cyan)
        *cyan = part(r);
    if (magenta)
        *magenta = part(g);
    if (yellow)
        *yellow = part(b);
    if (black)
        *black = k;
}

bool make_colours_distinct(COLOUR* colour, COLOUR reference, bool test_only)
{
    double a = 0, h = 0, s = 0, l = 0;
    double ra = 0, rh = 0, rs = 0, rl = 0;
    argb_to_ahsl(*colour, &a, &h, &s, &l);
    argb_to_ahsl(reference, &ra, &rh, &rs, &rl);
    if (std::fabs(h - rh) >= 0.2 || std::fabs(s - rs) >= 0.2 || std::fabs(l - rl) >= 0.2)
        return false;
    // The new lightness lies 0.2 from the reference, on the side with more room, so it stays
    // between 0.2 and 0.8: 0.5 gives 0.7 and 0.6 gives 0.4.
    if (!test_only)
        ahsl_to_argb(colour, a, h, s, rl <= 0.5 ? rl + 0.2 : rl - 0.2);
    return true;
}

COLOUR get_contrast_colour(COLOUR* out, COLOUR colour)
{
    // The sum runs from 0 to 765. Grey 127 gives 381 and gets white, grey 128 gives 384 and gets
    // black.
    const int32_t sum = get_red(colour) + get_green(colour) + get_blue(colour);
    const COLOUR result = sum <= 383 ? COLOUR_WHITE : COLOUR_BLACK;
    if (out)
        *out = result;
    return result;
}

COLOUR shift_lightness(COLOUR* out, COLOUR colour, double amount)
{
    double a = 0, h = 0, s = 0, l = 0;
    argb_to_ahsl(colour, &a, &h, &s, &l);
    // A shift that would leave the 0 to 1 range goes the other way instead: 0.9 with amount 0.2
    // gives 0.7, and 0.1 with -0.2 gives 0.3.
    if (amount >= 0.0)
        l = l <= 1.0 - amount ? l + amount : l - amount;
    else
        l = l >= -amount ? l + amount : l - amount;
    COLOUR result = colour;
    ahsl_to_argb(&result, a, h, s, l);
    if (out)
        *out = result;
    return result;
}

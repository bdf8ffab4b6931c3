#pragma once
// 32-bit colours (alpha in the top byte, then red, green, blue) and the colour
// arithmetic every drawing operation shares: the blending rule, the opaque limit,
// template recolouring, darkening, and the conversions to and from hue, saturation
// and lightness and from cyan, magenta, yellow and black.
#include <cstdint>

typedef uint32_t COLOUR;

// Alpha 0: blending skips it; outline and line drawing refuse it.
constexpr COLOUR COLOUR_INVISIBLE = 0x00000000u;
constexpr COLOUR COLOUR_BLACK = 0xFF000000u;
constexpr COLOUR COLOUR_WHITE = 0xFFFFFFFFu;

// A colour whose alpha is at or above this limit is copied (alpha included) by every
// blending operation instead of being mixed. 250, not 255: nearly opaque pictures
// draw as fast as opaque ones.
extern uint8_t opaque_alpha_limit;
// Back to 250 (tests, and the application's start-up).
void reset_opaque_alpha_limit();

inline uint8_t get_alpha(COLOUR c)
{
    return static_cast<uint8_t>(c >> 24);
}
inline uint8_t get_red(COLOUR c)
{
    return static_cast<uint8_t>(c >> 16);
}
inline uint8_t get_green(COLOUR c)
{
    return static_cast<uint8_t>(c >> 8);
}
inline uint8_t get_blue(COLOUR c)
{
    return static_cast<uint8_t>(c);
}
inline COLOUR make_colour(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return ((alpha & 0xFFu) << 24) | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}

// Mixes red, green and blue of `colour` over `pixel` with weight `alpha` (1..254):
// (alpha * source + (255 - alpha) * destination) / 256; the pixel keeps its alpha.
inline COLOUR mix_colour_channels(COLOUR pixel, COLOUR colour, uint32_t alpha)
{
    // Red and blue in one multiply, green in another: each channel's sum stays below
    // 65536, so the lanes never carry into each other and the result is exact.
    const uint32_t inv = 255u - alpha;
    const uint32_t rb = ((colour & 0x00FF00FFu) * alpha + (pixel & 0x00FF00FFu) * inv) >> 8;
    const uint32_t g = ((colour & 0x0000FF00u) * alpha + (pixel & 0x0000FF00u) * inv) >> 8;
    return (pixel & 0xFF000000u) | (rb & 0x00FF00FFu) | (g & 0x0000FF00u);
}

// The blending rule: alpha 0 leaves the pixel, alpha at or above the opaque limit
// copies the colour, anything between mixes red, green and blue and keeps the
// pixel's alpha.
inline void blend_pixel(COLOUR* pixel, const COLOUR& colour)
{
    const uint32_t a = colour >> 24;
    if (a == 0)
        return;
    if (a >= opaque_alpha_limit)
        *pixel = colour;
    else
        *pixel = mix_colour_channels(*pixel, colour, a);
}

// Reads a colour text ("#FF8000", "#80FF8000", "%100,50,0,25", "&255,0,0,0",
// "@1,0.5,0.5,0", each optionally with the AHSL or ACMYK keyword after the prefix).
// A null text or an unknown prefix leaves `out` unchanged.
void parse_colour(COLOUR* out, const char* text);

// Reads `pixel` as a three-colour template (its red, green and blue bytes weigh
// colour1, colour2 and colour3), replaces it with the mix and returns the new value.
COLOUR blend_colour(COLOUR* pixel, const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3);

// Mixes `colour` over `pixel` with `weight` in place of the colour's alpha; returns
// the new value. Weight 0 leaves the pixel; at or above the opaque limit the pixel
// becomes the colour, alpha included.
COLOUR blend_with_weight(COLOUR* pixel, const COLOUR& colour, uint8_t weight);

// Scales red, green and blue by (100 - percent) / 100 (-100 doubles, 100 blackens);
// alpha stays. A percent outside -100..100 leaves the colour, sets the platform's
// last status to 4096 and writes its text to the "KWEL Platform" stream. Returns the
// (possibly unchanged) colour.
COLOUR darken_colour(COLOUR* colour, int8_t percent);

// Alpha, hue, saturation and lightness as reals from 0 to 1.
void argb_to_ahsl(COLOUR colour, double* alpha, double* hue, double* saturation, double* lightness);
// Hue, saturation and lightness are clamped to 0..1; alpha is not.
void ahsl_to_argb(COLOUR* out, double alpha, double hue, double saturation, double lightness);
void acmyk_to_argb(COLOUR* out, double alpha, double cyan, double magenta, double yellow, double black);
// Alpha, cyan, magenta, yellow and black as reals from 0 to 1. Pure black has no
// colour left to split: black 1 and the other three 0.
void argb_to_acmyk(COLOUR colour, double* alpha, double* cyan, double* magenta, double* yellow, double* black);
// True when the two colours are too alike to tell apart (hue, saturation and lightness
// each within 0.2). Unless test_only, `colour` then takes a lightness 0.2 away from the
// reference's, towards the middle. False leaves `colour` alone.
bool make_colours_distinct(COLOUR* colour, COLOUR reference, bool test_only);
// Opaque white on dark colours (red + green + blue at most 383), opaque black on light
// ones. Stored in `out` when given, and returned.
COLOUR get_contrast_colour(COLOUR* out, COLOUR colour);
// The colour with its lightness moved by amount, or by -amount when moving by amount
// would leave 0..1. Stored in `out` when given, and returned.
COLOUR shift_lightness(COLOUR* out, COLOUR colour, double amount);
// The pixel recoloured to the colour's hue at the pixel's own brightness; the pixel
// keeps its alpha.
COLOUR tint_colour(COLOUR pixel, COLOUR colour);

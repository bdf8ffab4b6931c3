// Colour texts, template recolouring, darkening and the colour-model conversions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cstdio>
#include <cstdlib>

#include "platform/include/colour.h"
#include "platform/platform_status.h"

namespace
{
struct PARSE_CASE
{
    const char* text;
    COLOUR expected;
};

// Named by text and index: the default name would hold the bytes of the text pointer,
// which differ from run to run, so the discovered tests would match nothing.
void PrintTo(const PARSE_CASE& c, std::ostream* out) { *out << '"' << (c.text ? c.text : "(null)") << '"'; }

class ColourParse : public ::testing::TestWithParam<PARSE_CASE>
{
};

TEST_P(ColourParse, ReadsTheText)
{
    const PARSE_CASE& c = GetParam();
    COLOUR out = 0x12345678u;
    parse_colour(&out, c.text);
    EXPECT_EQ(out, c.expected) << c.text;
}

constexpr COLOUR unchanged = 0x12345678u;

INSTANTIATE_TEST_SUITE_P(
    Colour, ColourParse,
    ::testing::Values(
        // "#": one hexadecimal number; six digits or fewer are opaque.
        PARSE_CASE{"#FF8000", 0xFFFF8000u}, PARSE_CASE{"#ff8000", 0xFFFF8000u},
        PARSE_CASE{"# FF8000", 0xFFFF8000u}, PARSE_CASE{"#80FF8000", 0x80FF8000u},
        PARSE_CASE{"#1234567", 0x01234567u}, PARSE_CASE{"#FFF", 0xFF000FFFu},
        PARSE_CASE{"#000000", 0xFF000000u}, PARSE_CASE{"#00000000", 0x00000000u},
        // Decimal forms: percent, bytes, reals; only the low 8 bits of each count.
        PARSE_CASE{"&255,255,0,0", 0xFFFF0000u}, PARSE_CASE{"&300,0,0,0", 0x2C000000u},
        PARSE_CASE{"&255,255,128,0", 0xFFFF8000u}, PARSE_CASE{"%100,100,0,0", 0xFFFF0000u},
        PARSE_CASE{"%50,0,0,0", 0x7F000000u}, PARSE_CASE{"%100,50,0,25", 0xFF7F003Fu},
        PARSE_CASE{"@0.5,1,1,1", 0x7FFFFFFFu}, PARSE_CASE{"@1.0,0.5,0.5,0", 0xFF7F7F00u},
        PARSE_CASE{"& 255, 1, 2, 3", 0xFF010203u},
        // Missing and unreadable numbers count as 0.
        PARSE_CASE{"&255,1", 0xFF010000u}, PARSE_CASE{"&abc,2,3,4", 0x00020304u},
        PARSE_CASE{"&", 0x00000000u},
        // The colour-model keywords, any case.
        PARSE_CASE{"&ACMYK255,0,255,0,0", 0xFFFF00FFu}, PARSE_CASE{"#ACMYKFF00FF0000", 0xFFFF00FFu},
        PARSE_CASE{"#acmykFF00FF0000", 0xFFFF00FFu}, PARSE_CASE{"%ACMYK100,0,0,0,100", 0xFF000000u},
        PARSE_CASE{"#AHSLFF2A80C0", 0xFFDFDEA0u}, PARSE_CASE{"%AHSL100,50,50,50", 0xFF3FBFBFu},
        PARSE_CASE{"@AHSL1,0.6,1,0.5", 0xFF0066FFu}, PARSE_CASE{"@ahsl 1,0.6,1,0.5", 0xFF0066FFu},
        // A hex group whose second character is no digit is read from its first alone.
        PARSE_CASE{"#AHSLFF00FF8Z", 0xFF100000u},
        // Unknown prefixes and "#" without a digit leave the target alone.
        PARSE_CASE{"$FF0000", unchanged}, PARSE_CASE{"red", unchanged}, PARSE_CASE{"", unchanged},
        PARSE_CASE{"#zz", unchanged}, PARSE_CASE{nullptr, unchanged}),
    [](const ::testing::TestParamInfo<PARSE_CASE>& info) { return "Case" + std::to_string(info.index); });

TEST(ColourPrint, WrittenFormsReadBack)
{
    // Style sets write "#%08X", HTML reports "#%06X" (opaque colours).
    const COLOUR colours[] = {0xFF000000u, 0x80FF8000u, 0x01020304u, 0xFFFFFFFFu, 0x00000000u, 0xFE7F3F1Fu};
    for (COLOUR c : colours)
    {
        char text[16];
        std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(c));
        COLOUR out = 0x5A5A5A5Au;
        parse_colour(&out, text);
        EXPECT_EQ(out, c) << text;
        std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
        out = 0;
        parse_colour(&out, text);
        EXPECT_EQ(out, (c & 0xFFFFFFu) | 0xFF000000u) << text;
    }
}

TEST(ColourBlend, BlendWithWeight)
{
    COLOUR p = 0x40FFFFFFu;
    EXPECT_EQ(blend_with_weight(&p, 0xFF000000u, 0), 0x40FFFFFFu);
    p = 0x40FFFFFFu;
    // (128 * 0 + 127 * 255) / 256 = 126; the pixel keeps its alpha.
    EXPECT_EQ(blend_with_weight(&p, 0xFF000000u, 128), 0x407E7E7Eu);
    p = 0x40FFFFFFu;
    EXPECT_EQ(blend_with_weight(&p, 0x10203040u, 250), 0x10203040u);
    p = 0x40FFFFFFu;
    EXPECT_EQ(blend_with_weight(&p, 0x10000000u, 249), 0x40050505u);
}

struct TEMPLATE_CASE
{
    COLOUR pixel, c1, c2, c3, expected;
};

TEST(ColourBlend, ThreeColourTemplate)
{
    const TEMPLATE_CASE cases[] = {
        {0x00FF0000u, 0xFF102030u, 0xFF000000u, 0xFF000000u, 0xFF102030u},
        {0xFF000000u, 0xFF102030u, 0xFF405060u, 0xFF708090u, 0x00000000u},
        // The second colour adds its bare weight to the alpha: 128 + 128 -> 255.
        {0x00808000u, 0xFFFF0000u, 0xFF0000FFu, 0x00000000u, 0xFF7E007Fu},
        // Only the first colour's share is scaled by its alpha: 100 * 128 / 255 = 50.
        {0x00640000u, 0x80FF0000u, 0x00000000u, 0x00000000u, 0x32FF0000u},
        // Invisible first colour: the second leads.
        {0x00FFFF00u, 0x00FF0000u, 0xFF00FF00u, 0x00000000u, 0xFF00FF00u},
        {0x000000C8u, 0x00FF0000u, 0x0000FF00u, 0xFF0000FFu, 0xC80000FFu},
        {0x00FF0000u, 0x00FF0000u, 0x0000FF00u, 0x00000000u, 0x00000000u},
    };
    for (const TEMPLATE_CASE& c : cases)
    {
        COLOUR p = c.pixel;
        EXPECT_EQ(blend_colour(&p, c.c1, c.c2, c.c3), c.expected) << std::hex << c.pixel;
        EXPECT_EQ(p, c.expected);
    }
}

TEST(ColourDarken, ScalesAndReportsBadPercent)
{
    reset_last_status();
    COLOUR c = 0x80C86400u; // (200, 100, 0)
    EXPECT_EQ(darken_colour(&c, 50), 0x80643200u);
    c = 0x80C86400u;
    EXPECT_EQ(darken_colour(&c, -50), 0x80FF9600u);
    c = 0x80C86400u;
    EXPECT_EQ(darken_colour(&c, 100), 0x80000000u);
    EXPECT_EQ(get_last_status_code(), 0);

    c = 0x80C86400u;
    EXPECT_EQ(darken_colour(&c, 101), 0x80C86400u);
    EXPECT_EQ(get_last_status_code(), 4096);
    EXPECT_STREQ(get_last_status_message(),
                 "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense.");
    darken_colour(&c, 10);
    EXPECT_EQ(get_last_status_code(), 0);
    reset_last_status();
}

TEST(ColourConversion, TintKeepsBrightnessAndAlpha)
{
    EXPECT_EQ(tint_colour(0x40323232u, 0xFFC86400u), 0x40643200u); // darker pixel: scaled
    EXPECT_EQ(tint_colour(0x20C8C8C8u, 0xFFC86400u), 0x20EBC8A4u); // lighter pixel: towards white
    EXPECT_EQ(tint_colour(0xFF1E1E1Eu, 0xFF000000u), 0xFF1E1E1Eu); // black colour
    EXPECT_EQ(tint_colour(0xFF000000u, 0xFF000000u), 0xFF000000u);
}

TEST(ColourConversion, AhslRoundTrip)
{
    double a, h, s, l;
    argb_to_ahsl(0x80FF0000u, &a, &h, &s, &l);
    EXPECT_NEAR(a, 128 / 255.0, 1e-9);
    EXPECT_NEAR(h, 0.0, 1e-9);
    EXPECT_NEAR(s, 1.0, 1e-9);
    EXPECT_NEAR(l, 0.5, 1e-9);
    argb_to_ahsl(0xFFFFFFFFu, &a, &h, &s, &l);
    EXPECT_NEAR(l, 1.0, 1e-9);
    EXPECT_NEAR(s, 0.0, 1e-9);

    const COLOUR colours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF102030u, 0xFFC86400u, 0xFF00FF80u,
                              0xFF7F7F7Fu, 0xFFFF00FFu, 0xFF123456u, 0xFFFEDCBAu};
    for (COLOUR c : colours)
    {
        argb_to_ahsl(c, &a, &h, &s, &l);
        COLOUR back = 0;
        ahsl_to_argb(&back, a, h, s, l);
        EXPECT_EQ(get_alpha(back), get_alpha(c));
        EXPECT_LE(std::abs(get_red(back) - get_red(c)), 1) << std::hex << c;
        EXPECT_LE(std::abs(get_green(back) - get_green(c)), 1) << std::hex << c;
        EXPECT_LE(std::abs(get_blue(back) - get_blue(c)), 1) << std::hex << c;
    }
}

TEST(ColourConversion, AhslClampsButAlphaWraps)
{
    COLOUR out = 0;
    ahsl_to_argb(&out, 1.0, 2.0, -1.0, 0.5); // hue and saturation clamped: grey
    EXPECT_EQ(out, 0xFF7F7F7Fu);
    ahsl_to_argb(&out, 2.0, 0.0, 0.0, 1.0); // alpha 510 keeps its low 8 bits
    EXPECT_EQ(out, 0xFEFFFFFFu);
    acmyk_to_argb(&out, 1.0, 0.0, 0.5, 1.0, 0.0);
    EXPECT_EQ(out, 0xFFFF7F00u);
}

TEST(ColourBlend, BlendPixelRule)
{
    reset_opaque_alpha_limit();
    const struct
    {
        COLOUR pixel, colour, expected;
    } cases[] = {
        {0xFFFFFFFFu, 0x00000000u, 0xFFFFFFFFu}, // alpha 0: unchanged
        {0xFFFFFFFFu, 0x80000000u, 0xFF7E7E7Eu}, // 127 * 255 / 256 = 126, pixel alpha kept
        {0x40FFFFFFu, 0xF9000000u, 0x40050505u}, // 249 still mixes: 6 * 255 / 256 = 5
        {0x40FFFFFFu, 0xFA123456u, 0xFA123456u}, // 250 copies, alpha included
        {0x00000000u, 0xFFFFFFFFu, 0xFFFFFFFFu},
    };
    for (auto& c : cases)
    {
        COLOUR p = c.pixel;
        blend_pixel(&p, c.colour);
        EXPECT_EQ(p, c.expected) << std::hex << c.colour;
    }
}
} // namespace

TEST(ColourConversion, ToneKeepsThePixelsBrightness)
{
    const COLOUR tone = 0xFFCEBDA3u; // (206, 189, 163), average 186
    EXPECT_EQ(tint_colour(0xFF5D5D5Du, tone), 0xFF675E51u); // grey 93 -> (103, 94, 81)
    EXPECT_EQ(tint_colour(0xFFFFFFFFu, tone), 0xFFFFFFFFu);
    EXPECT_EQ(tint_colour(0xFFBABABAu, tone), tone);        // the tone's own average
    EXPECT_EQ(tint_colour(0x805D5D5Du, tone), 0x80675E51u);
}

TEST(ColourConversion, AcmykBothWays)
{
    const struct
    {
        COLOUR colour;
        double alpha, cyan, magenta, yellow, key;
    } cases[] = {
        {0xFF000000u, 1.0, 0.0, 0.0, 0.0, 1.0}, // black: all key, nothing divided by zero
        {0xFFFFFFFFu, 1.0, 0.0, 0.0, 0.0, 0.0},
        {0xFFFF0000u, 1.0, 0.0, 1.0, 1.0, 0.0},
        {0x00FF8000u, 0.0, 0.0, 0.5 - 0.5 / 255, 1.0, 0.0},
        {0xFF808080u, 1.0, 0.0, 0.0, 0.0, 1.0 - 128 / 255.0},
    };
    for (const auto& c : cases)
    {
        double a = -1, cy = -1, m = -1, y = -1, k = -1;
        argb_to_acmyk(c.colour, &a, &cy, &m, &y, &k);
        EXPECT_NEAR(a, c.alpha, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(cy, c.cyan, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(m, c.magenta, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(y, c.yellow, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(k, c.key, 1e-9) << std::hex << c.colour;
        COLOUR back = 0;
        acmyk_to_argb(&back, a, cy, m, y, k);
        EXPECT_EQ(get_alpha(back), get_alpha(c.colour));
        EXPECT_LE(std::abs(get_red(back) - get_red(c.colour)), 1) << std::hex << c.colour;
        EXPECT_LE(std::abs(get_green(back) - get_green(c.colour)), 1) << std::hex << c.colour;
        EXPECT_LE(std::abs(get_blue(back) - get_blue(c.colour)), 1) << std::hex << c.colour;
    }
}

TEST(ColourConversion, ContrastSwitchesBetween383And384)
{
    COLOUR out = 0;
    EXPECT_EQ(get_contrast_colour(&out, 0xFF808080u), COLOUR_BLACK); // 384
    EXPECT_EQ(out, COLOUR_BLACK);
    EXPECT_EQ(get_contrast_colour(&out, 0xFF7F8080u), COLOUR_WHITE); // 383
    EXPECT_EQ(out, COLOUR_WHITE);
    EXPECT_EQ(get_contrast_colour(nullptr, 0x00FFFFFFu), COLOUR_BLACK); // alpha plays no part
}

TEST(ColourConversion, DistinctColoursMoveAwayFromTheReference)
{
    // Dark red against a dark red reference (lightness about 0.39): lifted to about 0.59.
    COLOUR c = 0xFFC80000u;
    EXPECT_TRUE(make_colours_distinct(&c, 0xFFC80000u, true));
    EXPECT_EQ(c, 0xFFC80000u); // test only: unchanged
    EXPECT_TRUE(make_colours_distinct(&c, 0xFFC80000u, false));
    double a, h, s, l;
    argb_to_ahsl(c, &a, &h, &s, &l);
    EXPECT_NEAR(l, 200 / 510.0 + 0.2, 0.01);
    EXPECT_NEAR(h, 0.0, 0.01);
    EXPECT_EQ(get_alpha(c), 0xFFu);

    // A light reference: the colour goes darker than it.
    c = 0x80FFC0C0u;
    EXPECT_TRUE(make_colours_distinct(&c, 0xFFFFC8C8u, false));
    argb_to_ahsl(c, &a, &h, &s, &l);
    double rl;
    argb_to_ahsl(0xFFFFC8C8u, nullptr, nullptr, nullptr, &rl);
    EXPECT_NEAR(l, rl - 0.2, 0.01);
    EXPECT_EQ(get_alpha(c), 0x80u);

    // Hues, saturations or lightnesses 0.2 apart are distinct already.
    const COLOUR distinct[][2] = {{0xFFFF0000u, 0xFF00FF00u}, {0xFF808080u, 0xFFC04040u}, {0xFF202020u, 0xFF808080u}};
    for (const auto& pair : distinct)
    {
        c = pair[0];
        EXPECT_FALSE(make_colours_distinct(&c, pair[1], false)) << std::hex << pair[0];
        EXPECT_EQ(c, pair[0]);
    }
}

TEST(ColourConversion, ShiftLightnessTurnsBackAtTheEnds)
{
    const struct
    {
        COLOUR colour;
        double amount;
        double expected_lightness;
    } cases[] = {
        {0xFF808080u, 0.2, 128 / 255.0 + 0.2},
        {0xFFF0F0F0u, 0.2, 240 / 255.0 - 0.2}, // would pass 1: goes down instead
        {0xFF808080u, -0.2, 128 / 255.0 - 0.2},
        {0xFF101010u, -0.2, 16 / 255.0 + 0.2}, // would pass 0: goes up instead
    };
    for (const auto& c : cases)
    {
        COLOUR out = 0;
        EXPECT_EQ(shift_lightness(&out, c.colour, c.amount), out);
        double l;
        argb_to_ahsl(out, nullptr, nullptr, nullptr, &l);
        EXPECT_NEAR(l, c.expected_lightness, 1.0 / 255) << std::hex << c.colour << " by " << c.amount;
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "reports/person/season_rate_text.h"
#include "util/number_texts.h"

namespace season_rate_text_test
{
std::string get_old_text(double x, int32_t decimals, bool no_lead_zero)
{
    switch (decimals)
    {
    case 1:
        return no_lead_zero ? double_to_string_1_no_lead_zero(x) : double_to_string_1(x);
    case 2:
        return no_lead_zero ? double_to_string_2_no_lead_zero(x) : double_to_string_2(x);
    default:
        return no_lead_zero ? double_to_string_3_no_lead_zero(x) : double_to_string_3(x);
    }
}

// Returns how many texts differed from the number formatter's, naming the first few.
int32_t count_differences(double x, int32_t& reported)
{
    int32_t differences = 0;
    for (int32_t decimals = 1; decimals <= 3; ++decimals)
        for (bool no_lead_zero : {false, true})
        {
            char buffer[RATE_TEXT_SIZE];
            const std::string text = get_rate_text(x, decimals, no_lead_zero, buffer);
            const std::string old = get_old_text(x, decimals, no_lead_zero);
            char written[RATE_TEXT_SIZE];
            const int32_t length = write_rate_text(x, decimals, no_lead_zero, written);
            if (text == old && std::string(written) == old && length == static_cast<int32_t>(old.size()))
                continue;
            ++differences;
            if (reported++ < 10)
                ADD_FAILURE() << "x " << x << " (" << std::hexfloat << x << std::defaultfloat << ") decimals "
                              << decimals << " no lead zero " << no_lead_zero << ": " << text << " vs "
                              << old;
        }
    return differences;
}

// The edges: zeros of both signs, the smallest numbers, exact ties (odd sixteenths at
// three decimals, eighths at two, quarters at one) that go to the even digit, the numbers
// either side of every rounding midpoint, a rate rounding up to 1, the largest numbers the
// integer path takes and the ones it leaves to the formatter.
TEST(SeasonRateText, EdgeNumbersPrintAsTheNumberFormatterPrintsThem)
{
    int32_t reported = 0;
    int32_t differences = 0;
    const double edges[] = {0.0,
                            -0.0,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            0.0005,
                            0.0625,
                            0.1875,
                            0.3125,
                            0.4375,
                            0.5625,
                            0.9375,
                            1.0625,
                            0.125,
                            0.375,
                            0.875,
                            0.25,
                            0.75,
                            2.25,
                            0.05,
                            0.15,
                            0.35,
                            0.9995,
                            0.99949999999999994,
                            0.9996,
                            0.99999999,
                            1.0,
                            9.95,
                            99.995,
                            999999999.9995,
                            999999999.0,
                            1e9,
                            1e300,
                            -0.0004,
                            -1.5,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double x : edges)
        differences += count_differences(x, reported);
    // Either side of every midpoint of the three-decimal grid below 20, and of the coarser
    // grids' midpoints, which are among them.
    for (int32_t k = 0; k < 40000; ++k)
    {
        const double midpoint = (2.0 * k + 1.0) / 2000.0;
        for (double x : {midpoint, std::nextafter(midpoint, 0.0), std::nextafter(midpoint, 100.0)})
            differences += count_differences(x, reported);
    }
    EXPECT_EQ(differences, 0);
}

// The rates a season row prints: averages, on-base and slugging of every count of hits
// and at-bats a season holds, their sums, and earned run averages of every innings count.
TEST(SeasonRateText, SeasonRatesPrintAsTheNumberFormatterPrintsThem)
{
    int32_t reported = 0;
    int32_t differences = 0;
    for (int32_t ab = 1; ab <= 700; ++ab)
        for (int32_t h = 0; h <= ab; h += 1 + ab / 100)
        {
            const double avg = static_cast<double>(h) / ab;
            const double slg = static_cast<double>(h + h / 3) / ab;
            const double obp = static_cast<double>(h + ab / 10) / static_cast<double>(ab + ab / 10);
            for (double x : {avg, slg, obp, slg + obp})
                differences += count_differences(x, reported);
        }
    for (int32_t ip = 0; ip <= 300; ++ip)
        for (int32_t ipf = 0; ipf <= 2; ++ipf)
            for (int32_t er = 0; er <= 150; er += 1 + ip / 60)
                if (ip + ipf > 0)
                    differences += count_differences(9.0 * er / (ip + ipf * 0.333), reported);
    EXPECT_EQ(differences, 0);
}
} // namespace season_rate_text_test

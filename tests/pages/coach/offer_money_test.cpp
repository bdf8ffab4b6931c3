// Money on the contract page: dollars grouped by three from the right, the sign after
// the dollar sign, the extremes of the field included.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pages/coach/offer_summary.h"

TEST(OfferMoney, GroupsOfThreeFromTheRight)
{
    const struct
    {
        int64_t amount;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {999, "$999"},
        {1000, "$1,000"},
        {12345, "$12,345"},
        {1234567, "$1,234,567"},
        {-1500, "$-1,500"},
        {-999, "$-999"},
        {INT64_C(-9223372036854775807) - 1, "$-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, format_offer_money(c.amount)) << c.amount;
}

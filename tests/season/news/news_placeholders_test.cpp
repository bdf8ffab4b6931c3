#include <gtest/gtest.h>

#include <string>

#include "season/news/news_placeholders.h"

namespace
{
TEST(NewsPlaceholders, OnePassFirstOccurrenceInListedOrder)
{
    const NEWS_PLACEHOLDERS values = {{"%n", "Al %h%ot"}, {"%ot", "Owls"}, {"%hr", "3"}, {"%h", "4"}};
    const struct
    {
        const char* pattern;
        const char* expected;
    } cases[] = {
        // An inserted name is never searched again.
        {"%n goes %h against the %ot", "Al %h%ot goes 4 against the Owls"},
        // "%hr" wins over the "%h" it begins with; a second "%hr" is then read as "%h".
        {"%hr HR, %h H", "3 HR, 4 H"},
        {"%hr-%hr", "3-4r"},
        // Each mark is filled once; a missing mark is simply not there.
        {"%h and %h", "4 and %h"},
        {"no marks %x %", "no marks %x %"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(fill_news_placeholders(c.pattern, values).c_str()), c.expected) << c.pattern;
}
} // namespace

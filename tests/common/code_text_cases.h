#pragma once
// One table of cases for the functions that turn a code into a text.
#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kwel_test
{
using CODE_TEXT = std::function<KWEL_STRING(int64_t)>;

struct CODE_CASE
{
    const char* function;
    CODE_TEXT text;
    int64_t code;
    const char* expected;
};

inline void check_cases(const CODE_CASE* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_STREQ(cases[i].text(cases[i].code).c_str(), cases[i].expected)
            << cases[i].function << " " << cases[i].code;
}
} // namespace kwel_test

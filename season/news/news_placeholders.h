#pragma once
// Fills the "%x" marks of a news or history template. The marks are tried in the order
// given at every "%" of one left-to-right walk, so a mark that begins another ("%h" of
// "%hr") must come after it; each mark is filled at its first occurrence only, and an
// inserted value is never searched again, so a name holding "%h" stays as it is.
#include <string>
#include <utility>
#include <vector>

#include "platform/kwel_string.h"

using NEWS_PLACEHOLDERS = std::vector<std::pair<const char*, std::string>>;

KWEL_STRING fill_news_placeholders(const char* pattern, const NEWS_PLACEHOLDERS& values);

/*
 * Copies a template character by character into a string, swapping each known mark for its value
 * on the way.
 */
#include "season/news/news_placeholders.h"

#include <cstring>

KWEL_STRING fill_news_placeholders(const char* pattern, const NEWS_PLACEHOLDERS& values)
{
    std::vector<bool> used(values.size(), false);
    std::string out;
    for (const char* at = pattern != nullptr ? pattern : ""; *at != 0;)
    {
        // values.size() stands for "no mark matched"; the search stops at the first match, and an
        // unknown % is copied as plain text.
        size_t which = values.size();
        if (*at == '%')
            for (size_t k = 0; k < values.size() && which == values.size(); ++k)
                if (!used[k] && std::strncmp(at, values[k].first, std::strlen(values[k].first)) == 0)
                    which = k;
        if (which == values.size())
        {
            out.push_back(*at++);
            continue;
        }
        used[which] = true;
        out.append(values[which].second);
        at += std::strlen(values[which].first);
    }
    return KWEL_STRING(out.c_str());
}

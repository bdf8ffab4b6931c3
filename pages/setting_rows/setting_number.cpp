#include "pages/setting_rows/setting_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "platform/kwel_string.h"

double parse_setting_number(std::string_view text, bool decimal)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (!decimal)
    {
        int64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (end == first)
            return 0;
        if (error == std::errc::result_out_of_range)
            return negative ? -9.2e18 : 9.2e18;
        return negative ? -static_cast<double>(value) : static_cast<double>(value);
    }
    // from_chars reads no sign of its own here (taken above) and no "inf" or "nan":
    // a typed field holds digits, a point and an exponent at most.
    if (first == last || !(*first == '.' || (*first >= '0' && *first <= '9')))
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (end == first)
    {
        // A lone "." (the first key of ".850") reads as nothing yet.
        return 0;
    }
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

double parse_setting_coefficient(std::string_view text, double old_value)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const size_t sign = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const bool digits = i < text.size() && ((text[i] >= '0' && text[i] <= '9') ||
                                            (text[i] == '.' && i + 1 < text.size() && text[i + 1] >= '0' &&
                                             text[i + 1] <= '9'));
    if (!digits)
    {
        // "inf" and "nan" name no finite factor: the old one stays. An empty text,
        // letters, a lone sign or point hold no number yet.
        std::string rest(text.substr(i, 3));
        for (char& ch : rest)
            ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        return rest == "inf" || rest == "nan" ? old_value : 1.0;
    }
    double value = 0;
    const char* first = text.data() + i;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (end == first || error == std::errc::result_out_of_range || !std::isfinite(value))
        return old_value;
    if (text[sign] == '-')
        value = -value;
    if (value == 0)
        return 1.0;
    return value > 0 ? value : old_value;
}

int32_t parse_setting_money(const DATABASE* game, const char* text)
{
    KWEL_STRING copy(text != nullptr ? text : "");
    // An amount of money is never below 0; the reading saturates at the top.
    if (game == nullptr)
        return static_cast<int32_t>(std::clamp(parse_setting_number(copy.c_str(), false), 0.0, 2147483647.0));
    return std::max<int32_t>(0, game->parse_money(copy));
}

double parse_setting_money_value(const DATABASE* game, const char* text)
{
    KWEL_STRING copy(text != nullptr ? text : "");
    if (game == nullptr)
        return parse_setting_number(copy.c_str(), true);
    return game->parse_money_value(copy);
}

std::string format_setting_decimal(double value, int32_t precision)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(precision), value);
    std::string text = buffer;
    if (text.size() > 1 && text[0] == '0' && text[1] == '.')
        text.erase(0, 1);
    return text;
}

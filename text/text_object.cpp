/*
 * Turns the source of one text into a stored template and writes finished sentences from it.
 * set_text() swaps each group of alternatives for a numbered reference, drops comments and
 * unescapes quotes; produce_text() puts the next word of each group in place of its reference and
 * counts the use. The number is the group's index in the alternatives array, so array and template
 * must change together. reset_usage() clears the flags and settles anew whether the text is
 * enabled.
 */
#include "text/text_object.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "text/text_alternatives.h"
#include "text/text_settings.h"
#include "util/random_numbers.h"

namespace text_object_impl
{
// Groups "{a|b}" become "[$n]"; an unmatched "{" ends the scan and stays as written.
std::string replace_groups(const std::string& source, PTRARRAY& alternatives)
{
    std::string out;
    size_t pos = 0;
    while (pos < source.size())
    {
        const size_t open = source.find('{', pos);
        if (open == std::string::npos)
            break;
        // The first "}" closes a group, so groups don't nest. With an empty array, "a {b|c} d"
        // becomes "a [$0] d".
        const size_t close = source.find('}', open + 1);
        if (close == std::string::npos)
            break;
        out.append(source, pos, open - pos);
        auto* group = new TEXT_ALTERNATIVES();
        group->set_from_string(source.substr(open + 1, close - open - 1).c_str());
        alternatives.add(group);
        out += "[$" + std::to_string(alternatives.count - 1) + "]";
        pos = close + 1;
    }
    out.append(source, pos, std::string::npos);
    return out;
}

// "[" followed by anything but "%" or "$" opens a comment that runs to the next "]".
std::string remove_comments(std::string text)
{
    size_t pos = 0;
    while (pos < text.size())
    {
        if (text[pos] == '[' && pos + 1 < text.size() && text[pos + 1] != '%' && text[pos + 1] != '$')
        {
            const size_t close = text.find(']', pos + 1);
            if (close != std::string::npos)
            {
                text.erase(pos, close - pos + 1);
                // pos already stands on the character after the comment; advancing it would miss a
                // second comment right behind.
                continue;
            }
        }
        ++pos;
    }
    return text;
}

void replace_all(std::string& text, const char* pattern, const char* replacement)
{
    const std::string from(pattern);
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos)
    {
        text.replace(pos, from.size(), replacement);
        pos += std::char_traits<char>::length(replacement);
    }
}
}  // namespace text_object_impl

TEXT_OBJECT::~TEXT_OBJECT()
{
    for (int32_t i = 0; i < conditions.count; ++i)
        delete static_cast<TEXT_CONDITION*>(conditions.items[i]);
    for (int32_t i = 0; i < alternatives.count; ++i)
        delete static_cast<TEXT_ALTERNATIVES*>(alternatives.items[i]);
    conditions.free_all();
    alternatives.free_all();
}

void TEXT_OBJECT::set_text(const char* source)
{
    using namespace text_object_impl;
    for (int32_t i = 0; i < alternatives.count; ++i)
        delete static_cast<TEXT_ALTERNATIVES*>(alternatives.items[i]);
    // Emptying the array makes the new groups count from 0 again.
    alternatives.free_all();
    // Groups are cut out first, so a bracketed remark inside a group goes to TEXT_ALTERNATIVES and
    // isn't removed here.
    std::string prepared = remove_comments(replace_groups(source ? source : "", alternatives));
    replace_all(prepared, "\\\"", "\"");
    replace_all(prepared, "\\'", "'");
    text = KWEL_STRING(prepared.c_str(), static_cast<int32_t>(prepared.size()) + 1);
}

void TEXT_OBJECT::produce_text(KWEL_STRING& out, int32_t category_id)
{
    used_x1 = 1;
    used_x2 = 1;
    ++usage_count;
    ++total_use_count;
    out.assign(text.c_str());
    for (int32_t i = 0; i < alternatives.count; ++i)
    {
        // "[$i]", written by hand: a narrated game fills some 750 of these.
        char reference[24] = "[$";
        // Two bytes are held back for the "]" and the terminator; the 20 left hold any 32-bit
        // number.
        const auto digits = std::to_chars(reference + 2, reference + sizeof reference - 2, i);
        digits.ptr[0] = ']';
        digits.ptr[1] = '\0';
        const KWEL_STRING word = static_cast<TEXT_ALTERNATIVES*>(alternatives.items[i])->get_next();
        out.replace(reference, word.c_str());
    }
    if (text_settings.add_debug_info_to_in_game_commentary)
    {
        char prefix[48];
        std::snprintf(prefix, sizeof prefix, "[%ld-%ld] ", static_cast<long>(category_id), static_cast<long>(id));
        KWEL_STRING tagged(prefix);
        tagged.append(out);
        out = tagged;
    }
}

void TEXT_OBJECT::reset_usage()
{
    usage_count = 0;
    used_x1 = 0;
    used_x2 = 0;
    enabled = 1;
    // A negative chance keeps the text enabled. Otherwise one roll decides until the next reset: a
    // chance of 30.9 is cut to 30, so a roll of 30 enables the text and 31 doesn't.
    // total_use_count isn't cleared and keeps counting for the log.
    if (usage_chance_for_game >= 0.0)
        enabled = get_random_number(100) <= static_cast<int32_t>(usage_chance_for_game) ? 1 : 0;
    for (int32_t i = 0; i < alternatives.count; ++i)
        static_cast<TEXT_ALTERNATIVES*>(alternatives.items[i])->reset();
}

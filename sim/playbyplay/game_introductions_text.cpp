// Placeholders are filled in one pass so that a value (a team called "%c", a player
// whose name holds "%h") can never be mistaken for a placeholder of its own phrase.
#include "sim/playbyplay/game_introductions_text.h"

#include <cstring>
#include <string>

#include "platform/translation.h"
#include "sim/engine/game.h"
#include "text/text_engine.h"
#include "util/number_texts.h"

KWEL_STRING fill_introduction_placeholders(const char* phrase, std::initializer_list<INTRODUCTION_FILL> fills)
{
    std::string out;
    if (phrase == nullptr)
        return KWEL_STRING("");
    // Each placeholder is filled once, like a single replace of its first occurrence.
    uint64_t used = 0;
    for (const char* at = phrase; *at != '\0';)
    {
        int32_t best = -1;
        size_t best_length = 0;
        if (*at == '%')
        {
            int32_t index = 0;
            for (const INTRODUCTION_FILL& fill : fills)
            {
                const size_t length = fill.placeholder != nullptr ? std::strlen(fill.placeholder) : 0;
                if (length > best_length && index < 64 && (used & (uint64_t{1} << index)) == 0 &&
                    std::strncmp(at, fill.placeholder, length) == 0)
                {
                    best = index;
                    best_length = length;
                }
                ++index;
            }
        }
        if (best < 0)
        {
            // The text up to the next placeholder goes in as one run.
            const char* next = std::strchr(at + 1, '%');
            const size_t run = next != nullptr ? static_cast<size_t>(next - at) : std::strlen(at);
            out.append(at, run);
            at += run;
            continue;
        }
        used |= uint64_t{1} << best;
        const char* value = (fills.begin() + best)->value;
        if (value != nullptr)
            out.append(value);
        at += best_length;
    }
    return KWEL_STRING(out.c_str());
}

KWEL_STRING get_counted_phrase(int32_t count, const char* one_form, const char* plural_suffix)
{
    if (count == 1)
        return KWEL_STRING(translate(one_form));
    KWEL_STRING text(long_to_temp_string(count));
    text.append(translate(plural_suffix));
    return text;
}

KWEL_STRING get_introduction_category_text(const GAME& game, int32_t category, const void* person)
{
    if (g_text_engine == nullptr)
        return KWEL_STRING("");
    if (person == nullptr)
        return g_text_engine->get_text(category, &game, GAME_OBJECT);
    return g_text_engine->get_text(category, &game, GAME_OBJECT, person, PERSON_OBJECT, game.league, LEAGUE_OBJECT);
}

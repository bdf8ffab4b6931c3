/*
 * Splits a "|"-separated text into heap-allocated words, shuffles them once, then hands them out
 * in turn through a shared cursor. Both getters advance that cursor, so mixing them continues one
 * sequence.
 */
#include "text/text_alternatives.h"

#include <cstring>
#include <string>

#include "util/random_numbers.h"

void shuffle_randomly(PTRARRAY& list)
{
    // Fisher-Yates: every order equally likely, each draw from the game's generator.
    for (int32_t i = list.count - 1; i > 0; --i)
    {
        // The draw less one is the index: at i = 3, a draw of 2 swaps items 3 and 1.
        const int32_t j = get_random_number(i + 1) - 1;
        if (j < 0 || j == i)
            continue;
        void* item = list.items[i];
        list.items[i] = list.items[j];
        list.items[j] = item;
    }
}

TEXT_ALTERNATIVES::~TEXT_ALTERNATIVES()
{
    // The list holds untyped pointers, so each needs its cast for the string's destructor to run.
    for (int32_t i = 0; i < strings.count; ++i)
        delete static_cast<KWEL_STRING*>(strings.items[i]);
    strings.free_all();
}

void TEXT_ALTERNATIVES::set_from_string(const char* text)
{
    // Null becomes one empty word, not an empty group.
    const char* part = text ? text : "";
    while (true)
    {
        const char* bar = std::strchr(part, '|');
        const size_t length = bar ? static_cast<size_t>(bar - part) : std::strlen(part);
        // The temporary string supplies the terminator that a part ending at a bar lacks.
        auto* word = new KWEL_STRING(std::string(part, length).c_str(), 0);
        strings.add(word);
        if (!bar)
            break;
        part = bar + 1;
    }
    shuffle_randomly(strings);
}

KWEL_STRING TEXT_ALTERNATIVES::get_next()
{
    if (strings.count == 0)
        return KWEL_STRING("");
    // next_index is public, so it is checked before indexing.
    if (next_index < 0 || next_index >= strings.count)
        next_index = 0;
    KWEL_STRING word(*static_cast<KWEL_STRING*>(strings.items[next_index]));
    next_index = (next_index + 1) % strings.count;
    return word;
}

const char* TEXT_ALTERNATIVES::take_next()
{
    if (strings.count == 0)
        return "";
    if (next_index < 0 || next_index >= strings.count)
        next_index = 0;
    const char* word = static_cast<const KWEL_STRING*>(strings.items[next_index])->c_str();
    next_index = (next_index + 1) % strings.count;
    return word;
}

void TEXT_ALTERNATIVES::reset()
{
    next_index = 0;
    // The word used last may come first again.
    shuffle_randomly(strings);
}

#pragma once
// The small text tools of the introductions: filling %-placeholders in one pass, and the
// counted phrases ("one hit", "3 hits") the batter notes are made of.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/kwel_string.h"
#include "util/random_numbers.h"

class GAME;

// One of the phrases, chosen by one draw of their number.
template <size_t N> const char* draw_introduction_phrase(const char* const (&phrases)[N])
{
    const int32_t k = get_random_number(static_cast<int32_t>(N));
    return phrases[k >= 1 && k <= static_cast<int32_t>(N) ? k - 1 : 0];
}

// One placeholder ("%t1") and the text it stands for.
struct INTRODUCTION_FILL
{
    const char* placeholder;
    const char* value;
};

// The phrase with the first occurrence of each placeholder replaced by its value. The
// phrase is read once from left to right: where several placeholders start at the same
// place the longest wins (%tnn before %tn, %d_s before %d), and an inserted value is
// never read again, so a name that itself holds "%h" stays as it is. A placeholder the
// phrase does not hold changes nothing; a null value inserts nothing.
KWEL_STRING fill_introduction_placeholders(const char* phrase, std::initializer_list<INTRODUCTION_FILL> fills);

// "one <singular>" for 1, else the number and " <plural>" (0 included); the words are
// translated, the number is not.
KWEL_STRING get_counted_phrase(int32_t count, const char* one_form, const char* plural_suffix);

// A text of the text engine's category about the game (and, when given, the batter as
// the person and the game's league); empty without an engine.
KWEL_STRING get_introduction_category_text(const GAME& game, int32_t category, const void* person);

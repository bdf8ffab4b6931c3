#pragma once
// One group of alternative words of a text ("{a|b|c}"): the words in a random order,
// used in turn, so a word repeats only after every other word of the group was used.
#include <cstdint>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class TEXT_ALTERNATIVES
{
  public:
    TEXT_ALTERNATIVES() = default;
    ~TEXT_ALTERNATIVES();
    TEXT_ALTERNATIVES(const TEXT_ALTERNATIVES&) = delete;
    TEXT_ALTERNATIVES& operator=(const TEXT_ALTERNATIVES&) = delete;

    // Splits the text at every "|" (an empty part is an empty word) and shuffles.
    void set_from_string(const char* text);
    // The word at next_index, which then moves on (wrapping); "" for an empty group.
    KWEL_STRING get_next();
    // The same word as get_next, moving on the same way, without a copy: valid until the
    // group changes.
    const char* take_next();
    // next_index 0 and a new random order.
    void reset();

    int32_t next_index = 0;
    PTRARRAY strings{10}; // KWEL_STRING*, owned
};

// Puts the items into random order (Fisher-Yates over the utilities' generator).
void shuffle_randomly(PTRARRAY& list);

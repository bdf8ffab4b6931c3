#pragma once
// One alternative text of a category, prepared once when it is read: its groups of
// alternative words are replaced by references "[$n]", bracketed comments removed and
// escaped quotes unescaped. Conditions, usage limits and chances decide when it may be
// chosen (see text_category.h).
#include <cstdint>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

struct TEXT_CONDITION
{
    int32_t id = 0;
    double value = 0.0;
};

class TEXT_OBJECT
{
  public:
    TEXT_OBJECT() = default;
    ~TEXT_OBJECT();
    TEXT_OBJECT(const TEXT_OBJECT&) = delete;
    TEXT_OBJECT& operator=(const TEXT_OBJECT&) = delete;

    // Prepares the source text (groups, comments, escapes) into text.
    void set_text(const char* source);
    // Counts the use, fills each group reference with the group's next word and, with
    // the debug setting, prefixes "[category-id] ".
    void produce_text(KWEL_STRING& out, int32_t category_id);
    // Usage counters and flags back to a game's start; chance test for the game.
    void reset_usage();
    void clear_x1_usage() { used_x1 = 0; }

    bool has_conditions() const { return conditions.count > 0; }
    TEXT_CONDITION* get_condition(int32_t i) const { return static_cast<TEXT_CONDITION*>(conditions.items[i]); }

    KWEL_STRING text;
    int32_t usage_count = 0;
    int32_t total_use_count = 0;
    int32_t id = 0;
    PTRARRAY conditions{10};    // TEXT_CONDITION*, owned
    PTRARRAY exclusions_x1{10}; // TEXT_OBJECT*, borrowed
    PTRARRAY exclusions_x2{10}; // TEXT_OBJECT*, borrowed
    PTRARRAY alternatives{10};  // TEXT_ALTERNATIVES*, owned
    double usage_chance_for_game = -1.0;
    uint8_t enabled = 1;
    uint8_t only_once_per_x1 = 0;
    uint8_t used_x1 = 0;
    uint8_t only_once_per_x2 = 0;
    uint8_t used_x2 = 0;
    int16_t usage_chance = -1;
};

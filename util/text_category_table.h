#pragma once
// One entry of a reader's table of text categories: the category id it asks the text
// file for and the kinds of the objects it passes, slot by slot. Each reader keeps its
// table next to its code; the text-file lint walks them all, so a category that the code
// asks for and the file lacks (or the other way round) fails a test instead of showing
// "#Error: category not found" in a message.
#include <cstdint>

// The text engine's object kinds, repeated here so that readers below the text engine
// can name them; NONE is a slot left empty.
namespace text_slot
{
constexpr int32_t NONE = 0;
constexpr int32_t GAME = 1;
constexpr int32_t PERSON = 7;
constexpr int32_t TEAM = 8;
constexpr int32_t STRING = 9;
constexpr int32_t SUBLEAGUE = 10;
constexpr int32_t LEAGUE = 11;
constexpr int32_t OFFER = 12;
constexpr int32_t SLOTS = 5;

// Flags of an entry: the bit of a slot (0..4) whose object the reader may pass as null;
// ONE_LINE for a text the reader shows on one line (a subject, a phrase inside a
// sentence), which never holds a line break; STATISTICS for a reader that fills the
// person's working statistics totals first (the season, the game, the career, the
// projection), the only texts that may quote them.
constexpr uint8_t optional(int32_t slot)
{
    return static_cast<uint8_t>(1u << slot);
}
constexpr uint8_t OPTIONAL_SLOTS = 0x1F;
constexpr uint8_t STATISTICS = 0x40;
constexpr uint8_t ONE_LINE = 0x80;
} // namespace text_slot

struct TEXT_CATEGORY_USE
{
    int32_t id;
    const char* reader;
    int32_t kinds[text_slot::SLOTS];
    uint8_t flags = 0;
    // Texts the file must hold at least (a category waiting for its issue's texts holds
    // fewer than the usual two).
    uint8_t fewest_texts = 2;
};

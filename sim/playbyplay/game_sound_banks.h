#pragma once
// The words that sort the files of the sounds folder into the banks of the ballpark sound.
// A file belongs to the bank of the first word, in this order, that its name contains
// (case-sensitively); a name holding none of them is a named sound, played by name. The
// two crowd loops are fixed files outside the sorting (they hold no word, so the folder
// listing puts them among the named sounds, where no name cue asks for them).
#include <cstdint>

struct GAME_SOUND_BANK_WORD
{
    const char* word;
    int32_t category; // the GAME_SOUND_CATEGORY and mixer channel of the bank
};

constexpr int32_t GAME_SOUND_CROWD_ONE = 1;
constexpr int32_t GAME_SOUND_CROWD_TWO = 2;
constexpr int32_t GAME_SOUND_NAMED = 13;
constexpr const char* GAME_SOUND_CROWD_ONE_FILE = "crowd1.wav";
constexpr const char* GAME_SOUND_CROWD_TWO_FILE = "crowd2.wav";

// In the order the names are tested.
constexpr GAME_SOUND_BANK_WORD GAME_SOUND_BANK_WORDS[] = {
    {"cheer_light", 3}, {"cheer_heavy", 4}, {"boo_light", 5}, {"boo_heavy", 6},       {"catch_ball", 7},
    {"bunt", 8},        {"hit_normal", 9},  {"hit_hard", 10}, {"ooh", 11},            {"rally", 12},
    {"out", 14},        {"safe", 15},       {"strike_three", 16}, {"slide", 17},
};

// The bank of a file name: the category of the first word it contains, else the named
// sounds.
constexpr int32_t get_game_sound_bank(const char* name)
{
    for (const GAME_SOUND_BANK_WORD& bank : GAME_SOUND_BANK_WORDS)
    {
        for (const char* at = name; *at != '\0'; ++at)
        {
            const char* a = at;
            const char* w = bank.word;
            while (*w != '\0' && *a == *w)
            {
                ++a;
                ++w;
            }
            if (*w == '\0')
                return bank.category;
        }
    }
    return GAME_SOUND_NAMED;
}

static_assert(get_game_sound_bank("cheer_light_out.wav") == 3, "the first word of the order decides");
static_assert(get_game_sound_bank("Cheer_light.wav") == GAME_SOUND_NAMED, "the test is case-sensitive");
static_assert(get_game_sound_bank(GAME_SOUND_CROWD_ONE_FILE) == GAME_SOUND_NAMED, "the crowd loops hold no word");

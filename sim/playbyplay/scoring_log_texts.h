#pragma once
// The texts every scoring-log line shares, as plain characters: the count that leads a
// line and the opening of the batted ball's text (game_scoring_log.cpp; the hit
// location's text is get_hit_location_text's). The line writers build their lines from
// them without a string of their own per piece.
#include <cstdint>

// Room format_count_prefix needs.
constexpr int32_t COUNT_PREFIX_SIZE = 40;

// "balls-strikes: " (" Pitch: " in the short mode) into out, zero-terminated; answers its
// length. The prefix leads most of the lines a game writes, nearly always in the log's
// own mode with a count of one digit each: that one is written where it is asked for,
// always (the writers' unit is large enough for the compiler to stop inlining it).
int32_t format_any_count_prefix(char* out, int32_t balls, int32_t strikes, bool short_mode);
[[gnu::always_inline]] inline int32_t format_count_prefix(char* out, int32_t balls, int32_t strikes,
                                                          bool short_mode)
{
    if (short_mode || static_cast<uint32_t>(balls) > 9u || static_cast<uint32_t>(strikes) > 9u)
        return format_any_count_prefix(out, balls, strikes, short_mode);
    out[0] = static_cast<char>('0' + balls);
    out[1] = '-';
    out[2] = static_cast<char>('0' + strikes);
    out[3] = ':';
    out[4] = ' ';
    out[5] = '\0';
    return 5;
}
// " (Groundball, ", " (Line Drive, ", " (Flyball, ", " (Popup, " by ball type; " (" for
// any other type.
struct BALL_TYPE_OPENING
{
    const char* text;
    int32_t length;
};
inline constexpr BALL_TYPE_OPENING ball_type_openings[] = {
    {" (Groundball, ", 14}, {" (Line Drive, ", 14}, {" (Flyball, ", 11}, {" (Popup, ", 9}, {" (", 2}};
// The opening with its length: a ball in play writes it on every line of its play.
constexpr const BALL_TYPE_OPENING& get_sized_ball_type_opening(int32_t ball_type)
{
    constexpr int32_t types = static_cast<int32_t>(sizeof ball_type_openings / sizeof ball_type_openings[0]) - 1;
    return ball_type_openings[ball_type >= 0 && ball_type < types ? ball_type : types];
}
constexpr const char* get_ball_type_opening(int32_t ball_type)
{
    return get_sized_ball_type_opening(ball_type).text;
}

// The "[%x]" and tab that lead a line of the kind (1 a pitch, 2 an entry, 3 a play, 4 a
// half-inning's end); empty for any other kind.
inline const char* get_kind_prefix(int32_t kind)
{
    constexpr const char* prefixes[] = {"", "[%T]\t", "[%B]\t", "[%N]\t", "[%F]\t"};
    return kind >= 1 && kind <= 4 ? prefixes[kind] : "";
}

inline int32_t get_kind_prefix_length(int32_t kind)
{
    return kind >= 1 && kind <= 4 ? 5 : 0;
}

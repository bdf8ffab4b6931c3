// The game's scoring log as a text file, and a plain description of the current batted
// ball for whoever tunes the ball-in-play model.
#include "platform/kwel_string.h"
#include "platform/text_file.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "util/file_operations.h"
#include "util/kept_game_file.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"
#include "util/vocabulary_texts.h"

#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game_log_file_impl
{
// Whether the log holds a character past ASCII or the escape of a run, either of which
// the UTF-8 form of the file must convert. Every log of every game is read through
// whole: sixty-four bytes a step, the answers folded together and asked once at the end.
bool needs_conversion(const char* text, int32_t length)
{
    int32_t i = 0;
    unsigned char found = 0;
#if defined(__SSE2__)
    const __m128i escape = _mm_set1_epi8(TEXT_ESCAPE_RUN);
    const auto load = [text](int32_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at)); };
    // A byte past ASCII sets its sign bit in high; an escape sets a whole byte of runs.
    __m128i high = _mm_setzero_si128();
    __m128i runs = _mm_setzero_si128();
    for (; i + 64 <= length; i += 64)
    {
        const __m128i a = load(i);
        const __m128i b = load(i + 16);
        const __m128i c = load(i + 32);
        const __m128i d = load(i + 48);
        high = _mm_or_si128(high, _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)));
        runs = _mm_or_si128(runs, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, escape), _mm_cmpeq_epi8(b, escape)),
                                               _mm_or_si128(_mm_cmpeq_epi8(c, escape), _mm_cmpeq_epi8(d, escape))));
    }
    for (; i + 16 <= length; i += 16)
    {
        const __m128i a = load(i);
        high = _mm_or_si128(high, a);
        runs = _mm_or_si128(runs, _mm_cmpeq_epi8(a, escape));
    }
    found = _mm_movemask_epi8(_mm_or_si128(high, runs)) != 0 ? 1 : 0;
#endif
    for (; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        found |= (c & 0x80) != 0 || c == static_cast<unsigned char>(TEXT_ESCAPE_RUN) ? 1 : 0;
    }
    return found != 0;
}

// The text of value in a list, or fallback outside it.
template <size_t N> const char* pick(const char* const (&texts)[N], int32_t value, const char* fallback)
{
    return value >= 0 && value < static_cast<int32_t>(N) ? texts[value] : fallback;
}

constexpr const char* ball_type_texts[] = {"Groundball", "Line Drive", "Flyball", "Popup"};
constexpr const char* speed_texts[] = {"Slow", "Normal", "Hard"};
constexpr const char* depth_texts[] = {"Very Short", "Short", "Normal", "Deep", "Very Deep"};
constexpr const char* difficulty_texts[] = {"Very Easy", "Easy", "Normal", "Hard", "Very Hard"};
// Directions 1..9.
constexpr const char* direction_texts[] = {"Down third-base line", "Toward third", "Between third and short",
                                           "Toward short", "Up the middle", "Toward second baseman",
                                           "Between second and first", "Toward first", "Down first-base line"};

void add_line(GAME& game, const char* label, const char* value)
{
    KWEL_STRING line(label);
    line.append(value);
    game.add_pbp_line(line.c_str());
}
} // namespace game_log_file_impl

void GAME::write_game_log()
{
    using namespace game_log_file_impl;
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_TXT_LEAGUES);
    if (folder == nullptr || scheduled_game == nullptr)
        return;
    KWEL_STRING name("log_");
    name.append_long(scheduled_game->game_id).append(".txt");
    // The report site's change snapshot learns from this that its listing is out of date.
    count_history_write();
    // The log is held as the file's lines already; text files on disk are UTF-8, and
    // only a log with a character past ASCII needs converting.
    const char* text = scoring_log.c_str();
    const int32_t length = scoring_log.get_length();
    // Kept compressed, as the box scores: a season of every league keeps tens of
    // thousands.
    if (!needs_conversion(text, length))
        write_kept_file(*folder, name.c_str(), text, static_cast<size_t>(length > 0 ? length : 0));
    else
    {
        const std::string utf8 = convert_internal_to_utf8(text);
        write_kept_file(*folder, name.c_str(), utf8.data(), utf8.size());
    }
}

void GAME::write_debug_play_description()
{
    using namespace game_log_file_impl;
    if (fielder <= 0)
        add_pbp_line("Fielded by NO ONE :(");
    else
        add_line(*this, "Fielded by ", get_position_string(static_cast<uint8_t>(fielder), false).c_str());
    add_line(*this, "Balltype: ", pick(ball_type_texts, ball_type, "UNKNOWN!"));
    add_line(*this, "Ball Location: ",
             hit_location >= 0 && hit_location <= HIT_LOCATION_LAST_IN_PLAY ? hit_location_info[hit_location].text
                                                                             : "UNKNOWN");
    add_line(*this, "Ball Speed: ", pick(speed_texts, ball_speed, "UNKNOWN"));
    if (ball_type != BALL_TYPE_GROUND_BALL)
        add_line(*this, "Flyball Depth: ", pick(depth_texts, ball_depth, "UNKNOWN"));
    else
    {
        add_line(*this, "Groundball Direction: ", pick(direction_texts, infield_lane - 1, "UNKNOWN"));
        add_line(*this, "Groundball Depth: ", pick(depth_texts, infield_depth, "UNKNOWN"));
    }
    add_line(*this, "Ball Difficulty: ", pick(difficulty_texts, range_class, "UNKNOWN"));
    // The defence turned the drawn outcome into another one.
    if (drawn_pa_outcome > 0 && drawn_pa_outcome != pa_outcome)
        add_pbp_line("Play has been changed by defense!");
}

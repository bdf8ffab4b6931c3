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

namespace game_log_file_impl
{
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
    // only a log with a character past ASCII or the escape of a run needs converting,
    // which its packing tells.
    const char* text = scoring_log.c_str();
    const int32_t length = scoring_log.get_length();
    // Kept compressed: a season of every league keeps tens of thousands.
    if (write_kept_plain_text_file(*folder, name.c_str(), text, static_cast<size_t>(length > 0 ? length : 0),
                                   TEXT_ESCAPE_RUN) == KEPT_TEXT_WRITE::NOT_PLAIN)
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

// The scoring log's store and the pieces every line shares: the kind prefix, the count
// and the batted ball. In the live screen's short mode a line is not stored but told as
// commentary, without its markup.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/kwel_string.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/scoring_log_texts.h"

namespace game_scoring_log_impl
{
// A short-mode line is cut to this many characters before its markup is dropped.
constexpr int32_t SHORT_LINE_LIMIT = 2048;

// The entities the HTML escaper writes, back to their characters.
struct ENTITY
{
    const char* text;
    char character;
};
constexpr ENTITY entities[] = {{"&amp;", '&'},   {"&#060;", '<'}, {"&#062;", '>'}, {"&quot;", '"'},
                               {"&#039;", '\''}, {"&lt;", '<'},   {"&gt;", '>'}};

// The commentary form of a log line: the writer's own tags (player links, bold) are
// dropped, and the names the log carries escaped read as themselves again. A name can
// never open a tag here, because every name in a log line is escaped.
void make_plain_line(const char* text, KWEL_STRING& out)
{
    static char buffer[SHORT_LINE_LIMIT + 1];
    int32_t length = 0;
    // The text between tags and entities is copied as whole runs; nothing past the limit
    // is read.
    for (int32_t i = 0; i < SHORT_LINE_LIMIT && text[i] != '\0';)
    {
        const char c = text[i];
        if (c == '<')
        {
            const char* close = std::strchr(text + i + 1, '>');
            if (close == nullptr)
                break;
            i = static_cast<int32_t>(close - text) + 1;
            continue;
        }
        if (c == '&')
        {
            const ENTITY* found = nullptr;
            for (const ENTITY& entity : entities)
                if (std::strncmp(text + i, entity.text, std::strlen(entity.text)) == 0)
                    found = &entity;
            if (found != nullptr && i + static_cast<int32_t>(std::strlen(found->text)) <= SHORT_LINE_LIMIT)
            {
                buffer[length++] = found->character;
                i += static_cast<int32_t>(std::strlen(found->text));
                continue;
            }
            buffer[length++] = c;
            ++i;
            continue;
        }
        const int32_t run =
            std::min(static_cast<int32_t>(std::strcspn(text + i, "<&")), SHORT_LINE_LIMIT - i);
        std::memcpy(buffer + length, text + i, static_cast<size_t>(run));
        length += run;
        i += run;
    }
    buffer[length] = '\0';
    out.assign(buffer);
}
} // namespace game_scoring_log_impl

namespace game_scoring_log_impl
{
// Buffers of finished games, lent to the next ones: a season plays thousands of games
// and each log grows to some tens of kilobytes. A few are kept; live games on the screen
// and the other games of their date are the most that hold one at a time.
struct SPARE_BUFFER
{
    char* text;
    int32_t capacity;
};
constexpr int32_t SPARE_BUFFERS = 4;
SPARE_BUFFER spare_buffers[SPARE_BUFFERS];
int32_t spare_count = 0;
constexpr int32_t FIRST_CAPACITY = 32768;

void give_back(char* text, int32_t capacity)
{
    if (text == nullptr)
        return;
    if (spare_count < SPARE_BUFFERS)
        spare_buffers[spare_count++] = {text, capacity};
    else
        std::free(text);
}
} // namespace game_scoring_log_impl

GAME::SCORING_LOG::~SCORING_LOG()
{
    game_scoring_log_impl::give_back(text, capacity);
}

void GAME::SCORING_LOG::delete_all()
{
    length = 0;
    line_count = 0;
    if (text != nullptr)
        text[0] = '\0';
}

// Out of line: the writers that open a line inline the compare before it, and a log
// grows a few times a game at most.
[[gnu::noinline]] bool GAME::SCORING_LOG::make_room(int32_t needed)
{
    using namespace game_scoring_log_impl;
    if (text == nullptr && spare_count > 0)
    {
        const SPARE_BUFFER spare = spare_buffers[--spare_count];
        text = spare.text;
        capacity = spare.capacity;
    }
    if (needed <= capacity)
        return true;
    int32_t grown = capacity > 0 ? capacity : FIRST_CAPACITY;
    while (grown < needed)
        grown *= 2;
    char* bigger = static_cast<char*>(std::realloc(text, static_cast<size_t>(grown)));
    if (bigger == nullptr)
        return false;
    text = bigger;
    capacity = grown;
    return true;
}

void GAME::SCORING_LOG::add(const char* prefix, int32_t prefix_length, const char* line, int32_t line_length)
{
    if (prefix_length + line_length == 0)
        return;
    const int32_t needed = length + prefix_length + line_length + 2;
    // Out of memory: the line is lost, the lines before it stay.
    if (needed > capacity && !make_room(needed))
        return;
    // Nearly every line leads with its kind's prefix of five: copied as a fixed size, it
    // is two moves instead of a copy of any length.
    if (prefix_length == 5)
        std::memcpy(text + length, prefix, 5);
    else
        std::memcpy(text + length, prefix, static_cast<size_t>(prefix_length));
    length += prefix_length;
    std::memcpy(text + length, line, static_cast<size_t>(line_length));
    length += line_length;
    text[length++] = '\n';
    text[length] = '\0';
    ++line_count;
}

void GAME::add_scoring_log_line(const char* text, int32_t length, int32_t kind)
{
    using namespace game_scoring_log_impl;
    if (text == nullptr)
    {
        text = "";
        length = 0;
    }
    if (short_pbp_active)
    {
        static KWEL_STRING plain(nullptr, SHORT_LINE_LIMIT + 1);
        make_plain_line(text, plain);
        add_pbp_line(plain.c_str());
        return;
    }
    scoring_log.add(get_kind_prefix(kind), get_kind_prefix_length(kind), text, length);
}

int32_t format_any_count_prefix(char* out, int32_t balls, int32_t strikes, bool short_mode)
{
    // Formatted by hand: a count of one digit each is the usual one in the short mode too.
    if (balls >= 0 && balls <= 9 && strikes >= 0 && strikes <= 9)
    {
        out[0] = static_cast<char>('0' + balls);
        out[1] = '-';
        out[2] = static_cast<char>('0' + strikes);
        if (short_mode)
        {
            std::memcpy(out + 3, " Pitch: ", 9);
            return 11;
        }
        std::memcpy(out + 3, ": ", 3);
        return 5;
    }
    char* end = std::to_chars(out, out + 12, balls).ptr;
    *end++ = '-';
    end = std::to_chars(end, end + 12, strikes).ptr;
    const char* tail = short_mode ? " Pitch: " : ": ";
    const size_t tail_length = std::strlen(tail);
    std::memcpy(end, tail, tail_length + 1);
    return static_cast<int32_t>(end - out + static_cast<std::ptrdiff_t>(tail_length));
}

void GAME::set_count_prefix(KWEL_STRING& text) const
{
    char prefix[COUNT_PREFIX_SIZE];
    format_count_prefix(prefix, balls, strikes, short_pbp_active != 0);
    text.assign(prefix);
}

void GAME::append_ball_in_play_text(KWEL_STRING& text) const
{
    text.append(get_ball_type_opening(ball_type));
    text.append(get_hit_location_text(hit_location));
    text.append(")");
}

// The scoring log's store and the pieces every line shares: the kind prefix, the count
// and the batted ball. In the live screen's short mode a line is not stored but told as
// commentary, without its markup.
#include <cstring>

#include "platform/kwel_string.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"

namespace game_scoring_log_impl
{
// A short-mode line is cut to this many characters before its markup is dropped.
constexpr int32_t SHORT_LINE_LIMIT = 2048;

constexpr const char* kind_prefixes[] = {"", "[%T]\t", "[%B]\t", "[%N]\t", "[%F]\t"};

const char* get_kind_prefix(int32_t kind)
{
    return kind >= 1 && kind <= 4 ? kind_prefixes[kind] : "";
}

// The entities the HTML escaper writes, back to their characters.
struct ENTITY
{
    const char* text;
    char character;
};
constexpr ENTITY entities[] = {{"&amp;", '&'}, {"&#060;", '<'}, {"&#062;", '>'}, {"&quot;", '"'}, {"&#039;", '\''},
                               {"&lt;", '<'},  {"&gt;", '>'}};

// The commentary form of a log line: the writer's own tags (player links, bold) are
// dropped, and the names the log carries escaped read as themselves again. A name can
// never open a tag here, because every name in a log line is escaped.
void make_plain_line(const char* text, KWEL_STRING& out)
{
    static char buffer[SHORT_LINE_LIMIT + 1];
    int32_t length = 0;
    bool in_tag = false;
    for (int32_t i = 0; text[i] != '\0' && i < SHORT_LINE_LIMIT; ++i)
    {
        const char c = text[i];
        if (in_tag)
        {
            in_tag = c != '>';
            continue;
        }
        if (c == '<')
        {
            in_tag = true;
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
                i += static_cast<int32_t>(std::strlen(found->text)) - 1;
                continue;
            }
        }
        buffer[length++] = c;
    }
    buffer[length] = '\0';
    out.assign(buffer);
}
} // namespace game_scoring_log_impl

GAME::SCORING_LOG::~SCORING_LOG()
{
    delete_all();
}

void GAME::SCORING_LOG::delete_all()
{
    for (int32_t i = 0; i < lines.count; ++i)
        delete static_cast<KWEL_STRING*>(lines.items[i]);
    lines.clear();
}

void GAME::add_scoring_log_line(const char* text, int32_t kind)
{
    using namespace game_scoring_log_impl;
    if (text == nullptr)
        text = "";
    if (short_pbp_active)
    {
        static KWEL_STRING plain(nullptr, SHORT_LINE_LIMIT + 1);
        make_plain_line(text, plain);
        add_pbp_line(plain.c_str());
        return;
    }
    const char* prefix = get_kind_prefix(kind);
    auto* line = new KWEL_STRING(prefix, static_cast<int32_t>(std::strlen(text)) + 6);
    line->append(text);
    scoring_log.lines.add(line);
}

void GAME::set_count_prefix(KWEL_STRING& text) const
{
    text.set_long(balls);
    text.append("-").append_long(strikes).append(short_pbp_active ? " Pitch: " : ": ");
}

void GAME::append_ball_in_play_text(KWEL_STRING& text) const
{
    constexpr const char* type_texts[BALL_TYPES] = {" (Groundball, ", " (Line Drive, ", " (Flyball, ", " (Popup, "};
    text.append(ball_type >= 0 && ball_type < BALL_TYPES ? type_texts[ball_type] : " (");
    text.append(hit_location >= 0 && hit_location < HIT_LOCATION_CODES ? hit_location_info[hit_location].text
                                                                          : "UNKNOWN");
    text.append(")");
}

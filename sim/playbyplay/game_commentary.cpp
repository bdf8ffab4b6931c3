// The commentary lines of a game: every text a narrator or the scoring log hands over is
// tidied, cut into display lines at "(nl)", and each line takes the sound cues queued
// before it; with the dump setting on the lines are copied into the in-game log.
#include "sim/playbyplay/game_commentary.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/folder.h"
#include "platform/text_file.h"
#include "sim/engine/game.h"
#include "sim/engine/game_text_categories.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"
#include "util/open_game.h"

namespace game_commentary_impl
{
constexpr const char* LINE_SEPARATOR = "(nl)";
constexpr int32_t LINE_SEPARATOR_LENGTH = 4;

// The one working text of the emitter: kept for the whole run so that the commentary of
// thousands of games reuses one buffer. Main thread only, never re-entered.
std::string& get_working_text()
{
    static std::string text = [] {
        std::string reserved;
        reserved.reserve(256);
        return reserved;
    }();
    return text;
}

// The blanks a trimmed text loses: ASCII white space only, never a byte of a UTF-8 letter.
bool is_ascii_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_dump_on()
{
    return game_dump_commentary_switch != 0;
}

} // namespace game_commentary_impl

bool GAME::is_commentary_wanted() const
{
    return !auto_play || pbp_on || game_commentary_impl::is_dump_on();
}

// Appends one line with the queued cues. When the list cannot grow the line is dropped and
// the cues wait for the next one.
void GAME::emit_pbp_line(KWEL_STRING&& text)
{
    auto* line = new GAME_PBP();
    line->text = std::move(text);
    if (!pbp_lines.add(line))
    {
        delete line;
        return;
    }
    line->take_sound_cues(pending_cues);
    if (game_commentary_impl::is_dump_on())
        append_to_in_game_log(this, line->text.c_str());
}

void GAME::add_pbp_line(const char* text)
{
    using namespace game_commentary_impl;
    if (text == nullptr || !is_commentary_wanted())
        return;
    // One pass over the text: every run of blanks becomes one blank (tabs are left alone),
    // then the text is trimmed; a game tells some 400 lines.
    std::string& work = get_working_text();
    const size_t length = std::strlen(text);
    // Room for the text and the dots it may get.
    if (work.size() < length + 4)
        work.resize(length + 4);
    char* out = work.data();
    size_t kept = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c != ' ' || kept == 0 || out[kept - 1] != ' ')
            out[kept++] = c;
    }
    size_t first = 0;
    size_t last = kept;
    while (first < last && is_ascii_space(work[first]))
        ++first;
    while (last > first && is_ascii_space(work[last - 1]))
        --last;
    if (first == last)
        return;
    // Only the end of the whole text counts, so only the last line can get the dots.
    const char mark = out[last - 1];
    if (mark != '.' && mark != ',' && mark != '!' && mark != '?')
    {
        std::memcpy(out + last, "...", 3);
        last += 3;
    }
    out[last] = '\0';

    bool split = false;
    size_t from = first;
    for (const char* found = std::strstr(out + from, LINE_SEPARATOR); found != nullptr;
         found = std::strstr(out + from, LINE_SEPARATOR))
    {
        const size_t at = static_cast<size_t>(found - out);
        split = true;
        // Each piece before a separator is trimmed on its own.
        size_t begin = from;
        size_t end = at;
        while (begin < end && is_ascii_space(out[begin]))
            ++begin;
        while (end > begin && is_ascii_space(out[end - 1]))
            --end;
        out[end] = '\0';
        emit_pbp_line(KWEL_STRING(out + begin));
        from = at + LINE_SEPARATOR_LENGTH;
    }
    if (split && from == last)
        return;
    // The last piece keeps a blank that followed the separator.
    emit_pbp_line(KWEL_STRING(out + from));
}

void GAME::clear_pbp_lists()
{
    for (int32_t i = 0; i < pbp_lines.count; ++i)
        delete static_cast<GAME_PBP*>(pbp_lines.items[i]);
    pbp_lines.free_all();
    if (replay != nullptr)
        replay->lines_taken_by = nullptr;
    GAME_PBP::delete_sound_cues(pending_cues);
    // The line a steal's announcement went to is gone with the others.
    steal_line_index = -1;
}

void GAME::clear_commentary_state()
{
    ball_at_fielder = 0;
    deep_drive_said = 0;
    text_context = 0;
    steal_line_index = -1;
}

namespace game_commentary_impl
{
// Calls f once for every category of the commentary's tables the engine holds.
template <typename F> void for_each_commentary_category(F f)
{
    if (g_text_engine == nullptr)
        return;
    // A category asked for by several narrators is listed once a narrator; its usage is
    // reset once all the same, as a second reset would draw a second shuffle.
    std::unordered_set<int32_t> seen;
    auto visit = [&](const TEXT_CATEGORY_USE& use) {
        if (!seen.insert(use.id).second)
            return;
        if (TEXT_CATEGORY* category = g_text_engine->find_category(use.id))
            f(*category);
    };
    for (const TEXT_CATEGORY_USE& use : NARRATOR_TEXT_CATEGORIES)
        visit(use);
    for (const TEXT_CATEGORY_USE& use : GAME_TEXT_CATEGORIES)
        visit(use);
}
} // namespace game_commentary_impl

void GAME::reset_commentary_text_usage()
{
    COMMENTARY_RANDOM_SCOPE commentary_draws(commentary_stream);
    game_commentary_impl::for_each_commentary_category([](TEXT_CATEGORY& category) { category.reset_usage(); });
}

void GAME::clear_commentary_x1_usage()
{
    game_commentary_impl::for_each_commentary_category([](TEXT_CATEGORY& category) { category.clear_x1_usage(); });
}

void append_to_in_game_log(const GAME*, const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return;
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
    if (folder == nullptr)
        return;
    TEXT_FILE* file = folder->open_text_file(IN_GAME_LOG_NAME, 2, false);
    if (file == nullptr)
        file = folder->open_text_file(IN_GAME_LOG_NAME, 1, false);
    if (file == nullptr)
        return;
    file->write_text(text);
    file->write_text("\n");
    close_text_file(file);
}

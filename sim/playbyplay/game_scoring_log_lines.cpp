// The scoring log's line of every game event, in scorer's notation: the count, what
// happened, the fielders who handled the ball (by position number) and the batted ball.
// A line is a piece of HTML: its own markup (bold highlights, player links) is written as
// tags, and every name (player or team) is escaped as it enters the line, since names
// come from imported and other managers' files. The game log page keeps the tags and the
// short mode drops them. Nothing here draws a random number.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/kwel_string.h"
#include "platform/text_file.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/scoring_log_texts.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_scoring_log_lines_impl
{
enum LINE_KIND : int32_t
{
    KIND_STRUCTURE = 1, // "[%T]" half-innings and the end of the game
    KIND_ENTRY = 2,     // "[%B]" a player enters
    KIND_PLAY = 3,      // "[%N]"
    KIND_SUMMARY = 4,   // "[%F]" the end of a half-inning
};

using ARGS = const int32_t*;

// The one working text of the writers, kept for the whole run. A line of the log's own
// mode is built straight into the log's buffer, after the slot its kind's prefix fills
// when it is written, so it is never copied; a line of the short mode (told as
// commentary, not kept) and a line the log found no memory for are built in a text of
// the writer's own, which the log copies. Its length is known at every step and numbers
// are formatted in place. Main thread only.
class LINE_TEXT
{
  public:
    // Starts an empty line in the log, or in the writer's own text when log is null.
    void open(GAME::SCORING_LOG* log)
    {
        target = log;
        if (log != nullptr)
            if (char* at = log->open_line(FIRST_ROOM); at != nullptr)
            {
                start = end = at;
                limit = at + FIRST_ROOM;
                return;
            }
        open_own();
    }
    // Nearly every piece a line is made of is a fixed text: taken in where it is written,
    // its length is known there and the copy is a few moves instead of a count and a copy.
    [[gnu::always_inline]] LINE_TEXT& append(const char* text)
    {
        return append(text, static_cast<int32_t>(std::strlen(text)));
    }
    LINE_TEXT& append(const KWEL_STRING& text) { return append(text.c_str()); }
    [[gnu::always_inline]] LINE_TEXT& append(const char* text, int32_t length)
    {
        if (limit - end < length)
            widen(length);
        std::memcpy(end, text, static_cast<size_t>(length));
        end += length;
        return *this;
    }
    // Room for more characters written in place: where they go, and then where the
    // written ones end.
    char* room(int32_t more)
    {
        if (limit - end < more)
            widen(more);
        return end;
    }
    void written_to(char* at) { end = at; }
    // A text of a character or two (a hand), copied as it is read: cheaper than counting
    // it first and copying it after.
    LINE_TEXT& append_short(const char* text)
    {
        for (; *text != '\0'; ++text)
            append(*text);
        return *this;
    }
    LINE_TEXT& append(char c)
    {
        if (end == limit)
            widen(1);
        *end++ = c;
        return *this;
    }
    // The runs, hits and innings of a line nearly always take one digit or two: those are
    // written where they are asked for, any other number out of line.
    [[gnu::always_inline]] LINE_TEXT& append_long(int32_t value)
    {
        if (static_cast<uint32_t>(value) < 10u)
            return append(static_cast<char>('0' + value));
        if (static_cast<uint32_t>(value) < 100u)
        {
            const char two[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
            return append(two, 2);
        }
        return append_any_long(value);
    }
    [[gnu::noinline]] LINE_TEXT& append_any_long(int32_t value)
    {
        char digits[16];
        return append(
            digits, static_cast<int32_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
    }
    // The characters written so far (not ended by a null).
    const char* data() const { return start; }
    int32_t length() const { return static_cast<int32_t>(end - start); }
    // Ends the line under its kind's prefix: closed in the log, or copied into it (or told
    // as commentary) from the writer's own text.
    void write(GAME& game, int32_t kind, const char* prefix, int32_t prefix_length)
    {
        if (target != nullptr)
            target->close_line(prefix, prefix_length, length());
        else
        {
            append('\0');
            game.add_scoring_log_line(start, length() - 1, kind);
        }
        target = nullptr;
        start = end = limit = nullptr;
    }

  private:
    static constexpr int32_t FIRST_ROOM = 256;

    // The line in the writer's own text: the short mode's, or one the log found no room for.
    [[gnu::noinline]] void open_own()
    {
        target = nullptr;
        if (own.size() < static_cast<size_t>(FIRST_ROOM))
            own.resize(static_cast<size_t>(FIRST_ROOM));
        start = end = own.data();
        limit = start + own.size();
    }

    // Room for more characters: the log's buffer grows (and may move); when the log has
    // no memory left the line goes on in the writer's own text, for the log to try again.
    [[gnu::noinline]] void widen(int32_t more)
    {
        const int32_t used = length();
        const int32_t room = std::max(2 * (used + more), FIRST_ROOM);
        if (target != nullptr)
        {
            if (char* at = target->widen_line(used, room); at != nullptr)
            {
                start = at;
                end = at + used;
                limit = end + room;
                return;
            }
            if (own.size() < static_cast<size_t>(used + room))
                own.resize(static_cast<size_t>(used + room));
            std::memcpy(own.data(), start, static_cast<size_t>(used));
            target = nullptr;
        }
        else if (own.size() < static_cast<size_t>(used + room))
            own.resize(static_cast<size_t>(used + room));
        start = own.data();
        end = start + used;
        limit = start + own.size();
    }

    GAME::SCORING_LOG* target = nullptr;
    char* start = nullptr;
    char* end = nullptr;
    char* limit = nullptr;
    std::string own;
};

// The line in the log's own mode goes straight into the log; the short mode's in the
// writer's own text, since it becomes commentary and is never kept.
// Made before the first line is written (its text starts empty), so a line opens
// without asking whether it exists yet. Not constinit: not every compiler's library can
// make a std::string at compile time.
LINE_TEXT line_text;

LINE_TEXT& start_line(GAME& game)
{
    line_text.open(game.short_pbp_active ? nullptr : &game.scoring_log);
    return line_text;
}

LINE_TEXT& start_counted_line(GAME& game)
{
    LINE_TEXT& text = start_line(game);
    // The count is formatted where the line starts (its closing zero is written over).
    char* at = text.room(COUNT_PREFIX_SIZE);
    text.written_to(at + format_count_prefix(at, game.balls, game.strikes, game.short_pbp_active != 0));
    return text;
}

// The bat-on-ball cue that goes with a ball in play when the line is told as commentary.
void queue_hit_cue(GAME& game, bool hard)
{
    if (game.short_pbp_active)
        game.add_hit_sound(hard);
}

// A name enters a line escaped, since it comes from imported and other managers' files
// and the line is HTML: the same entities as every other escaped text of the program.
// A control character (a line end would split the log's line) becomes a blank; the byte
// that opens a character of the internal text form stays. The plain stretches between
// the characters that change go in whole: most names hold none.
constexpr bool changes_in_line(char c)
{
    return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' ||
           (static_cast<unsigned char>(c) < 0x20 && c != TEXT_ESCAPE_RUN);
}

// The bytes a name's plain run stops at, by value: those that change and the end.
constexpr std::array<bool, 256> run_stops = []
{
    std::array<bool, 256> stops{};
    for (int32_t c = 0; c < 256; ++c)
        stops[static_cast<size_t>(c)] = c == 0 || changes_in_line(static_cast<char>(c));
    return stops;
}();

void append_escaped(LINE_TEXT& text, const char* name)
{
    const char* run = name;
    for (const char* p = name;; ++p)
    {
        const char c = *p;
        if (!run_stops[static_cast<unsigned char>(c)])
            continue;
        if (p != run)
            text.append(run, static_cast<int32_t>(p - run));
        switch (c)
        {
        case '\0':
            return;
        case '&': text.append("&amp;"); break;
        case '<': text.append("&#060;"); break;
        case '>': text.append("&#062;"); break;
        case '"': text.append("&quot;"); break;
        case '\'': text.append("&#039;"); break;
        default:
            text.append(' ');
            break;
        }
        run = p + 1;
    }
}

// The player's report link around his short name (initial, ". ", last name), as the
// report pages write it; built in place, for a game writes some hundred of them. Out of
// line: a game played in one go builds each player's once.
[[gnu::noinline]] void append_link(LINE_TEXT& text, const PLAYER* player)
{
    if (player == nullptr)
        return;
    // The link's head is written in place: its fixed texts, and the id between them.
    static constexpr char opening[] = "<a href=\"../players/player_";
    static constexpr char closing[] = ".html\">";
    constexpr int32_t id_room = 12;
    char* at = text.room(static_cast<int32_t>(sizeof opening + sizeof closing) + id_room);
    std::memcpy(at, opening, sizeof opening - 1);
    at = std::to_chars(at + sizeof opening - 1, at + sizeof opening - 1 + id_room, player->id).ptr;
    std::memcpy(at, closing, sizeof closing - 1);
    text.written_to(at + sizeof closing - 1);
    if (player->first_name != nullptr && player->last_name != nullptr)
    {
        // The initial is the first character, which in the internal text form may be an
        // escaped one ("\x01,0141\x01"; two escapes for a character past U+FFFF).
        const char* first = player->get_first_name();
        // Nearly every initial is a plain letter, which the escaper would copy as it is.
        const bool plain = first[0] != TEXT_ESCAPE_RUN && !run_stops[static_cast<unsigned char>(first[0])];
        char initial[16] = {};
        if (plain)
            text.append(first[0]);
        else if (first[0] == TEXT_ESCAPE_RUN)
        {
            // One escape is "," and four digits; a high surrogate (D800..DBFF) brings its
            // partner along.
            const bool pair = first[1] == ',' && (first[2] == 'D' || first[2] == 'd') &&
                              std::strchr("89ABab", first[3]) != nullptr && first[3] != '\0';
            const size_t limit = pair ? 11 : 6;
            size_t size = 1;
            while (size < limit && first[size] != '\0' && first[size] != TEXT_ESCAPE_RUN)
                ++size;
            std::memcpy(initial, first, size);
            initial[size] = TEXT_ESCAPE_RUN;
        }
        else
            initial[0] = first[0];
        if (!plain)
            append_escaped(text, initial);
        text.append(". ");
        append_escaped(text, player->get_last_name());
    }
    text.append("</a>");
}

// The team's name (TEAM::get_name's text: " " for a team without one), escaped.
void append_team_name(LINE_TEXT& text, const TEAM* team, bool with_nickname)
{
    if (team == nullptr)
        return;
    if (team->name.c_str()[0] == '\0')
    {
        text.append(' ');
        return;
    }
    append_escaped(text, team->name.c_str());
    if (with_nickname && team->nickname.c_str()[0] != '\0')
    {
        text.append(' ');
        append_escaped(text, team->nickname.c_str());
    }
}

// The same texts, kept for the rest of a game played in one go (GAME::SCORING_LOG_TEXTS):
// a game writes a player's link some ten times and the clubs' names twice every inning.
uint32_t get_link_slot(const PLAYER* player)
{
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(player));
    return static_cast<uint32_t>(((address >> 4) * 0x9E3779B97F4A7C15ull) >> 56) &
           (GAME::SCORING_LOG_TEXTS::LINK_SLOTS - 1);
}

// The link kept for the player with his id, as a search of the list finds it (a
// player's links stand along one probe in the order they were kept), or null; then
// empty_slot is the empty slot the probe ended at, while the list is indexed.
const GAME::SCORING_LOG_TEXTS::LINK* find_kept_link(const GAME::SCORING_LOG_TEXTS& kept, const PLAYER* player,
                                                   uint32_t* empty_slot)
{
    using KEPT = GAME::SCORING_LOG_TEXTS;
    if (kept.links.size() < KEPT::LINK_SLOTS_FILLED)
    {
        uint32_t slot = get_link_slot(player);
        for (; kept.link_slots[slot] != 0; slot = (slot + 1) & (KEPT::LINK_SLOTS - 1))
        {
            const KEPT::LINK& link = kept.links[kept.link_slots[slot] - 1u];
            if (link.player == player && link.id == player->id)
                return &link;
        }
        *empty_slot = slot;
        return nullptr;
    }
    for (const KEPT::LINK& link : kept.links)
        if (link.player == player && link.id == player->id)
            return &link;
    return nullptr;
}

// The links of earlier games: a season plays each player in some hundred and fifty games
// and names him in nearly every one. A link is made of the player's id, the initial of
// his first name and his last name, and nothing else, so a link kept with those three
// is the link of any player who has them now; a rename or another id makes it anew. By
// the id's slot, a later id taking the slot over. Only a plain initial and a plain last
// name (characters the escaper copies as they are) are kept: other names are built each
// time. A slot is one cache line holding the link but for its fixed opening: the slots
// are read once per player and game, long after the last read, so each read misses the
// cache, and a line of its own (no text elsewhere to fetch) misses once.
// Each thread keeps its own, as the engine's other kept values are.
struct alignas(64) SHARED_LINK
{
    int32_t id = 0;
    char initial = '\0'; // '\0': the slot holds no link
    uint8_t head_length = 0;
    uint8_t tail_length = 0;
    uint8_t name_length = 0;
    char head[18] = {}; // the id's digits (11 at most) and ".html\">"
    char tail[38] = {}; // the initial, ". ", the plain last name and "</a>"
};
static_assert(sizeof(SHARED_LINK) == 64);
// A slot for every id of a world of the whole structure grown for years (some fifteen
// thousand players): with fewer, players of the same slot who play most days took it
// from each other, and most links were built anew.
constexpr uint32_t SHARED_LINK_SLOTS = 16384;
constexpr char shared_link_opening[] = "<a href=\"../players/player_";
constexpr char shared_link_closing[] = ".html\">";
constexpr char shared_link_end[] = "</a>";
constexpr size_t SHARED_NAME_AT = 3; // after the initial and ". "
constexpr size_t SHARED_NAME_ROOM = sizeof SHARED_LINK::tail - SHARED_NAME_AT - (sizeof shared_link_end - 1);
thread_local std::vector<SHARED_LINK> shared_links; // SHARED_LINK_SLOTS once a link was kept

// Whether the name reads as the kept one, to its end. A name holds no null character,
// so the compare stops at the name's end at the latest.
bool is_same_name(const SHARED_LINK& kept, const char* name)
{
    const size_t length = kept.name_length;
    for (size_t i = 0; i < length; ++i)
        if (name[i] != kept.tail[SHARED_NAME_AT + i])
            return false;
    return name[length] == '\0';
}

// The kept link written as append_link writes it: its opening, then the slot's two parts
// copied whole (the room holds them) with the line's end set after what each holds.
[[gnu::always_inline]] inline void append_shared_link(LINE_TEXT& text, const SHARED_LINK& kept)
{
    constexpr size_t opening = sizeof shared_link_opening - 1;
    char* at = text.room(static_cast<int32_t>(opening + sizeof kept.head + sizeof kept.tail));
    std::memcpy(at, shared_link_opening, opening);
    at += opening;
    std::memcpy(at, kept.head, sizeof kept.head);
    at += kept.head_length;
    std::memcpy(at, kept.tail, sizeof kept.tail);
    text.written_to(at + kept.tail_length);
}

// The slot takes the player's link, when his last name is plain (the escaper leaves it as
// it is) and fits.
void keep_shared_link(SHARED_LINK& shared, const PLAYER* player, char initial, const char* last_name)
{
    size_t length = 0;
    while (length <= SHARED_NAME_ROOM && !run_stops[static_cast<unsigned char>(last_name[length])])
        ++length;
    if (length > SHARED_NAME_ROOM || last_name[length] != '\0')
        return;
    char* digits_end = std::to_chars(shared.head, shared.head + 11, player->id).ptr;
    std::memcpy(digits_end, shared_link_closing, sizeof shared_link_closing - 1);
    shared.head_length = static_cast<uint8_t>(digits_end - shared.head + sizeof shared_link_closing - 1);
    shared.tail[0] = initial;
    shared.tail[1] = '.';
    shared.tail[2] = ' ';
    std::memcpy(shared.tail + SHARED_NAME_AT, last_name, length);
    std::memcpy(shared.tail + SHARED_NAME_AT + length, shared_link_end, sizeof shared_link_end - 1);
    shared.tail_length = static_cast<uint8_t>(SHARED_NAME_AT + length + sizeof shared_link_end - 1);
    shared.name_length = static_cast<uint8_t>(length);
    shared.id = player->id;
    shared.initial = initial;
}

// The player's link, written from an earlier game's slot when his id and names are the
// ones it was kept with, else built (and kept for the games after).
void append_link_of_earlier_games(LINE_TEXT& text, const PLAYER* player)
{
    if (player->first_name == nullptr || player->last_name == nullptr)
    {
        append_link(text, player);
        return;
    }
    const char initial = player->get_first_name()[0];
    if (initial == TEXT_ESCAPE_RUN || run_stops[static_cast<unsigned char>(initial)])
    {
        append_link(text, player);
        return;
    }
    const char* last_name = player->get_last_name();
    if (shared_links.empty())
        shared_links.resize(SHARED_LINK_SLOTS);
    SHARED_LINK& shared = shared_links[static_cast<uint32_t>(player->id) & (SHARED_LINK_SLOTS - 1)];
    if (shared.initial == initial && shared.id == player->id && is_same_name(shared, last_name))
    {
        append_shared_link(text, shared);
        return;
    }
    append_link(text, player);
    keep_shared_link(shared, player, initial, last_name);
}

// A player's first link of a game played in one go: put into the line and kept, with
// its slot of the index (while the list is indexed).
[[gnu::noinline]] void keep_new_link(GAME::SCORING_LOG_TEXTS& kept, LINE_TEXT& text, const PLAYER* player,
                                     bool indexed, uint32_t slot)
{
    if (kept.links.empty())
    {
        // Room for the players of a usual game at once, instead of growing step by step.
        kept.links.reserve(64);
        kept.link_text.reserve(64 * 96);
    }
    const int32_t before = text.length();
    append_link_of_earlier_games(text, player);
    const auto length = static_cast<uint32_t>(text.length() - before);
    kept.links.push_back({player, player->id, static_cast<uint32_t>(kept.link_text.size()), length});
    kept.link_text.append(text.data() + before, length);
    if (indexed)
        kept.link_slots[slot] = static_cast<uint16_t>(kept.links.size());
}

void append_link(GAME& game, LINE_TEXT& text, const PLAYER* player)
{
    using KEPT = GAME::SCORING_LOG_TEXTS;
    if (player == nullptr)
        return;
    if (!game.plays_in_one_go)
    {
        append_link(text, player);
        return;
    }
    KEPT& kept = game.scoring_log_texts;
    const bool indexed = kept.links.size() < KEPT::LINK_SLOTS_FILLED;
    uint32_t slot = 0;
    if (const KEPT::LINK* link = find_kept_link(kept, player, &slot); link != nullptr)
    {
        text.append(kept.link_text.data() + link->at, static_cast<int32_t>(link->length));
        return;
    }
    keep_new_link(kept, text, player, indexed, slot);
}

void append_team_name(GAME& game, LINE_TEXT& text, const TEAM* team, bool with_nickname)
{
    if (team == nullptr)
        return;
    if (!game.plays_in_one_go)
    {
        append_team_name(text, team, with_nickname);
        return;
    }
    GAME::SCORING_LOG_TEXTS& kept = game.scoring_log_texts;
    const int32_t first = with_nickname ? GAME_SIDES : 0;
    int32_t slot = first;
    for (int32_t i = first; i < first + GAME_SIDES; ++i)
        if (kept.teams[i] == team)
        {
            text.append(kept.team_names[i].data(), static_cast<int32_t>(kept.team_names[i].size()));
            return;
        }
    while (slot < first + GAME_SIDES - 1 && kept.teams[slot] != nullptr)
        ++slot;
    const int32_t before = text.length();
    append_team_name(text, team, with_nickname);
    kept.teams[slot] = team;
    kept.team_names[slot].assign(text.data() + before, static_cast<size_t>(text.length() - before));
}

void append_hand(LINE_TEXT& text, int8_t hand)
{
    text.append_short(get_hand_text(static_cast<uint8_t>(hand), false));
}

// The innings of nearly every game, from a table: "1st" to "19th".
struct ORDINAL
{
    char text[5];
    int32_t length;
};
constexpr ORDINAL first_innings[] = {
    {"1st", 3},  {"2nd", 3},  {"3rd", 3},  {"4th", 3},  {"5th", 3},  {"6th", 3},  {"7th", 3},
    {"8th", 3},  {"9th", 3},  {"10th", 4}, {"11th", 4}, {"12th", 4}, {"13th", 4}, {"14th", 4},
    {"15th", 4}, {"16th", 4}, {"17th", 4}, {"18th", 4}, {"19th", 4}};

// "1st", "12th": the digits and the suffix written in place, as long_to_ordinal_string
// gives them without formatting them through its text buffer.
void append_ordinal(LINE_TEXT& text, int32_t n)
{
    if (n >= 1 && n <= static_cast<int32_t>(std::size(first_innings)))
    {
        const ORDINAL& ordinal = first_innings[n - 1];
        text.append(ordinal.text, ordinal.length);
        return;
    }
    text.append_long(n).append(get_ordinal_suffix(n));
}

void append_base_name(LINE_TEXT& text, int32_t base)
{
    if (base == 4)
        text.append("home");
    else
        append_ordinal(text, base);
}

// "F1-F2" and friends: positions joined by "-".
void append_fielders(LINE_TEXT& text, std::initializer_list<int32_t> positions)
{
    bool first = true;
    for (const int32_t position : positions)
    {
        if (!first)
            text.append("-");
        text.append_long(position);
        first = false;
    }
}

constexpr int32_t count_characters(const char* text)
{
    int32_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

// The hit locations' texts and the ball types' openings with their lengths, copied out of
// the vocabulary when the program is built into slots of a fixed size: the batted ball
// ends some hundred lines a game, and a slot is copied whole, in a few moves, where a text
// of any length would take a call.
template <size_t SIZE> struct SIZED_TEXT
{
    char text[SIZE];
    int32_t length;
};

template <size_t SIZE> constexpr SIZED_TEXT<SIZE> make_sized_text(const char* from)
{
    SIZED_TEXT<SIZE> sized{};
    sized.length = count_characters(from);
    for (int32_t i = 0; i < sized.length && i < static_cast<int32_t>(SIZE); ++i)
        sized.text[i] = from[i];
    return sized;
}

constexpr size_t LOCATION_SLOT = 8;
constexpr std::array<SIZED_TEXT<LOCATION_SLOT>, HIT_LOCATION_CODES + 1> hit_location_texts = []
{
    std::array<SIZED_TEXT<LOCATION_SLOT>, HIT_LOCATION_CODES + 1> texts{};
    for (int32_t code = 0; code <= HIT_LOCATION_CODES; ++code)
        // The last one stands for every code outside the diagram.
        texts[static_cast<size_t>(code)] =
            make_sized_text<LOCATION_SLOT>(get_hit_location_text(code < HIT_LOCATION_CODES ? code : -1));
    return texts;
}();

constexpr size_t OPENING_SLOT = 16;
constexpr auto opening_texts = []
{
    std::array<SIZED_TEXT<OPENING_SLOT>, std::size(ball_type_openings)> texts{};
    for (size_t type = 0; type < texts.size(); ++type)
        texts[type] = make_sized_text<OPENING_SLOT>(ball_type_openings[type].text);
    return texts;
}();

// Every text fits its slot, and the openings' lengths are their texts'.
static_assert([]
              {
                  for (const auto& sized : hit_location_texts)
                      if (sized.length >= static_cast<int32_t>(LOCATION_SLOT))
                          return false;
                  for (size_t type = 0; type < opening_texts.size(); ++type)
                      if (opening_texts[type].length >= static_cast<int32_t>(OPENING_SLOT) ||
                          opening_texts[type].length != ball_type_openings[type].length)
                          return false;
                  return true;
              }());

// The batted ball's text where it is written, as append_ball writes it: room for
// OPENING_SLOT + LOCATION_SLOT + 1 characters; where it ends.
[[gnu::always_inline]] inline char* put_ball(const GAME& game, char* at)
{
    constexpr size_t other_type = opening_texts.size() - 1;
    const auto& opening =
        opening_texts[static_cast<uint32_t>(game.ball_type) < other_type ? static_cast<size_t>(game.ball_type)
                                                                         : other_type];
    const uint32_t code = static_cast<uint32_t>(game.hit_location) < static_cast<uint32_t>(HIT_LOCATION_CODES)
                              ? static_cast<uint32_t>(game.hit_location)
                              : static_cast<uint32_t>(HIT_LOCATION_CODES);
    const auto& where = hit_location_texts[code];
    std::memcpy(at, opening.text, OPENING_SLOT);
    at += opening.length;
    std::memcpy(at, where.text, LOCATION_SLOT);
    at += where.length;
    *at++ = ')';
    return at;
}

void append_ball(const GAME& game, LINE_TEXT& text)
{
    // The last opening stands for any type outside the four.
    constexpr size_t other_type = opening_texts.size() - 1;
    const auto& opening = opening_texts[static_cast<uint32_t>(game.ball_type) < other_type
                                            ? static_cast<size_t>(game.ball_type)
                                            : other_type];
    const uint32_t code = static_cast<uint32_t>(game.hit_location) < static_cast<uint32_t>(HIT_LOCATION_CODES)
                              ? static_cast<uint32_t>(game.hit_location)
                              : static_cast<uint32_t>(HIT_LOCATION_CODES);
    const auto& where = hit_location_texts[code];
    char* at = text.room(static_cast<int32_t>(OPENING_SLOT + LOCATION_SLOT) + 1);
    std::memcpy(at, opening.text, OPENING_SLOT);
    at += opening.length;
    std::memcpy(at, where.text, LOCATION_SLOT);
    at += where.length;
    *at++ = ')';
    text.written_to(at);
}

// The bunt's fielders: "U" and the fielder when he made the play alone.
void append_bunt_fielders(const GAME& game, LINE_TEXT& text)
{
    if (game.fielder == game.second_fielder)
        text.append("U").append_long(game.fielder);
    else
        append_fielders(text, {game.fielder, game.second_fielder});
}

void write(GAME& game, LINE_TEXT& text, int32_t kind)
{
    text.write(game, kind, get_kind_prefix(kind), get_kind_prefix_length(kind));
}

// "Called Strike", "Swinging Strike", "Ball" and the count they lead to. Most lines of a
// game are these: in the log's own mode the count and the text go straight into the
// log's buffer.
// The short mode's pitch line says where the count goes; kept out of the log's own
// path, which then needs no registers saved.
[[gnu::noinline]] void tell_pitch(GAME& game, const char* what, int32_t add_balls, int32_t add_strikes)
{
    LINE_TEXT& text = start_counted_line(game);
    text.append(what)
        .append(", count goes to ")
        .append_long(game.balls + add_balls)
        .append("-")
        .append_long(game.strikes + add_strikes);
    write(game, text, KIND_PLAY);
}

// Any other number of a line written in one piece, out of the line's way: the
// conversion's code would otherwise stand between the usual path's pieces.
[[gnu::noinline]] char* put_any_number(char* at, int32_t value)
{
    return std::to_chars(at, at + 11, value).ptr;
}

// A number of a line written in one piece (a count of the half-inning summary, a
// fielder) where it is written: one digit or two as LINE_TEXT::append_long writes them,
// any other number through the same conversion.
[[gnu::always_inline]] inline char* put_number(char* at, int32_t value)
{
    if (static_cast<uint32_t>(value) < 10u) [[likely]]
    {
        *at = static_cast<char>('0' + value);
        return at + 1;
    }
    if (static_cast<uint32_t>(value) < 100u)
    {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
        return at + 2;
    }
    return put_any_number(at, value);
}

template <size_t N> [[gnu::always_inline]] inline char* put_text(char* at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    return at + N - 1;
}

// Whether the count is the usual one of a digit each, which the log's own mode writes in
// place as format_count_prefix does.
[[gnu::always_inline]] inline bool is_one_digit_count(const GAME& game)
{
    return static_cast<uint32_t>(game.balls) <= 9u && static_cast<uint32_t>(game.strikes) <= 9u;
}

// The pitch of the short mode, of any other count or with the log's buffer to grow, out
// of the usual pitch's way, which then makes no call and saves no registers.
[[gnu::noinline]] void write_other_pitch(GAME& game, const char* what, int32_t length, int32_t add_balls,
                                         int32_t add_strikes)
{
    if (game.short_pbp_active)
    {
        tell_pitch(game, what, add_balls, add_strikes);
        return;
    }
    if (char* line = game.scoring_log.open_line(COUNT_PREFIX_SIZE + length + 1); line != nullptr)
    {
        const int32_t prefix = format_count_prefix(line, game.balls, game.strikes, false);
        std::memcpy(line + prefix, what, static_cast<size_t>(length));
        game.scoring_log.close_line(get_kind_prefix(KIND_PLAY), get_kind_prefix_length(KIND_PLAY),
                                    prefix + length);
    }
}

template <size_t N>
void write_pitch(GAME& game, const char (&what)[N], int32_t add_balls, int32_t add_strikes)
{
    if (game.short_pbp_active || !is_one_digit_count(game) ||
        !game.scoring_log.has_room(COUNT_PREFIX_SIZE + static_cast<int32_t>(N)))
    {
        write_other_pitch(game, what, static_cast<int32_t>(N - 1), add_balls, add_strikes);
        return;
    }
    char* line = game.scoring_log.open_line_in_room();
    const int32_t prefix = format_count_prefix(line, game.balls, game.strikes, false);
    std::memcpy(line + prefix, what, N - 1);
    game.scoring_log.close_line(get_kind_prefix(KIND_PLAY), get_kind_prefix_length(KIND_PLAY),
                                prefix + static_cast<int32_t>(N - 1));
}

// The usual play line that opens with the count, in the log's own mode, written into the
// log's buffer in one piece by put (from where the count ends to where the line ends,
// room characters at most): false, with nothing written, for any other (the short mode,
// a count past nine, the log's buffer to grow), which its writer then builds as before.
template <typename PUT>
[[gnu::always_inline]] inline bool write_counted_in_place(GAME& game, int32_t room, PUT put)
{
    if (game.short_pbp_active || !is_one_digit_count(game) ||
        !game.scoring_log.has_room(COUNT_PREFIX_SIZE + room))
        return false;
    char* const line = game.scoring_log.open_line_in_room();
    char* const end = put(line + format_count_prefix(line, game.balls, game.strikes, false));
    game.scoring_log.close_line(get_kind_prefix(KIND_PLAY), get_kind_prefix_length(KIND_PLAY),
                                static_cast<int32_t>(end - line));
    return true;
}

void log_called_strike(GAME& game)
{
    write_pitch(game, "Called Strike", 0, 1);
}

void log_swinging_strike(GAME& game)
{
    write_pitch(game, "Swinging Strike", 0, 1);
}

void log_ball(GAME& game)
{
    write_pitch(game, "Ball", 1, 0);
}

// A foul of the short mode, of a location outside the diagram, of any count but one of a
// digit each or with the log's buffer to grow, out of the usual foul's way, which then
// makes no call and saves no registers.
[[gnu::noinline]] void write_other_foul_ball(GAME& game)
{
    LINE_TEXT& text = start_counted_line(game);
    text.append("Foul Ball").append(", location: ");
    if (game.hit_location >= 0 && game.hit_location < HIT_LOCATION_CODES)
        text.append(get_hit_location_text(game.hit_location));
    else
        text.append("UNKNOWN ").append_long(game.hit_location);
    if (game.short_pbp_active && game.strikes < 2)
        text.append(", count goes to ").append_long(game.balls).append("-").append_long(game.strikes + 1);
    write(game, text, KIND_PLAY);
}

void log_foul_ball(GAME& game)
{
    // The usual foul, in the log's own mode, straight into the log's buffer as the pitches.
    static constexpr char what[] = "Foul Ball, location: ";
    constexpr int32_t room = COUNT_PREFIX_SIZE + static_cast<int32_t>(sizeof what + LOCATION_SLOT);
    if (!game.short_pbp_active && game.hit_location >= 0 && game.hit_location < HIT_LOCATION_CODES &&
        is_one_digit_count(game) && game.scoring_log.has_room(room))
    {
        const auto& where = hit_location_texts[static_cast<size_t>(game.hit_location)];
        char* line = game.scoring_log.open_line_in_room();
        int32_t length = format_count_prefix(line, game.balls, game.strikes, false);
        std::memcpy(line + length, what, sizeof what - 1);
        length += static_cast<int32_t>(sizeof what - 1);
        std::memcpy(line + length, where.text, LOCATION_SLOT);
        game.scoring_log.close_line(get_kind_prefix(KIND_PLAY), get_kind_prefix_length(KIND_PLAY),
                                    length + where.length);
        return;
    }
    write_other_foul_ball(game);
}

[[gnu::noinline]] void write_other_strikeout(GAME& game, ARGS a)
{
    LINE_TEXT& text = start_counted_line(game);
    text.append("Strikes out ");
    const bool swinging = game.current_pitch != nullptr && game.current_pitch->result == PITCH_SWINGING_STRIKE;
    text.append(swinging ? " swinging" : " looking");
    if (a[0] == 1)
        text.append(" <b>wild pitch, reaches first!</b>");
    else if (a[0] == 2)
        text.append(" <b>passed ball, reaches first!</b>");
    else if (a[0] == 3)
        text.append(", 2-3 out at first.");
    write(game, text, KIND_PLAY);
}

// The usual strikeout, the batter out without more, in place; any other as before.
void log_strikeout(GAME& game, ARGS a)
{
    const bool swinging =
        game.current_pitch != nullptr && game.current_pitch->result == PITCH_SWINGING_STRIKE;
    if (a[0] == 0 && write_counted_in_place(game, 24,
                                            [swinging](char* at) {
                                                return swinging ? put_text(at, "Strikes out  swinging")
                                                                : put_text(at, "Strikes out  looking");
                                            }))
        return;
    write_other_strikeout(game, a);
}

void write_counted(GAME& game, const char* what)
{
    LINE_TEXT& text = start_counted_line(game);
    text.append(what);
    write(game, text, KIND_PLAY);
}

void write_plain(GAME& game, const char* what, int32_t kind = KIND_PLAY)
{
    LINE_TEXT& text = start_line(game);
    text.append(what);
    write(game, text, kind);
}

[[gnu::noinline]] void write_other_walk(GAME& game, ARGS a)
{
    write_counted(game, a[0] == 1 ? "Intentional Walk" : "Base on Balls");
}

void log_walk(GAME& game, ARGS a)
{
    const bool intentional = a[0] == 1;
    if (write_counted_in_place(game, 20,
                               [intentional](char* at) {
                                   return intentional ? put_text(at, "Intentional Walk")
                                                      : put_text(at, "Base on Balls");
                               }))
        return;
    write_other_walk(game, a);
}

void log_catcher_interference(GAME& game)
{
    write_counted(game, "Reaches on Catchers interference");
}

void log_hit_by_pitch(GAME& game)
{
    write_counted(game, "Hit by Pitch");
}

void log_balk(GAME& game)
{
    write_plain(game, "Balk!");
}

void log_wild_pitch(GAME& game)
{
    write_plain(game, "Wild Pitch!");
}

void log_passed_ball(GAME& game)
{
    write_plain(game, "Passed Ball!");
}

// --- hits ---

LINE_TEXT& start_ball_line(GAME& game, bool hard, const char* what)
{
    queue_hit_cue(game, hard);
    LINE_TEXT& text = start_counted_line(game);
    text.append(what);
    append_ball(game, text);
    return text;
}

[[gnu::noinline]] void write_other_single(GAME& game, ARGS a)
{
    LINE_TEXT& text = start_ball_line(game, false, "<b>SINGLE</b> ");
    if (a[0] == 1)
        text.append(" - OUT at second base trying to stretch hit.");
    else if (a[0] == 2)
        text.append(" - runner OUT being hit by batted ball.");
    if (game.ball_stays_infield)
        text.append(" (infield hit)");
    write(game, text, KIND_PLAY);
}

// The usual single and double, nobody put out on the play, in place (their hit cue is the
// short mode's only); any other as before.
void log_single(GAME& game, ARGS a)
{
    const bool infield = game.ball_stays_infield != 0;
    constexpr int32_t room = 14 + static_cast<int32_t>(OPENING_SLOT + LOCATION_SLOT) + 1 + 14;
    if (a[0] == 0 && write_counted_in_place(game, room,
                                            [&game, infield](char* at)
                                            {
                                                at = put_ball(game, put_text(at, "<b>SINGLE</b> "));
                                                return infield ? put_text(at, " (infield hit)") : at;
                                            }))
        return;
    write_other_single(game, a);
}

[[gnu::noinline]] void write_other_double(GAME& game, ARGS a)
{
    LINE_TEXT& text = start_ball_line(game, true, "<b>DOUBLE</b> ");
    if (a[0] == 1)
        text.append(" - OUT at third base trying to stretch hit.");
    write(game, text, KIND_PLAY);
}

void log_double(GAME& game, ARGS a)
{
    constexpr int32_t room = 14 + static_cast<int32_t>(OPENING_SLOT + LOCATION_SLOT) + 1;
    if (a[0] == 0 &&
        write_counted_in_place(game, room,
                               [&game](char* at) { return put_ball(game, put_text(at, "<b>DOUBLE</b> ")); }))
        return;
    write_other_double(game, a);
}

void log_triple(GAME& game)
{
    write(game, start_ball_line(game, true, "<b>TRIPLE</b> "), KIND_PLAY);
}

void log_home_run(GAME& game, ARGS a)
{
    constexpr const char* kinds[] = {" <b>SOLO HOME RUN</b> ", " <b>2-RUN HOME RUN</b> ", " <b>3-RUN HOME RUN</b> ",
                                     " <b>GRAND SLAM HOME RUN</b> "};
    LINE_TEXT& text = start_ball_line(game, true, kinds[game.count_runners_on_base()]);
    if (a[0] == 1)
        text.append(" (Inside the Park)");
    else
        text.append(", Distance : ").append_long(game.ball_distance).append(" ft");
    write(game, text, KIND_PLAY);
}

// --- outs in play ---

LINE_TEXT& start_out_line(GAME& game)
{
    queue_hit_cue(game, true);
    return start_counted_line(game);
}

// Kinds of a ground-ball play in which the fielder makes the out alone: 5 is the one the
// ground-ball plays send; 3 and 11 to 13 are kept for the same meaning.
bool is_unassisted_kind(int32_t kind)
{
    return kind == 3 || kind == 5 || (kind >= 11 && kind <= 13);
}

[[gnu::noinline]] void write_other_ground_ball_play(GAME& game, ARGS a)
{
    LINE_TEXT& text = start_out_line(game);
    const int32_t kind = a[0];
    const int32_t base = a[1];
    if (base == 1)
        text.append("Ground out ");
    else if (a[2] == 1)
    {
        text.append("Fielders Choice attempt at ");
        append_base_name(text, base);
        text.append(", Runner SAFE. ");
    }
    else
    {
        text.append("Fielders Choice at ");
        append_base_name(text, base);
        text.append(", ");
    }
    // A fielder who takes the base himself is alone on the play whatever throw target
    // an earlier play left behind.
    if (game.second_fielder == 0 || is_unassisted_kind(kind))
        text.append("U").append_long(game.fielder);
    else if (kind == 4)
        // Off the pitcher: he touched it first, then the fielder threw.
        append_fielders(text, {1, game.fielder, game.second_fielder});
    else
        append_fielders(text, {game.fielder, game.second_fielder});
    append_ball(game, text);
    write(game, text, KIND_PLAY);
}

// The usual ground out, the batter put out at first by fielders of one digit or two, in
// place (its hit cue is the short mode's only); any other as before. The fielders are
// read before the line is: a character written might otherwise be taken to change them.
void log_ground_ball_play(GAME& game, ARGS a)
{
    const int32_t kind = a[0];
    const int32_t fielder = game.fielder;
    const int32_t second = game.second_fielder;
    constexpr int32_t room = 11 + 7 + static_cast<int32_t>(OPENING_SLOT + LOCATION_SLOT) + 1;
    if (a[1] == 1 && static_cast<uint32_t>(fielder) < 100u && static_cast<uint32_t>(second) < 100u &&
        write_counted_in_place(game, room,
                               [&game, kind, fielder, second](char* at)
                               {
                                   at = put_text(at, "Ground out ");
                                   if (second == 0 || is_unassisted_kind(kind))
                                   {
                                       *at++ = 'U';
                                       at = put_number(at, fielder);
                                   }
                                   else
                                   {
                                       // Off the pitcher: he touched it first, then the fielder threw.
                                       if (kind == 4)
                                           at = put_text(at, "1-");
                                       at = put_number(at, fielder);
                                       *at++ = '-';
                                       at = put_number(at, second);
                                   }
                                   return put_ball(game, at);
                               }))
        return;
    write_other_ground_ball_play(game, a);
}

[[gnu::noinline]] void write_other_fly_out(GAME& game)
{
    LINE_TEXT& text = start_out_line(game);
    text.append(" Fly out, F").append_long(game.fielder).append(" ");
    append_ball(game, text);
    write(game, text, KIND_PLAY);
}

// The usual fly out in place (its hit cue is the short mode's only); any other as before.
void log_fly_out(GAME& game)
{
    // A fielder of one digit or two (any other number would take a call to write), read
    // before the line is: a character written might otherwise be taken to change it.
    const int32_t fielder = game.fielder;
    constexpr int32_t room = 11 + 2 + 1 + static_cast<int32_t>(OPENING_SLOT + LOCATION_SLOT) + 1;
    if (static_cast<uint32_t>(fielder) < 100u &&
        write_counted_in_place(game, room,
                               [&game, fielder](char* at)
                               {
                                   at = put_number(put_text(at, " Fly out, F"), fielder);
                                   *at++ = ' ';
                                   return put_ball(game, at);
                               }))
        return;
    write_other_fly_out(game);
}

void write_out(GAME& game, LINE_TEXT& text)
{
    append_ball(game, text);
    write(game, text, KIND_PLAY);
}

void log_double_play(GAME& game, ARGS a)
{
    const int32_t kind = a[0];
    const bool force_only = a[3] == 1;
    const int32_t f1 = game.fielder;
    const int32_t f2 = game.second_fielder;
    const int32_t f3 = game.third_fielder;
    LINE_TEXT& text = start_out_line(game);
    auto grounds_into_double_play = [&] {
        text.append("Grounds into double play, ");
        append_fielders(text, {f1, f2, f3});
    };
    switch (kind)
    {
    case 0:
    case 1:
        if (a[2] == 1)
        {
            log_fly_out(game);
            return;
        }
        text.append("Lined into DP, ");
        if (kind == 0)
            text.append("U").append_long(f1);
        else
            append_fielders(text, {f1, f2});
        break;
    case 17:
        if (force_only)
        {
            text.append("Grounds into fielders choice ");
            append_fielders(text, {f1, f2});
        }
        else
            grounds_into_double_play();
        break;
    case 18:
    case 20:
        if (force_only)
        {
            text.append("Fielders Choice at 2nd, ");
            append_fielders(text, {f1, f2});
        }
        else
            grounds_into_double_play();
        break;
    case 19:
    case 22:
        if (force_only)
        {
            text.append("Fielders Choice at ");
            append_ordinal(text, a[1]);
            text.append(", U").append_long(f1);
        }
        else
            text.append("Grounds into double play, U").append_long(f1).append("-3");
        break;
    case 21:
        if (force_only)
            text.append("Grounds out, U").append_long(f1);
        else
            text.append("Grounds into double play, U").append_long(f1).append("-6");
        break;
    default:
        break;
    }
    write_out(game, text);
}

void log_triple_play(GAME& game, ARGS a)
{
    const int32_t f1 = game.fielder;
    const int32_t f2 = game.second_fielder;
    const int32_t f3 = game.third_fielder;
    LINE_TEXT& text = start_out_line(game);
    switch (a[0])
    {
    case 23:
        if (a[1] == 1)
        {
            text.append("Grounds into DOUBLE play, U");
            append_fielders(text, {f1, f2, f3});
        }
        else
        {
            text.append("Grounds into TRIPLE play, U");
            append_fielders(text, {f1, f2});
        }
        break;
    case 3:
        text.append("Lines into TRIPLE play, U").append_long(f1);
        break;
    case 2:
        text.append("Lines into TRIPLE play, ").append_long(f1);
        if (f2 != f1)
            text.append("-").append_long(f2);
        text.append("-").append_long(f3);
        break;
    default:
        break;
    }
    write_out(game, text);
}

void log_error(GAME& game, ARGS a)
{
    queue_hit_cue(game, true);
    const int32_t position = a[1];
    LINE_TEXT& text = start_line(game);
    switch (a[0])
    {
    case 0:
    case 1:
        start_counted_line(game); // the same working text, now holding the count
        text.append(a[0] == 0 && game.ball_type != BALL_TYPE_GROUND_BALL ? "Reached on Error, E"
                                                                          : "Reached on error, E");
        text.append_long(position);
        append_ball(game, text);
        break;
    case 2:
        text.append("Error on foul ball, E").append_long(position);
        break;
    case 3:
        text.append("Reached via error on receiving a throw, E").append_long(position);
        break;
    case 4:
        text.append("Single, Error in OF, E").append_long(position).append(", batter to second base");
        break;
    case 5:
        text.append("Throwing error, E").append_long(position);
        break;
    case 6:
        text.append("Throwing error on steal attempt, E").append_long(position);
        break;
    default:
        break;
    }
    write(game, text, KIND_PLAY);
}

// --- bunts ---

struct BUNT_LINE
{
    int32_t kind;   // a2; -1 any
    int32_t result; // a3; -1 any, -2 any but those listed before it for the kind
    const char* text;
    bool fielders; // the bunt's fielders follow
};

// Stage 3, a bunt in play, by kind and result.
constexpr BUNT_LINE bunts_in_play[] = {
    {0, 0, "Bunt for hit - play at first, batter safe!", false},
    {0, 1, "Bunt for hit - play at first, batter OUT!", true},
    {1, 0, "Sac Bunt - play at first, batter safe!", false},
    {1, 1, "Sac Bunt - play at first, batter OUT!", true},
    {2, 0, "Sac Bunt - play at second, runner safe!", false},
    {2, 1, "Sac Bunt - play at second, runner OUT!", true},
    {2, 2, "Sac Bunt - play at second, runner OUT -> throw to first, DP!", false},
    {3, 0, "Sac Bunt - play at third, runner safe!", false},
    {3, 1, "Sac Bunt - play at third, runner OUT!", true},
    {3, 2, "Sac Bunt - play at third, runner OUT -> throw to first, DP!", false},
    {4, 0, "Squeeze Bunt - play at first, runner scores, batter safe!", false},
    {4, 1, "Squeeze Bunt - play at first, runner scores, batter OUT!", true},
    {4, 2, "<b>Squeeze Bunt - play home, runner scores, batter safe!</b>", false},
    {4, -2, "Squeeze Bunt - play home, runner OUT, batter safe!", true},
    {5, 1, "Bunt - Flyout - DP at third!", true},
};

void log_bunt(GAME& game, ARGS a)
{
    const int32_t stage = a[0];
    const int32_t kind = a[1];
    const int32_t result = a[2];
    if (stage == 2 || stage == 3)
        queue_hit_cue(game, true);
    LINE_TEXT& text = start_counted_line(game);
    if (stage == 0)
        text.append("Ball");
    else if (stage == 1)
        text.append(kind == 0 ? "Bunt missed!" : "Bunt missed, Strikeout!");
    else if (stage == 2)
    {
        text.append("Bunted foul");
        if (kind == 1)
            text.append(", Strikeout!");
    }
    else if (stage == 3)
    {
        const BUNT_LINE* line = nullptr;
        for (const BUNT_LINE& candidate : bunts_in_play)
            if (candidate.kind == kind && (candidate.result == result || candidate.result == -2))
            {
                line = &candidate;
                break;
            }
        if (line != nullptr)
        {
            text.append(line->text);
            if (line->fielders)
            {
                text.append(" ");
                append_bunt_fielders(game, text);
            }
        }
        else if (kind == 5)
            text.append("Bunt - Flyout!").append(" F").append_long(game.fielder);
    }
    write(game, text, KIND_PLAY);
}

// --- runners ---

void log_runner_advance(GAME& game, ARGS a)
{
    const int32_t base = a[0];
    const int32_t bases = a[1];
    if (base < 0 || base > 2 || game.runner_on[base] == nullptr)
        return;
    // The runner on third scores whatever he is said to move; the others name the base
    // they reach.
    const int32_t reached = base == 2 ? 3 : base + bases;
    if (base < 2 && (bases < 1 || reached > 3))
        return;
    const PLAYER* runner = game.runner_on[base];
    LINE_TEXT& text = start_line(game);
    if (reached == 3)
    {
        text.append("<b>");
        append_link(game, text, runner);
        text.append(" scores</b>");
    }
    else
    {
        append_link(game, text, runner);
        text.append(reached == 1 ? " to second" : " to third");
    }
    write(game, text, KIND_PLAY);
}

struct RUNNER_PLAY_LINE
{
    int32_t base;  // a1
    int32_t tag;   // a3: 1 tag-up, 0 not a tag-up, -1 any
    int32_t out;   // a2: 0, 1, or -1 any non-zero (with tag-up) / any not 1 (without)
    int32_t throw_kind; // a4; -1 any, -2 any not listed before for the same base, tag and out
    int32_t trailing;   // a5; -1 any
    const char* text;
};

// The rows in the order they are tried; "out" 2 stands for "not 0", 3 for "not 1".
constexpr RUNNER_PLAY_LINE runner_play_lines[] = {
    {1, -1, 0, -1, -1, "Runner from 1st tags up, SAFE at 2nd"},
    {1, -1, 2, -1, -1, "Runner from 1st tags up, OUT at 2nd"},
    {2, 1, 2, -1, -1, "Runner from 2nd tags up, OUT at 3rd"},
    {2, 1, 0, 1, -1, "Runner from 2nd tags up, SAFE at 3rd, no throw"},
    {2, 1, 0, -2, -1, "Runner from 2nd tags up, SAFE at 3rd with throw"},
    {2, 0, 1, -1, -1, "Runner from 2nd tries for 3rd, OUT!"},
    {2, 0, 3, 0, -1, "Runner from 2nd tries for 3rd, SAFE, no throw or cutoff"},
    {2, 0, 3, 1, -1, "Runner from 2nd tries for 3rd, SAFE, throw made to third"},
    {2, 0, 3, 2, -1, "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, SAFE!"},
    {2, 0, 3, 3, -1, "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, OUT!"},
    {3, 1, 2, -1, -1, "Runner from 3rd tags up, OUT at HOME"},
    {3, 1, 0, 0, -1, "<b>Runner from 3rd tags up, SCORES, no throw</b>"},
    {3, 1, 0, 1, -1, "<b>Runner from 3rd tags up, SCORES, throw made</b>"},
    {3, 0, 1, 1, -1, "Runner from 2nd tries for 3rd, throw and SAFE!"},
    {3, 0, 1, 2, -1, "Runner from 2nd tries for 3rd, throw and OUT! Double Play!"},
    {3, 0, 1, 3, -1, "<b>Runner from 2nd tries for 3rd, throw and ERROR! Runner scores!</b>"},
    {3, 0, 1, -2, -1, "Runner from 3rd tries for Home, throw and OUT!"},
    {3, 0, 3, 0, -3, "<b>Runner from 3rd tries for Home, SAFE, no throw or cutoff</b>"},
    {3, 0, 3, 1, -3, "<b>Runner from 3rd tries for Home, SAFE, throw made home</b>"},
    {3, 0, 3, 2, 0, "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at second!</b>"},
    {3, 0, 3, 3, 0, "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at second!</b>"},
    {3, 0, 3, 2, 1, "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at third!</b>"},
    {3, 0, 3, 3, 1, "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at third!</b>"},
};

bool matches_runner_play(const RUNNER_PLAY_LINE& line, int32_t base, int32_t out, int32_t tag, int32_t throw_kind,
                         int32_t trailing)
{
    if (line.base != base)
        return false;
    if (line.tag == 1 && tag != 1)
        return false;
    if (line.tag == 0 && tag == 1)
        return false;
    const bool out_ok = line.out == 2 ? out != 0 : line.out == 3 ? out != 1 : out == line.out;
    if (!out_ok)
        return false;
    if (line.throw_kind >= 0 && line.throw_kind != throw_kind)
        return false;
    // -3: the trailing runner came from first or second.
    if (line.trailing == -3 ? (trailing != 0 && trailing != 1) : (line.trailing >= 0 && line.trailing != trailing))
        return false;
    return true;
}

void log_runner_throw_play(GAME& game, ARGS a)
{
    const int32_t base = a[0];
    if ((base == 1 || base == 2) && game.runner_on[base - 1] == nullptr)
        return;
    // The rows are tried in order, so a row of "any other throw" (-2) catches what the
    // rows before it for the same runner and result left.
    for (const RUNNER_PLAY_LINE& line : runner_play_lines)
        if (matches_runner_play(line, base, a[1], a[2], a[3], a[4]))
        {
            write_plain(game, line.text);
            return;
        }
}

void log_stolen_base(GAME& game, ARGS a)
{
    const int32_t base = a[0];
    const int32_t caught = a[1];
    const bool strikeout = a[3] == 1;
    if (base < 1 || base > 3 || game.runner_on[base - 1] == nullptr)
        return;
    const PLAYER* runner = game.runner_on[base - 1];
    LINE_TEXT& text = start_line(game);
    if (base < 3)
    {
        append_link(game, text, runner);
        if (caught == 0)
            text.append(base == 1 ? " steals 2nd base" : " steals 3rd base");
        else if (caught == 1)
            text.append(base == 1 ? " is caught stealing 2nd base" : " is caught stealing 3rd base");
        write(game, text, KIND_PLAY);
        if (strikeout)
            write_plain(game, base == 1 ? "A strikeout!" : "That's a strikeout!");
        return;
    }
    if (caught != 0 && caught != 1)
        return;
    // The bold of a steal of home closes on the same line, so the page never runs bold
    // into the lines after it.
    const bool squeeze = game.bunt_play != 0;
    text.append(squeeze ? "Squeeze bunt is on, " : "<b>Steal of home, ");
    append_link(game, text, runner);
    text.append(caught == 0 ? " is safe" : " is out");
    if (!squeeze)
        text.append("</b>");
    write(game, text, KIND_PLAY);
    if (strikeout)
        write_plain(game, "Strikeout!");
}

void write_pickoff(GAME& game, int32_t base, int32_t result, bool by_catcher)
{
    constexpr const char* bases[] = {"First", "Second", "Third"};
    if (base < 0 || base > 2 || game.runner_on[base] == nullptr || (result != 1 && result != 2))
        return;
    LINE_TEXT& text = start_line(game);
    text.append(by_catcher ? "Pickoff Throw by Catcher to " : "Pickoff Throw to ").append(bases[base]);
    if (result == 1)
        text.append(" - Out!");
    else
        text.append(by_catcher ? " - Error! E2" : " - Error! E1");
    write(game, text, KIND_PLAY);
}

void log_pickoff(GAME& game, ARGS a)
{
    write_pickoff(game, a[0], a[1], false);
}

void log_catcher_pickoff(GAME& game, ARGS a)
{
    if (a[0] == 0)
        write_pickoff(game, 0, a[1], true);
}

// --- players entering ---

bool is_first_pinch_hitting(const PLAYER* batter);

void log_new_batter_or_runner(GAME& game, ARGS a)
{
    const int32_t base = a[0];
    LINE_TEXT& text = start_line(game);
    if (base >= 1 && base <= 3)
    {
        const PLAYER* runner = game.runner_on[base - 1];
        if (runner == nullptr)
            return;
        text.append("Pinch Runner at ");
        append_ordinal(text, base);
        text.append(": ");
        append_link(game, text, runner);
    }
    else if (base == 0)
    {
        const PLAYER* batter = game.current_batter;
        if (batter == nullptr)
            return;
        // A pinch hitter is announced as one until his first plate appearance is filed.
        text.append(is_first_pinch_hitting(batter) ? "Pinch Hitting: " : "Batting: ");
        append_hand(text, batter->bats);
        text.append("HB ");
        append_link(game, text, batter);
    }
    else
        return;
    write(game, text, KIND_ENTRY);
}

// A pinch hitter is announced as one until his first plate appearance is filed; his
// line then is not the one kept for his later times up.
bool is_first_pinch_hitting(const PLAYER* batter)
{
    return batter->game.game_position == GAME_POSITION_PINCH_HITTER && batter->game.game_plate_appearances == 0;
}

// The batter's line by its writer and, in a game played in one go, kept whole beside his
// link for his later times up, when it went into the log as the log's own line.
[[gnu::noinline]] void write_and_keep_batter_line(GAME& game)
{
    static constexpr int32_t batter_details[GAME_EVENT_DETAILS] = {};
    const int32_t length_before = game.scoring_log.get_length();
    const int32_t lines_before = game.scoring_log.get_line_count();
    log_new_batter_or_runner(game, batter_details);
    const PLAYER* batter = game.current_batter;
    if (!game.plays_in_one_go || game.short_pbp_active || batter == nullptr || is_first_pinch_hitting(batter) ||
        game.scoring_log.get_line_count() != lines_before + 1)
        return;
    GAME::SCORING_LOG_TEXTS& kept = game.scoring_log_texts;
    uint32_t unused_slot = 0;
    auto* link = const_cast<GAME::SCORING_LOG_TEXTS::LINK*>(find_kept_link(kept, batter, &unused_slot));
    if (link == nullptr)
        return;
    link->batting_at = static_cast<uint32_t>(kept.link_text.size());
    link->batting_length = static_cast<uint32_t>(game.scoring_log.get_length() - length_before);
    link->batting_hand = batter->bats;
    kept.link_text.append(game.scoring_log.c_str() + length_before, link->batting_length);
}

// A batter's first line of a game played in one go, when his link of earlier games is
// kept for his id and names: written whole into the log from the words that never change,
// his hand and the kept link, and kept (the link, then the line) as his writer and
// write_and_keep_batter_line keep them. A man bats in some hundred and fifty games a
// season; most of his first lines of a game are written here. False, with nothing
// written, when his link of earlier games is not the one kept, or the log has no room
// ready: then the writer builds the line.
// empty_slot is where find_kept_link's probe for him ended, while the list is indexed.
[[gnu::noinline]] bool write_first_batter_line_from_earlier_games(GAME& game, const PLAYER* batter,
                                                                  uint32_t empty_slot)
{
    using KEPT = GAME::SCORING_LOG_TEXTS;
    if (batter->first_name == nullptr || batter->last_name == nullptr || shared_links.empty())
        return false;
    const char initial = batter->get_first_name()[0];
    if (initial == TEXT_ESCAPE_RUN || run_stops[static_cast<unsigned char>(initial)])
        return false;
    const SHARED_LINK& shared = shared_links[static_cast<uint32_t>(batter->id) & (SHARED_LINK_SLOTS - 1)];
    if (shared.initial != initial || shared.id != batter->id || !is_same_name(shared, batter->get_last_name()))
        return false;
    static constexpr char opening[] = "Batting: ";
    static constexpr char after_hand[] = "HB ";
    constexpr int32_t HAND_ROOM = 8;
    constexpr auto ROOM = static_cast<int32_t>(sizeof opening - 1 + HAND_ROOM + sizeof after_hand - 1 +
                                               sizeof shared_link_opening - 1 + sizeof shared.head +
                                               sizeof shared.tail);
    const char* const hand = get_hand_text(static_cast<uint8_t>(batter->bats), false);
    int32_t hand_length = 0;
    while (hand[hand_length] != '\0')
        if (++hand_length > HAND_ROOM)
            return false;
    GAME::SCORING_LOG& log = game.scoring_log;
    if (!log.has_room(ROOM))
        return false;
    const int32_t length_before = log.get_length();
    char* const start = log.open_line_in_room();
    char* at = start;
    std::memcpy(at, opening, sizeof opening - 1);
    at += sizeof opening - 1;
    std::memcpy(at, hand, static_cast<size_t>(hand_length));
    at += hand_length;
    std::memcpy(at, after_hand, sizeof after_hand - 1);
    at += sizeof after_hand - 1;
    const int32_t link_at = static_cast<int32_t>(at - start);
    std::memcpy(at, shared_link_opening, sizeof shared_link_opening - 1);
    at += sizeof shared_link_opening - 1;
    std::memcpy(at, shared.head, sizeof shared.head);
    at += shared.head_length;
    std::memcpy(at, shared.tail, sizeof shared.tail);
    at += shared.tail_length;
    const auto used = static_cast<int32_t>(at - start);
    log.close_line(get_kind_prefix(KIND_ENTRY), get_kind_prefix_length(KIND_ENTRY), used);
    // Kept as keep_new_link keeps a link, with its slot of the index while the list is
    // indexed; then the whole line beside it.
    KEPT& kept = game.scoring_log_texts;
    if (kept.links.empty())
    {
        kept.links.reserve(64);
        kept.link_text.reserve(64 * 96);
    }
    const bool indexed = kept.links.size() < KEPT::LINK_SLOTS_FILLED;
    const char* const line = log.c_str() + length_before;
    const auto link_length = static_cast<uint32_t>(used - link_at);
    KEPT::LINK link{batter, batter->id, static_cast<uint32_t>(kept.link_text.size()), link_length};
    kept.link_text.append(line + get_kind_prefix_length(KIND_ENTRY) + link_at, link_length);
    link.batting_at = static_cast<uint32_t>(kept.link_text.size());
    link.batting_length = static_cast<uint32_t>(log.get_length() - length_before);
    link.batting_hand = batter->bats;
    kept.link_text.append(line, link.batting_length);
    kept.links.push_back(link);
    if (indexed)
        kept.link_slots[empty_slot] = static_cast<uint16_t>(kept.links.size());
    return true;
}

void log_new_pitcher(GAME& game)
{
    const PLAYER* pitcher = game.current_pitcher;
    if (!game.scoring_log_on || pitcher == nullptr)
        return;
    LINE_TEXT& text = start_line(game);
    text.append("Pitching: ");
    append_hand(text, pitcher->throws);
    text.append("HP ");
    append_link(game, text, pitcher);
    write(game, text, KIND_ENTRY);
}

void log_defensive_change(GAME& game, ARGS a)
{
    const int32_t position = a[0];
    const PLAYER* player = position <= 9 ? game.get_fielding_player(position) : nullptr;
    if (player == nullptr)
        return;
    LINE_TEXT& text = start_line(game);
    text.append("Now ").append(position >= 7 ? "in " : "at ");
    text.append(get_position_string(static_cast<uint8_t>(position), false));
    text.append(": ");
    append_link(game, text, player);
    write(game, text, KIND_ENTRY);
}

// --- the game's structure ---

void log_game_over(GAME& game)
{
    const int32_t winner = game.get_runs(1) > game.get_runs(0) ? 1 : 0;
    LINE_TEXT& text = start_line(game);
    text.append("Game Over ... ");
    append_team_name(game, text, game.teams[winner], false);
    text.append(" defeats ");
    append_team_name(game, text, game.teams[1 - winner], false);
    text.append(", ").append_long(game.get_runs(winner)).append(" to ").append_long(game.get_runs(1 - winner));
    write(game, text, KIND_STRUCTURE);
}

void append_half_inning(const GAME& game, LINE_TEXT& text)
{
    text.append(game.batting_side == 0 ? "Top of the " : "Bottom of the ");
    append_ordinal(text, game.get_inning());
}

// A stretch of a half-inning line that names two clubs: in a game played in one go it is
// built into the line the first time and copied from then on, while the clubs are the
// ones it was built for (they keep their names till the game ends).
template <class BUILD>
void append_clubs_text(GAME& game, LINE_TEXT& text, GAME::SCORING_LOG_TEXTS::CLUBS_TEXT* kept, const TEAM* first,
                       const TEAM* second, BUILD build)
{
    if (!game.plays_in_one_go || kept == nullptr)
    {
        build();
        return;
    }
    if (kept->first == first && kept->second == second && !kept->text.empty())
    {
        text.append(kept->text.data(), static_cast<int32_t>(kept->text.size()));
        return;
    }
    const int32_t before = text.length();
    build();
    kept->first = first;
    kept->second = second;
    kept->text.assign(text.data() + before, static_cast<size_t>(text.length() - before));
}

// "Top of the " or "Bottom of the " and the inning's ordinal (1 .. 19), at the start of
// a line written in one piece.
[[gnu::always_inline]] inline char* put_half_inning(char* at, int32_t batting_side, int32_t inning)
{
    at = batting_side == 0 ? put_text(at, "Top of the ") : put_text(at, "Bottom of the ");
    const ORDINAL& ordinal = first_innings[inning - 1];
    std::memcpy(at, ordinal.text, sizeof ordinal.text);
    return at + ordinal.length;
}

// The end of a half-inning of a game played in one go, once both clubs' stretches of it
// are kept, in the log's own mode: the same line, written into the log's buffer in one
// piece with its length known at every step. False (nothing written) for any other.
[[gnu::flatten]] bool write_kept_half_inning_end(GAME& game)
{
    if (game.short_pbp_active || !game.plays_in_one_go)
        return false;
    const GAME::SCORING_LOG_TEXTS& kept = game.scoring_log_texts;
    const GAME::SCORING_LOG_TEXTS::CLUBS_TEXT& visitors = kept.half_inning_end_visitors;
    const GAME::SCORING_LOG_TEXTS::CLUBS_TEXT& home = kept.half_inning_end_home;
    if (visitors.first != game.teams[0] || visitors.second != nullptr || visitors.text.empty() ||
        home.first != game.teams[1] || home.second != nullptr || home.text.empty())
        return false;
    const int32_t inning = game.get_inning();
    if (inning < 1 || inning > static_cast<int32_t>(std::size(first_innings)))
        return false;
    // The fixed texts, six numbers of eleven characters at most and the clubs' stretches.
    constexpr int32_t fixed_room = 160;
    char* const line = game.scoring_log.open_line(
        fixed_room + static_cast<int32_t>(visitors.text.size() + home.text.size()));
    if (line == nullptr)
        return false;
    char* at = put_half_inning(line, game.batting_side, inning);
    at = put_number(put_text(at, " over -  "), game.half_inning_runs);
    at = put_number(put_text(at, " run(s), "), game.half_hits);
    at = put_number(put_text(at, " hit(s), "), game.half_errors);
    at = put_number(put_text(at, " error(s), "), game.half_left_on_base);
    at = put_text(at, " left on base; ");
    std::memcpy(at, visitors.text.data(), visitors.text.size());
    at = put_number(at + visitors.text.size(), game.get_runs(0));
    std::memcpy(at, home.text.data(), home.text.size());
    at = put_number(at + home.text.size(), game.get_runs(1));
    game.scoring_log.close_line(get_kind_prefix(KIND_SUMMARY), get_kind_prefix_length(KIND_SUMMARY),
                                static_cast<int32_t>(at - line));
    return true;
}

void log_half_inning_end(GAME& game)
{
    if (write_kept_half_inning_end(game))
        return;
    LINE_TEXT& text = start_line(game);
    append_half_inning(game, text);
    text.append(" over -  ").append_long(game.half_inning_runs).append(" run(s), ");
    text.append_long(game.half_hits).append(" hit(s), ");
    text.append_long(game.half_errors).append(" error(s), ");
    text.append_long(game.half_left_on_base).append(" left on base; ");
    GAME::SCORING_LOG_TEXTS& kept = game.scoring_log_texts;
    append_clubs_text(game, text, &kept.half_inning_end_visitors, game.teams[0], nullptr,
                      [&]
                      {
                          append_team_name(game, text, game.teams[0], false);
                          text.append(" ");
                      });
    text.append_long(game.get_runs(0));
    append_clubs_text(game, text, &kept.half_inning_end_home, game.teams[1], nullptr,
                      [&]
                      {
                          text.append(" - ");
                          append_team_name(game, text, game.teams[1], false);
                          text.append(" ");
                      });
    text.append_long(game.get_runs(1));
    write(game, text, KIND_SUMMARY);
}

// The start of a half-inning of a game played in one go, once the clubs' stretch of it
// and the pitcher's link are kept, in the log's own mode: the same line, written into
// the log's buffer in one piece. False (nothing written) for any other. Taken into its
// one caller always, since the unit is large enough for the compiler to stop doing so.
[[gnu::flatten, gnu::always_inline]] inline bool write_kept_half_inning_start(GAME& game)
{
    using KEPT = GAME::SCORING_LOG_TEXTS;
    if (game.short_pbp_active || !game.plays_in_one_go || (game.batting_side != 0 && game.batting_side != 1))
        return false;
    const KEPT& kept = game.scoring_log_texts;
    const KEPT::CLUBS_TEXT& clubs = kept.half_inning_starts[game.batting_side];
    if (clubs.first != game.teams[game.batting_side] || clubs.second != game.teams[game.fielding_side] ||
        clubs.text.empty())
        return false;
    const int32_t inning = game.get_inning();
    if (inning < 1 || inning > static_cast<int32_t>(std::size(first_innings)))
        return false;
    const PLAYER* pitcher = game.current_pitcher;
    const KEPT::LINK* link = nullptr;
    const char* hand = "";
    size_t hand_length = 0;
    if (pitcher != nullptr)
    {
        uint32_t unused_slot = 0;
        link = find_kept_link(kept, pitcher, &unused_slot);
        if (link == nullptr)
            return false;
        hand = get_hand_text(static_cast<uint8_t>(pitcher->throws), false);
        hand_length = std::strlen(hand);
    }
    // "Bottom of the ", an inning, the clubs' stretch, the hand, "HP " and the link.
    constexpr int32_t fixed_room = 32;
    char* const line = game.scoring_log.open_line(
        fixed_room + static_cast<int32_t>(clubs.text.size() + hand_length + (link != nullptr ? link->length : 0)));
    if (line == nullptr)
        return false;
    char* at = put_half_inning(line, game.batting_side, inning);
    std::memcpy(at, clubs.text.data(), clubs.text.size());
    at += clubs.text.size();
    if (link != nullptr)
    {
        std::memcpy(at, hand, hand_length);
        at = put_text(at + hand_length, "HP ");
        std::memcpy(at, kept.link_text.data() + link->at, link->length);
        at += link->length;
    }
    game.scoring_log.close_line(get_kind_prefix(KIND_STRUCTURE), get_kind_prefix_length(KIND_STRUCTURE),
                                static_cast<int32_t>(at - line));
    return true;
}

void log_half_inning_start(GAME& game)
{
    if (write_kept_half_inning_start(game))
        return;
    LINE_TEXT& text = start_line(game);
    append_half_inning(game, text);
    const TEAM* batting = game.teams[game.batting_side];
    const TEAM* fielding = game.teams[game.fielding_side];
    GAME::SCORING_LOG_TEXTS::CLUBS_TEXT* kept = game.batting_side == 0 || game.batting_side == 1
                                                    ? &game.scoring_log_texts.half_inning_starts[game.batting_side]
                                                    : nullptr;
    append_clubs_text(game, text, kept, batting, fielding,
                      [&]
                      {
                          text.append(" -  ");
                          append_team_name(game, text, batting, true);
                          text.append(" batting - Pitching for ");
                          append_team_name(game, text, fielding, true);
                          text.append(" : ");
                      });
    if (const PLAYER* pitcher = game.current_pitcher; pitcher != nullptr)
    {
        append_hand(text, pitcher->throws);
        text.append("HP ");
        append_link(game, text, pitcher);
    }
    write(game, text, KIND_STRUCTURE);
}

// A line's writer, with the event's code and details where the dispatcher was handed
// them: a writer that reads none is called straight, and only the others get them
// gathered as the array they index.
using WRITER = SCORING_LOG_WRITER;

template <void (*WRITE)(GAME&)> void without_details(GAME& game, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    WRITE(game);
}

template <void (*WRITE)(GAME&, ARGS)>
void with_details(GAME& game, int32_t, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5)
{
    const int32_t details[GAME_EVENT_DETAILS] = {a1, a2, a3, a4, a5};
    WRITE(game, details);
}

constexpr size_t WRITER_CODES = GAME_EVENT_LAST - GAME_EVENT_FIRST + 1;

// The same for the writers of the lines that name players or tell the batted ball, some
// hundred and fifty a game: the helpers they share (the line's opening and end, the kept
// links, the count, the ball's text) are taken into each one's code instead of called.
// The pitches' lines, the most of all, have theirs written in already.
template <void (*WRITE)(GAME&)>
[[gnu::flatten]] void without_details_inlined(GAME& game, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    WRITE(game);
}

template <void (*WRITE)(GAME&, ARGS)>
[[gnu::flatten]] void with_details_inlined(GAME& game, int32_t, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                           int32_t a5)
{
    const int32_t details[GAME_EVENT_DETAILS] = {a1, a2, a3, a4, a5};
    WRITE(game, details);
}

// By code from GAME_EVENT_FIRST; null where a code has no line.
constexpr WRITER writers[] = {
    without_details<log_called_strike>,     // 1000
    without_details<log_swinging_strike>,   // 1001
    without_details<log_ball>,              // 1002
    without_details<log_foul_ball>,         // 1003
    with_details_inlined<log_strikeout>,         // 1004
    with_details_inlined<log_walk>,              // 1005
    without_details<log_catcher_interference>, // 1006
    without_details<log_hit_by_pitch>,      // 1007
    with_details_inlined<log_single>,            // 1008
    with_details_inlined<log_double>,            // 1009
    nullptr,               // 1010 the rest of a double
    without_details<log_triple>,            // 1011
    with_details_inlined<log_home_run>,          // 1012
    with_details_inlined<log_ground_ball_play>,  // 1013
    without_details_inlined<log_fly_out>,           // 1014
    with_details_inlined<log_double_play>,       // 1015
    with_details<log_triple_play>,       // 1016
    with_details<log_error>,             // 1017
    with_details_inlined<log_runner_advance>,    // 1018
    nullptr,               // 1019 a runner tries for the next base
    with_details<log_runner_throw_play>, // 1020
    with_details<log_stolen_base>,       // 1021
    without_details<log_balk>,              // 1022
    without_details<log_wild_pitch>,        // 1023
    without_details<log_passed_ball>,       // 1024
    with_details<log_pickoff>,           // 1025
    with_details<log_catcher_pickoff>,   // 1026
    with_details<log_bunt>,              // 1027
    with_details_inlined<log_new_batter_or_runner>, // 1028
    without_details_inlined<log_new_pitcher>,       // 1029
    with_details_inlined<log_defensive_change>,  // 1030
    nullptr,               // 1031 the introduction
    without_details<log_game_over>,         // 1032
    without_details<log_half_inning_end>,   // 1033
    without_details<log_half_inning_start>, // 1034
    nullptr,               // 1035 the end of a plate appearance
};
static_assert(std::size(writers) == WRITER_CODES);
} // namespace game_scoring_log_lines_impl

// The same writers as an event's: the announcements (a player enters, a new pitcher, a
// new fielder, the introduction) are written by the at-bat header, never by their event.
constinit const std::array<SCORING_LOG_WRITER, GAME_EVENT_LAST - GAME_EVENT_FIRST + 1> scoring_log_event_writers = []
{
    std::array<SCORING_LOG_WRITER, GAME_EVENT_LAST - GAME_EVENT_FIRST + 1> event_writers{};
    for (int32_t code = GAME_EVENT_FIRST; code <= GAME_EVENT_LAST; ++code)
        if (code < GAME_EVENT_PLAYER_ENTERS || code > GAME_EVENT_INTRODUCTION)
            event_writers[static_cast<size_t>(code - GAME_EVENT_FIRST)] =
                game_scoring_log_lines_impl::writers[code - GAME_EVENT_FIRST];
    return event_writers;
}();

void GAME::write_scoring_log_line(int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5)
{
    using namespace game_scoring_log_lines_impl;
    const auto index = static_cast<uint32_t>(code - GAME_EVENT_FIRST);
    if (index >= WRITER_CODES)
        return;
    if (const WRITER writer = writers[index]; writer != nullptr)
        writer(*this, code, a1, a2, a3, a4, a5);
}

namespace game_scoring_log_lines_impl
{
// The man due up after a batter at his first time up (the first time through the order),
// while he has not batted in this game either: his first line reads his slot of the links
// of earlier games, which no game read since his last one, so it is asked for a plate
// appearance ahead. Later times up find their links kept and ask for nothing.
void ask_for_next_batters_link(const GAME& game)
{
    const int32_t side = game.batting_side;
    if (shared_links.empty() || side < 0 || side >= GAME_SIDES)
        return;
    const int32_t spot = game.lineup_spot[side];
    if (spot < 0 || spot >= GAME_LINEUP_SPOTS)
        return;
    const PTRARRAY& holders = game.spot_history[side][GAME::add_batting_order_spots(spot, 1)];
    if (holders.count == 0)
        return;
    const auto* next = static_cast<const PLAYER*>(holders.items[holders.count - 1]);
    if (next != nullptr && next->game.game_plate_appearances == 0)
        __builtin_prefetch(&shared_links[static_cast<uint32_t>(next->id) & (SHARED_LINK_SLOTS - 1)]);
}
} // namespace game_scoring_log_lines_impl

void GAME::write_batter_scoring_log_line()
{
    using namespace game_scoring_log_lines_impl;
    // A game played in one go writes each batter's line as his first time up wrote it:
    // his link is kept, his hand and the words before it stay the same.
    if (const PLAYER* batter = current_batter; plays_in_one_go && !short_pbp_active && batter != nullptr)
    {
        uint32_t empty_slot = 0;
        const SCORING_LOG_TEXTS::LINK* link = find_kept_link(scoring_log_texts, batter, &empty_slot);
        if (link != nullptr && link->batting_length != 0 && link->batting_hand == batter->bats &&
            !is_first_pinch_hitting(batter) && scoring_log.has_room(static_cast<int32_t>(link->batting_length)))
        {
            scoring_log.add_whole_line_in_room(scoring_log_texts.link_text.data() + link->batting_at,
                                               static_cast<int32_t>(link->batting_length));
            return;
        }
        if (link == nullptr)
            ask_for_next_batters_link(*this);
        // His first time up in this game, with nothing of his kept yet.
        if (link == nullptr && !is_first_pinch_hitting(batter) &&
            write_first_batter_line_from_earlier_games(*this, batter, empty_slot))
            return;
    }
    write_and_keep_batter_line(*this);
}

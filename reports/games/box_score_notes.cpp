#include "reports/games/box_score_notes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/number_texts.h"
#include "util/tagged_text.h"

namespace box_score_notes_impl
{
enum BASIC_TEMPLATE : int32_t
{
    SUMMARY_TITLE = 17,
    SUMMARY_TEXT = 18,
    SUMMARY_PLAYER = 19,
    SUMMARY_CAPTION = 20,
    NOTES_TITLE = 24,
    NOTES_TEXT = 25,
    NOTES_PLAYER = 26,
    NOTES_CAPTION = 27,
};
constexpr int32_t SPLIT_OVERALL = 1;
constexpr int32_t SPLIT_PLAYOFFS = 21;
constexpr int32_t WEATHER_CLEAR = 1;
constexpr int32_t WEATHER_PARTLY_CLOUDY = 2;
constexpr int32_t WEATHER_CLOUDY = 3;
constexpr int32_t PRECIPITATION_FREEZING = 33;

std::string number(int32_t n)
{
    return long_to_string(n);
}

// Texts that begin with a literal are built by appending (and so never through
// operator+ of a literal and a string).
std::string blank_then(const std::string& text)
{
    std::string joined(" ");
    return joined.append(text);
}

std::string in_parentheses(int32_t n)
{
    std::string joined("(");
    return joined.append(number(n)).append(")");
}

// The translated caption and its blank, in a buffer the next caption reuses: the notes
// take one for every caption that names somebody, and a string of each longer one would
// be made on the heap and freed again every time.
const char* caption(const char* english)
{
    thread_local std::string text;
    text.assign(translate(english)).push_back(' ');
    return text.c_str();
}

int32_t league_id_of(const GAME* game)
{
    return game->scheduled_game ? game->scheduled_game->league_id : 0;
}

bool is_game_of_type(int32_t game_id, int32_t league_id, int16_t type)
{
    const SCHEDULED_GAME* scheduled = db ? db->get_scheduled_game(game_id) : nullptr;
    return scheduled && scheduled->league_id == league_id && scheduled->game_type == type;
}

int32_t season_split(const GAME* game)
{
    return game->get_game_type() == GAME_TYPE_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_OVERALL;
}

// Spring-training games keep no season records: their game lines are the season.
template <typename LINE, typename TOTAL>
void total_spring_training_lines(const PTRARRAY& lines, TOTAL& total, const GAME* game)
{
    total = TOTAL();
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line && is_game_of_type(line->game_id, league_id_of(game), GAME_TYPE_SPRING_TRAINING))
            total.add_basic(line);
    }
    total.calculate_derived();
}

// First-player pieces: the caption before the first qualifying player, ", " before
// every later one.
// The marks a short name escapes.
constexpr const char* SHORT_NAME_ESCAPED = "&<>\"'";

// "J. Smith" put into to, which has room bytes, when the names hold nothing to escape
// and fit: the bytes put, or 0 for a name that must go through the escaping.
size_t put_plain_short_name(const PLAYER* player, char* to, size_t room)
{
    if (!player || player->first_name == nullptr || player->last_name == nullptr)
        return 0;
    const char* last = player->get_last_name();
    const size_t last_length = std::strlen(last);
    const char initial = player->get_first_name()[0];
    if (last_length + 3 > room || std::strpbrk(last, SHORT_NAME_ESCAPED) != nullptr ||
        (initial != '\0' && std::strchr(SHORT_NAME_ESCAPED, initial) != nullptr))
        return 0;
    size_t length = 0;
    if (initial != '\0')
        to[length++] = initial;
    to[length++] = '.';
    to[length++] = ' ';
    std::memcpy(to + length, last, last_length);
    return length + last_length;
}

class PLAYER_NOTE
{
  public:
    // The caption is made only once a player qualifies: most notes name nobody.
    PLAYER_NOTE(BOX_SCORE_NOTES& notes, const char* english, bool separated)
        : notes(notes), english(english), separated(separated)
    {
    }
    void add(const PLAYER* player, const std::string& text) { add(player, text.data(), text.size()); }
    void add(const PLAYER* player, const char* text, size_t length)
    {
        if (count == 0)
            notes.add_caption_words(english);
        else if (separated)
            notes.add_text(", ", 2);
        notes.add_player(player);
        notes.add_text(text, length);
        ++count;
    }
    bool wrote() const { return count > 0; }

  private:
    BOX_SCORE_NOTES& notes;
    const char* english;
    bool separated;
    int32_t count = 0;
};

const PLAYER* find_player(int32_t id)
{
    return db ? db->get_player(id) : nullptr;
}

// A note's text put together in a room of its own and appended to its string in one
// piece: a hit's details or a substitution is some fifteen short pieces (words, numbers,
// a short name), each otherwise a call of the string's own append that asks its room
// again. A piece that does not fit sends what was put together, then itself, straight
// on, so the bytes are the same however long a translation runs.
class NOTE_PIECES
{
  public:
    explicit NOTE_PIECES(std::string& out) : out(out) {}
    NOTE_PIECES(const NOTE_PIECES&) = delete;
    NOTE_PIECES& operator=(const NOTE_PIECES&) = delete;
    ~NOTE_PIECES() { flush(); }

    void add(const char* text, size_t length)
    {
        if (length > ROOM - used)
        {
            flush();
            out.append(text, length);
            return;
        }
        std::memcpy(room + used, text, length);
        used += length;
    }
    void add(const char* text) { add(text, std::strlen(text)); }
    void add(char c)
    {
        if (used == ROOM)
            flush();
        room[used++] = c;
    }
    void add_number(int32_t n)
    {
        char digits[LONG_TEXT_SIZE];
        add(digits, static_cast<size_t>(write_long_text(digits, n) - digits));
    }
    // "J. Smith" as append_box_score_short_name writes it: the usual name, with nothing
    // to escape, in place; any other through it.
    void add_short_name(const PLAYER* player)
    {
        if (const size_t length = put_plain_short_name(player, room + used, ROOM - used); length > 0)
        {
            used += length;
            return;
        }
        flush();
        append_box_score_short_name(out, player);
    }
    void flush()
    {
        out.append(room, used);
        used = 0;
    }

  private:
    static constexpr size_t ROOM = 240;
    std::string& out;
    size_t used = 0;
    char room[ROOM];
};

// The decimal text of n appended to out.
void append_number(std::string& out, int32_t n)
{
    char digits[LONG_TEXT_SIZE];
    out.append(digits, static_cast<size_t>(write_long_text(digits, n) - digits));
}

// "7th Inning off J. Smith, 2 on, 1 out" for each plate appearance of the result,
// appended to out: each man's hits of a kind are written straight into his note's text.
void append_hit_details(std::string& out, const PLAYER* player, int32_t result)
{
    bool first = true;
    NOTE_PIECES text(out);
    const PTRARRAY& appearances = player->game_plate_appearances;
    for (int32_t i = 0; i < appearances.count; ++i)
    {
        const auto* pa = static_cast<const SHORT_BATTING_STATS*>(appearances.items[i]);
        if (!pa || pa->result != result)
            continue;
        if (!first)
            text.add("; ", 2);
        first = false;
        const int32_t on_base = (pa->runner_on_first != 0) + (pa->runner_on_second != 0) + (pa->runner_on_third != 0);
        text.add_number(pa->inning);
        text.add(get_ordinal_suffix(pa->inning));
        text.add(' ');
        text.add(translate("Inning"));
        text.add(' ');
        text.add(translate("off"));
        text.add(' ');
        text.add_short_name(find_player(pa->pitcher_id));
        text.add(", ", 2);
        text.add_number(on_base);
        text.add(' ');
        text.add(translate("on"));
        text.add(", ", 2);
        text.add_number(pa->outs);
        text.add(' ');
        text.add(translate(pa->outs == 1 ? "out" : "outs"));
    }
}

bool is_two_out_rbi(const SHORT_BATTING_STATS* pa)
{
    return pa->outs == 2 && pa->rbi > 0;
}

bool left_scoring_position_two_outs(const SHORT_BATTING_STATS* pa)
{
    return (pa->runner_on_second || pa->runner_on_third) && pa->outs == 2 &&
           (pa->result == PA_STRIKEOUT || pa->result == PA_GROUND_OUT || pa->result == PA_AIR_OUT);
}

// " n" when n is above the limit, else nothing, written at text (LONG_TEXT_SIZE + 1
// bytes), its length answered: a count note names some twenty men a game, each with this
// text after him.
size_t write_count_above(char* text, int32_t n, int32_t limit)
{
    if (n <= limit)
        return 0;
    text[0] = ' ';
    return static_cast<size_t>(write_long_text(text + 1, n) - text);
}

// The lead (a blank or nothing), the decimal text of n and a line break as one text of
// the notes.
void add_number_then_break(BOX_SCORE_NOTES& notes, const char* lead, int32_t n)
{
    char text[LONG_TEXT_SIZE + 8];
    const size_t lead_length = std::strlen(lead);
    std::memcpy(text, lead, lead_length);
    char* end = write_long_text(text + lead_length, n);
    std::memcpy(end, "<br>", 4);
    notes.add_text(text, static_cast<size_t>(end + 4 - text));
}

// " n " when above 1, else " ", then "(season)".
std::string count_with_season(int32_t n, const std::string& season)
{
    std::string text = n > 1 ? blank_then(number(n)).append(" ") : std::string(" ");
    return text + season;
}

const BASIC_BATTING_STATS& batting_line(const PLAYER* player)
{
    static const BASIC_BATTING_STATS none;
    return player->game_batting_line ? *player->game_batting_line : none;
}

const BASIC_FIELDING_STATS& fielding_line(const PLAYER* player)
{
    static const BASIC_FIELDING_STATS none;
    return player->game_fielding_line ? *player->game_fielding_line : none;
}

int32_t compare_substitution_letters(const void* a, const void* b, int32_t)
{
    return static_cast<const PLAYER*>(a)->game.substitution_order - static_cast<const PLAYER*>(b)->game.substitution_order;
}

// The roster by substitution letter, starters (no letter) first and each letter's men as
// they stood: the stable sort's order. A game roster is some twenty-six men, nearly in
// that order already, so each letter is read once and the men are put in place by it
// rather than through the general sort's comparisons. The order is the notes' own: the
// club's list stays in its slot order, so that the game's end finds it as it was built
// and need not build it again.
class ROSTER_BY_LETTERS
{
  public:
    explicit ROSTER_BY_LETTERS(const PTRARRAY& roster)
    {
        count = roster.count;
        if (count > MOST)
        {
            more.assign(roster.items, roster.items + count);
            std::stable_sort(more.begin(), more.end(), [](const void* a, const void* b)
                             { return compare_substitution_letters(a, b, 0) < 0; });
            men = more.data();
            return;
        }
        int32_t letters[MOST];
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t letter = static_cast<const PLAYER*>(roster.items[i])->game.substitution_order;
            int32_t place = i;
            for (; place > 0 && letters[place - 1] > letter; --place)
            {
                letters[place] = letters[place - 1];
                held[place] = held[place - 1];
            }
            letters[place] = letter;
            held[place] = roster.items[i];
        }
    }
    ROSTER_BY_LETTERS(const ROSTER_BY_LETTERS&) = delete;
    ROSTER_BY_LETTERS& operator=(const ROSTER_BY_LETTERS&) = delete;

    int32_t size() const { return count; }
    PLAYER* operator[](int32_t i) const { return static_cast<PLAYER*>(men[i]); }

  private:
    static constexpr int32_t MOST = 64;
    void* held[MOST];
    std::vector<void*> more;
    void* const* men = held;
    int32_t count = 0;
};

struct HIT_NOTE
{
    const char* caption;
    int32_t result;
    int32_t SHOWN_SEASON_BATTING::*shown;
    int32_t BATTING_STATS::*season;
};

// The batting numbers the page's rows totalled, by man (a box score holds some thirty).
std::vector<std::pair<const PLAYER*, SHOWN_SEASON_BATTING>>& shown_seasons()
{
    static std::vector<std::pair<const PLAYER*, SHOWN_SEASON_BATTING>> seasons;
    return seasons;
}

// A man's season number in a note: as the page's rows totalled it, else as his working
// totals hold it.
int32_t season_number(const PLAYER* player, int32_t SHOWN_SEASON_BATTING::*shown,
                      int32_t BATTING_STATS::*season)
{
    for (const auto& [man, numbers] : shown_seasons())
        if (man == player)
            return numbers.*shown;
    return player->batting_stats.*season;
}

// The section titles of base running and fielding come with the first note under them.
class SECTION_GATE
{
  public:
    SECTION_GATE(BOX_SCORE_NOTES& notes, const char* title) : notes(notes), title(title) {}
    void open()
    {
        if (opened)
            return;
        notes.add_text("<br>");
        notes.add_title(title);
        opened = true;
    }

  private:
    BOX_SCORE_NOTES& notes;
    const char* title;
    bool opened = false;
};

void append_substitutions(BOX_SCORE_NOTES& notes, const ROSTER_BY_LETTERS& roster)
{
    bool any = false;
    std::string text; // each substitution's line, made in the last one's room
    for (int32_t i = 0; i < roster.size(); ++i)
    {
        const PLAYER* player = roster[i];
        const int32_t letter = player->game.substitution_order;
        if (letter <= 0 || letter > 26)
            continue;
        const char* verb = "substituted for";
        if (player->game.game_entry_position == GAME_POSITION_PINCH_HITTER)
            verb = "pinch hit for";
        else if (player->game.game_entry_position == GAME_POSITION_PINCH_RUNNER)
            verb = "pinch ran for";
        text.clear();
        {
            NOTE_PIECES pieces(text);
            pieces.add(static_cast<char>(96 + letter));
            pieces.add(" - ", 3);
            pieces.add_short_name(player);
            pieces.add(' ');
            pieces.add(translate(verb));
            pieces.add(' ');
            pieces.add_short_name(find_player(player->game.game_replaced_player));
            pieces.add(' ');
            pieces.add(translate("in the"));
            pieces.add(' ');
            pieces.add_number(player->game.game_entry_inning);
            pieces.add(get_ordinal_suffix(player->game.game_entry_inning));
            pieces.add("<br>", 4);
        }
        notes.add_text(text);
        any = true;
    }
    if (any)
        notes.add_text("<br>");
}

// What the batting notes count of one man of the roster, from one walk of his plate
// appearances: most notes name nobody, and each would otherwise walk every man again.
enum COUNTED : int32_t
{
    COUNTED_DOUBLES,
    COUNTED_TRIPLES,
    COUNTED_HOME_RUNS,
    COUNTED_TOTAL_BASES,
    COUNTED_TWO_OUT_RBI,
    COUNTED_SCORING_POSITION_LEFT,
    COUNTED_GIDP,
    COUNTED_SAC_BUNTS,
    COUNTED_SAC_FLIES,
    COUNTED_PASSED_BALLS,
    COUNTED_STOLEN_BASES,
    COUNTED_CAUGHT_STEALING,
    COUNTED_ERRORS,
    COUNTED_KINDS
};

struct MAN_COUNTS
{
    int32_t values[COUNTED_KINDS] = {};
};

int32_t total_bases(const PLAYER* p);

MAN_COUNTS count_man(const PLAYER* player)
{
    MAN_COUNTS counts;
    int32_t* values = counts.values;
    const PTRARRAY& appearances = player->game_plate_appearances;
    for (int32_t i = 0; i < appearances.count; ++i)
    {
        const auto* pa = static_cast<const SHORT_BATTING_STATS*>(appearances.items[i]);
        if (!pa)
            continue;
        values[COUNTED_DOUBLES] += pa->result == PA_DOUBLE ? 1 : 0;
        values[COUNTED_TRIPLES] += pa->result == PA_TRIPLE ? 1 : 0;
        values[COUNTED_HOME_RUNS] += pa->result == PA_HOME_RUN ? 1 : 0;
        values[COUNTED_TWO_OUT_RBI] += is_two_out_rbi(pa) ? 1 : 0;
        values[COUNTED_SCORING_POSITION_LEFT] += left_scoring_position_two_outs(pa) ? 1 : 0;
    }
    const BASIC_BATTING_STATS& line = batting_line(player);
    values[COUNTED_TOTAL_BASES] = total_bases(player);
    values[COUNTED_GIDP] = line.gdp;
    values[COUNTED_SAC_BUNTS] = line.sh;
    values[COUNTED_SAC_FLIES] = line.sf;
    values[COUNTED_PASSED_BALLS] = fielding_line(player).pb;
    values[COUNTED_STOLEN_BASES] = line.sb;
    values[COUNTED_CAUGHT_STEALING] = line.cs;
    values[COUNTED_ERRORS] = fielding_line(player).e;
    return counts;
}

// A man of the roster who took part in the game, with what he counted.
struct COUNTED_MAN
{
    PLAYER* player;
    MAN_COUNTS counts;
};

// Whether the man has anything to count: a man without a plate appearance, a batting
// line or a fielding line counts 0 of every kind (his lines read as empty ones), as half
// of every roster does (the bench and the bullpen left unused).
bool took_part(const PLAYER& player)
{
    return player.game_plate_appearances.count > 0 || player.game_batting_line != nullptr ||
           player.game_fielding_line != nullptr;
}

// The roster's men who took part counted, in the roster's order, and each count's
// largest over them: a note whose largest is not above 0 names nobody, and its walk of
// the men is spared. Most notes of most games name nobody (triples, sacrifices, steals,
// errors); the others walk only the men who could be named.
// The men are kept in one list lent from side to side and page to page (the notes of one
// side are made at a time), which keeps its room: two sides a game each took a list of
// their own from the heap and gave it back.
struct ROSTER_COUNTS
{
    std::vector<COUNTED_MAN>& men;
    MAN_COUNTS most;

    bool names_anyone(COUNTED kind) const { return most.values[kind] > 0; }
};

std::vector<COUNTED_MAN>& lent_counted_men()
{
    static std::vector<COUNTED_MAN> men;
    return men;
}

ROSTER_COUNTS count_roster(const ROSTER_BY_LETTERS& roster)
{
    ROSTER_COUNTS counts{lent_counted_men(), MAN_COUNTS{}};
    counts.men.clear();
    counts.men.reserve(static_cast<size_t>(roster.size()));
    for (int32_t i = 0; i < roster.size(); ++i)
    {
        PLAYER* player = roster[i];
        if (!took_part(*player))
            continue;
        const MAN_COUNTS& man = counts.men.emplace_back(COUNTED_MAN{player, count_man(player)}).counts;
        for (int32_t k = 0; k < COUNTED_KINDS; ++k)
            counts.most.values[k] = std::max(counts.most.values[k], man.values[k]);
    }
    return counts;
}

void append_hit_notes(BOX_SCORE_NOTES& notes, const ROSTER_COUNTS& counts)
{
    static const HIT_NOTE hit_notes[] = {
        {"Doubles:", PA_DOUBLE, &SHOWN_SEASON_BATTING::d, &BATTING_STATS::d},
        {"Triples:", PA_TRIPLE, &SHOWN_SEASON_BATTING::t, &BATTING_STATS::t},
        {"Home Runs:", PA_HOME_RUN, &SHOWN_SEASON_BATTING::hr, &BATTING_STATS::hr},
    };
    static constexpr COUNTED hit_counts[] = {COUNTED_DOUBLES, COUNTED_TRIPLES, COUNTED_HOME_RUNS};
    std::string text; // each man's note, made in the last one's room
    for (size_t kind = 0; kind < std::size(hit_notes); ++kind)
    {
        const HIT_NOTE& hit = hit_notes[kind];
        if (!counts.names_anyone(hit_counts[kind]))
            continue;
        PLAYER_NOTE note(notes, hit.caption, false);
        for (const COUNTED_MAN& man : counts.men)
        {
            // The man's plate appearances of the result, counted by the same test the
            // details below pass over the others with.
            const int32_t count = man.counts.values[hit_counts[kind]];
            if (count == 0)
                continue;
            const PLAYER* player = man.player;
            text.clear();
            if (count > 1)
            {
                text.push_back(' ');
                append_number(text, count);
            }
            text.append(" (", 2);
            append_number(text, season_number(player, hit.shown, hit.season));
            text.append(", ", 2);
            append_hit_details(text, player, hit.result);
            text.append(") ", 2);
            note.add(player, text);
        }
        if (note.wrote())
            notes.add_text("<br>");
    }
}

// The notes of a single counted value: who qualifies and the text after him.
struct COUNT_NOTE
{
    const char* caption;
    COUNTED counted;
    int32_t shown_above; // the count is written only above this
};

int32_t total_bases(const PLAYER* p)
{
    const BASIC_BATTING_STATS& g = batting_line(p);
    return g.h > 0 ? g.h + g.d + 2 * g.t + 3 * g.hr : 0;
}

void append_count_note(BOX_SCORE_NOTES& notes, const ROSTER_COUNTS& counts, const COUNT_NOTE& kind)
{
    if (!counts.names_anyone(kind.counted))
        return;
    PLAYER_NOTE note(notes, kind.caption, true);
    for (const COUNTED_MAN& man : counts.men)
    {
        const int32_t n = man.counts.values[kind.counted];
        if (n > 0)
        {
            char text[LONG_TEXT_SIZE + 1];
            note.add(man.player, text, write_count_above(text, n, kind.shown_above));
        }
    }
    if (note.wrote())
        notes.add_text("<br>");
}

void append_team_play_note(BOX_SCORE_NOTES& notes, const char* english, int32_t count, const KWEL_STRING& text)
{
    if (count <= 0)
        return;
    notes.add_caption_words(english);
    std::string piece = number(count) + " (";
    piece.append(get_html_escaped_string(text).c_str()).append(")<br>");
    notes.add_text(piece);
}

void total_season_fielding(PLAYER* player, const GAME* game)
{
    player->total_fielding_stats_this_season(league_id_of(game), 0, 0, 0, -1);
}

std::string get_weather_text(const GAME* game)
{
    // One text, appended to in place: a box score has one weather line, but every game
    // has a box score.
    std::string text;
    text.reserve(96);
    const auto add_degrees = [&]()
    { text.append(number(game->temperature)).append(" ").append(translate("degrees")); };
    if (game->roof_closed)
    {
        text.append(translate("Roof closed")).append(", ");
        add_degrees();
        return text;
    }
    const char* sky;
    switch (game->weather)
    {
        case WEATHER_CLEAR: sky = "Clear skies"; break;
        case WEATHER_PARTLY_CLOUDY: sky = "Partly Cloudy"; break;
        case WEATHER_CLOUDY: sky = "Cloudy"; break;
        default: sky = game->temperature > PRECIPITATION_FREEZING ? "Rain" : "Snow"; break;
    }
    text.append(translate(sky)).append(" (");
    add_degrees();
    text.append("), ");
    if (game->wind_speed == 0)
        return text.append(translate("no wind"));
    static const char* directions[] = {"out to left",  "out to center",  "out to right",  "left to right",
                                       "in from left", "in from center", "in from right", "right to left"};
    const char* direction = "-";
    if (game->wind_direction >= 0 && game->wind_direction < 8)
        direction = directions[game->wind_direction];
    // The speed goes in first, then the direction, each at the first of its marks.
    const size_t wind = text.size();
    text.append(translate("wind blowing %d at %m mph"));
    const size_t m = text.find("%m", wind);
    if (m != std::string::npos)
        text.replace(m, 2, number(game->wind_speed));
    const size_t d = text.find("%d", wind);
    if (d != std::string::npos)
        text.replace(d, 2, translate(direction));
    return text;
}

// Each player's notes link (his short name linked to his page) as the box scores last
// made it, kept from game to game: a man plays most days, and the notes link him in
// every section that names him. A kept link stands only while the person's type, first
// initial and last name read what they read when it was made and the link template's
// text is the one it was made from, so a renamed man, another game opened (its ids name
// other men) or templates read again make it anew. The links lie in one table by id,
// each in two cache lines with the names it was made of: a link looked up through
// scattered nodes and strings missed the cache for more time than making it again
// takes. A link or name too long for its place, or a man of an id past the table's
// bound, is linked afresh every time.
struct alignas(64) KEPT_LINK
{
    static constexpr size_t LAST_ROOM = 22;
    static constexpr size_t LINK_ROOM = 92;
    uint64_t serial = 0; // the link template's text it was made from; 0: none
    uint8_t person_type = 0;
    char initial = '\0';
    uint8_t last_length = 0;
    uint8_t link_length = 0;
    char last_name[LAST_ROOM] = {};
    char link[LINK_ROOM] = {};

    bool holds(const PLAYER& player, uint64_t template_serial, const char* last, size_t length) const
    {
        return serial == template_serial && template_serial != 0 && person_type == player.person_type &&
               initial == player.get_first_name()[0] && last_length == length &&
               std::memcmp(last_name, last, length) == 0;
    }
};
static_assert(sizeof(KEPT_LINK) == 128, "a kept link fills two cache lines");

struct KEPT_LINKS
{
    uint64_t database_serial = 0;
    std::vector<KEPT_LINK> by_id;
};

KEPT_LINKS& kept_links()
{
    static KEPT_LINKS links;
    return links;
}

// A link of at most LINK_ROOM bytes appended by one move of that fixed size, the text's
// length then set back: the optimised build copies a length known only when it runs
// byte by byte where its training run saw short ones, some six times the instructions
// of the fixed move. text holds LINK_ROOM bytes to read.
void append_link(std::string& out, const char* text, size_t length)
{
    const size_t at = out.size();
    out.resize(at + KEPT_LINK::LINK_ROOM);
    std::memcpy(out.data() + at, text, KEPT_LINK::LINK_ROOM);
    out.resize(at + length);
}

// The same for a link already written in out at start: the bytes read past it lie in
// out too, and may run into the bytes written.
void append_own_link(std::string& out, size_t start, size_t length)
{
    if (length > KEPT_LINK::LINK_ROOM)
    {
        out.append(out, start, length);
        return;
    }
    const size_t at = out.size();
    out.resize(at + KEPT_LINK::LINK_ROOM);
    std::memmove(out.data() + at, out.data() + start, KEPT_LINK::LINK_ROOM);
    out.resize(at + length);
}

// The player's place in the table, null where his link cannot be kept (no name
// entries, an id out of range, a last name too long).
KEPT_LINK* kept_link_place(const PLAYER* player, const char** last, size_t* length)
{
    constexpr int32_t MOST_IDS = 1 << 20;
    if (player == nullptr || player->first_name == nullptr || player->last_name == nullptr || player->id <= 0 ||
        player->id >= MOST_IDS)
        return nullptr;
    *last = player->get_last_name();
    *length = std::strlen(*last);
    if (*length > KEPT_LINK::LAST_ROOM)
        return nullptr;
    KEPT_LINKS& links = kept_links();
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    if (links.database_serial != serial)
    {
        links.by_id.clear();
        links.database_serial = serial;
    }
    const auto at = static_cast<size_t>(player->id);
    if (at >= links.by_id.size())
        links.by_id.resize(std::max(at + 1, links.by_id.size() + links.by_id.size() / 2));
    return &links.by_id[at];
}

// What a notes text or caption template makes around a value, worked out by joining it
// with a probe, kept while the template's text is the one it was worked out from (its
// serial, renewed at every read and never given twice): a page makes five sections of
// the same two sets of templates.
struct TEXT_TEMPLATE_FORM
{
    uint64_t serial = 0; // 0: none
    bool empty_adds_nothing = false;
    bool value_alone = false;
};

struct CAPTION_TEMPLATE_FORM
{
    uint64_t serial = 0; // 0: none
    std::string pieces;  // the template joined with a marker for its value
    size_t value_at = std::string::npos;
};

template <typename FORM> FORM& kept_form(uint64_t serial)
{
    // The batting and pitching notes' templates and the game notes'.
    static FORM kept[2];
    static int32_t next = 0;
    for (FORM& form : kept)
        if (serial != 0 && form.serial == serial)
            return form;
    FORM& form = kept[next];
    next = 1 - next;
    return form;
}

TEXT_TEMPLATE_FORM get_text_template_form(const TEMPLATES_ENGINE& engine, int32_t slot)
{
    const uint64_t serial = engine.get_text_serial();
    TEXT_TEMPLATE_FORM& form = kept_form<TEXT_TEMPLATE_FORM>(serial);
    if (serial != 0 && form.serial == serial)
        return form;
    // Most notes' texts after a name are empty ("Total Bases: " names a man without a
    // count when he had one): where the template adds nothing of its own, an empty text
    // is no piece at all. A template of its value alone (the shipped ones) makes each
    // piece what it is: the pieces, some fifty a section, are then appended without
    // the join.
    std::string probe;
    const TEMPLATE_FILL empty{slot, "", 0};
    engine.append_filled(probe, &empty, 1);
    form.empty_adds_nothing = probe.empty();
    probe.clear();
    const TEMPLATE_FILL marked{slot, "x", 1};
    engine.append_filled(probe, &marked, 1);
    form.value_alone = slot != 0 && probe == "x";
    form.serial = serial;
    return form;
}

CAPTION_TEMPLATE_FORM get_caption_template_form(const TEMPLATES_ENGINE& engine, int32_t slot)
{
    const uint64_t serial = engine.get_text_serial();
    CAPTION_TEMPLATE_FORM& form = kept_form<CAPTION_TEMPLATE_FORM>(serial);
    if (serial != 0 && form.serial == serial)
        return form;
    // The text around the value, where the value stands once: a caption is then these
    // pieces with the caption appended between them, some twenty-five a page.
    form.pieces.clear();
    const TEMPLATE_FILL marked{slot, "\x01", 1};
    engine.append_filled(form.pieces, &marked, 1);
    const size_t at = form.pieces.find('\x01');
    form.value_at =
        slot != 0 && at != std::string::npos && form.pieces.find('\x01', at + 1) == std::string::npos
            ? at
            : std::string::npos;
    form.serial = serial;
    return form;
}
} // namespace box_score_notes_impl

void forget_kept_box_score_links()
{
    box_score_notes_impl::kept_links() = box_score_notes_impl::KEPT_LINKS{};
}

void ask_for_kept_box_score_links(const GAME* game)
{
    using box_score_notes_impl::KEPT_LINK;
    // Only the table as it stands is read: a man past its end has no kept link yet, and
    // one of another game's table is looked at again when it is used.
    const std::vector<KEPT_LINK>& by_id = box_score_notes_impl::kept_links().by_id;
    for (const TEAM* team : game->teams)
    {
        if (team == nullptr)
            continue;
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(team->player_list.items[i]);
            if (player == nullptr || player->id <= 0 || static_cast<size_t>(player->id) >= by_id.size() ||
                (player->game_batting_line == nullptr && player->game_pitching_line == nullptr &&
                 player->game_fielding_line == nullptr))
                continue;
            const auto* kept = reinterpret_cast<const char*>(&by_id[static_cast<size_t>(player->id)]);
            __builtin_prefetch(kept);
            __builtin_prefetch(kept + 64);
        }
    }
}

BOX_SCORE_NOTES::BOX_SCORE_NOTES(std::string& output, TEMPLATES_ENGINE* title, TEMPLATES_ENGINE* text,
                                 TEMPLATES_ENGINE* player, TEMPLATES_ENGINE* caption)
    : output(output), title_template(title), text_template(text), player_template(player), caption_template(caption)
{
    if (title_template)
        title_slot = title_template->find_slot("Title");
    if (text_template)
    {
        text_slot = text_template->find_slot("Text");
        const box_score_notes_impl::TEXT_TEMPLATE_FORM form =
            box_score_notes_impl::get_text_template_form(*text_template, text_slot);
        empty_text_adds_nothing = form.empty_adds_nothing;
        text_is_value_alone = form.value_alone;
    }
    if (player_template)
    {
        player_name_slot = player_template->find_slot("Player_Name");
        player_url_slot = player_template->find_slot("Player_URL");
    }
    if (caption_template)
    {
        caption_slot = caption_template->find_slot("Caption");
        box_score_notes_impl::CAPTION_TEMPLATE_FORM form =
            box_score_notes_impl::get_caption_template_form(*caption_template, caption_slot);
        caption_pieces = std::move(form.pieces);
        caption_value_at = form.value_at;
    }
}

void BOX_SCORE_NOTES::append(const TEMPLATES_ENGINE* engine, int32_t slot, const char* text)
{
    const TEMPLATE_FILL fill{slot, text, static_cast<int32_t>(std::strlen(text))};
    engine->append_filled(output, &fill, 1);
}

void BOX_SCORE_NOTES::add_title(const char* english)
{
    if (!title_template)
        return;
    append(title_template, title_slot, translate(english));
}

void BOX_SCORE_NOTES::add_text(const char* html)
{
    add_text(html, std::strlen(html));
}

void BOX_SCORE_NOTES::add_text(const char* html, size_t length)
{
    if (!text_template || (length == 0 && empty_text_adds_nothing))
        return;
    if (text_is_value_alone)
        output.append(html, length);
    else
    {
        const TEMPLATE_FILL fill{text_slot, html, static_cast<int32_t>(length)};
        text_template->append_filled(output, &fill, 1);
    }
}

void BOX_SCORE_NOTES::add_player(const PLAYER* player)
{
    if (!player_template || !player)
        return;
    for (int32_t i = 0; i < link_count; ++i)
        if (const PLAYER_LINK& link = player_links[i];
            link.player == player && link.start + link.length <= output.size())
        {
            box_score_notes_impl::append_own_link(output, link.start, link.length);
            return;
        }
    using box_score_notes_impl::KEPT_LINK;
    const size_t start = output.size();
    const char* last = nullptr;
    size_t last_length = 0;
    KEPT_LINK* kept = box_score_notes_impl::kept_link_place(player, &last, &last_length);
    const uint64_t serial = player_template->get_text_serial();
    if (kept != nullptr && kept->holds(*player, serial, last, last_length))
        box_score_notes_impl::append_link(output, kept->link, kept->link_length);
    else
    {
        const std::string name = get_box_score_short_name(player);
        const char* url = player->get_html_file_name();
        const TEMPLATE_FILL fills[] = {{player_name_slot, name.data(), static_cast<int32_t>(name.size())},
                                       {player_url_slot, url, static_cast<int32_t>(std::strlen(url))}};
        player_template->append_filled(output, fills, 2);
        const size_t length = output.size() - start;
        if (kept != nullptr && serial != 0 && length <= KEPT_LINK::LINK_ROOM)
        {
            kept->serial = serial;
            kept->person_type = player->person_type;
            kept->initial = player->get_first_name()[0];
            kept->last_length = static_cast<uint8_t>(last_length);
            std::memcpy(kept->last_name, last, last_length);
            kept->link_length = static_cast<uint8_t>(length);
            std::memcpy(kept->link, output.data() + start, length);
        }
        else if (kept != nullptr)
            kept->serial = 0;
    }
    if (link_count < LINK_ROOM)
        player_links[link_count++] = PLAYER_LINK{player, start, output.size() - start};
}

void BOX_SCORE_NOTES::add_caption(const char* text)
{
    if (!caption_template)
        return;
    if (caption_value_at == std::string::npos)
    {
        append(caption_template, caption_slot, text);
        return;
    }
    output.append(caption_pieces, 0, caption_value_at).append(text);
    output.append(caption_pieces, caption_value_at + 1, std::string::npos);
}

void BOX_SCORE_NOTES::add_caption_words(const char* english)
{
    if (!caption_template)
        return;
    if (caption_value_at == std::string::npos)
    {
        add_caption(box_score_notes_impl::caption(english));
        return;
    }
    output.append(caption_pieces, 0, caption_value_at).append(translate(english)).push_back(' ');
    output.append(caption_pieces, caption_value_at + 1, std::string::npos);
}

void append_box_score_short_name(std::string& out, const PLAYER* player)
{
    // "J. Smith", escaped for HTML: every player of a box score is named several times,
    // so the text is made in place rather than through the person's name string and an
    // escaped copy of it. Most names hold nothing to escape: they are copied whole, and
    // only a name that does is taken character by character.
    if (!player || player->first_name == nullptr || player->last_name == nullptr)
        return;
    // The usual name is put together in place and appended once.
    char text[64];
    if (const size_t length = box_score_notes_impl::put_plain_short_name(player, text, sizeof text); length > 0)
    {
        out.append(text, length);
        return;
    }
    const char* last = player->get_last_name();
    const size_t last_length = std::strlen(last);
    const char initial = player->get_first_name()[0];
    const auto add = [&out](char c) { append_html_escaped_char(out, c); };
    if (std::strpbrk(last, box_score_notes_impl::SHORT_NAME_ESCAPED) == nullptr)
    {
        out.reserve(out.size() + last_length + 8);
        if (initial != '\0')
            add(initial);
        out.append(". ", 2).append(last, last_length);
        return;
    }
    out.reserve(out.size() + last_length + 8);
    if (initial != '\0')
        add(initial);
    out += ". ";
    for (const char* c = last; *c != '\0'; ++c)
        add(*c);
}

std::string get_box_score_short_name(const PLAYER* player)
{
    std::string name;
    append_box_score_short_name(name, player);
    return name;
}

int32_t get_pitching_game_score(int32_t ip, int32_t ipf, int32_t k, int32_t ha, int32_t r, int32_t er, int32_t bb)
{
    const int32_t outs = 3 * ip + ipf;
    return 50 + outs + 2 * (ip - 4) + k - 2 * ha - 4 * er - 2 * (r - er) - bb;
}

SHOWN_SEASON_BATTING total_box_score_batting(PLAYER* player, const GAME* game)
{
    using namespace box_score_notes_impl;
    SHOWN_SEASON_BATTING season;
    if (game->get_game_type() != GAME_TYPE_SPRING_TRAINING)
        season = total_shown_season_batting(*player, league_id_of(game), season_split(game));
    else
    {
        total_spring_training_lines<BASIC_BATTING_STATS>(player->game_batting_lines, player->batting_stats,
                                                         game);
        season = shown_of(player->batting_stats);
    }
    shown_seasons().emplace_back(player, season);
    return season;
}

SHOWN_SEASON_PITCHING total_box_score_pitching(PLAYER* player, const GAME* game)
{
    using namespace box_score_notes_impl;
    if (game->get_game_type() != GAME_TYPE_SPRING_TRAINING)
        return total_shown_season_pitching(*player, league_id_of(game), season_split(game));
    total_spring_training_lines<BASIC_PITCHING_STATS>(player->game_pitching_lines, player->pitching_stats, game);
    return shown_of(player->pitching_stats);
}

void forget_box_score_seasons()
{
    box_score_notes_impl::shown_seasons().clear();
}

void append_batting_notes(std::string& output, GAME* game, int32_t side)
{
    using namespace box_score_notes_impl;
    TEAM* team = game->teams[side];
    if (!team)
        return;
    const ROSTER_BY_LETTERS roster(team->player_list);
    BOX_SCORE_NOTES notes(output, TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_TITLE),
                          TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_TEXT),
                          TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_PLAYER),
                          TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_CAPTION));
    notes.add_text(" ");
    append_substitutions(notes, roster);
    notes.add_title("BATTING");
    const ROSTER_COUNTS counted = count_roster(roster);
    append_hit_notes(notes, counted);
    static const COUNT_NOTE batting_counts[] = {
        {"Total Bases:", COUNTED_TOTAL_BASES, 1},
        {"2-out RBI:", COUNTED_TWO_OUT_RBI, 1},
        {"Runners left in scoring position, 2 outs:", COUNTED_SCORING_POSITION_LEFT, 1},
        {"GIDP:", COUNTED_GIDP, 1},
        {"Sac Bunt:", COUNTED_SAC_BUNTS, 1},
        {"Sac Fly:", COUNTED_SAC_FLIES, 1},
    };
    for (const COUNT_NOTE& kind : batting_counts)
        append_count_note(notes, counted, kind);
    notes.add_caption(translate("Team LOB: "));
    add_number_then_break(notes, "", game->left_on_base[side]);

    SECTION_GATE running(notes, "BASERUNNING");
    struct RUNNING_NOTE
    {
        const char* caption;
        COUNTED game_count;
        int32_t SHOWN_SEASON_BATTING::*shown;
        int32_t BATTING_STATS::*season;
    };
    static const RUNNING_NOTE running_notes[] = {
        {"SB:", COUNTED_STOLEN_BASES, &SHOWN_SEASON_BATTING::sb, &BATTING_STATS::sb},
        {"CS:", COUNTED_CAUGHT_STEALING, &SHOWN_SEASON_BATTING::cs, &BATTING_STATS::cs},
    };
    for (const RUNNING_NOTE& kind : running_notes)
    {
        if (!counted.names_anyone(kind.game_count))
            continue;
        PLAYER_NOTE note(notes, kind.caption, true);
        for (const COUNTED_MAN& man : counted.men)
        {
            const PLAYER* player = man.player;
            const int32_t n = man.counts.values[kind.game_count];
            if (n <= 0)
                continue;
            running.open();
            note.add(player,
                     count_with_season(n, in_parentheses(season_number(player, kind.shown, kind.season))));
        }
        if (note.wrote())
            notes.add_text("<br>");
    }

    SECTION_GATE fielding(notes, "FIELDING");
    if (counted.names_anyone(COUNTED_ERRORS))
    {
        PLAYER_NOTE note(notes, "Errors:", true);
        const bool regular = game->get_game_type() == GAME_TYPE_REGULAR_SEASON;
        for (const COUNTED_MAN& man : counted.men)
        {
            PLAYER* player = man.player;
            const int32_t n = man.counts.values[COUNTED_ERRORS];
            if (n <= 0)
                continue;
            fielding.open();
            std::string season;
            if (regular)
            {
                total_season_fielding(player, game);
                season = in_parentheses(player->fielding_stats.e);
            }
            note.add(player, count_with_season(n, season));
        }
        if (note.wrote())
            notes.add_text("<br>");
    }
    if (game->double_plays_turned[side] > 0)
        fielding.open();
    append_team_play_note(notes, "Double Plays:", game->double_plays_turned[side], game->double_play_text[side]);
    if (game->triple_plays[side] > 0)
        fielding.open();
    append_team_play_note(notes, "Triple Plays:", game->triple_plays[side], game->triple_play_text[side]);
    if (counted.names_anyone(COUNTED_PASSED_BALLS))
        fielding.open();
    append_count_note(notes, counted, COUNT_NOTE{"PB:", COUNTED_PASSED_BALLS, 1});
    notes.add_text("<br>");
}

void append_pitching_notes(std::string& output, GAME* game, int32_t side)
{
    using namespace box_score_notes_impl;
    BOX_SCORE_NOTES notes(output, TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_TITLE),
                          TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_TEXT),
                          TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_PLAYER),
                          TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_CAPTION));
    notes.add_title("PITCHING");
    const PTRARRAY& pitchers = game->pitchers_used[side];
    static const BASIC_PITCHING_STATS none;
    auto line_of = [](const PLAYER* p) -> const BASIC_PITCHING_STATS& {
        return p->game_pitching_line ? *p->game_pitching_line : none;
    };
    if (pitchers.count > 0 && pitchers.items[0])
    {
        const PLAYER* starter = static_cast<const PLAYER*>(pitchers.items[0]);
        const BASIC_PITCHING_STATS& g = line_of(starter);
        notes.add_caption_words("Game Score:");
        notes.add_player(starter);
        add_number_then_break(notes, " ", get_pitching_game_score(g.ip, g.ipf, g.k, g.ha, g.r, g.er, g.bb));
    }
    // " 27", " 9-7", " 96-61": one count or two after each pitcher's name, written in
    // place (every pitcher of the game has all three).
    struct EVERY_PITCHER_NOTE
    {
        const char* caption;
        int32_t (*first)(const PLAYER*, const BASIC_PITCHING_STATS&);
        int32_t (*second)(const PLAYER*, const BASIC_PITCHING_STATS&); // none: null
    };
    static const EVERY_PITCHER_NOTE every_pitcher[] = {
        {"Batters Faced:", [](const PLAYER*, const BASIC_PITCHING_STATS& g) -> int32_t { return g.bf; },
         nullptr},
        {"Ground Outs - Fly Outs:",
         [](const PLAYER*, const BASIC_PITCHING_STATS& g) -> int32_t { return g.gb; },
         [](const PLAYER*, const BASIC_PITCHING_STATS& g) -> int32_t { return g.fb; }},
        {"Pitches - Strikes:",
         [](const PLAYER* p, const BASIC_PITCHING_STATS&) -> int32_t { return p->game.game_pitches_thrown; },
         [](const PLAYER* p, const BASIC_PITCHING_STATS&) -> int32_t { return p->game.game_strikes_thrown; }},
    };
    for (const EVERY_PITCHER_NOTE& kind : every_pitcher)
    {
        notes.add_caption_words(kind.caption);
        for (int32_t i = 0; i < pitchers.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(pitchers.items[i]);
            if (!p)
                continue;
            notes.add_player(p);
            const BASIC_PITCHING_STATS& g = line_of(p);
            char text[2 * LONG_TEXT_SIZE + 4];
            text[0] = ' ';
            char* end = write_long_text(text + 1, kind.first(p, g));
            if (kind.second != nullptr)
            {
                *end++ = '-';
                end = write_long_text(end, kind.second(p, g));
            }
            if (i + 1 < pitchers.count)
            {
                *end++ = ',';
                *end++ = ' ';
            }
            *end = '\0';
            notes.add_text(text);
        }
        notes.add_text("<br>");
    }
    {
        PLAYER_NOTE note(notes, "Inherited Runners - Scored:", true);
        for (int32_t i = 0; i < pitchers.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(pitchers.items[i]);
            if (p && p->game.game_inherited_runners > 0)
            {
                // " 2-1": the runners, then those of them who scored.
                char text[2 * LONG_TEXT_SIZE + 2];
                text[0] = ' ';
                char* end = write_long_text(text + 1, p->game.game_inherited_runners);
                *end++ = '-';
                end = write_long_text(end, p->game.game_inherited_runners_scored);
                note.add(p, text, static_cast<size_t>(end - text));
            }
        }
        if (note.wrote())
            notes.add_text("<br>");
    }
    struct EVENT_NOTE
    {
        const char* caption;
        uint8_t BASIC_PITCHING_STATS::*count;
        bool line_break;
    };
    static const EVENT_NOTE events[] = {
        {"WP:", &BASIC_PITCHING_STATS::wp, true},
        {"HB:", &BASIC_PITCHING_STATS::hp, true},
        {"Balk:", &BASIC_PITCHING_STATS::bk, false},
    };
    for (const EVENT_NOTE& kind : events)
    {
        PLAYER_NOTE note(notes, kind.caption, true);
        for (int32_t i = 0; i < pitchers.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(pitchers.items[i]);
            const int32_t n = p ? line_of(p).*kind.count : 0;
            if (n > 0)
            {
                char text[LONG_TEXT_SIZE + 1];
                note.add(p, text, write_count_above(text, n, 1));
            }
        }
        if (note.wrote() && kind.line_break)
            notes.add_text("<br>");
    }
    notes.add_text("<br>");
}

void append_game_notes(std::string& output, GAME* game)
{
    using namespace box_score_notes_impl;
    // The game notes link the player of the game as the summaries link their men where
    // both link templates join alike (the shipped ones do): his kept link then serves
    // both, instead of each template's link being made afresh over the other's in turn.
    TEMPLATES_ENGINE* player = TEMPLATES_ENGINE::load_template_from_cache(NOTES_PLAYER);
    if (TEMPLATES_ENGINE* summary = TEMPLATES_ENGINE::load_template_from_cache(SUMMARY_PLAYER);
        player != nullptr && summary != nullptr && player->joins_as(*summary))
        player = summary;
    BOX_SCORE_NOTES notes(output, TEMPLATES_ENGINE::load_template_from_cache(NOTES_TITLE),
                          TEMPLATES_ENGINE::load_template_from_cache(NOTES_TEXT), player,
                          TEMPLATES_ENGINE::load_template_from_cache(NOTES_CAPTION));
    notes.add_title("GAME NOTES");
    if (game->player_of_the_game)
    {
        notes.add_caption_words("Player of the Game:");
        notes.add_player(game->player_of_the_game);
        notes.add_text("<br>");
    }
    // Each line's text is made in one string with its break, not joined to it in another.
    notes.add_caption(translate("Ballpark: "));
    {
        const char* park = game->park ? game->park->name.c_str() : "";
        const size_t plain = std::strcspn(park, "&<>\"'");
        std::string text;
        text.reserve(plain + 16);
        text.append(park, plain);
        for (const char* c = park + plain; *c != '\0'; ++c)
            append_html_escaped_char(text, *c);
        text.append("<br>", 4);
        notes.add_text(text);
    }
    if (!game->park || game->park->type != PARK_TYPE_DOME)
    {
        notes.add_caption(translate("Weather: "));
        std::string weather = get_weather_text(game);
        weather.append("<br>", 4);
        notes.add_text(weather);
    }
    notes.add_caption(translate("Start Time: "));
    const int16_t time = game->scheduled_game ? game->scheduled_game->time : 0;
    {
        const KWEL_STRING start = get_time_string(time, false);
        std::string text(start.c_str());
        text.append("<br>", 4);
        notes.add_text(text);
    }
    notes.add_caption(translate("Time: "));
    const int32_t minutes = game->get_game_clock();
    char clock[32];
    if (minutes >= 0)
    {
        // "3:24<br>": the hours, then the minutes in two digits.
        char* end = write_long_text(clock, minutes / 60);
        *end++ = ':';
        *end++ = static_cast<char>('0' + minutes % 60 / 10);
        *end++ = static_cast<char>('0' + minutes % 10);
        std::memcpy(end, "<br>", 5);
    }
    else
        std::snprintf(clock, sizeof clock, "%d:%02d<br>", static_cast<int>(minutes / 60),
                      static_cast<int>(minutes % 60));
    notes.add_text(clock);
    notes.add_caption(translate("Attendance: "));
    add_number_then_break(notes, "", game->attendance);
    if (game->special_notes.length() > 0)
    {
        // Markup the engine made, its names escaped there (an injured man's link).
        notes.add_caption(translate("Special Notes: "));
        notes.add_text(game->special_notes.c_str());
    }
    notes.add_text("<br>");
}

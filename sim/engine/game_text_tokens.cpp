// The words of the tokens that begin with "game": the people and places of the game, the
// score and the inning, the count, the pitch, and where a batted ball went. A token is
// compared exactly (it arrives lower-cased); random phrasings draw in the order written.
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/engine/game_text_categories.h"
#include "sim/engine/game_text_hooks.h"
#include "sim/engine/play_chance.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace game_text_tokens_impl
{
// One of two phrasings: the first when the coin says so.
const char* either(const char* first, const char* second)
{
    // Costs one draw per call, so a path that does not come here leaves the random sequence
    // untouched.
    return draw_play_coin() ? first : second;
}

// A translated word; null leaves the result as it is (nothing).
void assign_translated(KWEL_STRING& result, const char* english)
{
    if (english != nullptr)
        result.assign(translate(english));
}

// Callers narrow the value to the width the text shows (8 or 16 bits) first.
void append_number(KWEL_STRING& result, long value)
{
    // to_chars writes no terminating zero; the length passed leaves one byte free, and the zero
    // goes where the digits end.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    result.append(text);
}

// What the commentary calls a player (a missing one is nothing, which shows as " ").
void assign_call_name(KWEL_STRING& result, const PLAYER* player)
{
    if (player == nullptr)
        return;
    get_person_call_name(player, result);
    // Done after the name is in, so that characters in a player's name are not read as the start
    // of another token.
    neutralise_token_openers(result);
}

const TEAM* team_of_side(const GAME& game, int32_t side)
{
    // Any other side gives null instead of reading outside the two teams.
    return side == 0 || side == 1 ? game.teams[side] : nullptr;
}

// The fielding side's player at position 0..9; nobody outside that range.
const PLAYER* fielding_player_at(const GAME& game, int32_t position)
{
    // Reads the position map that insert_player_lineup updates, so the token names the man now
    // recorded at the position.
    const TEAM* team = team_of_side(game, game.fielding_side);
    if (team == nullptr || position < 0 || position > 9)
        return nullptr;
    return team->game_position_player[position];
}

// ---- people and places ----

struct POSITION_TOKEN
{
    const char* token;
    int32_t position;
};

// Numbered as in the lineup, from 2 for the catcher to 9 for right field. The pitcher is absent
// since his token reads current_pitcher directly.
constexpr POSITION_TOKEN position_tokens[] = {
    {"game catcher", 2},   {"game firstbase", 3}, {"game secondbase", 4},  {"game thirdbase", 5},
    {"game shortstop", 6}, {"game leftfield", 7}, {"game centerfield", 8}, {"game rightfield", 9},
};

struct FIELDER_TOKEN
{
    const char* token;
    // A pointer to member: the position number is read from the game when the token is expanded,
    // not fixed in the table.
    int32_t GAME::*position;
};

constexpr FIELDER_TOKEN fielder_tokens[] = {
    {"game fielder", &GAME::fielder},
    {"game fielder2", &GAME::second_fielder},
    {"game fielder of", &GAME::retrieving_outfielder},
};

struct PERSON_TOKEN
{
    const char* token;
    // Lambdas without a capture convert to this plain function pointer, which lets the table be
    // constexpr.
    const PLAYER* (*who)(const GAME&);
};

constexpr PERSON_TOKEN person_tokens[] = {
    {"game pitcher", [](const GAME& g) -> const PLAYER* { return g.current_pitcher; }},
    {"game batter", [](const GAME& g) -> const PLAYER* { return g.current_batter; }},
    {"game base1", [](const GAME& g) -> const PLAYER* { return g.runner_on[0]; }},
    {"game base2", [](const GAME& g) -> const PLAYER* { return g.runner_on[1]; }},
    {"game base3", [](const GAME& g) -> const PLAYER* { return g.runner_on[2]; }},
};

// Runners by occupied bases (first 1, second 2, third 4).
constexpr const char* runners_phrases[8] = {
    "bases empty",           "runner on 1st",         "runner on 2nd",         "runner on 1st and 2nd",
    "runner on 3rd",         "runner on 1st and 3rd", "runner on 2nd and 3rd", "bases loaded",
};

// Indexed by the inning itself, so index 0 is a null that assign_inning does not read.
constexpr const char* inning_words[11] = {
    nullptr, "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth",
};

void assign_inning(const GAME& game, bool long_form, KWEL_STRING& result)
{
    result.assign(translate(game.batting_side == 1 ? "bottom of the " : "top of the "));
    const int32_t inning = game.get_inning();
    // The word table ends at the tenth, so later innings use the ordinal in the long form too. A
    // long form with an inning below 1 leaves just the half.
    if (!long_form || inning > 10)
        result.append(long_to_ordinal_string(inning));
    else if (inning >= 1)
        result.append(translate(inning_words[inning]));
}

void assign_team_name(KWEL_STRING& result, const TEAM* team)
{
    if (team != nullptr)
        assign_data_text(result, team->get_name(false).c_str());
}

// The place and score tokens, by their index in place_tokens.
constexpr const char* place_tokens[] = {
    "game ballpark",  "game fielding award",   "game defenseaward", "game teamab",       "game teamdef",
    "game score",     "game homerun distance", "game runners",      "game inning order", "game inning order long",
};

// The index is the token's place in place_tokens, so the cases must be kept in step with that
// array. An eleventh token without its own case would fall into the default and print the inning.
void expand_place_or_score(const GAME& game, int32_t index, KWEL_STRING& result)
{
    switch (index)
    {
    case 0:
        if (game.park != nullptr)
            assign_data_text(result, game.park->name.c_str());
        break;
    // The two award tokens differ when the game has no league: the first gives nothing, the second
    // a fixed English name.
    case 1:
    case 2:
        if (game.league != nullptr)
            assign_data_text(result, game.league->defense_award_name.c_str());
        else if (index == 2)
            result.assign("Gold Glove Award");
        break;
    case 3: assign_team_name(result, team_of_side(game, game.batting_side)); break;
    case 4: assign_team_name(result, team_of_side(game, game.fielding_side)); break;
    case 5:
    {
        const auto away = static_cast<uint16_t>(game.get_runs(0));
        const auto home = static_cast<uint16_t>(game.get_runs(1));
        // The higher score goes first whoever has it: away 3 and home 5 give "5-3". In a tie the
        // order makes no difference.
        const bool away_leads = home < away;
        append_number(result, away_leads ? away : home);
        result.append("-");
        append_number(result, away_leads ? home : away);
        break;
    }
    case 6:
        append_number(result, game.ball_distance);
        result.append(" feet");
        break;
    case 7:
    {
        // An occupied base adds its bit, so runners on first and third give 1 + 4 = 5, the index
        // of that phrase.
        const int32_t bases = (game.runner_on[0] != nullptr ? 1 : 0) | (game.runner_on[1] != nullptr ? 2 : 0) |
                              (game.runner_on[2] != nullptr ? 4 : 0);
        assign_translated(result, runners_phrases[bases]);
        break;
    }
    case 8: assign_inning(game, false, result); break;
    default: assign_inning(game, true, result); break;
    }
}

// ---- the count ----

enum class COUNT_FORM
{
    NUMBER,    // c + add as a number
    ORDINAL,   // c + add as an ordinal
    OUTS_WORD, // c, then " out" or " outs"
    WORDS,     // the word of c (no word: nothing)
};

// Words by the count's value 0..3; null where there is none.
struct COUNT_WORDS
{
    const char* by_value[4];
};

constexpr COUNT_WORDS balls_word{{"0 balls", "1 ball", "2 balls", "3 balls"}};
constexpr COUNT_WORDS strikes_word{{"0 strikes", "1 strike", "2 strikes", "3 strikes"}};
constexpr COUNT_WORDS count_long{{"no", "one", "two", "three"}};
// Differs from count_long at 0, with "no one" against "no", so the outs need a table of their own.
constexpr COUNT_WORDS outs_long{{"no one", "one", "two", "three"}};
constexpr COUNT_WORDS balls_long_word{{"no balls", "one ball", "two balls", "three balls"}};
constexpr COUNT_WORDS strikes_long_word{{"no strikes", "one strike", "two strikes", "three strikes"}};
constexpr COUNT_WORDS outs_long_word{{"no outs", "one out", "two outs", "three outs"}};
constexpr COUNT_WORDS outs_order_long{{nullptr, "first", "second", "third"}};
// In this and the other plus tables the addition is built into the words. The index is still the
// raw count, so 1 out reads "two"; null in the outs tables marks a sum above three.
constexpr COUNT_WORDS outs_plus1_long{{"one", "two", "three", nullptr}};
constexpr COUNT_WORDS outs_plus1_long_word{{"one out", "two outs", "three outs", nullptr}};
constexpr COUNT_WORDS outs_plus1_order_long{{"first", "second", "third", nullptr}};
constexpr COUNT_WORDS outs_plus2_long{{"two", "three", nullptr, nullptr}};
constexpr COUNT_WORDS outs_plus2_long_word{{"two outs", "three outs", nullptr, nullptr}};
constexpr COUNT_WORDS outs_plus2_order_long{{"second", "third", nullptr, nullptr}};
constexpr COUNT_WORDS plus1_long{{"one", "two", "three", "four"}};
constexpr COUNT_WORDS plus1_order_long{{"first", "second", "third", "fourth"}};

struct COUNT_TOKEN
{
    const char* token;
    int16_t GAME::*count;
    // Used by the NUMBER and ORDINAL forms alone; the other rows leave it at 0.
    int32_t add;
    COUNT_FORM form;
    // Null except in the WORDS rows, where it is read without a test.
    const COUNT_WORDS* words;
};

constexpr int16_t GAME::*balls = &GAME::balls;
constexpr int16_t GAME::*strikes = &GAME::strikes;
constexpr int16_t GAME::*outs = &GAME::outs;

constexpr COUNT_TOKEN count_tokens[] = {
    {"game balls", balls, 0, COUNT_FORM::NUMBER, nullptr},
    {"game strikes", strikes, 0, COUNT_FORM::NUMBER, nullptr},
    {"game outs", outs, 0, COUNT_FORM::NUMBER, nullptr},
    {"game balls+1", balls, 1, COUNT_FORM::NUMBER, nullptr},
    {"game strikes+1", strikes, 1, COUNT_FORM::NUMBER, nullptr},
    {"game outs+1", outs, 1, COUNT_FORM::NUMBER, nullptr},
    {"game outs+2", outs, 2, COUNT_FORM::NUMBER, nullptr},
    {"game balls+1 order", balls, 1, COUNT_FORM::ORDINAL, nullptr},
    {"game strikes+1 order", strikes, 1, COUNT_FORM::ORDINAL, nullptr},
    {"game outs+1 order", outs, 1, COUNT_FORM::ORDINAL, nullptr},
    {"game outs+2 order", outs, 2, COUNT_FORM::ORDINAL, nullptr},
    {"game outs word", outs, 0, COUNT_FORM::OUTS_WORD, nullptr},
    {"game balls word", balls, 0, COUNT_FORM::WORDS, &balls_word},
    {"game strikes word", strikes, 0, COUNT_FORM::WORDS, &strikes_word},
    {"game balls long", balls, 0, COUNT_FORM::WORDS, &count_long},
    {"game strikes long", strikes, 0, COUNT_FORM::WORDS, &count_long},
    {"game outs long", outs, 0, COUNT_FORM::WORDS, &outs_long},
    {"game balls long word", balls, 0, COUNT_FORM::WORDS, &balls_long_word},
    {"game strikes long word", strikes, 0, COUNT_FORM::WORDS, &strikes_long_word},
    {"game outs long word", outs, 0, COUNT_FORM::WORDS, &outs_long_word},
    {"game outs order long", outs, 0, COUNT_FORM::WORDS, &outs_order_long},
    {"game outs+1 long", outs, 0, COUNT_FORM::WORDS, &outs_plus1_long},
    {"game outs+1 long word", outs, 0, COUNT_FORM::WORDS, &outs_plus1_long_word},
    {"game outs+1 order long", outs, 0, COUNT_FORM::WORDS, &outs_plus1_order_long},
    {"game outs+2 long", outs, 0, COUNT_FORM::WORDS, &outs_plus2_long},
    {"game outs+2 long word", outs, 0, COUNT_FORM::WORDS, &outs_plus2_long_word},
    {"game outs+2 order long", outs, 0, COUNT_FORM::WORDS, &outs_plus2_order_long},
    {"game balls+1 long", balls, 0, COUNT_FORM::WORDS, &plus1_long},
    {"game strikes+1 long", strikes, 0, COUNT_FORM::WORDS, &plus1_long},
    {"game balls+1 order long", balls, 0, COUNT_FORM::WORDS, &plus1_order_long},
    {"game strikes+1 order long", strikes, 0, COUNT_FORM::WORDS, &plus1_order_long},
};

void expand_count(const GAME& game, const COUNT_TOKEN& entry, KWEL_STRING& result)
{
    {
        // Reads whichever of the three counters the row points at.
        const int32_t c = game.*entry.count;
        switch (entry.form)
        {
        case COUNT_FORM::NUMBER:
            append_number(result, static_cast<int16_t>(c + entry.add));
            break;
        case COUNT_FORM::ORDINAL:
            result.assign(long_to_ordinal_string(c + entry.add));
            break;
        case COUNT_FORM::OUTS_WORD:
            append_number(result, static_cast<int16_t>(c));
            // Just 1 takes the singular, so no outs read "0 outs" in English.
            result.append(translate(c == 1 ? " out" : " outs"));
            break;
        case COUNT_FORM::WORDS:
            // Guards the four-element array; a count outside it, like a null word, leaves the
            // result empty.
            if (c >= 0 && c <= 3)
                assign_translated(result, entry.words->by_value[c]);
            break;
        }
    }
}

// ---- the pitch ----


int32_t get_pitch_description_category(const PITCH& pitch)
{
    // The speed must be above 95: at exactly 95 a type 1 pitch takes the ordinary category from
    // the table.
    if (pitch.pitch_type == 1 && pitch.speed > 95)
        return PITCH_TEXT_FAST_FASTBALL;
    // The range test keeps an unknown type from reading outside the 13 entries; the caller takes
    // the resulting 0 as no description.
    return pitch.pitch_type >= 1 && pitch.pitch_type <= 12 ? PITCH_DESCRIPTION_CATEGORIES[pitch.pitch_type] : 0;
}

// A pitch right over the plate at the belt.
const char* get_middle_phrase()
{
    // The number is drawn first and the coin after it on each call, whichever phrase results.
    // Reordering them would change which random values later draws receive.
    const int32_t n = draw_play_number(3);
    if (draw_play_coin() || n == 1)
        return "down the middle";
    return n == 2 ? "right over the plate" : "right down the middle";
}

// Low and high rows (1, 2, 6, 7): one phrase on the left-side batter's inside, one or two
// on the outside, one over the plate.
struct EDGE_ROW
{
    const char* inside;
    const char* outside;
    const char* away;
    const char* over_plate;
    bool far_side_varies; // the far side of a left-side batter also draws outside or away
};

constexpr EDGE_ROW low_rows[2] = {
    {"low and inside", "low and outside", "low and away", "very low", false},
    {"low and inside", "low and outside", "low and away", "low", false},
};
constexpr EDGE_ROW high_rows[2] = {
    {"high and tight", "high and outside", "high and away", "high", true},
    {"very high and tight", "very high and outside", "high and away", "very high", true},
};

const char* get_edge_row_phrase(const EDGE_ROW& row, int32_t column, bool bats_left)
{
    // Columns 0 and 1 are inside to a left-side batter and outside to a right-side one, who gets
    // one of two phrases.
    if (column <= 1)
        return bats_left ? row.inside : either(row.outside, row.away);
    if (column <= 4)
        return row.over_plate;
    if (!bats_left)
        return row.inside;
    // For a left-side batter at column 6 a low row gives "low and outside" without a draw, while a
    // high row spends a coin on outside or away.
    return row.far_side_varies ? either(row.outside, row.away) : row.outside;
}

// Rows 3 to 5, knee to letter high: the corners and the middle column have their own
// phrases.
struct STRIKE_ZONE_ROW
{
    const char* inside_corner;
    const char* outside_corner;
};

constexpr STRIKE_ZONE_ROW strike_zone_rows[3] = {
    {"knee high on the inside corner", "knee high on the outside corner"},
    {"on the inside corner", "on the outside corner"},
    {"letter high on the inside corner", "letter high on the outside corner"},
};

const char* get_strike_zone_phrase(int32_t row, int32_t column, bool bats_left)
{
    // The row must be 3 to 5, which get_pitch_location_phrase ensures by taking the other rows
    // first; row 4 reads entry 1.
    const STRIKE_ZONE_ROW& corners = strike_zone_rows[row - 3];
    // The columns mirror each other: column 1 for a left-side batter reads like column 5 for a
    // right-side one.
    switch (column)
    {
    case 0: return bats_left ? "way inside" : "way outside";
    case 1: return bats_left ? "inside" : either("outside", "away");
    case 2: return bats_left ? corners.inside_corner : corners.outside_corner;
    case 3:
        if (row == 3)
            return "at the knees";
        if (row == 4)
            return get_middle_phrase();
        return either("at the letters", "down the middle, belt-high");
    case 4: return bats_left ? corners.outside_corner : corners.inside_corner;
    case 5: return bats_left ? either("outside", "away") : "inside";
    default: return bats_left ? "way outside" : "way inside";
    }
}

// Where the pitch crossed: row 0 (the dirt) .. 7 and column 0..6 from a left-side
// batter's side; null outside the grid.
const char* get_pitch_location_phrase(int32_t row, int32_t column, bool bats_left)
{
    // Tested before the grid check, so a pitch in the dirt gets its phrase whatever the column.
    if (row == 0)
        return "in the dirt";
    if (row < 0 || row > 7 || column < 0 || column > 6)
        return nullptr;
    // Rows 1 and 2 become entries 0 and 1 of low_rows; further down 6 and 7 become entries 0 and 1
    // of high_rows.
    if (row <= 2)
        return get_edge_row_phrase(low_rows[row - 1], column, bats_left);
    if (row >= 6)
        return get_edge_row_phrase(high_rows[row - 6], column, bats_left);
    return get_strike_zone_phrase(row, column, bats_left);
}

// expand_pitch goes by the place in this array and takes an index past 2 as the location.
constexpr const char* pitch_tokens[] = {"game pitch", "game pitch speed", "game pitch description",
                                        "game pitch location"};

void expand_pitch(const GAME& game, int32_t index, KWEL_STRING& result)
{
    const PITCH* pitch = game.current_pitch;
    if (pitch == nullptr)
        return;
    if (index == 0)
        result = get_pitch_type_string(static_cast<uint32_t>(pitch->pitch_type), false);
    else if (index == 1)
    {
        append_number(result, pitch->speed);
        result.append(translate(" miles per hour"));
    }
    else if (index == 2)
    {
        // The nested request has only the game; the engine gives the outer text its own
        // objects back afterwards.
        const int32_t category = get_pitch_description_category(*pitch);
        // A pitch type without a category and a missing engine both leave the description empty.
        if (category != 0 && g_text_engine != nullptr)
            result = g_text_engine->get_text(category, &game, GAME_OBJECT);
    }
    else
        assign_translated(result, get_pitch_location_phrase(pitch->row, pitch->column, game.batter_bats_left != 0));
}

// ---- the ball in play ----

const char* get_flyball_depth_word(int32_t depth, bool with_blank)
{
    // Depth 2 is a known depth without a word, while an unknown depth gives null. The trailing
    // blank lets the word be put straight in front of "left field".
    switch (depth)
    {
    case 0: return with_blank ? "short " : "short";
    case 1: return with_blank ? either("shallow ", "short ") : either("shallow", "short");
    case 3:
    case 4: return with_blank ? "deep " : "deep";
    case 2: return "";
    default: return nullptr;
    }
}

const char* get_ball_direction(const GAME& game)
{
    switch (game.ball_sector)
    {
    case 0:
    case 1: return "left";
    case 5:
    case 6: return "right";
    // In the gap between left and center the fielder decides: 8 or 9 makes it center, a lower
    // number left.
    case 2: return game.fielder > 7 ? "center" : "left";
    // The right fielder and fielders numbered up to 6 make it right; 7 and 8 make it center.
    case 4: return game.fielder == 9 || game.fielder <= 6 ? "right" : "center";
    default: return "center";
    }
}

// The fly's direction; an "x" marks where its depth goes.
const char* get_flyball_phrase(const GAME& game)
{
    const auto in_the_gap = [&game]() {
        // The depth is tested first, so a shallow fly costs no coin. The outcome comes last, so a
        // deep home run still spends one and then takes the plain phrase.
        return game.ball_depth > 2 && draw_play_coin() && game.pa_outcome != PA_HOME_RUN;
    };
    switch (game.ball_sector)
    {
    case 0: return "down the left field line";
    case 1: return "to xleft field";
    case 2: return in_the_gap() ? "to the gap in left" : "to xleft-center field";
    case 3: return "to xcenter field";
    case 4: return in_the_gap() ? "to the gap in right" : "to xright-center field";
    case 5: return "to xright field";
    case 6: return "down the right field line";
    default: return "";
    }
}

void assign_flyball_location(const GAME& game, KWEL_STRING& result)
{
    // Fetched before the phrase, even for the two foul line phrases that have no place for it, so
    // a depth of 1 costs a coin in any sector.
    const char* prefix = get_flyball_depth_word(game.ball_depth, true);
    result.assign(translate(get_flyball_phrase(game)));
    // The marker is looked for in the translated text, so a translation has to keep an x where the
    // depth word goes and have none before it.
    const int32_t x = result.find("x");
    if (x < 0)
        return;
    std::string phrase(result.c_str());
    // In English "to xleft field" at depth 3 becomes "to deep left field"; the blank comes with
    // the word.
    phrase.replace(static_cast<size_t>(x), 1, translate(prefix != nullptr ? prefix : ""));
    result.assign(phrase.c_str());
}

const char* get_groundball_phrase(const GAME& game)
{
    // Locations 0 to 11 are settled here without a random draw; any other value goes on to the
    // lane.
    switch (game.hit_location)
    {
    case 0: return "to the right side of the mound";
    case 1:
    case 3: return "toward the mound";
    case 2: return "to the left side of the mound";
    case 4:
    case 5: return "down the first base line";
    case 6:
    case 7: return "down the third base line";
    case 8:
    case 9:
    case 10:
    case 11: return "in front of the plate";
    default: break;
    }
    switch (game.infield_lane)
    {
    case 1: return either("down the third base line", "toward the bag at third");
    case 2: return either("toward third", "to the left side");
    case 3:
        // The coin is drawn before the speed is looked at: a ball with speed 0 gets the plain
        // phrase either way but still spends the draw.
        if (draw_play_coin() || game.ball_speed == 0)
            return "to the left side";
        return either("toward the hole on the left side", "between third and short");
    case 4: return draw_play_number(3) == 1 ? "toward short" : "to the left side";
    case 5:
    {
        // Drawn once and kept, since calling the draw inside both comparisons could take two
        // numbers for one phrase.
        const int32_t n = draw_play_number(3);
        return n == 1 ? "up the middle" : (n == 2 ? "straight up the middle" : "back up the middle");
    }
    case 6: return draw_play_number(3) == 1 ? "toward second" : "to the right side";
    case 7:
        if (draw_play_coin() || game.ball_speed == 0)
            return "to the right side";
        return either("toward the hole on the right side", "between first and second");
    case 8: return either("toward first", "to the right side");
    // Takes lanes below 1 and above 8, so a ball that reaches this switch gets a phrase for any
    // lane.
    default: return either("down the first base line", "toward the bag at first");
    }
}

constexpr const char* ball_tokens[] = {"game flyball depth", "game ball direction", "game flyball location",
                                       "game groundball location"};

void expand_ball_in_play(const GAME& game, int32_t index, KWEL_STRING& result)
{
    // The index follows ball_tokens; whatever is not 0, 1 or 2 is taken as the ground ball.
    if (index == 0)
        assign_translated(result, get_flyball_depth_word(game.ball_depth, false));
    else if (index == 1)
        assign_translated(result, get_ball_direction(game));
    else if (index == 2)
        assign_flyball_location(game, result);
    else
        assign_translated(result, get_groundball_phrase(game));
}

// ---- finding a token ----

enum class TOKEN_FAMILY : uint8_t
{
    PERSON,
    POSITION,
    FIELDER,
    PLACE,
    COUNT,
    PITCH,
    BALL,
};

struct TOKEN_SLOT
{
    TOKEN_FAMILY family;
    // One byte, so a token table can have at most 256 entries before the cast in get_token_slots
    // would wrap.
    uint8_t index;
};

// Every token's family and place in its table, made once: a text asks for several tokens
// and a narrated game for thousands of texts, so each is found by one hash, not by
// comparing it with the tables one after another.
const std::unordered_map<std::string_view, TOKEN_SLOT>& get_token_slots()
{
    // A local static is initialised once on first use, even with several threads, and is const
    // afterwards. The string_view keys stay valid because they point to string literals, which
    // last as long as the program.
    static const std::unordered_map<std::string_view, TOKEN_SLOT> slots = [] {
        std::unordered_map<std::string_view, TOKEN_SLOT> made;
        const auto add = [&made](const char* token, TOKEN_FAMILY family, size_t index) {
            // emplace leaves an existing key alone, so a token that stands in two tables belongs
            // to the one added first.
            made.emplace(token, TOKEN_SLOT{family, static_cast<uint8_t>(index)});
        };
        for (size_t i = 0; i < std::size(person_tokens); ++i)
            add(person_tokens[i].token, TOKEN_FAMILY::PERSON, i);
        for (size_t i = 0; i < std::size(position_tokens); ++i)
            add(position_tokens[i].token, TOKEN_FAMILY::POSITION, i);
        for (size_t i = 0; i < std::size(fielder_tokens); ++i)
            add(fielder_tokens[i].token, TOKEN_FAMILY::FIELDER, i);
        for (size_t i = 0; i < std::size(place_tokens); ++i)
            add(place_tokens[i], TOKEN_FAMILY::PLACE, i);
        for (size_t i = 0; i < std::size(count_tokens); ++i)
            add(count_tokens[i].token, TOKEN_FAMILY::COUNT, i);
        for (size_t i = 0; i < std::size(pitch_tokens); ++i)
            add(pitch_tokens[i], TOKEN_FAMILY::PITCH, i);
        for (size_t i = 0; i < std::size(ball_tokens); ++i)
            add(ball_tokens[i], TOKEN_FAMILY::BALL, i);
        return made;
    }();
    return slots;
}
} // namespace game_text_tokens_impl

void expand_game_text_token(const GAME* game, const char* token, KWEL_STRING& result)
{
    using namespace game_text_tokens_impl;
    if (game == nullptr)
        return;
    const auto& slots = get_token_slots();
    // The token must not be null, as building the string_view measures its length.
    const auto found = slots.find(std::string_view(token));
    if (found == slots.end())
    {
        result.assign(token);
        return;
    }
    const int32_t index = found->second.index;
    // There is no default: the families listed all have a case, and a new one needs its own or its
    // tokens stay empty.
    switch (found->second.family)
    {
    case TOKEN_FAMILY::PERSON: assign_call_name(result, person_tokens[index].who(*game)); break;
    case TOKEN_FAMILY::POSITION:
        assign_call_name(result, fielding_player_at(*game, position_tokens[index].position));
        break;
    case TOKEN_FAMILY::FIELDER:
        // The table lookup binds before ->*, so this reads the member of the game that the row
        // names and then the man at that position. A value outside 0 to 9 names nobody.
        assign_call_name(result, fielding_player_at(*game, game->*fielder_tokens[index].position));
        break;
    case TOKEN_FAMILY::PLACE: expand_place_or_score(*game, index, result); break;
    case TOKEN_FAMILY::COUNT: expand_count(*game, count_tokens[index], result); break;
    case TOKEN_FAMILY::PITCH: expand_pitch(*game, index, result); break;
    case TOKEN_FAMILY::BALL: expand_ball_in_play(*game, index, result); break;
    }
}

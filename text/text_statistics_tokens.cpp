// Tokens that quote a player's working statistics totals: "batting hr", "pitching era",
// "fielding e word". The totals are read as they stand; whoever asks for such a text
// totals the season or period it wants into them first.
#include <cstring>
#include <string>

#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "platform/translation.h"
#include "text/text_category.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace text_statistics_tokens_impl
{
// Chooses how get_number_text prints a row. COUNT and INNINGS read the integer member, the RATE
// and PERCENT forms the double one; the digit in a form's name is the number of decimals asked
// for.
enum NUMBER_FORM : uint8_t
{
    COUNT,
    RATE_1,
    RATE_2,
    RATE_3,
    PERCENT_1, // the rate times 100, one decimal
    INNINGS,   // ip and ipf
};

// Chooses the wording when a token ends in " word". The form also decides what first and second
// mean in a row, so the two strings and the form have to be changed together.
enum WORD_FORM : uint8_t
{
    // A row with this form does not match a " word" token at all: "batting avg word" is handed
    // back as it was written.
    NO_WORD,
    REGULAR,    // word, plus the suffix for a count other than 1
    PAIR,       // first word for 1, second otherwise
    INVARIABLE, // the same word for every count
    AT_BATS,    // "no at-bats", "1 at-bat"
    RBI,        // "run(s) batted in" or "RBI"
    // Handled by expand_statistics_token rather than get_word_text, because the text needs ipf
    // besides the row's own count.
    INNINGS_WORD,
};

// One row of a group's table, tying the key in a token to a member of STATS through a member
// pointer. A row sets either count or rate and leaves the other null. The number form must agree
// with the one that is set, since get_number_text reads through the pointer without a check, and a
// row with a word form other than NO_WORD needs count.
template <class STATS>
struct STAT_KEY
{
    const char* key;
    int32_t STATS::*count;
    double STATS::*rate;
    NUMBER_FORM number;
    WORD_FORM word;
    const char* first;  // the word (regular, pair for 1, invariable), or the innings word
    const char* second; // the suffix (regular) or the word for other counts (pair)
};

using BAT = STAT_KEY<BATTING_STATS>;
using PIT = STAT_KEY<PITCHING_STATS>;
using FLD = STAT_KEY<FIELDING_STATS>;

// Keys of the "batting" group. They are compared exactly, case included, and the first match wins,
// so the alphabetical order is for readers only and a repeated key would never be reached. With 3
// in hr, "batting hr" gives "3" and "batting hr word" gives "3 home runs" when the words are left
// untranslated.
const BAT BATTING_KEYS[] = {
    {"ab", &BATTING_STATS::ab, nullptr, COUNT, AT_BATS, nullptr, nullptr},
    {"avg", nullptr, &BATTING_STATS::avg, RATE_3, NO_WORD, nullptr, nullptr},
    {"bb", &BATTING_STATS::bb, nullptr, COUNT, PAIR, "walk", "walks"},
    {"ci", &BATTING_STATS::ci, nullptr, COUNT, REGULAR, "catcher interference", "s"},
    {"cs", &BATTING_STATS::cs, nullptr, COUNT, REGULAR, "caught stealing", "s"},
    {"d", &BATTING_STATS::d, nullptr, COUNT, REGULAR, "double", "s"},
    {"ebh", &BATTING_STATS::ebh, nullptr, COUNT, REGULAR, "extra-base hit", "s"},
    {"g", &BATTING_STATS::g, nullptr, COUNT, REGULAR, "game", "s"},
    {"gdp", &BATTING_STATS::gdp, nullptr, COUNT, REGULAR, "grounded into double play", "s"},
    {"gs", &BATTING_STATS::gs, nullptr, COUNT, PAIR, "game started", "games started"},
    {"h", &BATTING_STATS::h, nullptr, COUNT, REGULAR, "hit", "s"},
    {"hp", &BATTING_STATS::hp, nullptr, COUNT, REGULAR, "hit by pitch", "s"},
    {"hr", &BATTING_STATS::hr, nullptr, COUNT, REGULAR, "home run", "s"},
    {"ibb", &BATTING_STATS::ibb, nullptr, COUNT, REGULAR, "intentional walk", "s"},
    {"iso", nullptr, &BATTING_STATS::iso, RATE_3, NO_WORD, nullptr, nullptr},
    {"k", &BATTING_STATS::k, nullptr, COUNT, REGULAR, "strikeout", "s"},
    {"obp", nullptr, &BATTING_STATS::obp, RATE_3, NO_WORD, nullptr, nullptr},
    {"ops", nullptr, &BATTING_STATS::ops, RATE_3, NO_WORD, nullptr, nullptr},
    {"pa", &BATTING_STATS::pa, nullptr, COUNT, REGULAR, "plate appearance", "s"},
    {"pitches", &BATTING_STATS::pitches_seen, nullptr, COUNT, PAIR, "pitche seen", "pitches seen"},
    {"r", &BATTING_STATS::r, nullptr, COUNT, REGULAR, "run", "s"},
    {"rbi", &BATTING_STATS::rbi, nullptr, COUNT, RBI, nullptr, nullptr},
    {"rc", nullptr, &BATTING_STATS::rc, RATE_2, NO_WORD, nullptr, nullptr},
    {"rc27", nullptr, &BATTING_STATS::rc27, RATE_2, NO_WORD, nullptr, nullptr},
    {"s", &BATTING_STATS::s, nullptr, COUNT, REGULAR, "single", "s"},
    {"sb", &BATTING_STATS::sb, nullptr, COUNT, REGULAR, "stolen base", "s"},
    {"sbp", nullptr, &BATTING_STATS::sbp, RATE_1, NO_WORD, nullptr, nullptr},
    {"sf", &BATTING_STATS::sf, nullptr, COUNT, PAIR, "sacrifice fly", "sacrifice flies"},
    {"sh", &BATTING_STATS::sh, nullptr, COUNT, PAIR, "sacrifice hit", "sacrifice hits"},
    {"slg", nullptr, &BATTING_STATS::slg, RATE_3, NO_WORD, nullptr, nullptr},
    {"t", &BATTING_STATS::t, nullptr, COUNT, REGULAR, "triple", "s"},
    {"tavg", nullptr, &BATTING_STATS::tavg, RATE_3, NO_WORD, nullptr, nullptr},
    {"tb", &BATTING_STATS::tb, nullptr, COUNT, REGULAR, "total base", "s"},
    {"vorp", nullptr, &BATTING_STATS::vorp, RATE_1, NO_WORD, nullptr, nullptr},
};

// Keys of the "fielding" group. The word of the ip row begins with a space because it is appended
// straight after the innings number, with no separator in between.
const FLD FIELDING_KEYS[] = {
    {"a", &FIELDING_STATS::a, nullptr, COUNT, REGULAR, "assist", "s"},
    {"cera", nullptr, &FIELDING_STATS::cera, RATE_2, NO_WORD, nullptr, nullptr},
    {"dp", &FIELDING_STATS::dp, nullptr, COUNT, REGULAR, "double play", "s"},
    {"e", &FIELDING_STATS::e, nullptr, COUNT, REGULAR, "error", "s"},
    {"g", &FIELDING_STATS::g, nullptr, COUNT, REGULAR, "game", "s"},
    {"gs", &FIELDING_STATS::gs, nullptr, COUNT, PAIR, "game started", "games started"},
    {"ip", &FIELDING_STATS::ip, nullptr, INNINGS, INNINGS_WORD, " innings played", nullptr},
    {"pb", &FIELDING_STATS::pb, nullptr, COUNT, REGULAR, "passed ball", "s"},
    {"pct", nullptr, &FIELDING_STATS::pct, RATE_3, NO_WORD, nullptr, nullptr},
    {"po", &FIELDING_STATS::po, nullptr, COUNT, REGULAR, "putout", "s"},
    {"range", nullptr, &FIELDING_STATS::range, RATE_2, NO_WORD, nullptr, nullptr},
    {"rto", &FIELDING_STATS::rto, nullptr, COUNT, INVARIABLE, "runners thrown out", nullptr},
    {"rtop", nullptr, &FIELDING_STATS::rtop, RATE_2, NO_WORD, nullptr, nullptr},
    {"sba", &FIELDING_STATS::sba, nullptr, COUNT, REGULAR, "stolen base attempt", "s"},
    {"tc", &FIELDING_STATS::tc, nullptr, COUNT, REGULAR, "total chance", "s"},
};

// Keys of the "pitching" group. A key can mean something else here than in the batting table: "s"
// is a save here and a single there. The svp row alone uses PERCENT_1, so its member is taken as a
// fraction (0.75 is printed as 75 with one decimal), while the RATE_1 rows print their members as
// they stand.
const PIT PITCHING_KEYS[] = {
    {"ab", &PITCHING_STATS::ab, nullptr, COUNT, REGULAR, "at bat", "s"},
    {"avg", nullptr, &PITCHING_STATS::avg, RATE_3, NO_WORD, nullptr, nullptr},
    {"babip", nullptr, &PITCHING_STATS::babip, RATE_3, NO_WORD, nullptr, nullptr},
    {"bb", &PITCHING_STATS::bb, nullptr, COUNT, PAIR, "walk", "walks"},
    {"bb9", nullptr, &PITCHING_STATS::bb9, RATE_2, NO_WORD, nullptr, nullptr},
    {"bf", &PITCHING_STATS::bf, nullptr, COUNT, PAIR, "batter faced", "batters faced"},
    {"bk", &PITCHING_STATS::bk, nullptr, COUNT, REGULAR, "balk", "s"},
    {"bs", &PITCHING_STATS::bs, nullptr, COUNT, REGULAR, "blown save", "s"},
    {"bsvp", nullptr, &PITCHING_STATS::bsvp, RATE_1, NO_WORD, nullptr, nullptr},
    {"cera", nullptr, &PITCHING_STATS::cera, RATE_2, NO_WORD, nullptr, nullptr},
    {"cg", &PITCHING_STATS::cg, nullptr, COUNT, REGULAR, "complete game", "s"},
    {"cs", &PITCHING_STATS::cs, nullptr, COUNT, REGULAR, "caught stealing", "s"},
    {"da", &PITCHING_STATS::da, nullptr, COUNT, REGULAR, "double", "s"},
    {"dp", &PITCHING_STATS::dp, nullptr, COUNT, REGULAR, "double play", "s"},
    {"er", &PITCHING_STATS::er, nullptr, COUNT, REGULAR, "earned run", "s"},
    {"era", nullptr, &PITCHING_STATS::era, RATE_2, NO_WORD, nullptr, nullptr},
    {"fb", &PITCHING_STATS::fb, nullptr, COUNT, REGULAR, "fly ball", "s"},
    {"g", &PITCHING_STATS::g, nullptr, COUNT, REGULAR, "game", "s"},
    {"gb", &PITCHING_STATS::gb, nullptr, COUNT, REGULAR, "ground ball", "s"},
    {"gbfbp", nullptr, &PITCHING_STATS::gbfbp, RATE_1, NO_WORD, nullptr, nullptr},
    {"gf", &PITCHING_STATS::gf, nullptr, COUNT, PAIR, "game finished", "games finished"},
    {"gs", &PITCHING_STATS::gs, nullptr, COUNT, PAIR, "game started", "games started"},
    {"h9", nullptr, &PITCHING_STATS::h9, RATE_2, NO_WORD, nullptr, nullptr},
    {"ha", &PITCHING_STATS::ha, nullptr, COUNT, REGULAR, "hit", "s"},
    {"hld", &PITCHING_STATS::hld, nullptr, COUNT, REGULAR, "hold", "s"},
    {"hp", &PITCHING_STATS::hp, nullptr, COUNT, INVARIABLE, "hit batsmen", nullptr},
    {"hr9", nullptr, &PITCHING_STATS::hr9, RATE_2, NO_WORD, nullptr, nullptr},
    {"hra", &PITCHING_STATS::hra, nullptr, COUNT, REGULAR, "home run", "s"},
    {"ip", &PITCHING_STATS::ip, nullptr, INNINGS, INNINGS_WORD, " innings", nullptr},
    {"iw", &PITCHING_STATS::iw, nullptr, COUNT, REGULAR, "intentional walk", "s"},
    {"k", &PITCHING_STATS::k, nullptr, COUNT, REGULAR, "strikeout", "s"},
    {"k9", nullptr, &PITCHING_STATS::k9, RATE_2, NO_WORD, nullptr, nullptr},
    {"kbb", nullptr, &PITCHING_STATS::kbb, RATE_2, NO_WORD, nullptr, nullptr},
    {"l", &PITCHING_STATS::l, nullptr, COUNT, REGULAR, "loss", "es"},
    {"obp", nullptr, &PITCHING_STATS::obp, RATE_3, NO_WORD, nullptr, nullptr},
    {"ops", nullptr, &PITCHING_STATS::ops, RATE_3, NO_WORD, nullptr, nullptr},
    {"pi", &PITCHING_STATS::pi, nullptr, COUNT, REGULAR, "pitch", "es"},
    {"pig", nullptr, &PITCHING_STATS::pig, RATE_1, NO_WORD, nullptr, nullptr},
    {"qs", &PITCHING_STATS::qs, nullptr, COUNT, REGULAR, "quality start", "s"},
    {"qsp", nullptr, &PITCHING_STATS::qsp, RATE_1, NO_WORD, nullptr, nullptr},
    {"r", &PITCHING_STATS::r, nullptr, COUNT, REGULAR, "run", "s"},
    {"r9", nullptr, &PITCHING_STATS::r9, RATE_2, NO_WORD, nullptr, nullptr},
    {"ra", &PITCHING_STATS::ra, nullptr, COUNT, REGULAR, "relief appearance", "s"},
    {"s", &PITCHING_STATS::s, nullptr, COUNT, REGULAR, "save", "s"},
    {"sa", &PITCHING_STATS::sa, nullptr, COUNT, REGULAR, "single", "s"},
    {"sb", &PITCHING_STATS::sb, nullptr, COUNT, REGULAR, "stolen base", "s"},
    {"sf", &PITCHING_STATS::sf, nullptr, COUNT, PAIR, "sacrifice fly", "sacrifice flies"},
    {"sh", &PITCHING_STATS::sh, nullptr, COUNT, REGULAR, "sacrifice hit", "s"},
    {"sho", &PITCHING_STATS::sho, nullptr, COUNT, REGULAR, "shutout", "s"},
    {"slg", nullptr, &PITCHING_STATS::slg, RATE_3, NO_WORD, nullptr, nullptr},
    {"svo", &PITCHING_STATS::svo, nullptr, COUNT, PAIR, "save opportunity", "save opportunities"},
    {"svp", nullptr, &PITCHING_STATS::svp, PERCENT_1, NO_WORD, nullptr, nullptr},
    {"ta", &PITCHING_STATS::ta, nullptr, COUNT, REGULAR, "triple", "s"},
    {"tb", &PITCHING_STATS::tb, nullptr, COUNT, REGULAR, "total base", "s"},
    {"vorp", nullptr, &PITCHING_STATS::vorp, RATE_1, NO_WORD, nullptr, nullptr},
    {"w", &PITCHING_STATS::w, nullptr, COUNT, REGULAR, "win", "s"},
    {"whip", nullptr, &PITCHING_STATS::whip, RATE_2, NO_WORD, nullptr, nullptr},
    {"winp", nullptr, &PITCHING_STATS::winp, RATE_1, NO_WORD, nullptr, nullptr},
    {"wp", &PITCHING_STATS::wp, nullptr, COUNT, REGULAR, "wild pitch", "es"},
};

// Joins the two innings parts with a dot: ip 6 and ipf 2 give "6.2", ip 6 and ipf 0 give "6". The
// part after the dot is ipf itself, not a decimal fraction of an inning, so the text must not be
// read back as a number.
KWEL_STRING get_innings_text(int32_t ip, int32_t ipf)
{
    KWEL_STRING text;
    text.set_long(ip);
    if (ipf > 0)
    {
        text.append(".");
        text.append_long(ipf);
    }
    return text;
}

// Puts the count before a word that is already translated and already in its singular or plural
// form, for instance "no hits" for 0 and "4 hits" for 4. Only the "no " is added here, and it does
// not pass through translate.
KWEL_STRING get_counted_word(int32_t count, const char* word)
{
    KWEL_STRING text;
    if (count == 0)
        text.assign("no ");
    else
    {
        text.set_long(count);
        text.append(" ");
    }
    text.append(word);
    return text;
}

// Builds the count and word text for one row. It reads key.count at once, so it must be called
// only for rows that have one; expand_statistics_token ensures this by skipping NO_WORD rows and
// treating INNINGS_WORD rows itself.
template <class STATS>
KWEL_STRING get_word_text(const STAT_KEY<STATS>& key, const STATS& stats)
{
    const int32_t count = stats.*key.count;
    std::string word;
    switch (key.word)
    {
    case REGULAR:
        // Only the singular is translated; the suffix is added to the result as it stands. Zero
        // takes the suffix as well, which gives "no home runs".
        word = translate(key.first);
        if (count != 1)
            word += key.second;
        break;
    case PAIR:
        // Both forms are complete phrases, for plurals that a suffix on the end cannot make ("game
        // started", "games started"), and each needs its own translation.
        word = translate(count == 1 ? key.first : key.second);
        break;
    case INVARIABLE:
        word = translate(key.first);
        break;
    case AT_BATS:
    {
        // This case returns by itself because its zero phrase is translated as a whole and already
        // contains the "no" that get_counted_word would put in front again.
        if (count == 0)
            return KWEL_STRING(translate("no at-bats"));
        KWEL_STRING text;
        text.set_long(count);
        // The phrases looked up carry their leading space, so no separator is appended; 1 gives "1
        // at-bat" and 4 gives "4 at-bats". Dropping the space would also change the phrase given
        // to translate.
        text.append(translate(count == 1 ? " at-bat" : " at-bats"));
        return text;
    }
    case RBI:
        // The wording is drawn anew on each call, so the same token with a count of 2 can read "2
        // runs batted in" once and "2 RBI" the next time. Code comparing produced texts has to
        // allow for both.
        word = count == 1 ? "run batted in" : "runs batted in";
        if (get_random_bool())
            word = "RBI";
        word = translate(word.c_str());
        break;
    // Not reached by the present tables and caller; a new word form without a case would end here
    // and give a count followed by an empty word.
    default:
        break;
    }
    return get_counted_word(count, word.c_str());
}

// Prints the bare value of a row, without any word. ipf matters to the INNINGS form alone, and the
// other forms ignore it.
template <class STATS>
KWEL_STRING get_number_text(const STAT_KEY<STATS>& key, const STATS& stats, int32_t ipf)
{
    KWEL_STRING text;
    switch (key.number)
    {
    // Zero stays a digit here, unlike the "no" of the word texts.
    case COUNT: text.set_long(stats.*key.count); return text;
    case RATE_1: return get_double_string(stats.*key.rate, 1);
    case RATE_2: return get_double_string(stats.*key.rate, 2);
    case RATE_3: return get_double_string(stats.*key.rate, 3);
    case PERCENT_1: return get_double_string(stats.*key.rate * 100.0, 1);
    // INNINGS lands here, and so would a new number form without its own case. It reads count,
    // which is null in the rate rows, so a new rate form needs a case above.
    default: return get_innings_text(stats.*key.count, ipf);
    }
}

// "group key" or "group key word" against the group's table.
template <class STATS, size_t N>
void expand_statistics_token(const char* token, const char* group, const STAT_KEY<STATS> (&keys)[N],
                             const STATS* stats, int32_t ipf, KWEL_STRING& result)
{
    // The group must be followed by a space. For "batting hr" the length is 7, token[7] is the
    // space and rest becomes "hr". Reading token[group_length] stays inside the string, because a
    // matching prefix puts the terminator at that index at the earliest. With another prefix rest
    // stays empty, matches no row and the token comes back unchanged.
    const size_t group_length = std::strlen(group);
    std::string rest = std::strncmp(token, group, group_length) == 0 && token[group_length] == ' '
                           ? std::string(token + group_length + 1)
                           : std::string();
    bool word = false;
    // " word" has five characters, and requiring more than five leaves at least one for the key:
    // "hr word" becomes "hr" with word set.
    if (rest.size() > 5 && rest.compare(rest.size() - 5, 5, " word") == 0)
    {
        rest.resize(rest.size() - 5);
        word = true;
    }
    for (const STAT_KEY<STATS>& key : keys)
    {
        if (rest != key.key || (word && key.word == NO_WORD))
            continue;
        // A known key without a player leaves result exactly as the caller passed it. This differs
        // from an unknown key, which overwrites result with the token, and it comes before the
        // reads below, which dereference stats.
        if (!stats)
            return;
        if (!word)
            result = get_number_text(key, *stats, ipf);
        else if (key.word == INNINGS_WORD)
        {
            // Innings keep their digit at zero, so 0 reads "0 innings" and not "no innings"; 6
            // with ipf 2 reads "6.2 innings".
            result = get_innings_text(stats->*key.count, ipf);
            result.append(translate(key.first));
        }
        else
            result = get_word_text(key, *stats);
        return;
    }
    // No row matched, so the token itself becomes the text and a misspelt key shows up in the
    // output as it was written.
    result.assign(token);
}
}  // namespace text_statistics_tokens_impl

// Takes the totals from the player behind the current person object; the token must still carry
// its "batting" prefix. The 0 for ipf is enough because no batting row uses the INNINGS form.
void TEXT_CATEGORY::expand_batting_token(const char* token, KWEL_STRING& result)
{
    const PLAYER* player = get_player_of(get_person_object());
    text_statistics_tokens_impl::expand_statistics_token(
        token, "batting", text_statistics_tokens_impl::BATTING_KEYS, player ? &player->batting_stats : nullptr, 0,
        result);
}

// Passes ipf beside the totals because a row can point to one count only, and the ip row needs
// both parts. Without a player the 0 is a mere filler: the expansion returns before it prints
// anything.
void TEXT_CATEGORY::expand_fielding_token(const char* token, KWEL_STRING& result)
{
    const PLAYER* player = get_player_of(get_person_object());
    text_statistics_tokens_impl::expand_statistics_token(
        token, "fielding", text_statistics_tokens_impl::FIELDING_KEYS, player ? &player->fielding_stats : nullptr,
        player ? player->fielding_stats.ipf : 0, result);
}

// Works on pitching_stats as the fielding version does on fielding_stats, including ipf for the ip
// row. An ip or ipf taken from the other group would give innings that belong to a different
// total.
void TEXT_CATEGORY::expand_pitching_token(const char* token, KWEL_STRING& result)
{
    const PLAYER* player = get_player_of(get_person_object());
    text_statistics_tokens_impl::expand_statistics_token(
        token, "pitching", text_statistics_tokens_impl::PITCHING_KEYS, player ? &player->pitching_stats : nullptr,
        player ? player->pitching_stats.ipf : 0, result);
}

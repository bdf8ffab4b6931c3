// Tokens that begin with "player", "person" and "team".
#include <cstring>
#include <initializer_list>
#include <string>

#include "model/database/database.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/translation.h"
#include "text/text_category.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace text_people_tokens_impl
{
bool is(const char* token, const char* text)
{
    return std::strcmp(token, text) == 0;
}

// Any of the texts.
bool is_one_of(const char* token, std::initializer_list<const char*> texts)
{
    // Exact comparison in list order; an empty text matches only if the list holds one.
    for (const char* text : texts)
        if (is(token, text))
            return true;
    return false;
}


// A pitcher is named by his role.
uint8_t get_named_position(const PLAYER* player)
{
    // For position 1 the role is passed on in place of the position, so the position texts must
    // understand both kinds of code.
    return player->position == 1 ? player->role : player->position;
}

// Gives an empty text for a person who is not a player, so expand_team_token can append it without
// a test.
KWEL_STRING get_position_name(const PERSON* person)
{
    const PLAYER* player = get_player_of(person);
    return player ? get_position_name_string(get_named_position(player), false, false) : KWEL_STRING("");
}

void lower_case(KWEL_STRING& text)
{
    text.to_lower();
}



KWEL_STRING get_team_full_name(const TEAM* team)
{
    return team->get_name(true);
}

// Judges the ending on the plain full name, because link markup need not end with the name's last
// letter. A name ending in "Bears" takes "'", one ending in "Storm" takes "'s". The returned
// literals outlive the local name.
const char* get_possessive_suffix(const TEAM* team)
{
    const KWEL_STRING name = get_team_full_name(team);
    const int32_t n = name.length();
    // The length test keeps an empty name from being read at index -1; it gets "'s".
    return n > 0 && name.c_str()[n - 1] == 's' ? "'" : "'s";
}

// "personname": a name form drawn at random.
KWEL_STRING draw_person_name(const PERSON* person)
{
    const char* first = person->get_first_name();
    const char* last = person->get_last_name();
    const char* nick = person->get_nick_name();
    // Null and empty nicknames both count as none, so the quoted forms below are never built
    // around nothing.
    const bool has_nick = nick && nick[0];
    KWEL_STRING name;
    if (get_random_bool())
    {
        // The number is drawn before has_nick is looked at, so a person without a nickname uses up
        // the same draw. Swapping the two tests would shift the random sequence that follows.
        if (get_random_number(5) == 1 && has_nick)
        {
            // Three nickname forms are possible from here: the nickname alone, the nickname in
            // quotes between first and last name, or the quoted nickname before the last name.
            if (get_random_bool())
                return KWEL_STRING(nick);
            if (get_random_bool())
            {
                name.assign(first);
                name.append(" \"");
                name.append(nick);
                name.append("\" ");
                name.append(last);
                return name;
            }
            name.assign("\"");
            name.append(nick);
            name.append("\" ");
            name.append(last);
            return name;
        }
        name.assign(first);
        name.append(" ");
        name.append(last);
        return name;
    }
    // When the first draw fails, a single name is used, either the first or the last.
    return KWEL_STRING(get_random_bool() ? first : last);
}

const TEAM* get_team_of(const PERSON* person)
{
    // Null without a person or a database, so callers have to test the team.
    return person && db ? db->get_team(person->team_id) : nullptr;
}

KWEL_STRING get_division_text(const TEAM* team)
{
    LEAGUE* league = db ? db->get_league(team->league_id) : nullptr;
    if (!league)
        return KWEL_STRING(" ");
    // The division is an index within the team's sub league, so both values are passed together in
    // the calls below.
    const int32_t division = league->get_division_of_team(team->team_id, team->sub_league_id);
    // sub_league_id doubles as the index into sub_leagues and is checked against both ends before
    // use; an id out of range skips to the plain division name.
    if (team->sub_league_id >= 0 && team->sub_league_id < league->sub_leagues.count)
    {
        const auto* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[team->sub_league_id]);
        // A sub league with exactly one division needs no distinction, so its name is left out.
        // Otherwise it goes in front: sub league "Northern" with division "East" gives "Northern
        // East".
        if (sub_league && sub_league->divisions.count != 1)
        {
            KWEL_STRING text(sub_league->name.c_str());
            text.append(" ");
            text.append(league->get_division_name(division, team->sub_league_id));
            return text;
        }
    }
    return league->get_division_name(division, team->sub_league_id);
}

KWEL_STRING get_place_text(const TEAM* team)
{
    LEAGUE* league = db ? db->get_league(team->league_id) : nullptr;
    if (!league)
        return KWEL_STRING(" ");
    // Keep this call ahead of the read of team->record.pos below, which takes the position as it
    // stands afterwards.
    league->compute_games_behind();
    if (team->sub_league_id < 0 || team->sub_league_id >= league->sub_leagues.count)
        return KWEL_STRING(" ");
    const auto* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[team->sub_league_id]);
    const int32_t index = league->get_division_of_team(team->team_id, team->sub_league_id);
    // A negative or too large division index, or an empty slot, ends in a blank, so division can
    // be used below without a test.
    if (!sub_league || index < 0 || index >= sub_league->divisions.count || !sub_league->divisions.items[index])
        return KWEL_STRING(" ");
    const auto* division = static_cast<const DIVISION*>(sub_league->divisions.items[index]);
    const int16_t pos = team->record.pos;
    // The first three places are tested before the last one, so in a division of three teams the
    // bottom team reads "third", not "last". With five teams, place 4 becomes an ordinal and place
    // 5 reads "last".
    if (pos == 1)
        return KWEL_STRING(translate("first"));
    if (pos == 2)
        return KWEL_STRING(translate("second"));
    if (pos == 3)
        return KWEL_STRING(translate("third"));
    if (pos == division->teams.count)
        return KWEL_STRING(translate("last"));
    return KWEL_STRING(long_to_ordinal_string(pos));
}

// Wins, a hyphen and losses: 81 wins and 60 losses give "81-60".
KWEL_STRING get_record_text(const TEAM* team)
{
    KWEL_STRING text;
    text.set_short(team->record.w);
    text.append("-");
    text.append_short(team->record.l);
    return text;
}
}  // namespace text_people_tokens_impl

// Writes the link or the position, batting or throwing text of the context's person. An unknown
// token is copied to result, while a known one without its person or player leaves result
// untouched.
void TEXT_CATEGORY::expand_player_token(const char* token, KWEL_STRING& result)
{
    using namespace text_people_tokens_impl;
    const PERSON* person = get_person_object();
    const PLAYER* player = get_player_of(person);
    // Handled before the player test below, because the link needs a person but not a player.
    if (is(token, "playerlink"))
    {
        // Link markup goes through assign_data_text and plain names through assign_name_text, here
        // as in the person and team tokens below; new tokens should keep to that split.
        if (person)
            assign_data_text(result, person->get_link_markup(true).c_str());
        return;
    }
    const bool known = is_one_of(token, {"playerposition", "playerposition abbr", "playerposition capital",
                                         "player bats", "player bats cap", "player throws", "player throws cap"});
    // Tested before the player, so a misspelt token is copied even when the person is no player.
    if (!known)
    {
        result.assign(token);
        return;
    }
    if (!player)
        return;
    if (is(token, "playerposition"))
        result = get_position_name_string(get_named_position(player), false, false);
    else if (is(token, "playerposition abbr"))
        result = get_position_string(get_named_position(player), false, false);
    else if (is(token, "playerposition capital"))
        result = get_position_name_string(get_named_position(player), true, false);
    else if (is(token, "player bats") || is(token, "player bats cap"))
    {
        // The hand text is lowered unless the token ends in " cap"; the ending is appended
        // afterwards and so keeps its own case.
        result = get_hand_string(static_cast<uint8_t>(player->bats), true);
        if (is(token, "player bats"))
            lower_case(result);
        // Code 3 takes no "-handed". For the other codes a hand text "left" becomes "left-handed
        // hitter".
        result.append(player->bats == 3 ? " hitter" : "-handed hitter");
    }
    else
    {
        result = get_hand_string(static_cast<uint8_t>(player->throws), true);
        if (is(token, "player throws"))
            lower_case(result);
        // Ends in a hyphen, so the surrounding text has to supply the rest of the word, as in
        // "left-" followed by "hander".
        result.append("-");
    }
}

// Cuts the token into a word, a person number and a form, then checks the form before the person.
// A malformed or unknown token is therefore copied as written, while a correct one without a
// person leaves result as it was.
void TEXT_CATEGORY::expand_person_token(const char* token, KWEL_STRING& result)
{
    using namespace text_people_tokens_impl;
    // "personname#2 l" -> word "personname", person 2, form "l".
    const char* rest = token;
    int32_t n = 1;
    KWEL_STRING word;
    const char* space = std::strchr(token, ' ');
    const char* hash = std::strchr(token, '#');
    const char* word_end = space ? space : token + std::strlen(token);
    // A '#' counts only inside the first word; one after the blank stays part of the form and
    // fails the form check.
    if (hash && hash < word_end)
    {
        // Just "#1" and "#2" are accepted, and the digit must end the word: "personname#12" and
        // "personname#" are copied unchanged.
        if ((hash[1] != '1' && hash[1] != '2') || hash + 2 != word_end)
        {
            result.assign(token);
            return;
        }
        n = hash[1] - '0';
        // Drops the number from the word, so the comparisons below see the same "personname" with
        // or without it.
        word_end = hash;
    }
    word.assign(std::string(token, static_cast<size_t>(word_end - token)).c_str());
    // Null means there was no blank at all. A trailing blank gives an empty form instead, which is
    // not accepted below.
    rest = space ? space + 1 : nullptr;
    // Separates "personname" from "personname#1": both mean person 1, but the random name form is
    // drawn only for the first.
    const bool bare = hash == nullptr;
    const PERSON* person = static_cast<const PERSON*>(get_nth_context_object(PERSON_OBJECT, n));

    if (word.equals("personname"))
    {
        if (!rest && bare)
        {
            if (person)
                assign_name_text(result, draw_person_name(person).c_str());
            return;
        }
        // A numbered name needs a form: "personname#2" arrives here with an empty one, fails the
        // list and is copied as written.
        const char* form = rest ? rest : "";
        if (!is_one_of(form, {"f", "f l", "l", "l, f"}))
        {
            result.assign(token);
            return;
        }
        if (!person)
            return;
        KWEL_STRING name;
        if (is(form, "f"))
            name.assign(person->get_first_name());
        else if (is(form, "l"))
            name.assign(person->get_last_name());
        else if (is(form, "f l"))
        {
            name.assign(person->get_first_name());
            name.append(" ");
            name.append(person->get_last_name());
        }
        else
        {
            name.assign(person->get_last_name());
            name.append(", ");
            name.append(person->get_first_name());
        }
        assign_name_text(result, name.c_str());
        return;
    }
    // With a number or a form this token does not match and falls through to the copy at the end.
    if (word.equals("personage") && bare && !rest)
    {
        if (person)
            result.set_short(person->age);
        return;
    }
    if (word.equals("personlink"))
    {
        // Unlike "personname", a link without a form is allowed with a number too and means first
        // and last name.
        const char* form = rest ? rest : "f l";
        if (!is_one_of(form, {"f l", "l", "f"}))
        {
            result.assign(token);
            return;
        }
        if (!person)
            return;
        if (is(form, "l"))
            assign_data_text(result, person->get_last_name_link_markup().c_str());
        else if (is(form, "f"))
            assign_data_text(result, person->get_first_name_link_markup().c_str());
        else
            assign_data_text(result, person->get_link_markup(true).c_str());
        return;
    }
    result.assign(token);
}

// Serves two groups: tokens about the team of the context's person, and tokens about the first or
// second team of the context. Tokens outside both are copied unchanged, and a known token without
// its data mostly leaves result untouched.
void TEXT_CATEGORY::expand_team_token(const char* token, KWEL_STRING& result)
{
    using namespace text_people_tokens_impl;
    const TEAM* first = get_team_object();
    const TEAM* second = get_second_team_object();

    if (is(token, "teamplayerposition") || is(token, "teamplayerposition nolink") || is(token, "teamplayer") ||
        is(token, "teamplayer nolink"))
    {
        const PERSON* person = get_person_object();
        if (!person)
            return;
        // This is the team the person belongs to, which need not be the context's team fetched
        // above.
        const TEAM* team = get_team_of(person);
        const bool with_position = is(token, "teamplayerposition") || is(token, "teamplayerposition nolink");
        const bool link = is(token, "teamplayerposition") || is(token, "teamplayer");
        if (!team)
        {
            // Without a team the position still appears, after a blank; the forms without a
            // position leave result alone.
            if (with_position)
            {
                result.assign(" ");
                result.append(get_position_name(person));
            }
            return;
        }
        if (link)
            assign_data_text(result, team->get_link_markup(true, false).c_str());
        else
            assign_name_text(result, team->get_name(true).c_str());
        if (with_position)
        {
            // The suffix is appended after the link, not inside it: a team "Storm" and the
            // position "shortstop" give "Storm's shortstop".
            result.append(get_possessive_suffix(team));
            result.append(" ");
            result.append(get_position_name(person));
        }
        return;
    }

    // The remaining tokens read the first team, or the second for "team#2".
    const TEAM* team = first;
    std::string plain(token);
    const bool numbered = std::strncmp(token, "team#1", 6) == 0 || std::strncmp(token, "team#2", 6) == 0;
    if (numbered)
    {
        team = token[5] == '2' ? second : first;
        // Removes the number so that one set of names serves both spellings: "team#2 record num"
        // becomes "team record num", and "team#2name" becomes "teamname".
        plain = std::string("team") + (token + 6);
    }
    const char* name = plain.c_str();
    struct TEAM_TOKEN
    {
        const char* token;
        bool numbered; // also written "team#1..." / "team#2..."
    };
    // Each row allows the bare spelling; true allows the numbered one as well. Thus "team#2link"
    // is accepted, but "team#2level" is copied unchanged because "teamlevel" has no row with true.
    static const TEAM_TOKEN known[] = {
        {"teamlevel", false},        {"teamlevel short", false},  {"teamlink", false},
        {"teamlink nickname", false}, {"teamlink nick", false},    {"teamlink nickonly", false},
        {"teamlink abbr", false},    {"teamname", false},         {"teamname nick", false},
        {"teamname nickname", false}, {"teamnickname", false},     {"team number champions", false},
        {"teamname", true},          {"teamlink", true},          {"teamlink nickname", true},
        {"teamnickname", true},      {"team record num", true},   {"team record pct", true},
        {"team division", true},     {"team division position", true},
    };
    bool found = false;
    for (const TEAM_TOKEN& entry : known)
        if (is(name, entry.token) && (entry.numbered || !numbered))
            found = true;
    // "team #2 record num" style: the numbered record tokens are written "team#2 ...".
    if (numbered && token[5] == '1' && (is(name, "team record num") || is(name, "team record pct") ||
                                        is(name, "team division") || is(name, "team division position")))
        found = false;
    if (!found)
    {
        result.assign(token);
        return;
    }
    // Reached with a known token, so a missing team leaves result untouched instead of copying the
    // token.
    if (!team)
        return;
    // name holds the spelling without a number, and team is already the right one of the two. The
    // last else stands for "team number champions", the one table name without a test here, so a
    // new table row also needs its own branch. That last case counts one ahead: a team with four
    // championships gets the ordinal of 5.
    if (is(name, "teamlevel"))
        result = get_league_level_string(static_cast<uint32_t>(team->level), true);
    else if (is(name, "teamlevel short"))
        result = get_league_level_string(static_cast<uint32_t>(team->level), false);
    else if (is(name, "teamlink"))
        assign_data_text(result, team->get_link_markup(false, false).c_str());
    else if (is(name, "teamlink nickname") || is(name, "teamlink nick"))
        assign_data_text(result, team->get_link_markup(true, false).c_str());
    else if (is(name, "teamlink nickonly"))
        assign_data_text(result, team->get_link_markup(false, true).c_str());
    else if (is(name, "teamlink abbr"))
        assign_data_text(result, team->get_abbr_link_markup().c_str());
    else if (is(name, "teamname"))
        assign_name_text(result, team->name.c_str());
    else if (is(name, "teamname nick") || is(name, "teamname nickname"))
        assign_name_text(result, team->get_name(true).c_str());
    else if (is(name, "teamnickname"))
        assign_name_text(result, (team->nickname.length() > 0 ? team->nickname : team->name).c_str());
    else if (is(name, "team record num"))
        result = get_record_text(team);
    else if (is(name, "team record pct"))
        result = get_double_string(team->record.pct, 3);
    else if (is(name, "team division"))
        assign_name_text(result, get_division_text(team).c_str());
    else if (is(name, "team division position"))
        result = get_place_text(team);
    else
        result = get_ordinal_number_string(team->count_championships() + 1);
}

// Tokens of leagues, awards, parks, contracts, months, injuries and plain texts.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "text/text_category.h"
#include "text/text_game_hooks.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace text_other_tokens_impl
{
// The whole token must match, case and blanks included, so "month" does not take "month previous"
// and each accepted spelling has to be listed on its own.
bool is(const char* token, const char* text)
{
    return std::strcmp(token, text) == 0;
}


// Every character at the start or after a blank in upper case.
KWEL_STRING word_capitals(const char* text)
{
    // A null pointer counts as empty text, since std::string cannot be built from null.
    std::string s(text ? text : "");
    // Only a to z are raised, and only a blank starts a new word: "day-to-day strain" becomes
    // "Day-to-day Strain".
    for (size_t i = 0; i < s.size(); ++i)
        if ((i == 0 || s[i - 1] == ' ') && s[i] >= 'a' && s[i] <= 'z')
            s[i] = static_cast<char>(s[i] - 'a' + 'A');
    return KWEL_STRING(s.c_str());
}

// Number 1..5 of "string", "string#n" or "stringn"; 0 when the token is not one.
int32_t get_string_number(const char* token)
{
    if (is(token, "string"))
        return 1;
    const char* rest = token + 6;
    // rest is read only past this test, when six characters have matched and it points at the
    // terminator or at what follows "string".
    if (std::strncmp(token, "string", 6) != 0)
        return 0;
    if (*rest == '#')
        ++rest;
    // The digit must end the token: "string#3" and "string3" give 3, while "string12", "string6"
    // and "string#" fall through to 0.
    if (rest[0] >= '1' && rest[0] <= '5' && rest[1] == '\0')
        return rest[0] - '0';
    return 0;
}


// Gate for the award branch of expand_other_token, whose two selection chains test three of these
// names and leave "defenseaward" as the remainder. A further award token needs an arm in both
// chains.
bool is_award_token(const char* token)
{
    return is(token, "batteraward") || is(token, "pitcheraward") || is(token, "rookieaward") ||
           is(token, "defenseaward");
}

bool is_subleague_token(const char* token)
{
    return is(token, "subleagueabbr") || is(token, "subleague abbr") || is(token, "subleaguename") ||
           is(token, "subleague name");
}
}  // namespace text_other_tokens_impl

// Tries one token group after another and returns from the first that matches; a token of no group
// is copied into result unchanged. Where a known token lacks its data, some branches write a
// single blank and others return without touching result, so the caller's previous content then
// stands.
void TEXT_CATEGORY::expand_other_token(const char* token, KWEL_STRING& result)
{
    using namespace text_other_tokens_impl;
    const LEAGUE* league = get_league_object();

    if (is(token, "velocity"))
    {
        const PLAYER* player = get_player_of(get_person_object());
        if (player)
            result = get_velocity_range_text(player->pitching_ratings_misc.velocity);
        else
            result.assign(" ");
        return;
    }
    if (is_award_token(token))
    {
        if (!league)
        {
            result.assign(is(token, "batteraward")    ? "MVP Award"
                          : is(token, "pitcheraward") ? "Daskin Award"
                          : is(token, "rookieaward")  ? "Rookie of the Year Award"
                                                      : "Gold Glove Award");
            return;
        }
        const KWEL_STRING& name = is(token, "batteraward")    ? league->hitter_award_name
                                  : is(token, "pitcheraward") ? league->pitcher_award_name
                                  : is(token, "rookieaward")  ? league->rookie_award_name
                                                              : league->defense_award_name;
        assign_name_text(result, name.c_str());
        return;
    }
    if (is(token, "ballpark"))
    {
        const TEAM* team = get_team_object();
        if (!team)
        {
            result.assign(" ");
            return;
        }
        // No database or no such park leaves result as it was, unlike the missing team above,
        // which gives a blank.
        if (const PARK* park = db ? db->get_park(team->park_id) : nullptr)
            assign_name_text(result, park->name.c_str());
        return;
    }
    // Zero means no string token, and control goes on to the tests below. "string" and "string#1"
    // read the same context object; a null text leaves result alone.
    if (const int32_t n = get_string_number(token))
    {
        // Texts the caller built stay as they are.
        if (const char* text = static_cast<const char*>(get_nth_context_object(STRING_OBJECT, n)))
            result.assign(text);
        return;
    }
    if (is(token, "leagueabbr") || is(token, "league abbr") || is(token, "leaguename") || is(token, "league name"))
    {
        if (!league)
            result.assign(" ");
        else
            assign_name_text(result, (is(token, "leagueabbr") || is(token, "league abbr") ? league->abbr : league->name)
                                         .c_str());
        return;
    }
    if (is(token, "leagueyear"))
    {
        if (league)
            result.set_long(league->season_year);
        return;
    }
    if (is(token, "leaguetitle") || is(token, "leaguefinals"))
    {
        if (!league)
            return;
        const int32_t rounds = league->playoffs.max_round;
        // Rounds count from 1 and round_names from 0, so a max_round of 4 reads round_names[3]. A
        // number outside 1 to PLAYOFF_ROUNDS leaves result untouched.
        if (rounds >= 1 && rounds <= PLAYOFF_ROUNDS)
            assign_name_text(result, league->playoffs.round_names[rounds - 1].c_str());
        return;
    }
    if (is(token, "leaguenation"))
    {
        if (!league)
        {
            result.assign(" ");
            return;
        }
        if (const NATION* nation = db ? db->find_nation(league->nation_id) : nullptr)
            assign_name_text(result, nation->name.c_str());
        return;
    }
    if (is_subleague_token(token))
    {
        const auto* sub_league = static_cast<const SUB_LEAGUE*>(get_nth_context_object(SUBLEAGUE_OBJECT, 1));
        if (!sub_league)
        {
            result.assign(" ");
            return;
        }
        const bool abbreviation = is(token, "subleagueabbr") || is(token, "subleague abbr");
        KWEL_STRING text(abbreviation ? sub_league->abbr.c_str() : sub_league->name.c_str());
        // An empty text falls back to the league's, and for the other three spellings a single
        // character does too: with the abbreviation "A", "subleagueabbr" keeps "A" but "subleague
        // abbr" takes the league's abbreviation.
        const bool fallback = is(token, "subleagueabbr") ? text.length() == 0 : text.length() <= 1;
        if (fallback && league)
            text.assign(abbreviation ? league->abbr.c_str() : league->name.c_str());
        // Last resort when the text is still empty after the league step: the first division's
        // name, used even where an abbreviation was asked for.
        if (text.length() == 0 && sub_league->divisions.count > 0 && sub_league->divisions.items[0])
            text.assign(static_cast<const DIVISION*>(sub_league->divisions.items[0])->name.c_str());
        assign_name_text(result, text.c_str());
        return;
    }
    if (std::strncmp(token, "contract ", 9) == 0)
    {
        const bool known = is(token, "contract years") || is(token, "contract years word") ||
                           is(token, "contract salary total") || is(token, "contract salary average");
        // Tested before the offer is fetched, so a misspelt contract token is copied to the output
        // even when there is no offer.
        if (!known)
        {
            result.assign(token);
            return;
        }
        const CONTRACT_OFFER* offer = get_contract_offer_object();
        if (!offer)
            return;
        const int32_t years = offer->get_years();
        // The year forms come before the database test because they need no database, while
        // format_money does. The average requires years > 0 to avoid dividing by zero; otherwise
        // result stays as it was.
        if (is(token, "contract years"))
            result.set_long(years);
        else if (is(token, "contract years word"))
        {
            result.set_long(years);
            result.append(years == 1 ? " year" : " years");
        }
        else if (!db)
            return;
        else if (is(token, "contract salary total"))
            result = db->format_money(offer->get_total_value(), true);
        else if (years > 0)
            result = db->format_money(offer->get_total_value() / years, true);
        return;
    }
    if (is(token, "month") || is(token, "month previous"))
    {
        if (!db || !db->world)
            return;
        int32_t month = db->world->date.get_month();
        // January wraps to December: month 1 becomes 12, month 7 becomes 6.
        if (is(token, "month previous"))
            month = month <= 1 ? 12 : month - 1;
        result = get_month_string(static_cast<uint8_t>(month), true);
        return;
    }
    result.assign(token);
}

void TEXT_CATEGORY::expand_injury_token(const char* token, KWEL_STRING& result)
{
    using namespace text_other_tokens_impl;
    if (is(token, "injuryevent"))
    {
        TEXT_GAME_FACTS facts;
        const void* game = get_game_object();
        // facts is used only when read_game returns true; without a game, or when the hook fails,
        // a blank is written.
        if (game && text_game_hooks().read_game(game, facts))
            assign_data_text(result, facts.injury_text.c_str());
        else
            result.assign(" ");
        return;
    }
    const bool known = is(token, "injury") || is(token, "injury capital") || is(token, "injurydescription") ||
                       is(token, "injurydescription capital") || is(token, "injurytime") ||
                       is(token, "injurytime capital");
    if (!known)
    {
        result.assign(token);
        return;
    }
    const PLAYER* player = get_player_of(get_person_object());
    if (!player)
        return;
    // The time left is handled first, so below only the injury's name or description remains, each
    // with or without " capital".
    if (is(token, "injurytime") || is(token, "injurytime capital"))
    {
        result = get_duration_string(player->injury_left, is(token, "injurytime capital"));
        return;
    }
    const bool description = std::strncmp(token, "injurydescription", 17) == 0;
    const KWEL_STRING text = description ? get_injury_description_text(db, player->injury_id)
                                         : get_injury_name_text(db, player->injury_id);
    if (std::strstr(token, " capital"))
        result = word_capitals(text.c_str());
    else
    {
        result.assign(text.c_str());
        result.to_lower();
    }
    // Runs last so that both spellings pass through it; result was filled directly here, not
    // through assign_name_text.
    neutralise_token_openers(result);
}

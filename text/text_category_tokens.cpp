// Filling the tokens of a produced text and handing each to its vocabulary.
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "text/text_category.h"
#include "text/text_game_hooks.h"
#include "util/random_numbers.h"
#include "util/tagged_text.h"

namespace text_tokens_impl
{
// How deep a token's result is itself expanded, and how many tokens one text may
// expand in all: a result that names its own token can then never loop.
constexpr int32_t MAX_TOKEN_DEPTH = 4;
constexpr int32_t MAX_TOKENS_PER_TEXT = 200;

bool starts_with(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}
}  // namespace text_tokens_impl

void neutralise_token_openers(KWEL_STRING& text)
{
    if (text.find("[%") < 0)
        return;
    // One pass that copies the text and puts a blank inside every opener.
    const std::string s(text.c_str());
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    size_t from = 0;
    for (size_t pos = s.find("[%"); pos != std::string::npos; pos = s.find("[%", from))
    {
        out.append(s, from, pos + 1 - from);
        out.push_back(' ');
        from = pos + 1;
    }
    out.append(s, from, std::string::npos);
    text.assign(out.c_str());
}

void assign_data_text(KWEL_STRING& result, const char* text)
{
    result.assign(text ? text : "");
    neutralise_token_openers(result);
}

void assign_name_text(KWEL_STRING& result, const char* text)
{
    result = get_link_markup_escaped_string(KWEL_STRING(text ? text : ""));
    neutralise_token_openers(result);
}

const PLAYER* get_player_of(const PERSON* person)
{
    // Players are the only persons of that type, so the cast is sound.
    return person && person->person_type == PERSON_TYPE_PLAYER ? static_cast<const PLAYER*>(person) : nullptr;
}

int32_t get_person_call_name(const PERSON* person, KWEL_STRING& out)
{
    out.assign(person ? person->get_last_name() : "");
    if (person && get_random_number(15) == 1 && person->get_nick_name()[0])
        out.assign(person->get_nick_name());
    return 1;
}

KWEL_STRING get_injury_name_text(const DATABASE* database, int32_t injury_id)
{
    const INJURY* injury = database ? database->get_injury(injury_id) : nullptr;
    return KWEL_STRING(injury ? injury->name.c_str() : " ");
}

KWEL_STRING get_injury_description_text(const DATABASE* database, int32_t injury_id)
{
    const INJURY* injury = database ? database->get_injury(injury_id) : nullptr;
    return KWEL_STRING(injury ? injury->description.c_str() : " ");
}

void TEXT_CATEGORY::dispatch_token(const char* token, KWEL_STRING& result)
{
    using text_tokens_impl::starts_with;
    // The play-by-play's own tokens, by far the most asked for, are tried first; no other
    // vocabulary's word begins with "game".
    if (starts_with(token, "game"))
        expand_game_token(token, result);
    else if (starts_with(token, "player"))
        expand_player_token(token, result);
    else if (starts_with(token, "person"))
        expand_person_token(token, result);
    else if (starts_with(token, "team"))
        expand_team_token(token, result);
    else if (starts_with(token, "batting"))
        expand_batting_token(token, result);
    else if (starts_with(token, "fielding"))
        expand_fielding_token(token, result);
    else if (starts_with(token, "pitching"))
        expand_pitching_token(token, result);
    else if (starts_with(token, "injury"))
        expand_injury_token(token, result);
    else if (starts_with(token, "help"))
        expand_help_token(token, result);
    else
        expand_other_token(token, result);
}

void TEXT_CATEGORY::expand_tokens(KWEL_STRING& text)
{
    int32_t budget = text_tokens_impl::MAX_TOKENS_PER_TEXT;
    expand_level(text, 0, budget);
}

// One pass from left to right: each token's result is expanded on its own (a level
// deeper) before it goes in, and the scan resumes after it, never reading it again.
void TEXT_CATEGORY::expand_level(KWEL_STRING& text, int32_t depth, int32_t& budget)
{
    // Most results (a name, a number) hold no token: they are not copied to be scanned.
    if (std::strstr(text.c_str(), "[%") == nullptr)
        return;
    std::string s(text.c_str());
    std::string out;
    size_t pos = 0;
    bool changed = false;
    while (budget > 0)
    {
        const size_t open = s.find("[%", pos);
        if (open == std::string::npos)
            break;
        const size_t close = s.find(']', open + 2);
        if (close == std::string::npos)
            break;
        --budget;
        std::string token = s.substr(open + 2, close - open - 2);
        for (char& c : token)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        KWEL_STRING result("");
        dispatch_token(token.c_str(), result);
        if (result.length() == 0)
            result.assign(" ");
        else if (depth < text_tokens_impl::MAX_TOKEN_DEPTH)
            expand_level(result, depth + 1, budget);
        out.append(s, pos, open - pos);
        out.append(result.c_str());
        pos = close + 1;
        changed = true;
    }
    if (!changed)
        return;
    out.append(s, pos, std::string::npos);
    text.assign(out.c_str());
}

void TEXT_CATEGORY::expand_game_token(const char* token, KWEL_STRING& result)
{
    text_game_hooks().expand_game_token(*this, token, result);
}

void TEXT_CATEGORY::expand_help_token(const char* token, KWEL_STRING& result)
{
    const char* first = std::strchr(token, '=');
    const char* second = first ? std::strchr(first + 1, '=') : nullptr;
    if (!second)
        return;
    result.assign("<");
    result.append(second + 1);
    result.append(":help#");
    result.append(std::string(first + 1, static_cast<size_t>(second - first - 1)).c_str());
    result.append(">");
}

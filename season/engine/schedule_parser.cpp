/*
 * Fills a SCHEDULE_FILE_HEADER and the caller's game list from the start tags of a schedule file.
 * Each tag goes through start_tag to read_schedule or read_game, which turn attribute text into
 * numbers with read_schedule_number and pass over names they do not know. Values are stored much
 * as they were read, so whether they fit a league is for the caller to decide. The header's
 * highest team number and day grow with the GAME elements, so they are final only once the whole
 * file has been parsed.
 */
#include "season/engine/schedule_parser.h"

#include <cstdio>
#include <strings.h>

#include "platform/app_hooks.h"

// The sign is applied after the digits are gathered: "-1" gives -1, "65537" gives 1 and "40000"
// gives -25536, so a plausible result does not prove that the text was in range.
int16_t read_schedule_number(const char* text)
{
    if (text == nullptr)
        return 0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\f' || *text == '\v')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    // Unsigned arithmetic wraps, and the low 16 bits of the wrapped value are those of
    // the true one, however long the digits run.
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10u + static_cast<uint32_t>(*text - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

void SCHEDULE_PARSER::start_tag(const char* name, const char** attributes)
{
    if (name == nullptr)
        return;
    // An element without attributes gets an empty list, so the loops that stop at the first null
    // pointer need no check of their own.
    static const char* no_attributes[] = {nullptr};
    if (attributes == nullptr)
        attributes = no_attributes;
    if (strcasecmp(name, "SCHEDULE") == 0)
        read_schedule(attributes);
    else if (strcasecmp(name, "GAME") == 0)
        read_game(attributes);
}

void SCHEDULE_PARSER::read_schedule(const char** attributes)
{
    bool weekday_given = false;
    int16_t preferred_start_day = 0;
    for (int32_t i = 0; attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2)
    {
        const char* key = attributes[i];
        const char* value = attributes[i + 1];
        if (strcasecmp(key, "type") == 0)
            header.type = value;
        else if (strcasecmp(key, "inter_league") == 0)
            header.inter_league = std::string(value) == "1" ? 1 : 0;
        else if (strcasecmp(key, "balanced_games") == 0)
            header.balanced_games = std::string(value) == "1" ? 1 : 0;
        else if (strcasecmp(key, "games_per_team") == 0)
            header.games_per_team = read_schedule_number(value);
        else if (strcasecmp(key, "start_day_of_week") == 0)
        {
            const int16_t weekday = read_schedule_number(value);
            header.start_day_of_week = weekday >= 1 && weekday <= 7 ? weekday : 0;
            // Set even when the weekday was out of range: start_day_of_week 9 with
            // preferred_start_day 3 ends as 0, no rule, not as 3.
            weekday_given = true;
        }
        else if (strcasecmp(key, "start_day") == 0)
            header.start_day = read_schedule_number(value);
        else if (strcasecmp(key, "start_month") == 0)
            header.start_month = read_schedule_number(value);
        else if (strcasecmp(key, "allstar_game_day") == 0)
            header.allstar_game_day = read_schedule_number(value);
        else if (strcasecmp(key, "preferred_start_day") == 0)
            preferred_start_day = read_schedule_number(value);
    }
    // Our own exports name the forced weekday this way; a file that says both means
    // start_day_of_week.
    if (!weekday_given && preferred_start_day >= 1 && preferred_start_day <= 7)
        header.start_day_of_week = preferred_start_day;
}

void SCHEDULE_PARSER::read_game(const char** attributes)
{
    SCHEDULE_FILE_GAME game;
    for (int32_t i = 0; attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2)
    {
        const char* key = attributes[i];
        const int16_t value = read_schedule_number(attributes[i + 1]);
        if (strcasecmp(key, "day") == 0)
            game.day = value;
        else if (strcasecmp(key, "time") == 0)
            game.time = value;
        else if (strcasecmp(key, "type") == 0)
            game.type = value;
        else if (strcasecmp(key, "home") == 0 || strcasecmp(key, "away") == 0)
        {
            (strcasecmp(key, "home") == 0 ? game.home : game.away) = value;
            if (value > header.max_team_number)
                header.max_team_number = value;
        }
    }
    // With a limit of 2 and five games, two are kept and games_past_limit ends at 3. Without a
    // list nothing is kept or counted.
    if (games != nullptr && static_cast<int64_t>(games->size()) < game_limit)
        games->push_back(game);
    else if (games != nullptr)
        ++games_past_limit;
    // Outside the limit test, so the highest day covers the games that were only counted too.
    if (game.day > header.max_day)
        header.max_day = game.day;
}

bool SCHEDULE_PARSER::report_error(const char* message, const char* context, int32_t line)
{
    char detail[1024];
    int written = std::snprintf(detail, sizeof detail, "%s at line %ld \n\n", message != nullptr ? message : "",
                                static_cast<long>(line));
    if (written < 0)
        written = 0;
    // snprintf returns the length the full text would have had, which for a long message exceeds
    // the buffer; the context is then left out, as its offset would lie past the end.
    if (written < static_cast<int>(sizeof detail) - 1 && context != nullptr)
        std::snprintf(detail + written, sizeof detail - static_cast<size_t>(written), "%s", context);
    error_msgbox("XML parsing error", detail);
    return false;
}

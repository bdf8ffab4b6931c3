/*
 * Holds the steps that report composers share. A message is started with its head filled in, the
 * composer adds subject, body and links, and post_report_message hands it to the database. The
 * other helpers supply text for the body, with append_report_line building a list line from
 * position, name link and grades, and find the manager who receives a scout's mail. The open
 * database is the shared state, and helpers that use it cope with its absence.
 */
#include "season/news/report_mail_support.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

MAIL_MESSAGE* start_report_message(int32_t distribution, int32_t category, int32_t sender_type,
                                   int32_t sender_id, int32_t human_manager_id)
{
    // The caller owns the new message until it passes it to post_report_message; a path that
    // returns in between has to delete it.
    auto* message = new MAIL_MESSAGE();
    message->stamp_date(db != nullptr ? db->world : nullptr);
    message->distribution = distribution;
    message->category = category;
    message->sender_type = sender_type;
    message->owner_id = sender_id;
    message->human_manager_id = human_manager_id;
    return message;
}

void post_report_message(MAIL_MESSAGE* message, bool response_needed)
{
    if (db == nullptr)
    {
        // Ownership ends with this call either way, so the caller must not touch the message
        // afterwards: without a database it is already gone.
        delete message;
        return;
    }
    db->post_message(message, response_needed);
}

KWEL_STRING get_plain_name_for_tags(const KWEL_STRING& name)
{
    return get_link_markup_escaped_string(name);
}

const char* tr(const char* english)
{
    return translate(english);
}

SUB_LEAGUE* get_sub_league(const LEAGUE* league, int32_t index)
{
    // An index equal to the count is already out of range: with two sub-leagues only 0 and 1 give
    // a result.
    if (league == nullptr || index < 0 || index >= league->sub_leagues.count)
        return nullptr;
    return static_cast<SUB_LEAGUE*>(league->sub_leagues.items[index]);
}

// Position 1 with role 12 gives 12, position 1 with role 0 gives 1, and position 6 gives 6
// whatever the role. The player must not be null.
int32_t get_player_position_class(const PLAYER* player)
{
    // A pitcher reads as his role; one without a role as a pitcher.
    if (player->position == 1)
        return player->role >= 11 && player->role <= 13 ? player->role : 1;
    return player->position;
}

KWEL_STRING get_player_position_abbreviation(const PLAYER* player)
{
    return get_position_string(static_cast<uint8_t>(get_player_position_class(player)), false, false);
}

HUMAN_MANAGER* get_scout_report_recipient(const COACH* scout)
{
    if (db == nullptr || scout == nullptr)
        return nullptr;
    const TEAM* team = db->get_team(scout->team_id);
    if (team == nullptr)
        return nullptr;
    // This test has to stay ahead of the human_team check, which would otherwise return null for a
    // computer-run club that the current user manages.
    if (db->current_manager != nullptr && db->current_manager->team_id == team->team_id)
        return db->current_manager;
    if (team->human_team == 0)
        return nullptr;
    return db->get_human_manager(team->human_id);
}

KWEL_STRING get_stars_text(int32_t grade)
{
    return get_double_string(get_stars_from_rating(grade), 1);
}

int32_t get_overall_display_setting()
{
    return db != nullptr && db->world != nullptr ? db->world->overall_rating_display : 0;
}

KWEL_STRING get_report_line_fields(int32_t age, const REPORT_LINE_GRADES& grades, bool with_ability,
                                   bool first, int32_t display)
{
    std::string out;
    const std::string years = std::to_string(age);
    // With grades hidden each line keeps its "Age: " label, not just the first, since the age is
    // all it shows.
    if (display == 2)
        return KWEL_STRING((std::string(tr("Age: ")) + years).c_str());
    if (first)
        out = std::string(tr("Age: ")) + years;
    else
        out = years;
    // Any setting other than 0 and 2 prints plain numbers. With grades 55 and 60, age 24 and
    // ability included, setting 1 gives "Age: 24, Current Ability Score : 55, Talent/Potential
    // Score: 60" on the first line and "24, 55, 60" on a later one with the same figures.
    const bool stars = display == 0;
    if (with_ability)
    {
        out += first ? tr(stars ? ", Current Stars : " : ", Current Ability Score : ") : ", ";
        out += stars ? get_stars_text(grades.ability).c_str() : std::to_string(grades.ability);
    }
    out += first ? tr(stars ? ", Potential Stars: " : ", Talent/Potential Score: ") : ", ";
    out += stars ? get_stars_text(grades.potential).c_str() : std::to_string(grades.potential);
    return KWEL_STRING(out.c_str());
}

void append_report_line(KWEL_STRING& text, int32_t number, const PLAYER* player,
                        const REPORT_LINE_GRADES& grades, bool with_ability, bool first, int32_t display)
{
    // The number is only printed; whether labels appear depends on first, so a list starting at
    // another number can still carry them.
    text.append_long(number);
    text.append(". ");
    text.append(get_player_position_abbreviation(player).c_str());
    text.append(" ");
    text.append(player->get_link_markup(true).c_str());
    text.append(" (");
    text.append(get_report_line_fields(player->age, grades, with_ability, first, display).c_str());
    text.append(")(nl)");
}

/*
 * Creates, addresses and posts letters, and supplies the text pieces put into them. A composer
 * calls start_letter for a dated message with its head fields, joins its texts from the name, link
 * and money helpers, and ends with post_letter, which gives the message to the database or deletes
 * it. The helpers share the global db, and several have a fallback for when no game is open.
 */
#include "season/news/letter_support.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "text/text_engine.h"
#include "util/baseball_code_texts.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

// Returns an owning raw pointer: the message must reach post_letter, or it leaks.
MAIL_MESSAGE* start_letter(int32_t distribution, int32_t category, int32_t sender_type, int32_t sender_id,
                           int32_t human_manager_id)
{
    auto* message = new MAIL_MESSAGE();
    message->stamp_date(db != nullptr ? db->world : nullptr);
    message->distribution = distribution;
    message->category = category;
    message->sender_type = sender_type;
    message->owner_id = sender_id;
    message->human_manager_id = human_manager_id;
    return message;
}

void post_letter(MAIL_MESSAGE* message, const std::string& subject, const std::string& body,
                 bool response_needed)
{
    // Without a database nobody else takes the message, so it is deleted here; after either path
    // the caller must not use it again.
    if (db == nullptr)
    {
        delete message;
        return;
    }
    message->subject.assign(subject.c_str());
    message->body.assign(body.c_str());
    db->post_message(message, response_needed);
}

int32_t get_club_manager_id(const TEAM* team)
{
    return team != nullptr ? team->human_id : 0;
}

int32_t get_club_manager_id_or_current(const TEAM* team)
{
    if (team == nullptr)
        return 0;
    if (team->human_id != 0)
        return team->human_id;
    const HUMAN_MANAGER* current = db != nullptr ? db->current_manager : nullptr;
    // A club with human_id 0 and team_id 7 yields the current manager's id only if his team_id is
    // also 7; otherwise the answer is 0, no manager.
    if (current != nullptr && current->team_id == team->team_id)
        return current->id;
    return 0;
}

bool is_watched_club(const TEAM* team)
{
    if (team == nullptr)
        return false;
    if (team->human_team)
        return true;
    const HUMAN_MANAGER* current = db != nullptr ? db->current_manager : nullptr;
    return current != nullptr && current->team_id == team->team_id;
}

LEAGUE* get_team_league(const TEAM* team)
{
    if (team == nullptr || db == nullptr)
        return nullptr;
    return db->get_league(team->league_id);
}

LEAGUE* get_summary_league(const TEAM* team)
{
    LEAGUE* league = get_team_league(team);
    // A parent id that finds no league falls through to the club's own league, so null comes back
    // only when get_team_league found none.
    if (league != nullptr && league->parent_league_id > 0)
        if (LEAGUE* parent = db->get_league(league->parent_league_id))
            return parent;
    return league;
}

std::string text_of(const KWEL_STRING& text)
{
    return text.c_str();
}

std::string translated(const char* text)
{
    return translate(text);
}

std::string money_text(int32_t amount)
{
    // Without a database there is no money format to apply, so 1500000 stays plain digits.
    if (db == nullptr)
        return std::to_string(amount);
    return db->format_money(amount, true).c_str();
}

std::string get_short_position_text(const PLAYER* player)
{
    if (player->position == 1)
        return get_pitcher_role_string(player->role, false).c_str();
    return get_position_string(player->position, false).c_str();
}

std::string get_position_name_text(const PLAYER* player)
{
    // Only roles 11 to 13 are looked up by role; a pitcher with another role gets the name of
    // position 1.
    if (player->position == 1 && player->role >= 11 && player->role <= 13)
        return get_position_name_string(player->role, false, false).c_str();
    return get_position_name_string(player->position, false, false).c_str();
}

std::string name_for_tags(const KWEL_STRING& name)
{
    return get_link_markup_escaped_string(name).c_str();
}

// The player must not be null here or in the link helpers, unlike the club in team_name and
// team_link, where null gives an empty text.
std::string full_name(const PLAYER* player)
{
    return name_for_tags(player->get_full_name(false));
}

std::string team_name(const TEAM* team, bool with_nickname)
{
    return team != nullptr ? name_for_tags(team->get_name(with_nickname)) : "";
}

std::string short_link(const PLAYER* player)
{
    // The markup is returned as it is: passing it through name_for_tags would escape its own
    // brackets and break the link.
    return player->get_link_markup(false).c_str();
}

std::string full_link(const PLAYER* player)
{
    return player->get_link_markup(true).c_str();
}

std::string team_link(const TEAM* team, bool with_nickname)
{
    return team != nullptr ? team->get_link_markup(with_nickname, false).c_str() : "";
}

std::string get_category_text(int32_t category, const void* o1, TEXT_OBJECT_KIND k1, const void* o2,
                              TEXT_OBJECT_KIND k2, const void* o3, TEXT_OBJECT_KIND k3, const void* o4,
                              TEXT_OBJECT_KIND k4, const void* o5, TEXT_OBJECT_KIND k5)
{
    if (g_text_engine == nullptr)
        return TEXT_CATEGORY_NOT_FOUND;
    return g_text_engine->get_text(category, o1, k1, o2, k2, o3, k3, o4, k4, o5, k5, -1).c_str();
}

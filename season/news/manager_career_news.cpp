// Manager career messages: job offers, appointments, promotions and firings.
#include "season/news/manager_career_news.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/news_placeholders.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_mail_support.h"
#include "util/baseball_code_texts.h"

namespace manager_career_news_impl
{
// The inaugural draft's type in the league's next_draft_type.
constexpr int32_t NEXT_DRAFT_INAUGURAL = 1;

// Fills the two slots that the appointment and firing texts share: team first, manager second, as
// their table rows demand. Both pointers are stored unchecked, so the callers return on null
// before they call it. Further slots are left to the caller.
NEWS_TEXT_OBJECTS team_and_manager(const TEAM* team, const HUMAN_MANAGER* manager)
{
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = team;
    o.kinds[0] = TEAM_OBJECT;
    o.objects[1] = manager;
    o.kinds[1] = PERSON_OBJECT;
    return o;
}
} // namespace manager_career_news_impl

// Builds the subject in code, while the body comes from one of two text categories, chosen by
// whether the club has a parent team.
void post_job_offer_message(HUMAN_MANAGER* manager, TEAM* team)
{
    // Leaving before start_report_message means that bad input never starts a message that would
    // stay unposted.
    if (manager == nullptr || team == nullptr)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_TEAM, team->team_id, manager->id);
    message->action_id = MAIL_ACTION_JOB_OFFER;
    std::string subject;
    if (team->parent_team_id != 0)
        subject = fill_news_placeholders(
                      tr("Minor League Job Offer (%n) From The "),
                      {{"%n", get_league_level_string(static_cast<uint32_t>(team->level), true).c_str()}})
                      .c_str();
    else
        subject = tr("Job Offer From The ");
    // Both subject forms end in "From The " with a trailing blank, so the club's name can simply
    // be appended here.
    subject += get_plain_name_for_tags(team->get_name(true)).c_str();
    message->subject = subject.c_str();
    LEAGUE* league = db != nullptr ? db->get_league(team->league_id) : nullptr;
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = team;
    o.kinds[0] = TEAM_OBJECT;
    int32_t category = NEWS_TEXT_JOB_OFFER;
    // The first slot after the team or teams. It starts at 1 and becomes 2 when a parent club
    // takes slot 1.
    int32_t slot = 1;
    if (team->parent_team_id != 0)
    {
        category = NEWS_TEXT_MINOR_LEAGUE_JOB_OFFER;
        o.objects[1] = db != nullptr ? db->get_team(team->parent_team_id) : nullptr;
        o.kinds[1] = TEAM_OBJECT;
        slot = 2;
    }
    // With a parent club the manager lands in slot 2 and the league in slot 3; without one they
    // land in 1 and 2. This must match the rows of the two job offer categories.
    o.objects[slot] = manager;
    o.kinds[slot] = PERSON_OBJECT;
    o.objects[slot + 1] = league;
    o.kinds[slot + 1] = LEAGUE_OBJECT;
    message->body = get_news_text(category, o);
    post_report_message(message, true);
}

void post_manager_appointed_news(TEAM* team, HUMAN_MANAGER* manager, LEAGUE* league, int32_t sub_league)
{
    using namespace manager_career_news_impl;
    if (team == nullptr || manager == nullptr)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_TEAM, team->team_id, 0);
    NEWS_TEXT_OBJECTS o = team_and_manager(team, manager);
    o.objects[2] = league;
    o.kinds[2] = LEAGUE_OBJECT;
    // Asked for even when league is null; the table marks slots 2 and 3 as optional for both
    // appointment texts.
    o.objects[3] = get_sub_league(league, sub_league);
    o.kinds[3] = SUBLEAGUE_OBJECT;
    message->subject = get_news_text(NEWS_TEXT_MANAGER_APPOINTED_SUBJECT, o);
    message->body = get_news_text(NEWS_TEXT_MANAGER_APPOINTED_BODY, o);
    // Must follow the assignment of the body, which would otherwise overwrite the sentence. The
    // null test comes first because it guards the read of next_draft_type.
    if (league != nullptr && league->next_draft_type == NEXT_DRAFT_INAUGURAL)
        message->body.append(
            "\n\nTomorrow at the Inaugural Draft it will be the first chance for the new skipper "
            "to show off his skills.");
    // Takes the id from the team, so the link does not depend on the league argument.
    message->add_league_link(team->league_id);
    post_report_message(message, false);
}

// Uses no text category: the body is a translated template with three marks, filled from the
// manager's present team and league.
void post_promotion_message(HUMAN_MANAGER* manager)
{
    if (manager == nullptr || db == nullptr)
        return;
    const TEAM* team = db->get_team(manager->team_id);
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_TEAM, manager->team_id, manager->id);
    message->subject = tr("You have been promoted!");
    // The std::string copies the characters at once, since the temporary behind c_str() is gone
    // after this statement. Without a team, link and level stay empty and the message is still
    // posted.
    const std::string link = team != nullptr ? team->get_link_markup(true, false).c_str() : "";
    const std::string level =
        team != nullptr ? get_league_level_string(static_cast<uint32_t>(team->level), true).c_str() : "";
    const std::string league = get_plain_name_for_tags(db->get_league_name(manager->league_id)).c_str();
    message->body = fill_news_placeholders(
        tr("Congratulations!\n\nAfter your recent success as a manager, we have decided to promote you to "
           "the %n, "
           "our %l affiliate in the %g! We hope your future performance in our organization will be even "
           "better.\n\nRegards,\nThe owner"),
        {{"%n", link}, {"%l", level}, {"%g", league}});
    post_report_message(message, false);
}

void post_manager_fired_news(TEAM* team, HUMAN_MANAGER* manager)
{
    if (team == nullptr || manager == nullptr)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_TEAM, team->team_id, 0);
    const NEWS_TEXT_OBJECTS o = manager_career_news_impl::team_and_manager(team, manager);
    // These are the career firing texts (137 and 136), not the staff firing pair (134 and 135),
    // which takes the same two objects.
    message->subject = get_news_text(NEWS_TEXT_MANAGER_CAREER_FIRED_SUBJECT, o);
    message->body = get_news_text(NEWS_TEXT_MANAGER_CAREER_FIRED_BODY, o);
    message->add_league_link(team->league_id);
    post_report_message(message, false);
}

// Staff and personnel letters and the staff firing news.
#include "season/news/staff_letters.h"

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_mail_support.h"
#include "util/baseball_code_texts.h"

namespace staff_letters_impl
{
// The reaction code is the index into this table, so the order of the six entries is fixed: 0
// accepts, 2 signs elsewhere, 5 prefers the offer for now. Adjacent literals join into one string
// and only the comma ends an entry; a lost comma would merge two letters and shift each later code
// by one. Each text stops after "Regards," and a line break because the sender's name is appended
// there.
constexpr const char* REACTIONS[] = {
    "Dear Sir,\nyour offer was just what I was looking for, I'll sign it and look forward to a productive "
    "relationship in the future!\n\nRegards,\n",
    "Dear Sir,\nI am sorry, but you will have to increase the salary in your offer if you want to employ me "
    "in the "
    "future.\n\nRegards,\n",
    "Dear Sir,\nthanks for showing interest in my services, but I have decided to sign elsewhere. Good luck "
    "for the "
    "future!!\n\nRegards,\n",
    "Dear Sir,\nyou put a nice offer on the table, but I received a better one. Please increase the salary "
    "in your "
    "next offer.\n\nRegards,\n",
    "Dear Sir,\nI preferred your offer so far, but I have received a better one today. Please increase the "
    "salary "
    "in your next offer.\n\nRegards,\n",
    "Dear Sir,\nthat was a fine offer, I prefer it at the moment!\n\nRegards,\n",
};

// The club's human manager, else its parent club's (0: none).
int32_t get_letter_recipient(const TEAM& team)
{
    // The club's own manager wins even when the parent club has one too.
    if (team.human_id != 0)
        return team.human_id;
    // The search goes up one step only: a parent without a human manager yields 0, and the
    // parent's own parent is not asked.
    const TEAM* parent =
        db != nullptr && team.parent_team_id != 0 ? db->get_team(team.parent_team_id) : nullptr;
    return parent != nullptr ? parent->human_id : 0;
}

// " (LGA, AAA)" for an affiliate, empty for a top club.
std::string get_affiliate_suffix(const TEAM& team)
{
    if (team.parent_team_id == 0 || db == nullptr)
        return std::string();
    const LEAGUE* league = db->get_league(team.league_id);
    // The league's level is preferred; the team's own level stands in when the league id finds no
    // league.
    const uint32_t level = league != nullptr ? league->league_level : static_cast<uint32_t>(team.level);
    return std::string(" (") + get_plain_name_for_tags(db->get_league_abbr(team.league_id)).c_str() + ", " +
           get_league_level_string(level, false).c_str() + ")";
}

// Builds the body as opening, team link, affiliate suffix, closing, list, with nothing put between
// them. The callers' pieces must therefore carry their own spaces: "Here is a list of " plus the
// link plus " (LGA, AAA)" plus " players who decided to retire:" and so on. The list is appended
// as it comes, without passing through tr.
void post_commissioner_letter(TEAM* team, const char* subject_tail, const char* opening, const char* closing,
                              const std::string& list)
{
    if (team == nullptr)
        return;
    // The recipient is settled before a message is started, so a club without a human reader
    // leaves no half-made letter behind.
    const int32_t recipient = get_letter_recipient(*team);
    if (recipient == 0)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS,
                                                 SENDER_TYPE_TEAM, team->team_id, recipient);
    message->subject =
        (std::string(get_plain_name_for_tags(team->get_name(true)).c_str()) + tr(subject_tail)).c_str();
    message->body = (std::string(tr(opening)) + team->get_link_markup(true, false).c_str() +
                     get_affiliate_suffix(*team) + tr(closing) + list)
                        .c_str();
    post_report_message(message, false);
}

// Gives the role and the plain name without a link, for use in subjects; the bodies use the
// coach's link markup instead.
std::string get_role_and_name(const COACH& coach)
{
    return std::string(get_coach_role_string(coach.position, true).c_str()) + " " +
           get_plain_name_for_tags(coach.get_full_name(false)).c_str();
}
} // namespace staff_letters_impl

// This is a news item and not a letter, so the recipient is 0 and no human manager is needed: the
// firing is reported for computer-run clubs as well.
void post_staff_fired_news(TEAM* team, COACH* coach, bool general_manager)
{
    if (team == nullptr || coach == nullptr)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_TEAM, team->team_id, 0);
    // Slot 0 holds the team and slot 1 the fired person for both kinds of firing, so the manager
    // and general manager texts can share these objects. Subject and body must be chosen by the
    // same flag, or the item would mix the two jobs.
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = team;
    o.kinds[0] = TEAM_OBJECT;
    o.objects[1] = coach;
    o.kinds[1] = PERSON_OBJECT;
    message->subject =
        get_news_text(general_manager ? NEWS_TEXT_GM_FIRED_SUBJECT : NEWS_TEXT_MANAGER_FIRED_SUBJECT, o);
    message->body =
        get_news_text(general_manager ? NEWS_TEXT_GM_FIRED_BODY : NEWS_TEXT_MANAGER_FIRED_BODY, o);
    message->add_league_link(team->league_id);
    post_report_message(message, false);
}

void post_players_retiring_message(TEAM* team, const char* list)
{
    // A null list becomes an empty string because std::string must not be built from a null
    // pointer. An empty list still sends the letter, with nothing below its heading, so a caller
    // with nobody to report has to skip the call.
    staff_letters_impl::post_commissioner_letter(team, " Players Retiring", "Here is a list of ",
                                                 " players who decided to retire:\n\n",
                                                 list != nullptr ? list : "");
}

void post_staff_retiring_message(TEAM* team, COACH* coach)
{
    // The coach is tested here because his link is built as an argument, before the shared routine
    // runs; a null team is left to that routine's own test.
    if (coach == nullptr)
        return;
    staff_letters_impl::post_commissioner_letter(
        team, " Staff Member Retires",
        "The Office of the Commissioner has informed you that the following staff member of the ",
        " has decided to retire:\n\n", coach->get_link_markup(true).c_str());
}

void post_personnel_leaving_message(TEAM* team, const char* list)
{
    // Null and empty lists behave as in the retiring players' letter: the letter still goes out,
    // ending at its heading.
    staff_letters_impl::post_commissioner_letter(
        team, " Personnel Leaving",
        "The Office of the Commissioner has informed you that the following staff members of the ",
        " have left the team because their contracts ran out:\n\n", list != nullptr ? list : "");
}

void post_staff_offer_reaction_message(COACH* coach, TEAM* offering_team, int32_t reaction)
{
    using namespace staff_letters_impl;
    // Only the offering club's own manager is written to; unlike the commissioner letters, this
    // one does not fall back to the parent club. The range test keeps the table lookup valid: with
    // six texts, 5 is the last code accepted, and -1 or 6 sends nothing.
    if (coach == nullptr || offering_team == nullptr || offering_team->human_id == 0 || reaction < 0 ||
        reaction >= static_cast<int32_t>(std::size(REACTIONS)))
        return;
    MAIL_MESSAGE* message =
        start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_LEAGUE,
                             offering_team->league_id, offering_team->human_id);
    message->subject = (get_role_and_name(*coach) + tr(" Reacts To Offer")).c_str();
    // The coach's link follows the closing "Regards," line and so serves as the signature.
    message->body = (std::string(tr(REACTIONS[reaction])) + coach->get_link_markup(false).c_str()).c_str();
    post_report_message(message, false);
}

void post_staff_signed_elsewhere_message(TEAM* team, COACH* coach)
{
    using namespace staff_letters_impl;
    // As with the offer reactions, the parent club's manager is not tried when the club has no
    // human manager.
    if (coach == nullptr || team == nullptr || team->human_id == 0)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS,
                                                 SENDER_TYPE_LEAGUE, team->league_id, team->human_id);
    message->subject = (get_role_and_name(*coach) + tr(" signs elsewhere!")).c_str();
    // The role is plain text and only the name carries the link, so the two are joined here and
    // not taken from the subject's helper.
    message->body =
        (std::string(tr("You have just been informed by the Office of the Commissioner that ")) +
         get_coach_role_string(coach->position, true).c_str() + " " + coach->get_link_markup(false).c_str() +
         tr(" prefers a different offer and has signed elsewhere."))
            .c_str();
    post_report_message(message, false);
}

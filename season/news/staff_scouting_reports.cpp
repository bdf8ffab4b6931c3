// The staff scouting reports on teams, organisations, leagues and draft pools.
#include "season/news/staff_scouting_reports.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_mail_support.h"
#include "season/news/scouting_report_lists.h"

namespace staff_scouting_reports_impl
{
// Limits both the lines printed and, in a league report, how far the ability sort has to be exact.
// Using the one constant for both keeps unsorted entries from being printed.
constexpr int32_t TOP_PLAYERS = 10;
constexpr int32_t TOP_PROSPECTS = 10;
constexpr int32_t DRAFT_POOL_LINES = 20;

// Ends in a space because the heading of the first list follows on the same line.
constexpr const char* QUICK_SENTENCE =
    "The results may be inaccurate because the quick-scout method was used. ";

// The two headings differ in state: top is finished text, already through tr, and is a string
// because the league report builds it around an abbreviation. prospects is still the raw literal
// and goes through tr when it is written.
struct HEADERS
{
    std::string top;
    const char* prospects;
};

// With whole_order the list ends sorted by potential (the team reports leave their
// club's list so); otherwise only the printed leaders are ordered, which is all a
// league of thousands needs.
void append_lists(KWEL_STRING& text, std::vector<GRADED_PLAYER>& list, const HEADERS& headers, bool quick,
                  bool whole_order)
{
    const int32_t display = get_overall_display_setting();
    // SIZE_MAX asks for the whole list in order; otherwise only the first ten places matter.
    sort_by_ability(list, whole_order ? SIZE_MAX : static_cast<size_t>(TOP_PLAYERS));
    if (quick)
        text.append(tr(QUICK_SENTENCE));
    text.append(headers.top.c_str());
    text.append("(nl)");
    // A list shorter than ten prints what it has. The flag i == 0 marks the first line of the list
    // for the line writer, and the prospect list does the same with its own first line.
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()) && i < TOP_PLAYERS; ++i)
        append_report_line(text, i + 1, list[static_cast<size_t>(i)].player,
                           list[static_cast<size_t>(i)].grades, true, i == 0, display);
    text.append("(nl)");
    if (!whole_order)
    {
        // Only prospects are printed: rank those alone.
        std::vector<GRADED_PLAYER> prospects;
        for (const GRADED_PLAYER& entry : list)
            if (is_report_prospect(*entry.player))
                prospects.push_back(entry);
        // From here the caller's vector holds the prospects alone. That is acceptable only without
        // whole_order; a team report writes the vector back to the club, and filtering it would
        // drop players from the club's list.
        list.swap(prospects);
    }
    // This reorders the same vector, so the ability list above must already be written out.
    sort_by_potential(list, whole_order ? SIZE_MAX : static_cast<size_t>(TOP_PROSPECTS));
    text.append(tr(headers.prospects));
    text.append("(nl)");
    // Counts printed prospects, not entries passed. If the second of three entries is no prospect,
    // the third is printed as number 2.
    int32_t written = 0;
    for (const GRADED_PLAYER& entry : list)
    {
        if (written >= TOP_PROSPECTS)
            break;
        // Needed for the whole-order list, which still contains players who are not prospects; the
        // filtered list passes this test throughout.
        if (!is_report_prospect(*entry.player))
            continue;
        ++written;
        append_report_line(text, written, entry.player, entry.grades, false, written == 1, display);
    }
    text.append("(nl)");
}

// Reads the ids of both arguments without a test, so callers check the scout and the recipient
// first.
MAIL_MESSAGE* start_scout_mail(const COACH* scout, const HUMAN_MANAGER* recipient)
{
    return start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL, SENDER_TYPE_STAFF,
                                scout->id, recipient->id);
}

// Fills slots 0 and 1 only. The subject needs no more; the report text is put in slot 2
// afterwards, for the body.
NEWS_TEXT_OBJECTS subject_objects(const void* subject, TEXT_OBJECT_KIND kind, const COACH* scout)
{
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = subject;
    o.kinds[0] = kind;
    o.objects[1] = scout;
    o.kinds[1] = PERSON_OBJECT;
    return o;
}

// Works from the players already in team->player_list, so the caller must fill it with the roster
// or the organisation first. An early return leaves that list untouched; otherwise it comes back
// sorted by potential.
void post_team_or_organization(TEAM* team, COACH* scout, bool organization)
{
    if (team == nullptr || scout == nullptr)
        return;
    HUMAN_MANAGER* recipient = get_scout_report_recipient(scout);
    if (recipient == nullptr)
        return;
    MAIL_MESSAGE* message = start_scout_mail(scout, recipient);
    std::vector<GRADED_PLAYER> list = grade_players(team->player_list, scout->id);
    const HEADERS headers =
        organization
            ? HEADERS{tr("The top players of the organization, relative to other players in the league at "
                         "the same "
                         "position, are:"),
                      "Here are the Top Prospects of the entire organization:"}
            : HEADERS{tr("The top players on the team, relative to other players in the league at the same "
                         "position, are:"),
                      "Here are the Top Prospects:"};
    // The accuracy warning depends on the scout's current task, so the report has to be posted
    // while that task is still the one set. A quick team task does not mark an organisation report
    // as quick, nor the other way round.
    const int32_t quick_kind = organization ? SCOUTING_TASK_QUICK_ORGANIZATION : SCOUTING_TASK_QUICK_TEAM;
    KWEL_STRING text;
    append_lists(text, list, headers, scout->current_task.type == quick_kind, true);
    // The caller's list stays in the prospect order the lists end with.
    team->player_list.clear();
    for (const GRADED_PLAYER& entry : list)
        team->player_list.add(entry.player);

    NEWS_TEXT_OBJECTS o = subject_objects(team, TEAM_OBJECT, scout);
    message->subject = get_news_text(NEWS_TEXT_TEAM_REPORT_SUBJECT, o);
    // Only a roster report on the scout's own team gets the short fixed opening. With a scout of
    // team 12, a report on team 15 uses the text file's body, and so does the organisation report
    // on team 12.
    if (!organization && scout->team_id == team->team_id)
    {
        message->body = tr("Here is the report on your team:(nl)(nl)");
        message->body.append(text.c_str());
    }
    else
    {
        // The slot holds a pointer into text, which must stay alive and unchanged until the body
        // has been composed.
        o.objects[2] = text.c_str();
        message->body = get_news_text(NEWS_TEXT_TEAM_REPORT_BODY, o);
    }
    post_report_message(message, false);
}
} // namespace staff_scouting_reports_impl

void post_team_report_message(TEAM* team, COACH* scout)
{
    staff_scouting_reports_impl::post_team_or_organization(team, scout, false);
}

void post_organization_report_message(TEAM* team, COACH* scout)
{
    staff_scouting_reports_impl::post_team_or_organization(team, scout, true);
}

void post_league_report_message(LEAGUE* league, COACH* scout)
{
    using namespace staff_scouting_reports_impl;
    if (league == nullptr || scout == nullptr || db == nullptr)
        return;
    // Without a reader the routine stops here, before the walk through all players and the
    // grading.
    HUMAN_MANAGER* recipient = get_scout_report_recipient(scout);
    if (recipient == nullptr)
        return;
    MAIL_MESSAGE* message = start_scout_mail(scout, recipient);
    PTRARRAY players(1000);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0)
            continue;
        // A free agent is matched by the last league he played in, so one whose last league was
        // 100 appears in the report on league 100 and in no other on that ground.
        if (player->league_id == league->league_id ||
            (player->free_agent != 0 && player->last_league_id == league->league_id))
            players.add(player);
    }
    std::vector<GRADED_PLAYER> list = grade_players(players, scout->id);
    // The abbreviation is that of the scout's own league, not of the league reported on: the
    // heading names whose players the grades are measured against.
    const HEADERS headers{std::string(tr("The top players of the league, relative to players of the ")) +
                              get_plain_name_for_tags(db->get_league_abbr(scout->league_id)).c_str() +
                              tr(" on the same position, are:"),
                          "Here are the Top Prospects of league:"};
    KWEL_STRING text;
    // League reports carry no quick-scout warning. The partial order is enough because the vector
    // is not used again after the text is written.
    append_lists(text, list, headers, false, false);
    NEWS_TEXT_OBJECTS o = subject_objects(league, LEAGUE_OBJECT, scout);
    message->subject = get_news_text(NEWS_TEXT_LEAGUE_REPORT_SUBJECT, o);
    o.objects[2] = text.c_str();
    message->body = get_news_text(NEWS_TEXT_LEAGUE_REPORT_BODY, o);
    post_report_message(message, false);
}

void post_draft_pool_report_message(LEAGUE* league, COACH* scout)
{
    using namespace staff_scouting_reports_impl;
    if (league == nullptr || scout == nullptr)
        return;
    HUMAN_MANAGER* recipient = get_scout_report_recipient(scout);
    if (recipient == nullptr)
        return;
    // The pool is built only while run_pool_active is not set; otherwise the existing pool is
    // reported as it stands. The recipient test comes first, so a report nobody would read does
    // not rebuild the pool.
    if (!league->draft.run_pool_active)
        league->draft.build_pool();
    MAIL_MESSAGE* message = start_scout_mail(scout, recipient);
    std::vector<GRADED_PLAYER> list = grade_players(league->draft.pool, scout->id);
    // The sort depth equals the number of lines printed, so each printed rank is exact. There is
    // no prospect filter here: anyone in the pool can be listed.
    sort_by_potential(list, static_cast<size_t>(DRAFT_POOL_LINES));
    const int32_t display = get_overall_display_setting();
    KWEL_STRING text(tr("Here are the players available in the draft:"));
    text.append("(nl)");
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()) && i < DRAFT_POOL_LINES; ++i)
        append_report_line(text, i + 1, list[static_cast<size_t>(i)].player,
                           list[static_cast<size_t>(i)].grades, false, i == 0, display);
    text.append("(nl)");
    NEWS_TEXT_OBJECTS o = subject_objects(league, LEAGUE_OBJECT, scout);
    message->subject = get_news_text(NEWS_TEXT_DRAFT_POOL_REPORT_SUBJECT, o);
    o.objects[2] = text.c_str();
    message->body = get_news_text(NEWS_TEXT_DRAFT_POOL_REPORT_BODY, o);
    post_report_message(message, false);
}

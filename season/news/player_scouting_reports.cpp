// Scout reports on single players.
#include "season/news/player_scouting_reports.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"
#include "season/news/report_mail_support.h"
#include "util/rating_scales.h"

namespace player_scouting_reports_impl
{
// The last age at which the potential is still told: a player of 26 gets the sentence, one of 27
// does not.
constexpr int16_t OLDEST_WITH_POTENTIAL = 26;

// The grade sentences by the display setting; "the league" is the abbreviation of the
// reporting club's league.
std::string get_grade_sentences(const PLAYER& player, const SCOUTING_REPORT* report, int32_t club_league_id)
{
    // Setting 0 shows stars, 2 shows no grades at all, and any other value shows numbers out of
    // 80. Without a database there are no league names, so the result is empty then too.
    const int32_t display = get_overall_display_setting();
    if (display == 2 || db == nullptr)
        return std::string();
    const int32_t ability = report != nullptr ? report->ability_grade : 0;
    const int32_t potential = report != nullptr ? report->potential_grade : 0;
    // A missing report counts as league 0. That also keeps the sentence on his current league from
    // running, which is the one place below that reads the report directly.
    const int32_t report_league = report != nullptr ? report->league_id : 0;
    const std::string league = get_plain_name_for_tags(db->get_league_abbr(club_league_id)).c_str();
    const bool stars = display == 0;
    // Turns one grade into text for the chosen display, so the sentences below differ only in
    // their wording: 55 becomes "55" with numbers, or whatever get_stars_text returns for it with
    // stars.
    const auto grade = [stars](int32_t value)
    { return stars ? std::string(get_stars_text(value).c_str()) : std::to_string(value); };
    std::string out;
    // With numbers, an ability of 55 and a league shortened to ABC, this gives "His current
    // ability is rated as a 55 out of 80, relative to the ABC. " The closing space separates it
    // from the sentence that may follow.
    if (stars)
        out = std::string(tr("His current ability is rated as ")) + grade(ability) +
              tr(" stars, relative to the ") + league + ". ";
    else
        out = std::string(tr("His current ability is rated as a ")) + grade(ability) +
              tr(" out of 80, relative to the ") + league + ". ";
    // Told only when the report was made for another league than the club's, since otherwise it
    // would grade him against the same league twice.
    if (report_league != 0 && report_league != club_league_id)
        out += std::string(tr("In his current league, the ")) +
               get_plain_name_for_tags(db->get_league_abbr(report_league)).c_str() + tr(", his score is ") +
               grade(report->league_ability_grade) + (stars ? tr(" stars. ") : ". ");
    if (player.age <= OLDEST_WITH_POTENTIAL)
        out += std::string(tr("His potential, again relative to the ")) + league + tr(", is  ") +
               grade(potential) + tr(stars ? " stars." : " out of 80.");
    return out;
}

std::string get_report_text(SCOUTING_REPORT* report)
{
    // The text is copied into the returned string within this statement, so no pointer into the
    // report's text outlives it. No report gives an empty text.
    return report != nullptr ? report->write_report_text().c_str() : "";
}

// Discovery and player task: shortlist, message, grade sentences, the report text.
void post_with_report(PLAYER* player, COACH* scout, SCOUTING_REPORT* report, const NATION* nation)
{
    // A null nation is allowed and marks the player task. A null report is allowed as well: the
    // grades then read 0 and the report text is empty.
    if (player == nullptr || scout == nullptr || db == nullptr)
        return;
    HUMAN_MANAGER* recipient = get_scout_report_recipient(scout);
    if (recipient == nullptr)
        return;
    // Done only once a recipient is known, and before the letter that tells him the player has
    // been added.
    recipient->add_to_shortlist(player->id);
    const TEAM* club = db->get_team(scout->team_id);
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_STAFF, scout->id, recipient->id);
    // A scout without a club is graded against league id 0.
    std::string text = get_grade_sentences(*player, report, club != nullptr ? club->league_id : 0);
    text += " ";
    text += get_plain_name_for_tags(KWEL_STRING(player->get_first_name())).c_str();
    // The nation decides the wording: only a discovery mentions the 14 days before the player is
    // open to the whole league.
    text += nation != nullptr
                ? tr(" has been added to your player shortlist. You have 14 days until the player "
                     "will be available to the whole league as a free agent. Here is the complete "
                     "scouting report: \n\n")
                : tr(" has been added to your player shortlist. Here is the complete scouting "
                     "report: \n\n");
    text += get_report_text(report);
    // Slots 0 and 1 hold player and scout for either pair of texts. The later slots hold plain
    // text and differ: a discovery has the nation's name in 2 and the report in 3, a player task
    // has the report in 2.
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = player;
    o.kinds[0] = PERSON_OBJECT;
    o.objects[1] = scout;
    o.kinds[1] = PERSON_OBJECT;
    if (nation != nullptr)
    {
        // The slot keeps only a pointer, so this string must live until both subject and body have
        // been made.
        const std::string nation_name = get_plain_name_for_tags(nation->name).c_str();
        o.objects[2] = nation_name.c_str();
        message->subject = get_news_text(NEWS_TEXT_DISCOVERY_SUBJECT, o);
        o.objects[3] = text.c_str();
        message->body = get_news_text(NEWS_TEXT_DISCOVERY_BODY, o);
    }
    else
    {
        message->subject = get_news_text(NEWS_TEXT_PLAYER_SCOUTED_SUBJECT, o);
        o.objects[2] = text.c_str();
        message->body = get_news_text(NEWS_TEXT_PLAYER_SCOUTED_BODY, o);
        // Only the player task closes with the season so far. The summary may be empty, for
        // example during the season with fewer than five games, and the body then ends with the
        // two line marks.
        message->body.append("(nl)(nl)");
        message->body.append(get_player_season_summary(player, db->get_league(player->league_id), false));
    }
    post_report_message(message, false);
}

std::string rating_line(const char* label, int32_t rating)
{
    // The shared rating buffer is copied into a new string at once. That is why several of these
    // lines can be joined in one expression without one rating overwriting another.
    return std::string(label) + get_actual_rating_string(static_cast<int16_t>(rating)) + "(nl)";
}
} // namespace player_scouting_reports_impl

const char* get_actual_rating_string(int16_t rating)
{
    // The returned pointer refers to this one buffer, so a caller that needs two ratings must copy
    // the first before asking for the second.
    static std::string buffer;
    // Without a database or world the scale falls back to 0.
    const int32_t scale = db != nullptr && db->world != nullptr ? db->world->actual_ratings_scale : 0;
    buffer = get_rating_scale_string(rating, scale, nullptr);
    return buffer.c_str();
}

void post_scout_discovery_message(PLAYER* player, COACH* scout, NATION* nation, SCOUTING_REPORT* report)
{
    // A null nation would select the player task's wording further on, so a discovery without one
    // is dropped here.
    if (nation == nullptr)
        return;
    player_scouting_reports_impl::post_with_report(player, scout, report, nation);
}

void post_player_scouting_message(PLAYER* player, COACH* scout, SCOUTING_REPORT* report)
{
    // The null nation is what selects the player task's texts and the season summary.
    player_scouting_reports_impl::post_with_report(player, scout, report, nullptr);
}

void post_player_ratings_message(PLAYER* player, TEAM* team, bool update)
{
    using namespace player_scouting_reports_impl;
    if (player == nullptr || team == nullptr || db == nullptr)
        return;
    COACH* scout = db->get_coach(team->get_head_scout_id());
    // The recipient comes from the club's human_id, not from the scout as in the other two
    // messages, and the player is not put on his shortlist.
    HUMAN_MANAGER* recipient = db->get_human_manager(team->human_id);
    if (scout == nullptr || recipient == nullptr)
        return;
    // Made only after both scout and recipient are known, so a call that sends nothing leaves no
    // new report behind. The grade sentences below read from it.
    SCOUTING_REPORT* report = make_scouting_report(player->id, scout->id, false);
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_STAFF, scout->id, recipient->id);
    message->add_player_link(player->id);
    // Position 1 is the pitcher. The flag chooses both the ratings listed and the pair of texts,
    // so the two always match.
    const bool pitcher = player->position == 1;
    std::string text = tr("Here are his current ratings:(nl)");
    // Current ratings come first, then potential, with an empty line after each group. The values
    // are the player's shown ratings, while the grades added below come from the report.
    if (pitcher)
        text += rating_line("Stuff: ", player->shown_pitching_overall.stuff) +
                rating_line("Movement: ", player->shown_pitching_overall.movement) +
                rating_line("Control: ", player->shown_pitching_overall.control) + "(nl)" +
                rating_line("Stuff Potential: ", player->shown_pitching_talent.stuff) +
                rating_line("Movement Potential: ", player->shown_pitching_talent.movement) +
                rating_line("Control Potential: ", player->shown_pitching_talent.control) + "(nl)";
    else
        text += rating_line("Contact: ", player->shown_batting_overall.contact) +
                rating_line("Power: ", player->shown_batting_overall.power) +
                rating_line("Eye: ", player->shown_batting_overall.eye) + "(nl)" +
                rating_line("Contact Potential: ", player->shown_batting_talent.contact) +
                rating_line("Power Potential: ", player->shown_batting_talent.power) +
                rating_line("Eye Potential: ", player->shown_batting_talent.eye) + "(nl)";
    // Only the grade sentences are added, not the written report. With the grade display switched
    // off the text ends after the ratings.
    text += get_grade_sentences(*player, report, team->league_id);
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = player;
    o.kinds[0] = PERSON_OBJECT;
    o.objects[1] = scout;
    o.kinds[1] = PERSON_OBJECT;
    int32_t subject = 0;
    int32_t body = 0;
    // Subject and body are picked together so that role and update flag agree in both: an update
    // on a pitcher takes the two PITCHER_UPDATE categories.
    if (pitcher)
    {
        subject = update ? NEWS_TEXT_RATINGS_PITCHER_UPDATE_SUBJECT : NEWS_TEXT_RATINGS_PITCHER_SUBJECT;
        body = update ? NEWS_TEXT_RATINGS_PITCHER_UPDATE_BODY : NEWS_TEXT_RATINGS_PITCHER_BODY;
    }
    else
    {
        subject = update ? NEWS_TEXT_RATINGS_BATTER_UPDATE_SUBJECT : NEWS_TEXT_RATINGS_BATTER_SUBJECT;
        body = update ? NEWS_TEXT_RATINGS_BATTER_UPDATE_BODY : NEWS_TEXT_RATINGS_BATTER_BODY;
    }
    message->subject = get_news_text(subject, o);
    // Set after the subject is made, so the ratings text is available to the body alone.
    o.objects[2] = text.c_str();
    message->body = get_news_text(body, o);
    message->body.append("(nl)(nl)");
    message->body.append(get_player_season_summary(player, db->get_league(player->league_id), false));
    post_report_message(message, false);
}

// The written scouting report: a summary by the player's grade, then one paragraph a
// rating against the league's average, defence and speed.
#include "model/people/scouting_report_text.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_report_text_categories.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"

namespace scouting_report_text_impl
{
// Shared by all reports and null until a source is installed. Until then every paragraph is the
// error text.
SCOUTING_TEXT_SOURCE text_source = nullptr;

constexpr int16_t OLDEST_PROSPECT = 25;
constexpr int32_t CLOSER_ROLE = 13;
constexpr double CLOSER_GRADE_FACTOR = 1.2;
constexpr int32_t DESIGNATED_HITTER = 10;

struct LEVELS
{
    // Must run from high to low, because get_level returns the first bound that is exceeded.
    double above[6];
};
// Pitching ratings and contact compare at these ratios; power and eye at their own.
constexpr LEVELS PITCHING_LEVELS = {{1.5, 1.2, 1.0, 0.9, 0.75, 0.5}};
constexpr LEVELS CONTACT_LEVELS = {{1.5, 1.2, 1.05, 0.9, 0.75, 0.5}};
constexpr LEVELS POWER_LEVELS = {{1.6, 1.3, 1.1, 0.9, 0.75, 0.5}};

// The player must not be null once a source is installed. The director may be null and is handed
// on as it is. The hidden value gives the source a fixed number for each player.
KWEL_STRING get_paragraph(int32_t category, const PLAYER* player, const COACH* director)
{
    if (text_source == nullptr)
        return KWEL_STRING("#Error: category not found");
    return text_source(category, player, director, player->hidden_value_1);
}

// 0 for the best level .. 6 for anything lower; a missing league average counts as an
// average rating.
int32_t get_level(double rating, int32_t league_average, const LEVELS& levels)
{
    // The comparison is strict: a contact rating of 110 against an average of 100 gives 1.1, above
    // 1.05 but not 1.2, so level 2. A missing average gives 1.0, which is level 3 in all three
    // tables.
    const double x = league_average > 0 ? rating / league_average : 1.0;
    for (int32_t i = 0; i < 6; ++i)
        if (x > levels.above[i])
            return i;
    return 6;
}

void append_section(std::string& text, const char* heading, const KWEL_STRING& paragraph)
{
    text += heading;
    text += paragraph.c_str();
    text += "\n\n";
}

// The returned array is indexed with 0 to 9, so each family needs ten entries.
const int32_t* get_summary_family(const PLAYER& player, int32_t league_id, bool prospect)
{
    if (player.position != 1)
        return prospect ? SCOUTING_TEXT_SUMMARY_POSITION_PROS : SCOUTING_TEXT_SUMMARY_POSITION_EST;
    if (player.is_starter_capable(league_id))
        return prospect ? SCOUTING_TEXT_SUMMARY_STARTER_PROS : SCOUTING_TEXT_SUMMARY_STARTER_EST;
    return prospect ? SCOUTING_TEXT_SUMMARY_RELIEVER_PROS : SCOUTING_TEXT_SUMMARY_RELIEVER_EST;
}
} // namespace scouting_report_text_impl

// Returns the earlier source so a caller can put it back later. Passing null brings back the error
// text.
SCOUTING_TEXT_SOURCE install_scouting_text_source(SCOUTING_TEXT_SOURCE source)
{
    SCOUTING_TEXT_SOURCE before = scouting_report_text_impl::text_source;
    scouting_report_text_impl::text_source = source;
    return before;
}

// Changes the player as well as building text: the report is applied to him twice and his team
// values are recalculated. Unlike grade_report, nothing here restores them.
KWEL_STRING SCOUTING_REPORT::write_report_text()
{
    using namespace scouting_report_text_impl;
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr)
        return KWEL_STRING("");
    const TEAM* viewer =
        db->current_manager != nullptr ? db->get_team(db->current_manager->team_id) : nullptr;
    // The director is the head scout of the current manager's team, who need not be the scout
    // behind this report.
    const COACH* director = viewer != nullptr ? db->get_coach(viewer->get_head_scout_id()) : nullptr;
    LEAGUE* league = viewer != nullptr ? db->get_league(viewer->league_id) : db->get_primary_league();
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    const bool prospect = player->age <= OLDEST_PROSPECT && player->mlb_service_years == 0;

    apply_scouting_report(player->id, scout_id);
    player->project_scouted_line(league_id, prospect);

    std::string text;
    const bool scouting_on = db->world != nullptr && db->world->complete_scouting_system != 0;
    // A report without a real scout gets no summary while the scouting system is on, but the
    // rating paragraphs still follow.
    if (scout_id > 0 || !scouting_on)
    {
        int32_t grade = prospect ? potential_grade : ability_grade;
        // Only matches when grading kept the closer role. A grade of 60 then counts as 72.
        if (role == CLOSER_ROLE)
            grade = round_to_long(grade * CLOSER_GRADE_FACTOR);
        // Counts half stars, so 3.5 stars is step 7 and index 6. The clamp keeps the index within
        // the ten summaries even for very low or raised grades.
        const int32_t step = std::clamp(round_to_long(2 * get_stars_from_rating(grade)), 1, 10);
        append_section(
            text, "SUMMARY:\n",
            get_paragraph(get_summary_family(*player, league_id, prospect)[step - 1], player, director));
    }
    // The rating paragraphs need league averages, so without a league the text ends after the
    // summary.
    if (league == nullptr)
        return KWEL_STRING(text.c_str());

    if (player->position == 1)
    {
        // Prospects are described by their talent, established players by their present rating.
        // The same choice picks the set of texts below.
        const PITCHING_RATINGS& set = prospect ? pitching[RATING_SET_TALENT] : pitching[RATING_SET_OVERALL];
        const auto section =
            [&](const char* heading, const SCOUTING_SECTION_TEXTS& texts, uint8_t rating, int32_t average)
        {
            const int32_t level = get_level(rating, average, PITCHING_LEVELS);
            append_section(
                text, heading,
                get_paragraph(prospect ? texts.prospect[level] : texts.established[level], player, director));
        };
        section("STUFF:\n", SCOUTING_TEXT_STUFF, set.stuff, league->avg_rating_stuff);
        section("MOVEMENT:\n", SCOUTING_TEXT_MOVEMENT, set.movement, league->avg_rating_movement);
        section("CONTROL:\n", SCOUTING_TEXT_CONTROL, set.control, league->avg_rating_control);
    }
    else
    {
        const BATTING_RATINGS& set = prospect ? batting[RATING_SET_TALENT] : batting[RATING_SET_OVERALL];
        // Takes the bounds as a parameter because contact is compared with other ratios than power
        // and eye.
        const auto section = [&](const char* heading, const SCOUTING_SECTION_TEXTS& texts, double rating,
                                 int32_t average, const LEVELS& levels)
        {
            const int32_t level = get_level(rating, average, levels);
            append_section(
                text, heading,
                get_paragraph(prospect ? texts.prospect[level] : texts.established[level], player, director));
        };
        section("CONTACT:\n", SCOUTING_TEXT_CONTACT, set.contact, league->avg_rating_contact, CONTACT_LEVELS);
        section("POWER:\n", SCOUTING_TEXT_POWER, set.power, league->avg_rating_power, POWER_LEVELS);
        section("EYE:\n", SCOUTING_TEXT_EYE, set.eye, league->avg_rating_eye, POWER_LEVELS);
    }

    // Applied again before the shown fielding rating is read and the values are recalculated.
    apply_scouting_report(player->id, scout_id);
    if (player->position != 1 && player->position != DESIGNATED_HITTER)
    {
        const int32_t d = player->get_shown_fielding_rating_at(player->position, true) / 10;
        // Here 5 is the best level, the reverse of get_level. A rating of 175 gives d 17 and level
        // 4; level 5 starts at 200, and anything below 50 is level 0.
        const int32_t level = d > 19 ? 5 : d > 16 ? 4 : d > 12 ? 3 : d > 8 ? 2 : d > 4 ? 1 : 0;
        append_section(text, "DEFENSE:\n", get_paragraph(SCOUTING_TEXT_DEFENSE[level], player, director));
    }
    if (player->position != 1)
    {
        // Written into the player's own team_values, using the director, and left there after the
        // return.
        player->calculate_values(director, &player->team_values, true, false);
        const int32_t v = player->team_values.stealing_value;
        // Also rises to 5 as the best: 6 to 10 is level 1, 11 to 17 level 2, 18 to 30 level 3 and
        // 31 to 50 level 4.
        const int32_t level = v > 50 ? 5 : v > 30 ? 4 : v > 17 ? 3 : v > 10 ? 2 : v < 6 ? 0 : 1;
        append_section(text, "SPEED:\n", get_paragraph(SCOUTING_TEXT_SPEED[level], player, director));
    }
    return KWEL_STRING(text.c_str());
}

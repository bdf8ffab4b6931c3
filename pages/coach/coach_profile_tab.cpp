// The coach page's first tab: personal details and contract in the left column, his
// four groups of job ratings in the middle and right columns.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_page_commands.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace coach_profile_tab_impl
{
// Takes the fallback when the skin gives zero or a negative number. The row height read this way
// is used as a divisor below, so it must stay positive.
int32_t constant(const char* name, int32_t fallback)
{
    const int32_t v = get_gui_skin().get_constant(name);
    return v > 0 ? v : fallback;
}

// One rating line. The member pointer lets a single loop read any rating from any coach, so a new
// line needs only a table entry.
struct RATING_ROW
{
    const char* label;
    int16_t COACH::*field;
};
// Five slots, because the trainer panel fills five; shorter panels are padded with null rows.
struct RATING_PANEL
{
    const char* title;
    RATING_ROW rows[5];
};
// The order is tied to the places array in create_ratings_tab: entry 0 goes to the upper middle, 1
// to the upper right, 2 to the lower middle and 3 to the lower right. Index 2 is also the panel
// that gets the extra projection row, so reordering here means changing both spots there.
constexpr RATING_PANEL RATING_PANELS[4] = {
    {"Managing Ratings",
     {{"Handle Rookies", &COACH::handle_rookies},
      {"Handle Veterans", &COACH::handle_veterans},
      {"Handle Players", &COACH::handle_players},
      {nullptr, nullptr},
      {nullptr, nullptr}}},
    {"Coaching Ratings",
     {{"Teach Hitting", &COACH::teach_hitting},
      {"Teach Pitching", &COACH::teach_pitching},
      {"Teach Fielding", &COACH::teach_fielding},
      {nullptr, nullptr},
      {nullptr, nullptr}}},
    // Row 5 of the scouting panel is the projection text, filled apart.
    {"Scouting Ratings",
     {{"Scout Major Leagues", &COACH::scout_major},
      {"Scout Minor Leagues", &COACH::scout_minor},
      {"International Scouting ", &COACH::scout_international},
      {"Scout Amateurs", &COACH::scout_amateur},
      {nullptr, nullptr}}},
    {"Trainer Ratings",
     {{"Heal Arms", &COACH::heal_arms},
      {"Heal Legs", &COACH::heal_legs},
      {"Heal Back", &COACH::heal_back},
      {"Heal Other", &COACH::heal_other},
      {"Fatigue Recovery", &COACH::heal_rest}}},
};

// Without a database there is no currency format to apply, so the bare number is shown.
std::string money(int32_t amount)
{
    return db != nullptr ? db->format_money(amount, true).c_str() : std::to_string(amount);
}

// Fills rows from 1 downwards and stops at the first null label, so a panel's real rows must come
// before its padding. Rows after that are left as they are, which keeps row 5 of the scouting
// panel free for its caller.
void fill_ratings(VORN_PROFILE_PANEL_GRID* panel, const RATING_PANEL& spec, const COACH& coach)
{
    const int32_t scale = rating_display_settings.coach_scout_scale;
    int16_t row = 1;
    for (const RATING_ROW& r : spec.rows)
    {
        if (r.label == nullptr)
            break;
        const int16_t rating = coach.*(r.field);
        // The two helpers want different input: the text is made from the raw rating, the grade
        // from the value already converted to the display scale. Swapping them would convert twice
        // or not at all.
        const int32_t shown = get_rating_scale_value(rating, scale);
        panel->set_row(row++, translate(r.label), get_rating_scale_string(rating, scale, nullptr),
                       get_rating_grade(static_cast<int16_t>(shown), scale));
    }
}
} // namespace coach_profile_tab_impl

namespace coach_pti = coach_profile_tab_impl;

// Builds only the left column: the details panel above and the contract panel below. It also
// stores upper_row_count, column_width and lower_row_y, which is why the ratings and strategy
// builders call it before they place anything of their own.
void COACH_PAGE::create_profile_tab()
{
    COACH* coach = get_coach();
    if (coach == nullptr || frame == nullptr)
        return;
    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    const int32_t R = coach_pti::constant("PROFILE_PANEL_ROW_HEIGHT", 20);
    const WM_STYLE_SET& centre = get_gui_skin().get_style_set("PANEL_FRAME_CENTRE");
    const int32_t gx = centre.x_spacing;
    const int32_t gy = centre.y_spacing;
    upper_row_count = 14;
    // Three equal columns with two gaps: a width of 1000 and a gap of 5 give (1000 - 10) / 3 =
    // 330. The minimum of 40 keeps the width positive in a very narrow frame.
    column_width = std::max(40, (W - 2 * gx) / 3);
    // Top of the lower panels, one gap under the upper ones: with a gap of 5 and rows of 20 this
    // is 5 + 14 * 20 = 285.
    lower_row_y = gy + upper_row_count * R;

    auto* details = new VORN_PROFILE_PANEL_GRID(&get_gui_skin(), 0, 0, static_cast<int16_t>(column_width),
                                                static_cast<int16_t>(upper_row_count * R),
                                                static_cast<int16_t>(upper_row_count),
                                                translate("Personal Details"), nullptr, 0, 0);
    details->set_row(1, translate("First Name"), coach->get_first_name(), 0);
    details->set_row(2, translate("Last Name"), coach->get_last_name(), 0);
    details->set_row(3, translate("Nickname"), coach->get_nick_name(), 0);
    details->set_row(4, translate("Age"), std::to_string(coach->age).c_str(), 0);
    const CALENDAR_DATE today = db != nullptr && db->world != nullptr ? db->world->date : CALENDAR_DATE();
    const std::string born = coach->date_of_birth.get_text(2, today, true, nullptr);
    details->set_row(5, translate("Date of Birth"), born.c_str(), 0);
    // The empty label makes the birth city read as a second line of the date of birth.
    details->set_row(6, "", coach->get_birth_city_text(true).c_str(), 0);
    details->set_row(7, translate("Nationality"), db->get_nation_abbr(coach->nation_id).c_str(), 0);
    details->set_row(8, translate("Height"),
                     UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(coach->height), nullptr,
                                                                 height_unit),
                     0);
    details->set_row(9, translate("Weight"),
                     UTILITY_FUNCTIONS::get_player_weight_string(coach->weight, nullptr, weight_unit), 0);
    details->set_row(10, translate("Normal Occupation"), get_coach_role_string(coach->position, true).c_str(), 0);
    // A team id of 0 means he has no team, and the row is then plain text instead of a button.
    if (coach->team_id != 0)
    {
        const TEAM* club = db->get_team(coach->team_id);
        std::string text = db->get_team_name(coach->team_id, true).c_str();
        if (club != nullptr)
        {
            const LEAGUE* league = db->get_league(club->league_id);
            text += std::string(" (") + db->get_league_abbr(club->league_id).c_str();
            // Level 1 is left unsaid. A club there reads "Name (ABC)", while at another level the
            // level's text follows the abbreviation after a comma. If the club isn't found, the
            // name stands without brackets.
            if (league != nullptr && league->league_level != 1)
                text += std::string(", ") + get_league_level_string(league->league_level, false).c_str();
            text += ")";
        }
        // Sent to the application's global handler, not to this page, because it leads to another
        // page; the team id travels as the parameter.
        details->set_row_button(11, translate("Team"), text.c_str(), 0, APP_FRAMEWORK::global_handle_callback,
                                COACH_GLOBAL_OPEN_TEAM, coach->team_id);
    }
    else
        details->set_row(11, translate("Team"), translate("No Team"), 0);
    // A width of 0 means that no portrait is loaded, and the skin's default photo is tried
    // instead.
    if (picture.get_width() > 0)
        details->set_image(picture, nullptr, 0, 0);
    else
    {
        // Looked up once, the first time a coach without a portrait is shown, and the pointer is
        // then kept for later builds.
        static const IMAGE* fallback = get_gui_skin().get_image("DEFAULT_PLAYER_PHOTO");
        if (fallback != nullptr && fallback->get_width() > 0)
            details->set_image(*fallback, nullptr, 0, 0);
    }
    frame->add_object(details, true);

    // Whole rows that fit under the upper panel: a height of 600 with lower_row_y at 285 and rows
    // of 20 gives 315 / 20 = 15. At least 2, so that row 1 exists even in a low frame.
    const int32_t lower_rows = std::max(2, (H - lower_row_y) / R);
    auto* contract = new VORN_PROFILE_PANEL_GRID(&get_gui_skin(), 0, static_cast<int16_t>(lower_row_y),
                                                 static_cast<int16_t>(column_width), static_cast<int16_t>(H - 1),
                                                 static_cast<int16_t>(lower_rows), translate("Contract Status"),
                                                 nullptr, 0, 0);
    // First row that still has no content: 2 after the single "No Contract" line, 3 after salary
    // and duration, 5 when an extension adds two more.
    int16_t free_row = 2;
    if (coach->free_agent != 0)
        contract->set_row(1, translate("No Contract"), " ", 0);
    else
    {
        contract->set_row(1, translate("Salary"), coach_pti::money(coach->contract_salary).c_str(), 0);
        contract->set_row(2, translate("Duration left"),
                          (std::to_string(coach->contract_years) + translate(" Years")).c_str(), 0);
        free_row = 3;
        // The years decide whether there is an extension; an extension salary with 0 years isn't
        // shown.
        if (coach->contract_extension_years != 0)
        {
            contract->set_row(3, translate("Extension Salary"),
                              coach_pti::money(coach->contract_extension_salary).c_str(), 0);
            contract->set_row(4, translate("Extension Duration"),
                              (std::to_string(coach->contract_extension_years) + translate(" Years")).c_str(), 0);
            free_row = 5;
        }
    }
    // Blanks the remaining rows. With 15 rows and no extension these are rows 3 to 14; with only 2
    // rows the loop does nothing.
    for (int16_t row = free_row; row < lower_rows; ++row)
        contract->set_row(row, "", "", 0);
    frame->add_object(contract, true);
}

// Adds the four rating panels beside the profile column. create_profile_tab must run first, since
// it sets the column_width and upper_row_count used here.
void COACH_PAGE::create_ratings_tab()
{
    COACH* coach = get_coach();
    if (coach == nullptr || frame == nullptr)
        return;
    create_profile_tab();
    const int32_t H = frame->get_centre_height();
    const int32_t R = coach_pti::constant("PROFILE_PANEL_ROW_HEIGHT", 20);
    const WM_STYLE_SET& centre = get_gui_skin().get_style_set("PANEL_FRAME_CENTRE");
    const int32_t gx = centre.x_spacing;
    const int32_t gy = centre.y_spacing;
    lower_row_y = gy + upper_row_count * R;
    // With a gap of 5 and columns of 330, the middle column starts at 335 and the right one at
    // 670, so the right one ends at 1000.
    const int32_t middle = gx + column_width;
    const int32_t right = middle + column_width + gx;
    const int32_t lower_rows = std::max(2, (H - lower_row_y) / R);
    struct PLACE
    {
        int32_t x, top, bottom, rows;
    };
    // The upper pair matches the height and row count of the details panel, and the lower pair
    // those of the contract panel, so all three columns break at the same line.
    const PLACE places[4] = {
        {middle, 0, upper_row_count * R, upper_row_count},
        {right, 0, upper_row_count * R, upper_row_count},
        {middle, lower_row_y, H - 1, lower_rows},
        {right, lower_row_y, H - 1, lower_rows},
    };
    for (int32_t i = 0; i < 4; ++i)
    {
        const PLACE& p = places[i];
        column_x = p.x;
        auto* panel = new VORN_PROFILE_PANEL_GRID(
            &get_gui_skin(), static_cast<int16_t>(p.x), static_cast<int16_t>(p.top),
            static_cast<int16_t>(p.x + column_width), static_cast<int16_t>(p.bottom), static_cast<int16_t>(p.rows),
            translate(coach_pti::RATING_PANELS[i].title), nullptr, 0, 0);
        coach_pti::fill_ratings(panel, coach_pti::RATING_PANELS[i], *coach);
        // The four scouting ratings take rows 1 to 4. The projection is a preference and not a
        // rating, so it is passed with grade 0 like the rows of personal details.
        if (i == 2)
            panel->set_row(5, translate("Projection"),
                           get_ability_tools_preference_string(static_cast<uint8_t>(coach->scout_amateur_preference))
                               .c_str(),
                           0);
        frame->add_object(panel, true);
    }
}

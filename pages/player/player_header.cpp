// The player header: personal details with the photo, and below them the health
// status or, on request, the morale details.
#include <algorithm>
#include <cmath>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/player/player_header_rows.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_panel_grid.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace player_header_impl
{
// The morale and status switch stands on a panel's dark title bar: in the title's own
// white it reads there, where the blue of links on light rows could not be told from it.
constexpr const char* TITLE_BAR_BUTTON_STYLE = "VERDANA_WHITE_BOLD_SMALL";

// One step of the morale scale: a lower bound and the text that applies from it upward.
struct MOOD_ROW
{
    // Inclusive: a morale of exactly 76 already reads "Very Good".
    int32_t from;
    MOOD_TEXT text;
};
// Must stay sorted from the highest bound down, because get_mood_text takes the first row whose
// bound is reached. With 11 at the top, a morale of 95 would come out as "Very Unhappy".
constexpr MOOD_ROW mood_rows[] = {
    {91, {"Great", "PLAYER_MOOD_GREAT"}},     {76, {"Very Good", "PLAYER_MOOD_VERY_GOOD"}},
    {56, {"Good", "PLAYER_MOOD_GOOD"}},       {41, {"Normal", "PLAYER_MOOD_UNDECIDED"}},
    {31, {"Unhappy", "PLAYER_MOOD_UNHAPPY"}}, {11, {"Very Unhappy", "PLAYER_MOOD_VERY_UNHAPPY"}},
};
// The fallback for a morale below the lowest bound in the table, so 10, 0 and negative values all
// end here.
constexpr MOOD_TEXT angry = {"Angry", "PLAYER_MOOD_ANGRY"};

// Indexed directly by the player's expectation. Entry 0 is a placeholder that keeps the numbers
// aligned; the morale panel shows entries 1 to 9 and leaves the value blank for other numbers.
constexpr const char* expected_roles[] = {
    "",       "No expectation", "Starting lineup",   "Starting rotation",     "Bullpen",
    "Closer", "Bench player",   "Top of the lineup", "Middle of the lineup ", "Playing in majors"};

// Column lists for the lines built here: a line with one cell takes the first, a label and value
// pair takes the second.
const std::vector<int16_t> one_column = {1};
const std::vector<int16_t> two_columns = {1, 1};

// Appends a label and value line. The label is translated here but the value goes in as it is, so
// a caller must translate words in it beforehand.
void add_row(STAT_LINES* lines, const char* label, const std::string& value, const char* style)
{
    STAT_LINE line;
    line.columns = two_columns;
    line.cells.push_back({translate(label), "PANEL_PROFILE_LABEL"});
    line.cells.push_back({value, style});
    lines->push_back(std::move(line));
}
} // namespace player_header_impl

namespace phi = player_header_impl;

// Accepts any integer, since values under the table's last bound fall through to the fallback. For
// example, 60 fails 91 and 76, then meets 56 and gives "Good".
MOOD_TEXT get_mood_text(int32_t morale)
{
    for (const phi::MOOD_ROW& row : phi::mood_rows)
        if (morale >= row.from)
            return row.text;
    return phi::angry;
}

// Brings a morale component onto the scale of get_mood_text, with 0 landing on 50, which reads
// "Normal". The role component is stored ten times coarser in effect: 2600 with role set and 260
// without it both give 76, "Very Good". The divisors are doubles, so the fraction survives until
// the rounding. The result is not clamped, which get_mood_text can take.
int32_t get_morale_component_scale(int32_t component, bool role)
{
    return round_to_long(component / (role ? 100.0 : 10.0) + 50.0);
}

// Turns a rest percentage into its text and the grade that picks its style. The word is chosen
// from the unrounded value, while the figure shown is rounded. The bounds are not uniform: 10 is
// "Exhausted" and 35 is "Tired", but 50 is still "Tired" and 75 still "Slightly Tired".
REST_TEXT get_rest_text(double r, const HEALTH_STATUS_WORDS& words)
{
    // Stands for 100 and above, where no branch below applies; the wording comes from the caller.
    // Like the other words it is translated only at the end.
    const char* word = words.fully_rested;
    int32_t grade = 2;
    if (r < 10)
        word = "Totally Exhausted", grade = 32;
    else if (r < 35)
        word = "Exhausted", grade = 16;
    else if (r <= 50)
        word = "Tired", grade = 16;
    else if (r <= 75)
        word = "Slightly Tired", grade = 8;
    else if (r < 100)
        word = "Rested", grade = 4;
    return {std::to_string(round_to_long(r)) + "% - " + translate(word), grade};
}

// Builds the rows in display order. Without a database the nationality stays empty, the team reads
// "No Team" and the morale row is left out. Links and images are set through rows.back() after a
// row is added, so they must come before the next add.
std::vector<LABEL_VALUE> build_personal_detail_rows(const PLAYER& player, const std::string& birthplace)
{
    std::vector<LABEL_VALUE> rows;
    const auto add = [&](const char* label, const std::string& value) {
        rows.push_back({translate(label), value, 0});
    };
    add("First Name", player.get_first_name());
    add("Last Name", player.get_last_name());
    add("Nickname", player.get_nick_name());
    add("Uniform Number", std::to_string(static_cast<unsigned>(player.uniform_number)));
    // Both in the units the user chose, never a height in feet beside a weight in kilos.
    add("Height",
        UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height), nullptr, height_unit));
    add("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight, nullptr, weight_unit));
    std::string birth;
    if (db != nullptr && db->world != nullptr)
    {
        // Works on a local copy, so the player's own date stays untouched. The text is made
        // relative to the world's date, which is why it needs a loaded world.
        CALENDAR_DATE born = player.date_of_birth;
        birth = born.get_text(2, db->world->date, true, nullptr);
    }
    add("Date of Birth", birth);
    add("Age", std::to_string(player.age));
    add("City of Birth", birthplace);
    add("Nationality", db != nullptr ? db->get_nationality_name(player.nation_id).c_str() : "");
    rows.back().command = -1012; // the nation page
    rows.back().value_id = player.nation_id;
    // A flag without width counts as no flag, and the row then shows the name alone.
    if (db != nullptr)
        if (const IMAGE* flag = db->get_nation_flag(player.nation_id);
            flag != nullptr && flag->get_width() > 0)
            rows.back().image = flag;
    add("Bats", get_hand_string(static_cast<uint8_t>(player.bats), true).c_str());
    add("Throws", get_hand_string(static_cast<uint8_t>(player.throws), true).c_str());
    std::string position = get_position_string(player.position, true).c_str();
    // Position 1 is the pitcher, whose role follows in brackets.
    if (player.position == 1)
        position += std::string(" (") + get_pitcher_role_string(player.role, true).c_str() + ")";
    add("Position", position);
    std::string team_text = translate("No Team");
    // The id alone is not enough: it must also lead to a team in the database, otherwise the text
    // stays "No Team".
    if (player.team_id > 0 && db != nullptr && db->get_team(player.team_id) != nullptr)
    {
        team_text = std::string(db->get_team_name(player.team_id, true).c_str()) + " (" +
                    db->get_league_abbr(player.league_id).c_str();
        // The level is added only for a league that is found and is not level 1. The text is then
        // "Name (ABC, level)", against "Name (ABC)" otherwise; the bracket opened above is closed
        // in both cases.
        const LEAGUE* league = db->get_league(player.league_id);
        if (league != nullptr && league->league_level != 1)
            team_text += std::string(", ") + get_league_level_string(league->league_level, false).c_str();
        team_text += ")";
    }
    add("Team", team_text);
    // Repeats the condition used for the team's name, so that "No Team" never becomes a link. Keep
    // the two in step.
    if (player.team_id > 0 && db != nullptr && db->get_team(player.team_id) != nullptr)
    {
        rows.back().command = -1004; // the team page
        rows.back().value_id = player.team_id;
    }
    add("National Popularity", get_popularity_string(player.national_pop).c_str());
    add("Local Popularity", get_popularity_string(player.local_pop).c_str());
    if (db != nullptr && db->world != nullptr && db->world->morale_system != 0)
    {
        // The cast is needed to call calculate_morale through a const reference. The header passes
        // a player that is not const itself; keep to that, as the call is not bound to leave the
        // object unchanged.
        const MOOD_TEXT mood = get_mood_text(const_cast<PLAYER&>(player).calculate_morale());
        add("Morale", translate(mood.word));
        rows.back().image = get_gui_skin().get_image(mood.icon);
    }
    return rows;
}

// An injury takes precedence over a suspension: a player with both gets the injury lines only.
// Pitch counts and rest follow whichever status was written.
STAT_LINES build_health_status_lines(const PLAYER& player, const HEALTH_STATUS_WORDS& words)
{
    STAT_LINES lines;
    if (player.injury_is_injured != 0)
    {
        if (player.injury_dtd_injury != 0)
            phi::add_row(&lines, "Status", translate("Day-to-Day"), PLAYER_PAGE::get_grade_style_name(16));
        else
            phi::add_row(&lines, "Status", translate("OUT"), PLAYER_PAGE::get_grade_style_name(32));
        // An unknown injury leaves a single space as its name, so the diagnosis still takes two
        // lines: the caption, then the name across the full width below it.
        const INJURY* injury = db != nullptr ? db->get_injury(player.injury_id) : nullptr;
        for (const std::string& text : {std::string(translate("Diagnosis")),
                                        std::string(injury != nullptr ? injury->name.c_str() : " ")})
        {
            STAT_LINE line;
            line.columns = phi::one_column;
            line.cells.push_back({text, "PANEL_PROFILE_LABEL"});
            lines.push_back(std::move(line));
        }
        phi::add_row(&lines, "Recovery Time",
                     player.injury_career_ending != 0
                         ? std::string(translate("Career Over!"))
                         : std::string(get_duration_string(player.injury_left, true).c_str()),
                     "GRID_ENTRY_RIGHT");
        if (player.injury_dtd_injury != 0)
            phi::add_row(&lines, "Performance Loss", std::to_string(player.dtd_injury_effect) + "%",
                         "GRID_ENTRY_RIGHT");
        // Both tests guard the lookup, since && binds tighter than the conditional. A player
        // without a team keeps "Not on DL".
        const TEAM* team = player.team_id > 0 && db != nullptr ? db->get_team(player.team_id) : nullptr;
        std::string dl = translate("Not on DL");
        if (team != nullptr && team->is_on_disabled_list(player.id))
        {
            // With 5 days left on the long list this gives "5 day(s) left (60-day DL)" before
            // translation. The spaces are part of the texts, so none are added when joining.
            dl = player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + translate(" day(s) left")
                                           : std::string(translate(words.dl_no_days_left));
            if (player.is_on_dl60 != 0)
                dl += translate(" (60-day DL)");
        }
        phi::add_row(&lines, "Disabled List Status", dl, "GRID_ENTRY_RIGHT");
    }
    else if (player.suspended != 0)
    {
        phi::add_row(&lines, "Status", translate("SUSPENDED"), "GRID_ENTRY_LOW_VALUE");
        phi::add_row(&lines, "Duration", std::to_string(player.games_suspended) + translate(" Games"),
                     "GRID_ENTRY_LOW_VALUE");
    }
    else
        phi::add_row(&lines, "Status", translate("OK"), "GRID_ENTRY_HIGH_VALUE");
    if (player.position == 1)
    {
        constexpr const char* labels[] = {"Pitches Today",      "Pitches Yesterday",  "Pitches 2 Days ago",
                                          "Pitches 3 Days ago", "Pitches 4 Days ago", "Pitches 5 Days ago"};
        // The last counter is today.
        for (int32_t i = 0; i < 6; ++i)
            phi::add_row(&lines, labels[i], std::to_string(player.fatigue_pitches[5 - i]),
                         "GRID_ENTRY_RIGHT");
    }
    // Leaves out only the rest line, for a player who has a position in a game; status and pitch
    // counts are already in the list.
    if (words.rest_only_out_of_game && player.game.game_position != 0)
        return lines;
    const REST_TEXT rest = get_rest_text(player.get_fatigue(false).percent, words);
    phi::add_row(&lines, "Rest Status", rest.text, PLAYER_PAGE::get_grade_style_name(rest.grade));
    return lines;
}

// Sets the content measures, adds the details panel, then adds either the morale panel or the
// health grid in the space below. Without a player or a frame it returns before changing anything.
void PLAYER_PAGE::create_player_header()
{
    // A player found here also proves that db is set, so the code below uses db->world without
    // testing db again.
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t g = player_row_height();
    const WM_STYLE_SET& centre = skin.get_style_set("PANEL_FRAME_CENTRE");
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    // A third of the frame's centre less the spacing: a centre 960 wide with a spacing of 6 gives
    // 314.
    content_width = static_cast<int16_t>(cw / 3 - centre.x_spacing);
    panel_rows = 18;
    // The lower panel starts right under the 18 rows of the details panel. With rows 20 high and a
    // spacing of 4 that is 364.
    content_y = centre.y_spacing + g * 18;

    std::vector<LABEL_VALUE> rows = build_personal_detail_rows(*player, birthplace_text.c_str());
    // The builder returns 16 rows, or 17 with morale, within the 18 allowed for here. The height
    // and the row count must change together, along with panel_rows and content_y above.
    VORN_PROFILE_PANEL_GRID* details = make_profile_panel(0, 0, content_width, static_cast<int16_t>(18 * g),
                                                          translate("Personal Details"), rows, 18);
    // The photo stands left of the rows at the panel's height, in the picture's shape.
    const IMAGE* picture = photo.get_width() > 0 ? &photo : skin.get_image("DEFAULT_PLAYER_PHOTO");
    // Covers a missing default picture as well as an empty one; the panel then simply has no
    // image.
    if (picture != nullptr && picture->get_width() > 0 && picture->get_height() > 0)
        details->set_image(*picture, nullptr, 0, 0);
    frame->add_object(details, true);

    const bool morale_on = db->world != nullptr && db->world->morale_system != 0;
    // Dropping the choice here means that the page returns to the health status if the morale
    // system is switched on later.
    if (!morale_on)
        show_morale_details = false;
    const int32_t y = content_y;
    // The page's choice of details is its own: a header that never offers them leaves
    // it as it stands.
    const bool details_offered = morale_on && view_options.morale_details;
    if (details_offered && show_morale_details)
    {
        std::vector<LABEL_VALUE> mood;
        // Each component is first scaled, then named. A team performance of -150 gives 35,
        // "Unhappy".
        const auto component = [&](const char* label, int32_t value, bool role)
        {
            mood.push_back({translate(label),
                            translate(get_mood_text(get_morale_component_scale(value, role)).word), 0});
        };
        component("Team Performance", player->morale_team_performance, false);
        component("Team Transactions", player->morale_team_transactions, false);
        component("Player Performance", player->morale_player_performance, false);
        component("Role on Team", player->morale_player_role, true);
        const uint8_t e = player->expectation;
        mood.push_back(
            {translate("Expected Role"), e >= 1 && e <= 9 ? translate(phi::expected_roles[e]) : "", 0});
        // Whole rows between the panel's top and its bottom edge: 235 pixels at 20 a row give 11.
        const int32_t rows_fit = (ch - 1 - y) / g;
        frame->add_object(make_profile_panel(0, static_cast<int16_t>(y), content_width,
                                             static_cast<int16_t>(ch - 1), translate("Morale Details"), mood,
                                             rows_fit),
                          true);
        frame->add_object(new WM_BUTTON(static_cast<int16_t>(content_width - 100), static_cast<int16_t>(y),
                                        static_cast<int16_t>(content_width - 2), static_cast<int16_t>(y + 20),
                                        skin.get_style_set(phi::TITLE_BAR_BUTTON_STYLE),
                                        translate("Show Status"), nullptr, page_handle_callback,
                                        PLAYER_COMMAND_TOGGLE_MORALE, 0, WM_CLICK_RELEASE),
                          true);
        // The morale details replace the health status, so the grid below is not built.
        return;
    }
    STAT_LINES health;
    STAT_LINE title;
    title.columns = phi::one_column;
    title.cells.push_back({translate("Health Status"), "GRID_TITLE_LEFT"});
    health.push_back(std::move(title));
    // The returned list lives until the loop ends and belongs to nobody else, so its lines can be
    // moved out.
    for (STAT_LINE& line : build_health_status_lines(*player, view_options.health))
        health.push_back(std::move(line));
    const int16_t one[] = {1};
    auto* grid =
        new WM_GRID(0, static_cast<int16_t>(y), content_width, static_cast<int16_t>(ch - 1), 1, one,
                    static_cast<int16_t>((ch - y) / g), skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                    skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    fill_stat_grid(grid, health, 0);
    frame->add_object(grid, true);
    // Takes the same place as the button on the morale panel and sends the same command, so one
    // click switches there and the next switches back.
    if (details_offered)
        frame->add_object(new WM_BUTTON(static_cast<int16_t>(content_width - 100), static_cast<int16_t>(y),
                                        static_cast<int16_t>(content_width - 2), static_cast<int16_t>(y + 20),
                                        skin.get_style_set(phi::TITLE_BAR_BUTTON_STYLE),
                                        translate("Show Morale"), nullptr, page_handle_callback,
                                        PLAYER_COMMAND_TOGGLE_MORALE, 0, WM_CLICK_RELEASE),
                          true);
}

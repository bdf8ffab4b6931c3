/*
 * Writes the card pages of coaches, human managers and players into the "temp" folder below the
 * HTML folder. Each maker opens its card template, fills the values shared by all persons, then
 * adds the footer, writes the file and answers its name. A player's card also gets his age, birth
 * date and a career table built from three smaller templates. The table's figures pass through the
 * player's own batting_stats or pitching_stats: a totalling call fills them and they are read
 * straight after, so the order of those calls matters.
 */
#include "reports/person/person_cards.h"

#include <cstdio>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace person_cards_impl
{
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr uint8_t POSITION_PITCHER = 1;
constexpr const char* DEFAULT_PHOTO = "default_player_photo.jpg";

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Keeps the low 24 bits and pads to six hex digits: 255 gives "#0000FF", and -1 gives "#FFFFFF"
// because the mask cuts off the higher bits. With its end mark the text takes 8 of the 16
// characters.
std::string colour_text(int32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour) & 0xFFFFFFUL);
    return text;
}

DATA_FILE* open_card(const char* template_name, const std::string& name, TEMPLATES_ENGINE** page)
{
    FOLDER folder;
    *page = fetch(template_name);
    // As *page may be set even when null is answered, the makers test the returned file before
    // they touch the page.
    if (!*page || !get_card_folder(&folder))
        return nullptr;
    (*page)->clear_values();
    add_head_bits(*page);
    return (*page)->open_target_file(folder, name.c_str());
}

// The picture as an address from the card: the card's own copy, else the site's picture,
// else the default photo; only files that are there.
std::string picture_url(PERSON* person, const char* own_copy)
{
    FOLDER folder;
    // The copy lies in the same folder as the card, so its bare file name, percent-encoded, is a
    // complete address.
    if (own_copy && *own_copy && get_card_folder(&folder) && does_file_exist(own_copy, folder))
        return percent_encode_file_name(own_copy).c_str();
    // These addresses start with "../", which works from a card because "temp" lies one level
    // below the HTML folder.
    std::string url = get_report_image_url(person->get_picture_path().c_str()).c_str();
    if (url == "../images/pixel.gif")
        url = get_report_image_url(DEFAULT_PHOTO).c_str();
    return url;
}

// Needs a loaded database and a page that was just cleared. The title is one of the makers' own
// fixed texts and goes in unescaped, unlike the names. A null own_copy, as for coaches and
// managers, goes straight to the site's picture.
void fill_person(TEMPLATES_ENGINE* page, PERSON* person, const char* title, const char* own_copy)
{
    page->set_value("TITLE", title);
    page->set_value("PICTURE_FILE_NAME", picture_url(person, own_copy).c_str());
    page->set_escaped_value("NAME", person->get_full_name(false).c_str());
    page->set_escaped_value("NAME_NICK", person->get_full_name(true).c_str());
    page->set_escaped_value("SHORT_NAME", person->get_short_name(true).c_str());
    page->set_escaped_value("FIRST_NAME", person->get_first_name());
    page->set_escaped_value("LAST_NAME", person->get_last_name());
    page->set_escaped_value("NICK_NAME", person->get_nick_name());
    const TEAM* team = db->get_team(person->team_id);
    // A person without a team keeps this blank logo, and the other team values stay unset.
    page->set_value("TEAM_LOGO", "../images/pixel.gif");
    if (team)
    {
        const std::string file = "team_" + std::to_string(team->team_id) + ".html";
        page->set_value("TEAM_BG_COLOR", colour_text(team->get_background_color()).c_str());
        page->set_value("TEAM_FG_COLOR", colour_text(team->get_text_color()).c_str());
        page->set_number("Team_ID", team->team_id);
        // The team's link only for a team there is.
        page->set_value("TEAM_NAME_NICK",
                        make_site_link("teams", file.c_str(), team->get_name(true).c_str()).c_str());
        page->set_escaped_value("TEAM_NAME", team->get_name(false).c_str());
        page->set_value("TEAM_LOGO", get_report_image_url(team->logo_file.c_str()).c_str());
    }
}

// The footer has to be in the page before the buffer is written, and the file is closed whether or
// not the write worked.
void finish_card(TEMPLATES_ENGINE* page, DATA_FILE* file)
{
    set_page_footer_and_bottom_line(page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
}

// The set gives every year once and in rising order: records of 2022, 2021 and 2022 again, as
// after a change of clubs, make two lines, 2021 and 2022. Empty slots and years of 0 or below are
// left out. RECORD has to be the type the list really holds, since the cast is unchecked.
template <typename RECORD> std::set<int32_t> years_of(const PTRARRAY& records)
{
    std::set<int32_t> years;
    for (int32_t i = 0; i < records.count; ++i)
        if (const auto* r = static_cast<const RECORD*>(records.items[i]); r && r->year > 0)
            years.insert(r->year);
    return years;
}

// Sets the titles of hitters and pitchers alike, so one list serves both header templates. "HR"
// becomes the value HR_Title with the text "HR".
void set_titles(TEMPLATES_ENGINE* header)
{
    static const char* const TITLES[] = {"G", "AB", "R", "H", "HR", "RBI", "AVG", "OBP", "SLG",
                                         "SB", "W", "L", "SV", "IP", "BB", "K", "ERA"};
    for (const char* title : TITLES)
        header->set_value((std::string(title) + "_Title").c_str(), title);
}

// The suffix tells the two uses apart: a season line passes an empty one and fills "HR", the
// footer passes "_Total" and fills "HR_Total".
void set_batting(TEMPLATES_ENGINE* t, const BATTING_STATS& s, const char* suffix)
{
    const std::string x = suffix;
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", s.g}, {"AB", s.ab}, {"R", s.r}, {"H", s.h}, {"HR", s.hr}, {"RBI", s.rbi}, {"SB", s.sb}};
    for (const auto& c : counts)
        t->set_number((c.name + x).c_str(), c.value);
    t->set_value(("AVG" + x).c_str(), double_to_string_3_no_lead_zero(s.avg));
    t->set_value(("OBP" + x).c_str(), double_to_string_3_no_lead_zero(s.obp));
    t->set_value(("SLG" + x).c_str(), double_to_string_3_no_lead_zero(s.slg));
}

// Works like set_batting and shares names with it: for a pitcher H and HR are filled from ha and
// hra, the hits and home runs he allowed.
void set_pitching(TEMPLATES_ENGINE* t, const PITCHING_STATS& s, const char* suffix)
{
    const std::string x = suffix;
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", s.g}, {"W", s.w}, {"L", s.l}, {"SV", s.s}, {"H", s.ha}, {"HR", s.hra}, {"BB", s.bb}, {"K", s.k}};
    for (const auto& c : counts)
        t->set_number((c.name + x).c_str(), c.value);
    // The two counts are joined as text and not added up: ip 45 and ipf 2 give "45.2".
    t->set_value(("IP" + x).c_str(), (std::to_string(s.ip) + "." + std::to_string(s.ipf)).c_str());
    t->set_value(("ERA" + x).c_str(), double_to_string_2(s.era));
}

// One line per season of his career, every club, league and level of the year summed,
// then his career totals.
void fill_career(TEMPLATES_ENGINE* page, PLAYER* player)
{
    // The position alone picks the table, so a pitcher's batting and a hitter's pitching do not
    // appear.
    const bool pitcher = player->position == POSITION_PITCHER;
    const std::string kind = pitcher ? "pitcher" : "hitter";
    TEMPLATES_ENGINE* header = fetch(("card_" + kind + "_stats_header.tpl").c_str());
    TEMPLATES_ENGINE* line = fetch(("card_" + kind + "_stats_line.tpl").c_str());
    TEMPLATES_ENGINE* footer = fetch(("card_" + kind + "_stats_footer.tpl").c_str());
    // The table is made whole or not at all: if one of the three templates is missing, the card
    // goes out without career values.
    if (!header || !line || !footer)
        return;
    header->clear_values();
    set_titles(header);
    page->set_value("CAREER_STATS_HEADER", header->get_work_buffer());
    // Has to come before years_of, which reads the yearly lists and would find no years in lists
    // not yet loaded.
    player->load_records_if_needed();
    const std::set<int32_t> years = pitcher ? years_of<BASIC_PITCHING_STATS>(player->yearly_pitching_records)
                                            : years_of<BASIC_BATTING_STATS>(player->yearly_batting_records);
    std::string lines;
    lines.reserve(4096);
    for (const int32_t year : years)
    {
        line->clear_values();
        line->set_number("YEAR", year);
        if (pitcher)
        {
            // The totals land in player->pitching_stats, which the next year's call fills anew, so
            // they are put into the line at once. The hitter's branch does the same with
            // batting_stats.
            player->total_pitching_stats_for_year(year, 0, 0, 1, -1, 0);
            set_pitching(line, player->pitching_stats, "");
        }
        else
        {
            player->total_batting_stats_for_year(year, 0, 0, 1, -1, 0);
            set_batting(line, player->batting_stats, "");
        }
        lines += line->get_work_buffer();
    }
    page->set_value("CAREER_STATS_LINES", lines.c_str());
    footer->clear_values();
    if (pitcher)
    {
        // Uses the same member as the season lines and therefore runs after the loop. Afterwards
        // the player's stats hold career totals, and code that needs other figures there has to
        // total them again.
        player->total_career_pitching_stats(0, 1, 0);
        set_pitching(footer, player->pitching_stats, "_Total");
    }
    else
    {
        player->total_career_batting_stats(0, 1, 0, 0);
        set_batting(footer, player->batting_stats, "_Total");
    }
    page->set_value("CAREER_STATS_FOOTER", footer->get_work_buffer());
}
} // namespace person_cards_impl

// Works on the caller's copy, so entering "temp" does not move the open game's own HTML folder.
// Answers false without that folder, for a null argument, or when "temp" cannot be entered.
bool get_card_folder(FOLDER* folder)
{
    const FOLDER* html = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    if (!html || !folder)
        return false;
    *folder = *html;
    return folder->enter("temp", true);
}

// The name under which make_player_card looks for a picture in the card folder, "player_42.png"
// for id 42. Whatever puts a picture there has to use this name.
KWEL_STRING get_card_player_picture_file_name(int32_t player_id)
{
    return KWEL_STRING(("player_" + std::to_string(player_id) + ".png").c_str());
}

KWEL_STRING make_coach_card(int32_t coach_id)
{
    using namespace person_cards_impl;
    const std::string name = "card_coach_" + std::to_string(coach_id) + ".html";
    COACH* coach = db ? db->get_coach(coach_id) : nullptr;
    if (!coach)
    {
        // An unknown id is reported only when a database is loaded. In both cases no file is
        // written, yet the name is still answered.
        if (db)
            report_page_error("Wrong coach ID in player report!");
        finish_report_maker();
        return KWEL_STRING(name.c_str());
    }
    TEMPLATES_ENGINE* page = nullptr;
    if (DATA_FILE* file = open_card("card_coach.tpl", name, &page))
    {
        fill_person(page, coach, "Coach card", nullptr);
        finish_card(page, file);
    }
    finish_report_maker();
    return KWEL_STRING(name.c_str());
}

KWEL_STRING make_manager_card(HUMAN_MANAGER* manager)
{
    using namespace person_cards_impl;
    // Without a manager there is no id to build a name from, so the answer is an empty text, where
    // the other two makers always give a name.
    if (!manager || !db)
        return KWEL_STRING("");
    const std::string name = "card_manager_" + std::to_string(manager->id) + ".html";
    TEMPLATES_ENGINE* page = nullptr;
    if (DATA_FILE* file = open_card("card_manager.tpl", name, &page))
    {
        fill_person(page, manager, "Manager card", nullptr);
        finish_card(page, file);
    }
    finish_report_maker();
    return KWEL_STRING(name.c_str());
}

KWEL_STRING make_player_card(int32_t player_id)
{
    using namespace person_cards_impl;
    const std::string name = "card_player_" + std::to_string(player_id) + ".html";
    PLAYER* player = db ? db->get_player(player_id) : nullptr;
    if (!player)
    {
        if (db)
            report_page_error("Wrong Player ID in player report!");
        finish_report_maker();
        return KWEL_STRING(name.c_str());
    }
    TEMPLATES_ENGINE* page = nullptr;
    if (DATA_FILE* file = open_card("card_player.tpl", name, &page))
    {
        // The temporary name lives until fill_person returns, which is long enough because the
        // picture is looked up inside that call.
        fill_person(page, player, "Player card", get_card_player_picture_file_name(player_id).c_str());
        page->set_number("AGE", player->age);
        page->set_value("BORN", get_date_string(player->date_of_birth, DATE_FORM_NUMERIC).c_str());
        // The career table has to be in the page before finish_card, which writes the file and
        // closes it.
        fill_career(page, player);
        finish_card(page, file);
    }
    finish_report_maker();
    return KWEL_STRING(name.c_str());
}

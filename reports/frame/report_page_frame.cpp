/*
 * Makes the parts that report pages have in common: headers, title bars, footers, team heads,
 * encoded names, rating texts and error handling. The template functions load a template, fill its
 * placeholders and pass its work buffer on, either as returned text or as a value of the caller's
 * page. Some results outlive a call in function statics: the version line of the last second
 * asked, the team heads, and the error texts already shown, which stay until
 * reset_report_page_errors. A missing page, league or template yields empty text or leaves the
 * placeholder unset.
 */
#include "reports/frame/report_page_frame.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <unordered_map>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "platform/ptrarray.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "text/text_settings.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/product_version.h"
#include "util/rating_scales.h"
#include "util/tagged_text.h"

namespace report_page_frame_impl
{
constexpr int32_t TEMPLATE_PAGE_HEADER_WIDE = 1;
constexpr int32_t TEMPLATE_PAGE_FOOTER = 2;
constexpr int32_t TEMPLATE_PAGE_BOTTOM_LINE = 3;
constexpr int32_t TEMPLATE_LEAGUE_TITLE_BAR = 28;
constexpr int32_t TEMPLATE_LEAGUE_TITLE_BAR_LOGO = 29;
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;
} // namespace report_page_frame_impl

// Fills HEAD_BITS with the text of the shared head template. When that template can't be had, the
// placeholder is left as it was and the page goes on without it.
void add_head_bits(TEMPLATES_ENGINE* engine)
{
    if (!engine)
        return;
    TEMPLATES_ENGINE* head = get_template("head_bits.tpl", true, TEMPLATE_KIND_REPORT);
    if (head)
        engine->set_value("HEAD_BITS", head->get_work_buffer());
}

KWEL_STRING get_report_version_line()
{
    using namespace report_page_frame_impl;
    const time_t seconds = get_wall_clock_seconds();
    // Every page's bottom line asks within the same few seconds: the line of the last
    // second asked is kept.
    static time_t last_seconds = 0;
    // A flag of its own, because 0 is a possible value of the clock and last_seconds alone could
    // not tell "nothing kept yet" from a kept line.
    static bool last_kept = false;
    static KWEL_STRING last_line;
    if (last_kept && seconds == last_seconds)
        return last_line;
    struct tm local;
    CALENDAR_DATE now;
    // struct tm counts months from 0 and years from 1900, so tm_mon 6 and tm_year 100 become month
    // 7 of 2000. If the conversion fails, the date stays as its constructor left it and a line is
    // still made.
    if (localtime_r(&seconds, &local) != nullptr)
        now.set_date_and_time(static_cast<int8_t>(local.tm_mday), static_cast<int8_t>(local.tm_mon + 1),
                              static_cast<int16_t>(local.tm_year + 1900), static_cast<int8_t>(local.tm_hour),
                              static_cast<int8_t>(local.tm_min), static_cast<int8_t>(local.tm_sec));
    KWEL_STRING line = get_date_string(now, DATE_FORM_WEEKDAY_LONG);
    line.append(" - VORN ");
    line.append(PRODUCT_VERSION_TEXT);
    last_line = line;
    last_seconds = seconds;
    last_kept = true;
    return line;
}

// Refills the list with 26 one-letter strings, "A" to "Z", after emptying it. The entries are made
// with new and held as plain pointers; delete_strings deletes entries of exactly this type.
void add_letter_tabs(PTRARRAY* list)
{
    if (!list)
        return;
    list->free_all();
    char letter[2] = {'A', '\0'};
    for (; letter[0] <= 'Z'; ++letter[0])
        list->add(new KWEL_STRING(letter));
}

// Works only for lists whose items are KWEL_STRING objects made with new, since each pointer is
// cast without a check. Afterwards the list is empty and has its own callback back, so it can be
// filled again.
void delete_strings(PTRARRAY* list)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i)
        delete static_cast<KWEL_STRING*>(list->items[i]);
    // The strings are gone: the callback must not see them again.
    PTRARRAY_DELETE_CALLBACK callback = list->delete_callback;
    list->delete_callback = nullptr;
    list->free_all();
    list->delete_callback = callback;
}

KWEL_STRING make_league_title_bar(const LEAGUE* league, const char* date, const char* title)
{
    using namespace report_page_frame_impl;
    KWEL_STRING text;
    if (!league)
        return text;
    // The logo part is made first because its finished text becomes one value of the bar. It stays
    // empty for a league without a logo file or when its template is missing, and the bar is then
    // made without a picture.
    KWEL_STRING logo;
    if (league->logo_file.length() > 0)
    {
        TEMPLATES_ENGINE* logo_template = TEMPLATES_ENGINE::load_template_from_cache(TEMPLATE_LEAGUE_TITLE_BAR_LOGO);
        if (logo_template)
        {
            KWEL_STRING path("../images/");
            path.append(league->logo_file);
            logo_template->set_escaped_value("LEAGUE_LOGO", path.c_str());
            logo_template->set_value("LEAGUE_ID", long_to_string(league->league_id));
            logo.assign(logo_template->get_work_buffer());
        }
    }
    TEMPLATES_ENGINE* bar = TEMPLATES_ENGINE::load_template_from_cache(TEMPLATE_LEAGUE_TITLE_BAR);
    if (!bar)
        return text;
    bar->set_value("LEAGUE_LOGO_TEMPLATE", logo.c_str());
    bar->set_value("LEAGUE_FG_COLOR", REPORT_LEAGUE_FG_COLOR);
    bar->set_value("LEAGUE_BG_COLOR", REPORT_LEAGUE_BG_COLOR);
    bar->set_escaped_value("DATE", date ? date : "");
    bar->set_escaped_value("LEAGUE_NAME", league->name.c_str());
    bar->set_escaped_value("TITLE", title ? title : "");
    text.assign(bar->get_work_buffer());
    return text;
}

KWEL_STRING make_page_header_wide(int32_t league_id)
{
    using namespace report_page_frame_impl;
    KWEL_STRING text;
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(TEMPLATE_PAGE_HEADER_WIDE);
    if (!header)
        return text;
    // An id below 1 means the caller has no league in mind, so the database's current one stands
    // in. This must come before LEAGUE_ID is set and the abbreviation is looked up, or the two
    // would use the unusable id. Without a database the id stays as given and the abbreviation is
    // a single blank.
    if (league_id < 1 && db)
        league_id = database_persistence_hooks().get_current_league_id(db);
    header->set_value("LEAGUE_ID", long_to_string(league_id));
    KWEL_STRING abbr = db ? db->get_league_abbr(league_id) : KWEL_STRING(" ");
    header->set_escaped_value("LEAGUE_ABBR", abbr.c_str());
    text.assign(header->get_work_buffer());
    return text;
}

// Footer and bottom line are independent: if one template is missing, the other is still set.
void set_page_footer_and_bottom_line(TEMPLATES_ENGINE* page)
{
    using namespace report_page_frame_impl;
    if (!page)
        return;
    if (TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::load_template_from_cache(TEMPLATE_PAGE_FOOTER))
        page->set_value("PAGE_FOOTER", footer->get_work_buffer());
    if (TEMPLATES_ENGINE* bottom = TEMPLATES_ENGINE::load_template_from_cache(TEMPLATE_PAGE_BOTTOM_LINE))
    {
        bottom->set_escaped_value("VERSION", get_report_version_line().c_str());
        page->set_value("PAGE_BOTTOM_LINE", bottom->get_work_buffer());
    }
}

KWEL_STRING get_world_date_text(int8_t form)
{
    if (!db || !db->world)
        return KWEL_STRING("");
    return get_date_string(db->world->date, form);
}

void finish_report_maker()
{
    // The templates stay for the next page, which reads again only those whose files
    // changed (or moved) meanwhile.
    request_template_check();
}

// Gives alternate table rows their class and flips the caller's flag. Starting from false, the
// rows get "", "g", "", "g"; a caller that wants a new table to begin unshaded sets the flag to
// false again.
const char* next_line_class(bool& shade)
{
    const char* value = shade ? "g" : "";
    shade = !shade;
    return value;
}

// Copies the folder into the caller's object. On false that object is untouched, so its path must
// not be used.
bool get_report_folder(int32_t which, FOLDER* folder)
{
    const FOLDER* found = get_open_game_folder(static_cast<OPEN_GAME_FOLDER>(which));
    if (!found || !folder)
        return false;
    *folder = *found;
    return true;
}

KWEL_STRING percent_encode_file_name(const char* name)
{
    static const char HEX[] = "0123456789ABCDEF";
    // Nearly every row of a page links a player: the bytes kept as they are, by a table
    // for ASCII (letters and digits are the same in every locale); other bytes ask the
    // locale as before.
    static constexpr auto KEPT = []
    {
        std::array<bool, 128> kept{};
        for (int32_t c = 0; c < 128; ++c)
            kept[static_cast<size_t>(c)] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                           (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '.' ||
                                           c == '~';
        return kept;
    }();
    const char* p = name ? name : "";
    // Sized for the worst case, in which every byte becomes three characters, so the loop writes
    // through out without checking bounds. "a b" reserves 9 characters and uses 5, "a%20b".
    std::string encoded(std::strlen(p) * 3, '\0');
    char* out = encoded.data();
    for (; *p; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        // The test against 128 must come first, as the table has entries for ASCII bytes only.
        if (c < 128 ? KEPT[c] : std::isalnum(c) != 0)
            *out++ = static_cast<char>(c);
        else
        {
            *out++ = '%';
            *out++ = HEX[c >> 4];
            *out++ = HEX[c & 15];
        }
    }
    *out = '\0';
    // Building the result from c_str() ends it at the terminator just written, which drops the
    // unused rest of the buffer.
    return KWEL_STRING(encoded.c_str());
}

KWEL_STRING get_report_image_url(const char* file_name)
{
    const FOLDER* images = get_open_game_folder(OPEN_GAME_FOLDER_HTML_IMAGES);
    KWEL_STRING url("../images/");
    // Only a plain name of that folder: nothing that could reach another one.
    const bool plain = file_name && *file_name && *file_name != '.' && std::strchr(file_name, '/') == nullptr;
    if (plain && images && does_file_exist(file_name, *images))
        url.append(percent_encode_file_name(file_name));
    else
        url.append("pixel.gif");
    return url;
}

KWEL_STRING get_report_team_name(const TEAM* team)
{
    if (!team)
        return KWEL_STRING("");
    // A team of level 1 keeps its bare name; other teams get their level's text in brackets after
    // it.
    KWEL_STRING name = team->get_name(true);
    if (team->level != 1)
    {
        name.append(" (");
        name.append(get_league_level_string(static_cast<uint32_t>(team->level), false));
        name.append(")");
    }
    return name;
}

namespace report_page_frame_impl
{
// What a team's page head shows beside its title, each as the head takes it (escaped
// where the text may hold a sign of HTML).
struct TEAM_HEAD
{
    std::string name;
    std::string background;
    std::string text;
    std::string date;
    std::string logo;
    std::string id;
};

// Formats a colour as "#" and six hex digits. The mask keeps the low 24 bits, so 255 gives
// "#0000FF" and a negative value such as -1 gives "#FFFFFF" instead of a longer number.
std::string colour_text(int32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour) & 0xFFFFFFUL);
    return text;
}

// Name and date are escaped here, once, which is why set_team_page_head passes them with
// set_value: escaping them again would show the signs of the escapes on the page. The team must
// not be null.
void make_team_head(const TEAM* team, TEAM_HEAD* head)
{
    head->name = get_html_escaped_text(get_report_team_name(team).c_str());
    head->background = colour_text(team->get_background_color());
    head->text = colour_text(team->get_text_color());
    head->date = get_html_escaped_text(get_world_date_text(2).c_str());
    head->logo = get_report_image_url(team->logo_file.c_str()).c_str();
    head->id = long_to_string(team->team_id);
}

// Each club has some twenty-five pages a run, every one with the same head but its title:
// the head is made once per club and run (the world's date and the club stand still
// during one).
const TEAM_HEAD& team_head(const TEAM* team)
{
    // The key is the team's address, not its id, and the title is no part of the kept head. A new
    // field that differs from page to page therefore belongs in set_team_page_head.
    static REPORT_RUN_KEPT<const TEAM*, TEAM_HEAD> kept;
    return kept.get(team, make_team_head);
}
} // namespace report_page_frame_impl

void set_team_page_head(TEMPLATES_ENGINE* page, const TEAM* team, const char* title)
{
    using namespace report_page_frame_impl;
    if (!page || !team)
        return;
    const TEAM_HEAD& head = team_head(team);
    page->set_value("TEAM_NAME", head.name.c_str());
    page->set_escaped_value("TITLE", title ? title : "");
    page->set_value("TEAM_BG_COLOR", head.background.c_str());
    page->set_value("TEAM_FG_COLOR", head.text.c_str());
    page->set_value("DATE", head.date.c_str());
    // Only a logo the site holds: no page asks the browser for a missing file.
    page->set_value("TEAM_LOGO", head.logo.c_str());
    page->set_value("TEAM_ID", head.id.c_str());
}

namespace report_page_frame_impl
{
// The set lives inside a function so that it is built at first use, and report_page_error and
// reset_report_page_errors share the one instance.
std::set<std::string>& reported_errors()
{
    static std::set<std::string> texts;
    return texts;
}
} // namespace report_page_frame_impl

// insert tells in .second whether the text is new, so the same call both tests and remembers it.
// Texts are compared whole: two messages that differ only in an id each get their own box.
void report_page_error(const char* text)
{
    if (!text)
        return;
    // A report run meets the same wrong id on page after page: one box, then the log.
    if (report_page_frame_impl::reported_errors().insert(text).second)
        error_msgbox(text);
    else
        log_error(KWEL_STRING(text));
}

void reset_report_page_errors()
{
    report_page_frame_impl::reported_errors().clear();
}

// Reports the error even when no file is open. An open file is closed through the page if there is
// one, otherwise directly.
void close_report_for_wrong_id(TEMPLATES_ENGINE* page, DATA_FILE*& file, const char* text)
{
    report_page_error(text);
    if (file)
    {
        if (page)
            page->close_target_file(file);
        else
            close_data_file(file);
        // The pointer is passed by reference and cleared, so the caller can see that the file is
        // closed and won't close it a second time.
        file = nullptr;
    }
}

// The three rating functions differ only in the scale they take from rating_display_settings: this
// one uses the player's actual scale, the next two the potential scale and the one for other
// players. Callers must pick the function that fits the rating, as the number itself doesn't tell
// which scale applies.
const char* get_actual_rating_text(int16_t rating)
{
    return get_rating_scale_string(rating, rating_display_settings.player_actual_scale,
                                   &get_rating_text_ring());
}

const char* get_potential_rating_text(int16_t rating)
{
    return get_rating_scale_string(rating, rating_display_settings.player_potential_scale,
                                   &get_rating_text_ring());
}

const char* get_rating_display_text(int16_t rating)
{
    return get_rating_scale_string(rating, rating_display_settings.other_player_scale,
                                   &get_rating_text_ring());
}

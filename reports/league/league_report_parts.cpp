#include "reports/league/league_report_parts.h"

#include <cstdio>

#include "model/world/league.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"

namespace league_report_parts_impl
{
constexpr int8_t DATE_FORM_NUMERIC = 2;
}

void append_report_filled(KWEL_STRING& output, TEMPLATES_ENGINE* engine)
{
    if (engine)
        output.append(engine->get_work_buffer());
}

void append_report_cleared(KWEL_STRING& output, TEMPLATES_ENGINE* engine)
{
    if (!engine)
        return;
    engine->clear_values();
    output.append(engine->get_work_buffer());
}

std::string get_innings_text(int32_t innings, int32_t extra_outs)
{
    return std::to_string(innings) + "." + std::to_string(extra_outs);
}

std::string make_site_link(const char* folder, const char* file, const char* text, const char* css_class)
{
    std::string link("<a");
    if (css_class && *css_class)
        link.append(" class=\"").append(css_class).append("\"");
    link.append(" href=\"../").append(folder).append("/").append(file).append("\">");
    link.append(get_html_escaped_string(KWEL_STRING(text ? text : "")).c_str()).append("</a>");
    return link;
}

KWEL_STRING make_league_page_file_name(int32_t league_id, const char* suffix)
{
    char name[128];
    std::snprintf(name, sizeof name, "league_%d%s.html", static_cast<int>(league_id), suffix ? suffix : "");
    return KWEL_STRING(name);
}

std::string get_games_behind_text(double gb)
{
    return gb == 0.0 ? std::string("-") : std::string(double_to_string_1_no_lead_zero(gb));
}

LEAGUE_PAGE open_league_page(const LEAGUE* league, const char* template_name, const char* file_name)
{
    LEAGUE_PAGE made;
    FOLDER folder;
    if (!league || !get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
        return made;
    TEMPLATES_ENGINE* page = get_template(template_name, true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, file_name) : nullptr;
    if (file)
    {
        made.page = page;
        made.file = file;
    }
    return made;
}

void set_league_page_titles(LEAGUE_PAGE& page, const LEAGUE* league, const char* bar_title, const char* title)
{
    using namespace league_report_parts_impl;
    if (!page.is_open() || !league)
        return;
    page.page->set_value(
        "LEAGUE_TITLE_BAR",
        make_league_title_bar(league, get_world_date_text(DATE_FORM_NUMERIC).c_str(), bar_title).c_str());
    page.page->set_escaped_value("TITLE", title);
    page.page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
}

void finish_league_page(LEAGUE_PAGE& page, int32_t league_id)
{
    if (!page.is_open())
        return;
    page.page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
    set_page_footer_and_bottom_line(page.page);
    page.page->write_buffer_to_target_file(page.file);
    page.page->close_target_file(page.file);
    page.file = nullptr;
}

/*
 * Builds the site's index page from a page template and a row template. The row is filled once per
 * league that is present and not deleted, its text is appended to a list, and the finished list
 * goes into the page as a single value. The page is then written and closed through the same
 * template that opened the file.
 */
#include "reports/league/rvx_home_page.h"

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace rvx_home_page_impl
{
constexpr const char* FILE_NAME = "index.html";
constexpr const char* IMAGES_URL = "../images/";

// The logo's name as the page's own "images/" names it: only a logo the site holds,
// percent-encoded; the transparent pixel otherwise.
std::string get_logo_name(const LEAGUE* league)
{
    // The prefix of ten characters is cut off unchecked, so the address has to begin with
    // IMAGES_URL: "../images/a.png" becomes "a.png".
    const KWEL_STRING url = get_report_image_url(league->logo_file.c_str());
    return std::string(url.c_str()).substr(std::strlen(IMAGES_URL));
}
} // namespace rvx_home_page_impl

KWEL_STRING make_rvx_home_page()
{
    using namespace rvx_home_page_impl;
    KWEL_STRING file_name(FILE_NAME);
    FOLDER folder;
    if (!db || !report_file_needs_update() || !get_report_folder(OPEN_GAME_FOLDER_HTML, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* page = get_template("rvx_home_page.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* row = get_template("rvx_home_leagues_list_row.tpl", true, TEMPLATE_KIND_REPORT);
    DATA_FILE* file = page ? page->open_target_file(folder, FILE_NAME) : nullptr;
    if (file)
    {
        page->set_value("TITLE", "RVX Home Page");
        KWEL_STRING list("", 1024);
        // Without a world or a row template the loop does not run and the page is still written,
        // with an empty list.
        const PTRARRAY* leagues = db->world ? &db->world->leagues : nullptr;
        for (int32_t i = 0; row && leagues && i < leagues->count; ++i)
        {
            const LEAGUE* league = static_cast<const LEAGUE*>(leagues->items[i]);
            // A deleted league is an empty slot of the list.
            if (!league || league->deleted)
                continue;
            // One row template serves all leagues, so the values of the league before are cleared
            // first.
            row->clear_values();
            row->set_value("LEAGUE_ID", long_to_string(league->league_id));
            const std::string name = std::string(league->name.c_str()) + " (" + league->abbr.c_str() + ")";
            row->set_escaped_value("LEAGUE_NAME", name.c_str());
            row->set_escaped_value("LEAGUE_LOGO", get_logo_name(league).c_str());
            list.append(row->get_work_buffer());
        }
        // Set unescaped because the list is already HTML; the names in it were escaped row by row.
        page->set_value("LEAGUES_LIST", list.c_str());
        TEMPLATES_ENGINE* header = get_template("page_header_rvx.tpl", true, TEMPLATE_KIND_REPORT);
        page->set_value("PAGE_HEADER_RVX", header ? header->get_work_buffer() : "");
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}

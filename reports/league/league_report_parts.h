#pragma once
// Small pieces the league report pages share: appending a filled template to a page's
// text, the innings form "187.2", and opening a league page inside its frame.
// Main thread only.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"

class DATA_FILE;
class LEAGUE;
class TEMPLATES_ENGINE;

// Appends the engine's filled text; a missing template appends nothing.
void append_report_filled(KWEL_STRING& output, TEMPLATES_ENGINE* engine);
// Empties the engine's values, then appends its text.
void append_report_cleared(KWEL_STRING& output, TEMPLATES_ENGINE* engine);
// Whole innings, "." and the extra outs.
std::string get_innings_text(int32_t innings, int32_t extra_outs);
// A link of the site: <a class="css" href="../folder/file">text</a> with the text escaped
// and the class left out when empty. Pages write it only for an entity that exists, so
// a missing player or team shows no link that leads nowhere.
std::string make_site_link(const char* folder, const char* file, const char* text,
                           const char* css_class = "");
// "league_<id><suffix>.html".
KWEL_STRING make_league_page_file_name(int32_t league_id, const char* suffix);
// Winning percentage or games behind as the standings write them: three decimals
// without the leading zero, and "-" for no games behind.
std::string get_games_behind_text(double gb);

// A league page in the making: the page template with its head bits and the target
// file open in news/pages/leagues. Empty (no page, no file) when the league, the
// folder, the template or the file is missing.
struct LEAGUE_PAGE
{
    TEMPLATES_ENGINE* page = nullptr;
    DATA_FILE* file = nullptr;
    bool is_open() const { return page != nullptr && file != nullptr; }
};
LEAGUE_PAGE open_league_page(const LEAGUE* league, const char* template_name, const char* file_name);
// LEAGUE_TITLE_BAR (with the bar's title), TITLE and LEAGUE_NAME of the page.
void set_league_page_titles(LEAGUE_PAGE& page, const LEAGUE* league, const char* bar_title,
                            const char* title);
// PAGE_HEADER_WIDE, PAGE_FOOTER, PAGE_BOTTOM_LINE, then writes and closes the file.
void finish_league_page(LEAGUE_PAGE& page, int32_t league_id);

#pragma once
// The history text files of leagues and teams as pages of the report site: the lines
// grouped under date headers (round headers in the draft log), the newest group first.
// Transaction files can show one month per page with a menu of the months, the draft
// log ten rounds per page with a menu of the round groups. Main thread only.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"

// Raised when a converted page grew past 2000 template pieces; the in-game browser
// clears it and shows the page-too-big page instead, the report run clears it at its end.
extern bool g_news_page_too_big;
// The pages behind the flag, by folder path and bare file name: the in-game browser
// moves a page aside only when it finds it here (taking it off the list), so no other
// file is ever renamed. The report run forgets them with the flag.
void record_news_page_too_big(const char* folder_path, const char* file_name);
bool take_news_page_too_big(const char* folder_path, const char* file_name);
void forget_news_pages_too_big();

// Template pieces a page may hold before the in-game browser leaves it to an outside one.
constexpr int32_t NEWS_PAGE_PIECE_LIMIT = 2000;

// Kinds 0 to 3 are a year's archive (league transactions, league injuries, team
// transactions, team injuries), 4 to 13 the current files of the same numbers as the
// history text files. Paging 1 makes month or round pages with a menu, taking month
// (or the round group) and year as the selection; paging 2 puts every line on one page.
// Answers the page's file name, or an empty text when no page was written.
KWEL_STRING convert_txt_news_file_to_html(int32_t kind, int32_t id, int16_t month, int16_t year,
                                          int16_t paging);

// A history line made safe for a page: the program's own site links and bold stay,
// every other tag and every stray "<", ">" or "&" is shown as text.
std::string make_history_line_safe(const char* line);

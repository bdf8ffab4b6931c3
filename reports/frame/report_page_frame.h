#pragma once
// The frame every report page shares: the head bits, the league title bar, the wide
// page header, the footer and the bottom line with the generation stamp, the shading
// of table lines, and the end every page maker goes through. Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"

class FOLDER;
class LEAGUE;
class PTRARRAY;
class TEMPLATES_ENGINE;

// League title bars always use these colours, whatever the league's own.
inline constexpr const char* REPORT_LEAGUE_FG_COLOR = "#FFFFFF";
inline constexpr const char* REPORT_LEAGUE_BG_COLOR = "#15203E";
// Content built as text reserves this much, so appending rows rarely reallocates.
constexpr int32_t REPORT_CONTENT_RESERVE = 32768;

// Sets HEAD_BITS of the engine to the filled head_bits.tpl; a null engine is ignored.
void add_head_bits(TEMPLATES_ENGINE* engine);
// The generation stamp: the computer's date (read through the platform's settable
// clock) in the long weekday form, " - VORN " and the program version.
KWEL_STRING get_report_version_line();
// Empties the list (running its delete callback) and fills it with "A" .. "Z", each a
// new KWEL_STRING the caller frees with delete_strings.
void add_letter_tabs(PTRARRAY* list);
// Deletes every non-null KWEL_STRING of the list and frees its item array.
void delete_strings(PTRARRAY* list);

// The filled title bar (basic templates 28 and 29); date and title are plain text and
// are escaped here. Empty when the templates are missing or the league is null.
KWEL_STRING make_league_title_bar(const LEAGUE* league, const char* date, const char* title);
// The filled wide page header of the league; a league id below 1 takes the league
// the interface shows.
KWEL_STRING make_page_header_wide(int32_t league_id);
// PAGE_FOOTER and PAGE_BOTTOM_LINE of a page (or page-end) template.
void set_page_footer_and_bottom_line(TEMPLATES_ENGINE* page);
// "%02d-%02d-%04d" of the world's date; empty when no date is set.
KWEL_STRING get_world_date_text(int8_t form);
// The last step of every maker: the cache goes when templates are not to be kept.
void finish_report_maker();

// The CLASS of the next table line: "g" while the flag is set; the flag flips.
const char* next_line_class(bool& shade);

// A file name made safe for an attribute of a page: every byte but letters, digits and
// "-", "_", "." and "~" percent-encoded.
KWEL_STRING percent_encode_file_name(const char* name);
// The address of a picture of the site's images folder as a page of a sub-folder names
// it ("../images/<name>", encoded); "../images/pixel.gif" when the picture is not there,
// so no page asks the browser for a missing file.
KWEL_STRING get_report_image_url(const char* file_name);

// The folder of the open game's report site of that kind (an OPEN_GAME_FOLDER value);
// false while no game is open.
bool get_report_folder(int32_t which, FOLDER* folder);

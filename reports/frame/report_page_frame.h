#pragma once
// The frame every report page shares: the head bits, the league title bar, the wide
// page header, the footer and the bottom line with the generation stamp, the shading
// of table lines, and the end every page maker goes through. Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"

class FOLDER;
class LEAGUE;
class PTRARRAY;
class TEAM;
class TEMPLATES_ENGINE;
class DATA_FILE;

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
// The last step of every maker: the cached templates stay, and the next page checks
// their files once (see request_template_check).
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

// The team's name on its pages: name and nickname, and for a club below the major
// league its level in brackets, such as "Rivertown Otters (AAA)".
KWEL_STRING get_report_team_name(const TEAM* team);
// The head of a team page: TEAM_NAME, TITLE, TEAM_BG_COLOR, TEAM_FG_COLOR, DATE,
// TEAM_LOGO (the club's logo when the site holds it, else "../images/pixel.gif") and
// TEAM_ID. Names and the title are plain text and are escaped. A null page or team
// sets nothing.
void set_team_page_head(TEMPLATES_ENGINE* page, const TEAM* team, const char* title);

// A page whose object does not exist: the text goes to the error sink (shown the first
// time in a run, logged every later time), the open file is closed (what was appended
// stays) and the pointer cleared. The maker then releases the cache and answers its
// file name.
void close_report_for_wrong_id(TEMPLATES_ENGINE* page, DATA_FILE*& file, const char* text);
// The error sink of report pages: the first report of a text in a run is shown, every
// later one only logged.
void report_page_error(const char* text);
// A new run shows each text once again (the report run at its start, and tests).
void reset_report_page_errors();

// Ratings as the world shows them: the current ratings on the "Player Actual Ratings
// Scale", talent on the "Player Potential Ratings Scale", everything else of a player
// (endurance, running, fielding) on the "Other Player Ratings Scale". "-" for a rating
// of 0 or a scale of 0. The text lies in the shared rating ring: pass it on at once.
const char* get_actual_rating_text(int16_t rating);
const char* get_potential_rating_text(int16_t rating);
const char* get_rating_display_text(int16_t rating);

// The shipped skin against every name the program asks for: it compiles from a copy
// with its fonts, and then each style set, picture, colour, constant and font that
// the sources, the code's name tables and the design of the toolkit, the application
// widgets, the framework and the shell name must be in it, well formed. A miss is
// reported with where the name is asked for. The same lint fails on a copy with a
// style set taken away or a required key dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/framework/app_framework.h"
#include "code/config_file.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_colour_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "gui/core/wm_style_set.h"
#include "platform/image_cache.h"
#include "platform/image_file_counts.h"
#include "app/skin/page_skin_manifest.h"
#include "app/skin/shipped_skin.h"

namespace shipped_skin_test
{
namespace fs = std::filesystem;
using namespace kwel_test;

// The tables of the skin database that names are looked up in. The values double as indexes into
// kind_names and into the WANTED arrays the add_ functions fill, so they run from 0 without gaps.
enum KIND
{
    STYLE_SET,
    IMAGE_NAME,
    COLOUR_NAME,
    CONSTANT,
    FONT,
    // Not a kind but the size of those arrays; a new kind goes above it, with a word in kind_names
    // and a case in has().
    KIND_COUNT
};
// In the order of KIND. The words end up in the lint's messages, and the lint's own test searches
// for "missing style set" and "missing picture", so a changed word has to be changed there too.
constexpr const char* kind_names[KIND_COUNT] = {"style set", "picture", "colour", "constant", "font"};

// Wanted name -> where it is asked for (the first place is enough to find it).
using WANTED = std::map<std::string, std::string>;

// Several places may ask for one name. emplace leaves an entry that is already there alone, so the
// first caller's place is the one reported, and the order of the add_ calls in lint_skin decides
// which that is.
void want(WANTED& wanted, const std::string& name, const std::string& where)
{
    wanted.emplace(name, where);
}

// Wants each blank-separated word of words, with prefix and an underscore in front when a prefix
// is given: "TITLE" with the prefix "PANEL_FRAME" becomes PANEL_FRAME_TITLE, and without one it
// stays TITLE.
void want_words(WANTED& wanted, const char* words, const std::string& where, const std::string& prefix = "")
{
    // Reading with >> treats line breaks and repeated blanks alike, which lets the raw strings
    // below start with a line break and wrap anywhere between two names.
    std::istringstream in(words);
    std::string word;
    while (in >> word)
        want(wanted, prefix.empty() ? word : prefix + "_" + word, where);
}

// The 229 style sets and 44 layout constants the framework copies after each skin load.
constexpr const char* framework_style_sets = R"(
GAME_SCREEN_TOP_BAR GREY_BACKGROUND BLACK_BACKGROUND VERDANA_YELLOW DISPLAY_CELL YELLOW_DIGIT_BIG
BRIGHT_YELLOW_DIGIT_BIG VERDANA_BLUE_BOLD_SMALL_LEFT VERDANA_BLUE_BOLD_SMALL_RIGHT
BOOKMARK_BAR_BUTTON_SCHEDULE BOOKMARK_BAR_SEPARATOR BOOKMARK_BAR_BUTTON_STATS
BOOKMARK_BAR_BUTTON_NEWS BOOKMARK_BAR_BUTTON_TRANSACTIONS BOOKMARK_BAR_HEADLINE
BOOKMARK_BAR_BUTTON_HOME BOOKMARK_BAR_BUTTON_PITCHING BOOKMARK_BAR_BUTTON_LINEUPS
BOOKMARK_BAR_BUTTON_SEARCH BOOKMARK_BAR_BUTTON_FRONT_OFFICE CONTINUE_BUTTON
BROWSER_NAVIGATION_PAGE_NEXT BROWSER_NAVIGATION_PAGE_BACK CREDITS_DIALOG_GRID
CREDITS_DIALOG_SCROLLBAR CREDITS_DIALOG_LABEL CREDITS_DIALOG_ENTRY DIALOG_BACKGROUND DIALOG_LABEL
DIALOG_BUTTON_NORMAL_MENU DIALOG_MENU_POPUP DIALOG_MENU_ITEM DIALOG_MENU_ITEM_ALTERNATE
DIALOG_MENU_SEPARATOR DIALOG_MENU_SCROLL_UP DIALOG_MENU_SCROLL_DOWN DIALOG_LIST_ITEM
DIALOG_LIST_ITEM_GREYED_OUT DIALOG_LIST_GRID DIALOG_LIST_SCROLLBAR DIALOG_LIST_ITEM_HIGHLIGHTED
PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE PANEL_PROFILE_ENTRY_HIGH_VALUE PANEL_PROFILE_ENTRY_MEDIUM_VALUE
PANEL_PROFILE_ENTRY_LOW_VALUE PANEL_PROFILE_ENTRY_VERY_LOW_VALUE PANEL_PROFILE_ENTRY_LONG_TEXT
PANEL_PROFILE_ENTRY_POSITIVE_CASH PANEL_PROFILE_ENTRY_NEGATIVE_CASH PANEL_PROFILE_ENTRY
PANEL_PROFILE_LABEL_GREYED_OUT GAME_SCREEN_BOTTOM_BUTTON BLACK_TRANSPARENT_BACKGROUND
GRID_TITLE_SMALL GRID_ENTRY_BUTTON_LIGHT GRID_ENTRY_LIGHT GAME_CHECK_BOX
GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT GAME_SCREEN_BOTTOM_FAKE_BUTTON
GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT HTML_LIST_BOX_READOUT HTML_LIST_BOX_BUTTON HTML_LIST_BOX_POPUP
HTML_LIST_BOX_SCROLLBAR HTML_LIST_BOX_ITEM_ALTERNATE HTML_LIST_BOX_ITEM VERDANA_WHITE_BOLD_SMALL
VERDANA_WHITE_BOLD BLUE_TRANSPARENT_BACKGROUND VERDANA_BLUE VERDANA_RED_BOLD VERDANA_RED_BOLD_SMALL
VERDANA_BLACK_SMALL_RIGHT TABLE_CELL_YELLOW TABLE_CELL_ORANGE TABLE_CELL_RED TABLE_CELL_GREEN
TABLE_CELL_HIGHLIGHTED_YELLOW TABLE_CELL_HIGHLIGHTED_ORANGE TABLE_CELL_HIGHLIGHTED_RED
TABLE_CELL_HIGHLIGHTED_GREEN VERDANA_RED_BIG_BUTTON VERDANA_BLUE_BIG_BUTTON VERDANA_BLACK_BIG_BUTTON
VERDANA_BLUE_BOLD_WITH_ICON GRID_ENTRY_LEFT_LIGHT BLACK_HYPER_TEXT_SCRIPT WHITE_BACKGROUND
GRID_WHITE_FILL_LINES DIALOG_MENU_BUTTON DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON
DIALOG_MENU_ITEM_WITH_ICON DIALOG_LIST_GRID_BIG_BORDER DIALOG_LAYOUT_GRID BG_STARTSCREEN_SCRIPT
STARTSCREEN_BUTTON CONTINUE_GAME_BUTTON LOAD_GAME_BUTTON NEW_GAME_BUTTON CREDITS_BUTTON
COMMUNITY_BUTTON SETUP_BUTTON EXIT_BUTTON QUICK_START_BUTTON PANEL_BUTTON VERDANA_BLACK_BOLD
VERDANA_BLUE_BOLD MENU_BAR_NAVIGATION_PAGE_BACK MENU_BAR_MENU_FAKE_BUTTON CONTINUE_BUTTON_SMALL
MENU_BAR_GLOBAL_FIND_TEXT_EDIT TITLE_BAR_FRAME TITLE_BAR_FRAME_BACKGROUND DEFAULT_THIN_BUTTON
DEFAULT_BUTTON DEFAULT_THIN_BLACK_BUTTON DEFAULT_BLACK_BUTTON BLANK VERDANA_WHITE_SMALL GRID_WHITE
VERDANA_BLACK_SMALL_LEFT TITLE_BAR_CENTRE TITLE_BAR_MAIN TITLE_BAR_SUB MENU_BAR_BACKGROUND
MENU_BAR_NAVIGATION_PAGE_NEXT MENU_BAR_MENU_ITEM_ALTERNATE MENU_BAR_MENU_ITEM MENU_BAR_MENU_BUTTON
MENU_BAR_MENU_SEPARATOR MENU_BAR_MENU_POPUP USER_STATUS_MENU_ITEM USER_STATUS_MENU_ITEM_ALTERNATE
USER_STATUS_MENU_POPUP USER_STATUS_MENU_SEPARATOR DEFAULT_THIN_BLACK DEFAULT_THIN
TABLE_CELL_HIGHLIGHTED TABLE_CELL_WITH_ICON_HIGHLIGHTED TABLE_CELL TABLE_CELL_WITH_ICON
TABLE_CELL_HIGH_VALUE WHITE_TRANSPARENT_BACKGROUND GRID_BLANK GRID_BLUE_LINES BOX_STATS DEFAULT
DEFAULT_BLACK DIALOG_BUTTON DIALOG_CHECK_BOX DIALOG_LIST_BOX_BUTTON DIALOG_LIST_BOX_ITEM
DIALOG_LIST_BOX_ITEM_ALTERNATE DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON
DIALOG_LIST_BOX_ITEM_WITH_ICON DIALOG_LIST_BOX_POPUP DIALOG_LIST_BOX_READOUT
DIALOG_LIST_BOX_READOUT_HIGHLIGHTED DIALOG_LIST_BOX_READOUT_WITH_ICON
DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED DIALOG_LIST_BOX_SCROLLBAR DIALOG_TEXT_EDIT GRID_BLUE
GRID_BLUE_FILL_LINES GRID_BLUE_LINES_FILL_LINES GRID_ENTRY GRID_ENTRY_BUTTON GRID_ENTRY_BLUE
GRID_ENTRY_BUTTON_BLUE GRID_ENTRY_RED GRID_ENTRY_BUTTON_RED GRID_ENTRY_CYAN GRID_ENTRY_BUTTON_CYAN
GRID_ENTRY_LEFT GRID_ENTRY_RIGHT GRID_ENTRY_SMALL GRID_ENTRY_SMALL_RIGHT GRID_TITLE GRID_TITLE_LEFT
GRID_TITLE_RIGHT GRID_TITLE_SMALL_RIGHT PANEL_ACTION_BUTTON PANEL_BUTTON_SMALL PANEL_FRAME_CENTRE
PANEL_MENU_ITEM PANEL_MENU_ITEM_ALTERNATE PANEL_MENU_POPUP PANEL_MENU_SEPARATOR ROUND_BOX
TABLE_SCROLLBAR USER_STATUS_MENU_BUTTON VERDANA_BLACK_SMALL DIALOG_BUTTON_NO_BORDER
DIALOG_LABEL_CENTRE_ALIGNED DIALOG_TEXT_EDIT_HIGHLIGHTED GRID_ENTRY_GREEN_RIGHT GRID_ENTRY_RED_RIGHT
PANEL_BUTTON_MENU PANEL_MENU_ITEM_ALTERNATE_WITH_ICON PANEL_MENU_ITEM_WITH_ICON TABLE_BACKGROUND
VERDANA_BLACK VERDANA_BLACK_BIG VERDANA_BLACK_BOLD_SMALL VERDANA_BLUE_BOLD_SMALL_BUTTON
VERDANA_BLUE_SMALL_BUTTON VERDANA_RED_BOLD_SMALL_BUTTON VERDANA_RED_SMALL_BUTTON VERDANA_WHITE
DIALOG_BUTTON_NORMAL DIALOG_LABEL_LEFT_ALIGNED VERDANA_WHITE_BIG BRIGHT_YELLOW_DIGIT
VERDANA_WHITE_BIG_BOLD VERDANA_YELLOW_BIG_BOLD GAME_TITLE_BAR_MAIN GAME_TITLE_BAR_SUB
GAME_SCREEN_PBP_BUTTON HTML_SCROLLBAR VERDANA_RED_BOLD_SMALL_LEFT INFO_BAR_FRAME
BOOKMARK_BAR_BUTTON_MAIL INFO_BAR_NEWS_COUNT BOOKMARK_BAR_BUTTON_SETUP PANEL_PROFILE_GRID
PANEL_PROFILE_TITLE PANEL_PROFILE_LABEL YELLOW_DIGIT VERDANA_BLUE_SMALL_LEFT
)";
// Some of these are asked for by the widgets as well, such as DIALOG_DEFAULT_CONTROL_HEIGHT. That
// does no harm: the map holds the name once, under the place that was added first.
constexpr const char* framework_constants = R"(
MIDDLE_AREA_PANEL_X_GAP MIDDLE_AREA_PANEL_Y_GAP PROFILE_PANEL_ROW_HEIGHT
LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS LOAD_GAME_DIALOG_NUMBER_OF_ROWS UPPER_AREA_MENU_BAR_HEIGHT
UPPER_AREA_TITLE_LEFT_IMAGE_X_OFFSET UPPER_AREA_TITLE_LEFT_IMAGE_Y_OFFSET
UPPER_AREA_TITLE_RIGHT_IMAGE_X_OFFSET UPPER_AREA_TITLE_RIGHT_IMAGE_Y_OFFSET
UPPER_AREA_MENU_BAR_BUTTON_START_X UPPER_AREA_MENU_BAR_BUTTON_HEIGHT UPPER_AREA_MENU_BAR_BUTTON_X_GAP
UPPER_AREA_MENU_BAR_HISTORY_WIDTH UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_WIDTH
UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_HEIGHT UPPER_AREA_GLOBAL_FIND_X_OFFSET
UPPER_AREA_GLOBAL_FIND_ICON_X_GAP UPPER_AREA_GLOBAL_FIND_ICON_Y_GAP UPPER_AREA_SELECT_LEAGUE_WIDTH
UPPER_AREA_SELECT_LEAGUE_X_OFFSET UPPER_AREA_SELECT_LEAGUE_Y_OFFSET UPPER_AREA_MANAGER_INFO_WIDTH
UPPER_AREA_MANAGER_INFO_X_OFFSET UPPER_AREA_MANAGER_INFO_Y_OFFSET BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS
BOOKMARKS_DIALOG_NUMBER_OF_ROWS COACH_FILTER_DIALOG_NUMBER_OF_ROWS
ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS
UPPER_AREA_TITLE_LEFT_IMAGE_X_SIZE UPPER_AREA_TITLE_LEFT_IMAGE_Y_SIZE
UPPER_AREA_TITLE_RIGHT_IMAGE_X_SIZE UPPER_AREA_TITLE_RIGHT_IMAGE_Y_SIZE
UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA CREDITS_DIALOG_WIDTH
CREDITS_DIALOG_HEIGHT CREDITS_DIALOG_NUMBER_OF_ROWS PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS
SELECT_FILE_DIALOG_WIDTH DIALOG_DEFAULT_CONTROL_HEIGHT CREDITS_DIALOG_TOTAL_TIME
PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE
)";

// What the design of the toolkit, the application widgets, the framework and the
// shell asks the skin for, ahead of the code that will ask.
void add_design_names(WANTED (&wanted)[KIND_COUNT])
{
    // A reference and not a copy: names added through styles must land in the caller's array.
    WANTED& styles = wanted[STYLE_SET];
    const std::string toolkit = "design: toolkit start-up";
    want_words(styles, "DIALOG_BACKGROUND DIALOG_TITLE HINT", toolkit);

    // The widgets come before the framework, so a name both ask for, such as DIALOG_BUTTON, is
    // reported as asked for by the widgets.
    const std::string widgets = "design: application widgets";
    want_words(styles,
               "DIALOG_BUTTON_ACKNOWLEDGE DIALOG_BUTTON_CANCEL DIALOG_BUTTON_POSITIVE_ACTION "
               "DIALOG_BUTTON_NEGATIVE_ACTION DIALOG_BUTTON_NORMAL DIALOG_BUTTON_HELP DIALOG_BUTTON DIALOG_LABEL "
               "DIALOG_PROGRESS_BAR DIALOG_LIST_GRID DIALOG_LIST_ITEM DIALOG_LIST_ITEM_HIGHLIGHTED "
               "DIALOG_LIST_SCROLLBAR DIALOG_CHECK_BOX DIALOG_LAYOUT_GRID DIALOG_TEXT_EDIT BLANK "
               "HYPER_TEXT_BACKGROUND HYPER_TEXT_SCRIPT HYPER_TEXT_BUTTON FLOATING_MENU_POPUP FLOATING_MENU_TITLE "
               "FLOATING_MENU_ITEM FLOATING_MENU_ITEM_ALTERNATE FLOATING_MENU_SEPARATOR PANEL_BUTTON_MENU "
               "PANEL_MENU_POPUP PANEL_MENU_ITEM PANEL_MENU_ITEM_ALTERNATE PANEL_MENU_ITEM_WITH_ICON "
               "PANEL_MENU_ITEM_ALTERNATE_WITH_ICON PANEL_MENU_SEPARATOR PANEL_MENU_SCROLL_UP "
               "PANEL_MENU_SCROLL_DOWN TABLE_BACKGROUND TABLE_GRID TABLE_SCROLLBAR TABLE_UPPER_TITLE "
               "TABLE_LOWER_TITLE",
               widgets);
    // The same three parts of a text box under five prefixes, fifteen names in all, from
    // DIALOG_MESSAGE_TEXT_BOX_BACKGROUND to TABLE_PAGE_SELECTOR_PAGE_TEXT_BOX_SCROLLBAR.
    for (const char* prefix : {"DIALOG_MESSAGE", "DIALOG_INPUT", "HINT_MESSAGE", "HTML_INPUT", "TABLE_PAGE_SELECTOR_PAGE"})
        want_words(styles, "TEXT_BOX_BACKGROUND TEXT_BOX_WORD TEXT_BOX_SCROLLBAR", widgets + " (text boxes)", prefix);
    const char* frame = "BACKGROUND TAB_FIRST TAB_FIRST_SELECTED TAB_MID TAB_MID_SELECTED TAB_LAST TAB_LAST_SELECTED "
                        "TOP_FIRST TOP_MID TOP_MID_SELECTED TOP_LAST TOP_NO_TABS_FIRST TOP_NO_TABS_MID "
                        "TOP_NO_TABS_LAST SUB_FIRST SUB_FIRST_SELECTED SUB_MID SUB_MID_SELECTED SUB_LAST "
                        "SUB_LAST_SELECTED TITLE TITLE_SUBS CENTRE CENTRE_SMALL_BORDER CENTRE_HOLDER "
                        "CENTRE_HOLDER_SMALL_BORDER BOTTOM_FIRST BOTTOM_MID BOTTOM_LAST BOTTOM_FIRST_HOLDER "
                        "BOTTOM_MID_HOLDER BOTTOM_LAST_HOLDER";
    const char* frame_constants = "MAIN_TAB_START_X MAIN_TAB_X_GAP SUB_TAB_START_X SUB_TAB_X_GAP";
    // Panels and dialogs have a full set of frame parts of their own. Style sets and tab constants
    // take the same prefix, giving for example DIALOG_PANEL_FRAME_TAB_FIRST and
    // DIALOG_PANEL_FRAME_SUB_TAB_X_GAP.
    for (const char* prefix : {"PANEL_FRAME", "DIALOG_PANEL_FRAME"})
    {
        want_words(styles, frame, widgets + " (panel frame)", prefix);
        want_words(wanted[CONSTANT], frame_constants, widgets + " (panel frame)", prefix);
    }
    const char* list_box = "LIST_BOX_READOUT LIST_BOX_POPUP LIST_BOX_ITEM LIST_BOX_ITEM_ALTERNATE LIST_BOX_SCROLL_UP "
                           "LIST_BOX_SCROLL_DOWN";
    // Wanted three times over: bare here, then with two prefixes, so LIST_BOX_ITEM,
    // DIALOG_LIST_BOX_ITEM and PANEL_FRAME_LIST_BOX_ITEM must all be in the skin.
    want_words(styles, list_box, widgets + " (date selector)");
    for (const char* prefix : {"DIALOG", "PANEL_FRAME"})
        want_words(styles, list_box, widgets + " (date selector)", prefix);
    const char* selector = "PAGE_SELECTOR_FIRST_PAGE_BUTTON PAGE_SELECTOR_PAGE_BACK_BUTTON "
                           "PAGE_SELECTOR_CURRENT_PAGE_LABEL PAGE_SELECTOR_NUM_PAGES_LABEL "
                           "PAGE_SELECTOR_PAGE_NEXT_BUTTON PAGE_SELECTOR_LAST_PAGE_BUTTON";
    want_words(styles, selector, widgets + " (page selector)");
    // The prefixed set is wanted beside the bare one and does not replace it:
    // PAGE_SELECTOR_LAST_PAGE_BUTTON and TABLE_PAGE_SELECTOR_LAST_PAGE_BUTTON are two style sets.
    want_words(styles, selector, widgets + " (page selector)", "TABLE");
    // Four places times six kinds make 24 headings. The empty kind gives the plain one,
    // TABLE_HEADING_ONLY, and the others add their ending, as in
    // TABLE_HEADING_FIRST_SMALL_SORTING.
    for (const char* place : {"ONLY", "FIRST", "MIDDLE", "LAST"})
        for (const char* kind : {"", "_SORTING", "_NON_SORTABLE", "_SMALL", "_SMALL_SORTING", "_SMALL_NON_SORTABLE"})
            want(styles, std::string("TABLE_HEADING_") + place + kind, widgets + " (table headings)");
    want_words(wanted[CONSTANT],
               "MESSAGE_BOX_WIDTH MESSAGE_BOX_HEIGHT PROGRESS_BAR_DIALOG_WIDTH PROGRESS_BAR_DIALOG_HEIGHT "
               "ENTER_TEXT_DIALOG_WIDTH ENTER_TEXT_DIALOG_HEIGHT DIALOG_DEFAULT_CONTROL_WIDTH "
               "DIALOG_DEFAULT_CONTROL_HEIGHT TABLE_DEFAULT_ROW_HEIGHT TABLE_FILTERS_DIALOG_WIDTH "
               "TABLE_FILTERS_DIALOG_HEIGHT TABLE_VIEWS_DIALOG_WIDTH TABLE_VIEWS_DIALOG_HEIGHT "
               "TABLE_VIEW_COLUMNS_DIALOG_WIDTH TABLE_VIEW_COLUMNS_DIALOG_HEIGHT "
               "TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM "
               "TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE",
               widgets);
    want_words(wanted[IMAGE_NAME], "SORT_ASCENDING SORT_DESCENDING MENU_ARROW_DOWN", widgets);

    const std::string framework = "design: framework";
    want_words(styles, framework_style_sets, framework + " (the 229 style sets)");
    want_words(styles,
               "YELLOW_BACKGROUND BLUE_BACKGROUND LIGHT_GREY_BACKGROUND GREY_BACKGROUND BLACK_BACKGROUND "
               "WHITE_BACKGROUND ROUND_BOX",
               framework + " (backgrounds)");
    want_words(wanted[CONSTANT], framework_constants, framework + " (the 44 layout constants)");
    want_words(wanted[CONSTANT],
               "UPPER_AREA_HEIGHT LOWER_AREA_HEIGHT MIDDLE_AREA_BORDER_LEFT_GAP MIDDLE_AREA_BORDER_RIGHT_GAP "
               "MIDDLE_AREA_BORDER_TOP_GAP MIDDLE_AREA_BORDER_BOTTOM_GAP LOWER_AREA_INFO_BAR_TICKER_Y_OFFSET",
               framework + " (screen areas)");
    want_words(wanted[IMAGE_NAME], "BACKGROUND_IMAGE DEFAULT_PLAYER_PHOTO", framework);
    want_words(wanted[COLOUR_NAME], "DEFAULT_TITLE_BACKGROUND_COLOUR", framework);
    // Font names are in small letters, unlike the names of the other kinds; is_skin_name draws the
    // same line when it reads the sources.
    want_words(wanted[FONT], "vera verabd", framework);

    const std::string shell = "design: shell";
    want_words(styles,
               "TITLE_BAR_CENTRE TITLE_BAR_MAIN TITLE_BAR_SUB TITLE_BAR_FRAME TITLE_BAR_FRAME_BACKGROUND "
               "MENU_BAR_BACKGROUND MENU_BAR_GLOBAL_FIND_TEXT_EDIT MENU_BAR_MENU_BUTTON MENU_BAR_MENU_FAKE_BUTTON "
               "MENU_BAR_MENU_ITEM MENU_BAR_MENU_ITEM_ALTERNATE MENU_BAR_MENU_POPUP MENU_BAR_MENU_SEPARATOR "
               "MENU_BAR_NAVIGATION_PAGE_BACK MENU_BAR_NAVIGATION_PAGE_NEXT USER_STATUS_MENU_BUTTON "
               "USER_STATUS_MENU_ITEM USER_STATUS_MENU_ITEM_ALTERNATE USER_STATUS_MENU_POPUP "
               "USER_STATUS_MENU_SEPARATOR INFO_BAR_FRAME INFO_BAR_NEWS_COUNT BOOKMARK_BAR_HEADLINE "
               "BOOKMARK_BAR_SEPARATOR BOOKMARK_BAR_BUTTON_HOME BOOKMARK_BAR_BUTTON_MAIL BOOKMARK_BAR_BUTTON_SEARCH "
               "BOOKMARK_BAR_BUTTON_SETUP BOOKMARK_BAR_BUTTON_NEWS BOOKMARK_BAR_BUTTON_STATS "
               "BOOKMARK_BAR_BUTTON_SCHEDULE BOOKMARK_BAR_BUTTON_TRANSACTIONS BOOKMARK_BAR_BUTTON_PITCHING "
               "BOOKMARK_BAR_BUTTON_LINEUPS BOOKMARK_BAR_BUTTON_FRONT_OFFICE CONTINUE_BUTTON CONTINUE_BUTTON_SMALL "
               "DEFAULT DEFAULT_BLACK DEFAULT_THIN_BLACK DEFAULT_BLACK_BUTTON DEFAULT_THIN_BLACK_BUTTON "
               "STARTSCREEN_BUTTON BG_STARTSCREEN_SCRIPT CONTINUE_GAME_BUTTON LOAD_GAME_BUTTON NEW_GAME_BUTTON "
               "QUICK_START_BUTTON SETUP_BUTTON CREDITS_BUTTON COMMUNITY_BUTTON EXIT_BUTTON",
               shell);
    want_words(wanted[IMAGE_NAME],
               "GLOBAL_FIND MENU_ARROW_RIGHT_BLACK MENU_ARROW_UP BG_STARTSCREEN FRAME_CORNER FRAME_BOTTOM "
               "FRAME_RIGHT BIG_LOGO",
               shell);
    want_words(wanted[COLOUR_NAME], "DEFAULT_TITLE_TEXT_COLOUR", shell);
    want_words(wanted[CONSTANT],
               "SELECT_MANAGER_DIALOG_WIDTH SELECT_MANAGER_DIALOG_HEIGHT PLAYER_FILTER_DIALOG_WIDTH "
               "PLAYER_FILTER_DIALOG_HEIGHT ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT",
               shell + " and dialogs");
}

// What the main pages, the tables, the panels and the game screen ask for, from the
// checked-in manifest, ahead of the page code that will ask.
void add_page_names(WANTED (&wanted)[KIND_COUNT])
{
    for (const MANIFEST_ENTRY& entry : read_page_skin_manifest())
    {
        // A kind other than the three named here is taken for a constant. A manifest entry of a
        // further kind would be looked up among the constants until it gets a branch of its own.
        const KIND kind = entry.kind == "style"     ? STYLE_SET
                          : entry.kind == "picture" ? IMAGE_NAME
                          : entry.kind == "colour"  ? COLOUR_NAME
                                                    : CONSTANT;
        // The place is the manifest as a whole. The test of the lint expects the words "design:
        // pages" after a missing name, so the text matters beyond the reader.
        want(wanted[kind], entry.name, "design: pages (tests/app/skin/page_skin_manifest.txt)");
    }
}

// The names the code's own tables hand to the skin look-ups.
void add_code_table_names(WANTED (&wanted)[KIND_COUNT])
{
    // The names come from the function the framework itself uses for them, so a colour added to
    // the palette is looked for without a change here.
    for (uint32_t i = 0; i < APP_TEAM_COLOR_COUNT; ++i)
        want(wanted[COLOUR_NAME], APP_FRAMEWORK::get_team_color_name(i), "APP_FRAMEWORK team palette");
}

// A quoted literal at text[at] (blanks before it skipped): its contents, and at moves
// past it; false when no literal stands there.
bool read_literal(const std::string& text, size_t& at, std::string* out)
{
    // The blanks are skipped before the quote is looked for, so at may have moved even when the
    // answer is false. out is left as it was in that case, which add_source_names relies on for
    // its empty prefix.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at >= text.size() || text[at] != '"')
        return false;
    // The literal ends at the next quote; backslashes get no special treatment. With text
    // get_image("RVX") and at 10, the closing quote is found at 14, out becomes RVX and at ends up
    // at 15.
    const size_t end = text.find('"', at + 1);
    // A quote that is not closed on this line counts as no literal.
    if (end == std::string::npos)
        return false;
    *out = text.substr(at + 1, end - at - 1);
    at = end + 1;
    return true;
}

// Tells names of the skin from other strings handed to functions that are called alike. Fonts are
// small letters and digits, the other kinds capitals, digits and underscores: "vera" passes as a
// FONT and fails as a picture, and a file name such as "logo.png" fails as either because of its
// dot.
bool is_skin_name(const std::string& name, KIND kind)
{
    // Also keeps the look at name[0] at the end within the string.
    if (name.empty())
        return false;
    for (const char c : name)
    {
        const bool upper = (c >= 'A' && c <= 'Z') || c == '_';
        const bool lower = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        if (!(digit || (kind == FONT ? lower : upper)))
            return false;
    }
    // Digits may stand anywhere but in front: "ROW2" is a name, "2ROW" is not.
    return !(name[0] >= '0' && name[0] <= '9');
}

// Every literal name handed to one of the five GUI_SKIN look-ups in the sources, with
// a literal prefix composed as the look-ups compose it.
void add_source_names(WANTED (&wanted)[KIND_COUNT])
{
    // The opening bracket belongs to the searched text, so get_image_count( is not taken for
    // get_image(. What stands before the call is not looked at, so functions of other classes with
    // these names match too and are sorted out by the shape of their argument.
    const std::pair<const char*, KIND> calls[] = {{"get_style_set(", STYLE_SET},
                                                  {"get_image(", IMAGE_NAME},
                                                  {"get_colour(", COLOUR_NAME},
                                                  {"get_constant(", CONSTANT},
                                                  {"get_font(", FONT}};
    // The tests folder is not in this list, so names that occur in test code alone are not
    // demanded of the skin. A new top folder of program code has to be added here to be searched.
    for (const char* top : {"platform", "code", "util", "gui", "app", "model", "text", "sim", "season", "data_io",
                            "reports", "html", "net", "dialogs", "pages"})
    {
        const fs::path root = fs::path(source_folder()) / top;
        // Iterating over a folder that does not exist throws, which would end the lint before it
        // reported anything.
        if (!fs::exists(root))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            // The number is raised in the loop's head, so lines left by continue are counted as
            // well and the reported number is that of the line in the file.
            for (int number = 1; std::getline(in, line); ++number)
            {
                // A cheap way past the bulk of the lines. It loses nothing as long as every entry
                // of calls starts with "get_".
                if (line.find("get_") == std::string::npos)
                    continue;
                for (const auto& [call, kind] : calls)
                {
                    // One line may hold several calls of the same function. The search goes on one
                    // character behind the last match, whether or not that match gave a name.
                    for (size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + 1))
                    {
                        // Picture-cache and table look-ups take folders and indexes,
                        // not skin names: only name-shaped literals count.
                        size_t next = at + std::strlen(call);
                        std::string name;
                        std::string prefix;
                        // A variable or an expression as the argument gives no name here. The same
                        // goes for a literal on the line after the call, since the sources are
                        // read line by line.
                        if (!read_literal(line, next, &name) || !is_skin_name(name, kind))
                            continue;
                        while (next < line.size() && line[next] == ' ')
                            ++next;
                        // A comma after the name may bring the prefix: the arguments "TITLE",
                        // "PANEL_FRAME" make the wanted name PANEL_FRAME_TITLE. When the second
                        // argument is no literal, prefix stays empty and the bare name is wanted.
                        if (next < line.size() && line[next] == ',')
                        {
                            ++next;
                            // The prefix is held to the capitals rule whatever the kind of the
                            // name. A literal of another shape is dropped, and the name is wanted
                            // without it.
                            if (read_literal(line, next, &prefix) && !is_skin_name(prefix, STYLE_SET))
                                prefix.clear();
                        }
                        // Relative to the source folder and followed by the line, in the form
                        // app/framework/x.cpp:12.
                        const std::string where = fs::relative(entry.path(), source_folder()).string() + ":" +
                                                  std::to_string(number);
                        want(wanted[kind], prefix.empty() ? name : prefix + "_" + name, where);
                    }
                }
            }
        }
    }
}

// Whether the skin database holds the name in the table of the kind.
bool has(WM_PTM_APP_INFO& skin, KIND kind, const std::string& name)
{
    // Asks the database directly through its find_ functions, where a null answer means that the
    // name is not there.
    switch (kind)
    {
    case STYLE_SET:
        return skin.find_style_set(name.c_str()) != nullptr;
    case IMAGE_NAME:
        return skin.find_image(name.c_str()) != nullptr;
    case COLOUR_NAME:
        return skin.find_colour(name.c_str()) != nullptr;
    case CONSTANT:
        return skin.find_constant(name.c_str()) != nullptr;
    case FONT:
    {
        const WM_PTM_FONT_INFO* font = skin.find_font(name.c_str());
        // An entry by itself is not enough for a font: one whose font_id is 255 counts as missing.
        return font != nullptr && font->font_id != 255;
    }
    // Reached with KIND_COUNT or a value outside the enum, which no table can hold.
    default:
        return false;
    }
}

// Reports names that occur more than once in a table of count entries, where at(i) gives a pointer
// to something with get_name(). The look-ups in has() cannot show this, as they are satisfied by a
// single match.
template <class AT> void check_unique(const char* kind, int32_t count, AT at, std::vector<std::string>& problems)
{
    std::multiset<std::string> names;
    for (int32_t i = 0; i < count; ++i)
    {
        // A null name is counted as an empty one, since a std::string must not be made from null.
        // Two entries without a name are therefore reported as a duplicate of "".
        const char* name = at(i)->get_name();
        names.insert(name ? name : "");
    }
    // upper_bound steps to the next different name, so a duplicate gives one line however often it
    // occurs. With A, B, B the loop stops at A, which is fine, then at the first B, reported as
    // defined 2 times, and then ends.
    for (auto it = names.begin(); it != names.end(); it = names.upper_bound(*it))
        if (names.count(*it) > 1)
            problems.push_back(std::string(kind) + " \"" + *it + "\" is defined " + std::to_string(names.count(*it)) +
                               " times");
}

// Everything wrong with the compiled skin in skin_path (loaded into the program's skin
// holder), one line per problem.
std::vector<std::string> lint_skin(const std::string& skin_path)
{
    // Problems are collected and not asserted, so one run shows them all. The caller must have
    // loaded the very skin that lies in skin_path: the names are checked in the loaded database,
    // the style set files on disk, and a mismatch would mix the findings of two skins.
    std::vector<std::string> problems;
    WM_PTM_APP_INFO& skin = get_gui_skin().get_app_info();

    WANTED wanted[KIND_COUNT];
    // The order matters for the report: a name keeps the first place that asked for it. The
    // sources come last, so a file and line are shown for names that no design list, palette or
    // manifest holds.
    add_design_names(wanted);
    add_code_table_names(wanted);
    add_page_names(wanted);
    add_source_names(wanted);
    // The index of the array is the kind, both for the look-up and for the word in the message.
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        for (const auto& [name, where] : wanted[kind])
            if (!has(skin, static_cast<KIND>(kind), name))
                problems.push_back(std::string("missing ") + kind_names[kind] + " \"" + name + "\", asked for by " +
                                   where);

    // Every style-set file reads with all its required keys, and the fonts it names
    // exist. Reading loads the state pictures again: from listings, as a compile does.
    IMAGE_CACHE_LISTED_LOADING listed_loading;
    // The files lie in subfolders such as dialog and grid, hence the recursive walk. A key missing
    // from a file need not show in the loaded database, so the files are read again one by one.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(skin_path + "/style_sets"))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".ss")
            continue;
        CONFIG_FILE file;
        // The folder the file itself lies in, not the top of style_sets. It serves both to open
        // the file and as the folder handed to read_from_config_file.
        FOLDER folder = folder_at(entry.path().parent_path().string());
        // CONFIG_FILE has FOLDER as a base: this sets the base part alone and has to come before
        // init, which is given just the name of the file.
        static_cast<FOLDER&>(file) = folder;
        file.init(entry.path().filename().c_str(), true);
        WM_STYLE_SET style;
        const std::string where = fs::relative(entry.path(), skin_path).string();
        // The style's own name is added to the path where there is one. The lint's test counts on
        // it being known even when a later key is missing.
        if (!style.read_from_config_file(&file, nullptr, nullptr, folder))
            problems.push_back("style set file " + where + " (\"" + (style.get_name() ? style.get_name() : "") +
                               "\") lacks a required key or value");
        // One character more than the longest value, for the end of the string. Starting with
        // zeros makes the look at font_name[0] well defined.
        char font_name[CONFIG_VALUE_LIMIT + 1] = {};
        // A file may go without a font: a missing or empty font_name is no problem here. One that
        // is given must pass the same test in has() as the fonts the program asks for.
        if (file.get_value(file, "font_name", font_name) && font_name[0] && !has(skin, FONT, font_name))
            problems.push_back("style set file " + where + " names the font \"" + font_name +
                               "\", which the skin lacks");
    }

    // Every picture entry names a file that loads; every style set with pictures finds
    // at least its up picture.
    for (int32_t i = 0; i < skin.get_image_count(); ++i)
    {
        const WM_PTM_IMAGE_INFO* image = skin.get_image(i);
        // Both cases mean that there is nothing to draw: no picture object at all, or one without
        // pixels.
        if (image->get_image() == nullptr || !image->get_image()->has_pixels())
            problems.push_back(std::string("picture \"") + (image->get_name() ? image->get_name() : "") +
                               "\" names the file \"" + (image->get_file_name() ? image->get_file_name() : "") +
                               "\", which does not load");
    }
    for (int32_t i = 0; i < skin.get_style_set_count(); ++i)
    {
        const WM_STYLE_SET* style = skin.get_style_set(i);
        // Style sets that name no picture file are passed over. Of the states, only the up picture
        // is demanded; a missing picture for another state is not reported.
        if (style->get_image_filename() && style->get_state_image(WM_STATE_UP) == nullptr)
            problems.push_back(std::string("style set \"") + (style->get_name() ? style->get_name() : "") +
                               "\" finds no up picture for \"" + style->get_image_filename() + "\"");
    }

    // The lambdas give the five differently named getters one shape, so check_unique needs no
    // knowledge of the database.
    check_unique("style set", skin.get_style_set_count(), [&](int32_t i) { return skin.get_style_set(i); }, problems);
    check_unique("font", skin.get_font_count(), [&](int32_t i) { return skin.get_font(i); }, problems);
    check_unique("colour", skin.get_colour_count(), [&](int32_t i) { return skin.get_colour(i); }, problems);
    check_unique("picture", skin.get_image_count(), [&](int32_t i) { return skin.get_image(i); }, problems);
    check_unique("constant", skin.get_constant_count(), [&](int32_t i) { return skin.get_constant(i); }, problems);

    // Constants that layouts divide by.
    for (int32_t i = 0; i < skin.get_constant_count(); ++i)
    {
        const WM_PTM_CONSTANT_INFO* constant = skin.get_constant(i);
        const std::string name = constant->get_name() ? constant->get_name() : "";
        // Two names are listed in full and the others are known by a part of theirs, so
        // LOAD_GAME_DIALOG_NUMBER_OF_ROWS and any later constant named in this way are covered
        // without a change.
        const bool divisor = name == "PROFILE_PANEL_ROW_HEIGHT" || name == "TABLE_DEFAULT_ROW_HEIGHT" ||
                             name.find("_NUMBER_OF_ROWS") != std::string::npos ||
                             name.find("_NUMBER_OF_COLUMNS") != std::string::npos;
        // Zero would mean a division by zero in the layout, and a negative number of rows or a
        // negative height makes no sense either.
        if (divisor && constant->value < 1)
            problems.push_back("constant \"" + name + "\" divides layouts but is " + std::to_string(constant->value));
    }
    // The screen areas leave room for the content pages in the smallest window.
    GUI_SKIN& gui = get_gui_skin();
    // What the gaps at the sides leave of the width. With gaps of 12 on the left and 12 on the
    // right, 1000 would remain of the 1024.
    const int32_t content_width =
        1024 - gui.get_constant("MIDDLE_AREA_BORDER_LEFT_GAP") - gui.get_constant("MIDDLE_AREA_BORDER_RIGHT_GAP");
    // The height loses the upper and the lower area as well as the two gaps. With areas of 100 and
    // 40 and gaps of 4 each, 728 comes down to 580.
    const int32_t content_height = 728 - gui.get_constant("UPPER_AREA_HEIGHT") - gui.get_constant("LOWER_AREA_HEIGHT") -
                                   gui.get_constant("MIDDLE_AREA_BORDER_TOP_GAP") -
                                   gui.get_constant("MIDDLE_AREA_BORDER_BOTTOM_GAP");
    // Nothing left at all counts as a problem too, not just a negative rest. One side is enough,
    // and the message gives both.
    if (content_width <= 0 || content_height <= 0)
        problems.push_back("the screen areas leave " + std::to_string(content_width) + " x " +
                           std::to_string(content_height) + " for the content at 1024 x 728");
    // Empty means that the skin passed.
    return problems;
}

// Puts a line break after each line, the last included, and gives an empty text for an empty list.
// The tests search the result for parts of messages and print it when they fail.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Each test gets a new installation of the skin and settings of its own, so a test may delete or
// rewrite skin files without touching data/skins or the next test.
class ShippedSkinTest : public TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        // Must come first: the lines below build on the base's set-up and use app_data, which is
        // inherited from it.
        TEST_SKIN_GUI::SetUp();
        // Also points $APPDATA at app_data, so it has to happen before the first load().
        shipped = install_shipped_skin(app_data);
        config = folder_at(app_data + "/config");
        // The folder is set before init for the same reason as in lint_skin: init gets the name
        // alone.
        static_cast<FOLDER&>(settings) = config;
        settings.init("app", true);
    }
    // Loads an installed skin by its folder's name into the program's one skin holder, where it
    // takes the place of the skin loaded before. The tests use this to go through several damaged
    // copies in a row.
    bool load(const char* name = SHIPPED_SKIN) { return get_gui_skin().load(name, &settings, false, nullptr, nullptr); }
    // The version noted for a skin in the settings, under the skin's name, or -1 when there is
    // none. It looks through a second CONFIG_FILE on the same folder and name, so the answer does
    // not rest on what the settings object holds in memory.
    int32_t recorded(const char* name = SHIPPED_SKIN)
    {
        int32_t version = -1;
        CONFIG_FILE fresh;
        static_cast<FOLDER&>(fresh) = config;
        fresh.init("app", false);
        return fresh.get_number(fresh, name, &version, false) ? version : -1;
    }

    // The path of the installed copy, not of the source in data/skins.
    std::string shipped;
    // Kept apart from settings so that recorded() can open the same place again.
    FOLDER config;
    CONFIG_FILE settings;
};

TEST_F(ShippedSkinTest, HoldsEveryNameTheProgramAsksForAndEveryFileIsWellFormed)
{
    ASSERT_TRUE(load());
    // A floor against a load that succeeds but brings in a fraction of the style sets. It is not
    // the exact number, so new style sets do not upset it, while removing many does.
    EXPECT_GT(get_gui_skin().get_app_info().get_style_set_count(), 360);
    const std::vector<std::string> problems = lint_skin(shipped);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << joined(problems);
}

// The lint itself: a copy without a style set the dialogs need, and one whose style
// set lacks a required key, each fail with the name.
TEST_F(ShippedSkinTest, LintNamesAMissingStyleSetAndAMissingRequiredKey)
{
    const std::string no_title = install_shipped_skin(app_data, "no title");
    // remove answers false when there was no such file. Without the assertion a renamed file would
    // leave the copy whole, and the failure would show up later as a puzzling report.
    ASSERT_TRUE(fs::remove(no_title + "/style_sets/dialog/dialog_title.ss"));
    ASSERT_TRUE(load("no title"));
    // The report may hold other lines as well; the test looks for the one it caused. The same
    // variable is used again for each damaged copy.
    std::string report = joined(lint_skin(no_title));
    EXPECT_NE(report.find("missing style set \"DIALOG_TITLE\""), std::string::npos) << report;

    // A look the pages name, and a picture of the game screen.
    const std::string no_page_look = install_shipped_skin(app_data, "no page look");
    ASSERT_TRUE(fs::remove(no_page_look + "/style_sets/grid/grid_entry_very_high_value.ss"));
    std::string pictures = read_file(no_page_look + "/images/images.cfg");
    // The name stands on a line of its own, with its value on the next. Searching with the line
    // break keeps a longer name that merely begins with RVX from matching.
    const size_t rvx = pictures.find("RVX\n");
    ASSERT_NE(rvx, std::string::npos);
    // Takes out two lines, the name and its value. The inner find gives the end of the first line,
    // the outer one the end of the second, and the + 1 includes that line break. For
    // "RVX\n\ta.png\n" at 0 these are 3 and 10, so 11 characters go.
    pictures.erase(rvx, pictures.find('\n', pictures.find('\n', rvx) + 1) + 1 - rvx);
    write_file(no_page_look + "/images/images.cfg", pictures);
    ASSERT_TRUE(load("no page look"));
    report = joined(lint_skin(no_page_look));
    // Checks the place along with the name: no design list holds this style set, so the manifest
    // must be the one that asked. Adding it to a list that is read earlier would change the
    // message.
    EXPECT_NE(report.find("missing style set \"GRID_ENTRY_VERY_HIGH_VALUE\", asked for by design: pages"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("missing picture \"RVX\""), std::string::npos) << report;

    const std::string no_colour = install_shipped_skin(app_data, "no colour");
    const std::string file = no_colour + "/style_sets/dialog/dialog_label.ss";
    std::string text = read_file(file);
    // The key and its line break are 10 characters, so at + 10 is the start of the value's line,
    // and the erase below removes both lines. Leaving the value behind would make the file
    // malformed instead of short of one key.
    const size_t at = text.find("fg_colour\n");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at + 10) + 1 - at);
    write_file(file, text);
    // The load is expected to succeed in spite of the missing key, so it is the lint's own reading
    // of the .ss files that has to bring it to light.
    ASSERT_TRUE(load("no colour"));
    report = joined(lint_skin(no_colour));
    EXPECT_NE(report.find("style_sets/dialog/dialog_label.ss (\"DIALOG_LABEL\") lacks a required key"),
              std::string::npos)
        << report;
}

// The first load compiles and records the version, the next reads skin.bin (no
// picture file opened), and a raised skin_version compiles once more.
TEST_F(ShippedSkinTest, CompilesOnceThenReadsSkinBinUntilTheVersionRises)
{
    const std::string bin = shipped + "/skin.bin";
    // Set to zero right before the load, so that the counts read below belong to this load alone.
    reset_image_file_open_counts(true);
    ASSERT_TRUE(load());
    ASSERT_TRUE(fs::exists(bin));
    // recorded() gives -1 when nothing was noted, so this shows that the load wrote a version
    // down.
    EXPECT_GE(recorded(), 1);

    // A compile opens each picture of the skin once and tries no absent name.
    const IMAGE_FILE_OPEN_COUNTS counts = get_image_file_open_counts();
    EXPECT_EQ(counts.absent, 0u);
    // Adds up the .png files directly in images, without subfolders; the comparison counts as 0 or
    // 1. The number is taken from the folder, so a new picture needs no change here.
    size_t pictures = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped + "/images"))
        pictures += entry.path().extension() == ".png";
    // The total alone could hide one picture opened twice and another never. Together with the
    // check of each path below, that is ruled out.
    EXPECT_EQ(counts.opened, pictures);
    for (const auto& [path, opens] : counts.by_path)
        EXPECT_EQ(opens, 1u) << path;

    // The inode of skin.bin tells whether the file was replaced. Unlike the time of writing, it
    // also differs when two compiles follow each other within one tick of the clock, provided that
    // a compile puts a new file in place of the old.
    struct stat first = {};
    ASSERT_EQ(stat(bin.c_str(), &first), 0);
    reset_image_file_open_counts();
    ASSERT_TRUE(load());
    // Absent names are added in because even a failed attempt to open a picture would mean that
    // the load went past skin.bin.
    EXPECT_EQ(get_image_file_open_counts().opened + get_image_file_open_counts().absent, 0u);
    struct stat second = {};
    ASSERT_EQ(stat(bin.c_str(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino) << "skin.bin was written again";
    EXPECT_NE(get_gui_skin().get_app_info().find_style_set("DIALOG_TITLE"), nullptr);
    // The picture has its pixels although no picture file was opened in this load, so they must
    // have come out of skin.bin.
    EXPECT_TRUE(get_gui_skin().get_image("BG_STARTSCREEN")->has_pixels());

    // The shipped version, raised by one.
    std::string defaults = read_file(shipped + "/defaults.cfg");
    // The value stands on the line below its key, after a tab. The tab is part of the searched
    // text, so that digits lands on the first character of the number.
    const size_t at = defaults.find("skin_version\n\t");
    ASSERT_NE(at, std::string::npos);
    const size_t digits = at + std::strlen("skin_version\n\t");
    const size_t end = defaults.find('\n', digits);
    const int32_t shipped_version = std::stoi(defaults.substr(digits, end - digits));
    EXPECT_EQ(recorded(), shipped_version);
    // Replaces the old digits by however many the new number has, so going from 9 to 10 works as
    // well.
    defaults.replace(digits, end - digits, std::to_string(shipped_version + 1));
    write_file(shipped + "/defaults.cfg", defaults);
    // Same skin, same settings: the raised number in defaults.cfg is the one thing that differs
    // from the load before, so a new compile can be put down to it.
    ASSERT_TRUE(load());
    EXPECT_EQ(recorded(), shipped_version + 1);
    struct stat third = {};
    ASSERT_EQ(stat(bin.c_str(), &third), 0);
    EXPECT_NE(third.st_ino, second.st_ino) << "a raised version did not compile";
    // The new version is noted by now, so one more load must be content with the new skin.bin. A
    // compile at every start after a raised version would show here.
    reset_image_file_open_counts();
    ASSERT_TRUE(load());
    EXPECT_EQ(get_image_file_open_counts().opened, 0u);
}
} // namespace shipped_skin_test

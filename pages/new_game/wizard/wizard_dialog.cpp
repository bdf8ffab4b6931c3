/*
 * Leads the user page by page through creating a league in a DATABASE, which is either the one
 * being set up for a new game or the one already open. The mode and step members pick the page
 * through get_wizard_step, and create_step removes the old page's controls and builds the new
 * ones. Button clicks come in through handle_callback and edits in setting rows through
 * handle_row_callback, with the dialog's address passed along as an integer. These handlers change
 * the mode, the step or the league and set step_rebuild_requested; monitor does the rebuild on its
 * next run.
 */
#include "pages/new_game/wizard/wizard_dialog.h"

#include "pages/new_game/wizard/wizard_historical.h"

#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/load_template_dialog.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/new_manager_defaults.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/new_game/game_options_tab.h"
#include "pages/new_game/league_rows.h"
#include "pages/new_game/names_tab.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/new_game/options_tab.h"
#include "pages/new_game/rules_tab.h"
#include "pages/new_game/structure_tab.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/standard_folders.h"
#include "gui/core/wm_text_edit.h"
#include "platform/fatal_error.h"

namespace wizard_dialog_impl
{
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;
using ROWS = std::vector<ROW>;

constexpr int16_t WIDTH = 800;
constexpr int16_t HEIGHT = 580;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// The rows from the heading `first` up to (not with) the heading `end` (empty: to the
// end of the list).
ROWS slice(const ROWS& rows, const char* first, const char* end)
{
    ROWS out;
    bool in = false;
    for (const ROW& r : rows)
    {
        // Headings are matched by their exact, untranslated caption, so the captions given to
        // slice must follow any change of wording in the tabs that make the rows. If `first` is
        // not found the result is empty; if `end` is not found it runs to the end of the list.
        if (r.control == SETTING_CONTROL::HEADING && r.caption == first)
            in = true;
        else if (in && end != nullptr && r.control == SETTING_CONTROL::HEADING && r.caption == end)
            break;
        if (in)
            out.push_back(r);
    }
    return out;
}

ROW heading(const char* caption)
{
    ROW r;
    r.control = SETTING_CONTROL::HEADING;
    r.caption = caption;
    return r;
}

// Letters, digits, the blank, "@" and the punctuation a game name may hold; nothing a
// file name or path treats specially.
std::string filter_game_name(const char* text)
{
    // A null text gives an empty name. The limit of 28 counts the characters kept, not those read,
    // so dropped ones use up no room: "My/League" becomes "MyLeague", 8 characters.
    std::string out;
    for (const char* p = text; p != nullptr && *p != 0 && out.size() < 28; ++p)
    {
        // Compared as unsigned: where char is signed, a byte from 0xC0 up would be negative and
        // fail the last test. Bytes from 0x80 to 0xBF are dropped.
        const auto c = static_cast<unsigned char>(*p);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0xC0;
        if (plain || std::string_view(" @!#$%()+-.:;=[]_{}~").find(static_cast<char>(c)) != std::string_view::npos)
            out.push_back(static_cast<char>(c));
    }
    return out;
}

// A note wider than the page goes on as many lines as it needs, broken between words:
// a grid cell shows one line.
constexpr size_t NOTE_LINE_CHARACTERS = 110;
// Takes the rows by value so that those needing no break can be moved over as they are. Row order
// is kept, and the pieces of a broken note follow each other in its place.
ROWS wrap_notes(ROWS rows)
{
    ROWS out;
    for (ROW& r : rows)
    {
        if (r.control != SETTING_CONTROL::NOTE || r.caption.size() <= NOTE_LINE_CHARACTERS)
        {
            out.push_back(std::move(r));
            continue;
        }
        // Translated whole, then broken.
        const std::string text = translate(r.caption.c_str());
        std::string_view rest = text;
        while (!rest.empty())
        {
            size_t cut = rest.size();
            if (cut > NOTE_LINE_CHARACTERS)
            {
                // The search starts at index 110 and goes back, so a blank right after 110
                // characters still allows a full line. For a text of 150 characters whose last
                // blank in reach is at index 104, the first line gets 104 characters, the blank is
                // dropped and the second line gets 45.
                cut = rest.rfind(' ', NOTE_LINE_CHARACTERS);
                // A single word longer than the line has no blank to break at and is cut at 110.
                // This also keeps cut above zero, without which the loop would not end.
                if (cut == std::string_view::npos || cut == 0)
                    cut = NOTE_LINE_CHARACTERS;
            }
            // Copied from the note, so that a piece differs from it in nothing but the caption.
            ROW line = r;
            line.caption = std::string(rest.substr(0, cut));
            out.push_back(std::move(line));
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
        }
    }
    return out;
}

// Used when the wizard closes after finishing, cancelling or going to advanced mode, because the
// page behind it may still show the leagues as they were before.
void request_all_areas()
{
    if (WM_PAGE_MANAGER* m = app_page_manager)
        for (const int16_t area : {AREA_TOP, AREA_BOTTOM_BAR, AREA_CONTENT})
            m->request_rebuild(area);
}

// Does nothing if the object is already in the wanted state, which spares a refresh at steps where
// a button does not change.
void set_shown(WM_SCREEN_OBJECT* object, bool shown)
{
    if (object == nullptr || object->visible == shown)
        return;
    if (shown)
    {
        object->visible = true;
        object->refresh();
    }
    else
        object->hide(false, true);
}

// Gives null both when there is no current page and when it is not a PAGE_BASE. Callers test for
// this before adding a dialog to it.
PAGE_BASE* current_page()
{
    return dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page());
}
} // namespace wizard_dialog_impl

namespace wdi = wizard_dialog_impl;

WIZARD_DIALOG::WIZARD_DIALOG(DATABASE* game)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, wdi::WIDTH, wdi::HEIGHT, translate("League Creation Wizard")),
      database(game)
{
    // monitor takes a set flag as a template loaded for this wizard. One left over from before
    // would send it straight to the template pages.
    local_user.template_loaded = 0;
    // A world being created counts from its start year, a running one from its current date.
    if (database != nullptr && database->world != nullptr)
        local_year = is_on_creation() ? database->world->start_year : database->world->date.get_year();
    ::set_structure_preset(&structure, structure_preset);
    WM_MANAGER* box = get_container();
    if (box == nullptr)
    {
        error_msgbox("WIZARD_DIALOG::WIZARD_DIALOG - unable to setup");
        return;
    }
    // Four buttons a fifth of the width each, with gaps of 8. In a container 790 wide w is 158:
    // Cancel covers 0 to 158, Advanced Mode 166 to 324, Previous Step 466 to 624 and Next Step 632
    // to 789.
    const int16_t w = static_cast<int16_t>(box->width / 5);
    const int16_t top = static_cast<int16_t>(box->height - 28);
    const int16_t bottom = static_cast<int16_t>(box->height - 4);
    // Passes the dialog's address and the command as integers; handle_callback turns the address
    // back into a WIZARD_DIALOG.
    auto button = [&](int32_t x1, int32_t x2, const char* caption, int32_t command)
    {
        auto* b = new WM_BUTTON(static_cast<int16_t>(x1), top, static_cast<int16_t>(x2), bottom,
                                wdi::style("DIALOG_BUTTON"), translate(caption), nullptr, handle_callback,
                                reinterpret_cast<intptr_t>(this), command, WM_CLICK_RELEASE);
        add_object(b, true);
        return b;
    };
    previous_button = button(box->width - 2 * w - 8, box->width - w - 8, "Previous Step", WIZARD_PREVIOUS);
    next_button = button(box->width - w, box->width - 1, "Next Step", WIZARD_NEXT);
    cancel_button = button(0, w, "Cancel", WIZARD_CANCEL);
    advanced_button = button(w + 8, 2 * w + 8, "Advanced Mode", WIZARD_ADVANCED);
    // On an open game the new game page is not there to hand over to.
    advanced_button->set_enabled(is_on_creation());
    // Has to come after the buttons are made, since create_step uses them without testing for
    // null.
    if (!create_step())
        error_msgbox("WIZARD_DIALOG::WIZARD_DIALOG - unable to setup");
}

// The boxes the wizard opens are added to the page, not to the wizard, and their buttons hold its
// address as a plain integer. Closing the wizard does not by itself clear that address.
WIZARD_DIALOG::~WIZARD_DIALOG()
{
    // A box left open must not answer into a freed wizard.
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Tells a new game from an open one by comparing pointers; a null database counts as not on
// creation. The answer decides how the wizard ends, where its year comes from and whether advanced
// mode is offered.
bool WIZARD_DIALOG::is_on_creation() const
{
    return database != nullptr && database == db_new;
}

// Made afresh for each use so that it carries the present league id. It points at the wizard's own
// structure instead of copying it, so changes made through the context show up in the wizard, and
// the context must not outlive it.
NEW_GAME_TAB_CONTEXT WIZARD_DIALOG::make_context()
{
    NEW_GAME_TAB_CONTEXT c;
    c.game = database;
    c.league_id = created_league_id;
    c.structure = &structure;
    return c;
}

// Records the preset and fills the wizard's structure from it. No league is touched here: the
// caller passes the structure on, as the Structure row does in its `after` and
// WIZARD_CREATE_FICTIONAL does when it creates the league.
void WIZARD_DIALOG::set_structure_preset(int32_t preset)
{
    structure_preset = preset;
    ::set_structure_preset(&structure, preset);
}

// The opposite direction: takes the structure from the league, so that edits start from what the
// league holds now. The :: in front picks the free function.
void WIZARD_DIALOG::read_league_structure()
{
    ::read_structure(database != nullptr ? database->get_league(created_league_id) : nullptr, &structure);
}

// The text is remembered even when there is no page to show it on.
void WIZARD_DIALOG::show_box(const char* title, const char* text)
{
    last_box_text = text;
    if (PAGE_BASE* page = wdi::current_page())
        page->message_box_ok_help(title, text, 0);
}

// Returns false if the page needs a league that does not exist. By then the old page is gone and
// the title and buttons are set, but no new content is built.
bool WIZARD_DIALOG::create_step()
{
    for (WM_SCREEN_OBJECT* o : page_objects)
        remove_object(o, true, true);
    page_objects.clear();
    // handle_row_callback looks up the sending control in grid and its row in table. Both are
    // emptied along with the page, so that no entry refers to a control that has been removed.
    grid.clear();
    table = {};
    current = get_wizard_step(mode, step, is_on_creation());
    set_title(current.title.c_str());
    const bool none = mode == WIZARD_MODE_NONE;
    previous_button->set_enabled(current.previous_shown);
    wdi::set_shown(previous_button, current.previous_shown && !none);
    // An empty caption hides the button. Such a page has to move on through controls of its own,
    // as the setup buttons of build_standard_page do.
    wdi::set_shown(next_button, !current.next_caption.empty());
    if (!current.next_caption.empty())
        next_button->set_text(current.next_caption.c_str(), false);
    // On the three pages excluded here Cancel keeps the state the previous step gave it.
    if (!none && current.page != WIZARD_PAGE_STANDARD && current.page != WIZARD_PAGE_HISTORICAL_DATABASE)
        cancel_button->set_enabled(current.cancel_enabled);
    // These pages show or edit the created league itself. make_page_rows relies on this test and
    // uses the league without checking again.
    const bool needs_league = current.page == WIZARD_PAGE_STRUCTURE || current.page == WIZARD_PAGE_NAMES ||
                              current.page == WIZARD_PAGE_MINOR_LEAGUES || current.page == WIZARD_PAGE_DRAFT ||
                              current.page == WIZARD_PAGE_SCHEDULE || current.page == WIZARD_PAGE_HISTORICAL_OPTIONS;
    if (needs_league && (database == nullptr || database->get_league(created_league_id) == nullptr))
        return false;
    switch (current.page)
    {
    case WIZARD_PAGE_MODE:
        build_mode_page();
        break;
    case WIZARD_PAGE_STANDARD:
        build_standard_page();
        break;
    case WIZARD_PAGE_HISTORICAL_DATABASE:
        // The wizard's league starts in its season, without that season's statistics.
        if (database != nullptr)
            database->historical_import_options.keep_season_statistics = 0;
        build_rows_page(nullptr, make_page_rows(current.page));
        break;
    case WIZARD_PAGE_READY:
        build_rows_page(mode == WIZARD_MODE_TEMPLATE
                            ? "The template has been added to your baseball universe. Please press the 'Finish' "
                              "button in order to return to the league setup screen."
                            : "The league is now ready to be added to your existing baseball universe. All it needs "
                              "now is a proper playing schedule and season events. The game will generate these "
                              "automatically once your press the 'Add League' button!",
                        {});
        break;
    default:
        // The league may have changed since the structure was last read, for example when the user
        // steps back to this page, so it is read again before the rows are made.
        if (current.page == WIZARD_PAGE_STRUCTURE)
            read_league_structure();
        build_rows_page(nullptr, make_page_rows(current.page));
        break;
    }
    return true;
}

// Describes the controls of a page without creating them; a page that is not listed gets no rows.
// Many of the getters and setters capture `this`, so the rows may be used only while the wizard
// exists.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> WIZARD_DIALOG::make_page_rows(WIZARD_PAGE page)
{
    const NEW_GAME_TAB_CONTEXT c = make_context();
    wdi::ROWS rows;
    switch (page)
    {
    case WIZARD_PAGE_STRUCTURE:
    {
        rows.push_back(wdi::heading("Select a Pre-Defined Structure:"));
        wdi::ROW preset;
        preset.control = SETTING_CONTROL::LIST;
        preset.caption = "Structure";
        preset.command = WIZARD_PRESET;
        // Presets count from 1. The value -1, set once a number has been edited by hand, matches
        // none of the choices.
        for (int32_t p = 1; p <= WIZARD_STRUCTURE_PRESETS; ++p)
            preset.choices.push_back({get_structure_preset_caption(p), p});
        preset.field.get = [this](const NEW_GAME_TAB_CONTEXT&, int32_t) { return double(structure_preset); };
        preset.field.set = [this](NEW_GAME_TAB_CONTEXT&, int32_t, double v) { set_structure_preset(int32_t(v)); };
        preset.rebuild = true;
        // The setter has changed nothing but the wizard's structure; this carries the choice over
        // to the league.
        preset.after = [](NEW_GAME_TAB_CONTEXT& context, int32_t)
        {
            rebuild_league_structure(context);
            return true;
        };
        rows.push_back(std::move(preset));
        for (wdi::ROW r : make_structure_rows(c))
        {
            // A number set by hand is no preset any more.
            if (r.after && r.command >= STRUCTURE_SUB_LEAGUES)
            {
                // The row's own action is copied before it is replaced, because the new one calls
                // it. Capturing r by reference would leave the lambda with a row that is gone
                // after this pass of the loop.
                auto rebuild = r.after;
                r.after = [this, rebuild](NEW_GAME_TAB_CONTEXT& context, int32_t id)
                {
                    // Changes the member directly: set_structure_preset would overwrite the number
                    // just entered with the values of a preset.
                    structure_preset = -1;
                    return rebuild(context, id);
                };
            }
            rows.push_back(std::move(r));
        }
        break;
    }
    case WIZARD_PAGE_NAMES:
        rows = make_names_rows(c);
        break;
    case WIZARD_PAGE_MINOR_LEAGUES:
        rows.push_back(wdi::heading("Add Minor Leagues"));
        // Levels 2 to 6 use minor_levels[0] to minor_levels[4], so level 4 is kept in
        // minor_levels[2] and has the command WIZARD_MINOR_LEVEL + 4. add_minor_leagues reads the
        // array with the same shift. Level 1 has no box.
        for (int32_t level = 2; level <= 6; ++level)
        {
            wdi::ROW box;
            box.control = SETTING_CONTROL::CHECK;
            box.caption = get_league_level_string(static_cast<uint32_t>(level), true).c_str();
            box.command = WIZARD_MINOR_LEVEL + level;
            box.field.get = [this, level](const NEW_GAME_TAB_CONTEXT&, int32_t) { return double(minor_levels[level - 2]); };
            box.field.set = [this, level](NEW_GAME_TAB_CONTEXT&, int32_t, double v)
            { minor_levels[level - 2] = v != 0 ? 1 : 0; };
            rows.push_back(std::move(box));
        }
        for (wdi::ROW& r : make_wizard_minor_roster_rows(c))
            rows.push_back(std::move(r));
        break;
    case WIZARD_PAGE_HISTORICAL_DATABASE:
        rows = make_wizard_historical_database_rows(c);
        break;
    case WIZARD_PAGE_HISTORICAL_OPTIONS:
        rows = make_wizard_historical_options_rows(c);
        break;
    case WIZARD_PAGE_DRAFT:
    {
        // The page joins rows from two tabs. slice returns copies, so the full lists may go away
        // afterwards.
        const wdi::ROWS options = make_options_rows(c);
        rows = wdi::slice(options, "Team Rosters / Draft", "Progressing Options (apply when league year is pre-2007)");
        const wdi::ROWS draft = wdi::slice(make_rules_rows(c), "Amateur Draft Rules", "Financial Rules");
        rows.insert(rows.end(), draft.begin(), draft.end());
        break;
    }
    case WIZARD_PAGE_SCHEDULE:
    {
        // Done before the rows are made, so that they show the options as this call leaves them.
        // create_step has already made sure that the database and the league exist.
        correct_league_options(database->get_league(created_league_id));
        rows = wdi::slice(make_options_rows(c), "Schedule Options", "Hall of Fame Requirements for automatic Induction");
        break;
    }
    case WIZARD_PAGE_PICTURES:
        rows = wdi::slice(make_game_options_rows(), "Fictional Picture Options", "Player Options");
        break;
    case WIZARD_PAGE_MANAGER:
    {
        // Kept in a member because the getters and setters below use it later. It may be null;
        // they then show 0 or unticked and ignore edits.
        manager = get_wizard_manager(database);
        rows.push_back(wdi::heading("Manager Profile"));
        // Binds a text field to one of the wizard's own strings. `target` is captured as a pointer
        // to a member, so it stays good after this function returns. The names reach the manager
        // in hand_over_manager.
        auto text = [&](const char* caption, int32_t command, KWEL_STRING* target, int16_t length)
        {
            wdi::ROW r;
            r.control = SETTING_CONTROL::EDIT;
            r.form = SETTING_FORM::TEXT;
            r.caption = caption;
            r.command = command;
            r.max_length = length;
            r.field.get_text = [target](const NEW_GAME_TAB_CONTEXT&, int32_t) { return std::string(target->c_str()); };
            r.field.set_text = [target](NEW_GAME_TAB_CONTEXT&, int32_t, const char* t) { target->assign(t); };
            rows.push_back(std::move(r));
        };
        text("First Name", WIZARD_FIRST_NAME, &first_name, 20);
        text("Last Name", WIZARD_LAST_NAME, &last_name, 20);
        wdi::ROW team;
        team.control = SETTING_CONTROL::LIST;
        team.caption = "Select Team";
        team.command = WIZARD_TEAM;
        team.choices.push_back({"Start Unemployed", 0});
        for (int32_t i = 0; database->world != nullptr && i < database->world->leagues.count; ++i)
        {
            auto* league = static_cast<LEAGUE*>(database->world->leagues.items[i]);
            if (league == nullptr || league->deleted)
                continue;
            PTRARRAY list;
            league->fill_team_list(&list);
            for (int32_t t = 0; t < list.count; ++t)
            {
                const auto* club = static_cast<const TEAM*>(list.items[t]);
                // A team that already has a human manager is not offered.
                if (club == nullptr || club->human_team != 0)
                    continue;
                bool taken = false;
                for (int32_t m = 0; m < database->human_managers.count && !taken; ++m)
                {
                    const auto* other = static_cast<const HUMAN_MANAGER*>(database->human_managers.items[m]);
                    // The wizard's own manager is left out of the comparison. Its chosen team
                    // would otherwise count as taken and vanish from the list when the page is
                    // rebuilt after the choice.
                    taken = other != nullptr && other != manager && !other->is_deleted() &&
                            other->team_id == club->team_id;
                }
                if (!taken)
                    team.choices.push_back(
                        {std::string(club->name.c_str()) + " " + club->nickname.c_str(), club->team_id});
            }
        }
        // 0 is the value of "Start Unemployed" and also what shows when there is no manager.
        team.field.get = [this](const NEW_GAME_TAB_CONTEXT&, int32_t) { return manager != nullptr ? double(manager->team_id) : 0.0; };
        team.field.set = [this](NEW_GAME_TAB_CONTEXT&, int32_t, double v)
        {
            if (manager != nullptr)
                manager->team_id = static_cast<int32_t>(v);
        };
        team.rebuild = true;
        rows.push_back(std::move(team));
        wdi::ROW commissioner;
        commissioner.control = SETTING_CONTROL::CHECK;
        commissioner.caption = "Play in Commissioner Mode";
        commissioner.command = WIZARD_COMMISSIONER;
        commissioner.field.get = [this](const NEW_GAME_TAB_CONTEXT&, int32_t)
        { return manager != nullptr && manager->has_commissioner_setting() ? 1.0 : 0.0; };
        commissioner.field.set = [this](NEW_GAME_TAB_CONTEXT&, int32_t, double v)
        {
            if (manager != nullptr)
            {
                // Both settings follow the box: ticking turns them on together, clearing it turns
                // them off together.
                manager->set_commissioner_mode(v != 0);
                manager->cannot_be_fired = v != 0 ? 1 : 0;
            }
        };
        rows.push_back(std::move(commissioner));
        rows.push_back(wdi::heading("Game Name and Starting Year"));
        wdi::ROW name;
        name.control = SETTING_CONTROL::EDIT;
        name.form = SETTING_FORM::TEXT;
        name.caption = "Enter Game Name";
        name.command = WIZARD_GAME_NAME;
        // The same limit as in filter_game_name. If just one of them is raised, the lower one
        // still decides.
        name.max_length = 28;
        name.field.get_text = [](const NEW_GAME_TAB_CONTEXT& context, int32_t)
        { return std::string(context.game->game_title); };
        name.field.set_text = [](NEW_GAME_TAB_CONTEXT& context, int32_t, const char* t)
        {
            // The name becomes a folder name: only what a file name may hold is kept.
            context.game->set_game_title(wdi::filter_game_name(t).c_str());
        };
        rows.push_back(std::move(name));
        wdi::ROW year;
        year.control = SETTING_CONTROL::EDIT;
        year.form = SETTING_FORM::TEXT;
        year.caption = "Enter Starting Year";
        year.command = WIZARD_START_YEAR;
        year.max_length = 20;
        // Edits change local_year and leave the world's start year alone until hand_over_manager
        // applies it. clamp_wizard_year gets the present year along with the typed text.
        year.field.get_text = [this](const NEW_GAME_TAB_CONTEXT&, int32_t) { return std::to_string(local_year); };
        year.field.set_text = [this](NEW_GAME_TAB_CONTEXT&, int32_t, const char* t)
        { local_year = clamp_wizard_year(t, local_year); };
        rows.push_back(std::move(year));
        break;
    }
    default:
        break;
    }
    return rows;
}

// Builds a page that is one grid of setting rows, with an optional text as its first row. The grid
// ends 36 above the container's bottom, clear of the buttons, which start at 28.
void WIZARD_DIALOG::build_rows_page(const char* text, std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> rows)
{
    WM_MANAGER* box = get_container();
    const int16_t w = box->width;
    const int16_t h = static_cast<int16_t>(box->height - 36);
    // The lower limit of 4 keeps the division below from failing if the skin gives zero or less.
    // With a container height of 540 and a row height of 20, h is 504 and (504 - 8) / 20 gives 24
    // visible rows.
    const int32_t R = std::max(4, get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    if (text != nullptr)
    {
        wdi::ROW note;
        note.control = SETTING_CONTROL::NOTE;
        note.caption = text;
        rows.insert(rows.begin(), note);
    }
    // Notes are wrapped before the table is made, because the grid is built from the table's rows
    // and handle_row_callback uses the same table. Wrapping later would leave the two with
    // different rows.
    table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(wdi::wrap_notes(std::move(rows)));
    const int16_t two[2] = {1, 1};
    auto* page = new WM_GRID(20, 8, static_cast<int16_t>(w - 21), h, 2, two, static_cast<int16_t>(std::max(1, (h - 8) / R)),
                             wdi::style("GRID_BLUE"), wdi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    page->row_limit = -1;
    const NEW_GAME_TAB_CONTEXT c = make_context();
    const std::function<std::string(double, bool)> money = [this](double v, bool cents)
    {
        // Without cents the fraction is cut off, not rounded: 1234.9 is shown as 1234.
        return std::string(cents ? database->format_money_decimal(v, true).c_str()
                                 : database->format_money(static_cast<int32_t>(v), true).c_str());
    };
    grid.next_row = 0;
    grid.build(page, make_setting_grid_rows(table.get_rows(), build_setting_rows(table.get_rows(), c, money)),
               handle_row_callback, reinterpret_cast<intptr_t>(this), 0);
    page->update_visible_rows();
    add_object(page, true);
    // create_step removes what is listed here. A control left off the list would stay on screen
    // under the next page.
    page_objects.push_back(page);
}

void WIZARD_DIALOG::build_mode_page()
{
    WM_MANAGER* box = get_container();
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    struct ENTRY
    {
        const char* caption;
        int32_t command;
        const char* text;
    };
    const ENTRY entries[] = {
        {"Create Fictional League", WIZARD_CREATE_FICTIONAL,
         "A fictional league can have any structure you want, with fictional players, minor leagues, rules, "
         "schedule length and other options."},
        {"Create Standard League", WIZARD_CREATE_STANDARD,
         "Select your league from one of the pre-defined real world league setups. Players are fictional."},
        {"Create Historical League", WIZARD_CREATE_HISTORICAL,
         "Use the historical database to create any historical major league from 1871 to 2007. Teams and players are "
         "imported, rated and added to the league."},
        {"Create League from Template", WIZARD_CREATE_FROM_TEMPLATE,
         "Create the leagues of a world template saved before."},
    };
    // Each entry takes 80: a button 20 high, then its text from 26 to 46 below the button's top.
    // The four buttons start at 20, 100, 180 and 260.
    int16_t y = 20;
    for (const ENTRY& e : entries)
    {
        auto* b = new WM_BUTTON(4, y, 304, static_cast<int16_t>(y + 20), wdi::style("DIALOG_BUTTON"),
                                translate(e.caption), nullptr, handle_callback, me, e.command, WM_CLICK_RELEASE);
        add_object(b, true);
        page_objects.push_back(b);
        auto* note = new WM_SCRIPT(4, static_cast<int16_t>(y + 26), static_cast<int16_t>(box->width - 4),
                                   static_cast<int16_t>(y + 46), wdi::style("GRID_ENTRY_LEFT"), translate(e.text));
        add_object(note, true);
        page_objects.push_back(note);
        y = static_cast<int16_t>(y + 80);
    }
    auto* always = new WM_CHECK_BOX(4, static_cast<int16_t>(box->height - 70), wdi::style("DIALOG_CHECK_BOX"),
                                    translate("Always open wizard when creating a new game"), handle_callback, me,
                                    WIZARD_ALWAYS_OPEN);
    // The setting is shared by all wizards, so it outlasts this dialog. handle_callback stores a
    // change at once, without waiting for a page to be finished.
    always->set_checked(always_open_wizard);
    add_object(always, true);
    page_objects.push_back(always);
}

void WIZARD_DIALOG::build_standard_page()
{
    WM_MANAGER* box = get_container();
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    for (int32_t i = 0; i < STANDARD_LEAGUE_ROW_COUNT; ++i)
    {
        // Row 2, for example, runs from 100 to 122 and sends WIZARD_STANDARD_ROW + 2, from which
        // run_command gets the row back by subtraction.
        const auto y = static_cast<int16_t>(20 + 40 * i);
        auto* b = new WM_BUTTON(50, y, static_cast<int16_t>(box->width - 50), static_cast<int16_t>(y + 22),
                                wdi::style("DIALOG_BUTTON"), translate(get_standard_league_row(i).caption), nullptr,
                                handle_callback, me, WIZARD_STANDARD_ROW + i, WM_CLICK_RELEASE);
        // Each setup exists once in a world, under its fixed ids.
        b->set_enabled(!is_standard_row_present(database, i));
        add_object(b, true);
        page_objects.push_back(b);
    }
}

// Adds a league level for each ticked box, in rising order, then sets the rules that depend on
// whether anything was added. This last part also runs when no box is ticked.
void WIZARD_DIALOG::add_minor_leagues()
{
    bool added = false;
    for (int32_t level = 2; level <= 6; ++level)
        if (minor_levels[level - 2] != 0)
        {
            // Read again for each level, since the level added before may have changed the league.
            read_league_structure();
            // The call stands to the left of || on purpose of evaluation: with `added` first, no
            // further level would be created after the first success. Level 2 passes 13 and level
            // 6 passes 17.
            added = ::add_minor_leagues(database, created_league_id, 11 + level, structure) != 0 || added;
        }
    read_league_structure();
    set_wizard_minor_league_rules(database != nullptr ? database->get_league(created_league_id) : nullptr, added);
}

// An id of 0 means the import failed: the error is shown, the page is asked for again and false
// keeps next_step from moving on. The wizard's own members change on success alone.
bool WIZARD_DIALOG::import_historical_league()
{
    std::string error, note;
    const int32_t id = import_wizard_historical_league(database, is_on_creation(), &error, &note);
    if (id == 0)
    {
        show_box(translate("Error!"), error.c_str());
        step_rebuild_requested = true;
        return false;
    }
    // A historical league starts without minor leagues chosen.
    for (uint8_t& level : minor_levels)
        level = 0;
    created_league_id = id;
    // The wizard's year must follow the world's start year after the import. Otherwise
    // hand_over_manager would see a difference and apply the old year.
    if (is_on_creation())
        local_year = database->world->start_year;
    if (!note.empty())
        show_box(translate("Information"), note.c_str());
    return true;
}

void WIZARD_DIALOG::open_historical_folder_chooser()
{
    // Comes first because standard_folders and standard_folder_count are passed to the dialog
    // below.
    init_standard_folders();
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {translate("Help"), me, WIZARD_HISTORICAL_FOLDER_HELP, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
        {translate("Confirm"), me, WIZARD_HISTORICAL_FOLDER_CONFIRM, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
        {translate("Cancel"), me, WIZARD_HISTORICAL_FOLDER_CANCEL, DIALOG_BUTTON_CANCEL, handle_callback, 0, 0}};
    auto* chooser = new SELECT_FILE_DIALOG(
        &get_gui_skin(), translate("Select MASTER.CSV or HISTORICAL_DATABASE.ODB file from database folder..."),
        get_wizard_historical_start_folder(database), "master.csv", SELECT_FILE_RESTORE_LAST_FOLDER, nullptr,
        &get_recent_paths_config(), "DATABASE", buttons, 3, standard_folders, standard_folder_count);
    if (chooser == nullptr)
        fatal_error("%s", "WIZARD_DIALOG::handle_callback - unable to create select file dialog");
    // With no page to take the chooser over, it has to be deleted here.
    if (PAGE_BASE* page = wdi::current_page())
        page->add_dialog(chooser, 0);
    else
        delete chooser;
}

// Writes what the wizard has held back to the game. The manager is filled in when the manager page
// is built; while it is null the typed names are skipped, but the year is still applied. An
// unchanged year is not applied again.
void WIZARD_DIALOG::hand_over_manager()
{
    if (manager != nullptr)
    {
        manager->set_first_name(first_name.c_str(), database);
        manager->set_last_name(last_name.c_str(), database);
        new_manager_defaults.first_name = first_name;
        new_manager_defaults.last_name = last_name;
    }
    // The year the wizard kept reaches the world now, with every date that follows it.
    if (database != nullptr && database->world != nullptr && local_year != database->world->start_year)
        START_YEAR_EDIT(database).apply(std::to_string(local_year).c_str());
}

// For a new game this just hands over the data and sets start_new_game_requested, leaving the
// start itself to whoever reads that flag. On an open game the league is completed right here.
WM_RESULT_CODE WIZARD_DIALOG::finish()
{
    if (is_on_creation())
    {
        hand_over_manager();
        start_new_game_requested = true;
    }
    else if (database != nullptr && database->world != nullptr)
        finish_wizard_league(database, created_league_id);
    wdi::request_all_areas();
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// The work of the page being left is done before the step goes up, so that the next page is built
// on its result. A failed import returns early and the user stays on the page.
WM_RESULT_CODE WIZARD_DIALOG::next_step()
{
    if (current.last)
        return finish();
    if (current.page == WIZARD_PAGE_MINOR_LEAGUES)
        add_minor_leagues();
    if (current.page == WIZARD_PAGE_HISTORICAL_DATABASE && !import_historical_league())
        return WM_RESULT_NOTHING;
    ++step;
    step_rebuild_requested = true;
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE WIZARD_DIALOG::run_command(int32_t command)
{
    // Numbers in this range are taken as help ids before anything else is looked at, such as the
    // 20000027 of the cancel question. The wizard's own commands must therefore lie outside it.
    if (command >= 20000000 && command <= 30000077)
    {
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    if (command >= WIZARD_STANDARD_ROW && command < WIZARD_STANDARD_ROW + STANDARD_LEAGUE_ROW_COUNT)
    {
        const int32_t row = command - WIZARD_STANDARD_ROW;
        // Tested here as well as on the button, so a command for a setup already present neither
        // adds it again nor moves the step.
        if (is_standard_row_present(database, row))
            return WM_RESULT_NOTHING;
        created_league_id = add_standard_row(database, row, keep_real_team_names);
        ++step;
        step_rebuild_requested = true;
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case WIZARD_NEXT:
        return next_step();
    case WIZARD_PREVIOUS:
        // The step never goes below 1 here; at step 1 the same page is simply built again.
        if (step > 1)
            --step;
        step_rebuild_requested = true;
        return WM_RESULT_NOTHING;
    case WIZARD_CANCEL:
        // Before a way of creating the league is chosen there is nothing to delete, so the wizard
        // closes without asking.
        if (mode == WIZARD_MODE_NONE)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        if (PAGE_BASE* page = wdi::current_page())
        {
            const intptr_t me = reinterpret_cast<intptr_t>(this);
            const DIALOG_BUTTON_SPEC buttons[3] = {
                {translate("Help"), me, 20000027, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
                {translate("Yes"), me, WIZARD_CANCEL_YES, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
                {translate("No"), me, WIZARD_CANCEL_NO, DIALOG_BUTTON_NEGATIVE, handle_callback, 0, 0}};
            page->add_dialog(new MESSAGE_BOX(&get_gui_skin(), translate("Question"),
                                             translate("Are you sure? This will delete the league you are currently "
                                                       "creating."),
                                             buttons, 3),
                             0);
        }
        return WM_RESULT_NOTHING;
    case WIZARD_CANCEL_YES:
        remove_wizard_league(database, created_league_id, is_on_creation());
        // The id no longer names a league and is reset at once.
        created_league_id = -1;
        wdi::request_all_areas();
        // Closes the question and the wizard together, whereas the answer No closes just the
        // question on top.
        return WM_RESULT_CLOSE_DIALOGS;
    case WIZARD_CANCEL_NO:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case WIZARD_ADVANCED:
        if (!is_on_creation())
            return WM_RESULT_NOTHING;
        // Keeps the league and passes on the names and the year, but unlike finish does not ask
        // for the game to start.
        hand_over_manager();
        wdi::request_all_areas();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case WIZARD_CREATE_FICTIONAL:
        mode = WIZARD_MODE_FICTIONAL;
        step = 1;
        step_rebuild_requested = true;
        // The preset has to be set before the league is created from the structure. The rebuild
        // requested above waits for monitor, so the league exists by the time create_step looks
        // for it.
        set_structure_preset(9);
        created_league_id = database != nullptr ? database->create_fictional_league_structure(structure, 0, 1, 0, nullptr)
                                                : 0;
        return WM_RESULT_NOTHING;
    case WIZARD_CREATE_HISTORICAL:
        mode = WIZARD_MODE_HISTORICAL;
        step = 1;
        step_rebuild_requested = true;
        // The page shows where the import reads from before anything is chosen.
        if (database != nullptr)
            database->historical_import_options.source_folder = get_wizard_historical_start_folder(database);
        return WM_RESULT_NOTHING;
    case WIZARD_HISTORICAL_FOLDER:
        open_historical_folder_chooser();
        return WM_RESULT_NOTHING;
    case WIZARD_HISTORICAL_FOLDER_HELP:
        APP_FRAMEWORK::open_help_for_id(1026, 0, 0);
        return WM_RESULT_NOTHING;
    case WIZARD_HISTORICAL_FOLDER_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case WIZARD_CREATE_STANDARD:
        mode = WIZARD_MODE_STANDARD;
        // No league is created yet; that happens when one of the setup buttons is pressed.
        step = 1;
        step_rebuild_requested = true;
        return WM_RESULT_NOTHING;
    case WIZARD_CREATE_FROM_TEMPLATE:
        // The mode does not change here. monitor switches to the template pages once the flag is
        // set, so leaving the load dialog without loading keeps the user on the first page.
        local_user.template_loaded = 0;
        if (PAGE_BASE* page = wdi::current_page())
            page->add_dialog(new LOAD_TEMPLATE_DIALOG(is_on_creation() ? 0 : 1, &get_gui_skin()), 0);
        return WM_RESULT_NOTHING;
    default:
        return WM_RESULT_NOTHING;
    }
}

WM_RESULT_CODE WIZARD_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    auto* self = reinterpret_cast<WIZARD_DIALOG*>(dialog);
    if (object == nullptr || self == nullptr)
    {
        error_msgbox("WIZARD_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    // Handled here and not in run_command because the pressed button is needed to find the chooser
    // it belongs to. The result closes the chooser, and the rebuild lets the page show the new
    // folder.
    if (command == WIZARD_HISTORICAL_FOLDER_CONFIRM)
    {
        if (auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object)))
        {
            chooser->store_selected_path();
            if (self->database != nullptr)
                self->database->historical_import_options.source_folder = chooser->current_folder;
        }
        self->step_rebuild_requested = true;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == WIZARD_ALWAYS_OPEN)
    {
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            always_open_wizard = box->checked;
        return WM_RESULT_NOTHING;
    }
    return self->run_command(static_cast<int32_t>(command));
}

// Handles the controls inside the grid. Buttons go to run_command with the command of their row;
// other controls go through the setting table, which stores the value and reports whether the page
// must be built again.
WM_RESULT_CODE WIZARD_DIALOG::handle_row_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t)
{
    auto* self = reinterpret_cast<WIZARD_DIALOG*>(dialog);
    if (object == nullptr || self == nullptr)
        return WM_RESULT_NOTHING;
    // A button of the rows is a command of the wizard's own.
    if (const SETTING_BINDING* binding = self->grid.find(object);
        binding != nullptr && binding->control == SETTING_CONTROL::BUTTON)
        return self->run_command(binding->command);
    NEW_GAME_TAB_CONTEXT context = self->make_context();
    const SETTING_CHANGE change = dispatch_setting_control(self->table, self->grid, context, object, self->database);
    // A season the page raised to the first it imports shows as stored at once.
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object))
        if (const SETTING_BINDING* binding = self->grid.find(object);
            binding != nullptr && binding->command == WIZARD_SEASON_YEAR && self->database != nullptr)
        {
            const std::string stored = std::to_string(self->database->historical_import_options.start_year);
            // Say the first year is 1871 and 1850 was typed: 1871 is stored, the text differs, and
            // the field is set to 1871. With any other stored year the text is left as typed.
            if (self->database->historical_import_options.start_year == WIZARD_FIRST_HISTORICAL_YEAR &&
                stored != field->text.c_str())
                field->set_text(stored.c_str());
        }
    // The message is filled in while the change is dispatched, so it can be read only afterwards.
    if (!context.message.empty())
        self->show_box(translate("Information"), context.message.c_str());
    // Only noted, not done here: create_step removes the page's controls, among them the one whose
    // callback is still running.
    if (change.rebuild)
        self->step_rebuild_requested = true;
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE WIZARD_DIALOG::monitor()
{
    if (step_rebuild_requested)
    {
        // Cleared before the build, so that a request made while building is kept for the next
        // run.
        step_rebuild_requested = false;
        create_step();
    }
    // Comes after the ordinary rebuild, so when both are due the template page is the one that
    // stays. Clearing the flag makes this happen once per loaded template.
    if (local_user.template_loaded != 0)
    {
        local_user.template_loaded = 0;
        mode = WIZARD_MODE_TEMPLATE;
        step = 1;
        create_step();
    }
    return DIALOG_BASE::monitor();
}

// Returns null without opening anything if there is no game, no world or no page to hold the
// dialog. Otherwise the page receives the dialog and the caller gets a pointer to it.
WIZARD_DIALOG* open_wizard_on_open_game()
{
    if (db == nullptr || db->world == nullptr)
        return nullptr;
    PAGE_BASE* page = wdi::current_page();
    if (page == nullptr)
        return nullptr;
    auto* wizard = new WIZARD_DIALOG(db);
    page->add_dialog(wizard, 0);
    return wizard;
}

WIZARD_DIALOG* open_wizard_on_new_game()
{
    if (db_new == nullptr || db_new->world == nullptr)
        return nullptr;
    PAGE_BASE* page = wdi::current_page();
    if (page == nullptr)
        return nullptr;
    // Passing db_new is what makes is_on_creation true in this wizard.
    auto* wizard = new WIZARD_DIALOG(db_new);
    page->add_dialog(wizard, 0);
    return wizard;
}

/*
 * Runs the expansion of a league from one page: how many clubs, their names and target divisions,
 * and whether an expansion draft follows. Typed and chosen values go through handle_callback into
 * new_teams, team_count and hold_draft, and setup draws the whole page from these. Changes that
 * alter the layout only set needs_rebuild, which the next monitor acts on. A click on Expand runs
 * check_alignment first; a non-zero result goes to show_problem, and zero leads to expand_league,
 * which hands the entries to the league, reports the new clubs and asks for the pages to be
 * rebuilt. get_expansion_refusal holds the conditions on the league itself and is asked again at
 * the click.
 */
#include "dialogs/league/expansion_dialog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league_event.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/pending_alert.h"

namespace expansion_dialog_impl
{
// Texts equal but for case and the blanks around them.
bool same_text(const char* a, const char* b)
{
    // Strips blanks at both ends but keeps those inside: "  Red Sky " becomes "Red Sky". Only the
    // space character counts as a blank, so a tab stays part of the text.
    auto trimmed = [](const char* t)
    {
        std::string text = t != nullptr ? t : "";
        const size_t first = text.find_first_not_of(' ');
        const size_t last = text.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    const std::string x = trimmed(a), y = trimmed(b);
    // The sizes are compared first because std::equal reads as many characters from y as x has.
    // The casts to unsigned char are needed since std::tolower is undefined for negative values,
    // which bytes above 127 can have where char is signed.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q)
                                              { return std::tolower(static_cast<unsigned char>(p)) ==
                                                       std::tolower(static_cast<unsigned char>(q)); });
}

// Whether a shown club would be a second club of the league's own name or abbreviation:
// the league's pages, its schedule and the look-ups by abbreviation could not tell the
// two apart (a historical league may already have taken in the real club of that name).
bool repeats_a_club(const LEAGUE& league, const std::array<EXPANSION_TEAM_ENTRY, EXPANSION_DIALOG::MAX_TEAMS>& entries,
                    int32_t count)
{
    PTRARRAY members{32};
    league.get_teams(&members);
    // Only the first `count` entries are looked at, since slots beyond the shown rows may still
    // hold text from an earlier, larger choice.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(entries.size()); ++i)
    {
        const EXPANSION_TEAM_ENTRY& entry = entries[static_cast<size_t>(i)];
        for (int32_t m = 0; m < members.count; ++m)
        {
            const auto* team = static_cast<const TEAM*>(members.items[m]);
            if (team == nullptr || team->deleted)
                continue;
            // Name and nickname must both match to count as a repeat, while the abbreviation
            // counts alone. Beside an existing "Springfield Hawks" (SPR), a new "Springfield
            // Bears" (SPB) passes, but the same club with "spr" does not.
            if ((same_text(entry.name.c_str(), team->name.c_str()) &&
                 same_text(entry.nickname.c_str(), team->nickname.c_str())) ||
                same_text(entry.abbreviation.c_str(), team->abbr.c_str()))
                return true;
        }
    }
    return false;
}

constexpr int16_t WIDTH = 600;
constexpr int16_t HEIGHT = 660;
// Bounds both the entries of the list and the values handle_callback accepts. The number ends up
// in a uint8_t, so it cannot go above 255.
constexpr int32_t MAX_PROTECTED = 30;

// Returns a reference to the skin's own set. make_list passes on the address of the result, so
// this must not turn into a copy.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

int16_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // A skin without a positive row height falls back to 20. The page's positions are all computed
    // from this value, and zero would lay the grid rows on top of each other.
    return static_cast<int16_t>(r > 0 ? r : 20);
}

LEAGUE* league_of(int32_t id)
{
    // Gives null when there is no database, so a caller that got a league may use db without a
    // check of its own.
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

WM_LIST_BOX* make_list(EXPANSION_DIALOG* dialog, int32_t command)
{
    const int16_t e = row_height();
    return new WM_LIST_BOX(0, 0, 0, e, 0, 0, nullptr, -1, style("DIALOG_LIST_BOX_BUTTON"),
                           style("DIALOG_LIST_BOX_POPUP"), 0, &style("DIALOG_LIST_BOX_ITEM"),
                           &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                           EXPANSION_DIALOG::handle_callback, reinterpret_cast<intptr_t>(dialog), command, nullptr);
}

WM_TEXT_EDIT* make_edit(EXPANSION_DIALOG* dialog, int32_t command, const KWEL_STRING& text)
{
    auto* edit = new WM_TEXT_EDIT(0, 0, 0, EXPANSION_DIALOG::ENTRY_LENGTH, text.c_str() != nullptr ? text.c_str() : "",
                                  style("DIALOG_TEXT_EDIT"), EXPANSION_DIALOG::handle_callback,
                                  reinterpret_cast<intptr_t>(dialog), command);
    // The entries are filled from the edit's callback, and nothing reads the fields again when
    // Expand is clicked. Without these notices typed text would not reach new_teams.
    edit->notify_changes = true;
    return edit;
}

HYPER_TEXT* make_text(int16_t left, int16_t top, int16_t right, int16_t bottom, const std::string& text)
{
    auto* hyper = new HYPER_TEXT(&get_gui_skin(), left, top, right, bottom, "WHITE");
    // League names are typed by users: shown as they are, no tags of theirs link.
    hyper->composed_tags_only = true;
    hyper->set_text(text.c_str());
    return hyper;
}

// What an entry keeps of a typed text: its first characters up to the entry's length.
KWEL_STRING cut_entry(const char* text)
{
    std::string kept = text != nullptr ? text : "";
    if (kept.size() > static_cast<size_t>(EXPANSION_DIALOG::ENTRY_LENGTH))
    {
        // The byte at `end` is the first one to be dropped. If it is a continuation byte
        // (10xxxxxx), the cut would split a character, so `end` moves back to that character's
        // lead byte. A two-byte character that starts on the last allowed byte is thus dropped
        // whole, and the text ends one byte short of the limit.
        size_t end = EXPANSION_DIALOG::ENTRY_LENGTH;
        // Never half a UTF-8 character.
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept.resize(end);
    }
    return KWEL_STRING(kept.c_str());
}
} // namespace expansion_dialog_impl

namespace edi = expansion_dialog_impl;

// Null means that the league may be expanded. Any other pointer is a refusal, so callers must test
// for null and not look at the text to decide.
const char* get_expansion_refusal(int32_t league_id)
{
    const LEAGUE* league = edi::league_of(league_id);
    // The test of league comes first because it also proves that db is set before db->world is
    // read.
    if (league == nullptr || db->world == nullptr || league->parent_league_id != 0)
        return "";
    if (db->world->is_locked() || (league->league_state != 0 && league->league_state != 4))
        return "";
    // A historical league that grows by its own history is not expanded by hand.
    if (league->historical_league && league->rules_auto_expand)
        return "";
    if (db->world->has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, league_id))
        return "Cannot expand the league before the inaugural draft is held!";
    return nullptr;
}

EXPANSION_DIALOG::EXPANSION_DIALOG(int32_t league)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, edi::WIDTH, edi::HEIGHT, translate("League Expansion Wizard"), nullptr,
                  0, false),
      league_id(league)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : edi::WIDTH;
    const int16_t H = client != nullptr ? client->height : edi::HEIGHT;
    const auto q = static_cast<int16_t>(W / 3);
    const int16_t e = edi::row_height();
    const auto y = static_cast<int16_t>(H - 28);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The two buttons are added here and not recorded in page_objects, so they stay in place when
    // setup clears and redraws the rest. With a width of 600, q is 200: Cancel covers 0 to 200 and
    // Expand 400 to 599.
    expand_button = new WM_BUTTON(static_cast<int16_t>(W - q), y, static_cast<int16_t>(W - 1),
                                  static_cast<int16_t>(y + e), skin.get_style_set("DIALOG_BUTTON"),
                                  translate("Expand League"), nullptr, handle_callback, self, EXPAND_COMMAND,
                                  WM_CLICK_RELEASE);
    add_object(expand_button, true);
    cancel_button = new WM_BUTTON(0, y, q, static_cast<int16_t>(y + e), skin.get_style_set("DIALOG_BUTTON"),
                                  translate("Cancel"), nullptr, handle_callback, self, CANCEL_COMMAND,
                                  WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    if (!setup())
        error_msgbox("EXPANSION_DIALOG::EXPANSION_DIALOG - unable to setup");
}

EXPANSION_DIALOG::~EXPANSION_DIALOG() = default;

void EXPANSION_DIALOG::clear_page()
{
    // Taken by reference so that each slot is cleared as its object goes; a second call then finds
    // nothing to remove.
    for (WM_SCREEN_OBJECT*& object : page_objects)
        if (object != nullptr)
        {
            remove_object(object, true, true);
            object = nullptr;
        }
    // The grid is one of the page objects and has been removed with them, so only the pointer is
    // left to reset.
    grid = nullptr;
}

// Draws the page from the dialog's state and may be called again at will, since it clears the
// previous page first. It returns false when the league is no longer found, and the page is then
// left empty.
bool EXPANSION_DIALOG::setup()
{
    clear_page();
    LEAGUE* league = edi::league_of(league_id);
    if (league == nullptr)
        return false;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : edi::WIDTH;
    const int16_t e = edi::row_height();
    const int32_t n = team_count;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int16_t one[1] = {1};
    size_t placed = 0;
    // Adds an object to the dialog and notes it for clear_page. One run of setup uses seven slots;
    // whoever adds another section must make sure that page_objects has room for it, since the
    // index is not checked.
    auto place = [&](WM_SCREEN_OBJECT* object)
    {
        add_object(object, true);
        page_objects[placed++] = object;
    };

    std::string intro = translate("You are about to expand your league %n. Please select the number of expansion "
                                  "teams below.");
    // The name is put in after translation, so a translated sentence can have %n wherever its
    // grammar wants it.
    if (const size_t at = intro.find("%n"); at != std::string::npos)
        intro.replace(at, 2, league->name.c_str() != nullptr ? league->name.c_str() : "");
    place(edi::make_text(4, 4, static_cast<int16_t>(W - 4), 40, intro));

    auto* count_grid = new WM_GRID(10, 50, static_cast<int16_t>(W - 10), static_cast<int16_t>(e + 50), e, 1, one,
                                   edi::style("GRID_BLUE"), edi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    WM_LIST_BOX* counts = edi::make_list(this, TEAM_COUNT_COMMAND);
    // Only even numbers are offered: if both sub-leagues have an even number of clubs, adding an
    // odd number would always leave one of them odd.
    for (int32_t c = 2; c <= MAX_TEAMS; c += 2)
        counts->add_item((std::to_string(c) + " Teams").c_str(), c);
    counts->select_value(team_count, true);
    count_grid->set_cell(0, 0, counts);
    place(count_grid);

    place(edi::make_text(4, static_cast<int16_t>(e + 60), static_cast<int16_t>(W - 4), static_cast<int16_t>(e + 100),
                         translate("Now please enter the most vital data of the new teams. You also have to select "
                                   "a destination Division. The resulting alignment must have an even number of "
                                   "teams in each sub-league.")));

    const int16_t weights[4] = {3, 3, 1, 5};
    // The grid has one title row and one row per new club, and what follows is placed below its
    // bottom edge. With e = 20 and four clubs it runs from 150 to 250, five rows of 20, and the
    // next text starts at 260.
    const auto grid_bottom = static_cast<int16_t>(e + 130 + (n + 1) * e);
    grid = new WM_GRID(10, static_cast<int16_t>(e + 130), static_cast<int16_t>(W - 10), grid_bottom, e, 4, weights,
                       edi::style("GRID_BLUE"), edi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& title = edi::style("GRID_TITLE_LEFT");
    grid->new_cell_label(0, 0, translate("Team Name"), title);
    grid->new_cell_label(1, 0, translate("Nickname"), title);
    grid->new_cell_label(2, 0, translate("Abbr"), title);
    grid->new_cell_label(3, 0, translate("Target Division"), title);
    for (int32_t i = 0; i < n; ++i)
    {
        const EXPANSION_TEAM_ENTRY& entry = new_teams[static_cast<size_t>(i)];
        // Each widget's command is its column's base plus the row, and handle_callback gets the
        // row back as command % 10. The bases must therefore be multiples of 10, and there can be
        // no more than ten rows.
        grid->set_cell(0, i + 1, edi::make_edit(this, NAME_COMMAND + i, entry.name));
        grid->set_cell(1, i + 1, edi::make_edit(this, NICKNAME_COMMAND + i, entry.nickname));
        grid->set_cell(2, i + 1, edi::make_edit(this, ABBREVIATION_COMMAND + i, entry.abbreviation));
        WM_LIST_BOX* target = edi::make_list(this, TARGET_COMMAND + i);
        // The value -1 is the mark for "no division yet"; check_alignment and expand_league both
        // treat a negative target as missing.
        target->add_item(translate("No Target Selected!"), -1);
        for (int32_t s = 0; s < league->sub_leagues.count && s < 2; ++s)
        {
            const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
            if (sub == nullptr)
                continue;
            for (int32_t d = 0; d < sub->divisions.count && d < 100; ++d)
                if (const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]))
                {
                    const std::string item = std::string(sub->abbr.c_str() != nullptr ? sub->abbr.c_str() : "") +
                                             " " + (division->name.c_str() != nullptr ? division->name.c_str() : "");
                    // Sub-league and division are packed into one number: division 2 of sub-league
                    // 1 is 102, and 102 / 100 and 102 % 100 give them back. The loop stops at 100
                    // divisions because number 100 of sub-league 0 would read as division 0 of
                    // sub-league 1.
                    target->add_item(item.c_str(), s * 100 + d);
                }
        }
        target->select_value(entry.target_division, true);
        grid->set_cell(3, i + 1, target);
    }
    place(grid);

    const auto y3 = static_cast<int16_t>(grid_bottom + 10);
    place(edi::make_text(4, y3, static_cast<int16_t>(W - 4), static_cast<int16_t>(y3 + 50),
                         translate("The next step is to specify whether you want to hold an expansion draft, and if "
                                   "that is the case, how many players each team may protect from being eligible.")));

    const int16_t halves[2] = {1, 1};
    auto* draft_grid = new WM_GRID(10, static_cast<int16_t>(y3 + 70), static_cast<int16_t>(W - 10),
                                   static_cast<int16_t>(y3 + 70 + 2 * e), e, 2, halves, edi::style("GRID_BLUE"),
                                   edi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    auto* box = new WM_CHECK_BOX(0, 0, edi::style("DIALOG_CHECK_BOX"), translate("Schedule Expansion Draft"),
                                 handle_callback, self, DRAFT_COMMAND);
    box->set_checked(hold_draft);
    draft_grid->set_cell(0, 0, box);
    draft_grid->new_cell_label(0, 1, translate("Number of Protected Players"), edi::style("PANEL_PROFILE_LABEL"));
    WM_LIST_BOX* protect = edi::make_list(this, PROTECTED_COMMAND);
    protect->add_item(translate("No Players"), 0);
    for (int32_t p = 1; p <= edi::MAX_PROTECTED; ++p)
        protect->add_item((std::to_string(p) + (p == 1 ? " Player" : " Players")).c_str(), p);
    // This number is kept in the league's rules and not in the dialog, so it is read from there on
    // each rebuild.
    protect->select_value(league->rules_protected_players, true);
    // The list is of use only with a draft. Its state is set here alone, which is why a click on
    // the check box asks for a rebuild.
    protect->set_enabled(hold_draft);
    draft_grid->set_cell(1, 1, protect);
    place(draft_grid);

    const auto y4 = static_cast<int16_t>(y3 + 70 + 2 * e + 10);
    place(edi::make_text(4, y4, static_cast<int16_t>(W - 4), static_cast<int16_t>(y4 + 70),
                         translate("If you have entered the complete info, hit the 'Expand League' button now. VORN "
                                   "will then expand the league and if desired schedule the expansion draft. The "
                                   "protection lists have to be submitted tomorrow, the draft is the day after "
                                   "tomorrow.")));
    return true;
}

// Returns 0 when the plan can go ahead, 1 for a club without a division, 3 for a repeat of a club
// in the league and 2 for an odd sub-league. The first that applies in that order is reported, so
// a missing target hides the other two.
int32_t EXPANSION_DIALOG::check_alignment() const
{
    const LEAGUE* league = edi::league_of(league_id);
    int32_t counts[2] = {0, 0};
    if (league != nullptr)
    {
        counts[0] = league->count_teams(0);
        // A league with a single sub-league counts 0 for the second, which is even and so raises
        // no objection.
        counts[1] = league->sub_leagues.count > 1 ? league->count_teams(1) : 0;
    }
    for (int32_t i = 0; i < team_count && i < MAX_TEAMS; ++i)
    {
        const int32_t target = new_teams[static_cast<size_t>(i)].target_division;
        if (target < 0)
            return 1;
        const int32_t sub = target / 100;
        // Each new club is added to the count of its sub-league. With 14 and 16 clubs, one new
        // club in each gives 15 and 17 and the result 2, while two in the first give 16 and 16 and
        // the result 0.
        if (sub >= 0 && sub < 2)
            ++counts[sub];
    }
    // Once carried out the plan's clubs are the league's own: a late second click is
    // turned away by the expansion itself, not reported as a repeat of them.
    if (league != nullptr && !expanded && edi::repeats_a_club(*league, new_teams, team_count))
        return 3;
    return counts[0] % 2 != 0 || counts[1] % 2 != 0 ? 2 : 0;
}

bool EXPANSION_DIALOG::expand_league()
{
    // The page's conditions again, as they stand at the click.
    if (expanded || get_expansion_refusal(league_id) != nullptr)
        return false;
    // Not null here: get_expansion_refusal has just refused any id without a league.
    LEAGUE* league = edi::league_of(league_id);
    // Every shown club must have its division before the first is made: a plan carried
    // out in part would leave clubs nobody asked for.
    for (int32_t i = 0; i < team_count && i < MAX_TEAMS; ++i)
    {
        const int32_t target = new_teams[static_cast<size_t>(i)].target_division;
        const SUB_LEAGUE* sub = target >= 0 ? league->get_sub_league(target / 100) : nullptr;
        if (sub == nullptr || sub->get_division(target % 100) == nullptr)
            return false;
    }
    // Set before the work starts, so that a further call is turned away from this point on. It
    // also switches off the repeat test in check_alignment, which would otherwise find the new
    // clubs among the league's own.
    expanded = true;
    // Only the rows on show are handed over. If the user typed six clubs and then went back to
    // four, the last two are still in new_teams but are not created.
    const std::vector<EXPANSION_TEAM_ENTRY> entries(new_teams.begin(),
                                                    new_teams.begin() + std::clamp(team_count, 0, MAX_TEAMS));
    const std::vector<TEAM*> teams = league->expand_with_clubs(entries, hold_draft);
    if (expand_button != nullptr)
        expand_button->set_enabled(false);
    // The report comes before the rebuild requests, so that the notice is already waiting when the
    // pages are built.
    show_report(teams);
    if (app_page_manager != nullptr)
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
    return true;
}

void EXPANSION_DIALOG::show_report(const std::vector<TEAM*>& teams)
{
    const LEAGUE* league = edi::league_of(league_id);
    std::string text = league != nullptr && league->name.c_str() != nullptr ? league->name.c_str() : "";
    text += teams.size() == 1 ? translate(" has 1 new team: ") : " has " + std::to_string(teams.size()) +
                                                                   translate(" new teams: ");
    for (size_t k = 0; k < teams.size(); ++k)
    {
        const TEAM* team = teams[k];
        if (k > 0)
            text += ", ";
        text += team->get_name(true).c_str();
        if (team->abbr.c_str() != nullptr && team->abbr.c_str()[0] != 0)
            text += std::string(" (") + team->abbr.c_str() + ")";
    }
    text += translate(". Each has its ballpark and staff, and the league's schedules were made again.");
    if (hold_draft)
        text += translate(" The protection lists are due tomorrow; the expansion draft is held the day after.");
    // The text is kept in the dialog whichever way it is shown below.
    last_report = text;
    // Every page is built again after the expansion, which would take a box of ours with
    // it: the page shows the notice once it is built.
    if (raise_pending_notice(text.c_str(), 0, 0, 0))
        return;
    DIALOG_BUTTON_SPEC buttons[1];
    // OK sends the dialog's own CANCEL_COMMAND, whose result closes the top level.
    buttons[0] = {translate("OK"), reinterpret_cast<intptr_t>(this), CANCEL_COMMAND, DIALOG_BUTTON_POSITIVE,
                  handle_callback, 0, 0};
    add_box(new MESSAGE_BOX(&get_gui_skin(), translate("League Expansion Wizard"), text.c_str(), buttons, 1));
}

// Puts the box into the container of the current page area, and into this dialog only when there
// is no such container.
void EXPANSION_DIALOG::add_box(WM_SCREEN_OBJECT* box)
{
    WM_MANAGER* container =
        app_page_manager != nullptr ? app_page_manager->get_area_container(app_page_manager->current_area_index)
                                    : nullptr;
    if (container != nullptr)
        container->add_top_level_object(box, false);
    else
        add_top_level_object(box, false);
}

void EXPANSION_DIALOG::show_problem(int32_t result)
{
    // Any result other than 1 and 3 gets the odd-number text, so a new code from check_alignment
    // needs its own branch here. last_problem keeps the untranslated wording; translation happens
    // when the box is made.
    last_problem = result == 1   ? "You have not selected a target division for one of the expansion teams!"
                   : result == 3 ? "One of the expansion teams has the name or the abbreviation of a team already "
                                   "in the league!"
                                 : "Cannot expand league this way, a sub-league would end up with an odd number of "
                                   "teams!";
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    DIALOG_BUTTON_SPEC buttons[2];
    buttons[0] = {translate("Help"), self, PROBLEM_HELP_COMMAND, DIALOG_BUTTON_HELP, handle_callback, 0, 0};
    buttons[1] = {translate("OK"), self, CANCEL_COMMAND, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0};
    add_box(new MESSAGE_BOX(&get_gui_skin(), translate("Error"), translate(last_problem), buttons, 2));
}

WM_RESULT_CODE EXPANSION_DIALOG::monitor()
{
    // The rebuild comes first, so that the base class then works on the new objects. It is put off
    // until here because the callbacks that ask for it belong to widgets which setup removes.
    if (needs_rebuild)
    {
        needs_rebuild = false;
        setup();
    }
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    // Both paths give the key queue back exactly once, and the F1 path does so before help is
    // opened.
    release_key_queue();
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE EXPANSION_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command_word)
{
    if (object == nullptr)
    {
        error_msgbox("EXPANSION_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    auto* dialog = reinterpret_cast<EXPANSION_DIALOG*>(owner);
    if (dialog == nullptr)
        return WM_RESULT_NOTHING;
    const auto command = static_cast<int32_t>(command_word);
    // Either cast gives null when the sender is another kind of widget, and the branches below
    // test for that before they read a value.
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    // Commands in this range are themselves help ids and are passed on unchanged. They are dealt
    // with before anything is decoded as a row of the grid.
    if (command >= 20000000 && command <= 30000077)
    {
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    // One range covers all four columns, so the bases must rise in the order name, nickname,
    // abbreviation, target. The last digit of the command is the row: the third club's nickname is
    // NICKNAME_COMMAND + 2 and gives index 2.
    if (command >= NAME_COMMAND && command < TARGET_COMMAND + MAX_TEAMS)
    {
        EXPANSION_TEAM_ENTRY& entry = dialog->new_teams[static_cast<size_t>(command % 10)];
        if (command >= TARGET_COMMAND)
        {
            if (list != nullptr)
                entry.target_division = list->selected_value;
        }
        else if (edit != nullptr)
        {
            // The column is found by comparing with the next base up; target commands have already
            // been handled above.
            KWEL_STRING& field = command < NICKNAME_COMMAND       ? entry.name
                                 : command < ABBREVIATION_COMMAND ? entry.nickname
                                                                  : entry.abbreviation;
            field = edi::cut_entry(edit->text.c_str());
        }
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case EXPAND_COMMAND:
    {
        const int32_t result = dialog->check_alignment();
        if (result != 0)
        {
            dialog->show_problem(result);
            return WM_RESULT_NOTHING;
        }
        // The dialog closes only after a completed expansion. A refusal at this point leaves it
        // open with the entries as they were.
        return dialog->expand_league() ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    }
    case TEAM_COUNT_COMMAND:
        // The same rule as for the list's entries, applied again before the number is used to size
        // the grid and to index new_teams.
        if (list != nullptr && list->selected_value >= 2 && list->selected_value <= MAX_TEAMS &&
            list->selected_value % 2 == 0)
        {
            dialog->team_count = list->selected_value;
            // The rows are drawn again from new_teams, so what was typed for the clubs that remain
            // is kept.
            dialog->needs_rebuild = true;
        }
        return WM_RESULT_NOTHING;
    case DRAFT_COMMAND:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
        {
            dialog->hold_draft = box->checked;
            dialog->needs_rebuild = true;
        }
        return WM_RESULT_NOTHING;
    case PROTECTED_COMMAND:
        // The number is written to the league's rules as soon as it is chosen, not when Expand is
        // clicked. The bounds keep it within uint8_t.
        if (LEAGUE* league = edi::league_of(dialog->league_id); league != nullptr && list != nullptr &&
                                                                list->selected_value >= 0 &&
                                                                list->selected_value <= edi::MAX_PROTECTED)
            league->rules_protected_players = static_cast<uint8_t>(list->selected_value);
        return WM_RESULT_NOTHING;
    // Also reached from the OK buttons of the message boxes. A report box can sit outside the
    // dialog, which closes once the expansion is done, so this case must not read anything through
    // `dialog`.
    case CANCEL_COMMAND:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}

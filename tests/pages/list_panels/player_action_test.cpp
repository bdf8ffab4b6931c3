// The player action menu and the roster moves on the organisation fixture: what is
// offered to whom on which tab, the menu's shape, the order of each move's refusals,
// the release's cost, the activation's undo, and answers that act only on their own
// question.
#include "tests/pages/team/team_page_fixture.h"

#include <set>

#include "model/people/coach.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_menu.h"
#include "util/baseball_code_texts.h"

using namespace team_page_fixture;

namespace
{
// Treats the menu as a plain set of ids: offered() collects what is_action_available() accepts,
// and the two range helpers test that set. Refusal texts arrive in action_messages, which the
// tests empty themselves before each move whose messages they count.
class PlayerActionTest : public TeamPageTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already work on the fixture's league
        // 1.
        TeamPageTest::SetUp();
        install_player_action_message(record_action_message);
        // A known season length makes the release cost computable; the release test overrides it
        // row by row.
        league(1)->rules_schedule_games_per_team = 162;
    }
    // The tab is written straight into the shared page settings, without opening a page, and stays
    // set after the call. Ids 0 to 175 are probed inclusively, so an entry with a higher id would
    // go unnoticed until this bound is raised.
    std::set<int32_t> offered(int32_t player_id, int32_t team_id, int32_t context, int32_t tab)
    {
        team_page_settings().shown_tab = tab;
        PLAYER_ACTION_BASE base(player_id, team_id, context);
        std::set<int32_t> ids;
        for (int32_t id = 0; id <= 175; ++id)
            if (base.is_action_available(id))
                ids.insert(id);
        return ids;
    }
    // Both ends are included, and an empty range (first above last) counts as fulfilled.
    static bool has_all(const std::set<int32_t>& ids, int32_t first, int32_t last)
    {
        for (int32_t id = first; id <= last; ++id)
            if (ids.count(id) == 0)
                return false;
        return true;
    }
    // This is not the opposite of has_all: with only 33 offered, the range 33 to 42 fails both
    // helpers.
    static bool has_none(const std::set<int32_t>& ids, int32_t first, int32_t last)
    {
        for (int32_t id = first; id <= last; ++id)
            if (ids.count(id) != 0)
                return false;
        return true;
    }
};
} // namespace

// One player per standpoint (own, another club's, an affiliate's) is probed while a single
// condition changes at a time. Flags set on the shared player are put back before the next step,
// since later expectations reuse him.
TEST_F(PlayerActionTest, WhatIsOfferedFollowsContextTabUserAndPlayer)
{
    PLAYER* own = player_of(top, 0);
    PLAYER* theirs = player_of(rival, 0);
    PLAYER* affiliate = player_of(high_a, 0);

    std::set<int32_t> ids = offered(own->id, 0, 3, 16);
    // Forty ids are four lineups of ten: nine batting spots and then the removal, so 33 to 42, 43
    // to 52, 53 to 62 and 63 to 72.
    EXPECT_TRUE(has_all(ids, 33, 72));
    EXPECT_TRUE(has_none(ids, 12, 32));
    EXPECT_TRUE(has_none(ids, 73, 109));
    EXPECT_TRUE(ids.count(129) && ids.count(131) && ids.count(9) && ids.count(1) && ids.count(2));
    // These are counterparts of offered entries or need a state he lacks: 132 needs him on
    // waivers, 3 needs him on the shortlist, and 168 needs commissioner mode.
    EXPECT_FALSE(ids.count(132) || ids.count(3) || ids.count(168));

    ids = offered(own->id, 0, 3, 12);
    // Tab 12 offers just one of the four lineup blocks, where the overview on tab 16 offers them
    // all.
    EXPECT_TRUE(has_all(ids, 33, 42));
    EXPECT_TRUE(has_none(ids, 43, 72));
    EXPECT_TRUE(has_all(offered(own->id, 0, 3, 11), 12, 32));
    // The depth chart ids run in groups of four per position from 73, up to 108, and 109 takes him
    // off every position.
    EXPECT_TRUE(has_all(offered(own->id, 0, 3, 19), 73, 109));
    // Not on the team page: no lineup or staff places.
    EXPECT_TRUE(has_none(offered(own->id, 0, 4, 16), 12, 109));

    // Another club's player: no roster moves and no strategy.
    ids = offered(theirs->id, 0, 3, 16);
    // The range starts at 9 so that it covers the strategy entry along with all lineup, staff and
    // depth chart places.
    EXPECT_TRUE(has_none(ids, 9, 109));
    EXPECT_TRUE(has_none(ids, 126, 165));
    EXPECT_TRUE(ids.count(1) && ids.count(2));

    // The moves to the organisation's teams leave out his own team.
    ids = offered(affiliate->id, 0, 3, 4);
    // The id is 146 plus the slot of the target team, so what is hidden depends on the slot his
    // own team holds.
    EXPECT_TRUE(ids.count(146) != 0);  // slot 0: low
    EXPECT_FALSE(ids.count(147) != 0); // slot 1: high, his own
    ids = offered(own->id, 0, 3, 4);
    EXPECT_TRUE(ids.count(146) && ids.count(147));

    // Waivers: one of the two entries.
    own->is_on_waivers = 1;
    ids = offered(own->id, 0, 3, 4);
    EXPECT_TRUE(ids.count(132) && !ids.count(131));
    // Cleared again because the retired cases below compare complete sets for the same player.
    own->is_on_waivers = 0;

    // A retired player: the profile and the shortlist, and for the commissioner the
    // Hall of Fame, unretiring and coaching.
    own->retired = 1;
    // The whole set is compared here, so one extra entry fails the test even if it lies outside
    // the ranges checked above.
    EXPECT_EQ(offered(own->id, 0, 3, 16), (std::set<int32_t>{1, 2}));
    user->set_commissioner_mode(true);
    // 11, the way out of the Hall of Fame, stays absent because he has not been inducted.
    EXPECT_EQ(offered(own->id, 0, 3, 16), (std::set<int32_t>{1, 2, 10, 169, 170}));
    own->retired = 0;
    ids = offered(own->id, 0, 3, 16);
    EXPECT_TRUE(ids.count(168) && !ids.count(169));
    user->set_commissioner_mode(false);
}

// The verb depends on where the player stands relative to the target: the same kind of entry reads
// "Demote" from the top club and "Promote" from the low affiliate.
TEST_F(PlayerActionTest, TheAffiliateMoveTextsNameVerbLevelAndTeam)
{
    PLAYER* own = player_of(top, 0);
    PLAYER_ACTION_BASE base(own->id, 0, 3);
    const std::string low_level = get_league_level_string(4, true).c_str();
    // The double spaces around "to" are part of the expected text.
    EXPECT_EQ(std::string(base.get_action_text(146).c_str()), "Demote  to  " + low_level + " Low");
    PLAYER_ACTION_BASE lower(player_of(low_a, 0)->id, 0, 3);
    const std::string high_level = get_league_level_string(2, true).c_str();
    EXPECT_EQ(std::string(lower.get_action_text(147).c_str()), "Promote  to  " + high_level + " High");
    // 150 is slot 4 (146 + 4), which yields a bare dash instead of a team text.
    EXPECT_EQ(std::string(base.get_action_text(150).c_str()), "-");
    EXPECT_EQ(std::string(base.get_action_text(74).c_str()), "Insert as Utility #1");
    // 89 is 73 + 4 * (6 - 2), the first id of the shortstop's group; 74 above is the second id of
    // the first group, hence "Utility #1".
    EXPECT_EQ(std::string(base.get_submenu_title(89).c_str()), "Insert at Shortstop");
    // An id from the middle of the transactions still gives the group's title, so the title does
    // not hang on the opening id alone.
    EXPECT_EQ(std::string(base.get_submenu_title(140).c_str()), "Transaction");
    // An id without a group gets a single space, not an empty string.
    EXPECT_EQ(std::string(base.get_submenu_title(2).c_str()), " ");
}

// Checks the flat line list from which the menu is made. A line's submenu field holds the id of
// the line that opens its group, or 0 when it stands in the main menu.
TEST_F(PlayerActionTest, TheMenuGroupsItsEntriesIntoSubMenus)
{
    PLAYER* own = player_of(top, 0);
    team_page_settings().shown_tab = 16;
    PLAYER_ACTION_BASE base(own->id, 0, 3);
    const std::vector<PLAYER_ACTION_MENU_LINE> lines = build_player_action_menu_lines(base);
    // (id, sub-menu, separator, opens a sub-menu) of the lines that matter.
    auto find = [&](int32_t id, bool opener) -> const PLAYER_ACTION_MENU_LINE*
    {
        // An opener shares its id with the first entry inside its group, so 33 occurs twice and
        // the id alone would not tell them apart. The returned pointer refers into lines, which
        // stays unchanged for the whole test.
        for (const PLAYER_ACTION_MENU_LINE& line : lines)
            if (line.id == id && line.opens_submenu == opener)
                return &line;
        return nullptr;
    };
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].id, 1);
    EXPECT_TRUE(lines[0].separator);
    EXPECT_FALSE(find(2, false)->separator);
    for (int32_t first : {33, 43, 53, 63})
    {
        const PLAYER_ACTION_MENU_LINE* opener = find(first, true);
        ASSERT_NE(opener, nullptr) << first;
        EXPECT_TRUE(opener->separator);
        // Nine spots, starting with the opener's own id: for 33 these are 33 to 41.
        for (int32_t id = first; id < first + 9; ++id)
        {
            EXPECT_EQ(find(id, false)->submenu, first) << id;
            EXPECT_FALSE(find(id, false)->separator) << id;
        }
        // The removal, 42 for the first lineup, sits beside the group in the main menu, so it
        // needs no second click through a sub-menu.
        const PLAYER_ACTION_MENU_LINE* remove = find(first + 9, false);
        EXPECT_EQ(remove->submenu, 0);
        EXPECT_FALSE(remove->separator);
    }
    // The transactions: one sub-menu after a separator, every move inside.
    const PLAYER_ACTION_MENU_LINE* transactions = find(129, true);
    ASSERT_NE(transactions, nullptr);
    EXPECT_TRUE(transactions->separator);
    for (int32_t id : {129, 131, 146, 147})
        EXPECT_EQ(find(id, false)->submenu, 129) << id;
    // "Trade away Player" opens the "Trade Options" after a separator; shopping around
    // and the trade status stand in it.
    const PLAYER_ACTION_MENU_LINE* trade = find(124, true);
    ASSERT_NE(trade, nullptr);
    EXPECT_TRUE(trade->separator);
    EXPECT_EQ(std::string(base.get_submenu_title(124).c_str()), "Trade Options");
    for (int32_t id : {124, 125, 126, 127, 128})
        EXPECT_EQ(find(id, false)->submenu, 124) << id;
    // The built menu is titled with the player's name.
    PLAYER_ACTION_MENU menu(10, 10, own->id, 0, 3);
    // The menu object is constructed for the same player and context, so it must hold as many
    // lines as the builder returned.
    EXPECT_EQ(menu.lines.size(), lines.size());
}

// Each row puts one player into a state, tries one move unconfirmed and expects exactly one
// message, no question and an unchanged game state. Where a row sets several obstacles at once,
// the expected message fixes which one is tested first.
TEST_F(PlayerActionTest, EachMoveRefusesInItsOrder)
{
    PLAYER* p = player_of(top, 30); // on the 40-man roster, not active
    struct ROW
    {
        const char* name;
        int32_t id;
        // The setters capture nothing, so they convert to plain function pointers. They assign
        // constants only, which lets the loop run each of them twice.
        void (*set)(PLAYER*);
        const char* message;
    };
    const ROW rows[] = {
        {"waive a waived player", 131, [](PLAYER* x) { x->is_on_waivers = 1; },
         "Information: The player is already on waivers! #30000051"},
        {"remove a player not on waivers", 132, [](PLAYER*) {},
         "Information: The player is not on waivers! #30000052"},
        {"remove a claimed designated player", 132,
         [](PLAYER* x)
         {
             x->is_on_waivers = 1;
             // Designation and irrevocable waivers are both set, and the designation must win with
             // 53. The next row drops only the designation and gets 54.
             x->designated_for_assignment = 1;
             x->claimed_team_id = 4;
             x->irrevocable_waivers = 1;
         },
         "Information: The player is designated for assignment, he cannot be removed from waivers until he "
         "clears! "
         "#30000053"},
        {"remove a claimed irrevocable player", 132,
         [](PLAYER* x)
         {
             x->is_on_waivers = 1;
             x->claimed_team_id = 4;
             x->irrevocable_waivers = 1;
         },
         "Information: The player cannot be removed from waivers since he is on irrevocable waivers! "
         "#30000054"},
        {"designate an injured player who must be active", 130,
         [](PLAYER* x)
         {
             // The injury is reported before the duty to stay active: 47 is expected here, while
             // the next row without the injury gets 48.
             x->injury_is_injured = 1;
             x->must_be_active = 1;
         },
         "Information: The player is injured, put him on the DL instead! #30000047"},
        {"designate a player who must be active", 130, [](PLAYER* x) { x->must_be_active = 1; },
         "Information: This player has to be on the active roster or on the 15-day DL the entire season. "
         "#30000048"},
        {"designate a 40-man player not on waivers", 130, [](PLAYER*) {},
         "Information: The player has to be put on waivers first, he is on the 40-man roster! #30000049"},
        {"the DL for a healthy player", 142, [](PLAYER*) {},
         "Attention: This player is not injured, he cannot be put on the DL! #30000056"},
        {"the 40-man roster again", 138, [](PLAYER*) {},
         "Information: This player is already on the 40-man roster! #30000063"},
        {"off the 40-man roster with a major contract", 139, [](PLAYER* x) { x->contract.is_major = 1; },
         "Attention: This player has a major league contract, he cannot be taken off the 40-man roster, he "
         "must be "
         "released or designated for assignment. #30000067"},
        {"an internal step unconfirmed", 134, [](PLAYER*) {}, "Information: Invalid transaction! #30000070"},
        {"an internal step unconfirmed", 137, [](PLAYER*) {}, "Information: Invalid transaction! #30000070"},
        {"an internal step unconfirmed", 143, [](PLAYER*) {}, "Information: Invalid transaction! #30000070"},
        {"an internal step unconfirmed", 144, [](PLAYER*) {}, "Information: Invalid transaction! #30000070"},
        {"an id without a move", 133, [](PLAYER*) {}, "Information: Invalid transaction! #30000070"},
    };
    for (const ROW& row : rows)
    {
        const int32_t id = p->id;
        // The same player serves every row, so each field a setter may touch goes back to a
        // baseline: healthy, off waivers, not active, on the 40-man roster. A new setter that
        // touches another field needs a reset here too.
        p->is_on_waivers = 0;
        p->designated_for_assignment = 0;
        p->claimed_team_id = 0;
        p->irrevocable_waivers = 0;
        p->injury_is_injured = 0;
        p->must_be_active = 0;
        p->is_on_dl = 0;
        p->injury_dl_left = 0;
        p->is_active = 0;
        p->contract.is_major = 0;
        p->is_on_secondary = 1;
        row.set(p);
        action_messages.clear();
        // Every move starts with the organisation's contract check; what it settles is
        // not the move's.
        top->check_organization_contracts();
        // Applied again because the contract check may have altered what the row set up. The
        // snapshot follows after it, so any difference found later comes from the move itself.
        row.set(p);
        const std::string before = state();
        PLAYER_ACTION_BASE base(id, 0, 3);
        EXPECT_FALSE(base.perform_action(row.id, 0, false)) << row.name;
        ASSERT_EQ(action_messages.size(), 1u) << row.name;
        EXPECT_EQ(action_messages[0], row.message) << row.name;
        EXPECT_TRUE(state() == before) << row.name;
        // A refusal must not leave a question behind that a later answer could confirm.
        EXPECT_FALSE(pending_action.question) << row.name;
    }
    // Off the disabled list too early, for the reserve roster or the active one.
    PLAYER* hurt = player_of(top, 3);
    hurt->injury_is_injured = 1;
    hurt->injury_dl_left = 5;
    // He remains on the disabled list after this block; the 40-man check further down relies on it
    // for its second case.
    top->place_on_disabled_list(hurt, false);
    for (int32_t id : {140, 141})
    {
        action_messages.clear();
        PLAYER_ACTION_BASE base(hurt->id, 0, 3);
        // Sent as already confirmed, which shows that a confirmation does not bypass the
        // eligibility check.
        EXPECT_FALSE(base.perform_action(id, 0, true));
        ASSERT_EQ(action_messages.size(), 1u) << id;
        EXPECT_EQ(action_messages[0],
                  "Attention: This player is not yet eligible to come off the DL. #30000055");
    }
    // Off the 40-man roster while active, or on the short disabled list.
    const std::pair<PLAYER*, const char*> staying[] = {
        {player_of(top, 1),
         "Attention: This player is still on the active roster, please demote him first before "
         "removing him from the 40-man roster! #30000065"},
        {hurt,
         "Attention: This player is on the 15-day DL, he needs to stay on the 40-man roster! #30000066"},
    };
    for (const auto& [who, message] : staying)
    {
        action_messages.clear();
        PLAYER_ACTION_BASE base(who->id, 0, 3);
        EXPECT_FALSE(base.perform_action(139, 0, true));
        ASSERT_EQ(action_messages.size(), 1u);
        EXPECT_EQ(action_messages[0], message);
        // The refusal must come before the removal, so his place is still there.
        EXPECT_TRUE(top->is_on_40_man_roster(who->id));
    }
    // A minor league general manager releases nobody.
    user->team_id = high_a->team_id;
    action_messages.clear();
    PLAYER_ACTION_BASE base(player_of(high_a, 0)->id, 0, 3);
    // The player belongs to the very club the user now runs, so the refusal rests on its being a
    // minor league club and not on ownership.
    EXPECT_FALSE(base.perform_action(129, 0, false));
    ASSERT_EQ(action_messages.size(), 1u);
    EXPECT_EQ(action_messages[0], "Information: You cannot release players as a minor league GM! #30000046");
}

// Each row rewrites the contract, the extension, the team's games and the league state, then
// compares the computed cost. After the table, the same cost is looked for in the question put to
// the user.
TEST_F(PlayerActionTest, TheReleaseCostsTheRestOfHisMajorLeagueContract)
{
    PLAYER* p = player_of(top, 5);
    LEAGUE* major = league(1);
    struct ROW
    {
        const char* name;
        // The current year costs the share of games still to play: 81 of 162 leaves half of
        // 1,000,000, or 500,000. With 200 of 162 the share stops at zero instead of turning
        // negative.
        int32_t games_played;
        // Zero must not lead to a division: the current year then counts nothing and the two later
        // years leave 2,000,000.
        int32_t schedule;
        uint8_t state;
        // In the offseason this decides about the last year: nothing is owed while the filing
        // event exists, and the full 1,000,000 once it is gone, although all 162 games are played.
        bool filing_pending;
        // A team option removes the last year from the sum: 500,000 + 1,000,000 instead of 500,000
        // + 2,000,000.
        uint8_t team_option;
        // Counted from zero, so 2 is the last of the three years.
        int32_t current_year;
        // Added in full on top of the running contract; 0 means no extension.
        int32_t extension_total;
        int64_t expense;
    };
    // Three years at 1,000,000 each.
    const ROW rows[] = {
        {"half the season played", 81, 162, 2, false, 0, 0, 0, 500000 + 2000000},
        {"a team option on the last year", 81, 162, 2, false, 1, 0, 0, 500000 + 1000000},
        {"with an extension", 81, 162, 2, false, 0, 0, 3000000, 500000 + 2000000 + 3000000},
        {"no games scheduled", 81, 0, 2, false, 0, 0, 0, 2000000},
        {"more games played than scheduled", 200, 162, 2, false, 0, 0, 0, 2000000},
        {"offseason, filing still pending, last year", 162, 162, 4, true, 0, 2, 0, 0},
        {"offseason, filing done, last year", 162, 162, 4, false, 0, 2, 0, 1000000},
    };
    for (const ROW& row : rows)
    {
        // A fresh object keeps years, options and salaries of the previous row out of this one.
        p->contract = PLAYER_CONTRACT();
        p->contract.is_major = 1;
        p->contract.years = 3;
        p->contract.current_year = static_cast<uint8_t>(row.current_year);
        p->contract.season_year = 2010;
        p->contract.last_year_team_option = row.team_option;
        for (int32_t y = 0; y < 3; ++y)
            p->contract.set_salary(y, 1000000);
        p->contract_extension = PLAYER_CONTRACT();
        // The extension counts as a major league one only when the row gives it an amount below.
        p->contract_extension.is_major = 0;
        if (row.extension_total > 0)
        {
            p->contract_extension.is_major = 1;
            p->contract_extension.years = 1;
            p->contract_extension.set_salary(0, row.extension_total);
        }
        top->record.g = static_cast<int16_t>(row.games_played);
        major->rules_schedule_games_per_team = static_cast<uint16_t>(row.schedule);
        major->league_state = row.state;
        // Removes the filing event a previous row may have added; otherwise the last row would
        // still find it pending.
        database->world->delete_events(17, 1);
        if (row.filing_pending)
        {
            auto* event = new LEAGUE_EVENT();
            event->type = 17;
            event->league_id = 1;
            event->start_date.set_date_and_time(1, 11, 2010, 0, 0, 0);
            database->world->events.add(event);
        }
        PLAYER_ACTION_BASE base(p->id, 0, 3);
        EXPECT_EQ(base.compute_release_expense(), row.expense) << row.name;
    }
    // The question names the cost, but never for a career-ending injury.
    major->league_state = 2;
    // Back to the first row's case, since the loop ended in the offseason: the cost is 2,500,000
    // again, so there is an amount to name.
    top->record.g = 81;
    major->rules_schedule_games_per_team = 162;
    p->contract_extension = PLAYER_CONTRACT();
    p->contract_extension.is_major = 0;
    p->contract.current_year = 0;
    PLAYER_ACTION_BASE base(p->id, 0, 3);
    // False here means that the move was not carried out but turned into a question.
    EXPECT_FALSE(base.perform_action(129, 0, false));
    EXPECT_TRUE(pending_action.question);
    EXPECT_NE(std::string(pending_action.question_text.c_str()).find(" This will add "), std::string::npos);
    p->injury_career_ending = 1;
    base.perform_action(129, 0, false);
    // The same action object now asks without the cost, although the injury was set after it was
    // built. The exact comparison rules out any added sentence.
    EXPECT_EQ(std::string(pending_action.question_text.c_str()),
              "Do you really want to release " + std::string(p->get_full_name(false).c_str()) + "?");
}

// Both players fail at the same full active roster but start from different 40-man states, so the
// outcome shows whether the failed move leaves that state as it found it.
TEST_F(PlayerActionTest, AFailedActivationKeepsOnlyTheFortyManPlaceItFound)
{
    // The active roster is full (25 of 25).
    league(1)->rules_active_roster_limit = 25;
    PLAYER* kept = player_of(top, 30);  // designated, already on the 40-man roster
    PLAYER* added = player_of(top, 31); // designated, off the 40-man roster
    kept->designated_for_assignment = 1;
    added->designated_for_assignment = 1;
    // The only difference between the two: this one has no 40-man place of his own before the
    // attempt.
    top->remove_from_40_man_roster(added);
    for (PLAYER* p : {kept, added})
    {
        action_messages.clear();
        PLAYER_ACTION_BASE base(p->id, 0, 3);
        // Already confirmed, so the move runs through to the roster limit instead of stopping at a
        // question.
        EXPECT_FALSE(base.perform_action(141, 0, true));
        ASSERT_EQ(action_messages.size(), 1u);
        EXPECT_EQ(action_messages[0], "Attention: An error occurred, the active roster is full. #30000060");
    }
    EXPECT_TRUE(top->is_on_40_man_roster(kept->id));
    // A place gained on the way to the active roster must be gone again, while the place the other
    // player already had must survive.
    EXPECT_FALSE(top->is_on_40_man_roster(added->id));
}

// An answer carries a copy of the question it belongs to. It must do nothing when the token, the
// manager or the page no longer fits, and nothing when it is given a second time.
TEST_F(PlayerActionTest, AnAnswerActsOnlyOnItsOwnQuestionOnce)
{
    PLAYER* p = player_of(top, 35);
    p->is_on_secondary = 1;
    // Asks for a release without confirming it and returns the pending question by value, so the
    // copy survives when the shared one is replaced or cleared.
    auto ask = [&]
    {
        PLAYER_ACTION_BASE base(p->id, 0, 3);
        EXPECT_FALSE(base.perform_action(129, 0, false));
        EXPECT_EQ(pending_action.action_id, 129);
        EXPECT_NE(pending_action.token, 0u);
        return pending_action;
    };
    // A foreign token, an answer after the manager changed: nothing.
    PENDING_ACTION asked = ask();
    const std::string before = state();
    PENDING_ACTION forged = asked;
    // Everything but the token matches, so the token alone must cause the rejection.
    forged.token = asked.token + 7;
    perform_pending_player_action(3, forged, true);
    EXPECT_TRUE(state() == before);
    // Asked anew so that this case has a current token and only the change of manager can stop it.
    // The earlier snapshot still applies because asking leaves the game state alone.
    asked = ask();
    database->current_manager = other_user.get();
    perform_pending_player_action(3, asked, true);
    EXPECT_TRUE(state() == before);
    // The user must be back in charge before the next question is asked.
    database->current_manager = user.get();
    // A new page forgets the question (building it prepares the listed players).
    asked = ask();
    show(top, 4);
    // Taken after the page is built; comparing with the earlier snapshot would blame the answer
    // for what the page prepared.
    const std::string shown = state();
    perform_pending_player_action(3, asked, true);
    EXPECT_TRUE(state() == shown);
    // Its own answer acts, once.
    asked = ask();
    perform_pending_player_action(3, asked, true);
    EXPECT_TRUE(state() != before);
    EXPECT_EQ(p->team_id == top->team_id, false);
    const std::string after = state();
    // The same copy is sent once more: the first answer used the question up, so the player is not
    // released twice.
    perform_pending_player_action(3, asked, true);
    EXPECT_TRUE(state() == after);
}

// Walks through the rules one switch at a time and restores each before the next group, because
// they all share one league and world.
TEST_F(PlayerActionTest, SigningsClaimsTradesAndScoutingAreOfferedByTheirRules)
{
    // A free agent: an offer in a league with finances, a signing without.
    auto* free = new PLAYER();
    database->add_player(free);
    free->free_agent = 1;
    free->league_id = 1;
    league(1)->rules_financials = true;
    std::set<int32_t> ids = offered(free->id, 0, 3, 4);
    // The two entries exclude each other: 4 is the offer with finances on, 5 the direct signing
    // with them off.
    EXPECT_TRUE(ids.count(4) && !ids.count(5));
    league(1)->rules_financials = false;
    ids = offered(free->id, 0, 3, 4);
    EXPECT_TRUE(ids.count(5) && !ids.count(4));
    // In an online league only the commissioner signs.
    database->world->online_league_mode = 1;
    // Finances are still off here, so 5 would be offered but for the online league and a user
    // without commissioner mode.
    EXPECT_FALSE(offered(free->id, 0, 3, 4).count(5));
    database->world->online_league_mode = 0;
    league(1)->rules_financials = true;

    // Trades: another organisation's player is traded for, one's own traded away and
    // shopped around while shop-arounds are left.
    PLAYER* theirs = player_of(rival, 0);
    PLAYER* own = player_of(top, 0);
    ids = offered(theirs->id, 0, 3, 4);
    EXPECT_TRUE(ids.count(123) && !ids.count(124) && !ids.count(125));
    ids = offered(own->id, 0, 3, 4);
    EXPECT_TRUE(!ids.count(123) && ids.count(124) && ids.count(125) && ids.count(6));
    // The entry goes as soon as the count reaches zero, even though trading itself is still
    // allowed.
    user->shop_around_left = 0;
    EXPECT_FALSE(offered(own->id, 0, 3, 4).count(125));
    league(1)->rules_trading = false;
    EXPECT_FALSE(offered(theirs->id, 0, 3, 4).count(123));
    league(1)->rules_trading = true;

    // A claim on another organisation's waived player with days left.
    theirs->is_on_waivers = 1;
    // Both conditions are needed: being on waivers with no days left gives no claim, as the second
    // check shows.
    theirs->days_on_waivers_left = 2;
    EXPECT_TRUE(offered(theirs->id, 0, 3, 4).count(122));
    theirs->days_on_waivers_left = 0;
    EXPECT_FALSE(offered(theirs->id, 0, 3, 4).count(122));

    // A scouting report needs the complete scouting system and a head scout.
    database->world->complete_scouting_system = 1;
    // The scouting system is on but the club has no head scout yet, so the report is missing.
    EXPECT_FALSE(offered(own->id, 0, 3, 4).count(116));
    auto* scout = new COACH();
    database->add_coach(scout);
    // The club refers to its scout by id, read here after the coach has joined the database.
    top->head_scout = scout->id;
    EXPECT_TRUE(offered(own->id, 0, 3, 4).count(116));
    // The scout stays in place, so this shows that he is not enough without the system.
    database->world->complete_scouting_system = 0;
    EXPECT_FALSE(offered(own->id, 0, 3, 4).count(116));
}

// The letters, notices and news of the routines, one golden file per family: every
// field, the deliveries, subject and body of each case, with the test text file's texts
// naming the category and the objects each text was given.
#include <string>

#include "letter_fixture.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/trades/trade.h"
#include "season/news/compensation_option_letters.h"
#include "season/news/contract_messages.h"
#include "season/news/injury_suspension_news.h"
#include "season/news/league_office_notices.h"
#include "season/news/owner_letters.h"
#include "season/news/player_letters.h"
#include "season/news/player_transaction_letter.h"
#include "season/news/trade_messages.h"
#include "season/news/waiver_notices.h"

namespace letter_golden_test
{
using letter_fixture::expect_golden;
using letter_fixture::LETTER_CASES;

// Each test fills a table of closures and runs nothing until run_cases walks it in the last steps.
// Googletest builds a new fixture object for each test, so state is shared between the cases of
// one test but not between tests. Moving or adding a case can therefore change the golden text of
// the cases after it.
class LetterGoldenTest : public letter_fixture::LetterTest
{
  protected:
    // Beta runs without a manager unless a case hands it to Hank.
    void hand_beta_to_hank()
    {
        // Beta's own human_team and human_id are left as they are. Only Hank's team_id points to
        // Beta, which is the state the fallback cases need: a club that names no manager but is
        // the current manager's.
        alpha->human_team = 0;
        alpha->human_id = 0;
        hank->team_id = 2;
    }

    // Puts back the three values that SetUp gave. A case that calls hand_beta_to_hank has to end
    // with this, or the later cases would post for an Alpha without a manager.
    void give_alpha_back()
    {
        alpha->human_team = 1;
        alpha->human_id = 1;
        hank->team_id = 1;
    }

    // The offer is always for player, from Alpha and over three years; a case that needs another
    // club overwrites contract_team_id afterwards. It is returned by value, so each case owns its
    // offer and lends out its address only during the call.
    CONTRACT_OFFER make_offer(uint8_t kind, uint8_t major, int16_t code, int16_t times)
    {
        CONTRACT_OFFER offer;
        offer.player_id = player->id;
        offer.contract_team_id = alpha->team_id;
        offer.offer_kind = kind;
        offer.is_major = major;
        offer.reply_code = code;
        offer.times_offered = times;
        offer.years = 3;
        return offer;
    }
};

TEST_F(LetterGoldenTest, WaiverNotices)
{
    LETTER_CASES cases;
    // The closures run long after this loop has ended, so days is captured by value. A capture by
    // reference would refer to a variable that is gone by then. The same holds for the other loops
    // that fill a table.
    for (int32_t days : {0, 1, 3})
        cases.push_back({"claim with " + std::to_string(days) + " days left", [this, days]
                         {
                             player->days_on_waivers_left = static_cast<uint8_t>(days);
                             player->irrevocable_waivers = 0;
                             post_waiver_claim_message(alpha, beta, player);
                         }});
    // The loop before leaves days_on_waivers_left at 3, so compared with the last of its cases
    // only the irrevocable flag differs here. The flag stays 1 for the rest of the table.
    cases.push_back({"claim on irrevocable waivers", [this]
                     {
                         player->irrevocable_waivers = 1;
                         post_waiver_claim_message(alpha, beta, player);
                     }});
    cases.push_back(
        {"invalid claim of the human club", [this] { post_waiver_claim_invalid_message(alpha, player); }});
    cases.push_back({"revoked claim", [this] { post_waiver_claim_revoked_message(alpha, beta, player); }});
    cases.push_back({"accepted claim", [this] { post_waiver_claim_accepted_message(alpha, beta, player); }});
    cases.push_back(
        {"executed claim, two blanks", [this] { post_waiver_claim_executed_message(alpha, beta, player); }});
    cases.push_back({"invalid claim, no manager: falls back to the current manager of the club", [this]
                     {
                         hand_beta_to_hank();
                         post_waiver_claim_invalid_message(beta, player);
                         give_alpha_back();
                     }});
    cases.push_back({"executed claim, no manager and not the current manager's club: manager 0", [this]
                     {
                         // Hank is at Alpha, so Beta has neither a manager of its own nor the
                         // current one to fall back on. The team is set again here so that the
                         // case doesn't depend on the one before having restored it.
                         hank->team_id = 1;
                         post_waiver_claim_executed_message(beta, alpha, player);
                     }});
    // Both clubs name manager 1, and the two calls swap the clubs, so the golden text shows the
    // message from either side. Beta's two fields are not reset: the completed trade in the next
    // case also runs with two human clubs.
    cases.push_back({"waiver trade cancelled, both sides human", [this]
                     {
                         alpha->human_team = 1;
                         alpha->human_id = 1;
                         beta->human_team = 1;
                         beta->human_id = 1;
                         post_waiver_trade_cancelled_message(alpha, beta);
                         post_waiver_trade_cancelled_message(beta, alpha);
                     }});
    cases.push_back({"waiver trade completed", [this] { post_waiver_trade_completed_message(alpha, beta); }});
    expect_golden(run_cases(cases), "waiver_notices.txt");
}

TEST_F(LetterGoldenTest, ArbitrationAndRule5Notices)
{
    LETTER_CASES cases;
    cases.push_back({"arbitration award", [this]
                     {
                         // The salary set here stays in the contract. The next case only lowers
                         // years to 0 and leaves salary0 at 1250000, so an amount of 0 in its text
                         // shows that the length of the contract decides, not a missing salary.
                         player->contract.years = 1;
                         player->contract.current_year = 0;
                         player->contract.salary0 = 1250000;
                         post_arbitration_decision_message(player, alpha);
                     }});
    cases.push_back({"arbitration without a contract: money of 0", [this]
                     {
                         player->contract.years = 0;
                         post_arbitration_decision_message(player, alpha);
                     }});
    cases.push_back({"rule 5 loss", [this] { post_rule5_loss_message(alpha, player); }});
    expect_golden(run_cases(cases), "arbitration_rule5_notices.txt");
}

TEST_F(LetterGoldenTest, ContractMessages)
{
    // Read once, before the career is extended and before a case runs, so the three cases for
    // answer code 2 count from the same number. With a patience of 4 they would use 2, 3 and 4
    // offers.
    const int32_t patience = player->get_offer_patience(alpha->team_id);
    // A career long enough for the career sentence of the off-season news.
    add_batting_year(player, news_fixture::SEASON - 1, 120);
    LETTER_CASES cases;
    // Two states, two values of made and two kinds give eight cases, the first being "offer made,
    // extension, league state 1". The state is the outermost loop, so the league is left in state
    // 2 for the cases that follow.
    for (uint8_t state : {1, 2})
        for (bool made : {true, false})
            for (uint8_t kind : {CONTRACT_OFFER_EXTENSION, CONTRACT_OFFER_NEW_CONTRACT})
                cases.push_back({std::string(made ? "offer made" : "contract signed") +
                                     (kind == CONTRACT_OFFER_EXTENSION ? ", extension" : ", new contract") +
                                     ", league state " + std::to_string(state),
                                 [this, state, made, kind]
                                 {
                                     atlantic->league_state = state;
                                     const CONTRACT_OFFER offer = make_offer(kind, 1, 0, 1);
                                     post_contract_message(player, alpha, atlantic, &offer, made);
                                 }});
    cases.push_back({"season news of a player below the season sentence's games", [this]
                     {
                         // SetUp gave this pitcher a year with 12 and 40. It has to be cleared
                         // before the smaller year with 4 and 10 is added, or the old figures
                         // would still be there to lift him over the limit. The later cases of
                         // this table are about player, so the change doesn't reach them.
                         atlantic->league_state = 2;
                         clear_yearly_records(opposing_pitcher);
                         add_pitching_year(opposing_pitcher, news_fixture::SEASON, 4, 10);
                         const CONTRACT_OFFER offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 1, 0, 1);
                         post_contract_message(opposing_pitcher, beta, atlantic, &offer, true);
                     }});
    // Code 2 is not in this list because its case depends on how times_offered compares with the
    // player's patience; the loop with behind covers it.
    for (int16_t code : {1, 3, 6, 7, 8, 10, 11, 4})
        cases.push_back({"answer code " + std::to_string(code) + ", major", [this, code]
                         {
                             const CONTRACT_OFFER offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 1, code, 1);
                             post_offer_answer_message(player, alpha, atlantic, &offer);
                         }});
    // The same code and count as the first case of the loop above, with only is_major turned to 0,
    // so a difference between the two golden blocks comes from the level of the contract.
    cases.push_back({"answer code 1, minor league offer", [this]
                     {
                         const CONTRACT_OFFER offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 0, 1, 1);
                         post_offer_answer_message(player, alpha, atlantic, &offer);
                     }});
    for (int32_t behind : {2, 1, 0})
        cases.push_back(
            {"answer code 2, offers = patience - " + std::to_string(behind), [this, patience, behind]
             {
                 const CONTRACT_OFFER offer =
                     make_offer(CONTRACT_OFFER_NEW_CONTRACT, 1, 2, static_cast<int16_t>(patience - behind));
                 post_offer_answer_message(player, alpha, atlantic, &offer);
             }});
    cases.push_back({"superseded: Beta's offer now favoured, Alpha's manager told", [this]
                     {
                         // Both offers start out as Alpha's, and only the new one is moved to
                         // Beta. The old offer thus still names Alpha, the club whose manager is
                         // to be told.
                         const CONTRACT_OFFER old_offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 1, 1, 1);
                         CONTRACT_OFFER new_offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 1, 1, 1);
                         new_offer.contract_team_id = beta->team_id;
                         post_offer_superseded_message(player, beta, atlantic, &new_offer, &old_offer);
                     }});
    cases.push_back({"signed elsewhere, human club told",
                     [this] { post_signed_elsewhere_message(player, alpha, beta); }});
    // The clubs are swapped compared with the case before: Beta is now the club to be told, and
    // neither its own fields nor Hank's team lead to a manager. The golden file records this as
    // "(nothing posted)".
    cases.push_back({"signed elsewhere, computer club: nothing", [this]
                     {
                         hank->team_id = 1;
                         post_signed_elsewhere_message(player, beta, alpha);
                     }});
    // The call is the same as in the case before and only Hank's club differs, so the two blocks
    // together show that the fallback alone brings the message about.
    cases.push_back({"signed elsewhere, the current manager's club without human_team: fallback", [this]
                     {
                         hand_beta_to_hank();
                         post_signed_elsewhere_message(player, beta, alpha);
                         give_alpha_back();
                     }});
    cases.push_back({"thanks, major league contract", [this]
                     {
                         const CONTRACT_OFFER offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 1, 1, 1);
                         post_signing_thanks_message(player, alpha, atlantic, &offer);
                     }});
    cases.push_back({"thanks, minor league contract", [this]
                     {
                         const CONTRACT_OFFER offer = make_offer(CONTRACT_OFFER_NEW_CONTRACT, 0, 1, 1);
                         post_signing_thanks_message(player, alpha, atlantic, &offer);
                     }});
    expect_golden(run_cases(cases), "contract_messages.txt");
}

TEST_F(LetterGoldenTest, CompensationAndOptionLetters)
{
    LETTER_CASES cases;
    // Each round adds a pair of cases, one for receiving and one for giving. Alpha has the manager
    // in both, so it stands second among the clubs in the first call and first in the second.
    for (int32_t round : {1, 2, 11})
    {
        cases.push_back({"compensation received, round " + std::to_string(round),
                         [this, round] { post_compensation_received_message(player, beta, alpha, round); }});
        cases.push_back({"compensation given, round " + std::to_string(round),
                         [this, round] { post_compensation_given_message(player, alpha, beta, round); }});
    }
    cases.push_back(
        {"player option executed", [this] { post_player_option_executed_message(alpha, player); }});
    cases.push_back({"player option voided", [this] { post_player_option_voided_message(alpha, player); }});
    // This case and the next set last_year_player_option themselves, once to 0 and once to 1,
    // rather than rely on what the option letters before them left in the contract. The call is
    // otherwise the same.
    cases.push_back({"team option, no player option", [this]
                     {
                         player->contract.last_year_player_option = 0;
                         post_team_option_decision_message(alpha, player);
                     }});
    cases.push_back({"team option, the player announced he stays", [this]
                     {
                         player->contract.last_year_player_option = 1;
                         post_team_option_decision_message(alpha, player);
                     }});
    expect_golden(run_cases(cases), "compensation_option_letters.txt");
}

TEST_F(LetterGoldenTest, OwnerLetters)
{
    LETTER_CASES cases;
    // The six cases cover 0 to 5 with both ends included. Each closure sets the field just before
    // posting, since setting it while the table is built would leave 5 in force for all of them.
    for (int16_t expectation = 0; expectation <= 5; ++expectation)
        cases.push_back({"expectation " + std::to_string(expectation), [this, expectation]
                         {
                             alpha->finances.owner_expectation = expectation;
                             post_owner_expectation_message(alpha);
                         }});
    cases.push_back({"budget", [this]
                     {
                         alpha->finances.budget = 61500000;
                         post_owner_budget_message(alpha);
                     }});
    // The composer gets the new value from the club and the direction from the flag, true for a
    // drop and false for a rise. The old value is not passed, so flag and value have to be chosen
    // to fit each other. The market cases follow the same rule.
    cases.push_back({"loyalty drops to 6", [this]
                     {
                         alpha->finances.fan_loyalty = 6;
                         post_fan_loyalty_message(alpha, true);
                     }});
    cases.push_back({"loyalty rises to 7", [this]
                     {
                         alpha->finances.fan_loyalty = 7;
                         post_fan_loyalty_message(alpha, false);
                     }});
    for (int16_t market : {10, 11})
        cases.push_back({"market rises to " + std::to_string(market), [this, market]
                         {
                             alpha->finances.market = market;
                             post_market_size_message(alpha, false);
                         }});
    cases.push_back({"market drops to 4", [this]
                     {
                         alpha->finances.market = 4;
                         post_market_size_message(alpha, true);
                     }});
    // Six levels and three kinds give 18 cases. The kind becomes two flags: 0 sets the last one
    // (extension), 1 sets the one before it (loss), and 2 sets neither, which stands for an
    // acquisition.
    for (int32_t level : {2, 3, 4, 5, 6, 7})
        for (int32_t kind = 0; kind < 3; ++kind)
        {
            static const char* const kinds[] = {"extension", "loss", "acquisition"};
            cases.push_back({std::string("fan reaction, ") + kinds[kind] + ", level " + std::to_string(level),
                             [this, level, kind]
                             { post_fan_reaction_message(alpha, player, level, kind == 1, kind == 0); }});
        }
    // The loop above never sets both flags at once. This case fixes which of them wins, so a
    // change in the order of the tests inside the composer would show up here.
    cases.push_back({"extension and loss flags both set: the extension",
                     [this] { post_fan_reaction_message(alpha, player, 4, true, true); }});
    // Five calls share one case, and "(nothing posted)" appears only if all of them stay silent. A
    // letter from just one of them would take its place in the golden text.
    cases.push_back({"a computer club gets no owner letter", [this]
                     {
                         post_owner_expectation_message(beta);
                         post_owner_budget_message(beta);
                         post_fan_loyalty_message(beta, true);
                         post_market_size_message(beta, true);
                         post_fan_reaction_message(beta, player, 6, false, false);
                     }});
    expect_golden(run_cases(cases), "owner_letters.txt");
}

TEST_F(LetterGoldenTest, PlayerLettersAndMoodNews)
{
    LETTER_CASES cases;
    cases.push_back({"contract year, left fielder", [this] { post_contract_year_message(player, hank); }});
    cases.push_back(
        {"veteran, starting pitcher", [this] { post_veteran_personal_message(opposing_pitcher, hank); }});
    cases.push_back({"losing team, shortstop", [this]
                     {
                         // The position is not put back, so the role complaints and the trade
                         // demand letter below are also written for a player at position 6.
                         player->position = 6;
                         post_losing_team_complaint_message(player, hank);
                     }});
    for (uint8_t expectation = 1; expectation <= 9; ++expectation)
        cases.push_back({"role complaint, expectation " + std::to_string(expectation), [this, expectation]
                         {
                             player->expectation = expectation;
                             post_role_complaint_message(player, hank, false);
                         }});
    // The loop before ends with expectation 9, so 3 is set anew. Compared with the role complaint
    // for expectation 3, only the last argument differs, and it turns the complaint into a demand.
    cases.push_back({"trade demand letter", [this]
                     {
                         player->expectation = 3;
                         post_role_complaint_message(player, hank, true);
                     }});
    cases.push_back(
        {"trade demand news of a computer club", [this] { post_trade_demand_news(opposing_pitcher, beta); }});
    // The earlier year is added inside the closure, so it counts only from this case on.
    // ContractMessages adds the same year before its table runs, where it holds for all cases.
    cases.push_back({"veteran news with his career sentence", [this]
                     {
                         add_batting_year(player, news_fixture::SEASON - 1, 120);
                         post_veteran_announcement_news(player, alpha, atlantic);
                     }});
    // The pitcher has just the one year from SetUp, which gives no career sentence; the case holds
    // on to how the text ends without it.
    cases.push_back({"veteran news without a sentence ends in two line breaks",
                     [this] { post_veteran_announcement_news(opposing_pitcher, beta, atlantic); }});
    expect_golden(run_cases(cases), "player_letters.txt");
}

TEST_F(LetterGoldenTest, TradeMessages)
{
    // Ages and positions of the fixture's other players, and two more for a full side.
    const uint8_t positions[] = {0, 7, 1, 2, 6, 8, 3, 9, 1};
    // The ages become 21 to 28, a different one for each player, so a mixed-up player shows in the
    // text. The table of positions is indexed by id; players 1 and 2 keep their own position, so
    // its first three entries are not read.
    for (int32_t id = 1; id <= 8; ++id)
    {
        PLAYER* p = database->get_player(id);
        p->age = static_cast<int16_t>(20 + id);
        if (id > 2)
            p->position = positions[id];
        // A pitcher gets a role only if he has none, which keeps the role 11 that SetUp gave to
        // opposing_pitcher.
        if (p->position == 1 && p->role == 0)
            p->role = 12;
    }
    // The full side further down lists ids 1 to 10. The loop above covers the first eight, and
    // these two fill the places of 9 and 10.
    for (const char* last : {"Ives", "Jones"})
        make_player(*database, "Joe", last, false)->position = 4;
    // Alpha is side 0 and Beta side 1. The ids fill each side from slot 0: trade_of({1, 3}, {2})
    // puts 1 and 3 in the first two slots of side 0 and 2 in the first slot of side 1. Each call
    // returns a new trade, so the picks and cash a case adds don't reach the next one.
    auto trade_of = [this](std::initializer_list<int32_t> side0, std::initializer_list<int32_t> side1)
    {
        TRADE trade(alpha->team_id, beta->team_id);
        trade.id = 7;
        int32_t i = 0;
        for (int32_t id : side0)
            trade.player_ids[0][i++] = id;
        i = 0;
        for (int32_t id : side1)
            trade.player_ids[1][i++] = id;
        return trade;
    };
    LETTER_CASES cases;
    cases.push_back({"news: cash only against a player", [this, trade_of]
                     {
                         TRADE trade = trade_of({}, {2});
                         trade.cash[0] = 1500000;
                         post_trade_news(&trade);
                     }});
    // The first index of draft_pick_rounds is the side and the value is the round. Here Beta gives
    // a pick of round 1, placed in the second slot, and 500000 in cash, while Alpha gives player
    // 1.
    cases.push_back({"news: a first-round pick and cash, the comma in the money stays", [this, trade_of]
                     {
                         TRADE trade = trade_of({1}, {});
                         trade.draft_pick_rounds[1][1] = 1;
                         trade.cash[1] = 500000;
                         post_trade_news(&trade);
                     }});
    cases.push_back({"news: a last player whose name holds a comma keeps it", [this, trade_of]
                     {
                         // Player 3 also appears in later cases, so his name is copied before the
                         // change and set back after the post. The comma in the new name checks
                         // that it is not taken for one that separates the players of the list.
                         PLAYER* p = database->get_player(3);
                         const std::string last = p->get_last_name();
                         ASSERT_TRUE(p->set_last_name("Cole, Jr.", database));
                         TRADE trade = trade_of({1, 3}, {2});
                         post_trade_news(&trade);
                         ASSERT_TRUE(p->set_last_name(last.c_str(), database));
                     }});
    cases.push_back({"news: two players a side and two picks of side 0, the minor leaguer's two blanks",
                     [this, trade_of]
                     {
                         // The level makes Beta's players minor leaguers for this one post. It
                         // goes back to 1 at once, since the news cases that follow expect a major
                         // league club.
                         beta->level = 3;
                         TRADE trade = trade_of({1, 3}, {2, 4});
                         trade.draft_pick_rounds[0][0] = 2;
                         trade.draft_pick_rounds[0][3] = 3;
                         post_trade_news(&trade);
                         beta->level = 1;
                     }});
    // Four players and two make six, one more than the five ids the message is expected to keep.
    // The case fixes which one drops out of the players field.
    cases.push_back({"news: six players, five ids kept", [this, trade_of]
                     {
                         TRADE trade = trade_of({1, 3, 5, 6}, {2, 4});
                         post_trade_news(&trade);
                     }});
    cases.push_back({"news: a missing club posts nothing", [this, trade_of]
                     {
                         TRADE trade = trade_of({1}, {2});
                         // No club has the id 99, so the lookup of the second side fails although
                         // its players are valid. The trade is local to the case, and nothing has
                         // to be restored.
                         trade.team_ids[1] = 99;
                         post_trade_news(&trade);
                     }});
    // Beta proposes, yet it is side 1 of this trade, so the composer has to find the proposer's
    // side by team id. The picks lie in slots 2 and 4 with empty slots around them, which checks
    // that gaps are skipped.
    cases.push_back({"proposal: two picks, both named as the news names them; no general manager",
                     [this, trade_of]
                     {
                         beta->level = 3;
                         TRADE trade = trade_of({1}, {2});
                         trade.draft_pick_rounds[0][2] = 2;
                         trade.draft_pick_rounds[0][4] = 4;
                         trade.cash[0] = 500000;
                         post_trade_proposal_message(beta, alpha, &trade);
                         beta->level = 1;
                     }});
    // The trade is built by hand because here the proposer is side 0, the reverse of what trade_of
    // gives. The general manager is taken away again afterwards, so the reactions below come from
    // a Beta without one.
    cases.push_back({"proposal from a club with a general manager, side 1 gives nothing", [this, trade_of]
                     {
                         beta->general_manager = 1;
                         TRADE trade(beta->team_id, alpha->team_id);
                         trade.id = 8;
                         trade.player_ids[0][0] = 2;
                         post_trade_proposal_message(beta, alpha, &trade);
                         beta->general_manager = 0;
                     }});
    for (int32_t verdict : {5, 4, 3, 2, 1, 0})
        cases.push_back({"reaction, verdict " + std::to_string(verdict), [this, trade_of, verdict]
                         {
                             TRADE trade = trade_of({1}, {2});
                             post_trade_reaction_message(alpha, beta, &trade, verdict);
                         }});
    // Ten players fill side 0, which leaves no room for the suggestion search to add one. The
    // texts of the nine refusals then differ by verdict alone.
    for (int32_t verdict : {-1, -2, -3, -4, -5, -6, -7, -8, -9})
        cases.push_back({"refusal, verdict " + std::to_string(verdict) + ", a full side: no suggestion",
                         [this, trade_of, verdict]
                         {
                             TRADE trade = trade_of({1, 3, 5, 6, 7, 8, 9, 10, 4, 2}, {});
                             post_trade_reaction_message(alpha, beta, &trade, verdict);
                         }});
    // Verdict -2 occurs in the loop above as well, but here side 0 holds a single player and has
    // free slots. Comparing the two blocks shows what the search adds to the letter.
    cases.push_back({"refusal with room on the proposing side: the suggestion search runs", [this, trade_of]
                     {
                         TRADE trade = trade_of({1}, {2});
                         post_trade_reaction_message(alpha, beta, &trade, -2);
                     }});
    expect_golden(run_cases(cases), "trade_messages.txt");
}

TEST_F(LetterGoldenTest, PlayerTransactionLetter)
{
    // Beta is Alpha's affiliate, run by Hank; Carl Coach is Alpha's general manager.
    beta->parent_team_id = alpha->team_id;
    // Both clubs now name manager 1, while Hank's own team_id stays at Alpha. The letter about
    // Beta's players therefore reaches him through Beta's human_id.
    beta->human_team = 1;
    beta->human_id = 1;
    LETTER_CASES cases;
    cases.push_back({"only players lost today", [this]
                     {
                         beta->players_lost_text.assign("Lost LF <J. Abel:player#1> (released).\n");
                         post_player_transaction_message(beta);
                     }});
    cases.push_back({"both logs, signed by the general manager", [this]
                     {
                         // The general manager is not removed after this case, so the next letter
                         // is signed by him as well.
                         alpha->general_manager = 1;
                         beta->players_received_text.assign("Received SP <J. Baker:player#2> (signed FA).\n");
                         beta->players_lost_text.assign("Lost LF <J. Abel:player#1> to AAA Alpha.\n");
                         post_player_transaction_message(beta);
                     }});
    cases.push_back({"a second letter the same day lists only the later moves", [this]
                     {
                         // Only the received log is filled here. The lost log was last set by the
                         // case before, so its line about player 1 would turn up again if posting
                         // a letter did not empty the logs.
                         beta->players_received_text.assign("Received C <J. Cole:player#3> from Alpha.\n");
                         post_player_transaction_message(beta);
                     }});
    cases.push_back({"no manager behind the id: nothing, the logs stay", [this]
                     {
                         // No manager has the id 9. The golden text can only show that nothing was
                         // posted, so the check that the log was kept has to be made here. The id
                         // is not restored, which is why this case comes last.
                         beta->human_id = 9;
                         beta->players_lost_text.assign("Lost C <J. Cole:player#3> (Trade).\n");
                         post_player_transaction_message(beta);
                         EXPECT_STRNE(beta->players_lost_text.c_str(), "");
                     }});
    expect_golden(run_cases(cases), "player_transaction_letter.txt");
}

TEST_F(LetterGoldenTest, InjuryAndSuspensionNews)
{
    LETTER_CASES cases;
    // The first three cases build on each other. Both flags are set here, the second case clears
    // only the career flag, and the third clears the day-to-day flag too, so they run through 1/1,
    // 0/1 and 0/0 and show which flag wins.
    cases.push_back({"in a game, career-ending and day-to-day: career-ending", [this]
                     {
                         player->injury_career_ending = 1;
                         player->injury_dtd_injury = 1;
                         post_injury_message(player, alpha, beta, nullptr, false, "");
                     }});
    cases.push_back({"in a game, day-to-day", [this]
                     {
                         player->injury_career_ending = 0;
                         post_injury_message(player, alpha, beta, nullptr, false, "");
                     }});
    cases.push_back({"in a game, any other injury", [this]
                     {
                         player->injury_dtd_injury = 0;
                         post_injury_message(player, alpha, beta, nullptr, false, "");
                     }});
    // A null opponent marks an injury away from games. The flag before the text tells illness from
    // injury, and the injury case below also passes a description for the subject.
    cases.push_back({"away from games, illness",
                     [this] { post_injury_message(player, alpha, nullptr, nullptr, true, ""); }});
    cases.push_back({"away from games, injury: title case in the subject", [this] {
                         post_injury_message(player, alpha, nullptr, nullptr, false,
                                             "broken wrist while skiing");
                     }});
    cases.push_back({"brawl: news naming only the batting club's league", [this]
                     {
                         // Both clubs normally play in the same league. Moving Beta to the other
                         // one for this post lets the golden text show which of the two leagues
                         // the news names.
                         beta->league_id = news_fixture::PACIFIC;
                         player->games_suspended = 5;
                         opposing_pitcher->games_suspended = 5;
                         post_brawl_suspension_news(player, alpha, opposing_pitcher, beta);
                         beta->league_id = news_fixture::ATLANTIC;
                     }});
    cases.push_back({"strike call ejection", [this]
                     {
                         player->games_suspended = 3;
                         post_ejection_suspension_news(player, alpha, beta, nullptr);
                     }});
    // One call posts two messages, and run_cases prints them in the order they were added, so
    // swapping the news and the notice would change the golden text.
    cases.push_back({"drug test: news, then the notice", [this]
                     {
                         player->games_suspended = 10;
                         post_drug_suspension_news(player, alpha);
                     }});
    cases.push_back({"notice after a game suspension", [this]
                     {
                         player->position = 1;
                         player->role = 13;
                         player->games_suspended = 4;
                         post_suspension_notice(player, false);
                         player->position = 7;
                     }});
    // The pitcher still has the five games from the brawl case, so the silence comes from his club
    // having no manager and not from a missing suspension.
    cases.push_back({"notice of a computer club's player: nothing",
                     [this] { post_suspension_notice(opposing_pitcher, false); }});
    expect_golden(run_cases(cases), "injury_suspension_news.txt");
    // The messages don't contain the player's history, so the golden file can't cover this entry.
    // It is checked after run_cases, since the drug test case writes it with the 10 games set
    // there.
    EXPECT_NE(history().find("Suspended 10 games for failing a drug test. "), std::string::npos) << history();
}
} // namespace letter_golden_test

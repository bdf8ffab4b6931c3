// Every family of letters and notices, composed once: with the shipped text file no
// text is missing or left unfilled; with hostile names no name becomes a link marker,
// the HTML form shows them escaped, and a name holding "%n" is not filled again.
#include <functional>
#include <string>
#include <vector>

#include "letter_fixture.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/trades/trade.h"
#include "season/news/compensation_option_letters.h"
#include "season/news/contract_messages.h"
#include "season/news/injury_suspension_news.h"
#include "season/news/league_office_notices.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/owner_letters.h"
#include "season/news/player_letters.h"
#include "season/news/player_transaction_letter.h"
#include "season/news/trade_messages.h"
#include "season/news/waiver_notices.h"
#include "util/pending_alert.h"

namespace letter_families_test
{
// The table in families() groups the composer calls, and compose() runs one group and returns what
// it posted. A composer added to a group is checked against the shipped texts and against hostile
// names without further work.
class LetterFamiliesTest : public letter_fixture::LetterTest
{
  protected:
    struct FAMILY
    {
        const char* name;
        // Takes the fixture as an argument because the table is shared, while the test framework
        // builds a new fixture object for each test.
        std::function<void(LetterFamiliesTest&)> compose;
    };

    CONTRACT_OFFER offer;
    // The two ids are the clubs, alpha first. Index 0 of the trade's arrays is therefore alpha's
    // side and index 1 beta's.
    TRADE trade{1, 2};

    void SetUp() override
    {
        LetterTest::SetUp();
        offer.player_id = player->id;
        offer.contract_team_id = alpha->team_id;
        offer.is_major = 1;
        offer.years = 2;
        offer.salary0 = 900000;
        trade.id = 3;
        // Both sides give a player, beta's side adds a draft pick and alpha's adds cash, so the
        // trade texts have to describe each of these kinds.
        trade.player_ids[0][0] = player->id;
        trade.player_ids[1][0] = opposing_pitcher->id;
        trade.draft_pick_rounds[1][0] = 2;
        trade.cash[0] = 250000;
        // Makes beta an affiliate of alpha, which the player transaction letter is about.
        beta->parent_team_id = alpha->team_id;
        alpha->general_manager = 1;
        // The suspension news states a number of games, and the brawl news concerns both men, so
        // both need one.
        player->games_suspended = 5;
        opposing_pitcher->games_suspended = 5;
        player->contract.years = 1;
        player->contract.salary0 = 700000;
        atlantic->league_state = 2;
    }

    // One table for every family; each entry composes that family's messages.
    static const std::vector<FAMILY>& families()
    {
        // Built on first use and kept for the whole run. The lambdas capture nothing, so no entry
        // can hold on to a fixture that has been destroyed.
        static const std::vector<FAMILY> table = {
            {"waiver notices",
             [](LetterFamiliesTest& t)
             {
                 post_waiver_claim_message(t.alpha, t.beta, t.player);
                 post_waiver_claim_invalid_message(t.alpha, t.player);
                 post_waiver_claim_executed_message(t.alpha, t.beta, t.player);
                 post_waiver_trade_completed_message(t.alpha, t.beta);
             }},
            {"arbitration and rule 5 notices",
             [](LetterFamiliesTest& t)
             {
                 post_arbitration_decision_message(t.player, t.alpha);
                 post_rule5_loss_message(t.alpha, t.player);
             }},
            {"contract messages",
             [](LetterFamiliesTest& t)
             {
                 post_contract_message(t.player, t.alpha, t.atlantic, &t.offer, true);
                 // The answer needs a reply code. It stays set on the offer, so when the
                 // hostile-name test goes through the table a second time, the contract message
                 // sees it too.
                 t.offer.reply_code = 2;
                 post_offer_answer_message(t.player, t.alpha, t.atlantic, &t.offer);
                 // One offer serves as both the old and the new one; the composer has to accept
                 // the same pointer twice.
                 post_offer_superseded_message(t.player, t.alpha, t.atlantic, &t.offer, &t.offer);
                 post_signed_elsewhere_message(t.player, t.alpha, t.beta);
                 post_signing_thanks_message(t.player, t.alpha, t.atlantic, &t.offer);
             }},
            {"compensation and option letters",
             [](LetterFamiliesTest& t)
             {
                 // The club written to comes last here, so alpha receives the compensation for a
                 // player who went to beta. The next call covers the opposite case.
                 post_compensation_received_message(t.player, t.beta, t.alpha, 1);
                 post_compensation_given_message(t.player, t.alpha, t.beta, 2);
                 post_team_option_decision_message(t.alpha, t.player);
             }},
            {"owner letters",
             [](LetterFamiliesTest& t)
             {
                 post_owner_expectation_message(t.alpha);
                 post_fan_loyalty_message(t.alpha, true);
                 post_market_size_message(t.alpha, false);
                 post_fan_reaction_message(t.alpha, t.player, 5, true, false);
             }},
            {"player letters and mood news",
             [](LetterFamiliesTest& t)
             {
                 post_role_complaint_message(t.player, t.hank, true);
                 post_contract_year_message(t.player, t.hank);
                 post_trade_demand_news(t.player, t.alpha);
                 post_veteran_announcement_news(t.player, t.alpha, t.atlantic);
             }},
            {"trade messages",
             [](LetterFamiliesTest& t)
             {
                 post_trade_news(&t.trade);
                 post_trade_proposal_message(t.beta, t.alpha, &t.trade);
                 post_trade_reaction_message(t.alpha, t.beta, &t.trade, 3);
             }},
            {"player transaction letter",
             [](LetterFamiliesTest& t)
             {
                 t.beta->human_id = 1;
                 // Filled again on each pass, because posting the letter uses up the club's
                 // collected texts; the hook test further down checks that for the lost players.
                 t.beta->players_received_text.assign("Received ");
                 // The player goes in as link markup, as a tag and not as a bare name, so with the
                 // hostile names this line also tests what get_link_markup produces.
                 t.beta->players_received_text.append(t.player->get_link_markup(false).c_str());
                 t.beta->players_received_text.append(" (signed FA).\n");
                 post_player_transaction_message(t.beta);
             }},
            {"injury and suspension news",
             [](LetterFamiliesTest& t)
             {
                 // The three calls vary what may be absent: the opponent is given once and null
                 // twice, the injury is described once, and the flag is set in the last. The game
                 // is null in all of them.
                 post_injury_message(t.player, t.alpha, t.beta, nullptr, false, "");
                 post_injury_message(t.player, t.alpha, nullptr, nullptr, false, "pulled hamstring");
                 post_injury_message(t.player, t.alpha, nullptr, nullptr, true, "");
                 post_brawl_suspension_news(t.player, t.alpha, t.opposing_pitcher, t.beta);
                 post_ejection_suspension_news(t.player, t.alpha, t.beta, nullptr);
                 post_drug_suspension_news(t.player, t.alpha);
             }},
        };
        return table;
    }

    std::vector<const MAIL_MESSAGE*> compose(const FAMILY& family)
    {
        // Capturing the family by reference is enough, since posted_by has to run the call before
        // it can return the messages.
        return posted_by([this, &family] { family.compose(*this); });
    }

    void load_shipped_texts()
    {
        // The order matters: the shipped file is copied into place, the engine is made anew, and
        // only then is the file loaded. Letters composed afterwards use the real wording and not
        // the fixture's short texts.
        kwel_test::write_file(paths.custom + "/text/english.xml",
                              kwel_test::read_file(kwel_test::source_folder() + "/data/text/english.xml"));
        fresh_text_engine();
        ASSERT_TRUE(g_text_engine->load_default_text_file());
    }
};

TEST_F(LetterFamiliesTest, EveryFamilyComposesWithTheShippedTextFile)
{
    load_shipped_texts();
    for (const FAMILY& family : families())
    {
        const std::vector<const MAIL_MESSAGE*> messages = compose(family);
        // A family that posts nothing would pass the loop below without a single check, so an
        // empty result counts as a failure.
        EXPECT_FALSE(messages.empty()) << family.name;
        for (const MAIL_MESSAGE* m : messages)
        {
            const std::string subject = m->subject.c_str();
            const std::string body = m->body.c_str();
            EXPECT_FALSE(subject.empty()) << family.name << ": " << body;
            for (const std::string& text : {subject, body})
            {
                // A missing text leaves "#Error" in the message, and a token that was not filled
                // keeps its opening "[%". The subject and the body are both searched.
                EXPECT_EQ(text.find("#Error"), std::string::npos) << family.name << ": " << text;
                EXPECT_EQ(text.find("[%"), std::string::npos) << family.name << ": " << text;
            }
        }
    }
}

TEST_F(LetterFamiliesTest, HostileNamesStayNamesInEveryFamily)
{
    // Markup characters, then whole link tags as names: neither may become a link, and
    // the page shows each name as it is spelt, escaped once. The tags as names are
    // checked in what the composers insert themselves: the texts' own name tokens are
    // the text engine's, which writes names as they stand.
    struct NAMES
    {
        const char* first;
        const char* last;
        const char* shown; // the first name as the page's source writes it
        // When false, the engine is emptied first, so that only the words and names the composers
        // insert themselves are checked.
        bool with_texts;
    };
    // The set that uses the texts has to come first: once the engine has been made anew for the
    // second set, nothing in this loop gives the texts back.
    const NAMES sets[] = {{"A<b>&\"'", "X:player#7", "A&#060;b&#062;&amp;&quot;&#039;", true},
                          {"<Bad:player#7>", "<Worse:player#7>", nullptr, false}};
    for (const NAMES& names : sets)
    {
        SCOPED_TRACE(names.first);
        if (!names.with_texts)
            fresh_text_engine();
        // The casts give the list a single element type; a braced list of different pointer types
        // would not compile in this loop.
        for (PERSON* person : {static_cast<PERSON*>(player), static_cast<PERSON*>(opposing_pitcher),
                               static_cast<PERSON*>(hank), static_cast<PERSON*>(database->get_coach(1))})
        {
            ASSERT_TRUE(person->set_first_name(names.first, database));
            ASSERT_TRUE(person->set_last_name(names.last, database));
        }
        // Clubs and the league get the same names as the people, because letters insert those as
        // well and they could form a tag just as easily.
        for (TEAM* team : {alpha, beta})
        {
            team->name = names.first;
            team->nickname = names.last;
        }
        atlantic->name = names.first;
        for (const FAMILY& family : families())
        {
            const std::vector<const MAIL_MESSAGE*> messages = compose(family);
            ASSERT_FALSE(messages.empty()) << family.name;
            // Collected over the whole family, since a single message need not contain anybody's
            // first name. One message showing the escaped form is enough.
            bool escaped_name_shown = false;
            for (const MAIL_MESSAGE* m : messages)
            {
                for (const std::string& html :
                     {std::string(m->get_subject_html().c_str()), std::string(m->get_body_html().c_str())})
                {
                    // Player 7 exists: a name read as a tag would link to him.
                    EXPECT_EQ(html.find("player_7.html"), std::string::npos) << family.name << ": " << html;
                    EXPECT_EQ(html.find("<b>"), std::string::npos) << family.name << ": " << html;
                    escaped_name_shown = escaped_name_shown || (names.shown != nullptr &&
                                                                html.find(names.shown) != std::string::npos);
                    // Escaping "&#060;" a second time turns it into "&amp;#060;", so this fragment
                    // gives away a name that was escaped twice.
                    EXPECT_EQ(html.find("&amp;#0"), std::string::npos)
                        << family.name << ": escaped twice: " << html;
                }
                // The stored text is searched too: the end of a tag to player 7 must not be there
                // even before the HTML form is made.
                for (const std::string& text :
                     {std::string(m->subject.c_str()), std::string(m->body.c_str())})
                    EXPECT_EQ(text.find(":player#7>"), std::string::npos) << family.name << ": " << text;
            }
            // The second set has no expected spelling and is judged only by the absence of links.
            if (names.shown != nullptr)
            {
                EXPECT_TRUE(escaped_name_shown)
                    << family.name << ": " << messages[0]->get_body_html().c_str();
            }
        }
    }
}

// The composers that fill "%n" marks fill each once: a name holding marks keeps them.
TEST_F(LetterFamiliesTest, NamesHoldingMarksAreNotFilledAgain)
{
    // If a composer looked through its own result again, the marks inside this name would be
    // replaced, and the expected "J. %n%g" would not be found.
    ASSERT_TRUE(player->set_last_name("%n%g", database));
    // The transaction letter greets the manager of the club, who is reached through human_id 1, so
    // his first name carries a mark of its own.
    ASSERT_TRUE(hank->set_first_name("%n", database));
    beta->parent_team_id = alpha->team_id;
    beta->human_id = 1;
    // The collected line is ready text with its tag already in place.
    beta->players_lost_text.assign("Lost C <J. Cole:player#3> (Trade).\n");
    struct CASE
    {
        const char* name;
        std::function<void()> compose;
        const char* expected;
    };
    // Each expected text is a part of the body, with the name as it stands. The 5 games in the
    // suspension notice come from SetUp.
    const CASE cases[] = {
        {"fan reaction", [this] { post_fan_reaction_message(alpha, player, 4, false, false); },
         "The fans are happy that you acquired <J. %n%g:player#1>."},
        {"suspension notice", [this] { post_suspension_notice(player, false); },
         "You have just been informed that <J. %n%g:player#1> has been suspended for 5 games"},
        {"transaction letter", [this] { post_player_transaction_message(beta); }, "Good morning, %n,\n"},
    };
    for (const CASE& c : cases)
    {
        const std::vector<const MAIL_MESSAGE*> messages = posted_by(c.compose);
        // Exactly one message is required before messages[0] is read.
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(std::string(messages[0]->body.c_str()).find(c.expected), std::string::npos)
            << c.name << ": " << messages[0]->body.c_str();
    }
}
} // namespace letter_families_test

namespace letter_families_test
{
// Start-up's composers behind the routines' hooks: each hook reaches its composer, with
// the roles of the clubs the way the routine names them.
class LetterHooksTest : public letter_fixture::LetterTest
{
  protected:
    void SetUp() override
    {
        LetterTest::SetUp();
        // Installed after the base has prepared the database, so a hook can find the objects its
        // composer needs.
        install_letter_and_notice_composers();
    }
    void TearDown() override
    {
        // The hooks are reached through free functions and outlive the fixture. They are taken out
        // before the base clears up, so no later test posts through them by accident.
        uninstall_letter_and_notice_composers();
        LetterTest::TearDown();
    }
};

TEST_F(LetterHooksTest, EachHookPostsItsComposersMessage)
{
    CONTRACT_OFFER offer;
    offer.player_id = player->id;
    offer.contract_team_id = alpha->team_id;
    offer.reply_code = 3;
    // Beta is the first club this time, which is why the proposal's subject reads "from Beta" and
    // why the pitcher stands at index 0.
    TRADE trade(2, 1);
    trade.id = 4;
    trade.player_ids[0][0] = opposing_pitcher->id;
    struct CASE
    {
        const char* hook;
        std::function<void()> call;
        // Only the start of the subject is compared. Starts such as "C392 " come from the
        // fixture's texts and name the category; the others are subjects in plain wording.
        const char* subject_start;
    };
    // In the waiver rows the club written to is the first argument. The wording differs from the
    // hook names: the claimer's "executed" hook gives a subject with "accepted", while "executed"
    // is in the subject sent to the club that loses the player.
    const CASE cases[] = {
        {"claim", [&] { team_news_hooks().send_waiver_claim_message(alpha, beta, player); },
         "Beta has claimed"},
        {"player lost to a claim",
         [&] { team_news_hooks().send_waiver_player_lost_message(alpha, beta, player); },
         "Beta claim of Joe Abel executed"},
        {"claim executed for the claimer",
         [&] { team_news_hooks().send_waiver_claim_executed_message(beta, alpha, player); },
         "Joe Abel waiver claim accepted"},
        {"revoked", [&] { team_news_hooks().send_waiver_claim_revoked_message(beta, alpha, player); },
         "Joe Abel waiver claim revoked"},
        {"pick lost", [&] { team_news_hooks().send_compensation_pick_lost_message(alpha, beta, player, 2); },
         "Compensation For Signing of Joe Abel"},
        {"market falls", [&] { team_news_hooks().post_market_size_message(alpha, false); },
         "Personal Message from the Owner: Market Size DROPS"},
        {"loyalty rises", [&] { team_news_hooks().post_fan_loyalty_message(alpha, true); },
         "Personal Message from the Owner: Fan Loyalty INCREASES"},
        {"budget", [&] { team_news_hooks().post_budget_message(alpha); },
         "Personal Message from the Owner: New Budget"},
        {"proposal", [&] { trade_news_hooks().send_trade_proposal(&trade); }, "Trade Proposal from Beta"},
        {"rule 5", [&] { trade_news_hooks().send_rule5_loss(alpha, beta, player); },
         "Joe Abel Lost In Rule 5 Draft"},
        {"waiver trade", [&] { trade_news_hooks().send_waiver_trade_result(&trade, true); },
         "Waiver Trade with Beta COMPLETED!"},
        {"mood: complaint", [&] { trade_news_hooks().send_player_mood_message(alpha, player, 0); },
         "Personal Message from LF Joe Abel"},
        {"mood: retirement announced", [&] { trade_news_hooks().send_player_mood_message(alpha, player, 2); },
         "C392 "},
        {"mood: extension wish", [&] { trade_news_hooks().send_player_mood_message(alpha, player, 3); },
         "Personal Message from LF Joe Abel"},
        {"offer reply", [&] { player_news_hooks().post_offer_reply_message(alpha, atlantic, &offer); },
         "C121 "},
        {"losing team", [&] { player_news_hooks().send_trade_demand_message(player, hank); },
         "Personal Message from LF Joe Abel"},
        {"game injury", [&] { player_news_hooks().post_game_injury_message(player, alpha, beta, nullptr); },
         "C401 Joe Abel|Alpha|Beta"},
        {"arguing", [&] { player_news_hooks().post_arguing_suspension_news(player, alpha, beta, nullptr); },
         "C663 Joe Abel|Alpha|Beta"},
        {"suspension mail", [&] { player_news_hooks().post_suspension_mail(player, alpha, "ready text"); },
         "LF Joe Abel Suspended"},
        {"arbitration", [&] { contract_news_hooks().post_arbitration_decision_message(player, alpha); },
         "Salary Arbitration Decision: Joe Abel"},
    };
    for (const CASE& c : cases)
    {
        const std::vector<const MAIL_MESSAGE*> messages = posted_by(c.call);
        // Must stop here on an empty list, because back() on an empty vector is undefined. A hook
        // may post several messages, and the last one is judged.
        ASSERT_FALSE(messages.empty()) << c.hook;
        // The extension wish is the contract-year letter, whose text names its category.
        if (std::string(c.hook) == "mood: extension wish")
        {
            // Moods 0 and 3 have the same subject, "Personal Message from LF Joe Abel", so only
            // the category at the start of the body tells them apart.
            EXPECT_EQ(std::string(messages.back()->body.c_str()).rfind("C389 ", 0), 0u)
                << messages.back()->body.c_str();
        }
        // With position 0, rfind can match only at the very start, so a result of 0 means that the
        // subject begins with the expected words.
        EXPECT_EQ(std::string(messages.back()->subject.c_str()).rfind(c.subject_start, 0), 0u)
            << c.hook << ": " << messages.back()->subject.c_str();
    }
    // The affiliate's letter through the computer general manager's hook.
    beta->parent_team_id = alpha->team_id;
    // Beta gets its manager and its collected text only after the loop, so the rows above ran
    // without them.
    beta->human_id = 1;
    beta->players_lost_text.assign("Lost LF <J. Abel:player#1> (released).\n");
    const auto letters = posted_by([&] { team_gm_hooks().post_player_transaction_news(beta); });
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_STREQ(letters[0]->subject.c_str(), "Player Transaction News");
    // The collected text must be empty after posting, or the next letter would report the same
    // release again.
    EXPECT_STREQ(beta->players_lost_text.c_str(), "");
}
} // namespace letter_families_test

namespace letter_families_test
{
// The routines' notices to the manager playing now stop his auto-play as his settings
// ask, lead to the player's page, and leave a notice already waiting as it is.
TEST_F(LetterHooksTest, PlayerNoticesFollowTheManagersSettings)
{
    struct CASE
    {
        const char* name;
        // The meaning of amount depends on the kind: days for an injury, the effect for a
        // day-to-day one. The row for a player coming off the list passes 0 and is still raised.
        int32_t kind, amount;
        uint8_t vacation, stop_dl, stop_injury, stop_dtd;
        bool raised;
    };
    // Both limits include their own value: with a minimum of 3 days, 3 raises the notice and 2
    // does not, and with an effect of 20, 20 does and 19 does not. A vacation outweighs
    // everything, even 500 days with all stops switched on.
    const CASE cases[] = {
        {"off the list, asked for", PLAYER_NOTICE_OFF_DL_ELIGIBLE, 0, 0, 1, 0, 0, true},
        {"off the list, not asked for", PLAYER_NOTICE_OFF_DL_ELIGIBLE, 0, 0, 0, 1, 1, false},
        {"injury at his minimum of days", PLAYER_NOTICE_INJURY, 3, 0, 0, 1, 0, true},
        {"injury below his minimum", PLAYER_NOTICE_INJURY, 2, 0, 0, 1, 0, false},
        {"day-to-day at his minimum effect", PLAYER_NOTICE_DTD_INJURY, 20, 0, 0, 0, 1, true},
        {"day-to-day below it", PLAYER_NOTICE_DTD_INJURY, 19, 0, 0, 0, 1, false},
        {"on vacation", PLAYER_NOTICE_INJURY, 500, 1, 1, 1, 1, false},
    };
    // The hook is not told whom to notify. It goes by the manager playing now, so hank has to be
    // that manager for his settings to count.
    database->current_manager = hank;
    hank->injury_limit = 3;
    hank->day_to_day_limit = 20;
    for (const CASE& c : cases)
    {
        // A waiting notice blocks a new one, so each row has to start with none.
        reset_pending_alert();
        // All four settings are written in each row, so none carries over from the row before.
        hank->on_vacation = c.vacation;
        hank->stop_on_dl_return = c.stop_dl;
        hank->stop_on_injury = c.stop_injury;
        hank->stop_on_day_to_day_injury = c.stop_dtd;
        player_news_hooks().post_manager_notice(player, c.kind, c.amount,
                                                "Joe Abel (Alpha) suffered an injury.");
        EXPECT_EQ(is_pending_alert(), c.raised) << c.name;
        // The text and the target are read only when a notice is expected; otherwise there is none
        // to look at.
        if (c.raised)
        {
            EXPECT_STREQ(get_pending_alert().text.c_str(), "Joe Abel (Alpha) suffered an injury.") << c.name;
            EXPECT_EQ(get_pending_alert().page_id, 4) << c.name;
            EXPECT_EQ(get_pending_alert().object_id, player->id) << c.name;
        }
    }
    // A notice already waiting keeps its text.
    reset_pending_alert();
    // The last row left him on vacation, which alone would hold the notice back. With the vacation
    // over, the stop switched on and 500 days well above his minimum, only the waiting notice can
    // keep "second" out.
    hank->on_vacation = 0;
    hank->stop_on_injury = 1;
    ASSERT_TRUE(raise_pending_alert("first", 0));
    player_news_hooks().post_manager_notice(player, PLAYER_NOTICE_INJURY, 500, "second");
    EXPECT_STREQ(get_pending_alert().text.c_str(), "first");
    // The waiting notice does not belong to the fixture, so it is cleared here for the tests that
    // follow.
    reset_pending_alert();
}
} // namespace letter_families_test

namespace letter_families_test
{
// Who receives each personal letter addressed to a club: its human_id; where the mail
// falls back, the manager playing now when he runs the club; otherwise nobody, and a
// club nobody runs gets no mail at all from the composers that check.
class LetterRecipientsTest : public letter_fixture::LetterTest
{
};

TEST_F(LetterRecipientsTest, ClubsManagerFallbackAndComputerClub)
{
    CONTRACT_OFFER offer;
    offer.player_id = player->id;
    // The offer names beta. The superseded row passes alpha as the club and still expects beta's
    // manager, so that composer has to take its addressee from the offer.
    offer.contract_team_id = beta->team_id;
    offer.reply_code = 3;
    offer.is_major = 1;
    TRADE trade(alpha->team_id, beta->team_id);
    trade.id = 5;
    trade.player_ids[0][0] = player->id;
    player->games_suspended = 3;
    enum class FALLBACK
    {
        NONE,            // human_id only
        CURRENT_MANAGER, // human_id, else the manager playing now when he runs the club
    };
    struct CASE
    {
        const char* composer;
        // Must address beta, the one club whose manager the settings change. A call that wrote to
        // alpha would be judged by the wrong club.
        std::function<void()> write_to_beta;
        FALLBACK fallback;
    };
    // The place of the addressee differs between the composers: the waiver rows name beta first,
    // while compensation and the trade proposal name it after the other club. Swapping the clubs
    // in a row would make it test alpha's mail.
    const CASE cases[] = {
        {"waiver claim", [&] { post_waiver_claim_message(beta, alpha, player); }, FALLBACK::NONE},
        {"waiver claim invalid", [&] { post_waiver_claim_invalid_message(beta, player); },
         FALLBACK::CURRENT_MANAGER},
        {"waiver claim revoked", [&] { post_waiver_claim_revoked_message(beta, alpha, player); },
         FALLBACK::CURRENT_MANAGER},
        {"waiver claim accepted", [&] { post_waiver_claim_accepted_message(beta, alpha, player); },
         FALLBACK::CURRENT_MANAGER},
        {"waiver claim executed", [&] { post_waiver_claim_executed_message(beta, alpha, player); },
         FALLBACK::CURRENT_MANAGER},
        {"waiver trade cancelled", [&] { post_waiver_trade_cancelled_message(beta, alpha); }, FALLBACK::NONE},
        {"arbitration", [&] { post_arbitration_decision_message(player, beta); }, FALLBACK::NONE},
        {"rule 5", [&] { post_rule5_loss_message(beta, player); }, FALLBACK::NONE},
        {"offer answer", [&] { post_offer_answer_message(player, beta, atlantic, &offer); },
         FALLBACK::CURRENT_MANAGER},
        {"offer superseded", [&] { post_offer_superseded_message(player, alpha, atlantic, &offer, &offer); },
         FALLBACK::CURRENT_MANAGER},
        {"signing thanks", [&] { post_signing_thanks_message(player, beta, atlantic, &offer); },
         FALLBACK::CURRENT_MANAGER},
        {"compensation received", [&] { post_compensation_received_message(player, alpha, beta, 1); },
         FALLBACK::NONE},
        {"team option", [&] { post_team_option_decision_message(beta, player); }, FALLBACK::NONE},
        {"owner budget", [&] { post_owner_budget_message(beta); }, FALLBACK::NONE},
        {"fan reaction", [&] { post_fan_reaction_message(beta, player, 4, false, false); }, FALLBACK::NONE},
        {"trade proposal", [&] { post_trade_proposal_message(alpha, beta, &trade); }, FALLBACK::NONE},
        {"trade reaction", [&] { post_trade_reaction_message(beta, alpha, &trade, 2); }, FALLBACK::NONE},
    };
    struct SETTING
    {
        const char* name;
        int32_t human_id;
        // The club hank runs in this setting: 2 is beta, the club written to, and 1 is alpha.
        int32_t current_manager_team;
    };
    // The first setting has hank at alpha while beta names manager 1, which shows that human_id is
    // enough by itself. The other two have no human_id and differ only in whether the fallback
    // finds him at beta.
    const SETTING settings[] = {{"run by manager 1", 1, 1},
                                {"nobody, the manager playing now runs it", 0, 2},
                                {"nobody, the manager playing now runs another club", 0, 1}};
    for (const SETTING& setting : settings)
        for (const CASE& c : cases)
        {
            // All three values are written again for each composer, so a row does not depend on
            // what an earlier one did to the club or the manager.
            beta->human_id = setting.human_id;
            beta->human_team = setting.human_id != 0 ? 1 : 0;
            hank->team_id = setting.current_manager_team;
            // With no human_id and hank at beta, a CURRENT_MANAGER row expects 1 and a NONE row
            // expects 0. With hank at alpha both expect 0, and with human_id set both expect 1.
            const int32_t expected =
                setting.human_id != 0                                                          ? 1
                : c.fallback == FALLBACK::CURRENT_MANAGER && setting.current_manager_team == 2 ? 1
                                                                                               : 0;
            const std::vector<const MAIL_MESSAGE*> messages = posted_by(c.write_to_beta);
            for (const MAIL_MESSAGE* m : messages)
            {
                // The kind of mail is checked even when it is addressed to nobody, so a letter
                // without a manager must not turn into news.
                EXPECT_EQ(m->distribution, MAIL_DISTRIBUTION_PERSONAL) << c.composer;
                EXPECT_EQ(m->human_manager_id, expected) << c.composer << ", " << setting.name;
            }
            // A club nobody reaches gets nothing or a letter to nobody; one run by a
            // manager always gets its letter.
            if (expected != 0)
            {
                EXPECT_EQ(messages.size(), 1u) << c.composer << ", " << setting.name;
            }
        }
}
} // namespace letter_families_test

// The suspension mail to a player's manager: who gets it and its exact text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "tests/model/teams/organization_fixture.h"

namespace
{
// Stands in for the game's mail and keeps what it is given. Entry i of texts and entry i of teams
// belong to the same mail; the text is copied into a string, so the caller's buffer may go
// afterwards.
class RECORDING_SUSPENSION_MAIL final : public PLAYER_NEWS_HOOKS
{
  public:
    std::vector<std::string> texts;
    std::vector<TEAM*> teams;
    void post_suspension_mail(PLAYER*, TEAM* team, const char* text) override
    {
        texts.emplace_back(text);
        teams.push_back(team);
    }
};

class SuspensionMail : public organization_fixture::OrganizationTest
{
  protected:
    RECORDING_SUSPENSION_MAIL mail;
    PLAYER* player = nullptr;

    // The base set-up comes first because it provides the club that add_player needs.
    void SetUp() override
    {
        OrganizationTest::SetUp();
        install_player_news_hooks(&mail);
        player = add_player(top, true);
        player->set_first_name("Joe");
        // The percent sign in the name must reach the mail unchanged: a name used as a format
        // string would lose its "%g".
        player->set_last_name("%g Smith");
        player->games_suspended = 6;
    }

    void TearDown() override
    {
        // The hooks point at a member of this fixture, so they are removed before it is destroyed.
        install_player_news_hooks(nullptr);
        OrganizationTest::TearDown();
    }
};

TEST_F(SuspensionMail, GoesToAHumanClubWithTheGamesAndTheDrugTest)
{
    // A null text means that no mail may be sent at all.
    struct CASE
    {
        bool human;
        bool drug_test;
        const char* text;
    } const cases[] = {
        {false, false, nullptr},
        {true, false,
         "You have just been informed that Joe %g Smith has been suspended for 6 games by the Office of the "
         "Commissioner."},
        {true, true,
         "You have just been informed that Joe %g Smith has been suspended for 6 games by the Office of the "
         "Commissioner. The player failed a recent drug test."},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "human " << c.human << " drug test " << c.drug_test);
        // All cases share one recorder, so earlier mails are dropped first.
        mail.texts.clear();
        mail.teams.clear();
        top->human_team = c.human ? 1 : 0;
        player->post_suspension_message(c.drug_test);
        if (c.text == nullptr)
        {
            EXPECT_TRUE(mail.texts.empty());
            continue;
        }
        // Exactly one mail, asserted before the first entry is read.
        ASSERT_EQ(mail.texts.size(), 1u);
        EXPECT_EQ(mail.texts[0], c.text);
        EXPECT_EQ(mail.teams[0], top);
    }
}
} // namespace

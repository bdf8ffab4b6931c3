// Start-up's services put the real composers behind every news hook the routines call:
// the clubs', trades', players', contracts', the computer general manager's letter, the
// league's and the staff's. Closing the services brings the silent defaults back.
#include <gtest/gtest.h>

#include "app/framework/app_framework.h"
#include "model/people/staff_news_hooks.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_news_hooks.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league_news_hooks.h"
#include "season/engine/contract_renewal.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/report_and_award_composers.h"

namespace app_news_hooks_test
{
TEST(AppNewsHooks, StartUpInstallsTheComposersBehindEveryNewsHook)
{
    APP_FRAMEWORK::install_application_services(true);
    EXPECT_NE(dynamic_cast<TEAM_LETTER_COMPOSERS*>(&team_news_hooks()), nullptr);
    EXPECT_NE(dynamic_cast<TRADE_LETTER_COMPOSERS*>(&trade_news_hooks()), nullptr);
    EXPECT_NE(dynamic_cast<PLAYER_LETTER_COMPOSERS*>(&player_news_hooks()), nullptr);
    EXPECT_NE(dynamic_cast<CONTRACT_LETTER_COMPOSERS*>(&contract_news_hooks()), nullptr);
    EXPECT_NE(dynamic_cast<TRANSACTION_LETTER_COMPOSERS*>(&team_gm_hooks()), nullptr);
    EXPECT_NE(dynamic_cast<LEAGUE_NEWS_COMPOSERS*>(&league_news_hooks()), nullptr);
    EXPECT_NE(dynamic_cast<STAFF_NEWS_COMPOSERS*>(&staff_news_hooks()), nullptr);

    APP_FRAMEWORK::install_application_services(false);
    EXPECT_EQ(dynamic_cast<TEAM_LETTER_COMPOSERS*>(&team_news_hooks()), nullptr);
    EXPECT_EQ(dynamic_cast<TRADE_LETTER_COMPOSERS*>(&trade_news_hooks()), nullptr);
    EXPECT_EQ(dynamic_cast<PLAYER_LETTER_COMPOSERS*>(&player_news_hooks()), nullptr);
    EXPECT_EQ(dynamic_cast<CONTRACT_LETTER_COMPOSERS*>(&contract_news_hooks()), nullptr);
    EXPECT_EQ(dynamic_cast<TRANSACTION_LETTER_COMPOSERS*>(&team_gm_hooks()), nullptr);
    EXPECT_EQ(dynamic_cast<LEAGUE_NEWS_COMPOSERS*>(&league_news_hooks()), nullptr);
    EXPECT_EQ(dynamic_cast<STAFF_NEWS_COMPOSERS*>(&staff_news_hooks()), nullptr);
}
} // namespace app_news_hooks_test

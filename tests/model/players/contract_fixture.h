/*
 * Swaps the player mail hooks for a recorder that turns each post into a short text line, so a
 * test can check what was sent, to whom and in which order. The test class builds on the
 * organisation league: its SetUp installs the recorder, resets the random generator and gives the
 * players fixed values, and TearDown undoes the hooks. A test then adds a free agent, submits
 * offers and moves the date, and reads the result from the recorded lines.
 */
#pragma once
// The small open game of the organisation tests with the player mails recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/players/contract_offer.h"
#include "model/players/player_news_hooks.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace contract_fixture
{
class RECORDING_PLAYER_NEWS final : public PLAYER_NEWS_HOOKS
{
  public:
    std::vector<std::string> mails;
    void post_offer_reply_message(TEAM* team, LEAGUE*, CONTRACT_OFFER* offer) override
    {
        mails.push_back("reply " + std::to_string(team->team_id) + " " + std::to_string(offer->reply_code));
    }
    void post_outbid_message(TEAM* team, LEAGUE*, CONTRACT_OFFER*, CONTRACT_OFFER*) override
    {
        mails.push_back("outbid " + std::to_string(team->team_id));
    }
    void post_signed_elsewhere_message(TEAM* team, TEAM* signer, PLAYER*) override
    {
        // A null team is recorded as club 0, so the line can read "elsewhere 0 5"; signer is used
        // unchecked and must not be null.
        mails.push_back("elsewhere " + std::to_string(team ? team->team_id : 0) + " " +
                        std::to_string(signer->team_id));
    }
    void post_signing_thanks_message(TEAM* team, LEAGUE*, CONTRACT_OFFER*) override
    {
        mails.push_back("thanks " + std::to_string(team->team_id));
    }
    void post_injury_message(PLAYER* player, TEAM*, bool illness, const char*) override
    {
        mails.push_back(std::string(illness ? "ill " : "injury ") + std::to_string(player->id));
    }
    void post_manager_notice(PLAYER* player, int32_t kind, int32_t, const char* text) override
    {
        mails.push_back("notice " + std::to_string(kind) + " " + std::to_string(player->id) + " " + text);
    }
};

class ContractTest : public organization_fixture::OrganizationTest
{
  protected:
    RECORDING_PLAYER_NEWS player_news;

    void SetUp() override
    {
        // The base SetUp runs first, since the loop below already walks the players of its
        // database.
        OrganizationTest::SetUp();
        install_player_news_hooks(&player_news);
        reset_random_generator();
        // Ids count from 1 up to and including the player count, and the result is used unchecked,
        // so the league must have no gaps in its ids.
        for (int32_t id = 1; id <= database->players.count; ++id)
        {
            PLAYER* player = database->get_player(id);
            // The hidden values differ per player but never depend on the random generator: player
            // 3 gets 1021 and 5039.
            player->hidden_value_1 = 1000 + 7 * id;
            player->hidden_value_2 = 5000 + 13 * id;
            player->personality_loyalty = 100;
            player->personality_greed = 100;
            player->personality_play_for_winner = 100;
            player->personality_work_ethic = 100;
            player->personality_leader = 100;
            player->date_of_birth.set_date_and_time(1, 1, 1982, 0, 0, 0);
            player->age = 28;
        }
    }

    void TearDown() override
    {
        // The recorder is a member of this fixture, so the hook must be taken out before the
        // fixture is destroyed, or it would point at a dead object.
        install_player_news_hooks(nullptr);
        reset_random_generator();
        OrganizationTest::TearDown();
    }

    // A free agent nobody employs.
    PLAYER* add_free_agent()
    {
        // The loop in SetUp has already run by now, so a player added later has to get his fixed
        // values here.
        PLAYER* player = new PLAYER();
        database->add_player(player);
        player->position = 6;
        player->free_agent = 1;
        player->hidden_value_1 = 4242;
        player->hidden_value_2 = 777;
        player->personality_loyalty = 100;
        player->personality_greed = 100;
        player->personality_play_for_winner = 100;
        player->date_of_birth.set_date_and_time(1, 1, 1982, 0, 0, 0);
        player->age = 28;
        return player;
    }

    CONTRACT_OFFER* submit(PLAYER* player, TEAM* team, uint8_t kind, int32_t salary, int32_t years)
    {
        // The offer is first fetched for this club and kind, then filled, and only registered once
        // its terms are complete. With 3 years, salary slots 0 to 2 get the same amount and later
        // slots are not touched.
        CONTRACT_OFFER* offer = player->get_or_create_offer(team->team_id, kind);
        offer->years = static_cast<uint8_t>(years);
        for (int32_t k = 0; k < years; ++k)
            offer->set_salary(k, salary);
        player->register_contract_offer(offer);
        return offer;
    }

    // Only the date moves; a test that wants players to react must run their routines itself.
    void next_day() { database->world->date.add_days(1); }
};
} // namespace contract_fixture

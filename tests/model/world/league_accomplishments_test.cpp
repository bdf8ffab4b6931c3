/*
 * Checks what adding an accomplishment to a league does: a dated record joins the league's list,
 * the player's performance morale rises by an amount set by the type, and some types also write a
 * line of league history. History text passes through a file cache, so the fixture sets up the
 * database's open-game hooks and a cache before each test, and the tests read the text back from
 * disk as one joined string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace league_accomplishments_test
{
class LeagueAccomplishmentTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);
        league.name = "Atlantic League";
    }

    // Undoes SetUp from the inside out: the cache goes first, then the hooks, and the base fixture
    // last. The league is a plain member and never joins the world's leagues, so its history is
    // freed here by hand.
    void TearDown() override
    {
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        league.free_history();
        DatabaseGameTest::TearDown();
    }

    // Every history text written so far, all files together.
    std::string written_history() const
    {
        // Text still held in the cache would be missing from the files, so it is flushed before
        // the directory is walked.
        flush_txt_file_cache();
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game_path("news/txt")))
        {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            all += text.str();
        }
        return all;
    }

    LEAGUE league;
};

TEST_F(LeagueAccomplishmentTest, RecordsMoraleAndHistoryByType)
{
    struct CASE
    {
        uint8_t type;
        // For the milestone types this is the number the line prints, as 500 becomes "500th".
        int16_t value2;
        int32_t morale_gain;
        const char* line; // null: no history line
    };
    const CASE cases[] = {
        {2, 6, 50, nullptr},
        {4, 0, 150, nullptr},
        {6, 0, 150, nullptr},
        {11, 500, 150, "Hits his 500th career Atlantic League home run!"},
        {10, 2000, 150, "Collects his 2000th career Atlantic League hit!"},
        {9, 0, 150, "Wins the Atlantic League triple-crown!!"},
        {17, 25, 150, nullptr},
    };
    PLAYER* player = database->get_player(1);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        const int16_t morale = player->morale_player_performance;
        const int32_t count = league.accomplishments.count;
        // History piles up from case to case. The text past this length is what the call added,
        // which relies on new text landing at the end of the joined string.
        const std::string before = written_history();
        league.add_accomplishment(c.type, 1, 2, 2010, c.value2, 3, 4, 5, 6);
        ASSERT_EQ(league.accomplishments.count, count + 1);
        // The old count is the index of the new record, because records are appended.
        auto* record = static_cast<LEAGUE_ACCOMPLISHMENT*>(league.accomplishments.items[count]);
        EXPECT_EQ(record->accomplishment_type, c.type);
        EXPECT_EQ(record->player_id, 1);
        EXPECT_EQ(record->team_id, 2);
        EXPECT_EQ(record->value1, 2010);
        EXPECT_EQ(record->value2, c.value2);
        EXPECT_EQ(record->value6, 6);
        EXPECT_EQ(record->date.get_year(), 2010);
        EXPECT_EQ(record->date.get_hour(), 12);
        EXPECT_EQ(player->morale_player_performance, morale + c.morale_gain);
        const std::string added = written_history().substr(before.size());
        if (c.line == nullptr)
        {
            EXPECT_EQ(added, "");
        }
        else
        {
            EXPECT_NE(added.find(c.line), std::string::npos) << added;
        }
    }
}

TEST_F(LeagueAccomplishmentTest, FillersGetNothingAndUnknownPlayersStillCount)
{
    PLAYER* filler = database->get_player(2);
    // A temporary player is turned away before a record or morale is given. Id 999 belongs to no
    // player here, yet it still adds a record, just without a history line.
    filler->temporary_player = 1;
    league.add_accomplishment(11, 2, 1, 2010, 300, 0, 0, 0, 0);
    EXPECT_EQ(league.accomplishments.count, 0);
    EXPECT_EQ(filler->morale_player_performance, 0);
    league.add_accomplishment(11, 999, 1, 2010, 300, 0, 0, 0, 0);
    EXPECT_EQ(league.accomplishments.count, 1);
    EXPECT_EQ(written_history(), "");
}

TEST_F(LeagueAccomplishmentTest, NamesAreNeverSearchedForMarks)
{
    league.name = "%m League";
    // The name itself contains a mark. It must come out unchanged, so text already put into the
    // line may not be scanned for marks again.
    league.add_accomplishment(13, 1, 1, 2010, 1500, 0, 0, 0, 0);
    EXPECT_NE(written_history().find("Scores his 1500th career %m League run!"), std::string::npos);
}

TEST_F(LeagueAccomplishmentTest, LeagueNamesAreEscapedInHistory)
{
    league.name = "Bay <Coast> & Sons";
    // The ampersand of the name becomes &amp; while those of &#060; and &#062; stay single, so
    // escaping must not run over its own output.
    league.add_accomplishment(16, 1, 1, 2010, 500, 0, 0, 0, 0);
    const std::string history = written_history();
    EXPECT_NE(history.find("Earns his 500th career Bay &#060;Coast&#062; &amp; Sons save!"), std::string::npos) << history;
}
} // namespace league_accomplishments_test

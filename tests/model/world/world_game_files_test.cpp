// The schedule's places are taken again by the next season's games: the files a played
// game of an earlier season left stay, under names with its season, and the new game's
// files no longer replace them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/fake_open_game.h"

namespace world_game_files_test
{
namespace fs = std::filesystem;

// Both tests share one FAKE_OPEN_GAME, whose path() turns a relative name into the place on disk,
// and the world that the base fixture loads. Ids are one-based places in scheduled_games, so the
// game with id n is items[n - 1].
class WorldGameFilesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    FAKE_OPEN_GAME game{"season_files"};

    // The game carries no id of its own here: the place it gets is what add_scheduled_game
    // returns. Only the year and the played flag vary, the two things that decide whether the old
    // files are kept.
    SCHEDULED_GAME* make_game(int16_t year, bool played)
    {
        auto* g = new SCHEDULED_GAME();
        g->home_team = 1;
        g->away_team = 2;
        g->day = 5;
        g->month = 4;
        g->year = year;
        g->played = played ? 1 : 0;
        return g;
    }

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next call looks for it.
    void write(const std::string& relative, const std::string& text)
    {
        std::ofstream(game.path(relative)) << text;
    }

    // A file that cannot be opened reads as an empty string, so comparing with a non-empty text
    // also proves that the file exists.
    std::string read(const std::string& relative)
    {
        std::ifstream in(game.path(relative));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The three files a played game leaves, each holding its season's year.
    void leave_files(int32_t id, const std::string& season)
    {
        const std::string n = std::to_string(id);
        write("news/html/box_scores/game_box_" + n + ".html", "box " + season);
        write("news/txt/leagues/log_" + n + ".txt", "log " + season);
        write("news/html/game_logs/log_" + n + ".html", "page " + season);
    }
};

TEST_F(WorldGameFilesTest, APlaceTakenByTheNextSeasonKeepsTheOldGamesFilesUnderItsSeason)
{
    WORLD& world = *database->world;
    struct CASE
    {
        const char* what;
        int16_t old_year;
        bool old_played;
        int16_t new_year;
        bool batch; // through the schedule maker's many-at-once form
        bool kept;  // the old files moved to the names with their season
    };
    const CASE cases[] = {
        {"a played game of last season, one by one", 2008, true, 2009, false, true},
        {"a played game of last season, a whole schedule", 2008, true, 2009, true, true},
        {"a game that was never played left nothing to keep", 2008, false, 2009, false, false},
        {"a place taken again in the same season", 2009, true, 2009, false, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int32_t id = world.add_scheduled_game(make_game(c.old_year, c.old_played));
        ASSERT_GT(id, 0);
        const std::string n = std::to_string(id);
        const std::string y = std::to_string(c.old_year);
        leave_files(id, y);
        // Marking the game deleted frees its place while the object stays in the list, which is
        // what lets the next add take the same id.
        static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[id - 1])->deleted = 1;
        int32_t new_id = 0;
        if (c.batch)
        {
            // The batch form answers with 1 here, not with an id, so new_id is filled in from the
            // old one.
            ASSERT_EQ(world.add_scheduled_games({make_game(c.new_year, false)}), 1);
            new_id = id;
        }
        else
            new_id = world.add_scheduled_game(make_game(c.new_year, false));
        ASSERT_EQ(new_id, id) << "the freed place is taken again";
        const std::vector<std::string> names = {"news/html/box_scores/game_box_" + n,
                                                "news/txt/leagues/log_" + n, "news/html/game_logs/log_" + n};
        // Extensions stand apart from the names because the season goes between them: log_7 of
        // 2008 becomes log_7_2008.txt.
        const std::vector<std::string> extensions = {".html", ".txt", ".html"};
        const std::vector<std::string> texts = {"box " + y, "log " + y, "page " + y};
        for (size_t i = 0; i < names.size(); ++i)
        {
            const std::string bare = names[i] + extensions[i];
            const std::string with_season = names[i] + "_" + y + extensions[i];
            if (c.kept)
            {
                EXPECT_FALSE(fs::exists(game.path(bare))) << bare;
                EXPECT_EQ(read(with_season), texts[i]);
            }
            else
            {
                EXPECT_EQ(read(bare), texts[i]);
                EXPECT_FALSE(fs::exists(game.path(with_season))) << with_season;
            }
            // Cases reuse the same id, so a leftover 2008 file would break the third case, which
            // expects none. Removing a path that does not exist is no error for fs::remove.
            fs::remove(game.path(bare));
            fs::remove(game.path(with_season));
        }
        static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[id - 1])->deleted = 1;
    }
}

// The same 2008 and 2009 pair moves its files in the first case above; here only the open flag
// differs. It is switched on just around the file access and is off during both adds.
TEST_F(WorldGameFilesTest, WithoutAnOpenGameNothingMoves)
{
    WORLD& world = *database->world;
    game.open = false;
    const int32_t id = world.add_scheduled_game(make_game(2008, true));
    game.open = true;
    leave_files(id, "2008");
    game.open = false;
    static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[id - 1])->deleted = 1;
    ASSERT_EQ(world.add_scheduled_game(make_game(2009, false)), id);
    game.open = true;
    EXPECT_EQ(read("news/html/box_scores/game_box_" + std::to_string(id) + ".html"), "box 2008");
}
} // namespace world_game_files_test

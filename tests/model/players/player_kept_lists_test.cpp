// A save writes a player's game lines and plate appearances of finished games from the
// bytes the last save encoded. Whatever happens to the lists between two saves, the
// bytes written must be the ones a fresh encoding of the player gives.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_kept_lists.h"
#include "model/players/short_batting_stats.h"
#include "model/world/template_id_map.h"
#include "platform/byte_buffer_device.h"

namespace player_kept_lists_test
{
constexpr int32_t LEAGUE = 7;

struct PlayerKeptLists : ::testing::Test
{
    PLAYER player;
    std::mt19937 random{2008};
    int32_t next_game = 1;

    PlayerKeptLists()
    {
        player.id = 12;
        player.records_loaded = 1;
    }

    int32_t draw(int32_t below) { return static_cast<int32_t>(random() % static_cast<uint32_t>(below)); }

    BASIC_BATTING_STATS* add_batting_line()
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = 2008;
        line->league_id = LEAGUE;
        line->team_id = 3 + draw(4);
        line->game_id = next_game++;
        line->ab = static_cast<int16_t>(draw(6));
        line->h = static_cast<int16_t>(draw(4));
        line->vorp = 0.25 * draw(9);
        player.game_batting_lines.add(line);
        return line;
    }
    SHORT_BATTING_STATS* add_plate_appearance()
    {
        auto* pa = new SHORT_BATTING_STATS();
        pa->game_id = next_game;
        pa->pitcher_id = 100 + draw(30);
        pa->team_id = 3;
        pa->result = static_cast<uint8_t>(1 + draw(11));
        pa->inning = static_cast<uint8_t>(1 + draw(9));
        player.plate_appearance_records.add(pa);
        return pa;
    }
    BASIC_PITCHING_STATS* add_pitching_line()
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2008;
        line->league_id = LEAGUE;
        line->team_id = 3;
        line->game_id = next_game++;
        line->ip = static_cast<int16_t>(draw(9));
        line->ab = static_cast<int16_t>(draw(30));
        player.game_pitching_lines.add(line);
        return line;
    }

    std::vector<uint8_t> save(int32_t swap = 0)
    {
        kwel_test::BYTE_BUFFER_DEVICE device({}, swap);
        EXPECT_TRUE(player.put_to_data_device(&device));
        return device.bytes;
    }
    // What a player with nothing kept writes; the kept bytes stay as they were.
    std::vector<uint8_t> save_fresh(int32_t swap = 0)
    {
        std::unique_ptr<PLAYER_KEPT_LISTS> held = std::move(player.kept_lists);
        std::vector<uint8_t> bytes = save(swap);
        player.kept_lists = std::move(held);
        return bytes;
    }
    size_t kept_records() const
    {
        if (!player.kept_lists)
            return 0;
        size_t total = 0;
        for (const PLAYER_KEPT_LIST& list : player.kept_lists->lists)
            total += static_cast<size_t>(list.records);
        return total;
    }
};

// Random days between saves: games add lines, a game under way changes its own lines
// and plate appearance across a save, logs are cleared, ids remapped, the player read
// back from his bytes or his records sent away, and the byte order changes.
TEST_F(PlayerKeptLists, EverySaveWritesWhatAFreshEncodingGives)
{
    TEMPLATE_ID_MAP games;
    TEMPLATE_ID_MAP teams;
    for (int32_t i = 1; i < 400; ++i)
        games.add_pair(i + 5000, i);
    teams.add_pair(40, 3);
    TEMPLATE_ID_MAPS maps;
    maps.games = &games;
    maps.teams = &teams;
    int32_t kept_saves = 0;
    for (int32_t round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        const bool in_game = player.game_batting_line != nullptr;
        switch (draw(in_game ? 3 : 12))
        {
        case 0: // the game goes on: its lines and latest plate appearance change
            if (in_game)
            {
                player.game_batting_line->h++;
                player.game_pitching_line->ip++;
                player.last_plate_appearance->rbi++;
            }
            break;
        case 1: // the game lets him go
            if (in_game)
                player.clear_game_links();
            break;
        case 2:
        case 3:
        case 4:
        case 5: // finished games
            for (int32_t k = 1 + draw(4); k > 0; --k)
            {
                add_batting_line();
                add_plate_appearance();
                if (draw(3) == 0)
                    add_pitching_line();
            }
            break;
        case 6: // a game under way across the save
            player.game_batting_line = add_batting_line();
            player.game_pitching_line = add_pitching_line();
            player.last_plate_appearance = add_plate_appearance();
            player.game_plate_appearances.add(player.last_plate_appearance);
            break;
        case 7: // a new season's log, as long as the one cleared or longer
        {
            const int32_t lines = player.game_batting_lines.count;
            player.clear_game_logs(draw(2) == 0 ? 0 : LEAGUE);
            for (int32_t k = 0; k <= lines; ++k)
            {
                add_batting_line();
                add_plate_appearance();
                add_pitching_line();
            }
            break;
        }
        case 8:
            player.remap_ids(maps);
            break;
        case 9: // read back from his bytes, as a load does
        {
            kwel_test::BYTE_BUFFER_DEVICE device(save_fresh());
            ASSERT_TRUE(player.get_from_data_device(&device));
            break;
        }
        case 10:
            player.free_stats_records();
            player.records_loaded = 1;
            break;
        case 11:
        {
            const int32_t swap = draw(2);
            ASSERT_EQ(save(swap), save_fresh(swap));
            break;
        }
        }
        ASSERT_EQ(save(), save_fresh());
        kept_saves += kept_records() > 0 ? 1 : 0;
    }
    // The kept bytes were in use, not passed over.
    EXPECT_GT(kept_saves, 200);
}

// The lines of a game under way are not kept while the game may still change them;
// once it lets him go they are, and the next save writes them from the kept bytes.
TEST_F(PlayerKeptLists, KeepsAGamesLinesOnlyOnceTheGameLetsHimGo)
{
    add_batting_line();
    add_plate_appearance();
    save();
    ASSERT_EQ(kept_records(), 2u);

    player.game_batting_line = add_batting_line();
    player.last_plate_appearance = add_plate_appearance();
    player.game_plate_appearances.add(player.last_plate_appearance);
    EXPECT_EQ(save(), save_fresh());
    EXPECT_EQ(kept_records(), 2u);
    player.game_batting_line->h = 3;
    player.last_plate_appearance->r = 1;
    EXPECT_EQ(save(), save_fresh());

    player.clear_game_links();
    EXPECT_EQ(save(), save_fresh());
    EXPECT_EQ(kept_records(), 4u);
    // A record changed behind the save's back is the one case the kept bytes do not see:
    // they are what is written, which shows the save really used them.
    static_cast<BASIC_BATTING_STATS*>(player.game_batting_lines.items[1])->h = 0;
    EXPECT_NE(save(), save_fresh());
}

// Changes that keep the same records but alter what they hold drop the kept bytes.
TEST_F(PlayerKeptLists, ARemapOrAReadForgetsTheKeptBytes)
{
    for (int32_t i = 0; i < 5; ++i)
    {
        add_batting_line();
        add_plate_appearance();
        add_pitching_line();
    }
    save();
    ASSERT_EQ(kept_records(), 15u);
    TEMPLATE_ID_MAP games;
    games.add_pair(77, 1);
    TEMPLATE_ID_MAPS maps;
    maps.games = &games;
    player.remap_ids(maps);
    EXPECT_EQ(kept_records(), 0u);
    EXPECT_EQ(save(), save_fresh());

    kwel_test::BYTE_BUFFER_DEVICE device(save_fresh());
    ASSERT_EQ(kept_records(), 15u);
    ASSERT_TRUE(player.get_from_data_device(&device));
    EXPECT_EQ(kept_records(), 0u);
    EXPECT_EQ(save(), save_fresh());
}
} // namespace player_kept_lists_test

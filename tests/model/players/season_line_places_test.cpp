// The places laid out for a season's lines: whatever order the games make the lines in,
// each man's lines of a kind lie together and the men lie in the active list's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_arena.h"
#include "model/players/season_line_places.h"
#include "platform/ptrarray.h"

namespace season_line_places_test
{
constexpr int32_t BATTING = static_cast<int32_t>(STAT_LINE_KIND::BATTING);
constexpr int32_t PITCHING = static_cast<int32_t>(STAT_LINE_KIND::PITCHING);
constexpr int32_t FIELDING = static_cast<int32_t>(STAT_LINE_KIND::FIELDING);

// Arenas of the test's own, so that the places are laid out under the sanitizers too.
struct PLACES_FIXTURE
{
    RECORD_ARENA batting{sizeof(BASIC_BATTING_STATS), 16};
    RECORD_ARENA pitching{sizeof(BASIC_PITCHING_STATS), 16};
    RECORD_ARENA fielding{sizeof(BASIC_FIELDING_STATS), 16};
    SEASON_LINE_PLACES places{{&batting, &pitching, &fielding}};
    std::vector<std::unique_ptr<PLAYER>> players;
    PTRARRAY active{100};

    RECORD_ARENA& arena(int32_t kind)
    {
        return kind == BATTING ? batting : kind == PITCHING ? pitching : fielding;
    }

    // Men of the given ids in the list's order, every third a pitcher.
    void list(const std::vector<int32_t>& ids)
    {
        for (const int32_t id : ids)
        {
            auto player = std::make_unique<PLAYER>();
            player->id = id;
            player->position = id % 3 == 0 ? POSITION_PITCHER : 6;
            active.add(player.get());
            players.push_back(std::move(player));
        }
    }
    const PLAYER& man(size_t at) const { return *players[at]; }
};

int32_t places_of(const PLAYER& player, int32_t kind)
{
    const uint8_t* counts = player.position == POSITION_PITCHER ? SEASON_LINE_PLACES::PITCHER_PLACES
                                                                : SEASON_LINE_PLACES::HITTER_PLACES;
    return counts[kind];
}

TEST(SeasonLinePlaces, LinesMadeInAnyOrderLieInTheListsOrder)
{
    PLACES_FIXTURE fixture;
    // The list is by id, but ids need not be dense.
    fixture.list({2, 3, 5, 6, 7, 9, 12, 40, 41, 42});
    fixture.places.lay_out(fixture.active, 2031);
    EXPECT_EQ(fixture.places.year(), 2031);

    // Every place each man has, asked for in a shuffled order of men and kinds.
    std::vector<std::pair<size_t, int32_t>> asks;
    for (size_t at = 0; at < fixture.players.size(); ++at)
        for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
            for (int32_t n = 0; n < places_of(fixture.man(at), kind) + 1; ++n)
                asks.emplace_back(at, kind);
    std::mt19937 shuffle(7);
    std::shuffle(asks.begin(), asks.end(), shuffle);
    std::vector<std::vector<const char*>> got(fixture.players.size() * STAT_LINE_KINDS);
    int32_t refused = 0;
    for (const auto& [at, kind] : asks)
    {
        void* place = fixture.places.take(static_cast<STAT_LINE_KIND>(kind), fixture.man(at));
        if (place == nullptr)
        {
            ++refused;
            continue;
        }
        got[at * STAT_LINE_KINDS + static_cast<size_t>(kind)].push_back(static_cast<const char*>(place));
    }
    // One ask more than his places, for every man and kind.
    EXPECT_EQ(refused, static_cast<int32_t>(fixture.players.size()) * STAT_LINE_KINDS);
    EXPECT_EQ(fixture.places.free_places(), 0);

    for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
    {
        const std::size_t slot = fixture.arena(kind).slot_bytes();
        const char* end_of_last = nullptr;
        for (size_t at = 0; at < fixture.players.size(); ++at)
        {
            const std::vector<const char*>& lines = got[at * STAT_LINE_KINDS + static_cast<size_t>(kind)];
            ASSERT_EQ(static_cast<int32_t>(lines.size()), places_of(fixture.man(at), kind))
                << at << " " << kind;
            if (lines.empty())
                continue;
            // His lines one after another, in the order they were made...
            for (size_t i = 1; i < lines.size(); ++i)
                EXPECT_EQ(lines[i], lines[i - 1] + slot) << at << " " << kind;
            // ... right after those of the man before him on the list with places of the kind.
            if (end_of_last != nullptr)
            {
                EXPECT_EQ(lines.front(), end_of_last) << at << " " << kind;
            }
            end_of_last = lines.back() + slot;
        }
        EXPECT_NE(end_of_last, nullptr) << kind;
    }
}

TEST(SeasonLinePlaces, OnlyTheManLaidOutHasPlaces)
{
    PLACES_FIXTURE fixture;
    fixture.list({1, 2});
    fixture.places.lay_out(fixture.active, 2031);
    PLAYER same_id;
    same_id.id = 1;
    PLAYER not_listed;
    not_listed.id = 8;
    PLAYER no_id;
    for (const PLAYER* stranger : {&same_id, &not_listed, &no_id})
        for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
            EXPECT_EQ(fixture.places.take(static_cast<STAT_LINE_KIND>(kind), *stranger), nullptr)
                << stranger->id;
    EXPECT_NE(fixture.places.take(STAT_LINE_KIND::BATTING, fixture.man(0)), nullptr);
}

// The places a season left unused go back to their arenas when the next is laid out (or
// the places are reset): the arena hands out each of them again, and nothing else first.
TEST(SeasonLinePlaces, UnusedPlacesGoBackToTheirArenas)
{
    PLACES_FIXTURE fixture;
    fixture.list({1, 2, 3, 4});
    fixture.places.lay_out(fixture.active, 2031);
    const int64_t laid_out = fixture.places.free_places();
    std::set<const void*> taken;
    for (size_t at = 0; at < 2; ++at)
        taken.insert(fixture.places.take(STAT_LINE_KIND::FIELDING, fixture.man(at)));
    ASSERT_EQ(fixture.places.free_places(), laid_out - 2);

    // One of his batting places taken by the man of id 4: the other two go back.
    void* first = fixture.places.take(STAT_LINE_KIND::BATTING, fixture.man(3));
    // Memory past every place laid out, of each arena.
    const char* beyond[STAT_LINE_KINDS] = {};
    for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
        beyond[kind] = static_cast<const char*>(fixture.arena(kind).take_run(1));
    fixture.places.reset();
    EXPECT_EQ(fixture.places.free_places(), 0);
    EXPECT_EQ(fixture.places.take(STAT_LINE_KIND::BATTING, fixture.man(3)), nullptr);
    std::set<const void*> back;
    for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
    {
        const int32_t unused = kind == FIELDING ? 3 * 2 + 1 - 2 : kind == BATTING ? 3 * 3 - 1 : 3;
        for (int32_t i = 0; i < unused; ++i)
        {
            const auto* place = static_cast<const char*>(fixture.arena(kind).take());
            EXPECT_LT(place, beyond[kind]) << kind << " " << i;
            back.insert(place);
        }
    }
    EXPECT_EQ(static_cast<int64_t>(back.size()), laid_out - 3);
    EXPECT_EQ(back.count(first), 0u);
    for (const void* place : taken)
        EXPECT_EQ(back.count(place), 0u);
}

// Places are laid out once for a season of a game: a line of the same season, or of an
// earlier one, keeps the places; a later season, or another game, lays them out again.
TEST(SeasonLinePlaces, PreparedOnceForEachSeasonOfAGame)
{
    PLACES_FIXTURE fixture;
    constexpr uint64_t GAME = 41;
    constexpr uint64_t OTHER = 42;
    fixture.list({1, 2, 3});
    PTRARRAY game_list{10};
    PTRARRAY other_list{10};
    game_list.add(fixture.players[0].get());
    game_list.add(fixture.players[1].get());
    other_list.add(fixture.players[2].get());

    fixture.places.prepare(GAME, game_list, 2031);
    const int64_t laid_out = fixture.places.free_places();
    EXPECT_EQ(laid_out, 10);
    ASSERT_NE(fixture.places.take(STAT_LINE_KIND::BATTING, fixture.man(0)), nullptr);
    fixture.places.prepare(GAME, game_list, 2031);
    fixture.places.prepare(GAME, game_list, 2030);
    EXPECT_EQ(fixture.places.free_places(), laid_out - 1);
    EXPECT_EQ(fixture.places.year(), 2031);

    fixture.places.prepare(GAME, game_list, 2032);
    EXPECT_EQ(fixture.places.year(), 2032);
    EXPECT_EQ(fixture.places.free_places(), laid_out);
    fixture.places.prepare(OTHER, other_list, 2032);
    EXPECT_EQ(fixture.places.free_places(), 4);
    EXPECT_EQ(fixture.places.take(STAT_LINE_KIND::BATTING, fixture.man(0)), nullptr);
    EXPECT_NE(fixture.places.take(STAT_LINE_KIND::PITCHING, fixture.man(2)), nullptr);
}
} // namespace season_line_places_test

#pragma once
// Places for the lines a new season makes, laid out when its first line is made: each
// active man's lines of a kind one after another, and the men in the active list's order,
// so that the players' day, which walks that list and reads each man's latest lines,
// walks their memory in order too. Made game by game, the lines would lie in the order
// of the games, wherever the heap or the arena has a slot free after the years before.
// A man without places (joined later, or with more lines than were laid out for him)
// has his lines made as any other.
#include <array>
#include <cstdint>
#include <vector>

#include "model/players/stat_line_arena.h"

class PLAYER;
class PTRARRAY;
class RECORD_ARENA;

class SEASON_LINE_PLACES
{
  public:
    // Places of each kind laid out for a hitter and for a pitcher: his three splits of
    // the season (all, against left-handed and right-handed pitchers), and the positions
    // he fields.
    static constexpr uint8_t HITTER_PLACES[STAT_LINE_KINDS] = {3, 0, 2};
    static constexpr uint8_t PITCHER_PLACES[STAT_LINE_KINDS] = {0, 3, 1};

    using ARENAS = std::array<RECORD_ARENA*, STAT_LINE_KINDS>;

    // Places from the arenas of each kind; none is laid out without a batting arena.
    explicit SEASON_LINE_PLACES(const ARENAS& arenas) : arenas_(arenas) {}
    ~SEASON_LINE_PLACES();
    SEASON_LINE_PLACES(const SEASON_LINE_PLACES&) = delete;
    SEASON_LINE_PLACES& operator=(const SEASON_LINE_PLACES&) = delete;

    // Before a line of the season `year` is made: the first for that season (or for
    // another game, told by its database's serial) lays places out for the men of the
    // game's active list, the places still free of the season before going back to their
    // arenas.
    void prepare(uint64_t game_serial, const PTRARRAY& active_players, int32_t year);
    // A slot of the kind's arena for a new line of the man, null when he has none left.
    void* take(STAT_LINE_KIND kind, const PLAYER& owner);
    // Places for the men of the list, in its order, after those still free went back.
    void lay_out(const PTRARRAY& active_players, int32_t year);
    // Every place still free goes back to its arena.
    void reset();

    int32_t year() const { return year_; }
    // Places laid out and still free, of every kind (for tests).
    int64_t free_places() const;

  private:
    struct MAN
    {
        const PLAYER* owner = nullptr;
        char* next[STAT_LINE_KINDS] = {};
        uint8_t left[STAT_LINE_KINDS] = {};
    };

    ARENAS arenas_;
    std::vector<MAN> men_; // by id - 1
    uint64_t game_serial_ = 0;
    int32_t year_ = 0;
};

// The places of the open game's lines, in the arenas lines are made in.
SEASON_LINE_PLACES& season_line_places();

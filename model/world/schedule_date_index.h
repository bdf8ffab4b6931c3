#pragma once
// Where each day's games sit in the world's list of scheduled games. The day step and its
// routines ask for a day's games, whether a club plays on a day, or which leagues still
// have a game to come, several times a day; walking the whole list of a large world (tens
// of thousands of games) for each answer costs more than the answers' own work.
//
// The positions are found in one pass and kept while the list keeps its storage and
// length, like the clubs' positions (schedule_team_index.h). Everything else about a game
// (played, deleted, teams, type) is read from the game itself when asked. Code that puts
// a new game into a slot or gives an existing game another date or league tells the
// world (WORLD::note_schedule_changed).
#include <cstdint>
#include <unordered_map>
#include <vector>

class PTRARRAY;

class SCHEDULE_DATE_INDEX
{
  public:
    // A game's stored date as one ordered number, made of its year, month and day fields
    // as they stand: two games share a key exactly when those fields are equal, and keys
    // order as the fields do, year first.
    static uint32_t key_of(int32_t year, int32_t month, int32_t day)
    {
        return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(year)) ^ 0x8000u) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(month)) << 8 | static_cast<uint8_t>(day);
    }
    // A run of positions in the world's list, in list order within each day and in date
    // order from day to day.
    class POSITIONS
    {
      public:
        class ITERATOR
        {
          public:
            explicit ITERATOR(const uint64_t* at) : at(at) {}
            int32_t operator*() const { return static_cast<int32_t>(*at & 0xFFFFFFFFu); }
            ITERATOR& operator++()
            {
                ++at;
                return *this;
            }
            bool operator!=(const ITERATOR& other) const { return at != other.at; }

          private:
            const uint64_t* at;
        };
        POSITIONS(const uint64_t* first, const uint64_t* last) : first(first), last(last) {}
        ITERATOR begin() const { return ITERATOR(first); }
        ITERATOR end() const { return ITERATOR(last); }
        bool empty() const { return first == last; }

      private:
        const uint64_t* first;
        const uint64_t* last;
    };
    // The games whose date fields hold exactly that year, month and day.
    POSITIONS get_day(const PTRARRAY& games, int32_t year, int32_t month, int32_t day);
    // The league's games (by the game's league id) from that date on.
    POSITIONS get_league_from(const PTRARRAY& games, int32_t league_id, int32_t year, int32_t month, int32_t day);
    // The league ids the games carry, each once, in no set order.
    const std::vector<int32_t>& get_leagues(const PTRARRAY& games);
    // The games whose fields make no calendar day (a month or day out of range, a day
    // past the month's end, a year before 0): a date made of them reads otherwise than
    // the fields do, so a look-up over a span of days reads these apart.
    const std::vector<int32_t>& get_undated(const PTRARRAY& games);
    // The list changed: the next question passes over it again.
    void forget() { built = false; }
    // Passes over the list so far: a caller that plays games while it reads a day's
    // positions asks again when this moved.
    int32_t passes = 0;

  private:
    void check(const PTRARRAY& games);
    void build(const PTRARRAY& games);
    static POSITIONS from(const std::vector<uint64_t>& entries, uint32_t first_key, uint32_t last_key);
    // Each game as its key in the high half and its position in the low, sorted.
    std::vector<uint64_t> by_day;
    std::unordered_map<int32_t, std::vector<uint64_t>> by_league;
    std::vector<int32_t> leagues;
    std::vector<int32_t> undated;
    const void* storage = nullptr;
    int32_t count = -1;
    bool built = false;
};

#pragma once
// Turns a schedule file into a league's games: reads it, checks it against the league
// (games per team, balance, interleague play, structure, start date, team numbers),
// and only then replaces the scope's unplayed games with the file's, dated from the
// league's start date, with the all-star date and break the file asks for.
//
// Team numbers count the scope's teams (the whole league, or one sub-league) in order
// of sub-league, division and team id, the order the exporter writes, so a league's
// exported schedule reads back unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "season/engine/schedule_parser.h"

class LEAGUE;

// One team of a schedule file's scope; its number in the file is its place in the list
// plus one.
struct SCHEDULE_TEAM_ENTRY
{
    int16_t sub_league = 0;
    int16_t division = 0;
    int32_t team_id = 0;
};

// The existing teams of one sub-league (-1 all) in file order: sub-league, division,
// team id.
std::vector<SCHEDULE_TEAM_ENTRY> list_schedule_teams(const LEAGUE* league, int32_t sub_league);

class SCHEDULE_IMPORTER
{
  public:
    // sub_league -1 imports for the whole league.
    SCHEDULE_IMPORTER(int32_t league_id, int16_t sub_league, const FOLDER& folder, const char* file_name);

    // False with one message in the error text when the file does not fit; the
    // league's games and dates are then unchanged.
    bool import();
    // A document that is not well-formed or ends early is refused as a whole (by
    // default the games read before the error are kept).
    void require_whole_file(bool required) { whole_file_required = required; }
    KWEL_STRING get_error_text() const { return KWEL_STRING(error_text.c_str()); }

  private:
    void add_error(const std::string& message);
    bool check_header(LEAGUE* league);
    // The first game that fails a check, as its message; empty when all pass.
    std::string check_games(int32_t team_count) const;
    // Whether the games fit the league: no team plays more games than the league's
    // games per team, and no game lies more than a year after the opening day. Empty
    // when they do, else the problem.
    std::string check_league_fit(const LEAGUE* league) const;
    // Whether the world has room for the file's games; games_past_limit counts the
    // games the parser did not keep.
    bool has_room(int64_t games_past_limit) const;
    void set_start_date(LEAGUE* league) const;
    void make_games(LEAGUE* league);

    int32_t league_id = 0;
    int16_t sub_league = -1;
    bool whole_file_required = false;
    FOLDER folder;
    std::string file_name;
    std::string error_text;
    std::vector<SCHEDULE_TEAM_ENTRY> teams;
    std::vector<SCHEDULE_FILE_GAME> games;
    SCHEDULE_FILE_HEADER header;
};

#pragma once
// The past of a league that came from the previous product generation, from the CSV
// files an outside converter writes from the old league in the historical database's
// layout (master.csv, batting.csv, pitching.csv, fielding.csv, allstar.csv or
// allstars.csv, awardsplayers.csv, halloffame.csv, teamsfranchises.csv, teams.csv,
// seriespost.csv): the league's players get their historical ids, the players the
// history needs are built as retired players with their lines and awards, the league's
// clubs are linked to their franchises, and each past season gets its league and club
// records, standings, championship series, award winners, all-stars, Hall of Fame members
// and accomplishments. The game is saved at the end.
//
// Seasons count only before the league's current one. A second run over the same files
// adds no award, all-star selection or accomplishment that is already there.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data_io/history/historical_record.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class DATABASE;
class LEAGUE;
class PLAYER;

class RUSK_IMPORTER
{
  public:
    RUSK_IMPORTER(const FOLDER& folder, LEAGUE* league, DATABASE* database);
    ~RUSK_IMPORTER();
    RUSK_IMPORTER(const RUSK_IMPORTER&) = delete;
    RUSK_IMPORTER& operator=(const RUSK_IMPORTER&) = delete;

    // "Import Complete!", "Could not load database!", or a warning when the history files
    // were missing or the game could not be saved.
    KWEL_STRING import();
    bool load_files();
    void import_teams_and_history();
    void import_players();
    PLAYER* import_player(const HISTORICAL_ROW& master);
    void import_player_batting(PLAYER* player);
    void import_player_pitching(PLAYER* player);
    void import_player_fielding(PLAYER* player);
    void fill_batting_teams(PLAYER* player);
    void fill_pitching_teams(PLAYER* player);
    int32_t set_fielding_experience(PLAYER* player);
    bool import_player_awards(PLAYER* player, bool created);
    void import_award_history();

    int32_t get_last_season() const { return last_season; }
    // Why the history stage stopped early (a file it needs is missing); empty otherwise.
    const std::string& get_history_problem() const { return history_problem; }

  private:
    using ROWS = std::vector<HISTORICAL_ROW>;
    using BY_PLAYER = std::unordered_map<std::string, std::vector<const HISTORICAL_ROW*>>;
    void close_progress();
    int32_t team_in_year(std::string_view abbr, int32_t year) const;
    int32_t sub_league_of(int32_t year, std::string_view abbr, int32_t current) const;
    class LEAGUE_HISTORY* history_of(int32_t year) const;
    void index_rows();

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    FOLDER folder;
    int32_t league_id = 0;
    int32_t import_year = 0;
    int32_t last_season = 0;
    bool progress_open = false;
    std::string history_problem;
    ROWS master_records, batting_records, pitching_records, fielding_records, all_star_records, award_records,
        hall_of_fame_records;
    BY_PLAYER batting_of, pitching_of, fielding_of, awards_of, all_stars_of;
    std::vector<PLAYER*> created_players;
};

extern const char* const RUSK_IMPORT_COMPLETE;
extern const char* const RUSK_LOAD_FAILED;
extern const char* const RUSK_SAVE_FAILED;
extern const char* const RUSK_HISTORY_MISSING;

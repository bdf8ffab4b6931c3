// The era line of a coming season of a league that follows the real seasons, computed
// from the rows of its historical folder when the season turns.
#include <cstdio>
#include <string>
#include <vector>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "platform/folder.h"

// Builds the era line of one season from the folder's own rows and hands it to the database in a
// single last step. Control runs through a chain of checks, and each failing one leaves through
// `refuse`, which fills `note` if the caller gave one and returns false. Since
// set_imported_era_line comes after the last check, a refused season leaves the era line the
// database had. On success `note` receives the second text that compute_era_line gives, so the
// caller can report what was computed.
bool import_season_era_line(DATABASE* database, const std::string& folder_expression, int32_t year,
                            std::string* note)
{
    auto refuse = [&](const std::string& why)
    {
        char text[64];
        std::snprintf(text, sizeof(text), "no era line of %d from the folder: ", static_cast<int>(year));
        if (note != nullptr)
            *note = text + why + "; the nearest shipped year is taken";
        return false;
    };
    if (database == nullptr)
        return refuse("no game");
    FOLDER folder;
    if (folder_expression.empty() || !folder.set_from_path(folder_expression.c_str()))
        return refuse("no historical folder");
    HISTORICAL_FILES csv(folder.get_path());
    HISTORICAL_DATABASE_FILE packed;
    HISTORICAL_RECORD_READER* files = &csv;
    // A packed file that is present but does not load ends the run with its own error; the csv
    // reader is not tried in its place.
    if (HISTORICAL_DATABASE_FILE::exists_in(csv.get_folder()))
    {
        if (!packed.load(csv.get_folder()))
            return refuse(packed.get_error());
        files = &packed;
    }
    // The season's clubs as the league import takes them: its American and National
    // League rows, every row of a season before those leagues.
    std::vector<HISTORICAL_ROW> clubs, batting, pitching, fielding;
    // The inner lambda copies both values because it outlives this call: a reference to
    // `year_field` would dangle by the time read_rows tests a row.
    auto of_year = [year](int32_t year_field)
    { return [year, year_field](const HISTORICAL_RECORD& r) { return r.field_year(year_field) == year; }; };
    if (!files->read_rows(HISTORICAL_TEAMS, of_year(TEAMS_COL::YEAR), &clubs) ||
        !files->read_rows(HISTORICAL_BATTING, of_year(BATTING_COL::YEAR), &batting) ||
        !files->read_rows(HISTORICAL_PITCHING, of_year(PITCHING_COL::YEAR), &pitching) ||
        !files->read_rows(HISTORICAL_FIELDING, of_year(FIELDING_COL::YEAR), &fielding))
        return refuse(files->get_error());
    // The season holds pointers into the four vectors, so it is filled only once they are fully
    // read; a vector growing afterwards would move its rows away from under them.
    HISTORICAL_SEASON_ROWS season;
    for (const HISTORICAL_ROW& row : clubs)
        if (row.field_equals(TEAMS_COL::LEAGUE, "AL") || row.field_equals(TEAMS_COL::LEAGUE, "NL"))
            season.teams.push_back(&row);
    if (season.teams.empty())
        for (const HISTORICAL_ROW& row : clubs)
            season.teams.push_back(&row);
    if (season.teams.empty())
        return refuse("the folder has no club of the season");
    for (const HISTORICAL_ROW& row : batting)
        season.batting.push_back(&row);
    for (const HISTORICAL_ROW& row : pitching)
        season.pitching.push_back(&row);
    for (const HISTORICAL_ROW& row : fielding)
        season.fielding.push_back(&row);
    std::string line, computed;
    if (!compute_era_line(year, season, &line, &computed))
        return refuse("the season's clubs have no at-bat");
    set_imported_era_line(database, line);
    if (note != nullptr)
        *note = computed;
    return true;
}

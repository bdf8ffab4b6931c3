#pragma once
// The one reader of a historical database folder: finds its sources whatever the case of
// their file names, reads their lines (2047 bytes at most, CR, LF or CR LF, UTF-8 or
// UTF-16 with its mark) and splits them, and takes a header line's columns by name onto
// the positional layout of historical_columns.h. Every reader of these files goes
// through it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data_io/history/historical_record.h"

enum HISTORICAL_SOURCE : int32_t
{
    HISTORICAL_MASTER,
    HISTORICAL_BATTING,
    HISTORICAL_PITCHING,
    HISTORICAL_FIELDING,
    HISTORICAL_FIELDING_OF,
    HISTORICAL_FIELDING_OF_SPLIT,
    HISTORICAL_BATTING2,
    HISTORICAL_PITCHING2,
    HISTORICAL_FIELDING2,
    HISTORICAL_FIELDING_OF2,
    HISTORICAL_ALLSTAR,
    HISTORICAL_AWARDS,
    HISTORICAL_HALL_OF_FAME,
    HISTORICAL_TEAMS,
    HISTORICAL_TEAMS_FRANCHISES,
    HISTORICAL_SERIES_POST,
    HISTORICAL_SOURCE_COUNT
};

// The longest line read, terminator included; a longer line goes on as a further line.
constexpr int32_t HISTORICAL_LINE_LIMIT = 2048;

// Splits one line: a comma inside a double-quoted stretch becomes "/", the line is cut
// at every other comma and the double quotes are dropped. An empty line gives one empty
// field; each field keeps at most HISTORICAL_LINE_LIMIT - 1 bytes.
std::vector<std::string> split_historical_line(const std::string& line);
// The same into a list whose strings are reused.
void split_historical_line_into(std::string_view line, std::vector<std::string>* fields);

// Whatever holds the folder's records (its CSV files or its packed file), as the import
// reads them: every row of a source, in the positional layout.
class HISTORICAL_RECORD_READER
{
  public:
    virtual ~HISTORICAL_RECORD_READER() = default;
    virtual bool read_rows(HISTORICAL_SOURCE source, const std::function<bool(const HISTORICAL_RECORD&)>& keep,
                           std::vector<HISTORICAL_ROW>* rows) = 0;
    virtual const std::string& get_error() const = 0;
};

class HISTORICAL_FILES final : public HISTORICAL_RECORD_READER
{
  public:
    // The folder by its absolute path.
    explicit HISTORICAL_FILES(std::string folder_path);

    // The file of a source in the folder ("" when there is none); People.csv comes
    // before Master.csv.
    std::string find_file(HISTORICAL_SOURCE source) const;
    bool has(HISTORICAL_SOURCE source) const { return !find_file(source).empty(); }

    // Reads every row of a source in file order, in the positional layout, and keeps
    // those keep() accepts (all of them without keep). False, with get_error() saying
    // why, when the file is missing or cannot be read, or its header lacks a column the
    // import needs ("Teams.csv: no column teamID", also written to the application log).
    // A Hall of Fame file without header, or one whose id column is hofID, loses the
    // last character of each id. FieldingOFsplit's rows are not read here: reading
    // FieldingOF adds, for each player, year and stint it lacks, one row of the split
    // file's left, centre and right field games.
    bool read_rows(HISTORICAL_SOURCE source, const std::function<bool(const HISTORICAL_RECORD&)>& keep,
                   std::vector<HISTORICAL_ROW>* rows) override;
    const std::string& get_error() const override { return error; }
    const std::string& get_folder() const { return folder; }

    // The era line of the season from the folder's rows of it (historical_era_line.h),
    // the borrowed columns logged; false when the folder cannot give its at-bats.
    bool compute_era_line(int32_t year, std::string* line);

  private:
    bool read_file(HISTORICAL_SOURCE source, const std::string& name,
                   const std::function<bool(const HISTORICAL_RECORD&)>& keep, std::vector<HISTORICAL_ROW>* rows);
    bool fail(const std::string& text);

    std::string folder;
    std::vector<std::string> names; // the folder's file names
    std::string error;
};

#pragma once
// The packed historical database, historical_database.odb: every record of a folder's
// files in one file, read into memory at once. Made by convert_db from the folder's CSV
// files (in either layout: the records are stored in the positional layout), read by
// load; it then answers read_rows as the CSV files would, so both feed one import.
//
// File: a byte-order marker (0: little-endian; anything else: each 2- and 4-byte value
// swapped), the record count (int32), then the records (db_entry.h) grouped by tag in
// the order of HISTORICAL_DATABASE_TAGS.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data_io/history/db_entry.h"
#include "data_io/history/historical_files.h"

constexpr const char* HISTORICAL_DATABASE_FILE_NAME = "historical_database.odb";
// The sources in tag order (tag = index).
constexpr int32_t HISTORICAL_DATABASE_TAG_COUNT = 15;
extern const HISTORICAL_SOURCE HISTORICAL_DATABASE_TAGS[HISTORICAL_DATABASE_TAG_COUNT];
// The most a packed file may hold; a larger one is refused before anything is read.
constexpr int64_t HISTORICAL_DATABASE_MAX_BYTES = int64_t{1} << 30;

class HISTORICAL_DATABASE_FILE final : public HISTORICAL_RECORD_READER
{
  public:
    // Reads the folder's packed file whole. False, with get_error(), when it is missing,
    // cut short, or declares more than its bytes can hold; nothing is kept then.
    bool load(const std::string& folder);
    // Whether the folder holds a packed file that can be opened.
    static bool exists_in(const std::string& folder);

    bool read_rows(HISTORICAL_SOURCE source, const std::function<bool(const HISTORICAL_RECORD&)>& keep,
                   std::vector<HISTORICAL_ROW>* rows) override;
    const std::string& get_error() const override { return error; }

    std::vector<DB_ENTRY> records;

  private:
    std::string error;
};

// Packs the folder's CSV files into its historical_database.odb, written under a
// temporary name and renamed over the old file only when complete. False, with *error
// naming the file ("convert_db - Teams.csv: no such file"), when a file the import needs
// is missing or cannot be read, or the new file cannot be written; the old file then
// stays as it was and no temporary file is left. The park-neutralised files ("…2") are
// packed when present. *count receives the records written, *max_len the bytes of the
// longest one.
bool convert_db(const std::string& folder, std::string* error, int32_t* count, int32_t* max_len = nullptr);

/*
 * Packs a folder's historical records into one binary file and reads them back through the same
 * row interface as the CSV files. convert_db goes through the tag table in order, turns each
 * source row into a DB_ENTRY, and puts a marker and record count in front of the joined bytes.
 * load checks that header, then decodes the records into memory, where read_rows filters them by
 * tag. load has to succeed before read_rows has anything to give.
 */
#include "data_io/history/historical_database_file.h"

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

// The index of a source here is the tag byte stored in each record. Reordering entries would make
// files already packed come back under the wrong sources.
const HISTORICAL_SOURCE HISTORICAL_DATABASE_TAGS[HISTORICAL_DATABASE_TAG_COUNT] = {
    HISTORICAL_MASTER,   HISTORICAL_BATTING,      HISTORICAL_BATTING2,     HISTORICAL_PITCHING,
    HISTORICAL_PITCHING2, HISTORICAL_FIELDING,    HISTORICAL_FIELDING2,    HISTORICAL_FIELDING_OF,
    HISTORICAL_FIELDING_OF2, HISTORICAL_ALLSTAR,  HISTORICAL_AWARDS,       HISTORICAL_HALL_OF_FAME,
    HISTORICAL_TEAMS,    HISTORICAL_TEAMS_FRANCHISES, HISTORICAL_SERIES_POST,
};

namespace historical_database_file_impl
{
int32_t tag_of(HISTORICAL_SOURCE source)
{
    // A source outside the table gives -1, which read_rows treats as having no rows rather than as
    // an error.
    for (int32_t t = 0; t < HISTORICAL_DATABASE_TAG_COUNT; ++t)
        if (HISTORICAL_DATABASE_TAGS[t] == source)
            return t;
    return -1;
}

bool optional_source(HISTORICAL_SOURCE source)
{
    return source == HISTORICAL_BATTING2 || source == HISTORICAL_PITCHING2 || source == HISTORICAL_FIELDING2 ||
           source == HISTORICAL_FIELDING_OF2;
}

std::string path_in(const std::string& folder, const char* name)
{
    return (std::filesystem::path(folder) / name).string();
}
} // namespace historical_database_file_impl

namespace hdfi = historical_database_file_impl;

bool HISTORICAL_DATABASE_FILE::exists_in(const std::string& folder)
{
    // Only opening is tested; a file that passes here can still be refused by load.
    std::ifstream in(hdfi::path_in(folder, HISTORICAL_DATABASE_FILE_NAME), std::ios::binary);
    return in.good();
}

bool HISTORICAL_DATABASE_FILE::load(const std::string& folder)
{
    // Cleared before anything can fail, so a second load never mixes two folders' records.
    records.clear();
    error.clear();
    const std::string path = hdfi::path_in(folder, HISTORICAL_DATABASE_FILE_NAME);
    auto fail = [&](const std::string& text)
    {
        records.clear();
        records.shrink_to_fit();
        error = std::string(HISTORICAL_DATABASE_FILE_NAME) + ": " + text;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("no such file");
    // The size is found by seeking to the end, so the limit is applied before the buffer is
    // allocated. A failed tellg gives -1 and is refused by the same test.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > HISTORICAL_DATABASE_MAX_BYTES)
        return fail("too large");
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        return fail("cannot be read");
    // One marker byte and four count bytes make up the smallest header.
    if (bytes.size() < 5)
        return fail("cut short");
    // The count is put together by shifts, so the host's own byte order does not matter. With the
    // marker set, 00 00 01 02 gives 258; with marker 0, 02 01 00 00 gives the same.
    const bool swap = bytes[0] != 0;
    const uint32_t raw = swap ? (uint32_t{bytes[1]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 8 | bytes[4])
                              : (uint32_t{bytes[1]} | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]} << 16 |
                                 uint32_t{bytes[4]} << 24);
    // A count with its top bit set turns negative here and is refused below.
    const auto count = static_cast<int32_t>(raw);
    const uint8_t* at = bytes.data() + 5;
    const uint8_t* end = bytes.data() + bytes.size();
    // Each record takes at least its three bytes of tag and length.
    if (count < 0 || static_cast<int64_t>(count) * 3 > end - at)
        return fail("declares more records than it holds");
    // Reserving is bounded by the check above: a 35-byte file has 30 bytes after its header, so it
    // can declare at most 10 records.
    records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        DB_ENTRY entry;
        std::string problem;
        // The loop does not move the read position itself; it relies on read to advance it past
        // each record.
        if (!entry.read(at, end, swap, &problem))
            return fail(problem);
        if (entry.tag >= HISTORICAL_DATABASE_TAG_COUNT)
            return fail("a record of an unknown kind");
        records.push_back(std::move(entry));
    }
    return true;
}

// Matching rows are appended to *rows, which is not cleared first. Each call scans all the
// records, and a null keep accepts each one with the right tag.
bool HISTORICAL_DATABASE_FILE::read_rows(HISTORICAL_SOURCE source,
                                         const std::function<bool(const HISTORICAL_RECORD&)>& keep,
                                         std::vector<HISTORICAL_ROW>* rows)
{
    error.clear();
    const int32_t tag = hdfi::tag_of(source);
    if (tag < 0)
        return true;
    bool any = false;
    for (const DB_ENTRY& entry : records)
    {
        if (entry.tag != tag)
            continue;
        // Set before the filter runs, so an optional source whose records are all rejected still
        // counts as present.
        any = true;
        if (keep && !keep(entry))
            continue;
        HISTORICAL_ROW row;
        row.fields.reserve(static_cast<size_t>(entry.field_count()));
        for (int32_t k = 0; k < entry.field_count(); ++k)
            row.fields.emplace_back(entry.field(k));
        rows->push_back(std::move(row));
    }
    // The neutralised files may be left out of a packed file; the import then fails
    // when it asks for them.
    if (!any && hdfi::optional_source(source))
    {
        error = std::string(HISTORICAL_DATABASE_FILE_NAME) + ": no neutralised records";
        return false;
    }
    return true;
}

bool convert_db(const std::string& folder, std::string* error, int32_t* count, int32_t* max_len)
{
    auto fail = [error](const std::string& text)
    {
        if (error != nullptr)
            *error = "convert_db - " + text;
        return false;
    };
    // The counters start at zero and are filled only after the rename, so a failed conversion
    // reports 0.
    if (count != nullptr)
        *count = 0;
    if (max_len != nullptr)
        *max_len = 0;
    HISTORICAL_FILES files(folder);
    std::string body;
    int32_t written = 0;
    size_t longest = 0;
    for (int32_t tag = 0; tag < HISTORICAL_DATABASE_TAG_COUNT; ++tag)
    {
        const HISTORICAL_SOURCE source = HISTORICAL_DATABASE_TAGS[tag];
        // Only an absent optional source is skipped. A required one goes on to read_rows, whose
        // error then ends the conversion.
        if (!files.has(source) && hdfi::optional_source(source))
            continue;
        std::vector<HISTORICAL_ROW> rows;
        if (!files.read_rows(source, nullptr, &rows))
            return fail(files.get_error());
        for (const HISTORICAL_ROW& row : rows)
        {
            const DB_ENTRY entry = DB_ENTRY::from_fields(static_cast<uint8_t>(tag), row.fields);
            // The record's length is the growth of body: from 1000 to 1042 bytes is a record of
            // 42.
            const size_t before = body.size();
            if (!entry.write(body))
                return fail(std::string(HISTORICAL_DATABASE_FILE_NAME) + ": a record too long to store");
            longest = std::max(longest, body.size() - before);
            ++written;
        }
    }
    std::string bytes;
    bytes.push_back('\0');
    const auto n = static_cast<uint32_t>(written);
    // Low byte first, to match the marker 0 just written: 258 is stored as 02 01 00 00.
    for (int32_t shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((n >> shift) & 0xFF));
    bytes += body;

    const std::string target = hdfi::path_in(folder, HISTORICAL_DATABASE_FILE_NAME);
    // Kept in the same folder so that the rename stays within one file system and replaces the
    // target in one step.
    const std::string temporary = target + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr)
        return fail(std::string(HISTORICAL_DATABASE_FILE_NAME) + ": cannot be written");
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The order matters: fflush hands the buffered bytes to the system, fsync forces them to
    // storage, and fclose comes last because fileno needs an open stream. Each call stands before
    // "&& ok" so that it runs even after an earlier failure.
    ok = std::fflush(out) == 0 && ok;
    ok = fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return fail(std::string(HISTORICAL_DATABASE_FILE_NAME) + ": cannot be written");
    }
    if (count != nullptr)
        *count = written;
    if (max_len != nullptr)
        *max_len = static_cast<int32_t>(longest);
    return true;
}

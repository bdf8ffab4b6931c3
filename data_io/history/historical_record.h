#pragma once
// One record of the historical database, whatever it came from: a row of a CSV file of
// the public databank (in either layout) or an entry of the packed file. Fields are
// numbered from 0 in the positional layout (historical_columns.h names them); a field
// the record does not have reads as the empty text and as the number 0. Every import
// stage reads its records through this view only, so each stage is written once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HISTORICAL_RECORD
{
  public:
    virtual ~HISTORICAL_RECORD() = default;
    virtual int32_t field_count() const = 0;
    // The text of field k; empty past the end.
    virtual std::string_view field(int32_t k) const = 0;

    // The base-10 number at the start of the field (leading blanks and a sign allowed,
    // then digits); 0 when there is none. Held within the 32-bit range.
    int32_t field_long(int32_t k) const;
    double field_double(int32_t k) const;
    // The year a record belongs to: a field_long that reads only digits.
    int32_t field_year(int32_t k) const { return field_long(k); }
    bool field_equals(int32_t k, std::string_view text) const { return field(k) == text; }
};

// A parsed CSV row: the fields in positional order (a file with a header line has had
// its columns put onto these positions by HISTORICAL_FILES).
class HISTORICAL_ROW final : public HISTORICAL_RECORD
{
  public:
    HISTORICAL_ROW() = default;
    explicit HISTORICAL_ROW(std::vector<std::string> values) : fields(std::move(values)) {}
    int32_t field_count() const override { return static_cast<int32_t>(fields.size()); }
    std::string_view field(int32_t k) const override
    {
        return k >= 0 && k < static_cast<int32_t>(fields.size()) ? std::string_view(fields[static_cast<size_t>(k)])
                                                                 : std::string_view();
    }
    std::vector<std::string> fields;
};

// The number at the start of a text, as field_long reads it.
int32_t parse_leading_long(std::string_view text);

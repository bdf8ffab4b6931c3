#include "model/database/shipped_style_sheets.h"

#include <algorithm>
#include <iterator>

#include "model/database/file_checksum.h"

uint64_t get_style_sheet_checksum(const std::string& bytes)
{
    FILE_CHECKSUM checksum;
    checksum.add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return checksum.finish();
}

bool is_shipped_style_sheet(const std::string& bytes)
{
    const uint64_t checksum = get_style_sheet_checksum(bytes);
    return std::find(std::begin(SHIPPED_STYLE_SHEETS), std::end(SHIPPED_STYLE_SHEETS), checksum) !=
           std::end(SHIPPED_STYLE_SHEETS);
}

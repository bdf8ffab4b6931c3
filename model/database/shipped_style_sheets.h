#pragma once
// The style sheets the program has shipped for the report pages, known by the checksum
// of their bytes. A game folder keeps a copy of the sheet; a copy that is one of these
// was never edited by its user and may follow the sheet the program ships now, while an
// edited copy is the user's and stays as it is.
#include <cstddef>
#include <cstdint>
#include <string>

// Every sheet shipped so far, the current one included: a change to
// data/templates/styles.css adds the checksum of the new sheet here.
inline constexpr uint64_t SHIPPED_STYLE_SHEETS[] = {
    0xaefc09f5af3a8cb9ULL, 0x7e212f826858ecc4ULL, 0x792c846c65a507e1ULL, 0xaadbf62c95ba7705ULL,
    0xa2aae888b3efcb79ULL, 0x1f8719e7082c5266ULL, 0x6bced5245a25bf42ULL, 0xe93907c41215596aULL,
};

uint64_t get_style_sheet_checksum(const std::string& bytes);
bool is_shipped_style_sheet(const std::string& bytes);

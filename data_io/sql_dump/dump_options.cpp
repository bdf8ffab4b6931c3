/*
 * Reduces a settings text to one printable ASCII character, with the comma as the result whenever
 * trimming leaves none, several or a forbidden one.
 */
#include "data_io/sql_dump/dump_options.h"

#include <cctype>
#include <cstring>

void DUMP_OPTIONS::set_delimiter(const char* text)
{
    delimiter = ',';
    if (text == nullptr)
        return;
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(end[-1])))
        --end;
    // A lone tab is white space, so it ends here.
    if (end - begin != 1)
        return;
    const unsigned char c = static_cast<unsigned char>(*begin);
    if (c == '"' || c < 0x20 || c >= 0x7F)
        return;
    delimiter = static_cast<char>(c);
}

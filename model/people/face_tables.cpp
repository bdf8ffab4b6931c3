/*
 * Parses the text form of the face tables and keeps one program-wide set of them, which the random
 * jersey pick draws from. The file loader reads the content and hands it to the text loader, which
 * builds a separate local set and moves it into the object once the last line has passed. A failed
 * load therefore leaves the old values standing. The jersey style ids lie outside this cycle: a
 * load carries them over, while a clear drops them.
 */
#include "model/people/face_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/app_hooks.h"
#include "util/random_numbers.h"
#include "platform/kwel_string.h"

namespace face_tables_impl
{
FACE_TABLES the_tables;

// Parses one whole number that must fit the range; false otherwise.
bool parse_number(std::istringstream& in, int32_t low, int32_t high, int32_t* value)
{
    // Read into a wider type so that a value too large for the 32-bit result is compared with the
    // range instead of being cut down. The output stays untouched on failure.
    long long number = 0;
    if (!(in >> number) || number < low || number > high)
        return false;
    *value = static_cast<int32_t>(number);
    return true;
}

void report(const char* problem, int32_t line_number)
{
    char detail[64];
    std::snprintf(detail, sizeof(detail), "line %d", static_cast<int>(line_number));
    KWEL_STRING text("FACE_TABLES::load_from_file - ");
    text.append(problem);
    error_msgbox(text.c_str(), detail);
}
} // namespace face_tables_impl

FACE_TABLES& face_tables()
{
    return face_tables_impl::the_tables;
}

void reset_face_tables()
{
    face_tables_impl::the_tables.clear();
}

void FACE_TABLES::clear()
{
    beard_table.clear();
    hair_style_count = 0;
    female_faces = 0;
    curly_styles.clear();
    // Minus one rather than zero marks a group without an entry, since 0 per cent is a valid
    // value.
    for (int16_t& curl : hair_curl)
        curl = -1;
    jersey_style_ids.clear();
}

int32_t pick_random_jersey_style()
{
    const std::vector<int32_t>& styles = face_tables_impl::the_tables.jersey_style_ids;
    // With an empty list the upper bound of the draw would be -1, so that case is answered first.
    if (styles.empty())
        return -1;
    return styles[static_cast<size_t>(get_random_number_in_range(0, static_cast<int32_t>(styles.size()) - 1))];
}

bool FACE_TABLES::load_from_text(const char* text)
{
    if (text == nullptr)
        return false;
    FACE_TABLES loaded;
    std::istringstream lines(text);
    std::string line;
    int32_t line_number = 0;
    while (std::getline(lines, line))
    {
        // Blank and comment lines count too, so the reported number matches the line in an editor.
        line_number++;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 2, "//") == 0)
            continue;
        std::istringstream in(line.substr(start));
        std::string key;
        in >> key;
        int32_t a = 0;
        int32_t b = 0;
        // Stays false for an unknown key, which is thus rejected like a malformed value.
        bool ok = false;
        if (key == "hair_styles")
        {
            ok = face_tables_impl::parse_number(in, 0, INT16_MAX, &a);
            loaded.hair_style_count = static_cast<int16_t>(a);
        }
        else if (key == "female_faces")
        {
            ok = face_tables_impl::parse_number(in, 0, 1, &a);
            loaded.female_faces = a;
        }
        else if (key == "beard")
        {
            ok = face_tables_impl::parse_number(in, 1, INT16_MAX, &a) &&
                 face_tables_impl::parse_number(in, 0, INT16_MAX, &b);
            if (ok)
                loaded.beard_table.push_back(FACE_BEARD_ENTRY{static_cast<int16_t>(a), static_cast<int16_t>(b)});
        }
        else if (key == "curly_styles")
        {
            ok = true;
            // A second curly_styles line replaces the first, whereas repeated beard lines add up.
            loaded.curly_styles.clear();
            while (ok && !(in >> std::ws).eof())
            {
                ok = face_tables_impl::parse_number(in, 1, INT16_MAX, &a);
                if (ok)
                    loaded.curly_styles.push_back(static_cast<int16_t>(a));
            }
            ok = ok && !loaded.curly_styles.empty();
        }
        else if (key == "hair_curl")
        {
            ok = face_tables_impl::parse_number(in, 1, 4, &a) && face_tables_impl::parse_number(in, 0, 100, &b);
            if (ok)
                loaded.hair_curl[a] = static_cast<int16_t>(b);
        }
        // Text left after the expected values also spoils the line: "hair_styles 12 x" is refused
        // although 12 parsed.
        std::string rest;
        if (!ok || (in >> rest))
        {
            face_tables_impl::report("bad line", line_number);
            return false;
        }
    }
    // The jersey styles are the face generator's own, not the table file's.
    loaded.jersey_style_ids = std::move(jersey_style_ids);
    *this = std::move(loaded);
    return true;
}

bool FACE_TABLES::load_from_file(const char* path)
{
    std::ifstream file(path != nullptr ? path : "", std::ios::binary);
    if (!file)
    {
        face_tables_impl::report("cannot open file", 0);
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return load_from_text(content.str().c_str());
}

#include "model/database/team_logo_names.h"

#include <string>

#include "util/safe_file_name.h"

namespace
{
std::string without_dots(const char* text, bool blanks_to_underscores)
{
    std::string out;
    for (const char* p = text; p != nullptr && *p != 0; ++p)
        if (*p != '.')
            out += blanks_to_underscores && *p == ' ' ? '_' : *p;
    return out;
}
} // namespace

KWEL_STRING make_team_logo_stem(const KWEL_STRING& name, const KWEL_STRING& nickname,
                                bool blanks_to_underscores)
{
    std::string stem = without_dots(name.c_str(), blanks_to_underscores);
    if (!stem.empty())
        stem += "_";
    stem += without_dots(nickname.c_str(), blanks_to_underscores);
    return make_safe_file_name(stem.c_str());
}

KWEL_STRING make_league_logo_stem(const KWEL_STRING& name)
{
    return make_safe_file_name(without_dots(name.c_str(), false).c_str());
}

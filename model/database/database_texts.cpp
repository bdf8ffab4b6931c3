// Leagues, teams and nations shown by id, and money amounts shown and read back.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace database_texts_impl
{
// Commas between groups of three digits of the integer part that ends at `end`.
std::string group_digits(const std::string& number, size_t end)
{
    const size_t first_digit = !number.empty() && number[0] == '-' ? 1 : 0;
    if (end > number.size())
        end = number.size();
    // One pass: a comma before each digit that has a multiple of three digits after it.
    std::string out;
    out.reserve(number.size() + end / 3);
    out.append(number, 0, first_digit);
    for (size_t i = first_digit; i < end; ++i)
    {
        if (i > first_digit && (end - i) % 3 == 0)
            out.push_back(',');
        out.push_back(number[i]);
    }
    out.append(number, end, std::string::npos);
    return out;
}

KWEL_STRING with_dollar(const std::string& text, bool dollar)
{
    return KWEL_STRING(((dollar ? "$" : "") + text).c_str());
}

// Drops the first "$" and every ",", in the caller's text.
void strip_money_marks(KWEL_STRING& text)
{
    text.replace("$", "");
    while (text.replace(",", "", 0))
    {
    }
}

// Reads [blanks][sign]digits[.digits]; 0 when there is no number. The integer part
// saturates far beyond 32 bits, which the caller clamps.
double read_decimal(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t whole = 0;
    while (*p >= '0' && *p <= '9')
    {
        if (whole < INT64_C(1000000000000000))
            whole = whole * 10 + (*p - '0');
        ++p;
    }
    double value = static_cast<double>(whole);
    if (*p == '.')
    {
        double scale = 0.1;
        for (++p; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            value += (*p - '0') * scale;
    }
    return negative ? -value : value;
}

int32_t clamp_round(double x)
{
    if (!(x == x))
        return 0;
    if (x >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (x <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return round_to_long(x);
}
}  // namespace database_texts_impl

KWEL_STRING DATABASE::get_league_name(int32_t league_id)
{
    LEAGUE* league = get_league(league_id);
    if (!league || league->name.length() == 0)
        return KWEL_STRING(" ");
    return KWEL_STRING(league->name.c_str());
}

KWEL_STRING DATABASE::get_league_abbr(int32_t league_id)
{
    LEAGUE* league = get_league(league_id);
    if (!league || league->abbr.length() == 0)
        return KWEL_STRING(" ");
    return KWEL_STRING(league->abbr.c_str());
}

KWEL_STRING DATABASE::get_team_abbr(int32_t team_id) const
{
    const TEAM* team = get_team(team_id);
    if (!team || team->abbr.length() == 0)
        return KWEL_STRING("-");
    return KWEL_STRING(team->abbr.c_str());
}

KWEL_STRING DATABASE::get_team_full_name(int32_t team_id, bool with_nickname) const
{
    const TEAM* team = get_team(team_id);
    return team ? team->get_name(with_nickname) : KWEL_STRING("-");
}

KWEL_STRING DATABASE::get_team_name(int32_t team_id, bool with_nickname) const
{
    const TEAM* team = get_team(team_id);
    if (team == nullptr || team->name.length() == 0)
        return KWEL_STRING(" ");
    KWEL_STRING out(team->name.c_str());
    if (with_nickname)
    {
        // The blank stays when the nickname is empty: exports read the two parts by it.
        out.append(" ");
        out.append(team->nickname.c_str());
    }
    return out;
}

KWEL_STRING DATABASE::get_nation_name(int32_t nation_id) const
{
    const NATION* nation = find_nation(nation_id);
    return KWEL_STRING(nation ? nation->name.c_str() : "");
}

KWEL_STRING DATABASE::get_nation_name_or_blank(int32_t nation_id) const
{
    const NATION* nation = find_nation(nation_id);
    if (!nation || nation->name.length() == 0)
        return KWEL_STRING(" ");
    return KWEL_STRING(nation->name.c_str());
}

KWEL_STRING DATABASE::get_nation_abbr(int32_t nation_id) const
{
    const NATION* nation = find_nation(nation_id);
    return KWEL_STRING(nation ? nation->abbreviation.c_str() : "");
}

KWEL_STRING DATABASE::get_nationality_name(int32_t nation_id) const
{
    const NATION* nation = find_nation(nation_id);
    return KWEL_STRING(nation ? nation->name_nationality.c_str() : "");
}

double DATABASE::get_financial_coefficient() const
{
    if (!world || world->financial_coefficient == 0.0)
        return 1.0;
    return world->financial_coefficient;
}

KWEL_STRING DATABASE::format_money(int32_t amount, bool with_dollar) const
{
    // Halves away from zero, as round_to_long; in 64 bits, so a coefficient above 1
    // cannot overflow the shown amount.
    const long long shown = std::llround(amount * get_financial_coefficient());
    const std::string number = std::to_string(shown);
    return database_texts_impl::with_dollar(database_texts_impl::group_digits(number, number.size()), with_dollar);
}

KWEL_STRING DATABASE::format_money_decimal(double amount, bool with_dollar) const
{
    char number[64];
    std::snprintf(number, sizeof number, "%.2f", amount * get_financial_coefficient());
    const std::string text(number);
    const size_t point = text.find('.');
    return database_texts_impl::with_dollar(
        database_texts_impl::group_digits(text, point == std::string::npos ? text.size() : point), with_dollar);
}

int32_t DATABASE::parse_money(KWEL_STRING& text) const
{
    if (text.length() == 0)
        return 0;
    database_texts_impl::strip_money_marks(text);
    const double amount = database_texts_impl::read_decimal(text.c_str());
    return database_texts_impl::clamp_round(amount / get_financial_coefficient());
}

double DATABASE::parse_money_value(KWEL_STRING& text) const
{
    if (text.length() == 0)
        return 0.0;
    database_texts_impl::strip_money_marks(text);
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    // The same reader as parse_money: the point is the decimal point whatever the
    // locale, and no "inf", "nan" or hexadecimal form gets through.
    return database_texts_impl::read_decimal(p) / get_financial_coefficient();
}

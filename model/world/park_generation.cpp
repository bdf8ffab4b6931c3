// Filling a park: the default park of a team, a random park and its climate.
#include <cstring>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/teams/team.h"
#include "model/database/weather.h"
#include "platform/translation.h"
#include "util/random_numbers.h"

namespace park_generation_impl
{
// Entries follow the same index order as the base_distances table in generate_random_park, so both
// functions fill the park's distances direction by direction.
constexpr int16_t default_distances[PARK_DIRECTIONS] = {320, 340, 385, 405, 370, 330, 315};
constexpr int16_t default_wall_height = 8;
constexpr const char* grass_picture = "default_grass.jpg";
constexpr const char* turf_picture = "default_turf.jpg";
// Indoor climate of a dome.
constexpr int16_t dome_temperature = 75;

// An explicit database wins over the global one. The result can still be null when neither exists,
// so the callers below test for it.
DATABASE* resolve_database(DATABASE* database) { return database != nullptr ? database : db; }

// Id 0 stands for no team and never reaches the database.
TEAM* find_park_team(DATABASE* database, int32_t team_id)
{
    if (database == nullptr || team_id == 0)
        return nullptr;
    return database->get_team(team_id);
}

// Accepts the null that find_park_team may return, so the two lookups can be chained without a
// check between them.
LEAGUE* find_team_league(DATABASE* database, const TEAM* team)
{
    if (database == nullptr || team == nullptr)
        return nullptr;
    return database->get_league(team->league_id);
}

// A random WIND_DIRECTION, each equally likely.
int16_t draw_wind_direction() { return static_cast<int16_t>(get_random_number(WIND_DIRECTION_COUNT) - 1); }

// A fence distance or wall height moved by delta, kept inside 16 bits.
int16_t add_to_short(int16_t value, int32_t delta)
{
    // The sum is formed in 32 bits and clamped before the cast: 32760 + 20 gives 32780 and is
    // stored as 32767 instead of wrapping to a negative value.
    int32_t sum = value + delta;
    if (sum > INT16_MAX)
        sum = INT16_MAX;
    if (sum < INT16_MIN)
        sum = INT16_MIN;
    return static_cast<int16_t>(sum);
}

// Puts a space between the two parts. The overload below adds none, and the argument types alone
// decide which of the two runs.
KWEL_STRING join_name(const KWEL_STRING& first, const char* second)
{
    KWEL_STRING result(first);
    result.append(" ");
    result.append(second);
    return result;
}

// The first part must bring its own trailing space, as "Ballpark of " and "Field of the " do.
KWEL_STRING join_name(const char* first, const KWEL_STRING& second)
{
    KWEL_STRING result(first);
    result.append(second.c_str());
    return result;
}

// The upper-case copy of a text, for comparisons of city and region that ignore case.
KWEL_STRING upper_copy(const KWEL_STRING& text)
{
    // to_upper works in place, so it runs on a copy and the city or weather record keeps its
    // spelling.
    KWEL_STRING copy(text);
    copy.to_upper();
    return copy;
}

// Compares exactly; case is ignored only because assign_weather passes both sides through
// upper_copy first.
bool same_text(const KWEL_STRING& a, const KWEL_STRING& b) { return std::strcmp(a.c_str(), b.c_str()) == 0; }

// Takes over the monthly values and the wind, but not wind_direction, which assign_weather has
// already drawn by the time it calls this.
void copy_climate(PARK* park, const WEATHER* record)
{
    for (int32_t month = 0; month < PARK_MONTHS; month++)
    {
        park->temperature[month] = record->temperature[month];
        park->rain[month] = record->rain[month];
    }
    park->wind = record->wind;
}
} // namespace park_generation_impl

// Resets the factors to neutral, the fence to the default table and the name to one built from the
// team. An earlier capacity survives only if no league is found and it is above zero.
void PARK::init_default_park(int32_t team_id, DATABASE* database)
{
    using namespace park_generation_impl;
    database = resolve_database(database);
    // A factor of 1.0 is neutral; generate_random_park moves the same fields around that value.
    avg = avg_l = avg_r = d = t = hr = hr_r = hr_l = 1.0;
    wind_direction = draw_wind_direction();
    for (int32_t direction = 0; direction < PARK_DIRECTIONS; direction++)
    {
        distances[direction] = default_distances[direction];
        wall_heights[direction] = default_wall_height;
    }

    TEAM* team = find_park_team(database, team_id);
    if (team == nullptr)
    {
        // The park without team (a team id that names no team is taken the same way).
        name = translate("Field of Dreams");
        nation_id = 0;
    }
    else
    {
        // Each coin splits what the previous one left: with fair coins the first suffix comes up
        // in 1/2 of the cases, the next in 1/4, then 1/8, and 1/16 for each of the last two.
        KWEL_STRING suffix;
        if (get_random_bool())
            suffix = translate("Ballpark");
        else if (get_random_bool())
            suffix = translate("Grounds");
        else if (get_random_bool())
            suffix = translate("Stadium");
        else if (get_random_bool())
            suffix = translate("Fields");
        else
            suffix = name;
        name = join_name(team->nickname, suffix.c_str());
    }
    picture = grass_picture;
    picture_night = grass_picture;

    // Without a team there is no league either, and the capacity is left as it was for the check
    // below.
    LEAGUE* league = find_team_league(database, team);
    if (league != nullptr)
    {
        // One and a half times the average attendance, cut down to full thousands: 20500 gives
        // 30750 seats and a capacity of 30000. Fewer than 1000 seats become 0 and take the default
        // below.
        const int32_t seats = round_to_long(static_cast<double>(league->rules_average_attendance) * 1.5);
        capacity = seats / 1000 * 1000;
    }
    if (capacity <= 0)
        capacity = PARK_DEFAULT_CAPACITY;
    // Called last, when the distances and wall heights are already in place.
    set_default_geometry(false);
}

// Builds a park from four levels, for which 3 is about the neutral middle. The factors are
// gathered in locals through steps 3 to 7 and stored in step 8. Whether the park already has a
// name then decides if type, surface, pictures, wind and name are drawn or kept.
void PARK::generate_random_park(int32_t team_id, int32_t capacity_level, int32_t hitting_level, int32_t size_level,
                                int32_t wall_level, bool set_coordinates, DATABASE* database)
{
    using namespace park_generation_impl;
    database = resolve_database(database);
    const int32_t h = hitting_level;
    const int32_t s = size_level;
    const int32_t w = wall_level;

    // 1. Capacity: a park that has one keeps it.
    TEAM* team = find_park_team(database, team_id);
    LEAGUE* league = find_team_league(database, team);
    // Only a capacity of exactly 0 is computed here, and only when the league is known; otherwise
    // the value goes straight to the default check.
    if (team != nullptr && league != nullptr && capacity == 0)
    {
        // Draws run from 1 up, so this adds 0.01 to 0.03. Level 3 with a draw of 2 gives 1.47; an
        // average attendance of 20150 then makes about 29620 seats, cut to 29600.
        const double factor = 1.0 + 0.15 * capacity_level + get_random_number(3) / 100.0;
        capacity = round_to_long(static_cast<double>(league->rules_average_attendance) * factor) / 100 * 100;
    }
    // A negative seat count (a very low capacity level) means no seats at all; it gets
    // the default like any park without capacity.
    if (capacity <= 0)
        capacity = PARK_DEFAULT_CAPACITY;

    // 2. Shape: 0 symmetric, 1 short to right field, 2 short to left field.
    const int32_t g = get_random_number(3);
    // The coin alone makes half of all parks symmetric, and a g of 1 adds a third of the rest.
    // That leaves 2/3 symmetric and 1/6 for each asymmetric shape, where g 2 becomes 1 and g 3
    // becomes 2.
    const bool heads = get_random_bool();
    const int32_t shape = (heads || g == 1) ? 0 : g - 1;

    // 3. Base factors of each side.
    double left = 0.85 + 0.05 * h;
    // At hitting level 3 a symmetric park starts at 1.0 on both sides. Shape 1 instead gives 1.09
    // on the left and 0.955 on the right, so a higher level also widens the gap between the sides.
    double right = left;
    if (shape == 1)
    {
        left = 0.85 + 0.08 * h;
        right = 0.85 + 0.035 * h;
    }
    else if (shape == 2)
    {
        left = 0.85 + 0.02 * h;
        right = 0.85 + 0.07 * h;
    }
    // Each of the four values gets its own shift of -0.02 to +0.02, so even a symmetric park
    // rarely has identical sides. The a_ pair ends up in avg_l and avg_r, the h_ pair in hr_l and
    // hr_r.
    double a_l = left + (get_random_number(5) - 3) / 100.0;
    double a_r = right + (get_random_number(5) - 3) / 100.0;
    double h_l = left + (get_random_number(5) - 3) / 100.0;
    double h_r = right + (get_random_number(5) - 3) / 100.0;
    // A bigger park gives more hits and fewer home runs.
    const double k = 0.025 * (s - 3);
    // Size 3 changes nothing; size 5 makes k 0.05, which raises both hit factors and lowers both
    // home run factors by that much.
    a_l += k;
    a_r += k;
    h_l -= k;
    h_r -= k;

    // 4. Distances.
    const int32_t base_distances[PARK_DIRECTIONS] = {304 + 7 * s,         335 - 3 * h + 10 * s, 365 - 5 * h + 15 * s,
                                                     415 - 3 * h + 5 * s, 360 - 5 * h + 15 * s, 330 - 3 * h + 10 * s,
                                                     299 + 7 * s};
    // Adds 1 to 10 to each base distance. With size and hitting both 3, the first entry is 304 +
    // 21 = 325 and ends between 326 and 335. A higher hitting level pulls in every direction but
    // the first and last, whose formulas leave h out.
    for (int32_t direction = 0; direction < PARK_DIRECTIONS; direction++)
        distances[direction] = add_to_short(0, base_distances[direction] + get_random_number(10));

    // 5. The short side of an asymmetric park.
    if (shape != 0)
    {
        // With a sign of 1 the left distances grow and the right ones shrink; -1 does the reverse.
        // Lines and centers move by 6 to 10, the two fields by 6 to 12, each with its own draw.
        const int32_t sign = shape == 1 ? 1 : -1;
        distances[PARK_LEFT_LINE] = add_to_short(distances[PARK_LEFT_LINE], sign * (5 + get_random_number(5)));
        distances[PARK_LEFT_FIELD] = add_to_short(distances[PARK_LEFT_FIELD], sign * (5 + get_random_number(7)));
        distances[PARK_LEFT_CENTER] = add_to_short(distances[PARK_LEFT_CENTER], sign * (5 + get_random_number(5)));
        distances[PARK_RIGHT_CENTER] = add_to_short(distances[PARK_RIGHT_CENTER], -sign * (5 + get_random_number(5)));
        distances[PARK_RIGHT_FIELD] = add_to_short(distances[PARK_RIGHT_FIELD], -sign * (5 + get_random_number(7)));
        distances[PARK_RIGHT_LINE] = add_to_short(distances[PARK_RIGHT_LINE], -sign * (5 + get_random_number(5)));
    }

    // 6. Walls: the short side gets the high wall.
    const int16_t wall = add_to_short(0, round_to_long(1.5 * w) + 4);
    for (int32_t direction = 0; direction < PARK_DIRECTIONS; direction++)
        wall_heights[direction] = wall;
    if (shape != 0)
    {
        const bool short_right = shape == 1;
        const int32_t high_line = short_right ? PARK_LEFT_LINE : PARK_RIGHT_LINE;
        const int32_t high_field = short_right ? PARK_LEFT_FIELD : PARK_RIGHT_FIELD;
        const int32_t high_center = short_right ? PARK_LEFT_CENTER : PARK_RIGHT_CENTER;
        const int32_t low_line = short_right ? PARK_RIGHT_LINE : PARK_LEFT_LINE;
        const int32_t low_field = short_right ? PARK_RIGHT_FIELD : PARK_LEFT_FIELD;
        const int32_t low_center = short_right ? PARK_RIGHT_CENTER : PARK_LEFT_CENTER;
        wall_heights[high_line] = add_to_short(wall_heights[high_line], 8);
        wall_heights[high_field] = add_to_short(wall_heights[high_field], 8);
        if (get_random_bool())
            wall_heights[high_center] = add_to_short(wall_heights[high_center], 4);
        // The coin stands before the level test, so it is drawn even for low walls. Levels of 2 or
        // less skip the cut; level 4 brings these two walls from 10 down to 7.
        if (get_random_bool() && w > 2)
        {
            wall_heights[low_field] = add_to_short(wall_heights[low_field], -3);
            wall_heights[low_line] = add_to_short(wall_heights[low_line], -3);
            // A second coin may also lower the center on this side, by 1 to 3.
            if (get_random_bool())
                wall_heights[low_center] = add_to_short(wall_heights[low_center], -get_random_number(3));
        }
    }

    // 7. Deep center field.
    if (get_random_number(4) == 1)
    {
        // One park in four gets here and has its center wall raised by 4 to 6. The matching change
        // to the factors has to come before step 8 copies the locals.
        wall_heights[PARK_CENTER_FIELD] =
            add_to_short(wall_heights[PARK_CENTER_FIELD], get_random_number(3) + 3);
        a_l += 0.01;
        a_r += 0.01;
        h_l -= 0.02;
        h_r -= 0.02;
    }

    // 8. The factors.
    avg_l = a_l;
    avg_r = a_r;
    hr_l = h_l;
    hr_r = h_r;
    // The draw adds between -0.05 and +0.04. Size 3 starts this value at 0.998 and the next one at
    // 1.0.
    d = 0.066 * s + 0.8 + (get_random_number(10) - 6) / 100.0;
    t = 0.1 * s + 0.7 + (get_random_number(10) - 6) / 100.0;
    // The weights add up to 1, so equal sides keep their value. Sides of 1.09 and 0.955 combine to
    // about 1.002, closer to the right side because it weighs more.
    avg = 0.35 * avg_l + 0.65 * avg_r;
    hr = 0.35 * hr_l + 0.65 * hr_r;

    // A non-empty name is what marks a park as existing, so a caller wanting a completely new one
    // must leave the name empty.
    if (name.length() > 0)
    {
        // 9. A park that exists keeps its type, surface, pictures, wind and name; turf
        // still speeds up the ball.
        if (turf)
        {
            // Step 8 has just computed d and t afresh, so the turf bonus must be added again here
            // and doesn't pile up over repeated calls.
            d += 0.15;
            t += 0.25;
        }
    }
    else
    {
        // 10. Type: only a big new park may have a roof.
        type = PARK_TYPE_OPEN;
        // With at least 30000 seats, one park in three gets a roof: 1/9 of them are domes and 2/9
        // have a retractable one. Smaller parks stay open whatever is drawn.
        if (get_random_number(3) == 1 && capacity > 29999)
            type = get_random_number(3) == 1 ? PARK_TYPE_DOME : PARK_TYPE_RETRACTABLE_ROOF;

        // 11. Surface: a dome is always on turf.
        if (get_random_number(8) == 1 || type == PARK_TYPE_DOME)
        {
            turf = true;
            d += 0.15;
            t += 0.25;
            picture = turf_picture;
            picture_night = turf_picture;
        }
        else
        {
            picture = grass_picture;
            picture_night = grass_picture;
        }

        // 12. Wind.
        wind_direction = draw_wind_direction();

        // 13. Name.
        if (team == nullptr)
        {
            // Also reached when no database is available, since the team lookup then returns null.
            name = translate("Field of Dreams");
            nation_id = 0;
        }
        else if (get_random_bool())
            name = join_name(team->nickname, translate("Ballpark"));
        else if (get_random_bool())
            name = join_name(translate("Ballpark of "), team->name);
        else if (get_random_bool())
            name = join_name(team->name, translate("Grounds"));
        else if (get_random_bool())
            name = join_name(team->nickname, translate("Stadium"));
        else if (get_random_bool())
            name = join_name(translate("Field of the "), team->nickname);
        else
            name = join_name(team->name, translate("Fields"));
    }

    // 14. Coordinates for the surface just chosen.
    if (set_coordinates)
        set_default_geometry(false);
}

// Depends on the park's type, so it belongs after the type is chosen. A dome gets a fixed climate.
// Other parks take theirs from the weather record that best fits the home team's city, and keep
// their old monthly values when no team or record is found.
void PARK::assign_weather(DATABASE* database)
{
    using namespace park_generation_impl;
    database = resolve_database(database);
    if (type == PARK_TYPE_DOME)
    {
        // Overwrites all months, so nothing remains of an outdoor climate the park had before.
        for (int32_t month = 0; month < PARK_MONTHS; month++)
        {
            temperature[month] = dome_temperature;
            rain[month] = 0;
        }
        wind = 0;
        wind_direction = 0;
        return;
    }
    // Drawn ahead of the early returns, so a park without a database or team still gets a new
    // direction.
    wind_direction = draw_wind_direction();
    // Searching with park id 0 would match the first team whose own park_id is 0 and give this
    // park that team's climate.
    if (database == nullptr || park_id == 0)
        return;

    // The team that plays here.
    const TEAM* team = nullptr;
    // Stops at the first team found, so if several teams share the park, the earliest in the list
    // decides the climate.
    for (int32_t i = 0; i < database->teams.count && team == nullptr; i++)
    {
        const TEAM* candidate = static_cast<const TEAM*>(database->teams.items[i]);
        if (candidate != nullptr && candidate->park_id == park_id)
            team = candidate;
    }
    if (team == nullptr)
        return;

    // Stays false when the team has no city or its city can't be found; then only the nation's
    // default record can match in the scan below.
    bool has_city = false;
    KWEL_STRING city_name;
    KWEL_STRING city_region;
    if (team->city_id != 0)
    {
        const CITY* city = database->find_city(team->city_id, team->nation_id);
        if (city != nullptr)
        {
            has_city = true;
            city_name = upper_copy(city->name);
            city_region = upper_copy(city->region);
        }
    }

    // The exact city and region wins at once, then a region-wide record; otherwise the
    // last record of the city in another region, the nation's default, or at worst the
    // last record of all.
    const WEATHER* chosen = nullptr;
    const WEATHER* city_candidate = nullptr;
    const WEATHER* nation_default = nullptr;
    // Both an exact and a region-wide match end the loop, so whichever comes first in the list is
    // used.
    for (int32_t i = 0; i < database->weather.count && chosen == nullptr; i++)
    {
        const WEATHER* record = static_cast<const WEATHER*>(database->weather.items[i]);
        if (record == nullptr)
            continue;
        // Keeps a city of the same name in another nation from matching.
        if (record->nation_id != team->nation_id)
            continue;
        const KWEL_STRING w1 = upper_copy(record->city);
        const KWEL_STRING w2 = upper_copy(record->region);
        // Must be tested first: for a city with an empty region, a record with both texts empty
        // would otherwise pass the region-wide test and end the search early.
        if (w1.length() == 0 && w2.length() == 0)
            nation_default = record;
        else if (!has_city)
            continue;
        else if (same_text(w1, city_name) && same_text(w2, city_region))
            chosen = record;
        else if (w1.length() == 0 && same_text(w2, city_region))
            chosen = record;
        else if (same_text(w1, city_name))
            city_candidate = record;
    }
    // A record for the right city in the wrong region still beats the nation's default.
    if (chosen == nullptr)
        chosen = city_candidate != nullptr ? city_candidate : nation_default;
    if (chosen == nullptr)
    {
        // The last record of the whole list, whatever its nation.
        for (int32_t i = database->weather.count - 1; i >= 0 && chosen == nullptr; i--)
            chosen = static_cast<const WEATHER*>(database->weather.items[i]);
    }
    // With no weather records at all, the old temperatures, rain and wind stay.
    if (chosen != nullptr)
        copy_climate(this, chosen);
}

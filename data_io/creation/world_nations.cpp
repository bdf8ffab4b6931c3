// Reading the world's nations and cities for a new game. Both files are comma lists
// without escapes: quotes are dropped, every comma ends a field, and a number without
// leading digits reads as 0.
#include "data_io/creation/world_nations.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/text_database_lines.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/text_file.h"

namespace world_nations_impl
{
// Longest line taken from the nation and city files; a longer one is dropped.
constexpr int32_t line_limit = 1000;
constexpr int32_t nation_fields = 20;
constexpr int32_t city_fields = 6;
constexpr int32_t place_fields = 8;
// The progress bar moves once per this many cities.
constexpr int32_t cities_per_step = 3000;

// The lines of a file of the text database folder; false when the folder or the file
// is missing.
bool read_lines(const char* file_name, std::vector<TEXT_DATABASE_LINE>* lines)
{
    FOLDER folder;
    return enter_text_database_folder(&folder, false) &&
           read_text_database_lines(folder, file_name, line_limit, lines);
}

std::vector<std::string> split_fields(const TEXT_DATABASE_LINE& line)
{
    return split_text_database_fields(line.text, true);
}

int32_t number(const std::string& field)
{
    return read_text_database_number(field.c_str());
}

double decimal(const std::string& field)
{
    return std::strtod(field.c_str(), nullptr);
}

// The nation of one nations.txt line, or null when a field is missing.
NATION* make_nation(const std::vector<std::string>& fields)
{
    if (static_cast<int32_t>(fields.size()) < nation_fields)
        return nullptr;
    NATION* nation = new NATION;
    nation->nation_id = number(fields[0]);
    nation->name = fields[1].c_str();
    nation->short_name = fields[2].empty() ? fields[1].c_str() : fields[2].c_str();
    nation->abbreviation = fields[3].c_str();
    nation->name_nationality = fields[4].empty() ? fields[1].c_str() : fields[4].c_str();
    nation->continent_id = number(fields[5]);
    nation->baseball_quality = number(fields[6]);
    int32_t total = 0;
    for (int32_t i = 0; i < 4; ++i)
    {
        nation->language_ids[i] = number(fields[7 + 2 * i]);
        nation->language_ids_pct[i] = number(fields[8 + 2 * i]);
        total += nation->language_ids_pct[i];
    }
    // A nation listing no shares speaks its first language only.
    nation->language_pct_total = total == 0 ? 100 : total;
    for (int32_t i = 0; i < NATION_ETHNIC_GROUPS; ++i)
        nation->ethnicity_pct[i] = number(fields[15 + i]);
    return nation;
}
} // namespace world_nations_impl

void load_world_nations()
{
    using namespace world_nations_impl;
    if (db_new == nullptr || db_new->world == nullptr)
        return;
    std::vector<TEXT_DATABASE_LINE> lines;
    if (!read_lines("nations.txt", &lines))
        return;
    PTRARRAY& nations = db_new->world->nations;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        const TEXT_DATABASE_LINE& line = lines[i];
        if (line.too_long || line.text.empty())
            continue;
        NATION* nation = make_nation(split_fields(line));
        if (nation == nullptr)
            continue;
        if (!nations.add(nation))
        {
            delete nation;
            continue;
        }
        nation->import_flag_image();
    }
    nations.sort(&compare_nations_by_short_name, 0);
}

void load_world_cities()
{
    using namespace world_nations_impl;
    if (db_new == nullptr || db_new->world == nullptr)
        return;
    std::vector<TEXT_DATABASE_LINE> lines;
    if (!read_lines("cities.txt", &lines))
        return;
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Loading World Database", 30, false);
    // Largest id first, the order search_nation bisects; the list keeps it.
    PTRARRAY& nations = db_new->world->nations;
    nations.sort(&compare_nations_by_id, 0);

    NATION key;
    int32_t last_city_id = 0;
    for (const TEXT_DATABASE_LINE& line : lines)
    {
        if (line.too_long)
            continue;
        const std::vector<std::string> fields = split_fields(line);
        if (static_cast<int32_t>(fields.size()) < city_fields)
            continue;
        key.nation_id = number(fields[2]);
        NATION* nation = db_new->search_nation(&key);
        if (nation != nullptr)
        {
            CITY* city = new CITY;
            city->name = fields[0].c_str();
            city->population = number(fields[1]);
            city->nation_id = nation->nation_id;
            city->region = fields[3].c_str();
            city->latitude = decimal(fields[4]);
            city->longitude = decimal(fields[5]);
            city->city_id = last_city_id + 1;
            if (nation->add_city(city))
            {
                last_city_id = city->city_id;
                // A nation counts more people than its listed cities hold (never past
                // what a nation can hold).
                if (nation->can_add_population(city->population / 30))
                    nation->population += city->population / 30;
            }
            else
                delete city;
        }
        if (last_city_id % cities_per_step == 1)
            bar.step_progress_bar();
    }
    bar.close_progress_bar();
    for (int32_t i = 0; i < nations.count; ++i)
        if (NATION* nation = static_cast<NATION*>(nations.items[i]))
            nation->cities.sort(&compare_cities_by_population, 0);
}

void rebuild_cities_txt()
{
    using namespace world_nations_impl;
    if (db_new == nullptr)
        return;
    FOLDER folder;
    std::vector<TEXT_DATABASE_LINE> lines;
    if (!enter_text_database_folder(&folder, false) ||
        !read_text_database_lines(folder, "cities2.txt", line_limit, &lines))
        return;
    TEXT_FILE out;
    if (!out.open(folder, "cities.txt", 1, false))
        return;
    for (const TEXT_DATABASE_LINE& line : lines)
    {
        if (line.too_long)
            continue;
        const std::vector<std::string> fields = split_fields(line);
        if (static_cast<int32_t>(fields.size()) < place_fields || fields[2] != "place")
            continue;
        const int32_t population = number(fields[1]);
        if (population <= 1000)
            continue;
        const int32_t nation_id = db_new->find_nation_id(KWEL_STRING(fields[4].c_str()));
        const std::string text = fields[0] + "," + std::to_string(population) + "," +
                                 std::to_string(nation_id) + "," + fields[5] + "," + fields[6] + "," +
                                 fields[7] + "\n";
        out.write_text(text.c_str());
    }
    out.close();
}

bool DATABASE::load_nations_txt()
{
    using namespace world_nations_impl;
    std::vector<TEXT_DATABASE_LINE> lines;
    if (!read_lines("nations.txt", &lines))
        return false;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        const TEXT_DATABASE_LINE& line = lines[i];
        if (line.too_long)
            continue;
        const std::vector<std::string> fields = split_fields(line);
        if (fields.size() < 7)
            continue;
        int32_t shares[NATION_ETHNIC_GROUPS] = {};
        int64_t sum = 0;
        bool valid = true;
        for (int32_t g = 0; g < NATION_ETHNIC_GROUPS; ++g)
        {
            const size_t field = 15 + static_cast<size_t>(g);
            shares[g] = field < fields.size() ? number(fields[field]) : 0;
            valid = valid && shares[g] >= 0 && shares[g] <= 1000;
            sum += shares[g];
        }
        // Shares are per mille, as in nations2.dat: a line with one outside 0..1000
        // changes nothing, and what the shares fall short of 1000 goes to the third
        // group, so the draws over them always cover the whole.
        if (!valid)
            continue;
        if (sum < 1000)
            shares[2] += static_cast<int32_t>(1000 - sum);
        const int32_t nation_id = number(fields[0]);
        for (int32_t n = 0; world != nullptr && n < world->nations.count; ++n)
        {
            NATION* nation = static_cast<NATION*>(world->nations.items[n]);
            if (nation == nullptr || nation->nation_id != nation_id)
                continue;
            for (int32_t g = 0; g < NATION_ETHNIC_GROUPS; ++g)
                nation->ethnicity_pct[g] = shares[g];
            break;
        }
    }
    return true;
}

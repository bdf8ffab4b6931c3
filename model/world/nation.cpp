#include "model/world/nation.h"

#include <string>

#include "model/database/database.h"
#include "model/database/record_table.h"
#include "model/generation/player_generation.h"
#include "model/players/player.h"
#include "model/world/city.h"
#include "platform/app_hooks.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "util/random_numbers.h"

namespace nation_impl
{
// Smallest stored city: id, two empty strings, two doubles, population.
constexpr int32_t min_city_bytes = 4 + 4 + 4 + 8 + 8 + 4;
} // namespace nation_impl

NATION::~NATION()
{
    clear_cities();
    clear_player_pool();
}

CITY* NATION::get_city(int32_t index) const
{
    if (index < 0 || index >= cities.count)
        return nullptr;
    return static_cast<CITY*>(cities.items[index]);
}

CITY* NATION::find_city(int32_t city_id) const
{
    for (int32_t i = 0; i < cities.count; i++)
    {
        CITY* city = static_cast<CITY*>(cities.items[i]);
        if (city != nullptr && city->city_id == city_id)
            return city;
    }
    return nullptr;
}

bool NATION::can_add_population(int64_t city_population) const
{
    // Summed in 64 bits: two sane numbers of a file can still pass 32 bits together.
    return city_population >= 0 && population >= 0 && int64_t{population} + city_population <= max_population;
}

bool NATION::add_city(CITY* city)
{
    if (city == nullptr || !can_add_population(city->population) || !cities.add(city))
        return false;
    population += city->population;
    return true;
}

void NATION::clear_cities()
{
    for (int32_t i = 0; i < cities.count; i++)
        delete static_cast<CITY*>(cities.items[i]);
    cities.clear();
    population = 0;
}

int32_t NATION::get_pool_player_id(int32_t index) const
{
    if (index < 0 || index >= player_pool.count || player_pool.items[index] == nullptr)
        return 0;
    return *static_cast<int32_t*>(player_pool.items[index]);
}

bool NATION::add_player_id(int32_t player_id)
{
    int32_t* cell = new int32_t(player_id);
    if (!player_pool.add(cell))
    {
        delete cell;
        return false;
    }
    return true;
}

int32_t NATION::add_generated_player(DATABASE* database)
{
    if (database == nullptr)
        database = db;
    if (database == nullptr)
        return 0;
    // No league: a player of the nation's own programme, hidden until someone finds him.
    PLAYER* player = database->generate_player(0, GENERATION_YOUNG_RAW, nullptr, this, 0, 0);
    if (player == nullptr)
        return 0;
    const int32_t id = database->add_player(player);
    if (id == 0)
    {
        delete player;
        return 0;
    }
    // What a player made with the world has from its last creation step, so that he is
    // the same player in the running game and in the game saved and opened again (the
    // opening would fill a missing role expectation and popularity itself).
    player->calculate_expectation();
    player->update_popularity();
    return add_player_id(id) ? id : 0;
}

void NATION::remove_player_id(int32_t player_id)
{
    for (int32_t i = player_pool.count - 1; i >= 0; i--)
    {
        int32_t* cell = static_cast<int32_t*>(player_pool.items[i]);
        if (cell != nullptr && *cell == player_id)
        {
            player_pool.remove_at(i);
            delete cell;
        }
    }
}

void NATION::clear_player_pool()
{
    for (int32_t i = 0; i < player_pool.count; i++)
        delete static_cast<int32_t*>(player_pool.items[i]);
    player_pool.clear();
}

bool NATION::import_flag_image()
{
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter("database", false))
    {
        error_msgbox("NATION::import_flag_image - unable to move down into database directory");
        return false;
    }
    if (!folder.enter("nation_flags", false))
    {
        error_msgbox("NATION::import_flag_image - unable to move down into nation_flags directory");
        return false;
    }
    // The abbreviation may come from a league or template file of someone else: only
    // lower-case letters, digits, "_" and "-" of it reach the file name, so the name can
    // never leave the flag folder, be hidden, or name another kind of file.
    std::string file_name;
    for (const char* c = abbreviation.c_str(); *c != 0; ++c)
    {
        const char lower = (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_' || lower == '-')
            file_name.push_back(lower);
    }
    if (file_name.empty())
        return false;
    file_name.append(".png");
    return flag.load_png_file(&folder, file_name.c_str());
}

int32_t NATION::get_quality_weight(int32_t quality)
{
    // Bounded so the weight, and a world's sum of them, stays within 32 bits.
    if (quality > max_stored_quality)
        quality = max_stored_quality;
    if (quality > 4)
        return quality * 100;
    if (quality >= 3)
        return quality * 30;
    if (quality >= 1)
        return quality;
    // A nation without a baseball program still produces the odd player.
    return get_random_number(1000) == 1 ? 1 : 0;
}

bool NATION::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    if (!device->read_long(&nation_id) || !device->read_long(&language_id) ||
        !name.get_from_data_device(device) || !short_name.get_from_data_device(device) ||
        !abbreviation.get_from_data_device(device) || !name_nationality.get_from_data_device(device) ||
        !device->read_long(&continent_id) || !device->read_long(&gender) ||
        !device->read_long(&baseball_quality))
        return false;
    // Levels run 0 to 5; a value far outside is a damaged record, not a nation.
    if (baseball_quality < -max_stored_quality || baseball_quality > max_stored_quality)
        return false;
    quality_total = get_quality_weight(baseball_quality);
    for (int32_t i = 0; i < NATION_LANGUAGES; i++)
        if (!device->read_long(&language_ids[i]) || !device->read_long(&language_ids_pct[i]))
            return false;
    if (!device->read_long(&language_pct_total))
        return false;

    clear_cities();
    int32_t city_count = 0;
    if (!read_record_count(device, &city_count, NATION_MAX_CITIES, nation_impl::min_city_bytes))
    {
        error_msgbox("NATION::get_from_data_device - bad city count");
        return false;
    }
    for (int32_t i = 0; i < city_count; i++)
    {
        CITY* city = new CITY;
        if (!city->get_from_data_device(device))
        {
            delete city;
            return false;
        }
        // A population no nation can hold is a damaged or forged record (world
        // templates are exchanged and carry no checksum): the nation is refused whole.
        if (!can_add_population(city->population))
        {
            const std::string text = "NATION::get_from_data_device - the population " +
                                     std::to_string(city->population) + " of a city of " + name.c_str() +
                                     " is negative or takes the nation past " + std::to_string(max_population);
            delete city;
            error_msgbox(text.c_str());
            return false;
        }
        // Cities without a name cannot be shown or chosen: drop them.
        if (city->name.length() == 0 || !add_city(city))
            delete city;
    }

    clear_player_pool();
    int32_t pool_count = 0;
    if (!read_record_count(device, &pool_count, NATION_MAX_POOL_PLAYERS, 4))
    {
        error_msgbox("NATION::get_from_data_device - bad player pool count");
        return false;
    }
    for (int32_t i = 0; i < pool_count; i++)
    {
        int32_t player_id = 0;
        if (!device->read_long(&player_id) || !add_player_id(player_id))
            return false;
    }
    return !device->has_failed();
}

bool NATION::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    if (!device->write_long(static_cast<uint32_t>(nation_id)) ||
        !device->write_long(static_cast<uint32_t>(language_id)) || !name.put_to_data_device(device) ||
        !short_name.put_to_data_device(device) || !abbreviation.put_to_data_device(device) ||
        !name_nationality.put_to_data_device(device) ||
        !device->write_long(static_cast<uint32_t>(continent_id)) ||
        !device->write_long(static_cast<uint32_t>(gender)) ||
        !device->write_long(static_cast<uint32_t>(baseball_quality)))
        return false;
    for (int32_t i = 0; i < NATION_LANGUAGES; i++)
        if (!device->write_long(static_cast<uint32_t>(language_ids[i])) ||
            !device->write_long(static_cast<uint32_t>(language_ids_pct[i])))
            return false;
    if (!device->write_long(static_cast<uint32_t>(language_pct_total)) ||
        !device->write_long(static_cast<uint32_t>(cities.count)))
        return false;
    for (int32_t i = 0; i < cities.count; i++)
        if (!static_cast<CITY*>(cities.items[i])->put_to_data_device(device))
            return false;
    if (!device->write_long(static_cast<uint32_t>(player_pool.count)))
        return false;
    for (int32_t i = 0; i < player_pool.count; i++)
        if (!device->write_long(static_cast<uint32_t>(get_pool_player_id(i))))
            return false;
    return true;
}

bool NATION::read_nations2_record(DATA_DEVICE* device)
{
    if (device == nullptr || !device->read_long(&nation_id))
        return false;
    for (int32_t& share : ethnicity_pct)
        if (!device->read_long(&share))
            return false;
    return true;
}

bool NATION::write_nations2_record(DATA_DEVICE* device)
{
    if (device == nullptr || !device->write_long(static_cast<uint32_t>(nation_id)))
        return false;
    for (int32_t share : ethnicity_pct)
        if (!device->write_long(static_cast<uint32_t>(share)))
            return false;
    return true;
}

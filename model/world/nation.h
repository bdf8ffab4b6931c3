#pragma once
// A nation of the world: its names, languages and ethnic mix for the people born
// there, its baseball programme (which weights birthplaces), its cities, its flag and a
// pool of hidden players born there whom no team knows yet. Nations and their cities
// are stored inside world.dat; the ethnic shares go to nations2.dat.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class SQL_COLUMN_SETTER;

class CITY;
class DATABASE;

// Name languages a nation lists for its people.
constexpr int32_t NATION_LANGUAGES = 5;
// Ethnicity codes 1..5 whose per-mille shares a nation keeps.
constexpr int32_t NATION_ETHNIC_GROUPS = 5;
// Sane limits for counts read from files (far more than any real nation has).
constexpr int32_t NATION_MAX_CITIES = 1000000;
constexpr int32_t NATION_MAX_POOL_PLAYERS = 10000000;

class NATION : public DATA_DEVICE_CLIENT
{
  public:
    NATION() = default;
    // Frees the cities, then the player pool cells (the flag and texts free themselves).
    virtual ~NATION();
    NATION(const NATION&) = delete;
    NATION& operator=(const NATION&) = delete;

    KWEL_STRING name;             // must not be empty
    KWEL_STRING short_name;       // the name when empty
    KWEL_STRING abbreviation;     // must not be empty; also names the flag file
    KWEL_STRING name_nationality; // the nationality word; the name when empty
    int32_t continent_id = 0;
    int32_t language_id = 0;
    IMAGE flag;                   // not stored; empty until loaded
    int32_t gender = 0;           // stored and dumped only
    // Largest baseball_quality a stored nation may hold (levels run 0 to 5).
    static constexpr int32_t max_stored_quality = 100;
    int32_t baseball_quality = 0; // 0 non-existent, 1 poor, 2 fair, 3 average, 4 good, 5 excellent
    int32_t population = 0;       // sum over the cities, recomputed on reading
    PTRARRAY cities{1000};        // CITY*, owned
    PTRARRAY player_pool{100};    // int32_t* cells, owned: ids of hidden players
    int32_t language_ids[NATION_LANGUAGES] = {};
    int32_t language_ids_pct[NATION_LANGUAGES] = {};
    int32_t language_pct_total = 0;
    int32_t quality_total = 0; // weight of the nation when a birthplace is drawn
    int32_t ethnicity_pct[NATION_ETHNIC_GROUPS] = {0, 0, 0, 0, 1000}; // per mille, groups 1..5
    int32_t nation_id = 0;

    CITY* get_city(int32_t index) const;
    // The city with that id, or null.
    CITY* find_city(int32_t city_id) const;
    // Largest population a nation holds (its cities' sum and what a new world adds).
    static constexpr int32_t max_population = 2147483647;
    // Whether a city of that population can join: not negative, and the nation's sum
    // stays within max_population.
    bool can_add_population(int64_t city_population) const;
    // Appends an owned city and adds its population; false when memory fails or
    // can_add_population refuses it (the city then stays the caller's).
    bool add_city(CITY* city);
    // Frees every city and sets population to 0.
    void clear_cities();

    // Player pool.
    int32_t get_pool_size() const { return player_pool.count; }
    int32_t get_pool_player_id(int32_t index) const;
    bool add_player_id(int32_t player_id);
    // Removes every cell holding the id, keeping the order of the others.
    void remove_player_id(int32_t player_id);
    // A newly generated hidden player of this nation joins the database (the open game
    // when none is given) and the pool, in place of one who left it: the pool keeps its
    // size. Answers his id, 0 when none could be made.
    int32_t add_generated_player(DATABASE* database = nullptr);
    void clear_player_pool();

    // Loads the flag from nation_flags/<abbreviation in lower case>.png of the database
    // folder of $MYCUSTDATA; true when the picture was read. Only the letters, digits,
    // "_" and "-" of the abbreviation make the file name; one without any loads nothing.
    bool import_flag_image();

    // The weight of a baseball programme in a birthplace draw: 5 gives 500, 4 gives 120,
    // 3 gives 90, 2 and 1 themselves, 0 or less mostly 0 (1 in 1000 draws give 1).
    static int32_t get_quality_weight(int32_t quality);

    // The nation record of world.dat (sets quality_total and population on reading).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's nations table; false, with an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const;

    // The nations2.dat record: nation id, then the five ethnic shares.
    bool read_nations2_record(DATA_DEVICE* device);
    bool write_nations2_record(DATA_DEVICE* device);
};

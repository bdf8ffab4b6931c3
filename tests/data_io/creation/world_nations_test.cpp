/*
 * Checks how nation and city text files become objects in the world, and how one of those files is
 * rebuilt from a larger list of places. A test writes small input files into a temporary custom
 * data folder, runs the free loader functions and then inspects the global `db_new`, which the
 * loaders fill and the fixture replaces for every test. Nations have to be loaded before cities,
 * because a city line names its nation by id and is dropped when that nation is absent. Two tests
 * build a local database instead, to cover the narrower reading that only refreshes ethnic shares.
 * The last two point the data path at the shipped files and check their contents.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data_io/creation/world_nations.h"
#include "model/database/database.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace world_nations_test
{
// Names the 20 columns of nations.txt: seven descriptive ones, four language id and percentage
// pairs, and five ethnic shares in thousandths. Test lines must keep this order, since fields are
// found by position.
const char* const header =
    "id,name,short,abbr,nationality,continent,quality,l0,p0,l1,p1,l2,p2,l3,p3,e0,e1,e2,e3,e4\n";

// Gives a test its own paths, recorded hooks and an empty new world. Input files must be written
// after `SetUp` and before the loader under test is called, as nothing is loaded here.
class WorldNations : public ::testing::Test
{
  protected:
    // Declared first, and so initialised first: the path variables stand before `SetUp` builds a
    // database and before `write` or `read` use the custom folder.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        db_new = new DATABASE("default.lg");
        db_new->world = new WORLD();
        kwel_test::folder_at(paths.custom + "/database/nation_flags");
    }
    void TearDown() override
    {
        // Taken down in the reverse order of the set-up: the databases go first, then the paths
        // they were made under.
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }
    void write(const char* name, const std::string& text)
    {
        // Replaces a file already there. The ethnic share cases depend on this, writing
        // nations.txt anew for each case and expecting only the latest line to count.
        kwel_test::write_file(paths.custom + "/database/" + name, text);
    }
    std::string read(const char* name) const
    {
        return kwel_test::read_file(paths.custom + "/database/" + name);
    }
    // Looks the list up through `db_new` on every call, so it holds no pointer of its own; that is
    // also why a const method can hand out a changeable reference.
    PTRARRAY& nations() const { return db_new->world->nations; }
    // The list stores untyped pointers and this does no range check, so tests assert the count
    // before they index.
    NATION* nation_at(int32_t i) const { return static_cast<NATION*>(nations().items[i]); }
    NATION* nation(int32_t id) const { return db_new->find_nation(id); }
};

// Covers one nation line of each kind: blanks to be filled in, surplus fields, one field too few,
// and quoted names. The blank line between them must be passed over without ending the read.
TEST_F(WorldNations, ReadsNationLines)
{
    // Zedland has exactly 20 fields with its short name and nationality left blank. Alpha has 22,
    // and the two extra are ignored. Short Line has 19 and is refused whole, although the values
    // it does have are well formed.
    write("nations.txt",
          std::string(header) +
              "7,Zedland,,ZED,,3,4,1,60,2,20,0,0,0,0,100,200,300,400,50\n"
              "\n"
              "8,Alpha Republic,Alpha,ALP,Alphan,1,2,0,0,0,0,0,0,0,0,0,0,0,0,1000,extra,fields\n"
              "9,Short Line,Short,SHO,Shorter,1,2,0,0,0,0,0,0,0,0,0,0,0,1000\n"
              "10,\"Quoted\",\"Q\",QUO,Q-ish,2,1,5,100,0,0,0,0,0,0,0,0,0,0,1000\n");
    // A flag is found by the abbreviation in lower case: ZED looks for zed.png and ALP for
    // alp.png. The first exists but is empty, the second is a real picture of 5 by 3, so a missing
    // picture and a loaded one can be told apart.
    kwel_test::write_file(paths.custom + "/database/nation_flags/zed.png", "");
    IMAGE flag(5, 3);
    FOLDER flags = kwel_test::folder_at(paths.custom + "/database/nation_flags");
    ASSERT_TRUE(flag.save_png_file(&flags, "alp.png"));

    load_world_nations();

    ASSERT_EQ(nations().count, 3); // the 19-field line makes no nation
    // Sorted by short name: Alpha, Q, Zedland.
    EXPECT_EQ(nation_at(0)->nation_id, 8);
    EXPECT_EQ(nation_at(1)->nation_id, 10);
    EXPECT_EQ(nation_at(2)->nation_id, 7);

    const NATION* zed = nation(7);
    ASSERT_NE(zed, nullptr);
    EXPECT_STREQ(zed->short_name.c_str(), "Zedland"); // empty short name takes the name
    EXPECT_STREQ(zed->name_nationality.c_str(), "Zedland");
    EXPECT_STREQ(zed->abbreviation.c_str(), "ZED");
    EXPECT_EQ(zed->continent_id, 3);
    EXPECT_EQ(zed->baseball_quality, 4);
    EXPECT_EQ(zed->language_ids[0], 1);
    EXPECT_EQ(zed->language_ids_pct[0], 60);
    EXPECT_EQ(zed->language_ids[1], 2);
    EXPECT_EQ(zed->language_ids_pct[1], 20);
    // The sum of the language percentages as given, 60 + 20 + 0 + 0, and not scaled up to 100.
    EXPECT_EQ(zed->language_pct_total, 80);
    // Ethnic shares as they stand, even when they do not add up to 1000.
    const int32_t shares[5] = {100, 200, 300, 400, 50};
    for (int32_t g = 0; g < 5; ++g)
        EXPECT_EQ(zed->ethnicity_pct[g], shares[g]) << g;
    // Nation lines carry no population; it is added up from the cities when those are loaded.
    EXPECT_EQ(zed->population, 0);
    EXPECT_FALSE(zed->flag.has_pixels()); // an empty file is no picture

    const NATION* alpha = nation(8);
    EXPECT_EQ(alpha->language_pct_total, 100); // no shares at all count as 100
    EXPECT_EQ(alpha->flag.get_width(), 5);

    const NATION* quoted = nation(10);
    EXPECT_STREQ(quoted->name.c_str(), "Quoted");
    EXPECT_STREQ(quoted->short_name.c_str(), "Q");
}

// A missing file and one without nations are both ordinary, so neither may report an error.
TEST_F(WorldNations, HeaderOnlyOrMissingFileLoadsNothing)
{
    load_world_nations();
    EXPECT_EQ(nations().count, 0);
    // The header itself has 20 fields, so the field count alone would not keep it from becoming a
    // nation; it has to be skipped as the first line.
    write("nations.txt", header);
    load_world_nations();
    EXPECT_EQ(nations().count, 0);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(WorldNations, CitiesAreNumberedAndSortedByPopulation)
{
    // The names sort as Seven, Three, Twelve, ids 7, 3, 12, which differs from descending id. The
    // order checked after both loads therefore shows that loading the cities sorts the nations
    // again.
    write("nations.txt", std::string(header) + "7,Seven,,SEV,,1,1,0,100,0,0,0,0,0,0,0,0,0,0,1000\n" +
                             "3,Three,,THR,,1,1,0,100,0,0,0,0,0,0,0,0,0,0,1000\n" +
                             "12,Twelve,,TWE,,1,1,0,100,0,0,0,0,0,0,0,0,0,0,1000\n");
    // This file has no header, so its first line is already a city. Ids go to kept lines in file
    // order: Little 1, Big 2, Comma 3, Other 4. The comma in the fifth line still leaves six
    // fields, so it is kept with name "Comma", population text " Town" and nation 3.
    write("cities.txt", "Little,300,7,North,10.5,-20.25\n"
                        "Nowhere,5000,999,Void,1,1\n"        // no such nation: dropped, takes no id
                        "Cut,100,7,North,1\n"                // five fields: dropped
                        "\"Big\",3000,7,South,-33.5,151.0\n" // quotes dropped
                        "Comma, Town,3,East,5,6\n"           // the comma shifts the fields
                        "Other,1000,3,West,2e1,-0.5junk\n");

    load_world_nations();
    load_world_cities();

    // Largest id first, the order search_nation bisects.
    ASSERT_EQ(nations().count, 3);
    EXPECT_EQ(nation_at(0)->nation_id, 12);
    EXPECT_EQ(nation_at(1)->nation_id, 7);
    EXPECT_EQ(nation_at(2)->nation_id, 3);

    const NATION* seven = nation(7);
    // Big comes before Little because 3000 is more than 300, yet keeps the higher id: ids are
    // given while reading, before the sort by population.
    ASSERT_EQ(seven->cities.count, 2);
    const CITY* big = static_cast<CITY*>(seven->cities.items[0]);
    const CITY* little = static_cast<CITY*>(seven->cities.items[1]);
    EXPECT_STREQ(big->name.c_str(), "Big");
    EXPECT_EQ(little->city_id, 1);
    EXPECT_EQ(big->city_id, 2);
    EXPECT_EQ(big->nation_id, 7);
    EXPECT_STREQ(big->region.c_str(), "South");
    EXPECT_DOUBLE_EQ(big->latitude, -33.5);
    EXPECT_DOUBLE_EQ(big->longitude, 151.0);
    EXPECT_DOUBLE_EQ(little->longitude, -20.25);
    // The total is more than the cities' sum of 3300: it matches each city's population plus a
    // thirtieth of it, 300 / 30 = 10 and 3000 / 30 = 100.
    EXPECT_EQ(seven->population, 3410); // 300 + 10 + 3000 + 100

    const NATION* three = nation(3);
    ASSERT_EQ(three->cities.count, 2);
    const CITY* other = static_cast<CITY*>(three->cities.items[0]);
    const CITY* comma = static_cast<CITY*>(three->cities.items[1]);
    EXPECT_EQ(comma->city_id, 3);
    EXPECT_STREQ(comma->name.c_str(), "Comma");
    EXPECT_EQ(comma->population, 0); // " Town" has no digits
    EXPECT_STREQ(comma->region.c_str(), "East");
    EXPECT_DOUBLE_EQ(comma->latitude, 5.0);
    EXPECT_EQ(other->city_id, 4);
    // Coordinates are read as floating-point numbers with exponents, so 2e1 is 20, and text after
    // the number is ignored, so -0.5junk is -0.5.
    EXPECT_DOUBLE_EQ(other->latitude, 20.0);
    EXPECT_DOUBLE_EQ(other->longitude, -0.5);

    // A city is looked up by name within one nation, and 0 means not found, which is why ids start
    // at 1.
    EXPECT_EQ(db_new->find_city_id(KWEL_STRING("Big"), 7), 2);
    EXPECT_EQ(db_new->find_city_id(KWEL_STRING("big"), 7), 0); // exact names only
    EXPECT_EQ(db_new->find_city_id(KWEL_STRING("Big"), 3), 0);
    EXPECT_EQ(db_new->find_nation_id(KWEL_STRING("Seven")), 7);
    EXPECT_EQ(db_new->find_nation_id(KWEL_STRING("seven")), 0);
    EXPECT_EQ(hooks.progress_steps, 2); // after the lines that left the last id at 1
}

TEST_F(WorldNations, CitiesWithoutFileOrNationsChangeNothing)
{
    load_world_cities(); // no cities.txt
    EXPECT_EQ(nations().count, 0);
    write("cities.txt", "Lost,100,1,R,1,1\n");
    // With no nations loaded, the city's nation 1 cannot be found, so the line is dropped and no
    // nation is made up to hold it.
    load_world_cities();
    EXPECT_EQ(nations().count, 0);
}

// The ethnic shares of a game saved without nations2.dat.
TEST_F(WorldNations, NationsTxtGivesEthnicShares)
{
    struct CASE
    {
        const char* line;
        int32_t expected[5];
    };
    // The third share is 1000 less the other four. In the first case that is 1000 - 500 - 200 -
    // 100 - 0 = 200 in place of the 0 given; in the second it overrides a given 100. The case of
    // -500 and 1500 adds up to 1000, so only a range check on the single shares can refuse it. The
    // last line is for nation 2, which this database does not have.
    const CASE cases[] = {
        {"1,A,,A,,1,1,0,100,0,0,0,0,0,0,500,200,0,100,0", {500, 200, 200, 100, 0}},
        // The third group takes what is missing, so the shares always make the whole.
        {"1,A,,A,,1,1,0,100,0,0,0,0,0,0,500,200,100,100,0", {500, 200, 200, 100, 0}},
        {"1,A,,A,,1,1,0,100,0,0,0,0,0,0,100,200,300,400,0", {100, 200, 300, 400, 0}},
        // Missing shares count 0.
        {"1,A,,A,,1,1,0,100,0,0,0,0,0,0,600", {600, 0, 400, 0, 0}},
        // Too few fields, or a share outside 0..1000: the nation keeps its shares.
        {"1,A,,A,,1", {1, 2, 3, 4, 990}},
        {"1,A,,A,,1,1,0,100,0,0,0,0,0,0,-500,1500,0,0,0", {1, 2, 3, 4, 990}},
        {"2,B,,B,,1,1,0,100,0,0,0,0,0,0,0,0,0,0,1000", {1, 2, 3, 4, 990}},
    };
    for (const CASE& c : cases)
    {
        DATABASE database("saved.lg");
        database.world = new WORLD();
        NATION* one = new NATION;
        one->nation_id = 1;
        // These add up to 1000 and match no line's result, so shares left alone cannot be mistaken
        // for shares that were read.
        const int32_t old_shares[5] = {1, 2, 3, 4, 990};
        for (int32_t g = 0; g < 5; ++g)
            one->ethnicity_pct[g] = old_shares[g];
        // The lines call nation 1 "A"; the name must survive, because only the shares are taken
        // from the file.
        one->name = "Kept";
        database.world->nations.add(one);
        write("nations.txt", std::string(header) + c.line + "\n");
        // True means the file was there to read, even where its line was refused or matched no
        // nation.
        EXPECT_TRUE(database.load_nations_txt()) << c.line;
        for (int32_t g = 0; g < 5; ++g)
            EXPECT_EQ(one->ethnicity_pct[g], c.expected[g]) << c.line << " share " << g;
        EXPECT_STREQ(one->name.c_str(), "Kept");
    }
}

TEST_F(WorldNations, NationsTxtMissingIsFalse)
{
    DATABASE database("saved.lg");
    database.world = new WORLD();
    EXPECT_FALSE(database.load_nations_txt());
}

TEST_F(WorldNations, RebuildsCitiesFromPlaces)
{
    // The nation must be loaded before the rebuild, which turns the country name "Land" into id 4.
    write("nations.txt", std::string(header) + "4,Land,,LND,,1,1,0,100,0,0,0,0,0,0,0,0,0,0,1000\n");
    load_world_nations();
    // A line needs eight fields, the type "place" and more than 1000 people: Edge with exactly
    // 1000 is left out and Above with 1001 is kept. Village fails on its type and Short has only
    // seven fields.
    write("cities2.txt", "Edge,1000,place,x,Land,R,1.5,2.5\n"
                         "Above,1001,place,x,Land,Region A,10.25,-3.125\n"
                         "Village,5000,village,x,Land,R,1,1\n"
                         "Abroad,2000,place,x,Elsewhere,R,1,1\n"
                         "Short,2000,place,x,Land,R,1\n"
                         "\"Quoted\",3000,place,x,Land,Q,7,8\n");
    write("cities.txt", "old contents\n");
    // The old contents are replaced, the kept places stay in file order, and a country that is not
    // among the nations is written as 0.
    rebuild_cities_txt();
    EXPECT_EQ(read("cities.txt"), "Above,1001,4,Region A,10.25,-3.125\n"
                                  "Abroad,2000,0,R,1,1\n"
                                  "Quoted,3000,4,Q,7,8\n");
}

TEST_F(WorldNations, RebuildWithoutPlacesKeepsCities)
{
    // Without cities2.txt there is nothing to build from, so the existing city list must not be
    // emptied.
    write("cities.txt", "kept\n");
    rebuild_cities_txt();
    EXPECT_EQ(read("cities.txt"), "kept\n");
}

// Every city and nation the preset leagues look up, as their tables spell them, is in
// the shipped data; names that are clubs, sponsors or regions are not cities.
TEST_F(WorldNations, ShippedDataHoldsThePresetLookUps)
{
    // Sends the same loaders to the shipped files. `write` and `read` still use the temporary
    // folder, so they do not touch the shipped data.
    set_path_variable("$MYCUSTDATA",
                      database_test_paths::folder_at_path(kwel_test::source_folder() + "/data"));
    load_world_nations();
    load_world_cities();

    struct LOOKUP
    {
        const char* nation;
        const char* cities;
    };
    // City names are divided by '|'. Neighbouring literals are joined by the compiler, so a name
    // may run over a line break, as "Boise " and "City|" do, provided its space is kept. An empty
    // list checks the nation alone.
    const LOOKUP lookups[] = {
        {"The United States",
         "Aberdeen|Adelanto|Akron|Albuquerque|Altoona|Appleton|Arlington|Asheville|Atlanta|Auburn|Augusta|"
         "Bakersfield|Baltimore|Batavia|Battle Creek|Beloit|Billings|Binghamton|Birmingham|Bluefield|Boise "
         "City|"
         "Boston|Bowie|Bradenton|Bristol|Brooklyn|Buffalo|Burlington|Casper|Cedar "
         "Rapids|Charleston|Charlotte|"
         "Chattanooga|Chicago|Cincinnati|Clearwater|Cleveland|Clinton|Colorado Springs|Columbus|Corpus "
         "Christi|"
         "Danville|Davenport|Dayton|Daytona "
         "Beach|Denver|Detroit|Dunedin|Durham|Elizabethton|Erie|Eugene|Everett|"
         "Fishkill|Fort Lauderdale|Fort Myers|Fort Wayne|Frederick|Fresno|Frisco|Geneva|Grand Rapids|Great "
         "Falls|"
         "Greeneville|Greensboro|Hagerstown|Harrisburg|Helena|Hickory|Houston|Huntsville|Idaho Falls|"
         "Indianapolis|Jackson|Jacksonville|Jamestown|Johnson City|Jupiter|Kannapolis|Kansas City|Kingsport|"
         "Kinston|Kissimmee|Knoxville|Lake Elsinore|Lakeland|Lakewood|Lancaster|Lansing|Las Vegas|Lexington|"
         "Little Rock|Los "
         "Angeles|Louisville|Lowell|Lynchburg|Manchester|Melbourne|Memphis|Mesa|Miami|Midland|"
         "Milwaukee|Minneapolis|Missoula|Mobile|Modesto|Montgomery|Myrtle Beach|Nashville|New Britain|"
         "New Orleans|New York|Niles|Norfolk|Norwich|Oakland|Ogden|Oklahoma City|Omaha|Oneonta|Orem|Ottawa|"
         "Palm Beach|Pawtucket|Peoria|Philadelphia|Phoenix|Pittsburgh|Port Saint Lucie|Portland|Potomac|"
         "Princeton|Pulaski|Raleigh|Rancho Cucamonga|Reading|Richmond|Rochester|Rome|Round Rock|Sacramento|"
         "Salem|Salisbury|Salt Lake City|San Antonio|San Bernardino|San Diego|San Francisco|San "
         "Jose|Sarasota|"
         "Savannah|Scottsdale|Seattle|South Bend|Spokane|Springfield|St. Louis|State "
         "College|Stockton|Syracuse|"
         "Tacoma|Tampa|Toledo|Trenton|Tucson|Tulsa|Vero Beach|Viera|Visalia|Washington|Wichita|Williamsport|"
         "Wilmington|Winston-Salem|Winter Haven|Yakima"},
        {"Canada", "Toronto|Vancouver"},
        {"Cuba", "Bayamo|Camaguey|Ciego de Avila|Cienfuegos|Guantanamo|Havanna|Holguin|Las Tunas|Matanzas|"
                 "Pinar del Rio|Sancti Spiritus|Santa Clara|Santiago de Cuba"},
        {"Mexico",
         "Aguascalientes|Campeche|Chihuahua|Culiacan|Guasave|Hermosillo|Mazatlan|Mexicali|Minatitlan|"
         "Monclova|Monterrey|Navojoa|Oaxaca|Obregon|Puebla|Saltillo|Tijuana|Veracruz"},
        {"Puerto Rico", "Caguas|Carolina|Mayaguez|Ponce|San Juan"},
        {"South Korea", "Inchon|Kwangju|Pusan|Seoul|Suwon|Taegu|Taejon"},
        {"Japan", "Chiba|Fukuoka|Hiroshima|Tokyo|Yokohama"},
        {"Taiwan", ""},
        {"Venezuela", ""},
        {"Dominican Republic", ""},
    };
    for (const LOOKUP& lookup : lookups)
    {
        const int32_t nation_id = db_new->find_nation_id(KWEL_STRING(lookup.nation));
        ASSERT_NE(nation_id, 0) << lookup.nation;
        std::string all = lookup.cities;
        // The last name has no '|' after it, so its end is the end of the text, and the step past
        // it ends the loop. "Toronto|Vancouver" gives 0 to 7, then 8 to 17, then start 18 beyond
        // size 17. An empty list never enters.
        for (size_t start = 0; start < all.size();)
        {
            size_t end = all.find('|', start);
            if (end == std::string::npos)
                end = all.size();
            const std::string city = all.substr(start, end - start);
            EXPECT_NE(db_new->find_city_id(KWEL_STRING(city.c_str()), nation_id), 0)
                << lookup.nation << ": " << city;
            start = end + 1;
        }
    }
    // Every nation has its flag.
    for (int32_t i = 0; i < db_new->world->nations.count; ++i)
    {
        const NATION* nation = static_cast<NATION*>(db_new->world->nations.items[i]);
        EXPECT_TRUE(nation->flag.has_pixels()) << nation->name.c_str();
        // Population comes only from cities, so a nation above 0 has at least one city with people
        // in the shipped list.
        EXPECT_GT(nation->population, 0) << nation->name.c_str();
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// The shipped nations sit on their real continents, in the codes every reader of the
// field uses (1 Africa, 2 Asia, 3 Europe, 4 North America, 5 Oceania, 6 South America).
TEST_F(WorldNations, ShippedNationsSitOnTheirContinents)
{
    set_path_variable("$MYCUSTDATA",
                      database_test_paths::folder_at_path(kwel_test::source_folder() + "/data"));
    load_world_nations();
    const struct
    {
        const char* nation;
        int32_t continent;
    } cases[] = {
        {"The United States", 4},  {"Canada", 4},      {"Mexico", 4},    {"Cuba", 4},
        {"Dominican Republic", 4}, {"Puerto Rico", 4}, {"Venezuela", 6}, {"Japan", 2},
        {"South Korea", 2},        {"Taiwan", 2},      {"Australia", 5}, {"The Netherlands", 3},
    };
    // Makes the table complete: a nation added to the shipped file fails here until its continent
    // is listed too.
    EXPECT_EQ(db_new->world->nations.count, static_cast<int32_t>(std::size(cases)));
    for (const auto& c : cases)
    {
        const NATION* n = db_new->find_nation(db_new->find_nation_id(KWEL_STRING(c.nation)));
        ASSERT_NE(n, nullptr) << c.nation;
        EXPECT_EQ(n->continent_id, c.continent) << c.nation;
    }
}
} // namespace world_nations_test

// A game's beard frequencies, typed on the game setup page and saved with its world,
// are what new faces draw with after the game is opened again, and a game opened after
// it does not keep them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/person_face_tools.h"
#include "app/framework/person_pictures.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace app_beard_table_test
{
// Two lists: the first with three styles, the second lacking the last; a kit loads every
// layer at 10.
class KIT_GENERATOR final : public PERSON_PICTURE_GENERATOR
{
  public:
    KIT_GENERATOR() { load_kit(); }
    void load_kit() { lists = {{{11, 10}, {12, 10}, {13, 10}}, {{21, 10}, {22, 10}}}; }
    bool is_available() override { return true; }
    KWEL_STRING make_photo(PERSON*, int32_t) override { return KWEL_STRING(""); }
    KWEL_STRING make_player_photo(PERSON*) override { return KWEL_STRING(""); }
    bool get_beard_layer(int32_t list, int32_t index, PERSON_BEARD_LAYER* layer) override
    {
        if (list < 0 || list >= static_cast<int32_t>(lists.size()) || index < 0 ||
            index >= static_cast<int32_t>(lists[static_cast<size_t>(list)].size()))
            return false;
        if (layer != nullptr)
        {
            layer->id = lists[static_cast<size_t>(list)][static_cast<size_t>(index)].first;
            layer->frequency = lists[static_cast<size_t>(list)][static_cast<size_t>(index)].second;
        }
        return true;
    }
    void set_beard_layer_frequency(int32_t list, int32_t index, int16_t frequency) override
    {
        if (get_beard_layer(list, index, nullptr))
            lists[static_cast<size_t>(list)][static_cast<size_t>(index)].second = frequency;
    }
    std::vector<int16_t> frequencies() const
    {
        std::vector<int16_t> out;
        for (const auto& list : lists)
            for (const auto& layer : list)
                out.push_back(layer.second);
        return out;
    }
    std::vector<std::vector<std::pair<int32_t, int16_t>>> lists;
};

class AppBeardTable : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        paths = database_test_paths::register_database_test_paths();
        // The program's tables folder, as an installation has it (its tables optional).
        std::filesystem::create_directories(paths.custom + "/database");
        saved = kwel_test::make_temp_folder("saved");
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved));
        before = db;
        before_generator = install_person_picture_generator(&generator);
        APP_FRAMEWORK::install_application_services(true);
    }
    void TearDown() override
    {
        APP_FRAMEWORK::install_application_services(false);
        install_person_picture_generator(before_generator);
        delete db;
        db = before;
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }
    // A saved game of one league; `edit` runs on its world before the save.
    template <typename EDIT> void save_game(const char* name, EDIT&& edit)
    {
        delete db;
        auto* game = new DATABASE(name);
        db = game;
        game->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = 1;
        game->world->leagues.add(league);
        ASSERT_TRUE(game->create_folder_tree());
        game->game_loaded = 1;
        edit(*game->world);
        ASSERT_TRUE(game->save_database(false));
        delete game;
        db = nullptr;
    }
    void open_game(const char* name)
    {
        db = new DATABASE(name);
        ASSERT_TRUE(db->open_database());
    }

    database_test_paths::DATABASE_TEST_PATHS paths;
    std::string saved;
    DATABASE* before = nullptr;
    PERSON_PICTURE_GENERATOR* before_generator = nullptr;
    KIT_GENERATOR generator;
};

TEST_F(AppBeardTable, TheSavedFrequenciesReachTheGeneratorWhenTheGameOpensAgain)
{
    save_game("bearded.lg",
              [&](WORLD& world)
              {
                  ASSERT_TRUE(set_beard_style_frequency(&generator, &world, 1, 77));
                  ASSERT_TRUE(set_beard_style_frequency(&generator, &world, 2, 5));
              });
    save_game("plain.lg", [&](WORLD& world) { world.no_beard_share = 40; });
    // A restart: the kit's own frequencies stand until a game opens.
    generator.load_kit();
    const struct
    {
        const char* game;
        std::vector<int16_t> frequencies; // the first list's three, then the second's two
    } cases[] = {
        // Its own rows, then the default share (100 - 70) / 3 where nothing was saved.
        {"bearded.lg", {10, 77, 5, 10, 77}},
        // Opened after it, a game without a table holds nothing of the game before:
        // (100 - 40) / 3 for every layer.
        {"plain.lg", {20, 20, 20, 20, 20}},
        {"bearded.lg", {10, 77, 5, 10, 77}},
    };
    for (const auto& c : cases)
    {
        delete db;
        db = nullptr;
        open_game(c.game);
        EXPECT_EQ(c.frequencies, generator.frequencies()) << c.game;
    }
}

TEST_F(AppBeardTable, ATableOfAnotherKitOrWithoutAShareLeavesThoseLayersAtTheDefault)
{
    WORLD world;
    world.beard_table.assign(3, WORLD_BEARD_ROW{});
    world.beard_table[0][0] = {11, 50};  // the same layer: taken
    world.beard_table[1][0] = {99, 60};  // another kit's layer at that place
    world.beard_table[2][0] = {13, -1};  // a row without a share
    world.beard_table[0][1] = {21, 300}; // the second list's own
    apply_world_beard_table(&generator, &world);
    EXPECT_EQ((std::vector<int16_t>{50, 10, 10, 300, 10}), generator.frequencies());
    // No generator or no world: nothing happens (and nothing crashes).
    apply_world_beard_table(nullptr, &world);
    apply_world_beard_table(&generator, nullptr);
}
} // namespace app_beard_table_test

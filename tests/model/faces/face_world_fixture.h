#pragma once
// A game (the database fixture's) with the face generator started on a kit: the small
// test kit written into the game's $MYCUSTDATA, or the shipped kit of data/.
#include <string>

#include "model/faces/face_layers.h"
#include "model/faces/kit/face_renderer.h"
#include "model/faces/myfacegen.h"
#include "model/people/face_tables.h"
#include "tests/model/faces/face_test_kit.h"
#include "tests/model/fixtures/database_game_fixture.h"

class FaceWorldTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    MYFACEGEN* generator = nullptr;
    FACEGEN_SETTINGS settings_before;

    // Starts the generator on the kit under root (facegen, jerseys, ballcaps), as
    // start-up does; false when any part failed.
    bool start_generator(const std::string& root)
    {
        settings_before = facegen_settings();
        set_facegen_root_for_tests(root);
        fg_opengl_init();
        auto* made = new MYFACEGEN();
        if (made->disabled != 0 || !made->init() || !made->load_modellists())
        {
            delete made;
            return false;
        }
        generator = made;
        set_face_generator(made);
        load_beard_layers(root + "/facegen");
        load_hair_layers(root + "/facegen");
        load_jersey_styles(root + "/jerseys");
        publish_face_tables();
        return true;
    }
    bool start_test_kit()
    {
        face_test_kit::write_kit(paths.custom);
        return start_generator(paths.custom);
    }

    void TearDown() override
    {
        set_face_generator(nullptr);
        delete generator;
        generator = nullptr;
        fg_opengl_shutdown();
        free_hair_layers();
        free_beard_layers();
        free_jersey_styles();
        reset_face_tables();
        set_facegen_root_for_tests("");
        facegen_settings() = settings_before;
        database_game_fixture::DatabaseGameTest::TearDown();
    }

    std::string picture_path(const char* name) const
    {
        return std::string(database->html_images_folder->get_path(name));
    }
};

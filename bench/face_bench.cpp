// The face generator on the shipped kit (data/facegen, data/jerseys): its start-up (the
// control set, the ten models, the hair and beard layers, the jerseys and backgrounds);
// one picture of a club player made as a page asks for it (built, drawn, exported, PNG
// written), with the time of each stage reported (make_ms, take_ms, dress_ms, draw_ms,
// export_ms); the colour dialog's face preview refresh; and a forced update of 1,000
// players' pictures. The world is a game of its
// own with one club of the program's colours and its players, as a new game has them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/faces/face_layers.h"
#include "model/faces/face_picture_updates.h"
#include "model/faces/face_pictures.h"
#include "model/faces/kit/face_renderer.h"
#include "model/faces/myfacegen.h"
#include "model/people/face_tables.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "util/random_numbers.h"

namespace
{
// The picture look-up as the application answers it for made pictures.
class MADE_PICTURE_LOOKUP final : public PERSON_PICTURE_HOOKS
{
  public:
    void find_person_picture_files(PERSON* person) override
    {
        if (person != nullptr && person->photo_status == 0)
            person->photo_status = 7;
    }
    KWEL_STRING get_person_picture_file_name(PERSON*) override { return KWEL_STRING(""); }
};
MADE_PICTURE_LOOKUP lookup;

const std::string kit = KWEL_SOURCE_DIR "/data";

bool start_generator()
{
    set_facegen_root_for_tests(kit);
    fg_opengl_init();
    auto* made = new MYFACEGEN();
    if (made->disabled != 0 || !made->init() || !made->load_modellists())
    {
        delete made;
        return false;
    }
    set_face_generator(made);
    load_beard_layers(kit + "/facegen");
    load_hair_layers(kit + "/facegen");
    load_jersey_styles(kit + "/jerseys");
    publish_face_tables();
    return true;
}

void stop_generator()
{
    delete set_face_generator(nullptr);
    fg_opengl_shutdown();
    free_hair_layers();
    free_beard_layers();
    free_jersey_styles();
}

// A loaded game with a club and players (heights, weights and ages as generation gives
// them a spread), the manager in charge.
DATABASE* make_game(int32_t players)
{
    bench_game_root("face_bench");
    DATABASE* game = new DATABASE("faces.lg");
    db = game;
    game->world = new WORLD();
    game->world->date.set_date_and_time(1, 4, 2010, 12, 0, 0);
    game->world->player_pictures_for = 2;
    game->world->key_text = "BENCHKEY";
    TEAM* team = game->get_team(game->add_team(new TEAM("Bench", "BEN", "Clubs"), false));
    team->set_cap_main_color(static_cast<int32_t>(0xFF1030C0u));
    team->set_jersey_main_color(static_cast<int32_t>(0xFFF0F0F0u));
    team->set_jersey_id(2);
    for (int32_t i = 0; i < players; ++i)
    {
        auto* p = new PLAYER();
        p->ethnicity = static_cast<int16_t>(1 + i % 5);
        p->age = static_cast<int16_t>(20 + i % 18);
        p->height = static_cast<int16_t>(175 + i % 25);
        p->weight = static_cast<int16_t>(170 + i % 70);
        p->team_id = team->team_id;
        p->league_id = 1;
        game->add_player(p);
    }
    auto* manager = new HUMAN_MANAGER();
    game->add_human_manager(manager);
    game->current_manager = manager;
    game->game_loaded = 1;
    game->create_folder_tree();
    return game;
}

// Megabytes the loaded kit holds: the layers, the models' textures and chains, the
// detail pictures and the renderer's buffers.
void count_kit_memory(benchmark::State& state)
{
    double layers = 0, models = 0, details = 0;
    for (int32_t k = 1; k <= 5; ++k)
    {
        for (const auto& l : get_hair_layers(k))
            layers += static_cast<double>(l->picture.bytes.capacity() + l->packed.deflated.capacity());
        for (const auto& l : get_beard_layers(k))
            layers += static_cast<double>(l->picture.bytes.capacity() + l->packed.deflated.capacity());
    }
    layers += static_cast<double>(layer_picture_slot_bytes());
    for (const auto& style : get_jersey_styles())
        layers += static_cast<double>(style->picture.bytes.size());
    MYFACEGEN* maker = get_face_generator();
    for (const auto& m : maker->models)
    {
        models += static_cast<double>(m->mesh.texture.bytes.size() + m->mesh.base_texture.bytes.size());
        for (const auto& level : m->mipmaps)
            models += static_cast<double>(level.bytes.size());
    }
    for (const auto& d : maker->detail_textures)
        details += static_cast<double>(d.bytes.size());
    const double renderer = (static_cast<double>(FACE_RENDER_WIDTH) * FACE_RENDER_HEIGHT * 4) * (1 + 4 + 4);
    state.counters["layers_mb"] = layers / 1e6;
    state.counters["models_mb"] = models / 1e6;
    state.counters["details_mb"] = details / 1e6;
    state.counters["renderer_mb"] = renderer / 1e6;
}

void BM_FaceGeneratorStartUp(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!start_generator())
        {
            state.SkipWithError("the shipped face kit does not load");
            return;
        }
        state.PauseTiming();
        count_kit_memory(state);
        state.ResumeTiming();
        stop_generator();
    }
}
BENCHMARK(BM_FaceGeneratorStartUp)->Unit(benchmark::kMillisecond);

void BM_MakeClubPlayerPhoto(benchmark::State& state)
{
    if (!start_generator())
    {
        state.SkipWithError("the shipped face kit does not load");
        return;
    }
    DATABASE* game = make_game(1);
    auto* player = static_cast<PLAYER*>(game->players.items[0]);
    make_player_photo(player, 0); // the club's cap and jersey are made on first use
    using CLOCK = std::chrono::steady_clock;
    double stages[5] = {};
    MYFACEGEN* maker = get_face_generator();
    for (auto _ : state)
    {
        // The picture maker's stages one by one, as make_photo runs them.
        const auto t0 = CLOCK::now();
        maker->reset_model_flags();
        maker->reset_face_parameters();
        maker->set_person(player);
        maker->expression = 4;
        maker->make_face_record();
        const auto t1 = CLOCK::now();
        maker->take_face_record();
        const auto t2 = CLOCK::now();
        maker->dress_face();
        const auto t3 = CLOCK::now();
        maker->setup_scene();
        maker->draw_models();
        const auto t4 = CLOCK::now();
        maker->export_image(game->html_images_folder, "bench_player", "png", maker->get_background(0), 90, 135);
        const auto t5 = CLOCK::now();
        const std::chrono::duration<double, std::milli> d[5] = {t1 - t0, t2 - t1, t3 - t2, t4 - t3, t5 - t4};
        for (int i = 0; i < 5; ++i)
            stages[i] += d[i].count();
    }
    const double n = static_cast<double>(state.iterations());
    const char* names[5] = {"make_ms", "take_ms", "dress_ms", "draw_ms", "export_ms"};
    for (int i = 0; i < 5; ++i)
        state.counters[names[i]] = stages[i] / n;
    reset_databases();
    stop_generator();
}
BENCHMARK(BM_MakeClubPlayerPhoto)->Unit(benchmark::kMillisecond);

// The colour dialog's face preview made again as its Refresh does: the club's cap and
// jersey textures dropped and made anew, the scratch player's face dropped, a new one
// drawn and saved, and the picture read back to be shown.
void BM_ColourDialogPreviewRefresh(benchmark::State& state)
{
    if (!start_generator())
    {
        state.SkipWithError("the shipped face kit does not load");
        return;
    }
    DATABASE* game = make_game(1);
    TEAM* team = game->get_team(1);
    PLAYER* temp = get_temp_player();
    temp->date_of_birth.set_date(15, 3, 1977);
    temp->update_age(game->world->date);
    temp->team_id = team->team_id;
    int16_t ethnicity = 0;
    for (auto _ : state)
    {
        team->cap_texture.reset();
        team->jersey_texture.reset();
        temp->drop_face();
        temp->ethnicity = static_cast<int16_t>(1 + ethnicity++ % 5);
        const KWEL_STRING name = make_photo(temp, 4, 0);
        IMAGE shown;
        if (name.length() == 0 || !shown.load_png_file(game->html_images_folder, name.c_str()))
        {
            state.SkipWithError("no preview was made");
            break;
        }
        benchmark::DoNotOptimize(shown.get_width());
    }
    reset_temp_player();
    reset_databases();
    stop_generator();
}
BENCHMARK(BM_ColourDialogPreviewRefresh)->Unit(benchmark::kMillisecond);

void BM_UpdatePlayerPicturesForced(benchmark::State& state)
{
    if (!start_generator())
    {
        state.SkipWithError("the shipped face kit does not load");
        return;
    }
    make_game(1000);
    PERSON_PICTURE_HOOKS* before = install_person_picture_hooks(&lookup);
    for (auto _ : state)
        update_player_pictures(-1, true);
    install_person_picture_hooks(before);
    reset_databases();
    stop_generator();
}
BENCHMARK(BM_UpdatePlayerPicturesForced)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

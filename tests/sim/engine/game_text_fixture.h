#pragma once
// A game of the fixture league for the text engine: named players in the home team's
// field (the home side fields, the visitors bat), a named park, and a text engine whose
// categories the tests write inline.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/engine/game.h"
#include "tests/sim/engine/game_fixture.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "text/text_object.h"
#include "text/text_settings.h"
#include "util/random_numbers.h"

namespace game_text_fixture
{
using namespace game_fixture;

class GameTextFixture : public GameFixture
{
  public:
    std::unique_ptr<GAME> game;

    // The home fielders by position 2..9, with a nickname for the shortstop.
    static constexpr const char* fielder_names[8] = {"Cole", "Finn", "Sato", "Tate", "Shaw", "Lund", "Cruz", "Reyes"};

    PLAYER* home_pitcher() { return pitcher(1, FIRST_STARTER); }
    PLAYER* fielder_at(int32_t position) { return hitter(1, position - 2); }
    PLAYER* batter() { return hitter(0, CENTER_FIELD); }

  protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        reset_text_settings();
        teams[0]->nickname.assign("Rovers");
        teams[1]->nickname.assign("Hawks");
        park->name.assign("Riverside Park");
        league->defense_award_name.assign("Golden Mitt");
        name(home_pitcher(), "Pike");
        for (int32_t position = 2; position <= 9; ++position)
            name(fielder_at(position), fielder_names[position - 2]);
        fielder_at(6)->set_nick_name("Whiz", database);
        name(batter(), "Abel");
        name(hitter(0, SHORTSTOP), "Baird");
        name(hitter(0, FIRST_BASE), "Cobb");

        game = make_game();
        for (int32_t position = 2; position <= 9; ++position)
            teams[1]->game_position_player[position] = fielder_at(position);
        teams[1]->game_position_player[1] = home_pitcher();
        game->current_pitcher = home_pitcher();
        game->current_batter = batter();
        scheduled->innings = 1;
        new_engine();
    }

    void TearDown() override
    {
        game.reset();
        reset_text_engine();
        reset_text_settings();
        GameFixture::TearDown();
    }

    void name(PLAYER* player, const char* last_name) { player->set_last_name(last_name, database); }

    // A fresh engine without categories.
    void new_engine()
    {
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
    }

    // Adds a category of one text with its conditions (id, value).
    TEXT_OBJECT* add_category(int32_t id, const char* text, const std::vector<std::pair<int32_t, double>>& conditions = {})
    {
        auto* category = new TEXT_CATEGORY();
        category->set_id(id);
        auto* object = new TEXT_OBJECT();
        object->id = id;
        object->set_text(text);
        for (const auto& [condition_id, value] : conditions)
            object->conditions.add(new TEXT_CONDITION{condition_id, value});
        category->add_text(object);
        g_text_engine->add_category(category);
        g_text_engine->reset_text_usage();
        return object;
    }

    using CONTEXT = std::vector<std::pair<const void*, TEXT_OBJECT_KIND>>;

    // The text of category id about up to five objects.
    std::string ask(int32_t id, const CONTEXT& objects)
    {
        const void* o[5] = {};
        TEXT_OBJECT_KIND k[5] = {STRING_OBJECT, STRING_OBJECT, STRING_OBJECT, STRING_OBJECT, STRING_OBJECT};
        for (size_t i = 0; i < objects.size() && i < 5; ++i)
        {
            o[i] = objects[i].first;
            k[i] = objects[i].second;
        }
        return g_text_engine->get_text(id, o[0], k[0], o[1], k[1], o[2], k[2], o[3], k[3], o[4], k[4]).c_str();
    }

    // A text about the game alone, produced from a category of its own, with exactly
    // the scripted draws (one more would take the sentinel that follows them).
    std::string produce(const std::string& text, const std::vector<int32_t>& draws = {})
    {
        new_engine();
        add_category(1, text.c_str());
        std::vector<int32_t> scripted = draws;
        scripted.push_back(sentinel);
        script_random_draws(scripted);
        const std::string out = ask(1, {{game.get(), GAME_OBJECT}});
        EXPECT_EQ(count_scripted_random_draws(), 1) << text << ": not every scripted draw was taken, or one more";
        reset_random_generator();
        return out;
    }

    static constexpr int32_t sentinel = 12345;
    // The draws that make a coin come up true or false, and get_random_number(n) give k.
    static int32_t coin(bool value) { return raw_draw(value ? 1 : 2, 2); }
    static int32_t number(int32_t k, int32_t n) { return raw_draw(k, n); }
    // The draw of a call name that picks the last name.
    static int32_t last_name() { return raw_draw(2, 15); }
};
} // namespace game_text_fixture

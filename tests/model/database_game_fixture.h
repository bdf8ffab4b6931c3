#pragma once
// A small loaded game in a temporary $SAVEDGAMES, and the helpers the save, load and
// check tests share: reading a saved file's bytes, a save-file opener that fails after
// a number of bytes, and one that writes a file onto a full disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/basic_batting_stats.h"
#include "model/coach.h"
#include "model/contract_offer.h"
#include "model/database.h"
#include "model/human_manager.h"
#include "model/mail_message.h"
#include "model/message_recipient.h"
#include "model/nation.h"
#include "model/park.h"
#include "model/person_face.h"
#include "model/person_name.h"
#include "model/player.h"
#include "model/player_event.h"
#include "model/team.h"
#include "model/trade.h"
#include "model/weather.h"
#include "model/world.h"
#include "model/world_data_versions.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/database_test_paths.h"

namespace database_game_fixture
{
using Bytes = std::vector<uint8_t>;

inline Bytes read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool file_exists(const std::string& path)
{
    std::ifstream in(path);
    return in.good();
}

// The data files of a saved game.
inline const std::vector<std::string>& game_file_names()
{
    static const std::vector<std::string> names = {
        "options.dat",  "names.dat",   "ethnicities.dat", "players.dat", "retired.dat", "coaches.dat",
        "teams.dat",    "weather.dat", "parks.dat",       "nations2.dat", "world.dat",  "scouting.dat",
        "offers.dat",   "trades.dat",  "messages.dat",    "human_managers.dat", "faces.dat"};
    return names;
}

// A header's save time (raw file offsets 87 .. 110) differs from one save to the next.
inline Bytes without_save_time(Bytes bytes, const std::string& name)
{
    if (name != "world.dat" && bytes.size() >= 111)
        for (size_t i = 87; i < 111; ++i)
            bytes[i] = 0;
    return bytes;
}

// --- failing files ---

// A data file whose writes fail once the bytes of all such files opened since the last
// arm() pass the budget (a device that fails after N bytes; with the budget spent it
// behaves like a full disk).
class BUDGET_DATA_FILE final : public DATA_FILE
{
  public:
    static inline int64_t budget = -1; // -1: no limit
    static void arm(int64_t bytes) { budget = bytes; }
    int32_t write(const void* buffer, int32_t length) override
    {
        if (budget >= 0)
        {
            if (budget < length)
            {
                budget = 0;
                return 0;
            }
            budget -= length;
        }
        return DATA_FILE::write(buffer, length);
    }
};

inline DATA_FILE* open_budget_file(const FOLDER& folder, const char* name)
{
    BUDGET_DATA_FILE* file = new BUDGET_DATA_FILE();
    if (!folder.open_data_file_into(name, DATA_FILE_CREATE, DATA_FILE_MARKER, file))
    {
        delete file;
        return nullptr;
    }
    return file;
}

// Writes the file named full_disk_name to /dev/full: every byte is accepted into the
// buffer and refused by the disk when it is flushed or closed.
inline std::string full_disk_name;
inline DATA_FILE* open_on_full_disk(const FOLDER& folder, const char* name)
{
    if (std::string(name).rfind(full_disk_name, 0) != 0)
        return folder.open_data_file(name, DATA_FILE_CREATE, DATA_FILE_MARKER);
    FOLDER dev;
    if (!dev.set_from_absolute_path("/dev"))
        return nullptr;
    return dev.open_data_file("full", DATA_FILE_CREATE, DATA_FILE_MARKER);
}

// --- the game ---

class DatabaseGameTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    DATABASE* database = nullptr;

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        // The text databases' folder of the installation (empty: no optional tables).
        FOLDER custom = database_test_paths::folder_at_path(paths.custom);
        custom.enter("database", true);
        reset_data_versions();
        database = new DATABASE("league.lg");
        db = database;
        build_game(*database);
        database->game_loaded = 1;
        database->create_folder_tree();
    }

    void TearDown() override
    {
        install_database_save_file_opener(nullptr);
        BUDGET_DATA_FILE::arm(-1);
        reset_databases();
        reset_data_versions();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }

    std::string game_path(const std::string& name = "") const
    {
        return saved_games + "/league.lg" + (name.empty() ? "" : "/" + name);
    }

    std::map<std::string, Bytes> read_game_files() const
    {
        std::map<std::string, Bytes> files;
        for (const std::string& name : game_file_names())
            if (file_exists(game_path(name)))
                files[name] = read_bytes(game_path(name));
        return files;
    }

    // Opens the saved game in a fresh database that becomes db.
    bool reopen()
    {
        reset_databases();
        database = new DATABASE("league.lg");
        db = database;
        return database->open_database();
    }

    static BASIC_BATTING_STATS* batting_line(int16_t year, int16_t hits)
    {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->h = hits;
        line->ab = static_cast<int16_t>(hits * 3);
        return line;
    }

    static PLAYER* make_player(DATABASE& game, const char* first, const char* last, bool retired)
    {
        PLAYER* player = new PLAYER();
        player->set_first_name(first, &game);
        player->set_last_name(last, &game);
        player->retired = retired ? 1 : 0;
        player->local_pop = 3;
        player->hidden = 1;
        player->yearly_batting_records.add(batting_line(2001, 100));
        player->yearly_batting_records.add(batting_line(2002, 120));
        PLAYER_EVENT* event = new PLAYER_EVENT();
        event->value = 5;
        event->kind = 2;
        player->events.add(event);
        game.add_player(player);
        return player;
    }

    // Two teams, a park, a weather record, five active and three retired players, a
    // coach, a manager, an offer and a face.
    static void build_game(DATABASE& game)
    {
        game.world = new WORLD();
        game.world->date.set_date_and_time(15, 6, 2010, 12, 0, 0);
        NATION* nation = new NATION();
        nation->nation_id = 1;
        nation->name = "The United States";
        nation->abbreviation = "USA";
        game.world->nations.add(nation);
        game.add_team(new TEAM("Alpha", "ALP", "Ants"), false);
        game.add_team(new TEAM("Beta", "BET", "Bees"), false);
        PARK* park = new PARK();
        park->name = "Alpha Field";
        park->temperature[0] = 40;
        game.add_park(park);
        game.get_team(1)->park_id = 1;
        game.get_team(2)->park_id = 1;
        game.add_weather(new WEATHER());
        const char* last_names[] = {"Abel", "Baker", "Cole", "Dunn", "Ervin", "Ford", "Gray", "Hale"};
        for (int32_t i = 0; i < 8; ++i)
        {
            PLAYER* player = make_player(game, "Joe", last_names[i], i >= 5);
            if (i < 5)
                game.get_team(1 + i % 2)->roster[i / 2] = player->id;
        }
        COACH* coach = new COACH();
        coach->set_first_name("Carl", &game);
        coach->set_last_name("Coach", &game);
        game.add_coach(coach);
        HUMAN_MANAGER* manager = new HUMAN_MANAGER();
        manager->set_first_name("Hank", &game);
        manager->set_last_name("Human", &game);
        game.add_human_manager(manager);
        game.current_manager = manager;
        CONTRACT_OFFER* offer = new CONTRACT_OFFER();
        offer->player_id = 2;
        offer->contract_team_id = 1;
        offer->offer_date = game.world->date;
        game.add_contract_offer(offer);
        PERSON_FACE* face = new PERSON_FACE(1, 0);
        game.faces.add(face);
        game.rebuild_active_players();
    }

    // Two trades (one with players, picks and cash on both sides), three message slots of
    // which the second is empty, and two recipient slots of which the first is empty.
    static void add_trades_and_messages(DATABASE& game)
    {
        TRADE* trade = new TRADE(1, 2);
        trade->player_ids[0][0] = 1;
        trade->player_ids[1][3] = 2;
        trade->draft_pick_rounds[0][1] = 2;
        trade->cash[1] = 50000;
        trade->offered = 1;
        trade->days_pending = 3;
        trade->date = game.world->date;
        game.add_trade(trade);
        TRADE* closed = new TRADE(2, 1);
        closed->deleted = 1;
        closed->computer_suggestion = 1;
        game.add_trade(closed);

        MAIL_MESSAGE* first = new MAIL_MESSAGE();
        first->subject = "Trade Proposal from Beta";
        first->body = "Beta offers <Joe Baker:player#2>.\nYou have 14 days.";
        first->player_ids[0] = 2;
        first->team_ids[0] = 2;
        first->league_ids[0] = 1;
        first->action_id = 1;
        first->human_manager_id = 1;
        first->date = game.world->date;
        first->message_id = 1;
        game.messages.add(first);
        game.messages.add(nullptr);
        MAIL_MESSAGE* third = new MAIL_MESSAGE();
        third->subject = "League News";
        third->body = "";
        third->distribution = MAIL_DISTRIBUTION_NEWS;
        third->category = NEWS_CATEGORY_TRANSACTIONS;
        third->message_id = 3;
        game.messages.add(third);

        game.message_recipients.add(nullptr);
        MESSAGE_RECIPIENT* recipient = new MESSAGE_RECIPIENT();
        recipient->id = 2;
        recipient->message_id = 1;
        recipient->manager_id = 1;
        recipient->high_priority = 1;
        game.message_recipients.add(recipient);
    }

    // The retired players of the game (ids 6 to 8).
    PLAYER* retired_player(int32_t index) const { return static_cast<PLAYER*>(database->players.items[5 + index]); }
};
} // namespace database_game_fixture

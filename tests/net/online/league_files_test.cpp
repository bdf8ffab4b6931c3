// The commissioner's league files on a small saved online league: which files the list
// names (day windows, check boxes, leagues, pictures against the last upload), the
// archive made from it (its entries, its name, the password-free copies, the failures
// that must leave no archive), the settings file, and the upload over a real FTP server.
#include <gtest/gtest.h>

#include <utime.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "model/world/scheduled_game.h"
#include "net/net_settings.h"
#include "net/online/league_files.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"
#include "tests/data_io/creation/team_file_league.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "util/date_operations.h"

namespace league_files_test
{
using namespace team_file_league;
namespace fs = std::filesystem;

struct RECORDING_VIEW final : LEAGUE_FILES_VIEW
{
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    int upload_enabled = -1;
    void show_status(const char* text) override { statuses.emplace_back(text); }
    void enable_upload_archive(bool enabled) override { upload_enabled = enabled ? 1 : 0; }
    void show_message(const char* title, const char* text) override
    {
        messages.push_back(std::string(title) + ": " + text);
    }
};

class LeagueFiles : public TEAM_FILE_LEAGUE_TEST
{
  protected:
    RECORDING_VIEW view;

    void SetUp() override
    {
        TEAM_FILE_LEAGUE_TEST::SetUp();
        make_league();
    }

    static void touch(const FOLDER* folder, const std::string& name, const std::string& text = "x")
    {
        write_file(std::string(folder->get_path()) + "/" + name, Bytes(text.begin(), text.end()));
    }

    std::string import_export() const { return db->import_export_folder->get_path(); }

    std::vector<std::string> listed() const
    {
        std::vector<std::string> lines;
        std::ifstream in(import_export() + "/league_files.txt");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    bool is_listed(const std::string& line) const
    {
        const auto lines = listed();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The entries of the archive in their order, after expanding it aside.
    std::vector<std::string> archive_entries(const std::string& folder, const std::string& gz_name,
                                             std::map<std::string, Bytes>* contents = nullptr)
    {
        FOLDER where;
        EXPECT_TRUE(where.set_from_absolute_path(folder.c_str()));
        EXPECT_TRUE(ungzip_file(gz_name.c_str(), "check.tar", &where));
        std::vector<std::string> names;
        TAR_FILE tar;
        EXPECT_TRUE(tar.open("check.tar", &where));
        const std::string out = kwel_test::make_temp_folder("league_unpacked");
        FOLDER target;
        EXPECT_TRUE(target.set_from_absolute_path(out.c_str()));
        while (tar.read_header())
        {
            names.emplace_back(tar.get_entry_name());
            tar.unpack_file(&target);
        }
        tar.close();
        if (contents != nullptr)
            for (const auto& entry : fs::recursive_directory_iterator(out))
                if (entry.is_regular_file())
                    (*contents)[fs::relative(entry.path(), out).string()] = read_file(entry.path().string());
        fs::remove(folder + "/check.tar");
        fs::remove_all(out);
        return names;
    }

    // The first n games of the schedule made played, the i-th one back_days[i] days
    // before the world's date, each with a box score, a game log and a replay on disk.
    std::vector<SCHEDULED_GAME*> play_games(const std::vector<int32_t>& back_days)
    {
        std::vector<SCHEDULED_GAME*> games;
        const PTRARRAY& all = db->world->scheduled_games;
        for (int32_t i = 0; i < all.count && games.size() < back_days.size(); ++i)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(all.items[i]);
            if (game == nullptr || game->deleted)
                continue;
            CALENDAR_DATE date = db->world->date;
            date.subtract_days(back_days[games.size()]);
            game->day = static_cast<uint8_t>(date.get_day());
            game->month = static_cast<uint8_t>(date.get_month());
            game->year = date.get_year();
            game->played = 1;
            const std::string id = std::to_string(game->game_id);
            touch(db->html_box_scores_folder, "game_box_" + id + ".html");
            touch(db->txt_leagues_folder, "log_" + id + ".txt");
            touch(db->replays_folder, "replay_" + id + ".rpl");
            games.push_back(game);
        }
        EXPECT_EQ(games.size(), back_days.size());
        return games;
    }
};

TEST(LeagueFilesDays, TypedTextsGiveTheirDayCount)
{
    const struct
    {
        const char* text;
        int16_t days;
    } cases[] = {{"0", 0}, {"5000", 5000}, {"5001", 0}, {"70000", 0}, {"-3", 0}, {"abc", 0},
                 {"12abc", 12}, {"+7", 7}, {"", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(parse_league_files_days(c.text), c.days) << c.text;
}

TEST_F(LeagueFiles, DayWindowsChooseTheGamesPlayedInThemAndNeverVoidedOnes)
{
    // Played 0, 1, 2, 7 and 8 days back, and one voided game of today.
    auto games = play_games({0, 1, 2, 7, 8, 0});
    games[5]->deleted = 1;
    auto box = [&](size_t i) { return "e\tgame_box_" + std::to_string(games[i]->game_id) + ".html"; };
    const struct
    {
        int16_t days;
        std::set<size_t> listed;
    } cases[] = {{0, {0, 1, 2, 3, 4}}, {1, {0, 1}}, {7, {0, 1, 2, 3}}};
    for (const auto& c : cases)
    {
        LEAGUE_FILES_ENGINE engine(db, &view);
        engine.set_days(LEAGUE_FILES_BOX_SCORES, c.days);
        engine.set_days(LEAGUE_FILES_GAME_LOGS, 5000);
        engine.set_days(LEAGUE_FILES_REPLAYS, 1);
        ASSERT_TRUE(engine.create_files());
        for (size_t i = 0; i < games.size(); ++i)
        {
            EXPECT_EQ(is_listed(box(i)), c.listed.count(i) == 1) << "days " << c.days << " game " << i;
            const std::string id = std::to_string(games[i]->game_id);
            EXPECT_EQ(is_listed("m\tlog_" + id + ".txt"), i != 5) << i;
            EXPECT_EQ(is_listed("r\treplay_" + id + ".rpl"), i <= 1) << i;
        }
        EXPECT_EQ(engine.files_listed, static_cast<int32_t>(listed().size()));
    }
}

TEST_F(LeagueFiles, PlayerHistoriesSkipHiddenAndDeletedPlayersAndFollowTheLeagueBoxes)
{
    std::vector<PLAYER*> top, minor;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        (player->league_id == top_league ? top : minor).push_back(player);
        touch(db->txt_players_folder, "player_" + std::to_string(player->id) + "_history.txt");
    }
    ASSERT_GE(top.size(), 3u);
    ASSERT_GE(minor.size(), 1u);
    top[1]->hidden = 1;
    top[2]->deleted = 1;
    touch(db->txt_leagues_folder, "league_" + std::to_string(top_league) + "_news.txt");
    touch(db->txt_teams_folder, "team_" + std::to_string(club_id) + "_news.txt");
    auto history = [](PLAYER* p) { return "o\tplayer_" + std::to_string(p->id) + "_history.txt"; };

    LEAGUE_FILES_ENGINE engine(db, &view);
    ASSERT_GE(engine.leagues.size(), 2u);
    for (LEAGUE_FILES_ENTRY& entry : engine.leagues)
        if (entry.league->league_id != top_league)
            for (int32_t slot : {LEAGUE_FILES_SLOT_TEAM_NEWS, LEAGUE_FILES_SLOT_LEAGUE_NEWS, LEAGUE_FILES_SLOT_PLAYER_HISTORY})
                entry.slots[slot] = 0;
    ASSERT_TRUE(engine.create_files());
    EXPECT_TRUE(is_listed(history(top[0])));
    EXPECT_FALSE(is_listed(history(top[1]))) << "hidden";
    EXPECT_FALSE(is_listed(history(top[2]))) << "deleted";
    EXPECT_FALSE(is_listed(history(minor[0]))) << "a league whose boxes are off";
    EXPECT_TRUE(is_listed("m\tleague_" + std::to_string(top_league) + "_news.txt"));
    EXPECT_TRUE(is_listed("n\tteam_" + std::to_string(club_id) + "_news.txt"));
    std::set<std::string> minor_histories;
    for (PLAYER* p : minor)
        minor_histories.insert(history(p));
    for (const std::string& line : listed())
        EXPECT_EQ(minor_histories.count(line), 0u) << line;
    EXPECT_TRUE(is_listed("z\tworld.dat"));
    EXPECT_TRUE(is_listed("z\tnames.dat"));

    engine.include_names = 0;
    for (LEAGUE_FILES_ENTRY& entry : engine.leagues)
        entry.slots[LEAGUE_FILES_SLOT_PLAYER_HISTORY] = 0;
    ASSERT_TRUE(engine.create_files());
    EXPECT_FALSE(is_listed("z\tnames.dat"));
    EXPECT_FALSE(is_listed(history(top[0])));
}

TEST_F(LeagueFiles, PicturesGoWhenChangedAfterTheLastUpload)
{
    LEAGUE_FILES_ENGINE engine(db, &view);
    const FOLDER* images = db->html_images_folder;
    fs::remove_all(images->get_path());
    fs::create_directories(images->get_path());
    // A fixed last upload: 2020-06-15 12:00:00 UTC.
    const int32_t last = 1592222400;
    const struct
    {
        const char* name;
        int32_t time;
    } pictures[] = {{"older.png", last - 86400}, {"same_second.png", last}, {"next_second.png", last + 1},
                    {"next_day.png", last + 86400}, {"FBL Triple A.png", last + 86400}};
    for (const auto& p : pictures)
    {
        touch(images, p.name);
        utimbuf times{p.time, p.time};
        ASSERT_EQ(utime((std::string(images->get_path()) + "/" + p.name).c_str(), &times), 0);
    }
    // No upload yet: every picture.
    ASSERT_TRUE(engine.create_files());
    for (const auto& p : pictures)
        EXPECT_TRUE(is_listed(std::string("i\t") + p.name)) << p.name;

    DATA_FILE* log = db->settings_folder->open_data_file("last_date_league_file_uploaded.log", DATA_FILE_CREATE,
                                                         DATA_FILE_MARKER);
    ASSERT_NE(log, nullptr);
    CALENDAR_DATE when = get_date_from_utc_time(last);
    when.put_to_data_device(log);
    ASSERT_TRUE(close_data_file(log));
    ASSERT_TRUE(engine.read_last_upload_date().is_set());
    ASSERT_TRUE(engine.create_files());
    EXPECT_FALSE(is_listed("i\tolder.png"));
    EXPECT_FALSE(is_listed("i\tsame_second.png"));
    EXPECT_TRUE(is_listed("i\tnext_second.png"));
    EXPECT_TRUE(is_listed("i\tnext_day.png"));
    EXPECT_TRUE(is_listed("i\tFBL Triple A.png")) << "the game's own pictures have blanks in their names";

    engine.include_images = 0;
    ASSERT_TRUE(engine.create_files());
    for (const auto& p : pictures)
        EXPECT_FALSE(is_listed(std::string("i\t") + p.name));
}

TEST_F(LeagueFiles, TheArchiveHoldsTheListedFilesAndNoPassword)
{
    ASSERT_TRUE(db->world->set_password("commish-pass"));
    HUMAN_MANAGER* manager = db->get_human_manager(club->human_id);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->set_password("manager-pass"));
    const std::string world_hash = db->world->password.c_str();
    const std::string manager_hash = manager->password.c_str();
    ASSERT_FALSE(world_hash.empty());
    db->world->league_file_name = "Vorn/League:2027";
    play_games({0, 1});

    LEAGUE_FILES_ENGINE engine(db, &view);
    ASSERT_TRUE(engine.create_files());
    ASSERT_TRUE(engine.create_archive());
    EXPECT_EQ(std::string(engine.archive_file_name.c_str()), "Vorn_League_2027.tar.gz");
    EXPECT_EQ(view.upload_enabled, 1);
    EXPECT_EQ(view.statuses.back(), "Created archive file Vorn_League_2027.tar.gz in destination folder");
    EXPECT_FALSE(fs::exists(import_export() + "/Vorn_League_2027.tar")) << "only the compressed archive stays";

    std::vector<std::string> expected;
    const std::map<char, std::string> paths = {{'z', ""}, {'e', "news/html/box_scores/"}, {'m', "news/txt/leagues/"},
                                               {'r', "replays/"}, {'p', "messages/"}, {'n', "news/txt/teams/"},
                                               {'o', "news/txt/players/"}, {'i', "news/html/images/"}};
    for (const std::string& line : listed())
        expected.push_back(paths.at(line[0]) + line.substr(2));
    std::map<std::string, Bytes> contents;
    EXPECT_EQ(archive_entries(import_export(), engine.archive_file_name.c_str(), &contents), expected);

    auto holds = [](const Bytes& bytes, const std::string& text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    };
    ASSERT_TRUE(contents.count("world.dat"));
    ASSERT_TRUE(contents.count("human_managers.dat"));
    for (const auto& [name, bytes] : contents)
        for (const std::string& secret : {world_hash, manager_hash, std::string("commish-pass"), std::string("manager-pass")})
            EXPECT_FALSE(holds(bytes, secret)) << name;
    // The master keeps its own: the saved files and the memory still hold the hashes.
    const std::string game = db->game_folder->get_path();
    EXPECT_TRUE(holds(read_file(game + "/world.dat"), world_hash));
    EXPECT_TRUE(holds(read_file(game + "/human_managers.dat"), manager_hash));
    EXPECT_EQ(std::string(db->world->password.c_str()), world_hash);
    EXPECT_EQ(std::string(manager->password.c_str()), manager_hash);
    // The copies are the saved files but for the password fields: same size here.
    EXPECT_EQ(contents["world.dat"].size() + world_hash.size(), read_file(game + "/world.dat").size());
}

TEST_F(LeagueFiles, AFailedArchiveLeavesNoneAndDisablesTheUpload)
{
    db->world->league_file_name = "league";
    const std::string archive = import_export() + "/league.tar.gz";
    const struct
    {
        const char* what;
        std::string list;
    } cases[] = {
        {"empty list", ""},
        {"unknown code", "z\tworld.dat\nq\tsomething.txt\n"},
        {"missing file", "z\tworld.dat\ne\tgame_box_999999.html\n"},
    };
    for (const auto& c : cases)
    {
        write_file(archive, Bytes{'o', 'l', 'd'});
        write_file(import_export() + "/league_files.txt", Bytes(c.list.begin(), c.list.end()));
        LEAGUE_FILES_ENGINE engine(db, &view);
        EXPECT_FALSE(engine.create_archive()) << c.what;
        EXPECT_FALSE(fs::exists(archive)) << c.what << ": the old archive must not stay to be sent";
        EXPECT_FALSE(fs::exists(import_export() + "/league.tar")) << c.what;
        EXPECT_EQ(view.upload_enabled, 0) << c.what;
        EXPECT_EQ(view.statuses.back(), "Error! Could not create archive file league.tar.gz") << c.what;
        // The upload refuses what is not there.
        EXPECT_FALSE(engine.send_archive());
    }
}

TEST_F(LeagueFiles, TheSettingsFileReadsInEitherByteOrderAndKeepsDefaultsWhenShort)
{
    LEAGUE_FILES_ENGINE first(db, &view);
    const int16_t leagues = static_cast<int16_t>(first.leagues.size());
    ASSERT_GE(leagues, 2);
    // Written by hand, big-endian after a marker that says so.
    auto build = [&](bool swapped, size_t cut) {
        Bytes bytes;
        const bool little = std::endian::native == std::endian::little;
        bytes.push_back(swapped ? 1 : 0);
        auto put16 = [&](int16_t v) {
            const uint8_t lo = static_cast<uint8_t>(v & 0xff), hi = static_cast<uint8_t>((v >> 8) & 0xff);
            const bool write_little = little != swapped;
            bytes.push_back(write_little ? lo : hi);
            bytes.push_back(write_little ? hi : lo);
        };
        put16(leagues);
        for (int16_t i = 0; i < leagues; ++i)
            for (int32_t slot = 0; slot < LEAGUE_FILES_ENTRY_SLOTS; ++slot)
                bytes.push_back(slot == LEAGUE_FILES_SLOT_LEAGUE_NEWS && i == 0 ? 0 : 1);
        put16(3);
        put16(4000);
        put16(5001);
        bytes.push_back(0);
        bytes.push_back(1);
        const std::string folder = "/tmp/league_dest";
        const int32_t n = static_cast<int32_t>(folder.size());
        for (int32_t k = 0; k < 4; ++k)
            bytes.push_back(static_cast<uint8_t>((little != swapped) ? (n >> (8 * k)) : (n >> (8 * (3 - k)))));
        bytes.insert(bytes.end(), folder.begin(), folder.end());
        bytes.push_back(0);
        put16(30);
        if (cut < bytes.size())
            bytes.resize(cut);
        return bytes;
    };
    const std::string path = std::string(db->settings_folder->get_path()) + "/dialog_league_files_upload.cfg";
    for (bool swapped : {false, true})
    {
        write_file(path, build(swapped, SIZE_MAX));
        LEAGUE_FILES_ENGINE engine(db, &view);
        engine.load_settings();
        EXPECT_EQ(engine.windows[LEAGUE_FILES_BOX_SCORES].days, 3) << swapped;
        EXPECT_EQ(engine.windows[LEAGUE_FILES_GAME_LOGS].days, 4000) << swapped;
        EXPECT_EQ(engine.windows[LEAGUE_FILES_MESSAGES].days, 0) << "5001 counts as all";
        EXPECT_EQ(engine.windows[LEAGUE_FILES_REPLAYS].days, 30) << swapped;
        EXPECT_EQ(engine.include_names, 0);
        EXPECT_EQ(engine.include_retired, 1);
        EXPECT_EQ(engine.include_images, 0);
        EXPECT_EQ(std::string(engine.destination_folder.c_str()), "/tmp/league_dest");
        EXPECT_EQ(engine.leagues[0].slots[LEAGUE_FILES_SLOT_LEAGUE_NEWS], 0);
        EXPECT_EQ(engine.leagues[1].slots[LEAGUE_FILES_SLOT_LEAGUE_NEWS], 1);
        // What it writes back reads the same.
        engine.save_settings();
        LEAGUE_FILES_ENGINE again(db, &view);
        again.load_settings();
        EXPECT_EQ(again.windows[LEAGUE_FILES_GAME_LOGS].days, 4000);
        EXPECT_EQ(again.windows[LEAGUE_FILES_REPLAYS].days, 30);
        EXPECT_EQ(again.leagues[0].slots[LEAGUE_FILES_SLOT_LEAGUE_NEWS], 0);
    }
    // Cut after the box-score days: that one applies, the rest keep their defaults.
    write_file(path, build(false, 1 + 2 + 10 * static_cast<size_t>(leagues) + 2 + 1));
    {
        LEAGUE_FILES_ENGINE engine(db, &view);
        engine.load_settings();
        EXPECT_EQ(engine.windows[LEAGUE_FILES_BOX_SCORES].days, 3);
        EXPECT_EQ(engine.windows[LEAGUE_FILES_GAME_LOGS].days, 7);
        EXPECT_EQ(engine.include_names, 1);
        EXPECT_EQ(std::string(engine.destination_folder.c_str()), import_export());
    }
    // Written for another number of leagues: ignored as a whole.
    Bytes other = build(false, SIZE_MAX);
    other[1] = static_cast<uint8_t>(leagues + 1);
    other[2] = 0;
    write_file(path, other);
    {
        LEAGUE_FILES_ENGINE engine(db, &view);
        engine.load_settings();
        EXPECT_EQ(engine.windows[LEAGUE_FILES_BOX_SCORES].days, 7);
        EXPECT_EQ(engine.leagues[0].slots[LEAGUE_FILES_SLOT_LEAGUE_NEWS], 1);
    }
}

class LeagueFilesUpload : public LeagueFiles
{
  protected:
    ftp_peer::PROCESS peer;
    std::string root = kwel_test::make_temp_folder("league_ftp_root");

    void TearDown() override
    {
        peer.stop();
        reset_net_settings();
        fs::remove_all(root);
        LeagueFiles::TearDown();
    }
};

TEST_F(LeagueFilesUpload, TheUploadTimeIsRecordedOnlyAfterTheArchiveArrived)
{
    if (!peer.start({"--root", root, "--user", "commish:c0mm-pw:/:elradfmwMT"}))
    {
        if (!peer.skip_reason.empty())
            GTEST_SKIP() << peer.skip_reason;
        FAIL() << peer.error;
    }
    reset_net_settings();
    net_settings.ftp_timeout_milliseconds = 5000;
    db->world->league_file_name = "vorn league";
    db->world->ftp_host = "127.0.0.1";
    db->world->ftp_user = "commish";
    db->world->ftp_port = peer.port;
    db->world->team_exports_directory = "/league";

    LEAGUE_FILES_ENGINE engine(db, &view);
    ASSERT_TRUE(engine.create_files());
    ASSERT_TRUE(engine.create_archive());

    db->world->ftp_password = "wrong";
    EXPECT_FALSE(engine.connect_for_upload());
    EXPECT_FALSE(engine.send_archive());
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(), "Error: Could not connect to FTP server!");
    EXPECT_FALSE(engine.read_last_upload_date().is_set());

    db->world->ftp_port = 0;
    EXPECT_FALSE(engine.connect_for_upload());
    EXPECT_EQ(view.messages.back(), "Cannot start FTP Upload: Please enter a valid FTP port first. You'll find the "
                                    "FTP options in the Game Setup screen.");
    db->world->ftp_port = peer.port;

    db->world->ftp_password = "c0mm-pw";
    ASSERT_TRUE(engine.connect_for_upload());
    ASSERT_TRUE(engine.send_archive());
    EXPECT_EQ(view.statuses.back(), "Archive file has been uploaded");
    EXPECT_EQ(read_file(root + "/league/vorn league.tar.gz"),
              read_file(import_export() + "/vorn league.tar.gz"));
    const CALENDAR_DATE when = engine.read_last_upload_date();
    ASSERT_TRUE(when.is_set());
    EXPECT_LE(std::abs(get_utc_now_date().get_days_since(when)), 1);
}
} // namespace league_files_test

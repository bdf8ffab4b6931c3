// The online league's cycle, one test a stage (the chain runs them in this order):
//  - the commissioner's Automator publishes the league file alone;
//  - the manager loads it from the Game menu: his copy is hers but for his own settings,
//    and his login is kept in his private file;
//  - on his copy as the load left it, he moves his leadoff hitter down a spot on his team
//    page and sends his club back over FTP, signed with its key;
//  - her full day (server import, the missing-files check, designated players, two
//    days played, the league file, the site as one archive, the status page) takes his
//    lineup into the games; his home's check brings his copy to her date, and a second
//    check finds nothing newer;
//  - a club file forged by the manager's login, naming another club's player, is
//    refused and changes nothing of hers; afterwards no password nor any hash of one is
//    left anywhere but in the private files that keep them.
#include "tests/net/online/online_cycle_fixture.h"

#include "model/players/player.h"
#include "net/ftp/ftp_connection.h"
#include "platform/folder.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace
{
using namespace online_cycle;

// "F. Last", as the box score names a batter.
std::string box_name(const PLAYER& p)
{
    const std::string first = p.get_first_name();
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + p.get_last_name();
}

// The batters of the club's lineup with the first two exchanged, as his drag leaves it.
std::vector<std::vector<std::string>> dragged_lineups(DATABASE& database, const TEAM& club)
{
    std::vector<std::vector<std::string>> lineups;
    for (int32_t L = 0; L < 4; ++L)
    {
        std::vector<std::string> names;
        for (int32_t s = 0; s < 9; ++s)
            if (const PLAYER* p = database.get_player(club.lineups[L][s].player_id))
                names.push_back(box_name(*p));
        // Without the designated hitter the pitcher bats ninth, in no lineup spot.
        if (names.size() >= 8)
        {
            std::swap(names[0], names[1]);
            lineups.push_back(names);
        }
    }
    return lineups;
}

// The day a box score's title names ("..., Saturday, April 3rd, 2010") as yyyymmdd, 0
// when it names none.
int32_t day_of_box_score(const std::string& page)
{
    static const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const size_t end = page.find("</title>");
    if (end == std::string::npos)
        return 0;
    const std::string title = page.substr(0, end);
    for (int32_t m = 0; m < 12; ++m)
    {
        const size_t at = title.rfind(std::string(", ") + MONTHS[m] + " ");
        if (at == std::string::npos)
            continue;
        const char* day = title.c_str() + at + 3 + std::strlen(MONTHS[m]);
        const int32_t d = std::atoi(day);
        const size_t comma = title.find(", ", at + 2);
        const int32_t y = comma == std::string::npos ? 0 : std::atoi(title.c_str() + comma + 2);
        return y * 10000 + (m + 1) * 100 + d;
    }
    return 0;
}

// True when the page names the nine batters in the order of one of the lineups.
bool bats_in_order(const std::string& page, const std::vector<std::vector<std::string>>& lineups)
{
    for (const auto& names : lineups)
    {
        size_t at = 0;
        bool in_order = true;
        for (const std::string& n : names)
        {
            // The whole name: "F. Last2" is not "F. Last24".
            size_t found = page.find(n, at);
            while (found != std::string::npos && found + n.size() < page.size() &&
                   std::isalnum(static_cast<unsigned char>(page[found + n.size()])) != 0)
                found = page.find(n, found + 1);
            if (found == std::string::npos)
            {
                in_order = false;
                break;
            }
            at = found + n.size();
        }
        if (in_order)
            return true;
    }
    return false;
}

// The box scores of the club's games under a game folder, by file name (the master keeps
// them where its pages are made, a copy where the league file puts them).
std::map<std::string, std::string> box_scores_of(const fs::path& game, const std::string& club_name)
{
    std::map<std::string, std::string> found;
    for (const auto& [path, bytes] : tree_files(game))
        if (path.find("box_scores") != std::string::npos && bytes.find(club_name) != std::string::npos)
            found[fs::path(path).filename().string()] = bytes;
    return found;
}
} // namespace

TEST_F(OnlineCycleChain, TheCommissionersAutomatorPublishesTheLeagueFileAlone)
{
    ASSERT_NO_FATAL_FAILURE(make_both_machines());
    ASSERT_NO_FATAL_FAILURE(start_server());
    const fs::path archive = fs::path(server_root) / "league" / (std::string(LEAGUE_FILE) + ".tar.gz");

    // 1. The commissioner types her FTP password and publishes the league file alone.
    ASSERT_NO_FATAL_FAILURE(sign_in(true, "1a"));
    ASSERT_NO_FATAL_FAILURE(type_server_settings(false, true, "1a"));
    const std::string log = run_automator({}, nullptr, "1a");
    ASSERT_TRUE(fs::exists(archive)) << log << output();
    EXPECT_NE(log.find("\nFinished creation and uploading of the league file successfully\nWriting log into file"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    // Her other two views, and the key of the manager's club, kept in her private file.
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(exports_point, "1a_team_exports.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(key_point, "1a_team_key.png"));
    const fs::path keys = fs::path(home_a) / ".Vornworks/VORN Baseball 9/data/config/private/team_keys";
    EXPECT_NE(read_all(keys).find(team_key), std::string::npos) << "the key shown is not the one kept";
    key(XK_Return);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("1a_key_closed.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(dfa_point, "1a_dfa_report.png"));
    ASSERT_NO_FATAL_FAILURE(stop_program());
}

TEST_F(OnlineCycleChain, TheManagerLoadsTheLeagueFileFromTheGameMenu)
{
    ASSERT_NO_FATAL_FAILURE(require_handed_over());
    ASSERT_NO_FATAL_FAILURE(start_server());
    const fs::path archive = fs::path(server_root) / "league" / (std::string(LEAGUE_FILE) + ".tar.gz");
    ASSERT_TRUE(fs::exists(archive));

    // 2. The manager types his own FTP password, loads the file from the Game menu and
    // still signs in with his own password afterwards.
    const fs::path unpacked = state / "unpacked";
    fs::create_directories(unpacked);
    ASSERT_EQ(std::system(("tar -xzf '" + archive.string() + "' -C '" + unpacked.string() + "'").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(sign_in(false, "2b"));
    ASSERT_NO_FATAL_FAILURE(type_server_settings(true, true, "2b"));
    send_click(peer, window, game_menu);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(load_line, "2b_load_question.png"));
    key(XK_Return);
    const fs::path logins = his_logins();
    const bool loaded = wait_for(100000, [&] { return fs::exists(logins); });
    if (!loaded)
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), "2b_not_loaded.png");
    ASSERT_TRUE(loaded) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("2b_loaded.png"));
    key(XK_Return);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("2b_home_after_load.png"));
    // His files are hers as the archive carried them, but for the two that keep his
    // own settings and the passwords.
    const auto his = data_files(game_b);
    for (const auto& [name, bytes] : data_files(unpacked))
    {
        if (name == "world.dat" || name == "human_managers.dat")
            continue;
        ASSERT_TRUE(his.count(name) != 0) << name;
        EXPECT_TRUE(his.at(name) == bytes) << name << " differs from the commissioner's";
    }
    EXPECT_NE(read_all(game_b / "world.dat").find("mgr"), std::string::npos) << "his FTP user was not kept";
    // His login: the hash of her master's record of him, now in his private file.
    std::set<std::string> his_hashes = password_hashes_in(read_all(logins));
    EXPECT_EQ(his_hashes.size(), 1u);
    for (const std::string& h : his_hashes)
        EXPECT_NE(read_all(game_a / "human_managers.dat").find(h), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(stop_program());
}

TEST_F(OnlineCycleChain, TheManagerMovesHisLeadoffHitterAndSendsHisLineupBackSigned)
{
    ASSERT_NO_FATAL_FAILURE(require_handed_over());
    ASSERT_TRUE(fs::exists(his_logins()))
        << "run the chain from its first step: his copy has not loaded the league file";
    ASSERT_NO_FATAL_FAILURE(start_server());

    // 3. His lineup: the second batter leads off in every lineup (a drag on his team
    // page), then "Export Team via FTP" to this step's server, whose port he types (his
    // FTP password is kept from the step before).
    ASSERT_NO_FATAL_FAILURE(sign_in(false, "3b"));
    ASSERT_NO_FATAL_FAILURE(type_server_settings(true, false, "3b"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(lineups_point, "3b_lineups.png"));
    for (int32_t L = 0; L < 4; ++L)
    {
        send_drag(peer, window, leadoff[L], second[L]);
        ASSERT_NO_FATAL_FAILURE(settle_and_shoot(("3b_dragged_" + std::to_string(L) + ".png").c_str()));
    }
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(home_point, "3b_home.png"));
    const fs::path sent = fs::path(server_root) / "league" / ("team_" + std::to_string(human->team_id) + ".vorn");
    send_click(peer, window, export_point);
    ASSERT_TRUE(wait_for(60000, [&] { return fs::exists(sent); })) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("3b_exported.png"));
    ASSERT_NO_FATAL_FAILURE(stop_program());
}

TEST_F(OnlineCycleChain, TheCommissionersDayPlaysHisLineup)
{
    ASSERT_NO_FATAL_FAILURE(require_handed_over());
    ASSERT_NO_FATAL_FAILURE(start_server());
    const TEAM* club = database->get_team(human->team_id);
    ASSERT_NE(club, nullptr);
    const std::string club_name = club->get_name(true).c_str();

    // 4. Her whole day: every switch on, two days played.
    ASSERT_NO_FATAL_FAILURE(sign_in(true, "4a"));
    ASSERT_NO_FATAL_FAILURE(type_server_settings(false, false, "4a"));
    const auto boxes_before = box_scores_of(game_a, club_name);
    const std::string log = run_automator({1, 3, 4, 5, 7, 8}, "2", "4a");
    ASSERT_NO_FATAL_FAILURE(stop_program());
    for (const char* line : {"Successfully imported team ", "All teams are current!", "Finished simulate_days successfully",
                             "Finished creation and uploading of the league file successfully",
                             "Finished creation and uploading of the reports successfully",
                             "Successfully uploaded the online league status report to /league"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_NE(log.find("Successfully imported team " + club_name + " from server"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(fs::path(server_root) / "league" / "online_league_status.html"));
    // The first day's games bat his lineup as he set it (on the second day an injury or
    // a rest day of the first may rightly change it).
    const auto lineups = dragged_lineups(*database, *club);
    ASSERT_FALSE(lineups.empty());
    std::map<int32_t, std::vector<std::pair<std::string, std::string>>> new_boxes_by_day;
    for (const auto& [path, page] : box_scores_of(game_a, club_name))
        if (boxes_before.count(path) == 0)
            new_boxes_by_day[day_of_box_score(page)].emplace_back(path, page);
    ASSERT_FALSE(new_boxes_by_day.empty()) << "his club played no game";
    EXPECT_GT(new_boxes_by_day.begin()->first, 0) << "a box score without its date";
    for (const auto& [path, page] : new_boxes_by_day.begin()->second)
        EXPECT_TRUE(bats_in_order(page, lineups)) << path << " does not bat his lineup";
}

TEST_F(OnlineCycleChain, TheManagersCopyCatchesUpWithHerDayAndFindsNothingNewerAfter)
{
    ASSERT_NO_FATAL_FAILURE(require_handed_over());
    ASSERT_NO_FATAL_FAILURE(start_server());
    const TEAM* club = database->get_team(human->team_id);
    ASSERT_NE(club, nullptr);
    const std::string club_name = club->get_name(true).c_str();

    // 5. His home's check brings his copy to her date; a second check finds nothing newer.
    ASSERT_NO_FATAL_FAILURE(sign_in(false, "5b"));
    ASSERT_NO_FATAL_FAILURE(type_server_settings(true, false, "5b"));
    const auto world_time = fs::last_write_time(game_b / "world.dat");
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(check_files_point, "5b_question.png"));
    key(XK_Return);
    const bool loaded = wait_for(100000, [&] { return fs::last_write_time(game_b / "world.dat") != world_time; });
    ASSERT_TRUE(loaded) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("5b_loaded.png"));
    key(XK_Return);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("5b_home_after_load.png"));
    const auto his = data_files(game_b);
    const auto hers = data_files(game_a);
    for (const char* name : {"teams.dat", "leagues.dat", "schedule.dat", "news.dat", "players.dat"})
        if (hers.count(name) != 0)
        {
            ASSERT_TRUE(his.count(name) != 0) << name;
            EXPECT_TRUE(his.at(name) == hers.at(name)) << name << " differs from the commissioner's";
        }
    EXPECT_FALSE(box_scores_of(game_b, club_name).empty());
    EXPECT_EQ(box_scores_of(game_b, club_name), box_scores_of(game_a, club_name));
    const auto after_load = data_files(game_b);
    // Nothing newer: the archive is not fetched again and his game stays as it was.
    const fs::path fetched = game_b / "import_export" / (std::string(LEAGUE_FILE) + ".tar.gz");
    ASSERT_TRUE(fs::exists(fetched));
    const auto fetched_time = fs::last_write_time(fetched);
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(check_files_point, "5b_question_again.png"));
    key(XK_Return);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("5b_nothing_newer.png"));
    key(XK_Return);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("5b_home_again.png"));
    EXPECT_EQ(fs::last_write_time(fetched), fetched_time);
    EXPECT_TRUE(data_files(game_b) == after_load);
    // At her date he sends his club for her next day.
    const fs::path sent = fs::path(server_root) / "league" / ("team_" + std::to_string(human->team_id) + ".vorn");
    const auto sent_time = fs::last_write_time(sent);
    send_click(peer, window, export_point);
    ASSERT_TRUE(wait_for(60000, [&] { return fs::last_write_time(sent) != sent_time; })) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("5b2_exported.png"));
    ASSERT_NO_FATAL_FAILURE(stop_program());
}

TEST_F(OnlineCycleChain, AForgedClubFileIsRefusedAndNoPasswordIsLeftAnywhere)
{
    ASSERT_NO_FATAL_FAILURE(require_handed_over());
    ASSERT_NO_FATAL_FAILURE(start_server());
    const TEAM* club = database->get_team(human->team_id);
    ASSERT_NE(club, nullptr);
    const std::string club_name = club->get_name(true).c_str();

    // 6. The manager's login sends his club's file naming another club's player, signed
    // with his key as his own program signs.
    const std::string file_name = "team_" + std::to_string(human->team_id) + ".vorn";
    const fs::path real = fs::path(server_root) / "league" / file_name;
    ASSERT_TRUE(fs::exists(real));
    std::string bytes = read_all(real);
    int32_t own = 0, other = 0;
    for (int32_t i = 0; i < database->players.count && (own == 0 || other == 0); ++i)
        if (const auto* p = static_cast<const PLAYER*>(database->players.items[i]); p != nullptr && p->team_id > 0)
        {
            if (p->organization_id == club->team_id && own == 0 && p->team_id == club->team_id)
                own = p->id;
            else if (p->organization_id != club->team_id && p->organization_id > 0 && other == 0)
                other = p->id;
        }
    ASSERT_NE(own, 0);
    ASSERT_NE(other, 0);
    // His player's record: the id, then the club he plays for, the last one and his
    // organisation.
    const auto le = [](int32_t v)
    { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)}; };
    const std::string record = le(own) + le(club->team_id);
    size_t at = std::string::npos;
    for (size_t from = 0; (from = bytes.find(record, from)) != std::string::npos; ++from)
        if (bytes.compare(from + 12, 4, le(club->team_id)) == 0)
        {
            at = from;
            break;
        }
    ASSERT_NE(at, std::string::npos) << "no record of his player in the file";
    bytes.replace(at, 4, le(other));
    uint8_t key_bytes[TEAM_KEY_BYTES];
    std::string key_text;
    set_path_variable("$USERDATA",
                      database_test_paths::folder_at_path(home_a + "/.Vornworks/VORN Baseball 9/data"));
    ASSERT_TRUE(read_commissioner_team_key(LEAGUE_FILE, human->team_id, &key_text));
    ASSERT_TRUE(parse_team_key(key_text, key_bytes));
    const std::string original = read_all(real);
    int64_t from_end = -1;
    for (int64_t e = TEAM_FILE_SIGNATURE_BYTES; e <= static_cast<int64_t>(original.size()) && from_end < 0; ++e)
        if (static_cast<uint8_t>(original[original.size() - e]) == TEAM_FILE_SIGNATURE_VERSION &&
            check_team_file_signature(original, e, key_bytes))
            from_end = e;
    ASSERT_GT(from_end, 0) << "his file carries no signature";
    ASSERT_TRUE(sign_team_file_bytes(bytes, from_end, key_bytes));
    const fs::path forged = state / "forged";
    fs::create_directories(forged);
    {
        std::ofstream out(forged / file_name, std::ios::binary);
        out << bytes;
    }
    FTP_CONNECTION connection;
    ASSERT_TRUE(connection.connect("127.0.0.1", "mgr", FTP_PASSWORD, ftp.port));
    ASSERT_TRUE(connection.change_directory("/league"));
    ASSERT_TRUE(connection.set_binary_mode());
    ASSERT_TRUE(connection.put_file(database_test_paths::folder_at_path(forged.string()), file_name.c_str()));
    connection.close();
    ASSERT_EQ(read_all(real), bytes);

    // Her next import refuses it and stops; her save is as it was.
    const auto before = data_files(game_a);
    ASSERT_NO_FATAL_FAILURE(sign_in(true, "6a"));
    ASSERT_NO_FATAL_FAILURE(type_server_settings(false, false, "6a"));
    // Every switch as her day left them: the import refuses his file, the check stops.
    const std::string log = run_automator({}, nullptr, "6a");
    ASSERT_NO_FATAL_FAILURE(stop_program());
    EXPECT_NE(log.find("Error: Could not import team " + club_name +
                       " from server. Could not load team file. Error 191"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("The automator will be stopped."), std::string::npos) << log;
    EXPECT_EQ(log.find("Finished simulate_days"), std::string::npos) << log;
    // Her save as it was, but for the server's port she typed for this step.
    const auto after = data_files(game_a);
    for (const auto& [name, bytes] : before)
    {
        ASSERT_TRUE(after.count(name) != 0) << name;
        const auto& now = after.at(name);
        ASSERT_EQ(now.size(), bytes.size()) << name;
        const std::string port = le(ftp.port);
        size_t first = 0, last = 0, changed = 0;
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != bytes[i])
            {
                first = changed == 0 ? i : first;
                last = i;
                ++changed;
            }
        if (changed == 0)
            continue;
        const bool only_the_port = name == "world.dat" && last - first < 4 &&
                                   [&]
                                   {
                                       for (size_t at = last >= 3 ? last - 3 : 0; at <= first; ++at)
                                           if (at + 4 <= now.size() &&
                                               std::string(now.begin() + at, now.begin() + at + 4) == port)
                                               return true;
                                       return false;
                                   }();
        EXPECT_TRUE(only_the_port) << name << ": the refused file changed her save (" << changed << " bytes)";
    }

    // 7. No password nor any of her hashes outside the private files that keep them.
    std::set<std::string> hashes;
    for (const char* name : {"world.dat", "human_managers.dat"})
        for (const std::string& h : password_hashes_in(read_all(game_a / name)))
            hashes.insert(h);
    ASSERT_GE(hashes.size(), 2u) << "her save keeps the league's and the logins' hashes";
    const fs::path unpacked = state / "unpacked_last";
    fs::remove_all(unpacked);
    fs::create_directories(unpacked);
    const fs::path archive = fs::path(server_root) / "league" / (std::string(LEAGUE_FILE) + ".tar.gz");
    ASSERT_EQ(std::system(("tar -xzf '" + archive.string() + "' -C '" + unpacked.string() + "'").c_str()), 0);
    for (const char* name : {"world.dat", "human_managers.dat"})
        EXPECT_TRUE(password_hashes_in(read_all(unpacked / name)).empty()) << name << " of the archive";
    const fs::path private_a = fs::path(home_a) / ".Vornworks/VORN Baseball 9/data/config/private";
    const fs::path private_b = fs::path(home_b) / ".Vornworks/VORN Baseball 9/data/config/private";
    const std::string his_hash = [&]
    {
        std::string h;
        set_path_variable("$USERDATA",
                          database_test_paths::folder_at_path(home_b + "/.Vornworks/VORN Baseball 9/data"));
        read_own_login_hash(LEAGUE_FILE, human->id, &h);
        return h;
    }();
    EXPECT_FALSE(his_hash.empty()) << "his login is not kept in his private file";
    for (const fs::path& root : {fs::path(home_a), fs::path(home_b), fs::path(server_root), state / "unpacked"})
        for (const auto& [path, content] : tree_files(root))
        {
            const fs::path file = root / path;
            const bool own_game_a = file.string().rfind(game_a.string(), 0) == 0 &&
                                    (file.filename() == "world.dat" || file.filename() == "human_managers.dat");
            EXPECT_EQ(content.find(LEAGUE_PASSWORD), std::string::npos) << file;
            EXPECT_EQ(content.find(MANAGER_PASSWORD), std::string::npos) << file;
            if (content.find(FTP_PASSWORD) != std::string::npos)
            {
                EXPECT_EQ(file.filename(), "ftp_passwords") << file;
                EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write)
                    << file;
            }
            if (!his_hash.empty() && content.find(his_hash) != std::string::npos)
            {
                // His login: in his private file, and in her master, which keeps every
                // login of the league.
                const bool kept = (file.parent_path() == private_b && file.filename() == "own_logins") || own_game_a;
                EXPECT_TRUE(kept) << file;
                if (file.parent_path() == private_b)
                {
                    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                              fs::perms::owner_read | fs::perms::owner_write);
                }
            }
            for (const std::string& h : hashes)
                if (h != his_hash && !own_game_a)
                {
                    EXPECT_EQ(content.find(h), std::string::npos) << file;
                }
        }
}

// Team files between two copies of one online league, made as a new game makes it: a
// fictional league of four clubs with an affiliate each, two of them run by people. The
// manager's copy (B) changes his organisation and exports it; the master copy (A, the
// same save opened again) imports the file and must then hold B's organisation. Files
// changed by hand are refused with their code and leave A's save as it was, and an
// export that fails anywhere leaves the previous file whole.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/data_io/creation/team_file_league.h"

namespace team_file_exchange_test
{
using namespace team_file_league;
using TeamFileExchange = TEAM_FILE_LEAGUE_TEST;

TEST_F(TeamFileExchange, TheMasterCopyTakesTheManagersOrganisationWholeAndLogsHisLinesOnce)
{
    make_league();
    if (HasFatalFailure())
        return;
    TEAM* affiliate = affiliate_of(club);
    ASSERT_NE(affiliate, nullptr);
    std::set<int32_t> players = organization_players();
    std::set<int32_t> coaches = organization_staff();

    // --- B: the manager's day ---
    std::swap(club->lineups[0][0], club->lineups[0][1]);
    club->depth_charts[1][3].utility1.starts = 3;
    club->pitching_staff.next_starter = 2;
    club->pitching_staff.rotation_mode = 1;
    club->manager_strategies[1][2].stealing = 4;
    club->manager_strategies[3][8].shift_of = 2;
    club->gm_preferences.favor_avg_to_obp = 7;
    club->finances.ticket_price = 17.5;
    club->finances.scouting_budget = 123456;
    club->use_seven_day_lineups = 1;
    club->seven_day_lineups[2][0] = club->lineups[0][0];
    club->seven_day_starters[3] = club->pitching_staff.rotation[0];
    affiliate->gm_preferences.num_pitchers = 11;
    club->build_active_roster_player_list();
    ASSERT_GT(club->player_list.count, 3);
    PLAYER* demoted = static_cast<PLAYER*>(club->player_list.items[club->player_list.count - 1]);
    PLAYER* released = static_cast<PLAYER*>(club->player_list.items[club->player_list.count - 2]);
    ASSERT_TRUE(club->demote_player(demoted, affiliate->team_id));
    club->release_player(released, true);
    ASSERT_FALSE(organization_players().count(released->id));
    PLAYER* signing = free_agent();
    ASSERT_NE(signing, nullptr);
    CONTRACT_OFFER* offer = signing->get_or_create_offer(club->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    ASSERT_NE(offer, nullptr);
    signing->register_contract_offer(offer);
    COACH* hire = free_coach();
    ASSERT_NE(hire, nullptr);
    auto* coach_offer = new COACH_CONTRACT();
    coach_offer->salary = 90000;
    coach_offer->years = 2;
    coach_offer->offering_team_id = club->team_id;
    coach_offer->hiring_team_id = club->team_id;
    coach_offer->coach_id = hire->id;
    coach_offer->job = STAFF_JOB_BENCH_COACH;
    coach_offer->offer_date = db->world->date;
    hire->contract_offers.add(coach_offer);
    const int32_t scout_id = club->head_scout > 0 ? club->head_scout : club->scouts0;
    ASSERT_GT(scout_id, 0);
    rival->build_active_roster_player_list();
    auto* report = new SCOUTING_REPORT();
    report->build(static_cast<PLAYER*>(rival->player_list.items[0])->id, scout_id, false);
    report->date = db->world->date;
    ASSERT_NE(db->add_scouting_report(report), 0);
    PLAYER* waived = db->get_player(waived_id);
    ASSERT_TRUE(club->claim_player_off_waivers(waived));
    PLAYER* instant = nullptr;
    for (int32_t i = 0; i < db->active_players.count && instant == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
            p != nullptr && p != signing && p->free_agent && p->team_id == 0 && p->organization_id == 0 && !p->retired)
            instant = p;
    ASSERT_NE(instant, nullptr);
    ASSERT_TRUE(club->sign_free_agent(instant, nullptr, 0, false, false, false));
    PLAYER* prospect = free_agent();
    club->put_player_on_draft_list(prospect->id, 1, 1, 1);
    ASSERT_GT(club->draft_lists.count, 0);
    const std::string pending = club->day_all_transactions_text.c_str();
    ASSERT_NE(pending.find("Released"), std::string::npos);

    ASSERT_TRUE(club->export_team_file());
    const Bytes file = read_file(file_path());
    const int32_t released_id = released->id;
    const int32_t signing_id = signing->id;
    const int32_t demoted_id = demoted->id;
    players.insert({signing->id, waived_id, released_id, demoted->id, instant->id});
    coaches.insert(hire->id);
    const std::map<std::string, Bytes> wanted = dump(players, coaches);


    // --- A: the master copy, the same save opened again ---
    reopen();
    if (HasFatalFailure())
        return;
    write_file(file_path(), file);
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const std::map<std::string, Bytes> master_before = saved();
    ASSERT_EQ(club->import_team_file(), 0);
    const std::map<std::string, Bytes> got = dump(players, coaches);
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const std::map<std::string, Bytes> master_after = saved();
    // The files that hold the organisation's records may change (their records are
    // compared above); every other byte of the master's save stays as it was.
    const std::set<std::string> holding = {"teams.dat", "players.dat", "coaches.dat", "offers.dat"};
    for (const auto& [file_name, bytes] : master_before)
    {
        if (holding.count(file_name) == 0)
        {
            EXPECT_TRUE(master_after.count(file_name) && master_after.at(file_name) == bytes) << file_name;
        }
    }

    for (const auto& [key, bytes] : wanted)
    {
        size_t differs = 0;
        if (got.count(key))
            while (differs < bytes.size() && differs < got.at(key).size() && bytes[differs] == got.at(key)[differs])
                ++differs;
        std::string around;
        for (size_t k = differs; got.count(key) && k < std::min(bytes.size(), differs + 12); ++k)
            around += std::to_string(bytes[k]) + "/" + std::to_string(got.at(key)[k]) + " ";
        EXPECT_TRUE(got.count(key) && got.at(key) == bytes) << key << " from byte " << differs << " of " << bytes.size() << ": " << around;
    }
    for (const auto& [key, bytes] : got)
        EXPECT_TRUE(wanted.count(key)) << "only in the master copy: " << key;
    EXPECT_TRUE(db->get_player(released_id)->free_agent);
    EXPECT_EQ(db->get_player(waived_id)->claimed_team_id, club_id);
    EXPECT_EQ(club->pending_transactions_logged, 1);
    EXPECT_TRUE(club->day_all_transactions_text.length() == 0);

    // The lines reach the team's history files once: a second import the same day logs
    // nothing, and after the day's step the flag is clear again.
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const std::string all_log =
        std::string(db->txt_teams_folder->get_path()) + "/team_" + std::to_string(club_id) + "_all_transactions.txt";
    auto count_lines = [&](const std::string& needle)
    {
        flush_txt_file_cache();
        std::ifstream in(all_log);
        std::string line;
        int32_t n = 0;
        while (std::getline(in, line))
            n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    };
    const size_t released_at = pending.rfind('\n', pending.find("Released"));
    const size_t line_start = released_at == std::string::npos ? 0 : released_at + 1;
    const std::string needle = pending.substr(line_start, pending.find('\n', line_start) - line_start);
    const int32_t logged = count_lines(needle);
    EXPECT_GE(logged, 1) << all_log << " " << needle << " released " << released_id << " waived " << waived_id
                         << " signing " << signing_id << " demoted " << demoted_id;

    ASSERT_EQ(club->import_team_file(), 0);
    ASSERT_TRUE(db->save_database(false)) << last_error();
    EXPECT_EQ(count_lines(needle), logged);
    // The day's step makes the club's next file log its lines again.
    ASSERT_TRUE(db->world->simulate_day(false));
    EXPECT_EQ(club->pending_transactions_logged, 0);
    club->day_all_transactions_text = "Placed SP <a href=\"../teams/team_1.html\">x</a> on the next day's list.\n";
    ASSERT_TRUE(club->export_team_file());
    ASSERT_EQ(club->import_team_file(), 0);
    EXPECT_EQ(club->pending_transactions_logged, 1);
    EXPECT_EQ(count_lines("on the next day's list."), 1);
}

TEST_F(TeamFileExchange, HostileFilesAreRefusedWithTheirCodeAndLeaveTheSaveAsItWas)
{
    make_league();
    if (HasFatalFailure())
        return;
    // Something of every list, so that each list has a record to forge.
    PLAYER* signing = free_agent();
    CONTRACT_OFFER* offer = signing->get_or_create_offer(club->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    signing->register_contract_offer(offer);
    ASSERT_TRUE(club->export_team_file());
    const std::vector<size_t> at = item_offsets;
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const Bytes good = read_file(file_path());
    const std::map<std::string, Bytes> before = saved();

    TEAM* rival_affiliate = affiliate_of(rival);
    rival->build_active_roster_player_list();
    const int32_t rival_player = static_cast<PLAYER*>(rival->player_list.items[0])->id;
    const int32_t rival_coach = rival->manager > 0 ? rival->manager : rival->head_scout;
    ASSERT_GT(rival_coach, 0);

    // Replaces the counted list that begins at item `item` by `section`, with the
    // record counter moved by `delta`.
    auto with_section = [&](int32_t item, const Bytes& section, int32_t delta)
    {
        Bytes out(good.begin(), good.begin() + static_cast<long>(at[item]));
        out.insert(out.end(), section.begin(), section.end());
        out.insert(out.end(), good.begin() + static_cast<long>(at[item + 1]), good.end());
        const size_t counter = out.size() - 4;
        put_int32(out, counter, get_int32(out, counter) + delta);
        return out;
    };
    auto one_record = [](DATA_DEVICE_CLIENT& record)
    {
        MESSAGE m;
        m.write_long(1);
        record.put_to_data_device(&m);
        return Bytes(m.get_data(), m.get_data() + m.get_size());
    };
    const int32_t offers_before = get_int32(good, at[14]);

    struct CASE
    {
        std::string name;
        Bytes file;
        uint16_t code;
    };
    std::vector<CASE> cases;
    auto patched = [&](size_t offset, int32_t value)
    {
        Bytes b = good;
        put_int32(b, offset, value);
        return b;
    };
    {
        cases.push_back({"format 49", patched(at[1], 49), 5});
        Bytes b = good;
        b[at[2]] = static_cast<uint8_t>(b[at[2]] == 1 ? 2 : b[at[2]] - 1);
        cases.push_back({"yesterday", b, 2});
        Bytes g = good;
        int16_t games = 0;
        std::memcpy(&games, g.data() + at[3], 2);
        ++games;
        std::memcpy(g.data() + at[3], &games, 2);
        cases.push_back({"one game more", g, 3});
        cases.push_back({"other team id", patched(at[4], rival_id), 4});
        cases.push_back({"affiliates 2^31-1", patched(at[6], INT32_MAX), 110});
        cases.push_back({"affiliates -1", patched(at[6], -1), 110});
        cases.push_back({"players 2^31-1", patched(at[8], INT32_MAX), 120});
        cases.push_back({"players -1", patched(at[8], -1), 120});
        cases.push_back({"text of 2^31 bytes", patched(at[5] + BODY_FIRST_TEXT, INT32_MIN), 100});
        cases.push_back({"rival's affiliate", patched(at[7], rival_affiliate->team_id), 190});
        cases.push_back({"rival's player", patched(at[9], rival_player), 191});
        cases.push_back({"rival's coach", patched(at[11], rival_coach), 192});
        cases.push_back({"rival's player in a roster slot", patched(at[5] + BODY_ACTIVE_ROSTER, rival_player), 196});
        cases.push_back({"counter one off", patched(good.size() - 4, get_int32(good, good.size() - 4) + 1), 999});

        CONTRACT_OFFER forged;
        forged.player_id = rival_player;
        forged.contract_team_id = rival_id;
        forged.submitted = 1;
        forged.offer_date = db->world->date;
        cases.push_back({"rival's offer", with_section(14, one_record(forged), 1 - offers_before), 193});
        COACH_CONTRACT coach_offer;
        coach_offer.coach_id = rival_coach;
        coach_offer.offering_team_id = rival_id;
        coach_offer.hiring_team_id = rival_id;
        coach_offer.offer_date = db->world->date;
        cases.push_back({"rival's coach offer", with_section(15, one_record(coach_offer), 1), 193});
        SCOUTING_REPORT report;
        report.player_id = rival_player;
        report.scout_id = rival_coach;
        report.date = db->world->date;
        cases.push_back({"rival's scouting report", with_section(16, one_record(report), 1), 194});
        MESSAGE claim;
        claim.write_long(1);
        claim.write_long(static_cast<uint32_t>(rival_player));
        cases.push_back({"claim of a player not on waivers",
                         with_section(17, Bytes(claim.get_data(), claim.get_data() + claim.get_size()), 1), 195});
        DRAFT_LIST entry;
        entry.player_id = rival_player;
        entry.list_key = 1;
        entry.rank = 1;
        cases.push_back({"rival's player on the draft list", with_section(18, one_record(entry), 1), 197});
    }
    // Cut at every item and inside the items.
    for (int32_t item = 1; item <= TEAM_FILE_ITEM_COUNT; ++item)
        for (size_t extra : {size_t{0}, size_t{3}})
            if (at[item] + extra < good.size())
                cases.push_back({"cut at item " + std::to_string(item) + " + " + std::to_string(extra),
                                 Bytes(good.begin(), good.begin() + static_cast<long>(at[item] + extra)), 0});

    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        write_file(file_path(), c.file);
        const uint16_t code = club->import_team_file();
        if (c.code != 0)
            EXPECT_EQ(code, c.code);
        else
            EXPECT_NE(code, 0);
    }
    write_file(file_path(), good);
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const std::map<std::string, Bytes> after = saved();
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name;
}

TEST_F(TeamFileExchange, AnOfferComesWithoutItsAnswerAndAnOddRotationIsHeldToTheStaff)
{
    make_league();
    if (HasFatalFailure())
        return;
    PLAYER* signing = free_agent();
    CONTRACT_OFFER* offer = signing->get_or_create_offer(club->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    signing->register_contract_offer(offer);
    offer->answered = 1;
    offer->reply_code = 1;
    ASSERT_TRUE(club->export_team_file());
    const std::vector<size_t> at = item_offsets;
    Bytes file = read_file(file_path());
    file[at[5] + BODY_NEXT_STARTER] = 9;
    file[at[5] + BODY_NEXT_STARTER + 2] = 255;
    // The master copy's offer still waits for the player.
    offer->answered = 0;
    offer->reply_code = 0;
    offer->salary0 = 1;
    write_file(file_path(), file);
    ASSERT_EQ(club->import_team_file(), 0);
    EXPECT_EQ(offer->answered, 0);
    EXPECT_EQ(offer->reply_code, 0);
    EXPECT_NE(offer->salary0, 1);
    EXPECT_EQ(signing->contract_offers.count, 1);
    EXPECT_EQ(club->pitching_staff.rotation_size, 6);
    EXPECT_EQ(club->pitching_staff.next_starter, 6);
}

TEST_F(TeamFileExchange, AManagerFormOfAnotherManagerOrOfTheCommissionerIsSkipped)
{
    make_league();
    if (HasFatalFailure())
        return;
    HUMAN_MANAGER* own = db->get_human_manager(club->human_id);
    HUMAN_MANAGER* other = db->get_human_manager(rival->human_id);
    own->injury_limit = 5;
    ASSERT_TRUE(club->export_team_file());
    const std::vector<size_t> at = item_offsets;
    const Bytes good = read_file(file_path());
    own->injury_limit = 3;
    const Bytes other_form = stored_form(*other);
    Bytes forged = good;
    put_int32(forged, at[12], other->id);
    write_file(file_path(), forged);
    ASSERT_EQ(club->import_team_file(), 0);
    EXPECT_EQ(stored_form(*other), other_form);
    EXPECT_EQ(own->injury_limit, 3);
    // His own form is taken, unless he has become the commissioner.
    write_file(file_path(), good);
    own->set_commissioner_mode(true);
    ASSERT_EQ(club->import_team_file(), 0);
    EXPECT_EQ(own->injury_limit, 3);
    own->set_commissioner_mode(false);
    ASSERT_EQ(club->import_team_file(), 0);
    EXPECT_EQ(own->injury_limit, 5);
}

TEST_F(TeamFileExchange, AnExportThatFailsAnywhereLeavesThePreviousFileWhole)
{
    make_league();
    if (HasFatalFailure())
        return;
    PLAYER* signing = free_agent();
    signing->register_contract_offer(signing->get_or_create_offer(club->team_id, CONTRACT_OFFER_NEW_CONTRACT));
    ASSERT_TRUE(club->export_team_file());
    const std::vector<size_t> at = item_offsets;
    const Bytes previous = read_file(file_path());
    const CALENDAR_DATE exported = club->last_export_date;
    install_team_file_opener(database_game_fixture::open_budget_file);
    for (int32_t item = 1; item <= TEAM_FILE_ITEM_COUNT; ++item)
    {
        SCOPED_TRACE(item);
        // The marker byte and the items before this one reach the file; its first byte fails.
        database_game_fixture::BUDGET_DATA_FILE::arm(static_cast<int64_t>(at[item]));
        EXPECT_FALSE(club->export_team_file());
        EXPECT_EQ(read_file(file_path()), previous);
        EXPECT_TRUE(club->last_export_date.is_set() == exported.is_set());
        int32_t leftovers = 0;
        for (const auto& e : std::filesystem::directory_iterator(db->import_export_folder->get_path()))
            leftovers += e.path().filename().string() != "team_" + std::to_string(club_id) + ".vorn" ? 1 : 0;
        EXPECT_EQ(leftovers, 0);
    }
    // A disk that refuses the bytes only when they are flushed.
    database_game_fixture::BUDGET_DATA_FILE::arm(-1);
    database_game_fixture::full_disk_name = "team_";
    install_team_file_opener(database_game_fixture::open_on_full_disk);
    EXPECT_FALSE(club->export_team_file());
    EXPECT_EQ(read_file(file_path()), previous);
    install_team_file_opener(nullptr);
    EXPECT_TRUE(club->export_team_file());
}
} // namespace team_file_exchange_test

namespace team_file_exchange_test
{
TEST_F(TeamFileExchange, PendingTextsKeepOnlyTheOrganisationsLinksAndNoMarkup)
{
    make_league();
    if (HasFatalFailure())
        return;
    club->build_active_roster_player_list();
    const int32_t own = static_cast<PLAYER*>(club->player_list.items[0])->id;
    rival->build_active_roster_player_list();
    const int32_t other = static_cast<PLAYER*>(rival->player_list.items[0])->id;
    const std::string own_link = "<a href=\"../players/player_" + std::to_string(own) + ".html\">A. Own</a>";
    const std::string club_tag = "<Club:team#" + std::to_string(club_id) + ">";
    club->day_transactions_text = ("<script>alert(1)</script>\nReleased SP " + own_link + ".\n" + club_tag +
                                   " <a href=\"../teams/team_" + std::to_string(rival_id) + ".html\">Rivals</a> forged\n" +
                                   "<Rivals:team#" + std::to_string(rival_id) + "> tagged\nSigned <a href=\"../players/player_" +
                                   std::to_string(other) + ".html\">B. Other</a>")
                                      .c_str();
    std::string huge;
    while (huge.size() < (1u << 20))
        huge += "Placed C on waivers, one line of a very long day.\n";
    club->day_all_transactions_text = huge.c_str();
    MESSAGE body;
    ASSERT_TRUE(club->put_team_file_body(&body));
    body.set_position(0, false);
    ASSERT_TRUE(club->get_team_file_body(&body));
    const std::string text = club->day_transactions_text.c_str();
    EXPECT_EQ(text, "&#060;script&#062;alert(1)&#060;/script&#062;\nReleased SP " + own_link + ".\n" + club_tag +
                        " Rivals forged\nRivals tagged\nSigned B. Other");
    const std::string all = club->day_all_transactions_text.c_str();
    EXPECT_LE(all.size(), 65536u);
    EXPECT_GT(all.size(), 65000u);
    EXPECT_EQ(all.back(), '\n');
}
} // namespace team_file_exchange_test

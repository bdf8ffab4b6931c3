#pragma once
// A small online league made as a new game makes it, for the team-file tests: a
// fictional league of four clubs with an affiliate each, every roster filled and set up
// by the computer managers, the first two clubs run by people, a player of the fourth
// club on waivers; saved, so that the save can be opened again as a second copy.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/teams/team_files.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/message.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace team_file_league
{

using Bytes = std::vector<uint8_t>;

inline Bytes read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes stored_form(DATA_DEVICE_CLIENT& client)
{
    MESSAGE m;
    client.put_to_data_device(&m);
    return Bytes(m.get_data(), m.get_data() + m.get_size());
}

inline void put_int32(Bytes& bytes, size_t at, int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

inline int32_t get_int32(const Bytes& bytes, size_t at)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Where each item of the last export began (file offsets, the marker byte counted).
inline std::vector<size_t> item_offsets;
inline void note_item(int32_t item, int32_t position)
{
    if (item == 1)
        item_offsets.assign(TEAM_FILE_ITEM_COUNT + 2, 0);
    item_offsets[static_cast<size_t>(item)] = static_cast<size_t>(position) + 1;
}

// Offsets inside a team body.
inline constexpr size_t BODY_ACTIVE_ROSTER = 4 * 13 * 36 + 4 * 9 * 5 + 7 * 9 * 5 + 85 + 4 * 9 * 23 * 4 + 22;
constexpr size_t BODY_NEXT_STARTER = 4 * 13 * 36 + 4 * 9 * 5 + 7 * 9 * 5 + 6 * 4 + 2 * 5 + 12 * 4;
constexpr size_t BODY_FIRST_TEXT = BODY_ACTIVE_ROSTER + 4 * 200 * 4 + 13 * 4 + 19 + 8 + 7;

class TEAM_FILE_LEAGUE_TEST : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top_league = 0;
    TEAM* club = nullptr;
    TEAM* rival = nullptr;
    int32_t club_id = 0;
    int32_t rival_id = 0;
    int32_t waived_id = 0;

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        reset_data_versions();
        install_start_up_season_work();
        seed_random_generator(7);
        install_team_file_item_observer(note_item);
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);
    }

    void TearDown() override
    {
        install_team_file_item_observer(nullptr);
        install_team_file_opener(nullptr);
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        database_game_fixture::BUDGET_DATA_FILE::arm(-1);
        remove_start_up_season_work();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }

    // The league and its managers, a player of the fourth club on waivers, saved: the
    // save both copies start from.
    void make_league()
    {
        std::string error;
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        top_league = db_new->create_fictional_league_structure(new_world_fixture::one_division(4), 0, 1, 0, nullptr);
        const int32_t minors =
            db_new->create_fictional_league_structure(new_world_fixture::one_division(4), top_league, 2, 0, nullptr);
        ASSERT_NE(top_league, 0);
        ASSERT_NE(minors, 0);
        ASSERT_TRUE(new_world_runner::make_playable(&error)) << error << " " << last_error();
        db->world->online_league_mode = 1;
        // Every club's roster filled as a club short of players fills it, then set up by
        // the computer managers.
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted)
                team->fill_roster_with_generated_players();
        run_computer_managers(false);
        std::vector<TEAM*> tops;
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted && team->league_id == top_league)
                tops.push_back(team);
        ASSERT_GE(tops.size(), 4u);
        club_id = tops[0]->team_id;
        rival_id = tops[1]->team_id;
        const char* names[] = {"Hank", "Rita"};
        for (int32_t i = 0; i < 2; ++i)
        {
            auto* manager = new HUMAN_MANAGER();
            manager->set_first_name(names[i], db);
            manager->set_last_name("Human", db);
            db->add_human_manager(manager);
            manager->assign_to_team(tops[i]->team_id, 0, tops[i]->league_id);
            manager->cannot_be_fired = 1;
            tops[i]->human_team = 1;
            tops[i]->human_id = manager->id;
        }
        TEAM* fourth = tops[3];
        fourth->build_active_roster_player_list();
        ASSERT_GT(fourth->player_list.count, 0);
        PLAYER* waived = static_cast<PLAYER*>(fourth->player_list.items[fourth->player_list.count - 1]);
        fourth->place_on_waivers(waived, false);
        ASSERT_TRUE(waived->is_on_waivers);
        waived_id = waived->id;
        ASSERT_TRUE(db->save_database(false)) << last_error();
        find_clubs();
    }

    void find_clubs()
    {
        club = db->get_team(club_id);
        rival = db->get_team(rival_id);
        ASSERT_NE(club, nullptr);
        ASSERT_NE(rival, nullptr);
    }

    void reopen()
    {
        std::string error;
        ASSERT_TRUE(new_world_runner::reopen(&error)) << error << " " << last_error();
        find_clubs();
    }

    std::string file_path() const
    {
        return std::string(db->import_export_folder->get_path()) + "/team_" + std::to_string(club_id) + ".vorn";
    }

    std::map<std::string, Bytes> saved() { return new_world_runner::saved_files(saved_games); }

    TEAM* affiliate_of(TEAM* team) const
    {
        for (int32_t id : team->affiliates)
            if (TEAM* a = id > 0 ? db->get_team(id) : nullptr)
                return a;
        return nullptr;
    }

    PLAYER* free_agent() const
    {
        for (int32_t i = 0; i < db->active_players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
                p != nullptr && p->free_agent && p->team_id == 0 && p->organization_id == 0 && !p->retired)
                return p;
        return nullptr;
    }

    COACH* free_coach() const
    {
        for (int32_t i = 0; i < db->coaches.count; ++i)
            if (auto* c = static_cast<COACH*>(db->coaches.items[i]);
                c != nullptr && !c->is_deleted() && !c->retired && c->team_id == 0)
                return c;
        return nullptr;
    }

    // The organisation as both copies must hold it: its teams' records, its players'
    // and staff members' records, its manager's, and the offers, reports and draft lists.
    std::map<std::string, Bytes> dump(const std::set<int32_t>& player_ids, const std::set<int32_t>& coach_ids)
    {
        std::map<std::string, Bytes> out;
        std::vector<TEAM*> teams{club};
        for (int32_t id : club->affiliates)
            if (TEAM* a = id > 0 ? db->get_team(id) : nullptr)
                teams.push_back(a);
        for (TEAM* t : teams)
        {
            // The pending texts leave a copy when it exports and the master copy when it
            // has logged them.
            const KWEL_STRING texts[] = {t->day_transactions_text, t->day_all_transactions_text,
                                         t->day_league_all_transactions_text, t->day_league_transactions_text};
            const uint8_t logged = t->pending_transactions_logged;
            t->day_transactions_text.clear();
            t->day_all_transactions_text.clear();
            t->day_league_all_transactions_text.clear();
            t->day_league_transactions_text.clear();
            t->pending_transactions_logged = 0;
            out["team " + std::to_string(t->team_id)] = stored_form(*t);
            t->day_transactions_text = texts[0];
            t->day_all_transactions_text = texts[1];
            t->day_league_all_transactions_text = texts[2];
            t->day_league_transactions_text = texts[3];
            t->pending_transactions_logged = logged;
        }
        for (int32_t id : player_ids)
            if (PLAYER* p = db->get_player(id))
            {
                out["player " + std::to_string(id)] = stored_form(*p);
                for (int32_t k = 0; k < p->contract_offers.count; ++k)
                    out["offer " + std::to_string(id) + " " + std::to_string(k)] =
                        stored_form(*static_cast<CONTRACT_OFFER*>(p->contract_offers.items[k]));
            }
        for (int32_t id : coach_ids)
            if (COACH* c = db->get_coach(id))
            {
                out["coach " + std::to_string(id)] = stored_form(*c);
                for (int32_t k = 0; k < c->contract_offers.count; ++k)
                    out["coach offer " + std::to_string(id) + " " + std::to_string(k)] =
                        stored_form(*static_cast<COACH_CONTRACT*>(c->contract_offers.items[k]));
            }
        if (HUMAN_MANAGER* m = db->get_human_manager(club->human_id))
            out["manager"] = stored_form(*m);
        for (int32_t k = 0; k < club->scouting_reports.count; ++k)
            out["report " + std::to_string(k)] = stored_form(*static_cast<SCOUTING_REPORT*>(club->scouting_reports.items[k]));
        return out;
    }

    std::set<int32_t> organization_players()
    {
        club->build_organization_player_list();
        std::set<int32_t> ids;
        for (int32_t i = 0; i < club->player_list.count; ++i)
            ids.insert(static_cast<PLAYER*>(club->player_list.items[i])->id);
        return ids;
    }

    std::set<int32_t> organization_staff()
    {
        PTRARRAY staff(32);
        club->get_organization_staff_members(&staff);
        std::set<int32_t> ids;
        for (int32_t i = 0; i < staff.count; ++i)
            ids.insert(static_cast<COACH*>(staff.items[i])->id);
        return ids;
    }
};

} // namespace team_file_league

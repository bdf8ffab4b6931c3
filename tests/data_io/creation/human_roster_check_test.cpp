// A club run by a person who keeps every decision himself (the settings a new manager
// starts with), in a small fictional league made as a new game makes it: after the
// inaugural draft he takes the computer manager's set-up, plays the first season, and
// the winter (his oldest veteran retires) leaves his active roster below the
// league's limit, which no routine of the computer refills for him. The day before his
// first game of the second season stops once with a notice that says how many players
// he has; the next try plays the day; the set-up the notice offers brings back a full
// roster and lineups that cover every position.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_io/creation/league_structure.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/human_roster_check.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace human_roster_check_test
{
constexpr int32_t GAMES_PER_TEAM = 40;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t PITCHER = 1;

class HumanRosterCheck : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top = 0;
    TEAM* club = nullptr;
    HUMAN_MANAGER* manager = nullptr;

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        reset_data_versions();
        install_start_up_season_work();
        reset_pending_alert();
        reset_roster_check_memory();
        seed_random_generator(51);
    }

    void TearDown() override
    {
        reset_roster_check_memory();
        reset_pending_alert();
        remove_start_up_season_work();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }

    bool create(std::string* error)
    {
        LEAGUE_STRUCTURE shape;
        shape.sub_league_count = 2;
        for (int32_t s = 0; s < 2; ++s)
        {
            shape.division_count[s] = 1;
            shape.team_count[s][0] = 4;
        }
        create_blank_game();
        if (db_new == nullptr)
            return false;
        top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        const int32_t affiliate = db_new->create_fictional_league_structure(shape, top, 2, 0, nullptr);
        if (top == 0 || affiliate == 0)
            return false;
        for (const int32_t id : {top, affiliate})
            db_new->get_league(id)->rules_schedule_games_per_team = GAMES_PER_TEAM;
        return new_world_runner::make_playable(error);
    }

    // The first club of the top league goes to a new manager with the settings a new
    // manager starts with: every aspect of running the club is his.
    void hand_first_club_to_a_manager()
    {
        for (int32_t t = 1; t <= db->teams.count && club == nullptr; ++t)
            if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted && team->league_id == top)
                club = team;
        ASSERT_NE(club, nullptr);
        manager = new HUMAN_MANAGER();
        manager->set_first_name("Hank", db);
        manager->set_last_name("Human", db);
        db->add_human_manager(manager);
        manager->assign_to_team(club->team_id, 0, club->league_id);
        // He keeps his job whatever his club's record: an owner who fires him after a
        // losing streak hands the club to the computer, whose moves are then its own.
        manager->cannot_be_fired = 1;
        db->current_manager = manager;
        club->human_team = 1;
        club->human_id = manager->id;
    }

    bool plays_today() const
    {
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                g != nullptr && !g->played && !g->deleted && g->game_type == 0 &&
                (g->home_team == club->team_id || g->away_team == club->team_id) &&
                g->day == db->world->date.get_day() && g->month == db->world->date.get_month() &&
                g->year == db->world->date.get_year())
                return true;
        return false;
    }

    int32_t count_active(int32_t* pitchers, int32_t* injured) const
    {
        int32_t count = 0;
        for (const int32_t id : club->active_roster)
            if (const PLAYER* p = id > 0 ? db->get_player(id) : nullptr)
            {
                ++count;
                *pitchers += p->position == PITCHER ? 1 : 0;
                *injured += p->injury_is_injured != 0 && p->injury_dtd_injury == 0 ? 1 : 0;
            }
        return count;
    }
};

TEST_F(HumanRosterCheck, TheWinterLeavesTheClubShortAndItsManagerIsStoppedOnceAndOfferedTheSetUp)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    hand_first_club_to_a_manager();
    if (HasFatalFailure())
        return;
    const LEAGUE* league = db->get_league(top);
    const std::string name = club->get_name(true).c_str();
    const std::string short_text = name + " has only ";
    int32_t openings = 0, roster_stops = 0;
    uint8_t state_before = league->league_state;
    bool set_up = false;
    std::string stop_text;
    // On to the first days of the second season.
    int32_t second_season_days = 0;
    // His roster moves are his: through the first season the computer moves none of
    // his active players, not even the injured ones to the disabled list.
    std::set<int32_t> kept;
    int32_t season_days = 0, hurt_days = 0;
    for (int32_t day = 0; day < 800 && second_season_days < 10; ++day)
    {
        if (db->world->simulate_day(false))
        {
            second_season_days += openings == 2 ? 1 : 0;
            const uint8_t state = league->league_state;
            if (set_up && openings == 1 && state == STATE_REGULAR_SEASON &&
                state_before == STATE_REGULAR_SEASON)
            {
                std::set<int32_t> active;
                int32_t hurt = 0;
                for (const int32_t id : club->active_roster)
                    if (const PLAYER* p = id > 0 ? db->get_player(id) : nullptr)
                    {
                        active.insert(id);
                        hurt += p->injury_is_injured != 0 ? 1 : 0;
                    }
                ++season_days;
                hurt_days += hurt > 0 ? 1 : 0;
                EXPECT_EQ(active, kept) << "moved without him on day " << day;
                if (active != kept)
                    kept = active;
            }
            if (state == STATE_REGULAR_SEASON && state_before != STATE_REGULAR_SEASON && ++openings == 1)
            {
                // His oldest active veteran says this season is his last.
                PLAYER* oldest = nullptr;
                for (const int32_t id : club->active_roster)
                    if (PLAYER* p = id > 0 ? db->get_player(id) : nullptr;
                        p != nullptr && p->contract_extension.years == 0 &&
                        (oldest == nullptr || p->age > oldest->age))
                        oldest = p;
                ASSERT_NE(oldest, nullptr);
                oldest->retiring = 1;
            }
            state_before = state;
            continue;
        }
        const std::string text = get_pending_alert().text.c_str();
        const int32_t kind = get_pending_alert().kind;
        reset_pending_alert();
        if (kind != NOTICE_KIND_ROSTER_SET_UP)
        {
            // A draft waits for his picks, or a designation runs out: the computer
            // finishes the day for him, as the pages' buttons do, and after the
            // inaugural draft he takes the set-up the draft page offers.
            manager->on_vacation = 1;
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
            manager->on_vacation = 0;
            if (!set_up)
            {
                set_up_organisation_by_computer(*club);
                set_up = true;
                for (const int32_t id : club->active_roster)
                    if (id > 0)
                        kept.insert(id);
                EXPECT_EQ(find_roster_problem(*club), "") << "the set-up after the draft";
            }
            continue;
        }
        ++roster_stops;
        ASSERT_EQ(openings, 2) << "the first season, set up after the draft, was stopped: " << text;
        ASSERT_TRUE(plays_today()) << "a roster stop on a day without his game";
        int32_t pitchers = 0, injured = 0;
        const int32_t active = count_active(&pitchers, &injured);
        ASSERT_LT(active, 25) << text;
        const std::string expected = name + " has only " + std::to_string(active) +
                                     " players on the active roster (" + std::to_string(pitchers) +
                                     " pitchers, " + std::to_string(injured) + " injured); the limit is 25.";
        EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
        EXPECT_NE(text.find("Do you want the computer manager to set up your roster"), std::string::npos)
            << text;
        EXPECT_EQ(get_pending_alert().object_id, 0) << "cleared with the alert";
        stop_text = text;
        // Unanswered, the next try stops again; answered ("Go to Roster" and nothing
        // moved), told once: the next try plays the day as it stands.
        ASSERT_FALSE(db->world->simulate_day(false)) << "an unanswered notice counted as told";
        ASSERT_EQ(get_pending_alert().kind, NOTICE_KIND_ROSTER_SET_UP);
        reset_pending_alert();
        note_roster_notice_answered(club->team_id);
        const CALENDAR_DATE date = db->world->date;
        ASSERT_TRUE(db->world->simulate_day(false)) << "stopped twice: " << get_pending_alert().text.c_str();
        EXPECT_NE(date.get_day() + 100 * date.get_month(),
                  db->world->date.get_day() + 100 * db->world->date.get_month());
        // The set-up the notice offers.
        set_up_organisation_by_computer(*club);
        EXPECT_EQ(find_roster_problem(*club), "");
        pitchers = injured = 0;
        EXPECT_EQ(count_active(&pitchers, &injured), 25);
        EXPECT_GE(pitchers, 9);
        break;
    }
    EXPECT_TRUE(set_up) << "no inaugural draft waited for him";
    EXPECT_GT(season_days, 30);
    EXPECT_GT(hurt_days, 0) << "no injury put the rule to the test";
    EXPECT_EQ(roster_stops, 1) << "the winter left him a full roster";
    EXPECT_NE(stop_text.find(short_text), std::string::npos);
}
} // namespace human_roster_check_test

namespace human_roster_check_test
{
// Two regulars out about a week: the computer's set-up keeps them in its lineups (its
// own games put the next man in), but the club's manager plays his games on the live
// screen, which takes the lineups as they stand. After "Set Up Now" every place of every
// lineup is held by a healthy active man, and no position is missing for his game.
TEST_F(HumanRosterCheck, TheSetUpPutsHealthyMenInThePlacesOfRegularsOutAboutAWeek)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    hand_first_club_to_a_manager();
    if (HasFatalFailure())
        return;
    // Through the inaugural draft, the computer picking for him, to opening day; he
    // takes the set-up the draft page offers.
    bool set_up = false;
    for (int32_t day = 0; day < 400 && db->get_league(top)->league_state != STATE_REGULAR_SEASON; ++day)
    {
        if (db->world->simulate_day(false))
            continue;
        const std::string text = get_pending_alert().text.c_str();
        reset_pending_alert();
        manager->on_vacation = 1;
        ASSERT_TRUE(db->world->simulate_day(false)) << text << " / " << last_error();
        manager->on_vacation = 0;
        if (!set_up)
            set_up_organisation_by_computer(*club);
        set_up = true;
    }
    ASSERT_TRUE(set_up) << "no inaugural draft waited for him";
    ASSERT_EQ(db->get_league(top)->league_state, STATE_REGULAR_SEASON);
    set_up_organisation_by_computer(*club);
    ASSERT_EQ(find_roster_problem(*club), "") << "the set-up on opening day";

    // The second baseman and the shortstop of the lineup against right-handers.
    std::set<int32_t> hurt;
    for (const TEAM_LINEUP_SPOT& spot : club->lineups[0])
        if ((spot.position == 4 || spot.position == 6) && spot.player_id > 0)
            if (PLAYER* p = db->get_player(spot.player_id))
            {
                p->injury_is_injured = 1;
                p->injury_dtd_injury = 0;
                p->injury_left = 7;
                hurt.insert(p->id);
            }
    ASSERT_EQ(hurt.size(), 2u);
    ASSERT_NE(find_roster_problem(*club), "") << "a hurt regular leaves his place open";

    set_up_organisation_by_computer(*club);
    EXPECT_EQ(find_roster_problem(*club), "");
    EXPECT_EQ(find_roster_problem(*club, GAME_PLAYED_BY::ENGINE), "");
    for (const auto& chart : club->lineups)
        for (const TEAM_LINEUP_SPOT& spot : chart)
            if (spot.player_id > 0)
            {
                EXPECT_EQ(hurt.count(spot.player_id), 0u) << "a hurt regular kept his place";
                EXPECT_TRUE(club->is_on_active_roster(spot.player_id));
            }
}
} // namespace human_roster_check_test

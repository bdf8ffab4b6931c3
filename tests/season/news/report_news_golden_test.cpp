// Golden files of the report, letter and award composers: one a family, each case a
// table row from the family's edge cases, every message written field by field.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/league_accomplishment.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/trades/draft_pick.h"
#include "model/world/division.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "platform/text_file.h"
#include "report_news_fixture.h"
#include "season/news/award_news.h"
#include "season/news/game_recap_news.h"
#include "season/news/league_event_news.h"
#include "season/news/manager_career_news.h"
#include "season/news/opponent_report.h"
#include "season/news/player_scouting_reports.h"
#include "season/news/season_award_news.h"
#include "season/news/staff_letters.h"
#include "season/news/staff_scouting_reports.h"
#include "season/news/top_prospects_news.h"
#include "sim/engine/game.h"

namespace report_news_golden_test
{
using news_fixture::ATLANTIC;
using news_fixture::PACIFIC;
using news_fixture::SEASON;

// Adds a third club, puts all three clubs in one division of the Atlantic league and gives the
// batter and the pitcher a line for this season.
class ReportNewsGolden : public report_news_fixture::ReportNewsTest
{
  protected:
    TEAM* gamma = nullptr;

    void SetUp() override
    {
        ReportNewsTest::SetUp();
        // add_team hands back an id, so the club is fetched by it and its number is read from
        // there, not assumed.
        gamma = database->get_team(database->add_team(new TEAM("Gamma", "GAM", "Goats"), false));
        gamma->league_id = ATLANTIC;
        auto* sub_league = static_cast<SUB_LEAGUE*>(atlantic->sub_leagues.items[0]);
        auto* division = new DIVISION();
        division->name = "North";
        // A division holds pointers to ids, so each club needs an int32_t of its own on the heap.
        for (int32_t id : {1, 2, gamma->team_id})
            division->teams.add(new int32_t(id));
        sub_league->divisions.add(division);
        // With 30 games each, both players are well past the 5 games a season summary asks for, so
        // a missing summary in these tests has another cause.
        add_batting_year(player, SEASON, 30);
        add_pitching_year(opposing_pitcher, SEASON, 30, 100);
    }
};

TEST_F(ReportNewsGolden, WeeklyAndMonthlyAwards)
{
    struct CASE
    {
        const char* name;
        // The composers share one signature, which lets a table row name the function it tests.
        void (*post)(PLAYER*, TEAM*, LEAGUE*, int32_t);
        bool pitcher;
        uint8_t role;
        int16_t team_games;
    };
    // The team's games decide whether a summary is added: the rows stand at 14 and 15 games for
    // the weekly award and at 35 and 36 for the monthly one.
    const CASE cases[] = {
        {"player of the week, batter, 14 team games: no summary", post_player_of_the_week_message, false, 0,
         14},
        {"player of the week, batter, 15 team games: summary", post_player_of_the_week_message, false, 0, 15},
        {"player of the week, pitcher", post_player_of_the_week_message, true, 12, 15},
        {"pitcher of the month, starter, 35 games: no summary", post_pitcher_of_the_month_message, true, 11,
         35},
        {"pitcher of the month, starter, 36 games", post_pitcher_of_the_month_message, true, 11, 36},
        {"pitcher of the month, closer", post_pitcher_of_the_month_message, true, 13, 36},
        {"batter of the month, 36 games", post_batter_of_the_month_message, false, 0, 36},
        {"rookie of the month, batter", post_rookie_of_the_month_message, false, 0, 36},
        {"rookie of the month, pitcher", post_rookie_of_the_month_message, true, 12, 36},
    };
    for (const CASE& c : cases)
    {
        // The winner and his club change together, since the pitcher plays for Beta and the batter
        // for Alpha.
        PLAYER* winner = c.pitcher ? opposing_pitcher : player;
        TEAM* team = c.pitcher ? beta : alpha;
        winner->role = c.role;
        team->record.g = c.team_games;
        // The lambda captures the loop's variables by reference, which works because record runs
        // it before returning.
        record(c.name, [&] { c.post(winner, team, atlantic, 0); });
    }
    // Through the league's hook, as the award routines call it.
    alpha->record.g = 40;
    // Alpha's 40 games clear both the weekly and the monthly limit, so no type loses its summary
    // for lack of games. A type without news would show up as "(nothing)".
    for (int32_t type = 0; type <= 6; ++type)
        record("hook award type " + std::to_string(type),
               [&] { league_news_hooks().post_award_message(type, player, alpha, atlantic, 0); });
    record("hook season award without a team: no news",
           [&] { league_news_hooks().post_award_message(5, player, nullptr, atlantic, 0); });
    expect_golden("weekly_monthly_awards");
}

TEST_F(ReportNewsGolden, TopProspects)
{
    const char* names[] = {"Al", "Bo", "Cy", "Di", "Ed", "Fy", "Gus", "Hal", "Ike", "Jay", "Kip", "Lou"};
    std::vector<PLAYER*> prospects;
    for (int32_t i = 0; i < 12; ++i)
    {
        // Even places join Alpha and odd ones Beta, each third player is a pitcher, and ages run
        // from 19 to 23. Al is a pitcher of Alpha aged 19; Bo plays for Beta at position 6, aged
        // 20.
        PLAYER* p = add_player(names[i], "Prospect", i % 2 == 0 ? 1 : 2, i % 3 == 0 ? 1 : 6,
                               static_cast<int16_t>(19 + i % 5));
        p->role = i == 0 ? 12 : (p->position == 1 ? 11 : 0);
        prospects.push_back(p);
    }
    // A prospect of no organisation still stands in the list.
    prospects[2]->assign_to_team(0, 0, ATLANTIC);
    // Nobody has been given a rank yet, so twelve young players alone must not produce a message.
    record("empty list: nothing", [&] { league_news_hooks().post_top_prospects_message(atlantic); });
    // Al, Bo and Cy get the ranks 1, 2 and 3, so the short list includes Cy, the one without an
    // organisation.
    for (int32_t i = 0; i < 3; ++i)
        prospects[static_cast<size_t>(i)]->prospect_rank = static_cast<uint16_t>(i + 1);
    record("three prospects, the first a reliever (MR)",
           [&] { league_news_hooks().post_top_prospects_message(atlantic); });
    // Ranks now run against the order of creation: Lou is 1 and Al is 12. The list therefore has
    // to follow the rank, and Al and Bo, at 12 and 11, fall outside the ten lines.
    for (int32_t i = 0; i < 12; ++i)
        prospects[static_cast<size_t>(i)]->prospect_rank = static_cast<uint16_t>(12 - i);
    record("twelve prospects: ten lines", [&] { league_news_hooks().post_top_prospects_message(atlantic); });
    expect_golden("top_prospects");
}

TEST_F(ReportNewsGolden, LeagueCalendarEvents)
{
    // A twelve-player draft pool and picks 2 to 5 (pick 1 missing).
    atlantic->draft.run_pool_active = true;
    atlantic->expansion_draft.run_pool_active = true;
    const char* names[] = {"Al", "Bo", "Cy", "Di", "Ed", "Fy", "Gus", "Hal", "Ike", "Jay", "Kip", "Lou"};
    for (int32_t i = 0; i < 12; ++i)
    {
        // Each fourth draftee is a pitcher, and ages run from 18 to 21.
        PLAYER* p = add_player(names[i], "Draftee", 0, i % 4 == 0 ? 1 : 8, static_cast<int16_t>(18 + i % 4));
        // Talent falls from 100 to 89 without ties, so an order by value is unambiguous and equals
        // the order of creation.
        p->values.talent_value = static_cast<int16_t>(100 - i);
        p->college = static_cast<uint8_t>(i % 2);
        atlantic->draft.pool.add(p);
        atlantic->expansion_draft.pool.add(p);
    }
    for (int32_t pick = 2; pick <= 5; ++pick)
        for (DRAFT* draft : {&atlantic->draft, &atlantic->expansion_draft})
        {
            // Each draft gets an entry of its own, while the players above are shared by both
            // pools. Picks 2 and 4 go to Alpha, 3 and 5 to Beta.
            auto* entry = new DRAFT_PICK();
            entry->round = 1;
            entry->pick = pick;
            entry->team_id = pick % 2 == 0 ? 1 : 2;
            draft->picks.add(entry);
        }
    auto* today = new SCHEDULED_GAME();
    today->league_id = ATLANTIC;
    today->home_team = 1;
    today->away_team = 2;
    // This is the fixture's current date, 15 June 2010, so the opening day news has a game to
    // name. The Pacific league has none and covers the other case further down.
    today->day = 15;
    today->month = 6;
    today->year = 2010;
    database->world->add_scheduled_game(today);
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = 1;
    fixture->team_id1 = 2;
    atlantic->playoff_fixtures.add(fixture);
    atlantic->playoffs.round_names[0] = "Division Series";
    beta->expansion_team = 1;
    gamma->expansion_team = 1;
    atlantic->rules_waiver_period_length = 3;

    // All types run against the same prepared league, so whatever an event reads has to be in
    // place before this loop starts.
    for (int32_t type = 1; type <= 19; ++type)
    {
        // Twelve players and three empty places make fifteen, and the second number drops by one
        // because a drawn place leaves the draw. Thirteen of 15 is the first empty place. Two
        // players later 12 of 12 is the last place, empty again, and after three more 8 of 8 is
        // the remaining one. The draws are queued right before this event, so that the one before
        // it cannot use them up.
        if (type == 2)
            // Draws over fifteen places: an empty place first (skips number 1), then
            // players, another empty place (number 4) and a third (number 8).
            script_choices(
                {{13, 15}, {1, 14}, {1, 13}, {12, 12}, {1, 11}, {1, 10}, {1, 9}, {8, 8}, {1, 7}, {1, 6}});
        record("event type " + std::to_string(type),
               [&] { league_news_hooks().post_league_event_message(type, atlantic); });
    }
    // The loop posted the deadline with a waiver period of 3 days; zero asks for the wording
    // without one.
    atlantic->rules_waiver_period_length = 0;
    record("trade deadline, no waiver period",
           [&] { post_league_event_message(LEAGUE_EVENT_TRADING_DEADLINE, atlantic); });
    record("opening day without games",
           [&] { post_league_event_message(LEAGUE_EVENT_REGULAR_SEASON_BEGINS, pacific); });
    atlantic->allstar_team_id0 = 1;
    atlantic->allstar_team_id1 = 2;
    // The roster texts carry links in the same <name:player#id> form that messages use for
    // players.
    atlantic->allstar_text0 = "C <J. Abel:player#1>";
    atlantic->allstar_text1 = "P <J. Baker:player#2>";
    record("all-star rosters",
           [&] { post_league_event_message(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, atlantic); });
    record("type 20 has no news", [&] { post_league_event_message(20, atlantic); });
    // In the internal text form; a page writes it as UTF-8 once.
    EXPECT_STREQ(get_league_event_title(6), "Protections lists for \xC9xpansion Draft must be submitted");
    // The single byte C9 becomes the two bytes C3 89. In the literal, the hex escape ends at the x
    // because that is not a hex digit.
    EXPECT_EQ(convert_internal_to_utf8(get_league_event_title(6)),
              "Protections lists for \xC3\x89xpansion Draft must be submitted");
    expect_golden("league_calendar_events");
}

TEST_F(ReportNewsGolden, StaffLetters)
{
    // An AAA affiliate of Alpha without a manager of its own.
    auto* minor = new LEAGUE();
    // The same id has to go into the affiliate's league_id below, since the club refers to its
    // league by number.
    minor->league_id = 200;
    minor->name = "Triple League";
    minor->abbr = "TRL";
    minor->league_level = 2;
    database->world->leagues.add(minor);
    TEAM* affiliate = database->get_team(database->add_team(new TEAM("Delta", "DEL", "Ducks"), false));
    affiliate->league_id = 200;
    // The affiliate has no manager, so this link is what leads its letter to Alpha's manager. Once
    // it is set to 0 near the end, the same kind of letter reaches nobody.
    affiliate->parent_team_id = 1;
    affiliate->level = 2;
    COACH* coach = database->get_coach(1);
    coach->position = 3;

    // The last argument tells a general manager (true) from a manager (false). One case calls the
    // composer directly and the other goes through the hook, so both ways are covered.
    record("general manager fired", [&] { post_staff_fired_news(alpha, coach, true); });
    record("manager fired (hook)", [&] { staff_news_hooks().post_staff_fired_message(alpha, coach, false); });
    record("players retiring, AAA affiliate: the parent's manager",
           [&] { post_players_retiring_message(affiliate, "SP <J. Cole:player#3>\n\n"); });
    record("staff retiring (hook)", [&] { league_news_hooks().post_staff_retirement_message(alpha, coach); });
    record("personnel leaving",
           [&] { post_personnel_leaving_message(alpha, "Scout <Sam Scout:coach#2>\n"); });
    // The hook takes the club first and then the coach, while the composer called in the next case
    // takes the coach first.
    for (int32_t reaction = 0; reaction <= 5; ++reaction)
        record("reaction " + std::to_string(reaction),
               [&] { staff_news_hooks().post_offer_reaction_message(alpha, coach, reaction); });
    record("reaction to a club without a manager: nothing",
           [&] { post_staff_offer_reaction_message(coach, beta, 0); });
    record("signed elsewhere (no caller yet)", [&] { post_staff_signed_elsewhere_message(alpha, coach); });
    record("signed elsewhere, club without a manager: nothing",
           [&] { post_staff_signed_elsewhere_message(beta, coach); });
    // This comes last because the affiliate is shared: cutting the link earlier would silence the
    // retirement letter recorded above.
    affiliate->parent_team_id = 0;
    record("retiring players of a club no human runs: nothing",
           [&] { post_players_retiring_message(affiliate, "list"); });
    expect_golden("staff_letters");
}

TEST_F(ReportNewsGolden, ManagerCareer)
{
    auto* minor = new LEAGUE();
    minor->league_id = 200;
    minor->name = "Double League";
    database->world->leagues.add(minor);
    TEAM* double_a = database->get_team(database->add_team(new TEAM("Delta", "DEL", "Ducks"), false));
    double_a->league_id = 200;
    double_a->parent_team_id = 1;
    // Level 3 stands for Double A here, level 2 for Triple A and level 1 for a major league club;
    // the job offers are recorded for each.
    double_a->level = 3;
    TEAM* triple_a = database->get_team(database->add_team(new TEAM("Echo", "ECH", "Eels"), false));
    triple_a->league_id = 200;
    triple_a->parent_team_id = 1;
    triple_a->level = 2;

    record("job offer, major league club", [&] { post_job_offer_message(hank, beta); });
    record("job offer, Triple A", [&] { post_job_offer_message(hank, triple_a); });
    record("job offer, Double A", [&] { post_job_offer_message(hank, double_a); });
    // A value of 1 means the inaugural draft is still to come, and the same appointment is
    // repeated below with 0 to get the other wording. The hook takes the league's id, the composer
    // a league pointer that may be null.
    atlantic->next_draft_type = 1;
    record("appointed before the inaugural draft (hook)",
           [&] { staff_news_hooks().post_new_manager_message(beta, hank, ATLANTIC, 0); });
    atlantic->next_draft_type = 0;
    record("appointed, no inaugural draft", [&] { post_manager_appointed_news(beta, hank, atlantic, 0); });
    record("appointed without a league", [&] { post_manager_appointed_news(beta, hank, nullptr, 0); });
    // The promotion composer receives just the manager, so the club has to be found through him;
    // without this line he would have none.
    hank->team_id = 1;
    hank->league_id = ATLANTIC;
    alpha->level = 1;
    record("promotion to a major league club", [&] { post_promotion_message(hank); });
    record("fired (hook)", [&] { staff_news_hooks().post_manager_fired_message(alpha, hank); });
    expect_golden("manager_career");
}

// Alpha's roster of five graded players, two of them skipped as prospects (26 years
// old; a year of service), one without a report.
class ScoutingReportsGolden : public ReportNewsGolden
{
  protected:
    // Holds the players in the order of the rows, and later tests use that order: 2 is Young, 3 is
    // Arm. Inserting a row in front would shift them.
    std::vector<PLAYER*> roster;

    void SetUp() override
    {
        ReportNewsGolden::SetUp();
        // Clears the ids of the base fixture first, so that the five players below are the whole
        // roster.
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            alpha->roster[i] = 0;
        struct ROW
        {
            const char* first;
            uint8_t position;
            int16_t age;
            uint8_t service;
            int32_t ability, potential;
        };
        const ROW rows[] = {
            {"Old", 7, 26, 0, 60, 62}, {"Served", 3, 22, 1, 55, 70}, {"Young", 6, 21, 0, 40, 75},
            {"Arm", 1, 23, 0, 50, 65}, {"Unseen", 9, 20, 0, 0, 0},
        };
        int32_t slot = 0;
        for (const ROW& row : rows)
        {
            PLAYER* p = add_player(row.first, "Roster", 1, row.position, row.age);
            p->mlb_service_years = row.service;
            // An ability of 0 in the table means no report at all, which is how Unseen stays on
            // the roster ungraded.
            if (row.ability > 0)
                add_report(p, row.ability, row.potential);
            alpha->roster[slot++] = p->id;
            roster.push_back(p);
        }
        // Arm turns from the starter that add_player makes of a pitcher into a reliever.
        roster[3]->role = 12;
    }
};

TEST_F(ScoutingReportsGolden, TeamOrganisationLeagueAndDraftPool)
{
    // One unchanged roster is reported in each of the three display settings, so differences
    // between these messages come from the setting.
    for (uint8_t display : {0, 1, 2})
    {
        database->world->overall_rating_display = display;
        // The composers are handed the scout and not a report kind, so his task has to be set
        // before each post. The cases below use 6, 8 and 9 for the quick versions.
        scout->current_task.type = 1;
        record("own team, display " + std::to_string(display),
               [&] { staff_news_hooks().post_team_scouting_message(alpha, scout); });
    }
    database->world->overall_rating_display = 1;
    scout->current_task.type = 6;
    record("quick look at another team", [&] { staff_news_hooks().post_team_scouting_message(beta, scout); });
    scout->current_task.type = 8;
    record("quick look at the own organisation",
           [&] { staff_news_hooks().post_organization_scouting_message(alpha, scout); });
    // A free agent who last played here counts; a hidden player never.
    PLAYER* free_agent = add_player("Free", "Agent", 0, 4, 29);
    // add_player put him in the Atlantic league; clearing that leaves last_league_id as his one
    // tie to it.
    free_agent->league_id = 0;
    free_agent->free_agent = 1;
    free_agent->last_league_id = ATLANTIC;
    add_report(free_agent, 70, 70);
    // Young has a report with a potential of 75, so he would stand out if hidden players were
    // listed. The flag is cleared again right after this case.
    roster[2]->hidden = 1;
    scout->current_task.type = 9;
    scout->league_id = ATLANTIC;
    record("quick league report", [&] { staff_news_hooks().post_league_scouting_message(atlantic, scout); });
    roster[2]->hidden = 0;
    // A draft pool of twelve, three of them graded.
    atlantic->draft.run_pool_active = true;
    for (int32_t i = 0; i < 12; ++i)
    {
        PLAYER* p = add_player("Pool", ("No" + std::to_string(i)).c_str(), 0, 5, 18);
        // Talent rises with the number, from 0 to 33, so the last player added has the highest
        // value.
        p->values.talent_value = static_cast<int16_t>(i * 3);
        atlantic->draft.pool.add(p);
        // Numbers 0, 4 and 8 get reports, with potentials of 40, 44 and 48; the other nine stay
        // ungraded.
        if (i % 4 == 0)
            add_report(p, 30, 40 + i);
    }
    record("draft pool", [&] { staff_news_hooks().post_draft_pool_scouting_message(atlantic, scout); });
    expect_golden("staff_scouting_reports");
}

// A league of many players: the report prints only its ten leaders and ten prospects,
// which must be the ten a full ordering of the whole league puts first (ties on the
// grades broken by talent value, then id).
TEST_F(ScoutingReportsGolden, LeagueReportLeadersMatchAFullOrdering)
{
    for (int32_t i = 0; i < 40; ++i)
    {
        PLAYER* p = add_player("Many", ("No" + std::to_string(i)).c_str(), i % 2 == 0 ? 1 : 2, 5,
                               static_cast<int16_t>(20 + i % 9));
        // Values run from 0 to 4 and repeat, so they settle some ties and leave others to the id.
        p->values.talent_value = static_cast<int16_t>((i * 7) % 5);
        // The grades repeat on purpose. Numbers 1 and 22 both have a potential of 61, and their
        // talent values of 2 and 4 put 22 first. Each fifth player has no report and counts with
        // grades of 0.
        if (i % 5 != 0)
            add_report(p, 30 + (i * 13) % 25, 50 + (i * 11) % 21);
    }
    scout->league_id = ATLANTIC;
    scout->current_task.type = 3;
    const int32_t before = database->messages.count;
    post_league_report_message(atlantic, scout);
    // Stops the test before the message is read if the report was not posted, since message_at
    // does no check of its own.
    ASSERT_EQ(database->messages.count, before + 1);
    const std::string body = message_at(before)->body.c_str();

    struct ENTRY
    {
        const PLAYER* player;
        int32_t ability, potential;
    };
    std::vector<ENTRY> all;
    // The reference list comes from the whole database and not from the forty players above,
    // because the fixture's own Atlantic players belong in the ordering too.
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(database->players.items[i]);
        if (p == nullptr || p->retired || p->deleted || p->hidden || p->league_id != ATLANTIC)
            continue;
        // Looked up by player and scout, so the grades compared are Sam's own; a player he has not
        // graded enters with 0 and 0.
        const SCOUTING_REPORT* r = database->find_scouting_report(p->id, scout->id);
        all.push_back({p, r != nullptr ? r->ability_grade : 0, r != nullptr ? r->potential_grade : 0});
    }
    // Makes sure there is something to cut off after ten, and that the index loop below stays
    // inside the list.
    ASSERT_GT(all.size(), 30u);
    // Tuples compare part by part, so a later part counts when the earlier ones are equal. Sorted
    // with >, each part runs from high to low, and among full equals the higher id comes first.
    const auto key_ability = [](const ENTRY& e)
    { return std::make_tuple(e.ability, e.potential, e.player->values.talent_value, e.player->id); };
    // Ability plays no part in the order of the prospects.
    const auto key_potential = [](const ENTRY& e)
    { return std::make_tuple(e.potential, e.player->values.talent_value, e.player->id); };
    std::string expected;
    std::sort(all.begin(), all.end(),
              [&](const ENTRY& a, const ENTRY& b) { return key_ability(a) > key_ability(b); });
    for (size_t i = 0; i < 10; ++i)
        expected += ":player#" + std::to_string(all[i].player->id) + ">";
    std::sort(all.begin(), all.end(),
              [&](const ENTRY& a, const ENTRY& b) { return key_potential(a) > key_potential(b); });
    int32_t prospects = 0;
    // Prospects are at most 25 years old and without a year of service. The leaders above have no
    // such filter, so one player can appear in both lists.
    for (const ENTRY& e : all)
        if (prospects < 10 && e.player->age <= 25 && e.player->mlb_service_years == 0)
        {
            expected += ":player#" + std::to_string(e.player->id) + ">";
            ++prospects;
        }
    // Picks each player link out of the body in order of appearance, so the leaders must come
    // before the prospects. Keeping the closing > in the piece stops number 1 from matching the
    // start of number 12.
    std::string listed;
    for (size_t at = body.find(":player#"); at != std::string::npos; at = body.find(":player#", at + 1))
        listed += body.substr(at, body.find('>', at) - at + 1);
    EXPECT_EQ(listed, expected) << body;
}

// Who gets a scout's mail: the club's manager, the current user when he runs the club,
// nobody for a club no human runs.
TEST_F(ScoutingReportsGolden, Recipients)
{
    struct CASE
    {
        const char* name;
        uint8_t human_team;
        int32_t human_id;
        // The club hank himself is put in charge of, with 0 for none.
        int32_t current_team;
        int32_t expected;
    };
    // Row two has the club's flag clear and is reached through hank's own team id. In row four id
    // 7 belongs to no manager, so the flag alone is not enough.
    const CASE cases[] = {
        {"human-run club: its manager", 1, 1, 0, 1},
        {"the current user runs the club: him", 0, 0, 1, 1},
        {"computer club: nobody", 0, 0, 0, 0},
        {"human flag without a manager: nobody", 1, 7, 0, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        alpha->human_team = c.human_team;
        alpha->human_id = c.human_id;
        hank->team_id = c.current_team;
        const int32_t before = database->messages.count;
        post_team_report_message(alpha, scout);
        post_league_report_message(atlantic, scout);
        post_player_scouting_message(player, scout, nullptr);
        // Beta is at home and Alpha away for one game, so the scout's club is the visitor.
        SERIES_START series{2, 1, 1};
        post_opponent_report_message(scout, series);
        const int32_t posted = database->messages.count - before;
        // Four composers ran, so a club with a recipient gets four messages and any other club
        // none, not even undelivered ones.
        EXPECT_EQ(posted, c.expected == 0 ? 0 : 4);
        for (int32_t i = before; i < database->messages.count; ++i)
            EXPECT_EQ(message_at(i)->human_manager_id, c.expected);
        if (c.expected != 0)
        {
            // The opponent report has to stay the last post above, because it is found here as the
            // last message.
            EXPECT_EQ(message_at(database->messages.count - 1)->notify, 0) << "the opponent report";
        }
    }
}

TEST_F(ScoutingReportsGolden, SinglePlayerReports)
{
    NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
    PLAYER* young = roster[2];
    PLAYER* arm = roster[3];
    // One year past the age limit of 25 that the league report uses for prospects, so the
    // discovery cannot lean on that limit.
    young->age = 26;
    SCOUTING_REPORT* report = add_report(player, 58, 66);
    // The player is in the Atlantic league while his report names the Pacific one, with a league
    // grade of 63 beside the general 58.
    report->league_id = PACIFIC;
    report->league_ability_grade = 63;
    player->age = 27;
    for (uint8_t display : {0, 1, 2})
    {
        database->world->overall_rating_display = display;
        record("player task, 27 years old, report made in another league, display " + std::to_string(display),
               [&] { staff_news_hooks().post_player_scouting_message(player, scout, report); });
    }
    database->world->overall_rating_display = 1;
    record("discovery, 26 years old",
           [&]
           {
               staff_news_hooks().post_scout_discovery_message(
                   young, scout, nation, database->find_scouting_report(young->id, scout->id));
           });
    record("discovery again: still once on the shortlist",
           [&]
           {
               post_scout_discovery_message(young, scout, nation,
                                            database->find_scouting_report(young->id, scout->id));
           });
    // Counts list entries that point to this very player. One means that the first discovery added
    // him and the second did not add him again.
    int32_t on_list = 0;
    for (int32_t i = 0; i < hank->player_shortlist.count; ++i)
        on_list += static_cast<PLAYER*>(hank->player_shortlist.items[i]) == young ? 1 : 0;
    EXPECT_EQ(on_list, 1);
    // The ratings report (no caller yet): the head scout's club, both pairs of texts.
    alpha->head_scout = scout->id;
    // The ratings composer takes a club and no scout, which is why the head scout had to be set
    // first. Scale 4 prints ratings; the change to 0 further down turns a rating of 100 into "-".
    database->world->actual_ratings_scale = 4;
    arm->shown_pitching_overall.stuff = 120;
    arm->shown_pitching_talent.stuff = 150;
    record("ratings report, pitcher, first look", [&] { post_player_ratings_message(arm, alpha, false); });
    record("ratings report, batter, update", [&] { post_player_ratings_message(young, alpha, true); });
    database->world->actual_ratings_scale = 0;
    record("ratings report, scale none displayed", [&] { post_player_ratings_message(young, alpha, false); });
    EXPECT_STREQ(get_actual_rating_string(100), "-");
    // Nothing but the head scout is taken away here, so an empty result can be put down to him.
    alpha->head_scout = 0;
    record("ratings report without a head scout: nothing",
           [&] { post_player_ratings_message(young, alpha, false); });
    expect_golden("single_player_reports");
}

class OpponentReportGolden : public ScoutingReportsGolden
{
  protected:
    void SetUp() override
    {
        ScoutingReportsGolden::SetUp();
        PARK* park = database->get_park(1);
        park->capacity = 41000;
        beta->park_id = 1;
        // The three clubs start out equal, and the totals agree with each other: 12 wins and 8
        // losses are 20 games, and 12 / 20 is 0.6. Each is a stored field, so a change to one
        // needs the others changed by hand.
        for (TEAM* team : {alpha, beta, gamma})
        {
            team->record.g = 20;
            team->record.w = 12;
            team->record.l = 8;
            team->record.pct = 0.6;
            team->record.pos = 2;
            team->record.gb = 0.5;
            team->batting_stats.r = 90;
            team->batting_stats.avg = 0.265;
        }
        // Sets Gamma apart with 120 runs against 90, so the clubs are no longer all level in the
        // runs they scored.
        gamma->batting_stats.r = 120;
        // Beta's active roster: two of Alpha's graded players lent for the test.
        beta->active_roster[0] = roster[0]->id;
        beta->active_roster[1] = roster[2]->id;
        // A rotation of one leaves Arm as the one starter the report can name for Alpha.
        alpha->pitching_staff.rotation_size = 1;
        alpha->pitching_staff.rotation_mode = 1;
        alpha->pitching_staff.rotation[0] = roster[3]->id;
        roster[3]->throws = 2;
    }
};

TEST_F(OpponentReportGolden, SeriesCases)
{
    struct CASE
    {
        const char* name;
        int32_t home, away, games;
        int16_t opponent_games, streak, pos;
        // One {k, n} pair for each random choice a case makes. Rows with Alpha on the road script
        // three, home rows two, and the row that is too early just one.
        std::vector<std::pair<int32_t, int32_t>> draws;
    };
    // The limits show in neighbouring values: 4 games played against 5, and winning or losing
    // streaks of 2, 3 and 8. Alpha is club 1, so home = 1 is a home series for the scout's club.
    const CASE cases[] = {
        {"home series, 4 games played: too early", 1, 2, 3, 4, 0, 2, {{1, 3}}},
        {"road series, 5 games, streak 2", 2, 1, 2, 5, 2, 2, {{2, 3}, {1, 3}, {1, 3}}},
        {"streak -2", 2, 1, 1, 20, -2, 2, {{3, 3}, {2, 3}, {2, 3}}},
        {"streak 3, division leader", 1, 2, 1, 20, 3, 1, {{3, 3}, {3, 3}}},
        {"streak -8", 2, 1, 1, 20, -8, 3, {{1, 3}, {3, 3}, {3, 3}}},
        {"streak 8", 1, 2, 1, 20, 8, 2, {{2, 3}, {1, 3}}},
        {"streak -3", 1, 2, 1, 20, -3, 2, {{2, 3}, {1, 3}}},
    };
    for (const CASE& c : cases)
    {
        // The record changed is Beta's, because the scout works for Alpha and reports on the
        // opponent.
        beta->record.g = c.opponent_games;
        beta->record.streak = c.streak;
        beta->record.pos = c.pos;
        script_choices(c.draws);
        SERIES_START series{c.home, c.away, c.games};
        record(c.name, [&] { post_opponent_report_message(scout, series); });
        // Drops scripted draws a case left over, so the next one starts with its own.
        reset_random_generator();
    }
    // Two played games against us this season (one won, one lost) and one of the
    // preseason, which does not count: the head-to-head sentence with our nickname.
    for (const auto& [day, runs1, type] : {std::tuple{10, 5, 0}, std::tuple{11, 2, 0}, std::tuple{12, 9, 1}})
    {
        // The scores are 3:5, 3:2 and 3:9, so the two games that count are split one each.
        // Counting the third, of type 1, would make it two to one.
        auto* game = new SCHEDULED_GAME();
        game->league_id = ATLANTIC;
        game->home_team = 2;
        game->away_team = 1;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2010;
        game->game_type = static_cast<int16_t>(type);
        game->played = 1;
        game->runs0 = 3;
        game->runs1 = static_cast<uint8_t>(runs1);
        database->world->add_scheduled_game(game);
    }
    // The last table row left a streak of -3 and second place behind; this case starts from no
    // streak and a division leader.
    beta->record.g = 20;
    beta->record.streak = 0;
    beta->record.pos = 1;
    script_choices({{3, 3}, {3, 3}});
    record("head to head: one win and one loss against us",
           [&] {
               post_opponent_report_message(scout, SERIES_START{1, 2, 1});
           });
    expect_golden("opponent_report");
}

// The series finder: a new opponent today starts a series, the same pairing as the
// last game does not; the games of the pairing that follow are counted.
TEST_F(OpponentReportGolden, SeriesStartingToday)
{
    const auto add_game = [&](int8_t day, int32_t home, int32_t away, int16_t type = 0)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = ATLANTIC;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2010;
        game->game_type = type;
        database->world->add_scheduled_game(game);
    };
    // Today is the 15th. The game of the 13th was against club 3, so club 2 is a new opponent, and
    // the 15th, 16th and 17th make three games. The 18th against club 3 ends the series, so the
    // 19th is not counted.
    add_game(13, 1, 3);
    add_game(15, 2, 1);
    add_game(16, 2, 1);
    add_game(17, 2, 1);
    add_game(18, 1, 3);
    add_game(19, 2, 1);
    SERIES_START series;
    find_series_starting_today(1, &series);
    EXPECT_EQ(series.home_team_id, 2);
    EXPECT_EQ(series.away_team_id, 1);
    EXPECT_EQ(series.games, 3);
    // Tomorrow the pairing goes on: nothing starts.
    database->world->date.add_days(1);
    // The struct still holds the answer from above, so the zeros show that the finder clears it
    // when nothing starts.
    find_series_starting_today(1, &series);
    EXPECT_EQ(series.home_team_id, 0);
    EXPECT_EQ(series.games, 0);
    // The opponent's game against a third club ends the count too, and a game of two
    // other clubs on the way does not.
    add_game(21, 3, 1);
    add_game(22, 3, 1);
    add_game(22, 4, 5);
    add_game(23, 3, 2);
    add_game(24, 3, 1);
    // Alpha's last game, on the 19th, was against club 2, so the 21st starts a new series. The
    // 21st and 22nd count, and the game between clubs 4 and 5 is passed over. On the 23rd club 3
    // plays club 2, which ends the count at two and leaves out the 24th.
    database->world->date.set_date(21, 6, 2010);
    find_series_starting_today(1, &series);
    EXPECT_EQ(series.home_team_id, 3);
    EXPECT_EQ(series.away_team_id, 1);
    EXPECT_EQ(series.games, 2);
}

TEST_F(ReportNewsGolden, GameRecap)
{
    SCHEDULED_GAME scheduled;
    scheduled.league_id = ATLANTIC;
    scheduled.home_team = 1;
    scheduled.away_team = 2;
    // The game is given a pointer to the scheduled one, which is declared first and so outlives
    // it.
    GAME game(&scheduled, nullptr);
    // Place 0 is the visiting club and place 1 the home club, matching the away and home ids
    // above.
    game.teams[0] = beta;
    game.teams[1] = alpha;
    game.league = atlantic;
    // A recap text is present, so the missing headline alone has to stop the message.
    record("empty headline: nothing",
           [&]
           {
               game.recap_text = "text";
               post_recap_message(&game);
           });
    game.recap_headline = "Ants <b>win</b> & \"more\"";
    game.recap_text = "A typed <X:player#7> tag stays text.\nSecond line.";
    MAIL_MESSAGE* message = nullptr;
    // The returned message is kept for the HTML checks; the assertion after it protects them from
    // a null pointer.
    record("typed recap, escaped", [&] { message = post_recap_message(&game); });
    ASSERT_NE(message, nullptr);
    const std::string html = message->get_body_html().c_str();
    // The typed tag has the shape of a real player link, so these checks make sure it became
    // neither a link nor raw markup.
    EXPECT_EQ(html.find("<a"), std::string::npos) << html;
    EXPECT_EQ(html.find("<X"), std::string::npos) << html;
    // The page reads as typed: each character escaped once, no mark shown.
    EXPECT_STREQ(message->get_subject_html().c_str(),
                 "Ants &#060;b&#062;win&#060;/b&#062; &amp; &quot;more&quot;");
    // The line break turns into <br> after the escaping, or its own brackets would have been
    // escaped as well.
    EXPECT_EQ(html, "A typed &#060;X:player#7&#062; tag stays text.<br>Second line.");
    expect_golden("game_recap");
}

TEST_F(ReportNewsGolden, SeasonAwardsHallOfFameAndChampionship)
{
    using COMPOSER = void (*)(PLAYER*, TEAM*, LEAGUE*, int32_t);
    struct CASE
    {
        const char* name;
        COMPOSER post;
        uint8_t position, role;
    };
    const CASE cases[] = {
        {"batting title", post_batting_title_news, 7, 0},
        {"400 season", post_hitting_400_news, 7, 0},
        {"pitching triple crown", post_pitching_triple_crown_news, 1, 11},
        {"hitter award", post_hitter_award_news, 7, 0},
        {"pitcher award, starter", post_pitcher_award_news, 1, 11},
        {"pitcher award, closer", post_pitcher_award_news, 1, 13},
        {"rookie award, batter", post_rookie_award_news, 7, 0},
        {"rookie award, starter", post_rookie_award_news, 1, 11},
        {"rookie award, reliever", post_rookie_award_news, 1, 12},
    };
    for (const CASE& c : cases)
    {
        // The same player fills each row as batter, starter, closer or reliever, so both fields
        // are set each time.
        player->position = c.position;
        player->role = c.role;
        record(c.name, [&] { c.post(player, alpha, atlantic, 0); });
    }
    // The last row left him a pitcher, and the triple crown cases need a batter again.
    player->position = 7;
    // Each round adds one more accomplishment of type 9 before posting, so the composer finds one,
    // then two, then three in the league's list.
    for (int32_t crowns = 1; crowns <= 3; ++crowns)
    {
        auto* crown = new LEAGUE_ACCOMPLISHMENT();
        crown->accomplishment_type = 9;
        atlantic->accomplishments.add(crown);
        record("batting triple crown number " + std::to_string(crowns),
               [&] { league_news_hooks().post_season_leader_message(2, player, alpha, atlantic, 0); });
    }
    record("defense awards (hook)",
           [&] {
               league_news_hooks().post_defense_awards_message(atlantic, 0,
                                                               "(nl)Catcher: <J. Abel:player#1>(nl)");
           });
    // Hall of Fame: career totals as the hook loads them.
    struct HOF
    {
        const char* name;
        uint8_t position;
        int16_t games, starts;
    };
    // The two pitchers stand on either side of half: 150 starts are exactly half of 300 games, 151
    // are more.
    for (const HOF& h :
         {HOF{"Hall of Fame batter", 7, 0, 0}, HOF{"Hall of Fame pitcher, 150 of 300 starts", 1, 300, 150},
          HOF{"Hall of Fame pitcher, 151 of 300 starts", 1, 300, 151}})
    {
        player->position = h.position;
        // Without this, the pitching lines of the Hall of Fame case before would count towards
        // this one.
        clear_yearly_records(player);
        add_batting_year(player, SEASON, 30);
        auto* line = new BASIC_PITCHING_STATS();
        line->year = SEASON;
        line->league_id = ATLANTIC;
        line->split_id = 1;
        // A season line stores games in eight bits, so 300 would not fit; two seasons of 150 give
        // the total.
        line->g = static_cast<uint8_t>(h.games / 2);
        line->gs = static_cast<uint8_t>(h.starts / 2);
        player->yearly_pitching_records.add(line);
        auto* second = new BASIC_PITCHING_STATS(*line);
        second->year = SEASON - 1;
        // The copy keeps the games and takes the rest of the starts. For 151 the first line holds
        // 75 and this one 76, so the odd start is not lost.
        second->gs = static_cast<uint8_t>(h.starts - h.starts / 2);
        player->yearly_pitching_records.add(second);
        record(h.name, [&] { league_news_hooks().post_hall_of_fame_message(atlantic, player); });
    }
    // The championship, four games to one, whichever side of the fixture won.
    for (bool first_won : {true, false})
    {
        // Both rounds are won four games to one. The winner is named by team id, so it has to
        // change along with the two results.
        PLAYOFF_FIXTURE fixture;
        fixture.team_id0 = 1;
        fixture.team_id1 = 2;
        fixture.result0 = first_won ? 4 : 1;
        fixture.result1 = first_won ? 1 : 4;
        fixture.winner = first_won ? 1 : 2;
        record(std::string("championship 4-1, won by team_id") + (first_won ? "0" : "1"),
               [&] { post_championship_news(atlantic, &fixture, nullptr); });
    }
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = 2;
    fixture->team_id1 = 1;
    fixture->result0 = 2;
    fixture->result1 = 4;
    // This composer call receives just the game, so the series result of four to two has to be
    // found through the league's list. The fixtures of the loop above were never put there.
    atlantic->playoff_fixtures.add(fixture);
    SCHEDULED_GAME scheduled;
    scheduled.league_id = ATLANTIC;
    scheduled.home_team = 1;
    scheduled.away_team = 2;
    // Place 0 is Beta and place 1 is Alpha in the game and in the fixture, so 5 runs to 2 fits the
    // series Alpha won.
    scheduled.runs0 = 2;
    scheduled.runs1 = 5;
    GAME game(&scheduled, nullptr);
    game.teams[0] = beta;
    game.teams[1] = alpha;
    game.league = atlantic;
    record("championship from the deciding game", [&] { post_championship_news(&game); });
    record("person award (no caller yet)",
           [&] { post_person_award_news(database->get_coach(1), alpha, atlantic, 0); });
    expect_golden("season_awards");
}
} // namespace report_news_golden_test

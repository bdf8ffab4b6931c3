// The league-years league with the news and mail composers installed as start-up
// installs them, one club run by a manager who leaves everything to the computer, plays
// one year through the day step: every family of messages the year brings posts, no
// message holds a missing text or an unfilled mark, and the messages survive a save,
// a reopening and a second save byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/game_recording_lookup.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world_data_versions.h"
#include "season/news/game_news_composers.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/report_and_award_composers.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/playbyplay/game_news_hooks.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t GAMES_PER_TEAM = 40;
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_PLAYOFFS = 3, STATE_OFFSEASON = 4;

// The families of messages and how a message is known as one of them, and whether
// every year of this league brings one (the others are counted and shown). The list
// grows with every family the composers write.
struct MESSAGE_FAMILY
{
    const char* name;
    std::function<bool(const MAIL_MESSAGE&)> is_member;
    bool expected_in_a_year; // every year of this league brings one
};

bool subject_has(const MAIL_MESSAGE& m, const char* text)
{
    return std::string(m.subject.c_str()).find(text) != std::string::npos;
}

bool body_has(const MAIL_MESSAGE& m, const char* text)
{
    return std::string(m.body.c_str()).find(text) != std::string::npos;
}

const std::vector<MESSAGE_FAMILY>& message_families()
{
    static const std::vector<MESSAGE_FAMILY> families = {
        {"waiver notices",
         [](const MAIL_MESSAGE& m)
         {
             return m.category == NEWS_CATEGORY_TRANSACTIONS &&
                    (subject_has(m, "waiver claim") || subject_has(m, " has claimed ") ||
                     subject_has(m, "Waiver Trade with "));
         },
         false},
        // Not every first year brings one: a new world's players open it without contracts
        // or major league service, so no hearing falls in it, and whether the Rule 5 draft
        // takes a player of the manager's one club is the draft's luck.
        {"arbitration and rule 5 notices",
         [](const MAIL_MESSAGE& m) {
             return subject_has(m, "Salary Arbitration Decision: ") ||
                    subject_has(m, " Lost In Rule 5 Draft");
         },
         false},
        {"contract news",
         [](const MAIL_MESSAGE& m)
         { return m.category == NEWS_CATEGORY_CONTRACTS && m.distribution == MAIL_DISTRIBUTION_NEWS; },
         false},
        {"contract mail",
         [](const MAIL_MESSAGE& m)
         {
             return m.category == NEWS_CATEGORY_CONTRACTS && m.distribution == MAIL_DISTRIBUTION_PERSONAL &&
                    !subject_has(m, "Salary Arbitration Decision: ");
         },
         false},
        {"compensation and option letters",
         [](const MAIL_MESSAGE& m)
         {
             return subject_has(m, "Compensation For Signing of ") ||
                    subject_has(m, "contract option year") || subject_has(m, "voids last contract year") ||
                    subject_has(m, "option year decision needed!");
         },
         false},
        {"owner letters",
         [](const MAIL_MESSAGE& m) {
             return subject_has(m, "Personal Message from the Owner: ") || subject_has(m, "Fan Reaction to ");
         },
         true},
        {"player letters and mood news",
         [](const MAIL_MESSAGE& m)
         { return m.sender_type == SENDER_TYPE_PLAYER && subject_has(m, "Personal Message from "); },
         false},
        {"trade news and mail",
         [](const MAIL_MESSAGE& m)
         {
             return m.category == NEWS_CATEGORY_TRANSACTIONS &&
                    (m.distribution == MAIL_DISTRIBUTION_NEWS || subject_has(m, "Trade Proposal from ") ||
                     subject_has(m, "Reaction to Trade Proposal from "));
         },
         true},
        {"player transaction letter",
         [](const MAIL_MESSAGE& m) { return subject_has(m, "Player Transaction News"); }, false},
        {"injury and suspension news",
         [](const MAIL_MESSAGE& m)
         {
             return m.category == NEWS_CATEGORY_NETWORK && m.player_ids[0] != 0 &&
                    (body_has(m, "injur") || body_has(m, "hurt") || body_has(m, "suspend") ||
                     body_has(m, "ill"));
         },
         true},
        {"suspension notices", [](const MAIL_MESSAGE& m) { return subject_has(m, " Suspended"); }, false},
        {"league calendar events", [](const MAIL_MESSAGE& m) { return m.sender_type == SENDER_TYPE_LEAGUE; },
         true},
        {"top prospects",
         [](const MAIL_MESSAGE& m) { return subject_has(m, "Top 100 Prospects List Published"); }, true},
        {"weekly and monthly awards",
         [](const MAIL_MESSAGE& m)
         { return subject_has(m, " of the Week") || subject_has(m, " of the Month"); },
         true},
        {"staff letters and scouting reports",
         [](const MAIL_MESSAGE& m) { return m.sender_type == SENDER_TYPE_STAFF; }, true},
        {"season awards, leaders and champions",
         [](const MAIL_MESSAGE& m)
         {
             return subject_has(m, "Award") || subject_has(m, "Champion") || subject_has(m, "Hall of Fame") ||
                    subject_has(m, "Title");
         },
         true},
        // The shipped subjects of the championship news.
        {"championship",
         [](const MAIL_MESSAGE& m)
         {
             return subject_has(m, "win the championship!") || subject_has(m, "Champions: the ") ||
                    subject_has(m, " are champions of the ");
         },
         true},
        {"retirements",
         [](const MAIL_MESSAGE& m)
         { return subject_has(m, " Players Retiring") || subject_has(m, " Staff Member Retires"); },
         true},
    };
    return families;
}

class LeagueYearNews : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top = 0;
    int32_t affiliate = 0;
    TEAM* human_club = nullptr;

    // Retirement news goes to the manager whose club loses somebody; whether one of his
    // players retires of his own accord is the generator's luck, so on opening day the oldest
    // veteran says this is his last season.
    void announce_a_retirement()
    {
        human_club->build_roster_player_list();
        PLAYER* oldest = nullptr;
        for (int32_t i = 0; i < human_club->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(human_club->player_list.items[i]);
                player->experience > 1 && player->contract_extension.years == 0 &&
                (oldest == nullptr || player->age > oldest->age))
                oldest = player;
        ASSERT_NE(oldest, nullptr);
        oldest->retiring = 1;
    }

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        std::filesystem::copy(kwel_test::source_folder() + "/data/text", paths.custom + "/text",
                              std::filesystem::copy_options::recursive);
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
        ASSERT_TRUE(g_text_engine->load_default_text_file());
        reset_data_versions();
        seed_random_generator(51);
        install_game_recording_answers();
        // As start-up installs them.
        install_game_news_composers();
        install_letter_and_notice_composers();
        install_report_and_award_composers(true);
    }

    void TearDown() override
    {
        install_report_and_award_composers(false);
        uninstall_letter_and_notice_composers();
        install_game_news_hooks(nullptr);
        reset_game_recording_lookup();
        reset_text_engine();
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
        affiliate = db_new->create_fictional_league_structure(shape, top, 2, 0, nullptr);
        if (top == 0 || affiliate == 0)
            return false;
        for (const int32_t id : {top, affiliate})
            db_new->get_league(id)->rules_schedule_games_per_team = GAMES_PER_TEAM;
        return new_world_runner::make_playable(error);
    }

    // The first club of the top league goes to a manager who leaves every decision to
    // the computer, so that its mail flows while the computer plays on.
    void hand_first_club_to_a_manager()
    {
        TEAM* club = nullptr;
        for (int32_t t = 1; t <= db->teams.count && club == nullptr; ++t)
            if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted && team->league_id == top)
                club = team;
        ASSERT_NE(club, nullptr);
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name("Hank", db);
        manager->set_last_name("Human", db);
        for (uint8_t& control : manager->computer_control)
            control = 1;
        for (uint8_t& control : manager->vacation_computer_control)
            control = 1;
        db->add_human_manager(manager);
        manager->assign_to_team(club->team_id, 0, club->league_id);
        // Away on vacation: the drafts and lists do not wait for him.
        manager->on_vacation = 1;
        db->current_manager = manager;
        club->human_team = 1;
        club->human_id = manager->id;
        human_club = club;
    }

    // Plays to the playoffs' start and looks at each league's season's end news.
    void expect_the_field_named(bool reopen_on_last_day);

    std::map<std::string, database_game_fixture::Bytes> message_files() const
    {
        std::map<std::string, database_game_fixture::Bytes> files;
        const std::string folder = saved_games + "/" + new_world_runner::game_folder_name() + "/messages";
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                    files[entry.path().filename().string()] =
                        database_game_fixture::read_bytes(entry.path().string());
        return files;
    }
};

TEST_F(LeagueYearNews, AYearOfTheLeagueSendsItsMessagesAndSavesThemUnchanged)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    hand_first_club_to_a_manager();
    if (HasFatalFailure())
        return;
    uint8_t state_before = db->get_league(top)->league_state;
    bool offseason_seen = false;
    for (int32_t day = 0; day < 400; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        const uint8_t state = db->get_league(top)->league_state;
        offseason_seen = offseason_seen || state == STATE_OFFSEASON;
        if (!offseason_seen && state == STATE_REGULAR_SEASON && state_before != STATE_REGULAR_SEASON)
        {
            announce_a_retirement();
            if (HasFatalFailure())
                return;
        }
        // One year: on to the next opening day.
        if (offseason_seen && state == STATE_REGULAR_SEASON && state_before != STATE_REGULAR_SEASON)
            break;
        state_before = state;
    }
    ASSERT_TRUE(offseason_seen);

    std::map<std::string, int32_t> posted;
    for (const MESSAGE_FAMILY& family : message_families())
        posted[family.name] = 0;
    for (int32_t i = 0; i < db->messages.count; ++i)
    {
        const auto* m = static_cast<const MAIL_MESSAGE*>(db->messages.items[i]);
        if (m == nullptr || m->deleted)
            continue;
        const std::string subject = m->subject.c_str();
        const std::string body = m->body.c_str();
        for (const std::string& text : {subject, body})
        {
            EXPECT_EQ(text.find("#Error"), std::string::npos) << text;
            EXPECT_EQ(text.find("[%"), std::string::npos) << text;
            EXPECT_EQ(text.find("%n"), std::string::npos) << text;
        }
        EXPECT_FALSE(subject.empty()) << body;
        // Personal mail goes to a manager of the game or to nobody; news to no one person.
        if (m->distribution == MAIL_DISTRIBUTION_PERSONAL)
        {
            EXPECT_TRUE(m->human_manager_id == 0 || db->get_human_manager(m->human_manager_id) != nullptr)
                << subject;
        }
        else
        {
            EXPECT_EQ(m->distribution, MAIL_DISTRIBUTION_NEWS) << subject;
            EXPECT_LE(m->human_manager_id, 0) << subject;
        }
        for (const MESSAGE_FAMILY& family : message_families())
            if (family.is_member(*m))
                ++posted[family.name];
    }
    std::string counts;
    for (const auto& [name, count] : posted)
        counts += name + ": " + std::to_string(count) + "\n";
    for (const MESSAGE_FAMILY& family : message_families())
        if (family.expected_in_a_year)
        {
            EXPECT_GT(posted[family.name], 0) << family.name << " posted nothing\n" << counts;
        }
    RecordProperty("families", counts);

    ASSERT_TRUE(db->save_database(false)) << last_error();
    const auto first = message_files();
    ASSERT_FALSE(first.empty());
    const auto differing = new_world_runner::save_reopen_save(saved_games, &error);
    ASSERT_TRUE(error.empty()) << error << " " << last_error();
    EXPECT_TRUE(differing.empty()) << (differing.empty() ? "" : differing.front())
                                   << " changed after reopening";
    EXPECT_EQ(message_files(), first);
}

// The season's end news tells who made the playoffs: played through the day step, each
// league's news names every club of its first round, once, and no club left out of it;
// also when the game is saved and opened again on the season's last day, between the
// day's event and the field's setting.
TEST_F(LeagueYearNews, TheSeasonsEndNewsNamesThePlayoffField)
{
    expect_the_field_named(false);
}

TEST_F(LeagueYearNews, TheSeasonsEndNewsNamesThePlayoffFieldAfterAReopeningOnTheLastDay)
{
    expect_the_field_named(true);
}

void LeagueYearNews::expect_the_field_named(bool reopen_on_last_day)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    bool reopened = false;
    for (int32_t day = 0; day < 400; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        if (reopen_on_last_day && !reopened && db->get_league(top)->season_end_news_body.length() > 0)
        {
            reopened = true;
            ASSERT_TRUE(db->save_database(false)) << last_error();
            ASSERT_TRUE(new_world_runner::reopen(&error)) << error << " " << last_error();
        }
        if (db->get_league(top)->league_state == STATE_PLAYOFFS &&
            db->get_league(affiliate)->league_state == STATE_PLAYOFFS)
            break;
    }
    ASSERT_EQ(reopened, reopen_on_last_day);
    for (const int32_t id : {top, affiliate})
    {
        const LEAGUE* league = db->get_league(id);
        ASSERT_EQ(league->league_state, STATE_PLAYOFFS) << league->name.c_str();
        ASSERT_GT(league->playoff_fixtures.count, 0);
        std::vector<uint32_t> field;
        for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
        {
            const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]);
            field.push_back(fixture->team_id0);
            field.push_back(fixture->team_id1);
        }
        std::vector<const MAIL_MESSAGE*> news;
        for (int32_t i = 0; i < db->messages.count; ++i)
            if (const auto* m = static_cast<const MAIL_MESSAGE*>(db->messages.items[i]);
                m != nullptr && m->sender_type == SENDER_TYPE_LEAGUE && m->owner_id == id &&
                subject_has(*m, "Regular Season ends"))
                news.push_back(m);
        ASSERT_EQ(news.size(), 1u) << league->name.c_str();
        const std::string body = news.front()->body.c_str();
        for (int32_t t = 1; t <= db->teams.count; ++t)
        {
            const TEAM* team = db->get_team(t);
            if (team == nullptr || team->deleted || team->league_id != id)
                continue;
            const bool in_field = std::find(field.begin(), field.end(), team->team_id) != field.end();
            const std::string link = team->get_link_markup(true, false).c_str();
            EXPECT_EQ(body.find(link) != std::string::npos, in_field) << link << " in: " << body;
        }
    }
}
} // namespace

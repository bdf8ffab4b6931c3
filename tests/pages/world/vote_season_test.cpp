// The vote page on a played world: the eight clubs of two sub-leagues and their affiliate
// level, made as a new game makes them, play their season through the day step into the
// offseason. "Ask Computer" and FINISH on the award tab then give the awards, their news
// and the players' award lines (checked against golden files written by hand, with the
// winners' names in the ballot's terms), and the days after give no automatic award. In
// the next season, once the all-star vote opens, "Ask Computer" and FINISH announce the
// rosters, and the all-star game is played on its date with exactly those rosters.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/league_structure.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/headless_gui.h"
#include "model/database/player_award.h"
#include "model/mail/mail_message.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/division.h"
#include "model/world/sub_league.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/league_stats/leader_boards.h"
#include "model/world/league_spring_leaders.h"
#include "pages/spring/spring_page.h"
#include "pages/spring/spring_page_commands.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "model/players/game_recording_lookup.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
// The fixture installs the season engine's hooks and the page services, which are global state,
// and create builds a small playable league with an affiliate. Each test then moves time with
// simulate_day, opens headless pages on the same database and sends them commands, and reads the
// outcome back from the players, messages, events and games. Snapshots taken before a command
// separate its effects from what the season had already produced. TearDown undoes the global
// installs so the next test starts from the defaults.
constexpr int32_t GAMES_PER_TEAM = 40;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int16_t SCHEDULED_ALLSTAR_GAME = 4;

class VoteSeasonTest : public kwel_test::HEADLESS_GUI
{
  protected:
    // Initialised when the fixture is constructed, so the paths are registered before SetUp copies
    // files into them.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    // What install_app_hooks returned, kept so TearDown can put it back; the hooks installed
    // meanwhile are a member and must not stay installed after the fixture is gone.
    APP_HOOKS* hooks_before = nullptr;
    // League ids filled in by create; 0 means the league was not made.
    int32_t top = 0;
    int32_t affiliate = 0;
    // Title and text of each message box the pages ask for. An empty list after a command means
    // the page raised no objection through a box.
    std::vector<std::string> boxes;
    // The make_box replacement captures nothing, so it reaches the running fixture's list through
    // this pointer.
    static inline VoteSeasonTest* current = nullptr;

    void SetUp() override
    {
        // Set before the base SetUp runs, as the steps below already use the manager.
        with_manager = true;
        HEADLESS_GUI::SetUp();
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        // The test works on copies, so what it writes later under the custom folder leaves the
        // source data alone. Without the recursive option fs::copy would not descend into
        // subfolders.
        for (const char* folder : {"database", "schedules"})
            fs::copy(kwel_test::source_folder() + "/data/" + folder, paths.custom + "/" + folder,
                     fs::copy_options::recursive);
        reset_data_versions();
        // A fixed seed makes the season's random draws repeat from run to run.
        seed_random_generator(51);
        // As start-up installs them (the soak test's world).
        install_game_recording_answers();
        install_draft_season_work(true);
        install_league_player_values(true);
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_vote_page_settings();
        // The builder is empty, so the top area and the bottom bar have a page but no content of
        // their own.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        current = this;
        page_base_services().make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                                           int32_t) -> WM_SCREEN_OBJECT*
        {
            current->boxes.push_back(std::string(title) + ": " + text);
            // The caller gets a non-null object, as if a box had opened. It is static because its
            // address is used after the lambda has returned.
            static WM_SCREEN_OBJECT sentinel(false);
            return &sentinel;
        };
    }
    // The manager is destroyed while the databases and the text engine still exist, and the test
    // paths go last, after everything that was set up on them.
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        manager.reset();
        app_page_manager = nullptr;
        reset_vote_page_settings();
        reset_page_base_state();
        reset_page_registry();
        install_league_player_values(false);
        install_draft_season_work(false);
        reset_game_recording_lookup();
        reset_databases();
        reset_text_engine();
        // Both tests point this at their own league, so it is set back for whatever runs next in
        // the process.
        local_user.current_league_id = 1;
        remove_path_variable("$SAVEDGAMES");
        install_app_hooks(hooks_before);
        reset_random_generator();
        reset_data_versions();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    std::string last_error() const { return hooks.errors.empty() ? "" : hooks.errors.back(); }

    // Builds the world in db_new, which the tests read through db once make_playable has run. The
    // early returns leave the error text untouched, so callers print last_error as well.
    bool create(std::string* error, bool spring_training = false)
    {
        create_blank_game();
        if (db_new == nullptr)
            return false;
        LEAGUE_STRUCTURE shape;
        // Two sub-leagues of one division with four teams make eight clubs, and the same shape
        // serves both leagues.
        shape.sub_league_count = 2;
        for (int32_t s = 0; s < 2; ++s)
        {
            shape.division_count[s] = 1;
            shape.team_count[s][0] = 4;
        }
        // The parent comes first because its id is an argument of the affiliate's creation.
        top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        affiliate = db_new->create_fictional_league_structure(shape, top, 2, 0, nullptr);
        if (top == 0 || affiliate == 0)
            return false;
        // A short schedule for both leagues, which are simulated together day by day. The innings
        // check in the first test counts on the same number.
        for (const int32_t id : {top, affiliate})
            db_new->get_league(id)->rules_schedule_games_per_team = GAMES_PER_TEAM;
        db_new->get_league(top)->rules_spring_training = spring_training;
        return new_world_runner::make_playable(error);
    }

    // Looked up by id on each call, so no league pointer is held across simulated days. It is
    // meaningful only after create has succeeded.
    LEAGUE* league() const { return db->get_league(top); }

    // Gives null when the page now showing is not a vote page, so callers test the result.
    VOTE_PAGE* open_vote_page(int32_t tab)
    {
        new VOTE_PAGE(tab);
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return dynamic_cast<VOTE_PAGE*>(WM_PAGE_BASE::get_current_page());
    }

    // The awards of the top league's season (types 4 to 7 and 9), each with its player.
    std::vector<std::pair<const PLAYER*, const PLAYER_AWARD*>> season_awards(int32_t season) const
    {
        std::vector<std::pair<const PLAYER*, const PLAYER_AWARD*>> out;
        // A slot of the player list may be null, which the condition skips.
        for (int32_t i = 0; i < db->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]))
                for (int32_t a = 0; a < p->awards.count; ++a)
                    if (const auto* award = static_cast<const PLAYER_AWARD*>(p->awards.items[a]);
                        award->league_id == top && award->season == season &&
                        ((award->award_id >= 4 && award->award_id <= 7) || award->award_id == 9))
                        out.emplace_back(p, award);
        return out;
    }

    // Messages are told apart by address: a set taken before a command shows which live messages
    // are new after it.
    std::set<const MAIL_MESSAGE*> live_messages() const
    {
        std::set<const MAIL_MESSAGE*> out;
        for (int32_t i = 0; i < db->messages.count; ++i)
            if (const auto* m = static_cast<const MAIL_MESSAGE*>(db->messages.items[i]); m != nullptr && !m->deleted)
                out.insert(m);
        return out;
    }

    // A file that cannot be opened gives an empty string, which then fails the comparison with
    // real output.
    static std::string read_golden(const char* name)
    {
        std::ifstream in(kwel_test::source_folder() + "/tests/pages/world/golden/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Every occurrence of what replaced by with.
std::string replace_all(std::string text, const std::string& what, const std::string& with)
{
    // An empty search string matches at any position, so the loop below would not end.
    if (what.empty())
        return text;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" by "aa" turns "ba" into "baa" and stops.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

TEST_F(VoteSeasonTest, ComputerBallotsGiveTheAwardsAndAnnounceTheAllStarRostersThatPlay)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    local_user.current_league_id = top;
    // Kept as a number because the league's own season year moves on when the simulation reaches
    // the next season.
    const int32_t season = league()->season_year;

    // The regular season and the playoffs, into the first day of the offseason.
    for (int32_t day = 0; day < 400 && league()->league_state != STATE_OFFSEASON; ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    // The loop above gives up after 400 days, so a season that does not finish fails here instead
    // of running forever.
    ASSERT_EQ(STATE_OFFSEASON, league()->league_state);
    // Every out of the season put a third of an inning on each of the nine fielders: a
    // club's innings are the same at every position, and they are the season's.
    for (int32_t t = 1; t <= db->teams.count; ++t)
    {
        const TEAM* club = db->get_team(t);
        // The affiliate's clubs and the all-star teams do not play this league's regular schedule.
        if (club == nullptr || club->league_id != top || club->allstar_team)
            continue;
        int32_t thirds[10] = {};
        // All players are scanned, not a club's present roster, since someone who fielded for the
        // club may have left it. Innings are stored as whole innings and spare thirds: 5 and 2
        // count as 5 * 3 + 2 = 17 thirds.
        for (int32_t i = 0; i < db->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]))
                for (int32_t r = 0; r < p->yearly_fielding_records.count; ++r)
                    if (const auto* line = static_cast<const BASIC_FIELDING_STATS*>(p->yearly_fielding_records.items[r]);
                        line->team_id == t && line->league_id == top && line->year == season && line->position >= 1 &&
                        line->position <= 9)
                        thirds[line->position] += line->ip * 3 + line->ipf;
        // The floor is 40 * 8 * 3 = 960 thirds, an average above eight innings a game. It keeps
        // the equalities below from passing on nine zeros.
        EXPECT_GT(thirds[1], GAMES_PER_TEAM * 8 * 3) << club->name.c_str();
        for (int32_t position = 2; position <= 9; ++position)
            EXPECT_EQ(thirds[1], thirds[position]) << club->name.c_str() << " at position " << position;
    }
    ASSERT_FALSE(league()->awards_given);
    for (int32_t type : {22, 23, 24, 25})
        EXPECT_TRUE(db->world->has_pending_event(type, top)) << type;
    // One list: season_awards builds a new vector on each call, so begin and end must come
    // from the same one.
    const auto season_awards_now = season_awards(season);
    // Type 9 is the all-star award, which the season has already been able to give; an empty list
    // passes too.
    ASSERT_TRUE(std::all_of(season_awards_now.begin(), season_awards_now.end(),
                            [](const auto& a) { return a.second->award_id == 9; }))
        << "no season award before the vote";
    const size_t all_star_awards = season_awards_now.size();

    // Indexed by type minus 22, so type 22 is at 0 and type 25 at 3. The finish must leave the
    // affiliate's events just as they were.
    bool affiliate_events[4];
    for (int32_t type : {22, 23, 24, 25})
        affiliate_events[type - 22] = db->world->has_pending_event(type, affiliate);
    VOTE_PAGE* page = open_vote_page(VOTE_TAB_AWARDS);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, page->handle_page(nullptr, VOTE_COMMAND_AWARD_COMPUTER, 0));
    // A copy, so the winners expected below stay fixed whatever the finish does to the page.
    const AWARD_BALLOT ballot = page->ballot;
    // The news is written from one sentence per award (the golden folder's text file),
    // so that the messages depend on the winners alone, not on the season's draws.
    kwel_test::write_file(paths.custom + "/text/english.xml",
                          kwel_test::read_file(kwel_test::source_folder() + "/tests/pages/world/golden/award_texts.xml"));
    // The engine is replaced after the new text file is written, because the file is read by the
    // load call that follows.
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    ASSERT_TRUE(g_text_engine->load_default_text_file());
    g_text_engine->reset_text_usage();
    // Taken directly before the finish, so any live message outside this set was posted by it.
    const std::set<const MAIL_MESSAGE*> before = live_messages();
    page->handle_page(nullptr, VOTE_COMMAND_AWARD_FINISH, 0);
    // The streamed part is evaluated only when the check fails, and then there is a first box to
    // show.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_TRUE(league()->awards_given);
    for (int32_t type : {22, 23, 24, 25})
    {
        EXPECT_FALSE(db->world->has_pending_event(type, top)) << type;
        EXPECT_EQ(affiliate_events[type - 22], db->world->has_pending_event(type, affiliate))
            << "the affiliate's own " << type;
    }

    // The ballot's player of each place, by the names the golden files use.
    std::map<int32_t, std::string> role_of;
    // The order has to match the first index of the ballot's places: 0 hitter, 1 pitcher, 2
    // rookie.
    const char* award_names[] = {"hitter", "pitcher", "rookie"};
    for (int32_t s = 0; s < 2; ++s)
    {
        // One player can hold several places, so the names are joined with a plus sign, as in
        // "hitter 0+glove 0.8".
        for (int32_t a = 0; a < 3; ++a)
            role_of[ballot.places[a][s][0]] += std::string(role_of[ballot.places[a][s][0]].empty() ? "" : "+") +
                                               award_names[a] + " " + std::to_string(s);
        // The ballot counts positions from 0 and the awards from 1, so index 5 becomes "glove 0.6"
        // in sub-league 0.
        for (int32_t position = 0; position < 9; ++position)
        {
            std::string& role = role_of[ballot.places[VOTE_AWARD_DEFENSE][s][position]];
            role += std::string(role.empty() ? "" : "+") + "glove " + std::to_string(s) + "." +
                    std::to_string(position + 1);
        }
    }
    // The award lines, one a line in a fixed order, each naming the ballot place its
    // winner came from.
    std::vector<std::string> lines;
    for (const auto& [player, award] : season_awards(season))
    {
        if (award->award_id == 9)
            continue;
        // Checked before the map is indexed, as indexing with an unknown id would add an empty
        // role.
        ASSERT_TRUE(role_of.count(player->id) != 0) << "an award for a player off the ballot: " << player->id;
        const int32_t s = award->sub_league_id;
        // Turns the award back into a ballot place name. An award of type 7 in sub-league 1 at
        // position 6 becomes "glove 1.6".
        std::string place = award->award_id == 4   ? "pitcher " + std::to_string(s)
                            : award->award_id == 5 ? "hitter " + std::to_string(s)
                            : award->award_id == 6 ? "rookie " + std::to_string(s)
                                                   : "glove " + std::to_string(s) + "." + std::to_string(award->position);
        // With a plus sign on both sides a place matches as a whole name and not as part of
        // another.
        const std::string roles = "+" + role_of[player->id] + "+";
        if (roles.find("+" + place + "+") == std::string::npos)
            place = "not his place: " + role_of[player->id];
        std::ostringstream line;
        // Years are written relative to the season and the club as "his club", so the golden file
        // does not depend on the starting year or on generated ids.
        line << "season+" << (award->season - season) << " year+" << (award->year - season) << " award "
             << int(award->award_id) << " sub-league " << s << " position " << int(award->position) << " team "
             << (award->team_id == player->team_id ? "his club" : std::to_string(award->team_id)) << ": " << place;
        lines.push_back(line.str());
    }
    // Sorting removes the dependence on the order of players in the database.
    std::sort(lines.begin(), lines.end());
    std::string award_lines;
    for (const std::string& l : lines)
        award_lines += l + "\n";
    EXPECT_EQ(read_golden("award_lines.txt"), award_lines);

    // The news the finish posted, with the names put in general terms; each award's
    // message links its winner.
    std::vector<std::string> news;
    std::set<int32_t> linked;
    for (const MAIL_MESSAGE* m : live_messages())
    {
        if (before.count(m) != 0)
            continue;
        // Unused link slots hold no positive id and are passed over.
        for (int32_t k = 0; k < MAIL_MESSAGE_LINKS; ++k)
            if (m->player_ids[k] > 0)
                linked.insert(m->player_ids[k]);
        std::string text = std::string(m->subject.c_str()) + "\n" + m->body.c_str();
        // Club links are replaced before the plain club names further down. A name replaced inside
        // a link first could leave markup that no longer matches.
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (const TEAM* team = db->get_team(t))
                text = replace_all(text, team->get_link_markup(true, false).c_str(), "{club}");
        // Whole links first, then full names, then last names: two winners may share one.
        for (int32_t form = 0; form < 3; ++form)
            for (const auto& [id, role] : role_of)
                if (const PLAYER* p = db->get_player(id))
                    text = replace_all(text,
                                       form == 0   ? std::string(p->get_link_markup(true).c_str())
                                       : form == 1 ? std::string(p->get_full_name(false).c_str())
                                                   : std::string(p->get_last_name()),
                                       "{player}");
        for (int32_t s = 0; s < league()->sub_leagues.count; ++s)
            text = replace_all(text, static_cast<const SUB_LEAGUE*>(league()->sub_leagues.items[s])->name.c_str(),
                               "{sub-league}");
        text = replace_all(text, league()->name.c_str(), "{league}");
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (const TEAM* team = db->get_team(t); team != nullptr && (team->league_id == top || team->league_id == affiliate))
            {
                // The full name goes before its parts; otherwise "Springfield Hawks" would end as
                // two placeholders instead of one.
                text = replace_all(text, std::string(team->name.c_str()) + " " + team->nickname.c_str(), "{club}");
                text = replace_all(text, team->nickname.c_str(), "{club}");
                text = replace_all(text, team->name.c_str(), "{club}");
            }
        news.push_back(text);
    }
    // The set holds an id once, so the count is 1 when any new message links the winner. The
    // fielding winners are not looked for here.
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t a = 0; a < 3; ++a)
            EXPECT_EQ(1u, linked.count(ballot.places[a][s][0])) << "award " << a << " of sub-league " << s;
    // The messages came out of a set ordered by address, which can differ between runs, so the
    // texts are sorted before the comparison.
    std::sort(news.begin(), news.end());
    std::string news_text;
    for (const std::string& n : news)
        news_text += n + "\n----\n";
    EXPECT_EQ(read_golden("award_news.txt"), news_text);

    // The days the automatic awards would have come give none.
    const size_t given = season_awards(season).size();
    // Each of the two sub-leagues gives three main awards and nine gloves, so the finish adds 24
    // to the all-star awards counted before it.
    EXPECT_EQ(all_star_awards + 2 * (3 + 9), given);
    for (int32_t day = 0; day < 14; ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    EXPECT_EQ(given, season_awards(season).size());

    // The next season, until the all-star vote opens one second after thirty days before
    // the game.
    const int32_t next = season + 1;
    // The date is read again on each call because it changes with the season, and the subtraction
    // works on a copy. For a game on July 15 the vote opens once the world's date is past June 15.
    auto vote_opens = [&]
    {
        CALENDAR_DATE opens = league()->allstar_date;
        opens.subtract_days(30);
        return league()->season_year == next && db->world->date.is_after(opens);
    };
    for (int32_t day = 0; day < 500 && !vote_opens(); ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    ASSERT_TRUE(vote_opens());
    // A copy, since the finish moves the league's own all-star date on to the following year.
    const CALENDAR_DATE game_date = league()->allstar_date;
    ASSERT_TRUE(db->world->has_pending_event(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, top));
    const size_t awards_before_vote = season_awards(next).size();
    page = open_vote_page(VOTE_TAB_ALL_STARS);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, page->handle_page(nullptr, VOTE_COMMAND_ALL_STAR_COMPUTER, 0));
    EXPECT_EQ(awards_before_vote, season_awards(next).size()) << "the computer's choice announces nothing";
    // Roster slots without a player hold no positive id and are left out; an unknown team gives an
    // empty set.
    auto roster_of = [&](int32_t team_id)
    {
        std::set<int32_t> ids;
        if (const TEAM* team = db->get_team(team_id))
            for (int32_t id : team->active_roster)
                if (id > 0)
                    ids.insert(id);
        return ids;
    };
    // Taken after the computer's choice and before the finish, then compared again once the game
    // has been played.
    const std::set<int32_t> chosen[2] = {roster_of(league()->allstar_team_id0), roster_of(league()->allstar_team_id1)};
    // A lower bound that rules out an empty or nearly empty roster, with which the later
    // comparisons would prove little.
    ASSERT_GE(chosen[0].size(), 20u);
    ASSERT_GE(chosen[1].size(), 20u);
    const std::set<const MAIL_MESSAGE*> before_announcement = live_messages();
    page = open_vote_page(VOTE_TAB_ALL_STARS);
    page->handle_page(nullptr, VOTE_COMMAND_ALL_STAR_FINISH, 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_FALSE(db->world->has_pending_event(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, top));
    // After the announcement the league's date already names next year's game, on the same month
    // and day. The game still to be played is therefore checked against the saved copy.
    EXPECT_EQ(game_date.get_year() + 1, league()->allstar_date.get_year());
    EXPECT_EQ(game_date.get_month(), league()->allstar_date.get_month());
    EXPECT_EQ(game_date.get_day(), league()->allstar_date.get_day());
    // Each chosen player with a club has his all-star award, once; the rosters' texts name them.
    size_t with_club = 0;
    // A chosen player without a club is left out of the count that the new awards must equal.
    for (const auto& roster : chosen)
        for (int32_t id : roster)
            if (const PLAYER* p = db->get_player(id); p != nullptr && p->team_id > 0)
            {
                ++with_club;
                // The two texts are joined before the search, so the name may stand in either
                // roster's text.
                EXPECT_NE(std::string::npos, (std::string(league()->allstar_text0.c_str()) +
                                              league()->allstar_text1.c_str())
                                                 .find(p->get_last_name()))
                    << p->id;
            }
    const size_t announced = season_awards(next).size() - awards_before_vote;
    // Equal totals mean that no award beyond one for each counted player was added.
    EXPECT_EQ(with_club, announced);
    int32_t announcements = 0;
    for (const MAIL_MESSAGE* m : live_messages())
        announcements += before_announcement.count(m) == 0 ? 1 : 0;
    EXPECT_GE(announcements, 1) << "the rosters' announcement is in the news";

    // Played on its date, by exactly the rosters announced; nothing announced again.
    const SCHEDULED_GAME* all_star_game = nullptr;
    // The vote opens less than thirty days before the game, so forty days are enough to reach it.
    // The schedule is searched after each day, and the loop ends on the day the game shows as
    // played.
    for (int32_t day = 0; day < 40 && all_star_game == nullptr; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                g != nullptr && !g->deleted && g->league_id == top && g->game_type == SCHEDULED_ALLSTAR_GAME &&
                g->year == next && g->played)
                all_star_game = g;
    }
    ASSERT_NE(nullptr, all_star_game) << "no all-star game was played";
    EXPECT_EQ(game_date.get_month(), all_star_game->month);
    EXPECT_EQ(game_date.get_day(), all_star_game->day);
    // Compared as sets, because which all-star team is at home does not matter here.
    const std::set<int32_t> sides{all_star_game->home_team, all_star_game->away_team};
    EXPECT_EQ((std::set<int32_t>{league()->allstar_team_id0, league()->allstar_team_id1}), sides);
    EXPECT_EQ(chosen[0], roster_of(league()->allstar_team_id0));
    EXPECT_EQ(chosen[1], roster_of(league()->allstar_team_id1));
    // Playing the game and the days before it must not hand out the awards a second time.
    EXPECT_EQ(awards_before_vote + announced, season_awards(next).size());
}

// Every text of a grid row, cells joined by "|".
std::string cell_text(WM_SCREEN_OBJECT* cell)
{
    // A cell is either a button or a script label, and any other object gives an empty text. A
    // null text is turned into an empty one, as a string cannot be built from a null pointer.
    if (auto* button = dynamic_cast<WM_BUTTON*>(cell))
        return button->get_text() != nullptr ? button->get_text() : "";
    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
        return label->text.value.text != nullptr ? label->text.value.text : "";
    return "";
}
// Adds a parent before its children, in child order. The test compares the rows in sequence, so
// this order has to agree with that of sub-leagues and divisions.
void collect_grids(WM_SCREEN_OBJECT* object, std::vector<WM_GRID*>& out)
{
    if (object == nullptr)
        return;
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        out.push_back(grid);
    for (WM_SCREEN_OBJECT* child : object->get_children())
        collect_grids(child, out);
}
// ".667", "1.000": three decimals without a leading zero.
std::string pct_text(int32_t w, int32_t l)
{
    char text[16];
    // A club without a game would divide by zero, so it gets 0.0, which comes out as ".000".
    std::snprintf(text, sizeof text, "%.3f", w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0);
    return text[0] == '0' ? std::string(text + 1) : std::string(text);
}
// Works in half games to stay with whole numbers: 1 gives ".5", 3 gives "1.5", 4 gives "2", and
// level with the leader gives a dash.
std::string games_behind_text(int32_t half_games)
{
    if (half_games == 0)
        return "-";
    std::string text = half_games >= 2 ? std::to_string(half_games / 2) : "";
    if (half_games % 2 != 0)
        text += ".5";
    return text;
}

// Twenty days of spring training: the standings tab shows every club's spring games as
// counted here from the schedule's results (games behind by the division's best win-loss
// difference), and every batting and pitching leader board lists only players who
// played in the league's spring, best first.
TEST_F(VoteSeasonTest, TwentySpringDaysGiveTheStandingsAndLeaderBoardsOfTheirGames)
{
    std::string error;
    ASSERT_TRUE(create(&error, true)) << error << " " << last_error();
    local_user.current_league_id = top;
    int32_t spring_days = 0;
    // Days before spring do not count: the counter rises only when the league is in state 1 after
    // the day has been played. The limit of 200 ends the loop if spring does not come.
    for (int32_t day = 0; day < 200 && spring_days < 20; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        if (league()->league_state == 1)
            ++spring_days;
    }
    ASSERT_EQ(20, spring_days);

    // The standings as the schedule's played spring games give them.
    std::map<int32_t, std::pair<int32_t, int32_t>> record; // team -> wins, losses
    int32_t spring_games = 0;
    for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            g != nullptr && !g->deleted && g->played && g->game_type == 2 && g->league_id == top)
        {
            ++spring_games;
            // The second score belongs to the home team, so home wins when it is the larger.
            const bool home_won = g->runs1 > g->runs0;
            (home_won ? record[g->home_team].first : record[g->home_team].second)++;
            (home_won ? record[g->away_team].second : record[g->away_team].first)++;
        }
    // Guards against comparing a table of zeros with another table of zeros.
    ASSERT_GT(spring_games, 20) << "the clubs played their spring";
    std::vector<std::string> expected;
    for (int32_t s = 0; s < league()->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league()->get_sub_league(s);
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const DIVISION* division = sub->get_division(d);
            // Each division's grid starts with a heading row, written here in the same six joined
            // cells as the club rows.
            expected.push_back(std::string(sub->name.c_str()) + " " + division->name.c_str() + "|W|L|PCT|GB|G");
            // Starts at the smallest value so the first club sets it even with a losing record.
            int32_t best = INT32_MIN;
            for (int32_t t = 0; t < division->teams.count; ++t)
            {
                const auto& [w, l] = record[division->get_team_id(t)];
                best = std::max(best, w - l);
            }
            std::vector<std::pair<int32_t, std::string>> rows; // half games behind, row
            for (int32_t t = 0; t < division->teams.count; ++t)
            {
                const TEAM* team = db->get_team(division->get_team_id(t));
                const auto& [w, l] = record[team->team_id];
                // The lead in win-loss difference equals twice the games behind. With a best of
                // 12-6, a club at 10-9 has a difference of 1 against 6, so 5 half games, shown as
                // "2.5".
                rows.emplace_back(best - (w - l), std::string(team->get_name(false).c_str()) + "|" +
                                                      std::to_string(w) + "|" + std::to_string(l) + "|" +
                                                      pct_text(w, l) + "|" + games_behind_text(best - (w - l)) +
                                                      "|" + std::to_string(w + l));
            }
            // A stable sort keeps clubs with equal differences in the division's own order, so
            // ties have one expected result.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& row : rows)
                expected.push_back(row.second);
        }
    }
    auto* page = new SPRING_PAGE();
    // The tab is chosen before the area is shown, since showing it builds the page's content.
    page->tab_item_id = SPRING_TAB_STANDINGS;
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    page = dynamic_cast<SPRING_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(nullptr, page);
    std::vector<WM_GRID*> grids;
    collect_grids(page->panel_frame, grids);
    std::vector<std::string> shown;
    // A grid gives null past its last row, which ends the inner loop.
    for (WM_GRID* grid : grids)
        for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
        {
            std::string line;
            for (int16_t c = 0; c < 6; ++c)
                line += (c > 0 ? "|" : "") + cell_text(grid->get_cell(c, row));
            shown.push_back(line);
        }
    // Row order counts as well as content, heading rows included.
    EXPECT_EQ(expected, shown);

    // The leader boards of both tabs.
    struct TAB
    {
        const std::vector<LEADER_BOARD_DESCRIPTOR>* boards;
        // 0 for batting and 1 for pitching; the same value goes to both ways of building a leader
        // list below.
        int32_t kind;
    } tabs[] = {{&get_batting_leader_boards(), 0}, {&get_pitching_leader_boards(1), 1}};
    for (const TAB& tab : tabs)
    {
        EXPECT_EQ(18u, tab.boards->size());
        for (const LEADER_BOARD_DESCRIPTOR& board : *tab.boards)
        {
            PTRARRAY list(64);
            // This is the fully sorted list, used as the reference for the partial pick further
            // down.
            league()->build_spring_leader_list(&list, board.code, 0, 0, tab.kind);
            EXPECT_GT(list.count, 0) << board.title;
            for (int32_t i = 0; i < list.count; ++i)
                EXPECT_TRUE(static_cast<PLAYER*>(list.items[i])->played_in_spring_training(top))
                    << board.title << " lists a player without a spring game";
            // A board that sorts only the places it shows lists them as the whole sort
            // does, ties in the same order, and keeps everyone else after them.
            SPRING_LEADER_POOL pool;
            // The pool is gathered from the league afresh for each board, apart from the list
            // built above.
            gather_spring_leader_pool(*league(), &pool);
            PTRARRAY head(64);
            constexpr int32_t shown_places = 5;
            pick_spring_leaders(*league(), &head, pool, board.code, 0, tab.kind, shown_places);
            // The partial pick must hold as many players as the full list, so nobody is dropped
            // behind the shown places.
            ASSERT_EQ(list.count, head.count) << board.title;
            // A list shorter than five is compared over its own length: with three players, three
            // places are checked.
            for (int32_t i = 0; i < std::min(shown_places, list.count); ++i)
                EXPECT_EQ(list.items[i], head.items[i]) << board.title << " place " << i + 1;
        }
    }
    // The remaining tabs are only opened, to show that each builds a spring page on played data.
    for (int32_t tab : {SPRING_TAB_BATTING, SPRING_TAB_PITCHING, SPRING_TAB_SORTABLE})
    {
        auto* leaders = new SPRING_PAGE();
        leaders->tab_item_id = tab;
        manager->show_area(AREA_CONTENT);
        EXPECT_NE(nullptr, dynamic_cast<SPRING_PAGE*>(WM_PAGE_BASE::get_current_page())) << tab;
    }
    // Covers the whole test, since the hooks collect errors from the world's creation onward.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace

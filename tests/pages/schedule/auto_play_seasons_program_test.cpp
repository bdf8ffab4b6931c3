// A new user's long road by auto-play: the shipped major-league quick-start copy with a
// manager on a major club, his stop settings as a new manager has them, played from 1
// January through two winters into the third season by the main menu's "Auto-Play until
// next Year" (the global callback's own loop of day steps), each stop shown by the page
// on screen as the program shows it and answered as a user answers it: the drafts
// completed from their page with the club set up by the computer, a designation that
// runs out settled on the club's Waivers & DFA tab, a club the winter left short set up
// by the computer as after the inaugural draft, a mail notice followed by a look at his
// mail, every other box closed with OK. Each stop shows one box, the first reason of its
// run (what else the run brought waits as mail, news or on his pages); the stops of each
// season are counted by what they tell, none told again without progress, and an injury
// stops him only for a player of his own club.
//
// Two steps of a chain, so that neither comes near the time limit: the first plays the
// first season and its winter and saves the game on 1 January; the second opens that
// save and plays the second season and its winter into the third. Their folder is
// test_work/auto_play_seasons under the working folder.
//
// Headless, with the program's own pages, stop service, day step and world: a whole
// world in a real window under the sanitizers would take far longer than a test may, and
// the boxes, their texts and their order are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/new_world.h"
#include "dialogs/application/shell_commands.h"
#include "gui/headless_gui.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/manager/manager_news_page.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/shell/entry_page_games.h"
#include "pages/world/rule5_draft_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "season/engine/human_roster_check.h"
#include "season/news/game_news_composers.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/report_and_award_composers.h"
#include "text/template_cache.h"
#include "text/text_engine.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/auto_play_stop.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"
#include "util/txt_file_cache.h"

namespace auto_play_seasons_program_test
{
namespace fs = std::filesystem;
namespace cmd = draft_page_commands;
constexpr int32_t MAJOR_LEAGUE_ID = 1;
constexpr intptr_t AUTO_PLAY_TO_NEXT_YEAR = -1020;

struct BOX
{
    std::string text;
    std::string date; // the world's date when it was shown
    int32_t year = 0;
};

// One run of "Auto-Play until next Year" that ended before its year did, and the boxes
// the page on screen showed for it.
struct STOP
{
    std::string date;
    int32_t year = 0;
    std::vector<std::string> boxes;
};

// What a box tells, for the record of the season.
std::string kind_of(const std::string& text)
{
    if (text.find(" suffered ") != std::string::npos)
        return "his player's injury";
    if (text.find("eligible to come off the DL") != std::string::npos)
        return "his player's return from the disabled list";
    // A draft that waits for him names itself on the box's next line.
    constexpr const char* unfinished = "The following event has not been finished yet:";
    if (text.rfind(unfinished, 0) == 0)
    {
        std::string event = text.substr(std::string(unfinished).size());
        event.erase(0, event.find_first_not_of(" \n"));
        return "unfinished event: " + event.substr(0, event.find('\n'));
    }
    std::string kind = text.substr(0, 48);
    std::replace(kind.begin(), kind.end(), '\n', ' ');
    return kind;
}

std::filesystem::path chain_folder()
{
    return std::filesystem::current_path() / "test_work" / "auto_play_seasons";
}

std::vector<BOX>* shown_boxes = nullptr;

// The stop boxes: what stopped a run, shown under "Attention!" by the page on screen.
// A page's own questions (the draft page's offer to set up the club) are not stops.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    if (shown_boxes != nullptr && db != nullptr && db->world != nullptr && title != nullptr &&
        std::string(title) == "Attention!")
    {
        const CALENDAR_DATE& d = db->world->date;
        shown_boxes->push_back({text != nullptr ? text : "",
                                std::to_string(d.get_year()) + "-" + std::to_string(d.get_month()) + "-" +
                                    std::to_string(d.get_day()),
                                d.get_year()});
    }
    static WM_SCREEN_OBJECT sentinel(false);
    return &sentinel;
}

// Bytes of every file under the folder.
uintmax_t folder_size(const std::string& path)
{
    uintmax_t total = 0;
    std::error_code failed;
    for (const auto& entry : fs::recursive_directory_iterator(path, failed))
        if (entry.is_regular_file(failed))
            total += entry.file_size(failed);
    return total;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

class AutoPlaySeasonsChain : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    std::vector<BOX> boxes;
    TEAM* club = nullptr;
    HUMAN_MANAGER* manager_record = nullptr;
    // The job offers he read behind the notices: the offering club and the day (yyyymmdd).
    std::vector<std::pair<int32_t, int32_t>> job_offers_read;
    // Year -> the subject of each piece of personal mail he found behind a notice.
    std::map<int32_t, std::map<std::string, int32_t>> mail_by_year;

    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        hooks_before = install_app_hooks(&hooks);
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_current_draft_league();
        reset_shell();
        install_shell();
        shell_services().show_start_screen = [] {};
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        for (const char* folder : {"database", "schedules", "templates", "text"})
            fs::copy(kwel_test::source_folder() + "/data/" + folder, paths.custom + "/" + folder,
                     fs::copy_options::recursive);
        reset_data_versions();
        reset_new_world_services();
        reset_pending_alert();
        reset_auto_play_stop_request();
        seed_random_generator(2008);
        // What start-up installs that writes the routines' letters and notices.
        install_game_news_composers();
        install_letter_and_notice_composers();
        install_report_and_award_composers(true);
        txt_file_cache = new TXT_FILE_CACHE();
        // The letters' subjects and bodies come from the shipped text file, as at start-up.
        g_text_engine = new TEXT_ENGINE();
        ASSERT_TRUE(g_text_engine->load_default_text_file());
        // The simple auto-play display: the main menu's command runs its days at once.
        local_user.auto_play_display = 0;
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        shown_boxes = &boxes;
        page_base_services().make_box = record_box;
    }
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        shown_boxes = nullptr;
        manager->close_all_dialogs(true);
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        reset_txt_file_cache();
        delete g_text_engine;
        g_text_engine = nullptr;
        install_report_and_award_composers(false);
        uninstall_letter_and_notice_composers();
        clear_templates();
        reset_databases();
        reset_new_world_services();
        reset_page_base_state();
        reset_page_registry();
        reset_current_draft_league();
        reset_shell();
        reset_pending_alert();
        reset_auto_play_stop_request();
        app_page_manager = nullptr;
        install_app_hooks(hooks_before);
        remove_path_variable("$SAVEDGAMES");
        reset_random_generator();
        reset_data_versions();
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    WM_PAGE_BASE* content()
    {
        frame();
        manager->show_area(AREA_CONTENT);
        manager->set_current_area(AREA_CONTENT);
        return WM_PAGE_BASE::get_current_page();
    }

    // The page on screen takes its frames: it shows what stopped the run and opens the
    // page the notice leads to.
    void show_frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            if (auto* page = dynamic_cast<PAGE_BASE*>(content()))
                page->monitor();
        content();
    }

    // The computer's set-up of the club and its farm clubs, as the draft page offers it.
    void set_up_club()
    {
        for (int32_t id = 1; id <= db->teams.count; ++id)
            if (TEAM* t = db->get_team(id);
                t != nullptr && t->deleted == 0 && (t->team_id == club->team_id || t->parent_team_id == club->team_id))
                t->run_computer_manager(false, false);
    }

    // A draft that waits for him, completed from its page: "Complete Draft" of the
    // draft page or of the Rule 5 draft page the notice opened.
    void complete_draft(int32_t league_id)
    {
        if (auto* rule5 = dynamic_cast<RULE5_DRAFT_PAGE*>(content()))
        {
            rule5->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_RUN_TO_END, 0);
            set_up_club();
            return;
        }
        set_current_draft_league_id(league_id);
        auto* page = dynamic_cast<DRAFT_PAGE*>(content());
        if (page == nullptr)
        {
            new DRAFT_PAGE(DRAFT_PAGE::TAB_RULES, 0);
            page = dynamic_cast<DRAFT_PAGE*>(content());
        }
        ASSERT_NE(page, nullptr);
        page->handle_page(nullptr, cmd::RUN_TO_END, 0);
        // The page asks whether the computer shall set up his club: yes.
        for (int32_t frames = 0; frames < 3; ++frames)
            if (auto* after = dynamic_cast<DRAFT_PAGE*>(content()); after != nullptr && !after->question_asked)
                after->monitor();
        if (auto* after = dynamic_cast<DRAFT_PAGE*>(content()); after != nullptr && after->question_asked)
            after->handle_page(nullptr, cmd::SET_UP_TEAM, 0);
        set_up_club();
    }

    // His designations that ran out, settled on the Waivers & DFA tab: each released.
    int32_t settle_designations()
    {
        int32_t settled = 0;
        for (int32_t i = 0; i < db->active_players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
            if (p != nullptr && p->designated_for_assignment != 0 && p->days_on_dfa_left == 0 &&
                p->claimed_team_id == 0 && p->team_id == club->team_id)
            {
                club->release_player(p, true);
                ++settled;
            }
        }
        return settled;
    }

    // Answers the last box as a user would; false when it asked for nothing he can do.
    void answer(const BOX& box)
    {
        if (contains(box.text, "The following event has not been finished yet"))
        {
            ASSERT_NO_FATAL_FAILURE(complete_draft(get_current_draft_league_id() > 0 ? get_current_draft_league_id()
                                                                                    : MAJOR_LEAGUE_ID));
        }
        else if (contains(box.text, "designated for assignment whose DFA time runs out today"))
        {
            auto* team_page = dynamic_cast<PAGE_BASE*>(content());
            ASSERT_NE(team_page, nullptr);
            EXPECT_EQ(team_page->page_id, 3) << "the DFA box leads to the club's page";
            EXPECT_GT(settle_designations(), 0);
        }
        else if (contains(box.text, "You have received a personal message!"))
        {
            // He looks at his mail, as the notice asks, and reads what is new: the next
            // letter is news again.
            for (int32_t i = 0; i < db->message_recipients.count; ++i)
            {
                auto* entry = static_cast<MESSAGE_RECIPIENT*>(db->message_recipients.items[i]);
                const auto* message = entry != nullptr && entry->manager_id == manager_record->id &&
                                              entry->is_read == 0 && entry->message_id > 0
                                          ? static_cast<const MAIL_MESSAGE*>(db->messages.items[entry->message_id - 1])
                                          : nullptr;
                if (message == nullptr || message->deleted != 0)
                    continue;
                const bool letter = message->distribution == MAIL_DISTRIBUTION_PERSONAL;
                const bool announcement = message->distribution == MAIL_DISTRIBUTION_NEWS &&
                                          message->human_manager_id == -1;
                if (message->action_id == MAIL_ACTION_JOB_OFFER)
                    job_offers_read.push_back({message->owner_id, message->date.get_year() * 10000 +
                                                                      message->date.get_month() * 100 +
                                                                      message->date.get_day()});
                if (letter || announcement)
                    ++mail_by_year[db->world->date.get_year()]
                                  [std::string(announcement ? "announcement: " : "letter: ") +
                                   std::string(message->subject.c_str()).substr(0, 40)];
                entry->is_read = 1;
            }
            new MANAGER_NEWS_PAGE(0);
            ASSERT_NE(dynamic_cast<MANAGER_NEWS_PAGE*>(content()), nullptr);
        }
        else if (contains(box.text, "illegal number of players") || contains(box.text, "missing in its lineup") ||
                 contains(box.text, "players on the active roster") || contains(box.text, "has not submitted"))
        {
            set_up_club(); // "Set Up Now": the computer manager's set-up, an answer to the box
            note_roster_notice_answered(club->team_id);
        }
    }

    // The game opened for a step: the shipped quick-start copy with his club given to a
    // new manager, or the game the first step saved with him at its helm.
    void open_first_game(const fs::path& saved)
    {
        const fs::path shipped = fs::absolute("data/quickstart_games");
        if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
            GTEST_SKIP() << "the build made no Majors.quick";
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved.string()));
        std::string problem;
        ASSERT_TRUE(copy_and_open_game(database_test_paths::folder_at_path(shipped.string()), "Majors.quick",
                                       "Long Road", false, &problem))
            << problem;
        for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
            if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && t->league_id == MAJOR_LEAGUE_ID &&
                                                                 contains(t->name.c_str(), "Seattle"))
                club = t;
        ASSERT_NE(club, nullptr);
        manager_record = new HUMAN_MANAGER();
        manager_record->set_first_name("Quinn", db);
        manager_record->set_last_name("Starter", db);
        // The road through his club's seasons: an owner who fires him after a bad one ends
        // the road early (the New Game dialog's "Cannot be fired", which a user may tick).
        manager_record->cannot_be_fired = 1;
        db->add_human_manager(manager_record);
        club->appoint_human_manager(manager_record);
        db->current_manager = manager_record;
        local_user.current_league_id = MAJOR_LEAGUE_ID;
        ASSERT_EQ(db->world->date.get_month(), 1);
    }

    void open_saved_game()
    {
        const fs::path first = chain_folder() / "first";
        ASSERT_TRUE(fs::exists(first / "Long Road.lg" / "world.dat")) << "the first step saved no game";
        std::error_code ec;
        fs::remove_all(chain_folder() / "second", ec);
        fs::create_directories(chain_folder() / "second");
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path((chain_folder() / "second").string()));
        std::string problem;
        ASSERT_TRUE(copy_and_open_game(database_test_paths::folder_at_path(first.string()), "Long Road.lg",
                                       "Long Road", false, &problem))
            << problem;
        // He logs in as the manager of his club.
        for (int32_t i = 0; i < db->human_managers.count && manager_record == nullptr; ++i)
            if (auto* m = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]);
                m != nullptr && m->team_id > 0 && contains(m->get_last_name(), "Starter"))
                manager_record = m;
        ASSERT_NE(manager_record, nullptr);
        club = db->get_team(manager_record->team_id);
        ASSERT_NE(club, nullptr);
        ASSERT_TRUE(contains(club->name.c_str(), "Seattle"));
        db->current_manager = manager_record;
        local_user.current_league_id = MAJOR_LEAGUE_ID;
    }

    // "Auto-Play until next Year" from the manager's home page, where a loaded game
    // starts, until done() holds; every box answered as a user answers it.
    template <typename DONE> void play_until(DONE done, intptr_t command = AUTO_PLAY_TO_NEXT_YEAR)
    {
        const int32_t home[2] = {-1, 1};
        ASSERT_TRUE(open_page_with_values(5, home, 2));
        ASSERT_NE(dynamic_cast<PAGE_BASE*>(content()), nullptr);
        for (int32_t runs = 0; runs < 250 && !done(); ++runs)
        {
            const int16_t year = db->world->date.get_year();
            const int8_t month = db->world->date.get_month();
            const size_t before = boxes.size();
            APP_FRAMEWORK::global_handle_callback(nullptr, command, 0);
            show_frames();
            // A run that did not reach its own end stopped, box or not.
            const bool to_its_end = db->world->date.get_year() != year ||
                                    (command != AUTO_PLAY_TO_NEXT_YEAR && db->world->date.get_month() != month);
            if (!to_its_end || boxes.size() > before)
            {
                STOP stop{boxes.size() > before ? boxes[before].date : std::string(), boxes.size() > before ? boxes[before].year : year, {}};
                for (size_t b = before; b < boxes.size(); ++b)
                    stop.boxes.push_back(boxes[b].text);
                stops.push_back(stop);
            }
            for (size_t b = before; b < boxes.size(); ++b)
                ASSERT_NO_FATAL_FAILURE(answer(boxes[b]));
            ASSERT_FALSE(HasFailure()) << "at " << db->world->date.get_year() << "-" << db->world->date.get_month();
        }
        ASSERT_TRUE(done()) << "the road did not get there";
    }

    // The season's stops: each shows one box, the first reason of its run; an injury or a
    // return stops him only for a player of his own club; none repeats the one before it
    // without progress. They are printed by kind, for the record of the run.
    void judge_season(int32_t year)
    {
        const std::string own = std::string("(") + club->get_name(false).c_str() + ")";
        std::map<std::string, int32_t> kinds;
        int32_t count = 0;
        const STOP* last = nullptr;
        for (const STOP& stop : stops)
        {
            if (stop.year != year)
                continue;
            ++count;
            EXPECT_EQ(stop.boxes.size(), 1u) << stop.date << ": a stop shows the first reason of its run, once";
            for (const std::string& text : stop.boxes)
            {
                ++kinds[kind_of(text)];
                if (contains(text, " suffered ") || contains(text, "eligible to come off the DL"))
                {
                    EXPECT_TRUE(contains(text, own.c_str())) << stop.date << ": " << text;
                }
                std::string line = text.substr(0, 100);
                std::replace(line.begin(), line.end(), '\n', ' ');
                std::printf("               %s  %s\n", stop.date.c_str(), line.c_str());
            }
            if (last != nullptr)
            {
                EXPECT_FALSE(last->boxes == stop.boxes && last->date == stop.date)
                    << "told again without progress on " << stop.date << ": " << stop.boxes.front();
            }
            last = &stop;
        }
        std::printf("[ measured ] %d: auto-play stopped %d times\n", year, count);
        for (const auto& [kind, n] : kinds)
            std::printf("               %3d  %s\n", n, kind.c_str());
        const auto mail = kinds.find("You have received a personal message!");
        // A mail notice only for letters that concern his club: about one a month.
        if (mail != kinds.end())
        {
            EXPECT_LE(mail->second, 14) << year;
        }
        if (const auto found = mail_by_year.find(year); found != mail_by_year.end())
        {
            std::printf("[ measured ] %d: personal mail behind the notices\n", year);
            for (const auto& [subject, n] : found->second)
                std::printf("               %3d  %s\n", n, subject.c_str());
        }
        EXPECT_FALSE(is_pending_alert());
        EXPECT_FALSE(get_auto_play_stop_request().pending);
    }

    std::vector<STOP> stops;
};

TEST_F(AutoPlaySeasonsChain, FirstSeasonAndItsWinter)
{
    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    fs::remove_all(chain_folder(), ec);
    fs::create_directories(chain_folder() / "first");
    ASSERT_NO_FATAL_FAILURE(open_first_game(chain_folder() / "first"));
    if (IsSkipped())
        return;
    const int16_t first_year = db->world->date.get_year();
    ASSERT_NO_FATAL_FAILURE(play_until([&] { return db->world->date.get_year() > first_year; }));
    // A season of every league's games kept (box scores and logs) in a folder a user's
    // disk holds without notice.
    const uintmax_t folder = folder_size(db->game_folder->get_path());
    std::printf("[ measured ] game folder after the first season: %.0f MB, %.0f s\n", static_cast<double>(folder) / 1e6,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_LT(folder, 200u * 1000u * 1000u);
    judge_season(first_year);
    // The next step goes on from here, as a user who saved and came back.
    ASSERT_TRUE(db->save_database(false));
}

TEST_F(AutoPlaySeasonsChain, SecondSeasonIntoTheThird)
{
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(open_saved_game());
    const int16_t second_year = db->world->date.get_year();
    ASSERT_EQ(db->world->date.get_month(), 1);
    // The generator's state is not part of a saved game: the year draws its own.
    seed_random_generator(2009);
    // Into the third season: its opening day has passed.
    ASSERT_NO_FATAL_FAILURE(play_until(
        [&]
        {
            const LEAGUE* major = db->get_league(MAJOR_LEAGUE_ID);
            return db->world->date.get_year() == second_year + 1 && major != nullptr && major->league_state == 2;
        }));
    std::printf("[ measured ] %.0f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    judge_season(second_year);
    judge_season(second_year + 1);
    if (!HasFailure())
    {
        std::error_code ec;
        fs::remove_all(chain_folder(), ec);
    }
}

// A manager his owner fired, auto-playing a month of the season: clubs offer him their
// jobs and each offer waits for his answer, so a run stops for an offer that is new since
// he last read his mail, once, and a club offers again only after three months.
class FiredManagerAutoPlay : public AutoPlaySeasonsChain
{
};

TEST_F(FiredManagerAutoPlay, JobOffersStopHimOnceADayOfNewOffers)
{
    ASSERT_NO_FATAL_FAILURE(open_first_game(saved_games));
    if (IsSkipped())
        return;
    club->fire_general_manager();
    ASSERT_EQ(manager_record->team_id, 0);
    constexpr intptr_t AUTO_PLAY_TO_NEXT_MONTH = -1019;
    // Four months by "Auto-Play until next Month": the clubs that want him offer at once,
    // and again when three months have passed.
    ASSERT_NO_FATAL_FAILURE(play_until([] { return db->world->date.get_month() >= 5; }, AUTO_PLAY_TO_NEXT_MONTH));
    std::map<int32_t, int32_t> offers_on_day;
    for (const auto& [team, day] : job_offers_read)
        ++offers_on_day[day];
    std::printf("[ measured ] %zu stops, %zu job offers read on %zu days\n", stops.size(), job_offers_read.size(),
                offers_on_day.size());
    for (const STOP& stop : stops)
        std::printf("               %s  %s\n", stop.date.c_str(), stop.boxes.empty() ? "-" : stop.boxes.front().c_str());
    int32_t mail_stops = 0;
    for (size_t i = 0; i < stops.size(); ++i)
    {
        const STOP& stop = stops[i];
        ASSERT_EQ(stop.boxes.size(), 1u) << stop.date;
        EXPECT_TRUE(i == 0 || stops[i - 1].date != stop.date) << "stopped twice on " << stop.date;
        if (stop.boxes.front() != "You have received a personal message!")
            continue;
        // Behind the notice: an offer made that day.
        ++mail_stops;
        int32_t y = 0, m = 0, d = 0;
        ASSERT_EQ(std::sscanf(stop.date.c_str(), "%d-%d-%d", &y, &m, &d), 3);
        EXPECT_GT(offers_on_day[y * 10000 + m * 100 + d], 0) << stop.date << ": no new offer behind the notice";
    }
    EXPECT_GT(mail_stops, 0);
    EXPECT_LE(mail_stops, static_cast<int32_t>(offers_on_day.size()));
    // A club offers once in three months, and his list keeps one entry a club, dated with
    // its latest offer.
    std::map<int32_t, int32_t> last_offer;
    for (const auto& [team, day] : job_offers_read)
    {
        if (const auto found = last_offer.find(team); found != last_offer.end())
        {
            CALENDAR_DATE a, b;
            a.set_date(found->second % 100, found->second / 100 % 100, found->second / 10000);
            b.set_date(day % 100, day / 100 % 100, day / 10000);
            EXPECT_GE(b.get_days_since(a), 90) << "club " << team << " offered again on " << day;
        }
        last_offer[team] = day;
    }
    std::map<int32_t, int32_t> entries;
    for (int32_t i = 0; i < manager_record->job_offers.count; ++i)
    {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(manager_record->job_offers.items[i]);
        ++entries[offer->team_id];
        if (const auto found = last_offer.find(offer->team_id); found != last_offer.end())
        {
            EXPECT_EQ(offer->date.get_year() * 10000 + offer->date.get_month() * 100 + offer->date.get_day(),
                      found->second)
                << "club " << offer->team_id;
        }
    }
    for (const auto& [team, count] : entries)
        EXPECT_EQ(count, 1) << "club " << team;
    EXPECT_FALSE(last_offer.empty()) << "no club offered him a job";
}
} // namespace auto_play_seasons_program_test

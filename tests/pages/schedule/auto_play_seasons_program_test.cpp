// A new user's long road by auto-play: the shipped major-league quick-start copy with a
// manager on a major club, his stop settings as a new manager has them, played from 1
// January through two winters into the third season by the main menu's "Auto-Play until
// next Year" (the global callback's own loop of day steps), each stop shown by the page
// on screen as the program shows it and answered as a user answers it: the drafts
// completed from their page with the club set up by the computer, a designation that
// runs out settled on the club's Waivers & DFA tab, a club the winter left short set up
// by the computer as after the inaugural draft, a mail notice followed by a look at his
// mail, every other box closed with OK. The boxes
// of each season are counted by what they tell; each is told once, none again without
// progress, and an injury stops him only for a player of his own club.
//
// Headless, with the program's own pages, stop service, day step and world: a whole
// world in a real window under the sanitizers would take far longer than a test may, and
// the boxes, their texts and their order are the same.
#include <gtest/gtest.h>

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

class AutoPlaySeasons : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    std::vector<BOX> boxes;
    TEAM* club = nullptr;
    HUMAN_MANAGER* manager_record = nullptr;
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
            set_up_club(); // "Set Up Now": the computer manager's set-up
    }
};

TEST_F(AutoPlaySeasons, TwoWintersIntoTheThirdSeasonStopOnlyForWhatConcernsHim)
{
    const fs::path shipped = fs::absolute("data/quickstart_games");
    if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
        GTEST_SKIP() << "the build made no Majors.quick";
    const auto started = std::chrono::steady_clock::now();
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
    // The manager's home page, where a loaded game starts.
    const int32_t home[2] = {-1, 1};
    ASSERT_TRUE(open_page_with_values(5, home, 2));
    ASSERT_NE(dynamic_cast<PAGE_BASE*>(content()), nullptr);
    const int16_t first_year = db->world->date.get_year();
    const int16_t third_year = static_cast<int16_t>(first_year + 2);
    ASSERT_EQ(db->world->date.get_month(), 1);

    // "Auto-Play until next Year" until the third season's opening day has passed.
    int32_t runs = 0;
    uintmax_t folder_after_first_season = 0;
    while (++runs < 400)
    {
        if (folder_after_first_season == 0 && db->world->date.get_year() > first_year)
            folder_after_first_season = folder_size(db->game_folder->get_path());
        const LEAGUE* major = db->get_league(MAJOR_LEAGUE_ID);
        if (db->world->date.get_year() == third_year && major != nullptr && major->league_state == 2)
            break;
        const size_t before = boxes.size();
        APP_FRAMEWORK::global_handle_callback(nullptr, AUTO_PLAY_TO_NEXT_YEAR, 0);
        show_frames();
        for (size_t b = before; b < boxes.size(); ++b)
            ASSERT_NO_FATAL_FAILURE(answer(boxes[b]));
        ASSERT_FALSE(HasFailure()) << "at " << db->world->date.get_year() << "-" << db->world->date.get_month();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("[ measured ] %d runs, %zu boxes, %.0f s\n", runs, boxes.size(), seconds);
    ASSERT_EQ(db->world->date.get_year(), third_year) << "the third season was not reached";
    // A season of every league's games kept (box scores and logs) in a folder a user's
    // disk holds without notice.
    std::printf("[ measured ] game folder after the first season: %.0f MB\n",
                static_cast<double>(folder_after_first_season) / 1e6);
    EXPECT_LT(folder_after_first_season, 200u * 1000u * 1000u);

    // Each season's boxes, by what they tell, for the record of the run.
    std::map<int32_t, std::map<std::string, int32_t>> by_year;
    const std::string own = std::string("(") + club->get_name(false).c_str() + ")";
    for (const BOX& box : boxes)
    {
        const bool hurt = contains(box.text, " suffered ");
        const bool back = contains(box.text, "eligible to come off the DL");
        const bool injury = hurt || back;
        std::string kind = hurt ? "his player's injury" : back ? "his player's return" : box.text.substr(0, 48);
        ++by_year[box.year][kind];
        // An injury or a return stops him only for a player of his own club.
        if (injury)
        {
            EXPECT_TRUE(contains(box.text, own.c_str())) << box.date << ": " << box.text;
        }
    }
    for (const auto& [year, kinds] : by_year)
    {
        int32_t total = 0;
        int32_t injuries = 0;
        for (const auto& [kind, count] : kinds)
        {
            total += count;
            if (kind == "his player's injury")
                injuries += count;
        }
        // The season's stops are measured and printed (its injuries apart: they stop him
        // by his settings' default limit, out at least 3 days, as many as they are); the
        // computer clubs' trade proposals, drafts, designations and returns from the
        // disabled list come as the season brings them.
        std::printf("[ measured ] %d: %d boxes, %d of them his players' injuries\n", year, total, injuries);
        // A mail notice only for letters that concern his club: about one a month.
        const auto mail = kinds.find("You have received a personal message!");
        if (mail != kinds.end())
        {
            EXPECT_LE(mail->second, 14) << year;
        }
        for (const auto& [kind, count] : kinds)
            std::printf("               %3d  %s\n", count, kind.c_str());
    }
    for (const auto& [year, subjects] : mail_by_year)
    {
        std::printf("[ measured ] %d: personal mail behind the notices\n", year);
        for (const auto& [subject, count] : subjects)
            std::printf("               %3d  %s\n", count, subject.c_str());
    }
    // Told once: no box repeats the one before it on the same day.
    for (size_t i = 1; i < boxes.size(); ++i)
    {
        EXPECT_FALSE(boxes[i].text == boxes[i - 1].text && boxes[i].date == boxes[i - 1].date)
            << "told again without progress on " << boxes[i].date << ": " << boxes[i].text;
    }
    EXPECT_FALSE(is_pending_alert());
    EXPECT_FALSE(get_auto_play_stop_request().pending);
}
} // namespace auto_play_seasons_program_test

// The schedule page's recap editor on a small world that played its first day and kept
// the box scores: "Write Recap" on a played game opens it empty with the news box
// checked; Save puts a hostile recap into the box score escaped with the clubs' names
// linked, keeps the headline with the game and posts the news; opened again it shows
// what was typed with the news box unchecked, and saving again changes nothing; Cancel
// writes nothing; a failing write keeps the old page and says so; in an online league a
// manager of neither club opens nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/league/edit_recap_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_check_box.h"
#include "html/browser.h"
#include "model/mail/mail_message.h"
#include "platform/data_file.h"
#include "reports/games/box_score_recap.h"
#include "reports/games/report_box_score_hooks.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/playbyplay/game_box_score_hooks.h"
#include "common/test_files.h"
#include "pages/schedule/schedule_page_commands.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/open_game.h"
#include "util/kept_game_file.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;

// A data file whose writes fail (a disk that is full).
class FAILING_DATA_FILE final : public DATA_FILE
{
  public:
    // Reports zero bytes written whatever the length asked for, so a writer that checks the answer
    // sees a short write. Only this step is replaced: opening still goes through the real folder.
    int32_t write(const void*, int32_t) override { return 0; }
};
// An opener in the form install_recap_file_opener takes. The file object is made first and filled
// in by the folder; when the folder cannot open it, it is deleted here and the answer is null.
// Otherwise the caller gets the raw pointer.
DATA_FILE* open_failing(const FOLDER& folder, const char* name)
{
    auto* file = new FAILING_DATA_FILE();
    if (!folder.open_data_file_into(name, DATA_FILE_CREATE, 0, file))
    {
        delete file;
        return nullptr;
    }
    return file;
}

class ScheduleRecapEditor : public SchedulePagesTest
{
  protected:
    // The hooks found at the start of the test, put back by TearDown so that the next test in the
    // process meets them again.
    OPEN_GAME_HOOKS* open_game_before = nullptr;
    // Stays null until SetUp finds a played game; the search loop there stops on this being set.
    SCHEDULED_GAME* game = nullptr;
    std::string page_path;
    // The box score as its readers get it.
    std::string page_text() const
    {
        // Read by bare file name through the kept-file reader, not from page_path directly. A
        // failed read is recorded without ending the test.
        std::string text;
        EXPECT_TRUE(read_kept_file(*get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES),
                                   fs::path(page_path).filename().c_str(), &text));
        return text;
    }

    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        // The recording answers, hooks and templates all have to be in place before simulate_until
        // below, because the box score page is expected on disk as soon as the day has been
        // played.
        install_game_recording_answers();
        // Passing null takes the present hooks out and answers them; the next call then installs
        // the database's own.
        open_game_before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
        install_report_box_score_hooks();
        fs::create_directories(paths.custom + "/templates");
        for (const auto& entry : fs::directory_iterator(kwel_test::source_folder() + "/data/templates"))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), paths.custom + "/templates/" + entry.path().filename().string(),
                              fs::copy_options::overwrite_existing);
        simulate_until(make_date(2, 4, 2010));
        // Takes the first played game and steps over null entries in the list.
        for (int32_t i = 0; i < world()->scheduled_games.count && game == nullptr; ++i)
            if (auto* g = static_cast<SCHEDULED_GAME*>(world()->scheduled_games.items[i]); g != nullptr && g->played)
                game = g;
        ASSERT_NE(game, nullptr);
        // The page's name comes from the game's number: game 12 has game_box_12.html.
        page_path = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES)->get_path(
            ("game_box_" + std::to_string(game->game_id) + ".html").c_str());
        ASSERT_TRUE(fs::exists(page_path)) << "a plain page of the site";
        new LEAGUE_SCHEDULE_PAGE();
        schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
        ASSERT_NE(schedule, nullptr);
    }
    void TearDown() override
    {
        // Takes out the opener a test may have set; left in place, the failing one would spoil the
        // saves of later tests.
        install_recap_file_opener(nullptr);
        manager->close_all_dialogs(true);
        // Walks a copy of the list, since removing an editor changes the list itself. An editor is
        // still here when a failed ASSERT left the test before its close().
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (dynamic_cast<EDIT_RECAP_DIALOG*>(o) != nullptr)
            {
                o->remove_top_level_object(o, false, false);
                delete o;
            }
        install_game_box_score_hooks(nullptr);
        install_open_game_hooks(open_game_before);
        free_html_style_cache();
        SchedulePagesTest::TearDown();
    }

    // "Write Recap" as the game's box sends it; the editor it opened, or null.
    EDIT_RECAP_DIALOG* open_editor()
    {
        schedule->handle_page(nullptr, SCHEDULE_EDIT_RECAP, game->game_id);
        // The last editor in the list wins. The tests close one before opening the next, so there
        // is no older one to mistake for it.
        EDIT_RECAP_DIALOG* found = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<EDIT_RECAP_DIALOG*>(o))
                found = d;
        return found;
    }
    // Fills each field and then sends the command that goes with it, as an edit by the user would,
    // so the dialog takes the new text over. The callback is static and gets its dialog as an
    // integer made from the pointer.
    static void type(EDIT_RECAP_DIALOG* dialog, const char* headline, const std::string& text)
    {
        const auto self = reinterpret_cast<intptr_t>(dialog);
        dialog->headline_edit->set_text(headline);
        EDIT_RECAP_DIALOG::handle_callback(dialog->headline_edit, self, EDIT_RECAP_DIALOG::HEADLINE_COMMAND);
        dialog->text_box->set_text(text.c_str());
        EDIT_RECAP_DIALOG::handle_callback(dialog->text_box, self, EDIT_RECAP_DIALOG::TEXT_COMMAND);
    }
    // The answer only asks for the dialog to be closed. It stays in the list and usable until
    // close() is called.
    static WM_RESULT_CODE press(EDIT_RECAP_DIALOG* dialog, int32_t command)
    {
        return EDIT_RECAP_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), command);
    }
    // Off the list first, then freed, so the list never holds a dead pointer. The caller's pointer
    // must not be used afterwards.
    static void close(EDIT_RECAP_DIALOG* dialog)
    {
        dialog->remove_top_level_object(dialog, false, false);
        delete dialog;
    }
    // News items whose subject holds the text (the subject is kept as plain text).
    int32_t news_count(const char* part) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->messages.count; ++i)
            if (const auto* m = static_cast<const MAIL_MESSAGE*>(database->messages.items[i]);
                m != nullptr && m->distribution == MAIL_DISTRIBUTION_NEWS &&
                std::string(m->subject.c_str()).find(part) != std::string::npos)
                ++n;
        return n;
    }
    // The page from the start marker up to, but without, the end marker; empty when either is
    // missing. An empty block would pass the checks that something is absent, so a test also needs
    // one that something is present.
    std::string recap_block() const
    {
        const std::string page = page_text();
        const size_t start = page.find("<!--RECAP_START-->");
        const size_t end = page.find("<!--RECAP_END-->");
        return start == std::string::npos || end == std::string::npos ? "" : page.substr(start, end - start);
    }

    LEAGUE_SCHEDULE_PAGE* schedule = nullptr;
};

TEST_F(ScheduleRecapEditor, SavedRecapIsEscapedLinkedPostedAndReadBackAsTyped)
{
    EDIT_RECAP_DIALOG* dialog = open_editor();
    ASSERT_NE(dialog, nullptr) << "Write Recap opened nothing";
    EXPECT_STREQ(dialog->headline.c_str(), "");
    EXPECT_STREQ(dialog->recap_text.c_str(), "");
    EXPECT_TRUE(dialog->send_as_news);
    ASSERT_NE(dialog->news_box, nullptr);
    EXPECT_TRUE(dialog->news_box->checked);
    EXPECT_EQ(dialog->headline_edit->max_length, 50);
    const TEAM* home = database->get_team(game->home_team);
    ASSERT_NE(home, nullptr);
    const std::string home_name = home->get_name(true).c_str();
    // Holds a tag, an ampersand, both kinds of quote, a line break, a link of the writer's own and
    // the home club's name, each of which the save has to treat differently or give back
    // unchanged.
    const std::string typed =
        "<script>alert(1)</script> & \"O'Neil\"\nThe " + home_name + " won <a href=\"x.html\">here</a>.";
    type(dialog, "Big <b>win</b>", typed);
    EXPECT_EQ(press(dialog, EDIT_RECAP_DIALOG::SAVE_COMMAND), WM_RESULT_CLOSE_TOP_LEVEL);
    close(dialog);
    const std::string block = recap_block();
    EXPECT_EQ(block.find("<script>"), std::string::npos) << block;
    EXPECT_EQ(block.find("<b>"), std::string::npos) << block;
    EXPECT_EQ(block.find("href=\"x.html\""), std::string::npos) << block;
    // The words inside the tag survive: the recap is escaped, not stripped.
    EXPECT_NE(block.find("alert(1)"), std::string::npos) << block;
    EXPECT_NE(block.find("<BR>"), std::string::npos) << block;
    EXPECT_NE(block.find("team_" + std::to_string(home->team_id) + ".html"), std::string::npos)
        << "the home club's name is no link: " << block;
    // The game keeps the headline as typed; only the page holds it escaped.
    EXPECT_STREQ(game->recap.c_str(), "Big <b>win</b>");
    // The part searched for ends before the tag, so the count does not depend on how the subject
    // renders the markup.
    EXPECT_EQ(news_count("Big "), 1);

    // Opened again: exactly what was typed, and no second news item.
    EDIT_RECAP_DIALOG* again = open_editor();
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->headline.c_str(), "Big <b>win</b>");
    EXPECT_EQ(std::string(again->recap_text.c_str()), typed);
    EXPECT_FALSE(again->send_as_news);
    EXPECT_FALSE(again->news_box->checked);
    // Compared whole: if reading back left an "&amp;" in the text, the second save would turn it
    // into "&amp;amp;" and the pages would differ.
    const std::string page_before = page_text();
    EXPECT_EQ(press(again, EDIT_RECAP_DIALOG::SAVE_COMMAND), WM_RESULT_CLOSE_TOP_LEVEL);
    close(again);
    EXPECT_EQ(page_text(), page_before) << "a second save escaped the recap again";
    EXPECT_EQ(news_count("Big "), 1);
}

TEST_F(ScheduleRecapEditor, CancelWritesNothing)
{
    const std::string before = page_text();
    EDIT_RECAP_DIALOG* dialog = open_editor();
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Not kept", "Never saved");
    EXPECT_EQ(press(dialog, EDIT_RECAP_DIALOG::CANCEL_COMMAND), WM_RESULT_CLOSE_TOP_LEVEL);
    close(dialog);
    EXPECT_EQ(page_text(), before);
    EXPECT_STREQ(game->recap.c_str(), "");
    EXPECT_EQ(news_count("Not kept"), 0);
}

TEST_F(ScheduleRecapEditor, AFailedWriteKeepsTheOldPageAndSaysSo)
{
    // An older save's plain page, which is rewritten plain through the opener.
    const std::string plain = page_text();
    // With any compressed copy gone, the plain page written next is the one in use. Removing a
    // file that is not there is no error.
    fs::remove(page_path + ".gz");
    kwel_test::write_file(page_path, plain);
    const std::string before = page_text();
    // Set only after the plain page is written, so the failure falls on the save alone.
    install_recap_file_opener(open_failing);
    EDIT_RECAP_DIALOG* dialog = open_editor();
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Lost", "On a full disk");
    // Emptied just before the save, so the one error counted below is the save's own.
    hooks.errors.clear();
    EXPECT_FALSE(dialog->save_recap());
    close(dialog);
    EXPECT_EQ(page_text(), before);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_NE(hooks.errors[0].find("EDIT_RECAP_DIALOG::"), std::string::npos) << hooks.errors[0];
    // Anything in the folder with another ending counts as a leftover of the failed write.
    for (const auto& entry : fs::directory_iterator(fs::path(page_path).parent_path()))
        EXPECT_TRUE(entry.path().extension() == ".html" || entry.path().extension() == ".gz")
            << entry.path() << " was left behind";
}

TEST_F(ScheduleRecapEditor, InAnOnlineLeagueOnlyTheClubsManagersAndTheCommissionerWrite)
{
    world()->online_league_mode = 1;
    world()->password = "secret";
    world()->unlocked = 0;
    // With commissioner mode off, the manager's club is all that changes between the two cases.
    human->set_commissioner_mode(false);
    struct CASE
    {
        bool own_club;
        bool opens;
    };
    for (const CASE c : {CASE{false, false}, CASE{true, true}})
    {
        SCOPED_TRACE(c.own_club);
        // The lowest club number not in this game: clubs 1 and 2 give 3, clubs 2 and 5 give 1.
        int32_t other = 1;
        while (other == game->home_team || other == game->away_team)
            ++other;
        human->team_id = c.own_club ? game->home_team : other;
        EDIT_RECAP_DIALOG* dialog = open_editor();
        EXPECT_EQ(dialog != nullptr, c.opens);
        if (dialog != nullptr)
            close(dialog);
        // The game's box offers the link only where it opens the editor.
        WM_SCRIPT* box = schedule->create_day_games(game);
        EXPECT_EQ(has_text(texts_of(box), "Write Recap "), c.opens);
        delete box;
    }
    // A played game only.
    SCHEDULED_GAME* unplayed = nullptr;
    for (int32_t i = 0; i < world()->scheduled_games.count && unplayed == nullptr; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(world()->scheduled_games.items[i]); g != nullptr && !g->played)
            unplayed = g;
    ASSERT_NE(unplayed, nullptr);
    EXPECT_FALSE(may_edit_game_recap(unplayed));
}
} // namespace

/*
 * Provides the test base that runs news composers against generated texts and compares what they
 * post with a stored file. SetUp loads the texts, installs the composers and settles which club a
 * human runs. Each call of record runs one case, recognises its messages by the growth of the
 * message list and appends them to one dump. expect_golden compares or rewrites that whole dump,
 * so it belongs after the last case of a test. Scripted random draws keep the wording choices of a
 * case fixed.
 */
#pragma once
// The news fixture with the text file every report, letter and award composer asks:
// each text names its category and its objects ("#83 team=<Alpha Ants:team#1>
// person=... string=..."), so a golden file shows which category a message took and
// what it was handed. Cases dump every message they post, field by field, into one
// golden file per family under tests/season/news/golden; KWEL_UPDATE_GOLDEN=1 rewrites
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/test_files.h"
#include "common/test_support.h"
#include "model/mail/message_recipient.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_report_text_categories.h"
#include "news_fixture.h"
#include "platform/text_file.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_and_award_composers.h"
#include "util/random_numbers.h"

namespace report_news_fixture
{
// nth is the occurrence of a kind within one category, counted from 1. Persons and teams have two
// forms, so a second or later one reads slot 2, while strings are numbered freely: the third gives
// " string3=[%string#3]". With links_only, leagues and sub-leagues shrink to a bare word without a
// placeholder.
inline std::string token_of(int32_t kind, int32_t nth, bool links_only)
{
    switch (kind)
    {
    case text_slot::PERSON:
        return nth == 1 ? " person=[%personlink]" : " person2=[%personlink#2]";
    case text_slot::TEAM:
        return nth == 1 ? " team=[%teamlink nickname]" : " team2=[%team#2link nickname]";
    case text_slot::LEAGUE:
        return links_only ? " league" : " league=[%league name]";
    case text_slot::SUBLEAGUE:
        return links_only ? " subleague" : " subleague=[%subleague name]";
    case text_slot::STRING:
        return nth == 1 ? " string=[%string]"
                        : " string" + std::to_string(nth) + "=[%string#" + std::to_string(nth) + "]";
    case text_slot::GAME:
        return " game";
    default:
        return "";
    }
}

// One text per category: "#id" and a token per object slot.
inline std::string make_text_file(bool links_only)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE>\n";
    const auto add = [&](const TEXT_CATEGORY_USE* uses, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const TEXT_CATEGORY_USE& use = uses[i];
            std::string text = "#" + std::to_string(use.id);
            // Counts the occurrences of each kind and starts again at zero for the next category.
            // The kind is the index, so kinds must stay below 16.
            int32_t nth[16] = {};
            for (int32_t kind : use.kinds)
                if (kind != text_slot::NONE)
                    text += token_of(kind, ++nth[kind], links_only);
            // The text ends up in a double-quoted XML attribute, where a raw quote would end the
            // value and a raw < is not allowed.
            std::string escaped;
            for (char c : text)
                escaped += c == '"'   ? std::string("&quot;")
                           : c == '<' ? std::string("&lt;")
                                      : std::string(1, c);
            // Category 83 gets one text object with the id 8301, so object ids stay distinct as
            // long as category ids are.
            xml += "<TEXT_CATEGORY id=\"" + std::to_string(use.id) + "\">\n  <TEXT_OBJECT id=\"" +
                   std::to_string(use.id * 100 + 1) + "\" text=\"" + escaped + "\"/>\n</TEXT_CATEGORY>\n";
        }
    };
    add(NEWS_TEXT_CATEGORIES, std::size(NEWS_TEXT_CATEGORIES));
    add(SCOUTING_TEXT_CATEGORIES, std::size(SCOUTING_TEXT_CATEGORIES));
    return xml + "</TEXT_FILE>\n";
}

// The same path is read for the comparison and written by an update, so a rewrite replaces the
// very file the next run compares with.
inline std::string golden_path(const std::string& family)
{
    return kwel_test::source_folder() + "/tests/season/news/golden/" + family + ".txt";
}

// Alpha is run by a human manager and Beta is not, so one fixture covers both mail that has a
// recipient and mail that has none.
class ReportNewsTest : public news_fixture::NewsTest
{
  protected:
    // Collects the cases of one test in the order they run; changing that order changes the golden
    // file.
    std::string dump;
    HUMAN_MANAGER* hank = nullptr; // the current user, without a club
    COACH* scout = nullptr;        // Sam Scout of Alpha

    void SetUp() override
    {
        NewsTest::SetUp();
        // Reset here and again in TearDown, so that draws scripted by one test cannot reach the
        // next.
        reset_random_generator();
        load_test_texts(false);
        install_report_and_award_composers(true);
        // Manager 1 and coach 2 have to exist once the base SetUp is done: hank is dereferenced a
        // few lines further down.
        hank = database->get_human_manager(1);
        scout = database->get_coach(2);
        // The flag and the manager's id belong together; a flag with an id that names no manager
        // gives the club no recipient.
        alpha->human_team = 1;
        alpha->human_id = hank->id;
        beta->human_team = 0;
        beta->human_id = 0;
        alpha->sub_league_id = 0;
        beta->sub_league_id = 0;
        atlantic->abbr = "ATL";
        // He follows the league's news, so news items name their response flag too.
        hank->league_id = news_fixture::ATLANTIC;
        pacific->abbr = "PAC";
    }

    void TearDown() override
    {
        // Undoes the install of SetUp while the base fixture is still standing.
        install_report_and_award_composers(false);
        reset_random_generator();
        NewsTest::TearDown();
    }

    void load_test_texts(bool links_only)
    {
        // The file has to be on disk before the new engine is asked to load it by name.
        kwel_test::write_file(paths.custom + "/text/report_news_texts.xml", make_text_file(links_only));
        fresh_text_engine();
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(g_text_engine->load_named_text_file("report_news_texts.xml"));
        g_text_engine->reset_text_usage();
    }

    void load_shipped_texts()
    {
        // Copies the shipped file into the test's own custom folder, so the default load reads the
        // real texts without touching the source file.
        kwel_test::write_file(paths.custom + "/text/english.xml",
                              kwel_test::read_file(kwel_test::source_folder() + "/data/text/english.xml"));
        fresh_text_engine();
        ASSERT_TRUE(g_text_engine->load_default_text_file());
        g_text_engine->reset_text_usage();
    }

    // Queues draws that make get_random_number(n) answer k, one {k, n} pair a draw.
    static void script_choices(const std::vector<std::pair<int32_t, int32_t>>& choices)
    {
        // Each raw value is the middle of slice k out of n equal slices of the draw range, with k
        // counted from 1. For {2, 3} that is (2 * 2 - 1) / (2 * 3), half of RANDOM_DRAW_MAX.
        // Aiming at the middle keeps rounding from tipping a draw into a neighbouring slice. The
        // product is formed in 64 bits before the division brings it back into range.
        std::vector<int32_t> raw;
        for (const auto& [k, n] : choices)
            raw.push_back(
                static_cast<int32_t>((static_cast<int64_t>(k) * 2 - 1) * RANDOM_DRAW_MAX / (2 * n)));
        script_random_draws(raw);
    }

    // The index must lie below messages.count; callers count up from the value taken before a case
    // posted.
    MAIL_MESSAGE* message_at(int32_t index) const
    {
        return static_cast<MAIL_MESSAGE*>(database->messages.items[index]);
    }

    // The response flag sits on the recipient entry and not on the message, so the list is
    // searched by message id. The first entry that is not deleted decides, and -1 keeps "no
    // recipient" apart from a flag of 0.
    int32_t response_needed(const MAIL_MESSAGE& message) const
    {
        for (int32_t i = 0; i < database->message_recipients.count; ++i)
        {
            const auto* r = static_cast<const MESSAGE_RECIPIENT*>(database->message_recipients.items[i]);
            if (r != nullptr && r->message_id == message.message_id && r->is_deleted == 0)
                return r->high_priority;
        }
        return -1; // delivered to nobody
    }

    // Unused zeros are written too: the values 3, 0, 7 give "3,0,7", so a golden line also shows
    // which slot an id took.
    static std::string ids(const int32_t* values, int32_t count)
    {
        std::string out;
        for (int32_t i = 0; i < count; ++i)
            out += (i ? "," : "") + std::to_string(values[i]);
        return out;
    }

    // The counts 5, 5 and 2 must not exceed the sizes of the message's id arrays. Adding, renaming
    // or reordering a field here changes the golden files of each family that posts a message.
    std::string describe(const MAIL_MESSAGE& m) const
    {
        return "distribution=" + std::to_string(m.distribution) + " category=" + std::to_string(m.category) +
               " sender=" + std::to_string(m.sender_type) + "/" + std::to_string(m.owner_id) +
               " recipient=" + std::to_string(m.human_manager_id) + " players=" + ids(m.player_ids, 5) +
               " teams=" + ids(m.team_ids, 5) + " leagues=" + ids(m.league_ids, 2) +
               " action=" + std::to_string(m.action_id) + " response=" + std::to_string(response_needed(m)) +
               " notify=" + std::to_string(m.notify) + " date=" + std::to_string(m.date.get_day()) + "/" +
               std::to_string(m.date.get_month()) + "/" + std::to_string(m.date.get_year()) + " " +
               std::to_string(m.date.get_hour()) + ":" + std::to_string(m.date.get_minute()) + ":" +
               std::to_string(m.date.get_second()) + "\nsubject: " + m.subject.c_str() +
               "\nbody: " + m.body.c_str() + "\n";
    }

    // Runs the case and writes what it posted (or "(nothing)") under its name.
    template <class F> int32_t record(const std::string& name, F&& post)
    {
        // With 10 messages before and 3 posted, indexes 10 to 12 are written and 3 is returned.
        // This relies on a case appending to the list and not removing from it.
        const int32_t before = database->messages.count;
        post();
        dump += "== " + name + "\n";
        if (database->messages.count == before)
            dump += "(nothing)\n";
        for (int32_t i = before; i < database->messages.count; ++i)
            dump += describe(*message_at(i));
        return database->messages.count - before;
    }

    void expect_golden(const std::string& family) const
    {
        const std::string path = golden_path(family);
        // The messages hold the internal text form; the golden files are UTF-8 text, as
        // the pages that show the messages are.
        const std::string dump = convert_internal_to_utf8(this->dump.c_str());
        const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
        // The null check has to come first, since a std::string cannot be built from a null
        // pointer. Just the exact value "1" rewrites; any other value still compares.
        if (update != nullptr && std::string(update) == "1")
        {
            kwel_test::write_file(path, dump);
            return;
        }
        const std::string golden = kwel_test::read_file(path);
        if (golden == dump)
            return;
        // Finds the first byte that differs. When one text is the beginning of the other, the
        // search stops at the end of the shorter one.
        size_t at = 0;
        while (at < golden.size() && at < dump.size() && golden[at] == dump[at])
            ++at;
        // Shows up to 200 bytes of context before the difference: one at byte 1000 prints bytes
        // 800 to 1199 of each text. The start cannot pass the end of either text, so substr does
        // not throw.
        const size_t from = at > 200 ? at - 200 : 0;
        ADD_FAILURE() << family << " differs from its golden file at byte " << at << "\n--- actual:\n"
                      << dump.substr(from, 400) << "\n--- golden:\n"
                      << golden.substr(from, 400) << "\n(KWEL_UPDATE_GOLDEN=1 rewrites it)";
    }

    // A report of Sam's organisation (Alpha) on the player.
    SCOUTING_REPORT* add_report(PLAYER* p, int32_t ability, int32_t potential, int32_t scout_id = 2)
    {
        auto* report = new SCOUTING_REPORT();
        report->player_id = p->id;
        report->scout_id = scout_id;
        // Fixed to Alpha, whichever scout_id the caller passes.
        report->team_id = 1;
        report->ability_grade = ability;
        report->potential_grade = potential;
        database->add_scouting_report(report);
        return report;
    }

    PLAYER* add_player(const char* first, const char* last, int32_t team_id, uint8_t position, int16_t age)
    {
        auto* p = new PLAYER();
        p->set_first_name(first, database);
        p->set_last_name(last, database);
        database->add_player(p);
        // The league is Atlantic even with team id 0, which is how tests make draftees and other
        // players without a club.
        p->assign_to_team(team_id, team_id, ATLANTIC_ID);
        p->position = position;
        // A pitcher starts with role 11, which the case names call a starter; tests that want a
        // reliever (12) or a closer (13) overwrite it afterwards.
        p->role = position == 1 ? 11 : 0;
        p->age = age;
        database->rebuild_active_players();
        return p;
    }

    static constexpr int32_t ATLANTIC_ID = news_fixture::ATLANTIC;
};

// Every message the shipped text file gives these composers reads whole.
inline void expect_readable(const MAIL_MESSAGE& m, const std::string& what)
{
    // Subject and body are searched together for an error mark or a placeholder left unfilled. The
    // subject must also hold some text, while an empty body passes.
    const std::string all = std::string(m.subject.c_str()) + "\n" + m.body.c_str();
    EXPECT_EQ(all.find("#Error"), std::string::npos) << what << ": " << all;
    EXPECT_EQ(all.find("[%"), std::string::npos) << what << ": " << all;
    EXPECT_GT(m.subject.length(), 0) << what;
}
} // namespace report_news_fixture

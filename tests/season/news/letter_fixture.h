/*
 * Runs tables of named calls against a test database and turns the mail messages they post into
 * plain text, which is compared byte for byte with a stored golden file. A case is a name and a
 * closure; run_cases calls them one after another, picks up the messages each call added, and has
 * describe_message print them. The cases of one table share one database, so what a case changes
 * stays in force for the later ones unless it is undone. expect_golden then compares the joined
 * text, or writes it when the golden files are being renewed.
 */
#pragma once
// The news fixture for the letters and notices: Alpha (team 1) is run by Hank Human
// (manager 1), Beta (team 2) by the computer; the text file of the tests, whose texts
// name their category and the objects they were given; and the golden files, one per
// family, that each table of cases writes (KWEL_UPDATE_GOLDEN=1 writes them anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/test_files.h"
#include "common/test_support.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "news_fixture.h"

namespace letter_fixture
{
using LETTER_CASES = std::vector<std::pair<std::string, std::function<void()>>>;

inline std::string ids_text(const int32_t* ids, int32_t count)
{
    std::string out;
    for (int32_t i = 0; i < count; ++i)
        out += (i == 0 ? "" : ",") + std::to_string(ids[i]);
    return out;
}

// Every field a composer sets, the deliveries (manager:waits for an answer), the texts.
inline std::string describe_message(const DATABASE& database, const MAIL_MESSAGE& m)
{
    std::string out = "distribution=" + std::to_string(m.distribution) + " category=" + std::to_string(m.category) +
                      " sender=" + std::to_string(m.sender_type) + "/" + std::to_string(m.owner_id) +
                      " recipient=" + std::to_string(m.human_manager_id) +
                      " players=" + ids_text(m.player_ids, MAIL_MESSAGE_LINKS) +
                      " teams=" + ids_text(m.team_ids, MAIL_MESSAGE_LINKS) + " leagues=" + ids_text(m.league_ids, 2) +
                      " action=" + std::to_string(m.action_id) + " date=" + std::to_string(m.date.get_day()) + "/" +
                      std::to_string(m.date.get_month()) + "/" + std::to_string(m.date.get_year()) + " " +
                      std::to_string(m.date.get_hour()) + ":" + std::to_string(m.date.get_minute()) + ":" +
                      std::to_string(m.date.get_second()) + "\n";
    out += "delivered:";
    // The recipients of all messages lie in one list, so it is scanned whole and matched by
    // message_id. Deliveries print in list order, and a message without recipients leaves a bare
    // "delivered:".
    for (int32_t i = 0; i < database.message_recipients.count; ++i)
    {
        const auto* r = static_cast<const MESSAGE_RECIPIENT*>(database.message_recipients.items[i]);
        if (r != nullptr && r->message_id == m.message_id)
            out += " " + std::to_string(r->manager_id) + (r->high_priority ? ":response needed" : ":no response");
    }
    out += "\nsubject: " + std::string(m.subject.c_str()) + "\nbody: " + std::string(m.body.c_str()) + "\n";
    return out;
}

inline std::string golden_path(const std::string& name)
{
    return kwel_test::source_folder() + "/tests/season/news/golden/" + name;
}

inline void expect_golden(const std::string& text, const std::string& name)
{
    const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
    // Only the exact value 1 turns on writing. The function then returns without comparing, so
    // such a run cannot fail here over a changed text.
    if (update != nullptr && std::string(update) == "1")
    {
        kwel_test::write_file(golden_path(name), text);
        return;
    }
    const std::string golden = kwel_test::read_file(golden_path(name));
    if (text == golden)
        return;
    size_t at = 0;
    while (at < text.size() && at < golden.size() && text[at] == golden[at])
        ++at;
    // Both excerpts start up to 80 bytes before the first difference: at 200 gives from 120, which
    // shows bytes 120 to 319. Since at never passes the end of the shorter text, substr gets a
    // valid start in both, even when one text is the beginning of the other.
    const size_t from = at > 80 ? at - 80 : 0;
    ADD_FAILURE() << "differs from golden file " << name << " at byte " << at << "\n written: "
                  << text.substr(from, 200) << "\n golden:  " << golden.substr(from, 200);
}

class LetterTest : public news_fixture::NewsTest
{
  protected:
    HUMAN_MANAGER* hank = nullptr;

    void SetUp() override
    {
        // The base class goes first, since the lines below use the database, clubs and players it
        // provides.
        NewsTest::SetUp();
        load_test_texts();
        hank = database->get_human_manager(1);
        hank->team_id = 1;
        alpha->human_team = 1;
        alpha->human_id = 1;
        add_batting_year(player, news_fixture::SEASON, 30);
        add_pitching_year(opposing_pitcher, news_fixture::SEASON, 12, 40);
        opposing_pitcher->role = 11;
    }

    void load_test_texts()
    {
        kwel_test::write_file(paths.custom + "/text/letter_texts.xml",
                              kwel_test::read_file(kwel_test::source_folder() +
                                                   "/tests/season/news/data/letter_texts.xml"));
        // The file must lie in the custom folder before the fresh engine loads it by name. Finding
        // category 116 then shows that its content was taken in.
        fresh_text_engine();
        ASSERT_TRUE(g_text_engine->load_named_text_file("letter_texts.xml"));
        ASSERT_NE(g_text_engine->find_category(116), nullptr);
    }

    // The messages one call posts.
    std::vector<const MAIL_MESSAGE*> posted_by(const std::function<void()>& call)
    {
        // New messages are told apart by position alone, so this relies on the call appending to
        // the end of the list.
        const int32_t before = database->messages.count;
        call();
        std::vector<const MAIL_MESSAGE*> out;
        for (int32_t i = before; i < database->messages.count; ++i)
            out.push_back(static_cast<const MAIL_MESSAGE*>(database->messages.items[i]));
        return out;
    }

    // Runs the cases in order and writes what each posted.
    std::string run_cases(const LETTER_CASES& cases)
    {
        std::string out;
        for (const auto& [name, call] : cases)
        {
            out += "== " + name + "\n";
            const std::vector<const MAIL_MESSAGE*> messages = posted_by(call);
            if (messages.empty())
                out += "(nothing posted)\n";
            for (const MAIL_MESSAGE* m : messages)
                out += describe_message(*database, *m);
        }
        return out;
    }
};
} // namespace letter_fixture

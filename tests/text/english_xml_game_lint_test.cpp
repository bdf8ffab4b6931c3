// The game's own text categories in the shipped file, produced about a real game with a
// pitch of every type on it.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "sim/playbyplay/game_pbp.h"
#include "text/text_alternatives.h"
#include "tests/sim/engine/game_text_fixture.h"
#include "tests/text/english_xml_lint.h"

namespace
{
using namespace english_xml_lint;

// Adds the shipped text file to the game of the base fixture. The file is loaded by way of a
// temporary custom data folder, so the tests need no folder of the user's. The narrators' fixture
// further down builds on this one.
class EnglishXmlGameLint : public game_text_fixture::GameTextFixture
{
  protected:
    std::string custom = kwel_test::make_temp_folder("lintcust");

    void SetUp() override
    {
        // The base fixture comes up first and goes down last: TearDown removes the path variable
        // before it ends the game.
        GameTextFixture::SetUp();
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        set_path_variable("$MYCUSTDATA", folder);
        load_shipped_file(custom);
    }

    void TearDown() override
    {
        remove_path_variable("$MYCUSTDATA");
        GameTextFixture::TearDown();
    }
};

TEST_F(EnglishXmlGameLint, EveryPitchDescriptionAndIntroductionReadsAboutTheGame)
{
    game->current_pitch = new PITCH();
    // Picks the object for a slot by its kind alone and ignores the second argument. A kind that
    // is neither GAME nor PERSON gets the league.
    const auto objects = [&](int32_t kind, int32_t) -> const void*
    {
        return kind == text_slot::GAME     ? static_cast<const void*>(game.get())
               : kind == text_slot::PERSON ? static_cast<const void*>(batter())
                                           : static_cast<const void*>(league);
    };
    for (const TEXT_CATEGORY_USE& use : GAME_TEXT_CATEGORIES)
    {
        // A pitch of the type the category describes.
        game->current_pitch->pitch_type = 1;
        // The fast fastball's category is asked for at 98, all the others at 88. Type and speed
        // are set anew for each category, or the pitch of the one before would be described.
        game->current_pitch->speed = use.id == PITCH_TEXT_FAST_FASTBALL ? 98 : 88;
        // The table is indexed by pitch type from 1. A category that is not in it, such as an
        // introduction, keeps type 1; if two types share a category, the higher one is used.
        for (int32_t type = 1; type <= 12; ++type)
            if (PITCH_DESCRIPTION_CATEGORIES[type] == use.id)
                game->current_pitch->pitch_type = type;
        // Hands over one table entry as an array of length 1, because the pitch has to be changed
        // between categories.
        produce_every_text(&use, 1, objects);
    }
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace

// ---- the play-by-play narrators' categories ----

namespace
{
// One state of the game as a narrator sees it when it asks for a text.
struct PLAY_STATE
{
    // Plain values that set_state copies into the game. The order of the fields matters, since
    // get_play_states fills them by position.
    int16_t balls, strikes, outs;
    int32_t bases; // first 1, second 2, third 4
    int32_t ball_type, fielder, difficulty, depth, play_code;
};

// The count, the bases and the outs in turn; a ball in play of each type with the fielder
// at each position, every difficulty and depth; and every play code the narrators set.
std::vector<PLAY_STATE> get_play_states()
{
    std::vector<PLAY_STATE> states;
    // The remainders run at different lengths, so the values mix without every combination being
    // tried. Fielder 5, for example, gives 1 ball, 2 strikes, 2 outs, bases 5 (first and third),
    // ball type 1, difficulty 0, depth 2 and play code 5.
    for (int32_t fielder = 1; fielder <= 9; ++fielder)
        states.push_back({static_cast<int16_t>(fielder % 4), static_cast<int16_t>(fielder % 3),
                          static_cast<int16_t>(fielder % 3), fielder % 8, fielder % 4, fielder, fielder % 5,
                          (fielder + 2) % 5, fielder % 8});
    // Runs the other way, to pair the values differently: n = 0 has 3 balls, 2 outs, the bases
    // loaded and fielder 9, and n = 7 has the bases empty and fielder 2. Together the two loops
    // give 17 states.
    for (int32_t n = 0; n < 8; ++n)
        states.push_back({static_cast<int16_t>(3 - n % 4), static_cast<int16_t>(n % 3), static_cast<int16_t>(2 - n % 3),
                          7 - n, (n + 1) % 4, 9 - n, (n + 3) % 5, n % 5, n});
    return states;
}

// Splits a text at each "(nl)" mark. A text without one comes back as a single line, and a mark at
// the end leaves an empty last line, which the test of every text then reports as blank.
std::vector<std::string> get_shown_lines(const std::string& produced)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = produced.find("(nl)"); at != std::string::npos; at = produced.find("(nl)", from))
    {
        lines.push_back(produced.substr(from, at - from));
        // Steps over the four characters of the mark, so the next search starts behind it.
        from = at + 4;
    }
    lines.push_back(produced.substr(from));
    return lines;
}

// The runners a narrator always has on base when it asks for a category that names one:
// the pickoff throws and the steals speak of the runner on their base.
int32_t get_bases_named(int32_t id)
{
    // The answer uses the bits of PLAY_STATE::bases, so a caller can OR it into a state. The
    // catcher's pickoffs go with first base, and 0 means that the category needs no runner.
    switch (id)
    {
    case PBP_TEXT_PICKOFF_FIRST_BACK:
    case PBP_TEXT_PICKOFF_FIRST_OUT:
    case PBP_TEXT_PICKOFF_FIRST_ERROR:
    case PBP_TEXT_CATCHER_PICKOFF_BACK:
    case PBP_TEXT_CATCHER_PICKOFF_OUT:
    case PBP_TEXT_CATCHER_PICKOFF_ERROR:
    case PBP_TEXT_STEAL_SECOND_NO_THROW:
    case PBP_TEXT_STEAL_SECOND:
    case PBP_TEXT_CAUGHT_STEALING_SECOND: return 1;
    case PBP_TEXT_PICKOFF_SECOND_BACK:
    case PBP_TEXT_PICKOFF_SECOND_OUT:
    case PBP_TEXT_PICKOFF_SECOND_ERROR:
    case PBP_TEXT_STEAL_THIRD_NO_THROW:
    case PBP_TEXT_STEAL_THIRD:
    case PBP_TEXT_CAUGHT_STEALING_THIRD: return 2;
    case PBP_TEXT_PICKOFF_THIRD_BACK:
    case PBP_TEXT_PICKOFF_THIRD_OUT:
    case PBP_TEXT_PICKOFF_THIRD_ERROR:
    case PBP_TEXT_STEAL_HOME:
    case PBP_TEXT_CAUGHT_STEALING_HOME: return 4;
    default: return 0;
    }
}

// Puts the game into one play state after another and produces the narrators' texts about it. A
// test first sets the names, then calls set_state, then produce_row, which reads the game as it
// stands at that moment.
class EnglishXmlNarratorLint : public EnglishXmlGameLint
{
  protected:
    std::vector<PLAYER*> named;

    void SetUp() override
    {
        EnglishXmlGameLint::SetUp();
        // The players whose names a test replaces. Should one be listed twice, his later entry
        // decides the name he ends up with.
        named = {home_pitcher(), batter(), hitter(0, game_fixture::SHORTSTOP), hitter(0, game_fixture::FIRST_BASE)};
        for (int32_t position = 2; position <= 9; ++position)
            named.push_back(fielder_at(position));
        game->current_pitch = new PITCH();
        // The pitch and the ball's distance stay the same for the whole test, as set_state does
        // not touch them.
        game->current_pitch->pitch_type = 3;
        game->current_pitch->speed = 94;
        game->current_pitch->row = 3;
        game->current_pitch->column = 2;
        game->ball_distance = 452;
    }

    // Names as long as the longest the commentary has to fit: thirty characters.
    void give_long_names()
    {
        for (size_t i = 0; i < named.size(); ++i)
        {
            // A letter for each place in the list tells the names apart: "LongnameA", "LongnameB"
            // and so on, each then padded with x to thirty characters.
            std::string last = "Longname" + std::string(1, static_cast<char>('A' + i));
            last.resize(30, 'x');
            named[i]->set_last_name(last.c_str(), database);
            named[i]->set_first_name("Firstnamexxxxxxxxxxxxxxxxxxxxx", database);
        }
    }

    void set_state(const PLAY_STATE& state)
    {
        game->balls = state.balls;
        game->strikes = state.strikes;
        game->outs = state.outs;
        PLAYER* const runners[3] = {hitter(0, game_fixture::SHORTSTOP), hitter(0, game_fixture::FIRST_BASE), batter()};
        // A base whose bit is not set is written as null, which takes off the runner of the state
        // before. Bases 5 puts runners on first and third and clears second.
        for (int32_t base = 0; base < 3; ++base)
            game->runner_on[base] = (state.bases & (1 << base)) != 0 ? runners[base] : nullptr;
        game->ball_type = state.ball_type;
        game->fielder = state.fielder;
        // Never the same man as the first fielder: 3 as a rule, and 1 when the first fielder is 3.
        game->second_fielder = state.fielder == 3 ? 1 : 3;
        // Stays within the outfield positions 7 to 9: fielder 5 gives 9 and fielder 6 gives 7.
        game->retrieving_outfielder = 7 + state.fielder % 3;
        game->range_class = state.difficulty;
        game->ball_depth = state.depth;
        game->ball_sector = state.fielder % 7;
        game->infield_lane = state.fielder;
        game->hit_location = state.fielder * 7;
        game->text_context = state.play_code;
    }

    // Each text of the row forced in turn about the game in this state, with the person
    // and, where the row may leave him out, without; the produced texts are the answer.
    std::vector<std::string> produce_row(const TEXT_CATEGORY_USE& use, bool check)
    {
        std::vector<std::string> produced;
        TEXT_CATEGORY* category = g_text_engine->find_category(use.id);
        if (category == nullptr)
        {
            // Records the failure but does not end the test, so the other categories are still
            // gone through; the caller just gets no texts for this one.
            ADD_FAILURE() << "category " << use.id << " is missing";
            return produced;
        }
        const bool may_leave_out = (use.flags & text_slot::OPTIONAL_SLOTS) != 0;
        // The second pass, with the optional slots empty, is made only for a row that has such
        // slots, so its texts appear twice in the answer.
        for (int32_t pass = 0; pass < (may_leave_out ? 2 : 1); ++pass)
        {
            TEXT_CONTEXT context;
            for (int32_t slot = 0; slot < TEXT_CONTEXT_SLOTS; ++slot)
            {
                const int32_t kind = use.kinds[slot];
                // An unused slot goes in as a string kind with a null object. A slot that is left
                // out keeps its own kind and loses only its object.
                context.kinds[slot] = kind == text_slot::NONE ? STRING_OBJECT : kind;
                const bool left_out = pass == 1 && (use.flags & text_slot::optional(slot)) != 0;
                context.objects[slot] = kind == text_slot::NONE || left_out ? nullptr
                                        : kind == text_slot::GAME     ? static_cast<const void*>(game.get())
                                        : kind == text_slot::PERSON   ? static_cast<const void*>(batter())
                                                                      : static_cast<const void*>(league);
            }
            // Here the engine chooses a text by itself, the way a narrator asks for one; the loop
            // below then goes through all the texts, whichever was chosen.
            const std::string chosen =
                g_text_engine
                    ->get_text(use.id, context.objects[0], context.kinds[0], context.objects[1], context.kinds[1],
                               context.objects[2], context.kinds[2], context.objects[3], context.kinds[3],
                               context.objects[4], context.kinds[4])
                    .c_str();
            if (check)
            {
                // "#E" in the result is taken as the mark of an error in the text.
                EXPECT_EQ(chosen.find("#E"), std::string::npos) << "category " << use.id << ": " << chosen;
            }
            for (int32_t i = 0; i < category->texts.count; ++i)
            {
                TEXT_OBJECT& text = *category->get_text_object(i);
                if (check)
                {
                    produced.push_back(produce_and_check(*category, text, context, use.reader, use.flags));
                }
                else
                {
                    // expand_tokens is handed only the text, so the category has to know the
                    // context and the current text before the two calls. The text is produced
                    // first and its tokens are expanded afterwards.
                    category->context = &context;
                    category->current_text = &text;
                    KWEL_STRING out;
                    text.produce_text(out, category->id);
                    category->expand_tokens(out);
                    category->current_text = nullptr;
                    produced.emplace_back(out.c_str());
                }
            }
        }
        return produced;
    }
};

TEST_F(EnglishXmlNarratorLint, EveryTextReadsAsItsNarratorsAskInEveryPlayState)
{
    give_long_names();
    for (const PLAY_STATE& state : get_play_states())
    {
        for (const TEXT_CATEGORY_USE& use : NARRATOR_TEXT_CATEGORIES)
        {
            // A copy, so that the runner added for one category does not stay on base for the
            // next. A steal of second asked for in a state with bases 2 is produced with bases 3;
            // without this the text would speak of a runner who is not there.
            PLAY_STATE as_asked = state;
            as_asked.bases |= get_bases_named(use.id);
            set_state(as_asked);
            for (const std::string& text : produce_row(use, true))
                for (const std::string& line : get_shown_lines(text))
                {
                    // The limit holds for each shown line and not for the whole text, and it is
                    // checked with the long names in place.
                    EXPECT_LE(line.size(), 90u) << "category " << use.id << " (" << use.reader << "): " << text;
                    EXPECT_FALSE(is_blank(line)) << "category " << use.id << ": an empty line in " << text;
                }
        }
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// The field view places a foul from the words of its commentary: the foul texts must send
// the ball to many places, not all behind the plate.
TEST_F(EnglishXmlNarratorLint, FoulTextsPlaceTheBallAllOverFoulGround)
{
    for (int32_t id : {PBP_TEXT_FOUL_BALL, PBP_TEXT_FOUL_BALL_AFTER_SWING, PBP_TEXT_BUNT_FOUL})
    {
        std::set<int32_t> locations;
        // A row made up for this test, with the game in the first slot and no optional slots, so
        // each text is produced once per call.
        const TEXT_CATEGORY_USE use{id, "foul", {text_slot::GAME}};
        // The places from all six rounds go into one set, so a text whose wording varies between
        // rounds can add more than one.
        for (int32_t round = 0; round < 6; ++round)
            for (const std::string& text : produce_row(use, false))
            {
                PTRARRAY lines;
                auto* line = new GAME_PBP();
                line->text.assign(text.c_str());
                lines.add(line);
                // The function reads a list of commentary lines, so each text is put alone into a
                // list of its own; words of another foul cannot affect its place.
                locations.insert(foul_location_from_commentary(lines));
                delete line;
                lines.free_all();
            }
        // The set holds each place once, so this asks for five different places in each category,
        // however often one of them comes up.
        EXPECT_GE(locations.size(), 5u) << "category " << id;
    }
}

// What is told before a foul is read with it: none of it may name a side of the field.
TEST_F(EnglishXmlNarratorLint, TextsToldBeforeAFoulNameNoPlace)
{
    for (int32_t id : {PBP_TEXT_SITUATION, PBP_TEXT_DELIVERY_SIGN, PBP_TEXT_DELIVERY_BASES_EMPTY,
                       PBP_TEXT_DELIVERY_MAN_ON_FIRST_PITCH, PBP_TEXT_DELIVERY_MAN_ON_COUNT,
                       PBP_TEXT_DELIVERY_BASES_EMPTY_FIRST_PITCH, PBP_TEXT_DELIVERY_SET, PBP_TEXT_RUNNERS_GOING,
                       PBP_TEXT_RUNNER_GOING_FROM_FIRST, PBP_TEXT_RUNNER_GOING_FROM_SECOND,
                       PBP_TEXT_RUNNER_GOING_FROM_THIRD, PBP_TEXT_SWING})
    {
        TEXT_CATEGORY* category = g_text_engine->find_category(id);
        // Ends the test at a missing category, as the loop below would use the null pointer.
        ASSERT_NE(category, nullptr) << id;
        for (int32_t i = 0; i < category->texts.count; ++i)
        {
            // Reads the stored text and not a produced one, then adds every string of every
            // alternative group, so the result does not depend on which alternative would be
            // chosen.
            std::string text = category->get_text_object(i)->text.c_str();
            for (int32_t g = 0; g < category->get_text_object(i)->alternatives.count; ++g)
            {
                auto* group = static_cast<TEXT_ALTERNATIVES*>(category->get_text_object(i)->alternatives.items[g]);
                // The space keeps the end of one string and the start of the next from forming a
                // word that neither holds.
                for (int32_t s = 0; s < group->strings.count; ++s)
                    text += std::string(" ") + static_cast<KWEL_STRING*>(group->strings.items[s])->c_str();
            }
            // The words searched for are in lower case. The cast to unsigned char is needed
            // because tolower is undefined for negative values other than EOF.
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Looks for parts of words, so "outfield" fails because of "field", and a token in the
            // stored text counts as well as plain words.
            for (const char* word : {"left", "right", "line", "field", "third", "first"})
                EXPECT_EQ(text.find(word), std::string::npos) << "category " << id << ": " << word << " in " << text;
        }
    }
}

// Names that look like markup are inserted as names: nothing inside them is expanded.
TEST_F(EnglishXmlNarratorLint, HostileNamesAreInsertedAsNames)
{
    const std::string hostile = "%n [%NAME] <b>&\"";
    int32_t named_texts = 0;
    // The two names alternate along the list: one holds an opener, a tag and a quote, the other a
    // colon and a number sign.
    for (size_t i = 0; i < named.size(); ++i)
        named[i]->set_last_name(i % 2 == 0 ? hostile.c_str() : "X:player#7", database);
    for (const PLAY_STATE& state : get_play_states())
    {
        for (const TEXT_CATEGORY_USE& use : NARRATOR_TEXT_CATEGORIES)
        {
            PLAY_STATE as_asked = state;
            as_asked.bases |= get_bases_named(use.id);
            set_state(as_asked);
            // Taken by value, because the names are cut out of the text below.
            for (std::string text : produce_row(use, false))
            {
                EXPECT_EQ(text.find("#E"), std::string::npos) << text;
                // The engine keeps an opener inside a name from being read as a token.
                named_texts += text.find("%n [") != std::string::npos ? 1 : 0;
                // The names themselves hold "%n" and "<b>", so they are taken out before the
                // checks; what is still found then comes from the text around them. The second
                // form, with a space after the bracket, is the name as the engine may insert it.
                for (const std::string& name : {hostile, std::string("%n [ %NAME] <b>&\""), std::string("X:player#7")})
                    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
                        text.erase(at, name.size());
                EXPECT_EQ(text.find("[%"), std::string::npos) << "category " << use.id << ": " << text;
                EXPECT_EQ(text.find("<b>"), std::string::npos) << "category " << use.id << ": " << text;
                EXPECT_EQ(text.find("%n"), std::string::npos) << "category " << use.id << ": " << text;
            }
        }
    }
    // Without this count the test would also pass if no name ever reached a text.
    EXPECT_GT(named_texts, 1000);
}
} // namespace

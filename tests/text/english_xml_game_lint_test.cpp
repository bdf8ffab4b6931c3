// The game's own text categories in the shipped file, produced about a real game with a
// pitch of every type on it.
#include "tests/sim/engine/game_text_fixture.h"
#include "tests/text/english_xml_lint.h"

namespace
{
using namespace english_xml_lint;

class EnglishXmlGameLint : public game_text_fixture::GameTextFixture
{
  protected:
    std::string custom = kwel_test::make_temp_folder("lintcust");

    void SetUp() override
    {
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
        game->current_pitch->speed = use.id == PITCH_TEXT_FAST_FASTBALL ? 98 : 88;
        for (int32_t type = 1; type <= 12; ++type)
            if (PITCH_DESCRIPTION_CATEGORIES[type] == use.id)
                game->current_pitch->pitch_type = type;
        produce_every_text(&use, 1, objects);
    }
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace

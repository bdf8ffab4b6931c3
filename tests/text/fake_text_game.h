#pragma once
// A game for the text engine's tests: its facts are set directly, and a few game
// tokens behave as the tests need (a nested request, a token that names itself).
#include <functional>
#include <string>

#include "text/text_category.h"
#include "text/text_game_hooks.h"

struct FAKE_GAME
{
    TEXT_GAME_FACTS facts;
};

class FAKE_TEXT_GAME_HOOKS : public TEXT_GAME_HOOKS
{
  public:
    // Answers game tokens the test cares about; others give their own text.
    std::function<void(TEXT_CATEGORY&, const std::string&, KWEL_STRING&)> on_token;

    FAKE_TEXT_GAME_HOOKS() { previous_ = install_text_game_hooks(this); }
    ~FAKE_TEXT_GAME_HOOKS() override { install_text_game_hooks(previous_); }

    bool read_game(const void* game, TEXT_GAME_FACTS& facts) override
    {
        facts = static_cast<const FAKE_GAME*>(game)->facts;
        return true;
    }
    void expand_game_token(TEXT_CATEGORY& category, const char* token, KWEL_STRING& result) override
    {
        if (on_token)
            on_token(category, token, result);
        else
            result.assign(token);
    }

  private:
    TEXT_GAME_HOOKS* previous_ = nullptr;
};

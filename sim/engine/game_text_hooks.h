#pragma once
// What the text engine reads of a GAME: the facts its conditions test, and the words of
// the tokens that begin with "game" (the count, the runners, the inning, the pitch and
// where a batted ball went). The text layer lies below the game, so it reaches the game
// through TEXT_GAME_HOOKS; the GAME constructor installs these hooks the first time a
// game is built, unless other hooks (a test's fake game) are already in place.
#include "text/text_game_hooks.h"

class GAME;

class GAME_TEXT_HOOKS final : public TEXT_GAME_HOOKS
{
  public:
    bool read_game(const void* game, TEXT_GAME_FACTS& facts) override;
    void expand_game_token(TEXT_CATEGORY& category, const char* token, KWEL_STRING& result) override;
};

// The facts of the game's state that the text conditions test.
void read_game_text_facts(const GAME& game, TEXT_GAME_FACTS& facts);
// Fills result (empty on entry) with the words of a lower-cased game token about game;
// nothing without a game. A token the vocabulary does not know gives its own text.
void expand_game_text_token(const GAME* game, const char* token, KWEL_STRING& result);

// Installs the game's hooks unless other hooks are installed; true when it did.
bool install_game_text_hooks();

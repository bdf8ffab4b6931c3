#pragma once
// One-page cards of a coach, a human manager and a player (picture, names, team colours
// and logo; the player's card adds one line per season of his career and his career
// totals), written on demand into news/html/temp for the asking page to show.
#include <cstdint>

#include "platform/kwel_string.h"

class HUMAN_MANAGER;

// card_coach_<id>.html and card_player_<id>.html, the name in every case.
KWEL_STRING make_coach_card(int32_t coach_id);
KWEL_STRING make_player_card(int32_t player_id);
// card_manager_<id>.html; an empty name, nothing done, without a manager.
KWEL_STRING make_manager_card(HUMAN_MANAGER* manager);

// The folder the cards go into (news/html/temp, made when missing); false without an
// open game.
bool get_card_folder(class FOLDER* folder);
// The scaled copy of a player's picture the player page may leave beside his card, and
// the size of the card's picture frame.
KWEL_STRING get_card_player_picture_file_name(int32_t player_id);
constexpr int16_t CARD_PICTURE_WIDTH = 225;
constexpr int16_t CARD_PICTURE_HEIGHT = 338;

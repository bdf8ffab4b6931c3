#pragma once
// The transactions page's draft-lists tab: the wish lists a club keeps per draft round
// (the Rule 5 draft's on its day), edited by dragging pool players into numbered slots.
// The slot tables say which screen object stands for which slot; they hold slots 1 to
// 1000 and answer nothing for any other.
//
// Main thread only.
#include <cstdint>

#include "app/framework/drag_and_drop.h"

class TEAM;
class WM_SCREEN_OBJECT;

constexpr int32_t DRAFT_LIST_SLOTS = 1000;
constexpr int32_t DRAFT_LIST_RULE5_ROUNDS = 10;

// The slot the object stands for on the shown tab (0: none); filled tells a filled
// slot's button from an empty slot's label.
int32_t find_draft_list_slot(const WM_SCREEN_OBJECT* object, bool* filled);
// The drop place the object stands for on the shown tab: a slot is DROP_DRAFT_POSITION
// with the slot as its row, column 0 for an empty slot (a move puts the player there)
// and 1 for a filled one (a move swaps the two players); anything else is no place, so
// an entry dragged there leaves its list.
DROP_PLACE find_draft_list_drop_place(const WM_SCREEN_OBJECT* object);
// Forgets every slot object (each build, and when the page goes).
void clear_draft_list_slots();
// How many rows of four slots the round's list takes: ten, and two more after each
// even row from the tenth on while the list reaches that row's last slot, up to the
// 1000 slots the tab shows.
int32_t count_draft_list_rows(const TEAM& team, int32_t round);
// Whether the slot's button is drawn as part of an Or chain: its entry or the entry of
// the filled slot before it is linked with "Or".
bool is_draft_list_slot_chained(const TEAM& team, int32_t round, int32_t slot);
// How many lists the tab shows (10 on the Rule 5 draft's day, else the draft's rounds;
// 0 while the tab is not shown); the player action menus read it.
int32_t get_draft_list_tab_rounds();
void register_draft_lists_tab_services();

#pragma once
// The commissioner's password gate of the database tools: the dumps and the dump
// profiles of the database information page and of the game setup page. A locked world
// (an online league whose password has not been given since it was opened) gets a
// masked prompt over the page instead of the tool; the prompt's OK sends the tool's
// answer command, its Cancel the page's cancel command, both to the page's handle.
//
// Main thread only.
#include <cstdint>

class ENTER_TEXT_DIALOG;
class PAGE_BASE;

// True when the tool may run now (no world, or not locked); otherwise the prompt is open.
bool pass_commissioner_gate(PAGE_BASE* page, int32_t ok_command, int32_t cancel_command);
// The prompt's OK: the typed text checked against the world's stored hash (which unlocks
// the world when right). A wrong text is reported on the page; false then.
bool check_commissioner_answer(PAGE_BASE* page);
// The prompt closed without an answer (Cancel, or the page went).
void forget_commissioner_prompt();
// The open prompt, or null (tests type into it).
ENTER_TEXT_DIALOG* get_commissioner_prompt();

#pragma once
// What the database tools of the database information page and of the game setup page
// share: the commissioner's password gate of the dumps and the dump profiles, and the
// opener of the dump profile editor. A locked world
// (an online league whose password has not been given since it was opened) gets a
// masked prompt over the page instead of the tool; the prompt's OK sends the tool's
// answer command, its Cancel the page's cancel command, both to the page's handle.
//
// Main thread only.
#include <cstdint>

class EDIT_PROFILE_DIALOG;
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

// The commands the profile editor's "Save" and "Cancel" send to the page's handle.
constexpr int32_t PROFILE_EDITOR_SAVE = -1102;
constexpr int32_t PROFILE_EDITOR_CANCEL = -1103;
// Opens the editor of the dump profile over the page, the profile's file written with
// its defaults first when the game has none; it is the one remembered editor.
void open_dump_profile_editor(PAGE_BASE* page, const char* profile_name);
// "Save": the remembered editor's boxes stored into its profile; false when nothing was
// written. Either way the editor is forgotten (its dialog closes).
bool store_dump_profile_editor();
void forget_dump_profile_editor();
EDIT_PROFILE_DIALOG* get_dump_profile_editor();

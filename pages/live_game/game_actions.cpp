// The live game screen's game commands: "Start Game" with the lineup checks, the
// manager's pitch decisions and mound visit, one-pitch mode, playing a plate
// appearance or playing ahead, the recap, saving the replay under a name and leaving
// the game. Each decision acts only for a side whose manual control the current
// manager holds, as the buttons are offered.
#include <fstream>
#include <iterator>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/app/text_box_base.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "season/news/game_recap_news.h"
#include "season/news/name_links.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_replay.h"
#include "util/file_operations.h"
#include "util/safe_file_name.h"
#include "util/vocabulary_texts.h"
#include "util/kept_game_file.h"

namespace game_actions_impl
{
// The page manager's area whose container receives the dialogs opened here.
constexpr int16_t AREA_FULL = 3;
// A game stuck without an end (a side with no batter) stops playing ahead here.
constexpr int32_t MAX_PITCHES = 20000;
// Handed to the name dialog and tested again in check_replay_name, where it counts bytes, so an
// accented letter in UTF-8 takes more than one.
constexpr int32_t REPLAY_NAME_LENGTH = 32;

// A missing player counts as hurt, which lets an unset starter fail the same test. An injured
// player whose injury_dtd_injury is set passes as able to play.
bool is_hurt(const PLAYER* player)
{
    return player == nullptr || (player->injury_is_injured != 0 && player->injury_dtd_injury == 0);
}

// Switches the four flags together for both sides. play_plate_appearance turns them on before its
// loop and off at the end; a new early return between the two would leave them on.
void set_at_bat_flags(GAME& game, bool on)
{
    const uint8_t v = on ? 1 : 0;
    game.keep_decisions = v;
    game.human_decision_fixed = v;
    game.run_to_batter_end[0] = game.run_to_batter_end[1] = v;
}

// The stored box score page of the game, as it stands on disk (line ends kept); empty
// when it cannot be read or is larger than a replay may carry.
std::string read_box_score_page(int32_t game_id)
{
    if (db == nullptr || db->html_box_scores_folder == nullptr)
        return {};
    const std::string name = "game_box_" + std::to_string(game_id) + ".html";
    std::string text;
    if (!read_kept_file(*db->html_box_scores_folder, name.c_str(), &text, static_cast<size_t>(REPLAY_MAX_BOX_SCORE)))
        return {};
    return text;
}
} // namespace game_actions_impl

namespace gai = game_actions_impl;

// Answers nullptr for a usable name, otherwise an untranslated message that save_replay puts
// through translate. The general file name rules are tested before the length.
const char* check_replay_name(const std::string& name)
{
    if (const char* problem = check_typed_file_name(name); problem != nullptr)
        return problem;
    if (name.size() > static_cast<size_t>(gai::REPLAY_NAME_LENGTH))
        return "This name is too long. Please enter a shorter name.";
    return nullptr;
}

const char* GAME_PAGE::get_mound_visit_comment(int32_t grade)
{
    static constexpr const char* COMMENTS[] = {
        "I am perfectly fine... let me pitch, please!",
        "I'm OK Sir, I have some left in me.",
        "I'm tiring a bit at the moment. But I got some strikes left!",
        "Yeah, feeling a bit worn down, your call!",
        "I'm pretty much done, time for the shower.",
        "I'm exhausted! I suggest relieving me.",
        "Get me out of here, I can barely lift my arm!",
    };
    // Grades beyond the table are pulled to its ends: -2 reads the first comment, 9 the last.
    return COMMENTS[grade < 0 ? 0 : grade > 6 ? 6 : grade];
}

// Stops at the first problem and answers its text, with help_id naming the matching help entry; an
// empty string means nothing was found. For a side the order is starter, injuries, duplicates,
// then uncovered positions, so a later problem shows up once the earlier one is solved.
std::string GAME_PAGE::check_lineups(int32_t* help_id) const
{
    *help_id = 0;
    if (game == nullptr || game->options == nullptr || db == nullptr)
        return {};
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const TEAM* team = game->teams[side];
        // Only a side the user runs and may change is checked; the computer's are its own.
        if (team == nullptr || game->options->manual_substitutions[side] == 0 || !may_change_decisions(side))
            continue;
        // Copied into a std::string because the text is used in several messages below, after the
        // temporary from get_name is gone.
        const std::string name = team->get_name(false).c_str();
        // An id of 0 or less becomes a null starter, which is_hurt reports, so one message covers
        // both "none selected" and "injured".
        const PLAYER* starter =
            team->game_starting_pitcher_id > 0 ? db->get_player(team->game_starting_pitcher_id) : nullptr;
        if (gai::is_hurt(starter))
        {
            *help_id = 30000031;
            return name + translate(" has no starting pitcher selected or one that is injured. Please select a "
                                    "starting pitcher who is eligible to play!");
        }
        for (int32_t slot = 0; slot < 9; ++slot)
        {
            const int32_t id = team->game_lineup[slot].player_id;
            // An empty slot is no injury. Past this point a null player means an id the database
            // does not know; it is reported as injured, with no name after the colon.
            if (id <= 0)
                continue;
            const PLAYER* player = db->get_player(id);
            if (gai::is_hurt(player))
            {
                *help_id = 30000032;
                return name + translate(" has an injured player in the lineup: ") +
                       (player != nullptr ? player->get_full_name(false).c_str() : "");
            }
        }
        // Compares each pair of the nine slots once, 36 in all. The test for ids above 0 keeps two
        // empty slots from counting as the same player.
        for (int32_t a = 0; a < 9; ++a)
            for (int32_t b = a + 1; b < 9; ++b)
                if (team->game_lineup[a].player_id > 0 && team->game_lineup[a].player_id == team->game_lineup[b].player_id)
                {
                    *help_id = 30000033;
                    return name + translate(" has a player in the lineup listed twice!");
                }
        // Zero means no gap; any other number is the position whose name ends the message.
        if (const int32_t missing = game->find_uncovered_position(side); missing != 0)
        {
            *help_id = 30000034;
            return name + translate(" has a position missing in its lineup: ") +
                   get_position_string(static_cast<uint8_t>(missing), true).c_str();
        }
    }
    return {};
}

// Starts the game only when check_lineups finds nothing. Otherwise the message is shown and the
// game stays as it was, so the user can correct the lineup and try again.
WM_RESULT_CODE GAME_PAGE::start_game()
{
    int32_t help = 0;
    const std::string problem = check_lineups(&help);
    if (!problem.empty())
    {
        message_box_ok_help(translate("ATTENTION!"), problem.c_str(), help);
        return WM_RESULT_NOTHING;
    }
    game->start_game();
    game->pitch_by_pitch_mode = game_view_settings.one_pitch_mode ? 1 : 0;
    // Other games are started when the view setting asks for it, but not alongside an all-star
    // game.
    if (game->get_game_type() != GAME_TYPE_ALL_STAR && game_view_settings.simulate_world_in_background)
        game->start_other_games();
    hand_over(GAME_TAB_BROADCAST, 0);
    return WM_RESULT_SHOW_AREAS;
}

// Allowed in phase 3, while the pitching decision is open, and once until mound_visit_made is
// cleared for the side. The phase stays where it is, so the manager still has his pitch decision
// to make afterwards.
WM_RESULT_CODE GAME_PAGE::visit_mound()
{
    const int32_t side = game->fielding_side;
    if (phase != 3 || side < 0 || side >= GAME_SIDES || game->manual_pitching[side] == 0 ||
        !may_change_decisions(side) || game->mound_visit_made[side] != 0)
        return WM_RESULT_NOTHING;
    // Read before the warm-up updates, so the pitcher's answer reflects his state at the moment of
    // the visit.
    const char* comment = get_mound_visit_comment(game->get_pitcher_fatigue_grade());
    // The visit gives the bullpen five warm-up updates.
    for (int32_t i = 0; i < 5; ++i)
        game->update_bullpen_warmup(false);
    game->mound_visit_made[side] = 1;
    // Rebuilt after the flag is set, so the panel is drawn with the visit already counted.
    create_decisions_panel();
    message_box_ok_help(translate("Pitcher Comment"), translate(comment), 30000035);
    return WM_RESULT_NOTHING;
}

// Takes a pitching decision in phase 3 or a batting decision in phase 4, stores it in the game,
// then either plays the plate appearance out or moves on by one phase.
WM_RESULT_CODE GAME_PAGE::apply_decision(int32_t command)
{
    const bool pitching = command < GAME_BATTING_FIRST;
    const int32_t side = pitching ? game->fielding_side : game->batting_side;
    const uint8_t* manual = pitching ? game->manual_pitching : game->manual_batting;
    // A decision counts only in the phase that waits for it and for the side's manager.
    if (side < 0 || side >= GAME_SIDES || manual[side] == 0 || !may_change_decisions(side) ||
        phase != (pitching ? 3 : 4))
        return WM_RESULT_NOTHING;
    // The decision is the distance from the group's first command: GAME_PITCHING_FIRST + 2 gives
    // 2. handle_game_command lets through commands above the first one, so k starts at 1.
    const int32_t k = pitching ? command - GAME_PITCHING_FIRST : command - GAME_BATTING_FIRST;
    const bool offence_manual = game->manual_batting[game->batting_side] != 0;
    const bool one_pitch = game->pitch_by_pitch_mode != 0;
    if (pitching)
    {
        game->pitching_decision = k;
        // With no manual offence left to ask, decisions 1 to 3 are kept as the standing choice and
        // the whole plate appearance is played. Higher ones, or a manual offence, go through the
        // single step below.
        if (one_pitch && k <= 3 && !offence_manual)
        {
            game->human_pitching_decision = k;
            return play_plate_appearance();
        }
        // Carries out phase 3 and opens phase 4, the batting decision. A manual offence needs its
        // buttons now, hence the new panel.
        game->step(phase);
        ++phase;
        if (offence_manual)
            create_decisions_panel();
        return WM_RESULT_NOTHING;
    }
    game->batting_decision = k;
    // Decision 2 is left out of the play-through: it goes on to the next phase, and the panel is
    // built again for it.
    if (one_pitch && k != 2)
    {
        game->human_batting_decision = k;
        return play_plate_appearance();
    }
    // The computer makes no running decision for the user's offence.
    ++phase;
    create_decisions_panel();
    return WM_RESULT_NOTHING;
}

// Runs the game phase by phase until step reports the end of the run, then hands the collected
// play-by-play lines to the page's playback. The phase survives between calls, so it also picks up
// a plate appearance that is already in phase 3 or 4 after a decision.
WM_RESULT_CODE GAME_PAGE::play_plate_appearance()
{
    if (game->game_over != 0)
        return WM_RESULT_NOTHING;
    // The loop works in phases 1 to 6. Phase 0 must not reach step here, since play_ahead uses
    // step(0) to play a whole pitch.
    if (phase < 1)
        phase = 1;
    gai::set_at_bat_flags(*game, true);
    // Six phases make a pitch, so the limit is 120000 steps for 20000 pitches.
    for (int32_t steps = 0; steps < gai::MAX_PITCHES * 6 && game->game_over == 0; ++steps)
    {
        update_scoreboard();
        // Leaves before the lists are cleared, so the lines of the last step are still there for
        // the playback below. The phase has not moved yet either, which is made up for after the
        // playback is set up.
        if (game->step(phase))
            break;
        phase = phase >= 6 ? 1 : phase + 1;
        game->clear_pbp_lists();
    }
    update_scoreboard();
    if (game->pbp_lines.count > 0)
    {
        // Raised only around this call, so the panel is built in its "continue" form and the flag
        // does not linger.
        continue_requested = true;
        create_decisions_panel();
        continue_requested = false;
        playing = true;
        // Index -1 and a zero time put the playback before its first line.
        pbp_index = -1;
        last_line_time = 0;
        line_timer_started = false;
    }
    // The advance that the break skipped: phase 6 wraps to 1, any other goes up by one.
    phase = phase >= 6 ? 1 : phase + 1;
    gai::set_at_bat_flags(*game, false);
    return WM_RESULT_NOTHING;
}

// Plays pitches without showing them until the goal of the command is reached, then rebuilds the
// page. The switches set on the game here are cleared before the return, so an early exit added in
// between must clear them too.
WM_RESULT_CODE GAME_PAGE::play_ahead(int32_t command)
{
    if (game->game_over != 0)
        return WM_RESULT_NOTHING;
    // The computer decides everything for both sides while the game plays ahead.
    game->auto_play = 1;
    // For an inning or half inning, automatic substitutions are off from the first pitch. For the
    // other goals they stay on during play; for a target inning they go off just for the closing
    // step.
    const bool closing_before = command == GAME_PLAY_INNING || command == GAME_PLAY_HALF_INNING;
    if (closing_before)
        game->no_auto_substitutions = 1;
    game->run_to_inning_end = 1;
    // Side and inning are remembered before the first pitch, because done compares the running
    // game with them.
    const int32_t side = game->batting_side;
    const int32_t inning = game->get_inning();
    // The offset is the inning number itself: GAME_PLAY_TO_INNING + 7 means inning 7.
    const int32_t target = command - GAME_PLAY_TO_INNING;
    int32_t pitches = 0;
    // Asked before each pitch, so play stops at the first pitch boundary where the goal holds.
    // Game over and the pitch limit are tested first and end any command.
    auto done = [&] {
        if (game->game_over != 0 || pitches >= gai::MAX_PITCHES)
            return true;
        switch (command)
        {
        case GAME_PLAY_HALF_INNING: return game->batting_side != side;
        case GAME_PLAY_INNING: return game->get_inning() != inning;
        // No goal of its own: the game's end or the pitch limit stops it.
        case GAME_PLAY_GAME: return false;
        // At least one pitch is played, even when the game is already in or past the target
        // inning.
        default: return pitches > 0 && game->get_inning() >= target;
        }
    };
    while (!done())
    {
        game->step(0);
        ++pitches;
    }
    // After a whole game there is no next batter to bring up, so the phase simply returns to its
    // start.
    if (command == GAME_PLAY_GAME)
        phase = 1;
    else
    {
        if (command != GAME_PLAY_INNING && command != GAME_PLAY_HALF_INNING)
            game->no_auto_substitutions = 1;
        // The next batter's situation is shown.
        if (game->game_over == 0)
        {
            // Phase 1 is carried out while substitutions are still off, and the page resumes at
            // phase 2.
            game->step(1);
            phase = 2;
        }
        else
            phase = 1;
    }
    // Left on, these would keep the computer deciding for sides that are under manual control.
    game->no_auto_substitutions = 0;
    game->run_to_inning_end = 0;
    game->auto_play = 0;
    // Lines of the skipped pitches are dropped, so none are left in the lists when the page is
    // rebuilt.
    game->clear_pbp_lists();
    return WM_RESULT_RECREATE_PAGE;
}

// Works once the game is over: books the result, posts the recap if wanted and closes the page
// through cancel_game. The game object is still needed for the recap, so cancel_game comes last.
WM_RESULT_CODE GAME_PAGE::leave_game()
{
    if (game->game_over == 0)
        return WM_RESULT_NOTHING;
    finish_game_once();
    if (send_recap_as_news)
        if (MAIL_MESSAGE* message = post_recap_message(game))
        {
            // Only the two clubs and their players become links.
            PTRARRAY players;
            PTRARRAY teams;
            for (TEAM* team : game->teams)
            {
                if (team == nullptr)
                    continue;
                teams.add(team);
                // Roster ids that lead to no player are passed over.
                for (int32_t id : team->roster)
                    if (PLAYER* player = db->get_player(id))
                        players.add(player);
            }
            link_player_names(message->body, players, false, message);
            link_team_names(message->body, teams, false, message);
        }
    return cancel_game();
}

// The flag is set before the work, so however often this is called the result is booked a single
// time. The games behind are computed after finish_game, when the result is in.
void GAME_PAGE::finish_game_once()
{
    if (game == nullptr || game_finished)
        return;
    game_finished = true;
    game->finish_game();
    if (game->league != nullptr)
        game->league->compute_games_behind();
    // The game is whole in the records and marked played: the world may be saved again.
    if (db != nullptr)
        db->watched_game_open = 0;
}

// Opens the name entry. Its two buttons carry GAME_SAVE_REPLAY_OK and GAME_SAVE_REPLAY_CANCEL,
// both answered in handle_game_command.
void GAME_PAGE::open_file_name_dialog()
{
    const DIALOG_BUTTON_SPEC buttons[2] = {
        {translate("OK"), GAME_SAVE_REPLAY_OK, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
        {translate("Cancel"), GAME_SAVE_REPLAY_CANCEL, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
    auto* dialog = new ENTER_TEXT_DIALOG(&get_gui_skin(), translate("Please enter the desired name of the file..."),
                                         nullptr, translate("Name:"), "", gai::REPLAY_NAME_LENGTH, 0, buttons, 2, 0);
    if (manager != nullptr)
        if (WM_MANAGER* container = manager->get_area_container(gai::AREA_FULL))
            container->add_top_level_object(dialog, false);
    dialog->refresh();
    // Kept so that the OK command can read the typed text; both commands reset it.
    file_name_dialog = dialog;
}

// Runs once or twice for a save. The first pass has replace false and stops with a question if the
// file exists; a "Yes" comes back as GAME_REPLACE_REPLAY and calls again with replace true and the
// remembered name.
void GAME_PAGE::save_replay(const char* typed, bool replace)
{
    const std::string name = typed != nullptr ? typed : "";
    if (const char* problem = check_replay_name(name); problem != nullptr)
    {
        message_box_ok_help(translate("Error!"), translate(problem), 0);
        return;
    }
    if (game->replay == nullptr || db == nullptr || db->replays_folder == nullptr)
        return;
    const std::string file_name = name + ".rpl";
    // Typing "final" looks for "final.rpl". The bare name is remembered, since the second pass
    // adds the extension again.
    if (!replace && does_file_exist(file_name.c_str(), *db->replays_folder))
    {
        pending_replay_name = name;
        DIALOG_BUTTON_SPEC specs[2];
        specs[0] = {translate("Yes"), GAME_REPLACE_REPLAY, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0};
        specs[1] = {translate("No"), GAME_BOX_OK, 0, DIALOG_BUTTON_NEGATIVE, page_handle_callback, 0, 0};
        auto* box = new MESSAGE_BOX(&get_gui_skin(), translate("Attention!"),
                                    (std::string(translate("A replay of this name exists already. Replace it?")) +
                                     "\n" + file_name)
                                        .c_str(),
                                    specs, 2);
        if (manager != nullptr)
            if (WM_MANAGER* container = manager->get_area_container(gai::AREA_FULL))
                container->add_top_level_object(box, false);
        box->refresh();
        message_box = box;
        return;
    }
    // The stored page goes into the replay as it stands, so the viewer can show it.
    game->replay->box_score_html.assign(gai::read_box_score_page(game->replay->game_id).c_str());
    // Gets the name without the extension, while file_name serves the existence test and the
    // messages. A box score page that could not be read comes through as empty text and does not
    // stop the save.
    if (!game->save_replay_as(KWEL_STRING(name.c_str()), true))
    {
        message_box_ok_help(translate("Error!"),
                            (std::string("GAME_PAGE::save_replay - could not write the file '") + file_name + "'")
                                .c_str(),
                            0);
        return;
    }
    message_box_ok_help(translate("Information"),
                        (std::string(translate("File saved as:\n")) + db->replays_folder->get_path(file_name.c_str()))
                            .c_str(),
                        0);
}

// Commands for the replay file and the recap are answered in the switch, with their own checks on
// the game. Those after it need a game that has started, and share the one test that follows the
// switch.
WM_RESULT_CODE GAME_PAGE::handle_game_command(WM_SCREEN_OBJECT* object, int32_t command, int32_t)
{
    switch (command)
    {
    case GAME_SAVE_REPLAY:
        // Offered once the game is over and only when it recorded a replay.
        if (game != nullptr && game->game_over != 0 && game->replay != nullptr && !playing)
            open_file_name_dialog();
        return WM_RESULT_NOTHING;
    case GAME_SAVE_REPLAY_CANCEL:
        file_name_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SAVE_REPLAY_OK:
    {
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(file_name_dialog);
        // The text is copied before the dialogs are closed, because the dialog must not be used
        // after that.
        const std::string typed = dialog != nullptr ? dialog->get_text() : "";
        file_name_dialog = nullptr;
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        if (game != nullptr)
            save_replay(typed.c_str(), false);
        return WM_RESULT_NOTHING;
    }
    case GAME_REPLACE_REPLAY:
    {
        // Copied first, as the member is cleared on the next line and save_replay needs the name
        // after the dialogs are gone.
        const std::string name = pending_replay_name;
        pending_replay_name.clear();
        message_box = nullptr;
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        if (game != nullptr && !name.empty())
            save_replay(name.c_str(), true);
        return WM_RESULT_NOTHING;
    }
    case GAME_WRITE_RECAP:
        // One command opens and closes the recap editor. Closing it writes the box score, by which
        // time GAME_RECAP_TEXT and GAME_RECAP_HEADLINE have stored the edited texts in the game.
        writing_recap = !writing_recap;
        if (!writing_recap && game != nullptr)
            game->write_box_score();
        return WM_RESULT_RECREATE_PAGE;
    case GAME_RECAP_TEXT:
        // The sender is used only if it really is a text box; any other object leaves the recap
        // unchanged.
        if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
            game->recap_text.assign(box->get_text().c_str());
        return WM_RESULT_NOTHING;
    case GAME_RECAP_HEADLINE:
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object))
            game->recap_headline.assign(edit->text.c_str());
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    if (game == nullptr || is_pre_game())
        return WM_RESULT_NOTHING;
    if (command == GAME_ONE_PITCH)
    {
        if (game->game_over == 0)
            game->step(0);
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command == GAME_VISIT_MOUND)
        return visit_mound();
    if (command == GAME_CONTINUE)
    {
        continue_requested = true;
        create_decisions_panel();
        return WM_RESULT_NOTHING;
    }
    // The lower bounds are strict, so the two FIRST values are mere bases and apply_decision never
    // sees a decision of 0. GAME_VISIT_MOUND ends the pitching range and was handled above.
    if ((command > GAME_PITCHING_FIRST && command < GAME_VISIT_MOUND) ||
        (command > GAME_BATTING_FIRST && command <= GAME_BATTING_LAST))
        return apply_decision(command);
    if (command == GAME_PLAY_AT_BAT)
        return play_plate_appearance();
    // Target innings 0 to 10 fit in this range; play_ahead subtracts the base again.
    if (command == GAME_PLAY_INNING || command == GAME_PLAY_HALF_INNING || command == GAME_PLAY_GAME ||
        (command >= GAME_PLAY_TO_INNING && command <= GAME_PLAY_TO_INNING + 10))
        return play_ahead(command);
    if (command == GAME_LEAVE)
        return leave_game();
    return WM_RESULT_NOTHING;
}

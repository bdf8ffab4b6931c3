// The replay a game with play-by-play records while it is played: one snapshot a pitch
// and one when the game is over, stored when the game object goes.
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/safe_file_name.h"

namespace game_replay_recording_impl
{
uint8_t low_byte(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

void fill_header(GAME_REPLAY& replay, const GAME& game)
{
    const TEAM* away = game.teams[0];
    const TEAM* home = game.teams[1];
    replay.away_team_id = away != nullptr ? away->team_id : 0;
    replay.home_team_id = home != nullptr ? home->team_id : 0;
    replay.crowd_base_level = game.crowd_mood;
    replay.park_id = game.options != nullptr ? game.options->park_id : 0;
    replay.away_name = away != nullptr ? away->get_name(true) : KWEL_STRING("");
    replay.home_name = home != nullptr ? home->get_name(true) : KWEL_STRING("");
    replay.away_abbr.assign(away != nullptr ? away->abbr.c_str() : "");
    replay.home_abbr.assign(home != nullptr ? home->abbr.c_str() : "");
    std::string title;
    if (db != nullptr && db->world != nullptr)
        title = db->world->date.get_text_relative_to_today(8, true, nullptr);
    title += ", ";
    title += replay.away_name.c_str();
    title += " vs. ";
    title += replay.home_name.c_str();
    replay.title.assign(title.c_str());
    replay.game_id = game.scheduled_game != nullptr ? game.scheduled_game->game_id : 0;
}

// A copy of each line with its cues; a named cue becomes a plain cue of its category.
void copy_lines(const PTRARRAY& from, PTRARRAY& to)
{
    for (int32_t i = 0; i < from.count; ++i)
    {
        const auto* line = static_cast<const GAME_PBP*>(from.items[i]);
        if (line == nullptr)
            continue;
        auto* copy = new GAME_PBP();
        copy->text.assign(line->text.c_str());
        for (int32_t c = 0; c < line->sound_cues.count; ++c)
        {
            const auto* cue = static_cast<const GAME_PBP_SOUND*>(line->sound_cues.items[c]);
            if (cue == nullptr)
                continue;
            auto* kept = new GAME_PBP_SOUND();
            kept->category = cue->category;
            kept->volume = cue->volume;
            kept->excitement = cue->excitement;
            if (!copy->sound_cues.add(kept))
                delete kept;
        }
        if (!to.add(copy))
            delete copy;
    }
}

// The lines themselves, which a game nobody watches drops at the end of the step: each
// line and its cues change owner, a named cue becoming a plain cue of its category as in
// a copy.
void take_lines(PTRARRAY& from, PTRARRAY& to)
{
    for (int32_t i = 0; i < from.count; ++i)
    {
        auto* line = static_cast<GAME_PBP*>(from.items[i]);
        if (line == nullptr)
            continue;
        PTRARRAY& cues = line->sound_cues;
        int32_t kept = 0;
        for (int32_t c = 0; c < cues.count; ++c)
            if (auto* cue = static_cast<GAME_PBP_SOUND*>(cues.items[c]); cue != nullptr)
            {
                cue->named = 0;
                cue->random = 0;
                cue->name = KWEL_STRING();
                cues.items[kept++] = cue;
            }
        cues.count = kept;
        if (!to.add(line))
            delete line;
    }
    from.clear();
}

// The player in a place: his id, and his short name kept once in the replay's table (the
// writer puts it in every place he stands). A game records some 20 places a pitch.
void name_player(GAME_REPLAY& replay, const PLAYER* player, int32_t& id, int32_t place)
{
    id = player != nullptr ? player->id : 0;
    if (player == nullptr || replay.recorded_players[place] == player)
        return;
    if (!replay.has_player_name(id))
        replay.keep_player_name(id, player->get_short_name(true).c_str());
    replay.recorded_players[place] = player;
}

// The batter of a lineup entry: the one found last time while the entry names him still.
const PLAYER* find_batter(GAME_REPLAY& replay, int32_t spot, int32_t player_id)
{
    const PLAYER*& known = replay.recorded_players[REPLAY_FIELDER_SLOTS + spot];
    if (player_id != 0 && known != nullptr && replay.recorded_lineup_ids[spot] == player_id)
        return known;
    const PLAYER* player = db != nullptr && player_id != 0 ? db->get_player(player_id) : nullptr;
    replay.recorded_lineup_ids[spot] = player_id;
    // A place left empty forgets its player; a new one is remembered once his name is kept.
    if (player == nullptr)
        known = nullptr;
    return player;
}
} // namespace game_replay_recording_impl

void GAME::record_replay_entry()
{
    using namespace game_replay_recording_impl;
    if (replay == nullptr)
    {
        replay = new GAME_REPLAY();
        fill_header(*replay, *this);
    }
    auto* entry = new GAME_REPLAY_ENTRY();
    // A game played out unseen clears its lines after every step: the entry takes them
    // instead of a copy, after the lines an entry of this step took already.
    const bool taking = auto_play != 0;
    if (!taking)
        copy_lines(pbp_lines, entry->lines);
    else
    {
        if (replay->lines_taken_by != nullptr)
            copy_lines(replay->lines_taken_by->lines, entry->lines);
        take_lines(pbp_lines, entry->lines);
    }
    entry->half = low_byte(batting_side);
    entry->inning = low_byte(scheduled_game != nullptr ? scheduled_game->innings : get_inning());
    entry->ball_x = landing_x;
    entry->ball_y = landing_y;
    entry->ball_type = low_byte(ball_type);
    entry->ball_speed = low_byte(ball_speed);
    entry->crowd_mood = low_byte(crowd_mood_extra);
    const int32_t side = batting_side == 1 ? 1 : 0;
    entry->batting_slot = low_byte(lineup_spot[side]);
    entry->foul = ball_is_foul;
    entry->bats_left = batter_bats_left;
    entry->outs = low_byte(pitch_start_outs);
    entry->balls = low_byte(pitch_start_balls);
    entry->strikes = low_byte(pitch_start_strikes);
    for (int32_t s = 0; s < 2; ++s)
    {
        entry->runs[s] = low_byte(get_runs(s));
        entry->hits[s] = low_byte(pitch_start_hits[s]);
        entry->errors[s] = low_byte(pitch_start_errors[s]);
    }
    if (scheduled_game != nullptr)
        for (int32_t i = 0; i < REPLAY_LINE_SCORE_INNINGS && i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        {
            entry->line_score[0][i] = scheduled_game->line_score0[i];
            entry->line_score[1][i] = scheduled_game->line_score1[i];
        }
    // The same player in the same place as last pitch: only his id is needed.
    const auto name_place = [this](const PLAYER* player, int32_t& id, int32_t place) {
        if (player != nullptr && replay->recorded_players[place] == player)
            id = player->id;
        else
            name_player(*replay, player, id, place);
    };
    if (const TEAM* batting = teams[side]; batting != nullptr)
        for (int32_t spot = 0; spot < REPLAY_LINEUP_SLOTS && spot < TEAM_LINEUP_SPOTS; ++spot)
        {
            const TEAM_LINEUP_SPOT& at = batting->game_lineup[spot];
            const PLAYER* player = find_batter(*replay, spot, at.player_id);
            name_place(player, entry->batter_ids[spot], REPLAY_FIELDER_SLOTS + spot);
            entry->batter_positions[spot] = player != nullptr ? at.position : 0;
        }
    if (const TEAM* fielding = teams[1 - side]; fielding != nullptr)
        for (int32_t position = 1; position < REPLAY_FIELDER_SLOTS; ++position)
            name_place(fielding->game_position_player[position], entry->fielder_ids[position], position);
    for (int32_t base = 0; base < 3; ++base)
        name_place(runners_before_pitch[base], entry->runner_ids[base],
                   REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + base);
    if (!replay->entries.add(entry))
    {
        delete entry;
        replay->lines_taken_by = nullptr;
        return;
    }
    if (taking)
        replay->lines_taken_by = entry;
}

bool GAME::save_replay_as(const KWEL_STRING& name, bool force)
{
    const char* problem = check_typed_file_name(name.c_str());
    if (problem != nullptr)
    {
        log_error(KWEL_STRING("GAME::save_replay_as - ").append(problem), name.c_str());
        return false;
    }
    if (replay == nullptr || db == nullptr || db->replays_folder == nullptr)
        return false;
    const std::string file_name = std::string(name.c_str()) + ".rpl";
    if (!force && does_file_exist(file_name.c_str(), *db->replays_folder))
        return false;
    return write_replay_file(*replay, *db->replays_folder, file_name.c_str());
}

void GAME::store_replay()
{
    if (replay == nullptr)
        return;
    clear_pbp_lists();
    bool stored = false;
    if (db != nullptr && db->replays_folder != nullptr && scheduled_game != nullptr)
        stored = write_replay_file(*replay, *db->replays_folder, get_replay_file_name(scheduled_game->game_id).c_str(),
                                   false);
    if (scheduled_game != nullptr)
        scheduled_game->has_replay = stored ? 1 : 0;
    delete replay;
    replay = nullptr;
}

// The broadcast tab's count header: the line score of the last ten innings with runs,
// hits and errors, the inning, the outs and the count.
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"

namespace game_count_header_impl
{
constexpr int32_t CELL = 26;
constexpr int32_t NAME = 160;
constexpr int32_t ROW = 20;

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

void set_text(WM_SCRIPT* label, const std::string& text)
{
    if (label == nullptr)
        return;
    label->set_string_and_fit(text.c_str(), false);
    if (label->visible)
        label->refresh();
}
} // namespace game_count_header_impl

namespace gchi = game_count_header_impl;

void GAME_PAGE::create_count_header()
{
    if (panel_frame == nullptr || game == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const WM_STYLE_SET& text = skin.get_style_set("DEFAULT");
    auto label = [&](int32_t x, int32_t y, int32_t w, const char* s)
    {
        auto* l = new WM_SCRIPT(gchi::to16(x), gchi::to16(y), gchi::to16(x + w - 1), gchi::to16(y + gchi::ROW - 1),
                                text, s);
        panel_frame->add_object(l, true);
        return l;
    };
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const int32_t y = gchi::ROW * (side + 1);
        const TEAM* team = game->teams[side];
        // Names are shown as typed: a label never reads markup.
        team_labels[side] = label(0, y, gchi::NAME, team != nullptr ? team->get_name(false).c_str() : "");
        for (int32_t c = 0; c < 10; ++c)
            inning_run_labels[side][c] = label(gchi::NAME + c * gchi::CELL, y, gchi::CELL, "");
        const int32_t x = gchi::NAME + 10 * gchi::CELL + 6;
        run_labels[side] = label(x, y, gchi::CELL, "0");
        hit_labels[side] = label(x + gchi::CELL, y, gchi::CELL, "0");
        error_labels[side] = label(x + 2 * gchi::CELL, y, gchi::CELL, "0");
    }
    for (int32_t c = 0; c < 10; ++c)
        inning_number_labels[c] = label(gchi::NAME + c * gchi::CELL, 0, gchi::CELL, "");
    const int32_t x = gchi::NAME + 10 * gchi::CELL + 6;
    label(x, 0, gchi::CELL, "R");
    label(x + gchi::CELL, 0, gchi::CELL, "H");
    label(x + 2 * gchi::CELL, 0, gchi::CELL, "E");
    const int32_t cx = x + 3 * gchi::CELL + 20;
    inning_label = label(cx, 0, 120, "");
    outs_label = label(cx, gchi::ROW, 120, "");
    balls_label = label(cx + 120, 0, 60, "");
    strikes_label = label(cx + 120, gchi::ROW, 60, "");
    last_pitch_label = label(cx, 2 * gchi::ROW, 180, "");
}

WM_SCREEN_OBJECT* GAME_PAGE::create_scoreboard(WM_SCREEN_OBJECT*, int16_t, int16_t)
{
    // The tagged scoreboard block of the webcast and lineup tabs comes with the field view.
    return nullptr;
}

void GAME_PAGE::update_scoreboard()
{
    if (game == nullptr || game->scheduled_game == nullptr || team_labels[0] == nullptr)
        return;
    const SCHEDULED_GAME& s = *game->scheduled_game;
    const int32_t inning = game->get_inning();
    // The last ten innings played or in play, never before the first.
    const int32_t first = inning > 10 ? inning - 9 : 1;
    const uint8_t* lines[2] = {s.line_score0, s.line_score1};
    for (int32_t c = 0; c < 10; ++c)
    {
        const int32_t n = first + c;
        gchi::set_text(inning_number_labels[c], std::to_string(n));
        for (int32_t side = 0; side < GAME_SIDES; ++side)
        {
            std::string cell;
            const bool in_range = n - 1 < SCHEDULED_GAME_LINE_SCORE_SIZE;
            // An earlier inning shows its runs; the current one shows them once its side
            // has come to bat; the home side's unplayed last half of a finished game an "X".
            if (in_range && n < inning)
                cell = std::to_string(lines[side][n - 1]);
            else if (in_range && n == inning)
            {
                if (side == 0 || game->batting_side == 1)
                    cell = std::to_string(lines[side][n - 1]);
                else if (game->game_over != 0)
                    cell = "X";
            }
            gchi::set_text(inning_run_labels[side][c], cell);
        }
    }
    gchi::set_text(run_labels[0], std::to_string(s.runs0));
    gchi::set_text(run_labels[1], std::to_string(s.runs1));
    gchi::set_text(hit_labels[0], std::to_string(s.hits0));
    gchi::set_text(hit_labels[1], std::to_string(s.hits1));
    gchi::set_text(error_labels[0], std::to_string(s.errors0));
    gchi::set_text(error_labels[1], std::to_string(s.errors1));
    const std::string half = game->batting_side == 0 ? translate("Top ") : translate("Bottom ");
    gchi::set_text(inning_label, game->game_over != 0 ? std::string(translate("Final")) : half + std::to_string(inning));
    gchi::set_text(outs_label, std::to_string(game->outs) + translate(" Out"));
    gchi::set_text(balls_label, std::string(translate("B: ")) + std::to_string(game->balls));
    gchi::set_text(strikes_label, std::string(translate("S: ")) + std::to_string(game->strikes));
}

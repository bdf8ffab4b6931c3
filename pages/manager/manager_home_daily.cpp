// The "Manager Home" tab: the daily management box, the Play Games box and the
// message strip; the other three boxes are built by their own files.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/hyper_text_base.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/manager/manager_home_boxes.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace manager_home_boxes
{
namespace
{
// Signature adapter between the buttons and the page: every link made by add_link carries this
// function, which passes object, command and value on and returns the page's result code
// unchanged.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
// Makes the left-aligned label that make_box uses for titles and add_label for rows. The text is
// used as given, so translation is up to the caller, and the new label belongs to nothing until
// the caller adds it to a box.
WM_SCRIPT* left_label(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style, const char* text)
{
    auto* label = new WM_SCRIPT(x1, y1, x2, y2, get_gui_skin().get_style_set(style), text);
    label->label_flags = WM_LABEL_LEFT;
    return label;
}
} // namespace

// Builds an empty titled box: a frame, a title row down to 19 and a transparent area from row 22
// on. The corners are inclusive, and the title is translated here, so callers pass the plain
// English key. The box is returned without being placed, so the caller must add it to the page's
// frame.
WM_SCRIPT* make_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(x1, y1, x2, y2, skin.get_style_set("BOX_STATS"), "");
    // Inclusive corners need the + 1: x1 = 0 and x2 = 199 give a width of 200, and the inner area
    // then ends at 198, just inside the border.
    const int16_t w = static_cast<int16_t>(x2 - x1 + 1);
    const int16_t t = static_cast<int16_t>(y2 - y1 + 1);
    box->add_object(left_label(22, 1, static_cast<int16_t>(w - 2), 19, "DEFAULT", translate(title)), true);
    box->add_object(new WM_SCRIPT(2, 22, static_cast<int16_t>(w - 2), static_cast<int16_t>(t - 2),
                                  skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                    true);
    return box;
}

// Adds a text button whose press reaches the page's own handler with a HOME_ command and an
// argument. The caption is translated here. The button is returned so that a caller can place
// something beside it by its width, as the pending offers link does.
WM_BUTTON* add_link(WM_SCRIPT* box, int16_t x, int16_t y, const char* caption, int32_t command,
                    int32_t argument, int16_t right)
{
    auto* button =
        new WM_BUTTON(x, y, right, -1, get_gui_skin().get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                      translate(caption), nullptr, page_callback, command, argument, 2);
    box->add_object(button, true);
    return button;
}

// Differs from add_link in two ways: the press goes to the application-wide handler, so the
// command must be a GLOBAL_ one, and the caption is used as it stands. A caller with a fixed
// caption must translate it first; one with composed text, such as a team's record, passes it
// directly.
WM_BUTTON* add_global_link(WM_SCRIPT* box, int16_t x, int16_t y, const char* caption, int32_t command,
                           int32_t value, int16_t right)
{
    auto* button =
        new WM_BUTTON(x, y, right, -1, get_gui_skin().get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                      caption, nullptr, APP_FRAMEWORK::global_handle_callback, command, value, 2);
    box->add_object(button, true);
    return button;
}

// Adds a label that sizes itself (-1 for both far corners) and translates its text. A null style
// falls back to VERDANA_BLACK.
WM_SCRIPT* add_label(WM_SCRIPT* box, int16_t x, int16_t y, const char* text, const char* style)
{
    WM_SCRIPT* label = left_label(x, y, -1, -1, style != nullptr ? style : "VERDANA_BLACK", translate(text));
    box->add_object(label, true);
    return label;
}
} // namespace manager_home_boxes

namespace manager_home_daily_impl
{
namespace mhb = manager_home_boxes;

// Gives the translated "Today" when day, month and year all match the world's date, otherwise
// month/day/year without leading zeros, such as 4/7/2031. The Play Games box compares the result
// with the translated "Today" to choose its link, so both places must keep the same key.
std::string format_date(const SCHEDULED_GAME& game, const WORLD& world)
{
    if (game.day == world.date.get_day() && game.month == world.date.get_month() &&
        game.year == world.date.get_year())
        return translate("Today");
    return std::to_string(game.month) + "/" + std::to_string(game.day) + "/" + std::to_string(game.year);
}

// A running cursor for the event links at the top of the daily box. The caller sets the first row,
// and y afterwards tells where the rest of the box begins. From 26, one event puts the heading at
// 26 and the link at 42 and leaves y at 60; a second link goes to 60 and leaves 78. Without events
// y stays 26 and no heading appears.
struct SPECIAL_EVENTS
{
    int16_t y;
    bool heading = false;
    void add(WM_SCRIPT* box, const char* caption, int32_t command)
    {
        // The heading is added with the first event, so a day without events shows none and loses
        // no rows to it.
        if (!heading)
        {
            mhb::add_label(box, 6, y, "SPECIAL EVENT");
            y = static_cast<int16_t>(y + 16);
            heading = true;
        }
        // A side effect outside the box: the shared event league becomes the user's current
        // league, the same one the caller tests for events. It is left untouched when no event is
        // listed.
        event_league_id = local_user.current_league_id;
        mhb::add_link(box, 6, y, caption, command, 0);
        y = static_cast<int16_t>(y + 18);
    }
};

// The foot of the last game panel's lowest text, relative to the panel's top: the
// captions of its labels and buttons and the laid-out lines of the game's text, which
// may run past the text box the panel gives it. The team logos and the empty frame
// labels are no text.
int16_t last_game_panel_bottom(const WM_SCRIPT& panel)
{
    // Starting at 0 makes a panel without any text need no rows of its own.
    int32_t bottom = 0;
    for (const WM_SCREEN_OBJECT* child : panel.get_children())
    {
        // A child that holds no text keeps -1, which cannot raise the result for a panel placed at
        // row 0 or below.
        int32_t foot = -1;
        if (const auto* text = dynamic_cast<const HYPER_TEXT_BASE*>(child))
            foot = text->y + text->get_text_height() - 1;
        else if (const auto* button = dynamic_cast<const WM_BUTTON*>(child))
            foot = button->get_text()[0] != '\0' ? child->y + child->height - 1 : -1;
        else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(child);
                 label != nullptr && label->text.type == STRING_TYPE && label->text.value.text != nullptr &&
                 label->text.value.text[0] != '\0')
            foot = child->y + child->height - 1;
        // The children's positions and the panel's are in the same coordinates, so subtracting the
        // panel's top makes the foot relative: a text at 40 with 60 laid-out rows ends at 99,
        // which is 89 in a panel whose top is 10.
        bottom = std::max(bottom, foot - panel.y);
    }
    return static_cast<int16_t>(bottom);
}
} // namespace manager_home_daily_impl

namespace mhdi = manager_home_daily_impl;
namespace mhb = manager_home_boxes;

// Builds the whole tab in one pass: the daily box on the left, two stacked boxes in the middle,
// two on the right and the message strip along the bottom. Sizes come from the frame's content
// area. The order matters in the middle column, where the last game panel is measured before
// either box is made, and the standings are recomputed before the opponent's record is read.
void MANAGER_HOME_PAGE::create_daily_management_panel()
{
    // Everything below uses these four without further checks, so the tab stays empty when one is
    // missing.
    if (db == nullptr || db->current_manager == nullptr || frame == nullptr || db->world == nullptr)
        return;
    HUMAN_MANAGER* hm = db->current_manager;
    WORLD& world = *db->world;
    // A team id of 0 means the manager has no team. The null team is passed on to the box builders
    // and selects the job-seeker's links below.
    TEAM* team = hm->team_id != 0 ? db->get_team(hm->team_id) : nullptr;
    LEAGUE* current_league = db->get_league(local_user.current_league_id);
    // The manager's own league counts only while he has a team; otherwise the league being viewed
    // stands in. That one may be null too, which is why the rule checks below test the league
    // first.
    LEAGUE* league = team != nullptr ? db->get_league(hm->league_id) : nullptr;
    if (league == nullptr)
        league = current_league;
    const bool commish = hm->is_commissioner();
    const bool online = world.online_league_mode != 0;
    // Commands that advance or set up the game are offered to everyone offline, but to the
    // commissioner alone in an online league.
    const bool open = commish || !online;
    // A team with a parent is an affiliate: it gets no financials and no transactions links.
    const bool top_team = team != nullptr && team->parent_team_id == 0;

    WM_MANAGER* content = frame->get_content();
    // Worked example for the layout: with W = 1000, H = 800 and a gap of 10, c is 980 / 3 - 50 =
    // 276, q is 200 and h is 600 / 2 - 10 = 290. The daily box spans 0 to 276, the middle column
    // 286 to 637 and the right one 647 to 998. The 50 taken from each third comes back as 75 more
    // for the middle and right columns.
    const int16_t W = content->width;
    const int16_t H = content->height;
    const int16_t g = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    const int16_t c = static_cast<int16_t>((W - 2 * g) / 3 - 50);
    // The bottom quarter is kept for the message strip; the boxes share the rows above it.
    const int16_t q = static_cast<int16_t>(H / 4);
    const int16_t h = static_cast<int16_t>((H - q) / 2 - g);

    // Daily Management.
    WM_SCRIPT* daily = mhb::make_box(0, 0, c, static_cast<int16_t>(H - g - q - 1), "Daily Management");
    frame->add_object(daily, true);
    // Row 26 lies just below the top of the box's inner area at 22.
    mhdi::SPECIAL_EVENTS events{26};
    const int32_t current_id = local_user.current_league_id;
    if (world.has_event_today(LEAGUE_EVENT_INAUGURAL_DRAFT, current_id, false))
        events.add(daily, "Inaugural Draft", HOME_DRAFT);
    if (world.has_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, current_id, false))
        events.add(daily, "First Year Player Draft", HOME_DRAFT);
    if (world.has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, current_id, false))
        events.add(daily, "Rule 5 Draft", HOME_RULE_5_DRAFT);
    if (current_league != nullptr)
    {
        // This link depends on the league's next draft type and not on an event today, so it can
        // stay up for many days.
        if (current_league->next_draft_type == 2)
            events.add(daily, "Expansion Draft & Protection Lists", HOME_DRAFT);
        if (world.has_event_today(LEAGUE_EVENT_REGULAR_SEASON_BEGINS, current_id, false) ||
            current_league->league_state == 1)
            events.add(daily, "Check Spring Training Home Page", HOME_SPRING_TRAINING);
        // The link goes away as soon as the awards are given, even while the league is still in
        // this state.
        if (open && current_league->league_state == 4 && !current_league->awards_given)
            events.add(daily, "Manual Award Voting", HOME_AWARD_VOTING);
        // A copy, so that taking off the days leaves the league's own All-Star date alone. A game
        // on July 15 gives June 15; the link shows once that day lies before the world's date and
        // goes when the announcement is no longer pending.
        CALENDAR_DATE voting_opens = current_league->allstar_date;
        voting_opens.subtract_days(30);
        if (open && voting_opens.is_before(world.date) &&
            world.has_pending_event(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, current_id))
            events.add(daily, "Manual All-Star Voting", HOME_ALL_STAR_VOTING);
    }
    // The rest of the box continues below the events, or at 26 when there are none.
    int16_t y = events.y;
    if (team == nullptr)
    {
        mhb::add_label(daily, 6, y, "You do not manage a team!");
        mhb::add_link(daily, 6, static_cast<int16_t>(y + 16), "Check Job Openings", HOME_JOB_OPENINGS, 0);
        if (open)
            mhb::add_link(daily, 6, static_cast<int16_t>(y + 40), "Game Setup", HOME_GAME_SETUP, 0);
    }
    else
    {
        // The online block uses fixed offsets and then moves y by 48, past its heading and two
        // links, so adding a link here means raising that step too.
        if (online)
        {
            mhb::add_label(daily, 6, y, "ONLINE LEAGUE FUNCTIONS");
            mhb::add_link(daily, 6, static_cast<int16_t>(y + 16), "Check for updated League Files",
                          HOME_CHECK_LEAGUE_FILES, 0);
            mhb::add_link(daily, 6, static_cast<int16_t>(y + 30), "Export Team via FTP", HOME_EXPORT_TEAM_FTP,
                          0);
            y = static_cast<int16_t>(y + 48);
        }
        // Captures y by reference and moves it 14 rows per link, so the order of calls is the
        // order on screen and a link left out by a rule leaves no gap.
        auto link = [&](const char* caption, int32_t command, int32_t argument = 0)
        {
            mhb::add_link(daily, 6, y, caption, command, argument);
            y = static_cast<int16_t>(y + 14);
        };
        mhb::add_label(daily, 6, y, "Team Management");
        y = static_cast<int16_t>(y + 16);
        link("Review your Roster", HOME_ROSTER);
        link("Select your Pitching Staff", HOME_PITCHING_STAFF);
        link("Set your Lineups & Depth Charts", HOME_LINEUPS);
        link("Review your Team Strategy", HOME_TEAM_STRATEGY);
        link("Check your Coaches & Scouts", HOME_COACHES);
        if (top_team && league != nullptr && league->rules_financials)
            link("Review your Financials", HOME_FINANCIALS);
        if (!online)
            link("Edit Team Colors, Logos and Uniforms", HOME_TEAM_COLOURS);
        if (top_team)
        {
            mhb::add_label(daily, 6, static_cast<int16_t>(y + 2), "Transactions");
            y = static_cast<int16_t>(y + 18);
            if (league != nullptr && league->rules_trading)
            {
                link("Initiate a Trade", HOME_TRADE);
                link("Check the Trading Block", HOME_LEAGUE_REPORT, 121);
            }
            // Two links share this row, so they bypass the helper and y is moved once by hand
            // afterwards. The second starts from the first one's width: a button 100 wide at x = 6
            // ends at 105, and its neighbour begins at 110.
            WM_BUTTON* sign = mhb::add_link(daily, 6, y, "Sign a Free Agent", HOME_SIGN_FREE_AGENT, 0);
            mhb::add_link(daily, static_cast<int16_t>(sign->width + 10), y, "/ View Pending Offers",
                          HOME_PENDING_OFFERS, 0);
            y = static_cast<int16_t>(y + 14);
            if (league != nullptr && league->rules_waiver_period_length != 0)
                link("Check the Waiver Wire", HOME_WAIVER_WIRE);
            link("Demote / Promote Players", HOME_DEMOTE_PROMOTE);
            link("Check the Disabled List", HOME_DISABLED_LIST);
            if (league != nullptr && league->show_draft_pool)
                link("Review the Draft Pool", HOME_DRAFT_POOL);
            // One link serves both scouts and coaches, so either system is enough to show it.
            if (world.complete_scouting_system != 0 || world.complete_coaching_system != 0)
                link("Check Free Agent Personnel", HOME_FREE_AGENT_PERSONNEL);
        }
        // From here on the links are for any team, affiliates included.
        mhb::add_label(daily, 6, static_cast<int16_t>(y + 2), "Other Options");
        y = static_cast<int16_t>(y + 18);
        link("Search for a Player", HOME_PLAYER_SEARCH);
        link("Search for a Coach / Scout", HOME_STAFF_SEARCH);
        link("Review your Managing History", HOME_MANAGING_HISTORY);
        link("Check Job Openings", HOME_JOB_OPENINGS);
        if (open)
            link("Game Setup", HOME_GAME_SETUP);
    }

    // The Play Games box's next game and last game panel come first: a short box cannot
    // hold the panel's text (headline, pitchers, home runs, series) below the next game and
    // the auto-play links, and the box then takes the rows it lacks from the Your Team box
    // above it, whose statistics list scrolls. The opponent's record is still read after
    // the Your Team box recomputed the standings.
    SCHEDULED_GAME* next = nullptr;
    SCHEDULED_GAME* last = nullptr;
    WM_SCRIPT* last_game_panel = nullptr;
    int16_t y2 = 0;
    int16_t lift = 0;
    if (team != nullptr)
    {
        // Takes the first game in list order that is neither played nor deleted and has this team
        // on either side. That is the next game as long as the list runs by date, so the scan
        // relies on its order.
        for (int32_t i = 0; i < world.scheduled_games.count && next == nullptr; ++i)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[i]);
            if (game != nullptr && game->played == 0 && game->deleted == 0 &&
                (game->home_team == team->team_id || game->away_team == team->team_id))
                next = game;
        }
        last = find_last_played_game();
        if (last != nullptr)
        {
            // The panel exists before the box that will hold it and belongs to nothing until it is
            // added to the Play Games box below.
            last_game_panel = create_last_game_panel(last);
            // The panel's top must match the rows used above it: date at 24, opponent at 40, play
            // link at 56 and two auto-play links at 74 and 88 give 104. Without the right to play
            // it moves up to 56; without a next game the links sit at 24 and 38, giving 54, or 24
            // with no links at all.
            y2 = next != nullptr ? (open ? 104 : 56) : (open ? 54 : 24);
            const int16_t needed = static_cast<int16_t>(y2 + mhdi::last_game_panel_bottom(*last_game_panel) + 2);
            const int16_t box_height = static_cast<int16_t>(h + 1);
            // With h = 290 the box has 291 rows. A panel at 104 whose text ends at 220 needs 326,
            // so the boundary moves up by 35. The limit of h / 4, here 72, keeps most of the Your
            // Team box.
            lift = static_cast<int16_t>(std::clamp<int>(needed - box_height, 0, h / 4));
        }
    }

    // Your Team: it recomputes the standings the Play Games box then reads.
    WM_SCRIPT* your_team = mhb::make_box(static_cast<int16_t>(c + g), 0, static_cast<int16_t>(2 * c + g + 75),
                                         static_cast<int16_t>(h - lift), "Your Team");
    frame->add_object(your_team, true);
    build_your_team(your_team, team, league);

    // Play Games.
    WM_SCRIPT* play =
        mhb::make_box(static_cast<int16_t>(c + g), static_cast<int16_t>(g + h - lift),
                      static_cast<int16_t>(2 * c + g + 75), static_cast<int16_t>(g + 2 * h), "Play Games");
    frame->add_object(play, true);
    play_games_box = play;
    if (team != nullptr)
    {
        if (next != nullptr)
        {
            const std::string when = mhdi::format_date(*next, world);
            mhb::add_label(play, 4, 24, (std::string(translate("Next Game: ")) + when).c_str());
            // One flag decides both who the opponent is and whether the text says "vs" or "at".
            const bool home = next->home_team == team->team_id;
            TEAM* opponent = db->get_team(home ? next->away_team : next->home_team);
            if (opponent != nullptr)
            {
                const TEAM_RECORD& r = opponent->record;
                const std::string text = std::string(home ? "vs " : "at ") +
                                         opponent->get_name(true).c_str() + " (" + std::to_string(r.w) + "-" +
                                         std::to_string(r.l) + ", " + get_double_string(r.pct, 3).c_str() +
                                         " PCT, " + format_games_behind(r.gb) + " GB)";
                mhb::add_global_link(play, 4, 40, text.c_str(), GLOBAL_TEAM_PAGE, opponent->team_id,
                                     static_cast<int16_t>(play->width - 1));
            }
            if (open)
            {
                // Both sides are translated text, so the test holds in every language. A game
                // today is played directly; a later one is reached by auto-play, with the game's
                // id as the target.
                if (when == translate("Today"))
                    mhb::add_link(play, 4, 56, "Play Game", HOME_PLAY_GAME, next->game_id);
                else
                    mhb::add_link(play, 4, 56, "Auto-Play until next Game", HOME_AUTO_PLAY_TO_GAME,
                                  next->game_id);
            }
        }
        if (open)
        {
            // These rows must agree with the y2 chosen above, or the last game panel would overlap
            // the links.
            const int16_t y1 = next != nullptr ? 74 : 24;
            mhb::add_link(play, 4, y1, "Auto-Play Today", HOME_AUTO_PLAY_TODAY, 0);
            mhb::add_global_link(play, 4, static_cast<int16_t>(y1 + 14),
                                 translate("Auto-Play until next Week"), GLOBAL_AUTO_PLAY_WEEK, 0);
        }
        if (last_game_panel != nullptr)
        {
            // The panel was built without knowing the box's place, so it is moved to the box's
            // position plus its offset once it has been added.
            play->add_object(last_game_panel, true);
            last_game_panel->move_to(static_cast<int16_t>(play->x + 4), static_cast<int16_t>(play->y + y2));
        }
    }

    // A short Information Center cannot hold its last links (the histories) below the
    // reports; it takes the rows it lacks from the Team Leaders box above it, as the
    // Play Games box does from Your Team.
    const int16_t info_height = static_cast<int16_t>(H - q - 2 * g - h);
    // In the example above the box has 290 rows; contents of 320 give a lift of 30, so Team
    // Leaders ends at 260 and this box starts at 270, keeping the gap of 10. As in the middle
    // column, h / 4 is the limit.
    const int16_t info_lift = static_cast<int16_t>(
        std::clamp<int>(get_information_center_height(team, league) - info_height, 0, h / 4));
    WM_SCRIPT* leaders = mhb::make_box(static_cast<int16_t>(2 * c + 2 * g + 75), 0,
                                       static_cast<int16_t>(3 * c + 2 * g + 150), static_cast<int16_t>(h - info_lift),
                                       "Team Leaders");
    frame->add_object(leaders, true);
    build_team_leaders(leaders, team);

    WM_SCRIPT* info = mhb::make_box(static_cast<int16_t>(2 * c + 2 * g + 75), static_cast<int16_t>(g + h - info_lift),
                                    static_cast<int16_t>(3 * c + 2 * g + 150),
                                    static_cast<int16_t>(H - q - g - 1), "Information Center");
    frame->add_object(info, true);
    build_information_center(info, team, league);

    // The message strip.
    home_messages.clear();
    db->collect_recipient_messages(&home_messages, 0, false);
    // The first collected message starts out selected; -1 stands for an empty list, whose first
    // item must not be read.
    selected_message_id =
        home_messages.count > 0 ? static_cast<MAIL_MESSAGE*>(home_messages.items[0])->message_id : -1;
    // The panel receives the address of the page's list, so the list is filled and the selection
    // made before it is built.
    message_list_panel = new MESSAGE_LIST_PANEL(
        0, static_cast<int16_t>(H - q - 1), static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
        MESSAGE_LIST_MANAGER, &home_messages, local_user.list_panel_setting, frame, selected_message_id);
    frame->add_object(message_list_panel, true);
    frame->add_object(new WM_SCRIPT(2, static_cast<int16_t>(H - q + 2), -1, -1,
                                    get_gui_skin().get_style_set("PANEL_PROFILE_LABEL"),
                                    translate("Your latest messages:")),
                      true);
}

#pragma once
// LOWER_AREA_PAGE: the bottom bar while a game is open (screen area 1, page id 0): the
// Manager, League and Team groups of icon buttons that open the most used pages, the
// count of the manager's unread messages on the news button and "Finish Today". Its
// monitor gives F2 to F10 to the first nine bookmarks and Backspace to the page history.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_page_base.h"

class WM_BUTTON;
class WM_SCRIPT;

enum LOWER_AREA_COMMAND : int32_t
{
    LOWER_NEWS = 15,
    LOWER_MANAGER_HOME = 16,
    LOWER_PLAYER_SEARCH = 17,
    LOWER_MANAGER_OPTIONS = 18,
    LOWER_LEAGUE_HOME = 19,
    LOWER_LEAGUE_NEWS = 20,
    LOWER_LEAGUE_TRANSACTIONS = 21,
    LOWER_LEAGUE_STATS = 22,
    LOWER_LEAGUE_OPTIONS = 23,
    LOWER_SCHEDULE = 24,
    LOWER_TEAM_HOME = 25,
    LOWER_TEAM_PITCHING = 26,
    LOWER_TEAM_LINEUPS = 27,
    LOWER_TEAM_TRANSACTIONS = 29,
    LOWER_TEAM_PERSONNEL = 30,
    LOWER_TEAM_FRONT_OFFICE = 31,
    LOWER_TEAM_OPTIONS = 32,
    LOWER_FINISH_TODAY = -1008,
};

constexpr int32_t LOWER_AREA_BUTTON_COUNT = 17;

class LOWER_AREA_PAGE : public WM_PAGE_BASE
{
  public:
    LOWER_AREA_PAGE();
    ~LOWER_AREA_PAGE() override;

    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    WM_RESULT_CODE monitor() override;

    void refresh_news_button();
    void enable_menus(bool on);
    // The button of a command of the bar (null before create or for another command).
    WM_BUTTON* get_button(int32_t command) const;

    WM_BUTTON* buttons[LOWER_AREA_BUTTON_COUNT] = {};
    WM_BUTTON* finish_button = nullptr;
    // The last enable_menus said off: the next build keeps them off.
    bool menus_switched_off = false;
    WM_SCRIPT* news_count = nullptr;
    // The bookmark whose key is held: opened when the key is let go.
    int32_t held_bookmark = -1;
};

extern LOWER_AREA_PAGE* lower_area_page;
// The number of unread messages of the current manager (0 without a game or manager).
int32_t count_unread_news();

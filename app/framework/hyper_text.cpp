#include "app/framework/hyper_text.h"

#include <cstdlib>
#include <strings.h>

#include "app/framework/app_framework.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "platform/app_hooks.h"

namespace hyper_text_impl
{
enum : int32_t
{
    COMMAND_TEAM = -1004,
    COMMAND_PLAYER = -1005,
    COMMAND_PLAYER_ACTIONS = -1006,
    COMMAND_PAGE_LINK = -1007,
    COMMAND_COACH = -1010,
    COMMAND_COACH_ACTIONS = -1011,
    COMMAND_MANAGER_HOME = -1015,
    COMMAND_OTHER_MANAGER = -1016,
    COMMAND_HELP = -1026,
};

// How a kind's value reaches its command: as a decimal id, or as the value text itself.
enum class ARGUMENT
{
    ID,
    TEXT,
};

struct LINK_KIND
{
    const char* kind;
    int32_t command;
    int32_t right_command; // 0: no right-click command
    ARGUMENT argument;
};

constexpr LINK_KIND link_kinds[] = {
    {"team", COMMAND_TEAM, 0, ARGUMENT::ID},
    {"player", COMMAND_PLAYER, COMMAND_PLAYER_ACTIONS, ARGUMENT::ID},
    {"coach", COMMAND_COACH, COMMAND_COACH_ACTIONS, ARGUMENT::ID},
    {"manager", COMMAND_MANAGER_HOME, 0, ARGUMENT::ID},
    {"link", COMMAND_PAGE_LINK, 0, ARGUMENT::TEXT},
    {"help", COMMAND_HELP, 0, ARGUMENT::TEXT},
};

// Decimal text to an id; anything that is not a number reads as 0.
int32_t read_id(const char* value)
{
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (end == value)
        return 0;
    return static_cast<int32_t>(number);
}

bool is_current_manager(int32_t id)
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->id == id;
}
} // namespace hyper_text_impl

namespace hti = hyper_text_impl;

HYPER_TEXT::HYPER_TEXT(GUI_SKIN* text_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                       const char* prefix)
    : HYPER_TEXT_BASE(text_skin, left, top, right, bottom, prefix)
{
}

HYPER_TEXT::~HYPER_TEXT() = default;

void HYPER_TEXT::set_button_callback_info(WM_BUTTON* button, TAGGED_LINK* link)
{
    if (button == nullptr || link == nullptr)
        return;
    if (link->kind[0] == '\0')
    {
        error_msgbox("HYPER_TEXT::set_button_callback_info - invalid info1");
        return;
    }
    if (link->value[0] == '\0')
    {
        error_msgbox("HYPER_TEXT::set_button_callback_info - invalid info2");
        return;
    }
    const hti::LINK_KIND* found = nullptr;
    for (const hti::LINK_KIND& k : hti::link_kinds)
        if (strcasecmp(link->kind, k.kind) == 0)
        {
            found = &k;
            break;
        }
    if (found == nullptr)
    {
        error_msgbox("HYPER_TEXT::set_button_callback_info - unknown link kind", link->kind);
        return;
    }
    intptr_t argument = 0;
    int32_t command = found->command;
    if (found->argument == hti::ARGUMENT::TEXT)
        // The value lives in the link record until the next set_text, which replaces
        // the buttons along with it.
        argument = reinterpret_cast<intptr_t>(link->value);
    else
    {
        const int32_t id = hti::read_id(link->value);
        argument = id;
        // Another manager's name opens nothing: only the user's own home page exists.
        if (command == hti::COMMAND_MANAGER_HOME && !hti::is_current_manager(id))
            command = hti::COMMAND_OTHER_MANAGER;
    }
    button->callback = APP_FRAMEWORK::global_handle_callback;
    button->user_data_1 = command;
    button->user_data_2 = argument;
    // One command per click: the left button on release, the right one on release too.
    button->click_flags = WM_CLICK_RELEASE;
    if (found->right_command != 0)
    {
        button->right_callback = APP_FRAMEWORK::global_handle_callback;
        button->right_user_data_1 = found->right_command;
        button->right_user_data_2 = argument;
        button->click_mode = 1;
    }
}

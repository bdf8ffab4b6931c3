/*
 * Keeps one map of command handlers per shell table and a single set of shell services, both
 * created on first use.
 */
#include "dialogs/application/shell_commands.h"

#include <unordered_map>

namespace shell_commands_impl
{
std::unordered_map<int32_t, SHELL_COMMAND_HANDLER>& table_of(SHELL_COMMAND_TABLE table)
{
    static std::unordered_map<int32_t, SHELL_COMMAND_HANDLER> tables[SHELL_COMMAND_TABLE_COUNT];
    // Any value other than SHELL_START_SCREEN falls back to the main menu table, so the index
    // stays within the array.
    return tables[table == SHELL_START_SCREEN ? SHELL_START_SCREEN : SHELL_MAIN_MENU];
}
} // namespace shell_commands_impl

namespace shci = shell_commands_impl;

void register_shell_command(SHELL_COMMAND_TABLE table, int32_t command, SHELL_COMMAND_HANDLER handler)
{
    // Null removes the entry and is never stored, so a null from find_shell_command always means
    // unregistered.
    if (handler == nullptr)
        shci::table_of(table).erase(command);
    else
        shci::table_of(table)[command] = handler;
}

SHELL_COMMAND_HANDLER find_shell_command(SHELL_COMMAND_TABLE table, int32_t command)
{
    const auto& t = shci::table_of(table);
    const auto it = t.find(command);
    return it == t.end() ? nullptr : it->second;
}

bool is_shell_command_registered(SHELL_COMMAND_TABLE table, int32_t command)
{
    return find_shell_command(table, command) != nullptr;
}

bool run_shell_command(const SHELL_COMMAND_CALL& call, WM_RESULT_CODE* result)
{
    SHELL_COMMAND_HANDLER handler = find_shell_command(call.table, call.command);
    // Without a handler, *result is left untouched.
    if (handler == nullptr)
        return false;
    const WM_RESULT_CODE code = handler(call);
    if (result != nullptr)
        *result = code;
    return true;
}

void reset_shell_commands()
{
    shci::table_of(SHELL_MAIN_MENU).clear();
    shci::table_of(SHELL_START_SCREEN).clear();
}

SHELL_SERVICES& shell_services()
{
    static SHELL_SERVICES services;
    return services;
}

void reset_shell_services()
{
    // Assigns defaults to the existing object, so references obtained earlier stay valid.
    shell_services() = SHELL_SERVICES{};
}

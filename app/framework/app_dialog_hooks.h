#pragma once
// Installs (true) or removes (false) the program's message and progress boxes as the
// lower layers' APP_HOOKS.
void install_app_dialog_hooks(bool install);

#pragma once
// Start-up gives the help engine the online manual at the host of the settings (empty:
// none, nothing is ever downloaded).
void install_online_manual_source(const char* host);

#pragma once
// The report sets behind the utilities' report-set hooks (the season almanac runs
// through them), and the page makers the run calls. Installed at start-up.

// Installs the hooks and the built page makers (false takes both away again).
void install_report_set_service(bool install);

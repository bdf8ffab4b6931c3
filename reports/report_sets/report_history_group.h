#pragma once
// The history group of the report run: for every league entry that asks for history,
// the league's whole history section, each page listed with the code "h".
class REPORTS_SET;
class TEXT_FILE;
struct REPORT_SITE_CHANGES;

// Without a list nothing is listed; with changes only the leagues that archived a
// season since the set's last run are written again.
void run_history_group(REPORTS_SET& set, TEXT_FILE* list, const REPORT_SITE_CHANGES* changes);

#pragma once
// The history group of the report run: for every league entry that asks for history,
// the league's whole history section, each page listed with the code "h".
class REPORTS_SET;
class TEXT_FILE;
struct REPORT_SITE_CHANGES;

// Without a list nothing is listed. With changes (an update) only the leagues whose
// games changed are written: every page but the yearly ones of past seasons, and the
// whole section once the league archived a season since the set's last run.
void run_history_group(REPORTS_SET& set, TEXT_FILE* list, const REPORT_SITE_CHANGES* changes);

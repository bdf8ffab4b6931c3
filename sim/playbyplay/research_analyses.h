#pragma once
// Research counts over a file of real play-by-play events (research/all_events.csv
// in the user's data folder, one play a row in the usual column layout of event exports): how
// bunts end by base situation, when runners try to steal, and which fielders err. Each
// analysis streams the file one row at a time, keeps only its counters and writes a
// plain-text report beside the file; a row whose outs, count or fielder lies outside
// the tables is skipped and counted in the report's last line. A missing file writes
// nothing. The developer tools of the database information page run them.
#include <string>

class FOLDER;

// Each answers the report's file name in the research folder ("" when nothing was
// written).
std::string analyze_bunts();
std::string analyze_steals();
std::string analyze_errors();
// They read the events and write no report.
void analyze_k_pb();
void analyze_pickoffs();

// The same over a folder of the caller's (tests).
std::string analyze_bunts_in(const FOLDER& research);
std::string analyze_steals_in(const FOLDER& research);
std::string analyze_errors_in(const FOLDER& research);
// The research folder in the user's data folder ($MYAPPDATA), made when missing; false with the log line
// written under the analysis's tag.
bool open_research_folder(FOLDER* folder, const char* tag);

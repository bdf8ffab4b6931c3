#pragma once
// What a report set's update keeps between two days (the snapshot of the game its last
// run saw, and the marks of the pages it made) lasts from one session of the game to the
// next in a file of the site's folder, <set>_site_state.dat: written once a save of the
// game has gone through, read back when the game has opened, so that the first update
// after a reopening writes what it would have written had the game stayed open.
//
// The file is trusted only when it was written after the very save the game opened from
// (a print of that save's files), by this build of the program, for a site in this same
// folder, and when every file of the site stands as it stood then (its name, size and
// change times): a run after the save, a save that failed, a site copied, moved or
// changed by hand since, or a file damaged or cut short, leaves the set without a
// snapshot, and its next update is a full run. Every run of the set removes the file
// before it writes a page. Main thread only.

// After a save of the open game went through: the set's state of the open game into the
// site folder (replacing the file only when written whole); without one, any file of
// the set's goes. False when nothing was kept.
bool keep_report_site_state(const char* set_name);
// After the open game has opened: the set's state read back and checked as above, and
// made the set's snapshot and page marks. False, with the set's memory as it was, when
// there is none to trust.
bool restore_report_site_state(const char* set_name);
// Before a run of the set writes into the site: its file goes.
void drop_report_site_state(const char* set_name);

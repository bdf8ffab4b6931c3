#pragma once
// The live site a user opens in a browser, the game folder's news/html. The game writes
// its pages (box scores at a game's end, pages the in-game browser asks for, report runs)
// into its own pages folder, news/pages, where many name pages that were never written.
// news/html is only there while that folder is a whole site: after a daily update that
// completed, as a link to the pages folder; otherwise it is gone.

// After an update that left the pages folder whole: news/html names it. False, with an
// error in the system's own form, when the link could not be made; a real folder of that
// name (not the program's link) is left alone.
bool publish_live_site();
// The pages folder is no longer kept whole: the link goes. Only the program's own link
// is removed, never a folder or file under that name.
void withdraw_live_site();

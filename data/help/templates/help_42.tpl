<h2>Replay Viewer</h2>
<p>The replay viewer plays a stored game again, play by play, on its broadcast tab: the count and the line score at the top, the ballpark with the players of the play, and the play-by-play lines as they were told, with their sounds.</p>
<ul><li>The buttons below the field go on to the next play, skip to the end of the half-inning or the inning, or jump to an inning you choose.</li><li>"Save Replay as..." keeps the replay under a name of its own in the game's replays folder; the program asks before it replaces a replay of that name.</li><li>The options set the speed of the lines, whether the viewer waits after each play, the ball's flight and the game sound.</li><li>The box score tab shows the game's box score as it was stored with the replay.</li><li>"LEAVE REPLAY" returns to the page the viewer was opened from.</li></ul>
<p>Replays are stored for the games the world's replay setting covers; the schedule page's "Watch Replay" link and the main menu's "Watch Saved Replay" open them.</p>
<h3>See also</h3>
<ul><li><a href="help_game_page.html">The live game screen</a></li><li><a href="help_index.html">Help Index</a></li></ul>

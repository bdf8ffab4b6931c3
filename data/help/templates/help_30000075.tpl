<h2>A message of the replay viewer</h2>
<p>The replay viewer shows this box when the replay cannot go on as asked, for example when a replay file cannot be read or saved, or an inning asked for has no plays.</p>
<p>Read its text for what happened. OK closes the box and the viewer stays where it was; "LEAVE REPLAY" returns to the page the viewer was opened from.</p>
<h3>See also</h3>
<ul><li><a href="help_42.html">Replay Viewer</a></li><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Game Setup: Game Options</h2>
<p>The "Global Setup" of the open game: the settings that hold for every league, such as the auto-save and the log ("Auto-Save &amp; Log Options"), and the "Global Database Functions".</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Game Setup: Options Almanac</h2>
<p>The "Almanac Options": the yearly archive of the report site and the six automatic dumps of the season, each switched on or off with its box; a dump's profile is edited by the commissioner.</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

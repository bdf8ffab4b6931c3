<h2>Manager Home: Commissioner Home</h2>
<p>The "Commissioner Home" tab is shown on the manager home of the commissioner of an online league, beside "Manager Home" and "Manager Options"; for now it holds only its frame.</p>
<p>The commissioner's tools are on the pages they act on: the game setup for the leagues' rules and functions, the league configuration for a league's structure, and in commissioner mode the "Editor" tabs of the player and coach pages.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

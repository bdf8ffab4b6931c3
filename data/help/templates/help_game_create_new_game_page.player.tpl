<h2>New Game: Player</h2>
<p>The player options of the new game: how fast batters and pitchers develop and age ("Batter Dev. Speed", "Batter Aging Speed" and the same for pitchers, or "Disable Player Development"), injuries and suspensions ("Enable Injuries", "Enable Suspensions"), and the pictures made for players, coaches and managers.</p>
<p>The rating scales chosen here (such as "Coach/Scout Ratings Scale") are the scales every page shows the ratings on; the preferences can change them later.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

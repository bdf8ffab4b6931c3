<h2>Game Setup: Create Game</h2>
<p>The game setup of the open game: its world-wide settings and the settings of each league, on tabs. Choose the league in the list on the left; the "League Setup" tabs (Structure, Names &amp; Affiliations, Rules, Options, Strategy, Functions) show that league, the "Global Setup", "Player &amp; Picture Options", "AI Options", "Almanac Options" and "Online Options" the whole world.</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

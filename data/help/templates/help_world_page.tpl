<h2>World</h2>
<p>The world page lists every nation of the game, with its flag and abbreviation, its continent, its population, the number of its leagues, clubs and players, and the quality of its baseball programme.</p>
<p>A click on a nation's name opens its nation page, with its profile and the players and coaches born there.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

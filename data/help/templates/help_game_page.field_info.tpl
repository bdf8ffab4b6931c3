<h2>The Live Game: Field Info</h2>
<p>The live game has no tab of its own for the field: the ballpark and the weather are shown where they are used. The "RVX Broadcast" tab draws the game in the ballpark's picture, and the "RVX Webcast" tab's defense panel shows the small field with the fielders and runners and the weather of the day.</p>
<p>Before the first pitch the "Options &amp; Preview" tab chooses the ballpark, where the rules of the game allow a choice; the ballpark's dimensions and factors are on its ballpark page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

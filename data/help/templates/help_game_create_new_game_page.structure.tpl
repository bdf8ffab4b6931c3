<h2>New Game: Structure</h2>
<p>The structure of the new game: how many leagues, sub-leagues, divisions and teams it has.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

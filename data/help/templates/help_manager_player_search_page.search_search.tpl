<h2>Player Search: Search Search</h2>
<p>Finds players of the whole game by position, age, ratings, contract and more; choose the criteria and search.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

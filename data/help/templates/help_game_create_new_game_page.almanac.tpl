<h2>New Game: Almanac</h2>
<p>The almanac options: the yearly archive of the report site that the game keeps, and the automatic dumps of the season's data.</p>
<p>Each switch says which part is kept. An almanac takes disk space every year, so keep only what you want to look back on.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

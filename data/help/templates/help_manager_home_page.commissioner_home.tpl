<h2>Manager Home: Commissioner Home</h2>
<p>The commissioner's home page: the tools that change the whole game, such as editing leagues, players and schedules.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>New Game: Functions</h2>
<p>The functions of the league under creation: "Randomize Cities" and "Random Team Nicknames" give its teams new names, "Delete this League" removes it from the new game, and "Save this Setup as Template" keeps the whole setup under a name ("Save Template") so that "Load World Template" can start another game from it.</p>
<p>The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

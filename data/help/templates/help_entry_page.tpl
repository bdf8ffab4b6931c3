<h2>The Start Screen</h2>
<p>The start screen is the first screen of the program. From here a game is continued, loaded or created, the preferences are set and the program is left.</p>
<ul><li>"Continue Game" opens the game played last.</li><li>"Load Game" lists the stored games and opens the one chosen.</li><li>"New 2008 Major League Game" creates a new game with the major leagues of that season.</li><li>"New Custom Game" creates a new game whose leagues, teams and rules you choose step by step.</li><li>"Quick-Start Game" starts a new game from a ready-made quick-start game: choose it, name the game and set up your manager.</li><li>"Game Preferences" sets how the program looks, sounds and behaves.</li><li>"Exit Game" ends the program (Escape asks the same question).</li></ul>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

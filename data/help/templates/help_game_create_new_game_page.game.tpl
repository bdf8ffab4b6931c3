<h2>New Game: Game</h2>
<p>The "Create Game" tab starts the new game. Type its name, check the start date and the human managers ("Add Human Manager to Game" adds one, with the club he runs), and press "Start Game". The program checks the setup first and says what is missing, for example "No leagues have been included!" or "No human managers have been added!", and a name already taken is refused.</p>
<p>The leagues are created with their teams, players, staff and schedules, which takes a moment; then the game opens on your manager home.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>The Live Game: Away Roster</h2>
<p>The lineup tab of the visiting club: the "Starting Lineup" with each spot's position and season line, the "Starting Pitcher" or the "Current Pitcher", the "Bullpen" with each reliever's status ("Ready", "Warming up", "Cold"), and the club's players below.</p>
<p>Drag a player onto a spot of the order to put him in the lineup; the list beside a spot chooses its position. During the game the same tab makes substitutions. A club the computer runs is shown but cannot be changed.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Votes: Awards</h2>
<p>The "Award Voting" tab chooses the season's awards by hand. For each award and sub-league there is a ballot: three places for the hitter, pitcher, rookie and custom awards, and one place per position for the defense award. Drag a player from the list onto a place ("Drag &amp; drop the #1 here!"), or let "Ask Computer" fill the ballots; "Remove" empties a place.</p>
<p>"FINISH" gives the awards, writes the news and the players' history lines and stops the league's automatic award events. The voting is open only in the off-season ("The award voting is only available in the offseason!") and only once ("The award voting is over!"); in an online league only the commissioner votes.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

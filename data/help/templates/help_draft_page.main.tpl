<h2>Draft: Main</h2>
<p>The draft board. The table lists the players still available, with the position selector, views, filters and scouting choices of every player list; sort it by the ratings your scouts report to find the best of them. The club on the clock and the last pick are shown below it.</p>
<p>When your club is on the clock, drag a player onto "Selected Player" and press "Draft Player"; "Scouting Director Recommendation" asks your scouting director whom he would take. While another club is on the clock, "Continue Draft" lets the computer make that club's pick. The "Auto-Draft" menu runs more of the draft at once: the "Current Round", the "Complete Draft", or "Until next Pick by" your club.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>A new club</h2>
<p>The box says "You are now managing the" club named. Your manager has taken the job; the club's pages are now yours to run.</p>
<p>OK closes the box. Start with the club's roster, lineups and pitching staff on its team page.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

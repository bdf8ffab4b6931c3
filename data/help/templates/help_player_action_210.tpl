<h2>Appoint as Manager</h2>
<p>"Appoint as..." "... Manager in" your club moves the staff member into that job of the major league club.</p>
<p>The entry is offered to the general manager of the major league club, for jobs the club has; the scouting jobs only while scouting is on, the coaching jobs only while coaching is on. This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Appoint as Hitting Coach of affiliate 5</h2>
<p>"Appoint as..." "... Hitting Coach for" the minor league affiliate named moves the staff member into that job of affiliate number 5 of your organisation.</p>
<p>The entry is offered while coaching is on and the organisation has that affiliate. This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

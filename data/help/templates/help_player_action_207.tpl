<h2>Fire Person</h2>
<p>The box asks "Do you really want to fire" the staff member. "OK" fires him: he leaves the club and his job stays empty until you hire someone. "Cancel" keeps him. Only the general manager of the major league club may fire staff.</p>
<p>This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

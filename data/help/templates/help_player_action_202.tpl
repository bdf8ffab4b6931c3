<h2>Shortlist Person</h2>
<p>Puts the staff member on your shortlist, so you can follow him on the staff search page's shortlist tab.</p>
<p>This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

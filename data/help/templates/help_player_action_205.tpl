<h2>Offer Extension</h2>
<p>Opens the contract dialog to extend the contract of one of your own staff members: choose the years and the salary of the extension.</p>
<p>This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

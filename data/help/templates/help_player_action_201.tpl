<h2>Open Person Profile</h2>
<p>Opens the staff member's page, with his personal details, contract and ratings on the "Coach Profile &amp; Ratings" tab.</p>
<p>This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

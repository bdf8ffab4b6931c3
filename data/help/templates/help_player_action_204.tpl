<h2>Offer Contract</h2>
<p>Opens the contract dialog for a staff member without a job: choose the years and the salary and send the offer. His answer comes as a message in your inbox.</p>
<p>This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

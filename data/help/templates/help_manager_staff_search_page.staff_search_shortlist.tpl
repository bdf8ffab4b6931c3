<h2>Staff Search: Staff Search Shortlist</h2>
<p>The "Staff Shortlist" tab lists the staff members your manager put on his shortlist, with the same columns, views and filters as the search. Staff members are added with "Shortlist" in their action menu and taken off with "Unshortlist".</p>
<p>A click on a name opens the staff member's page, where he can be offered a contract when your club has a place for him.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

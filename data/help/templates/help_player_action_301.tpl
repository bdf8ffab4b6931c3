<h2>DELETE Person</h2>
<p>Offered to the commissioner for staff members without a job. The box asks "Do you really want to delete" him, because deleting cannot be undone: "OK" removes him from the game, "Cancel" keeps him.</p>
<p>This entry is part of a staff member's action menu, which opens with a right click on his name in a staff list, on the team page's personnel tab or on the staff search page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

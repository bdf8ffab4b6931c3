<h2>Clear the shortlist</h2>
<p>The program asks before it empties your shortlist of players or staff members. Only the list is emptied; the players and staff members stay where they are.</p>
<p>"Yes" empties the shortlist, "No" keeps it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

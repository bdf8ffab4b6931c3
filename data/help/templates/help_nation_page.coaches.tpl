<h2>Nation: Coaches</h2>
<p>The "Coaches from ..." tab lists the coaches, scouts and trainers born in the nation, in a table with the views, filters and sorting of the other staff lists.</p>
<p>A click on a name opens the staff member's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

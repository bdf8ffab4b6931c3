<h2>Coach: History</h2>
<p>The "Managerial History" tab: the staff member's career as manager, season by season, with each club's record, place and playoff result, as your own managing history shows it.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

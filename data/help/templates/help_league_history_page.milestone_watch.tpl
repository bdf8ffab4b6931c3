<h2>League History: Milestone Watch</h2>
<p>The milestone watch tab of the League History page: it shows the milestone watch of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

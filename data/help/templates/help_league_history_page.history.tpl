<h2>League History: History</h2>
<p>The history tab of the League History page: it shows the history of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Owner Confidence</h2>
<p>How content the team's owner is with your work, and what he expects this season.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

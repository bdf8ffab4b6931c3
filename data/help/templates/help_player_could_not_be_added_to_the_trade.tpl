<h2>Player not added to the trade</h2>
<p>The box says "The player could not be added to the trade!" He may already be in this trade or one that has been submitted, or he will be a free agent soon; and a trade holds at most 10 players per team.</p>
<p>OK closes the box; the trade stays as it was.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

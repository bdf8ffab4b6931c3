<h2>Votes</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_vote_page.awards.html">Awards</a></li><li><a href="help_vote_page.allstars.html">Allstars</a></li><li><a href="help_index.html">Help Index</a></li></ul>

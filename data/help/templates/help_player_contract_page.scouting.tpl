<h2>Contract Offer: Scouting</h2>
<p>What the scouts report about the player you are negotiating with.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Contract Offer: Offer</h2>
<p>Offer the player a contract: years, salary and options. He answers on one of the coming days.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Contract Offer</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_player_contract_page.offer.html">Offer</a></li><li><a href="help_player_contract_page.scouting.html">Scouting</a></li><li><a href="help_index.html">Help Index</a></li></ul>

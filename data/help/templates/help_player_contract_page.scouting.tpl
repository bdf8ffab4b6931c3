<h2>Contract Offer: Scouting</h2>
<p>The "Scouting Reports" tab shows what your scouts and the league's scouting body (VSA) report about the player you are negotiating with: his batting or pitching ratings, current and potential.</p>
<p>The reports of earlier days are listed under "Past Reports:", so the offer can be weighed against what he is likely to become.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>League History: Champions</h2>
<p>The "Champions" tab shows the club that won the league in a chosen season: "Select Year" lists the seasons with a history record, and the champion is shown in its colours above the trophy, with the cards of its manager and of the players on its roster when the season ended.</p>
<p>A league without a finished season reads "No champions yet!". A click on a name on a card opens the person's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

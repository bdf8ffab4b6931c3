<h2>General Manager Status</h2>
<p>The page lists the human managers of the open game, one row each: his name, age and nationality, the team he runs, his lifetime record ("W-L, .PCT") and his reputation.</p>
<p>A manager without a club reads "Unemployed". A click on a manager's team opens its team page, a click on his nationality the nation's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

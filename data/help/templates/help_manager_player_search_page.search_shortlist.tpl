<h2>Player Search: Search Shortlist</h2>
<p>The "Player Shortlist" tab lists the players your manager put on his shortlist, with the same columns, views and filters as the search. Players are added with "Shortlist" in a player's action menu, on any page that lists him, and taken off again with "Unshortlist".</p>
<p>The shortlist belongs to your manager and is kept with the game; in a game with several human managers each has his own.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

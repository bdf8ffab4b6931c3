<h2>Find</h2>
<p>Finds players, coaches and scouts, and teams of the game by name. Type a part of a name into the search field of the top area and press Enter: the page lists the "Matching Players", "Matching Coaches/Scouts" and "Matching Teams", each with the club the person belongs to ("No Team" for a free agent, "Retired" for a player who has retired).</p>
<p>A name matches when the text typed stands anywhere in it, whatever the capitals and accents. A click on a result opens its page; when nothing of a kind matches, the page says so ("No Players found matching ", and so on).</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Draft: Log</h2>
<p>The "Draft Log" tab shows the picks made so far as a page: round by round, each pick's number, the club and the player it took, ten rounds to a page with a menu of the round groups at the top.</p>
<p>Names in the page are links to the players' and clubs' pages; the log grows as the draft goes on.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

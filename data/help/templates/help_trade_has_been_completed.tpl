<h2>Trade completed</h2>
<p>The box says "The trade has been completed!" The players have changed clubs at once.</p>
<p>Where the players you received went depends on your league's rules, and the box says which: in a league with designations for assignment a player with a major league contract is designated for assignment and the others are placed in your highest ranked minor league team; in a league with minor leagues below it they are placed on your active roster; otherwise on your reserve roster. Go to the transactions screen of your team and make any necessary roster moves, so that the active roster is legal before the next game (a designated player must be assigned or released before his designation runs out). OK closes the box, and the trade screen goes on with a fresh deal with the same club.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

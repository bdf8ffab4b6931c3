<h2>Trade completed</h2>
<p>The box says "The trade has been completed!" The players have changed clubs at once.</p>
<p>Any players you received in the trade have been placed on your reserve roster. Go to the Transactions screen of your team and make any necessary roster moves, so that the active roster is legal before the next game. OK closes the box.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

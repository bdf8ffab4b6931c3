<h2>League News: Events</h2>
<p>The "League Events" tab: the league's calendar of scheduled events, such as the opening day, the trading deadline, the drafts, the All-Star game and the start of the playoffs, each with its date.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

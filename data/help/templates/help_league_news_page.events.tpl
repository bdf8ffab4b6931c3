<h2>League News: Events</h2>
<p>The "League Events" tab lists the league's calendar: every scheduled event of the league with its "Date" and its name ("Scheduled Event"), such as the start of spring training and of the season, the trading deadline, the drafts, the All-Star game, the playoffs and the awards, in date order. Events that lie in the past are shown in a lighter colour.</p>
<p>The check box "List minor awards" in the title bar adds the smaller awards to the list. The list only shows the calendar; the events themselves happen as the days are played, and those that need you stop the day with a notice.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

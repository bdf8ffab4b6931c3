<h2>Attention!</h2>
<p>The box "Attention!" stops the game to tell you about something that needs you before the next day can be played: a draft that waits for your club's pick, a player designated for assignment whose time runs out today, a playoff roster to set, a job offer or the end of a season. Its text says what happened and what to do.</p>
<p>Behind the box the game opens your manager home page, where the matter is handled; OK closes the box. There, "Daily Management" lists what the day asks of you, and your inbox holds the messages of the club.</p>
<p>Auto-play stops while such a notice waits, and it stops again on the next day as long as the matter is not settled, so handle it before you play on. "Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="message_box.html">Message boxes</a></li><li><a href="help_index.html">Help Index</a></li></ul>

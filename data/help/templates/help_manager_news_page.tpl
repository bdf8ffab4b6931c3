<h2>Inbox</h2>
<p>The inbox holds the messages sent to your manager: news of the club and the league, trade proposals of other clubs, contract option notices and job offers. The list shows one folder of messages with their subject and date, the newest first; a click on a message shows its text below the list. Unread messages are marked.</p>
<p>Messages that ask for an answer offer it in the drop-down under the message: a trade proposal is answered with "Complete Trade", "Reject Trade" or "Discuss Trade" (which opens the trade with the other club's offer in it), a contract option with "Execute Option" or "Void last contract year", a job offer with "Accept Job Offer". Every answer checks the offer again when it is chosen: a trade that has been closed or changed in the meantime answers "This trade offer has expired!" and nothing changes.</p>
<p>"Delete Message" removes the message shown, "Delete all Messages" empties the folder, and "Read all Messages" marks every message of the folder as read.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

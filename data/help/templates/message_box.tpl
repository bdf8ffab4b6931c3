<h2>Message Boxes</h2>
<p>A message box stops the game to tell you something or to ask a question, and waits for your answer: nothing else on the screen can be used until one of its buttons is pressed.</p>
<p>The buttons along its bottom answer it. "OK" acknowledges a message; "Yes" and "No" answer a question; "Cancel" leaves everything as it was before the question was asked. Return presses the first answer and Escape presses "Cancel", or "OK" when that is the only answer. Some messages close by themselves after a few seconds.</p>
<p>An error message names the part of the program that found the problem and what went wrong; the same text is written into the program's log file, so it can be reported later. "Help" opens this page over the box; close it with its "Ok" button and the box waits for your answer again.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

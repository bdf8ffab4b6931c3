<h2>Wrong password</h2>
<p>The box says "You have entered the wrong password." The manager or the commissioner mode you chose is protected by a password, and the text typed was not that password.</p>
<p>OK closes the box; nothing has changed and you remain the manager you were. Choose again and type the password exactly, with the same capitals. A manager who forgot his password can have a new one set by the commissioner.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

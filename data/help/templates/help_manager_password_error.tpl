<h2>Manager password</h2>
<p>A manager is set to use a password, but it was not entered, or the confirmation does not match: "This manager wants to use a password but has not entered one" or "... the confirmation password does not match".</p>
<p>OK closes the box. Type the password twice alike, or clear "Use password for login".</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Coach</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_coach_page.profile.html">Profile</a></li><li><a href="help_coach_page.strategy.html">Strategy</a></li><li><a href="help_coach_page.history.html">History</a></li><li><a href="help_coach_page.editor.html">Editor</a></li><li><a href="help_index.html">Help Index</a></li></ul>

<h2>Select Manager</h2>
<p>In a game with several human managers, chooses which of them you play next. "Active Managers" lists them with their clubs; choose one and press Ok. A manager with a password asks for it ("Enter Password of "); a wrong one answers "You have entered the wrong password." and nothing changes. Cancel closes the dialog without a change.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

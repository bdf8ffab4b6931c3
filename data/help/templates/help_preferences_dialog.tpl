<h2>Preferences</h2>
<p>The program's preferences: the display, the sound, the help and more. Ok stores them; Cancel leaves them as they were.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

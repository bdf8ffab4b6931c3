<h2>Community</h2>
<p>The "Game Community" page. The community itself is on the web: the main menu's "VORN Community" opens its forums and "VORN Mods" its mods in the desktop's browser.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>

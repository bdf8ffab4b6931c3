<h2>Designated for assignment</h2>
<p>The box says "The player is designated for assignment, he cannot be removed from waivers until he clears!"</p>
<p>OK closes the box. When his time runs out he must be assigned or released; the Waivers &amp; DFA tab of the team page shows how long is left.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
